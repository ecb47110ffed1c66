#pragma once
#include "comp/quorzrv2/BaseResolverService.h"

namespace quor::est {

// Schema-resolver service of the income-tax declaration: the two schemas of
// its FDS form, schema version "000002".
class SchemaResolverService : public quor::zrv2::BaseResolverService {
public:
    // Takes over the host instance context.
    explicit SchemaResolverService(quor::plugin2::iface::IPluginContext* context);
    // "000002".
    std::string getSchemaVersion() const override;
};

} // namespace quor::est
