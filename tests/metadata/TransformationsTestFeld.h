/*
 * Implements the field interface for tests: keys and values are set by chained `mit` calls, and
 * each read looks them up in the same map. A missing key reads as an empty `boost::any` rather
 * than an error. The public `zuordnung` map is returned only when `getWertParams` is asked for
 * "WertZuordnung". The date-area, key-figure and conversion calls ignore their context arguments:
 * the first two return `name_`, and `convert` hands the text back unchanged. `zahlFeld` builds a
 * ready-made number field from separator and decimal counts.
 */
#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "metadata/IMetaFeld.h"

namespace varnokrules_35_0 {
namespace testfeld {

// A field whose keys are whatever the test puts into it; enough for operations that only read
// a field's keys.
class SchluesselFeld : public IMetaFeld {
public:
    // Writing a key again replaces its value but leaves the key set unchanged. Returning `*this`
    // lets helpers chain several settings in one expression.
    SchluesselFeld& mit(const std::string& key, boost::any wert) {
        werte_[key] = std::move(wert);
        schluessel_.insert(key);
        return *this;
    }
    // Filled directly by tests (see `enumFeld` in the transformation tests) and handed out by
    // value through `getWertParams("WertZuordnung")`.
    std::map<std::string, std::string> zuordnung;

    const std::set<std::string>& getSchluessel() const override { return schluessel_; }
    const std::string& getName() const override { return name_; }
    // Missing keys yield a reference to the member `leer_`, so the returned reference stays valid
    // as long as the field lives.
    const boost::any& getWert(const std::string& key) const override {
        const auto it = werte_.find(key);
        return it == werte_.end() ? leer_ : it->second;
    }
    const std::string& getKennzahl(const std::vector<long>&, const std::string&) const override { return name_; }
    // The parameter list is ignored. Every key other than "WertZuordnung" falls through to the
    // plain lookup.
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>&) const override {
        if (key == "WertZuordnung") return zuordnung;
        return getWert(key);
    }
    const std::string& getSachbereich(const std::vector<long>&, const std::string&) const override { return name_; }
    // No conversion is done, so a transformation that calls this sees the input text unchanged.
    std::string convert(const std::string& wert, const DarstellungsInformation*, bool, IDefdatenSteuernummer*) const override {
        return wert;
    }

private:
    std::map<std::string, boost::any> werte_;
    std::set<std::string> schluessel_;
    std::string name_;
    boost::any leer_;
};

// A number field of the given type with separator and decimals.
inline SchluesselFeld zahlFeld(char trenner, int nachkomma, int maxNachkomma = -1, const std::string& typ = "Zahl") {
    SchluesselFeld f;
    f.mit("Feldtyp", typ).mit("DezimalTrenner", trenner).mit("Nachkommastellen", nachkomma)
        .mit("MaxNachkommastellen", maxNachkomma < 0 ? nachkomma : maxNachkomma).mit("Name", std::string("zahl"));
    return f;
}

} // namespace testfeld
} // namespace varnokrules_35_0
