#pragma once
#include "host/iface/HostApi.h"

#include <string>

namespace quor::plugin2::iface {

// One payload block as the host and its print side see it.
class QUOR_HOST_API INutzdatenblock {
public:
    virtual ~INutzdatenblock() = default;
    // The block's payload ticket ("NutzdatenTicket").
    virtual const std::string& getNutzdatenticket() const = 0;
};

} // namespace quor::plugin2::iface
