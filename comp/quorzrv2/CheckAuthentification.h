#pragma once
#include "comp/quorzrv2/INutzdatenProcessingStep.h"
#include "comp/quorzrv2/ZRVIdentifier.h"

#include <boost/shared_ptr.hpp>

namespace quor::zrv2 {

// The authentication field must be filled exactly when the transmission is
// authenticated.
class CheckAuthentification : public INutzdatenProcessingStep {
public:
    // Checks the value under a copy of `feld` (at least two indices).
    explicit CheckAuthentification(const ZRVIdentifier& feld);
    // Reads the value trimmed of " \t\r\n". Authenticated and empty: catalogue
    // finding 10442; not authenticated and filled: 10441; both answer
    // 610001002, otherwise 0. Logs nothing.
    int run(quor::plugin2::iface::IControlData& controlData, ZRVDaten& daten, const ProcessingContext& context,
            Verarbeitungsergebnis& ergebnis) override;

private:
    ZRVIdentifier feld_;
};

// The step under shared ownership, as the pipeline holds it.
boost::shared_ptr<INutzdatenProcessingStep> createCheckAuthentification(const ZRVIdentifier& feld);

} // namespace quor::zrv2
