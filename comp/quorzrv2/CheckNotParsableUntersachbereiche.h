#pragma once
#include "comp/quorzrv2/INutzdatenProcessingStep.h"

#include <boost/shared_ptr.hpp>

namespace quor::zrv2 {

// Turns every value whose sub-area text was given but is not a whole number
// into a formal finding; the reader kept no value for these.
class CheckNotParsableUntersachbereiche : public INutzdatenProcessingStep {
public:
    // One full finding "keinUsbAngegeben" per kept sub-area text, in identifier
    // order; 610001002 when there was any, else 0. 610001032 for a block that
    // is not a declaration block. Logs nothing.
    int run(quor::plugin2::iface::IControlData& controlData, ZRVDaten& daten, const ProcessingContext& context,
            Verarbeitungsergebnis& ergebnis) override;
};

// The step under shared ownership, as the pipeline holds it.
boost::shared_ptr<INutzdatenProcessingStep> createCheckNotParsableUntersachbereiche();

} // namespace quor::zrv2
