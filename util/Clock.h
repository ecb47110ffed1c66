#pragma once

#include <ctime>

namespace quor { namespace util {

// The local date and time of one instant.
struct ClockReading {
    std::tm local;     // broken-down local time (tm_year counts from 1900, tm_mon from 0)
    int millisecond;   // 0..999 within the second of local
};

// Source of the current time for the date and time classes and the random seed. Tests pass a
// fixed clock; production code uses Clock::system().
class Clock {
public:
    virtual ~Clock();
    // The current local time, read once so that all its fields belong to the same instant.
    virtual ClockReading now() const = 0;
    // The system's real-time clock in the process's time zone.
    static const Clock& system();
};

}}  // namespace quor::util
