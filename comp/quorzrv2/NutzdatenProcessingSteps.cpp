/*
 * Runs a sequence of block steps and, when the sequence has a name, wraps the children in begin
 * and end log lines.
 */
#include "comp/quorzrv2/NutzdatenProcessingSteps.h"

namespace quor::zrv2 {

int NutzdatenProcessingSteps::run(quor::plugin2::iface::IControlData& controlData, ZRVDaten& daten,
                                  const ProcessingContext& context, Verarbeitungsergebnis& ergebnis) {
    if (!name_.empty()) {
        logBeginneVerarbeitung(name_);
    }
    const int code = runChildren(controlData, daten, context, ergebnis);
    // The end line is written whatever code the children returned.
    if (!name_.empty()) {
        logBeendeVerarbeitung(name_);
    }
    return code;
}

} // namespace quor::zrv2
