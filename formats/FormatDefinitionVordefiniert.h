#pragma once
#include "formats/FeldtypVordefiniertPruefer.h"
#include "formats/IFormatDefinition.h"

#include <map>
#include <string>

namespace varnokrules_35_0 {

struct FormatParameterVordefiniert;

// Field format of a predefined type ("IBAN", "Steuernummer", "EMail", ...),
// checked and converted by the type's verifier.
class FormatDefinitionVordefiniert : public IFormatDefinition {
public:
    explicit FormatDefinitionVordefiniert(const FormatParameterVordefiniert& parameter);

    // The verifier's verdict; e-mail addresses also get the length test.
    int check(const FormatPruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    const boost::any& getWert(const std::string& key) const override;
    int getFormatArt() const override { return FORMAT_VORDEFINIERT; }
    // The type's conversion (tax numbers between surface and internal form).
    std::string convert(const std::string& value, const WertDarstellung& darstellung, bool toExternal,
                        IDefdatenSteuernummer* defdaten) const override;
    // Case-insensitive lexicographic.
    int compare(const std::string& a, const std::string& b) const override;

    const std::string& getTypName() const { return typName_; }
    int getMinLaenge() const { return minLaenge_; }
    int getMaxLaenge() const { return maxLaenge_; }
    const std::string& getMinLaengeText() const { return minLaengeText_; }
    const std::string& getMaxLaengeText() const { return maxLaengeText_; }

private:
    std::string typName_;
    int minLaenge_;
    int maxLaenge_;
    std::string minLaengeText_;
    std::string maxLaengeText_;
    FeldtypVordefiniertPruefer pruefer_;
    std::map<std::string, boost::any> attribute_;
};

} // namespace varnokrules_35_0
