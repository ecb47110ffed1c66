#pragma once
#include "formats/IFeldtypVordefiniert.h"

namespace varnokrules_35_0 {

// Verifier of "DATUM_MMJJ": month and two-digit year as "MM.JJ".
class DatumMMJJVerifier : public IFeldtypVordefiniert {
public:
    // 0 or 401.
    int verify(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
};

} // namespace varnokrules_35_0
