/*
 * Joins a SimpleDate and a SimpleTime into one timestamp, taking the current time from a single
 * ClockReading. Comparison and difference work on the sum of both parts' milliseconds. Overflow in
 * that arithmetic raises boost::numeric exceptions. Day carries from the time part are applied
 * after the date part moves.
 */
#include "util/QuorDate.h"

#include <algorithm>
#include <boost/numeric/conversion/cast.hpp>
#include <limits>
#include <cstdio>

#include "util/ByteText.h"

namespace quor { namespace util {

namespace {

constexpr std::int64_t millisecondsPerDay = 86400000;

[[noreturn]] void overflow(bool negative) {
    if (negative)
        throw boost::numeric::negative_overflow();
    throw boost::numeric::positive_overflow();
}

}  // namespace

QuorDate::QuorDate() : QuorDate(Clock::system()) {}

// Date and time from one reading: two readings could straddle midnight and be a day apart.
QuorDate::QuorDate(const Clock& clock) : QuorDate(clock.now()) {}

// tm counts years from 1900 and months from 0, and both are moved to the full year and a month
// counted from 1.
QuorDate::QuorDate(const ClockReading& now)
    : SimpleDate(now.local.tm_year + 1900, now.local.tm_mon + 1, now.local.tm_mday),
      SimpleTime(now.local.tm_hour, now.local.tm_min, now.local.tm_sec, now.millisecond) {}

QuorDate::QuorDate(const SimpleDate& date, const SimpleTime& time) : SimpleDate(date), SimpleTime(time) {}

// Both bases start at zero and are overwritten by parsing. The text is split at its first space,
// and a missing time part means midnight.
QuorDate::QuorDate(const std::string& text) : SimpleDate(0, 0, 0), SimpleTime(0, 0, 0, 0) {
    std::string datePart, timePart;
    splitAtFirst(" ", text, datePart, timePart);
    SimpleDate::parse(datePart);
    SimpleTime::parse(timePart.empty() ? std::string("00:00:00") : timePart);
}

QuorDate::~QuorDate() = default;

std::int64_t QuorDate::toMilliseconds() const {
    std::int64_t result = 0;
    const std::int64_t time = SimpleTime::toMilliseconds();
    // Two addends can only overflow when they share a sign, so the sign of the time part tells the
    // direction.
    if (__builtin_add_overflow(SimpleDate::toMilliseconds(), time, &result))
        overflow(time < 0);
    return result;
}

DateTimeSpan QuorDate::difference(const QuorDate& other) const {
    std::int64_t d = 0;
    // An overflowing this minus other has the opposite sign of other, and that sign picks the
    // exception.
    if (__builtin_sub_overflow(toMilliseconds(), other.toMilliseconds(), &d))
        overflow(other.toMilliseconds() > 0);
    DateTimeSpan span{};
    span.nonNegative = d >= 0;
    // numeric_cast raises when the day count leaves int, and INT_MIN is refused because its
    // negation does not fit. For example, d of -90000000 gives days 1, hours 1 and nonNegative
    // false.
    const int signedDays = boost::numeric_cast<int>(d / millisecondsPerDay);
    if (signedDays == std::numeric_limits<int>::min())
        throw boost::numeric::negative_overflow();  // its magnitude is no int
    span.days = signedDays < 0 ? -signedDays : signedDays;
    std::int64_t rest = d % millisecondsPerDay;
    if (rest < 0)
        rest = -rest;
    span.hours = static_cast<int>(rest / 3600000);
    span.minutes = static_cast<int>(rest / 60000 % 60);
    span.seconds = static_cast<int>(rest / 1000 % 60);
    span.milliseconds = static_cast<int>(rest % 1000);
    return span;
}

QuorDate QuorDate::plusDays(int n) const {
    QuorDate result(*this);
    result.addDays(n);
    return result;
}

QuorDate QuorDate::minusDays(int n) const {
    QuorDate result(*this);
    result.subtractDays(n);
    return result;
}

QuorDate& QuorDate::operator+=(int days) {
    addDays(days);
    return *this;
}

QuorDate& QuorDate::operator-=(int days) {
    subtractDays(days);
    return *this;
}

void QuorDate::add(int y, int mo, int d, int h, int mi, int s, int ms) {
    // The time part runs first so its day carry is known before the date moves.
    const int carry = SimpleTime::add(h, mi, s, ms);
    SimpleDate::add(y, mo, d);
    addDays(carry);  // the same as adding the date (y, mo, d + carry), without int overflow
}

void QuorDate::subtract(int y, int mo, int d, int h, int mi, int s, int ms) {
    const int carry = SimpleTime::subtract(h, mi, s, ms);
    SimpleDate::subtract(y, mo, d);
    addDays(carry);  // the same as subtracting the date (y, mo, d - carry), without int overflow
}

std::string QuorDate::format(const std::string& pattern) const {
    return SimpleDate::format(SimpleTime::format(replaceAll(pattern, "%c", toString())));
}

std::string QuorDate::toString() const {
    return SimpleTime::toString() + " " + SimpleDate::toString();
}

bool QuorDate::parseCompactTimestamp(const std::string& text, QuorDate& result) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // Each field is width-limited, so no conversion can overflow.
    if (std::sscanf(text.c_str(), "%4d%2d%2d%2d%2d%2d", &y, &mo, &d, &h, &mi, &s) == EOF)
        return false;
    result.year = y;
    result.month = mo;
    result.day = d;
    result.hour = h;
    result.minute = mi;
    result.second = s;
    result.millisecond = 0;
    return true;
}

}}  // namespace quor::util
