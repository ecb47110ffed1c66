#pragma once

#include <string>
#include <vector>

#include "runtime/IErgebnis.h"
#include "runtime/RtInternalIdentifier.h"

namespace varnokrules_35_0 {

// One finding kept by ErgebnisFacade.
struct ErgebnisEintrag {
    std::string schluessel;        // finding key or rule number
    int art;                       // 0 error, 1 hint
    std::string regelName;
    std::string meldung;
    RtInternalIdentifier feld;     // path, indices and sub-area of the reported identifier
    int kategorie;
};

// A result sink that keeps every finding, in the order added.
class ErgebnisFacade : public IErgebnis {
public:
    // Keeps a hint; the identifier sets are not kept.
    bool addHinweis(const std::string& regelName, const std::string& schluessel, const IIdentifier& feld,
                    const std::string& meldung, int kategorie, const ExternalIdentifierSet& referenziert,
                    const ExternalIdentifierSet& leer, const ExternalIdentifierSet& unbestimmt) override;
    // Keeps an error; the identifier sets are not kept.
    bool addFehler(const std::string& regelName, const std::string& schluessel, const IIdentifier& feld,
                   const std::string& meldung, int kategorie, const ExternalIdentifierSet& referenziert,
                   const ExternalIdentifierSet& leer, const ExternalIdentifierSet& unbestimmt) override;
    // The number of findings (errors and hints) of the category.
    int count(int kategorie) const override;
    // The number of findings of the category; the text is not used.
    virtual int count(const std::string& text, int kategorie) const;

    // A copy of the findings in the order added.
    std::vector<ErgebnisEintrag> getErgebnisse() const;

private:
    void hinzufuegen(int art, const std::string& regelName, const std::string& schluessel, const IIdentifier& feld,
                     const std::string& meldung, int kategorie);

    std::vector<ErgebnisEintrag> eintraege_;
};

} // namespace varnokrules_35_0
