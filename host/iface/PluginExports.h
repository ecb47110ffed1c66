#pragma once
#include "host/iface/IPluginContext.h"
#include "host/iface/IPluginRegistry.h"
#include "host/iface/IProcessingInfoService.h"
#include "host/iface/ISchemaResolverService.h"
#include "host/iface/ISelectListService.h"
#include "host/iface/IVarnokDataProcessingService.h"

#include <vector>

namespace quor::plugin2::iface {

// Shapes of the plug-in's exported C functions, for hosts that look them up
// by name (dlsym). Every factory export answers a new service object that
// takes over the context; the host deletes the service.

// quor_plugin2_initialize: reports versions and registrations; always true.
using PluginInitializeFunc = bool (*)(IPluginRegistry* registry);
// quor_plugin_get_types: appends the plug-in's type codes.
using PluginTypesFunc = void (*)(std::vector<int>* types);
// getQuorSharedLibFileversion / getQuorSharedLibProductversion: copies the
// version text with its terminating zero (the caller provides at least 16 bytes).
using PluginVersionFunc = void (*)(char* buffer);
// Factory exports of the four service kinds (look each up with its own type).
using DataProcessingServiceFactoryFunc = IVarnokDataProcessingService* (*)(IPluginContext* context);
using ProcessingInfoServiceFactoryFunc = IProcessingInfoService* (*)(IPluginContext* context);
using SchemaResolverServiceFactoryFunc = ISchemaResolverService* (*)(IPluginContext* context);
using SelectListServiceFactoryFunc = ISelectListService* (*)(IPluginContext* context);

} // namespace quor::plugin2::iface
