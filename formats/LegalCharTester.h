#pragma once

#include <bitset>
#include <cstdint>
#include <string>

namespace varnokrules_35_0 {

// Tells whether a value uses only the legal characters of the data kind.
// Copies the set into a bit table when built, so a test costs one bit look-up
// per character.
class LegalCharTester {
public:
    // set: any container of 16-bit code units (the metadata's legal
    // characters); utf8: the data are UTF-8 rather than single bytes.
    template <class CodeUnitSet>
    LegalCharTester(const CodeUnitSet& set, bool utf8) : utf8_(utf8) {
        for (const auto unit : set) {
            const auto u = static_cast<std::uint16_t>(unit);
            legal_.set(u);
            if (u < 0x80) {
                ascii_[u >> 6] |= std::uint64_t{1} << (u & 63);
            }
        }
    }

    // True when every character of value is in the set; the empty value is
    // legal. UTF-8 data are read code point by code point (an invalid or
    // four-byte sequence is never legal); other data byte by byte, each byte
    // taken as the code unit of the same number.
    bool isLegal(const std::string& value) const;

private:
    std::bitset<65536> legal_;
    // The ASCII part of legal_ again, in two words.
    std::uint64_t ascii_[2] = {0, 0};
    bool utf8_;
};

}  // namespace varnokrules_35_0
