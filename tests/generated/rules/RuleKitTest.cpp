// The visit of the rule kit: one finding per point in point order, a runtime error ends the
// visit with the rule's evaluation-error finding at the space's first point while earlier
// findings stay, any other exception passes, and narrowing picks the points.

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
using varnokrules_35_0::ValidierungsModus;

varnokrules_35_0::IMetaDataValidierung* metaZugriff() {
    return quor_10_2018::Meta_quor_10_2018::getInstance()->getMetaDataValidierung();
}

// Every finding as "<number> <row>: <message>".
class Funde : public varnokrules_35_0::IErgebnis {
public:
    std::vector<std::string> zeilen;
    bool addHinweis(const std::string&, const std::string& nr, const IIdentifier& feld, const std::string& text, int,
                    const varnokrules_35_0::ExternalIdentifierSet&, const varnokrules_35_0::ExternalIdentifierSet&,
                    const varnokrules_35_0::ExternalIdentifierSet&) override {
        return add(nr, feld, text);
    }
    bool addFehler(const std::string&, const std::string& nr, const IIdentifier& feld, const std::string& text, int,
                   const varnokrules_35_0::ExternalIdentifierSet&, const varnokrules_35_0::ExternalIdentifierSet&,
                   const varnokrules_35_0::ExternalIdentifierSet&) override {
        return add(nr, feld, text);
    }
    int count(int) const override { return static_cast<int>(zeilen.size()); }

private:
    bool add(const std::string& nr, const IIdentifier& feld, const std::string& text) {
        zeilen.push_back(nr + " " + std::to_string(feld.getIndizes().at(1)) + ": " + text);
        return true;
    }
};

class RuleKitTest : public ::testing::Test {
protected:
    RuleKitTest()
        : store(metaZugriff(), &modus, nullptr), vlogger(&logger),
          ctx(&funde, &store, &vlogger, &modus, metaZugriff(), nullptr) {
        declare(ctx, rule);
    }

    // Instance 1, rows 1 to 5.
    static IterationSpace fuenfZeilen() { return IterationSpace({-2, 1, 1}, {-2, 1, 5}); }
    static int zeile(const IterationState& p) { return p.getValues()[2]; }

    const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/KitProbe", kFehler, "1171", "0111602",
                    "Zeile $#1$."};
    ValidierungsModus modus;
    FieldValueStore store;
    shelltest::Logger logger;
    ValidationLogger vlogger;
    Funde funde;
    MainValidatorController ctx;
};

TEST_F(RuleKitTest, OneFindingPerHoldingPointInRowOrder) {
    std::vector<int> besucht;
    visit(ctx, fuenfZeilen(), rule, [&](const IterationState& p) {
        besucht.push_back(zeile(p));
        return zeile(p) % 2 == 1;
    });
    EXPECT_EQ(besucht, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(funde.zeilen, (std::vector<std::string>{"1171 1: Zeile 1.", "1171 3: Zeile 3.", "1171 5: Zeile 5."}));
}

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

TEST_F(RuleKitTest, ErrorInANarrowedSpaceIsReportedAtItsOwnFirstPoint) {
    IterationSpace space = fuenfZeilen();
    ASSERT_TRUE(space.restrictTo({1, 3}));
    visit(ctx, space, rule, [&](const IterationState&) -> bool { throw std::runtime_error("x"); });
    ASSERT_EQ(funde.zeilen.size(), 1u);
    EXPECT_EQ(funde.zeilen[0].substr(0, 7), "1171 3:");
}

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
    ASSERT_EQ(space.restrictTo(GetParam().index), GetParam().angenommen);
    if (!GetParam().angenommen) return;  // the rule ends before its visit
    std::vector<int> besucht;
    visit(ctx, space, rule, [&](const IterationState& p) {
        besucht.push_back(zeile(p));
        return false;
    });
    EXPECT_EQ(besucht, GetParam().zeilen);
}

const Eingrenzung kEingrenzungen[] = {
    {"DeclarationLevelLeavesAllRows", {0}, true, {1, 2, 3, 4, 5}},
    {"FormListLeavesAllRows", {1}, true, {1, 2, 3, 4, 5}},
    {"PartialCheckOfRowThree", {1, 3}, true, {3}},
    {"RowBeyondTheBound", {1, 6}, false, {}},
    {"OtherInstance", {2, 1}, false, {}},
};
INSTANTIATE_TEST_SUITE_P(Kit, RuleKitNarrowTest, ::testing::ValuesIn(kEingrenzungen),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RuleKitTest, RowsAreBoundByTheSmallerOfRowCountAndCap) {
    // An empty store records no row: the space has no point and the visit reports nothing.
    const IterationSpace leer = rows(ctx, 50);
    EXPECT_EQ(leer.getUpper()[2], 0);
    visit(ctx, leer, rule, [](const IterationState&) { return true; });
    EXPECT_TRUE(funde.zeilen.empty());
}

} // namespace
