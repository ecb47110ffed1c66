#pragma once
#include "host/iface/IPluginContext.h"

#include <string>

namespace quor::zrv2 {

// Schema version used when the host has no setting for it.
constexpr int kStandardSchemaVersion = 8;

// The host's schema-version setting (settings factory 1); 8 when the host
// offers no settings or the value cannot be read. A negative value is kept.
int getSchemaVersionSetting(quor::plugin2::iface::IPluginContext* context);

// The schema namespace of the host's schema-version setting.
std::string getSchemaNamespaceUri(quor::plugin2::iface::IPluginContext* context);

// The product's schema namespace for version 11; "Nicht unterstuetzt" for any other version.
std::string schemaNamespaceForVersion(int version);

} // namespace quor::zrv2
