#include "host/standin/SeltenGeaendert.h"

#include <array>

namespace quor::plugin2::standin::seltengeaendert {
namespace {

std::atomic<std::uint64_t> zaehler{0};

// What one thread keeps: the last state read of a few objects. Numbers are never reused, so an
// entry of an object that is gone never answers for a new object at the same address.
struct Eintrag {
    const void* besitzer = nullptr;
    std::uint64_t nummer = 0;
    std::shared_ptr<const void> stand;
};
struct Gemerkt {
    std::array<Eintrag, 8> eintraege;
    std::size_t naechster = 0;
};

Gemerkt& gemerktVonThread() {
    thread_local Gemerkt g;
    return g;
}

} // namespace

std::uint64_t neueNummer() { return zaehler.fetch_add(1, std::memory_order_relaxed) + 1; }

const void* gemerkt(const void* besitzer, std::uint64_t nummer) {
    for (const Eintrag& e : gemerktVonThread().eintraege) {
        if (e.besitzer == besitzer && e.nummer == nummer) return e.stand.get();
    }
    return nullptr;
}

void merke(const void* besitzer, std::uint64_t nummer, std::shared_ptr<const void> stand) {
    Gemerkt& g = gemerktVonThread();
    Eintrag* platz = nullptr;
    for (Eintrag& e : g.eintraege) {
        if (e.besitzer == besitzer) platz = &e;
    }
    if (platz == nullptr) {
        platz = &g.eintraege[g.naechster];
        g.naechster = (g.naechster + 1) % g.eintraege.size();
    }
    platz->besitzer = besitzer;
    platz->nummer = nummer;
    platz->stand = std::move(stand);
}

} // namespace quor::plugin2::standin::seltengeaendert
