// How much the check costs next to reading the XML at all: the bare SAX2 parse
// of each bundled sample against reading it into a payload list and running
// the whole pipeline (checks, enrichments, validator, result document) through
// the plug-in's exported services; and how the throughput grows when 1, 2, 4
// and 8 threads check declarations at once over the one validator. Besides the
// samples, a declaration of about 1 MiB built from them; every case also reports
// its time per value, so that declarations of any size compare.
#include "tools/bench/grosse_erklaerung.h"
#include "tools/bench/umgebung.h"

#include <benchmark/benchmark.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace quor::bench;
namespace standin = quor::plugin2::standin;

// Counts elements so the parse cannot be optimised away.
class Zaehler : public xercesc::DefaultHandler {
public:
    void startElement(const XMLCh* const, const XMLCh* const, const XMLCh* const,
                      const xercesc::Attributes&) override {
        ++elemente;
    }
    long elemente = 0;
};

// Bytes per second, and the time per value (Feld element) so that declarations of any
// size compare: "values" is their number, "time_per_value" the time of one.
void jeWert(benchmark::State& state, const std::string& xml) {
    const long werte = zaehleWerte(xml);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * xml.size()));
    state.counters["values"] = static_cast<double>(werte);
    state.counters["time_per_value"] = benchmark::Counter(static_cast<double>(state.iterations() * werte),
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_SaxParse(benchmark::State& state, const char* datei) {
    umgebung();
    const std::string xml = erklaerung(datei);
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
    jeWert(state, xml);
}

// Reading alone: the parse plus building the payload block.
void BM_Read(benchmark::State& state, const char* datei) {
    Umgebung& u = umgebung();
    const std::string xml = erklaerung(datei);
    const bool nds = istNds(datei);
    for (auto _ : state) {
        auto request = anfrage(xml);
        const int lese = nds ? u.service->readNds(request.get()) : u.service->readFds(request.get());
        benchmark::DoNotOptimize(lese);
    }
    jeWert(state, xml);
}

void BM_ReadAndProcess(benchmark::State& state, const char* datei) {
    Umgebung& u = umgebung();
    const std::string xml = erklaerung(datei);
    const bool nds = istNds(datei);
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
    jeWert(state, xml);
}

// Declarations checked per second by several threads at once. Every thread has its own
// service (and tax-number service and error-text catalogue), as a host that checks on several
// threads gives each its own; all of them share the plug-in's one validator and metadata.
// items_per_second is the throughput of all threads together over wall-clock time.
void BM_Threads(benchmark::State& state, const char* datei) {
    Umgebung& u = umgebung();
    const std::string xml = erklaerung(datei);
    const bool nds = istNds(datei);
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

#define QUOR_FALL(name, quelle)                                                \
    BENCHMARK_CAPTURE(BM_SaxParse, name, quelle)->Apply(festeIterationen); \
    BENCHMARK_CAPTURE(BM_Read, name, quelle)->Apply(festeIterationen);     \
    BENCHMARK_CAPTURE(BM_ReadAndProcess, name, quelle)->Apply(festeIterationen)
#define QUOR_BEISPIEL(datei) QUOR_FALL(datei, #datei ".xml")

QUOR_BEISPIEL(est2018_single_fds);
QUOR_BEISPIEL(est2018_couple_children_fds);
QUOR_BEISPIEL(est2018_couple_children_nds);
QUOR_BEISPIEL(est2018_mistakes_fds);

// About 1 MiB: the couple FDS sample grown by form instances and rows (grosse_erklaerung.h).
QUOR_FALL(est2018_gross_fds, "gross");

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
