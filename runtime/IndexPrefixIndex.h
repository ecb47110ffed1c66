#pragma once

#include <cstddef>
#include <set>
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
    struct View {
        const int* data;
        std::size_t size;
    };
    struct Less {
        using is_transparent = void;
        static bool lt(const int* a, std::size_t na, const int* b, std::size_t nb);
        bool operator()(const IndexVector& a, const IndexVector& b) const
        {
            return lt(a.data(), a.size(), b.data(), b.size());
        }
        bool operator()(const IndexVector& a, const View& b) const
        {
            return lt(a.data(), a.size(), b.data, b.size);
        }
        bool operator()(const View& a, const IndexVector& b) const
        {
            return lt(a.data, a.size, b.data(), b.size());
        }
    };
    using PrefixSet = std::set<IndexVector, Less>;

    void insert(const IndexVector& prefix) const;
    void addWildcardVariants(std::size_t position) const;

    // Entry k: the prefixes of length k + 1. Mutable because the wildcard
    // variants are added lazily by const queries; one store serves one run
    // on one thread.
    mutable std::vector<PrefixSet> ebenen_;
    mutable std::set<std::size_t> platzhalterEbenen_;
    // (sub-area, indices...) of the identifier recorded last.
    IndexVector letzter_;
};

} // namespace varnokrules_35_0
