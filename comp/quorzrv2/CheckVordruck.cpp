/*
 * Implements the form-presence check. run asks the block whether it holds values of the configured
 * form. Only when it does not does it log, record the catalogue finding and answer the error code.
 */
#include "comp/quorzrv2/CheckVordruck.h"

#include "comp/quorzrv2/LogZeile.h"
#include "comp/quorzrv2/ResultCodes.h"

namespace quor::zrv2 {

CheckVordruck::CheckVordruck(const std::string& vordruck, int fehlerId) : vordruck_(vordruck), fehlerId_(fehlerId) {}

int CheckVordruck::run(quor::plugin2::iface::IControlData&, ZRVDaten& daten, const ProcessingContext& context,
                       Verarbeitungsergebnis& ergebnis) {
    if (daten.hasVordruck(vordruck_)) {
        return RC_OK;
    }
    logZeile(4, "Der Vordruck \"" + vordruck_ + "\" ist nicht in den uebergebene Daten enthalten");
    // The finding carries the block's own ticket.
    ergebnis.addKatalogFehler(daten.getNutzdatenticket(), fehlerId_, context);
    return RC_FEHLER;
}

boost::shared_ptr<INutzdatenProcessingStep> createCheckVordruck(const std::string& vordruck, int fehlerId) {
    return boost::shared_ptr<INutzdatenProcessingStep>(new CheckVordruck(vordruck, fehlerId));
}

} // namespace quor::zrv2
