#pragma once

// The tests that the rules of the cross-border-commuter forms (N_GRE_EM for person A, N_GRE_EF
// for person B) share. Nearly every rule of these forms has a person-B twin that makes the same
// tests in the same order on person B's fields (the ids 023dddd for person A's 022dddd) and
// reports under a number of its own. A rule is a member that names its row: its identity (name,
// path, number, finding field, message), its rows and its field lists, and runs its test in the
// frame `pruefe`: a presence test as the kit's combination, the other tests written once below.
// Tests that only one section uses live in that section's file.
//
// Every scoped rule of these forms runs on the same space: instances 1..min(largest instance, 9),
// the rows the rule names, narrowed to the caller's index vector (a per-instance list passes {i},
// a declaration-level list {0}, a partial check the value's (instance, row)).

#include <initializer_list>
#include <utility>
#include <vector>

#include "generated/quor_10_2018/RuleKit.h"

namespace quor_10_2018 {
namespace ngre {

using namespace kit;

// The most instances of either form.
constexpr int kInstanzen = 9;

// Declare, build the space over `rows`, narrow it to `index` and report at every point where
// `condition` holds; a rule whose index lies outside the space ends without a finding.
template <class Condition>
void pruefe(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, Level rows,
            Condition&& condition) {
    visitNarrowed(ctx, index, rule, upTo(kInstanzen), rows, condition);
}

// One field at the rule's selectors: as a template for reading its value and as a list for
// presence tests.
struct Feld {
    RtIdentifierTemplate wert;
    List liste;
    Feld(const char* id, Sel instance, Sel row) : wert(field(id, instance, row)), liste(fields({id}, instance, row)) {}
};

// As pruefe, for the rules that run once per declaration and ask first, at every point, whether
// the point's instance of `form` holds data: when no instance of the form holds any, no point can
// pass that test, and the walk over the instances is left out.
template <class Condition>
void pruefeJeAnlage(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, const char* form,
                    Level instances, Condition&& condition) {
    declare(ctx, rule);
    IterationSpace raum = kit::space(ctx, instances, only(1));
    if (!narrow(raum, index)) return;
    if (!holds(groupInstancePresent(ctx, raum.getFirstPoint(), form, 0))) return;
    visit(ctx, raum, rule, condition);
}

// ---- Presence tests that are more than a combination of the kit's ---------------------------

// All of a given, none of b, and then none of c or, failing that, none of d.
inline void alleOhneOhneOder(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                             Level rows, const List& a, const List& b, const List& c, const List& d) {
    pruefe(ctx, index, rule, rows, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, a)) && holds(ctx.nonePresent(p, b)) &&
               (holds(ctx.nonePresent(p, c)) || holds(ctx.nonePresent(p, d)));
    });
}

// One of the pairs given partly, the pairs tested in their order until one holds.
inline void einPaarTeilweise(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                             Level rows, const std::vector<List>& paare) {
    pruefe(ctx, index, rule, rows, [&](const IterationState& p) {
        for (const List& paar : paare)
            if (holds(ctx.partlyPresent(p, paar))) return true;
        return false;
    });
}

// ---- Sums --------------------------------------------------------------------------------

// One of a given and the sum of a in relation `op` to the constant `grenze` (">" 366, "<" 0, "!=" 100).
inline void summeGegen(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, Level rows,
                       const List& a, int op, const ZRVRationalNumber& grenze) {
    pruefe(ctx, index, rule, rows, [&](const IterationState& p) {
        return holds(ctx.anyPresent(p, a)) && holds(ctx.compareNumbers(op, ctx.getSumme(p, a), grenze));
    });
}

// A stated total and one of its items given, and the total differs from the sum of the items.
inline void summeFalsch(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, Level rows,
                        const Feld& summe, const List& posten) {
    pruefe(ctx, index, rule, rows, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, summe.liste)) && holds(ctx.anyPresent(p, posten)) &&
               holds(ctx.compareNumbers(kNe, ctx.getNumber(p, summe.wert), ctx.getSumme(p, posten)));
    });
}

// As summeFalsch, compared only when the sum of the items is not negative (a negative sum is
// the rule of its own that reports it).
inline void summeFalschNichtNegativ(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                                    Level rows, const Feld& summe, const List& posten) {
    static const ZRVRationalNumber null("0");
    pruefe(ctx, index, rule, rows, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, summe.liste)) && holds(ctx.anyPresent(p, posten)) &&
               holds(ctx.compareNumbers(kGe, ctx.getSumme(p, posten), null)) &&
               holds(ctx.compareNumbers(kNe, ctx.getNumber(p, summe.wert), ctx.getSumme(p, posten)));
    });
}

// ---- Reductions for meals provided -------------------------------------------------------

// Whether a reduction rule first tests that the reduction is given (person B's domestic
// travel-cost rule does not: an empty reduction reads as 0 there).
enum class Vorab { Kuerzung, Keine };

// A reduction for meals provided and the day counts it reduces, each with its flat rate per day.
struct Pauschbetraege {
    Feld kuerzung;
    List tage;
    std::vector<std::pair<RtIdentifierTemplate, ZRVRationalNumber>> saetze;
    Vorab vorab;
    Pauschbetraege(const char* k, std::initializer_list<std::pair<const char*, const char*>> tageUndSatz, Sel row,
                   Vorab v)
        : kuerzung(k, i, row), vorab(v) {
        for (const auto& ts : tageUndSatz) {
            tage.push_back(field(ts.first, i, row));
            saetze.emplace_back(field(ts.first, i, row), ZRVRationalNumber(ts.second));
        }
    }
};

// The reduction exceeds the day counts times their rates, added in their order (an absent count
// counts 0).
inline void kuerzungUebersteigtPauschbetraege(MainValidatorController& ctx, const std::vector<int>& index,
                                              const Rule& rule, Level rows, const Pauschbetraege& b) {
    pruefe(ctx, index, rule, rows, [&](const IterationState& p) {
        if (b.vorab == Vorab::Kuerzung && !holds(ctx.allPresent(p, b.kuerzung.liste))) return false;
        if (!holds(ctx.anyPresent(p, b.tage))) return false;
        ZRVRationalNumber pauschbetraege = ctx.getNumber(p, b.saetze[0].first) * b.saetze[0].second;
        for (std::size_t k = 1; k < b.saetze.size(); ++k)
            pauschbetraege = pauschbetraege + ctx.getNumber(p, b.saetze[k].first) * b.saetze[k].second;
        return holds(ctx.compareNumbers(kGt, ctx.getNumber(p, b.kuerzung.wert), pauschbetraege));
    });
}

} // namespace ngre
} // namespace quor_10_2018
