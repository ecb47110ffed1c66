#pragma once

#include <string>

#include "runtime/RtIdentifierTemplate.h"
#include "runtime/SemanticIndex.h"

namespace varnokrules_35_0 {

class IterationState;

// How a template's text-keyed level finds its key: none, the value of
// another field read at the same point (a nested template), or a fixed
// SemanticIndex.
class SemanticIndexTemplate {
public:
    static constexpr int NONE = 0;
    static constexpr int TEMPLATE = 1;
    static constexpr int FIXED = 2;

    // Kind none.
    SemanticIndexTemplate();
    // The key is the value of `nested` at the point.
    explicit SemanticIndexTemplate(const RtIdentifierTemplate& nested);
    // The key is `semanticIndex`.
    explicit SemanticIndexTemplate(const SemanticIndex& semanticIndex);
    SemanticIndexTemplate(const SemanticIndexTemplate&) = default;
    SemanticIndexTemplate(SemanticIndexTemplate&&) noexcept = default;
    SemanticIndexTemplate& operator=(const SemanticIndexTemplate&) = default;
    SemanticIndexTemplate& operator=(SemanticIndexTemplate&&) noexcept = default;
    virtual ~SemanticIndexTemplate();

    // "" gives a fixed empty key, "\"k\"" the fixed key k, anything else a
    // nested template read by RtIdentifierTemplate::parse.
    static SemanticIndexTemplate fromText(const std::string& text);
    // None stays none, a text key becomes fixed, a reference a nested template.
    static SemanticIndexTemplate fromSemanticIndex(const SemanticIndex& semanticIndex);

    // The semantic index at an iteration point.
    SemanticIndex resolve(const IterationState& state) const;

    int getKind() const { return kind_; }
    bool isNone() const { return kind_ == NONE; }
    const SemanticIndex& getSemanticIndex() const { return semanticIndex_; }
    const RtIdentifierTemplate& getTemplate() const { return template_; }

    // By kind, then semantic index, then nested template.
    bool operator<(const SemanticIndexTemplate& other) const;
    bool operator==(const SemanticIndexTemplate& other) const;

private:
    int kind_;
    SemanticIndex semanticIndex_;
    RtIdentifierTemplate template_;
};

} // namespace varnokrules_35_0
