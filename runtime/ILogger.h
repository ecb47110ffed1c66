#pragma once

#include <string>

namespace varnokrules_35_0 {

// The caller's logger. The runtime asks the switches before it builds texts.
class ILogger {
public:
    virtual ~ILogger() {}

    // Writes a text at debug level.
    virtual void debug(const std::string& text) = 0;
    // Writes a text at info level.
    virtual void info(const std::string& text) = 0;
    // Writes a text at trace level.
    virtual void trace(const std::string& text) = 0;
    // Writes a text at warning level.
    virtual void warn(const std::string& text) = 0;
    // Writes a text at error level.
    virtual void error(const std::string& text) = 0;
    // Writes a text at fatal level.
    virtual void fatal(const std::string& text) = 0;
    // Debug texts, the test-case record and the wrapping of the sink are wanted.
    virtual bool isDebugEnabled() const = 0;
    // Info texts of the run and of formal errors are wanted.
    virtual bool isInfoEnabled() const = 0;
    // Rule log texts and all time measurement are wanted.
    virtual bool isTraceEnabled() const = 0;
    // Warnings are wanted.
    virtual bool isWarnEnabled() const = 0;
    // Error texts are wanted.
    virtual bool isErrorEnabled() const = 0;
    // Fatal texts are wanted.
    virtual bool isFatalEnabled() const = 0;
};

} // namespace varnokrules_35_0
