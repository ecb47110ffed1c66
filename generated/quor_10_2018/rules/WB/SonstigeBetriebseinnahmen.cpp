// Further operating receipts of form WB: litres of withdrawn products given with their value.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/L/Familien.h"

namespace quor_10_2018 {

using namespace kit;
using namespace landwirtschaft;

void R_quor_10_2018::Regel_WB_2016_100180070(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Sonstige_Betriebseinnahmen/Regel_WB_2016_100180070", kFehler, "100180070", "1502002",
                           "Bei den sonstigen Betriebseinnahmen wurde die Entnahme von Erzeugnissen in Litern erklärt. Der Wert der Entnahme in EUR wurde jedoch nicht eingetragen ($#0$. Anlage Weinbau)."};
    // The pair holds the litre field 1502001 in a and the EUR value field 1502002 in b; the value
    // field is also the field the rule reports.
    static const Paar row{amPunkt({"1502001"}), amPunkt({"1502002"})};
    // Rule and pair are function-local statics, built once on the first call and reused on every
    // later call.
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, allOf(row.a), noneOf(row.b)));
}

} // namespace quor_10_2018
