/*
 * Aggregates field values for rule evaluation: sums, minima and maxima, sums of products, counts
 * of present, filled or equal values, instance and sub-area counts, date period overlaps, the
 * largest filled row index and a consecutive-numbering test. Each walk builds a FieldGroupTemplate
 * from a template and the iteration state, narrows it to the data the store holds, then iterates
 * identifiers and asks presenceState or isEvaluable before reading a value. Numeric results carry
 * may-be-greater and may-be-less flags that record that narrowing or missing values could still
 * change them. An unevaluable identifier turns a numeric result into ZAHL_UNGUELTIG, and the
 * period checks return 0 when an overlap is found and 2 otherwise.
 */
#include <algorithm>
#include <vector>

#include "metadata/DatumBereich.h"
#include "metadata/IMetaDataValidierung.h"
#include "runtime/BedingungsOperatorHelper.h"
#include "runtime/RuleOperationsWalk.h"
#include "runtime/SemanticIndexTemplate.h"

namespace varnokrules_35_0 {

namespace {

// Only the may-be-greater flag can be set here; for example, 3 present points out of 5 possible
// give 3 with mayBeGreater set, and 5 of 5 give an exact 5.
ZRVRationalNumber anzahl(long long count, bool mayBeGreater)
{
    return ZRVRationalNumber(RationalNumber(static_cast<std::int64_t>(count)), false, mayBeGreater, false);
}

// A template that names one point the same way as a field group would
// enumerate it: fixed values only (no level from the point, no wildcard, no
// semantic index) and no keyed sub-area, which a group resolves by the
// point's key.
bool namesOnePoint(const RtIdentifierTemplate& tmpl)
{
    return tmpl.getFixedIdentifier() && tmpl.getUsbBereich().von != -6;
}

// The field's identifier inside the group instance `group`: the levels both
// share (sub-area first) are taken from the group, as the field group is
// fixed to the instance it is enumerated in.
bool sharesGroupLevels(const RtInternalIdentifier& group, const RtInternalIdentifier& field)
{
    // Different sub-area indices never share levels. Only as many levels as the shorter index
    // vector has are compared, so group {2} and field {2,5} share, but group {3} and field {2,5}
    // do not.
    if (group.getUsbIndex() != field.getUsbIndex())
        return false;
    const std::size_t shared = std::min(group.getIndices().size(), field.getIndices().size());
    return std::equal(field.getIndices().begin(), field.getIndices().begin() + shared, group.getIndices().begin());
}

// The leading levels both vectors have are overwritten with the group's, the sub-area comes from
// the group, and path and attribute stay the field's; for example, group {4} in sub-area 2 and
// field {1,7} in sub-area 1 give {4,7} in sub-area 2. The semantic index is left empty.
RtInternalIdentifier inGroupInstance(const RtInternalIdentifier& group, const RtInternalIdentifier& field)
{
    IndexVector indices = field.getIndices();
    const std::size_t shared = std::min(group.getIndices().size(), indices.size());
    std::copy(group.getIndices().begin(), group.getIndices().begin() + shared, indices.begin());
    return RtInternalIdentifier(field.getPath(), std::move(indices), group.getUsbIndex(), field.getAttribute(),
                                SemanticIndex());
}

long tagesnummer(const ZRVDate& d)
{
    // Special dates such as not-a-date become DatumBereich::kKeinDatum; a regular date becomes its
    // day number, so periods are built from plain longs.
    return d.getDatum().is_special() ? DatumBereich::kKeinDatum : static_cast<long>(d.getDatum().day_number());
}

} // namespace

// Returns true when the group cannot be fully seen: the store has no relevant identifiers for the
// path, coversFixedLevel accepts them, or the group's first identifier is not evaluable. A group
// whose semantic index is given by another template is then judged by that template's group under
// the same state.
bool RuleOperations::groupNotCovered(const FieldGroupTemplate& group, bool lenient) const
{
    const FieldValueStore::RelevanteFelder& relevant = store_.getRelevanteFelder();
    auto found = relevant.find(group.getPath());
    if (found == relevant.end() || found->second.empty())
        return true;
    // Pointers into the store's set are passed instead of copies of the identifiers; they are used
    // only within this call.
    std::vector<const RtInternalIdentifier*> ids;
    ids.reserve(found->second.size());
    for (const RtInternalIdentifier& id : found->second)
        ids.push_back(&id);
    if (group.coversFixedLevel(ids))
        return true;
    if (!isEvaluable(group.firstIdentifier(), lenient))
        return true;
    const SemanticIndexTemplate* semantic = group.getSemanticIndexTemplate();
    if (semantic && semantic->getKind() == SemanticIndexTemplate::TEMPLATE)
        return groupNotCovered(FieldGroupTemplate(semantic->getTemplate(), group.getState()), lenient);
    return false;
}

// Folds every value of the listed groups with the combiner, in list order and then iteration
// order. Empty fields, narrowed sub-areas or data, and empty texts all mark the result incomplete,
// which decides the flags at the end.
ZRVRationalNumber RuleOperations::combiningWalk(const IterationState& state, const TemplateList& list,
                                                const BedingungsOperatorHelper::Combiner& combiner) const
{
    ZRVRationalNumber accumulated(0, false, false, false);
    bool first = true;
    bool incomplete = false;
    for (const RtIdentifierTemplate& tmpl : list) {
        // An empty field adds no value and leaves the result incomplete, as walking its one
        // identifier would.
        if (leerOhneLesen(state, tmpl)) {
            incomplete = true;
            continue;
        }
        FieldGroupTemplate group(tmpl, state);
        // The group's level 0 reaches beyond the largest level 0 index the store holds, so it is
        // cut to the store's sub-areas. A partial check whose store lacks some of the path's
        // sub-areas cannot total them and gives ZAHL_UNGUELTIG.
        if (group.levelCount() > 0 && group.getSpace().getUpper()[0] > store_.getMaxIndex(0)) {
            group.narrowUsb(store_);
            if (isPartialCheck() && !store_.isAlleUsb(group.getPath()))
                return ZRVRationalNumber::ZAHL_UNGUELTIG;
            incomplete = true;
        }
        if (group.narrowToData(store_, mask_, 0))
            incomplete = true;
        // An empty text is no value: it only marks incompleteness and never reaches the combiner,
        // so first stays true until a real value arrives.
        const auto hinzu = [&](const std::string& text) {
            if (text.empty()) {
                incomplete = true;
                return;
            }
            // first tells the combiner the accumulator still holds its initial 0 rather than a
            // value.
            accumulated = combiner.combine(accumulated, ZRVRationalNumber(text), first);
            first = false;
        };
        // Where absence is plain, the group's identifiers are read without being built.
        if (absentMeansAbsent(tmpl) && schlichteGruppe(tmpl, group)) {
            jedenPunkt(group, [&](int usb, const int* ind, std::size_t n) {
                hinzu(store_.getWert(tmpl, usb, ind, n));
                return false;
            });
            // The points were all read by jedenPunkt, so the identifier loop below is skipped for
            // this template.
            continue;
        }
        for (FieldGroupIterator it = group.iterator(); it.hasNext();) {
            RtInternalIdentifier id = it.nextIdentifier();
            // One unevaluable identifier aborts the whole aggregate and discards values combined
            // so far.
            if (!isEvaluable(id, false))
                return ZRVRationalNumber::ZAHL_UNGUELTIG;
            hinzu(store_.getWert(id));
        }
    }
    if (!incomplete)
        return accumulated;
    if (first)
        return ZRVRationalNumber(accumulated.getWert(), false, true, true);
    // Otherwise the combiner says in which directions the missing values could move its result.
    return ZRVRationalNumber(accumulated.getWert(), false, combiner.emptyMayIncrease(), combiner.emptyMayDecrease());
}

ZRVRationalNumber RuleOperations::getSumme(const IterationState& state, const TemplateList& list) const
{
    return combiningWalk(state, list, SummeCombiner());
}

ZRVRationalNumber RuleOperations::getMaxWertFeld(const IterationState& state, const TemplateList& list) const
{
    return combiningWalk(state, list, MaxWertCombiner());
}

ZRVRationalNumber RuleOperations::getMinWertFeld(const IterationState& state, const TemplateList& list) const
{
    return combiningWalk(state, list, MinWertCombiner());
}

namespace {

// Combines the values in their order; every value counts, equal ones too.
ZRVRationalNumber combineAll(const ZRVRationalNumber* begin, const ZRVRationalNumber* end,
                             const BedingungsOperatorHelper::Combiner& c)
{
    // An empty range returns this initial 0 with no flags.
    ZRVRationalNumber accumulated(0, false, false, false);
    bool first = true;
    for (const ZRVRationalNumber* value = begin; value != end; ++value) {
        accumulated = c.combine(accumulated, *value, first);
        first = false;
    }
    return accumulated;
}

} // namespace

ZRVRationalNumber RuleOperations::getMaxWert(std::initializer_list<ZRVRationalNumber> values)
{
    return combineAll(values.begin(), values.end(), MaxWertCombiner());
}

ZRVRationalNumber RuleOperations::getMaxWert(const std::vector<ZRVRationalNumber>& values)
{
    return combineAll(values.data(), values.data() + values.size(), MaxWertCombiner());
}

ZRVRationalNumber RuleOperations::getMinWert(std::initializer_list<ZRVRationalNumber> values)
{
    return combineAll(values.begin(), values.end(), MinWertCombiner());
}

ZRVRationalNumber RuleOperations::getMinWert(const std::vector<ZRVRationalNumber>& values)
{
    return combineAll(values.data(), values.data() + values.size(), MinWertCombiner());
}

// Only the first and last templates are paired: their iterators advance in step and stop when
// either runs out, so surplus points of the longer group add nothing. For example, values 2,3 and
// 4,5 give 2*4 + 3*5 = 23. Any narrowing marks the sum as possibly greater and possibly less.
ZRVRationalNumber RuleOperations::getSummeDerProdukte(const IterationState& state, const TemplateList& list) const
{
    if (list.empty())
        return ZRVRationalNumber(0, false, false, false);
    bool narrowed = false;
    std::vector<FieldGroupTemplate> groups;
    groups.reserve(list.size());
    for (const RtIdentifierTemplate& tmpl : list) {
        groups.emplace_back(tmpl, state);
        // The call stands before || so that every group is narrowed, even after one already was.
        narrowed = groups.back().narrowToData(store_, mask_, 0) || narrowed;
    }
    ZRVRationalNumber accumulated(0, false, false, false);
    FieldGroupIterator a = groups.front().iterator();
    FieldGroupIterator b = groups.back().iterator();
    while (a.hasNext() && b.hasNext()) {
        RtInternalIdentifier x = a.nextIdentifier();
        RtInternalIdentifier y = b.nextIdentifier();
        if (!isEvaluable(x, false) || !isEvaluable(y, false))
            return ZRVRationalNumber::ZAHL_UNGUELTIG;
        accumulated = accumulated + getRawNumber(x) * getRawNumber(y);
    }
    if (narrowed)
        return ZRVRationalNumber(accumulated.getWert(), false, true, true);
    return accumulated;
}

// Counts present points against the number of points the groups span before narrowing. A point
// first reported as state 1 is asked again with the second argument true and counts only if that
// gives 0.
ZRVRationalNumber RuleOperations::countPresent(const IterationState& state, const TemplateList& list) const
{
    // Field names that are not unique make the coverage test lenient.
    const bool lenient = !feldnamenEindeutig();
    long long total = 0;
    long long count = 0;
    for (const RtIdentifierTemplate& tmpl : list) {
        FieldGroupTemplate group(tmpl, state);
        // A group spanning a range of sub-areas cannot be counted when the store holds single
        // sub-areas only.
        if (group.usbSpansRange() && store_.isNurEinzelneUsb())
            return ZRVRationalNumber::ZAHL_UNGUELTIG;
        if (isPartialCheck() && groupNotCovered(group, lenient))
            return ZRVRationalNumber::ZAHL_UNGUELTIG;
        // Taken before narrowing, so points narrowToData drops still count as possible; for
        // example, 4 possible points with 2 present give 2 with mayBeGreater set.
        total += group.pointCount();
        group.narrowToData(store_, mask_, 0);
        group.attachDataFilter(store_);
        for (FieldGroupIterator it = group.iterator(); it.hasNext();) {
            RtInternalIdentifier id = it.nextIdentifier();
            int s = presenceState(id, false);
            if (s == 1)
                s = presenceState(id, true);
            if (s == 2)
                return ZRVRationalNumber::ZAHL_UNGUELTIG;
            if (s == 0)
                ++count;
        }
    }
    return anzahl(count, count < total);
}

// Counts group instances in which at least one field is present. total sums the possible
// instances, while count rises at most once per instance.
ZRVRationalNumber RuleOperations::countFilledGroupInstances(const IterationState& state, const TemplateMap& map) const
{
    const bool lenient = !feldnamenEindeutig();
    long long total = 0;
    long long count = 0;
    for (const auto& entry : map) {
        // The rules' group maps name fixed points only: one group instance
        // and one identifier per field, which the fields' templates hold
        // ready. Walking them directly gives what the field group list gives
        // (nothing to narrow, no filter on a single point) without building
        // it; a partial check takes the full way for its coverage tests.
        if (!isPartialCheck() && namesOnePoint(entry.first) &&
            std::all_of(entry.second.begin(), entry.second.end(), namesOnePoint)) {
            ++total;
            const RtInternalIdentifier& group = *entry.first.getFixedIdentifier();
            for (const RtIdentifierTemplate& field : entry.second) {
                const RtInternalIdentifier& fixed = *field.getFixedIdentifier();
                int s;
                // A field that does not share the group's leading levels is first moved into the
                // group instance, then asked for its presence.
                if (!sharesGroupLevels(group, fixed)) {
                    s = presenceState(inGroupInstance(group, fixed), false);
                } else if (absentMeansAbsent(field)) {
                    // Evaluable: the store alone answers, by the key the template keeps.
                    const IndexVector& ind = fixed.getIndices();
                    // The store's answer maps to state 0 when a value is there and 1 otherwise;
                    // state 2 cannot arise on this path.
                    s = store_.hatWertOderIstVorhanden(field, fixed.getUsbIndex(), ind.data(), ind.size()) ? 0 : 1;
                } else {
                    s = presenceState(fixed, false);
                }
                if (s == 2)
                    return ZRVRationalNumber::ZAHL_UNGUELTIG;
                if (s == 0) {
                    ++count;
                    // One present field settles the instance; the remaining fields of the entry
                    // are not asked.
                    break;
                }
            }
            continue;
        }
        FieldGroupList groups(entry.first, entry.second, state);
        if (isPartialCheck())
            for (const FieldGroupTemplate& group : groups.getGroups())
                if (groupNotCovered(group, lenient))
                    return ZRVRationalNumber::ZAHL_UNGUELTIG;
        // total counts the possible instances before narrowing, as in countPresent.
        total += groups.pointCount();
        groups.narrowToData(store_, mask_);
        RtInternalIdentifier id;
        while (groups.nextIdentifier(id)) {
            int s = presenceState(id, false);
            if (s == 2)
                return ZRVRationalNumber::ZAHL_UNGUELTIG;
            if (s == 0) {
                ++count;
                // The rest of this instance's fields are skipped, so one instance adds at most
                // one.
                groups.advanceGroupInstance();
            }
        }
    }
    return anzahl(count, count < total);
}

// Exactly one of text and number is non-null, as the two wrappers below pass them. Absent points
// and narrowing make the count possibly greater.
ZRVRationalNumber RuleOperations::countEquals(const IterationState& state, const TemplateList& list,
                                              const std::string* text, const ZRVRationalNumber* number) const
{
    long long count = 0;
    bool uncertain = false;
    for (const RtIdentifierTemplate& tmpl : list) {
        FieldGroupTemplate group(tmpl, state);
        if (group.usbSpansRange() && store_.isNurEinzelneUsb())
            return ZRVRationalNumber::ZAHL_UNGUELTIG;
        if (group.narrowToData(store_, mask_, 0))
            uncertain = true;
        for (FieldGroupIterator it = group.iterator(); it.hasNext();) {
            RtInternalIdentifier id = it.nextIdentifier();
            const int s = presenceState(id, false);
            if (s == 2)
                return ZRVRationalNumber::ZAHL_UNGUELTIG;
            if (s == 1) {
                uncertain = true;
                continue;
            }
            const std::string& value = store_.getWert(id);
            // With text the stored string must match byte for byte; with number an empty value
            // never matches, and any other value is parsed and compared as a number.
            if (text ? value == *text : (!value.empty() && ZRVRationalNumber(value) == *number))
                ++count;
        }
    }
    return anzahl(count, uncertain);
}

ZRVRationalNumber RuleOperations::countValueEquals(const std::string& text, const IterationState& state,
                                                   const TemplateList& list) const
{
    return countEquals(state, list, &text, nullptr);
}

ZRVRationalNumber RuleOperations::countValueEqualsNumber(const ZRVRationalNumber& number, const IterationState& state,
                                                         const TemplateList& list) const
{
    return countEquals(state, list, nullptr, &number);
}

// Counts the stored occurrences of the path in sub-area usb; an unknown sub-area gives 0. The
// count is always flagged as possibly greater.
ZRVRationalNumber RuleOperations::getGroupInstanceCount(const std::string& path, int usb) const
{
    if (isPartialCheck())
        return ZRVRationalNumber::ZAHL_UNGUELTIG;
    FieldValueStore::FormInstanzen scratch;
    // index is used only while scratch is alive.
    const FieldValueStore::FormInstanzen& index = groupOccurrences(store_, path, scratch);
    auto sub = index.find(usb);
    return anzahl(sub == index.end() ? 0 : static_cast<long long>(sub->second.size()), true);
}

ZRVRationalNumber RuleOperations::getUsbCount() const
{
    if (isPartialCheck())
        return ZRVRationalNumber::ZAHL_UNGUELTIG;
    // Not available under a partial check; otherwise the store's sub-area count, always flagged as
    // possibly greater.
    return anzahl(store_.getUsbAnzahl(), true);
}

bool RuleOperations::readPeriod(const RtInternalIdentifier& identifier, long& begin, long& end) const
{
    // Only a point in state 0 is read; otherwise begin and end are left untouched, so callers
    // initialise them.
    if (presenceState(identifier, false) != 0)
        return false;
    begin = tagesnummer(getDatumBereichBeginn(identifier));
    end = tagesnummer(getDatumBereichEnde(identifier));
    return true;
}

int RuleOperations::periodsOverlap(const IterationState& state, const TemplateList& list) const
{
    std::vector<DatumBereich> collected;
    // The callback returns true at the first period that overlaps any earlier one, which makes
    // found true. Points without a readable period are skipped and not collected.
    bool found = walk(
        state, list, Narrowing::Plain,
        [&](const RtInternalIdentifier& id) {
            long begin = 0;
            long end = 0;
            if (!readPeriod(id, begin, end))
                return false;
            DatumBereich period(begin, end, logger_);
            if (period.overlapsAny(collected))
                return true;
            collected.push_back(period);
            return false;
        },
        true);
    return found ? 0 : 2;
}

int RuleOperations::periodOverlapsAny(const IterationState& state, const TemplateList& a, const TemplateList& b) const
{
    // Only a present period is read.
    if (a.empty() || !store_.mayHold(a.front()))
        return 2;
    long begin = 0;
    long end = 0;
    // Only the first identifier of a's first template gives the reference period.
    if (!readPeriod(FieldGroupTemplate(a.front(), state).firstIdentifier(), begin, end))
        return 2;
    const DatumBereich first(begin, end, logger_);
    bool found = walk(
        state, b, Narrowing::PlainFiltered,
        [&](const RtInternalIdentifier& id) {
            long otherBegin = 0;
            long otherEnd = 0;
            // Points that are not present give false and the walk goes on; the first overlapping
            // period ends it.
            return readPeriod(id, otherBegin, otherEnd) && first.overlaps(DatumBereich(otherBegin, otherEnd, logger_));
        },
        true);
    return found ? 0 : 2;
}

} // namespace varnokrules_35_0

namespace varnokrules_35_0 {

// Compares the largest last-level index among present points with reach, the largest last-level
// upper bound among the templates. For example, rows up to 10 with row 7 the last filled give 7
// flagged as possibly greater; templates without levels are skipped.
ZRVRationalNumber RuleOperations::getMaxFilledIndex(const IterationState& state, const TemplateList& list) const
{
    int reach = 0;
    int largest = 0;
    for (const RtIdentifierTemplate& tmpl : list) {
        FieldGroupTemplate group(tmpl, state);
        if (group.levelCount() == 0)
            continue;
        reach = std::max(reach, group.getSpace().getUpper().back());
        group.narrowToDataPlain(store_);
        for (FieldGroupIterator it = group.iterator(); it.hasNext();) {
            RtInternalIdentifier id = it.nextIdentifier();
            const int s = presenceState(id, false);
            if (s == 2)
                return ZRVRationalNumber::ZAHL_UNGUELTIG;
            // Only present points with at least one index count; largest starts at 0, so no
            // present point gives 0.
            if (s == 0 && !id.getIndices().empty())
                largest = std::max(largest, id.getIndices().back());
        }
    }
    return anzahl(largest, largest < reach);
}

int RuleOperations::isNumberedConsecutively(const IterationState& state, const TemplateList& list) const
{
    std::set<int> rows;
    // The callback returns true on an unevaluable point, which stops the walk.
    bool unevaluable = walk(state, list, Narrowing::Plain, [&](const RtInternalIdentifier& id) {
        const int s = presenceState(id, false);
        if (s == 0 && !id.getIndices().empty())
            rows.insert(id.getIndices().back());
        return s == 2;
    });
    if (unevaluable)
        return 2;
    // n distinct ints with minimum 1 and maximum n cannot have a gap: {1,2,3} gives 1, {1,3} gives
    // 2, and no present row at all counts as consecutive.
    const bool consecutive = rows.empty() || (*rows.begin() == 1 && *rows.rbegin() == static_cast<int>(rows.size()));
    return consecutive ? 1 : 2;
}

} // namespace varnokrules_35_0
