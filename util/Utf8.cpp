/*
 * Decodes and encodes characters of one to three UTF-8 bytes as CodeUnit values, moves byte
 * positions forward and back, and checks and counts texts. nextCharacter and isValidUtf8 check the
 * continuation bytes, while nextCharacterStart and previousCharacterStart judge by lead bytes
 * alone. Lead bytes from 0xF0 and stray continuation bytes count as malformed.
 */
#include "util/Utf8.h"

#include <ostream>

namespace quor { namespace util {

namespace {

inline unsigned char byteAt(const std::string& text, std::size_t i) {
    return static_cast<unsigned char>(text[i]);
}
// Continuation bytes have the form 10xxxxxx.
inline bool isContinuation(unsigned char b) { return b >= 0x80 && b <= 0xBF; }
inline bool isLead2(unsigned char b) { return b >= 0xC0 && b <= 0xDF; }
inline bool isLead3(unsigned char b) { return b >= 0xE0 && b <= 0xEF; }

}  // namespace

CodeUnit nextCharacter(const std::string& text, int& pos) {
    if (pos < 0 || static_cast<std::size_t>(pos) >= text.size()) {
        pos = -1;
        return invalidCodeUnit;
    }
    const std::size_t p = static_cast<std::size_t>(pos);
    const unsigned char b = byteAt(text, p);
    if (b < 0x80) {
        pos += 1;
        return b;
    }
    if (isLead2(b) && p + 1 < text.size() && isContinuation(byteAt(text, p + 1))) {
        pos += 2;
        // "é" as C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        return static_cast<CodeUnit>(((b & 0x1Fu) << 6) | (byteAt(text, p + 1) & 0x3Fu));
    }
    if (isLead3(b) && p + 2 < text.size() && isContinuation(byteAt(text, p + 1))
        && isContinuation(byteAt(text, p + 2))) {
        pos += 3;
        return static_cast<CodeUnit>(((b & 0x0Fu) << 12) | ((byteAt(text, p + 1) & 0x3Fu) << 6)
                                     | (byteAt(text, p + 2) & 0x3Fu));
    }
    // Stepping one byte lets the caller resume at the next byte after a malformed one.
    pos += 1;
    return invalidCodeUnit;
}

void appendCharacter(std::string& out, CodeUnit c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // 0xE9 becomes 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void appendCharacter(std::ostream& out, CodeUnit c) {
    std::string bytes;
    appendCharacter(bytes, c);
    out << bytes;
}

int nextCharacterStart(int pos, const std::string& text) {
    if (pos < 0 || static_cast<std::size_t>(pos) >= text.size())
        return -1;
    const unsigned char b = byteAt(text, static_cast<std::size_t>(pos));
    // Continuation bytes are not checked, so a truncated lead near the end can give a position
    // past the text's size.
    if (isLead2(b))
        return pos + 2;
    if (isLead3(b))
        return pos + 3;
    return pos + 1;
}

int previousCharacterStart(int pos, const std::string& text) {
    const int length = static_cast<int>(text.size());
    if (pos == -1 || pos > length)
        pos = length;
    if (pos <= 0 || text.empty())
        return -1;
    const std::size_t p = static_cast<std::size_t>(pos);
    if (byteAt(text, p - 1) < 0x80)
        return pos - 1;
    // A two-byte lead two back means the byte before pos was its continuation.
    if (pos >= 2 && isLead2(byteAt(text, p - 2)))
        return pos - 2;
    // With pos at 1 or 2 there is no room for a three-byte character, so it steps back one byte.
    if (pos <= 2)
        return pos - 1;
    if (isLead3(byteAt(text, p - 3)))
        return pos - 3;
    // No lead found where expected: step one byte.
    return pos - 1;
}

bool isValidUtf8(const std::string& text, int& pos) {
    if (text.empty()) {
        pos = -1;
        return true;
    }
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char b = byteAt(text, i);
        std::size_t expected = 0;
        if (b < 0x80) {
            ++i;
            continue;
        }
        if (isLead2(b)) {
            expected = 1;
        } else if (isLead3(b)) {
            expected = 2;
        } else {
            pos = static_cast<int>(i);
            return false;
        }
        for (std::size_t k = 1; k <= expected; ++k) {
            // A lead at the last byte, or one byte before it for a three-byte lead, cannot be
            // complete.
            if (i + k >= n) {  // the text ends inside the character
                pos = static_cast<int>(n - 1);
                return false;
            }
            if (!isContinuation(byteAt(text, i + k))) {
                pos = static_cast<int>(i + k);
                return false;
            }
        }
        i += expected + 1;
    }
    // On success pos is left at the last byte.
    pos = static_cast<int>(n - 1);
    return true;
}

bool isValidUtf8(const std::string& text) {
    int pos = 0;
    return isValidUtf8(text, pos);
}

int characterCount(const std::string& text) {
    int count = 0;
    // nextCharacter advances pos and sets it to -1 at the end, so each pass counts one character.
    for (int pos = 0; pos >= 0 && static_cast<std::size_t>(pos) < text.size(); ++count) {
        if (nextCharacter(text, pos) == invalidCodeUnit)
            return static_cast<int>(text.size());
    }
    return count;
}

bool isDigit(CodeUnit c) { return c >= '0' && c <= '9'; }
bool isAsciiLetter(CodeUnit c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isAsciiLetterOrDigit(CodeUnit c) { return isDigit(c) || isAsciiLetter(c); }

}}  // namespace quor::util
