/*
 * Small independent inline helpers for strings: copy-and-replace, ASCII lowercasing, trimming a
 * character set from both ends, testing a 16-bit code point against a fixed allow-list, appending
 * a code point as UTF-8, and parsing an int. They share no state and need no call order.
 */
#pragma once

// Stand-ins for the text functions of the utility library until its text
// module is available. Keep this file tiny; it disappears once
// util/ provides replaceAll, toLower, trim, fromString, characterInfo and
// appendCharacter.

#include <cstdint>
#include <string>

#include <boost/algorithm/string/replace.hpp>
#include <boost/lexical_cast.hpp>

namespace quor { namespace util { namespace xml {

inline std::string replaceAll(const std::string& text, const std::string& search,
                              const std::string& replacement) {
    std::string copy = text;
    // An empty search string leaves the copy unchanged.
    if (!search.empty()) boost::algorithm::replace_all(copy, search, replacement);
    return copy;
}

inline std::string toLower(const std::string& text) {
    std::string out = text;
    // Only ASCII A–Z change, so bytes of multibyte UTF-8 sequences stay as they are.
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

inline std::string trim(const std::string& text, const std::string& characters) {
    const std::size_t first = text.find_first_not_of(characters);
    // Empty text, or text made only of trimmed characters, yields an empty string.
    if (first == std::string::npos) return std::string();
    // Example: trim("  ab ", " ") finds first 2 and last 3, so it returns "ab".
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

inline bool isPermittedCharacter(std::uint16_t c) {
    return (c >= 0x20 && c <= 0x7E) || (c >= 0xA1 && c <= 0xA3) || c == 0xA5 || c == 0xA7 ||
           (c >= 0xAA && c <= 0xAC) || (c >= 0xAE && c <= 0xB3) || c == 0xB5 ||
           (c >= 0xB9 && c <= 0xBB) || (c >= 0xBF && c <= 0xFF) || c == 0x152 || c == 0x153 ||
           c == 0x160 || c == 0x161 || c == 0x178 || c == 0x17D || c == 0x17E || c == 0x20AC;
}

inline void appendCharacter(std::string& out, std::uint16_t c) {
    // UTF-8 encoding uses one byte below 0x80, two below 0x800 and three otherwise; for example,
    // 0xE9 becomes 0xC3 0xA9.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// boost::lexical_cast throws boost::bad_lexical_cast unless the whole text is an int, so
// surrounding spaces also fail.
inline int parseInt(const std::string& text) { return boost::lexical_cast<int>(text); }

}}}  // namespace quor::util::xml
