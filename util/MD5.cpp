/*
 * Computes MD5 incrementally: update copies bytes into a 64-byte buffer and runs transform on each
 * full block, while bitCount tracks the total length. digest feeds padding and length through
 * update itself, reads out state and resets. Only lastDigest survives the reset, and compare uses
 * it alone.
 */
#include "util/MD5.h"

#include <algorithm>
#include <cstring>

namespace quor { namespace digest {

namespace {

// n comes from shifts, which holds only values from 4 to 23, so no shift reaches 32.
inline std::uint32_t rotateLeft(std::uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

// Per-round shift amounts and the sine-derived constants of RFC 1321.
const int shifts[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                        5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                        4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                        6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

const std::uint32_t sines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

}  // namespace

MD5::MD5() : lastDigest{} {
    reset();
}

MD5::~MD5() = default;

void MD5::reset() {
    bitCount[0] = bitCount[1] = 0;
    state[0] = 0x67452301;
    state[1] = 0xefcdab89;
    state[2] = 0x98badcfe;
    state[3] = 0x10325476;
    std::memset(buffer, 0, sizeof buffer);
}

void MD5::transform(const std::uint8_t block[64]) {
    std::uint32_t words[16];
    for (int i = 0; i < 16; ++i) {
        // Each block is read as sixteen little-endian 32-bit words.
        words[i] = static_cast<std::uint32_t>(block[4 * i]) | (static_cast<std::uint32_t>(block[4 * i + 1]) << 8)
                   | (static_cast<std::uint32_t>(block[4 * i + 2]) << 16)
                   | (static_cast<std::uint32_t>(block[4 * i + 3]) << 24);
    }
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (int i = 0; i < 64; ++i) {
        std::uint32_t f;
        int g;
        // Each group of 16 steps uses its own mixing function and its own order of words g.
        if (i < 16) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (i < 32) {
            f = (d & b) | (~d & c);
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        // The four words rotate one place each step, and only b takes the new value.
        const std::uint32_t next = d;
        d = c;
        c = b;
        b = b + rotateLeft(a + f + sines[i] + words[g], shifts[i]);
        a = next;
    }
    // Adding back the start values chains the blocks together.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

void MD5::update(const void* data, std::size_t offset, std::size_t length) {
    const std::uint8_t* bytes = static_cast<const std::uint8_t*>(data) + offset;
    // The old byte count modulo 64 is the number of bytes already waiting in buffer.
    std::size_t used = (bitCount[0] >> 3) & 0x3F;
    // The length is kept as a 64-bit bit count split over two words, and it wraps modulo 2^64.
    const std::uint64_t bits = (static_cast<std::uint64_t>(bitCount[1]) << 32 | bitCount[0])
                               + (static_cast<std::uint64_t>(length) << 3);
    bitCount[0] = static_cast<std::uint32_t>(bits);
    bitCount[1] = static_cast<std::uint32_t>(bits >> 32);
    // Fills the buffer to 64 bytes, compresses it and repeats; any remainder stays in buffer for
    // the next call.
    while (length > 0) {
        const std::size_t take = std::min(length, 64 - used);
        std::memcpy(buffer + used, bytes, take);
        used += take;
        bytes += take;
        length -= take;
        if (used == 64) {
            transform(buffer);
            used = 0;
        }
    }
}

MD5::Digest MD5::digest() {
    // The length is captured before padding, since the padding's own update calls raise bitCount.
    std::uint8_t lengthBytes[8];
    for (int i = 0; i < 4; ++i) {
        lengthBytes[i] = static_cast<std::uint8_t>(bitCount[0] >> (8 * i));
        lengthBytes[4 + i] = static_cast<std::uint8_t>(bitCount[1] >> (8 * i));
    }
    const std::size_t used = (bitCount[0] >> 3) & 0x3F;
    // Pads to 56 bytes modulo 64 so the 8 length bytes close a block: 10 waiting bytes take 46 of
    // padding, and 60 take 60 and spill into a second block.
    const std::size_t padLength = used < 56 ? 56 - used : 120 - used;
    // A single 1 bit, then zeros.
    static const std::uint8_t padding[64] = {0x80};
    update(padding, 0, padLength);
    update(lengthBytes, 0, 8);
    for (int i = 0; i < 4; ++i) {
        for (int k = 0; k < 4; ++k)
            lastDigest[static_cast<std::size_t>(4 * i + k)] = static_cast<std::uint8_t>(state[i] >> (8 * k));
    }
    reset();
    return lastDigest;
}

int MD5::compare(const MD5& other) const {
    for (std::size_t i = 0; i < lastDigest.size(); ++i) {
        if (lastDigest[i] != other.lastDigest[i])
            return lastDigest[i] < other.lastDigest[i] ? -1 : 1;
    }
    return 0;
}

}}  // namespace quor::digest
