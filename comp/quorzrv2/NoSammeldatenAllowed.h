#pragma once
#include "comp/quorzrv2/IProcessingStep.h"

#include <boost/shared_ptr.hpp>

namespace quor::zrv2 {

class ZRVNutzdatenListe;

// Refuses a request that does not carry exactly one payload block: this data
// kind allows no collective data.
class NoSammeldatenAllowed : public IProcessingStep {
public:
    // 0 for exactly one block; 610001017 for a payload list of another kind,
    // 610001032 for an empty one, 610301110 for two or more blocks (each logged at level 4).
    int run(quor::plugin2::iface::IProcessingRequest& request, const ProcessingContext& context,
            Verarbeitungsergebnis& ergebnis) override;
};

// The step under shared ownership, as the pipeline holds it.
boost::shared_ptr<IProcessingStep> createNoSammeldatenAllowed();

// The request's payload list when it is a ZRVNutzdatenListe, else null.
ZRVNutzdatenListe* nutzdatenListe(quor::plugin2::iface::IProcessingRequest& request);

// The first two checks of the request-level steps: the list has the expected
// kind (else 610001017) and is not empty (else 610001032), each logged at
// level 4. 0 when both hold; `liste` then points to the list.
int pruefeNutzdatenListe(quor::plugin2::iface::IProcessingRequest& request, ZRVNutzdatenListe*& liste);

} // namespace quor::zrv2
