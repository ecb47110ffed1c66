#pragma once

// Shapes that many rules of the main form and of supplement WA_ESt share (both forms have one
// instance): each is the whole rule after its identity, written once. A table rule over the rows
// of instance 1 runs the kit's presence combination in the kit's frame directly.

#include <vector>

#include "generated/quor_10_2018/RuleKit.h"

namespace quor_10_2018 {
namespace hauptvordruck {

using namespace kit;

// One point: every field of `vorhanden` present, none of `fehlt`.
inline void ohne(MainValidatorController& ctx, const Rule& rule, const List& vorhanden, const List& fehlt) {
    declare(ctx, rule);
    visit(ctx, onePoint(), rule, present(ctx, allOf(vorhanden), noneOf(fehlt)));
}

// One point: the fields of `felder` given in part.
inline void teilweise(MainValidatorController& ctx, const Rule& rule, const List& felder) {
    declare(ctx, rule);
    visit(ctx, onePoint(), rule, present(ctx, partlyOf(felder)));
}

// One point: itemised values without their total.
inline void einzelwerteOhneSumme(MainValidatorController& ctx, const Rule& rule, const TotalAndItems& t) {
    declare(ctx, rule);
    visit(ctx, onePoint(), rule, [&](const IterationState& p) { return itemsWithoutTotal(ctx, p, t); });
}

// One point: the total against the sum of its items, compared with `op`.
inline void summeWeichtAb(MainValidatorController& ctx, const Rule& rule, const TotalAndItems& t, int op) {
    declare(ctx, rule);
    visit(ctx, onePoint(), rule, [&](const IterationState& p) { return totalDiffersFromItems(ctx, p, t, op); });
}

} // namespace hauptvordruck
} // namespace quor_10_2018
