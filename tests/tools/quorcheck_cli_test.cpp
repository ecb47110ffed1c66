// Runs the quorcheck binary as a user would and checks exit status and the
// one line it writes on a bad call.
#include "util/Utf8.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <vector>
#include <cstdio>
#include <fstream>
#include <string>
#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <regex>
#include <sstream>
#include <tuple>

namespace {

// Status is -1 when popen fails or the child does not end through exit.
struct Outcome {
    int status;
    std::string output;  // standard output and standard error together
};

// Without `mergeStderr` the arguments carry their own redirections.
Outcome runQuorcheck(const std::string& args, bool mergeStderr = true) {
    // The arguments are pasted into a shell command unchanged. A trailing "2>&1" would override a
    // redirection the arguments already carry, so callers with their own redirections pass false.
    const std::string cmd = std::string(QUORCHECK_BIN) + " " + args + (mergeStderr ? " 2>&1" : "");
    Outcome out{-1, {}};
    FILE* pipe = ::popen(cmd.c_str(), "r");
    if (pipe == nullptr) return out;
    std::array<char, 512> buf{};
    while (std::fgets(buf.data(), static_cast<int>(buf.size()), pipe) != nullptr) out.output += buf.data();
    // pclose gives a wait status, not an exit code. WEXITSTATUS extracts the code, and a signal
    // ending gives -1.
    const int raw = ::pclose(pipe);
    out.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return out;
}

// Counts newline characters only, so a last line without '\n' is not counted: "a\nb" gives 1,
// "a\n" gives 1.
int lineCount(const std::string& s) {
    int n = 0;
    for (char c : s) n += c == '\n';
    return n;
}

// Each command name need only occur somewhere in the help text.
TEST(QuorcheckCli, HelpListsTheCommands) {
    const Outcome o = runQuorcheck("--help");
    EXPECT_EQ(o.status, 0);
    for (const char* cmd : {"check", "nds", "info", "schema", "selectlist"}) {
        EXPECT_NE(o.output.find(cmd), std::string::npos) << cmd;
    }
}

// Only the exit status 0 and the tool's name in the output are checked.
TEST(QuorcheckCli, VersionLoadsThePlugin) {
    const Outcome o = runQuorcheck("--version");
    EXPECT_EQ(o.status, 0) << o.output;
    EXPECT_NE(o.output.find("quorcheck"), std::string::npos);
}

// An unloadable plug-in path must end the run with status 2 before any command runs.
TEST(QuorcheckCli, MissingPluginIsOneClearLine) {
    const Outcome o = runQuorcheck("--plugin /nonexistent/libnothing.so --version");
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.output.find("nicht ladbar"), std::string::npos) << o.output;
}

// Args is a std::string so that cases can build temporary file paths when the values are created.
struct BadCall {
    const char* name;
    std::string args;
    const char* expected;
};

class QuorcheckBadCalls : public ::testing::TestWithParam<BadCall> {};

// Every bad call gives status 2 and exactly one newline-terminated line, with standard error
// merged in, containing the expected phrase.
TEST_P(QuorcheckBadCalls, GiveOneLineAndStatusTwo) {
    const Outcome o = runQuorcheck(GetParam().args);
    EXPECT_EQ(o.status, 2) << o.output;
    EXPECT_EQ(lineCount(o.output), 1) << o.output;
    EXPECT_NE(o.output.find(GetParam().expected), std::string::npos) << o.output;
}

// Semicolon-separated text under a .xml name, so only the content can tell that it is not XML. The
// fixed name in TempDir is overwritten on each run.
std::string notXmlFile() {
    const std::string path = testing::TempDir() + "quorcheck_not_xml.xml";
    std::ofstream(path) << "Name;Vorname\nBeispiel;Erika\n";
    return path;
}

// Opening an ofstream truncates, so the file exists with zero bytes.
std::string emptyFile() {
    const std::string path = testing::TempDir() + "quorcheck_empty.xml";
    std::ofstream(path).close();
    return path;
}

// emptyFile and notXmlFile run while the values are built, before any test. BadLogLevel names a
// file that does not exist, yet the one line must name the option. SettingsWithoutValue leaves
// --settings as the last argument.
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

// Full path of a file in the fixtures folder.
std::string fixture(const char* name) { return std::string(QUOR_FIXTURES_DIR) + "/" + name; }

// Drops trailing newlines, then keeps what follows the last remaining '\n'. "a\nb\n\n" gives "b".
// Text without '\n' is returned whole, since npos + 1 is 0.
std::string lastLine(const std::string& text) {
    const std::string trimmed = text.substr(0, text.find_last_not_of('\n') + 1);
    return trimmed.substr(trimmed.rfind('\n') + 1);
}

// Expected exit status and the result code that the last standard-error line reports.
struct CheckCall {
    const char* name;
    std::string args;
    int status;
    const char* code;
};

class QuorcheckCheck : public ::testing::TestWithParam<CheckCall> {};

// stdout is dropped here so that the last line is the one on standard error.
TEST_P(QuorcheckCheck, ExitStatusFollowsTheResultCode) {
    // The redirection order matters. "2>&1" first points standard error at the pipe, then
    // ">/dev/null" drops standard output. The reverse order would drop both.
    const Outcome o = runQuorcheck(GetParam().args + " 2>&1 >/dev/null", false);
    EXPECT_EQ(o.status, GetParam().status) << o.output;
    EXPECT_EQ(lastLine(o.output), std::string("Ergebniscode: ") + GetParam().code) << o.output;
}

// The cases tie result codes to exit statuses: 0 to 0, 610001002 to 1, and the two 6103… codes to
// 2.
INSTANTIATE_TEST_SUITE_P(
    Samples, QuorcheckCheck,
    ::testing::Values(CheckCall{"Clean", "check " + fixture("est2018_single_fds.xml"), 0, "0"},
                      CheckCall{"CleanNds", "check --nds " + fixture("est2018_couple_children_nds.xml"), 0, "0"},
                      CheckCall{"Findings", "check " + fixture("est2018_mistakes_fds.xml"), 1, "610001002"},
                      CheckCall{"Collective", "check " + fixture("est2018_collective_fds.xml"), 2, "610301110"},
                      CheckCall{"DuplicateField", "check " + fixture("est2018_duplicate_field_fds.xml"), 2,
                                "610301006"}),
    [](const testing::TestParamInfo<CheckCall>& info) { return std::string(info.param.name); });

// Only standard output is read: the root element of the result document and its success marker.
TEST(QuorcheckCli, CheckPrintsTheResultDocument) {
    const Outcome o = runQuorcheck("check " + fixture("est2018_single_fds.xml") + " 2>/dev/null", false);
    EXPECT_EQ(o.status, 0);
    EXPECT_NE(o.output.find("<QuorBearbeiteVorgang"), std::string::npos) << o.output;
    EXPECT_NE(o.output.find("<Erfolg/>"), std::string::npos) << o.output;
}

// Counts matches the same way occurrences does, overlapping ones included.
int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1)) ++n;
    return n;
}

// The settings file reaches the plug-in through the host's settings object.
TEST(QuorcheckCli, SettingsFileLimitsTheErrorsWritten) {
    // The declaration is checked twice, first without a settings file. The first run must hold
    // more than one error, so the limit of the second run can be seen.
    const std::string mistakes = fixture("est2018_mistakes_fds.xml");
    const Outcome alle = runQuorcheck("check " + mistakes + " 2>/dev/null", false);
    const std::string path = testing::TempDir() + "quorcheck_limit.conf";
    // A settings file with a comment line and one "key = value" entry.
    std::ofstream(path) << "# one error is enough\nergebnis.maxFehler = 1\n";
    const Outcome eins = runQuorcheck("check --settings " + path + " " + mistakes + " 2>/dev/null", false);
    EXPECT_GT(count(alle.output, "<FehlerRegelpruefung>"), 1) << alle.output;
    EXPECT_EQ(count(eins.output, "<FehlerRegelpruefung>"), 1) << eins.output;
    // The limit trims the document only; the exit status still reports findings.
    EXPECT_EQ(eins.status, 1);
}

// Without --log-level, standard error holds nothing but the result-code line. With level 1 it also
// carries the trace of the processing.
TEST(QuorcheckCli, LogLevelOpensTheTraceOfThePipeline) {
    const std::string single = fixture("est2018_single_fds.xml");
    const Outcome leise = runQuorcheck("check " + single + " 2>&1 >/dev/null", false);
    const Outcome laut = runQuorcheck("check --log-level 1 " + single + " 2>&1 >/dev/null", false);
    EXPECT_EQ(leise.output, "Ergebniscode: 0\n");
    EXPECT_NE(laut.output.find("Beginne Verarbeitung von ESt-Verarbeitung"), std::string::npos) << laut.output;
}

// ASSERT stops here, so the searches below run only on a successful conversion. They look for the
// first form element and for the first-name field with its value.
TEST(QuorcheckCli, NdsPrintsTheDeclarationInForms) {
    const Outcome o = runQuorcheck("nds " + fixture("est2018_single_fds.xml") + " 2>/dev/null", false);
    ASSERT_EQ(o.status, 0);
    EXPECT_NE(o.output.find("<Vordruck lfdNr=\"1\" name=\"ESt1A\">"), std::string::npos) << o.output;
    EXPECT_NE(o.output.find("nr=\"0100301\" wert=\"Erika\""), std::string::npos) << o.output;
}

// Each expected text is a substring of the info output. Both allowPrinting values must occur in
// it.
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
    // Runs from the tag to the next newline. Without a newline, npos - tag exceeds the length and
    // substr takes the rest.
    const std::string zeile = o.output.substr(tag, o.output.find('\n', tag) - tag);
    EXPECT_NE(zeile.find("|2018_10.xml"), std::string::npos) << zeile;
}

TEST(QuorcheckCli, SchemaIsPrintedInflated) {
    const Outcome o = runQuorcheck("schema varnok11_fds_000002_extern.xsd");
    EXPECT_EQ(o.status, 0);
    // rfind with start 0 tests a prefix: the inflated schema must begin with its XML declaration
    // at position 0.
    EXPECT_EQ(o.output.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", 0), 0u) << o.output;
    const Outcome fehlt = runQuorcheck("schema gibt_es_nicht.xsd");
    EXPECT_EQ(fehlt.status, 2);
}

// A field with a select list prints it and ends with result code 0. Field 0100402 gives status 2.
TEST(QuorcheckCli, SelectListOfAField) {
    const Outcome o = runQuorcheck("selectlist 0101403");
    EXPECT_EQ(o.status, 0) << o.output;
    EXPECT_NE(o.output.find("<Feldkennung>0101403</Feldkennung>"), std::string::npos) << o.output;
    EXPECT_EQ(lastLine(o.output), "Ergebniscode: 0");
    EXPECT_EQ(runQuorcheck("selectlist 0100402").status, 2);
}

}  // namespace

namespace {

// Path of a sample in the source tree's examples folder, as opposed to the test fixtures.
std::string beispiel(const char* name) { return std::string(QUOR_SOURCE_DIR) + "/examples/" + name; }

// One sample to print, whether it is read as NDS, and texts its PDF must contain.
struct DruckFall {
    const char* datei;
    bool nds;
    std::vector<const char*> texte;
};

// The samples print: names, the tax number in its printed form and the document type.
TEST(QuorcheckPrint, BeispieleWerdenGedruckt) {
    // mkdtemp replaces the XXXXXX in place and returns null on failure. The folder name is then
    // empty and the ASSERT ends the test.
    char muster[] = "/tmp/quorprintXXXXXX";
    const std::string ordner = ::mkdtemp(muster) ? muster : "";
    ASSERT_FALSE(ordner.empty());
    // The single sample shows only "Steuernummer " with its trailing space. The couple sample
    // shows the number in its printed grouping.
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
        // fread copies any byte of pdftotext's output, standard error included. The status kept is
        // the raw pclose value, and 0 there still means exit code 0.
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
        // qpdf --check checks the PDF's structure. system returns 0 only when qpdf exits with 0.
        EXPECT_EQ(std::system(("qpdf --check " + pdf + " >/dev/null 2>&1").c_str()), 0) << f.datei;
    }
    // Removes the folder with all PDFs of this test.
    std::system(("rm -rf " + ordner).c_str());
}

// An unwritable target and a missing -o both end with status 2, each with its own message.
TEST(QuorcheckPrint, UnschreibbaresZielEndetMitStatusZwei) {
    const Outcome o = runQuorcheck("print " + beispiel("est2018_single_fds.xml") + " -o /nicht/da/erkl.pdf");
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.output.find("quorcheck: Erklaerung kann nicht gedruckt werden"), std::string::npos) << o.output;
    const Outcome ohne = runQuorcheck("print " + beispiel("est2018_single_fds.xml"));
    EXPECT_EQ(ohne.status, 2);
    EXPECT_NE(ohne.output.find("print erwartet -o AUSGABE.pdf"), std::string::npos) << ohne.output;
}

// ---- print-outs of declarations a little less tidy than the samples --------------------------

// The text of a PDF as pdftotext gives it (`optionen` e.g. "-f 2 -l 2").
std::string pdfText(const std::string& pdf, const std::string& optionen = "") {
    // Options go before the file name, e.g. "-f 2 -l 2" for page 2 only. The pclose status is
    // ignored, so a failing pdftotext yields its error text, which then fails the content checks.
    std::string text;
    FILE* p = ::popen(("pdftotext -layout " + optionen + " " + pdf + " - 2>&1").c_str(), "r");
    char puffer[4096];
    for (size_t n; p && (n = std::fread(puffer, 1, sizeof puffer, p)) > 0;) text.append(puffer, n);
    if (p) ::pclose(p);
    return text;
}

// A folder of its own for each test, removed with it.
class Druckordner : public ::testing::Test {
protected:
    // ordner_ stays empty when mkdtemp fails.
    Druckordner() {
        char muster[] = "/tmp/quordruckXXXXXX";
        ordner_ = ::mkdtemp(muster) ? muster : "";
    }
    // Removes the folder and everything printed into it when the test ends.
    ~Druckordner() override { std::system(("rm -rf " + ordner_).c_str()); }

    // The single sample with values replaced and Feld lines added, as a file of the folder.
    std::string erklaerung(const std::vector<std::pair<std::string, std::string>>& ersetzungen,
                           const std::string& felder) const {
        // Each replacement changes only the first occurrence of its text. A text not found is
        // skipped without notice.
        std::ifstream quelle(beispiel("est2018_single_fds.xml"));
        std::string text((std::istreambuf_iterator<char>(quelle)), std::istreambuf_iterator<char>());
        for (const auto& [alt, neu] : ersetzungen) {
            const auto pos = text.find(alt);
            if (pos != std::string::npos) text.replace(pos, alt.size(), neu);
        }
        // The Feld lines go before the closing Jahressteuererklaerung line with its eight-space
        // indent. Without that line, find gives npos and insert throws std::out_of_range.
        text.insert(text.find("        </Jahressteuererklaerung>"), felder);
        // Every call writes the same file, so a test holds one declaration at a time.
        const std::string pfad = ordner_ + "/erklaerung.xml";
        std::ofstream(pfad) << text;
        return pfad;
    }
    std::string pdf() const { return ordner_ + "/druck.pdf"; }

    std::string ordner_;
};

// One Feld line with lfdNr 1 and the row as index. The value is inserted as given, so character
// references such as "&#10;" must already be escaped: feld("0200202", 2, "1000€") gives index="2"
// wert="1000€".
std::string feld(const char* nr, int zeile, const std::string& wert) {
    return "          <Feld nr=\"" + std::string(nr) + "\" lfdNr=\"1\" index=\"" + std::to_string(zeile) +
           "\" wert=\"" + wert + "\"/>\n";
}

// "S" and at least three zero-padded digits: 7 gives "S007", 60 gives "S060".
std::string satzmarke(int i) {
    char marke[8];
    std::snprintf(marke, sizeof marke, "S%03d", i);
    return marke;
}

// One untidy declaration. The replacements and added Feld lines build it, texts must or must not
// occur in the chosen pages, and there is an optional page limit.
struct UnordentlicheErklaerung {
    const char* name;
    std::vector<std::pair<std::string, std::string>> ersetzungen;
    std::string felder;
    std::string seiten;  // pdftotext options choosing the pages looked at; "" for all
    std::vector<std::string> enthalten;
    std::vector<std::string> fehlt = {};
    int hoechstensSeiten = 0;  // 0: any number
};

// Sixty sentences of 90 characters each, 5400 in all. Each carries its own mark, so a lost
// sentence shows even when lines wrap between words.
std::string langerText() {
    std::string text;
    for (int i = 1; i <= 60; ++i) {
        text += "Dies ist der Satz " + satzmarke(i) + " einer sehr langen Angabe, der auf keinen Fall verloren gehen darf. ";
    }
    return text;
}

// 27 times "Langername " (11 characters) plus "Kopfende": 305 characters. The end word shows
// whether the head printed the name to its end.
std::string langerName() {
    std::string name;
    for (int i = 0; i < 27; ++i) name += "Langername ";
    return name + "Kopfende";
}

// Adds the texts every complete print carries: data notice, signature line, producer line and the
// " von " of "Seite x von y".
std::vector<std::string> mitSchluss(std::vector<std::string> texte) {
    for (const char* schluss : {"Die mit der Steuererklärung angeforderten Daten werden auf Grund",
                                "Datum, Unterschrift(en)", "gedruckt mit Quor-Print", " von "}) {
        texte.push_back(schluss);
    }
    return texte;
}

// A surname that the head repeats on every page, and every other value of the
// single sample with the closing texts.
std::vector<std::pair<std::string, std::string>> nachname(const std::string& wert) {
    // Only the first wert="Beispiel" is changed, since erklaerung replaces a single occurrence.
    return {{"wert=\"Beispiel\"", "wert=\"" + wert + "\""}};
}

// Each word of the surname (lines apart by "&#10;") and every other value.
std::vector<std::string> jederWert(const std::string& name) {
    // The fixed values of the single sample, followed by each word of the name. "&#10;" counts as
    // a space, so "Z01&#10;Z02" gives the words Z01 and Z02.
    std::vector<std::string> werte = mitSchluss({"Lindenweg", "12", "40210", "Düsseldorf", "14.03.1984", "Erika",
                                                 "0211 123456", "DE89370400440532013000", "86095742719",
                                                 "nicht kirchensteuerpflichtig"});
    std::istringstream woerter(std::regex_replace(name, std::regex("&#10;"), " "));
    for (std::string wort; woerter >> wort;) werte.push_back(wort);
    return werte;
}

// Z01 to Z80 joined by the line-feed reference "&#10;": a surname of 80 lines. Numbers below 10
// get a leading zero.
std::string achtzigZeilen() {
    std::string name = "Z01";
    for (int i = 2; i <= 80; ++i) name += "&#10;Z" + std::string(i < 10 ? "0" : "") + std::to_string(i);
    return name;
}

// Appends numbered words until there are at least 10000 characters, then cuts to exactly 10000.
// The last word may be cut, and jederWert expects that cut word as well.
std::string zehntausendZeichen() {
    std::string name;
    for (int i = 1; name.size() < 10000; ++i) name += "Nachname" + std::to_string(i) + " ";
    return name.substr(0, 10000);
}

// The 60 sentence marks of langerText and the closing texts.
std::vector<std::string> alleSaetze() {
    std::vector<std::string> marken;
    for (int i = 1; i <= 60; ++i) marken.push_back(satzmarke(i));
    return mitSchluss(marken);
}

class UnordentlicheErklaerungen : public Druckordner,
                                  public ::testing::WithParamInterface<UnordentlicheErklaerung> {};

// Each prints with exit status 0 and a PDF that holds every value, the
// foot of each page and the closing texts.
TEST_P(UnordentlicheErklaerungen, DruckenOhneVerlust) {
    // Each case prints its own declaration into the fixture's folder.
    const UnordentlicheErklaerung& f = GetParam();
    const Outcome o = runQuorcheck("print " + erklaerung(f.ersetzungen, f.felder) + " -o " + pdf());
    ASSERT_EQ(o.status, 0) << o.output;
    const std::string text = pdfText(pdf(), f.seiten);
    for (const std::string& erwartet : f.enthalten) {
        EXPECT_NE(text.find(erwartet), std::string::npos) << erwartet << "\n" << text;
    }
    for (const std::string& nicht : f.fehlt) EXPECT_EQ(text.find(nicht), std::string::npos) << nicht << "\n" << text;
    if (f.hoechstensSeiten > 0) {
        // pdftotext ends each page with a form feed, so counting '\f' counts the pages of the
        // chosen range.
        EXPECT_LE(std::count(text.begin(), text.end(), '\f'), f.hoechstensSeiten);
    }
}

// The long-name cases allow at most 5 and 16 pages. LangerNameImKopf looks only at page 3.
// BeraterAnschrift forbids "Landstraße 42 60323", which would mean street and place on one line.
// VariableAlsVorname expects "${export.hashcode}" printed literally.
INSTANTIATE_TEST_SUITE_P(
    Faelle, UnordentlicheErklaerungen,
    ::testing::Values(
        UnordentlicheErklaerung{"FuenftausendZeichen", {}, feld("0101003", 1, langerText()), "", alleSaetze()},
        UnordentlicheErklaerung{"UmlauteImZahlenfeld", {},
                                feld("0200202", 1, "äöüäöü") + feld("0200202", 2, "1000€") +
                                    feld("0200203", 1, "40210 Düsseldorf"),
                                "", mitSchluss({"äöüäöü", "1000€", "40210 Düsseldorf", "Seite 2 von 2"})},
        // The last page holds form N alone (the long name makes the main form flow
        // onto page 2); the name stands there only in the head.
        UnordentlicheErklaerung{"LangerNameImKopf", {{"wert=\"Beispiel\"", "wert=\"" + langerName() + "\""}},
                                feld("0200202", 1, "52340"), "-f 3 -l 3", {"Kopfende", "Seite 3 von 3"}},
        // A field the table does not describe stands outside every form: it prints all the same.
        UnordentlicheErklaerung{"UnbeschriebenesFeld", {}, feld("0700101", 1, "Unbeschriebener Wert"), "",
                                mitSchluss({"Unbeschriebener Wert"})},
        // Prepared with an adviser (document type FZD): the closing texts of any other print.
        UnordentlicheErklaerung{"FzdMitBerater", {},
                                feld("0110906", 1, "1") + feld("0102401", 1, "Beraterin") + feld("0102810", 1, "M-4711"),
                                "", mitSchluss({"Dokumenttyp: FZD", "hat mitgewirkt:", "Beraterin", "M-4711"})},
        UnordentlicheErklaerung{"FzdOhneBerater", {}, feld("0110906", 1, "1"), "", mitSchluss({"Dokumenttyp: FZD"}),
                                {"mitgewirkt", "Mitwirkung\n"}},
        // The adviser's street and place on lines of their own; a number only under its own name.
        UnordentlicheErklaerung{"BeraterAnschrift", {},
                                feld("0110906", 1, "1") + feld("0102401", 1, "Lehmann") +
                                    feld("0102601", 1, "Bockenheimer Landstraße 42") +
                                    feld("0102701", 1, "60323 Frankfurt am Main") + feld("0102810", 1, "10482"),
                                "",
                                mitSchluss({"hat mitgewirkt:\nLehmann\nBockenheimer Landstraße 42\n"
                                            "60323 Frankfurt am Main\nMandantennummer 10482\n"}),
                                {"Landstraße 42 60323", "Bearbeiterkennzeichen"}},
        // The head takes three lines at most; the name prints in full in the body.
        UnordentlicheErklaerung{"AchtzigZeilenName", nachname(achtzigZeilen()), "", "", jederWert(achtzigZeilen()), {}, 5},
        UnordentlicheErklaerung{"ZehntausendZeichenName", nachname(zehntausendZeichen()), "", "",
                                jederWert(zehntausendZeichen()), {}, 16},
        UnordentlicheErklaerung{"VariableAlsVorname", {{"wert=\"Erika\"", "wert=\"${export.hashcode}\""}}, "", "",
                                mitSchluss({"Beispiel ${export.hashcode}", "${export.hashcode}"})}),
    [](const ::testing::TestParamInfo<UnordentlicheErklaerung>& i) { return std::string(i.param.name); });

// The rows of the field table the plug-in is built from, each split into its columns
// (1 field id, 6 format kind, 7 format parameters, 9 special print, 12 form line, 15 print text).
const std::vector<std::vector<std::string>>& tabellenzeilen() {
    // Read once per process. The first row is skipped as a header, and rows of 15 or fewer columns
    // are dropped, so indexes up to 15 exist in every kept row. A missing file gives an empty
    // table.
    static const std::vector<std::vector<std::string>> zeilen = [] {
        std::vector<std::vector<std::string>> alle;
        std::ifstream tabelle(std::string(QUOR_SOURCE_DIR) + "/generated/quor_10_2018/data/fields.tsv");
        std::string zeile;
        std::getline(tabelle, zeile);
        while (std::getline(tabelle, zeile)) {
            std::vector<std::string> spalten;
            std::istringstream teile(zeile);
            for (std::string s; std::getline(teile, s, '\t');) spalten.push_back(s);
            if (spalten.size() > 15) alle.push_back(std::move(spalten));
        }
        return alle;
    }();
    return zeilen;
}

// Field id -> (form line, print text).
std::map<std::string, std::pair<int, std::string>> feldtabelle() {
    std::map<std::string, std::pair<int, std::string>> felder;
    // std::stoi throws on a non-numeric column 12. A later row with the same field id overwrites
    // an earlier one.
    for (const auto& spalten : tabellenzeilen()) felder[spalten[1]] = {std::stoi(spalten[12]), spalten[15]};
    return felder;
}

// The couple sample reads like the form: each field that has a print text is
// named by it, never by its id, and the values of the main form follow its lines.
TEST_F(Druckordner, PaarWieDerVordruck) {
    const std::string datei = beispiel("est2018_couple_children_fds.xml");
    ASSERT_EQ(runQuorcheck("print " + datei + " -o " + pdf()).status, 0);
    const std::string text = pdfText(pdf());
    const auto tabelle = feldtabelle();
    std::ifstream quelle(datei);
    const std::string xml((std::istreambuf_iterator<char>(quelle)), std::istreambuf_iterator<char>());
    std::vector<std::tuple<int, std::string, std::string>> hauptvordruck;  // line, id, value
    int beschriftet = 0;
    // Each "<Feld nr=\"" is 10 characters, so the 7 characters after it are the field id.
    for (auto pos = xml.find("<Feld nr=\""); pos != std::string::npos; pos = xml.find("<Feld nr=\"", pos + 1)) {
        const std::string id = xml.substr(pos + 10, 7);
        // Position just past wert=", where the value starts.
        const auto w = xml.find("wert=\"", pos) + 6;
        const std::string wert = xml.substr(w, xml.find('"', w) - w);
        const auto eintrag = tabelle.find(id);
        // Every field of the sample must be described by the table.
        ASSERT_NE(eintrag, tabelle.end()) << id;
        if (eintrag->second.second.empty()) continue;
        ++beschriftet;
        // A field with a print text must appear under that text, so its id may not occur anywhere
        // in the PDF.
        EXPECT_EQ(text.find(id), std::string::npos) << id << "\n" << text;
        std::istringstream woerter(eintrag->second.second);
        // Each word of the print text must occur somewhere in the PDF, not necessarily next to
        // each other.
        for (std::string wort; woerter >> wort;) EXPECT_NE(text.find(wort), std::string::npos) << id << ": " << wort;
        // Values that the main form prints as declared and that occur once.
        if (id.compare(0, 2, "01") == 0 && wert.size() >= 4 && wert.find_first_of("0123456789") != std::string::npos &&
            xml.find("\"" + wert + "\"") == xml.rfind("\"" + wert + "\"")) {
            // Only main-form values of at least 4 characters that contain a digit and occur once
            // as a quoted value are kept, so a hit in the PDF can only be that field.
            hauptvordruck.emplace_back(eintrag->second.first, id, wert);
        }
    }
    EXPECT_GT(beschriftet, 20);
    ASSERT_GE(hauptvordruck.size(), 5u);
    // Sorting by form line, then id and value, gives the order the values must print in.
    std::sort(hauptvordruck.begin(), hauptvordruck.end());
    // The search starts at the word "Hauptvordruck". If it is missing, every find from npos fails.
    std::size_t vorher = text.find("Hauptvordruck");
    for (const auto& [zeile, id, wert] : hauptvordruck) {
        const auto pos = text.find(wert, vorher);
        ASSERT_NE(pos, std::string::npos) << "Zeile " << zeile << ", " << id << " = " << wert << "\n" << text;
        // Each value is searched from where the previous one was found, so the PDF must keep the
        // form's line order. Two values may start at the same place.
        vorher = pos;
    }
}

// ---- every value of a declaration stands in its print-out ------------------------------------

// A declared value: the field id (or the header's element or attribute name) and its text.
struct Angabe {
    // Field id or header name, and the value as it must print.
    std::string feld;
    std::string wert;
};

// The text of an XML attribute or element with its character references resolved.
std::string entschluesselt(const std::string& roh) {
    // On '&' it looks for the next ';'. The five named entities and decimal or "#x" hexadecimal
    // references are resolved, and anything else is copied with its '&' and ';'. A '&' with no ';'
    // after it is copied as is. "a&#10;b" gives 'a', character 10, 'b'.
    std::string text;
    for (std::size_t i = 0; i < roh.size(); ++i) {
        const auto ende = roh[i] == '&' ? roh.find(';', i) : std::string::npos;
        if (ende == std::string::npos) {
            text += roh[i];
            continue;
        }
        const std::string name = roh.substr(i + 1, ende - i - 1);
        static const std::map<std::string, std::string> benannt = {
            {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}};
        if (benannt.count(name) != 0) {
            text += benannt.at(name);
        } else if (name.size() > 1 && name[0] == '#') {
            const unsigned long c = name[1] == 'x' ? std::stoul(name.substr(2), nullptr, 16) : std::stoul(name.substr(1));
            quor::util::appendCharacter(text, static_cast<quor::util::CodeUnit>(c));
        } else {
            text += roh.substr(i, ende - i + 1);
        }
        i = ende;
    }
    return text;
}

// Every non-empty value of a declaration (FDS or NDS): the attributes and
// element texts of its header ("Vorsatz") and the value of each field.
std::vector<Angabe> angaben(const std::string& xml) {
    std::vector<Angabe> liste;
    // Names of letters and underscores with a double-quoted value. Names with digits or hyphens
    // are not matched.
    const std::regex attribut("([A-Za-z_]+)=\"([^\"]*)\"");
    // Fills the map from one tag. A repeated attribute name keeps its last value.
    auto attribute = [&](const std::string& tag, std::map<std::string, std::string>& aus) {
        for (std::sregex_iterator a(tag.begin(), tag.end(), attribut), e; a != e; ++a) {
            aus[(*a)[1]] = entschluesselt((*a)[2]);
        }
    };
    const auto anfang = xml.find("<Vorsatz");
    const auto ende = xml.find("</Vorsatz>");
    // The header is read only when both its opening and its closing tag exist. The part taken
    // stops before "</Vorsatz>".
    if (anfang != std::string::npos && ende != std::string::npos) {
        const std::string vorsatz = xml.substr(anfang, ende - anfang);
        // Element name, the rest of the tag, and the text up to the next '<'. Closing tags begin
        // with '/', so they never match a name.
        const std::regex element("<([A-Za-z]+)([^>]*)>([^<]*)");
        for (std::sregex_iterator m(vorsatz.begin(), vorsatz.end(), element), e; m != e; ++m) {
            std::map<std::string, std::string> werte;
            attribute((*m)[2], werte);
            const std::string text = entschluesselt((*m)[3]);
            // Text that is only white space is not a value. Other text is stored under the
            // element's name beside its attributes.
            if (text.find_first_not_of(" \t\r\n") != std::string::npos) werte[(*m)[1]] = text;
            for (const auto& [name, wert] : werte) {
                if (!wert.empty()) liste.push_back({name, wert});
            }
        }
    }
    // \b keeps longer names such as "<Felder" from matching.
    const std::regex feld("<Feld\\b([^>]*)>");
    for (std::sregex_iterator m(xml.begin(), xml.end(), feld), e; m != e; ++m) {
        std::map<std::string, std::string> werte;
        attribute((*m)[1], werte);
        // Looking up a missing "wert" inserts an empty value, so fields without a value or with an
        // empty one are skipped.
        if (!werte["wert"].empty()) liste.push_back({werte["nr"], werte["wert"]});
    }
    return liste;
}

// Field id -> (value -> display text) of the enumerations of the field table.
std::map<std::string, std::map<std::string, std::string>> anzeigetexte() {
    // Only format kinds 7 and 8 carry value lists in column 7.
    std::map<std::string, std::map<std::string, std::string>> felder;
    const std::regex liste("\"(werte|oberflaechenwerte)\":\\[([^\\]]*)\\]");
    const std::regex text("\"([^\"]*)\"");
    for (const auto& spalten : tabellenzeilen()) {
        if (spalten[6] != "7" && spalten[6] != "8") continue;
        std::map<std::string, std::vector<std::string>> listen;
        for (std::sregex_iterator m(spalten[7].begin(), spalten[7].end(), liste), e; m != e; ++m) {
            const std::string inhalt = (*m)[2];
            // Collects each quoted string of a "werte" or "oberflaechenwerte" list in order.
            for (std::sregex_iterator t(inhalt.begin(), inhalt.end(), text); t != e; ++t) listen[(*m)[1]].push_back((*t)[1]);
        }
        const auto& werte = listen["werte"];
        const auto& texte = listen["oberflaechenwerte"];
        // Values and texts pair by position, and surplus entries of the longer list are dropped:
        // "werte":["1","2"] with "oberflaechenwerte":["ja","nein"] maps 1 to ja and 2 to nein.
        for (std::size_t i = 0; i < werte.size() && i < texte.size(); ++i) felder[spalten[1]][werte[i]] = texte[i];
    }
    return felder;
}

// The field ids that the field table prints as areas ("ha/a/m": 683520 reads 68/35/20).
std::set<std::string> flaechenfelder() {
    // Ids whose special-print column reads "ha/a/m".
    std::set<std::string> felder;
    for (const auto& spalten : tabellenzeilen()) {
        if (spalten[9] == "ha/a/m") felder.insert(spalten[1]);
    }
    return felder;
}

// A text as compared: without white space (lines wrap anywhere) and without
// the dots that group the digits of a number ("68.450,00" reads "68450,00").
std::string vergleichbar(const std::string& text) {
    // Drops a dot that has a digit before it and exactly three digits after it, followed by a
    // non-digit or the end. "68.450,00" becomes "68450,00"; "1.2345" stays.
    static const std::regex gruppe("([0-9])\\.(?=[0-9]{3}([^0-9]|$))");
    std::string ohne;
    for (char c : std::regex_replace(text, gruppe, "$1")) {
        // Spaces, line ends, tabs and form feeds all go, so a value wrapped onto the next line or
        // page still compares equal.
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t' && c != '\f') ohne += c;
    }
    return ohne;
}

// A declaration to print in full and whether it is read as NDS. An empty file name means the
// single sample with its replacements.
struct Vollstaendig {
    const char* name;
    std::string datei;  // empty: the single sample with `ersetzungen`
    bool nds;
    std::vector<std::pair<std::string, std::string>> ersetzungen = {};
};

class VollstaendigerDruck : public Druckordner, public ::testing::WithParamInterface<Vollstaendig> {};

// Every value of the declaration, of its header and of its fields, stands in
// the column of printed values (from 300 pt right of the 2 cm margin), an
// enumeration as its display text; a value that wraps reads on in the next line.
TEST_P(VollstaendigerDruck, JederWertStehtImAusdruck) {
    const Vollstaendig& f = GetParam();
    // An empty datei builds the declaration from the single sample in the fixture's folder.
    const std::string datei = f.datei.empty() ? erklaerung(f.ersetzungen, "") : f.datei;
    const Outcome o = runQuorcheck(std::string("print ") + (f.nds ? "--nds " : "") + datei + " -o " + pdf());
    ASSERT_EQ(o.status, 0) << o.output;
    // The crop starts at x 354 and is 242 pt wide, reaching 596, and spans the full 842 pt height.
    // Only the value column is compared, after both sides pass through vergleichbar.
    const std::string spalte = vergleichbar(pdfText(pdf(), "-x 354 -y 0 -W 242 -H 842"));
    std::ifstream quelle(datei);
    const std::string xml((std::istreambuf_iterator<char>(quelle)), std::istreambuf_iterator<char>());
    // Static, so the table is parsed once for all cases.
    static const auto texte = anzeigetexte();
    static const auto flaechen = flaechenfelder();
    const std::vector<Angabe> werte = angaben(xml);
    // More than ten values, so a parse that finds almost nothing fails rather than passing empty.
    ASSERT_GT(werte.size(), 10u);
    for (const Angabe& a : werte) {
        std::string gedruckt = a.wert;
        const auto feld = texte.find(a.feld);
        // An enumerated value is expected as its display text when the table names one.
        if (feld != texte.end() && feld->second.count(a.wert) != 0) gedruckt = feld->second.at(a.wert);
        if (flaechen.count(a.feld) != 0 && a.wert.find_first_not_of("0123456789") == std::string::npos) {
            // Pads to at least five digits, then splits off the last four and the last two. 683520
            // gives "68/35/20"; 1234 becomes "01234" and gives "0/12/34".
            const std::string p = std::string(a.wert.size() < 5 ? 5 - a.wert.size() : 0, '0') + a.wert;
            gedruckt = p.substr(0, p.size() - 4) + "/" + p.substr(p.size() - 4, 2) + "/" + p.substr(p.size() - 2);
        }
        // The whole PDF text is printed on failure, since a value may stand outside the column.
        EXPECT_NE(spalte.find(vergleichbar(gedruckt)), std::string::npos) << a.feld << " = " << a.wert << "\n"
                                                                           << pdfText(pdf());
    }
    // The header's labels come from the field table.
    const std::string text = pdfText(pdf());
    // These labels may stand anywhere on the page, not only in the value column.
    for (const char* beschriftung : {"Angaben zum Datensatz", "Name des Absenders", "Erstellzeit", "Copyright"}) {
        EXPECT_NE(text.find(beschriftung), std::string::npos) << beschriftung;
    }
}

// The file paths are built when the values are created. BescheidZurueck swaps the refused
// back-transmission for one by internet with a key and an address.
INSTANTIATE_TEST_SUITE_P(
    Erklaerungen, VollstaendigerDruck,
    ::testing::Values(Vollstaendig{"PaarFds", fixture("est2018_realistic_couple_fds.xml"), false},
                      Vollstaendig{"PaarNds", fixture("est2018_realistic_couple_nds.xml"), true},
                      Vollstaendig{"Rentnerin", fixture("est2018_realistic_retiree_fds.xml"), false},
                      Vollstaendig{"Selbstaendige", fixture("est2018_realistic_self_employed_fds.xml"), false},
                      Vollstaendig{"Landwirte", fixture("est2018_realistic_farm_fds.xml"), false},
                      Vollstaendig{"LandwirteNds", fixture("est2018_realistic_farm_nds.xml"), true},
                      Vollstaendig{"Grenzgaenger", fixture("est2018_realistic_cross_border_fds.xml"), false},
                      Vollstaendig{"GrenzgaengerNds", fixture("est2018_realistic_cross_border_nds.xml"), true},
                      Vollstaendig{"Gewerbetreibender", fixture("est2018_realistic_trader_fds.xml"), false},
                      Vollstaendig{"GewerbetreibenderNds", fixture("est2018_realistic_trader_nds.xml"), true},
                      Vollstaendig{"Winzer", fixture("est2018_realistic_winegrowers_fds.xml"), false},
                      Vollstaendig{"WinzerNds", fixture("est2018_realistic_winegrowers_nds.xml"), true},
                      Vollstaendig{"Grenzgaengerin", fixture("est2018_realistic_commuter_wife_fds.xml"), false},
                      Vollstaendig{"GrenzgaengerinNds", fixture("est2018_realistic_commuter_wife_nds.xml"), true},
                      Vollstaendig{"Forstwirt", fixture("est2018_realistic_forester_fds.xml"), false},
                      Vollstaendig{"ForstwirtNds", fixture("est2018_realistic_forester_nds.xml"), true},
                      Vollstaendig{"Unternehmer", fixture("est2018_realistic_developers_fds.xml"), false},
                      Vollstaendig{"UnternehmerNds", fixture("est2018_realistic_developers_nds.xml"), true},
                      Vollstaendig{"BeispielEinzeln", beispiel("est2018_single_fds.xml"), false},
                      Vollstaendig{"BeispielEinzelnNds", beispiel("est2018_single_nds.xml"), true},
                      Vollstaendig{"BeispielPaar", beispiel("est2018_couple_children_fds.xml"), false},
                      Vollstaendig{"BeispielPaarNds", beispiel("est2018_couple_children_nds.xml"), true},
                      Vollstaendig{"BeispielFehler", beispiel("est2018_mistakes_fds.xml"), false},
                      // The assessment data asked back: a DER sequence of 38 bytes as the key.
                      Vollstaendig{"BescheidZurueck", "", false,
                                   {{"<Rueckuebermittlung bescheid=\"nein\"/>",
                                     "<Rueckuebermittlung bescheid=\"ja\">"
                                     "<ArtRueckuebermittlung>INTERNET</ArtRueckuebermittlung>"
                                     "<SchluesselRueckuebermittlung>"
                                     "MCZRdW9yLVRlc3RzY2hsdWVzc2VsIGZ1ZXIgZGVuIEF1c2RydWNrIQ=="
                                     "</SchluesselRueckuebermittlung>"
                                     "<AdresseRueckuebermittlung>bescheid@example.org</AdresseRueckuebermittlung>"
                                     "</Rueckuebermittlung>"}}}),
    [](const ::testing::TestParamInfo<Vollstaendig>& i) { return std::string(i.param.name); });

// A template named in a settings file: a relative path is taken from the
// file's folder; a template that cannot be used ends the print with status 2
// and a line naming the file and the cause.
struct VorlagenEinstellung {
    // One "druck.vorlage" value with the exit status and text it must lead to.
    const char* name;
    const char* wert;       // of "druck.vorlage"
    int status;
    const char* erwartet;   // in the output (with the folder before a leading "/"), or in the PDF
};

class VorlagenEinstellungen : public Druckordner, public ::testing::WithParamInterface<VorlagenEinstellung> {};

TEST_P(VorlagenEinstellungen, PfadUndGrund) {
    const VorlagenEinstellung& f = GetParam();
    // The template folder sits beside the settings file, so a relative setting resolves against
    // it.
    ASSERT_EQ(std::system(("mkdir -p " + ordner_ + "/vorlagen").c_str()), 0);
    // A minimal template whose marker text shows in the PDF that this template was used.
    std::ofstream(ordner_ + "/vorlagen/eigen.xml") << "<quorprint><dokument><text>Eigene Vorlage</text></dokument></quorprint>";
    std::ofstream(ordner_ + "/einstellungen.conf") << "druck.vorlage = " << f.wert << "\n";
    const Outcome o = runQuorcheck("print --settings " + ordner_ + "/einstellungen.conf " +
                                   erklaerung({}, "") + " -o " + pdf());
    EXPECT_EQ(o.status, f.status) << o.output;
    // A leading '/' marks a text that starts with a path. The folder is put before it, e.g.
    // "<ordner>/vorlagen/fehlt.xml\" wurde nicht gefunden".
    const std::string erwartet = f.erwartet[0] == '/' ? ordner_ + f.erwartet : f.erwartet;
    if (f.status == 0) {
        // With standard error merged in, a successful print writes nothing at all.
        EXPECT_EQ(o.output, "");
        EXPECT_NE(pdfText(pdf()).find(erwartet), std::string::npos);
    } else {
        EXPECT_NE(o.output.find(erwartet), std::string::npos) << o.output;
        // A failure writes exactly two newline-terminated lines.
        EXPECT_EQ(lineCount(o.output), 2) << o.output;
    }
}

// A relative template path, a missing file, and a folder given where a file is wanted.
INSTANTIATE_TEST_SUITE_P(
    Faelle, VorlagenEinstellungen,
    ::testing::Values(VorlagenEinstellung{"Relativ", "vorlagen/eigen.xml", 0, "Eigene Vorlage"},
                      VorlagenEinstellung{"Fehlt", "vorlagen/fehlt.xml", 2, "/vorlagen/fehlt.xml\" wurde nicht gefunden"},
                      VorlagenEinstellung{"Verzeichnis", "vorlagen", 2, "/vorlagen\" ist ein Verzeichnis, keine Datei"}),
    [](const ::testing::TestParamInfo<VorlagenEinstellung>& i) { return std::string(i.param.name); });

// A print without template setting is quiet: nothing on standard error.
TEST_F(Druckordner, OhneVorlageKeineMeldung) {
    // The merged output is empty, so neither stream carries anything.
    const Outcome o = runQuorcheck("print " + erklaerung({}, "") + " -o " + pdf());
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.output, "");
}

} // namespace
