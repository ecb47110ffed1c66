#include "host/standin/FactoryTable.h"

#include "host/standin/StandardFactories.h"

#include <map>
#include <mutex>

namespace quor::plugin2::standin {
namespace {

struct Table {
    std::mutex mutex;
    std::map<int, ObjectMaker> makers;
};

void fillDefaults(std::map<int, ObjectMaker>& makers) {
    makers.clear();
    for (const auto& entry : standardFactories()) makers[entry.first] = entry.second;
}

Table& table() {
    static Table* t = [] {
        // Never destroyed: factories may be called while other statics unwind.
        auto* created = new Table;
        fillDefaults(created->makers);
        return created;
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
    Table& t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    t.makers[id] = std::move(maker);
}

void FactoryTable::withdraw(int id) {
    Table& t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    t.makers.erase(id);
}

void FactoryTable::restoreDefaults() {
    Table& t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    fillDefaults(t.makers);
}

bool FactoryTable::isOffered(int id) {
    Table& t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    return t.makers.count(id) != 0 && fixedFunction(id) != nullptr;
}

void* FactoryTable::make(int id, iface::IPluginContext* context) {
    ObjectMaker maker;
    {
        Table& t = table();
        std::lock_guard<std::mutex> lock(t.mutex);
        auto it = t.makers.find(id);
        if (it == t.makers.end()) return nullptr;
        maker = it->second;
    }
    // Called outside the lock: a maker may itself look up factories.
    return maker ? maker(context) : nullptr;
}

} // namespace quor::plugin2::standin

namespace quor::plugin2::iface {

FactoryFunc getFactoryFuncById(int id) {
    if (!standin::FactoryTable::isOffered(id)) return nullptr;
    return standin::fixedFunction(id);
}

} // namespace quor::plugin2::iface
