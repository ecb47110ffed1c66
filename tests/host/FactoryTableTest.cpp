/*
 * Checks the host factory table in three ways: which numeric ids have a factory, that a factory
 * pointer fetched once follows later installTyped and withdraw calls, and that the Dateisystem
 * factory returns a new object per call. FactoryTableRestorer puts the table back when the test
 * ends, so the replacement and the withdrawal do not leak into other tests.
 */
#include "host/iface/Factories.h"
#include "host/standin/FactoryTable.h"
#include "host/standin/HostLogger.h"
#include "host/standin/PluginContext.h"

#include <gtest/gtest.h>
#include <memory>

namespace iface = quor::plugin2::iface;
namespace standin = quor::plugin2::standin;

TEST(FactoryTable, OffersTheHostIds) {
    // The id 5 is left out of the range 1 to 8. The ids 0, 5, 9 and -1 give nullptr rather than
    // failing.
    for (int id : {1, 2, 3, 4, 6, 7, 8}) EXPECT_NE(iface::getFactoryFuncById(id), nullptr) << id;
    for (int id : {0, 5, 9, -1}) EXPECT_EQ(iface::getFactoryFuncById(id), nullptr) << id;
}

TEST(FactoryTable, KeptPointerFollowsReplacementAndWithdrawal) {
    standin::FactoryTableRestorer restorer;
    // The plug-in looks the logger factory up once and keeps the pointer.
    auto kept = iface::getFactoryFunc<iface::FACTORY_LOGGER>();
    ASSERT_NE(kept, nullptr);

    standin::RecordingLogger recorder;
    standin::FactoryTable::installTyped<iface::FACTORY_LOGGER>(
        [&recorder](iface::IPluginContext*) { return &recorder; });
    // The pointer fetched before the install now returns the recorder. So calling it goes through
    // the table's current entry and does not use what the lookup found.
    ASSERT_EQ(kept(), &recorder);

    standin::FactoryTable::withdraw(iface::FACTORY_LOGGER);
    EXPECT_EQ(iface::getFactoryFuncById(iface::FACTORY_LOGGER), nullptr);
    // After withdraw, both the lookup by id and the kept pointer give nullptr instead of calling a
    // factory that was removed.
    EXPECT_EQ(kept(), nullptr);
}

TEST(FactoryTable, CallerOwnedObjectsAreNewEachTime) {
    standin::PluginContext context("test");
    auto factory = iface::getFactoryFunc<iface::FACTORY_DATEISYSTEM>();
    ASSERT_NE(factory, nullptr);
    std::unique_ptr<iface::IFileSystemObject> a(factory(&context));
    std::unique_ptr<iface::IFileSystemObject> b(factory(&context));
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a.get(), b.get());
}
