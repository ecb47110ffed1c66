#pragma once

#include <boost/random/mersenne_twister.hpp>
#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "util/Clock.h"

namespace quor { namespace util {

// Short random identifiers and uniform draws over a 32-bit Mersenne twister. A value: each
// caller makes its own.
class RandomGenerator {
public:
    // Seeded with makeSeed().
    RandomGenerator();
    // Seeded with the given value (repeatable sequences).
    explicit RandomGenerator(int seed);

    // A uniform draw from min to max - 1. Raises std::range_error when min is not less than max.
    int range(int min, int max);
    // A uniform draw from 0 to 2,147,483,647.
    int next();

    // length characters of randomIdAlphabet that contain none of the excluded substrings.
    // Empty for a length below 1. Raises std::invalid_argument when the exclusions leave no
    // identifier within a bounded number of draws.
    std::string randomId(int length, const std::set<std::string>& excluded);
    std::string randomId(int length);

private:
    boost::random::mt19937 engine;
};

// The identifier alphabet: digits and capital letters without "0" and "O".
extern const char randomIdAlphabet[];

// The identifier algorithm over any source of alphabet indices (0..33): draw characters, and
// once the length is reached erase every excluded substring, going on until nothing was erased.
std::string composeRandomId(const std::function<int()>& drawIndex, int length,
                            const std::set<std::string>& excluded);

// A seed from the current local time of the system clock, the process id and the processor clock.
int makeSeed();
// The same with the time from the given clock.
int makeSeed(const Clock& clock);
// The first four bytes (little-endian) of the MD5 of the milliseconds value (8 bytes), the
// process id and the processor clock count (4 bytes each), all least significant byte first.
int makeSeedFrom(std::int64_t milliseconds, std::uint32_t processId, std::uint32_t clockCount);

}}  // namespace quor::util
