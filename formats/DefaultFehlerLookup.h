#pragma once

#include <string>

#include "formats/IFeldtypVordefiniertFehlerIds.h"
#include "formats/IFormaleFehlerConstants.h"

namespace varnokrules_35_0 {

// The default wording of the formal-error messages (UTF-8, with the
// placeholders still in them). Stateless; one process-wide instance.
class DefaultFehlerLookup : public IFeldtypVordefiniertFehlerIds, public IFormaleFehlerConstants {
public:
    ~DefaultFehlerLookup() override = default;

    // Message of a predefined-type finding: empty for verifier id 0; throws
    // std::runtime_error "Unbekannte Kombination aus errorKey ..." for a pair
    // without a message.
    virtual std::string getFehlertextZuSchluessel(const std::string& key, int fehlerId) const;

    // Message of a formal error id: empty for 0, the text for 1 to 85;
    // throws std::runtime_error "Unbekannte fehlerId ..." otherwise.
    virtual std::string getFehlertextZuId(int fehlerId) const;

    // The process-wide instance, safe to use from static initialisers.
    static const DefaultFehlerLookup& instance();
};

}  // namespace varnokrules_35_0
