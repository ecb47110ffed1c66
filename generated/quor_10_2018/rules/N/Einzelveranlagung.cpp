// A form N of person B in a declaration whose main form names no person B (single assessment).

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"

namespace quor_10_2018 {

using namespace kit;

void R_quor_10_2018::Einzelveranlagung(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/N/Allgemeine_Angaben/Einzelveranlagung", kFehler, "100000", "0100801",
                           "Es handelt sich um eine Einzelveranlagung, daher darf für die Ehefrau / Person B keine Anlage N ausgefüllt werden."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List vornameB = fields({"0100801"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.nonePresent(p, vornameB)) && holds(groupInstancePresent(ctx, p, "N", 2));
    });
}

} // namespace quor_10_2018
