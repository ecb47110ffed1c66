#pragma once
#include "comp/quorzrv2/IErklProcessingStep.h"

namespace varnokrules_35_0 {
class IMetaDatenartVZApp;
}

namespace quor::zrv2 {

// Marks with "X" that a person's foreign-income forms are present: the fields
// 0600000/0600001 (person A) or 0610000/0610001 (person B) when either form
// is there, and also 0600002/0600003 or 0610002/0610003 when the "_V" form is.
class AnreichernAnlageAUS : public IErklProcessingStep {
public:
    // Person 0 (A, forms "AUS_EM_V"/"AUS_EM_R") or 1 (B, "AUS_EF_V"/"AUS_EF_R");
    // any other raises std::invalid_argument. `meta` is not owned.
    AnreichernAnlageAUS(int person, const varnokrules_35_0::IMetaDatenartVZApp& meta);
    // Writes the marks; always 0.
    int run(quor::plugin2::iface::IControlData& controlData, ZRVErklDaten& erklaerung,
            const ProcessingContext& context, Verarbeitungsergebnis& ergebnis) override;

private:
    int person_;
    const varnokrules_35_0::IMetaDatenartVZApp* meta_;
};

} // namespace quor::zrv2
