/*
 * Builds a Vorlagenknoten tree from an XML print template through a Xerces SAX2 reader.
 * parseVorlage configures the reader and feeds it the text, and Handler keeps a stack of the
 * elements still open. A start tag pushes a node, character data joins the top node's text, and an
 * end tag trims that text and moves the node into its parent or, at the bottom of the stack, into
 * the root. Parser errors leave as std::runtime_error.
 */
#include "host/print2/Vorlagenbaum.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <memory>
#include <stdexcept>

namespace quor::print2 {

namespace x = xercesc;

std::string Vorlagenknoten::attribut(const std::string& n, const std::string& vorgabe) const {
    // A present attribute is answered even when its value is empty; only a missing one gives
    // `vorgabe`.
    const auto it = attribute.find(n);
    return it == attribute.end() ? vorgabe : it->second;
}

const Vorlagenknoten* Vorlagenknoten::kind(const std::string& n) const {
    // Linear search in document order, so of several children with the same name the first wins;
    // the pointer stays valid only while this node's `kinder` is unchanged and the node is not
    // moved.
    for (const Vorlagenknoten& k : kinder) {
        if (k.name == n) return &k;
    }
    return nullptr;
}

namespace {

std::string utf8(const XMLCh* text) {
    if (text == nullptr) return std::string();
    x::TranscodeToStr t(text, "UTF-8");
    return std::string(reinterpret_cast<const char*>(t.str()), t.length());
}

std::string getrimmt(const std::string& t) {
    const auto a = t.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return std::string();
    // Only space, tab, CR and LF are trimmed; for "  ab \n", a = 2 and the last kept index is 3,
    // so substr(2, 2) gives "ab".
    return t.substr(a, t.find_last_not_of(" \t\r\n") - a + 1);
}

class Handler : public x::DefaultHandler {
public:
    void startElement(const XMLCh*, const XMLCh*, const XMLCh* qname, const x::Attributes& attrs) override {
        Vorlagenknoten k;
        // With namespaces switched off this is the qualified name as written, prefix included.
        k.name = utf8(qname);
        k.zeile = locator_ != nullptr ? static_cast<int>(locator_->getLineNumber()) : 0;
        for (XMLSize_t i = 0; i < attrs.getLength(); ++i) {
            k.attribute[utf8(attrs.getQName(i))] = utf8(attrs.getValue(i));
        }
        stapel_.push_back(std::move(k));
    }
    void endElement(const XMLCh*, const XMLCh*, const XMLCh*) override {
        Vorlagenknoten k = std::move(stapel_.back());
        stapel_.pop_back();
        // Text runs before, between and after child elements were joined without a separator; only
        // the two ends are trimmed, and white space inside stays.
        k.text = getrimmt(k.text);
        if (stapel_.empty()) {
            wurzel_ = std::move(k);
        } else {
            stapel_.back().kinder.push_back(std::move(k));
        }
    }
    void characters(const XMLCh* chars, const XMLSize_t length) override {
        if (!stapel_.empty()) {
            // `chars` is not null-terminated, so the run is copied with its length to hand utf8 a
            // terminated string.
            std::basic_string<XMLCh> teil(chars, length);
            stapel_.back().text += utf8(teil.c_str());
        }
    }
    void setDocumentLocator(const x::Locator* locator) override { locator_ = locator; }
    // Recoverable errors are thrown like fatal ones, so any reported error ends the parse and
    // reaches the catch in parseVorlage.
    void fatalError(const x::SAXParseException& e) override { throw e; }
    void error(const x::SAXParseException& e) override { throw e; }

    Vorlagenknoten wurzel_;

private:
    std::vector<Vorlagenknoten> stapel_;
    const x::Locator* locator_ = nullptr;
};

} // namespace

Vorlagenknoten parseVorlage(const std::string& text) {
    std::unique_ptr<x::SAX2XMLReader> reader(x::XMLReaderFactory::createXMLReader());
    reader->setFeature(x::XMLUni::fgSAX2CoreNameSpaces, false);
    reader->setFeature(x::XMLUni::fgSAX2CoreValidation, false);
    reader->setFeature(x::XMLUni::fgXercesLoadExternalDTD, false);
    reader->setFeature(x::XMLUni::fgXercesDisableDefaultEntityResolution, true);
    x::SecurityManager sicherheit;
    sicherheit.setEntityExpansionLimit(1000);
    reader->setProperty(x::XMLUni::fgXercesSecurityManager, &sicherheit);
    Handler handler;
    reader->setContentHandler(&handler);
    reader->setErrorHandler(&handler);
    x::MemBufInputSource quelle(reinterpret_cast<const XMLByte*>(text.data()), text.size(), "Druckvorlage");
    try {
        reader->parse(quelle);
    } catch (const x::SAXParseException& e) {
        throw std::runtime_error("Zeile " + std::to_string(e.getLineNumber()) + ", Spalte " +
                                 std::to_string(e.getColumnNumber()) + ": " + utf8(e.getMessage()));
    } catch (const x::XMLException& e) {
        throw std::runtime_error(utf8(e.getMessage()));
    }
    // An empty name means that no element was ever closed at the bottom of the stack.
    if (handler.wurzel_.name.empty()) {
        throw std::runtime_error("kein Wurzelelement");
    }
    return std::move(handler.wurzel_);
}

} // namespace quor::print2
