/*
 * Unit tests for RationalNumber that check parsing of decimal text, construction from numerator
 * and denominator, the four operators with overflow detection, comparison, rounding and text
 * output, and conversion to a 64-bit integer. Each parameterised suite holds a table of cases, and
 * the first field of a case becomes its test name so a failure reports that name. A shared value
 * kUngueltig, built with a zero denominator, feeds the propagation cases. The tests expect an
 * invalid operand to spread to the result, to make every comparison false and to make toLong throw
 * DivisionByZero.
 */
#include "runtime/Exceptions.h"
#include "runtime/RationalNumber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

using varnokrules_35_0::DivisionByZero;
using varnokrules_35_0::RationalNumber;

namespace {

// Ends of the signed 64-bit range; the cases built on them check that a result outside the range
// is marked invalid instead of wrapping around.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// One row of the parsing table: the input text, whether it must come out invalid, and otherwise
// the expected reduced numerator and denominator.
struct ParseCase
{
    const char* name;
    const char* text;
    // When true, the numerator and denominator of the row are not checked and are written as 0.
    bool ungueltig;
    std::int64_t zaehler;
    std::int64_t nenner;
};

class RationalNumberParse : public testing::TestWithParam<ParseCase>
{
};

TEST_P(RationalNumberParse, ReadsTextAsReducedFraction)
{
    const ParseCase& c = GetParam();
    // Both the std::string and the const char* constructor read the same text, so the two
    // overloads must agree.
    for (const RationalNumber& r : {RationalNumber(std::string(c.text)), RationalNumber(c.text)}) {
        // ASSERT ends the case at a mismatch, so numerator and denominator are only compared when
        // validity came out as expected.
        ASSERT_EQ(c.ungueltig, r.isUngueltig());
        if (!c.ungueltig) {
            EXPECT_EQ(c.zaehler, r.getZaehler());
            EXPECT_EQ(c.nenner, r.getNenner());
            // Even 0/100 must report isGekuerzt, so a parsed zero keeps the denominator from its
            // decimal places and still counts as reduced.
            EXPECT_TRUE(r.isGekuerzt());
        }
    }
}

// Worked examples: "1.234,56" has five digits after the first separator, giving 123456/100000,
// which divides by 32 to 3858/3125. "-0,000000000000050" gives 50/10^15 = 1/(2*10^13).
// "0,1234567890123456789" needs 10^19, beyond int64, and its numerator shares no factor with it,
// so the value is invalid. By contrast, "0,5" followed by zeros reduces to 1/2 and fits, and a
// zero with too many places becomes 0/1. A minus anywhere, once, twice or trailing, makes the
// number negative, and text without digits reads as 0/1.
INSTANTIATE_TEST_SUITE_P(
    Cases, RationalNumberParse,
    testing::Values(ParseCase{"CommaDecimals", "12,50", false, 25, 2},
                    ParseCase{"PointDecimals", "12.5", false, 25, 2},
                    ParseCase{"ZeroKeepsItsDenominator", "0,00", false, 0, 100},
                    ParseCase{"Empty", "", false, 0, 1},
                    ParseCase{"NoDigits", "abc", false, 0, 1},
                    ParseCase{"LeadingMinus", "-5", false, -5, 1},
                    ParseCase{"TrailingMinus", "1-", false, -1, 1},
                    ParseCase{"DoubleMinus", "--5", false, -5, 1},
                    ParseCase{"PlusAndBlanksSkipped", " +1 000 ", false, 1000, 1},
                    ParseCase{"SecondSeparatorAddsPlaces", "1.234,56", false, 3858, 3125},
                    ParseCase{"EighteenDigits", "999999999999999999", false, 999999999999999999, 1},
                    ParseCase{"EighteenCharactersWithDecimals", "-123456789012,4567", false, -1234567890124567, 10000},
                    ParseCase{"EighteenCharactersThatReduce", "-0,000000000000050", false, -1, 20000000000000},
                    ParseCase{"LargestInt64", "9223372036854775807", false, kMax, 1},
                    ParseCase{"SmallestInt64", "-9223372036854775808", false, kMin, 1},
                    ParseCase{"BeyondInt64IsInvalid", "9223372036854775808", true, 0, 0},
                    ParseCase{"LongDecimalsThatReduce", "0,50000000000000000000000", false, 1, 2},
                    ParseCase{"LongZeroDecimals", "0,000000000000000000000", false, 0, 1},
                    ParseCase{"TooManyDigits", "123456789012345678901234567890123456789012345", true, 0, 0},
                    ParseCase{"UnreducibleLongDecimals", "0,1234567890123456789", true, 0, 0}),
    [](const testing::TestParamInfo<ParseCase>& i) { return std::string(i.param.name); });

TEST(RationalNumberConstruct, FromNumeratorAndDenominator)
{
    // A negative denominator moves its sign to the numerator: 3/-6 becomes -1/2.
    const RationalNumber a(3, -6);
    EXPECT_EQ(-1, a.getZaehler());
    EXPECT_EQ(2, a.getNenner());

    // A zero denominator makes the value invalid but keeps both fields as given.
    const RationalNumber zero(3, 0);
    EXPECT_TRUE(zero.isUngueltig());
    EXPECT_EQ(3, zero.getZaehler());
    EXPECT_EQ(0, zero.getNenner());

    // kMin over -2 stays valid because the result 2^62 fits, although kMin on its own cannot be
    // negated.
    const RationalNumber fromMinReduced(kMin, -2);
    ASSERT_FALSE(fromMinReduced.isUngueltig());
    EXPECT_EQ(std::int64_t(1) << 62, fromMinReduced.getZaehler());
    EXPECT_EQ(1, fromMinReduced.getNenner());

    // 2^63 has no signed 64-bit form.
    EXPECT_TRUE(RationalNumber(kMin, -1).isUngueltig());
    // Moving the sign out of the denominator kMin would need 2^63, so this value is invalid as
    // well.
    EXPECT_TRUE(RationalNumber(1, kMin).isUngueltig());
    // Zero over 5 keeps the denominator 5, just as the parsed "0,00" keeps 100.
    EXPECT_EQ(0, RationalNumber(0, 5).getZaehler());
    EXPECT_EQ(5, RationalNumber(0, 5).getNenner());
    // An unsigned 32-bit value up to 4294967295 is accepted as a whole number.
    EXPECT_EQ(4294967295, RationalNumber(4294967295u).getZaehler());
}

// One row of the arithmetic table: two operands, the operator character and the expected toString
// text of the result.
struct ArithmeticCase
{
    const char* name;
    RationalNumber a;
    char op;
    RationalNumber b;
    const char* expected;
};

class RationalNumberArithmetic : public testing::TestWithParam<ArithmeticCase>
{
};

// Maps the operator character to the binary operator; any character other than '+', '-' or '*'
// divides.
RationalNumber apply(const RationalNumber& a, char op, const RationalNumber& b)
{
    switch (op) {
    case '+':
        return a + b;
    case '-':
        return a - b;
    case '*':
        return a * b;
    default:
        return a / b;
    }
}

TEST_P(RationalNumberArithmetic, GivesReducedExactResult)
{
    const ArithmeticCase& c = GetParam();
    // Copies are compared with the row afterwards, to show that the operators do not change their
    // operands.
    const RationalNumber a = c.a;
    const RationalNumber b = c.b;
    EXPECT_EQ(c.expected, apply(a, c.op, b).toString());
    // Operands are left alone.
    EXPECT_EQ(c.a.toString(), a.toString());
    EXPECT_EQ(c.b.toString(), b.toString());
}

// Invalid value shared by the propagation and comparison cases; its toString is "Ungueltiger
// Wert".
const RationalNumber kUngueltig(1, 0);

// Examples: kMax/2 + kMax/2 needs 2*kMax as an intermediate numerator but reduces back to kMax.
// 1/2^62 + 1/3 needs the common denominator 3*2^62, which does not fit, so the result is invalid.
// kMax/3 + kMax/6 gives 3*kMax/6 = kMax/2, because kMax has no factor 3. 1 divided by kMin needs
// the denominator 2^63 once the sign moves, so it is invalid. "0/100" + "0/100" prints as "0/100",
// so toString shows a zero's denominator whenever it is not 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, RationalNumberArithmetic,
    testing::Values(
        ArithmeticCase{"AddDifferentDenominators", RationalNumber(1, 3), '+', RationalNumber(1, 6), "1/2"},
        ArithmeticCase{"AddDecimals", RationalNumber("0,1"), '+', RationalNumber("0,2"), "3/10"},
        ArithmeticCase{"AddSameDenominatorReduces", RationalNumber(1, 4), '+', RationalNumber(1, 4), "1/2"},
        ArithmeticCase{"SubtractBelowZero", RationalNumber(5), '-', RationalNumber(7), "-2"},
        ArithmeticCase{"SubtractDifferentDenominators", RationalNumber(1, 2), '-', RationalNumber(1, 3), "1/6"},
        ArithmeticCase{"ZerosKeepDenominator", RationalNumber("0,00"), '+', RationalNumber("0,00"), "0/100"},
        ArithmeticCase{"Multiply", RationalNumber(2, 3), '*', RationalNumber(3, 4), "1/2"},
        ArithmeticCase{"DivideByNegative", RationalNumber(1, 2), '/', RationalNumber(-1, 4), "-2"},
        ArithmeticCase{"DivideByZeroIsInvalid", RationalNumber(1), '/', RationalNumber(0), "Ungueltiger Wert"},
        ArithmeticCase{"InvalidLeftPropagates", kUngueltig, '+', RationalNumber(1), "Ungueltiger Wert"},
        ArithmeticCase{"InvalidRightPropagates", RationalNumber(1), '*', kUngueltig, "Ungueltiger Wert"},
        ArithmeticCase{"InvalidDivisor", RationalNumber(1), '/', kUngueltig, "Ungueltiger Wert"},
        // Results that leave 64 bits are invalid instead of wrapping around.
        ArithmeticCase{"SumOverflows", RationalNumber(kMax), '+', RationalNumber(1), "Ungueltiger Wert"},
        ArithmeticCase{"DifferenceOverflows", RationalNumber(kMin), '-', RationalNumber(1), "Ungueltiger Wert"},
        ArithmeticCase{"ProductOverflows", RationalNumber(kMax), '*', RationalNumber(2), "Ungueltiger Wert"},
        ArithmeticCase{"CommonDenominatorOverflows", RationalNumber(1, std::int64_t(1) << 62), '+',
                       RationalNumber(1, 3), "Ungueltiger Wert"},
        ArithmeticCase{"QuotientDenominatorOverflows", RationalNumber(1), '/', RationalNumber(kMin),
                       "Ungueltiger Wert"},
        // Intermediates that leave 64 bits but reduce back are exact.
        ArithmeticCase{"HalvesWithLargeNumerators", RationalNumber(kMax, 2), '+', RationalNumber(kMax, 2),
                       "9223372036854775807"},
        ArithmeticCase{"LargeProductReducesToOne", RationalNumber((std::int64_t(1) << 62), 3), '*',
                       RationalNumber(3, std::int64_t(1) << 62), "1"},
        ArithmeticCase{"LargeDifferenceIsExact", RationalNumber(kMax, 2), '-', RationalNumber(-kMax, 2),
                       "9223372036854775807"},
        ArithmeticCase{"LargeSumOverCommonDenominator", RationalNumber(kMax, 3), '+', RationalNumber(kMax, 6),
                       "9223372036854775807/2"}),
    [](const testing::TestParamInfo<ArithmeticCase>& i) { return std::string(i.param.name); });

// Each compound operator has the same object on both sides, so it must read both operands before
// it writes: 3/4 + 3/4 = 3/2, squared gives 9/4, divided by itself gives 1, minus itself gives 0.
TEST(RationalNumberArithmetic, CompoundAssignmentOnItself)
{
    RationalNumber r(3, 4);
    r += r;
    EXPECT_EQ("3/2", r.toString());
    r *= r;
    EXPECT_EQ("9/4", r.toString());
    r /= r;
    EXPECT_EQ("1", r.toString());
    r -= r;
    EXPECT_EQ("0", r.toString());
}

// A plain integer operand acts as that integer over 1; dividing by 0 gives an invalid value rather
// than an exception.
TEST(RationalNumberArithmetic, IntegerOperands)
{
    EXPECT_EQ("7/2", (RationalNumber(1, 2) + 3).toString());
    EXPECT_EQ("-5/2", (RationalNumber(1, 2) - 3).toString());
    EXPECT_EQ("3/2", (RationalNumber(1, 2) * 3).toString());
    EXPECT_EQ("1/6", (RationalNumber(1, 2) / 3).toString());
    EXPECT_TRUE((RationalNumber(1, 2) / 0).isUngueltig());
}

// Unary minus, betrag and kehrwert each return a new value. kehrwert of 0 is invalid. All three
// are invalid for kMin because 2^63 does not fit, while kMin + 1 negates to kMax.
TEST(RationalNumberUnary, NegationAbsoluteAndReciprocal)
{
    EXPECT_EQ("-5/2", (-RationalNumber(5, 2)).toString());
    EXPECT_EQ("5/2", RationalNumber(-5, 2).betrag().toString());
    EXPECT_EQ("5/2", RationalNumber(5, 2).betrag().toString());
    EXPECT_EQ("-3/2", RationalNumber(-2, 3).kehrwert().toString());
    EXPECT_EQ("1/7", RationalNumber(7).kehrwert().toString());
    EXPECT_TRUE(RationalNumber(0).kehrwert().isUngueltig());
    // The smallest 64-bit value has no 64-bit negation.
    EXPECT_TRUE((-RationalNumber(kMin)).isUngueltig());
    EXPECT_TRUE(RationalNumber(kMin).betrag().isUngueltig());
    EXPECT_TRUE(RationalNumber(kMin).kehrwert().isUngueltig());
    EXPECT_EQ(kMax, (-RationalNumber(kMin + 1)).getZaehler());
}

// One row of the comparison table, with the expected outcome of each of the six operators.
struct CompareCase
{
    const char* name;
    RationalNumber a;
    RationalNumber b;
    bool lt, le, gt, ge, eq, ne;
};

class RationalNumberCompare : public testing::TestWithParam<CompareCase>
{
};

// != is checked separately because an invalid operand makes it false just like ==, so it is not
// the negation of ==.
TEST_P(RationalNumberCompare, AllSixOperators)
{
    const CompareCase& c = GetParam();
    EXPECT_EQ(c.lt, c.a < c.b);
    EXPECT_EQ(c.le, c.a <= c.b);
    EXPECT_EQ(c.gt, c.a > c.b);
    EXPECT_EQ(c.ge, c.a >= c.b);
    EXPECT_EQ(c.eq, c.a == c.b);
    EXPECT_EQ(c.ne, c.a != c.b);
}

// Comparison goes by value, not by stored fields: 0/100 equals 0/1, and "12,50" equals "12.5".
// kMax/(kMax-1) against (kMax-1)/(kMax-2) needs cross products near 2^126; the left side is 1 +
// 1/(kMax-1) and so the smaller.
INSTANTIATE_TEST_SUITE_P(
    Cases, RationalNumberCompare,
    testing::Values(
        CompareCase{"Less", RationalNumber(1, 3), RationalNumber(1, 2), true, true, false, false, false, true},
        CompareCase{"Greater", RationalNumber(-1, 3), RationalNumber(-1, 2), false, false, true, true, false, true},
        CompareCase{"ZeroesWithDifferentDenominators", RationalNumber("0,00"), RationalNumber("0"), false, true, false,
                    true, true, false},
        CompareCase{"CommaAndPointEqual", RationalNumber("12,50"), RationalNumber("12.5"), false, true, false, true,
                    true, false},
        CompareCase{"InvalidLeft", kUngueltig, RationalNumber(1), false, false, false, false, false, false},
        CompareCase{"InvalidRight", RationalNumber(1), kUngueltig, false, false, false, false, false, false},
        CompareCase{"BothInvalid", kUngueltig, kUngueltig, false, false, false, false, false, false},
        // The cross products leave 64 bits.
        CompareCase{"CrossProductsBeyond64Bits", RationalNumber(kMax, kMax - 1), RationalNumber(kMax - 1, kMax - 2),
                    true, true, false, false, false, true},
        CompareCase{"ExtremesOfRange", RationalNumber(kMin), RationalNumber(kMax), true, true, false, false, false,
                    true}),
    [](const testing::TestParamInfo<CompareCase>& i) { return std::string(i.param.name); });

// An integer operand compares as that integer over 1; with the invalid value both == and != give
// false.
TEST(RationalNumberCompare, IntegerOperand)
{
    const RationalNumber r(5, 2);
    EXPECT_TRUE(r > 2);
    EXPECT_TRUE(r < 3);
    EXPECT_TRUE(RationalNumber("3,0") == 3);
    EXPECT_FALSE(kUngueltig != 3);
    EXPECT_FALSE(kUngueltig == 3);
}

// One row of the rounding table: the value, the number of decimal places, the rounding mode art
// and the expected text.
struct RoundCase
{
    const char* name;
    RationalNumber value;
    int kommastellen;
    // The cases show the modes. 0 rounds halves away from zero. 1 rounds toward positive infinity,
    // so -2,345 becomes -2,34 and -0,9 becomes 0. 2 rounds toward negative infinity, so -0,001
    // becomes -0,01.
    int art;
    const char* text;
};

class RationalNumberRound : public testing::TestWithParam<RoundCase>
{
};

// toString with places and runde must agree: the expected text is parsed back and compared by
// value with the rounded number.
TEST_P(RationalNumberRound, RundeAndToStringAgree)
{
    const RoundCase& c = GetParam();
    EXPECT_EQ(c.text, c.value.toString(c.kommastellen, c.art));
    const RationalNumber gerundet = c.value.runde(c.kommastellen, c.art);
    EXPECT_TRUE(gerundet == RationalNumber(c.text)) << gerundet.toString();
}

// The text uses a comma, pads to the requested places ("7,00") and drops the sign of a value that
// rounds to zero ("-0,004" gives "0,00"). kMax/2 is 4611686018427387903.5, and rounding the half
// away from zero gives 4611686018427387904.
INSTANTIATE_TEST_SUITE_P(
    Cases, RationalNumberRound,
    testing::Values(RoundCase{"HalfAwayPositive", RationalNumber("2,345"), 2, 0, "2,35"},
                    RoundCase{"UpPositive", RationalNumber("2,345"), 2, 1, "2,35"},
                    RoundCase{"DownPositive", RationalNumber("2,345"), 2, 2, "2,34"},
                    RoundCase{"HalfAwayNegative", RationalNumber("-2,345"), 2, 0, "-2,35"},
                    RoundCase{"UpNegative", RationalNumber("-2,345"), 2, 1, "-2,34"},
                    RoundCase{"DownNegative", RationalNumber("-2,345"), 2, 2, "-2,35"},
                    RoundCase{"HalfToInteger", RationalNumber("0,5"), 0, 0, "1"},
                    RoundCase{"MinusHalfToInteger", RationalNumber("-0,5"), 0, 0, "-1"},
                    RoundCase{"TwoAndAHalf", RationalNumber("2,5"), 0, 0, "3"},
                    RoundCase{"MinusTwoAndAHalf", RationalNumber("-2,5"), 0, 0, "-3"},
                    RoundCase{"JustBelowHalf", RationalNumber("0,4999"), 0, 0, "0"},
                    RoundCase{"UpSmallPositive", RationalNumber("0,001"), 2, 1, "0,01"},
                    RoundCase{"DownSmallNegative", RationalNumber("-0,001"), 2, 2, "-0,01"},
                    RoundCase{"UpNegativeToZero", RationalNumber("-0,9"), 0, 1, "0"},
                    RoundCase{"HalfCent", RationalNumber("0,005"), 2, 0, "0,01"},
                    RoundCase{"NegativeRoundedToZeroHasNoSign", RationalNumber("-0,004"), 2, 0, "0,00"},
                    RoundCase{"Third", RationalNumber(1, 3), 2, 0, "0,33"},
                    RoundCase{"IntegerGetsZeros", RationalNumber(7), 2, 0, "7,00"},
                    RoundCase{"MinusEighth", RationalNumber(-1, 8), 2, 0, "-0,13"},
                    RoundCase{"ExactAlreadyUp", RationalNumber("1,20"), 2, 1, "1,20"},
                    RoundCase{"EighteenPlaces", RationalNumber(1, 3), 18, 0, "0,333333333333333333"},
                    RoundCase{"LargestValueWithPlaces", RationalNumber(kMax), 2, 0, "9223372036854775807,00"},
                    RoundCase{"SmallestValue", RationalNumber(kMin), 0, 0, "-9223372036854775808"},
                    RoundCase{"LargeNumeratorHalfUp", RationalNumber(kMax, 2), 0, 0, "4611686018427387904"}),
    [](const testing::TestParamInfo<RoundCase>& i) { return std::string(i.param.name); });

TEST(RationalNumberRound, LeavesReceiverAndInvalidUnchanged)
{
    // runde returns a new value: the receiver still prints 469/200 afterwards, and an invalid
    // value stays invalid and prints "Ungueltiger Wert" even when places are requested.
    const RationalNumber r("2,345");
    (void)r.runde(1, 0);
    EXPECT_EQ("469/200", r.toString());
    EXPECT_TRUE(kUngueltig.runde(2, 0).isUngueltig());
    EXPECT_EQ("Ungueltiger Wert", kUngueltig.toString(2, 0));
}

TEST(RationalNumberRound, MoreThanEighteenPlacesIsInvalid)
{
    // 18 places is the most accepted; 19 gives an invalid result rather than an exception.
    EXPECT_TRUE(RationalNumber(1, 3).runde(19, 0).isUngueltig());
    EXPECT_EQ("Ungueltiger Wert", RationalNumber(1, 3).toString(19, 0));
}

TEST(RationalNumberRound, NegativePlacesThrow)
{
    // A negative number of places is a caller error: both runde and toString throw
    // std::runtime_error with a message that names the method.
    try {
        (void)RationalNumber(1).runde(-1, 0);
        FAIL() << "runde(-1) did not throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("Fehlerhafter Aufruf: die Methode RationalNumber::runde darf nicht mit einem negativen Wert fuer "
                     "'kommastellen' aufgerufen werden.",
                     e.what());
    }
    try {
        (void)RationalNumber(1).toString(-1, 0);
        FAIL() << "toString(-1) did not throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("Fehlerhafter Aufruf: die Methode RationalNumber::toString darf nicht mit einem negativen Wert "
                     "fuer 'kommastellen' aufgerufen werden.",
                     e.what());
    }
}

TEST(RationalNumberText, PlainForm)
{
    // Without places, a whole number prints without "/1" and any other value prints as its reduced
    // numerator/denominator.
    EXPECT_EQ("5/2", RationalNumber(5, 2).toString());
    EXPECT_EQ("-3", RationalNumber(-3).toString());
    EXPECT_EQ("-9223372036854775808", RationalNumber(kMin).toString());
    EXPECT_EQ("Ungueltiger Wert", kUngueltig.toString());
}

TEST(RationalNumberToLong, TruncatesTowardZero)
{
    // toLong drops the fraction toward zero: 7/2 gives 3 and -7/2 gives -3.
    EXPECT_EQ(3, RationalNumber(7, 2).toLong());
    EXPECT_EQ(-3, RationalNumber(-7, 2).toLong());
    EXPECT_EQ(kMin, RationalNumber(kMin).toLong());
}

TEST(RationalNumberToLong, InvalidThrowsWithItsFields)
{
    // The DivisionByZero message lists the stored fields. The quotient -4 / 0 keeps the left
    // operand's -4/1 and is only flagged invalid, and Gekuerzt prints as 1.
    try {
        (void)RationalNumber(1, 0).toLong();
        FAIL() << "no exception";
    } catch (const DivisionByZero& e) {
        EXPECT_STREQ("In Class RationalNumber. [Zaehler=1, Nenner=0, Gekuerzt=1, WertUngueltig=1]", e.what());
    }
    try {
        (void)(RationalNumber(-4) / RationalNumber(0)).toLong();
        FAIL() << "no exception";
    } catch (const DivisionByZero& e) {
        EXPECT_STREQ("In Class RationalNumber. [Zaehler=-4, Nenner=1, Gekuerzt=1, WertUngueltig=1]", e.what());
    }
}

} // namespace
