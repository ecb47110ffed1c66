/*
 * Appends XML to a caller-owned string, call by call. A tag stays pending in `pendingTag` until
 * the next call writes its ">" or "/>". Open element names are stacked in `openNames`, with their
 * offsets in `openStarts`, so writeEndElement needs no name. Many writers first try a one-piece
 * path: they size every piece, grow the output once through grow or appendPieces, and copy. They
 * fall back to separate appends when a piece lies in the output buffer, the indentation is too
 * deep for `kLineStart`, text needs escaping, or the default namespace is still due. Both paths
 * must give the same bytes: with prettyPrint, CR LF plus one tab per open element, and
 * `breakBeforeEndTag` deciding whether an end tag gets its own line.
 */
#include "util/xml/XmlStreamWriter.h"

#include <cstring>
#include <functional>

#include "util/ByteText.h"

namespace quor { namespace util { namespace xml {

namespace {
// Texts of XmlStreamWriterException: an attribute with no pending tag (requireOpenTag), an end tag
// with no open element (writeEndElement), and a namespace URI without a usable prefix
// (resolvePrefix).
const char kNoOpenTagMessage[] =
    "Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist";
const char kNoOpenElementMessage[] =
    "Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.";
const char kUnknownNamespaceMessage[] = "Namensraum nicht gefunden";

// A line break and the tabs of any usual depth: the start of an indented line as one piece.
constexpr char kLineStart[] = "\r\n\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t";
// The number of tabs in kLineStart: sizeof counts the two line-break bytes and the terminating
// null. Any depth up to this value is the first 2 + depth bytes.
constexpr std::size_t kMaxLineStartDepth = sizeof kLineStart - 3;

// Which bytes need escaping: 1 in text and attribute values ('&', '<', '>'),
// 2 in attribute values only ('"').
struct SpecialBytes {
    // Indexed by the byte as unsigned char; every byte not set below stays 0 and is copied as it
    // is.
    unsigned char kind[256] = {};
    constexpr SpecialBytes() {
        kind[static_cast<unsigned char>('&')] = 1;
        kind[static_cast<unsigned char>('<')] = 1;
        kind[static_cast<unsigned char>('>')] = 1;
        kind[static_cast<unsigned char>('"')] = 2;
    }
};
// Built by the constexpr constructor at compile time; firstSpecial tests it against a bit mask.
constexpr SpecialBytes kSpecialBytes;

// Where the first character that needs escaping is, or `length` when none does. Short
// texts are scanned directly; longer ones by memchr per character kind, each search
// ending at the earliest found so far.
std::size_t firstSpecial(const char* text, std::size_t length, bool attributeValue) {
    // Up to 48 bytes, one pass over the table is made; mask 3 also catches kind 2, the quote, for
    // attribute values.
    if (length <= 48) {
        const unsigned char mask = attributeValue ? 3 : 1;
        for (std::size_t i = 0; i < length; ++i) {
            if (kSpecialBytes.kind[static_cast<unsigned char>(text[i])] & mask) return i;
        }
        return length;
    }
    std::size_t first = length;
    const auto suche = [text, &first](char c) {
        // Each search covers only the bytes before the earliest hit so far. With '<' at 5 and '&'
        // at 20, the '&' search sets 20, the '<' search finds 5 within those 20, and '>' is looked
        // for in 5 bytes.
        if (const void* fund = std::memchr(text, c, first)) {
            first = static_cast<std::size_t>(static_cast<const char*>(fund) - text);
        }
    };
    suche('&');
    suche('<');
    suche('>');
    if (attributeValue) suche('"');
    return first;
}

// A piece of appendPieces as a view: a literal's size is known from its type.
template <std::size_t N>
std::string_view asPiece(const char (&literal)[N]) {
    // N counts the terminating null, which the view leaves out.
    return std::string_view(literal, N - 1);
}
std::string_view asPiece(std::string_view piece) { return piece; }

// Copies the piece to `target` and moves `target` past it.
void put(char*& target, std::string_view piece) {
    // An empty view may have a null data pointer, which memcpy must not be given; nothing is
    // copied then.
    if (!piece.empty()) {
        std::memcpy(target, piece.data(), piece.size());
        target += piece.size();
    }
}

}  // namespace

// Each piece is a std::string, a std::string_view or a literal.
template <class... Pieces>
bool XmlStreamWriter::appendPieces(const Pieces&... pieces) {
    // A piece of the output itself would change while it is written: the caller
    // writes step by step instead.
    if ((inOutput(asPiece(pieces)) || ...)) return false;
    // The sum of all piece sizes, so the output grows once; the pieces are then copied in order
    // from the returned position.
    char* target = grow((asPiece(pieces).size() + ...));
    (put(target, asPiece(pieces)), ...);
    return true;
}

XmlStreamWriter::XmlStreamWriter(std::string& output, const std::string& encoding, bool prettyPrint)
    : encoding(encoding), output(&output), prettyPrint(prettyPrint) {}

void XmlStreamWriter::setDefaultNamespace(const std::string& namespaceUri) {
    defaultNamespace = namespaceUri;
}

void XmlStreamWriter::setDefaultNamespaceDeclared(bool declared) {
    defaultNamespaceDeclared = declared;
}

void XmlStreamWriter::setPrefix(const std::string& prefix, const std::string& namespaceUri) {
    // Keyed by URI: a second prefix for the same URI replaces the first, while two URIs may share
    // one prefix.
    prefixes[namespaceUri] = prefix;
}

void XmlStreamWriter::writeStartDocument() { writeStartDocument("1.0", encoding); }

void XmlStreamWriter::writeStartDocument(const std::string& version) {
    writeStartDocument(version, encoding);
}

void XmlStreamWriter::writeStartDocument(const std::string& version, const std::string& encodingName) {
    std::string_view line;
    // The one-piece path is skipped when either value holds "?>", which writeProcessingInstruction
    // rewrites to "?&gt;". It is also skipped when the line start is too deep or a piece lies in
    // the output.
    if (version.find("?>") == std::string::npos && encodingName.find("?>") == std::string::npos &&
        lineStart(openStarts.size(), line) &&
        // The declaration as writeProcessingInstruction writes it, without building its data.
        appendPieces(pendingTagEnd(), line, "<?xml version=\"", version, "\" encoding=\"", encodingName, "\"?>")) {
        // The pieces already wrote the pending tag's ending, so it must not be closed again.
        pendingTag = noTag;
        return;
    }
    writeProcessingInstruction("xml", "version=\"" + version + "\" encoding=\"" + encodingName + "\"");
}

void XmlStreamWriter::writeEndDocument() {
    // Closing here as well gives a pending empty-element tag its "/>" even when no element is open
    // and the loop does not run.
    closePendingTag();
    while (!openStarts.empty()) writeEndElement();
}

void XmlStreamWriter::writeStartElement(const std::string& name) { openStartTag(name); }

void XmlStreamWriter::writeStartElement(const std::string& namespaceUri, const std::string& name) {
    // The prefix is resolved, and may throw, before anything is written; the default namespace URI
    // gives the empty prefix and so the plain name.
    const std::string& prefix = resolvePrefix(namespaceUri);
    if (prefix.empty())
        writeStartElement(name);
    else
        writeStartElement(prefix, name, namespaceUri);
}

void XmlStreamWriter::writeStartElement(const std::string& prefix, const std::string& localName,
                                        const std::string& /*namespaceUri*/) {
    openStartTag(prefix + ":" + localName);
}

void XmlStreamWriter::writeEmptyElement(const std::string& name) {
    // The element is not pushed onto openStarts, so no end tag is owed. Its "/>" is written by
    // whatever call comes next, through pendingTagEnd or closePendingTag.
    beginTag(name);
    declareDefaultNamespaceIfDue();
    pendingTag = emptyTagOpen;
    // The enclosing element's end tag then begins a line of its own.
    breakBeforeEndTag = true;
}

void XmlStreamWriter::writeEmptyElement(const std::string& namespaceUri, const std::string& name) {
    // Closing first means a pending tag gets its ending even when resolvePrefix then throws.
    closePendingTag();
    const std::string& prefix = resolvePrefix(namespaceUri);
    writeEmptyElement(prefix.empty() ? name : prefix + ":" + name);
}

void XmlStreamWriter::writeEmptyElement(const std::string& prefix, const std::string& /*namespaceUri*/,
                                        const std::string& localName) {
    writeEmptyElement(prefix.empty() ? localName : prefix + ":" + localName);
}

void XmlStreamWriter::writeEndElement() {
    std::string_view line;
    // One piece needs an open element and, when the end tag needs its own line, a line start at
    // size - 1, the depth after the pop. With breakBeforeEndTag false the line stays empty: after
    // writeStartElement("a") this gives "<a></a>". The name view points into openNames, not the
    // output.
    if (!openStarts.empty() && (!breakBeforeEndTag || lineStart(openStarts.size() - 1, line)) &&
        appendPieces(pendingTagEnd(), line, "</", std::string_view(openNames).substr(openStarts.back()), ">")) {
        const std::size_t start = openStarts.back();
        pendingTag = noTag;
        openStarts.pop_back();
        // start is the closed name's offset, so openNames is left holding just the enclosing
        // names.
        openNames.resize(start);
        // The enclosing element's end tag will begin a new line.
        breakBeforeEndTag = true;
        return;
    }
    // The pending tag is closed before the check, so even the throwing case writes its ">" or
    // "/>".
    closePendingTag();
    if (openStarts.empty()) throw XmlStreamWriterException(kNoOpenElementMessage);
    const std::size_t start = openStarts.back();
    openStarts.pop_back();
    // Indentation uses the depth after the pop, which is the closed element's own depth.
    if (breakBeforeEndTag) {
        lineBreak();
        indent();
    }
    append("</", 2);
    append(openNames.data() + start, openNames.size() - start);
    append(">", 1);
    openNames.resize(start);
    breakBeforeEndTag = true;
}

void XmlStreamWriter::writeAttribute(const std::string& name, const std::string& value) {
    // Needs a pending start or empty-element tag. The name is written as given; only the value is
    // escaped, the quote as &quot;.
    requireOpenTag();
    append(" ", 1);
    append(name);
    append("=\"", 2);
    appendEscaped(value.data(), value.size(), true);
    append("\"", 1);
}

void XmlStreamWriter::writeAttribute(const std::string& namespaceUri, const std::string& localName,
                                     const std::string& value) {
    requireOpenTag();
    // requireOpenTag comes first, so a missing tag is reported before an unknown namespace.
    const std::string& prefix = resolvePrefix(namespaceUri);
    writeAttribute(prefix.empty() ? localName : prefix + ":" + localName, value);
}

void XmlStreamWriter::writeAttribute(const std::string& prefix, const std::string& /*namespaceUri*/,
                                     const std::string& localName, const std::string& value) {
    writeAttribute(prefix + ":" + localName, value);
}

void XmlStreamWriter::writeDefaultNamespace(const std::string& namespaceUri) {
    // Goes through writeAttribute, so a pending tag is needed here too.
    writeAttribute("xmlns", namespaceUri);
}

void XmlStreamWriter::writeNamespace(const std::string& prefix, const std::string& namespaceUri) {
    writeAttribute("xmlns:" + prefix, namespaceUri);
}

void XmlStreamWriter::writeCharacters(const std::string& text) {
    writeCharacters(text.data(), text.size());
}

void XmlStreamWriter::writeCharacters(const char* text, std::size_t length) {
    // breakBeforeEndTag is left as it is, so after a start tag the end tag follows the text on the
    // same line.
    closePendingTag();
    appendEscaped(text, length, false);
}

void XmlStreamWriter::writeTextElement(const std::string& name, const std::string& text) {
    // An empty text leaves "<name" pending as an empty-element tag rather than writing
    // "<name></name>".
    if (text.empty()) {
        writeEmptyElement(name);
        return;
    }
    // Start tag, text and end tag in one go, as writeStartElement, writeCharacters
    // and writeEndElement would write them; the element is never left open.
    std::string_view line;
    // The fast path needs the default namespace already declared, since the tag would otherwise
    // get an xmlns attribute. It also needs text without '&', '<' or '>', because the pieces are
    // copied unescaped.
    if (defaultNamespaceDeclared && firstSpecial(text.data(), text.size(), false) == text.size() &&
        lineStart(openStarts.size(), line) &&
        appendPieces(pendingTagEnd(), line, "<", name, ">", text, "</", name, ">")) {
        pendingTag = noTag;
        breakBeforeEndTag = true;
        return;
    }
    // The element is not pushed onto openStarts. beginTag left nothing pending, and
    // declareDefaultNamespaceIfDue puts any xmlns attribute inside this tag before the ">".
    beginTag(name);
    declareDefaultNamespaceIfDue();
    append(">", 1);
    appendEscaped(text.data(), text.size(), false);
    append("</", 2);
    append(name);
    append(">", 1);
    pendingTag = noTag;
    breakBeforeEndTag = true;
}

void XmlStreamWriter::writeTextElement(const std::string& namespaceUri, const std::string& name,
                                       const std::string& text) {
    if (text.empty()) {
        writeEmptyElement(namespaceUri, name);
        return;
    }
    // Resolving may throw inside writeStartElement; then nothing of this element is written.
    writeStartElement(namespaceUri, name);
    writeCharacters(text);
    writeEndElement();
}

void XmlStreamWriter::writeTextElementIfNotEmpty(const std::string& name, const std::string& text) {
    if (!text.empty()) writeTextElement(name, text);
}

void XmlStreamWriter::writeTextElementsIfNotEmpty(const std::string* names, const std::string* const* texts,
                                                  std::size_t count) {
    if (!writeTextsInOnePiece(nullptr, names, texts, count)) {
        // Each texts[i] below count is dereferenced, so none may be null; names[i] is its element
        // name.
        for (std::size_t i = 0; i < count; ++i) writeTextElementIfNotEmpty(names[i], *texts[i]);
    }
}

void XmlStreamWriter::writeElementOfTexts(const std::string& name, const std::string* names,
                                          const std::string* const* texts, std::size_t count) {
    if (!writeTextsInOnePiece(&name, names, texts, count)) {
        writeStartElement(name);
        // This call tries the one-piece path again, one level deeper.
        writeTextElementsIfNotEmpty(names, texts, count);
        writeEndElement();
    }
}

bool XmlStreamWriter::writeTextsInOnePiece(const std::string* element, const std::string* names,
                                           const std::string* const* texts, std::size_t count) {
    // Everything in one growth of the output when nothing needs more than one piece.
    // The first tag closes the pending tag and begins its line as lineStart says; every
    // later tag begins a line (something has been written by then). The text elements
    // stand one level below the enclosing element, whose end tag has a line of its own
    // after them.
    const std::size_t depth = openStarts.size();
    // Text elements stand one level deeper when an enclosing element is written.
    const std::size_t textDepth = element != nullptr ? depth + 1 : depth;
    std::string_view firstLine;
    // lineStart checks depth for firstLine; the extra check covers textDepth, which can be one
    // more and still needs kLineStart to hold all its tabs.
    if (!defaultNamespaceDeclared || !lineStart(depth, firstLine) || (prettyPrint && textDepth > kMaxLineStartDepth)) {
        return false;
    }
    // Empty without prettyPrint, as lineBreak and indent write nothing then.
    const std::string_view textLine = prettyPrint ? std::string_view(kLineStart, 2 + textDepth) : std::string_view();
    const std::string_view endLine = prettyPrint ? std::string_view(kLineStart, 2 + depth) : std::string_view();
    const std::string_view close = pendingTagEnd();
    std::size_t total = close.size();
    if (element != nullptr) {
        if (inOutput(*element)) return false;
        // Line, "<name>" and "</name>": 2 * size + 5 bytes.
        total += firstLine.size() + 2 * element->size() + 5;
    }
    bool any = false;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& text = *texts[i];
        if (text.empty()) continue;
        const std::string& name = names[i];
        // A piece in the output, or text that needs escaping, sends everything down the
        // step-by-step path; nothing has been written yet.
        if (inOutput(name) || inOutput(text) || firstSpecial(text.data(), text.size(), false) != text.size()) {
            return false;
        }
        // Example with prettyPrint at depth 1, a pending ">", element "a" and text "x" named "b":
        // 1 + (3 + 7) + (4 + 8) + 3 = 26 bytes, for ">\r\n\t<a>\r\n\t\t<b>x</b>\r\n\t</a>".
        total += (any || element != nullptr ? textLine.size() : firstLine.size()) + 2 * name.size() + text.size() + 5;
        any = true;
    }
    // An element with no texts becomes "<a></a>" with no line between, as writeEndElement writes
    // it right after a start tag.
    if (element != nullptr && any) total += endLine.size();
    // No element and no texts: nothing is written, and the pending tag stays pending.
    if (element == nullptr && !any) return true;
    // The copies below must fill exactly `total` bytes; they must stay in step with the sizing
    // above.
    char* target = grow(total);
    put(target, close);
    // Without an enclosing element the first text tag takes firstLine; with one, that line went to
    // the element's start tag.
    bool first = element == nullptr;
    if (element != nullptr) {
        put(target, firstLine);
        *target++ = '<';
        put(target, *element);
        *target++ = '>';
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& text = *texts[i];
        if (text.empty()) continue;
        const std::string& name = names[i];
        put(target, first ? firstLine : textLine);
        *target++ = '<';
        put(target, name);
        *target++ = '>';
        put(target, text);
        *target++ = '<';
        *target++ = '/';
        put(target, name);
        *target++ = '>';
        first = false;
    }
    if (element != nullptr) {
        if (any) put(target, endLine);
        *target++ = '<';
        *target++ = '/';
        put(target, *element);
        *target++ = '>';
    }
    pendingTag = noTag;
    breakBeforeEndTag = true;
    return true;
}

void XmlStreamWriter::writeTextElementIfNotEmpty(const std::string& namespaceUri,
                                                 const std::string& name, const std::string& text) {
    if (!text.empty()) writeTextElement(namespaceUri, name, text);
}

void XmlStreamWriter::writeCData(const std::string& text) {
    closePendingTag();
    append("<![CDATA[", 9);
    std::size_t from = 0;
    // For "a]]>b" the first section ends with "a]]" and the second begins with ">b", giving
    // <![CDATA[a]]]]><![CDATA[>b]]>.
    for (std::size_t hit = text.find("]]>", from); hit != std::string::npos;
         hit = text.find("]]>", from)) {
        // The brackets stay in the first section; the ">" opens the next one,
        // so no section ever contains the terminator.
        append(text.data() + from, hit + 2 - from);
        append("]]><![CDATA[", 12);
        from = hit + 2;
    }
    append(text.data() + from, text.size() - from);
    append("]]>", 3);
}

void XmlStreamWriter::writeComment(const std::string& text) {
    closePendingTag();
    append("<!--", 4);
    append(replaceAll(text, "-->", "--&gt;"));
    append("-->", 3);
}

void XmlStreamWriter::writeDTD(const std::string& text) {
    closePendingTag();
    append("<!DOCTYPE ", 10);
    append(text);
    append(">", 1);
}

void XmlStreamWriter::writeProcessingInstruction(const std::string& target, const std::string& data) {
    closePendingTag();
    // lineBreak and indent here write what lineStart yields for the one-piece declaration in
    // writeStartDocument.
    lineBreak();
    indent();
    append("<?", 2);
    append(target);
    append(" ", 1);
    append(replaceAll(data, "?>", "?&gt;"));
    append("?>", 2);
}

void XmlStreamWriter::writeProcessingInstruction(const std::string& target) {
    closePendingTag();
    lineBreak();
    indent();
    append("<?", 2);
    append(target);
    append("?>", 2);
}

void XmlStreamWriter::writeRaw(const std::string& text) { writeRaw(text.data(), text.size()); }

void XmlStreamWriter::writeRaw(const char* text, std::size_t length) {
    closePendingTag();
    append(text, length);
}

void XmlStreamWriter::append(const char* bytes, std::size_t length) {
    output->append(bytes, length);
    // From now on line breaks are written; the very first tag of the output gets none.
    anythingWritten = true;
}

std::string_view XmlStreamWriter::pendingTagEnd() const {
    if (pendingTag == startTagOpen) return ">";
    if (pendingTag == emptyTagOpen) return "/>";
    return {};
}

bool XmlStreamWriter::lineStart(std::size_t depth, std::string_view& piece) const {
    // A pending tag has written something, so closing it changes nothing here.
    piece = {};
    // No line start before the first output, and none at all without prettyPrint.
    if (!prettyPrint || !anythingWritten) return true;
    if (depth > kMaxLineStartDepth) return false;
    piece = std::string_view(kLineStart, 2 + depth);
    return true;
}

void XmlStreamWriter::lineBreak() {
    if (prettyPrint && anythingWritten) append("\r\n", 2);
}

void XmlStreamWriter::indent() {
    // One tab per open element, appended directly because anythingWritten is already set.
    if (prettyPrint && anythingWritten && !openStarts.empty())
        output->append(openStarts.size(), '\t');
}

void XmlStreamWriter::closePendingTag() {
    if (pendingTag == startTagOpen)
        append(">", 1);
    else if (pendingTag == emptyTagOpen)
        append("/>", 2);
    pendingTag = noTag;
}

void XmlStreamWriter::declareDefaultNamespaceIfDue() {
    if (defaultNamespaceDeclared) return;
    // writeAttribute needs a pending tag, and writeEmptyElement and the writeTextElement slow path
    // call this while nothing is pending. startTagOpen is set for the xmlns attribute and restored
    // afterwards.
    const int saved = pendingTag;
    pendingTag = startTagOpen;
    // Only the writer's first tag is declared on; an empty default namespace writes nothing but
    // still counts as declared.
    if (!defaultNamespace.empty()) writeDefaultNamespace(defaultNamespace);
    pendingTag = saved;
    defaultNamespaceDeclared = true;
}

void XmlStreamWriter::beginTag(const std::string& name) {
    std::string_view line;
    // One piece: any pending ending, the line start, and "<" name. A name lying in the output, or
    // too deep a line, falls back to separate appends.
    if (lineStart(openStarts.size(), line) && appendPieces(pendingTagEnd(), line, "<", name)) {
        pendingTag = noTag;
        return;
    }
    closePendingTag();
    lineBreak();
    indent();
    append("<", 1);
    append(name);
}

void XmlStreamWriter::openStartTag(const std::string& qualifiedName) {
    beginTag(qualifiedName);
    pendingTag = startTagOpen;
    // The offset is taken before the name is added, so writeEndElement finds the name as
    // openNames.substr(openStarts.back()).
    openStarts.push_back(openNames.size());
    openNames.append(qualifiedName);
    // Called after pendingTag is set, so the xmlns attribute goes into this tag.
    declareDefaultNamespaceIfDue();
    // An end tag right after this start tag stays on the same line.
    breakBeforeEndTag = false;
}

void XmlStreamWriter::requireOpenTag() const {
    // Only noTag fails; a pending start tag or empty-element tag accepts attributes.
    if (pendingTag == noTag) throw XmlStreamWriterException(kNoOpenTagMessage);
}

const std::string& XmlStreamWriter::resolvePrefix(const std::string& namespaceUri) const {
    static const std::string noPrefix;
    // The default namespace URI is checked first, even when a prefix is registered for it; an
    // empty URI matches an empty default namespace.
    if (namespaceUri == defaultNamespace) return noPrefix;
    const auto found = prefixes.find(namespaceUri);
    // An unregistered URI, or one registered with an empty prefix, raises
    // kUnknownNamespaceMessage.
    if (found == prefixes.end() || found->second.empty())
        throw XmlStreamWriterException(kUnknownNamespaceMessage);
    // A reference into prefixes; a later setPrefix for this URI changes what it refers to.
    return found->second;
}

void XmlStreamWriter::appendEscaped(const char* text, std::size_t length, bool attributeValue) {
    // Most texts need no escaping: find the first special character before anything is copied.
    const std::size_t first = firstSpecial(text, length, attributeValue);
    if (first == length) {
        append(text, length);
        return;
    }
    // The bytes before the first special one are copied unchanged; 16 extra bytes leave room for a
    // few references.
    std::string escaped(text, first);
    escaped.reserve(length + 16);
    for (std::size_t i = first; i < length; ++i) {
        switch (text[i]) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            // In text content a quote stays as it is; only attribute values escape it.
            case '"':
                if (attributeValue)
                    escaped += "&quot;";
                else
                    escaped += '"';
                break;
            default: escaped += text[i]; break;
        }
    }
    append(escaped);
}

}}}  // namespace quor::util::xml
