/*
 * Tests the handling of dates whose unknown parts are written as zeros. checkTeilbekanntheit
 * returns a message id for a value, its format and the kind of allowed unknownness, with 0 for
 * accepted values. The piece helpers read and write day, month and year texts by the format's
 * layout. The replace and restore pair swaps unknown parts for readable ones and puts zeros back
 * in another layout. completeDatumForGrenze fills unknown parts with a range's first or last
 * possible day, and parseTeilbekanntesDatum maps a partly known date to a time point after every
 * known date it could stand for.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include <boost/date_time/posix_time/posix_time.hpp>

#include "metadata/DatumParser.h"
#include "metadata/TeilbekanntesDatum.h"

using namespace varnokrules_35_0;

namespace {

// art is one of Bekannt, JahrOptional, TagOptional or MonatOptional, and id is the message id the
// check must return.
struct TeilbekanntheitCase {
    const char* name;
    int art;
    const char* wert;
    const char* format;
    int id;
};

class CheckTeilbekanntheitTest : public ::testing::TestWithParam<TeilbekanntheitCase> {};

TEST_P(CheckTeilbekanntheitTest, GivesTheFormalMessageId) {
    const TeilbekanntheitCase& c = GetParam();
    EXPECT_EQ(checkTeilbekanntheit(DatumsPaar{c.wert, c.format}, c.art), c.id);
}

// Each row's name prefix gives its art. The result turns on which pieces are zero and whether a
// zero piece is written with two digits or one. Under JahrOptional, "00.00.2018" gives 0 while
// "00.0.2018" gives 59, and under Bekannt even an all-zero value gives 0.
const TeilbekanntheitCase kTeilbekanntheit[] = {
    {"Bekannt_AllZeros", Bekannt, "00.00.0000", "dd.MM.yyyy", 0},
    {"Jahr_AllUnknown", JahrOptional, "00.00.0000", "dd.M.yyyy", 0},
    {"Jahr_DayKnownRestUnknown", JahrOptional, "15.00.0000", "dd.M.yyyy", 58},
    {"Jahr_MonthSingleZero", JahrOptional, "00.0.2018", "dd.M.yyyy", 59},
    {"Jahr_DayMonthUnknown", JahrOptional, "00.00.2018", "dd.M.yyyy", 0},
    {"Jahr_SingleZeroMonthNoYear", JahrOptional, "00.0.0000", "dd.M.yyyy", 62},
    {"Jahr_KnownDaySingleZeroMonth", JahrOptional, "15.0.2018", "dd.M.yyyy", 57},
    {"Jahr_YearOnlyUnknown", JahrOptional, "15.05.0000", "dd.MM.yyyy", 58},
    {"Jahr_SingleZeroDay", JahrOptional, "0.05.2018", "d.MM.yyyy", 60},
    {"Jahr_SingleZeroDayUnknownMonth", JahrOptional, "0.00.2018", "d.MM.yyyy", 61},
    {"Jahr_MonthUnknownDayKnown", JahrOptional, "15.00.2018", "dd.MM.yyyy", 56},
    {"Tag_DayUnknown", TagOptional, "00.05.2018", "dd.MM.yyyy", 0},
    {"Tag_MonthUnknown", TagOptional, "00.00.2018", "dd.MM.yyyy", 53},
    {"Tag_YearUnknown", TagOptional, "00.05.0000", "dd.MM.yyyy", 55},
    {"Tag_SingleZeroDay", TagOptional, "0.05.2018", "d.MM.yyyy", 60},
    {"Tag_SingleZeroMonth", TagOptional, "15.0.2018", "dd.M.yyyy", 54},
    {"Monat_DayMonthUnknown", MonatOptional, "00.00.2018", "dd.MM.yyyy", 0},
    {"Monat_SingleZeroDayUnknownMonth", MonatOptional, "0.00.2018", "d.MM.yyyy", 61},
    {"Monat_SingleZeroDay", MonatOptional, "0.05.2018", "d.MM.yyyy", 60},
    {"Monat_SingleZeroMonthDayUnknown", MonatOptional, "00.0.2018", "dd.M.yyyy", 59},
    {"Monat_SingleZeroMonth", MonatOptional, "15.0.2018", "dd.M.yyyy", 57},
    {"Monat_MonthUnknownDayKnown", MonatOptional, "15.00.2018", "dd.MM.yyyy", 56},
    {"Monat_YearUnknown", MonatOptional, "00.00.0000", "dd.MM.yyyy", 55},
};

INSTANTIATE_TEST_SUITE_P(Cases, CheckTeilbekanntheitTest, ::testing::ValuesIn(kTeilbekanntheit),
                         [](const auto& info) { return std::string(info.param.name); });

// An art beyond the four enumerators throws runtime_error with exactly this text.
TEST(CheckTeilbekanntheitTest, UnknownArtThrows) {
    try {
        checkTeilbekanntheit(DatumsPaar{"01.01.2018", "dd.MM.yyyy"}, 4);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Unbekannte Art der Teilbekanntheit: '4");
    }
}

// Pieces are cut at the separators when the format has them, and otherwise by the widths of the
// format letters, so "15032018" under "ddMMyyyy" gives month "03". A format without the requested
// piece, or a value with fewer pieces than its format, gives an empty text.
TEST(DatumsTeilTextTest, ReadsAndWritesParts) {
    const DatumsPaar mitTrenner{"15.3.2018", "dd.M.yyyy"};
    EXPECT_EQ(getDatumsTeilText(mitTrenner, kTag), "15");
    EXPECT_EQ(getDatumsTeilText(mitTrenner, kMonat), "3");
    EXPECT_EQ(getDatumsTeilText(mitTrenner, kJahr), "2018");
    const DatumsPaar ohneTrenner{"15032018", "ddMMyyyy"};
    EXPECT_EQ(getDatumsTeilText(ohneTrenner, kMonat), "03");
    EXPECT_EQ(getDatumsTeilText(DatumsPaar{"03", "MM"}, kJahr), "");
    EXPECT_EQ(getDatumsTeilText(DatumsPaar{"15", "dd.MM.yyyy"}, kJahr), "");  // fewer pieces

    // setDatumsTeilText returns false on the second call, where the month already reads 00 and the
    // value stays the same.
    DatumsPaar p{"15032018", "ddMMyyyy"};
    EXPECT_TRUE(setDatumsTeilText(p, kMonat, "00"));
    EXPECT_EQ(p.wert, "15002018");
    EXPECT_FALSE(setDatumsTeilText(p, kMonat, "00"));
    DatumsPaar q{"15.03.2018", "dd.MM.yyyy"};
    // Setting the year to 0000 makes isJahrUnbekannt true, while the day 15 still counts as known.
    EXPECT_TRUE(setDatumsTeilText(q, kJahr, "0000"));
    EXPECT_EQ(q.wert, "15.03.0000");
    EXPECT_TRUE(isJahrUnbekannt(q));
    EXPECT_FALSE(isDatumsTeilUnbekannt(q, kTag));
}

// Unknown parts become 01, 01 and 2000 so that the value parses, and the replaced parts are listed
// in the order day, month, year. restore then writes zeros into those parts of a value in its own
// format, here yyyy-MM-dd, giving 0000-00-00.
TEST(UnbekannteDatumsTeileTest, ReplaceForReadingThenRestoreInTheTargetLayout) {
    DatumsPaar p{"00.00.0000", "dd.MM.yyyy"};
    UnbekannteDatumsTeile ersetzt;
    replaceUnbekannteDatumsTeile(p, ersetzt);
    EXPECT_EQ(p.wert, "01.01.2000");
    ASSERT_EQ(ersetzt.size(), 3u);
    EXPECT_EQ(ersetzt[0], kTag);
    EXPECT_EQ(ersetzt[1], kMonat);
    EXPECT_EQ(ersetzt[2], kJahr);

    DatumsPaar ziel{formatDatum(parseDatumStrict(p), "yyyy-MM-dd"), "yyyy-MM-dd"};
    EXPECT_EQ(ziel.wert, "2000-01-01");
    restoreUnbekannteDatumsTeile(ziel, ersetzt);
    EXPECT_EQ(ziel.wert, "0000-00-00");

    // Only the zero day is replaced and listed, while the known month and year stay.
    DatumsPaar teilweise{"00.05.2018", "dd.MM.yyyy"};
    UnbekannteDatumsTeile nurTag;
    replaceUnbekannteDatumsTeile(teilweise, nurTag);
    EXPECT_EQ(teilweise.wert, "01.05.2018");
    EXPECT_EQ(nurTag.size(), 1u);
}

struct GrenzeCase {
    const char* name;
    const char* wert;
    DatumBereichGrenze grenze;
    const char* erwartet;
};

class CompleteDatumForGrenzeTest : public ::testing::TestWithParam<GrenzeCase> {};

TEST_P(CompleteDatumForGrenzeTest, EarliestOrLatest) {
    DatumsPaar p{GetParam().wert, "dd.MM.yyyy"};
    completeDatumForGrenze(p, GetParam().grenze);
    EXPECT_EQ(p.wert, GetParam().erwartet);
}

// Anfang fills an unknown day and month with 01. Ende uses the month's last day, which is 29 for
// February 2016 and 28 for February 2018. For the unknown year 0000 it uses 28 and leaves the year
// as 0000.
const GrenzeCase kGrenzen[] = {
    {"YearAnfang", "00.00.2018", DatumBereichGrenze::Anfang, "01.01.2018"},
    {"YearEnde", "00.00.2018", DatumBereichGrenze::Ende, "31.12.2018"},
    {"LeapFebruaryEnde", "00.02.2016", DatumBereichGrenze::Ende, "29.02.2016"},
    {"FebruaryEnde", "00.02.2018", DatumBereichGrenze::Ende, "28.02.2018"},
    {"AprilEnde", "00.04.2018", DatumBereichGrenze::Ende, "30.04.2018"},
    {"KnownStays", "15.04.2018", DatumBereichGrenze::Ende, "15.04.2018"},
    {"UnknownYearFebruary", "00.02.0000", DatumBereichGrenze::Ende, "28.02.0000"},
};

INSTANTIATE_TEST_SUITE_P(Cases, CompleteDatumForGrenzeTest, ::testing::ValuesIn(kGrenzen),
                         [](const auto& info) { return std::string(info.param.name); });

// A known date maps to its midnight. A partly known one maps to the end of its latest possible day
// minus a few milliseconds: 3 for one unknown part, 2 for two, and 1 when all three are unknown,
// with 4000 as the latest year. So "00.12.2018" lands 3 ms before the end of 31.12.2018, after
// every known December date and before "00.00.2018". A format without a year counts as one unknown
// part.
TEST(ParseTeilbekanntesDatumTest, PartlyKnownSortsLaterTheLessIsKnown) {
    using namespace boost::posix_time;
    using boost::gregorian::date;
    const ptime bekannt = parseTeilbekanntesDatum(DatumsPaar{"31.12.2018", "dd.MM.yyyy"});
    const ptime zweiOffen = parseTeilbekanntesDatum(DatumsPaar{"00.00.2018", "dd.MM.yyyy"});
    const ptime einerOffen = parseTeilbekanntesDatum(DatumsPaar{"00.12.2018", "dd.MM.yyyy"});
    EXPECT_EQ(bekannt, ptime(date(2018, 12, 31)));
    EXPECT_EQ(zweiOffen, ptime(date(2018, 12, 31)) + hours(24) - milliseconds(2));
    EXPECT_EQ(einerOffen, ptime(date(2018, 12, 31)) + hours(24) - milliseconds(3));
    EXPECT_LT(bekannt, einerOffen);
    EXPECT_LT(einerOffen, zweiOffen);
    EXPECT_EQ(parseTeilbekanntesDatum(DatumsPaar{"00.00.0000", "dd.MM.yyyy"}),
              ptime(date(4000, 12, 31)) + hours(24) - milliseconds(1));
    EXPECT_EQ(parseTeilbekanntesDatum(DatumsPaar{"00.02.2016", "dd.MM.yyyy"}),
              ptime(date(2016, 2, 29)) + hours(24) - milliseconds(3));
    // a format without a year stands for the latest year
    EXPECT_EQ(parseTeilbekanntesDatum(DatumsPaar{"24.12.", "dd.MM."}),
              ptime(date(4000, 12, 24)) + hours(24) - milliseconds(3));
    EXPECT_LT(parseTeilbekanntesDatum(DatumsPaar{"31.05.2018", "dd.MM.yyyy"}),
              parseTeilbekanntesDatum(DatumsPaar{"00.05.2018", "dd.MM.yyyy"}));
}

}  // namespace
