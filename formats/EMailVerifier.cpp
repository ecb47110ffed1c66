/*
 * Implements the e-mail verifier as one match of the whole value against a pattern, answering 0 or
 * the e-mail error id.
 */
#include "formats/EMailVerifier.h"

#include "formats/IFeldtypVordefiniertFehlerIds.h"
#include "formats/VerifierHilfen.h"

namespace varnokrules_35_0 {

int EMailVerifier::verify(const std::string& wert, IDefdatenSteuernummer*) const {
    // Built once, on the first call. The last part after a dot must be 2 to 13 letters.
    static const Pattern muster("^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,13}$", true);
    return verifier::passtGanz(muster, wert) ? IFeldtypVordefiniertFehlerIds::GUELTIG
                                             : IFeldtypVordefiniertFehlerIds::EMAIL_UNGUELTIG;
}

} // namespace varnokrules_35_0
