#pragma once
#include <string>

namespace quor::print2 {

// Writes one line to the host's logger (factory 8); dropped when there is none.
void hostLog(int level, const std::string& text);

} // namespace quor::print2
