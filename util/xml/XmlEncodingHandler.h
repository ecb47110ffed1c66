#pragma once

#include <string>

#include "util/xml/AbstractXmlDocumentHandler.h"
#include "util/xml/Transcoding.h"
#include "util/xml/WrongEncodingException.h"

namespace quor { namespace util { namespace xml {

// Checks, from the XML declaration, that a document is in the encoding the
// caller expects. Installed on a reader with installAdvDocHandler for one read.
class XmlEncodingHandler : public AbstractXmlDocumentHandler {
public:
    // `expectedEncoding` empty: every declaration passes.
    XmlEncodingHandler(const std::string& expectedEncoding, const TranscoderHandle& transcoder);

    // "UTF-8", or the declared name once an expected encoding was checked.
    const std::string& getEncoding() const { return encoding; }
    // Whether the XML declaration named an encoding.
    bool hasEncodingDeclaration() const { return encodingDeclared; }

    // Raises WrongEncodingException when the declared encoding differs
    // (ignoring case and surrounding blanks) from the expected one.
    void XMLDecl(const XMLCh* const versionStr, const XMLCh* const encodingStr,
                 const XMLCh* const standaloneStr, const XMLCh* const autoEncodingStr) override;

private:
    TranscoderHandle transcoder;
    std::string expectedEncoding;
    std::string encoding = "UTF-8";
    bool encodingDeclared = false;
};

}}}  // namespace quor::util::xml
