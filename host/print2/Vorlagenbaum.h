#pragma once
#include <map>
#include <string>
#include <vector>

namespace quor::print2 {

// One element of a parsed print template: its name, attributes, the text
// directly inside it (white space at both ends removed) and its child elements.
struct Vorlagenknoten {
    std::string name;
    std::map<std::string, std::string> attribute;
    std::string text;
    std::vector<Vorlagenknoten> kinder;
    int zeile = 0;

    // The attribute's value; `vorgabe` when absent.
    std::string attribut(const std::string& name, const std::string& vorgabe = std::string()) const;
    // The first child of that name; null when there is none.
    const Vorlagenknoten* kind(const std::string& name) const;
};

// Parses a template text (UTF-8 XML) into its root element. No external
// entity or DTD is read, and entity expansion is bounded. Raises
// std::runtime_error with line and column when the text is no well-formed XML.
// Needs the XML parser library initialised.
Vorlagenknoten parseVorlage(const std::string& text);

} // namespace quor::print2
