#pragma once
#include "comp/quorzrv2/INutzdatenProcessingStep.h"
#include "comp/quorzrv2/IProcessingStep.h"

#include <boost/shared_ptr.hpp>

#include <string>

namespace quor::zrv2 {

// Runs one block step for every payload block of the request, in list order,
// and reports progress (phase 30) to the host.
class LoopNutzdaten : public IProcessingStep {
public:
    // A null step raises std::invalid_argument.
    explicit LoopNutzdaten(const boost::shared_ptr<INutzdatenProcessingStep>& step);
    // Combines the blocks' codes and stops after the first fatal one; a payload
    // list of another kind gives 610001017 and runs nothing.
    int run(quor::plugin2::iface::IProcessingRequest& request, const ProcessingContext& context,
            Verarbeitungsergebnis& ergebnis) override;
    // The inner step's count, plus 1 when the loop's own class name matches.
    int countByType(const std::string& name) const override;

private:
    boost::shared_ptr<INutzdatenProcessingStep> step_;
};

} // namespace quor::zrv2
