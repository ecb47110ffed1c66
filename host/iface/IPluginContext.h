#pragma once
#include "host/iface/HostApi.h"

namespace quor::plugin2::iface {

// The host's per-service context. The plug-in never looks inside: it hands it
// to the host factories and destroys it together with the service that owns it.
class QUOR_HOST_API IPluginContext {
public:
    virtual ~IPluginContext() = default;
};

} // namespace quor::plugin2::iface
