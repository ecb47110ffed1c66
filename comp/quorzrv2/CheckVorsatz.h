#pragma once
#include "comp/quorzrv2/ErklProcessingSteps.h"
#include "comp/quorzrv2/INutzdatenProcessingStep.h"

#include <boost/shared_ptr.hpp>

#include <string>

namespace varnokrules_35_0 {
class IMetaDatenartVZApp;
}

namespace quor::zrv2 {

// The general checks of the declaration header ("Allgemeiner Vorsatz-Check"):
// version, Copyright, return transmission and the characters of the address.
class CheckVorsatz : public INutzdatenProcessingStep {
public:
    // Builds the composite with its eight checks. `meta` is accepted for the
    // pipeline's uniform construction; none of the checks reads it.
    explicit CheckVorsatz(const varnokrules_35_0::IMetaDatenartVZApp& meta);
    // 610001032 for a block that is not a declaration block; otherwise the
    // composite's combined code (it stops at the first fatal code).
    int run(quor::plugin2::iface::IControlData& controlData, ZRVDaten& daten, const ProcessingContext& context,
            Verarbeitungsergebnis& ergebnis) override;
    // The composite's count, plus 1 when `name` is this class's name.
    int countByType(const std::string& name) const override;

private:
    ErklProcessingSteps pruefungen_;
};

// The step under shared ownership, as the pipeline holds it.
boost::shared_ptr<INutzdatenProcessingStep> createCheckVorsatz(const varnokrules_35_0::IMetaDatenartVZApp& meta);

} // namespace quor::zrv2
