#pragma once

#include <cstddef>

#include <xercesc/sax2/SAX2XMLReader.hpp>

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

}}}  // namespace quor::util::xml
