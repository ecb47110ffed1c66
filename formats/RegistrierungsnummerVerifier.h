#pragma once
#include "formats/IFeldtypVordefiniert.h"

namespace varnokrules_35_0 {

// Verifier of "Registrierungsnummer": "EU", a three-digit country code, five
// digits and a weighted check digit.
class RegistrierungsnummerVerifier : public IFeldtypVordefiniert {
public:
    // 0, 1301 (length), 1302 (form), 1303 (country) or 1304 (check digit).
    int verify(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
};

} // namespace varnokrules_35_0
