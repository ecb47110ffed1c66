#pragma once

#include <map>

namespace quor_10_2018 {

// Collects key/value pairs (a group template and its field templates) ordered by the key's
// ordering; of two equal keys the first pair stays.
template <class K, class V>
class MapBuilder {
public:
    MapBuilder() = default;
    virtual ~MapBuilder() = default;

    // Inserts a copy of the pair unless an equal key is already held; returns the builder.
    MapBuilder& add(const K& key, const V& value) {
        eintraege_.emplace(key, value);
        return *this;
    }
    // A copy of the collected map, in key order; later adds do not change it.
    std::map<K, V> build() const { return eintraege_; }

private:
    std::map<K, V> eintraege_;
};

} // namespace quor_10_2018
