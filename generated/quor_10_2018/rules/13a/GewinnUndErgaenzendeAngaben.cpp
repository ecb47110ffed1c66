// Profit by average rates of form 13a, the taxable profit and the supplementary statements on
// reserves.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/13a/Familien.h"

namespace quor_10_2018 {

using namespace durchschnittssatz;

// formularOhneAngabe is given only the profit by average rates, 2948201. This is the one rule here
// that names no basis or partner field, and its message treats a form without this profit as the
// error.
void R_quor_10_2018::Regel_13a_2015_102210101(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/nach_Durchschnittssaetzen/Regel_13a_2015_102210101", kFehler, "102210101", "2948201",
                           "Es wurde kein nach Durchschnittssätzen ermittelter Gewinn (§ 13a EStG) für das Wirtschaftsjahr angegeben."};
    static const List angabe = felder({"2948201"});
    formularOhneAngabe(ctx, index, rule, angabe);
}

// The six parts are the transfers 2947601 and 2947701 followed by four further items. 2947601 is
// the agricultural profit checked in 102210016, and 2947701 is the forestry profit checked in
// 102210032. The profit 2948201 is flagged when none of the six is present.
void R_quor_10_2018::Regel_13a_2015_102210102(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/nach_Durchschnittssaetzen/Regel_13a_2015_102210102", kFehler, "102210102", "2947601",
                           "Es wurden Angaben zu dem nach Durchschnittssätzen ermittelten Gewinn (§ 13a EStG) für das Wirtschaftsjahr gemacht, es fehlen jedoch die Angaben der einzelnen Beträge, aus denen sich der Gewinn zusammensetzt."};
    static const OhneGrundlage zeile{felder({"2948201"}), felder({"2947601", "2947701", "2947801", "2947901", "2948001", "2948101"})};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

// The same six parts as the previous rule, now checked as a sum. With transfers of 4,990 and 2,000
// and the other four items at 0, 2948201 is expected to be 6,990. Keep this list in step with
// 102210102.
void R_quor_10_2018::Regel_13a_2015_102210103(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/nach_Durchschnittssaetzen/Regel_13a_2015_102210103", kFehler, "102210103", "2948201",
                           "Die sich rechnerisch ergebende Summe der einzelnen Gewinne und Einnahmen zur Ermittlung des Gewinns nach Durchschnittssätzen stimmt nicht mit dem angegebenen Gewinn nach Durchschnittssätzen überein."};
    static const TotalAndItems zeile{feld("2948201"), felder({"2947601", "2947701", "2947801", "2947901", "2948001", "2948101"})};
    summeWeichtAb(ctx, index, rule, zeile);
}

// partlyOf over the label 2948304 and the amount 2948303 for adjustments on a change of profit
// method. The amount also feeds the taxable profit in 102210147.
void R_quor_10_2018::Regel_13a_2018_102210146(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/nach_Durchschnittssaetzen/Regel_13a_2018_102210146", kFehler, "102210146", "2948304",
                           "Es wurden Angaben zur Bezeichnung von Hinzurechnungen und Abrechnungen bei einem Wechsel der Gewinnermittlungsart gemacht, jedoch fehlen Angaben zum Betrag der Hinzurechnungen / Abrechnungen oder umgekehrt."};
    static const List zusammen = felder({"2948304", "2948303"});
    jeFormular(ctx, index, rule, present(ctx, partlyOf(zusammen)));
}

// The taxable profit 2948402 is checked as the sum of 2948201 and the adjustment 2948303. In the
// running example, 6,990 plus an adjustment of 1,500 gives 8,490.
void R_quor_10_2018::Regel_13a_2018_102210147(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/nach_Durchschnittssaetzen/Regel_13a_2018_102210147", kFehler, "102210147", "2948402",
                           "Es wurden Angaben zum Gewinn nach Durchschnittssätzen gemäß § 13a EStG, gegebenenfalls zu Hinzu- oder Abrechnungen bei Wechsel der Gewinnermittlungsart sowie zum steuerpflichtigen Gewinn gemacht, jedoch stimmt das rechnerische Ergebnis nicht mit dem steuerpflichtigen Gewinn überein."};
    static const TotalAndItems zeile{feld("2948402"), felder({"2948201", "2948303"})};
    summeWeichtAb(ctx, index, rule, zeile);
}

// Pairs 2948201 with 2948402 by presence. This complements 102210147, which compares their values.
void R_quor_10_2018::Regel_13a_2018_102210148(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/nach_Durchschnittssaetzen/Regel_13a_2018_102210148", kFehler, "102210148", "2948201",
                           "Es wurden Angaben zum Gewinn, der nach Durchschnittssätzen gemäß § 13a EStG ermittelt wurde, gemacht, jedoch nicht zum steuerpflichtigen Gewinn, oder umgekehrt."};
    static const List zusammen = felder({"2948201", "2948402"});
    jeFormular(ctx, index, rule, present(ctx, partlyOf(zusammen)));
}

// The reserves total 2948501 is flagged when neither of its parts, 2948301 or 2948401, is present.
// 102210105 sums the same parts, and 102210123 covers the parts without the total.
void R_quor_10_2018::Regel_13a_2015_102210104(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Ergaenzende_Angaben/Regel_13a_2015_102210104", kFehler, "102210104", "2948301",
                           "Es wurden Angaben zur Gesamtsumme bei Bildung / Übertragung von Rücklagen und stillen Reserven gemacht, es fehlen jedoch die Angaben der einzelnen Beträge, aus denen sich dieser Betrag zusammensetzt."};
    static const OhneGrundlage zeile{felder({"2948501"}), felder({"2948301", "2948401"})};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

// With 2948301 = 4,000 and 2948401 = 1,000, the total 2948501 is expected to be 5,000.
void R_quor_10_2018::Regel_13a_2015_102210105(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Ergaenzende_Angaben/Regel_13a_2015_102210105", kFehler, "102210105", "2948501",
                           "Die sich rechnerisch ergebende Summe der einzelnen Beträge zur Bildung / Übertragung von Rücklagen und stillen Reserven stimmt nicht mit der angegebenen Gesamtsumme überein."};
    static const TotalAndItems zeile{feld("2948501"), felder({"2948301", "2948401"})};
    summeWeichtAb(ctx, index, rule, zeile);
}

// Releasing reserves has a single item. The total 2948502 and the item 2948302 are paired by
// presence here and compared by value in 102210107.
void R_quor_10_2018::Regel_13a_2015_102210106(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Ergaenzende_Angaben/Regel_13a_2015_102210106", kFehler, "102210106", "2948302",
                           "Es wurden Angaben zur Gesamtsumme bei Auflösung von Rücklagen gemacht, es fehlt jedoch die Angabe des Einzelbetrages, oder umgekehrt."};
    static const List zusammen = felder({"2948502", "2948302"});
    jeFormular(ctx, index, rule, present(ctx, partlyOf(zusammen)));
}

// With one item, gleich compares 2948502 directly with 2948302: a total of 3,000 must match an
// item of 3,000.
void R_quor_10_2018::Regel_13a_2015_102210107(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Ergaenzende_Angaben/Regel_13a_2015_102210107", kFehler, "102210107", "2948502",
                           "Der Einzelbetrag zur Auflösung von Rücklagen stimmt nicht mit der angegebenen Gesamtsumme überein."};
    static const Abgleich zeile = gleich("2948502", "2948302");
    ergebnisWeichtAb(ctx, index, rule, zeile);
}

// The third rule on the 2948501 field sets. Together, 102210104, 102210105 and this rule cover a
// total without parts, a wrong sum and parts without a total.
void R_quor_10_2018::Regel_13a_2016_102210123(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Ergaenzende_Angaben/Regel_13a_2016_102210123", kFehler, "102210123", "2948501",
                           "Es wurden Angaben zu Rücklagen nach § 6c in Verbindung mit § 6b EStG, Richtlinie 6.6 EStR beziehungsweise Übertragung von stillen Reserven nach § 6c in Verbindung mit § 6b EStG, Richtlinie 6.6 EStR gemacht, jedoch erfolgte keine Angabe zur Gesamtsumme."};
    static const TotalAndItems zeile{feld("2948501"), felder({"2948301", "2948401"})};
    teileOhneErgebnis(ctx, index, rule, zeile);
}

} // namespace quor_10_2018
