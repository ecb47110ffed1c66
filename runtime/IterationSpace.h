#pragma once

#include <string>
#include <vector>

#include "runtime/IndexVector.h"
#include "runtime/IterationState.h"

namespace varnokrules_35_0 {

class FieldValueStore;
class IndexPrefixIndex;

// The points a rule is evaluated at: a lower and an upper bound per level
// (level 0 sub-area, 1 instance, 2 row). A lower bound of -6 marks a
// text-keyed level whose points carry keys instead of numbers.
class IterationSpace {
public:
    // A space without keys, filter or key; restriction level -1.
    IterationSpace(const std::vector<int>& lower, const std::vector<int>& upper);
    // As above, from bounds already held inline; every field group of a rule
    // operation builds its space this way without touching the heap.
    static IterationSpace fromBounds(IndexVector lower, IndexVector upper);
    // The space over the sub-area, instance and row levels, sub-area fixed at `usb`: what
    // fromBounds({usb, instanceLower, rowLower}, {usb, instanceUpper, rowUpper}) builds,
    // written in place (the rule kit builds one for every rule call).
    IterationSpace(int usb, int instanceLower, int rowLower, int instanceUpper, int rowUpper)
        : lower_{usb, instanceLower, rowLower}, upper_{usb, instanceUpper, rowUpper}, restrictionLevel_(-1),
          keyedLevel_(usb == -6 ? 0 : instanceLower == -6 ? 1 : rowLower == -6 ? 2 : -1), keySource_(nullptr),
          dataFilter_(nullptr)
    {
    }
    // A space whose text-keyed level takes its keys from `keySource` for the
    // groups `keyNames`; `dataFilter` (may be null) is attached as given.
    IterationSpace(const std::vector<int>& lower, const std::vector<int>& upper, std::vector<std::string> keyNames,
                   const FieldValueStore* keySource, int restrictionLevel = -1,
                   const IndexPrefixIndex* dataFilter = nullptr);

    // Fixes level i + 1 to entry i of a partial check's index vector (0 leaves
    // the level open). False as soon as an entry lies outside its level's
    // bounds. Entries beyond the space's levels restrict nothing.
    bool restrictTo(const std::vector<int>& index);
    // The first point, or the lower bounds (a text-keyed level as 1) when the
    // space is empty.
    IterationState getFirstPoint() const;
    // For a space without a text-keyed level and without a data filter: calls `visit(point)` at
    // every point, in the order IterationSpaceIterator gives them, moving one point object
    // along instead of building one per point, and answers true. Any other space: false,
    // nothing visited.
    template <class Visit>
    bool visitPlainPoints(Visit&& visit) const;

    // Number of levels.
    std::size_t levelCount() const { return upper_.size(); }
    // Product of the level sizes; 0 when a level is empty, 1 without levels.
    long long pointCount() const;
    // The running product of the non-empty level sizes exceeds 100.
    bool isLarge() const;
    // Attaches the store's data filter, for large spaces only.
    void attachDataFilter(const IndexPrefixIndex* filter);
    // Lowers the upper bound of `level` to `limit`, never below the lower
    // bound; false when the level is fixed or nothing changed.
    bool narrowLevel(std::size_t level, int limit);

    void setLower(std::size_t level, int value);
    void setUpper(std::size_t level, int value);
    // The single key of a text-keyed level, when the space is for one point.
    void setKey(const std::string& key) { key_ = key; }

    const IndexVector& getLower() const { return lower_; }
    const IndexVector& getUpper() const { return upper_; }
    int getRestrictionLevel() const { return restrictionLevel_; }
    // Position of the text-keyed level, -1 when there is none.
    int getKeyedLevel() const { return keyedLevel_; }
    const std::vector<std::string>& getKeyNames() const { return keyNames_; }
    const FieldValueStore* getKeySource() const { return keySource_; }
    const IndexPrefixIndex* getDataFilter() const { return dataFilter_; }
    const std::string& getKey() const { return key_; }

private:
    // The key source leads so that no braced call of the public constructors can select this one.
    IterationSpace(const FieldValueStore* keySource, IndexVector lower, IndexVector upper,
                   std::vector<std::string> keyNames, int restrictionLevel, const IndexPrefixIndex* dataFilter);
    void findKeyedLevel();

    // Inline up to four levels (all a rule set uses), so that the spaces built
    // at every rule operation need no heap.
    IndexVector lower_;
    IndexVector upper_;
    int restrictionLevel_;
    int keyedLevel_;
    std::vector<std::string> keyNames_;
    const FieldValueStore* keySource_;
    const IndexPrefixIndex* dataFilter_;
    std::string key_;
};

template <class Visit>
bool IterationSpace::visitPlainPoints(Visit&& visit) const
{
    if (keyedLevel_ >= 0 || dataFilter_)
        return false;
    const std::size_t levels = upper_.size();
    for (std::size_t k = 0; k < levels; ++k)
        if (lower_[k] > upper_[k])
            return true;
    IterationState point(lower_);
    for (;;) {
        visit(static_cast<const IterationState&>(point));
        // Like an odometer, the last level fastest; past the first level's upper bound it ends.
        std::size_t k = levels;
        for (;;) {
            if (k == 0)
                return true;
            --k;
            const int value = point.getValues()[k];
            if (value < upper_[k]) {
                point.setValue(k, value + 1);
                break;
            }
            point.setValue(k, lower_[k]);
        }
    }
}

} // namespace varnokrules_35_0
