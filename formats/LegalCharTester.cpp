#include "formats/LegalCharTester.h"

#include "formats/Utf8CodePoints.h"

namespace varnokrules_35_0 {

bool LegalCharTester::isLegal(const std::string& value) const {
    if (utf8_) {
        std::size_t pos = 0;
        while (pos < value.size()) {
            const unsigned char c = static_cast<unsigned char>(value[pos]);
            if (c < 0x80) {
                if (!legal_[c]) {
                    return false;
                }
                ++pos;
                continue;
            }
            const std::uint32_t cp = naechsterCodepoint(value, pos);
            if (cp > 0xFFFF || cp == kUngueltigerCodepoint || !legal_.test(cp)) {
                return false;
            }
        }
        return true;
    }
    for (const char c : value) {
        if (!legal_.test(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

}  // namespace varnokrules_35_0
