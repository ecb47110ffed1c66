#pragma once
// Small helpers shared by the predefined-type verifiers. Internal to formats/.
#include "formats/Matcher.h"
#include "formats/Pattern.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace varnokrules_35_0 {
namespace verifier {

// Whether the whole text matches the pattern. Invalid UTF-8 in a UTF-8
// pattern's subject is no match.
inline bool passtGanz(const Pattern& muster, const std::string& text) {
    Matcher m(muster, text);
    return m.matches();
}

inline bool istZiffer(char c) { return c >= '0' && c <= '9'; }
inline int ziffer(char c) { return c - '0'; }

// Whether the n characters from index a exist and are all decimal digits.
inline bool nurZiffern(const std::string& text, std::size_t a, std::size_t n) {
    if (a > text.size() || n > text.size() - a) return false;
    for (std::size_t i = a; i < a + n; ++i)
        if (!istZiffer(text[i])) return false;
    return true;
}

// A pattern made only of fixed-width pieces (a literal ASCII letter or digit, or a class of
// them such as [0-9] or [a-zA-Z0-9], each with an optional {n}), matched against a whole text
// without the pattern engine; such a pattern needs no backtracking.
class FesteBreiteMuster {
public:
    // False (and the object unusable) when the pattern has any other piece.
    bool lies(const char* muster);
    // Whether the whole text matches; a byte outside ASCII never does.
    bool passt(const std::string& text) const;

private:
    struct Stueck {
        std::uint64_t maske[2];
        std::size_t anzahl;
    };
    std::vector<Stueck> stuecke_;
    std::size_t laenge_ = 0;
};

// Whole-text integer conversion: an optional sign and at least one digit,
// nothing else, within the range of int64. False otherwise.
bool leseGanzzahl(const std::string& text, std::int64_t& zahl);

// Whole-text conversion into int; false also when the value does not fit.
bool leseInt(const std::string& text, int& zahl);

// int(a, n): integer of the n characters from index a; false when they do
// not exist or are not an integer as a whole.
bool leseTeilzahl(const std::string& text, std::size_t a, std::size_t n, std::int64_t& zahl);

// Mathematical remainder, never negative for a positive modulus.
inline std::int64_t modPositiv(std::int64_t a, std::int64_t m) {
    const std::int64_t r = a % m;
    return r < 0 ? r + m : r;
}

// Digit sum of 2x for a digit x (Luhn doubling).
inline int luhn(int x) { return (2 * x) % 10 + x / 5; }

// ISO/IEC 7064 MOD 11,10 check digit of n leading digit characters of text
// (all of which must be digits).
int mod1110Pruefziffer(const std::string& text, std::size_t n);

} // namespace verifier
} // namespace varnokrules_35_0
