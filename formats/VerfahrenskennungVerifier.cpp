/*
 * Checks a Verfahrenskennung in three steps (length, digit pattern with a nonzero first digit,
 * then the MOD 11,10 check digit of the first ten digits against the eleventh) and returns the id
 * of the first failing step.
 */
#include "formats/VerfahrenskennungVerifier.h"

#include "formats/IFeldtypVordefiniertFehlerIds.h"
#include "formats/VerifierHilfen.h"

namespace varnokrules_35_0 {

int VerfahrenskennungVerifier::verify(const std::string& wert, IDefdatenSteuernummer*) const {
    static const Pattern muster("[1-9]{1}[0-9]{10}", true);
    if (wert.size() != 11) return IFeldtypVordefiniertFehlerIds::VERFAHRENSKENNUNG_LAENGE;
    if (!verifier::passtGanz(muster, wert)) return IFeldtypVordefiniertFehlerIds::VERFAHRENSKENNUNG_FORMAT;
    if (verifier::mod1110Pruefziffer(wert, 10) != verifier::ziffer(wert[10]))
        return IFeldtypVordefiniertFehlerIds::VERFAHRENSKENNUNG_PRUEFZIFFER;
    return IFeldtypVordefiniertFehlerIds::GUELTIG;
}

} // namespace varnokrules_35_0
