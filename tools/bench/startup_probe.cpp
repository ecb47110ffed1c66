// Start-up of the plug-in as a host that starts one process per declaration pays it: loading
// the library, its initialisation and the first service that needs the metadata of data kind
// 10/2018 (the select-list service takes it when it is made). Prints the wall-clock time of
// each step and of all three; under callgrind, --toggle-collect='*pluginStarten*' counts the
// instructions of exactly these steps, and '*Meta_quor_10_2018D*' those of the metadata's
// destruction at exit.
#include "host/iface/PluginExports.h"
#include "host/standin/PluginContext.h"
#include "host/standin/PluginRegistry.h"
#include "host/standin/XercesSession.h"

#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

namespace iface = quor::plugin2::iface;
namespace standin = quor::plugin2::standin;
using Uhr = std::chrono::steady_clock;

struct Gestartet {
    void* handle = nullptr;
    std::unique_ptr<iface::ISelectListService> auswahllisten;
    double ladenMs = 0, initialisierenMs = 0, metadatenMs = 0;
};

double ms(Uhr::time_point von, Uhr::time_point bis) {
    return std::chrono::duration<double, std::milli>(bis - von).count();
}

__attribute__((noinline)) Gestartet pluginStarten(standin::PluginRegistry& registry) {
    Gestartet g;
    const auto t0 = Uhr::now();
    g.handle = ::dlopen(QUOR_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL);
    if (g.handle == nullptr) throw std::runtime_error(::dlerror());
    const auto t1 = Uhr::now();
    const auto initialisiere =
        reinterpret_cast<iface::PluginInitializeFunc>(::dlsym(g.handle, "quor_plugin2_initialize"));
    if (initialisiere == nullptr || !initialisiere(&registry)) throw std::runtime_error("Initialisierung gescheitert");
    const auto t2 = Uhr::now();
    const auto fabrik = reinterpret_cast<iface::SelectListServiceFactoryFunc>(
        ::dlsym(g.handle, "quor_plugin_get_selectlistservice_est"));
    if (fabrik == nullptr) throw std::runtime_error("Export der Auswahllisten fehlt");
    g.auswahllisten.reset(fabrik(new standin::PluginContext("quor_plugin_get_selectlistservice_est")));
    const auto t3 = Uhr::now();
    g.ladenMs = ms(t0, t1);
    g.initialisierenMs = ms(t1, t2);
    g.metadatenMs = ms(t2, t3);
    return g;
}

} // namespace

int main() {
    try {
        const standin::XercesSession xerces;  // the host's part, before any plug-in is loaded
        standin::PluginRegistry registry;
        Gestartet g = pluginStarten(registry);
        std::printf("laden %.2f ms, initialisieren %.2f ms, Metadaten %.2f ms, zusammen %.2f ms\n", g.ladenMs,
                    g.initialisierenMs, g.metadatenMs, g.ladenMs + g.initialisierenMs + g.metadatenMs);
        g.auswahllisten.reset();
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
