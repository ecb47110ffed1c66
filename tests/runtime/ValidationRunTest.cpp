/*
 * Drives ValidationCommand over the fakes and checks what reaches the Ergebnis, the logger and the
 * command's FieldValueStore. Cases cover each combination of check kind and rule kind, every
 * formal-check finding with its exact key and text, which values get stored, how rule runtime
 * errors become findings, partial checks over chosen fields, index slicing and timing texts. Lauf
 * builds a new command for each run and keeps it, so its store and counters can be read after the
 * run.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ValidationRunFakes.h"
#include "runtime/IndexVectorSlice.h"
#include "runtime/IterationSpace.h"
#include "runtime/IterationSpaceIterator.h"
#include "runtime/IterationState.h"
#include "runtime/ValidationCommand.h"

namespace {

using namespace rtlauf;

// The IndexVector order is sub-area, instance, row.
IterationState punkt(int usb, int instanz, int zeile) { return IterationState(IndexVector{usb, instanz, zeile}, ""); }

// One run over the made-up data kind; the command stays for inspection.
struct Lauf {
    Meta meta;
    Daten daten;
    Ergebnis ergebnis;
    Logger logger;
    Regelmenge regeln;
    ValidierungsModus modus;
    std::unique_ptr<ValidationCommand> kommando;

    // reset destroys any earlier command first, so the store always belongs to the latest run;
    // findings collect in ergebnis across runs.
    void checkAll() {
        kommando.reset(new ValidationCommand(&regeln, modus, &meta, &logger));
        kommando->checkAll(&daten, {}, ergebnis);
    }
    void check(const IIdentifierSet& felder) {
        kommando.reset(new ValidationCommand(&regeln, modus, &meta, &logger));
        kommando->check(&daten, felder, {}, ergebnis);
    }
    // Findings as "F:key" (error) or "H:key" (hint), in order.
    std::vector<std::string> funde() const {
        std::vector<std::string> f;
        for (const Fund& x : ergebnis.funde) f.push_back((x.fehler ? "F:" : "H:") + x.schluessel);
        return f;
    }
    // Valid only after checkAll or check, because kommando is empty until then.
    const FieldValueStore& store() const { return kommando->getStore(); }
};

// The generated rule set in small: error rules for rule kind 0, hint rules for 1, both for 2.
void fehlerUndHinweisRegeln(MainValidatorController& k, const ValidierungsModus& m) {
    // Rule kind 0 and 2 run the error rule, and 1 and 2 run the hint rule below; both report at
    // instance 1, row 1, without a sub-area.
    if (m.getRegelart() != ValidierungsModus::HINWEIS) {
        k.setCurrentRule("/A/Allg/Fehlerregel", 0, 0);
        k.reportFinding("0100001", punkt(-2, 1, 1), "101", "Fehler");
    }
    if (m.getRegelart() != ValidierungsModus::FEHLER) {
        k.setCurrentRule("/A/Allg/Hinweisregel", 1, 0);
        k.reportFinding("0100001", punkt(-2, 1, 1), "201", "Hinweis");
    }
}

// pruefungsart 0 means formal check only, 1 full check that stops after formal errors, and 2 full
// check; regelart 0 errors, 1 hints, 2 both. regelnLaufen expects prepare, checkAll and the start
// line once each.
struct ModusFall {
    const char* name;
    int pruefungsart;
    int regelart;
    bool formalerFehler;
    std::vector<std::string> funde;
    bool regelnLaufen;
};

class ModusTest : public ::testing::TestWithParam<ModusFall> {};

TEST_P(ModusTest, FormalCheckAndRulesFollowTheMode) {
    const ModusFall& fall = GetParam();
    Lauf lauf;
    lauf.daten.add("/A/Allg/0100001", {1, 1}, -2, "gut");
    // An empty value at instance 2 adds the formal error feldLeer.
    if (fall.formalerFehler) lauf.daten.add("/A/Allg/0100001", {2, 1}, -2, "");
    lauf.modus.setPruefungsart(fall.pruefungsart);
    lauf.modus.setRegelart(fall.regelart);
    lauf.regeln.regeln = fehlerUndHinweisRegeln;
    lauf.checkAll();
    EXPECT_EQ(lauf.funde(), fall.funde);
    EXPECT_EQ(lauf.regeln.prepareAufrufe, fall.regelnLaufen ? 1 : 0);
    EXPECT_EQ(lauf.regeln.checkAllAufrufe, fall.regelnLaufen ? 1 : 0);
    EXPECT_EQ(lauf.logger.hat("info", "Starte alleRegeln"), fall.regelnLaufen);
}

// Formal errors show up only when errors are wanted; with hints only they are neither reported nor
// stop the rules, which is why StopModeHintsHideFormalErrors still runs the rules and gives H:201.
const ModusFall kModusFaelle[] = {
    {"FormalOnlyErrors", 0, 0, true, {"F:feldLeer"}, false},
    {"FormalOnlyHints", 0, 1, true, {}, false},
    {"FormalOnlyAll", 0, 2, false, {}, false},
    {"StopAfterFormalErrors", 1, 0, true, {"F:feldLeer"}, false},
    {"StopModeCleanData", 1, 2, false, {"F:101", "H:201"}, true},
    {"StopModeHintsHideFormalErrors", 1, 1, true, {"H:201"}, true},
    {"FullCheckErrors", 2, 0, true, {"F:feldLeer", "F:101"}, true},
    {"FullCheckHints", 2, 1, true, {"H:201"}, true},
    {"FullCheckAll", 2, 2, true, {"F:feldLeer", "F:101", "H:201"}, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, ModusTest, ::testing::ValuesIn(kModusFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// Even with no data a formal-only run logs why it stops before the rules.
TEST(ModusTest, FormalOnlySaysWhyItStops) {
    Lauf lauf;
    lauf.modus.setPruefungsart(0);
    lauf.checkAll();
    EXPECT_TRUE(lauf.logger.hat("info", "Ende der Plausibilitaetspruefung, da nur formale Pruefung."));
}

// A test number is reported as an error but does not stop the run, is stored and is counted; a
// real formal error next to it (the leading blank in " x") still stops the rules.
TEST(ModusTest, StopModeLetsTestNumbersPassButNotRealErrors) {
    Lauf nurTestnummer;
    nurTestnummer.modus.setPruefungsart(1);
    nurTestnummer.daten.add("/A/Allg/0100004", {1, 1}, -2, "TEST");
    nurTestnummer.checkAll();
    EXPECT_EQ(nurTestnummer.funde(), std::vector<std::string>{"F:testIDNummer"});
    EXPECT_EQ(nurTestnummer.regeln.checkAllAufrufe, 1);
    EXPECT_EQ(nurTestnummer.kommando->getTestNummernAnzahl(), 1);
    EXPECT_EQ(nurTestnummer.store().getExternerWert(RtInternalIdentifier("0100004", {1, 1}, -2)), "TEST");

    Lauf mitFehler;
    mitFehler.modus.setPruefungsart(1);
    mitFehler.daten.add("/A/Allg/0100004", {1, 1}, -2, "TEST");
    mitFehler.daten.add("/A/Allg/0100001", {1, 1}, -2, " x");
    mitFehler.checkAll();
    EXPECT_EQ(mitFehler.regeln.checkAllAufrufe, 0);
    EXPECT_TRUE(mitFehler.logger.hat("info", "Ende der Plausibilitaetspruefung, da Fehlern in der formalen Pruefung"));
}

// One formal-check case: field, its indices, sub-area and value, and the expected key and exact
// message.
struct FormalFall {
    const char* name;
    const char* pfad;
    std::vector<int> indizes;
    int usb;
    std::string wert;
    const char* key;
    std::string meldung;
};

class FormalTest : public ::testing::TestWithParam<FormalFall> {};

// Every case yields one error of rule formalePruefung with category 1 whose referenced set is just
// the field itself; the value is never stored.
TEST_P(FormalTest, ReportsOneFindingWithItsExactText) {
    const FormalFall& fall = GetParam();
    Lauf lauf;
    lauf.daten.add(fall.pfad, fall.indizes, fall.usb, fall.wert);
    lauf.checkAll();
    ASSERT_EQ(lauf.ergebnis.funde.size(), 1u) << ::testing::PrintToString(lauf.funde());
    const Fund& fund = lauf.ergebnis.funde[0];
    const RtExternalIdentifier feld(fall.pfad, fall.indizes, fall.usb);
    EXPECT_TRUE(fund.fehler);
    EXPECT_EQ(fund.regel, "formalePruefung");
    EXPECT_EQ(fund.schluessel, fall.key);
    EXPECT_EQ(fund.meldung, fall.meldung);
    EXPECT_EQ(fund.kategorie, 1);
    EXPECT_EQ(fund.feld, feld);
    EXPECT_EQ(fund.referenziert, ExternalIdentifierSet{feld});
    // A value with a finding is never stored.
    EXPECT_TRUE(lauf.store().getExternerWert(RtInternalIdentifier(lauf.meta.getUniqueName(fall.pfad),
                                                                   IndexVector(fall.indizes.begin(),
                                                                               fall.indizes.end()),
                                                                   fall.usb))
                    .empty());
}

// The rows follow from Meta: 0100001 expects two indices and at most instance 2; 0100002 allows
// rows up to 3 and gets "1,00" to pass its number format; 0100004's own format has no length
// limit, so 100000 characters trip only the general limit; " a " gives only the leading-blank
// finding.
const FormalFall kFormalFaelle[] = {
    {"WrongIndexCount", "/A/Allg/0100001", {1}, -2, "x", "falscheAnzahlIndices",
     "Für das Feld '/A/Allg/0100001' wurden 1 Indices spezifiziert, aber 2 Indices erwartet."},
    {"InstanceZero", "/A/Allg/0100001", {0, 1}, -2, "x", "zuKleineLfdNummer",
     "Das Feld '$0100001[0,1]$' befindet sich auf einem Vordruck mit ungültiger Nummer."},
    {"RowZero", "/A/Allg/0100001", {1, 0}, -2, "x", "zuKleineZeile",
     "Das Feld '$0100001[1,0]$' hat eine ungültige Zeilennummer."},
    {"InnerGroupZero", "/C/Grp/0300001", {1, 0, 1}, -2, "x", "zuKleineKontextnummer",
     "Die Instanznummer für Kontext '/C/Grp' wurde mit 0 spezifiziert, es sind aber nur Zahlen größer 0 erlaubt."},
    {"InstanceTooLarge", "/A/Allg/0100001", {3, 1}, -2, "x", "zuGrosseLfdNummer",
     "Laufende Nummer für das Feld '$0100001[3,1]$' ist größer als die maximal erlaubte laufende Nummer."},
    {"RowTooLarge", "/A/Allg/0100002", {1, 4}, -2, "1,00", "zuGrosseZeile",
     "Zeilenangabe für das Feld '$0100002[1,4]$' ist größer als die maximal erlaubte Zeilenangabe."},
    {"InnerGroupTooLarge", "/C/Grp/0300001", {1, 5, 1}, -2, "x", "zuGrosseKontextnummer",
     "Die Instanznummer für Kontext '/C/Grp' wurde mit 5 spezifiziert, es sind aber maximal 4 erlaubt."},
    {"SubAreaWithoutSubAreas", "/A/Allg/0100001", {1, 1}, 1, "x", "usbAngegebenBeiMaxUsbNull",
     "Für das Feld '$0100001[1,1]$' wurde ein USB angegeben, obwohl es auf einem Vordruck ohne USB liegt."},
    {"NoSubArea", "/B/Usb/0200001", {1, 1}, -2, "x", "keinUsbAngegeben",
     "Für das Feld '$0200001[1,1]$' wurde kein oder ein ungültiger USB angegeben."},
    {"SubAreaZero", "/B/Usb/0200001", {1, 1}, 0, "x", "zuKleinerUsb",
     "Das Feld '$0200001[1,1]$' hat einen ungültigen USB."},
    {"SubAreaTooLarge", "/B/Usb/0200001", {1, 1}, 4, "x", "zuGrosserUsb",
     "Der angegebene USB für das Feld '$0200001[1,1]$' ist größer als der maximal erlaubte USB."},
    {"Empty", "/A/Allg/0100001", {1, 1}, -2, "", "feldLeer",
     "Der Wert des Feldes '$0100001[1,1]$' darf kein Leerstring sein."},
    {"TooLong", "/A/Allg/0100004", {1, 1}, -2, std::string(100000, 'a'), "wertZuLang",
     "Der Wert des Feldes '$0100004[1,1]$' überschreitet die maximal erlaubte Anzahl an Zeichen."},
    {"IllegalCharacter", "/A/Allg/0100001", {1, 1}, -2, "5 \u20AC", "ZeichenNichtImZeichensatz",
     "Das Feld '$0100001[1,1]$' enthält ein oder mehrere ungültige Zeichen."},
    {"LeadingBlank", "/A/Allg/0100001", {1, 1}, -2, " a", "fuehrendesBlank",
     "Der Wert des Feldes '$0100001[1,1]$' darf nicht mit einem Leerzeichen beginnen."},
    {"BlanksOnBothSidesOnce", "/A/Allg/0100001", {1, 1}, -2, " a ", "fuehrendesBlank",
     "Der Wert des Feldes '$0100001[1,1]$' darf nicht mit einem Leerzeichen beginnen."},
    {"TrailingBlank", "/A/Allg/0100001", {1, 1}, -2, "a ", "nachfolgendesBlank",
     "Der Wert des Feldes '$0100001[1,1]$' darf nicht mit einem Leerzeichen enden."},
    {"FormatOfTheField", "/A/Allg/0100001", {1, 1}, -2, "abcdefghijk", "stringZuLang",
     "Das Feld '$0100001[1,1]$' darf maximal 10 Zeichen enthalten."},
};

INSTANTIATE_TEST_SUITE_P(Cases, FormalTest, ::testing::ValuesIn(kFormalFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// Each unknown path is reported once, however many values it has, with indices set to 0 and a
// sub-area of 5 set to 0 while -2 stays -2; 8888888 comes first because values are ordered by
// path.
TEST(FormalTest, UnknownPathIsReportedOnceWithOpenIndices) {
    Lauf lauf;
    lauf.daten.add("/X/Y/9999999", {1, 2}, -2, "a");
    lauf.daten.add("/X/Y/9999999", {2, 2}, -2, "b");
    lauf.daten.add("/X/Y/8888888", {1}, 5, "c");
    lauf.checkAll();
    ASSERT_EQ(lauf.ergebnis.funde.size(), 2u);
    EXPECT_EQ(lauf.ergebnis.funde[0].feld, RtExternalIdentifier("/X/Y/8888888", {0}, 0));
    EXPECT_EQ(lauf.ergebnis.funde[1].feld, RtExternalIdentifier("/X/Y/9999999", {0, 0}, -2));
    EXPECT_EQ(lauf.ergebnis.funde[1].schluessel, "feldUnbekannt");
    EXPECT_EQ(lauf.ergebnis.funde[1].meldung,
              "Das Feld '$9999999[0,0]$' wird im angegebenen Veranlagungszeitraum bzw. bei der angegebenen "
              "Veranlagungsart nicht unterstützt.");
}

TEST(FormalTest, UndescribedFieldOfAnIncompleteTableIsAHintAndTheRunGoesOn) {
    for (const auto modus : {ValidierungsModus::GESAMT_PRUEFUNG_MIT_ABBRUCH_BEI_FORMALEN_FEHLERN,
                             ValidierungsModus::GESAMT_PRUEFUNG}) {
        Lauf lauf;
        lauf.meta.unbeschrieben = {"0109999"};
        lauf.modus.setPruefungsart(modus);
        lauf.modus.setRegelart(ValidierungsModus::ALLE);
        lauf.regeln.regeln = fehlerUndHinweisRegeln;
        // The id has no slash, matches an id in unbeschrieben, and has two values at different
        // rows.
        lauf.daten.add("0109999", {2, 3}, -2, "52340,17");
        lauf.daten.add("0109999", {2, 5}, -2, "frei");
        lauf.checkAll();
        // One hint with the unknown-field key and text for the id, whatever its values, at the
        // instance and row where the declaration first holds it; the rules run as after a clean
        // formal check, even where formal errors stop the run.
        EXPECT_EQ(lauf.funde(), (std::vector<std::string>{"H:feldUnbekannt", "F:101", "H:201"})) << modus;
        ASSERT_EQ(lauf.ergebnis.funde.size(), 3u);
        EXPECT_EQ(lauf.ergebnis.funde[0].feld, RtExternalIdentifier("0109999", {2, 3}, -2));
        EXPECT_EQ(lauf.ergebnis.funde[0].meldung,
                  "Das Feld '$0109999[2,3]$' wird im angegebenen Veranlagungszeitraum bzw. bei der angegebenen "
                  "Veranlagungsart nicht unterstützt.");
        EXPECT_FALSE(lauf.store().hasWert(RtInternalIdentifier("0109999", {1, 1}, -2)));
    }
}

// Unlike an unknown path, each value with the wrong number of indices is reported on its own.
TEST(FormalTest, TwoValuesWithWrongIndexCountGiveTwoFindings) {
    Lauf lauf;
    lauf.daten.add("/A/Allg/0100001", {1}, -2, "a");
    lauf.daten.add("/A/Allg/0100001", {2}, -2, "b");
    lauf.checkAll();
    EXPECT_EQ(lauf.funde(), (std::vector<std::string>{"F:falscheAnzahlIndices", "F:falscheAnzahlIndices"}));
}

// 99999 ü take 199998 bytes but count as 99999 characters because the data are UTF-8, so both
// values stay under the limit that 100000 characters exceed.
TEST(FormalTest, LengthLimitCountsCodePointsOfUtf8Data) {
    Lauf lauf;
    std::string lang;
    for (int i = 0; i < 99999; ++i) lang += "\xC3\xBC";  // 99999 x u-umlaut, 199998 bytes
    lauf.daten.add("/A/Allg/0100004", {1, 1}, -2, lang);
    lauf.daten.add("/A/Allg/0100004", {2, 1}, -2, std::string(99999, 'a'));
    lauf.checkAll();
    EXPECT_TRUE(lauf.ergebnis.funde.empty());
    EXPECT_EQ(lauf.store().getExternerWert(RtInternalIdentifier("0100004", {1, 1}, -2)), lang);
    EXPECT_EQ(lauf.store().getExternerWert(RtInternalIdentifier("0100004", {2, 1}, -2)).size(), 99999u);
}

// Besides the finding, the too-long value is marked invalid in the store.
TEST(FormalTest, TooLongValueIsMarkedNotEvaluable) {
    Lauf lauf;
    lauf.daten.add("/A/Allg/0100004", {1, 1}, -2, std::string(100000, 'a'));
    lauf.checkAll();
    EXPECT_TRUE(lauf.store().isUngueltig(RtInternalIdentifier("0100004", {1, 1}, -2), false));
}

// Each CR LF pair becomes one LF; both characters are in the character set, so the value gets no
// finding.
TEST(FormalTest, CarriageReturnLineFeedIsStoredAsLineFeed) {
    Lauf lauf;
    lauf.daten.add("/A/Allg/0100004", {1, 1}, -2, "a\r\nb\r\n\r\nc");
    lauf.checkAll();
    EXPECT_TRUE(lauf.ergebnis.funde.empty());
    EXPECT_EQ(lauf.store().getExternerWert(RtInternalIdentifier("0100004", {1, 1}, -2)), "a\nb\n\nc");
}

// With the presence-only format of 0100003, blanks on both sides are not reported, and getWert
// gives "X" instead of the value.
TEST(FormalTest, PresenceOnlyFieldIsStoredAsMarker) {
    Lauf lauf;
    lauf.daten.add("/A/Allg/0100003", {1, 1}, -2, " beliebig ");
    lauf.checkAll();
    EXPECT_TRUE(lauf.ergebnis.funde.empty());
    EXPECT_EQ(lauf.store().getWert(RtInternalIdentifier("0100003", {1, 1}, -2)), "X");
}

// With hints only, the formal check still marks the empty value invalid, stores the good one and
// counts the test number, but reports nothing, the unknown path included.
TEST(FormalTest, HintsOnlyReportsNothingButStillMarksAndStores) {
    Lauf lauf;
    lauf.modus.setRegelart(ValidierungsModus::HINWEIS);
    lauf.daten.add("/A/Allg/0100001", {1, 1}, -2, "");
    lauf.daten.add("/A/Allg/0100001", {2, 1}, -2, "gut");
    lauf.daten.add("/A/Allg/0100004", {1, 1}, -2, "TEST");
    lauf.daten.add("/Z/1", {1}, -2, "unbekannt");
    lauf.checkAll();
    EXPECT_TRUE(lauf.ergebnis.funde.empty());
    EXPECT_TRUE(lauf.store().isUngueltig(RtInternalIdentifier("0100001", {1, 1}, -2), false));
    EXPECT_EQ(lauf.store().getExternerWert(RtInternalIdentifier("0100001", {2, 1}, -2)), "gut");
    EXPECT_EQ(lauf.kommando->getTestNummernAnzahl(), 1);
}

// The info line names the field in angle brackets, and the message still holds the $<fieldName>$
// placeholder that the reported finding later fills in.
TEST(FormalTest, InfoLineShowsTheMessageBeforeTheNameIsPutIn) {
    Lauf lauf;
    lauf.daten.add("/A/Allg/0100001", {1, 1}, -2, "");
    lauf.checkAll();
    EXPECT_TRUE(lauf.logger.hat("info", "Feld <0100001[1,1]> hat formalen Fehler feldLeer: Der Wert des Feldes "
                                        "'$<fieldName>$' darf kein Leerstring sein."));
}

// The external sub-area 3 is found in the store under internal sub-area 1, while the highest
// maximum is 3, taken from Meta's /B entry.
TEST(FormalTest, SubAreaValuesAreStoredUnderInternalNumbers) {
    Lauf lauf;
    lauf.daten.add("/B/Usb/0200001", {1, 1}, 3, "drei");
    lauf.checkAll();
    EXPECT_TRUE(lauf.ergebnis.funde.empty());
    EXPECT_EQ(lauf.store().getExternerWert(RtInternalIdentifier("0200001", {1, 1}, 1)), "drei");
    EXPECT_EQ(lauf.kommando->getHoechstesUsbMaximum(), 3);
}

// A rule in the shape of the generated ones: reports per point, catches its
// own runtime errors and reports them at the first point of its space.
void regelMitFehlerAmViertenPunkt(MainValidatorController& k, const std::string& fehlertext) {
    k.setCurrentRule("/A/Allg/Zeilenregel_101", 0, 0);
    // Sub-area -2, instance 1, rows 1 to 6; the fourth point throws, so rows 1 to 3 get findings
    // and rows 4 to 6 are never reached.
    IterationSpace raum({-2, 1, 1}, {-2, 1, 6});
    try {
        int n = 0;
        for (IterationSpaceIterator it(raum); it.hasNext();) {
            const IterationState p = it.next();
            if (++n == 4) throw std::runtime_error(fehlertext);
            // $#1$ is filled with the point's second field index, the row, giving "Zeile 1" to
            // "Zeile 3"; $#0$ in the table below gives the instance.
            k.reportFinding("0100001", p, "101", "Zeile $#1$");
        }
    } catch (const std::runtime_error& e) {
        // The caught error is reported at the first point of the space, row 1, not at the point
        // that failed.
        k.reportEvaluationException("0100001", raum.getFirstPoint(), "101", e);
    }
}

// One case: the exception text and the exact message expected in the finding.
struct AusnahmeFall {
    const char* name;
    const char* fehlertext;
    std::string meldung;
};

class AuswertungsfehlerTest : public ::testing::TestWithParam<AusnahmeFall> {};

// The three findings before the exception remain, the exception adds a fourth error under the
// rule's name and key, and the next rule still runs.
TEST_P(AuswertungsfehlerTest, KeepsEarlierFindingsAndAddsOne) {
    Lauf lauf;
    lauf.regeln.regeln = [](MainValidatorController& k, const ValidierungsModus&) {
        regelMitFehlerAmViertenPunkt(k, GetParam().fehlertext);
        k.setCurrentRule("/A/Allg/Folgeregel", 0, 0);
        k.reportFinding("0100001", punkt(-2, 2, 1), "102", "danach");
    };
    lauf.checkAll();
    ASSERT_EQ(lauf.ergebnis.funde.size(), 5u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lauf.ergebnis.funde[i].meldung, "Zeile " + std::to_string(i + 1));
        EXPECT_EQ(lauf.ergebnis.funde[i].feld, RtExternalIdentifier("/A/Allg/0100001", {1, i + 1}, -2));
    }
    const Fund& fund = lauf.ergebnis.funde[3];
    EXPECT_TRUE(fund.fehler);
    EXPECT_EQ(fund.regel, "/A/Allg/Zeilenregel_101");
    EXPECT_EQ(fund.schluessel, "101");
    EXPECT_EQ(fund.kategorie, 1);
    EXPECT_EQ(fund.feld, RtExternalIdentifier("/A/Allg/0100001", {1, 1}, -2));
    EXPECT_EQ(fund.meldung, GetParam().meldung);
    EXPECT_EQ(lauf.ergebnis.funde[4].schluessel, "102");
}

// In exception texts a lone $ and a $ pair naming nothing stay as written, $#0$ is filled with the
// instance 1, and $$ becomes a single $.
const AusnahmeFall kAusnahmeFaelle[] = {
    {"PlainText", "kaputt", "Es trat ein Fehler beim Auswerten der Datenprüfung auf: kaputt"},
    {"LoneDollar", "Betrag 5$ zu hoch", "Es trat ein Fehler beim Auswerten der Datenprüfung auf: Betrag 5$ zu hoch"},
    {"DollarPairNamingNothing", "a $b c$ d", "Es trat ein Fehler beim Auswerten der Datenprüfung auf: a $b c$ d"},
    {"PlaceholderIsFilled", "Vordruck $#0$", "Es trat ein Fehler beim Auswerten der Datenprüfung auf: Vordruck 1"},
    {"DoubleDollar", "Kosten $$", "Es trat ein Fehler beim Auswerten der Datenprüfung auf: Kosten $"},
};

INSTANTIATE_TEST_SUITE_P(Cases, AuswertungsfehlerTest, ::testing::ValuesIn(kAusnahmeFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// logic_error is not a runtime_error, so the rule's catch misses it and it leaves checkAll;
// nothing is reported and the final timing text is never written.
TEST(AuswertungsfehlerTest, OtherExceptionsLeaveTheRun) {
    Lauf lauf;
    lauf.regeln.regeln = [](MainValidatorController& k, const ValidierungsModus&) {
        k.setCurrentRule("/A/Allg/R", 0, 0);
        try {
            throw std::logic_error("kein Laufzeitfehler");
        } catch (const std::runtime_error& e) {
            k.reportEvaluationException("0100001", punkt(-2, 1, 1), "1", e);
        }
    };
    EXPECT_THROW(lauf.checkAll(), std::logic_error);
    EXPECT_TRUE(lauf.ergebnis.funde.empty());
    EXPECT_FALSE(lauf.logger.hat("trace", "Die Validierung der neuen Schnittstelle benoetigt "));
}

// A placeholder that cannot be read makes reportFinding throw a runtime_error, which the rule
// turns into one evaluation finding whose text begins with the placeholder's content.
TEST(AuswertungsfehlerTest, MalformedPlaceholderOfARuleEndsOnlyThatRule) {
    Lauf lauf;
    lauf.regeln.regeln = [](MainValidatorController& k, const ValidierungsModus&) {
        k.setCurrentRule("/A/Allg/R", 0, 0);
        try {
            k.reportFinding("0100001", punkt(-2, 1, 1), "1", "Wert $0100001@-2@x@1$");
        } catch (const std::runtime_error& e) {
            k.reportEvaluationException("0100001", punkt(-2, 1, 1), "1", e);
        }
    };
    lauf.checkAll();
    ASSERT_EQ(lauf.ergebnis.funde.size(), 1u);
    EXPECT_EQ(lauf.ergebnis.funde[0].meldung.rfind("Es trat ein Fehler beim Auswerten der Datenprüfung auf: "
                                                   "Fehlerhafte Codeerzeugung: Platzhalter '0100001@-2@x@1'",
                                                   0),
              0u)
        << lauf.ergebnis.funde[0].meldung;
}

// Group /A at instance 1 expands to its fields there, so the empty value at instance 2 is not
// checked; the unknown path is reported with indices 0, and 0100002 is relevant at row 0, meaning
// every row.
TEST(TeilpruefungTest, GroupIsExpandedAndUnknownPathReported) {
    Lauf lauf;
    lauf.daten.add("/A/Allg/0100001", {1, 1}, -2, "");
    lauf.daten.add("/A/Allg/0100001", {2, 1}, -2, "");
    lauf.daten.add("/A/Allg/0100002", {1, 2}, -2, "3,00");
    const RtExternalIdentifier gruppe("/A", {1}, -2);
    const RtExternalIdentifier unbekannt("/Z/9", {1, 1}, -2);
    lauf.check({&gruppe, &unbekannt});
    EXPECT_EQ(lauf.funde(), (std::vector<std::string>{"F:feldLeer", "F:feldUnbekannt"}));
    EXPECT_EQ(lauf.ergebnis.funde[0].feld, RtExternalIdentifier("/A/Allg/0100001", {1, 1}, -2));
    EXPECT_EQ(lauf.ergebnis.funde[1].feld, RtExternalIdentifier("/Z/9", {0, 0}, -2));
    EXPECT_TRUE(lauf.logger.hat("info", "Ende der formalen Ueberpruefung fuer relevante Felder - 2 Fehler gefunden."));
    // A partial check calls check on the rule set but never prepare.
    EXPECT_EQ(lauf.regeln.checkAufrufe, 1);
    EXPECT_EQ(lauf.regeln.prepareAufrufe, 0);
    ASSERT_EQ(lauf.regeln.relevante.size(), 5u);
    EXPECT_EQ(lauf.regeln.relevante.at("0100002"), RtInternalIdentifier("0100002", {1, 0}, -2));
    EXPECT_EQ(lauf.store().getExternerWert(RtInternalIdentifier("0100002", {1, 2}, -2)), "3,00");
}

// The same field named at instances 1 and 2 becomes relevant at instance 0 with row 1 kept.
TEST(TeilpruefungTest, OneFieldInTwoInstancesLeavesTheInstanceOpen) {
    Lauf lauf;
    lauf.daten.add("/A/Allg/0100001", {1, 1}, -2, "a");
    lauf.daten.add("/A/Allg/0100001", {2, 1}, -2, "b");
    const RtExternalIdentifier eins("/A/Allg/0100001", {1, 1}, -2);
    const RtExternalIdentifier zwei("/A/Allg/0100001", {2, 1}, -2);
    std::string maske;
    lauf.regeln.regeln = [&](MainValidatorController& k, const ValidierungsModus&) {
        boost::to_string(k.getLevelMask(), maske);
    };
    lauf.check({&eins, &zwei});
    EXPECT_TRUE(lauf.ergebnis.funde.empty());
    ASSERT_EQ(lauf.regeln.relevante.size(), 1u);
    EXPECT_EQ(lauf.regeln.relevante.at("0100001"), RtInternalIdentifier("0100001", {0, 1}, -2));
    // The instance level is fixed by the check, sub-area and row stay free.
    EXPECT_EQ(maske, "101");
    EXPECT_TRUE(lauf.store().isTeilpruefungVorbereitet());
}

// The empty value of 0100001 is outside the chosen fields, so only 0100002's empty value is
// reported.
TEST(TeilpruefungTest, OnlyRelevantValuesAreChecked) {
    Lauf lauf;
    lauf.daten.add("/A/Allg/0100001", {1, 1}, -2, "");
    lauf.daten.add("/A/Allg/0100002", {1, 1}, -2, "");
    const RtExternalIdentifier feld("/A/Allg/0100002", {1, 1}, -2);
    lauf.check({&feld});
    ASSERT_EQ(lauf.ergebnis.funde.size(), 1u);
    EXPECT_EQ(lauf.ergebnis.funde[0].feld, feld);
}

// indexSlice takes positions from to to, exclusive, padding with zeros ({4}, 0, 2 gives {4, 0}),
// and throws when from is beyond the size or greater than to; indexSliceVorhanden cuts the range
// to what exists, so {1}, 1, 3 gives an empty vector.
TEST(IndexSliceTest, FillsWithZerosAndRejectsImpossibleBounds) {
    EXPECT_EQ(indexSlice(IndexVector{4}, 0, 2), (IndexVector{4, 0}));
    EXPECT_EQ(indexSlice(IndexVector{4, 5, 6}, 1, 2), (IndexVector{5}));
    try {
        indexSlice(IndexVector{1}, 2, 3);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Value for params i_from (2), i_to (3) and the size of input vector i_source (1) are "
                               "incompatible.");
    }
    EXPECT_THROW(indexSlice(IndexVector{1, 2}, 2, 1), std::invalid_argument);
    EXPECT_EQ(indexSliceVorhanden(IndexVector{1, 2, 3}, 1, 9), (IndexVector{2, 3}));
    EXPECT_TRUE(indexSliceVorhanden(IndexVector{1}, 1, 3).empty());
}

// Without trace no line mentions a duration; with trace exactly the formal-check and full-run
// timings appear, plus a trace line for each field read.
TEST(LaufZeitTest, TimingTextsOnlyWithTrace) {
    Lauf ohne;
    ohne.daten.add("/A/Allg/0100001", {1, 1}, -2, "a");
    ohne.checkAll();
    for (const auto& z : ohne.logger.zeilen) EXPECT_EQ(z.second.find("benoetigt"), std::string::npos) << z.second;

    Lauf mit;
    mit.logger.traceAn = true;
    mit.daten.add("/A/Allg/0100001", {1, 1}, -2, "a");
    mit.checkAll();
    int zeiten = 0;
    for (const auto& z : mit.logger.zeilen) {
        if (z.second.rfind("Die formale Pruefung benoetigt : ", 0) == 0 ||
            z.second.rfind("Die Validierung der neuen Schnittstelle benoetigt : ", 0) == 0)
            ++zeiten;
    }
    EXPECT_EQ(zeiten, 2);
    EXPECT_TRUE(mit.logger.hat("trace", "Field == 0100001[1,1]"));
}

} // namespace
