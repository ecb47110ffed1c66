#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace quor { namespace util {

// A four-part version number (major, minor, release, build), parsed from the digit runs of a
// free text such as "30, 2, 6, 0" or "30.0.0.0".
class Version {
public:
    // 0, 0, 0, 0; not valid.
    Version();
    // The four given parts; not valid (validity only comes from parsing).
    Version(std::int16_t major, std::int16_t minor, std::int16_t release, std::int16_t build);
    // Parses the text (see parse).
    explicit Version(const std::string& text);
    explicit Version(const char* text);
    virtual ~Version();

    // Replaces the parts by the text's runs of ASCII digits; a run above 32767 ends the scan.
    // Pads to four parts with 0. Returns (and keeps) whether at least four numbers were found.
    bool parse(const std::string& text);

    // Whether the last parse found at least four numbers.
    bool isValid() const { return valid; }
    // All parts, most significant first; at least four, more when a parse found more.
    const std::vector<std::int16_t>& getParts() const { return parts; }

    // The four leading parts joined by ", "; the empty text when all four are 0.
    std::string toString() const;

    // -1, 0 or 1 by the first of the four leading parts that differs.
    static std::int16_t compare(const Version& a, const Version& b);

    bool operator==(const Version& other) const { return compare(*this, other) == 0; }
    bool operator!=(const Version& other) const { return compare(*this, other) != 0; }
    bool operator<(const Version& other) const { return compare(*this, other) == -1; }
    bool operator<=(const Version& other) const { return compare(*this, other) != 1; }
    bool operator>(const Version& other) const { return compare(*this, other) == 1; }
    bool operator>=(const Version& other) const { return compare(*this, other) != -1; }

    void setMajor(std::int16_t value) { parts[0] = value; }
    void setMinor(std::int16_t value) { parts[1] = value; }
    void setRelease(std::int16_t value) { parts[2] = value; }
    void setBuild(std::int16_t value) { parts[3] = value; }

private:
    bool valid;
    std::vector<std::int16_t> parts;
};

// Writes toString().
std::ostream& operator<<(std::ostream& out, const Version& version);

// The plug-in's base version text "30.0.0.0".
std::string getBaseVersion();
// The file version "2019, 7, 17, 0".
std::unique_ptr<Version> createFileVersion();
// The product version "30, 2, 6, 0".
std::unique_ptr<Version> createProductVersion();

}}  // namespace quor::util
