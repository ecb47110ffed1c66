#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/IndexVector.h"
#include "runtime/RtInternalIdentifier.h"

namespace varnokrules_35_0 {

class IMetaDataValidierung;

// For repeatable groups that carry an index field (a field whose value is
// the group instance's key): which key names which instance, and in which
// instances the group's fields occur.
class GroupInstanceIndex {
public:
    // Key text -> instance number of the keyed instances under one parent.
    using Schluessel = std::map<std::string, int>;

    explicit GroupInstanceIndex(const IMetaDataValidierung* meta);
    virtual ~GroupInstanceIndex();

    // Records a stored value: its key when the field is an index field, and
    // the instances it lies in.
    void recordValue(const RtInternalIdentifier& identifier, const std::string& wert);
    // The same for a value whose path name and index-field kind the caller knows.
    void recordValue(const RtInternalIdentifier& identifier, const std::string& wert, const std::string& pfadName,
                     bool indexFeld);
    // The same for a value with the `n` indices at `indices`.
    void recordValue(const int* indices, std::size_t n, const std::string& wert, const std::string& pfadName,
                     bool indexFeld);
    // Records a present index field under its parent indices (all but the last two).
    void recordIndexField(const RtInternalIdentifier& identifier);
    // The instance of group `gruppe` under `parent` whose key is `key`; -5 when unknown.
    int instanceForKey(const std::string& gruppe, const IndexVector& parent, const std::string& key) const;
    // The keys of group `gruppe` under `parent`; null when there are none.
    const Schluessel* keysAt(const std::string& gruppe, const IndexVector& parent) const;
    // Exactly one index field value is recorded for the identifier's path and parent.
    bool isUniqueIndexValue(const RtInternalIdentifier& identifier) const;
    // The index fields that the store supplies itself: of a keyed group that
    // has one instance, no key, a format with an "SValue" and no explicit
    // mandate. Clears the instance bookkeeping afterwards.
    std::vector<RtInternalIdentifier> fehlendeIndexfelder();

private:
    void recordKey(const int* indices, std::size_t n, const std::string& pfadName, const std::string& key);
    void recordInstance(const int* indices, std::size_t n, const std::string& pfadName);
    const std::set<std::string>& indexFeldPfade(const std::string& gruppe);

    const IMetaDataValidierung* meta_;
    std::map<std::string, std::map<IndexVector, Schluessel>> schluessel_;
    std::map<std::string, std::map<IndexVector, std::set<int>>> instanzen_;
    std::map<std::string, std::set<std::string>> indexFeldPfade_;
    std::map<std::string, std::multimap<IndexVector, RtInternalIdentifier>> indexFeldWerte_;
    // The metadata's "IndexFields", asked once per run.
    int hatIndexFelder_ = -1;
};

} // namespace varnokrules_35_0
