#pragma once

#include <ostream>

#include "runtime/ILogger.h"

// Forwards to another logger or, without one, writes warnings, errors and fatal texts to the
// standard error stream. (Lives in the global namespace, as its users expect.)
class WexaLoggerImpl : public varnokrules_35_0::ILogger {
public:
    // Wraps the logger (may be null; not owned) and takes over its switches.
    explicit WexaLoggerImpl(varnokrules_35_0::ILogger* logger);

    void debug(const std::string& text) override;
    void info(const std::string& text) override;
    void trace(const std::string& text) override;
    void warn(const std::string& text) override;
    void error(const std::string& text) override;
    void fatal(const std::string& text) override;
    bool isDebugEnabled() const override { return debug_; }
    bool isInfoEnabled() const override { return info_; }
    bool isTraceEnabled() const override { return trace_; }
    bool isWarnEnabled() const override { return warn_; }
    bool isErrorEnabled() const override { return error_; }
    bool isFatalEnabled() const override { return fatal_; }

private:
    void schreibe(bool an, const char* praefix, const std::string& text);

    std::ostream& out_;
    bool debug_ = false;
    bool info_ = false;
    bool trace_ = false;
    bool warn_ = true;
    bool error_ = true;
    bool fatal_ = true;
    varnokrules_35_0::ILogger* logger_;
};
