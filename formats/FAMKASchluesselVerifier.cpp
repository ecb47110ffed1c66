/*
 * Implements both family-benefit office key verifiers on top of one shared check-digit test. Each
 * verifier first matches the whole value against its own pattern, then checks the ninth digit. It
 * answers the form error, the check-digit error or 0, in that order.
 */
#include "formats/FAMKASchluesselVerifier.h"

#include "formats/FAMKASchluesselNumerischVerifier.h"
#include "formats/FAMKASchluesselPruefung.h"
#include "formats/IFeldtypVordefiniertFehlerIds.h"
#include "formats/VerifierHilfen.h"

namespace varnokrules_35_0 {

bool famkaPruefzifferStimmt(const std::string& neunZiffern) {
    // The check digit is compared as text; with MOD 11,10 it is always one digit.
    return neunZiffern.substr(8, 1) == std::to_string(verifier::mod1110Pruefziffer(neunZiffern, 8));
}

int FAMKASchluesselVerifier::verify(const std::string& wert, IDefdatenSteuernummer*) const {
    static const Pattern muster("FK[0-9]{9}", true);
    if (!verifier::passtGanz(muster, wert)) return IFeldtypVordefiniertFehlerIds::FAMKA_FORMAT;
    // substr(2) drops the "FK" prefix, leaving the nine digits the pattern guaranteed.
    if (!famkaPruefzifferStimmt(wert.substr(2))) return IFeldtypVordefiniertFehlerIds::FAMKA_PRUEFZIFFER;
    return IFeldtypVordefiniertFehlerIds::GUELTIG;
}

int FAMKASchluesselNumerischVerifier::verify(const std::string& wert, IDefdatenSteuernummer*) const {
    static const Pattern muster("[0-9]{9}", true);
    if (!verifier::passtGanz(muster, wert)) return IFeldtypVordefiniertFehlerIds::FAMKA_NUM_FORMAT;
    if (!famkaPruefzifferStimmt(wert)) return IFeldtypVordefiniertFehlerIds::FAMKA_NUM_PRUEFZIFFER;
    return IFeldtypVordefiniertFehlerIds::GUELTIG;
}

} // namespace varnokrules_35_0
