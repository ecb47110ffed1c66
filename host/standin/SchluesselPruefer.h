#pragma once
#include "host/iface/ISchluesselPruefer.h"

#include <cstddef>
#include <string>

namespace quor::plugin2::standin {

// What the stand-in key checker accepts.
struct SchluesselRegeln {
    // Fewest bytes of an acceptable key.
    std::size_t minLaenge = 32;
    // Answer for a key that is not accepted.
    int fehlercode = 610001048;
};

// Accepts a key that is one DER-encoded ASN.1 SEQUENCE (as a public key in
// SubjectPublicKeyInfo form is) filling exactly the given bytes and at least
// the minimum length. It does not look inside the sequence.
class QUOR_HOST_API SchluesselPruefer : public iface::ISchluesselPruefer {
public:
    explicit SchluesselPruefer(const SchluesselRegeln& regeln = SchluesselRegeln()) : regeln_(regeln) {}
    // 0 for an accepted key, the rules' error code otherwise.
    int check(const std::string& keyBytes) override;

private:
    SchluesselRegeln regeln_;
};

} // namespace quor::plugin2::standin
