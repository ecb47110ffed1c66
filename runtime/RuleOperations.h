#pragma once

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <boost/dynamic_bitset.hpp>

#include "runtime/IterationState.h"
#include "runtime/RtIdentifierTemplate.h"
#include "runtime/RtInternalIdentifier.h"
#include "runtime/ZRVDate.h"
#include "runtime/ZRVRationalNumber.h"
#include "runtime/ZRVString.h"

namespace varnokrules_35_0 {

class FieldGroupTemplate;
class FieldValueStore;
class IMetaDataValidierung;
class ValidationLogger;
class ValidierungsModus;

namespace BedingungsOperatorHelper {
class Combiner;
}

// The operations that generated rules evaluate their conditions with:
// presence predicates, value reads, comparisons and aggregates over the
// field value store of one run. Answers are condition results (0 holds,
// 1 holds weakly, 2 does not hold or cannot be evaluated) or rule values
// with their uncertainty flags. The rule context forwards to one of these,
// built over its own members; the object holds references only, costs
// nothing to build and never changes the store. One object serves one
// thread (it remembers one metadata answer, see feldnamenEindeutig).
class RuleOperations {
public:
    using TemplateList = std::vector<RtIdentifierTemplate>;
    using TemplateMap = std::map<RtIdentifierTemplate, TemplateList>;

    // `levelMask` is the partial-check level mask: empty in a full check.
    // `logger` is handed to period values only and may be null.
    RuleOperations(const FieldValueStore& store, const IMetaDataValidierung& meta, const ValidierungsModus& modus,
                   const boost::dynamic_bitset<>& levelMask, const ValidationLogger* logger = nullptr)
        : store_(store), meta_(meta), modus_(modus), mask_(levelMask), logger_(logger)
    {
    }

    // Whether a partial check is running.
    bool isPartialCheck() const { return !mask_.empty(); }

    // --- presence ---
    // Whether the identifier may be read: not dropped by the formal check
    // and, in a partial check, among the identifiers the check names.
    bool isEvaluable(const RtInternalIdentifier& identifier, bool lenient) const;
    // 0 present, 1 absent, 2 not evaluable.
    int presenceState(const RtInternalIdentifier& identifier, bool strict) const;
    // 0 when every identifier is present (also for an empty list), else 2.
    int allPresent(const IterationState& state, const TemplateList& list) const;
    // 1 when every identifier is absent (strict; also for an empty list), else 2.
    int nonePresent(const IterationState& state, const TemplateList& list) const;
    // 0 when some identifier is present, else 2.
    int anyPresent(const IterationState& state, const TemplateList& list) const;
    // 1 when among the evaluable identifiers some are present and some absent, else 2.
    int partlyPresent(const IterationState& state, const TemplateList& list) const;
    // 1 when some identifier is absent (strict), else 2.
    int anyAbsent(const IterationState& state, const TemplateList& list) const;
    // 0 when at least two identifiers are present, else 2.
    int severalPresent(const IterationState& state, const TemplateList& list) const;
    // 1 when none is present, 0 when two or more are, 2 when exactly one is.
    int notExactlyOnePresent(const IterationState& state, const TemplateList& list) const;
    // 0 when the group instance occurs (0 for instance or sub-area: any), else 2.
    int isGroupPresent(const std::string& path, int lfdNr, int usb) const;
    // As isGroupPresent; a keyed template or point resolves the instance by its key.
    int isGroupInstancePresent(const std::string& path, int lfdNr, int usb, const IterationState& state,
                               const RtIdentifierTemplate& tmpl) const;
    // 1 when the group instance does not occur, 2 when it does; 2 in a partial check.
    int isGroupAbsent(const std::string& path, int lfdNr, int usb, const IterationState& state,
                      const RtIdentifierTemplate& tmpl) const;
    // 1 when the group's instances in sub-area `usb` are not numbered 1 to n; else 2.
    int hasNumberingGap(const std::string& path, int lfdNr, int usb, const IterationState& state,
                        const RtIdentifierTemplate& tmpl) const;
    // 1 when the internal sub-area numbers of the group are not 1 to n; 2
    // otherwise, without the group and in a partial check.
    int hasRenumberedGap(const std::string& path) const;
    // 1 when the point's row is filled and every listed field of the row before is absent; else 2.
    int rowAfterEmptyRow(const IterationState& state, const TemplateList& list) const;
    // Largest recorded index at `position` (0 the instance number); 1 when none.
    int getMaxIndex(int position) const;
    // Largest recorded row count.
    int getMaxRowCount() const;

    // --- value reads ---
    // The identifier a single template names at the point.
    RtInternalIdentifier makeIdentifier(const IterationState& state, const RtIdentifierTemplate& tmpl) const;
    ZRVString getString(const IterationState& state, const RtIdentifierTemplate& tmpl) const;
    // Invalid when not evaluable, empty when absent or empty, else the text.
    ZRVString getString(const RtInternalIdentifier& identifier) const;
    ZRVRationalNumber getNumber(const IterationState& state, const RtIdentifierTemplate& tmpl) const;
    ZRVRationalNumber getNumber(const RtInternalIdentifier& identifier) const;
    ZRVDate getDate(const IterationState& state, const RtIdentifierTemplate& tmpl) const;
    ZRVDate getDate(const RtInternalIdentifier& identifier) const;
    ZRVRationalNumber getAbsoluteNumber(const IterationState& state, const RtIdentifierTemplate& tmpl) const;
    // Length of the text (code points in UTF-8 rule sets, else bytes).
    ZRVRationalNumber getLength(const IterationState& state, const RtIdentifierTemplate& tmpl) const;
    // Characters [from, to) of the field's text, with the text's flags.
    ZRVString getSubstring(const RtInternalIdentifier& identifier, int from, int to) const;
    // The substring's value when it is digits only, else 0.
    ZRVRationalNumber getSubstringNumber(const RtInternalIdentifier& identifier, int from, int to) const;
    // First and second date of a period field.
    ZRVDate getDatumBereichBeginn(const RtInternalIdentifier& identifier) const;
    ZRVDate getDatumBereichEnde(const RtInternalIdentifier& identifier) const;
    ZRVDate getCurrentDate() const;
    ZRVDate getVZDatum() const;
    // The text read with a date format; no date for "" or an unreadable text.
    ZRVDate parseDate(const std::string& text, const std::string& format) const;
    ZRVDate getDateWithFormat(const RtInternalIdentifier& identifier, bool earliest, const std::string& format) const;
    // Invalid unless present; else the identifier's first index.
    ZRVRationalNumber getInstanceNumber(const RtInternalIdentifier& identifier) const;
    // The store's text as a number without the evaluability test.
    ZRVRationalNumber getRawNumber(const RtInternalIdentifier& identifier) const;

    // Date and number helpers without the store.
    static ZRVDate makeDate(const ZRVRationalNumber& day, const ZRVRationalNumber& month,
                            const ZRVRationalNumber& year);
    static ZRVDate makeDateFromCentury(const ZRVRationalNumber& day, const ZRVRationalNumber& month,
                                       const ZRVRationalNumber& century, const ZRVRationalNumber& yearInCentury);
    static ZRVRationalNumber getYear(const ZRVDate& d);
    static ZRVRationalNumber getMonth(const ZRVDate& d);
    static ZRVRationalNumber getDay(const ZRVDate& d);
    static ZRVRationalNumber getQuarter(const ZRVDate& d);
    static ZRVRationalNumber diffYears(const ZRVDate& a, const ZRVDate& b);
    static ZRVRationalNumber diffMonths(const ZRVDate& a, const ZRVDate& b);
    static ZRVRationalNumber diffDays(const ZRVDate& a, const ZRVDate& b);
    static int hasDateValue(const ZRVDate& d);
    static int isDateEmpty(const ZRVDate& d);

    // --- comparisons ---
    static int compareNumbers(int op, const ZRVRationalNumber& a, const ZRVRationalNumber& b);
    static int compareDates(int op, const ZRVDate& a, const ZRVDate& b);
    static int compareString(int op, const ZRVString& a, const std::string& b);
    static int compareStrings(int op, const ZRVString& a, const ZRVString& b);
    static int compareStringToValue(int op, const std::string& a, const ZRVString& b);
    // Code 12: 0 when the text does not match; other codes: 0 when it matches.
    int matchesPattern(int op, const ZRVString& value, const std::string& pattern) const;
    int isValueInSet(const IterationState& state, const RtIdentifierTemplate& tmpl, const std::set<ZRVString>& set) const;
    int isValueNotInSet(const IterationState& state, const RtIdentifierTemplate& tmpl,
                        const std::set<ZRVString>& set) const;
    int isNumberInSet(const IterationState& state, const RtIdentifierTemplate& tmpl,
                      const std::set<ZRVRationalNumber>& set) const;
    int isNumberNotInSet(const IterationState& state, const RtIdentifierTemplate& tmpl,
                         const std::set<ZRVRationalNumber>& set) const;
    int anyValueNotInSet(const IterationState& state, const TemplateList& list, const std::set<std::string>& set) const;
    int noValueInSet(const IterationState& state, const TemplateList& list, const std::set<std::string>& set) const;
    int anyValueAmong(const IterationState& state, const TemplateList& a, const TemplateList& b) const;
    int hasDuplicateValues(const IterationState& state, const TemplateList& list) const;
    // noValueInSet and anyValueNotInSet over the present values of list `b`:
    // 2 when a field of `b` cannot be evaluated, 1 instead of 0 when one is absent.
    int noValueAmong(const IterationState& state, const TemplateList& a, const TemplateList& b) const;
    int anyValueNotAmong(const IterationState& state, const TemplateList& a, const TemplateList& b) const;
    // With two present fields: 0 when the second's text differs from the
    // first four characters of the first's, else 2.
    int firstTextPrefixDiffers(const IterationState& state, const TemplateList& list) const;
    // Once per rule (`done` remembers it) sorts the points of the listed
    // fields, cut to their first `levelCount` levels (sub-area first; all for
    // 0 or less), by their value tuples: into `equalRows` when another point
    // holds the same tuple, else `uniqueRows`. Answers 0 when the state's
    // point lies in `equalRows`, 1 in `uniqueRows`, else 2; 2 without sorting
    // when a field cannot be evaluated.
    int findEqualRows(const IterationState& state, const TemplateList& list, int levelCount,
                      std::map<IndexVector, std::vector<std::string>>& equalRows,
                      std::map<IndexVector, std::vector<std::string>>& uniqueRows, bool& done) const;

    // --- aggregates ---
    ZRVRationalNumber getSumme(const IterationState& state, const TemplateList& list) const;
    ZRVRationalNumber getMaxWertFeld(const IterationState& state, const TemplateList& list) const;
    ZRVRationalNumber getMinWertFeld(const IterationState& state, const TemplateList& list) const;
    // The largest (smallest) of `values`, walked in their order: invalid and
    // the flag towards the far side are ORed over all values, the other flag
    // is that of the value chosen (of equal values the later one); a value
    // that is not a number makes the result not a number; no values give 0
    // without flags. Equal values all count, so an invalid value is never
    // lost behind an equal valid one.
    static ZRVRationalNumber getMaxWert(std::initializer_list<ZRVRationalNumber> values);
    static ZRVRationalNumber getMaxWert(const std::vector<ZRVRationalNumber>& values);
    static ZRVRationalNumber getMinWert(std::initializer_list<ZRVRationalNumber> values);
    static ZRVRationalNumber getMinWert(const std::vector<ZRVRationalNumber>& values);
    ZRVRationalNumber getSummeDerProdukte(const IterationState& state, const TemplateList& list) const;
    ZRVRationalNumber countPresent(const IterationState& state, const TemplateList& list) const;
    ZRVRationalNumber countFilledGroupInstances(const IterationState& state, const TemplateMap& map) const;
    ZRVRationalNumber countValueEquals(const std::string& text, const IterationState& state,
                                       const TemplateList& list) const;
    ZRVRationalNumber countValueEqualsNumber(const ZRVRationalNumber& number, const IterationState& state,
                                             const TemplateList& list) const;
    ZRVRationalNumber getGroupInstanceCount(const std::string& path, int usb) const;
    ZRVRationalNumber getUsbCount() const;
    // Largest last index of a present field; may be greater when the lists
    // reach further; invalid when a field cannot be evaluated.
    ZRVRationalNumber getMaxFilledIndex(const IterationState& state, const TemplateList& list) const;
    // 1 when the rows of the present fields are 1 to n; else, or when a field
    // cannot be evaluated, 2.
    int isNumberedConsecutively(const IterationState& state, const TemplateList& list) const;
    int periodsOverlap(const IterationState& state, const TemplateList& list) const;
    int periodOverlapsAny(const IterationState& state, const TemplateList& a, const TemplateList& b) const;

private:
    enum class Narrowing { None, Partial, Plain, PlainFiltered };
    // Which templates a walk leaves out: none; those of fields the store holds nothing of; those
    // of them whose identifiers read as absent and evaluable (absentMeansAbsent(tmpl)).
    enum class Skip { Nothing, NotHeld, NotHeldAndPlain };
    template <typename Visit>
    bool walk(const IterationState& state, const TemplateList& list, Narrowing narrowing, Visit&& visit,
              bool heldFieldsOnly = false) const;
    // As walk, for a presence test: `visit(state)` gets, for each identifier, `state(strict)`
    // answering presenceState(identifier, strict). Where absence is plain for the template, its
    // one identifier at the point, if plain, is looked up in the store without being built.
    template <typename Visit>
    bool walkPresence(const IterationState& state, const TemplateList& list, Narrowing narrowing, Visit&& visit,
                      Skip skip = Skip::Nothing) const;
    // The identifiers of one template of a walk.
    template <typename Visit>
    bool walkTemplate(const IterationState& state, const RtIdentifierTemplate& tmpl, Narrowing narrowing,
                      Visit&& visit) const;
    // Every identifier of a template that the store holds nothing of reads as absent and
    // evaluable: a full check (no partial mask) with no dropped values.
    bool absentMeansAbsent() const;
    // The same for the identifiers of one template: a full check in which no value of the
    // template's path was dropped (for a template with a key: no value at all) and, where a
    // strict test is lenient, no group instance holds a dropped value.
    bool absentMeansAbsent(const RtIdentifierTemplate& tmpl) const;
    // The same where the formal check dropped some value.
    bool absentMeansAbsentTrotzVerworfener(const RtIdentifierTemplate& tmpl) const;
    // The template's one identifier at the point reads as empty without a lookup: a plain
    // template of a field the store holds nothing of, where absence is plain.
    bool leerOhneLesen(const IterationState& state, const RtIdentifierTemplate& tmpl) const;
    // The internal text (empty when absent) of the template's one identifier at the point, read
    // without building it where absence is plain for the template and the identifier is plain;
    // null otherwise.
    const std::string* leseSchlicht(const IterationState& state, const RtIdentifierTemplate& tmpl) const;
    // The date a present text of the field `pfad` gives.
    ZRVDate datumAus(const std::string& text, const std::string& pfad) const;
    bool narrow(FieldGroupTemplate& group, Narrowing narrowing) const;
    bool groupNotCovered(const FieldGroupTemplate& group, bool lenient) const;
    bool isRelevant(const RtInternalIdentifier& identifier) const;
    ZRVRationalNumber combiningWalk(const IterationState& state, const TemplateList& list,
                                    const BedingungsOperatorHelper::Combiner& combiner) const;
    ZRVRationalNumber countEquals(const IterationState& state, const TemplateList& list, const std::string* text,
                                  const ZRVRationalNumber* number) const;
    bool isNumberField(const std::string& path) const;
    const std::string& presentText(const RtInternalIdentifier& identifier) const;
    ZRVDate periodBound(const RtInternalIdentifier& identifier, bool begin) const;
    bool hasUtf8() const;
    // The present values of `list` into `texts`; false when a field cannot be
    // evaluated; `absent` tells whether one was absent.
    bool collectValues(const IterationState& state, const TemplateList& list, std::set<std::string>& texts,
                       bool& absent) const;
    bool readPeriod(const RtInternalIdentifier& identifier, long& begin, long& end) const;
    // The metadata's unique-names switch, asked once per object: a strict
    // presence test needs it for every identifier of a walk, and the metadata
    // answers it with a keyed lookup.
    bool feldnamenEindeutig() const;

    const FieldValueStore& store_;
    const IMetaDataValidierung& meta_;
    const ValidierungsModus& modus_;
    const boost::dynamic_bitset<>& mask_;
    const ValidationLogger* logger_;
    mutable signed char feldnamenEindeutig_ = -1; // -1 not asked yet
};

} // namespace varnokrules_35_0
