/*
 * Checks a text against a small ASCII whitelist and builds the refusal message that quotes the
 * ticket.
 */
#include "comp/quorzrv2/SichererDateinamensteil.h"

namespace quor::zrv2 {

bool istSichererDateinamensteil(const std::string& text) {
    // Only two dots in a row are refused: "a.b" and a lone "." pass, "a..b" fails here.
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

std::string unsicheresTicketMeldung(const std::string& ticket) {
    return "Nutzdatenticket \"" + ticket +
           "\" ist als Teil des PDF-Dateinamens nicht zulaessig (erlaubt sind nur Buchstaben, Ziffern, \"-\", \"_\" "
           "und \".\", jedoch nicht \"..\")";
}

} // namespace quor::zrv2
