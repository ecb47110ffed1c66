/*
 * Tests writeErgebnisXml, which turns a Verarbeitungsergebnis into a QuorBearbeiteVorgang
 * document, and readErgebnisXml, which parses such a document back. The writer gets a settings
 * object and a logger through the host factory table, passing its plugin context. The settings can
 * lower or raise how many errors and hints are written, and ControlData decides whether each kind
 * of finding is wanted and whether the Telenummer and Ordnungsbegriff go out. Elements are
 * separated by CR LF and tab indentation, errors come before hints, and a document with no written
 * finding holds an Erfolg element instead. Reading failures are logged at level 4 and thrown as
 * XmlError.
 */
#include "comp/quorzrv2/ErgebnisXml.h"

#include "comp/quorzrv2/XmlError.h"
#include "host/standin/ControlData.h"
#include "host/standin/Einstellungen.h"
#include "host/standin/FactoryTable.h"
#include "host/standin/HostLogger.h"
#include "host/standin/PluginContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace iface = quor::plugin2::iface;
namespace standin = quor::plugin2::standin;
using quor::zrv2::Meldung;
using quor::zrv2::Verarbeitungsergebnis;

namespace {

// The declaration and the root start tag exactly as written; each expected document is kKopf, then
// its elements, then kEnde.
const std::string kKopf =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<QuorBearbeiteVorgang xmlns=\"http://www.quor.example/QuorXML/1.0/QuorBearbeiteVorgang\">";
const std::string kEnde = "\r\n</QuorBearbeiteVorgang>";

// Numbers the rule, the ID and the text with n, so the Text element shows which finding made it
// into the output: fehler(19) carries Regel_19 and Fehler 19.
Meldung fehler(int n) {
    return Meldung("T1", "0100001", "2", "1", "-2", "PK", "Regel_" + std::to_string(n), "100000" + std::to_string(n),
                   "Fehler " + std::to_string(n));
}

class ErgebnisXmlTest : public testing::Test {
protected:
    void SetUp() override {
        // Records the context the writer passes, so a test can check that it is the plugin context
        // given to writeErgebnisXml.
        standin::FactoryTable::installTyped<iface::FACTORY_EINSTELLUNGEN>([this](iface::IPluginContext* c) {
            gesehenerKontext_ = c;
            return &einstellungen_;
        });
        standin::FactoryTable::installTyped<iface::FACTORY_LOGGER>([this](iface::IPluginContext*) { return &log_; });
    }
    std::string schreibe() { return quor::zrv2::writeErgebnisXml(&kontext_, control_, ergebnis_); }
    // Counts occurrences of teil, overlapping ones included, because the search resumes one
    // character after each hit.
    std::size_t anzahl(const std::string& xml, const std::string& teil) {
        std::size_t n = 0;
        for (auto p = xml.find(teil); p != std::string::npos; p = xml.find(teil, p + 1)) ++n;
        return n;
    }

    // Members are destroyed in reverse order, so restorer_ outlives the settings and logger that
    // the installed factories hand out.
    standin::FactoryTableRestorer restorer_;
    standin::Einstellungen einstellungen_;
    standin::RecordingLogger log_;
    standin::PluginContext kontext_;
    iface::IPluginContext* gesehenerKontext_ = nullptr;
    standin::ControlData control_;
    Verarbeitungsergebnis ergebnis_;
};

TEST_F(ErgebnisXmlTest, NoFindingsGiveAnEmptySuccessElementEvenWithTeleNumber) {
    ergebnis_.setTelenummer("ABC");
    // With neither setVersand1 nor setVersand2 set, the Telenummer alone writes nothing and Erfolg
    // stays an empty element.
    EXPECT_EQ(kKopf + "\r\n\t<Erfolg/>" + kEnde, schreibe());
    EXPECT_EQ(&kontext_, gesehenerKontext_);
}

TEST_F(ErgebnisXmlTest, SentRequestCarriesTheNonEmptySuccessTexts) {
    ergebnis_.setTelenummer("ABC");
    control_.setVersand1(true);
    // With either flag set, each non-empty success text gets its own element, and the ampersand in
    // the Ordnungsbegriff is escaped.
    EXPECT_EQ(kKopf + "\r\n\t<Erfolg>\r\n\t\t<Telenummer>ABC</Telenummer>\r\n\t</Erfolg>" + kEnde, schreibe());
    control_.setVersand1(false);
    control_.setVersand2(true);
    ergebnis_.setOrdnungsbegriff("O&1");
    EXPECT_EQ(kKopf +
                  "\r\n\t<Erfolg>\r\n\t\t<Telenummer>ABC</Telenummer>\r\n\t\t<Ordnungsbegriff>O&amp;1</Ordnungsbegriff>"
                  "\r\n\t</Erfolg>" +
                  kEnde,
              schreibe());
}

TEST_F(ErgebnisXmlTest, ErrorWithEmptyTicketIsWrittenWithDashAndOnlyNonEmptyTexts) {
    // An empty ticket is written as a dash, while the empty Mehrfachzeilenindex, Untersachbereich
    // and PrivateKennnummer are left out entirely. The angle brackets in the text are escaped.
    ergebnis_.addFehler(Meldung("", "0100001", "", "1", "", "", "Regel_1", "101", "Wert <fehlt>"));
    EXPECT_EQ(kKopf +
                  "\r\n\t<FehlerRegelpruefung>"
                  "\r\n\t\t<Nutzdatenticket>-</Nutzdatenticket>"
                  "\r\n\t\t<Feldidentifikator>0100001</Feldidentifikator>"
                  "\r\n\t\t<LfdNrVordruck>1</LfdNrVordruck>"
                  "\r\n\t\t<RegelName>Regel_1</RegelName>"
                  "\r\n\t\t<FachlicheFehlerId>101</FachlicheFehlerId>"
                  "\r\n\t\t<Text>Wert &lt;fehlt&gt;</Text>"
                  "\r\n\t</FehlerRegelpruefung>" +
                  kEnde,
              schreibe());
}

TEST_F(ErgebnisXmlTest, HintWithoutTicketHasNoTicketElementAndNoSuccess) {
    // Unlike an error, a hint with an empty ticket gets no ticket element at all, and its ID
    // element is FachlicheHinweisId.
    ergebnis_.addHinweis(Meldung("", "0100001", "3", "1", "4", "PK", "Regel_2", "202", "Hinweis"));
    EXPECT_EQ(kKopf +
                  "\r\n\t<Hinweis>"
                  "\r\n\t\t<Feldidentifikator>0100001</Feldidentifikator>"
                  "\r\n\t\t<Mehrfachzeilenindex>3</Mehrfachzeilenindex>"
                  "\r\n\t\t<LfdNrVordruck>1</LfdNrVordruck>"
                  "\r\n\t\t<Untersachbereich>4</Untersachbereich>"
                  "\r\n\t\t<PrivateKennnummer>PK</PrivateKennnummer>"
                  "\r\n\t\t<RegelName>Regel_2</RegelName>"
                  "\r\n\t\t<FachlicheHinweisId>202</FachlicheHinweisId>"
                  "\r\n\t\t<Text>Hinweis</Text>"
                  "\r\n\t</Hinweis>" +
                  kEnde,
              schreibe());
}

TEST_F(ErgebnisXmlTest, MoreFindingsThanTheDefaultLimitsKeepTheFirstTwentyEach) {
    // 25 of each meet a default limit of 20. Errors Fehler 0 to 19 and hints Fehler 100 to 119 are
    // kept, so Fehler 20 and Fehler 120 must be absent.
    for (int i = 0; i < 25; ++i) {
        ergebnis_.addFehler(fehler(i));
        ergebnis_.addHinweis(fehler(100 + i));
    }
    const std::string xml = schreibe();
    EXPECT_EQ(20u, anzahl(xml, "<FehlerRegelpruefung>"));
    EXPECT_EQ(20u, anzahl(xml, "<Hinweis>"));
    EXPECT_EQ(0u, anzahl(xml, "Erfolg"));
    EXPECT_EQ(1u, anzahl(xml, "<Text>Fehler 19</Text>"));
    EXPECT_EQ(0u, anzahl(xml, "<Text>Fehler 20</Text>"));
    EXPECT_EQ(1u, anzahl(xml, "<Text>Fehler 119</Text>"));
    EXPECT_EQ(0u, anzahl(xml, "<Text>Fehler 120</Text>"));
    // Errors come first, then hints, each in collection order.
    EXPECT_LT(xml.find("Fehler 19<"), xml.find("Fehler 100<"));
    // The trailing angle bracket makes each search match only the exact number, not a longer one
    // that starts with the same digits.
    EXPECT_LT(xml.find("Fehler 0<"), xml.find("Fehler 1<"));
}

// One limit case: the setting texts to store (or none), the expected number of error and hint
// elements, and whether an empty Erfolg element must appear.
struct LimitFall {
    const char* name;
    const char* maxFehler;   // text of the setting, nullptr: not set
    const char* maxHinweise;
    std::size_t fehlerElemente;
    std::size_t hinweisElemente;
    bool erfolg;
};

class Limits : public ErgebnisXmlTest, public testing::WithParamInterface<LimitFall> {};

TEST_P(Limits, FromTheSettings) {
    const LimitFall& f = GetParam();
    // A null text leaves the key unset, so the writer keeps its default for that kind.
    if (f.maxFehler) einstellungen_.setText(quor::zrv2::maxFehlerSchluessel(), f.maxFehler);
    if (f.maxHinweise) einstellungen_.setText(quor::zrv2::maxHinweiseSchluessel(), f.maxHinweise);
    for (int i = 0; i < 25; ++i) {
        ergebnis_.addFehler(fehler(i));
        ergebnis_.addHinweis(fehler(100 + i));
    }
    const std::string xml = schreibe();
    EXPECT_EQ(f.fehlerElemente, anzahl(xml, "<FehlerRegelpruefung>"));
    EXPECT_EQ(f.hinweisElemente, anzahl(xml, "<Hinweis>"));
    EXPECT_EQ(f.erfolg ? 1u : 0u, anzahl(xml, "<Erfolg/>"));
}

// Zero is a valid limit and suppresses that kind; when both are zero no finding is written and
// Erfolg appears. Negative, non-numeric and empty texts all keep the default of 20.
INSTANTIATE_TEST_SUITE_P(ErgebnisXml, Limits,
                         testing::Values(LimitFall{"Raised", "22", "24", 22, 24, false},
                                         LimitFall{"Lowered", "3", "1", 3, 1, false},
                                         LimitFall{"HintsZeroErrorsWritten", "2", "0", 2, 0, false},
                                         LimitFall{"BothZeroGivesSuccess", "0", "0", 0, 0, true},
                                         LimitFall{"NegativeKeepsDefault", "-1", "-5", 20, 20, false},
                                         LimitFall{"UnreadableKeepsDefault", "viele", "", 20, 20, false}),
                         [](const testing::TestParamInfo<LimitFall>& info) { return std::string(info.param.name); });

TEST_F(ErgebnisXmlTest, KeyNamesOfTheLimitSettings) {
    EXPECT_EQ("ergebnis.maxFehler", quor::zrv2::maxFehlerSchluessel());
    EXPECT_EQ("ergebnis.maxHinweise", quor::zrv2::maxHinweiseSchluessel());
}

TEST_F(ErgebnisXmlTest, WithoutSettingsObjectTheDefaultsHold) {
    // With no settings factory installed the writer still runs with 20 as the limit, and 21 errors
    // show the cut.
    standin::FactoryTable::withdraw(iface::FACTORY_EINSTELLUNGEN);
    for (int i = 0; i < 21; ++i) ergebnis_.addFehler(fehler(i));
    EXPECT_EQ(20u, anzahl(schreibe(), "<FehlerRegelpruefung>"));
}

TEST_F(ErgebnisXmlTest, UnwantedFindingsAreLeftOut) {
    ergebnis_.addFehler(fehler(1));
    // With errors unwanted, the collected error is dropped and the document is a success. With
    // only hints unwanted, just the error is written.
    control_.setFehlerGewuenscht(false);
    EXPECT_EQ(kKopf + "\r\n\t<Erfolg/>" + kEnde, schreibe());
    ergebnis_.addHinweis(fehler(2));
    control_.setFehlerGewuenscht(true);
    control_.setHinweiseGewuenscht(false);
    const std::string xml = schreibe();
    EXPECT_EQ(1u, anzahl(xml, "<FehlerRegelpruefung>"));
    EXPECT_EQ(0u, anzahl(xml, "<Hinweis>"));
    EXPECT_EQ(0u, anzahl(xml, "Erfolg"));
}

TEST_F(ErgebnisXmlTest, ReadingBackGivesTheFindingsButNoSuccessTexts) {
    // The ticket is empty here, so the writer turns it into a dash. The first error therefore
    // reads back with Nutzdatenticket set to a dash and equal in every other field, escapes and
    // multi-byte text included.
    ergebnis_.addFehler(Meldung("", "0100001", "2", "1", "-2", "PK", "Regel_1", "101", "a & b <c> \xc3\xa4"));
    ergebnis_.addFehler(fehler(7));
    // A hint with only a text reads back equal, so the elements left out for empty values come
    // back as empty strings.
    ergebnis_.addHinweis(Meldung("", "", "", "", "", "", "", "", "nur Text"));
    ergebnis_.addHinweis(fehler(8));
    ergebnis_.setTelenummer("ABC");
    ergebnis_.setOrdnungsbegriff("O");
    control_.setVersand1(true);

    const Verarbeitungsergebnis gelesen = quor::zrv2::readErgebnisXml(schreibe());
    ASSERT_EQ(2u, gelesen.getFehlerAnzahl());
    ASSERT_EQ(2u, gelesen.getHinweisAnzahl());
    Meldung ersterFehler = ergebnis_.getFehler(0);
    ersterFehler.Nutzdatenticket = "-";
    EXPECT_EQ(ersterFehler, gelesen.getFehler(0));
    EXPECT_EQ(fehler(7), gelesen.getFehler(1));
    EXPECT_EQ(ergebnis_.getHinweis(0), gelesen.getHinweis(0));
    EXPECT_EQ(fehler(8), gelesen.getHinweis(1));
    // The Telenummer and Ordnungsbegriff were written but are not read back.
    EXPECT_EQ("", gelesen.getTelenummer());
    EXPECT_EQ("", gelesen.getOrdnungsbegriff());
}

TEST_F(ErgebnisXmlTest, ReadingEmptyTextOrSuccessDocumentGivesNoFindings) {
    // An empty text gives an empty result without an exception, unlike the malformed texts of the
    // Kaputt cases.
    EXPECT_EQ(0u, quor::zrv2::readErgebnisXml("").getFehlerAnzahl());
    const Verarbeitungsergebnis gelesen = quor::zrv2::readErgebnisXml(schreibe());
    EXPECT_EQ(0u, gelesen.getFehlerAnzahl());
    EXPECT_EQ(0u, gelesen.getHinweisAnzahl());
}

// One malformed document, with the name used for the generated test.
struct KaputtFall {
    const char* name;
    const char* xml;
};

class Kaputt : public ErgebnisXmlTest, public testing::WithParamInterface<KaputtFall> {};

TEST_P(Kaputt, RaisesXmlErrorAfterALevel4Line) {
    try {
        quor::zrv2::readErgebnisXml(GetParam().xml);
        FAIL() << "no exception";
    } catch (const quor::zrv2::XmlError& e) {
        EXPECT_STREQ("Fehler beim Einlesen des XML-Dokuments", e.what());
    }
    // Each case must throw XmlError with the fixed message and leave exactly one level 4 line,
    // which starts with the prefix of the detailed message.
    const auto zeilen = log_.eintraege();
    ASSERT_EQ(1u, zeilen.size());
    EXPECT_EQ(4, zeilen[0].level);
    EXPECT_EQ(0u, zeilen[0].text.find("Fehler beim Einlesen des Ergebnis-XML-Dokuments"));
}

TEST_F(ErgebnisXmlTest, UndecodableValueIsLoggedWithItsQueryPath) {
    EXPECT_THROW(quor::zrv2::readErgebnisXml(
                     "<QuorBearbeiteVorgang><Hinweis><Text>&#x263A;</Text></Hinweis></QuorBearbeiteVorgang>"),
                 quor::zrv2::XmlError);
    const auto zeilen = log_.eintraege();
    ASSERT_EQ(1u, zeilen.size());
    EXPECT_EQ(0u, zeilen[0].text.find("Fehler beim Einlesen des Ergebnis-XML-Dokuments: ")) << zeilen[0].text;
    // The logged detail names the element being read, here (Text), in parentheses.
    EXPECT_NE(std::string::npos, zeilen[0].text.find("(Text)")) << zeilen[0].text;
}

// Both numeric character references are refused even though their syntax is correct. The document
// declaring an external entity fails rather than reading it.
INSTANTIATE_TEST_SUITE_P(
    ErgebnisXml, Kaputt,
    testing::Values(KaputtFall{"Unclosed", "<QuorBearbeiteVorgang><Hinweis><Text>x</Text>"},
                    KaputtFall{"NotXml", "kein XML"},
                    KaputtFall{"MismatchedTags", "<QuorBearbeiteVorgang><Hinweis></Fehler></QuorBearbeiteVorgang>"},
                    KaputtFall{"ForbiddenCharacterReference",
                               "<QuorBearbeiteVorgang><Hinweis><Text>&#1;</Text></Hinweis></QuorBearbeiteVorgang>"},
                    KaputtFall{"CharacterReferenceOutsideThePermittedSet",
                               "<QuorBearbeiteVorgang><Hinweis><Text>&#x263A;</Text></Hinweis></QuorBearbeiteVorgang>"},
                    KaputtFall{"ExternalEntity",
                               "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
                               "<QuorBearbeiteVorgang><Hinweis><Text>&e;</Text></Hinweis></QuorBearbeiteVorgang>"}),
    [](const testing::TestParamInfo<KaputtFall>& info) { return std::string(info.param.name); });

} // namespace
