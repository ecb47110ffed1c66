/*
 * Tests ErklSteuerWriter::write, which turns the single ZRVErklDaten block in a request's
 * ZRVNutzdatenListe into NDS-XML text. It uses the field metadata of erkltest::TestMeta and a
 * table of container renames. The output is checked by reading it back with
 * ErklaerungssteuerReader and by searching the text for forms, rows and escapes. On failure, write
 * returns a code, leaves the request output empty and logs a level 4 line. Progress goes to the
 * FACTORY_FORTSCHRITT object once per written form and once at the end.
 */
#include "comp/quorzrv2/ErklSteuerWriter.h"
#include "comp/quorzrv2/ErklaerungssteuerReader.h"
#include "comp/quorzrv2/ZRVNutzdatenListe.h"
#include "comp/ErklTestMeta.h"
#include "host/standin/FactoryTable.h"
#include "host/standin/Fortschritt.h"
#include "host/standin/HostLogger.h"
#include "host/standin/ProcessingRequest.h"
#include "host/standin/XercesSession.h"

#include <boost/shared_ptr.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace iface = quor::plugin2::iface;
namespace standin = quor::plugin2::standin;
using quor::zrv2::ErklaerungssteuerReader;
using quor::zrv2::ErklSteuerWriter;
using quor::zrv2::ZRVErklDaten;
using quor::zrv2::ZRVIdentifier;
using quor::zrv2::ZRVNutzdatenListe;

namespace {

// Kind forms are written under the name Kinder. The empty name for Vorsatzdat keeps that container
// out of the form list, while its Erstelldatum still appears as its own element.
const ErklSteuerWriter::Umbenennungen kUmbenennungen{{"Kind", "Kinder"}, {"Vorsatzdat", ""}};

class WriterTest : public testing::Test {
protected:
    // One XercesSession spans the whole suite: it is created before the first test and deleted
    // after the last.
    static void SetUpTestSuite() { session_ = new standin::XercesSession(); }
    static void TearDownTestSuite() {
        delete session_;
        session_ = nullptr;
    }

    void SetUp() override {
        standin::FactoryTable::installTyped<iface::FACTORY_LOGGER>([this](iface::IPluginContext*) { return &log_; });
        meta_.addFeld("0100001", "/ESt1A/Allgemeine_Angaben/0100001");
        meta_.addFeld("0100002", "/ESt1A/Allgemeine_Angaben/0100002");
        // 0100009 is transient, so a value set for it must not be written.
        meta_.addFeld("0100009", "/ESt1A/Allgemeine_Angaben/0100009", true);
        meta_.addFeld("0200001", "/Kind/Angaben/0200001");
        block_.reset(new ZRVErklDaten());
        block_->setNutzdatenticket("T1");
        block_->setHeaderVersion("11");
        block_->setEmpfaengerId("F");
        block_->setEmpfaenger("9198");
        block_->setUnterfallart("10");
        block_->setOrdNrArt("S");
        block_->setVorgang("01");
        block_->setStNr("9198012345678");
        block_->setZeitraum("2018");
        block_->setErstelldatum("20190301");
        block_->setErstellzeit("1215");
        block_->setAbsName("Muster");
        block_->setAbsStr("Weg 1");
        block_->setAbsPlz("12345");
        block_->setAbsOrt("Ort");
        block_->setTeleNummer("77");
        // The pair is lfdNr then index, and the optional third argument is the sub-area, so "Drei"
        // lands in sub-area 3 of the same row and index as "Anna".
        block_->setWert(ZRVIdentifier("/ESt1A/Allgemeine_Angaben/0100001", {1, 1}), "Anna");
        block_->setWert(ZRVIdentifier("/ESt1A/Allgemeine_Angaben/0100002", {1, 12}), "Zeile 1\nZeile 2\tTab\r<&\"");
        block_->setWert(ZRVIdentifier("/ESt1A/Allgemeine_Angaben/0100001", {1, 1}, 3), "Drei");
        // K2 is set before K1, so the form-order test shows the writer sorts by lfdNr and not by
        // insertion.
        block_->setWert(ZRVIdentifier("/Kind/Angaben/0200001", {2, 1}), "K2");
        block_->setWert(ZRVIdentifier("/Kind/Angaben/0200001", {1, 1}), "K1");
    }

    // Writes the block; the written text in `text`.
    int schreibe(std::string& text) {
        standin::ProcessingRequest request;
        auto* liste = new ZRVNutzdatenListe();
        liste->add(block_);
        request.setNutzdaten(liste);
        // The installed factory lambdas ignore their context argument, so passing none still sends
        // the log lines to log_.
        const int code = ErklSteuerWriter::write(nullptr, request, meta_, kUmbenennungen);
        text = request.getOutput();
        return code;
    }

    static standin::XercesSession* session_;
    standin::FactoryTableRestorer restorer_;
    standin::RecordingLogger log_;
    erkltest::TestMeta meta_;
    boost::shared_ptr<ZRVErklDaten> block_;
};

standin::XercesSession* WriterTest::session_ = nullptr;

TEST_F(WriterTest, WrittenBlockReadsBackAsTheSameBlockWithTabsAndLineBreaksIntact) {
    block_->setWert(ZRVIdentifier("/ESt1A/Allgemeine_Angaben/0100009", {1, 1}), "transient");
    std::string nds;
    ASSERT_EQ(schreibe(nds), 0) << nds;
    EXPECT_EQ(nds.find("transient"), std::string::npos);
    // Tab, LF and CR are written as numeric character references, because a parser normalises
    // literal ones in an attribute value to spaces. Only then does the value read back with its
    // whitespace intact.
    EXPECT_NE(nds.find("wert=\"Zeile 1&#10;Zeile 2&#9;Tab&#13;&lt;&amp;&quot;\""), std::string::npos) << nds;

    // The written text has no root element, no DatenTeil element and no namespace, so it is
    // wrapped before being read back.
    standin::ProcessingRequest request("<Varnok xmlns=\"http://www.varnok.de/varnokxml/schema/v11\"><DatenTeil>" + nds +
                                       "</DatenTeil></Varnok>");
    ASSERT_EQ(ErklaerungssteuerReader(nullptr).readNds(request, &meta_), 0);
    const auto& gelesen = dynamic_cast<const ZRVErklDaten&>(*dynamic_cast<ZRVNutzdatenListe&>(*request.getNutzdaten()).get(0));
    // The header setters keep their values in the same map under /Vorsatzdat/Vorsatzdaten paths,
    // which is why the Erstellzeit entry can be replaced here: 1215 reads back as 121500.
    ZRVErklDaten::Werte erwartet = block_->getWerte();
    erwartet.erase(ZRVIdentifier("/ESt1A/Allgemeine_Angaben/0100009", {1, 1}));
    // The time is rewritten with seconds.
    erwartet[ZRVIdentifier("/Vorsatzdat/Vorsatzdaten/Erstellzeit", {1, 1})] = "121500";
    EXPECT_EQ(gelesen.getWerte(), erwartet);
    EXPECT_EQ(gelesen.getTeleNummer(), "77");
    EXPECT_EQ(gelesen.getNutzdatenticket(), "T1");
    EXPECT_EQ(gelesen.getEmpfaengerId(), "F");
}

TEST_F(WriterTest, FormsFollowTheContainerTableWithRenamesSubAreasAndTwoDigitRows) {
    std::string nds;
    ASSERT_EQ(schreibe(nds), 0);
    const auto pos = [&nds](const std::string& s) { return nds.find(s); };
    const auto est = pos("<Vordruck lfdNr=\"1\" name=\"ESt1A\">");
    const auto kind1 = pos("<Vordruck lfdNr=\"1\" name=\"Kinder\">");
    const auto kind2 = pos("<Vordruck lfdNr=\"2\" name=\"Kinder\">");
    const auto usb3 = pos("<Kz usb=\"3\"/>");
    ASSERT_NE(est, std::string::npos) << nds;
    ASSERT_NE(kind2, std::string::npos) << nds;
    EXPECT_LT(est, kind1);
    EXPECT_LT(kind1, kind2);
    EXPECT_LT(kind2, usb3);  // sub-area groups come after those without
    // Index 1 is written with two digits as 01, while index 12 stays 12.
    EXPECT_NE(pos("<Feld format=\"C\" index=\"01\" nr=\"0100001\" wert=\"Anna\"/>"), std::string::npos);
    EXPECT_NE(pos("index=\"12\" nr=\"0100002\""), std::string::npos);
    EXPECT_NE(pos("<Erstelldatum>20190301</Erstelldatum>"), std::string::npos);
    // Neither the header container removed by the rename nor a namespace declaration appears in
    // the written part.
    EXPECT_EQ(pos("Vorsatzdat"), std::string::npos);
    EXPECT_EQ(pos("xmlns"), std::string::npos);
}

TEST_F(WriterTest, FailuresLeaveTheOutputUntouched) {
    struct Fall {
        const char* name;
        void (*verderbe)(ZRVErklDaten&);
        std::string log;
    };
    const Fall faelle[] = {
        {"unbekanntesFeld", [](ZRVErklDaten& b) { b.setWert(ZRVIdentifier("9999999", {1, 1}), "x"); },
         "Fehler beim Schreiben der NDS-XML: Metainformationen für Feld \"9999999\" nicht gefunden"},
        {"leeresErstelldatum", [](ZRVErklDaten& b) {
             b.setErstelldatum("   ");
             b.setErstellzeit("");
         },
         "Fehler beim Schreiben der NDS-XML: Erstellzeit ist falsch und kann im ErklSteuerWriter nicht geparst werden"},
        {"dreiIndizes", [](ZRVErklDaten& b) { b.setWert(ZRVIdentifier("/ESt1A/Allgemeine_Angaben/0100001", {1, 1, 1}), "x"); },
         "Fehler beim Schreiben der NDS-XML: IIdentifier indices Größe != 2!"},
    };
    for (const Fall& fall : faelle) {
        // Each case spoils a freshly built block, so SetUp runs again and the log is emptied
        // before the write.
        SetUp();
        log_.clear();
        fall.verderbe(*block_);
        std::string nds = "unberuehrt";
        // All three spoilt blocks end with the same code; only the logged text tells them apart.
        EXPECT_EQ(schreibe(nds), 610301001) << fall.name;
        EXPECT_EQ(nds, "") << fall.name;
        const auto zeilen = log_.eintraege();
        ASSERT_FALSE(zeilen.empty()) << fall.name;
        EXPECT_EQ(zeilen.back().level, 4);
        EXPECT_EQ(zeilen.back().text, fall.log) << fall.name;
    }
}

TEST_F(WriterTest, ListWithTwoBlocksGivesNoOutput) {
    standin::ProcessingRequest request;
    auto* liste = new ZRVNutzdatenListe();
    liste->add(block_);
    liste->add(boost::shared_ptr<ZRVErklDaten>(new ZRVErklDaten()));
    request.setNutzdaten(liste);
    // A list with two blocks is refused with its own code, and nothing is written.
    EXPECT_EQ(ErklSteuerWriter::write(nullptr, request, meta_, kUmbenennungen), 610001001);
    EXPECT_EQ(request.getOutput(), "");
    EXPECT_EQ(log_.eintraege().back().text, "Falsche Anzahl an Nutzdaten Elementen in der Nutzdatenliste");
}

TEST_F(WriterTest, ProgressIsReportedOncePerVordruckAndAtTheEnd) {
    standin::FortschrittsProtokoll protokoll;
    standin::FactoryTable::installTyped<iface::FACTORY_FORTSCHRITT>(
        [&protokoll](iface::IPluginContext*) { return new standin::Fortschritt(protokoll); });
    std::string nds;
    ASSERT_EQ(schreibe(nds), 0);
    const auto m = protokoll.meldungen();
    ASSERT_EQ(m.size(), 5u);  // four forms, then the end
    // The four forms are ESt1A row 1, its sub-area 3 group, and Kinder rows 1 and 2. done counts 0
    // to 4 against a total of 4, all in phase 20.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(m[i].phase, 20);
        EXPECT_EQ(m[i].done, i);
        EXPECT_EQ(m[i].total, 4);
    }
}

} // namespace
