#pragma once
#include "formats/IPruefziffernverfahrenDefinition.h"
#include "host/iface/IPruefziffernverfahren.h"

#include <string>
#include <vector>

namespace quor::zrv2 {

// A copy of the host's check-digit procedure: its name, factors and summands.
// Empty until the first copy.
class PruefziffernverfahrenDefinitionImpl : public varnokrules_35_0::IPruefziffernverfahrenDefinition {
public:
    // The procedure name as the host gave it.
    const std::string& getName() const override { return name_; }
    // The host's first list (factors).
    const std::vector<int>& getFaktoren() const override { return faktoren_; }
    // The host's second list (summands).
    const std::vector<int>& getSummanden() const override { return summanden_; }

    // Replaces name and both lists by the host object's.
    void uebernehmen(const quor::plugin2::iface::IPruefziffernverfahren& host) {
        name_ = host.getName();
        faktoren_ = host.getFaktoren();
        summanden_ = host.getSummanden();
    }
    // Back to an empty name and empty lists.
    void leeren() {
        name_.clear();
        faktoren_.clear();
        summanden_.clear();
    }

private:
    std::string name_;
    std::vector<int> faktoren_;
    std::vector<int> summanden_;
};

} // namespace quor::zrv2
