// Tax-deferral models on the other-income supplement SO: a description of the income needs its
// amount, for each person.

#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/SO/AnlageSO.h"

namespace quor_10_2018 {

using namespace kit;
using namespace anlage_so;

void R_quor_10_2018::SO_Steuerstundungsmodelle_101300013(MainValidatorController& ctx, const std::vector<int>&) {
    // The rule is a function-local static, so it is built on the first call and reused afterwards;
    // its fourth argument is the description field 0312305, the field the message is reported on.
    static const Rule rule{"/SO/Steuerstundungsmodelle/Steuerpflichtige_Person_Ehemann/SO_Steuerstundungsmodelle_101300013", kFehler, "101300013", "0312305",
                           "Bei den Steuerstundungsmodellen wurde der Beschreibungstext für die Einkünfte im Sinne des § 15b EStG angegeben, die Höhe der Vergütungen wurde jedoch nicht erklärt (steuerpflichtige Person / Ehemann / Person A)."};
    static const List beschreibung = fields({"0312305"}), betrag = fields({"0312205"});
    // A person is flagged when every field of beschreibung is present and none of betrag is; an
    // amount with no description passes this check.
    einmal(ctx, rule, present(ctx, allOf(beschreibung), noneOf(betrag)));
}

void R_quor_10_2018::SO_Steuerstundungsmodelle_101300014(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/SO/Steuerstundungsmodelle/Ehefrau/SO_Steuerstundungsmodelle_101300014", kFehler, "101300014", "0312306",
                           "Bei den Steuerstundungsmodellen wurde der Beschreibungstext für die Einkünfte im Sinne des § 15b EStG angegeben, die Höhe der Vergütungen wurde jedoch nicht erklärt (Ehefrau / Person B)."};
    // Person B pairs description 0312306 with amount 0312206, and 0312206 is also one of the
    // person-B entries that the single-assessment check on recurring receipts looks for.
    static const List beschreibung = fields({"0312306"}), betrag = fields({"0312206"});
    einmal(ctx, rule, present(ctx, allOf(beschreibung), noneOf(betrag)));
}

} // namespace quor_10_2018
