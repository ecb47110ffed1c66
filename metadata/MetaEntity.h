#pragma once

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "metadata/IMetaEntity.h"

namespace varnokrules_35_0 {

// An allowed-key list with each key's position. Built once per list and shared by every entity
// of a kind, so that an entity costs no key set of its own. Immutable after construction.
class Schluesselliste {
public:
    // The keys of the list, which ends with a null entry.
    explicit Schluesselliste(const char* const* schluessel);
    Schluesselliste(const Schluesselliste&) = delete;
    Schluesselliste& operator=(const Schluesselliste&) = delete;

    // The allowed keys.
    const std::set<std::string>& alle() const { return alle_; }
    // The position of an allowed key, -1 for any other text.
    int position(const std::string& key) const {
        const auto it = positionen_.find(key);
        return it == positionen_.end() ? -1 : it->second;
    }
    std::size_t anzahl() const { return positionen_.size(); }

private:
    std::set<std::string> alle_;
    std::unordered_map<std::string, int> positionen_;
};

// The key store that every metadata class embeds: a fixed set of allowed keys and the values
// given to them. Written only while the metadata is built; read-only (and thread-safe) after.
class MetaEntity : public IMetaEntity {
public:
    // Allows the keys of the list, which ends with a null entry; no key has a value yet.
    explicit MetaEntity(const char* const* schluessel);
    // Allows the keys of a shared list that outlives the entity; no key has a value yet.
    explicit MetaEntity(const Schluesselliste& schluessel);

    // The allowed keys.
    const std::set<std::string>& getSchluessel() const override;
    // The fixed text "MetaEntity".
    const std::string& getName() const override;
    // The stored value, or the shared empty value; SchluesselNichtDefiniertException for a key
    // that is not allowed.
    const boost::any& getWert(const std::string& key) const override;

    // Stores a copy of the value under an allowed key (an empty value clears the key);
    // SchluesselNichtDefiniertException for a key that is not allowed, storing nothing.
    void setWert(const std::string& key, const boost::any& wert);

    // The stored value itself, or null when the key has none; no key check. The address stays
    // valid while the key keeps a value.
    const boost::any* findeWert(const std::string& key) const {
        const int p = liste_->position(key);
        return p < 0 || static_cast<std::size_t>(p) >= werte_.size() || werte_[p].empty() ? nullptr : &werte_[p];
    }
    // The process-wide empty value that keys without a value answer.
    static const boost::any& leererWert();

private:
    int pruefeSchluessel(const std::string& key) const;

    // The list of an entity built from a key list of its own; null for a shared list.
    std::shared_ptr<const Schluesselliste> eigeneListe_;
    const Schluesselliste* liste_;
    // One slot per allowed key, in list order; allocated with the first value.
    std::vector<boost::any> werte_;
};

} // namespace varnokrules_35_0
