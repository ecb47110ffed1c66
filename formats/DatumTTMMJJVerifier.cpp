/*
 * Checks "TT.MM.JJ" in steps: the pattern fixes the layout and digit ranges, then day 00, the
 * February limits and the 30-day and 31-day months are rejected, and last the months 00 and 13 to
 * 19.
 */
#include "formats/DatumTTMMJJVerifier.h"

#include "formats/IFeldtypVordefiniertFehlerIds.h"
#include "formats/VerifierHilfen.h"

namespace varnokrules_35_0 {

int DatumTTMMJJVerifier::verify(const std::string& wert, IDefdatenSteuernummer*) const {
    static const Pattern muster("^[0-3][0-9]\\.[0-1][0-9]\\.[0-9]{2}$", true);
    static const std::string monateMit30Tagen("04,06,09,11");
    constexpr int ungueltig = IFeldtypVordefiniertFehlerIds::DATUM_UNGUELTIG;
    if (!verifier::passtGanz(muster, wert)) return ungueltig;
    const char t0 = wert[0], t1 = wert[1];
    const std::string monat = wert.substr(3, 2);
    const int jahr = verifier::ziffer(wert[6]) * 10 + verifier::ziffer(wert[7]);
    if (t0 == '0' && t1 == '0') return ungueltig;
    if (monat == "02") {
        if (t0 > '2') return ungueltig;
        // The 29th of February passes only when the two-digit year is divisible by 4: "29.02.00"
        // and "29.02.24" pass, "29.02.23" fails.
        if (t0 == '2' && t1 == '9' && jahr % 4 != 0) return ungueltig;
    }
    // A two-digit month can't match across a comma, so the search finds exactly 04, 06, 09 and 11.
    if (monateMit30Tagen.find(monat) != std::string::npos) {
        if (t0 == '3' && t1 > '0') return ungueltig;
    } else if (monat != "02") {
        if (t0 == '3' && t1 > '1') return ungueltig;
    }
    // The month check comes last, so "31.13.20" passes the day test in the else branch and is
    // rejected only here.
    if (monat == "00" || (monat[0] == '1' && monat[1] > '2')) return ungueltig;
    return IFeldtypVordefiniertFehlerIds::GUELTIG;
}

} // namespace varnokrules_35_0
