#include "comp/quorzrv2/Composite.h"

#include "comp/quorzrv2/HostLogger.h"

namespace quor::zrv2 {

void logBeginneVerarbeitung(const std::string& name) {
    if (auto* logger = getHostLogger()) {
        logger->log(1, "Beginne Verarbeitung von " + name);
    }
}

void logBeendeVerarbeitung(const std::string& name) {
    if (auto* logger = getHostLogger()) {
        logger->log(1, "Beende Verarbeitung von " + name);
    }
}

} // namespace quor::zrv2
