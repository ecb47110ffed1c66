/*
 * Tests how the ZrvValidator step drives a rule validator and turns its findings into a result
 * code and log lines. A FakeValidator stands in for the rule engine: it records what each run
 * hands it and then calls a test-supplied callback that adds findings or throws. Each test sets
 * the control data, metadata or conditions, calls run through pruefe, and checks the return code,
 * the recorded arguments, the collected fields and the protocol. Parameterised suites cover the
 * rule kind chosen from the control wishes and the codes and log lines produced by different mixes
 * of findings.
 */
#include "comp/quorzrv2/ResultCodes.h"
#include "comp/quorzrv2/ZrvErgebnisAdapter.h"
#include "comp/quorzrv2/ZrvLoggerAdapter.h"
#include "comp/quorzrv2/ZrvValidator.h"
#include "host/standin/ControlData.h"
#include "host/standin/Einstellungen.h"
#include "formats/IDefdatenSteuernummer.h"
#include "runtime/Exceptions.h"
#include "runtime/IErgebnis.h"
#include "runtime/ValidierungsModus.h"
#include "tests/comp/AnreicherungFakes.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace iface = quor::plugin2::iface;
namespace standin = quor::plugin2::standin;
using quor::zrv2::Verarbeitungsergebnis;
using quor::zrv2::ZRVDaten;
using quor::zrv2::ZRVIdentifier;
using quor::zrv2::ZrvValidator;
using varnokrules_35_0::ExternalIdentifierSet;
using varnokrules_35_0::IErgebnis;
using varnokrules_35_0::ValidierungsModus;

namespace {

// Empty identifier set passed for all three set arguments of addHinweis and addFehler, so findings
// carry only their main identifier.
const ExternalIdentifierSet kLeer;

// Identifier as text, sub-area and indices, to compare what the validator received.
using IdText = std::tuple<std::string, int, std::vector<int>>;

// A validator whose run is a callback; it records what it was handed.
class FakeValidator : public varnokrules_35_0::IVRValidator {
public:
    // Full check: counts the call, records the run's arguments, then runs the callback, so
    // anything the callback throws leaves the counters and records already set.
    void checkAll(varnokrules_35_0::IDaten* daten, const varnokrules_35_0::ApplikationsBedingungen& bedingungen,
                  IErgebnis& ergebnis, const ValidierungsModus& modus, varnokrules_35_0::ILogger* logger) override {
        ++vollpruefungen;
        merke(daten, bedingungen, modus, logger);
        lauf(ergebnis, modus);
    }
    // Partial check: adds every field it is given to teilfelder before the callback runs, so the
    // fields stay recorded even when the callback throws.
    void check(varnokrules_35_0::IDaten* daten, const varnokrules_35_0::IIdentifierSet& felder,
               const varnokrules_35_0::ApplikationsBedingungen& bedingungen, IErgebnis& ergebnis,
               const ValidierungsModus& modus, varnokrules_35_0::ILogger* logger) override {
        ++teilpruefungen;
        for (const auto* f : felder) {
            teilfelder.insert(IdText(f->getFeldId(), f->getUsb(), f->getIndizes()));
        }
        merke(daten, bedingungen, modus, logger);
        lauf(ergebnis, modus);
    }
    varnokrules_35_0::IMetaDatenartVZApp* getMeta() override { return &meta; }
    // Always answers an empty value, whatever the key.
    boost::any getProperty(const std::string&) override { return boost::any(); }

    anreicherung::Meta meta;
    // Does nothing by default, so a run without a test-supplied callback produces no findings.
    std::function<void(IErgebnis&, const ValidierungsModus&)> lauf = [](IErgebnis&, const ValidierungsModus&) {};
    int vollpruefungen = 0;
    int teilpruefungen = 0;
    // Grows across runs and is never cleared, unlike the scalar records that merke overwrites on
    // each run.
    std::set<IdText> teilfelder;
    varnokrules_35_0::IDaten* daten = nullptr;
    // Sentinel -1 shows that no run has happened yet.
    int regelart = -1;
    int pruefungsart = -1;
    bool mitDefdaten = false;
    bool loggerGegeben = false;
    // Accumulates condition names over all runs.
    std::set<std::string> bedingungsNamen;

private:
    // Keeps only the last run's data pointer, rule kind, check kind and presence flags, so after
    // several runs they describe the latest one.
    void merke(varnokrules_35_0::IDaten* d, const varnokrules_35_0::ApplikationsBedingungen& bedingungen,
               const ValidierungsModus& modus, varnokrules_35_0::ILogger* logger) {
        daten = d;
        regelart = modus.getRegelart();
        pruefungsart = modus.getPruefungsart();
        mitDefdaten = modus.getDefdatenSteuernummer() != nullptr;
        loggerGegeben = logger != nullptr;
        for (const auto& b : bedingungen) {
            bedingungsNamen.insert(b.first);
        }
    }
};

// Fixture whose base supplies the context and the protocol that geloggt reads; the step wraps the
// fake validator by pointer.
class ZrvValidatorTest : public anreicherung::MitProtokoll {
protected:
    // Runs the step once on the fixture's control data, data, context and result, returning its
    // code.
    int pruefe() { return schritt.run(control, daten, context, ergebnis); }

    FakeValidator validator;
    // Declared after validator so the pointer it stores refers to an already constructed member.
    ZrvValidator schritt{&validator};
    standin::ControlData control;
    ZRVDaten daten;
    Verarbeitungsergebnis ergebnis;
};

// ---------------------------------------------------------------- rule kind

struct RegelartFall {
    const char* name;
    bool fehler;
    bool hinweise;
    // Expected rule kind: both wishes give 2, hints alone give 1, errors alone or neither give 0.
    int regelart;
};

class Regelart : public ZrvValidatorTest, public testing::WithParamInterface<RegelartFall> {};

TEST_P(Regelart, FollowsTheWishesOfTheControlData) {
    control.setFehlerGewuenscht(GetParam().fehler);
    control.setHinweiseGewuenscht(GetParam().hinweise);
    pruefe();
    EXPECT_EQ(validator.regelart, GetParam().regelart);
    // In every case the run is a full check, is handed the fixture's data, gets a logger, and gets
    // tax number data because the fixture's context has the service.
    EXPECT_EQ(validator.pruefungsart, ValidierungsModus::GESAMT_PRUEFUNG);
    EXPECT_EQ(validator.daten, &daten);
    EXPECT_TRUE(validator.loggerGegeben);
    EXPECT_TRUE(validator.mitDefdaten);
}

// The case name becomes the test name suffix, so each name must be a valid and unique identifier.
INSTANTIATE_TEST_SUITE_P(Faelle, Regelart,
                         testing::Values(RegelartFall{"FehlerUndHinweise", true, true, 2},
                                         RegelartFall{"NurHinweise", false, true, 1},
                                         RegelartFall{"NurFehler", true, false, 0},
                                         RegelartFall{"Keines", false, false, 0}),
                         [](const testing::TestParamInfo<RegelartFall>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- result codes

// One finding the fake validator reports: 'H' hint, '0'/'1'/'2' error of that category, 'T' "testIDNummer".
struct ErgebnisFall {
    const char* name;
    const char* befunde;
    bool testIdErlaubt;
    int code;
    int level;
    const char* zeile;
};

class Ergebniscode : public ZrvValidatorTest, public testing::WithParamInterface<ErgebnisFall> {};

TEST_P(Ergebniscode, CountsOfTheFindingsGiveCodeAndLogLine) {
    const ErgebnisFall& f = GetParam();
    control.setTestIdNrErlaubt(f.testIdErlaubt);
    // Captures f by reference; the callback only runs inside pruefe below, while f is still alive.
    validator.lauf = [&](IErgebnis& e, const ValidierungsModus&) {
        const ZRVIdentifier id("/ESt1A/A/0100001");
        // Walks the finding string one character at a time; an empty string adds nothing.
        for (const char* b = f.befunde; *b != '\0'; ++b) {
            if (*b == 'H') {
                e.addHinweis("R", "2", id, "h", 1, kLeer, kLeer, kLeer);
            } else if (*b == 'T') {
                e.addFehler("R", "testIDNummer", id, "t", 1, kLeer, kLeer, kLeer);
            } else {
                // Digits become the error category, e.g. '2' gives category 2.
                e.addFehler("R", "1", id, "f", *b - '0', kLeer, kLeer, kLeer);
            }
        }
    };
    EXPECT_EQ(pruefe(), f.code);
    EXPECT_TRUE(geloggt(f.level, f.zeile));
}

// Errors of categories 0 and 1 count as errors and give 610001002 with an error count line, so
// "0H1H0" counts 3. A category 2 error and a testIDNummer error dropped while test IDs are allowed
// count as neither, so with one hint the code is 610001003 and the line reports 1 hint. When test
// IDs are not allowed, the testIDNummer finding counts as an error. No findings give 0 and a level
// 1 line.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Ergebniscode,
    testing::Values(
        ErgebnisFall{"KeineBefunde", "", false, 0, 1, "Beende Validierung: Keine Fehler gefunden"},
        ErgebnisFall{"DreiHinweise", "HHH", false, 610001003, 2, "Es wurden 3 Hinweise gefunden"},
        ErgebnisFall{"FehlerBeiderKategorienZaehlenHinweiseNicht", "0H1H0", false, 610001002, 2,
                     "Es wurden 3 Plausibilisierungsfehler gefunden"},
        ErgebnisFall{"FehlerKategorie2ZaehltNicht", "2H", false, 610001003, 2, "Es wurden 1 Hinweise gefunden"},
        ErgebnisFall{"VerworfeneTestIdNummerZaehltNicht", "TH", true, 610001003, 2, "Es wurden 1 Hinweise gefunden"},
        ErgebnisFall{"TestIdNummerNichtErlaubtZaehlt", "T", false, 610001002, 2,
                     "Es wurden 1 Plausibilisierungsfehler gefunden"}),
    [](const testing::TestParamInfo<ErgebnisFall>& info) { return std::string(info.param.name); });

TEST_F(ZrvValidatorTest, ValidatorExceptionAnswersInternalErrorAndKeepsEarlierFindings) {
    validator.lauf = [](IErgebnis& e, const ValidierungsModus&) {
        e.addFehler("R", "1", ZRVIdentifier("/ESt1A/A/0100001"), "f", 1, kLeer, kLeer, kLeer);
        throw varnokrules_35_0::ValidatorException("ESt", "2018", "10", "Regelwerk defekt");
    };
    // A ValidatorException is caught and answered with 610001032; its message goes into a level 4
    // line.
    EXPECT_EQ(pruefe(), 610001032);
    EXPECT_TRUE(geloggt(4, "Aufruf des Validators scheiterte: Regelwerk defekt"));
    // The error added before the throw is still in the result.
    EXPECT_EQ(ergebnis.getFehlerAnzahl(), 1u);
}

// Any exception other than ValidatorException leaves run in both check kinds.
TEST_F(ZrvValidatorTest, OtherExceptionsPropagateAlsoFromAPartialCheckWithCollectedFields) {
    validator.meta.addContainer("/ESt1A");
    validator.meta.addFeld("0100001", "/ESt1A/0100001", true, "/ESt1A");
    validator.lauf = [](IErgebnis&, const ValidierungsModus&) { throw std::runtime_error("anders"); };
    EXPECT_THROW(pruefe(), std::runtime_error);
    // The second run switches to a partial check on the same fixture, so the field is gathered
    // from metadata before the callback throws.
    control.setTeilpruefung(true);
    EXPECT_THROW(pruefe(), std::runtime_error);
    // Exactly one field, the first-page field 0100001, reached the fake before the throw.
    EXPECT_EQ(validator.teilfelder.size(), 1u);
}

TEST_F(ZrvValidatorTest, FieldTextOfTheRecordsFollowsTheMetadataFlag) {
    validator.meta.werte.set("Feldnamen_Eindeutig", false);
    validator.lauf = [](IErgebnis& e, const ValidierungsModus&) {
        e.addFehler("R", "1", ZRVIdentifier("/ESt1A/A/0100001"), "f", 1, kLeer, kLeer, kLeer);
    };
    pruefe();
    // With Feldnamen_Eindeutig false, the record keeps the full path as its field identifier.
    EXPECT_EQ(ergebnis.getFehler(0).Feldidentifikator, "/ESt1A/A/0100001");
}

// The tax number data handed to the run answers queries through the context's tax number service;
// the fake service knows 9198.
TEST_F(ZrvValidatorTest, TaxNumberDataOfTheRunAnswerFromTheHostService) {
    bool bekannt = false;
    validator.lauf = [&](IErgebnis&, const ValidierungsModus& modus) {
        bekannt = modus.getDefdatenSteuernummer()->isBundesfinanzamtsnummer(9198);
    };
    pruefe();
    EXPECT_TRUE(bekannt);
}

TEST_F(ZrvValidatorTest, WithoutTaxNumberServiceTheRunGetsNoTaxNumberData) {
    // A context without any services: the validator still runs once, but the mode carries no tax
    // number data.
    const quor::zrv2::ProcessingContext ohne(nullptr, nullptr, nullptr);
    schritt.run(control, daten, ohne, ergebnis);
    EXPECT_EQ(validator.vollpruefungen, 1);
    EXPECT_FALSE(validator.mitDefdaten);
}

// ---------------------------------------------------------------- partial check

TEST_F(ZrvValidatorTest, PartialCheckPassesFirstPageFieldsOfTheMainFormAndItsSubContainers) {
    // Builds a tree: /ESt1A with two nested sub-containers, plus a separate root /Kind that is not
    // part of the main form.
    auto& meta = validator.meta;
    meta.addContainer("/ESt1A");
    meta.addContainer("/ESt1A/Allgemeine_Angaben", "/ESt1A");
    meta.addContainer("/ESt1A/Allgemeine_Angaben/TOLM", "/ESt1A/Allgemeine_Angaben");
    meta.addContainer("/Kind");
    meta.addFeld("0100001", "/ESt1A/Allgemeine_Angaben/0100001", true, "/ESt1A/Allgemeine_Angaben");
    // The false flag marks a field that is not on the first page, so it must stay out of the set.
    meta.addFeld("0100002", "/ESt1A/Allgemeine_Angaben/0100002", false, "/ESt1A/Allgemeine_Angaben");
    meta.addFeld("0100604", "/ESt1A/Allgemeine_Angaben/TOLM/0100604", true, "/ESt1A/Allgemeine_Angaben/TOLM");
    meta.addFeld("0100900", "/ESt1A/0100900", true, "/ESt1A");
    meta.addFeld("0500001", "/Kind/0500001", true, "/Kind");
    control.setTeilpruefung(true);

    EXPECT_EQ(pruefe(), 0);
    EXPECT_EQ(validator.teilpruefungen, 1);
    EXPECT_EQ(validator.vollpruefungen, 0);
    // Only the three first-page fields below /ESt1A arrive, each with sub-area -2 and indices {0,
    // 0}; 0100002 and the /Kind field are left out.
    const std::set<IdText> erwartet{
        IdText("/ESt1A/Allgemeine_Angaben/0100001", -2, {0, 0}),
        IdText("/ESt1A/Allgemeine_Angaben/TOLM/0100604", -2, {0, 0}),
        IdText("/ESt1A/0100900", -2, {0, 0}),
    };
    EXPECT_EQ(validator.teilfelder, erwartet);
}

TEST_F(ZrvValidatorTest, PartialCheckSkipsNullEntriesWithALogLine) {
    auto& meta = validator.meta;
    auto& wurzel = meta.addContainer("/ESt1A");
    meta.addFeld("0100001", "/ESt1A/0100001", true, "/ESt1A");
    // Null entries are pushed directly and then published, so the step sees them next to the real
    // field.
    wurzel.felder.push_back(nullptr);
    wurzel.kinder.push_back(nullptr);
    wurzel.veroeffentlichen();
    control.setTeilpruefung(true);

    pruefe();
    EXPECT_EQ(validator.teilfelder, (std::set<IdText>{IdText("/ESt1A/0100001", -2, {0, 0})}));
    // Each null entry is skipped with its own level 4 line naming the container context.
    EXPECT_TRUE(geloggt(4, "Unerwarteter Fehler: MetaFeld in Kontext /ESt1A ist NULL."));
    EXPECT_TRUE(geloggt(4, "Unerwarteter Fehler: MetaContainer in Kontext /ESt1A ist NULL."));
}

// With no /ESt1A container at all, the step still calls the partial check, once, with no fields
// and returns 0.
TEST_F(ZrvValidatorTest, PartialCheckWithoutMainFormContainerChecksAnEmptySet) {
    control.setTeilpruefung(true);
    EXPECT_EQ(pruefe(), 0);
    EXPECT_EQ(validator.teilpruefungen, 1);
    EXPECT_TRUE(validator.teilfelder.empty());
    EXPECT_TRUE(geloggt(4, "Unerwarteter Fehler: MetaContainer für Kontext /ESt1A ist NULL."));
}

// ---------------------------------------------------------------- debug switch and conditions

TEST_F(ZrvValidatorTest, DebugSwitchIsOffByDefaultAndAnnouncedWhenOn) {
    standin::Einstellungen einstellungen;
    // Makes the host factory hand out this local settings object, which must outlive both runs
    // below.
    standin::FactoryTable::installTyped<iface::FACTORY_EINSTELLUNGEN>(
        [&](iface::IPluginContext*) { return &einstellungen; });
    const std::string warnung = "Debug-Protokollierung des Validators ist eingeschaltet: vollständige "
                                "Steuerfalldaten werden in das Protokoll geschrieben";
    pruefe();
    // The warning comes at level 3 and only once the debug key is set to true.
    EXPECT_FALSE(geloggt(3, warnung));
    einstellungen.setBool(quor::zrv2::ZrvLoggerAdapter::debugSchluessel(), true);
    pruefe();
    EXPECT_TRUE(geloggt(3, warnung));
}

// A condition that always holds; the test only uses it to see which run data the step hands it.
class Bedingung : public quor::zrv2::ZrvApplikationsbedingung {
public:
    bool evaluate(varnokrules_35_0::IDaten*, const varnokrules_35_0::IIdentifier&,
                  const varnokrules_35_0::IIdentifierSet&, varnokrules_35_0::IIdentifierSet&,
                  varnokrules_35_0::ILogger*) override {
        return true;
    }
};

TEST_F(ZrvValidatorTest, RegisteredConditionIsHandedTheRunBeforeTheValidatorRuns) {
    auto bedingung = boost::shared_ptr<Bedingung>(new Bedingung);
    schritt.addApplikationsbedingung("IstTestfall", bedingung);
    const ZRVDaten* gesehen = nullptr;
    // Reads the condition's data inside the validator run, so the check proves it was set before
    // the validator started.
    validator.lauf = [&](IErgebnis&, const ValidierungsModus&) { gesehen = bedingung->getDaten(); };
    pruefe();
    EXPECT_EQ(gesehen, &daten);
    EXPECT_EQ(bedingung->getControlData(), &control);
    EXPECT_EQ(bedingung->getContext(), &context);
    // The registration name reaches the validator in its conditions map.
    EXPECT_EQ(validator.bedingungsNamen, (std::set<std::string>{"IstTestfall"}));
}

// Constructing the step with a null validator throws std::invalid_argument.
TEST(ZrvValidatorOhneValidator, IsRefused) { EXPECT_THROW(ZrvValidator(nullptr), std::invalid_argument); }

} // namespace
