/*
 * Escapes message text for XML attributes and builds attribute names. appendXmlMaskiert walks the
 * text byte by byte: markup characters come first, then control characters, then utf8Sequenz
 * decides whether a whole valid sequence is copied or a single stray byte is written as a
 * reference through appendHex.
 */
#include "runtime/XmlMaskierung.h"

#include <cstdint>

namespace varnokrules_35_0 {

namespace {

// Length of the valid UTF-8 sequence at pos (1 to 4 bytes), 0 when there is none.
std::size_t utf8Sequenz(const std::string& t, std::size_t pos) {
    // Bytes are read as unsigned char so that the comparisons with 0x80 and above hold where char
    // is signed.
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(t[i]); };
    const unsigned char c = b(pos);
    std::size_t n;
    std::uint32_t cp;
    if (c < 0x80) return 1;
    // Lead bytes 0xC0 and 0xC1 fall into the final else, since they could only start an overlong
    // two-byte form.
    if (c >= 0xC2 && c <= 0xDF) { n = 2; cp = c & 0x1Fu; }
    else if (c >= 0xE0 && c <= 0xEF) { n = 3; cp = c & 0x0Fu; }
    else if (c >= 0xF0 && c <= 0xF4) { n = 4; cp = c & 0x07u; }
    else return 0;
    // A sequence cut off by the end of the text counts as invalid.
    if (pos + n > t.size()) return 0;
    for (std::size_t i = 1; i < n; ++i) {
        if ((b(pos + i) & 0xC0u) != 0x80u) return 0;
        cp = (cp << 6) | (b(pos + i) & 0x3Fu);
    }
    // Overlong forms are rejected: E0 80 80 decodes to 0, which is below 0x800, so the result is
    // 0.
    const bool zuKurz = (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
    const bool ungueltig = (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF || cp == 0xFFFE || cp == 0xFFFF;
    return zuKurz || ungueltig ? 0 : n;
}

// Writes only the low eight bits as two uppercase digits: a tab (9) becomes "&#x09;".
void appendHex(std::string& ziel, unsigned int wert) {
    static const char kZiffern[] = "0123456789ABCDEF";
    ziel += "&#x";
    ziel += kZiffern[(wert >> 4) & 0xF];
    ziel += kZiffern[wert & 0xF];
    ziel += ';';
}

} // namespace

void appendXmlMaskiert(std::string& ziel, const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        switch (c) {
        case '&': ziel += "&amp;"; ++i; continue;
        case '"': ziel += "&quot;"; ++i; continue;
        case '\'': ziel += "&apos;"; ++i; continue;
        case '<': ziel += "&lt;"; ++i; continue;
        case '>': ziel += "&gt;"; ++i; continue;
        // These three are matched here, so the control-character test below never sees them.
        case '\t': case '\n': case '\r': appendHex(ziel, static_cast<unsigned char>(c)); ++i; continue;
        default: break;
        }
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) {
            ziel += "&#xFFFD;";
            ++i;
            continue;
        }
        const std::size_t n = utf8Sequenz(text, i);
        // A lone byte such as 0xE4 is written as "&#xE4;", and the loop resumes at the next byte.
        if (n == 0) {
            appendHex(ziel, u);
            ++i;
        } else {
            ziel.append(text, i, n);
            i += n;
        }
    }
}

std::string xmlName(const std::string& text) {
    std::string name;
    for (char c : text) {
        const bool erlaubt = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                             c == '.' || c == ':' || c == '-';
        name += erlaubt ? c : '_';
    }
    // "1a" becomes "_1a", and an empty text becomes "_".
    if (name.empty() || (name[0] >= '0' && name[0] <= '9') || name[0] == '-' || name[0] == '.') {
        name.insert(name.begin(), '_');
    }
    return name;
}

bool hatXmlEncodingDeklaration(const std::string& text) {
    // A text shorter than five bytes compares unequal and returns false.
    if (text.compare(0, 5, "<?xml") != 0) return false;
    const std::size_t ende = text.find("?>", 5);
    const std::size_t encoding = text.find("encoding", 5);
    // In "<?xml?><a encoding='x'>", "encoding" comes after the first "?>", so the result is false.
    return ende != std::string::npos && encoding != std::string::npos && encoding < ende;
}

} // namespace varnokrules_35_0
