// Forestry use of form 13a: the flat expenses of 20 % and 55 % of the timber income, the results
// of timber use and of other forestry, and the forestry profit with its transfer.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/13a/Familien.h"

namespace quor_10_2018 {

using namespace durchschnittssatz;

// Rules of this kind pass an OhneGrundlage pair: angabe is the stated field and grundlagen its
// basis. present() joins allOf over the first with noneOf over the second, and jeFormular applies
// that condition per form. This rule names 2942302 as stated and 2942301 as basis. Rule 102210139
// swaps the same pair.
void R_quor_10_2018::Regel_13a_2015_102210017(MainValidatorController& ctx, const std::vector<int>& index) {
    // This Rule and every other static in these methods is built once, on the first call, and
    // reused for each later form and call. Changing one therefore changes it for the whole run.
    static const Rule rule{"/13a/Gewinnermittlung/Forstwirtschaftliche_Nutzung/Regel_13a_2015_102210017", kFehler, "102210017", "2942301",
                           "Es wurden pauschale Betriebsausgaben zur Verwertung von Holz auf dem Stamm angegeben, die zugehörigen Einnahmen fehlen jedoch."};
    static const OhneGrundlage zeile{felder({"2942302"}), felder({"2942301"})};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

// Checks the flat expenses for timber sold on the stem. Pauschale names the expense field, then
// the income field, then the factor as a decimal string. With 0.2, income of 1,000 in 2942301
// corresponds to 200 in 2942302.
void R_quor_10_2018::Regel_13a_2015_102210018(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Forstwirtschaftliche_Nutzung/Regel_13a_2015_102210018", kFehler, "102210018", "2942302",
                           "Die pauschalen Betriebsausgaben zur Verwertung von Holz auf dem Stamm betragen nicht 20 % der entsprechenden Einnahmen."};
    static const Pauschale zeile{"2942302", "2942301", "0.2"};
    pauschaleWeichtAb(ctx, index, rule, zeile);
}

// Same pattern as 102210017, for felled timber: expenses in 2942402 are stated while the income in
// 2942401 is absent. Its reverse is 102210140.
void R_quor_10_2018::Regel_13a_2015_102210019(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Forstwirtschaftliche_Nutzung/Regel_13a_2015_102210019", kFehler, "102210019", "2942401",
                           "Es wurden pauschale Betriebsausgaben zur Verwertung von eingeschlagenem Holz angegeben, die zugehörigen Einnahmen fehlen jedoch."};
    static const OhneGrundlage zeile{felder({"2942402"}), felder({"2942401"})};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

// Felled-timber counterpart of 102210018, with the factor 0.55. Income of 2,000 in 2942401
// corresponds to 1,100 in 2942402.
void R_quor_10_2018::Regel_13a_2015_102210020(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Forstwirtschaftliche_Nutzung/Regel_13a_2015_102210020", kFehler, "102210020", "2942402",
                           "Die pauschalen Betriebsausgaben zur Verwertung von eingeschlagenem Holz betragen nicht 55 % der entsprechenden Einnahmen."};
    static const Pauschale zeile{"2942402", "2942401", "0.55"};
    pauschaleWeichtAb(ctx, index, rule, zeile);
}

// The timber-result profit 2942504 has three basis fields: income 2942501, flat expenses 2942502
// and separately deductible expenses 2942503. noneOf must hold over all three for the condition to
// be true, so any one of them being present is enough to keep it false.
void R_quor_10_2018::Regel_13a_2015_102210021(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Forstwirtschaftliche_Nutzung/Regel_13a_2015_102210021", kFehler, "102210021", "2942501",
                           "Es wurden Angaben zum Gewinn (Ergebnis Holznutzungen) gemacht, es fehlen jedoch Angaben zu den Einnahmen beziehungsweise Betriebsausgaben)."};
    static const OhneGrundlage zeile{felder({"2942504"}), felder({"2942501", "2942502", "2942503"})};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

void R_quor_10_2018::Regel_13a_2015_102210022(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Forstwirtschaftliche_Nutzung/Regel_13a_2015_102210022", kFehler, "102210022", "2942301",
                           "Es wurden Angaben zu den Einnahmen aus Ergebnis Holznutzungen gemacht, es fehlen jedoch Angaben zu den Einnahmen aus Verwertung von Holz auf dem Stamm beziehungsweise Verwertung von eingeschlagenem Holz."};
    static const OhneGrundlage zeile{felder({"2942501"}), felder({"2942301", "2942401"})};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

// The same check one column over, for the expense totals: 2942502 against 2942302 and 2942402. It
// is mirrored by 102210125.
void R_quor_10_2018::Regel_13a_2015_102210023(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Forstwirtschaftliche_Nutzung/Regel_13a_2015_102210023", kFehler, "102210023", "2942302",
                           "Es wurden Angaben zu den pauschalen Betriebsausgaben beim Ergebnis Holznutzungen gemacht, es fehlen jedoch Angaben zu den pauschalen Betriebsausgaben aus Verwertung von Holz auf dem Stamm beziehungsweise Verwertung von eingeschlagenem Holz."};
    static const OhneGrundlage zeile{felder({"2942502"}), felder({"2942302", "2942402"})};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

// TotalAndItems holds the total first and the items second. With 2942301 = 1,000 and 2942401 =
// 2,000, the total 2942501 is expected to be 3,000. The same field sets appear in 102210022 and
// 102210124, so a change to these lists needs the same change there.
void R_quor_10_2018::Regel_13a_2015_102210024(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Forstwirtschaftliche_Nutzung/Regel_13a_2015_102210024", kFehler, "102210024", "2942501",
                           "Die Summe der Einnahmen zum Ergebnis Holznutzungen stimmt nicht mit den angegebenen Einnahmen aus der Verwertung von Holz auf dem Stamm und den Einnahmen aus der Verwertung von eingeschlagenem Holz überein."};
    static const TotalAndItems zeile{feld("2942501"), felder({"2942301", "2942401"})};
    summeWeichtAb(ctx, index, rule, zeile);
}

// The expense column of the timber result. With 200 for timber on the stem and 1,100 for felled
// timber, 2942502 is expected to be 1,300. Those two figures are the 0.2 and 0.55 rates applied to
// the incomes in 102210024's example.
void R_quor_10_2018::Regel_13a_2015_102210025(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Forstwirtschaftliche_Nutzung/Regel_13a_2015_102210025", kFehler, "102210025", "2942502",
                           "Die Summe der pauschalen Betriebsausgaben zum Ergebnis Holznutzungen stimmt nicht mit den angegebenen pauschalen Betriebsausgaben aus der Verwertung von Holz auf dem Stamm und pauschalen Betriebsausgaben aus der Verwertung von eingeschlagenem Holz überein."};
    static const TotalAndItems zeile{feld("2942502"), felder({"2942302", "2942402"})};
    summeWeichtAb(ctx, index, rule, zeile);
}

// The Abgleich lists the result field, Teile::Einige, the basis fields and then the terms. The
// terms are 2942501 as a value and 2942502 plus 2942503 as a deducted sum. Continuing the example,
// income of 3,000 less 1,300 flat and 200 separate expenses gives 1,500 in 2942504.
void R_quor_10_2018::Regel_13a_2015_102210026(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Forstwirtschaftliche_Nutzung/Regel_13a_2015_102210026", kFehler, "102210026", "2942504",
                           "Der angegebene Gewinn zum Ergebnis Holznutzungen stimmt nicht mit den angegebenen Einnahmen, pauschalen Betriebsausgaben beziehungsweise gesondert abziehbaren Betriebsausgaben überein."};
    static const Abgleich zeile{felder({"2942504"}), Teile::Einige, felder({"2942501", "2942502", "2942503"}),
                                {wert("2942501"), abzugSumme(felder({"2942502", "2942503"}))}};
    ergebnisWeichtAb(ctx, index, rule, zeile);
}

// The other-forestry profit 2942603 is flagged when neither the income 2942601 nor the separate
// expenses 2942602 is present. 102210127 covers the parts entered without the profit.
void R_quor_10_2018::Regel_13a_2015_102210027(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Forstwirtschaftliche_Nutzung/Regel_13a_2015_102210027", kFehler, "102210027", "2942601",
                           "Es wurden Angaben zum Gewinn aus übriger Forstwirtschaft gemacht, es fehlen jedoch Angaben zu den Einnahmen beziehungsweise den gesondert abziehbaren Betriebsausgaben."};
    static const OhneGrundlage zeile{felder({"2942603"}), felder({"2942601", "2942602"})};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

// Only a single field is deducted here, through abzug rather than abzugSumme. Income of 800 in
// 2942601 less 300 in 2942602 should give 500 in 2942603.
void R_quor_10_2018::Regel_13a_2015_102210028(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Forstwirtschaftliche_Nutzung/Regel_13a_2015_102210028", kFehler, "102210028", "2942603",
                           "Der angegebene Gewinn aus übriger Forstwirtschaft stimmt nicht mit den angegebenen Einnahmen abzüglich den gesondert abziehbaren Betriebsausgaben überein."};
    static const Abgleich zeile{felder({"2942603"}), Teile::Einige, felder({"2942601", "2942602"}),
                                {wert("2942601"), abzug("2942602")}};
    ergebnisWeichtAb(ctx, index, rule, zeile);
}

// The forestry profit 2942701 is built from the two sub-results 2942504 and 2942603. The condition
// is true when the total is present and neither sub-result is.
void R_quor_10_2018::Regel_13a_2015_102210029(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Forstwirtschaftliche_Nutzung/Regel_13a_2015_102210029", kFehler, "102210029", "2942504",
                           "Es wurde der Gewinn der forstwirtschaftlichen Nutzung angegeben, es fehlt jedoch eine Angabe zum Ergebnis Holznutzungen (Gewinn) beziehungsweise Gewinn aus übriger Forstwirtschaft."};
    static const OhneGrundlage zeile{felder({"2942701"}), felder({"2942504", "2942603"})};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

// Both sub-results enter as plain values with no deduction. With the examples above, 1,500 and 500
// give a forestry profit of 2,000 in 2942701.
void R_quor_10_2018::Regel_13a_2015_102210030(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Forstwirtschaftliche_Nutzung/Regel_13a_2015_102210030", kFehler, "102210030", "2942701",
                           "Das Ergebnis Holznutzungen (Gewinn) zuzüglich dem Gewinn aus übriger Forstwirtschaft stimmt nicht mit dem angegebenen Gewinn der forstwirtschaftlichen Nutzung überein."};
    static const Abgleich zeile{felder({"2942701"}), Teile::Einige, felder({"2942504", "2942603"}),
                                {wert("2942504"), wert("2942603")}};
    ergebnisWeichtAb(ctx, index, rule, zeile);
}

// partlyOf over the pair 2942701 and its transfer 2947701. 102210032 compares the same pair by
// value, and 2947701 is also one of the six parts summed in 102210103.
void R_quor_10_2018::Regel_13a_2015_102210031(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Forstwirtschaftliche_Nutzung/Regel_13a_2015_102210031", kFehler, "102210031", "2942701",
                           "Es wurde der Gewinn der forstwirtschaftlichen Nutzung angegeben jedoch nicht in die Ermittlung des Gewinns nach Durchschnittssätzen übernommen, oder umgekehrt."};
    static const List zusammen = felder({"2942701", "2947701"});
    jeFormular(ctx, index, rule, present(ctx, partlyOf(zusammen)));
}

// gleich takes the transfer field first and the source second. In the running example, 2947701
// should also read 2,000.
void R_quor_10_2018::Regel_13a_2015_102210032(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Forstwirtschaftliche_Nutzung/Regel_13a_2015_102210032", kFehler, "102210032", "2947701",
                           "Der Gewinn der forstwirtschaftlichen Nutzung und dessen Übertrag bei der Ermittlung des Gewinns nach Durchschnittssätzen stimmen nicht überein."};
    static const Abgleich zeile = gleich("2947701", "2942701");
    ergebnisWeichtAb(ctx, index, rule, zeile);
}

// The reverse of 102210029, using the same total and parts as 102210030. It covers the case where
// a sub-result is present but 2942701 is not.
void R_quor_10_2018::Regel_13a_2015_102210115(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Forstwirtschaftliche_Nutzung/Regel_13a_2015_102210115", kFehler, "102210115", "2942701",
                           "Es wurde der Gewinn aus dem Ergebnis Holznutzungen beziehungsweise Gewinn aus der übrigen Forstwirtschaft eingegeben, nicht jedoch der Gewinn der forstwirtschaftlichen Nutzung."};
    static const TotalAndItems zeile{feld("2942701"), felder({"2942504", "2942603"})};
    teileOhneErgebnis(ctx, index, rule, zeile);
}

// The third rule on the 2942501 field sets, after 102210022 and 102210024. It covers income items
// present without the total.
void R_quor_10_2018::Regel_13a_2016_102210124(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Forstwirtschaftliche_Nutzung/Regel_13a_2016_102210124", kFehler, "102210124", "2942501",
                           "Es wurden Angaben zu Einnahmen aus der Verwertung von Holz auf dem Stamm beziehungsweise Einnahmen aus der Verwertung von eingeschlagenem Holz gemacht, jedoch erfolgte keine Angabe zum Ergebnis Holznutzungen (Einnahmen)."};
    static const TotalAndItems zeile{feld("2942501"), felder({"2942301", "2942401"})};
    teileOhneErgebnis(ctx, index, rule, zeile);
}

// The expense counterpart of the previous rule. It uses the same field sets as 102210025 and
// 102210023.
void R_quor_10_2018::Regel_13a_2016_102210125(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Forstwirtschaftliche_Nutzung/Regel_13a_2016_102210125", kFehler, "102210125", "2942502",
                           "Es wurden Angaben zu pauschalen Betriebsausgaben aus der Verwertung von Holz auf dem Stamm beziehungsweise pauschalen Betriebsausgaben aus der Verwertung von eingeschlagenem Holz gemacht, jedoch erfolgte keine Angabe zum Ergebnis Holznutzungen (pauschale Betriebsausgaben)."};
    static const TotalAndItems zeile{feld("2942502"), felder({"2942302", "2942402"})};
    teileOhneErgebnis(ctx, index, rule, zeile);
}

// This reverses 102210021. Here the three basis fields are the items, and the profit 2942504 is
// the total that is missing.
void R_quor_10_2018::Regel_13a_2016_102210126(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Forstwirtschaftliche_Nutzung/Regel_13a_2016_102210126", kFehler, "102210126", "2942504",
                           "Es wurden Angaben beim Ergebnis Holznutzungen zu den Einnahmen beziehungsweise pauschalen Betriebsausgaben oder gesondert abziehbaren Betriebsausgaben gemacht, jedoch wurde kein Gewinn angegeben."};
    static const TotalAndItems zeile{feld("2942504"), felder({"2942501", "2942502", "2942503"})};
    teileOhneErgebnis(ctx, index, rule, zeile);
}

// The same for other forestry, mirroring 102210027. The items are income 2942601 and expenses
// 2942602, and the missing total is profit 2942603.
void R_quor_10_2018::Regel_13a_2016_102210127(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Forstwirtschaftliche_Nutzung/Regel_13a_2016_102210127", kFehler, "102210127", "2942603",
                           "Es wurden Angaben zu Einnahmen beziehungsweise gesondert abziehbaren Betriebsausgaben aus übriger Forstwirtschaft gemacht, jedoch erfolgte keine Angabe zum Gewinn aus übriger Forstwirtschaft."};
    static const TotalAndItems zeile{feld("2942603"), felder({"2942601", "2942602"})};
    teileOhneErgebnis(ctx, index, rule, zeile);
}

// The reverse of 102210017, with the stated and basis fields swapped: income on the stem 2942301
// is present without the flat expenses 2942302. Between the two rules, each field of the pair is
// covered when it appears alone.
void R_quor_10_2018::Regel_13a_2016_102210139(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Forstwirtschaftliche_Nutzung/Regel_13a_2016_102210139", kFehler, "102210139", "2942302",
                           "Es wurden Angaben zu Einnahmen aus der Verwertung von Holz auf dem Stamm gemacht, es fehlt jedoch eine Angabe zu den pauschalen Betriebsausgaben aus der Verwertung von Holz auf dem Stamm."};
    static const OhneGrundlage zeile{felder({"2942301"}), felder({"2942302"})};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

// The felled-timber counterpart of the previous rule and the reverse of 102210019, for the pair
// 2942401 and 2942402.
void R_quor_10_2018::Regel_13a_2016_102210140(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Forstwirtschaftliche_Nutzung/Regel_13a_2016_102210140", kFehler, "102210140", "2942402",
                           "Es wurden Angaben zu Einnahmen aus der Verwertung von eingeschlagenem Holz gemacht, es fehlt jedoch eine Angabe zu den pauschalen Betriebsausgaben aus der Verwertung von eingeschlagenem Holz."};
    static const OhneGrundlage zeile{felder({"2942401"}), felder({"2942402"})};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

} // namespace quor_10_2018
