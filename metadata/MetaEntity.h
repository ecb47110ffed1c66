#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include "metadata/IMetaEntity.h"

namespace varnokrules_35_0 {

// The key store that every metadata class embeds: a fixed set of allowed keys and the values
// given to them. Written only while the metadata is built; read-only (and thread-safe) after.
class MetaEntity : public IMetaEntity {
public:
    // Allows the keys of the list, which ends with a null entry; no key has a value yet.
    explicit MetaEntity(const char* const* schluessel);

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
        const auto it = werte_.find(key);
        return it == werte_.end() ? nullptr : &it->second;
    }
    // The process-wide empty value that keys without a value answer.
    static const boost::any& leererWert();

private:
    void pruefeSchluessel(const std::string& key) const;

    std::set<std::string> schluessel_;
    // Read for every field value of every run: hashed.
    std::unordered_map<std::string, boost::any> werte_;
};

} // namespace varnokrules_35_0
