#pragma once

#include <cstdint>
#include <string>

#include "util/Clock.h"
#include "util/SimpleDate.h"
#include "util/SimpleTime.h"

namespace quor { namespace util {

// The distance between two timestamps.
struct DateTimeSpan {
    bool nonNegative;  // the first timestamp is not earlier than the second
    int days;
    int hours;
    int seconds;
    int minutes;
    int milliseconds;
};

// A date with a time of day.
class QuorDate : public SimpleDate, public SimpleTime {
public:
    // Now, local time.
    QuorDate();
    // Now by the given clock (date and time from one reading).
    explicit QuorDate(const Clock& clock);
    QuorDate(const SimpleDate& date, const SimpleTime& time);
    // "d.m.y h:m:s", or "d.m.y" alone for midnight; parse errors as in SimpleDate and SimpleTime.
    explicit QuorDate(const std::string& text);
    QuorDate(const QuorDate&) = default;
    QuorDate& operator=(const QuorDate&) = default;
    ~QuorDate() override;

    // The date's milliseconds plus the time of day's.
    std::int64_t toMilliseconds() const;

    bool operator==(const QuorDate& o) const { return toMilliseconds() == o.toMilliseconds(); }
    bool operator!=(const QuorDate& o) const { return toMilliseconds() != o.toMilliseconds(); }
    bool operator<(const QuorDate& o) const { return toMilliseconds() < o.toMilliseconds(); }
    bool operator<=(const QuorDate& o) const { return toMilliseconds() <= o.toMilliseconds(); }
    bool operator>(const QuorDate& o) const { return toMilliseconds() > o.toMilliseconds(); }
    bool operator>=(const QuorDate& o) const { return toMilliseconds() >= o.toMilliseconds(); }

    // this minus other; raises boost::numeric overflow errors when the days leave the int range.
    DateTimeSpan difference(const QuorDate& other) const;

    QuorDate plusDays(int n) const;   // time unchanged
    QuorDate minusDays(int n) const;
    QuorDate& operator+=(int days);
    QuorDate& operator-=(int days);

    // Adds the time part, then the date (year, month, day) together with the day carry.
    void add(int year, int month, int day, int hour, int minute, int second, int millisecond);
    void subtract(int year, int month, int day, int hour, int minute, int second, int millisecond);

    // Replaces %c by toString(), then the time directives, then the date directives.
    std::string format(const std::string& pattern) const;
    // "HH:MM:SS DD.MM.YYYY".
    std::string toString() const;

    // Reads "YYYYMMDDhhmmss" (fields not present stay 0, millisecond 0) into result. False, with
    // result untouched, for an empty or blank text.
    static bool parseCompactTimestamp(const std::string& text, QuorDate& result);

private:
    explicit QuorDate(const ClockReading& now);
};

}}  // namespace quor::util
