/*
 * Answers presence questions for rule checks as small integer states, with presenceState reading
 * an identifier as 0 (present), 1 (absent) or 2 (not evaluable). isEvaluable decides the 2 case
 * from dropped or invalid values in the store, the relevance list of a partial check and any
 * semantic index, resolving that index through the store. The list tests hand walkPresence a
 * narrowing mode, an optional skip rule and a predicate over a presence reader, then map its bool
 * result to a state; several of them first try a shortcut over the templates alone. The group
 * tests read the instance numbers per sub-area through groupOccurrences.
 */
#include <algorithm>
#include <limits>

#include "metadata/IMetaDataValidierung.h"
#include "runtime/RuleOperationsWalk.h"
#include "runtime/SemanticIndexTemplate.h"

namespace varnokrules_35_0 {

namespace {

// True when entry equals identifier level by level, each entry level being either the same value
// or -4. The index vectors must have equal length, so a wildcard entry never matches an identifier
// with more or fewer levels.
bool entryMatches(const RtInternalIdentifier& entry, const RtInternalIdentifier& identifier)
{
    // A partial check names an identifier exactly, or with -4 (any) on
    // levels it leaves open.
    if (entry.getUsbIndex() != identifier.getUsbIndex() && entry.getUsbIndex() != -4)
        return false;
    const IndexVector& a = entry.getIndices();
    const IndexVector& b = identifier.getIndices();
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && a[i] != -4)
            return false;
    return true;
}

} // namespace

bool RuleOperations::isRelevant(const RtInternalIdentifier& identifier) const
{
    const FieldValueStore::RelevanteFelder& relevant = store_.getRelevanteFelder();
    // Relevant entries are grouped by path, so an identifier whose path has no entry is never
    // relevant.
    auto found = relevant.find(identifier.getPath());
    if (found == relevant.end())
        return false;
    // An exact entry is found by set lookup before the linear scan for wildcard entries.
    if (found->second.count(identifier))
        return true;
    return std::any_of(found->second.begin(), found->second.end(),
                       [&](const RtInternalIdentifier& e) { return entryMatches(e, identifier); });
}

bool RuleOperations::isEvaluable(const RtInternalIdentifier& identifier, bool lenient) const
{
    // A full check finds every plain identifier evaluable whose path holds no dropped value
    // (leniently: when no group instance holds one either).
    if (identifier.getSemanticIndex().isNone() && !isPartialCheck() &&
        (store_.hasNoDroppedValues() ||
         (!store_.mayHoldDropped(identifier.getPath()) && (!lenient || !store_.hasDroppedGroups()))))
        return true;
    // Every identifier past the shortcut must pass the store's validity check, and in a partial
    // check also the relevance list.
    if (store_.isUngueltig(identifier, lenient))
        return false;
    if (isPartialCheck() && !isRelevant(identifier))
        return false;
    const SemanticIndex& semanticIndex = identifier.getSemanticIndex();
    if (semanticIndex.isNone())
        return true;
    // A reference index depends on another identifier, which must itself be evaluable with the
    // same leniency before this one is resolved.
    if (semanticIndex.isReference() && !isEvaluable(*semanticIndex.getReference(), lenient))
        return false;
    RtInternalIdentifier resolved = store_.resolveSemanticIndex(identifier);
    // The resolved identifier is checked once more, since resolution can name an instance that is
    // invalid or not relevant.
    return !store_.isUngueltig(resolved, lenient) && (!isPartialCheck() || isRelevant(resolved));
}

bool RuleOperations::feldnamenEindeutig() const
{
    // A negative cache value means the metadata has not been asked yet; the answer is then stored
    // as 1 or 0, so later calls skip the lookup.
    if (feldnamenEindeutig_ < 0)
        feldnamenEindeutig_ = meta_.isFeldnamenEindeutig() ? 1 : 0;
    return feldnamenEindeutig_ == 1;
}

int RuleOperations::presenceState(const RtInternalIdentifier& identifier, bool strict) const
{
    // Only a strict reading on metadata whose field names are not unique is lenient; for example
    // strict with unique names checks evaluability non-leniently.
    const bool lenient = strict && !feldnamenEindeutig();
    if (!isEvaluable(identifier, lenient))
        return 2;
    // A plain identifier counts as present if it has a value or is marked present; an indexed one
    // is first looked up as written, then by its resolved instance.
    if (identifier.getSemanticIndex().isNone())
        return store_.hatWertOderIstVorhanden(identifier) ? 0 : 1;
    if (store_.hasWert(identifier))
        return 0;
    return store_.isVorhanden(store_.resolveSemanticIndex(identifier), true) ? 0 : 1;
}

bool RuleOperations::narrow(FieldGroupTemplate& group, Narrowing narrowing) const
{
    switch (narrowing) {
    case Narrowing::None:
        return false;
    case Narrowing::Partial:
        return group.narrowToData(store_, mask_, 0);
    case Narrowing::Plain:
        return group.narrowToDataPlain(store_);
    // Narrows first and then attaches the filter, reporting only whether the narrowing step
    // changed the group.
    case Narrowing::PlainFiltered: {
        bool narrowed = group.narrowToDataPlain(store_);
        group.attachDataFilter(store_);
        return narrowed;
    }
    }
    return false;
}

bool RuleOperations::absentMeansAbsent() const
{
    // Absence is plain only in a full check over a store that dropped no values, so an unread
    // field cannot be unevaluable.
    return !isPartialCheck() && store_.hasNoDroppedValues();
}

bool RuleOperations::absentMeansAbsentTrotzVerworfener(const RtIdentifierTemplate& tmpl) const
{
    // Plain absence for the template needs a full check, no possibly dropped value on its field
    // and no semantic index; dropped groups are then harmless only when field names are unique.
    if (isPartialCheck() || store_.mayHoldDropped(tmpl))
        return false;
    const SemanticIndexTemplate* semantic = tmpl.getSemanticIndexTemplate();
    if (semantic && !semantic->isNone())
        return false;
    return !store_.hasDroppedGroups() || feldnamenEindeutig();
}

namespace {

// A template naming one identifier at every point (no repeatable level), of a field the
// store holds nothing of: that identifier is not present.
bool singleAndNotHeld(const FieldValueStore& store, const RuleOperations::TemplateList& list)
{
    return std::any_of(list.begin(), list.end(), [&](const RtIdentifierTemplate& tmpl) {
        return !tmpl.isWiederholbar() && !store.mayHold(tmpl);
    });
}

} // namespace

int RuleOperations::allPresent(const IterationState& state, const TemplateList& list) const
{
    // Such an identifier reads as absent (1) or, not evaluable, as 2: either way not 0.
    if (singleAndNotHeld(store_, list))
        return 2;
    bool failed = walkPresence(state, list, Narrowing::None, [](const auto& zustand) { return zustand(false) != 0; });
    return failed ? 2 : 0;
}

int RuleOperations::nonePresent(const IterationState& state, const TemplateList& list) const
{
    // Where nothing held can be unevaluable, the fields the store holds nothing of read as
    // absent and cannot fail the test.
    bool failed = walkPresence(
        state, list, Narrowing::Partial, [](const auto& zustand) { return zustand(true) != 1; }, Skip::NotHeldAndPlain);
    return failed ? 2 : 1;
}

int RuleOperations::anyPresent(const IterationState& state, const TemplateList& list) const
{
    // The walk succeeds on the first present identifier; fields the store holds nothing of are
    // skipped, as they cannot be present.
    bool found = walkPresence(
        state, list, Narrowing::PlainFiltered, [](const auto& zustand) { return zustand(false) == 0; }, Skip::NotHeld);
    return found ? 0 : 2;
}

int RuleOperations::partlyPresent(const IterationState& state, const TemplateList& list) const
{
    // A mix needs a present identifier, and only fields the store holds have one.
    if (std::none_of(list.begin(), list.end(), [&](const RtIdentifierTemplate& tmpl) { return store_.mayHold(tmpl); }))
        return 2;
    // running holds the first evaluable state seen, 2 meaning none yet; unevaluable states are
    // ignored. States 0, 2, 1 set running to 0, skip the 2, then 1 differs and the walk reports a
    // mix.
    int running = 2;
    // Where nothing held can be unevaluable, the strict reading answers as the plain one.
    const bool einLesen = absentMeansAbsent();
    const auto zustand = [&](int s) {
        if (s == 2)
            return false;
        if (running == 2) {
            running = s;
            return false;
        }
        return s != running;
    };
    bool mixed = walkPresence(state, list, Narrowing::None, [&](const auto& zustandVon) {
        int s = zustandVon(false);
        // A plain absent reading is repeated strictly, unless absence is plain anyway, so the mix
        // compares the strict state.
        if (s == 1 && !einLesen)
            s = zustandVon(true);
        return zustand(s);
    });
    return mixed ? 1 : 2;
}

int RuleOperations::anyAbsent(const IterationState& state, const TemplateList& list) const
{
    // Such an identifier reads as absent, strictly as well, where absence is plain for it.
    if (std::any_of(list.begin(), list.end(), [&](const RtIdentifierTemplate& tmpl) {
            return !tmpl.isWiederholbar() && !store_.mayHold(tmpl) && absentMeansAbsent(tmpl);
        }))
        return 1;
    // The first identifier reading strictly as absent decides the test as 1.
    bool found = walkPresence(state, list, Narrowing::None, [](const auto& zustand) { return zustand(true) == 1; });
    return found ? 1 : 2;
}

int RuleOperations::severalPresent(const IterationState& state, const TemplateList& list) const
{
    int count = 0;
    // count rises only for present identifiers, because && skips the increment otherwise; the
    // predicate turns true on the second present one, e.g. states 0, 1, 0 give true at the third.
    bool found = walkPresence(
        state, list, Narrowing::Plain, [&](const auto& zustand) { return zustand(false) == 0 && ++count == 2; }, Skip::NotHeld);
    return found ? 0 : 2;
}

int RuleOperations::notExactlyOnePresent(const IterationState& state, const TemplateList& list) const
{
    // nonePresent returns 2 unless all identifiers are absent, so any other result means none is
    // present and the answer is 1; otherwise several present give 0 and one present gives 2.
    if (nonePresent(state, list) != 2)
        return 1;
    return severalPresent(state, list) == 2 ? 2 : 0;
}

// Returns either a map held by the store or the caller's scratch map, which must start empty and
// outlive the returned reference. A top-level path such as "/A" is looked up without its slash; a
// relative path not in the store yields the empty scratch; "/A" not found and deeper paths such as
// "/A/B" are collected from the present groups.
const FieldValueStore::FormInstanzen& groupOccurrences(const FieldValueStore& store, const std::string& path,
                                                      FieldValueStore::FormInstanzen& scratch)
{
    const bool absolute = !path.empty() && path[0] == '/';
    const std::string::size_type inner = absolute ? path.find('/', 1) : std::string::npos;
    if (inner == std::string::npos) {
        const FieldValueStore::FormInstanzen* forms =
            store.getFormInstanzen(absolute ? std::string_view(path).substr(1) : std::string_view(path));
        if (forms)
            return *forms;
        if (!absolute)
            return scratch;
    }
    // A section or a nested group: its present instances carry its path, the
    // instance as last index.
    // The instances of one path lie together in the ordered set, from the smallest sub-area on.
    const auto& gruppen = store.getVorhandeneGruppen();
    // Starting at an empty index vector and the smallest sub-area places the iterator at the first
    // entry of this path; the loop stops at the first entry of another path.
    for (auto group = gruppen.lower_bound(RtInternalIdentifier(path, IndexVector(), std::numeric_limits<int>::min()));
         group != gruppen.end() && group->getPath() == path; ++group)
        if (!group->getIndices().empty())
            scratch[group->getUsbIndex()].insert(group->getIndices().back());
    return scratch;
}

int RuleOperations::isGroupPresent(const std::string& path, int lfdNr, int usb) const
{
    // No point and no template: the instance is the number given. Both are made once.
    static const IterationState keinPunkt;
    static const RtIdentifierTemplate keinTemplate;
    return isGroupInstancePresent(path, lfdNr, usb, keinPunkt, keinTemplate);
}

int RuleOperations::isGroupInstancePresent(const std::string& path, int lfdNr, int usb, const IterationState& state,
                                           const RtIdentifierTemplate& tmpl) const
{
    FieldValueStore::FormInstanzen scratch;
    const FieldValueStore::FormInstanzen& index = groupOccurrences(store_, path, scratch);
    // No instances at all for the path means not present (2); a 0 for lfdNr or usb acts as any
    // instance or any sub-area.
    if (index.empty())
        return 2;
    if (lfdNr == 0 && usb == 0)
        return 0;
    if (lfdNr == 0)
        return index.count(usb) ? 0 : 2;
    if (usb == 0) {
        for (const auto& entry : index)
            if (entry.second.count(lfdNr))
                return 0;
        return 2;
    }
    auto sub = index.find(usb);
    if (sub == index.end())
        return 2;
    int instance = lfdNr;
    // With a set template and a non-empty state the instance is found by key, taken from the state
    // or else from the text of the resolved semantic index, instead of by lfdNr.
    if (!tmpl.isUnset() && !state.isEmpty()) {
        std::string key = state.getKey();
        if (key.empty() && tmpl.getSemanticIndexTemplate())
            key = store_.getSchluesselText(tmpl.getSemanticIndexTemplate()->resolve(state));
        if (!key.empty())
            instance = store_.getInstanzFuerSchluessel(!path.empty() && path[0] == '/' ? path.substr(1) : path, key);
    }
    return sub->second.count(instance) ? 0 : 2;
}

int RuleOperations::isGroupAbsent(const std::string& path, int lfdNr, int usb, const IterationState& state,
                                  const RtIdentifierTemplate& tmpl) const
{
    // A partial check never reports a group absent; otherwise the present state 0 maps to 2 and
    // the not-present state 2 to absent 1.
    if (isPartialCheck())
        return 2;
    return isGroupInstancePresent(path, lfdNr, usb, state, tmpl) == 2 ? 1 : 2;
}

int RuleOperations::hasNumberingGap(const std::string& path, int, int usb, const IterationState&,
                                    const RtIdentifierTemplate&) const
{
    if (isPartialCheck())
        return 2;
    FieldValueStore::FormInstanzen scratch;
    const FieldValueStore::FormInstanzen& index = groupOccurrences(store_, path, scratch);
    auto sub = index.find(usb);
    if (sub == index.end() || sub->second.empty())
        return 2;
    // In the ordered instance set, a largest number equal to the count means the numbers run 1 to
    // n: {1,2,3} gives 2, {1,3} gives 1 as a gap.
    return *sub->second.rbegin() == static_cast<int>(sub->second.size()) ? 2 : 1;
}

int RuleOperations::hasRenumberedGap(const std::string& path) const
{
    if (isPartialCheck())
        return 2;
    FieldValueStore::FormInstanzen scratch;
    const FieldValueStore::FormInstanzen& index = groupOccurrences(store_, path, scratch);
    int count = 0;
    int largest = 0;
    for (const auto& entry : index) {
        // -2 (no sub-area) and 0 are not renumbered.
        if (entry.first > 0) {
            ++count;
            largest = std::max(largest, entry.first);
        }
    }
    // Positive sub-area numbers 1 to n have their largest equal to their count; keys {1,2,4} give
    // count 3 and largest 4, so 1 reports a gap.
    return count > 0 && largest != count ? 1 : 2;
}

int RuleOperations::rowAfterEmptyRow(const IterationState& state, const TemplateList& list) const
{
    const IndexVector& values = state.getValues();
    // The third state value is the row: row 1 has no row before it, and the current row must hold
    // some present identifier.
    if (values.size() < 3 || values[2] == 1 || anyPresent(state, list) == 2)
        return 2;
    // The previous row keeps the first two values and the key, lowering only the row number, e.g.
    // row 3 to row 2.
    IterationState previous(IndexVector{values[0], values[1], values[2] - 1}, state.getKey());
    for (const RtIdentifierTemplate& tmpl : list) {
        // A field that reads empty without a lookup is absent in the row before as well.
        if (leerOhneLesen(previous, tmpl))
            continue;
        FieldGroupTemplate group(tmpl, previous);
        // Each remaining template must read strictly as absent (1) in the row before; any other
        // state ends the test with 2.
        if (presenceState(group.firstIdentifier(), true) != 1)
            return 2;
    }
    return 1;
}

int RuleOperations::getMaxIndex(int position) const
{
    // Position 0 is the instance level, which the store counts as level 1.
    if (position < 0)
        return 1;
    return store_.getMaxIndex(static_cast<std::size_t>(position) + 1);
}

int RuleOperations::getMaxRowCount() const
{
    return store_.getMaxZeile();
}

RtInternalIdentifier RuleOperations::makeIdentifier(const IterationState& state, const RtIdentifierTemplate& tmpl) const
{
    // The iteration state fills the template's open levels to give one concrete identifier.
    return tmpl.toIdentifier(state);
}

} // namespace varnokrules_35_0
