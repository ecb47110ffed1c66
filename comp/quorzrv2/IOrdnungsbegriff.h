#pragma once
#include "comp/quorzrv2/ProcessingContext.h"
#include "comp/quorzrv2/ZRVErklDaten.h"
#include "host/iface/IControlData.h"

#include <string>

namespace quor::zrv2 {

// Builds the Ordnungsmerkmal of a new registration from a declaration.
class IOrdnungsbegriff {
public:
    virtual ~IOrdnungsbegriff() = default;
    // The Ordnungsmerkmal of the declaration; missing parts make it shorter.
    virtual std::string build(quor::plugin2::iface::IControlData& controlData, ZRVErklDaten& erklaerung,
                              const ProcessingContext& context) = 0;
};

} // namespace quor::zrv2
