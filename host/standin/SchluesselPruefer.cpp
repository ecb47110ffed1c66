/*
 * Checks only the outer DER header: tag byte 0x30, then a short- or long-form length that must
 * equal the number of bytes after the header.
 */
#include "host/standin/SchluesselPruefer.h"

namespace quor::plugin2::standin {

int SchluesselPruefer::check(const std::string& keyBytes) {
    const std::size_t n = keyBytes.size();
    if (n < regeln_.minLaenge || n < 2 || static_cast<unsigned char>(keyBytes[0]) != 0x30) {
        return regeln_.fehlercode;
    }
    const unsigned char erstes = static_cast<unsigned char>(keyBytes[1]);
    std::size_t kopf = 2;
    std::size_t laenge = 0;
    if (erstes < 0x80) {
        laenge = erstes;
    } else {
        // Long form: the low bits give the number of length bytes (at most 4 here).
        const std::size_t anzahl = erstes & 0x7F;
        if (anzahl == 0 || anzahl > 4 || n < 2 + anzahl) return regeln_.fehlercode;
        for (std::size_t i = 0; i < anzahl; ++i) {
            laenge = (laenge << 8) | static_cast<unsigned char>(keyBytes[2 + i]);
        }
        kopf += anzahl;
    }
    // For example, bytes 30 82 01 22 followed by 290 bytes: two length bytes give 290, the header
    // is 4 bytes, and the total of 294 is accepted.
    return laenge == n - kopf ? 0 : regeln_.fehlercode;
}

} // namespace quor::plugin2::standin
