/*
 * Builds the key source of a template's text-keyed level, either from text or from a resolved
 * SemanticIndex, and turns it back into a SemanticIndex at an iteration point. A FIXED template
 * returns its stored index unchanged, and a TEMPLATE evaluates its nested identifier template
 * against the IterationState. The constructors set only the member their kind uses and leave the
 * other at its default.
 */
#include "runtime/SemanticIndexTemplate.h"

#include "runtime/IterationState.h"

namespace varnokrules_35_0 {

SemanticIndexTemplate::SemanticIndexTemplate() : kind_(NONE) {}

SemanticIndexTemplate::SemanticIndexTemplate(const RtIdentifierTemplate& nested)
    : kind_(TEMPLATE), template_(nested)
{
}

SemanticIndexTemplate::SemanticIndexTemplate(const SemanticIndex& semanticIndex)
    : kind_(FIXED), semanticIndex_(semanticIndex)
{
}

SemanticIndexTemplate::~SemanticIndexTemplate() = default;

SemanticIndexTemplate SemanticIndexTemplate::fromText(const std::string& text)
{
    if (text.empty())
        return SemanticIndexTemplate(SemanticIndex(std::string()));
    // A leading quote marks a literal: the first and last characters are cut, whatever the last
    // one is, so "\"ab\"" gives ab, while a lone quote gives an empty key.
    if (text[0] == '"')
        return SemanticIndexTemplate(
            SemanticIndex(text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string()));
    return SemanticIndexTemplate(RtIdentifierTemplate::parse(text));
}

SemanticIndexTemplate SemanticIndexTemplate::fromSemanticIndex(const SemanticIndex& semanticIndex)
{
    if (semanticIndex.isText())
        return SemanticIndexTemplate(semanticIndex);
    if (semanticIndex.isReference())
        return SemanticIndexTemplate(RtIdentifierTemplate::fromIdentifier(*semanticIndex.getReference()));
    return SemanticIndexTemplate();
}

SemanticIndex SemanticIndexTemplate::resolve(const IterationState& state) const
{
    switch (kind_) {
    case FIXED:
        return semanticIndex_;
    case TEMPLATE:
        // The nested template becomes a concrete identifier at this point, and that identifier is
        // kept as a reference key.
        return SemanticIndex(template_.toIdentifier(state));
    default:
        return SemanticIndex();
    }
}

bool SemanticIndexTemplate::operator<(const SemanticIndexTemplate& other) const
{
    if (kind_ != other.kind_)
        return kind_ < other.kind_;
    // The member a kind does not use keeps its default on both sides, so comparing both members
    // after the kind still orders consistently.
    if (semanticIndex_ < other.semanticIndex_)
        return true;
    if (other.semanticIndex_ < semanticIndex_)
        return false;
    return template_ < other.template_;
}

bool SemanticIndexTemplate::operator==(const SemanticIndexTemplate& other) const
{
    return !(*this < other) && !(other < *this);
}

} // namespace varnokrules_35_0
