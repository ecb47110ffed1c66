/*
 * Tests the keyed settings store and two text helpers. Settings are stored per key and optional
 * parameter. A missing entry reads as "null", lookups are case-sensitive, copies do not share
 * state, and an empty key is refused with a message showing the value. Number-to-text conversion
 * is checked under a global locale that groups thousands, to prove it ignores locale grouping, and
 * `indexOf` is checked for first-match, absent and empty-list cases.
 */
#include "runtime/DarstellungsInformation.h"
#include "runtime/RtTextFunctions.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <locale>
#include <stdexcept>
#include <string>
#include <vector>

using varnokrules_35_0::DarstellungsInformation;

namespace {

// A missing key reads "null", while a stored empty text reads "". A parameter lookup ("x") is a
// separate entry, and keys are compared case-sensitively.
TEST(DarstellungsInformation, MissingSettingReadsNull)
{
    DarstellungsInformation d;
    EXPECT_EQ("null", d.getWert("DatumTrenner"));
    d.setWert("DatumTrenner", "");
    // A stored empty text is not the same as no setting.
    EXPECT_EQ("", d.getWert("DatumTrenner"));
    EXPECT_EQ("null", d.getWert("DatumTrenner", "x"));
    EXPECT_EQ("null", d.getWert("datumtrenner"));
}

// A later set on the same key replaces the earlier value. The three-argument form is then read
// back with the same parameter.
TEST(DarstellungsInformation, SecondValueReplacesFirst)
{
    DarstellungsInformation d;
    d.setWert("Dezimaltrenner", ",");
    d.setWert("Dezimaltrenner", ".");
    EXPECT_EQ(".", d.getWert("Dezimaltrenner"));
    d.setWert("Dezimaltrenner", "", ";");
    EXPECT_EQ(";", d.getWert("Dezimaltrenner", ""));
}

// Each parameter gets its own entry beside the parameterless one. An unknown parameter reads
// "null", and a key prefix ("J") does not match.
TEST(DarstellungsInformation, ParametersAreSeparateEntries)
{
    DarstellungsInformation d;
    d.setWert("Ja", "0100001", "X");
    d.setWert("Ja", "j");
    d.setWert("Ja", "0100002", "1");
    EXPECT_EQ("j", d.getWert("Ja"));
    EXPECT_EQ("X", d.getWert("Ja", "0100001"));
    EXPECT_EQ("1", d.getWert("Ja", "0100002"));
    EXPECT_EQ("null", d.getWert("Ja", "0100003"));
    EXPECT_EQ("null", d.getWert("J"));
}

TEST(DarstellungsInformation, CopiesAreIndependent)
{
    DarstellungsInformation a;
    a.setWert("K", "1");
    DarstellungsInformation b = a;
    b.setWert("K", "2");
    EXPECT_EQ("1", a.getWert("K"));
    EXPECT_EQ("2", b.getWert("K"));
}

// The message quotes both the key and the value. A refused set leaves existing entries untouched,
// and reading with an empty key gives "null".
TEST(DarstellungsInformation, EmptyKeyThrowsAndShowsValue)
{
    DarstellungsInformation d;
    d.setWert("K", "alt");
    try {
        d.setWert("", "P", "neu");
        FAIL() << "empty key accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '', Wert = 'neu')",
                     e.what());
    }
    EXPECT_THROW(d.setWert("", "x"), std::runtime_error);
    EXPECT_EQ("null", d.getWert("", "P"));
    EXPECT_EQ("alt", d.getWert("K"));
}

// A locale that groups thousands; the text functions must not use it.
struct Gruppiert : std::numpunct<char>
{
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

struct IntCase
{
    const char* name;
    std::int64_t value;
    const char* text;
};

class RtTextFunctionsNumbers : public testing::TestWithParam<IntCase>
{
};

TEST_P(RtTextFunctionsNumbers, DecimalWithoutGrouping)
{
    // Installs the grouping locale for this test only, and the destructor restores the previous
    // global locale even when an expectation fails.
    struct GlobaleLocale
    {
        std::locale vorher = std::locale::global(std::locale(std::locale::classic(), new Gruppiert));
        ~GlobaleLocale() { std::locale::global(vorher); }
    } gruppiert;
    const IntCase& c = GetParam();
    EXPECT_EQ(c.text, varnokrules_35_0::int64ToString(c.value));
    // `intToString` is checked only for values that fit an `int`, so the 64-bit extremes test
    // `int64ToString` alone.
    if (c.value >= INT_MIN && c.value <= INT_MAX) {
        EXPECT_EQ(c.text, varnokrules_35_0::intToString(static_cast<int>(c.value)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RtTextFunctionsNumbers,
    testing::Values(IntCase{"Zero", 0, "0"}, IntCase{"Thousands", 1234567, "1234567"},
                    IntCase{"Negative", -42, "-42"}, IntCase{"SmallestInt", INT_MIN, "-2147483648"},
                    IntCase{"LargestInt64", std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
                    IntCase{"SmallestInt64", std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"}),
    [](const testing::TestParamInfo<IntCase>& i) { return std::string(i.param.name); });

// The first match wins ("a" at 0, not 2), and an empty text is found like any other. A miss,
// including a case difference or an empty list, returns -1.
TEST(RtTextFunctions, IndexOfFindsFirst)
{
    const std::vector<std::string> texte{"a", "b", "a", ""};
    EXPECT_EQ(0, varnokrules_35_0::indexOf(texte, "a"));
    EXPECT_EQ(1, varnokrules_35_0::indexOf(texte, "b"));
    EXPECT_EQ(3, varnokrules_35_0::indexOf(texte, ""));
    EXPECT_EQ(-1, varnokrules_35_0::indexOf(texte, "A"));
    EXPECT_EQ(-1, varnokrules_35_0::indexOf({}, "a"));
}

} // namespace
