// Drives the plug-in as the host does: loads the shared library with dlopen,
// calls its exports by name and uses the services they hand out.
#include "host/iface/Factories.h"
#include "host/iface/PluginExports.h"
#include "host/standin/FactoryTable.h"
#include "host/standin/FehlertextKatalog.h"
#include "host/standin/HostLogger.h"
#include "host/standin/PluginContext.h"
#include "host/standin/PluginRegistry.h"
#include "host/standin/ProcessingRequest.h"
#include "host/standin/SteuernummerService.h"
#include "host/standin/XercesSession.h"
#include "tools/PluginLauf.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace iface = quor::plugin2::iface;
namespace standin = quor::plugin2::standin;

// The result code expected for a declaration with errors. Hints give 610001003 instead, as a later
// test shows.
const int kFehler = 610001002;

using quor::hosttest::dataService;
using quor::hosttest::fixture;
using quor::hosttest::Lauf;
using quor::hosttest::Plugin;
using quor::hosttest::pruefe;

// One "FehlerRegelpruefung" element as the result document writes it.
std::string fehlerElement(const std::string& ticket, const std::string& feld, const std::string& regel,
                          const std::string& id, const std::string& text) {
    // Tabs and CRLF line ends must match the result document byte for byte, because the tests only
    // search for this text as a substring.
    return "\t<FehlerRegelpruefung>\r\n\t\t<Nutzdatenticket>" + ticket + "</Nutzdatenticket>\r\n" +
           "\t\t<Feldidentifikator>" + feld + "</Feldidentifikator>\r\n" +
           "\t\t<Mehrfachzeilenindex>1</Mehrfachzeilenindex>\r\n\t\t<LfdNrVordruck>1</LfdNrVordruck>\r\n" +
           "\t\t<RegelName>" + regel + "</RegelName>\r\n\t\t<FachlicheFehlerId>" + id +
           "</FachlicheFehlerId>\r\n\t\t<Text>" + text + "</Text>\r\n\t</FehlerRegelpruefung>\r\n";
}

// Initialisation fills the registry with versions and registrations. Both their content and their
// order are checked.
TEST(PluginHost, InitialisationReportsVersionsAndEightRegistrationsInOrder) {
    standin::PluginRegistry registry;
    // The initialize export is looked up by name and must return true for the registry it is
    // given.
    EXPECT_TRUE(Plugin::get().fn<iface::PluginInitializeFunc>("quor_plugin2_initialize")(&registry));
    EXPECT_EQ(registry.getProductVersion(), "30, 2, 6, 0");
    EXPECT_EQ(registry.getFileVersion(), "2019, 7, 17, 0");
    EXPECT_EQ(registry.getRuntimeVersion(), "30.0.0.0");

    const iface::PluginInformation est{{"Label-Information", "1.4"},
                                       {"Branch-Information", "2.10"},
                                       {"Datenart", "10"},
                                       {"Veranlagungszeitraum", "2018"},
                                       {"ZRV Runtime-Version", "35_0"}};
    // Both copies share the est information. The first only changes the data kind; the second adds
    // a Druckvorlage entry.
    iface::PluginInformation dueQzp = est;
    dueQzp["Datenart"] = "EStDueQZP";
    iface::PluginInformation estDruck = est;
    estDruck["Druckvorlage-Information"] = "2018_10.xml*1.4-2.10";
    // Order matters. Only the final ESt data processing registration carries the print template
    // entry, while the EStDueQZP one uses the plain dueQzp map.
    const std::vector<standin::Registrierung> erwartet{
        {1, "quor_plugin_get_selectlistservice_est", "ESt_2018_TOLM", est},
        {4, "quor_plugin_get_processinginformation_service_est", "ESt_2018_TOLM", est},
        {7, "quor_plugin_get_schema_resolver_service", "ESt_2018_TOLM", est},
        {1, "quor_plugin_get_selectlistservice_est", "EStDueQZP_2018_TOLM", dueQzp},
        {4, "quor_plugin_get_processinginformation_service_estdueqzp", "EStDueQZP_2018_TOLM", dueQzp},
        {7, "quor_plugin_get_schema_resolver_service", "EStDueQZP_2018_TOLM", dueQzp},
        {2, "quor_plugin_get_dataprocessing_service_estdueqzp", "EStDueQZP_2018_TOLM", dueQzp},
        {2, "quor_plugin_get_dataprocessing_service_est", "ESt_2018_TOLM", estDruck},
    };
    const auto& ist = registry.getRegistrierungen();
    // ASSERT stops here on a size mismatch, so the index loop below never reads past either
    // vector.
    ASSERT_EQ(ist.size(), erwartet.size());
    for (size_t i = 0; i < ist.size(); ++i) {
        SCOPED_TRACE("Registrierung " + std::to_string(i + 1));
        EXPECT_EQ(ist[i].typ, erwartet[i].typ);
        EXPECT_EQ(ist[i].exportName, erwartet[i].exportName);
        EXPECT_EQ(ist[i].datenart, erwartet[i].datenart);
        EXPECT_EQ(ist[i].info, erwartet[i].info);
        // Every registered export exists under exactly that name.
        Plugin::get().fn<void (*)()>(ist[i].exportName.c_str());
    }
}

TEST(PluginHost, TypeAndVersionExports) {
    // The vector is filled with 1 beforehand. The expected {1, 2} holds whether the export appends
    // 2 or rewrites the whole vector.
    std::vector<int> typen{1};
    Plugin::get().fn<iface::PluginTypesFunc>("quor_plugin_get_types")(&typen);
    EXPECT_EQ(typen, (std::vector<int>{1, 2}));

    char puffer[32];
    // Filling with '#' shows what the export writes. The 16 compared bytes are the 14-character
    // version, its NUL and one '#' that must stay untouched.
    std::fill(std::begin(puffer), std::end(puffer), '#');
    Plugin::get().fn<iface::PluginVersionFunc>("getQuorSharedLibFileversion")(puffer);
    EXPECT_EQ(std::string(puffer, 16), std::string("2019, 7, 17, 0\0#", 16));
    std::fill(std::begin(puffer), std::end(puffer), '#');
    Plugin::get().fn<iface::PluginVersionFunc>("getQuorSharedLibProductversion")(puffer);
    // Here the 13 bytes are the 11-character version, its NUL and one untouched '#'.
    EXPECT_EQ(std::string(puffer, 13), std::string("30, 2, 6, 0\0#", 13));
}

// One data kind's expected answers. werte[1] must stay the datenArt entry, because the setInfo
// check reads it by index.
struct InfoFall {
    const char* name;
    const char* exportName;
    std::vector<std::pair<std::string, std::string>> werte;
};

class ProcessingInformation : public ::testing::TestWithParam<InfoFall> {};

TEST_P(ProcessingInformation, AnswersTheValuesOfItsDataKind) {
    const InfoFall& fall = GetParam();
    auto factory = Plugin::get().fn<iface::ProcessingInfoServiceFactoryFunc>(fall.exportName);
    const int vorher = standin::PluginContext::lebende();
    {
        // The context is created with new and given to the factory. The count check requires the
        // service to destroy it, since the test never deletes it.
        std::unique_ptr<iface::IProcessingInfoService> service(factory(new standin::PluginContext));
        for (const auto& [key, wert] : fall.werte) {
            std::string ist;
            EXPECT_TRUE(service->getInfo(key, ist)) << key;
            EXPECT_EQ(ist, wert) << key;
        }
        std::string unveraendert = "vorher";
        // An unknown key returns false and leaves the output string as it was.
        EXPECT_FALSE(service->getInfo("gibtEsNicht", unveraendert));
        EXPECT_EQ(unveraendert, "vorher");
        // The first value stays; a new key is taken; the beta flag cannot change.
        service->setInfo("datenArt", "anders");
        service->setInfo("isBetaVersion", "true");
        service->setInfo("neu", "wert");
        std::string wert;
        service->getInfo("datenArt", wert);
        // setInfo on an existing key does not overwrite it: datenArt still holds the factory's
        // value.
        EXPECT_EQ(wert, fall.werte[1].second);
        service->getInfo("isBetaVersion", wert);
        EXPECT_EQ(wert, "false");
        EXPECT_TRUE(service->getInfo("neu", wert));
        EXPECT_EQ(wert, "wert");
    }
    EXPECT_EQ(standin::PluginContext::lebende(), vorher) << "the service must destroy its context";
}

// The two registered processing-information exports, each with its expected values, in the order
// getInfo is asked for them.
INSTANTIATE_TEST_SUITE_P(
    BeideDatenarten, ProcessingInformation,
    ::testing::Values(InfoFall{"ESt",
                               "quor_plugin_get_processinginformation_service_est",
                               {{"verfahren", "VarnokErklaerung"},
                                {"datenArt", "ESt"},
                                {"allowNonAuthenticatedTransmission", "true"},
                                {"allowAuthenticatedTransmission", "true"},
                                {"allowPrinting", "true"},
                                {"allowFirstPagePrinting", "false"},
                                {"forcePrintForSendNoSig", "true"},
                                {"transformNutzdaten", "true"},
                                {"allowTransportSchluessel", "false"},
                                {"allowEchtfall", "false"},
                                {"isBetaVersion", "false"}}},
                      InfoFall{"EStDueQZP",
                               "quor_plugin_get_processinginformation_service_estdueqzp",
                               {{"verfahren", "VarnokDatenuebernahmeQZP"},
                                {"datenArt", "EStDueQZP"},
                                {"allowNonAuthenticatedTransmission", "false"},
                                {"allowAuthenticatedTransmission", "true"},
                                {"allowPrinting", "false"},
                                {"allowFirstPagePrinting", "false"},
                                {"forcePrintForSendNoSig", "false"},
                                {"transformNutzdaten", "true"},
                                {"allowTransportSchluessel", "false"},
                                {"allowEchtfall", "false"},
                                {"isBetaVersion", "false"}}}),
    [](const testing::TestParamInfo<InfoFall>& info) { return std::string(info.param.name); });

TEST(PluginHost, SelectListOfAnOpenEnumerationField) {
    auto factory =
        Plugin::get().fn<iface::SelectListServiceFactoryFunc>("quor_plugin_get_selectlistservice_est");
    // The service owns the new context, as in the processing information test above.
    std::unique_ptr<iface::ISelectListService> service(factory(new standin::PluginContext));
    std::string ausgabe;
    // "Wohnsitzstaat" is an open enumeration whose metadata lists no values.
    EXPECT_EQ(service->getSelectList("0101403", ausgabe), 0);
    EXPECT_EQ(ausgabe,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<QuorGetAuswahlListen xmlns=\"http://www.quor.example/QuorXML/1.0/QuorGetAuswahlListen\">\r\n"
              "\t<AuswahlListe>\r\n\t\t<Feldkennung>0101403</Feldkennung>\r\n\t</AuswahlListe>\r\n"
              "</QuorGetAuswahlListen>");
    // A closed enumeration has no select list; an unknown field neither.
    std::string leer;
    // 610001008 is returned both for a closed enumeration and for an unknown field id.
    EXPECT_EQ(service->getSelectList("0100402", leer), 610001008);
    EXPECT_EQ(service->getSelectList("9999999", leer), 610001008);
    // The failed calls wrote nothing into the output string.
    EXPECT_EQ(leer, "");
}

TEST(PluginHost, SampleWithFindingsGivesTheirResultDocument) {
    // pruefe gives a Lauf: leseCode from reading the input, code from checking it, and ergebnis,
    // the result document.
    const Lauf lauf = pruefe(fixture("est2018_mistakes_fds.xml"));
    ASSERT_EQ(lauf.leseCode, 0);
    EXPECT_EQ(lauf.code, kFehler);
    const std::string& doc = lauf.ergebnis;
    // rfind with position 0 only matches at the start, so this checks that the document begins
    // with the XML declaration.
    EXPECT_EQ(doc.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u) << doc;
    for (const std::string& element : {
             fehlerElement("EST-2018-0003", "0100401", "formalePruefung", "datumFormatFalsch",
                           "Das Datum im Feld '$0100401/1.1$' ist nicht gültig. (Erforderliches Format: TT.MM.JJJJ)."),
             fehlerElement("EST-2018-0003", "0100402", "formalePruefung", "stringFalschesMuster",
                           "Das Feld '$0100402/1.1$' enthält einen ungültigen Wert."),
             fehlerElement("EST-2018-0003", "0500406", "formalePruefung", "ungueltigeIDNummer",
                           "Feld '$0500406/1.1$': Ungültige Identifikationsnummer."),
         }) {
        EXPECT_NE(doc.find(element), std::string::npos) << element << "\n---\n" << doc;
    }
    // A run with errors must not contain the success element.
    EXPECT_EQ(doc.find("<Erfolg"), std::string::npos);
}

// The header's identification number (wrong check digit) is copied into 0100081
// before the validator runs; its formal error must not reach the document, while
// the same error on another field does.
TEST(PluginHost, HeaderIdentificationNumberErrorIsFilteredOut) {
    // Same fixture as the previous test, but only the field identifiers are compared.
    const Lauf lauf = pruefe(fixture("est2018_mistakes_fds.xml"));
    ASSERT_EQ(lauf.leseCode, 0);
    EXPECT_EQ(lauf.ergebnis.find("<Feldidentifikator>0100081</Feldidentifikator>"), std::string::npos)
        << lauf.ergebnis;
    EXPECT_NE(lauf.ergebnis.find("<Feldidentifikator>0500406</Feldidentifikator>"), std::string::npos);
}

struct LeseFall {
    const char* name;
    const char* datei;
    int code;
};

class ReadCodes : public ::testing::TestWithParam<LeseFall> {};

TEST_P(ReadCodes, AnswerTheReadersCode) {
    // Only the reading step's code is compared. 0 means the input was read.
    EXPECT_EQ(pruefe(fixture(GetParam().datei)).leseCode, GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Faelle, ReadCodes,
                         ::testing::Values(LeseFall{"Sammeldaten", "est2018_collective_fds.xml", 610301110},
                                           LeseFall{"DoppeltesFeld", "est2018_duplicate_field_fds.xml", 610301006},
                                           LeseFall{"Gueltig", "est2018_single_fds.xml", 0}),
                         [](const testing::TestParamInfo<LeseFall>& info) { return std::string(info.param.name); });

TEST(PluginHost, CleanSamplesPassInBothForms) {
    const Lauf fds = pruefe(fixture("est2018_single_fds.xml"));
    EXPECT_EQ(fds.code, 0) << fds.ergebnis;
    // The second argument true selects the other input form that this sample uses.
    const Lauf nds = pruefe(fixture("est2018_couple_children_nds.xml"), true);
    ASSERT_EQ(nds.leseCode, 0);
    EXPECT_EQ(nds.code, 0) << nds.ergebnis;
    // A clean run writes an empty Erfolg element into its result.
    EXPECT_NE(nds.ergebnis.find("<Erfolg/>"), std::string::npos) << nds.ergebnis;
}

// The field table of the data kind is incomplete: an undescribed id of a form's block is kept
// and only pointed out, so a valid declaration holding one passes with hints; an id of no
// form's block stays an error.
TEST(PluginHost, UndescribedFieldOfAKnownFormGivesAHintOtherUnknownIdsAnError) {
    // Here fixture yields the document text, not a path, since the anchor is searched for in it
    // and it is changed before pruefe.
    const std::string sauber = fixture("est2018_single_fds.xml");
    const std::string anker = "<Feld nr=\"0100001\" lfdNr=\"1\" index=\"1\" wert=\"X\"/>";
    ASSERT_NE(sauber.find(anker), std::string::npos);
    const auto mit = [&](const std::string& id) {
        std::string xml = sauber;
        // The extra field is inserted right after the anchor, with lfdNr 1 and index 3. The index
        // shows up again in the hint.
        xml.insert(xml.find(anker) + anker.size(), "<Feld nr=\"" + id + "\" lfdNr=\"1\" index=\"3\" wert=\"52340,17\"/>");
        return pruefe(xml);
    };
    // An id the test treats as belonging to a known form gives the hint code 610001003, not an
    // error.
    const Lauf hinweis = mit("0100004");
    ASSERT_EQ(hinweis.leseCode, 0);
    EXPECT_EQ(hinweis.code, 610001003) << hinweis.ergebnis;
    // The hint names the row and instance the declaration gave the value.
    EXPECT_NE(hinweis.ergebnis.find("<Feldidentifikator>0100004</Feldidentifikator>"), std::string::npos)
        << hinweis.ergebnis;
    EXPECT_NE(hinweis.ergebnis.find("<Mehrfachzeilenindex>3</Mehrfachzeilenindex>"), std::string::npos)
        << hinweis.ergebnis;
    // The hint text names the field as id/lfdNr.index, here 1.3.
    EXPECT_NE(hinweis.ergebnis.find("'$0100004/1.3$'"), std::string::npos) << hinweis.ergebnis;
    EXPECT_NE(hinweis.ergebnis.find("feldUnbekannt"), std::string::npos) << hinweis.ergebnis;
    // An id outside every form's block still fails the run with kFehler.
    const Lauf fehler = mit("9990004");
    ASSERT_EQ(fehler.leseCode, 0);
    EXPECT_EQ(fehler.code, kFehler) << fehler.ergebnis;
}

// The composites announce themselves in the trace log, so their order shows
// the pipeline's structure: request steps, then per block the header checks
// and enrichments, the validator (its run line) and the closing enrichments.
TEST(PluginHost, PipelineRunsItsStepsInOrder) {
    // Declared first, so it is destroyed after the logger and the factory table is put back when
    // the test ends.
    standin::FactoryTableRestorer restorer;
    standin::RecordingLogger logger;
    // The factory hands out the address of the local logger, so every trace line of this run is
    // recorded there.
    standin::FactoryTable::install(iface::FACTORY_LOGGER,
                                   [&logger](iface::IPluginContext*) -> void* {
                                       return static_cast<iface::IHostLogger*>(&logger);
                                   });
    const Lauf lauf = pruefe(fixture("est2018_single_fds.xml"));
    ASSERT_EQ(lauf.code, 0) << lauf.ergebnis;
    std::vector<std::string> folge;
    for (const auto& eintrag : logger.eintraege()) {
        const std::string& t = eintrag.text;
        // Only the begin and end lines of each step are kept. The validator's closing line is
        // turned into "Validator" because only its position is checked.
        if (t.rfind("Beginne Verarbeitung von ", 0) == 0 || t.rfind("Beende Verarbeitung von ", 0) == 0 ||
            t.rfind("Beende Validierung", 0) == 0) {
            folge.push_back(t.rfind("Beende Validierung", 0) == 0 ? "Validator" : t);
        }
    }
    // Blocks nest: ESt-Verarbeitung opens first and closes last, and the validator sits between
    // the enrichment of IdNrn and TOLM fields and the ESt enrichments.
    EXPECT_EQ(folge, (std::vector<std::string>{
                         "Beginne Verarbeitung von ESt-Verarbeitung",
                         "Beginne Verarbeitung von Allgemeiner Vorsatz-Check",
                         "Beende Verarbeitung von Allgemeiner Vorsatz-Check",
                         "Beginne Verarbeitung von Spezielle Vorsatz-Checks für die ESt",
                         "Beende Verarbeitung von Spezielle Vorsatz-Checks für die ESt",
                         "Beginne Verarbeitung von Anreicherung IdNrn und TOLM-Felder",
                         "Beende Verarbeitung von Anreicherung IdNrn und TOLM-Felder",
                         "Validator",
                         "Beginne Verarbeitung von Anreicherungen für die ESt",
                         "Beende Verarbeitung von Anreicherungen für die ESt",
                         "Beende Verarbeitung von ESt-Verarbeitung",
                     }));
}

TEST(PluginHost, EightThreadsCheckingOneDeclarationAgree) {
    const std::string xml = fixture("est2018_mistakes_fds.xml");
    // A single-threaded run gives the reference. It must end with kFehler, so the comparison
    // covers a result with findings.
    const Lauf referenz = pruefe(xml);
    ASSERT_EQ(referenz.code, kFehler);
    std::vector<Lauf> laeufe(8);
    std::vector<std::thread> threads;
    for (Lauf& lauf : laeufe) {
        // Each thread writes only its own element of laeufe, which has a fixed size, while all
        // threads read the shared xml.
        threads.emplace_back([&lauf, &xml] { lauf = pruefe(xml); });
    }
    for (std::thread& t : threads) t.join();
    for (const Lauf& lauf : laeufe) {
        EXPECT_EQ(lauf.code, referenz.code);
        // Every thread must produce the same result document byte for byte, not just the same
        // code.
        EXPECT_EQ(lauf.ergebnis, referenz.ergebnis);
    }
}

}  // namespace
