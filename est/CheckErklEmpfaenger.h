#pragma once
#include "comp/quorzrv2/IErklProcessingStep.h"

namespace quor::est {

// The recipient named in the payload header must be a tax office, and the one
// that the tax number of the declaration belongs to.
class CheckErklEmpfaenger : public quor::zrv2::IErklProcessingStep {
public:
    // Catalogue finding 10422 when the recipient is empty or of kind "L";
    // 10010 when a tax number (ordNrArt "S") of a tax-office recipient begins
    // with another office; both answer 610001002. A tax-office recipient that
    // is no number or that the tax-number service does not know is logged at
    // level 4 and answers 610001038 (the findings stay). Without a tax-number
    // service in the context that test answers 610001032.
    int run(quor::plugin2::iface::IControlData& controlData, quor::zrv2::ZRVErklDaten& erklaerung,
            const quor::zrv2::ProcessingContext& context, quor::zrv2::Verarbeitungsergebnis& ergebnis) override;
};

} // namespace quor::est
