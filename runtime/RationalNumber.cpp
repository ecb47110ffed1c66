/*
 * Implements the exact fraction arithmetic of RationalNumber: parsing number texts, the four
 * operations, negation, reciprocal, rounding and text output. Arithmetic results pass through
 * setze or kuerze, which reduce by a binary greatest common divisor. Sums and products are formed
 * in 128 bits, so a result whose reduced form fits 64 bits stays exact, and only one that still
 * does not fit becomes invalid. An invalid operand spreads to the receiver instead of throwing.
 * Only toLong and a negative rounding precision throw.
 */
#include "runtime/RationalNumber.h"

#include "runtime/Exceptions.h"

#include <charconv>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace varnokrules_35_0 {

namespace {

using Int128 = __int128;
using UInt128 = unsigned __int128;

// The 64-bit range as 128-bit constants, so passt64 can test whether an intermediate result can be
// stored.
constexpr Int128 kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr Int128 kMax64 = std::numeric_limits<std::int64_t>::max();

// Powers of ten up to the largest one a 64-bit integer holds.
constexpr std::uint64_t kZehnHoch[19] = {1ULL,
                                         10ULL,
                                         100ULL,
                                         1000ULL,
                                         10000ULL,
                                         100000ULL,
                                         1000000ULL,
                                         10000000ULL,
                                         100000000ULL,
                                         1000000000ULL,
                                         10000000000ULL,
                                         100000000000ULL,
                                         1000000000000ULL,
                                         10000000000000ULL,
                                         100000000000000ULL,
                                         1000000000000000ULL,
                                         10000000000000000ULL,
                                         100000000000000000ULL,
                                         1000000000000000000ULL};

bool passt64(Int128 v) { return v >= kMin64 && v <= kMax64; }

std::uint64_t betrag64(std::int64_t v)
{
    // Through unsigned arithmetic so that the smallest 64-bit value has a magnitude too.
    return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

// Same as betrag64 in 128 bits; the unsigned subtraction gives the smallest 128-bit value a
// magnitude without overflow.
UInt128 betrag128(Int128 v) { return v < 0 ? 0 - static_cast<UInt128>(v) : static_cast<UInt128>(v); }

int nullbits128(UInt128 v)
{
    const auto unten = static_cast<std::uint64_t>(v);
    // Counts trailing zero bits from the low word, or 64 plus those of the high word when the low
    // word is zero. __builtin_ctzll is undefined for 0, so callers must not pass 0; ggt128 checks
    // for zero first and keeps b nonzero inside its loop.
    return unten != 0 ? __builtin_ctzll(unten) : 64 + __builtin_ctzll(static_cast<std::uint64_t>(v >> 64));
}

// Binary greatest common divisor; 0 when either argument is 0, so that a
// zero numerator keeps its denominator.
std::uint64_t ggt(std::uint64_t a, std::uint64_t b)
{
    if (a == 0 || b == 0)
        return 0;
    // gemeinsam is the number of factors of two that both arguments share; the loop then works on
    // odd values, and the factor is put back on return. Example ggt(12, 18): gemeinsam 1, a 3, b 9
    // then 6 then 3 then 0, result 3<<1 = 6.
    const int gemeinsam = __builtin_ctzll(a | b);
    a >>= __builtin_ctzll(a);
    do {
        b >>= __builtin_ctzll(b);
        if (a > b) {
            const std::uint64_t t = a;
            a = b;
            b = t;
        }
        // The swap keeps b >= a, so the subtraction never wraps. b - a of two odd values is even,
        // so the next pass shifts it down again.
        b -= a;
    } while (b != 0);
    return a << gemeinsam;
}

// The same algorithm in 128 bits, used by setze to reduce wide fractions before narrowing them.
UInt128 ggt128(UInt128 a, UInt128 b)
{
    if (a == 0 || b == 0)
        return 0;
    const int gemeinsam = nullbits128(a | b);
    a >>= nullbits128(a);
    do {
        b >>= nullbits128(b);
        if (a > b) {
            const UInt128 t = a;
            a = b;
            b = t;
        }
        b -= a;
    } while (b != 0);
    return a << gemeinsam;
}

void schreibeZahl(std::string& ziel, std::uint64_t wert)
{
    // 24 characters hold any 64-bit integer in decimal, sign included (at most 20).
    char puffer[24];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, wert).ptr;
    ziel.append(puffer, ende);
}

void schreibeZahl(std::string& ziel, std::int64_t wert)
{
    char puffer[24];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, wert).ptr;
    ziel.append(puffer, ende);
}

} // namespace

RationalNumber::RationalNumber(const char* text)
{
    // A null pointer reads as an empty text and so gives 0/1.
    parse(text, text != nullptr ? std::strlen(text) : 0);
}

void RationalNumber::normalisiere()
{
    // A positive denominator needs only reduction. A negative one moves its sign to the numerator
    // by negating both parts: 3/-6 becomes setze(-3, 6), which gives -1/2.
    if (Nenner > 0) {
        Gekuerzt = false;
        kuerze(true);
    } else {
        // Negating in 128 bits: the smallest 64-bit value has no 64-bit negation.
        setze(-static_cast<Int128>(Zaehler), -static_cast<Int128>(Nenner));
    }
}

void RationalNumber::setze(Int128 zaehler, Int128 nenner)
{
    WertUngueltig = false;
    // The common case: both parts fit, so they are stored and reduced in 64 bits.
    if (passt64(zaehler) && passt64(nenner)) {
        Zaehler = static_cast<std::int64_t>(zaehler);
        Nenner = static_cast<std::int64_t>(nenner);
        Gekuerzt = false;
        kuerze(true);
        return;
    }
    if (zaehler == 0) {
        // Zero is exact whatever its denominator; keep it rather than lose it.
        Zaehler = 0;
        Nenner = 1;
        Gekuerzt = true;
        return;
    }
    if (nenner != 1) {
        // Only an oversized fraction is reduced in 128 bits, before the range test, so 2^64/4
        // still ends up exact as 2^62/1. nenner is positive by setze's precondition, so the
        // unsigned cast keeps its value.
        const UInt128 g = ggt128(betrag128(zaehler), static_cast<UInt128>(nenner));
        if (g > 1) {
            zaehler /= static_cast<Int128>(g);
            nenner /= static_cast<Int128>(g);
        }
    }
    Gekuerzt = true;
    if (passt64(zaehler) && passt64(nenner)) {
        Zaehler = static_cast<std::int64_t>(zaehler);
        Nenner = static_cast<std::int64_t>(nenner);
    } else {
        // Still too wide after reduction: the invalid state 0/0.
        Zaehler = 0;
        Nenner = 0;
        WertUngueltig = true;
    }
}

namespace {

// Reads the digits of a number text into numerator and denominator (a factor of ten in the
// denominator per digit after a '.' or ','; a '-' makes it negative). False when one of them
// would grow beyond `grenze`.
template <class Zahl>
bool leseBruch(const char* text, std::size_t laenge, Zahl grenze, Zahl& zaehler, Zahl& nenner, bool& negativ)
{
    zaehler = 0;
    nenner = 1;
    negativ = false;
    bool trenner = false;
    bool passt = true;
    for (std::size_t i = 0; i < laenge; ++i) {
        const char c = text[i];
        // Subtracting '0' in unsigned arithmetic turns every non-digit, including characters below
        // '0', into 10 or more, so one comparison tests for a digit.
        const unsigned ziffer = static_cast<unsigned char>(c) - static_cast<unsigned>('0');
        if (ziffer < 10) {
            // The test comes before the step, so a bound of at most (max-9)/10 keeps zaehler*10+9
            // in range. Once it fails, later digits are ignored and only the return value reports
            // it.
            if (zaehler > grenze || nenner > grenze)
                passt = false;
            else {
                zaehler = zaehler * 10 + ziffer;
                // Only digits after a separator scale the denominator, and a second separator
                // changes nothing because trenner stays set: "12,5" gives 125/10, and "1.2.3"
                // gives 123/100.
                if (trenner)
                    nenner *= 10;
            }
        } else if (c == '.' || c == ',')
            trenner = true;
        else if (c == '-')
            negativ = true;
    }
    return passt;
}

} // namespace

void RationalNumber::parse(const char* text, std::size_t laenge)
{
    bool negativ = false;
    if (laenge <= 18) {
        // Eighteen characters hold at most eighteen digits: numerator and denominator fit 64 bits.
        std::uint64_t zaehler = 0;
        std::uint64_t nenner = 1;
        // A bound of all ones never trips. The length limit alone keeps both values below 10^18
        // and so below 2^63, which makes the signed casts exact.
        leseBruch<std::uint64_t>(text, laenge, ~std::uint64_t{0}, zaehler, nenner, negativ);
        const auto z = static_cast<std::int64_t>(zaehler);
        WertUngueltig = false;
        Zaehler = negativ ? -z : z;
        Nenner = static_cast<std::int64_t>(nenner);
        Gekuerzt = false;
        kuerze(true);
        return;
    }
    // 128 bits take 38 digits; a longer digit run no longer has a 64-bit fraction anyway.
    constexpr UInt128 kGrenze = (~static_cast<UInt128>(0) >> 1) / 10 - 9;
    UInt128 zaehler = 0;
    UInt128 nenner = 1;
    // Overflow while reading gives the invalid 0/0, marked as reduced.
    if (!leseBruch<UInt128>(text, laenge, kGrenze, zaehler, nenner, negativ)) {
        Zaehler = 0;
        Nenner = 0;
        Gekuerzt = true;
        WertUngueltig = true;
        return;
    }
    const Int128 z = static_cast<Int128>(zaehler);
    // setze reduces in 128 bits, so a long text can still give a 64-bit value:
    // "1,00000000000000000000" reads as 10^20/10^20 and ends as 1/1.
    setze(negativ ? -z : z, static_cast<Int128>(nenner));
}

void RationalNumber::kuerze(bool force)
{
    // Without force, a value already marked reduced is left alone; every call in this file passes
    // true.
    if (!force && Gekuerzt)
        return;
    // A denominator of 1 is already in lowest terms. A zero numerator makes ggt return 0, which
    // skips the division and leaves 0/10 as it is; comparisons still treat it as equal to 0/1 by
    // cross-multiplying.
    if (Nenner != 1) {
        const std::uint64_t g = ggt(betrag64(Zaehler), betrag64(Nenner));
        if (g > 1) {
            // Valid denominators are below 2^63, so g fits the signed type.
            Zaehler /= static_cast<std::int64_t>(g);
            Nenner /= static_cast<std::int64_t>(g);
        }
    }
    Gekuerzt = true;
}

void RationalNumber::addiere(const RationalNumber& b, bool abziehen)
{
    // The receiver is marked invalid but keeps its numerator and denominator.
    if (!usable() || !b.usable()) {
        WertUngueltig = true;
        return;
    }
    // Equal denominators: the numerators are added directly, falling back to 128 bits only on
    // overflow.
    if (Nenner == b.Nenner) {
        std::int64_t summe;
        const bool ueberlauf = abziehen ? __builtin_sub_overflow(Zaehler, b.Zaehler, &summe)
                                        : __builtin_add_overflow(Zaehler, b.Zaehler, &summe);
        if (!ueberlauf) {
            Zaehler = summe;
            Gekuerzt = false;
            kuerze(true);
        } else {
            const Int128 z = abziehen ? static_cast<Int128>(Zaehler) - b.Zaehler
                                      : static_cast<Int128>(Zaehler) + b.Zaehler;
            setze(z, Nenner);
        }
        return;
    }
    // Different denominators are brought to their least common multiple rather than their product,
    // which keeps the intermediate values small. Example 1/6 + 1/4: g 2, anteilA 3, anteilB 2,
    // numerator 1*2 + 1*3 = 5, denominator 4*3 = 12.
    const auto g = static_cast<std::int64_t>(ggt(static_cast<std::uint64_t>(Nenner), static_cast<std::uint64_t>(b.Nenner)));
    const std::int64_t anteilA = Nenner / g;
    const std::int64_t anteilB = b.Nenner / g;
    const Int128 links = static_cast<Int128>(Zaehler) * anteilB;
    const Int128 rechts = static_cast<Int128>(b.Zaehler) * anteilA;
    setze(abziehen ? links - rechts : links + rechts, static_cast<Int128>(b.Nenner) * anteilA);
}

RationalNumber& RationalNumber::operator+=(const RationalNumber& b)
{
    addiere(b, false);
    return *this;
}

RationalNumber& RationalNumber::operator-=(const RationalNumber& b)
{
    addiere(b, true);
    return *this;
}

RationalNumber& RationalNumber::operator*=(const RationalNumber& b)
{
    if (!usable() || !b.usable()) {
        WertUngueltig = true;
        return *this;
    }
    // The product of two 64-bit values always fits 128 bits; setze then reduces it and tests the
    // range.
    setze(static_cast<Int128>(Zaehler) * b.Zaehler, static_cast<Int128>(Nenner) * b.Nenner);
    return *this;
}

RationalNumber& RationalNumber::operator/=(const RationalNumber& b)
{
    // A zero divisor marks the receiver invalid instead of throwing.
    if (!usable() || !b.usable() || b.Zaehler == 0) {
        WertUngueltig = true;
        return *this;
    }
    Int128 z = static_cast<Int128>(Zaehler) * b.Nenner;
    Int128 n = static_cast<Int128>(Nenner) * b.Zaehler;
    // A negative divisor leaves a negative denominator here, and flipping both signs meets setze's
    // rule. Example (1/2)/(-3/4): z 4, n -6, flipped to -4/6, reduced to -2/3.
    if (n < 0) {
        z = -z;
        n = -n;
    }
    setze(z, n);
    return *this;
}

RationalNumber RationalNumber::operator-() const
{
    RationalNumber r(*this);
    // The negation of the smallest 64-bit value does not fit 64 bits, so the copy is marked
    // invalid and keeps its numerator.
    if (Zaehler == std::numeric_limits<std::int64_t>::min())
        r.WertUngueltig = true;
    else
        r.Zaehler = -Zaehler;
    return r;
}

// Both branches copy the invalid flag, so an invalid value stays invalid.
RationalNumber RationalNumber::betrag() const { return Zaehler < 0 ? -*this : *this; }

RationalNumber RationalNumber::kehrwert() const
{
    RationalNumber r(*this);
    if (!usable())
        return r;
    // For 0 the result is invalid, with the old denominator moved to the numerator and 0 as the
    // denominator.
    if (Zaehler == 0) {
        r.Zaehler = Nenner;
        r.Nenner = 0;
        r.WertUngueltig = true;
    } else if (Zaehler == std::numeric_limits<std::int64_t>::min()) {
        r.WertUngueltig = true;
    } else {
        // Swapping the two parts while keeping the sign on the numerator turns -2/3 into -3/2; a
        // reduced operand gives a reduced result.
        r.Zaehler = Zaehler < 0 ? -Nenner : Nenner;
        r.Nenner = Zaehler < 0 ? -Zaehler : Zaehler;
    }
    return r;
}

RationalNumber RationalNumber::runde(int kommastellen, int art) const
{
    if (kommastellen < 0)
        throw std::runtime_error("Fehlerhafter Aufruf: die Methode RationalNumber::runde darf nicht mit einem "
                                 "negativen Wert fuer 'kommastellen' aufgerufen werden.");
    if (!usable())
        return *this;
    RationalNumber ergebnis(*this);
    if (kommastellen > 18) {
        ergebnis.WertUngueltig = true;
        return ergebnis;
    }
    // p is 10^kommastellen. The magnitude times p is formed in 128 bits, so q is the truncated
    // scaled value and rest is what was dropped. Example 7/8 to 2 places: mp 700, q 87, rest 4,
    // and under the default rule 8 >= 8 makes it 88, so 88/100 = 22/25.
    const std::uint64_t p = kZehnHoch[kommastellen];
    const UInt128 mp = static_cast<UInt128>(betrag64(Zaehler)) * p;
    const auto nenner = static_cast<std::uint64_t>(Nenner);
    UInt128 q = mp / nenner;
    const UInt128 rest = mp % nenner;
    const bool negativ = Zaehler < 0;
    // Rounding works on the magnitude: art 1 raises only positive values, and art 2 raises the
    // magnitude of negative ones, giving toward plus and toward minus infinity.
    switch (art) {
    case 1:
        if (!negativ && rest != 0)
            ++q;
        break;
    case 2:
        if (negativ && rest != 0)
            ++q;
        break;
    default:
        // The dropped part rest/(Nenner*p) is at least half a unit of the last place.
        if (2 * rest >= nenner)
            ++q;
        break;
    }
    const auto betragQ = static_cast<Int128>(q);
    // setze reduces the result and makes it invalid if q no longer fits 64 bits.
    ergebnis.setze(negativ ? -betragQ : betragQ, static_cast<Int128>(p));
    return ergebnis;
}

std::string RationalNumber::toString() const
{
    if (!usable())
        return "Ungueltiger Wert";
    std::string text;
    schreibeZahl(text, Zaehler);
    if (Nenner != 1) {
        text += '/';
        schreibeZahl(text, Nenner);
    }
    return text;
}

std::string RationalNumber::toString(int kommastellen, int art) const
{
    if (kommastellen < 0)
        throw std::runtime_error("Fehlerhafter Aufruf: die Methode RationalNumber::toString darf nicht mit einem "
                                 "negativen Wert fuer 'kommastellen' aufgerufen werden.");
    if (!usable())
        return "Ungueltiger Wert";
    const RationalNumber gerundet = runde(kommastellen, art);
    if (!gerundet.usable())
        return "Ungueltiger Wert";
    std::string text;
    // Room for the sign, the integer part, the comma and the decimals.
    text.reserve(24 + static_cast<std::size_t>(kommastellen));
    if (gerundet.Zaehler < 0)
        text += '-';
    const std::uint64_t betrag = betrag64(gerundet.Zaehler);
    const auto nenner = static_cast<std::uint64_t>(gerundet.Nenner);
    // After rounding, the denominator divides 10^kommastellen, so long division yields exact
    // digits. Example -22/25 with 2 places: "-", 0, ",", then 220/25 = 8 remainder 20 and 200/25 =
    // 8, giving "-0,88".
    schreibeZahl(text, betrag / nenner);
    if (kommastellen > 0) {
        text += ',';
        UInt128 rest = betrag % nenner;
        for (int i = 0; i < kommastellen; ++i) {
            rest *= 10;
            text += static_cast<char>('0' + static_cast<int>(rest / nenner));
            rest %= nenner;
        }
    }
    return text;
}

std::int64_t RationalNumber::toLong() const
{
    // The message carries the raw fields so the invalid state can be read off. It is thrown as
    // DivisionByZero whatever made the value invalid.
    if (!usable()) {
        std::string text = "In Class RationalNumber. [Zaehler=";
        schreibeZahl(text, Zaehler);
        text += ", Nenner=";
        schreibeZahl(text, Nenner);
        text += ", Gekuerzt=";
        text += Gekuerzt ? '1' : '0';
        text += ", WertUngueltig=";
        text += WertUngueltig ? '1' : '0';
        text += ']';
        throw DivisionByZero(text);
    }
    // C++ integer division truncates toward zero: -7/2 gives -3.
    return Zaehler / Nenner;
}

} // namespace varnokrules_35_0
