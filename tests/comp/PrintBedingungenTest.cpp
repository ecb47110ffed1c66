// The plug-in's print conditions.
#include "PrintFakes.h"

#include "comp/quorzrv2/print/expressions/Bedingung_hatKennzahl_istSachbereichswechsel.h"
#include "comp/quorzrv2/print/expressions/Bedingung_hatKennzahl_keinSachbereichswechsel.h"
#include "comp/quorzrv2/print/expressions/Bedingung_hatMZI_1.h"
#include "comp/quorzrv2/print/expressions/Bedingung_hatMZI_1_istSachbereichswechsel.h"
#include "comp/quorzrv2/print/expressions/Bedingung_hatUSB.h"
#include "comp/quorzrv2/print/expressions/Bedingung_hatUSB_hatKennzahl.h"
#include "comp/quorzrv2/print/expressions/Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel.h"
#include "comp/quorzrv2/print/expressions/Bedingung_istFZDoderKEeU.h"
#include "comp/quorzrv2/print/expressions/Bedingung_mitSendAuthVersendet.h"
#include "comp/quorzrv2/print/expressions/Bedingung_nichtFuerFABestimmt.h"
#include "host/print2/PrintException.h"
#include "host/print2/PrintNamen.h"
#include "host/standin/FactoryTable.h"
#include "host/standin/HostLogger.h"

#include <gtest/gtest.h>

namespace iface = quor::plugin2::iface;
namespace standin = quor::plugin2::standin;
namespace print2 = quor::print2;
using druckfakes::Druckzustand;
using druckfakes::FakeDruckdaten;
using druckfakes::feld;

namespace {

// Each test evaluates print conditions against a Druckzustand built over FakeDruckdaten, with the
// logger factory pointed at a RecordingLogger, so the tests can check what the conditions log.
class Bedingungen : public ::testing::Test {
protected:
    // zustand_ gets the address of daten_; this works because daten_ is declared before zustand_
    // and so is constructed first.
    Bedingungen() : zustand_(&daten_) {
        // Every logger a condition asks for is log_. restorer_ is declared first, so it is
        // destroyed after log_ and the other members.
        standin::FactoryTable::installTyped<iface::FACTORY_LOGGER>([this](iface::IPluginContext*) { return &log_; });
    }
    void global(const std::string& name, const std::string& wert) { zustand_.global()->setStringVariable(name, wert); }
    // Stores the print mode under the global key from getQUORPRINT2_CONTEXT_PRINT_MODE.
    void druckmodus(int modus) { zustand_.global()->setIntVariable(print2::getQUORPRINT2_CONTEXT_PRINT_MODE(), modus); }
    // Makes the field the current one; returns it for further facts.
    print2::IntrusivePtr<print2::DataItemDataField> aktuell(const std::string& sachbereich, int mzi = 1,
                                                           const std::string& kennzahl = "", int usb = -2) {
        auto f = feld("/ESt1A/A/0100201", "x");
        f->setSachbereich(sachbereich);
        f->setMzi(mzi);
        f->setKennzahl(kennzahl);
        // -2 is what the tests use for a field without a USB; hatUSB then answers false and logs
        // "hat kein USB".
        f->setUntersachbereich(usb);
        zustand_.service->setCurrentDataField(f);
        return f;
    }
    // Builds a fresh condition for each call. A non-empty negiert is passed as the "negiert"
    // parameter; otherwise no parameters are set. The second argument of evaluate is always null.
    template <class B> bool gilt(const std::string& negiert = "") {
        B b;
        if (!negiert.empty()) {
            print2::SimplyTypedMap p;
            p.setStringVariable("negiert", negiert);
            b.setParameters(p);
        }
        return b.evaluate(&zustand_.state, nullptr);
    }
    // True if any entry since the last clear has exactly this text; entries pile up over a test.
    bool geloggt(const std::string& text) const {
        for (const auto& e : log_.eintraege()) if (e.text == text) return true;
        return false;
    }

    standin::FactoryTableRestorer restorer_;
    standin::RecordingLogger log_;
    FakeDruckdaten daten_;
    Druckzustand zustand_;
};

TEST_F(Bedingungen, NichtFuerFABestimmt) {
    // In server mode with print mode 1 the condition is false.
    global("export.quorprint.betriebsmodus", "server");
    druckmodus(1);
    EXPECT_FALSE(gilt<print2::Bedingung_nichtFuerFABestimmt>());

    global("export.quorprint.betriebsmodus", "client");
    global("export.dokument.typ", "KE");
    EXPECT_TRUE(gilt<print2::Bedingung_nichtFuerFABestimmt>());
    global("export.dokument.typ", "FZD");
    EXPECT_FALSE(gilt<print2::Bedingung_nichtFuerFABestimmt>());
    // Restores "KE" so that the next steps change only the print mode and the signature.
    global("export.dokument.typ", "KE");

    // In print mode 2 the answer depends on export.steuerfall.istSigniert: missing gives false
    // with a log line, "nein" gives false, and "ja" gives true.
    druckmodus(2);
    EXPECT_FALSE(gilt<print2::Bedingung_nichtFuerFABestimmt>());
    EXPECT_TRUE(geloggt("Es liegt keine Information vor, ob der Steuerfall signiert ist - wird ignoriert bzw. es "
                        "wird davon ausgegangen, dass fuer FA bestimmt ist"));
    global("export.steuerfall.istSigniert", "nein");
    EXPECT_FALSE(gilt<print2::Bedingung_nichtFuerFABestimmt>());
    global("export.steuerfall.istSigniert", "ja");
    EXPECT_TRUE(gilt<print2::Bedingung_nichtFuerFABestimmt>());

    // An unknown operating mode gives true and logs that the operating mode is unknown.
    global("export.quorprint.betriebsmodus", "unbekannt");
    EXPECT_TRUE(gilt<print2::Bedingung_nichtFuerFABestimmt>());
    EXPECT_TRUE(geloggt("Es liegt keine Information ueber den Betriebsmodus vor - wird ignoriert bzw. es wird davon "
                        "ausgegangen, dass fuer FA bestimmt ist"));
}

TEST_F(Bedingungen, Sachbereichswechsel) {
    // An empty Sachbereich gives false with a log line.
    aktuell("", 1, "05");
    EXPECT_FALSE(gilt<print2::Bedingung_hatKennzahl_istSachbereichswechsel>());
    EXPECT_TRUE(geloggt("Kein aktueller Sachbereich"));

    // Without a previous Sachbereich, the current one counts as a change.
    aktuell("10", 1, "05");
    EXPECT_TRUE(gilt<print2::Bedingung_hatKennzahl_istSachbereichswechsel>());
    EXPECT_TRUE(geloggt("Kein vorangangener Sachbereich"));
    EXPECT_TRUE(gilt<print2::Bedingung_hatMZI_1_istSachbereichswechsel>());

    // The previous Sachbereich lives in the global variable named by getContext_KEY_LETZTER_SB:
    // "10" against the current "10" is no change, and "20" is one.
    global(print2::getContext_KEY_LETZTER_SB(), "10");
    EXPECT_FALSE(gilt<print2::Bedingung_hatKennzahl_istSachbereichswechsel>());
    EXPECT_TRUE(gilt<print2::Bedingung_hatKennzahl_keinSachbereichswechsel>());
    global(print2::getContext_KEY_LETZTER_SB(), "20");
    EXPECT_TRUE(gilt<print2::Bedingung_hatKennzahl_istSachbereichswechsel>());
    EXPECT_TRUE(geloggt("Aktueller Sachbereich ist=10"));

    // Without a Kennzahl both the condition and its opposite are false, so the two are not simple
    // negations of each other.
    aktuell("10", 1, "");  // no Kennzahl
    EXPECT_FALSE(gilt<print2::Bedingung_hatKennzahl_istSachbereichswechsel>());
    EXPECT_FALSE(gilt<print2::Bedingung_hatKennzahl_keinSachbereichswechsel>());
}

TEST_F(Bedingungen, ZeileEins) {
    aktuell("10", 1);
    EXPECT_TRUE(gilt<print2::Bedingung_hatMZI_1>());
    EXPECT_TRUE(geloggt("Mzi ist 1"));
    // Cleared so that the next check proves that an MZI of 2 logs nothing.
    log_.clear();
    aktuell("10", 2);
    EXPECT_FALSE(gilt<print2::Bedingung_hatMZI_1>());
    EXPECT_TRUE(log_.eintraege().empty());
    // With no current field the condition is false and logs "keine Daten vorhanden".
    zustand_.service->setCurrentDataField(nullptr);
    EXPECT_FALSE(gilt<print2::Bedingung_hatMZI_1>());
    EXPECT_TRUE(geloggt("keine Daten vorhanden"));
}

TEST_F(Bedingungen, UntersachbereichUndDokumenttyp) {
    // With no document type set, USB 3 satisfies the USB conditions, and istFZDoderKEeU is false.
    aktuell("10", 1, "05", 3);
    EXPECT_TRUE(gilt<print2::Bedingung_hatUSB>());
    EXPECT_TRUE(gilt<print2::Bedingung_hatUSB_hatKennzahl>());
    EXPECT_TRUE(gilt<print2::Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel>());
    EXPECT_FALSE(gilt<print2::Bedingung_istFZDoderKEeU>());

    global("export.dokument.typ", "KEeU");
    // The document type "KEeU" turns hatUSB false even though the field still has a USB.
    EXPECT_FALSE(gilt<print2::Bedingung_hatUSB>());
    EXPECT_TRUE(gilt<print2::Bedingung_istFZDoderKEeU>());
    // "JA" and "ja" both negate the result; "nein" leaves it as it is.
    EXPECT_FALSE(gilt<print2::Bedingung_istFZDoderKEeU>("JA"));
    EXPECT_FALSE(gilt<print2::Bedingung_istFZDoderKEeU>("ja"));
    EXPECT_TRUE(gilt<print2::Bedingung_istFZDoderKEeU>("nein"));

    aktuell("10", 1, "05", -2);
    global("export.dokument.typ", "KE");
    EXPECT_FALSE(gilt<print2::Bedingung_hatUSB>());
    EXPECT_TRUE(geloggt("hat kein USB"));
}

// The source file name and zeile that the IllegalStateException is expected to report.
struct Wurf {
    const char* quelle;
    int zeile;
};

TEST_F(Bedingungen, FeldOhneDataItemIstEinUnerlaubterZustand) {
    // A bare DataField, not a DataItemDataField, is the current field.
    zustand_.service->setCurrentDataField(print2::IntrusivePtr<print2::DataField>(new print2::DataField));
    auto pruefe = [&](auto bedingung, const Wurf& w) {
        try {
            bedingung.evaluate(&zustand_.state, nullptr);
            // Reached only when evaluate returns instead of throwing; quelle names the condition
            // in the failure message.
            ADD_FAILURE() << w.quelle;
        } catch (const print2::IllegalStateException& e) {
            EXPECT_EQ(e.getMessage(), "DataField scheint nicht vom Typ DataItemDataField zu sein!");
            // The exception reports the file under comp/quorzrv2/print/expressions/ that is named
            // after the condition.
            EXPECT_EQ(e.getQuelldatei(), std::string("comp/quorzrv2/print/expressions/") + w.quelle);
            EXPECT_EQ(e.getZeile(), w.zeile);
        }
    };
    pruefe(print2::Bedingung_hatUSB(), {"Bedingung_hatUSB", 64});
    pruefe(print2::Bedingung_hatUSB_hatKennzahl(), {"Bedingung_hatUSB_hatKennzahl", 52});
    pruefe(print2::Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel(),
           {"Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel", 52});
    // A null current field makes hatUSB throw the same exception, whereas hatMZI_1 answers false
    // in that case.
    zustand_.service->setCurrentDataField(nullptr);
    pruefe(print2::Bedingung_hatUSB(), {"Bedingung_hatUSB", 64});
}

TEST_F(Bedingungen, AuthentifiziertVersendet) {
    // A signature alone is not enough; the transmission date must also be set, and a signature of
    // "nein" gives false even with a date.
    global("export.steuerfall.istSigniert", "ja");
    EXPECT_FALSE(gilt<print2::Bedingung_mitSendAuthVersendet>());
    global("export.meta.datenuebermittlung.datum", "15.03.2019");
    EXPECT_TRUE(gilt<print2::Bedingung_mitSendAuthVersendet>());
    global("export.steuerfall.istSigniert", "nein");
    EXPECT_FALSE(gilt<print2::Bedingung_mitSendAuthVersendet>());
}

TEST_F(Bedingungen, OhneServiceUndSpeicherFalsch) {
    // A FormatState without a data service makes hatMZI_1 answer false and log that the service
    // could not be found.
    print2::FormatState leer;
    print2::Bedingung_hatMZI_1 b;
    EXPECT_FALSE(b.evaluate(&leer, nullptr));
    EXPECT_TRUE(geloggt("Kann Service DataSetServiceQuorData zum Zugriff auf QuorData nicht auffinden - Bedingung "
                        "wird ignoriert"));
}

} // namespace
