#include "runtime/IndexPrefixIndex.h"

#include <algorithm>

#include "runtime/RtInternalIdentifier.h"

namespace varnokrules_35_0 {

bool IndexPrefixIndex::Less::lt(const int* a, std::size_t na, const int* b, std::size_t nb)
{
    return std::lexicographical_compare(a, a + na, b, b + nb);
}

void IndexPrefixIndex::insert(const IndexVector& prefix) const
{
    if (ebenen_.size() < prefix.size())
        ebenen_.resize(prefix.size());
    if (!ebenen_[prefix.size() - 1].insert(prefix).second)
        return;
    // A prefix recorded after a wildcard position was built still needs its
    // wildcard variant, or later wildcard queries would miss it.
    for (std::size_t p : platzhalterEbenen_) {
        if (p < prefix.size() && prefix[p] != -4) {
            IndexVector variant(prefix);
            variant[p] = -4;
            insert(variant);
        }
    }
}

void IndexPrefixIndex::record(const RtInternalIdentifier& identifier)
{
    const IndexVector& indices = identifier.getIndices();
    IndexVector prefix;
    prefix.reserve(indices.size() + 1);
    prefix.push_back(identifier.getUsbIndex());
    prefix.insert(prefix.end(), indices.begin(), indices.end());
    // Values come mostly in order: the prefixes shared with the identifier recorded last are
    // already there (nothing is ever removed).
    std::size_t gleich = 0;
    while (gleich < prefix.size() && gleich < letzter_.size() && prefix[gleich] == letzter_[gleich])
        ++gleich;
    IndexVector teil(prefix.begin(), prefix.begin() + gleich);
    for (std::size_t k = gleich; k < prefix.size(); ++k) {
        teil.push_back(prefix[k]);
        insert(teil);
    }
    letzter_ = std::move(prefix);
}

bool IndexPrefixIndex::exists(const int* prefix, std::size_t length) const
{
    if (length == 0 || ebenen_.size() < length)
        return false;
    const PrefixSet& set = ebenen_[length - 1];
    return set.find(View{prefix, length}) != set.end();
}

void IndexPrefixIndex::addWildcardVariants(std::size_t position) const
{
    if (!platzhalterEbenen_.insert(position).second)
        return;
    for (std::size_t k = position; k < ebenen_.size(); ++k) {
        std::vector<IndexVector> variants;
        for (const IndexVector& prefix : ebenen_[k]) {
            if (prefix[position] != -4) {
                variants.push_back(prefix);
                variants.back()[position] = -4;
            }
        }
        for (const IndexVector& v : variants)
            ebenen_[k].insert(v);
    }
}

bool IndexPrefixIndex::existsWithWildcard(const int* prefix, std::size_t length, int level) const
{
    if (level < 0)
        return exists(prefix, length);
    std::size_t p = static_cast<std::size_t>(level) + 1;
    IndexVector copy(prefix, prefix + length);
    if (p + 1 < length)
        copy[p] = -4;
    addWildcardVariants(p);
    return exists(copy.data(), copy.size());
}

} // namespace varnokrules_35_0
