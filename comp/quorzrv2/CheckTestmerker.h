#pragma once
#include "comp/quorzrv2/INutzdatenProcessingStep.h"

#include <boost/shared_ptr.hpp>

#include <string>

namespace quor::zrv2 {

// The request's test marker must be the one accepted text.
class CheckTestmerker : public INutzdatenProcessingStep {
public:
    // Accepts exactly `testmerker`.
    explicit CheckTestmerker(const std::string& testmerker);
    // 0 when the control data's test marker equals the accepted text byte for
    // byte (no trimming), else 610001025. Logs nothing, adds no finding.
    int run(quor::plugin2::iface::IControlData& controlData, ZRVDaten& daten, const ProcessingContext& context,
            Verarbeitungsergebnis& ergebnis) override;

private:
    std::string testmerker_;
};

// The step under shared ownership, as the pipeline holds it.
boost::shared_ptr<INutzdatenProcessingStep> createCheckTestmerker(const std::string& testmerker);

} // namespace quor::zrv2
