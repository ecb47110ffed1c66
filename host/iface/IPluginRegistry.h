#pragma once
#include "host/iface/HostApi.h"

#include <map>
#include <string>

namespace quor::plugin2::iface {

// Service type codes under which the plug-in registers its factory exports.
enum ServiceTyp : int {
    SERVICE_SELECTLIST = 1,
    SERVICE_DATAPROCESSING = 2,
    SERVICE_PROCESSINGINFO = 4,
    SERVICE_SCHEMARESOLVER = 7,
};

// Information map of one registration (key to text).
using PluginInformation = std::map<std::string, std::string>;

// The host's registry, handed to the plug-in's initialisation.
// The registry copies whatever it keeps before a call returns.
class QUOR_HOST_API IPluginRegistry {
public:
    virtual ~IPluginRegistry() = default;
    // Records the plug-in's product, file and runtime version texts.
    virtual void setVersions(const std::string& productVersion, const std::string& fileVersion,
                             const std::string& runtimeVersion) = 0;
    // Records one factory export by type code, export name and data-kind name,
    // with a copy of its information map.
    virtual void registerService(int typ, const std::string& exportName,
                                 const std::string& datenart, const PluginInformation& info) = 0;
};

} // namespace quor::plugin2::iface
