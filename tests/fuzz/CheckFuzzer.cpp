// Checks arbitrary declarations as a host does: the plug-in is loaded with
// dlopen, and each input is read and then processed through the service of
// its exported factory. The first byte chooses the form (bit 0: NDS) and
// whether hints are wanted (bit 1); the rest is the document. Any result code
// is acceptable; a crash, a leak, undefined behaviour or an exception that
// leaves the plug-in is not.
#include "host/iface/Factories.h"
#include "host/iface/PluginExports.h"
#include "host/standin/FactoryTable.h"
#include "host/standin/FehlertextKatalog.h"
#include "host/standin/PluginContext.h"
#include "host/standin/ProcessingRequest.h"
#include "host/standin/SteuernummerService.h"
#include "host/standin/XercesSession.h"

#include <dlfcn.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace iface = quor::plugin2::iface;
namespace standin = quor::plugin2::standin;

namespace {

// Logs go nowhere; the logger itself is exercised by the unit tests.
class StillerLogger : public iface::IHostLogger {
public:
    void log(int, const std::string&) override {}
};

iface::DataProcessingServiceFactoryFunc ladeFabrik() {
    static standin::XercesSession session;
    static StillerLogger logger;
    standin::FactoryTable::installTyped<iface::FACTORY_LOGGER>([](iface::IPluginContext*) { return &logger; });
    void* plugin = ::dlopen(QUOR_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL);
    if (plugin == nullptr) {
        std::fprintf(stderr, "Plug-in nicht ladbar: %s\n", ::dlerror());
        std::abort();
    }
    void* fabrik = ::dlsym(plugin, "quor_plugin_get_dataprocessing_service_est");
    if (fabrik == nullptr) {
        std::abort();
    }
    return reinterpret_cast<iface::DataProcessingServiceFactoryFunc>(fabrik);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const iface::DataProcessingServiceFactoryFunc fabrik = ladeFabrik();
    if (size == 0) {
        return 0;
    }
    const bool nds = (data[0] & 1) != 0;
    const bool hinweise = (data[0] & 2) != 0;
    std::unique_ptr<iface::IVarnokDataProcessingService> dienst(
        fabrik(new standin::PluginContext("quor_plugin_get_dataprocessing_service_est")));
    standin::ProcessingRequest request(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    request.controlData().setDatenart("ESt");
    request.controlData().setFehlerGewuenscht(true);
    request.controlData().setHinweiseGewuenscht(hinweise);
    request.controlData().setTestmerker("700000004");
    const int leseCode = nds ? dienst->readNds(&request) : dienst->readFds(&request);
    if (leseCode != 0) {
        return 0;
    }
    standin::SteuernummerService steuernummern;
    standin::FehlertextKatalog katalog;
    std::string ergebnis;
    dienst->process(&request, &steuernummern, &katalog, ergebnis);
    return 0;
}
