#include "util/Scramble.h"

namespace quor { namespace util {

namespace {

// Fixed mixing values; each byte is split into two nibbles, the high one written from the
// front of the result inward and the low one from the back inward.
const unsigned char frontKey[] = {0x7, 0xC, 0x2, 0x9, 0xE, 0x4, 0xB, 0x1};
const unsigned char backKey[] = {0x5, 0xA, 0x3, 0xF, 0x0, 0xD, 0x6, 0x8};
constexpr std::size_t keyLength = sizeof frontKey;

}  // namespace

std::string scrambleText(const std::string& text) {
    const std::size_t n = text.size();
    std::string out(2 * n, '\0');
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        out[i] = static_cast<char>('A' + (((b >> 4) ^ frontKey[i % keyLength]) & 0x0F));
        out[2 * n - 1 - i] = static_cast<char>('a' + (((b & 0x0F) ^ backKey[i % keyLength]) & 0x0F));
    }
    return out;
}

std::string unscrambleText(const std::string& text) {
    if (text.size() % 2 != 0)
        return std::string();
    const std::size_t n = text.size() / 2;
    std::string out(n, '\0');
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned high = ((static_cast<unsigned char>(text[i]) - 'A') ^ frontKey[i % keyLength]) & 0x0F;
        const unsigned low = ((static_cast<unsigned char>(text[2 * n - 1 - i]) - 'a') ^ backKey[i % keyLength]) & 0x0F;
        out[i] = static_cast<char>((high << 4) | low);
    }
    return out;
}

}}  // namespace quor::util
