// The plug-in's entry points. The host finds them by name, so each has C
// linkage and stays visible whatever visibility the modules compile with.
#include "comp/quorzrv2/DruckvorlageInfo.h"
#include "comp/quorzrv2/ProcessingInfoService.h"
#include "comp/quorzrv2/SelectListService.h"
#include "est/EStDataProcessingService.h"
#include "est/PluginInitialisierung.h"
#include "est/SchemaResolverService.h"
#include "generated/quor_10_2018/VRValidator_quor_10_2018.h"
#include "host/iface/PluginExports.h"

#include <cstring>
#include <utility>
#include <vector>

#define QUOR_EXPORT extern "C" __attribute__((visibility("default")))

namespace iface = quor::plugin2::iface;

namespace {

using Eintraege = std::pair<const char*, const char*>;

// Processing information of "ESt", in the order the host sees them set.
const Eintraege kInfoESt[] = {
    {"verfahren", "VarnokErklaerung"},
    {"datenArt", "ESt"},
    {"allowNonAuthenticatedTransmission", "true"},
    {"allowAuthenticatedTransmission", "true"},
    {"allowPrinting", "true"},
    {"allowFirstPagePrinting", "false"},
    {"forcePrintForSendNoSig", "true"},
    {"transformNutzdaten", "true"},
    {"allowTransportSchluessel", "false"},
    {"allowEchtfall", "false"},
};

// Processing information of "EStDueQZP".
const Eintraege kInfoEStDueQZP[] = {
    {"verfahren", "VarnokDatenuebernahmeQZP"},
    {"datenArt", "EStDueQZP"},
    {"allowNonAuthenticatedTransmission", "false"},
    {"allowAuthenticatedTransmission", "true"},
    {"allowPrinting", "false"},
    {"allowFirstPagePrinting", "false"},
    {"forcePrintForSendNoSig", "false"},
    {"transformNutzdaten", "true"},
    {"allowTransportSchluessel", "false"},
    {"allowEchtfall", "false"},
};

// Creates a new info service and sets the pairs in array order. N is deduced from the array, so a
// table can grow without changing this code. The pointer goes to the caller and is not kept here.
template <std::size_t N>
iface::IProcessingInfoService* infoService(iface::IPluginContext* context, const Eintraege (&eintraege)[N]) {
    auto* service = new quor::zrv2::ProcessingInfoService(context);
    for (const auto& [key, wert] : eintraege) {
        service->setInfo(key, wert);
    }
    return service;
}

} // namespace

// Hands registration to initialisiere and reports true whenever that call returns.
QUOR_EXPORT bool quor_plugin2_initialize(iface::IPluginRegistry* registry) {
    quor::est::initialisiere(*registry);
    return true;
}

// Appends one type to the host's vector, keeping what the vector already holds.
QUOR_EXPORT void quor_plugin_get_types(std::vector<int>* types) { types->push_back(2); }

QUOR_EXPORT void getQuorSharedLibFileversion(char* buffer) {
    // Copies the text with its terminating zero (strlen + 1 bytes), so the host's buffer must be
    // at least that long.
    std::memcpy(buffer, quor::est::kDateiversion, std::strlen(quor::est::kDateiversion) + 1);
}

QUOR_EXPORT void getQuorSharedLibProductversion(char* buffer) {
    // The same copy for the product version: "30, 2, 6, 0" has 11 characters, so 12 bytes reach
    // the buffer.
    std::memcpy(buffer, quor::est::kProduktversion, std::strlen(quor::est::kProduktversion) + 1);
}

QUOR_EXPORT iface::IVarnokDataProcessingService* quor_plugin_get_dataprocessing_service_est(
    iface::IPluginContext* context) {
    // Each call creates a new service over the shared validator instance, with the ESt print
    // template's data, length and template.
    return new quor::est::EStDataProcessingService(
        quor::est::getValidatorInstance(), quor::zrv2::estDruckvorlageDaten(), quor::zrv2::estDruckvorlageLaenge(),
        quor::zrv2::estDruckvorlage(), context, true, true);
}

QUOR_EXPORT iface::IVarnokDataProcessingService* quor_plugin_get_dataprocessing_service_estdueqzp(
    iface::IPluginContext* context) {
    // The data-takeover service gets no template data (a null pointer and length 0) and the empty
    // template; its info table sets allowPrinting to false.
    return new quor::est::EStDataProcessingService(quor::est::getValidatorInstance(), nullptr, 0,
                                                   quor::zrv2::leereDruckvorlage(), context, true, true);
}

QUOR_EXPORT iface::IProcessingInfoService* quor_plugin_get_processinginformation_service_est(
    iface::IPluginContext* context) {
    // The ESt table allows non-authenticated transmission and printing, both of which the
    // EStDueQZP table refuses.
    return infoService(context, kInfoESt);
}

QUOR_EXPORT iface::IProcessingInfoService* quor_plugin_get_processinginformation_service_estdueqzp(
    iface::IPluginContext* context) {
    return infoService(context, kInfoEStDueQZP);
}

// One resolver factory serves both data kinds; initialisiere registers it under each.
QUOR_EXPORT iface::ISchemaResolverService* quor_plugin_get_schema_resolver_service(iface::IPluginContext* context) {
    return new quor::est::SchemaResolverService(context);
}

// The select-list factory likewise serves both kinds, over the same validator.
QUOR_EXPORT iface::ISelectListService* quor_plugin_get_selectlistservice_est(iface::IPluginContext* context) {
    return new quor::zrv2::SelectListService(quor::est::getValidatorInstance(), context);
}
