/*
 * Exercises MainValidatorController by putting each test's checks into the rule-set callback of a
 * full ValidationCommand::checkAll run, since the controller exists only during that run. Kontext
 * bundles the metadata, five seeded data values, result, logger, rules and mode, and each test
 * builds a new one. Parameterized tables cover placeholder filling and finding reports. Further
 * tests cover referenced identifiers, log output, rule timing, application conditions, formal
 * errors, ISO-8859-15 transcoding and concurrent runs that share one Meta.
 */
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <xercesc/util/PlatformUtils.hpp>

#include "ValidationRunFakes.h"
#include "runtime/Exceptions.h"
#include "runtime/IterationState.h"
#include "runtime/ValidationCommand.h"

namespace {

using namespace rtlauf;

// The vector holds sub-area, instance and row in that order, with an empty text as the second
// argument. getValue(1) is therefore the instance.
IterationState punkt(int usb, int instanz, int zeile) { return IterationState(IndexVector{usb, instanz, zeile}, ""); }

// Runs the test's rule body inside a full check over a small data set.
struct Kontext {
    Meta meta;
    Daten daten;
    Ergebnis ergebnis;
    Logger logger;
    Regelmenge regeln;
    ValidierungsModus modus;

    // The tables depend on these values. 0100001 has instances 1 and 2, 0100002 holds "42,00" at
    // row 2, 0100005 holds "1", and 0200001 carries sub-area 3.
    Kontext() {
        daten.add("/A/Allg/0100001", {1, 1}, -2, "Hallo");
        daten.add("/A/Allg/0100001", {2, 1}, -2, "Welt");
        daten.add("/A/Allg/0100002", {1, 2}, -2, "42,00");
        daten.add("/A/Allg/0100005", {1, 1}, -2, "1");
        daten.add("/B/Usb/0200001", {1, 1}, 3, "x");
    }
    // Runs with no application conditions. The command is local, so its value store is gone after
    // lauf returns; tests that query the store build their own command.
    void lauf(Regelmenge::Regeln r) {
        regeln.regeln = std::move(r);
        ValidationCommand kommando(&regeln, modus, &meta, &logger);
        kommando.checkAll(&daten, {}, ergebnis);
    }
};

struct PlatzhalterFall {
    const char* name;
    IterationState punkt;
    const char* meldung;
    const char* erwartet;  // a text ending in "..." is a prefix
};

class PlatzhalterTest : public ::testing::TestWithParam<PlatzhalterFall> {};

TEST_P(PlatzhalterTest, FillsAtThePoint) {
    const PlatzhalterFall& fall = GetParam();
    Kontext k;
    std::string ergebnis;
    // The runtime_error is turned into "Fehler: " plus its message, so failing placeholders
    // compare as text like the others.
    k.lauf([&](MainValidatorController& c, const ValidierungsModus&) {
        try {
            ergebnis = c.fillPlaceholders(fall.punkt, fall.meldung);
        } catch (const std::runtime_error& e) {
            ergebnis = std::string("Fehler: ") + e.what();
        }
    });
    const std::string erwartet = fall.erwartet;
    // Starts-with check: rfind at position 0 finds the prefix only at the start. The size must
    // exceed 3, so a bare "..." is compared exactly.
    if (erwartet.size() > 3 && erwartet.compare(erwartet.size() - 3, 3, "...") == 0) {
        EXPECT_EQ(ergebnis.rfind(erwartet.substr(0, erwartet.size() - 3), 0), 0u) << ergebnis;
    } else {
        EXPECT_EQ(ergebnis, erwartet);
    }
}

// The row and instance follow the expectations: placeholder level 0 reads the instance and level 1
// the row. With an offset the row is used whatever level comes first, so at row 3 "$#0+1$" gives 4
// and "$#12+1000$" gives 1003. Results below 0 become 0. "$$" yields a single "$". Field templates
// stay between dollars with "@e" taken from the point, for example "0100001[2,1]". A missing value
// yields the sample "0,00".
const PlatzhalterFall kPlatzhalter[] = {
    {"NoPlaceholder", punkt(-2, 2, 3), "Kein Platzhalter", "Kein Platzhalter"},
    {"RowAndInstance", punkt(-2, 2, 3), "Zeile $#1$ von Vordruck $#0$.", "Zeile 3 von Vordruck 2."},
    {"RowMinusOneAtRowOne", punkt(-2, 1, 1), "$#1-1$", "0"},
    {"NegativeGivesZero", punkt(-2, 1, 3), "$#1-5$", "0"},
    {"RowPlusOne", punkt(-2, 1, 3), "$#1+1$", "4"},
    {"LevelBeforeSignPlaysNoPart", punkt(-2, 7, 3), "$#0+1$", "4"},
    {"LongOffset", punkt(-2, 1, 3), "$#12+1000$", "1003"},
    {"SignWithoutOffsetIsNoOffset", punkt(-2, 1, 3), "$#1+$", "Fehler: ..."},
    {"OffsetWithoutLevelIsNoOffset", punkt(-2, 1, 3), "$#+1$", "Fehler: ..."},
    {"DoubleDollar", punkt(-2, 1, 1), "100$$ und $$", "100$ und $"},
    {"BlanksAreTrimmed", punkt(-2, 2, 3), "$ #1 $", "3"},
    {"PersonA", punkt(-2, 1, 1), "$#LfdNr.AnlageNBez$", "steuerpflichtige Person/Ehemann/Person A"},
    {"PersonB", punkt(-2, 2, 1), "$#LfdNr.AnlageNBez$", "Ehefrau/Person B"},
    {"NoPersonForThirdInstance", punkt(-2, 3, 1), "($#LfdNr.AnlageNBez$)", "()"},
    {"SubAreaAsInTheData", punkt(1, 1, 1), "$#Usb$", "3"},
    {"UnknownSubArea", punkt(2, 1, 1), "$#Usb$", "0"},
    {"FieldNameStaysBetweenDollars", punkt(-2, 1, 1), "Feld $0100001@-2@2@1$", "Feld $0100001[2,1]$"},
    {"FieldAtThePoint", punkt(-2, 1, 1), "$0100001@e@e@e$", "$0100001[1,1]$"},
    {"ValueAsGiven", punkt(-2, 1, 1), "$0100002@-2@1@2.Wert$", "42,00"},
    {"AbsentValueGivesSample", punkt(-2, 1, 1), "$0100002@-2@1@3.Wert$", "0,00"},
    {"RowOfATemplate", punkt(-2, 1, 3), "$#0100002@-2@e@e$", "3"},
    {"AttributeOfTheValue", punkt(-2, 1, 1), "$0100005@-2@1@1->Kurz$", "K1"},
    {"LevelBeyondThePoint", punkt(-2, 1, 1), "$#5$", "Fehler: Fehlerhafte Codeerzeugung: ..."},
    {"NotATemplate", punkt(-2, 1, 1), "$Unsinn$", "Fehler: ..."},
    {"UnknownField", punkt(-2, 1, 1), "$7777777@-2@1@1$", "Fehler: Fehlerhafte Codeerzeugung: ..."},
};

INSTANTIATE_TEST_SUITE_P(Cases, PlatzhalterTest, ::testing::ValuesIn(kPlatzhalter),
                         [](const auto& info) { return std::string(info.param.name); });

// regelArt 0 is expected to give an error and any other kind a hint. flag 0 takes the sub-area
// from the point (1 in the table), while flag 1 takes it from the stored value (3).
struct FundFall {
    const char* name;
    const char* feldId;
    int regelArt;
    int flag;
    IterationState punkt;
    RtExternalIdentifier feld;
};

class ReportFindingTest : public ::testing::TestWithParam<FundFall> {};

TEST_P(ReportFindingTest, KindDecidesErrorOrHintAndPointGivesTheField) {
    const FundFall& fall = GetParam();
    Kontext k;
    k.lauf([&](MainValidatorController& c, const ValidierungsModus&) {
        const std::string pfad = "/A/Allg/Regel_1";
        c.setCurrentRule(pfad, fall.regelArt, fall.flag);
        // The message "Vordruck $#0$" resolves to the instance, which is why the expectation reads
        // getValue(1).
        c.reportFinding(fall.feldId, fall.punkt, "100100001", "Vordruck $#0$");
    });
    ASSERT_EQ(k.ergebnis.funde.size(), 1u);
    const Fund& fund = k.ergebnis.funde[0];
    EXPECT_EQ(fund.fehler, fall.regelArt == 0);
    EXPECT_EQ(fund.regel, "/A/Allg/Regel_1");
    EXPECT_EQ(fund.schluessel, "100100001");
    EXPECT_EQ(fund.meldung, "Vordruck " + std::to_string(fall.punkt.getValue(1)));
    EXPECT_EQ(fund.kategorie, 1);
    EXPECT_EQ(fund.feld, fall.feld);
    EXPECT_TRUE(fund.referenziert.empty());
}

// The id may be given as the bare number or the full path. For 0300001 the point supplies fewer
// levels than the field has, and -5 is expected in the missing place.
const FundFall kFunde[] = {
    {"ErrorRule", "0100001", 0, 0, punkt(-2, 2, 1), RtExternalIdentifier("/A/Allg/0100001", {2, 1}, -2)},
    {"HintRule", "0100001", 1, 0, punkt(-2, 2, 1), RtExternalIdentifier("/A/Allg/0100001", {2, 1}, -2)},
    {"AnyOtherKindIsAHint", "0100001", 7, 0, punkt(-2, 1, 1), RtExternalIdentifier("/A/Allg/0100001", {1, 1}, -2)},
    {"PathNameForId", "/A/Allg/0100002", 0, 0, punkt(-2, 1, 3), RtExternalIdentifier("/A/Allg/0100002", {1, 3}, -2)},
    {"SubAreaOfThePoint", "0200001", 0, 0, punkt(1, 1, 1), RtExternalIdentifier("/B/Usb/0200001", {1, 1}, 1)},
    {"SubAreaOfTheData", "0200001", 0, 1, punkt(1, 1, 1), RtExternalIdentifier("/B/Usb/0200001", {1, 1}, 3)},
    {"LevelMissingFromThePoint", "0300001", 0, 0, punkt(-2, 1, 2),
     RtExternalIdentifier("/C/Grp/0300001", {1, 2, -5}, -2)},
};

INSTANTIATE_TEST_SUITE_P(Cases, ReportFindingTest, ::testing::ValuesIn(kFunde),
                         [](const auto& info) { return std::string(info.param.name); });

// The identifiers are locals held by pointer in Meta, so they must outlive the run. The -1 in the
// first is expected to become the point's instance 2, giving {2,2}. The -5 in the second is
// expected to stay, which also puts that identifier in unbestimmt. The nullptr entry is expected
// to add nothing.
TEST(ReportFindingTest, ReferencedFieldsAreResolvedAtThePoint) {
    Kontext k;
    const RtInternalIdentifier offen("0100002", {-1, 2}, -2);
    const RtInternalIdentifier unbestimmt("0100001", {-5, 1}, -2);
    k.meta.referenzen["/A/Allg/R"] = {&offen, &unbestimmt, nullptr};
    k.lauf([&](MainValidatorController& c, const ValidierungsModus&) {
        c.setCurrentRule("/A/Allg/R", 0, 0);
        c.reportFinding("0100001", punkt(-2, 2, 1), "1", "m");
    });
    ASSERT_EQ(k.ergebnis.funde.size(), 1u);
    const RtExternalIdentifier a("/A/Allg/0100002", {2, 2}, -2);
    const RtExternalIdentifier b("/A/Allg/0100001", {-5, 1}, -2);
    EXPECT_EQ(k.ergebnis.funde[0].referenziert, (ExternalIdentifierSet{a, b}));
    EXPECT_EQ(k.ergebnis.funde[0].unbestimmt, ExternalIdentifierSet{b});
}

// The insertions are expected in debug and the firing and not-evaluated messages in info. The
// check message is expected in trace for the current rule, which by then is H.
TEST(ReportFindingTest, LogsInsertionWithDebugAndFiringWithTrace) {
    Kontext k;
    k.logger.debugAn = true;
    k.logger.traceAn = true;
    k.lauf([&](MainValidatorController& c, const ValidierungsModus&) {
        c.setCurrentRule("/A/Allg/R", 0, 0);
        c.reportFinding("0100001", punkt(-2, 2, 1), "1", "m");
        c.setCurrentRule("/A/Allg/H", 1, 0);
        c.reportFinding("0100001", punkt(-2, 1, 1), "2", "m");
        c.ruleNotEvaluated("Feld fehlt");
        c.ruleChecked();
    });
    EXPECT_TRUE(k.logger.hat("debug", "Fuege Fehler ein"));
    EXPECT_TRUE(k.logger.hat("debug", "Fuege Hinweis ein"));
    EXPECT_TRUE(k.logger.hat("info", "Regel '/A/Allg/R' feuert fuer '0100001[2,1]'"));
    EXPECT_TRUE(k.logger.hat("info", "Regel </A/Allg/H> wird nicht ausgewertet. Feld fehlt"));
    EXPECT_TRUE(k.logger.hat("trace", "Regel '/A/Allg/H' wird geprueft."));
}

// With trace off, startRuleTimer returns keineZeit and each of the two calls asks the trace switch
// once. That gives 100 times 2, or 200 questions, and no new log lines.
TEST(RuleTimingTest, TraceOffAsksOneSwitchPerCallAndWritesNothing) {
    Kontext k;
    k.lauf([&](MainValidatorController& c, const ValidierungsModus&) {
        const int vorher = k.logger.traceFragen;
        const std::size_t zeilen = k.logger.zeilen.size();
        for (int i = 1; i <= 100; ++i) {
            const auto start = c.startRuleTimer();
            EXPECT_EQ(start, ValidationLogger::keineZeit());
            c.logRuleTime("Regel_X", i, start);
        }
        EXPECT_EQ(k.logger.traceFragen - vorher, 200);
        EXPECT_EQ(k.logger.zeilen.size(), zeilen);
    });
}

// The logged line begins with the rule name followed by the instance in parentheses.
TEST(RuleTimingTest, TraceOnLogsTheRuleWithItsInstance) {
    Kontext k;
    k.logger.traceAn = true;
    k.lauf([&](MainValidatorController& c, const ValidierungsModus&) {
        c.logRuleTime("Regel_X", 2, c.startRuleTimer());
    });
    bool gefunden = false;
    for (const auto& z : k.logger.zeilen) gefunden = gefunden || z.second.rfind("Regel_X(2): ", 0) == 0;
    EXPECT_TRUE(gefunden);
}

// No conditions are registered, so the lookup fails. The exception carries data kind "10" and year
// "2018", both from Meta.
TEST(ApplikationsBedTest, MissingConditionNamesRuleAndCondition) {
    Kontext k;
    k.lauf([&](MainValidatorController& c, const ValidierungsModus&) {
        c.setCurrentRule("/A/Allg/R", 0, 0);
        try {
            c.evaluateApplikationsBed("Bed", RtInternalIdentifier("0100001", {1, 1}, -2));
            ADD_FAILURE();
        } catch (const ValidatorException& e) {
            EXPECT_STREQ(e.what(), "Applikationsbedingung 'Bed' für Regel '/A/Allg/R' fehlt");
            EXPECT_EQ(e.getDatenart(), "10");
            EXPECT_EQ(e.getVzOderVersion(), "2018");
        }
    });
}

// Records the field id it was asked about. It answers true only when antwort is set and the set of
// present identifiers is not empty, and it throws "innen" when wirft is set.
class Bedingung : public IApplikationsBed {
public:
    bool antwort = true;
    bool wirft = false;
    std::string feld;
    bool evaluate(IDaten*, const IIdentifier& f, const IIdentifierSet&, IIdentifierSet& vorhandene,
                  ILogger*) override {
        if (wirft) throw std::runtime_error("innen");
        feld = f.getFeldId();
        return antwort && !vorhandene.empty();
    }
};

// The conditions are registered by name, so the command is built here instead of through lauf.
// True maps to 0 and false to 2. The field passed in arrives in its path form. A thrown exception
// is wrapped in a ValidatorException and also logged as an error.
TEST(ApplikationsBedTest, AnswersAndWrapsItsExceptions) {
    Kontext k;
    Bedingung ja, nein, wirft;
    nein.antwort = false;
    wirft.wirft = true;
    k.regeln.regeln = [&](MainValidatorController& c, const ValidierungsModus&) {
        c.setCurrentRule("/A/Allg/R", 0, 0);
        const RtInternalIdentifier id("0100001", {1, 1}, -2);
        EXPECT_EQ(c.evaluateApplikationsBed("ja", id), 0);
        EXPECT_EQ(ja.feld, "/A/Allg/0100001");
        EXPECT_EQ(c.evaluateApplikationsBed("nein", id), 2);
        try {
            c.evaluateApplikationsBed("wirft", id);
            ADD_FAILURE();
        } catch (const ValidatorException& e) {
            EXPECT_STREQ(e.what(), "Applikationsbedingung 'wirft' in Regel '/A/Allg/R' wirft Exception: 'innen'.");
        }
    };
    ValidationCommand kommando(&k.regeln, k.modus, &k.meta, &k.logger);
    kommando.checkAll(&k.daten, {{"ja", &ja}, {"nein", &nein}, {"wirft", &wirft}}, k.ergebnis);
    EXPECT_TRUE(k.logger.hat("error", "Applikationsbedingung 'wirft' in Regel '/A/Allg/R' wirft Exception: 'innen'."));
}

// The command is kept outside the run so that its store can be asked afterwards whether the value
// was marked invalid. The finding is filed under "formalePruefung", with the message built from
// the key "feldLeer".
TEST(FormalErrorOfARuleTest, ReportsThroughTheCommandAndMarksTheValue) {
    Kontext k;
    bool ungueltig = false;
    k.regeln.regeln = [&](MainValidatorController& c, const ValidierungsModus&) {
        c.setCurrentRule("/A/Allg/R", 0, 0);
        c.reportFormalError("0100001", punkt(-2, 1, 1), "feldLeer", 74, 1);
    };
    ValidationCommand kommando(&k.regeln, k.modus, &k.meta, &k.logger);
    kommando.checkAll(&k.daten, {}, k.ergebnis);
    ungueltig = kommando.getStore().isUngueltig(RtInternalIdentifier("0100001", {1, 1}, -2), false);
    ASSERT_EQ(k.ergebnis.funde.size(), 1u);
    EXPECT_EQ(k.ergebnis.funde[0].regel, "formalePruefung");
    EXPECT_EQ(k.ergebnis.funde[0].meldung, "Der Wert des Feldes '$0100001[1,1]$' darf kein Leerstring sein.");
    EXPECT_TRUE(ungueltig);
}

// Data kinds whose texts are not UTF-8 get the evaluation error in ISO-8859-15.
class Iso885915Test : public ::testing::Test {
protected:
    // The Xerces platform is initialised before the suite's tests and terminated after them.
    static void SetUpTestSuite() { xercesc::XMLPlatformUtils::Initialize(); }
    static void TearDownTestSuite() { xercesc::XMLPlatformUtils::Terminate(); }
};

TEST_F(Iso885915Test, EvaluationErrorIsTranscoded) {
    Kontext k;
    // Turning UTF-8 off makes messages go out in ISO-8859-15. The first text is UTF-8 and is
    // expected re-encoded. The second contains a byte that is not valid UTF-8 and is expected to
    // pass through unchanged.
    k.meta.utf8 = false;
    k.lauf([&](MainValidatorController& c, const ValidierungsModus&) {
        c.setCurrentRule("/A/Allg/R", 0, 0);
        c.reportEvaluationException("0100001", punkt(-2, 1, 1), "1", std::runtime_error("Gr\xC3\xB6\xC3\x9F" "e"));
        c.reportEvaluationException("0100001", punkt(-2, 1, 1), "1", std::runtime_error("roh \xFF"));
    });
    ASSERT_EQ(k.ergebnis.funde.size(), 2u);
    EXPECT_EQ(k.ergebnis.funde[0].meldung, "Es trat ein Fehler beim Auswerten der Datenpr\xFC" "fung auf: Gr\xF6\xDF" "e");
    EXPECT_EQ(k.ergebnis.funde[1].meldung, "Es trat ein Fehler beim Auswerten der Datenpr\xFC" "fung auf: roh \xFF");
}

// Four threads each run 20 checks. Every run has its own data, result, logger, rules and command,
// and only meta is shared. Forty messages per thread means two findings per run. m[1] is the
// rule's message: row 3 plus 1 gives 4, instance 2 gives Person B, and the value is taken at
// {2,3}. Every thread must match thread 0.
TEST(NebenlaeufigkeitTest, RunsOnSeveralThreadsShareOnlyTheMetadata) {
    Meta meta;
    std::vector<std::vector<std::string>> meldungen(4);
    std::vector<std::thread> faeden;
    for (std::size_t t = 0; t < meldungen.size(); ++t) {
        faeden.emplace_back([&meta, &meldungen, t] {
            for (int lauf = 0; lauf < 20; ++lauf) {
                Daten daten;
                daten.add("/A/Allg/0100001", {1, 1}, -2, "");
                daten.add("/A/Allg/0100002", {2, 3}, -2, "7,00");
                Ergebnis ergebnis;
                Logger logger;
                Regelmenge regeln;
                regeln.regeln = [](MainValidatorController& c, const ValidierungsModus&) {
                    c.setCurrentRule("/A/Allg/R", 0, 0);
                    c.reportFinding("0100002", punkt(-2, 2, 3), "1",
                                    "$#1+1$ $#LfdNr.AnlageNBez$ $0100002@-2@e@e.Wert$");
                };
                ValidationCommand kommando(&regeln, ValidierungsModus(), &meta, &logger);
                kommando.checkAll(&daten, {}, ergebnis);
                for (const Fund& f : ergebnis.funde) meldungen[t].push_back(f.meldung);
            }
        });
    }
    for (std::thread& f : faeden) f.join();
    for (const auto& m : meldungen) {
        ASSERT_EQ(m.size(), 40u);
        EXPECT_EQ(m[1], "4 Ehefrau/Person B 7,00");
        EXPECT_EQ(m, meldungen[0]);
    }
}

} // namespace
