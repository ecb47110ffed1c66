/*
 * Holds a field or group with one value or range per index level, and turns it into an
 * RtInternalIdentifier at an iteration point. Templates come from the full constructor, from parse
 * (the text form) or from fromIdentifier. The constructor works out repeatability and, when
 * nothing depends on the point, builds the fixed identifier once. toIdentifier resolves each
 * single-value level against the IterationState's values, where position 0 is the sub-area and
 * position p+1 is level p. Copies deep-copy the semantic index template, and move and assignment
 * both go through swap.
 */
#include "runtime/RtIdentifierTemplate.h"

#include <stdexcept>

#include <boost/algorithm/string/trim.hpp>
#include <boost/lexical_cast.hpp>

#include "runtime/IterationState.h"
#include "runtime/SemanticIndexTemplate.h"

namespace varnokrules_35_0 {

namespace {

// A shared template of kind none, returned by getSemanticIndexTemplate for templates that store a
// null pointer for it, so no allocation is needed.
const SemanticIndexTemplate& noneTemplate()
{
    static const SemanticIndexTemplate none;
    return none;
}

// Sub-area (-2,-2) with levels {(1,1),(1,5)} gives true because of the second level.
bool computeWiederholbar(const IndexRange& usb, const IndexRangeVector& ebenen)
{
    if (usb.von != usb.bis)
        return true;
    for (const IndexRange& r : ebenen)
        if (r.von != r.bis)
            return true;
    return false;
}

int stateValue(const IterationState& state, std::size_t position)
{
    // Throws when the point carries fewer values than the template's position needs.
    const IndexVector& values = state.getValues();
    if (position >= values.size())
        throw std::runtime_error(
            "Fehlerhafte Codeerzeugung: Template-Ebene ohne Wert am Iterationspunkt");
    return values[position];
}

// The value of a single-value range at the point: -6 a keyed level (any),
// -1 the point's value at that position.
int resolveValue(int von, const IterationState& state, std::size_t position)
{
    if (von == -6)
        return -4;
    if (von == -1)
        return stateValue(state, position);
    // Any other value, including -4 itself, passes through unchanged, so both -6 and -4 end up as
    // the wildcard -4 that toIdentifier looks for.
    return von;
}

// Whether a single-value range resolves without the point and without
// turning the identifier into a keyed one (-1 takes the point's value, -6 and
// -4 make toIdentifier take the point's key).
bool isFixedValue(int von)
{
    return von != -1 && von != -6 && von != -4;
}

IndexRange parseRange(const std::string& item)
{
    // "e" becomes (-1,-1), the value taken from the iteration point.
    if (item == "e")
        return IndexRange(-1, -1);
    // These three are checked before the '-' search, which would otherwise read their leading
    // minus as a range separator. Any other negative text, such as "-3", leaves an empty text
    // before the '-', and lexical_cast throws on it.
    if (item == "-2" || item == "-4" || item == "-6") {
        int v = boost::lexical_cast<int>(item);
        return IndexRange(v, v);
    }
    std::string::size_type first = item.find('-');
    if (first == std::string::npos) {
        int v = boost::lexical_cast<int>(item);
        return IndexRange(v, v);
    }
    // The bounds are the text before the first '-' and after the last '-', so "1-5" gives (1,5).
    std::string::size_type last = item.rfind('-');
    return IndexRange(boost::lexical_cast<int>(item.substr(0, first)),
                      boost::lexical_cast<int>(item.substr(last + 1)));
}

} // namespace

// hasSemanticIndexTemplate_ false makes getSemanticIndexTemplate return null, which marks the
// empty template apart from a full one of kind none. A moved-from template ends in this state.
RtIdentifierTemplate::RtIdentifierTemplate()
    : pfadSchluessel_(pfadSchluessel(std::string())), hasSemanticIndexTemplate_(false), wiederholbar_(false), kind_(KIND_UNSET), hasFixedIdentifier_(false)
{
}

// pfadSchluessel_ reads id_ after it was moved in, and wiederholbar_ reads both ranges. This works
// only because those members are declared before the fields computed from them.
RtIdentifierTemplate::RtIdentifierTemplate(std::string id, const IndexRange& usbBereich,
                                           IndexRangeVector ebenenBereiche,
                                           const SemanticIndexTemplate& semanticIndexTemplate,
                                           bool byFieldId, std::string attribute)
    : id_(std::move(id)), pfadSchluessel_(pfadSchluessel(id_)), usbBereich_(usbBereich),
      ebenenBereiche_(std::move(ebenenBereiche)),
      semanticIndexTemplate_(semanticIndexTemplate.isNone()
                                 ? nullptr
                                 : new SemanticIndexTemplate(semanticIndexTemplate)),
      hasSemanticIndexTemplate_(true), attribute_(std::move(attribute)),
      wiederholbar_(computeWiederholbar(usbBereich_, ebenenBereiche_)),
      kind_(byFieldId ? KIND_FIELD : KIND_GROUP), hasFixedIdentifier_(false)
{
    // A repeatable template, a semantic index template or a sub-area taken from the point (-1)
    // each make the identifier depend on the point, so no fixed identifier is built.
    if (wiederholbar_ || semanticIndexTemplate_ || usbBereich_.von == -1)
        return;
    IndexVector values;
    values.reserve(ebenenBereiche_.size());
    for (const IndexRange& r : ebenenBereiche_) {
        // One level of -1, -6 or -4 is enough to give up. Id "F1" with sub-area (-2,-2) and levels
        // {(1,1),(3,3)} gets the fixed identifier F1 [1,3] with sub-area -2.
        if (!isFixedValue(r.von))
            return;
        values.push_back(r.von);
    }
    // The same identifier toIdentifier builds, with a sub-area of -6 read as -4.
    fixedIdentifier_ = RtInternalIdentifier(id_, std::move(values), usbBereich_.von == -6 ? -4 : usbBereich_.von,
                                            attribute_, SemanticIndex());
    hasFixedIdentifier_ = true;
}

// A null semantic index template (kind none) stays null, and any other is copied into a new
// allocation.
RtIdentifierTemplate::RtIdentifierTemplate(const RtIdentifierTemplate& other)
    : id_(other.id_), pfadSchluessel_(other.pfadSchluessel_), usbBereich_(other.usbBereich_),
      ebenenBereiche_(other.ebenenBereiche_),
      semanticIndexTemplate_(other.semanticIndexTemplate_
                                 ? new SemanticIndexTemplate(*other.semanticIndexTemplate_)
                                 : nullptr),
      hasSemanticIndexTemplate_(other.hasSemanticIndexTemplate_), attribute_(other.attribute_),
      wiederholbar_(other.wiederholbar_), kind_(other.kind_), hasFixedIdentifier_(other.hasFixedIdentifier_),
      fixedIdentifier_(other.fixedIdentifier_)
{
}

// Delegating to the default constructor first means `other` is left as the empty template after
// the swap.
RtIdentifierTemplate::RtIdentifierTemplate(RtIdentifierTemplate&& other) noexcept
    : RtIdentifierTemplate()
{
    swap(other);
}

// Taking the parameter by value serves both copy and move assignment; the old contents are
// destroyed with `other`.
RtIdentifierTemplate& RtIdentifierTemplate::operator=(RtIdentifierTemplate other) noexcept
{
    swap(other);
    return *this;
}

RtIdentifierTemplate::~RtIdentifierTemplate() = default;

// Every member must be listed here, because a member missing from this list would be lost on move
// and assignment.
void RtIdentifierTemplate::swap(RtIdentifierTemplate& other) noexcept
{
    id_.swap(other.id_);
    std::swap(pfadSchluessel_, other.pfadSchluessel_);
    std::swap(usbBereich_, other.usbBereich_);
    ebenenBereiche_.swap(other.ebenenBereiche_);
    semanticIndexTemplate_.swap(other.semanticIndexTemplate_);
    std::swap(hasSemanticIndexTemplate_, other.hasSemanticIndexTemplate_);
    attribute_.swap(other.attribute_);
    std::swap(wiederholbar_, other.wiederholbar_);
    std::swap(kind_, other.kind_);
    std::swap(hasFixedIdentifier_, other.hasFixedIdentifier_);
    std::swap(fixedIdentifier_, other.fixedIdentifier_);
}

const SemanticIndexTemplate* RtIdentifierTemplate::getSemanticIndexTemplate() const
{
    if (!hasSemanticIndexTemplate_)
        return nullptr;
    // There are three cases: null for the empty template, the shared none template when nothing is
    // owned, and otherwise the owned one.
    return semanticIndexTemplate_ ? semanticIndexTemplate_.get() : &noneTemplate();
}

const IndexRange& RtIdentifierTemplate::getEbenenBereich(std::size_t level) const
{
    if (level >= ebenenBereiche_.size())
        throw std::out_of_range("RtIdentifierTemplate: Ebene ausserhalb der Bereiche");
    return ebenenBereiche_[level];
}

// Returns -1, 0 or 1. pfadSchluessel_ and the fixed identifier are not compared because both
// follow from the compared fields.
int RtIdentifierTemplate::compare(const RtIdentifierTemplate& other) const
{
    if (int c = id_.compare(other.id_))
        return c < 0 ? -1 : 1;
    if (usbBereich_ != other.usbBereich_)
        return usbBereich_ < other.usbBereich_ ? -1 : 1;
    if (ebenenBereiche_ != other.ebenenBereiche_)
        return ebenenBereiche_ < other.ebenenBereiche_ ? -1 : 1;
    // A none template from parse and one from fromIdentifier both arrive here as the shared
    // instance, so they compare equal.
    const SemanticIndexTemplate* a = getSemanticIndexTemplate();
    const SemanticIndexTemplate* b = other.getSemanticIndexTemplate();
    if (a && b) {
        // Two templates are equal when neither is less than the other.
        if (*a < *b)
            return -1;
        if (*b < *a)
            return 1;
    } else if (a || b) {
        return a ? 1 : -1;
    }
    if (int c = attribute_.compare(other.attribute_))
        return c < 0 ? -1 : 1;
    if (kind_ != other.kind_)
        return kind_ < other.kind_ ? -1 : 1;
    return 0;
}

bool RtIdentifierTemplate::operator<(const RtIdentifierTemplate& other) const
{
    return compare(other) < 0;
}

bool RtIdentifierTemplate::operator==(const RtIdentifierTemplate& other) const
{
    return compare(other) == 0;
}

// Each index becomes a single-value range, so the result is never repeatable. The identifier's
// semantic index is dropped. A path starting with '/' gives a group template; for example "/A/B"
// with indices {2} gives the group level (2,2).
RtIdentifierTemplate RtIdentifierTemplate::fromIdentifier(const RtInternalIdentifier& identifier)
{
    IndexRangeVector ranges;
    for (int index : identifier.getIndices())
        ranges.emplace_back(index, index);
    const std::string& path = identifier.getPath();
    bool byFieldId = path.empty() || path[0] != '/';
    int usb = identifier.getUsbIndex();
    return RtIdentifierTemplate(path, IndexRange(usb, usb), std::move(ranges), noneTemplate(), byFieldId,
                                identifier.getAttribute());
}

// '#' is cut off before "->", so in "F@-2@1->a#k" the semantic index is "k" and the attribute is
// "a". parse always builds a group template (kind 2).
RtIdentifierTemplate RtIdentifierTemplate::parse(const std::string& text)
{
    std::string rest = text;
    SemanticIndexTemplate semanticIndex;
    std::string::size_type hash = rest.find('#');
    if (hash != std::string::npos) {
        semanticIndex = SemanticIndexTemplate::fromText(rest.substr(hash + 1));
        rest.erase(hash);
    }
    std::string attribute;
    std::string::size_type arrow = rest.find("->");
    if (arrow != std::string::npos) {
        attribute = rest.substr(arrow + 2);
        rest.erase(arrow);
    }
    // Only spaces are trimmed; tabs stay in the id or the ranges.
    boost::algorithm::trim_if(rest, [](char c) { return c == ' '; });

    std::vector<std::string> items;
    std::string::size_type start = 0;
    for (;;) {
        std::string::size_type at = rest.find('@', start);
        // Every '@' splits, and empty items are kept; items[0] is the id, items[1] the sub-area
        // and the rest are levels. "F@-2@1-3@e" gives levels (1,3) and (-1,-1).
        items.push_back(rest.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos)
            break;
        start = at + 1;
    }
    // Fewer than two items means the text had no '@'.
    if (items.size() < 2)
        throw std::runtime_error("Ungueltige Feldbeschreibung ohne Untersachbereich: '" + text + "'");
    IndexRangeVector ranges;
    for (std::size_t i = 2; i < items.size(); ++i)
        ranges.push_back(parseRange(items[i]));
    return RtIdentifierTemplate(items[0], parseRange(items[1]), std::move(ranges), semanticIndex, false,
                                std::move(attribute));
}

RtInternalIdentifier RtIdentifierTemplate::toIdentifier(const IterationState& state) const
{
    IndexVector values(ebenenBereiche_.size());
    bool anyWildcard = false;
    for (std::size_t p = 0; p < ebenenBereiche_.size(); ++p) {
        const IndexRange& r = ebenenBereiche_[p];
        if (r.von != r.bis)
            throw std::invalid_argument(
                "Internal error: the method must not be called for repeatable templates!");
        // Levels {(-1,-1),(-6,-6)} with state values {-2,5} give {5,-4}. The -6 level never reads
        // the state.
        values[p] = resolveValue(r.von, state, p + 1);
        anyWildcard = anyWildcard || values[p] == -4;
    }
    // The sub-area uses state position 0. A -6 here becomes -4 but does not count as a wildcard.
    int usb = resolveValue(usbBereich_.von, state, 0);
    SemanticIndex semanticIndex;
    if (semanticIndexTemplate_)
        semanticIndex = semanticIndexTemplate_->resolve(state);
    // The point's key is used only when the template gave no semantic index.
    if (anyWildcard && semanticIndex.isNone())
        semanticIndex = SemanticIndex(state.getKey());
    return RtInternalIdentifier(id_, std::move(values), usb, attribute_, std::move(semanticIndex));
}

} // namespace varnokrules_35_0
