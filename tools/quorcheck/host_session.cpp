/*
 * Brings up one host session in a fixed order and then hands out plug-in services. start creates
 * the XML parser session, then opens the library, then calls its initialisation export with the
 * registry; the first failure stops it with one line in error. Each service getter looks up a
 * factory export by name and, only when that export exists, builds a fresh PluginContext carrying
 * the export name and wraps the factory's result in a unique_ptr.
 */
#include "tools/quorcheck/host_session.h"

#include "host/standin/PluginContext.h"

#include <stdexcept>

namespace quorcheck {

namespace iface = quor::plugin2::iface;
using quor::plugin2::standin::PluginContext;

bool HostSession::start(const std::string& pluginPath, std::string& error) {
    try {
        // The parser session is set up before the library is opened, and a constructor exception
        // becomes the error text instead of leaving start.
        xerces_ = std::make_unique<quor::plugin2::standin::XercesSession>();
    } catch (const std::exception& e) {
        error = std::string("XML-Bibliothek nicht initialisierbar: ") + e.what();
        return false;
    }
    if (!plugin_.open(pluginPath, error)) {
        return false;
    }
    auto initialize = lookUp<iface::PluginInitializeFunc>("quor_plugin2_initialize");
    if (initialize == nullptr) {
        error = "Plug-in '" + pluginPath + "' hat keinen Export quor_plugin2_initialize";
        return false;
    }
    // The plug-in reports into registry_ through this pointer; registry() later shows what it
    // reported.
    initialize(&registry_);
    return true;
}

std::unique_ptr<iface::IVarnokDataProcessingService> HostSession::dataProcessing(const char* exportName) const {
    auto factory = lookUp<iface::DataProcessingServiceFactoryFunc>(exportName);
    // A missing export gives a null pointer, and then no context is created.
    return std::unique_ptr<iface::IVarnokDataProcessingService>(
        factory == nullptr ? nullptr : factory(new PluginContext(exportName)));
}

std::unique_ptr<iface::IProcessingInfoService> HostSession::processingInfo(const char* exportName) const {
    auto factory = lookUp<iface::ProcessingInfoServiceFactoryFunc>(exportName);
    return std::unique_ptr<iface::IProcessingInfoService>(
        factory == nullptr ? nullptr : factory(new PluginContext(exportName)));
}

std::unique_ptr<iface::ISchemaResolverService> HostSession::schemaResolver() const {
    const char* name = "quor_plugin_get_schema_resolver_service";
    auto factory = lookUp<iface::SchemaResolverServiceFactoryFunc>(name);
    return std::unique_ptr<iface::ISchemaResolverService>(factory == nullptr ? nullptr
                                                                             : factory(new PluginContext(name)));
}

std::unique_ptr<iface::ISelectListService> HostSession::selectList() const {
    const char* name = "quor_plugin_get_selectlistservice_est";
    auto factory = lookUp<iface::SelectListServiceFactoryFunc>(name);
    return std::unique_ptr<iface::ISelectListService>(factory == nullptr ? nullptr
                                                                         : factory(new PluginContext(name)));
}

}  // namespace quorcheck
