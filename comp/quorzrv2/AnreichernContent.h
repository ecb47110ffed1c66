#pragma once
#include "comp/quorzrv2/INutzdatenProcessingStep.h"
#include "comp/quorzrv2/ZRVIdentifier.h"

#include <string>

namespace quor::zrv2 {

// Copies a text of the payload header into a field of the block, trimmed of
// " \t\r\n"; an empty or blank text leaves the field as it is.
class AnreichernContent : public INutzdatenProcessingStep {
public:
    // A getter of the payload header, such as &ZRVDaten::getEmpfaenger.
    using Getter = const std::string& (ZRVDaten::*)() const;

    // Reads through `getter` (not null) and writes under a copy of `ziel`.
    AnreichernContent(Getter getter, const ZRVIdentifier& ziel);
    // Copies the value; always 0.
    int run(quor::plugin2::iface::IControlData& controlData, ZRVDaten& daten, const ProcessingContext& context,
            Verarbeitungsergebnis& ergebnis) override;

private:
    Getter getter_;
    ZRVIdentifier ziel_;
};

} // namespace quor::zrv2
