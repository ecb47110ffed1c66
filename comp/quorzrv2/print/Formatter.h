#pragma once
#include "host/iface/IPrintDaten.h"
#include "host/print2/BaseObject.h"
#include "host/print2/DataField.h"
#include "host/print2/FormatState.h"

#include <map>
#include <string>

// Value formatters: turn a field's stored value into its printed value and
// the value printed beside its Kennzahl, by the field's type name.
namespace quor::print2::businesslogic::formatter {

// What a formatter may read for one field; built on the stack by the attendant.
class FieldContext {
public:
    explicit FieldContext(DataField* feld) : feld(feld) {}
    virtual ~FieldContext() = default;

    DataField* feld;                                        // not owned
    FormatState* state = nullptr;                           // not owned
    std::string veranlagungszeitraum;                       // "export.meta.veranlagungszeitraum", may be empty
    quor::plugin2::iface::IPrintDaten* printDaten = nullptr; // null when the data-set service is missing
};

// A formatter: stateless, one object serves every field and print run.
class Formatter : public BaseObject {
public:
    // Sets `ergebnis` to the printed value and answers it; `kennzahlwert`, when
    // not null, receives the value printed beside the Kennzahl (left as the
    // caller gave it by some formats).
    virtual const std::string& format(std::string& ergebnis, FieldContext& kontext, std::string* kennzahlwert) const;
};

class DefaultFormatter : public Formatter {};
class StringFormatter : public DefaultFormatter {};

// Numbers and money: "," as decimal sign, "." between groups of three, two
// decimals for fields with two decimal places; a value that is no number is
// printed as written.
class ZahlFormatter : public Formatter {
public:
    const std::string& format(std::string& ergebnis, FieldContext& kontext, std::string* kennzahlwert) const override;
};
class GeldMitCentFormatter : public ZahlFormatter {};
class GeldOhneCentFormatter : public ZahlFormatter {};

// "true" of an EU field as "ja".
class JaFormatter : public DefaultFormatter {
public:
    const std::string& format(std::string& ergebnis, FieldContext& kontext, std::string* kennzahlwert) const override;
};

// "true"/"false" as "Ja"/"Nein" or "ja"/"nein" on the fields that store them so.
class JaNeinFormatter : public JaFormatter {
public:
    const std::string& format(std::string& ergebnis, FieldContext& kontext, std::string* kennzahlwert) const override;
};

// Dates by their layout, completed with the assessment year where the layout lacks it.
class DatumFormatter : public DefaultFormatter {
public:
    const std::string& format(std::string& ergebnis, FieldContext& kontext, std::string* kennzahlwert) const override;
};

// Date ranges; the Kennzahl value of three fields is the part of the range in the assessment year.
class DatumBereichFormatter : public DatumFormatter {
public:
    const std::string& format(std::string& ergebnis, FieldContext& kontext, std::string* kennzahlwert) const override;
};

// Predefined types; tax numbers in the printed form of their Land.
class VordefiniertFormatter : public DefaultFormatter {
public:
    const std::string& format(std::string& ergebnis, FieldContext& kontext, std::string* kennzahlwert) const override;
};

// Enumerations: the display text when the template asks for it ("oberflaechenwertDrucken").
class EnumerationFormatter : public DefaultFormatter {
public:
    const std::string& format(std::string& ergebnis, FieldContext& kontext, std::string* kennzahlwert) const override;
};

// The formatters by field type name; built once per process.
class FormatterFactory {
public:
    // The one factory of the process.
    static const FormatterFactory& instance();
    // The formatter of the type name (exact); the String formatter, after a
    // level-4 log line, for a name it does not know. The factory keeps it.
    Formatter* getFormatter(const std::string& feldformat) const;

private:
    FormatterFactory();
    IntrusivePtr<Formatter> standard_;
    std::map<std::string, IntrusivePtr<Formatter>> formatter_;
};

// Applied to the text of a number with two decimal places: "," before the last
// two characters, zeros filled in front ("7" gives "0,07", "-5" gives "-0,05");
// a text that holds a "," already stays.
std::string centRegel(const std::string& text);
// Inserts "." between groups of three characters (UTF-8 code points) before
// the last ",", a sign kept in front.
std::string gruppiere(const std::string& text);
// Whether a number text (after "." became ",") is a number of the number
// formats: an optional sign, at least one digit and at most one ",".
bool istZahltext(const std::string& text);

} // namespace quor::print2::businesslogic::formatter
