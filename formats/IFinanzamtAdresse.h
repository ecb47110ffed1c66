#pragma once
#include <string>

namespace varnokrules_35_0 {

// Address of a tax office as the host supplies it, four texts in the host's
// order. The checks of this library never read it; it is passed through for
// callers of the tax-number data.
class IFinanzamtAdresse {
public:
    virtual ~IFinanzamtAdresse() = default;
    // First address text as supplied by the host.
    virtual const std::string& getAdressteil1() const = 0;
    // Second address text as supplied by the host.
    virtual const std::string& getAdressteil2() const = 0;
    // Third address text as supplied by the host.
    virtual const std::string& getAdressteil3() const = 0;
    // Fourth address text as supplied by the host.
    virtual const std::string& getAdressteil4() const = 0;
};

} // namespace varnokrules_35_0
