/*
 * Stores a data-transfer mapping's source identifiers, target groups, user-decides flag and group
 * id in a MetaEntity keyed by the mapping key list, and answers key queries from it. The
 * destructor reads both identifier containers back and deletes every pointer they hold.
 */
#include "metadata/MetaZuordnung.h"

#include "metadata/MetaSchluessel.h"
#include "runtime/IIdentifier.h"

namespace varnokrules_35_0 {

MetaZuordnung::MetaZuordnung(const ZuordnungQuelle& quelle, const ZuordnungZiel& ziel, bool benutzerEntscheidet,
                             long gruppenIdFuerNaechsteFreie)
    : entity_(MetaKey::zuordnungSchluessel()) {
    entity_.setWert(MetaKey::Quelleinheit, quelle);
    entity_.setWert(MetaKey::Zieleinheit, ziel);
    entity_.setWert(MetaKey::BenutzerEntscheidet, benutzerEntscheidet);
    entity_.setWert(MetaKey::GruppenIDFuerNaechsteFreie, gruppenIdFuerNaechsteFreie);
}

MetaZuordnung::~MetaZuordnung() {
    // The pointer form of any_cast yields null unless the stored type is exactly ZuordnungQuelle,
    // so nothing is deleted for a value of another type. The texts in the target pairs are left
    // alone.
    if (const auto* quelle = boost::any_cast<ZuordnungQuelle>(&entity_.getWert(MetaKey::Quelleinheit))) {
        for (const IIdentifier* id : *quelle) {
            delete id;
        }
    }
    if (const auto* ziel = boost::any_cast<ZuordnungZiel>(&entity_.getWert(MetaKey::Zieleinheit))) {
        for (const auto& gruppe : *ziel) {
            for (const IIdentifier* id : gruppe.first) {
                delete id;
            }
        }
    }
}

const std::set<std::string>& MetaZuordnung::getSchluessel() const { return entity_.getSchluessel(); }

const std::string& MetaZuordnung::getName() const { return entity_.getName(); }

const boost::any& MetaZuordnung::getWert(const std::string& key) const { return entity_.getWert(key); }

} // namespace varnokrules_35_0
