// The first checks of a process, made by eight threads at once: the plug-in
// builds its shared metadata, validator and caches on first use, and every
// thread must see them whole. Each round runs in a fresh child process, so
// that every round starts cold.
#include "host/iface/PluginExports.h"
#include "host/standin/FehlertextKatalog.h"
#include "host/standin/PluginContext.h"
#include "host/standin/ProcessingRequest.h"
#include "host/standin/SteuernummerService.h"
#include "host/standin/XercesSession.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace iface = quor::plugin2::iface;
namespace standin = quor::plugin2::standin;

constexpr int kThreads = 8;
constexpr int kRunden = 4;

struct Erklaerung {
    const char* datei;
    bool nds;
};

// FDS and NDS, clean and with findings; thread t checks kErklaerungen[t % 4].
const Erklaerung kErklaerungen[] = {{"est2018_couple_children_fds.xml", false},
                                    {"est2018_couple_children_nds.xml", true},
                                    {"est2018_mistakes_fds.xml", false},
                                    {"est2018_single_nds.xml", true}};

std::string beispiel(const char* name) {
    std::ifstream in(std::string(QUOR_EXAMPLES_DIR) + "/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Lauf {
    int leseCode = -1;
    int code = -1;
    std::string ergebnis;
};

Lauf pruefe(iface::DataProcessingServiceFactoryFunc fabrik, const std::string& xml, bool nds) {
    std::unique_ptr<iface::IVarnokDataProcessingService> dienst(
        fabrik(new standin::PluginContext("quor_plugin_get_dataprocessing_service_est")));
    standin::ProcessingRequest request(xml);
    request.controlData().setDatenart("ESt");
    request.controlData().setFehlerGewuenscht(true);
    request.controlData().setHinweiseGewuenscht(true);
    request.controlData().setTestmerker("700000004");
    Lauf lauf;
    lauf.leseCode = nds ? dienst->readNds(&request) : dienst->readFds(&request);
    if (lauf.leseCode == 0) {
        standin::SteuernummerService steuernummern;
        standin::FehlertextKatalog katalog;
        lauf.code = dienst->process(&request, &steuernummern, &katalog, lauf.ergebnis);
    }
    return lauf;
}

// One round, in the child process: loads the plug-in, lets the eight threads
// make their first checks at the same moment, then checks each declaration
// once more alone and compares. Answers the number of differences (each
// reported on standard error).
int kalterStart(const std::vector<std::string>& texte) {
    standin::XercesSession xerces;
    void* plugin = ::dlopen(QUOR_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL);
    if (plugin == nullptr) {
        std::fprintf(stderr, "Plug-in nicht ladbar: %s\n", ::dlerror());
        return 1;
    }
    const auto fabrik = reinterpret_cast<iface::DataProcessingServiceFactoryFunc>(
        ::dlsym(plugin, "quor_plugin_get_dataprocessing_service_est"));
    if (fabrik == nullptr) {
        std::fprintf(stderr, "Export fehlt\n");
        return 1;
    }

    std::mutex mutex;
    std::condition_variable startsignal;
    int bereit = 0;
    std::vector<Lauf> laeufe(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            {
                std::unique_lock<std::mutex> lock(mutex);
                ++bereit;
                startsignal.notify_all();
                startsignal.wait(lock, [&] { return bereit == kThreads; });
            }
            laeufe[t] = pruefe(fabrik, texte[t % texte.size()], kErklaerungen[t % texte.size()].nds);
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }

    int abweichungen = 0;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const Lauf referenz = pruefe(fabrik, texte[i], kErklaerungen[i].nds);
        if (referenz.leseCode != 0 || (referenz.code != 0 && referenz.code != 610001002)) {
            std::fprintf(stderr, "%s: Lesecode %d, Ergebniscode %d\n", kErklaerungen[i].datei, referenz.leseCode,
                         referenz.code);
            ++abweichungen;
        }
        for (int t = static_cast<int>(i); t < kThreads; t += static_cast<int>(texte.size())) {
            if (laeufe[t].leseCode != referenz.leseCode || laeufe[t].code != referenz.code ||
                laeufe[t].ergebnis != referenz.ergebnis) {
                std::fprintf(stderr, "Thread %d (%s) weicht ab: Ergebniscode %d statt %d\n", t,
                             kErklaerungen[i].datei, laeufe[t].code, referenz.code);
                ++abweichungen;
            }
        }
    }
    return abweichungen;
}

TEST(ColdStart, EightThreadsMakingTheFirstChecksOfAProcessAgree) {
    std::vector<std::string> texte;
    for (const Erklaerung& e : kErklaerungen) {
        texte.push_back(beispiel(e.datei));
        ASSERT_FALSE(texte.back().empty()) << e.datei;
    }
    for (int runde = 1; runde <= kRunden; ++runde) {
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            std::_Exit(kalterStart(texte) == 0 ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        EXPECT_TRUE(WIFEXITED(status)) << "Runde " << runde << ": Kindprozess abgebrochen, Status " << status;
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0) << "Runde " << runde;
    }
}

} // namespace
