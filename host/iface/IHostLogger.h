#pragma once
#include "host/iface/HostApi.h"

#include <string>

namespace quor::plugin2::iface {

// Log levels of the host logger.
enum LogLevel : int { LOG_TRACE = 0, LOG_DETAIL = 1, LOG_INFO = 2, LOG_WARN = 3, LOG_ERROR = 4 };

// The host's logger (factory 8). It belongs to the host; callers never delete it.
class QUOR_HOST_API IHostLogger {
public:
    virtual ~IHostLogger() = default;
    // Writes one line at the given level (0 trace .. 4 error).
    virtual void log(int level, const std::string& text) = 0;
};

} // namespace quor::plugin2::iface
