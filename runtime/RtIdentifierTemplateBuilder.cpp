/*
 * Gathers id, sub-area range, level ranges, kind flag, attribute and semantic index template in
 * any order. build hands them to the RtIdentifierTemplate constructor, which works out
 * repeatability and the fixed identifier. copyFrom takes everything except the semantic index,
 * which setSemanticIndexFromTemplate takes separately; resolveCurrent can then pin placeholder
 * levels to one value.
 */
#include "runtime/RtIdentifierTemplateBuilder.h"

namespace varnokrules_35_0 {

// The builder starts with sub-area (0,0), no levels and kind false. build therefore gives a group
// template unless setKind(true) was called, and never gives KIND_UNSET.
RtIdentifierTemplateBuilder::RtIdentifierTemplateBuilder() : usbRange_(0, 0), kind_(false) {}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setId(const std::string& id)
{
    id_ = id;
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setKind(bool fieldTemplate)
{
    kind_ = fieldTemplate;
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setUsbIndex(int v)
{
    usbRange_ = IndexRange(v, v);
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setUsbRange(int from, int to)
{
    usbRange_ = IndexRange(from, to);
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::addIndex(int v)
{
    ranges_.emplace_back(v, v);
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::addIndexRange(int from, int to)
{
    ranges_.emplace_back(from, to);
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setText(const std::string& text)
{
    text_ = text;
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setSemanticIndex(
    const SemanticIndexTemplate& semanticIndex)
{
    semanticIndex_ = semanticIndex;
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setSemanticIndexFromText(const std::string& text)
{
    semanticIndex_ = SemanticIndexTemplate::fromText(text);
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setSemanticIndexFromTemplate(
    const RtIdentifierTemplate& other)
{
    const SemanticIndexTemplate* s = other.getSemanticIndexTemplate();
    semanticIndex_ = s ? *s : SemanticIndexTemplate();
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::copyFrom(const RtIdentifierTemplate& other)
{
    id_ = other.getId();
    usbRange_ = other.getUsbBereich();
    ranges_ = other.getEbenenBereiche();
    kind_ = other.isByFieldId();
    // text_ holds the attribute that build passes on.
    text_ = other.getAttribute();
    return *this;
}

// Only von is checked and the sub-area is left alone, so (-1,4) also becomes (v,v). Ranges
// {(-1,-1),(2,2)} with v 5 give {(5,5),(2,2)}.
RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::resolveCurrent(int v)
{
    for (IndexRange& r : ranges_)
        if (r.von == -1)
            r = IndexRange(v, v);
    return *this;
}

// The builder is not changed, so it can build again. The temporary is moved into `target` through
// its by-value assignment.
void RtIdentifierTemplateBuilder::build(RtIdentifierTemplate& target) const
{
    target = RtIdentifierTemplate(id_, usbRange_, ranges_, semanticIndex_, kind_, text_);
}

} // namespace varnokrules_35_0
