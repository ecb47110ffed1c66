/*
 * Converts UTF-8 text to ISO-8859-15 in two passes through UTF-16, with two library transcoders
 * that the constructor creates and each call reuses. Each pass loops until all input is consumed
 * and treats a step that consumes nothing as an error. Library exceptions are rethrown as
 * std::runtime_error, so callers only see standard exceptions.
 */
#include "formats/UniversalStringTranscoder.h"

#include <stdexcept>
#include <vector>

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>

namespace varnokrules_35_0 {

namespace {

constexpr XMLSize_t kBlockGroesse = 4096;

// Asks the global transcoding service for a transcoder by encoding name. A missing service, a
// non-Ok code and a null result all end in the same std::runtime_error, and a transcoder handed
// back with a failing code is deleted first.
std::unique_ptr<xercesc::XMLTranscoder> erzeuge(const char* name) {
    xercesc::XMLTransService* service = xercesc::XMLPlatformUtils::fgTransService;
    xercesc::XMLTranscoder* transcoder = nullptr;
    if (service != nullptr) {
        XMLCh* xname = xercesc::XMLString::transcode(name);
        xercesc::XMLTransService::Codes code = xercesc::XMLTransService::Ok;
        transcoder = service->makeNewTranscoderFor(xname, code, kBlockGroesse);
        xercesc::XMLString::release(&xname);
        if (code != xercesc::XMLTransService::Ok) {
            delete transcoder;
            transcoder = nullptr;
        }
    }
    if (transcoder == nullptr) {
        throw std::runtime_error(std::string("Could not create ") + name + "-std::string transcoder.");
    }
    return std::unique_ptr<xercesc::XMLTranscoder>(transcoder);
}

// The library's exceptions are no std::exception; callers of the message
// functions only know those.
[[noreturn]] void alsRuntimeError(const xercesc::XMLException& e) {
    char* text = xercesc::XMLString::transcode(e.getMessage());
    std::string meldung = text != nullptr ? text : "";
    xercesc::XMLString::release(&text);
    throw std::runtime_error(meldung);
}

}  // namespace

UniversalStringTranscoder::UniversalStringTranscoder() : utf8_(erzeuge("UTF-8")), iso885915_(erzeuge("ISO-8859-15")) {}

UniversalStringTranscoder::~UniversalStringTranscoder() = default;

std::string UniversalStringTranscoder::transcode(const std::string& utf8) const {
    // Empty input returns at once without touching either transcoder.
    if (utf8.empty()) {
        return std::string();
    }
    try {
        // UTF-8 to UTF-16: at most one code unit per byte.
        std::vector<XMLCh> utf16(utf8.size() + 1);
        std::vector<unsigned char> zeichenGroessen(utf8.size() + 1);
        XMLSize_t gelesen = 0;
        XMLSize_t geschrieben = 0;
        const XMLByte* quelle = reinterpret_cast<const XMLByte*>(utf8.data());
        while (gelesen < utf8.size()) {
            XMLSize_t verbraucht = 0;
            // The output space is capped one below the buffer size, so the spare element is never
            // written, and zeichenGroessen receives a byte count for each produced unit.
            const XMLSize_t neu =
                utf8_->transcodeFrom(quelle + gelesen, utf8.size() - gelesen, utf16.data() + geschrieben,
                                     utf16.size() - 1 - geschrieben, verbraucht, zeichenGroessen.data());
            // No progress means the remaining bytes cannot be decoded; throwing here also keeps
            // the loop from spinning forever.
            if (verbraucht == 0) {
                throw std::runtime_error("Ungueltige UTF-8-Sequenz");
            }
            gelesen += verbraucht;
            geschrieben += neu;
        }
        // UTF-16 to ISO-8859-15 into four bytes per character plus one.
        std::vector<XMLByte> ziel(4 * geschrieben + 1);
        XMLSize_t zeichen = 0;
        XMLSize_t bytes = 0;
        while (zeichen < geschrieben) {
            XMLSize_t verbraucht = 0;
            // UnRep_Throw makes the library throw for an unrepresentable character, and the catch
            // below turns that into a runtime_error.
            bytes += iso885915_->transcodeTo(utf16.data() + zeichen, geschrieben - zeichen, ziel.data() + bytes,
                                             ziel.size() - 1 - bytes, verbraucht,
                                             xercesc::XMLTranscoder::UnRep_Throw);
            if (verbraucht == 0) {
                throw std::runtime_error("Zeichen nicht nach ISO-8859-15 umsetzbar");
            }
            zeichen += verbraucht;
        }
        // Only the bytes counted in bytes form the result, so the unused tail of ziel is dropped.
        return std::string(reinterpret_cast<const char*>(ziel.data()), bytes);
    } catch (const xercesc::XMLException& e) {
        // alsRuntimeError never returns, so the function needs no return after the catch.
        alsRuntimeError(e);
    }
}

}  // namespace varnokrules_35_0
