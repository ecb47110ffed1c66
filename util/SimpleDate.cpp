/*
 * Holds a calendar date as year, month and day fields and does all arithmetic and comparison
 * through a day count from dayCount. Every change of the date goes through setFromDayNumber, which
 * finds the year from the count and then the month and day within it. Milliseconds are the day
 * count times 86,400,000, and text is read as "d.m.y" and written by replacing pattern codes.
 */
#include "util/SimpleDate.h"

#include <algorithm>
#include <boost/numeric/conversion/cast.hpp>
#include <limits>

#include "util/Calendar.h"
#include "util/CharacterText.h"
#include "util/Conversion.h"
#include "util/ByteText.h"
#include "util/NumberText.h"
#include "util/Separators.h"

namespace quor { namespace util {

namespace {

constexpr std::int64_t millisecondsPerDay = 86400000;

std::string digits(int value, int width) {
    return signedZeroPaddedNumber(util::toString(value), width);
}

}  // namespace

SimpleDate::SimpleDate(int year, int month, int day) : year(year), month(month), day(day) {}

SimpleDate::SimpleDate() : SimpleDate(Clock::system()) {}

SimpleDate::SimpleDate(const Clock& clock) {
    const ClockReading now = clock.now();
    // struct tm counts years from 1900 and months from 0.
    year = now.local.tm_year + 1900;
    month = now.local.tm_mon + 1;
    day = now.local.tm_mday;
}

SimpleDate::~SimpleDate() = default;

std::int64_t SimpleDate::dayNumber() const {
    return dayCount(year, month, day);
}

std::int64_t SimpleDate::toMilliseconds() const {
    std::int64_t result = 0;
    // The builtin reports overflow instead of wrapping; since the factor is positive, the sign of
    // dayNumber tells which way it overflowed.
    if (__builtin_mul_overflow(dayNumber(), millisecondsPerDay, &result)) {
        if (dayNumber() < 0)
            throw boost::numeric::negative_overflow();
        throw boost::numeric::positive_overflow();
    }
    return result;
}

int SimpleDate::dayOfYear() const {
    const std::int64_t value = static_cast<std::int64_t>(daysBeforeMonth(month, year)) + day;
    // Clamped so that a day far out of range cannot overflow the int result.
    return static_cast<int>(std::min<std::int64_t>(value, std::numeric_limits<int>::max()));
}

void SimpleDate::setFromMilliseconds(std::int64_t n) {
    // Integer division truncates toward zero, so -1 ms gives day count 0, not -1.
    setFromDayNumber(n / millisecondsPerDay);
}

void SimpleDate::setFromDayNumber(std::int64_t days) {
    // Estimate the year from the mean Gregorian year, then correct it; the day count of
    // 1 January grows with the year, so both loops end after a step or two.
    std::int64_t y = days * 400 / 146097 + 1;
    // One inside the int limits, so both y and y + 1 survive the casts in the two correcting
    // loops.
    const std::int64_t lowest = std::numeric_limits<int>::min() + 1;
    const std::int64_t highest = std::numeric_limits<int>::max() - 1;
    y = std::max(lowest, std::min(highest, y));
    while (y > lowest && dayCount(static_cast<int>(y), 1, 1) > days)
        --y;
    while (y < highest && dayCount(static_cast<int>(y) + 1, 1, 1) <= days)
        ++y;
    const int newYear = static_cast<int>(y);
    // One-based: 1 January gives 1.
    const std::int64_t dayOfYear = days - dayCount(newYear, 1, 1) + 1;
    // Raises a boost::numeric bad cast if the day of the year leaves int range.
    const int doy = boost::numeric_cast<int>(dayOfYear);
    year = newYear;
    month = monthOfDayOfYear(doy, newYear);
    day = doy - daysBeforeMonth(month, newYear);
}

void SimpleDate::addDays(int n) { setFromDayNumber(dayNumber() + n); }
void SimpleDate::subtractDays(int n) { setFromDayNumber(dayNumber() - n); }
// Adds the day count of (y, m, d), not a span of years and months, so add(1, 0, 0) is not one
// year.
void SimpleDate::add(int y, int m, int d) { setFromDayNumber(dayNumber() + dayCount(y, m, d)); }
void SimpleDate::subtract(int y, int m, int d) { setFromDayNumber(dayNumber() - dayCount(y, m, d)); }

SimpleDate SimpleDate::operator+(int days) const {
    SimpleDate result(*this);
    result.addDays(days);
    return result;
}

SimpleDate SimpleDate::operator-(int days) const {
    SimpleDate result(*this);
    result.subtractDays(days);
    return result;
}

SimpleDate& SimpleDate::operator+=(int days) {
    addDays(days);
    return *this;
}

SimpleDate& SimpleDate::operator-=(int days) {
    subtractDays(days);
    return *this;
}

SimpleDate SimpleDate::operator+(const SimpleDate& other) const {
    SimpleDate result(*this);
    result += other;
    return result;
}

SimpleDate SimpleDate::operator-(const SimpleDate& other) const {
    SimpleDate result(*this);
    result -= other;
    return result;
}

SimpleDate& SimpleDate::operator+=(const SimpleDate& other) {
    add(other.year, other.month, other.day);
    return *this;
}

SimpleDate& SimpleDate::operator-=(const SimpleDate& other) {
    subtract(other.year, other.month, other.day);
    return *this;
}

void SimpleDate::parse(const std::string& text) {
    std::string rest = text;
    // Day, month and year are taken from the front in that order, matching "d.m.y".
    day = fromString<int>(cutBefore(rest, dateSeparator));
    month = fromString<int>(cutBefore(rest, dateSeparator));
    year = fromString<int>(rest);
}

std::string SimpleDate::format(const std::string& pattern) const {
    const std::string sep = dateSeparator;
    // For 5 March 2024: dd "05", mm "03", yy "24"; %D then gives "05.03.24", %F "05.03.2024", %C
    // "20" and %e " 5".
    const std::string dd = digits(day, 2), mm = digits(month, 2), yy = digits(year % 100, 2);
    std::string out = pattern;
    out = replaceAll(out, "%C", digits(year / 100, 2));
    out = replaceAll(out, "%d", dd);
    out = replaceAll(out, "%D", dd + sep + mm + sep + yy);
    out = replaceAll(out, "%e", padLeft(util::toString(day), 2, ' '));
    out = replaceAll(out, "%F", dd + sep + mm + sep + digits(year, 4));
    out = replaceAll(out, "%m", mm);
    out = replaceAll(out, "%y", yy);
    out = replaceAll(out, "%Y", digits(year, 4));
    return out;
}

// %F, so the text is day, month and four-digit year.
std::string SimpleDate::toString() const { return format("%F"); }
std::string SimpleDate::formatYear() const { return digits(year, 4); }
std::string SimpleDate::formatMonth() const { return digits(month, 2); }
std::string SimpleDate::formatDay() const { return digits(day, 2); }

}}  // namespace quor::util
