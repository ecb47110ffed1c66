#pragma once

// What the rules of the rental-income forms share. Form V holds one let property per instance,
// up to 999; its rules walk every property (narrowed to the caller's instance) at row 1 or over
// the rows of a list, and read the fields at the property's instance. Form V_Z exists once and
// keeps the fields of both persons apart; its rules either evaluate the single point (1, 1),
// whatever index vector they are called with, or walk the rows of instance 1, narrowed. Every
// V_Z template names instance 1.
//
// A rule runs its test in the frame of `pruefe` (declare, space, narrow where the rule is
// restricted, visit): a presence test as the kit's combination, a family below with the member's
// rule, its space and its templates. Tests that one group of rules alone uses live in that
// group's file.

#include <vector>

#include "generated/quor_10_2018/RuleKit.h"

namespace quor_10_2018 {
namespace anlage_v {

using namespace kit;

// The most properties (instances of form V).
constexpr int kObjekte = 999;

// The space of a rule: its instance and row levels, and whether it is narrowed to the caller's
// index vector (an unrestricted rule walks its whole space whatever it is called with).
using Raum = Extent;

// Form V: every property up to the 999th and the rows given; narrowed.
constexpr Raum objekte(Level zeilen) { return Raum{upTo(kObjekte), zeilen, true}; }
// Form V: every property, row 1; narrowed.
constexpr Raum jedesObjekt = objekte(only(1));
// Form V_Z: the rows given of its one instance; narrowed.
constexpr Raum zeilenVZ(Level zeilen) { return Raum{only(1), zeilen, true}; }
// The single point (1, 1), never narrowed: reported on instance 1 whichever instance caused it.
constexpr Raum einPunkt{only(1), only(1), false};

// The frame: declares the rule, lays out its space, narrows it to `index` where the rule is
// restricted (ending at once when the index lies outside) and visits it with `bedingung`.
template <class Bedingung>
void pruefe(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, const Raum& raum,
            Bedingung&& bedingung) {
    visitExtent(ctx, index, rule, raum, bedingung);
}

// One field at the rule's selectors: as a template for reading its value and as a list for
// presence tests.
struct Feld {
    RtIdentifierTemplate wert;
    List liste;
    Feld(const char* id, Sel instance, Sel row) : wert(field(id, instance, row)), liste(fields({id}, instance, row)) {}
};

// ---- Sums --------------------------------------------------------------------------------

// The declared sum given, some of its amounts given, and the sum in relation `op` to the exact
// total of the amounts (absent amounts add nothing).
inline void summeWeichtAb(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                          const Raum& raum, const TotalAndItems& summe, int op) {
    pruefe(ctx, index, rule, raum, [&](const IterationState& p) { return totalDiffersFromItems(ctx, p, summe, op); });
}

} // namespace anlage_v
} // namespace quor_10_2018
