/*
 * Checks an eleven-digit personal identification number in a fixed order: length, digits only, the
 * digit-repetition rule on the first ten digits, then the check digit. The first failing step
 * decides the error id, and host data are never read.
 */
#include "formats/IdNrVerifier.h"

#include <algorithm>

#include "formats/IFeldtypVordefiniertFehlerIds.h"
#include "formats/VerifierHilfen.h"

namespace varnokrules_35_0 {

namespace {

// Exactly one digit value repeats among the first ten, two or three times.
bool wiederholungGueltig(const std::string& wert) {
    // Counts each digit value among the first ten. The caller runs this only after the length and
    // digit tests, so every index and digit is in range. Example: "1123456789" has one value twice
    // and is accepted; "1122345678" has two repeated values and is rejected.
    int anzahl[10] = {0};
    for (std::size_t i = 0; i < 10; ++i) ++anzahl[verifier::ziffer(wert[i])];
    int mehrfach = 0;
    for (int n : anzahl) {
        if (n > 3) return false;
        if (n > 1) ++mehrfach;
    }
    return mehrfach == 1;
}

} // namespace

int IdNrVerifier::verify(const std::string& wert, IDefdatenSteuernummer*) const {
    if (wert.size() != 11) return IFeldtypVordefiniertFehlerIds::IDNR_LAENGE;
    // Eleven ASCII digits ("[0-9]{11}").
    if (!std::all_of(wert.begin(), wert.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return IFeldtypVordefiniertFehlerIds::IDNR_FORMAT;
    if (!wiederholungGueltig(wert)) return IFeldtypVordefiniertFehlerIds::IDNR_ZIFFERNWIEDERHOLUNG;
    // The helper's check digit over the leading digits must equal the eleventh digit.
    if (verifier::mod1110Pruefziffer(wert, 10) != verifier::ziffer(wert[10]))
        return IFeldtypVordefiniertFehlerIds::IDNR_PRUEFZIFFER;
    return IFeldtypVordefiniertFehlerIds::GUELTIG;
}

} // namespace varnokrules_35_0
