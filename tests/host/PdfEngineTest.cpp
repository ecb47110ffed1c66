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

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace print2 = quor::print2;
namespace iface = quor::plugin2::iface;
namespace standin = quor::plugin2::standin;

namespace {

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

// A block of values; Kennzahl "K" + field id, Sachbereich by the section.
class Druckdaten : public iface::IPrintDaten {
public:
    Druckdaten(Werte werte, std::string datei) : werte_(std::move(werte)), datei_(std::move(datei)) {}
    std::string getWert(const iface::IPrintIdentifier&) const override { return {}; }
    iface::IPrintDatenIterator* getIterator() const override { return new Iterator(werte_, 0); }
    std::string getFeldname(const iface::IPrintIdentifier& id) const override { return id.getFeldId(); }
    std::string getKennzahl(const iface::IPrintIdentifier& id) const override {
        return "K" + id.getFeldId().substr(id.getFeldId().rfind('/') + 1);
    }
    std::string getFeldtyp(const iface::IPrintIdentifier&) const override { return "String"; }
    std::string getSachbereich(const iface::IPrintIdentifier& id) const override {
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
        return getFeldIterator(feld, it);
    }
    bool getPfadName(const std::string&, std::string&) const override { return false; }
    int getBlockIndex() const override { return 0; }
    int getBlockAnzahl() const override { return 1; }
    std::string getDateiname() const override { return datei_; }
    void setKennzahlenAusblenden(bool) override {}

    mutable standin::ControlData steuerdaten_;

private:
    Werte werte_;
    std::string datei_;
};

std::vector<std::string>& ereignisse() {
    static std::vector<std::string> liste;
    return liste;
}

// Records every event; publishes the value of each field as "test.wert".
class TestAttendant : public print2::IteratorAttendant {
public:
    void beginIteration(print2::FormatState*, void*) override {
        std::string modus;
        getParameterMap()->getStringVariable("modus", modus);
        ereignisse().push_back("beginIteration " + getName() + " " + modus);
    }
    void endIteration(print2::FormatState*, void*) override { ereignisse().push_back("endIteration"); }
    void beginBlock(print2::FormatState* s, void*) override {
        ereignisse().push_back("beginBlock");
        s->getVariables(2)->setStringVariable("block.marke", "im Block");
    }
    void endBlock(print2::FormatState*, void*) override { ereignisse().push_back("endBlock"); }
    void beginPrintout(print2::FormatState* s, print2::FormatTemplateInstanceAbstract* v, int nr) override {
        ereignisse().push_back("beginPrintout " + v->getTemplate() + " " + std::to_string(nr));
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
        s->getVariables(2)->setStringVariable("test.wert", f->getWert() + " (" + f->getKennzahl() + ")");
    }
    void endField(print2::FormatState* s, void*, const print2::IntrusivePtr<print2::DataField>& f) override {
        ereignisse().push_back("endField");
        s->getVariables(1)->setStringVariable("letztes.feld", f->getWert());
    }
};

// True when its parameter "antwort" is "ja".
class TestBedingung : public print2::FormatConditionalAssignmentPredicate {
public:
    bool evaluate(print2::FormatState*, void*) override {
        std::string antwort;
        return getParameter("antwort", antwort) && antwort == "ja";
    }
};

// Exports "export.name" from its parameter and the first field of the block.
class TestFixierung : public print2::FormatFixationExternalClass {
public:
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
    <fusszeile>Fuß Seite ${seite.nummer}</fusszeile>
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

std::string befehl(const std::string& kommando, int& status) {
    std::string aus;
    FILE* p = ::popen(kommando.c_str(), "r");
    if (p == nullptr) {
        status = -1;
        return aus;
    }
    char puffer[4096];
    for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, p)) > 0;) aus.append(puffer, n);
    status = ::pclose(p);
    return aus;
}

class PdfEngineTest : public ::testing::Test {
protected:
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
        std::system(("rm -rf '" + ordner_ + "'").c_str());
    }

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
        for (const auto& e : log_.eintraege()) if (e.level == 4) zeile = e.text;
        return zeile;
    }

    standin::XercesSession xerces_;
    standin::FactoryTableRestorer restorer_;
    standin::RecordingLogger log_;
    std::string ordner_;
    print2::ObjectFactory factory_;
    print2::PdfEngine engine_;
};

TEST_F(PdfEngineTest, JedeElementartLandetImPdf) {
    Druckdaten daten(block(), datei());
    ASSERT_EQ(engine_.createPdf(nullptr, &daten, factory_, kVorlage, false, 0), 0) << letzteFehlerzeile();

    int status = 0;
    const std::string text = befehl("pdftotext -layout '" + datei() + "' - 2>&1", status);
    ASSERT_EQ(status, 0) << "pdftotext (poppler-utils) fehlt oder scheitert: " << text;
    for (const char* erwartet :
         {"Kopf Jürgen Weiß", "Fuß Seite 1", "Fuß Seite 2", "Überschrift Größe", "Grüße aus Köln", "Feld: Müller",
          "fehlt=[]", "geheim=[]", "Bedingung gilt", "Ort stimmt", "Marke: im Block", "nach dem Block: []",
          "Hauptvordruck Nr. 1", "Name der Person", "Müller (K0100201)", "0100301", "Jörg (K0100301)",
          "vorher: Müller", "Erste Zeile", "Zweite Zeile", "Anlage Kind Nr. 1", "Anlage Kind Nr. 2",
          "0500107 = Jonas (K0500107)", "0500107 = Lena", "Ende []"}) {
        EXPECT_NE(text.find(erwartet), std::string::npos) << erwartet << "\n" << text;
    }
    for (const char* fehlt : {"Bedingung gilt nicht", "Ort fehlt", "5133081508159", "GEHEIM"}) {
        EXPECT_EQ(text.find(fehlt), std::string::npos) << fehlt << "\n" << text;
    }
    const std::string pruefung = befehl("qpdf --check '" + datei() + "' 2>&1", status);
    EXPECT_EQ(status, 0) << "qpdf --check: " << pruefung;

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

class PdfEngineFehler : public PdfEngineTest, public ::testing::WithParamInterface<Fehlerfall> {};

TEST_P(PdfEngineFehler, KeinPdfUndEinKlarerGrund) {
    Druckdaten daten(block(), datei());
    EXPECT_EQ(engine_.createPdf(nullptr, &daten, factory_, GetParam().vorlage, false, 0), print2::PdfEngine::RC_FEHLER);
    EXPECT_NE(letzteFehlerzeile().find(GetParam().meldung), std::string::npos) << letzteFehlerzeile();
    EXPECT_FALSE(gibtEs(datei()));
}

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
        Fehlerfall{"ExterneEntitaet",
                   "<!DOCTYPE quorprint [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><quorprint><dokument><text>&e;</text></dokument></quorprint>",
                   "kein wohlgeformtes XML"}),
    [](const ::testing::TestParamInfo<Fehlerfall>& i) { return std::string(i.param.name); });

TEST_F(PdfEngineTest, OhneDateinamenEntstehtNichts) {
    Druckdaten daten(block(), "");
    EXPECT_EQ(engine_.createPdf(nullptr, &daten, factory_, kVorlage, false, 0), print2::PdfEngine::RC_FEHLER);
    EXPECT_EQ(letzteFehlerzeile(), "Fuer den Ausdruck ist kein PDF-Dateiname angegeben");
    EXPECT_TRUE(ereignisse().empty());
}

TEST_F(PdfEngineTest, NichtSchreibbaresZielMeldetDenNamen) {
    Druckdaten daten(block(), ordner_ + "/fehlt/druck.pdf");
    EXPECT_EQ(engine_.createPdf(nullptr, &daten, factory_, kVorlage, false, 0), print2::PdfEngine::RC_FEHLER);
    EXPECT_EQ(letzteFehlerzeile(), "PDF-Datei kann nicht geschrieben werden: " + ordner_ + "/fehlt/druck.pdf");
}

TEST_F(PdfEngineTest, VorschauSetztDenDruckmodusEins) {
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
    daten.steuerdaten_.setVorschau(true);
    ASSERT_EQ(engine_.createPdf(nullptr, &daten, factory_, vorlage, false, 0), 0);
    EXPECT_EQ(ereignisse(), (std::vector<std::string>{"modus 2 2", "modus 1 2"}));
}

TEST_F(PdfEngineTest, AusnahmenDerDruckklassenGehenAnDenAufrufer) {
    class Wirft : public TestBedingung {
    public:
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
