// The rule kit: the visit (one finding per point in point order, a runtime error ends it with
// the rule's evaluation-error finding at the space's first point while earlier findings stay,
// any other exception passes), the spaces of every notation against stored data, narrowing,
// the templates and the group tests.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "../ShellFakes.h"
#include "generated/quor_10_2018/Meta_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "metadata/MetaDataValidierungIntern.h"
#include "runtime/FieldValueStore.h"
#include "runtime/ValidationLogger.h"
#include "runtime/ValidierungsModus.h"

namespace {

using namespace quor_10_2018::kit;
using varnokrules_35_0::FieldValueStore;
using varnokrules_35_0::IIdentifier;
using varnokrules_35_0::ValidationLogger;
using varnokrules_35_0::IndexVector;
using varnokrules_35_0::RtInternalIdentifier;
using varnokrules_35_0::ValidierungsModus;

// The store and the controller in the fixture both take their metadata from this singleton.
varnokrules_35_0::IMetaDataValidierung* metaZugriff() {
    return quor_10_2018::Meta_quor_10_2018::getInstance()->getMetaDataValidierung();
}

// Every finding as "<number> <row>: <message>".
class Funde : public varnokrules_35_0::IErgebnis {
public:
    // One line per finding, in the order the sink received them.
    std::vector<std::string> zeilen;
    bool addHinweis(const std::string&, const std::string& nr, const IIdentifier& feld, const std::string& text, int,
                    const varnokrules_35_0::ExternalIdentifierSet&, const varnokrules_35_0::ExternalIdentifierSet&,
                    const varnokrules_35_0::ExternalIdentifierSet&) override {
        // Hints and errors produce the same line, so these tests cannot tell the two kinds apart.
        return add(nr, feld, text);
    }
    bool addFehler(const std::string&, const std::string& nr, const IIdentifier& feld, const std::string& text, int,
                   const varnokrules_35_0::ExternalIdentifierSet&, const varnokrules_35_0::ExternalIdentifierSet&,
                   const varnokrules_35_0::ExternalIdentifierSet&) override {
        return add(nr, feld, text);
    }
    // Ignores its argument and returns the total of both kinds.
    int count(int) const override { return static_cast<int>(zeilen.size()); }

private:
    bool add(const std::string& nr, const IIdentifier& feld, const std::string& text) {
        // at(1) is the row, the second index of the identifier. at throws std::out_of_range if the
        // identifier carries fewer than two indices.
        zeilen.push_back(nr + " " + std::to_string(feld.getIndizes().at(1)) + ": " + text);
        return true;
    }
};

class RuleKitTest : public ::testing::Test {
protected:
    // Members are built in declaration order: rule, modus, store, logger, vlogger, funde, then ctx
    // last. Every address that store, vlogger and ctx receive therefore belongs to an object that
    // already exists, and reordering the fields would break that.
    RuleKitTest()
        : store(metaZugriff(), &modus, nullptr), vlogger(&logger),
          ctx(&funde, &store, &vlogger, &modus, metaZugriff(), nullptr) {
        // Runs once per fixture, so every test body visits with a rule already passed to declare.
        declare(ctx, rule);
    }

    // Instance 1, rows 1 to 5.
    static IterationSpace fuenfZeilen() { return IterationSpace({-2, 1, 1}, {-2, 1, 5}); }
    // A point's index vector is {-2, instance, row}, as fuenfZeilen's bounds show, so element 2 is
    // the row.
    static int zeile(const IterationState& p) { return p.getValues()[2]; }

    // The message placeholder $#1$ is filled with the row: a finding at row 3 reads "1171 3: Zeile
    // 3.".
    const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/KitProbe", kFehler, "1171", "0111602",
                    "Zeile $#1$."};
    ValidierungsModus modus;
    FieldValueStore store;
    shelltest::Logger logger;
    ValidationLogger vlogger;
    Funde funde;
    MainValidatorController ctx;
};

// The predicate holds on odd rows. All five rows are visited in order, and only rows 1, 3 and 5
// give a finding.
TEST_F(RuleKitTest, OneFindingPerHoldingPointInRowOrder) {
    std::vector<int> besucht;
    visit(ctx, fuenfZeilen(), rule, [&](const IterationState& p) {
        besucht.push_back(zeile(p));
        return zeile(p) % 2 == 1;
    });
    EXPECT_EQ(besucht, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(funde.zeilen, (std::vector<std::string>{"1171 1: Zeile 1.", "1171 3: Zeile 3.", "1171 5: Zeile 5."}));
}

// The throw at row 4 ends the visit, so row 5 is never reached. Rows 1 to 3 keep their findings,
// and the evaluation-error finding, carrying the exception text, is added at row 1, the space's
// first point.
TEST_F(RuleKitTest, RuntimeErrorEndsTheVisitAtTheFirstPointAndKeepsEarlierFindings) {
    std::vector<int> besucht;
    visit(ctx, fuenfZeilen(), rule, [&](const IterationState& p) {
        besucht.push_back(zeile(p));
        if (zeile(p) == 4) throw std::runtime_error("Division durch 0");
        return true;
    });
    EXPECT_EQ(besucht, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(funde.zeilen,
              (std::vector<std::string>{"1171 1: Zeile 1.", "1171 2: Zeile 2.", "1171 3: Zeile 3.",
                                        "1171 1: Es trat ein Fehler beim Auswerten der Datenprüfung auf: "
                                        "Division durch 0"}));
}

// After restrictTo({1, 3}) the space holds only instance 1, row 3. The error finding lands there
// and not on row 1.
TEST_F(RuleKitTest, ErrorInANarrowedSpaceIsReportedAtItsOwnFirstPoint) {
    IterationSpace space = fuenfZeilen();
    ASSERT_TRUE(space.restrictTo({1, 3}));
    visit(ctx, space, rule, [&](const IterationState&) -> bool { throw std::runtime_error("x"); });
    ASSERT_EQ(funde.zeilen.size(), 1u);
    // Only the "1171 3:" prefix is compared, which leaves the message text unchecked.
    EXPECT_EQ(funde.zeilen[0].substr(0, 7), "1171 3:");
}

// std::invalid_argument is not a std::runtime_error, so visit lets it pass. Row 1's finding stays,
// and no evaluation-error finding is added.
TEST_F(RuleKitTest, OtherExceptionsPassToTheCaller) {
    EXPECT_THROW(visit(ctx, fuenfZeilen(), rule,
                       [&](const IterationState& p) -> bool {
                           if (zeile(p) == 2) throw std::invalid_argument("kein Laufzeitfehler");
                           return true;
                       }),
                 std::invalid_argument);
    EXPECT_EQ(funde.zeilen, (std::vector<std::string>{"1171 1: Zeile 1."}));
}

struct Eingrenzung {
    const char* name;
    std::vector<int> index;
    bool angenommen;
    std::vector<int> zeilen;
};

class RuleKitNarrowTest : public RuleKitTest, public ::testing::WithParamInterface<Eingrenzung> {};

TEST_P(RuleKitNarrowTest, IndexVectorPicksThePoints) {
    IterationSpace space = fuenfZeilen();
    // restrictTo reports whether the index vector fits the space. A rejected one leaves nothing to
    // visit.
    ASSERT_EQ(space.restrictTo(GetParam().index), GetParam().angenommen);
    if (!GetParam().angenommen) return;  // the rule ends before its visit
    std::vector<int> besucht;
    visit(ctx, space, rule, [&](const IterationState& p) {
        besucht.push_back(zeile(p));
        // Returning false keeps the sink empty, so only the visited rows are recorded.
        return false;
    });
    EXPECT_EQ(besucht, GetParam().zeilen);
}

// Trace: {0} and {1} leave rows 1 to 5 open and {1, 3} keeps row 3. Row 6 lies beyond the bound of
// 5, and instance 2 differs from the fixed instance 1, so both are rejected.
const Eingrenzung kEingrenzungen[] = {
    {"DeclarationLevelLeavesAllRows", {0}, true, {1, 2, 3, 4, 5}},
    {"FormListLeavesAllRows", {1}, true, {1, 2, 3, 4, 5}},
    {"PartialCheckOfRowThree", {1, 3}, true, {3}},
    {"RowBeyondTheBound", {1, 6}, false, {}},
    {"OtherInstance", {2, 1}, false, {}},
};
INSTANTIATE_TEST_SUITE_P(Kit, RuleKitNarrowTest, ::testing::ValuesIn(kEingrenzungen),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Spaces, templates and group tests over real metadata and a real value store ----------

struct Wert {
    const char* feld;  // field id
    int lfdNr;
    int zeile;
};

class RuleKitDataTest : public RuleKitTest {
protected:
    // Stores the value "1" at each given instance and row. Only presence matters to the spaces
    // built from the store.
    void fuelle(const std::vector<Wert>& werte) {
        for (const Wert& w : werte)
            store.addWert(RtInternalIdentifier(w.feld, {w.lfdNr, w.zeile}, -2), "1", "1");
    }
    // The points of `space` as "instance.row", in visiting order.
    static std::string punkte(const IterationSpace& space) {
        std::string t;
        IterationSpaceIterator it(space);
        while (it.hasNext()) {
            const IterationState p = it.next();
            // A visit over instance 1, rows 1 to 2 yields "1.1 1.2".
            t += (t.empty() ? "" : " ") + std::to_string(instanceOf(p)) + "." + std::to_string(rowOf(p));
        }
        return t;
    }
    // Builds a point with the same index layout as fuenfZeilen, {-2, instance, row}, and an empty
    // string.
    static IterationState punkt(int lfdNr, int zeile) { return IterationState(IndexVector{-2, lfdNr, zeile}, std::string()); }
};

struct RaumFall {
    const char* name;
    std::vector<Wert> werte;
    Level instanzen;
    Level zeilen;
    std::vector<int> index;  // empty: not narrowed
    bool angenommen;
    const char* punkte;
};

class RuleKitSpaceTest : public RuleKitDataTest, public ::testing::WithParamInterface<RaumFall> {};

TEST_P(RuleKitSpaceTest, BoundsAndNarrowingGiveThePoints) {
    const RaumFall& f = GetParam();
    fuelle(f.werte);
    // The space's bounds come from the levels and the stored values, and narrowing is applied only
    // when the row gives an index.
    IterationSpace s = space(ctx, f.instanzen, f.zeilen);
    if (!f.index.empty()) {
        ASSERT_EQ(narrow(s, f.index), f.angenommen);
        if (!f.angenommen) return;
    }
    EXPECT_EQ(punkte(s), f.punkte);
}

// Kind (0500107) has one row and up to 14 instances; 0111602 (main form) has up to 50 rows.
const std::vector<Wert> kKinder135 = {{"0500107", 1, 1}, {"0500107", 3, 1}, {"0500107", 5, 1}};
// Rows 1, 4 and 7 are stored, so upTo(50) yields rows 1 to 7, including the empty rows between
// them.
const std::vector<Wert> kSiebenZeilen = {{"0111602", 1, 1}, {"0111602", 1, 4}, {"0111602", 1, 7}};

// Trace: with instances 1, 3 and 5 stored, upTo(14) yields instances 1 to 5 and upTo(2) only 1 and
// 2. upTo(3).from(2) over seven stored rows yields rows 2 and 3. An empty store yields instance 1
// but no row under upTo.
const RaumFall kRaeume[] = {
    // The run's largest instance is 1 when nothing is stored; its largest row count is 0.
    {"EmptyRunInstancesUpToCapSeeOne", {}, upTo(14), only(1), {}, true, "1.1"},
    {"EmptyRunRowsUpToCapHaveNoPoint", {}, only(1), upTo(50), {}, true, ""},
    {"InstancesUpToTheLargestStored", kKinder135, upTo(14), only(1), {}, true, "1.1 2.1 3.1 4.1 5.1"},
    {"InstancesCappedBelowTheData", kKinder135, upTo(2), only(1), {}, true, "1.1 2.1"},
    {"InstanceCountOfAnyFormBoundsTheLevel", {{"0111602", 1, 1}, {"0500107", 4, 1}}, upTo(99), only(1), {}, true,
     "1.1 2.1 3.1 4.1"},
    {"RowsUpToTheLargestStored", kSiebenZeilen, only(1), upTo(50), {}, true, "1.1 1.2 1.3 1.4 1.5 1.6 1.7"},
    {"RowsCappedBelowTheData", kSiebenZeilen, only(1), upTo(5), {}, true, "1.1 1.2 1.3 1.4 1.5"},
    {"RowsFromTwo", kSiebenZeilen, only(1), upTo(3).from(2), {}, true, "1.2 1.3"},
    {"RowsFromTwoWithOneRowHaveNoPoint", {{"0111602", 1, 1}}, only(1), upTo(50).from(2), {}, true, ""},
    {"FixedRangesWhateverTheDataHold", {}, between(1, 2), between(1, 3), {}, true, "1.1 1.2 1.3 2.1 2.2 2.3"},
    {"FixedSingleInstance", kKinder135, only(2), only(1), {}, true, "2.1"},
    {"BothLevelsCapped", {{"0500107", 2, 1}, {"0111602", 1, 2}}, upTo(14), upTo(9), {}, true, "1.1 1.2 2.1 2.2"},
    // Narrowing: 0 leaves a level open, a value inside fixes it, a value outside ends the rule.
    {"DeclarationLevelLeavesAllInstances", kKinder135, upTo(14), only(1), {0}, true, "1.1 2.1 3.1 4.1 5.1"},
    {"FormListFixesTheInstance", kKinder135, upTo(14), only(1), {3}, true, "3.1"},
    {"FormListBeyondTheInstanceBound", kKinder135, upTo(14), only(1), {6}, false, ""},
    {"FormListOtherThanTheFixedInstance", {}, only(2), only(1), {1}, false, ""},
    {"PartialCheckFixesInstanceAndRow", kSiebenZeilen, upTo(2), upTo(9), {1, 4}, true, "1.4"},
    {"PartialCheckOfARowBeyondASingleRowSpace", kKinder135, upTo(14), only(1), {3, 2}, false, ""},
};
INSTANTIATE_TEST_SUITE_P(Kit, RuleKitSpaceTest, ::testing::ValuesIn(kRaeume),
                         [](const auto& info) { return std::string(info.param.name); });

// At point (3, 4), i and r take the point's instance and row while fixed numbers stay as given. A
// bare field gets 1,1, and fieldOfInstance carries the instance alone.
TEST_F(RuleKitDataTest, FieldTemplatesTakeThePointOrFixedIndices) {
    const IterationState p = punkt(3, 4);
    auto indizes = [&](const RtIdentifierTemplate& t) {
        const IndexVector v = ctx.makeIdentifier(p, t).getIndices();
        std::string s;
        for (int x : v) s += (s.empty() ? "" : ",") + std::to_string(x);
        return s;
    };
    EXPECT_EQ(indizes(field("0111602", i, r)), "3,4");
    EXPECT_EQ(indizes(field("0111602", i, 1)), "3,1");
    EXPECT_EQ(indizes(field("0111602", 1, r)), "1,4");
    EXPECT_EQ(indizes(field("0111602", 2, 7)), "2,7");
    EXPECT_EQ(indizes(field("0111602")), "1,1");
    EXPECT_EQ(indizes(fieldOfInstance("0111602", i)), "3");
}

TEST_F(RuleKitDataTest, ListsAndRangesCoverTheirIndices) {
    fuelle({{"0500107", 2, 1}, {"0111602", 1, 3}});
    const IterationState p = punkt(2, 1);
    // Ranges over rows and over instances.
    EXPECT_NE(ctx.anyPresent(p, list({field("0111602", 1, span(1, 3))})), 2);
    EXPECT_EQ(ctx.anyPresent(p, list({field("0111602", 1, span(4, 9))})), 2);
    EXPECT_NE(ctx.anyPresent(p, list({field("0500107", span(1, 14), 1)})), 2);
    EXPECT_EQ(ctx.anyPresent(p, list({field("0500107", span(3, 14), 1)})), 2);
    // A list of several fields at the point's instance, row 1.
    EXPECT_NE(ctx.anyPresent(p, fields({"0500106", "0500107"}, i, 1)), 2);
    // At point (1, 1), i means instance 1, where neither field is stored.
    EXPECT_EQ(ctx.anyPresent(punkt(1, 1), fields({"0500106", "0500107"}, i, 1)), 2);
    // A range template stands for many values: a single value's identifier cannot be made of it.
    EXPECT_THROW(ctx.makeIdentifier(p, field("0111602", 1, span(1, 3))), std::invalid_argument);
    // A section never holds a value of its own.
    EXPECT_EQ(ctx.anyPresent(p, list({section("/Kind/Angaben_zum_Kind", i, r)})), 2);
    // Even at instance 2, where the Kind form holds a stored value, the section gives 2 for
    // anyPresent and a result other than 2 for nonePresent.
    EXPECT_NE(ctx.nonePresent(p, list({section("/Kind/Angaben_zum_Kind", i, r)})), 2);
}

// Kind instances 1 and 3 are stored. With i, point (3, 1) finds its instance and point (2, 1) does
// not, and a fixed 2 likewise gives 2.
TEST_F(RuleKitDataTest, GroupTestsAskTheFormAtThePointOrAFixedInstance) {
    fuelle({{"0500107", 1, 1}, {"0500107", 3, 1}});
    EXPECT_NE(groupInstancePresent(ctx, punkt(3, 1), "Kind", i), 2);
    EXPECT_EQ(groupInstancePresent(ctx, punkt(2, 1), "Kind", i), 2);
    EXPECT_NE(groupInstancePresent(ctx, punkt(2, 1), "Kind", 0), 2);
    EXPECT_EQ(groupInstancePresent(ctx, punkt(1, 1), "Kind", 2), 2);
    EXPECT_NE(groupAbsent(ctx, punkt(2, 1), "Kind", i), 2);
    EXPECT_EQ(groupAbsent(ctx, punkt(1, 1), "Kind", 0), 2);
    EXPECT_NE(groupAbsent(ctx, punkt(1, 1), "N", 0), 2);
    // Instances 1 and 3 leave instance 2 unnumbered, and this gives a result other than 2.
    EXPECT_NE(numberingGap(ctx, punkt(1, 1), "Kind"), 2);
    // Storing instance 2 closes the numbering to 1, 2, 3, after which numberingGap gives 2.
    store.addWert(RtInternalIdentifier("0500107", {2, 1}, -2), "1", "1");
    EXPECT_EQ(numberingGap(ctx, punkt(1, 1), "Kind"), 2);
}

} // namespace
