#pragma once
#include "comp/quorzrv2/SchemaEintrag.h"
#include "host/iface/ISchemaResolverService.h"

#include <cstddef>
#include <string>

namespace quor::zrv2 {

// Schema-resolver service of one data kind: hands out the embedded schemas
// of a constant table by exact name, and the location of the main schema
// when the host's schema-version setting asks for version 11. Owns the host
// instance context it is given. Read-only after construction.
class BaseResolverService : public quor::plugin2::iface::ISchemaResolverService {
public:
    // Takes over the context (may be null); the table must outlive the service.
    BaseResolverService(quor::plugin2::iface::IPluginContext* context, const SchemaEintrag* tabelle,
                        std::size_t anzahl);
    BaseResolverService(const BaseResolverService&) = delete;
    BaseResolverService& operator=(const BaseResolverService&) = delete;
    // Destroys the context.
    ~BaseResolverService() override;

    // "./varnok11_fds_000002_extern.xsd" when the schema-version setting is 11; otherwise false.
    bool getSchemaLocation(std::string& location) const override;
    // Always false; the output stays untouched.
    bool getNamespaceSchemaLocation(std::string& location) const override;
    // The first table entry of exactly that name; inflated size 0 when there is none.
    bool getSchema(const std::string& name, const unsigned char*& data, int& inflatedSize,
                   int& compressedSize) const override;
    // "NN"; a data kind's service answers its own version.
    std::string getSchemaVersion() const override;
    // The empty text.
    std::string getSchemaNamespace() const override;
    // The owned host instance context.
    quor::plugin2::iface::IPluginContext* getPluginContext() override { return context_; }
    // The owned host instance context.
    const quor::plugin2::iface::IPluginContext* getPluginContext() const override { return context_; }

private:
    quor::plugin2::iface::IPluginContext* context_;
    const SchemaEintrag* tabelle_;
    std::size_t anzahl_;
};

} // namespace quor::zrv2
