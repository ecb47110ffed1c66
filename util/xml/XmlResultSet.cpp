/*
 * Turns the ranges recorded by the reader into answers: it decodes XML entity and character
 * references in raw values and serves values, namespaces, outer XML and nested rows by column
 * index. A result set owns its columns and a transcoder handle, and sub-results built from a row
 * share that handle and the encoding flag. Index lookups go through column, which yields nullptr
 * for an index out of range, so the accessors answer a missing column with an empty result or
 * false.
 */
#include "util/xml/XmlResultSet.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#include "util/CharacterInfo.h"
#include "util/Utf8.h"

namespace quor { namespace util { namespace xml {

namespace {

// Returned by getColumnIndex for an unknown path; column then yields nullptr, so getString by such
// a path returns an empty string.
const std::size_t kNoColumn = std::numeric_limits<std::size_t>::max();

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Decodes the named reference starting at `pos` (just behind the ampersand);
// on success appends the character and moves `pos` behind the semicolon.
bool decodeNamedReference(const char* data, std::size_t length, std::size_t& pos, std::string& out) {
    // Names are stored in lower case with their semicolon, and the input is lowered while
    // matching, so &AMP; and &Lt; decode as well.
    static const struct {
        const char* name;  // with the closing semicolon
        char character;
    } references[] = {{"amp;", '&'}, {"apos;", '\''}, {"gt;", '>'}, {"lt;", '<'}, {"quot;", '"'}};
    if (pos >= length) return false;
    const char first = lowerAscii(data[pos]);
    int chosen = -1;
    // The first letter picks the only candidate, and for a the second letter separates amp from
    // apos. Example: at lt; of &lt;, candidate 3 is checked letter by letter, < is appended and
    // pos moves 3 ahead.
    switch (first) {
        case 'a':
            if (pos + 1 >= length) return false;
            if (lowerAscii(data[pos + 1]) == 'm') chosen = 0;
            else if (lowerAscii(data[pos + 1]) == 'p') chosen = 1;
            break;
        case 'g': chosen = 2; break;
        case 'l': chosen = 3; break;
        case 'q': chosen = 4; break;
        default: break;
    }
    if (chosen < 0) return false;
    const std::string name = references[chosen].name;
    // pos is below length here, so the subtraction cannot wrap; a name cut off by the end of the
    // data fails.
    if (length - pos < name.size()) return false;
    for (std::size_t k = 0; k < name.size(); ++k)
        if (lowerAscii(data[pos + k]) != name[k]) return false;
    out += references[chosen].character;
    pos += name.size();
    return true;
}

// Decodes the character reference starting at `pos` (just behind "&#").
bool decodeCharacterReference(const char* data, std::size_t length, std::size_t& pos, std::string& out) {
    unsigned base = 10;
    // Only a lower-case x starts hexadecimal digits.
    if (pos < length && data[pos] == 'x') {
        base = 16;
        ++pos;
    }
    std::uint32_t number = 0;  // wraps like the original 32-bit accumulator
    bool anyDigit = false;
    for (; pos < length; ++pos) {
        const char c = data[pos];
        unsigned digit;
        if (c >= '0' && c <= '9') {
            digit = static_cast<unsigned>(c - '0');
        } else if (base == 16 && c >= 'a' && c <= 'f') {
            digit = static_cast<unsigned>(c - 'a' + 10);
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            digit = static_cast<unsigned>(c - 'A' + 10);
        } else if (c == ';') {
            // Only the low 16 bits go on as one UTF-16 unit. Example: &#x41; gives 65, which
            // characterInfo must permit before it is appended.
            const std::uint16_t unit = static_cast<std::uint16_t>(number & 0xFFFFu);
            // A reference with no digits, such as &#;, raises instead of failing quietly.
            if (!anyDigit || !characterInfo(unit).permitted)
                throw XmlResultSet::ParseException("Fehler beim Aufloesen einer XML-Entitaet: Zeichen #" +
                                                   std::to_string(number) + " nicht zulaessig bei ");
            appendCharacter(out, unit);
            ++pos;
            return true;
        } else {
            // Any other character, such as a letter in a decimal reference, fails the decode.
            return false;
        }
        number = number * base + digit;
        anyDigit = true;
    }
    // Reaching the end of the data without a semicolon fails.
    return false;
}

}  // namespace

// Copies the text between references and decodes the reference after each ampersand; a&amp;b gives
// a&b. A reference that cannot be decoded, a lone & at the end included, makes the whole result
// empty rather than partly decoded, and a forbidden character reference raises ParseException.
std::string decodeXmlText(const char* data, std::size_t length) {
    std::string out;
    if (data == nullptr || length == 0) return out;
    std::size_t pos = 0;
    while (pos < length) {
        const void* found = std::memchr(data + pos, '&', length - pos);
        if (found == nullptr) {
            out.append(data + pos, length - pos);
            break;
        }
        const std::size_t amp = static_cast<std::size_t>(static_cast<const char*>(found) - data);
        out.append(data + pos, amp - pos);
        pos = amp + 1;
        bool decoded;
        if (pos < length && data[pos] == '#') {
            ++pos;
            decoded = decodeCharacterReference(data, length, pos, out);
        } else {
            decoded = decodeNamedReference(data, length, pos, out);
        }
        if (!decoded) return std::string();
    }
    return out;
}

// On success, a transcoder that cannot be made for the encoding turns the result into error code
// 1.
XmlResultSet::XmlResultSet(std::vector<XmlResultColumn> columns, const std::string& encodingName,
                           bool hasEncodingDeclaration)
    : columns(std::move(columns)), transcoder(nullptr), encodingDeclared(hasEncodingDeclaration) {
    makeTranscoder(encodingName, true);
}

XmlResultSet::XmlResultSet(std::int32_t errorCode, const std::string& errorMessage,
                           bool hasEncodingDeclaration)
    : errorMessage(errorMessage), errorCode(errorCode), transcoder(nullptr),
      encodingDeclared(hasEncodingDeclaration) {}

// Partial answers after a parse error: here a failing transcoder leaves the parse error's code and
// message in place.
XmlResultSet::XmlResultSet(std::int32_t errorCode, const std::string& errorMessage,
                           std::vector<XmlResultColumn> columns, const std::string& encodingName,
                           bool hasEncodingDeclaration)
    : columns(std::move(columns)), errorMessage(errorMessage), errorCode(errorCode), transcoder(nullptr),
      encodingDeclared(hasEncodingDeclaration) {
    makeTranscoder(encodingName, false);
}

// A sub-result over one row, sharing the parent's transcoder.
XmlResultSet::XmlResultSet(const XmlResultColumn::Row& row, const TranscoderHandle& transcoder,
                           bool hasEncodingDeclaration)
    : columns(row), transcoder(transcoder), encodingDeclared(hasEncodingDeclaration) {}

void XmlResultSet::makeTranscoder(const std::string& encodingName, bool setErrorOnFailure) {
    transcoder = TranscoderHandle(encodingName, 128);
    if (transcoder.get() == nullptr && setErrorOnFailure) {
        errorCode = 1;
        errorMessage = "Konnte Transcoder fuer \"" + encodingName + "\" nicht initialisieren";
    }
}

const XmlResultColumn* XmlResultSet::column(std::size_t index) const {
    return index < columns.size() ? &columns[index] : nullptr;
}

// Compares each column's shared path string; the first match wins.
std::size_t XmlResultSet::getColumnIndex(const std::string& xpath) const {
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].path && *columns[i].path == xpath) return i;
    return kNoColumn;
}

bool XmlResultSet::hasValue(std::size_t index) const {
    const XmlResultColumn* c = column(index);
    return c != nullptr && !c->values.empty();
}

std::size_t XmlResultSet::getCount(std::size_t index) const {
    const XmlResultColumn* c = column(index);
    return c == nullptr ? 0 : c->values.size();
}

// Only the first value is given out; data and length stay untouched when there is none.
bool XmlResultSet::getRawValue(std::size_t index, const char** data, std::size_t* length) const {
    const XmlResultColumn* c = column(index);
    if (c == nullptr || c->values.empty()) return false;
    *data = c->values.front().data;
    *length = c->values.front().length;
    return true;
}

std::vector<XmlTextRange> XmlResultSet::getRawValues(std::size_t index) const {
    const XmlResultColumn* c = column(index);
    return c == nullptr ? std::vector<XmlTextRange>() : c->values;
}

// Decodes the first value; a ParseException gets the column's XPath before it leaves.
std::string XmlResultSet::getString(std::size_t index) const {
    const XmlResultColumn* c = column(index);
    if (c == nullptr || c->values.empty()) return std::string();
    try {
        return decodeXmlText(c->values.front().data, c->values.front().length);
    } catch (ParseException& e) {
        e.setXPath(c->path ? *c->path : std::string());
        throw;
    }
}

std::string XmlResultSet::getString(const std::string& xpath) const {
    const XmlResultColumn* c = column(getColumnIndex(xpath));
    if (c == nullptr || c->values.empty()) return std::string();
    try {
        return decodeXmlText(c->values.front().data, c->values.front().length);
    } catch (ParseException& e) {
        e.setXPath(xpath);
        throw;
    }
}

// Unlike getString, a ParseException from one of the values leaves without the XPath set.
std::vector<std::string> XmlResultSet::getStrings(std::size_t index) const {
    std::vector<std::string> strings;
    const XmlResultColumn* c = column(index);
    if (c == nullptr) return strings;
    strings.reserve(c->values.size());
    for (const XmlTextRange& value : c->values) strings.push_back(decodeXmlText(value.data, value.length));
    return strings;
}

std::vector<XmlNamespaceMap> XmlResultSet::getNamespaces(std::size_t index) const {
    const XmlResultColumn* c = column(index);
    return c == nullptr ? std::vector<XmlNamespaceMap>() : c->namespaces;
}

// i selects the outer XML of value i; attribute values have an empty range here.
bool XmlResultSet::getOuterXml(std::size_t index, std::size_t i, const char** data,
                               std::size_t* length) const {
    const XmlResultColumn* c = column(index);
    if (c == nullptr || i >= c->outerXml.size() || c->values.empty()) return false;
    *data = c->outerXml[i].data;
    *length = c->outerXml[i].length;
    return true;
}

// Code 5 when the column has no row, which is always so for a query node without children.
XmlResultSet XmlResultSet::getSubResult(std::size_t index) const {
    const XmlResultColumn* c = column(index);
    if (c == nullptr || c->rows.empty()) return XmlResultSet(5, "No results", encodingDeclared);
    return XmlResultSet(c->rows.front(), transcoder, encodingDeclared);
}

// One sub-result per row, so the i-th belongs to value i of the column.
std::vector<XmlResultSet> XmlResultSet::getSubResults(std::size_t index) const {
    std::vector<XmlResultSet> results;
    const XmlResultColumn* c = column(index);
    if (c == nullptr) return results;
    results.reserve(c->rows.size());
    for (const XmlResultColumn::Row& row : c->rows) results.emplace_back(row, transcoder, encodingDeclared);
    return results;
}

}}}  // namespace quor::util::xml
