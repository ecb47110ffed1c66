/*
 * Checks the date helpers of the metadata layer against gtest expectations. The helpers read a
 * value with a letter format such as dd.MM.yyyy into a boost date, split formats into parts and
 * separators, and write dates back. They also fill in missing parts of a value for a year or a
 * range bound, split ranges and shift their years, expand two-digit years and compare day-number
 * ranges. Table cases run through value-parameterized suites, where each row's name becomes the
 * test name. Failures are checked by exception type, and by the exact parser text where that text
 * matters.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include <boost/date_time/gregorian/gregorian.hpp>

#include "metadata/DatumBereich.h"
#include "metadata/DatumParser.h"
#include "metadata/DatumsBestandteil.h"

using namespace varnokrules_35_0;
using boost::gregorian::date;

namespace {

// Expected text when the value cannot be split into numbers that match the format: a wrong
// separator, a wrong length, an empty value, a bad byte. A day starting with 4 also gets this
// text, while 32 passes the split and only fails the calendar check.
const char kKeinePartsList[] = "ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.";
// Expected text when the numbers were read but form no calendar date. Examples are 31 April, 29
// February outside a leap year, month 13 or 00, and years before 1400.
const char kUngueltigeParts[] = "ParserFehler - Die einzelnen Werte fuer Tag, Monat und Jahr sind ungueltig.";

// One row of the strict reading table; tag, monat and jahr are ignored when fehler is set.
struct StrictCase {
    const char* name;
    const char* wert;
    const char* format;
    int tag, monat, jahr;  // expected date, or 0 when reading fails
    const char* fehler;    // expected error text when reading fails
};

class ParseDatumStrictTest : public ::testing::TestWithParam<StrictCase> {};

// Runs each row through both strict readers, which must agree on success, result and failure.
TEST_P(ParseDatumStrictTest, ReadsOrFailsWithParserText) {
    const StrictCase& c = GetParam();
    const DatumsPaar paar{c.wert, c.format};
    // The form without an exception reads the same dates and fails where the other throws.
    date gelesen(2111, 11, 11);
    // gelesen starts at the sentinel 2111-11-11, so the next check proves that a failed attempt
    // leaves the output untouched. The return value must be true exactly when no error text is
    // expected.
    EXPECT_EQ(versucheDatumStrict(paar, gelesen), c.fehler == nullptr);
    EXPECT_EQ(gelesen, c.fehler == nullptr ? date(c.jahr, c.monat, c.tag) : date(2111, 11, 11));
    if (c.fehler == nullptr) {
        EXPECT_EQ(parseDatumStrict(paar), date(c.jahr, c.monat, c.tag));
        return;
    }
    // For failing rows, the throwing form must raise std::runtime_error with exactly the expected
    // text. Reaching FAIL means it returned a date instead.
    try {
        parseDatumStrict(paar);
        FAIL() << "read " << c.wert;
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), c.fehler);
    }
}

// A value without a year gets 1970, and a value without a day gets day 1 ("05" as MM gives
// 1970-05-01). So 29.02 without a year fails, because 1970 has no such day. Leap years follow the
// century rule: 2000 and 2016 pass, while 1900 and 2018 fail. Only years 1400 to 9999 are
// accepted. A trailing separator in the format must also appear in the value.
const StrictCase kStrict[] = {
    {"FullDate", "24.12.2018", "dd.MM.yyyy", 24, 12, 2018, nullptr},
    {"WrongSeparator", "24-12-2018", "dd.MM.yyyy", 0, 0, 0, kKeinePartsList},
    {"TwoDigitYear", "24.12.18", "dd.MM.yyyy", 0, 0, 0, kKeinePartsList},
    {"April31", "31.04.2018", "dd.MM.yyyy", 0, 0, 0, kUngueltigeParts},
    {"LeapDay2016", "29.02.2016", "dd.MM.yyyy", 29, 2, 2016, nullptr},
    {"LeapDay2018", "29.02.2018", "dd.MM.yyyy", 0, 0, 0, kUngueltigeParts},
    {"LeapDay2000", "29.02.2000", "dd.MM.yyyy", 29, 2, 2000, nullptr},
    {"LeapDay1900", "29.02.1900", "dd.MM.yyyy", 0, 0, 0, kUngueltigeParts},
    {"LeapDayWithoutYear", "29.02", "dd.MM", 0, 0, 0, kUngueltigeParts},
    {"WithoutYearDefaults1970", "28.02", "dd.MM", 28, 2, 1970, nullptr},
    {"ShortDayMonth", "1.2.2018", "d.M.yyyy", 1, 2, 2018, nullptr},
    {"Month13", "13", "MM", 0, 0, 0, kUngueltigeParts},
    {"Month00", "00", "MM", 0, 0, 0, kUngueltigeParts},
    {"MonthOnly", "05", "MM", 1, 5, 1970, nullptr},
    {"Year1399", "01.01.1399", "dd.MM.yyyy", 0, 0, 0, kUngueltigeParts},
    {"Year1400", "01.01.1400", "dd.MM.yyyy", 1, 1, 1400, nullptr},
    {"Year9999", "31.12.9999", "dd.MM.yyyy", 31, 12, 9999, nullptr},
    {"NoSeparatorFormat", "24122018", "ddMMyyyy", 24, 12, 2018, nullptr},
    {"Day32", "32.01.2018", "dd.MM.yyyy", 0, 0, 0, kUngueltigeParts},
    {"Day40NotADay", "40.01.2018", "dd.MM.yyyy", 0, 0, 0, kKeinePartsList},
    {"Empty", "", "dd.MM.yyyy", 0, 0, 0, kKeinePartsList},
    {"InvalidUtf8", "24.12.\xC3", "dd.MM.yyyy", 0, 0, 0, kKeinePartsList},
    {"TrailingSeparatorFormat", "24.12.", "dd.MM.", 24, 12, 1970, nullptr},
    {"MissingTrailingSeparator", "24.12", "dd.MM.", 0, 0, 0, kKeinePartsList},
};

// The name generator turns each row's name field into the test suffix, so names must be unique and
// consist only of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ParseDatumStrictTest, ::testing::ValuesIn(kStrict),
                         [](const auto& info) { return std::string(info.param.name); });

// parseDatum lets impossible values reach the boost date constructor, whose range errors derive
// from std::out_of_range. This covers 31 April and years 0 and 1300, which lie outside 1400 to
// 9999. isParsableDatum checks only the shape, so 31.04.2018 passes while a wrong separator fails.
TEST(ParseDatumTest, ImpossibleValuesThrowTheCalendarsRangeError) {
    EXPECT_THROW(parseDatum(DatumsPaar{"31.04.2018", "dd.MM.yyyy"}), std::out_of_range);
    EXPECT_THROW(parseDatum(DatumsPaar{"01.01.0000", "dd.MM.yyyy"}), std::out_of_range);
    EXPECT_THROW(parseDatum(DatumsPaar{"01.01.1300", "dd.MM.yyyy"}), std::out_of_range);
    EXPECT_EQ(parseDatum(DatumsPaar{"31.12.9999", "dd.MM.yyyy"}), date(9999, 12, 31));
    EXPECT_FALSE(isParsableDatum(DatumsPaar{"24-12-2018", "dd.MM.yyyy"}));
    EXPECT_TRUE(isParsableDatum(DatumsPaar{"31.04.2018", "dd.MM.yyyy"}));
}

TEST(DatumsBestandteileTest, PartsInFormatOrder) {
    EXPECT_EQ(getDatumsBestandteile("dd.MM.yyyy"), (std::vector<char>{'d', 'M', 'y'}));
    EXPECT_EQ(getDatumsBestandteile("yyyy-MM-dd"), (std::vector<char>{'y', 'M', 'd'}));
    EXPECT_EQ(getDatumsBestandteile("M/d"), (std::vector<char>{'M', 'd'}));
    EXPECT_EQ(getDatumsBestandteile("yyyy"), (std::vector<char>{'y'}));
    EXPECT_EQ(getDatumsBestandteile("dd.MM.yy"), (std::vector<char>{'d', 'M'}));
    EXPECT_EQ(getDatumsTrenner("dd.MM.yyyy"), ".");
    EXPECT_EQ(getDatumsTrenner("ddMMyyyy"), "");
    EXPECT_EQ(getDatumsTrenner("MM"), "");
}

// parseDatumsZahlen returns the numbers in format order, or an empty vector on any mismatch.
// parseDatumParts pairs each number with its format letter.
TEST(DatumsZahlenTest, NumbersOrNothing) {
    EXPECT_EQ(parseDatumsZahlen("24.12.2018", "dd.MM.yyyy"), (std::vector<std::uint16_t>{24, 12, 2018}));
    EXPECT_TRUE(parseDatumsZahlen("24x12x2018", "dd.MM.yyyy").empty());
    EXPECT_EQ(parseDatumParts("24.12.2018", "dd.MM.yyyy"),
              (datumPartsList{{'d', 24}, {'M', 12}, {'y', 2018}}));
    // a digit where the separator belongs is read as a number: one too many
    EXPECT_TRUE(parseDatumParts("2411212018", "dd.MM.yyyy").empty());
}

// Fixed-width formats are read directly, the others through the format's pattern; both
// must read alike.
TEST(DatumsZahlenTest, FixedWidthAndPatternReadAlike) {
    // An empty zahlen means the value must not match the format.
    struct Fall {
        const char* wert;
        const char* format;
        std::vector<std::uint16_t> zahlen;
    };
    // In "2411212018" with dd.MM.yyyy, each digit standing where a separator belongs is read as
    // its own number: 24, 1, 12, 1, 2018. A one-digit day fails dd but passes d. A trailing space
    // or a two-letter year yields nothing. A repeated letter, as in dd.dd.yyyy, still yields one
    // number per position.
    const Fall faelle[] = {
        {"24.12.2018", "dd.MM.yyyy", {24, 12, 2018}},
        {"2018-12-24", "yyyy-MM-dd", {2018, 12, 24}},
        {"20181224", "yyyyMMdd", {2018, 12, 24}},
        {"24.12", "dd.MM", {24, 12}},
        {"12.2018", "MM.yyyy", {12, 2018}},
        {"2411212018", "dd.MM.yyyy", {24, 1, 12, 1, 2018}},
        {"40.12.2018", "dd.MM.yyyy", {}},
        {"24.22.2018", "dd.MM.yyyy", {}},
        {"24.12.20a8", "dd.MM.yyyy", {}},
        {"24/12/2018", "dd.MM.yyyy", {}},
        {"24.12.2018 ", "dd.MM.yyyy", {}},
        {"4.12.2018", "dd.MM.yyyy", {}},
        {"", "dd.MM.yyyy", {}},
        {"1.2.2018", "d.M.yyyy", {1, 2, 2018}},
        {"24.12.18", "dd.MM.yy", {}},
        {"24.24.2018", "dd.dd.yyyy", {24, 24, 2018}},
    };
    // Streaming value and format names the failing row, because all rows run inside one test.
    for (const Fall& f : faelle) {
        EXPECT_EQ(parseDatumsZahlen(f.wert, f.format), f.zahlen) << f.wert << " / " << f.format;
    }
}

struct FormatCase {
    const char* name;
    int tag, monat, jahr;
    const char* format;
    const char* text;
};

class FormatDatumTest : public ::testing::TestWithParam<FormatCase> {};

// formatDatum always writes day and month with two digits, even for the single letters d and M.
// Separators, including a trailing one, are copied. Parts missing from the format, such as day and
// year in "MM", are left out.
TEST_P(FormatDatumTest, WritesTwoDigitDayAndMonth) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(formatDatum(date(c.jahr, c.monat, c.tag), c.format), c.text);
}

const FormatCase kFormats[] = {
    {"Internal", 1, 2, 2018, "dd.MM.yyyy", "01.02.2018"},
    {"ShortLettersStillTwoDigits", 1, 2, 2018, "d.M.yyyy", "01.02.2018"},
    {"TrailingSeparator", 24, 12, 2018, "dd.MM.", "24.12."},
    {"YearFirst", 24, 12, 2018, "yyyy-MM-dd", "2018-12-24"},
    {"NoSeparator", 5, 3, 2018, "ddMMyyyy", "05032018"},
    {"MonthOnly", 5, 3, 2018, "MM", "03"},
};

INSTANTIATE_TEST_SUITE_P(Cases, FormatDatumTest, ::testing::ValuesIn(kFormats),
                         [](const auto& info) { return std::string(info.param.name); });

struct CompleteCase {
    const char* name;
    const char* wert;
    const char* format;
    const char* erwartetWert;
    const char* erwartetFormat;
};

class InsertJahrTest : public ::testing::TestWithParam<CompleteCase> {};

// insertJahr appends a four-digit year. It adds the format's separator unless one already ends the
// value, and adds none when the format has no separator. A value that already has a year stays
// unchanged.
TEST_P(InsertJahrTest, AppendsTheYear) {
    const CompleteCase& c = GetParam();
    DatumsPaar paar{c.wert, c.format};
    insertJahr(paar, 2018);
    EXPECT_EQ(paar.wert, c.erwartetWert);
    EXPECT_EQ(paar.format, c.erwartetFormat);
}

const CompleteCase kInsertJahr[] = {
    {"DayMonth", "24.12", "dd.MM", "24.12.2018", "dd.MM.yyyy"},
    {"DayMonthTrailing", "24.12.", "dd.MM.", "24.12.2018", "dd.MM.yyyy"},
    {"NoSeparator", "05", "MM", "052018", "MMyyyy"},
    {"HasYear", "24.12.2017", "dd.MM.yyyy", "24.12.2017", "dd.MM.yyyy"},
};

INSTANTIATE_TEST_SUITE_P(Cases, InsertJahrTest, ::testing::ValuesIn(kInsertJahr),
                         [](const auto& info) { return std::string(info.param.name); });

// alignDatumsTrenner adds a trailing separator to whichever side lacks it: the format in the first
// pair, the value in the second. completeDatum adds the year 2018 to a day-month value.
// isTagMonatFormat holds for day plus month without a year, with or without a trailing separator.
TEST(AlignDatumsTrennerTest, ValueAndFormatAgree) {
    DatumsPaar a{"24.12.", "dd.MM"};
    alignDatumsTrenner(a);
    EXPECT_EQ(a.format, "dd.MM.");
    DatumsPaar b{"24.12", "dd.MM."};
    alignDatumsTrenner(b);
    EXPECT_EQ(b.wert, "24.12.");
    DatumsPaar c{"24.12", "dd.MM"};
    completeDatum(c, "dd.MM", true, 2018);
    EXPECT_EQ(c.wert, "24.12.2018");
    EXPECT_EQ(c.format, "dd.MM.yyyy");
    EXPECT_TRUE(isTagMonatFormat("dd.MM."));
    EXPECT_FALSE(isTagMonatFormat("dd.MM.yyyy"));
    EXPECT_FALSE(isTagMonatFormat("MM"));
}

// completeDatumsTeile fills in the missing day and month for a range bound: Ende gives 31.12 and
// Anfang gives 01.01. Without a separator, "ddMM" and the digits are put in front of the year. For
// 02.2016, Ende yields 29 because 2016 is a leap year, and the '.' separator is kept.
TEST(CompleteDatumsTeileTest, FillsMonthAndDayForTheBound) {
    DatumsPaar ende{"2018", "yyyy"};
    completeDatumsTeile(ende, DatumBereichGrenze::Ende);
    EXPECT_EQ(ende.wert, "31122018");
    EXPECT_EQ(ende.format, "ddMMyyyy");
    DatumsPaar anfang{"2018", "yyyy"};
    completeDatumsTeile(anfang, DatumBereichGrenze::Anfang);
    EXPECT_EQ(anfang.wert, "01012018");
    DatumsPaar februar{"02.2016", "MM.yyyy"};
    completeDatumsTeile(februar, DatumBereichGrenze::Ende);
    EXPECT_EQ(februar.wert, "29.02.2016");
    EXPECT_EQ(februar.format, "dd.MM.yyyy");
}

// These forms return not-a-date where the strict reader throws, whether the value is impossible or
// unreadable. parseDatumForGrenze fills in the day for the bound in the given year: February 2016
// ends on the 29th. makeDate gives not-a-date for 31 April.
TEST(ParseDatumMitJahrTest, InvalidDateInsteadOfFailure) {
    EXPECT_EQ(parseDatumWithJahr(DatumsPaar{"29.02", "dd.MM"}, 2016), date(2016, 2, 29));
    EXPECT_TRUE(parseDatumWithJahr(DatumsPaar{"29.02", "dd.MM"}, 2018).is_not_a_date());
    EXPECT_TRUE(parseDatumWithJahr(DatumsPaar{"xx", "dd.MM"}, 2018).is_not_a_date());
    EXPECT_EQ(parseDatumForGrenze(DatumsPaar{"02", "MM"}, DatumBereichGrenze::Ende, 2016), date(2016, 2, 29));
    EXPECT_EQ(parseDatumForGrenze(DatumsPaar{"02", "MM"}, DatumBereichGrenze::Anfang, 2018), date(2018, 2, 1));
    EXPECT_TRUE(parseDatumForGrenze(DatumsPaar{"13", "MM"}, DatumBereichGrenze::Ende, 2018).is_not_a_date());
    EXPECT_TRUE(makeDate(31, 4, 2018).is_not_a_date());
    EXPECT_EQ(makeDate(30, 4, 2018), date(2018, 4, 30));
}

// art chooses how a range whose end falls before its begin crosses the year. With 0 both sides
// stay in the given year, with 1 the end moves to the next year, and with 2 the begin moves to the
// previous one.
struct BereichCase {
    const char* name;
    const char* text;
    const char* format;
    int art;
    date beginn;
    date ende;
};

class ParseDatumBereichTest : public ::testing::TestWithParam<BereichCase> {};

TEST_P(ParseDatumBereichTest, YearCrossing) {
    const BereichCase& c = GetParam();
    // parseDatumBereich splits the text at "-", completes both sides with the year 2018 and
    // returns the two pairs. These are then read strictly.
    const auto paare = parseDatumBereich(c.text, "-", c.format, false, 2018, c.art);
    EXPECT_EQ(parseDatumStrict(paare.first), c.beginn);
    EXPECT_EQ(parseDatumStrict(paare.second), c.ende);
}

const BereichCase kBereiche[] = {
    {"EndNextYear", "01.10-31.03", "dd.MM", 1, date(2018, 10, 1), date(2019, 3, 31)},
    {"NoCrossing", "01.10-31.03", "dd.MM", 0, date(2018, 10, 1), date(2018, 3, 31)},
    {"BeginPreviousYear", "01.10-31.03", "dd.MM", 2, date(2017, 10, 1), date(2018, 3, 31)},
    {"InOrderStaysInYear", "01.01-31.12", "dd.MM", 1, date(2018, 1, 1), date(2018, 12, 31)},
};

INSTANTIATE_TEST_SUITE_P(Cases, ParseDatumBereichTest, ::testing::ValuesIn(kBereiche),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ParseDatumBereichTest, LeapDayOfTheFollowingYearIsNotADate) {
    // 29 February compares in 2000, but 2019 has no such day.
    const auto paare = parseDatumBereich("01.03-29.02", "-", "dd.MM", false, 2018, 1);
    // With art 1, end 29.02 falls before begin 01.03, so the end moves to 2019. That date does not
    // exist, so the strict reader throws.
    EXPECT_EQ(paare.second.wert, "29.02.2019");
    EXPECT_THROW(parseDatumStrict(paare.second), std::runtime_error);
    // Values that already carry a year are returned unchanged.
    const auto volle = parseDatumBereich("01.10.2017-31.03.2018", "-", "dd.MM.yyyy", false, 2018, 1);
    EXPECT_EQ(volle.first.wert, "01.10.2017");
    EXPECT_EQ(volle.second.wert, "31.03.2018");
}

TEST(SplitDatumBereichTest, FirstSeparatorOrMiddle) {
    // The split happens at the first separator, and the rest keeps any later ones. Without a
    // separator the whole text goes left. With an empty separator the text is cut in the middle,
    // the left part getting the smaller half: "abcde" has length 5 and splits into 2 and 3.
    EXPECT_EQ(splitDatumBereich("01.01-31.12", "-"), std::make_pair(std::string("01.01"), std::string("31.12")));
    EXPECT_EQ(splitDatumBereich("01.01-", "-"), std::make_pair(std::string("01.01"), std::string("")));
    EXPECT_EQ(splitDatumBereich("a-b-c", "-"), std::make_pair(std::string("a"), std::string("b-c")));
    EXPECT_EQ(splitDatumBereich("0101", "-"), std::make_pair(std::string("0101"), std::string("")));
    EXPECT_EQ(splitDatumBereich("abcde", ""), std::make_pair(std::string("ab"), std::string("cde")));
}

struct GueltigCase {
    const char* name;
    const char* text;
    const char* format;
    bool gueltig;
};

class IsGueltigesDatumTest : public ::testing::TestWithParam<GueltigCase> {};

// isGueltigesDatum also accepts two-letter years, so 310218 fails only on 31 February. The value's
// length must equal the format's, a day alone is not enough, and 29.02 without a year is rejected.
TEST_P(IsGueltigesDatumTest, Decides) {
    EXPECT_EQ(isGueltigesDatum(GetParam().text, GetParam().format), GetParam().gueltig);
}

const GueltigCase kGueltig[] = {
    {"Feb31TwoDigitYear", "310218", "ddMMyy", false},
    {"Feb28TwoDigitYear", "280218", "ddMMyy", true},
    {"FullDate", "24.12.2018", "dd.MM.yyyy", true},
    {"LengthDiffers", "24.12.18", "dd.MM.yyyy", false},
    {"Month13", "13.18", "MM.yy", false},
    {"MonthYear", "12.18", "MM.yy", true},
    {"NotANumber", "2x.12.2018", "dd.MM.yyyy", false},
    {"DayWithoutMonth", "24", "dd", false},
    {"NoPart", "abc", "xyz", false},
    {"LeapDayFullYear", "29022000", "ddMMyyyy", true},
    {"LeapDay1900", "29021900", "ddMMyyyy", false},
    {"Feb29NoYear", "29.02", "dd.MM", false},
};

INSTANTIATE_TEST_SUITE_P(Cases, IsGueltigesDatumTest, ::testing::ValuesIn(kGueltig),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExpandJahrTest, CenturyOfTheCurrentYearOrTheOneBefore) {
    // The two digits go into the current century, unless that would be later than the current
    // year; then they go into the one before. For example, 27 with 2026 would be 2027, which is
    // later, so the result is 1927. Likewise 99 with 2000 gives 1999.
    EXPECT_EQ(expandJahr(18, 2026), 2018);
    EXPECT_EQ(expandJahr(26, 2026), 2026);
    EXPECT_EQ(expandJahr(27, 2026), 1927);
    EXPECT_EQ(expandJahr(0, 2000), 2000);
    EXPECT_EQ(expandJahr(99, 2000), 1999);
    // The one-argument form uses today's local year.
    const int heute = boost::gregorian::day_clock::local_day().year();
    EXPECT_EQ(expandJahr(heute % 100), heute);
}

TEST(DatumsBestandteilTest, OrderLetters) {
    // T, M and J map to the day, month and year constants. Any other letter throws runtime_error
    // with "Unerlaubte Eingabe" followed by the letter. datumBereichGrenzeFromBool maps true to
    // Anfang and false to the value 1.
    EXPECT_EQ(DatumsBestandteil::fromReihenfolgeBuchstabe('T'), kTag);
    EXPECT_EQ(DatumsBestandteil::fromReihenfolgeBuchstabe('M'), kMonat);
    EXPECT_EQ(DatumsBestandteil::fromReihenfolgeBuchstabe('J'), kJahr);
    try {
        DatumsBestandteil::fromReihenfolgeBuchstabe('X');
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Unerlaubte Eingabe X");
    }
    EXPECT_EQ(datumBereichGrenzeFromBool(true), DatumBereichGrenze::Anfang);
    EXPECT_EQ(static_cast<int>(datumBereichGrenzeFromBool(false)), 1);
}

struct OverlapCase {
    const char* name;
    long a1, a2, b1, b2;
    bool overlaps;
};

class DatumBereichOverlapTest : public ::testing::TestWithParam<OverlapCase> {};

// Both directions are checked because overlap must be symmetric. Bounds count as included, so a
// shared day 20 overlaps. A reversed range overlaps nothing.
TEST_P(DatumBereichOverlapTest, BoundsCount) {
    const OverlapCase& c = GetParam();
    const DatumBereich a(c.a1, c.a2, nullptr);
    const DatumBereich b(c.b1, c.b2, nullptr);
    EXPECT_EQ(a.overlaps(b), c.overlaps);
    EXPECT_EQ(b.overlaps(a), c.overlaps);
}

const OverlapCase kOverlaps[] = {
    {"SharedDay", 10, 20, 20, 30, true},
    {"Apart", 10, 19, 20, 30, false},
    {"Inside", 10, 40, 20, 30, true},
    {"InvalidRange", 20, 10, 5, 30, false},
    {"SingleDays", 10, 10, 10, 10, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, DatumBereichOverlapTest, ::testing::ValuesIn(kOverlaps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DatumBereichTest, NoDateIsRejectedAndListsAreSearched) {
    // The constructor rejects kKeinDatum at either bound with runtime_error. A reversed range such
    // as 21 to 20 can be built but is not valid. overlapsAny is true as soon as one element
    // overlaps, and false for an empty list.
    try {
        DatumBereich(DatumBereich::kKeinDatum, 5, nullptr);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.");
    }
    EXPECT_THROW(DatumBereich(5, DatumBereich::kKeinDatum, nullptr), std::runtime_error);
    const DatumBereich a(10, 20, nullptr);
    EXPECT_TRUE(a.isValid());
    EXPECT_FALSE(DatumBereich(21, 20, nullptr).isValid());
    EXPECT_TRUE(a.overlapsAny({DatumBereich(1, 2, nullptr), DatumBereich(20, 25, nullptr)}));
    EXPECT_FALSE(a.overlapsAny({DatumBereich(1, 2, nullptr), DatumBereich(21, 25, nullptr)}));
    EXPECT_FALSE(a.overlapsAny({}));
}

TEST(ParseIntListTest, CommaSeparatedIntegers) {
    // Leading zeros, a minus sign and spaces after commas are read. An empty string gives an empty
    // vector, while an empty element or a non-number throws std::invalid_argument.
    EXPECT_EQ(parseIntList("04,06,09,11"), (std::vector<int>{4, 6, 9, 11}));
    EXPECT_EQ(parseIntList("-2, 1,1"), (std::vector<int>{-2, 1, 1}));
    EXPECT_TRUE(parseIntList("").empty());
    EXPECT_THROW(parseIntList("1,,2"), std::invalid_argument);
    EXPECT_THROW(parseIntList("1,a"), std::invalid_argument);
}

}  // namespace
