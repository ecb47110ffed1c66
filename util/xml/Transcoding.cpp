/*
 * Converts text between Xerces-C UTF-16 units and byte encodings through TranscoderHandle, which
 * shares one transcoder made by the platform's transcoding service. transcodeToString turns a
 * missing transcoder or a rejected text into a fallback, an exception or the empty text, as chosen
 * by the mode. transcodeFromBytes fills a shared 0-terminated buffer. Both need the XML library's
 * platform utilities initialised before any transcoder is made.
 */
#include "util/xml/Transcoding.h"

#include <cstring>
#include <stdexcept>
#include <vector>

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>

namespace quor { namespace util {

namespace {

// Only an out-of-memory failure is caught here; any other exception from the service passes to the
// caller.
std::shared_ptr<xercesc::XMLTranscoder> makeTranscoder(const char* encodingName, XMLSize_t blockSize) {
    xercesc::XMLTransService::Codes reason = xercesc::XMLTransService::Ok;
    xercesc::XMLTranscoder* made = nullptr;
    try {
        made = xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
            encodingName, reason, blockSize, xercesc::XMLPlatformUtils::fgMemoryManager);
    } catch (const xercesc::OutOfMemoryException&) {
        return nullptr;
    }
    // A non-Ok reason discards whatever was made, so a handle never holds a transcoder that the
    // service reported as failed.
    if (reason != xercesc::XMLTransService::Ok) {
        delete made;
        return nullptr;
    }
    return std::shared_ptr<xercesc::XMLTranscoder>(made);
}

// A negative length counts up to the first 0 unit, and a null text has no units.
std::size_t unitCount(const XMLCh* text, long length) {
    if (length >= 0) return static_cast<std::size_t>(length);
    return text == nullptr ? 0 : xercesc::XMLString::stringLen(text);
}

std::string asciiFallback(const XMLCh* text, std::size_t units) {
    std::string out;
    out.reserve(units);
    for (std::size_t i = 0; i < units; ++i) out += text[i] < 128 ? static_cast<char>(text[i]) : '?';
    return out;
}

const char kNoTranscoder[] = "kein Transcoder vorhanden";

}  // namespace

// The kind argument is ignored: every handle made this way uses UTF-8.
TranscoderHandle::TranscoderHandle(int /*kind*/) : transcoder(makeTranscoder("UTF-8", 4096)) {}

TranscoderHandle::TranscoderHandle(const std::string& encodingName, XMLSize_t blockSize)
    : transcoder(makeTranscoder(encodingName.c_str(), blockSize)) {}

std::string transcodeToString(const XMLCh* text, long length, const TranscoderHandle& handle, int mode) {
    const std::size_t units = unitCount(text, length);
    // Empty text returns here before the handle is checked, so even transcodeRaise with an empty
    // handle gives the empty text for it.
    if (units == 0) return std::string();
    try {
        if (handle.get() == nullptr) {
            if (mode == transcodeFallback) return asciiFallback(text, units);
            if (mode == transcodeRaise)
                throw std::runtime_error(std::string("Fehler beim Transkodieren von Unicode: ") +
                                         kNoTranscoder);
            return std::string();
        }
        xercesc::TranscodeToStr converted(text, units, handle.get(), xercesc::XMLPlatformUtils::fgMemoryManager);
        return std::string(reinterpret_cast<const char*>(converted.str()), converted.length());
    } catch (const xercesc::OutOfMemoryException&) {
        return std::string();
    } catch (const xercesc::XMLException& e) {
        switch (mode) {
            case transcodeFallback: return asciiFallback(text, units);
            case transcodeRaise:
                // The parser's message is transcoded in silent mode so that a second failure
                // cannot throw from inside this handler.
                throw std::runtime_error("Fehler beim Transkodieren von Unicode: \"" +
                                         transcodeToString(e.getMessage(), -1, handle, transcodeSilent) +
                                         "\" Fehlercode: " + std::to_string(static_cast<int>(e.getCode())));
            default: return std::string();
        }
    }
}

std::string transcodeToString(const XMLCh* text, const TranscoderHandle& handle, int mode) {
    // Passing 0 for nullptr keeps the string length from being taken on a null pointer.
    return transcodeToString(text, text == nullptr ? 0 : -1, handle, mode);
}

XmlChBuffer transcodeFromBytes(const char* bytes, std::size_t length, const TranscoderHandle& handle) {
    if (handle.get() == nullptr)
        throw std::runtime_error(std::string("Fehler beim Transkodieren nach Unicode: ") + kNoTranscoder);
    // One byte yields at most one UTF-16 unit, and a 4-byte UTF-8 sequence yields two. The buffer
    // therefore holds length+2 units, at most length+1 are written, and the 0 unit always fits.
    // For example, "Grüße" is 7 bytes in UTF-8, the buffer has 9 units, 5 are written and the
    // terminator goes at index 5.
    std::shared_ptr<XMLCh> buffer(new XMLCh[length + 2], std::default_delete<XMLCh[]>());
    std::vector<unsigned char> charSizes(length + 2);
    XMLSize_t eaten = 0;
    // A zero length skips the transcoder and yields a buffer holding only the 0 unit.
    const XMLSize_t units = length == 0 ? 0
        : handle.get()->transcodeFrom(reinterpret_cast<const XMLByte*>(bytes), length, buffer.get(),
                                      length + 1, eaten, charSizes.data());
    buffer.get()[units] = 0;
    return buffer;
}

XmlChBuffer transcodeFromBytes(const std::string& bytes, const TranscoderHandle& handle) {
    return transcodeFromBytes(bytes.data(), bytes.size(), handle);
}

XmlChBuffer transcodeFromBytes(const char* bytes, const TranscoderHandle& handle) {
    return transcodeFromBytes(bytes, bytes == nullptr ? 0 : std::strlen(bytes), handle);
}

}}  // namespace quor::util
