/*
 * Drives a MainValidatorController over the shared fixture's store, mode and metadata, with a
 * logger chain that ends in DebugLog so a test can read back the debug texts a rule operation
 * writes. Members initialize in declaration order, so log_ is built before logger_ takes its
 * address, and logger_ before context_ does. The tests read answers, numbers and the partial-check
 * mask from the controller.
 */
#include <vector>

#include "runtime/ILogger.h"
#include "runtime/MainValidatorController.h"
#include "runtime/ValidationLogger.h"
#include "RuleOpsFixture.h"

using namespace ruleops;

namespace {

// Keeps only debug texts, in call order, in zeilen; debugAn lets a test switch isDebugEnabled off
// mid-test, while trace stays off throughout.
class DebugLog : public ILogger {
public:
    std::vector<std::string> zeilen;
    bool debugAn = true;
    void debug(const std::string& text) override { zeilen.push_back(text); }
    void info(const std::string&) override {}
    void trace(const std::string&) override {}
    void warn(const std::string&) override {}
    void error(const std::string&) override {}
    void fatal(const std::string&) override {}
    bool isDebugEnabled() const override { return debugAn; }
    bool isInfoEnabled() const override { return true; }
    bool isTraceEnabled() const override { return false; }
    bool isWarnEnabled() const override { return true; }
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return true; }
};

class RuleOpsController : public RuleOpsTest {
protected:
    DebugLog log_;
    ValidationLogger logger_{&log_};
    MainValidatorController context_{nullptr, &store_, &logger_, &modus_, &meta_, nullptr};
};

TEST_F(RuleOpsController, RowAfterEmptyRowWritesItsDebugLineFirst)
{
    put("B1", 1, 3, "1");
    // Only row 3 of B1 is filled, so the point's row follows the empty row 2. The answer is 1, and
    // exactly one debug text is written.
    EXPECT_EQ(context_.rowAfterEmptyRow(point(1, 3), {at("B1", -1)}), 1);
    EXPECT_EQ(log_.zeilen, (std::vector<std::string>{"zeilenNichtAufsteigend"}));
    // With debug off, the first-row call answers 2 and zeilen still holds its one text.
    log_.debugAn = false;
    EXPECT_EQ(context_.rowAfterEmptyRow(point(1, 1), {at("B1", -1)}), 2);
    EXPECT_EQ(log_.zeilen.size(), 1u);
}

TEST_F(RuleOpsController, AnswersOverTheRunsStore)
{
    put("B1", 1, 1, "100");
    put("B1", 2, 1, "7");
    const IterationState p = point(1, 1);
    EXPECT_EQ(context_.isGroupPresent("F", 2, 0), 0);
    EXPECT_EQ(context_.getMaxIndex(0), 2);
    EXPECT_EQ(context_.compareNumbers(0, context_.getNumber(p, at("B1", 1)), ZRVRationalNumber("99")), 0);
    // B1 rows 1 and 2 at instance 1 sum to 100 because row 2 is absent; compared by code 3 with
    // 100, this answers 1.
    EXPECT_EQ(context_.compareNumbers(3, context_.getSumme(p, {at("B1", 1), at("B1", 2)}), ZRVRationalNumber("100")),
              1);
    EXPECT_EQ(describe(context_.getInstanceNumber(point(2, 1), at("B1", 1))), "2");
    EXPECT_EQ(describe(context_.abrundenFeld(id("B1", 1, 1), 0)), "100");
}

// The level mask that the context derives for a partial check makes the
// operations refuse what the check was not given.
TEST_F(RuleOpsController, PartialCheckPreparedByTheContext)
{
    put("B1", 1, 1, "100");
    store_.setTeilpruefungsIdentifier({id("B1", 1, 1)});
    store_.addRelevant(id("B1", 1, 1));
    context_.preparePartialCheck();
    ASSERT_FALSE(context_.getLevelMask().empty());
    const IterationState p = point(1, 1);
    EXPECT_EQ(describe(context_.getNumber(p, at("B1", 1))), "100");
    EXPECT_EQ(describe(context_.getNumber(p, at("B2", 1))), "0 I");
    EXPECT_EQ(context_.isGroupAbsent("F", 3, -2, p, RtIdentifierTemplate()), 2);
    EXPECT_EQ(describe(context_.getGroupInstanceCount("F", -2)), "0 I");
}

} // namespace
