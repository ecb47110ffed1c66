/*
 * Walks the points of an IterationSpace depth first, one level per recursion step. advance first
 * tries to move a deeper level and only then steps its own level, restarting every deeper level at
 * its first value. Numbered levels run from lower to upper bound and are checked against the
 * space's data filter through accepted. The text-keyed level instead steps through a key list
 * fetched when that level is entered. current_ and currentKey_ hold the point that next() hands
 * out before it advances.
 */
#include "runtime/IterationSpaceIterator.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/FieldValueStore.h"
#include "runtime/IndexPrefixIndex.h"
#include "runtime/IterationSpace.h"

namespace varnokrules_35_0 {

IterationSpaceIterator::IterationSpaceIterator(const IterationSpace& space)
    : space_(&space), hasNext_(false), einPunkt_(false),
      current_(space.getLower().begin(), space.getLower().end())
{
    if (space.getKeyedLevel() >= 0) {
        // With a keyed level, even the first point needs the key list, so it is found by a full
        // first descent.
        hasNext_ = advance(0, true);
        return;
    }
    // Without a keyed level the first point is the lower bounds (the data filter only
    // passes over later points), and it exists when no level is empty.
    const IndexVector& lower = space.getLower();
    const IndexVector& upper = space.getUpper();
    hasNext_ = true;
    einPunkt_ = true;
    for (std::size_t level = 0; level < space.levelCount(); ++level) {
        if (lower[level] > upper[level])
            hasNext_ = false;
        else if (lower[level] < upper[level])
            einPunkt_ = false;
    }
}

IterationState IterationSpaceIterator::next()
{
    if (!hasNext_)
        throw std::runtime_error("NoSuchElement");
    IterationState state(current_, currentKey_);
    // A space without levels has its one point only; advancing it again
    // would report that point forever.
    hasNext_ = !einPunkt_ && space_->levelCount() > 0 && advance(0, false);
    return state;
}

bool IterationSpaceIterator::accepted(std::size_t level) const
{
    const IndexPrefixIndex* filter = space_->getDataFilter();
    if (!filter)
        return true;
    // The filter sees only the prefix of levels 0..level, so rejecting one value skips all of its
    // deeper points at once.
    std::size_t length = level + 1;
    int keyed = space_->getKeyedLevel();
    if (keyed < 0)
        return filter->existsWithWildcard(current_.data(), length, space_->getRestrictionLevel());
    IndexVector prefix(current_.begin(), current_.begin() + length);
    // current_ still holds -6 at the keyed level, because keys are kept apart in currentKey_. The
    // lookup copy puts -4 there and passes the level above the keyed one as the restriction level.
    if (static_cast<std::size_t>(keyed) < length)
        prefix[keyed] = -4;
    return filter->existsWithWildcard(prefix.data(), length, keyed - 1);
}

bool IterationSpaceIterator::advance(std::size_t level, bool first)
{
    const std::size_t levels = space_->levelCount();
    // Past the last level a complete point exists.
    if (level == levels)
        return true;
    // Odometer order: deeper levels move first, and this level steps only once they are exhausted.
    if (!first && level + 1 < levels && advance(level + 1, false))
        return true;
    if (static_cast<int>(level) == space_->getKeyedLevel())
        return advanceKeyed(level, first);
    // Counted in 64 bits so that an upper bound of INT_MAX cannot overflow.
    const long long upper = space_->getUpper()[level];
    long long candidate = first ? space_->getLower()[level] : current_[level] + 1LL;
    for (; candidate <= upper; ++candidate) {
        current_[level] = static_cast<int>(candidate);
        // Values reached on a first descent, at the lower bounds, are not filtered; only stepped
        // values are checked.
        if (!first && !accepted(level))
            continue;
        if (advance(level + 1, true))
            return true;
    }
    return false;
}

bool IterationSpaceIterator::advanceKeyed(std::size_t level, bool first)
{
    if (first) {
        // A single fixed key takes precedence over the key source, which is asked for keys at the
        // current outer-level values.
        if (!space_->getKey().empty()) {
            keys_.assign(1, space_->getKey());
        } else if (space_->getKeySource()) {
            keys_ = space_->getKeySource()->keysAt(space_->getKeyNames(), current_);
        } else {
            keys_.clear();
        }
        currentKey_.clear();
    }
    std::size_t start = 0;
    // Resumes after the current key. A key missing from the list means the list and the state have
    // diverged, which is an error.
    if (!currentKey_.empty()) {
        auto pos = std::find(keys_.begin(), keys_.end(), currentKey_);
        if (pos == keys_.end())
            throw std::runtime_error("Current value not in iteration interval?!?");
        start = static_cast<std::size_t>(pos - keys_.begin()) + 1;
    }
    for (std::size_t i = start; i < keys_.size(); ++i) {
        currentKey_ = keys_[i];
        if (advance(level + 1, true))
            return true;
    }
    return false;
}

} // namespace varnokrules_35_0
