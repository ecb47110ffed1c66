/*
 * Checks quor::util::Version in four ways: through a table of texts given to both the text
 * constructor and parse, through comparisons, through the four-number constructor with its
 * setters, and through the plug-in's fixed base, file and product versions. Each parse row pins
 * validity, the stored parts and the printed form together, so a change to scanning, padding or
 * printing shows up in a single row.
 */
#include "util/Version.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

using quor::util::Version;

// Expected result of parsing text. parts is what getParts returns: it keeps every number scanned
// (five for "1.2.3.4.5") and is padded with zeros up to four. textForm shows only the first four
// parts, or nothing when all four are zero.
struct ParseCase {
    const char* name;
    std::string text;
    bool valid;
    std::vector<std::int16_t> parts;
    const char* textForm;
};

class VersionParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(VersionParse, PartsValidityAndTextForm) {
    const ParseCase& c = GetParam();
    Version v(c.text);
    EXPECT_EQ(c.valid, v.isValid());
    EXPECT_EQ(c.parts, v.getParts());
    EXPECT_EQ(c.textForm, v.toString());
    // A default-constructed Version must report the same validity from parse, so parse and the
    // text constructor have to agree.
    Version reparsed;
    EXPECT_EQ(c.valid, reparsed.parse(c.text));
}

// A number above 32767 ends the scan. The parts read before it stay, the rest are zero and the
// text is invalid: "1.40000.3.4" gives 1, 0, 0, 0. A minus sign and non-ASCII bytes act only as
// separators between numbers, and leading zeros are dropped.
INSTANTIATE_TEST_SUITE_P(
    Texts, VersionParse,
    ::testing::Values(
        ParseCase{"ProductVersion", "30, 2, 6, 0", true, {30, 2, 6, 0}, "30, 2, 6, 0"},
        ParseCase{"Dotted", "30.2.6.0", true, {30, 2, 6, 0}, "30, 2, 6, 0"},
        ParseCase{"BaseVersion", "30.0.0.0", true, {30, 0, 0, 0}, "30, 0, 0, 0"},
        ParseCase{"TooFewNumbers", "1.2", false, {1, 2, 0, 0}, "1, 2, 0, 0"},
        ParseCase{"Empty", "", false, {0, 0, 0, 0}, ""},
        ParseCase{"NoDigits", "Version x", false, {0, 0, 0, 0}, ""},
        ParseCase{"FiveParts", "1.2.3.4.5", true, {1, 2, 3, 4, 5}, "1, 2, 3, 4"},
        ParseCase{"OverLongPartStopsScan", "1.40000.3.4", false, {1, 0, 0, 0}, "1, 0, 0, 0"},
        ParseCase{"LargestPart", "32767.0.0.1", true, {32767, 0, 0, 1}, "32767, 0, 0, 1"},
        ParseCase{"FirstPartOverLong", "32768.1.2.3", false, {0, 0, 0, 0}, ""},
        ParseCase{"HugeDigitRun", "1.99999999999999999999999999.3.4", false, {1, 0, 0, 0}, "1, 0, 0, 0"},
        ParseCase{"LeadingZeros", "0007.08.9.10", true, {7, 8, 9, 10}, "7, 8, 9, 10"},
        ParseCase{"MinusIsSeparator", "-5.1.2.3", true, {5, 1, 2, 3}, "5, 1, 2, 3"},
        ParseCase{"NonAsciiBytesSeparate", "1\xC3\xA4" "2\xC3\xA4" "3\xC3\xA4" "4", true, {1, 2, 3, 4}, "1, 2, 3, 4"}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

TEST(Version, ComparesTheFourLeadingPartsInOrder) {
    EXPECT_LT(Version(1, 2, 3, 4), Version("1.2.10.0"));
    EXPECT_LT(Version(-1, 0, 0, 0), Version());
    EXPECT_EQ(Version("1.2.3.4.5"), Version("1.2.3.4"));
    EXPECT_EQ(1, Version::compare(Version(1, 0, 0, 1), Version(1, 0, 0, 0)));
    EXPECT_EQ(-1, Version::compare(Version(1, 0, 0, 0), Version(1, 0, 0, 1)));
    EXPECT_TRUE(Version(2, 0, 0, 0) >= Version(2, 0, 0, 0));
    EXPECT_FALSE(Version(2, 0, 0, 0) > Version(2, 0, 0, 0));
    EXPECT_TRUE(Version(1, 9, 9, 9) <= Version(2, 0, 0, 0));
    EXPECT_TRUE(Version(1, 9, 9, 9) != Version(2, 0, 0, 0));
}

// The four-number constructor leaves the version invalid even with plausible numbers. toString
// prints negative parts as they are and prints nothing once all four parts are zero.
TEST(Version, FourPartConstructorIsNotValidAndNegativePartsPrint) {
    Version v(1, -2, 3, 4);
    EXPECT_FALSE(v.isValid());
    EXPECT_EQ("1, -2, 3, 4", v.toString());
    v.setMajor(0);
    v.setMinor(0);
    v.setRelease(0);
    v.setBuild(0);
    EXPECT_EQ("", v.toString());
}

// The plug-in's fixed versions: the product version must stay above the base version, and
// streaming a Version writes the same text as toString.
TEST(Version, PluginVersions) {
    EXPECT_EQ("30.0.0.0", quor::util::getBaseVersion());
    EXPECT_EQ("2019, 7, 17, 0", quor::util::createFileVersion()->toString());
    const auto product = quor::util::createProductVersion();
    EXPECT_EQ("30, 2, 6, 0", product->toString());
    EXPECT_GT(*product, Version(quor::util::getBaseVersion()));
    std::ostringstream out;
    out << *product;
    EXPECT_EQ("30, 2, 6, 0", out.str());
}

}  // namespace
