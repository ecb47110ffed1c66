/*
 * Holds a time of day as four fields and does its arithmetic on milliseconds since midnight. add
 * and subtract fold the sum or difference back into one day with floor division and return the
 * days carried, which the operators drop. toSeconds treats each out-of-range field as 0, so every
 * comparison and sum sees those fields as 0 while millisecond is used as it is. The clock
 * constructor takes one reading for all fields.
 */
#include "util/SimpleTime.h"

#include "util/ByteText.h"
#include "util/CharacterText.h"
#include "util/Conversion.h"
#include "util/NumberText.h"
#include "util/Separators.h"

namespace quor { namespace util {

namespace {

constexpr std::int64_t millisecondsPerDay = 86400000;

std::string digits(int value, int width) {
    return signedZeroPaddedNumber(util::toString(value), width);
}

// Floor division and its non-negative remainder.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    // Division truncates toward zero, so a negative a with a remainder is stepped down: -1 /
    // 86,400,000 gives -1. Callers pass a positive b.
    std::int64_t q = a / b;
    if (a % b != 0 && a < 0)
        --q;
    return q;
}

}  // namespace

SimpleTime::SimpleTime(int hour, int minute, int second, int millisecond)
    : millisecond(millisecond), second(second), minute(minute), hour(hour) {}

SimpleTime::SimpleTime() : SimpleTime(Clock::system()) {}

SimpleTime::SimpleTime(const Clock& clock) {
    // One reading for all four fields, so that the milliseconds belong to the same second.
    const ClockReading now = clock.now();
    hour = now.local.tm_hour;
    minute = now.local.tm_min;
    second = now.local.tm_sec;
    millisecond = now.millisecond;
}

SimpleTime::~SimpleTime() = default;

int SimpleTime::toSeconds() const {
    // Out-of-range fields count as 0: 25:10:00 counts as 00:10:00, 600 seconds.
    const int s = (second >= 0 && second <= 59) ? second : 0;
    const int m = (minute >= 0 && minute <= 59) ? minute : 0;
    const int h = (hour >= 0 && hour <= 23) ? hour : 0;
    return s + 60 * m + 3600 * h;
}

std::int64_t SimpleTime::toMilliseconds() const {
    // millisecond is added unchecked, so a value of 1,500 adds one and a half seconds.
    return millisecond + 1000LL * toSeconds();
}

void SimpleTime::setFromMilliseconds(std::int64_t n) {
    // Values outside one day become midnight rather than wrapping.
    if (n < 0 || n >= millisecondsPerDay)
        n = 0;
    hour = static_cast<int>(n / 3600000);
    minute = static_cast<int>(n / 60000 % 60);
    second = static_cast<int>(n / 1000 % 60);
    millisecond = static_cast<int>(n % 1000);
}

void SimpleTime::setFromSeconds(std::int64_t n) {
    // Out-of-range seconds give midnight as out-of-range milliseconds do (and cannot overflow).
    setFromMilliseconds(n >= 0 && n < millisecondsPerDay / 1000 ? n * 1000 : -1);
    millisecond = 0;
}

int SimpleTime::add(int h, int m, int s, int ms) {
    // The added time also passes through toSeconds, so add(0, 90, 0, 0) adds no minutes. Example:
    // 23:30 plus 01:00 gives t = 88,200,000, days 1, leaving 00:30.
    const std::int64_t t = SimpleTime(h, m, s, ms).toMilliseconds() + toMilliseconds();
    const std::int64_t days = floorDiv(t, millisecondsPerDay);
    setFromMilliseconds(t - days * millisecondsPerDay);
    return static_cast<int>(days);
}

int SimpleTime::subtract(int h, int m, int s, int ms) {
    // Going back past midnight wraps to the previous day's time and reports a negative carry.
    const std::int64_t d = toMilliseconds() - SimpleTime(h, m, s, ms).toMilliseconds();
    const std::int64_t days = floorDiv(d, millisecondsPerDay);
    setFromMilliseconds(d - days * millisecondsPerDay);
    return static_cast<int>(days);
}

SimpleTime SimpleTime::operator+(const SimpleTime& other) const {
    SimpleTime result(*this);
    result += other;
    return result;
}

SimpleTime SimpleTime::operator-(const SimpleTime& other) const {
    SimpleTime result(*this);
    result -= other;
    return result;
}

SimpleTime& SimpleTime::operator+=(const SimpleTime& other) {
    add(other.hour, other.minute, other.second, other.millisecond);
    return *this;
}

SimpleTime& SimpleTime::operator-=(const SimpleTime& other) {
    subtract(other.hour, other.minute, other.second, other.millisecond);
    return *this;
}

void SimpleTime::parse(const std::string& text) {
    std::string rest = text;
    second = fromString<int>(cutAfterLast(rest, timeSeparator));
    minute = fromString<int>(cutAfterLast(rest, timeSeparator));
    hour = fromString<int>(cutLastCharacters(rest, 2));
    // Cleared so that a parsed time compares equal to one built with 0 milliseconds.
    millisecond = 0;
}

std::string SimpleTime::format(const std::string& pattern) const {
    // Twelve-hour clock: hour 0 shows 12, 13 shows 1, 12 stays 12; hours below 12 are "am".
    const int hour12 = hour == 0 ? 12 : (hour > 12 ? hour - 12 : hour);
    const std::string halfDay = hour < 12 ? "am" : "pm";
    const std::string hh = digits(hour, 2), mm = digits(minute, 2), ss = digits(second, 2);
    const std::string sep = timeSeparator;
    std::string out = pattern;
    out = replaceAll(out, "%H", hh);
    out = replaceAll(out, "%I", digits(hour12, 2));
    out = replaceAll(out, "%M", mm);
    out = replaceAll(out, "%p", halfDay);
    out = replaceAll(out, "%r", digits(hour12, 2) + sep + mm + sep + ss + " " + halfDay);
    out = replaceAll(out, "%R", hh + sep + mm);
    out = replaceAll(out, "%S", ss);
    out = replaceAll(out, "%T", hh + sep + mm + sep + ss);
    out = replaceAll(out, "%X", digits(millisecond, 3));
    return out;
}

std::string SimpleTime::toString() const { return format("%T"); }
std::string SimpleTime::formatHour() const { return digits(hour, 2); }
std::string SimpleTime::formatMinute() const { return digits(minute, 2); }
std::string SimpleTime::formatSecond() const { return digits(second, 2); }

}}  // namespace quor::util
