/*
 * Wraps another result sink and passes hints and errors through unchanged, except that a finding
 * keyed exactly as the test identifier key is dropped and reported as not added. Counts always
 * come from the wrapped sink.
 */
#include "metadata/WexaErgebnisImpl.h"

namespace varnokrules_35_0 {

namespace {
const char* const kTestIdNummer = "testIDNummer";
}

// Every call dereferences the stored pointer, so it must not be null.
WexaErgebnisImpl::WexaErgebnisImpl(IErgebnis* ergebnis) : ergebnis_(ergebnis) {}

bool WexaErgebnisImpl::addHinweis(const std::string& regelName, const std::string& schluessel,
                                  const IIdentifier& feld, const std::string& meldung, int kategorie,
                                  const ExternalIdentifierSet& referenziert, const ExternalIdentifierSet& leer,
                                  const ExternalIdentifierSet& unbestimmt) {
    // The comparison is exact and case-sensitive. A dropped finding never reaches the wrapped
    // sink, so that sink's count stays unchanged.
    if (schluessel == kTestIdNummer) {
        return false;
    }
    return ergebnis_->addHinweis(regelName, schluessel, feld, meldung, kategorie, referenziert, leer, unbestimmt);
}

bool WexaErgebnisImpl::addFehler(const std::string& regelName, const std::string& schluessel,
                                 const IIdentifier& feld, const std::string& meldung, int kategorie,
                                 const ExternalIdentifierSet& referenziert, const ExternalIdentifierSet& leer,
                                 const ExternalIdentifierSet& unbestimmt) {
    if (schluessel == kTestIdNummer) {
        return false;
    }
    return ergebnis_->addFehler(regelName, schluessel, feld, meldung, kategorie, referenziert, leer, unbestimmt);
}

int WexaErgebnisImpl::count(int kategorie) const { return ergebnis_->count(kategorie); }

} // namespace varnokrules_35_0
