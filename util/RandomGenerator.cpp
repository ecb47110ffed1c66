/*
 * Produces uniform integers and short random identifiers from a 32-bit Mersenne twister, and
 * derives seeds from time, process id and processor clock through MD5. randomId passes
 * composeRandomId a lambda that draws alphabet indices from the engine, so the identifier
 * algorithm itself works over any index source. The default constructor seeds through makeSeed,
 * which reads the system clock and hands the raw values to makeSeedFrom for hashing.
 */
#include "util/RandomGenerator.h"

#include <boost/random/uniform_int_distribution.hpp>
#include <climits>
#include <ctime>
#include <stdexcept>
#include <unistd.h>

#include "util/ByteText.h"
#include "util/MD5.h"
#include "util/QuorDate.h"

namespace quor { namespace util {

const char randomIdAlphabet[] = "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ";

namespace {

// The sizeof of the array counts the terminating null, so subtracting one gives the 34 usable
// characters, indices 0..33.
constexpr int alphabetSize = sizeof randomIdAlphabet - 1;

// Draws allowed per requested character before the exclusions are judged to block every
// identifier; sound exclusions erase far fewer characters than this.
constexpr long drawsPerCharacter = 1000;

}  // namespace

RandomGenerator::RandomGenerator() : engine(static_cast<std::uint32_t>(makeSeed())) {}

RandomGenerator::RandomGenerator(int seed) : engine(static_cast<std::uint32_t>(seed)) {}

int RandomGenerator::range(int min, int max) {
    // An interval with min equal to max would be empty, so it is rejected along with reversed
    // bounds.
    if (min >= max)
        throw std::range_error("Zufallszahl im ungueltigen Intervall angefordert: min ist nicht kleiner max");
    // The Boost distribution includes both ends, so max - 1 makes the interval half-open: range(0,
    // 34) yields 0..33.
    boost::random::uniform_int_distribution<int> distribution(min, max - 1);
    return distribution(engine);
}

int RandomGenerator::next() {
    boost::random::uniform_int_distribution<int> distribution(0, INT_MAX);
    return distribution(engine);
}

std::string RandomGenerator::randomId(int length, const std::set<std::string>& excluded) {
    return composeRandomId([this] { return range(0, alphabetSize); }, length, excluded);
}

std::string RandomGenerator::randomId(int length) {
    return randomId(length, std::set<std::string>());
}

std::string composeRandomId(const std::function<int()>& drawIndex, int length,
                            const std::set<std::string>& excluded) {
    if (length < 1)
        return std::string();
    std::string id;
    // Bounds the work: length 6 allows 6,000 draws before giving up.
    const long maxDraws = drawsPerCharacter * length;
    for (long draws = 0; draws < maxDraws; ++draws) {
        const int index = drawIndex();
        if (index < 0 || index >= alphabetSize)
            throw std::out_of_range("Zufallskennung: Index ausserhalb des Alphabets");
        id += randomIdAlphabet[index];
        // Exclusions are judged only on a full-length identifier; shorter ones just keep drawing.
        if (static_cast<int>(id.size()) < length)
            continue;
        for (const std::string& part : excluded) {
            // Most parts do not occur: the identifier then stays as it is.
            if (!part.empty() && id.find(part) != std::string::npos)
                id = eraseAll(id, part);
        }
        // Any erasure leaves the identifier shorter than length, so it is returned only after a
        // pass that found no excluded part; otherwise later draws refill it.
        if (static_cast<int>(id.size()) == length)
            return id;
    }
    throw std::invalid_argument("Zufallskennung nicht erzeugbar: die ausgeschlossenen Teiltexte lassen keine Kennung der Laenge "
                                + std::to_string(length) + " zu");
}

int makeSeedFrom(std::int64_t milliseconds, std::uint32_t processId, std::uint32_t clockCount) {
    std::uint8_t material[16];
    const std::uint64_t ms = static_cast<std::uint64_t>(milliseconds);
    // Bytes 0..7 hold the milliseconds, least significant first; bytes 8..11 and 12..15 hold
    // process id and clock count the same way.
    for (int i = 0; i < 8; ++i)
        material[i] = static_cast<std::uint8_t>(ms >> (8 * i));
    for (int i = 0; i < 4; ++i) {
        material[8 + i] = static_cast<std::uint8_t>(processId >> (8 * i));
        material[12 + i] = static_cast<std::uint8_t>(clockCount >> (8 * i));
    }
    digest::MD5 md5;
    md5.update(material, 0, sizeof material);
    const digest::MD5::Digest d = md5.digest();
    // Assembles the first four digest bytes little-endian: bytes 01 02 03 04 give 0x04030201.
    const std::uint32_t seed = static_cast<std::uint32_t>(d[0]) | (static_cast<std::uint32_t>(d[1]) << 8)
                               | (static_cast<std::uint32_t>(d[2]) << 16) | (static_cast<std::uint32_t>(d[3]) << 24);
    return static_cast<int>(seed);
}

int makeSeed(const Clock& clock) {
    return makeSeedFrom(QuorDate(clock).toMilliseconds(), static_cast<std::uint32_t>(getpid()),
                        static_cast<std::uint32_t>(std::clock()));
}

int makeSeed() {
    return makeSeed(Clock::system());
}

}}  // namespace quor::util
