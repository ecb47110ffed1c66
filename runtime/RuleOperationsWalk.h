#pragma once

// The list walk shared by the rule operations; included by their sources only.

#include "runtime/FieldGroupTemplate.h"
#include "runtime/FieldValueStore.h"
#include "runtime/RuleOperations.h"

namespace varnokrules_35_0 {

// The instances per sub-area of a group: a form by its id (with or without
// the leading "/"), a section or nested group by its present instances,
// collected into `scratch`.
const FieldValueStore::FormInstanzen& groupOccurrences(const FieldValueStore& store, const std::string& path,
                                                      FieldValueStore::FormInstanzen& scratch);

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
        if (!tmpl.isWiederholbar()) {
            const RtInternalIdentifier* fixed = tmpl.getFixedIdentifier();
            if (fixed ? visit(*fixed) : visit(tmpl.toIdentifier(state)))
                return true;
            continue;
        }
        FieldGroupTemplate group(tmpl, state);
        narrow(group, narrowing);
        for (FieldGroupIterator it = group.iterator(); it.hasNext();)
            if (visit(it.nextIdentifier()))
                return true;
    }
    return false;
}

} // namespace varnokrules_35_0
