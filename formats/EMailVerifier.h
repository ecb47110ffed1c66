#pragma once
#include "formats/IFeldtypVordefiniert.h"

namespace varnokrules_35_0 {

// Verifier of "EMail": one pattern; the field's length limits are the format's business.
class EMailVerifier : public IFeldtypVordefiniert {
public:
    // 0 or 501.
    int verify(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
};

} // namespace varnokrules_35_0
