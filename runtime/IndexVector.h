#pragma once

// GCC's middle end cannot bound the size of a moved small_vector and warns
// about the inline-storage copy (a known false positive); the warning is
// located in Boost's code, so it is silenced for that header only.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-overread"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#endif
#include <boost/container/small_vector.hpp>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace varnokrules_35_0 {

// Index values of one identifier or iteration point (sub-area or instance
// numbers, rows). Up to four levels live inline, so building an identifier
// or a point at every step of a rule's iteration does not touch the heap.
using IndexVector = boost::container::small_vector<int, 4>;

} // namespace varnokrules_35_0
