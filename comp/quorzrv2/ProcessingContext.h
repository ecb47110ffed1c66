#pragma once
#include "host/iface/IFehlertextKatalog.h"
#include "host/iface/IPluginContext.h"
#include "host/iface/ISteuernummerService.h"

namespace quor::zrv2 {

// What every step of one processing run receives from the host. Holds the
// pointers only; the host objects must outlive the run.
class ProcessingContext {
public:
    ProcessingContext(quor::plugin2::iface::IPluginContext* pluginContext,
                      quor::plugin2::iface::ISteuernummerService* steuernummerService,
                      quor::plugin2::iface::IFehlertextKatalog* fehlertextKatalog)
        : pluginContext_(pluginContext), steuernummerService_(steuernummerService),
          fehlertextKatalog_(fehlertextKatalog) {}

    // The host instance context of the service.
    quor::plugin2::iface::IPluginContext* getPluginContext() const { return pluginContext_; }
    // The host's tax-number service.
    quor::plugin2::iface::ISteuernummerService* getSteuernummerService() const { return steuernummerService_; }
    // The host's catalogue of finding texts.
    quor::plugin2::iface::IFehlertextKatalog* getFehlertextKatalog() const { return fehlertextKatalog_; }

private:
    quor::plugin2::iface::IPluginContext* pluginContext_;
    quor::plugin2::iface::ISteuernummerService* steuernummerService_;
    quor::plugin2::iface::IFehlertextKatalog* fehlertextKatalog_;
};

} // namespace quor::zrv2
