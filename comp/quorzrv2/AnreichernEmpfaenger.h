#pragma once
#include "comp/quorzrv2/IProcessingStep.h"

namespace quor::zrv2 {

// Derives the request's recipient from the header of its first payload block:
// for a tax office (kind "F") the name of its Land, otherwise the recipient
// text itself; the recipient kind becomes "L".
class AnreichernEmpfaenger : public IProcessingStep {
public:
    // Sets recipient and kind and answers 0. Without a payload list of this
    // plug-in it answers 610001017, with an empty one 610001032; both are
    // logged and leave the control data untouched.
    int run(quor::plugin2::iface::IProcessingRequest& request, const ProcessingContext& context,
            Verarbeitungsergebnis& ergebnis) override;
};

} // namespace quor::zrv2
