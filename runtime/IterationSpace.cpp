/*
 * Builds and reshapes the per-level bounds of a rule's iteration space. The public constructors
 * and fromBounds all pass through the private constructor, which pads the lower bounds and locates
 * the text-keyed level. Mutators that can change a lower bound (restrictTo, setLower) recompute
 * that level, so keyedLevel_ follows the first -6 in lower_. Point enumeration is left to
 * IterationSpaceIterator, which getFirstPoint uses; pointCount and isLarge size the space, and
 * isLarge decides whether attachDataFilter takes a filter.
 */
#include "runtime/IterationSpace.h"

#include <algorithm>

#include "runtime/IterationSpaceIterator.h"

namespace varnokrules_35_0 {

IterationSpace::IterationSpace(const std::vector<int>& lower, const std::vector<int>& upper)
    : IterationSpace(nullptr, IndexVector(lower.begin(), lower.end()), IndexVector(upper.begin(), upper.end()),
                     std::vector<std::string>(), -1, nullptr)
{
}

IterationSpace::IterationSpace(const std::vector<int>& lower, const std::vector<int>& upper,
                               std::vector<std::string> keyNames, const FieldValueStore* keySource,
                               int restrictionLevel, const IndexPrefixIndex* dataFilter)
    : IterationSpace(keySource, IndexVector(lower.begin(), lower.end()), IndexVector(upper.begin(), upper.end()),
                     std::move(keyNames), restrictionLevel, dataFilter)
{
}

IterationSpace IterationSpace::fromBounds(IndexVector lower, IndexVector upper)
{
    return IterationSpace(nullptr, std::move(lower), std::move(upper), std::vector<std::string>(), -1, nullptr);
}

IterationSpace::IterationSpace(const FieldValueStore* keySource, IndexVector lower, IndexVector upper,
                               std::vector<std::string> keyNames, int restrictionLevel,
                               const IndexPrefixIndex* dataFilter)
    : lower_(std::move(lower)), upper_(std::move(upper)), restrictionLevel_(restrictionLevel),
      keyedLevel_(-1), keyNames_(std::move(keyNames)), keySource_(keySource), dataFilter_(dataFilter)
{
    // Every level needs both bounds; a missing lower bound would be read
    // past the vector's end.
    lower_.resize(upper_.size(), 0);
    findKeyedLevel();
}

void IterationSpace::findKeyedLevel()
{
    // Reset first, so a space whose -6 marker was overwritten reports no keyed level; only the
    // first -6 counts.
    keyedLevel_ = -1;
    for (std::size_t i = 0; i < lower_.size(); ++i) {
        if (lower_[i] == -6) {
            keyedLevel_ = static_cast<int>(i);
            break;
        }
    }
}

bool IterationSpace::restrictTo(const std::vector<int>& index)
{
    // Level i + 1 takes index[i]; 0 leaves the level as it is.
    const std::size_t ebenen = std::min(index.size() + 1, upper_.size());
    int* unten = lower_.data();
    int* oben = upper_.data();
    bool schluesselEbeneVerschoben = false;
    // Level 0 is never touched, and the loop stops at whichever is shorter, the index or the
    // space; e.g. a 5-entry index on a 3-level space fixes levels 1 and 2 from index[0] and
    // index[1].
    for (std::size_t level = 1; level < ebenen; ++level) {
        const int v = index[level - 1];
        if (v == 0)
            continue;
        // A failing entry returns at once, but levels fixed earlier in this loop stay fixed.
        if (v < unten[level] || v > oben[level])
            return false;
        // Only a bound that was or becomes the keyed marker moves the keyed level.
        if (unten[level] == -6 || v == -6)
            schluesselEbeneVerschoben = true;
        unten[level] = v;
        oben[level] = v;
    }
    if (schluesselEbeneVerschoben)
        findKeyedLevel();
    return true;
}

IterationState IterationSpace::getFirstPoint() const
{
    IterationSpaceIterator it(*this);
    if (it.hasNext())
        return it.next();
    // Fallback for an empty space: the lower bounds with no key, and 1 in place of the keyed
    // level's -6 marker.
    IndexVector values(lower_.begin(), lower_.end());
    if (keyedLevel_ >= 0)
        values[keyedLevel_] = 1;
    return IterationState(std::move(values), std::string());
}

long long IterationSpace::pointCount() const
{
    // Sizes are taken in 64 bits; e.g. bounds 1..3 and 2..2 give 3 * 1 = 3.
    long long count = 1;
    for (std::size_t i = 0; i < upper_.size(); ++i) {
        long long size = static_cast<long long>(upper_[i]) - lower_[i] + 1;
        if (size < 1)
            return 0;
        count *= size;
    }
    return count;
}

bool IterationSpace::isLarge() const
{
    long long product = 1;
    for (std::size_t i = 0; i < upper_.size(); ++i) {
        long long size = static_cast<long long>(upper_[i]) - lower_[i] + 1;
        // Unlike pointCount, an empty level is skipped rather than making the whole answer small,
        // and the early return stops the product as soon as it passes 100.
        if (size < 1)
            continue;
        product *= size;
        if (product > 100)
            return true;
    }
    return false;
}

void IterationSpace::attachDataFilter(const IndexPrefixIndex* filter)
{
    // A small space keeps whatever filter it already had, possibly null.
    if (isLarge())
        dataFilter_ = filter;
}

bool IterationSpace::narrowLevel(std::size_t level, int limit)
{
    // at() throws std::out_of_range for a level beyond the space; a fixed level is never narrowed.
    if (lower_.at(level) == upper_.at(level))
        return false;
    if (limit < upper_[level]) {
        // E.g. bounds 2..9 with limit 5 give 2..5; limit 0 gives 2..2 rather than an empty level.
        upper_[level] = std::max(limit, lower_[level]);
        return true;
    }
    return false;
}

void IterationSpace::setLower(std::size_t level, int value)
{
    lower_.at(level) = value;
    // The new value may set or clear the -6 marker, so the keyed level is looked up again.
    findKeyedLevel();
}

void IterationSpace::setUpper(std::size_t level, int value)
{
    // Upper bounds never mark a keyed level, so nothing is recomputed here.
    upper_.at(level) = value;
}

} // namespace varnokrules_35_0
