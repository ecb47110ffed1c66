/*
 * Tests LegalCharTester against the data kind's permitted characters, plus the UTF-8 length and
 * substring helpers. The permitted set is written as inclusive ranges of 16-bit code units and
 * expanded into a flat list; a tester built from it gets each listed code point encoded by the
 * local utf8 helper between two ASCII letters, and the same values as single bytes when the tester
 * runs in single-byte mode. Further tables give texts the tester must reject in UTF-8 mode, such
 * as cut, stray, overlong and four-byte sequences, and check that length and cutting fall back to
 * bytes when a text is not valid UTF-8.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <unordered_set>
#include <string>
#include <vector>

#include "formats/LegalCharTester.h"
#include "formats/Utf8CodePoints.h"

using namespace varnokrules_35_0;

namespace {

// The data kind's legal characters as ranges of code units.
struct Range {
    // Both ends are inclusive.
    std::uint16_t first;
    std::uint16_t last;
};
const Range kLegalRanges[] = {
    {0x000A, 0x000A}, {0x000D, 0x000D}, {0x0020, 0x007E}, {0x00A1, 0x00A3}, {0x00A5, 0x00A5},
    {0x00A7, 0x00A7}, {0x00AA, 0x00AC}, {0x00AE, 0x00B3}, {0x00B5, 0x00B6}, {0x00B9, 0x00BB},
    {0x00BF, 0x00BF}, {0x00C0, 0x00FF}, {0x0152, 0x0153}, {0x0160, 0x0161}, {0x0178, 0x0178},
    {0x017D, 0x017E}, {0x20AC, 0x20AC},
};

std::vector<std::uint16_t> legalSet() {
    std::vector<std::uint16_t> set;
    for (const Range& r : kLegalRanges) {
        // The counter is 32-bit so a range ending at 0xFFFF would still stop instead of wrapping
        // to 0 and looping forever.
        for (std::uint32_t u = r.first; u <= r.last; ++u) {
            set.push_back(static_cast<std::uint16_t>(u));
        }
    }
    return set;
}

// Encodes one code point in one, two or three bytes; there is no four-byte branch, which covers
// every code point used below, all under 0x10000. For 0xDF: 0xC0 | (0xDF >> 6) gives 0xC3, then
// 0x80 | (0xDF & 0x3F) gives 0x9F.
std::string utf8(std::uint32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

// The first three ranges hold 1 + 1 + 95 units and the other fourteen hold 92 more, 189 in all.
TEST(LegalCharSetTest, HoldsTheDataKindsCodeUnits) { EXPECT_EQ(legalSet().size(), 189u); }

TEST(LegalCharTesterTest, TakesTheMetadatasSetOfUtf16CodeUnits) {
    const std::vector<std::uint16_t> units = legalSet();
    const std::unordered_set<char16_t> set(units.begin(), units.end());
    // Built here from an unordered_set of char16_t, and below from the plain vector; both forms
    // must give the same answers.
    const LegalCharTester tester(set, true);
    EXPECT_TRUE(tester.isLegal("\xE2\x82\xAC \xC5\xB8"));  // euro sign, U+0178
    EXPECT_FALSE(tester.isLegal("\xC2\xA0"));                 // U+00A0
    EXPECT_FALSE(tester.isLegal("a\tb"));
}

struct CodePointCase {
    const char* name;
    std::uint32_t cp;
    bool legal;
};

class LegalCodePointTest : public ::testing::TestWithParam<CodePointCase> {};

TEST_P(LegalCodePointTest, Utf8) {
    const LegalCharTester tester(legalSet(), true);
    // Wrapping the encoded code point in letters judges it in the middle of a text rather than as
    // the whole text.
    EXPECT_EQ(tester.isLegal("a" + utf8(GetParam().cp) + "b"), GetParam().legal);
}

// Cases sit on both sides of range ends, e.g. 0xA0 just below 0xA1..0xA3 and 0xA4 just above it,
// so a range taken one too wide or too narrow at either end fails a case.
const CodePointCase kCodePoints[] = {
    {"LineFeed", 0x0A, true},          {"CarriageReturn", 0x0D, true}, {"Tab", 0x09, false},
    {"Nul", 0x00, false},              {"Blank", 0x20, true},          {"Tilde", 0x7E, true},
    {"Delete", 0x7F, false},           {"NoBreakSpace", 0xA0, false},  {"InvertedExclamation", 0xA1, true},
    {"Pound", 0xA3, true},             {"CurrencySign", 0xA4, false},  {"Yen", 0xA5, true},
    {"BrokenBar", 0xA6, false},        {"Section", 0xA7, true},        {"Diaeresis", 0xA8, false},
    {"Copyright", 0xA9, false},        {"Ordinal", 0xAA, true},        {"Not", 0xAC, true},
    {"SoftHyphen", 0xAD, false},       {"Registered", 0xAE, true},     {"Cubed", 0xB3, true},
    {"Acute", 0xB4, false},            {"Micro", 0xB5, true},          {"Pilcrow", 0xB6, true},
    {"MiddleDot", 0xB7, false},        {"Cedilla", 0xB8, false},       {"Superscript1", 0xB9, true},
    {"Guillemet", 0xBB, true},         {"OneQuarter", 0xBC, false},    {"ThreeQuarters", 0xBE, false},
    {"InvertedQuestion", 0xBF, true},  {"AGrave", 0xC0, true},         {"SharpS", 0xDF, true},
    {"YDiaeresis", 0xFF, true},        {"ALatinExt", 0x0100, false},   {"OE", 0x0152, true},
    {"oe", 0x0153, true},              {"SCaron", 0x0160, true},       {"sCaron", 0x0161, true},
    {"YDiaeresisCapital", 0x0178, true}, {"ZCaron", 0x017D, true},     {"zCaron", 0x017E, true},
    {"Euro", 0x20AC, true},            {"EuroMinusOne", 0x20AB, false}, {"ReplacementChar", 0xFFFD, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, LegalCodePointTest, ::testing::ValuesIn(kCodePoints),
                         [](const auto& info) { return std::string(info.param.name); });

// Single-byte data: each byte is the code unit of the same number.
TEST(LegalCharTesterTest, SingleByteCodeUnits) {
    const LegalCharTester tester(legalSet(), false);
    for (const CodePointCase& c : kCodePoints) {
        // Only code points up to 0xFF fit in one byte; each is written as the byte of the same
        // number and must get the same verdict as in UTF-8 mode.
        if (c.cp <= 0xFF) {
            EXPECT_EQ(tester.isLegal(std::string("a") + static_cast<char>(c.cp)), c.legal) << c.name;
        }
    }
}

struct TextCase {
    const char* name;
    std::string value;
    bool utf8;
    bool legal;
};

class LegalTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(LegalTextTest, Decides) {
    const LegalCharTester tester(legalSet(), GetParam().utf8);
    EXPECT_EQ(tester.isLegal(GetParam().value), GetParam().legal);
}

// In UTF-8 mode an empty text is legal, and one bad sequence anywhere makes the whole text
// illegal. In single-byte mode each byte is judged alone, so the two bytes of a UTF-8 sequence
// fail when one of them, here 0x9F, lies in the gap between 0x7E and 0xA1.
const TextCase kTexts[] = {
    {"Empty", "", true, true},
    {"StrasseEuro", "Stra\xC3\x9F" "e \xE2\x82\xAC", true, true},
    {"FourByteSequence", "\xF0\x9F\x98\x80", true, false},
    {"LoneLeadAtEnd", "ab\xC3", true, false},
    {"CutThreeByteSequence", "\xE2\x82", true, false},
    {"StrayContinuation", "a\x80z", true, false},
    {"BadContinuation", "\xC3\x41", true, false},
    {"OverlongA", "\xC1\x81", true, false},
    {"OverlongNotSign", "\xE0\x82\xAC", true, false},
    {"EncodedReplacementMarker", "\xEF\xBF\xBF", true, false},
    {"SingleByteEuroPositionIsIllegal", "\xA4", false, false},
    {"SingleByteUmlauts", "\xC4\xD6\xDC\xE4\xF6\xFC\xDF", false, true},
    {"SingleByteUtf8BytesAreIllegal", "\xC3\x9F", false, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, LegalTextTest, ::testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

struct LengthCase {
    const char* name;
    std::string text;
    std::size_t length;
};

class Utf8LengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(Utf8LengthTest, CountsCodePointsOrBytes) { EXPECT_EQ(utf8Laenge(GetParam().text), GetParam().length); }

// Valid UTF-8 counts code points; any invalid byte, and any four-byte sequence, makes the whole
// text count in bytes, so the trailing lone lead byte gives 4 and "a" plus a four-byte sequence
// gives 5.
const LengthCase kLengths[] = {
    {"Empty", "", 0},
    {"Mueller", "M\xC3\xBCller", 6},
    {"Euro", "\xE2\x82\xAC", 1},
    {"InvalidCountsBytes", "M\xC3\xBC\xC3", 4},
    {"FourByteCountsBytes", "a\xF0\x9F\x98\x80", 5},
};

INSTANTIATE_TEST_SUITE_P(Cases, Utf8LengthTest, ::testing::ValuesIn(kLengths),
                         [](const auto& info) { return std::string(info.param.name); });

// utf8Teil takes a start and a length, both in code points for valid text: start 1 with length 2
// takes the two-byte character and the "l", a length past the end stops at the end, a start past
// the end gives "", and invalid text is cut by bytes.
TEST(Utf8TeilTest, CutsByCodePointsOrBytes) {
    EXPECT_EQ(utf8Teil("M\xC3\xBCller", 1, 2), "\xC3\xBCl");
    EXPECT_EQ(utf8Teil("M\xC3\xBCller", 4, 10), "er");
    EXPECT_EQ(utf8Teil("M\xC3\xBCller", 9, 1), "");
    EXPECT_EQ(utf8Teil("ab\xC3", 1, 2), "b\xC3");
}

}  // namespace
