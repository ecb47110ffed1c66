// The statement that a supported person had no income, receipts or training aid, against every
// income field of that person's row.

#include "generated/quor_10_2018/rules/ESt1A_U/Unterhalt.h"

namespace quor_10_2018 {

using namespace unterhalt;

void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_100120002(MainValidatorController& ctx,
                                                                 const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_100120002",
                           kFehler, "100120002", "0120901", "Bei den Einkünften der unterstützten Person wurde angegeben, dass die unterstützte Person keine Einkünfte und Bezüge und keine öffentlichen Ausbildungshilfen im Veranlagungszeitraum bezogen hat, dennoch wurden Einkünfte, Bezüge oder öffentliche Ausbildungshilfen erklärt."};
    declare(ctx, rule);
    IterationSpace space = kit::space(ctx, kHaushalte, kPersonen);
    if (!narrow(space, index)) return;
    static const List keineEinkuenfte = fields({"0120901"}, i, r);
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, keineEinkuenfte)) && holds(ctx.anyPresent(p, einkuenfte()));
    });
}

} // namespace quor_10_2018
