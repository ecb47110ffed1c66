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

// The parts of the one plain identifier a template names at a point: sub-area and indices.
struct EinPunkt {
    static constexpr std::size_t kEbenen = 4;
    int usb;
    std::size_t anzahl;
    int indizes[kEbenen];
};

// The template names one plain identifier at the point: no repeatable, keyed or wildcard level,
// no semantic index, every level the point refers to present in it. Its sub-area and indices
// (as toIdentifier gives them) go to `punkt`; a template of more levels than it holds counts as
// not plain.
inline bool einPunkt(const RtIdentifierTemplate& tmpl, const IterationState& state, EinPunkt& punkt)
{
    if (tmpl.isWiederholbar())
        return false;
    const SemanticIndexTemplate* semantic = tmpl.getSemanticIndexTemplate();
    if (semantic && !semantic->isNone())
        return false;
    const IndexRangeVector& bereiche = tmpl.getEbenenBereiche();
    if (bereiche.size() > EinPunkt::kEbenen)
        return false;
    const IndexVector& werte = state.getValues();
    const auto schlicht = [&](const IndexRange& bereich, std::size_t ebene, int& wert) {
        if (bereich.von != bereich.bis)
            return false;
        wert = bereich.von;
        if (wert == -1) {
            if (ebene >= werte.size())
                return false;
            wert = werte[ebene];
        }
        return wert != -4 && wert != -6;
    };
    if (!schlicht(tmpl.getUsbBereich(), 0, punkt.usb))
        return false;
    for (std::size_t i = 0; i < bereiche.size(); ++i)
        if (!schlicht(bereiche[i], i + 1, punkt.indizes[i]))
            return false;
    punkt.anzahl = bereiche.size();
    return true;
}

// A repeatable template without a semantic index whose group, as narrowed, has no keyed level:
// each point of the group names the plain identifier of the sub-area (the point's first value)
// and the indices (the rest), as the group builds it there.
inline bool schlichteGruppe(const RtIdentifierTemplate& tmpl, const FieldGroupTemplate& group)
{
    const SemanticIndexTemplate* semantic = tmpl.getSemanticIndexTemplate();
    return (!semantic || semantic->isNone()) && group.getSpace().getKeyedLevel() < 0;
}

// Calls `lies(usb, indices, count)` at every point of such a group in its order until it answers
// true; then answers true.
template <typename Lies>
bool jedenPunkt(const FieldGroupTemplate& group, Lies&& lies)
{
    for (IterationSpaceIterator it(group.getSpace()); it.hasNext();) {
        const IterationState p = it.next();
        const IndexVector& werte = p.getValues();
        const bool leer = werte.empty();
        if (lies(leer ? -2 : werte[0], leer ? nullptr : werte.data() + 1, leer ? std::size_t{0} : werte.size() - 1))
            return true;
    }
    return false;
}

inline bool nenntEinenPunkt(const RtIdentifierTemplate& tmpl, const IterationState& state)
{
    EinPunkt punkt;
    return einPunkt(tmpl, state, punkt);
}

// Asked for every template a walk meets: the usual full check that dropped nothing answers inline.
inline bool RuleOperations::absentMeansAbsent(const RtIdentifierTemplate& tmpl) const
{
    if (!isPartialCheck() && store_.hasNoDroppedValues())
        return true;
    return absentMeansAbsentTrotzVerworfener(tmpl);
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

template <typename Visit>
bool RuleOperations::walkPresence(const IterationState& state, const TemplateList& list, Narrowing narrowing,
                                  Visit&& visit, Skip skip) const
{
    for (const RtIdentifierTemplate& tmpl : list) {
        const bool gehalten = store_.mayHold(tmpl);
        if (!gehalten && skip == Skip::NotHeld)
            continue;
        const bool schlicht = absentMeansAbsent(tmpl);
        if (!gehalten && schlicht && skip == Skip::NotHeldAndPlain)
            continue;
        // Every identifier below is evaluable, strict or not: only the store's answer counts.
        const auto imSpeicher = [&](int usb, const int* ind, std::size_t n) {
            const int zustand = store_.hatWertOderIstVorhanden(tmpl, usb, ind, n) ? 0 : 1;
            return visit([zustand](bool) { return zustand; });
        };
        EinPunkt punkt;
        if (schlicht && einPunkt(tmpl, state, punkt)) {
            if (imSpeicher(punkt.usb, punkt.indizes, punkt.anzahl))
                return true;
            continue;
        }
        if (schlicht && tmpl.isWiederholbar()) {
            FieldGroupTemplate group(tmpl, state);
            narrow(group, narrowing);
            if (schlichteGruppe(tmpl, group)) {
                if (jedenPunkt(group, imSpeicher))
                    return true;
                continue;
            }
        }
        const bool stop = walkTemplate(state, tmpl, narrowing, [&](const RtInternalIdentifier& id) {
            return visit([&](bool strict) { return presenceState(id, strict); });
        });
        if (stop)
            return true;
    }
    return false;
}

} // namespace varnokrules_35_0
