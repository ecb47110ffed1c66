/*
 * Collects the hints and errors that rules report into a list kept in the order added, and counts
 * them by category. Both add methods feed hinzufuegen, art 0 for errors and 1 for hints. Each
 * entry gets its own RtInternalIdentifier built from the reported identifier's field id, indices
 * and sub-area; the three identifier sets are dropped.
 */
#include "metadata/ErgebnisFacade.h"

#include <algorithm>

namespace varnokrules_35_0 {

void ErgebnisFacade::hinzufuegen(int art, const std::string& regelName, const std::string& schluessel,
                                 const IIdentifier& feld, const std::string& meldung, int kategorie) {
    const std::vector<int>& i = feld.getIndizes();
    eintraege_.push_back(ErgebnisEintrag{schluessel, art, regelName, meldung,
                                         RtInternalIdentifier(feld.getFeldId(), IndexVector(i.begin(), i.end()),
                                                              feld.getUsb()),
                                         kategorie});
}

bool ErgebnisFacade::addHinweis(const std::string& regelName, const std::string& schluessel, const IIdentifier& feld,
                                const std::string& meldung, int kategorie, const ExternalIdentifierSet&,
                                const ExternalIdentifierSet&, const ExternalIdentifierSet&) {
    hinzufuegen(1, regelName, schluessel, feld, meldung, kategorie);
    // Every finding is accepted and true returned; nothing is filtered, so a finding added twice
    // is kept twice.
    return true;
}

bool ErgebnisFacade::addFehler(const std::string& regelName, const std::string& schluessel, const IIdentifier& feld,
                               const std::string& meldung, int kategorie, const ExternalIdentifierSet&,
                               const ExternalIdentifierSet&, const ExternalIdentifierSet&) {
    hinzufuegen(0, regelName, schluessel, feld, meldung, kategorie);
    return true;
}

int ErgebnisFacade::count(int kategorie) const { return count(std::string(), kategorie); }

// Errors and hints are counted together; the text plays no part, so the one-argument overload
// passes an empty text.
int ErgebnisFacade::count(const std::string& /*text*/, int kategorie) const {
    return static_cast<int>(std::count_if(eintraege_.begin(), eintraege_.end(),
                                          [kategorie](const ErgebnisEintrag& e) { return e.kategorie == kategorie; }));
}

// Returned by value, so later additions do not change a list already handed out.
std::vector<ErgebnisEintrag> ErgebnisFacade::getErgebnisse() const { return eintraege_; }

} // namespace varnokrules_35_0
