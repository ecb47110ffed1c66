#pragma once
#include "host/iface/HostApi.h"
#include "host/iface/IPluginContext.h"

#include <string>

namespace quor::plugin2::iface {

// Schema-resolver service, implemented by the plug-in: hands out the embedded
// XML schemas of the data kinds as compressed bytes that the caller inflates.
class QUOR_HOST_API ISchemaResolverService {
public:
    virtual ~ISchemaResolverService() = default;
    // The location of the main schema; false (output untouched) when none is configured.
    virtual bool getSchemaLocation(std::string& location) const = 0;
    // The namespace schema location; false (output untouched) when there is none.
    virtual bool getNamespaceSchemaLocation(std::string& location) const = 0;
    // Finds a schema by exact name: the constant compressed bytes (not copied;
    // valid while the plug-in is loaded), inflated and compressed size.
    // Not found: false, inflated size 0, the other outputs untouched.
    virtual bool getSchema(const std::string& name, const unsigned char*& data, int& inflatedSize,
                           int& compressedSize) const = 0;
    // The schema version text.
    virtual std::string getSchemaVersion() const = 0;
    // The schema namespace text.
    virtual std::string getSchemaNamespace() const = 0;
    // The host context the service owns.
    virtual IPluginContext* getPluginContext() = 0;
    // The host context the service owns.
    virtual const IPluginContext* getPluginContext() const = 0;
};

} // namespace quor::plugin2::iface
