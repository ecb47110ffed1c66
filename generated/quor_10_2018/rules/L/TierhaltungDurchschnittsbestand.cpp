// Average livestock: count and livestock units of each kind given together, units equal to
// count times the kind's rate exactly, sub-totals 1 and 2 against their units, and the four
// sub-totals not negative.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/L/Familien.h"

namespace quor_10_2018 {

using namespace kit;
using namespace landwirtschaft;

namespace {

// Field lists that several rules of this section name, in the order they name them.
const std::vector<const char*> kEinheitenZwischensumme1 = {"0906551", "0906651", "0906751", "0906851", "0906951",
                                                           "0907051", "0906552", "0906652", "0906752"};
// Sub-total 2 (0907072) is checked against these eight unit fields, and sub-total 1 (0907071)
// against the nine in the list above. 0907053 is summed here, but no count-and-rate rule or
// count/units pairing rule in this document names it. Changing either list changes both the
// presence rules and the sum rule of that sub-total, since they share it.
const std::vector<const char*> kEinheitenZwischensumme2 = {"0906852", "0906952", "0907052", "0906553", "0906653",
                                                           "0906753", "0906853", "0907053"};

} // namespace

// summeWeichtAb compares 0907071 with the sum of the nine fields of kEinheitenZwischensumme1. For
// example, units of 3, 3.5 and 2.4 with 0907071 = 8.9 agree, while 9.0 does not.
void R_quor_10_2018::L_Summenpruefung_100700182(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/L_Summenpruefung_100700182", kFehler, "100700182", "0907071",
                           "Die Summe aus den erklärten Einzelbeträgen für die Gesamtanzahl der Vieheinheiten stimmt nicht mit dem als Zwischensumme 1 angegebenen Wert überein ($#0$. Anlage L)."};
    static const Summe row{"0907071", amPunkt(kEinheitenZwischensumme1)};
    summeWeichtAb(ctx, index, rule, kAnlageL, row);
}

// The same check for sub-total 2. Units of 2, 3 and 4.95 in 0906852, 0906952 and 0907052 must
// appear as 9.95 in 0907072.
void R_quor_10_2018::L_Summenpruefung_100700183(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/L_Summenpruefung_100700183", kFehler, "100700183", "0907072",
                           "Die Summe aus den erklärten Einzelbeträgen für die Gesamtanzahl der Vieheinheiten stimmt nicht mit dem als Zwischensumme 2 angegebenen Wert überein ($#0$. Anlage L)."};
    static const Summe row{"0907072", amPunkt(kEinheitenZwischensumme2)};
    summeWeichtAb(ctx, index, rule, kAnlageL, row);
}

void R_quor_10_2018::L_Summenpruefung_100700201(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/L_Summenpruefung_100700201", kFehler, "100700201", "0907071",
                           "Es wurden Einzelangaben zu den Vieheinheiten getätigt. Die Zwischensumme 1 zur Ermittlung der Gesamtsumme der Vieheinheiten wurde jedoch nicht angegeben ($#0$. Anlage L)."};
    // The condition is that at least one unit field of the list is filled while 0907071 is empty.
    // Together with 100700202, unit fields and sub-total 1 must be given both or neither;
    // 100700182 then checks the value.
    static const Paar row{amPunkt({"0907071"}), amPunkt(kEinheitenZwischensumme1)};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, noneOf(row.a), anyOf(row.b)));
}

void R_quor_10_2018::L_Summenpruefung_100700202(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/L_Summenpruefung_100700202", kFehler, "100700202", "0907071",
                           "Die Zwischensumme 1 wurde angegeben. Es wurden jedoch keine Einzelbeträge zur Ermittlung dieser Summe erklärt ($#0$. Anlage L)."};
    // The reverse case: 0907071 is given while every one of the nine fields is empty. allOf on the
    // one-field list acts as a plain presence test.
    static const Paar row{amPunkt({"0907071"}), amPunkt(kEinheitenZwischensumme1)};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::L_Summenpruefung_100700203(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/L_Summenpruefung_100700203", kFehler, "100700203", "0907072",
                           "Es wurden Einzelangaben zu den Vieheinheiten getätigt. Die Zwischensumme 2 zur Ermittlung der Gesamtsumme der Vieheinheiten wurde jedoch nicht angegeben ($#0$. Anlage L)."};
    // Same presence rule for sub-total 2: any of the eight fields is filled while 0907072 is
    // empty. Together with 100700204, both or neither must be given, and 100700183 checks the
    // value.
    static const Paar row{amPunkt({"0907072"}), amPunkt(kEinheitenZwischensumme2)};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, noneOf(row.a), anyOf(row.b)));
}

void R_quor_10_2018::L_Summenpruefung_100700204(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/L_Summenpruefung_100700204", kFehler, "100700204", "0907072",
                           "Die Zwischensumme 2 wurde angegeben. Es wurden jedoch keine Einzelbeträge zur Ermittlung dieser Summe erklärt ($#0$. Anlage L)."};
    // Sub-total 2 in 0907072 is given while none of the eight fields of kEinheitenZwischensumme2
    // is filled.
    static const Paar row{amPunkt({"0907072"}), amPunkt(kEinheitenZwischensumme2)};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::L_Tierhaltung_100700152(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/L_Tierhaltung_100700152", kFehler, "100700152", "0906551",
                           "Die sich insgesamt rechnerisch ergebenden Vieheinheiten für Rindvieh (Kälber und Jungvieh unter 1 Jahr einschließlich Mastkälber, 0,3 VE pro Tier) stimmen nicht mit dem eingetragenen Wert überein. Bitte überprüfen Sie Ihre Eingabe ($#0$. Anlage L)."};
    // Produkt lists the units field, the count field and the rate as a decimal string, and kNe is
    // the comparison passed to produktWeichtAb. Example: 10 calves × 0.3 = 3, so 3 in 0906551
    // agrees and 2.9 does not.
    static const Produkt row{"0906551", "0906501", "0.3"};
    produktWeichtAb(ctx, index, rule, kAnlageL, row, kNe);
}

void R_quor_10_2018::L_Tierhaltung_100700153(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/L_Tierhaltung_100700153", kFehler, "100700153", "0906651",
                           "Die sich insgesamt rechnerisch ergebenden Vieheinheiten für Jungvieh 1-2 Jahre (0,7 VE pro Tier) stimmen nicht mit dem eingetragenen Wert überein. Bitte überprüfen Sie Ihre Eingabe ($#0$. Anlage L)."};
    // 5 young cattle in 0906601 × 0.7 = 3.5 units in 0906651.
    static const Produkt row{"0906651", "0906601", "0.7"};
    produktWeichtAb(ctx, index, rule, kAnlageL, row, kNe);
}

void R_quor_10_2018::L_Tierhaltung_100700154(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/L_Tierhaltung_100700154", kFehler, "100700154", "0906751",
                           "Die sich insgesamt rechnerisch ergebenden Vieheinheiten für Zuchtbullen und Zugochsen (1,2 VE pro Tier) stimmen nicht mit dem eingetragenen Wert überein. Bitte überprüfen Sie Ihre Eingabe ($#0$. Anlage L)."};
    // 2 breeding bulls in 0906701 × 1.2 = 2.4 units in 0906751.
    static const Produkt row{"0906751", "0906701", "1.2"};
    produktWeichtAb(ctx, index, rule, kAnlageL, row, kNe);
}

void R_quor_10_2018::L_Tierhaltung_100700155(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/L_Tierhaltung_100700155", kFehler, "100700155", "0906851",
                           "Die sich insgesamt rechnerisch ergebenden Vieheinheiten für Masttiere (Mastrinder) - Mastdauer weniger als 1 Jahr (1,0 VE pro Tier) stimmen nicht mit dem eingetragenen Wert überein. Bitte überprüfen Sie Ihre Eingabe ($#0$. Anlage L)."};
    // With a rate of 1.0, the units must equal the count: 12 fattening cattle in 0906801 need 12
    // in 0906851.
    static const Produkt row{"0906851", "0906801", "1.0"};
    produktWeichtAb(ctx, index, rule, kAnlageL, row, kNe);
}

void R_quor_10_2018::L_Tierhaltung_100700156(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/L_Tierhaltung_100700156", kFehler, "100700156", "0906951",
                           "Die sich insgesamt rechnerisch ergebenden Vieheinheiten für Färsen älter als 2 Jahre (1,0 VE pro Tier) stimmen nicht mit dem eingetragenen Wert überein. Bitte überprüfen Sie Ihre Eingabe ($#0$. Anlage L)."};
    // Rate 1.0 again: 7 heifers in 0906901 need 7 units in 0906951.
    static const Produkt row{"0906951", "0906901", "1.0"};
    produktWeichtAb(ctx, index, rule, kAnlageL, row, kNe);
}

void R_quor_10_2018::L_Tierhaltung_100700157(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/L_Tierhaltung_100700157", kFehler, "100700157", "0907051",
                           "Die sich insgesamt rechnerisch ergebenden Vieheinheiten für Kühe (1,0 VE pro Tier) stimmen nicht mit dem eingetragenen Wert überein. Bitte überprüfen Sie Ihre Eingabe ($#0$. Anlage L)."};
    // Rate 1.0: 40 cows in 0907001 need 40 units in 0907051.
    static const Produkt row{"0907051", "0907001", "1.0"};
    produktWeichtAb(ctx, index, rule, kAnlageL, row, kNe);
}

void R_quor_10_2018::L_Tierhaltung_100700158(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/L_Tierhaltung_100700158", kFehler, "100700158", "0906552",
                           "Die sich insgesamt rechnerisch ergebenden Vieheinheiten für Ziegen (0,08 VE pro Tier) stimmen nicht mit dem eingetragenen Wert überein. Bitte überprüfen Sie Ihre Eingabe ($#0$. Anlage L)."};
    // 25 goats in 0906502 × 0.08 = 2 units in 0906552.
    static const Produkt row{"0906552", "0906502", "0.08"};
    produktWeichtAb(ctx, index, rule, kAnlageL, row, kNe);
}

void R_quor_10_2018::L_Tierhaltung_100700159(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/L_Tierhaltung_100700159", kFehler, "100700159", "0906652",
                           "Die sich insgesamt rechnerisch ergebenden Vieheinheiten für Pferde unter 3 Jahre und Kleinpferde (0,7 VE pro Tier) stimmen nicht mit dem eingetragenen Wert überein. Bitte überprüfen Sie Ihre Eingabe ($#0$. Anlage L)."};
    // 4 young or small horses in 0906602 × 0.7 = 2.8 units in 0906652.
    static const Produkt row{"0906652", "0906602", "0.7"};
    produktWeichtAb(ctx, index, rule, kAnlageL, row, kNe);
}

void R_quor_10_2018::L_Tierhaltung_100700160(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/L_Tierhaltung_100700160", kFehler, "100700160", "0906752",
                           "Die sich insgesamt rechnerisch ergebenden Vieheinheiten für Pferde (3 Jahre alt und älter, 1,1 VE pro Tier) stimmen nicht mit dem eingetragenen Wert überein. Bitte überprüfen Sie Ihre Eingabe ($#0$. Anlage L)."};
    // 3 horses in 0906702 × 1.1 = 3.3 units in 0906752.
    static const Produkt row{"0906752", "0906702", "1.1"};
    produktWeichtAb(ctx, index, rule, kAnlageL, row, kNe);
}

void R_quor_10_2018::L_Tierhaltung_100700161(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/L_Tierhaltung_100700161", kFehler, "100700161", "0906852",
                           "Die sich insgesamt rechnerisch ergebenden Vieheinheiten für Schafe unter 1 Jahr einschließlich Mastlämmer (0,05 VE pro Tier) stimmen nicht mit dem eingetragenen Wert überein. Bitte überprüfen Sie Ihre Eingabe ($#0$. Anlage L)."};
    // 40 lambs in 0906802 × 0.05 = 2 units in 0906852.
    static const Produkt row{"0906852", "0906802", "0.05"};
    produktWeichtAb(ctx, index, rule, kAnlageL, row, kNe);
}

void R_quor_10_2018::L_Tierhaltung_100700162(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/L_Tierhaltung_100700162", kFehler, "100700162", "0906952",
                           "Die sich insgesamt rechnerisch ergebenden Vieheinheiten für Schafe 1 Jahr alt und älter (0,1 VE pro Tier) stimmen nicht mit dem eingetragenen Wert überein. Bitte überprüfen Sie Ihre Eingabe ($#0$. Anlage L)."};
    // 30 sheep in 0906902 × 0.1 = 3 units in 0906952.
    static const Produkt row{"0906952", "0906902", "0.1"};
    produktWeichtAb(ctx, index, rule, kAnlageL, row, kNe);
}

void R_quor_10_2018::L_Tierhaltung_100700163(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/L_Tierhaltung_100700163", kFehler, "100700163", "0907052",
                           "Die sich insgesamt rechnerisch ergebenden Vieheinheiten für Schweine (Zuchtschweine, 0,33 VE pro Tier) stimmen nicht mit dem eingetragenen Wert überein. Bitte überprüfen Sie Ihre Eingabe ($#0$. Anlage L)."};
    // 15 breeding pigs in 0907002 × 0.33 = 4.95 units in 0907052. The entry must carry both
    // decimals, because 4.9 or 5 do not equal the product.
    static const Produkt row{"0907052", "0907002", "0.33"};
    produktWeichtAb(ctx, index, rule, kAnlageL, row, kNe);
}

void R_quor_10_2018::L_Tierhaltung_100700164(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/L_Tierhaltung_100700164", kFehler, "100700164", "0906553",
                           "Die sich insgesamt rechnerisch ergebenden Vieheinheiten für Kaninchen (Zucht- und Angorakaninchen, 0,025 VE pro Tier) stimmen nicht mit dem eingetragenen Wert überein. Bitte überprüfen Sie Ihre Eingabe ($#0$. Anlage L)."};
    // 200 rabbits in 0906503 × 0.025 = 5 units in 0906553.
    static const Produkt row{"0906553", "0906503", "0.025"};
    produktWeichtAb(ctx, index, rule, kAnlageL, row, kNe);
}

void R_quor_10_2018::L_Tierhaltung_100700165(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/L_Tierhaltung_100700165", kFehler, "100700165", "0906653",
                           "Die sich insgesamt rechnerisch ergebenden Vieheinheiten für Geflügel (Legehennen, 0,02 VE pro Tier) stimmen nicht mit dem eingetragenen Wert überein. Bitte überprüfen Sie Ihre Eingabe ($#0$. Anlage L)."};
    // 1000 laying hens in 0906603 × 0.02 = 20 units in 0906653.
    static const Produkt row{"0906653", "0906603", "0.02"};
    produktWeichtAb(ctx, index, rule, kAnlageL, row, kNe);
}

void R_quor_10_2018::L_Tierhaltung_100700166(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/L_Tierhaltung_100700166", kFehler, "100700166", "0906753",
                           "Die sich insgesamt rechnerisch ergebenden Vieheinheiten für Legehennen aus zugekauften Junghennen (0,0183 VE pro Tier) stimmen nicht mit dem eingetragenen Wert überein. Bitte überprüfen Sie Ihre Eingabe ($#0$. Anlage L)."};
    // 600 hens in 0906703 × 0.0183 = 10.98 units in 0906753. With four decimals in the rate, small
    // counts also give long products, for example 7 × 0.0183 = 0.1281.
    static const Produkt row{"0906753", "0906703", "0.0183"};
    produktWeichtAb(ctx, index, rule, kAnlageL, row, kNe);
}

void R_quor_10_2018::L_Tierhaltung_100700167(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/L_Tierhaltung_100700167", kFehler, "100700167", "0906853",
                           "Die sich insgesamt rechnerisch ergebenden Vieheinheiten für Zuchtenten, Zuchtputen und Zuchtgänse (0,04 VE pro Tier) stimmen nicht mit dem eingetragenen Wert überein. Bitte überprüfen Sie Ihre Eingabe ($#0$. Anlage L)."};
    // 50 breeding ducks, turkeys or geese in 0906803 × 0.04 = 2 units in 0906853.
    static const Produkt row{"0906853", "0906803", "0.04"};
    produktWeichtAb(ctx, index, rule, kAnlageL, row, kNe);
}

// Adds the four sub-totals 0907071 to 0907074 and takes the case where the sum is below zero.
// Unlike the other rules here, it builds its own iteration space instead of going through
// jeInstanz.
void R_quor_10_2018::L_Tierhaltung_100700187(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/L_Tierhaltung_100700187", kFehler, "100700187", "0907071",
                           "Die Summe der Vieheinheiten der zugekauften Tiere übersteigt die Summe der erklärten Vieheinheiten. Bitte prüfen und korrigieren Sie Ihre Angaben ($#0$. Anlage L)."};
    declare(ctx, rule);
    // kit:: is required here. Inside its own initializer, the name space already refers to the
    // local variable being declared, which would hide the function.
    IterationSpace space = kit::space(ctx, upTo(99), only(1));
    // When narrow returns false for the given index, the rule returns before visit, so that call
    // checks nothing.
    if (!narrow(space, index)) return;
    // Sub-totals 3 and 4 (0907073, 0907074) are read only here; no other rule in this document
    // names them.
    static const List zwischensummen = amPunkt({"0907071", "0907072", "0907073", "0907074"});
    // Rational zero, the bound compared against with kLt.
    static const ZRVRationalNumber null("0");
    visit(ctx, space, rule, [&](const IterationState& p) {
        // anyPresent comes first, and && skips the sum and comparison when all four sub-totals are
        // empty. Example: 12, 3, -20 and 0 sum to -5, which is below zero, so the condition holds.
        // With 12, 3, -10 and 0 the sum is 5 and it does not.
        return holds(ctx.anyPresent(p, zwischensummen)) &&
               holds(ctx.compareNumbers(kLt, ctx.getSumme(p, zwischensummen), null));
    });
}

void R_quor_10_2018::Regel_L_2017_100700246(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/Regel_L_2017_100700246", kFehler, "100700246", "0907052",
                           "Es wurden Angaben zur Anzahl für Schweine (Zuchtschweine) gemacht, es fehlt jedoch eine Angabe zu den Vieheinheiten gesamt ($#0$. Anlage L)."};
    // The count 0907002 is given but the units 0907052 are not. 100700247 checks the reverse and
    // 100700163 the value. In every count/units pair of this document, the units id is the count
    // id plus 50.
    static const Paar row{amPunkt({"0907002"}), amPunkt({"0907052"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2017_100700248(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/Regel_L_2017_100700248", kFehler, "100700248", "0907051",
                           "Es wurden Angaben zur Anzahl für Kühe gemacht, es fehlt jedoch eine Angabe zu den Vieheinheiten gesamt ($#0$. Anlage L)."};
    // Cows: count 0907001 without units 0907051. The reverse is 100700249 and the value check is
    // 100700157.
    static const Paar row{amPunkt({"0907001"}), amPunkt({"0907051"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2017_100700250(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/Regel_L_2017_100700250", kFehler, "100700250", "0906952",
                           "Es wurden Angaben zur Anzahl für Schafe 1 Jahr alt und älter gemacht, es fehlt jedoch eine Angabe zu den Vieheinheiten gesamt ($#0$. Anlage L)."};
    // Sheep 1 year and older: count 0906902 without units 0906952. The reverse is 100700251 and
    // the value check is 100700162.
    static const Paar row{amPunkt({"0906902"}), amPunkt({"0906952"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2017_100700252(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/Regel_L_2017_100700252", kFehler, "100700252", "0906951",
                           "Es wurden Angaben zur Anzahl für Färsen älter als 2 Jahre gemacht, es fehlt jedoch eine Angabe zu den Vieheinheiten gesamt ($#0$. Anlage L)."};
    // Heifers: count 0906901 without units 0906951. The reverse is 100700253 and the value check
    // is 100700156.
    static const Paar row{amPunkt({"0906901"}), amPunkt({"0906951"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2017_100700254(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/Regel_L_2017_100700254", kFehler, "100700254", "0906853",
                           "Es wurden Angaben zur Anzahl für Zuchtenten, Zuchtputen und Zuchtgänse gemacht, es fehlt jedoch eine Angabe zu den Vieheinheiten gesamt ($#0$. Anlage L)."};
    // Breeding ducks, turkeys and geese: count 0906803 without units 0906853. The reverse is
    // 100700255 and the value check is 100700167.
    static const Paar row{amPunkt({"0906803"}), amPunkt({"0906853"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2017_100700256(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/Regel_L_2017_100700256", kFehler, "100700256", "0906852",
                           "Es wurden Angaben zur Anzahl für Schafe unter 1 Jahr einschließlich Mastlämmer gemacht, es fehlt jedoch eine Angabe zu den Vieheinheiten gesamt ($#0$. Anlage L)."};
    // Lambs: count 0906802 without units 0906852. The reverse is 100700257 and the value check is
    // 100700161.
    static const Paar row{amPunkt({"0906802"}), amPunkt({"0906852"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2017_100700258(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/Regel_L_2017_100700258", kFehler, "100700258", "0906851",
                           "Es wurden Angaben zur Anzahl für Masttiere (Mastrinder) - Mastdauer weniger als 1 Jahr gemacht, es fehlt jedoch eine Angabe zu den Vieheinheiten gesamt ($#0$. Anlage L)."};
    // Fattening cattle: count 0906801 without units 0906851. The reverse is 100700259 and the
    // value check is 100700155.
    static const Paar row{amPunkt({"0906801"}), amPunkt({"0906851"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2017_100700260(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/Regel_L_2017_100700260", kFehler, "100700260", "0906753",
                           "Es wurden Angaben zur Anzahl für Legehennen aus zugekauften Junghennen gemacht, es fehlt jedoch eine Angabe zu den Vieheinheiten gesamt ($#0$. Anlage L)."};
    // Hens from bought pullets: count 0906703 without units 0906753. The reverse is 100700261 and
    // the value check is 100700166.
    static const Paar row{amPunkt({"0906703"}), amPunkt({"0906753"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2017_100700262(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/Regel_L_2017_100700262", kFehler, "100700262", "0906752",
                           "Es wurden Angaben zur Anzahl für Pferde (3 Jahre alt und älter) gemacht, es fehlt jedoch eine Angabe zu den Vieheinheiten gesamt ($#0$. Anlage L)."};
    // Horses 3 years and older: count 0906702 without units 0906752. The reverse is 100700263 and
    // the value check is 100700160.
    static const Paar row{amPunkt({"0906702"}), amPunkt({"0906752"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2017_100700264(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/Regel_L_2017_100700264", kFehler, "100700264", "0906751",
                           "Es wurden Angaben zur Anzahl für Zuchtbullen und Zugochsen gemacht, es fehlt jedoch eine Angabe zu den Vieheinheiten gesamt ($#0$. Anlage L)."};
    // Breeding bulls and draught oxen: count 0906701 without units 0906751. The reverse is
    // 100700265 and the value check is 100700154.
    static const Paar row{amPunkt({"0906701"}), amPunkt({"0906751"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2017_100700266(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/Regel_L_2017_100700266", kFehler, "100700266", "0906653",
                           "Es wurden Angaben zur Anzahl für Geflügel (Legehennen) gemacht, es fehlt jedoch eine Angabe zu den Vieheinheiten gesamt ($#0$. Anlage L)."};
    // Laying hens: count 0906603 without units 0906653. The reverse is 100700267 and the value
    // check is 100700165.
    static const Paar row{amPunkt({"0906603"}), amPunkt({"0906653"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2017_100700268(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/Regel_L_2017_100700268", kFehler, "100700268", "0906652",
                           "Es wurden Angaben zur Anzahl für Pferde unter 3 Jahre und Kleinpferde gemacht, es fehlt jedoch eine Angabe zu den Vieheinheiten gesamt ($#0$. Anlage L)."};
    // Young and small horses: count 0906602 without units 0906652. The reverse is 100700269 and
    // the value check is 100700159.
    static const Paar row{amPunkt({"0906602"}), amPunkt({"0906652"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2017_100700270(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/Regel_L_2017_100700270", kFehler, "100700270", "0906651",
                           "Es wurden Angaben zur Anzahl für Jungvieh 1-2 Jahre gemacht, es fehlt jedoch eine Angabe zu den Vieheinheiten gesamt ($#0$. Anlage L)."};
    // Young cattle 1–2 years: count 0906601 without units 0906651. The reverse is 100700271 and
    // the value check is 100700153.
    static const Paar row{amPunkt({"0906601"}), amPunkt({"0906651"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2017_100700272(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/Regel_L_2017_100700272", kFehler, "100700272", "0906553",
                           "Es wurden Angaben zur Anzahl für Kaninchen (Zucht- und Angorakaninchen) gemacht, es fehlt jedoch eine Angabe zu den Vieheinheiten gesamt ($#0$. Anlage L)."};
    // Rabbits: count 0906503 without units 0906553. The reverse is 100700273 and the value check
    // is 100700164.
    static const Paar row{amPunkt({"0906503"}), amPunkt({"0906553"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2017_100700274(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/Regel_L_2017_100700274", kFehler, "100700274", "0906552",
                           "Es wurden Angaben zur Anzahl für Ziegen gemacht, es fehlt jedoch eine Angabe zu den Vieheinheiten gesamt ($#0$. Anlage L)."};
    // Goats: count 0906502 without units 0906552. The reverse is 100700275 and the value check is
    // 100700158.
    static const Paar row{amPunkt({"0906502"}), amPunkt({"0906552"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2017_100700276(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/Regel_L_2017_100700276", kFehler, "100700276", "0906551",
                           "Es wurden Angaben zur Anzahl für Rindvieh (Kälber und Jungvieh unter 1 Jahr einschließlich Mastkälber) gemacht, es fehlt jedoch eine Angabe zu den Vieheinheiten gesamt ($#0$. Anlage L)."};
    // Calves: count 0906501 without units 0906551. The reverse is 100700277 and the value check is
    // 100700152.
    static const Paar row{amPunkt({"0906501"}), amPunkt({"0906551"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2017_100700247(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/Regel_L_2017_100700247", kFehler, "100700247", "0907002",
                           "Es wurden Angaben zu den Vieheinheiten gesamt für Schweine (Zuchtschweine) gemacht, es fehlt jedoch eine Angabe zur Anzahl der Tiere ($#0$. Anlage L)."};
    // The odd-numbered rules from here on swap the two lists of their even partner. Here units
    // 0907052 are given without the count 0907002. A units entry alone also fails the sub-2 sum
    // only if it changes the total, so this rule is what flags it.
    static const Paar row{amPunkt({"0907052"}), amPunkt({"0907002"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2017_100700249(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/Regel_L_2017_100700249", kFehler, "100700249", "0907001",
                           "Es wurden Angaben zu den Vieheinheiten gesamt für Kühe gemacht, es fehlt jedoch eine Angabe zur Anzahl der Tiere ($#0$. Anlage L)."};
    // Units 0907051 given without the count 0907001; partner of 100700248.
    static const Paar row{amPunkt({"0907051"}), amPunkt({"0907001"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2017_100700251(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/Regel_L_2017_100700251", kFehler, "100700251", "0906902",
                           "Es wurden Angaben zu den Vieheinheiten gesamt für Schafe 1 Jahr alt und älter gemacht, es fehlt jedoch eine Angabe zur Anzahl der Tiere ($#0$. Anlage L)."};
    // Units 0906952 given without the count 0906902; partner of 100700250.
    static const Paar row{amPunkt({"0906952"}), amPunkt({"0906902"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2017_100700253(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/Regel_L_2017_100700253", kFehler, "100700253", "0906901",
                           "Es wurden Angaben zu den Vieheinheiten gesamt für Färsen älter als 2 Jahre gemacht, es fehlt jedoch eine Angabe zur Anzahl der Tiere ($#0$. Anlage L)."};
    // Units 0906951 given without the count 0906901; partner of 100700252.
    static const Paar row{amPunkt({"0906951"}), amPunkt({"0906901"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2017_100700255(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/Regel_L_2017_100700255", kFehler, "100700255", "0906803",
                           "Es wurden Angaben zu den Vieheinheiten gesamt für Zuchtenten, Zuchtputen und Zuchtgänse gemacht, es fehlt jedoch eine Angabe zur Anzahl der Tiere ($#0$. Anlage L)."};
    // Units 0906853 given without the count 0906803; partner of 100700254.
    static const Paar row{amPunkt({"0906853"}), amPunkt({"0906803"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2017_100700257(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/Regel_L_2017_100700257", kFehler, "100700257", "0906802",
                           "Es wurden Angaben zu den Vieheinheiten gesamt für Schafe unter 1 Jahr einschließlich Mastlämmer gemacht, es fehlt jedoch eine Angabe zur Anzahl der Tiere ($#0$. Anlage L)."};
    // Units 0906852 given without the count 0906802; partner of 100700256.
    static const Paar row{amPunkt({"0906852"}), amPunkt({"0906802"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2017_100700259(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/Regel_L_2017_100700259", kFehler, "100700259", "0906801",
                           "Es wurden Angaben zu den Vieheinheiten gesamt für Masttiere (Mastrinder) - Mastdauer weniger als 1 Jahr gemacht, es fehlt jedoch eine Angabe zur Anzahl der Tiere ($#0$. Anlage L)."};
    // Units 0906851 given without the count 0906801; partner of 100700258.
    static const Paar row{amPunkt({"0906851"}), amPunkt({"0906801"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2017_100700261(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/Regel_L_2017_100700261", kFehler, "100700261", "0906703",
                           "Es wurden Angaben zu den Vieheinheiten gesamt für Legehennen aus zugekauften Junghennen gemacht, es fehlt jedoch eine Angabe zur Anzahl der Tiere ($#0$. Anlage L)."};
    // Units 0906753 given without the count 0906703; partner of 100700260.
    static const Paar row{amPunkt({"0906753"}), amPunkt({"0906703"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2017_100700263(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/Regel_L_2017_100700263", kFehler, "100700263", "0906702",
                           "Es wurden Angaben zu den Vieheinheiten gesamt für Pferde (3 Jahre alt und älter) gemacht, es fehlt jedoch eine Angabe zur Anzahl der Tiere ($#0$. Anlage L)."};
    // Units 0906752 given without the count 0906702; partner of 100700262.
    static const Paar row{amPunkt({"0906752"}), amPunkt({"0906702"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2017_100700265(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/Regel_L_2017_100700265", kFehler, "100700265", "0906701",
                           "Es wurden Angaben zu den Vieheinheiten gesamt für Zuchtbullen und Zugochsen gemacht, es fehlt jedoch eine Angabe zur Anzahl der Tiere ($#0$. Anlage L)."};
    // Units 0906751 given without the count 0906701; partner of 100700264.
    static const Paar row{amPunkt({"0906751"}), amPunkt({"0906701"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2017_100700267(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/Regel_L_2017_100700267", kFehler, "100700267", "0906603",
                           "Es wurden Angaben zu den Vieheinheiten gesamt für Geflügel (Legehennen) gemacht, es fehlt jedoch eine Angabe zur Anzahl der Tiere ($#0$. Anlage L)."};
    // Units 0906653 given without the count 0906603; partner of 100700266.
    static const Paar row{amPunkt({"0906653"}), amPunkt({"0906603"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2017_100700269(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/Regel_L_2017_100700269", kFehler, "100700269", "0906602",
                           "Es wurden Angaben zu den Vieheinheiten gesamt für Pferde unter 3 Jahre und Kleinpferde gemacht, es fehlt jedoch eine Angabe zur Anzahl der Tiere ($#0$. Anlage L)."};
    // Units 0906652 given without the count 0906602; partner of 100700268.
    static const Paar row{amPunkt({"0906652"}), amPunkt({"0906602"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2017_100700271(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/Regel_L_2017_100700271", kFehler, "100700271", "0906601",
                           "Es wurden Angaben zu den Vieheinheiten gesamt für Jungvieh 1-2 Jahre gemacht, es fehlt jedoch eine Angabe zur Anzahl der Tiere ($#0$. Anlage L)."};
    // Units 0906651 given without the count 0906601; partner of 100700270.
    static const Paar row{amPunkt({"0906651"}), amPunkt({"0906601"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2017_100700273(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/Regel_L_2017_100700273", kFehler, "100700273", "0906503",
                           "Es wurden Angaben zu den Vieheinheiten gesamt für Kaninchen (Zucht- und Angorakaninchen) gemacht, es fehlt jedoch eine Angabe zur Anzahl der Tiere ($#0$. Anlage L)."};
    // Units 0906553 given without the count 0906503; partner of 100700272.
    static const Paar row{amPunkt({"0906553"}), amPunkt({"0906503"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2017_100700275(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/Regel_L_2017_100700275", kFehler, "100700275", "0906502",
                           "Es wurden Angaben zu den Vieheinheiten gesamt für Ziegen gemacht, es fehlt jedoch eine Angabe zur Anzahl der Tiere ($#0$. Anlage L)."};
    // Units 0906552 given without the count 0906502; partner of 100700274.
    static const Paar row{amPunkt({"0906552"}), amPunkt({"0906502"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2017_100700277(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahresdurchschnittsbestand/Regel_L_2017_100700277", kFehler, "100700277", "0906501",
                           "Es wurden Angaben zu den Vieheinheiten gesamt für Rindvieh (Kälber und Jungvieh unter 1 Jahr einschließlich Mastkälber) gemacht, es fehlt jedoch eine Angabe zur Anzahl der Tiere ($#0$. Anlage L)."};
    // Units 0906551 given without the count 0906501; partner of 100700276. This is the last of the
    // sixteen count/units pairs, one for each kind that has a rate rule above.
    static const Paar row{amPunkt({"0906551"}), amPunkt({"0906501"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

} // namespace quor_10_2018
