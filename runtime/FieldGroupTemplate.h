#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <boost/dynamic_bitset.hpp>

#include "runtime/IterationSpace.h"
#include "runtime/IterationSpaceIterator.h"
#include "runtime/IterationState.h"
#include "runtime/RtInternalIdentifier.h"

namespace varnokrules_35_0 {

class FieldValueStore;
class FieldGroupIterator;
class RtIdentifierTemplate;
class SemanticIndexTemplate;

// A template resolved at a rule's iteration point: the index space of all
// identifiers it stands for (single values and -1 taken from the point),
// plus what turns each point of that space into an identifier. Lives on the
// stack of one rule operation; the template it was formed from (its
// semantic index template) must outlive it.
class FieldGroupTemplate {
public:
    // The group of `tmpl` at `state`.
    FieldGroupTemplate(const RtIdentifierTemplate& tmpl, const IterationState& state);
    // The one-point group of `identifier` at `state` (-1 values from the point).
    FieldGroupTemplate(const RtInternalIdentifier& identifier, const IterationState& state);

    // An iterator positioned on the first point; the group must outlive it.
    FieldGroupIterator iterator() const;
    // The identifier of the first point of the space.
    RtInternalIdentifier firstIdentifier() const;
    // The identifier of one point of the space.
    RtInternalIdentifier identifierAt(const IterationState& point) const;

    // Number of levels (sub-area first).
    std::size_t levelCount() const { return space_.levelCount(); }
    // Number of points before any narrowing was applied.
    long long pointCount() const { return space_.pointCount(); }
    // Lower bound below upper bound on `level`.
    bool isRange(std::size_t level) const;
    bool usbSpansRange() const { return isRange(0); }
    // Lowers the upper bound of `level` to `limit` (never below the lower
    // bound); false when the level is fixed or nothing changed.
    bool narrowLevel(std::size_t level, int limit) { return space_.narrowLevel(level, limit); }
    // Level 0 narrowed to the store's largest sub-area number.
    bool narrowUsb(const FieldValueStore& store);
    // The last level narrowed to the store's largest row count.
    bool narrowRow(const FieldValueStore& store);
    // Both bounds of `level` set to `value`.
    void fixLevel(std::size_t level, int value);
    // Narrows the levels from `firstLevel` on that the partial-check mask
    // leaves free to the extent of the data; true when a level changed.
    bool narrowToData(const FieldValueStore& store, const boost::dynamic_bitset<>& mask, std::size_t firstLevel);
    // Narrows every level to the extent of the data; true when a level changed.
    bool narrowToDataPlain(const FieldValueStore& store);
    // Enumeration skips index prefixes that do not occur (large spaces only).
    void attachDataFilter(const FieldValueStore& store);
    // Some range level of the group is fixed to a non-zero value by one of `ids`.
    bool coversFixedLevel(const std::vector<const RtInternalIdentifier*>& ids) const;

    const std::string& getPath() const { return path_; }
    bool isRowLevelLast() const { return rowLevelLast_; }
    const IterationSpace& getSpace() const { return space_; }
    const IterationState& getState() const { return state_; }
    // The semantic index template the group resolves keys with; null when none.
    const SemanticIndexTemplate* getSemanticIndexTemplate() const { return semanticIndexTemplate_; }

    // Whether the level may be narrowed under a partial-check mask.
    static bool isFreeLevel(const boost::dynamic_bitset<>& mask, std::size_t level);

private:
    std::string path_;
    IterationSpace space_;
    bool rowLevelLast_;
    const SemanticIndexTemplate* semanticIndexTemplate_;
    // The identifier's own semantic index (one-point groups of an identifier).
    SemanticIndex fixedSemanticIndex_;
    std::string attribute_;
    IterationState state_;
};

// Walks the identifiers of one field group.
class FieldGroupIterator {
public:
    explicit FieldGroupIterator(const FieldGroupTemplate& group) : group_(&group), it_(group.getSpace()) {}
    bool hasNext() const { return it_.hasNext(); }
    // The identifier of the next point; std::runtime_error past the end.
    RtInternalIdentifier nextIdentifier() { return group_->identifierAt(it_.next()); }

private:
    const FieldGroupTemplate* group_;
    IterationSpaceIterator it_;
};

// The field groups of one group template, enumerated instance by instance
// of that group: for every point of the group's own space, every field
// group fixed to that point, in order.
class FieldGroupList {
public:
    FieldGroupList(const RtIdentifierTemplate& groupTemplate, const std::vector<RtIdentifierTemplate>& fields,
                   const IterationState& state);
    FieldGroupList(const FieldGroupList&) = delete;
    FieldGroupList& operator=(const FieldGroupList&) = delete;

    // Points of the group template's space (its instances).
    long long pointCount() const { return outerSpace_.pointCount(); }
    // False with `identifier` untouched when every instance is exhausted.
    bool nextIdentifier(RtInternalIdentifier& identifier);
    // Skips the rest of the current instance.
    void advanceGroupInstance();
    // Narrows the instance levels and the field groups to the extent of the
    // data and attaches the data filter; restarts the enumeration.
    void narrowToData(const FieldValueStore& store, const boost::dynamic_bitset<>& mask);
    const std::vector<FieldGroupTemplate>& getGroups() const { return groups_; }

private:
    void fixToOuter(const IterationState& outer);

    IterationSpace outerSpace_;
    std::vector<FieldGroupTemplate> groups_;
    std::vector<IterationSpaceIterator> outerIterator_; // zero or one; rebuilt on restart
    std::vector<FieldGroupIterator> iterators_;
    std::size_t currentGroup_;
    bool hasMore_;
};

} // namespace varnokrules_35_0
