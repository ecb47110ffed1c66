/*
 * Text helpers for the formats: placeholder substitution, decimal rendering and case-insensitive
 * comparison.
 */
#include "formats/FormatTextHilfen.h"

#include <cctype>

namespace varnokrules_35_0 {
namespace formattext {

std::string ersetze(std::string vorlage, const std::string& platzhalter, const std::string& wert) {
    if (platzhalter.empty()) return vorlage;
    // Searching resumes after the inserted value, so a value containing the placeholder is not
    // replaced again; an empty placeholder returns early.
    for (std::size_t pos = vorlage.find(platzhalter); pos != std::string::npos;
         pos = vorlage.find(platzhalter, pos + wert.size()))
        vorlage.replace(pos, platzhalter.size(), wert);
    return vorlage;
}

std::string zahl(long long wert) { return std::to_string(wert); }

int vergleicheOhneGrossKlein(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int ca = std::toupper(static_cast<unsigned char>(a[i]));
        const int cb = std::toupper(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    // When one text is a prefix of the other, the shorter text sorts first, e.g. "ab" before
    // "ABC".
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

} // namespace formattext
} // namespace varnokrules_35_0
