// Feeds arbitrary bytes to the reader of result documents. A document that
// cannot be read ends in XmlError; nothing else may happen.
#include "comp/quorzrv2/ErgebnisXml.h"
#include "comp/quorzrv2/XmlError.h"
#include "host/iface/Factories.h"
#include "host/standin/FactoryTable.h"
#include "host/standin/XercesSession.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace iface = quor::plugin2::iface;
namespace standin = quor::plugin2::standin;

namespace {

// Logs go nowhere; the logger itself is exercised by the unit tests.
class StillerLogger : public iface::IHostLogger {
public:
    void log(int, const std::string&) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static standin::XercesSession session;
    static StillerLogger logger;
    static const bool eingerichtet = [] {
        standin::FactoryTable::installTyped<iface::FACTORY_LOGGER>([](iface::IPluginContext*) { return &logger; });
        return true;
    }();
    (void)eingerichtet;
    try {
        quor::zrv2::readErgebnisXml(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const quor::zrv2::XmlError&) {
    }
    return 0;
}
