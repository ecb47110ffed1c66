#pragma once

#include <cstddef>
#include <string>

namespace quorcheck {

// Largest declaration file quorcheck reads; a real declaration is far smaller.
constexpr std::size_t kMaxDeclarationBytes = std::size_t{2} << 20;

// Reads a declaration file whole. On failure returns false and sets `error`
// to one line naming the file and the reason (missing, a directory, not a
// regular file, over the size cap, not readable, empty).
bool readInputFile(const std::string& path, std::string& content, std::string& error);

}  // namespace quorcheck
