#pragma once

#include "runtime/IndexVector.h" // small_vector, with its false-positive warnings silenced

namespace varnokrules_35_0 {

// The value or range of one index level of an identifier template: von ==
// bis is a single value (-1 the value at the iteration point, -2 no
// sub-area, -4 any, -6 a text-keyed level); von < bis a repeatable level.
struct IndexRange {
    int von = 0;
    int bis = 0;

    IndexRange() = default;
    IndexRange(int v, int b) : von(v), bis(b) {}

    // A single value rather than a range.
    bool isSingle() const { return von == bis; }

    bool operator==(const IndexRange& o) const { return von == o.von && bis == o.bis; }
    bool operator!=(const IndexRange& o) const { return !(*this == o); }
    // Lexicographic: von first, then bis.
    bool operator<(const IndexRange& o) const { return von != o.von ? von < o.von : bis < o.bis; }
};

// One range per index level; templates rarely have more than four levels,
// and those live inline.
using IndexRangeVector = boost::container::small_vector<IndexRange, 4>;

} // namespace varnokrules_35_0
