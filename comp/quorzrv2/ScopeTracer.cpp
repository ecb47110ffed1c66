#include "comp/quorzrv2/ScopeTracer.h"

#include "comp/quorzrv2/HostLogger.h"

#include <string>

namespace quor::zrv2 {

ScopeTracer::ScopeTracer(int level, const char* name) : logger_(getHostLogger()), level_(level), name_(name) {
    if (logger_) logger_->log(level_, std::string("{{ Einstieg >>") + (name_ ? name_ : "") + "<<");
}

ScopeTracer::~ScopeTracer() {
    if (!logger_) return;
    // The destructor may run while an exception unwinds; a failing log call
    // (out of memory, a throwing host logger) must not end the process.
    try {
        logger_->log(level_, std::string("}} Ausstieg >>") + (name_ ? name_ : "") + "<<");
    } catch (...) {
    }
}

} // namespace quor::zrv2
