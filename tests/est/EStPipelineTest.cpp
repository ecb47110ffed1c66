// The ESt pipeline's build by data kind and flag, the header-copy step, and the
// data-processing service's own logic around reader, pipeline and writer.
#include "comp/quorzrv2/AnreichernErklContent.h"
#include "comp/quorzrv2/ProcessingContext.h"
#include "comp/quorzrv2/Verarbeitungsergebnis.h"
#include "comp/quorzrv2/ZRVErklDaten.h"
#include "comp/quorzrv2/ZRVIdentifier.h"
#include "est/EStDataProcessingService.h"
#include "est/EStProcessingSteps.h"
#include "est/PluginInitialisierung.h"
#include "host/standin/FehlertextKatalog.h"
#include "host/standin/PluginContext.h"
#include "host/standin/ProcessingRequest.h"
#include "host/standin/SteuernummerService.h"
#include "host/standin/XercesSession.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

namespace zrv2 = quor::zrv2;
namespace standin = quor::plugin2::standin;
using quor::est::EStDataProcessingService;
using quor::est::EStProcessingSteps;
using quor::est::getValidatorInstance;

// One XercesSession is held for the whole test program: it is created before the first test and
// released after the last one.
class XercesEnvironment : public ::testing::Environment {
public:
    void SetUp() override { session_ = std::make_unique<standin::XercesSession>(); }
    void TearDown() override { session_.reset(); }

private:
    std::unique_ptr<standin::XercesSession> session_;
};
// Registering at namespace scope makes gtest run the environment without main having to do it;
// gtest takes ownership of the new object.
const auto* const kXerces = ::testing::AddGlobalTestEnvironment(new XercesEnvironment);

// A data kind and a Testmerker flag go in; the map gives the expected number of steps per class
// name.
struct AufbauFall {
    const char* name;
    const char* datenart;
    bool testmerker;
    std::map<std::string, int> anzahl;  // class name -> steps of that class
};

class PipelineAufbau : public ::testing::TestWithParam<AufbauFall> {};

TEST_P(PipelineAufbau, HoldsTheStepsOfItsDataKind) {
    // Builds the step list and counts it by class name; classes not listed in the case's map are
    // not checked.
    const EStProcessingSteps schritte(getValidatorInstance(), GetParam().datenart, GetParam().testmerker);
    for (const auto& [klasse, anzahl] : GetParam().anzahl) {
        EXPECT_EQ(schritte.countByType(klasse), anzahl) << klasse;
    }
}

// Counts shared by every case: AnreichernAnlageAUS appears twice, the adapter three times, and an
// entry of 0 checks that the step is absent.
const std::map<std::string, int> kGemeinsam{
    {"quor::zrv2::NoSammeldatenAllowed", 1},      {"quor::zrv2::CheckNutzdatenTickets", 1},
    {"quor::zrv2::CheckPrintWriteAccess", 1},     {"quor::zrv2::LoopNutzdaten", 1},
    {"quor::zrv2::CheckVordruck", 1},             {"quor::zrv2::CheckAuthentification", 1},
    {"quor::zrv2::CheckNotParsableUntersachbereiche", 1},
    {"quor::est::CheckErklEmpfaenger", 1},        {"quor::zrv2::CheckEingefuegtKennzeichen", 1},
    {"quor::est::AnreichernTOLM", 1},             {"quor::zrv2::AnreichernContent", 1},
    {"quor::zrv2::ZrvValidator", 1},              {"quor::zrv2::AnreichernTeleNummer", 1},
    {"quor::zrv2::AnreichernESt1A", 1},           {"quor::zrv2::AnreichernAnlageAUS", 2},
    {"quor::zrv2::AnreichernOrdnungsbegriff", 1}, {"quor::zrv2::ErklProcessingStepAdapter", 3},
    {"quor::est::AnreichernStNr", 0},  // only for the assessment year 2010
};

// basis is taken by value, so kGemeinsam stays unchanged; entries from dazu overwrite or add to
// the copy.
std::map<std::string, int> mit(std::map<std::string, int> basis, const std::map<std::string, int>& dazu) {
    for (const auto& [k, v] : dazu) basis[k] = v;
    return basis;
}

// "estdueqzp" in lower case is built like ESt (one AnreichernEmpfaenger and no
// AnreichernControlData), so the data kind is matched with case; a false Testmerker flag drops
// CheckTestmerker.
INSTANTIATE_TEST_SUITE_P(
    Faelle, PipelineAufbau,
    ::testing::Values(
        AufbauFall{"ESt", "ESt", true,
                   mit(kGemeinsam, {{"quor::zrv2::CheckTestmerker", 1},
                                    {"quor::zrv2::AnreichernEmpfaenger", 1},
                                    {"quor::zrv2::AnreichernControlData", 0}})},
        AufbauFall{"OhneTestmerker", "ESt", false,
                   mit(kGemeinsam, {{"quor::zrv2::CheckTestmerker", 0}, {"quor::zrv2::AnreichernEmpfaenger", 1}})},
        AufbauFall{"EStDueQZP", "EStDueQZP", true,
                   mit(kGemeinsam, {{"quor::zrv2::CheckTestmerker", 1},
                                    {"quor::zrv2::AnreichernEmpfaenger", 0},
                                    {"quor::zrv2::AnreichernControlData", 2}})},
        AufbauFall{"AndereDatenart", "estdueqzp", true,
                   mit(kGemeinsam, {{"quor::zrv2::AnreichernEmpfaenger", 1},
                                    {"quor::zrv2::AnreichernControlData", 0}})}),
    [](const testing::TestParamInfo<AufbauFall>& info) { return std::string(info.param.name); });

struct KopieFall {
    const char* name;
    std::string kopf;
    std::string erwartet;  // value of the field afterwards
};

class ErklContentKopie : public ::testing::TestWithParam<KopieFall> {};

// An empty or whitespace-only header leaves the old "alt" in place, while any other header
// overwrites it with its trimmed value; run returns 0 and records no error in each case.
TEST_P(ErklContentKopie, CopiesTheTrimmedHeaderValue) {
    zrv2::ZRVErklDaten erkl;
    const zrv2::ZRVIdentifier ziel("/ESt1A/Allgemeine_Angaben/0100081");
    erkl.setWert(ziel, "alt");
    erkl.setID(GetParam().kopf);
    // The template argument selects getID as the header value that is copied into the target
    // field.
    zrv2::AnreichernErklContent<&zrv2::ZRVErklDaten::getID> schritt(ziel);
    standin::ControlData steuerdaten;
    zrv2::Verarbeitungsergebnis ergebnis;
    // A context of three null pointers is enough for this step.
    const zrv2::ProcessingContext context(nullptr, nullptr, nullptr);
    EXPECT_EQ(schritt.run(steuerdaten, erkl, context, ergebnis), 0);
    EXPECT_EQ(erkl.getWert(ziel), GetParam().erwartet);
    EXPECT_EQ(ergebnis.getFehlerAnzahl(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Faelle, ErklContentKopie,
                         ::testing::Values(KopieFall{"Leer", "", "alt"}, KopieFall{"NurLeerraum", " \t\r\n ", "alt"},
                                           KopieFall{"Umrandet", " 86095742719\t", "86095742719"}),
                         [](const testing::TestParamInfo<KopieFall>& info) { return std::string(info.param.name); });

// Each test gets a fresh service over the validator and the ESt print template; the PluginContext
// is passed as a raw pointer from new.
std::unique_ptr<EStDataProcessingService> service() {
    return std::make_unique<EStDataProcessingService>(getValidatorInstance(), nullptr, 0,
                                                      zrv2::estDruckvorlage(), new standin::PluginContext, true, true);
}

// A minimal FDS declaration with the given fields of form ESt1A, instance 1, row 1.
std::string fds(const std::string& felder) {
    // The header and Vorsatz values are fixed, and the given fields are inserted after a leading
    // 0100001 field.
    return "<Varnok xmlns=\"http://www.varnok.de/varnokxml/schema/v11\"><TransferHeader version=\"11\"/><DatenTeil>"
           "<Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>T1</NutzdatenTicket>"
           "<Empfaenger id=\"F\">5133</Empfaenger><Hersteller><ProduktName>P</ProduktName>"
           "<ProduktVersion>1</ProduktVersion></Hersteller></NutzdatenHeader><Nutzdaten>"
           "<Jahressteuererklaerung version=\"2\"><Vorsatz unterfallart=\"10\" ordNrArt=\"S\" vorgang=\"01\">"
           "<StNr>5133081508159</StNr><Zeitraum>2018</Zeitraum><AbsName>M</AbsName><AbsStr>S</AbsStr>"
           "<AbsOrt>O</AbsOrt><Copyright>C</Copyright><Rueckuebermittlung bescheid=\"nein\"/></Vorsatz>"
           "<Feld nr=\"0100001\" lfdNr=\"1\" index=\"1\" wert=\"X\"/>" +
           felder + "</Jahressteuererklaerung></Nutzdaten></Nutzdatenblock></DatenTeil></Varnok>";
}

// One field element at row 1, index 1, with the value inserted as given, without escaping.
std::string feld(const char* nr, const char* wert) {
    return std::string("<Feld nr=\"") + nr + "\" lfdNr=\"1\" index=\"1\" wert=\"" + wert + "\"/>";
}

struct TolmFall {
    const char* name;
    std::string felder;
    bool versand1;
    bool authentifiziert;
    bool nds;
    bool markiert;
};

class TolmGruppen : public ::testing::TestWithParam<TolmFall> {};

// In these cases the TOLM mark is set only when versand1 and authentication are both set, exactly
// one of 0103104 and 0103107 is present, 0101801 is absent, and the data came through readFds.
TEST_P(TolmGruppen, MarkTheControlDataOnlyForOneDigitalGroup) {
    const TolmFall& fall = GetParam();
    auto dienst = service();
    standin::ProcessingRequest request(fds(fall.felder));
    request.controlData().setVersand1(fall.versand1);
    request.controlData().setAuthentifiziert(fall.authentifiziert);
    const int code = fall.nds ? dienst->readNds(&request) : dienst->readFds(&request);
    // readNds is given FDS text, so its return code is not checked; only the mark is.
    if (!fall.nds) {
        EXPECT_EQ(code, 0);
    }
    EXPECT_EQ(request.controlData().getTolmKennzeichen(), fall.markiert);
}

const std::string kPerson = feld("0103104", "X");
const std::string kBerater = feld("0103107", "X");
const std::string kPapier = feld("0101801", "Muster");

INSTANTIATE_TEST_SUITE_P(
    Faelle, TolmGruppen,
    ::testing::Values(TolmFall{"NurPerson", kPerson, true, true, false, true},
                      TolmFall{"NurBerater", kBerater, true, true, false, true},
                      TolmFall{"BeideDigital", kPerson + kBerater, true, true, false, false},
                      TolmFall{"PapierDabei", kPerson + kPapier, true, true, false, false},
                      TolmFall{"Keine", "", true, true, false, false},
                      TolmFall{"NichtAuthentifiziert", kPerson, true, false, false, false},
                      TolmFall{"NichtVersand1", kPerson, false, true, false, false},
                      TolmFall{"NdsLesen", kPerson, true, true, true, false}),
    [](const testing::TestParamInfo<TolmFall>& info) { return std::string(info.param.name); });

// Malformed input makes readFds return the reader's own code, and the TOLM mark stays unset even
// though versand1 and authentication are set.
TEST(EStDataProcessing, FailedReadKeepsTheReadersCodeForTheGroupCheck) {
    auto dienst = service();
    standin::ProcessingRequest request("<kaputt");
    request.controlData().setVersand1(true);
    request.controlData().setAuthentifiziert(true);
    EXPECT_EQ(dienst->readFds(&request), 610301006);
    EXPECT_FALSE(request.controlData().getTolmKennzeichen());
}

TEST(EStDataProcessing, FatalCodeLeavesTheCallersResultText) {
    auto dienst = service();
    // Nothing is read into this request, so process stops with a fatal code before it touches the
    // caller's result text.
    standin::ProcessingRequest request("");  // never read: no payload list
    request.controlData().setDatenart("ESt");
    const std::string vorher =
        "<QuorBearbeiteVorgang xmlns=\"http://www.quor.example/QuorXML/1.0/QuorBearbeiteVorgang\"><Erfolg/>"
        "</QuorBearbeiteVorgang>";
    std::string ergebnis = vorher;
    EXPECT_EQ(dienst->process(&request, nullptr, nullptr, ergebnis), 610001017);
    EXPECT_EQ(ergebnis, vorher);
}

// For EStDueQZP the run stores recipient type "L" and recipient "OP" in the control data; any of
// the three accepted codes still produces a QuorBearbeiteVorgang result.
TEST(EStDataProcessing, DataTakeoverSetsTheControlDataRecipient) {
    auto dienst = service();
    standin::ProcessingRequest request(fds(feld("0100201", "Muster")));
    request.controlData().setDatenart("EStDueQZP");
    request.controlData().setTestmerker("700000004");
    request.controlData().setFehlerGewuenscht(true);
    ASSERT_EQ(dienst->readFds(&request), 0);
    std::string ergebnis;
    standin::SteuernummerService steuernummern;
    standin::FehlertextKatalog katalog;
    const int code = dienst->process(&request, &steuernummern, &katalog, ergebnis);
    EXPECT_TRUE(code == 0 || code == 610001002 || code == 610001003) << code;
    EXPECT_EQ(request.controlData().getEmpfaengerTyp(), "L");
    EXPECT_EQ(request.controlData().getEmpfaenger(), "OP");
    EXPECT_NE(ergebnis.find("<QuorBearbeiteVorgang"), std::string::npos) << ergebnis;
}

// After a round trip, the 0500107 field's group is written as "Kinder" and never as "Kind", and no
// "Vorsatzdat" group appears in the NDS output.
TEST(EStDataProcessing, WriteNdsRenamesChildrenAndLeavesTheHeaderGroupOut) {
    auto dienst = service();
    standin::ProcessingRequest request(
        fds("<Feld nr=\"0500107\" lfdNr=\"1\" index=\"1\" wert=\"Lena\"/>"));
    ASSERT_EQ(dienst->readFds(&request), 0);
    ASSERT_EQ(dienst->writeNds(&request), 0);
    const std::string& nds = request.getOutput();
    EXPECT_NE(nds.find("name=\"Kinder\""), std::string::npos) << nds;
    EXPECT_EQ(nds.find("name=\"Kind\""), std::string::npos) << nds;
    EXPECT_EQ(nds.find("name=\"Vorsatzdat\""), std::string::npos) << nds;
}

TEST(EStDataProcessing, PrintingIsRefusedWithTheFailedPrintCode) {
    auto dienst = service();
    standin::ProcessingRequest request("");
    // Printing a request is answered with this code even when no services are passed.
    EXPECT_EQ(dienst->print(&request, nullptr, nullptr), 610001001);
}

}  // namespace
