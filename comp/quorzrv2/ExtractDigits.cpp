/*
 * Keeps only the ASCII digits of a text, so "12/34 a5" yields "12345".
 */
#include "comp/quorzrv2/ExtractDigits.h"

namespace quor::zrv2 {

std::string extractDigits(const std::string& text) {
    std::string ziffern;
    // The result is never longer than the input.
    ziffern.reserve(text.size());
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            ziffern += c;
        }
    }
    return ziffern;
}

} // namespace quor::zrv2
