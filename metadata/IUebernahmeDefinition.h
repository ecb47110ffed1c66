#pragma once

#include <string>
#include <vector>

#include "metadata/TransferWerte.h"

namespace varnokrules_35_0 {

class IMetaDatenartVZApp;
class IVRValidator;
struct BedingungsErgebnis;
class ZuordnungsVorschrift;

// The generated transfer definition of a source data kind: its mapping rules towards one target
// data kind and the conditions that decide where they apply.
class IUebernahmeDefinition {
public:
    virtual ~IUebernahmeDefinition() = default;
    // Fills the condition result of mapping rule `nummer` for the source and target values.
    virtual void evaluate(BedingungsErgebnis& ergebnis, int nummer, const TransferValueMap& quelle,
                          const TransferValueMap& ziel) const = 0;
    // Appends the mapping rules in definition order; the definition keeps them.
    virtual void getZuordnungsVorschriften(std::vector<ZuordnungsVorschrift*>& vorschriften) const = 0;
    // The source data kind's metadata; its key "ZielDatenart" names the target's.
    virtual IMetaDatenartVZApp* getQuellMetadaten() const = 0;
    // The validator of the source data kind.
    virtual IVRValidator* getValidator() const = 0;
};

} // namespace varnokrules_35_0

namespace varnokrules_35_0 {

// Whether the key occurs in the text of the transfer keys ("MetaFeld#ZielDatenart#...").
bool isTransferKey(const std::string& key);

} // namespace varnokrules_35_0
