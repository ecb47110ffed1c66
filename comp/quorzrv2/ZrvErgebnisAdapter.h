#pragma once
#include "comp/quorzrv2/Verarbeitungsergebnis.h"
#include "comp/quorzrv2/ZRVDaten.h"
#include "host/iface/IControlData.h"
#include "runtime/IErgebnis.h"

#include <string>

namespace quor::zrv2 {

class ZRVErklDaten;

// Turns the rules runtime's findings into finding records of the request's
// result collection and counts them: hints, and errors of category 0 and 1.
// An error with the id "testIDNummer" is dropped when the request allows test
// identification numbers. Lives for one validator run.
class ZrvErgebnisAdapter : public varnokrules_35_0::IErgebnis {
public:
    // The id of the error that allowed test identification numbers drop.
    static const char* const TEST_ID_NUMMER;

    // Over the block under validation and the result collection (both must
    // outlive the adapter); reads IControlData::isTestIdNrErlaubt once.
    // `kurzeNamen`: the field text of a record is the field id, not the path.
    ZrvErgebnisAdapter(const quor::plugin2::iface::IControlData& controlData, const ZRVDaten& daten,
                       Verarbeitungsergebnis& ergebnis, bool kurzeNamen);

    // Records a hint; answers true.
    bool addHinweis(const std::string& regelName, const std::string& schluessel,
                    const varnokrules_35_0::IIdentifier& feld, const std::string& meldung, int kategorie,
                    const varnokrules_35_0::ExternalIdentifierSet& referenziert,
                    const varnokrules_35_0::ExternalIdentifierSet& leer,
                    const varnokrules_35_0::ExternalIdentifierSet& unbestimmt) override;
    // Records an error; answers false when it was dropped.
    bool addFehler(const std::string& regelName, const std::string& schluessel,
                   const varnokrules_35_0::IIdentifier& feld, const std::string& meldung, int kategorie,
                   const varnokrules_35_0::ExternalIdentifierSet& referenziert,
                   const varnokrules_35_0::ExternalIdentifierSet& leer,
                   const varnokrules_35_0::ExternalIdentifierSet& unbestimmt) override;
    // Errors recorded with category 0 or 1; 0 for any other category.
    int count(int kategorie) const override;
    // As addHinweis; the further argument is not read.
    virtual bool addHinweis2(const std::string& regelName, const std::string& schluessel,
                             const varnokrules_35_0::IIdentifier& feld,
                             const varnokrules_35_0::ExternalIdentifierSet& weitere, const std::string& meldung,
                             int kategorie);
    // As addFehler; the further argument is not read.
    virtual bool addFehler2(const std::string& regelName, const std::string& schluessel,
                            const varnokrules_35_0::IIdentifier& feld,
                            const varnokrules_35_0::ExternalIdentifierSet& weitere, const std::string& meldung,
                            int kategorie);
    // Hints recorded so far.
    int getHinweisAnzahl() const { return hinweise_; }

private:
    bool hinweis(const std::string& regelName, const std::string& schluessel,
                 const varnokrules_35_0::IIdentifier& feld, const std::string& meldung);
    bool fehler(const std::string& regelName, const std::string& schluessel,
                const varnokrules_35_0::IIdentifier& feld, const std::string& meldung, int kategorie);
    Meldung meldung(const std::string& regelName, const std::string& schluessel,
                    const varnokrules_35_0::IIdentifier& feld, const std::string& text) const;

    bool kurzeNamen_;
    bool testNummernErlaubt_;
    const ZRVDaten* daten_;
    // The block as a declaration (private reference numbers), or null.
    const ZRVErklDaten* erklaerung_;
    Verarbeitungsergebnis* ergebnis_;
    int hinweise_ = 0;
    int fehlerKategorie0_ = 0;
    int fehlerKategorie1_ = 0;
};

} // namespace quor::zrv2
