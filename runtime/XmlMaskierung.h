#pragma once

#include <string>

namespace varnokrules_35_0 {

// Appends `text` to `ziel` so that it can stand inside a double-quoted XML attribute: the five
// markup characters become entities, tab, line feed and carriage return character references
// (an attribute keeps them that way), other control characters U+FFFD, and every byte that is
// not part of a valid UTF-8 sequence the character reference of its ISO-8859-1 reading
// (messages may already be transcoded to ISO-8859-15).
void appendXmlMaskiert(std::string& ziel, const std::string& text);
// The text made usable as an XML attribute name: characters outside [A-Za-z0-9_.:-] become
// "_", and a name that would start with a digit, "-" or "." (or is empty) gets a leading "_".
std::string xmlName(const std::string& text);
// Whether the text begins with "<?xml" and names "encoding" before the first "?>" after it.
bool hatXmlEncodingDeklaration(const std::string& text);

} // namespace varnokrules_35_0
