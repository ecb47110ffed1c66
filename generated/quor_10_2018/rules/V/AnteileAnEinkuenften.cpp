// Form V_Z, shares in income: the persons' shares from building-owner and purchaser communities,
// closed-end real-estate funds, property communities and models within the meaning of § 15b
// EStG. Single amounts without the person's sum, the sum against its single amounts, shares
// without the origin of the sums or of their row, and person-B shares in a single assessment.

#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/V/AnlageV.h"

namespace quor_10_2018 {

using namespace kit;
using namespace anlage_v;

// ---- Single amounts without the person's sum ------------------------------------------------------

void R_quor_10_2018::AnteileAnEinkuenften_180361(MainValidatorController& ctx, const std::vector<int>& index) {
    // Static locals, so the rule and its message are built on the first call and shared by every
    // later call. The fourth argument is the person-A sum field that the test below finds missing,
    // so the finding points at the empty sum rather than at the rows that caused it.
    static const Rule rule{"/V_Z/Anteile_an_Einkuenften/Steuerpflichtige_Person_Ehemann/AnteileAnEinkuenften_180361", kFehler, "180361", "0702512",
                           "Es wurden Anteile an Grundstücksgemeinschaften (3. und weitere Grundstücksgemeinschaften) erklärt, die Summe dieser Anteile wurde jedoch nicht angegeben (steuerpflichtige Person / Ehemann / Person A / Gesellschaft)."};
    // The single amounts cover rows 1 to 99 of instance 1, the sum only (1, 1). One amount
    // anywhere is enough: amounts in rows 3 and 40 with no sum give one finding, because the space
    // below is a single point. A sum with no amounts at all is not a finding of this rule.
    static const List einzelbetraege = fields({"0702514"}, 1, span(1, 99)), summe = fields({"0702512"}, 1, 1);
    // Because einPunkt is not narrowed, a call for any index still tests the whole list above, so
    // the outcome does not depend on which row or instance started the check.
    pruefe(ctx, index, rule, einPunkt, present(ctx, anyOf(einzelbetraege), noneOf(summe)));
}

void R_quor_10_2018::AnteileAnEinkuenften_180362(MainValidatorController& ctx, const std::vector<int>& index) {
    // Same test as 180361 for person B, with its own amount and sum fields. The two rules are
    // independent: if both persons list amounts and neither gives a sum, each rule reports once.
    static const Rule rule{"/V_Z/Anteile_an_Einkuenften/Ehefrau/AnteileAnEinkuenften_180362", kFehler, "180362", "0702513",
                           "Es wurden Anteile an Grundstücksgemeinschaften (3. und weitere Grundstücksgemeinschaften) erklärt, die Summe dieser Anteile wurde jedoch nicht angegeben (Ehefrau / Person B)."};
    static const List einzelbetraege = fields({"0702515"}, 1, span(1, 99)), summe = fields({"0702513"}, 1, 1);
    pruefe(ctx, index, rule, einPunkt, present(ctx, anyOf(einzelbetraege), noneOf(summe)));
}

void R_quor_10_2018::Summenpruefung_180352(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V_Z/Anteile_an_Einkuenften/Steuerpflichtige_Person_Ehemann/Summenpruefung_180352", kFehler, "180352", "0702102",
                           "Es wurden Einzelbeträge zu Anteilen an Einkünften aus Bauherrengemeinschaften / Erwerbergemeinschaften angegeben, die Summe dieser Einzelbeträge wurde jedoch nicht angegeben (steuerpflichtige Person / Ehemann / Person A / Gesellschaft)."};
    // The building-owner section for person A, with the same presence pattern: an amount in any of
    // rows 1 to 99 without the sum at row 1 fires.
    static const List einzelbetraege = fields({"0702104"}, 1, span(1, 99)), summe = fields({"0702102"}, 1, 1);
    pruefe(ctx, index, rule, einPunkt, present(ctx, anyOf(einzelbetraege), noneOf(summe)));
}

void R_quor_10_2018::Summenpruefung_180353(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V_Z/Anteile_an_Einkuenften/Ehefrau/Summenpruefung_180353", kFehler, "180353", "0702103",
                           "Es wurden Einzelbeträge zu Anteilen an Einkünften aus Bauherrengemeinschaften / Erwerbergemeinschaften angegeben, die Summe dieser Einzelbeträge wurde jedoch nicht angegeben (Ehefrau / Person B)."};
    // Person B's building-owner amounts, with the same rows and the same single-point space as the
    // person-A rule 180352.
    static const List einzelbetraege = fields({"0702105"}, 1, span(1, 99)), summe = fields({"0702103"}, 1, 1);
    pruefe(ctx, index, rule, einPunkt, present(ctx, anyOf(einzelbetraege), noneOf(summe)));
}

void R_quor_10_2018::Summenpruefung_180354(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V_Z/Anteile_an_Einkuenften/Steuerpflichtige_Person_Ehemann/Summenpruefung_180354", kFehler, "180354", "0702202",
                           "Es wurden Einzelbeträge zu Anteilen an Einkünften aus geschlossenen Immobilienfonds angegeben, die Summe dieser Einzelbeträge wurde jedoch nicht angegeben (steuerpflichtige Person / Ehemann / Person A / Gesellschaft)."};
    // Closed-end funds for person A; its person-B twin 180355 follows and differs only in the two
    // field ids.
    static const List einzelbetraege = fields({"0702204"}, 1, span(1, 99)), summe = fields({"0702202"}, 1, 1);
    pruefe(ctx, index, rule, einPunkt, present(ctx, anyOf(einzelbetraege), noneOf(summe)));
}

void R_quor_10_2018::Summenpruefung_180355(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V_Z/Anteile_an_Einkuenften/Ehefrau/Summenpruefung_180355", kFehler, "180355", "0702203",
                           "Es wurden Einzelbeträge zu Anteilen an Einkünften aus geschlossenen Immobilienfonds angegeben, die Summe dieser Einzelbeträge wurde jedoch nicht angegeben (Ehefrau / Person B)."};
    static const List einzelbetraege = fields({"0702205"}, 1, span(1, 99)), summe = fields({"0702203"}, 1, 1);
    pruefe(ctx, index, rule, einPunkt, present(ctx, anyOf(einzelbetraege), noneOf(summe)));
}

// ---- The person's sum against its single amounts ----------------------------------------------------

void R_quor_10_2018::V_Anteile_an_Einkuenften_29(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V_Z/Anteile_an_Einkuenften/Steuerpflichtige_Person_Ehemann/V_Anteile_an_Einkuenften_29", kFehler, "180272", "0702512",
                           "Die sich rechnerisch ergebende Summe der Anteile an Grundstücksgemeinschaften (3. und weitere Grundstücksgemeinschaften) stimmt nicht mit der erklärten Summe überein (steuerpflichtige Person / Ehemann / Person A / Gesellschaft)."};
    // The declared sum at (1, 1) is set against the amounts of rows 1 to 99. Amounts of 100 and
    // 250 with the other rows empty give a computed total of 350, which is compared with the
    // declared sum in the relation kDiff5. A missing sum never reaches the comparison and is left
    // to rule 180361.
    static const TotalAndItems summe{field("0702512", 1, 1), fields({"0702514"}, 1, span(1, 99))};
    // kDiff5 is passed unchanged to totalDiffersFromItems; the rent sums on form V use kNe
    // instead, so the two families do not compare alike.
    summeWeichtAb(ctx, index, rule, einPunkt, summe, kDiff5);
}

void R_quor_10_2018::V_Anteile_an_Einkuenften_30(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V_Z/Anteile_an_Einkuenften/Ehefrau/V_Anteile_an_Einkuenften_30", kFehler, "180273", "0702513",
                           "Die sich rechnerisch ergebende Summe der Anteile an Grundstücksgemeinschaften (3. und weitere Grundstücksgemeinschaften) stimmt nicht mit der erklärten Summe überein (Ehefrau / Person B)."};
    // Person B's counterpart of rule 180272. It reads only the person-B fields, so a wrong
    // person-A sum leaves it silent.
    static const TotalAndItems summe{field("0702513", 1, 1), fields({"0702515"}, 1, span(1, 99))};
    summeWeichtAb(ctx, index, rule, einPunkt, summe, kDiff5);
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_Z_129(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V_Z/Anteile_an_Einkuenften/Steuerpflichtige_Person_Ehemann/V_Summenpruefung_auf_Anlage_V_Z_129", kFehler, "180220", "0702102",
                           "Die sich rechnerisch ergebende Summe aus den erklärten Einzelbeträgen zu Anteilen an Einkünften aus Bauherrengemeinschaften / Erwerbergemeinschaften stimmt nicht mit der angegebenen Summe überein (steuerpflichtige Person / Ehemann / Person A / Gesellschaft)."};
    // Building-owner section for person A. It pairs with the presence rule 180352, which covers
    // the missing sum that this test does not reach.
    static const TotalAndItems summe{field("0702102", 1, 1), fields({"0702104"}, 1, span(1, 99))};
    summeWeichtAb(ctx, index, rule, einPunkt, summe, kDiff5);
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_Z_130(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V_Z/Anteile_an_Einkuenften/Ehefrau/V_Summenpruefung_auf_Anlage_V_Z_130", kFehler, "180221", "0702103",
                           "Die sich rechnerisch ergebende Summe aus den erklärten Einzelbeträgen zu Anteilen an Einkünften aus Bauherrengemeinschaften / Erwerbergemeinschaften stimmt nicht mit der angegebenen Summe überein (Ehefrau / Person B)."};
    // Person B's building-owner sum against its rows 1 to 99, in the same kDiff5 relation as every
    // other sum in this file.
    static const TotalAndItems summe{field("0702103", 1, 1), fields({"0702105"}, 1, span(1, 99))};
    summeWeichtAb(ctx, index, rule, einPunkt, summe, kDiff5);
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_Z_131(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V_Z/Anteile_an_Einkuenften/Steuerpflichtige_Person_Ehemann/V_Summenpruefung_auf_Anlage_V_Z_131", kFehler, "180222", "0702202",
                           "Die sich rechnerisch ergebende Summe aus den erklärten Einzelbeträgen zu Anteilen an Einkünften aus geschlossenen Immobilienfonds stimmt nicht mit der angegebenen Summe überein (steuerpflichtige Person / Ehemann / Person A / Gesellschaft)."};
    // Closed-end funds for person A, paired with 180354; 180223 below is the person-B twin.
    static const TotalAndItems summe{field("0702202", 1, 1), fields({"0702204"}, 1, span(1, 99))};
    summeWeichtAb(ctx, index, rule, einPunkt, summe, kDiff5);
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_Z_132(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V_Z/Anteile_an_Einkuenften/Ehefrau/V_Summenpruefung_auf_Anlage_V_Z_132", kFehler, "180223", "0702203",
                           "Die sich rechnerisch ergebende Summe aus den erklärten Einzelbeträgen zu Anteilen an Einkünften aus geschlossenen Immobilienfonds stimmt nicht mit der angegebenen Summe überein (Ehefrau / Person B)."};
    static const TotalAndItems summe{field("0702203", 1, 1), fields({"0702205"}, 1, span(1, 99))};
    summeWeichtAb(ctx, index, rule, einPunkt, summe, kDiff5);
}

// ---- Sums without their origin (row 1) ----------------------------------------------------------------

void R_quor_10_2018::V_Anteile_an_Einkuenften_20(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V_Z/Anteile_an_Einkuenften/V_Anteile_an_Einkuenften_20", kFehler, "2610", "0702101",
                           "Anteile an Einkünften aus Bauherrengemeinschaften / Erwerbergemeinschaften angegeben, ohne zu erklären woher diese stammen."};
    // Both persons' sums share one list and one origin field. A sum for person A, for person B or
    // for both fires once when the origin at (1, 1) is empty.
    static const List summen = fields({"0702102", "0702103"}, 1, 1), herkunft = fields({"0702101"}, 1, 1);
    pruefe(ctx, index, rule, einPunkt, present(ctx, anyOf(summen), noneOf(herkunft)));
}

void R_quor_10_2018::V_Anteile_an_Einkuenften_22(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V_Z/Anteile_an_Einkuenften/V_Anteile_an_Einkuenften_22", kFehler, "2620", "0702201",
                           "Anteile an Einkünften aus geschlossenen Immobilienfonds angegeben, ohne zu erklären woher diese stammen."};
    // Closed-end funds, same shape. Only the sums at row 1 are looked at here; the rows are left
    // to rule 2621.
    static const List summen = fields({"0702202", "0702203"}, 1, 1), herkunft = fields({"0702201"}, 1, 1);
    pruefe(ctx, index, rule, einPunkt, present(ctx, anyOf(summen), noneOf(herkunft)));
}

void R_quor_10_2018::V_Anteile_an_Einkuenften_28(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V_Z/Anteile_an_Einkuenften/V_Anteile_an_Einkuenften_28", kFehler, "180271", "0702511",
                           "Anteile an Einkünften aus Grundstücksgemeinschaften (3. und weitere Grundstücksgemeinschaften, Summenwerte) angegeben, ohne zu erklären woher diese stammen."};
    // Sums of the third and further communities; the row-wise twin of this rule is 180270.
    static const List summen = fields({"0702512", "0702513"}, 1, 1), herkunft = fields({"0702511"}, 1, 1);
    pruefe(ctx, index, rule, einPunkt, present(ctx, anyOf(summen), noneOf(herkunft)));
}

// ---- Shares of a row without the row's origin ----------------------------------------------------------

void R_quor_10_2018::V_Anteile_an_Einkuenften_21(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V_Z/Anteile_an_Einkuenften/V_Anteile_an_Einkuenften_21", kFehler, "2611", "0702101",
                           "Anteile an Einkünften aus Bauherrengemeinschaften / Erwerbergemeinschaften angegeben (Einzelaufstellung), ohne zu erklären woher diese stammen."};
    // The shares of both persons go in one list and the origin in another, both built with the
    // same selectors, so at each visited point the test reads shares and origin through the same
    // instance and row selectors.
    static const List anteile = fields({"0702104", "0702105"}, 1, r), herkunft = fields({"0702101"}, 1, r);
    // Walks rows 1 to 99 of the single V_Z instance, narrowed to the part that the caller's index
    // selects.
    pruefe(ctx, index, rule, zeilenVZ(upTo(99)), present(ctx, anyOf(anteile), noneOf(herkunft)));
}

void R_quor_10_2018::V_Anteile_an_Einkuenften_23(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V_Z/Anteile_an_Einkuenften/V_Anteile_an_Einkuenften_23", kFehler, "2621", "0702201",
                           "Anteile an Einkünften aus geschlossenen Immobilienfonds angegeben (Einzelaufstellung), ohne zu erklären woher diese stammen."};
    static const List anteile = fields({"0702204", "0702205"}, 1, r), herkunft = fields({"0702201"}, 1, r);
    // Closed-end funds, row by row over rows 1 to 99, with the same test as 2611.
    pruefe(ctx, index, rule, zeilenVZ(upTo(99)), present(ctx, anyOf(anteile), noneOf(herkunft)));
}

void R_quor_10_2018::V_Anteile_an_Einkuenften_24(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V_Z/Anteile_an_Einkuenften/V_Anteile_an_Einkuenften_24", kFehler, "2630", "0702301",
                           "Anteile an Einkünften aus Grundstücksgemeinschaften angegeben, ohne zu erklären woher diese stammen."};
    static const List anteile = fields({"0702302", "0702303"}, 1, r), herkunft = fields({"0702301"}, 1, r);
    // Only rows 1 and 2 are walked for this section; the person-B check at the end of this file
    // reads 0702303 over the same two rows.
    pruefe(ctx, index, rule, zeilenVZ(upTo(2)), present(ctx, anyOf(anteile), noneOf(herkunft)));
}

void R_quor_10_2018::V_Anteile_an_Einkuenften_27(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V_Z/Anteile_an_Einkuenften/V_Anteile_an_Einkuenften_27", kFehler, "180270", "0702511",
                           "Anteile an Einkünften aus Grundstücksgemeinschaften (3. und weitere Grundstücksgemeinschaften) angegeben, ohne zu erklären woher diese stammen."};
    static const List anteile = fields({"0702514", "0702515"}, 1, r), herkunft = fields({"0702511"}, 1, r);
    pruefe(ctx, index, rule, zeilenVZ(upTo(99)), present(ctx, anyOf(anteile), noneOf(herkunft)));
}

void R_quor_10_2018::V_Anteile_an_Einkuenften_31(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V_Z/Anteile_an_Einkuenften/V_Anteile_an_Einkuenften_31", kFehler, "2651", "0702801",
                           "Anteile an Einkünften aus Gesellschaften / Gemeinschaften / ähnlichen Modellen im Sinne des § 15b EStG angegeben (Einzelaufstellung), ohne Angabe der Bezeichnung der Gesellschaft / Gemeinschaft / des ähnlichen Modells."};
    // For the § 15b section the companion field is the name of the company, community or model
    // rather than an origin, and the finding is reported on that field.
    static const List anteile = fields({"0702802", "0702803"}, 1, r), herkunft = fields({"0702801"}, 1, r);
    pruefe(ctx, index, rule, zeilenVZ(upTo(99)), present(ctx, anyOf(anteile), noneOf(herkunft)));
}

// ---- Person-B shares in a single assessment (once per declaration) -----------------------------------

// Person B's shares of this section and person B's eligible income; reported on person B's first
// sum whichever of them is present. Person B's other income (subletting, letting) is not looked at.
void R_quor_10_2018::V_Anteile_an_Einkuenften_100750107(MainValidatorController& ctx,
                                                        const std::vector<int>& index) {
    static const Rule rule{"/V_Z/Anteile_an_Einkuenften/Ehefrau/V_Anteile_an_Einkuenften_100750107", kFehler, "100750107", "0702103",
                           "Es handelt sich um eine Einzelveranlagung, auf der Anlage V wurden jedoch für die Ehefrau / für Person B Eintragungen zu den Anteilen an Einkünften getätigt."};
    // Only the first name of person B decides whether this counts as a single assessment; the
    // form-V rule 100750106 also consults a second field.
    static const List vornameB = fields({"0100801"});
    // Each entry keeps its own row span: sums at row 1, itemised sections over rows 1 to 99, and
    // the 0702303 section over rows 1 and 2. One value anywhere in these ranges is enough.
    static const List eintraegeB = list({field("0702103", 1, 1), field("0702105", 1, span(1, 99)), field("0702203", 1, 1),
                                         field("0702205", 1, span(1, 99)), field("0702303", 1, span(1, 2)),
                                         field("0702513", 1, 1), field("0702515", 1, span(1, 99)),
                                         field("0702803", 1, span(1, 99)), field("0702902", 1, 1),
                                         field("0702905", 1, span(1, 99))});
    pruefe(ctx, index, rule, einPunkt, [&](const IterationState& p) {
        // C++ && stops at the first false operand, so when a first name is present the ten entries
        // are not read at all.
        return holds(ctx.nonePresent(p, vornameB)) && holds(ctx.anyPresent(p, eintraegeB));
    });
}

} // namespace quor_10_2018
