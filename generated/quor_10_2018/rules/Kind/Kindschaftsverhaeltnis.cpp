// The child's relationships: the other person's name, period and kind given together, the
// other parent's stay abroad, the other parent's date of death, a natural or adopted child of
// three persons for the whole year, and a relationship to person B in a single assessment.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/Kind/Kind.h"

namespace quor_10_2018 {

using namespace kind;

// The child's name, period and kind fields are read from row 1 only. partlyOf over the three
// fields reports a child when some of them are filled but not all. A child with all three filled,
// or with none of them, passes.
void R_quor_10_2018::Kind_Kindschaftsverhaeltnis_100500001(MainValidatorController& ctx,
                                                          const std::vector<int>& index) {
    static const Rule rule{"/Kind/Kindschaftsverhaeltnis_zu_anderen_Personen/Kind_Kindschaftsverhaeltnis_100500001", kFehler, "100500001", "0501103",
                           "Bitte geben Sie den Namen der anderen Person, zu der ein Kindschaftsverhältnis bestand, die Dauer und die Art dieses Kindschaftsverhältnisses gemeinsam an."};
    // Each field is built with the index i and row 1. Being static, the list is built on the first
    // call and reused on every later call.
    static const List zusammen = fields({"0501103", "0501903", "0501106"}, i, 1);
    jeKind(ctx, index, rule, only(1), present(ctx, partlyOf(zusammen)));
}

void R_quor_10_2018::Kind_Kindschaftsverhaeltnis_5089(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Kindschaftsverhaeltnis_zu_anderen_Personen/Kind_Kindschaftsverhaeltnis_5089", kFehler, "5089", "0503903",
                           "Beim Kindschaftsverhältnis zu anderen Personen wurde erklärt, dass die andere Person im Ausland lebte, es wurden jedoch keine weiteren Angaben zum Kindschaftsverhältnis zu anderen Personen getätigt."};
    // Only the abroad field and the period field take part in this check. An abroad entry that has
    // a period but no name or kind passes here. 100500001 still reports that case, because there
    // the three fields are only partly filled.
    static const List ausland = fields({"0503903"}, i, 1);
    static const List dauer = fields({"0501903"}, i, 1);
    jeKind(ctx, index, rule, only(1), present(ctx, allOf(ausland), noneOf(dauer)));
}

void R_quor_10_2018::Kind_Kindschaftsverhaeltnis_ab08_2(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Kindschaftsverhaeltnis_zu_anderen_Personen/Kind_Kindschaftsverhaeltnis_ab08_2", kFehler, "5087", "0501102",
                           "Das Datum, in dem das Kindschaftsverhältnis zum anderen Elternteil durch Tod des anderen Elternteils erloschen ist, liegt nach dem Jahr 2099 und ist daher nicht plausibel."};
    static const List tod = fields({"0501102"}, i, 1);
    static const ZRVRationalNumber letztesJahr("2099");
    // The && short-circuits, so getDate is reached only when the death date is present. For
    // example, 15.03.2100 gives year 2100 > 2099 and reports the child. 31.12.2099 gives 2099,
    // which is not greater, so it passes.
    jeKind(ctx, index, rule, only(1), [&](const IterationState& p) {
        return holds(ctx.allPresent(p, tod)) &&
               holds(ctx.compareNumbers(kGt, ctx.getYear(ctx.getDate(p, tod.front())), letztesJahr));
    });
}

void R_quor_10_2018::Kind_Kindschaftsverhaeltnis_100500019(MainValidatorController& ctx,
                                                          const std::vector<int>& index) {
    static const Rule rule{"/Kind/Kindschaftsverhaeltnis_zur_steuerpflichtigen_Person_Ehemann/Kind_Kindschaftsverhaeltnis_100500019", kFehler, "100500019", "0500807",
                           "Für das Kind wurde ein Kindschaftsverhältnis als leibliches Kind / Adoptivkind zu mehr als zwei Personen angegeben (zu Ehemann / Person A, zur Ehefrau / Person B und zu einer anderen Person). Diese Angabe ist nicht plausibel. Im Falle einer Adoption ist das Kind vorrangig als angenommenes Kind zu berücksichtigen."};
    static const List beziehungA = fields({"0500807"}, i, 1);
    static const List beziehungB = fields({"0500808"}, i, 1);
    static const List dauer = fields({"0501903"}, i, 1);
    static const ZRVRationalNumber eins("1");
    static const ZRVRationalNumber einunddreissig("31");
    static const ZRVRationalNumber zwoelf("12");
    jeKind(ctx, index, rule, only(1), [&](const IterationState& p) {
        // All three must hold: ja for the relationship to A and to B, and a period of the
        // relationship to another person. If any is missing, the child passes without reading any
        // dates.
        if (!(ja(ctx, p, beziehungA) && ja(ctx, p, beziehungB) && holds(ctx.allPresent(p, dauer)))) return false;
        // The assessment year is read once per child. The begin date and the end date are both
        // compared against this same value. metaAccess_ is dereferenced, so it must be set before
        // the rule runs.
        const ZRVRationalNumber vz = assessmentYear(*metaAccess_);
        const ZRVDate beginn = rangeBegin(ctx, p, dauer.front());
        // The begin date must be exactly 1 January of the assessment year. For 2018, a begin of
        // 01.01.2018 goes on to the end check. A begin of 02.01.2018 or 01.01.2017 returns false
        // here, and rangeEnd is never called.
        if (!(holds(ctx.compareNumbers(kEq, ctx.getDay(beginn), eins)) &&
              holds(ctx.compareNumbers(kEq, ctx.getMonth(beginn), eins)) &&
              holds(ctx.compareNumbers(kEq, ctx.getYear(beginn), vz))))
            return false;
        const ZRVDate ende = rangeEnd(ctx, p, dauer.front());
        // The end date must be 31 December of the same year, so only a period covering the whole
        // year reports the child. For example, 01.01.2018–30.11.2018 fails on month 11 ≠ 12.
        return holds(ctx.compareNumbers(kEq, ctx.getDay(ende), einunddreissig)) &&
               holds(ctx.compareNumbers(kEq, ctx.getMonth(ende), zwoelf)) &&
               holds(ctx.compareNumbers(kEq, ctx.getYear(ende), vz));
    });
}

void R_quor_10_2018::Kind_Kindschaftsverhaeltnis_5075(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Kindschaftsverhaeltnis_zur_Ehefrau/Kind_Kindschaftsverhaeltnis_5075", kFehler, "5075", "0500808",
                           "Es handelt sich um eine Einzelveranlagung, daher sind Angaben zum Kindschaftsverhältnis zur Ehefrau nicht zulässig."};
    // These two lists are built without the i and row arguments that beziehungB takes. They are
    // therefore not tied to the child's index.
    static const List vornameB = fields({"0100801"});
    static const List einzelveranlagung = fields({"0102602"});
    static const List beziehungB = fields({"0500808"}, i, 1);
    // jeKindDerErklaerung receives no row selector, unlike the jeKind calls elsewhere in this
    // file.
    jeKindDerErklaerung(ctx, index, rule, [&](const IterationState& p) {
        // The child is reported only when both the B first-name field and the single-assessment
        // field are empty and the child's B relationship field is present.
        return holds(ctx.nonePresent(p, vornameB)) && holds(ctx.nonePresent(p, einzelveranlagung)) &&
               holds(ctx.allPresent(p, beziehungB));
    });
}

} // namespace quor_10_2018
