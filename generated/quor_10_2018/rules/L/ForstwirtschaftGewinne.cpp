// Forestry profit of form L with the flat-rate expenses for wood uses: the grid of receipts,
// flat-rate and separately deductible expenses and profits held to its row and column sums,
// the flat rates of 20 % and 55 % of the receipts, and the application for the flat rate
// together with its amounts.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/L/Familien.h"

namespace quor_10_2018 {

using namespace kit;
using namespace landwirtschaft;

namespace {

// The fifteen amounts of the grid, row by row.
const List& forstBetraege() {
    // Built on the first call and returned by reference, so rules 100700283 and 100700286 share
    // one list. The rows run 0910201 to 0910205, 0910301 to 0910304, 0910401 to 0910403 and
    // 0910501 to 0910503 (5 + 4 + 3 + 3 = 15). The application field 0910101 is left out, since
    // those two rules test it against this list.
    static const List betraege = amPunkt({"0910201", "0910202", "0910203", "0910204", "0910205", "0910301", "0910302",
                                          "0910303", "0910304", "0910401", "0910402", "0910403", "0910501", "0910502",
                                          "0910503"});
    return betraege;
}

} // namespace

void R_quor_10_2018::L_Forstwirtschaft_100700035(MainValidatorController& ctx, const std::vector<int>& index) {
    // Each rule keeps its Rule and row as function-local statics, built once on the first call;
    // the fourth Rule argument repeats the target field of the row.
    static const Rule rule{"/L/Ermittlung_der_Gewinne_aus_Forstwirtschaft/L_Forstwirtschaft_100700035", kFehler, "100700035", "0910303",
                           "Bei der Ermittlung des Zwischenergebnisses Holznutzungen stimmen die angegebenen pauschalen Gesamtausgaben nicht mit der Summe aus pauschalen Betriebsausgaben für Verwertung von Holz auf dem Stamm und für Verwertung von eingeschlagenem Holz überein ($#0$. Anlage L)."};
    // 0910303 must equal 0910301 plus 0910302, e.g. flat expenses of 1,200 and 1,100 require
    // 2,300. Rule 100700219 compares the same two addends with 0910304, so where both rules pass
    // the two fields hold the same amount.
    static const Summe row{"0910303", amPunkt({"0910301", "0910302"})};
    summeWeichtAb(ctx, index, rule, kAnlageL, row);
}

void R_quor_10_2018::L_Forstwirtschaft_100700217(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Ermittlung_der_Gewinne_aus_Forstwirtschaft/L_Forstwirtschaft_100700217", kFehler, "100700217", "0910205",
                           "Bei der Ermittlung der Gewinne aus Forstwirtschaft nach § 51 EStDV stimmen die Gesamteinnahmen nicht mit der Summe aus Einnahmen aus Verwertung von Holz auf dem Stamm, von eingeschlagenem Holz und aus übriger Forstwirtschaft überein ($#0$. Anlage L)."};
    // Total receipts 0910205 come from the three receipt columns. 0910203 is skipped because rule
    // 100700218 makes it the subtotal of the first two, and adding it would count them twice:
    // 6,000 + 2,000 + 500 = 8,500.
    static const Summe row{"0910205", amPunkt({"0910201", "0910202", "0910204"})};
    summeWeichtAb(ctx, index, rule, kAnlageL, row);
}

void R_quor_10_2018::L_Forstwirtschaft_100700218(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Ermittlung_der_Gewinne_aus_Forstwirtschaft/L_Forstwirtschaft_100700218", kFehler, "100700218", "0910203",
                           "Bei der Ermittlung der Gewinne aus Forstwirtschaft nach § 51 EStDV stimmt das Zwischenergebnis aus Holznutzungen nicht mit der Summe aus Einnahmen aus Verwertung von Holz auf dem Stamm und von eingeschlagenem Holz überein ($#0$. Anlage L)."};
    // Subtotal of wood uses: 6,000 + 2,000 = 8,000. Rule 100700089 uses this subtotal, not the two
    // single columns, as its receipts.
    static const Summe row{"0910203", amPunkt({"0910201", "0910202"})};
    summeWeichtAb(ctx, index, rule, kAnlageL, row);
}

void R_quor_10_2018::L_Forstwirtschaft_100700219(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Ermittlung_der_Gewinne_aus_Forstwirtschaft/L_Forstwirtschaft_100700219", kFehler, "100700219", "0910304",
                           "Bei der Ermittlung der Gewinne aus Forstwirtschaft nach § 51 EStDV stimmen die angegebenen pauschalen Gesamtausgaben nicht mit der Summe aus pauschalen Betriebsausgaben für Verwertung von Holz auf dem Stamm und für Verwertung von eingeschlagenem Holz überein ($#0$. Anlage L)."};
    // Total flat expenses 0910304, from the same addends as rule 100700035; this total, not
    // 0910303, is the one rules 100700081 and 100700091_Spalte work with.
    static const Summe row{"0910304", amPunkt({"0910301", "0910302"})};
    summeWeichtAb(ctx, index, rule, kAnlageL, row);
}

void R_quor_10_2018::L_Forstwirtschaft_100700220(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Ermittlung_der_Gewinne_aus_Forstwirtschaft/L_Forstwirtschaft_100700220", kFehler, "100700220", "0910403",
                           "Bei der Ermittlung der Gewinne aus Forstwirtschaft nach § 51 EStDV stimmen die angegebenen gesondert abziehbaren Gesamtausgaben nicht mit der Summe aus gesondert abziehbaren Betriebsausgaben für Holznutzungen und für übrige Forstwirtschaft überein ($#0$. Anlage L)."};
    // Separately deductible expenses of wood uses and of other forestry, e.g. 700 + 300 = 1,000.
    static const Summe row{"0910403", amPunkt({"0910401", "0910402"})};
    summeWeichtAb(ctx, index, rule, kAnlageL, row);
}

void R_quor_10_2018::L_Forstwirtschaft_100700221_Zeile(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Ermittlung_der_Gewinne_aus_Forstwirtschaft/L_Forstwirtschaft_100700221_Zeile", kFehler, "100700221", "0910503",
                           "Bei der Ermittlung der Gewinne aus Forstwirtschaft nach § 51 EStDV stimmt der angegebene Gesamtgewinn nicht überein mit dem Berechnungsergebnis aus dem Gewinn aus Holznutzungen zuzüglich des Gewinns aus übriger Forstwirtschaft ($#0$. Anlage L)."};
    // Row check of the total profit: 5,000 + 200 = 5,200. Rule 100700091_Spalte checks the same
    // field from the column totals (8,500 − 2,300 − 1,000 = 5,200), so the grid has to agree both
    // ways.
    static const Summe row{"0910503", amPunkt({"0910501", "0910502"})};
    summeWeichtAb(ctx, index, rule, kAnlageL, row);
}

void R_quor_10_2018::Regel_L_2016_100700089(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Ermittlung_der_Gewinne_aus_Forstwirtschaft/Regel_L_2016_100700089", kFehler, "100700089", "0910501",
                           "Bei der Ermittlung der Gewinne aus Forstwirtschaft nach § 51 EStDV stimmt der angegebene Gewinn aus Holznutzungen nicht überein mit dem Berechnungsergebnis aus den Einnahmen aus Holznutzungen abzüglich der pauschalen Betriebsausgaben für Holznutzungen und abzüglich der gesondert abziehbaren Betriebsausgaben für Holznutzungen."};
    // The weights pair with the fields in order: receipts of wood uses minus their flat and
    // separately deductible expenses, 8,000 − 2,300 − 700 = 5,000. It draws on the subtotals
    // 0910203 and 0910303 rather than the single columns. Its message, like that of 100700090, has
    // no $#0$ placeholder.
    static const Saldo row{"0910501", {"0910203", "0910303", "0910401"}, {1, -1, -1}};
    saldoWeichtAb(ctx, index, rule, kAnlageL, row);
}

void R_quor_10_2018::Regel_L_2016_100700090(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Ermittlung_der_Gewinne_aus_Forstwirtschaft/Regel_L_2016_100700090", kFehler, "100700090", "0910502",
                           "Bei der Ermittlung der Gewinne aus Forstwirtschaft nach § 51 EStDV stimmt der angegebene Gewinn aus übriger Forstwirtschaft nicht überein mit dem Berechnungsergebnis aus den Einnahmen aus übriger Forstwirtschaft abzüglich der gesondert abziehbaren Betriebsausgaben für übrige Forstwirtschaft."};
    // No flat-expense field enters here, so only two weighted fields: 500 − 300 = 200.
    static const Saldo row{"0910502", {"0910204", "0910402"}, {1, -1}};
    saldoWeichtAb(ctx, index, rule, kAnlageL, row);
}

void R_quor_10_2018::L_Forstwirtschaft_100700091_Spalte(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Ermittlung_der_Gewinne_aus_Forstwirtschaft/L_Forstwirtschaft_100700091_Spalte", kFehler, "100700091", "0910503",
                           "Bei der Ermittlung der Gewinne aus Forstwirtschaft nach § 51 EStDV stimmt der angegebene Gesamtgewinn nicht überein mit dem Berechnungsergebnis aus dem Gesamtbetrag der Einnahmen abzüglich des Gesamtbetrags der pauschalen Betriebsausgaben und abzüglich des Gesamtbetrags der gesondert abziehbaren Betriebsausgaben ($#0$. Anlage L)."};
    // Column check of 0910503 from the three totals: 8,500 − 2,300 − 1,000 = 5,200, the same
    // figure the row check of 100700221_Zeile expects.
    static const Saldo row{"0910503", {"0910205", "0910304", "0910403"}, {1, -1, -1}};
    saldoWeichtAb(ctx, index, rule, kAnlageL, row);
}

void R_quor_10_2018::Regel_L_2016_100700080(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Ermittlung_der_Gewinne_aus_Forstwirtschaft/Regel_L_2016_100700080", kFehler, "100700080", "0910205",
                           "Bei der Ermittlung der Gewinne aus Forstwirtschaft nach § 51 EStDV wurden Einnahmen aus Verwertung von Holz auf dem Stamm, von eingeschlagenem Holz und aus übriger Forstwirtschaft angegeben, die Gesamteinnahmen wurden jedoch nicht angegeben ($#0$. Anlage L)."};
    // Any one of the three receipt columns without the total 0910205 triggers the rule; the
    // subtotal 0910203 is not among the triggers.
    static const Paar row{amPunkt({"0910201", "0910202", "0910204"}), amPunkt({"0910205"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, anyOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2016_100700081(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Ermittlung_der_Gewinne_aus_Forstwirtschaft/Regel_L_2016_100700081", kFehler, "100700081", "0910304",
                           "Bei der Ermittlung der Gewinne aus Forstwirtschaft nach § 51 EStDV wurden pauschale Betriebsausgaben für Verwertung von Holz auf dem Stamm und für Verwertung von eingeschlagenem Holz angegeben, die Summe dieser Betriebsausgaben wurde jedoch nicht angegeben ($#0$. Anlage L)."};
    // Same pattern for flat expenses: 0910301 or 0910302 without the total 0910304. The subtotal
    // 0910303 is neither a trigger nor the required field.
    static const Paar row{amPunkt({"0910301", "0910302"}), amPunkt({"0910304"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, anyOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2016_100700082(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Ermittlung_der_Gewinne_aus_Forstwirtschaft/Regel_L_2016_100700082", kFehler, "100700082", "0910403",
                           "Bei der Ermittlung der Gewinne aus Forstwirtschaft nach § 51 EStDV wurden gesondert abziehbare Betriebsausgaben für Holznutzungen und für übrige Forstwirtschaft angegeben, die Summe dieser Betriebsausgaben wurde jedoch nicht angegeben ($#0$. Anlage L)."};
    // Separately deductible expenses 0910401 or 0910402 without their total 0910403.
    static const Paar row{amPunkt({"0910401", "0910402"}), amPunkt({"0910403"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, anyOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2016_100700083(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Ermittlung_der_Gewinne_aus_Forstwirtschaft/Regel_L_2016_100700083", kFehler, "100700083", "0910503",
                           "Bei der Ermittlung der Gewinne aus Forstwirtschaft nach § 51 EStDV wurden Angaben zu Einnahmen, pauschalen Betriebsausgaben oder gesondert abziehbaren Betriebsausgaben getätigt, der Gesamtgewinn wurde jedoch nicht angegeben ($#0$. Anlage L)."};
    // The triggers are the three column totals and the two row profits. The single receipt and
    // expense columns reach this rule only through rules 100700080 to 100700082, which require
    // those totals.
    static const Paar row{amPunkt({"0910205", "0910304", "0910403", "0910501", "0910502"}), amPunkt({"0910503"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, anyOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2017_100700283(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Ermittlung_der_Gewinne_aus_Forstwirtschaft/Regel_L_2017_100700283", kFehler, "100700283", "0910101",
                           "Es wurden Angaben zu den Beträgen zur pauschalen Abgeltung der Betriebsausgaben für Holznutzungen nach § 51 EStDV gemacht, es fehlt jedoch eine Angabe zur Beantragung der pauschalen Abgeltung der Betriebsausgaben für Holznutzungen nach § 51 EStDV."};
    // Any of the fifteen amounts without the application 0910101; rule 100700286 covers the
    // reverse direction.
    static const Paar row{forstBetraege(), amPunkt({"0910101"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, anyOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2016_100700084(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Ermittlung_der_Gewinne_aus_Forstwirtschaft/Regel_L_2016_100700084", kFehler, "100700084", "0910201",
                           "Bei der Ermittlung der Gewinne aus Forstwirtschaft nach § 51 EStDV wurden pauschale Betriebsausgaben zur Verwertung von Holz auf dem Stamm angegeben, die zugehörigen Einnahmen fehlen jedoch ($#0$. Anlage L)."};
    // Flat expenses on standing wood 0910301 without their receipts 0910201. Rule 100700281 tests
    // the reverse, so the two fields are meant to be filled together or left empty together.
    static const Paar row{amPunkt({"0910301"}), amPunkt({"0910201"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2016_100700085(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Ermittlung_der_Gewinne_aus_Forstwirtschaft/Regel_L_2016_100700085", kFehler, "100700085", "0910202",
                           "Bei der Ermittlung der Gewinne aus Forstwirtschaft nach § 51 EStDV wurden pauschale Betriebsausgaben zur Verwertung von eingeschlagenem Holz angegeben, die zugehörigen Einnahmen fehlen jedoch ($#0$. Anlage L)."};
    // Same pairing for felled wood: 0910302 needs 0910202, and rule 100700282 requires the
    // reverse.
    static const Paar row{amPunkt({"0910302"}), amPunkt({"0910202"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2017_100700281(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Ermittlung_der_Gewinne_aus_Forstwirtschaft/Regel_L_2017_100700281", kFehler, "100700281", "0910301",
                           "Es wurden Angaben zu den Einnahmen aus der Verwertung von Holz auf dem Stamm (Ermittlung der Gewinne aus Forstwirtschaft nach § 51 EStDV) gemacht, jedoch fehlt eine Angabe zu den pauschalen Betriebsausgaben ($#0$. Anlage L)."};
    // Receipts 0910201 without flat expenses 0910301; the amount itself is checked by rule
    // 100700086.
    static const Paar row{amPunkt({"0910201"}), amPunkt({"0910301"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2017_100700282(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Ermittlung_der_Gewinne_aus_Forstwirtschaft/Regel_L_2017_100700282", kFehler, "100700282", "0910302",
                           "Es wurden Angaben zu den Einnahmen aus der Verwertung von eingeschlagenem Holz (Ermittlung der Gewinne aus Forstwirtschaft nach § 51 EStDV) gemacht, jedoch fehlt eine Angabe zu den pauschalen Betriebsausgaben ($#0$. Anlage L)."};
    // Receipts 0910202 without flat expenses 0910302; rule 100700087 checks the amount at 55 %.
    static const Paar row{amPunkt({"0910202"}), amPunkt({"0910302"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2017_100700286(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Ermittlung_der_Gewinne_aus_Forstwirtschaft/Regel_L_2017_100700286", kFehler, "100700286", "0910101",
                           "Es wurde eine Angabe zur Beantragung der pauschalen Abgeltung der Betriebsausgaben für Holznutzungen nach § 51 EStDV gemacht, es fehlen jedoch die Angaben zu den Beträgen der pauschalen Abgeltung der Betriebsausgaben für Holznutzungen nach § 51 EStDV."};
    // Reverse of rule 100700283: the application 0910101 with none of the fifteen amounts from
    // forstBetraege().
    static const Paar row{amPunkt({"0910101"}), forstBetraege()};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2016_100700086(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Ermittlung_der_Gewinne_aus_Forstwirtschaft/Regel_L_2016_100700086", kFehler, "100700086", "0910301",
                           "Bei den Angaben zur Ermittlung der Gewinne aus Forstwirtschaft nach § 51 EStDV betragen die pauschalen Betriebsausgaben zur Verwertung von Holz auf dem Stamm nicht 20 % der entsprechenden Einnahmen ($#0$. Anlage L)."};
    // The factor is passed as the decimal string "0.2", together with kDiff1, which none of the
    // sum or balance checks here pass. Receipts of 6,000 give expected flat expenses of 1,200.
    static const Produkt row{"0910301", "0910201", "0.2"};
    produktWeichtAb(ctx, index, rule, kAnlageL, row, kDiff1);
}

void R_quor_10_2018::Regel_L_2016_100700087(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Ermittlung_der_Gewinne_aus_Forstwirtschaft/Regel_L_2016_100700087", kFehler, "100700087", "0910302",
                           "Bei den Angaben zur Ermittlung der Gewinne aus Forstwirtschaft nach § 51 EStDV betragen die pauschalen Betriebsausgaben zur Verwertung von eingeschlagenem Holz nicht 55 % der entsprechenden Einnahmen ($#0$. Anlage L)."};
    // Same check at 0.55 for felled wood: receipts of 2,000 give 1,100. Together with the 1,200
    // from rule 100700086 this makes the 2,300 that rule 100700035 expects.
    static const Produkt row{"0910302", "0910202", "0.55"};
    produktWeichtAb(ctx, index, rule, kAnlageL, row, kDiff1);
}

} // namespace quor_10_2018
