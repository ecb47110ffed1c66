#include "runtime/IndexPrefixIndex.h"

#include <algorithm>

#include "runtime/RtInternalIdentifier.h"

namespace varnokrules_35_0 {

namespace {

bool kleiner(const IndexVector& a, const IndexVector& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

} // namespace

void IndexPrefixIndex::insert(const IndexVector& prefix) const
{
    if (ebenen_.size() < prefix.size()) {
        ebenen_.resize(prefix.size());
        geordnet_.resize(prefix.size(), 0);
    }
    Prefixe& ebene = ebenen_[prefix.size() - 1];
    if (!ebene.empty() && ebene.back() == prefix)
        return;
    ebene.push_back(prefix);
    ungeordnet_ = true;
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

void IndexPrefixIndex::ordne() const
{
    if (!ungeordnet_)
        return;
    for (std::size_t k = 0; k < ebenen_.size(); ++k) {
        Prefixe& ebene = ebenen_[k];
        if (geordnet_[k] == ebene.size())
            continue;
        const auto mitte = ebene.begin() + static_cast<std::ptrdiff_t>(geordnet_[k]);
        if (!std::is_sorted(mitte, ebene.end(), kleiner))
            std::sort(mitte, ebene.end(), kleiner);
        auto anfang = mitte;
        if (mitte != ebene.begin()) {
            anfang = mitte - 1;
            if (!kleiner(*anfang, *mitte)) {
                std::inplace_merge(ebene.begin(), mitte, ebene.end(), kleiner);
                anfang = ebene.begin();
            }
        }
        ebene.erase(std::unique(anfang, ebene.end()), ebene.end());
        geordnet_[k] = ebene.size();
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
    auto stelle = std::partition_point(ebene.begin(), ebene.end(), [&](const IndexVector& p) {
        return std::lexicographical_compare(p.begin(), p.end(), prefix, prefix + length);
    });
    return stelle != ebene.end() && std::equal(stelle->begin(), stelle->end(), prefix, prefix + length);
}

void IndexPrefixIndex::addWildcardVariants(std::size_t position) const
{
    if (!platzhalterEbenen_.insert(position).second)
        return;
    ordne();
    for (std::size_t k = position; k < ebenen_.size(); ++k) {
        Prefixe& ebene = ebenen_[k];
        const std::size_t vorher = ebene.size();
        for (std::size_t i = 0; i < vorher; ++i) {
            if (ebene[i][position] != -4) {
                IndexVector variant(ebene[i]);
                variant[position] = -4;
                ebene.push_back(std::move(variant));
                ungeordnet_ = true;
            }
        }
    }
    ordne();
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
