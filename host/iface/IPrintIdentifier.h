#pragma once
#include "host/iface/HostApi.h"

#include <string>
#include <vector>

namespace quor::plugin2::iface {

// A field identifier as the host's print framework reads it. The signatures
// equal those of the rules runtime's identifier, so one implementation serves
// both. Identifiers are never deleted through this interface, hence no
// virtual destructor (and a protected one, so nobody tries).
class QUOR_HOST_API IPrintIdentifier {
public:
    // The field's path name.
    virtual const std::string& getFeldId() const = 0;
    // Indices: form instance first, row last.
    virtual const std::vector<int>& getIndizes() const = 0;
    // Sub-area; -2 when there is none.
    virtual int getUsb() const = 0;
    // Variant of the identifier (the plug-in answers "DEFAULT").
    virtual const std::string& getVariante() const = 0;

protected:
    ~IPrintIdentifier() = default;
};

} // namespace quor::plugin2::iface
