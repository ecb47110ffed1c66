/*
 * Tests the value types ZRVRationalNumber, ZRVString and ZRVDate directly: flag propagation
 * through arithmetic, comparison, rounding, string conversion, concatenation, date parts and date
 * differences. zahl builds a number from decimal text plus flag letters, and beschreibe turns a
 * result back into text such as "5 GL" or "undef", so each table row states inputs and expectation
 * compactly. caseName turns each row's name into the test suffix. Numbers are exact fractions
 * written with a decimal comma, so "999,50" renders as 1999/2.
 */
#include "runtime/Exceptions.h"
#include "runtime/ZRVDate.h"
#include "runtime/ZRVRationalNumber.h"
#include "runtime/ZRVString.h"

#include <gtest/gtest.h>

#include <string>

using varnokrules_35_0::DivisionByZero;
using varnokrules_35_0::RationalNumber;
using varnokrules_35_0::ZRVDate;
using varnokrules_35_0::ZRVRationalNumber;
using varnokrules_35_0::ZRVString;
using boost::gregorian::date;

namespace {

// A number with flags given as letters: I invalid, G may be greater, L may be less.
ZRVRationalNumber zahl(const char* text, const std::string& flags = "")
{
    // Each letter is looked up independently, so order and repeats do not matter; "IGL" sets all
    // three flags.
    return ZRVRationalNumber(RationalNumber(text), flags.find('I') != std::string::npos,
                             flags.find('G') != std::string::npos, flags.find('L') != std::string::npos);
}

// "wert FLAGS", or "undef" for a value without result.
std::string beschreibe(const ZRVRationalNumber& v)
{
    // Letters are appended in the fixed order I, G, L, so expected strings must list them that
    // way, for example "0 IGL".
    std::string flags;
    if (v.isInvalid())
        flags += 'I';
    if (v.isMayBeGreater())
        flags += 'G';
    if (v.isMayBeLess())
        flags += 'L';
    // The undefined test comes first and returns "undef" without flags; the undefined constant has
    // denominator 0, as the constants test asserts.
    std::string text = v.isUndefiniert() ? "undef" : v.getWert().toString();
    return flags.empty() ? text : text + " " + flags;
}

// Return references to the shared constants, so table rows build their own copies from them.
const ZRVRationalNumber& leer() { return ZRVRationalNumber::ZAHL_LEER; }
const ZRVRationalNumber& undef() { return ZRVRationalNumber::ZAHL_UNDEFINIERT; }

// gtest uses the returned string as the test name, so every row name must be unique within its
// suite and a valid identifier.
template <typename T>
std::string caseName(const testing::TestParamInfo<T>& i)
{
    return i.param.name;
}

// Empty counts as zero that may be greater or less ("0 GL"), while invalid is a zero marked I. The
// undefined value has no number to render and has denominator 0.
TEST(ZRVRationalNumberConstants, ValuesAndFlags)
{
    EXPECT_EQ("0 GL", beschreibe(ZRVRationalNumber::ZAHL_LEER));
    EXPECT_EQ("0 I", beschreibe(ZRVRationalNumber::ZAHL_UNGUELTIG));
    EXPECT_EQ("undef", beschreibe(ZRVRationalNumber::ZAHL_UNDEFINIERT));
    EXPECT_EQ(0, ZRVRationalNumber::ZAHL_UNDEFINIERT.getWert().getNenner());
    EXPECT_EQ("1999/2", beschreibe(ZRVRationalNumber("999,50")));
    EXPECT_EQ("2018", beschreibe(ZRVRationalNumber(std::string("2018"))));
}

// op selects the operator; any character other than '+', '-' or '*' falls through to division.
struct ArithCase
{
    const char* name;
    ZRVRationalNumber a;
    char op;
    ZRVRationalNumber b;
    const char* expected;
};

class ZRVArithmetic : public testing::TestWithParam<ArithCase>
{
};

TEST_P(ZRVArithmetic, CarriesFlags)
{
    const ArithCase& c = GetParam();
    // Starts undefined only so that r can be assigned; every switch branch overwrites it.
    ZRVRationalNumber r = undef();
    switch (c.op) {
    case '+':
        r = c.a + c.b;
        break;
    case '-':
        r = c.a - c.b;
        break;
    case '*':
        r = c.a * c.b;
        break;
    default:
        r = c.a / c.b;
        break;
    }
    EXPECT_EQ(c.expected, beschreibe(r));
}

// Worked rows: subtracting swaps the right side's flags, so 5 - 3G = 2 L and 5 - 3L = 2 G. A
// negative factor swaps them as well: 2G * -3 = -6 L. Empty times anything stays "0 GL". Dividing
// by a G divisor gives L (10 / 2G = 5 L), while an L divisor gives GL. Dividing by empty or by an
// invalid zero yields undef. An undefined operand drops all flags. The int64 maximum plus 1 gives
// undef instead of wrapping around.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZRVArithmetic,
    testing::Values(ArithCase{"EmptyPlusFive", leer(), '+', zahl("5"), "5 GL"},
                    ArithCase{"SumOrsFlags", zahl("1", "G"), '+', zahl("2", "L"), "3 GL"},
                    ArithCase{"FiveMinusEmpty", zahl("5"), '-', leer(), "5 GL"},
                    ArithCase{"MinusKeepsGreaterOfLeft", zahl("5", "G"), '-', zahl("3"), "2 G"},
                    ArithCase{"MinusTurnsGreaterOfRight", zahl("5"), '-', zahl("3", "G"), "2 L"},
                    ArithCase{"MinusTurnsLessOfRight", zahl("5"), '-', zahl("3", "L"), "2 G"},
                    ArithCase{"InvalidOperandKeepsValue", zahl("3", "I"), '+', zahl("4"), "7 I"},
                    ArithCase{"InvalidRightOperand", zahl("3"), '-', zahl("4", "I"), "-1 I"},
                    ArithCase{"EmptyTimesThree", leer(), '*', zahl("3"), "0 GL"},
                    ArithCase{"EmptyTimesMinusThree", leer(), '*', zahl("-3"), "0 GL"},
                    ArithCase{"TwoTimesThree", zahl("2"), '*', zahl("3"), "6"},
                    ArithCase{"GreaterTimesPositive", zahl("2", "G"), '*', zahl("3"), "6 G"},
                    ArithCase{"GreaterTimesNegative", zahl("2", "G"), '*', zahl("-3"), "-6 L"},
                    ArithCase{"LessTimesNegative", zahl("2", "L"), '*', zahl("-3"), "-6 G"},
                    ArithCase{"NegativeTimesGreater", zahl("-2"), '*', zahl("3", "G"), "-6 L"},
                    ArithCase{"NegativeTimesLess", zahl("-2"), '*', zahl("3", "L"), "-6 G"},
                    ArithCase{"BothGreater", zahl("2", "G"), '*', zahl("3", "G"), "6 G"},
                    ArithCase{"BothLessAtZero", zahl("0", "L"), '*', zahl("0", "L"), "0 G"},
                    ArithCase{"GreaterAndLessAtZero", zahl("0", "G"), '*', zahl("0", "L"), "0 L"},
                    ArithCase{"InvalidProduct", zahl("2", "I"), '*', zahl("3"), "6 I"},
                    ArithCase{"TenByEmptyIsUndefined", zahl("10"), '/', leer(), "undef"},
                    ArithCase{"ByInvalidZeroIsUndefined", zahl("10"), '/', zahl("0", "I"), "undef"},
                    ArithCase{"TenByTwoGreater", zahl("10"), '/', zahl("2", "G"), "5 L"},
                    ArithCase{"TenByTwoLess", zahl("10"), '/', zahl("2", "L"), "5 GL"},
                    ArithCase{"TenGreaterByMinusTwo", zahl("10", "G"), '/', zahl("-2"), "-5 L"},
                    ArithCase{"TenByMinusTwoGreater", zahl("10"), '/', zahl("-2", "G"), "-5 GL"},
                    ArithCase{"TenByMinusTwoLess", zahl("10"), '/', zahl("-2", "L"), "-5 G"},
                    ArithCase{"InvalidDividend", zahl("6", "I"), '/', zahl("3"), "2 I"},
                    ArithCase{"InvalidDivisor", zahl("6"), '/', zahl("3", "I"), "2 I"},
                    ArithCase{"UndefinedLeftDropsFlags", undef(), '+', zahl("1", "IGL"), "undef"},
                    ArithCase{"UndefinedRight", zahl("1", "G"), '-', undef(), "undef"},
                    ArithCase{"UndefinedFactor", zahl("1"), '*', undef(), "undef"},
                    ArithCase{"UndefinedDividend", undef(), '/', zahl("2"), "undef"},
                    ArithCase{"OverflowHasNoResult", zahl("9223372036854775807", "G"), '+', zahl("1"), "undef"}),
    caseName<ArithCase>);

TEST(ZRVRationalNumberCompare, IgnoresFlagsAndFailsOnUndefined)
{
    EXPECT_TRUE(zahl("3", "GL") == zahl("3,00", "I"));
    EXPECT_TRUE(zahl("2", "L") < zahl("3", "G"));
    EXPECT_TRUE(zahl("3") >= zahl("3", "L"));
    const ZRVRationalNumber& u = undef();
    const ZRVRationalNumber eins = zahl("1");
    EXPECT_FALSE(u == eins || u != eins || u < eins || u <= eins || u > eins || u >= eins);
    EXPECT_FALSE(u == u || u != u);
    EXPECT_FALSE(u.isNegativ() || u.isPositiv());
    EXPECT_FALSE(zahl("0").isNegativ() || zahl("0").isPositiv());
    EXPECT_TRUE(zahl("-0,01").isNegativ());
    EXPECT_TRUE(zahl("0,01").isPositiv());
    EXPECT_TRUE(leer().isUnsicher());
    EXPECT_TRUE(zahl("1", "L").isUnsicher());
    EXPECT_FALSE(zahl("1", "I").isUnsicher());
}

// Inputs for the static mayBeEqual with the expected answer; the operands may come in either order
// of size.
struct MayBeEqualCase
{
    const char* name;
    ZRVRationalNumber a;
    ZRVRationalNumber b;
    bool expected;
};

class ZRVMayBeEqual : public testing::TestWithParam<MayBeEqualCase>
{
};

TEST_P(ZRVMayBeEqual, OrderCanChange)
{
    const MayBeEqualCase& c = GetParam();
    EXPECT_EQ(c.expected, ZRVRationalNumber::mayBeEqual(c.a, c.b));
}

// The answer is true when the smaller operand may grow or the larger may shrink, in either
// position. 3L against 5G cannot meet, and unflagged 5 and 3 cannot either, so both give false.
INSTANTIATE_TEST_SUITE_P(Cases, ZRVMayBeEqual,
                         testing::Values(MayBeEqualCase{"SmallerMayGrow", zahl("3", "G"), zahl("5"), true},
                                         MayBeEqualCase{"LargerMayShrink", zahl("3"), zahl("5", "L"), true},
                                         MayBeEqualCase{"SmallerMayOnlyShrink", zahl("3", "L"), zahl("5", "G"), false},
                                         MayBeEqualCase{"LeftLargerMayShrink", zahl("5", "L"), zahl("3"), true},
                                         MayBeEqualCase{"RightSmallerMayGrow", zahl("5"), zahl("3", "G"), true},
                                         MayBeEqualCase{"LeftLargerMayOnlyGrow", zahl("5", "G"), zahl("3", "L"), false},
                                         MayBeEqualCase{"NoFlags", zahl("5"), zahl("3"), false}),
                         caseName<MayBeEqualCase>);

struct UnaryCase
{
    const char* name;
    ZRVRationalNumber a;
    const char* expected;
};

// UnaryCase rows check betrag, the absolute value, and how taking it reshapes G and L.
class ZRVBetrag : public testing::TestWithParam<UnaryCase>
{
};

TEST_P(ZRVBetrag, AbsoluteValueFlags)
{
    EXPECT_EQ(GetParam().expected, beschreibe(GetParam().a.betrag()));
}

// A negative with G becomes "5 GL", since it may cross zero; a negative with L becomes "5 G". A
// positive with L gains G as well, and empty gives "0 G". The int64 minimum has no positive
// counterpart in range, so its result is undef.
INSTANTIATE_TEST_SUITE_P(Cases, ZRVBetrag,
                         testing::Values(UnaryCase{"NegativeMayGrow", zahl("-5", "G"), "5 GL"},
                                         UnaryCase{"NegativeMayShrink", zahl("-5", "L"), "5 G"},
                                         UnaryCase{"PositiveMayShrink", zahl("5", "L"), "5 GL"},
                                         UnaryCase{"PositiveMayGrow", zahl("5", "G"), "5 G"},
                                         UnaryCase{"EmptyZero", leer(), "0 G"},
                                         UnaryCase{"InvalidKept", zahl("-5", "I"), "5 I"},
                                         UnaryCase{"Undefined", undef(), "undef"},
                                         UnaryCase{"SmallestInt64HasNoResult", zahl("-9223372036854775808"), "undef"}),
                         caseName<UnaryCase>);

// maximum chooses between max and min on the same pair of operands.
struct ExtremumCase
{
    const char* name;
    bool maximum;
    ZRVRationalNumber a;
    ZRVRationalNumber b;
    const char* expected;
};

class ZRVExtremum : public testing::TestWithParam<ExtremumCase>
{
};

TEST_P(ZRVExtremum, ChosenOperandAndFlags)
{
    const ExtremumCase& c = GetParam();
    EXPECT_EQ(c.expected,
              beschreibe(c.maximum ? ZRVRationalNumber::max(c.a, c.b) : ZRVRationalNumber::min(c.a, c.b)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZRVExtremum,
    testing::Values(ExtremumCase{"MaxOfEqualTakesSecond", true, zahl("3", "L"), zahl("3"), "3"},
                    ExtremumCase{"MaxOfFiveAndEmpty", true, zahl("5"), leer(), "5 G"},
                    ExtremumCase{"MaxOfEmptyAndFive", true, leer(), zahl("5"), "5 G"},
                    ExtremumCase{"MaxKeepsLessOfChosen", true, zahl("5", "L"), zahl("3"), "5 L"},
                    ExtremumCase{"MaxOrsInvalid", true, zahl("2"), zahl("1", "I"), "2 I"},
                    ExtremumCase{"MaxUndefined", true, undef(), zahl("1"), "undef"},
                    ExtremumCase{"MinOfEqualTakesSecond", false, zahl("3"), zahl("3", "G"), "3 G"},
                    ExtremumCase{"MinOfFiveAndEmpty", false, zahl("5"), leer(), "0 GL"},
                    ExtremumCase{"MinKeepsGreaterOfChosen", false, zahl("3", "G"), zahl("5", "L"), "3 GL"},
                    ExtremumCase{"MinDropsGreaterOfOther", false, zahl("3"), zahl("5", "G"), "3"},
                    ExtremumCase{"MinUndefined", false, zahl("1"), undef(), "undef"}),
    caseName<ExtremumCase>);

// runden sends halves away from zero (2,5 → 3, -2,5 → -3), aufrunden rounds toward plus infinity
// (-2,9 → -2), and abrunden toward minus infinity (-2,1 → -3). abrunden(2) of 12,345 gives 12,34,
// that is 617/50. Flags pass through unchanged, and a negative place count throws
// std::runtime_error.
TEST(ZRVRationalNumberRound, KindsKeepFlags)
{
    EXPECT_EQ("3 G", beschreibe(zahl("2,5", "G").runden(0)));
    EXPECT_EQ("-3 L", beschreibe(zahl("-2,5", "L").runden(0)));
    EXPECT_EQ("3 I", beschreibe(zahl("2,1", "I").aufrunden(0)));
    EXPECT_EQ("-2", beschreibe(zahl("-2,9").aufrunden(0)));
    EXPECT_EQ("-3 GL", beschreibe(zahl("-2,1", "GL").abrunden(0)));
    EXPECT_EQ("2", beschreibe(zahl("2,9").abrunden(0)));
    EXPECT_EQ("617/50", beschreibe(zahl("12,345").abrunden(2)));
    EXPECT_EQ("undef", beschreibe(undef().runden(0)));
    EXPECT_THROW((void)zahl("1").runden(-1), std::runtime_error);
}

// toLong truncates toward zero, so 3,9 → 3 and -3,9 → -3. Division by zero yields an undefined
// value without throwing, and the DivisionByZero exception only appears when toLong is called on
// it.
TEST(ZRVRationalNumberToLong, UndefinedThrows)
{
    EXPECT_EQ(3, zahl("3,9").toLong());
    EXPECT_EQ(-3, zahl("-3,9").toLong());
    EXPECT_THROW((void)undef().toLong(), DivisionByZero);
    EXPECT_THROW((void)(zahl("1") / zahl("0")).toLong(), DivisionByZero);
}

// Builds a number from a ZRVString; the two bools are the string's empty and invalid flags.
struct FromStringCase
{
    const char* name;
    ZRVString s;
    const char* expected;
};

class ZRVNumberFromString : public testing::TestWithParam<FromStringCase>
{
};

TEST_P(ZRVNumberFromString, FlagsFromText)
{
    EXPECT_EQ(GetParam().expected, beschreibe(ZRVRationalNumber(GetParam().s)));
}

// The flags decide before the text: the empty flag gives "0 GL" even for "5", invalid gives "0 I"
// whatever the text, and both flags give "0 IGL". Unflagged empty text gives a plain 0.
INSTANTIATE_TEST_SUITE_P(Cases, ZRVNumberFromString,
                         testing::Values(FromStringCase{"Parsed", ZRVString("12,50", false, false), "25/2"},
                                         FromStringCase{"Empty", ZRVString("", true, false), "0 GL"},
                                         FromStringCase{"EmptyFlagWinsOverText", ZRVString("5", true, false), "0 GL"},
                                         FromStringCase{"Invalid", ZRVString("7", false, true), "0 I"},
                                         FromStringCase{"EmptyAndInvalid", ZRVString("", true, true), "0 IGL"},
                                         FromStringCase{"UnflaggedEmptyText", ZRVString("", false, false), "0"}),
                         caseName<FromStringCase>);

// text, empty and invalid are the expected text and flags of the concatenated result.
struct ConcatCase
{
    const char* name;
    ZRVString a;
    ZRVString b;
    bool plainText; // append b's text as a plain text
    const char* text;
    bool empty;
    bool invalid;
};

class ZRVStringConcat : public testing::TestWithParam<ConcatCase>
{
};

TEST_P(ZRVStringConcat, TextAndFlags)
{
    const ConcatCase& c = GetParam();
    // plainText picks the overload taking a std::string, which carries no flags of its own,
    // instead of the ZRVString overload.
    const ZRVString r = c.plainText ? c.a + c.b.getText() : c.a + c.b;
    EXPECT_EQ(c.text, r.getText());
    EXPECT_EQ(c.empty, r.isEmpty());
    EXPECT_EQ(c.invalid, r.isInvalid());
}

// The result stays empty only when nothing non-empty is appended: empty plus empty plain text, or
// two empty strings. Any text clears the empty flag, and invalid from either side survives.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZRVStringConcat,
    testing::Values(
        ConcatCase{"EmptyPlusEmptyText", ZRVString("", true, false), ZRVString("", false, false), true, "", true, false},
        ConcatCase{"EmptyPlusText", ZRVString("", true, false), ZRVString("x", false, false), true, "x", false, false},
        ConcatCase{"PlainTextKeepsInvalid", ZRVString("a", false, true), ZRVString("b", false, false), true, "ab",
                   false, true},
        ConcatCase{"BothEmpty", ZRVString("", true, false), ZRVString("", true, false), false, "", true, false},
        ConcatCase{"OneEmpty", ZRVString("", true, false), ZRVString("a", false, false), false, "a", false, false},
        ConcatCase{"InvalidRight", ZRVString("a", false, false), ZRVString("b", false, true), false, "ab", false,
                   true}),
    caseName<ConcatCase>);

// Equality ignores both flags. Order is by byte value, so "B" sorts before "a" and the two-byte
// sequence after "z". isTextLeer checks only the text, so a flagged-empty " " is not text-empty.
TEST(ZRVStringCompare, BytewiseOnTextOnly)
{
    EXPECT_TRUE(ZRVString("a", true, false) == ZRVString("a", false, true));
    EXPECT_FALSE(ZRVString("a", false, false) == ZRVString("A", false, false));
    EXPECT_TRUE(ZRVString("B", false, false) < ZRVString("a", false, false));
    EXPECT_TRUE(ZRVString("z", false, false) < ZRVString("\xC3\xA4", false, false));
    EXPECT_TRUE(ZRVString("", false, false).isTextLeer());
    EXPECT_FALSE(ZRVString(" ", true, false).isTextLeer());
}

// A boost not_a_date_time value; it is combined below with different flags to form empty, invalid
// and plain no-date values.
const date kKeinDatum(boost::gregorian::not_a_date_time);

// code selects the date part passed to getDatumsteil.
struct PartCase
{
    const char* name;
    ZRVDate d;
    int code;
    const char* expected;
};

class ZRVDatePart : public testing::TestWithParam<PartCase>
{
};

TEST_P(ZRVDatePart, PartOrFlaggedZero)
{
    EXPECT_EQ(GetParam().expected, beschreibe(ZRVDate::getDatumsteil(GetParam().d, GetParam().code)));
}

// Code 1 gives the year and 2 the month; any other code, such as 3 or 5, gives the day. Invalid is
// checked before empty, so a date with both flags yields "0 I".
INSTANTIATE_TEST_SUITE_P(
    Cases, ZRVDatePart,
    testing::Values(PartCase{"Year", ZRVDate(date(2018, 3, 15), false, false), 1, "2018"},
                    PartCase{"Month", ZRVDate(date(2018, 3, 15), false, false), 2, "3"},
                    PartCase{"Day", ZRVDate(date(2018, 3, 15), false, false), 5, "15"},
                    PartCase{"OtherCodeIsDay", ZRVDate(date(2018, 3, 15), false, false), 3, "15"},
                    PartCase{"Invalid", ZRVDate(kKeinDatum, false, true), 1, "0 I"},
                    PartCase{"InvalidBeforeEmpty", ZRVDate(kKeinDatum, true, true), 1, "0 I"},
                    PartCase{"Empty", ZRVDate(kKeinDatum, true, false), 1, "0 GL"},
                    PartCase{"NoDate", ZRVDate(kKeinDatum, false, false), 1, "0"}),
    caseName<PartCase>);

// code selects the unit of getDifferenz, counted from a to b, so a later a gives a negative
// result.
struct DiffCase
{
    const char* name;
    ZRVDate a;
    ZRVDate b;
    int code;
    const char* expected;
};

class ZRVDateDifference : public testing::TestWithParam<DiffCase>
{
};

TEST_P(ZRVDateDifference, FromAToB)
{
    const DiffCase& c = GetParam();
    EXPECT_EQ(c.expected, beschreibe(ZRVDate::getDifferenz(c.a, c.b, c.code)));
}

// Unflagged date helper for the difference table.
ZRVDate tag(int y, int m, int d) { return ZRVDate(date(y, m, d), false, false); }

// Code 1 counts whole years, code 2 whole months, anything else days. 2015-2-28 to 2016-2-29
// counts as 1 year, but to 2016-2-28 only 0. Months clamp to month end: 1-31 to 2-28 is 1, while
// 2-28 to 3-27 is 0. 2000-3-15 to 2018-3-14 is 18*12 - 1 = 215 months. 2018-1-1 to 3-1 is 31 + 28
// = 59 days.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZRVDateDifference,
    testing::Values(DiffCase{"YearsDayBefore", tag(2000, 3, 15), tag(2018, 3, 14), 1, "17"},
                    DiffCase{"YearsSameDay", tag(2000, 3, 15), tag(2018, 3, 15), 1, "18"},
                    DiffCase{"YearsBackward", tag(2018, 3, 15), tag(2000, 3, 15), 1, "-18"},
                    DiffCase{"YearsEndOfFebruaryToLeapDay", tag(2015, 2, 28), tag(2016, 2, 29), 1, "1"},
                    DiffCase{"YearsEndOfFebruaryBeforeLeapDay", tag(2015, 2, 28), tag(2016, 2, 28), 1, "0"},
                    DiffCase{"YearsLeapDayToEndOfFebruary", tag(2016, 2, 29), tag(2017, 2, 28), 1, "1"},
                    DiffCase{"MonthsClampedToFebruary", tag(2018, 1, 31), tag(2018, 2, 28), 2, "1"},
                    DiffCase{"MonthsDayBefore", tag(2018, 2, 28), tag(2018, 3, 27), 2, "0"},
                    DiffCase{"MonthsNotSnappedToEnd", tag(2018, 2, 28), tag(2018, 3, 28), 2, "1"},
                    DiffCase{"MonthsBackward", tag(2018, 3, 28), tag(2018, 2, 28), 2, "-1"},
                    DiffCase{"MonthsClampedToApril", tag(2018, 1, 31), tag(2018, 4, 30), 2, "3"},
                    DiffCase{"MonthsOverYears", tag(2000, 3, 15), tag(2018, 3, 14), 2, "215"},
                    DiffCase{"MonthsAtEndOfCalendar", tag(9999, 11, 30), tag(9999, 12, 31), 2, "1"},
                    DiffCase{"Days", tag(2018, 1, 1), tag(2018, 3, 1), 5, "59"},
                    DiffCase{"DaysBackward", tag(2018, 3, 1), tag(2018, 1, 1), 5, "-59"},
                    DiffCase{"OtherCodeIsDays", tag(2016, 2, 28), tag(2016, 3, 1), 9, "2"},
                    DiffCase{"OneEmpty", tag(2018, 1, 1), ZRVDate(kKeinDatum, true, false), 5, "0 GL"},
                    DiffCase{"OneInvalid", ZRVDate(kKeinDatum, false, true), tag(2018, 1, 1), 1, "0 I"},
                    DiffCase{"InvalidBeforeEmpty", ZRVDate(kKeinDatum, true, false), ZRVDate(kKeinDatum, false, true),
                             2, "0 I"},
                    DiffCase{"NoDate", tag(2018, 1, 1), ZRVDate(kKeinDatum, false, false), 1, "0"}),
    caseName<DiffCase>);

// Equality compares day numbers only: flags are ignored, two not-a-date values are equal whatever
// their flags, and not-a-date never equals a real date.
TEST(ZRVDateEquality, DayNumbersOnly)
{
    EXPECT_TRUE(ZRVDate(date(2018, 1, 1), true, false) == tag(2018, 1, 1));
    EXPECT_FALSE(tag(2018, 1, 2) == tag(2018, 1, 1));
    EXPECT_TRUE(ZRVDate(kKeinDatum, true, false) == ZRVDate(kKeinDatum, false, true));
    EXPECT_FALSE(ZRVDate(kKeinDatum, false, false) == tag(2018, 1, 1));
}

} // namespace
