#pragma once
#include "formats/IFeldtypVordefiniert.h"

namespace varnokrules_35_0 {

// Verifier of "DATUM_TTMMJJ": day, month and two-digit year as "TT.MM.JJ".
class DatumTTMMJJVerifier : public IFeldtypVordefiniert {
public:
    // 0 or 401.
    int verify(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
};

} // namespace varnokrules_35_0
