/*
 * Holds the plug-in's data-kind names and versions and registers its service factories with the
 * host. Both data kinds share one validator, created on first use, whose properties fill an
 * information map for each registration. The two maps start out equal. The data-takeover map then
 * gets its own Datenart, and only the ESt data-processing registration receives the print-template
 * information.
 */
#include "est/PluginInitialisierung.h"

#include "comp/quorzrv2/DruckvorlageInfo.h"
#include "comp/quorzrv2/print/PrintUtils.h"
#include "generated/quor_10_2018/VRValidator_quor_10_2018.h"
#include "util/Version.h"

#include <boost/any.hpp>

#include <string>

namespace quor::est {

namespace iface = quor::plugin2::iface;

const char* const kDatenartESt = "ESt_2018_TOLM";
const char* const kDatenartEStDueQZP = "EStDueQZP_2018_TOLM";
const char* const kProduktversion = "30, 2, 6, 0";
const char* const kDateiversion = "2019, 7, 17, 0";

namespace {

// A property enters the map only as a non-empty text, and never over a key
// already present.
void trageEin(iface::PluginInformation& info, const std::string& key, const boost::any& wert) {
    // The pointer form of any_cast yields null for a value that is no std::string, so a property
    // of another type is skipped rather than raising an exception.
    const std::string* text = boost::any_cast<std::string>(&wert);
    if (text != nullptr && !text->empty()) {
        info.emplace(key, *text);
    }
}

} // namespace

quor_10_2018::VRValidator_quor_10_2018& getValidatorInstance() {
    static quor_10_2018::VRValidator_quor_10_2018 validator;
    return validator;
}

iface::PluginInformation createPluginInformation(quor_10_2018::VRValidator_quor_10_2018& validator) {
    iface::PluginInformation info;
    trageEin(info, "Label-Information", validator.getProperty("Version"));
    trageEin(info, "Branch-Information", validator.getProperty("BranchUrsprung"));
    trageEin(info, "Datenart", validator.getProperty("Datenart"));
    const boost::any vzBasiert = validator.getProperty("VZbasiert");
    // Unless VZbasiert holds a bool, neither "Veranlagungszeitraum" nor "Version" is entered.
    if (const bool* basiert = boost::any_cast<bool>(&vzBasiert)) {
        if (*basiert) {
            trageEin(info, "Veranlagungszeitraum", validator.getProperty("VZ"));
        } else {
            trageEin(info, "Version", validator.getProperty("AppVersion"));
        }
    }
    // Entered in every case, whatever the validator's properties hold.
    info.emplace("ZRV Runtime-Version", "35_0");
    return info;
}

void initialisiere(iface::IPluginRegistry& registry) {
    // The base version comes from the utility library; the other two versions are this file's
    // constants.
    registry.setVersions(kProduktversion, kDateiversion, quor::util::getBaseVersion());
    quor_10_2018::VRValidator_quor_10_2018& validator = getValidatorInstance();
    iface::PluginInformation est = createPluginInformation(validator);
    // Built a second time from the same validator rather than copied; at this point both maps hold
    // the same entries.
    iface::PluginInformation dueQzp = createPluginInformation(validator);
    // operator[] overwrites the Datenart taken from the validator, or adds it when that property
    // was missing or empty.
    dueQzp["Datenart"] = "EStDueQZP";

    // ESt registers its select-list, processing-info and schema-resolver services here; its
    // data-processing service is registered last, after est has been extended.
    registry.registerService(iface::SERVICE_SELECTLIST, "quor_plugin_get_selectlistservice_est", kDatenartESt, est);
    registry.registerService(iface::SERVICE_PROCESSINGINFO, "quor_plugin_get_processinginformation_service_est",
                             kDatenartESt, est);
    registry.registerService(iface::SERVICE_SCHEMARESOLVER, "quor_plugin_get_schema_resolver_service", kDatenartESt,
                             est);
    registry.registerService(iface::SERVICE_SELECTLIST, "quor_plugin_get_selectlistservice_est", kDatenartEStDueQZP,
                             dueQzp);
    registry.registerService(iface::SERVICE_PROCESSINGINFO,
                             "quor_plugin_get_processinginformation_service_estdueqzp", kDatenartEStDueQZP, dueQzp);
    registry.registerService(iface::SERVICE_SCHEMARESOLVER, "quor_plugin_get_schema_resolver_service",
                             kDatenartEStDueQZP, dueQzp);
    // The data-takeover kind registers all four of its services with dueQzp, which never receives
    // "Druckvorlage-Information".
    registry.registerService(iface::SERVICE_DATAPROCESSING, "quor_plugin_get_dataprocessing_service_estdueqzp",
                             kDatenartEStDueQZP, dueQzp);
    // Added only now, so the three ESt registrations above were passed est without this entry.
    est["Druckvorlage-Information"] = quor::zrv2::PrintUtils::getDruckvorlageInformation(quor::zrv2::estDruckvorlage());
    registry.registerService(iface::SERVICE_DATAPROCESSING, "quor_plugin_get_dataprocessing_service_est",
                             kDatenartESt, est);
}

} // namespace quor::est
