#pragma once
#include "host/iface/HostApi.h"

#include <string>

namespace quor::plugin2::iface {

// Checker of a public key given for the return transmission (factory 6);
// the caller deletes it.
class QUOR_HOST_API ISchluesselPruefer {
public:
    virtual ~ISchluesselPruefer() = default;
    // 0 when the bytes hold an acceptable public key, a result code otherwise.
    virtual int check(const std::string& keyBytes) = 0;
};

} // namespace quor::plugin2::iface
