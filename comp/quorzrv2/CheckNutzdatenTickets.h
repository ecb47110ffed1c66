#pragma once
#include "comp/quorzrv2/IProcessingStep.h"

#include <boost/shared_ptr.hpp>

namespace quor::zrv2 {

// Refuses a request in which two payload blocks carry the same payload ticket
// (exact byte comparison).
class CheckNutzdatenTickets : public IProcessingStep {
public:
    // 0 when every ticket is unique; 610001865 at the first repeated ticket
    // (later blocks are not looked at); 610001017 / 610001032 for a payload
    // list of another kind or an empty one. Failures are logged at level 4.
    int run(quor::plugin2::iface::IProcessingRequest& request, const ProcessingContext& context,
            Verarbeitungsergebnis& ergebnis) override;
};

// The step under shared ownership, as the pipeline holds it.
boost::shared_ptr<IProcessingStep> createCheckNutzdatenTickets();

} // namespace quor::zrv2
