// The validator object of data kind 10, 2018 over the generated rule set.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <xercesc/util/PlatformUtils.hpp>

#include "ShellFakes.h"
#include "generated/quor_10_2018/Meta_quor_10_2018.h"
#include "generated/quor_10_2018/VRValidator_quor_10_2018.h"
#include "runtime/ValidierungsModus.h"

namespace {

using namespace shelltest;
using quor_10_2018::Meta_quor_10_2018;
using quor_10_2018::VRValidator_quor_10_2018;

// One parameter row: teil picks the partial check of a single field over the full check, errorAn
// switches the logger's error output, and fehlerZeilen are the exact error lines the logger must
// hold afterwards.
struct FehlerFall {
    const char* name;
    bool teil;
    bool errorAn;
    std::vector<std::string> fehlerZeilen;
};

class ValidatorFehlerTest : public ::testing::TestWithParam<FehlerFall> {
protected:
    // Xerces needs XMLPlatformUtils::Initialize before any use, and this runs it once before the
    // suite's first test.
    static void SetUpTestSuite() { xercesc::XMLPlatformUtils::Initialize(); }
};

// Rule kind 3 must make both entry points throw std::runtime_error with the message below. The
// logger gets a line naming the entry point only while error output is on, and the exception still
// reaches the caller when it is off.
TEST_P(ValidatorFehlerTest, FailureIsReportedWhenWantedAndRethrown) {
    const FehlerFall& fall = GetParam();
    VRValidator_quor_10_2018 validator;
    Daten daten;
    daten.add("/Vorsatzdat/Vorsatzdaten/Zeitraum", {1, 1}, "2018");
    Ergebnis ergebnis;
    Logger logger;
    logger.errorAn = fall.errorAn;
    ValidierungsModus modus;
    // Kind 3 is the only kind here outside 0 to 2, the kinds that
    // FullCheckRunsThroughTheGeneratedRuleSet runs without an exception.
    modus.setRegelart(3);
    // Names the same path and indices {1, 1} as the stored value, so the partial check has an
    // existing value to re-check.
    const RtExternalIdentifier feld("/Vorsatzdat/Vorsatzdaten/Zeitraum", {1, 1}, -2);
    try {
        if (fall.teil)
            validator.check(&daten, IIdentifierSet{&feld}, {}, ergebnis, modus, &logger);
        else
            validator.checkAll(&daten, {}, ergebnis, modus, &logger);
        // Reached only when neither entry point threw.
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Regelart 3 wird nicht unterstuetzt.");
    }
    // Checked after the try block, so the log is compared whether or not the exception came.
    EXPECT_EQ(logger.texte("error"), fall.fehlerZeilen);
}

// Trace: the two error-on rows differ only in the named entry point, checkAll() or check(). The
// two error-off rows expect an empty log even though the call still throws.
const FehlerFall kFehler[] = {
    {"FullCheck", false, true,
     {"Unerwarteter Fehler in Validator_quor_10_2018::checkAll(): Regelart 3 wird nicht unterstuetzt."}},
    {"PartialCheck", true, true,
     {"Unerwarteter Fehler in Validator_quor_10_2018::check(): Regelart 3 wird nicht unterstuetzt."}},
    {"FullCheckErrorOutputOff", false, false, {}},
    {"PartialCheckErrorOutputOff", true, false, {}},
};
// The name generator turns each row's name into the test name, for example
// Validator/ValidatorFehlerTest.FullCheck.
INSTANTIATE_TEST_SUITE_P(Validator, ValidatorFehlerTest, ::testing::ValuesIn(kFehler),
                         [](const auto& info) { return std::string(info.param.name); });

// This test is not in a fixture, so it initializes Xerces itself.
TEST(ValidatorTest, FullCheckRunsThroughTheGeneratedRuleSet) {
    xercesc::XMLPlatformUtils::Initialize();
    VRValidator_quor_10_2018 validator;
    Daten daten;
    daten.add("/Vorsatzdat/Vorsatzdaten/Zeitraum", {1, 1}, "2018");
    Ergebnis ergebnis;
    Logger logger;
    // One validator, data set, result and logger serve all three kinds in turn, so a failure can
    // come from state the earlier runs left behind. Only exceptions and error lines are checked,
    // not findings.
    for (int regelart : {0, 1, 2}) {
        ValidierungsModus modus;
        modus.setRegelart(regelart);
        EXPECT_NO_THROW(validator.checkAll(&daten, {}, ergebnis, modus, &logger)) << regelart;
    }
    EXPECT_TRUE(logger.texte("error").empty());
}

struct AufzeichnungFall {
    const char* name;
    bool teil;
    int regelart;
    bool debugAn;
};

class AufzeichnungTest : public ::testing::TestWithParam<AufzeichnungFall> {
protected:
    static void SetUpTestSuite() { xercesc::XMLPlatformUtils::Initialize(); }
};

// With debug output on, each call leaves one test-case record, also when it fails; the caller's
// sink still receives what the run reports through the recording wrapper.
TEST_P(AufzeichnungTest, OneRecordPerCallOnlyWithDebugOn) {
    const AufzeichnungFall& fall = GetParam();
    VRValidator_quor_10_2018 validator;
    Daten daten;
    daten.add("/Vorsatzdat/Vorsatzdaten/Zeitraum", {1, 1}, "2018");
    daten.add("/Vorsatzdat/Vorsatzdaten/Bundesfinanzamtsnummer", {1, 1}, "x");
    Ergebnis ergebnis;
    Logger logger;
    logger.debugAn = fall.debugAn;
    ValidierungsModus modus;
    modus.setRegelart(fall.regelart);
    const RtExternalIdentifier feld("/Vorsatzdat/Vorsatzdaten/Bundesfinanzamtsnummer", {1, 1}, -2);
    try {
        if (fall.teil)
            validator.check(&daten, IIdentifierSet{&feld}, {}, ergebnis, modus, &logger);
        else
            validator.checkAll(&daten, {}, ergebnis, modus, &logger);
    } catch (const std::runtime_error&) {
        // Only the kind-3 row may throw, and its debug record is still counted below.
        EXPECT_EQ(fall.regelart, 3);
    }
    std::size_t records = 0;
    for (const std::string& t : logger.texte("debug"))
        records += t.rfind("Validierungsergebnis (", 0) == 0;
    EXPECT_EQ(records, fall.debugAn ? 1u : 0u);
    // Findings are asserted only for a full check of kind 0, since the other rows check just the
    // record count.
    if (!fall.teil && fall.regelart == 0)
        EXPECT_FALSE(ergebnis.funde.empty()) << "the malformed office number is a formal error";
}

const AufzeichnungFall kAufzeichnung[] = {
    {"FullCheckDebugOn", false, 0, true},   {"FullCheckDebugOff", false, 0, false},
    {"PartialCheckDebugOn", true, 0, true}, {"PartialCheckDebugOff", true, 0, false},
    {"FailingCallDebugOn", false, 3, true},
};
INSTANTIATE_TEST_SUITE_P(Validator, AufzeichnungTest, ::testing::ValuesIn(kAufzeichnung),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ValidatorTest, ConcurrentFirstCallsShareOneMetadataObject) {
    VRValidator_quor_10_2018 validator;
    // Preset to nullptr so that a slot no thread wrote fails the comparison below.
    std::vector<varnokrules_35_0::IMetaDatenartVZApp*> gesehen(8, nullptr);
    std::vector<std::thread> faeden;
    for (std::size_t i = 0; i < gesehen.size(); ++i)
        faeden.emplace_back([&, i] { gesehen[i] = validator.getMeta(); });
    for (auto& f : faeden) f.join();
    // Every thread must see the pointer that Meta_quor_10_2018::getInstance returns, not a
    // separate object.
    for (auto* m : gesehen) EXPECT_EQ(m, Meta_quor_10_2018::getInstance());
}

// getProperty returns a boost::any, and "Dezimaltrenner" must hold a char equal to the metadata's
// own. An unknown key must throw std::runtime_error.
TEST(ValidatorTest, PropertyComesFromTheMetadataConstants) {
    VRValidator_quor_10_2018 validator;
    EXPECT_EQ(boost::any_cast<char>(validator.getProperty("Dezimaltrenner")),
              boost::any_cast<char>(Meta_quor_10_2018::getProperty("Dezimaltrenner")));
    EXPECT_THROW(validator.getProperty("KeinSchluessel"), std::runtime_error);
}

} // namespace
