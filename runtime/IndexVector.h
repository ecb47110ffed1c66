#pragma once

#include <boost/container/small_vector.hpp>

namespace varnokrules_35_0 {

// Index values of one identifier or iteration point (sub-area or instance
// numbers, rows). Up to four levels live inline, so building an identifier
// or a point at every step of a rule's iteration does not touch the heap.
using IndexVector = boost::container::small_vector<int, 4>;

} // namespace varnokrules_35_0
