#pragma once
#include "host/iface/IPluginContext.h"

#include <string>

namespace quor::plugin2::standin {

// The stand-in host's per-service context. It counts its living instances,
// so tests can see that every service destroys the context it owns.
class QUOR_HOST_API PluginContext : public iface::IPluginContext {
public:
    explicit PluginContext(std::string name = std::string());
    PluginContext(const PluginContext&) = delete;
    PluginContext& operator=(const PluginContext&) = delete;
    ~PluginContext() override;
    // The name given at construction (e.g. the export it was made for).
    const std::string& getName() const { return name_; }
    // Number of contexts alive in the process.
    static int lebende();

private:
    std::string name_;
};

} // namespace quor::plugin2::standin
