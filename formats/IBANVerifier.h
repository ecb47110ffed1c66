#pragma once
#include "formats/IFeldtypVordefiniert.h"

namespace varnokrules_35_0 {

// Verifier of "IBAN": general form, accepted country, the country's form and the
// ISO 13616 check digits.
class IBANVerifier : public IFeldtypVordefiniert {
public:
    // 0, 601 (form), 602 (country), 603 (country's form) or 604 (check digits).
    int verify(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
};

} // namespace varnokrules_35_0
