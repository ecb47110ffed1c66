#pragma once
#include <xercesc/sax2/SAX2XMLReader.hpp>

#include <memory>
#include <mutex>
#include <vector>

namespace quor::zrv2 {

// Parsers that have finished a document, kept for the next one: making and
// destroying a Xerces-C SAX2 reader costs about a tenth of reading a whole
// declaration. A parser is handed to one caller at a time; any number of
// threads may take and give back at once. The pool must be destroyed while
// the parser library is still initialised.
class SaxReaderPool {
public:
    SaxReaderPool() = default;
    SaxReaderPool(const SaxReaderPool&) = delete;
    SaxReaderPool& operator=(const SaxReaderPool&) = delete;
    // Destroys the parsers kept (or leaves them when the library is no longer initialised).
    ~SaxReaderPool();

    // A parser given back earlier, or null when none is kept.
    std::unique_ptr<xercesc::SAX2XMLReader> take();
    // Keeps `reader` for a later take. Only a parser whose last parse ended
    // normally belongs here, with its handlers cleared and its features as
    // its maker set them.
    void giveBack(std::unique_ptr<xercesc::SAX2XMLReader> reader);

private:
    std::mutex mutex_;
    std::vector<std::unique_ptr<xercesc::SAX2XMLReader>> frei_;
};

} // namespace quor::zrv2
