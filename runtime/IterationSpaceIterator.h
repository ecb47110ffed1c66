#pragma once

#include <string>
#include <vector>

#include "runtime/IndexVector.h"
#include "runtime/IterationState.h"

namespace varnokrules_35_0 {

class IterationSpace;

// Enumerates the points of a space like an odometer, last level fastest.
// Holds a plain pointer to the space, which must outlive it.
class IterationSpaceIterator {
public:
    // Positions on the first point.
    explicit IterationSpaceIterator(const IterationSpace& space);

    // A current point exists.
    bool hasNext() const { return hasNext_; }
    // The current point, then advances; std::runtime_error "NoSuchElement"
    // past the end.
    IterationState next();

private:
    bool advance(std::size_t level, bool first);
    bool advanceKeyed(std::size_t level, bool first);
    bool accepted(std::size_t level) const;

    const IterationSpace* space_;
    bool hasNext_;
    // The space is one point: nothing follows the first.
    bool einPunkt_;
    std::vector<std::string> keys_;
    IndexVector current_;
    std::string currentKey_;
};

} // namespace varnokrules_35_0
