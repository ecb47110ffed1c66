#include "util/Calendar.h"

#include <mutex>
#include <time.h>

namespace quor { namespace util {

namespace {

const int monthLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Ticks of 100 ns between 1 January 1601 and 1 January 1970.
constexpr std::int64_t fileTimeEpochOffset = 116444736000000000LL;

void splitMicroseconds(std::int64_t microseconds, TimeValue* result) {
    // Floor division, so that times before 1970 keep microseconds in 0..999999.
    std::int64_t seconds = microseconds / 1000000;
    std::int64_t rest = microseconds % 1000000;
    if (rest < 0) {
        rest += 1000000;
        --seconds;
    }
    result->seconds = seconds;
    result->microseconds = static_cast<std::int32_t>(rest);
}

}  // namespace

bool isLeapYear(int year) {
    return year > 0 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int daysBeforeMonth(int month, int year) {
    if (month > 13)
        month = 13;  // the table has no months beyond the year
    int days = 0;
    for (int m = 1; m < month; ++m)
        days += monthLengths[m - 1] + (m == 2 && isLeapYear(year) ? 1 : 0);
    return days;
}

int monthOfDayOfYear(int dayOfYear, int year) {
    for (int month = 1; month <= 12; ++month) {
        if (dayOfYear <= daysBeforeMonth(month + 1, year))
            return month;
    }
    return 12;
}

std::int64_t dayCount(int year, int month, int day) {
    const std::int64_t y = static_cast<std::int64_t>(year) - 1;
    return static_cast<std::int64_t>(day) + daysBeforeMonth(month, year) + 365 * y + y / 4 - y / 100 + y / 400;
}

std::time_t localNow(std::tm* record) {
    const std::time_t now = std::time(nullptr);
    if (record != nullptr)
        localtime_r(&now, record);
    return now;
}

int currentMillisecond() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<int>(ts.tv_nsec / 1000000);
}

int getTimeOfDay(TimeValue* now, TimeZoneInfo* zone) {
    if (now != nullptr) {
        // clock_gettime serves where the original platform read the system file time.
        timespec ts{};
        clock_gettime(CLOCK_REALTIME, &ts);
        now->seconds = ts.tv_sec;
        now->microseconds = static_cast<std::int32_t>(ts.tv_nsec / 1000);
    }
    if (zone != nullptr) {
        static std::once_flag zoneLoaded;
        std::call_once(zoneLoaded, [] { tzset(); });
        zone->minutesWest = static_cast<int>(::timezone / 60);
        zone->daylight = ::daylight;
    }
    return 0;
}

int fileTimeToTimeval(TimeValue* result, const FileTime* fileTime) {
    if (result == nullptr || fileTime == nullptr)
        return 0;
    const std::uint64_t ticks = (static_cast<std::uint64_t>(fileTime->highDateTime) << 32) | fileTime->lowDateTime;
    // Whole microseconds first: every file time then fits the signed arithmetic.
    splitMicroseconds(static_cast<std::int64_t>(ticks / 10) - fileTimeEpochOffset / 10, result);
    return 0;
}

}}  // namespace quor::util
