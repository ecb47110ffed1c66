// The generated rule lists of the three rule sets: their sizes, their forms and what is bound.

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <set>
#include <string>

#include "generated/quor_10_2018/Meta_quor_10_2018.h"
#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleTable.h"

namespace {

using namespace quor_10_2018;

// One expected row per form driver: the form name, the maximum instance number the drivers must
// carry, and the listed rule counts of its error and hint lists.
struct FormFall {
    const char* form;
    int maximum;
    std::size_t fehler;   // rules of the error list
    std::size_t hinweis;  // rules of the hint list (0: the hint set has no driver)
};

// The 35 forms in container order, as the error and all-rules sets run their drivers.
const FormFall kFormen[] = {
    {"ESt1A", 1, 232, 5},     {"WA_ESt", 1, 24, 0},      {"ESt1A_U", 99, 259, 1},  {"Kind", 14, 96, 1},
    {"L", 99, 260, 0},        {"WB", 9, 76, 0},          {"G", 2, 63, 0},          {"Zins_EM", 99, 2, 0},
    {"Zins_EF", 99, 2, 0},    {"S", 2, 39, 0},           {"N", 2, 212, 0},         {"N_AUS_EM", 99, 62, 0},
    {"N_AUS_EF", 99, 62, 0},  {"N_GRE_EM", 9, 147, 0},   {"N_GRE_EF", 9, 147, 0},  {"KAP", 2, 28, 0},
    {"KAP_BET", 2, 11, 0},    {"KAP_I_EM_V", 1, 5, 0},   {"KAP_I_EM_R", 999, 7, 0}, {"KAP_I_EF_V", 1, 5, 0},
    {"KAP_I_EF_R", 999, 7, 0}, {"AUS_EM_V", 100, 6, 0},  {"AUS_EM_R", 1, 13, 0},   {"AUS_EF_V", 100, 6, 0},
    {"AUS_EF_R", 1, 13, 0},   {"R", 2, 116, 0},          {"SO", 1, 108, 0},        {"V", 999, 117, 0},
    {"V_Z", 1, 36, 0},        {"FW", 99, 7, 0},          {"VOR", 1, 78, 0},        {"AV", 1, 22, 0},
    {"13a", 9, 157, 0},       {"AV13a", 9, 30, 0},       {"Vorsatzdat", 1, 3, 0},
};

// Sums the declaration list and every form list of one set by their listed counts, which may be
// larger than the bound counts. For the error set this gives 184 plus the fehler column of kFormen
// (2458), which is 2642.
std::size_t gelistet(const RuleSetTable& set) {
    std::size_t n = set.erklaerung.listed;
    for (std::size_t f = 0; f < set.formCount; ++f) n += set.forms[f].list.listed;
    return n;
}

// The all-rules set lists each error and each hint rule: 184 + 2 = 186 at declaration level and
// 2642 + 9 = 2651 in total.
TEST(RegellistenTest, SetsHoldTheirRuleCounts) {
    const RuleTables& t = generatedRuleTables();
    EXPECT_EQ(t.fehler.erklaerung.listed, 184u);
    EXPECT_EQ(t.hinweis.erklaerung.listed, 2u);
    EXPECT_EQ(t.alle.erklaerung.listed, 186u);
    EXPECT_EQ(gelistet(t.fehler), 2642u);
    EXPECT_EQ(gelistet(t.hinweis), 9u);
    EXPECT_EQ(gelistet(t.alle), 2651u);
}

// The parameter indexes both kFormen and the forms arrays of the generated sets, so the two must
// stay in the same order.
class FormTest : public ::testing::TestWithParam<std::size_t> {};

TEST_P(FormTest, DriverInContainerOrderWithItsMaximumAndListSize) {
    const std::size_t i = GetParam();
    const FormFall& fall = kFormen[i];
    const RuleTables& t = generatedRuleTables();
    // Asserted before forms[i] is read, so a shorter table stops the test instead of reading past
    // its end for indices up to 34.
    ASSERT_EQ(t.fehler.formCount, 35u);
    ASSERT_EQ(t.alle.formCount, 35u);
    // The error and all-rules sets run the same drivers in the same order with the same maxima.
    for (const RuleSetTable* set : {&t.fehler, &t.alle}) {
        EXPECT_STREQ(set->forms[i].form, fall.form);
        EXPECT_EQ(set->forms[i].maxInstance, fall.maximum);
    }
    EXPECT_EQ(t.fehler.forms[i].list.listed, fall.fehler);
    // An all-rules form list holds its error list and then its hint list; for example, ESt1A gives
    // 232 + 5 = 237.
    EXPECT_EQ(t.alle.forms[i].list.listed, fall.fehler + fall.hinweis);
    // The hint set drives only three forms, so it is searched by name. A form with no hint driver
    // leaves 0, which matches the 0 in its row.
    std::size_t hinweisListe = 0;
    for (std::size_t f = 0; f < t.hinweis.formCount; ++f) {
        if (std::string(t.hinweis.forms[f].form) == fall.form) {
            hinweisListe = t.hinweis.forms[f].list.listed;
            EXPECT_EQ(t.hinweis.forms[f].maxInstance, fall.maximum);
        }
    }
    EXPECT_EQ(hinweisListe, fall.hinweis);
}

// Test names come from the form name, for example "F_ESt1A" or "F_13a".
INSTANTIATE_TEST_SUITE_P(Regellisten, FormTest, ::testing::Range<std::size_t>(0, 35),
                         [](const auto& info) { return std::string("F_") + kFormen[info.param].form; });

// The three hint forms keep the relative order they have in kFormen (positions 0, 2 and 3).
TEST(RegellistenTest, HintSetDrivesOnlyItsThreeFormsInOrder) {
    const RuleSetTable& h = generatedRuleTables().hinweis;
    ASSERT_EQ(h.formCount, 3u);
    EXPECT_STREQ(h.forms[0].form, "ESt1A");
    EXPECT_STREQ(h.forms[1].form, "ESt1A_U");
    EXPECT_STREQ(h.forms[2].form, "Kind");
}

// Counts the bound calls per name over the lists of one set.
void zaehle(const RuleSetTable& set, std::map<std::string, int>& gebunden) {
    // Only the first `count` calls of each list are read, which are the bound ones. A list may
    // list more rules than it binds.
    for (std::size_t r = 0; r < set.erklaerung.count; ++r) ++gebunden[set.erklaerung.calls[r].name];
    for (std::size_t f = 0; f < set.formCount; ++f)
        for (std::size_t r = 0; r < set.forms[f].list.count; ++r) ++gebunden[set.forms[f].list.calls[r].name];
}

// Checks the inventory against the tables: each bound rule must appear in exactly one list of the
// error and hint sets, once in the all-rules set and in exactly one dispatch entry.
TEST(RegellistenTest, EveryBoundRuleIsListedOnceAndRunsFromExactlyOnePlace) {
    const RuleInventory& inv = ruleInventory();
    std::cout << "rules built: " << inv.boundCount << " of " << inv.listedCount << std::endl;
    EXPECT_EQ(inv.listedCount, 2651u);
    // Each unlisted or duplicate name is reported as its own failure, so all of them show up in
    // one run.
    for (std::size_t i = 0; i < inv.unlistedCount; ++i) ADD_FAILURE() << "bound but in no list: " << inv.unlisted[i];
    for (std::size_t i = 0; i < inv.duplicateCount; ++i) ADD_FAILURE() << "listed twice: " << inv.duplicates[i];
    // A set of the listed names that is as large as listedCount proves that no name is listed
    // twice.
    const std::set<std::string> gelistet(inv.listed, inv.listed + inv.listedCount);
    EXPECT_EQ(gelistet.size(), inv.listedCount);

    const RuleTables& t = generatedRuleTables();
    // Error and hint lists are counted into one map, so a rule that sits in both sets counts 2 and
    // fails below.
    std::map<std::string, int> fehlerUndHinweis, alle, verteilt;
    zaehle(t.fehler, fehlerUndHinweis);
    zaehle(t.hinweis, fehlerUndHinweis);
    zaehle(t.alle, alle);
    // Only the error and hint sets are searched for dispatch entries, because the all-rules set is
    // not checked for dispatch.
    for (const RuleSetTable* set : {&t.fehler, &t.hinweis})
        for (std::size_t e = 0; e < set->dispatchCount; ++e)
            for (std::size_t r = 0; r < set->dispatch[e].rules.count; ++r) ++verteilt[set->dispatch[e].rules.calls[r].name];
    for (std::size_t i = 0; i < inv.boundCount; ++i) {
        const std::string name = inv.bound[i];
        EXPECT_TRUE(gelistet.count(name)) << name;
        // operator[] inserts a missing name with 0, so a bound rule that is absent from a map
        // fails here with 0.
        EXPECT_EQ(fehlerUndHinweis[name], 1) << name;
        EXPECT_EQ(alle[name], 1) << name;
        EXPECT_EQ(verteilt[name], 1) << name;
    }
    // Each bound name was inserted above, so an equal size means that no name outside the bound
    // rules appears in any list or dispatch entry.
    EXPECT_EQ(fehlerUndHinweis.size(), inv.boundCount);
    EXPECT_EQ(alle.size(), inv.boundCount);
    EXPECT_EQ(verteilt.size(), inv.boundCount);
}

// Passes as long as building the generated rule set from the metadata instance throws nothing.
TEST(RegellistenTest, EveryDispatchFieldIsAFieldOfTheDataKind) {
    EXPECT_NO_THROW(R_quor_10_2018 regeln(Meta_quor_10_2018::getInstance()));
}

} // namespace
