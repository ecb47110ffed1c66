/*
 * Tests PrintUtils. It checks the PDF name built for each data block and the information text and
 * layout of the embedded template. It checks where the page description comes from (settings text,
 * a file path, or the compressed embedded block) and how it fails. It also runs printNutzdaten's
 * loop over data blocks against a recording engine. Fixtures swap FactoryTable entries for a
 * RecordingLogger and Einstellungen and restore them afterwards. Failure tests count log entries
 * above level 2, so an extra warning breaks them.
 */
#include "comp/quorzrv2/DruckvorlageInfo.h"
#include "comp/quorzrv2/print/PrintUtils.h"
#include "comp/quorzrv2/SichererDateinamensteil.h"
#include "host/standin/FactoryTable.h"
#include "host/standin/HostLogger.h"
#include "host/standin/PluginContext.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <cstring>
#include <unistd.h>
#include <vector>

namespace iface = quor::plugin2::iface;
namespace standin = quor::plugin2::standin;
using namespace quor::zrv2;

namespace {

struct NamensFall {
    const char* basis;
    const char* ticket;
    // True when more than one block is printed; only then is the name changed.
    bool mehrere;
    const char* erwartet;
};

// With mehrere false the name is returned as given, even with "%t". With mehrere true every "%t"
// is replaced by the ticket. A name without "%t" gets "_" plus the ticket before its extension, or
// at the end when there is no extension.
const NamensFall kNamen[] = {
    {"/tmp/out/Erkl.pdf", "A1", false, "/tmp/out/Erkl.pdf"},
    {"/tmp/out/Erkl_%t.pdf", "A1", false, "/tmp/out/Erkl_%t.pdf"},  // one block: "%t" stays
    {"/tmp/out/Erkl_%t.pdf", "A1", true, "/tmp/out/Erkl_A1.pdf"},
    {"/tmp/out/Erkl_%t.pdf", "B2", true, "/tmp/out/Erkl_B2.pdf"},
    {"/tmp/%t/Erkl_%t.pdf", "A1", true, "/tmp/A1/Erkl_A1.pdf"},     // every "%t" of the whole path
    {"/tmp/out/Erkl.pdf", "A1", true, "/tmp/out/Erkl_A1.pdf"},
    {"/tmp/out/Erkl.pdf", "B2", true, "/tmp/out/Erkl_B2.pdf"},
    {"Erkl.pdf", "A1", true, "Erkl_A1.pdf"},
    {"/tmp/out/Erkl", "A1", true, "/tmp/out/Erkl_A1"},
};

TEST(PrintUtilsPdfName, TabelleDerFaelle) {
    // Relies on the default factories to supply the file-path object, unlike the test below.
    standin::PluginContext context("test");
    for (const NamensFall& f : kNamen) {
        EXPECT_EQ(PrintUtils::getPdfFileName(&context, f.basis, f.ticket, f.mehrere), f.erwartet)
            << f.basis << " " << f.ticket << " " << f.mehrere;
    }
}

TEST(PrintUtilsPdfName, OhneDateipfadFactoryLeer) {
    // The restorer puts the factory table back when the test ends, because the file-path factory
    // is removed here.
    standin::FactoryTableRestorer restorer;
    standin::RecordingLogger log;
    standin::FactoryTable::installTyped<iface::FACTORY_LOGGER>([&log](iface::IPluginContext*) { return &log; });
    // Without a file-path factory the name is empty and a level 4 line is logged. A factory that
    // returns null adds the second line.
    standin::FactoryTable::withdraw(iface::FACTORY_DATEIPFAD);
    EXPECT_EQ(PrintUtils::getPdfFileName(nullptr, "/tmp/a.pdf", "A", true), "");
    standin::FactoryTable::installTyped<iface::FACTORY_DATEIPFAD>([](iface::IPluginContext*) { return nullptr; });
    EXPECT_EQ(PrintUtils::getPdfFileName(nullptr, "/tmp/a.pdf", "A", true), "");
    const auto zeilen = log.eintraege();
    // Exactly two entries, one per failed call.
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0].level, 4);
    EXPECT_EQ(zeilen[0].text, "Factory fuer Dateipfad-Klasse konnte nicht instanziiert werden");
    EXPECT_EQ(zeilen[1].text, "Kann Dateipfad-Objekt nicht instanziieren");
}

TEST(PrintUtilsDruckvorlage, InformationstextUndEingebetteteVorlage) {
    const DruckvorlageInfo& info = estDruckvorlage();
    // The information text is the file name and the label joined by '*'; the empty template gives
    // just "*".
    EXPECT_EQ(PrintUtils::getDruckvorlageInformation(info), "2018_10.xml*1.4-2.10");
    EXPECT_EQ(PrintUtils::getDruckvorlageInformation(leereDruckvorlage()), "*");

    // The block: a zlib stream (78 DA) and the tag with both sizes, then a zero byte.
    const unsigned char* daten = estDruckvorlageDaten();
    // The last byte is a terminating zero and is left out of the block string.
    const int laenge = estDruckvorlageLaenge();
    ASSERT_GT(laenge, 50);
    EXPECT_EQ(daten[0], 0x78);
    EXPECT_EQ(daten[1], 0xDA);
    EXPECT_EQ(daten[laenge - 1], 0);
    const std::string block(reinterpret_cast<const char*>(daten), static_cast<std::size_t>(laenge - 1));
    // The tag is searched from the end. Its first number equals tagStart, so it is the compressed
    // length, and its second is the unpacked size.
    const auto tagStart = block.rfind("@(#)DruckVorlage|");
    ASSERT_NE(tagStart, std::string::npos);
    const std::string tag = block.substr(tagStart);
    const std::string erwartet =
        "@(#)DruckVorlage|" + std::to_string(tagStart) + "|" + std::to_string(info.groesse) + "|2018_10.xml";
    EXPECT_EQ(tag, erwartet);

    std::string text(static_cast<std::size_t>(info.groesse), '\0');
    uLongf ziel = static_cast<uLongf>(info.groesse);
    // Only the bytes before the tag are handed to uncompress, and the output must fill exactly
    // groesse bytes.
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(&text[0]), &ziel, daten, static_cast<uLong>(tagStart)), Z_OK);
    EXPECT_EQ(ziel, static_cast<uLongf>(info.groesse));
    EXPECT_NE(text.find("<quorprint template=\"est\" vr-veranlagungszeitraum=\"2018\" vr-datenart=\"10\" "
                        "vr-label=\"1.4-2.10\""),
              std::string::npos);
    // Each attendant and condition class named in the template must appear as a quoted attribute
    // value.
    for (const char* klasse : {"PropertyPublisherAttendant", "EStGenericIteratorAttendant", "EStVorbereitung",
                               "Bedingung_nichtFuerFABestimmt", "Bedingung_hatKennzahl_istSachbereichswechsel",
                               "Bedingung_hatKennzahl_keinSachbereichswechsel", "Bedingung_hatMZI_1",
                               "Bedingung_hatMZI_1_istSachbereichswechsel", "Bedingung_hatUSB",
                               "Bedingung_hatUSB_hatKennzahl", "Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel",
                               "Bedingung_mitSendAuthVersendet", "Bedingung_istFZDoderKEeU"}) {
        EXPECT_NE(text.find(std::string("\"") + klasse + "\""), std::string::npos) << klasse;
    }
}

} // namespace

// ---- template choice and print loop ------------------------------------------------------------

#include "comp/quorzrv2/ZRVNutzdatenListe.h"
#include "host/print2/IPrintEngine.h"
#include "host/standin/Einstellungen.h"
#include "host/standin/ProcessingRequest.h"
#include "host/standin/StandardFactories.h"

#include <fstream>
#include <stdexcept>

namespace {

// Fixture for page descriptions. The logger and settings factories point at members, so a test
// chooses the template through einstellungen_.
class DruckTest : public ::testing::Test {
protected:
    DruckTest() {
        standin::FactoryTable::installTyped<iface::FACTORY_LOGGER>([this](iface::IPluginContext*) { return &log_; });
        standin::FactoryTable::installTyped<iface::FACTORY_EINSTELLUNGEN>(
            [this](iface::IPluginContext*) { return &einstellungen_; });
    }
    bool geloggt(int level, const std::string& text) const {
        for (const auto& e : log_.eintraege()) {
            if (e.level == level && e.text == text) return true;
        }
        return false;
    }
    // Runs getPageDescription on the embedded block with the given info, keeps the returned flag
    // in ergebnis_, and returns the text. Passing a changed info makes the size check fail.
    std::string vorlage(const DruckvorlageInfo& info = estDruckvorlage()) {
        std::string text;
        ergebnis_ = PrintUtils::getPageDescription(&context_, estDruckvorlageDaten(),
                                                   static_cast<unsigned long>(estDruckvorlageLaenge()), info, text);
        return text;
    }

    standin::FactoryTableRestorer restorer_;
    standin::RecordingLogger log_;
    standin::Einstellungen einstellungen_;
    standin::PluginContext context_{"test"};
    bool ergebnis_ = false;
};

TEST_F(DruckTest, OhneEinstellungDieEingebetteteVorlageOhneMeldung) {
    const std::string text = vorlage();
    EXPECT_TRUE(ergebnis_);
    EXPECT_EQ(text.size(), static_cast<std::size_t>(estDruckvorlage().groesse));
    EXPECT_EQ(text.compare(0, 5, "<?xml"), 0);
    // With no settings entry the embedded template is unpacked, and nothing above level 2 is
    // logged.
    for (const auto& e : log_.eintraege()) EXPECT_LE(e.level, 2) << e.text;
}

TEST_F(DruckTest, VorlageAusDenEinstellungen) {
    // A settings value that holds an XML preamble is used as the template text, including text
    // before the preamble, and this is logged at level 2.
    einstellungen_.setText(PrintUtils::DRUCKVORLAGE_EINSTELLUNG, "Vorspann <?xml version=\"1.0\"?><quorprint/>");
    EXPECT_EQ(vorlage(), "Vorspann <?xml version=\"1.0\"?><quorprint/>");
    EXPECT_TRUE(ergebnis_);
    EXPECT_TRUE(geloggt(2, "quor::zrv2::PrintUtils::getPageDescription  Externe Druckvorlage verwendet"));

    char muster[] = "/tmp/vorlageXXXXXX";
    const int fd = ::mkstemp(muster);
    ASSERT_GE(fd, 0);
    ::close(fd);
    // A value without a preamble is taken as a file path. mkstemp gives a unique file, which is
    // written and then named in the settings.
    std::ofstream(muster) << "<quorprint><dokument/></quorprint>";
    einstellungen_.setText(PrintUtils::DRUCKVORLAGE_EINSTELLUNG, muster);
    EXPECT_EQ(vorlage(), "<quorprint><dokument/></quorprint>");
    EXPECT_TRUE(geloggt(2, "Die in den Einstellungen uebergebene Druckvorlage enthaelt keine XML-Praeambel. "
                           "Interpretiere sie als Dateipfad."));
    ::unlink(muster);

    // Template text without preamble goes to the engine as it is.
    einstellungen_.setText(PrintUtils::DRUCKVORLAGE_EINSTELLUNG, "\n <quorprint><dokument/></quorprint>");
    EXPECT_EQ(vorlage(), "\n <quorprint><dokument/></quorprint>");
    EXPECT_TRUE(ergebnis_);
}

struct UnbrauchbareVorlage {
    const char* name;
    const char* pfad;     // below a fresh folder; "" is the folder itself
    const char* inhalt;   // written to the path unless null
    const char* meldung;  // after the quoted path
    // Start of the expected message: missing files and folders use one wording, and bad XML
    // another.
    const char* meldungsanfang;
};

class UnbrauchbareVorlagen : public DruckTest, public ::testing::WithParamInterface<UnbrauchbareVorlage> {};

// A template the settings name and that cannot be used fails the print with
// one line naming the file and the cause; the embedded one does not stand in.
TEST_P(UnbrauchbareVorlagen, ScheiternMitDateiUndGrund) {
    char muster[] = "/tmp/vorlagenordnerXXXXXX";
    ASSERT_NE(::mkdtemp(muster), nullptr);
    const std::string ordner = muster;
    // An empty pfad names the folder itself, for the directory case.
    const std::string pfad = *GetParam().pfad == '\0' ? ordner : ordner + "/" + GetParam().pfad;
    if (GetParam().inhalt != nullptr) std::ofstream(pfad) << GetParam().inhalt;
    einstellungen_.setText(PrintUtils::DRUCKVORLAGE_EINSTELLUNG, pfad);
    EXPECT_EQ(vorlage(), "");
    EXPECT_FALSE(ergebnis_);
    std::vector<std::string> fehler;
    for (const auto& e : log_.eintraege()) {
        // Only entries above level 2 count as errors, and exactly one is expected.
        if (e.level > 2) fehler.push_back(e.text);
    }
    ASSERT_EQ(fehler.size(), 1u);
    // rfind from position 0 tests that the message starts with the prefix, the quoted path and the
    // cause, so text after the cause, such as a column, may differ.
    EXPECT_EQ(fehler[0].rfind(std::string(GetParam().meldungsanfang) + " \"" + pfad + "\" " + GetParam().meldung, 0), 0u)
        << fehler[0];
    ::unlink((ordner + "/vorlage.xml").c_str());
    ::rmdir(ordner.c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, UnbrauchbareVorlagen,
    ::testing::Values(
        UnbrauchbareVorlage{"Fehlt", "fehlt.xml", nullptr, "wurde nicht gefunden",
                            "Die in den Einstellungen uebergebene Druckvorlage"},
        UnbrauchbareVorlage{"Verzeichnis", "", nullptr, "ist ein Verzeichnis, keine Datei",
                            "Die in den Einstellungen uebergebene Druckvorlage"},
        UnbrauchbareVorlage{"KeinXml", "vorlage.xml", "Name;Vorname\n", "ist kein wohlgeformtes XML: Zeile 1, Spalte 1",
                            "Die Druckvorlage"},
        UnbrauchbareVorlage{"Abgebrochen", "vorlage.xml", "<quorprint>\n<dokument>\n</quorprint>",
                            "ist kein wohlgeformtes XML: Zeile 3", "Die Druckvorlage"}),
    [](const ::testing::TestParamInfo<UnbrauchbareVorlage>& i) { return std::string(i.param.name); });

TEST_F(DruckTest, EntpackenMussDieBeschriebeneGroesseErgeben) {
    DruckvorlageInfo zuGross = estDruckvorlage();
    zuGross.groesse += 10;  // the stream yields fewer bytes than described
    EXPECT_EQ(vorlage(zuGross), "");
    EXPECT_FALSE(ergebnis_);
    DruckvorlageInfo zuKlein = estDruckvorlage();
    // A size that is too small also fails, so the size must match exactly.
    zuKlein.groesse -= 10;
    EXPECT_EQ(vorlage(zuKlein), "");
    EXPECT_FALSE(ergebnis_);

    std::string text;
    // 200 'x' bytes are no zlib stream, so unpacking fails and the text stays empty.
    const std::string kaputt(200, 'x');
    EXPECT_FALSE(PrintUtils::getPageDescription(&context_, reinterpret_cast<const unsigned char*>(kaputt.data()),
                                                kaputt.size(), estDruckvorlage(), text));
    EXPECT_EQ(text, "");
    // A null block with the empty template info fails with a level 4 message.
    EXPECT_FALSE(PrintUtils::getPageDescription(&context_, nullptr, 0, leereDruckvorlage(), text));
    EXPECT_TRUE(geloggt(4, "Es ist keine Druckvorlage vorhanden"));
}

// Records each call; fails on call `scheitertBei` (from 1) with 4711, or throws there.
class Engine : public quor::print2::IPrintEngine {
public:
    // Records the name, the one-or-many flag, the template text and the block position for each
    // call, for example "/tmp/out/Erkl_A1.pdf mehrere V 0/2". The count is at least 1 after
    // push_back, so scheitertBei 0 never matches and the default engine always returns 0.
    int createPdf(iface::IProcessingRequest*, iface::IPrintDaten* daten, quor::print2::ObjectFactory&,
                  const std::string& vorlage, bool mehrere, int) override {
        aufrufe.push_back(daten->getDateiname() + (mehrere ? " mehrere" : " einer") + " " + vorlage + " " +
                          std::to_string(daten->getBlockIndex()) + "/" + std::to_string(daten->getBlockAnzahl()));
        if (static_cast<int>(aufrufe.size()) == scheitertBei) {
            if (werfen) throw std::runtime_error("kaputt");
            return 4711;
        }
        return 0;
    }
    std::vector<std::string> aufrufe;
    int scheitertBei = 0;
    bool werfen = false;
};

class DruckschleifeTest : public DruckTest {
protected:
    // Builds a list of empty blocks that differ only in their ticket and hands it to the request.
    void bloecke(const std::vector<std::string>& tickets) {
        auto* liste = new ZRVNutzdatenListe();
        for (const auto& t : tickets) {
            boost::shared_ptr<ZRVDaten> block(new ZRVDaten());
            block->setNutzdatenticket(t);
            liste->add(block);
        }
        request_.setNutzdaten(liste);
    }
    // Calls the print loop with template text "V", which the engine records.
    int drucke() { return PrintUtils::printNutzdaten(&context_, &request_, &engine_, factory_, nullptr, "V", nullptr); }

    standin::ProcessingRequest request_{""};
    Engine engine_;
    quor::print2::ObjectFactory factory_;
};

TEST_F(DruckschleifeTest, LeereListeRuftDieEngineNicht) {
    bloecke({});
    // An empty list still logs start and end with 0 blocks, and returns 0.
    EXPECT_EQ(drucke(), 0);
    EXPECT_TRUE(engine_.aufrufe.empty());
    EXPECT_TRUE(geloggt(2, "Beginne PDF-Erstellung von 0 Nutzdatenbloecken"));
    EXPECT_TRUE(geloggt(2, "Beende PDF-Erstellung: Keine Fehler"));
}

TEST_F(DruckschleifeTest, EinBlockBehaeltDenNamen) {
    bloecke({"A1"});
    request_.controlData().setPdfName("/tmp/out/Erkl_%t.pdf");
    EXPECT_EQ(drucke(), 0);
    // With one block the name keeps "%t", as in the name table, and the engine sees index 0 of 1.
    EXPECT_EQ(engine_.aufrufe, (std::vector<std::string>{"/tmp/out/Erkl_%t.pdf einer V 0/1"}));
    EXPECT_TRUE(geloggt(1, "Beginn PDF-Erstellung des 0-ten Nutzdatenblocks"));
    EXPECT_TRUE(geloggt(1, "Beende PDF-Erstellung des 0-ten Nutzdatenblocks: Keine Fehler"));
}

TEST_F(DruckschleifeTest, MehrereBloeckeTragenIhrTicket) {
    bloecke({"A1", "B2"});
    request_.controlData().setPdfName("/tmp/out/Erkl.pdf");
    EXPECT_EQ(drucke(), 0);
    // Each block gets its own name with its ticket and its index out of the total.
    EXPECT_EQ(engine_.aufrufe, (std::vector<std::string>{"/tmp/out/Erkl_A1.pdf mehrere V 0/2",
                                                         "/tmp/out/Erkl_B2.pdf mehrere V 1/2"}));
}

TEST_F(DruckschleifeTest, FehlerImZweitenVonDreiBeendet) {
    bloecke({"A", "B", "C"});
    request_.controlData().setPdfName("/tmp/out/Erkl.pdf");
    engine_.scheitertBei = 2;
    // The engine's error code is returned, and the loop stops after the failing second block, so
    // the third is never printed.
    EXPECT_EQ(drucke(), 4711);
    EXPECT_EQ(engine_.aufrufe.size(), 2u);
    EXPECT_TRUE(geloggt(4, "Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = 4711"));
    EXPECT_TRUE(geloggt(2, "Beende PDF-Erstellung: Fehler sind aufgetreten"));
}

TEST_F(DruckschleifeTest, AusnahmeWirdZumDruckfehler) {
    bloecke({"A"});
    engine_.scheitertBei = 1;
    engine_.werfen = true;
    // A thrown exception is caught, logged with its message, and turned into the code 610001001.
    EXPECT_EQ(drucke(), 610001001);
    EXPECT_TRUE(geloggt(4, "Es wurde eine Ausnahme beim Druck erzeugt und gefangen: kaputt"));
}

TEST_F(DruckschleifeTest, UnsicheresTicketVerhindertJedenDruck) {
    // Tickets with path parts, dots, blanks or no text are refused before any block is printed,
    // including the first block A.
    for (const char* ticket : {"../x", "a/b", "..", "", "a b"}) {
        bloecke({"A", ticket});
        // Clears the engine's record for each ticket, because the loop reuses the fixture's
        // engine.
        engine_.aufrufe.clear();
        EXPECT_EQ(drucke(), 610501004) << ticket;
        EXPECT_TRUE(engine_.aufrufe.empty()) << ticket;
        EXPECT_TRUE(geloggt(4, unsicheresTicketMeldung(ticket))) << ticket;
    }
}

TEST_F(DruckschleifeTest, OhneNutzdatenlisteDruckfehler) {
    // bloecke is never called, so the request has no data list; the loop logs an error and returns
    // 610001001.
    EXPECT_EQ(drucke(), 610001001);
    EXPECT_TRUE(geloggt(4, "Keine Nutzdaten vorhanden"));
}

} // namespace
