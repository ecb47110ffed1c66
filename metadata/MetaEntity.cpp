/*
 * Implements the key store: Schluesselliste numbers each distinct key in list order, and
 * MetaEntity checks a key against that list before reading or writing the value slot with its
 * number.
 */
#include "metadata/MetaEntity.h"

#include "runtime/Exceptions.h"

namespace varnokrules_35_0 {

Schluesselliste::Schluesselliste(const char* const* schluessel) {
    for (const char* const* k = schluessel; k != nullptr && *k != nullptr; ++k) {
        // A repeated key keeps its first position, so positions stay dense: for "a", "b", "a" they
        // are a=0, b=1 and anzahl() is 2.
        if (alle_.insert(*k).second) {
            positionen_.emplace(*k, static_cast<int>(positionen_.size()));
        }
    }
}

MetaEntity::MetaEntity(const char* const* schluessel)
    : eigeneListe_(std::make_shared<const Schluesselliste>(schluessel)), liste_(eigeneListe_.get()) {}

MetaEntity::MetaEntity(const Schluesselliste& schluessel) : liste_(&schluessel) {}

const std::set<std::string>& MetaEntity::getSchluessel() const { return liste_->alle(); }

const std::string& MetaEntity::getName() const {
    static const std::string name("MetaEntity");
    return name;
}

const boost::any& MetaEntity::leererWert() {
    static const boost::any leer;
    return leer;
}

int MetaEntity::pruefeSchluessel(const std::string& key) const {
    const int p = liste_->position(key);
    if (p < 0) {
        throw SchluesselNichtDefiniertException(key, this);
    }
    return p;
}

const boost::any& MetaEntity::getWert(const std::string& key) const {
    const int p = pruefeSchluessel(key);
    // Until the first value is stored werte_ is empty, so every allowed key answers the shared
    // empty value.
    return static_cast<std::size_t>(p) < werte_.size() ? werte_[p] : leererWert();
}

void MetaEntity::setWert(const std::string& key, const boost::any& wert) {
    const int p = pruefeSchluessel(key);
    // An empty value allocates nothing here; the first non-empty one sizes werte_ to one slot per
    // allowed key.
    if (werte_.empty()) {
        if (wert.empty()) {
            return;
        }
        werte_.resize(liste_->anzahl());
    }
    werte_[p] = wert;
}

} // namespace varnokrules_35_0
