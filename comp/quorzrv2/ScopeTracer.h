#pragma once
#include "host/iface/IHostLogger.h"

namespace quor::zrv2 {

// Traces entry and exit of a main operation to the host logger:
// "{{ Einstieg >>name<<" when constructed, "}} Ausstieg >>name<<" when the
// scope ends, also when an exception leaves it. The name is not copied and
// must outlive the tracer.
class ScopeTracer {
public:
    // Logs the entry line at `level`.
    ScopeTracer(int level, const char* name);
    ScopeTracer(const ScopeTracer&) = delete;
    ScopeTracer& operator=(const ScopeTracer&) = delete;
    // Logs the exit line at the same level; never throws.
    ~ScopeTracer();

private:
    quor::plugin2::iface::IHostLogger* logger_;
    int level_;
    const char* name_;
};

} // namespace quor::zrv2
