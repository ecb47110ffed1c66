/*
 * Brackets the children's run with the begin and end lines of zeilen_ and returns the children's
 * code unchanged.
 */
#include "comp/quorzrv2/ErklProcessingSteps.h"

namespace quor::zrv2 {

int ErklProcessingSteps::run(quor::plugin2::iface::IControlData& controlData, ZRVErklDaten& erklaerung,
                             const ProcessingContext& context, Verarbeitungsergebnis& ergebnis) {
    zeilen_.beginne();
    const int code = runChildren(controlData, erklaerung, context, ergebnis);
    zeilen_.beende();
    return code;
}

} // namespace quor::zrv2
