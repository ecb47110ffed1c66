#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

#include "util/xml/SafeXmlParsing.h"
#include "util/xml/Transcoding.h"
#include "util/xml/XmlPath.h"

namespace quor { namespace util { namespace xml {

// Offsets of one open element in the input.
struct XmlStartRecord {
    std::size_t contentStart;  // just behind the start tag
    std::size_t beforeStart;   // where the scan step of the start tag began
};

// The state of one progressive read, kept between calls when a read is continued.
struct XmlReaderState {
    XmlReaderState();
    ~XmlReaderState();
    XmlReaderState(const XmlReaderState&) = delete;
    XmlReaderState& operator=(const XmlReaderState&) = delete;

    TranscoderHandle transcoder;                          // UTF-8, for every text from the parser
    std::unique_ptr<xercesc::SAX2XMLReader> reader;       // made on the first read
    xercesc::XMLPScanToken scanToken;                     // of the progressive parse
    std::unique_ptr<xercesc::MemBufInputSource> source;   // the input being read
    const char* input = nullptr;                          // the caller's buffer (not owned)
    std::size_t inputLength = 0;
    std::size_t lastOffset = 0;                           // source offset before the last scan step
    std::vector<std::map<std::string, int>> counterLevels;  // per open element: children seen by name
    std::vector<XmlStartRecord> startRecords;             // one per open element
    XmlPath path;                                         // the open elements (and a matched attribute)
    std::vector<std::map<std::string, std::string>> namespaceLevels;  // prefix to URI per level
    std::string encoding = "UTF-8";                       // as the encoding check reported it
    bool moreToParse = true;                              // whether the parse can go on
    DocumentBounds bounds{0};                             // for the input, set on the first read
    const xercesc::Locator* locator = nullptr;            // the parser's position (not owned)
};

// Owns one reader state; pass it to continue a read in a later call.
class XmlReaderStateHolder {
public:
    XmlReaderStateHolder() : state(new XmlReaderState) {}
    // The owned state.
    XmlReaderState& get() { return *state; }

private:
    std::unique_ptr<XmlReaderState> state;
};

}}}  // namespace quor::util::xml
