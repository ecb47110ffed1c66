/*
 * Runs one block step over each payload block of a request, combines the result codes and reports
 * progress to the host's optional progress object. countByType adds the inner step's count to the
 * loop's own.
 */
#include "comp/quorzrv2/LoopNutzdaten.h"

#include "comp/quorzrv2/HostLogger.h"
#include "comp/quorzrv2/ResultCodes.h"
#include "comp/quorzrv2/ZRVNutzdatenListe.h"
#include "host/iface/Factories.h"

#include <memory>
#include <stdexcept>

namespace quor::zrv2 {

namespace iface = quor::plugin2::iface;

namespace {
// Phase number passed with every progress call of this loop.
constexpr int kPhaseNutzdaten = 30;
}

LoopNutzdaten::LoopNutzdaten(const boost::shared_ptr<INutzdatenProcessingStep>& step) : step_(step) {
    if (!step_) {
        throw std::invalid_argument("LoopNutzdaten: kein Verarbeitungsschritt");
    }
}

int LoopNutzdaten::run(iface::IProcessingRequest& request, const ProcessingContext& context,
                       Verarbeitungsergebnis& ergebnis) {
    // Only a ZRVNutzdatenListe can be walked; any other payload kind ends the run before any block
    // is touched.
    auto* liste = dynamic_cast<ZRVNutzdatenListe*>(request.getNutzdaten());
    if (liste == nullptr) {
        if (auto* logger = getHostLogger()) {
            logger->log(4, "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
        }
        return RC_INKONSISTENT;
    }
    iface::IControlData& controlData = *request.getControlData();
    const int anzahl = static_cast<int>(liste->size());

    // The factory's object is owned here and deleted when run returns; without a factory no
    // progress is reported.
    std::unique_ptr<iface::IFortschritt> fortschritt;
    if (const auto fabrik = iface::getFactoryFunc<iface::FACTORY_FORTSCHRITT>()) {
        fortschritt.reset(fabrik(context.getPluginContext()));
    }

    int code = RC_OK;
    // With 3 blocks, progress goes (30,0,3), (30,1,3) and (30,2,3) before each block, then
    // (30,3,3).
    for (int i = 0; i < anzahl; ++i) {
        if (fortschritt) {
            fortschritt->progress(kPhaseNutzdaten, i, anzahl);
        }
        code = combineResult(code, step_->run(controlData, *liste->get(static_cast<std::size_t>(i)), context,
                                              ergebnis));
        // After a fatal code the remaining blocks are skipped, yet the final progress call below
        // still reports every block as done.
        if (!isResultOk(code)) {
            break;
        }
    }
    if (fortschritt) {
        fortschritt->progress(kPhaseNutzdaten, anzahl, anzahl);
    }
    return code;
}

int LoopNutzdaten::countByType(const std::string& name) const {
    return step_->countByType(name) + IProcessingStep::countByType(name);
}

} // namespace quor::zrv2
