#pragma once
#include "comp/quorzrv2/IErklProcessingStep.h"

namespace varnokrules_35_0 {
class IMetaDatenartVZApp;
}

namespace quor::est {

// Copies what the request says about the online query of certificate data into
// the fields the electronic-delivery rules read: "true" into
// "TOLM_Online_Zertifikatsdatenabfrage", and the certificate id (as given)
// into "0100604" (an 11-byte identification number, from 2018;
// "TOLM_Zertifikat_IdNr" before) or "TOLM_Zertifikat_StnrOrganisation" (13 bytes).
class AnreichernTOLM : public quor::zrv2::IErklProcessingStep {
public:
    // Resolves field names through `meta` (not owned; must outlive the step).
    explicit AnreichernTOLM(const varnokrules_35_0::IMetaDatenartVZApp& meta);
    // Writes the fields; always 0. An assessment year without digits raises
    // the conversion error when an 11-byte id needs it.
    int run(quor::plugin2::iface::IControlData& controlData, quor::zrv2::ZRVErklDaten& erklaerung,
            const quor::zrv2::ProcessingContext& context, quor::zrv2::Verarbeitungsergebnis& ergebnis) override;

private:
    const varnokrules_35_0::IMetaDatenartVZApp* meta_;
};

} // namespace quor::est
