#pragma once

// What the rules of the business-profit forms share: form G (trade), form S (self-employed
// work) and the interest-barrier forms Zins_EM and Zins_EF.
//
// Forms G and S exist once per person (instance 1 person A, instance 2 person B); the
// interest-barrier forms in up to 99 instances per person. A rule walks the instances of its
// form, narrowed to the caller's index vector, and the rows of its line: row 1 only for totals
// and single-row fields, rows 1..min(R, N) for a line of N rows. Most rules are members of a
// family that differs only in its fields, number and message: each member names its fields and
// runs the family's test in the frame `jeAnlage` (a presence test as the kit's combination, the
// others written once here).

#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"

namespace quor_10_2018 {
namespace gewinnanlagen {

using namespace kit;

// The instances and rows a rule walks.
struct Raum {
    Level anlagen;
    Level zeilen;
};
constexpr Raum kZeile1{upTo(2), only(1)};              // a total or single-row field
constexpr Raum kZeilen2{upTo(2), upTo(2)};             // the two rows of a line
constexpr Raum kZeilen9{upTo(2), upTo(9)};
constexpr Raum kZeilen99{upTo(2), upTo(99)};           // the rows of an itemised line
constexpr Raum kAbZeile2{upTo(2), upTo(99).from(2)};   // its rows after the first
constexpr Raum kZinsschranke{upTo(99), only(1)};       // the interest-barrier forms

// The frame of a scoped rule: declares it, builds its space, narrows it to the caller's index
// (nothing happens outside) and reports at every point where `bedingung` holds.
template <class Bedingung>
void jeAnlage(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, Raum raum,
              Bedingung&& bedingung) {
    visitNarrowed(ctx, index, rule, raum.anlagen, raum.zeilen, bedingung);
}

// Itemised amounts without their total.
inline void ohneSumme(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, Raum raum,
                      const TotalAndItems& summe) {
    jeAnlage(ctx, index, rule, raum, [&](const IterationState& p) { return itemsWithoutTotal(ctx, p, summe); });
}

// A total against the sum of its itemised amounts (the total the first operand).
inline void summeWeichtAb(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, Raum raum,
                          const TotalAndItems& summe, int op) {
    jeAnlage(ctx, index, rule, raum,
             [&](const IterationState& p) { return totalDiffersFromItems(ctx, p, summe, op); });
}

// Declaration level: the main form names no person B (single assessment), yet instance 2 of
// `form` holds data. Never narrowed: every call looks at its one point.
inline void einzelveranlagung(MainValidatorController& ctx, const Rule& rule, const char* form) {
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List vornameB = fields({"0100801"});
    const std::string gruppe(form);
    visit(ctx, space, rule, present(ctx, noneOf(vornameB), formPresent(gruppe, 2)));
}

} // namespace gewinnanlagen
} // namespace quor_10_2018
