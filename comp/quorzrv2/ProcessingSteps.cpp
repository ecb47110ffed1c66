#include "comp/quorzrv2/ProcessingSteps.h"

namespace quor::zrv2 {

int ProcessingSteps::run(quor::plugin2::iface::IProcessingRequest& request, const ProcessingContext& context,
                         Verarbeitungsergebnis& ergebnis) {
    logBeginneVerarbeitung(name_);
    const int code = runChildren(request, context, ergebnis);
    logBeendeVerarbeitung(name_);
    return code;
}

} // namespace quor::zrv2
