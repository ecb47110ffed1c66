#pragma once

#include <stdexcept>
#include <string>

#include "runtime/RtInternalIdentifier.h"
#include "runtime/RuntimeController.h"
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
        if (&regelPfad != &regelPfad_) {
            regelPfad_ = regelPfad;
        }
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

    const std::string& getCurrentRule() const { return regelPfad_; }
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

private:
    // The identifier of a finding on `fieldId` at `point`.
    RtInternalIdentifier findingIdentifier(const std::string& fieldId, const IterationState& point) const;
    // Steps shared by findings and evaluation errors; `text` is already filled.
    void melde(const RtInternalIdentifier& feld, const IterationState& point, const std::string& ruleNumber,
               const std::string& text);
    std::string resolvePlaceholder(const IterationState& point, const std::string& platzhalter) const;
    // The identifier of a template text at `point`, its path a unique name where it names a field.
    RtInternalIdentifier templateIdentifier(const std::string& text, const IterationState& point) const;

    std::string regelPfad_;
    int keepIterationUsb_;
    int regelArt_;
    CheckCommand* command_;
};

} // namespace varnokrules_35_0
