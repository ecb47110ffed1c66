#pragma once

#include <map>
#include <string>
#include <vector>

#include "formats/IFormatDefinition.h"

namespace metatest {

// A stand-in format for the metadata tests: it answers the attributes it is given and checks
// nothing, so the tests see exactly what the field metadata does with a format's answers.
class MetaTestFormat : public varnokrules_35_0::IFormatDefinition {
public:
    MetaTestFormat(int art, std::map<std::string, boost::any> werte) : art_(art), werte_(std::move(werte)) {}
    int check(const varnokrules_35_0::FormatPruefKontext&, const varnokrules_35_0::IMetaDataValidierung&) const override {
        return 0;
    }
    const boost::any& getWert(const std::string& key) const override {
        const auto it = werte_.find(key);
        return it == werte_.end() ? leererWert() : it->second;
    }
    int getFormatArt() const override { return art_; }
    int compare(const std::string& a, const std::string& b) const override { return a < b ? -1 : (b < a ? 1 : 0); }

private:
    int art_;
    std::map<std::string, boost::any> werte_;
};

// The parameter record the stand-in factory reads: the attributes of the format.
struct TestFormatParameter {
    std::map<std::string, boost::any> werte;
};

// Factory of stand-in formats; counts the formats it made.
varnokrules_35_0::IFormatDefinition* testFormatFabrik(int art, const void* parameter);

} // namespace metatest
