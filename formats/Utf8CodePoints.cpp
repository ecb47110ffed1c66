/*
 * Decodes UTF-8 of at most three bytes per character and uses that decoding to measure and cut
 * texts by code point. naechsterCodepoint is the single decoder; istGueltig, utf8Laenge and
 * utf8Teil all step through a text with it. The latter two fall back to byte counting once any
 * sequence fails, so a broken text is handled as plain bytes throughout.
 */
#include "formats/Utf8CodePoints.h"

namespace varnokrules_35_0 {

namespace {

bool istFolgebyte(unsigned char c) { return c >= 0x80 && c <= 0xBF; }

// True when every sequence of text decodes.
bool istGueltig(const std::string& text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        // The decoder advances pos by at least one byte on every call, so this loop ends even on
        // garbage.
        if (naechsterCodepoint(text, pos) == kUngueltigerCodepoint) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::uint32_t naechsterCodepoint(const std::string& text, std::size_t& pos) {
    const std::size_t n = text.size();
    const unsigned char lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    // 0xC0 and 0xC1 fall in this range but can only yield values below 0x80, which the overlong
    // test below turns away.
    if (lead >= 0xC0 && lead <= 0xDF) {
        if (pos + 1 < n && istFolgebyte(static_cast<unsigned char>(text[pos + 1]))) {
            const std::uint32_t cp = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(text[pos + 1]) & 0x3Fu);
            // Overlong forms would smuggle plain ASCII past the character test.
            if (cp >= 0x80) {
                pos += 2;
                return cp;
            }
        }
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        if (pos + 2 < n && istFolgebyte(static_cast<unsigned char>(text[pos + 1])) &&
            istFolgebyte(static_cast<unsigned char>(text[pos + 2]))) {
            const std::uint32_t cp = ((lead & 0x0Fu) << 12) |
                                     ((static_cast<unsigned char>(text[pos + 1]) & 0x3Fu) << 6) |
                                     (static_cast<unsigned char>(text[pos + 2]) & 0x3Fu);
            // Example: E0 80 80 decodes to 0, below 0x800, so the overlong three-byte form is
            // refused.
            if (cp >= 0x800) {
                pos += 3;
                return cp;
            }
        }
    }
    ++pos;
    return kUngueltigerCodepoint;
}

std::size_t utf8Laenge(const std::string& text) {
    std::size_t pos = 0;
    std::size_t count = 0;
    while (pos < text.size()) {
        if (naechsterCodepoint(text, pos) == kUngueltigerCodepoint) {
            // Example: "a\xFF" has two bytes, so its length is 2, not a code-point count.
            return text.size();
        }
        ++count;
    }
    return count;
}

std::string utf8Teil(const std::string& text, std::size_t start, std::size_t count) {
    if (!istGueltig(text)) {
        // Here start and count are bytes; a start at or past the end gives an empty string instead
        // of the exception substr would throw.
        return start < text.size() ? text.substr(start, count) : std::string();
    }
    std::size_t pos = 0;
    std::size_t index = 0;
    while (pos < text.size() && index < start) {
        naechsterCodepoint(text, pos);
        ++index;
    }
    const std::size_t begin = pos;
    std::size_t taken = 0;
    while (pos < text.size() && taken < count) {
        naechsterCodepoint(text, pos);
        ++taken;
    }
    return text.substr(begin, pos - begin);
}

}  // namespace varnokrules_35_0
