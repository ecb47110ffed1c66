#include "host/standin/FactoryTable.h"

#include "host/standin/SeltenGeaendert.h"
#include "host/standin/StandardFactories.h"

#include <map>

namespace quor::plugin2::standin {
namespace {

// The plug-in calls a factory for nearly every text it logs, on every thread: the table is
// read without a shared lock and changed (by tests) seldom.
using Makers = std::map<int, ObjectMaker>;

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
    table().aendere([id, &maker](Makers& makers) { makers[id] = std::move(maker); });
}

void FactoryTable::withdraw(int id) {
    table().aendere([id](Makers& makers) { makers.erase(id); });
}

void FactoryTable::restoreDefaults() { table().aendere(fillDefaults); }

bool FactoryTable::isOffered(int id) { return table().lies().count(id) != 0 && fixedFunction(id) != nullptr; }

void* FactoryTable::make(int id, iface::IPluginContext* context) {
    ObjectMaker maker;
    {
        const Makers& makers = table().lies();
        auto it = makers.find(id);
        if (it == makers.end()) return nullptr;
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
