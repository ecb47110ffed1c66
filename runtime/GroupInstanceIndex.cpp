/*
 * Keeps, per keyed group, which instance each index-field value names and which instances hold
 * values, so that a key text can be turned into an instance number and groups with one unkeyed
 * instance can be found. Each recordValue feeds both tables: an index field's value becomes a key
 * (recordKey), and every value notes its instance under each index field of its enclosing groups
 * (recordInstance). instanceForKey and keysAt read the key table; recordIndexField and
 * isUniqueIndexValue keep index-field identifiers by parent prefix. fehlendeIndexfelder reads the
 * instance table and then clears it, so it belongs after all values are recorded.
 */
#include "runtime/GroupInstanceIndex.h"

#include <boost/any.hpp>

#include "formats/IFormatDefinition.h"
#include "metadata/IMetaDataValidierung.h"
#include "metadata/IMetaFeld.h"
#include "metadata/MetaSchluessel.h"
#include "runtime/RtPfad.h"

namespace varnokrules_35_0 {

GroupInstanceIndex::GroupInstanceIndex(const IMetaDataValidierung* meta) : meta_(meta) {}

GroupInstanceIndex::~GroupInstanceIndex() = default;

void GroupInstanceIndex::recordValue(const RtInternalIdentifier& identifier, const std::string& wert)
{
    // Looks up the index-field flag and the path name in the metadata, then delegates to the
    // overload that takes them.
    const bool indexFeld = meta_->isIndexFeld(identifier.getPath());
    recordValue(identifier, wert, meta_->getPfadName(identifier.getPath()), indexFeld);
}

void GroupInstanceIndex::recordValue(const RtInternalIdentifier& identifier, const std::string& wert,
                                     const std::string& pfadName, bool indexFeld)
{
    const IndexVector& indices = identifier.getIndices();
    recordValue(indices.data(), indices.size(), wert, pfadName, indexFeld);
}

void GroupInstanceIndex::recordValue(const int* indices, std::size_t n, const std::string& wert,
                                     const std::string& pfadName, bool indexFeld)
{
    if (indexFeld)
        recordKey(indices, n, pfadName, wert);
    recordInstance(indices, n, pfadName);
}

void GroupInstanceIndex::recordKey(const int* indices, std::size_t n, const std::string& pfadName,
                                   const std::string& key)
{
    if (n < 2)
        return; // an index field always has an instance and a row level
    std::string gruppe = RtInternalIdentifier::parentPath(pfadName);
    // The last index is the row and the one before it the group instance. Example: indices {3,2,1}
    // give pos 1 and parent {3}, so the key maps to instance 2. A repeated key at the same parent
    // overwrites the earlier instance.
    std::size_t pos = n - 2;
    IndexVector parent(indices, indices + pos);
    schluessel_[gruppe][parent][key] = indices[pos];
}

const std::set<std::string>& GroupInstanceIndex::indexFeldPfade(const std::string& gruppe)
{
    auto cached = indexFeldPfade_.find(gruppe);
    if (cached != indexFeldPfade_.end())
        return cached->second;
    // The cache entry is created before it is filled, and the returned reference stays valid
    // because std::map never moves its nodes. The loop walks from the group up through its parents
    // and stops after the first path without '/'.
    std::set<std::string>& pfade = indexFeldPfade_[gruppe];
    for (std::string g = gruppe; !g.empty(); g = RtInternalIdentifier::parentPath(g)) {
        if (meta_->hasMetaContainer(g)) {
            if (const std::vector<const IMetaFeld*>* felder = meta_->getIndexFields(g)) {
                for (const IMetaFeld* feld : *felder) {
                    if (!feld)
                        continue;
                    if (const std::string* pfad = boost::any_cast<std::string>(&feld->getWert(MetaKey::PfadName)))
                        pfade.insert(*pfad);
                }
            }
        }
        if (g.find('/') == std::string::npos)
            break;
    }
    return pfade;
}

void GroupInstanceIndex::recordInstance(const int* indices, std::size_t n, const std::string& pfadName)
{
    // -1 means not yet asked. When the metadata has no index fields at all, nothing is recorded.
    if (hatIndexFelder_ < 0)
        hatIndexFelder_ = meta_->hasIndexFields() ? 1 : 0;
    if (hatIndexFelder_ == 0)
        return;
    std::string g = pfadName;
    // A field's path is not a container, so its enclosing group is used.
    if (!meta_->hasMetaContainer(g))
        g = RtInternalIdentifier::parentPath(g);
    for (const std::string& f : indexFeldPfade(g)) {
        std::size_t t = rtpfad::tiefe(f);
        // An index field of depth t keeps its instance at position t-2. Example: depth 3 with
        // indices {4,2,1} adds instance 2 under prefix {4}. Values with too few indices are
        // skipped.
        if (t < 2 || t - 2 >= n)
            continue;
        std::size_t pos = t - 2;
        instanzen_[f][IndexVector(indices, indices + pos)].insert(indices[pos]);
    }
}

void GroupInstanceIndex::recordIndexField(const RtInternalIdentifier& identifier)
{
    const IndexVector& indices = identifier.getIndices();
    // The prefix drops the instance and the row; fewer than two indices give an empty prefix.
    std::size_t n = indices.size() >= 2 ? indices.size() - 2 : 0;
    indexFeldWerte_[identifier.getPath()].emplace(IndexVector(indices.begin(), indices.begin() + n),
                                                  identifier);
}

int GroupInstanceIndex::instanceForKey(const std::string& gruppe, const IndexVector& parent,
                                       const std::string& key) const
{
    const Schluessel* keys = keysAt(gruppe, parent);
    // -5 is the same answer as for a key missing at a known parent.
    if (!keys)
        return -5;
    auto found = keys->find(key);
    return found == keys->end() ? -5 : found->second;
}

const GroupInstanceIndex::Schluessel* GroupInstanceIndex::keysAt(const std::string& gruppe,
                                                                const IndexVector& parent) const
{
    auto g = schluessel_.find(gruppe);
    if (g == schluessel_.end())
        return nullptr;
    auto p = g->second.find(parent);
    return p == g->second.end() ? nullptr : &p->second;
}

bool GroupInstanceIndex::isUniqueIndexValue(const RtInternalIdentifier& identifier) const
{
    auto f = indexFeldWerte_.find(identifier.getPath());
    if (f == indexFeldWerte_.end())
        return false;
    const IndexVector& indices = identifier.getIndices();
    std::size_t n = indices.size() >= 2 ? indices.size() - 2 : 0;
    return f->second.count(IndexVector(indices.begin(), indices.begin() + n)) == 1;
}

std::vector<RtInternalIdentifier> GroupInstanceIndex::fehlendeIndexfelder()
{
    std::vector<RtInternalIdentifier> result;
    for (const auto& feld : instanzen_) {
        const std::string& f = feld.first;
        for (const auto& eintrag : feld.second) {
            // Only prefixes with exactly one instance are candidates.
            if (eintrag.second.size() != 1)
                continue;
            const IndexVector& v = eintrag.first;
            const std::string& s = meta_->getUniqueName(f);
            const Schluessel* keys = keysAt(RtInternalIdentifier::parentPath(f), v);
            // A group that already has any key at that prefix needs nothing supplied.
            if (keys && !keys->empty())
                continue;
            const IFormatDefinition* format = meta_->getFormatDefinition(s);
            const std::string* sValue =
                format ? boost::any_cast<std::string>(&format->getWert("SValue")) : nullptr;
            // Supplied only when the format defines a non-empty SValue and the field is not
            // explicitly mandatory.
            if (!sValue || sValue->empty() || meta_->isExplicitlyMandatory(s))
                continue;
            // The new identifier is the prefix, the single instance and row 1, under the unique
            // name, with -2 passed as given.
            IndexVector indices(v);
            indices.push_back(*eintrag.second.begin());
            indices.push_back(1);
            result.emplace_back(s, std::move(indices), -2);
        }
    }
    // After clearing, a second call returns nothing until more instances are recorded.
    instanzen_.clear();
    indexFeldPfade_.clear();
    return result;
}

} // namespace varnokrules_35_0
