#pragma once

// Shapes that many rules of the child supplement "Kind" share. The form holds one instance per
// child, at most 14. A scoped rule walks the instances 1..min(I, 14), narrowed to the caller's
// index vector: from the form's list ({i}) that child alone, from the declaration-level list
// ({0}) every instance up to the bound, in a partial check the changed field's instance and row.
// A rule runs its condition in that frame (jeKind: declare, space, narrow, visit); a presence
// test is the kit's combination, and the tests below are the ones the form's rules share.

#include <vector>

#include "generated/quor_10_2018/RuleKit.h"

namespace quor_10_2018 {
namespace kind {

using namespace kit;

// The form holds at most 14 children.
constexpr int kKinder = 14;

// The frame of a scoped rule of form Kind: declares the rule, lays out the instances
// 1..min(I, 14) and the rows `zeilen`, narrows the space to the caller's index (ending at once
// when it lies outside) and visits it with `condition`.
template <class Condition>
void jeKind(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, Level zeilen,
            Condition&& condition) {
    visitNarrowed(ctx, index, rule, upTo(kKinder), zeilen, condition);
}

// The frame of the rules of the declaration-level list that walk every child (called with {0}):
// as jeKind on rows `only(1)`, but each of them needs data of the point's child, so when no
// instance of the form holds any data the walk over the instances is left out.
template <class Condition>
void jeKindDerErklaerung(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                         Condition&& condition) {
    declare(ctx, rule);
    IterationSpace space = kit::space(ctx, upTo(kKinder), only(1));
    if (!narrow(space, index)) return;
    if (!holds(groupInstancePresent(ctx, space.getFirstPoint(), "Kind", 0))) return;
    visit(ctx, space, rule, condition);
}

// A yes/no question answered "1" (Ja): allPresent(Q) and text(Q) == "1".
inline bool ja(const MainValidatorController& ctx, const IterationState& p, const List& frage) {
    return holds(ctx.allPresent(p, frage)) && holds(ctx.compareString(kEq, ctx.getString(p, frage.front()), "1"));
}

// The child completed its 18th year of life by the end of the year before the assessment year,
// judged from the birth date `geburt`: year + 18 < VZ, or year + 18 == VZ and born on 1 January.
// An empty birth date reads as year 0 that may be greater or less, so the first comparison holds
// in the weak sense; a birth date that failed its formal check holds no comparison.
inline bool volljaehrigVorDemJahr(const MainValidatorController& ctx, const IterationState& p,
                                  const RtIdentifierTemplate& geburt, const ZRVRationalNumber& vz) {
    static const ZRVRationalNumber achtzehn("18");
    static const ZRVRationalNumber eins("1");
    const ZRVDate datum = ctx.getDate(p, geburt);
    const ZRVRationalNumber volljaehrigIm = ctx.getYear(datum) + achtzehn;
    return holds(ctx.compareNumbers(kLt, volljaehrigIm, vz)) ||
           (holds(ctx.compareNumbers(kEq, volljaehrigIm, vz)) &&
            holds(ctx.compareNumbers(kEq, ctx.getDay(datum), eins)) &&
            holds(ctx.compareNumbers(kEq, ctx.getMonth(datum), eins)));
}

// The parents are taken as not assessed together and the declaring person's own share of a
// total is missing (declaration level, shared by the childcare costs and the school fee):
//   (nonePresent(A) or text(A) == "3" or nonePresent(B) or text(B) == "3" or allPresent(Einzel))
//   and (nonePresent(Tod) or (allPresent(Tod) and year(date(Tod)) >= VZ))
//   and nonePresent(Wohnsitz) and allPresent(Gesamt) and nonePresent(Eigen)
struct GetrenntVeranlagt {
    List beziehungA, beziehungB, einzelveranlagung, tod, wohnsitzUnbekannt, gesamt, eigenerAnteil;
    GetrenntVeranlagt(const char* gesamtId, const char* eigenId)
        : beziehungA(fields({"0500807"}, i, 1)),
          beziehungB(fields({"0500808"}, i, 1)),
          einzelveranlagung(fields({"0102602"})),
          tod(fields({"0501102"}, i, 1)),
          wohnsitzUnbekannt(fields({"0501513"}, i, 1)),
          gesamt(fields({gesamtId}, i, 1)),
          eigenerAnteil(fields({eigenId}, i, 1)) {}
};
void eigenerAnteilFehlt(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                        const GetrenntVeranlagt& z, const varnokrules_35_0::IMetaDataValidierung& meta);

} // namespace kind
} // namespace quor_10_2018
