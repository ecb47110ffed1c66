#pragma once

#include "runtime/ZRVRationalNumber.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>

namespace varnokrules_35_0 {

// A date value of the rules: a calendar date or no date (not-a-date), with
// the flags `empty` (absent or empty field) and `invalid` (field that cannot
// be evaluated).
class ZRVDate
{
public:
    // Codes of the date part and the unit of a difference.
    static constexpr int JAHR = 1;
    static constexpr int MONAT = 2;
    static constexpr int TAG = 5;

    // The date with its two flags as given.
    ZRVDate(const boost::gregorian::date& datum, bool empty, bool invalid)
        : datum_(datum), empty_(empty), invalid_(invalid)
    {
    }
    virtual ~ZRVDate() = default;
    ZRVDate(const ZRVDate&) = default;
    ZRVDate& operator=(const ZRVDate&) = default;

    // Equal day numbers (two values without a date are equal); flags play no part.
    bool operator==(const ZRVDate& b) const { return datum_ == b.datum_; }

    // The year (code 1), month (code 2) or day of the month (any other code)
    // of `d`; ZAHL_UNGUELTIG or ZAHL_LEER by the flags, a plain 0 for no date.
    static ZRVRationalNumber getDatumsteil(const ZRVDate& d, int code);
    // Whole years (code 1), whole months (code 2) or days (any other code)
    // from `a` to `b`, negative when `b` lies before `a`; ZAHL_UNGUELTIG or
    // ZAHL_LEER by the flags of either, a plain 0 when either has no date.
    static ZRVRationalNumber getDifferenz(const ZRVDate& a, const ZRVDate& b, int code);

    // The date, or not-a-date.
    const boost::gregorian::date& getDatum() const { return datum_; }
    // Whether the value stems from an absent or empty field.
    bool isEmpty() const { return empty_; }
    // Whether the value stems from a field that cannot be evaluated.
    bool isInvalid() const { return invalid_; }

private:
    boost::gregorian::date datum_;
    bool empty_;
    bool invalid_;
};

} // namespace varnokrules_35_0
