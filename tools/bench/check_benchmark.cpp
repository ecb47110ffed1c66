// How much the check costs next to reading the XML at all: the bare SAX2 parse
// of each bundled sample against reading it into a payload list and running
// the whole pipeline (checks, enrichments, validator, result document) through
// the plug-in's exported services; and how the throughput grows when 1, 2, 4
// and 8 threads check declarations at once over the one validator.
#include "host/iface/PluginExports.h"
#include "host/standin/FactoryTable.h"
#include "host/standin/FehlertextKatalog.h"
#include "host/standin/HostLogger.h"
#include "host/standin/PluginContext.h"
#include "host/standin/PluginRegistry.h"
#include "host/standin/ProcessingRequest.h"
#include "host/standin/StandardFactories.h"
#include "host/standin/SteuernummerService.h"
#include "host/standin/XercesSession.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

namespace iface = quor::plugin2::iface;
namespace standin = quor::plugin2::standin;

std::string lies(const char* name) {
    std::ifstream in(std::string(QUOR_EXAMPLES_DIR) + "/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    if (s.str().empty()) throw std::runtime_error(std::string("Beispiel fehlt: ") + name);
    return s.str();
}

// Counts elements so the parse cannot be optimised away.
class Zaehler : public xercesc::DefaultHandler {
public:
    void startElement(const XMLCh* const, const XMLCh* const, const XMLCh* const,
                      const xercesc::Attributes&) override {
        ++elemente;
    }
    long elemente = 0;
};

// Progress reports go nowhere: the stand-in host's own progress objects keep every report
// of the process, which a benchmark of millions of declarations must not measure.
class OhneFortschritt : public iface::IFortschritt {
public:
    void progress(int, int, int) override {}
};

struct Umgebung {
    Umgebung() {
        standin::standardLogger().setThreshold(iface::LOG_ERROR + 1);  // quiet
        standin::FactoryTable::installTyped<iface::FACTORY_FORTSCHRITT>(
            [](iface::IPluginContext*) -> iface::IFortschritt* { return new OhneFortschritt; });
        handle = ::dlopen(QUOR_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) throw std::runtime_error(::dlerror());
        standin::PluginRegistry registry;
        reinterpret_cast<iface::PluginInitializeFunc>(::dlsym(handle, "quor_plugin2_initialize"))(&registry);
        service = neuerService();
    }
    // A data-processing service of its own, as a host makes one for each of its threads.
    std::unique_ptr<iface::IVarnokDataProcessingService> neuerService() const {
        auto factory = reinterpret_cast<iface::DataProcessingServiceFactoryFunc>(
            ::dlsym(handle, "quor_plugin_get_dataprocessing_service_est"));
        return std::unique_ptr<iface::IVarnokDataProcessingService>(factory(new standin::PluginContext));
    }
    standin::XercesSession xerces;
    void* handle = nullptr;
    std::unique_ptr<iface::IVarnokDataProcessingService> service;
    standin::SteuernummerService steuernummern;
    standin::FehlertextKatalog katalog;
};

Umgebung& umgebung() {
    static Umgebung u;
    return u;
}

void BM_SaxParse(benchmark::State& state, const char* datei) {
    umgebung();
    const std::string xml = lies(datei);
    std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
    reader->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, true);
    reader->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpacePrefixes, true);
    reader->setFeature(xercesc::XMLUni::fgSAX2CoreValidation, false);
    reader->setFeature(xercesc::XMLUni::fgXercesSchema, false);
    Zaehler zaehler;
    reader->setContentHandler(&zaehler);
    reader->setErrorHandler(&zaehler);
    for (auto _ : state) {
        xercesc::MemBufInputSource quelle(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), "beispiel");
        reader->parse(quelle);
    }
    benchmark::DoNotOptimize(zaehler.elemente);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * xml.size()));
}

std::unique_ptr<standin::ProcessingRequest> anfrage(const std::string& xml) {
    auto request = std::make_unique<standin::ProcessingRequest>(xml);
    request->controlData().setDatenart("ESt");
    request->controlData().setFehlerGewuenscht(true);
    request->controlData().setHinweiseGewuenscht(true);
    request->controlData().setTestmerker("700000004");
    return request;
}

// Reading alone: the parse plus building the payload block.
void BM_Read(benchmark::State& state, const char* datei) {
    Umgebung& u = umgebung();
    const std::string xml = lies(datei);
    const bool nds = std::string(datei).find("_nds") != std::string::npos;
    for (auto _ : state) {
        auto request = anfrage(xml);
        const int lese = nds ? u.service->readNds(request.get()) : u.service->readFds(request.get());
        benchmark::DoNotOptimize(lese);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * xml.size()));
}

void BM_ReadAndProcess(benchmark::State& state, const char* datei) {
    Umgebung& u = umgebung();
    const std::string xml = lies(datei);
    const bool nds = std::string(datei).find("_nds") != std::string::npos;
    for (auto _ : state) {
        auto request = anfrage(xml);
        const int lese = nds ? u.service->readNds(request.get()) : u.service->readFds(request.get());
        if (lese != 0) {
            state.SkipWithError("Lesen gescheitert");
            break;
        }
        std::string ergebnis;
        const int code = u.service->process(request.get(), &u.steuernummern, &u.katalog, ergebnis);
        benchmark::DoNotOptimize(code);
        benchmark::DoNotOptimize(ergebnis.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * xml.size()));
}

// Declarations checked per second by several threads at once. Every thread has its own
// service (and tax-number service and error-text catalogue), as a host that checks on several
// threads gives each its own; all of them share the plug-in's one validator and metadata.
// items_per_second is the throughput of all threads together over wall-clock time.
void BM_Threads(benchmark::State& state, const char* datei) {
    Umgebung& u = umgebung();
    const std::string xml = lies(datei);
    const bool nds = std::string(datei).find("_nds") != std::string::npos;
    const auto service = u.neuerService();
    standin::SteuernummerService steuernummern;
    standin::FehlertextKatalog katalog;
    for (auto _ : state) {
        auto request = anfrage(xml);
        const int lese = nds ? service->readNds(request.get()) : service->readFds(request.get());
        if (lese != 0) {
            state.SkipWithError("Lesen gescheitert");
            break;
        }
        std::string ergebnis;
        const int code = service->process(request.get(), &steuernummern, &katalog, ergebnis);
        benchmark::DoNotOptimize(code);
        benchmark::DoNotOptimize(ergebnis.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

// QUOR_BENCH_ITERATIONS=N runs every case exactly N times: with two such runs under an
// instruction counter (callgrind) the difference gives a per-declaration cost that does
// not depend on how busy the machine is.
void festeIterationen(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMicrosecond);
    if (const char* n = std::getenv("QUOR_BENCH_ITERATIONS")) {
        const long anzahl = std::strtol(n, nullptr, 10);
        if (anzahl > 0) b->Iterations(anzahl);
    }
}

#define QUOR_BEISPIEL(datei)                                                         \
    BENCHMARK_CAPTURE(BM_SaxParse, datei, #datei ".xml")->Apply(festeIterationen); \
    BENCHMARK_CAPTURE(BM_Read, datei, #datei ".xml")->Apply(festeIterationen);     \
    BENCHMARK_CAPTURE(BM_ReadAndProcess, datei, #datei ".xml")->Apply(festeIterationen)

QUOR_BEISPIEL(est2018_single_fds);
QUOR_BEISPIEL(est2018_couple_children_fds);
QUOR_BEISPIEL(est2018_couple_children_nds);
QUOR_BEISPIEL(est2018_mistakes_fds);

BENCHMARK_CAPTURE(BM_Threads, est2018_couple_children_fds, "est2018_couple_children_fds.xml")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->MinTime(2.0)
    ->Threads(1)
    ->Threads(2)
    ->Threads(4)
    ->Threads(8);

}  // namespace

BENCHMARK_MAIN();
