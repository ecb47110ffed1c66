#pragma once

#include <cstdint>
#include <ctime>

// C-level calendar functions. Day counts are proleptic Gregorian with 1 January of year 1 as day 1.
namespace quor { namespace util {

// True for years > 0 divisible by 4 and either not by 100 or by 400.
bool isLeapYear(int year);
// Days of the months before month (February 29 in a leap year); 0 for month <= 1; months above
// 13 count as 13.
int daysBeforeMonth(int month, int year);
// The month holding the one-based day of the year: 1 for any day up to 31, 12 beyond the year.
int monthOfDayOfYear(int dayOfYear, int year);
// The day count of a date: day + daysBeforeMonth + the days of the years before it.
std::int64_t dayCount(int year, int month, int day);

// Reads the current time, stores it as local broken-down time into record and returns the seconds.
std::time_t localNow(std::tm* record);
// The local broken-down time of t, as localtime_r gives it. localtime_r takes the C library's
// process-wide time-zone lock on every call; this takes it once per thread and quarter hour.
void localTime(std::time_t t, std::tm* record);
// The millisecond (0..999) of the current time.
int currentMillisecond();

// Seconds and microseconds since 1 January 1970.
struct TimeValue {
    std::int64_t seconds;
    std::int32_t microseconds;  // 0..999999
};

// Offset of the local zone and whether daylight saving applies in it.
struct TimeZoneInfo {
    int minutesWest;
    int daylight;
};

// A file time: 100-nanosecond ticks since 1 January 1601, split into two 32-bit words.
struct FileTime {
    std::uint32_t lowDateTime;
    std::uint32_t highDateTime;
};

// The current time into now (when given) and, when zone is given, the zone offset and daylight
// flag from the time-zone settings (loaded once per process). Returns 0.
int getTimeOfDay(TimeValue* now, TimeZoneInfo* zone);
// Converts a file time to seconds and microseconds since 1970; nothing when either pointer is null. Returns 0.
int fileTimeToTimeval(TimeValue* result, const FileTime* fileTime);

}}  // namespace quor::util
