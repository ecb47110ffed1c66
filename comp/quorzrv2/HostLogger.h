#pragma once
#include "host/iface/IHostLogger.h"

namespace quor::zrv2 {

// The host's logger (host factory 8), or null when the host offers none or its
// factory answers none; callers then skip their log line. The logger belongs
// to the host and is never destroyed here. The factory function is looked up
// once per process.
quor::plugin2::iface::IHostLogger* getHostLogger();

} // namespace quor::zrv2
