#pragma once

#include <cstdint>
#include <string>

#include "util/Clock.h"

namespace quor { namespace util {

// A calendar date. Values are not checked; dates outside the calendar give whatever the day
// count arithmetic makes of them.
class SimpleDate {
public:
    SimpleDate(int year, int month, int day);
    // Today in local time.
    SimpleDate();
    // Today by the given clock.
    explicit SimpleDate(const Clock& clock);
    virtual ~SimpleDate();

    // The day count (1 January of year 1 is day 1).
    std::int64_t dayNumber() const;
    // dayNumber() * 86,400,000; raises boost::numeric overflow errors beyond 64 bits.
    std::int64_t toMilliseconds() const;
    // daysBeforeMonth(month, year) + day.
    int dayOfYear() const;
    // The date whose day count is n / 86,400,000.
    void setFromMilliseconds(std::int64_t n);

    void addDays(int n);
    void subtractDays(int n);
    // Adds (subtracts) the day count of the date (year, month, day): (1, 1, n) moves by n days.
    void add(int year, int month, int day);
    void subtract(int year, int month, int day);

    SimpleDate operator+(int days) const;
    SimpleDate operator-(int days) const;
    SimpleDate& operator+=(int days);
    SimpleDate& operator-=(int days);
    SimpleDate operator+(const SimpleDate& other) const;  // adds the other's day count
    SimpleDate operator-(const SimpleDate& other) const;
    SimpleDate& operator+=(const SimpleDate& other);
    SimpleDate& operator-=(const SimpleDate& other);

    bool operator==(const SimpleDate& o) const { return dayNumber() == o.dayNumber(); }
    bool operator!=(const SimpleDate& o) const { return dayNumber() != o.dayNumber(); }
    bool operator<(const SimpleDate& o) const { return dayNumber() < o.dayNumber(); }
    bool operator<=(const SimpleDate& o) const { return dayNumber() <= o.dayNumber(); }
    bool operator>(const SimpleDate& o) const { return dayNumber() > o.dayNumber(); }
    bool operator>=(const SimpleDate& o) const { return dayNumber() >= o.dayNumber(); }

    // Reads "d.m.y"; a part that is no integer raises boost::bad_lexical_cast.
    void parse(const std::string& text);
    // Replaces %C, %d, %D, %e (day, blank-padded), %F, %m, %y and %Y in the pattern.
    std::string format(const std::string& pattern) const;
    // "DD.MM.YYYY".
    std::string toString() const;
    std::string formatYear() const;   // four digits
    std::string formatMonth() const;  // two digits
    std::string formatDay() const;    // two digits

    int year;
    int month;
    int day;

private:
    void setFromDayNumber(std::int64_t days);
};

}}  // namespace quor::util
