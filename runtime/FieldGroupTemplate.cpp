/*
 * Builds index spaces for field or group templates and for single identifiers, turns their points
 * back into internal identifiers, and narrows them to the indices the store holds. Level 0 is the
 * sub-area level and the later levels follow the template's ranges; a field template's last level
 * is its row. FieldGroupList runs over an outer group space and, for each outer point, fixes the
 * shared leading levels of every field template and then hands out the fields' identifiers one
 * field after another. Calling narrowToData rebuilds the outer iterator, so iteration starts over
 * from the first outer point.
 */
#include "runtime/FieldGroupTemplate.h"

#include <stdexcept>

#include "runtime/FieldValueStore.h"
#include "runtime/RtIdentifierTemplate.h"
#include "runtime/SemanticIndexTemplate.h"

namespace varnokrules_35_0 {

namespace {

// Throws when a template asks for a level that the current point lacks; with point values {3,1},
// level 2 throws.
int pointValue(const IterationState& state, std::size_t level)
{
    const IndexVector& values = state.getValues();
    if (level >= values.size())
        throw std::runtime_error("Fehlerhafte Codeerzeugung: Template-Ebene ohne Wert am Iterationspunkt");
    return values[level];
}

// -1 stands for the point's value on that level; each bound independently.
int resolveBound(int bound, const IterationState& state, std::size_t level)
{
    // With point values {2,5}, a bound of -1 on level 1 becomes 5, while a bound of 4 stays 4.
    return bound == -1 ? pointValue(state, level) : bound;
}

IterationSpace spaceOf(const RtIdentifierTemplate& tmpl, const IterationState& state)
{
    const IndexRangeVector& ranges = tmpl.getEbenenBereiche();
    // One more level than the template has ranges, because the sub-area range comes first; two
    // ranges give three levels.
    IndexVector lower(ranges.size() + 1);
    IndexVector upper(ranges.size() + 1);
    lower[0] = resolveBound(tmpl.getUsbBereich().von, state, 0);
    upper[0] = resolveBound(tmpl.getUsbBereich().bis, state, 0);
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        lower[i + 1] = resolveBound(ranges[i].von, state, i + 1);
        upper[i + 1] = resolveBound(ranges[i].bis, state, i + 1);
    }
    IterationSpace space = IterationSpace::fromBounds(std::move(lower), std::move(upper));
    // The point's key is carried over so that identifierAt can fall back to it for the semantic
    // index.
    space.setKey(state.getKey());
    return space;
}

IterationSpace spaceOf(const RtInternalIdentifier& identifier, const IterationState& state)
{
    const IndexVector& indices = identifier.getIndices();
    IndexVector values(indices.size() + 1);
    values[0] = resolveBound(identifier.getUsbIndex(), state, 0);
    for (std::size_t i = 0; i < indices.size(); ++i)
        values[i + 1] = resolveBound(indices[i], state, i + 1);
    // Equal lower and upper bounds on each level give a space of a single point.
    IterationSpace space = IterationSpace::fromBounds(values, values);
    space.setKey(state.getKey());
    return space;
}

// The store's largest value for a level: sub-areas on level 0, else the
// largest recorded index of that position.
int dataLimit(const FieldValueStore& store, std::size_t level)
{
    return store.getMaxIndex(level);
}

} // namespace

FieldGroupTemplate::FieldGroupTemplate(const RtIdentifierTemplate& tmpl, const IterationState& state)
    : path_(tmpl.getId()), space_(spaceOf(tmpl, state)), rowLevelLast_(tmpl.getKind() == RtIdentifierTemplate::KIND_FIELD),
      semanticIndexTemplate_(tmpl.getSemanticIndexTemplate()), attribute_(tmpl.getAttribute()), state_(state)
{
    // A template index that resolves to "none" is dropped, so identifierAt uses the fixed index or
    // the point's key instead.
    if (semanticIndexTemplate_ && semanticIndexTemplate_->isNone())
        semanticIndexTemplate_ = nullptr;
}

FieldGroupTemplate::FieldGroupTemplate(const RtInternalIdentifier& identifier, const IterationState& state)
    : path_(identifier.getPath()), space_(spaceOf(identifier, state)),
      rowLevelLast_(identifier.getPath().empty() || identifier.getPath()[0] != '/'), semanticIndexTemplate_(nullptr),
      fixedSemanticIndex_(identifier.getSemanticIndex()), attribute_(identifier.getAttribute()), state_(state)
{
}

FieldGroupIterator FieldGroupTemplate::iterator() const
{
    return FieldGroupIterator(*this);
}

RtInternalIdentifier FieldGroupTemplate::firstIdentifier() const
{
    return identifierAt(space_.getFirstPoint());
}

RtInternalIdentifier FieldGroupTemplate::identifierAt(const IterationState& point) const
{
    const IndexVector& values = point.getValues();
    const int keyed = space_.getKeyedLevel();
    IndexVector indices;
    // Example: values {3,7,2} with keyed level 2 give sub-area 3 and indices {7,-4}; with keyed
    // level 0 they give sub-area -4 and indices {7,2}.
    int usb = -2;
    if (!values.empty()) {
        usb = keyed == 0 ? -4 : values[0];
        indices.assign(values.begin() + 1, values.end());
        if (keyed > 0)
            indices[static_cast<std::size_t>(keyed) - 1] = -4;
    }
    SemanticIndex semanticIndex;
    // Resolved against the state kept at construction, not against the point being converted.
    if (semanticIndexTemplate_)
        semanticIndex = semanticIndexTemplate_->resolve(state_);
    else
        semanticIndex = fixedSemanticIndex_;
    // The point's key is used only when neither the template nor the identifier gave an index and
    // the space has a keyed level.
    if (semanticIndex.isNone() && keyed >= 0)
        semanticIndex = SemanticIndex(point.getKey());
    return RtInternalIdentifier(path_, std::move(indices), usb, attribute_, std::move(semanticIndex));
}

bool FieldGroupTemplate::isRange(std::size_t level) const
{
    // A level beyond the space, or one with equal bounds, is not a range.
    return level < space_.levelCount() && space_.getLower()[level] < space_.getUpper()[level];
}

bool FieldGroupTemplate::narrowUsb(const FieldValueStore& store)
{
    return space_.levelCount() > 0 && space_.narrowLevel(0, dataLimit(store, 0));
}

bool FieldGroupTemplate::narrowRow(const FieldValueStore& store)
{
    return space_.levelCount() > 0 && space_.narrowLevel(space_.levelCount() - 1, store.getMaxZeile());
}

// Setting both bounds to one value collapses the level to that value.
void FieldGroupTemplate::fixLevel(std::size_t level, int value)
{
    space_.setLower(level, value);
    space_.setUpper(level, value);
}

bool FieldGroupTemplate::isFreeLevel(const boost::dynamic_bitset<>& mask, std::size_t level)
{
    // An empty mask frees every level; the mask's last bit belongs to the row, so with a mask of
    // size 3 only levels 0 and 1 are tested and every higher level counts as free.
    return mask.empty() || level >= mask.size() - 1 || mask.test(level);
}

bool FieldGroupTemplate::narrowToData(const FieldValueStore& store, const boost::dynamic_bitset<>& mask,
                                      std::size_t firstLevel)
{
    const std::size_t levels = space_.levelCount();
    if (levels == 0)
        return false;
    bool narrowed = false;
    if (rowLevelLast_ && (mask.empty() || mask.test(mask.size() - 1)))
        narrowed = narrowRow(store) || narrowed;
    const std::size_t end = rowLevelLast_ ? levels - 1 : levels;
    // Starting at firstLevel skips the leading levels that the outer group space fixes.
    for (std::size_t level = firstLevel; level < end; ++level)
        if (isFreeLevel(mask, level))
            narrowed = space_.narrowLevel(level, dataLimit(store, level)) || narrowed;
    return narrowed;
}

bool FieldGroupTemplate::narrowToDataPlain(const FieldValueStore& store)
{
    const std::size_t levels = space_.levelCount();
    if (levels == 0)
        return false;
    bool narrowed = false;
    const std::size_t end = rowLevelLast_ ? levels - 1 : levels;
    // Unlike narrowToData, every level is narrowed here, with no mask and no starting level.
    for (std::size_t level = 0; level < end; ++level)
        narrowed = space_.narrowLevel(level, dataLimit(store, level)) || narrowed;
    if (rowLevelLast_)
        narrowed = narrowRow(store) || narrowed;
    return narrowed;
}

void FieldGroupTemplate::attachDataFilter(const FieldValueStore& store)
{
    space_.attachDataFilter(&store.getIndexPraefixe());
}

bool FieldGroupTemplate::coversFixedLevel(const std::vector<const RtInternalIdentifier*>& ids) const
{
    for (std::size_t level = 0; level < space_.levelCount(); ++level) {
        if (!isRange(level))
            continue;
        for (const RtInternalIdentifier* id : ids) {
            // Index positions that the identifier does not have read as 0.
            int value = level == 0 ? id->getUsbIndex() : (level - 1 < id->getIndices().size() ? id->getIndices()[level - 1] : 0);
            if (value != 0 && !(level == 0 && value == -2))
                return true;
        }
    }
    return false;
}

FieldGroupList::FieldGroupList(const RtIdentifierTemplate& groupTemplate, const std::vector<RtIdentifierTemplate>& fields,
                               const IterationState& state)
    : outerSpace_(spaceOf(groupTemplate, state)), currentGroup_(0), hasMore_(true)
{
    groups_.reserve(fields.size());
    for (const RtIdentifierTemplate& field : fields)
        groups_.emplace_back(field, state);
    outerIterator_.emplace_back(outerSpace_);
    // An empty outer space leaves hasMore_ false, so nextIdentifier answers false straight away.
    if (outerIterator_.front().hasNext())
        fixToOuter(outerIterator_.front().next());
    else
        hasMore_ = false;
}

void FieldGroupList::fixToOuter(const IterationState& outer)
{
    iterators_.clear();
    iterators_.reserve(groups_.size());
    for (FieldGroupTemplate& group : groups_) {
        // Only the levels both spaces share are fixed; an outer point {1,4} fixes levels 0 and 1
        // of a three-level field, and level 2 stays a range.
        const std::size_t levels = std::min(outer.getValues().size(), group.levelCount());
        for (std::size_t level = 0; level < levels; ++level)
            group.fixLevel(level, outer.getValues()[level]);
        // Iterators are rebuilt after the fixing so each one starts at the first point of the new
        // group instance.
        iterators_.emplace_back(group);
    }
    currentGroup_ = 0;
}

bool FieldGroupList::nextIdentifier(RtInternalIdentifier& identifier)
{
    // An exhausted field moves on to the next field; after the last field the next outer point is
    // taken, and the loop ends once the outer space runs out.
    while (hasMore_) {
        if (currentGroup_ == groups_.size()) {
            advanceGroupInstance();
            continue;
        }
        if (iterators_[currentGroup_].hasNext()) {
            identifier = iterators_[currentGroup_].nextIdentifier();
            return true;
        }
        ++currentGroup_;
    }
    return false;
}

void FieldGroupList::advanceGroupInstance()
{
    // Testing hasMore_ first keeps the list finished once the outer space is exhausted.
    if (hasMore_ && outerIterator_.front().hasNext())
        fixToOuter(outerIterator_.front().next());
    else
        hasMore_ = false;
}

void FieldGroupList::narrowToData(const FieldValueStore& store, const boost::dynamic_bitset<>& mask)
{
    for (std::size_t level = 0; level < outerSpace_.levelCount(); ++level)
        if (FieldGroupTemplate::isFreeLevel(mask, level))
            outerSpace_.narrowLevel(level, dataLimit(store, level));
    outerSpace_.attachDataFilter(&store.getIndexPraefixe());
    for (FieldGroupTemplate& group : groups_) {
        // Fields are narrowed only from the outer space's level count onward, since their leading
        // levels get fixed to each outer point.
        group.narrowToData(store, mask, outerSpace_.levelCount());
        group.attachDataFilter(store);
    }
    // The outer iterator is rebuilt over the narrowed space, and the first outer point is fixed
    // again.
    outerIterator_.clear();
    outerIterator_.emplace_back(outerSpace_);
    hasMore_ = outerIterator_.front().hasNext();
    if (hasMore_)
        fixToOuter(outerIterator_.front().next());
}

} // namespace varnokrules_35_0
