#pragma once

namespace varnokrules_35_0 {

// Marker interface of the formal-error lookups; the key texts themselves
// live in formats/FormaleFehlerKeys.h.
class IFormaleFehlerConstants {
public:
    virtual ~IFormaleFehlerConstants() = default;
};

}  // namespace varnokrules_35_0
