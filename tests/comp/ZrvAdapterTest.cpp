/*
 * Tests ZrvErgebnisAdapter and ZrvLoggerAdapter. ZrvErgebnisAdapter turns findings reported
 * through addFehler, addHinweis, addFehler2 and addHinweis2 into Meldung records in a
 * Verarbeitungsergebnis; ZrvLoggerAdapter forwards log calls to the host protocol. Each record
 * takes the ticket from the data block and a short or long field name. From the identifier it
 * takes the last index as row, the first as form, and the usb text. When the block is a
 * ZRVErklDaten, it also takes the private reference number. The suites also check which findings
 * the adapter drops, how it counts them, and how the logger maps levels and reads its debug switch
 * from the host settings.
 */
#include "comp/quorzrv2/ZRVErklDaten.h"
#include "comp/quorzrv2/ZrvErgebnisAdapter.h"
#include "comp/quorzrv2/ZrvLoggerAdapter.h"
#include "host/standin/ControlData.h"
#include "host/standin/Einstellungen.h"
#include "tests/comp/AnreicherungFakes.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace iface = quor::plugin2::iface;
namespace standin = quor::plugin2::standin;
using quor::zrv2::Meldung;
using quor::zrv2::Verarbeitungsergebnis;
using quor::zrv2::ZRVDaten;
using quor::zrv2::ZRVErklDaten;
using quor::zrv2::ZRVIdentifier;
using quor::zrv2::ZrvErgebnisAdapter;
using quor::zrv2::ZrvLoggerAdapter;
using varnokrules_35_0::ExternalIdentifierSet;

namespace {

// Passed for all three external identifier sets, since none of these tests depends on them.
const ExternalIdentifierSet kLeer;

// ---------------------------------------------------------------- finding records

struct RecordFall {
    const char* name;
    bool kurzeNamen;
    bool erklaerung; // declaration block with a private reference number on the field
    std::vector<int> indizes;
    int usb;
    const char* feld;      // expected second text
    const char* zeile;     // expected third text
    const char* vordruck;  // expected fourth text
    const char* usbText;   // expected fifth text
    const char* kennnummer; // expected sixth text
};

class FindingRecord : public testing::TestWithParam<RecordFall> {};

TEST_P(FindingRecord, HoldsTheNineTextsInOrder) {
    const RecordFall& f = GetParam();
    const ZRVIdentifier id("/ESt1A/Allgemeine_Angaben/0100001", f.indizes, f.usb);
    ZRVDaten daten;
    ZRVErklDaten erkl;
    // ZRVErklDaten derives from ZRVDaten, and the adapter is handed only a ZRVDaten reference. The
    // reference number still appears in the declaration case, so the adapter tells the two kinds
    // apart on its own.
    ZRVDaten& block = f.erklaerung ? static_cast<ZRVDaten&>(erkl) : daten;
    block.setNutzdatenticket("T-17");
    if (f.erklaerung) {
        erkl.setPrivateKennnummer(id, "PK-4");
    }
    standin::ControlData control;
    Verarbeitungsergebnis ergebnis;
    // The last argument selects the short field name (last path segment) over the full path.
    ZrvErgebnisAdapter adapter(control, block, ergebnis, f.kurzeNamen);

    EXPECT_TRUE(adapter.addFehler("Regel_1", "101100052", id, "Text A", 1, kLeer, kLeer, kLeer));
    EXPECT_TRUE(adapter.addHinweis("Regel_2", "201100001", id, "Text B", 1, kLeer, kLeer, kLeer));

    ASSERT_EQ(ergebnis.getFehlerAnzahl(), 1u);
    ASSERT_EQ(ergebnis.getHinweisAnzahl(), 1u);
    EXPECT_EQ(ergebnis.getFehler(0),
              Meldung("T-17", f.feld, f.zeile, f.vordruck, f.usbText, f.kennnummer, "Regel_1", "101100052", "Text A"));
    EXPECT_EQ(ergebnis.getHinweis(0),
              Meldung("T-17", f.feld, f.zeile, f.vordruck, f.usbText, f.kennnummer, "Regel_2", "201100001", "Text B"));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, FindingRecord,
    testing::Values(
        RecordFall{"KurzerName", true, false, {1, 1}, -2, "0100001", "1", "1", "", ""},
        RecordFall{"LangerName", false, false, {1, 1}, -2, "/ESt1A/Allgemeine_Angaben/0100001", "1", "1", "", ""},
        RecordFall{"ErsterUndLetzterIndex", true, false, {2, 5, 7}, -2, "0100001", "7", "2", "", ""},
        RecordFall{"Untersachbereich3", true, false, {1, 1}, 3, "0100001", "1", "1", "3", ""},
        RecordFall{"UntersachbereichLiteralMinus2", true, false, {1, 1}, ZRVIdentifier::USB_LITERAL_MINUS_2,
                   "0100001", "1", "1", "-2", ""},
        RecordFall{"NegativerIndex", true, false, {-4, -5}, -2, "0100001", "-5", "-4", "", ""},
        RecordFall{"ErklaerungMitKennnummer", true, true, {1, 1}, -2, "0100001", "1", "1", "", "PK-4"}),
    [](const testing::TestParamInfo<RecordFall>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- "testIDNummer" and counts

struct TestIdFall {
    const char* name;
    bool erlaubt;
    bool alsFehler;
    const char* schluessel;
    bool aufgenommen;
};

class TestIdNummer : public testing::TestWithParam<TestIdFall> {};

// A finding is dropped only when the control allows it, it is reported as an error, and its key is
// exactly "testIDNummer". The match is case-sensitive and not a prefix match. A dropped finding
// returns false and is neither recorded nor counted.
TEST_P(TestIdNummer, DroppedOnlyAsErrorWhenAllowed) {
    const TestIdFall& f = GetParam();
    standin::ControlData control;
    control.setTestIdNrErlaubt(f.erlaubt);
    ZRVDaten daten;
    Verarbeitungsergebnis ergebnis;
    ZrvErgebnisAdapter adapter(control, daten, ergebnis, true);
    const ZRVIdentifier id("/ESt1A/Allgemeine_Angaben/0100081");
    const bool antwort = f.alsFehler ? adapter.addFehler("R", f.schluessel, id, "m", 1, kLeer, kLeer, kLeer)
                                     : adapter.addHinweis("R", f.schluessel, id, "m", 1, kLeer, kLeer, kLeer);
    EXPECT_EQ(antwort, f.aufgenommen);
    const std::size_t anzahl = f.alsFehler ? ergebnis.getFehlerAnzahl() : ergebnis.getHinweisAnzahl();
    EXPECT_EQ(anzahl, f.aufgenommen ? 1u : 0u);
    // count(1) is checked because each finding here is reported with category 1.
    EXPECT_EQ(f.alsFehler ? adapter.count(1) : adapter.getHinweisAnzahl(), f.aufgenommen ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, TestIdNummer,
    testing::Values(TestIdFall{"FehlerErlaubtVerworfen", true, true, "testIDNummer", false},
                    TestIdFall{"FehlerNichtErlaubtAufgenommen", false, true, "testIDNummer", true},
                    TestIdFall{"HinweisErlaubtAufgenommen", true, false, "testIDNummer", true},
                    TestIdFall{"AndereIdErlaubtAufgenommen", true, true, "testIDNummerX", true},
                    TestIdFall{"GrossschreibungZaehlt", true, true, "TestIDNummer", true}),
    [](const testing::TestParamInfo<TestIdFall>& info) { return std::string(info.param.name); });

// count(n) gives the number of errors reported with category n. The category-2 finding from
// addFehler2 is recorded in the result but leaves count(2) at 0, and an unknown category such as
// -1 counts 0.
TEST(ZrvErgebnisAdapter, CountsErrorsPerCategoryAndRecordsOthersUncounted) {
    standin::ControlData control;
    ZRVDaten daten;
    Verarbeitungsergebnis ergebnis;
    ZrvErgebnisAdapter adapter(control, daten, ergebnis, true);
    const ZRVIdentifier id("/ESt1A/A/0100001");
    adapter.addFehler("R", "1", id, "m", 0, kLeer, kLeer, kLeer);
    adapter.addFehler("R", "2", id, "m", 0, kLeer, kLeer, kLeer);
    adapter.addFehler("R", "3", id, "m", 1, kLeer, kLeer, kLeer);
    adapter.addFehler2("R", "4", id, kLeer, "m", 2);
    adapter.addHinweis2("R", "5", id, kLeer, "m", 0);
    EXPECT_EQ(adapter.count(0), 2);
    EXPECT_EQ(adapter.count(1), 1);
    EXPECT_EQ(adapter.count(2), 0);
    EXPECT_EQ(adapter.count(-1), 0);
    EXPECT_EQ(adapter.getHinweisAnzahl(), 1);
    ASSERT_EQ(ergebnis.getFehlerAnzahl(), 4u);
    EXPECT_EQ(ergebnis.getFehler(3).FachlicheFehlerId, "4");
    EXPECT_EQ(ergebnis.getHinweis(0).FachlicheFehlerId, "5");
}

// An identifier of the runtime that is not a ZRVIdentifier and may hold any indices.
class RohIdentifier : public varnokrules_35_0::IIdentifier {
public:
    explicit RohIdentifier(std::vector<int> indizes) : indizes_(std::move(indizes)) {}
    const std::string& getFeldId() const override { return pfad_; }
    const std::vector<int>& getIndizes() const override { return indizes_; }
    // Always reports plain -2, so only the indices vary between calls.
    int getUsb() const override { return -2; }
    IIdentifier* clone() const override { return new RohIdentifier(indizes_); }

private:
    std::string pfad_ = "/ESt1A/A/0100001";
    std::vector<int> indizes_;
};

TEST(ZrvErgebnisAdapter, IdentifierWithFewerThanTwoIndicesIsRefusedAlsoForAPlainBlock) {
    standin::ControlData control;
    ZRVDaten daten;
    Verarbeitungsergebnis ergebnis;
    ZrvErgebnisAdapter adapter(control, daten, ergebnis, true);
    // An index list shorter than two is refused with invalid_argument, even for a plain ZRVDaten
    // block, and nothing is recorded. A pair such as {4,9} is accepted, and its last index becomes
    // the row text.
    EXPECT_THROW(adapter.addFehler("R", "1", RohIdentifier({}), "m", 1, kLeer, kLeer, kLeer), std::invalid_argument);
    EXPECT_THROW(adapter.addHinweis("R", "1", RohIdentifier({3}), "m", 1, kLeer, kLeer, kLeer),
                 std::invalid_argument);
    EXPECT_EQ(ergebnis.getFehlerAnzahl() + ergebnis.getHinweisAnzahl(), 0u);
    EXPECT_TRUE(adapter.addFehler("R", "1", RohIdentifier({4, 9}), "m", 1, kLeer, kLeer, kLeer));
    EXPECT_EQ(ergebnis.getFehler(0).Mehrfachzeilenindex, "9");
}

// ---------------------------------------------------------------- logger adapter

struct LevelFall {
    const char* name;
    std::function<void(ZrvLoggerAdapter&, const std::string&)> schreibe;
    int level;
};

class LoggerLevel : public anreicherung::MitProtokoll, public testing::WithParamInterface<LevelFall> {};

TEST_P(LoggerLevel, ForwardsWithPrefixAtItsLevel) {
    // Built with a null context; output reaches the fixture's protocol, which the test reads back.
    ZrvLoggerAdapter logger(nullptr);
    GetParam().schreibe(logger, "abc");
    const auto zeilen = protokoll.eintraege();
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_EQ(zeilen[0].level, GetParam().level);
    // Every line is prefixed with "ZRV" and two spaces.
    EXPECT_EQ(zeilen[0].text, "ZRV  abc");
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, LoggerLevel,
    testing::Values(LevelFall{"debug", [](ZrvLoggerAdapter& l, const std::string& t) { l.debug(t); }, 1},
                    LevelFall{"info", [](ZrvLoggerAdapter& l, const std::string& t) { l.info(t); }, 1},
                    LevelFall{"trace", [](ZrvLoggerAdapter& l, const std::string& t) { l.trace(t); }, 0},
                    LevelFall{"warn", [](ZrvLoggerAdapter& l, const std::string& t) { l.warn(t); }, 3},
                    LevelFall{"error", [](ZrvLoggerAdapter& l, const std::string& t) { l.error(t); }, 4},
                    LevelFall{"fatal", [](ZrvLoggerAdapter& l, const std::string& t) { l.fatal(t); }, 4}),
    [](const testing::TestParamInfo<LevelFall>& info) { return std::string(info.param.name); });

struct SchalterFall {
    const char* name;
    // The test either installs a factory that returns the fixture's settings or withdraws it.
    bool factory;          // the host offers the settings factory
    const char* wert;      // text of the debug setting; null: absent
    bool debug;            // expected isDebugEnabled and isTraceEnabled
};

class DebugSchalter : public testing::TestWithParam<SchalterFall> {
protected:
    standin::FactoryTableRestorer restorer;
    standin::Einstellungen einstellungen;
};

TEST_P(DebugSchalter, FollowsTheBooleanSettingAndNeverFails) {
    const SchalterFall& f = GetParam();
    if (f.factory) {
        standin::FactoryTable::installTyped<iface::FACTORY_EINSTELLUNGEN>(
            [this](iface::IPluginContext*) { return &einstellungen; });
    } else {
        standin::FactoryTable::withdraw(iface::FACTORY_EINSTELLUNGEN);
    }
    if (f.wert != nullptr) {
        // The value is set even when no factory is offered, so the "OhneFactory" case shows that
        // the logger ignores it then.
        einstellungen.setText(ZrvLoggerAdapter::debugSchluessel(), f.wert);
    }
    const ZrvLoggerAdapter logger(nullptr);
    // Debug and trace follow the setting: true only for the text "true" when a factory is present.
    // An absent or unreadable value gives false rather than an error, while info through fatal
    // stay enabled in every case.
    EXPECT_EQ(logger.isDebugEnabled(), f.debug);
    EXPECT_EQ(logger.isTraceEnabled(), f.debug);
    EXPECT_TRUE(logger.isInfoEnabled());
    EXPECT_TRUE(logger.isWarnEnabled());
    EXPECT_TRUE(logger.isErrorEnabled());
    EXPECT_TRUE(logger.isFatalEnabled());
}

INSTANTIATE_TEST_SUITE_P(Faelle, DebugSchalter,
                         testing::Values(SchalterFall{"OhneFactory", false, "true", false},
                                         SchalterFall{"OhneWert", true, nullptr, false},
                                         SchalterFall{"Wahr", true, "true", true},
                                         SchalterFall{"Falsch", true, "false", false},
                                         SchalterFall{"Unlesbar", true, "vielleicht", false}),
                         [](const testing::TestParamInfo<SchalterFall>& info) { return std::string(info.param.name); });

// The setting changes after the logger is built and is seen at the next call, so the logger keeps
// no cached value.
TEST(ZrvLoggerAdapter, DebugSettingIsReadAnewAtEveryCall) {
    standin::FactoryTableRestorer restorer;
    standin::Einstellungen einstellungen;
    standin::FactoryTable::installTyped<iface::FACTORY_EINSTELLUNGEN>(
        [&](iface::IPluginContext*) { return &einstellungen; });
    const ZrvLoggerAdapter logger(nullptr);
    EXPECT_FALSE(logger.isDebugEnabled());
    einstellungen.setBool(ZrvLoggerAdapter::debugSchluessel(), true);
    EXPECT_TRUE(logger.isDebugEnabled());
}

} // namespace
