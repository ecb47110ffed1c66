#pragma once
#include "host/iface/HostApi.h"

#include <map>
#include <string>
#include <vector>

namespace quor::print2 {

// Texts by name: the parameters the template gives a print class, and the
// print variables a fixation sets for the engine to export.
class QUOR_HOST_API SimplyTypedMap {
public:
    // Copies the text of the name into `wert`; false (and `wert` untouched) when absent.
    bool getStringVariable(const std::string& name, std::string& wert) const;
    // Sets the text of the name, replacing an earlier one.
    void setStringVariable(const std::string& name, const std::string& wert);
    // Whether the name has a text.
    bool hasVariable(const std::string& name) const { return werte_.count(name) != 0; }
    // Every name in order.
    std::vector<std::string> getNamen() const;
    // All entries.
    const std::map<std::string, std::string>& getWerte() const { return werte_; }

private:
    std::map<std::string, std::string> werte_;
};

} // namespace quor::print2
