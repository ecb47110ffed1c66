/*
 * Tests for the data checks. Each test fills a ZRVDaten or ZRVErklDaten and runs a step made by
 * its create function against the fixture's controlData_, context_ and ergebnis_. It then compares
 * three things: the return code, the lines written to the log (zeilen), and the findings, either
 * as catalogue messages filed under the ticket or as entries in ergebnis_. Most suites are driven
 * by a table of cases, and each case's name becomes the gtest parameter name. TestMeta,
 * TestMetaFeld and a data iterator without identifier play the metadata and a faulty data source.
 */
#include "PruefTestUmgebung.h"

#include "comp/quorzrv2/CheckAuthentification.h"
#include "comp/quorzrv2/CheckEingefuegtKennzeichen.h"
#include "comp/quorzrv2/CheckNotParsableUntersachbereiche.h"
#include "comp/quorzrv2/CheckTestmerker.h"
#include "comp/quorzrv2/CheckVordruck.h"
#include "comp/quorzrv2/ResultCodes.h"
#include "comp/quorzrv2/ZRVErklDaten.h"
#include "metadata/IMetaDatenartVZApp.h"
#include "metadata/IMetaFeld.h"

#include <boost/any.hpp>

#include <map>
#include <stdexcept>

using namespace quor::zrv2;
using pruefumgebung::KatalogMeldung;
using pruefumgebung::Zeile;

namespace {

// The ticket is set on the data so that catalogue messages can be looked up under it afterwards;
// tests that set no ticket expect no catalogue output.
const std::string kTicket = "T-1";

// ---- CheckVordruck --------------------------------------------------------------------------------

struct VordruckFall {
    // Used as the gtest parameter name, so every case needs a distinct name made of letters,
    // digits or underscores.
    const char* name;
    // Every path gets the same value "1", so the cases differ only in which paths exist.
    std::vector<std::string> pfade;
    int code;
};

// Cases for a step that requires the form "ESt1A". AehnlicherVordruckName shows the component must
// match as a whole, not as a prefix. LeererBlock shows that empty data also fails.
const VordruckFall kVordruckFaelle[] = {
    {"HauptvordruckVorhanden", {"/N/0200001", "/ESt1A/0100001"}, RC_OK},
    {"NurAnlagen", {"/N/0200001", "/KAP/0300001"}, RC_FEHLER},
    {"LeererBlock", {}, RC_FEHLER},
    // Only the first path component names the form.
    {"VordruckNameTieferImPfad", {"/N/ESt1A/0100001"}, RC_FEHLER},
    {"AehnlicherVordruckName", {"/ESt1AX/0100001"}, RC_FEHLER},
};

// Combines the check environment of PruefTest with the table row as parameter; a new fixture is
// built for each case.
class VordruckTest : public pruefumgebung::PruefTest, public testing::WithParamInterface<VordruckFall> {};

TEST_P(VordruckTest, Run) {
    ZRVDaten daten;
    daten.setNutzdatenticket(kTicket);
    for (const auto& pfad : GetParam().pfade) daten.setWert(ZRVIdentifier(pfad), "1");
    // The same step definition ("ESt1A", 4) is used for every case; only the data changes.
    EXPECT_EQ(createCheckVordruck("ESt1A", 4)->run(controlData_, daten, context_, ergebnis_), GetParam().code);
    // On success nothing may be logged or catalogued. On failure the test expects exactly one log
    // line and exactly one catalogue message, with the wording shown.
    if (GetParam().code == RC_OK) {
        EXPECT_TRUE(zeilen().empty());
        EXPECT_TRUE(katalogMeldungen(kTicket).empty());
    } else {
        EXPECT_EQ(zeilen(), (std::vector<Zeile>{
                                {4, "Der Vordruck \"ESt1A\" ist nicht in den uebergebene Daten enthalten"}}));
        EXPECT_EQ(katalogMeldungen(kTicket),
                  (std::vector<KatalogMeldung>{
                      {"4", "Ein erforderlicher Vordruck ist nicht in den übermittelten Daten enthalten."}}));
    }
}

// The lambda turns each case's name into the test's suffix, for example
// Faelle/VordruckTest.Run/NurAnlagen.
INSTANTIATE_TEST_SUITE_P(Faelle, VordruckTest, testing::ValuesIn(kVordruckFaelle),
                         [](const testing::TestParamInfo<VordruckFall>& info) { return info.param.name; });

// ---- CheckAuthentification ------------------------------------------------------------------------

struct AuthentifizierungsFall {
    const char* name;
    // Passed to controlData_.setAuthentifiziert before the run.
    bool authentifiziert;
    const char* wert;  // null: the field has no value
    int code;
    int fehlerId;  // 0: no finding
};

// When the sender is authenticated, the field needs a non-blank value; whitespace only (space,
// tab, CR, LF) counts as missing and gives 10442. When not authenticated, the field must be absent
// or blank; any other text, even padded like " x ", gives 10441.
const AuthentifizierungsFall kAuthentifizierungsFaelle[] = {
    {"AuthentifiziertMitWert", true, "12345", RC_OK, 0},
    {"AuthentifiziertOhneWert", true, nullptr, RC_FEHLER, 10442},
    {"AuthentifiziertNurLeerzeichen", true, " \t\r\n ", RC_FEHLER, 10442},
    {"NichtAuthentifiziertOhneWert", false, nullptr, RC_OK, 0},
    {"NichtAuthentifiziertNurLeerzeichen", false, "  ", RC_OK, 0},
    {"NichtAuthentifiziertMitWert", false, " x ", RC_FEHLER, 10441},
};

class AuthentifizierungTest : public pruefumgebung::PruefTest,
                              public testing::WithParamInterface<AuthentifizierungsFall> {};

TEST_P(AuthentifizierungTest, Run) {
    // The step is bound to occurrence {1, 1} of the path.
    const ZRVIdentifier feld("/ESt1A/Allg/0100013", {1, 1});
    ZRVDaten daten;
    daten.setNutzdatenticket(kTicket);
    // A non-blank value on another occurrence of the same path. The cases without a value still
    // fail or pass as listed, so the step reads only the occurrence it was given.
    daten.setWert(ZRVIdentifier("/ESt1A/Allg/0100013", {2, 1}), "anderes Vorkommen");
    if (GetParam().wert) daten.setWert(feld, GetParam().wert);
    controlData_.setAuthentifiziert(GetParam().authentifiziert);
    EXPECT_EQ(createCheckAuthentification(feld)->run(controlData_, daten, context_, ergebnis_), GetParam().code);
    // A fehlerId of 0 expects no catalogue message; otherwise exactly one, built by katalog from
    // the id.
    const auto erwartet = GetParam().fehlerId ? std::vector<KatalogMeldung>{katalog(GetParam().fehlerId)}
                                              : std::vector<KatalogMeldung>{};
    EXPECT_EQ(katalogMeldungen(kTicket), erwartet);
    // This check reports only through the catalogue, never through the log.
    EXPECT_TRUE(zeilen().empty());
}

INSTANTIATE_TEST_SUITE_P(Faelle, AuthentifizierungTest, testing::ValuesIn(kAuthentifizierungsFaelle),
                         [](const testing::TestParamInfo<AuthentifizierungsFall>& info) { return info.param.name; });

// ---- CheckTestmerker ------------------------------------------------------------------------------

struct TestmerkerFall {
    const char* name;
    const char* testmerker;
    int code;
};

// The testmerker must equal "700000004" exactly: a leading or trailing space, an empty string or a
// different number each give RC_TESTMERKER.
const TestmerkerFall kTestmerkerFaelle[] = {
    {"Gleich", "700000004", RC_OK},
    {"MitLeerzeichenDahinter", "700000004 ", RC_TESTMERKER},
    {"MitLeerzeichenDavor", " 700000004", RC_TESTMERKER},
    {"Leer", "", RC_TESTMERKER},
    {"Anders", "700000001", RC_TESTMERKER},
};

class TestmerkerTest : public pruefumgebung::PruefTest, public testing::WithParamInterface<TestmerkerFall> {};

TEST_P(TestmerkerTest, Run) {
    // The data stays empty and has no ticket; in these cases the outcome depends on the testmerker
    // alone.
    ZRVDaten daten;
    controlData_.setTestmerker(GetParam().testmerker);
    EXPECT_EQ(createCheckTestmerker("700000004")->run(controlData_, daten, context_, ergebnis_), GetParam().code);
    // The outcome is signalled only by the return code: no log line and no finding in any case.
    EXPECT_TRUE(zeilen().empty());
    EXPECT_EQ(ergebnis_.getFehlerAnzahl(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Faelle, TestmerkerTest, testing::ValuesIn(kTestmerkerFaelle),
                         [](const testing::TestParamInfo<TestmerkerFall>& info) { return info.param.name; });

// ---- CheckNotParsableUntersachbereiche ------------------------------------------------------------

using NotParsableTest = pruefumgebung::PruefTest;

// Three entries that could not be parsed become three findings in ergebnis_, ordered by identifier
// rather than by insertion. The entries on "frueher" come first although "spaeter" was added
// before them, and the two entries on the same identifier keep the order they were added in
// ("abc", then the empty one). In each Meldung the two indices appear in reverse order of the
// identifier's vector ({2, 1} gives "1", "2"), while the message text shows them as written (2.1).
TEST_F(NotParsableTest, JederUngueltigeUsbWirdEinBefundInIdentifierOrdnung) {
    ZRVErklDaten daten;
    daten.setNutzdatenticket(kTicket);
    const ZRVIdentifier spaeter("/N/Lohn/0200201", {1, 3});
    const ZRVIdentifier frueher("/ESt1A/Allg/0100013", {2, 1});
    daten.addNichtParsbareUsb(spaeter, "x%1");
    daten.addNichtParsbareUsb(frueher, "abc");
    daten.addNichtParsbareUsb(frueher, "");
    // Only the finding for "spaeter" carries "PK-7"; the others get an empty private number.
    daten.setPrivateKennnummer(spaeter, "PK-7");
    EXPECT_EQ(createCheckNotParsableUntersachbereiche()->run(controlData_, daten, context_, ergebnis_), RC_FEHLER);
    // ASSERT rather than EXPECT, so the three getFehler calls below never index past the count.
    ASSERT_EQ(ergebnis_.getFehlerAnzahl(), 3u);
    EXPECT_EQ(ergebnis_.getFehler(0),
              Meldung(kTicket, "0100013", "1", "2", "abc", "", "formalePruefung", "keinUsbAngegeben",
                      "Für das Feld '$0100013/2.1@abc$' wurde kein oder ein ungültiger USB angegeben."));
    EXPECT_EQ(ergebnis_.getFehler(1),
              Meldung(kTicket, "0100013", "1", "2", "", "", "formalePruefung", "keinUsbAngegeben",
                      "Für das Feld '$0100013/2.1@$' wurde kein oder ein ungültiger USB angegeben."));
    // A "%1" inside the sub-area text is not replaced again.
    EXPECT_EQ(ergebnis_.getFehler(2),
              Meldung(kTicket, "0200201", "3", "1", "x%1", "PK-7", "formalePruefung", "keinUsbAngegeben",
                      "Für das Feld '$0200201/1.3@x%1$' wurde kein oder ein ungültiger USB angegeben."));
    // Findings go to ergebnis_, not to the log.
    EXPECT_TRUE(zeilen().empty());
}

// A declaration block with an ordinary value but no unparsable entries gives RC_OK and no
// findings.
TEST_F(NotParsableTest, OhneUngueltigeUsbKeinBefund) {
    ZRVErklDaten daten;
    daten.setWert(ZRVIdentifier("/ESt1A/Allg/0100013", {1, 1}, 3), "1");
    EXPECT_EQ(createCheckNotParsableUntersachbereiche()->run(controlData_, daten, context_, ergebnis_), RC_OK);
    EXPECT_EQ(ergebnis_.getFehlerAnzahl(), 0u);
}

// A plain ZRVDaten instead of a ZRVErklDaten makes the step answer RC_INTERNER_FEHLER, without a
// log line.
TEST_F(NotParsableTest, KeinErklaerungsblock) {
    ZRVDaten daten;
    EXPECT_EQ(createCheckNotParsableUntersachbereiche()->run(controlData_, daten, context_, ergebnis_),
              RC_INTERNER_FEHLER);
    EXPECT_TRUE(zeilen().empty());
}

// ---- CheckEingefuegtKennzeichen -------------------------------------------------------------------

class TestMetaFeld : public varnokrules_35_0::IMetaFeld {
public:
    // Holds one mark value of any type. With wirft set, every lookup throws, which lets a case
    // test the step's handling of errors from a field.
    explicit TestMetaFeld(boost::any kennzeichen, bool wirft = false)
        : kennzeichen_(std::move(kennzeichen)), wirft_(wirft) {}
    const std::set<std::string>& getSchluessel() const override {
        static const std::set<std::string> keys{"EingefuegtKennzeichen"};
        return keys;
    }
    const std::string& getName() const override { return leer_; }
    // Only "EingefuegtKennzeichen" is answered. Any other key, or any key when wirft is set,
    // throws with the text that the FeldFehlerBeendet case expects verbatim in the log.
    const boost::any& getWert(const std::string& key) const override {
        if (wirft_ || key != "EingefuegtKennzeichen") {
            throw std::runtime_error("Schluessel '" + key + "' ist nicht definiert");
        }
        return kennzeichen_;
    }
    const std::string& getKennzahl(const std::vector<long>&, const std::string&) const override { return leer_; }
    // Delegates to getWert, so both lookups throw alike.
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>&) const override {
        return getWert(key);
    }
    const std::string& getSachbereich(const std::vector<long>&, const std::string&) const override { return leer_; }
    std::string convert(const std::string& wert, const varnokrules_35_0::DarstellungsInformation*, bool,
                        varnokrules_35_0::IDefdatenSteuernummer*) const override {
        return wert;
    }

private:
    boost::any kennzeichen_;
    bool wirft_;
    std::string leer_;
};

// Knows the fields of `felder` by path; "/X/wirft" raises as the metadata does for a bad key.
class TestMeta : public varnokrules_35_0::IMetaDatenartVZApp {
public:
    const std::set<std::string>& getSchluessel() const override {
        static const std::set<std::string> keys;
        return keys;
    }
    const std::string& getName() const override { return name_; }
    const boost::any& getWert(const std::string&) const override { return leer_; }
    // Expects the step to ask for "MetaFeld" with exactly one parameter, the path as a
    // std::string; any other type makes any_cast throw bad_any_cast. An unknown path answers a
    // typed null IMetaFeld pointer, not an empty any, so the caller can still cast it.
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override {
        EXPECT_EQ(key, "MetaFeld");
        EXPECT_EQ(params.size(), 1u);
        const std::string pfad = boost::any_cast<std::string>(params.at(0));
        if (pfad == "/X/wirft") throw std::runtime_error("Metadaten nicht lesbar");
        const auto it = felder.find(pfad);
        // The pointer refers into felder; it stays valid only while that entry is in the map.
        return it == felder.end() ? static_cast<const varnokrules_35_0::IMetaFeld*>(nullptr) : &it->second;
    }
    bool isFlag5() const override { return false; }

    // Filled by the fixture before any step runs.
    std::map<std::string, TestMetaFeld> felder;

private:
    std::string name_;
    boost::any leer_;
};

struct EingefuegtFall {
    const char* name;
    std::vector<std::string> pfade;
    int code;
    // The exact log lines expected, in order.
    std::vector<Zeile> log;
};

// The end of the log line for an unknown path; each use puts "Unbekanntes Feld \"" and the path in
// front of it.
const char* const kUnbekannt =
    "\" - Meta-Informationen nicht gefunden, evtl. ist der XML-Datensatz nicht korrekt aufgebaut.";

// An empty or "N" mark passes, and an unknown field is only logged. "J" and "P" give
// RC_EINGEFUEGT, and the run goes on, so both marked fields are logged. Lowercase "j" is not a
// mark. An exception from the metadata or from a field ends the run with RC_INTERNER_FEHLER:
// "/Z/p" is marked but never logged because it comes after "/X/wirft".
const EingefuegtFall kEingefuegtFaelle[] = {
    {"NurUnmarkierte", {"/A/leer", "/A/nein"}, RC_OK, {}},
    {"UnbekanntesFeldNurGeloggt", {"/A/leer", "/A/fremd"}, RC_OK,
     {{3, std::string("Unbekanntes Feld \"/A/fremd") + kUnbekannt}}},
    {"ZweiMarkierteBeideGeloggt", {"/A/j", "/A/leer", "/A/p"}, RC_EINGEFUEGT,
     {{4, "Nutzdaten enthalten das Feld \"/A/j\" mit dem Eingefuegt-Kennzeichen \"J\" oder \"P\""},
      {4, "Nutzdaten enthalten das Feld \"/A/p\" mit dem Eingefuegt-Kennzeichen \"J\" oder \"P\""}}},
    {"KleinesJZaehltNicht", {"/A/klein"}, RC_OK, {}},
    {"MetadatenFehlerBeendet", {"/A/j", "/X/wirft", "/Z/p"}, RC_INTERNER_FEHLER,
     {{4, "Nutzdaten enthalten das Feld \"/A/j\" mit dem Eingefuegt-Kennzeichen \"J\" oder \"P\""},
      {4, "Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"/X/wirft\" : Metadaten nicht lesbar"}}},
    {"FeldFehlerBeendet", {"/A/schluessel"}, RC_INTERNER_FEHLER,
     {{4, "Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"/A/schluessel\" : Schluessel "
          "'EingefuegtKennzeichen' ist nicht definiert"}}},
};

class EingefuegtBasis : public pruefumgebung::PruefTest {
protected:
    // Every path the cases use except "/A/fremd", which is left out so that it looks up as null.
    // "/A/schluessel" throws on any lookup, and "/A/zahl" holds an int instead of a string.
    EingefuegtBasis() {
        meta_.felder.emplace("/A/leer", TestMetaFeld(std::string()));
        meta_.felder.emplace("/A/nein", TestMetaFeld(std::string("N")));
        meta_.felder.emplace("/A/j", TestMetaFeld(std::string("J")));
        meta_.felder.emplace("/A/p", TestMetaFeld(std::string("P")));
        meta_.felder.emplace("/Z/p", TestMetaFeld(std::string("P")));
        meta_.felder.emplace("/A/klein", TestMetaFeld(std::string("j")));
        meta_.felder.emplace("/A/schluessel", TestMetaFeld(std::string("J"), true));
        meta_.felder.emplace("/A/zahl", TestMetaFeld(4));
    }
    TestMeta meta_;
};

class EingefuegtTest : public EingefuegtBasis, public testing::WithParamInterface<EingefuegtFall> {};

TEST_P(EingefuegtTest, Run) {
    ZRVDaten daten;
    for (const auto& pfad : GetParam().pfade) daten.setWert(ZRVIdentifier(pfad), "1");
    EXPECT_EQ(createCheckEingefuegtKennzeichen(meta_)->run(controlData_, daten, context_, ergebnis_),
              GetParam().code);
    // Every outcome of this step goes to the log; ergebnis_ must stay empty.
    EXPECT_EQ(zeilen(), GetParam().log);
    EXPECT_EQ(ergebnis_.getFehlerAnzahl(), 0u);
}

// The step remembers the marks it has looked up: a second run of the same step
// answers and logs exactly as the first.
TEST_P(EingefuegtTest, SecondRunOfTheSameStepAgrees) {
    ZRVDaten daten;
    for (const auto& pfad : GetParam().pfade) daten.setWert(ZRVIdentifier(pfad), "1");
    // The same step object runs twice, so anything it remembered from the first run is used in the
    // second.
    const auto schritt = createCheckEingefuegtKennzeichen(meta_);
    EXPECT_EQ(schritt->run(controlData_, daten, context_, ergebnis_), GetParam().code);
    EXPECT_EQ(schritt->run(controlData_, daten, context_, ergebnis_), GetParam().code);
    // The log keeps growing over both runs, so the expected lines are the case's lines twice.
    std::vector<Zeile> zweimal = GetParam().log;
    zweimal.insert(zweimal.end(), GetParam().log.begin(), GetParam().log.end());
    EXPECT_EQ(zeilen(), zweimal);
}

// Rows and instances of one field follow each other; each value is judged (and logged) on its own.
TEST_F(EingefuegtBasis, EveryRowOfAMarkedFieldIsLoggedInEveryRun) {
    ZRVDaten daten;
    // Three rows of three paths give nine values.
    for (int zeile = 1; zeile <= 3; ++zeile) {
        daten.setWert(ZRVIdentifier("/A/j", std::vector<int>{1, zeile}), "1");
        daten.setWert(ZRVIdentifier("/A/leer", std::vector<int>{1, zeile}), "1");
        daten.setWert(ZRVIdentifier("/A/fremd", std::vector<int>{1, zeile}), "1");
    }
    const Zeile markiert{4, "Nutzdaten enthalten das Feld \"/A/j\" mit dem Eingefuegt-Kennzeichen \"J\" oder \"P\""};
    const Zeile fremd{3, std::string("Unbekanntes Feld \"/A/fremd") + kUnbekannt};
    // The expected lines are grouped by path: "/A/fremd" comes before "/A/j" although the values
    // were set row by row in the other order, and "/A/leer" logs nothing. Each row of a path gets
    // its own line.
    const std::vector<Zeile> einLauf{fremd, fremd, fremd, markiert, markiert, markiert};
    const auto schritt = createCheckEingefuegtKennzeichen(meta_);
    // Both runs must report the marked rows again; a remembered mark must not suppress its log
    // lines.
    EXPECT_EQ(schritt->run(controlData_, daten, context_, ergebnis_), RC_EINGEFUEGT);
    EXPECT_EQ(zeilen(), einLauf);
    EXPECT_EQ(schritt->run(controlData_, daten, context_, ergebnis_), RC_EINGEFUEGT);
    std::vector<Zeile> zweiLaeufe = einLauf;
    zweiLaeufe.insert(zweiLaeufe.end(), einLauf.begin(), einLauf.end());
    EXPECT_EQ(zeilen(), zweiLaeufe);
}

INSTANTIATE_TEST_SUITE_P(Faelle, EingefuegtTest, testing::ValuesIn(kEingefuegtFaelle),
                         [](const testing::TestParamInfo<EingefuegtFall>& info) { return info.param.name; });

// "/A/zahl" holds an int. The resulting bad_any_cast leaves run, unlike the runtime_error cases,
// which become RC_INTERNER_FEHLER.
TEST_F(EingefuegtBasis, KennzeichenAndererArtVerlaesstDenSchritt) {
    ZRVDaten daten;
    daten.setWert(ZRVIdentifier("/A/zahl"), "1");
    EXPECT_THROW(createCheckEingefuegtKennzeichen(meta_)->run(controlData_, daten, context_, ergebnis_),
                 boost::bad_any_cast);
}

// An iterator that stands on one value without identifier.
class IteratorOhneIdentifier : public varnokrules_35_0::IDatenIterator {
public:
    // Yields exactly one value: hasNext is true until next has been called once.
    bool hasNext() override { return !fertig_; }
    void next() override { fertig_ = true; }
    // The null identifier is what the step must reject.
    const varnokrules_35_0::IIdentifier* getIdentifier() const override { return nullptr; }
    std::string getWert() const override { return "1"; }

private:
    bool fertig_ = false;
};

class DatenMitDefektemIterator : public ZRVDaten {
public:
    // Hands out a new iterator on each call, so every run starts on the single value.
    varnokrules_35_0::IDatenIterator* getIterator() const override { return new IteratorOhneIdentifier(); }
};

// A value without identifier stops the step with RC_INTERNER_FEHLER and exactly one log line.
TEST_F(EingefuegtBasis, IteratorOhneIdentifier) {
    DatenMitDefektemIterator daten;
    EXPECT_EQ(createCheckEingefuegtKennzeichen(meta_)->run(controlData_, daten, context_, ergebnis_),
              RC_INTERNER_FEHLER);
    EXPECT_EQ(zeilen(), (std::vector<Zeile>{{4, "Daten-Iterator liefert einen ungueltigen Identifier"}}));
}

} // namespace
