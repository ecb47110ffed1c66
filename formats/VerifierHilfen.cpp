/*
 * Implements the shared verifier helpers: a parser and matcher for fixed-width character patterns,
 * overflow-checked integer parsing and the MOD 11,10 check digit. FesteBreiteMuster::lies turns a
 * pattern into pieces, each holding a 128-bit character set and a repeat count, and sums their
 * widths; passt relies on that result, so lies must succeed first. leseInt and leseTeilzahl both
 * build on leseGanzzahl.
 */
#include "formats/VerifierHilfen.h"

#include <limits>

namespace varnokrules_35_0 {
namespace verifier {

namespace {

bool istAsciiAlnum(char c) { return istZiffer(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// c >> 6 picks the word and c & 63 the bit, so 'A' (65) sets bit 1 of maske[1].
void setze(std::uint64_t (&maske)[2], unsigned char c) { maske[c >> 6] |= std::uint64_t{1} << (c & 63); }

} // namespace

bool FesteBreiteMuster::lies(const char* muster) {
    stuecke_.clear();
    laenge_ = 0;
    const char* p = muster;
    while (*p != '\0') {
        Stueck stueck{{0, 0}, 1};
        if (*p == '[') {
            ++p;
            while (*p != ']') {
                if (!istAsciiAlnum(*p)) return false;
                // A hyphen right before ']' is no range: in "[a-]" the '-' is then read as a
                // member, is no letter or digit, and lies fails.
                if (p[1] == '-' && p[2] != ']') {
                    if (!istAsciiAlnum(p[2]) || p[2] < p[0]) return false;
                    for (char c = p[0]; c <= p[2]; ++c) setze(stueck.maske, static_cast<unsigned char>(c));
                    p += 3;
                } else {
                    setze(stueck.maske, static_cast<unsigned char>(*p));
                    ++p;
                }
            }
            ++p;
            if ((stueck.maske[0] | stueck.maske[1]) == 0) return false;
        } else if (istAsciiAlnum(*p)) {
            setze(stueck.maske, static_cast<unsigned char>(*p));
            ++p;
        } else {
            return false;
        }
        if (*p == '{') {
            ++p;
            std::size_t n = 0;
            if (!istZiffer(*p)) return false;
            while (istZiffer(*p)) {
                n = n * 10 + static_cast<std::size_t>(ziffer(*p));
                // The cap at 1000 keeps n from overflowing on a long run of digits.
                if (n > 1000) return false;
                ++p;
            }
            if (*p != '}') return false;
            ++p;
            stueck.anzahl = n;
        }
        laenge_ += stueck.anzahl;
        stuecke_.push_back(stueck);
    }
    return true;
}

bool FesteBreiteMuster::passt(const std::string& text) const {
    if (text.size() != laenge_) return false;
    std::size_t pos = 0;
    for (const Stueck& stueck : stuecke_) {
        for (std::size_t k = 0; k < stueck.anzahl; ++k, ++pos) {
            const auto c = static_cast<unsigned char>(text[pos]);
            if (c >= 128 || (stueck.maske[c >> 6] >> (c & 63) & 1) == 0) return false;
        }
    }
    return true;
}

bool leseGanzzahl(const std::string& text, std::int64_t& zahl) {
    std::size_t i = 0;
    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negativ = text[i] == '-';
        ++i;
    }
    if (i == text.size()) return false;
    // Accumulate negatively so that the smallest int64 is readable too.
    std::int64_t wert = 0;
    const std::int64_t grenze = std::numeric_limits<std::int64_t>::min();
    for (; i < text.size(); ++i) {
        if (!istZiffer(text[i])) return false;
        const int d = ziffer(text[i]);
        // Example: with wert = -922337203685477580 and d = 8 the limit is exactly wert, so the
        // step to the smallest int64 is allowed; with d = 9 the limit is -922337203685477579 and
        // the text is refused.
        if (wert < (grenze + d) / 10) return false;
        wert = wert * 10 - d;
    }
    if (!negativ) {
        // The smallest int64 has no positive counterpart, so "9223372036854775808" without a minus
        // sign is refused.
        if (wert == grenze) return false;
        wert = -wert;
    }
    zahl = wert;
    return true;
}

bool leseInt(const std::string& text, int& zahl) {
    std::int64_t wert = 0;
    if (!leseGanzzahl(text, wert)) return false;
    if (wert < std::numeric_limits<int>::min() || wert > std::numeric_limits<int>::max())
        return false;
    zahl = static_cast<int>(wert);
    return true;
}

bool leseTeilzahl(const std::string& text, std::size_t a, std::size_t n, std::int64_t& zahl) {
    if (a > text.size() || n > text.size() - a) return false;
    return leseGanzzahl(text.substr(a, n), zahl);
}

int mod1110Pruefziffer(const std::string& text, std::size_t n) {
    int p = 10;
    for (std::size_t i = 0; i < n; ++i) {
        // A zero sum counts as 10, so the doubling never yields zero. Example for "1": s = 1, p =
        // 2, check digit 11 - 2 = 9.
        int s = (ziffer(text[i]) + p) % 10;
        if (s == 0) s = 10;
        p = (2 * s) % 11;
    }
    return p == 1 ? 0 : 11 - p;
}

} // namespace verifier
} // namespace varnokrules_35_0
