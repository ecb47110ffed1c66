#pragma once
#include "formats/IFeldtypVordefiniert.h"

namespace varnokrules_35_0 {

// Verifier of "deutscheUStIdNr": a German VAT id written without its code.
class DeutscheUStIdNrVerifier : public IFeldtypVordefiniert {
public:
    // 0, 1101 (length), 1102 (form) or 1103 (check digit).
    int verify(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
};

} // namespace varnokrules_35_0
