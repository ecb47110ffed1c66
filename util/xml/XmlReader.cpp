/*
 * Answers a tree of XPath queries in one progressive SAX pass with Xerces and can also write a
 * transformed copy of the input. Each match is kept as a range of the caller's buffer, not as a
 * copy. readXmlTransformed builds an XmlReaderHandler for each call, and the handler compiles the
 * query into a matcher tree. Before every scan step the reading loop sets the handler's mark. The
 * element events combine that mark with the parser's source offset to cut out values and outer
 * XML. Answers land in XmlResultColumn rows nested like the query, so row i of a column holds the
 * sub-answers of its value i, and XmlReaderState carries the parser, path and counters between
 * continued calls.
 */
#include "util/xml/XmlReader.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <utility>

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/xml/SafeXmlParsing.h"
#include "util/xml/WrongEncodingException.h"
#include "util/xml/XmlEncodingHandler.h"
#include "util/xml/XmlPath.h"

namespace quor { namespace util { namespace xml {

// Each stack starts with one level for the document itself, so back() is valid before the first
// element opens and the guarded pops in endElement never empty them.
XmlReaderState::XmlReaderState() : counterLevels(1), namespaceLevels(1) {}

XmlReaderState::~XmlReaderState() {
    // Only a parse that can still go on holds a scan in progress that has to be reset before the
    // reader goes.
    if (reader && moreToParse) {
        try {
            reader->parseReset(scanToken);
        } catch (...) {
            // A parse that failed has already been reset by the scanner.
        }
    }
    // Resetting explicitly frees the reader before the input source it reads; declaration order
    // alone would destroy the source first.
    reader.reset();
    source.reset();
}

namespace {

// The compiled form of one query node.
struct XmlQueryMatcher {
    // The full path from the document: the parent's steps followed by this node's own parsed
    // XPath; empty for the root.
    XmlPath steps;
    std::string name;
    std::int32_t limit = -1;
    std::vector<std::unique_ptr<XmlQueryMatcher>> children;
    // Where this node's matches go; nullptr means detached, so attach must first find or make its
    // place in the parent's newest row.
    XmlResultColumn* column = nullptr;
    XmlQueryMatcher* parent = nullptr;
    // The slot of this node's column in each row of the parent's column.
    std::size_t indexInParent = 0;
};

// The limit is cast through 32 bits: -1 becomes 4294967295 and so acts as no limit, 0 never admits
// a value, and with 3 the counts 0, 1 and 2 pass.
bool belowLimit(std::size_t count, std::int32_t limit) {
    return count < static_cast<std::size_t>(static_cast<std::uint32_t>(limit));
}

bool isXmlBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Receives the parser's events for one read and records the answers as
// ranges of the input.
class XmlReaderHandler : public xercesc::DefaultHandler {
public:
    XmlReaderHandler(XmlReaderState& state, const XmlQueryNode& query, TransformationTable& table,
                     std::string* output, const std::string& stopPath)
        : state(state), input(state.input), inputLength(state.inputLength), table(table), output(output) {
        // The root column never gets values itself; it only carries the rows that hold the answers
        // to the root's children.
        rootColumn.path = std::make_shared<const std::string>(query.getName());
        root.name = query.getName();
        root.limit = query.getLimit();
        root.column = &rootColumn;
        compile(root, query);
        // An empty stopSteps turns the stop check in startElement off.
        stopSteps = parseXPath(stopPath);
        // entrySteps[i] is the compiled path of table entry i; the hooks rely on this parallel
        // order when they call that entry's function and recordPosition.
        for (const TransformationTable::Entry& entry : table.getEntries())
            entrySteps.push_back(parseXPath(entry.xpath));
    }

    // The source offset where the current scan step began, set by the reading loop before each
    // parseNext.
    std::size_t mark = 0;
    // Set once the stop path is met or every bounded query is full; the loop breaks after the scan
    // step in which it was set.
    bool done = false;

    // Hands over the answers to the root's children gathered so far; the
    // handler records nothing after this.
    std::vector<XmlResultColumn> takeColumns() {
        // When nothing matched, no row was ever made, so an empty list is returned instead of
        // touching rows.front().
        return rootColumn.rows.empty() ? std::vector<XmlResultColumn>() : std::move(rootColumn.rows.front());
    }

    // Appends the input not copied yet.
    void copyRest() {
        // Copies from the last hook's position to the end, so the output covers the rest of the
        // input once.
        if (output != nullptr && copyPosition < inputLength)
            output->append(input + copyPosition, inputLength - copyPosition);
    }

    void startElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const,
                      const xercesc::Attributes& attributes) override {
        // Both bound checks run before any stack is pushed; a refusal throws and ends the read as
        // a parse error.
        refuse(state.bounds.enterElement());
        refuse(state.bounds.countAttributes(attributes));
        const std::string name = transcodeToString(localname, -1, state.transcoder, transcodeFallback);
        // Siblings are counted by local name at the parent's level, so the second b under one
        // parent gets position 2 in its path step.
        const int position = ++state.counterLevels.back()[name];
        state.path.push_back(XmlPathStep{name, position, XmlPathStep::element});
        state.counterLevels.emplace_back();
        // The current offset lies behind the start tag, where content starts; mark is where the
        // scan step holding the tag began, which becomes the start of the outer XML.
        state.startRecords.push_back(XmlStartRecord{offsetNow(), mark});

        // The stop element is pushed on every stack before returning, so its end event still pops
        // them in balance.
        if (!stopSteps.empty() && matchPath(stopSteps, state.path) == fullMatch) {
            done = true;
            state.namespaceLevels.emplace_back();
            return;
        }

        // Attribute values are taken raw from the tag text, so like element content they keep
        // their entity references.
        const std::vector<XmlTextRange> values = scanAttributeValues(attributes.getLength());
        for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
            if (values[i].data == nullptr) continue;  // not found by the raw scan
            // The attribute is matched as one more step below its element, with -1 for no
            // position, and popped right after.
            state.path.push_back(XmlPathStep{
                transcodeToString(attributes.getLocalName(i), -1, state.transcoder, transcodeFallback), -1,
                XmlPathStep::attribute});
            // An attribute has no outer XML; its range is empty at the start of the input.
            const bool recorded = record(root, values[i], XmlTextRange{input, 0});
            state.path.pop_back();
            // Stopping early is only allowed when every query has a limit, since an unlimited one
            // could always match again later.
            if (recorded && allBounded && isComplete(root)) {
                done = true;
                // Keeps the namespace stack in step with the element stack
                // for the end event that may follow in the same scan step.
                state.namespaceLevels.emplace_back();
                return;
            }
        }
        state.namespaceLevels.emplace_back();
        if (output != nullptr) startHook();
    }

    void endElement(const XMLCh* const, const XMLCh* const, const XMLCh* const qname) override {
        state.bounds.leaveElement();
        // An end event without a start record leaves every stack but the bounds untouched.
        if (state.startRecords.empty()) return;
        const XmlStartRecord start = state.startRecords.back();
        const std::size_t contentStart = std::min(start.contentStart, inputLength);
        // Content runs from behind the start tag to where the end tag's scan step began, never
        // less than empty: for <a/> the start already lies at the tag's end, so max makes the
        // value empty.
        const std::size_t contentEnd = std::min(std::max(mark, contentStart), inputLength);
        const std::size_t outerStart = std::min(start.beforeStart, inputLength);
        // Outer XML runs from the start tag's scan step to behind the end tag.
        const std::size_t outerEnd = std::max(offsetNow(), outerStart);
        const XmlTextRange value{input + contentStart, contentEnd - contentStart};
        const XmlTextRange outer{input + outerStart, outerEnd - outerStart};
        // The level pushed by this element's start is popped before recording, so the recorded map
        // is the one that was on top when the element started.
        if (state.namespaceLevels.size() > 1) state.namespaceLevels.pop_back();
        // Matching happens while the element is still on the path; the path is popped only after
        // record and the end hook.
        if (record(root, value, outer) && allBounded && isComplete(root)) done = true;
        state.startRecords.pop_back();
        if (output != nullptr)
            endHook(transcodeToString(qname, -1, state.transcoder, transcodeFallback));
        state.path.pop_back();
        if (state.counterLevels.size() > 1) state.counterLevels.pop_back();
    }

    void startPrefixMapping(const XMLCh* const prefix, const XMLCh* const uri) override {
        // Prefix mappings go into the top level; startElement pushes a fresh level only after its
        // attributes are recorded.
        state.namespaceLevels.back()[transcodeToString(prefix, state.transcoder, transcodeFallback)] =
            transcodeToString(uri, state.transcoder, transcodeFallback);
    }

    void endPrefixMapping(const XMLCh* const prefix) override {
        state.namespaceLevels.back().erase(transcodeToString(prefix, state.transcoder, transcodeFallback));
    }

    // Rethrowing stops the parse; readXmlTransformed turns it into error code 3 and keeps the
    // answers gathered so far.
    void fatalError(const xercesc::SAXParseException& exception) override { throw exception; }

    void setDocumentLocator(const xercesc::Locator* const locator) override { state.locator = locator; }

    void internalEntityDecl(const XMLCh* const name, const XMLCh* const value) override {
        refuse(state.bounds.internalEntityDecl(name, value, state.transcoder));
    }

    void attributeDecl(const XMLCh* const, const XMLCh* const, const XMLCh* const, const XMLCh* const,
                       const XMLCh* const value) override {
        state.bounds.attributeDecl(value);
    }

private:
    // Ends the read as a parse error at the current position unless `refusal` is empty.
    void refuse(const std::string& refusal) const {
        if (refusal.empty()) return;
        const XmlChBuffer message = transcodeFromBytes(refusal, state.transcoder);
        // Without a locator the error carries no public or system id, and line and column 0.
        if (state.locator != nullptr) throw xercesc::SAXParseException(message.get(), *state.locator);
        throw xercesc::SAXParseException(message.get(), nullptr, nullptr, 0, 0);
    }

    // Builds one matcher per query child, depth first and in the node's child order, which fixes
    // each child's slot index.
    void compile(XmlQueryMatcher& matcher, const XmlQueryNode& node) {
        for (const XmlQueryNode& childNode : node.getChildren()) {
            auto child = std::make_unique<XmlQueryMatcher>();
            child->steps = matcher.steps;
            const XmlPath own = parseXPath(childNode.getName());
            child->steps.insert(child->steps.end(), own.begin(), own.end());
            child->name = childNode.getName();
            child->limit = childNode.getLimit();
            child->parent = &matcher;
            child->indexInParent = matcher.children.size();
            // Only a limit of exactly -1 on a node with steps clears allBounded; such a read then
            // runs to the end of the input or to the stop path.
            if (!child->steps.empty() && child->limit == -1) allBounded = false;
            compile(*child, childNode);
            matcher.children.push_back(std::move(child));
        }
    }

    std::size_t offsetNow() const {
        // Clamped so that no range cut with it reaches past the caller's buffer.
        return std::min(static_cast<std::size_t>(state.reader->getSrcOffset()), inputLength);
    }

    // Finds each attribute value between its quotes in the raw start tag.
    std::vector<XmlTextRange> scanAttributeValues(XMLSize_t count) const {
        // Starts where the scan step began, skips to the tag's '<' and past its name, then for
        // each attribute skips blanks and the name up to an opening quote of either kind. For <a
        // x="1" y='2'> it yields 1 and 2. This relies on attributes being reported in their order
        // in the tag; an entry the scan cannot reach keeps a null data pointer.
        std::vector<XmlTextRange> values(count);
        if (count == 0) return values;
        const std::size_t end = std::min(offsetNow(), inputLength);
        std::size_t p = std::min(mark, end);
        while (p < end && input[p] != '<') ++p;
        while (p < end && !isXmlBlank(input[p]) && input[p] != '>') ++p;
        for (XMLSize_t i = 0; i < count; ++i) {
            while (p < end && isXmlBlank(input[p])) ++p;
            while (p < end && !isXmlBlank(input[p]) && input[p] != '=') ++p;
            while (p < end && input[p] != '"' && input[p] != '\'') ++p;
            // Running out of tag text leaves this entry and all later ones null.
            if (p >= end) break;
            const char quote = input[p];
            const std::size_t valueStart = ++p;
            while (p < end && input[p] != quote) ++p;
            if (p >= end) break;
            values[i] = XmlTextRange{input + valueStart, p - valueStart};
            ++p;
        }
        return values;
    }

    // Walks the matcher tree against the current path: a full match records into that node's
    // column, a partial match descends into its children. Returns whether anything was recorded.
    bool record(XmlQueryMatcher& matcher, const XmlTextRange& value, const XmlTextRange& outer) {
        bool recorded = false;
        for (const auto& child : matcher.children) {
            const int match = matchPath(child->steps, state.path);
            if (match == fullMatch) {
                if (child->column == nullptr) attach(*child);
                XmlResultColumn& column = *child->column;
                // Past the limit the match is dropped and does not count as recorded.
                if (belowLimit(column.values.size(), child->limit)) {
                    column.namespaces.push_back(state.namespaceLevels.back());
                    column.values.push_back(value);
                    column.outerXml.push_back(outer);
                    // Keeps row i of the column belonging to value i. Descendants end before their
                    // ancestor, so attach may already have made the row for this value; then no
                    // second row is added.
                    if (column.rows.size() < column.values.size() && !child->children.empty())
                        column.rows.emplace_back(child->children.size());
                    // Detaching the descendants makes their next match resolve into the row of
                    // this newest value instead of an older one.
                    detach(*child);
                    recorded = true;
                }
            } else if (match == belowMatch) {
                if (record(*child, value, outer)) recorded = true;
            }
        }
        return recorded;
    }

    // Every descendant at every depth loses its column.
    static void detachDescendants(XmlQueryMatcher& matcher) {
        for (const auto& child : matcher.children) {
            child->column = nullptr;
            detachDescendants(*child);
        }
    }

    static void detach(XmlQueryMatcher& matcher) {
        // A leaf keeps its column, having no row of its own to move on to; a node with children
        // re-resolves on its next match.
        if (!matcher.children.empty()) matcher.column = nullptr;
        detachDescendants(matcher);
    }

    // Keeps one path string per child name within a column, so all rows share the same pointer;
    // the first use creates it.
    static std::shared_ptr<const std::string> childPath(XmlResultColumn& column, const std::string& name) {
        for (const auto& path : column.childPaths)
            if (*path == name) return path;
        column.childPaths.push_back(std::make_shared<const std::string>(name));
        return column.childPaths.back();
    }

    // Climbs to the nearest ancestor that still has a column, then walks back down and places each
    // detached node in its parent's newest row.
    void attach(XmlQueryMatcher& target) {
        std::vector<XmlQueryMatcher*> chain;
        XmlQueryMatcher* ancestor = &target;
        while (ancestor->column == nullptr) {
            chain.push_back(ancestor);
            ancestor = ancestor->parent;
        }
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            XmlQueryMatcher& child = **it;
            XmlQueryMatcher& parent = *child.parent;
            XmlResultColumn& parentColumn = *parent.column;
            std::shared_ptr<const std::string> path = childPath(parentColumn, child.name);
            // Below the first step the parent has just been placed and gets a fresh row; at the
            // first step the newest existing row is reused, or a first one made. Example: a match
            // of a/b/c before b has ended places b and makes b's row for c in advance.
            if (&parent != ancestor || parentColumn.rows.empty())
                parentColumn.rows.emplace_back(parent.children.size());
            // Rows are never resized once made, and moving the outer list
            // keeps each row's storage, so this pointer stays valid.
            child.column = &parentColumn.rows.back()[child.indexInParent];
            child.column->path = path;
        }
    }

    static bool isComplete(const XmlQueryMatcher& matcher) {
        // A node with steps is complete once it has a column and has reached its limit; the root,
        // having no steps, only asks its children.
        if (!matcher.steps.empty() &&
            (matcher.column == nullptr || belowLimit(matcher.column->values.size(), matcher.limit)))
            return false;
        for (const auto& child : matcher.children)
            if (!isComplete(*child)) return false;
        return true;
    }

    // For each table entry matching the element just opened, copies the input up to behind its
    // start tag.
    void startHook() {
        for (std::size_t i = 0; i < entrySteps.size(); ++i) {
            if (matchPath(entrySteps[i], state.path) != fullMatch) continue;
            const std::size_t now = offsetNow();
            if (copyPosition < now) output->append(input + copyPosition, now - copyPosition);
            // max keeps copyPosition from moving back when several entries match the same element.
            copyPosition = std::max(copyPosition, now);
        }
    }

    // For each matching entry, the element's content from copyPosition to the end tag's scan step
    // is replaced by the entry function's result, and the replacement's place in the output is
    // recorded.
    void endHook(const std::string& qualifiedName) {
        for (std::size_t i = 0; i < entrySteps.size(); ++i) {
            if (matchPath(entrySteps[i], state.path) != fullMatch) continue;
            const std::size_t end = std::min(mark, inputLength);
            const std::string content =
                copyPosition < end ? std::string(input + copyPosition, end - copyPosition) : std::string();
            const std::string replacement = table.getEntries()[i].function->transform(content);
            // The usual case: the content is left out of the copy and the replacement written
            // instead; the end tag is copied later by the next hook or copyRest.
            if (copyPosition <= end) {
                const std::size_t offset = output->size();
                output->append(replacement);
                copyPosition = end;
                table.recordPosition(i, offset, replacement.size());
            } else if (!replacement.empty()) {
                // An empty-element tag, already copied whole by the start
                // hook: reopen it as a start tag with content and end tag.
                const std::size_t close = output->rfind('>');
                // Example: an output ending in <x a="1"/> is cut back to <x a="1", then gets >,
                // the replacement and </x>. With no slash before the last '>', nothing is erased.
                const std::size_t slash =
                    close == std::string::npos || close == 0 ? std::string::npos : output->rfind('/', close - 1);
                if (slash != std::string::npos) output->erase(slash);
                output->append(">");
                const std::size_t offset = output->size();
                output->append(replacement);
                output->append("</" + qualifiedName + ">");
                // The whole empty tag is now in the output, so copying resumes behind it.
                copyPosition = offsetNow();
                table.recordPosition(i, offset, replacement.size());
            } else {
                // An empty replacement for an empty-element tag leaves the tag as copied and
                // records a zero-length position.
                table.recordPosition(i, output->size(), 0);
            }
        }
    }

    XmlReaderState& state;
    const char* input;
    std::size_t inputLength;
    TransformationTable& table;
    std::string* output;
    XmlResultColumn rootColumn;
    XmlQueryMatcher root;
    XmlPath stopSteps;
    std::vector<XmlPath> entrySteps;
    bool allBounded = true;
    std::size_t copyPosition = 0;
};

// Installs the handlers for one call and takes them off the long-lived
// reader however the call ends.
class HandlerInstallation {
public:
    // The reader can outlive the call inside a holder, so the handler pointers set here must not
    // stay on it once this frame's handler is gone.
    HandlerInstallation(xercesc::SAX2XMLReader& reader, XmlReaderHandler& handler,
                        XmlEncodingHandler& encodingHandler)
        : reader(reader), encodingHandler(encodingHandler) {
        reader.setContentHandler(&handler);
        reader.setErrorHandler(&handler);
        reader.setDeclarationHandler(&handler);
        reader.installAdvDocHandler(&encodingHandler);
    }
    // Runs on return and on every exception, so a later continued read never sees a handler of an
    // earlier call.
    ~HandlerInstallation() {
        reader.removeAdvDocHandler(&encodingHandler);
        reader.setContentHandler(nullptr);
        reader.setErrorHandler(nullptr);
        reader.setDeclarationHandler(nullptr);
    }
    HandlerInstallation(const HandlerInstallation&) = delete;
    HandlerInstallation& operator=(const HandlerInstallation&) = delete;

private:
    xercesc::SAX2XMLReader& reader;
    XmlEncodingHandler& encodingHandler;
};

std::unique_ptr<xercesc::SAX2XMLReader> createReader() {
    using xercesc::XMLUni;
    std::unique_ptr<xercesc::SAX2XMLReader> reader(
        xercesc::XMLReaderFactory::createXMLReader(xercesc::XMLPlatformUtils::fgMemoryManager));
    // Source offsets are required: getSrcOffset drives every range the handler cuts.
    reader->setFeature(XMLUni::fgXercesCalculateSrcOfs, true);
    // Validation and schema handling are off, while namespace processing is on, so local names and
    // the prefix-mapping events are delivered.
    reader->setFeature(XMLUni::fgXercesSchema, false);
    reader->setFeature(XMLUni::fgSAX2CoreValidation, false);
    reader->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    reader->setFeature(XMLUni::fgSAX2CoreNameSpacePrefixes, true);
    reader->setFeature(XMLUni::fgXercesLoadSchema, false);
    configureSafeParsing(*reader);
    return reader;
}

}  // namespace

XmlResultSet readXmlTransformed(const char* input, std::size_t length, const XmlQueryNode& query,
                                TransformationTable& table, std::string* output,
                                const std::string& stopPath, XmlReaderStateHolder* holder,
                                const std::string& expectedEncoding) {
    // Without a holder the state lives only for this call, so this parse cannot be continued
    // later.
    std::unique_ptr<XmlReaderState> ownState;
    if (holder == nullptr) ownState.reset(new XmlReaderState);
    XmlReaderState& state = holder != nullptr ? holder->get() : *ownState;

    // A state that already has a reader continues that parse; the buffer must be the same pointer
    // and length, since the parser's offsets and all recorded ranges refer to it.
    const bool continued = state.reader != nullptr;
    if (continued) {
        if (input != state.input || length != state.inputLength)
            throw std::invalid_argument("readXmlTransformed: a continued read needs the input of the first read");
    } else {
        state.reader = createReader();
        state.input = input;
        state.inputLength = length;
        // The bounds are sized by the input length on the first read and then kept across
        // continued reads.
        state.bounds = DocumentBounds(length);
        // The last argument leaves the buffer owned by the caller; the source only reads it, so
        // the buffer must outlive the state.
        state.source.reset(new xercesc::MemBufInputSource(reinterpret_cast<const XMLByte*>(input), length,
                                                          "XML Document", false));
        // A given encoding overrides what the document declares.
        if (!expectedEncoding.empty())
            state.source->setEncoding(transcodeFromBytes(expectedEncoding, state.transcoder).get());
    }
    // The copy is about as long as the input, so that much is reserved up front.
    if (output != nullptr) output->reserve(output->size() + length);

    // The query is compiled afresh for each call, so a continued read returns only the answers
    // found during this call.
    XmlReaderHandler handler(state, query, table, output, stopPath);
    XmlEncodingHandler encodingHandler(expectedEncoding, state.transcoder);
    HandlerInstallation installation(*state.reader, handler, encodingHandler);
    // Events delivered by parseFirst use the offset where the last call stopped, which is 0 on a
    // first read.
    handler.mark = state.lastOffset;

    try {
        bool moreToParse;
        if (!continued) {
            moreToParse = state.reader->parseFirst(*state.source, state.scanToken);
            state.encoding = encodingHandler.getEncoding();
        } else {
            moreToParse = state.moreToParse;
        }
        while (moreToParse) {
            // Each scan step records where it begins, both for the handler's ranges and for a
            // later continued call.
            state.lastOffset = static_cast<std::size_t>(state.reader->getSrcOffset());
            handler.mark = state.lastOffset;
            moreToParse = state.reader->parseNext(state.scanToken);
            // The step in which done was set has already run in full; the loop stops before the
            // next one.
            if (handler.done) break;
        }
        handler.copyRest();
        // Saved so a continued call knows whether parsing can resume, and the destructor whether a
        // reset is due.
        state.moreToParse = moreToParse;
        return XmlResultSet(handler.takeColumns(), state.encoding, encodingHandler.hasEncodingDeclaration());
    } catch (const xercesc::OutOfMemoryException&) {
        throw std::bad_alloc();
    } catch (const xercesc::XMLException& e) {
        // Code 2 comes from a parser exception outside the SAX error path and carries no columns.
        return XmlResultSet(2,
                            "Fehler beim Einlesen der XML-Daten. Code: " + std::to_string(static_cast<int>(e.getCode())) +
                                " Nachricht: \"" +
                                transcodeToString(e.getMessage(), -1, state.transcoder, transcodeFallback) + "\"",
                            encodingHandler.hasEncodingDeclaration());
    } catch (const xercesc::SAXParseException& e) {
        // Code 3 covers a malformed document and any bound refusal; the answers recorded before
        // the error are kept.
        return XmlResultSet(3,
                            "Fehler beim Einlesen der XML-Daten in Zeile " + std::to_string(e.getLineNumber()) +
                                " Spalte " + std::to_string(e.getColumnNumber()) + ". Nachricht: \"" +
                                transcodeToString(e.getMessage(), -1, state.transcoder, transcodeFallback) + "\"",
                            handler.takeColumns(), state.encoding, encodingHandler.hasEncodingDeclaration());
    } catch (const WrongEncodingException& e) {
        // Code 1: the encoding check refused the input.
        return XmlResultSet(1, e.what(), encodingHandler.hasEncodingDeclaration());
    }
}

XmlResultSet readXml(const char* input, std::size_t length, const XmlQueryNode& query,
                     const std::string& stopPath, XmlReaderStateHolder* holder,
                     const std::string& expectedEncoding) {
    TransformationTable noTransformation;
    return readXmlTransformed(input, length, query, noTransformation, nullptr, stopPath, holder,
                              expectedEncoding);
}

namespace {

// A limit of 1 makes the single query bounded, so the read stops right after its first match.
XmlResultSet readFirstValue(const char* input, std::size_t length, const std::string& xpath) {
    XmlQueryNode query;
    query.addChild(XmlQueryNode(xpath, 1));
    XmlResultSet result = readXml(input, length, query, std::string(), nullptr, std::string());
    // A later parse error is tolerated when the value was found before it.
    if (result.hasError() && !result.hasValue(0))
        throw std::runtime_error("Fehler beim Lesen der XML-Daten (XPath: " + xpath + "): " +
                                 result.getErrorMessage());
    return result;
}

}  // namespace

std::string readXmlValue(const char* input, std::size_t length, const std::string& xpath) {
    const XmlResultSet result = readFirstValue(input, length, xpath);
    // Decoding can raise ParseException for a forbidden character reference; it is rewrapped here
    // with the XPath.
    try {
        return result.getString(0);
    } catch (const XmlResultSet::ParseException& e) {
        throw std::runtime_error("Fehler beim Lesen der XML-Daten (XPath: " + xpath + "): " + e.what());
    }
}

std::string readXmlValue(const std::string& input, const std::string& xpath) {
    return readXmlValue(input.data(), input.size(), xpath);
}

std::string readXmlRawValue(const char* input, std::size_t length, const std::string& xpath) {
    const XmlResultSet result = readFirstValue(input, length, xpath);
    const char* data = nullptr;
    std::size_t size = 0;
    // No match yields an empty string, the same as an empty value.
    return result.getRawValue(0, &data, &size) ? std::string(data, size) : std::string();
}

std::string readXmlRawValue(const std::string& input, const std::string& xpath) {
    return readXmlRawValue(input.data(), input.size(), xpath);
}

}}}  // namespace quor::util::xml
