#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XercesDefs.hpp>

namespace quor { namespace util {

// Shared ownership of one Xerces-C transcoder (or of none when it could not
// be made). Copies share the transcoder; the last copy deletes it. A
// transcoder must be used by one thread at a time.
class TranscoderHandle {
public:
    enum Kind { utf8 = 0 };

    // A transcoder for UTF-8 (kind 0) with a block size of 4096.
    explicit TranscoderHandle(int kind = utf8);
    // A handle that holds no transcoder.
    explicit TranscoderHandle(std::nullptr_t) {}
    // A transcoder for the named encoding; empty when the service has none.
    TranscoderHandle(const std::string& encodingName, XMLSize_t blockSize);

    // The transcoder, or nullptr when none could be made.
    xercesc::XMLTranscoder* get() const { return transcoder.get(); }

private:
    std::shared_ptr<xercesc::XMLTranscoder> transcoder;
};

// Shared UTF-16 text ended by a 0 unit.
using XmlChBuffer = std::shared_ptr<const XMLCh>;

// What transcodeToString does when the transcoder rejects the text.
enum TranscodeMode {
    transcodeFallback = 0,  // units below 128 kept, every other unit becomes "?"
    transcodeRaise = 1,     // std::runtime_error with the parser's message and code
    transcodeSilent = 2     // the empty text
};

// UTF-16 text of `length` units (-1: up to the first 0 unit) to the handle's
// encoding. An empty handle behaves like a transcoder that rejects every text.
std::string transcodeToString(const XMLCh* text, long length, const TranscoderHandle& handle,
                              int mode);
// The same for a 0-terminated text (nullptr gives the empty text).
std::string transcodeToString(const XMLCh* text, const TranscoderHandle& handle, int mode);

// Bytes in the handle's encoding to a 0-terminated UTF-16 buffer; transcoder
// errors pass to the caller; an empty handle raises std::runtime_error.
XmlChBuffer transcodeFromBytes(const char* bytes, std::size_t length, const TranscoderHandle& handle);
// The same for a byte text.
XmlChBuffer transcodeFromBytes(const std::string& bytes, const TranscoderHandle& handle);
// The same for a 0-terminated byte string.
XmlChBuffer transcodeFromBytes(const char* bytes, const TranscoderHandle& handle);

}}  // namespace quor::util
