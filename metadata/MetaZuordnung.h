#pragma once

#include <string>
#include <utility>
#include <vector>

#include "metadata/IMetaZuordnung.h"
#include "metadata/MetaEntity.h"

namespace varnokrules_35_0 {

class IIdentifier;

// Value type of "Quelleinheit": the source field identifiers of a mapping.
using ZuordnungQuelle = std::vector<const IIdentifier*>;
// Value type of "Zieleinheit": target identifier groups, each with a text.
using ZuordnungZiel = std::vector<std::pair<std::vector<const IIdentifier*>, std::string>>;

// One mapping of the data transfer. Takes over, and deletes, every identifier it is given.
class MetaZuordnung : public IMetaZuordnung {
public:
    // Stores source, targets, the user-decides flag and the group id of the next free instance.
    MetaZuordnung(const ZuordnungQuelle& quelle, const ZuordnungZiel& ziel, bool benutzerEntscheidet,
                  long gruppenIdFuerNaechsteFreie);
    ~MetaZuordnung() override;
    MetaZuordnung(const MetaZuordnung&) = delete;
    MetaZuordnung& operator=(const MetaZuordnung&) = delete;

    // The mapping keys.
    const std::set<std::string>& getSchluessel() const override;
    // The fixed text "MetaEntity".
    const std::string& getName() const override;
    // The value of a mapping key; SchluesselNichtDefiniertException for any other key.
    const boost::any& getWert(const std::string& key) const override;

private:
    MetaEntity entity_;
};

} // namespace varnokrules_35_0
