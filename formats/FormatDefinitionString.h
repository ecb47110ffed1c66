#pragma once
#include "formats/IFormatDefinition.h"
#include "formats/Pattern.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace varnokrules_35_0 {

struct FormatParameterEnumeration;
struct FormatParameterNichtAbgeschlosseneEnumeration;
struct FormatParameterString;

// Category texts of an enumeration: value -> (category name -> text).
using EnumerationKategorien = std::map<std::string, std::map<std::string, std::string>>;

// Text formats: free text ("String"), closed lists of values
// ("Enumeration") and open lists ("NichtAbgeschlosseneEnumeration").
class FormatDefinitionString : public IFormatDefinition {
public:
    // Free text.
    explicit FormatDefinitionString(const FormatParameterString& parameter);
    // Closed list of values with display values.
    explicit FormatDefinitionString(const FormatParameterEnumeration& parameter);
    // Open list of values with a maximum length.
    explicit FormatDefinitionString(const FormatParameterNichtAbgeschlosseneEnumeration& parameter);

    // Muster, enumeration membership, line breaks and length, in this order.
    int check(const FormatPruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    const boost::any& getWert(const std::string& key) const override;
    int getFormatArt() const override { return FORMAT_STRING; }
    // Enumeration codes to display texts and back when the representation asks for it.
    std::string convert(const std::string& value, const WertDarstellung& darstellung, bool toExternal,
                        IDefdatenSteuernummer* defdaten) const override;
    // Enumerations by list position, other texts case-insensitively.
    int compare(const std::string& a, const std::string& b) const override;

    // Minimum length as the metadata reports it for the field.
    int getMetaMinLaenge() const { return metaMinLaenge_; }
    // Maximum length as the metadata reports it for the field.
    int getMetaMaxLaenge() const { return metaMaxLaenge_; }
    // Only the presence of the field counts; its value is not checked.
    bool isNoValueValidation() const { return noValueValidation_; }
    // Category texts of one value; empty when it has none.
    std::map<std::string, std::string> getKategorieTexte(const std::string& wert) const;

private:
    void setzeAttribute();
    void uebersetzeMuster();
    int meldeEigenenText(const FormatPruefKontext& kontext) const;

    std::string feldtyp_;
    // feldtyp_ is "Enumeration".
    bool enumeration_ = false;
    int pruefMinLaenge_ = -1;
    int pruefMaxLaenge_ = -1;
    int metaMinLaenge_ = -1;
    int metaMaxLaenge_ = -1;
    std::string muster_;
    // Muster compiled once per mode (byte, UTF-8); null when it does not compile.
    std::unique_ptr<Pattern> musterBytes_, musterUtf8_;
    std::string fehlertext_;
    bool zeilenumbruch_ = false;
    bool noValueValidation_ = false;
    bool hatWerte_ = false;
    std::vector<std::string> werte_;
    bool hatOberflaechenwerte_ = false;
    std::vector<std::string> oberflaechenwerte_;
    std::unordered_map<std::string, std::string> wertZuOberflaeche_;
    std::unordered_map<std::string, std::string> oberflaecheZuWert_;
    EnumerationKategorien kategorien_;
    std::string sValue_;
    std::map<std::string, boost::any> attribute_;
};

} // namespace varnokrules_35_0
