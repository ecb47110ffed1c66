/*
 * Matches the value against the BIC pattern, which allows 8 or 11 characters, then looks its
 * country letters up in the accepted-country table; a form error is returned before any country
 * check.
 */
#include "formats/BICVerifier.h"

#include "formats/IFeldtypVordefiniertFehlerIds.h"
#include "formats/VerifierHilfen.h"
#include "formats/VerifierLaenderTabellen.h"

namespace varnokrules_35_0 {

int BICVerifier::verify(const std::string& wert, IDefdatenSteuernummer*) const {
    static const Pattern muster("[a-zA-Z]{4}([a-zA-Z]{2})[0-9a-zA-Z]{2}([0-9a-zA-Z]{3})?", true);
    Matcher m(muster, wert);
    if (!m.matches()) return IFeldtypVordefiniertFehlerIds::BIC_FORMAT;
    // Group 1 is the two letters after the four-letter institution code; only that pair is looked
    // up.
    if (!laendertabellen::enthaelt(laendertabellen::kBicLaender, laendertabellen::kAnzahlBicLaender,
                                   m.group(1)))
        return IFeldtypVordefiniertFehlerIds::BIC_LAND;
    return IFeldtypVordefiniertFehlerIds::GUELTIG;
}

} // namespace varnokrules_35_0
