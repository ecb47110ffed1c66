#pragma once
#include "formats/IFeldtypVordefiniert.h"

namespace varnokrules_35_0 {

// Verifier of "Laenderkuerzel": the host's tax-number data decide.
class LaenderkuerzelVerifier : public IFeldtypVordefiniert {
public:
    // 0 (also without host data) or 801.
    int verify(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
};

} // namespace varnokrules_35_0
