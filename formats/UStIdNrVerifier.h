#pragma once
#include "formats/IFeldtypVordefiniert.h"

namespace varnokrules_35_0 {

// Verifier of "UStIdNr": a VAT id with its two-letter code, tested by the rule of
// its country.
class UStIdNrVerifier : public IFeldtypVordefiniert {
public:
    // 0 or 901 to 905.
    int verify(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
};

} // namespace varnokrules_35_0
