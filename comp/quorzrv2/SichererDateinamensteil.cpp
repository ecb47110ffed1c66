#include "comp/quorzrv2/SichererDateinamensteil.h"

namespace quor::zrv2 {

bool istSichererDateinamensteil(const std::string& text) {
    if (text.empty() || text.find("..") != std::string::npos) {
        return false;
    }
    for (const char c : text) {
        const bool erlaubt = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                             c == '-' || c == '_' || c == '.';
        if (!erlaubt) {
            return false;
        }
    }
    return true;
}

} // namespace quor::zrv2
