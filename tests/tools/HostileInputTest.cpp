// Hostile and broken inputs, given to quorcheck as a user would give them:
// each ends with the expected exit status, result code and message, within
// two seconds of processor time and 200 MB, and with a short standard error.
// Small inputs are fixtures; large ones are made here. (Processor time, not
// the time on the clock, so that tests running beside this one do not count.)
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double kHoechstensSekunden = 2.0;
// A run still going after this long hangs; it is stopped.
constexpr auto kHaengt = std::chrono::seconds(30);
// 200 * 1024 = 204,800 kilobytes, compared with ru_maxrss, which Linux reports in kilobytes.
constexpr long kHoechstensKilobytes = 200 * 1024;
// Applies to every case, so even an input that draws thousands of warnings may fill at most 40
// lines of standard error.
constexpr std::size_t kHoechstensFehlerzeilen = 40;

// Holds the result of one quorcheck run. status stays -1 when fork fails, when the run hangs, or
// when the process ends by a signal.
struct Ausgang {
    int status = -1;
    std::string ausgabe;  // standard output
    std::string fehler;   // standard error
    double sekunden = 0;  // processor time, user and system
    long kilobytes = 0;   // largest resident size of the process
};

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty string.
std::string liesDatei(const std::string& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs quorcheck with the arguments and measures it.
Ausgang quorcheck(const std::vector<std::string>& argumente) {
    // Every call reuses these two fixed names and truncates them in the child, so only the latest
    // run's output is ever read back.
    const std::string stdoutDatei = testing::TempDir() + "quor_feindlich.out";
    const std::string stderrDatei = testing::TempDir() + "quor_feindlich.err";
    const auto anfang = std::chrono::steady_clock::now();
    // A separate process lets wait4 report resource use for this run only, and lets a hanging run
    // be killed without taking the test down.
    const pid_t kind = ::fork();
    // In the child, output and error go to the files and standard input comes from /dev/null, so
    // quorcheck cannot wait for keyboard input. If execv returns, _exit(127) ends the child before
    // it can run the parent's test code.
    if (kind == 0) {
        const int aus = ::open(stdoutDatei.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(stderrDatei.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int ein = ::open("/dev/null", O_RDONLY);
        ::dup2(aus, 1);
        ::dup2(err, 2);
        ::dup2(ein, 0);
        // argv[0] is the binary path itself. The pointers stay valid because argumente outlives
        // the execv call.
        std::vector<char*> argv{const_cast<char*>(QUORCHECK_BIN)};
        for (const std::string& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(QUORCHECK_BIN, argv.data());
        ::_exit(127);
    }
    Ausgang ausgang;
    // fork failed: the default Ausgang with status -1 is returned, which fails the status
    // expectation.
    if (kind < 0) return ausgang;
    int status = 0;
    struct rusage verbrauch {};
    // With WNOHANG, wait4 returns 0 while the child still runs. The loop polls every 5 ms until
    // the child ends or kHaengt passes.
    while (::wait4(kind, &status, WNOHANG, &verbrauch) == 0) {
        // After the kill, the blocking wait4 reaps the child. status stays -1 and "haengt" is
        // printed beside the failed status expectation.
        if (std::chrono::steady_clock::now() - anfang > kHaengt) {
            ::kill(kind, SIGKILL);
            ::wait4(kind, &status, 0, &verbrauch);
            ausgang.fehler = "haengt";
            return ausgang;
        }
        ::usleep(5000);
    }
    // Turns a timeval into seconds, e.g. 1 s and 250,000 µs give 1.25.
    const auto sekunden = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    ausgang.sekunden = sekunden(verbrauch.ru_utime) + sekunden(verbrauch.ru_stime);
    ausgang.kilobytes = verbrauch.ru_maxrss;
    // A process ended by a signal has no exit code, so it is reported as -1.
    ausgang.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    ausgang.ausgabe = liesDatei(stdoutDatei);
    ausgang.fehler = liesDatei(stderrDatei);
    return ausgang;
}

// Here the result is a path inside the fixture folder, not the file's content.
std::string fixture(const std::string& name) { return std::string(QUOR_FIXTURES_DIR) + "/" + name; }

// A generated input in the temporary folder.
std::string erzeugt(const std::string& name, const std::string& inhalt) {
    // The prefix keeps generated inputs apart from the output files that quorcheck() writes to the
    // same folder.
    const std::string pfad = testing::TempDir() + "quor_feindlich_" + name;
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before the path is returned.
    std::ofstream(pfad, std::ios::binary) << inhalt;
    return pfad;
}

// The single-person sample with `ersatz` in place of the first `stelle`.
std::string beispielMit(const std::string& stelle, const std::string& ersatz, const std::string& vorspann = "") {
    // Only the first occurrence of stelle is replaced. Callers pick anchors such as wert="Erika"
    // or the closing Jahressteuererklaerung tag.
    std::string text = liesDatei(fixture("est2018_single_fds.xml"));
    text.replace(text.find(stelle), stelle.size(), ersatz);
    if (!vorspann.empty()) {
        // The document type declaration follows the XML declaration.
        const std::size_t ende = text.find("?>") + 2;
        // Example: for a text starting with an XML declaration, the DOCTYPE lands right after its
        // "?>", before the root element.
        text.insert(ende, vorspann);
    }
    return text;
}

// Example: wiederholt("&b;", 999) gives 2,997 characters, reserved up front in one allocation.
std::string wiederholt(const std::string& text, std::size_t n) {
    std::string ergebnis;
    ergebnis.reserve(text.size() * n);
    for (std::size_t i = 0; i < n; ++i) ergebnis += text;
    return ergebnis;
}

// The old FIFO is removed first because mkfifo fails when the name exists. Nothing ever writes to
// it, so a reader that opened it would block until kHaengt stops the run.
std::string fifo() {
    const std::string pfad = testing::TempDir() + "quor_feindlich_fifo";
    ::unlink(pfad.c_str());
    ::mkfifo(pfad.c_str(), 0600);
    return pfad;
}

// An empty settings file must be accepted, as the LeereEinstellungen case expects with status 0.
std::string leereEinstellungen() { return erzeugt("leer.conf", ""); }

// One byte over the size cap, without writing two megabytes.
std::string zuGross() {
    // The file starts with "<", and truncate pads it with zero bytes to (2 << 20) + 1 = 2,097,153
    // bytes, one byte over 2 MiB.
    const std::string pfad = erzeugt("gross.xml", "<");
    ::truncate(pfad.c_str(), (2 << 20) + 1);
    return pfad;
}

// One hostile case: a name for the test, the arguments, the expected exit status, the result code
// line and a piece of standard error.
struct Fall {
    const char* name;
    std::function<std::vector<std::string>()> argumente;  // made when the case runs
    int status;
    const char* code;     // last line "Ergebniscode: <code>"; empty: no such line
    const char* meldung;  // part of standard error; empty: none expected
};

// Makes gtest print a failing case by its name instead of the raw bytes of the struct.
void PrintTo(const Fall& fall, std::ostream* os) { *os << fall.name; }

class FeindlicheEingaben : public testing::TestWithParam<Fall> {};

TEST_P(FeindlicheEingaben, EndKnownQuicklyAndSmall) {
    const Fall& fall = GetParam();
    // Runs the lambda here, so large inputs are written only for the case being run.
    const Ausgang a = quorcheck(fall.argumente());
    EXPECT_EQ(a.status, fall.status) << a.fehler;
    // A non-empty code must appear as a full "Ergebniscode: <code>" line. Otherwise standard error
    // must be exactly one line, the refusal message.
    if (*fall.code != '\0') {
        EXPECT_NE(a.fehler.find(std::string("Ergebniscode: ") + fall.code + "\n"), std::string::npos) << a.fehler;
    } else {
        EXPECT_EQ(std::count(a.fehler.begin(), a.fehler.end(), '\n'), 1) << a.fehler;
    }
    // An empty meldung is found at position 0, so this check passes for cases that expect no
    // particular message.
    EXPECT_NE(a.fehler.find(fall.meldung), std::string::npos) << a.fehler;
    EXPECT_LE(a.sekunden, kHoechstensSekunden);
    EXPECT_LE(a.kilobytes, kHoechstensKilobytes);
    // std::count returns a signed count, so it is cast before comparing with the size_t limit.
    EXPECT_LE(static_cast<std::size_t>(std::count(a.fehler.begin(), a.fehler.end(), '\n')), kHoechstensFehlerzeilen)
        << a.fehler.substr(0, 2000);
}

using Args = std::vector<std::string>;

// The last argument names each instance after Fall::name, e.g.
// Faelle/FeindlicheEingaben.EndKnownQuicklyAndSmall/ZuGross.
INSTANTIATE_TEST_SUITE_P(
    Faelle, FeindlicheEingaben,
    testing::Values(
        Fall{"EntitaetenLawine", [] { return Args{"check", fixture("hostile/billion_laughs_fds.xml")}; }, 2,
             "610301006", "entity expansions"},
        Fall{"ExterneEntitaet", [] { return Args{"check", fixture("hostile/external_entity_fds.xml")}; }, 2,
             "610301006", "unable to open external entity"},
        // A value of 999 references to an entity of 100,000 characters.
        Fall{"GrosseEntitaet",
             [] {
                 // Fully expanded, this would be 999 × 100,000 = 99,900,000 characters. The
                 // expected message shows that the entity's own length of 100,000 is rejected
                 // against the limit of 4,096.
                 return Args{"check", erzeugt("entitaet.xml",
                                              beispielMit("wert=\"Erika\"", "wert=\"" + wiederholt("&b;", 999) + "\"",
                                                          "<!DOCTYPE Varnok [<!ENTITY b \"" +
                                                              std::string(100000, 'x') + "\">]>"))};
             },
             2, "610301006", "Entität b ist länger als 4096 Zeichen"},
        // The longest entity allowed, as often as allowed: read and checked.
        Fall{"EntitaetenAmLimit",
             [] {
                 // 999 × 4,096 = 4,092,904 expanded characters. This must be read and checked
                 // within the time and memory limits, ending in status 1 with findings and no
                 // particular message.
                 return Args{"check", erzeugt("entitaet_limit.xml",
                                              beispielMit("wert=\"Erika\"", "wert=\"" + wiederholt("&b;", 999) + "\"",
                                                          "<!DOCTYPE Varnok [<!ENTITY b \"" + std::string(4096, 'x') +
                                                              "\">]>"))};
             },
             1, "610001002", ""},
        // Every field takes a default value of 50,000 characters.
        Fall{"AttributVorgaben",
             [] {
                 std::string felder;
                 // Indices 2 to 20,000 give 19,999 Feld elements. With the 50,000-character
                 // default for wert, that would be 999,950,000 characters if every default were
                 // filled in.
                 for (int i = 2; i <= 20000; ++i) felder += "<Feld nr=\"0100301\" index=\"" + std::to_string(i) + "\"/>";
                 return Args{"check", erzeugt("vorgaben.xml",
                                              beispielMit("</Jahressteuererklaerung>", felder + "</Jahressteuererklaerung>",
                                                          "<!DOCTYPE Varnok [<!ATTLIST Feld lfdNr CDATA \"1\" "
                                                          "wert CDATA \"" +
                                                              std::string(50000, 'w') + "\">]>"))};
             },
             2, "610301006", "Attributwerte mit Vorgaben der Dokumenttyp-Deklaration sind länger als"},
        Fall{"TiefeVerschachtelung",
             [] {
                 // 100,000 nested elements, far beyond the 64 levels named in the expected
                 // message.
                 return Args{"check", erzeugt("tief.xml", "<Varnok xmlns=\"http://www.varnok.de/varnokxml/schema/v11\">" +
                                                              wiederholt("<a>", 100000) + wiederholt("</a>", 100000) +
                                                              "</Varnok>")};
             },
             2, "610301006", "Elemente sind tiefer als 64 Ebenen verschachtelt"},
        Fall{"FremdeWurzel", [] { return Args{"check", fixture("hostile/wrong_root_fds.xml")}; }, 2, "610301006",
             "Wurzelelement Erklaerung im Namensraum"},
        Fall{"FremderNamensraum", [] { return Args{"check", fixture("hostile/foreign_namespace_fds.xml")}; }, 2,
             "610301006", "Wurzelelement Varnok im Namensraum \"urn:example:fremd\" ist keine Erklärung"},
        Fall{"Utf16", [] { return Args{"check", fixture("hostile/utf16_fds.xml")}; }, 0, "0", ""},
        // 30,000 fields that no form knows: ten warnings of each kind, then counts.
        Fall{"UnbekannteFelder",
             [] {
                 std::string felder;
                 for (int i = 0; i < 30000; ++i) {
                     // The ids run from 9910000 to 9939999, seven digits each. Of the 30,000
                     // warnings, 10 are shown and the other 29,990 are counted in the expected
                     // message.
                     felder += "<Feld nr=\"99" + std::to_string(10000 + i) + "\" lfdNr=\"1\" index=\"1\" wert=\"x\"/>\n";
                 }
                 return Args{"check", erzeugt("unbekannt.xml", beispielMit("</Jahressteuererklaerung>",
                                                                           felder + "</Jahressteuererklaerung>"))};
             },
             1, "610001002", "29990 weitere Warnungen dieser Art werden nicht einzeln gemeldet: Feld … unbekannt"},
        Fall{"VieleAttribute",
             [] {
                 std::string attribute;
                 // 50,000 attributes a0 to a49999 on Nutzdaten. They only draw warnings, so the
                 // run still ends with status 0 and code 0.
                 for (int i = 0; i < 50000; ++i) attribute += " a" + std::to_string(i) + "=\"1\"";
                 return Args{"check", erzeugt("attribute.xml", beispielMit("<Nutzdaten>", "<Nutzdaten" + attribute + ">"))};
             },
             0, "0", "weitere Warnungen dieser Art werden nicht einzeln gemeldet: Unbekanntes Attribut … in Nutzdaten"},
        Fall{"Fifo", [] { return Args{"check", fifo()}; }, 2, "", "ist keine regulaere Datei"},
        Fall{"Geraet", [] { return Args{"check", "/dev/zero"}; }, 2, "", "'/dev/zero' ist keine regulaere Datei"},
        Fall{"ZuGross", [] { return Args{"check", zuGross()}; }, 2, "", "ist groesser als 2 MiB"},
        Fall{"EinstellungenFifo", [] { return Args{"check", "--settings", fifo(), fixture("est2018_single_fds.xml")}; },
             2, "", "ist keine regulaere Datei"},
        Fall{"EinstellungenGeraet",
             [] { return Args{"check", "--settings", "/dev/zero", fixture("est2018_single_fds.xml")}; }, 2, "",
             "ist keine regulaere Datei"},
        Fall{"LeereEinstellungen",
             [] { return Args{"check", "--settings", leereEinstellungen(), fixture("est2018_single_fds.xml")}; }, 0, "0",
             ""}),
    [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

}  // namespace
