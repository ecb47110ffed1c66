/*
 * Formats log lines for a stream, dropping levels below a threshold, or records every entry in
 * memory. Each logger guards its output with its own mutex.
 */
#include "host/standin/HostLogger.h"

namespace quor::plugin2::standin {

// Unknown levels print as their number; level 42 gives "[42] ".
std::string levelName(int level) {
    switch (level) {
    case iface::LOG_TRACE: return "TRACE";
    case iface::LOG_DETAIL: return "DETAIL";
    case iface::LOG_INFO: return "INFO";
    case iface::LOG_WARN: return "WARN";
    case iface::LOG_ERROR: return "ERROR";
    default: return std::to_string(level);
    }
}

StreamLogger::StreamLogger(std::ostream& out, int threshold) : out_(&out), threshold_(threshold) {}

void StreamLogger::log(int level, const std::string& text) {
    // The threshold is checked before locking, so a dropped entry costs no lock.
    if (level < threshold_) return;
    const std::string zeile = "[" + levelName(level) + "] " + text + "\n";
    // The line is built outside the lock and written in one call, so lines from several threads do
    // not interleave. The flush makes each line visible at once.
    std::lock_guard<std::mutex> lock(mutex_);
    out_->write(zeile.data(), static_cast<std::streamsize>(zeile.size()));
    out_->flush();
}

void RecordingLogger::log(int level, const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Every level is recorded; there is no threshold here.
    eintraege_.push_back({level, text});
}

std::vector<LogEintrag> RecordingLogger::eintraege() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return eintraege_;
}

void RecordingLogger::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    eintraege_.clear();
}

} // namespace quor::plugin2::standin
