// Income from all wood uses of form L: given with its receipts and expenses, equal to receipts
// less expenses, and equal to the income carried into the extraordinary wood uses.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/L/Familien.h"

namespace quor_10_2018 {

using namespace kit;
using namespace landwirtschaft;

// Reports each form L instance, up to 99, where receipts 0911101 or expenses 0911102 are entered
// but the income 0911103 is empty; the next two rules then check that income once it is there.
void R_quor_10_2018::L_Holznutzungen_100700033(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Ermittlung_Einkuenfte_aus_außerordentlichen_Holznutzungen/L_Holznutzungen_100700033", kFehler, "100700033", "0911103",
                           "Einnahmen aus der Verwertung sämtlicher Holznutzungen oder damit in sachlichem Zusammenhang stehende Betriebsausgaben wurden erklärt, die Einkünfte aus sämtlichen Holznutzungen wurden jedoch nicht angegeben ($#0$. Anlage L)."};
    // Example: 0911101 = 4000 with 0911102 and 0911103 empty makes anyOf and noneOf both true, so
    // the point is reported; filling in 0911103 clears it.
    static const Paar row{amPunkt({"0911101", "0911102"}), amPunkt({"0911103"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, anyOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::L_Holznutzungen_100700225(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Ermittlung_Einkuenfte_aus_außerordentlichen_Holznutzungen/L_Holznutzungen_100700225", kFehler, "100700225", "0911103",
                           "Die Einkünfte aus sämtlichen Holznutzungen wurden angegeben, stimmen aber nicht mit dem Ergebnis aus den Einnahmen aus der Verwertung sämtlicher Holznutzungen abzüglich der damit in sachlichem Zusammenhang stehenden Betriebsausgaben überein ($#0$. Anlage L)."};
    // The income is compared with 0911101 minus 0911102; the first sign is never read because the
    // first value starts the balance. Example: 5000 and 1200 give 3800, so an income of 3900 is
    // reported.
    static const Saldo row{"0911103", {"0911101", "0911102"}, {1, -1}};
    saldoWeichtAb(ctx, index, rule, kAnlageL, row);
}

void R_quor_10_2018::Regel_L_2016_100700088(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Ermittlung_Einkuenfte_aus_außerordentlichen_Holznutzungen/Regel_L_2016_100700088", kFehler, "100700088", "0911801",
                           "Die bei der Ermittlung der Einkünfte aus sämtlichen Holznutzungen angegebenen Einkünfte entsprechen nicht den bei der Ermittlung der Einkünfte aus außerordentlichen Holznutzungen eingetragenen Einkünften aus sämtlichen Holznutzungen ($#0$. Anlage L)."};
    // Reported only where both 0911801 and 0911103 are present and differ; if either is empty this
    // rule stays silent.
    static const Gleich row{"0911801", "0911103"};
    wertWeichtAb(ctx, index, rule, kAnlageL, row);
}

} // namespace quor_10_2018
