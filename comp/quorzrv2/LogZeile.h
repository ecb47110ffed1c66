#pragma once
#include "comp/quorzrv2/HostLogger.h"

#include <string>

namespace quor::zrv2 {

// Writes one line at the level to the host logger; without a host logger the
// line is dropped, since a check must not fail for want of a log.
inline void logZeile(int level, const std::string& text) {
    if (auto* logger = getHostLogger()) {
        logger->log(level, text);
    }
}

} // namespace quor::zrv2
