#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace varnokrules_35_0 {

class IDaten;
class IIdentifier;
class ILogger;

// Puts rule-level texts and time measurements on top of the caller's logger.
// Every rule text and every clock reading depends on the caller's trace
// switch alone: with trace off no clock is read and no text is built, so the
// calls around each of the ~2,650 rules cost two virtual switch queries.
// Holds nothing but the caller's logger, so one run may share it freely;
// a null logger reads as all switches off.
class ValidationLogger {
public:
    // A start point of a time measurement (microsecond resolution, monotonic).
    using Zeitpunkt = std::chrono::steady_clock::time_point;

    // The caller's logger is kept, not owned; it may be null.
    explicit ValidationLogger(ILogger* logger);
    virtual ~ValidationLogger();

    // With trace on: info "Regel <rule> wird nicht ausgewertet. " + text.
    virtual void logRuleNotEvaluated(const std::string& regel, const std::string& text) const;
    // With trace on: info "Regel '<rule>' feuert fuer '<display name of the field>'".
    virtual void logRuleFires(const std::string& regel, const IIdentifier& feld, const IDaten* daten) const;
    // With trace on: trace "Regel '<rule>' wird geprueft.".
    virtual void logRuleChecked(const std::string& regel) const;
    // Forwarded to the caller's logger unchanged.
    virtual void info(const std::string& text) const;
    virtual void trace(const std::string& text) const;
    virtual void debug(const std::string& text) const;
    virtual void error(const std::string& text) const;
    virtual void fatal(const std::string& text) const;
    virtual void warn(const std::string& text) const;
    // The caller's switches; false without a logger.
    virtual bool isDebugEnabled() const;
    virtual bool isTraceEnabled() const;
    virtual bool isInfoEnabled() const;
    virtual bool isWarnEnabled() const;
    virtual bool isErrorEnabled() const;
    virtual bool isFatalEnabled() const;
    // With trace on the current time; otherwise keineZeit() without reading the clock.
    virtual Zeitpunkt startTimer() const;
    // With trace on: trace text + ": " + elapsed microseconds + " microsec".
    virtual void logElapsed(const std::string& text, Zeitpunkt start) const;
    // With trace on: trace rule + ("(" + instance + ")" unless it is 1) + ": " + microseconds + " microsec".
    virtual void logRuleElapsed(const std::string& regelName, int instanz, Zeitpunkt start) const;

    // The wrapped logger (may be null).
    ILogger* getLogger() const { return logger_; }
    // The start point handed out while trace is off; a constant of the process.
    static constexpr Zeitpunkt keineZeit() { return Zeitpunkt(); }

private:
    ILogger* logger_;
};

} // namespace varnokrules_35_0
