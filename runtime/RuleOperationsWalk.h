#pragma once

// The list walk shared by the rule operations; included by their sources only.

#include "runtime/FieldGroupTemplate.h"
#include "runtime/FieldValueStore.h"
#include "runtime/RuleOperations.h"
#include "runtime/SemanticIndexTemplate.h"

namespace varnokrules_35_0 {

// The instances per sub-area of a group: a form by its id (with or without
// the leading "/"), a section or nested group by its present instances,
// collected into `scratch`.
const FieldValueStore::FormInstanzen& groupOccurrences(const FieldValueStore& store, const std::string& path,
                                                      FieldValueStore::FormInstanzen& scratch);

// The template names one plain identifier at the point: no repeatable, keyed or wildcard level,
// no semantic index, every level the point refers to present in it.
inline bool nenntEinenPunkt(const RtIdentifierTemplate& tmpl, const IterationState& state)
{
    if (tmpl.isWiederholbar())
        return false;
    const SemanticIndexTemplate* semantic = tmpl.getSemanticIndexTemplate();
    if (semantic && !semantic->isNone())
        return false;
    const IndexVector& werte = state.getValues();
    const auto schlicht = [&](const IndexRange& bereich, std::size_t ebene) {
        if (bereich.von != bereich.bis)
            return false;
        int wert = bereich.von;
        if (wert == -1) {
            if (ebene >= werte.size())
                return false;
            wert = werte[ebene];
        }
        return wert != -4 && wert != -6;
    };
    if (!schlicht(tmpl.getUsbBereich(), 0))
        return false;
    const IndexRangeVector& bereiche = tmpl.getEbenenBereiche();
    for (std::size_t i = 0; i < bereiche.size(); ++i)
        if (!schlicht(bereiche[i], i + 1))
            return false;
    return true;
}

// Visits every identifier of the list at the point, in list order: a single
// template once, a repeatable one over its (narrowed) field group. `visit`
// answers true to stop; the walk then answers true. With `heldFieldsOnly` the
// templates of fields the store holds nothing of are left out, for a visit that
// only looks for present identifiers.
template <typename Visit>
bool RuleOperations::walk(const IterationState& state, const TemplateList& list, Narrowing narrowing,
                          Visit&& visit, bool heldFieldsOnly) const
{
    for (const RtIdentifierTemplate& tmpl : list) {
        if (heldFieldsOnly && !store_.mayHold(tmpl))
            continue;
        if (walkTemplate(state, tmpl, narrowing, visit))
            return true;
    }
    return false;
}

template <typename Visit, typename VisitAbsent>
bool RuleOperations::walkPlain(const IterationState& state, const TemplateList& list, Narrowing narrowing,
                               Visit&& visit, VisitAbsent&& visitAbsent) const
{
    for (const RtIdentifierTemplate& tmpl : list) {
        if (leerOhneLesen(state, tmpl)) {
            if (visitAbsent())
                return true;
            continue;
        }
        if (walkTemplate(state, tmpl, narrowing, visit))
            return true;
    }
    return false;
}

template <typename Visit>
bool RuleOperations::walkTemplate(const IterationState& state, const RtIdentifierTemplate& tmpl,
                                  Narrowing narrowing, Visit&& visit) const
{
    if (!tmpl.isWiederholbar()) {
        const RtInternalIdentifier* fixed = tmpl.getFixedIdentifier();
        return fixed ? visit(*fixed) : visit(tmpl.toIdentifier(state));
    }
    FieldGroupTemplate group(tmpl, state);
    narrow(group, narrowing);
    for (FieldGroupIterator it = group.iterator(); it.hasNext();)
        if (visit(it.nextIdentifier()))
            return true;
    return false;
}

} // namespace varnokrules_35_0
