/*
 * Gives every Xerces-C low-level document callback an empty body, so a subclass such as
 * XmlEncodingHandler overrides only the events it needs and inherits no-ops for the rest. Because
 * each body is empty, the handler keeps no state and throws nothing of its own, and a reader may
 * raise any number of events in any order without effect.
 */
#pragma once

#include <xercesc/framework/XMLDocumentHandler.hpp>

namespace quor { namespace util { namespace xml {

// A low-level Xerces-C document handler that ignores every event, so that a
// derived handler overrides only what it needs.
class AbstractXmlDocumentHandler : public xercesc::XMLDocumentHandler {
public:
    ~AbstractXmlDocumentHandler() override = default;

    void docCharacters(const XMLCh* const, const XMLSize_t, const bool) override {}
    void docComment(const XMLCh* const) override {}
    void docPI(const XMLCh* const, const XMLCh* const) override {}
    void endDocument() override {}
    // Default arguments follow the static type of the call, so a call through this class passes 0
    // as the last argument when it is left out.
    void endElement(const xercesc::XMLElementDecl&, const unsigned int, const bool,
                    const XMLCh* const = 0) override {}
    void endEntityReference(const xercesc::XMLEntityDecl&) override {}
    void ignorableWhitespace(const XMLCh* const, const XMLSize_t, const bool) override {}
    void resetDocument() override {}
    void startDocument() override {}
    void startElement(const xercesc::XMLElementDecl&, const unsigned int, const XMLCh* const,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>&, const XMLSize_t, const bool,
                      const bool) override {}
    void startEntityReference(const xercesc::XMLEntityDecl&) override {}
    void XMLDecl(const XMLCh* const, const XMLCh* const, const XMLCh* const, const XMLCh* const) override {}
};

}}}  // namespace quor::util::xml
