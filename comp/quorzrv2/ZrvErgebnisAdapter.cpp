/*
 * Turns the rules runtime's finding calls into Meldung records. All four add methods funnel into
 * hinweis or fehler, which build the record through meldung, append it to the shared
 * Verarbeitungsergebnis and count it. Errors pass one filter first. Every error that passes is
 * appended, but only categories 0 and 1 are counted. The block's ticket and, for a ZRVErklDaten
 * block, the field's private reference number are read for each finding, so block and result
 * collection must stay valid across all calls.
 */
#include "comp/quorzrv2/ZrvErgebnisAdapter.h"

#include "comp/quorzrv2/ZRVErklDaten.h"
#include "comp/quorzrv2/ZRVIdentifier.h"
#include "util/Conversion.h"

namespace quor::zrv2 {

using varnokrules_35_0::ExternalIdentifierSet;
using varnokrules_35_0::IIdentifier;

const char* const ZrvErgebnisAdapter::TEST_ID_NUMMER = "testIDNummer";

// dynamic_cast yields null for a block that is no ZRVErklDaten; meldung then leaves
// PrivateKennnummer unset.
ZrvErgebnisAdapter::ZrvErgebnisAdapter(const quor::plugin2::iface::IControlData& controlData, const ZRVDaten& daten,
                                       Verarbeitungsergebnis& ergebnis, bool kurzeNamen)
    : kurzeNamen_(kurzeNamen), testNummernErlaubt_(controlData.isTestIdNrErlaubt()), daten_(&daten),
      erklaerung_(dynamic_cast<const ZRVErklDaten*>(&daten)), ergebnis_(&ergebnis) {}

bool ZrvErgebnisAdapter::addHinweis(const std::string& regelName, const std::string& schluessel,
                                    const IIdentifier& feld, const std::string& meldung, int,
                                    const ExternalIdentifierSet&, const ExternalIdentifierSet&,
                                    const ExternalIdentifierSet&) {
    // Category and the three identifier sets are not read; a hint is always recorded.
    return hinweis(regelName, schluessel, feld, meldung);
}

bool ZrvErgebnisAdapter::addFehler(const std::string& regelName, const std::string& schluessel,
                                   const IIdentifier& feld, const std::string& meldung, int kategorie,
                                   const ExternalIdentifierSet&, const ExternalIdentifierSet&,
                                   const ExternalIdentifierSet&) {
    return fehler(regelName, schluessel, feld, meldung, kategorie);
}

bool ZrvErgebnisAdapter::addHinweis2(const std::string& regelName, const std::string& schluessel,
                                     const IIdentifier& feld, const ExternalIdentifierSet&,
                                     const std::string& meldung, int) {
    return hinweis(regelName, schluessel, feld, meldung);
}

bool ZrvErgebnisAdapter::addFehler2(const std::string& regelName, const std::string& schluessel,
                                    const IIdentifier& feld, const ExternalIdentifierSet&,
                                    const std::string& meldung, int kategorie) {
    return fehler(regelName, schluessel, feld, meldung, kategorie);
}

int ZrvErgebnisAdapter::count(int kategorie) const {
    // Errors of other categories are recorded but never counted, so they read 0 here.
    if (kategorie == 0) {
        return fehlerKategorie0_;
    }
    if (kategorie == 1) {
        return fehlerKategorie1_;
    }
    return 0;
}

bool ZrvErgebnisAdapter::hinweis(const std::string& regelName, const std::string& schluessel,
                                 const IIdentifier& feld, const std::string& text) {
    ergebnis_->addHinweis(meldung(regelName, schluessel, feld, text));
    ++hinweise_;
    return true;
}

bool ZrvErgebnisAdapter::fehler(const std::string& regelName, const std::string& schluessel,
                                const IIdentifier& feld, const std::string& text, int kategorie) {
    // The error is dropped only when both hold; with test numbers not allowed, an error keyed
    // "testIDNummer" is recorded like any other.
    if (testNummernErlaubt_ && schluessel == TEST_ID_NUMMER) {
        return false;
    }
    ergebnis_->addFehler(meldung(regelName, schluessel, feld, text));
    // An error of category 2, for example, is appended to the result but raises neither counter.
    if (kategorie == 0) {
        ++fehlerKategorie0_;
    } else if (kategorie == 1) {
        ++fehlerKategorie1_;
    }
    return true;
}

Meldung ZrvErgebnisAdapter::meldung(const std::string& regelName, const std::string& schluessel,
                                    const IIdentifier& feld, const std::string& text) const {
    // The row and instance texts read the first and last index; an identifier
    // with fewer than two would read outside its indices.
    pruefeIndizes(feld);
    const std::vector<int>& indizes = feld.getIndizes();
    // The texts are made in place: nothing is copied twice.
    Meldung m;
    m.Nutzdatenticket = daten_->getNutzdatenticket();
    if (kurzeNamen_) {
        // With short names, the path "/ESt1A/Allgemeine_Angaben/0100001" becomes "0100001".
        m.Feldidentifikator = ZRVIdentifier::getFeldidentifikator(feld);
    } else {
        m.Feldidentifikator = feld.getFeldId();
    }
    // For indices [2, 5, 3], Mehrfachzeilenindex is built from 3 and LfdNrVordruck from 2; middle
    // indices do not appear in the record.
    m.Mehrfachzeilenindex = quor::util::toString(indizes.back());
    m.LfdNrVordruck = quor::util::toString(indizes.front());
    const int usb = feld.getUsb();
    // The two sentinels differ. The literal marker is written as "-2", KEIN_USB leaves
    // Untersachbereich unset, and any other value such as 4 is written as its number.
    if (usb == ZRVIdentifier::USB_LITERAL_MINUS_2) {
        m.Untersachbereich = "-2";
    } else if (usb != ZRVIdentifier::KEIN_USB) {
        m.Untersachbereich = quor::util::toString(usb);
    }
    if (erklaerung_ != nullptr) {
        m.PrivateKennnummer = erklaerung_->getPrivateKennnummer(feld);
    }
    m.RegelName = regelName;
    m.FachlicheFehlerId = schluessel;
    m.Text = text;
    return m;
}

} // namespace quor::zrv2
