// The preparation fixations: the base fixation's operations and the income-tax preparation.
#include "comp/PrintFakes.h"

#include "comp/quorzrv2/print/ErklVorbereitung.h"
#include "comp/quorzrv2/print/fixations/BaseFixation2.h"
#include "est/EStVorbereitung.h"
#include "host/print2/PrintException.h"
#include "host/print2/PrintNamen.h"
#include "host/standin/FactoryTable.h"
#include "host/standin/HostLogger.h"

#include <gtest/gtest.h>

namespace iface = quor::plugin2::iface;
namespace standin = quor::plugin2::standin;
namespace print2 = quor::print2;
using druckfakes::Druckzustand;
using druckfakes::FakeDruckdaten;
using print2::businesslogic::BaseFixation2;

namespace {

// Fixture over fake print data and a Druckzustand built on it; parameterMap_ stands for the
// fixation's parameters and variablen_ receives what it exports.
class Fixierung : public ::testing::Test {
protected:
    // daten_ is declared before zustand_, so it already exists when its address is passed here.
    Fixierung() : zustand_(&daten_) {
        standin::FactoryTable::installTyped<iface::FACTORY_LOGGER>([this](iface::IPluginContext*) { return &log_; });
        daten_.block.setZeitraum("2018");
        daten_.block.setOrdNrArt("S");
        // With OrdNrArt "S", the preparation prints this number as "133/8150/8159" after the
        // Steuernummer prefix, as the parameterised test expects.
        daten_.block.setStNr("5133081508159");
        daten_.block.setEmpfaengerId("F");
        daten_.block.setEmpfaenger("5133");
        name("0100201", "Beispiel");
        name("0100301", "Erika");
        // The name parameters map person 1 and person 2 to field IDs, but only person 1's fields
        // get values here; tests that add person 2 write 0100901 and 0100801 themselves.
        parameterMap_.setStringVariable("feldid.stpfl1.nachname", "0100201");
        parameterMap_.setStringVariable("feldid.stpfl1.vorname", "0100301");
        parameterMap_.setStringVariable("feldid.stpfl2.nachname", "0100901");
        parameterMap_.setStringVariable("feldid.stpfl2.vorname", "0100801");
        parameterMap_.setStringVariable("prefix.steuernummer", "Steuernummer ");
        parameterMap_.setStringVariable("block103031_beschreibung_zusatz", "Ohne Mitwirkung.");
        // Three parts separated at sentence ends; exportBlock103031 spreads them over
        // beschreibung.1 to .3 as "Satz eins.", "Satz zwei." and "Rest".
        parameterMap_.setStringVariable("1031_kurz", "Satz eins. Satz zwei. Rest");
        parameterMap_.setStringVariable("1030_lang", "Lang 1030");
        parameterMap_.setStringVariable("1030_kurz", "Kurz 1030");
        parameterMap_.setStringVariable("1030_unterschriftlinie", "Unterschrift");
    }
    // Stores a value in the fake data under the path /ESt1A/A/ followed by the ID.
    void name(const std::string& id, const std::string& wert) { daten_.setze("/ESt1A/A/" + id, wert); }
    std::string var(const std::string& name) const {
        std::string w;
        return variablen_.getStringVariable(name, w) ? w : std::string("<fehlt>");
    }
    // Some outputs go to the state's global variables rather than to variablen_; this reads them,
    // with "<fehlt>" for unset.
    std::string global(const std::string& name) const {
        std::string w;
        return zustand_.global()->getStringVariable(name, w) ? w : std::string("<fehlt>");
    }
    bool geloggt(const std::string& text) const {
        for (const auto& e : log_.eintraege()) if (e.text == text) return true;
        return false;
    }
    void estVorbereitung() { quor::est::EStVorbereitung().evaluate(&zustand_.state, {}, parameterMap_, variablen_); }

    standin::FactoryTableRestorer restorer_;
    standin::RecordingLogger log_;
    FakeDruckdaten daten_;
    Druckzustand zustand_;
    print2::SimplyTypedMap parameterMap_;
    print2::SimplyTypedMap variablen_;
};

TEST_F(Fixierung, BasisOhneServiceWirftZeile100) {
    print2::FormatState leer;
    try {
        BaseFixation2().evaluate(&leer, {}, parameterMap_, variablen_);
        // Reached only if evaluate returned without throwing.
        FAIL();
    } catch (const print2::PrintException& e) {
        EXPECT_EQ(e.getMessage(), "DataSetService nicht vorhanden - BaseFixation wird abgebrochen");
        EXPECT_EQ(e.getQuelldatei(), "comp/quorzrv2/print/fixations/BaseFixation2");
        EXPECT_EQ(e.getZeile(), 100);
    }
    EXPECT_TRUE(variablen_.getWerte().empty());
}

TEST_F(Fixierung, BasisSetztDieVariablenDesAusdrucks) {
    daten_.steuerdaten.setTestmerker("700000004");
    // The transmission time is read as yyyymmddhhmmss: "20190315143005" becomes the date
    // "15.03.2019" and the time "14:30:05".
    daten_.steuerdaten.setUebermittlungszeitpunkt("20190315143005");
    daten_.steuerdaten.setTeilpruefung(true);
    daten_.steuerdaten.setHashcode("abc");
    // Print mode 1 exports PREVIEW with the draft note; since the mode is not DEBUG, the debug
    // variables are skipped and a log entry says so.
    zustand_.global()->setIntVariable(print2::getQUORPRINT2_CONTEXT_PRINT_MODE(), 1);
    zustand_.global()->setStringVariable("quor.print.PluginName", "plausESt_2018_TOLM_Test");
    // "30, 2, 6, 0" is exported as "30.2.6", and the plugin name appears as "/ESt_2018_TOLM_Test",
    // with a slash where its "plaus" prefix was.
    zustand_.global()->setStringVariable("quor.print.PluginVersion", "30, 2, 6, 0");
    name("0100401", "14.03.1984");
    // Required and optional IDs are exported under the "feld." prefix; the optional 0999999 has no
    // value, so no variable is set for it, while the optional 0100301 has one.
    parameterMap_.setStringVariable("feldvariablen.feldids", "0100201,0100401");
    parameterMap_.setStringVariable("feldvariablen.feldids.optional", "0100301,0999999");
    parameterMap_.setStringVariable("prefix.feldvariablen", "feld.");
    BaseFixation2().evaluate(&zustand_.state, {}, parameterMap_, variablen_);
    EXPECT_EQ(var("feld.0100201"), "Beispiel");
    EXPECT_EQ(var("feld.0100401"), "14.03.1984");
    EXPECT_EQ(var("feld.0100301"), "Erika");
    EXPECT_EQ(var("feld.0999999"), "<fehlt>");
    EXPECT_EQ(var("export.steuerfall.istTestfall"), "ja");
    EXPECT_EQ(var("datensatz.testmerker"), "700000004");
    EXPECT_EQ(var("export.meta.datenuebermittlung.datum"), "15.03.2019");
    EXPECT_EQ(var("export.meta.datenuebermittlung.zeit"), "14:30:05");
    EXPECT_EQ(var("export.ist_erste_seite_druck"), "1");
    EXPECT_EQ(var("export.hashcode"), "abc");
    EXPECT_EQ(var("export.meta.copyright"), "");
    EXPECT_EQ(var("export.druckmodus"), "PREVIEW");
    EXPECT_EQ(var("export.druckmodus.hinweis"), "*** Entwurf ***");
    EXPECT_EQ(var("export.meta.programmversion"), "gedruckt mit Quor-Print /ESt_2018_TOLM_Test 30.2.6");
    EXPECT_EQ(global("export.steuerfall.istSigniert"), "nein");
    EXPECT_EQ(global("export.quorprint.betriebsmodus"), "client");
    EXPECT_TRUE(geloggt("Debug-Variablen wurden nicht gesetzt, da diese Funktionalitaet nur im Druckmodus >DEBUG< "
                        "moeglich ist!"));
    EXPECT_TRUE(geloggt("Betriebsmodus per Variable quor.betriebsmodus NICHT angegeben - Annahme: Client - Betrieb"));

    // A second run changes neither global variable.
    daten_.steuerdaten.setAuthentifiziert(true);
    // Although the second run is authenticated and names operating mode "1", both global variables
    // keep the values of the first run, and the log reports the earlier signing state.
    zustand_.global()->setStringVariable("quor.betriebsmodus", "1");
    BaseFixation2().evaluate(&zustand_.state, {}, parameterMap_, variablen_);
    EXPECT_EQ(global("export.steuerfall.istSigniert"), "nein");
    EXPECT_EQ(global("export.quorprint.betriebsmodus"), "client");
    EXPECT_TRUE(geloggt("Ausdruck gilt bereits als signiert: nein"));
}

TEST_F(Fixierung, TestmerkerBetriebsmodusDruckmodus) {
    BaseFixation2 basis;
    // Empty, "0" and all-zero marks count as not a test case, while "700000004" counts as one; the
    // raw mark is exported unchanged in every case.
    for (const auto& [merker, testfall] : std::vector<std::pair<std::string, std::string>>{
             {"0", "nein"}, {"000000000", "nein"}, {"", "nein"}, {"700000004", "ja"}}) {
        daten_.steuerdaten.setTestmerker(merker);
        basis.exportTestmerker(zustand_.service, variablen_);
        EXPECT_EQ(var("export.steuerfall.istTestfall"), testfall) << merker;
        EXPECT_EQ(var("datensatz.testmerker"), merker);
    }
    // "1" maps to server and "2" to client; anything else is unknown, and a non-numeric text such
    // as "x" is logged as 0.
    for (const auto& [text, modus, log] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"1", "server", ""}, {"2", "client", ""}, {"x", "unbekannt", "Unbekannter Betriebsmodus von quorprint: 0"},
             {"3", "unbekannt", "Unbekannter Betriebsmodus von quorprint: 3"}}) {
        // A fresh level-1 variable set per case, so that no value from an earlier case can remain.
        print2::FormatStateVariables global(1);
        global.setStringVariable("quor.betriebsmodus", text);
        basis.exportOperatingMode(&zustand_.state, global);
        std::string gesetzt;
        global.getStringVariable("export.quorprint.betriebsmodus", gesetzt);
        EXPECT_EQ(gesetzt, modus) << text;
        if (!log.empty()) {
            EXPECT_TRUE(geloggt(log)) << log;
        }
    }
    // Modes 0 to 3 have their own names and notes, where LIVE's note is a single space; 7 lies
    // outside them and yields UNGUELTIG.
    for (const auto& [modus, text, hinweis] : std::vector<std::tuple<int, std::string, std::string>>{
             {0, "UNKNOWN", "Unbekannter Druckmodus"}, {1, "PREVIEW", "*** Entwurf ***"}, {2, "LIVE", " "},
             {3, "DEBUG", "*** Debugversion ***"}, {7, "UNGUELTIG", "Ungueltiger Druckmodus"}}) {
        basis.exportDruckmodus(modus, variablen_);
        EXPECT_EQ(var("export.druckmodus"), text);
        EXPECT_EQ(var("export.druckmodus.hinweis"), hinweis);
    }
    // The four-part version loses its last part and its spaces; a single number and an empty
    // string pass through unchanged.
    EXPECT_EQ(basis.formatGanzzahl("30, 2, 6, 0"), "30.2.6");
    EXPECT_EQ(basis.formatGanzzahl("12"), "12");
    EXPECT_EQ(basis.formatGanzzahl(""), "");
    EXPECT_EQ(basis.stripPluginPrefix("anderer"), "anderer");
}

// In DEBUG mode, numbered debug fields are read from .1 upward: .1 is tried and logged, because
// its field lacks the named property; .2 does not exist, so .3 is never reached and gets no log
// entry.
TEST_F(Fixierung, DebugVariablenBisZurErstenLuecke) {
    zustand_.global()->setIntVariable(print2::getQUORPRINT2_CONTEXT_PRINT_MODE(), 3);
    daten_.setze("/Debug/A/QuorPrintDebugVariable.1", "eins");
    daten_.setze("/Debug/A/QuorPrintDebugVariable.3", "drei");
    BaseFixation2().exportDebugVariablen(&zustand_.state, variablen_, "QuorPrintDebugVariable");
    EXPECT_TRUE(geloggt("Bei Feld mit ID >QuorPrintDebugVariable.1< ist die Eigenschaft >QuorPrintDebugVariable< "
                        "nicht gesetzt.Konnte Wert nicht laden - Feld wird ignoriert"));
    EXPECT_FALSE(geloggt("Bei Feld mit ID >QuorPrintDebugVariable.3< ist die Eigenschaft >QuorPrintDebugVariable< "
                         "nicht gesetzt.Konnte Wert nicht laden - Feld wird ignoriert"));
}

TEST_F(Fixierung, NamenFinanzamtBloeckeUndZeitraum) {
    BaseFixation2 basis;
    {
        // With only a first name present, the result is that name alone, with no leading space.
        FakeDruckdaten nurVorname;
        nurVorname.setze("/ESt1A/A/0100301", "Erika");
        Druckzustand z(&nurVorname);
        basis.exportSteuernamen(z.service, parameterMap_, variablen_);
        EXPECT_EQ(var("export.steuernamen"), "Erika");
    }
    daten_.block.setEmpfaengerId("L");
    daten_.block.setEmpfaenger("99");
    name("0100901", "Muster");
    name("0100801", "Max");
    // Each person is written as surname then first name, and the two persons are joined with " und
    // ".
    basis.exportSteuernamen(zustand_.service, parameterMap_, variablen_);
    EXPECT_EQ(var("export.steuernamen"), "Beispiel Erika und Muster Max");

    // No name is found for office 99, so the number itself is exported and the fallback is logged.
    basis.exportFinanzamtname(&daten_, variablen_);
    EXPECT_EQ(var("export.meta.finanzamtname"), "99");
    EXPECT_TRUE(geloggt("Kann Namen fuer Finanzamt mit Nr=99 nicht ermitteln - vermerke Nummer"));

    variablen_.setStringVariable("export.dokument.typ", "KEeU");
    // With document type KEeU and these flags, the short 1031 text is split into its sentences and
    // the whole description becomes "-".
    basis.exportBlock103031(true, false, "1031_lang", "1031_kurz", "1030_lang", "1030_kurz", "1030_unterschriftlinie",
                            parameterMap_, variablen_);
    EXPECT_EQ(var("export.block103031.beschreibung.1"), "Satz eins.");
    EXPECT_EQ(var("export.block103031.beschreibung.2"), "Satz zwei.");
    EXPECT_EQ(var("export.block103031.beschreibung.3"), "Rest");
    EXPECT_EQ(var("export.block103031.beschreibung"), "-");
    // With the flags swapped, the long 1030 text is used as a whole and the signature line is
    // exported too.
    basis.exportBlock103031(false, true, "1031_lang", "1031_kurz", "1030_lang", "1030_kurz", "1030_unterschriftlinie",
                            parameterMap_, variablen_);
    EXPECT_EQ(var("export.block103031.beschreibung"), "Lang 1030");
    EXPECT_EQ(var("export.block1030.unterschriftlinie"), "Unterschrift");

    daten_.steuerdaten.setDatenart("ESt");
    daten_.steuerdaten.setVorschau(true);
    // The file name is built as year, data kind and the given ID, with "_Preview.pdf" because
    // Vorschau is set: "2018" + "ESt" + "5133081508159_86095742719" + "_Preview.pdf".
    basis.exportDateiname(&daten_.steuerdaten, "2018", "5133081508159_86095742719", variablen_);
    EXPECT_EQ(var("quorprint.output.filename"), "2018ESt5133081508159_86095742719_Preview.pdf");

    // "03" yields a month, "42" the second calendar quarter and an empty code the whole year; "15"
    // cannot be resolved, so only a space precedes the year and a log entry is written.
    for (const auto& [code, text] : std::vector<std::pair<std::string, std::string>>{
             {"03", "März 2018"}, {"42", "2. Kalendervierteljahr 2018"}, {"", "Kalenderjahr 2018"}, {"15", " 2018"}}) {
        basis.formatVeranlagungszeitraum(variablen_, "vz", "2018", code);
        EXPECT_EQ(var("vz"), text) << code;
    }
    EXPECT_TRUE(geloggt("Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: 15 - wird ignoriert"));
}

// When the name is marked optional and person A has no name fields, nothing is exported and
// nothing is logged.
TEST_F(Fixierung, PersonAOhneNamenOptional) {
    FakeDruckdaten ohneNamen;
    Druckzustand z(&ohneNamen);
    parameterMap_.setStringVariable("stpfl.name.optional", "ja");
    BaseFixation2().exportSteuernamen(z.service, parameterMap_, variablen_);
    EXPECT_EQ(var("export.steuernamen"), "<fehlt>");
    EXPECT_TRUE(log_.eintraege().empty());
}

// One EStVorbereitung case: the year, the 0110906 value and two control-data flags go in, and the
// expected document type, hiding flag, Zusatz text and ending flag come out.
struct DokumentFall {
    const char* name;
    const char* jahr;
    const char* berater;  // value of 0110906, or null when absent
    bool authentifiziert;
    bool ohneDokumentTyp;
    const char* typ;
    bool ausgeblendet;
    const char* zusatz;
    bool ende;
};

// The 2015 and 2016 cases get no document type and no Zusatz; in 2018 the type is FZD when 0110906
// is "0", KEeU when authenticated, KE otherwise, and empty when ohneDokumentTyp is set.
const DokumentFall kDokumente[] = {
    {"Jahr2015", "2015", nullptr, false, false, "", false, "<fehlt>", false},
    {"Jahr2016MitBerater", "2016", "1", false, false, "", false, "<fehlt>", false},
    {"BeraterfeldNull", "2018", "0", false, false, "FZD", true, "", true},
    {"Authentifiziert", "2018", nullptr, true, false, "KEeU", true, "Ohne Mitwirkung.", false},
    {"Normal", "2018", nullptr, false, false, "KE", false, "Ohne Mitwirkung.", false},
    {"OhneDokumenttyp", "2018", "0", false, true, "", false, "", false},
};

// Combines the fixture with the case table, so each case starts from the same fixture data.
class Dokumenttyp : public Fixierung, public ::testing::WithParamInterface<DokumentFall> {};

TEST_P(Dokumenttyp, EStVorbereitung) {
    const DokumentFall& f = GetParam();
    daten_.block.setZeitraum(f.jahr);
    // Maps 0110906 to a path under Unterschrift, so that the fake resolves it there rather than
    // under /ESt1A/A.
    daten_.pfade["0110906"] = "/ESt1A/Unterschrift/0110906";
    if (f.berater != nullptr) daten_.setze("/ESt1A/Unterschrift/0110906", f.berater);
    daten_.steuerdaten.setAuthentifiziert(f.authentifiziert);
    daten_.steuerdaten.setOhneDokumentTyp(f.ohneDokumentTyp);
    // The signature date is exported only when the case is not authenticated.
    name("0102605", "01.03.2019");
    parameterMap_.setStringVariable("mitwirkung.berater", "Mit Berater.");
    estVorbereitung();
    EXPECT_EQ(var("export.dokument.typ"), f.typ);
    EXPECT_EQ(daten_.ausgeblendet, f.ausgeblendet);
    EXPECT_EQ(var("export.block103031.beschreibung.zusatz"), f.zusatz);
    EXPECT_EQ(var("export.mitwirkung.ende"), f.ende ? "ja" : "<fehlt>");
    // The Berater text is exported only when 0110906 is exactly "1".
    EXPECT_EQ(var("export.mitwirkung.berater"), f.berater != nullptr && std::string(f.berater) == "1"
                                                    ? "Mit Berater." : "<fehlt>");
    EXPECT_EQ(var("export.unterschriftendatum"), f.authentifiziert ? "<fehlt>" : "01.03.2019");
    EXPECT_EQ(global("quor.print.PluginName"), "plausESt_2018_TOLM_Test");
    EXPECT_EQ(var("export.steuernamen"), "Beispiel Erika");
    EXPECT_EQ(var("steuernummer_oder_ordnungsbegriff_seite1"), "Steuernummer 133/8150/8159");
    // The short form keeps the last two digits of the year: "2018" becomes "18".
    EXPECT_EQ(var("export.meta.veranlagungszeitraum.kurzform"), std::string(f.jahr).substr(2));
}

// Each instance is named after the case's name field, so failures show which case broke.
INSTANTIATE_TEST_SUITE_P(Faelle, Dokumenttyp, ::testing::ValuesIn(kDokumente),
                         [](const ::testing::TestParamInfo<DokumentFall>& i) { return std::string(i.param.name); });

// An authenticated case with a Berater surname in 0102401 exports the name under .ende and sets
// the ending flag.
TEST_F(Fixierung, BeraterblockMitEndeNurBeiExport) {
    daten_.steuerdaten.setAuthentifiziert(true);
    name("0102401", "Kanzlei");
    estVorbereitung();
    EXPECT_EQ(var("export.dokument.typ"), "KEeU");
    EXPECT_EQ(var("export.mitwirkung.nachname.ende"), "Kanzlei");
    EXPECT_EQ(var("export.mitwirkung.ende"), "ja");
}

TEST_F(Fixierung, OrdnungsbegriffUndTelefon) {
    // With OrdNrArt "O", page 1 shows the prefix and the reference text instead of the number, the
    // _sb variant is a single space, and later pages show the prefix with ORD123.
    daten_.block.setOrdNrArt("O");
    daten_.block.setStNr("ORD123");
    parameterMap_.setStringVariable("prefix.ordnungsbegriff", "Ordnungsbegriff ");
    parameterMap_.setStringVariable("ordnungsbegriff.text.stb_erste_seite_druck", "siehe Seite 2 ff.");
    parameterMap_.setStringVariable("mitwirkung.telefon.feldid", "0102801");
    parameterMap_.setStringVariable("mitwirkung.telefon.prefixWennNumerisch", "Telefon: ");
    // "0211 123" contains a space, so it is kept as it is; the all-digit "0211123" further down
    // gets the "Telefon: " prefix.
    name("0102801", "0211 123");
    print2::ErklVorbereitung().evaluate(&zustand_.state, {}, parameterMap_, variablen_);
    EXPECT_EQ(var("steuernummer_oder_ordnungsbegriff_seite1"), "Ordnungsbegriff siehe Seite 2 ff.");
    EXPECT_EQ(var("steuernummer_oder_ordnungsbegriff_seite1_sb"), " ");
    EXPECT_EQ(var("steuernummer_oder_ordnungsbegriff_seite2ff"), "Ordnungsbegriff ORD123");
    EXPECT_EQ(var("export.mitwirkung.aufbereiteteTelefonNr"), "0211 123");
    EXPECT_EQ(var("export.meta.ausfertigungsdatum").size(), 10u);  // the computer's date, dd.mm.yyyy
    EXPECT_TRUE(geloggt("Lokale Rechnerzeit ermitteln."));

    name("0102801", "0211123");
    print2::ErklVorbereitung().evaluate(&zustand_.state, {}, parameterMap_, variablen_);
    EXPECT_EQ(var("export.mitwirkung.aufbereiteteTelefonNr"), "Telefon: 0211123");
}

} // namespace
