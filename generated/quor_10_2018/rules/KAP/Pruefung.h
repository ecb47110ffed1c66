#pragma once

// The frame and the condition shapes that the rules of the capital-income forms (KAP, KAP_BET and
// the investment-fund forms KAP_I_*) and of the foreign-income forms (AUS_*) share. A rule names
// its space (a Raum: the instance and row levels, and whether the space is narrowed to the
// caller's index vector), builds its templates once and runs its condition in the frame `pruefe`,
// which declares the rule, lays out the space, narrows it where the rule is restricted and visits
// it. A presence test is the kit's combination (present(ctx, allOf(a), noneOf(b))); the other
// shapes are written once below. Tests are evaluated from left to right.
//
// Person A and person B: KAP and KAP_BET hold person A in instance 1 and person B in instance 2;
// the foreign-income and investment-fund forms exist once per person (EM forms for person A, EF
// forms for person B). A person-B twin is a member of its own that names the person-B fields and
// makes the same test.

#include <initializer_list>
#include <string>
#include <vector>

#include "generated/quor_10_2018/RuleKit.h"

namespace quor_10_2018 {
namespace kapaus {

using namespace kit;

// The space of a rule: its instance and row levels, and whether it is narrowed to the caller's
// index vector (restricted rules) or always runs over its whole extent.
using Raum = Extent;

// Each person's instance of KAP or KAP_BET (1..min(I, 2)), row 1, narrowed.
constexpr Raum kJePerson{upTo(2), only(1), true};
// The single point of instance k, row 1, whatever the index vector says.
constexpr Raum nurInstanz(int k) { return Raum{only(k), only(1), false}; }
constexpr Raum kEinPunkt = nurInstanz(1);

// Declares the rule, lays out its space, narrows a restricted one to `index` (ending at once when
// the index lies outside) and reports at every point where `bedingung` holds.
template <class Bedingung>
void pruefe(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, const Raum& raum,
            Bedingung&& bedingung) {
    visitExtent(ctx, index, rule, raum, bedingung);
}

// ---- Amounts -------------------------------------------------------------------------------

// Both a and b given, and the value of `links` smaller than that of `rechts` (the right operand
// is read first).
inline void kleinerAls(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                       const Raum& raum, const List& a, const List& b, const RtIdentifierTemplate& links,
                       const RtIdentifierTemplate& rechts) {
    pruefe(ctx, index, rule, raum, [&](const IterationState& p) {
        if (!holds(ctx.allPresent(p, a)) || !holds(ctx.allPresent(p, b))) return false;
        const ZRVRationalNumber rechterWert = ctx.getNumber(p, rechts);
        return holds(ctx.compareNumbers(kLt, ctx.getNumber(p, links), rechterWert));
    });
}

// ---- Forms and instances -------------------------------------------------------------------

// A form (or a form's instance) named by a group test: `nummer` 0 asks for any instance.
struct Formular {
    std::string name;
    int nummer;
};

// The instances of `form` are not numbered 1 to n (never in a partial check); one point,
// instance 1.
inline void nummerierungsluecke(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                                const std::string& form) {
    pruefe(ctx, index, rule, kEinPunkt, [&](const IterationState& p) { return holds(numberingGap(ctx, p, form)); });
}

// A single assessment (no first name of person B on the main form) with data of person B in
// one of `formulare`, tested in their order; one point, instance 1.
inline void einzelveranlagungMitPersonB(MainValidatorController& ctx, const std::vector<int>& index,
                                        const Rule& rule, const std::vector<Formular>& formulare) {
    static const List vornameB = fields({"0100801"});
    pruefe(ctx, index, rule, kEinPunkt, [&](const IterationState& p) {
        if (!holds(ctx.nonePresent(p, vornameB))) return false;
        for (const Formular& f : formulare)
            if (holds(groupInstancePresent(ctx, p, f.name, f.nummer))) return true;
        return false;
    });
}

} // namespace kapaus
} // namespace quor_10_2018
