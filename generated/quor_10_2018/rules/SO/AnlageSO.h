#pragma once

// The frames of the rules of the other-income supplement SO. The form has one instance; both
// persons' entries lie in instance 1 under fields of their own, so every rule reads instance 1
// and the person-A and person-B twins differ only in their fields. A table rule walks the rows
// 1..min(R, cap) of instance 1, narrowed to the caller's index; a rule on single values has the
// one point (1, 1).

#include <vector>

#include "generated/quor_10_2018/RuleKit.h"

namespace quor_10_2018 {
namespace anlage_so {

using namespace kit;

// Declares the rule, walks rows 1..min(R, cap) of instance 1 narrowed to `index` (ending at
// once when it lies outside) and reports where `condition` holds.
template <class Condition>
void jeZeile(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, int cap,
             Condition&& condition) {
    visitNarrowed(ctx, index, rule, only(1), upTo(cap), condition);
}

// Declares the rule and tests the one point (1, 1), whatever the caller's index.
template <class Condition>
void einmal(MainValidatorController& ctx, const Rule& rule, Condition&& condition) {
    declare(ctx, rule);
    visit(ctx, onePoint(), rule, condition);
}

} // namespace anlage_so
} // namespace quor_10_2018
