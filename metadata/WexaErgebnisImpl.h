#pragma once

#include "runtime/IErgebnis.h"

namespace varnokrules_35_0 {

// Forwards findings to another sink, dropping those keyed exactly "testIDNummer".
class WexaErgebnisImpl : public IErgebnis {
public:
    // Wraps the sink, which must outlive this object.
    explicit WexaErgebnisImpl(IErgebnis* ergebnis);

    bool addHinweis(const std::string& regelName, const std::string& schluessel, const IIdentifier& feld,
                    const std::string& meldung, int kategorie, const ExternalIdentifierSet& referenziert,
                    const ExternalIdentifierSet& leer, const ExternalIdentifierSet& unbestimmt) override;
    bool addFehler(const std::string& regelName, const std::string& schluessel, const IIdentifier& feld,
                   const std::string& meldung, int kategorie, const ExternalIdentifierSet& referenziert,
                   const ExternalIdentifierSet& leer, const ExternalIdentifierSet& unbestimmt) override;
    // The wrapped sink's count.
    int count(int kategorie) const override;

private:
    IErgebnis* ergebnis_;
};

} // namespace varnokrules_35_0
