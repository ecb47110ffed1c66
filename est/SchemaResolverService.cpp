/*
 * Passes the embedded FDS schema table and its count to the base resolver, and reports a fixed
 * schema version.
 */
#include "est/SchemaResolverService.h"

#include "comp/quorzrv2/EmbeddedSchemas.h"

namespace quor::est {

SchemaResolverService::SchemaResolverService(quor::plugin2::iface::IPluginContext* context)
    : BaseResolverService(context, quor::zrv2::kFdsSchemaTabelle, quor::zrv2::kFdsSchemaAnzahl) {}

std::string SchemaResolverService::getSchemaVersion() const { return "000002"; }

} // namespace quor::est
