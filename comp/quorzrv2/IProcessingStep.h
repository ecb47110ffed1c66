#pragma once
#include "comp/quorzrv2/Klassenname.h"
#include "comp/quorzrv2/ProcessingContext.h"
#include "comp/quorzrv2/Verarbeitungsergebnis.h"
#include "host/iface/IProcessingRequest.h"

#include <string>
#include <typeinfo>

namespace quor::zrv2 {

// A step that works on a whole request. Steps are held by boost::shared_ptr.
class IProcessingStep {
public:
    virtual ~IProcessingStep() = default;
    // Processes the request and answers a result code (see ResultCodes.h).
    virtual int run(quor::plugin2::iface::IProcessingRequest& request, const ProcessingContext& context,
                    Verarbeitungsergebnis& ergebnis) = 0;
    // How many steps of this subtree have the class name (as klassenname
    // spells it); a leaf counts itself.
    virtual int countByType(const std::string& name) const { return klassenname(typeid(*this)) == name ? 1 : 0; }
};

} // namespace quor::zrv2
