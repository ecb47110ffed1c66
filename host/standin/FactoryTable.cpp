#include "host/standin/FactoryTable.h"

#include "host/standin/SeltenGeaendert.h"
#include "host/standin/StandardFactories.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <map>

namespace quor::plugin2::standin {
namespace {

// The plug-in calls a factory for nearly every text it logs, on every thread: the table is
// read without a shared lock and changed (by tests) seldom.
using Makers = std::map<int, ObjectMaker>;
using Funktion = void* (*)(iface::IPluginContext*);

// Ids below this are answered by their default maker directly while it is installed.
constexpr int kDirekteIds = 16;

// Bit id is set while the id's maker may differ from its default (set under the table's
// lock before a change is published, cleared when the defaults are put back).
std::atomic<std::uint32_t> geaendert{0};

void markiere(int id) {
    if (id >= 0 && id < kDirekteIds) geaendert.fetch_or(std::uint32_t{1} << id, std::memory_order_release);
}

// The default makers of the low ids as plain functions (null where there is none), made once
// and never destroyed.
const std::array<Funktion, kDirekteIds>& standardFunktionen() {
    static const std::array<Funktion, kDirekteIds> funktionen = [] {
        std::array<Funktion, kDirekteIds> f{};
        for (const auto& entry : standardFactories()) {
            if (entry.first >= 0 && entry.first < kDirekteIds) {
                if (const Funktion* ziel = entry.second.target<Funktion>()) f[entry.first] = *ziel;
            }
        }
        return f;
    }();
    return funktionen;
}

void fillDefaults(Makers& makers) {
    makers.clear();
    for (const auto& entry : standardFactories()) makers[entry.first] = entry.second;
}

SeltenGeaendert<Makers>& table() {
    static SeltenGeaendert<Makers>* t = [] {
        // Never destroyed: factories may be called while other statics unwind.
        Makers makers;
        fillDefaults(makers);
        return new SeltenGeaendert<Makers>(std::move(makers));
    }();
    return *t;
}


// One fixed function per id with the signature the id's callers use.
template <int Id> typename iface::FactoryOf<Id>::Object* trampoline(iface::IPluginContext* context) {
    return static_cast<typename iface::FactoryOf<Id>::Object*>(FactoryTable::make(Id, context));
}
iface::IHostLogger* loggerTrampoline() {
    return static_cast<iface::IHostLogger*>(FactoryTable::make(iface::FACTORY_LOGGER, nullptr));
}

iface::FactoryFunc fixedFunction(int id) {
    using iface::FactoryFunc;
    switch (id) {
    case iface::FACTORY_EINSTELLUNGEN:
        return reinterpret_cast<FactoryFunc>(&trampoline<iface::FACTORY_EINSTELLUNGEN>);
    case iface::FACTORY_DATEIPFAD:
        return reinterpret_cast<FactoryFunc>(&trampoline<iface::FACTORY_DATEIPFAD>);
    case iface::FACTORY_DATEISYSTEM:
        return reinterpret_cast<FactoryFunc>(&trampoline<iface::FACTORY_DATEISYSTEM>);
    case iface::FACTORY_FORTSCHRITT:
        return reinterpret_cast<FactoryFunc>(&trampoline<iface::FACTORY_FORTSCHRITT>);
    case iface::FACTORY_SCHLUESSELPRUEFER:
        return reinterpret_cast<FactoryFunc>(&trampoline<iface::FACTORY_SCHLUESSELPRUEFER>);
    case iface::FACTORY_HERSTELLER:
        return reinterpret_cast<FactoryFunc>(&trampoline<iface::FACTORY_HERSTELLER>);
    case iface::FACTORY_LOGGER:
        return reinterpret_cast<FactoryFunc>(&loggerTrampoline);
    default:
        return nullptr;
    }
}

} // namespace

void FactoryTable::install(int id, ObjectMaker maker) {
    table().aendere([id, &maker](Makers& makers) {
        markiere(id);
        makers[id] = std::move(maker);
    });
}

void FactoryTable::withdraw(int id) {
    table().aendere([id](Makers& makers) {
        markiere(id);
        makers.erase(id);
    });
}

void FactoryTable::restoreDefaults() {
    table().aendere([](Makers& makers) {
        fillDefaults(makers);
        geaendert.store(0, std::memory_order_release);
    });
}

bool FactoryTable::isOffered(int id) { return table().lies().count(id) != 0 && fixedFunction(id) != nullptr; }

void* FactoryTable::make(int id, iface::IPluginContext* context) {
    // An id that still has its default maker, as nearly every call finds it: that plain
    // function, without reading the table.
    if (id >= 0 && id < kDirekteIds && (geaendert.load(std::memory_order_acquire) & (std::uint32_t{1} << id)) == 0) {
        if (const Funktion funktion = standardFunktionen()[id]) return funktion(context);
    }
    ObjectMaker maker;
    {
        const Makers& makers = table().lies();
        auto it = makers.find(id);
        if (it == makers.end()) return nullptr;
        // A plain function (every default maker) outlives any table: called without a copy.
        if (const Funktion* ziel = it->second.target<Funktion>()) {
            const Funktion funktion = *ziel;
            return funktion != nullptr ? funktion(context) : nullptr;
        }
        maker = it->second;
    }
    // Called on a copy: a maker may itself read the table, or the settings.
    return maker ? maker(context) : nullptr;
}

} // namespace quor::plugin2::standin

namespace quor::plugin2::iface {

FactoryFunc getFactoryFuncById(int id) {
    if (!standin::FactoryTable::isOffered(id)) return nullptr;
    return standin::fixedFunction(id);
}

} // namespace quor::plugin2::iface
