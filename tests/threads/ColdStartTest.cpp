// The first checks of a process, made by eight threads at once: the plug-in
// builds its shared metadata, validator and caches on first use, and every
// thread must see them whole; and one service shared by eight threads, whose
// pipeline and step caches are built by its first checks. Each round runs in a
// fresh child process, so that every round starts cold.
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

std::unique_ptr<iface::IVarnokDataProcessingService> neuerDienst(iface::DataProcessingServiceFactoryFunc fabrik) {
    return std::unique_ptr<iface::IVarnokDataProcessingService>(
        fabrik(new standin::PluginContext("quor_plugin_get_dataprocessing_service_est")));
}

Lauf pruefeMit(iface::IVarnokDataProcessingService* dienst, const std::string& xml, bool nds) {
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

Lauf pruefe(iface::DataProcessingServiceFactoryFunc fabrik, const std::string& xml, bool nds) {
    return pruefeMit(neuerDienst(fabrik).get(), xml, nds);
}

// Lets the threads start their work at the same moment.
class Startsignal {
public:
    void warte(int anzahl) {
        std::unique_lock<std::mutex> lock(mutex_);
        ++bereit_;
        signal_.notify_all();
        signal_.wait(lock, [&] { return bereit_ == anzahl; });
    }

private:
    std::mutex mutex_;
    std::condition_variable signal_;
    int bereit_ = 0;
};

void* ladePlugin(iface::DataProcessingServiceFactoryFunc& fabrik) {
    void* plugin = ::dlopen(QUOR_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL);
    if (plugin == nullptr) {
        std::fprintf(stderr, "Plug-in nicht ladbar: %s\n", ::dlerror());
        return nullptr;
    }
    fabrik = reinterpret_cast<iface::DataProcessingServiceFactoryFunc>(
        ::dlsym(plugin, "quor_plugin_get_dataprocessing_service_est"));
    if (fabrik == nullptr) {
        std::fprintf(stderr, "Export fehlt\n");
        return nullptr;
    }
    return plugin;
}

// Checks each declaration once more alone, with a fresh service, and compares
// the runs of `laeufe` (run k checked declaration k % number of declarations).
// Answers the number of differences (each reported on standard error).
int vergleiche(iface::DataProcessingServiceFactoryFunc fabrik, const std::vector<std::string>& texte,
               const std::vector<Lauf>& laeufe) {
    int abweichungen = 0;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const Lauf referenz = pruefe(fabrik, texte[i], kErklaerungen[i].nds);
        if (referenz.leseCode != 0 || (referenz.code != 0 && referenz.code != 610001002)) {
            std::fprintf(stderr, "%s: Lesecode %d, Ergebniscode %d\n", kErklaerungen[i].datei, referenz.leseCode,
                         referenz.code);
            ++abweichungen;
        }
        for (std::size_t t = i; t < laeufe.size(); t += texte.size()) {
            if (laeufe[t].leseCode != referenz.leseCode || laeufe[t].code != referenz.code ||
                laeufe[t].ergebnis != referenz.ergebnis) {
                std::fprintf(stderr, "Lauf %zu (%s) weicht ab: Ergebniscode %d statt %d\n", t,
                             kErklaerungen[i].datei, laeufe[t].code, referenz.code);
                ++abweichungen;
            }
        }
    }
    return abweichungen;
}

// One round, in the child process: loads the plug-in, lets the eight threads
// make their first checks at the same moment, then checks each declaration
// once more alone and compares. Answers the number of differences (each
// reported on standard error).
int kalterStart(const std::vector<std::string>& texte) {
    standin::XercesSession xerces;
    iface::DataProcessingServiceFactoryFunc fabrik = nullptr;
    if (ladePlugin(fabrik) == nullptr) {
        return 1;
    }

    Startsignal start;
    std::vector<Lauf> laeufe(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            start.warte(kThreads);
            laeufe[t] = pruefe(fabrik, texte[t % texte.size()], kErklaerungen[t % texte.size()].nds);
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }

    return vergleiche(fabrik, texte, laeufe);
}

// One service of the plug-in shared by the eight threads, each checking its
// declaration three times: the first checks build the service's pipeline and
// fill the caches of its steps at the same moment. Every result must equal
// that of a fresh service checking alone. Answers the number of differences.
int geteilterDienst(const std::vector<std::string>& texte) {
    standin::XercesSession xerces;
    iface::DataProcessingServiceFactoryFunc fabrik = nullptr;
    if (ladePlugin(fabrik) == nullptr) {
        return 1;
    }
    const auto dienst = neuerDienst(fabrik);
    constexpr int kLaeufe = 3;
    Startsignal start;
    std::vector<Lauf> laeufe(kThreads * kLaeufe);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            start.warte(kThreads);
            for (int l = 0; l < kLaeufe; ++l) {
                laeufe[l * kThreads + t] =
                    pruefeMit(dienst.get(), texte[t % texte.size()], kErklaerungen[t % texte.size()].nds);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    return vergleiche(fabrik, texte, laeufe);
}

std::vector<std::string> beispiele() {
    std::vector<std::string> texte;
    for (const Erklaerung& e : kErklaerungen) {
        texte.push_back(beispiel(e.datei));
    }
    return texte;
}

// Runs `runde` in a fresh child process and expects no difference.
template <class Runde>
void imKindprozess(const Runde& runde, const std::string& name) {
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        std::_Exit(runde() == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    EXPECT_TRUE(WIFEXITED(status)) << name << ": Kindprozess abgebrochen, Status " << status;
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0) << name;
}

TEST(ColdStart, EightThreadsMakingTheFirstChecksOfAProcessAgree) {
    const std::vector<std::string> texte = beispiele();
    for (std::size_t i = 0; i < texte.size(); ++i) {
        ASSERT_FALSE(texte[i].empty()) << kErklaerungen[i].datei;
    }
    for (int runde = 1; runde <= kRunden; ++runde) {
        imKindprozess([&] { return kalterStart(texte); }, "Runde " + std::to_string(runde));
    }
}

TEST(ColdStart, EightThreadsSharingOneServiceAgree) {
    const std::vector<std::string> texte = beispiele();
    for (std::size_t i = 0; i < texte.size(); ++i) {
        ASSERT_FALSE(texte[i].empty()) << kErklaerungen[i].datei;
    }
    for (int runde = 1; runde <= 2; ++runde) {
        imKindprozess([&] { return geteilterDienst(texte); }, "Runde " + std::to_string(runde));
    }
}

} // namespace
