#pragma once

#include <cstddef>
#include <set>
#include <unordered_set>
#include <vector>

#include "runtime/IndexVector.h"

namespace varnokrules_35_0 {

class RtInternalIdentifier;

// Every prefix (sub-area, index 1, index 2, ...) of the recorded
// identifiers, so that "is there any value under this prefix" - with -4 as
// a wildcard on one level - is one lookup. This is the data filter of
// iteration spaces.
class IndexPrefixIndex {
public:
    // Records every prefix of (sub-area, indices...) of the identifier.
    void record(const RtInternalIdentifier& identifier);
    // The same for sub-area `usb` and the `n` indices at `indices`.
    void record(int usb, const int* indices, std::size_t n);
    // Whether the prefix of `length` values occurs.
    bool exists(const int* prefix, std::size_t length) const;
    bool exists(const IndexVector& prefix) const { return exists(prefix.data(), prefix.size()); }
    // As exists, with the value at position level + 1 read as any (-4) when
    // it is not the prefix's last position; a negative level is exists.
    bool existsWithWildcard(const int* prefix, std::size_t length, int level) const;
    bool existsWithWildcard(const IndexVector& prefix, int level) const
    {
        return existsWithWildcard(prefix.data(), prefix.size(), level);
    }

private:
    using Prefixe = std::vector<IndexVector>;
    struct Hash {
        std::size_t operator()(const IndexVector& v) const;
    };

    // Appends the prefix and its wildcard variants to the level of its length.
    void insert(const IndexVector& prefix) const;
    // Puts the prefixes appended since the last query in order, each once.
    void ordne() const;
    void addWildcardVariants(std::size_t position) const;

    // Entry k: the prefixes of length k + 1 - all of them, those in order for the queries, and
    // those recorded since the last query. Mutable because queries order them and add the
    // wildcard variants lazily; one store serves one run on one thread.
    mutable std::vector<std::unordered_set<IndexVector, Hash>> bekannt_;
    mutable std::vector<Prefixe> ebenen_;
    mutable std::vector<Prefixe> neu_;
    mutable bool ungeordnet_ = false;
    mutable std::set<std::size_t> platzhalterEbenen_;
    // (sub-area, indices...) of the identifier recorded last.
    IndexVector letzter_;
};

} // namespace varnokrules_35_0
