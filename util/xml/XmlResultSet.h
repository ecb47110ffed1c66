#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "util/xml/Transcoding.h"

namespace quor { namespace util { namespace xml {

// A range of the caller's input buffer; the buffer must outlive every use.
struct XmlTextRange {
    const char* data = nullptr;
    std::size_t length = 0;
};

using XmlNamespaceMap = std::map<std::string, std::string>;

// The answers to one query node; rows hold the answers of its child nodes.
struct XmlResultColumn {
    using Row = std::vector<XmlResultColumn>;

    std::shared_ptr<const std::string> path;                  // the node's XPath; null when never matched
    std::vector<XmlTextRange> values;                         // element content or attribute value
    std::vector<XmlNamespaceMap> namespaces;                  // declarations on the matched element
    std::vector<std::shared_ptr<const std::string>> childPaths;
    std::vector<Row> rows;                                    // one per recorded match with sub-answers
    std::vector<XmlTextRange> outerXml;                       // whole element; empty for attributes
};

// The answers of one read, or its error. Values are raw ranges of the input
// and are decoded (predefined and character references) when taken.
class XmlResultSet {
public:
    // A value that could not be decoded; carries the XPath of its column.
    class ParseException : public std::runtime_error {
    public:
        // Keeps the German message text; the XPath starts empty.
        explicit ParseException(const std::string& message) : std::runtime_error(message) {}
        // The column's XPath, set by the getters that decode one value.
        const std::string& getXPath() const { return xpath; }
        // Names the column whose value failed.
        void setXPath(const std::string& value) { xpath = value; }

    private:
        std::string xpath;
    };

    // Success with columns; error code 1 when no transcoder exists for the encoding.
    XmlResultSet(std::vector<XmlResultColumn> columns, const std::string& encodingName,
                 bool hasEncodingDeclaration);
    // A failed read without answers.
    XmlResultSet(std::int32_t errorCode, const std::string& errorMessage, bool hasEncodingDeclaration);
    // A failed read with the answers gathered before the failure.
    XmlResultSet(std::int32_t errorCode, const std::string& errorMessage,
                 std::vector<XmlResultColumn> columns, const std::string& encodingName,
                 bool hasEncodingDeclaration);
    // The sub-result of one row, sharing the parent's transcoder.
    XmlResultSet(const XmlResultColumn::Row& row, const TranscoderHandle& transcoder,
                 bool hasEncodingDeclaration);

    // Whether the read failed.
    bool hasError() const { return errorCode != 0; }
    // 0, or the code of the failure (1 encoding, 2 parser, 3 syntax, 5 no rows).
    std::int32_t getErrorCode() const { return errorCode; }
    // Empty on success, else the German failure text.
    std::string getErrorMessage() const { return errorMessage; }
    // Whether the document's XML declaration named an encoding.
    bool hasEncodingDeclaration() const { return encodingDeclared; }

    // Index of the first column with exactly this XPath; SIZE_MAX when none.
    std::size_t getColumnIndex(const std::string& xpath) const;

    // The column exists and has a value.
    bool hasValue(std::size_t column) const;
    bool hasValue(const std::string& xpath) const { return hasValue(getColumnIndex(xpath)); }
    // Number of values (0 for a missing column).
    std::size_t getCount(std::size_t column) const;
    std::size_t getCount(const std::string& xpath) const { return getCount(getColumnIndex(xpath)); }
    // The first value undecoded; false when there is none.
    bool getRawValue(std::size_t column, const char** data, std::size_t* length) const;
    bool getRawValue(const std::string& xpath, const char** data, std::size_t* length) const {
        return getRawValue(getColumnIndex(xpath), data, length);
    }
    // All values undecoded.
    std::vector<XmlTextRange> getRawValues(std::size_t column) const;
    std::vector<XmlTextRange> getRawValues(const std::string& xpath) const {
        return getRawValues(getColumnIndex(xpath));
    }
    // The first value decoded; empty when there is none. ParseException names the column.
    std::string getString(std::size_t column) const;
    std::string getString(const std::string& xpath) const;
    // Every value decoded, in document order.
    std::vector<std::string> getStrings(std::size_t column) const;
    std::vector<std::string> getStrings(const std::string& xpath) const {
        return getStrings(getColumnIndex(xpath));
    }
    // The namespace declarations of each value's element.
    std::vector<XmlNamespaceMap> getNamespaces(std::size_t column) const;
    std::vector<XmlNamespaceMap> getNamespaces(const std::string& xpath) const {
        return getNamespaces(getColumnIndex(xpath));
    }
    // The i-th value's whole element; false when there is none.
    bool getOuterXml(std::size_t column, std::size_t i, const char** data, std::size_t* length) const;
    // The answers below the column's first match; error code 5 when there are none.
    XmlResultSet getSubResult(std::size_t column) const;
    XmlResultSet getSubResult(const std::string& xpath) const {
        return getSubResult(getColumnIndex(xpath));
    }
    // The answers below each match of the column, in document order.
    std::vector<XmlResultSet> getSubResults(std::size_t column) const;
    std::vector<XmlResultSet> getSubResults(const std::string& xpath) const {
        return getSubResults(getColumnIndex(xpath));
    }

private:
    const XmlResultColumn* column(std::size_t index) const;
    void makeTranscoder(const std::string& encodingName, bool setErrorOnFailure);

    std::vector<XmlResultColumn> columns;
    std::string errorMessage;
    std::int32_t errorCode = 0;
    TranscoderHandle transcoder;
    bool encodingDeclared = false;
};

// A raw value as text: the five predefined references (in any letter case)
// and character references decoded; any other reference empties the whole
// value. A character reference outside the permitted set raises ParseException.
std::string decodeXmlText(const char* data, std::size_t length);

}}}  // namespace quor::util::xml
