#pragma once

#include <cstddef>
#include <string>

#include "util/xml/TransformationTable.h"
#include "util/xml/XmlQueryNode.h"
#include "util/xml/XmlReaderState.h"
#include "util/xml/XmlResultSet.h"

namespace quor { namespace util { namespace xml {

// Answers `query` in one progressive pass over the input and, when `output`
// is given, writes a copy of the input with the table's replacements. The
// read stops when every bounded query has its answers or at an element
// matching `stopPath`. Parse failures come back as the result's error code;
// an invalid query raises. With a holder whose reader exists, the read
// continues the earlier parse of the same input.
XmlResultSet readXmlTransformed(const char* input, std::size_t length, const XmlQueryNode& query,
                                TransformationTable& table, std::string* output,
                                const std::string& stopPath, XmlReaderStateHolder* holder,
                                const std::string& expectedEncoding);

// readXmlTransformed without transformation.
XmlResultSet readXml(const char* input, std::size_t length, const XmlQueryNode& query,
                     const std::string& stopPath, XmlReaderStateHolder* holder,
                     const std::string& expectedEncoding);

// The first value at `xpath`, decoded; raises std::runtime_error when the
// document breaks before it.
std::string readXmlValue(const char* input, std::size_t length, const std::string& xpath);
std::string readXmlValue(const std::string& input, const std::string& xpath);

// The first value at `xpath`, undecoded.
std::string readXmlRawValue(const char* input, std::size_t length, const std::string& xpath);
std::string readXmlRawValue(const std::string& input, const std::string& xpath);

}}}  // namespace quor::util::xml
