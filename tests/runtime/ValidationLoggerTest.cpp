/*
 * Tests ValidationLogger, a wrapper over an ILogger, against the recording Logger fake. The rule
 * texts and timing texts appear only while trace is enabled, even when info is on. When trace is
 * off, startTimer returns the keineZeit value instead of a time. The elapsed texts are matched by
 * regex because the measured microseconds vary. A null logger makes every switch report off and
 * every call do nothing.
 */
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "ValidationRunFakes.h"
#include "runtime/ValidationLogger.h"

namespace {

using namespace rtlauf;

// info is on but trace is off, and that is enough to suppress every rule and timing text.
TEST(ValidationLoggerTest, TraceOffWritesNothingAndReadsNoClock) {
    Logger log;
    log.infoAn = true;
    const ValidationLogger logger(&log);
    const Daten daten;
    const RtExternalIdentifier feld("/A/Allg/0100001", {1, 1}, -2);
    // startTimer gives back the keineZeit value instead of reading the clock while trace is off.
    EXPECT_EQ(logger.startTimer(), ValidationLogger::keineZeit());
    logger.logRuleFires("R", feld, &daten);
    logger.logRuleNotEvaluated("R", "weil");
    logger.logRuleChecked("R");
    logger.logElapsed("T ", ValidationLogger::keineZeit());
    logger.logRuleElapsed("R", 3, ValidationLogger::keineZeit());
    EXPECT_TRUE(log.zeilen.empty());
}

// The fires and not-evaluated texts go to the info level and the checked text to trace, each with
// its own quoting ('R' versus <R>); the field appears under its display name from
// Daten::getFeldname, "0100001[1,1]".
TEST(ValidationLoggerTest, RuleTextsWithTraceOnGoToInfoAndTrace) {
    Logger log;
    log.traceAn = true;
    const ValidationLogger logger(&log);
    const Daten daten;
    logger.logRuleFires("R", RtExternalIdentifier("/A/Allg/0100001", {1, 1}, -2), &daten);
    logger.logRuleNotEvaluated("R", "weil");
    logger.logRuleChecked("R");
    EXPECT_TRUE(log.hat("info", "Regel 'R' feuert fuer '0100001[1,1]'"));
    EXPECT_TRUE(log.hat("info", "Regel <R> wird nicht ausgewertet. weil"));
    EXPECT_TRUE(log.hat("trace", "Regel 'R' wird geprueft."));
}

// One case: the instance number passed to logRuleElapsed and the regex the logged line must match.
struct ZeitFall {
    const char* name;
    int instanz;
    const char* muster;
};

class RuleElapsedTest : public ::testing::TestWithParam<ZeitFall> {};

// The instance number is appended in parentheses unless it is exactly 1, so both 0 and 3 show up.
TEST_P(RuleElapsedTest, NamesTheInstanceUnlessItIsOne) {
    Logger log;
    log.traceAn = true;
    const ValidationLogger logger(&log);
    // The timer starts right before the call, so the duration is tiny but still printed, which the
    // [0-9]+ in the pattern allows for.
    logger.logRuleElapsed("Regel_13a_2015_102210110", GetParam().instanz, logger.startTimer());
    ASSERT_EQ(log.zeilen.size(), 1u);
    EXPECT_EQ(log.zeilen[0].first, "trace");
    EXPECT_TRUE(std::regex_match(log.zeilen[0].second, std::regex(GetParam().muster))) << log.zeilen[0].second;
}

const ZeitFall kZeitFaelle[] = {
    {"InstanceOne", 1, "Regel_13a_2015_102210110: [0-9]+ microsec"},
    {"InstanceThree", 3, "Regel_13a_2015_102210110\\(3\\): [0-9]+ microsec"},
    {"InstanceZero", 0, "Regel_13a_2015_102210110\\(0\\): [0-9]+ microsec"},
};

INSTANTIATE_TEST_SUITE_P(Cases, RuleElapsedTest, ::testing::ValuesIn(kZeitFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// The caller's text already ends in a blank and the logger appends ": " after it, so the line
// reads "benoetigt : ".
TEST(ValidationLoggerTest, ElapsedTextKeepsTheBlankBeforeTheColon) {
    Logger log;
    log.traceAn = true;
    const ValidationLogger logger(&log);
    logger.logElapsed("Die formale Pruefung benoetigt ", logger.startTimer());
    ASSERT_EQ(log.zeilen.size(), 1u);
    EXPECT_TRUE(std::regex_match(log.zeilen[0].second,
                                 std::regex("Die formale Pruefung benoetigt : [0-9]+ microsec")));
}

// Passes as long as none of these calls throws or dereferences the missing logger.
TEST(ValidationLoggerTest, WithoutLoggerEverySwitchIsOffAndNothingFails) {
    const ValidationLogger logger(nullptr);
    EXPECT_FALSE(logger.isTraceEnabled());
    EXPECT_FALSE(logger.isInfoEnabled());
    EXPECT_EQ(logger.startTimer(), ValidationLogger::keineZeit());
    logger.info("x");
    logger.logRuleChecked("R");
    logger.logRuleElapsed("R", 2, logger.startTimer());
}

} // namespace
