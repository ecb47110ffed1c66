#pragma once
#include "comp/quorzrv2/FeldZugriff.h"
#include "comp/quorzrv2/IErklProcessingStep.h"

#include <array>

namespace varnokrules_35_0 {
class IMetaDatenartVZApp;
}

namespace quor::zrv2 {

// Copies the tele-number and the return-delivery data of the declaration
// header into the main form's fields 0100070 to 0100076 (instance 1, row 1),
// untrimmed: the tele-number always, the others only when present; the
// delivery key is split into pieces of 999 bytes.
class AnreichernESt1A : public IErklProcessingStep {
public:
    // Bytes of the delivery key per field.
    static constexpr std::size_t SCHLUESSEL_STUECK = 999;

    // Resolves field ids through `meta` (not owned; must outlive the step).
    explicit AnreichernESt1A(const varnokrules_35_0::IMetaDatenartVZApp& meta);
    // Writes the fields; always 0.
    int run(quor::plugin2::iface::IControlData& controlData, ZRVErklDaten& erklaerung,
            const ProcessingContext& context, Verarbeitungsergebnis& ergebnis) override;

private:
    // 0100070 to 0100076, looked up once.
    std::array<FeldZiel, 7> felder_;
};

} // namespace quor::zrv2
