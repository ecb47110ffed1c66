/*
 * Accepts a country code when the host's tax-number data know it.
 */
#include "formats/LaenderkuerzelVerifier.h"

#include "formats/IDefdatenSteuernummer.h"
#include "formats/IFeldtypVordefiniertFehlerIds.h"

namespace varnokrules_35_0 {

int LaenderkuerzelVerifier::verify(const std::string& wert, IDefdatenSteuernummer* defdaten) const {
    // Without host data there is nothing to check against, so every value, even an empty one,
    // passes.
    if (defdaten == nullptr) return IFeldtypVordefiniertFehlerIds::GUELTIG;
    return defdaten->isLaenderkuerzel(wert) ? IFeldtypVordefiniertFehlerIds::GUELTIG
                                            : IFeldtypVordefiniertFehlerIds::LAENDERKUERZEL_UNBEKANNT;
}

} // namespace varnokrules_35_0
