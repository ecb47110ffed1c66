#pragma once
#include "comp/quorzrv2/Composite.h"
#include "comp/quorzrv2/IErklProcessingStep.h"

#include <string>

namespace quor::zrv2 {

// A named sequence of declaration steps; logs its begin and end at level 1.
class ErklProcessingSteps : public Composite<IErklProcessingStep> {
public:
    explicit ErklProcessingSteps(const std::string& name) : zeilen_(name) {}
    // Runs the children in order until one makes the code fatal.
    int run(quor::plugin2::iface::IControlData& controlData, ZRVErklDaten& erklaerung,
            const ProcessingContext& context, Verarbeitungsergebnis& ergebnis) override;

private:
    VerarbeitungsZeilen zeilen_;
};

} // namespace quor::zrv2
