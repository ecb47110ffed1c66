// Form V, income from the developed property: location, dates and file number of the property,
// the holiday-flat and relatives statements, living areas, rents, apportioned costs, subsidies,
// the sum of the income, the work expenses carried over, the surplus and its attribution to the
// persons; and, once per declaration, the numbering of the properties and person-B entries in a
// single assessment.

#include <set>
#include <string>
#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/V/AnlageV.h"

namespace quor_10_2018 {

using namespace kit;
using namespace anlage_v;

namespace {

// The income items that make up the sum of the income, every one added (the value-added tax
// refunded by the tax office as well).
const List& einnahmen() {
    // Ten items, each read at row 1 of the visited property. The list is built on the first call
    // and shared by the presence rule 100700004 and the sum rule 100700001, so an item added here
    // changes both rules at once.
    static const List l = fields({"0700206", "0700406", "0700604", "0700501", "0700502", "0700601", "0700701",
                                  "0701602", "0701701", "0701303"},
                                 i, 1);
    // A reference to the function-local static is handed out, so every caller sees the one list
    // built on first use.
    return l;
}

// A stated amount against the difference of two other amounts: one of the two given, and the
// stated amount in relation `op` to the first less the second.
struct Differenz {
    // The amount the rule checks; the finding can fire only when this amount is present.
    Feld angabe;
    // Minuend and subtrahend sit in one list, and either alone is enough to go on to the
    // comparison. A stated result with only one operand entered is therefore still checked.
    List teile;
    RtIdentifierTemplate minuend, subtrahend;
    Differenz(const char* a, const char* m, const char* s)
        : angabe(a, i, 1), teile(fields({m, s}, i, 1)), minuend(field(m, i, 1)), subtrahend(field(s, i, 1)) {}
};
// Only form-V rules use this helper, since its space is jedesObjekt. The && chain stops at the
// first false step, so no number is read unless the stated amount and an operand are there. For
// rule 3153, income of 12 000, expenses of 4 500 and a stated surplus of 7 000 put 7 000 against 7
// 500 in relation op.
void differenzWeichtAb(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                       const Differenz& d, int op) {
    pruefe(ctx, index, rule, jedesObjekt, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, d.angabe.liste)) && holds(ctx.anyPresent(p, d.teile)) &&
               holds(ctx.compareNumbers(op, ctx.getNumber(p, d.angabe.wert),
                                        ctx.getNumber(p, d.minuend) - ctx.getNumber(p, d.subtrahend)));
    });
}

// A yes/no statement ("1" yes, "2" no) and the field that goes with a yes: yes without the
// field, or the field with no or without any statement. Another statement never fires.
struct Aussage {
    Feld aussage;
    // Only the companion's presence is tested, never its value.
    List begleitfeld;
    Aussage(const char* a, const char* b) : aussage(a, i, 1), begleitfeld(fields({b}, i, 1)) {}
};
void aussageUndBegleitfeld(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                           const Aussage& a) {
    // The statement is compared as text with kEq, so only these exact codes decide. Traced: yes
    // without companion fires; no with companion fires; no statement with companion fires. Yes
    // with companion, no without companion, and nothing at all pass.
    static const std::string ja("1"), nein("2");
    // Two alternatives are joined by ||. In the second, the statement's text is read only when the
    // statement is present, because nonePresent short-circuits the comparison.
    pruefe(ctx, index, rule, jedesObjekt, [&](const IterationState& p) {
        return (holds(ctx.allPresent(p, a.aussage.liste)) &&
                holds(ctx.compareString(kEq, ctx.getString(p, a.aussage.wert), ja)) &&
                holds(ctx.nonePresent(p, a.begleitfeld))) ||
               (holds(ctx.allPresent(p, a.begleitfeld)) &&
                (holds(ctx.nonePresent(p, a.aussage.liste)) ||
                 holds(ctx.compareString(kEq, ctx.getString(p, a.aussage.wert), nein))));
    });
}

// A property with data but none of the fields of `fehlt`; run once per declaration, the rule
// visits every property.
void objektOhne(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, const List& fehlt) {
    // The group test keeps the finding to properties that hold data. Without it, every walked
    // instance up to 999 that lacks the fields would fire as well, since an absent instance has
    // none of them.
    pruefe(ctx, index, rule, jedesObjekt, [&](const IterationState& p) {
        return holds(groupInstancePresent(ctx, p, "V", i)) && holds(ctx.nonePresent(p, fehlt));
    });
}

} // namespace

// ---- An entry without its companion ----------------------------------------------------------

void R_quor_10_2018::V_Einkuenfte_aus_dem_bebauten_Grundstueck_100700068(MainValidatorController& ctx,
                                                                         const std::vector<int>& index) {
    static const Rule rule{"/V/Einkuenfte_aus_dem_bebautem_Grundstueck/V_Einkuenfte_aus_dem_bebauten_Grundstueck_100700068", kFehler, "100700068", "0700703",
                           "Es wurden Angaben zum bebauten Grundstück getätigt. Bitte geben Sie auch an, ob das Objekt ganz oder teilweise als Ferienwohnung genutzt wurde ($#0$. Anlage V)."};
    // allOf on a one-field list: a property with 0700407 but without the holiday-flat statement
    // fires, one finding per such property. The next rule asks the same for the relatives
    // statement.
    static const List angabe = fields({"0700407"}, i, 1), fehlt = fields({"0700703"}, i, 1);
    pruefe(ctx, index, rule, jedesObjekt, present(ctx, allOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::V_Einkuenfte_aus_dem_bebauten_Grundstueck_100700069(MainValidatorController& ctx,
                                                                         const std::vector<int>& index) {
    static const Rule rule{"/V/Einkuenfte_aus_dem_bebautem_Grundstueck/V_Einkuenfte_aus_dem_bebauten_Grundstueck_100700069", kFehler, "100700069", "0700704",
                           "Es wurden Angaben zum bebauten Grundstück getätigt. Bitte geben Sie auch an, ob das Objekt ganz oder teilweise an Angehörige zu Wohnzwecken vermietet wurde ($#0$. Anlage V)."};
    static const List angabe = fields({"0700407"}, i, 1), fehlt = fields({"0700704"}, i, 1);
    pruefe(ctx, index, rule, jedesObjekt, present(ctx, allOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::Regel_V_2016_100750002(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Einkuenfte_aus_dem_bebautem_Grundstueck/Regel_V_2016_100750002", kFehler, "100750002", "0701303",
                           "Bei den öffentlichen Zuschüssen nach dem WoFG oder zu Erhaltungsaufwendungen, Aufwendungszuschüssen, Guthabenzinsen aus Bausparverträgen und sonstigen Einnahmen wurde der Gesamtbetrag und / oder der davon auf eigengenutzte oder unentgeltlich an Dritte überlassene Wohnungen entfallende Betrag angegeben, das Ergebnis der Berechnung fehlt jedoch ($#0$. Anlage V)."};
    // Either input of the difference is enough. Together with rule 3152 further down, which
    // compares 0701303 with 0701301 less 0701302, the result is checked both for being missing and
    // for being wrong.
    static const List angabe = fields({"0701301", "0701302"}, i, 1), fehlt = fields({"0701303"}, i, 1);
    pruefe(ctx, index, rule, jedesObjekt, present(ctx, anyOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::V_Einkuenfte_aus_dem_bebauten_Grundstueck_100750109(MainValidatorController& ctx,
                                                                         const std::vector<int>& index) {
    static const Rule rule{"/V/Einkuenfte_aus_dem_bebautem_Grundstueck/V_Einkuenfte_aus_dem_bebauten_Grundstueck_100750109", kFehler, "100750109", "0700407",
                           "Bei den Einkünften aus einem bebauten Grundstück wurden allgemeine Angaben zum Grundstück getätigt, jedoch keine dazugehörigen Einkünfte aus dem bebauten Grundstück angegeben. Liegen ausschließlich Einkünfte aus einem unbebauten Grundstück vor, sind keine Angaben im Bereich \"bebautes Grundstück\" zu tätigen ($#0$. Anlage V)."};
    // Any of seven general fields on one side, both shares of the surplus on the other. A property
    // with, say, only 0700605 and neither 0701801 nor 0701802 fires.
    static const List angabe = fields({"0700407", "0700102", "0700503", "0700504", "0700103", "0700605", "0700606"}, i, 1),
                      fehlt = fields({"0701801", "0701802"}, i, 1);
    pruefe(ctx, index, rule, jedesObjekt, present(ctx, anyOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::V_Einkuenfte_aus_dem_bebauten_Grundstueck_14(MainValidatorController& ctx,
                                                                  const std::vector<int>& index) {
    static const Rule rule{"/V/Einkuenfte_aus_dem_bebautem_Grundstueck/V_Einkuenfte_aus_dem_bebauten_Grundstueck_14", kFehler, "2614", "0701601",
                           "Es wurde eine Zurechnung des Überschusses zur steuerpflichtigen Person / Ehemann / Person A / Gesellschaft und / oder Ehefrau / Person B angegeben, der Überschuss der Anlage V wurde jedoch nicht angegeben ($#0$. Anlage V)."};
    static const List angabe = fields({"0701801", "0701802"}, i, 1), fehlt = fields({"0701601"}, i, 1);
    // Mirror of rule 2613 further down: here a share without the surplus, there the surplus
    // without any share.
    pruefe(ctx, index, rule, jedesObjekt, present(ctx, anyOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::V_Einkuenfte_aus_dem_bebauten_Grundstueck_2625(MainValidatorController& ctx,
                                                                    const std::vector<int>& index) {
    static const Rule rule{"/V/Einkuenfte_aus_dem_bebautem_Grundstueck/V_Einkuenfte_aus_dem_bebauten_Grundstueck_2625", kFehler, "2625", "0700206",
                           "Es wurden Mieteinnahmen für Wohnungen aus den einzelnen Geschossen angegeben, die Summe der Mieteinnahmen für Wohnungen wurde jedoch nicht erklärt ($#0$. Anlage V)."};
    // A rent in any of rows 1 to 99 is enough, while the sum is looked for at row 1 only. Once
    // both exist, rule 2626 compares their values.
    static const List angabe = fields({"0700201"}, i, span(1, 99)), fehlt = fields({"0700206"}, i, 1);
    pruefe(ctx, index, rule, jedesObjekt, present(ctx, anyOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::V_Einkuenfte_aus_dem_bebauten_Grundstueck_2627(MainValidatorController& ctx,
                                                                    const std::vector<int>& index) {
    static const Rule rule{"/V/Einkuenfte_aus_dem_bebautem_Grundstueck/V_Einkuenfte_aus_dem_bebauten_Grundstueck_2627", kFehler, "2627", "0700406",
                           "Es wurden Mieteinnahmen für andere Räume angegeben, die Summe der Mieteinnahmen für andere Räume wurde jedoch nicht erklärt ($#0$. Anlage V)."};
    // The same pair for other rooms, completed by rule 2628.
    static const List angabe = fields({"0700401"}, i, span(1, 99)), fehlt = fields({"0700406"}, i, 1);
    pruefe(ctx, index, rule, jedesObjekt, present(ctx, anyOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::V_Einkuenfte_aus_dem_bebauten_Grundstueck_2659(MainValidatorController& ctx,
                                                                    const std::vector<int>& index) {
    static const Rule rule{"/V/Einkuenfte_aus_dem_bebautem_Grundstueck/V_Einkuenfte_aus_dem_bebauten_Grundstueck_2659", kFehler, "2659", "0701501",
                           "Im Berechnungsschema zur Ermittlung des Überschusses wurde die Summe der Werbungskosten angegeben. Bei diesem Wert handelt es sich um den Übertrag der Summe der Werbungskosten aus dem Berechnungsschema zu den Werbungskosten. Die zu übertragende Summe wurde jedoch nicht angegeben ($#0$. Anlage V)."};
    // The carried-over sum without the work-expense total. Rule 2658 covers the reverse, and rule
    // 2602 compares the two values once both exist.
    static const List angabe = fields({"0701501"}, i, 1), fehlt = fields({"0705701"}, i, 1);
    pruefe(ctx, index, rule, jedesObjekt, present(ctx, allOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::V_Einkuenfte_aus_dem_bebauten_Grundstueck_6(MainValidatorController& ctx,
                                                                 const std::vector<int>& index) {
    static const Rule rule{"/V/Einkuenfte_aus_dem_bebautem_Grundstueck/V_Einkuenfte_aus_dem_bebauten_Grundstueck_6", kFehler, "2607", "0700501",
                           "Es wurden Umlagen zu vermieteten Objekten erklärt, jedoch keine Mieteinnahmen ($#0$. Anlage V)."};
    // The missing side is one list of four entries with different row spans: the single rents over
    // rows 1 to 99 and the two sums at row 1. A single rent in any row, or either sum, keeps the
    // rule silent.
    static const List angabe = fields({"0700501"}, i, 1),
                      fehlt = list({field("0700201", i, span(1, 99)), field("0700206", i, 1),
                                    field("0700401", i, span(1, 99)), field("0700406", i, 1)});
    pruefe(ctx, index, rule, jedesObjekt, present(ctx, allOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::V_Einkuenfte_aus_dem_bebauten_Grundstueck_7(MainValidatorController& ctx,
                                                                 const std::vector<int>& index) {
    static const Rule rule{"/V/Einkuenfte_aus_dem_bebautem_Grundstueck/V_Einkuenfte_aus_dem_bebauten_Grundstueck_7", kFehler, "2608", "0700502",
                           "Es wurden Umlagen zu an Angehörige vermietete Wohnungen erklärt, jedoch keine Mieteinnahmen ($#0$. Anlage V)."};
    // Only the rents from relatives count here, unlike rule 2607, which looks at the other rents.
    static const List angabe = fields({"0700502"}, i, 1), fehlt = fields({"0700604"}, i, 1);
    pruefe(ctx, index, rule, jedesObjekt, present(ctx, allOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_100700004(MainValidatorController& ctx,
                                                             const std::vector<int>& index) {
    static const Rule rule{"/V/Einkuenfte_aus_dem_bebautem_Grundstueck/V_Summenpruefung_auf_Anlage_V_100700004", kFehler, "100700004", "0701401",
                           "Auf der Anlage V wurden Einzelbeträge zu den Einnahmen bei Einkünften aus dem bebauten Grundstück angegeben, die Summe der Einnahmen wurde jedoch nicht erklärt ($#0$. Anlage V)."};
    static const List fehlt = fields({"0701401"}, i, 1);
    // One item of the ten is enough to fire; the sum itself is looked for at row 1 only.
    pruefe(ctx, index, rule, jedesObjekt, present(ctx, anyOf(einnahmen()), noneOf(fehlt)));
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_3162(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Einkuenfte_aus_dem_bebautem_Grundstueck/V_Summenpruefung_auf_Anlage_V_3162", kFehler, "3162", "0701401",
                           "Auf der Anlage V wurde bei den Einkünften aus dem bebauten Grundstück die Summe der Einnahmen und / oder die Summe der Werbungskosten erklärt, der Überschuss wurde jedoch nicht angegeben ($#0$. Anlage V)."};
    // The sum of the income or the carried-over work expenses, either alone, is enough to require
    // the surplus.
    static const List angabe = fields({"0701401", "0701501"}, i, 1), fehlt = fields({"0701601"}, i, 1);
    pruefe(ctx, index, rule, jedesObjekt, present(ctx, anyOf(angabe), noneOf(fehlt)));
}

// The sum of the work expenses given in the work-expense section but not carried over.
void R_quor_10_2018::V_Einkuenfte_aus_dem_bebauten_Grundstueck_2658(MainValidatorController& ctx,
                                                                    const std::vector<int>& index) {
    static const Rule rule{"/V/Einkuenfte_aus_dem_bebautem_Grundstueck/V_Einkuenfte_aus_dem_bebauten_Grundstueck_2658", kFehler, "2658", "0701501",
                           "Es wurde die Summe der Werbungskosten im Berechnungsschema zu den Werbungskosten angegeben, diese Summe wurde aber nicht in das Berechnungsschema zur Ermittlung des Überschusses übertragen ($#0$. Anlage V)."};
    // The roles mirror rule 2659: here 0705701 must be present and 0701501 is the one found
    // missing. The missing field is tested first, and && stops there when it is present.
    static const List fehlt = fields({"0701501"}, i, 1), angabe = fields({"0705701"}, i, 1);
    pruefe(ctx, index, rule, jedesObjekt, [&](const IterationState& p) {
        return holds(ctx.nonePresent(p, fehlt)) && holds(ctx.allPresent(p, angabe));
    });
}

// Parts of the living area without the total living area.
void R_quor_10_2018::V_Einkuenfte_aus_dem_bebauten_Grundstueck_4(MainValidatorController& ctx,
                                                                 const std::vector<int>& index) {
    static const Rule rule{"/V/Einkuenfte_aus_dem_bebautem_Grundstueck/V_Einkuenfte_aus_dem_bebauten_Grundstueck_4", kFehler, "2617", "0700702",
                           "Die Angabe der Gesamtwohnfläche fehlt, obwohl eigengenutzter Wohnraum oder unentgeltlich überlassener Wohnraum beziehungsweise Wohnraum, der als Ferienwohnung genutzt wird, erklärt wurde ($#0$. Anlage V)."};
    // Either part of the living area alone brings in the total; rule 2618 further down compares
    // the total with the parts once it is given.
    static const List fehlt = fields({"0700702"}, i, 1), angabe = fields({"0700104", "0700106"}, i, 1);
    pruefe(ctx, index, rule, jedesObjekt, [&](const IterationState& p) {
        return holds(ctx.nonePresent(p, fehlt)) && holds(ctx.anyPresent(p, angabe));
    });
}

// A surplus attributed to neither person (two tests, one field each).
void R_quor_10_2018::V_Einkuenfte_aus_dem_bebauten_Grundstueck_12(MainValidatorController& ctx,
                                                                  const std::vector<int>& index) {
    static const Rule rule{"/V/Einkuenfte_aus_dem_bebautem_Grundstueck/V_Einkuenfte_aus_dem_bebauten_Grundstueck_12", kFehler, "2613", "0701601",
                           "Es wurde der Überschuss der Anlage V angegeben, es wurde jedoch keine Zurechnung des Überschusses zur steuerpflichtigen Person / Ehemann / Person A / Gesellschaft und / oder Ehefrau / Person B angegeben ($#0$. Anlage V)."};
    // Fires only when both shares are absent. One share is enough to pass, and whether it matches
    // the surplus is left to rule 2619.
    static const List ueberschuss = fields({"0701601"}, i, 1), anteilA = fields({"0701801"}, i, 1),
                      anteilB = fields({"0701802"}, i, 1);
    pruefe(ctx, index, rule, jedesObjekt, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, ueberschuss)) && holds(ctx.nonePresent(p, anteilA)) &&
               holds(ctx.nonePresent(p, anteilB));
    });
}

// ---- A stated amount against its computed value -------------------------------------------

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_100700001(MainValidatorController& ctx,
                                                             const std::vector<int>& index) {
    static const Rule rule{"/V/Einkuenfte_aus_dem_bebautem_Grundstueck/V_Summenpruefung_auf_Anlage_V_100700001", kFehler, "100700001", "0701401",
                           "Die angegebene Summe der Einnahmen bei den Einkünften aus dem bebauten Grundstück auf der Anlage V stimmt nicht mit dem sich rechnerisch ergebenden Betrag aus den erklärten Einzelbeträgen überein ($#0$. Anlage V)."};
    // The same ten-field list as rule 100700004, so both rules always agree on what counts as an
    // income item.
    static const TotalAndItems summe{field("0701401", i, 1), einnahmen()};
    // kDiff5 is used for this sum, as on form V_Z, while the rent sums below use kNe.
    summeWeichtAb(ctx, index, rule, jedesObjekt, summe, kDiff5);
}

void R_quor_10_2018::V_Einkuenfte_aus_dem_bebauten_Grundstueck_19(MainValidatorController& ctx,
                                                                  const std::vector<int>& index) {
    static const Rule rule{"/V/Einkuenfte_aus_dem_bebautem_Grundstueck/V_Einkuenfte_aus_dem_bebauten_Grundstueck_19", kFehler, "2602", "0701501",
                           "Die Summe der Werbungskosten bei der Berechnung des Überschusses stimmt nicht überein mit dem bei der Berechnung der Werbungskosten ermittelten Betrag ($#0$. Anlage V)."};
    // Both values must be present before kNe compares them: 1 000 carried over against 1 000.01
    // computed already fires.
    static const Feld uebertrag{"0701501", i, 1}, werbungskosten{"0705701", i, 1};
    pruefe(ctx, index, rule, jedesObjekt, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, uebertrag.liste)) && holds(ctx.allPresent(p, werbungskosten.liste)) &&
               holds(ctx.compareNumbers(kNe, ctx.getNumber(p, uebertrag.wert), ctx.getNumber(p, werbungskosten.wert)));
    });
}

void R_quor_10_2018::V_Einkuenfte_aus_dem_bebauten_Grundstueck_2626(MainValidatorController& ctx,
                                                                    const std::vector<int>& index) {
    static const Rule rule{"/V/Einkuenfte_aus_dem_bebautem_Grundstueck/V_Einkuenfte_aus_dem_bebauten_Grundstueck_2626", kFehler, "2626", "0700206",
                           "Die Summe der angegebenen Mieteinnahmen für Wohnungen aus den einzelnen Geschossen stimmt rechnerisch nicht mit der erklärten Summe der Mieteinnahmen für Wohnungen überein ($#0$. Anlage V)."};
    // kNe rather than kDiff5: floors with 400 and 350 against a stated sum of 751 fire.
    static const TotalAndItems summe{field("0700206", i, 1), fields({"0700201"}, i, span(1, 99))};
    summeWeichtAb(ctx, index, rule, jedesObjekt, summe, kNe);
}

void R_quor_10_2018::V_Einkuenfte_aus_dem_bebauten_Grundstueck_2628(MainValidatorController& ctx,
                                                                    const std::vector<int>& index) {
    static const Rule rule{"/V/Einkuenfte_aus_dem_bebautem_Grundstueck/V_Einkuenfte_aus_dem_bebauten_Grundstueck_2628", kFehler, "2628", "0700406",
                           "Die Summe der angegebenen Mieteinnahmen für andere Räume stimmt rechnerisch nicht mit der erklärten Summe der Mieteinnahmen für andere Räume überein ($#0$. Anlage V)."};
    // Other rooms, with the same exact comparison as 2626.
    static const TotalAndItems summe{field("0700406", i, 1), fields({"0700401"}, i, span(1, 99))};
    summeWeichtAb(ctx, index, rule, jedesObjekt, summe, kNe);
}

void R_quor_10_2018::V_Einkuenfte_aus_dem_bebauten_Grundstueck_5(MainValidatorController& ctx,
                                                                 const std::vector<int>& index) {
    static const Rule rule{"/V/Einkuenfte_aus_dem_bebautem_Grundstueck/V_Einkuenfte_aus_dem_bebauten_Grundstueck_5", kFehler, "2618", "0700702",
                           "Die erklärte Gesamtwohnfläche ist kleiner als die Summe der darin enthaltenen Teilwohnflächen ($#0$. Anlage V)."};
    // kLt with the declared total first. A total of 80 against parts of 50 and 40, which make 90,
    // fires; a total of 95 passes, as does any total at or above the parts.
    static const TotalAndItems summe{field("0700702", i, 1), fields({"0700104", "0700106"}, i, 1)};
    summeWeichtAb(ctx, index, rule, jedesObjekt, summe, kLt);
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_105(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Einkuenfte_aus_dem_bebautem_Grundstueck/V_Summenpruefung_auf_Anlage_V_105", kFehler, "3152", "0701303",
                           "Der angegebene Betrag der Einnahmen aus öffentlichen Zuschüssen nach dem WoFG oder zu Erhaltungsaufwendungen, Aufwendungszuschüsse, Guthabenzinsen aus Bausparverträgen und sonstige Einnahmen stimmt nicht mit dem sich rechnerisch ergebenden Betrag aus den erklärten Einzelwerten überein ($#0$. Anlage V)."};
    // 0701303 is checked against 0701301 less 0701302. For example, 5 000 less 1 200 gives 3 800,
    // the value the stated amount is compared with in relation kDiff2.
    static const Differenz differenz{"0701303", "0701301", "0701302"};
    differenzWeichtAb(ctx, index, rule, differenz, kDiff2);
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_106(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Einkuenfte_aus_dem_bebautem_Grundstueck/V_Summenpruefung_auf_Anlage_V_106", kFehler, "3153", "0701601",
                           "Der angegebene Überschuss bei den Einkünften aus dem bebauten Grundstück auf der Anlage V stimmt nicht mit dem sich rechnerisch ergebenden Betrag aus der erklärten Summe der Einnahmen abzüglich der erklärten Summe der Werbungskosten überein ($#0$. Anlage V)."};
    // The surplus against the income sum less the work-expense sum, in the same relation as rule
    // 3152.
    static const Differenz differenz{"0701601", "0701401", "0701501"};
    differenzWeichtAb(ctx, index, rule, differenz, kDiff2);
}

// The surplus against the sum of the persons' shares, with a tolerance of 1 either way; the
// second comparison reads the shares again.
void R_quor_10_2018::V_Einkuenfte_aus_dem_bebauten_Grundstueck_10(MainValidatorController& ctx,
                                                                  const std::vector<int>& index) {
    static const Rule rule{"/V/Einkuenfte_aus_dem_bebautem_Grundstueck/V_Einkuenfte_aus_dem_bebauten_Grundstueck_10", kFehler, "2619", "0701601",
                           "Der Überschuss auf der Anlage V entspricht nicht dem angegebenen Anteil beziehungsweise der Summe der angegebenen Anteile am Überschuss ($#0$. Anlage V)."};
    static const Feld ueberschuss{"0701601", i, 1};
    static const RtIdentifierTemplate anteilA = field("0701801", i, 1), anteilB = field("0701802", i, 1);
    static const List anteile = fields({"0701801", "0701802"}, i, 1);
    // Parsed once from text; it widens the band on both sides.
    static const ZRVRationalNumber eins("1");
    // Surplus 10 000 with shares 6 000 and 3 999.50: the sum 9 999.50 gives the band 9 998.50 to
    // 10 000.50, the surplus is inside, and the rule passes. A surplus of 10 002 lies above 10
    // 000.50 and fires.
    pruefe(ctx, index, rule, jedesObjekt, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, ueberschuss.liste)) && holds(ctx.anyPresent(p, anteile)) &&
               (holds(ctx.compareNumbers(kLt, ctx.getNumber(p, ueberschuss.wert),
                                         ctx.getNumber(p, anteilA) + ctx.getNumber(p, anteilB) - eins)) ||
                holds(ctx.compareNumbers(kGt, ctx.getNumber(p, ueberschuss.wert),
                                         ctx.getNumber(p, anteilA) + ctx.getNumber(p, anteilB) + eins)));
    });
}

// ---- Yes/no statements and their companion fields --------------------------------------------

void R_quor_10_2018::V_Einkuenfte_aus_dem_bebauten_Grundstueck_100700070(MainValidatorController& ctx,
                                                                         const std::vector<int>& index) {
    static const Rule rule{"/V/Einkuenfte_aus_dem_bebautem_Grundstueck/V_Einkuenfte_aus_dem_bebauten_Grundstueck_100700070", kFehler, "100700070", "0700106",
                           "Es wurde angegeben, dass das Objekt ganz oder teilweise als Ferienwohnung genutzt wurde, die Fläche des als Ferienwohnung genutzten Wohnraums wurde jedoch nicht angegeben oder umgekehrt ($#0$. Anlage V)."};
    // The holiday-flat statement with the holiday-flat area as companion; rule 100700068 above
    // asks for the statement itself.
    static const Aussage ferienwohnung{"0700703", "0700106"};
    aussageUndBegleitfeld(ctx, index, rule, ferienwohnung);
}

void R_quor_10_2018::V_Einkuenfte_aus_dem_bebauten_Grundstueck_100700071(MainValidatorController& ctx,
                                                                         const std::vector<int>& index) {
    static const Rule rule{"/V/Einkuenfte_aus_dem_bebautem_Grundstueck/V_Einkuenfte_aus_dem_bebauten_Grundstueck_100700071", kFehler, "100700071", "0700604",
                           "Es wurde angegeben, dass das Objekt ganz oder teilweise an Angehörige zu Wohnzwecken vermietet wurde, Einnahmen für an Angehörige vermietete Wohnungen wurden jedoch nicht erklärt oder umgekehrt ($#0$. Anlage V)."};
    // The relatives statement with the rents from relatives as companion; rule 2608 above needs
    // the same rents when apportioned costs for relatives are given.
    static const Aussage angehoerige{"0700704", "0700604"};
    aussageUndBegleitfeld(ctx, index, rule, angehoerige);
}

// ---- Location, file number and sale date ----------------------------------------------------

void R_quor_10_2018::V_Mindestangaben_Anlage_V_100(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Einkuenfte_aus_dem_bebautem_Grundstueck/V_Mindestangaben_Anlage_V_100", kFehler, "3148", "0700407",
                           "Auf der Anlage V muss mindestens die Lage des Grundstücks / der Eigentumswohnung angegeben werden ($#0$. Anlage V)."};
    // Any one of the three fields is enough for this rule; rule 3149 below deals with a location
    // given only in part.
    static const List lage = fields({"0700407", "0700503", "0700504"}, i, 1);
    objektOhne(ctx, index, rule, lage);
}

void R_quor_10_2018::Regel_V_2016_100750001(MainValidatorController& ctx, const std::vector<int>& index) {
    // The only rule in this file with kHinweis instead of kFehler. It uses the same helper as
    // 3148, so it too is reported only for properties that hold data.
    static const Rule rule{"/V/Einkuenfte_aus_dem_bebautem_Grundstueck/Regel_V_2016_100750001", kHinweis, "100750001", "0700605",
                           "Auf der Anlage V wurde kein Einheitswert-Aktenzeichen eingetragen. Sofern für das Vermietungsobjekt ein Einheitswert-Aktenzeichen vergeben wurde (zum Beispiel mit dem Einheitswertbescheid des Finanzamts) tragen Sie dieses bitte in der Anlage V ein."};
    static const List aktenzeichen = fields({"0700605"}, i, 1);
    objektOhne(ctx, index, rule, aktenzeichen);
}

void R_quor_10_2018::V_Mindestangaben_Anlage_V_101(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Einkuenfte_aus_dem_bebautem_Grundstueck/V_Mindestangaben_Anlage_V_101", kFehler, "3149", "0700407",
                           "Auf der Anlage V müssen bei den Angaben zur Lage des Grundstücks / der Eigentumswohnung die Straße mit Hausnummer sowie die Postleitzahl und der Ort angegeben werden ($#0$. Anlage V)."};
    static const List lage = fields({"0700407", "0700503", "0700504"}, i, 1);
    // Reads the same three fields as rule 3148. There, all three missing fires; here the test
    // partlyPresent alone decides.
    pruefe(ctx, index, rule, jedesObjekt, [&](const IterationState& p) { return holds(ctx.partlyPresent(p, lage)); });
}

// The file number of the assessed value: three digits and 7 to 14 further characters, the whole
// text matched, and not zeros alone (10 to 17 of them).
void R_quor_10_2018::V_Einkuenfte_aus_dem_bebauten_Grundstueck_2(MainValidatorController& ctx,
                                                                 const std::vector<int>& index) {
    static const Rule rule{"/V/Einkuenfte_aus_dem_bebautem_Grundstueck/V_Einkuenfte_aus_dem_bebauten_Grundstueck_2", kFehler, "180250", "0700605",
                           "Das Einheitswert-Aktenzeichen auf der Anlage V ist 10 bis 17-stellig (3 numerische Zeichen gefolgt von 7 bis 14 alphanumerischen Zeichen) einzutragen, der Wert 0 ist nicht erlaubt ($#0$. Anlage V)."};
    static const Feld aktenzeichen{"0700605", i, 1};
    // With kNoMatch the rule fires when the text does not fit the pattern. '12A4567890' fails at
    // the third character, and '1234567' has only four characters after the three digits.
    static const std::string muster("[0-9]{3}.{7,14}");
    // Built once by a lambda run at initialisation: eight strings of 10 to 17 zeros. Zeros are
    // digits, so these strings fit the pattern and have to be caught here instead.
    static const std::set<ZRVString> nullen = [] {
        std::set<ZRVString> s;
        for (std::size_t n = 10; n <= 17; ++n) s.insert(ZRVString(std::string(n, '0'), false, false));
        return s;
    }();
    // The text is read only after the presence check; after that, either a pattern failure or a
    // value from the set fires.
    pruefe(ctx, index, rule, jedesObjekt, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, aktenzeichen.liste)) &&
               (holds(ctx.matchesPattern(kNoMatch, ctx.getString(p, aktenzeichen.wert), muster)) ||
                holds(ctx.isValueInSet(p, aktenzeichen.wert, nullen)));
    });
}

// A sale date after the year 2099.
void R_quor_10_2018::V_Einkuenfte_aus_dem_bebauten_Grundstueck_3(MainValidatorController& ctx,
                                                                 const std::vector<int>& index) {
    static const Rule rule{"/V/Einkuenfte_aus_dem_bebautem_Grundstueck/V_Einkuenfte_aus_dem_bebauten_Grundstueck_3", kFehler, "2622", "0700606",
                           "Das Datum an dem das Grundstück / die Eigentumswohnung veräußert / übertragen wurde liegt nach dem Jahr 2099 und ist daher nicht plausibel ($#0$. Anlage V)."};
    static const Feld veraeussert{"0700606", i, 1};
    // kGt on the year alone: any date in 2099 passes and 1 January 2100 fires, because day and
    // month play no part.
    static const ZRVRationalNumber letztesJahr("2099");
    pruefe(ctx, index, rule, jedesObjekt, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, veraeussert.liste)) &&
               holds(ctx.compareNumbers(kGt, ctx.getYear(ctx.getDate(p, veraeussert.wert)), letztesJahr));
    });
}

// ---- Once per declaration ------------------------------------------------------------------

// A single assessment (no first name of person B, no separate assessment of spouses) with a
// share of the surplus for person B on any property.
void R_quor_10_2018::V_Einkuenfte_aus_dem_bebauten_Grundstueck_100750106(MainValidatorController& ctx,
                                                                         const std::vector<int>& index) {
    static const Rule rule{"/V/Einkuenfte_aus_dem_bebautem_Grundstueck/Ehefrau/V_Einkuenfte_aus_dem_bebauten_Grundstueck_100750106", kFehler, "100750106", "0701802",
                           "Es handelt sich um eine Einzelveranlagung, auf der Anlage V wurden jedoch Eintragungen zu den Einkünften der Ehefrau / von Person B getätigt."};
    // The share of person B is read at row 1 of all 999 instances in one list, so with the single
    // point one visit covers every property. Shares on properties 2 and 7 lead to one evaluation,
    // not two.
    static const List vornameB = fields({"0100801"}), einzelveranlagung = fields({"0102602"}),
                      anteilB = fields({"0701802"}, span(1, 999), 1);
    pruefe(ctx, index, rule, einPunkt, [&](const IterationState& p) {
        // Both fields must be absent, so a first name of person B or a value in 0102602 alone
        // keeps the rule silent.
        return holds(ctx.nonePresent(p, vornameB)) && holds(ctx.nonePresent(p, einzelveranlagung)) &&
               holds(ctx.anyPresent(p, anteilB));
    });
}

void R_quor_10_2018::V_Laufende_Vordrucknummerierung_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Einkuenfte_aus_dem_bebautem_Grundstueck/V_Laufende_Vordrucknummerierung_1", kFehler, "7", "0700407",
                           "Die Anlage V wurde nicht korrekt fortlaufend durchnummeriert."};
    // The numbering test is given the form name "V" and runs once, at the single point, whatever
    // index comes in; the finding is reported on 0700407.
    pruefe(ctx, index, rule, einPunkt, [&](const IterationState& p) { return holds(numberingGap(ctx, p, "V")); });
}

} // namespace quor_10_2018
