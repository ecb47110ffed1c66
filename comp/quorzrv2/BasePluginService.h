#pragma once
#include "host/iface/IPluginContext.h"

namespace quor::zrv2 {

// Base of every service the plug-in hands to the host: implements the host
// service interface I and owns the host instance context it was created
// with. The host destroys the service, and with it the context.
template <class I>
class BasePluginService : public I {
public:
    // Takes over `context` (may be null).
    explicit BasePluginService(quor::plugin2::iface::IPluginContext* context) : context_(context) {}
    BasePluginService(const BasePluginService&) = delete;
    BasePluginService& operator=(const BasePluginService&) = delete;
    // Destroys the owned context.
    ~BasePluginService() override {
        delete context_;
        context_ = nullptr;
    }

    // The owned host instance context.
    quor::plugin2::iface::IPluginContext* getPluginContext() override { return context_; }
    // The owned host instance context.
    const quor::plugin2::iface::IPluginContext* getPluginContext() const override { return context_; }

private:
    quor::plugin2::iface::IPluginContext* context_;
};

} // namespace quor::zrv2
