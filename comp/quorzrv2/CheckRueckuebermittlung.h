#pragma once
#include "comp/quorzrv2/IErklProcessingStep.h"

namespace quor::zrv2 {

// The one manufacturer number (of the host's manufacturer numbering) that may
// use the return-transmission kind "PK".
constexpr int kHerstellerIdRueckuebermittlungPK = 74931;

// The return-transmission rules of the declaration header: lengths of kind,
// key and address, the "bescheid" attribute of version 2, which kind goes with
// which answer, and key and address only where an answer is wanted.
class CheckRueckuebermittlung : public IErklProcessingStep {
public:
    // Checks every rule independently; each failure is logged at level 4 and
    // adds its catalogue finding (10412, 10151, 10152, 10150, 10413, 10153,
    // 10155, 10414, 10158 in rule order). 610001002 when any failed, else 0.
    int run(quor::plugin2::iface::IControlData& controlData, ZRVErklDaten& erklaerung,
            const ProcessingContext& context, Verarbeitungsergebnis& ergebnis) override;
};

} // namespace quor::zrv2
