/*
 * Tests the header checks of the zrv2 component: the relation helpers, the generic content, size
 * and control-character steps, the return-transmission rules, the key check with its plugin
 * factories, and the composite built by createCheckVorsatz. Each parameterized suite starts from a
 * Vorsatz whose defaults pass, lets the case lambda change some fields, and writes them into the
 * declaration data and control data through VorsatzBasis::setze. It then runs one step and
 * compares the return code, the catalogue messages filed under the ticket and the log lines.
 * Expected catalogue ids are listed in the order the rules fire, so their order is part of every
 * expectation.
 */
#include "PruefTestUmgebung.h"

#include "comp/quorzrv2/CheckErklContent.h"
#include "comp/quorzrv2/CheckNotEmpty.h"
#include "comp/quorzrv2/CheckRueckuebermittlung.h"
#include "comp/quorzrv2/CheckSchluesselRueckuebermittlung.h"
#include "comp/quorzrv2/CheckSize.h"
#include "comp/quorzrv2/CheckSteuerungszeichen.h"
#include "comp/quorzrv2/CheckVorsatz.h"
#include "comp/quorzrv2/ErklTextGetter.h"
#include "comp/quorzrv2/ResultCodes.h"
#include "comp/quorzrv2/ZRVErklDaten.h"
#include "metadata/IMetaDatenartVZApp.h"

#include <functional>
#include <map>
#include <stdexcept>

namespace iface = quor::plugin2::iface;
namespace standin = quor::plugin2::standin;
using namespace quor::zrv2;
using pruefumgebung::KatalogMeldung;
using pruefumgebung::Zeile;

namespace {

// Ticket set on every declaration block; katalogMeldungen(kTicket) reads the findings filed under
// it, so a test that does not call setze must set it itself before running a step.
const std::string kTicket = "T-7";

// Builds a text of anzahl copies of teil, for example wiederhole("\xC3\xA4", 2997) gives 2997
// characters but 5994 bytes, which lets cases tell character limits from byte limits; anzahl of
// zero or less gives an empty text.
std::string wiederhole(const std::string& teil, int anzahl) {
    std::string text;
    for (int i = 0; i < anzahl; ++i) text += teil;
    return text;
}

// The header texts and control data a case sets; the defaults pass every check.
struct Vorsatz {
    // Only "2" passes the composite (case Version1), while CheckRueckuebermittlung accepts an
    // empty bescheid under version "1".
    std::string version = "2";
    std::string copyright = "Muster GmbH";
    // With "nein" the art, key and address must stay empty, as catalogue ids 10150, 10155 and
    // 10158 show.
    std::string bescheid = "nein";
    std::string art;
    std::string schluessel;
    std::string adresse;
    // Compared with kHerstellerIdRueckuebermittlungPK, and handed to the manufacturer register in
    // the key check.
    std::string hersteller = "12345";
    // Only "send-NoSig" demands a key (id 10153), so this default leaves the key optional.
    std::string vorgang = "send-Auth";
};

class VorsatzBasis : public pruefumgebung::PruefTest {
protected:
    // Writes every field, empty ones included, so each case starts from the known defaults plus
    // its own changes; header texts go into daten_, manufacturer and process into controlData_
    // inherited from PruefTest, and this must happen before step.run.
    void setze(const Vorsatz& v) {
        daten_.setNutzdatenticket(kTicket);
        daten_.setVersion(v.version);
        daten_.setCopyright(v.copyright);
        daten_.setRueckuebermittlungBescheid(v.bescheid);
        daten_.setArtRueckuebermittlung(v.art);
        daten_.setSchluesselRueckuebermittlung(v.schluessel);
        daten_.setAdresseRueckuebermittlung(v.adresse);
        controlData_.setHerstellerId(v.hersteller);
        controlData_.setVorgang(v.vorgang);
    }
    // Log lines of level 2 and above (the composite's own lines are level 1).
    std::vector<Zeile> meldungsZeilen() const {
        // Drops the level-1 begin and end lines so a case table lists only the findings; level 3
        // warnings would still be kept.
        std::vector<Zeile> ergebnis;
        for (const auto& z : zeilen())
            if (z.first >= 2) ergebnis.push_back(z);
        return ergebnis;
    }
    // Maps ids to catalogue entries in the given order, so comparing with katalogMeldungen also
    // checks the order of findings.
    std::vector<KatalogMeldung> katalog(const std::vector<int>& ids) const {
        std::vector<KatalogMeldung> ergebnis;
        for (int id : ids) ergebnis.push_back(PruefTest::katalog(id));
        return ergebnis;
    }

    // The declaration block every step reads; controlData_, context_ and ergebnis_ come from
    // PruefTest.
    ZRVErklDaten daten_;
};

// ---- the generic header checks --------------------------------------------------------------------

struct RelationFall {
    // n is the measured value, b the bound and gilt the expected outcome of relationGilt(relation,
    // n, b).
    const char* name;
    int relation;
    unsigned int n;
    unsigned int b;
    bool gilt;
};

// Each relation gets one hit and one miss at or next to the bound, for example
// KleinerGleichGrenze: 5 < 5 is false, while KleinerGleichJa: 5 <= 5 is true.
const RelationFall kRelationFaelle[] = {
    {"KleinerJa", RELATION_KLEINER, 4, 5, true},          {"KleinerGleichGrenze", RELATION_KLEINER, 5, 5, false},
    {"KleinerGleichJa", RELATION_KLEINER_GLEICH, 5, 5, true}, {"KleinerGleichNein", RELATION_KLEINER_GLEICH, 6, 5, false},
    {"GleichJa", RELATION_GLEICH, 5, 5, true},            {"GleichNein", RELATION_GLEICH, 4, 5, false},
    {"GroesserGleichJa", RELATION_GROESSER_GLEICH, 5, 5, true},
    {"GroesserGleichNein", RELATION_GROESSER_GLEICH, 4, 5, false},
    {"GroesserJa", RELATION_GROESSER, 6, 5, true},        {"GroesserNein", RELATION_GROESSER, 5, 5, false},
    {"UngleichJa", RELATION_UNGLEICH, 4, 5, true},        {"UngleichNein", RELATION_UNGLEICH, 5, 5, false},
};

class RelationTest : public testing::TestWithParam<RelationFall> {};

TEST_P(RelationTest, Gilt) {
    EXPECT_EQ(relationGilt(GetParam().relation, GetParam().n, GetParam().b), GetParam().gilt);
}

// The name generator turns each case name into the test name, so names must stay unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(Faelle, RelationTest, testing::ValuesIn(kRelationFaelle),
                         [](const testing::TestParamInfo<RelationFall>& info) { return info.param.name; });

TEST(RelationTexte, JederCodeUndUngueltige) {
    EXPECT_STREQ(relationText(0), "kleiner als");
    EXPECT_STREQ(relationText(1), "kleiner als oder gleich");
    EXPECT_STREQ(relationText(2), "gleich");
    EXPECT_STREQ(relationText(3), "groesser als oder gleich");
    EXPECT_STREQ(relationText(4), "groesser als");
    EXPECT_STREQ(relationText(5), "ungleich");
    // Codes -1 and 6 lie just outside the six valid codes 0 to 5.
    for (int code : {-1, 6}) {
        try {
            // The CheckSize constructor itself rejects an invalid relation with "Ungueltige
            // Relation", so no step object is ever built and run is never reached.
            CheckSize<ErklTextGetter>("Copyright", &ZRVErklDaten::getCopyright, code, 50, 10411);
            ADD_FAILURE() << "keine Ausnahme fuer " << code;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Ungueltige Relation");
        }
        EXPECT_THROW(relationGilt(code, 1, 1), std::runtime_error);
    }
}

using GenerischTest = VorsatzBasis;

TEST_F(GenerischTest, ErklContentBehaeltLeereStueckeUndNenntAlleImLog) {
    // The allowed list "A,B;C:" is split at ',', ';' and ':', and the trailing ':' leaves an empty
    // piece, so an empty or blank value is allowed; values are trimmed before comparison (" B "
    // and "  " pass) and compared case-sensitively ("a" fails).
    CheckErklContent<ErklTextGetter> step("Art", &ZRVErklDaten::getArtRueckuebermittlung, "A,B;C:", 77);
    daten_.setNutzdatenticket(kTicket);
    for (const char* erlaubt : {"A", " B ", "C", "", "  "}) {
        daten_.setArtRueckuebermittlung(erlaubt);
        EXPECT_EQ(step.run(controlData_, daten_, context_, ergebnis_), RC_OK) << erlaubt;
    }
    daten_.setArtRueckuebermittlung("a");
    EXPECT_EQ(step.run(controlData_, daten_, context_, ergebnis_), RC_FEHLER);
    // The log names every piece joined with ", " and " oder ", including the empty last piece,
    // which gives the trailing "oder ".
    EXPECT_EQ(zeilen(), (std::vector<Zeile>{{4, "\"Art\" ist nicht A, B, C oder "}}));
    // The catalogue id given to the constructor (77) is the one filed under the ticket.
    EXPECT_EQ(katalogMeldungen(kTicket), std::vector<KatalogMeldung>{PruefTest::katalog(77)});
}

TEST_F(GenerischTest, SizeZaehltUngetrimmteZeichen) {
    // Length is counted in UTF-8 characters on the untrimmed text: " \xC3\xA4 " is 3 characters
    // and passes RELATION_GLEICH 3, while "\xC3\xA4" is 1 character and fails.
    CheckSize<ErklTextGetter> step("Adresse", &ZRVErklDaten::getAdresseRueckuebermittlung, RELATION_GLEICH, 3, 99);
    daten_.setAdresseRueckuebermittlung(" \xC3\xA4 ");  // three characters, four bytes
    EXPECT_EQ(step.run(controlData_, daten_, context_, ergebnis_), RC_OK);
    daten_.setAdresseRueckuebermittlung("\xC3\xA4");
    EXPECT_EQ(step.run(controlData_, daten_, context_, ergebnis_), RC_FEHLER);
    // The message appends the relation text and the bound without a space, hence "gleich3".
    EXPECT_EQ(zeilen(), (std::vector<Zeile>{{4, "Die Laenge von \"Adresse\" ist nicht gleich3"}}));
}

TEST_F(GenerischTest, SteuerungszeichenErlaubt) {
    // The third argument allows CR, LF and TAB; the second object, built with false, rejects the
    // same text.
    CheckSteuerungszeichen erlaubt(&ZRVErklDaten::getAdresseRueckuebermittlung, "Adresse", true);
    CheckSteuerungszeichen verboten(&ZRVErklDaten::getAdresseRueckuebermittlung, "Adresse", false);
    daten_.setNutzdatenticket(kTicket);
    daten_.setAdresseRueckuebermittlung("Zeile 1\r\n\tZeile 2");
    EXPECT_EQ(erlaubt.run(controlData_, daten_, context_, ergebnis_), RC_OK);
    EXPECT_EQ(verboten.run(controlData_, daten_, context_, ergebnis_), RC_FEHLER);
    ASSERT_EQ(ergebnis_.getFehlerAnzahl(), 1u);
    // A character finding carries the ticket, "name", "formalePruefung", the key
    // ZeichenNichtImZeichensatz and a text with the field name inside $...$.
    EXPECT_EQ(ergebnis_.getFehler(0),
              Meldung(kTicket, "name", "", "", "", "", "formalePruefung", "ZeichenNichtImZeichensatz",
                      "Das Feld '$Adresse$' enthält ein oder mehrere ungültige Zeichen."));
    EXPECT_EQ(zeilen(), (std::vector<Zeile>{{4, "\"Adresse\" enthaelt ungueltige Zeichen"}}));
    // A character outside the permitted set fails also when control characters are allowed.
    daten_.setAdresseRueckuebermittlung("\x01");
    // The \x01 case has no finding compared: only the return code is checked here.
    EXPECT_EQ(erlaubt.run(controlData_, daten_, context_, ergebnis_), RC_FEHLER);
}

// ---- CheckRueckuebermittlung ----------------------------------------------------------------------

const std::map<int, std::string> kRueckLog = {
    {10412, "Element <ArtRueckuebermittlung> ist laenger als 10 Zeichen"},
    {10151, "Das Attribut bescheid des Elements <Rueckuebermittlung> ist leer"},
    {10152, "Das Attribut bescheid des Elements <Rueckuebermittlung> weder \"ja\" noch \"nein\""},
    {10150, "Falls eine Bescheidabholung gewünscht ist, darf das Element <ArtRueckuebermittlung> nur den Wert "
            "\"INTERNET\" enthalten, andernfalls muss es leer sein"},
    {10413, "Das Element <SchluesselRueckuebermittlung> ist laenger als 2997 Zeichen"},
    {10153, "Das Element <SchluesselRueckuebermittlung> ist leer obwohl der Vorgang send-NoSig ist"},
    {10155, "Das Element <SchluesselRueckuebermittlung> ist nicht leer obwohl das Attribut bescheid des Elements "
            "<Rueckuebermittlung> den Wert \"nein\" hat"},
    {10414, "Das Element <AdresseRueckuebermittlung> ist laenger als 290 Zeichen"},
    {10158, "Das Element <AdresseRueckuebermittlung> ist nicht leer, obwohl das Attribut bescheid des Elements "
            "<Rueckuebermittlung> den Wert \"nein\" hat"},
};

struct RueckFall {
    const char* name;
    std::function<void(Vorsatz&)> aendere;
    // An empty list means the step must return RC_OK; any entry means RC_FEHLER.
    std::vector<int> ids;  // in the order of the rules
};

// Decimal text of the privileged manufacturer id; only with it may art "PK" stand while bescheid
// is "nein".
const std::string kPrivilegiert = std::to_string(kHerstellerIdRueckuebermittlungPK);

// The cases fix these rules: bescheid and art are trimmed before comparison, a blank bescheid
// under version 2 gives both 10151 and 10152, and "JA" fails because the comparison is
// case-sensitive. An art longer than 10 characters fails its length check and is then compared
// untrimmed, so "INTERNET   " (11) also gives 10150, while " INTERNET " (10) passes. A blank key
// counts as empty for send-NoSig, but a blank address still counts as set under "nein". Key and
// address limits are counted in characters (2997 two-byte characters pass).
const RueckFall kRueckFaelle[] = {
    {"Grundfall", [](Vorsatz&) {}, {}},
    {"BescheidJaInternetMitSchluessel",
     [](Vorsatz& v) { v.bescheid = "ja"; v.art = "INTERNET"; v.schluessel = "abcd"; v.vorgang = "send-NoSig"; }, {}},
    {"BescheidJaArtGetrimmt", [](Vorsatz& v) { v.bescheid = " ja\t"; v.art = " INTERNET\n"; }, {}},
    {"Version2BescheidLeer", [](Vorsatz& v) { v.bescheid = " "; }, {10151, 10152}},
    {"Version2BescheidGrossgeschrieben", [](Vorsatz& v) { v.bescheid = "JA"; }, {10152}},
    {"Version1BescheidLeer", [](Vorsatz& v) { v.version = "1"; v.bescheid = ""; }, {}},
    {"BescheidJaOhneArt", [](Vorsatz& v) { v.bescheid = "ja"; }, {10150}},
    {"BescheidNeinMitArt", [](Vorsatz& v) { v.art = "INTERNET"; }, {10150}},
    {"ArtZuLangBleibtUngetrimmt", [](Vorsatz& v) { v.bescheid = "ja"; v.art = "INTERNET   "; }, {10412, 10150}},
    {"ArtZehnZeichenWirdGetrimmt", [](Vorsatz& v) { v.bescheid = "ja"; v.art = " INTERNET "; }, {}},
    {"PrivilegierterHerstellerMitPK", [](Vorsatz& v) { v.art = "PK"; v.hersteller = kPrivilegiert; }, {}},
    {"PrivilegierterHerstellerBescheidJaMitPK",
     [](Vorsatz& v) { v.bescheid = "ja"; v.art = "PK"; v.hersteller = " " + kPrivilegiert; }, {10150}},
    {"AndererHerstellerMitPK", [](Vorsatz& v) { v.art = "PK"; v.hersteller = "74930"; }, {10150}},
    {"PrivilegierterHerstellerMitAndererArt", [](Vorsatz& v) { v.art = "POST"; v.hersteller = kPrivilegiert; },
     {10150}},
    {"SendNoSigOhneSchluessel",
     [](Vorsatz& v) { v.bescheid = "ja"; v.art = "INTERNET"; v.schluessel = " \t"; v.vorgang = "send-NoSig"; },
     {10153}},
    {"AndererVorgangOhneSchluessel", [](Vorsatz& v) { v.bescheid = "ja"; v.art = "INTERNET"; }, {}},
    {"BescheidNeinMitSchluesselUndAdresse", [](Vorsatz& v) { v.schluessel = "abc"; v.adresse = "x"; },
     {10155, 10158}},
    {"BescheidNeinAdresseNurLeerzeichen", [](Vorsatz& v) { v.adresse = " "; }, {10158}},
    {"SchluesselZuLang", [](Vorsatz& v) { v.bescheid = "ja"; v.art = "INTERNET"; v.schluessel = wiederhole("A", 2998); },
     {10413}},
    {"SchluesselHoechstlaenge",
     [](Vorsatz& v) { v.bescheid = "ja"; v.art = "INTERNET"; v.schluessel = wiederhole("\xC3\xA4", 2997); }, {}},
    {"AdresseZuLang", [](Vorsatz& v) { v.bescheid = "ja"; v.art = "INTERNET"; v.adresse = wiederhole("a", 291); },
     {10414}},
    {"AdresseHoechstlaengeInZeichen",
     [](Vorsatz& v) { v.bescheid = "ja"; v.art = "INTERNET"; v.adresse = wiederhole("\xC3\xBC", 290); }, {}},
    {"AllesZugleich",
     [](Vorsatz& v) {
         // Bescheid stays "nein", so each over-long field gives its length id followed by its
         // content id, which shows every field's length check runs before its content rule.
         v.art = wiederhole("X", 11);
         v.schluessel = wiederhole("K", 2998);
         v.adresse = wiederhole("a", 291);
     },
     {10412, 10150, 10413, 10155, 10414, 10158}},
};

class RueckTest : public VorsatzBasis, public testing::WithParamInterface<RueckFall> {};

TEST_P(RueckTest, Run) {
    Vorsatz v;
    GetParam().aendere(v);
    setze(v);
    CheckRueckuebermittlung step;
    // The expected code is derived from the id list rather than stored per case.
    EXPECT_EQ(step.run(controlData_, daten_, context_, ergebnis_), GetParam().ids.empty() ? RC_OK : RC_FEHLER);
    EXPECT_EQ(katalogMeldungen(kTicket), katalog(GetParam().ids));
    std::vector<Zeile> log;
    // Every finding is logged at level 4, in the same order as the catalogue ids.
    for (int id : GetParam().ids) log.emplace_back(4, kRueckLog.at(id));
    EXPECT_EQ(zeilen(), log);
}

INSTANTIATE_TEST_SUITE_P(Faelle, RueckTest, testing::ValuesIn(kRueckFaelle),
                         [](const testing::TestParamInfo<RueckFall>& info) { return info.param.name; });

// ---- CheckSchluesselRueckuebermittlung ------------------------------------------------------------

// A key checker that answers a fixed code and records the bytes it was given.
class TestSchluesselPruefer : public iface::ISchluesselPruefer {
public:
    // geprueft points to a vector owned by the test body, which must outlive this object's use.
    TestSchluesselPruefer(int code, std::vector<std::string>* geprueft) : code_(code), geprueft_(geprueft) {}
    // Records the bytes it is given, which the cases expect after Base64 decoding, and answers the
    // fixed code; the step passes a non-zero code through as its own return value.
    int check(const std::string& keyBytes) override {
        geprueft_->push_back(keyBytes);
        return code_;
    }

private:
    int code_;
    std::vector<std::string>* geprueft_;
};

// A manufacturer register that accepts the texts of a set and records what it was given.
class TestHersteller : public iface::IHersteller {
public:
    TestHersteller(std::set<std::string> akzeptiert, std::vector<std::string>* protokoll)
        : akzeptiert_(std::move(akzeptiert)), protokoll_(protokoll) {}
    // Stores the text that the next test call judges and records the call.
    void setText(const std::string& text) override {
        text_ = text;
        protokoll_->push_back("setText " + text);
    }
    // Accepts only when art is 4 and the last text set is in the accepted set; every call is
    // recorded so the cases can check order and count.
    bool test(int art) override {
        protokoll_->push_back("test " + std::to_string(art));
        return art == 4 && akzeptiert_.count(text_) > 0;
    }

private:
    std::set<std::string> akzeptiert_;
    std::vector<std::string>* protokoll_;
    std::string text_;
};

// Objekt installs a factory returning a test object, KeineFactory withdraws the factory,
// KeinObjekt installs one that returns null.
enum class Angebot { Objekt, KeineFactory, KeinObjekt };

const char* const kUngueltig =
    "Das Element <SchluesselRueckuebermittlung> enthaelt keinen gueltigen oeffentlichen Schluessel";
const char* const kNichtPruefbar =
    "Das Element <SchluesselRueckuebermittlung> kann mit der vorliegenden Version des Quor-Kerns nicht geprueft werden";
const char* const kKeinHersteller = "Das Interface 'IHersteller' wird vom vorliegenden Quor-Kern nicht angeboten";

struct SchluesselFall {
    const char* name;
    std::string bescheid;
    std::string schluessel;
    Angebot pruefer;
    // Code the test key checker answers; only used when pruefer is Objekt.
    int prueferCode;
    Angebot hersteller;
    // Expected return code of the step.
    int code;
    std::vector<Zeile> log;
    std::vector<std::string> geprueft;          // bytes the key checker saw
    std::vector<std::string> herstellerAufrufe; // calls of the manufacturer register
    std::string herstellerId = "12345";         // the application's manufacturer id
};

// The cases fix these rules: only a bescheid of exactly "nein" skips the check (" nein" and "" do
// not), and the key is trimmed, so a blank key passes. Keys of six characters and more are
// Base64-decoded and handed to the key checker, while shorter keys go to the manufacturer
// register: first the key, then the application's manufacturer id, each followed by test 4, and
// checking stops at the first rejection. A missing key checker gives a level-3 warning and RC_OK,
// whereas a missing register gives a level-2 line and a rejection.
const SchluesselFall kSchluesselFaelle[] = {
    {"BescheidNeinPrueftNichts", "nein", "kein base64", Angebot::Objekt, 0, Angebot::Objekt, RC_OK, {}, {}, {}},
    {"BescheidNeinNurGenau", " nein", "kein base64", Angebot::Objekt, 0, Angebot::Objekt,
     RC_SCHLUESSEL_RUECKUEBERMITTLUNG,
     {{4, "Die Daten im Element <SchluesselRueckuebermittlung> liegen nicht in einer gueltigen Base64-Kodierung "
          "vor: Invalid source, size is not a multiple of 4"}},
     {}, {}},
    {"OhneSchluessel", "ja", " \r\n", Angebot::Objekt, 0, Angebot::Objekt, RC_OK, {}, {}, {}},
    {"LangerSchluesselAngenommen", "ja", " TUFCQw== ", Angebot::Objekt, 0, Angebot::Objekt, RC_OK, {}, {"MABC"}, {}},
    {"LangerSchluesselAbgelehnt", "ja", "TUFCQw==", Angebot::Objekt, 610001077, Angebot::Objekt, 610001077,
     {{4, kUngueltig}}, {"MABC"}, {}},
    {"SechsBytesSindLang", "ja", "abcdef", Angebot::Objekt, 0, Angebot::Objekt, RC_SCHLUESSEL_RUECKUEBERMITTLUNG,
     {{4, "Die Daten im Element <SchluesselRueckuebermittlung> liegen nicht in einer gueltigen Base64-Kodierung "
          "vor: Invalid source, size is not a multiple of 4"}},
     {}, {}},
    {"OhneSchluesselprueferFactory", "ja", "abcdef", Angebot::KeineFactory, 0, Angebot::Objekt, RC_OK,
     {{3, kNichtPruefbar}}, {}, {}},
    {"SchluesselprueferFactoryOhneObjekt", "ja", "TUFCQw==", Angebot::KeinObjekt, 0, Angebot::Objekt, RC_OK,
     {{3, kNichtPruefbar}}, {}, {}},
    {"KurzerSchluesselUndHerstellerAngenommen", "ja", "abcd", Angebot::Objekt, 0, Angebot::Objekt, RC_OK, {}, {},
     {"setText abcd", "test 4", "setText 12345", "test 4"}},
    {"KurzerSchluesselAbgelehnt", "", "abcde", Angebot::Objekt, 0, Angebot::Objekt,
     RC_SCHLUESSEL_RUECKUEBERMITTLUNG, {{4, kUngueltig}}, {}, {"setText abcde", "test 4"}},
    {"HerstellerAbgelehnt", "ja", "abcd", Angebot::Objekt, 0, Angebot::Objekt, RC_SCHLUESSEL_RUECKUEBERMITTLUNG,
     {{4, kUngueltig}}, {}, {"setText abcd", "test 4", "setText 99999", "test 4"}, "99999"},
    {"OhneHerstellerFactory", "ja", "abcd", Angebot::Objekt, 0, Angebot::KeineFactory,
     RC_SCHLUESSEL_RUECKUEBERMITTLUNG, {{2, kKeinHersteller}, {4, kUngueltig}}, {}, {}},
    {"HerstellerFactoryOhneObjekt", "ja", "abcd", Angebot::Objekt, 0, Angebot::KeinObjekt,
     RC_SCHLUESSEL_RUECKUEBERMITTLUNG, {{2, kKeinHersteller}, {4, kUngueltig}}, {}, {}},
};

class SchluesselTest : public VorsatzBasis, public testing::WithParamInterface<SchluesselFall> {};

TEST_P(SchluesselTest, Run) {
    const SchluesselFall& fall = GetParam();
    std::vector<std::string> geprueft;
    std::vector<std::string> herstellerAufrufe;
    // Each case installs or withdraws its own factories before the step runs, so the step finds
    // exactly the objects of this case.
    switch (fall.pruefer) {
    case Angebot::Objekt:
        standin::FactoryTable::installTyped<iface::FACTORY_SCHLUESSELPRUEFER>(
            [&](iface::IPluginContext*) { return new TestSchluesselPruefer(fall.prueferCode, &geprueft); });
        break;
    case Angebot::KeineFactory: standin::FactoryTable::withdraw(iface::FACTORY_SCHLUESSELPRUEFER); break;
    case Angebot::KeinObjekt:
        standin::FactoryTable::installTyped<iface::FACTORY_SCHLUESSELPRUEFER>(
            [](iface::IPluginContext*) { return static_cast<iface::ISchluesselPruefer*>(nullptr); });
        break;
    }
    switch (fall.hersteller) {
    case Angebot::Objekt:
        // "12345" is the application's manufacturer id; the register knows "abcd" as a short key.
        standin::FactoryTable::installTyped<iface::FACTORY_HERSTELLER>([&](iface::IPluginContext*) {
            return new TestHersteller({"abcd", "12345"}, &herstellerAufrufe);
        });
        break;
    case Angebot::KeineFactory: standin::FactoryTable::withdraw(iface::FACTORY_HERSTELLER); break;
    case Angebot::KeinObjekt:
        standin::FactoryTable::installTyped<iface::FACTORY_HERSTELLER>(
            [](iface::IPluginContext*) { return static_cast<iface::IHersteller*>(nullptr); });
        break;
    }
    Vorsatz v;
    v.bescheid = fall.bescheid;
    v.schluessel = fall.schluessel;
    v.hersteller = fall.herstellerId;
    setze(v);
    CheckSchluesselRueckuebermittlung step;
    EXPECT_EQ(step.run(controlData_, daten_, context_, ergebnis_), fall.code);
    EXPECT_EQ(zeilen(), fall.log);
    EXPECT_EQ(geprueft, fall.geprueft);
    EXPECT_EQ(herstellerAufrufe, fall.herstellerAufrufe);
    // The key check reports only through its return code and the log: no case files a catalogue
    // message.
    EXPECT_EQ(ergebnis_.getFehlerAnzahl(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Faelle, SchluesselTest, testing::ValuesIn(kSchluesselFaelle),
                         [](const testing::TestParamInfo<SchluesselFall>& info) { return info.param.name; });

// ---- CheckVorsatz ---------------------------------------------------------------------------------

class LeereMeta : public varnokrules_35_0::IMetaDatenartVZApp {
public:
    // A static empty set, so the reference stays valid after the call.
    const std::set<std::string>& getSchluessel() const override {
        static const std::set<std::string> keys;
        return keys;
    }
    const std::string& getName() const override { return name_; }
    // Both value getters throw, so the composite built from this object fails the test if it ever
    // reads a metadata value.
    const boost::any& getWert(const std::string&) const override { throw std::logic_error("nicht erwartet"); }
    boost::any getWertParams(const std::string&, const std::vector<boost::any>&) const override {
        throw std::logic_error("nicht erwartet");
    }
    bool isFlag5() const override { return false; }

private:
    std::string name_;
};

// Catalogue entry expected for a character finding, with the field name wrapped in $...$.
KatalogMeldung zeichenFehler(const std::string& name) {
    return {"ZeichenNichtImZeichensatz", "Das Feld '$" + name + "$' enthält ein oder mehrere ungültige Zeichen."};
}

struct VorsatzFall {
    const char* name;
    std::function<void(Vorsatz&)> aendere;
    int code;
    std::vector<std::string> befunde;  // catalogue ids, or "Z:<name>" for a character finding
    std::vector<Zeile> log;
};

const VorsatzFall kVorsatzFaelle[] = {
    {"Gueltig", [](Vorsatz&) {}, RC_OK, {}, {}},
    {"Version1", [](Vorsatz& v) { v.version = "1"; }, RC_FEHLER, {"10432"},
     {{4, "\"VersionsnummerDatensatz\" ist nicht 2"}}},
    {"VersionLeer", [](Vorsatz& v) { v.version = " "; }, RC_FEHLER, {"10421", "10432"},
     {{4, "\"VersionsnummerDatensatz\" ist leer"}, {4, "\"VersionsnummerDatensatz\" ist nicht 2"}}},
    {"CopyrightLeer", [](Vorsatz& v) { v.copyright = ""; }, RC_FEHLER, {"6"}, {{4, "\"Copyright\" ist leer"}}},
    {"Copyright50Zeichen", [](Vorsatz& v) { v.copyright = wiederhole("\xC3\x84", 50); }, RC_OK, {}, {}},
    {"Copyright51Zeichen", [](Vorsatz& v) { v.copyright = wiederhole("c", 51); }, RC_FEHLER, {"10411"},
     {{4, "Die Laenge von \"Copyright\" ist nicht kleiner als oder gleich50"}}},
    {"CopyrightMitTab", [](Vorsatz& v) { v.copyright = "Muster\tGmbH"; }, RC_FEHLER, {"Z:Copyright"},
     {{4, "\"Copyright\" enthaelt ungueltige Zeichen"}}},
    {"AdresseMitZeilenumbruch",
     [](Vorsatz& v) { v.bescheid = "ja"; v.art = "INTERNET"; v.adresse = "Weg 1\nOrt"; }, RC_FEHLER,
     {"Z:AdresseRueckuebermittlung"}, {{4, "\"AdresseRueckuebermittlung\" enthaelt ungueltige Zeichen"}}},
    {"BescheidNeinMitAdresse", [](Vorsatz& v) { v.adresse = "Weg 1"; }, RC_FEHLER, {"10158"},
     {{4, kRueckLog.at(10158)}}},
    // A fatal key check ends the composite: the characters of the address are not checked.
    {"SchluesselFehlerBeendet",
     [](Vorsatz& v) { v.bescheid = "ja"; v.art = "INTERNET"; v.schluessel = "abcdefg"; v.adresse = "\t"; },
     RC_SCHLUESSEL_RUECKUEBERMITTLUNG, {},
     {{4, "Die Daten im Element <SchluesselRueckuebermittlung> liegen nicht in einer gueltigen Base64-Kodierung "
          "vor: Invalid source, size is not a multiple of 4"}}},
    {"BefundeVorSchluesselFehlerBleiben",
     [](Vorsatz& v) { v.copyright = ""; v.bescheid = "ja"; v.art = "INTERNET"; v.schluessel = "abcdefg"; },
     RC_SCHLUESSEL_RUECKUEBERMITTLUNG, {"6"},
     {{4, "\"Copyright\" ist leer"},
      {4, "Die Daten im Element <SchluesselRueckuebermittlung> liegen nicht in einer gueltigen Base64-Kodierung "
          "vor: Invalid source, size is not a multiple of 4"}}},
};

class VorsatzTest : public VorsatzBasis, public testing::WithParamInterface<VorsatzFall> {
protected:
    LeereMeta meta_;
};

TEST_P(VorsatzTest, Run) {
    Vorsatz v;
    GetParam().aendere(v);
    setze(v);
    // A new composite is built for each run from the metadata object; its return code is the one
    // of the child that ended it, or RC_FEHLER or RC_OK.
    EXPECT_EQ(createCheckVorsatz(meta_)->run(controlData_, daten_, context_, ergebnis_), GetParam().code);
    std::vector<KatalogMeldung> erwartet;
    for (const auto& b : GetParam().befunde) {
        // rfind("Z:", 0) == 0 tests the prefix; any other entry must be a number for std::stoi.
        erwartet.push_back(b.rfind("Z:", 0) == 0 ? zeichenFehler(b.substr(2)) : PruefTest::katalog(std::stoi(b)));
    }
    EXPECT_EQ(katalogMeldungen(kTicket), erwartet);
    // Compared through meldungsZeilen so the tables need not repeat the composite's begin and end
    // lines.
    EXPECT_EQ(meldungsZeilen(), GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(Faelle, VorsatzTest, testing::ValuesIn(kVorsatzFaelle),
                         [](const testing::TestParamInfo<VorsatzFall>& info) { return info.param.name; });

class VorsatzEinzelTest : public VorsatzBasis {
protected:
    LeereMeta meta_;
};

TEST_F(VorsatzEinzelTest, KompositumLoggtBeginnUndEnde) {
    setze(Vorsatz());
    // A passing run writes only the two level-1 lines, naming the composite "Allgemeiner
    // Vorsatz-Check".
    EXPECT_EQ(createCheckVorsatz(meta_)->run(controlData_, daten_, context_, ergebnis_), RC_OK);
    EXPECT_EQ(zeilen(), (std::vector<Zeile>{{1, "Beginne Verarbeitung von Allgemeiner Vorsatz-Check"},
                                            {1, "Beende Verarbeitung von Allgemeiner Vorsatz-Check"}}));
}

TEST_F(VorsatzEinzelTest, KeinErklaerungsblock) {
    ZRVDaten daten;
    // A plain ZRVDaten has no declaration part: the composite returns RC_INTERNER_FEHLER before
    // writing even its begin line.
    EXPECT_EQ(createCheckVorsatz(meta_)->run(controlData_, daten, context_, ergebnis_), RC_INTERNER_FEHLER);
    EXPECT_TRUE(zeilen().empty());
}

TEST_F(VorsatzEinzelTest, ZaehltSichUndSeineKinder) {
    const auto step = createCheckVorsatz(meta_);
    // countByType counts the composite and its children by full type name: two control-character
    // checks, one of each return-transmission check, and no ErklProcessingSteps.
    EXPECT_EQ(step->countByType("quor::zrv2::CheckVorsatz"), 1);
    EXPECT_EQ(step->countByType("quor::zrv2::CheckSteuerungszeichen"), 2);
    EXPECT_EQ(step->countByType("quor::zrv2::CheckRueckuebermittlung"), 1);
    EXPECT_EQ(step->countByType("quor::zrv2::CheckSchluesselRueckuebermittlung"), 1);
    EXPECT_EQ(step->countByType("quor::zrv2::ErklProcessingSteps"), 0);
}

TEST_F(VorsatzEinzelTest, KatalogtextKommtAusDemKatalogDesHosts) {
    Vorsatz v;
    v.copyright = "";
    setze(v);
    createCheckVorsatz(meta_)->run(controlData_, daten_, context_, ergebnis_);
    ASSERT_EQ(ergebnis_.getFehlerAnzahl(), 1u);
    // The text comes from the host's catalogue for id 6; apart from the ticket, every other field
    // of the message stays empty.
    EXPECT_EQ(ergebnis_.getFehler(0), Meldung(kTicket, "", "", "", "", "", "", "6", "Das Element <Copyright> ist leer."));
}

} // namespace
