#include "host/standin/ControlData.h"
#include "host/standin/FehlertextKatalog.h"
#include "host/standin/Hersteller.h"
#include "host/standin/HostLogger.h"
#include "host/standin/PluginRegistry.h"
#include "host/standin/ProcessingRequest.h"
#include "host/standin/SchluesselPruefer.h"

#include <gtest/gtest.h>
#include <sstream>

namespace iface = quor::plugin2::iface;
namespace standin = quor::plugin2::standin;

TEST(PluginRegistry, KeepsItsOwnCopyOfEachRegistration) {
    standin::PluginRegistry registry;
    // The second of the three strings is what getFileVersion returns, as the last assertion
    // checks.
    registry.setVersions("30, 2, 6, 0", "2019, 7, 17, 0", "30.0.0.0");
    iface::PluginInformation info{{"Datenart", "ESt"}};
    registry.registerService(iface::SERVICE_SELECTLIST, "quor_plugin_get_selectlistservice_est", "ESt_2018_TOLM",
                             info);
    // The plug-in changes and destroys its map after registering.
    info["Datenart"] = "EStDueQZP";
    // Adding a second key gives the second registration a map with two entries, which the size
    // check below confirms.
    info["Druckvorlage-Information"] = "x";
    registry.registerService(iface::SERVICE_DATAPROCESSING, "quor_plugin_get_dataprocessing_service_est",
                             "ESt_2018_TOLM", info);

    ASSERT_EQ(registry.getRegistrierungen().size(), 2u);
    // find matches service kind and name together, and a kind never registered under that name
    // yields nullptr.
    const standin::Registrierung* ersteReg = registry.find(iface::SERVICE_SELECTLIST, "ESt_2018_TOLM");
    ASSERT_NE(ersteReg, nullptr);
    EXPECT_EQ(ersteReg->exportName, "quor_plugin_get_selectlistservice_est");
    // The first registration still holds the single entry it was given, so registerService kept a
    // copy rather than a reference to the caller's map.
    EXPECT_EQ(ersteReg->info, (iface::PluginInformation{{"Datenart", "ESt"}}));
    // Registrations keep their order, so index 1 is the second call with its two entries.
    EXPECT_EQ(registry.getRegistrierungen()[1].info.size(), 2u);
    EXPECT_EQ(registry.find(iface::SERVICE_SCHEMARESOLVER, "ESt_2018_TOLM"), nullptr);
    EXPECT_EQ(registry.getFileVersion(), "2019, 7, 17, 0");
}

struct ThresholdCase {
    const char* name;
    int threshold;
    int level;
    const char* expected;
};

class StreamLoggerThreshold : public testing::TestWithParam<ThresholdCase> {};

// Each case sets a threshold and logs one line at a given level. Output appears only when the
// level is at least the threshold, and it is prefixed by the level's name.
TEST_P(StreamLoggerThreshold, WritesOnlyFromTheThresholdUp) {
    std::ostringstream out;
    standin::StreamLogger logger(out, GetParam().threshold);
    logger.log(GetParam().level, "Zeile");
    EXPECT_EQ(out.str(), GetParam().expected);
}

// Level 3 is named WARN, 4 ERROR and 0 TRACE. A level without a name is printed as its number in
// brackets, as 7 shows.
INSTANTIATE_TEST_SUITE_P(
    Levels, StreamLoggerThreshold,
    testing::Values(ThresholdCase{"BelowDropped", 3, 2, ""}, ThresholdCase{"AtThresholdWritten", 3, 3, "[WARN] Zeile\n"},
                    ThresholdCase{"AboveWritten", 3, 4, "[ERROR] Zeile\n"},
                    ThresholdCase{"TraceWithThresholdZero", 0, 0, "[TRACE] Zeile\n"},
                    ThresholdCase{"UnknownLevelByNumber", 0, 7, "[7] Zeile\n"}),
    [](const testing::TestParamInfo<ThresholdCase>& info) { return info.param.name; });

TEST(ProcessingRequest, DropsAPayloadSpanOutsideTheInput) {
    // The opening tag "<Nutzdaten>" is 11 characters long, so offset 11 with length 3 covers
    // exactly "abc" in this 26-character input.
    standin::ProcessingRequest request("<Nutzdaten>abc</Nutzdaten>");
    const std::string& input = request.getInput();
    request.setDatenteil(input.data() + 11, 3);
    ASSERT_TRUE(request.hasDatenteil());
    EXPECT_EQ(request.getDatenteil(), "abc");

    // Offset 20 plus 100 ends far beyond the 26 characters. The rejected span also clears the
    // valid one set before, since hasDatenteil turns false.
    request.setDatenteil(input.data() + 20, 100);  // runs past the end
    EXPECT_FALSE(request.hasDatenteil());
    const std::string fremd = "anderer Text";
    // A pointer into another string is refused even though three characters exist there, so only
    // spans lying wholly inside getInput's buffer count.
    request.setDatenteil(fremd.data(), 3);  // not inside the input
    EXPECT_FALSE(request.hasDatenteil());
    // With no span set, getDatenteil yields an empty string instead of failing.
    EXPECT_EQ(request.getDatenteil(), "");
}

struct KeyCase {
    const char* name;
    std::string bytes;
    int expected;
};

// Builds bytes tagged 0x30 with a short-form length byte below 0x80, and otherwise 0x82 followed
// by two big-endian length bytes. For 290 that gives 0x82 0x01 0x22. The content is that many 0x01
// bytes.
std::string derSequence(std::size_t inhalt) {
    std::string s("\x30", 1);
    if (inhalt < 0x80) {
        s += static_cast<char>(inhalt);
    } else {
        s += '\x82';
        s += static_cast<char>(inhalt >> 8);
        s += static_cast<char>(inhalt & 0xFF);
    }
    return s + std::string(inhalt, '\x01');
}

class SchluesselPrueferCases : public testing::TestWithParam<KeyCase> {};

// check returns 0 for an accepted key and a non-zero code otherwise.
TEST_P(SchluesselPrueferCases, AcceptsOnlyOneWholeDerSequence) {
    standin::SchluesselPruefer pruefer;
    EXPECT_EQ(pruefer.check(GetParam().bytes), GetParam().expected);
}

// Both length forms pass. Ten content bytes are rejected although well formed, so a minimum size
// applies. A trailing byte, a cut-off long form, a wrong tag or no bytes at all are rejected with
// the same code.
INSTANTIATE_TEST_SUITE_P(
    Keys, SchluesselPrueferCases,
    testing::Values(KeyCase{"ShortForm", derSequence(60), 0}, KeyCase{"LongForm", derSequence(290), 0},
                    KeyCase{"TooShort", derSequence(10), 610001048},
                    KeyCase{"TrailingBytes", derSequence(60) + "x", 610001048},
                    KeyCase{"Truncated", derSequence(290).substr(0, 200), 610001048},
                    KeyCase{"NotASequence", std::string(64, '\x02'), 610001048}, KeyCase{"Empty", "", 610001048}),
    [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

TEST(Hersteller, KindFourTakesUpToFiveDigits) {
    standin::Hersteller hersteller;
    // The cases show kind 4 accepting one to five digits and rejecting six digits, a letter or
    // empty text. Kind 5 rejects the same five digits that kind 4 takes.
    const struct {
        const char* text;
        int art;
        bool expected;
    } cases[] = {{"74931", 4, true}, {"7", 4, true},      {"749312", 4, false},
                 {"74a31", 4, false}, {"", 4, false}, {"74931", 5, false}};
    for (const auto& c : cases) {
        hersteller.setText(c.text);
        // The streamed text and kind name the failing case in the test output.
        EXPECT_EQ(hersteller.test(c.art), c.expected) << c.text << " / " << c.art;
    }
    // A rule set whose blocked list for kind 4 holds "00000" makes test reject that text even
    // though it has five digits.
    standin::HerstellerRegeln regeln;
    regeln.regeln[4].gesperrt.insert("00000");
    standin::Hersteller streng(regeln);
    streng.setText("00000");
    EXPECT_FALSE(streng.test(4));
}

TEST(FehlertextKatalog, KnowsTheCheckFindingsAndNamesUnknownIds) {
    standin::FehlertextKatalog katalog;
    for (int id : {4, 6, 10010, 10150, 10151, 10152, 10153, 10155, 10158, 10411, 10412, 10413, 10414, 10421, 10422,
                   10432, 10441, 10442}) {
        // Known ids must not return the fallback text, which is recognised by its phrase "kein
        // Fehlertext".
        EXPECT_EQ(katalog.getText(id).find("kein Fehlertext"), std::string::npos) << id;
    }
    // An unknown id gets a generated sentence naming the id, and setText then replaces that text
    // for the id.
    EXPECT_EQ(katalog.getText(99), "Zu der Fehlernummer 99 ist kein Fehlertext hinterlegt.");
    katalog.setText(99, "neu");
    EXPECT_EQ(katalog.getText(99), "neu");
}
