#pragma once
#include "host/iface/HostApi.h"

#include <string>

namespace quor::plugin2::iface {

// The host's catalogue of finding texts by numeric finding id.
class QUOR_HOST_API IFehlertextKatalog {
public:
    virtual ~IFehlertextKatalog() = default;
    // The text of the finding id (never fails; an unknown id gets a text that names it).
    virtual std::string getText(int id) const = 0;
};

} // namespace quor::plugin2::iface
