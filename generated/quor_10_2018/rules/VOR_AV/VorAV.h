#pragma once

// What the rules of the declaration header and of the provision-expense and pension-contract
// supplements share. Each of these forms exists once, and both persons' values lie in its one
// instance under separate field ids, so a rule either evaluates the single point (1, 1) whatever
// index vector it is called with, or walks the rows of a table of instance 1, narrowed. Every
// template names instance 1.
//
// Each rule names its rule, its space and its template lists and runs its presence test (the
// kit's combination, in the order of the rule's entry) in the frame `pruefe`.

#include <vector>

#include "generated/quor_10_2018/RuleKit.h"

namespace quor_10_2018 {
namespace vor_av {

using namespace kit;

// The space of a rule: the single point (1, 1), never narrowed (`zeilen` 0), or rows 1 to
// min(rows recorded, `zeilen`) of instance 1, narrowed to the caller's index vector.
struct Raum {
    int zeilen;
};
constexpr Raum einPunkt{0};
constexpr Raum zeilenBis(int cap) { return Raum{cap}; }

// The frame: declares the rule, lays out its space, narrows a row space to `index` (ending at
// once when the index lies outside) and visits it with `bedingung`.
template <class Bedingung>
void pruefe(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, Raum raum,
            Bedingung&& bedingung) {
    declare(ctx, rule);
    if (raum.zeilen == 0) {
        visit(ctx, onePoint(), rule, bedingung);
        return;
    }
    IterationSpace space = kit::space(ctx, only(1), upTo(raum.zeilen));
    if (!narrow(space, index)) return;
    visit(ctx, space, rule, bedingung);
}

} // namespace vor_av
} // namespace quor_10_2018
