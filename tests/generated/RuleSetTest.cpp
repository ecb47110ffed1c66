// The rule set's drivers, lists, dispatchers and entry operations, run with a few small rules
// written for the test and bound into tables of their own.

#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include <xercesc/util/PlatformUtils.hpp>

#include "ShellFakes.h"
#include "generated/quor_10_2018/Meta_quor_10_2018.h"
#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "metadata/MetaDataValidierungIntern.h"
#include "runtime/FieldValueStore.h"
#include "runtime/IterationState.h"
#include "runtime/MainValidatorController.h"
#include "runtime/ValidationCommand.h"
#include "runtime/ValidationLogger.h"
#include "runtime/ValidierungsModus.h"

namespace {

using namespace shelltest;
using quor_10_2018::DispatchEntry;
using quor_10_2018::FormDriver;
using quor_10_2018::Meta_quor_10_2018;
using quor_10_2018::R_quor_10_2018;
using quor_10_2018::RuleCall;
using quor_10_2018::RuleList;
using quor_10_2018::RuleMethod;
using quor_10_2018::RuleTables;

// Every rule set, command and controller in this file uses the same metadata validation interface
// from the singleton.
IMetaDataValidierung* metaZugriff() { return Meta_quor_10_2018::getInstance()->getMetaDataValidierung(); }

// The field the Kind test rules report on. It is used both to fill data and to name the field of
// partial checks.
const char* const kKindPfad = "/Kind/Angaben_zum_Kind/0500107";

// Rules of the kind the generated ones are: each declares itself, then reports one finding on
// its finding field at the instance its index vector names (1 for the open instance 0). Each
// call is also noted as "<rule>{<index values>}".
class Testregeln : public R_quor_10_2018 {
public:
    // Passes the test's own tables instead of the generated ones, so only the five methods below
    // can run.
    explicit Testregeln(const RuleTables& tabellen) : R_quor_10_2018(metaZugriff(), tabellen) {}

    // The calls in run order, formatted by regel, for comparing with expected lists. It grows
    // across runs of the same object.
    std::vector<std::string> aufrufe;
    // When set, kind1 throws before it notes its call or reports anything.
    bool wirftBeiK1 = false;

    void erklaerung(MainValidatorController& c, const std::vector<int>& i) {
        regel(c, i, "/Vorsatzdat/Vorsatzdaten/TestD", 0, "Zeitraum");
    }
    void mantel(MainValidatorController& c, const std::vector<int>& i) {
        regel(c, i, "/ESt1A/Allgemeine_Angaben/TestE", 0, "0100401");
    }
    void kind1(MainValidatorController& c, const std::vector<int>& i) {
        if (wirftBeiK1) throw std::logic_error("kein Laufzeitfehler");
        regel(c, i, "/Kind/Angaben_zum_Kind/TestK1", 0, "0500107");
    }
    void kind2(MainValidatorController& c, const std::vector<int>& i) {
        regel(c, i, "/Kind/Angaben_zum_Kind/TestK2", 0, "0500107");
    }
    void kindHinweis(MainValidatorController& c, const std::vector<int>& i) {
        // Kind 1 here makes the finding show up as "H" in Ergebnis, while kind 0 in the other
        // rules gives "F".
        regel(c, i, "/Kind/Angaben_zum_Kind/TestKH", 1, "0500107");
    }

private:
    void regel(MainValidatorController& c, const std::vector<int>& index, const std::string& pfad, int art,
               const std::string& feld) {
        // The call name is the last path segment. For example, "/Kind/Angaben_zum_Kind/TestK1"
        // with index {3,1} is noted as "TestK1{3,1}", and index {0} as "TestD{0}".
        std::string aufruf = pfad.substr(pfad.rfind('/') + 1) + "{";
        for (std::size_t k = 0; k < index.size(); ++k)
            aufruf += (k ? "," : "") + std::to_string(index[k]);
        aufrufe.push_back(aufruf + "}");
        c.setCurrentRule(pfad, art, 0);
        // An empty index or first value 0 reports at instance 1; otherwise the first index value
        // is used. Index {2,1} therefore yields a finding on the field at [2,1].
        const int instanz = index.empty() || index[0] == 0 ? 1 : index[0];
        c.reportFinding(feld, IterationState(IndexVector{-2, instanz, 1}, ""), "1", "Testmeldung");
    }
};

// Converts a pointer to a Testregeln member into the base-class RuleMethod type so the test tables
// can hold it. The calls are valid because the tables are only run on a Testregeln object.
RuleMethod m(void (Testregeln::*regel)(MainValidatorController&, const std::vector<int>&)) {
    return static_cast<RuleMethod>(regel);
}

const RuleCall kD[] = {{"TestD", m(&Testregeln::erklaerung)}};
const RuleCall kE[] = {{"TestE", m(&Testregeln::mantel)}};
const RuleCall kK[] = {{"TestK1", m(&Testregeln::kind1)}, {"TestK2", m(&Testregeln::kind2)}};
const RuleCall kKH[] = {{"TestKH", m(&Testregeln::kindHinweis)}};
// The order is error calls first and then the hint call, the same order the all-rules set runs a
// form's lists in.
const RuleCall kKAlle[] = {{"TestK1", m(&Testregeln::kind1)},
                           {"TestK2", m(&Testregeln::kind2)},
                           {"TestKH", m(&Testregeln::kindHinweis)}};

// Each list is {calls, bound count, listed count}. Kind binds 2 of 3 listed rules, and its maximum
// of 14 lets instance 14 still run.
const FormDriver kFormenFehler[] = {{"ESt1A", 1, {kE, 1, 1}}, {"Kind", 14, {kK, 2, 3}}};
const FormDriver kFormenHinweis[] = {{"Kind", 14, {kKH, 1, 1}}};
const FormDriver kFormenAlle[] = {{"ESt1A", 1, {kE, 1, 1}}, {"Kind", 14, {kKAlle, 3, 4}}};
// Dispatch is keyed by field name: a partial check of the Kind field runs TestK1 and TestK2, and a
// check of Zeitraum runs TestD.
const DispatchEntry kVerteilungFehler[] = {{"0500107", {kK, 2, 2}}, {"Zeitraum", {kD, 1, 1}}};
const DispatchEntry kVerteilungHinweis[] = {{"0500107", {kKH, 1, 1}}};

// The sets are in the order error, hint, all. The hint set has no declaration list, so a hint-only
// run skips TestD. The all-rules set has no dispatch table, so partial all-rules checks go through
// the error and hint dispatchers.
const RuleTables kTabellen{
    {{kD, 1, 1}, kFormenFehler, 2, kVerteilungFehler, 2},
    {{nullptr, 0, 0}, kFormenHinweis, 1, kVerteilungHinweis, 1},
    {{kD, 1, 1}, kFormenAlle, 2, nullptr, 0},
};

class RegelmengeTest : public ::testing::Test {
protected:
    // Xerces needs XMLPlatformUtils::Initialize before any other use, and it is done once for the
    // suite.
    static void SetUpTestSuite() { xercesc::XMLPlatformUtils::Initialize(); }

    RegelmengeTest() : regeln(kTabellen) {
        // The declaration field always holds data, so each fixture starts with TestD able to
        // report on Zeitraum.
        daten.add("/Vorsatzdat/Vorsatzdaten/Zeitraum", {1, 1}, "2018");
    }

    // Regelart 0 runs errors, 1 runs hints and 2 runs all rules, as the cases below show. Every
    // call builds a fresh command around the same regeln, so aufrufe accumulates.
    void voll(int regelart) {
        modus.setRegelart(regelart);
        ValidationCommand kommando(&regeln, modus, metaZugriff(), &logger);
        kommando.checkAll(&daten, {}, ergebnis);
    }
    // The set holds pointers into `felder`, which stays alive until check returns.
    void teil(int regelart, const std::vector<RtExternalIdentifier>& felder) {
        modus.setRegelart(regelart);
        IIdentifierSet menge;
        for (const RtExternalIdentifier& f : felder) menge.insert(&f);
        ValidationCommand kommando(&regeln, modus, metaZugriff(), &logger);
        kommando.check(&daten, menge, {}, ergebnis);
    }

    Testregeln regeln;
    Daten daten;
    Ergebnis ergebnis;
    Logger logger;
    ValidierungsModus modus;
};

struct VollFall {
    const char* name;
    int regelart;
    std::vector<int> kinder;  // instances of "Kind" holding data
    bool mantel;              // "ESt1A" holds data
    std::vector<std::string> aufrufe;
};

class VollpruefungTest : public RegelmengeTest, public ::testing::WithParamInterface<VollFall> {};

TEST_P(VollpruefungTest, RunsListsInContainerAndInstanceOrder) {
    const VollFall& fall = GetParam();
    for (int k : fall.kinder) daten.add(kKindPfad, {k, 1}, "Anna");
    if (fall.mantel) daten.add("/ESt1A/Allgemeine_Angaben/0100401", {1, 1}, "01.02.1980");
    voll(fall.regelart);
    EXPECT_EQ(regeln.aufrufe, fall.aufrufe);
    // Every call reported one finding, in call order.
    ASSERT_EQ(ergebnis.funde.size(), fall.aufrufe.size());
}

// Kind data is added for instances 3 and 1, yet instance 1 runs first, and TestD runs with index
// {0} before any form. A form without data runs no list, and the hint-only case runs neither TestD
// nor TestE because the hint set has no declaration list and no ESt1A driver.
const VollFall kVoll[] = {
    {"ErrorsDeclarationFirstThenFormsThenInstancesAscending", 0, {3, 1}, true,
     {"TestD{0}", "TestE{1}", "TestK1{1}", "TestK2{1}", "TestK1{3}", "TestK2{3}"}},
    {"FormWithoutDataRunsNoList", 0, {2}, false, {"TestD{0}", "TestK1{2}", "TestK2{2}"}},
    {"NoFormDataRunsOnlyTheDeclarationList", 0, {}, false, {"TestD{0}"}},
    {"HighestInstanceStillRuns", 0, {14}, false, {"TestD{0}", "TestK1{14}", "TestK2{14}"}},
    {"HintsOnly", 1, {1, 2}, true, {"TestKH{1}", "TestKH{2}"}},
    {"AllRulesErrorListThenHintList", 2, {2}, true,
     {"TestD{0}", "TestE{1}", "TestK1{2}", "TestK2{2}", "TestKH{2}"}},
};
INSTANTIATE_TEST_SUITE_P(Regelmenge, VollpruefungTest, ::testing::ValuesIn(kVoll),
                         [](const auto& info) { return std::string(info.param.name); });

// Index {0} of TestD maps to instance 1, hence Zeitraum[1,1]. The hint rule's finding comes last
// and carries "H".
TEST_F(RegelmengeTest, FindingsComeInRunOrderWithTheirKind) {
    daten.add(kKindPfad, {2, 1}, "Anna");
    voll(2);
    const std::vector<std::string> erwartet = {
        "F /Vorsatzdat/Vorsatzdaten/TestD /Vorsatzdat/Vorsatzdaten/Zeitraum[1,1]",
        "F /Kind/Angaben_zum_Kind/TestK1 /Kind/Angaben_zum_Kind/0500107[2,1]",
        "F /Kind/Angaben_zum_Kind/TestK2 /Kind/Angaben_zum_Kind/0500107[2,1]",
        "H /Kind/Angaben_zum_Kind/TestKH /Kind/Angaben_zum_Kind/0500107[2,1]",
    };
    EXPECT_EQ(ergebnis.funde, erwartet);
}

struct TeilFall {
    const char* name;
    int regelart;
    std::vector<std::string> aufrufe;
};

class TeilpruefungTest : public RegelmengeTest, public ::testing::WithParamInterface<TeilFall> {};

// Only the rules dispatched on the checked field run, with the field's index {3,1} passed as-is;
// instance 1 and the ESt1A data are ignored.
TEST_P(TeilpruefungTest, RunsExactlyTheRulesReportingOnTheField) {
    daten.add(kKindPfad, {3, 1}, "Anna");
    daten.add(kKindPfad, {1, 1}, "Berta");
    daten.add("/ESt1A/Allgemeine_Angaben/0100401", {1, 1}, "01.02.1980");
    teil(GetParam().regelart, {RtExternalIdentifier(kKindPfad, {3, 1}, -2)});
    EXPECT_EQ(regeln.aufrufe, GetParam().aufrufe);
}

const TeilFall kTeil[] = {
    {"Errors", 0, {"TestK1{3,1}", "TestK2{3,1}"}},
    {"Hints", 1, {"TestKH{3,1}"}},
    {"AllErrorsThenHints", 2, {"TestK1{3,1}", "TestK2{3,1}", "TestKH{3,1}"}},
};
INSTANTIATE_TEST_SUITE_P(Regelmenge, TeilpruefungTest, ::testing::ValuesIn(kTeil),
                         [](const auto& info) { return std::string(info.param.name); });

// The ESt1A field has no dispatch entry, so nothing runs even though TestE reports on that same
// field.
TEST_F(RegelmengeTest, PartialCheckOfAFieldWithoutRulesRunsNothing) {
    daten.add("/ESt1A/Allgemeine_Angaben/0100401", {1, 1}, "01.02.1980");
    teil(2, {RtExternalIdentifier("/ESt1A/Allgemeine_Angaben/0100401", {1, 1}, -2)});
    EXPECT_TRUE(regeln.aufrufe.empty());
}

// The expected trace names are the rule name plus "(first index)" for the declaration and Kind
// rules, and the bare name for the ESt1A rule.
TEST_F(RegelmengeTest, TraceLineForEveryRuleCall) {
    logger.traceAn = true;
    daten.add(kKindPfad, {3, 1}, "Anna");
    daten.add("/ESt1A/Allgemeine_Angaben/0100401", {1, 1}, "01.02.1980");
    voll(0);
    const std::regex zeile(R"(^(\w+(\(-?\d+\))?): \d+ microsec$)");
    std::vector<std::string> regeln;
    for (const std::string& t : logger.texte("trace")) {
        std::smatch treffer;
        if (std::regex_match(t, treffer, zeile)) regeln.push_back(treffer[1]);
    }
    const std::vector<std::string> erwartet = {"TestD(0)", "TestE", "TestK1(3)", "TestK2(3)"};
    EXPECT_EQ(regeln, erwartet);
}

// With trace off, no timing line is written, yet all three calls (TestD and the two Kind rules for
// instance 3) still happen.
TEST_F(RegelmengeTest, NoTraceLinesWithTraceOff) {
    daten.add(kKindPfad, {3, 1}, "Anna");
    voll(0);
    for (const std::string& t : logger.texte("trace")) EXPECT_EQ(t.find("microsec"), std::string::npos) << t;
    EXPECT_EQ(regeln.aufrufe.size(), 3u);
}

// The throw on the first Kind instance ends the whole run: after TestD, neither TestK2 nor
// instance 2 runs, and no trace line for TestK1 is written.
TEST_F(RegelmengeTest, ExceptionOtherThanRuntimeErrorEndsTheRun) {
    logger.traceAn = true;
    regeln.wirftBeiK1 = true;
    daten.add(kKindPfad, {1, 1}, "Anna");
    daten.add(kKindPfad, {2, 1}, "Berta");
    EXPECT_THROW(voll(0), std::logic_error);
    EXPECT_EQ(regeln.aufrufe, std::vector<std::string>{"TestD{0}"});
    for (const std::string& t : logger.texte("trace")) EXPECT_EQ(t.rfind("TestK1", 0), std::string::npos) << t;
}

struct ArtFall {
    const char* name;
    int regelart;
    const char* text;
};

class RegelartTest : public RegelmengeTest, public ::testing::WithParamInterface<ArtFall> {};

// Both the full and the partial path reject the rule kind with the exact message before any rule
// runs.
TEST_P(RegelartTest, UnsupportedRuleKindRunsNothing) {
    daten.add(kKindPfad, {1, 1}, "Anna");
    for (bool teilweise : {false, true}) {
        try {
            if (teilweise)
                teil(GetParam().regelart, {RtExternalIdentifier(kKindPfad, {1, 1}, -2)});
            else
                voll(GetParam().regelart);
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), GetParam().text);
        }
    }
    EXPECT_TRUE(regeln.aufrufe.empty());
}

const ArtFall kArten[] = {
    {"Three", 3, "Regelart 3 wird nicht unterstuetzt."},
    {"MinusOne", -1, "Regelart -1 wird nicht unterstuetzt."},
};
INSTANTIATE_TEST_SUITE_P(Regelmenge, RegelartTest, ::testing::ValuesIn(kArten),
                         [](const auto& info) { return std::string(info.param.name); });

// The rule set driven directly, over an empty declaration.
class DirektTest : public ::testing::Test {
protected:
    // Members are built in declaration order, and store, vlogger and kontext point at members
    // declared before them; kontext comes last so that everything it points at already exists.
    DirektTest()
        : regeln(kTabellen), store(metaZugriff(), &modus, nullptr), vlogger(&logger),
          kontext(&ergebnis, &store, &vlogger, &modus, metaZugriff(), nullptr) {}

    // Maps a field name to the metadata's internal field number, which the dispatchers are keyed
    // by.
    unsigned int nummer(const std::string& feld) { return metaZugriff()->getInterneFeldnummer(feld); }

    Testregeln regeln;
    ValidierungsModus modus;
    FieldValueStore store;
    Logger logger;
    ValidationLogger vlogger;
    Ergebnis ergebnis;
    MainValidatorController kontext;
};

// One unknown field in the set aborts the check before any rule runs, even the rules for the known
// Kind field.
TEST_F(DirektTest, UnknownPathStopsThePartialCheckBeforeAnyRule) {
    RelevanteFelder felder;
    felder.emplace("0500107", RtInternalIdentifier("0500107", IndexVector{1, 1}, -2));
    felder.emplace("0599999", RtInternalIdentifier("0599999", IndexVector{1, 1}, -2));
    EXPECT_THROW(regeln.check(kontext, modus, felder), std::invalid_argument);
    EXPECT_TRUE(regeln.aufrufe.empty());
}

// The runtime keys the fields of a partial check by their unique names.
TEST_F(DirektTest, PartialCheckFollowsTheOrderOfTheFieldSet) {
    // Zeitraum is inserted first, yet the expected order puts the Kind field's rules before TestD.
    // Regelart 2 runs error then hint rules per field, and index {1,0} is passed through
    // unchanged.
    RelevanteFelder felder;
    felder.emplace("Zeitraum", RtInternalIdentifier("Zeitraum", IndexVector{1, 0}, -2));
    felder.emplace("0500107", RtInternalIdentifier("0500107", IndexVector{2, 1}, -2));
    modus.setRegelart(2);
    regeln.check(kontext, modus, felder);
    const std::vector<std::string> erwartet = {"TestK1{2,1}", "TestK2{2,1}", "TestKH{2,1}", "TestD{1,0}"};
    EXPECT_EQ(regeln.aufrufe, erwartet);
}

// TVCheckAlle runs the error dispatcher and then the hint dispatcher. A field without an entry
// (0100401) and an unknown number run nothing, the preliminary dispatcher runs nothing for the
// Kind field, and a dispatcher with no validator set runs nothing and does not throw.
TEST_F(DirektTest, DispatchersRunByInternalFieldNumber) {
    const std::vector<int> index{4, 0};
    quor_10_2018::TVCheckAlle_quor_10_2018 alle;
    alle.fehler().setValidator(&regeln);
    alle.hinweis().setValidator(&regeln);
    alle.checkFeld(kontext, nummer("0500107"), index);
    alle.checkFeld(kontext, nummer("0100401"), index);
    alle.checkFeld(kontext, 1000000u, index);
    quor_10_2018::TVCheckPreliminary_quor_10_2018 vorab;
    vorab.setValidator(&regeln);
    vorab.checkFeld(kontext, nummer("0500107"), index);
    quor_10_2018::TVCheckFehler_quor_10_2018 ohneRegelmenge;
    ohneRegelmenge.checkFeld(kontext, nummer("0500107"), index);
    const std::vector<std::string> erwartet = {"TestK1{4,0}", "TestK2{4,0}", "TestKH{4,0}"};
    EXPECT_EQ(regeln.aufrufe, erwartet);
}

// Index {2,1} is traced as "TestKH(2)", while index {1,0} is traced as the bare name.
TEST_F(DirektTest, DispatchedCallsAreLoggedWithTheFirstIndexValue) {
    logger.traceAn = true;
    quor_10_2018::TVCheckHinweis_quor_10_2018 hinweis;
    hinweis.setValidator(&regeln);
    hinweis.checkFeld(kontext, nummer("0500107"), std::vector<int>{2, 1});
    hinweis.checkFeld(kontext, nummer("0500107"), std::vector<int>{1, 0});
    const std::regex zeile(R"(^(TestKH(\(2\))?): \d+ microsec$)");
    std::vector<std::string> namen;
    for (const std::string& t : logger.texte("trace")) {
        std::smatch treffer;
        if (std::regex_match(t, treffer, zeile)) namen.push_back(treffer[1]);
    }
    EXPECT_EQ(namen, (std::vector<std::string>{"TestKH(2)", "TestKH"}));
}

// prepare neither calls a rule nor reports a finding.
TEST_F(DirektTest, PrepareDoesNothing) {
    regeln.prepare(kontext);
    EXPECT_TRUE(regeln.aufrufe.empty());
    EXPECT_TRUE(ergebnis.funde.empty());
}

} // namespace
