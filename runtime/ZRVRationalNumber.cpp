/*
 * Implements flagged exact arithmetic. Every operation first returns ZAHL_UNDEFINIERT for an
 * undefined operand, then computes with RationalNumber and passes the result through ergebnis,
 * which turns an overflowed number into ZAHL_UNDEFINIERT. The invalid flag is ORed, and each
 * operation derives the uncertainty flags from the operands' flags and signs. Division is
 * multiplication by a flagged reciprocal, so both go through produkt.
 */
#include "runtime/ZRVRationalNumber.h"

#include "runtime/ZRVString.h"

namespace varnokrules_35_0 {

// Constant-initialised (constexpr constructors), so other translation units
// may use them during their own static initialisation.
const ZRVRationalNumber ZRVRationalNumber::ZAHL_LEER(RationalNumber(0), false, true, true);
const ZRVRationalNumber ZRVRationalNumber::ZAHL_UNGUELTIG(RationalNumber(0), true, false, false);
const ZRVRationalNumber ZRVRationalNumber::ZAHL_UNDEFINIERT(RationalNumber(0, 0), false, false, false);

// An invalid text gives 0 with only the invalid flag, and an empty text gives 0 with both
// uncertainty flags. Only a text that is neither is parsed.
ZRVRationalNumber::ZRVRationalNumber(const ZRVString& s)
    : wert_(), invalid_(s.isInvalid()), mayBeGreater_(false), mayBeLess_(false)
{
    if (s.isInvalid() || s.isEmpty()) {
        mayBeGreater_ = s.isEmpty();
        mayBeLess_ = s.isEmpty();
    } else {
        wert_ = RationalNumber(s.getText());
    }
}

ZRVRationalNumber ZRVRationalNumber::ergebnis(const RationalNumber& r, bool invalid, bool mayBeGreater,
                                              bool mayBeLess)
{
    if (r.isUngueltig())
        return ZAHL_UNDEFINIERT;
    return ZRVRationalNumber(r, invalid, mayBeGreater, mayBeLess);
}

ZRVRationalNumber ZRVRationalNumber::operator+(const ZRVRationalNumber& b) const
{
    if (isUndefiniert() || b.isUndefiniert())
        return ZAHL_UNDEFINIERT;
    return ergebnis(wert_ + b.wert_, invalid_ || b.invalid_, mayBeGreater_ || b.mayBeGreater_,
                    mayBeLess_ || b.mayBeLess_);
}

ZRVRationalNumber ZRVRationalNumber::operator-(const ZRVRationalNumber& b) const
{
    if (isUndefiniert() || b.isUndefiniert())
        return ZAHL_UNDEFINIERT;
    // The subtrahend's flags swap: for 5 − 3 where 3 may be less, the true result may exceed 2.
    return ergebnis(wert_ - b.wert_, invalid_ || b.invalid_, mayBeGreater_ || b.mayBeLess_,
                    mayBeLess_ || b.mayBeGreater_);
}

ZRVRationalNumber ZRVRationalNumber::produkt(const ZRVRationalNumber& a, const ZRVRationalNumber& b)
{
    const bool aPos = a.wert_ > 0;
    const bool aNeg = a.wert_ < 0;
    const bool bPos = b.wert_ > 0;
    const bool bNeg = b.wert_ < 0;
    // Set when both factors may move the same way, or when one may grow next to a positive factor
    // or shrink next to a negative one. For a = 2 that may be greater and b = 3, (a.mayBeGreater_
    // && bPos) holds, so the product 6 may be greater, and kleiner stays false.
    const bool groesser = (a.mayBeGreater_ && b.mayBeGreater_) || (a.mayBeLess_ && b.mayBeLess_) ||
                          (a.mayBeGreater_ && bPos) || (a.mayBeLess_ && bNeg) || (b.mayBeGreater_ && aPos) ||
                          (b.mayBeLess_ && aNeg);
    const bool kleiner = (a.mayBeGreater_ && b.mayBeLess_) || (a.mayBeLess_ && b.mayBeGreater_) ||
                         (a.mayBeLess_ && bPos) || (a.mayBeGreater_ && bNeg) || (b.mayBeLess_ && aPos) ||
                         (b.mayBeGreater_ && aNeg);
    return ergebnis(a.wert_ * b.wert_, a.invalid_ || b.invalid_, groesser, kleiner);
}

ZRVRationalNumber ZRVRationalNumber::operator*(const ZRVRationalNumber& b) const
{
    if (isUndefiniert() || b.isUndefiniert())
        return ZAHL_UNDEFINIERT;
    return produkt(*this, b);
}

ZRVRationalNumber ZRVRationalNumber::operator/(const ZRVRationalNumber& b) const
{
    // A zero divisor is caught before kehrwert is taken, so kehrwert never receives 0.
    if (isUndefiniert() || b.isUndefiniert() || b.wert_ == 0)
        return ZAHL_UNDEFINIERT;
    // A divisor that may shrink makes its reciprocal grow, and a negative
    // divisor that may grow may cross 0, which moves the reciprocal both ways.
    const bool bPos = b.wert_ > 0;
    const bool bNeg = b.wert_ < 0;
    // For b = 4 that may be less, the first flag comes from mayBeLess_ and the second from bPos,
    // so 1/4 carries both flags.
    const ZRVRationalNumber kehrwert(b.wert_.kehrwert(), b.invalid_, b.mayBeLess_ || (bNeg && b.mayBeGreater_),
                                     b.mayBeGreater_ || (bPos && b.mayBeLess_));
    return produkt(*this, kehrwert);
}

ZRVRationalNumber ZRVRationalNumber::betrag() const
{
    if (isUndefiniert())
        return ZAHL_UNDEFINIERT;
    // For −3 that may be greater, |−3| = 3 may be greater and also less. A value of 0 can only
    // carry the greater flag.
    return ergebnis(wert_.betrag(), invalid_, mayBeGreater_ || mayBeLess_,
                    (wert_ > 0 && mayBeLess_) || (wert_ < 0 && mayBeGreater_));
}

ZRVRationalNumber ZRVRationalNumber::max(const ZRVRationalNumber& a, const ZRVRationalNumber& b)
{
    if (a.isUndefiniert() || b.isUndefiniert())
        return ZAHL_UNDEFINIERT;
    // On a tie b is chosen. Either operand may push the maximum up, but only the chosen one can
    // pull it down. For 5 that may be greater and 7, the result is 7 that may be greater.
    const ZRVRationalNumber& gewaehlt = a > b ? a : b;
    return ZRVRationalNumber(gewaehlt.wert_, a.invalid_ || b.invalid_, a.mayBeGreater_ || b.mayBeGreater_,
                             gewaehlt.mayBeLess_);
}

ZRVRationalNumber ZRVRationalNumber::min(const ZRVRationalNumber& a, const ZRVRationalNumber& b)
{
    if (a.isUndefiniert() || b.isUndefiniert())
        return ZAHL_UNDEFINIERT;
    const ZRVRationalNumber& gewaehlt = a < b ? a : b;
    return ZRVRationalNumber(gewaehlt.wert_, a.invalid_ || b.invalid_, gewaehlt.mayBeGreater_,
                             a.mayBeLess_ || b.mayBeLess_);
}

bool ZRVRationalNumber::mayBeEqual(const ZRVRationalNumber& a, const ZRVRationalNumber& b)
{
    // When a is not below b, including equal numbers, the test uses the opposite flags: a may
    // shrink or b may grow.
    if (a < b)
        return a.mayBeGreater_ || b.mayBeLess_;
    return a.mayBeLess_ || b.mayBeGreater_;
}

} // namespace varnokrules_35_0
