// Tax-number verifiers over a table-driven fake of the host's data. Valid
// check digits were computed with a separate script from the procedures'
// factor lists in FakeDefdatenSteuernummer.h.
#include "formats/FeldtypVordefiniert.h"
#include "formats/SteuernummerVerifier.h"
#include "tests/formats/FakeDefdatenSteuernummer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace varnokrules_35_0 {
namespace {

using test::FakeDefdatenSteuernummer;
using test::HostFehler;

// Expected message of a failed inward conversion; the $<fieldName>$ placeholder is compared as it
// stands, unfilled.
const std::string kUngueltig = "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.";

struct StnrFall {
    const char* name;
    const char* typ;
    const char* wert;
    int erwartet;
};

// Lets gtest print a failing case by its name.
std::ostream& operator<<(std::ostream& os, const StnrFall& f) { return os << f.name; }

class MitHostTest : public ::testing::TestWithParam<StnrFall> {};

TEST_P(MitHostTest, antwortetMitDerErwartetenId) {
    FakeDefdatenSteuernummer host = test::beispielHost();
    const StnrFall& f = GetParam();
    // Each case goes through the registry by type name, against the fake host from beispielHost.
    EXPECT_EQ(f.erwartet, getFeldtypVordefiniert(f.typ).verify(f.wert, &host)) << f.wert;
}

// 0 means valid; the other ids follow the case names: changing the last digit by one gives 1005,
// an unknown tax office 1002, a zero district 1003, a number matching a negative pattern 1004
// despite a right check digit, and a nonzero fifth digit or twelve digits 1001. When the computed
// check digit would be 10, neither 0 nor 1 is accepted. The other types answer with their own ids
// (201, 202, 301, 801).
const StnrFall kFaelle[] = {
    {"bayern", "Steuernummer", "9181081508155", 0},
    {"bayernPlusEins", "Steuernummer", "9181081508156", 1005},
    {"nrw", "Steuernummer", "5133081508159", 0},
    {"nrwMinusEins", "Steuernummer", "5133081508158", 1005},
    {"berlinModifiziert", "Steuernummer", "1121081508154", 0},
    {"berlinPlusEins", "Steuernummer", "1121081508155", 1005},
    {"hessenZweier", "Steuernummer", "2613081508153", 0},
    {"hessenPlusEins", "Steuernummer", "2613081508154", 1005},
    {"finanzamtUnbekannt", "Steuernummer", "9182081508155", 1002},
    {"bezirkNull", "Steuernummer", "9181000008155", 1003},
    {"negativmusterTrotzPruefziffer", "Steuernummer", "9181099123455", 1004},
    {"erwartetZehnMitNull", "Steuernummer", "9181081010050", 1005},
    {"erwartetZehnMitEins", "Steuernummer", "9181081010051", 1005},
    {"fuenfteStelleNichtNull", "Steuernummer", "9181181508155", 1001},
    {"zwoelfStellen", "Steuernummer", "918108150815", 1001},
    {"bund", "Bundessteuernummer", "9116012345009", 0},
    {"bundPlusEins", "Bundessteuernummer", "9116012345008", 301},
    {"bundFalschesMuster", "Bundessteuernummer", "9181081508155", 301},
    {"bundDreiZeichen", "Bundessteuernummer", "abc", 301},
    {"bufa", "Bundesfinanzamtsnummer", "9181", 0},
    {"bufaUnbekannt", "Bundesfinanzamtsnummer", "9999", 202},
    {"bufaDreiStellen", "Bundesfinanzamtsnummer", "918", 201},
    {"bufaBuchstabe", "Bundesfinanzamtsnummer", "91a1", 201},
    {"bufaFuenfStellen", "Bundesfinanzamtsnummer", "91811", 201},
    {"laenderkuerzel", "Laenderkuerzel", "DE", 0},
    {"laenderkuerzelUnbekannt", "Laenderkuerzel", "XX", 801},
};

INSTANTIATE_TEST_SUITE_P(Faelle, MitHostTest, ::testing::ValuesIn(kFaelle),
                         [](const ::testing::TestParamInfo<StnrFall>& info) { return info.param.name; });

class SteuernummerTest : public ::testing::Test {
protected:
    // Every test of this fixture uses one verifier and a host it may alter before calling.
    int verify(const std::string& wert) { return verifier.verify(wert, &host); }
    FakeDefdatenSteuernummer host = test::beispielHost();
    SteuernummerVerifier verifier;
};

TEST_F(SteuernummerTest, fragtDasVerfahrenMitLandFinanzamtUndBezirk) {
    // The fake keeps the last arguments: for 5133081508159 the Land is the first two digits (51),
    // the tax office the first four (5133), and the district the four digits after the 0 in fifth
    // place (8150).
    EXPECT_EQ(0, verify("5133081508159"));
    EXPECT_EQ(51, host.letzterLand);
    EXPECT_EQ(5133, host.letztesFinanzamt);
    EXPECT_EQ(8150, host.letzterBezirk);  // four district digits in this Land
}

TEST_F(SteuernummerTest, bundessteuernummerFragtMitFinanzamtMinusEins) {
    // A federal tax number asks with the Land 91 from its start and -1 in place of a tax office.
    EXPECT_EQ(0, getFeldtypVordefiniert("Bundessteuernummer").verify("9116012345009", &host));
    EXPECT_EQ(91, host.letzterLand);
    EXPECT_EQ(-1, host.letztesFinanzamt);
}

TEST_F(SteuernummerTest, bezirkNullEntscheidetVorNegativmusterUndVerfahren) {
    // "[0-9" cannot compile and would throw, as ungueltigesNegativmusterWirft shows, so 1003 with
    // no exception and no procedure call proves the zero district is decided first.
    host.laender[91].negativmuster = {{"[0-9", ""}};
    EXPECT_EQ(1003, verify("9181000008155"));
    EXPECT_EQ(0, host.aufrufeVerfahren);
}

TEST_F(SteuernummerTest, verfahrensnameMitAndererSchreibweiseIstUnbekannt) {
    // Procedure names are compared exactly, so a change of case makes the procedure unknown and
    // the number fails with 1005.
    host.laender[91].verfahren.name = "11ER-Verfahren";
    EXPECT_EQ(1005, verify("9181081508155"));
}

TEST_F(SteuernummerTest, faktorlisteFalscherLaengeWirft) {
    // One factor short leaves 11 of the 12 expected; the verifier throws runtime_error with this
    // text instead of answering.
    host.laender[91].verfahren.faktoren.pop_back();
    try {
        verify("9181081508155");
        FAIL() << "keine Ausnahme";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("Der Array mit den im Pruefziffernverfahren notwendigen Faktoren hat nicht "
                     "die erwartete Laenge 12.",
                     e.what());
    }
}

TEST_F(SteuernummerTest, summandenlisteFalscherLaengeWirftImZweierVerfahren) {
    // The 2er procedure checks its summand list the same way; 13 entries are as wrong as 11.
    host.laender[26].verfahren.summanden.resize(13);
    try {
        verify("2613081508153");
        FAIL() << "keine Ausnahme";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("Der Array mit den im Pruefziffernverfahren notwendigen Summanden hat nicht "
                     "die erwartete Laenge 12.",
                     e.what());
    }
}

TEST_F(SteuernummerTest, ungueltigesNegativmusterWirft) {
    // An unclosed group makes the pattern uncompilable, and the error quotes the pattern text.
    host.laender[91].negativmuster = {{"(9181", "kaputt"}};
    try {
        verify("9181081508155");
        FAIL() << "keine Ausnahme";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("Das Negativmuster \"(9181\" hat eine ungueltige Syntax.", e.what());
    }
}

TEST_F(SteuernummerTest, hostFehlerGehenUnveraendertDurch) {
    // Each of the host's four operations is made to throw in turn; verify and convertToExternal
    // let HostFehler through unchanged, unlike convertToInternal, which turns it into a message.
    for (const char* operation :
         {"isBundesfinanzamtsnummer", "getFormatierung", "getNegativmuster", "getPruefziffernverfahren"}) {
        FakeDefdatenSteuernummer h = test::beispielHost();
        h.wirft = {operation};
        EXPECT_THROW(verifier.verify("9181081508155", &h), HostFehler) << operation;
        EXPECT_THROW(verifier.convertToExternal("9181081508155", &h), HostFehler) << operation;
    }
}

TEST_F(SteuernummerTest, fremdeZifferfaktorenLaufenNichtUeber) {
    // Extreme factors from the host must give an answer, not overflow.
    host.laender[91].verfahren.faktoren = {2147483647, -2147483647 - 1, 2147483647, 1, 1, 1,
                                           1,          1,               1,          1, 1, 1};
    for (const char* name :
         {"11er-Verfahren", "11er-Verfahren-NRW", "modifiziertes 11er-Verfahren", "2er-Verfahren"}) {
        host.laender[91].verfahren.name = name;
        host.laender[91].verfahren.summanden = {-7, 2147483647, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        const int id = verify("9181081508155");
        EXPECT_TRUE(id == 0 || id == 1005) << name;
    }
}

struct KonvFall {
    const char* name;
    const char* aussen;
    const char* innen;
};

std::ostream& operator<<(std::ostream& os, const KonvFall& f) { return os << f.name; }

class KonvertierungTest : public ::testing::TestWithParam<KonvFall> {};

TEST_P(KonvertierungTest, hinUndZurueck) {
    FakeDefdatenSteuernummer host = test::beispielHost();
    const IFeldtypVordefiniert& v = getFeldtypVordefiniert("Steuernummer");
    // Inward conversion turns the external form into the 13-digit number with an empty message,
    // and outward conversion restores the external form exactly.
    EXPECT_EQ(KonvertierungsErgebnis(GetParam().innen, ""), v.convertToInternal(GetParam().aussen, &host));
    EXPECT_EQ(KonvertierungsErgebnis(GetParam().aussen, ""), v.convertToExternal(GetParam().innen, &host));
}

// For Bayern, 181/815/08155@91 becomes 9181081508155: the digits 181, 815 and 08155 with 9 in
// front and a 0 after the first group. Hessen's form uses blanks and has a leading 0 that the
// internal number drops.
INSTANTIATE_TEST_SUITE_P(
    Laender, KonvertierungTest,
    ::testing::Values(KonvFall{"bayern", "181/815/08155@91", "9181081508155"},
                      KonvFall{"nrw", "133/8150/8159@51", "5133081508159"},
                      KonvFall{"berlin", "21/815/08154@11", "1121081508154"},
                      KonvFall{"hessenMitPraefix", "013 815 08153@26", "2613081508153"}),
    [](const ::testing::TestParamInfo<KonvFall>& info) { return info.param.name; });

struct NachInnenFehler {
    const char* name;
    const char* wert;
};

class NachInnenFehlerTest : public ::testing::TestWithParam<NachInnenFehler> {};

// A malformed external text does not throw: the input comes back unchanged with kUngueltig.
TEST_P(NachInnenFehlerTest, gibtWertUndMeldung) {
    FakeDefdatenSteuernummer host = test::beispielHost();
    const KonvertierungsErgebnis e =
        getFeldtypVordefiniert("Steuernummer").convertToInternal(GetParam().wert, &host);
    EXPECT_EQ(GetParam().wert, e.first);
    EXPECT_EQ(kUngueltig, e.second);
}

// Includes an unknown Land, where the fake host throws, and Bayern's digits under Land 51; both
// end as kUngueltig too.
INSTANTIATE_TEST_SUITE_P(
    Faelle, NachInnenFehlerTest,
    ::testing::Values(NachInnenFehler{"atAmEnde", "181/815/08155@"},
                      NachInnenFehler{"landMitFuehrenderNull", "181/815/08155@09"},
                      NachInnenFehler{"landMitBuchstabe", "181/815/08155@9a"},
                      NachInnenFehler{"landUnbekanntHostWirft", "181/815/08155@77"},
                      NachInnenFehler{"falscheTrenner", "181-815-08155@91"},
                      NachInnenFehler{"zweitesAt", "181/815/08155@91@91"},
                      NachInnenFehler{"finanzamtPasstNichtZumLand", "181/815/08155@51"},
                      NachInnenFehler{"ungueltigesUtf8", "18\xC3/815/08155@91"}),
    [](const ::testing::TestParamInfo<NachInnenFehler>& info) { return info.param.name; });

TEST_F(SteuernummerTest, hostFehlerBeimKonvertierenNachInnenWirdZurMeldung) {
    host.wirft = {"getFormatierung"};
    // Even a throwing getFormatierung is caught during inward conversion and reported as
    // kUngueltig.
    EXPECT_EQ(KonvertierungsErgebnis("181/815/08155@91", kUngueltig),
              verifier.convertToInternal("181/815/08155@91", &host));
}

TEST_F(SteuernummerTest, ohneAtWirft) {
    try {
        // Unlike the malformed texts above, a text without '@' throws runtime_error.
        verifier.convertToInternal("181/815/08155", &host);
        FAIL() << "keine Ausnahme";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("Der uebergebene String \"181/815/08155\" muss neben der Steuernummer in "
                     "Oberflaechendarstellung, getrennt durch das Zeichen '@', auch die "
                     "Bundeslandnummer enthalten.",
                     e.what());
    }
}

TEST_F(SteuernummerTest, konvertierenOhneHostWirft) {
    const char* text = "Die Convert-Methode im SteuernummerVerifier benoetigt eine gueltige "
                       "defdatenSteuernummer! (IMetafeld::convert)";
    try {
        // Without a host, both directions throw the same runtime_error.
        verifier.convertToInternal("181/815/08155@91", nullptr);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(text, e.what());
    }
    try {
        verifier.convertToExternal("9181081508155", nullptr);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(text, e.what());
    }
}

TEST_F(SteuernummerTest, nachAussenNurGueltigeNummern) {
    // Outward conversion refuses a number with a wrong check digit: the input comes back with this
    // message.
    EXPECT_EQ(KonvertierungsErgebnis("9181081508156", "Konvertiere nur gültige Steuernummmern."),
              verifier.convertToExternal("9181081508156", &host));
}

TEST_F(SteuernummerTest, nachAussenMitUnpassendenStellenzahlenWirftNicht) {
    // A host whose digit counts do not add up must still give a text.
    host.laender[91].formatierung.finanzamt = 7;
    host.laender[91].formatierung.bezirk = 20;
    host.laender[91].formatierung.unterscheidung = -3;
    EXPECT_NO_THROW(verifier.convertToExternal("9181081508155", &host));
    EXPECT_EQ(kUngueltig, verifier.convertToInternal("181/815/08155@91", &host).second);
}

TEST_F(SteuernummerTest, oberflaechenmusterWerdenProTextEinmalUebersetzt) {
    const IFormatierung* bayern = host.getFormatierung(91);
    const Pattern* erstes = &verifier.getKonvertierungsPattern(*bayern);
    const Pattern* nrw = &verifier.getKonvertierungsPattern(*host.getFormatierung(51));
    EXPECT_NE(erstes, nrw);
    // getKonvertierungsPattern returns a cached Pattern; one address for Bayern and Land 9 and
    // another for NRW show one compile per distinct formatting text.
    EXPECT_EQ(erstes, &verifier.getKonvertierungsPattern(*host.getFormatierung(9)));
    // Bayern's formatting becomes groups of three, three, four and one digits, then '@' and two
    // digits, so the last part 08155 splits into 0815 and its final digit.
    EXPECT_EQ("([0-9]{3})/([0-9]{3})/([0-9]{4})([0-9]{1})@([0-9]{2})", erstes->getText());
}

} // namespace
} // namespace varnokrules_35_0
