#pragma once
#include "host/iface/HostApi.h"
#include "host/iface/IPluginContext.h"

#include <string>

namespace quor::plugin2::iface {

// Select-list service, implemented by the plug-in.
class QUOR_HOST_API ISelectListService {
public:
    virtual ~ISelectListService() = default;
    // Appends the select-list document of the field id (of every field when
    // the id is empty) to the output; answers a result code (0 success).
    virtual int getSelectList(const std::string& feldId, std::string& output) = 0;
    // The host context the service owns.
    virtual IPluginContext* getPluginContext() = 0;
    // The host context the service owns.
    virtual const IPluginContext* getPluginContext() const = 0;
};

} // namespace quor::plugin2::iface
