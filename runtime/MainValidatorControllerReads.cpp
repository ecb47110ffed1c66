/*
 * Gives rule code its reads of field values plus its date and number helpers, and forwards almost
 * every call to ruleOperations() or to static RuleOperations functions. Methods that take an
 * iteration state and an identifier template either pass both on or first resolve the template
 * into a concrete identifier with toIdentifier. Methods that take an RtInternalIdentifier address
 * one field directly. The static helpers need no controller state and work only on the values
 * passed in. The rounding and absolute-value helpers call the number's own abrunden, aufrunden,
 * runden and betrag.
 */
#include "runtime/MainValidatorController.h"

namespace varnokrules_35_0 {

RtInternalIdentifier MainValidatorController::makeIdentifier(const IterationState& state,
                                                             const RtIdentifierTemplate& tmpl) const
{
    // The template is resolved against the current iteration state; getInstanceNumber below does
    // the same conversion.
    return tmpl.toIdentifier(state);
}

ZRVRationalNumber MainValidatorController::getNumber(const IterationState& state, const RtIdentifierTemplate& tmpl) const
{
    return ruleOperations().getNumber(state, tmpl);
}

ZRVString MainValidatorController::getString(const IterationState& state, const RtIdentifierTemplate& tmpl) const
{
    return ruleOperations().getString(state, tmpl);
}

ZRVDate MainValidatorController::getDate(const IterationState& state, const RtIdentifierTemplate& tmpl) const
{
    return ruleOperations().getDate(state, tmpl);
}

ZRVRationalNumber MainValidatorController::getAbsoluteNumber(const IterationState& state,
                                                             const RtIdentifierTemplate& tmpl) const
{
    return ruleOperations().getAbsoluteNumber(state, tmpl);
}

ZRVRationalNumber MainValidatorController::getLength(const IterationState& state, const RtIdentifierTemplate& tmpl) const
{
    return ruleOperations().getLength(state, tmpl);
}

// Substring reads take an identifier that is already resolved, not a template. A caller holding a
// template can resolve it with makeIdentifier first.
ZRVString MainValidatorController::getSubstring(const RtInternalIdentifier& identifier, int from, int to) const
{
    return ruleOperations().getSubstring(identifier, from, to);
}

ZRVRationalNumber MainValidatorController::getSubstringNumber(const RtInternalIdentifier& identifier, int from,
                                                              int to) const
{
    return ruleOperations().getSubstringNumber(identifier, from, to);
}

ZRVDate MainValidatorController::getDatumBereichBeginn(const RtInternalIdentifier& identifier) const
{
    return ruleOperations().getDatumBereichBeginn(identifier);
}

ZRVDate MainValidatorController::getDatumBereichEnde(const RtInternalIdentifier& identifier) const
{
    return ruleOperations().getDatumBereichEnde(identifier);
}

ZRVDate MainValidatorController::getCurrentDate() const
{
    return ruleOperations().getCurrentDate();
}

ZRVDate MainValidatorController::getVZDatum() const
{
    return ruleOperations().getVZDatum();
}

// Reads no field: text and format are passed on unchanged.
ZRVDate MainValidatorController::parseDate(const std::string& text, const std::string& format) const
{
    return ruleOperations().parseDate(text, format);
}

ZRVDate MainValidatorController::getDateWithFormat(const RtInternalIdentifier& identifier, bool earliest,
                                                   const std::string& format) const
{
    return ruleOperations().getDateWithFormat(identifier, earliest, format);
}

ZRVRationalNumber MainValidatorController::getInstanceNumber(const IterationState& state,
                                                             const RtIdentifierTemplate& tmpl) const
{
    // Unlike getNumber and the other template reads, the template is resolved here, so
    // ruleOperations receives one concrete identifier instead of state and template.
    return ruleOperations().getInstanceNumber(tmpl.toIdentifier(state));
}

ZRVRationalNumber MainValidatorController::getRawNumber(const RtInternalIdentifier& identifier) const
{
    return ruleOperations().getRawNumber(identifier);
}

ZRVRationalNumber MainValidatorController::abrundenFeld(const RtInternalIdentifier& identifier, int places) const
{
    // The field is read as a number first and rounded afterwards. aufrundenFeld and rundenFeld
    // follow the same order with their own rounding.
    return ruleOperations().getNumber(identifier).abrunden(places);
}

ZRVRationalNumber MainValidatorController::aufrundenFeld(const RtInternalIdentifier& identifier, int places) const
{
    return ruleOperations().getNumber(identifier).aufrunden(places);
}

ZRVRationalNumber MainValidatorController::rundenFeld(const RtInternalIdentifier& identifier, int places) const
{
    return ruleOperations().getNumber(identifier).runden(places);
}

ZRVDate MainValidatorController::makeDate(const ZRVRationalNumber& day, const ZRVRationalNumber& month,
                                          const ZRVRationalNumber& year)
{
    // Static, like the date accessors and comparisons below: these helpers go straight to
    // RuleOperations and need no controller instance.
    return RuleOperations::makeDate(day, month, year);
}

ZRVDate MainValidatorController::makeDateFromCentury(const ZRVRationalNumber& day, const ZRVRationalNumber& month,
                                                     const ZRVRationalNumber& century,
                                                     const ZRVRationalNumber& yearInCentury)
{
    return RuleOperations::makeDateFromCentury(day, month, century, yearInCentury);
}

ZRVRationalNumber MainValidatorController::getYear(const ZRVDate& d)
{
    return RuleOperations::getYear(d);
}

ZRVRationalNumber MainValidatorController::getMonth(const ZRVDate& d)
{
    return RuleOperations::getMonth(d);
}

ZRVRationalNumber MainValidatorController::getDay(const ZRVDate& d)
{
    return RuleOperations::getDay(d);
}

ZRVRationalNumber MainValidatorController::getQuarter(const ZRVDate& d)
{
    return RuleOperations::getQuarter(d);
}

ZRVRationalNumber MainValidatorController::diffYears(const ZRVDate& a, const ZRVDate& b)
{
    return RuleOperations::diffYears(a, b);
}

ZRVRationalNumber MainValidatorController::diffMonths(const ZRVDate& a, const ZRVDate& b)
{
    return RuleOperations::diffMonths(a, b);
}

ZRVRationalNumber MainValidatorController::diffDays(const ZRVDate& a, const ZRVDate& b)
{
    return RuleOperations::diffDays(a, b);
}

// Returns int rather than bool and passes RuleOperations::hasDateValue's result through as it is;
// isDateEmpty does the same.
int MainValidatorController::hasDateValue(const ZRVDate& d)
{
    return RuleOperations::hasDateValue(d);
}

int MainValidatorController::isDateEmpty(const ZRVDate& d)
{
    return RuleOperations::isDateEmpty(d);
}

// The static rounding helpers take a number that is already computed, whereas the ...Feld variants
// above read a field first.
ZRVRationalNumber MainValidatorController::abrunden(const ZRVRationalNumber& n, int places)
{
    return n.abrunden(places);
}

ZRVRationalNumber MainValidatorController::aufrunden(const ZRVRationalNumber& n, int places)
{
    return n.aufrunden(places);
}

ZRVRationalNumber MainValidatorController::runden(const ZRVRationalNumber& n, int places)
{
    return n.runden(places);
}

ZRVRationalNumber MainValidatorController::getAbsoluteValue(const ZRVRationalNumber& n)
{
    // Works on a given number, while getAbsoluteNumber reads a field through ruleOperations.
    return n.betrag();
}

} // namespace varnokrules_35_0
