/*
 * Checks the conversions between byte strings and Xerces UTF-16 units. A TranscoderHandle wraps
 * one transcoder: the default handle serves UTF-8, and a handle built with a name serves that
 * encoding. transcodeFromBytes returns an XmlChBuffer of UTF-16 units, and transcodeToString turns
 * units back into bytes. For transcodeToString, a length of -1 means up to the terminating zero,
 * and the mode argument decides what happens to characters the target encoding cannot hold. Xerces
 * is initialised once for the executable by the global environment in XercesEnvironment.cpp.
 */
#include "util/xml/Transcoding.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace quor { namespace util { namespace {

// Reads the buffer as a zero-terminated char16_t string, which requires XMLCh units to be 16 bits
// wide.
std::u16string toUtf16(const XmlChBuffer& buffer) {
    return std::u16string(reinterpret_cast<const char16_t*>(buffer.get()));
}

// Hands out the string's own storage as XMLCh units; the pointer stays usable only while text
// lives unchanged.
const XMLCh* units(const std::u16string& text) { return reinterpret_cast<const XMLCh*>(text.c_str()); }

struct RoundTripCase {
    const char* name;
    const char* encoding;
    std::string bytes;
    std::u16string utf16;
};

class TranscodingRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(TranscodingRoundTrip, BytesToUtf16AndBack) {
    const RoundTripCase& c = GetParam();
    // UTF-8 rows use the default-constructed handle; the ISO-8859-15 rows create a handle for that
    // name.
    const TranscoderHandle handle = std::string(c.encoding) == "UTF-8" ? TranscoderHandle()
                                                                     : TranscoderHandle(c.encoding, 128);
    // A null handle makes the conversions throw (see EmptyHandle), so the row stops here instead.
    ASSERT_NE(nullptr, handle.get());
    const XmlChBuffer converted = transcodeFromBytes(c.bytes, handle);
    EXPECT_EQ(c.utf16, toUtf16(converted));
    EXPECT_EQ(c.bytes, transcodeToString(converted.get(), -1, handle, transcodeRaise));
    // An explicit length equal to the UTF-16 unit count must give the same bytes as -1. For the
    // character beyond the BMP that count is 2, a surrogate pair.
    EXPECT_EQ(c.bytes, transcodeToString(converted.get(), static_cast<long>(c.utf16.size()), handle,
                                         transcodeRaise));
}

INSTANTIATE_TEST_SUITE_P(
    Table, TranscodingRoundTrip,
    ::testing::Values(
        RoundTripCase{"Utf8Ascii", "UTF-8", "Steuer 2018", u"Steuer 2018"},
        RoundTripCase{"Utf8Umlauts", "UTF-8", "\xC3\xA4\xC3\x96\xC3\x9F", u"\u00E4\u00D6\u00DF"},
        RoundTripCase{"Utf8Euro", "UTF-8", "\xE2\x82\xAC 5", u"\u20AC 5"},
        RoundTripCase{"Utf8BeyondBmp", "UTF-8", "\xF0\x9F\x98\x80", u"\U0001F600"},
        RoundTripCase{"Iso885915Umlauts", "ISO-8859-15", "\xE4\xD6\xDF", u"\u00E4\u00D6\u00DF"},
        RoundTripCase{"Iso885915Euro", "ISO-8859-15", "\xA4\xBC\xA6", u"\u20AC\u0152\u0160"}),
    [](const ::testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.name); });

// A null pointer, empty text and a length of 0 all give empty results rather than errors, even in
// raise mode.
TEST(Transcoding, EmptyTexts) {
    const TranscoderHandle handle;
    EXPECT_EQ("", transcodeToString(nullptr, handle, transcodeRaise));
    EXPECT_EQ("", transcodeToString(units(u""), -1, handle, transcodeRaise));
    EXPECT_EQ("", transcodeToString(units(u"abc"), 0, handle, transcodeRaise));
    EXPECT_EQ(u"", toUtf16(transcodeFromBytes("", handle)));
    EXPECT_EQ(u"", toUtf16(transcodeFromBytes(static_cast<const char*>(nullptr), handle)));
}

// The length counts UTF-16 units, so 2 units of "abc" convert to "ab".
TEST(Transcoding, LengthLimitsTheUnitsConverted) {
    EXPECT_EQ("ab", transcodeToString(units(u"abc"), 2, TranscoderHandle(), transcodeRaise));
}

// With a character the encoding lacks, transcodeFallback writes ? in its place and transcodeSilent
// returns an empty string for the whole text. transcodeRaise throws runtime_error: a fixed German
// prefix, the quoted parser message, then an error code.
TEST(Transcoding, RejectedCharacterByMode) {
    const TranscoderHandle latin("ISO-8859-15", 128);
    const std::u16string text = u"A\u0100b";  // A with macron has no ISO-8859-15 byte
    EXPECT_EQ("A?b", transcodeToString(units(text), -1, latin, transcodeFallback));
    EXPECT_EQ("", transcodeToString(units(text), -1, latin, transcodeSilent));
    try {
        transcodeToString(units(text), -1, latin, transcodeRaise);
        FAIL() << "rejected character accepted";
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        EXPECT_EQ(0u, message.find("Fehler beim Transkodieren von Unicode: \"")) << message;
        EXPECT_NE(std::string::npos, message.find("\" Fehlercode: ")) << message;
        EXPECT_GT(message.find("\" Fehlercode: "), std::string("Fehler beim Transkodieren von Unicode: \"").size())
            << "the parser's message is missing: " << message;
    }
}

// A null handle, or a handle for a name Xerces cannot serve, holds no transcoder. Fallback mode
// still writes ASCII and ? for the rest, while raise mode and transcodeFromBytes throw.
TEST(Transcoding, EmptyHandle) {
    const TranscoderHandle none(nullptr);
    EXPECT_EQ(nullptr, none.get());
    EXPECT_EQ(nullptr, TranscoderHandle("KOI9-XX", 128).get());
    EXPECT_EQ("A?", transcodeToString(units(u"A\u00E4"), -1, none, transcodeFallback));
    EXPECT_THROW(transcodeToString(units(u"A"), -1, none, transcodeRaise), std::runtime_error);
    EXPECT_THROW(transcodeFromBytes("A", none), std::runtime_error);
}

// Copying a handle shares its transcoder instead of creating a second one.
TEST(Transcoding, CopiesShareOneTranscoder) {
    const TranscoderHandle first;
    const TranscoderHandle copy = first;
    EXPECT_EQ(first.get(), copy.get());
}

}}}  // namespace quor::util::(anonymous)
