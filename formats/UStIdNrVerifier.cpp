/*
 * Verifies VAT ids for two field types: the prefixed form with its two-letter country code, and
 * the bare nine-digit German number. Both test shape and length first, then pass the digits to the
 * country rule that UstIdNrValidatorRegistry finds for the code, and a code without a rule counts
 * as invalid.
 */
#include "formats/UStIdNrVerifier.h"

#include "formats/DeutscheUStIdNrVerifier.h"
#include "formats/IFeldtypVordefiniertFehlerIds.h"
#include "formats/UstIdNrValidatorRegistry.h"
#include "formats/VerifierHilfen.h"

namespace varnokrules_35_0 {

using Ids = IFeldtypVordefiniertFehlerIds;

int UStIdNrVerifier::verify(const std::string& wert, IDefdatenSteuernummer*) const {
    static const Pattern muster("[A-Z]{2}[a-zA-Z0-9]*", true);
    if (!verifier::passtGanz(muster, wert)) return Ids::USTIDNR_FORMAT;
    const std::string code = wert.substr(0, 2);
    const std::string nummer = wert.substr(2);
    // DE needs exactly nine characters after the code, and every other code needs five to twelve,
    // so "AT" + "U12345678" passes the length test with nine.
    if (code == "DE") {
        if (nummer.size() != 9) return Ids::USTIDNR_DE_LAENGE;
    } else if (nummer.size() <= 4) {
        return Ids::USTIDNR_ZU_KURZ;
    } else if (nummer.size() >= 13) {
        return Ids::USTIDNR_ZU_LANG;
    }
    const IUstIdNrValidator* regel = UstIdNrValidatorRegistry::find(code);
    if (regel == nullptr || !regel->check(nummer)) return Ids::USTIDNR_UNGUELTIG;
    return Ids::GUELTIG;
}

int DeutscheUStIdNrVerifier::verify(const std::string& wert, IDefdatenSteuernummer*) const {
    static const Pattern muster("[1-9]{1}[0-9]{8}", true);
    if (wert.size() != 9) return Ids::DEUTSCHE_USTIDNR_LAENGE;
    if (!verifier::passtGanz(muster, wert)) return Ids::DEUTSCHE_USTIDNR_FORMAT;
    const IUstIdNrValidator* regel = UstIdNrValidatorRegistry::find("DE");
    if (regel == nullptr || !regel->check(wert)) return Ids::DEUTSCHE_USTIDNR_PRUEFZIFFER;
    return Ids::GUELTIG;
}

} // namespace varnokrules_35_0
