// The plug-in driven as a host drives it: the shared library loaded with dlopen,
// a declaration read and processed by the data-processing service of data kind
// "ESt" with the control data that quorcheck's check command sets, and the
// findings of the result document read back. Shared by the tests of this folder.
#pragma once

#include "host/iface/PluginExports.h"
#include "host/standin/FehlertextKatalog.h"
#include "host/standin/PluginContext.h"
#include "host/standin/ProcessingRequest.h"
#include "host/standin/SteuernummerService.h"
#include "host/standin/XercesSession.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace quor::hosttest {

namespace iface = quor::plugin2::iface;
namespace standin = quor::plugin2::standin;

constexpr int kErfolg = 0;
constexpr int kFehler = 610001002;
constexpr int kHinweise = 610001003;

// The plug-in, loaded once for the whole executable as a host loads it.
class Plugin {
public:
    static Plugin& get() {
        static Plugin plugin;
        return plugin;
    }
    template <class F>
    F fn(const char* name) const {
        void* p = ::dlsym(handle_, name);
        EXPECT_NE(p, nullptr) << name;
        return reinterpret_cast<F>(p);
    }

private:
    Plugin() : handle_(::dlopen(QUOR_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL)) {
        if (handle_ == nullptr) throw std::runtime_error(::dlerror());
    }
    standin::XercesSession xerces_;
    void* handle_;
};

inline std::string dateiInhalt(const std::string& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::string fixture(const std::string& name) {
    return dateiInhalt(std::string(QUOR_FIXTURES_DIR) + "/" + name);
}

inline std::unique_ptr<iface::IVarnokDataProcessingService> dataService(const char* exportName) {
    auto factory = Plugin::get().fn<iface::DataProcessingServiceFactoryFunc>(exportName);
    return std::unique_ptr<iface::IVarnokDataProcessingService>(factory(new standin::PluginContext(exportName)));
}

struct Lauf {
    int leseCode = -1;
    int code = -1;
    std::string ergebnis;
};

struct Sendung {
    bool nds = false;
    // An authenticated transmission, as a tax adviser's software sends it.
    bool authentifiziert = false;
};

// Reads and processes one declaration with data kind "ESt", errors and hints wanted.
inline Lauf pruefe(const std::string& xml, Sendung sendung) {
    auto service = dataService("quor_plugin_get_dataprocessing_service_est");
    standin::ProcessingRequest request(xml);
    request.controlData().setDatenart("ESt");
    request.controlData().setFehlerGewuenscht(true);
    request.controlData().setHinweiseGewuenscht(true);
    request.controlData().setTestmerker("700000004");
    request.controlData().setAuthentifiziert(sendung.authentifiziert);
    Lauf lauf;
    lauf.leseCode = sendung.nds ? service->readNds(&request) : service->readFds(&request);
    if (lauf.leseCode != 0) return lauf;
    standin::SteuernummerService steuernummern;
    standin::FehlertextKatalog katalog;
    lauf.code = service->process(&request, &steuernummern, &katalog, lauf.ergebnis);
    return lauf;
}

inline Lauf pruefe(const std::string& xml, bool nds = false) { return pruefe(xml, Sendung{nds, false}); }

// The declaration read (FDS or NDS) and written back as NDS; empty when it cannot be read.
inline std::string alsNds(const std::string& xml, bool nds) {
    auto service = dataService("quor_plugin_get_dataprocessing_service_est");
    standin::ProcessingRequest request(xml);
    request.controlData().setDatenart("ESt");
    request.controlData().setTestmerker("700000004");
    const int lese = nds ? service->readNds(&request) : service->readFds(&request);
    if (lese != 0 || service->writeNds(&request) != 0) return std::string();
    return request.getOutput();
}

// One finding of a result document: error or hint, field, form instance, row,
// rule name ("formalePruefung" for a formal error) and rule number or formal key.
struct Befund {
    char art;  // 'F' error, 'H' hint
    std::string feld;
    std::string vordruck;
    std::string zeile;
    std::string regel;
    std::string nummer;
    std::string text;

    bool operator<(const Befund& b) const {
        return std::tie(art, feld, vordruck, zeile, regel, nummer) <
               std::tie(b.art, b.feld, b.vordruck, b.zeile, b.regel, b.nummer);
    }
    bool operator==(const Befund& b) const {
        return std::tie(art, feld, vordruck, zeile, regel, nummer) ==
               std::tie(b.art, b.feld, b.vordruck, b.zeile, b.regel, b.nummer);
    }
};

inline std::ostream& operator<<(std::ostream& out, const Befund& b) {
    return out << b.art << " " << b.feld << " " << b.vordruck << "." << b.zeile << " " << b.nummer << " ("
               << b.regel << ") " << b.text;
}

namespace detail {
inline std::string element(const std::string& text, const std::string& name) {
    const std::string auf = "<" + name + ">", zu = "</" + name + ">";
    const auto a = text.find(auf);
    if (a == std::string::npos) return std::string();
    const auto b = text.find(zu, a);
    return b == std::string::npos ? std::string() : text.substr(a + auf.size(), b - a - auf.size());
}
} // namespace detail

// The findings of a result document: its errors, then its hints, each in document order.
inline std::vector<Befund> befunde(const std::string& dokument) {
    std::vector<Befund> liste;
    for (const char* art : {"FehlerRegelpruefung", "HinweisRegelpruefung"}) {
        const std::string auf = std::string("<") + art + ">", zu = std::string("</") + art + ">";
        for (auto a = dokument.find(auf); a != std::string::npos; a = dokument.find(auf, a + 1)) {
            const auto b = dokument.find(zu, a);
            if (b == std::string::npos) break;
            const std::string teil = dokument.substr(a, b - a);
            liste.push_back(Befund{art[0], detail::element(teil, "Feldidentifikator"),
                                   detail::element(teil, "LfdNrVordruck"),
                                   detail::element(teil, "Mehrfachzeilenindex"), detail::element(teil, "RegelName"),
                                   detail::element(teil, "FachlicheFehlerId"), detail::element(teil, "Text")});
        }
    }
    return liste;
}

} // namespace quor::hosttest
