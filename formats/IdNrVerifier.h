#pragma once
#include "formats/IFeldtypVordefiniert.h"

namespace varnokrules_35_0 {

// Verifier of "IDNr": the personal tax identification number.
class IdNrVerifier : public IFeldtypVordefiniert {
public:
    // 0, 701 (form), 702 (digit repetition), 703 (length) or 704 (check digit).
    int verify(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
};

} // namespace varnokrules_35_0
