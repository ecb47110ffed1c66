#pragma once
#include "formats/IFeldtypVordefiniert.h"

namespace varnokrules_35_0 {

// Verifier of "Bundesfinanzamtsnummer": four digits that the host knows as a tax office.
class BundesfinanzamtsnummerVerifier : public IFeldtypVordefiniert {
public:
    // 0 (always without host data), 201 (form) or 202 (unknown to the host).
    int verify(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
};

} // namespace varnokrules_35_0
