// The print engine end to end: a template that uses every element kind,
// rendered with test print classes over a small block, read back with
// pdftotext and checked with qpdf.
#include "host/print2/ObjectFactory.h"
#include "host/print2/PdfEngine.h"
#include "host/print2/PrintKlassen.h"
#include "host/print2/PrintNamen.h"
#include "host/standin/ControlData.h"
#include "host/standin/FactoryTable.h"
#include "host/standin/HostLogger.h"
#include "host/standin/XercesSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace print2 = quor::print2;
namespace iface = quor::plugin2::iface;
namespace standin = quor::plugin2::standin;

namespace {

// Test identifier made of a field path, an index vector and a usb value, with a fixed variant
// "DEFAULT". The usb is -2 unless a case passes one, as the Kind value with 3 does in block().
class Kennung : public iface::IPrintIdentifier {
public:
    Kennung(std::string pfad, std::vector<int> indizes, int usb = -2)
        : pfad_(std::move(pfad)), indizes_(std::move(indizes)), usb_(usb) {}
    const std::string& getFeldId() const override { return pfad_; }
    const std::vector<int>& getIndizes() const override { return indizes_; }
    int getUsb() const override { return usb_; }
    const std::string& getVariante() const override { return variante_; }

private:
    std::string pfad_;
    std::vector<int> indizes_;
    int usb_;
    std::string variante_ = "DEFAULT";
};

using Werte = std::vector<std::pair<Kennung, std::string>>;

// Walks the shared Werte from a start position to the end. It holds only a reference, so the Werte
// must outlive the iterator. Past the end, getIdentifier gives nullptr and getWert an empty string
// instead of indexing out of range.
class Iterator : public iface::IPrintDatenIterator {
public:
    Iterator(const Werte& werte, std::size_t start) : werte_(werte), pos_(start) {}
    bool hasNext() override { return pos_ < werte_.size(); }
    void next() override { ++pos_; }
    const iface::IPrintIdentifier* getIdentifier() const override {
        return pos_ < werte_.size() ? &werte_[pos_].first : nullptr;
    }
    std::string getWert() const override { return pos_ < werte_.size() ? werte_[pos_].second : std::string(); }

private:
    const Werte& werte_;
    std::size_t pos_;
};

// Returns the last path segment. For an id without '/', rfind gives npos and npos + 1 wraps to 0,
// so the whole id comes back: "0700101" stays "0700101".
std::string kennung(const iface::IPrintIdentifier& id) { return id.getFeldId().substr(id.getFeldId().rfind('/') + 1); }

// A block of values; Kennzahl "K" + field id for the fields outside section
// "Kosten", Sachbereich by the section; print texts and form lines as the
// test sets them.
class Druckdaten : public iface::IPrintDaten {
public:
    Druckdaten(Werte werte, std::string datei) : werte_(std::move(werte)), datei_(std::move(datei)) {}
    // Every identifier answers empty here; the values are reachable only through getIterator and
    // getFeldIterator.
    std::string getWert(const iface::IPrintIdentifier&) const override { return {}; }
    // The iterator is created with new and starts at the first value.
    iface::IPrintDatenIterator* getIterator() const override { return new Iterator(werte_, 0); }
    std::string getFeldname(const iface::IPrintIdentifier& id) const override { return id.getFeldId(); }
    std::string getKennzahl(const iface::IPrintIdentifier& id) const override {
        // Fields outside "/Kosten/" get "K" plus the last segment ("/ESt1A/Allgemein/0100201"
        // gives "K0100201"). Kosten fields get none, so their printed value ends in " ()".
        return id.getFeldId().find("/Kosten/") == std::string::npos ? "K" + kennung(id) : std::string();
    }
    std::string getFeldtyp(const iface::IPrintIdentifier&) const override { return "String"; }
    std::string getSachbereich(const iface::IPrintIdentifier& id) const override {
        // "/Allgemein/" fields are in Sachbereich "10" and all others in "20".
        return id.getFeldId().find("/Allgemein/") != std::string::npos ? "10" : "20";
    }
    std::string getOberflaechenwert(const std::string&, const std::string& wert) const override { return wert; }
    std::string getSonderdruck(const iface::IPrintIdentifier&) const override { return {}; }
    std::string getFormat(const iface::IPrintIdentifier&) const override { return {}; }
    int getNachkommastellen(const iface::IPrintIdentifier&) const override { return -1; }
    bool isErsteSeiteFeld(const iface::IPrintIdentifier&) const override { return false; }
    bool isKennzahlIgnoriert(const iface::IPrintIdentifier&) const override { return false; }
    bool isFeldnamenEindeutig() const override { return true; }
    iface::IControlData* getControlData() const override { return &steuerdaten_; }
    iface::ISteuernummerService* getPrintArgument() const override { return nullptr; }
    iface::INutzdatenblock* getNutzdatenblock() const override { return nullptr; }
    // A field matches by its full path or by its last segment, and the first match in data order
    // wins. The returned iterator starts there and runs on to the end of all values, not only over
    // that field.
    bool getFeldIterator(const std::string& feld, boost::shared_ptr<iface::IPrintDatenIterator>& it) const override {
        for (std::size_t i = 0; i < werte_.size(); ++i) {
            const std::string& pfad = werte_[i].first.getFeldId();
            if (pfad == feld || pfad.substr(pfad.rfind('/') + 1) == feld) {
                it.reset(new Iterator(werte_, i));
                return true;
            }
        }
        return false;
    }
    bool hasFeld(const std::string& feld) const override {
        boost::shared_ptr<iface::IPrintDatenIterator> it;
        // hasFeld reuses the lookup and drops the iterator when it goes out of scope.
        return getFeldIterator(feld, it);
    }
    bool getPfadName(const std::string&, std::string&) const override { return false; }
    int getBlockIndex() const override { return 0; }
    int getBlockAnzahl() const override { return 1; }
    std::string getDateiname() const override { return datei_; }
    void setKennzahlenAusblenden(bool) override {}
    std::string getDrucktext(const iface::IPrintIdentifier& id) const override {
        const auto it = drucktexte.find(kennung(id));
        return it == drucktexte.end() ? std::string() : it->second;
    }
    std::string getVordruckzeile(const iface::IPrintIdentifier& id) const override {
        const auto it = zeilen.find(kennung(id));
        return it == zeilen.end() ? std::string() : it->second;
    }
    // "Abschnitt" and the container's name; the test asks for the paths it got.
    std::string getAbschnittstitel(const std::string& pfad) const override {
        // Every call is recorded, repeats included, so the list may hold a path several times. The
        // test only checks that a path is present.
        abschnittspfade.push_back(pfad);
        // "/VOR/Altersvorsorge/Ehemann" gives "Abschnitt Ehemann".
        return "Abschnitt " + pfad.substr(pfad.rfind('/') + 1);
    }
    int getAbschnittsfolge(const std::string& pfad) const override {
        abschnittspfade.push_back(pfad);
        // A path missing from folgen answers -1.
        const auto it = folgen.find(pfad);
        return it == folgen.end() ? -1 : it->second;
    }

    // It is mutable because getControlData is const yet hands out a non-const pointer. A test
    // changes the preview flag through this member between two prints.
    mutable standin::ControlData steuerdaten_;
    std::map<std::string, std::string> drucktexte;  // field id -> print text
    std::map<std::string, std::string> zeilen;      // field id -> form line
    mutable std::vector<std::string> abschnittspfade;  // asked for headings or places, in order
    std::map<std::string, int> folgen;                  // container path -> place; -1 when absent

private:
    Werte werte_;
    std::string datei_;
};

// A function-local static list shared by the print classes and the tests. The fixture's
// constructor clears it, so each test sees only its own events.
std::vector<std::string>& ereignisse() {
    static std::vector<std::string> liste;
    return liste;
}

// Records every event; publishes the value of each field as "test.wert".
class TestAttendant : public print2::IteratorAttendant {
public:
    // The attendant's "modus" parameter ends up in the event. Without the parameter, modus stays
    // empty and the event is "beginIteration Haupt " with a trailing space.
    void beginIteration(print2::FormatState*, void*) override {
        std::string modus;
        getParameterMap()->getStringVariable("modus", modus);
        ereignisse().push_back("beginIteration " + getName() + " " + modus);
    }
    void endIteration(print2::FormatState*, void*) override { ereignisse().push_back("endIteration"); }
    void beginBlock(print2::FormatState* s, void*) override {
        ereignisse().push_back("beginBlock");
        // The expected text has "Marke: im Block" inside the template's block and "nach dem Block:
        // []" after it. So a scope-2 variable set in beginBlock must no longer resolve once the
        // block has ended.
        s->getVariables(2)->setStringVariable("block.marke", "im Block");
    }
    void endBlock(print2::FormatState*, void*) override { ereignisse().push_back("endBlock"); }
    void beginPrintout(print2::FormatState* s, print2::FormatTemplateInstanceAbstract* v, int nr) override {
        ereignisse().push_back("beginPrintout " + v->getTemplate() + " " + std::to_string(nr));
        // vordrucknr is set per printout, so "${vordrucknr}" prints 1 and 2 for the two Kind
        // instances.
        s->getVariables(2)->setIntVariable("vordrucknr", nr);
    }
    void endPrintout(print2::FormatState*, print2::FormatTemplateInstanceAbstract* v, int nr) override {
        ereignisse().push_back("endPrintout " + v->getTemplate() + " " + std::to_string(nr));
    }
    void beginUntersachbereich(print2::FormatState*, void*, int usb) override {
        ereignisse().push_back("beginUsb " + std::to_string(usb));
    }
    void endUntersachbereich(print2::FormatState*, void*, int usb) override {
        ereignisse().push_back("endUsb " + std::to_string(usb));
    }
    void beginMzi(print2::FormatState*, void*, int mzi) override { ereignisse().push_back("beginMzi " + std::to_string(mzi)); }
    void endMzi(print2::FormatState*, void*, int mzi) override { ereignisse().push_back("endMzi " + std::to_string(mzi)); }
    void beginField(print2::FormatState* s, void*, const print2::IntrusivePtr<print2::DataField>& f) override {
        ereignisse().push_back("beginField " + f->getPfadName());
        // The published value joins the field value and its Kennzahl. A Kosten value "wa" prints
        // as "wa ()" because it has no Kennzahl.
        s->getVariables(2)->setStringVariable("test.wert", f->getWert() + " (" + f->getKennzahl() + ")");
    }
    void endField(print2::FormatState* s, void*, const print2::IntrusivePtr<print2::DataField>& f) override {
        ereignisse().push_back("endField");
        // letztes.feld is set at scope 1 after each field. The next row's "vorher:" column
        // therefore shows the value of the field before it.
        s->getVariables(1)->setStringVariable("letztes.feld", f->getWert());
    }
};

// True when its parameter "antwort" is "ja".
class TestBedingung : public print2::FormatConditionalAssignmentPredicate {
public:
    bool evaluate(print2::FormatState*, void*) override {
        std::string antwort;
        // getParameter returns false when the attribute is missing, and then the condition is
        // false as well.
        return getParameter("antwort", antwort) && antwort == "ja";
    }
};

// Exports "export.name" from its parameter and the first field of the block.
class TestFixierung : public print2::FormatFixationExternalClass {
public:
    // Only names listed under exportvariablen reach the template. "nicht.exportiert" is set but
    // not listed, so it prints as "geheim=[]". The field "0100201" exists and gives "Feld: "
    // followed by its value, while "9999999" matches no field and leaves "export.fehlt" empty.
    void evaluate(print2::FormatState* s, std::list<std::string>, print2::SimplyTypedMap& parameter,
                  print2::SimplyTypedMap& variablen) override {
        std::string name;
        parameter.getStringVariable("name", name);
        variablen.setStringVariable("export.name", name);
        variablen.setStringVariable("nicht.exportiert", "GEHEIM");
        exportDataField(s, "0100201", variablen, "export.feld", true, "Feld: ");
        exportDataField(s, "9999999", variablen, "export.fehlt", false, "");
        ereignisse().push_back("evaluate");
    }
    void finalize(print2::FormatState*) override { ereignisse().push_back("finalize"); }
};

// The engine built without an argument uses the "swhersteller" configuration, whose attendant
// events appear in the expected list. The engine built with "1" takes "server" and fails on the
// unregistered class. "gruss" uses "ort", which is declared after it, so variables resolve when
// they are printed. The Vorsatzdat element is empty, and "*" takes the forms that have no element
// of their own.
const char* const kVorlage = R"(<?xml version="1.0" encoding="UTF-8"?>
<quorprint titel="Testdruck">
  <konfiguration name="server">
    <komponente name="renderer"><attendant name="Falsch" klasse="GibtEsNicht"/></komponente>
  </konfiguration>
  <konfiguration name="swhersteller">
    <komponente name="renderer">
      <attendant name="Haupt" klasse="TestAttendant"><parameter name="modus" wert="MAPPING"/></attendant>
    </komponente>
  </konfiguration>
  <variablen><variable name="gruss" wert="Grüße aus ${ort}"/><variable name="ort" wert="Köln"/></variablen>
  <beschriftungen><beschriftung feld="0100201">Name der Person</beschriftung></beschriftungen>
  <fixierungsklasse name="TestFixierung">
    <variable varname="name" varstringwert="Jürgen Weiß"/>
    <exportvariablen>export.name, export.feld,export.fehlt</exportvariablen>
  </fixierungsklasse>
  <dokument>
    <kopfzeile>Kopf ${export.name}</kopfzeile>
    <fusszeile>Fuß Seite ${seite.nummer} von ${seite.anzahl}</fusszeile>
    <text groesse="16" fett="ja" ausrichtung="mitte">Überschrift Größe</text>
    <text einzug="20" platzDavor="4">${gruss}; ${export.feld}; fehlt=[${export.fehlt}]; geheim=[${nicht.exportiert}]</text>
    <bedingung auswerten="TestBedingung" antwort="ja"><text>Bedingung gilt</text></bedingung>
    <bedingung auswerten="TestBedingung" antwort="nein"><text>Bedingung gilt nicht</text></bedingung>
    <bedingung variable="ort" gleich="Köln"><text>Ort stimmt</text></bedingung>
    <bedingung variable="ort" nicht="ja"><text>Ort fehlt</text></bedingung>
    <linie platzDavor="3"/>
    <abstand hoehe="10"/>
    <block><text>Marke: ${block.marke}</text></block>
    <text>nach dem Block: [${block.marke}]</text>
    <vordruck name="ESt1A" titel="Hauptvordruck">
      <text fett="ja">${vordruck.titel} Nr. ${vordrucknr}</text>
      <felder>
        <zeile platzDavor="1">
          <spalte breite="120">${feld.beschriftung}</spalte>
          <spalte breite="200" ausrichtung="rechts">${test.wert}</spalte>
          <spalte>vorher: ${letztes.feld}</spalte>
        </zeile>
      </felder>
    </vordruck>
    <vordruck name="Vorsatzdat"/>
    <vordruck name="*">
      <seite/>
      <text>Anlage ${vordruck.titel} Nr. ${vordrucknr}</text>
      <felder><text>${feld.beschriftung} = ${test.wert}</text></felder>
    </vordruck>
    <text>Ende [${test.wert}]</text>
  </dokument>
</quorprint>
)";

// Runs a shell command and returns everything it writes to stdout. status is pclose's wait status,
// 0 when the command exits with 0, or -1 when popen fails. The callers put paths in single quotes
// and add "2>&1", so a tool's error text also lands in the returned string.
std::string befehl(const std::string& kommando, int& status) {
    std::string aus;
    FILE* p = ::popen(kommando.c_str(), "r");
    if (p == nullptr) {
        status = -1;
        return aus;
    }
    char puffer[4096];
    // fread returns 0 at end of output, which ends the loop; each chunk of up to 4096 bytes is
    // appended.
    for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, p)) > 0;) aus.append(puffer, n);
    status = ::pclose(p);
    return aus;
}

class PdfEngineTest : public ::testing::Test {
protected:
    // The members are built before this body in declaration order, so restorer_ already holds the
    // table when the logger factory is pointed at log_. That way the engine's messages reach
    // letzteFehlerzeile, and the old factory comes back when restorer_ is destroyed.
    PdfEngineTest() {
        ereignisse().clear();
        char muster[] = "/tmp/pdfengineXXXXXX";
        ordner_ = ::mkdtemp(muster) ? muster : "";
        factory_.registerClass("TestAttendant", new print2::ObjectAllocator<TestAttendant>);
        factory_.registerClass("TestBedingung", new print2::ObjectAllocator<TestBedingung>);
        factory_.registerClass("TestFixierung", new print2::ObjectAllocator<TestFixierung>);
        standin::FactoryTable::installTyped<iface::FACTORY_LOGGER>([this](iface::IPluginContext*) { return &log_; });
    }
    ~PdfEngineTest() override {
        // Removes the directory together with the PDF and any ".qdf" copy made by
        // abgebildeteZeichen.
        std::system(("rm -rf '" + ordner_ + "'").c_str());
    }

    // The values come deliberately out of index order: 0111602 with {1, 2} comes before {1, 1},
    // and the Kind {2, 1} comes before {1, 1}. The expected events show Mzi 1 before Mzi 2 and
    // Kind 1, the one with usb 3, before Kind 2, so the engine sorts them by index.
    Werte block() const {
        return {{Kennung("/ESt1A/Allgemein/0100201", {1, 1}), "Müller"},
                {Kennung("/ESt1A/Allgemein/0100301", {1, 1}), "Jörg"},
                {Kennung("/ESt1A/Kosten/0111602", {1, 2}), "Zweite Zeile"},
                {Kennung("/ESt1A/Kosten/0111602", {1, 1}), "Erste Zeile"},
                {Kennung("/Kind/Angaben/0500107", {2, 1}), "Lena"},
                {Kennung("/Kind/Angaben/0500107", {1, 1}, 3), "Jonas"},
                {Kennung("/Vorsatzdat/Vorsatzdaten/StNr", {1, 1}), "5133081508159"}};
    }
    std::string datei() const { return ordner_ + "/druck.pdf"; }
    bool gibtEs(const std::string& pfad) const {
        struct stat s;
        return ::stat(pfad.c_str(), &s) == 0;
    }
    std::string letzteFehlerzeile() const {
        std::string zeile;
        // The last entry at level 4 wins; an empty string means there was none.
        for (const auto& e : log_.eintraege()) if (e.level == 4) zeile = e.text;
        return zeile;
    }

    // xerces_ is declared first, so it is destroyed last, after engine_ and factory_.
    standin::XercesSession xerces_;
    standin::FactoryTableRestorer restorer_;
    standin::RecordingLogger log_;
    std::string ordner_;
    print2::ObjectFactory factory_;
    print2::PdfEngine engine_;
};

TEST_F(PdfEngineTest, JedeElementartLandetImPdf) {
    Druckdaten daten(block(), datei());
    daten.drucktexte["0500107"] = "Vorname des Kindes";
    // 0 is the success code of createPdf. On failure the last level-4 log line is shown.
    ASSERT_EQ(engine_.createPdf(nullptr, &daten, factory_, kVorlage, false, 0), 0) << letzteFehlerzeile();

    int status = 0;
    const std::string text = befehl("pdftotext -layout '" + datei() + "' - 2>&1", status);
    ASSERT_EQ(status, 0) << "pdftotext (poppler-utils) fehlt oder scheitert: " << text;
    // "von 3" follows from the template: page 1 holds the body up to the "*" forms, and each of
    // the two Kind instances starts with <seite/>, which gives pages 2 and 3.
    for (const char* erwartet :
         {"Kopf Jürgen Weiß", "Fuß Seite 1 von 3", "Fuß Seite 2 von 3", "Fuß Seite 3 von 3", "Überschrift Größe",
          "Grüße aus Köln", "Feld: Müller", "fehlt=[]", "geheim=[]", "Bedingung gilt", "Ort stimmt",
          "Marke: im Block", "nach dem Block: []", "Hauptvordruck Nr. 1", "Name der Person", "Müller (K0100201)",
          "0100301", "Jörg (K0100301)", "vorher: Müller", "0111602", "Erste Zeile", "Zweite Zeile",
          "Anlage Kind Nr. 1", "Anlage Kind Nr. 2", "Vorname des Kindes = Jonas (K0500107)",
          "Vorname des Kindes = Lena", "Ende []"}) {
        EXPECT_NE(text.find(erwartet), std::string::npos) << erwartet << "\n" << text;
    }
    // The false condition must not print, and neither may "Ort fehlt", since ort is set and
    // nicht="ja" therefore fails. The Vorsatzdat value must be absent because its element has no
    // felder, and the unexported variable must be absent too.
    for (const char* fehlt : {"Bedingung gilt nicht", "Ort fehlt", "5133081508159", "GEHEIM"}) {
        EXPECT_EQ(text.find(fehlt), std::string::npos) << fehlt << "\n" << text;
    }
    // qpdf --check reads the whole file structure and exits with 0 only when it finds no errors.
    const std::string pruefung = befehl("qpdf --check '" + datei() + "' 2>&1", status);
    EXPECT_EQ(status, 0) << "qpdf --check: " << pruefung;

    // The fixation's evaluate runs before the iteration and finalize after it. The first
    // beginBlock/endBlock pair is the template's <block>. The Vorsatzdat printout has no block
    // because its element has no felder, and only Kind 1 gets a usb pair.
    const std::vector<std::string> erwartet = {
        "evaluate", "beginIteration Haupt MAPPING", "beginBlock", "endBlock",
        "beginPrintout ESt1A 1", "beginBlock",
        "beginMzi 1", "beginField /ESt1A/Allgemein/0100201", "endField",
        "beginField /ESt1A/Allgemein/0100301", "endField", "endMzi 1",
        "beginMzi 1", "beginField /ESt1A/Kosten/0111602", "endField", "endMzi 1",
        "beginMzi 2", "beginField /ESt1A/Kosten/0111602", "endField", "endMzi 2",
        "endBlock", "endPrintout ESt1A 1",
        "beginPrintout Vorsatzdat 1", "endPrintout Vorsatzdat 1",
        "beginPrintout Kind 1", "beginBlock", "beginUsb 3", "beginMzi 1", "beginField /Kind/Angaben/0500107",
        "endField", "endMzi 1", "endUsb 3", "endBlock", "endPrintout Kind 1",
        "beginPrintout Kind 2", "beginBlock", "beginMzi 1", "beginField /Kind/Angaben/0500107", "endField",
        "endMzi 1", "endBlock", "endPrintout Kind 2",
        "endIteration", "finalize"};
    EXPECT_EQ(ereignisse(), erwartet);
}

TEST_F(PdfEngineTest, DruckmodusUndBetriebsmodusStehenImGlobalenSpeicher) {
    // The "server" configuration names a class that is not registered.
    print2::PdfEngine server("1");
    Druckdaten daten(block(), datei());
    // The unknown class is reported as RC_FEHLER with the exact log line, before any file is
    // written.
    EXPECT_EQ(server.createPdf(nullptr, &daten, factory_, kVorlage, false, 0), print2::PdfEngine::RC_FEHLER);
    EXPECT_EQ(letzteFehlerzeile(),
              "Druckvorlage kann nicht verwendet werden: Attendant-Klasse 'GibtEsNicht' ist nicht registriert");
    EXPECT_FALSE(gibtEs(datei()));
}

struct Fehlerfall {
    const char* name;
    std::string vorlage;
    const char* meldung;
};

// Each case must return RC_FEHLER, log a level-4 line that contains meldung, and leave no PDF
// behind.
class PdfEngineFehler : public PdfEngineTest, public ::testing::WithParamInterface<Fehlerfall> {};

TEST_P(PdfEngineFehler, KeinPdfUndEinKlarerGrund) {
    Druckdaten daten(block(), datei());
    EXPECT_EQ(engine_.createPdf(nullptr, &daten, factory_, GetParam().vorlage, false, 0), print2::PdfEngine::RC_FEHLER);
    EXPECT_NE(letzteFehlerzeile().find(GetParam().meldung), std::string::npos) << letzteFehlerzeile();
    EXPECT_FALSE(gibtEs(datei()));
}

// The external-entity case must fail like broken XML, so the declared entity never turns into
// printed text. In ZuHoheZeile, size 900 at a line height of 1.3 times the size gives the reported
// 1170 pt.
INSTANTIATE_TEST_SUITE_P(
    Faelle, PdfEngineFehler,
    ::testing::Values(
        Fehlerfall{"LeereVorlage", "", "kein wohlgeformtes XML"},
        Fehlerfall{"KaputtesXml", "<quorprint><dokument>", "kein wohlgeformtes XML"},
        Fehlerfall{"FremdeWurzel", "<html/>", "heisst 'html'"},
        Fehlerfall{"OhneDokument", "<quorprint/>", "kein Element 'dokument'"},
        Fehlerfall{"UnbekanntesElement", "<quorprint><dokument><bild/></dokument></quorprint>", "Unbekanntes Element 'bild'"},
        Fehlerfall{"UnbekannteBedingung", "<quorprint><dokument><bedingung auswerten=\"X\"/></dokument></quorprint>",
                   "Bedingungsklasse 'X' ist nicht registriert"},
        Fehlerfall{"FalscheArt", "<quorprint><dokument><bedingung auswerten=\"TestAttendant\"/></dokument></quorprint>",
                   "Bedingungsklasse 'TestAttendant' hat nicht die erwartete Art"},
        // A line taller than the room between head and foot fits no page.
        Fehlerfall{"ZuHoheZeile", "<quorprint><dokument><text groesse=\"900\">Riesig</text></dokument></quorprint>",
                   "PDF kann nicht erzeugt werden: Seite 1: eine Zeile von 1170 pt Hoehe passt nicht"},
        Fehlerfall{"ExterneEntitaet",
                   "<!DOCTYPE quorprint [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><quorprint><dokument><text>&e;</text></dokument></quorprint>",
                   "kein wohlgeformtes XML"}),
    [](const ::testing::TestParamInfo<Fehlerfall>& i) { return std::string(i.param.name); });

// The missing name is caught before any print class runs, since not even the fixation's "evaluate"
// is recorded.
TEST_F(PdfEngineTest, OhneDateinamenEntstehtNichts) {
    Druckdaten daten(block(), "");
    EXPECT_EQ(engine_.createPdf(nullptr, &daten, factory_, kVorlage, false, 0), print2::PdfEngine::RC_FEHLER);
    EXPECT_EQ(letzteFehlerzeile(), "Fuer den Ausdruck ist kein PDF-Dateiname angegeben");
    EXPECT_TRUE(ereignisse().empty());
}

TEST_F(PdfEngineTest, NichtSchreibbaresZielMeldetDenNamen) {
    // The parent directory does not exist, and the message names the full target path.
    Druckdaten daten(block(), ordner_ + "/fehlt/druck.pdf");
    EXPECT_EQ(engine_.createPdf(nullptr, &daten, factory_, kVorlage, false, 0), print2::PdfEngine::RC_FEHLER);
    EXPECT_EQ(letzteFehlerzeile(), "PDF-Datei kann nicht geschrieben werden: " + ordner_ + "/fehlt/druck.pdf");
}

TEST_F(PdfEngineTest, VorschauSetztDenDruckmodusEins) {
    // Reads the print mode and "quor.betriebsmodus" at scope 1 and records both. It always returns
    // true.
    class Modus : public TestBedingung {
    public:
        bool evaluate(print2::FormatState* s, void*) override {
            int modus = 0;
            std::string betrieb;
            s->getVariables(1)->getIntVariable(print2::getQUORPRINT2_CONTEXT_PRINT_MODE(), modus);
            s->getVariables(1)->getStringVariable("quor.betriebsmodus", betrieb);
            ereignisse().push_back("modus " + std::to_string(modus) + " " + betrieb);
            return true;
        }
    };
    factory_.registerClass("Modus", new print2::ObjectAllocator<Modus>);
    const std::string vorlage = "<quorprint><dokument><bedingung auswerten=\"Modus\"/></dokument></quorprint>";
    Druckdaten daten(block(), datei());
    ASSERT_EQ(engine_.createPdf(nullptr, &daten, factory_, vorlage, false, 0), 0);
    // The flag is reached through getControlData, so it takes effect in the second createPdf. The
    // first print records "modus 2 2" and the preview print "modus 1 2", while the second value
    // stays the same.
    daten.steuerdaten_.setVorschau(true);
    ASSERT_EQ(engine_.createPdf(nullptr, &daten, factory_, vorlage, false, 0), 0);
    EXPECT_EQ(ereignisse(), (std::vector<std::string>{"modus 2 2", "modus 1 2"}));
}

TEST_F(PdfEngineTest, AusnahmenDerDruckklassenGehenAnDenAufrufer) {
    class Wirft : public TestBedingung {
    public:
        // The exception is not turned into RC_FEHLER; it leaves createPdf, and no partly written
        // PDF may stay behind.
        bool evaluate(print2::FormatState*, void*) override { throw std::runtime_error("kaputt"); }
    };
    factory_.registerClass("Wirft", new print2::ObjectAllocator<Wirft>);
    Druckdaten daten(block(), datei());
    EXPECT_THROW(engine_.createPdf(nullptr, &daten, factory_,
                                   "<quorprint><dokument><bedingung auswerten=\"Wirft\"/></dokument></quorprint>",
                                   false, 0),
                 std::runtime_error);
    EXPECT_FALSE(gibtEs(datei()));
}

} // namespace

namespace {

// Lists each form instance under its title, a row per field, with the field's
// row number, label and value; the head shows the first field of the block.
const char* const kListe = R"(<quorprint>
  <konfiguration name="swhersteller">
    <komponente name="renderer"><attendant name="Haupt" klasse="TestAttendant"/></komponente>
  </konfiguration>
  <fixierungsklasse name="TestFixierung">
    <variable varname="name" varstringwert="Jürgen Weiß"/>
    <exportvariablen>export.feld</exportvariablen>
  </fixierungsklasse>
  <variablen><variable name="titelzusatz" wert="ESt 1 A"/></variablen>
  <vordrucktitel>
    <titel vordruck="Kind">Anlage Kind Nr. ${vordrucknr}</titel>
    <titel vordruck="N">Anlage N</titel>
  </vordrucktitel>
  <dokument>
    <kopfzeile>${export.feld} Kopf</kopfzeile>
    <fusszeile>Seite ${seite.nummer} von ${seite.anzahl}</fusszeile>
    <vordruck name="ESt1A" titel="Hauptvordruck ${titelzusatz}">
      <text fett="ja">${vordruck.titel}</text>
      <felder>
        <zeile>
          <spalte breite="25">${feld.zeilennummer}</spalte>
          <spalte breite="150">${feld.beschriftung}</spalte>
          <spalte>${test.wert}</spalte>
        </zeile>
      </felder>
    </vordruck>
    <vordruck name="*" titel="Weitere Angaben">
      <text fett="ja">${vordruck.titel}</text>
      <felder><text>${feld.beschriftung}: ${test.wert}</text></felder>
    </vordruck>
    <text>Schluss</text>
  </dokument>
</quorprint>
)";

class PdfEngineListe : public PdfEngineTest {
protected:
    // Prints the values with kListe; the text of the PDF, or of the rectangle
    // (x, y, width, height in points) of page 1 when `ausschnitt` is given.
    std::string drucke(Druckdaten& daten, const char* ausschnitt = nullptr) {
        // On failure an empty string is returned, so every later find in the caller fails with the
        // logged reason already shown.
        const int code = engine_.createPdf(nullptr, &daten, factory_, kListe, false, 0);
        EXPECT_EQ(code, 0) << letzteFehlerzeile();
        if (code != 0) return std::string();
        int status = 0;
        // "-f 1 -l 1" limits the output to page 1, and the ausschnitt adds pdftotext's crop
        // options.
        const std::string bereich = ausschnitt == nullptr ? std::string() : std::string(" -f 1 -l 1 ") + ausschnitt;
        const std::string text = befehl("pdftotext -layout" + bereich + " '" + datei() + "' - 2>&1", status);
        EXPECT_EQ(status, 0) << text;
        return text;
    }
    static std::string seiten(const std::string& text) {
        // pdftotext ends every page with a form feed, so counting '\f' counts the pages.
        return std::to_string(std::count(text.begin(), text.end(), '\f'));
    }
};

// 60 sentences, each tagged S001 to S060, so the test can check that every one of them is printed.
// They add up to more than 5000 characters.
std::string langerText() {
    std::string text;
    for (int i = 1; i <= 60; ++i) {
        char satz[128];
        // %03d pads with zeros, so sentence 7 is tagged "S007".
        std::snprintf(satz, sizeof satz, "Dies ist der Satz S%03d einer sehr langen Angabe, der auf keinen Fall verloren gehen darf. ", i);
        text += satz;
    }
    return text;
}

// A value taller than a page goes on over the next pages under the form's
// title; a long head wraps, its last word on the page; every page counts all.
TEST_F(PdfEngineListe, NichtsWirdAbgeschnitten) {
    std::string name;
    // 24 times "Langername " is 264 characters; "Kopfende" brings it to 272, above the 270 checked
    // next.
    for (int i = 0; i < 24; ++i) name += "Langername ";
    name += "Kopfende";
    ASSERT_GE(name.size(), 270u);
    Druckdaten daten({{Kennung("/ESt1A/Allgemein/0100201", {1, 1}), name},
                      {Kennung("/ESt1A/Kosten/0111602", {1, 1}), langerText()},
                      {Kennung("/ESt1A/Kosten/0111603", {1, 1}), "danach"}},
                     datei());
    const std::string text = drucke(daten);
    ASSERT_GE(langerText().size(), 5000u);
    for (int i = 1; i <= 60; ++i) {
        char marke[8];
        std::snprintf(marke, sizeof marke, "S%03d", i);
        EXPECT_NE(text.find(marke), std::string::npos) << marke << "\n" << text;
    }
    const std::string anzahl = seiten(text);
    ASSERT_GE(std::stoi(anzahl), 2) << text;
    // A page that continues a form repeats its title with "(Fortsetzung)".
    EXPECT_NE(text.find("Hauptvordruck ESt 1 A (Fortsetzung)"), std::string::npos) << text;
    // The last page shows the same number twice, and every page names the full count.
    EXPECT_NE(text.find("Seite " + anzahl + " von " + anzahl), std::string::npos) << text;
    EXPECT_NE(text.find("danach"), std::string::npos);
    EXPECT_NE(text.find("Schluss"), std::string::npos);
    // The head alone: it ends above the content of the page.
    const std::string kopf = drucke(daten, "-x 0 -y 0 -W 600 -H 64");
    EXPECT_NE(kopf.find("Kopfende"), std::string::npos) << kopf;
    EXPECT_EQ(kopf.find("Hauptvordruck"), std::string::npos) << kopf;
}

// "${...}" in a value is printed as it is: in the fields and in the head,
// also where the template's own text has the page number.
TEST_F(PdfEngineListe, WerteWerdenNichtErsetzt) {
    Druckdaten daten({{Kennung("/ESt1A/Allgemein/0100201", {1, 1}), "${seite.anzahl}"},
                      {Kennung("/ESt1A/Allgemein/0100301", {1, 1}), "${export.name}"}},
                     datei());
    const std::string text = drucke(daten);
    // The head prints the exported "Feld: " plus the value, and the value's own "${seite.anzahl}"
    // is not resolved a second time.
    EXPECT_NE(text.find("Feld: ${seite.anzahl} Kopf"), std::string::npos) << text;
    // The raw text stays in the field row and is followed by the Kennzahl as usual.
    EXPECT_NE(text.find("${export.name} (K0100301)"), std::string::npos) << text;
    EXPECT_EQ(text.find("Jürgen"), std::string::npos) << text;
    EXPECT_NE(text.find("Seite 1 von 1"), std::string::npos) << text;
}

// Fields as the paper form orders and names them (line "40a" after line 40);
// repeated rows numbered; a section without any form line after those with
// lines; a form whose values are all empty prints nothing.
TEST_F(PdfEngineListe, FelderWieAufDemVordruck) {
    Druckdaten daten({{Kennung("/ESt1A/Kosten/0100602", {1, 1}), "Wohnort-Wert"},
                      {Kennung("/ESt1A/Kosten/0101104", {1, 1}), "Strasse-Wert"},
                      {Kennung("/ESt1A/Kosten/0100601", {1, 1}), "PLZ-Wert"},
                      {Kennung("/ESt1A/Kosten/0111602", {1, 2}), "Zeile-Zwei"},
                      {Kennung("/ESt1A/Kosten/0111602", {1, 1}), "Zeile-Eins"},
                      {Kennung("/ESt1A/Kosten/0111605", {1, 3}), "Nur-Drei"},
                      {Kennung("/ESt1A/Kosten/0111601", {1, 1}), "Zeile-Vierzig-a"},
                      {Kennung("/ESt1A/Allgemein/0100301", {1, 1}), "Mit-Kennzahl"},
                      {Kennung("/WA_ESt/Kosten/1000001", {1, 1}), ""}},
                     datei());
    daten.drucktexte = {{"0100602", "Wohnort"}, {"0101104", "Straße"}, {"0100601", "Postleitzahl"},
                        {"0111602", "Betrag"}};
    daten.zeilen = {{"0100602", "13"}, {"0101104", "11"}, {"0100601", "13"}, {"0111602", "40"}, {"0111605", "41"},
                    {"0111601", "40a"}};
    const std::string text = drucke(daten);
    std::size_t vorher = 0;
    for (const char* wert : {"Straße", "Strasse-Wert", "Postleitzahl", "PLZ-Wert", "Wohnort", "Wohnort-Wert", "1.",
                             "Betrag", "Zeile-Eins", "2.", "Betrag", "Zeile-Zwei", "Zeile-Vierzig-a", "3.", "0111605",
                             "Nur-Drei",
                             "Mit-Kennzahl"}) {
        const auto pos = text.find(wert, vorher);
        ASSERT_NE(pos, std::string::npos) << wert << " nach Stelle " << vorher << "\n" << text;
        // Searching on from pos + 1 means a repeated string such as "Betrag" must be found again
        // further down.
        vorher = pos + 1;
    }
    // A label from the print text, or the Kennzahl, stands for the field: no id.
    for (const char* kennung : {"0100602", "0101104", "0100601", "0111602", " 0100301"}) {
        EXPECT_EQ(text.find(kennung), std::string::npos) << kennung << "\n" << text;
    }
    // WA_ESt has only an empty value, so its "*" form is not printed at all.
    EXPECT_EQ(text.find("Weitere Angaben"), std::string::npos) << text;
}

// Forms under "*" come in the order of the title list, each under its title;
// the others follow in the order of the data under the element's title.
TEST_F(PdfEngineListe, VordruckeNachDerTitelliste) {
    // N comes first in the data, yet the title list puts Kind before N. WA_ESt is not in the list,
    // so it follows under the element's title "Weitere Angaben".
    Druckdaten daten({{Kennung("/WA_ESt/Kosten/1000001", {1, 1}), "wa"},
                      {Kennung("/N/Kosten/0200202", {1, 1}), "n"},
                      {Kennung("/Kind/Kosten/0500107", {2, 1}), "kind2"},
                      {Kennung("/Kind/Kosten/0500107", {1, 1}), "kind1"}},
                     datei());
    const std::string text = drucke(daten);
    std::size_t vorher = 0;
    for (const char* erwartet : {"Anlage Kind Nr. 1", "kind1", "Anlage Kind Nr. 2", "kind2", "Anlage N", "n ()",
                                 "Weitere Angaben", "wa ()"}) {
        const auto pos = text.find(erwartet, vorher);
        ASSERT_NE(pos, std::string::npos) << erwartet << "\n" << text;
        vorher = pos;
    }
}

// Each field under the headings of the sections that begin with it; the
// header block's fields in the order the template names, the forms' in the
// order `reihenfolge` names.
std::string abschnittsvorlage(const std::string& reihenfolge) {
    // The raw string is split to put reihenfolge into the attribute. The [A] and [U] lines print
    // only where the engine sets feld.abschnitt or feld.unterabschnitt, which the expectations
    // place at the start of a section. In Vorsatzdat, StNr and AbsName come first as named, and
    // the others follow.
    return R"(<quorprint>
  <konfiguration name="swhersteller">
    <komponente name="renderer"><attendant name="Haupt" klasse="TestAttendant"/></komponente>
  </konfiguration>
  <dokument>
    <vordruck name="Vorsatzdat">
      <text>Datensatz</text>
      <felder reihenfolge="StNr, AbsName"><text>${test.wert}</text></felder>
    </vordruck>
    <vordruck name="*">
      <text>Vordruck [${vordruck.titel}]</text>
      <felder reihenfolge=")" + reihenfolge + R"(">
        <bedingung variable="feld.abschnitt"><text>[A] ${feld.abschnitt}</text></bedingung>
        <bedingung variable="feld.unterabschnitt"><text>[U] ${feld.unterabschnitt}</text></bedingung>
        <text>${test.wert}</text>
      </felder>
    </vordruck>
  </dokument>
</quorprint>
)";
}

// vor holds the lines expected between "Vordruck [VOR]" and "Vordruck []".
struct AbschnittsFall {
    const char* name;
    std::map<std::string, int> folgen;  // container path -> place among its siblings
    std::string reihenfolge;            // of the forms' fields
    std::vector<std::string> vor;       // printed lines of form VOR
};

class PdfEngineAbschnitte : public PdfEngineTest, public ::testing::WithParamInterface<AbschnittsFall> {};

// A section's own fields before its subsections; a person's subsection
// keeps its fields together although both persons' fields share lines;
// sections in the order the print data give, those of unknown order after
// them by their first field with a line, a section without lines last; a
// heading where a section or subsection begins, again where the order
// returns to one; none for a value outside every form.
TEST_P(PdfEngineAbschnitte, FelderUnterIhrenUeberschriften) {
    // "0700101" has no '/', so it belongs to no form. It prints under a form with an empty title,
    // without a heading, with the Kennzahl "K0700101".
    Druckdaten daten({{Kennung("/VOR/Weitere/2001401", {1, 1}), "w2001401"},
                      {Kennung("/VOR/Altersvorsorge/2000101", {1, 1}), "w2000101"},
                      {Kennung("/VOR/Altersvorsorge/Ehefrau/2000802", {1, 1}), "w2000802"},
                      {Kennung("/VOR/Altersvorsorge/Ehemann/2000801", {1, 1}), "w2000801"},
                      {Kennung("/VOR/Altersvorsorge/Ehefrau/2000402", {1, 1}), "w2000402"},
                      {Kennung("/VOR/Altersvorsorge/Ehemann/2000401", {1, 1}), "w2000401"},
                      {Kennung("/VOR/Kranken/Ehefrau/2001204", {1, 1}), "w2001204"},
                      {Kennung("0700101", {1, 1}), "ohne-Vordruck"},
                      {Kennung("/Vorsatzdat/Vorsatzdaten/Zeitraum", {1, 1}), "v-Zeitraum"},
                      {Kennung("/Vorsatzdat/Vorsatzdaten/AbsOrt", {1, 1}), "v-AbsOrt"},
                      {Kennung("/Vorsatzdat/Vorsatzdaten/StNr", {1, 1}), "v-StNr"},
                      {Kennung("/Vorsatzdat/Vorsatzdaten/AbsName", {1, 1}), "v-AbsName"}},
                     datei());
    daten.zeilen = {{"2000401", "4"}, {"2000402", "4"}, {"2000801", "8"}, {"2000802", "8"}, {"2000101", "12"},
                    {"2001204", "10"}};
    daten.folgen = GetParam().folgen;
    ASSERT_EQ(engine_.createPdf(nullptr, &daten, factory_, abschnittsvorlage(GetParam().reihenfolge), false, 0), 0)
        << letzteFehlerzeile();
    int status = 0;
    std::string text = befehl("pdftotext '" + datei() + "' - 2>&1", status);
    ASSERT_EQ(status, 0) << text;
    // Form feeds are removed and empty lines dropped, so page breaks do not show up in the
    // comparison.
    text.erase(std::remove(text.begin(), text.end(), '\f'), text.end());
    std::istringstream zeilen(text);
    std::vector<std::string> gedruckt;
    for (std::string z; std::getline(zeilen, z);) {
        if (!z.empty()) gedruckt.push_back(z);
    }
    std::vector<std::string> erwartet = {"Datensatz", "v-StNr (KStNr)", "v-AbsName (KAbsName)", "v-AbsOrt (KAbsOrt)",
                                         "v-Zeitraum (KZeitraum)", "Vordruck [VOR]"};
    // The same Vorsatzdat lines and closing lines frame every case; only the VOR part changes.
    erwartet.insert(erwartet.end(), GetParam().vor.begin(), GetParam().vor.end());
    erwartet.insert(erwartet.end(), {"Vordruck []", "ohne-Vordruck (K0700101)"});
    EXPECT_EQ(gedruckt, erwartet) << text;
    // Headings and places are asked for by the section's container path.
    for (const char* pfad : {"/VOR/Altersvorsorge", "/VOR/Altersvorsorge/Ehemann", "/VOR/Altersvorsorge/Ehefrau",
                             "/VOR/Kranken", "/VOR/Kranken/Ehefrau", "/VOR/Weitere"}) {
        EXPECT_NE(std::find(daten.abschnittspfade.begin(), daten.abschnittspfade.end(), pfad),
                  daten.abschnittspfade.end())
            << pfad;
    }
}

// NachZeilen orders by first line: Altersvorsorge (4), then Kranken (10), then Weitere, which has
// no line. NachDatenart follows folgen, including Ehefrau 0 before Ehemann 1. In TeilsBekannt only
// Kranken has a place, so it leads and the rest follow by lines. In ZurueckInDenAbschnitt,
// reihenfolge leaves Altersvorsorge for Ehemann and comes back, so both headings repeat.
INSTANTIATE_TEST_SUITE_P(
    Faelle, PdfEngineAbschnitte,
    ::testing::Values(
        AbschnittsFall{"NachZeilen", {}, "",
                       {"[A] Abschnitt Altersvorsorge", "w2000101 (K2000101)",
                        "[U] Abschnitt Ehemann", "w2000401 (K2000401)", "w2000801 (K2000801)",
                        "[U] Abschnitt Ehefrau", "w2000402 (K2000402)", "w2000802 (K2000802)",
                        "[A] Abschnitt Kranken", "[U] Abschnitt Ehefrau", "w2001204 (K2001204)",
                        "[A] Abschnitt Weitere", "w2001401 (K2001401)"}},
        AbschnittsFall{"NachDatenart",
                       {{"/VOR/Weitere", 0}, {"/VOR/Kranken", 1}, {"/VOR/Altersvorsorge", 2},
                        {"/VOR/Altersvorsorge/Ehefrau", 0}, {"/VOR/Altersvorsorge/Ehemann", 1}},
                       "",
                       {"[A] Abschnitt Weitere", "w2001401 (K2001401)",
                        "[A] Abschnitt Kranken", "[U] Abschnitt Ehefrau", "w2001204 (K2001204)",
                        "[A] Abschnitt Altersvorsorge", "w2000101 (K2000101)",
                        "[U] Abschnitt Ehefrau", "w2000402 (K2000402)", "w2000802 (K2000802)",
                        "[U] Abschnitt Ehemann", "w2000401 (K2000401)", "w2000801 (K2000801)"}},
        AbschnittsFall{"TeilsBekannt", {{"/VOR/Kranken", 0}}, "",
                       {"[A] Abschnitt Kranken", "[U] Abschnitt Ehefrau", "w2001204 (K2001204)",
                        "[A] Abschnitt Altersvorsorge", "w2000101 (K2000101)",
                        "[U] Abschnitt Ehemann", "w2000401 (K2000401)", "w2000801 (K2000801)",
                        "[U] Abschnitt Ehefrau", "w2000402 (K2000402)", "w2000802 (K2000802)",
                        "[A] Abschnitt Weitere", "w2001401 (K2001401)"}},
        AbschnittsFall{"ZurueckInDenAbschnitt", {}, "2000401, 2000101, 2000801, 2000402",
                       {"[A] Abschnitt Altersvorsorge", "[U] Abschnitt Ehemann", "w2000401 (K2000401)",
                        "[A] Abschnitt Altersvorsorge", "w2000101 (K2000101)",
                        "[U] Abschnitt Ehemann", "w2000801 (K2000801)",
                        "[U] Abschnitt Ehefrau", "w2000402 (K2000402)", "w2000802 (K2000802)",
                        "[A] Abschnitt Kranken", "[U] Abschnitt Ehefrau", "w2001204 (K2001204)",
                        "[A] Abschnitt Weitere", "w2001401 (K2001401)"}}),
    [](const ::testing::TestParamInfo<AbschnittsFall>& i) { return std::string(i.param.name); });

// A text with "freiDanach" goes to the next page when less room would stay
// below it; without it, it stays alone at the foot of the page (there is
// room for one line of 9.5 points after the space, not for two).
TEST_F(PdfEngineTest, UeberschriftBleibtBeimFolgenden) {
    // seite holds the pdftotext options for the page that must contain the heading in that case.
    struct Fall {
        const char* freiDanach;
        const char* seite;  // pdftotext options of the page that holds the heading
    };
    // The 675-point gap pushes the heading close to the foot. With freiDanach 0 it stays on page
    // 1; with 60 it moves to page 2. Folgetext is on page 2 in both cases.
    for (const Fall& f : {Fall{"0", "-f 1 -l 1"}, Fall{"60", "-f 2 -l 2"}}) {
        const std::string vorlage = std::string("<quorprint><dokument><text>Anfang</text><abstand hoehe=\"675\"/>"
                                                "<text freiDanach=\"") +
                                    f.freiDanach + "\">Überschrift</text><text>Folgetext</text></dokument></quorprint>";
        Druckdaten daten(block(), datei());
        ASSERT_EQ(engine_.createPdf(nullptr, &daten, factory_, vorlage, false, 0), 0) << letzteFehlerzeile();
        int status = 0;
        const std::string text = befehl(std::string("pdftotext ") + f.seite + " '" + datei() + "' - 2>&1", status);
        EXPECT_NE(text.find("Überschrift"), std::string::npos) << f.freiDanach << "\n" << text;
        EXPECT_NE(befehl("pdftotext -f 2 -l 2 '" + datei() + "' - 2>&1", status).find("Folgetext"), std::string::npos);
    }
}

// A text cairo cannot set (not UTF-8) makes no PDF: the print fails with the page and the reason.
TEST_F(PdfEngineListe, KaputterTextMachtKeinPdf) {
    // The value is not valid UTF-8, which the test comment names as the reason cairo cannot set
    // it.
    Druckdaten daten({{Kennung("/ESt1A/Kosten/0100602", {1, 1}), "K\xC3ln"}}, datei());
    EXPECT_EQ(engine_.createPdf(nullptr, &daten, factory_, kListe, false, 0), print2::PdfEngine::RC_FEHLER);
    // rfind with position 0 returning 0 is a starts-with check on the log line.
    EXPECT_EQ(letzteFehlerzeile().rfind("PDF kann nicht erzeugt werden: Seite 1", 0), 0u) << letzteFehlerzeile();
    // getFehler must hold the same text the engine logged.
    EXPECT_EQ(engine_.getFehler(), letzteFehlerzeile());
    EXPECT_FALSE(gibtEs(datei()));
}

// A line of a page as set: the top edge of its words and their text.
struct Gesetzt {
    // seite counts from 1. oben is the word's yMin in points, measured from the top of the page.
    int seite;
    double oben;
    std::string text;
};

// The lines of every page of the PDF, from their words' boxes (pdftotext -bbox).
std::vector<Gesetzt> gesetzteZeilen(const std::string& pdf) {
    int status = 0;
    const std::string html = befehl("pdftotext -bbox '" + pdf + "' - 2>&1", status);
    EXPECT_EQ(status, 0) << html;
    std::vector<Gesetzt> zeilen;
    int seite = 0;
    // The regex has two alternatives. "<page " matches with group 1 unmatched, which advances the
    // page count, while a word match captures its yMin and its text.
    static const std::regex marke("<page |<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>");
    for (std::sregex_iterator m(html.begin(), html.end(), marke), e; m != e; ++m) {
        if (!(*m)[1].matched) {
            ++seite;
            continue;
        }
        std::string wort = (*m)[2];
        // "&amp;" is undone last, so an escaped "&amp;lt;" becomes "&lt;" and not "<". Searching
        // on from pos + 1 skips the character just put in.
        for (const auto& [zeichen, text] : {std::pair<const char*, const char*>{"&lt;", "<"}, {"&gt;", ">"},
                                            {"&quot;", "\""}, {"&amp;", "&"}}) {
            for (auto pos = wort.find(zeichen); pos != std::string::npos; pos = wort.find(zeichen, pos + 1)) {
                wort.replace(pos, std::string(zeichen).size(), text);
            }
        }
        const double oben = std::stod((*m)[1]);
        // Words with exactly the same yMin on the same page join into one line. The exact compare
        // works because all values are parsed from the same kind of printed number.
        if (!zeilen.empty() && zeilen.back().seite == seite && zeilen.back().oben == oben) {
            zeilen.back().text += " " + wort;
        } else {
            zeilen.push_back({seite, oben, wort});
        }
    }
    return zeilen;
}

// The characters the glyphs of the PDF's fonts stand for (their ToUnicode maps).
std::set<char32_t> abgebildeteZeichen(const std::string& pdf) {
    int status = 0;
    const std::string offen = pdf + ".qdf";
    // --qdf with object streams disabled writes the streams uncompressed, so the ToUnicode maps
    // can be read as text.
    const std::string meldung =
        befehl("qpdf --qdf --object-streams=disable '" + pdf + "' '" + offen + "' 2>&1", status);
    EXPECT_EQ(status, 0) << meldung;
    std::ifstream datei(offen, std::ios::binary);
    const std::string inhalt((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    // The hex is read in groups of four digits as UTF-16 units. A low surrogate joins the unit
    // before it: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    const auto zeichen = [](const std::string& utf16) {
        std::vector<char32_t> aus;
        for (std::size_t i = 0; i + 4 <= utf16.size(); i += 4) {
            const char32_t e = static_cast<char32_t>(std::stoul(utf16.substr(i, 4), nullptr, 16));
            if (e >= 0xDC00 && e < 0xE000 && !aus.empty()) {
                aus.back() = 0x10000 + ((aus.back() - 0xD800) << 10) + (e - 0xDC00);
            } else {
                aus.push_back(e);
            }
        }
        return aus;
    };
    std::set<char32_t> gefunden;
    // A bfchar entry is a pair of source code and target text; a bfrange entry is low code, high
    // code and first target.
    static const std::regex eins("<([0-9a-fA-F]+)>\\s*<([0-9a-fA-F]+)>");
    static const std::regex bereich("<([0-9a-fA-F]+)>\\s*<([0-9a-fA-F]+)>\\s*<([0-9a-fA-F]+)>");
    for (const char* art : {"bfchar", "bfrange"}) {
        const std::string anfang = std::string("begin") + art;
        for (auto a = inhalt.find(anfang); a != std::string::npos; a = inhalt.find(anfang, a + 1)) {
            // The block runs from this "begin" to the next matching "end". Searching on from a + 1
            // finds the following block.
            const std::string block = inhalt.substr(a, inhalt.find(std::string("end") + art, a) - a);
            // Only the single-target form of bfrange is parsed, so the list form must not occur,
            // or characters would be missed.
            EXPECT_EQ(block.find('['), std::string::npos) << "ToUnicode-Bereich als Liste: " << block;
            const std::regex& muster = std::string(art) == "bfchar" ? eins : bereich;
            for (std::sregex_iterator m(block.begin(), block.end(), muster), e; m != e; ++m) {
                if (std::string(art) == "bfchar") {
                    for (char32_t c : zeichen((*m)[2])) gefunden.insert(c);
                    continue;
                }
                const unsigned long von = std::stoul((*m)[1], nullptr, 16);
                const unsigned long bis = std::stoul((*m)[2], nullptr, 16);
                const char32_t erstes = zeichen((*m)[3]).at(0);
                // A range maps consecutive codes to consecutive characters: <01> <03> <0041> gives
                // A, B and C.
                for (unsigned long k = 0; von + k <= bis; ++k) gefunden.insert(erstes + static_cast<char32_t>(k));
            }
        }
    }
    return gefunden;
}

struct Steuerzeichenfall {
    const char* name;
    std::string wert;
    std::vector<std::string> zeilen;  // as printed; "" for an empty line
};

// gtest prints the case by its name instead of the raw bytes of wert.
void PrintTo(const Steuerzeichenfall& f, std::ostream* os) { *os << f.name; }

class PdfEngineSteuerzeichen : public PdfEngineTest, public ::testing::WithParamInterface<Steuerzeichenfall> {};

// Line breaks of every kind end a line, once; a TAB is a space; any other
// control character prints escaped. None reaches the PDF as a glyph: the
// font has none for it and would set a box, or nothing.
TEST_P(PdfEngineSteuerzeichen, KeinSteuerzeichenAlsGlyphe) {
    const char* const vorlage = R"(<quorprint>
  <konfiguration name="swhersteller">
    <komponente name="renderer"><attendant name="Haupt" klasse="TestAttendant"/></komponente>
  </konfiguration>
  <dokument><vordruck name="*"><felder><text>${test.wert}</text></felder></vordruck></dokument>
</quorprint>)";
    Druckdaten daten({{Kennung("/ESt1A/Allgemein/0100201", {1, 1}), GetParam().wert}}, datei());
    ASSERT_EQ(engine_.createPdf(nullptr, &daten, factory_, vorlage, false, 0), 0) << letzteFehlerzeile();

    const std::vector<Gesetzt> gesetzt = gesetzteZeilen(datei());
    ASSERT_FALSE(gesetzt.empty());
    constexpr double kZeilenhoehe = 9.5 * 1.3;
    std::vector<std::string> zeilen;
    for (const Gesetzt& z : gesetzt) {
        const auto nr = static_cast<std::size_t>(std::lround((z.oben - gesetzt.front().oben) / kZeilenhoehe));
        zeilen.resize(std::max(zeilen.size(), nr + 1));
        zeilen[nr] = z.text;
    }
    std::vector<std::string> erwartet = GetParam().zeilen;
    // test.wert appends " (K0100201)" to the whole value, so it lands on the last printed line.
    erwartet.back() += " (K0100201)";
    EXPECT_EQ(zeilen, erwartet);

    const std::set<char32_t> zeichen = abgebildeteZeichen(datei());
    // The 'E' of "Eins" must be mapped. Otherwise no map was read at all and the check below would
    // pass with nothing to check.
    EXPECT_NE(zeichen.count(U'E'), 0u) << "keine ToUnicode-Tabelle gelesen";
    for (char32_t c : zeichen) {
        // The check covers C0 controls, DEL, C1 controls and the line and paragraph separators.
        EXPECT_FALSE(c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029)
            << "Glyphe fuer U+" << std::hex << static_cast<unsigned>(c);
    }
}

// CR LF is one break, while LF CR makes two with an empty line between. Nul needs the explicit
// length 9, because the literal would otherwise end at the zero byte. Other controls print as
// "<U+XXXX>".
INSTANTIATE_TEST_SUITE_P(
    Faelle, PdfEngineSteuerzeichen,
    ::testing::Values(Steuerzeichenfall{"CrLf", "Eins\r\nZwei", {"Eins", "Zwei"}},
                      Steuerzeichenfall{"CrLfLeerzeile", "Eins\r\n\r\nZwei", {"Eins", "", "Zwei"}},
                      Steuerzeichenfall{"Cr", "Eins\rZwei", {"Eins", "Zwei"}},
                      Steuerzeichenfall{"LfCr", "Eins\n\rZwei", {"Eins", "", "Zwei"}},
                      Steuerzeichenfall{"Nel", "Eins\xC2\x85Zwei", {"Eins", "Zwei"}},
                      Steuerzeichenfall{"Zeilentrenner", "Eins\xE2\x80\xA8Zwei", {"Eins", "Zwei"}},
                      Steuerzeichenfall{"Absatztrenner", "Eins\xE2\x80\xA9Zwei", {"Eins", "Zwei"}},
                      Steuerzeichenfall{"Tab", "Eins\tZwei", {"Eins Zwei"}},
                      Steuerzeichenfall{"Nul", std::string("Eins\0Zwei", 9), {"Eins<U+0000>Zwei"}},
                      Steuerzeichenfall{"Bel", "Eins\aZwei", {"Eins<U+0007>Zwei"}},
                      Steuerzeichenfall{"Us", "Eins\x1FZwei", {"Eins<U+001F>Zwei"}},
                      Steuerzeichenfall{"Del", "Eins\x7FZwei", {"Eins<U+007F>Zwei"}},
                      Steuerzeichenfall{"C1", "Eins\xC2\x80Zwei\xC2\x9F", {"Eins<U+0080>Zwei<U+009F>"}},
                      Steuerzeichenfall{"KeinSteuerzeichen", "Eins\xC2\xA1Zwei\xE2\x80\xA6",
                                        {"Eins\xC2\xA1Zwei\xE2\x80\xA6"}}),
    [](const ::testing::TestParamInfo<Steuerzeichenfall>& i) { return std::string(i.param.name); });

std::string achtzigZeilen() {
    std::string name;
    // The 80 lines are A01 to A80; below 10 a "0" pads the number.
    for (int i = 1; i <= 80; ++i) name += (i > 1 ? "\n" : "") + std::string(i < 10 ? "A0" : "A") + std::to_string(i);
    return name;
}

std::string zehntausendZeichen() {
    std::string name;
    // to_string(10000 + i).substr(1) gives four digits (i = 1 gives "0001"). Each token "N0001 "
    // is 6 characters, and the result is cut to exactly 10000.
    for (int i = 1; name.size() < 10000; ++i) name += "N" + std::to_string(10000 + i).substr(1) + " ";
    return name.substr(0, 10000);
}

struct Kopffall {
    const char* name;
    std::string wert;     // of the field the head and the foot show
    // hoechstensSeiten is an upper bound; the page count is taken from the pages that have a foot.
    int hoechstensSeiten;
    bool gekuerzt;        // head and foot end in "…"
};

void PrintTo(const Kopffall& f, std::ostream* os) { *os << f.name; }

class PdfEngineKopfhoehe : public PdfEngineTest, public ::testing::WithParamInterface<Kopffall> {};

// Head and foot show a value of the declaration: they take at most three
// lines each, a longer one shortened with "…" but keeping the end ("Kopf",
// the page numbers); the value prints in full in the body, with every other
// value, on a handful of pages.
TEST_P(PdfEngineKopfhoehe, KopfUndFussLassenDemInhaltPlatz) {
    std::string vorlage = kListe;
    // 11 is the length of "<fusszeile>". The tag is replaced by itself plus "${export.feld} ", so
    // the foot starts with the field's value.
    vorlage.replace(vorlage.find("<fusszeile>"), 11, "<fusszeile>${export.feld} ");
    const Kopffall& f = GetParam();
    Druckdaten daten({{Kennung("/ESt1A/Allgemein/0100201", {1, 1}), f.wert},
                      {Kennung("/ESt1A/Allgemein/0100301", {1, 1}), "Wert-1"},
                      {Kennung("/ESt1A/Kosten/0111602", {1, 1}), "Wert-2"},
                      {Kennung("/Kind/Kosten/0500107", {1, 1}), "Wert-3"}},
                     datei());
    ASSERT_EQ(engine_.createPdf(nullptr, &daten, factory_, vorlage, false, 0), 0) << letzteFehlerzeile();

    std::map<int, std::vector<std::string>> koepfe, fuesse;
    std::string inhalt;
    for (const Gesetzt& z : gesetzteZeilen(datei())) {
        // yMin below 60 pt counts as head, above 780 pt as foot, and everything else as body.
        if (z.oben < 60.0) koepfe[z.seite].push_back(z.text);
        else if (z.oben > 780.0) fuesse[z.seite].push_back(z.text);
        else inhalt += z.text + "\n";
    }
    const int seiten = static_cast<int>(fuesse.size());
    EXPECT_LE(seiten, f.hoechstensSeiten);
    for (int seite = 1; seite <= seiten; ++seite) {
        for (auto* teil : {&koepfe, &fuesse}) {
            const std::vector<std::string>& zeilen = (*teil)[seite];
            ASSERT_GE(zeilen.size(), 1u) << "Seite " << seite;
            EXPECT_LE(zeilen.size(), 3u) << "Seite " << seite;
            std::string text;
            for (const std::string& z : zeilen) text += z + "\n";
            EXPECT_EQ(text.find("\xE2\x80\xA6") != std::string::npos, f.gekuerzt) << text;
            const std::string ende = teil == &koepfe ? "Kopf\n"
                                                     : "Seite " + std::to_string(seite) + " von " +
                                                           std::to_string(seiten) + "\n";
            // The last ende.size() characters are compared; the min keeps substr in range when the
            // text is shorter.
            EXPECT_EQ(text.substr(text.size() - std::min(text.size(), ende.size())), ende) << text;
        }
    }
    std::istringstream woerter(f.wert);
    // Every word of the value must appear in the body, so head and foot may be shortened but the
    // value itself never is.
    for (std::string wort; woerter >> wort;) EXPECT_NE(inhalt.find(wort), std::string::npos) << wort;
    for (const char* wert : {"Wert-1", "Wert-2", "Wert-3", "Schluss"}) {
        EXPECT_NE(inhalt.find(wert), std::string::npos) << wert << "\n" << inhalt.substr(0, 3000);
    }
}

// The short value fits unshortened on one page. The 80 lines and the 10000 characters must be
// shortened in head and foot and stay within 3 and 6 pages.
INSTANTIATE_TEST_SUITE_P(Faelle, PdfEngineKopfhoehe,
                         ::testing::Values(Kopffall{"Normal", "Müller", 1, false},
                                           Kopffall{"AchtzigZeilen", achtzigZeilen(), 3, true},
                                           Kopffall{"ZehntausendZeichen", zehntausendZeichen(), 6, true}),
                         [](const ::testing::TestParamInfo<Kopffall>& i) { return std::string(i.param.name); });

struct Vorlagenfehlerfall {
    const char* name;
    const char* variablen;  // of the template
    const char* text;       // in the head and in the body
    const char* gedruckt;
    const char* meldung;
};

void PrintTo(const Vorlagenfehlerfall& f, std::ostream* os) { *os << f.name; }

class PdfEngineVorlagentext : public PdfEngineTest, public ::testing::WithParamInterface<Vorlagenfehlerfall> {};

// A fault in the template's text is named once per print at level 3; the
// place prints as the template has it, and the print succeeds.
TEST_P(PdfEngineVorlagentext, FehlerWirdEinmalGemeldet) {
    const Vorlagenfehlerfall& f = GetParam();
    // The same text goes into the head and into the body, so on the single page the expected
    // result appears twice while the fault may be reported only once.
    const std::string vorlage = std::string("<quorprint><variablen>") + f.variablen +
                                "</variablen><dokument><kopfzeile>" + f.text + "</kopfzeile><text>" + f.text +
                                "</text></dokument></quorprint>";
    Druckdaten daten(block(), datei());
    ASSERT_EQ(engine_.createPdf(nullptr, &daten, factory_, vorlage, false, 0), 0) << letzteFehlerzeile();
    int status = 0;
    const std::string text = befehl("pdftotext '" + datei() + "' - 2>&1", status);
    std::size_t gedruckt = 0;
    for (auto pos = text.find(f.gedruckt); pos != std::string::npos; pos = text.find(f.gedruckt, pos + 1)) ++gedruckt;
    EXPECT_EQ(gedruckt, 2u) << text;
    std::vector<std::string> meldungen;
    for (const auto& e : log_.eintraege()) {
        // Entries at level 3 and above are collected; exactly one is allowed, whatever its level.
        if (e.level >= 3) meldungen.push_back(e.text);
    }
    ASSERT_EQ(meldungen.size(), 1u) << ::testing::PrintToString(meldungen);
    EXPECT_NE(meldungen[0].find(f.meldung), std::string::npos) << meldungen[0];
}

// A self-reference stops after one expansion and keeps "${a}" as it is. With the pair a and b, the
// chain stops when a comes back ("AB${a}"). A '{' without a closing '}' stays as printed while
// "${ort}" after it still resolves. v1 to v4 expand, and "${v5}" stays beyond four levels.
INSTANTIATE_TEST_SUITE_P(
    Faelle, PdfEngineVorlagentext,
    ::testing::Values(
        Vorlagenfehlerfall{"BeziehtSichAufSich", R"(<variable name="a" wert="AAAAA${a}BBBBB"/>)", "[${a}]",
                           "[AAAAA${a}BBBBB]", "Die Variable 'a' verweist auf sich selbst"},
        Vorlagenfehlerfall{"UeberEineAndere", R"(<variable name="a" wert="A${b}"/><variable name="b" wert="B${a}"/>)",
                           "[${a}]", "[AB${a}]", "Die Variable 'a' verweist auf sich selbst"},
        Vorlagenfehlerfall{"OhneSchluss", R"(<variable name="ort" wert="Köln"/>)", "[${name bis ${ort}]",
                           "[${name bis Köln]", "'${name' hat kein schliessendes '}'"},
        Vorlagenfehlerfall{"ZuTief",
                           R"(<variable name="v1" wert="1${v2}"/><variable name="v2" wert="2${v3}"/>
                              <variable name="v3" wert="3${v4}"/><variable name="v4" wert="4${v5}"/>
                              <variable name="v5" wert="5"/>)",
                           "[${v1}]", "[1234${v5}]", "bei der Variablen 'v5' tiefer als 4 Ebenen"}),
    [](const ::testing::TestParamInfo<Vorlagenfehlerfall>& i) { return std::string(i.param.name); });

} // namespace
