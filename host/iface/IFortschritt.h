#pragma once
#include "host/iface/HostApi.h"

namespace quor::plugin2::iface {

// Progress report of a long operation (factory 4); the caller deletes it.
class QUOR_HOST_API IFortschritt {
public:
    virtual ~IFortschritt() = default;
    // Reports that `done` of `total` units of the phase are finished.
    virtual void progress(int phase, int done, int total) = 0;
};

} // namespace quor::plugin2::iface
