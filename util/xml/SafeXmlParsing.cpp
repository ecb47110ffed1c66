#include "util/xml/SafeXmlParsing.h"

#include <memory>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

namespace quor { namespace util { namespace xml {

namespace {

// The scanner only reads the limit, so one instance serves every reader on
// every thread; it lives until the library is unloaded.
xercesc::SecurityManager& sharedSecurityManager() {
    static xercesc::SecurityManager* const manager = [] {
        auto* made = new xercesc::SecurityManager();
        made->setEntityExpansionLimit(kMaxEntityExpansions);
        return made;
    }();
    return *manager;
}

}  // namespace

void configureSafeParsing(xercesc::SAX2XMLReader& reader) {
    using xercesc::XMLUni;
    reader.setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    // Without default resolution Xerces-C opens no file or URL for an
    // external entity; a handler that resolves nothing itself (the default)
    // then gets "unable to open external entity" as a fatal error.
    reader.setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    reader.setProperty(XMLUni::fgXercesSecurityManager, &sharedSecurityManager());
}

std::string findWellFormednessError(const std::string& document) {
    using namespace xercesc;
    // The default handler raises every fatal error and keeps nothing.
    class Handler : public DefaultHandler {
    public:
        void error(const SAXParseException& e) override { throw e; }
    };
    std::unique_ptr<SAX2XMLReader> reader(XMLReaderFactory::createXMLReader());
    reader->setFeature(XMLUni::fgSAX2CoreNameSpaces, false);
    reader->setFeature(XMLUni::fgSAX2CoreValidation, false);
    configureSafeParsing(*reader);
    Handler handler;
    reader->setContentHandler(&handler);
    reader->setErrorHandler(&handler);
    MemBufInputSource source(reinterpret_cast<const XMLByte*>(document.data()), document.size(), "document");
    const TranscoderHandle utf8;
    try {
        reader->parse(source);
    } catch (const SAXParseException& e) {
        return "Zeile " + std::to_string(e.getLineNumber()) + ", Spalte " + std::to_string(e.getColumnNumber()) +
               ": " + transcodeToString(e.getMessage(), utf8, transcodeFallback);
    } catch (const XMLException& e) {
        return transcodeToString(e.getMessage(), utf8, transcodeFallback);
    }
    return std::string();
}

DocumentBounds::DocumentBounds(std::size_t inputLength)
    // Without defaults, attribute text comes from the input and from entities.
    : attributeTextLimit(inputLength + kMaxEntityExpansions * kMaxEntityLength) {}

std::string DocumentBounds::depthRefusal() const {
    return "Elemente sind tiefer als " + std::to_string(kMaxDepth) + " Ebenen verschachtelt";
}

std::string DocumentBounds::countDefaultedAttributes(const xercesc::Attributes& attributes) {
    for (XMLSize_t i = 0; i < attributes.getLength(); ++i)
        attributeText += xercesc::XMLString::stringLen(attributes.getValue(i));
    if (attributeText > attributeTextLimit)
        return "Attributwerte mit Vorgaben der Dokumenttyp-Deklaration sind länger als " +
               std::to_string(attributeTextLimit) + " Zeichen";
    return std::string();
}

std::string DocumentBounds::internalEntityDecl(const XMLCh* name, const XMLCh* value,
                                               const TranscoderHandle& transcoder) const {
    if (xercesc::XMLString::stringLen(value) <= kMaxEntityLength) return std::string();
    return "Entität " + transcodeToString(name, -1, transcoder, transcodeFallback) + " ist länger als " +
           std::to_string(kMaxEntityLength) + " Zeichen";
}

}}}  // namespace quor::util::xml
