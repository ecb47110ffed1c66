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
        localTime(now, record);
    return now;
}

void localTime(std::time_t t, std::tm* record) {
    // A zone changes its offset from UTC only at transitions, and those fall on a quarter hour
    // of UTC: within one quarter hour the offset that localtime_r gave for any second of it
    // holds for all, and the fields follow from the shifted time alone.
    struct Viertelstunde {
        bool gueltig = false;
        std::time_t nummer = 0;
        long gmtoff = 0;
        int isdst = 0;
        const char* zone = nullptr;
    };
    thread_local Viertelstunde zuletzt;
    const std::time_t viertel = t / 900 - (t % 900 < 0 ? 1 : 0);
    if (!zuletzt.gueltig || zuletzt.nummer != viertel) {
        localtime_r(&t, record);
        zuletzt.gueltig = true;
        zuletzt.nummer = viertel;
        zuletzt.gmtoff = record->tm_gmtoff;
        zuletzt.isdst = record->tm_isdst;
        zuletzt.zone = record->tm_zone;
        return;
    }
    const std::int64_t lokal = static_cast<std::int64_t>(t) + zuletzt.gmtoff;
    std::int64_t tage = lokal / 86400;
    std::int64_t sekunden = lokal % 86400;
    if (sekunden < 0) {
        sekunden += 86400;
        --tage;
    }
    // Civil date of a day count since 1970-01-01 (the era arithmetic of the proleptic Gregorian
    // calendar: eras of 400 years, years from March).
    const std::int64_t z = tage + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int tag = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int monat = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int jahr = static_cast<int>(yoe + era * 400 + (monat <= 2 ? 1 : 0));
    record->tm_sec = static_cast<int>(sekunden % 60);
    record->tm_min = static_cast<int>(sekunden / 60 % 60);
    record->tm_hour = static_cast<int>(sekunden / 3600);
    record->tm_mday = tag;
    record->tm_mon = monat - 1;
    record->tm_year = jahr - 1900;
    record->tm_wday = static_cast<int>((tage % 7 + 11) % 7);  // 1970-01-01 was a Thursday
    record->tm_yday = daysBeforeMonth(monat, jahr) + tag - 1;
    record->tm_isdst = zuletzt.isdst;
    record->tm_gmtoff = zuletzt.gmtoff;
    record->tm_zone = zuletzt.zone;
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
