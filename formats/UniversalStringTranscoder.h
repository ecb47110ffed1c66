#pragma once

#include <memory>
#include <string>

#include <xercesc/util/TransService.hpp>

namespace varnokrules_35_0 {

// Brings UTF-8 texts into ISO-8859-15 with the XML library's transcoding
// service. Needs an initialised XML library (XMLPlatformUtils::Initialize);
// one object per transcoding, not shared between threads.
class UniversalStringTranscoder {
public:
    // Creates the "UTF-8" and "ISO-8859-15" transcoders; throws
    // std::runtime_error "Could not create <name>-std::string transcoder."
    // when the library cannot create one.
    UniversalStringTranscoder();
    UniversalStringTranscoder(const UniversalStringTranscoder&) = delete;
    UniversalStringTranscoder& operator=(const UniversalStringTranscoder&) = delete;
    virtual ~UniversalStringTranscoder();

    // The ISO-8859-15 bytes of a UTF-8 text. Throws std::runtime_error with
    // the library's message for invalid UTF-8 or a character that
    // ISO-8859-15 cannot represent.
    std::string transcode(const std::string& utf8) const;

private:
    std::unique_ptr<xercesc::XMLTranscoder> utf8_;
    std::unique_ptr<xercesc::XMLTranscoder> iso885915_;
};

}  // namespace varnokrules_35_0
