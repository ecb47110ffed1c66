#pragma once
#include "comp/quorzrv2/Composite.h"
#include "comp/quorzrv2/INutzdatenProcessingStep.h"

#include <string>

namespace quor::zrv2 {

// A sequence of block steps; logs its begin and end at level 1 only when it
// has a name.
class NutzdatenProcessingSteps : public Composite<INutzdatenProcessingStep> {
public:
    // An unnamed sequence that logs nothing of its own.
    NutzdatenProcessingSteps() = default;
    explicit NutzdatenProcessingSteps(const std::string& name) : name_(name) {}
    // Runs the children in order until one makes the code fatal.
    int run(quor::plugin2::iface::IControlData& controlData, ZRVDaten& daten, const ProcessingContext& context,
            Verarbeitungsergebnis& ergebnis) override;

private:
    std::string name_;
};

} // namespace quor::zrv2
