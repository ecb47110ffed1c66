#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "metadata/SortInfo.h"

namespace varnokrules_35_0 {

class IMetaDataValidierung;

// One value of a field inside a group instance.
class DataFieldNode {
public:
    DataFieldNode() = default;
    DataFieldNode(std::string name_, int zeile_, std::string wert_)
        : name(std::move(name_)), zeile(zeile_), wert(std::move(wert_)) {}
    virtual ~DataFieldNode() = default;

    std::string name;  // the field path
    int zeile = 1;     // the field's own last index (its row); kept so that no row is lost
    std::string wert;
};

// One instance of a group (form or section) with its field values and inner groups.
class DataGroupNode {
public:
    // Field values by (path, row): every row of a multi-row field is its own entry.
    using Felder = std::map<std::pair<std::string, int>, DataFieldNode>;
    // Inner groups by path, each with its instances.
    using Untergruppen = std::map<std::string, std::vector<DataGroupNode>>;

    DataGroupNode() = default;
    DataGroupNode(std::string name_, int nummer_) : name(std::move(name_)), nummer(nummer_) {}
    virtual ~DataGroupNode() = default;
    DataGroupNode(const DataGroupNode&) = default;
    DataGroupNode& operator=(const DataGroupNode&) = default;

    std::string name;  // the group path
    int nummer = 0;    // the instance number
    std::string wert;  // the value the data hold for the group itself (usually empty)
    Felder felder;
    Untergruppen untergruppen;

    // The value of the field's first row in this instance, or null.
    const std::string* ersterWert(const std::string& feld) const;
};

// The top level of a tree of groups: form path -> instances.
using GroupTree = std::map<std::string, std::vector<DataGroupNode>>;

// Orders the instances of one group by the group's sort criteria, then by former number.
class DataGroupNodeComparator {
public:
    // The criteria (not owned) and the metadata must outlive the comparator.
    DataGroupNodeComparator(std::string gruppe, const std::vector<std::pair<std::string, SortOrder>>* kriterien,
                            const IMetaDataValidierung* meta)
        : gruppe_(std::move(gruppe)), kriterien_(kriterien), meta_(meta) {}
    virtual ~DataGroupNodeComparator() = default;

    // Whether a comes before b: the first criterion that tells them apart decides (an instance
    // with the field before one without), else the smaller former number.
    bool less(const DataGroupNode& a, const DataGroupNode& b) const;
    bool operator()(const DataGroupNode& a, const DataGroupNode& b) const { return less(a, b); }

private:
    int compare(const std::string& name, const SortOrder& order, const DataGroupNode& a, const DataGroupNode& b) const;

    std::string gruppe_;
    const std::vector<std::pair<std::string, SortOrder>>* kriterien_;
    const IMetaDataValidierung* meta_;
};

} // namespace varnokrules_35_0
