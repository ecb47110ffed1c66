#pragma once

#include <cstddef>

#include "runtime/IndexVector.h"

namespace varnokrules_35_0 {

// Positions [from, to) of `quelle`, filled up with 0 to length to - from.
// std::invalid_argument when `quelle` is shorter than `from` or to < from.
IndexVector indexSlice(const IndexVector& quelle, std::size_t from, std::size_t to);
// Positions [from, min(to, size)) of `quelle` without filling; empty when
// `from` is not below that bound.
IndexVector indexSliceVorhanden(const IndexVector& quelle, std::size_t from, std::size_t to);

} // namespace varnokrules_35_0
