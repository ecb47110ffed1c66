// Feeds arbitrary bytes to both declaration readers. The first byte picks
// the form; the rest is the document. A read may end with any result code,
// but it must neither crash nor leak nor leave anything undefined.
#include "comp/quorzrv2/ErklaerungssteuerReader.h"
#include "host/standin/HostLogger.h"
#include "host/standin/FactoryTable.h"
#include "host/standin/ProcessingRequest.h"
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
    if (size == 0) {
        return 0;
    }
    const bool nds = (data[0] & 1) != 0;
    standin::ProcessingRequest request(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    quor::zrv2::ErklaerungssteuerReader reader(nullptr);
    const int code = nds ? reader.readNds(request, nullptr) : reader.readFds(request, nullptr);
    if (code == 0 && request.getNutzdaten() == nullptr) {
        __builtin_trap();  // success must hand over the payload list
    }
    return 0;
}
