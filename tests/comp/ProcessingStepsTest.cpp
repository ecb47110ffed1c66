/*
 * Tests how result codes are combined, how composites and the payload loop run their children, and
 * how a catalogue finding is built. combineResult and isResultOk are checked against tables of
 * code pairs. The step tests build small trees of scripted steps (Schritt, ErklSchritt,
 * AnfrageSchritt) under ProcessingSteps, NutzdatenProcessingSteps, LoopNutzdaten and
 * ErklProcessingStepAdapter. They then compare the returned code, the order in which children saw
 * their blocks, the log lines and the progress reports. StepTest routes the logger and progress
 * factories of the shared factory table to its own members in SetUp, and single tests withdraw or
 * replace factories on top of that.
 */
#include "comp/quorzrv2/ErklProcessingStepAdapter.h"
#include "comp/quorzrv2/ErklProcessingSteps.h"
#include "comp/quorzrv2/LoopNutzdaten.h"
#include "comp/quorzrv2/NutzdatenProcessingSteps.h"
#include "comp/quorzrv2/ProcessingSteps.h"
#include "comp/quorzrv2/ResultCodes.h"
#include "comp/quorzrv2/ZRVNutzdatenListe.h"
#include "host/standin/FactoryTable.h"
#include "host/standin/FehlertextKatalog.h"
#include "host/standin/Fortschritt.h"
#include "host/standin/HostLogger.h"
#include "host/standin/PluginContext.h"
#include "host/standin/ProcessingRequest.h"

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace iface = quor::plugin2::iface;
namespace standin = quor::plugin2::standin;
using namespace quor::zrv2;

namespace {

// Short names for the two finding codes, which the rows below treat as non-fatal: E ranks above H,
// and both rank below every other nonzero code.
constexpr int E = RC_FEHLER;
constexpr int H = RC_HINWEISE;

// One row of the combine table: the code so far, the code of the next step and the expected
// combined code; name becomes the suffix of the generated test name.
struct CombineFall {
    const char* name;
    int bisher;
    int naechster;
    int ergebnis;
};

class Combine : public testing::TestWithParam<CombineFall> {};

TEST_P(Combine, KeepsTheMoreSevereCode) {
    EXPECT_EQ(GetParam().ergebnis, combineResult(GetParam().bisher, GetParam().naechster));
}

// Ranking traced by the rows: 0 < H < E < any other code. Among two fatal codes the earlier one
// stays, e.g. 610001017 then 610001032 gives 610001017. A negative code such as -1 also beats E.
INSTANTIATE_TEST_SUITE_P(ResultCodes, Combine,
                         testing::Values(CombineFall{"OkThenOk", 0, 0, 0}, CombineFall{"OkThenHint", 0, H, H},
                                         CombineFall{"OkThenFatal", 0, 1, 1}, CombineFall{"ErrorThenHint", E, H, E},
                                         CombineFall{"HintThenOk", H, 0, H}, CombineFall{"HintThenError", H, E, E},
                                         CombineFall{"ErrorThenOk", E, 0, E},
                                         CombineFall{"ErrorThenFatal", E, 610001017, 610001017},
                                         CombineFall{"HintThenFatal", H, 610001032, 610001032},
                                         CombineFall{"FatalThenOk", 610001017, 0, 610001017},
                                         CombineFall{"FatalThenError", 610001017, E, 610001017},
                                         CombineFall{"EarlierFatalStays", 610001017, 610001032, 610001017},
                                         CombineFall{"NegativeIsFatal", -1, E, -1}),
                         [](const testing::TestParamInfo<CombineFall>& info) { return std::string(info.param.name); });

// Every nonzero code besides E and H is not ok, including 1, which is why a child answering 1
// stops a composite in ChildAnsweringOneCountsAsFatal.
TEST(ResultCodes, OnlyZeroAndTheTwoFindingCodesAreOk) {
    EXPECT_TRUE(isResultOk(0));
    EXPECT_TRUE(isResultOk(E));
    EXPECT_TRUE(isResultOk(H));
    EXPECT_FALSE(isResultOk(1));
    EXPECT_FALSE(isResultOk(610001001));
    EXPECT_FALSE(isResultOk(610001017));
}

// A block step that answers fixed codes in turn and records what it saw.
class Schritt : public INutzdatenProcessingStep {
public:
    // codes is cycled, so it must not be empty: run answers codes_[aufrufe_ % size], e.g. {H,
    // 610001032, 0} answers H, then 610001032, then 0, then H again. protokoll may be null; then
    // nothing is recorded.
    explicit Schritt(std::vector<int> codes, std::vector<std::string>* protokoll = nullptr, std::string name = "")
        : codes_(std::move(codes)), protokoll_(protokoll), name_(std::move(name)) {}
    int run(iface::IControlData&, ZRVDaten& daten, const ProcessingContext&, Verarbeitungsergebnis&) override {
        // Records name:ticket before answering, so the protocol shows which block each call saw
        // and in which order.
        if (protokoll_) protokoll_->push_back(name_ + ":" + daten.getNutzdatenticket());
        const int code = codes_[aufrufe_ % codes_.size()];
        ++aufrufe_;
        return code;
    }
    int aufrufe() const { return aufrufe_; }

private:
    std::vector<int> codes_;
    std::vector<std::string>* protokoll_;
    std::string name_;
    int aufrufe_ = 0;
};

// Declaration step with one fixed code that remembers the last declaration it received, so a test
// can check which object reached it, or that none did.
class ErklSchritt : public IErklProcessingStep {
public:
    explicit ErklSchritt(int code) : code_(code) {}
    int run(iface::IControlData&, ZRVErklDaten& erkl, const ProcessingContext&, Verarbeitungsergebnis&) override {
        gesehen = &erkl;
        return code_;
    }
    ZRVErklDaten* gesehen = nullptr;

private:
    int code_;
};

// Request-level step with a fixed code that counts its calls, to see whether a composite went on
// after an earlier child.
class AnfrageSchritt : public IProcessingStep {
public:
    explicit AnfrageSchritt(int code) : code_(code) {}
    int run(iface::IProcessingRequest&, const ProcessingContext&, Verarbeitungsergebnis&) override {
        ++aufrufe;
        return code_;
    }
    int aufrufe = 0;

private:
    int code_;
};

class StepTest : public testing::Test {
protected:
    // Points the logger factory at log_ and the progress factory at a new progress object writing
    // into fortschritt_, noting the plug-in context the factory was called with.
    void SetUp() override {
        standin::FactoryTable::installTyped<iface::FACTORY_LOGGER>([this](iface::IPluginContext*) { return &log_; });
        standin::FactoryTable::installTyped<iface::FACTORY_FORTSCHRITT>([this](iface::IPluginContext* c) {
            fortschrittKontext_ = c;
            // A new object per call; the loop that asks for it frees it, as
            // ExceptionOfAStepLeavesTheLoopAndFreesTheProgressObject checks with a counting
            // object.
            return new standin::Fortschritt(fortschritt_);
        });
    }
    // Texts of all logged lines of one level in logging order; the tests read level 1 for begin
    // and end lines and level 4 for errors.
    std::vector<std::string> logTexte(int level) const {
        std::vector<std::string> texte;
        for (const auto& e : log_.eintraege())
            if (e.level == level) texte.push_back(e.text);
        return texte;
    }
    // Replaces the request's payload with a list of bloecke blocks ticketed T1, T2, …; 0 gives an
    // empty list, which is still the expected kind of payload.
    void fuelleListe(int bloecke) {
        auto* liste = new ZRVNutzdatenListe;
        for (int i = 1; i <= bloecke; ++i) {
            auto block = boost::make_shared<ZRVDaten>();
            block->setNutzdatenticket("T" + std::to_string(i));
            liste->add(block);
        }
        request_.setNutzdaten(liste);
    }

    standin::FactoryTableRestorer restorer_;
    standin::RecordingLogger log_;
    standin::FortschrittsProtokoll fortschritt_;
    iface::IPluginContext* fortschrittKontext_ = nullptr;
    standin::PluginContext kontext_;
    standin::FehlertextKatalog katalog_;
    // Plug-in context handed to factories, no tax-number service, and the catalogue that finding
    // texts are taken from.
    ProcessingContext context_{&kontext_, nullptr, &katalog_};
    standin::ProcessingRequest request_;
    Verarbeitungsergebnis ergebnis_;
    ZRVDaten block_;
};

// A named composite logs one begin and one end line at level 1 and stops at the first fatal child:
// a answers E, b answers 610001025, so c never runs and b's code is returned.
TEST_F(StepTest, CompositeStopsAtTheFirstFatalCodeAndLogsItsEnd) {
    std::vector<std::string> protokoll;
    NutzdatenProcessingSteps steps("Pruefungen");
    steps.add(boost::make_shared<Schritt>(std::vector<int>{E}, &protokoll, "a"));
    steps.add(boost::make_shared<Schritt>(std::vector<int>{610001025}, &protokoll, "b"));
    steps.add(boost::make_shared<Schritt>(std::vector<int>{0}, &protokoll, "c"));
    block_.setNutzdatenticket("T");
    EXPECT_EQ(610001025, steps.run(request_.controlData(), block_, context_, ergebnis_));
    EXPECT_EQ((std::vector<std::string>{"a:T", "b:T"}), protokoll);
    EXPECT_EQ((std::vector<std::string>{"Beginne Verarbeitung von Pruefungen", "Beende Verarbeitung von Pruefungen"}),
              logTexte(1));
}

// H, E, H and 0 combine to E; since none of them is fatal every child runs, as the single call of
// the last one shows. Without a name nothing is logged.
TEST_F(StepTest, CompositeCombinesNonFatalCodesAndRunsAll) {
    NutzdatenProcessingSteps steps;
    auto letzter = boost::make_shared<Schritt>(std::vector<int>{0});
    steps.add(boost::make_shared<Schritt>(std::vector<int>{H}));
    steps.add(boost::make_shared<Schritt>(std::vector<int>{E}));
    steps.add(boost::make_shared<Schritt>(std::vector<int>{H}));
    steps.add(letzter);
    EXPECT_EQ(E, steps.run(request_.controlData(), block_, context_, ergebnis_));
    EXPECT_EQ(1, letzter->aufrufe());
    EXPECT_TRUE(log_.eintraege().empty());  // unnamed: no lines of its own
}

// The second child is skipped after the fatal 1, yet both the begin and the end line are still
// logged.
TEST_F(StepTest, ChildAnsweringOneCountsAsFatal) {
    ProcessingSteps steps("Anfrage");
    auto danach = boost::make_shared<AnfrageSchritt>(0);
    steps.add(boost::make_shared<AnfrageSchritt>(1));
    steps.add(danach);
    EXPECT_EQ(1, steps.run(request_, context_, ergebnis_));
    EXPECT_EQ(0, danach->aufrufe);
    EXPECT_EQ(2u, logTexte(1).size());
}

// An empty composite answers 0, the neutral code, and add refuses an empty pointer with
// invalid_argument.
TEST_F(StepTest, EmptyCompositesAnswerZeroAndNullChildIsRefused) {
    ProcessingSteps leer("leer");
    EXPECT_EQ(0, leer.run(request_, context_, ergebnis_));
    EXPECT_THROW(leer.add(boost::shared_ptr<IProcessingStep>()), std::invalid_argument);
}

// The inner step answers H for T1 and 610001032 for T2, so T3 is never visited. Progress uses
// phase 30: 0 of 3 before the first block, 1 of 3 after T1, and a final report with done equal to
// total even though the loop stopped early.
TEST_F(StepTest, LoopStopsAtFatalBlockAndReportsProgressToTheEnd) {
    fuelleListe(3);
    std::vector<std::string> protokoll;
    auto inner = boost::make_shared<NutzdatenProcessingSteps>();
    inner->add(boost::make_shared<Schritt>(std::vector<int>{H, 610001032, 0}, &protokoll, "s"));
    LoopNutzdaten loop(inner);
    EXPECT_EQ(610001032, loop.run(request_, context_, ergebnis_));
    EXPECT_EQ((std::vector<std::string>{"s:T1", "s:T2"}), protokoll);
    std::vector<std::vector<int>> meldungen;
    for (const auto& m : fortschritt_.meldungen()) meldungen.push_back({m.phase, m.done, m.total});
    EXPECT_EQ((std::vector<std::vector<int>>{{30, 0, 3}, {30, 1, 3}, {30, 3, 3}}), meldungen);
    EXPECT_EQ(&kontext_, fortschrittKontext_);
}

// With the progress factory withdrawn the loop still runs and reports nothing; the two blocks
// answer E and H, which combine to E.
TEST_F(StepTest, LoopCombinesTheBlocksAndRunsWithoutProgressFactory) {
    standin::FactoryTable::withdraw(iface::FACTORY_FORTSCHRITT);
    fuelleListe(2);
    LoopNutzdaten loop(boost::make_shared<Schritt>(std::vector<int>{E, H}));
    EXPECT_EQ(E, loop.run(request_, context_, ergebnis_));
    EXPECT_TRUE(fortschritt_.meldungen().empty());
}

// Block step that always throws, to see how the loop behaves when a step leaves by exception.
class WerfenderSchritt : public INutzdatenProcessingStep {
public:
    int run(iface::IControlData&, ZRVDaten&, const ProcessingContext&, Verarbeitungsergebnis&) override {
        throw std::runtime_error("Schritt gescheitert");
    }
};

// Progress object that counts its destructions through the referenced counter, so the test can see
// whether the loop freed it.
class ZaehlenderFortschritt : public iface::IFortschritt {
public:
    explicit ZaehlenderFortschritt(int& zerstoert) : zerstoert_(zerstoert) {}
    ~ZaehlenderFortschritt() override { ++zerstoert_; }
    void progress(int, int, int) override {}

private:
    int& zerstoert_;
};

// The exception leaves the loop unchanged and the progress object is destroyed exactly once on the
// way out.
TEST_F(StepTest, ExceptionOfAStepLeavesTheLoopAndFreesTheProgressObject) {
    int zerstoert = 0;
    standin::FactoryTable::installTyped<iface::FACTORY_FORTSCHRITT>(
        [&zerstoert](iface::IPluginContext*) { return new ZaehlenderFortschritt(zerstoert); });
    fuelleListe(2);
    LoopNutzdaten loop(boost::make_shared<WerfenderSchritt>());
    EXPECT_THROW(loop.run(request_, context_, ergebnis_), std::runtime_error);
    EXPECT_EQ(1, zerstoert);
}

TEST_F(StepTest, LoopOverNoBlocksAnswersZero) {
    fuelleListe(0);
    // An empty list answers 0, so the step is never called; a call would have made the result the
    // fatal 1.
    LoopNutzdaten loop(boost::make_shared<Schritt>(std::vector<int>{1}));
    EXPECT_EQ(0, loop.run(request_, context_, ergebnis_));
}

// Payload of a kind other than the plug-in's list, for the loop's type check.
class FremdeNutzdaten : public iface::INutzdaten {
public:
    void dump() override {}
};

// A missing payload and a payload of another kind are both refused with 610001017 and one level-4
// line each, before the inner step is ever called.
TEST_F(StepTest, LoopRefusesAPayloadListOfAnotherKind) {
    auto inner = boost::make_shared<Schritt>(std::vector<int>{0});
    LoopNutzdaten loop(inner);
    EXPECT_EQ(610001017, loop.run(request_, context_, ergebnis_));  // no list at all
    request_.setNutzdaten(new FremdeNutzdaten);
    EXPECT_EQ(610001017, loop.run(request_, context_, ergebnis_));
    EXPECT_EQ(0, inner->aufrufe());
    EXPECT_EQ((std::vector<std::string>(2, "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor")),
              logTexte(4));
}

// The adapter hands a block to the declaration step only when it is a ZRVErklDaten; then the
// step's code comes back. A plain ZRVDaten gets 610001017 and a level-4 line without reaching the
// step.
TEST_F(StepTest, AdapterRunsTheDeclarationStepOnlyOnDeclarationBlocks) {
    auto erklSchritt = boost::make_shared<ErklSchritt>(H);
    ErklProcessingStepAdapter adapter(erklSchritt);
    ZRVErklDaten erkl;
    EXPECT_EQ(H, adapter.run(request_.controlData(), erkl, context_, ergebnis_));
    EXPECT_EQ(&erkl, erklSchritt->gesehen);

    // Reset so the second call can show that the step was not reached.
    erklSchritt->gesehen = nullptr;
    EXPECT_EQ(610001017, adapter.run(request_.controlData(), block_, context_, ergebnis_));
    EXPECT_EQ(nullptr, erklSchritt->gesehen);
    EXPECT_EQ(
        (std::vector<std::string>{"Inkonsistenter Zustand: Es liegen keine Erklaerungssteuerdaten zur Validierung vor"}),
        logTexte(4));
}

// Whole chain of loop, block composite, adapter and declaration composite: the declaration object
// in the list itself reaches the step, and only the named declaration composite logs begin and
// end.
TEST_F(StepTest, DeclarationCompositeInsideTheLoopSeesEachDeclaration) {
    auto* liste = new ZRVNutzdatenListe;
    auto erkl = boost::make_shared<ZRVErklDaten>();
    liste->add(erkl);
    request_.setNutzdaten(liste);
    auto erklSchritt = boost::make_shared<ErklSchritt>(E);
    auto erklSteps = boost::make_shared<ErklProcessingSteps>("Erklaerung");
    erklSteps->add(erklSchritt);
    auto inner = boost::make_shared<NutzdatenProcessingSteps>();
    inner->add(boost::make_shared<ErklProcessingStepAdapter>(erklSteps));
    EXPECT_EQ(E, LoopNutzdaten(inner).run(request_, context_, ergebnis_));
    EXPECT_EQ(erkl.get(), erklSchritt->gesehen);
    EXPECT_EQ((std::vector<std::string>{"Beginne Verarbeitung von Erklaerung", "Beende Verarbeitung von Erklaerung"}),
              logTexte(1));
}

// Leaf type of its own, so its class name can be counted apart from plain Schritt.
class CheckVordruck : public Schritt {
public:
    CheckVordruck() : Schritt({0}) {}
};

// countByType walks the whole tree: the same leaf added twice counts twice, and the loop and the
// adapter count once each. No composite counts, not even top. The expected names depend on
// klassenname giving the demangled spelling with the (anonymous namespace) prefix.
TEST_F(StepTest, CountByTypeCountsLeavesAndWrappersButNotComposites) {
    auto inner = boost::make_shared<NutzdatenProcessingSteps>();
    auto pruefung = boost::make_shared<CheckVordruck>();
    inner->add(pruefung);
    inner->add(pruefung);
    inner->add(boost::make_shared<Schritt>(std::vector<int>{0}));
    auto erklSteps = boost::make_shared<ErklProcessingSteps>("E");
    erklSteps->add(boost::make_shared<ErklSchritt>(0));
    inner->add(boost::make_shared<ErklProcessingStepAdapter>(erklSteps));
    ProcessingSteps top("top");
    top.add(boost::make_shared<LoopNutzdaten>(inner));

    const std::string name = klassenname(typeid(CheckVordruck));
    EXPECT_EQ("(anonymous namespace)::CheckVordruck", name);
    EXPECT_EQ(2, top.countByType(name));
    EXPECT_EQ(1, top.countByType("quor::zrv2::LoopNutzdaten"));
    EXPECT_EQ(1, top.countByType("quor::zrv2::ErklProcessingStepAdapter"));
    EXPECT_EQ(0, top.countByType("quor::zrv2::ProcessingSteps"));
    EXPECT_EQ(0, top.countByType("quor::zrv2::NutzdatenProcessingSteps"));
}

// A catalogue finding keeps the ticket, puts the id as text into the finding-id field, fills the
// text from the context's catalogue and leaves the other fields empty. getHinweis and getFehler
// throw out_of_range past the end, and the test pins the exact message text.
TEST_F(StepTest, CatalogueFindingHoldsTicketIdAndCatalogueText) {
    katalog_.setText(10010, "Text zu 10010");
    ergebnis_.addKatalogFehler("T9", 10010, context_);
    ASSERT_EQ(1u, ergebnis_.getFehlerAnzahl());
    EXPECT_EQ(Meldung("T9", "", "", "", "", "", "", "10010", "Text zu 10010"), ergebnis_.getFehler(0));
    try {
        ergebnis_.getHinweis(0);
        FAIL() << "no exception";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ("invalid vector<T> subscript", e.what());
    }
    EXPECT_THROW(ergebnis_.getFehler(1), std::out_of_range);
}

} // namespace
