#pragma once
#include "formats/IFeldtypVordefiniert.h"

namespace varnokrules_35_0 {

// Verifier of "Bundessteuernummer": a federal tax number "91160" + 8 digits
// tested like a Land tax number with Land code 91.
class BundessteuernummerVerifier : public IFeldtypVordefiniert {
public:
    // 0 (always without host data) or 301.
    int verify(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
};

} // namespace varnokrules_35_0
