#pragma once

#include <cstdint>
#include <string>

#include "util/Clock.h"

namespace quor { namespace util {

// A time of day with milliseconds. Values are not checked: 25:61:00 can be held; toSeconds
// counts such fields as 0.
class SimpleTime {
public:
    SimpleTime(int hour, int minute, int second, int millisecond);
    // The current local time.
    SimpleTime();
    // The current local time of the given clock.
    explicit SimpleTime(const Clock& clock);
    virtual ~SimpleTime();

    // millisecond + 1000 * toSeconds().
    std::int64_t toMilliseconds() const;
    // second + 60 * minute + 3600 * hour, each field outside its range counting as 0.
    int toSeconds() const;
    // n in 0..86,399,999 split into the fields; any other n gives 00:00:00.000.
    void setFromMilliseconds(std::int64_t n);
    // setFromMilliseconds(n * 1000).
    void setFromSeconds(std::int64_t n);

    // Adds the given time; keeps the time of day and returns the whole days carried over.
    int add(int hour, int minute, int second, int millisecond);
    // Subtracts the given time; keeps the time of day (wrapping below midnight) and returns the
    // days carried, negative when it went back past midnight.
    int subtract(int hour, int minute, int second, int millisecond);

    SimpleTime operator+(const SimpleTime& other) const;  // time of day only, carry dropped
    SimpleTime operator-(const SimpleTime& other) const;
    SimpleTime& operator+=(const SimpleTime& other);
    SimpleTime& operator-=(const SimpleTime& other);

    bool operator==(const SimpleTime& o) const { return toMilliseconds() == o.toMilliseconds(); }
    bool operator!=(const SimpleTime& o) const { return toMilliseconds() != o.toMilliseconds(); }
    bool operator<(const SimpleTime& o) const { return toMilliseconds() < o.toMilliseconds(); }
    bool operator<=(const SimpleTime& o) const { return toMilliseconds() <= o.toMilliseconds(); }
    bool operator>(const SimpleTime& o) const { return toMilliseconds() > o.toMilliseconds(); }
    bool operator>=(const SimpleTime& o) const { return toMilliseconds() >= o.toMilliseconds(); }

    // Reads "h:m:s": second after the last ":", minute before it, hour the last two characters
    // before that; millisecond 0. A part that is no integer raises boost::bad_lexical_cast.
    void parse(const std::string& text);
    // Replaces %H, %I, %M, %p, %r, %R, %S, %T and %X (milliseconds) in the pattern.
    std::string format(const std::string& pattern) const;
    // "HH:MM:SS".
    std::string toString() const;
    std::string formatHour() const;    // two digits
    std::string formatMinute() const;  // two digits
    std::string formatSecond() const;  // two digits

    int millisecond;
    int second;
    int minute;
    int hour;
};

}}  // namespace quor::util
