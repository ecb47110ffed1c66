// Memory a check takes per value: reads and processes one declaration (a bundled sample by
// file name, or "gross", the declaration of about 1 MiB) twice in one process and prints,
// for each check, the peak of the memory held through operator new above what was held
// before the check, and for the first check also the peak resident memory above the
// resident memory before it; each also per value (Feld element). The first check of a
// process also builds what the plug-in builds once on first use (metadata of the fields it
// meets, rule tables); the second shows what every later check of such a declaration costs.
// The request holding the input text is made before each check and not counted.
#include "tools/bench/grosse_erklaerung.h"
#include "tools/bench/umgebung.h"

#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <stdexcept>
#include <string>

namespace {

std::atomic<long> belegt{0};
std::atomic<long> spitze{0};

void* hole(std::size_t n) {
    void* p = std::malloc(n == 0 ? 1 : n);
    if (p == nullptr) throw std::bad_alloc();
    const long jetzt = belegt += static_cast<long>(malloc_usable_size(p));
    for (long alt = spitze.load(); jetzt > alt && !spitze.compare_exchange_weak(alt, jetzt);) {
    }
    return p;
}

void gib(void* p) noexcept {
    if (p == nullptr) return;
    belegt -= static_cast<long>(malloc_usable_size(p));
    std::free(p);
}

// kB of a line of /proc/self/status ("VmRSS", "VmHWM").
long statusKb(const std::string& schluessel) {
    std::ifstream in("/proc/self/status");
    for (std::string zeile; std::getline(in, zeile);)
        if (zeile.compare(0, schluessel.size() + 1, schluessel + ":") == 0)
            return std::stol(zeile.substr(schluessel.size() + 1));
    throw std::runtime_error(schluessel + " fehlt in /proc/self/status");
}

// Sets the peak resident memory (VmHWM) back to the resident memory now.
void spitzeZuruecksetzen() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

struct Messung {
    long heapSpitze = 0;  // bytes above the start of the check
    long rssSpitzeKb = 0;
};

Messung pruefe(const std::string& name, const std::string& xml) {
    quor::bench::Umgebung& u = quor::bench::umgebung();
    auto request = quor::bench::anfrage(xml);
    spitzeZuruecksetzen();
    const long rssVorher = statusKb("VmRSS");
    const long heapVorher = belegt.load();
    spitze = heapVorher;
    const int lese =
        quor::bench::istNds(name) ? u.service->readNds(request.get()) : u.service->readFds(request.get());
    if (lese != 0) throw std::runtime_error("Lesen gescheitert: " + std::to_string(lese));
    std::string ergebnis;
    u.service->process(request.get(), &u.steuernummern, &u.katalog, ergebnis);
    return {spitze.load() - heapVorher, statusKb("VmHWM") - rssVorher};
}

}  // namespace

void* operator new(std::size_t n) { return hole(n); }
void* operator new[](std::size_t n) { return hole(n); }
void operator delete(void* p) noexcept { gib(p); }
void operator delete[](void* p) noexcept { gib(p); }
void operator delete(void* p, std::size_t) noexcept { gib(p); }
void operator delete[](void* p, std::size_t) noexcept { gib(p); }

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: %s <Beispieldatei.xml | gross>\n", argv[0]);
        return 2;
    }
    try {
        const std::string name = argv[1];
        const std::string xml = quor::bench::erklaerung(name);
        const long werte = quor::bench::zaehleWerte(xml);
        quor::bench::umgebung();
        const Messung erste = pruefe(name, xml);
        const Messung zweite = pruefe(name, xml);
        std::printf("%s: %zu Bytes, %ld Werte\n", name.c_str(), xml.size(), werte);
        std::printf("erste Pruefung: Heap-Spitze %ld kB (%ld Bytes je Wert), RSS-Spitze %ld kB (%ld Bytes je Wert)\n",
                    erste.heapSpitze / 1024, erste.heapSpitze / werte, erste.rssSpitzeKb,
                    erste.rssSpitzeKb * 1024 / werte);
        std::printf("zweite Pruefung: Heap-Spitze %ld kB (%ld Bytes je Wert)\n", zweite.heapSpitze / 1024,
                    zweite.heapSpitze / werte);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
