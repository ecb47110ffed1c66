#pragma once
#include "comp/quorzrv2/IErklProcessingStep.h"
#include "comp/quorzrv2/IOrdnungsbegriff.h"

#include <boost/shared_ptr.hpp>

namespace quor::zrv2 {

// For a new registration (ordNrArt "O") builds the 13-character
// Ordnungsmerkmal, which replaces the header's tax number (or, when asked,
// becomes the value of "/Vorsatz/Ordnungsbegriff" [1, 1]) and is handed to the
// result collection. Any other length ends the block with 610001032.
class AnreichernOrdnungsbegriff : public IErklProcessingStep {
public:
    // The length every Ordnungsmerkmal must have, in bytes.
    static constexpr std::size_t LAENGE = 13;

    // With the builder (not null) and whether to store the result as a field value.
    AnreichernOrdnungsbegriff(const boost::shared_ptr<IOrdnungsbegriff>& builder, bool alsFeldwert);
    // 0, or 610001032 for an Ordnungsmerkmal of another length (nothing is written then).
    int run(quor::plugin2::iface::IControlData& controlData, ZRVErklDaten& erklaerung,
            const ProcessingContext& context, Verarbeitungsergebnis& ergebnis) override;

private:
    boost::shared_ptr<IOrdnungsbegriff> builder_;
    bool alsFeldwert_;
};

} // namespace quor::zrv2
