#pragma once

#include <cstddef>
#include <string>

#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

#include "util/xml/Transcoding.h"

namespace quor { namespace util { namespace xml {

// Most entity expansions a document may cause; predefined and character
// references do not count.
constexpr std::size_t kMaxEntityExpansions = 1000;

// Longest replacement text (in UTF-16 units) that a reader of the plug-in
// accepts for an internal entity. With at most kMaxEntityExpansions
// expansions, entities then add at most four million characters to a
// document, however they nest.
constexpr std::size_t kMaxEntityLength = 4096;

// Every reader the plug-in creates parses documents that come from outside.
// This keeps such a reader from opening anything besides the document (no
// external DTD, no external general or parameter entity: a reference to one
// is a fatal parse error) and bounds entity expansion, so that nested
// entities end in a fatal parse error instead of exhausting memory.
// Call it after setting the reader's other features, before parsing.
void configureSafeParsing(xercesc::SAX2XMLReader& reader);

// Parses a whole document with a reader set up as above and answers the
// text of its first fatal error ("Zeile L, Spalte C: " and the parser's
// message), or the empty text when the document is well-formed. Needs the
// XML parser library initialised.
std::string findWellFormednessError(const std::string& document);

// Bounds what the document type declaration and the nesting of one document
// may cost, beyond what the parser itself limits. A reader's handler passes
// on the parser's events; each check gives the text of the refusal, or the
// empty text while the document stays within bounds. One instance serves one
// document, also across the steps of a progressive parse.
class DocumentBounds {
public:
    // Deepest nesting of elements that a document may have; the documents
    // the plug-in reads have about eight levels, and the parser's cost per
    // element grows with the depth.
    static constexpr int kMaxDepth = 64;

    // For a document of `inputLength` bytes.
    explicit DocumentBounds(std::size_t inputLength);

    // A start tag: refused past kMaxDepth open elements.
    std::string enterElement() {
        if (++openElements > kMaxDepth) return depthRefusal();
        return std::string();
    }
    // The end tag of an element that enterElement let pass.
    void leaveElement() { --openElements; }
    // Elements open now.
    int depth() const { return openElements; }
    // Once a default value is declared, the parser copies it into every
    // element that lacks the attribute, however many there are: from then on
    // attribute text is counted and refused past the input length plus what
    // entities can add.
    std::string countAttributes(const xercesc::Attributes& attributes) {
        if (!attributeDefaults) return std::string();
        return countDefaultedAttributes(attributes);
    }
    // Each expansion yields at most one replacement text, and the parser
    // allows kMaxEntityExpansions of them: an internal entity longer than
    // kMaxEntityLength is refused, so that entities add a bounded amount of
    // text however they refer to each other. `transcoder` gives the name.
    std::string internalEntityDecl(const XMLCh* name, const XMLCh* value, const TranscoderHandle& transcoder) const;
    // An attribute declaration with `value` as default (nullptr: none).
    void attributeDecl(const XMLCh* value) {
        if (value != nullptr) attributeDefaults = true;
    }

private:
    std::string depthRefusal() const;
    std::string countDefaultedAttributes(const xercesc::Attributes& attributes);

    int openElements = 0;
    bool attributeDefaults = false;
    std::size_t attributeText = 0;
    std::size_t attributeTextLimit;
};

}}}  // namespace quor::util::xml
