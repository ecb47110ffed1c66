#pragma once

#include <string>

#include "formats/DefaultFehlerLookup.h"

namespace varnokrules_35_0 {

// The alternative wording used for source data kinds: some ids and one key
// get their own text, everything else is the default wording.
class WexaFehlerLookup : public DefaultFehlerLookup {
public:
    // As DefaultFehlerLookup, with the alternative text of
    // "ungueltigeBundessteuernummer" for every verifier id other than 0.
    std::string getFehlertextZuSchluessel(const std::string& key, int fehlerId) const override;

    // As DefaultFehlerLookup, with the alternative texts where they exist.
    std::string getFehlertextZuId(int fehlerId) const override;

    // The process-wide instance, safe to use from static initialisers.
    static const WexaFehlerLookup& instance();
};

}  // namespace varnokrules_35_0
