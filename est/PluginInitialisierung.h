#pragma once
#include "host/iface/IPluginRegistry.h"

namespace quor_10_2018 {
class VRValidator_quor_10_2018;
}

namespace quor::est {

// Data-kind name of the declaration.
extern const char* const kDatenartESt;
// Data-kind name of the data-takeover variant.
extern const char* const kDatenartEStDueQZP;
// Product version reported to the host.
extern const char* const kProduktversion;
// File version reported to the host.
extern const char* const kDateiversion;

// The one validator of the process, created on first use (thread-safe) and
// kept until the library is unloaded.
quor_10_2018::VRValidator_quor_10_2018& getValidatorInstance();

// The information map of a registration from the validator's metadata:
// "Label-Information", "Branch-Information", "Datenart", then
// "Veranlagungszeitraum" or "Version" by "VZbasiert", and "ZRV Runtime-Version".
// Properties that are absent, empty or no text leave their key out.
quor::plugin2::iface::PluginInformation createPluginInformation(quor_10_2018::VRValidator_quor_10_2018& validator);

// Reports the versions and registers the eight service factories.
void initialisiere(quor::plugin2::iface::IPluginRegistry& registry);

} // namespace quor::est
