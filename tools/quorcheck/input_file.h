#pragma once

#include <string>

namespace quorcheck {

// Reads a declaration file whole. On failure returns false and sets `error`
// to one line naming the file and the reason (missing, a directory, not
// readable, empty).
bool readInputFile(const std::string& path, std::string& content, std::string& error);

}  // namespace quorcheck
