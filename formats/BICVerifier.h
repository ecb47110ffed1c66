#pragma once
#include "formats/IFeldtypVordefiniert.h"

namespace varnokrules_35_0 {

// Verifier of "BIC": the form of a business identifier code and its country.
class BICVerifier : public IFeldtypVordefiniert {
public:
    // 0, 101 (form) or 102 (country not accepted).
    int verify(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
};

} // namespace varnokrules_35_0
