#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "util/xml/XmlStreamWriterException.h"

namespace quor { namespace util { namespace xml {

// Appends an XML document call by call to a text the caller owns. Start tags
// stay open until the next call shows whether attributes follow; end tags
// need no name. The writer checks no names and converts no characters.
class XmlStreamWriter {
public:
    // Writes into `output` (never cleared; must outlive the writer); `encoding`
    // only goes into the XML declaration; `prettyPrint` adds CR LF and tabs.
    XmlStreamWriter(std::string& output, const std::string& encoding, bool prettyPrint);

    // The default namespace: declared on the first tag and resolved to the empty prefix.
    void setDefaultNamespace(const std::string& namespaceUri);
    // True means that no default-namespace declaration is ever written.
    void setDefaultNamespaceDeclared(bool declared);
    // Registers (or replaces) the prefix used for a namespace URI.
    void setPrefix(const std::string& prefix, const std::string& namespaceUri);

    // XML declaration with version "1.0" and the writer's encoding.
    void writeStartDocument();
    // XML declaration with the given version and the writer's encoding.
    void writeStartDocument(const std::string& version);
    // XML declaration with the given version and encoding.
    void writeStartDocument(const std::string& version, const std::string& encoding);
    // Closes the pending tag and every open element.
    void writeEndDocument();

    // Start tag, left open for attributes.
    void writeStartElement(const std::string& name);
    // Start tag in a namespace; raises "Namensraum nicht gefunden" before writing anything.
    void writeStartElement(const std::string& namespaceUri, const std::string& name);
    // Start tag named prefix:localName; the URI is not written.
    void writeStartElement(const std::string& prefix, const std::string& localName,
                           const std::string& namespaceUri);

    // Empty-element tag, left open for attributes ("/>" follows with the next call).
    void writeEmptyElement(const std::string& name);
    // Empty-element tag in a namespace (the pending tag is closed before resolving).
    void writeEmptyElement(const std::string& namespaceUri, const std::string& name);
    // Empty-element tag named prefix:localName (localName alone for an empty prefix).
    void writeEmptyElement(const std::string& prefix, const std::string& namespaceUri,
                           const std::string& localName);

    // End tag of the innermost open element; raises when none is open.
    void writeEndElement();

    // Attribute with escaped value into the open tag; raises when no tag is open.
    void writeAttribute(const std::string& name, const std::string& value);
    // Attribute whose prefix is resolved from the namespace URI.
    void writeAttribute(const std::string& namespaceUri, const std::string& localName,
                        const std::string& value);
    // Attribute named prefix:localName; the URI is not written.
    void writeAttribute(const std::string& prefix, const std::string& namespaceUri,
                        const std::string& localName, const std::string& value);
    // xmlns="uri" into the open tag.
    void writeDefaultNamespace(const std::string& namespaceUri);
    // xmlns:prefix="uri" into the open tag; does not register the prefix.
    void writeNamespace(const std::string& prefix, const std::string& namespaceUri);

    // Escaped text content.
    void writeCharacters(const std::string& text);
    // Escaped text content of `length` bytes.
    void writeCharacters(const char* text, std::size_t length);

    // Element holding the text; an empty-element tag for an empty text.
    void writeTextElement(const std::string& name, const std::string& text);
    // The same in a namespace.
    void writeTextElement(const std::string& namespaceUri, const std::string& name,
                          const std::string& text);
    // writeTextElement unless the text is empty.
    void writeTextElementIfNotEmpty(const std::string& name, const std::string& text);
    // The same in a namespace.
    void writeTextElementIfNotEmpty(const std::string& namespaceUri, const std::string& name,
                                    const std::string& text);
    // writeTextElementIfNotEmpty(names[i], *texts[i]) for i from 0 to count - 1.
    void writeTextElementsIfNotEmpty(const std::string* names, const std::string* const* texts, std::size_t count);
    // writeStartElement(name), writeTextElementsIfNotEmpty(names, texts, count), writeEndElement().
    void writeElementOfTexts(const std::string& name, const std::string* names, const std::string* const* texts,
                             std::size_t count);

    // CDATA section(s); a "]]>" in the text splits it into two sections.
    void writeCData(const std::string& text);
    // Comment; "-->" in the text becomes "--&gt;".
    void writeComment(const std::string& text);
    // <!DOCTYPE text>, unchecked.
    void writeDTD(const std::string& text);
    // <?target data?> on its own line; "?>" in the data becomes "?&gt;".
    void writeProcessingInstruction(const std::string& target, const std::string& data);
    // <?target?> on its own line.
    void writeProcessingInstruction(const std::string& target);
    // Bytes appended unescaped after the pending tag is closed.
    void writeRaw(const std::string& text);
    // `length` bytes appended unescaped after the pending tag is closed.
    void writeRaw(const char* text, std::size_t length);

private:
    enum PendingTag { noTag = 0, emptyTagOpen = 1, startTagOpen = 2 };

    void append(const char* bytes, std::size_t length);
    void append(const std::string& bytes) { append(bytes.data(), bytes.size()); }
    // The pieces one after the other, with one growth of the output; false (nothing
    // written) when a piece lies in the output itself.
    template <class... Pieces>
    bool appendPieces(const Pieces&... pieces);
    // Whether the bytes lie in the output's buffer (they would change while written).
    bool inOutput(std::string_view piece) const {
        const char* const bufferBegin = output->data();
        const char* const bufferEnd = bufferBegin + output->capacity();
        const std::less<const char*> before;
        return !piece.empty() && before(piece.data(), bufferEnd) && before(bufferBegin, piece.data() + piece.size());
    }
    // `length` more bytes at the end of the output, for the caller to fill.
    char* grow(std::size_t length) {
        const std::size_t size = output->size();
        output->resize(size + length);
        anythingWritten = true;
        return &(*output)[size];
    }
    // The text elements (in `element` when given) as writeElementOfTexts or
    // writeTextElementsIfNotEmpty write them, in one growth of the output; false
    // (nothing written) when that is not possible.
    bool writeTextsInOnePiece(const std::string* element, const std::string* names, const std::string* const* texts,
                              std::size_t count);
    // What closes the pending tag ("", ">" or "/>").
    std::string_view pendingTagEnd() const;
    // The line break and indentation that lineBreak() and indent() write at the given
    // depth, once the pending tag is closed; false when the depth is too deep for one piece.
    bool lineStart(std::size_t depth, std::string_view& piece) const;
    void lineBreak();
    void indent();
    void closePendingTag();
    void declareDefaultNamespaceIfDue();
    // Ends a pending start tag, starts a new line at the current depth and writes "<" name.
    void beginTag(const std::string& name);
    void openStartTag(const std::string& qualifiedName);
    void requireOpenTag() const;
    const std::string& resolvePrefix(const std::string& namespaceUri) const;
    void appendEscaped(const char* text, std::size_t length, bool attributeValue);

    std::string encoding;
    std::string* output;
    // Names of the open elements, one after the other, and where each begins:
    // no allocation per element once the buffers have grown.
    std::string openNames;
    std::vector<std::size_t> openStarts;
    std::map<std::string, std::string> prefixes;
    std::string defaultNamespace;
    bool defaultNamespaceDeclared = false;
    int pendingTag = noTag;
    bool prettyPrint;
    bool anythingWritten = false;
    bool breakBeforeEndTag = false;
};

}}}  // namespace quor::util::xml
