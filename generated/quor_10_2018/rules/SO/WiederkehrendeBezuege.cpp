// Recurring receipts and maintenance payments on the other-income supplement SO: a description of
// receipts under section 22 no. 1 sentence 2 needs its amount, description and amount of
// recurring receipts go together (person twins), and a single assessment holds no other income
// of person B on the supplement.

#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/SO/AnlageSO.h"

namespace quor_10_2018 {

using namespace kit;
using namespace anlage_so;

void R_quor_10_2018::SO_Wiederkehrende_Bezuege_130006(MainValidatorController& ctx, const std::vector<int>&) {
    // Unlike the tax-deferral rules, this rule is reported on the missing amount field 0301906,
    // not on the description field 0300418.
    static const Rule rule{"/SO/Wiederkehrende_Bezuege_Unterhaltsleistungen_Werbungskosten/Steuerpflichtige_Person_Ehemann/SO_Wiederkehrende_Bezuege_130006", kFehler, "130006", "0301906",
                           "Es wurde die Bezeichnung der Bezüge im Sinne des § 22 Nummer 1 Satz 2 EStG angegeben, die Höhe der Bezüge wurde jedoch nicht erklärt (steuerpflichtige Person / Ehemann / Person A)."};
    static const List bezeichnung = fields({"0300418"}), betrag = fields({"0301906"});
    // This fires only when the description is there and the amount is not; a lone amount is not
    // this check's concern.
    einmal(ctx, rule, present(ctx, allOf(bezeichnung), noneOf(betrag)));
}

void R_quor_10_2018::SO_Wiederkehrende_Bezuege_130007(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/SO/Wiederkehrende_Bezuege_Unterhaltsleistungen_Werbungskosten/Ehefrau/SO_Wiederkehrende_Bezuege_130007", kFehler, "130007", "0301907",
                           "Es wurde die Bezeichnung der Bezüge im Sinne des § 22 Nummer 1 Satz 2 EStG angegeben, die Höhe der Bezüge wurde jedoch nicht erklärt (Ehefrau / Person B)."};
    // Person B's description 0300419 and amount 0301907 mirror person A's pair, and 0301907 also
    // counts as a person-B entry in the single-assessment check below.
    static const List bezeichnung = fields({"0300419"}), betrag = fields({"0301907"});
    einmal(ctx, rule, present(ctx, allOf(bezeichnung), noneOf(betrag)));
}

void R_quor_10_2018::SO_Wiederkehrende_Bezuege_1(MainValidatorController& ctx, const std::vector<int>&) {
    // The rule code 130010 does not follow the function's suffix _1, so search by code or by path
    // string, not by the name.
    static const Rule rule{"/SO/Wiederkehrende_Bezuege_Unterhaltsleistungen_Werbungskosten/Steuerpflichtige_Person_Ehemann/SO_Wiederkehrende_Bezuege_1", kFehler, "130010", "0304501",
                           "Bei den auf der Anlage SO erklärten wiederkehrenden Bezügen wurden die Höhe der Einnahmen und die Herkunft der Einnahmen nicht gemeinsam angegeben (steuerpflichtige Person / Ehemann / Person A)."};
    static const List herkunftUndBetrag = fields({"0304501", "0304502"});
    // partlyOf over the pair expresses the message's demand that origin and amount come together:
    // one of the two alone is the mismatch, while both or neither pass.
    einmal(ctx, rule, present(ctx, partlyOf(herkunftUndBetrag)));
}

void R_quor_10_2018::SO_Wiederkehrende_Bezuege_2(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/SO/Wiederkehrende_Bezuege_Unterhaltsleistungen_Werbungskosten/Ehefrau/SO_Wiederkehrende_Bezuege_2", kFehler, "130015", "0304511",
                           "Bei den auf der Anlage SO erklärten wiederkehrenden Bezügen wurden die Höhe der Einnahmen und die Herkunft der Einnahmen nicht gemeinsam angegeben (Ehefrau / Person B)."};
    // Person B's pair is 0304511 and 0304503, and both reappear in the single-assessment list,
    // where 0304503 is also the field that rule reports on.
    static const List herkunftUndBetrag = fields({"0304511", "0304503"});
    einmal(ctx, rule, present(ctx, partlyOf(herkunftUndBetrag)));
}

// A single assessment (no first name of person B on the main form) with one of twenty-one person-B
// entries of the supplement, from every section; reported on person B's recurring receipts.
void R_quor_10_2018::SO_Sonstiges_101300019(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/SO/Wiederkehrende_Bezuege_Unterhaltsleistungen_Werbungskosten/Ehefrau/SO_Sonstiges_101300019", kFehler, "101300019", "0304503",
                           "Es handelt sich um eine Einzelveranlagung, auf der Anlage SO wurden jedoch für die Ehefrau / Person B Eintragungen zu Einkünften vorgenommen."};
    // A missing first name of person B on the main form is what marks the return as a single
    // assessment here.
    static const List vornameB = fields({"0100801"});
    // Some entries carry an index span (1 to 2 or 1 to 99) while the rest use the plain form;
    // anyPresent needs only one filled entry from the whole list.
    static const List einkuenfteB = list({
        field("0304503"), field("0304511"), field("0304602"), field("0304702"), field("0305102"), field("0305202"),
        field("0305402"), field("0305502", 1, span(1, 2)), field("0311802", 1, span(1, 2)),
        field("0311702", 1, span(1, 2)), field("0312202", 1, span(1, 2)), field("0312206"),
        field("0306802", 1, span(1, 99)), field("0306902"), field("0307702", 1, span(1, 99)), field("0307802"),
        field("0318903"), field("0318907"), field("0301907"), field("0301917"), field("0315204"),
    });
    einmal(ctx, rule, [&](const IterationState& p) {
        // The && short-circuits, so when person B's first name is present the twenty-one income
        // fields are never read.
        return holds(ctx.nonePresent(p, vornameB)) && holds(ctx.anyPresent(p, einkuenfteB));
    });
}

} // namespace quor_10_2018
