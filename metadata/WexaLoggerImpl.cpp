/*
 * Sends each log call either to a wrapped logger or, when none was given, to the standard error
 * stream with a level prefix. The switches are copied once in the constructor, so later changes in
 * the wrapped logger are not seen by the is…Enabled queries.
 */
#include "metadata/WexaLoggerImpl.h"

#include <iostream>

WexaLoggerImpl::WexaLoggerImpl(varnokrules_35_0::ILogger* logger) : out_(std::cerr), logger_(logger) {
    if (logger_ != nullptr) {
        debug_ = logger_->isDebugEnabled();
        info_ = logger_->isInfoEnabled();
        trace_ = logger_->isTraceEnabled();
        warn_ = logger_->isWarnEnabled();
        error_ = logger_->isErrorEnabled();
        fatal_ = logger_->isFatalEnabled();
    }
}

void WexaLoggerImpl::schreibe(bool an, const char* praefix, const std::string& text) {
    if (an) {
        // std::endl flushes after every line.
        out_ << praefix << text << std::endl;
    }
}

void WexaLoggerImpl::debug(const std::string& text) {
    // With a wrapped logger the text is passed on without consulting this object's own switch.
    logger_ != nullptr ? logger_->debug(text) : schreibe(isDebugEnabled(), "DEBUG::", text);
}

void WexaLoggerImpl::info(const std::string& text) {
    logger_ != nullptr ? logger_->info(text) : schreibe(isInfoEnabled(), "INFO::", text);
}

void WexaLoggerImpl::trace(const std::string& text) {
    logger_ != nullptr ? logger_->trace(text) : schreibe(isTraceEnabled(), "TRACE::", text);
}

void WexaLoggerImpl::warn(const std::string& text) {
    logger_ != nullptr ? logger_->warn(text) : schreibe(isWarnEnabled(), "WARN::", text);
}

void WexaLoggerImpl::error(const std::string& text) {
    logger_ != nullptr ? logger_->error(text) : schreibe(isErrorEnabled(), "ERROR::", text);
}

void WexaLoggerImpl::fatal(const std::string& text) {
    logger_ != nullptr ? logger_->fatal(text) : schreibe(isFatalEnabled(), "FATAL::", text);
}
