#pragma once
#include "formats/IFeldtypVordefiniert.h"

namespace varnokrules_35_0 {

// Verifier of "FAMKASchluessel": "FK" and the nine digits of a family-benefit office key.
class FAMKASchluesselVerifier : public IFeldtypVordefiniert {
public:
    // 0, 1401 (form) or 1402 (check digit).
    int verify(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
};

} // namespace varnokrules_35_0
