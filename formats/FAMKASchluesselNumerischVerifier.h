#pragma once
#include "formats/IFeldtypVordefiniert.h"

namespace varnokrules_35_0 {

// Verifier of "FAMKASchluesselNurNumerischerTeil": the nine digits of that key alone.
class FAMKASchluesselNumerischVerifier : public IFeldtypVordefiniert {
public:
    // 0, 1501 (form) or 1502 (check digit).
    int verify(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
};

} // namespace varnokrules_35_0
