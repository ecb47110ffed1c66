#pragma once
#include "comp/quorzrv2/IErklProcessingStep.h"
#include "comp/quorzrv2/INutzdatenProcessingStep.h"

#include <boost/shared_ptr.hpp>

#include <string>

namespace quor::zrv2 {

// Lets a declaration step sit among block steps: it runs the step when the
// block is a declaration block.
class ErklProcessingStepAdapter : public INutzdatenProcessingStep {
public:
    // A null step raises std::invalid_argument.
    explicit ErklProcessingStepAdapter(const boost::shared_ptr<IErklProcessingStep>& step);
    // The inner step's code for a declaration block; 610001017 for any other block.
    int run(quor::plugin2::iface::IControlData& controlData, ZRVDaten& daten, const ProcessingContext& context,
            Verarbeitungsergebnis& ergebnis) override;
    // The inner step's count, plus 1 when the adapter's own class name matches.
    int countByType(const std::string& name) const override;

private:
    boost::shared_ptr<IErklProcessingStep> step_;
};

} // namespace quor::zrv2
