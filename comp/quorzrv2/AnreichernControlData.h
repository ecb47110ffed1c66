#pragma once
#include "comp/quorzrv2/IProcessingStep.h"

#include <string>

namespace quor::zrv2 {

// Sets a fixed text in the request's control data through one of its setters.
class AnreichernControlData : public IProcessingStep {
public:
    // A text setter of the control data, such as &IControlData::setEmpfaenger.
    using Setter = void (quor::plugin2::iface::IControlData::*)(const std::string&);

    // Sets `text` through `setter` (not null) at every run.
    AnreichernControlData(const std::string& text, Setter setter);
    // Calls the setter; always 0.
    int run(quor::plugin2::iface::IProcessingRequest& request, const ProcessingContext& context,
            Verarbeitungsergebnis& ergebnis) override;

private:
    std::string text_;
    Setter setter_;
};

} // namespace quor::zrv2
