#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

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

    TranscoderHandle transcoder;
    std::unique_ptr<xercesc::SAX2XMLReader> reader;
    xercesc::XMLPScanToken scanToken;
    std::unique_ptr<xercesc::MemBufInputSource> source;  // the input being read
    const char* input = nullptr;
    std::size_t inputLength = 0;
    std::size_t lastOffset = 0;
    std::vector<std::map<std::string, int>> counterLevels;
    std::vector<XmlStartRecord> startRecords;
    XmlPath path;
    std::vector<std::map<std::string, std::string>> namespaceLevels;
    std::string encoding = "UTF-8";
    bool moreToParse = true;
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
