/*
 * Tests that a scope tracer writes an entry line when it is built and an exit line when its scope
 * ends, both at the level it was given, through the logger that the host factory table supplies. A
 * fixture installs a recording logger so the lines can be read back. The last two tests cover a
 * factory that answers null and a host that has no logger factory at all.
 */
#include "comp/quorzrv2/HostLogger.h"
#include "comp/quorzrv2/ScopeTracer.h"
#include "host/standin/FactoryTable.h"
#include "host/standin/HostLogger.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <stdexcept>

namespace iface = quor::plugin2::iface;
namespace standin = quor::plugin2::standin;
using quor::zrv2::getHostLogger;
using quor::zrv2::ScopeTracer;

namespace {

class ScopeTracerTest : public testing::Test {
protected:
    // The lambda captures this, so the factory answers this test's recorder.
    void SetUp() override {
        standin::FactoryTable::installTyped<iface::FACTORY_LOGGER>(
            [this](iface::IPluginContext*) { return &recorder_; });
    }
    standin::FactoryTableRestorer restorer_;
    standin::RecordingLogger recorder_;
};

void verlasseMitAusnahme() {
    ScopeTracer tracer(2, "quor::zrv2::ErklaerungssteuerReader::readFds");
    throw std::runtime_error("Lesefehler");
}

} // namespace

TEST_F(ScopeTracerTest, ExitLineIsWrittenWhenAnExceptionLeavesTheScope) {
    // The exit line is written by the tracer's destructor during stack unwinding, so both lines
    // are present even though the function threw.
    EXPECT_THROW(verlasseMitAusnahme(), std::runtime_error);
    const auto zeilen = recorder_.eintraege();
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0].level, 2);
    EXPECT_EQ(zeilen[0].text, "{{ Einstieg >>quor::zrv2::ErklaerungssteuerReader::readFds<<");
    EXPECT_EQ(zeilen[1].level, 2);
    EXPECT_EQ(zeilen[1].text, "}} Ausstieg >>quor::zrv2::ErklaerungssteuerReader::readFds<<");
}

TEST_F(ScopeTracerTest, NestedScopesCloseInReverseOrder) {
    {
        // Locals are destroyed in reverse order, so innen closes before aussen, each at its own
        // level.
        ScopeTracer aussen(0, "aussen");
        ScopeTracer innen(1, "innen");
    }
    const auto zeilen = recorder_.eintraege();
    ASSERT_EQ(zeilen.size(), 4u);
    EXPECT_EQ(zeilen[2].text, "}} Ausstieg >>innen<<");
    EXPECT_EQ(zeilen[2].level, 1);
    EXPECT_EQ(zeilen[3].text, "}} Ausstieg >>aussen<<");
    EXPECT_EQ(zeilen[3].level, 0);
}

TEST_F(ScopeTracerTest, FactoryAnsweringNullWritesNothing) {
    // Replaces the recorder installed in SetUp; with a null logger nothing may reach either the
    // recorder or stderr.
    standin::FactoryTable::installTyped<iface::FACTORY_LOGGER>([](iface::IPluginContext*) {
        return static_cast<iface::IHostLogger*>(nullptr);
    });
    EXPECT_EQ(getHostLogger(), nullptr);
    testing::internal::CaptureStderr();
    { ScopeTracer tracer(4, "ohneLogger"); }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(recorder_.eintraege().empty());
}

// A host that offers no logger factory at all: the lookup answers null the
// first time and stays cached, so this runs in a fresh process.
TEST(HostLoggerDeathTest, HostWithoutLoggerFactoryWritesNothing) {
    // The threadsafe style runs the statement in a freshly started copy of the binary, so the
    // cached lookup starts empty. Exit code 0 and the pattern ^$ demand a null logger and no
    // stderr output.
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(
        {
            standin::FactoryTable::withdraw(iface::FACTORY_LOGGER);
            const bool ohne = getHostLogger() == nullptr;
            { ScopeTracer tracer(4, "quor::zrv2::Test::ohneFactory"); }
            std::exit(ohne ? 0 : 1);
        },
        testing::ExitedWithCode(0), "^$");
}
