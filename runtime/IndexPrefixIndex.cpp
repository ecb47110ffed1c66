/*
 * Keeps every (sub-area, index...) prefix of the recorded identifiers, grouped by length, in a
 * hash set that catches duplicates and a sorted vector for binary search. record passes new
 * prefixes through insert into a pending list per length; each const query first calls ordne,
 * which merges the pending prefixes into the sorted vectors. Once a wildcard query registers a
 * position, every stored and later prefix long enough also gets a copy with -4 there, so a
 * wildcard lookup stays an exact lookup.
 */
#include "runtime/IndexPrefixIndex.h"

#include <algorithm>
#include <cstdint>

#include "runtime/RtInternalIdentifier.h"

namespace varnokrules_35_0 {

namespace {

// Strict lexicographic order; every level is sorted by it, and exists searches by it.
bool kleiner(const IndexVector& a, const IndexVector& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

} // namespace

std::size_t IndexPrefixIndex::Hash::operator()(const IndexVector& v) const
{
    // Seeds with the length, folds each index in by xor and multiply, then mixes the high bits
    // into the low ones.
    std::uint64_t h = v.size();
    for (int x : v)
        h = (h ^ static_cast<std::uint32_t>(x)) * 0x100000001B3ULL;
    return static_cast<std::size_t>(h ^ (h >> 29));
}

void IndexPrefixIndex::insert(const IndexVector& prefix) const
{
    // The prefix must be non-empty. The three per-length vectors grow together, so entry k exists
    // for every length up to the longest prefix seen.
    if (ebenen_.size() < prefix.size()) {
        bekannt_.resize(prefix.size());
        ebenen_.resize(prefix.size());
        neu_.resize(prefix.size());
    }
    // A known prefix is neither queued again nor given variants, which also ends the recursion
    // below.
    if (!bekannt_[prefix.size() - 1].insert(prefix).second)
        return;
    neu_[prefix.size() - 1].push_back(prefix);
    ungeordnet_ = true;
    // A prefix recorded after a wildcard position was built still needs its
    // wildcard variant, or later wildcard queries would miss it.
    for (std::size_t p : platzhalterEbenen_) {
        // Variants recurse through insert: with wildcard positions 1 and 2, the prefix [1,3,5]
        // also yields [1,-4,5], [1,-4,-4] and [1,3,-4].
        if (p < prefix.size() && prefix[p] != -4) {
            IndexVector variant(prefix);
            variant[p] = -4;
            insert(variant);
        }
    }
}

void IndexPrefixIndex::ordne() const
{
    if (!ungeordnet_)
        return;
    for (std::size_t k = 0; k < ebenen_.size(); ++k) {
        Prefixe& neu = neu_[k];
        if (neu.empty())
            continue;
        Prefixe& ebene = ebenen_[k];
        std::sort(neu.begin(), neu.end(), kleiner);
        const std::size_t mitte = ebene.size();
        ebene.insert(ebene.end(), neu.begin(), neu.end());
        // The merge is skipped when the batch sorts after the level's last prefix: appending [1,7]
        // to [1,2],[1,5] needs no merge, appending [1,3] does.
        if (mitte > 0 && !kleiner(ebene[mitte - 1], ebene[mitte]))
            std::inplace_merge(ebene.begin(), ebene.begin() + static_cast<std::ptrdiff_t>(mitte), ebene.end(),
                               kleiner);
        neu.clear();
    }
    ungeordnet_ = false;
}

void IndexPrefixIndex::record(const RtInternalIdentifier& identifier)
{
    const IndexVector& indices = identifier.getIndices();
    record(identifier.getUsbIndex(), indices.data(), indices.size());
}

void IndexPrefixIndex::record(int usb, const int* indices, std::size_t n)
{
    // Values come mostly in order: the prefixes shared with the identifier recorded last are
    // already there (nothing is ever removed).
    std::size_t gleich = 0;
    // gleich counts the leading values shared with letzter_: after [1,3,2], usb 1 with indices
    // [3,4] gives gleich 2, so only [1,3,4] is inserted.
    if (!letzter_.empty() && letzter_[0] == usb) {
        gleich = 1;
        while (gleich <= n && gleich < letzter_.size() && indices[gleich - 1] == letzter_[gleich])
            ++gleich;
    }
    if (gleich == n + 1 && letzter_.size() == n + 1)
        return;
    letzter_.clear();
    letzter_.push_back(usb);
    letzter_.insert(letzter_.end(), indices, indices + n);
    // A whole identifier recorded before brought all its shorter prefixes along (and their
    // wildcard variants); a wildcard among the data's own indices takes the long way.
    if (bekannt_.size() > n && std::find(letzter_.begin(), letzter_.end(), -4) == letzter_.end() &&
        bekannt_[n].count(letzter_) > 0)
        return;
    // teil starts as the shared part, which insert has already seen, and grows by one value per
    // step.
    IndexVector teil(letzter_.begin(), letzter_.begin() + static_cast<std::ptrdiff_t>(gleich));
    for (std::size_t k = gleich; k < letzter_.size(); ++k) {
        teil.push_back(letzter_[k]);
        insert(teil);
    }
}

bool IndexPrefixIndex::exists(const int* prefix, std::size_t length) const
{
    if (length == 0 || ebenen_.size() < length)
        return false;
    ordne();
    const Prefixe& ebene = ebenen_[length - 1];
    // partition_point finds the first prefix that is not less than the query; there is a match
    // only if that prefix is equal to it.
    auto stelle = std::partition_point(ebene.begin(), ebene.end(), [&](const IndexVector& p) {
        return std::lexicographical_compare(p.begin(), p.end(), prefix, prefix + length);
    });
    return stelle != ebene.end() && std::equal(stelle->begin(), stelle->end(), prefix, prefix + length);
}

void IndexPrefixIndex::addWildcardVariants(std::size_t position) const
{
    if (!platzhalterEbenen_.insert(position).second)
        return;
    // Pending prefixes are merged first because they were inserted before this position was
    // registered and would otherwise get no variant. insert appends only to neu_, so the level
    // walked here does not change during the loop.
    ordne();
    for (std::size_t k = position; k < ebenen_.size(); ++k) {
        const Prefixe& ebene = ebenen_[k];
        for (std::size_t i = 0; i < ebene.size(); ++i) {
            if (ebene[i][position] != -4) {
                IndexVector variant(ebene[i]);
                variant[position] = -4;
                insert(variant);
            }
        }
    }
    ordne();
}

bool IndexPrefixIndex::existsWithWildcard(const int* prefix, std::size_t length, int level) const
{
    if (level < 0)
        return exists(prefix, length);
    // Position 0 is the sub-area. With level 0, the prefix [1,3,2] looks up [1,-4,2], while [1,3]
    // stays [1,3].
    std::size_t p = static_cast<std::size_t>(level) + 1;
    IndexVector copy(prefix, prefix + length);
    if (p + 1 < length)
        copy[p] = -4;
    // The variants are built even when the query keeps its value, so later queries find them
    // ready.
    addWildcardVariants(p);
    return exists(copy.data(), copy.size());
}

} // namespace varnokrules_35_0
