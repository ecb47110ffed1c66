/*
 * Presence predicates and group and numbering checks for generated rules, forwarded to a
 * RuleOperations built per call over the run's store, metadata, mode, level mask and logger. Two
 * members add something of their own: rowAfterEmptyRow writes a debug line first, and getMaxUsb
 * asks the store directly. The predicates answer condition values: 0 holds, 1 holds weakly, 2 does
 * not hold or cannot be evaluated.
 */
#include "runtime/MainValidatorController.h"

#include "runtime/FieldValueStore.h"

namespace varnokrules_35_0 {

int MainValidatorController::allPresent(const IterationState& state, const TemplateList& list) const
{
    return ruleOperations().allPresent(state, list);
}

int MainValidatorController::nonePresent(const IterationState& state, const TemplateList& list) const
{
    return ruleOperations().nonePresent(state, list);
}

int MainValidatorController::anyPresent(const IterationState& state, const TemplateList& list) const
{
    return ruleOperations().anyPresent(state, list);
}

int MainValidatorController::partlyPresent(const IterationState& state, const TemplateList& list) const
{
    return ruleOperations().partlyPresent(state, list);
}

int MainValidatorController::anyAbsent(const IterationState& state, const TemplateList& list) const
{
    return ruleOperations().anyAbsent(state, list);
}

int MainValidatorController::severalPresent(const IterationState& state, const TemplateList& list) const
{
    return ruleOperations().severalPresent(state, list);
}

int MainValidatorController::notExactlyOnePresent(const IterationState& state, const TemplateList& list) const
{
    return ruleOperations().notExactlyOnePresent(state, list);
}

int MainValidatorController::isGroupPresent(const std::string& path, int lfdNr, int usb) const
{
    return ruleOperations().isGroupPresent(path, lfdNr, usb);
}

int MainValidatorController::isGroupInstancePresent(const std::string& path, int lfdNr, int usb,
                                                    const IterationState& state, const RtIdentifierTemplate& tmpl) const
{
    return ruleOperations().isGroupInstancePresent(path, lfdNr, usb, state, tmpl);
}

int MainValidatorController::isGroupAbsent(const std::string& path, int lfdNr, int usb, const IterationState& state,
                                           const RtIdentifierTemplate& tmpl) const
{
    return ruleOperations().isGroupAbsent(path, lfdNr, usb, state, tmpl);
}

int MainValidatorController::hasNumberingGap(const std::string& path, int lfdNr, int usb, const IterationState& state,
                                             const RtIdentifierTemplate& tmpl) const
{
    return ruleOperations().hasNumberingGap(path, lfdNr, usb, state, tmpl);
}

int MainValidatorController::hasRenumberedGap(const std::string& path) const
{
    return ruleOperations().hasRenumberedGap(path);
}

int MainValidatorController::rowAfterEmptyRow(const IterationState& state, const TemplateList& list) const
{
    // Checks logger_ for null before using it. The debug line is written only when debug output is
    // enabled, and it comes before the predicate runs, so it appears even if the predicate throws.
    if (logger_ && logger_->isDebugEnabled())
        logger_->debug("zeilenNichtAufsteigend");
    return ruleOperations().rowAfterEmptyRow(state, list);
}

int MainValidatorController::getMaxUsb() const
{
    // Reads the store's maximum index at position 0 without building a RuleOperations, so neither
    // the level mask nor the metadata affects the result.
    return store_->getMaxIndex(0);
}

} // namespace varnokrules_35_0
