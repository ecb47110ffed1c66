/*
 * Tests conversions between values and text: toString, strict fromString and toBool parsing that
 * throw boost::bad_lexical_cast on failure, lenient number readers, number-text normalising,
 * formatting, and the scramble round trip. Floating-point text uses a comma as the decimal
 * separator on output. The strict float parser accepts either separator on input, and results stay
 * the same when the global locale changes. One fixture swaps the global locale and must restore it
 * so that later tests see the classic point.
 */
#include "util/Conversion.h"
#include "util/NumberText.h"
#include "util/Scramble.h"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <cmath>
#include <locale>

namespace {

using namespace quor::util;

// Both ends of the signed and unsigned ranges are written exactly, and a pointer is written in hex
// with a 0x prefix.
TEST(ToString, NumbersAndBooleans) {
    EXPECT_EQ("-3", toString(-3));
    EXPECT_EQ("65535", toString(static_cast<unsigned short>(65535)));
    EXPECT_EQ("-32768", toString(static_cast<short>(-32768)));
    EXPECT_EQ("-9223372036854775808", toString(LLONG_MIN));
    EXPECT_EQ("18446744073709551615", toString(ULLONG_MAX));
    EXPECT_EQ("true", toString(true));
    EXPECT_EQ("false", toString(false));
    EXPECT_EQ("0x10", toString(reinterpret_cast<const void*>(16)));
}

// asFloat selects the float overload instead of the double one.
struct FloatTextCase {
    const char* name;
    double value;
    bool asFloat;
    const char* text;
};

class FloatToString : public ::testing::TestWithParam<FloatTextCase> {};

// Float cases fit four significant digits with halves rounded away from zero. 9999.5 rounds to
// 10000, which needs a fifth digit, so exponent notation takes over. Double keeps twelve
// significant digits and keeps the sign of negative zero.
TEST_P(FloatToString, DefaultNotationWithComma) {
    const FloatTextCase& c = GetParam();
    EXPECT_EQ(c.text, c.asFloat ? toString(static_cast<float>(c.value)) : toString(c.value));
}

INSTANTIATE_TEST_SUITE_P(
    Values, FloatToString,
    ::testing::Values(FloatTextCase{"FloatHalfRoundsAway", 1234.5, true, "1235"},
                      FloatTextCase{"NegativeFloatHalfRoundsAway", -1234.5, true, "-1235"},
                      FloatTextCase{"FloatBelowHalf", 1234.4, true, "1234"},
                      FloatTextCase{"FloatCarryIntoNewDigit", 9999.5, true, "1e+04"},
                      FloatTextCase{"FloatFraction", 1.0625, true, "1,063"},
                      FloatTextCase{"DoubleHalf", 0.5, false, "0,5"},
                      FloatTextCase{"DoubleTwelveDigits", 123456.789012, false, "123456,789012"},
                      FloatTextCase{"DoublePointOne", 0.1, false, "0,1"},
                      FloatTextCase{"DoubleSmall", 0.00001234, false, "1,234e-05"},
                      FloatTextCase{"DoubleLarge", 1e20, false, "1e+20"},
                      FloatTextCase{"DoubleInteger", 100.0, false, "100"},
                      FloatTextCase{"NegativeZero", -0.0, false, "-0"}),
    [](const ::testing::TestParamInfo<FloatTextCase>& info) { return info.param.name; });

// Integer parsing is strict: no blanks, no trailing text, no hex, no lone sign, and no value
// outside the type's range.
TEST(FromString, Integers) {
    EXPECT_EQ(12, fromString<int>("+12"));
    EXPECT_EQ(-7, fromString<int>("-7"));
    EXPECT_EQ(INT_MAX, fromString<int>("2147483647"));
    for (const char* bad : {" 12", "12 ", "2147483648", "", "1,5", "0x10", "+"})
        EXPECT_THROW(fromString<int>(bad), boost::bad_lexical_cast) << bad;
    EXPECT_EQ(2147483648LL, fromString<long long>("2147483648"));
    EXPECT_THROW(fromString<long long>("9223372036854775808"), boost::bad_lexical_cast);
    // fromStringOrDefault returns the default instead of throwing.
    EXPECT_EQ(-1, fromStringOrDefault<int>("x", -1));
    EXPECT_EQ(5L, fromStringOrDefault<long>("5", -1L));
}

// Every minus sign is rejected, "-0" included, so a negative value can never wrap to a large
// unsigned number.
TEST(FromString, UnsignedRejectsEveryMinus) {
    EXPECT_EQ(7u, fromString<unsigned int>("+7"));
    EXPECT_EQ(4294967295u, fromString<unsigned int>("4294967295"));
    for (const char* bad : {"-0", "  -5", "-5", "4294967296"})
        EXPECT_THROW(fromString<unsigned int>(bad), boost::bad_lexical_cast) << bad;
    EXPECT_EQ(3u, fromStringOrDefault<unsigned int>("-5", 3u));
}

// Unlike integers, floating values may have surrounding blanks and a comma or point separator. A
// sign with no digits reads as negative zero.
TEST(FromString, FloatingPointWithComma) {
    EXPECT_DOUBLE_EQ(1.5, fromString<double>("1,5"));
    EXPECT_DOUBLE_EQ(1.5, fromString<double>("1.5"));
    EXPECT_DOUBLE_EQ(-0.5, fromString<double>("-,5"));
    EXPECT_DOUBLE_EQ(3.0, fromString<double>(" 3 "));
    const double negativeZero = fromString<double>("-");
    EXPECT_EQ(0.0, negativeZero);
    EXPECT_TRUE(std::signbit(negativeZero));
    EXPECT_FLOAT_EQ(2.5e3f, fromString<float>("2,5e3"));
    for (const char* bad : {"", "1.234,5", "1e", "abc", "1,5x"})
        EXPECT_THROW(fromString<double>(bad), boost::bad_lexical_cast) << bad;
    // A value beyond float's range throws instead of becoming infinity.
    EXPECT_THROW(fromString<float>("1e50"), boost::bad_lexical_cast);
    EXPECT_DOUBLE_EQ(9.0, fromStringOrDefault<double>("x", 9.0));
}

// The exception names std::string as its source type and the requested target type.
TEST(FromString, FailureNamesSourceAndTarget) {
    try {
        fromString<double>("x");
        FAIL();
    } catch (const boost::bad_lexical_cast& e) {
        EXPECT_EQ(typeid(std::string), e.source_type());
        EXPECT_EQ(typeid(double), e.target_type());
    }
}

struct BoolCase {
    const char* name;
    std::string text;
    // Codes an expected result that is true, false, or thrown.
    int expected;  // 1 true, 0 false, -1 raises
};

class ToBool : public ::testing::TestWithParam<BoolCase> {};

// For accepted words the default passed in is the opposite of the answer, to show it is ignored.
// Any other text, even with a leading blank, throws or gives the default, and isTrue gives false.
TEST_P(ToBool, ReadsFixedWordsOnly) {
    const BoolCase& c = GetParam();
    if (c.expected < 0) {
        EXPECT_THROW(toBool(c.text), boost::bad_lexical_cast);
        EXPECT_TRUE(toBool(c.text, true));
        EXPECT_FALSE(toBool(c.text, false));
        EXPECT_FALSE(isTrue(c.text));
    } else {
        EXPECT_EQ(c.expected == 1, toBool(c.text));
        EXPECT_EQ(c.expected == 1, toBool(c.text, c.expected != 1));
        EXPECT_EQ(c.expected == 1, isTrue(c.text));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ToBool,
    ::testing::Values(BoolCase{"JA", "JA", 1}, BoolCase{"YES", "YES", 1}, BoolCase{"One", "1", 1},
                      BoolCase{"Ok", "Ok", 1}, BoolCase{"True", "True", 1}, BoolCase{"NEIN", "NEIN", 0},
                      BoolCase{"Zero", "0", 0}, BoolCase{"No", "no", 0}, BoolCase{"False", "FALSE", 0},
                      BoolCase{"Two", "2", -1}, BoolCase{"LeadingBlank", " ja", -1}, BoolCase{"Empty", "", -1}),
    [](const ::testing::TestParamInfo<BoolCase>& info) { return info.param.name; });

// One number text with its expected normalised form, its form for parsing, and the three
// classifications.
struct NumberTextCase {
    const char* name;
    std::string text;
    const char* normalized;
    const char* forParsing;
    bool integer;
    bool decimal;
    bool twoDecimals;
};

class NumberTexts : public ::testing::TestWithParam<NumberTextCase> {};

// Normalising trims blanks, drops a plus and leading zeros, and turns empty text into "0". The
// parsing form keeps the zeros but puts a 0 before a leading comma. An integer has no comma. A
// decimal text may be a lone sign. Two decimals means exactly two digits after the comma.
TEST_P(NumberTexts, NormaliseAndClassify) {
    const NumberTextCase& c = GetParam();
    EXPECT_EQ(c.normalized, normalizeNumberText(c.text));
    EXPECT_EQ(c.forParsing, numberTextForParsing(c.text));
    EXPECT_EQ(c.integer, isInteger(c.text));
    EXPECT_EQ(c.decimal, isDecimalText(c.text));
    EXPECT_EQ(c.twoDecimals, hasTwoDecimals(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NumberTexts,
    ::testing::Values(
        NumberTextCase{"LeadingZeros", "007", "7", "007", true, true, false},
        NumberTextCase{"Zero", "0", "0", "0", true, true, false},
        NumberTextCase{"ZeroBeforeComma", "00,50", "0,50", "00,50", false, true, true},
        NumberTextCase{"Plus", "+12", "12", "12", true, true, false},
        NumberTextCase{"MinusZero", "-0", "-0", "-0", true, true, false},
        NumberTextCase{"Empty", "", "0", "", false, false, false},
        NumberTextCase{"NotANumber", " abc ", "abc", "0abc", false, false, false},
        NumberTextCase{"NegativeBetweenBlanks", " -12 ", "-12", "-12", true, true, false},
        NumberTextCase{"CommaFirst", ",5", ",5", "0,5", false, true, false},
        NumberTextCase{"MinusCommaFirst", "-,5", "-,5", "-0,5", false, true, false},
        NumberTextCase{"LoneMinus", "-", "-0", "-0", false, true, false},
        NumberTextCase{"LonePlus", "+", "0", "0", false, true, false},
        NumberTextCase{"TwoCommas", "1,5,0", "1,5,0", "1,5,0", false, false, false},
        NumberTextCase{"TwoDecimals", "12,50", "12,50", "12,50", false, true, true},
        NumberTextCase{"OneDecimal", "12,5", "12,5", "12,5", false, true, false}),
    [](const ::testing::TestParamInfo<NumberTextCase>& info) { return info.param.name; });

// Blanks between the sign and the digits are dropped. zeroPaddedNumber loses the sign, while
// signedZeroPaddedNumber pads the digits and then puts the minus in front.
TEST(NumberText, SignsAndPadding) {
    EXPECT_EQ("12", stripSign(" - 12 "));
    EXPECT_EQ("0", unsignedNumberText(" + "));
    EXPECT_EQ("0042", zeroPaddedNumber("-42", 4));
    EXPECT_EQ("-42", signedNumberText(" -42"));
    EXPECT_EQ("-0042", signedZeroPaddedNumber("-42", 4));
    EXPECT_EQ("2019", signedZeroPaddedNumber("2019", 4));
}

// textToInt reads digits after leading blanks, stops at the first other character, gives 0 when
// there are none, and clamps to the int range.
TEST(NumberText, LenientReaders) {
    EXPECT_EQ(12, textToInt(" 12abc"));
    EXPECT_EQ(0, textToInt("abc"));
    EXPECT_EQ(INT_MAX, textToInt("99999999999999999999"));  // clamped instead of undefined
    EXPECT_EQ(INT_MIN, textToInt("-99999999999999999999"));
    EXPECT_EQ(-5L, textToLong("-5"));
    EXPECT_DOUBLE_EQ(1.5, parseDouble(" 1,5 "));
    EXPECT_DOUBLE_EQ(-0.5, parseDouble("-,5"));
    // parseDouble accepts only a comma separator, so "1.5" and a second comma both give 0.
    EXPECT_DOUBLE_EQ(0.0, parseDouble("1.5"));
    EXPECT_DOUBLE_EQ(0.0, parseDouble("1,5,0"));
    EXPECT_FLOAT_EQ(2.25f, parseFloat("2,25"));
    // Values beyond float's range come back as signed infinity.
    EXPECT_EQ(std::numeric_limits<float>::infinity(), parseFloat("1" + std::string(50, '0')));
    EXPECT_EQ(-std::numeric_limits<float>::infinity(), parseFloat("-1" + std::string(50, '0')));
    EXPECT_EQ(-12, parseLong(" -12 "));
    // parseLong drops the fraction, allows a blank after the sign, and clamps to the int64 range.
    EXPECT_EQ(12, parseLong("12,99"));
    EXPECT_EQ(-12, parseLong("- 12,99"));
    EXPECT_EQ(0, parseLong("x"));
    EXPECT_EQ(INT64_MAX, parseLong("99999999999999999999999"));
}

// A locale that writes "," as the decimal point, as a German global locale does.
struct CommaPoint : std::numpunct<char> {
    // Makes numeric output in this locale use ',' as the decimal point.
    char do_decimal_point() const override { return ','; }
};

// Each test in this fixture runs under a global locale with a comma decimal point. TearDown puts
// the previous locale back, or later tests would inherit it.
class GlobalCommaLocale : public ::testing::Test {
protected:
    // std::locale::global returns the locale it replaces, which is kept for TearDown. The new
    // locale owns the facet.
    void SetUp() override { previous = std::locale::global(std::locale(std::locale::classic(), new CommaPoint)); }
    void TearDown() override { std::locale::global(previous); }
    std::locale previous;
};

// decimalPoint follows the global locale. The strict parser still rejects empty, leading and
// trailing junk under it.
TEST_F(GlobalCommaLocale, ParsingFollowsTheGlobalLocale) {
    EXPECT_EQ(",", decimalPoint());
    EXPECT_DOUBLE_EQ(1.5, parseDouble("1,5"));
    EXPECT_DOUBLE_EQ(1.5, fromString<double>("1,5"));
    EXPECT_DOUBLE_EQ(-0.5, fromString<double>("-,5"));
    EXPECT_THROW(fromString<double>(""), boost::bad_lexical_cast);
    EXPECT_THROW(fromString<double>("x1"), boost::bad_lexical_cast);
    EXPECT_THROW(fromString<double>("1,5x"), boost::bad_lexical_cast);
}

// The classic locale gives a point, yet formatDecimal still writes a comma.
TEST(NumberText, Formatting) {
    EXPECT_EQ(".", decimalPoint());
    EXPECT_EQ("1,50", formatDecimal(1.5, 2));
    EXPECT_EQ("-3", formatDecimal(-3.14, 0));
    // 1e300 has 301 integer digits, plus a comma and two decimals, for 304 characters.
    const std::string huge = formatDecimal(1e300, 2);  // far beyond any fixed buffer
    EXPECT_EQ(301u + 3u, huge.size());
    EXPECT_EQ(",00", huge.substr(huge.size() - 3));
    EXPECT_EQ("a-7", formatText(10, "%s-%d", "a", 7));
    // The first argument caps the result, here at four characters. A null format gives an empty
    // result.
    EXPECT_EQ("abcd", formatText(4, "%s", "abcdefgh"));
    EXPECT_EQ("", formatText(10, nullptr));
    EXPECT_EQ("", formatText(10, "%s", ""));
}

// Scrambling doubles the length and unscrambling restores the input exactly, including NUL and
// high bytes.
TEST(Scramble, RoundTripsAndDoubles) {
    for (const std::string& text : {std::string(), std::string("x"), std::string("MaxAnzahlFehler"),
                                   std::string("\x00\xFF\x80 \xC3\xA4", 6)}) {
        const std::string scrambled = scrambleText(text);
        EXPECT_EQ(2 * text.size(), scrambled.size());
        EXPECT_EQ(text, unscrambleText(scrambled));
    }
    // The scrambled text must not begin with the plain text.
    EXPECT_NE("MaxAnzahlFehler", scrambleText("MaxAnzahlFehler").substr(0, 15));
    // Odd-length input cannot be unscrambled and gives an empty result.
    EXPECT_EQ("", unscrambleText("abc"));
}

}  // namespace
