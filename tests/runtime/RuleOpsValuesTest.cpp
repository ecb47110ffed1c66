/*
 * Tests the reads and date helpers of RuleOperations by comparing describe's text rendering of
 * each result with an expected string. The parameterized read suite writes the same grid of cells
 * in instance 1, rows 1 and 2, before every case, then calls one accessor at point(1, 1) or at an
 * id. The date suite calls only static RuleOperations functions and needs no fixture. Separate
 * fixture tests cover code-point counting switched on by meta_.utf8, reads limited by partial(),
 * and RuleMetaQueries answers taken from meta_.
 */
#include <functional>

#include "RuleOpsFixture.h"

using namespace ruleops;

namespace {

// One table row: name becomes the gtest suffix through the name generator, read runs against the
// prepared operations, and expected is compared with its result.
struct ReadCase {
    const char* name;
    // Runs only after the test body has written every cell, so a case can address any field the
    // body filled or left out.
    std::function<std::string(const RuleOperations&)> read;
    const char* expected;
};

// Instance 1 row 1: B1 "100", B2 dropped, T1 "98765", T2 "98a65", D1
// "15.03.2018", D2 "00.05.2018" (day unknown), P1 "01.01.2018-30.06.2018";
// row 2: T1 "987", B1 "-12.5", D1 "31.02.2018". The point is instance 1, row 1.
class RuleOpsReads : public RuleOpsTest, public ::testing::WithParamInterface<ReadCase> {};

// Cells that are never written, such as B1 row 7, T1 row 9 or P1 row 5, are the absent cases; only
// row 1 of each field is read through kP.
TEST_P(RuleOpsReads, AnswersAsTheTableSays)
{
    put("B1", 1, 1, "100");
    put("B1", 1, 2, "-12.5");
    drop("B2", 1, 1);
    put("T1", 1, 1, "98765");
    put("T1", 1, 2, "987");
    put("T2", 1, 1, "98a65");
    put("D1", 1, 1, "15.03.2018");
    put("D1", 1, 2, "31.02.2018");
    put("D2", 1, 1, "00.05.2018");
    put("P1", 1, 1, "01.01.2018-30.06.2018");
    // P2 holds an empty text; getNumber on it yields the same "0 GL" as a cell that was never
    // written, not a plain zero.
    put("P2", 1, 1, "");
    EXPECT_EQ(GetParam().read(ops()), GetParam().expected);
}

// Shared iteration state for the accessors that take a state plus an at() location; the id-based
// accessors name instance and row themselves.
const IterationState kP = point(1, 1);

// Wraps a lambda returning any value type in describe, so number, string and date results fit the
// single std::function type of ReadCase; f is captured by value.
template <typename F>
std::function<std::string(const RuleOperations&)> reads(F f)
{
    return [f](const RuleOperations& o) { return describe(f(o)); };
}

// Worked rows: getSubstring(1, 3) on "98765" gives '87', so the end index is exclusive; (0, 4) on
// the three-character "987" and a negative start both give '' rather than a shortened text.
// getSubstringNumber on "98a65" gives 0 because of the letter. getAbsoluteNumber of "-12.5"
// renders as the fraction 25/2. "00.05.2018" reads as 2018-5-1 through getDate and as 2018-5-31
// through getDateWithFormat with false. "31.02.2018" gives no date. A pattern without a year still
// yields 2018. CurrentDate expects one fixed date, so it passes only when ops() reports exactly
// that date.
INSTANTIATE_TEST_SUITE_P(
    Table, RuleOpsReads,
    ::testing::Values(
        ReadCase{"NumberPresent", reads([](const RuleOperations& o) { return o.getNumber(kP, at("B1", 1)); }), "100"},
        ReadCase{"NumberAbsent", reads([](const RuleOperations& o) { return o.getNumber(kP, at("B1", 7)); }), "0 GL"},
        ReadCase{"NumberDropped", reads([](const RuleOperations& o) { return o.getNumber(kP, at("B2", 1)); }), "0 I"},
        ReadCase{"NumberEmptyText", reads([](const RuleOperations& o) { return o.getNumber(kP, at("P2", 1)); }), "0 GL"},
        ReadCase{"AbsoluteNumber",
                 reads([](const RuleOperations& o) { return o.getAbsoluteNumber(kP, at("B1", 2)); }), "25/2"},
        ReadCase{"StringPresent", reads([](const RuleOperations& o) { return o.getString(kP, at("T1", 1)); }), "'98765'"},
        ReadCase{"StringAbsent", reads([](const RuleOperations& o) { return o.getString(kP, at("T1", 9)); }), "'' E"},
        ReadCase{"StringDropped", reads([](const RuleOperations& o) { return o.getString(kP, at("B2", 1)); }), "'' I"},
        ReadCase{"LengthPresent", reads([](const RuleOperations& o) { return o.getLength(kP, at("T1", 1)); }), "5"},
        ReadCase{"LengthAbsent", reads([](const RuleOperations& o) { return o.getLength(kP, at("T1", 9)); }), "0 G"},
        ReadCase{"LengthDropped", reads([](const RuleOperations& o) { return o.getLength(kP, at("B2", 1)); }), "0 I"},
        ReadCase{"Substring", reads([](const RuleOperations& o) { return o.getSubstring(id("T1", 1, 1), 1, 3); }),
                 "'87'"},
        ReadCase{"SubstringTooShort",
                 reads([](const RuleOperations& o) { return o.getSubstring(id("T1", 1, 2), 0, 4); }), "''"},
        ReadCase{"SubstringNegativeStart",
                 reads([](const RuleOperations& o) { return o.getSubstring(id("T1", 1, 1), -1, 2); }), "''"},
        ReadCase{"SubstringNumber",
                 reads([](const RuleOperations& o) { return o.getSubstringNumber(id("T1", 1, 1), 0, 4); }), "9876"},
        ReadCase{"SubstringNumberLetter",
                 reads([](const RuleOperations& o) { return o.getSubstringNumber(id("T2", 1, 1), 0, 4); }), "0"},
        ReadCase{"SubstringNumberShortText",
                 reads([](const RuleOperations& o) { return o.getSubstringNumber(id("T1", 1, 2), 0, 4); }), "0"},
        ReadCase{"SubstringNumberAbsent",
                 reads([](const RuleOperations& o) { return o.getSubstringNumber(id("T1", 1, 9), 0, 4); }), "0 G"},
        ReadCase{"SubstringNumberDropped",
                 reads([](const RuleOperations& o) { return o.getSubstringNumber(id("B2", 1, 1), 0, 4); }), "0 I"},
        ReadCase{"DatePresent", reads([](const RuleOperations& o) { return o.getDate(kP, at("D1", 1)); }), "2018-3-15"},
        ReadCase{"DateImpossible", reads([](const RuleOperations& o) { return o.getDate(kP, at("D1", 2)); }), "-"},
        ReadCase{"DateAbsent", reads([](const RuleOperations& o) { return o.getDate(kP, at("D1", 9)); }), "- E"},
        ReadCase{"DateDropped", reads([](const RuleOperations& o) { return o.getDate(kP, at("B2", 1)); }), "- I"},
        ReadCase{"DateOfNoDateFormat", reads([](const RuleOperations& o) { return o.getDate(kP, at("T1", 1)); }), "-"},
        ReadCase{"DatePartlyKnownEarliest",
                 reads([](const RuleOperations& o) { return o.getDate(kP, at("D2", 1)); }), "2018-5-1"},
        ReadCase{"PeriodBegin",
                 reads([](const RuleOperations& o) { return o.getDatumBereichBeginn(id("P1", 1, 1)); }), "2018-1-1"},
        ReadCase{"PeriodEnd",
                 reads([](const RuleOperations& o) { return o.getDatumBereichEnde(id("P1", 1, 1)); }), "2018-6-30"},
        ReadCase{"PeriodAbsent",
                 reads([](const RuleOperations& o) { return o.getDatumBereichEnde(id("P1", 1, 5)); }), "- E"},
        ReadCase{"CurrentDate", reads([](const RuleOperations& o) { return o.getCurrentDate(); }), "2019-7-17"},
        ReadCase{"VZDate", reads([](const RuleOperations& o) { return o.getVZDatum(); }), "2018-1-1"},
        ReadCase{"ParseDate", reads([](const RuleOperations& o) { return o.parseDate("24.12.2018", "dd.MM.yyyy"); }),
                 "2018-12-24"},
        ReadCase{"ParseDateWithoutYear", reads([](const RuleOperations& o) { return o.parseDate("24.12", "dd.MM"); }),
                 "2018-12-24"},
        ReadCase{"ParseDateEmpty", reads([](const RuleOperations& o) { return o.parseDate("", "dd.MM.yyyy"); }), "-"},
        ReadCase{"ParseDateUnreadable",
                 reads([](const RuleOperations& o) { return o.parseDate("24-12-2018", "dd.MM.yyyy"); }), "-"},
        ReadCase{"DateWithFormatLatest",
                 reads([](const RuleOperations& o) { return o.getDateWithFormat(id("D2", 1, 1), false, "dd.MM.yyyy"); }),
                 "2018-5-31"},
        ReadCase{"InstanceNumberPresent",
                 reads([](const RuleOperations& o) { return o.getInstanceNumber(id("B1", 1, 1)); }), "1"},
        ReadCase{"InstanceNumberAbsent",
                 reads([](const RuleOperations& o) { return o.getInstanceNumber(id("B1", 3, 1)); }), "0 I"},
        ReadCase{"RawNumberOfDropped",
                 reads([](const RuleOperations& o) { return o.getRawNumber(id("B2", 1, 1)); }), "0 GL"}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// "M\xC3\xBCller" is seven bytes but six code points. With meta_.utf8 unset, indexes and lengths
// count bytes, so (1, 3) returns just the two-byte sequence and the length is 7.
TEST_F(RuleOpsTest, SubstringCountsCodePointsInUtf8RuleSets)
{
    put("T1", 1, 1, "M\xC3\xBCller");
    EXPECT_EQ(describe(ops().getSubstring(id("T1", 1, 1), 1, 3)), "'\xC3\xBC'"); // bytes
    EXPECT_EQ(describe(ops().getLength(point(1, 1), at("T1", 1))), "7");
    // Set after put and before the next ops() calls, which then count code points: (1, 3) now
    // spans two characters and the length drops to 6.
    meta_.utf8 = true;
    EXPECT_EQ(describe(ops().getSubstring(id("T1", 1, 1), 1, 3)), "'\xC3\xBCl'");
    EXPECT_EQ(describe(ops().getSubstring(id("T1", 1, 1), 0, 2)), "'M\xC3\xBC'");
    EXPECT_EQ(describe(ops().getLength(point(1, 1), at("T1", 1))), "6");
}

// Only ids passed to partial() are read normally. B1 row 2 holds "5", yet it answers with the
// invalid rendering, like a dropped cell.
TEST_F(RuleOpsTest, ReadsOutsideThePartialCheckAreInvalid)
{
    put("B1", 1, 1, "100");
    put("B1", 1, 2, "5");
    partial({id("B1", 1, 1)});
    EXPECT_EQ(describe(ops().getNumber(point(1, 1), at("B1", 1))), "100");
    EXPECT_EQ(describe(ops().getNumber(point(1, 1), at("B1", 2))), "0 I");
    EXPECT_EQ(describe(ops().getString(point(1, 1), at("B1", 2))), "'' I");
}

// Date rows need no stored cells, so RuleOpsDates derives from TestWithParam instead of the
// fixture, and compute takes no operations argument.
struct DateCase {
    const char* name;
    std::function<std::string()> compute;
    const char* expected;
};

class RuleOpsDates : public ::testing::TestWithParam<DateCase> {};

TEST_P(RuleOpsDates, AnswersAsTheTableSays)
{
    EXPECT_EQ(GetParam().compute(), GetParam().expected);
}

// A number with all three bool flags off, so any mark in an expected result comes from the
// operation itself.
ZRVRationalNumber n(int v)
{
    return ZRVRationalNumber(v, false, false, false);
}

// An unflagged calendar date; boost::gregorian::date itself throws on an impossible day, so only
// valid dates can be built here.
ZRVDate d(int y, int m, int t)
{
    return ZRVDate(boost::gregorian::date(y, m, t), false, false);
}

// Three "no date" values that differ only in their two flags: kEmpty gives "0 GL" from getYear,
// kInvalid gives "0 I", and kNone gives plain "0".
const ZRVDate kEmpty(boost::gregorian::date(boost::date_time::not_a_date_time), true, false);
const ZRVDate kInvalid(boost::gregorian::date(boost::date_time::not_a_date_time), false, true);
const ZRVDate kNone(boost::gregorian::date(boost::date_time::not_a_date_time), false, false);

// Like reads, but takes no operations object, because every date row calls static functions.
template <typename F>
std::function<std::string()> calc(F f)
{
    return [f]() { return describe(f()); };
}

// Worked rows: makeDate(31, 2, 2018) gives no date because February 2018 has 28 days; day 0, month
// 13 and year 1399 are refused too. makeDateFromCentury(5, 6, 19, 87) joins century and year into
// 1987. diffYears from 2000-3-15 to 2018-3-14 is 17 because the anniversary is not reached yet.
// diffDays from 2018-2-27 to 2018-3-1 is 2. diffDays(kEmpty, kInvalid) gives "0 I", so invalid
// wins over empty. hasDateValue and isDateEmpty return small integer codes: 0, 2 and 1, 0, 2.
INSTANTIATE_TEST_SUITE_P(
    Table, RuleOpsDates,
    ::testing::Values(
        DateCase{"MakeDate", calc([] { return RuleOperations::makeDate(n(28), n(2), n(2018)); }), "2018-2-28"},
        DateCase{"MakeDateNoCalendarDay", calc([] { return RuleOperations::makeDate(n(31), n(2), n(2018)); }), "-"},
        DateCase{"MakeDateZeroDay", calc([] { return RuleOperations::makeDate(n(0), n(1), n(2018)); }), "-"},
        DateCase{"MakeDateBefore1400", calc([] { return RuleOperations::makeDate(n(1), n(1), n(1399)); }), "-"},
        DateCase{"MakeDateMonth13", calc([] { return RuleOperations::makeDate(n(1), n(13), n(2018)); }), "-"},
        DateCase{"MakeDateFromEmpty",
                 calc([] { return RuleOperations::makeDate(ZRVRationalNumber::ZAHL_LEER, n(1), n(2018)); }), "- E"},
        DateCase{"MakeDateFromInvalid",
                 calc([] { return RuleOperations::makeDate(n(1), ZRVRationalNumber::ZAHL_UNGUELTIG, n(2018)); }),
                 "- I"},
        DateCase{"MakeDateFromUndefined",
                 calc([] { return RuleOperations::makeDate(n(1), ZRVRationalNumber::ZAHL_UNDEFINIERT, n(2018)); }),
                 "-"},
        DateCase{"MakeDateFromCentury",
                 calc([] { return RuleOperations::makeDateFromCentury(n(5), n(6), n(19), n(87)); }), "1987-6-5"},
        DateCase{"DiffYearsDayBefore", calc([] { return RuleOperations::diffYears(d(2000, 3, 15), d(2018, 3, 14)); }),
                 "17"},
        DateCase{"DiffYearsSameDay", calc([] { return RuleOperations::diffYears(d(2000, 3, 15), d(2018, 3, 15)); }),
                 "18"},
        DateCase{"DiffYearsBackwards",
                 calc([] { return RuleOperations::diffYears(d(2018, 3, 15), d(2000, 3, 15)); }), "-18"},
        DateCase{"DiffDays", calc([] { return RuleOperations::diffDays(d(2018, 2, 27), d(2018, 3, 1)); }), "2"},
        DateCase{"DiffDaysEmpty", calc([] { return RuleOperations::diffDays(kEmpty, d(2018, 3, 1)); }), "0 GL"},
        DateCase{"DiffDaysInvalidBeforeEmpty", calc([] { return RuleOperations::diffDays(kEmpty, kInvalid); }),
                 "0 I"},
        DateCase{"DiffDaysNoDate", calc([] { return RuleOperations::diffDays(kNone, d(2018, 3, 1)); }), "0"},
        DateCase{"YearOfEmpty", calc([] { return RuleOperations::getYear(kEmpty); }), "0 GL"},
        DateCase{"YearOfInvalid", calc([] { return RuleOperations::getYear(kInvalid); }), "0 I"},
        DateCase{"YearOfNone", calc([] { return RuleOperations::getYear(kNone); }), "0"},
        DateCase{"Month", calc([] { return RuleOperations::getMonth(d(2018, 11, 3)); }), "11"},
        DateCase{"Day", calc([] { return RuleOperations::getDay(d(2018, 11, 3)); }), "3"},
        DateCase{"Quarter", calc([] { return RuleOperations::getQuarter(d(2018, 7, 1)); }), "3"},
        DateCase{"HasDateValue", [] { return std::to_string(RuleOperations::hasDateValue(d(2018, 1, 1))); }, "0"},
        DateCase{"HasNoDateValue", [] { return std::to_string(RuleOperations::hasDateValue(kEmpty)); }, "2"},
        DateCase{"IsDateEmptyFlagged", [] { return std::to_string(RuleOperations::isDateEmpty(kEmpty)); }, "1"},
        DateCase{"IsDateEmptyPlain", [] { return std::to_string(RuleOperations::isDateEmpty(kNone)); }, "0"},
        DateCase{"IsDateEmptyInvalid", [] { return std::to_string(RuleOperations::isDateEmpty(kInvalid)); }, "2"}),
    [](const ::testing::TestParamInfo<DateCase>& info) { return std::string(info.param.name); });

} // namespace

#include "runtime/Exceptions.h"
#include "runtime/RuleMetaQueries.h"

namespace {

// Only maxUsb of B1 is set. The plain name and the "/F/S/B1" path give the same answers. B2, with
// nothing set, reports -2. raiseValidatorException must throw; FAIL catches a return, and what()
// must equal the message passed in.
TEST_F(RuleOpsTest, MetadataQueriesOfTheRuleOperations)
{
    meta_.felder["B1"].maxUsb = 4;
    EXPECT_EQ(RuleMetaQueries::getIndexCount("B1", meta_), 2u);
    EXPECT_EQ(RuleMetaQueries::getIndexCount("/F/S/B1", meta_), 2u);
    EXPECT_EQ(RuleMetaQueries::getMaxIndexAt("B1", 1, meta_), 99);
    EXPECT_EQ(RuleMetaQueries::getMaxIndexAt("B1", 2, meta_), 0);
    EXPECT_EQ(RuleMetaQueries::getMaxUsb("/F/S/B1", meta_), 4);
    EXPECT_EQ(RuleMetaQueries::getMaxUsb("B2", meta_), -2);
    EXPECT_TRUE(RuleMetaQueries::isNumberField("B1", meta_));
    EXPECT_FALSE(RuleMetaQueries::isNumberField("D1", meta_));
    EXPECT_FALSE(RuleMetaQueries::isNumberField("/F", meta_));
    EXPECT_FALSE(RuleMetaQueries::hasUsbIndexFields(meta_));
    try {
        RuleMetaQueries::raiseValidatorException(meta_, "Meldung");
        FAIL() << "no error";
    } catch (const ValidatorException& e) {
        EXPECT_STREQ(e.what(), "Meldung");
    }
}

} // namespace
