/*
 * Checks decodeXmlText, which resolves entity and character references in a byte range, and two
 * behaviours of XmlResultSet. Two table-driven suites cover decodeXmlText: one pairs raw text with
 * its decoded bytes, and the other lists references whose character must be refused with a
 * ParseException. The plain tests show that a result set with no columns answers every lookup with
 * false or empty. They also show how a failed encoding setup or an explicit error code is
 * reported.
 */
#include "util/xml/XmlResultSet.h"

#include <string>

#include <gtest/gtest.h>

namespace quor { namespace util { namespace xml { namespace {

// One row: the name gives the generated test its suffix, raw is the input, and decoded is the
// expected output, where empty means the value was thrown away.
struct DecodeCase {
    const char* name;
    std::string raw;
    std::string decoded;
};

class DecodeXmlText : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeXmlText, Table) {
    const DecodeCase& c = GetParam();
    // The input goes in as pointer and length, not as a terminated string.
    EXPECT_EQ(c.decoded, decodeXmlText(c.raw.data(), c.raw.size()));
}

// Entity names match in any case. Numeric references come out as UTF-8: &#228; is U+00E4, giving
// the two bytes C3 A4, and &#x20ac; gives three bytes. A malformed reference empties the whole
// value instead of raising. Bytes outside references are copied even when they are not valid
// UTF-8. 65601 is 0x10041, and only its low sixteen bits, 0x41, reach the output, giving "A".
INSTANTIATE_TEST_SUITE_P(
    Table, DecodeXmlText,
    ::testing::Values(
        DecodeCase{"Empty", "", ""},
        DecodeCase{"NoReference", "a b\r\n", "a b\r\n"},
        DecodeCase{"FivePredefined", "&amp;&apos;&gt;&lt;&quot;", "&'><\""},
        DecodeCase{"PredefinedAllCapitals", "&AMP;&APOS;&GT;&LT;&QUOT;", "&'><\""},
        DecodeCase{"PredefinedMixedCase", "x&Amp;y&aPoS;", "x&y'"},
        DecodeCase{"Decimal", "&#65;&#228;", "A\xC3\xA4"},
        DecodeCase{"HexLowerDigits", "&#xe4;&#x20ac;", "\xC3\xA4\xE2\x82\xAC"},
        DecodeCase{"HexUpperDigits", "&#xE4;&#x20AC;", "\xC3\xA4\xE2\x82\xAC"},
        DecodeCase{"UpperCaseXEmptiesValue", "a&#XE4;", ""},
        DecodeCase{"HexLetterInDecimalEmptiesValue", "a&#1a;", ""},
        DecodeCase{"UnknownNameEmptiesValue", "a&nbsp;b", ""},
        DecodeCase{"NameCutShortEmptiesValue", "a&am", ""},
        DecodeCase{"LoneAmpersandEmptiesValue", "a&", ""},
        DecodeCase{"MissingSemicolonEmptiesValue", "a&#65", ""},
        DecodeCase{"WrongSecondLetterEmptiesValue", "&ax;", ""},
        DecodeCase{"OtherBytesCopied", "\xE4&amp;\xA4", "\xE4&\xA4"},
        DecodeCase{"LowSixteenBitsCount", "&#65601;", "A"}),  // 0x10041
    [](const ::testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

// number is the decimal value the message must quote.
struct RejectedCase {
    const char* name;
    std::string raw;
    const char* number;
};

class DecodeXmlTextRejects : public ::testing::TestWithParam<RejectedCase> {};

TEST_P(DecodeXmlTextRejects, CharacterOutsidePermittedSet) {
    const RejectedCase& c = GetParam();
    try {
        decodeXmlText(c.raw.data(), c.raw.size());
        FAIL() << "accepted " << c.raw;
    } catch (const XmlResultSet::ParseException& e) {
        // Nothing follows "bei " in the message, and getXPath is expected to be empty.
        EXPECT_EQ(std::string("Fehler beim Aufloesen einer XML-Entitaet: Zeichen #") + c.number +
                      " nicht zulaessig bei ",
                  e.what());
        EXPECT_EQ("", e.getXPath());
    }
}

// Empty digits count as 0. Line feed and tab are refused here too. 4294967306 is 2^32 + 10, so it
// is reported as 10.
INSTANTIATE_TEST_SUITE_P(
    Table, DecodeXmlTextRejects,
    ::testing::Values(RejectedCase{"EmptyDecimal", "&#;", "0"}, RejectedCase{"EmptyHex", "&#x;", "0"},
                      RejectedCase{"LineFeed", "a&#10;", "10"}, RejectedCase{"Tab", "&#x9;", "9"},
                      RejectedCase{"Pilcrow", "&#182;", "182"},
                      RejectedCase{"WrapsAt32Bits", "&#4294967306;", "10"}),
    [](const ::testing::TestParamInfo<RejectedCase>& info) { return std::string(info.param.name); });

// With an empty column vector, every lookup by index or name answers false or empty, and none of
// them raises.
TEST(XmlResultSet, MissingColumnsAnswerEmpty) {
    const XmlResultSet result(std::vector<XmlResultColumn>(), "UTF-8", false);
    EXPECT_FALSE(result.hasError());
    const char* data = nullptr;
    std::size_t length = 0;
    EXPECT_FALSE(result.hasValue(0));
    EXPECT_EQ(0u, result.getCount("x"));
    EXPECT_FALSE(result.getRawValue(3, &data, &length));
    EXPECT_TRUE(result.getRawValues(0).empty());
    EXPECT_TRUE(result.getStrings("x").empty());
    EXPECT_TRUE(result.getNamespaces(0).empty());
    EXPECT_FALSE(result.getOuterXml(0, 0, &data, &length));
}

// An unknown encoding name gives code 1 and quotes the name. The constructor taking a code and
// message keeps those instead.
TEST(XmlResultSet, UnknownEncodingGivesCodeOne) {
    const XmlResultSet result(std::vector<XmlResultColumn>(), "KOI9-XX", true);
    EXPECT_EQ(1, result.getErrorCode());
    EXPECT_EQ("Konnte Transcoder fuer \"KOI9-XX\" nicht initialisieren", result.getErrorMessage());
    const XmlResultSet failed(3, "kaputt", std::vector<XmlResultColumn>(), "KOI9-XX", true);
    EXPECT_EQ(3, failed.getErrorCode());
    EXPECT_EQ("kaputt", failed.getErrorMessage());
}

}}}}  // namespace quor::util::xml::(anonymous)
