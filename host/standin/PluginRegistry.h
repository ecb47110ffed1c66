#pragma once
#include "host/iface/IPluginRegistry.h"

#include <string>
#include <vector>

namespace quor::plugin2::standin {

// One recorded registration.
struct Registrierung {
    int typ;
    std::string exportName;
    std::string datenart;
    iface::PluginInformation info;
};

// Records what a plug-in reports during its initialisation.
class QUOR_HOST_API PluginRegistry : public iface::IPluginRegistry {
public:
    void setVersions(const std::string& productVersion, const std::string& fileVersion,
                     const std::string& runtimeVersion) override;
    // Keeps a copy of the registration, map included.
    void registerService(int typ, const std::string& exportName, const std::string& datenart,
                         const iface::PluginInformation& info) override;

    // The versions last reported (empty before).
    const std::string& getProductVersion() const { return productVersion_; }
    const std::string& getFileVersion() const { return fileVersion_; }
    const std::string& getRuntimeVersion() const { return runtimeVersion_; }
    // Every registration, in the order made.
    const std::vector<Registrierung>& getRegistrierungen() const { return registrierungen_; }
    // The first registration of type and data-kind name, or null.
    const Registrierung* find(int typ, const std::string& datenart) const;

private:
    std::string productVersion_;
    std::string fileVersion_;
    std::string runtimeVersion_;
    std::vector<Registrierung> registrierungen_;
};

} // namespace quor::plugin2::standin
