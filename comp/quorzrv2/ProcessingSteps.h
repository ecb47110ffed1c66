#pragma once
#include "comp/quorzrv2/Composite.h"
#include "comp/quorzrv2/IProcessingStep.h"

#include <string>

namespace quor::zrv2 {

// A named sequence of request steps; logs its begin and end at level 1.
class ProcessingSteps : public Composite<IProcessingStep> {
public:
    explicit ProcessingSteps(const std::string& name) : zeilen_(name) {}
    // Runs the children in order until one makes the code fatal.
    int run(quor::plugin2::iface::IProcessingRequest& request, const ProcessingContext& context,
            Verarbeitungsergebnis& ergebnis) override;

private:
    VerarbeitungsZeilen zeilen_;
};

} // namespace quor::zrv2
