/*
 * Wraps a declaration step so it can run in a list of payload-block steps. run hands a block to
 * the inner step only when it is a ZRVErklDaten and otherwise logs and answers RC_INKONSISTENT.
 */
#include "comp/quorzrv2/ErklProcessingStepAdapter.h"

#include "comp/quorzrv2/HostLogger.h"
#include "comp/quorzrv2/ResultCodes.h"

#include <stdexcept>

namespace quor::zrv2 {

ErklProcessingStepAdapter::ErklProcessingStepAdapter(const boost::shared_ptr<IErklProcessingStep>& step)
    : step_(step) {
    // The inner step is used unchecked afterwards, so a null one is refused here.
    if (!step_) {
        throw std::invalid_argument("ErklProcessingStepAdapter: kein Verarbeitungsschritt");
    }
}

int ErklProcessingStepAdapter::run(quor::plugin2::iface::IControlData& controlData, ZRVDaten& daten,
                                   const ProcessingContext& context, Verarbeitungsergebnis& ergebnis) {
    if (auto* erklaerung = dynamic_cast<ZRVErklDaten*>(&daten)) {
        return step_->run(controlData, *erklaerung, context, ergebnis);
    }
    // The message is logged only when a host logger exists; the code is returned in either case.
    if (auto* logger = getHostLogger()) {
        logger->log(4, "Inkonsistenter Zustand: Es liegen keine Erklaerungssteuerdaten zur Validierung vor");
    }
    return RC_INKONSISTENT;
}

int ErklProcessingStepAdapter::countByType(const std::string& name) const {
    // The inner step's count and the adapter's own count are added together.
    return step_->countByType(name) + INutzdatenProcessingStep::countByType(name);
}

} // namespace quor::zrv2
