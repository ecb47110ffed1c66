/*
 * Builds the default factory table once, in a function-local static, as pairs of factory number
 * and plain function pointer. The settings and logger entries hand out the same host-owned object
 * on every call. The others allocate a new object per call, and all progress objects report to one
 * shared protocol.
 */
#include "host/standin/StandardFactories.h"

#include "host/standin/Dateipfad.h"
#include "host/standin/FileSystemObject.h"
#include "host/standin/Hersteller.h"
#include "host/standin/SchluesselPruefer.h"

#include <iostream>

namespace quor::plugin2::standin {

// The shared objects are never destroyed: the plug-in may log or read settings
// while the process's statics are being torn down.
Einstellungen& standardEinstellungen() {
    static Einstellungen* einstellungen = new Einstellungen;
    return *einstellungen;
}

StreamLogger& standardLogger() {
    static StreamLogger* logger = new StreamLogger(std::cerr, iface::LOG_WARN);
    return *logger;
}

FortschrittsProtokoll& standardFortschrittsProtokoll() {
    static FortschrittsProtokoll* protokoll = new FortschrittsProtokoll;
    return *protokoll;
}

const std::vector<std::pair<int, ObjectMaker>>& standardFactories() {
    // Unary plus turns each captureless lambda into a function pointer; none of them uses the
    // context argument.
    static const std::vector<std::pair<int, ObjectMaker>> makers = {
        {iface::FACTORY_EINSTELLUNGEN,
         +[](iface::IPluginContext*) -> void* {
             // Casting to the interface before void* makes the address the one a caller gets back
             // when it casts void* to that interface.
             return static_cast<iface::IEinstellungen*>(&standardEinstellungen());
         }},
        {iface::FACTORY_DATEIPFAD,
         +[](iface::IPluginContext*) -> void* { return static_cast<iface::IDateipfad*>(new Dateipfad); }},
        {iface::FACTORY_DATEISYSTEM,
         +[](iface::IPluginContext*) -> void* {
             return static_cast<iface::IFileSystemObject*>(new FileSystemObject);
         }},
        {iface::FACTORY_FORTSCHRITT,
         +[](iface::IPluginContext*) -> void* {
             return static_cast<iface::IFortschritt*>(new Fortschritt(standardFortschrittsProtokoll()));
         }},
        {iface::FACTORY_SCHLUESSELPRUEFER,
         +[](iface::IPluginContext*) -> void* {
             return static_cast<iface::ISchluesselPruefer*>(new SchluesselPruefer);
         }},
        {iface::FACTORY_HERSTELLER,
         +[](iface::IPluginContext*) -> void* { return static_cast<iface::IHersteller*>(new Hersteller); }},
        {iface::FACTORY_LOGGER,
         +[](iface::IPluginContext*) -> void* {
             return static_cast<iface::IHostLogger*>(&standardLogger());
         }},
    };
    return makers;
}

} // namespace quor::plugin2::standin
