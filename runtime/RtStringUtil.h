#pragma once

#include <string>
#include <vector>

namespace varnokrules_35_0 {

// Byte-wise text helpers shared by the runtime, the metadata and the
// formats. None of them depends on a locale.
namespace RtStringUtil {

// Number of occurrences of `c` in `text`.
std::size_t countChar(const std::string& text, char c);
// Whether `text` is at least as long as `prefix` and begins with it.
bool startsWith(const std::string& text, const std::string& prefix);
// Whether `text` is at least as long as `suffix` and ends with it.
bool endsWith(const std::string& text, const std::string& suffix);
// Whether the first character is a blank or a tab; false for "".
bool startsWithBlank(const std::string& text);
// Whether the last character is a blank or a tab; false for "".
bool endsWithBlank(const std::string& text);
// Whether nothing remains after trimming blanks, tabs, line feeds and
// carriage returns (each in turn, from both ends).
bool isBlank(const std::string& text);
// Whether the text is "" or "null".
bool isNullOrEmpty(const std::string& text);
// The parts in order with `separator` between two neighbours.
std::string join(const std::vector<std::string>& parts, const std::string& separator);
std::string join(const std::vector<std::string>& parts, char separator);
// The text without its first and last character; "" for fewer than three.
std::string stripFirstAndLast(const std::string& text);
// A copy with every `from` replaced by `to`.
std::string replaceChar(const std::string& text, char from, char to);
// A copy with every occurrence of `search` replaced by `replacement`; an
// empty search text changes nothing.
std::string replaceAll(const std::string& text, const std::string& search, const std::string& replacement);
// Appends one part per `separator`-delimited piece: a trailing separator
// gives a final empty part, "" gives one empty part.
void split(const std::string& text, char separator, std::vector<std::string>& parts);
// The leading decimal integer (after white space, with sign); 0 when there
// is none. Values beyond the int range are clamped to it.
int toInt(const std::string& text);
// A copy without the leading and trailing characters that occur in `chars`.
std::string trim(const std::string& text, const std::string& chars);

} // namespace RtStringUtil
} // namespace varnokrules_35_0
