// Wages for several years, compensation payments, the taxes withheld on them and
// wage-replacement benefits, each itemised in rows of its own and tied to its total; the
// deductions against the multi-year wages; and the statements that come in pairs (Belgian
// double-taxation wage and residence, cross-border commuter's country and wage, tax-free
// expense allowance and activity).

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/N/AnlageN.h"

namespace quor_10_2018 {

using namespace kit;
using namespace anlage_n;

// Itemisation and total: items without the total; the total differing from the items' sum.

void R_quor_10_2018::Arbeitslohn_100200013(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_100200013", kFehler, "100200013", "0201705",
                           "Es wurden Einzelbeträge zum Arbeitslohn für mehrere Jahre beziehungsweise Entschädigungen laut Nummer 10 der Lohnsteuerbescheinigung erklärt, der Gesamtbetrag wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    // The items span rows 1 to 99 while the space visits row 1 only, so each instance is tested
    // once against all of its items and the single total.
    static const List einzel = fields({"0201705"}, i, span(1, 99)), summe = fields({"0201002"}, i, 1);
    // Fires when at least one item row is filled but the total is missing; a total without items
    // does not fire here.
    anlageN(ctx, index, rule, only(1), present(ctx, anyOf(einzel), noneOf(summe)));
}

void R_quor_10_2018::Arbeitslohn_100200014(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_100200014", kFehler, "100200014", "0201002",
                           "Die rechnerische Summe der Einzelbeträge zum Arbeitslohn für mehrere Jahre beziehungsweise Entschädigungen laut Nummer 10 der Lohnsteuerbescheinigung stimmt nicht mit dem erklärten Gesamtbetrag überein ($#LfdNr.AnlageNBez$)."};
    // The same fields as rule 100200013, now paired as a total and its items for the sum
    // comparison.
    static const TotalAndItems summe{field("0201002", i, 1), fields({"0201705"}, i, span(1, 99))};
    // kNe with Vorzeichen::Beliebig means any difference fires, negative sums included; example:
    // total 1000 against items 600 and 300 (sum 900) fires, against 600 and 400 it does not.
    summeWeichtAb(ctx, index, rule, summe, kNe, Vorzeichen::Beliebig);
}

void R_quor_10_2018::Arbeitslohn_100200016(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_100200016", kFehler, "100200016", "0201802",
                           "Es wurden Einzelbeträge zur Lohnsteuer bei ermäßigt zu besteuernden Versorgungsbezügen, Entschädigungen oder Arbeitslohn für mehrere Jahre erklärt, der Gesamtbetrag wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    // The withheld taxes have only five item rows, unlike the 99 rows of the wages they belong to,
    // so items beyond row 5 are never read.
    static const List einzel = fields({"0201802"}, i, span(1, 5)), summe = fields({"0201201"}, i, 1);
    anlageN(ctx, index, rule, only(1), present(ctx, anyOf(einzel), noneOf(summe)));
}

void R_quor_10_2018::Arbeitslohn_100200017(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_100200017", kFehler, "100200017", "0201201",
                           "Die rechnerische Summe der Einzelbeträge zur Lohnsteuer bei ermäßigt zu besteuernden Versorgungsbezügen, Entschädigungen oder Arbeitslohn für mehrere Jahre stimmt nicht mit dem erklärten Gesamtbetrag überein ($#LfdNr.AnlageNBez$)."};
    // Total at row 1 against items in rows 1 to 5, compared exactly as for the wages.
    static const TotalAndItems summe{field("0201201", i, 1), fields({"0201802"}, i, span(1, 5))};
    summeWeichtAb(ctx, index, rule, summe, kNe, Vorzeichen::Beliebig);
}

void R_quor_10_2018::Arbeitslohn_100200018(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_100200018", kFehler, "100200018", "0201803",
                           "Es wurden Einzelbeträge zum Solidaritätszuschlag bei ermäßigt zu besteuernden Versorgungsbezügen, Entschädigungen oder Arbeitslohn für mehrere Jahre erklärt, der Gesamtbetrag wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    static const List einzel = fields({"0201803"}, i, span(1, 5)), summe = fields({"0201202"}, i, 1);
    // Same shape as rule 100200016, for the solidarity surcharge: items 0201803, total 0201202.
    anlageN(ctx, index, rule, only(1), present(ctx, anyOf(einzel), noneOf(summe)));
}

void R_quor_10_2018::Arbeitslohn_100200019(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_100200019", kFehler, "100200019", "0201202",
                           "Die rechnerische Summe der Einzelbeträge zum Solidaritätszuschlag bei ermäßigt zu besteuernden Versorgungsbezügen, Entschädigungen oder Arbeitslohn für mehrere Jahre stimmt nicht mit dem erklärten Gesamtbetrag überein ($#LfdNr.AnlageNBez$)."};
    static const TotalAndItems summe{field("0201202", i, 1), fields({"0201803"}, i, span(1, 5))};
    // Exact comparison of the surcharge total with its five item rows.
    summeWeichtAb(ctx, index, rule, summe, kNe, Vorzeichen::Beliebig);
}

void R_quor_10_2018::Arbeitslohn_100200020(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_100200020", kFehler, "100200020", "0201903",
                           "Es wurden Einzelbeträge zur Kirchensteuer (Arbeitnehmer) bei ermäßigt zu besteuernden Versorgungsbezügen, Entschädigungen oder Arbeitslohn für mehrere Jahre erklärt, der Gesamtbetrag wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    static const List einzel = fields({"0201903"}, i, span(1, 5)), summe = fields({"0201301"}, i, 1);
    // Same shape again for the employee's church tax: items 0201903, total 0201301.
    anlageN(ctx, index, rule, only(1), present(ctx, anyOf(einzel), noneOf(summe)));
}

void R_quor_10_2018::Arbeitslohn_100200021(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_100200021", kFehler, "100200021", "0201301",
                           "Die rechnerische Summe der Einzelbeträge zur Kirchensteuer (Arbeitnehmer) bei ermäßigt zu besteuernden Versorgungsbezügen, Entschädigungen oder Arbeitslohn für mehrere Jahre stimmt nicht mit dem erklärten Gesamtbetrag überein ($#LfdNr.AnlageNBez$)."};
    static const TotalAndItems summe{field("0201301", i, 1), fields({"0201903"}, i, span(1, 5))};
    // Any difference between the church-tax total and the sum of its five items fires.
    summeWeichtAb(ctx, index, rule, summe, kNe, Vorzeichen::Beliebig);
}

void R_quor_10_2018::Arbeitslohn_100200022(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_100200022", kFehler, "100200022", "0201904",
                           "Es wurden Einzelbeträge zur Kirchensteuer (Ehegatte / Lebenspartner) bei ermäßigt zu besteuernden Versorgungsbezügen, Entschädigungen oder Arbeitslohn für mehrere Jahre erklärt, der Gesamtbetrag wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    static const List einzel = fields({"0201904"}, i, span(1, 5)), summe = fields({"0201302"}, i, 1);
    // The spouse's church tax follows the same pattern with items 0201904 and total 0201302.
    anlageN(ctx, index, rule, only(1), present(ctx, anyOf(einzel), noneOf(summe)));
}

void R_quor_10_2018::Arbeitslohn_100200023(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_100200023", kFehler, "100200023", "0201302",
                           "Die rechnerische Summe der Einzelbeträge zur Kirchensteuer (Ehegatte / Lebenspartner) bei ermäßigt zu besteuernden Versorgungsbezügen, Entschädigungen oder Arbeitslohn für mehrere Jahre stimmt nicht mit dem erklärten Gesamtbetrag überein ($#LfdNr.AnlageNBez$)."};
    static const TotalAndItems summe{field("0201302", i, 1), fields({"0201904"}, i, span(1, 5))};
    summeWeichtAb(ctx, index, rule, summe, kNe, Vorzeichen::Beliebig);
}

void R_quor_10_2018::Arbeitslohn_100200024(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_100200024", kFehler, "100200024", "0202605",
                           "Es wurden Einzelbeträge zu Lohnersatzleistungen (laut Lohnsteuerbescheinigung) erklärt, der Gesamtbetrag wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    // The benefits return to 99 item rows, like the multi-year wages.
    static const List einzel = fields({"0202605"}, i, span(1, 99)), summe = fields({"0202001"}, i, 1);
    anlageN(ctx, index, rule, only(1), present(ctx, anyOf(einzel), noneOf(summe)));
}

void R_quor_10_2018::Arbeitslohn_100200025(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_100200025", kFehler, "100200025", "0202001",
                           "Die rechnerische Summe der Einzelbeträge zu Lohnersatzleistungen (laut Lohnsteuerbescheinigung) stimmt nicht mit dem erklärten Gesamtbetrag überein ($#LfdNr.AnlageNBez$)."};
    static const TotalAndItems summe{field("0202001", i, 1), fields({"0202605"}, i, span(1, 99))};
    // Exact comparison; a negative sum of benefit items is compared like any other.
    summeWeichtAb(ctx, index, rule, summe, kNe, Vorzeichen::Beliebig);
}

// Designations without amounts: the multi-year wages row by row; a benefit only when its
// designation in row 1 is the person's only benefit statement.

void R_quor_10_2018::Arbeitslohn_100200015(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_100200015", kFehler, "100200015", "0201705",
                           "Bei der Einzelaufstellung zum Arbeitslohn für mehrere Jahre beziehungsweise zu den Entschädigungen laut Nummer 10 der Lohnsteuerbescheinigung wurde die Art des Arbeitslohns beziehungsweise der Entschädigung angegeben, die Höhe des Arbeitslohns beziehungsweise der Entschädigung wurde jedoch nicht erklärt ($#LfdNr.AnlageNBez$)."};
    // Both lists follow the visited row, and upTo(99) visits every row, so a designation in row 4
    // without an amount in row 4 fires even when the other rows are complete.
    static const List bezeichnung = fields({"0201704"}, i, r), betrag = fields({"0201705"}, i, r);
    anlageN(ctx, index, rule, upTo(99), present(ctx, allOf(bezeichnung), noneOf(betrag)));
}

void R_quor_10_2018::Arbeitslohn_100200026(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_100200026", kFehler, "100200026", "0202604",
                           "Bei den Lohnersatzleistungen (laut Lohnsteuerbescheinigung) wurde die Art der Leistung angegeben, die Höhe der Leistung wurde jedoch nicht erklärt ($#LfdNr.AnlageNBez$)."};
    // Only the designation in row 1 is tested; designations from row 2 on are among the statements
    // that must be absent.
    static const List ersteBezeichnung = fields({"0202604"}, i, 1);
    // Designations in rows 2 to 99 and amounts in rows 1 to 99 in one list, so any one of them
    // being given keeps the rule quiet.
    static const List weitere = list({field("0202604", i, span(2, 99)), field("0202605", i, span(1, 99))});
    static const List summe = fields({"0202001"}, i, 1);
    // Fires only for a lone row-1 designation: row 1 named, nothing else of the benefits given and
    // no total; a designation in row 3 without its amount does not fire here.
    anlageN(ctx, index, rule, only(1), [&](const IterationState& p) {
        return holds(ctx.allPresent(p, ersteBezeichnung)) && holds(ctx.nonePresent(p, weitere)) &&
               holds(ctx.nonePresent(p, summe));
    });
}

// Deductions against the multi-year wages, pensions and compensation.

void R_quor_10_2018::Arbeitslohn_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_1", kFehler, "327", "0201201",
                           "Weder Entschädigungen, Arbeitslohn für mehrere Jahre laut Nummer 10 der Lohnsteuerbescheinigung, noch Versorgungsbezüge für mehrere Jahre angegeben, aber entsprechende Steuerabzugsbeträge eingetragen ($#LfdNr.AnlageNBez$)."};
    // The four deduction totals at row 1: wage tax, solidarity surcharge and the two church taxes,
    // as the messages of rules 100200017 to 100200023 name them.
    static const List abzuege = fields({"0201201", "0201202", "0201301", "0201302"}, i, 1);
    // What counts as multi-year income: rows 1 to 3 of 0200901, 0201305 and the multi-year wages
    // total 0201002; one of them being given is enough to keep this rule quiet.
    static const List mehrjaehrig =
        list({field("0200901", i, span(1, 3)), field("0201305", i, 1), field("0201002", i, 1)});
    anlageN(ctx, index, rule, only(1), present(ctx, anyOf(abzuege), noneOf(mehrjaehrig)));
}

void R_quor_10_2018::Arbeitslohn_33(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_33", kFehler, "372", "0200901",
                           "Vergütungen für mehrere Jahre beziehungsweise Entschädigungen laut Nummer 10 der Lohnsteuerbescheinigung eingegeben aber keine Abzugsbeträge. Gegebenenfalls sind die Abzugsbeträge mit dem Wert 0 zu erklären ($#LfdNr.AnlageNBez$)."};
    // The same list as in Arbeitslohn_1, read the other way round: one of them being given calls
    // for the wage tax.
    static const List mehrjaehrig =
        list({field("0200901", i, span(1, 3)), field("0201305", i, 1), field("0201002", i, 1)});
    // Only the wage tax is required, not the other three deductions; the rule's message asks for 0
    // to be entered when none was withheld.
    static const List lohnsteuer = fields({"0201201"}, i, 1);
    anlageN(ctx, index, rule, only(1), present(ctx, anyOf(mehrjaehrig), noneOf(lohnsteuer)));
}

void R_quor_10_2018::Arbeitslohn_32(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_32", kFehler, "356", "0201201",
                           "Einbehaltene Lohnsteuer zu Versorgungsbezügen oder Arbeitslohn für mehrere Jahre beziehungsweise zu Entschädigungen angegeben, aber kein Solidaritätszuschlag. Gegebenenfalls ist der Solidaritätszuschlag mit dem Wert 0 zu erklären ($#LfdNr.AnlageNBez$)."};
    static const List lohnsteuer = fields({"0201201"}, i, 1), soli = fields({"0201202"}, i, 1);
    // Follows on from Arbeitslohn_33: multi-year income calls for the wage tax, and the wage tax
    // in turn calls for the solidarity surcharge.
    anlageN(ctx, index, rule, only(1), present(ctx, allOf(lohnsteuer), noneOf(soli)));
}

// Statements that come in pairs.

void R_quor_10_2018::Arbeitslohn_38(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_38", kFehler, "1241", "0201605",
                           "Arbeitslohn, für den die Steuerminderung gemäß deutsch-belgischen DBA beantragt wird erklärt, aber keinen weiteren Wohnsitz in Belgien angegeben ($#LfdNr.AnlageNBez$)."};
    // Arbeitslohn_38 and Arbeitslohn_39 mirror each other, so either half of the Belgian pair
    // given alone fires exactly one of the two rules.
    static const List lohn = fields({"0201605"}, i, 1), wohnsitz = fields({"0201604"}, i, 1);
    anlageN(ctx, index, rule, only(1), present(ctx, allOf(lohn), noneOf(wohnsitz)));
}

void R_quor_10_2018::Arbeitslohn_39(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_39", kFehler, "1243", "0201604",
                           "Weiteren Wohnsitz in Belgien angegeben, aber keinen Arbeitslohn für den die Steuerminderung gemäß deutsch-belgischen DBA beantragt wird ($#LfdNr.AnlageNBez$)."};
    // The residence without the wage; both lists stay at row 1.
    static const List wohnsitz = fields({"0201604"}, i, 1), lohn = fields({"0201605"}, i, 1);
    anlageN(ctx, index, rule, only(1), present(ctx, allOf(wohnsitz), noneOf(lohn)));
}

void R_quor_10_2018::Arbeitslohn_41(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_41", kFehler, "1220", "0201701",
                           "Beschäftigungsland und Arbeitslohn in ausländischer Währung müssen gemeinsam angegeben werden ($#LfdNr.AnlageNBez$)."};
    // partlyOf over both fields at row 1: one of country and foreign-currency wage given without
    // the other fires; both or neither pass.
    static const List landUndLohn = fields({"0201701", "0201702"}, i, 1);
    anlageN(ctx, index, rule, only(1), present(ctx, partlyOf(landUndLohn)));
}

void R_quor_10_2018::Arbeitslohn_42(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_42", kFehler, "1231", "0201901",
                           "Bei der steuerfrei erhaltenen Aufwandsentschädigung / den Einnahmen müssen die Tätigkeit und der Betrag der Aufwandsentschädigung gemeinsam angegeben werden ($#LfdNr.AnlageNBez$)."};
    // The same partial-pair test for the activity and the amount of the tax-free allowance.
    static const List taetigkeitUndBetrag = fields({"0201901", "0201902"}, i, 1);
    anlageN(ctx, index, rule, only(1), present(ctx, partlyOf(taetigkeitUndBetrag)));
}

} // namespace quor_10_2018
