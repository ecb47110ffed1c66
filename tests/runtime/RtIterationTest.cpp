/*
 * Checks IterationSpace, which holds a lower and an upper bound per position (position 0 for the
 * sub-area, the rest for levels), and IterationSpaceIterator, which walks its points with the last
 * position turning fastest. A space can be narrowed with restrictTo and narrowLevel, given a key
 * for a -6 level, and, when large, given an IndexPrefixIndex that makes the iterator skip prefixes
 * no recorded identifier has. IndexPrefixIndex records each identifier's sub-area and index
 * prefixes and answers exact and wildcard queries.
 */
#include <gtest/gtest.h>

#include <vector>

#include "runtime/IndexPrefixIndex.h"
#include "runtime/IterationSpace.h"
#include "runtime/IterationSpaceIterator.h"
#include "runtime/RtInternalIdentifier.h"

using namespace varnokrules_35_0;

namespace {

using Points = std::vector<std::vector<int>>;

// Drains a fresh iterator and copies each point's values, so a test can compare the whole
// sequence.
Points enumerate(const IterationSpace& space)
{
    Points points;
    IterationSpaceIterator it(space);
    while (it.hasNext()) {
        IterationState s = it.next();
        points.emplace_back(s.getValues().begin(), s.getValues().end());
    }
    return points;
}

struct OrderCase {
    const char* name;
    std::vector<int> lower;
    std::vector<int> upper;
    Points expected;
};

class RtIterationOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(RtIterationOrder, LastLevelTurnsFastest)
{
    const OrderCase& c = GetParam();
    EXPECT_EQ(enumerate(IterationSpace(c.lower, c.upper)), c.expected);
}

// A position whose upper bound is below its lower bound leaves no points at all, whichever level
// it is on; a space with no positions has exactly one empty point.
INSTANTIATE_TEST_SUITE_P(
    Cases, RtIterationOrder,
    ::testing::Values(
        OrderCase{"TwoInstancesThreeRows", {-2, 1, 1}, {-2, 2, 3},
                  {{-2, 1, 1}, {-2, 1, 2}, {-2, 1, 3}, {-2, 2, 1}, {-2, 2, 2}, {-2, 2, 3}}},
        OrderCase{"SinglePoint", {-2, 1, 1}, {-2, 1, 1}, {{-2, 1, 1}}},
        OrderCase{"SubAreasOuterMost", {1, 1}, {2, 2}, {{1, 1}, {1, 2}, {2, 1}, {2, 2}}},
        OrderCase{"RowsFromTwo", {-2, 2, 2}, {-2, 2, 4}, {{-2, 2, 2}, {-2, 2, 3}, {-2, 2, 4}}},
        OrderCase{"EmptyInnerLevel", {-2, 1, 1}, {-2, 3, 0}, {}},
        OrderCase{"EmptyOuterLevel", {-2, 2, 1}, {-2, 1, 5}, {}},
        OrderCase{"NoLevelsIsOnePoint", {}, {}, {{}}}),
    [](const ::testing::TestParamInfo<OrderCase>& i) { return std::string(i.param.name); });

TEST(RtIterationSpace, NextPastTheEndRaisesNoSuchElement)
{
    IterationSpace space({-2, 1}, {-2, 1});
    IterationSpaceIterator it(space);
    it.next();
    ASSERT_FALSE(it.hasNext());
    // Once the single point is consumed, another next throws runtime_error carrying
    // "NoSuchElement".
    try {
        it.next();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "NoSuchElement");
    }
}

TEST(RtIterationSpace, FirstPointOfAnEmptySpaceIsTheLowerBounds)
{
    // getFirstPoint gives the lower bounds even though level 1, running from 1 to 0, is empty.
    IterationSpace empty({-2, 1, 1}, {-2, 0, 3});
    EXPECT_EQ(empty.getFirstPoint().getValues(), (IndexVector{-2, 1, 1}));
    // Without a key, a -6 bound yields 1 at that position and an empty key.
    IterationSpace keyedEmpty({-2, -6, 1}, {-2, -6, 3}); // no key source: no keys
    EXPECT_EQ(keyedEmpty.getFirstPoint().getValues(), (IndexVector{-2, 1, 1}));
    EXPECT_TRUE(keyedEmpty.getFirstPoint().getKey().empty());
    IterationSpace filled({-2, 2, 3}, {-2, 4, 3});
    EXPECT_EQ(filled.getFirstPoint().getValues(), (IndexVector{-2, 2, 3}));
}

// One restriction entry per level (0 leaves a level open), and the points that remain.
struct RestrictCase {
    const char* name;
    std::vector<int> upper; // lower is (-2, 1, 1)
    std::vector<int> index;
    bool answer;
    Points first; // the points afterwards (first two at most)
};

class RtIterationRestrict : public ::testing::TestWithParam<RestrictCase> {};

TEST_P(RtIterationRestrict, FixesTheNamedLevels)
{
    const RestrictCase& c = GetParam();
    IterationSpace space({-2, 1, 1}, c.upper);
    // restrictTo answers false when a value lies outside its level's bounds, such as instance 2
    // against a single instance, or row 10 above 9.
    EXPECT_EQ(space.restrictTo(c.index), c.answer);
    if (c.answer) {
        Points points = enumerate(space);
        // Cut to at most two points, matching the expected lists.
        points.resize(std::min<std::size_t>(points.size(), 2));
        EXPECT_EQ(points, c.first);
    }
}

// Entries line up with level positions 1 and 2. {3, 4} fixes both and leaves the single point {-2,
// 3, 4}. {0, 4} keeps instances 1 and 2 with row 4. The 7 in {2, 1, 7} has no level to restrict.
INSTANTIATE_TEST_SUITE_P(
    Cases, RtIterationRestrict,
    ::testing::Values(
        RestrictCase{"ZeroLeavesEverythingOpen", {-2, 14, 2}, {0}, true, {{-2, 1, 1}, {-2, 1, 2}}},
        RestrictCase{"InstanceOutsideSingleInstance", {-2, 1, 1}, {2}, false, {}},
        RestrictCase{"InstanceThreeOfFourteen", {-2, 14, 2}, {3}, true, {{-2, 3, 1}, {-2, 3, 2}}},
        RestrictCase{"InstanceAndRow", {-2, 14, 9}, {3, 4}, true, {{-2, 3, 4}}},
        RestrictCase{"OpenInstanceFixedRow", {-2, 2, 9}, {0, 4}, true, {{-2, 1, 4}, {-2, 2, 4}}},
        RestrictCase{"RowAboveUpper", {-2, 14, 9}, {3, 10}, false, {}},
        RestrictCase{"EntriesBeyondTheLevelsRestrictNothing", {-2, 2, 1}, {2, 1, 7}, true, {{-2, 2, 1}}}),
    [](const ::testing::TestParamInfo<RestrictCase>& i) { return std::string(i.param.name); });

TEST(RtIterationSpace, PointCountAndLargeness)
{
    // The count multiplies the sizes of all positions: 1 * 10 * 10 = 100, and 1 * 999 * 99 = 98901
    // further down.
    EXPECT_EQ(IterationSpace({-2, 1, 1}, {-2, 10, 10}).pointCount(), 100);
    // 100 points are not large, while 101 points are.
    EXPECT_FALSE(IterationSpace({-2, 1, 1}, {-2, 10, 10}).isLarge());
    EXPECT_TRUE(IterationSpace({-2, 1, 1}, {-2, 101, 1}).isLarge());
    EXPECT_EQ(IterationSpace({}, {}).pointCount(), 1);
    // An empty level makes the space empty however many levels are empty.
    EXPECT_EQ(IterationSpace({1, 1, 1}, {0, 0, 5}).pointCount(), 0);
    // Empty levels are skipped when judging size.
    EXPECT_TRUE(IterationSpace({1, 1, 1}, {0, 999, 99}).isLarge());
    EXPECT_EQ(IterationSpace({-2, 1, 1}, {-2, 999, 99}).pointCount(), 98901);
}

struct NarrowCase {
    const char* name;
    int lower;
    int upper;
    int limit;
    bool answer;
    int newUpper;
};

class RtIterationNarrow : public ::testing::TestWithParam<NarrowCase> {};

TEST_P(RtIterationNarrow, LowersTheUpperBoundNeverBelowTheLower)
{
    const NarrowCase& c = GetParam();
    IterationSpace space({-2, c.lower}, {-2, c.upper});
    // narrowLevel(1, limit) lowers the upper bound to the limit but never below the lower bound,
    // so limit 0 with lower 2 leaves 2 to 2. It reports false when the level is fixed or the limit
    // is not below the upper bound.
    EXPECT_EQ(space.narrowLevel(1, c.limit), c.answer);
    EXPECT_EQ(space.getUpper()[1], c.newUpper);
}

INSTANTIATE_TEST_SUITE_P(Cases, RtIterationNarrow,
                         ::testing::Values(NarrowCase{"ToData", 1, 99, 4, true, 4},
                                           NarrowCase{"NotBelowLower", 2, 99, 0, true, 2},
                                           NarrowCase{"FixedLevelUntouched", 3, 3, 1, false, 3},
                                           NarrowCase{"LimitAboveUpper", 1, 5, 9, false, 5},
                                           NarrowCase{"LimitEqualsUpper", 1, 5, 5, false, 5}),
                         [](const ::testing::TestParamInfo<NarrowCase>& i) { return std::string(i.param.name); });

TEST(RtIterationSpace, DataFilterSkipsPrefixesWithoutValues)
{
    IndexPrefixIndex filter;
    // Recording stores the sub-area and index prefixes of each identifier whatever its field, so
    // G's {640, 1} counts like F's.
    filter.record(RtInternalIdentifier("F", {5, 3}, -2));
    filter.record(RtInternalIdentifier("F", {5, 7}, -2));
    filter.record(RtInternalIdentifier("G", {640, 1}, -2));

    IterationSpace space({-2, 1, 1}, {-2, 999, 99});
    // The space holds 999 * 99 points and is large, so it keeps the filter.
    space.attachDataFilter(&filter);
    ASSERT_EQ(space.getDataFilter(), &filter);
    // Starting values (a level's lower bound when it is entered) are not put
    // to the filter; every value advanced to is.
    EXPECT_EQ(enumerate(space), (Points{{-2, 1, 1}, {-2, 5, 1}, {-2, 5, 3}, {-2, 5, 7}, {-2, 640, 1}}));

    IterationSpace small({-2, 1, 1}, {-2, 10, 10});
    small.attachDataFilter(&filter);
    // The 100-point space is not large, so attaching is ignored and all points are walked.
    EXPECT_EQ(small.getDataFilter(), nullptr);
    EXPECT_EQ(enumerate(small).size(), 100u);
}

TEST(RtIterationSpace, SingleKeyDrivesTheKeyedLevel)
{
    IterationSpace space({-2, -6, 1}, {-2, -6, 2});
    // With a key set, the -6 stays in the values, each point carries the key, and getKeyedLevel
    // names position 1.
    space.setKey("Alpha");
    Points points;
    std::vector<std::string> keys;
    IterationSpaceIterator it(space);
    while (it.hasNext()) {
        IterationState s = it.next();
        points.emplace_back(s.getValues().begin(), s.getValues().end());
        keys.push_back(s.getKey());
    }
    EXPECT_EQ(points, (Points{{-2, -6, 1}, {-2, -6, 2}}));
    EXPECT_EQ(keys, (std::vector<std::string>{"Alpha", "Alpha"}));
    EXPECT_EQ(space.getKeyedLevel(), 1);
}

TEST(RtIndexPrefixIndex, WildcardQueriesSeeAnyValueOnTheLevel)
{
    IndexPrefixIndex index;
    // Recording F {4, 7} in sub-area 2 stores the prefixes {2}, {2, 4} and {2, 4, 7}; exists needs
    // one of them exactly.
    index.record(RtInternalIdentifier("F", {4, 7}, 2));
    EXPECT_TRUE(index.exists(IndexVector{2}));
    EXPECT_TRUE(index.exists(IndexVector{2, 4, 7}));
    EXPECT_FALSE(index.exists(IndexVector{2, 3, 7}));
    EXPECT_FALSE(index.exists(IndexVector{2, 4, 7, 1})); // deeper than recorded
    // With wildcard 0, the first index after the sub-area (the 3) may be any recorded value, but
    // the sub-area and the other indices must still match.
    EXPECT_TRUE(index.existsWithWildcard(IndexVector{2, 3, 7}, 0));
    EXPECT_FALSE(index.existsWithWildcard(IndexVector{2, 3, 8}, 0));
    EXPECT_FALSE(index.existsWithWildcard(IndexVector{1, 3, 7}, 0));
    EXPECT_FALSE(index.existsWithWildcard(IndexVector{2, 3}, 0)); // the last position is not a wildcard
    // With -1, the recorded {2, 4, 7} is found as it stands.
    EXPECT_TRUE(index.existsWithWildcard(IndexVector{2, 4, 7}, -1));
    // Values recorded after the wildcard variants were built are seen too.
    index.record(RtInternalIdentifier("F", {9, 8}, 2));
    // The {9, 8} recorded just before makes {2, 1, 8} match under the wildcard.
    EXPECT_TRUE(index.existsWithWildcard(IndexVector{2, 1, 8}, 0));
}

TEST(RtIndexPrefixIndex, ValuesOutOfOrderAndRepeatedAreFoundOnce)
{
    IndexPrefixIndex index;
    index.record(RtInternalIdentifier("F", {5, 2}, 1));
    index.record(RtInternalIdentifier("G", {5, 2}, 1));
    index.record(RtInternalIdentifier("F", {1, 3}, 1));
    index.record(RtInternalIdentifier("F", {5, 1}, -2));
    // Recording order and repeats make no difference: {1, 1} comes from F {1, 3} in sub-area 1,
    // while {1, 1, 2} was never recorded.
    EXPECT_TRUE(index.exists(IndexVector{1, 5, 2}));
    EXPECT_TRUE(index.exists(IndexVector{1, 1}));
    EXPECT_TRUE(index.exists(IndexVector{-2, 5, 1}));
    EXPECT_FALSE(index.exists(IndexVector{1, 1, 2}));
    // Recorded between queries: an earlier prefix, and one below a wildcard position.
    EXPECT_TRUE(index.existsWithWildcard(IndexVector{1, 7, 2}, 0));
    // Index value 0, recorded after a wildcard query, is found exactly and under the wildcard,
    // where {1, 9, 4} matches {1, 0, 4} but {1, 9, 5} matches nothing.
    index.record(RtInternalIdentifier("F", {0, 4}, 1));
    EXPECT_TRUE(index.exists(IndexVector{1, 0, 4}));
    EXPECT_TRUE(index.existsWithWildcard(IndexVector{1, 9, 4}, 0));
    EXPECT_FALSE(index.existsWithWildcard(IndexVector{1, 9, 5}, 0));
    EXPECT_TRUE(index.exists(IndexVector{1, 5, 2}));
}

} // namespace
