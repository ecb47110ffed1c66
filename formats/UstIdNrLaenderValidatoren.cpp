/*
 * Country rules for VAT numbers, each taking the number without its two-letter code and answering
 * whether its length, layout and check digit fit. Most rules copy digits into a small array with
 * ziffern, form a weighted sum with gewichtet and compare a remainder with the last digit; others
 * read substrings as integers with zahl. A false from a read helper ends the check as invalid.
 * Several rules try alternative layouts in order, some built on a birth date that must exist in
 * the calendar.
 */
#include "formats/UstIdNrLaenderValidatoren.h"

#include "formats/VerifierHilfen.h"
#include "metadata/DatumParser.h"
#include "util/Calendar.h"

#include <cstdint>
#include <ctime>
#include <initializer_list>

namespace varnokrules_35_0 {

namespace {

using verifier::istZiffer;
using verifier::luhn;
using verifier::ziffer;

// Digits of the n characters from index a into d; false when one of them is
// missing or not a decimal digit.
bool ziffern(const std::string& s, std::size_t a, std::size_t n, int* d) {
    if (!verifier::nurZiffern(s, a, n)) return false;
    for (std::size_t i = 0; i < n; ++i) d[i] = ziffer(s[a + i]);
    return true;
}

// Weighted sum w0*d0 + w1*d1 + ...
int gewichtet(const int* d, std::initializer_list<int> gewichte) {
    int summe = 0;
    int i = 0;
    // There may be fewer weights than digits; only as many digits as weights are summed, so the
    // check digit can stay out of the sum.
    for (int w : gewichte) summe += w * d[i++];
    return summe;
}

// int(a, n) as the rules read it.
bool zahl(const std::string& s, std::size_t a, std::size_t n, std::int64_t& wert) {
    return verifier::leseTeilzahl(s, a, n, wert);
}

bool istGrossbuchstabe(char c) { return c >= 'A' && c <= 'Z'; }
bool istBuchstabe(char c) { return istGrossbuchstabe(c) || (c >= 'a' && c <= 'z'); }

std::string zweistellig(int wert) {
    std::string text = std::to_string(wert);
    return text.size() < 2 ? "0" + text : text;
}

// tm_year counts from 1900, so adding 1900 and taking % 100 leaves the last two digits of the
// local year.
int aktuellesJahrModulo100() {
    std::tm lokal{};
    quor::util::localNow(&lokal);
    return (lokal.tm_year + 1900) % 100;
}

} // namespace

bool AustriaValidator::check(const std::string& n) const {
    int d[8];
    if (n.size() != 9 || n[0] != 'U' || !ziffern(n, 1, 8, d)) return false;
    // Luhn doubling applies to the 2nd, 4th and 6th digits after "U", plus the fixed 4; the check
    // digit brings the sum up to a multiple of ten, so s = 36 needs 4.
    const int s = d[0] + luhn(d[1]) + d[2] + luhn(d[3]) + d[4] + luhn(d[5]) + d[6] + 4;
    return (10 - s % 10) % 10 == d[7];
}

bool BelgienValidator::check(const std::string& n) const {
    if (n.size() != 10 || !istZiffer(n[0]) || !istZiffer(n[1])) return false;
    // The first digit must be 0 and the second above 0; the last two digits must equal 97 minus
    // the first eight modulo 97, so a remainder of 1 needs 96.
    if (ziffer(n[0]) != 0 || ziffer(n[1]) <= 0) return false;
    std::int64_t pruef = 0, basis = 0;
    if (!zahl(n, 8, 2, pruef) || !zahl(n, 0, 8, basis)) return false;
    return pruef == 97 - basis % 97;
}

bool BritannienValidator::check(const std::string& n) const {
    std::int64_t k = 0;
    // Five characters mean a "GD" block 000-499 or an "HA" block 500-999; twelve carry a non-zero
    // three-digit suffix after nine digits.
    if (n.size() == 5) {
        if (!zahl(n, 2, 3, k)) return false;
        return (n.compare(0, 2, "GD") == 0 && k <= 499) ||
               (n.compare(0, 2, "HA") == 0 && k >= 500 && k <= 999);
    }
    if (n.size() == 12) {
        std::int64_t zweig = 0;
        if (!zahl(n, 9, 3, zweig) || zweig == 0) return false;
    } else if (n.size() != 9) {
        return false;
    }
    std::int64_t ganz = 0;
    int d[9];
    if (!zahl(n, 0, 9, ganz) || ganz == 0 || !ziffern(n, 0, 9, d)) return false;
    const int s = gewichtet(d, {8, 7, 6, 5, 4, 3, 2, 10, 1});
    zahl(n, 0, 7, k);
    // A sum divisible by 97 is valid unless the first seven digits fall in one of the listed
    // ranges; a sum that becomes divisible after adding 55 needs those seven digits outside 1 to
    // 1000000.
    if (s % 97 == 0)
        return !((k >= 100000 && k <= 999999) || (k >= 9490001 && k <= 9700000) ||
                 (k >= 9990001 && k <= 9999999));
    if ((s + 55) % 97 == 0) return k < 1 || k > 1000000;
    return false;
}

bool BulgarienValidator::check(const std::string& n) const {
    int d[10];
    if (n.size() == 9) {
        if (!ziffern(n, 0, 9, d)) return false;
        int r = gewichtet(d, {1, 2, 3, 4, 5, 6, 7, 8}) % 11;
        // Nine digits: the first weighting decides unless its remainder is 10, then a second
        // weighting decides, with 10 taken as 0.
        if (r != 10) return r == d[8];
        r = gewichtet(d, {3, 4, 5, 6, 7, 8, 9, 10}) % 11;
        return (r == 10 ? 0 : r) == d[8];
    }
    if (n.size() != 10 || !ziffern(n, 0, 10, d)) return false;
    // Ten digits first try a date form: month fields 1-12, 21-32 and 41-52 map back to 1-12 (23
    // becomes 03), and the rebuilt yyMMdd text must be a real date.
    const int m = 10 * d[2] + d[3];
    int monat = -1;
    if (m >= 1 && m <= 12) monat = m;
    else if (m >= 21 && m <= 32) monat = m - 20;
    else if (m >= 41 && m <= 52) monat = m - 40;
    if (monat > 0) {
        const std::string datum = n.substr(0, 2) + zweistellig(monat) + n.substr(4, 2);
        if (isGueltigesDatum(datum, "yyMMdd")) {
            const int r = gewichtet(d, {2, 4, 8, 5, 10, 9, 7, 3, 6}) % 11;
            if ((r == 10 ? 0 : r) == d[9]) return true;
        }
    }
    // If the date form fails, two more weightings are tried; in the last one a remainder of 1
    // never matches and 0 needs check digit 0.
    if (gewichtet(d, {21, 19, 17, 13, 11, 9, 7, 3, 1}) % 10 == d[9]) return true;
    const int r = gewichtet(d, {4, 3, 2, 7, 6, 5, 4, 3, 2}) % 11;
    return r != 1 && (r == 0 ? 0 : 11 - r) == d[9];
}

bool DaenemarkValidator::check(const std::string& n) const {
    int d[8];
    if (n.size() != 8 || !ziffern(n, 0, 8, d) || d[0] == 0) return false;
    // The weighted sum includes the check digit itself and must be a multiple of 11.
    return gewichtet(d, {2, 7, 6, 5, 4, 3, 2, 1}) % 11 == 0;
}

bool DeutschlandValidator::check(const std::string& n) const {
    if (n.size() != 9 || !verifier::nurZiffern(n, 0, 9) || n[0] == '0') return false;
    return verifier::mod1110Pruefziffer(n, 8) == ziffer(n[8]);
}

bool EstlandValidator::check(const std::string& n) const {
    int d[9];
    if (n.size() != 9 || !ziffern(n, 0, 9, d) || d[0] != 1 || d[1] != 0) return false;
    const int s = gewichtet(d, {3, 7, 1, 3, 7, 1, 3, 7});
    return (10 - s % 10) % 10 == d[8];
}

bool FinnlandValidator::check(const std::string& n) const {
    int d[8];
    if (n.size() != 8 || !ziffern(n, 0, 8, d)) return false;
    const int r = gewichtet(d, {7, 9, 10, 5, 8, 4, 2}) % 11;
    // A remainder of 1 would need check 10 and is rejected; 0 needs 0, anything else 11 minus the
    // remainder.
    if (r == 1) return false;
    return (r == 0 ? 0 : 11 - r) == d[7];
}

namespace {

// Character code of the French letter key: digits 0-9, letters without
// "I" and "O" from 10 to 33; -1 for anything else.
int franzoesischerCode(char c) {
    if (istZiffer(c)) return ziffer(c);
    if (c >= 'A' && c <= 'H') return 10 + (c - 'A');
    if (c >= 'J' && c <= 'N') return 18 + (c - 'J');
    if (c >= 'P' && c <= 'Z') return 23 + (c - 'P');
    return -1;
}

bool franzoesischeZiffernpruefung(const std::string& n) {
    std::int64_t k = 0, siren = 0;
    // The numeric key needs the two leading digits to equal (100 * tail + 12) mod 97 over the
    // nine-digit tail, so a tail of 0 needs 12.
    if (!verifier::nurZiffern(n, 2, 9) || !zahl(n, 0, 2, k) || !zahl(n, 2, 9, siren)) return false;
    return k == (100 * siren + 12) % 97;
}

bool franzoesischeBuchstabenpruefung(const std::string& n) {
    const int c0 = franzoesischerCode(n[0]);
    const int c1 = franzoesischerCode(n[1]);
    if (c0 < 0 || c1 < 0) return false;
    std::int64_t k;
    // A digit then a letter gives 24 * c0 + c1 - 10, a letter first gives 34 * c0 + c1 - 100, and
    // two digits leave this check; "1A" gives 24 + 10 - 10 = 24.
    if (istZiffer(n[0])) {
        if (istZiffer(n[1])) return false;
        k = 24 * c0 + c1 - 10;
    } else {
        k = 34 * c0 + c1 - 100;
    }
    std::int64_t siren = 0;
    if (!zahl(n, 2, 9, siren)) return false;
    return k % 11 == (siren + k / 11 + 1) % 11;
}

} // namespace

bool FrankreichValidator::check(const std::string& n) const {
    if (n.size() != 11) return false;
    return franzoesischeZiffernpruefung(n) || franzoesischeBuchstabenpruefung(n);
}

bool GriechenlandValidator::check(const std::string& n) const {
    int d[9];
    if (n.size() != 9 || !ziffern(n, 0, 9, d)) return false;
    // The remainder mod 11 is taken mod 10 again, so a remainder of 10 needs check 0.
    return gewichtet(d, {256, 128, 64, 32, 16, 8, 4, 2}) % 11 % 10 == d[8];
}

namespace {

// Letter value of the Irish check character: "A" 1 to "V" 22, "W" 0, else -1.
int irischerCode(char c) {
    if (c >= 'A' && c <= 'V') return c - 'A' + 1;
    if (c == 'W') return 0;
    return -1;
}

} // namespace

bool IrlandValidator::check(const std::string& n) const {
    int d[7];
    if (n.size() == 8 && istBuchstabe(n[1])) {
        // With a letter second, the five digits from index 2 and the first character go behind a
        // leading 0, so "1A23456B" weighs "0234561".
        const std::string umgestellt = std::string("0") + n.substr(2, 5) + n[0];
        if (!ziffern(umgestellt, 0, 7, d)) return false;
        return gewichtet(d, {8, 7, 6, 5, 4, 3, 2}) % 23 == irischerCode(n[7]);
    }
    if (n.size() == 8 && istZiffer(n[1])) {
        if (!ziffern(n, 0, 7, d)) return false;
        return gewichtet(d, {8, 7, 6, 5, 4, 3, 2}) % 23 == irischerCode(n[7]);
    }
    if (n.size() == 9) {
        if (!ziffern(n, 0, 7, d) || n[8] < 'A' || n[8] > 'I') return false;
        const int zusatz = n[8] - 'A' + 1;
        return (gewichtet(d, {8, 7, 6, 5, 4, 3, 2}) + 9 * zusatz) % 23 == irischerCode(n[7]);
    }
    return false;
}

bool ItalienValidator::check(const std::string& n) const {
    std::int64_t amt = 0;
    int d[11];
    if (n.size() != 11 || !zahl(n, 7, 3, amt)) return false;
    // The three digits at index 7 must be 1-100, 120, 121, 888 or 999 before the Luhn test over
    // all eleven digits.
    if (!((amt >= 1 && amt <= 100) || amt == 120 || amt == 121 || amt == 888 || amt == 999)) return false;
    if (!ziffern(n, 0, 11, d)) return false;
    const int s = d[0] + luhn(d[1]) + d[2] + luhn(d[3]) + d[4] + luhn(d[5]) + d[6] + luhn(d[7]) +
                  d[8] + luhn(d[9]);
    return (10 - s % 10) % 10 == d[10];
}

bool KroatienValidator::check(const std::string& n) const {
    if (n.size() != 11 || !verifier::nurZiffern(n, 0, 11)) return false;
    return verifier::mod1110Pruefziffer(n, 10) == ziffer(n[10]);
}

bool LettlandValidator::check(const std::string& n) const {
    int d[11];
    if (n.size() != 11 || !ziffern(n, 0, 11, d)) return false;
    const int r = gewichtet(d, {9, 1, 4, 8, 3, 10, 2, 5, 7, 6}) % 11;
    // The check digit may be 3 - r or 14 - r, never with r = 4; failing that, a real ddMMyy date
    // in the first six characters is enough.
    if (r != 4 && (d[10] == 3 - r || d[10] == 14 - r)) return true;
    std::int64_t rest = 0;
    return isGueltigesDatum(n.substr(0, 6), "ddMMyy") && zahl(n, 6, 5, rest);
}

bool LitauenValidator::check(const std::string& n) const {
    int d[12];
    if (n.size() == 9) {
        // Nine digits need 1 at index 7, twelve need 1 at index 10; the first weighting must match
        // the check digit, else the second, whose remainder 10 is taken as 0.
        if (!ziffern(n, 0, 9, d) || d[7] != 1) return false;
        return gewichtet(d, {1, 2, 3, 4, 5, 6, 7, 8}) % 11 == d[8] ||
               gewichtet(d, {3, 4, 5, 6, 7, 8, 9, 1}) % 11 % 10 == d[8];
    }
    if (n.size() == 12) {
        if (!ziffern(n, 0, 12, d) || d[10] != 1) return false;
        return gewichtet(d, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2}) % 11 == d[11] ||
               gewichtet(d, {3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4}) % 11 % 10 == d[11];
    }
    return false;
}

bool LuxemburgValidator::check(const std::string& n) const {
    std::int64_t pruef = 0, basis = 0;
    if (n.size() != 8 || !zahl(n, 6, 2, pruef) || !zahl(n, 0, 6, basis)) return false;
    // The first six digits modulo 89 give the last two, so base 100 needs 11.
    return pruef == basis % 89;
}

bool MaltaValidator::check(const std::string& n) const {
    std::int64_t basis = 0, pruef = 0;
    int d[6];
    if (n.size() != 8 || !zahl(n, 0, 6, basis) || basis < 100001) return false;
    if (!ziffern(n, 0, 6, d) || !zahl(n, 6, 2, pruef)) return false;
    // A base below 100001 is rejected earlier; the check is 37 minus the weighted remainder, so it
    // runs from 1 to 37.
    return 37 - gewichtet(d, {3, 4, 6, 7, 8, 9}) % 37 == pruef;
}

bool NiederlandeValidator::check(const std::string& n) const {
    std::int64_t zweig = 0;
    int d[9];
    // The layout is nine digits, "B" and a non-zero two-digit suffix, and a remainder of 10 never
    // matches.
    if (n.size() != 12 || n[9] != 'B' || !zahl(n, 10, 2, zweig) || zweig == 0) return false;
    if (!ziffern(n, 0, 9, d)) return false;
    const int r = gewichtet(d, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    return r != 10 && r == d[8];
}

bool PolenValidator::check(const std::string& n) const {
    int d[10];
    if (n.size() != 10 || !ziffern(n, 0, 10, d)) return false;
    const int r = gewichtet(d, {6, 5, 7, 2, 3, 4, 5, 6, 7}) % 11;
    return r != 10 && r == d[9];
}

bool PortugalValidator::check(const std::string& n) const {
    int d[9];
    if (n.size() != 9 || !ziffern(n, 0, 9, d)) return false;
    const int r = gewichtet(d, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    return (r <= 1 ? 0 : 11 - r) == d[8];
}

bool RumaenienValidator::check(const std::string& n) const {
    int d[10];
    if (n.size() < 5 || n.size() > 10) return false;
    // Five to ten digits are padded with leading zeros to ten, so "12345" becomes "0000012345" and
    // the weights line up from the right; the sum is multiplied by 10 before mod 11.
    const std::string aufgefuellt = std::string(10 - n.size(), '0') + n;
    if (!ziffern(aufgefuellt, 0, 10, d)) return false;
    const int r = 10 * gewichtet(d, {7, 5, 3, 2, 1, 7, 5, 3, 2}) % 11;
    return (r == 10 ? 0 : r) == d[9];
}

bool SchwedenValidator::check(const std::string& n) const {
    int d[10];
    std::int64_t suffix = 0;
    if (n.size() != 12 || !ziffern(n, 0, 10, d)) return false;
    const int s = luhn(d[0]) + d[1] + luhn(d[2]) + d[3] + luhn(d[4]) + d[5] + luhn(d[6]) + d[7] +
                  luhn(d[8]);
    // The Luhn test covers ten digits, and the two digits after them must read 01.
    return (10 - s % 10) % 10 == d[9] && zahl(n, 10, 2, suffix) && suffix == 1;
}

bool SlowakeiValidator::check(const std::string& n) const {
    if (n.size() != 10) return false;
    const char c2 = n[2];
    // The third digit must be 2, 3, 4, 7, 8 or 9, and the ten-digit value must exceed 999999999,
    // so it cannot start with 0, and be divisible by 11.
    if (!(c2 == '2' || c2 == '3' || c2 == '4' || c2 == '7' || c2 == '8' || c2 == '9')) return false;
    std::int64_t wert = 0;
    if (!verifier::nurZiffern(n, 0, 10) || !zahl(n, 0, 10, wert)) return false;
    return wert > 999999999 && wert % 11 == 0;
}

bool SlowenienValidator::check(const std::string& n) const {
    int d[8];
    if (n.size() != 8 || !ziffern(n, 0, 8, d) || d[0] == 0) return false;
    const int r = gewichtet(d, {8, 7, 6, 5, 4, 3, 2}) % 11;
    if (r == 0) return false;
    // A remainder of 0 is rejected and 1 needs check digit 0.
    if (r == 1) return d[7] == 0;
    return 11 - r == d[7];
}

bool SpanienValidator::check(const std::string& n) const {
    static const char kKontrollbuchstaben[] = "TRWAGMYFPDXBNJZSQVHLCKE";
    int e[8];
    if (n.size() != 9 || !verifier::nurZiffern(n, 1, 7)) return false;
    const char erstes = n[0];
    const char letztes = n[8];
    auto luhnSumme = [&e]() {
        return luhn(e[0]) + e[1] + luhn(e[2]) + e[3] + luhn(e[4]) + e[5] + luhn(e[6]);
    };
    auto eines = [](char c, const char* zeichen) {
        for (; *zeichen; ++zeichen)
            if (c == *zeichen) return true;
        return false;
    };
    // A letter last with a first letter from this set takes 'A' + (10 - Luhn sum mod 10) - 1, so
    // sum 37 gives 3 and 'C'.
    if (istBuchstabe(letztes) && eines(erstes, "ABCDEFGHNPQRSW")) {
        ziffern(n, 1, 7, e);
        return letztes == 'A' + (10 - luhnSumme() % 10) - 1;
    }
    // A digit first takes eight digits, K L M X take seven, Y puts 1 and Z puts 2 in front, and
    // the value mod 23 picks the letter from kKontrollbuchstaben.
    if (istBuchstabe(letztes) && (eines(erstes, "KLMXYZ") || istZiffer(erstes))) {
        std::int64_t wert = 0;
        if (istZiffer(erstes)) {
            if (!zahl(n, 0, 8, wert)) return false;
        } else {
            const std::string vorsatz = erstes == 'Y' ? "1" : erstes == 'Z' ? "2" : "";
            if (!verifier::leseGanzzahl(vorsatz + n.substr(1, 7), wert)) return false;
        }
        return letztes == kKontrollbuchstaben[wert % 23];
    }
    // With a digit last, the check digit at index 8 is the mod-10 complement of the Luhn sum over
    // digits 1 to 7.
    if (istZiffer(letztes) && eines(erstes, "ABCDEFGHJUV")) {
        ziffern(n, 1, 8, e);
        return (10 - luhnSumme() % 10) % 10 == e[7];
    }
    return false;
}

namespace {

// Birth-number date of a Czech id: "yy" + month (less 50 for women) + "dd".
bool tschechischesDatumGueltig(const std::string& n, std::int64_t monat) {
    if (monat > 12) monat -= 50;
    if (monat < 0) return false;  // would not be a two-digit number
    return isGueltigesDatum(n.substr(0, 2) + zweistellig(static_cast<int>(monat)) + n.substr(4, 2),
                            "yyMMdd");
}

} // namespace

bool TschechienValidator::check(const std::string& n) const {
    int d[8];
    if (n.size() == 8) {
        if (!ziffern(n, 0, 8, d) || d[0] == 9) return false;
        return (11 - gewichtet(d, {8, 7, 6, 5, 4, 3, 2}) % 11) % 10 == d[7];
    }
    if (n.size() == 9) {
        std::int64_t jahr = 0, monat = 0, rest = 0;
        // Nine digits: a year 00-53 with a real date passes outright; otherwise only a number
        // starting with 6 is weighted, where r - 2 must be the check digit and remainders 1 and 0
        // need 9 and 8.
        if (zahl(n, 0, 2, jahr) && zahl(n, 2, 2, monat) && zahl(n, 6, 3, rest) && jahr <= 53 &&
            tschechischesDatumGueltig(n, monat))
            return true;
        if (n[0] != '6' || !ziffern(n, 1, 8, d)) return false;
        const int r = gewichtet(d, {8, 7, 6, 5, 4, 3, 2}) % 11;
        return (r >= 2 && r == d[7] + 2) || (r == 1 && d[7] == 9) || (r == 0 && d[7] == 8);
    }
    if (n.size() == 10) {
        std::int64_t wert = 0, jahr = 0, monat = 0;
        // Ten digits must be divisible by 11, a year above the current two-digit year yet at most
        // 53 is rejected, the date must exist, and the five two-digit pairs must sum to a multiple
        // of 11.
        if (!verifier::nurZiffern(n, 0, 10) || !zahl(n, 0, 10, wert) || wert % 11 != 0) return false;
        zahl(n, 0, 2, jahr);
        if (aktuellesJahrModulo100() < jahr && jahr <= 53) return false;
        zahl(n, 2, 2, monat);
        if (!tschechischesDatumGueltig(n, monat)) return false;
        std::int64_t summe = 0;
        for (std::size_t a = 0; a < 10; a += 2) {
            std::int64_t paar = 0;
            zahl(n, a, 2, paar);
            summe += paar;
        }
        return summe % 11 == 0;
    }
    return false;
}

bool UngarnValidator::check(const std::string& n) const {
    int d[8];
    if (n.size() != 8 || !ziffern(n, 0, 8, d)) return false;
    const int r = gewichtet(d, {9, 7, 3, 1, 9, 7, 3}) % 10;
    return (r == 0 ? 0 : 10 - r) == d[7];
}

bool ZypernValidator::check(const std::string& n) const {
    static const int kT[10] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
    int d[8];
    if (n.size() != 9 || !ziffern(n, 0, 8, d)) return false;
    // A leading "12" is rejected; digits at even indexes go through kT, the others are added as
    // they are, and the sum mod 26 counts from 'A', so 27 gives 'B'.
    if (d[0] == 1 && d[1] == 2) return false;
    const int s = kT[d[0]] + d[1] + kT[d[2]] + d[3] + kT[d[4]] + d[5] + kT[d[6]] + d[7];
    return n[8] == 'A' + s % 26;
}

} // namespace varnokrules_35_0
