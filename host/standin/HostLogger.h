#pragma once
#include "host/iface/IHostLogger.h"

#include <atomic>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

namespace quor::plugin2::standin {

// Writes each line whose level reaches the threshold to a stream, as
// "[LEVEL] text". Whole lines are written under a lock, so lines of several
// threads do not interleave.
class QUOR_HOST_API StreamLogger : public iface::IHostLogger {
public:
    // Logs to `out` (which must outlive the logger) from `threshold` upwards.
    explicit StreamLogger(std::ostream& out, int threshold = iface::LOG_WARN);
    // Writes the line when level >= threshold.
    void log(int level, const std::string& text) override;
    // Lines below this level are dropped.
    void setThreshold(int threshold) { threshold_ = threshold; }
    // The current threshold.
    int getThreshold() const { return threshold_; }

private:
    std::mutex mutex_;
    std::ostream* out_;
    std::atomic<int> threshold_;
};

// One logged line.
struct LogEintrag {
    int level;
    std::string text;
};

// Keeps every line for inspection by tests.
class QUOR_HOST_API RecordingLogger : public iface::IHostLogger {
public:
    // Keeps the line.
    void log(int level, const std::string& text) override;
    // A copy of every line kept so far, in order.
    std::vector<LogEintrag> eintraege() const;
    // Forgets every line.
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogEintrag> eintraege_;
};

// Name of a level as written by StreamLogger ("TRACE", "DETAIL", "INFO", "WARN",
// "ERROR"; other levels as their number).
QUOR_HOST_API std::string levelName(int level);

} // namespace quor::plugin2::standin
