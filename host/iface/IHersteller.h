#pragma once
#include "host/iface/HostApi.h"

#include <string>

namespace quor::plugin2::iface {

// The host's manufacturer register (factory 7); the caller deletes it.
class QUOR_HOST_API IHersteller {
public:
    virtual ~IHersteller() = default;
    // Sets the text the next test looks at.
    virtual void setText(const std::string& text) = 0;
    // True when the text is accepted for the kind of test (4: short key or manufacturer id).
    virtual bool test(int art) = 0;
};

} // namespace quor::plugin2::iface
