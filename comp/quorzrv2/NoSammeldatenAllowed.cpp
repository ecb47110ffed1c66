/*
 * Checks that a request carries exactly one payload block. pruefeNutzdatenListe holds the kind and
 * emptiness checks shared with other request-level steps, and run adds the limit on the count.
 */
#include "comp/quorzrv2/NoSammeldatenAllowed.h"

#include "comp/quorzrv2/LogZeile.h"
#include "comp/quorzrv2/ResultCodes.h"
#include "comp/quorzrv2/ZRVNutzdatenListe.h"

namespace quor::zrv2 {

ZRVNutzdatenListe* nutzdatenListe(quor::plugin2::iface::IProcessingRequest& request) {
    return dynamic_cast<ZRVNutzdatenListe*>(request.getNutzdaten());
}

// On a wrong kind liste is left null; on an empty list it already points to the list, although the
// code returned is not 0.
int pruefeNutzdatenListe(quor::plugin2::iface::IProcessingRequest& request, ZRVNutzdatenListe*& liste) {
    liste = nutzdatenListe(request);
    if (liste == nullptr) {
        logZeile(4, "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
        return RC_INKONSISTENT;
    }
    if (liste->size() == 0) {
        logZeile(4, "Interner Fehler: Es liegen keine Nutzdaten vor");
        return RC_INTERNER_FEHLER;
    }
    return RC_OK;
}

int NoSammeldatenAllowed::run(quor::plugin2::iface::IProcessingRequest& request, const ProcessingContext&,
                              Verarbeitungsergebnis&) {
    ZRVNutzdatenListe* liste = nullptr;
    if (const int code = pruefeNutzdatenListe(request, liste); code != RC_OK) {
        return code;
    }
    // Reached only for a non-empty list of the right kind, so 2 blocks give RC_SAMMELDATEN and 1
    // gives RC_OK.
    if (liste->size() > 1) {
        logZeile(4, "Mehr als ein Nutzdatenblock gefunden. Sammeldaten sind bei dieser Datenart nicht erlaubt.");
        return RC_SAMMELDATEN;
    }
    return RC_OK;
}

boost::shared_ptr<IProcessingStep> createNoSammeldatenAllowed() {
    return boost::shared_ptr<IProcessingStep>(new NoSammeldatenAllowed());
}

} // namespace quor::zrv2
