#pragma once

#include <string>

#include "runtime/IndexRange.h"
#include "runtime/RtIdentifierTemplate.h"
#include "runtime/SemanticIndexTemplate.h"

namespace varnokrules_35_0 {

// Collects the parts of one identifier template; every setter returns the
// builder so that a rule writes one chain ending in build. A value on the
// rule's stack, used once.
class RtIdentifierTemplateBuilder {
public:
    RtIdentifierTemplateBuilder();

    // Field id, header field name or container path.
    RtIdentifierTemplateBuilder& setId(const std::string& id);
    // True: a field template (kind 1); false: a group template (kind 2).
    RtIdentifierTemplateBuilder& setKind(bool fieldTemplate);
    // Sub-area (v, v); rules pass -2.
    RtIdentifierTemplateBuilder& setUsbIndex(int v);
    // Sub-area range (from, to).
    RtIdentifierTemplateBuilder& setUsbRange(int from, int to);
    // Appends the single value v (-1: the value at the iteration point).
    RtIdentifierTemplateBuilder& addIndex(int v);
    // Appends the range (from, to), which makes the template repeatable.
    RtIdentifierTemplateBuilder& addIndexRange(int from, int to);
    // The attribute selector.
    RtIdentifierTemplateBuilder& setText(const std::string& text);
    RtIdentifierTemplateBuilder& setSemanticIndex(const SemanticIndexTemplate& semanticIndex);
    // Reads the semantic index from its text form.
    RtIdentifierTemplateBuilder& setSemanticIndexFromText(const std::string& text);
    // Takes the semantic index template of another template (none when it has none).
    RtIdentifierTemplateBuilder& setSemanticIndexFromTemplate(const RtIdentifierTemplate& other);
    // Takes id, ranges, kind flag and attribute of a template.
    RtIdentifierTemplateBuilder& copyFrom(const RtIdentifierTemplate& other);
    // Replaces every range starting at -1 by (v, v).
    RtIdentifierTemplateBuilder& resolveCurrent(int v);

    // Builds the template into `target`.
    void build(RtIdentifierTemplate& target) const;

private:
    std::string id_;
    IndexRange usbRange_;
    IndexRangeVector ranges_;
    SemanticIndexTemplate semanticIndex_;
    bool kind_;
    std::string text_;
};

} // namespace varnokrules_35_0
