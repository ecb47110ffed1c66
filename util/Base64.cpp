/*
 * Decodes base64 in two passes: line breaks are stripped first, then the rest, which must form
 * whole groups of four, is turned group by group into three bytes, fewer at padding. valueOf maps
 * a character to its alphabet index, 64 for '=' and 255 for anything else, and bits folds that
 * into the six bits the arithmetic uses.
 */
#include "util/Base64.h"

#include <stdexcept>

namespace quor { namespace util {

namespace {

const char sizeError[] = "Invalid source, size is not a multiple of 4";

unsigned char valueOf(char ch) {
    if (ch >= 'A' && ch <= 'Z')
        return static_cast<unsigned char>(ch - 'A');
    if (ch >= 'a' && ch <= 'z')
        return static_cast<unsigned char>(ch - 'a' + 26);
    if (ch >= '0' && ch <= '9')
        return static_cast<unsigned char>(ch - '0' + 52);
    if (ch == '+')
        return 62;
    if (ch == '/')
        return 63;
    if (ch == '=')
        return 64;
    return 255;
}

// The group arithmetic: "=" counts as 0, any other foreign character as 63.
unsigned bits(unsigned char value) {
    // 255 & 0x3F is 63, which is how a foreign character ends up decoded as 63.
    return value == 64 ? 0 : (value & 0x3F);
}

std::string withoutLineBreaks(const char* text, std::size_t length) {
    std::string out;
    out.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            out += text[i];
    }
    return out;
}

// Appends the decoded bytes of whole groups of four.
void decodeGroups(const std::string& source, std::string& out) {
    for (std::size_t i = 0; i + 4 <= source.size(); i += 4) {
        const unsigned a = bits(valueOf(source[i])), b = bits(valueOf(source[i + 1]));
        const unsigned c = bits(valueOf(source[i + 2])), d = bits(valueOf(source[i + 3]));
        // Example 'TQ==': T is 19 and Q is 16, so this byte is (19 << 2) | (16 >> 4) = 77, and
        // with both last characters '=' it is the only one.
        out += static_cast<char>(((a << 2) | (b >> 4)) & 0xFF);
        const bool fourthPad = source[i + 3] == '=';
        const bool thirdPad = source[i + 2] == '=';
        // The second byte is dropped only when both last characters are '='; a '=' in third place
        // alone still yields it.
        if (!(fourthPad && thirdPad))
            out += static_cast<char>(((b << 4) | (c >> 2)) & 0xFF);
        if (!fourthPad)
            out += static_cast<char>(((c << 6) | d) & 0xFF);
    }
}

}  // namespace

std::string decodeBase64(const std::string& text) {
    const std::string source = withoutLineBreaks(text.data(), text.size());
    if (source.size() % 4 != 0)
        throw std::runtime_error(sizeError);
    std::string out;
    out.reserve(source.size() / 4 * 3);
    decodeGroups(source, out);
    return out;
}

int decodeBase64Into(char* buffer, std::size_t bufferSize, const char* text, std::size_t length) {
    if (buffer == nullptr || text == nullptr)
        throw std::runtime_error("Invalid parameter");
    const std::string source = withoutLineBreaks(text, length);
    if (source.size() % 4 != 0)
        throw std::runtime_error(sizeError);
    std::string out;
    decodeGroups(source, out);
    // The whole text is decoded before this check, so on this error buffer is left unwritten; on
    // success no terminating zero is added.
    if (out.size() > bufferSize)
        throw std::runtime_error("Invalid parameter");  // the caller's buffer cannot take the bytes
    out.copy(buffer, out.size());
    return static_cast<int>(out.size());
}

int decodedBase64Size(int length) {
    if (length < 0 || length % 4 != 0)
        throw std::runtime_error(sizeError);
    // Padding is not subtracted: 'TQ==' has length 4 and gives 3, though it decodes to one byte.
    return length / 4 * 3;
}

}}  // namespace quor::util
