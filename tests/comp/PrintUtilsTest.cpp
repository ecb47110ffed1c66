#include "comp/quorzrv2/DruckvorlageInfo.h"
#include "comp/quorzrv2/print/PrintUtils.h"
#include "host/standin/FactoryTable.h"
#include "host/standin/HostLogger.h"
#include "host/standin/PluginContext.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <cstring>

namespace iface = quor::plugin2::iface;
namespace standin = quor::plugin2::standin;
using namespace quor::zrv2;

namespace {

struct NamensFall {
    const char* basis;
    const char* ticket;
    bool mehrere;
    const char* erwartet;
};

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
    standin::PluginContext context("test");
    for (const NamensFall& f : kNamen) {
        EXPECT_EQ(PrintUtils::getPdfFileName(&context, f.basis, f.ticket, f.mehrere), f.erwartet)
            << f.basis << " " << f.ticket << " " << f.mehrere;
    }
}

TEST(PrintUtilsPdfName, OhneDateipfadFactoryLeer) {
    standin::FactoryTableRestorer restorer;
    standin::RecordingLogger log;
    standin::FactoryTable::installTyped<iface::FACTORY_LOGGER>([&log](iface::IPluginContext*) { return &log; });
    standin::FactoryTable::withdraw(iface::FACTORY_DATEIPFAD);
    EXPECT_EQ(PrintUtils::getPdfFileName(nullptr, "/tmp/a.pdf", "A", true), "");
    standin::FactoryTable::installTyped<iface::FACTORY_DATEIPFAD>([](iface::IPluginContext*) { return nullptr; });
    EXPECT_EQ(PrintUtils::getPdfFileName(nullptr, "/tmp/a.pdf", "A", true), "");
    const auto zeilen = log.eintraege();
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0].level, 4);
    EXPECT_EQ(zeilen[0].text, "Factory fuer Dateipfad-Klasse konnte nicht instanziiert werden");
    EXPECT_EQ(zeilen[1].text, "Kann Dateipfad-Objekt nicht instanziieren");
}

TEST(PrintUtilsDruckvorlage, InformationstextUndEingebetteteVorlage) {
    const DruckvorlageInfo& info = estDruckvorlage();
    EXPECT_EQ(PrintUtils::getDruckvorlageInformation(info), "2018_10.xml*1.4-2.10");
    EXPECT_EQ(PrintUtils::getDruckvorlageInformation(leereDruckvorlage()), "*");

    // The block: a zlib stream (78 DA) and the tag with both sizes, then a zero byte.
    const unsigned char* daten = estDruckvorlageDaten();
    const int laenge = estDruckvorlageLaenge();
    ASSERT_GT(laenge, 50);
    EXPECT_EQ(daten[0], 0x78);
    EXPECT_EQ(daten[1], 0xDA);
    EXPECT_EQ(daten[laenge - 1], 0);
    const std::string block(reinterpret_cast<const char*>(daten), static_cast<std::size_t>(laenge - 1));
    const auto tagStart = block.rfind("@(#)DruckVorlage|");
    ASSERT_NE(tagStart, std::string::npos);
    const std::string tag = block.substr(tagStart);
    const std::string erwartet =
        "@(#)DruckVorlage|" + std::to_string(tagStart) + "|" + std::to_string(info.groesse) + "|2018_10.xml";
    EXPECT_EQ(tag, erwartet);

    std::string text(static_cast<std::size_t>(info.groesse), '\0');
    uLongf ziel = static_cast<uLongf>(info.groesse);
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(&text[0]), &ziel, daten, static_cast<uLong>(tagStart)), Z_OK);
    EXPECT_EQ(ziel, static_cast<uLongf>(info.groesse));
    EXPECT_NE(text.find("<quorprint template=\"est\" vr-veranlagungszeitraum=\"2018\" vr-datenart=\"10\" "
                        "vr-label=\"1.4-2.10\""),
              std::string::npos);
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
