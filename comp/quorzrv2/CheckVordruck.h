#pragma once
#include "comp/quorzrv2/INutzdatenProcessingStep.h"

#include <boost/shared_ptr.hpp>

#include <string>

namespace quor::zrv2 {

// Requires that the block holds values of a form (the main form of the
// declaration), so that a block of supplements alone is reported.
class CheckVordruck : public INutzdatenProcessingStep {
public:
    // Looks for the form id `vordruck`; reports the catalogue finding `fehlerId`.
    CheckVordruck(const std::string& vordruck, int fehlerId);
    // 0 when some value belongs to the form; otherwise logs at level 4, adds
    // the catalogue finding and answers 610001002.
    int run(quor::plugin2::iface::IControlData& controlData, ZRVDaten& daten, const ProcessingContext& context,
            Verarbeitungsergebnis& ergebnis) override;

private:
    std::string vordruck_;
    int fehlerId_;
};

// The step under shared ownership, as the pipeline holds it.
boost::shared_ptr<INutzdatenProcessingStep> createCheckVordruck(const std::string& vordruck, int fehlerId);

} // namespace quor::zrv2
