/*
 * Checks the UTF-8 helpers that walk a string one character at a time, validate and count it,
 * write code units back out and find neighbouring character starts. It also checks the character
 * table that maps a code unit to its case counterpart, class, ISO 8859-15 byte and permission. The
 * walk cases decode one-, two- and three-byte forms, while broken sequences and a four-byte form
 * yield 0xFFFF for each byte they consume.
 */
#include "util/CharacterInfo.h"
#include "util/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

namespace {

using namespace quor::util;

// The sequence of (code unit, position after it) that nextCharacter produces for a text.
struct WalkCase {
    const char* name;
    std::string text;
    std::vector<std::pair<CodeUnit, int>> steps;
    bool valid;
    int validityPosition;
    int count;
};

class Utf8Walk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(Utf8Walk, DecodesValidatesAndCounts) {
    const WalkCase& c = GetParam();
    std::vector<std::pair<CodeUnit, int>> steps;
    int pos = 0;
    // nextCharacter moves pos past the unit it returns and sets it to −1 once nothing is left, so
    // either bound ends the loop.
    while (pos >= 0 && pos < static_cast<int>(c.text.size())) {
        const CodeUnit unit = nextCharacter(c.text, pos);
        steps.emplace_back(unit, pos);
    }
    EXPECT_EQ(c.steps, steps);
    int at = -99;
    // at starts at −99, so every case shows that isValidUtf8 writes it. For valid text it ends on
    // the index of the last byte, and on −1 for an empty text.
    EXPECT_EQ(c.valid, isValidUtf8(c.text, at));
    EXPECT_EQ(c.validityPosition, at);
    EXPECT_EQ(c.count, characterCount(c.text));
}

// In the last case, the walk and the validity check accept the encoded U+FFFF as one character,
// but characterCount counts each of its three bytes, giving 4.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Walk,
    ::testing::Values(
        WalkCase{"Empty", "", {}, true, -1, 0},
        WalkCase{"Ascii", "ab", {{'a', 1}, {'b', 2}}, true, 1, 2},
        WalkCase{"TwoAndThreeBytes", "\xC3\xA4\xE2\x82\xAC", {{0xE4, 2}, {0x20AC, 5}}, true, 4, 2},
        WalkCase{"StrayContinuation", "a\x80" "b", {{'a', 1}, {0xFFFF, 2}, {'b', 3}}, false, 1, 3},
        WalkCase{"LeadAtEnd", "a\xC3", {{'a', 1}, {0xFFFF, 2}}, false, 1, 2},
        WalkCase{"ThreeByteCutShort", "\xE2\x82", {{0xFFFF, 1}, {0xFFFF, 2}}, false, 1, 2},
        WalkCase{"LeadThenAscii", "\xC3" "A", {{0xFFFF, 1}, {'A', 2}}, false, 1, 2},
        WalkCase{"FourByteForm", "\xF0\x9F\x98\x80", {{0xFFFF, 1}, {0xFFFF, 2}, {0xFFFF, 3}, {0xFFFF, 4}}, false, 0, 4},
        WalkCase{"EncodedFFFFCountsAsMalformed", "a\xEF\xBF\xBF", {{'a', 1}, {0xFFFF, 4}}, true, 3, 4}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return info.param.name; });

TEST(Utf8, PositionBeyondTheTextEndsTheWalk) {
    int pos = 5;
    // A position outside the text, whether past the end or negative, returns 0xFFFF and sets pos
    // to −1.
    EXPECT_EQ(0xFFFF, nextCharacter("abc", pos));
    EXPECT_EQ(-1, pos);
    pos = -3;
    EXPECT_EQ(0xFFFF, nextCharacter("abc", pos));
    EXPECT_EQ(-1, pos);
}

TEST(Utf8, AppendCharacterWritesOneToThreeBytes) {
    std::ostringstream out;
    appendCharacter(out, 'A');
    appendCharacter(out, 0xE4);
    appendCharacter(out, 0x20AC);
    appendCharacter(out, 0xFFFF);
    EXPECT_EQ("A\xC3\xA4\xE2\x82\xAC\xEF\xBF\xBF", out.str());
}

TEST(Utf8, NeighbouringCharacterStarts) {
    const std::string text = "a\xC3\xA4\xE2\x82\xAC";  // a, ä, €
    // nextCharacterStart returns the index of the first byte of the following character, or −1
    // after the last one.
    EXPECT_EQ(1, nextCharacterStart(0, text));
    EXPECT_EQ(3, nextCharacterStart(1, text));
    EXPECT_EQ(6, nextCharacterStart(3, text));
    EXPECT_EQ(-1, nextCharacterStart(6, text));
    // previousCharacterStart treats −1 as the end of the text, so it finds the start of the last
    // character, the euro sign at 3.
    EXPECT_EQ(3, previousCharacterStart(-1, text));
    EXPECT_EQ(1, previousCharacterStart(3, text));
    EXPECT_EQ(0, previousCharacterStart(1, text));
    EXPECT_EQ(-1, previousCharacterStart(0, text));
    EXPECT_EQ(-1, previousCharacterStart(-1, ""));
    // A lone continuation byte counts as a character start when stepping back.
    EXPECT_EQ(0, previousCharacterStart(1, "\x80"));
    EXPECT_EQ(2, previousCharacterStart(99, "abc"));  // clamped to the text
}

TEST(CharacterTable, KnowsClassesCasesAndPermittedCharacters) {
    // caseCounterpart links a letter to its other case. 0xDF has none (0) while 0x1E9E points to
    // 0xDF, so the link need not be symmetric.
    EXPECT_EQ(0xE4, characterInfo(0xC4).caseCounterpart);
    EXPECT_EQ(6, characterInfo(0xC4).subClass);
    EXPECT_EQ(7, characterInfo(0xAA).subClass);
    EXPECT_EQ(0xDF, characterInfo(0x1E9E).caseCounterpart);
    EXPECT_EQ(0, characterInfo(0xDF).caseCounterpart);
    // iso885915Byte gives the character's single-byte code in ISO 8859-15.
    EXPECT_EQ(0xA4, characterInfo(0x20AC).iso885915Byte);
    EXPECT_EQ(13, characterInfo(0x20AC).subClass);
    EXPECT_EQ(1, characterInfo(0x20AC).permitted);
    EXPECT_EQ(0, characterInfo(0xB6).permitted);
    EXPECT_EQ(0, characterInfo('\t').permitted);
    // isEmpty marks code units that have no entry in the table.
    EXPECT_TRUE(characterInfo(0x0300).isEmpty());
    EXPECT_TRUE(characterInfo(0xAD).isEmpty());
    EXPECT_TRUE(characterInfo(0xFFFF).isEmpty());
    EXPECT_EQ(0x1EF9, characterInfo(0x1EF9).codePoint);

    int permitted = 0, known = 0;
    // Walks all 65536 code units. Every known entry carries its own code point, and the totals fix
    // the table at 481 known and 186 permitted characters.
    for (unsigned cp = 0; cp < 0x10000; ++cp) {
        const CharacterInfo& info = characterInfo(static_cast<CodeUnit>(cp));
        if (!info.isEmpty()) {
            ++known;
            EXPECT_EQ(cp, info.codePoint);
        }
        permitted += info.permitted;
    }
    EXPECT_EQ(481, known);
    EXPECT_EQ(186, permitted);
}

TEST(CharacterTable, DumpListsTheIndexOfEveryCodePoint) {
    std::ostringstream out;
    dumpCharacterIndex(out);
    const std::string dump = out.str();
    // The dump starts with code unit 0, and 0xffff marks each code unit that has no entry.
    EXPECT_EQ(0u, dump.find("0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0x0009, 0x000a,"));
    // The dump stops at the euro sign 0x20AC, so its 8365 entries fill 522 full lines of sixteen,
    // each ended by a newline, with the last 13 on an unterminated line.
    EXPECT_EQ(0x20AD / 16, std::count(dump.begin(), dump.end(), '\n'));
    EXPECT_EQ("0x0288, ", dump.substr(dump.size() - 8));  // the euro sign is the last of 137 higher entries
}

}  // namespace
