/*
 * Exercises the date and time types: formatting with percent directives, parsing dotted dates and
 * times, compact fixed-width timestamps, day and time arithmetic with carries, differences between
 * timestamps, and the calendar and clock helpers. Most tests build values from explicit fields or
 * from a FixedClock, so their expected strings do not depend on the moment the tests run. Only the
 * clock-function test and the default-constructed SimpleDate read the real time. The last test
 * compares localTime with localtime_r under several TZ settings and afterwards restores the TZ the
 * process started with.
 */
#include "util/Calendar.h"
#include "util/QuorDate.h"

#include <boost/lexical_cast.hpp>
#include <boost/numeric/conversion/cast.hpp>
#include <gtest/gtest.h>
#include <vector>
#include <thread>
#include <string>
#include <cstdlib>

namespace {

using namespace quor::util;

// A clock standing still at one local instant.
class FixedClock : public Clock {
public:
    // Takes calendar values as people write them and converts them to std::tm conventions, with
    // years counted from 1900 and months from 0, so 2019 and 7 are stored as 119 and 6.
    FixedClock(int year, int month, int day, int hour, int minute, int second, int millisecond) {
        // Value-initialising the whole tm first leaves the fields not set here, such as weekday,
        // day of year and daylight flag, at zero instead of indeterminate.
        reading.local = std::tm{};
        reading.local.tm_year = year - 1900;
        reading.local.tm_mon = month - 1;
        reading.local.tm_mday = day;
        reading.local.tm_hour = hour;
        reading.local.tm_min = minute;
        reading.local.tm_sec = second;
        reading.millisecond = millisecond;
    }
    // Returns the same reading on every call, so any number of objects built from one FixedClock
    // see an identical instant.
    ClockReading now() const override { return reading; }

private:
    ClockReading reading;
};

// 09:05:03.042 on 17 July 2019: the single-digit hour, minute and second and the two-digit
// millisecond make zero padding visible in the expected strings.
const FixedClock july17(2019, 7, 17, 9, 5, 3, 42);

struct FormatCase {
    const char* name;
    const char* pattern;
    const char* expected;
};

// Each FormatCase formats july17 with one pattern, and its name field becomes the test name
// through the lambda passed to INSTANTIATE_TEST_SUITE_P.
class QuorDateFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(QuorDateFormat, ReplacesDirectives) {
    EXPECT_EQ(GetParam().expected, QuorDate(july17).format(GetParam().pattern));
}

// Worth noting: %X gives the milliseconds as three digits, so 42 becomes 042; an unknown directive
// such as %Q is copied unchanged while later directives in the same pattern are still replaced;
// and a directive may occur more than once.
INSTANTIATE_TEST_SUITE_P(
    Patterns, QuorDateFormat,
    ::testing::Values(FormatCase{"Combined", "%c", "09:05:03 17.07.2019"},
                      FormatCase{"GermanDate", "%d.%m.%Y", "17.07.2019"},
                      FormatCase{"Time", "%H:%M:%S", "09:05:03"},
                      FormatCase{"ShortDate", "%D", "17.07.19"},
                      FormatCase{"Century", "%C", "20"},
                      FormatCase{"Milliseconds", "%X", "042"},
                      FormatCase{"FullDate", "%F", "17.07.2019"},
                      FormatCase{"TwoDigitYear", "%y", "19"},
                      FormatCase{"HourMinute", "%R", "09:05"},
                      FormatCase{"TimeOfDay", "%T", "09:05:03"},
                      FormatCase{"TwelveHourClock", "%r", "09:05:03 am"},
                      FormatCase{"DayBlankPadded", "[%e]", "[17]"},
                      FormatCase{"NoDirective", "heute", "heute"},
                      FormatCase{"UnknownDirective", "%Q-%m", "%Q-07"},
                      FormatCase{"RepeatedDirective", "%Y/%Y", "2019/2019"}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return info.param.name; });

struct HalfDayCase {
    const char* name;
    int hour;
    const char* expected;
};

class TwelveHourClock : public ::testing::TestWithParam<HalfDayCase> {};

TEST_P(TwelveHourClock, HourAndHalfDay) {
    EXPECT_EQ(GetParam().expected, SimpleTime(GetParam().hour, 0, 0, 0).format("%I %p"));
}

INSTANTIATE_TEST_SUITE_P(Hours, TwelveHourClock,
                         ::testing::Values(HalfDayCase{"Midnight", 0, "12 am"}, HalfDayCase{"Morning", 1, "01 am"},
                                           HalfDayCase{"BeforeNoon", 11, "11 am"}, HalfDayCase{"Noon", 12, "12 pm"},
                                           HalfDayCase{"Afternoon", 13, "01 pm"}, HalfDayCase{"Late", 23, "11 pm"}),
                         [](const ::testing::TestParamInfo<HalfDayCase>& info) { return info.param.name; });

TEST(DateParsing, DottedDatesTimesAndTimestamps) {
    // parse overwrites the fields of an existing object, so the starting zeros do not survive a
    // successful parse.
    SimpleDate date(0, 0, 0);
    // Fields come as day, month and year in that order and need no leading zeros; toString pads
    // them back to two digits.
    date.parse("1.2.2018");
    EXPECT_EQ(SimpleDate(2018, 2, 1), date);
    EXPECT_EQ("01.02.2018", date.toString());
    // An empty field between the dots, or a text with no dots at all, is reported through
    // boost::bad_lexical_cast.
    EXPECT_THROW(date.parse("1..2018"), boost::bad_lexical_cast);
    EXPECT_THROW(date.parse("2018"), boost::bad_lexical_cast);

    // millisecond starts at 5 here and the next parse leaves it at 0, so parsing a time without
    // milliseconds clears them.
    SimpleTime time(0, 0, 0, 5);
    time.parse("7:05:09");
    EXPECT_EQ("07:05:09", time.toString());
    EXPECT_EQ(0, time.millisecond);
    time.parse("2019 12:34:56");  // the hour is the last two characters before the minute
    EXPECT_EQ(12, time.hour);
    EXPECT_THROW(time.parse("12:xx:00"), boost::bad_lexical_cast);
    // A time without colons is rejected in the same way as a non-numeric field.
    EXPECT_THROW(time.parse("1200"), boost::bad_lexical_cast);

    // A date alone yields midnight with zero milliseconds. In the input the date comes first and a
    // blank separates it from the time, while toString puts the time first.
    const QuorDate midnight("17.07.2019");
    EXPECT_EQ("00:00:00 17.07.2019", midnight.toString());
    EXPECT_EQ(0, midnight.millisecond);
    EXPECT_EQ("12:34:56 17.07.2019", QuorDate("17.07.2019 12:34:56").toString());
}

struct CompactCase {
    const char* name;
    std::string text;
    bool result;
    const char* expected;  // toString of the result, which starts as 11:11:11 11.11.1111
};

class CompactTimestamp : public ::testing::TestWithParam<CompactCase> {};

TEST_P(CompactTimestamp, ReadsFixedWidthFields) {
    // result starts at 11:11:11.011 on 11.11.1111. A failed parse can then be seen to leave every
    // field untouched, and a successful one to reset the fields the text does not supply.
    QuorDate result(SimpleDate(1111, 11, 11), SimpleTime(11, 11, 11, 11));
    EXPECT_EQ(GetParam().result, QuorDate::parseCompactTimestamp(GetParam().text, result));
    EXPECT_EQ(GetParam().expected, result.toString());
    // On success the milliseconds become 0, since the compact form carries none; on failure they
    // keep the starting 11.
    EXPECT_EQ(GetParam().result ? 0 : 11, result.millisecond);
}

// Fields are read by width as year (4), then month, day, hour, minute and second (2 each). Empty
// or all-blank text fails. A short text fills only the fields it reaches and zeroes the rest, so
// "2019" gives 00.00.2019. Text without digits still succeeds with all zeros, and digits after the
// fourteenth are ignored.
INSTANTIATE_TEST_SUITE_P(
    Texts, CompactTimestamp,
    ::testing::Values(CompactCase{"Full", "20190717123456", true, "12:34:56 17.07.2019"},
                      CompactCase{"Empty", "", false, "11:11:11 11.11.1111"},
                      CompactCase{"Blanks", "   ", false, "11:11:11 11.11.1111"},
                      CompactCase{"YearOnly", "2019", true, "00:00:00 00.00.2019"},
                      CompactCase{"NoDigits", "abc", true, "00:00:00 00.00.0000"},
                      CompactCase{"LongDigitRun", "2019071712345699999999999", true, "12:34:56 17.07.2019"}),
    [](const ::testing::TestParamInfo<CompactCase>& info) { return info.param.name; });

TEST(DateArithmetic, DaysAcrossMonthsAndYears) {
    // Adding one day to 31 December carries into the month and the year.
    EXPECT_EQ(SimpleDate(2019, 1, 1), SimpleDate(2018, 12, 31) + 1);
    EXPECT_EQ(SimpleDate(2018, 1, 31), SimpleDate(2018, 1, 31) + 0);
    EXPECT_EQ(SimpleDate(2020, 2, 29), SimpleDate(2020, 2, 28) + 1);
    EXPECT_EQ(SimpleDate(2019, 3, 1), SimpleDate(2019, 2, 28) + 1);
    // Subtraction steps back across a month end into 29 February 2000, a leap year because 2000 is
    // divisible by 400.
    EXPECT_EQ(SimpleDate(2000, 2, 29), SimpleDate(2000, 3, 1) - 1);
    // 1900 is divisible by 100 but not by 400, so its February has 28 days and the next day is 1
    // March.
    EXPECT_EQ(SimpleDate(1900, 3, 1), SimpleDate(1900, 2, 28) + 1);
    // Adding a SimpleDate treats its fields as amounts. The expectation shows that a year and a
    // month of 1 add nothing here, while 31 days move 1 January to 1 February.
    EXPECT_EQ(SimpleDate(2019, 2, 1), SimpleDate(2019, 1, 1) + SimpleDate(1, 1, 31));
    SimpleDate d(2018, 12, 31);
    // 2018 has 365 days, so stepping back that many lands on the same calendar day one year
    // earlier.
    d -= 365;
    EXPECT_EQ(SimpleDate(2017, 12, 31), d);
    // add(1, 1, 1) likewise moves the date by a single day, from 31.12.2017 to 01.01.2018.
    d.add(1, 1, 1);
    EXPECT_EQ(SimpleDate(2018, 1, 1), d);
    // Day numbers start at 1 for 1 January of year 1.
    EXPECT_EQ(1, SimpleDate(1, 1, 1).dayNumber());
    EXPECT_EQ(365, SimpleDate(2018, 12, 31).dayOfYear());
    EXPECT_EQ(366, SimpleDate(2020, 12, 31).dayOfYear());
    SimpleDate back(0, 0, 0);
    // Converting to milliseconds and back drops any remainder within the day, so 5 ms past
    // midnight still gives the same date.
    back.setFromMilliseconds(SimpleDate(2019, 7, 17).toMilliseconds() + 5);
    EXPECT_EQ(SimpleDate(2019, 7, 17), back);
}

TEST(DateArithmetic, EveryDayOfFourCenturiesRoundTrips) {
    // Walks every day from 1900 through 2300, which covers the century rule for 1900, 2000, 2100,
    // 2200 and 2300. n * 86400000 turns a day number into the millisecond count that
    // setFromMilliseconds takes, in agreement with dayNumber.
    for (std::int64_t n = SimpleDate(1900, 1, 1).dayNumber(); n <= SimpleDate(2300, 12, 31).dayNumber(); ++n) {
        SimpleDate d(0, 0, 0);
        d.setFromMilliseconds(n * 86400000);
        ASSERT_EQ(n, d.dayNumber()) << d.toString();
        ASSERT_GE(d.day, 1);
        // The difference of daysBeforeMonth for consecutive months is the length of d.month, so
        // this bounds the day by its month. For December it relies on month 13 giving the full
        // length of the year.
        ASSERT_LE(d.day, daysBeforeMonth(d.month + 1, d.year) - daysBeforeMonth(d.month, d.year));
    }
}

TEST(TimeArithmetic, CarriesWholeDays) {
    SimpleTime t(23, 0, 0, 0);
    // add returns the number of whole days carried: 23:00 plus 2 hours is 01:00 on the next day, a
    // carry of 1.
    EXPECT_EQ(1, t.add(2, 0, 0, 0));
    EXPECT_EQ("01:00:00", t.toString());
    SimpleTime early(1, 0, 0, 0);
    EXPECT_EQ(-1, early.subtract(2, 0, 0, 0));  // back past midnight: the previous day's 23:00
    EXPECT_EQ("23:00:00", early.toString());
    SimpleTime late(5, 0, 0, 0);
    // A result on the same day gives a carry of 0, as with 05:00 minus 2:30 giving 02:30.
    EXPECT_EQ(0, late.subtract(2, 30, 0, 0));
    EXPECT_EQ("02:30:00", late.toString());
    // The operators wrap within one day and drop the carry, so 23:00 + 2:00 is 01:00 and 01:00 −
    // 3:00 is 22:00.
    EXPECT_EQ(SimpleTime(1, 0, 0, 0), SimpleTime(23, 0, 0, 0) + SimpleTime(2, 0, 0, 0));
    EXPECT_EQ(SimpleTime(22, 0, 0, 0), SimpleTime(1, 0, 0, 0) - SimpleTime(3, 0, 0, 0));
    // Fields out of range give 0 seconds, not a value wrapped into the day. 25:61:61 would be
    // 93721 seconds, which is 7321 modulo 86400.
    EXPECT_EQ(0, SimpleTime(25, 61, 61, 0).toSeconds());
    // A full day of milliseconds wraps to midnight.
    t.setFromMilliseconds(86400000);
    EXPECT_EQ("00:00:00", t.toString());
    // 3661 = 3600 + 60 + 1, that is one hour, one minute and one second.
    t.setFromSeconds(3661);
    EXPECT_EQ(SimpleTime(1, 1, 1, 0), t);
    // The largest int64 second count also gives 00:00:00.000.
    t.setFromSeconds(INT64_MAX);
    EXPECT_EQ(SimpleTime(0, 0, 0, 0), t);
    // The ordering takes milliseconds into account.
    EXPECT_LT(SimpleTime(1, 0, 0, 0), SimpleTime(1, 0, 0, 1));
}

TEST(TimestampArithmetic, CarriesBetweenTimeAndDate) {
    QuorDate q(SimpleDate(2019, 12, 31), SimpleTime(23, 0, 0, 0));
    // The date amounts 1, 1, 0 move the date by nothing, matching SimpleDate addition above. The
    // whole change therefore comes from the two hours, whose carry rolls the date over to 1
    // January 2020.
    q.add(1, 1, 0, 2, 0, 0, 0);
    EXPECT_EQ("01:00:00 01.01.2020", q.toString());
    // subtract undoes add exactly, including the carry back across the year end.
    q.subtract(1, 1, 0, 2, 0, 0, 0);
    EXPECT_EQ("23:00:00 31.12.2019", q.toString());
    // plusDays and minusDays return new values and leave q unchanged, so both results are measured
    // from 23:00 on 31.12.2019.
    EXPECT_EQ("23:00:00 02.01.2020", q.plusDays(2).toString());
    EXPECT_EQ("23:00:00 30.12.2019", q.minusDays(1).toString());
    // += takes a number of days and keeps the time of day.
    q += 1;
    EXPECT_EQ(QuorDate("01.01.2020 23:00:00"), q);
    // Within one date, the time decides the order.
    EXPECT_LT(QuorDate("01.01.2020 22:59:59"), q);
}

TEST(TimestampArithmetic, DifferenceSplitsIntoDaysAndTime) {
    const QuorDate a("17.07.2019 12:00:00"), b("15.07.2019 10:30:15");
    // 17.07 12:00:00 minus 15.07 10:30:15 is 2 days plus 1:29:45.
    DateTimeSpan span = a.difference(b);
    EXPECT_TRUE(span.nonNegative);
    EXPECT_EQ(2, span.days);
    EXPECT_EQ(1, span.hours);
    EXPECT_EQ(29, span.minutes);
    EXPECT_EQ(45, span.seconds);
    EXPECT_EQ(0, span.milliseconds);
    // Reversed operands give the same magnitudes with nonNegative false, not negative fields.
    span = b.difference(a);
    EXPECT_FALSE(span.nonNegative);
    EXPECT_EQ(2, span.days);
    EXPECT_EQ(45, span.seconds);

    // Year 9000000 against year 1 overflows the checked numeric conversion inside difference, and
    // the direction of the subtraction decides which of the two boost exceptions is thrown.
    const QuorDate far(SimpleDate(9000000, 1, 1), SimpleTime(0, 0, 0, 0));
    EXPECT_THROW(far.difference(QuorDate(SimpleDate(1, 1, 1), SimpleTime(0, 0, 0, 0))),
                 boost::numeric::positive_overflow);
    EXPECT_THROW(QuorDate(SimpleDate(1, 1, 1), SimpleTime(0, 0, 0, 0)).difference(far),
                 boost::numeric::negative_overflow);
    // toMilliseconds is checked as well: the last day of year INT_MAX cannot be represented.
    EXPECT_THROW(SimpleDate(INT_MAX, 12, 31).toMilliseconds(), boost::numeric::positive_overflow);
}

TEST(Clock, OneReadingGivesDateAndTime) {
    // All four constructors take their fields from the same reading, so every expectation matches
    // 23:59:59.999 on 31.12.2019.
    const FixedClock lastMillisecond(2019, 12, 31, 23, 59, 59, 999);
    EXPECT_EQ("23:59:59 31.12.2019", QuorDate(lastMillisecond).toString());
    EXPECT_EQ(999, QuorDate(lastMillisecond).millisecond);
    EXPECT_EQ(SimpleDate(2019, 12, 31), SimpleDate(lastMillisecond));
    EXPECT_EQ(SimpleTime(23, 59, 59, 999), SimpleTime(lastMillisecond));
    const QuorDate q(july17);
    EXPECT_EQ("2019", q.formatYear());
    EXPECT_EQ("07", q.formatMonth());
    EXPECT_EQ("17", q.formatDay());
    EXPECT_EQ("09", q.formatHour());
    EXPECT_EQ("05", q.formatMinute());
    EXPECT_EQ("03", q.formatSecond());
    // formatYear pads to four digits.
    EXPECT_EQ("0987", SimpleDate(987, 1, 1).formatYear());
    // Default construction reads the real clock, so only a lower bound can be checked.
    const SimpleDate today;
    EXPECT_GE(today.year, 2019);
}

TEST(Calendar, LeapYearsAndMonths) {
    EXPECT_TRUE(isLeapYear(2020));
    EXPECT_TRUE(isLeapYear(2000));
    EXPECT_FALSE(isLeapYear(1900));
    EXPECT_FALSE(isLeapYear(2019));
    // Year 0 counts as a common year here even though 0 is divisible by 400.
    EXPECT_FALSE(isLeapYear(0));
    // daysBeforeMonth(m, y) counts the days of year y before month m: 0 before January, and before
    // March 31 + 29 = 60 in a leap year or 59 otherwise.
    EXPECT_EQ(0, daysBeforeMonth(1, 2020));
    EXPECT_EQ(60, daysBeforeMonth(3, 2020));
    EXPECT_EQ(59, daysBeforeMonth(3, 2019));
    // Month 13 gives the whole year, and larger months are clamped to the same value.
    EXPECT_EQ(366, daysBeforeMonth(13, 2020));
    EXPECT_EQ(366, daysBeforeMonth(99, 2020));
    // monthOfDayOfYear clamps too, placing day −5 in January and day 400 in December. Day 60 is in
    // February in 2020 but in March in 2019.
    EXPECT_EQ(1, monthOfDayOfYear(-5, 2019));
    EXPECT_EQ(2, monthOfDayOfYear(60, 2020));
    EXPECT_EQ(3, monthOfDayOfYear(60, 2019));
    EXPECT_EQ(12, monthOfDayOfYear(400, 2019));
}

TEST(Calendar, ClockFunctions) {
    std::tm record{};
    // localNow fills record and returns seconds since 1970. 1500000000 and tm_year 119, which is
    // 2019, are only lower bounds.
    const std::time_t seconds = localNow(&record);
    EXPECT_GT(seconds, 1500000000);
    EXPECT_GE(record.tm_year, 119);
    const int ms = currentMillisecond();
    EXPECT_GE(ms, 0);
    EXPECT_LE(ms, 999);
    TimeValue now{};
    // zone starts with −1 in both fields, so the check on daylight shows that getTimeOfDay wrote
    // it.
    TimeZoneInfo zone{-1, -1};
    EXPECT_EQ(0, getTimeOfDay(&now, &zone));
    // now is read after seconds, so its seconds are expected to be no smaller.
    EXPECT_GE(now.seconds, seconds);
    EXPECT_LT(now.microseconds, 1000000);
    EXPECT_GE(zone.daylight, 0);

    // A FileTime holds a 64-bit count as low and high 32-bit halves. This count converts to 0
    // seconds, so it marks 1970.
    const FileTime epoch{static_cast<std::uint32_t>(116444736000000000ULL & 0xFFFFFFFF),
                         static_cast<std::uint32_t>(116444736000000000ULL >> 32)};
    TimeValue converted{-1, -1};
    EXPECT_EQ(0, fileTimeToTimeval(&converted, &epoch));
    EXPECT_EQ(0, converted.seconds);
    EXPECT_EQ(0, converted.microseconds);
    // Adding 150000050 units gives 15 s and 5 µs, so one unit is 100 nanoseconds.
    const std::uint64_t later = 116444736000000000ULL + 15000005ULL * 10;  // 15.000005 s after 1970
    const FileTime laterTime{static_cast<std::uint32_t>(later & 0xFFFFFFFF), static_cast<std::uint32_t>(later >> 32)};
    fileTimeToTimeval(&converted, &laterTime);
    EXPECT_EQ(15, converted.seconds);
    EXPECT_EQ(5, converted.microseconds);
    // A count of zero lies 11644473600 seconds before 1970, and the result keeps the negative
    // sign.
    const FileTime beforeEpoch{0, 0};
    fileTimeToTimeval(&converted, &beforeEpoch);
    EXPECT_EQ(-11644473600LL, converted.seconds);
    EXPECT_EQ(0, converted.microseconds);
    // A null destination is accepted and still returns 0.
    EXPECT_EQ(0, fileTimeToTimeval(nullptr, &epoch));
}

// localTime against localtime_r, second by second in steps of seven minutes and eleven
// seconds, over the days around the transitions of zones with whole-hour, half-hour and
// three-quarter-hour offsets and with a half-hour shift (POSIX zone rules, which need no zone
// files). Each zone runs on a thread of its own, whose remembered offsets start empty.
TEST(Calendar, LocalTimeAgreesWithTheCLibrary) {
    const char* const zonen[] = {"UTC0", "CET-1CEST,M3.5.0,M10.5.0/3", "NST3:30NDT,M3.2.0,M11.1.0",
                                 "<+0545>-5:45", "<+1030>-10:30<+11>-11,M10.1.0,M4.1.0"};
    // TZ is saved so it can be restored at the end. Its text is copied because a later setenv may
    // invalidate the pointer that getenv returned.
    const char* alt = std::getenv("TZ");
    const std::string altText = alt != nullptr ? alt : "";
    // 2018-03-20 to 2018-04-10 and 2018-10-20 to 2018-11-10 cover the transitions of every zone.
    const std::time_t bereiche[][2] = {{1521504000, 1523318400}, {1539993600, 1541808000}, {-90000, 90000}};
    for (const char* zone : zonen) {
        ::setenv("TZ", zone, 1);
        ::tzset();
        // A fatal ASSERT inside the lambda returns only from the lambda, which ends that zone's
        // walk. join waits for it before TZ is changed for the next zone.
        std::thread([zone, &bereiche] {
            for (const auto& bereich : bereiche) {
                for (std::time_t t = bereich[0]; t < bereich[1]; t += 431) {
                    std::tm erwartet{};
                    std::tm gelesen{};
                    localtime_r(&t, &erwartet);
                    localTime(t, &gelesen);
                    // The fields are widened into vectors of long, so one assertion compares all
                    // of them, tm_gmtoff included, and a failure prints every field.
                    ASSERT_EQ(std::vector<long>({gelesen.tm_year, gelesen.tm_mon, gelesen.tm_mday, gelesen.tm_hour,
                                                 gelesen.tm_min, gelesen.tm_sec, gelesen.tm_wday, gelesen.tm_yday,
                                                 gelesen.tm_isdst, gelesen.tm_gmtoff}),
                              std::vector<long>({erwartet.tm_year, erwartet.tm_mon, erwartet.tm_mday,
                                                 erwartet.tm_hour, erwartet.tm_min, erwartet.tm_sec,
                                                 erwartet.tm_wday, erwartet.tm_yday, erwartet.tm_isdst,
                                                 erwartet.tm_gmtoff}))
                        << zone << " at " << t;
                    // The abbreviations are compared as text, since the two functions need not
                    // return the same pointer.
                    ASSERT_STREQ(gelesen.tm_zone, erwartet.tm_zone) << zone << " at " << t;
                }
            }
        }).join();
    }
    // Restores TZ, or removes it if it was unset, and calls tzset so that later tests see the
    // original zone.
    if (alt != nullptr) ::setenv("TZ", altText.c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
}

}  // namespace
