/*
 * Tests the UTF-8 character helpers, which count and cut by characters, and the byte-level text
 * helpers, which work on raw bytes. Positions that come back are byte offsets of character starts,
 * and -1 means nothing was found. Malformed bytes get a fixed treatment: they are rebuilt, kept or
 * reported, but never dropped silently. Parameterised suites name each case through its name
 * field, so each name must stay a valid test identifier.
 */
#include "util/ByteText.h"
#include "util/CharacterText.h"

#include <gtest/gtest.h>

namespace {

using namespace quor::util;

// The set of whitespace characters used as the trim set throughout.
const std::string blanks = " \t\r\n";
const std::string aUml = "\xC3\xA4";     // ä
const std::string AUml = "\xC3\x84";     // Ä
const std::string sharpS = "\xC3\x9F";   // ß
const std::string euro = "\xE2\x82\xAC";
const std::string pilcrow = "\xC2\xB6";  // U+00B6, known but not permitted
// A precomposed character with no single-character uppercase form; the case-mapping test relies on
// that.
const std::string jCaron = "\xC7\xB0";   // U+01F0
const std::string caron = "\xCC\x8C";    // U+030C
const std::string circumflex = "\xCC\x82";  // U+0302

// Mapping goes character by character: ß stays ß under toUpper, while letters beyond the table
// pass through unchanged.
TEST(CaseMapping, FollowsTheCharacterTable) {
    EXPECT_EQ("ABC" + AUml + sharpS, toUpper("abc" + aUml + sharpS));
    EXPECT_EQ("abc" + aUml, toLower("ABC" + AUml));
    EXPECT_EQ("\xC5\xB8", toUpper("\xC3\xBF"));             // ÿ -> Ÿ
    EXPECT_EQ("\xE2\x84\xA6", toUpper("\xE2\x84\xA6"));      // above U+20AC: unchanged
    EXPECT_EQ("\xC2\xB5", toUpper("\xC2\xB5"));             // µ has no counterpart
    // The precomposed character uppercases to the two-character pair "J" plus combining caron, and
    // lowering that pair rebuilds the precomposed form.
    EXPECT_EQ("J" + caron, toUpper(jCaron));
    EXPECT_EQ(jCaron, toLower(toUpper(jCaron)));
    EXPECT_EQ(jCaron, toLower("j" + caron));
    // Lowering A plus caron gives no precomposed character, so the pair stays decomposed.
    EXPECT_EQ("a" + caron, toLower("A" + caron));
    EXPECT_EQ("\xEF\xBF\xBF" "a", toLower("\x80" "A"));     // malformed byte rebuilt as U+FFFF
    // compareIgnoreCase returns zero when the texts match apart from case, and a negative value
    // when the first sorts before the second.
    EXPECT_EQ(0, compareIgnoreCase("Stra" + sharpS + "E", "STRA" + sharpS + "e"));
    EXPECT_LT(compareIgnoreCase("abc", "ABD"), 0);
}

// One findInvalidCharacter case; expected is -1 when every character is accepted.
struct InvalidCase {
    const char* name;
    std::string text;
    bool allowControl;
    int expected;
};

class FindInvalidCharacter : public ::testing::TestWithParam<InvalidCase> {};

// The result is the byte offset just past the first rejected character. For "a" + pilcrow + "b"
// the pilcrow takes bytes 1 and 2, so 3 comes back. A malformed byte is reported even when control
// characters are allowed.
TEST_P(FindInvalidCharacter, GivesThePositionAfterTheFirstBadCharacter) {
    EXPECT_EQ(GetParam().expected, findInvalidCharacter(GetParam().text, GetParam().allowControl));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FindInvalidCharacter,
    ::testing::Values(InvalidCase{"Empty", "", false, -1},
                      InvalidCase{"PermittedWithEuro", "Stra" + sharpS + "e 5 " + euro, false, -1},
                      InvalidCase{"Tab", "a\tb", false, 2},
                      InvalidCase{"TabAllowed", "a\tb\r\n", true, -1},
                      InvalidCase{"Pilcrow", "a" + pilcrow + "b", false, 3},
                      InvalidCase{"KnownButNotPermitted", "\xC4\x80", false, 2},  // Ā
                      InvalidCase{"Unknown", "ab\xE2\x84\xA6", false, 5},
                      InvalidCase{"Malformed", "ab\x80", true, 3}),
    [](const ::testing::TestParamInfo<InvalidCase>& info) { return info.param.name; });

// In strict mode only permitted characters pass, while lenient mode also passes known ones. pos
// gets -1 on success, or else the byte offset where the offending character starts. A combining
// mark passes only after a base letter it is known to combine with, as N or J do and A and x do
// not here. J plus caron is rejected in strict mode.
TEST(IsKnownText, StrictAndLenientRules) {
    int pos = 0;
    EXPECT_TRUE(isKnownText("", true, pos));
    EXPECT_EQ(-1, pos);
    EXPECT_TRUE(isKnownText("\xC4\x80", false));   // known, not permitted
    EXPECT_FALSE(isKnownText("a\xC4\x80", true, pos));
    EXPECT_EQ(1, pos);
    EXPECT_TRUE(isKnownText("N" + circumflex + "J" + caron, false));
    EXPECT_FALSE(isKnownText("A" + circumflex, false, pos));
    EXPECT_EQ(1, pos);
    EXPECT_FALSE(isKnownText("J" + caron, true, pos));
    EXPECT_EQ(1, pos);
    EXPECT_FALSE(isKnownText("x" + caron, false, pos));
    EXPECT_EQ(1, pos);
    EXPECT_FALSE(isKnownText("ab\x80", false, pos));
    EXPECT_EQ(2, pos);
}

// text has bytes a=0, ä=1..2, b=3, ä=4..5. The third argument is the byte offset where the search
// starts. A malformed or empty character set finds nothing for findFirstOf.
TEST(Searching, CharacterSets) {
    const std::string text = "a" + aUml + "b" + aUml;  // a ä b ä: starts 0, 1, 3, 4
    EXPECT_EQ(1, findFirstOf(text, aUml + "x", 0));
    EXPECT_EQ(4, findFirstOf(text, aUml, 2));
    EXPECT_EQ(-1, findFirstOf(text, "", 0));
    EXPECT_EQ(-1, findFirstOf(text, "\x80", 0));
    EXPECT_EQ(3, findFirstNotOf(text, "a" + aUml, 0));
    EXPECT_EQ(0, findFirstNotOf(text, "", 0));
    // The malformed byte at offset 1 counts as a character outside the set.
    EXPECT_EQ(1, findFirstNotOf("a\x80", "a", 0));
    EXPECT_EQ(4, findLastOf(text, aUml, 0));
    EXPECT_EQ(0, findLastOf(text, "", 0));
    EXPECT_EQ(3, findLastNotOf(text, aUml, 0));
    EXPECT_EQ(4, findLastNotOf(text, "", 0));
    EXPECT_EQ(-1, findLastNotOf("a\x80 ", " ", 0));
    EXPECT_EQ(3, lastIndexOf(text, "b"));
    EXPECT_EQ(4, lastIndexOf(text, aUml));
    // A combining mark can be searched for on its own, and its byte offset is returned.
    EXPECT_EQ(2, lastIndexOf("ab" + circumflex + "c", circumflex));
    EXPECT_EQ(-1, lastIndexOf(text, "x"));
    // The third argument limits the search to that many leading characters. "b" is the third
    // character, so a limit of 2 misses it and 3 finds it at byte 3.
    EXPECT_EQ(0, indexOfInFirstCharacters(text, "", 0));
    EXPECT_EQ(-1, indexOfInFirstCharacters(text, "b", 2));
    EXPECT_EQ(3, indexOfInFirstCharacters(text, "b", 3));
}

// Trimming removes whole characters from the set, so multibyte set members such as euro work. An
// empty set leaves the text unchanged.
TEST(Trimming, RemovesSetAtBothEnds) {
    EXPECT_EQ("a b", trim(" \t\r\na b\n\r\t ", blanks));
    EXPECT_EQ("", trim(" \t\r\n", blanks));
    EXPECT_EQ("", trim("", blanks));
    EXPECT_EQ(" a ", trim(" a ", ""));
    EXPECT_EQ("a", trim("a", blanks));
    // NUL bytes are ordinary characters once strings carry an explicit length: the outer NULs go
    // and the inner one stays.
    EXPECT_EQ(std::string("a\0b", 3), trim(std::string("\0a\0b\0", 5), std::string("\0", 1)));
    EXPECT_EQ("a\x80", trim(" a\x80 ", blanks));
    EXPECT_EQ(aUml, trim(" " + aUml + "\t", blanks));
    EXPECT_EQ("b", trim(euro + "b" + euro, euro));
    EXPECT_EQ("", trimRight(" \t\r\n", blanks));
    EXPECT_EQ("x ", trimLeft("  x ", blanks));
    EXPECT_EQ(aUml, trimRight(aUml + euro + euro, euro));
    EXPECT_EQ("a\x80", trimRight("a\x80  ", blanks));  // a malformed byte is kept, not the text lost
    EXPECT_EQ(" a ", trimRight(" a ", ""));
    // The InPlace variants change their argument instead of returning a copy.
    std::string s = "  y  ";
    trimInPlace(s, blanks);
    EXPECT_EQ("y", s);
    s = "  y  ";
    trimLeftInPlace(s, blanks);
    EXPECT_EQ("y  ", s);
    s = "  y  ";
    trimRightInPlace(s, blanks);
    EXPECT_EQ("  y", s);
}

// text is four characters but seven bytes, and every count here is in characters. A count beyond
// the length gives the whole text or an empty remainder.
TEST(CharacterPieces, CountCharactersNotBytes) {
    const std::string text = aUml + "b" + euro + "d";
    EXPECT_EQ(aUml + "b", firstCharacters(text, 2));
    EXPECT_EQ(text, firstCharacters(text, 9));
    EXPECT_EQ(euro + "d", skipCharacters(text, 2));
    EXPECT_EQ(euro + "d", lastCharacters(text, 2));
    EXPECT_EQ(text, lastCharacters(text, 4));
    EXPECT_EQ("", dropLastCharacters(text, 4));
    EXPECT_EQ(aUml, dropLastCharacters(text, 3));

    // The cut functions return the removed piece and leave only the rest in their argument.
    std::string t = text;
    EXPECT_EQ(aUml, cutFirstCharacters(t, 1));
    EXPECT_EQ("b" + euro + "d", t);
    t = "abab";  // rest equal to the cut part must survive
    EXPECT_EQ("ab", cutFirstCharacters(t, 2));
    EXPECT_EQ("ab", t);
    t = "1212";
    EXPECT_EQ("12", cutLastCharacters(t, 2));
    EXPECT_EQ("12", t);
    t = "7";
    // Cutting more characters than exist returns everything and empties the argument.
    EXPECT_EQ("7", cutLastCharacters(t, 2));
    EXPECT_EQ("", t);
}

// cutBefore returns the part before the first separator and leaves the part after it. With no
// separator it takes everything; an empty separator takes nothing.
TEST(CharacterPieces, CutAtSeparators) {
    std::string t = "17.07.2019";
    EXPECT_EQ("17", cutBefore(t, "."));
    EXPECT_EQ("07.2019", t);
    t = "2019";
    EXPECT_EQ("2019", cutBefore(t, "."));
    EXPECT_EQ("", t);
    t = "ab";
    EXPECT_EQ("", cutBefore(t, ""));
    EXPECT_EQ("ab", t);
    t = "7:05:09";
    // cutAfterLast mirrors cutBefore from the end: it splits at the last separator and takes the
    // tail.
    EXPECT_EQ("09", cutAfterLast(t, ":"));
    EXPECT_EQ("7:05", t);
    t = "abc";
    EXPECT_EQ("abc", cutAfterLast(t, ":"));
    EXPECT_EQ("", t);
    t = "";
    EXPECT_EQ("", cutAfterLast(t, ""));
}

// Padding widths count characters, so ä plus two dots is three wide. The fill may be a code point
// such as 0x20AC, written out as its UTF-8 bytes.
TEST(CharacterPieces, PadFilterEraseReverse) {
    EXPECT_EQ("007", padLeft("7", 3, '0'));
    EXPECT_EQ("123", padLeft("123", 3, '0'));
    EXPECT_EQ(aUml + "..", padRight(aUml, 3, '.'));
    EXPECT_EQ(euro + euro + "x", padLeft("x", 3, 0x20AC));
    EXPECT_EQ("123", filterDigits("1a2" + aUml + "3"));
    // The plain letter filter keeps only ASCII letters, so ä is dropped, while the German variant
    // keeps ä and ß.
    EXPECT_EQ("1a23", filterLettersAndDigits("1a-2" + aUml + "3"));
    EXPECT_EQ("1a2" + aUml + sharpS + "3", filterGermanLettersAndDigits("1a-2" + aUml + sharpS + euro + "3"));
    // Only digits are summed: 1+2+3 = 6.
    EXPECT_EQ(6, digitSum("1a2b3"));
    EXPECT_EQ(0, digitSum(""));
    // eraseCharacter takes a code point, so 0xE4 removes both bytes of each ä.
    EXPECT_EQ("bc", eraseCharacter(aUml + "b" + aUml + "c", 0xE4));
    EXPECT_EQ("bd", eraseCharacters("a" + aUml + "b" + euro + "d", "a" + aUml + euro));
    EXPECT_EQ("abc", eraseCharacters("abc", ""));
    std::string s = "x-y-z";
    eraseCharacters(s, "-");
    EXPECT_EQ("xyz", s);
    EXPECT_EQ("cba", reverseCharacters("abc"));
    EXPECT_EQ("b" + aUml + "a", reverseCharacters("a" + aUml + "b"));
    // A combining mark stays after its base letter when reversing. At the start of the text it has
    // no base and moves as a separate character.
    EXPECT_EQ("c" + circumflex + "ba", reverseCharacters("abc" + circumflex));
    EXPECT_EQ("a" + circumflex, reverseCharacters(circumflex + "a"));
}

// One split case: the text, the set of single-character delimiters, and the expected pieces in
// order.
struct SplitCase {
    const char* name;
    std::string text;
    std::string delimiters;
    std::vector<std::string> pieces;
};

class Split : public ::testing::TestWithParam<SplitCase> {};

// Every delimiter occurrence ends a piece, so n delimiters give n+1 pieces, even for empty text.
// An empty or malformed delimiter set gives the whole text as one piece.
TEST_P(Split, KeepsEmptyPieces) {
    EXPECT_EQ(GetParam().pieces, split(GetParam().text, GetParam().delimiters));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Split,
    ::testing::Values(SplitCase{"AdjacentDelimiters", "a,,b", ",", {"a", "", "b"}},
                      SplitCase{"EmptyText", "", ",", {""}},
                      SplitCase{"TrailingDelimiter", "a,", ",", {"a", ""}},
                      SplitCase{"MultibyteDelimiter", "a" + euro + "b;c", euro + ";", {"a", "b", "c"}},
                      SplitCase{"EmptyDelimiterSet", "a,b", "", {"a,b"}},
                      SplitCase{"MalformedDelimiterSet", "a,b", "\x80", {"a,b"}}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return info.param.name; });

// These helpers compare bytes, not characters.
TEST(ByteText, PrefixesAndSeparators) {
    EXPECT_TRUE(startsWith("abc", "ab"));
    EXPECT_FALSE(startsWith("a", "ab"));
    EXPECT_TRUE(endsWith("abc", "bc"));
    EXPECT_FALSE(endsWith("c", "bc"));
    // withPrefix adds the prefix only when the text lacks it.
    EXPECT_EQ("/a", withPrefix("a", "/"));
    EXPECT_EQ("/a", withPrefix("/a", "/"));
    EXPECT_EQ("a/", withSuffix("a", "/"));
    EXPECT_EQ("a", textBefore("a:b:c", ":"));
    // textFrom keeps the separator and textAfter drops it. A separator that is missing from
    // textBeforeLast gives the whole text.
    EXPECT_EQ(":b:c", textFrom("a:b:c", ":"));
    EXPECT_EQ("b:c", textAfter("a:b:c", ":"));
    EXPECT_EQ("abc", textAfter("abc", ""));
    EXPECT_EQ("a:b", textBeforeLast("a:b:c", ":"));
    EXPECT_EQ("abc", textBeforeLast("abc", ":"));
    std::string head, tail;
    // The separator comes first. If it is absent, head gets the whole text and tail is empty. An
    // empty separator puts everything in tail.
    splitAtFirst(" ", "17.07.2019 12:00", head, tail);
    EXPECT_EQ("17.07.2019", head);
    EXPECT_EQ("12:00", tail);
    splitAtFirst(" ", "17.07.2019", head, tail);
    EXPECT_EQ("17.07.2019", head);
    EXPECT_EQ("", tail);
    splitAtFirst("", "abc", head, tail);
    EXPECT_EQ("", head);
    EXPECT_EQ("abc", tail);
}

TEST(ByteText, ReplaceEraseJoin) {
    // Matches are replaced left to right without overlap: "aaa" gives "b" then the leftover "a".
    EXPECT_EQ("ba", replaceAll("aaa", "aa", "b"));
    EXPECT_EQ("aaa", replaceAll("aaa", "", "b"));
    EXPECT_EQ("xaxa", replaceAll("aa", "a", "xa"));  // insertions are not searched again
    // Erasing the middle "ab" of "aabb" forms a new "ab", which is erased as well, so nothing
    // remains.
    EXPECT_EQ("", eraseAll("aabb", "ab"));
    EXPECT_EQ("abc", eraseAll("abc", ""));
    // An empty list gives a placeholder text. The last two items are joined by " oder " and any
    // earlier ones by ", ".
    EXPECT_EQ("{ leer! }", joinOder({}));
    EXPECT_EQ("a", joinOder({"a"}));
    EXPECT_EQ("a oder b", joinOder({"a", "b"}));
    EXPECT_EQ("a, b oder c", joinOder({"a", "b", "c"}));
}

TEST(ByteText, ByteOrderMarks) {
    // A null pointer and a mark cut short both give false; every listed prefix is recognised.
    EXPECT_FALSE(startsWithByteOrderMark(nullptr));
    EXPECT_FALSE(startsWithByteOrderMark("<?xml"));
    EXPECT_FALSE(startsWithByteOrderMark("\xEF\xBB"));
    for (const char* text : {"\xEF\xBB\xBF<", "\xFE\xFF", "\xFF\xFE", "\xF7\x64\x4C", "+/v8", "+/v9", "+/v+", "+/v/",
                             "\xDD\x73\x66\x73"})
        EXPECT_TRUE(startsWithByteOrderMark(text)) << text;
    EXPECT_FALSE(startsWithByteOrderMark("+/vA"));
}

TEST(ByteText, UrlEscaping) {
    // Reserved characters and each byte of a multibyte character become uppercase %XX, while the
    // unreserved "-_.~" stay as they are.
    EXPECT_EQ("a%20b%26c%25d", urlEncode("a b&c%d"));
    EXPECT_EQ("%24%2B%2C%2F%3A%3B%3D%3F%40%23%0A%C3%A4-_.~", urlEncode("$+,/:;=?@#\n" + aUml + "-_.~"));
    // Decoding accepts hex digits in either case. A truncated or non-hex escape is copied
    // unchanged.
    EXPECT_EQ("a b&c%d" + aUml, urlDecode("a%20b%26c%25d%c3%A4"));
    EXPECT_EQ("100%", urlDecode("100%"));
    EXPECT_EQ("%zz%4", urlDecode("%zz%4"));
}

}  // namespace
