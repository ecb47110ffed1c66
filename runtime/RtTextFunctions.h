#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace varnokrules_35_0 {

// Decimal text of `n`, independent of any locale: no grouping, "-" for negatives.
std::string intToString(int n);
// The same for 64-bit values.
std::string int64ToString(std::int64_t n);
// Position of the first text equal to `text`, -1 when there is none.
int indexOf(const std::vector<std::string>& texte, const std::string& text);

} // namespace varnokrules_35_0
