// Bases of the extraordinary wood uses of form L: the fixed and the flat use rate, the wood
// uses for economic reasons, the four lines of recognised quantities (total, used in earlier
// years and in the current year, remaining) and the sum of the quantities used in the year.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/L/Familien.h"

namespace quor_10_2018 {

using namespace kit;
using namespace landwirtschaft;

// Reports the form when 0910602 and 0910702 are both filled, so the fixed use rate and the flat
// rate exclude each other; either one alone passes. The Rule and the field list are function-local
// statics, so they are built once on the first call and shared by every later call.
void R_quor_10_2018::L_Holznutzungen_100700222(MainValidatorController& ctx, const std::vector<int>& index) {
    // The third argument repeats the number at the end of the rule's name, and the fourth is
    // always one of the fields the rule itself checks; this holds for every rule in both files, so
    // keep them in step when a rule's fields change.
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/L_Holznutzungen_100700222", kFehler, "100700222", "0910602",
                           "Die gleichzeitige Anwendung des pauschalen Nutzungssatzes von 5 cbm / F je ha und eines von der Finanzbehörde festgesetzten Nutzungssatzes ist nicht möglich ($#0$. Anlage L)."};
    static const List felder = amPunkt({"0910602", "0910702"});
    // allOf makes the condition true only when every listed field is filled, here both of the two;
    // with one or none filled nothing is reported.
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(felder)));
}

// 0910602 also appears in rule 100700222. Here it is paired with 0910701, and the two must be
// given together.
void R_quor_10_2018::L_Holznutzungen_100700224(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/L_Holznutzungen_100700224", kFehler, "100700224", "0910701",
                           "Bitte geben Sie den Nutzungssatz und den Zeitraum, für den der Nutzungssatz von der Finanzbehörde festgesetzt wurde, gemeinsam an ($#0$. Anlage L)."};
    static const List felder = amPunkt({"0910701", "0910602"});
    // partlyOf matches when some but not all listed fields are filled. A rate without its period,
    // or a period without its rate, is reported, while both filled or both empty pass. Example:
    // 0910701 filled and 0910602 empty is reported.
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, partlyOf(felder)));
}

// The same together-or-not-at-all check as 100700224, applied to the flat rate: the declaration
// 0910702 and the area 0910703. Filling only 0910703 is reported by this rule, since 100700222
// does not look at that field.
void R_quor_10_2018::L_Holznutzungen_100700228(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/L_Holznutzungen_100700228", kFehler, "100700228", "0910702",
                           "Die Erklärung zur Anwendung des pauschalen Nutzungssatzes von 5 cbm / F je ha und die forstwirtschaftlich genutzte Fläche in ha, auf die dieser angewendet wird, sind gemeinsam anzugeben ($#0$. Anlage L)."};
    static const List felder = amPunkt({"0910702", "0910703"});
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, partlyOf(felder)));
}

// A one-way check: the explanation 0910103 is reported when the wood uses 0910102 are empty. The
// opposite case is not tested by this rule.
void R_quor_10_2018::Regel_L_2018_100700296(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700296", kFehler, "100700296", "0910102",
                           "Es wurden Angaben bei den Erläuterungen zu den Verwertungen von Holznutzungen aus volks- / staatswirtschaftlichen Gründen gemacht, jedoch fehlt die Angabe der Holznutzungen."};
    // In a Paar, list a holds the fields that trigger the check and list b holds the fields whose
    // absence is reported. The present call below takes the two conditions in that order.
    static const Paar row{amPunkt({"0910103"}), amPunkt({"0910102"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2018_100700297(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700297", kFehler, "100700297", "0910102",
                           "Es wurden Angaben zu Holznutzungen aus volks- / staatswirtschaftlichen Gründen gemacht, jedoch fehlt eine Angabe bei der Ermittlung der Einkünfte aus außerordentlichen Holznutzungen nach § 34b EStG."};
    static const List felder = amPunkt({"0910102", "0911201"});
    // partlyOf over 0910102 and 0911201, so either entry without the other is reported.
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, partlyOf(felder)));
}

// This rule is the first of three on the first recognised line: total 0910405, current-year use
// 0910407 and remaining 0910408. This line has no field for earlier years, so its remaining value
// depends on two inputs only.
void R_quor_10_2018::Regel_L_2018_100700298(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700298", kFehler, "100700298", "0910408",
                           "Es wurden Angaben zur verbleibenden Holzmenge gemacht, jedoch fehlen Angaben zur anerkannten Holzmenge im Ganzen, beziehungsweise zur verwerteten Holzmenge im laufenden Wirtschaftsjahr ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0910408"}), amPunkt({"0910405", "0910407"})};
    // noneOf over two fields matches only when both are empty. A remaining value with just one
    // input passes here and is then compared by 100700300.
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2018_100700299(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700299", kFehler, "100700299", "0910405",
                           "Es wurden Angaben zur anerkannten Holzmenge im Ganzen, beziehungsweise zur verwerteten Holzmenge im laufenden Wirtschaftsjahr gemacht, jedoch fehlt eine Angabe zur verbleibenden Holzmenge ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0910405", "0910407"}), amPunkt({"0910408"})};
    // anyOf matches when at least one listed field is filled. A single total or a single
    // current-year use without a remaining value is therefore reported.
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, anyOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2018_100700300(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700300", kFehler, "100700300", "0910408",
                           "Es wurden Angaben zur anerkannten Holzmenge im Ganzen, zur verwerteten Holzmenge im laufenden Wirtschaftsjahr und zur verbleibenden Holzmenge gemacht, jedoch stimmt die verbleibende Holzmenge nicht mit dem rechnerischen Ergebnis überein ($#0$. Anlage L)."};
    // Saldo pairs each weight with the input in the same position, so the expected remaining value
    // is 1 × 0910405 − 1 × 0910407. Example: a total of 100 and a use of 30 give 70; an entered 70
    // passes and an entered 60 is reported.
    static const Saldo row{"0910408", {"0910405", "0910407"}, {1, -1}};
    saldoWeichtAb(ctx, index, rule, kAnlageL, row);
}

void R_quor_10_2018::Regel_L_2018_100700301(MainValidatorController& ctx, const std::vector<int>& index) {
    // The special-damage share 0910406 needs the total 0910405 of the same line. It is not part of
    // the remaining arithmetic above. Instead it is matched against 0911004 of the special damage
    // events by rules 100700350 to 100700352.
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700301", kFehler, "100700301", "0910406",
                           "Es wurden Angaben zur anerkannten Holzmenge aus besonderen Schadensereignissen gemacht, jedoch fehlt eine Angabe zur anerkannten Holzmenge im Ganzen ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0910406"}), amPunkt({"0910405"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

// The second line has three inputs: total 0910505, earlier-years use 0910507 and current-year use
// 0910508. The remaining value 0910509 is reported here only when all three inputs are empty.
void R_quor_10_2018::Regel_L_2018_100700302(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700302", kFehler, "100700302", "0910509",
                           "Es wurden Angaben zur verbleibenden Holzmenge gemacht, jedoch fehlen Angaben zur anerkannten Holzmenge im Ganzen, beziehungsweise zur verwerteten Holzmenge in Vorjahren / im laufenden Wirtschaftsjahr ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0910509"}), amPunkt({"0910505", "0910507", "0910508"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2018_100700303(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700303", kFehler, "100700303", "0910505",
                           "Es wurden Angaben zur anerkannten Holzmenge im Ganzen, beziehungsweise zur verwerteten Holzmenge in Vorjahren / im laufenden Wirtschaftsjahr gemacht, jedoch fehlt eine Angabe zur verbleibenden Holzmenge ($#0$. Anlage L)."};
    // With 100700302, a remaining value and its inputs must appear together. Otherwise one of the
    // two rules reports the form.
    static const Paar row{amPunkt({"0910505", "0910507", "0910508"}), amPunkt({"0910509"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, anyOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2018_100700304(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700304", kFehler, "100700304", "0910509",
                           "Es wurden Angaben zur anerkannten Holzmenge im Ganzen, zur verwerteten Holzmenge in Vorjahren / im laufenden Wirtschaftsjahr und zur verbleibenden Holzmenge gemacht, jedoch stimmt die verbleibende Holzmenge nicht mit dem rechnerischen Ergebnis überein ($#0$. Anlage L)."};
    // With weights {1, -1, -1} the remaining value is the total minus both uses. Example: 500
    // recognised, 120 used in earlier years and 80 used this year give 300.
    static const Saldo row{"0910509", {"0910505", "0910507", "0910508"}, {1, -1, -1}};
    saldoWeichtAb(ctx, index, rule, kAnlageL, row);
}

// 0910506 needs 0910505, and it is matched against 0911003 of the special damage events by rules
// 100700340 to 100700342.
void R_quor_10_2018::Regel_L_2018_100700305(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700305", kFehler, "100700305", "0910506",
                           "Es wurden Angaben zur anerkannten Holzmenge aus besonderen Schadensereignissen gemacht, jedoch fehlt eine Angabe zur anerkannten Holzmenge im Ganzen ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0910506"}), amPunkt({"0910505"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

// The third line repeats the second line's checks on 0910605 to 0910609, with the same field
// positions: 05 total, 06 special share, 07 earlier years, 08 current year, 09 remaining.
void R_quor_10_2018::Regel_L_2018_100700306(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700306", kFehler, "100700306", "0910609",
                           "Es wurden Angaben zur verbleibenden Holzmenge gemacht, jedoch fehlen Angaben zur anerkannten Holzmenge im Ganzen, beziehungsweise zur verwerteten Holzmenge in Vorjahren / im laufenden Wirtschaftsjahr ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0910609"}), amPunkt({"0910605", "0910607", "0910608"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2018_100700307(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700307", kFehler, "100700307", "0910605",
                           "Es wurden Angaben zur anerkannten Holzmenge im Ganzen, beziehungsweise zur verwerteten Holzmenge in Vorjahren / im laufenden Wirtschaftsjahr gemacht, jedoch fehlt eine Angabe zur verbleibenden Holzmenge ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0910605", "0910607", "0910608"}), amPunkt({"0910609"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, anyOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2018_100700308(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700308", kFehler, "100700308", "0910609",
                           "Es wurden Angaben zur anerkannten Holzmenge im Ganzen, zur verwerteten Holzmenge in Vorjahren / im laufenden Wirtschaftsjahr und zur verbleibenden Holzmenge gemacht, jedoch stimmt die verbleibende Holzmenge nicht mit dem rechnerischen Ergebnis überein ($#0$. Anlage L)."};
    // Example: 200 − 50 − 20 = 130 must stand in 0910609.
    static const Saldo row{"0910609", {"0910605", "0910607", "0910608"}, {1, -1, -1}};
    saldoWeichtAb(ctx, index, rule, kAnlageL, row);
}

void R_quor_10_2018::Regel_L_2018_100700309(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700309", kFehler, "100700309", "0910606",
                           "Es wurden Angaben zur anerkannten Holzmenge aus besonderen Schadensereignissen gemacht, jedoch fehlt eine Angabe zur anerkannten Holzmenge im Ganzen ($#0$. Anlage L)."};
    // 0910606 is also matched against 0911002 of the special damage events by rules 100700330 to
    // 100700332.
    static const Paar row{amPunkt({"0910606"}), amPunkt({"0910605"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

// The fourth line uses the same positions on 0910705 to 0910709.
void R_quor_10_2018::Regel_L_2018_100700310(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700310", kFehler, "100700310", "0910709",
                           "Es wurden Angaben zur verbleibenden Holzmenge gemacht, jedoch fehlen Angaben zur anerkannten Holzmenge im Ganzen, beziehungsweise zur verwerteten Holzmenge in Vorjahren / im laufenden Wirtschaftsjahr ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0910709"}), amPunkt({"0910705", "0910707", "0910708"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2018_100700311(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700311", kFehler, "100700311", "0910705",
                           "Es wurden Angaben zur anerkannten Holzmenge im Ganzen, beziehungsweise zur verwerteten Holzmenge in Vorjahren / im laufenden Wirtschaftsjahr gemacht, jedoch fehlt eine Angabe zur verbleibenden Holzmenge ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0910705", "0910707", "0910708"}), amPunkt({"0910709"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, anyOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2018_100700312(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700312", kFehler, "100700312", "0910709",
                           "Es wurden Angaben zur anerkannten Holzmenge im Ganzen, zur verwerteten Holzmenge in Vorjahren / im laufenden Wirtschaftsjahr und zur verbleibenden Holzmenge gemacht, jedoch stimmt die verbleibende Holzmenge nicht mit dem rechnerischen Ergebnis überein ($#0$. Anlage L)."};
    // Example: 90 − 0 − 40 = 50 must stand in 0910709.
    static const Saldo row{"0910709", {"0910705", "0910707", "0910708"}, {1, -1, -1}};
    saldoWeichtAb(ctx, index, rule, kAnlageL, row);
}

void R_quor_10_2018::Regel_L_2018_100700313(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700313", kFehler, "100700313", "0910706",
                           "Es wurden Angaben zur anerkannten Holzmenge aus besonderen Schadensereignissen gemacht, jedoch fehlt eine Angabe zur anerkannten Holzmenge im Ganzen ($#0$. Anlage L)."};
    // 0910706 is also matched against 0911001, the first column of the special damage events, by
    // rules 100700320 to 100700322.
    static const Paar row{amPunkt({"0910706"}), amPunkt({"0910705"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2018_100700314(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700314", kFehler, "100700314", "0910807",
                           "Es wurde die Summe der verwerteten Holzmenge im laufenden Wirtschaftsjahr angegeben, jedoch wurden keine Angaben zu den Einzelbeträgen der verwerteten Holzmenge im laufenden Wirtschaftsjahr (aus den Wirtschaftsjahren des Nachweises) gemacht ($#0$. Anlage L)."};
    // List b holds the current-year field of each of the four lines. The sum 0910807 is reported
    // only when all four of them are empty.
    static const Paar row{amPunkt({"0910807"}), amPunkt({"0910407", "0910508", "0910608", "0910708"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2018_100700315(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700315", kFehler, "100700315", "0910807",
                           "Es wurden Angaben zu Einzelbeträgen der verwerteten Holzmenge im laufenden Wirtschaftsjahr (aus den Wirtschaftsjahren des Nachweises) gemacht, jedoch fehlt die Angabe der Summe der verwerteten Holzmenge im laufenden Wirtschaftsjahr ($#0$. Anlage L)."};
    // This rule uses the same lists as 100700314 with the roles swapped. noneOf on the sum and
    // anyOf on the single amounts mean that any single current-year amount without the sum is
    // reported.
    static const Paar row{amPunkt({"0910807"}), amPunkt({"0910407", "0910508", "0910608", "0910708"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, noneOf(row.a), anyOf(row.b)));
}

void R_quor_10_2018::Regel_L_2018_100700316(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700316", kFehler, "100700316", "0910807",
                           "Es wurden Angaben zu den verwerteten Holzmengen im laufenden Wirtschaftsjahr (Einzelbeträge aus den Wirtschaftsjahren des Nachweises) und Angaben zur Summe der verwerteten Holzmenge im laufenden Wirtschaftsjahr gemacht, die angegebene Summe stimmt jedoch nicht mit dem rechnerischen Ergebnis überein ($#0$. Anlage L)."};
    // Summe compares 0910807 with the sum of the four current-year fields. Example: 30 + 80 + 0 +
    // 15 = 125, so 125 passes and 120 is reported. Rule 100700357 of the special damage events
    // also refers to 0910807.
    static const Summe row{"0910807", amPunkt({"0910407", "0910508", "0910608", "0910708"})};
    summeWeichtAb(ctx, index, rule, kAnlageL, row);
}

} // namespace quor_10_2018
