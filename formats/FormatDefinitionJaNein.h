/*
 * Declares the yes-or-no format, whose valid values are the field's yes and no texts or the
 * caller's replacements for them; getWert answers from attributes that the constructor fills once.
 */
#pragma once
#include "formats/IFormatDefinition.h"

#include <map>
#include <string>

namespace varnokrules_35_0 {

struct FormatParameterJaNein;

// Yes or no: the field's texts, or the caller's "WertWahr"/"WertFalsch".
class FormatDefinitionJaNein : public IFormatDefinition {
public:
    explicit FormatDefinitionJaNein(const FormatParameterJaNein& parameter);

    int check(const FormatPruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    const boost::any& getWert(const std::string& key) const override;
    int getFormatArt() const override { return FORMAT_JA_NEIN; }
    std::string convert(const std::string& value, const WertDarstellung& darstellung, bool toExternal,
                        IDefdatenSteuernummer* defdaten) const override;
    // The yes text sorts before every other value.
    int compare(const std::string& a, const std::string& b) const override;

    const std::string& getWertWahr() const { return wertWahr_; }
    const std::string& getWertFalsch() const { return wertFalsch_; }

private:
    std::string wertWahr_;
    std::string wertFalsch_;
    // Field type, both texts, and the min and max of their lengths, keyed by attribute name.
    std::map<std::string, boost::any> attribute_;
};

} // namespace varnokrules_35_0
