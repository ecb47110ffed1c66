/*
 * Accepts "MM.JJ" when the value matches the pattern and the month lies between 01 and 12; any
 * two-digit year passes.
 */
#include "formats/DatumMMJJVerifier.h"

#include "formats/IFeldtypVordefiniertFehlerIds.h"
#include "formats/VerifierHilfen.h"

namespace varnokrules_35_0 {

int DatumMMJJVerifier::verify(const std::string& wert, IDefdatenSteuernummer*) const {
    static const Pattern muster("^[0-1][0-9]\\.[0-9]{2}$", true);
    if (!verifier::passtGanz(muster, wert)) return IFeldtypVordefiniertFehlerIds::DATUM_UNGUELTIG;
    // The pattern already limits the first month digit to 0 or 1, so only 00 and 13 to 19 are left
    // to reject: "13.20" fails here, "12.20" passes.
    const bool monatNull = wert[0] == '0' && wert[1] == '0';
    const bool monatUeber12 = wert[0] == '1' && wert[1] > '2';
    return (monatNull || monatUeber12) ? IFeldtypVordefiniertFehlerIds::DATUM_UNGUELTIG
                                       : IFeldtypVordefiniertFehlerIds::GUELTIG;
}

} // namespace varnokrules_35_0
