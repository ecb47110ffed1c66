#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace varnokrules_35_0 {

// A cheap hash of a field or group path: the first and the last eight bytes and the length
// (field ids are shorter than eight). Templates keep it, so that the value store's "nothing
// of that path" test does not hash the path again at every read.
inline std::uint64_t pfadSchluessel(const std::string& pfad)
{
    const std::size_t n = pfad.size();
    std::uint64_t vorn = 0;
    std::uint64_t hinten = 0;
    if (n >= 8) {
        std::memcpy(&vorn, pfad.data(), 8);
        std::memcpy(&hinten, pfad.data() + n - 8, 8);
    } else {
        // Byte by byte: a copy of a variable length would be a call.
        for (std::size_t i = 0; i < n; ++i)
            vorn |= static_cast<std::uint64_t>(static_cast<unsigned char>(pfad[i])) << (8 * i);
    }
    std::uint64_t h = vorn * 0x9E3779B97F4A7C15ULL ^ (hinten + n) * 0xC2B2AE3D27D4EB4FULL;
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ULL;
    h ^= h >> 29;
    return h;
}

// The value store keeps one bit per path key modulo this number: a clear bit answers "nothing
// of that path is held" (see FieldValueStore::mayHold).
constexpr std::size_t kPfadBitAnzahl = 8192;

// The bit of `schluessel` in words of 64 such bits.
inline bool pfadBitGesetzt(const std::uint64_t* woerter, std::uint64_t schluessel)
{
    const std::size_t bit = static_cast<std::size_t>(schluessel % kPfadBitAnzahl);
    return ((woerter[bit / 64] >> (bit % 64)) & 1U) != 0;
}

} // namespace varnokrules_35_0
