#pragma once
#include "formats/IFormatDefinition.h"

#include <map>
#include <string>

namespace varnokrules_35_0 {

struct FormatParameterJa;

// Check box: the only valid value is the yes text (the field's, or the
// caller's "WertWahr" when given).
class FormatDefinitionJa : public IFormatDefinition {
public:
    explicit FormatDefinitionJa(const FormatParameterJa& parameter);

    int check(const FormatPruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    const boost::any& getWert(const std::string& key) const override;
    int getFormatArt() const override { return FORMAT_JA; }
    // The field's yes text and the caller's, when the caller gives one.
    std::string convert(const std::string& value, const WertDarstellung& darstellung, bool toExternal,
                        IDefdatenSteuernummer* defdaten) const override;
    // All values of a check box are equal.
    int compare(const std::string& a, const std::string& b) const override { return 0; }

    const std::string& getWertWahr() const { return wertWahr_; }

private:
    std::string wertWahr_;
    std::map<std::string, boost::any> attribute_;
};

} // namespace varnokrules_35_0
