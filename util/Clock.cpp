/*
 * Supplies the process-wide real-time clock; each reading takes one clock_gettime sample and
 * splits it into broken-down local time plus milliseconds.
 */
#include "util/Clock.h"

#include "util/Calendar.h"

#include <time.h>

namespace quor { namespace util {

namespace {

class SystemClock : public Clock {
public:
    ClockReading now() const override {
        timespec ts{};
        clock_gettime(CLOCK_REALTIME, &ts);
        ClockReading reading{};
        localTime(ts.tv_sec, &reading.local);
        reading.millisecond = static_cast<int>(ts.tv_nsec / 1000000);
        return reading;
    }
};

}  // namespace

Clock::~Clock() = default;

const Clock& Clock::system() {
    // Built on the first call, and every caller shares this one instance.
    static const SystemClock clock;
    return clock;
}

}}  // namespace quor::util
