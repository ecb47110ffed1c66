/*
 * Checks MD5 against known test vectors, both whole and fed in pieces, and the ordering of
 * finished digests. It then checks Base64 decoding, with its tolerance of line breaks and damaged
 * characters and its exact error messages. Last comes random identifier generation, driven either
 * by scripted index sequences through composeRandomId or by a seeded RandomGenerator. hex renders
 * digests for comparison, and script supplies deterministic indices.
 */
#include "util/Base64.h"
#include "util/MD5.h"
#include "util/RandomGenerator.h"

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>

namespace {

using quor::digest::MD5;
using namespace quor::util;

// Renders each byte as two lowercase hex digits, high nibble first, so a 16-byte digest becomes 32
// characters.
std::string hex(const MD5::Digest& digest) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (std::uint8_t b : digest) {
        out += digits[b >> 4];
        out += digits[b & 0x0F];
    }
    return out;
}

struct Md5Case {
    const char* name;
    std::string message;
    const char* digest;
};

class Md5Vectors : public ::testing::TestWithParam<Md5Case> {};

TEST_P(Md5Vectors, MatchTheReferenceDigests) {
    MD5 whole;
    // update takes a buffer, a start offset and a length.
    whole.update(GetParam().message.data(), 0, GetParam().message.size());
    EXPECT_EQ(GetParam().digest, hex(whole.digest()));
    // Byte by byte, and again after a finished message: the object starts afresh.
    MD5 pieces;
    pieces.update("xyz", 0, 3);
    pieces.digest();
    // Each call passes the whole buffer with offset i and length 1, so the offset, not the
    // pointer, selects the byte.
    for (std::size_t i = 0; i < GetParam().message.size(); ++i)
        pieces.update(GetParam().message.data(), i, 1);
    EXPECT_EQ(GetParam().digest, hex(pieces.digest()));
}

INSTANTIATE_TEST_SUITE_P(
    Rfc1321, Md5Vectors,
    ::testing::Values(
        Md5Case{"Empty", "", "d41d8cd98f00b204e9800998ecf8427e"},
        Md5Case{"A", "a", "0cc175b9c0f1b6a831c399e269772661"},
        Md5Case{"Abc", "abc", "900150983cd24fb0d6963f7d28e17f72"},
        Md5Case{"MessageDigest", "message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        Md5Case{"Alphabet", "abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        Md5Case{"AlphaNumeric", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
                "d174ab98d277d9f5a5611c2c9f419d9f"},
        Md5Case{"Digits80",
                "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
                "57edf4a22be3c955ac49da2e2107b67a"}),
    [](const ::testing::TestParamInfo<Md5Case>& info) { return info.param.name; });

TEST(Md5, ComparesStoredDigests) {
    MD5 a, b, c;
    a.update("abc", 0, 3);
    // Offset 1 and length 3 select "abc" from "xabcx", so a and b hold equal digests.
    b.update("xabcx", 1, 3);
    c.update("abd", 0, 3);
    a.digest();
    b.digest();
    c.digest();
    EXPECT_TRUE(a == b);
    EXPECT_EQ(0, a.compare(b));
    // 90 01 50 .. for "abc" against 49 11 e5 .. for "abd"; then a digest with a high first byte.
    EXPECT_EQ(1, a.compare(c));
    EXPECT_EQ(-1, c.compare(a));
    EXPECT_TRUE(c < a);
    MD5 high;  // "message digest": f9 6b ..
    high.update("message digest", 0, 14);
    high.digest();
    // A result of 1 shows that bytes compare as unsigned values; as signed chars, f9 would be
    // negative and sort below 90.
    EXPECT_EQ(1, high.compare(a));
    EXPECT_TRUE(a != c);
}

struct Base64Case {
    const char* name;
    std::string text;
    std::string bytes;
};

class Base64Decoding : public ::testing::TestWithParam<Base64Case> {};

TEST_P(Base64Decoding, DecodesGroupsOfFour) {
    const Base64Case& c = GetParam();
    EXPECT_EQ(c.bytes, decodeBase64(c.text));
    // Sixteen bytes are enough for every case, since the longest result here is six bytes.
    char buffer[16] = {};
    // decodeBase64Into returns the number of bytes written.
    ASSERT_EQ(static_cast<int>(c.bytes.size()), decodeBase64Into(buffer, sizeof buffer, c.text.data(), c.text.size()));
    EXPECT_EQ(c.bytes, std::string(buffer, c.bytes.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Base64Decoding,
    ::testing::Values(Base64Case{"Empty", "", ""},
                      Base64Case{"RfcF", "Zg==", "f"},
                      Base64Case{"RfcFo", "Zm8=", "fo"},
                      Base64Case{"RfcFoo", "Zm9v", "foo"},
                      Base64Case{"RfcFoob", "Zm9vYg==", "foob"},
                      Base64Case{"RfcFooba", "Zm9vYmE=", "fooba"},
                      Base64Case{"RfcFoobar", "Zm9vYmFy", "foobar"},
                      Base64Case{"Man", "TWFu", "Man"},
                      Base64Case{"Ma", "TWE=", "Ma"},
                      Base64Case{"M", "TQ==", "M"},
                      Base64Case{"LineBreakInside", "TW\nFu", "Man"},
                      Base64Case{"CrLfEverywhere", "\r\nZm9v\r\nYmFy\r\n", "foobar"},
                      Base64Case{"OnlyLineBreaks", "\r\n\n", ""},
                      Base64Case{"HighBytes", "////", "\xFF\xFF\xFF"},
                      // Damaged input is decoded, not rejected: a foreign character counts as 63.
                      Base64Case{"ForeignCharacter", "T*Fu", std::string("O\xF1n")},
                      Base64Case{"NonAsciiByte", "TWF\xC3", std::string("Ma\x7F")},
                      Base64Case{"ThirdPadOnly", "TW=u", std::string("M`.")}),
    [](const ::testing::TestParamInfo<Base64Case>& info) { return info.param.name; });

TEST(Base64, SizeAndParameterErrors) {
    // Runs call and requires a std::runtime_error with exactly the given message; returning
    // normally is reported as a failure.
    const auto expectMessage = [](const std::function<void()>& call, const char* message) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(message, e.what());
        }
    };
    const char* sizeError = "Invalid source, size is not a multiple of 4";
    expectMessage([] { decodeBase64("TWF"); }, sizeError);
    // Line breaks are not counted, so "TWFu\nT" has five significant characters and fails like
    // "TWF".
    expectMessage([] { decodeBase64("TWFu\nT"); }, sizeError);
    char buffer[3];
    expectMessage([&] { decodeBase64Into(buffer, sizeof buffer, "TWF", 3); }, sizeError);
    expectMessage([&] { decodeBase64Into(nullptr, 3, "TWFu", 4); }, "Invalid parameter");
    expectMessage([&] { decodeBase64Into(buffer, sizeof buffer, nullptr, 4); }, "Invalid parameter");
    // Eight characters decode to six bytes, more than the three-byte buffer holds, and this is
    // also reported as an invalid parameter.
    expectMessage([&] { decodeBase64Into(buffer, sizeof buffer, "TWFuTWFu", 8); }, "Invalid parameter");
    EXPECT_EQ(3, decodeBase64Into(buffer, sizeof buffer, "TWFuTWFu", 4));  // only length bytes are read
    // Every four characters give three bytes. Sizes that are not a multiple of four, negative ones
    // included, throw the size error.
    EXPECT_EQ(6, decodedBase64Size(8));
    EXPECT_EQ(0, decodedBase64Size(0));
    expectMessage([] { decodedBase64Size(6); }, sizeError);
    expectMessage([] { decodedBase64Size(-4); }, sizeError);
}

// Hands out a scripted sequence of alphabet indices.
std::function<int()> script(std::deque<int> indices) {
    // The deque is held in a shared_ptr, so any copies of the returned function consume one shared
    // sequence.
    auto queue = std::make_shared<std::deque<int>>(std::move(indices));
    return [queue] {
        // Running out throws, so a script that is too short makes the test fail visibly.
        if (queue->empty())
            throw std::logic_error("script exhausted");
        const int next = queue->front();
        queue->pop_front();
        return next;
    };
}

// Indices count from zero, so index 0 is '1' and A is 9.
const int A = 9, B = 10, C = 11;  // positions in the alphabet "123456789ABC..."

TEST(RandomId, ErasesExcludedSubstringsAndFillsUp) {
    // A, A, B holds "AB": erased to "A", then filled up with C and A.
    EXPECT_EQ("ACA", composeRandomId(script({A, A, B, C, A}), 3, {"AB"}));
    EXPECT_EQ("AAA", composeRandomId(script({A, A, A}), 3, {}));
    // Removals that join a new occurrence remove it too: "AABB" -> "" after two erasures.
    EXPECT_EQ("CCCC", composeRandomId(script({A, A, B, B, C, C, C, C}), 4, {"AB"}));
}

TEST(RandomId, EndsWhenExclusionsBlockEveryIdentifier) {
    // Excluding every single character blocks every identifier of length 3, and randomId then
    // throws std::invalid_argument.
    std::set<std::string> everything;
    for (const char* p = randomIdAlphabet; *p != '\0'; ++p)
        everything.insert(std::string(1, *p));
    RandomGenerator generator(7);
    EXPECT_THROW(generator.randomId(3, everything), std::invalid_argument);
    // Length 0 needs no characters and returns an empty string.
    EXPECT_EQ("", generator.randomId(0));
    // Index 34 lies outside the alphabet, which makes composeRandomId throw std::out_of_range.
    EXPECT_THROW(composeRandomId(script({34}), 1, {}), std::out_of_range);
}

TEST(RandomId, UsesTheAlphabetWithoutZeroAndO) {
    RandomGenerator generator(12345);
    for (int i = 0; i < 500; ++i) {
        // Each identifier is checked for its length, for the absence of 0 and O, for using only
        // alphabet characters, and for not containing the excluded "AB".
        const std::string id = generator.randomId(3, {"AB"});
        ASSERT_EQ(3u, id.size());
        EXPECT_EQ(std::string::npos, id.find_first_of("0O")) << id;
        EXPECT_EQ(std::string::npos, id.find_first_not_of(randomIdAlphabet)) << id;
        EXPECT_EQ(std::string::npos, id.find("AB")) << id;
    }
}

TEST(RandomGenerator, RangesAndSeeds) {
    RandomGenerator generator(1);
    try {
        // range requires min strictly below max, and equal bounds throw std::range_error with this
        // message.
        generator.range(5, 5);
        FAIL();
    } catch (const std::range_error& e) {
        EXPECT_STREQ("Zufallszahl im ungueltigen Intervall angefordert: min ist nicht kleiner max", e.what());
    }
    EXPECT_THROW(generator.range(6, 5), std::range_error);
    for (int i = 0; i < 20; ++i) {
        // The upper bound is exclusive: range(5, 6) can only give 5, and range(−3, 3) stays within
        // −3 to 2.
        EXPECT_EQ(5, generator.range(5, 6));
        const int r = generator.range(-3, 3);
        EXPECT_GE(r, -3);
        EXPECT_LE(r, 2);
        EXPECT_GE(generator.next(), 0);
    }
    // Equal seeds produce equal sequences.
    RandomGenerator same1(99), same2(99);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(same1.next(), same2.next());

    // The seed is the digest's first four bytes, little-endian.
    const unsigned char material[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 10, 0, 0, 0};
    // The 16 bytes are the 64-bit value 0x0807060504030201 followed by 9 and 10 as 32-bit values,
    // all little-endian, matching the three arguments given to makeSeedFrom.
    MD5 md5;
    md5.update(material, 0, sizeof material);
    const MD5::Digest d = md5.digest();
    // d[3] is widened to uint32 before the shift by 24, so a high byte cannot land in the sign bit
    // of int.
    EXPECT_EQ(static_cast<int>(d[0] | d[1] << 8 | d[2] << 16 | static_cast<std::uint32_t>(d[3]) << 24),
              makeSeedFrom(0x0807060504030201LL, 9, 10));
    // Changing the first argument changes the seed.
    EXPECT_NE(makeSeedFrom(1, 9, 10), makeSeedFrom(2, 9, 10));
}

}  // namespace
