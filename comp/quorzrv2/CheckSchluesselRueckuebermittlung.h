#pragma once
#include "comp/quorzrv2/IErklProcessingStep.h"

namespace quor::zrv2 {

// The key for the return transmission: a public key in base64 (six bytes or
// more), checked by the host's key checker, or a short key that the host's
// manufacturer register accepts together with the application's manufacturer id.
class CheckSchluesselRueckuebermittlung : public IErklProcessingStep {
public:
    // 0 when "bescheid" is exactly "nein", the trimmed key is empty, the host
    // offers no key checker for a long key (logged at level 3), or the key is
    // accepted. 610001048 for a long key that is no base64 or a short key not
    // accepted (also when the host offers no manufacturer register); the key
    // checker's own code when it rejects a long key. Failures are logged at level 4.
    int run(quor::plugin2::iface::IControlData& controlData, ZRVErklDaten& erklaerung,
            const ProcessingContext& context, Verarbeitungsergebnis& ergebnis) override;
};

} // namespace quor::zrv2
