#pragma once
#include "host/iface/IEinstellungen.h"
#include "host/iface/IPluginContext.h"
#include "runtime/ILogger.h"

#include <string>

namespace quor::zrv2 {

// Writes the rules runtime's log texts to the host logger with the prefix
// "ZRV  ": debug and info at level 1, trace at 0, warn at 3, error and fatal
// at 4. Debug and trace count as wanted only while the host's boolean debug
// setting reads true; that switch also makes the runtime record whole
// declarations, so it stays off unless a host sets it.
class ZrvLoggerAdapter : public varnokrules_35_0::ILogger {
public:
    // Takes the settings object that the host's settings factory answers for
    // the context; without factory or object the debug switch reads false.
    explicit ZrvLoggerAdapter(quor::plugin2::iface::IPluginContext* context);

    // Host logger level 1.
    void debug(const std::string& text) override;
    // Host logger level 1.
    void info(const std::string& text) override;
    // Host logger level 0.
    void trace(const std::string& text) override;
    // Host logger level 3.
    void warn(const std::string& text) override;
    // Host logger level 4.
    void error(const std::string& text) override;
    // Host logger level 4.
    void fatal(const std::string& text) override;
    // The debug setting, read anew at every call; false when absent or unreadable.
    bool isDebugEnabled() const override;
    // Always true.
    bool isInfoEnabled() const override { return true; }
    // Same answer as isDebugEnabled.
    bool isTraceEnabled() const override { return isDebugEnabled(); }
    // Always true.
    bool isWarnEnabled() const override { return true; }
    // Always true.
    bool isErrorEnabled() const override { return true; }
    // Always true.
    bool isFatalEnabled() const override { return true; }

    // The plain name of the boolean debug setting (the binary keeps it scrambled).
    static std::string debugSchluessel();

private:
    const quor::plugin2::iface::IEinstellungen* einstellungen_;
};

} // namespace quor::zrv2
