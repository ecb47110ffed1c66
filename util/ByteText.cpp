/*
 * Small string helpers: prefix and suffix tests and additions, cutting at a separator, replacing
 * and erasing, joining a list with 'oder', a byte-order-mark test, and percent encoding and
 * decoding. Where a separator is not found, the cutting helpers return the text unchanged.
 */
#include "util/ByteText.h"

#include <boost/algorithm/string/replace.hpp>
#include <cstring>

namespace quor { namespace util {

bool startsWith(const std::string& text, const std::string& part) {
    // The size test comes first, so compare never reads past text; an empty part always matches.
    return part.size() <= text.size() && text.compare(0, part.size(), part) == 0;
}

bool endsWith(const std::string& text, const std::string& part) {
    return part.size() <= text.size() && text.compare(text.size() - part.size(), part.size(), part) == 0;
}

std::string withPrefix(const std::string& text, const std::string& prefix) {
    return startsWith(text, prefix) ? text : prefix + text;
}

std::string withSuffix(const std::string& text, const std::string& suffix) {
    return endsWith(text, suffix) ? text : text + suffix;
}

std::string textBefore(const std::string& text, const std::string& separator) {
    const std::size_t p = text.find(separator);
    return p == std::string::npos ? text : text.substr(0, p);
}

// Unlike textAfter, the result keeps the separator: 'a=b' cut at '=' gives '=b'.
std::string textFrom(const std::string& text, const std::string& separator) {
    const std::size_t p = text.find(separator);
    return p == std::string::npos ? text : text.substr(p);
}

std::string textAfter(const std::string& text, const std::string& separator) {
    if (text.empty() || separator.empty())
        return text;
    const std::size_t p = text.find(separator);
    return p == std::string::npos ? text : text.substr(p + separator.size());
}

std::string textBeforeLast(const std::string& text, const std::string& separator) {
    const std::size_t p = text.rfind(separator);
    return p == std::string::npos ? text : text.substr(0, p);
}

void splitAtFirst(const std::string& separator, const std::string& text, std::string& head, std::string& tail) {
    const std::size_t p = text.find(separator);
    if (p == std::string::npos) {
        head = text;
        tail.clear();
    } else {
        std::string before = text.substr(0, p);
        // head's new value is copied out and tail taken from text before head is written, so the
        // result holds even when text is head or tail. An empty separator is found at 0, giving an
        // empty head and all of text as tail.
        tail = text.substr(p + separator.size());  // text may alias head or tail
        head.swap(before);
    }
}

std::string replaceAll(const std::string& text, const std::string& search, const std::string& replacement) {
    if (search.empty())
        return text;
    return boost::algorithm::replace_all_copy(text, search, replacement);
}

std::string eraseAll(const std::string& text, const std::string& part) {
    std::string out = text;
    if (part.empty())
        return out;
    // Each search restarts at the front, so parts that join after an erasure go too: 'aabb'
    // without 'ab' becomes 'ab' and then ''.
    for (std::size_t p = out.find(part); p != std::string::npos; p = out.find(part))
        out.erase(p, part.size());
    return out;
}

std::string joinOder(const std::vector<std::string>& items) {
    if (items.empty())
        return "{ leer! }";
    std::string out = items.front();
    // Commas join all but the last item, which follows ' oder ': {a, b, c} gives 'a, b oder c',
    // and a single item stands alone.
    for (std::size_t i = 1; i + 1 < items.size(); ++i)
        out += ", " + items[i];
    if (items.size() >= 2)
        out += " oder " + items.back();
    return out;
}

bool startsWithByteOrderMark(const char* text) {
    if (text == nullptr)
        return false;
    static const char* const marks[] = {"\xEF\xBB\xBF", "\xFE\xFF", "\xFF\xFE", "\xF7\x64\x4C",
                                        "\x2B\x2F\x76\x38", "\x2B\x2F\x76\x39", "\x2B\x2F\x76\x2B",
                                        "\x2B\x2F\x76\x2F", "\xDD\x73\x66\x73"};
    for (const char* mark : marks) {
        // Each mark is compared over its own length; a shorter text ends the comparison at its
        // zero byte and does not match.
        if (std::strncmp(text, mark, std::strlen(mark)) == 0)
            return true;
    }
    return false;
}

std::string urlEncode(const std::string& text) {
    static const char hex[] = "0123456789ABCDEF";
    static const char reserved[] = "$&+,/:;=?@ #%";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const unsigned char b = static_cast<unsigned char>(ch);
        // Control bytes, bytes from 0x80 up and the listed reserved characters become '%' with two
        // upper-case hex digits, so a space becomes '%20'.
        if (b < 0x20 || b >= 0x80 || std::strchr(reserved, ch) != nullptr) {
            out += '%';
            out += hex[b >> 4];
            out += hex[b & 0x0F];
        } else {
            out += ch;
        }
    }
    return out;
}

namespace {
int hexValue(char ch) {
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    return -1;
}
}  // namespace

std::string urlDecode(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '%' is decoded only when two hex digits follow it; otherwise it is kept, so '%41'
        // gives 'A' and '%zz' stays '%zz'.
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}}  // namespace quor::util
