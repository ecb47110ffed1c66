#pragma once
// Small text helpers of the field formats. Internal to formats/.
#include <string>

namespace varnokrules_35_0 {
namespace formattext {

// A text of a generated record; a null pointer reads as the empty text.
inline std::string text(const char* t) { return t == nullptr ? std::string() : std::string(t); }

// Every occurrence of platzhalter in vorlage replaced by wert.
std::string ersetze(std::string vorlage, const std::string& platzhalter, const std::string& wert);

// Decimal text of a number, classic locale, no grouping.
std::string zahl(long long wert);

// Case-insensitive lexicographic comparison (upper-case mapping of the
// default locale): -1, 0 or 1.
int vergleicheOhneGrossKlein(const std::string& a, const std::string& b);

} // namespace formattext
} // namespace varnokrules_35_0
