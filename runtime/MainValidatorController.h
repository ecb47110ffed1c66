#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/PfadSchluessel.h"
#include "runtime/RtInternalIdentifier.h"
#include "runtime/RuntimeController.h"
#include "runtime/RuleOperations.h"
#include "runtime/ValidationLogger.h"

namespace varnokrules_35_0 {

class CheckCommand;
class IterationState;
class ZRVString;

// The rule context of one run: every generated rule receives it, declares
// itself to it, asks it about the run's values and reports its findings
// through it. Lives on the stack of the run for one call of the rule set and
// belongs to that run's thread.
//
// The rule operations (presence predicates, value reads, comparisons, sums
// and the field-group walks) are members too; each topic is declared in its
// own block below and defined in its own MainValidatorController<Topic>.cpp.
class MainValidatorController : public RuntimeController {
public:
    // Nothing is owned; all objects outlive the context. `command` may be null
    // for a context that reports no formal errors of rules.
    MainValidatorController(IErgebnis* ergebnis, FieldValueStore* store, ValidationLogger* logger,
                            ValidierungsModus* modus, IMetaDataValidierung* meta, CheckCommand* command);
    ~MainValidatorController() override;

    // ---- Rule declaration and findings -------------------------------------

    // First statement of every rule: its path, its kind (0 error, else hint)
    // and the keep-iteration-sub-area flag (0: a finding takes the sub-area
    // of its iteration point).
    void setCurrentRule(const std::string& regelPfad, const int& regelArt, int flag) {
        if (&regelPfad != &eigenerRegelPfad_) {
            eigenerRegelPfad_ = regelPfad;
        }
        setCurrentRuleKept(eigenerRegelPfad_, regelArt, flag);
    }
    // The same without a copy of the path: the context refers to `regelPfad`, which must
    // outlive the context's use of it (a rule's static declaration does).
    void setCurrentRuleKept(const std::string& regelPfad, const int& regelArt, int flag) {
        regelPfad_ = &regelPfad;
        regelArt_ = regelArt;
        keepIterationUsb_ = flag;
    }
    // Reports one finding of the running rule on field `fieldId` (unique
    // name) at `point`: an error for rule kind 0, a hint otherwise, with the
    // message's placeholders filled for the point. Failures of the sink, the
    // logger or an unknown field id propagate.
    void reportFinding(const std::string& fieldId, const IterationState& point, const std::string& ruleNumber,
                       const std::string& message);
    // Reports a runtime error caught inside the running rule as its finding,
    // "Es trat ein Fehler beim Auswerten der Datenprüfung auf: " + what().
    // The error text never makes this throw: when its placeholders cannot be
    // filled or it cannot be transcoded it is reported as it stands.
    void reportEvaluationException(const std::string& fieldId, const IterationState& point,
                                   const std::string& ruleNumber, const std::runtime_error& fehler);
    // Tells the rule logger that the running rule is not evaluated and why.
    void ruleNotEvaluated(const std::string& text) override;
    // Tells the rule logger that the running rule is being examined.
    void ruleChecked() const;
    // The message with every "$...$" placeholder resolved at `point`.
    // Failures of a placeholder arrive as std::runtime_error.
    std::string fillPlaceholders(const IterationState& point, const std::string& message) const;
    // Partial check only: derives the level mask from the store's relevant
    // identifiers and tells the store that the partial check is prepared.
    void preparePartialCheck();
    // Evaluates the caller's application condition `name` for the identifier:
    // 0 holds, 2 does not. A missing condition or one that throws raises
    // ValidatorException.
    int evaluateApplikationsBed(const std::string& name, const RtInternalIdentifier& identifier);
    // Reports formal error `fehlerId` under `key` for the field at `point`
    // through the run's command and marks the value not evaluable.
    void reportFormalError(const std::string& fieldId, const IterationState& point, const std::string& key,
                           int fehlerId, int kategorie);

    // ---- Rule timing (around every rule call of the rule lists) -------------

    // The start point of the rule's time measurement; no clock read with trace off.
    ValidationLogger::Zeitpunkt startRuleTimer() const { return logger_->startTimer(); }
    // Logs the rule's elapsed time with its instance number; nothing with trace off.
    void logRuleTime(const std::string& ruleName, int instance, ValidationLogger::Zeitpunkt start) const {
        logger_->logRuleElapsed(ruleName, instance, start);
    }

    // ---- State of the running rule -----------------------------------------

    const std::string& getCurrentRule() const { return *regelPfad_; }
    int getRuleKind() const { return regelArt_; }
    int getKeepIterationUsb() const { return keepIterationUsb_; }

    // Read results for a field that cannot be evaluated (empty text flagged
    // invalid) and for an absent one (empty text flagged empty).
    static const ZRVString& ungueltigerText();
    static const ZRVString& leererText();

    // ---- Rule operations ----------------------------------------------------
    // Presence predicates      -> MainValidatorControllerPresence.cpp
    // Value reads              -> MainValidatorControllerReads.cpp
    // Comparisons              -> MainValidatorControllerComparisons.cpp
    // Sums, minima, maxima     -> MainValidatorControllerAggregates.cpp
    // Field-group walks        -> MainValidatorControllerFieldGroups.cpp

    // The operations below answer condition results (0 holds, 1 holds weakly,
    // 2 does not hold or cannot be evaluated) or rule values with their
    // uncertainty flags; RuleOperations.h states each promise. Template lists
    // are the rule's own, passed by reference and never copied.
    using TemplateList = RuleOperations::TemplateList;
    using TemplateMap = RuleOperations::TemplateMap;

    // The rule operations over this run's store, metadata, mode and level mask.
    RuleOperations ruleOperations() const {
        return RuleOperations(*store_, *meta_, *modus_, levelMask_, logger_);
    }

    // Presence predicates.
    int allPresent(const IterationState& state, const TemplateList& list) const;
    int nonePresent(const IterationState& state, const TemplateList& list) const;
    int anyPresent(const IterationState& state, const TemplateList& list) const;
    int partlyPresent(const IterationState& state, const TemplateList& list) const;
    int anyAbsent(const IterationState& state, const TemplateList& list) const;
    int severalPresent(const IterationState& state, const TemplateList& list) const;
    int notExactlyOnePresent(const IterationState& state, const TemplateList& list) const;
    int isGroupPresent(const std::string& path, int lfdNr, int usb) const;
    int isGroupInstancePresent(const std::string& path, int lfdNr, int usb, const IterationState& state,
                               const RtIdentifierTemplate& tmpl) const;
    int isGroupAbsent(const std::string& path, int lfdNr, int usb, const IterationState& state,
                      const RtIdentifierTemplate& tmpl) const;
    int hasNumberingGap(const std::string& path, int lfdNr, int usb, const IterationState& state,
                        const RtIdentifierTemplate& tmpl) const;
    int hasRenumberedGap(const std::string& path) const;
    // Writes "zeilenNichtAufsteigend" at debug first.
    int rowAfterEmptyRow(const IterationState& state, const TemplateList& list) const;
    // Largest index of position `position` (0: the instance level) in the data; 1 when none.
    int getMaxIndex(int position) const {
        if (position < 0) return 1;
        const std::vector<int>& jeEbene = *maxIndexJeEbene_;
        return static_cast<std::size_t>(position) < jeEbene.size() ? jeEbene[static_cast<std::size_t>(position)] : 1;
    }
    int getMaxRowCount() const { return *maxZeile_; }

    // Value reads.
    RtInternalIdentifier makeIdentifier(const IterationState& state, const RtIdentifierTemplate& tmpl) const;
    ZRVRationalNumber getNumber(const IterationState& state, const RtIdentifierTemplate& tmpl) const;
    ZRVString getString(const IterationState& state, const RtIdentifierTemplate& tmpl) const;
    ZRVDate getDate(const IterationState& state, const RtIdentifierTemplate& tmpl) const;
    ZRVRationalNumber getAbsoluteNumber(const IterationState& state, const RtIdentifierTemplate& tmpl) const;
    ZRVRationalNumber getLength(const IterationState& state, const RtIdentifierTemplate& tmpl) const;
    ZRVString getSubstring(const RtInternalIdentifier& identifier, int from, int to) const;
    ZRVRationalNumber getSubstringNumber(const RtInternalIdentifier& identifier, int from, int to) const;
    ZRVDate getDatumBereichBeginn(const RtInternalIdentifier& identifier) const;
    ZRVDate getDatumBereichEnde(const RtInternalIdentifier& identifier) const;
    ZRVDate getCurrentDate() const;
    ZRVDate getVZDatum() const;
    ZRVDate parseDate(const std::string& text, const std::string& format) const;
    ZRVDate getDateWithFormat(const RtInternalIdentifier& identifier, bool earliest, const std::string& format) const;
    ZRVRationalNumber getInstanceNumber(const IterationState& state, const RtIdentifierTemplate& tmpl) const;
    ZRVRationalNumber getRawNumber(const RtInternalIdentifier& identifier) const;
    // Field roundings: down, up, half away from zero, to `places` decimals.
    ZRVRationalNumber abrundenFeld(const RtInternalIdentifier& identifier, int places) const;
    ZRVRationalNumber aufrundenFeld(const RtInternalIdentifier& identifier, int places) const;
    ZRVRationalNumber rundenFeld(const RtInternalIdentifier& identifier, int places) const;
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
    static ZRVRationalNumber abrunden(const ZRVRationalNumber& n, int places);
    static ZRVRationalNumber aufrunden(const ZRVRationalNumber& n, int places);
    static ZRVRationalNumber runden(const ZRVRationalNumber& n, int places);
    static ZRVRationalNumber getAbsoluteValue(const ZRVRationalNumber& n);

    // Comparisons; `op` is the operator code the rule was generated with.
    static int compareNumbers(int op, const ZRVRationalNumber& a, const ZRVRationalNumber& b);
    static int compareDates(int op, const ZRVDate& a, const ZRVDate& b);
    static int compareString(int op, const ZRVString& a, const std::string& b);
    static int compareStrings(int op, const ZRVString& a, const ZRVString& b);
    static int compareStringToValue(int op, const std::string& a, const ZRVString& b);
    int matchesPattern(int op, const ZRVString& value, const std::string& pattern) const;
    int isValueInSet(const IterationState& state, const RtIdentifierTemplate& tmpl,
                     const std::set<ZRVString>& set) const;
    int isValueNotInSet(const IterationState& state, const RtIdentifierTemplate& tmpl,
                        const std::set<ZRVString>& set) const;
    int isNumberInSet(const IterationState& state, const RtIdentifierTemplate& tmpl,
                      const std::set<ZRVRationalNumber>& set) const;
    int isNumberNotInSet(const IterationState& state, const RtIdentifierTemplate& tmpl,
                         const std::set<ZRVRationalNumber>& set) const;
    int anyValueNotInSet(const IterationState& state, const TemplateList& list,
                         const std::set<std::string>& set) const;
    int noValueInSet(const IterationState& state, const TemplateList& list, const std::set<std::string>& set) const;
    int anyValueAmong(const IterationState& state, const TemplateList& a, const TemplateList& b) const;
    int hasDuplicateValues(const IterationState& state, const TemplateList& list) const;
    int noValueAmong(const IterationState& state, const TemplateList& a, const TemplateList& b) const;
    int anyValueNotAmong(const IterationState& state, const TemplateList& a, const TemplateList& b) const;
    int firstTextPrefixDiffers(const IterationState& state, const TemplateList& list) const;
    // 0 when the point's row holds the same values as another row, 1 when not, 2 off the rows.
    int findEqualRows(const IterationState& state, const TemplateList& list, int levelCount,
                      std::map<IndexVector, std::vector<std::string>>& equalRows,
                      std::map<IndexVector, std::vector<std::string>>& uniqueRows, bool& done) const;

    // Sums, minima, maxima, counts and periods.
    ZRVRationalNumber getSumme(const IterationState& state, const TemplateList& list) const;
    ZRVRationalNumber getMaxWertFeld(const IterationState& state, const TemplateList& list) const;
    ZRVRationalNumber getMinWertFeld(const IterationState& state, const TemplateList& list) const;
    // Over value lists that keep equal values (a rule writes getMaxWert({d, zero})).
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
    ZRVRationalNumber getMaxFilledIndex(const IterationState& state, const TemplateList& list) const;
    int isNumberedConsecutively(const IterationState& state, const TemplateList& list) const;
    int periodsOverlap(const IterationState& state, const TemplateList& list) const;
    int periodOverlapsAny(const IterationState& state, const TemplateList& a, const TemplateList& b) const;
    // False, after reporting the rule as not evaluated, when a sub-area index
    // field of the data held no valid number; true otherwise.
    bool checkUsbIndexFields();
    // Accessors of the context's parts.
    const ValidationLogger* getValidationLogger() const { return logger_; }
    const FieldValueStore* getFieldValueStore() const { return store_; }
    // False when the declaration holds nothing under the template's path: no identifier of it
    // can be present. True says only that one may be.
    bool mayHold(const RtIdentifierTemplate& tmpl) const {
        return pfadBitGesetzt(gehaltenePfade_, tmpl.getPfadSchluessel());
    }
    int getMaxUsb() const;

private:
    // The store's extent and held-path bits, read in place (FieldValueStore::maxIndexJeEbene,
    // maxZeileStelle, gemerktePfadWoerter).
    const std::vector<int>* maxIndexJeEbene_;
    const int* maxZeile_;
    const std::uint64_t* gehaltenePfade_;
    // The identifier of a finding on `fieldId` at `point`.
    RtInternalIdentifier findingIdentifier(const std::string& fieldId, const IterationState& point) const;
    // Steps shared by findings and evaluation errors; `text` is already filled.
    void melde(const RtInternalIdentifier& feld, const IterationState& point, const std::string& ruleNumber,
               const std::string& text);
    std::string resolvePlaceholder(const IterationState& point, const std::string& platzhalter) const;
    // The identifier of a template text at `point`, its path a unique name where it names a field.
    RtInternalIdentifier templateIdentifier(const std::string& text, const IterationState& point) const;

    // The running rule's path: eigenerRegelPfad_ or the rule's own text.
    std::string eigenerRegelPfad_;
    const std::string* regelPfad_;
    int keepIterationUsb_;
    int regelArt_;
    CheckCommand* command_;
};

} // namespace varnokrules_35_0
