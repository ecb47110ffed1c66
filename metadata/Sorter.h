#pragma once

#include <map>
#include <vector>

#include "metadata/DataGroupNode.h"
#include "metadata/SortInfo.h"

namespace varnokrules_35_0 {

class IDaten;
class IErgebnis;
class ILogger;
class IMetaDataValidierung;

// Sorts the instances of data groups.
class ISorter {
public:
    virtual ~ISorter() = default;
    // The data with the instances of every group that has sort criteria renumbered in sorted
    // order: a new object owned by the caller, or `daten` itself when nothing was sorted.
    // The caller's data are never deleted or changed.
    virtual IDaten* sort(IDaten* daten, IErgebnis* ergebnis, ILogger* logger) = 0;
};

// The sorting procedure; subclasses say what to sort by, when and how to number.
class AbstractSorter : public ISorter {
public:
    // The validation view is kept, not owned.
    explicit AbstractSorter(IMetaDataValidierung* meta) : meta_(meta) {}

    IDaten* sort(IDaten* daten, IErgebnis* ergebnis, ILogger* logger) override;
    // Group path -> criteria.
    virtual const SortInfo& getSortInfo() const = 0;
    // Whether the data may be sorted (errors go to the sink).
    virtual bool isSortierbar(const SortInfo& info, IDaten* daten, IErgebnis* ergebnis, ILogger* logger) = 0;
    // A hook before sorting; does nothing here.
    virtual void vorSortierung(GroupTree& /*baum*/) {}
    // Gives the sorted instances of one group their new numbers.
    virtual void nummeriere(std::vector<DataGroupNode>& gruppen) = 0;

protected:
    IMetaDataValidierung* meta_;

private:
    // Sub-area number -> the tree of that sub-area (-2: values without sub-area). Instance
    // numbers count within a sub-area, so each sub-area is sorted on its own.
    using Baeume = std::map<int, GroupTree>;
    Baeume baue(IDaten& daten) const;
    void sortiere(std::map<std::string, std::vector<DataGroupNode>>& ebene, const SortInfo& info);
};

// Sorts by the data kind's sort information, only data that pass the formal check, and
// numbers instances from 1 in sorted order.
class StandardSorter : public AbstractSorter {
public:
    explicit StandardSorter(IMetaDataValidierung* meta) : AbstractSorter(meta) {}

    // The validation view's sort information.
    const SortInfo& getSortInfo() const override;
    // False for empty sort information or when the formal check leaves an error of category 0
    // or 1 in the sink (also one the sink held before).
    bool isSortierbar(const SortInfo& info, IDaten* daten, IErgebnis* ergebnis, ILogger* logger) override;
    // Position + 1.
    void nummeriere(std::vector<DataGroupNode>& gruppen) override;
};

} // namespace varnokrules_35_0
