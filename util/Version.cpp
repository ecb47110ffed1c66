/*
 * Represents four-part version numbers of 16-bit values, read from any text by collecting runs of
 * digits, compared part by part and printed comma-separated. parse rebuilds the parts and sets
 * valid only when at least four runs were found, padding to four with zeros, so later indexing of
 * parts 0..3 holds. Constructors from text leave the result of parse in valid.
 */
#include "util/Version.h"

#include <locale>
#include <ostream>
#include <sstream>

namespace quor { namespace util {

Version::Version() : valid(false), parts(4, 0) {}

Version::Version(std::int16_t major, std::int16_t minor, std::int16_t release, std::int16_t build)
    : valid(false), parts{major, minor, release, build} {}

Version::Version(const std::string& text) : valid(false) {
    parse(text);
}

Version::Version(const char* text) : valid(false) {
    parse(text != nullptr ? std::string(text) : std::string());
}

Version::~Version() = default;

bool Version::parse(const std::string& text) {
    parts.clear();
    bool inRun = false;
    long run = 0;
    // Running one past the end treats the end as a non-digit, closing a final run: "30, 2, 6, 0"
    // gives 30, 2, 6 and 0.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const bool digit = i < text.size() && text[i] >= '0' && text[i] <= '9';
        if (digit) {
            // Clamp while accumulating so that long runs of digits cannot overflow.
            run = run * 10 + (text[i] - '0');
            // 32768 is one above the 16-bit maximum and is kept as a marker that the run is too
            // large.
            if (run > 32768)
                run = 32768;
            inRun = true;
            continue;
        }
        if (!inRun)
            continue;
        if (run > 32767)
            break;  // not a 16-bit part: this run and all after it are ignored
        parts.push_back(static_cast<std::int16_t>(run));
        inRun = false;
        run = 0;
    }
    // "1.2.3" gives three parts, so valid is false and parts become 1, 2, 3, 0; more than four
    // runs stay valid, and only the first four are compared or printed.
    valid = parts.size() >= 4;
    while (parts.size() < 4)
        parts.push_back(0);
    return valid;
}

std::string Version::toString() const {
    // All zeros, as from the default constructor, print as an empty string.
    if (parts[0] == 0 && parts[1] == 0 && parts[2] == 0 && parts[3] == 0)
        return std::string();
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.exceptions(std::ios::badbit | std::ios::failbit);
    out << parts[0] << ", " << parts[1] << ", " << parts[2] << ", " << parts[3];
    return out.str();
}

// Returns -1, 0 or 1 from the first differing part.
std::int16_t Version::compare(const Version& a, const Version& b) {
    for (std::size_t i = 0; i < 4; ++i) {
        if (a.parts[i] < b.parts[i])
            return -1;
        if (a.parts[i] > b.parts[i])
            return 1;
    }
    return 0;
}

std::ostream& operator<<(std::ostream& out, const Version& version) {
    return out << version.toString();
}

std::string getBaseVersion() {
    return "30.0.0.0";
}

std::unique_ptr<Version> createFileVersion() {
    return std::make_unique<Version>("2019, 7, 17, 0");
}

std::unique_ptr<Version> createProductVersion() {
    return std::make_unique<Version>("30, 2, 6, 0");
}

}}  // namespace quor::util
