#pragma once

#include <string>
#include <vector>

#include "runtime/IErgebnis.h"
#include "runtime/RtExternalIdentifier.h"

namespace varnokrules_35_0 {

// Sits between a run and the caller's sink while the test-case record is wanted: keeps a copy
// of every finding and passes it on unchanged.
class ErgebnisWrapper : public IErgebnis {
public:
    // One finding as the record writes it.
    struct Eintrag {
        std::string regelName;
        std::string schluessel;
        RtExternalIdentifier feld;
        std::string meldung;
        int kategorie;
        bool fehler;  // false for a hint
    };

    // Wraps the sink (not owned; it must outlive the wrapper).
    explicit ErgebnisWrapper(IErgebnis* ergebnis) : ergebnis_(ergebnis) {}

    // Records the hint, then answers what the wrapped sink answers.
    bool addHinweis(const std::string& regelName, const std::string& schluessel, const IIdentifier& feld,
                    const std::string& meldung, int kategorie, const ExternalIdentifierSet& referenziert,
                    const ExternalIdentifierSet& leer, const ExternalIdentifierSet& unbestimmt) override;
    // Records the error, then answers what the wrapped sink answers.
    bool addFehler(const std::string& regelName, const std::string& schluessel, const IIdentifier& feld,
                   const std::string& meldung, int kategorie, const ExternalIdentifierSet& referenziert,
                   const ExternalIdentifierSet& leer, const ExternalIdentifierSet& unbestimmt) override;
    // The wrapped sink's count.
    int count(int kategorie) const override { return ergebnis_->count(kategorie); }

    // The findings recorded so far, in order.
    const std::vector<Eintrag>& getEintraege() const { return eintraege_; }

private:
    IErgebnis* ergebnis_;
    std::vector<Eintrag> eintraege_;
};

} // namespace varnokrules_35_0
