// Operating receipts of form WB: the sums of the payments, final payments and credits of
// cooperatives, producer groups and trading firms, the total of all receipts against its
// amounts, and litres given with their value in EUR.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/L/Familien.h"

namespace quor_10_2018 {

using namespace kit;
using namespace landwirtschaft;

namespace {

// The amounts the total of all receipts sums up: the sums of the payment lines and the EUR
// amounts of the further lines (not their single amounts nor their litres).
const List& einnahmen() {
    // The fifteen codes include the three payment sums, 1501204, 1501304 and 1501504, that are
    // checked in this file. They also include EUR fields that the litre rules below pair with
    // litres, such as 1501903 and 1501801. The litre fields themselves are left out, so litres
    // never enter the total.
    static const List betraege = amPunkt({"1501204", "1501304", "1501504", "1501801", "1501901", "1502002", "1502101",
                                          "1502201", "1502501", "1502601", "1501903", "1502004", "1502103", "1502202",
                                          "1503704"});
    // The list is a function-local static, built on the first call and returned by reference. The
    // missing total, sum and missing amount rules for the total of receipts therefore all share
    // it, and one code added here enters all three checks.
    return betraege;
}

} // namespace

void R_quor_10_2018::Weinbau_Summenpruefung_100180005(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Betriebseinnahmen/Weinbau_Summenpruefung_100180005", kFehler, "100180005", "1501204",
                           "Es wurden Einzelbeträge für Voraus- und Abschlagszahlungen von Genossenschaften, Erzeugergemeinschaften und Handelsbetrieben erklärt. Die Summe dieser Einzelbeträge wurde jedoch nicht eingetragen ($#0$. Anlage Weinbau)."};
    // The sum field 1501204 is absent while any of the three single amounts 1501201 to 1501203 is
    // given.
    static const Paar row{amPunkt({"1501204"}), amPunkt({"1501201", "1501202", "1501203"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, noneOf(row.a), anyOf(row.b)));
}

void R_quor_10_2018::Weinbau_Summenpruefung_100180006(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Betriebseinnahmen/Weinbau_Summenpruefung_100180006", kFehler, "100180006", "1501204",
                           "Die sich rechnerisch ergebende Summe aus den Voraus- und Abschlagszahlungen von Genossenschaften, Erzeugergemeinschaften und Handelsbetrieben stimmt nicht mit der angegebenen Summe überein ($#0$. Anlage Weinbau)."};
    // summeWeichtAb weighs the stated sum 1501204 against the sum of the three amounts. For
    // example, 1000 + 2500 + 500 = 4000.
    static const Summe row{"1501204", amPunkt({"1501201", "1501202", "1501203"})};
    summeWeichtAb(ctx, index, rule, kAnlageWB, row);
}

void R_quor_10_2018::Weinbau_Summenpruefung_100180007(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Betriebseinnahmen/Weinbau_Summenpruefung_100180007", kFehler, "100180007", "1501204",
                           "Die Summe der Voraus- und Abschlagszahlungen von Genossenschaften, Erzeugergemeinschaften und Handelsbetrieben wurde erklärt. Ein Einzelbetrag wurde jedoch nicht eingetragen ($#0$. Anlage Weinbau)."};
    // This is the reverse case: the sum is given but none of the three single amounts is, which
    // the message reports as a missing single amount.
    static const Paar row{amPunkt({"1501204"}), amPunkt({"1501201", "1501202", "1501203"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Weinbau_Summenpruefung_100180008(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Betriebseinnahmen/Weinbau_Summenpruefung_100180008", kFehler, "100180008", "1501304",
                           "Es wurden Einzelbeträge für Abschlusszahlungen und Nachzahlungen von Genossenschaften, Erzeugergemeinschaften und Handelsbetrieben erklärt. Die Summe dieser Einzelbeträge wurde jedoch nicht eingetragen ($#0$. Anlage Weinbau)."};
    // This is the same missing sum check for final and further payments: sum 1501304, amounts
    // 1501301 to 1501303.
    static const Paar row{amPunkt({"1501304"}), amPunkt({"1501301", "1501302", "1501303"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, noneOf(row.a), anyOf(row.b)));
}

void R_quor_10_2018::Weinbau_Summenpruefung_100180009(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Betriebseinnahmen/Weinbau_Summenpruefung_100180009", kFehler, "100180009", "1501304",
                           "Die sich rechnerisch ergebende Summe aus den Abschlusszahlungen und Nachzahlungen von Genossenschaften, Erzeugergemeinschaften und Handelsbetrieben stimmt nicht mit der angegebenen Summe überein ($#0$. Anlage Weinbau)."};
    // For example, 300 + 0 + 700 = 1000 is weighed against 1501304. The three amounts must stay
    // the ones named in the matching presence checks.
    static const Summe row{"1501304", amPunkt({"1501301", "1501302", "1501303"})};
    summeWeichtAb(ctx, index, rule, kAnlageWB, row);
}

void R_quor_10_2018::Weinbau_Summenpruefung_100180010(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Betriebseinnahmen/Weinbau_Summenpruefung_100180010", kFehler, "100180010", "1501304",
                           "Die Summe der Abschlusszahlungen und Nachzahlungen von Genossenschaften, Erzeugergemeinschaften und Handelsbetrieben wurde erklärt. Ein Einzelbetrag wurde jedoch nicht eingetragen ($#0$. Anlage Weinbau)."};
    // The sum 1501304 is given with none of its single amounts.
    static const Paar row{amPunkt({"1501304"}), amPunkt({"1501301", "1501302", "1501303"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Weinbau_Summenpruefung_100180014(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Betriebseinnahmen/Weinbau_Summenpruefung_100180014", kFehler, "100180014", "1501504",
                           "Es wurden Einzelbeträge für Gutschriften / Verrechnungen (zum Beispiel als Darlehen stehen gebliebene Gelder) von Genossenschaften, Erzeugergemeinschaften und Handelsbetrieben erklärt. Die Summe dieser Einzelbeträge wurde jedoch nicht eingetragen ($#0$. Anlage Weinbau)."};
    // This covers credits and settlements: sum 1501504, single amounts 1501501 to 1501503.
    static const Paar row{amPunkt({"1501504"}), amPunkt({"1501501", "1501502", "1501503"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, noneOf(row.a), anyOf(row.b)));
}

void R_quor_10_2018::Weinbau_Summenpruefung_100180015(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Betriebseinnahmen/Weinbau_Summenpruefung_100180015", kFehler, "100180015", "1501504",
                           "Die sich rechnerisch ergebende Summe aus den Gutschriften / Verrechnungen (zum Beispiel als Darlehen stehen gebliebene Gelder) von Genossenschaften, Erzeugergemeinschaften und Handelsbetrieben stimmt nicht mit der angegebenen Summe überein ($#0$. Anlage Weinbau)."};
    // This balance follows the same pattern as the two payment sums above, with the same
    // three-field layout.
    static const Summe row{"1501504", amPunkt({"1501501", "1501502", "1501503"})};
    summeWeichtAb(ctx, index, rule, kAnlageWB, row);
}

void R_quor_10_2018::Weinbau_Summenpruefung_100180016(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Betriebseinnahmen/Weinbau_Summenpruefung_100180016", kFehler, "100180016", "1501504",
                           "Die Summe der Gutschriften / Verrechnungen (zum Beispiel als Darlehen stehen gebliebene Gelder) von Genossenschaften, Erzeugergemeinschaften und Handelsbetrieben wurde erklärt. Ein Einzelbetrag wurde jedoch nicht eingetragen ($#0$. Anlage Weinbau)."};
    // The credits sum 1501504 is given with none of its single amounts.
    static const Paar row{amPunkt({"1501504"}), amPunkt({"1501501", "1501502", "1501503"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Weinbau_Summenpruefung_100180038(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Betriebseinnahmen/Weinbau_Summenpruefung_100180038", kFehler, "100180038", "1502901",
                           "Es wurden Einzelbeträge für Betriebseinnahmen erklärt. Die Summe dieser Einzelbeträge wurde jedoch nicht eingetragen ($#0$. Anlage Weinbau)."};
    // Here anyOf runs over all fifteen codes from einnahmen(), so any one sum or EUR amount
    // without the total 1502901 is reported.
    static const Paar row{amPunkt({"1502901"}), einnahmen()};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, noneOf(row.a), anyOf(row.b)));
}

void R_quor_10_2018::Weinbau_Summenpruefung_100180039(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Betriebseinnahmen/Weinbau_Summenpruefung_100180039", kFehler, "100180039", "1502901",
                           "Die sich rechnerisch ergebende Summe aus den Einzelbeträgen zu den Betriebseinnahmen stimmt nicht mit der angegebenen Summe überein ($#0$. Anlage Weinbau)."};
    // The total 1502901 is compared with the sum of the fifteen amounts. The three payment sums
    // enter as single values, each already checked against its own parts by the rules above.
    static const Summe row{"1502901", einnahmen()};
    summeWeichtAb(ctx, index, rule, kAnlageWB, row);
}

void R_quor_10_2018::Weinbau_Summenpruefung_100180040(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Betriebseinnahmen/Weinbau_Summenpruefung_100180040", kFehler, "100180040", "1502901",
                           "Der Gesamtbetrag der Summe der Betriebseinnahmen wurde erklärt. Ein Einzelbetrag wurde jedoch nicht eingetragen ($#0$. Anlage Weinbau)."};
    // The total is given while none of the fifteen amounts is.
    static const Paar row{amPunkt({"1502901"}), einnahmen()};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_WB_2016_100180066(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Betriebseinnahmen/Regel_WB_2016_100180066", kFehler, "100180066", "1501903",
                           "Bei den Betriebseinnahmen aus der Selbstvermarktung wurden Lieferungen von eigenen Erzeugnissen (zum Beispiel von Fass- und Flaschenwein) in Litern erklärt. Der Wert dieser Lieferungen in EUR wurde jedoch nicht eingetragen ($#0$. Anlage Weinbau)."};
    // 1501902 holds litres and 1501903 the EUR value. Litres given without EUR are reported, but
    // EUR given without litres is not checked here.
    static const Paar row{amPunkt({"1501903"}), amPunkt({"1501902"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, noneOf(row.a), allOf(row.b)));
}

void R_quor_10_2018::Regel_WB_2016_100180067(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Betriebseinnahmen/Regel_WB_2016_100180067", kFehler, "100180067", "1502004",
                           "Bei den Betriebseinnahmen aus der Selbstvermarktung wurden Lieferungen von anderen eigenen Erzeugnissen (zum Beispiel Traubensaft, Winzersekt und andere) in Litern erklärt. Der Wert dieser Lieferungen in EUR wurde jedoch nicht eingetragen ($#0$. Anlage Weinbau)."};
    // This is the same litres-without-EUR check for other own products: litres 1502003, EUR
    // 1502004.
    static const Paar row{amPunkt({"1502004"}), amPunkt({"1502003"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, noneOf(row.a), allOf(row.b)));
}

void R_quor_10_2018::Regel_WB_2016_100180068(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Betriebseinnahmen/Regel_WB_2016_100180068", kFehler, "100180068", "1502103",
                           "Bei den Betriebseinnahmen aus der Selbstvermarktung wurden Lieferungen von fremden Erzeugnissen, die der Regelbesteuerung unterliegen, in Litern erklärt. Der Wert dieser Lieferungen in EUR wurde jedoch nicht eingetragen ($#0$. Anlage Weinbau)."};
    // This covers products of others: litres 1502102, EUR 1502103.
    static const Paar row{amPunkt({"1502103"}), amPunkt({"1502102"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, noneOf(row.a), allOf(row.b)));
}

void R_quor_10_2018::Regel_WB_2016_100180069(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Betriebseinnahmen/Regel_WB_2016_100180069", kFehler, "100180069", "1501801",
                           "Bei den Betriebseinnahmen aus der Besen-, Straußwirtschaft, Gutsausschank und ähnlichem wurde der Ausschank von eigenerzeugtem Wein in Litern erklärt. Der Wert des Ausschanks in EUR wurde jedoch nicht eingetragen ($#0$. Anlage Weinbau)."};
    // This pairing does not follow the adjacent code pattern of the three checks above: litres sit
    // in 1502302 and the EUR value in 1501801, which is also one of the fifteen amounts in
    // einnahmen().
    static const Paar row{amPunkt({"1501801"}), amPunkt({"1502302"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, noneOf(row.a), allOf(row.b)));
}

} // namespace quor_10_2018
