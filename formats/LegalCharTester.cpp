/*
 * Walks the value once and stops at the first illegal character.
 */
#include "formats/LegalCharTester.h"

#include "formats/Utf8CodePoints.h"

namespace varnokrules_35_0 {

bool LegalCharTester::isLegal(const std::string& value) const {
    const std::size_t n = value.size();
    std::size_t pos = 0;
    while (pos < n) {
        const auto c = static_cast<unsigned char>(value[pos]);
        if (c < 0x80) {
            // The ASCII fast path: c >> 6 picks the word and c & 63 picks the bit. Example: 'A'
            // (65) is bit 1 of word 1.
            if ((ascii_[c >> 6] >> (c & 63) & 1) == 0) {
                return false;
            }
            ++pos;
            continue;
        }
        if (!utf8_) {
            if (!legal_.test(c)) {
                return false;
            }
            ++pos;
            continue;
        }
        // This branch does not advance pos, so the helper must move pos past the sequence. legal_
        // holds only 16-bit units, which is why code points above 0xFFFF are rejected.
        const std::uint32_t cp = naechsterCodepoint(value, pos);
        if (cp > 0xFFFF || cp == kUngueltigerCodepoint || !legal_.test(cp)) {
            return false;
        }
    }
    return true;
}

}  // namespace varnokrules_35_0
