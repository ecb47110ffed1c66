#pragma once

#include "runtime/RationalNumber.h"

#include <cstdint>
#include <string>

namespace varnokrules_35_0 {

class ZRVString;

// The exact number of rule arithmetic together with its origin: `invalid`
// when it stems from a field that cannot be evaluated, and the two
// uncertainty flags when an absent or empty field might have made it greater
// or smaller. A value whose number is invalid is undefined: it has no result
// and every comparison with it is false. All operations carry the flags into
// their results and never allocate.
class ZRVRationalNumber
{
public:
    // An absent or empty field: 0, may be greater and may be less.
    static const ZRVRationalNumber ZAHL_LEER;
    // A field that cannot be evaluated: 0, invalid.
    static const ZRVRationalNumber ZAHL_UNGUELTIG;
    // No result: 0/0, no flags.
    static const ZRVRationalNumber ZAHL_UNDEFINIERT;

    // A literal of the rules; the text is read as RationalNumber reads it, no flags.
    explicit ZRVRationalNumber(const std::string& text) : wert_(text), invalid_(false), mayBeGreater_(false), mayBeLess_(false) {}
    // As the text constructor, for a zero-terminated literal.
    explicit ZRVRationalNumber(const char* text) : wert_(text), invalid_(false), mayBeGreater_(false), mayBeLess_(false) {}
    // The number of a field text: an invalid or empty text gives 0 with the
    // text's invalid flag and, for an empty text, both uncertainty flags.
    explicit ZRVRationalNumber(const ZRVString& s);
    // The number and the three flags as given.
    constexpr ZRVRationalNumber(const RationalNumber& wert, bool invalid, bool mayBeGreater, bool mayBeLess)
        : wert_(wert), invalid_(invalid), mayBeGreater_(mayBeGreater), mayBeLess_(mayBeLess)
    {
    }
    constexpr ZRVRationalNumber(int wert, bool invalid, bool mayBeGreater, bool mayBeLess)
        : wert_(wert), invalid_(invalid), mayBeGreater_(mayBeGreater), mayBeLess_(mayBeLess)
    {
    }
    virtual ~ZRVRationalNumber() = default;
    ZRVRationalNumber(const ZRVRationalNumber&) = default;
    ZRVRationalNumber& operator=(const ZRVRationalNumber&) = default;

    // Exact arithmetic; an undefined operand (and for `/` a divisor of 0)
    // gives ZAHL_UNDEFINIERT, else invalid if either operand is, with the
    // uncertainty flags that the operation can move the true result by.
    ZRVRationalNumber operator+(const ZRVRationalNumber& b) const;
    ZRVRationalNumber operator-(const ZRVRationalNumber& b) const;
    ZRVRationalNumber operator*(const ZRVRationalNumber& b) const;
    ZRVRationalNumber operator/(const ZRVRationalNumber& b) const;

    // The absolute value; may be greater when the value may move at all,
    // may be less when it may move toward 0.
    ZRVRationalNumber betrag() const;
    // The larger of the two (b when equal), with the flags of a maximum.
    static ZRVRationalNumber max(const ZRVRationalNumber& a, const ZRVRationalNumber& b);
    // The smaller of the two (b when equal), with the flags of a minimum.
    static ZRVRationalNumber min(const ZRVRationalNumber& a, const ZRVRationalNumber& b);

    // Rounded to k decimals half away from zero, up, or down; flags kept;
    // throws std::runtime_error for a negative k.
    ZRVRationalNumber runden(int k) const { return gerundet(k, 0); }
    ZRVRationalNumber aufrunden(int k) const { return gerundet(k, 1); }
    ZRVRationalNumber abrunden(int k) const { return gerundet(k, 2); }

    // Comparison of the numbers alone; false whenever an operand is undefined.
    bool operator==(const ZRVRationalNumber& b) const { return wert_ == b.wert_; }
    bool operator!=(const ZRVRationalNumber& b) const { return wert_ != b.wert_; }
    bool operator<(const ZRVRationalNumber& b) const { return wert_ < b.wert_; }
    bool operator<=(const ZRVRationalNumber& b) const { return wert_ <= b.wert_; }
    bool operator>(const ZRVRationalNumber& b) const { return wert_ > b.wert_; }
    bool operator>=(const ZRVRationalNumber& b) const { return wert_ >= b.wert_; }

    // Whether the number is below 0 (false when undefined).
    bool isNegativ() const { return wert_ < 0; }
    // Whether the number is above 0 (false when undefined).
    bool isPositiv() const { return wert_ > 0; }
    // Whether either uncertainty flag is set.
    bool isUnsicher() const { return mayBeGreater_ || mayBeLess_; }
    // For two values with different numbers: whether their uncertainties
    // could bring them together (the smaller may grow or the larger may shrink).
    static bool mayBeEqual(const ZRVRationalNumber& a, const ZRVRationalNumber& b);
    // The integer part of the number; throws DivisionByZero when undefined.
    std::int64_t toLong() const { return wert_.toLong(); }

    // The number.
    const RationalNumber& getWert() const { return wert_; }
    // Whether the value stems from a field that cannot be evaluated.
    bool isInvalid() const { return invalid_; }
    // Whether the true value may be greater.
    bool isMayBeGreater() const { return mayBeGreater_; }
    // Whether the true value may be less.
    bool isMayBeLess() const { return mayBeLess_; }
    // Whether there is no result (the number is invalid).
    bool isUndefiniert() const { return wert_.isUngueltig(); }

private:
    ZRVRationalNumber gerundet(int k, int art) const
    {
        return ZRVRationalNumber(wert_.runde(k, art), invalid_, mayBeGreater_, mayBeLess_);
    }
    // The product with its flags; division multiplies by the reciprocal.
    static ZRVRationalNumber produkt(const ZRVRationalNumber& a, const ZRVRationalNumber& b);
    // `r` unless its number overflowed, which leaves no result.
    static ZRVRationalNumber ergebnis(const RationalNumber& r, bool invalid, bool mayBeGreater, bool mayBeLess);

    RationalNumber wert_;
    bool invalid_;
    bool mayBeGreater_;
    bool mayBeLess_;
};

} // namespace varnokrules_35_0
