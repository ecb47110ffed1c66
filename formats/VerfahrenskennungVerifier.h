#pragma once
#include "formats/IFeldtypVordefiniert.h"

namespace varnokrules_35_0 {

// Verifier of "Verfahrenskennung": eleven digits with a MOD 11,10 check digit.
class VerfahrenskennungVerifier : public IFeldtypVordefiniert {
public:
    // 0, 1201 (length), 1202 (form) or 1203 (check digit).
    int verify(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
};

} // namespace varnokrules_35_0
