#pragma once

// Shapes that many rules of form N (employment income) share. Form N exists once per person:
// instance 1 is person A, instance 2 person B. Its scoped rules walk the instances
// 1..min(I, 2), narrowed to the caller's instance, and the rows their entry names, in the frame
// anlageN (declare, space, narrow, visit). A presence test is the kit's combination; each
// function here is one family of the other tests, taking the member's rule, the row level of its
// space and its template lists.

#include <vector>

#include "generated/quor_10_2018/RuleKit.h"

namespace quor_10_2018 {
namespace anlage_n {

using namespace kit;

// The frame of every scoped rule of form N: declares the rule, lays out instances 1..min(I, 2) and
// the rows `zeilen`, narrows the space to the caller's index (ending at once when it lies
// outside) and visits it with `condition`.
template <class Condition>
void anlageN(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, Level zeilen,
             Condition&& condition) {
    visitNarrowed(ctx, index, rule, upTo(2), zeilen, condition);
}

// Pairs of statements that belong together (a day count and its flat rate), one of them only
// half given; the pairs are tested in order.
inline void einesDerPaareTeilweise(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                                   Level zeilen, const std::vector<List>& paare) {
    anlageN(ctx, index, rule, zeilen, [&](const IterationState& p) {
        for (const List& paar : paare)
            if (holds(ctx.partlyPresent(p, paar))) return true;
        return false;
    });
}

// Whether a total is compared with its items whatever their sum, or only while that sum is not
// negative (a negative sum has a rule of its own then).
enum class Vorzeichen { Beliebig, NichtNegativ };

// The stated total at row 1 against the sum of its items (the kit's total and items): fires
// when both are given and compareNumbers(op, total, sum) holds (kNe: any difference; kDiff1,
// kDiff5: a difference beyond the tolerance); with Vorzeichen::NichtNegativ only while the
// items' sum is not negative.
inline void summeWeichtAb(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                          const TotalAndItems& summe, int op, Vorzeichen vorzeichen) {
    anlageN(ctx, index, rule, only(1), [&](const IterationState& p) {
        if (vorzeichen == Vorzeichen::Beliebig) return totalDiffersFromItems(ctx, p, summe, op);
        return holds(ctx.allPresent(p, summe.total)) && holds(ctx.anyPresent(p, summe.items)) &&
               holds(ctx.compareNumbers(kGe, ctx.getSumme(p, summe.items), ZRVRationalNumber("0"))) &&
               holds(ctx.compareNumbers(op, ctx.getNumber(p, summe.totalField), ctx.getSumme(p, summe.items)));
    });
}

// Items that add up to less than 0.
inline void negativeSumme(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                          const List& einzel) {
    anlageN(ctx, index, rule, only(1), [&](const IterationState& p) {
        return holds(ctx.anyPresent(p, einzel)) &&
               holds(ctx.compareNumbers(kLt, ctx.getSumme(p, einzel), ZRVRationalNumber("0")));
    });
}

// Day counts of an instance that add up to more than a year of 366 days.
inline void mehrAls366Tage(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                           const List& tage) {
    anlageN(ctx, index, rule, only(1), [&](const IterationState& p) {
        if (!holds(ctx.anyPresent(p, tage))) return false;
        const ZRVRationalNumber jahr("366");
        return holds(ctx.compareNumbers(kGt, ctx.getSumme(p, tage), jahr));
    });
}

} // namespace anlage_n
} // namespace quor_10_2018
