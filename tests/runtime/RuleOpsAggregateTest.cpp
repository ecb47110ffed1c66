/*
 * Checks the aggregating RuleOperations calls against values stored through the RuleOpsTest
 * fixture: sums, sums of products, extremes, counts, highest filled row, group-instance counts,
 * consecutive numbering and period overlap. Each test fills the store with put (a value) and drop
 * (a field whose aggregates then come out as I). It may narrow the store with partial, asks ops()
 * at an IterationState built by point, and compares the result as text through describe, which
 * prints a number with its flag letters. The parameterised suites share one data set per suite and
 * name each case after its name field, while the single tests build their own data.
 */
#include <functional>
#include <stdexcept>

#include "RuleOpsFixture.h"

using namespace ruleops;

namespace {

using List = std::vector<RtIdentifierTemplate>;

// The group template of one instance of a group, as the rules write it.
RtIdentifierTemplate instanz(const std::string& path, int lfdNr)
{
    // The instance range lfdNr..lfdNr makes the template name exactly one instance; the remaining
    // arguments are the same ones the other group templates in this file pass.
    return RtIdentifierTemplate(path, IndexRange(-2, -2), IndexRangeVector{IndexRange(lfdNr, lfdNr)},
                                SemanticIndexTemplate(), false, "");
}

// One row of the aggregate table: name becomes the test name through the generator lambda at the
// end of the instantiation, call runs one aggregate on the filled store, and expected is the
// describe() text of its result.
struct AggregateCase {
    const char* name;
    std::function<ZRVRationalNumber(const RuleOperations&)> call;
    const char* expected;
};

// Instance 1: B1 rows 1-3 "100", "20", "30"; B2 rows 1 and 3 "50", "5"; B3
// row 2 dropped; T1 rows 1-3 "X", "Y", "X". Instance 2: B1 row 1 "7".
// Largest row count 3. The point is instance 1, row 1.
class RuleOpsAggregates : public RuleOpsTest, public ::testing::WithParamInterface<AggregateCase> {};

// Every case sees the same store, so any expectation can be checked by hand against the list in
// the class comment; the call runs only after all puts and the drop.
TEST_P(RuleOpsAggregates, AnswersAsTheTableSays)
{
    put("B1", 1, 1, "100");
    put("B1", 1, 2, "20");
    put("B1", 1, 3, "30");
    put("B2", 1, 1, "50");
    put("B2", 1, 3, "5");
    drop("B3", 1, 2);
    put("T1", 1, 1, "X");
    put("T1", 1, 2, "Y");
    put("T1", 1, 3, "X");
    // The only value in instance 2, so SumOverInstances adds 100 + 7 = 107 and the group F is seen
    // with two instances.
    put("B1", 2, 1, "7");
    EXPECT_EQ(describe(GetParam().call(ops())), GetParam().expected);
}

// The case lambdas capture nothing, so the point they evaluate at has to live at namespace scope.
const IterationState kP = point(1, 1);

INSTANTIATE_TEST_SUITE_P(
    Table, RuleOpsAggregates,
    ::testing::Values(
        AggregateCase{"SumWithAbsent",
                      [](const RuleOperations& o) { return o.getSumme(kP, {at("B1", 1), at("B1", 9), at("B2", 1)}); },
                      "150 GL"},
        AggregateCase{"SumAllAbsent",
                      [](const RuleOperations& o) { return o.getSumme(kP, {at("B1", 8), at("B1", 9)}); }, "0 GL"},
        AggregateCase{"SumEmptyList", [](const RuleOperations& o) { return o.getSumme(kP, {}); }, "0"},
        AggregateCase{"SumComplete", [](const RuleOperations& o) { return o.getSumme(kP, {rows("B1", 1, 3)}); },
                      "150"},
        AggregateCase{"SumNarrowedRows", [](const RuleOperations& o) { return o.getSumme(kP, {rows("B1", 1, 99)}); },
                      "150 GL"},
        AggregateCase{"SumWithDropped",
                      [](const RuleOperations& o) { return o.getSumme(kP, {at("B1", 1), at("B3", 2)}); }, "0 I"},
        AggregateCase{"SumOverInstances",
                      [](const RuleOperations& o) {
                          // Instances 1..2 at row 1 give 100 + 7 = 107 with no flag, because both
                          // addressed fields are filled.
                          return o.getSumme(kP, {feld("B1", IndexRange(1, 2), IndexRange(1, 1))});
                      },
                      "107"},
        AggregateCase{"MaxWithAbsent",
                      [](const RuleOperations& o) { return o.getMaxWertFeld(kP, {at("B2", 3), at("B2", 2)}); },
                      "5 G"},
        AggregateCase{"MinWithAbsent",
                      [](const RuleOperations& o) { return o.getMinWertFeld(kP, {at("B2", 3), at("B2", 2)}); },
                      "5 L"},
        AggregateCase{"MaxComplete",
                      [](const RuleOperations& o) { return o.getMaxWertFeld(kP, {at("B2", 3), at("B1", 2)}); }, "20"},
        AggregateCase{"SumOfProducts",
                      [](const RuleOperations& o) { return o.getSummeDerProdukte(kP, {rows("B1", 1, 3), rows("B2", 1, 3)}); },
                      "5150 GL"},
        AggregateCase{"SumOfProductsNarrowed",
                      [](const RuleOperations& o) {
                          // Widening the rows to 99 keeps the total of the rows 1..3 case: 100*50
                          // + 30*5 = 5150, the row-2 product adds nothing because B2 row 2 is
                          // absent, and both forms expect GL.
                          return o.getSummeDerProdukte(kP, {rows("B1", 1, 99), rows("B2", 1, 99)});
                      },
                      "5150 GL"},
        AggregateCase{"SumOfProductsFilled",
                      [](const RuleOperations& o) { return o.getSummeDerProdukte(kP, {at("B1", 1), at("B2", 1)}); },
                      "5000"},
        AggregateCase{"SumOfProductsDropped",
                      [](const RuleOperations& o) { return o.getSummeDerProdukte(kP, {at("B1", 2), at("B3", 2)}); },
                      "0 I"},
        AggregateCase{"CountThreeOfFive",
                      [](const RuleOperations& o) {
                          // Filled are B1 rows 1 and 2 and B2 row 3, so the count is 3; the absent
                          // B2 rows 2 and 4 go with the G in the expectation.
                          return o.countPresent(kP, {at("B1", 1), at("B1", 2), at("B2", 2), at("B2", 3), at("B2", 4)});
                      },
                      "3 G"},
        AggregateCase{"CountAll",
                      [](const RuleOperations& o) { return o.countPresent(kP, {rows("B1", 1, 3)}); }, "3"},
        AggregateCase{"CountOverRows",
                      [](const RuleOperations& o) { return o.countPresent(kP, {rows("B1", 1, 10)}); }, "3 G"},
        AggregateCase{"CountDropped",
                      [](const RuleOperations& o) { return o.countPresent(kP, {at("B1", 1), at("B3", 2)}); }, "0 I"},
        AggregateCase{"CountEmptyList", [](const RuleOperations& o) { return o.countPresent(kP, {}); }, "0"},
        AggregateCase{"CountValueX",
                      [](const RuleOperations& o) { return o.countValueEquals("X", kP, {rows("T1", 1, 3)}); }, "2"},
        AggregateCase{"CountValueXWithAbsent",
                      [](const RuleOperations& o) { return o.countValueEquals("X", kP, {rows("T1", 1, 3), at("T1", 4)}); },
                      "2 G"},
        AggregateCase{"CountValueNarrowed",
                      [](const RuleOperations& o) { return o.countValueEquals("X", kP, {rows("T1", 1, 99)}); }, "2 G"},
        AggregateCase{"CountValueDropped",
                      [](const RuleOperations& o) { return o.countValueEquals("X", kP, {at("B3", 2)}); }, "0 I"},
        AggregateCase{"CountNumber",
                      [](const RuleOperations& o) {
                          // The literal 100.0 is compared by value, so it matches the stored "100"
                          // in row 1 while 20 and 30 do not, giving 1.
                          return o.countValueEqualsNumber(ZRVRationalNumber("100.0"), kP, {rows("B1", 1, 3)});
                      },
                      "1"},
        AggregateCase{"MaxFilledRow",
                      [](const RuleOperations& o) { return o.getMaxFilledIndex(kP, {rows("B2", 1, 10)}); }, "3 G"},
        AggregateCase{"MaxFilledRowAtReach",
                      [](const RuleOperations& o) { return o.getMaxFilledIndex(kP, {rows("B1", 1, 3)}); }, "3"},
        AggregateCase{"MaxFilledRowDropped",
                      [](const RuleOperations& o) { return o.getMaxFilledIndex(kP, {rows("B3", 1, 3)}); }, "0 I"},
        AggregateCase{"GroupInstances", [](const RuleOperations& o) { return o.getGroupInstanceCount("F", -2); },
                      "2 G"},
        AggregateCase{"GroupInstancesNone", [](const RuleOperations& o) { return o.getGroupInstanceCount("H", -2); },
                      "0 G"},
        AggregateCase{"FilledGroupInstances",
                      [](const RuleOperations& o) {
                          // A group template over instances 1..9 of F; of its two fields only B1
                          // row 1 is filled, in instance 1 (100) and instance 2 (7), so two
                          // instances count.
                          RuleOperations::TemplateMap map;
                          RtIdentifierTemplate gruppe("/F", IndexRange(-2, -2), IndexRangeVector{IndexRange(1, 9)},
                                                      SemanticIndexTemplate(), false, "");
                          map[gruppe] = {at("B2", 2), at("B1", 1)};
                          return o.countFilledGroupInstances(kP, map);
                      },
                      "2 G"},
        // Group and fields at fixed points: the fields are read inside the
        // group's instance (and row, for a group template with a row level),
        // and an instance counts once.
        AggregateCase{"FilledFixedGroupInstances",
                      [](const RuleOperations& o) {
                          // F instance 1 counts once although B1 row 1 and B2 row 1 are both
                          // filled there; F instance 2 counts through B1 = 7; G instance 2 reads
                          // B2 row 1 of instance 2, which is empty, so the total is 2.
                          RuleOperations::TemplateMap map;
                          const IndexRange eins(1, 1);
                          map[instanz("/F", 1)] = {feld("B2", eins, IndexRange(2, 2)), feld("B1", eins, eins),
                                                   feld("B2", eins, eins)};
                          map[instanz("/F", 2)] = {feld("B2", eins, eins), feld("B1", eins, eins)};
                          map[instanz("/G", 2)] = {feld("B2", eins, eins)};
                          return o.countFilledGroupInstances(kP, map);
                      },
                      "2 G"},
        AggregateCase{"FilledFixedGroupRow",
                      [](const RuleOperations& o) {
                          // The group template also fixes row 3, so the field's row 2 is read
                          // inside that row: B2 row 3 holds 5, which gives exactly 1 with no flag,
                          // while reading the absent B2 row 2 would give 0.
                          RuleOperations::TemplateMap map;
                          const IndexRange eins(1, 1);
                          map[feld("/F", eins, IndexRange(3, 3))] = {feld("B2", eins, IndexRange(2, 2))};
                          return o.countFilledGroupInstances(kP, map);
                      },
                      "1"},
        AggregateCase{"FilledFixedGroupInstancesDropped",
                      [](const RuleOperations& o) {
                          // One dropped field among the instance's fields makes the whole count 0
                          // I, although B1 row 1 is filled in that instance.
                          RuleOperations::TemplateMap map;
                          const IndexRange eins(1, 1);
                          map[instanz("/F", 1)] = {feld("B2", eins, IndexRange(2, 2)),
                                                   feld("B3", eins, IndexRange(2, 2)), feld("B1", eins, eins)};
                          return o.countFilledGroupInstances(kP, map);
                      },
                      "0 I"},
        AggregateCase{"FilledGroupInstancesDropped", [](const RuleOperations& o) {
                          RuleOperations::TemplateMap map;
                          RtIdentifierTemplate gruppe("/F", IndexRange(-2, -2), IndexRangeVector{IndexRange(1, 1)},
                                                      SemanticIndexTemplate(), false, "");
                          map[gruppe] = {at("B3", 2)};
                          return o.countFilledGroupInstances(kP, map);
                      },
                      "0 I"}),
    [](const ::testing::TestParamInfo<AggregateCase>& info) { return std::string(info.param.name); });

TEST_F(RuleOpsTest, RowsNumberedConsecutively)
{
    put("B1", 1, 1, "1");
    put("B1", 1, 2, "1");
    put("B2", 1, 1, "1");
    put("B2", 1, 3, "1");
    // Rows 1 and 2 are filled without a gap, which the call answers with 1.
    EXPECT_EQ(ops().isNumberedConsecutively(point(1, 1), {rows("B1", 1, 9)}), 1);
    // Rows 1 and 3 are filled with row 2 empty between them, which the call answers with 2.
    EXPECT_EQ(ops().isNumberedConsecutively(point(1, 1), {rows("B2", 1, 9)}), 2);
    drop("B3", 1, 1);
    // Adding the dropped B3 row 1 to the gap-free B1 list turns the answer into 2.
    EXPECT_EQ(ops().isNumberedConsecutively(point(1, 1), {rows("B1", 1, 9), at("B3", 1)}), 2);
}

TEST(RuleOpsSetExtremes, EmptySetGivesZeroAndElementsKeepTheirFlags)
{
    // An empty set has no element whose value or flags could pass on, so both extremes are a plain
    // 0.
    EXPECT_EQ(describe(RuleOperations::getMaxWert(std::vector<ZRVRationalNumber>{})), "0");
    EXPECT_EQ(describe(RuleOperations::getMinWert(std::vector<ZRVRationalNumber>{})), "0");
    const std::vector<ZRVRationalNumber> werte{ZRVRationalNumber("-3"), ZRVRationalNumber("0")};
    // Of -3 and 0 the maximum is 0 and the minimum -3, neither with flags because neither input
    // has any.
    EXPECT_EQ(describe(RuleOperations::getMaxWert(werte)), "0");
    EXPECT_EQ(describe(RuleOperations::getMinWert(werte)), "-3");
}

// A remaining volume max(d, 0) where d is an invalid 0 (a difference over a rejected field):
// the invalid value must not vanish behind the equal literal 0, whichever comes first, or a
// comparison with it would be decided on a value that cannot be evaluated.
TEST(RuleOpsSetExtremes, EqualValuesAllCountSoAnInvalidZeroIsNotLost)
{
    const ZRVRationalNumber null("0");
    // The first constructor flag is what describe prints as I; nullMitFlags sets both of the other
    // two, which describe prints together as GL.
    const ZRVRationalNumber ungueltigeNull(RationalNumber(0), true, false, false);
    const ZRVRationalNumber nullMitFlags(RationalNumber(0), false, true, true);
    struct Case {
        ZRVRationalNumber erster, zweiter;
        const char *max, *min;
    } const cases[] = {
        {ungueltigeNull, null, "0 I", "0 I"},
        {null, ungueltigeNull, "0 I", "0 I"},
        {nullMitFlags, null, "0 G", "0 L"},  // of equal values the later one gives the far flag
        {null, nullMitFlags, "0 GL", "0 GL"},
        {ZRVRationalNumber::ZAHL_UNDEFINIERT, null, "undefiniert", "undefiniert"},
        {null, ZRVRationalNumber::ZAHL_UNDEFINIERT, "undefiniert", "undefiniert"},
    };
    // Each pair appears in both orders across the table, so the answer for an invalid or undefined
    // operand must not depend on whether it comes first.
    for (const Case& c : cases) {
        // The trace names the pair in order, so a failure shows which of the mirrored rows broke.
        SCOPED_TRACE(describe(c.erster) + " then " + describe(c.zweiter));
        EXPECT_EQ(describe(RuleOperations::getMaxWert({c.erster, c.zweiter})), c.max);
        EXPECT_EQ(describe(RuleOperations::getMinWert({c.erster, c.zweiter})), c.min);
        // The same maximum again with an explicit std::vector, so the braced call and the vector
        // call are held to one answer.
        EXPECT_EQ(describe(RuleOperations::getMaxWert(std::vector<ZRVRationalNumber>{c.erster, c.zweiter})), c.max);
    }
}

TEST_F(RuleOpsTest, AggregatesOfAPartialCheckAreInvalidWhenTheCheckCannotSeeEverything)
{
    put("B1", 1, 1, "100");
    put("B1", 2, 1, "7");
    // From here on the check sees only B1 instance 1 row 1: that field still sums to 100, but the
    // queries reaching beyond it, including the group and usb counts, expect 0 I.
    partial({id("B1", 1, 1)});
    EXPECT_EQ(describe(ops().getSumme(point(1, 1), {at("B1", 1)})), "100");
    EXPECT_EQ(describe(ops().getSumme(point(1, 1), {at("B2", 1)})), "0 I");
    EXPECT_EQ(describe(ops().countPresent(point(1, 1), {at("B2", 1)})), "0 I");
    EXPECT_EQ(describe(ops().getGroupInstanceCount("F", -2)), "0 I");
    EXPECT_EQ(describe(ops().getUsbCount()), "0 I");
}

// first and second are the texts stored in P1 rows 1 and 2, and expected is the answer of both
// overlap calls: 0 where the table's periods overlap, 2 where they do not.
struct PeriodCase {
    const char* name;
    const char* first;
    const char* second;
    int expected;
};

class RuleOpsPeriods : public RuleOpsTest, public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(RuleOpsPeriods, OverlapAsTheTableSays)
{
    put("P1", 1, 1, GetParam().first);
    put("P1", 1, 2, GetParam().second);
    // Both forms must agree: the first takes the periods from P1 rows 1..99, of which only rows 1
    // and 2 are filled, and the second sets row 1 against row 2.
    EXPECT_EQ(ops().periodsOverlap(point(1, 1), {rows("P1", 1, 99)}), GetParam().expected);
    EXPECT_EQ(ops().periodOverlapsAny(point(1, 1), {at("P1", 1)}, {at("P1", 2)}), GetParam().expected);
}

// Ending and starting on the same day 01.06.2018 counts as overlap (0), while ending the day
// before, as in Adjacent, does not (2); the reversed range 30.06.-01.01. is expected not to
// overlap March.
INSTANTIATE_TEST_SUITE_P(
    Table, RuleOpsPeriods,
    ::testing::Values(PeriodCase{"Overlapping", "01.01.2018-30.06.2018", "01.06.2018-31.12.2018", 0},
                      PeriodCase{"Adjacent", "01.01.2018-31.05.2018", "01.06.2018-31.12.2018", 2},
                      PeriodCase{"SharedDay", "01.01.2018-01.06.2018", "01.06.2018-31.12.2018", 0},
                      PeriodCase{"Reversed", "30.06.2018-01.01.2018", "01.03.2018-31.03.2018", 2}),
    [](const ::testing::TestParamInfo<PeriodCase>& info) { return std::string(info.param.name); });

TEST_F(RuleOpsTest, APresentPeriodWithoutDatesRaisesTheRangeError)
{
    put("P1", 1, 1, "01.01.2018-30.06.2018");
    // A present text that holds no period is not treated like an absent field: the call raises the
    // range error, and the test expects this exact message.
    put("P1", 1, 2, "kein Zeitraum");
    try {
        ops().periodOverlapsAny(point(1, 1), {at("P1", 1)}, {at("P1", 2)});
        // Reached only if the call returned normally, which fails the test.
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.");
    }
}

TEST_F(RuleOpsTest, PeriodsOfAbsentFieldsOverlapNothing)
{
    put("P1", 1, 1, "01.01.2018-30.06.2018");
    // Only row 1 holds a period and the absent row 2 contributes none, so neither call finds an
    // overlap and both answer 2.
    EXPECT_EQ(ops().periodsOverlap(point(1, 1), {at("P1", 1), at("P1", 2)}), 2);
    EXPECT_EQ(ops().periodOverlapsAny(point(1, 1), {at("P1", 2)}, {at("P1", 1)}), 2);
}

} // namespace

namespace {

TEST_F(RuleOpsTest, SumOverSubAreasIsIncompleteBeyondTheDataAndInvalidInANarrowPartialCheck)
{
    // The fifth argument of put places the value at a further index level: 10 at position 1 and 5
    // at position 2 of B1 instance 1 row 1.
    put("B1", 1, 1, "10", 1);
    put("B1", 1, 1, "5", 2);
    const IterationState p = point(1, 1, 1);
    // alle spans positions 1..9 of that level and beide exactly the filled 1..2, so the first sum
    // is 15 GL with positions 3..9 empty and the second a plain 15.
    const std::vector<RtIdentifierTemplate> alle{feld("B1", IndexRange(-1, -1), IndexRange(1, 1), IndexRange(1, 9))};
    const std::vector<RtIdentifierTemplate> beide{feld("B1", IndexRange(-1, -1), IndexRange(1, 1), IndexRange(1, 2))};
    EXPECT_EQ(describe(ops().getSumme(p, alle)), "15 GL");
    EXPECT_EQ(describe(ops().getSumme(p, beide)), "15");
    // The partial check covers only the two filled positions, not the empty positions 3..9 that
    // alle also names, so the wide sum becomes 0 I.
    partial({id("B1", 1, 1, 1), id("B1", 1, 1, 2)});
    EXPECT_EQ(describe(ops().getSumme(p, alle)), "0 I");
    // After markiereAlleUsb for B1 the wide sum is expected as 15 GL again.
    store_.markiereAlleUsb("B1");
    EXPECT_EQ(describe(ops().getSumme(p, alle)), "15 GL");
    // With setNurEinzelneUsb(true) the count and the value count over the wide range go back to 0
    // I.
    store_.setNurEinzelneUsb(true);
    EXPECT_EQ(describe(ops().countPresent(p, alle)), "0 I");
    EXPECT_EQ(describe(ops().countValueEquals("10", p, alle)), "0 I");
}

} // namespace
