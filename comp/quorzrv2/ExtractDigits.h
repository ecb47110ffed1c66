#pragma once
#include <string>

namespace quor::zrv2 {

// The bytes "0" to "9" of the text in their order; every other byte,
// including those of multi-byte characters, is dropped.
std::string extractDigits(const std::string& text);

} // namespace quor::zrv2
