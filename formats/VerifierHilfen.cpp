#include "formats/VerifierHilfen.h"

#include <limits>

namespace varnokrules_35_0 {
namespace verifier {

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
        if (wert < (grenze + d) / 10) return false;
        wert = wert * 10 - d;
    }
    if (!negativ) {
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
        int s = (ziffer(text[i]) + p) % 10;
        if (s == 0) s = 10;
        p = (2 * s) % 11;
    }
    return p == 1 ? 0 : 11 - p;
}

} // namespace verifier
} // namespace varnokrules_35_0
