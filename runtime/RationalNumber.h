#pragma once

#include <cstdint>
#include <string>

namespace varnokrules_35_0 {

// An exact decimal number held as a fraction of two signed 64-bit integers.
// All rule arithmetic runs on it so that amounts such as 1234,56 add and
// compare without binary rounding. A plain value: copying never allocates.
//
// Every operation leaves its result reduced. A result whose reduced numerator
// or denominator would not fit into 64 bits becomes invalid instead of
// wrapping around, so an invalid value is the only failure mode of arithmetic.
class RationalNumber
{
public:
    // 0/1.
    constexpr RationalNumber() noexcept : Zaehler(0), Nenner(1), Gekuerzt(true), WertUngueltig(false) {}
    // n/1.
    constexpr RationalNumber(int n) noexcept : Zaehler(n), Nenner(1), Gekuerzt(true), WertUngueltig(false) {}
    // n/1, zero-extended.
    constexpr RationalNumber(unsigned int n) noexcept
        : Zaehler(static_cast<std::int64_t>(n)), Nenner(1), Gekuerzt(true), WertUngueltig(false)
    {
    }
    // n/1.
    constexpr RationalNumber(std::int64_t n) noexcept
        : Zaehler(n), Nenner(1), Gekuerzt(true), WertUngueltig(false)
    {
    }
    // zaehler/nenner with the sign moved onto the numerator, reduced; a
    // denominator of 0 keeps the numerator and gives an invalid value.
    constexpr RationalNumber(std::int64_t zaehler, std::int64_t nenner)
        : Zaehler(zaehler), Nenner(nenner), Gekuerzt(true), WertUngueltig(nenner == 0)
    {
        if (nenner != 0)
            normalisiere();
    }
    // The number a field text or literal denotes: every digit counts, the
    // first full stop or comma starts the decimals, any minus sign makes the
    // value negative, every other character is skipped; no digits give 0.
    explicit RationalNumber(const std::string& text) { parse(text.data(), text.size()); }
    // As the text constructor, for a zero-terminated literal.
    explicit RationalNumber(const char* text);

    // In-place arithmetic; an invalid operand or a zero divisor makes the receiver invalid.
    RationalNumber& operator+=(const RationalNumber& b);
    RationalNumber& operator-=(const RationalNumber& b);
    RationalNumber& operator*=(const RationalNumber& b);
    RationalNumber& operator/=(const RationalNumber& b);

    // Arithmetic on a copy of the left operand.
    RationalNumber operator+(const RationalNumber& b) const { return RationalNumber(*this) += b; }
    RationalNumber operator-(const RationalNumber& b) const { return RationalNumber(*this) -= b; }
    RationalNumber operator*(const RationalNumber& b) const { return RationalNumber(*this) *= b; }
    RationalNumber operator/(const RationalNumber& b) const { return RationalNumber(*this) /= b; }
    RationalNumber operator+(std::int64_t b) const { return RationalNumber(*this) += RationalNumber(b); }
    RationalNumber operator-(std::int64_t b) const { return RationalNumber(*this) -= RationalNumber(b); }
    RationalNumber operator*(std::int64_t b) const { return RationalNumber(*this) *= RationalNumber(b); }
    RationalNumber operator/(std::int64_t b) const { return RationalNumber(*this) /= RationalNumber(b); }

    // Exact comparisons; each of the six, != included, is false when either operand is invalid.
    bool operator<(const RationalNumber& b) const { return usable() && b.usable() && kleiner(*this, b); }
    bool operator>(const RationalNumber& b) const { return usable() && b.usable() && kleiner(b, *this); }
    bool operator==(const RationalNumber& b) const { return usable() && b.usable() && gleich(*this, b); }
    bool operator!=(const RationalNumber& b) const { return usable() && b.usable() && !gleich(*this, b); }
    bool operator<=(const RationalNumber& b) const { return usable() && b.usable() && !kleiner(b, *this); }
    bool operator>=(const RationalNumber& b) const { return usable() && b.usable() && !kleiner(*this, b); }
    bool operator<(std::int64_t b) const { return *this < RationalNumber(b); }
    bool operator>(std::int64_t b) const { return *this > RationalNumber(b); }
    bool operator==(std::int64_t b) const { return *this == RationalNumber(b); }
    bool operator!=(std::int64_t b) const { return *this != RationalNumber(b); }
    bool operator<=(std::int64_t b) const { return *this <= RationalNumber(b); }
    bool operator>=(std::int64_t b) const { return *this >= RationalNumber(b); }

    // The negated value (invalid when the negation leaves 64 bits).
    RationalNumber operator-() const;
    // The absolute value (invalid when it leaves 64 bits).
    RationalNumber betrag() const;
    // 1/x with the sign on the numerator; invalid for 0.
    RationalNumber kehrwert() const;
    // Reduces by the greatest common divisor; without `force` only when not yet reduced.
    void kuerze(bool force);
    // A new value rounded to `kommastellen` decimals: `art` 1 toward plus
    // infinity, 2 toward minus infinity, any other half away from zero. An
    // invalid value comes back unchanged; more than 18 decimals give an
    // invalid value. Throws std::runtime_error for a negative `kommastellen`.
    RationalNumber runde(int kommastellen, int art) const;

    // "Zaehler" or "Zaehler/Nenner"; "Ungueltiger Wert" for an invalid value.
    std::string toString() const;
    // Rounded as runde() does, written with "," and exactly `kommastellen`
    // decimals; "Ungueltiger Wert" for an invalid value.
    std::string toString(int kommastellen, int art) const;
    // The integer part, truncated toward zero; throws DivisionByZero for an invalid value.
    std::int64_t toLong() const;

    // Whether the value is invalid (no number).
    bool isUngueltig() const { return WertUngueltig; }
    // Marks the value invalid.
    void setUngueltig() { WertUngueltig = true; }
    // The numerator; it carries the sign.
    std::int64_t getZaehler() const { return Zaehler; }
    // The denominator; positive for every valid value.
    std::int64_t getNenner() const { return Nenner; }
    // Whether the fraction is reduced.
    bool isGekuerzt() const { return Gekuerzt; }

private:
    bool usable() const { return !WertUngueltig && Nenner != 0; }
    static bool kleiner(const RationalNumber& a, const RationalNumber& b)
    {
        if (a.Nenner == b.Nenner)
            return a.Zaehler < b.Zaehler;
        // Denominators are positive, so cross-multiplying keeps the order;
        // 128 bits hold both products exactly.
        return static_cast<__int128>(a.Zaehler) * b.Nenner < static_cast<__int128>(b.Zaehler) * a.Nenner;
    }
    static bool gleich(const RationalNumber& a, const RationalNumber& b)
    {
        if (a.Nenner == b.Nenner)
            return a.Zaehler == b.Zaehler;
        return static_cast<__int128>(a.Zaehler) * b.Nenner == static_cast<__int128>(b.Zaehler) * a.Nenner;
    }
    // Sign onto the numerator and reduction after the two-integer constructor.
    void normalisiere();
    // Stores zaehler/nenner (nenner > 0) reduced, or the invalid value when
    // the reduced fraction does not fit into 64 bits.
    void setze(__int128 zaehler, __int128 nenner);
    void addiere(const RationalNumber& b, bool abziehen);
    void parse(const char* text, std::size_t laenge);

    std::int64_t Zaehler;
    std::int64_t Nenner;
    bool Gekuerzt;
    bool WertUngueltig;
};

} // namespace varnokrules_35_0
