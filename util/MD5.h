#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace quor { namespace digest {

// The MD5 message digest (RFC 1321). Not for security: it turns seed material into bits.
class MD5 {
public:
    typedef std::array<std::uint8_t, 16> Digest;

    MD5();
    virtual ~MD5();

    // Appends the bytes data[offset] .. data[offset + length - 1] to the message.
    void update(const void* data, std::size_t offset, std::size_t length);
    // Finishes the message (padding and length block), keeps and returns its digest, and starts
    // a new empty message.
    Digest digest();

    // -1, 0 or 1 by the stored digests, compared byte by byte as unsigned values.
    int compare(const MD5& other) const;
    bool operator==(const MD5& other) const { return compare(other) == 0; }
    bool operator!=(const MD5& other) const { return compare(other) != 0; }
    bool operator<(const MD5& other) const { return compare(other) < 0; }

private:
    void reset();
    void transform(const std::uint8_t block[64]);

    std::uint32_t bitCount[2];  // message length in bits, low word first
    std::uint32_t state[4];
    std::uint8_t buffer[64];
    Digest lastDigest;
};

}}  // namespace quor::digest
