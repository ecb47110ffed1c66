#pragma once
#include "host/iface/HostApi.h"
#include "host/iface/IDateipfad.h"
#include "host/iface/IEinstellungen.h"
#include "host/iface/IFileSystemObject.h"
#include "host/iface/IFortschritt.h"
#include "host/iface/IHersteller.h"
#include "host/iface/IHostLogger.h"
#include "host/iface/IPluginContext.h"
#include "host/iface/ISchluesselPruefer.h"

namespace quor::plugin2::iface {

// Ids of the host factories.
enum FactoryId : int {
    FACTORY_EINSTELLUNGEN = 1,
    FACTORY_DATEIPFAD = 2,
    FACTORY_DATEISYSTEM = 3,
    FACTORY_FORTSCHRITT = 4,
    FACTORY_SCHLUESSELPRUEFER = 6,
    FACTORY_HERSTELLER = 7,
    FACTORY_LOGGER = 8,
};

// A factory function of unspecified signature; cast it to the signature of
// its id (see FactoryOf) before calling it.
using FactoryFunc = void (*)();

// The factory function of an id, or null when the host does not offer it.
// Safe to call from several threads.
QUOR_HOST_API FactoryFunc getFactoryFuncById(int id);

// Object type, ownership and signature of the factory of each id.
template <int Id> struct FactoryOf;
// Settings; the object belongs to the host.
template <> struct FactoryOf<FACTORY_EINSTELLUNGEN> {
    using Object = IEinstellungen;
    using Func = IEinstellungen* (*)(IPluginContext*);
    static constexpr bool callerOwns = false;
};
// File path; the caller deletes it.
template <> struct FactoryOf<FACTORY_DATEIPFAD> {
    using Object = IDateipfad;
    using Func = IDateipfad* (*)(IPluginContext*);
    static constexpr bool callerOwns = true;
};
// File-system object; the caller deletes it.
template <> struct FactoryOf<FACTORY_DATEISYSTEM> {
    using Object = IFileSystemObject;
    using Func = IFileSystemObject* (*)(IPluginContext*);
    static constexpr bool callerOwns = true;
};
// Progress object; the caller deletes it.
template <> struct FactoryOf<FACTORY_FORTSCHRITT> {
    using Object = IFortschritt;
    using Func = IFortschritt* (*)(IPluginContext*);
    static constexpr bool callerOwns = true;
};
// Public-key checker; the caller deletes it.
template <> struct FactoryOf<FACTORY_SCHLUESSELPRUEFER> {
    using Object = ISchluesselPruefer;
    using Func = ISchluesselPruefer* (*)(IPluginContext*);
    static constexpr bool callerOwns = true;
};
// Manufacturer register; the caller deletes it.
template <> struct FactoryOf<FACTORY_HERSTELLER> {
    using Object = IHersteller;
    using Func = IHersteller* (*)(IPluginContext*);
    static constexpr bool callerOwns = true;
};
// Logger, called without arguments; the object belongs to the host.
template <> struct FactoryOf<FACTORY_LOGGER> {
    using Object = IHostLogger;
    using Func = IHostLogger* (*)();
    static constexpr bool callerOwns = false;
};

// The typed factory function of an id, or null when the host does not offer it.
template <int Id> typename FactoryOf<Id>::Func getFactoryFunc() {
    return reinterpret_cast<typename FactoryOf<Id>::Func>(getFactoryFuncById(Id));
}

} // namespace quor::plugin2::iface
