/*
 * Implements the checker of one predefined type. The constructor fixes the type's verifier, the
 * table of error keys and two flags once. For each value, check() then decides whether to skip it,
 * to convert a tax number to its internal form first, to run the verifier, or to turn a valid test
 * identification number into a hint. Findings the checker reports itself come back with
 * entschieden clear; for all others the caller reports the verifier's id. convert() uses the same
 * verifier for tax-number conversion in both directions.
 */
#include "formats/FeldtypVordefiniertPruefer.h"

#include "formats/FeldtypVordefiniert.h"
#include "formats/FormaleFehlerKeys.h"
#include "formats/FormalerFehlerReport.h"
#include "formats/FormatPruefKontext.h"
#include "formats/UniversalStringTranscoder.h"
#include "metadata/WertDarstellung.h"

#include <stdexcept>

namespace varnokrules_35_0 {

namespace {
// Formal error id of a valid test identification number.
constexpr int kTestIdNummer = 85;
} // namespace

// hostTypen_ lists the four types that check() leaves untested when alternative texts are on.
// steuernummerTyp_ and idNr_ are derived from the name here, so check() needs no string comparison
// for them.
FeldtypVordefiniertPruefer::FeldtypVordefiniertPruefer(const std::string& typName)
    : typName_(typName),
      errorKeys_{
          {"EMail", FormaleFehlerKeys::ungueltigeEmail},
          {"IDNr", FormaleFehlerKeys::ungueltigeIDNummer},
          {"Steuernummer", FormaleFehlerKeys::ungueltigeSteuernummer},
          {"Bundesfinanzamtsnummer", FormaleFehlerKeys::ungueltigeBundesfinanzamtsnummer},
          {"Laenderkuerzel", FormaleFehlerKeys::ungueltigesLaenderkuerzel},
          {"UStIdNr", FormaleFehlerKeys::ungueltigeUStIDNr},
          {"IBAN", FormaleFehlerKeys::ungueltigeIBAN},
          {"BIC", FormaleFehlerKeys::ungueltigeBIC},
          {"DATUM_MMJJ", FormaleFehlerKeys::ungueltigesDatumMMJJ},
          {"DATUM_TTMMJJ", FormaleFehlerKeys::ungueltigesDatumTTMMJJ},
          {"Bundessteuernummer", FormaleFehlerKeys::ungueltigeBundessteuernummer},
          {"deutscheUStIdNr", FormaleFehlerKeys::ungueltigeDeutscheUStIDNr},
          {"Verfahrenskennung", FormaleFehlerKeys::ungueltigeVerfahrenskennung},
          {"Registrierungsnummer", FormaleFehlerKeys::ungueltigeRegistrierungsnummer},
          {"FAMKASchluessel", FormaleFehlerKeys::ungueltigerFAMKASchluessel},
          {"FAMKASchluesselNurNumerischerTeil",
           FormaleFehlerKeys::ungueltigerFAMKASchluesselNurNumerischerTeil},
      },
      hostTypen_{"Steuernummer", "Bundesfinanzamtsnummer", "Bundessteuernummer", "Laenderkuerzel"},
      steuernummerTyp_(typName == "Steuernummer" || typName == "Bundessteuernummer"),
      idNr_(typName == "IDNr") {
    // An unknown name is swallowed here and left to verifier(), which throws again at each later
    // use. The error-key table is built regardless.
    try {
        verifier_ = &getFeldtypVordefiniert(typName);
    } catch (const std::runtime_error&) {
        verifier_ = nullptr;
    }
}

const IFeldtypVordefiniert& FeldtypVordefiniertPruefer::verifier() const {
    return verifier_ != nullptr ? *verifier_ : getFeldtypVordefiniert(typName_);
}

VordefiniertPruefErgebnis FeldtypVordefiniertPruefer::check(const FormatPruefKontext& kontext) const {
    // Fetched before the skip test, so an unknown type name throws even for values that the next
    // test would skip.
    const IFeldtypVordefiniert& verifier = this->verifier();
    // Source data kinds carry host-checked values that this host cannot judge.
    if (kontext.alternativeTexte && hostTypen_.count(typName_) != 0)
        return VordefiniertPruefErgebnis{0, 0, false};

    // The value tested: the context's, or its internal form for a converted tax number.
    const std::string* wert = &kontext.wert;
    std::string konvertiert;
    // Only Steuernummer and Bundessteuernummer are converted, and only when the value
    // representation asks for conversion.
    if (istSteuernummerTyp() && kontext.darstellung.isKonvertiereSteuernummer()) {
        const KonvertierungsErgebnis k =
            verifier.convertToInternal(kontext.wert, kontext.defdatenSteuernummer);
        // A message of "null" counts as success, like an empty one. Any other message is reported
        // under the tax-number key; the verifier then never runs and ergebnis is 1.
        if (!k.second.empty() && k.second != "null") {
            std::string meldung = k.second;
            if (!kontext.utf8) meldung = UniversalStringTranscoder().transcode(meldung);
            const char* key = typName_ == "Steuernummer" ? FormaleFehlerKeys::ungueltigeSteuernummer
                                                          : FormaleFehlerKeys::ungueltigeBundessteuernummer;
            return VordefiniertPruefErgebnis{0, reportFormalerFehlerText(key, meldung, kontext), false};
        }
        // konvertiert lives until after the verify call below, so wert may point at it.
        konvertiert = k.first;
        wert = &konvertiert;
    }

    const int id = verifier.verify(*wert, kontext.defdatenSteuernummer);
    // A valid IDNr beginning with '0' is a test number. It is reported under testIDNummer with
    // message 85, and reportFormalerFehler answers 2 for that key, so the result is {0, 2, false}.
    // Every other outcome, errors included, goes back to the caller with entschieden set.
    if (idNr_ && id == 0 && !wert->empty() && (*wert)[0] == '0') {
        const std::string meldung =
            getFormalerFehlertext(kTestIdNummer, kontext.alternativeTexte, kontext.utf8);
        return VordefiniertPruefErgebnis{
            0, reportFormalerFehlerText(FormaleFehlerKeys::testIDNummer, meldung, kontext), false};
    }
    return VordefiniertPruefErgebnis{id, 1, true};
}

VordefiniertPruefErgebnis FeldtypVordefiniertPruefer::verify(const FormatPruefKontext& kontext) const {
    // Unlike check(), this does no skipping, no conversion and no test-number handling.
    const int id = verifier().verify(kontext.wert, kontext.defdatenSteuernummer);
    return VordefiniertPruefErgebnis{id, 1, true};
}

KonvertierungsErgebnis FeldtypVordefiniertPruefer::convert(const std::string& wert,
                                                           const WertDarstellung& darstellung,
                                                           bool nachAussen,
                                                           IDefdatenSteuernummer* defdaten) const {
    // An empty value is never converted; the non-empty message marks the result as a failure.
    if (wert.empty()) return KonvertierungsErgebnis(wert, "Wert mit der Laenge 0 wird nicht konvertiert.");
    if (istSteuernummerTyp() && darstellung.isKonvertiereSteuernummer()) {
        const IFeldtypVordefiniert& verifier = this->verifier();
        return nachAussen ? verifier.convertToExternal(wert, defdaten)
                          : verifier.convertToInternal(wert, defdaten);
    }
    // Other types, and representations that do not convert, pass the value through with an empty
    // message.
    return KonvertierungsErgebnis(wert, std::string());
}

const std::string& FeldtypVordefiniertPruefer::getErrorKey(const std::string& typName) const {
    // Looks up the name it is given, not typName_, so one checker can answer the key of any of the
    // 16 listed types.
    const auto it = errorKeys_.find(typName);
    if (it == errorKeys_.end()) throw std::runtime_error("FeldtypName nicht unterstuetzt!");
    return it->second;
}

} // namespace varnokrules_35_0
