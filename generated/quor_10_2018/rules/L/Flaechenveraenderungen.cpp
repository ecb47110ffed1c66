// Area changes after the start of the fiscal year: explanation texts only with areas.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/L/Familien.h"

namespace quor_10_2018 {

using namespace kit;
using namespace landwirtschaft;

// Two checks on form L that flag a description text for area changes after the start of the fiscal
// year when its area figures are absent, one for additions and one for disposals. Each builds its
// Rule and field Paar once as function-local statics, then hands jeInstanz a condition built from
// allOf(row.a) and noneOf(row.b) for the instances of kAnlageL.
void R_quor_10_2018::L_Flaechenveraenderung_100700016(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Flaechenveraenderungen_nach_Beginn_des_Wirtschaftsjahres/L_Flaechenveraenderung_100700016", kFehler, "100700016", "0904521",
                           "Der Beschreibungstext zu den Flächenveränderungen nach Beginn des Wirtschaftsjahres (Zugänge) wurde angegeben, aber die Flächenangaben fehlen ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0904521"}), amPunkt({"0903922", "0904511", "0904519"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::L_Flaechenveraenderung_100700017(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Flaechenveraenderungen_nach_Beginn_des_Wirtschaftsjahres/L_Flaechenveraenderung_100700017", kFehler, "100700017", "0904621",
                           "Der Beschreibungstext zu den Flächenveränderungen nach Beginn des Wirtschaftsjahres (Abgänge) wurde angegeben, aber die Flächenangaben fehlen ($#0$. Anlage L)."};
    // Mirrors 100700016 with the disposal fields: text field 0904621 in row.a against the three
    // area fields 0904022, 0904611 and 0904619 in row.b.
    static const Paar row{amPunkt({"0904621"}), amPunkt({"0904022", "0904611", "0904619"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

} // namespace quor_10_2018
