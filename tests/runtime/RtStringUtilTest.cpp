/*
 * Table-driven checks of RtStringUtil. Each TextCase pairs a callable that renders a result as
 * text with the text it should produce, and one parameterized test compares the two. The helpers b
 * and parts turn boolean and split results into text so that every case fits the same string
 * comparison. The instantiation names each generated test after its case's name.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/RtStringUtil.h"

using namespace varnokrules_35_0;

namespace {

// The name becomes the suffix of the generated test name, so it must be unique within the table
// and made only of letters, digits and underscores.
struct TextCase {
    const char* name;
    // The call is held as a callable so that RtStringUtil runs inside the test body rather than
    // when the table is built.
    std::function<std::string()> call;
    const char* expected;
};

class RtStringUtilTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(RtStringUtilTest, AnswersAsTheTableSays)
{
    EXPECT_EQ(GetParam().call(), GetParam().expected);
}

// Renders a bool as "true" or "false" so that boolean answers compare as text.
std::string b(bool v)
{
    return v ? "true" : "false";
}

// The vector is seeded with "vorher" before split runs, so the result shows whether split appends
// to existing contents or clears them. For example, "a;b;c" leaves four elements and gives
// "3:vorher|a|b|c".
std::string parts(const std::string& text, char sep)
{
    std::vector<std::string> p{"vorher"};
    RtStringUtil::split(text, sep, p);
    // Subtracting one removes the seed from the count. The seed is always present, so the unsigned
    // size cannot wrap below zero.
    return std::to_string(p.size() - 1) + ":" + RtStringUtil::join(p, '|');
}

// Several rows pin edge cases. "null" counts as null but "NULL" does not. An empty search text
// leaves the input unchanged. Replacing "a" with "aa" in "aa" gives "aaaa", so inserted text is
// not searched again. toInt clamps 99999999999 to 2147483647 and gives 0 when no digits lead.
// Splitting an empty text still appends one empty piece.
INSTANTIATE_TEST_SUITE_P(
    Table, RtStringUtilTest,
    ::testing::Values(
        TextCase{"CountChar", [] { return std::to_string(RtStringUtil::countChar("a.b.c", '.')); }, "2"},
        TextCase{"StartsWith", [] { return b(RtStringUtil::startsWith("/ESt1A/x", "/ESt1A")); }, "true"},
        TextCase{"StartsWithLongerPrefix", [] { return b(RtStringUtil::startsWith("ab", "abc")); }, "false"},
        TextCase{"EndsWith", [] { return b(RtStringUtil::endsWith("datei.xml", ".xml")); }, "true"},
        TextCase{"EndsWithLongerSuffix", [] { return b(RtStringUtil::endsWith("ml", ".xml")); }, "false"},
        TextCase{"StartsWithTab", [] { return b(RtStringUtil::startsWithBlank("\tx")); }, "true"},
        TextCase{"StartsWithBlankEmpty", [] { return b(RtStringUtil::startsWithBlank("")); }, "false"},
        TextCase{"EndsWithBlank", [] { return b(RtStringUtil::endsWithBlank("x ")); }, "true"},
        TextCase{"EndsWithBlankEmpty", [] { return b(RtStringUtil::endsWithBlank("")); }, "false"},
        TextCase{"BlankMixed", [] { return b(RtStringUtil::isBlank(" \t\r\n ")); }, "true"},
        TextCase{"BlankWithText", [] { return b(RtStringUtil::isBlank(" \tx\n")); }, "false"},
        TextCase{"NullText", [] { return b(RtStringUtil::isNullOrEmpty("null")); }, "true"},
        TextCase{"NullEmpty", [] { return b(RtStringUtil::isNullOrEmpty("")); }, "true"},
        TextCase{"NullOther", [] { return b(RtStringUtil::isNullOrEmpty("NULL")); }, "false"},
        TextCase{"JoinText", [] { return RtStringUtil::join({"a", "b", "c"}, ", "); }, "a, b, c"},
        TextCase{"JoinNone", [] { return RtStringUtil::join({}, ","); }, ""},
        TextCase{"Strip", [] { return RtStringUtil::stripFirstAndLast("\"abc\""); }, "abc"},
        TextCase{"StripTwo", [] { return RtStringUtil::stripFirstAndLast("ab"); }, ""},
        TextCase{"StripEmpty", [] { return RtStringUtil::stripFirstAndLast(""); }, ""},
        TextCase{"ReplaceChar", [] { return RtStringUtil::replaceChar("1,50,3", ',', '.'); }, "1.50.3"},
        TextCase{"ReplaceAll", [] { return RtStringUtil::replaceAll("aXXbXXc", "XX", "-"); }, "a-b-c"},
        TextCase{"ReplaceAllGrowing", [] { return RtStringUtil::replaceAll("aa", "a", "aa"); }, "aaaa"},
        TextCase{"ReplaceAllEmptySearch", [] { return RtStringUtil::replaceAll("abc", "", "x"); }, "abc"},
        TextCase{"Split", [] { return parts("a;b;c", ';'); }, "3:vorher|a|b|c"},
        TextCase{"SplitTrailing", [] { return parts("a;", ';'); }, "2:vorher|a|"},
        TextCase{"SplitEmpty", [] { return parts("", ';'); }, "1:vorher|"},
        TextCase{"ToInt", [] { return std::to_string(RtStringUtil::toInt(" 42abc")); }, "42"},
        TextCase{"ToIntNegative", [] { return std::to_string(RtStringUtil::toInt("-7")); }, "-7"},
        TextCase{"ToIntNone", [] { return std::to_string(RtStringUtil::toInt("x1")); }, "0"},
        TextCase{"ToIntBeyondInt", [] { return std::to_string(RtStringUtil::toInt("99999999999")); }, "2147483647"},
        TextCase{"Trim", [] { return RtStringUtil::trim("--a-b--", "-"); }, "a-b"},
        TextCase{"TrimAll", [] { return RtStringUtil::trim("---", "-"); }, ""}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

} // namespace
