// A described supported person needs a statement on income; the main form's sacrifice-limit
// statements need the supplement.

#include "generated/quor_10_2018/rules/ESt1A_U/Unterhalt.h"

namespace quor_10_2018 {

using namespace unterhalt;

// For each person slot of a household, the point counts only when a person field 0120201 to
// 0120203 is filled while both the no-income statement 0120901 and every field of `einkuenfte()`
// are empty; the && chain stops at the first condition that fails.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_100120003(MainValidatorController& ctx,
                                                                 const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_100120003",
                           kFehler, "100120003", "0120201", "Zu den Einkünften der $#1$. unterstützten Person wurde keine Aussage getroffen. Bitte erklären Sie die entsprechenden Einkünfte oder geben Sie an, dass die unterstützte Person im Veranlagungszeitraum keine Einkünfte und Bezüge und keine öffentlichen Ausbildungshilfen bezogen hat."};
    declare(ctx, rule);
    IterationSpace space = kit::space(ctx, kHaushalte, kPersonen);
    // When `narrow` returns false for the given index, the rule returns after `declare` without
    // visiting any point.
    if (!narrow(space, index)) return;
    // Function-level statics, so both lists are built on the first call only and reused
    // afterwards.
    static const List person = fields({"0120201", "0120202", "0120203"}, i, r);
    static const List keineEinkuenfte = fields({"0120901"}, i, r);
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.anyPresent(p, person)) && holds(ctx.nonePresent(p, keineEinkuenfte)) &&
               holds(ctx.nonePresent(p, einkuenfte()));
    });
}

// The index argument is unused: the check runs once at a single point and looks only at instance
// 1, row 1 of the eight sacrifice-limit fields, true when any of them is filled and `groupAbsent`
// holds for ESt1A_U with 0.
void R_quor_10_2018::AngabenZurUnterstuetztenPerson_100120044(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_100120044",
                           kFehler, "100120044", "0125001", "Angaben zu Einnahmen und Zahlungen für die Opfergrenzenberechnung sind nur erforderlich, wenn Angaben zu Unterhaltsleistungen an bedürftige Personen geleistet wurden."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List opfergrenze =
        fields({"0125001", "0125002", "0125003", "0125004", "0125006", "0125007", "0125009", "0125010"}, 1, 1);
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.anyPresent(p, opfergrenze)) && holds(groupAbsent(ctx, p, "ESt1A_U", 0));
    });
}

} // namespace quor_10_2018
