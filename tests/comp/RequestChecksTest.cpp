/*
 * Tests the request-level checks that judge the payload list as a whole and the print target. One
 * table of list kinds and tickets drives both NoSammeldatenAllowed and CheckNutzdatenTickets.
 * Another table drives istSichererDateinamensteil, which decides whether a ticket may become part
 * of a file name. The print tests run CheckPrintWriteAccess either on real files in a fresh
 * temporary folder or on a scripted file-system object that records each call. The last group
 * probes istExklusivOeffenbar against flock locks the test holds itself; PruefTest supplies
 * logger, catalogue, context and result.
 */
#include "PruefTestUmgebung.h"

#include "comp/quorzrv2/CheckNutzdatenTickets.h"
#include "comp/quorzrv2/CheckPrintWriteAccess.h"
#include "comp/quorzrv2/ExklusiverDateizugriff.h"
#include "comp/quorzrv2/NoSammeldatenAllowed.h"
#include "comp/quorzrv2/ResultCodes.h"
#include "comp/quorzrv2/SichererDateinamensteil.h"
#include "comp/quorzrv2/ZRVNutzdatenListe.h"
#include "comp/quorzrv2/print/PrintUtils.h"
#include "host/standin/ProcessingRequest.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace iface = quor::plugin2::iface;
namespace standin = quor::plugin2::standin;
using namespace quor::zrv2;
using pruefumgebung::Zeile;

namespace {

// Level-4 texts the checks log for a wrong or missing payload list, for an empty list and for more
// than one block.
const char* const kFalschesFormat = "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor";
const char* const kKeineNutzdaten = "Interner Fehler: Es liegen keine Nutzdaten vor";
const char* const kSammeldaten =
    "Mehr als ein Nutzdatenblock gefunden. Sammeldaten sind bei dieser Datenart nicht erlaubt.";

// A payload list of another kind than the plug-in's own.
class FremdeNutzdaten : public iface::INutzdaten {
public:
    void dump() override {}
};

enum class Liste { Keine, Fremd, Eigene };

// Sets the request's payload by kind: Keine leaves it unset, Fremd stores a foreign object, Eigene
// a list with one block per ticket in the given order.
void fuelle(standin::ProcessingRequest& request, Liste art, const std::vector<std::string>& tickets) {
    if (art == Liste::Fremd) {
        request.setNutzdaten(new FremdeNutzdaten());
    } else if (art == Liste::Eigene) {
        auto* liste = new ZRVNutzdatenListe();
        for (const auto& ticket : tickets) {
            boost::shared_ptr<ZRVDaten> block(new ZRVDaten());
            block->setNutzdatenticket(ticket);
            liste->add(block);
        }
        request.setNutzdaten(liste);
    }
}

// ---- NoSammeldatenAllowed and CheckNutzdatenTickets --------------------------------------------

struct ListenFall {
    const char* name;
    Liste art;
    std::vector<std::string> tickets;
    int codeSammel;
    std::vector<Zeile> logSammel;
    int codeTickets;
    std::vector<Zeile> logTickets;
};

// Each row gives code and log lines for both checks. No list and a foreign list are inconsistent
// for both, and an empty list is an internal error. NoSammeldatenAllowed only counts blocks, so
// any two blocks fail it. CheckNutzdatenTickets compares exactly, so A with a, or A with A plus a
// space, pass, while A, A fails naming A.
const ListenFall kListenFaelle[] = {
    {"OhneListe", Liste::Keine, {}, RC_INKONSISTENT, {{4, kFalschesFormat}}, RC_INKONSISTENT, {{4, kFalschesFormat}}},
    {"FremdeListe", Liste::Fremd, {}, RC_INKONSISTENT, {{4, kFalschesFormat}}, RC_INKONSISTENT,
     {{4, kFalschesFormat}}},
    {"LeereListe", Liste::Eigene, {}, RC_INTERNER_FEHLER, {{4, kKeineNutzdaten}}, RC_INTERNER_FEHLER,
     {{4, kKeineNutzdaten}}},
    {"EinBlock", Liste::Eigene, {"A"}, RC_OK, {}, RC_OK, {{1, "NutzdatenTickets-Checks"}}},
    {"ZweiBloeckeGleichesTicket", Liste::Eigene, {"A", "A"}, RC_SAMMELDATEN, {{4, kSammeldaten}}, RC_TICKET_DOPPELT,
     {{1, "NutzdatenTickets-Checks"}, {4, "Nutzdatenticket A kommt mehrfach vor"}}},
    {"GrossUndKleinZaehlen", Liste::Eigene, {"A", "a"}, RC_SAMMELDATEN, {{4, kSammeldaten}}, RC_OK,
     {{1, "NutzdatenTickets-Checks"}}},
    {"LeerzeichenZaehlen", Liste::Eigene, {"A", "A "}, RC_SAMMELDATEN, {{4, kSammeldaten}}, RC_OK,
     {{1, "NutzdatenTickets-Checks"}}},
    // The first repetition ends the check; the later one is not reported.
    {"NurErsteWiederholung", Liste::Eigene, {"x", "y", "y", "x"}, RC_SAMMELDATEN, {{4, kSammeldaten}},
     RC_TICKET_DOPPELT, {{1, "NutzdatenTickets-Checks"}, {4, "Nutzdatenticket y kommt mehrfach vor"}}},
};

// Each parameterised test gets a fresh fixture, so it sees only its own log lines, and neither
// check records a finding in the result.
class ListenTest : public pruefumgebung::PruefTest, public testing::WithParamInterface<ListenFall> {};

TEST_P(ListenTest, NoSammeldatenAllowed) {
    standin::ProcessingRequest request;
    fuelle(request, GetParam().art, GetParam().tickets);
    EXPECT_EQ(createNoSammeldatenAllowed()->run(request, context_, ergebnis_), GetParam().codeSammel);
    EXPECT_EQ(zeilen(), GetParam().logSammel);
    EXPECT_EQ(ergebnis_.getFehlerAnzahl(), 0u);
}

TEST_P(ListenTest, CheckNutzdatenTickets) {
    standin::ProcessingRequest request;
    fuelle(request, GetParam().art, GetParam().tickets);
    EXPECT_EQ(createCheckNutzdatenTickets()->run(request, context_, ergebnis_), GetParam().codeTickets);
    EXPECT_EQ(zeilen(), GetParam().logTickets);
    EXPECT_EQ(ergebnis_.getFehlerAnzahl(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Faelle, ListenTest, testing::ValuesIn(kListenFaelle),
                         [](const testing::TestParamInfo<ListenFall>& info) { return info.param.name; });

// ---- ticket texts that may become part of a file name -------------------------------------------

struct TicketFall {
    const char* name;
    const char* ticket;
    bool sicher;
};

// As the rows show, letters, digits, '-', '_' and '.' pass and so does a lone '.'. Rejected are
// '..' anywhere, an empty text, either slash, a space, '%', ':' and the multibyte row.
const TicketFall kTicketFaelle[] = {
    {"BuchstabenZiffernZeichen", "Ab-9_x.1", true},
    {"EinPunkt", ".", true},
    {"Leer", "", false},
    {"Schraegstrich", "a/b", false},
    {"Rueckstrich", "a\\b", false},
    {"ZweiPunkte", "..", false},
    {"ZweiPunkteImInneren", "a..b", false},
    {"AufwaertsPfad", "../x", false},
    {"AbsoluterPfad", "/etc/passwd", false},
    {"Leerzeichen", "a b", false},
    {"Umlaut", "\xC3\xA4", false},
    {"Platzhalter", "%t", false},
    {"Doppelpunkt", "C:x", false},
};

class TicketTest : public testing::TestWithParam<TicketFall> {};

TEST_P(TicketTest, IstSichererDateinamensteil) {
    EXPECT_EQ(istSichererDateinamensteil(GetParam().ticket), GetParam().sicher);
}

TEST(TicketNullbyte, EingebettetesNullbyteIstNichtSicher) {
    // The length is given explicitly so the zero byte stays inside the string; the check must look
    // past it and refuse.
    EXPECT_FALSE(istSichererDateinamensteil(std::string("a\0b", 3)));
}

INSTANTIATE_TEST_SUITE_P(Faelle, TicketTest, testing::ValuesIn(kTicketFaelle),
                         [](const testing::TestParamInfo<TicketFall>& info) { return info.param.name; });

// ---- CheckPrintWriteAccess -----------------------------------------------------------------------

// A fresh folder below TMPDIR, removed with its files at the end.
class TempOrdner {
public:
    // mkdtemp fills in the XXXXXX in place, so the pattern is passed as writable data. An unset or
    // empty TMPDIR falls back to /tmp, and if the folder cannot be made the path stays empty.
    TempOrdner() {
        const char* basis = std::getenv("TMPDIR");
        std::string muster = std::string(basis && *basis ? basis : "/tmp") + "/frame3-druckXXXXXX";
        pfad_ = ::mkdtemp(&muster[0]) ? muster : std::string();
    }
    ~TempOrdner() {
        // Files go first because rmdir only removes an empty folder.
        for (const auto& name : dateien()) ::unlink((pfad_ + "/" + name).c_str());
        ::rmdir(pfad_.c_str());
    }
    const std::string& pfad() const { return pfad_; }
    // Entry names without . and .., in readdir's order, so tests compare the list only when it
    // holds at most one entry.
    std::vector<std::string> dateien() const {
        std::vector<std::string> namen;
        if (DIR* dir = ::opendir(pfad_.c_str())) {
            while (const dirent* e = ::readdir(dir)) {
                const std::string name = e->d_name;
                if (name != "." && name != "..") namen.push_back(name);
            }
            ::closedir(dir);
        }
        return namen;
    }

private:
    std::string pfad_;
};

std::string lies(const std::string& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << in.rdbuf();
    return inhalt.str();
}

void schreibe(const std::string& pfad, const std::string& inhalt) {
    std::ofstream out(pfad, std::ios::binary);
    out << inhalt;
}

// One call of the file-name function.
struct NamensAufruf {
    std::string pdfName;
    std::string ticket;
    bool mehrere;
    bool operator==(const NamensAufruf& o) const {
        return pdfName == o.pdfName && ticket == o.ticket && mehrere == o.mehrere;
    }
};

std::ostream& operator<<(std::ostream& out, const NamensAufruf& a) {
    return out << a.pdfName << "|" << a.ticket << "|" << a.mehrere;
}

// A file-system object whose answers the test sets; it records what it is asked.
class SkriptDatei : public iface::IFileSystemObject {
public:
    // Answers fixed beforehand: existence for the existence probe, writability for every other
    // mode, and whether create succeeds. protokoll, when set, receives every call up to the
    // destruction.
    struct Skript {
        bool existiert = false;
        bool beschreibbar = true;
        bool anlegbar = true;
        std::vector<std::string>* protokoll = nullptr;
    };
    explicit SkriptDatei(Skript skript) : skript_(skript) {}
    ~SkriptDatei() override { notiere("zerstoert"); }
    void setPath(const std::string& path) override {
        pfad_ = path;
        notiere("setPath " + path);
    }
    std::string getPath() const override { return pfad_; }
    bool checkAccess(int mode) const override {
        notiere("checkAccess " + std::to_string(mode));
        // Every mode other than ZUGRIFF_EXISTENZ is answered with beschreibbar, so the log shows
        // which mode numbers the check asks, 0 and then 2 in VorhandeneSchreibgeschuetzteDatei.
        return mode == iface::ZUGRIFF_EXISTENZ ? skript_.existiert : skript_.beschreibbar;
    }
    bool create() override {
        notiere("create");
        return skript_.anlegbar;
    }
    bool keepCreated(bool keep) override {
        notiere(std::string("keepCreated ") + (keep ? "true" : "false"));
        return true;
    }
    int getKind() const override { return iface::PFAD_FEHLT; }
    bool readAll(std::string&) const override { return false; }

private:
    void notiere(const std::string& text) const {
        if (skript_.protokoll) skript_.protokoll->push_back(text);
    }
    Skript skript_;
    std::string pfad_;
};

class PrintWriteAccessTest : public pruefumgebung::PruefTest {
protected:
    PrintWriteAccessTest() {
        // Every print test starts with printing requested and the PDF base name inside its own
        // fresh folder; single tests switch printing off or move the name.
        request_.controlData().setDruck(true);
        request_.controlData().setPdfName(ordner_.pfad() + "/ausdruck");
    }

    // The step over a file-name function that appends "_" and the ticket for
    // several blocks and ".pdf", as the print driver does; it records its calls.
    boost::shared_ptr<IProcessingStep> step() {
        // Example: base <folder>/ausdruck with tickets A and B gives <folder>/ausdruck_A.pdf and
        // <folder>/ausdruck_B.pdf, a single block gives <folder>/ausdruck.pdf. Each call is
        // recorded, and leererName_ makes the function answer an empty name.
        return createCheckPrintWriteAccess(
            [this](iface::IPluginContext*, const std::string& pdfName, const std::string& ticket, bool mehrere) {
                aufrufe_.push_back({pdfName, ticket, mehrere});
                if (leererName_) return std::string();
                return pdfName + (mehrere ? "_" + ticket : std::string()) + ".pdf";
            });
    }
    int run() { return step()->run(request_, context_, ergebnis_); }
    void tickets(const std::vector<std::string>& liste) { fuelle(request_, Liste::Eigene, liste); }
    // Installs a file-system factory that hands out a new scripted object per call, all logging to
    // protokoll_; s is captured by copy with the protocol pointer already set.
    void skript(SkriptDatei::Skript s) {
        s.protokoll = &protokoll_;
        standin::FactoryTable::installTyped<iface::FACTORY_DATEISYSTEM>(
            [s](iface::IPluginContext*) { return new SkriptDatei(s); });
    }
    // Expected full PDF name, e.g. name("_A") is <folder>/ausdruck_A.pdf.
    std::string name(const std::string& zusatz = "") const { return ordner_.pfad() + "/ausdruck" + zusatz + ".pdf"; }

    TempOrdner ordner_;
    standin::ProcessingRequest request_;
    std::vector<NamensAufruf> aufrufe_;
    std::vector<std::string> protokoll_;
    bool leererName_ = false;
};

// With printing off the check returns before it reads the payload or asks the factory, so a
// foreign list and a missing file-system factory pass without a log line.
TEST_F(PrintWriteAccessTest, OhneDruckWirdNurDerDruckwunschGelesen) {
    request_.controlData().setDruck(false);
    fuelle(request_, Liste::Fremd, {});
    standin::FactoryTable::withdraw(iface::FACTORY_DATEISYSTEM);
    EXPECT_EQ(run(), RC_OK);
    EXPECT_TRUE(zeilen().empty());
    EXPECT_TRUE(aufrufe_.empty());
}

// With printing on, a foreign list is refused as inconsistent before any file is touched.
TEST_F(PrintWriteAccessTest, FremdeListe) {
    fuelle(request_, Liste::Fremd, {});
    EXPECT_EQ(run(), RC_INKONSISTENT);
    EXPECT_EQ(zeilen(), (std::vector<Zeile>{{4, kFalschesFormat}}));
}

// Without a file-system factory the check ends with an internal error and its own text, different
// from the one for a factory that yields null below.
TEST_F(PrintWriteAccessTest, HostOhneDateisystemFactory) {
    tickets({"A"});
    standin::FactoryTable::withdraw(iface::FACTORY_DATEISYSTEM);
    EXPECT_EQ(run(), RC_INTERNER_FEHLER);
    EXPECT_EQ(zeilen(), (std::vector<Zeile>{{4, "Factory fuer Dateisystemobjekt kann nicht instanziiert werden"}}));
}

TEST_F(PrintWriteAccessTest, FactoryOhneObjekt) {
    tickets({"A"});
    standin::FactoryTable::installTyped<iface::FACTORY_DATEISYSTEM>(
        [](iface::IPluginContext*) { return static_cast<iface::IFileSystemObject*>(nullptr); });
    EXPECT_EQ(run(), RC_INTERNER_FEHLER);
    EXPECT_EQ(zeilen(), (std::vector<Zeile>{{4, "Dateisystemobjekt kann nicht instanziiert werden"}}));
}

// An empty list still creates the file-system object and destroys it again, but asks for no name
// and probes no file.
TEST_F(PrintWriteAccessTest, LeereListeErzeugtUndZerstoertNurDasObjekt) {
    tickets({});
    skript({});
    EXPECT_EQ(run(), RC_OK);
    EXPECT_EQ(protokoll_, std::vector<std::string>{"zerstoert"});
    EXPECT_TRUE(aufrufe_.empty());
}

// An empty name from the name function is an internal error, and the object is still destroyed.
TEST_F(PrintWriteAccessTest, KeinDateiname) {
    tickets({"A"});
    skript({});
    leererName_ = true;
    EXPECT_EQ(run(), RC_INTERNER_FEHLER);
    EXPECT_EQ(zeilen(), (std::vector<Zeile>{{4, "Vollstaendiger PDF-Dateiname kann nicht bestimmt werden"}}));
    EXPECT_EQ(protokoll_, std::vector<std::string>{"zerstoert"});
}

TEST_F(PrintWriteAccessTest, NeueDateiWirdAngelegtUndWiederEntfernt) {
    tickets({"A"});
    // With the test host's own file-system factory a real file is probed for a single block, so
    // the name is asked once with mehrere false.
    EXPECT_EQ(run(), RC_OK);
    EXPECT_TRUE(zeilen().empty());
    EXPECT_EQ(aufrufe_, (std::vector<NamensAufruf>{{ordner_.pfad() + "/ausdruck", "A", false}}));
    EXPECT_TRUE(ordner_.dateien().empty());  // the stand-in host removes its probe file again
}

TEST_F(PrintWriteAccessTest, AnlegenScheitertImFehlendenOrdner) {
    tickets({"A"});
    request_.controlData().setPdfName(ordner_.pfad() + "/fehlt/ausdruck");
    EXPECT_EQ(run(), RC_PDF_NICHT_SCHREIBBAR);
    EXPECT_EQ(zeilen(), (std::vector<Zeile>{{4, "PDF-Datei fuer Ausdruck kann nicht angelegt werden: " +
                                                    ordner_.pfad() + "/fehlt/ausdruck.pdf"}}));
}

// An existing file that nobody locks passes and keeps its content, so the check neither truncates
// nor rewrites it.
TEST_F(PrintWriteAccessTest, VorhandeneFreieDateiBleibtUnveraendert) {
    tickets({"A"});
    schreibe(name(), "alter Inhalt");
    EXPECT_EQ(run(), RC_OK);
    EXPECT_TRUE(zeilen().empty());
    EXPECT_EQ(lies(name()), "alter Inhalt");
}

// Another descriptor holds an exclusive flock, so the file counts as not writable and its content
// stays. close releases that lock, and the same call then passes.
TEST_F(PrintWriteAccessTest, VorhandeneGesperrteDateiIstNichtBeschreibbar) {
    tickets({"A"});
    schreibe(name(), "in Arbeit");
    const int fd = ::open(name().c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(run(), RC_PDF_NICHT_SCHREIBBAR);
    ::close(fd);
    EXPECT_EQ(zeilen(), (std::vector<Zeile>{{4, "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: " + name()}}));
    EXPECT_EQ(lies(name()), "in Arbeit");
    // Once the other holder lets go, the same file passes.
    EXPECT_EQ(run(), RC_OK);
}

// Call order traced from the log: the path is set, existence asked with mode 0, writability with
// mode 2, and since the file exists there is no create; then the object is destroyed.
TEST_F(PrintWriteAccessTest, VorhandeneSchreibgeschuetzteDatei) {
    tickets({"A"});
    skript({/*existiert*/ true, /*beschreibbar*/ false});
    EXPECT_EQ(run(), RC_PDF_NICHT_SCHREIBBAR);
    EXPECT_EQ(zeilen(), (std::vector<Zeile>{{4, "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: " + name()}}));
    EXPECT_EQ(protokoll_, (std::vector<std::string>{"setPath " + name(), "checkAccess 0", "checkAccess 2",
                                                    "zerstoert"}));
}

// For a missing file the check calls create after the existence probe; a failed create ends with
// the not-creatable message and no keepCreated call.
TEST_F(PrintWriteAccessTest, AnlegenMeldetFehlschlag) {
    tickets({"A"});
    skript({/*existiert*/ false, /*beschreibbar*/ true, /*anlegbar*/ false});
    EXPECT_EQ(run(), RC_PDF_NICHT_SCHREIBBAR);
    EXPECT_EQ(zeilen(), (std::vector<Zeile>{{4, "PDF-Datei fuer Ausdruck kann nicht angelegt werden: " + name()}}));
    EXPECT_EQ(protokoll_, (std::vector<std::string>{"setPath " + name(), "checkAccess 0", "create", "zerstoert"}));
}

// Every file the check creates goes to keepCreated(false) right after create. One object serves
// all blocks and is destroyed once at the end, and the name function is told there are several
// blocks.
TEST_F(PrintWriteAccessTest, JedeAngelegteDateiGehtAnKeepCreatedFalse) {
    tickets({"A", "B"});
    skript({});
    EXPECT_EQ(run(), RC_OK);
    EXPECT_EQ(protokoll_,
              (std::vector<std::string>{"setPath " + name("_A"), "checkAccess 0", "create", "keepCreated false",
                                        "setPath " + name("_B"), "checkAccess 0", "create", "keepCreated false",
                                        "zerstoert"}));
    EXPECT_EQ(aufrufe_, (std::vector<NamensAufruf>{{ordner_.pfad() + "/ausdruck", "A", true},
                                                   {ordner_.pfad() + "/ausdruck", "B", true}}));
}

// The locked first file ends the check, so the name for B is never asked and only the file the
// test wrote remains.
TEST_F(PrintWriteAccessTest, MehrereBloeckeErsterFehlerBeendet) {
    tickets({"A", "B"});
    schreibe(name("_A"), "x");
    const int fd = ::open(name("_A").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(run(), RC_PDF_NICHT_SCHREIBBAR);
    ::close(fd);
    EXPECT_EQ(aufrufe_.size(), 1u);
    EXPECT_EQ(ordner_.dateien(), std::vector<std::string>{"ausdruck_A.pdf"});
}

// A ticket from the declaration must not decide where a file appears: every
// ticket is checked before any file is probed, so nothing is written at all.
TEST_F(PrintWriteAccessTest, UnsicheresTicketWirdAbgewiesenBevorEineDateiEntsteht) {
    tickets({"A", "../../ausbruch"});
    // The refusal names the ticket and the allowed characters in one level-4 line; neither the
    // name function nor a probe runs.
    EXPECT_EQ(run(), RC_PDF_NICHT_SCHREIBBAR);
    EXPECT_EQ(zeilen(), (std::vector<Zeile>{
                            {4, "Nutzdatenticket \"../../ausbruch\" ist als Teil des PDF-Dateinamens nicht zulaessig "
                                "(erlaubt sind nur Buchstaben, Ziffern, \"-\", \"_\" und \".\", jedoch nicht \"..\")"}}));
    EXPECT_TRUE(aufrufe_.empty());
    EXPECT_TRUE(ordner_.dateien().empty());
}

TEST_F(PrintWriteAccessTest, TicketMitSchraegstrichWirdAbgewiesen) {
    // A ticket with a slash is refused as well; the scripted object is only created and destroyed,
    // without setPath or create.
    tickets({"sub/datei", "B"});
    skript({});
    EXPECT_EQ(run(), RC_PDF_NICHT_SCHREIBBAR);
    EXPECT_EQ(protokoll_, std::vector<std::string>{"zerstoert"});
}

// With a single block the ticket is not part of the name, so it is not judged.
TEST_F(PrintWriteAccessTest, EinzelblockTicketGehtNichtInDenNamenEin) {
    tickets({"a/b"});
    // The ticket still reaches the name function, with mehrere false.
    EXPECT_EQ(run(), RC_OK);
    EXPECT_EQ(aufrufe_, (std::vector<NamensAufruf>{{ordner_.pfad() + "/ausdruck", "a/b", false}}));
}

// With the print driver's own name function and the stand-in host's file-path
// and file-system objects, as the pipeline runs the check.
TEST_F(PrintWriteAccessTest, MitDemDruckertreiberSchreibbaresZielBestehtUnschreibbaresNicht) {
    // Uses PrintUtils::getPdfFileName. With base <folder>/fehlt/Erkl.pdf and tickets A1 and B2 the
    // first name tried is <folder>/fehlt/Erkl_A1.pdf, so the driver puts _ticket before the .pdf
    // of the base. The first run shows that its probe files are removed.
    const auto echt = createCheckPrintWriteAccess(&PrintUtils::getPdfFileName);
    tickets({"A1", "B2"});
    request_.controlData().setPdfName(ordner_.pfad() + "/Erkl.pdf");
    EXPECT_EQ(echt->run(request_, context_, ergebnis_), RC_OK);
    EXPECT_TRUE(zeilen().empty());
    EXPECT_TRUE(ordner_.dateien().empty());  // the probe files are gone again

    request_.controlData().setPdfName(ordner_.pfad() + "/fehlt/Erkl.pdf");
    EXPECT_EQ(echt->run(request_, context_, ergebnis_), RC_PDF_NICHT_SCHREIBBAR);
    EXPECT_EQ(zeilen(), (std::vector<Zeile>{{4, "PDF-Datei fuer Ausdruck kann nicht angelegt werden: " +
                                                    ordner_.pfad() + "/fehlt/Erkl_A1.pdf"}}));
}

// The constructor refuses an empty name function with invalid_argument.
TEST(CheckPrintWriteAccessBau, OhneNamensfunktion) {
    EXPECT_THROW(CheckPrintWriteAccess{PdfDateinameFunktion()}, std::invalid_argument);
}

// ---- the exclusive-open probe ---------------------------------------------------------------------

TEST(ExklusiverDateizugriff, FehlendeDateiUndOrdnerSindNichtOeffenbar) {
    // A missing file, a folder and an empty path all count as not openable.
    TempOrdner ordner;
    EXPECT_FALSE(istExklusivOeffenbar(ordner.pfad() + "/fehlt"));
    EXPECT_FALSE(istExklusivOeffenbar(ordner.pfad()));
    EXPECT_FALSE(istExklusivOeffenbar(""));
    EXPECT_TRUE(ordner.dateien().empty());  // the probe creates nothing
}

// A shared lock held by another descriptor is enough to fail the probe, while the unlocked file
// passes both before and after. The content is left unchanged throughout.
TEST(ExklusiverDateizugriff, GemeinsameSperreEinesAnderenVerhindertDenZugriff) {
    TempOrdner ordner;
    const std::string pfad = ordner.pfad() + "/datei.pdf";
    schreibe(pfad, "inhalt");
    EXPECT_TRUE(istExklusivOeffenbar(pfad));
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_SH | LOCK_NB), 0);
    EXPECT_FALSE(istExklusivOeffenbar(pfad));
    ::flock(fd, LOCK_UN);
    EXPECT_TRUE(istExklusivOeffenbar(pfad));
    // The probe released its own lock: another exclusive lock is possible at once.
    EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    ::close(fd);
    EXPECT_EQ(lies(pfad), "inhalt");
}

} // namespace
