/*
 * Table tests for the presence predicates, group queries and row checks of RuleOperations over the
 * fixture's form F. Each predicate takes the iteration point and a list of field templates and
 * answers 0, 1 or 2. The tables pin which answer each mix of present, absent and dropped fields
 * gives, with 2 where the case stays undecided. partial() sets up a partial check by filling the
 * level mask and marking the relevant identifiers; fields it was not given answer 2. The last
 * tests walk FieldGroupTemplate and FieldGroupList directly, checking the identifiers they produce
 * and how narrowing to the data shrinks the space.
 */
#include <functional>

#include "runtime/FieldGroupTemplate.h"
#include "RuleOpsFixture.h"

using namespace ruleops;

namespace {

using List = std::vector<RtIdentifierTemplate>;
using Predicate = int (RuleOperations::*)(const IterationState&, const List&) const;

// predicate points to a const member of RuleOperations taking the point and the list, so one table
// can hold every presence test.
struct PresenceCase {
    const char* name;
    Predicate predicate;
    List list;
    int expected;
};

// Instance 1: B1 rows 1 and 2, B2 row 1, T1 row 1; B2 row 3 dropped by the
// formal check. Instance 2: B1 row 1. The point is instance 1, row 1.
class RuleOpsPresence : public RuleOpsTest, public ::testing::WithParamInterface<PresenceCase> {
protected:
    void fill()
    {
        put("B1", 1, 1, "100");
        put("B1", 1, 2, "50");
        put("B2", 1, 1, "7");
        put("T1", 1, 1, "X");
        put("B1", 2, 1, "1");
        drop("B2", 1, 3);
    }
};

TEST_P(RuleOpsPresence, AnswersAsTheTableSays)
{
    fill();
    const PresenceCase& c = GetParam();
    RuleOperations o = ops();
    // Calls the predicate through the member pointer on operations built over the filled store,
    // always at instance 1, row 1.
    EXPECT_EQ((o.*(c.predicate))(point(1, 1), c.list), c.expected);
}

// at() takes the point's instance, so these name instance 1. Row 5 holds no value in B1 or B2, and
// kDropped is the value fill() drops.
const RtIdentifierTemplate kB1r1 = at("B1", 1);
const RtIdentifierTemplate kB2r1 = at("B2", 1);
const RtIdentifierTemplate kT1r1 = at("T1", 1);
const RtIdentifierTemplate kB1r5 = at("B1", 5);
const RtIdentifierTemplate kB2r5 = at("B2", 5);
const RtIdentifierTemplate kDropped = at("B2", 3);

// An empty list answers 0 for allPresent, 1 for nonePresent and notExactlyOnePresent, and 2 for
// the rest. Over B1 rows 1 to 99, allPresent answers 2 because rows 3 on are absent, while
// severalPresent finds rows 1 and 2 and answers 0. notExactlyOnePresent gives 1 for none present,
// 2 for one and 0 for two.
INSTANTIATE_TEST_SUITE_P(
    Table, RuleOpsPresence,
    ::testing::Values(
        PresenceCase{"AllEmptyList", &RuleOperations::allPresent, {}, 0},
        PresenceCase{"NoneEmptyList", &RuleOperations::nonePresent, {}, 1},
        PresenceCase{"NotExactlyOneEmptyList", &RuleOperations::notExactlyOnePresent, {}, 1},
        PresenceCase{"AnyEmptyList", &RuleOperations::anyPresent, {}, 2},
        PresenceCase{"PartlyEmptyList", &RuleOperations::partlyPresent, {}, 2},
        PresenceCase{"AnyAbsentEmptyList", &RuleOperations::anyAbsent, {}, 2},
        PresenceCase{"SeveralEmptyList", &RuleOperations::severalPresent, {}, 2},
        PresenceCase{"AllOfPresent", &RuleOperations::allPresent, {kB1r1, kB2r1, kT1r1}, 0},
        PresenceCase{"AllWithAbsent", &RuleOperations::allPresent, {kB1r1, kB1r5}, 2},
        PresenceCase{"AllWithDropped", &RuleOperations::allPresent, {kB1r1, kDropped}, 2},
        PresenceCase{"NoneOfAbsent", &RuleOperations::nonePresent, {kB1r5, kB2r5}, 1},
        PresenceCase{"NoneWithPresent", &RuleOperations::nonePresent, {kB1r5, kB1r1}, 2},
        PresenceCase{"NoneWithDropped", &RuleOperations::nonePresent, {kB1r5, kDropped}, 2},
        PresenceCase{"AnyOfPresent", &RuleOperations::anyPresent, {kB1r5, kB2r1}, 0},
        PresenceCase{"AnyIgnoresDropped", &RuleOperations::anyPresent, {kDropped, kB1r5}, 2},
        PresenceCase{"PartlyMixed", &RuleOperations::partlyPresent, {kB1r1, kB1r5}, 1},
        PresenceCase{"PartlyAllPresent", &RuleOperations::partlyPresent, {kB1r1, kB2r1}, 2},
        PresenceCase{"PartlyAllAbsent", &RuleOperations::partlyPresent, {kB1r5, kB2r5}, 2},
        PresenceCase{"PartlyDroppedAndPresent", &RuleOperations::partlyPresent, {kDropped, kB1r1}, 2},
        PresenceCase{"PartlyDroppedAndAbsent", &RuleOperations::partlyPresent, {kDropped, kB1r5}, 2},
        PresenceCase{"AnyAbsentFound", &RuleOperations::anyAbsent, {kB1r1, kB1r5}, 1},
        PresenceCase{"AnyAbsentSkipsDropped", &RuleOperations::anyAbsent, {kB1r1, kDropped}, 2},
        PresenceCase{"SeveralTwo", &RuleOperations::severalPresent, {kB1r1, kB1r5, kT1r1}, 0},
        PresenceCase{"SeveralOne", &RuleOperations::severalPresent, {kB1r1, kB1r5}, 2},
        PresenceCase{"NotExactlyOneNone", &RuleOperations::notExactlyOnePresent, {kB1r5, kB2r5}, 1},
        PresenceCase{"NotExactlyOneOne", &RuleOperations::notExactlyOnePresent, {kB1r1, kB2r5}, 2},
        PresenceCase{"NotExactlyOneTwo", &RuleOperations::notExactlyOnePresent, {kB1r1, kB2r1}, 0},
        PresenceCase{"AllOverFilledRows", &RuleOperations::allPresent, {rows("B1", 1, 2)}, 0},
        PresenceCase{"AllOverRowsBeyondData", &RuleOperations::allPresent, {rows("B1", 1, 99)}, 2},
        PresenceCase{"AnyOverRows", &RuleOperations::anyPresent, {rows("B2", 2, 99)}, 2},
        PresenceCase{"AnyOverInstances", &RuleOperations::anyPresent,
                     {feld("B1", IndexRange(2, 9), IndexRange(1, 1))}, 0},
        PresenceCase{"NoneOverRows", &RuleOperations::nonePresent, {rows("T1", 2, 99)}, 1},
        PresenceCase{"NoneOverRowsWithData", &RuleOperations::nonePresent, {rows("B1", 2, 99)}, 2},
        PresenceCase{"SeveralOverRows", &RuleOperations::severalPresent, {rows("B1", 1, 99)}, 0}),
    [](const ::testing::TestParamInfo<PresenceCase>& info) { return std::string(info.param.name); });

// Without unique field names the strict test also refuses every field of a
// group instance that holds a dropped value.
TEST_F(RuleOpsTest, AbsentFieldOfAGroupWithADroppedValueIsNotEvaluableUnderTheStrictTest)
{
    // This is the flag read through isFeldnamenEindeutig; with it off, the dropped B2 row 3 taints
    // instance 1 as a whole.
    meta_.eindeutig = false;
    drop("B2", 1, 3);
    const List list{at("B1", 5)};
    EXPECT_EQ(ops().allPresent(point(1, 1), list), 2);
    EXPECT_EQ(ops().nonePresent(point(1, 1), list), 2);
    EXPECT_EQ(ops().anyAbsent(point(1, 1), list), 2);
    EXPECT_EQ(ops().nonePresent(point(2, 1), list), 1); // another instance is untouched
    // Restoring unique names makes the same absent field answer 1 again.
    meta_.eindeutig = true;
    EXPECT_EQ(ops().nonePresent(point(1, 1), list), 1);
}

TEST_F(RuleOpsTest, PartialCheckSeesOnlyTheFieldsItWasGiven)
{
    put("B1", 1, 1, "100");
    put("B2", 1, 1, "7");
    // Only B1 rows 1 and 5 of instance 1 are in the check; B2 row 1 holds a value but lies outside
    // it.
    partial({id("B1", 1, 1), id("B1", 1, 5)});
    EXPECT_EQ(ops().allPresent(point(1, 1), {at("B1", 1)}), 0);
    // A stored field the check was not given answers 2, not 0.
    EXPECT_EQ(ops().allPresent(point(1, 1), {at("B2", 1)}), 2);
    EXPECT_EQ(ops().anyPresent(point(1, 1), {at("B2", 1)}), 2);
    // B1 row 5 was given and holds nothing, so nonePresent decides with 1. The ungiven B2 row 5
    // answers 2 in both predicates.
    EXPECT_EQ(ops().nonePresent(point(1, 1), {at("B1", 5)}), 1);
    EXPECT_EQ(ops().nonePresent(point(1, 1), {at("B2", 5)}), 2);
    EXPECT_EQ(ops().anyAbsent(point(1, 1), {at("B2", 5)}), 2);
}

// call runs one query on the operations and returns its answer. A lambda lets entries reach
// methods whose signatures differ.
struct GroupCase {
    const char* name;
    std::function<int(const RuleOperations&)> call;
    int expected;
};

class RuleOpsGroups : public RuleOpsTest, public ::testing::WithParamInterface<GroupCase> {};

// Form "F": instances 1 and 2 without sub-area, instance 4 in sub-area 3.
TEST_P(RuleOpsGroups, AnswersAsTheTableSays)
{
    put("B1", 1, 1, "1");
    put("B1", 2, 1, "1");
    put("T1", 4, 1, "x", 3);
    EXPECT_EQ(GetParam().call(ops()), GetParam().expected);
}

// A default-built point and template, passed where a case gives none.
const IterationState kNoPoint;
const RtIdentifierTemplate kNoTemplate;

// isGroupPresent takes 0 for any instance or sub-area and accepts the form with or without a
// leading slash. With sub-area -2, isGroupInstancePresent does not find instance 4, which lies
// only in sub-area 3, and the section path /F/S answers like its form. hasNumberingGap from 1
// answers 2 for instances 1 and 2, but 1 in sub-area 3, where 1 to 3 are missing before 4.
// getMaxIndex(0) gives the highest instance, 4, and getMaxRowCount gives 1 since only row 1 is
// filled.
INSTANTIATE_TEST_SUITE_P(
    Table, RuleOpsGroups,
    ::testing::Values(
        GroupCase{"AnyInstance", [](const RuleOperations& o) { return o.isGroupPresent("F", 0, 0); }, 0},
        GroupCase{"WithSlash", [](const RuleOperations& o) { return o.isGroupPresent("/F", 0, 0); }, 0},
        GroupCase{"UnknownForm", [](const RuleOperations& o) { return o.isGroupPresent("H", 0, 0); }, 2},
        GroupCase{"Instance2", [](const RuleOperations& o) { return o.isGroupPresent("F", 2, 0); }, 0},
        GroupCase{"Instance3", [](const RuleOperations& o) { return o.isGroupPresent("F", 3, 0); }, 2},
        GroupCase{"Instance4AnySubArea", [](const RuleOperations& o) { return o.isGroupPresent("F", 4, 0); }, 0},
        GroupCase{"SubArea3", [](const RuleOperations& o) { return o.isGroupPresent("F", 0, 3); }, 0},
        GroupCase{"SubArea5", [](const RuleOperations& o) { return o.isGroupPresent("F", 0, 5); }, 2},
        GroupCase{"Instance2NoSubArea",
                  [](const RuleOperations& o) { return o.isGroupInstancePresent("F", 2, -2, kNoPoint, kNoTemplate); },
                  0},
        GroupCase{"Instance4NoSubArea",
                  [](const RuleOperations& o) { return o.isGroupInstancePresent("F", 4, -2, kNoPoint, kNoTemplate); },
                  2},
        GroupCase{"Instance4SubArea3",
                  [](const RuleOperations& o) { return o.isGroupInstancePresent("F", 4, 3, point(4, 1, 3), kNoTemplate); },
                  0},
        GroupCase{"SectionInstance2",
                  [](const RuleOperations& o) { return o.isGroupInstancePresent("/F/S", 2, -2, kNoPoint, kNoTemplate); },
                  0},
        GroupCase{"SectionInstance3",
                  [](const RuleOperations& o) { return o.isGroupInstancePresent("/F/S", 3, -2, kNoPoint, kNoTemplate); },
                  2},
        GroupCase{"SectionInstance4SubArea3",
                  [](const RuleOperations& o) { return o.isGroupInstancePresent("/F/S", 4, 3, kNoPoint, kNoTemplate); },
                  0},
        GroupCase{"AbsentInstance",
                  [](const RuleOperations& o) { return o.isGroupAbsent("F", 3, -2, kNoPoint, kNoTemplate); }, 1},
        GroupCase{"AbsentButPresent",
                  [](const RuleOperations& o) { return o.isGroupAbsent("F", 1, -2, kNoPoint, kNoTemplate); }, 2},
        GroupCase{"AbsentForm",
                  [](const RuleOperations& o) { return o.isGroupAbsent("H", 0, -2, kNoPoint, kNoTemplate); }, 1},
        GroupCase{"NoGapIn1And2",
                  [](const RuleOperations& o) { return o.hasNumberingGap("F", 1, -2, kNoPoint, kNoTemplate); }, 2},
        GroupCase{"GapIn4",
                  [](const RuleOperations& o) { return o.hasNumberingGap("F", 1, 3, kNoPoint, kNoTemplate); }, 1},
        GroupCase{"NoGapWithoutGroup",
                  [](const RuleOperations& o) { return o.hasNumberingGap("H", 1, -2, kNoPoint, kNoTemplate); }, 2},
        GroupCase{"MaxInstance", [](const RuleOperations& o) { return o.getMaxIndex(0); }, 4},
        GroupCase{"MaxBeyondData", [](const RuleOperations& o) { return o.getMaxIndex(3); }, 1},
        GroupCase{"MaxRows", [](const RuleOperations& o) { return o.getMaxRowCount(); }, 1}),
    [](const ::testing::TestParamInfo<GroupCase>& info) { return std::string(info.param.name); });

TEST_F(RuleOpsTest, RenumberedSubAreasOfAGroup)
{
    put("B1", 1, 1, "1", 1);
    put("B1", 1, 1, "1", 2);
    put("T1", 1, 1, "x", 3);
    // X1 copies B1's metadata under a path in form G, and it must exist before put() stores it.
    meta_.felder["X1"] = meta_.felder["B1"];
    meta_.felder["X1"].pfadName = "/G/S/X1";
    put("X1", 1, 1, "1", 3);
    // Form F holds sub-areas 1, 2 and 3 and answers 2. G holds only sub-area 3 and answers 1. H
    // has no data and answers 2.
    EXPECT_EQ(ops().hasRenumberedGap("F"), 2);
    EXPECT_EQ(ops().hasRenumberedGap("G"), 1);
    EXPECT_EQ(ops().hasRenumberedGap("H"), 2);
    // In a partial check the same G query answers 2.
    partial({id("X1", 1, 1, 3)});
    EXPECT_EQ(ops().hasRenumberedGap("G"), 2);
}

TEST_F(RuleOpsTest, GroupAbsenceAndGapsAreNotAnsweredInAPartialCheck)
{
    put("B1", 1, 1, "1");
    put("B1", 3, 1, "1");
    // Instance 2 of F is absent between 1 and 3, yet in the partial check neither absence nor gap
    // is decided.
    partial({id("B1", 1, 1)});
    EXPECT_EQ(ops().isGroupAbsent("F", 2, -2, kNoPoint, kNoTemplate), 2);
    EXPECT_EQ(ops().hasNumberingGap("F", 1, -2, kNoPoint, kNoTemplate), 2);
}

// row is the point's row; filledRows lists the rows of B1 in instance 1 that receive a value.
struct RowCase {
    const char* name;
    int row;
    std::vector<int> filledRows;
    int expected;
};

class RuleOpsRowAfterEmptyRow : public RuleOpsTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RuleOpsRowAfterEmptyRow, AnswersAsTheTableSays)
{
    for (int r : GetParam().filledRows)
        put("B1", 1, r, "1");
    // Row -1 takes the point's row, so both templates read B1 and B2 on the row being checked.
    EXPECT_EQ(ops().rowAfterEmptyRow(point(1, GetParam().row), {at("B1", -1), at("B2", -1)}), GetParam().expected);
}

// Only a filled row 3 after the empty row 2 answers 1. The first row, a row after a filled one and
// an empty row itself all answer 2.
INSTANTIATE_TEST_SUITE_P(Table, RuleOpsRowAfterEmptyRow,
                         ::testing::Values(RowCase{"FirstRow", 1, {1}, 2},
                                           RowCase{"FilledAfterEmpty", 3, {1, 3}, 1},
                                           RowCase{"FilledAfterFilled", 2, {1, 2}, 2},
                                           RowCase{"EmptyRow", 3, {1}, 2}),
                         [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

} // namespace

namespace {

// Renders each identifier the iterator yields as path@usb@indices, e.g. 0100801@-2@3@1 for
// sub-area -2, instance 3, row 1.
std::vector<std::string> enumerate(const FieldGroupTemplate& group)
{
    std::vector<std::string> out;
    for (FieldGroupIterator it = group.iterator(); it.hasNext();) {
        RtInternalIdentifier i = it.nextIdentifier();
        std::string text = i.getPath() + "@" + std::to_string(i.getUsbIndex());
        for (int v : i.getIndices())
            text += "@" + std::to_string(v);
        out.push_back(text);
    }
    return out;
}

TEST(RuleOpsFieldGroup, ResolvesThePointsValuesAndKeepsTheRanges)
{
    // The -1 instance takes the point's 3, while the row range 1 to 50 is kept instead of being
    // resolved to the point's 7, so the group has 50 points.
    FieldGroupTemplate group(rows("0100801", 1, 50), point(3, 7));
    EXPECT_EQ(group.pointCount(), 50);
    std::vector<std::string> ids = enumerate(group);
    ASSERT_EQ(ids.size(), 50u);
    EXPECT_EQ(ids.front(), "0100801@-2@3@1");
    EXPECT_EQ(ids.back(), "0100801@-2@3@50");
}

TEST_F(RuleOpsTest, FieldGroupNarrowsToTheData)
{
    put("B1", 4, 2, "1");
    // Instances 1 to 99 and rows 1 to 9 give 891 points before narrowing.
    FieldGroupTemplate group(feld("B1", IndexRange(1, 99), IndexRange(1, 9)), point(1, 1));
    EXPECT_EQ(group.pointCount(), 99 * 9);
    // The only value lies at instance 4, row 2, so narrowing to the data cuts the space to 4 by 2,
    // which is 8 points.
    EXPECT_TRUE(group.narrowToDataPlain(store_));
    EXPECT_EQ(group.getSpace().pointCount(), 4 * 2);
    FieldGroupTemplate single(at("B1", 1), point(1, 1));
    // A single-point template is not narrowed: the call answers false, and the one identifier is
    // still enumerated.
    EXPECT_FALSE(single.narrowToDataPlain(store_));
    EXPECT_EQ(enumerate(single), (std::vector<std::string>{"B1@-2@1@1"}));
}

TEST(RuleOpsFieldGroupList, EnumeratesInstanceByInstanceAndEndsEmpty)
{
    // The group template is form /F over instances 1 and 2, with one index level.
    RtIdentifierTemplate gruppe("/F", IndexRange(-2, -2), IndexRangeVector{IndexRange(1, 2)}, SemanticIndexTemplate(),
                                false, "");
    // pointCount counts group instances, 2 here, not the three fields per instance.
    FieldGroupList list(gruppe, {rows("B1", 1, 2), at("B2", 1)}, point(1, 1));
    EXPECT_EQ(list.pointCount(), 2);
    std::vector<std::string> ids;
    RtInternalIdentifier i;
    // nextIdentifier fills i and returns false once done. Each instance lists B1 rows 1 and 2,
    // then B2 row 1, before the next instance starts.
    while (list.nextIdentifier(i))
        ids.push_back(i.getPath() + std::to_string(i.getIndices()[0]) + "." + std::to_string(i.getIndices()[1]));
    EXPECT_EQ(ids, (std::vector<std::string>{"B11.1", "B11.2", "B21.1", "B12.1", "B12.2", "B22.1"}));
    // Past the end it keeps returning false.
    EXPECT_FALSE(list.nextIdentifier(i));
}

} // namespace
