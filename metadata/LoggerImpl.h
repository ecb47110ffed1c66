#pragma once

#include "runtime/ILogger.h"

namespace varnokrules_35_0 {

// A logger that writes nothing and wants nothing, for the metadata's own small checks.
class LoggerImpl : public ILogger {
public:
    void debug(const std::string&) override {}
    void info(const std::string&) override {}
    void trace(const std::string&) override {}
    void warn(const std::string&) override {}
    void error(const std::string&) override {}
    void fatal(const std::string&) override {}
    bool isDebugEnabled() const override { return false; }
    bool isInfoEnabled() const override { return false; }
    bool isTraceEnabled() const override { return false; }
    bool isWarnEnabled() const override { return false; }
    bool isErrorEnabled() const override { return false; }
    bool isFatalEnabled() const override { return false; }
};

} // namespace varnokrules_35_0
