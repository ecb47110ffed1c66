#pragma once

// The frame and the rule families shared by the rules of the average-rate form 13a and its
// asset list AV13a.
//
// Frame: a rule looks at the form instances 1..min(largest instance number of the run, 9), row
// 1, narrowed to the caller's index vector: from a form's list ({i}) that is instance i alone,
// from the declaration-level list ({0}) every instance up to the bound, in a partial check the
// changed field's instance and row. A field template F is F at the point's instance, row 1; a
// field of the other form at that instance means that form's instance of the same number.
//
// Families: each is a function taking the rule and its row (templates built once in a
// function-local static of the member) and keeping declare -> space -> narrow -> visit; a
// presence test is the kit's combination run in the frame jeFormular.

#include <initializer_list>
#include <string>
#include <vector>

#include "generated/quor_10_2018/RuleKit.h"

namespace quor_10_2018 {
namespace durchschnittssatz {

using namespace kit;

// Both forms hold at most nine instances.
constexpr int kFormulare = 9;

// Steps 1 to 3 and the visit of a rule on the frame's space.
template <class Condition>
void jeFormular(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, Condition&& condition) {
    visitNarrowed(ctx, index, rule, upTo(kFormulare), only(1), condition);
}

// The templates of fields `ids` at the point's instance, row 1.
inline List felder(std::initializer_list<const char*> ids) { return fields(ids, i, 1); }
inline RtIdentifierTemplate feld(const char* id) { return field(id, i, 1); }

// ---- Presence families ----------------------------------------------------------------------

// A statement is given, every statement it rests on is missing: allPresent(T) and
// nonePresent(P1, ...), as present(ctx, allOf(angabe), noneOf(grundlagen)) in the frame.
struct OhneGrundlage {
    List angabe, grundlagen;
};
// Some of the parts are given, the result is missing: anyPresent(P1, ...) and nonePresent(T).
inline void teileOhneErgebnis(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                              const TotalAndItems& z) {
    jeFormular(ctx, index, rule, [&](const IterationState& p) { return itemsWithoutTotal(ctx, p, z); });
}

// The result is given, some of its parts too, and it differs from their sum (getSumme).
inline void summeWeichtAb(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                          const TotalAndItems& z) {
    jeFormular(ctx, index, rule, [&](const IterationState& p) { return totalDiffersFromItems(ctx, p, z, kNe); });
}

// Declaration level: a form 13a instance that has data lacks statement F:
// isGroupInstancePresent("13a", i) and nonePresent(F).
inline void formularOhneAngabe(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                               const List& angabe) {
    static const std::string form("13a");
    jeFormular(ctx, index, rule, present(ctx, formPresent(form, i), noneOf(angabe)));
}

// ---- A result against its computation -------------------------------------------------------

// One term of a computation: the value of one field, or the sum (getSumme) of a list of fields,
// added or subtracted.
struct Posten {
    bool abzug;
    bool summe;
    List felder;
};
inline Posten wert(const char* id) { return {false, false, felder({id})}; }
inline Posten abzug(const char* id) { return {true, false, felder({id})}; }
inline Posten summe(const List& l) { return {false, true, l}; }
inline Posten abzugSumme(const List& l) { return {true, true, l}; }

inline ZRVRationalNumber wertVon(const MainValidatorController& ctx, const IterationState& p, const Posten& t) {
    return t.summe ? ctx.getSumme(p, t.felder) : ctx.getNumber(p, t.felder.front());
}

// The computation evaluated left to right: the first term, then each further term added or
// subtracted in turn.
inline ZRVRationalNumber rechne(const MainValidatorController& ctx, const IterationState& p,
                                const std::vector<Posten>& rechnung) {
    ZRVRationalNumber e = wertVon(ctx, p, rechnung.front());
    for (std::size_t k = 1; k < rechnung.size(); ++k) {
        const ZRVRationalNumber v = wertVon(ctx, p, rechnung[k]);
        e = rechnung[k].abzug ? e - v : e + v;
    }
    return e;
}

// The result T is given, its parts are given (all of them, or at least one), and T differs
// from the computation E of signed terms: allPresent(T), allPresent|anyPresent(P1, ...), T != E. The
// computation is formed first, then T is read; absent parts count 0.
enum class Teile { Alle, Einige };
struct Abgleich {
    List ergebnis;
    Teile wieViele;
    List teile;
    std::vector<Posten> rechnung;
};
inline void ergebnisWeichtAb(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                             const Abgleich& z) {
    jeFormular(ctx, index, rule, [&](const IterationState& p) {
        if (!holds(ctx.allPresent(p, z.ergebnis))) return false;
        if (!holds(z.wieViele == Teile::Alle ? ctx.allPresent(p, z.teile) : ctx.anyPresent(p, z.teile))) return false;
        const ZRVRationalNumber e = rechne(ctx, p, z.rechnung);
        const ZRVRationalNumber t = ctx.getNumber(p, z.ergebnis.front());
        return holds(ctx.compareNumbers(kNe, t, e));
    });
}

// Two fields that must agree: allPresent(A), allPresent(B), A != B.
inline Abgleich gleich(const char* a, const char* b) { return {felder({a}), Teile::Alle, felder({b}), {wert(b)}}; }

// ---- Flat rates -----------------------------------------------------------------------------

// An amount that must be its base times a rate, within 1: allPresent(A), allPresent(B),
// |A - B * rate| > 1 (the product keeps every decimal).
struct Pauschale {
    List betrag, grundlage;
    ZRVRationalNumber satz;
    Pauschale(const char* b, const char* g, const char* s) : betrag(felder({b})), grundlage(felder({g})), satz(s) {}
};
inline void pauschaleWeichtAb(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                              const Pauschale& z) {
    jeFormular(ctx, index, rule, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, z.betrag)) && holds(ctx.allPresent(p, z.grundlage)) &&
               holds(ctx.compareNumbers(kDiff1, ctx.getNumber(p, z.betrag.front()),
                                        ctx.getNumber(p, z.grundlage.front()) * z.satz));
    });
}

} // namespace durchschnittssatz
} // namespace quor_10_2018
