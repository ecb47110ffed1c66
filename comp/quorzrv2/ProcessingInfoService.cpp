/*
 * Keeps the processing facts in an ordered map that starts with one flag. setInfo only inserts, so
 * every key keeps the first value it received, and the seeded flag stays "false".
 */
#include "comp/quorzrv2/ProcessingInfoService.h"

#include "util/Conversion.h"

namespace quor::zrv2 {

namespace {
const char* const kBetaVersion = "isBetaVersion";
}

ProcessingInfoService::ProcessingInfoService(quor::plugin2::iface::IPluginContext* context)
    : BasePluginService(context) {
    eintraege_.emplace(kBetaVersion, quor::util::toString(false));
}

bool ProcessingInfoService::getInfo(const std::string& key, std::string& value) const {
    const auto it = eintraege_.find(key);
    if (it == eintraege_.end()) {
        return false;
    }
    value = it->second;
    return true;
}

void ProcessingInfoService::setInfo(const std::string& key, const std::string& value) {
    // Refused before the emplace; otherwise this key would still keep its seeded value, because
    // emplace ignores a key that is already present.
    if (key == kBetaVersion) {
        return;
    }
    eintraege_.emplace(key, value);
}

} // namespace quor::zrv2
