#pragma once
#include "host/iface/HostApi.h"

namespace quor::plugin2::iface {

// The payload list of a request as the host holds it; the plug-in's
// implementation is the list of its payload blocks.
class QUOR_HOST_API INutzdaten {
public:
    virtual ~INutzdaten() = default;
    // Writes the list and its blocks to the host logger.
    virtual void dump() = 0;
};

} // namespace quor::plugin2::iface
