#pragma once

#include <string>

// Keeps short texts (such as setting keys) out of plain sight in the binary. Obfuscation, not security.
namespace quor { namespace util {

// A text of twice the length, printable, from which unscrambleText gives the original back.
std::string scrambleText(const std::string& text);
// The original of a scrambled text; empty for a text of odd length.
std::string unscrambleText(const std::string& text);

}}  // namespace quor::util
