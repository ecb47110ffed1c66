/*
 * Stores what a plug-in reports. setVersions overwrites all three version strings on each call,
 * and registerService appends a copy, so duplicate registrations are kept in the order made.
 */
#include "host/standin/PluginRegistry.h"

namespace quor::plugin2::standin {

void PluginRegistry::setVersions(const std::string& productVersion, const std::string& fileVersion,
                                 const std::string& runtimeVersion) {
    productVersion_ = productVersion;
    fileVersion_ = fileVersion;
    runtimeVersion_ = runtimeVersion;
}

void PluginRegistry::registerService(int typ, const std::string& exportName,
                                     const std::string& datenart, const iface::PluginInformation& info) {
    registrierungen_.push_back({typ, exportName, datenart, info});
}

// A linear search, so of duplicate registrations the earliest is returned. The pointer points into
// the vector, so a later registerService may invalidate it.
const Registrierung* PluginRegistry::find(int typ, const std::string& datenart) const {
    for (const auto& r : registrierungen_) {
        if (r.typ == typ && r.datenart == datenart) return &r;
    }
    return nullptr;
}

} // namespace quor::plugin2::standin
