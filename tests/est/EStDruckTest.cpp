// The print-data object over the real metadata, and the income-tax attendant.
#include "comp/quorzrv2/ZRVErklDaten.h"
#include "comp/quorzrv2/ZRVIdentifier.h"
#include "comp/quorzrv2/print/PrintDaten.h"
#include "est/EStGenericIteratorAttendant.h"
#include "est/PluginInitialisierung.h"
#include "generated/quor_10_2018/VRValidator_quor_10_2018.h"
#include "host/print2/DataSetService.h"
#include "host/standin/ControlData.h"
#include "host/standin/FactoryTable.h"
#include "host/standin/HostLogger.h"
#include "host/standin/SteuernummerService.h"

#include <gtest/gtest.h>

namespace {

namespace zrv2 = quor::zrv2;
namespace print2 = quor::print2;
namespace iface = quor::plugin2::iface;
namespace standin = quor::plugin2::standin;

class EStDruckTest : public ::testing::Test {
protected:
    // The restorer_ member is declared first, so it is built before this body installs the logger
    // factory and destroyed after every other member; the installed factory hands out log_, which
    // is how the tests read back what the print data logged.
    EStDruckTest() {
        standin::FactoryTable::installTyped<iface::FACTORY_LOGGER>([this](iface::IPluginContext*) { return &log_; });
        // Only these four single fields and one row of 0111602 exist in the block; every test
        // below starts from exactly this content.
        setze("0100201", "Beispiel");
        setze("0100402", "10");
        setze("0100422", "Freie Gemeinde");
        setze("0101002", "03");
        block_.setZeitraum("2018");
        // 0111602 is written only with the index pair {1, 2}, so the field-lookup test can show
        // that a field without its first row is reported as absent.
        block_.setWert(zrv2::ZRVIdentifier(pfad("0111602"), {1, 2}), "A");
    }
    // Resolves a field ID to its full path through the validator's metadata, so that no test
    // hard-codes a path.
    std::string pfad(const std::string& id) {
        return zrv2::getPfadName(id, *quor::est::getValidatorInstance().getMeta());
    }
    // Writes straight into block_; because daten_ was given the address of block_, values set
    // after construction (as in the religion loop) are seen without rebuilding daten_.
    void setze(const std::string& id, const std::string& wert) { block_.setWert(zrv2::ZRVIdentifier(pfad(id)), wert); }
    // True if any recorded entry matches both the level and the exact text; the order and number
    // of entries play no part.
    bool geloggt(int level, const std::string& text) const {
        for (const auto& e : log_.eintraege()) {
            if (e.level == level && e.text == text) return true;
        }
        return false;
    }

    standin::FactoryTableRestorer restorer_;
    standin::RecordingLogger log_;
    zrv2::ZRVErklDaten block_;
    standin::ControlData steuerdaten_;
    standin::SteuernummerService steuernummern_;
    // Declared last so that block_, steuerdaten_ and steuernummern_, whose addresses it receives,
    // are already constructed when it is built.
    zrv2::PrintDaten daten_{&block_, 0, 1, &quor::est::getValidatorInstance(), &steuerdaten_, "/tmp/x.pdf",
                            &steuernummern_};
};

// A known field answers from the metadata, while an unknown path falls back to 0 decimal places
// and logs a level-3 message naming the path.
TEST_F(EStDruckTest, DruckdatenAntwortenAusDenMetadaten) {
    const zrv2::ZRVIdentifier name(pfad("0100201"));
    const zrv2::ZRVIdentifier unbekannt("/ESt1A/Nirgends/0999999");
    EXPECT_EQ(daten_.getWert(name), "Beispiel");
    EXPECT_EQ(daten_.getFeldtyp(name), "String");
    // The String field reports -1 decimal places, unlike the 0 returned for the unknown field on
    // the next line.
    EXPECT_EQ(daten_.getNachkommastellen(name), -1);
    EXPECT_EQ(daten_.getNachkommastellen(unbekannt), 0);
    EXPECT_TRUE(geloggt(3, "Meta-Informationen zum Feld /ESt1A/Nirgends/0999999 nicht gefunden"));
    EXPECT_FALSE(daten_.isKennzahlIgnoriert(name));
    EXPECT_TRUE(daten_.isFeldnamenEindeutig());
    EXPECT_EQ(daten_.getDateiname(), "/tmp/x.pdf");
    EXPECT_EQ(daten_.getNutzdatenblock(), &block_);

    // Religion is an enumeration with display texts.
    EXPECT_EQ(daten_.getOberflaechenwert("0101002", "03"), "Römisch-katholisch");
    // An unknown key of a known enumeration and any key of an unknown field both come back
    // unchanged.
    EXPECT_EQ(daten_.getOberflaechenwert("0101002", "77"), "77");
    EXPECT_EQ(daten_.getOberflaechenwert("0999999", "77"), "77");

    // Sections: their heading, and their place among their siblings as the data kind lists them.
    EXPECT_EQ(daten_.getAbschnittstitel("/ESt1A/Aussergewoehnliche_Belastungen"), "Außergewöhnliche Belastungen");
    EXPECT_EQ(daten_.getAbschnittstitel("/VOR/Beitraege_zur_Altersvorsorge/Ehefrau"), "Ehefrau");
    EXPECT_EQ(daten_.getAbschnittsfolge("/ESt1A/Allgemeine_Angaben"), 0);
    EXPECT_EQ(daten_.getAbschnittsfolge("/ESt1A/Aussergewoehnliche_Belastungen"), 2);
    EXPECT_EQ(daten_.getAbschnittsfolge("/VOR/Beitraege_zur_Altersvorsorge/Steuerpflichtige_Person_Ehemann"), 0);
    EXPECT_EQ(daten_.getAbschnittsfolge("/VOR/Beitraege_zur_Altersvorsorge/Ehefrau"), 1);
    // Each of these lacks either a known form or a known section below it, and the empty path too,
    // so each yields -1.
    for (const char* unbekannt : {"/ESt1A/Nirgends", "/Nirgends/Allgemeine_Angaben", "/ESt1A", ""}) {
        EXPECT_EQ(daten_.getAbschnittsfolge(unbekannt), -1) << unbekannt;
    }

    daten_.setKennzahlenAusblenden(true);
    // The log is cleared so that any entry from here on could only come from the two calls below;
    // an unknown field that is looked up in the metadata does log, as checked above.
    log_.clear();
    EXPECT_EQ(daten_.getKennzahl(unbekannt), "");
    EXPECT_EQ(daten_.getSachbereich(unbekannt), "");
    EXPECT_TRUE(log_.eintraege().empty());  // the metadata is not asked
}

TEST_F(EStDruckTest, FelderNachIdUndPfad) {
    EXPECT_TRUE(daten_.hasFeld("0100201"));
    EXPECT_TRUE(daten_.hasFeld(pfad("0100201")));
    EXPECT_FALSE(daten_.hasFeld("0111602"));  // only row 2 is present
    boost::shared_ptr<iface::IPrintDatenIterator> it;
    // On a missing field the call returns false and leaves the iterator empty.
    EXPECT_FALSE(daten_.getFeldIterator("0111602", it));
    EXPECT_FALSE(it);
    ASSERT_TRUE(daten_.getFeldIterator("0100201", it));
    EXPECT_EQ(it->getWert(), "Beispiel");
    std::string p;
    EXPECT_TRUE(daten_.getPfadName("0100201", p));
    EXPECT_EQ(p, pfad("0100201"));
    EXPECT_FALSE(daten_.getPfadName("0999999", p));
}

TEST_F(EStDruckTest, ReligionUndMehrfachvordrucke) {
    print2::FormatState state;
    // The service is registered under its own service name, which is the name the attendant looks
    // it up by; the state receives it as a raw pointer from new.
    state.setService(print2::DataSetServiceQuorDataImpl::getDataSetServiceName(),
                     new print2::DataSetServiceQuorDataImpl(&daten_));
    state.oeffneKontext(false);
    quor::est::EStGenericIteratorAttendant attendant;

    print2::IntrusivePtr<print2::DataSetServiceQuorDataImpl> service;
    ASSERT_TRUE(attendant.getDataSetService(&state, service));
    std::string wert, kz;
    // Each call fills both the printed text and the raw key: 0100402 prints its value "Freie
    // Gemeinde" with "10" as key, and 0101002 prints the display text of key "03".
    attendant.getDruckwert(&state, service->getDataField("0100402"), wert, kz);
    EXPECT_EQ(wert, "Freie Gemeinde");
    EXPECT_EQ(kz, "10");
    attendant.getDruckwert(&state, service->getDataField("0101002"), wert, kz);
    EXPECT_EQ(wert, "Römisch-katholisch");
    EXPECT_EQ(kz, "03");
    // A key without text for the year keeps the key in the printed value.
    for (const char* schluessel : {"99", "06"}) {
        setze("0101002", schluessel);
        attendant.getDruckwert(&state, service->getDataField("0101002"), wert, kz);
        EXPECT_EQ(wert, std::string("Schlüssel unbekannt (") + schluessel + ")");
        EXPECT_EQ(kz, schluessel);
    }

    // Minimal template instance whose only behaviour is to report the given template name to the
    // attendant.
    struct Vordruck : print2::FormatTemplateInstanceAbstract {
        explicit Vordruck(std::string n) : name(std::move(n)) {}
        const std::string& getTemplate() const override { return name; }
        std::string name;
    };
    // Per-copy texts sit in the level-2 variables, numbered by copy: .1 for the first copy and .2
    // for the second.
    auto lokal = state.getVariables(2);
    lokal->setStringVariable("k_mfv.texthinzufuegung.1", "(Person A)");
    lokal->setStringVariable("k_mfv.texthinzufuegung.2", "(Person B)");
    // Returns "<fehlt>" for an unset variable, so that an absent variable can be told apart from
    // an empty one.
    auto text = [&](const std::string& n) {
        std::string w;
        return state.getVariables(2)->getStringVariable(n, w) ? w : std::string("<fehlt>");
    };
    Vordruck kapBet("KAP_BET"), v("V"), kind("Kind"), n("N");
    // Copy 2 of KAP_BET takes the text numbered 2 and stores it as mehrfachvordruck.kap.
    attendant.beginPrintout(&state, &kapBet, 2);
    EXPECT_EQ(text("mehrfachvordruck.kap"), "(Person B)");
    attendant.beginPrintout(&state, &n, 1);
    EXPECT_EQ(text("mehrfachvordruck.n"), "(Person A)");
    // Kind ignores the person texts; it gets a numbering pattern that refers to vordrucknr, and
    // vordrucknr itself is set to the copy number.
    attendant.beginPrintout(&state, &kind, 2);
    EXPECT_EQ(text("mehrfachvordruck.kinder"), "${vordrucknr}. ");
    EXPECT_EQ(text("vordrucknr"), "2");
    // V gets no per-copy text, but its template name is still stored as vordruck.name.
    attendant.beginPrintout(&state, &v, 1);
    EXPECT_EQ(text("mehrfachvordruck.v"), "<fehlt>");
    EXPECT_EQ(text("vordruck.name"), "V");

    // With a period that is not a number, beginPrintout throws instead of printing.
    block_.setZeitraum("zwanzig");
    EXPECT_ANY_THROW(attendant.beginPrintout(&state, &n, 1));
}

} // namespace
