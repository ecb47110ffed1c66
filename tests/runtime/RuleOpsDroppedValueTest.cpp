#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RuleOpsFixture.h"
#include "ValidationRunFakes.h"
#include "runtime/ValidationCommand.h"

namespace {

// A dropped value that lies beyond every accepted one (a later row, a later
// instance) must still make each aggregate over it invalid: the walks narrow
// to the extents of the data and skip prefixes the data lack.
struct DroppedCase {
    const char* name;
    std::function<ruleops::ZRVRationalNumber(const ruleops::RuleOperations&)> call;
    const char* expected;
};

using namespace ruleops;

// Instance 1: B1 row 1 "500", row 2 dropped; B2 row 1 "2". B3: instance 1
// row 1 "4", instance 3 row 1 dropped. No accepted value reaches row 2 or
// instance 3.
class RuleOpsDroppedBeyondData : public RuleOpsTest, public ::testing::WithParamInterface<DroppedCase> {};

TEST_P(RuleOpsDroppedBeyondData, AggregateIsInvalid)
{
    put("B1", 1, 1, "500");
    drop("B1", 1, 2);
    put("B2", 1, 1, "2");
    put("B3", 1, 1, "4");
    drop("B3", 3, 1);
    EXPECT_EQ(describe(GetParam().call(ops())), GetParam().expected);
}

const IterationState kP = point(1, 1);

RtIdentifierTemplate instanzen(const std::string& name)
{
    return feld(name, IndexRange(1, 9), IndexRange(1, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Table, RuleOpsDroppedBeyondData,
    ::testing::Values(
        DroppedCase{"SumOverRows",
                    [](const RuleOperations& o) { return o.getSumme(kP, {rows("B1", 1, 99)}); }, "0 I"},
        DroppedCase{"SumOverInstances",
                    [](const RuleOperations& o) { return o.getSumme(kP, {instanzen("B3")}); }, "0 I"},
        DroppedCase{"MaxOverRows",
                    [](const RuleOperations& o) { return o.getMaxWertFeld(kP, {rows("B1", 1, 99)}); }, "0 I"},
        DroppedCase{"MinOverRows",
                    [](const RuleOperations& o) { return o.getMinWertFeld(kP, {rows("B1", 1, 99)}); }, "0 I"},
        DroppedCase{"SumOfProducts",
                    [](const RuleOperations& o) {
                        return o.getSummeDerProdukte(kP, {rows("B2", 1, 99), rows("B1", 1, 99)});
                    },
                    "0 I"},
        DroppedCase{"CountPresentOverRows",
                    [](const RuleOperations& o) { return o.countPresent(kP, {rows("B1", 1, 99)}); }, "0 I"},
        DroppedCase{"CountPresentOverInstances",
                    [](const RuleOperations& o) { return o.countPresent(kP, {instanzen("B3")}); }, "0 I"},
        DroppedCase{"CountValueEquals",
                    [](const RuleOperations& o) { return o.countValueEquals("500", kP, {rows("B1", 1, 99)}); },
                    "0 I"},
        DroppedCase{"SingleRead", [](const RuleOperations& o) { return o.getNumber(kP, at("B1", 2)); }, "0 I"},
        // The accepted values keep their own answers.
        DroppedCase{"SumBesideTheDropped",
                    [](const RuleOperations& o) { return o.getSumme(kP, {rows("B2", 1, 1)}); }, "2"}),
    [](const ::testing::TestParamInfo<DroppedCase>& info) { return std::string(info.param.name); });

TEST_F(RuleOpsTest, DroppedRowBeyondDataMakesNonePresentUndecided)
{
    drop("B1", 1, 2);
    EXPECT_EQ(ops().nonePresent(kP, {rows("B1", 1, 99)}), 2);
}

// The sum rule of the main form end to end: the formal check drops the row
// "zehn", so the sum is invalid and the comparison with the declared total
// answers 2 (no finding), however the other rows add up.
TEST(DroppedValueRunTest, SumRuleStaysSilentWhenARowFailsItsFormat)
{
    rtlauf::Meta meta;
    meta.felder["0100006"] = {"/A/Allg/0100006", {2, 1}, 1, -2, meta.felder["0100002"].format};
    rtlauf::Daten daten;
    daten.add("/A/Allg/0100006", {1, 1}, -2, "100");
    daten.add("/A/Allg/0100002", {1, 1}, -2, "500");
    daten.add("/A/Allg/0100002", {1, 2}, -2, "zehn");
    rtlauf::Ergebnis ergebnis;
    rtlauf::Logger logger;
    rtlauf::Regelmenge regeln;
    ValidierungsModus modus;
    int antwort = -1;
    std::string summe;
    regeln.regeln = [&](MainValidatorController& k, const ValidierungsModus&) {
        const IterationState p(IndexVector{-2, 1, 1}, "");
        const RtIdentifierTemplate gesamt("0100006", IndexRange(-2, -2),
                                          IndexRangeVector{IndexRange(-1, -1), IndexRange(1, 1)},
                                          SemanticIndexTemplate(), true, "");
        const RtIdentifierTemplate zeilen("0100002", IndexRange(-2, -2),
                                          IndexRangeVector{IndexRange(-1, -1), IndexRange(1, 3)},
                                          SemanticIndexTemplate(), true, "");
        const ZRVRationalNumber s = k.getSumme(p, {zeilen});
        summe = describe(s);
        // 9: the tolerance comparison the generated sum rules use.
        antwort = MainValidatorController::compareNumbers(9, k.getNumber(p, gesamt), s);
    };
    ValidationCommand kommando(&regeln, modus, &meta, &logger);
    kommando.checkAll(&daten, {}, ergebnis);

    ASSERT_FALSE(ergebnis.funde.empty());
    for (const rtlauf::Fund& f : ergebnis.funde)
        EXPECT_EQ(f.regel, "formalePruefung") << f.schluessel << " " << f.meldung;
    EXPECT_TRUE(kommando.getStore().isUngueltig(RtInternalIdentifier("0100002", {1, 2}, -2), false));
    EXPECT_EQ(summe, "0 I");
    EXPECT_EQ(antwort, 2);
}

} // namespace
