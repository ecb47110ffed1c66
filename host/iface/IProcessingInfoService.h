#pragma once
#include "host/iface/HostApi.h"
#include "host/iface/IPluginContext.h"

#include <string>

namespace quor::plugin2::iface {

// Processing-information service of a data kind, implemented by the plug-in:
// fixed key/value texts ("verfahren", "datenArt", flags "true"/"false").
class QUOR_HOST_API IProcessingInfoService {
public:
    virtual ~IProcessingInfoService() = default;
    // True and the value copied when the key is present; false and the output untouched otherwise.
    virtual bool getInfo(const std::string& key, std::string& value) const = 0;
    // Adds a key; a key already present keeps its first value.
    virtual void setInfo(const std::string& key, const std::string& value) = 0;
    // The host context the service owns.
    virtual IPluginContext* getPluginContext() = 0;
    // The host context the service owns.
    virtual const IPluginContext* getPluginContext() const = 0;
};

} // namespace quor::plugin2::iface
