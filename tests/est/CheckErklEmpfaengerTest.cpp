/*
 * Tests the receiver check of a declaration, which compares the receiver in the payload header
 * with the tax number and reports catalog findings, a result code and log lines. Each table case
 * fills a ZRVErklDaten, runs CheckErklEmpfaenger and compares the code, the catalog messages
 * recorded under the ticket and the protocol lines; two single tests cover a missing tax number
 * service and a catalog text.
 */
#include "comp/PruefTestUmgebung.h"

#include "comp/quorzrv2/ResultCodes.h"
#include "comp/quorzrv2/ZRVErklDaten.h"
#include "est/CheckErklEmpfaenger.h"

using namespace quor::zrv2;
using pruefumgebung::KatalogMeldung;
using pruefumgebung::Zeile;

namespace {

// Ticket under which the step's catalog messages are looked up.
const std::string kTicket = "E-1";
// Level 4 line written whenever the receiver itself is refused.
const char* const kUngueltig = "Ungueltiger Eintrag im Empfaenger im NutzdatenHeader";

struct EmpfaengerFall {
    const char* name;
    const char* empfaenger;
    const char* art;
    const char* ordNrArt;
    const char* stNr;
    int code;
    std::vector<int> ids;
    // True when the case expects exactly the level 4 refusal line; otherwise no line at all.
    bool logUngueltig;
};

// Receiver and tax number are trimmed before comparing, but the number kind "S " with a trailing
// space is not, so no tax number comparison happens and a mismatch passes. Kind "I" skips the
// comparison. A number of another office or one too short to hold an office gives RC_FEHLER with
// 10010. An empty receiver gives RC_EMPFAENGER with 10422, kind "L" gives RC_FEHLER with 10422
// without a line, and an unknown or non-numeric office gives RC_EMPFAENGER with only the log line.
const EmpfaengerFall kFaelle[] = {
    {"FinanzamtPasstZurSteuernummer", "9198", "F", "S", "9198012345678", RC_OK, {}, false},
    {"GetrimmteWerte", " 9198\t", " F ", "S", " 9198012345678 ", RC_OK, {}, false},
    {"SteuernummerAnderesFinanzamt", "9198", "F", "S", "9199012345678", RC_FEHLER, {10010}, false},
    {"KurzeSteuernummer", "9198", "F", "S", "919", RC_FEHLER, {10010}, false},
    {"OrdNrArtNichtGetrimmt", "9198", "F", "S ", "9199012345678", RC_OK, {}, false},
    {"OrdNrArtIdNr", "9198", "F", "I", "", RC_OK, {}, false},
    {"EmpfaengerLeer", " ", "F", "I", "", RC_EMPFAENGER, {10422}, true},
    {"ArtL", "OP", "L", "S", "9198012345678", RC_FEHLER, {10422}, false},
    {"AndereArtOhnePruefung", "XYZ", "B", "S", "9198012345678", RC_OK, {}, false},
    {"UnbekanntesFinanzamt", "0001", "F", "I", "", RC_EMPFAENGER, {}, true},
    {"BuchstabenStattNummer", "ABCD", "F", "I", "", RC_EMPFAENGER, {}, true},
    // The findings of the earlier rules stay when the tax office is refused.
    {"FindingsBleibenBeiUngueltigemFinanzamt", "ABCD", "F", "S", "9198012345678", RC_EMPFAENGER, {10010}, true},
};

class EmpfaengerTest : public pruefumgebung::PruefTest, public testing::WithParamInterface<EmpfaengerFall> {};

TEST_P(EmpfaengerTest, Run) {
    const EmpfaengerFall& fall = GetParam();
    ZRVErklDaten daten;
    daten.setNutzdatenticket(kTicket);
    daten.setEmpfaenger(fall.empfaenger);
    daten.setEmpfaengerId(fall.art);
    daten.setOrdNrArt(fall.ordNrArt);
    daten.setStNr(fall.stNr);
    quor::est::CheckErklEmpfaenger step;
    // The code returned by run must match the table, and the messages under the ticket must be
    // exactly the listed catalog entries in order.
    EXPECT_EQ(step.run(controlData_, daten, context_, ergebnis_), fall.code);
    std::vector<KatalogMeldung> erwartet;
    for (int id : fall.ids) erwartet.push_back(katalog(id));
    EXPECT_EQ(katalogMeldungen(kTicket), erwartet);
    // Any protocol line besides the refusal line makes the case fail, since the whole line list is
    // compared.
    const std::vector<Zeile> log = fall.logUngueltig ? std::vector<Zeile>{{4, kUngueltig}} : std::vector<Zeile>{};
    EXPECT_EQ(zeilen(), log);
}

INSTANTIATE_TEST_SUITE_P(Faelle, EmpfaengerTest, testing::ValuesIn(kFaelle),
                         [](const testing::TestParamInfo<EmpfaengerFall>& info) { return info.param.name; });

using EmpfaengerEinzelTest = pruefumgebung::PruefTest;

TEST_F(EmpfaengerEinzelTest, OhneSteuernummernServiceInternerFehler) {
    ZRVErklDaten daten;
    daten.setEmpfaenger("9198");
    daten.setEmpfaengerId("F");
    // A context without the tax number service but with the catalog: the step answers
    // RC_INTERNER_FEHLER.
    const ProcessingContext ohneService(nullptr, nullptr, &katalog_);
    quor::est::CheckErklEmpfaenger step;
    EXPECT_EQ(step.run(controlData_, daten, ohneService, ergebnis_), RC_INTERNER_FEHLER);
}

TEST_F(EmpfaengerEinzelTest, KatalogtextDerAbweichung) {
    EXPECT_EQ(katalog(10010).text,
              "Die Finanzamtsnummer der Steuernummer stimmt nicht mit dem Empfänger im NutzdatenHeader überein.");
}

} // namespace
