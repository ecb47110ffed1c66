/*
 * Comparison, pattern and set-membership operations for generated rules, each forwarded to
 * RuleOperations and answering a condition result (0 holds, 1 holds weakly, 2 does not hold or
 * cannot be evaluated). Comparisons of values a rule has already read are static and touch no run
 * state. Operations that read fields at an iteration point, or that otherwise go through the run,
 * build a temporary RuleOperations over this context's objects for each call. Nothing here caches
 * a result between calls.
 */
#include "runtime/MainValidatorController.h"

namespace varnokrules_35_0 {

// This is static, so a rule may compare two numbers it computed itself, with no IterationState and
// no store involved.
int MainValidatorController::compareNumbers(int op, const ZRVRationalNumber& a, const ZRVRationalNumber& b)
{
    return RuleOperations::compareNumbers(op, a, b);
}

int MainValidatorController::compareDates(int op, const ZRVDate& a, const ZRVDate& b)
{
    return RuleOperations::compareDates(op, a, b);
}

int MainValidatorController::compareString(int op, const ZRVString& a, const std::string& b)
{
    return RuleOperations::compareString(op, a, b);
}

int MainValidatorController::compareStrings(int op, const ZRVString& a, const ZRVString& b)
{
    return RuleOperations::compareStrings(op, a, b);
}

int MainValidatorController::compareStringToValue(int op, const std::string& a, const ZRVString& b)
{
    return RuleOperations::compareStringToValue(op, a, b);
}

// Unlike the other comparisons, this one is a member, so the pattern test runs through a
// RuleOperations built over the run's store, metadata, mode and level mask.
int MainValidatorController::matchesPattern(int op, const ZRVString& value, const std::string& pattern) const
{
    return ruleOperations().matchesPattern(op, value, pattern);
}

// The element type of the set picks the overload: ZRVString sets here, ZRVRationalNumber sets in
// isNumberInSet, and plain std::string sets for the list forms below.
int MainValidatorController::isValueInSet(const IterationState& state, const RtIdentifierTemplate& tmpl,
                                          const std::set<ZRVString>& set) const
{
    return ruleOperations().isValueInSet(state, tmpl, set);
}

int MainValidatorController::isValueNotInSet(const IterationState& state, const RtIdentifierTemplate& tmpl,
                                             const std::set<ZRVString>& set) const
{
    return ruleOperations().isValueNotInSet(state, tmpl, set);
}

int MainValidatorController::isNumberInSet(const IterationState& state, const RtIdentifierTemplate& tmpl,
                                           const std::set<ZRVRationalNumber>& set) const
{
    return ruleOperations().isNumberInSet(state, tmpl, set);
}

int MainValidatorController::isNumberNotInSet(const IterationState& state, const RtIdentifierTemplate& tmpl,
                                              const std::set<ZRVRationalNumber>& set) const
{
    return ruleOperations().isNumberNotInSet(state, tmpl, set);
}

// Works on a whole template list at one point, where the single-field forms above take one
// template.
int MainValidatorController::anyValueNotInSet(const IterationState& state, const TemplateList& list,
                                              const std::set<std::string>& set) const
{
    return ruleOperations().anyValueNotInSet(state, list, set);
}

int MainValidatorController::noValueInSet(const IterationState& state, const TemplateList& list,
                                          const std::set<std::string>& set) const
{
    return ruleOperations().noValueInSet(state, list, set);
}

int MainValidatorController::anyValueAmong(const IterationState& state, const TemplateList& a,
                                           const TemplateList& b) const
{
    return ruleOperations().anyValueAmong(state, a, b);
}

int MainValidatorController::hasDuplicateValues(const IterationState& state, const TemplateList& list) const
{
    return ruleOperations().hasDuplicateValues(state, list);
}

} // namespace varnokrules_35_0

namespace varnokrules_35_0 {

int MainValidatorController::noValueAmong(const IterationState& state, const TemplateList& a,
                                          const TemplateList& b) const
{
    return ruleOperations().noValueAmong(state, a, b);
}

int MainValidatorController::anyValueNotAmong(const IterationState& state, const TemplateList& a,
                                              const TemplateList& b) const
{
    return ruleOperations().anyValueNotAmong(state, a, b);
}

int MainValidatorController::firstTextPrefixDiffers(const IterationState& state, const TemplateList& list) const
{
    return ruleOperations().firstTextPrefixDiffers(state, list);
}

// The two maps and `done` belong to the caller and are filled in place. Because the RuleOperations
// is rebuilt on every call, these are what carry the rows already seen from one call to the next.
int MainValidatorController::findEqualRows(const IterationState& state, const TemplateList& list, int levelCount,
                                           std::map<IndexVector, std::vector<std::string>>& equalRows,
                                           std::map<IndexVector, std::vector<std::string>>& uniqueRows,
                                           bool& done) const
{
    return ruleOperations().findEqualRows(state, list, levelCount, equalRows, uniqueRows, done);
}

} // namespace varnokrules_35_0
