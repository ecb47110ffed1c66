// Runs the quorcheck binary as a user would and checks exit status and the
// one line it writes on a bad call.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <vector>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

struct Outcome {
    int status;
    std::string output;  // standard output and standard error together
};

// Without `mergeStderr` the arguments carry their own redirections.
Outcome runQuorcheck(const std::string& args, bool mergeStderr = true) {
    const std::string cmd = std::string(QUORCHECK_BIN) + " " + args + (mergeStderr ? " 2>&1" : "");
    Outcome out{-1, {}};
    FILE* pipe = ::popen(cmd.c_str(), "r");
    if (pipe == nullptr) return out;
    std::array<char, 512> buf{};
    while (std::fgets(buf.data(), static_cast<int>(buf.size()), pipe) != nullptr) out.output += buf.data();
    const int raw = ::pclose(pipe);
    out.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return out;
}

int lineCount(const std::string& s) {
    int n = 0;
    for (char c : s) n += c == '\n';
    return n;
}

TEST(QuorcheckCli, HelpListsTheCommands) {
    const Outcome o = runQuorcheck("--help");
    EXPECT_EQ(o.status, 0);
    for (const char* cmd : {"check", "nds", "info", "schema", "selectlist"}) {
        EXPECT_NE(o.output.find(cmd), std::string::npos) << cmd;
    }
}

TEST(QuorcheckCli, VersionLoadsThePlugin) {
    const Outcome o = runQuorcheck("--version");
    EXPECT_EQ(o.status, 0) << o.output;
    EXPECT_NE(o.output.find("quorcheck"), std::string::npos);
}

TEST(QuorcheckCli, MissingPluginIsOneClearLine) {
    const Outcome o = runQuorcheck("--plugin /nonexistent/libnothing.so --version");
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.output.find("nicht ladbar"), std::string::npos) << o.output;
}

struct BadCall {
    const char* name;
    std::string args;
    const char* expected;
};

class QuorcheckBadCalls : public ::testing::TestWithParam<BadCall> {};

TEST_P(QuorcheckBadCalls, GiveOneLineAndStatusTwo) {
    const Outcome o = runQuorcheck(GetParam().args);
    EXPECT_EQ(o.status, 2) << o.output;
    EXPECT_EQ(lineCount(o.output), 1) << o.output;
    EXPECT_NE(o.output.find(GetParam().expected), std::string::npos) << o.output;
}

std::string notXmlFile() {
    const std::string path = testing::TempDir() + "quorcheck_not_xml.xml";
    std::ofstream(path) << "Name;Vorname\nBeispiel;Erika\n";
    return path;
}

std::string emptyFile() {
    const std::string path = testing::TempDir() + "quorcheck_empty.xml";
    std::ofstream(path).close();
    return path;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuorcheckBadCalls,
    ::testing::Values(
        BadCall{"NoCommand", "", "kein Befehl"},
        BadCall{"UnknownCommand", "frobnicate", "unbekannter Befehl"},
        BadCall{"UnknownOption", "--frob", "unbekannte Option"},
        BadCall{"CheckWithoutFile", "check", "keine Datei"},
        BadCall{"MissingFile", "check /nonexistent/decl.xml", "nicht lesbar"},
        BadCall{"Directory", "check /tmp", "Verzeichnis"},
        BadCall{"EmptyFile", "check " + emptyFile(), "leer"},
        BadCall{"NotXml", "check " + notXmlFile(), "keine XML-Datei"},
        BadCall{"BadLogLevel", "check --log-level 9 x.xml", "--log-level"},
        BadCall{"SettingsWithoutValue", "check --settings", "erwartet einen Wert"}),
    [](const testing::TestParamInfo<BadCall>& info) { return std::string(info.param.name); });

std::string fixture(const char* name) { return std::string(QUOR_FIXTURES_DIR) + "/" + name; }

std::string lastLine(const std::string& text) {
    const std::string trimmed = text.substr(0, text.find_last_not_of('\n') + 1);
    return trimmed.substr(trimmed.rfind('\n') + 1);
}

struct CheckCall {
    const char* name;
    std::string args;
    int status;
    const char* code;
};

class QuorcheckCheck : public ::testing::TestWithParam<CheckCall> {};

// stdout is dropped here so that the last line is the one on standard error.
TEST_P(QuorcheckCheck, ExitStatusFollowsTheResultCode) {
    const Outcome o = runQuorcheck(GetParam().args + " 2>&1 >/dev/null", false);
    EXPECT_EQ(o.status, GetParam().status) << o.output;
    EXPECT_EQ(lastLine(o.output), std::string("Ergebniscode: ") + GetParam().code) << o.output;
}

INSTANTIATE_TEST_SUITE_P(
    Samples, QuorcheckCheck,
    ::testing::Values(CheckCall{"Clean", "check " + fixture("est2018_single_fds.xml"), 0, "0"},
                      CheckCall{"CleanNds", "check --nds " + fixture("est2018_couple_children_nds.xml"), 0, "0"},
                      CheckCall{"Findings", "check " + fixture("est2018_mistakes_fds.xml"), 1, "610001002"},
                      CheckCall{"Collective", "check " + fixture("est2018_collective_fds.xml"), 2, "610301110"},
                      CheckCall{"DuplicateField", "check " + fixture("est2018_duplicate_field_fds.xml"), 2,
                                "610301006"}),
    [](const testing::TestParamInfo<CheckCall>& info) { return std::string(info.param.name); });

TEST(QuorcheckCli, CheckPrintsTheResultDocument) {
    const Outcome o = runQuorcheck("check " + fixture("est2018_single_fds.xml") + " 2>/dev/null", false);
    EXPECT_EQ(o.status, 0);
    EXPECT_NE(o.output.find("<QuorBearbeiteVorgang"), std::string::npos) << o.output;
    EXPECT_NE(o.output.find("<Erfolg/>"), std::string::npos) << o.output;
}

int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1)) ++n;
    return n;
}

// The settings file reaches the plug-in through the host's settings object.
TEST(QuorcheckCli, SettingsFileLimitsTheErrorsWritten) {
    const std::string mistakes = fixture("est2018_mistakes_fds.xml");
    const Outcome alle = runQuorcheck("check " + mistakes + " 2>/dev/null", false);
    const std::string path = testing::TempDir() + "quorcheck_limit.conf";
    std::ofstream(path) << "# one error is enough\nergebnis.maxFehler = 1\n";
    const Outcome eins = runQuorcheck("check --settings " + path + " " + mistakes + " 2>/dev/null", false);
    EXPECT_GT(count(alle.output, "<FehlerRegelpruefung>"), 1) << alle.output;
    EXPECT_EQ(count(eins.output, "<FehlerRegelpruefung>"), 1) << eins.output;
    EXPECT_EQ(eins.status, 1);
}

TEST(QuorcheckCli, LogLevelOpensTheTraceOfThePipeline) {
    const std::string single = fixture("est2018_single_fds.xml");
    const Outcome leise = runQuorcheck("check " + single + " 2>&1 >/dev/null", false);
    const Outcome laut = runQuorcheck("check --log-level 1 " + single + " 2>&1 >/dev/null", false);
    EXPECT_EQ(leise.output, "Ergebniscode: 0\n");
    EXPECT_NE(laut.output.find("Beginne Verarbeitung von ESt-Verarbeitung"), std::string::npos) << laut.output;
}

TEST(QuorcheckCli, NdsPrintsTheDeclarationInForms) {
    const Outcome o = runQuorcheck("nds " + fixture("est2018_single_fds.xml") + " 2>/dev/null", false);
    ASSERT_EQ(o.status, 0);
    EXPECT_NE(o.output.find("<Vordruck lfdNr=\"1\" name=\"ESt1A\">"), std::string::npos) << o.output;
    EXPECT_NE(o.output.find("nr=\"0100301\" wert=\"Erika\""), std::string::npos) << o.output;
}

TEST(QuorcheckCli, InfoShowsRegistrationsAndProcessingInformation) {
    const Outcome o = runQuorcheck("info");
    EXPECT_EQ(o.status, 0);
    for (const char* text : {"Produktversion: 30, 2, 6, 0", "2 quor_plugin_get_dataprocessing_service_est ESt_2018_TOLM",
                             "Druckvorlage-Information = 2018_10.xml*1.4-2.10", "verfahren = VarnokDatenuebernahmeQZP",
                             "allowPrinting = true", "allowPrinting = false"}) {
        EXPECT_NE(o.output.find(text), std::string::npos) << text << "\n" << o.output;
    }
    // The tag behind the embedded template: compressed and inflated size, file name.
    const auto tag = o.output.find("Eingebettete Druckvorlage: DruckVorlage|");
    ASSERT_NE(tag, std::string::npos) << o.output;
    const std::string zeile = o.output.substr(tag, o.output.find('\n', tag) - tag);
    EXPECT_NE(zeile.find("|2018_10.xml"), std::string::npos) << zeile;
}

TEST(QuorcheckCli, SchemaIsPrintedInflated) {
    const Outcome o = runQuorcheck("schema varnok11_fds_000002_extern.xsd");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.output.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", 0), 0u) << o.output;
    const Outcome fehlt = runQuorcheck("schema gibt_es_nicht.xsd");
    EXPECT_EQ(fehlt.status, 2);
}

TEST(QuorcheckCli, SelectListOfAField) {
    const Outcome o = runQuorcheck("selectlist 0101403");
    EXPECT_EQ(o.status, 0) << o.output;
    EXPECT_NE(o.output.find("<Feldkennung>0101403</Feldkennung>"), std::string::npos) << o.output;
    EXPECT_EQ(lastLine(o.output), "Ergebniscode: 0");
    EXPECT_EQ(runQuorcheck("selectlist 0100402").status, 2);
}

}  // namespace

namespace {

std::string beispiel(const char* name) { return std::string(QUOR_SOURCE_DIR) + "/examples/" + name; }

struct DruckFall {
    const char* datei;
    bool nds;
    std::vector<const char*> texte;
};

// The samples print: names, the tax number in its printed form and the document type.
TEST(QuorcheckPrint, BeispieleWerdenGedruckt) {
    char muster[] = "/tmp/quorprintXXXXXX";
    const std::string ordner = ::mkdtemp(muster) ? muster : "";
    ASSERT_FALSE(ordner.empty());
    const DruckFall faelle[] = {
        {"est2018_single_fds.xml", false, {"Einkommensteuererklärung 2018", "Dokumenttyp: KE", "Steuernummer "}},
        {"est2018_couple_children_fds.xml", false,
         {"Beispiel Erika und Beispiel Max", "Steuernummer 133/8150/8159", "Dokumenttyp: KE", "Anlage Kind",
          "Düsseldorf", "Römisch-katholisch"}},
        {"est2018_couple_children_nds.xml", true,
         {"Beispiel Erika und Beispiel Max", "Steuernummer 133/8150/8159", "Dokumenttyp: KE"}},
        {"est2018_mistakes_fds.xml", false, {"Einkommensteuererklärung 2018", "Dokumenttyp: KE"}},
    };
    for (const DruckFall& f : faelle) {
        const std::string pdf = ordner + "/" + f.datei + ".pdf";
        const Outcome o =
            runQuorcheck(std::string("print ") + (f.nds ? "--nds " : "") + beispiel(f.datei) + " -o " + pdf);
        ASSERT_EQ(o.status, 0) << f.datei << "\n" << o.output;
        const Outcome text = [&] {
            Outcome t{-1, {}};
            FILE* p = ::popen(("pdftotext -layout " + pdf + " - 2>&1").c_str(), "r");
            char puffer[4096];
            for (size_t n; p && (n = std::fread(puffer, 1, sizeof puffer, p)) > 0;) t.output.append(puffer, n);
            t.status = p ? ::pclose(p) : -1;
            return t;
        }();
        ASSERT_EQ(text.status, 0) << text.output;
        for (const char* erwartet : f.texte) {
            EXPECT_NE(text.output.find(erwartet), std::string::npos) << f.datei << ": " << erwartet << "\n" << text.output;
        }
        EXPECT_EQ(std::system(("qpdf --check " + pdf + " >/dev/null 2>&1").c_str()), 0) << f.datei;
    }
    std::system(("rm -rf " + ordner).c_str());
}

TEST(QuorcheckPrint, UnschreibbaresZielEndetMitStatusZwei) {
    const Outcome o = runQuorcheck("print " + beispiel("est2018_single_fds.xml") + " -o /nicht/da/erkl.pdf");
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.output.find("quorcheck: Erklaerung kann nicht gedruckt werden"), std::string::npos) << o.output;
    const Outcome ohne = runQuorcheck("print " + beispiel("est2018_single_fds.xml"));
    EXPECT_EQ(ohne.status, 2);
    EXPECT_NE(ohne.output.find("print erwartet -o AUSGABE.pdf"), std::string::npos) << ohne.output;
}

} // namespace
