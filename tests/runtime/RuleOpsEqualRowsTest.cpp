/*
 * Tests findEqualRows, which sorts the rows of a template list by their value tuples. Tuples that
 * occur more than once go to the equal map and the others to the unique map, each keyed by the
 * point's leading indices. levelCount gives how many of those indices key a row, and 0 keeps whole
 * points. The answer places the point: 0 in the equal map, 1 in the unique map, 2 in neither or
 * when a listed value was dropped. The done flag caches the sort, so later calls reuse both maps
 * while it stays set.
 */
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "RuleOpsFixture.h"

using namespace ruleops;

namespace {

using List = std::vector<RtIdentifierTemplate>;
using Rows = std::map<IndexVector, std::vector<std::string>>;

// One stored value; a null text stands for a value the formal check dropped.
struct Wert {
    const char* feld;
    int lfdNr;
    int zeile;
    const char* text;
};

// "usb.lfdNr.zeile=v1|v2" per row, rows in key order, separated by blanks.
std::string describe(const Rows& rows)
{
    // For key {-2,1,3} with values {"X","A"} this yields "-2.1.3=X|A". An empty value leaves
    // nothing after its bar, as in "X|".
    std::string text;
    for (const auto& row : rows) {
        if (!text.empty())
            text += " ";
        for (std::size_t i = 0; i < row.first.size(); ++i)
            text += (i ? "." : "") + std::to_string(row.first[i]);
        text += "=";
        for (std::size_t i = 0; i < row.second.size(); ++i)
            text += (i ? "|" : "") + row.second[i];
    }
    return text;
}

// One table row holds the values to store, the listed templates, levelCount, the point, the
// expected answer and both maps in describe() form.
struct EqualRowsCase {
    const char* name;
    std::vector<Wert> werte;
    List list;
    int levelCount;
    IterationState point;
    int expected;
    const char* equalRows;
    const char* uniqueRows;
};

// gtest calls this to print a parameter in its messages, so a failing case shows by name instead
// of raw bytes.
void PrintTo(const EqualRowsCase& c, std::ostream* os)
{
    *os << c.name;
}

class RuleOpsEqualRows : public RuleOpsTest, public ::testing::WithParamInterface<EqualRowsCase> {};

TEST_P(RuleOpsEqualRows, SortsTheRowsAndPlacesThePoint)
{
    const EqualRowsCase& c = GetParam();
    for (const Wert& w : c.werte) {
        if (w.text)
            put(w.feld, w.lfdNr, w.zeile, w.text);
        else
            drop(w.feld, w.lfdNr, w.zeile);
    }
    Rows equal;
    Rows unique;
    bool done = false;
    // equal and unique start empty and done starts false, so each case sorts afresh.
    EXPECT_EQ(ops().findEqualRows(c.point, c.list, c.levelCount, equal, unique, done), c.expected);
    EXPECT_EQ(describe(equal), c.equalRows);
    EXPECT_EQ(describe(unique), c.uniqueRows);
    // Only a completed sort is remembered.
    EXPECT_EQ(done, describe(equal) + describe(unique) != "");
}

// Two columns over the rows of instance 1.
const List kSpalten = {rows("T1", 1, 99), rows("T2", 1, 99)};
// Rows 1 and 3 both read X|A and are equal; row 2 reads Y|B and is unique.
const std::vector<Wert> kPaar = {{"T1", 1, 1, "X"}, {"T1", 1, 2, "Y"}, {"T1", 1, 3, "X"},
                                 {"T2", 1, 1, "A"}, {"T2", 1, 2, "B"}, {"T2", 1, 3, "A"}};

// Instances 1 to 3, T1 on row 1 and T2 on row 2: cut after the instance level
// the two rows of an instance form one row.
const List kInstanzen = {feld("T1", IndexRange(1, 9), IndexRange(1, 1)), feld("T2", IndexRange(1, 9), IndexRange(2, 2))};
// Instances 1 and 2 both give X|Y, and instance 3 gives X|Z.
const std::vector<Wert> kZweiStufen = {{"T1", 1, 1, "X"}, {"T2", 1, 2, "Y"}, {"T1", 2, 1, "X"},
                                       {"T2", 2, 2, "Y"}, {"T1", 3, 1, "X"}, {"T2", 3, 2, "Z"}};

// At levelCount 2 the key drops the row, so instances 1 and 2 pair up. At 1 only the sub-area is
// left, and a single row remains. At 0 every point is its own row, with the other column empty. A
// point on row 7 lies off all rows and answers 2, as does a point on a row without values.
INSTANTIATE_TEST_SUITE_P(
    Table, RuleOpsEqualRows,
    ::testing::Values(
        EqualRowsCase{"PointOnDuplicatedRow", kPaar, kSpalten, 3, point(1, 3), 0, "-2.1.1=X|A -2.1.3=X|A",
                      "-2.1.2=Y|B"},
        EqualRowsCase{"PointOnUniqueRow", kPaar, kSpalten, 3, point(1, 2), 1, "-2.1.1=X|A -2.1.3=X|A",
                      "-2.1.2=Y|B"},
        EqualRowsCase{"PointOffTheRows", kPaar, kSpalten, 3, point(1, 7), 2, "-2.1.1=X|A -2.1.3=X|A",
                      "-2.1.2=Y|B"},
        EqualRowsCase{"SecondColumnTellsRowsApart",
                      {{"T1", 1, 1, "X"}, {"T1", 1, 2, "X"}, {"T2", 1, 1, "A"}, {"T2", 1, 2, "B"}},
                      kSpalten, 3, point(1, 1), 1, "", "-2.1.1=X|A -2.1.2=X|B"},
        EqualRowsCase{"SameFieldTwiceIsTwoColumns",
                      {{"T1", 1, 1, "X"}, {"T1", 2, 1, "X"}, {"T1", 1, 2, "Y"}},
                      {feld("T1", IndexRange(1, 9), IndexRange(1, 1)), feld("T1", IndexRange(1, 9), IndexRange(2, 2))},
                      2, point(2, 1), 1, "", "-2.1=X|Y -2.2=X|"},
        EqualRowsCase{"NumbersInOtherSpellingsAreEqual",
                      {{"B1", 1, 1, "1,0"}, {"B1", 1, 2, "1"}, {"B1", 1, 3, "001.000"}, {"B1", 1, 4, "-0,50"},
                       {"B1", 1, 5, "-,5"}, {"B1", 1, 6, "-0"}, {"B1", 1, 7, "0"}},
                      {rows("B1", 1, 99)}, 3, point(1, 3), 0,
                      "-2.1.1=1 -2.1.2=1 -2.1.3=1 -2.1.4=-0,5 -2.1.5=-0,5 -2.1.6=0 -2.1.7=0", ""},
        EqualRowsCase{"NumbersBeyond64BitsStayExact",
                      {{"B1", 1, 1, "123456789012345678901234567890"},
                       {"B1", 1, 2, "123456789012345678901234567890,00"},
                       {"B1", 1, 3, "123456789012345678901234567891"}},
                      {rows("B1", 1, 99)}, 3, point(1, 3), 1,
                      "-2.1.1=123456789012345678901234567890 -2.1.2=123456789012345678901234567890",
                      "-2.1.3=123456789012345678901234567891"},
        EqualRowsCase{"TextsCompareByteForByte",
                      {{"T1", 1, 1, "ab"}, {"T1", 1, 2, "AB"}, {"T1", 1, 3, "1/2"}, {"T1", 1, 4, "0,5"},
                       {"T1", 1, 5, " 1"}, {"T1", 1, 6, "1"}},
                      {rows("T1", 1, 99)}, 3, point(1, 1), 1, "",
                      "-2.1.1=ab -2.1.2=AB -2.1.3=1/2 -2.1.4=0,5 -2.1.5= 1 -2.1.6=1"},
        EqualRowsCase{"AbsentFieldIsAnEmptyColumn",
                      {{"T1", 1, 1, "X"}, {"T1", 1, 2, "X"}, {"T1", 1, 3, "X"}, {"T2", 1, 3, "A"}},
                      kSpalten, 3, point(1, 2), 0, "-2.1.1=X| -2.1.2=X|", "-2.1.3=X|A"},
        EqualRowsCase{"RowWithoutValuesIsLeftOut",
                      {{"T1", 1, 1, "X"}, {"T1", 1, 2, "Y"}, {"T1", 1, 4, "X"}},
                      kSpalten, 3, point(1, 3), 2, "-2.1.1=X| -2.1.4=X|", "-2.1.2=Y|"},
        EqualRowsCase{"LevelCountCutsTheRowLevel", kZweiStufen, kInstanzen, 2, point(2, 7), 0,
                      "-2.1=X|Y -2.2=X|Y", "-2.3=X|Z"},
        EqualRowsCase{"LevelCountCutsTheInstanceToo", kZweiStufen, kInstanzen, 1, point(3, 1), 1, "",
                      "-2=X|Y"},
        EqualRowsCase{"LevelCountZeroKeepsWholePoints", kZweiStufen, kInstanzen, 0, point(3, 2), 1,
                      "-2.1.1=X| -2.1.2=|Y -2.2.1=X| -2.2.2=|Y -2.3.1=X|", "-2.3.2=|Z"},
        EqualRowsCase{"DroppedFieldAnswers2", {{"T1", 1, 1, "X"}, {"T1", 1, 3, "X"}, {"T2", 1, 2, nullptr}},
                      kSpalten, 3, point(1, 1), 2, "", ""}),
    [](const ::testing::TestParamInfo<EqualRowsCase>& info) { return std::string(info.param.name); });

TEST_F(RuleOpsTest, EqualRowsAreSortedOncePerRule)
{
    put("T1", 1, 1, "X");
    put("T1", 1, 2, "Y");
    Rows equal;
    Rows unique;
    bool done = false;
    // X and Y differ, so row 2 is unique (1) and done is set.
    EXPECT_EQ(ops().findEqualRows(point(1, 2), {rows("T1", 1, 99)}, 3, equal, unique, done), 1);
    ASSERT_TRUE(done);

    // Data changed after the sort do not reach the same rule's later points.
    put("T1", 1, 3, "Y");
    // The maps from the first sort still hold only rows 1 and 2. Row 2 stays unique, and the new
    // row 3 lies off the rows (2).
    EXPECT_EQ(ops().findEqualRows(point(1, 2), {rows("T1", 1, 99)}, 3, equal, unique, done), 1);
    EXPECT_EQ(ops().findEqualRows(point(1, 3), {rows("T1", 1, 99)}, 3, equal, unique, done), 2);
    EXPECT_EQ(describe(unique), "-2.1.1=X -2.1.2=Y");

    // A new rule (flag cleared) sorts afresh and drops what the maps held.
    equal[IndexVector{-2, 1, 9}] = {"Z"};
    done = false;
    // With done cleared, row 3's Y now pairs with row 2, and the planted row 9 entry is gone.
    EXPECT_EQ(ops().findEqualRows(point(1, 9), {rows("T1", 1, 99)}, 3, equal, unique, done), 2);
    EXPECT_EQ(describe(equal), "-2.1.2=Y -2.1.3=Y");
    EXPECT_EQ(describe(unique), "-2.1.1=X");
}

} // namespace
