/*
 * Checks the encoding named in the XML declaration against the expected one and records whether
 * the declaration named any.
 */
#include "util/xml/XmlEncodingHandler.h"

#include "util/CharacterText.h"

namespace quor { namespace util { namespace xml {

XmlEncodingHandler::XmlEncodingHandler(const std::string& expectedEncoding,
                                       const TranscoderHandle& transcoder)
    : transcoder(transcoder), expectedEncoding(expectedEncoding) {}

void XmlEncodingHandler::XMLDecl(const XMLCh* const, const XMLCh* const encodingStr, const XMLCh* const,
                                 const XMLCh* const) {
    // A declaration without an encoding leaves the flag false and the encoding "UTF-8".
    if (encodingStr == nullptr || *encodingStr == 0) return;
    encodingDeclared = true;
    // With no expected encoding, the declared name is not kept, so getEncoding stays "UTF-8".
    if (expectedEncoding.empty()) return;
    encoding = transcodeToString(encodingStr, -1, transcoder, transcodeFallback);
    static const std::string blanks = " \t\r\n";
    // For example, a declared " utf-8 " passes when "UTF-8" is expected.
    if (toLower(trim(expectedEncoding, blanks)) == toLower(trim(encoding, blanks))) return;
    throw WrongEncodingException("Falsches Encoding der XML-Daten: \"" + encoding +
                                 "\". Erwartetes Encoding ist \"" + expectedEncoding + "\"");
}

}}}  // namespace quor::util::xml
