#pragma once
#include "host/print2/PrintKlassen.h"

#include <string>

// The plug-in's iterator attendants: they turn the field being printed into
// print variables and keep the variables the print conditions read.
namespace quor::print2 {

// Publishes the properties of each field's data item as print variables of
// the local scope: under their own names (mode 1, after construction) or,
// when the parameter "exportModus" reads "MAPPING" at the start of the
// iteration, under the names of a fixed table (mode 2).
class PropertyPublisherAttendant : public IteratorAttendant {
public:
    void beginIteration(FormatState* state, void* reserviert) override;
    void beginField(FormatState* state, void* reserviert, const IntrusivePtr<DataField>& feld) override;
    // The variable name of a property; false when it is not to be published.
    virtual bool publishProperty(const std::string& name, std::string& variable) const;

    int getExportModus() const { return exportModus_; }

private:
    int exportModus_ = 1;
};

// Sets the variables of blocks, row groups, sub-areas and forms, and of each
// field its printed value, Kennzahl and Sachbereich.
class BasicIteratorAttendant : public IteratorAttendant {
public:
    void beginBlock(FormatState* state, void* reserviert) override;
    void beginField(FormatState* state, void* reserviert, const IntrusivePtr<DataField>& feld) override;
    void beginPrintout(FormatState* state, FormatTemplateInstanceAbstract* vordruck, int vordrucknr) override;
    void beginUntersachbereich(FormatState* state, void* reserviert, int usb) override;
    void beginMzi(FormatState* state, void* reserviert, int mzi) override;

    // The printed value and the Kennzahl value of the field, by its formatter.
    virtual void getDruckwert(FormatState* state, const IntrusivePtr<DataField>& feld, std::string& wert,
                              std::string& kennzahlwert);
    // The text of a legal-form key; "Schlüssel unbekannt" for any other value.
    virtual std::string rechtsformText(const IntrusivePtr<DataField>& feld);
    // The text of a religion key for the assessment year; key "10" prints the
    // field's free-text partner (field id + 20) when the block has it.
    virtual std::string religionText(FormatState* state, const IntrusivePtr<DataField>& feld, int jahr);

    bool getVariables(FormatState* state, int scope, IntrusivePtr<FormatStateVariables>& variablen) const;
    bool getDataSetService(FormatState* state, IntrusivePtr<DataSetServiceQuorDataImpl>& service) const;
    // "export.meta.veranlagungszeitraum" of the local scope; empty when absent.
    std::string getVeranlagungszeitraum(FormatState* state) const;
    // Raises the flag that gives the next field the spacing of a first field.
    void setzeAbstandVorErstemFeld(FormatStateVariables& variablen) const;
};

// Keeps the Sachbereich of the field just printed for the next field's conditions.
class ErklIteratorAttendant : public BasicIteratorAttendant {
public:
    void endField(FormatState* state, void* reserviert, const IntrusivePtr<DataField>& feld) override;
};

// The field id of a path: what follows its last "/".
std::string feldkennungAusPfad(const std::string& pfad);

// The text of a key that no table knows: "Schlüssel unbekannt".
extern const std::string SCHLUESSEL_UNBEKANNT;

} // namespace quor::print2
