#pragma once
#include "comp/quorzrv2/IProcessingStep.h"
#include "comp/quorzrv2/ProcessingSteps.h"

#include <boost/shared_ptr.hpp>

#include <string>

namespace quor_10_2018 {
class VRValidator_quor_10_2018;
}

namespace quor::est {

// The processing pipeline of the data kinds "ESt" and "EStDueQZP": request
// checks, then per payload block the header checks, enrichments and the
// validator, then the recipient (or, for "EStDueQZP", the control data).
// No step keeps anything of a run, so one tree serves many checks, also on
// several threads at once; everything a check needs comes with run().
class EStProcessingSteps : public quor::zrv2::IProcessingStep {
public:
    // Builds the step tree for the data kind `datenart`; with `testmerkerPruefen`
    // the blocks' test marker is checked. Raises std::runtime_error when the
    // metadata lacks a field the steps need, and the conversion's exception when
    // its assessment year is no number.
    EStProcessingSteps(quor_10_2018::VRValidator_quor_10_2018& validator, const std::string& datenart,
                       bool testmerkerPruefen);

    // Runs the top composite "<datenart>-Verarbeitung".
    int run(quor::plugin2::iface::IProcessingRequest& request, const quor::zrv2::ProcessingContext& context,
            quor::zrv2::Verarbeitungsergebnis& ergebnis) override;
    // Counts within the top composite.
    int countByType(const std::string& name) const override;

private:
    boost::shared_ptr<quor::zrv2::ProcessingSteps> schritte_;
    bool testmerkerPruefen_;
};

} // namespace quor::est
