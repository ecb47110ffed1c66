/*
 * Checks the identifier value types. RtInternalIdentifier orders by path length, then path bytes,
 * sub-area and indices, and ignores attribute and semantic index, so it serves as a map key. It
 * also matches and unifies against patterns whose 0 entries are open, and finds parents by full
 * path. RtExternalIdentifier orders by text bytes instead, and RtIdentifierPattern parses
 * "path[usb][indices]" texts whose -1 entries are filled from given values.
 */
#include <gtest/gtest.h>

#include <map>

#include <boost/lexical_cast.hpp>

#include "runtime/RtExternalIdentifier.h"
#include "runtime/RtIdentifierPattern.h"
#include "runtime/RtInternalIdentifier.h"
#include "RtStructureFakes.h"

using namespace varnokrules_35_0;

namespace {

// Builds an identifier with no attribute and no semantic index.
RtInternalIdentifier id(const std::string& p, IndexVector i, int usb)
{
    return RtInternalIdentifier(p, std::move(i), usb);
}

struct OrderCase {
    const char* name;
    RtInternalIdentifier a;
    RtInternalIdentifier b;
    bool less;  // a < b
    bool equal; // a == b
};

class RtInternalIdentifierOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(RtInternalIdentifierOrder, OrdersAsTheStoreKeysNeed)
{
    const OrderCase& c = GetParam();
    EXPECT_EQ(c.a < c.b, c.less);
    EXPECT_EQ(c.a == c.b, c.equal);
    // For equal pairs the reverse comparison must also be false, so neither precedes the other.
    if (c.equal) {
        EXPECT_FALSE(c.b < c.a);
    }
}

// Traces: "9999999" has 7 bytes and "/A/B/CCC" has 8, so it sorts first although '9' is above '/'.
// Paths longer than eight bytes are compared to the end. A byte 0xc3 sorts above 'a' as an
// unsigned value. Sub-area decides before indices, so {9, 9} in sub-area 1 precedes {1, 1} in
// sub-area 2, and -2 precedes 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, RtInternalIdentifierOrder,
    ::testing::Values(
        OrderCase{"ShorterPathFirstEvenWithLargerBytes", id("9999999", {1, 1}, -2), id("/A/B/CCC", {1, 1}, -2), true, false},
        OrderCase{"LongerPathAfter", id("/A/B/CCC", {1}, -2), id("0100001", {1}, -2), false, false},
        OrderCase{"EqualLengthBytewise", id("0100001", {9}, 9), id("0100002", {1}, 1), true, false},
        OrderCase{"LongPathsDifferingAfterEightBytes", id("/ESt1A/Allg/B", {1}, -2), id("/ESt1A/Allg/A", {1}, -2),
                  false, false},
        OrderCase{"LongPathsDifferingInFirstByte", id("/A/Long/Path", {1}, -2), id("0A/Long/Path", {1}, -2), true,
                  false},
        OrderCase{"LongEqualPathsGoOnToSubArea", id("/ESt1A/Allg/A", {1}, 2), id("/ESt1A/Allg/A", {1}, 3), true,
                  false},
        OrderCase{"HighBytesOrderUnsigned", id("K\xc3\xa4se", {1}, -2), id("Kase\x7f", {1}, -2), false, false},
        OrderCase{"HighBytesAfterEightOrderUnsigned", id("/ESt1A/Allg/\xc3", {1}, -2), id("/ESt1A/Allg/a", {1}, -2),
                  false, false},
        OrderCase{"SubAreaBeforeIndices", id("0100001", {9, 9}, 1), id("0100001", {1, 1}, 2), true, false},
        OrderCase{"NoSubAreaBeforeSubAreaOne", id("0100001", {1}, -2), id("0100001", {1}, 1), true, false},
        OrderCase{"IndicesLexicographic", id("0100001", {1, 9}, -2), id("0100001", {2, 1}, -2), true, false},
        OrderCase{"ProperPrefixFirst", id("0100001", {1}, -2), id("0100001", {1, 1}, -2), true, false},
        OrderCase{"SemanticIndexIgnored",
                  RtInternalIdentifier("0100001", {1, -4}, -2, "", SemanticIndex(std::string("K"))),
                  id("0100001", {1, -4}, -2), false, true},
        OrderCase{"AttributeIgnored", RtInternalIdentifier("0100001", {1, 1}, -2, "A", SemanticIndex()),
                  id("0100001", {1, 1}, -2), false, true}),
    [](const ::testing::TestParamInfo<OrderCase>& i) { return std::string(i.param.name); });

TEST(RtInternalIdentifier, IdentifiersDifferingOnlyInSemanticIndexCollideAsMapKeys)
{
    std::map<RtInternalIdentifier, int> m;
    m.emplace(RtInternalIdentifier("X", {1, -4}, -2, "", SemanticIndex(std::string("a"))), 1);
    // The key "b" and the attribute "A" do not count, so the second insert finds the first entry
    // and is refused.
    EXPECT_FALSE(m.emplace(RtInternalIdentifier("X", {1, -4}, -2, "A", SemanticIndex(std::string("b"))), 2).second);
    EXPECT_EQ(m.size(), 1u);
}

TEST(RtInternalIdentifier, CopiesTheReferenceOfItsSemanticIndexDeeply)
{
    RtInternalIdentifier ref("0100002", {1, 1}, -2);
    RtInternalIdentifier original("0100001", {1, -4}, -2, "", SemanticIndex(ref));
    RtInternalIdentifier copy(original);
    // Overwriting the original must leave the copy's referenced identifier intact, since the copy
    // holds its own.
    original = RtInternalIdentifier();
    ASSERT_TRUE(copy.getSemanticIndex().isReference());
    EXPECT_EQ(*copy.getSemanticIndex().getReference(), ref);
    // clone likewise makes a new referenced identifier instead of sharing the pointer.
    EXPECT_NE(copy.clone()->getSemanticIndex().getReference(), copy.getSemanticIndex().getReference());
}

TEST(RtInternalIdentifier, WithIndexReplacesOnePositionAndDropsTheSemanticIndex)
{
    RtInternalIdentifier x("0100001", {1, -4}, 3, "A", SemanticIndex(std::string("K")));
    // withIndex(1, 7) replaces the -4 at position 1, keeps sub-area 3 and attribute "A", and drops
    // the key "K".
    RtInternalIdentifier y = x.withIndex(1, 7);
    EXPECT_EQ(y, id("0100001", {1, 7}, 3));
    EXPECT_TRUE(y.getSemanticIndex().isNone());
    EXPECT_EQ(y.getAttribute(), "A");
}

struct MatchCase {
    const char* name;
    RtInternalIdentifier pattern;
    RtInternalIdentifier other;
    bool plain;
    bool withMeta;
};

class RtInternalIdentifierMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(RtInternalIdentifierMatch, MatchesOpenPositions)
{
    // The fake metadata knows field "P" with maximum indices 9 and 1; only the overload taking
    // metadata looks at them.
    rtfake::FakeMeta meta;
    rtfake::Feld f;
    f.pfadName = "/F/S/P";
    f.maxIndices = {9, 1};
    meta.felder["P"] = f;
    const MatchCase& c = GetParam();
    // A 0 in the pattern, whether index or sub-area, matches any value; fixed entries, path and
    // index count must agree.
    EXPECT_EQ(c.pattern.matches(c.other), c.plain);
    EXPECT_EQ(c.pattern.matches(c.other, meta), c.withMeta);
}

// With metadata, a pattern 1 also matches a 0 on a level whose maximum index is 1, as at position
// 1 in OneMatchesZeroOnSingleRowLevel, but not at position 0, whose maximum is 9.
INSTANTIATE_TEST_SUITE_P(
    Cases, RtInternalIdentifierMatch,
    ::testing::Values(
        MatchCase{"OpenInstanceAndSubArea", id("P", {0, 2}, 0), id("P", {7, 2}, 3), true, true},
        MatchCase{"FixedRowDiffers", id("P", {0, 2}, 0), id("P", {7, 3}, 3), false, false},
        MatchCase{"IndexCountDiffers", id("P", {0, 2}, 0), id("P", {7}, 3), false, false},
        MatchCase{"SubAreaDiffers", id("P", {0, 2}, 1), id("P", {7, 2}, 3), false, false},
        MatchCase{"OtherPath", id("P", {0, 0}, 0), id("Q", {7, 2}, 3), false, false},
        MatchCase{"OneMatchesZeroOnSingleRowLevel", id("P", {1, 1}, 0), id("P", {1, 0}, -2), false, true},
        MatchCase{"OneDoesNotMatchZeroOnRepeatedLevel", id("P", {1, 1}, 0), id("P", {0, 1}, -2), false, false}),
    [](const ::testing::TestParamInfo<MatchCase>& i) { return std::string(i.param.name); });

TEST(RtInternalIdentifier, UnifyFillsOpenPositionsOrFailsOnConflict)
{
    RtInternalIdentifier pattern("p", {0, 2}, 0, "A", SemanticIndex());
    // Open entries take the other identifier's values (0 becomes 5, sub-area 0 becomes 3), while
    // path "p" and attribute "A" come from the pattern although the other path is "q".
    boost::optional<RtInternalIdentifier> u = pattern.unify(id("q", {5, 0}, 3));
    ASSERT_TRUE(u);
    EXPECT_EQ(*u, id("p", {5, 2}, 3));
    EXPECT_EQ(u->getAttribute(), "A");
    // A fixed entry that differs (2 against 3), a different index count, or a differing fixed
    // sub-area each make unification fail.
    EXPECT_FALSE(pattern.unify(id("q", {5, 3}, 3)));
    EXPECT_FALSE(pattern.unify(id("q", {5}, 3)));
    EXPECT_FALSE(id("p", {0, 2}, 1).unify(id("q", {5, 2}, 3)));
    // Where both sides are open the 0 stays, so unifying with an all-open identifier gives the
    // pattern back.
    EXPECT_EQ(*pattern.unify(id("q", {0, 0}, 0)), pattern);
}

TEST(RtInternalIdentifier, ParentDropsTheLastIndexAndStopsAtTheForm)
{
    RtInternalIdentifier x("C", {1, 3}, 4, "A", SemanticIndex(std::string("K")));
    // The full path is passed in. The parent takes that path without its last segment and drops
    // the last index; it keeps the sub-area and loses attribute and key.
    boost::optional<RtInternalIdentifier> p = x.parent("/A/B/C");
    ASSERT_TRUE(p);
    EXPECT_EQ(*p, id("/A/B", {1}, 4));
    EXPECT_TRUE(p->getSemanticIndex().isNone());
    EXPECT_TRUE(p->getAttribute().empty());
    boost::optional<RtInternalIdentifier> pp = p->parent("/A/B");
    ASSERT_TRUE(pp);
    EXPECT_EQ(*pp, id("/A", {1}, 4)); // one index is always kept
    // A path with one segment has no parent.
    EXPECT_FALSE(pp->parent("/A"));
    // Text without a '/' is returned unchanged.
    EXPECT_EQ(RtInternalIdentifier::parentPath("ohneSchraegstrich"), "ohneSchraegstrich");
}

TEST(RtExternalIdentifier, OrdersByTextThenSubAreaThenIndices)
{
    RtExternalIdentifier a("/A/B/0100001", {2, 1}, 1);
    RtExternalIdentifier b("/A/B/0100001", {1, 1}, 2);
    // Ordered by text bytes: '0' sorts before 'B', so this shorter text comes first as well.
    RtExternalIdentifier longShort("/A/0", {9}, 9); // byte order, not length first
    // The texts are equal, so sub-area 1 before 2 decides, although a's first index 2 is larger.
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(RtExternalIdentifier("/A/B", {1}, 1) < RtExternalIdentifier("/A/B", {1, 1}, 1));
    EXPECT_TRUE(longShort < a);
    // Copying through the IIdentifier interface and clone both keep text, indices and sub-area.
    RtExternalIdentifier copy(static_cast<const IIdentifier&>(a));
    EXPECT_EQ(copy, a);
    std::unique_ptr<IIdentifier> clone(a.clone());
    EXPECT_EQ(clone->getFeldId(), "/A/B/0100001");
    EXPECT_EQ(clone->getIndizes(), (std::vector<int>{2, 1}));
    EXPECT_EQ(clone->getUsb(), 1);
}

struct PatternCase {
    const char* name;
    const char* text;
    int usb;
    std::vector<int> indices;
    // The indices that toInternalIdentifier({4, 9}, 0) yields for the parsed pattern.
    IndexVector resolved; // toInternalIdentifier({4, 9}, 0)
};

class RtIdentifierPatternParse : public ::testing::TestWithParam<PatternCase> {};

TEST_P(RtIdentifierPatternParse, ReadsUsbAndIndices)
{
    const PatternCase& c = GetParam();
    RtIdentifierPattern p = RtIdentifierPattern::parse(c.text);
    EXPECT_EQ(p.getPath(), "path");
    EXPECT_EQ(p.getUsb(), c.usb);
    EXPECT_EQ(p.getIndices(), c.indices);
    // Each -1 index takes the value at the same position from the given values, here 9 at position
    // 1; sub-area 0 leaves the identifier at -2.
    RtInternalIdentifier i = p.toInternalIdentifier({4, 9}, 0);
    EXPECT_EQ(i, RtInternalIdentifier("path", c.resolved, -2));
}

// A single bracket is read as the indices with sub-area 1, and a -1 beyond the two given values
// stays -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, RtIdentifierPatternParse,
    ::testing::Values(PatternCase{"WithUsb", "path[2][1,-1]", 2, {1, -1}, {1, 9}},
                      PatternCase{"WithoutUsb", "path[1,-1]", 1, {1, -1}, {1, 9}},
                      PatternCase{"PlaceholderBeyondValues", "path[-1,-1,-1]", 1, {-1, -1, -1}, {4, 9, -1}}),
    [](const ::testing::TestParamInfo<PatternCase>& i) { return std::string(i.param.name); });

TEST(RtIdentifierPattern, SubAreaIsTakenOnlyForAPlaceholderUsb)
{
    // A -1 sub-area takes the given sub-area, but a given 0 leaves it at -2, and a fixed sub-area
    // 2 is not carried into the identifier at all.
    RtIdentifierPattern p = RtIdentifierPattern::parse("path[-1][1]");
    EXPECT_EQ(p.toInternalIdentifier({}, 3).getUsbIndex(), 3);
    EXPECT_EQ(p.toInternalIdentifier({}, 0).getUsbIndex(), -2);
    EXPECT_EQ(RtIdentifierPattern::parse("path[2][1]").toInternalIdentifier({}, 3).getUsbIndex(), -2);
}

TEST(RtIdentifierPattern, RejectsMalformedTexts)
{
    // A non-number inside brackets, or an unclosed bracket, fails in the number conversion, while
    // a missing bracket fails with invalid_argument.
    EXPECT_THROW(RtIdentifierPattern::parse("path[1,x]"), boost::bad_lexical_cast);
    EXPECT_THROW(RtIdentifierPattern::parse("path"), std::invalid_argument);
    EXPECT_THROW(RtIdentifierPattern::parse("path["), boost::bad_lexical_cast);
    // Empty pieces between and after the ';' separators are skipped, leaving two patterns.
    std::vector<RtIdentifierPattern> list = RtIdentifierPattern::parseList("a[1];;b[2][3,4];");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].getPath(), "b");
    EXPECT_EQ(list[1].getUsb(), 2);
}

} // namespace
