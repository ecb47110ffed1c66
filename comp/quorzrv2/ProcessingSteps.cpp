/*
 * Wraps the children's run between the begin and end log lines and returns the code that
 * runChildren gives, unchanged.
 */
#include "comp/quorzrv2/ProcessingSteps.h"

namespace quor::zrv2 {

int ProcessingSteps::run(quor::plugin2::iface::IProcessingRequest& request, const ProcessingContext& context,
                         Verarbeitungsergebnis& ergebnis) {
    zeilen_.beginne();
    const int code = runChildren(request, context, ergebnis);
    zeilen_.beende();
    return code;
}

} // namespace quor::zrv2
