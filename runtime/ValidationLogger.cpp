/*
 * Wraps an optional ILogger so that callers need no null checks. With a null logger the level
 * methods write nothing, and the is…Enabled queries return false. The rule and timing messages are
 * built only while tracing is on. Timing uses the steady clock in microseconds: startTimer reads
 * the clock only while tracing, and the elapsed values are formatted with the classic locale.
 */
#include "runtime/ValidationLogger.h"

#include <locale>
#include <sstream>

#include "runtime/IDaten.h"
#include "runtime/IIdentifier.h"
#include "runtime/ILogger.h"

namespace varnokrules_35_0 {

namespace {

// Whole microseconds from start to now, truncated by duration_cast.
std::int64_t mikrosekundenSeit(ValidationLogger::Zeitpunkt start) {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

ValidationLogger::ValidationLogger(ILogger* logger) : logger_(logger) {}

ValidationLogger::~ValidationLogger() = default;

void ValidationLogger::logRuleNotEvaluated(const std::string& regel, const std::string& text) const {
    // The message is gated on trace but written at info level, like logRuleFires; isTraceEnabled
    // also covers a null logger, so logger_ is not null here.
    if (isTraceEnabled()) {
        logger_->info("Regel <" + regel + "> wird nicht ausgewertet. " + text);
    }
}

void ValidationLogger::logRuleFires(const std::string& regel, const IIdentifier& feld, const IDaten* daten) const {
    if (isTraceEnabled()) {
        // With data present the name comes from getFeldname; otherwise the raw field id is used.
        const std::string name = daten != nullptr ? daten->getFeldname(feld) : feld.getFeldId();
        logger_->info("Regel '" + regel + "' feuert fuer '" + name + "'");
    }
}

void ValidationLogger::logRuleChecked(const std::string& regel) const {
    if (isTraceEnabled()) {
        logger_->trace("Regel '" + regel + "' wird geprueft.");
    }
}

void ValidationLogger::info(const std::string& text) const {
    if (logger_ != nullptr) logger_->info(text);
}
void ValidationLogger::trace(const std::string& text) const {
    if (logger_ != nullptr) logger_->trace(text);
}
void ValidationLogger::debug(const std::string& text) const {
    if (logger_ != nullptr) logger_->debug(text);
}
void ValidationLogger::error(const std::string& text) const {
    if (logger_ != nullptr) logger_->error(text);
}
void ValidationLogger::fatal(const std::string& text) const {
    if (logger_ != nullptr) logger_->fatal(text);
}
void ValidationLogger::warn(const std::string& text) const {
    if (logger_ != nullptr) logger_->warn(text);
}

bool ValidationLogger::isDebugEnabled() const { return logger_ != nullptr && logger_->isDebugEnabled(); }
bool ValidationLogger::isTraceEnabled() const { return logger_ != nullptr && logger_->isTraceEnabled(); }
bool ValidationLogger::isInfoEnabled() const { return logger_ != nullptr && logger_->isInfoEnabled(); }
bool ValidationLogger::isWarnEnabled() const { return logger_ != nullptr && logger_->isWarnEnabled(); }
bool ValidationLogger::isErrorEnabled() const { return logger_ != nullptr && logger_->isErrorEnabled(); }
bool ValidationLogger::isFatalEnabled() const { return logger_ != nullptr && logger_->isFatalEnabled(); }

ValidationLogger::Zeitpunkt ValidationLogger::startTimer() const {
    // Outside tracing the clock is not read; the returned keineZeit() only goes back to the timing
    // methods, which return early while tracing stays off.
    return isTraceEnabled() ? std::chrono::steady_clock::now() : keineZeit();
}

void ValidationLogger::logElapsed(const std::string& text, Zeitpunkt start) const {
    if (!isTraceEnabled()) {
        return;
    }
    std::ostringstream out;
    // The classic locale keeps the number free of grouping separators, whatever the global locale
    // is.
    out.imbue(std::locale::classic());
    out << text << ": " << mikrosekundenSeit(start) << " microsec";
    logger_->trace(out.str());
}

void ValidationLogger::logRuleElapsed(const std::string& regelName, int instanz, Zeitpunkt start) const {
    if (!isTraceEnabled()) {
        return;
    }
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << regelName;
    // The instance number appears only when it is not 1: instance 3 of rule R gives "R(3): 12
    // microsec".
    if (instanz != 1) {
        out << '(' << instanz << ')';
    }
    out << ": " << mikrosekundenSeit(start) << " microsec";
    logger_->trace(out.str());
}

} // namespace varnokrules_35_0
