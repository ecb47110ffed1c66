#pragma once
#include "comp/quorzrv2/IErklProcessingStep.h"
#include "comp/quorzrv2/ZRVIdentifier.h"

namespace quor::est {

// For a declaration that names its tax number (ordNrArt "S"), stores the
// number converted by the host's tax-number service in a field. A failed
// conversion is logged and changes nothing.
class AnreichernStNr : public quor::zrv2::IErklProcessingStep {
public:
    // Writes under a copy of `ziel`.
    explicit AnreichernStNr(const quor::zrv2::ZRVIdentifier& ziel);
    // Converts and stores; always 0.
    int run(quor::plugin2::iface::IControlData& controlData, quor::zrv2::ZRVErklDaten& erklaerung,
            const quor::zrv2::ProcessingContext& context, quor::zrv2::Verarbeitungsergebnis& ergebnis) override;

private:
    quor::zrv2::ZRVIdentifier ziel_;
};

} // namespace quor::est
