#include "metadata/MetaEntity.h"

#include "runtime/Exceptions.h"

namespace varnokrules_35_0 {

MetaEntity::MetaEntity(const char* const* schluessel) {
    for (const char* const* k = schluessel; k != nullptr && *k != nullptr; ++k) {
        schluessel_.insert(*k);
    }
}

const std::set<std::string>& MetaEntity::getSchluessel() const { return schluessel_; }

const std::string& MetaEntity::getName() const {
    static const std::string name("MetaEntity");
    return name;
}

const boost::any& MetaEntity::leererWert() {
    static const boost::any leer;
    return leer;
}

void MetaEntity::pruefeSchluessel(const std::string& key) const {
    if (schluessel_.find(key) == schluessel_.end()) {
        throw SchluesselNichtDefiniertException(key, this);
    }
}

const boost::any& MetaEntity::getWert(const std::string& key) const {
    // setWert only stores values under known keys, so a hit needs no key check; this read runs for
    // every field value, and the second string-map lookup showed up in the profile.
    auto it = werte_.find(key);
    if (it != werte_.end()) {
        return it->second;
    }
    pruefeSchluessel(key);
    return leererWert();
}

void MetaEntity::setWert(const std::string& key, const boost::any& wert) {
    pruefeSchluessel(key);
    if (wert.empty()) {
        werte_.erase(key);
    } else {
        werte_[key] = wert;
    }
}

} // namespace varnokrules_35_0
