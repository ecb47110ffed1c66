/*
 * Sums, extremes, counts, overlap checks and numbering checks that generated rules call on the
 * context, each handed straight to RuleOperations. Member versions build a fresh RuleOperations
 * for every call from the run's store, metadata, mode, level mask and logger, so each call sees
 * the level mask as it stands at that moment. Static versions need no run at all. The context adds
 * no logic of its own here, keeps no state between these calls and catches nothing, so any
 * exception from RuleOperations reaches the rule.
 */
#include "runtime/MainValidatorController.h"

namespace varnokrules_35_0 {

ZRVRationalNumber MainValidatorController::getSumme(const IterationState& state, const TemplateList& list) const
{
    // The temporary RuleOperations lives only for this call. The returned number carries whatever
    // uncertainty flags the operation set on it.
    return ruleOperations().getSumme(state, list);
}

ZRVRationalNumber MainValidatorController::getMaxWertFeld(const IterationState& state, const TemplateList& list) const
{
    return ruleOperations().getMaxWertFeld(state, list);
}

ZRVRationalNumber MainValidatorController::getMinWertFeld(const IterationState& state, const TemplateList& list) const
{
    return ruleOperations().getMinWertFeld(state, list);
}

// The initializer_list overload lets a rule write a brace list such as getMaxWert({d, zero}).
// Equal values stay in the list, and both overloads reach RuleOperations without touching the
// context.
ZRVRationalNumber MainValidatorController::getMaxWert(std::initializer_list<ZRVRationalNumber> values)
{
    return RuleOperations::getMaxWert(values);
}

ZRVRationalNumber MainValidatorController::getMaxWert(const std::vector<ZRVRationalNumber>& values)
{
    return RuleOperations::getMaxWert(values);
}

ZRVRationalNumber MainValidatorController::getMinWert(std::initializer_list<ZRVRationalNumber> values)
{
    return RuleOperations::getMinWert(values);
}

ZRVRationalNumber MainValidatorController::getMinWert(const std::vector<ZRVRationalNumber>& values)
{
    return RuleOperations::getMinWert(values);
}

ZRVRationalNumber MainValidatorController::getSummeDerProdukte(const IterationState& state,
                                                               const TemplateList& list) const
{
    return ruleOperations().getSummeDerProdukte(state, list);
}

ZRVRationalNumber MainValidatorController::countPresent(const IterationState& state, const TemplateList& list) const
{
    return ruleOperations().countPresent(state, list);
}

// Takes a TemplateMap rather than a list: the rule's own map, passed by reference and never
// copied.
ZRVRationalNumber MainValidatorController::countFilledGroupInstances(const IterationState& state,
                                                                     const TemplateMap& map) const
{
    return ruleOperations().countFilledGroupInstances(state, map);
}

ZRVRationalNumber MainValidatorController::countValueEquals(const std::string& text, const IterationState& state,
                                                            const TemplateList& list) const
{
    return ruleOperations().countValueEquals(text, state, list);
}

ZRVRationalNumber MainValidatorController::countValueEqualsNumber(const ZRVRationalNumber& number,
                                                                  const IterationState& state,
                                                                  const TemplateList& list) const
{
    return ruleOperations().countValueEqualsNumber(number, state, list);
}

ZRVRationalNumber MainValidatorController::getGroupInstanceCount(const std::string& path, int usb) const
{
    return ruleOperations().getGroupInstanceCount(path, usb);
}

// There is no iteration point, so the count comes only from the run's data as seen through
// RuleOperations.
ZRVRationalNumber MainValidatorController::getUsbCount() const
{
    return ruleOperations().getUsbCount();
}

// Returns a condition result, not a number: 0 holds, 1 holds weakly, 2 does not hold or cannot be
// evaluated.
int MainValidatorController::periodsOverlap(const IterationState& state, const TemplateList& list) const
{
    return ruleOperations().periodsOverlap(state, list);
}

int MainValidatorController::periodOverlapsAny(const IterationState& state, const TemplateList& a,
                                               const TemplateList& b) const
{
    return ruleOperations().periodOverlapsAny(state, a, b);
}

} // namespace varnokrules_35_0

namespace varnokrules_35_0 {

ZRVRationalNumber MainValidatorController::getMaxFilledIndex(const IterationState& state,
                                                             const TemplateList& list) const
{
    return ruleOperations().getMaxFilledIndex(state, list);
}

int MainValidatorController::isNumberedConsecutively(const IterationState& state, const TemplateList& list) const
{
    return ruleOperations().isNumberedConsecutively(state, list);
}

} // namespace varnokrules_35_0
