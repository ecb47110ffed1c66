#pragma once

#include "host/iface/PluginExports.h"
#include "host/standin/PluginRegistry.h"
#include "host/standin/XercesSession.h"
#include "tools/quorcheck/plugin_loader.h"

#include <memory>
#include <string>

namespace quorcheck {

// The host side of one quorcheck run: the XML parser library set up, the
// plug-in loaded and initialised, and its factory exports at hand.
class HostSession {
public:
    HostSession() = default;
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    // Loads the plug-in and calls its initialisation; on failure one line in `error`.
    bool start(const std::string& pluginPath, std::string& error);

    // What the plug-in reported during its initialisation.
    const quor::plugin2::standin::PluginRegistry& registry() const { return registry_; }
    // The loaded library (for its version exports).
    const PluginLibrary& library() const { return plugin_; }

    // New services from the named factory export, each with a context of its
    // own; null when the export is missing.
    std::unique_ptr<quor::plugin2::iface::IVarnokDataProcessingService> dataProcessing(const char* exportName) const;
    std::unique_ptr<quor::plugin2::iface::IProcessingInfoService> processingInfo(const char* exportName) const;
    std::unique_ptr<quor::plugin2::iface::ISchemaResolverService> schemaResolver() const;
    std::unique_ptr<quor::plugin2::iface::ISelectListService> selectList() const;

private:
    template <class Func>
    Func lookUp(const char* name) const {
        return reinterpret_cast<Func>(plugin_.symbol(name));
    }

    // Declared first: the parser library outlives the plug-in's use of it.
    std::unique_ptr<quor::plugin2::standin::XercesSession> xerces_;
    PluginLibrary plugin_;
    quor::plugin2::standin::PluginRegistry registry_;
};

}  // namespace quorcheck
