/*
 * Checks the fixed form "EU" plus nine digits, then that the first three digits are a listed
 * country, then a weighted check digit. The first failure decides the error id.
 */
#include "formats/RegistrierungsnummerVerifier.h"

#include "formats/IFeldtypVordefiniertFehlerIds.h"
#include "formats/VerifierHilfen.h"
#include "formats/VerifierLaenderTabellen.h"

namespace varnokrules_35_0 {

int RegistrierungsnummerVerifier::verify(const std::string& wert, IDefdatenSteuernummer*) const {
    // A function-local static, compiled once on first use, with initialisation made thread-safe by
    // the language.
    static const Pattern muster("EU[0-9]{9}", true);
    // Length is tested before form, so a short "EU12" reports 1301, not 1302.
    if (wert.size() != 11) return IFeldtypVordefiniertFehlerIds::REGNR_LAENGE;
    if (!verifier::passtGanz(muster, wert)) return IFeldtypVordefiniertFehlerIds::REGNR_FORMAT;
    if (!laendertabellen::enthaelt(laendertabellen::kRegistrierungsLaender,
                                   laendertabellen::kAnzahlRegistrierungsLaender, wert.substr(2, 3)))
        return IFeldtypVordefiniertFehlerIds::REGNR_LAND;
    int summe = 0;
    // The weights are 10 − i for positions 2 to 9, giving 8 down to 1. Example: digits 1 to 8 give
    // 8+14+18+20+20+18+14+8 = 120, and 120 % 11 = 10.
    for (std::size_t i = 2; i <= 9; ++i) summe += static_cast<int>(10 - i) * verifier::ziffer(wert[i]);
    int rest = summe % 11;
    // A remainder of 10 cannot be a digit and counts as 1. In the example above, the check digit
    // must be 1.
    if (rest == 10) rest = 1;
    if (rest != verifier::ziffer(wert[10])) return IFeldtypVordefiniertFehlerIds::REGNR_PRUEFZIFFER;
    return IFeldtypVordefiniertFehlerIds::GUELTIG;
}

} // namespace varnokrules_35_0
