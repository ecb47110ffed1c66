#pragma once
#include "comp/quorzrv2/BasePluginService.h"
#include "host/iface/IProcessingInfoService.h"

#include <map>
#include <string>

namespace quor::zrv2 {

// Fixed facts about how declarations of one data kind may be processed, as
// key/value texts; flags are "true" or "false". Filled once by the factory
// export of its data kind, read afterwards.
class ProcessingInfoService : public BasePluginService<quor::plugin2::iface::IProcessingInfoService> {
public:
    // Takes over the context; holds only "isBetaVersion" = "false".
    explicit ProcessingInfoService(quor::plugin2::iface::IPluginContext* context);

    // True and the value copied when the key is present; false and `value` untouched otherwise.
    bool getInfo(const std::string& key, std::string& value) const override;
    // Adds a new key; a present key keeps its first value and "isBetaVersion" cannot be changed.
    void setInfo(const std::string& key, const std::string& value) override;

private:
    std::map<std::string, std::string> eintraege_;
};

} // namespace quor::zrv2
