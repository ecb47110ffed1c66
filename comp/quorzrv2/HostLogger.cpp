/*
 * Hands out the host logger through a factory function looked up once.
 */
#include "comp/quorzrv2/HostLogger.h"

#include "host/iface/Factories.h"

namespace quor::zrv2 {

using namespace quor::plugin2::iface;

IHostLogger* getHostLogger() {
    // A function-local static, so it is initialised once and thread-safely on the first call.
    static const FactoryOf<FACTORY_LOGGER>::Func factory = getFactoryFunc<FACTORY_LOGGER>();
    return factory ? factory() : nullptr;
}

} // namespace quor::zrv2
