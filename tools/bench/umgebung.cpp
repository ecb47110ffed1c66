/*
 * Sets up, once per process, the plug-in as a host would load it: logging is silenced, a progress
 * factory discards reports, the library is opened and initialised, and one data-processing service
 * is made. erklaerung supplies the sample texts and builds the large declaration only on the first
 * request. anfrage wraps a text in a request carrying a host's control data.
 */
#include "tools/bench/umgebung.h"

#include "host/standin/FactoryTable.h"
#include "host/standin/HostLogger.h"
#include "host/standin/PluginContext.h"
#include "host/standin/PluginRegistry.h"
#include "host/standin/StandardFactories.h"
#include "tools/bench/grosse_erklaerung.h"

#include <dlfcn.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quor::bench {

namespace {

namespace iface = quor::plugin2::iface;
namespace standin = quor::plugin2::standin;

// Under the readers' cap of 2 MiB, and about the size of a very large real declaration.
constexpr std::size_t kGrossBytes = std::size_t{1} << 20;

// A missing file leaves the result empty just as an empty file does, and both throw.
std::string lies(const std::string& name) {
    std::ifstream in(std::string(QUOR_EXAMPLES_DIR) + "/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    if (s.str().empty()) throw std::runtime_error("Beispiel fehlt: " + name);
    return s.str();
}

// Progress reports go nowhere: the stand-in host's own progress objects keep every report
// of the process, which a benchmark of millions of declarations must not measure.
class OhneFortschritt : public iface::IFortschritt {
public:
    void progress(int, int, int) override {}
};

}  // namespace

std::string erklaerung(const std::string& name) {
    // Any name other than "gross" is read from disk again on every call.
    if (name != "gross") return lies(name);
    // Built on the first call only; each call returns a copy of it.
    static const std::string gross =
        grosseErklaerung(lies("est2018_couple_children_fds.xml"), QUOR_DATA_DIR, kGrossBytes);
    return gross;
}

bool istNds(const std::string& name) { return name.find("_nds") != std::string::npos; }

Umgebung::Umgebung() {
    standin::standardLogger().setThreshold(iface::LOG_ERROR + 1);  // quiet
    // Installed before the library is opened, so the services made afterwards get their progress
    // objects from this factory.
    standin::FactoryTable::installTyped<iface::FACTORY_FORTSCHRITT>(
        [](iface::IPluginContext*) -> iface::IFortschritt* { return new OhneFortschritt; });
    handle = ::dlopen(QUOR_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) throw std::runtime_error(::dlerror());
    standin::PluginRegistry registry;
    reinterpret_cast<iface::PluginInitializeFunc>(::dlsym(handle, "quor_plugin2_initialize"))(&registry);
    service = neuerService();
}

// Looks up the export on each call and gives it a fresh PluginContext, so each call yields a
// separate service.
std::unique_ptr<iface::IVarnokDataProcessingService> Umgebung::neuerService() const {
    auto factory = reinterpret_cast<iface::DataProcessingServiceFactoryFunc>(
        ::dlsym(handle, "quor_plugin_get_dataprocessing_service_est"));
    return std::unique_ptr<iface::IVarnokDataProcessingService>(factory(new standin::PluginContext));
}

Umgebung& umgebung() {
    // Constructed on the first call; every later call shares the same loaded library and service.
    static Umgebung u;
    return u;
}

std::unique_ptr<standin::ProcessingRequest> anfrage(const std::string& xml) {
    auto request = std::make_unique<standin::ProcessingRequest>(xml);
    request->controlData().setDatenart("ESt");
    request->controlData().setFehlerGewuenscht(true);
    request->controlData().setHinweiseGewuenscht(true);
    request->controlData().setTestmerker("700000004");
    return request;
}

}  // namespace quor::bench
