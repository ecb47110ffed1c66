/*
 * Both finding methods first append a copy of the finding to the record, then forward every
 * argument to the wrapped sink and return its answer unchanged; hints and errors differ only in
 * the entry's flag.
 */
#include "runtime/ErgebnisWrapper.h"

namespace varnokrules_35_0 {

bool ErgebnisWrapper::addHinweis(const std::string& regelName, const std::string& schluessel, const IIdentifier& feld,
                                 const std::string& meldung, int kategorie, const ExternalIdentifierSet& referenziert,
                                 const ExternalIdentifierSet& leer, const ExternalIdentifierSet& unbestimmt) {
    // The entry is appended before forwarding, so it stays in the record even when the wrapped
    // sink throws.
    eintraege_.push_back(Eintrag{regelName, schluessel, RtExternalIdentifier(feld), meldung, kategorie, false});
    return ergebnis_->addHinweis(regelName, schluessel, feld, meldung, kategorie, referenziert, leer, unbestimmt);
}

bool ErgebnisWrapper::addFehler(const std::string& regelName, const std::string& schluessel, const IIdentifier& feld,
                                const std::string& meldung, int kategorie, const ExternalIdentifierSet& referenziert,
                                const ExternalIdentifierSet& leer, const ExternalIdentifierSet& unbestimmt) {
    // The category is recorded exactly as it is passed on.
    eintraege_.push_back(Eintrag{regelName, schluessel, RtExternalIdentifier(feld), meldung, kategorie, true});
    return ergebnis_->addFehler(regelName, schluessel, feld, meldung, kategorie, referenziert, leer, unbestimmt);
}

} // namespace varnokrules_35_0
