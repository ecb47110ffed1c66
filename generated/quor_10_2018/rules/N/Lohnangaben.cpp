// The wage statements of form N: a tax class beside the wages that need one; each sum of the
// two blocks of wage-tax certificates (tax classes 1 to 5; tax class 6 or a holiday fund)
// against its single amounts, negative sums of withheld taxes and single amounts without
// their sum; compensation and multi-year wages not taxed at the reduced rate (line 18) against
// their total; and an eTIN without any gross wage.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/N/AnlageN.h"

namespace quor_10_2018 {

using namespace kit;
using namespace anlage_n;

// Fires when the tax class 0200002 is empty while any listed wage field is filled. These are the
// class 1–5 gross wage sum 0200201, any of its certificate items 0200204, rows 1 to 3 of 0200901,
// 0201305, 0201002, or the compensation and multi-year total 0201806.
void R_quor_10_2018::Steuerklasse_2(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Steuerklasse_2", kFehler, "241", "0200201",
                           "Die Steuerklasse wurde bei den Angaben zum Arbeitslohn auf der Anlage N nicht eingetragen ($#LfdNr.AnlageNBez$)."};
    static const List fehlt = fields({"0200002"}, i, 1);
    // The list mixes fields with different fixed rows and row spans, so each template carries its
    // own rows. The same pattern appears wherever totals sit in row 1 and items in rows 1 to 99.
    static const List angabe =
        list({field("0200201", i, 1), field("0200204", i, span(1, 99)), field("0200901", i, span(1, 3)),
              field("0201305", i, 1), field("0201002", i, 1), field("0201806", i, 1)});
    // only(1) is the row argument here and in every other rule of this file except
    // Regel_N_2017_100200106. The fields already name their rows, so no per-row iteration is
    // needed.
    anlageN(ctx, index, rule, only(1), present(ctx, noneOf(fehlt), anyOf(angabe)));
}

// Compares the class 1–5 gross wage sum 0200201 (row 1) with the certificate items 0200204 (rows 1
// to 99). Example: items 30000 and 12000 match a sum of 42000.
void R_quor_10_2018::SummenpruefungN_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/SummenpruefungN_1", kFehler, "330001", "0200201",
                           "Die angegebene Summe des Bruttoarbeitslohns Lohnsteuerbescheinigungen Steuerklassen 1 - 5 stimmt nicht mit der sich rechnerisch ergebenden Summe aus den erklärten Einzelbeträgen überein ($#LfdNr.AnlageNBez$)."};
    static const TotalAndItems summe{field("0200201", i, 1), fields({"0200204"}, i, span(1, 99))};
    // Both gross wage sums use kDiff1 with Vorzeichen::Beliebig, while every withheld-tax sum
    // below uses kNe with Vorzeichen::NichtNegativ. Keep that pairing when adding another sum
    // rule.
    summeWeichtAb(ctx, index, rule, summe, kDiff1, Vorzeichen::Beliebig);
}

// Withheld wage tax, classes 1–5: total 0200301 against items 0200304. This block pairs a total
// ending in 01 with items ending in 04: gross wage 02xx, wage tax 03xx, solidarity surcharge 04xx,
// employee church tax 05xx, spouse church tax 06xx.
void R_quor_10_2018::SummenpruefungN_2(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/SummenpruefungN_2", kFehler, "330002", "0200301",
                           "Die angegebene Summe der Lohnsteuer Lohnsteuerbescheinigungen Steuerklassen 1 - 5 stimmt nicht mit der sich rechnerisch ergebenden Summe aus den erklärten Einzelbeträgen überein ($#LfdNr.AnlageNBez$)."};
    static const TotalAndItems summe{field("0200301", i, 1), fields({"0200304"}, i, span(1, 99))};
    // NichtNegativ sits beside a separate negativeSumme rule for the same items
    // (SummenpruefungN_3), so a negative item sum is reported with its own message.
    summeWeichtAb(ctx, index, rule, summe, kNe, Vorzeichen::NichtNegativ);
}

// Fires when the wage tax items 0200304 add up to less than zero. Example: items 100 and -150 sum
// to -50 and fire. Only the items are passed, so the stated total does not matter here.
void R_quor_10_2018::SummenpruefungN_3(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/SummenpruefungN_3", kFehler, "370002", "0200304",
                           "Anhand der erklärten Einzelbeträge ergibt sich ein negativer Summenwert für die Summe der Lohnsteuer Lohnsteuerbescheinigungen Steuerklassen 1 - 5. Negative Summenwerte für Steuerabzugsbeträge sind jedoch nicht möglich ($#LfdNr.AnlageNBez$)."};
    static const List einzel = fields({"0200304"}, i, span(1, 99));
    negativeSumme(ctx, index, rule, einzel);
}

// Solidarity surcharge, classes 1–5: total 0200401 against items 0200404, with exact comparison.
void R_quor_10_2018::SummenpruefungN_4(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/SummenpruefungN_4", kFehler, "330003", "0200401",
                           "Die angegebene Summe des Solidaritätszuschlags Lohnsteuerbescheinigungen Steuerklassen 1 - 5 stimmt nicht mit der sich rechnerisch ergebenden Summe aus den erklärten Einzelbeträgen überein ($#LfdNr.AnlageNBez$)."};
    static const TotalAndItems summe{field("0200401", i, 1), fields({"0200404"}, i, span(1, 99))};
    summeWeichtAb(ctx, index, rule, summe, kNe, Vorzeichen::NichtNegativ);
}

// Negative sum of the solidarity surcharge items 0200404, the companion of SummenpruefungN_4.
void R_quor_10_2018::SummenpruefungN_5(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/SummenpruefungN_5", kFehler, "370003", "0200404",
                           "Anhand der erklärten Einzelbeträge ergibt sich ein negativer Summenwert für die Summe des Solidaritätszuschlags Lohnsteuerbescheinigungen Steuerklassen 1 - 5. Negative Summenwerte für Steuerabzugsbeträge sind jedoch nicht möglich ($#LfdNr.AnlageNBez$)."};
    static const List einzel = fields({"0200404"}, i, span(1, 99));
    negativeSumme(ctx, index, rule, einzel);
}

// Employee church tax, classes 1–5: total 0200501 against items 0200504. These are the same fields
// whose absence Lohnsteuerbescheinigungen_4 and _5 check.
void R_quor_10_2018::SummenpruefungN_6(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/SummenpruefungN_6", kFehler, "330004", "0200501",
                           "Die angegebene Summe der Kirchensteuer des Arbeitnehmers Lohnsteuerbescheinigungen Steuerklassen 1 - 5 stimmt nicht mit der sich rechnerisch ergebenden Summe aus den erklärten Einzelbeträgen überein ($#LfdNr.AnlageNBez$)."};
    static const TotalAndItems summe{field("0200501", i, 1), fields({"0200504"}, i, span(1, 99))};
    summeWeichtAb(ctx, index, rule, summe, kNe, Vorzeichen::NichtNegativ);
}

// Negative sum of the employee church tax items 0200504, the companion of SummenpruefungN_6.
void R_quor_10_2018::SummenpruefungN_7(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/SummenpruefungN_7", kFehler, "370004", "0200504",
                           "Anhand der erklärten Einzelbeträge ergibt sich ein negativer Summenwert für die Summe der Kirchensteuer des Arbeitnehmers Lohnsteuerbescheinigungen Steuerklassen 1 - 5. Negative Summenwerte für Steuerabzugsbeträge sind jedoch nicht möglich ($#LfdNr.AnlageNBez$)."};
    static const List einzel = fields({"0200504"}, i, span(1, 99));
    negativeSumme(ctx, index, rule, einzel);
}

// Spouse church tax, classes 1–5: total 0200601 against items 0200604.
void R_quor_10_2018::SummenpruefungN_8(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/SummenpruefungN_8", kFehler, "330005", "0200601",
                           "Die angegebene Summe der Kirchensteuer für den Ehegatten / Lebenspartner Lohnsteuerbescheinigungen Steuerklassen 1 - 5 stimmt nicht mit der sich rechnerisch ergebenden Summe aus den erklärten Einzelbeträgen überein ($#LfdNr.AnlageNBez$)."};
    static const TotalAndItems summe{field("0200601", i, 1), fields({"0200604"}, i, span(1, 99))};
    summeWeichtAb(ctx, index, rule, summe, kNe, Vorzeichen::NichtNegativ);
}

// Negative sum of the spouse church tax items 0200604, the companion of SummenpruefungN_8.
void R_quor_10_2018::SummenpruefungN_9(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/SummenpruefungN_9", kFehler, "370005", "0200604",
                           "Anhand der erklärten Einzelbeträge ergibt sich ein negativer Summenwert für die Summe der Kirchensteuer für den Ehegatten / Lebenspartner Lohnsteuerbescheinigungen Steuerklassen 1 - 5. Negative Summenwerte für Steuerabzugsbeträge sind jedoch nicht möglich ($#LfdNr.AnlageNBez$)."};
    static const List einzel = fields({"0200604"}, i, span(1, 99));
    negativeSumme(ctx, index, rule, einzel);
}

// The class 6 or holiday fund block reverses the suffixes: its total ends in 03 and its items end
// in 02, here 0200203 against 0200202. Taking the class 1–5 pattern by mistake would compare the
// wrong columns.
void R_quor_10_2018::SummenpruefungN_10(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/SummenpruefungN_10", kFehler, "330006", "0200203",
                           "Die angegebene Summe des Bruttoarbeitslohns Lohnsteuerbescheinigungen Steuerklasse 6 oder einer Urlaubskasse stimmt nicht mit der sich rechnerisch ergebenden Summe aus den erklärten Einzelbeträgen überein ($#LfdNr.AnlageNBez$)."};
    static const TotalAndItems summe{field("0200203", i, 1), fields({"0200202"}, i, span(1, 99))};
    summeWeichtAb(ctx, index, rule, summe, kDiff1, Vorzeichen::Beliebig);
}

// Wage tax, class 6 block: total 0200303 against items 0200302.
void R_quor_10_2018::SummenpruefungN_11(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/SummenpruefungN_11", kFehler, "330007", "0200303",
                           "Die angegebene Summe der Lohnsteuer Lohnsteuerbescheinigungen Steuerklasse 6 oder einer Urlaubskasse stimmt nicht mit der sich rechnerisch ergebenden Summe aus den erklärten Einzelbeträgen überein ($#LfdNr.AnlageNBez$)."};
    static const TotalAndItems summe{field("0200303", i, 1), fields({"0200302"}, i, span(1, 99))};
    summeWeichtAb(ctx, index, rule, summe, kNe, Vorzeichen::NichtNegativ);
}

// Negative sum of the class 6 wage tax items 0200302, the companion of SummenpruefungN_11.
void R_quor_10_2018::SummenpruefungN_12(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/SummenpruefungN_12", kFehler, "370007", "0200302",
                           "Anhand der erklärten Einzelbeträge ergibt sich ein negativer Summenwert für die Summe der Lohnsteuer Steuerklasse 6 oder einer Urlaubskasse. Negative Summenwerte für Steuerabzugsbeträge sind jedoch nicht möglich ($#LfdNr.AnlageNBez$)."};
    static const List einzel = fields({"0200302"}, i, span(1, 99));
    negativeSumme(ctx, index, rule, einzel);
}

// Solidarity surcharge, class 6 block: total 0200403 against items 0200402.
void R_quor_10_2018::SummenpruefungN_13(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/SummenpruefungN_13", kFehler, "330008", "0200403",
                           "Die angegebene Summe des Solidaritätszuschlags Lohnsteuerbescheinigungen Steuerklasse 6 oder einer Urlaubskasse stimmt nicht mit der sich rechnerisch ergebenden Summe aus den erklärten Einzelbeträgen überein ($#LfdNr.AnlageNBez$)."};
    static const TotalAndItems summe{field("0200403", i, 1), fields({"0200402"}, i, span(1, 99))};
    summeWeichtAb(ctx, index, rule, summe, kNe, Vorzeichen::NichtNegativ);
}

// Negative sum of the class 6 solidarity surcharge items 0200402.
void R_quor_10_2018::SummenpruefungN_14(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/SummenpruefungN_14", kFehler, "370008", "0200402",
                           "Anhand der erklärten Einzelbeträge ergibt sich ein negativer Summenwert für die Summe des Solidaritätszuschlags Steuerklasse 6 oder einer Urlaubskasse. Negative Summenwerte für Steuerabzugsbeträge sind jedoch nicht möglich ($#LfdNr.AnlageNBez$)."};
    static const List einzel = fields({"0200402"}, i, span(1, 99));
    negativeSumme(ctx, index, rule, einzel);
}

// Employee church tax, class 6 block: total 0200503 against items 0200502, the fields read by
// Lohnsteuerbescheinigungen_18 and _19.
void R_quor_10_2018::SummenpruefungN_15(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/SummenpruefungN_15", kFehler, "330009", "0200503",
                           "Die angegebene Summe der Kirchensteuer des Arbeitnehmers Lohnsteuerbescheinigungen Steuerklasse 6 oder einer Urlaubskasse stimmt nicht mit der sich rechnerisch ergebenden Summe aus den erklärten Einzelbeträgen überein ($#LfdNr.AnlageNBez$)."};
    static const TotalAndItems summe{field("0200503", i, 1), fields({"0200502"}, i, span(1, 99))};
    summeWeichtAb(ctx, index, rule, summe, kNe, Vorzeichen::NichtNegativ);
}

// Negative sum of the class 6 employee church tax items 0200502.
void R_quor_10_2018::SummenpruefungN_16(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/SummenpruefungN_16", kFehler, "370009", "0200502",
                           "Anhand der erklärten Einzelbeträge ergibt sich ein negativer Summenwert für die Summe der Kirchensteuer des Arbeitnehmers Steuerklasse 6 oder einer Urlaubskasse. Negative Summenwerte für Steuerabzugsbeträge sind jedoch nicht möglich ($#LfdNr.AnlageNBez$)."};
    static const List einzel = fields({"0200502"}, i, span(1, 99));
    negativeSumme(ctx, index, rule, einzel);
}

// Spouse church tax, class 6 block: total 0200603 against items 0200602.
void R_quor_10_2018::SummenpruefungN_17(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/SummenpruefungN_17", kFehler, "330010", "0200603",
                           "Die angegebene Summe der Kirchensteuer für den Ehegatten / Lebenspartner Lohnsteuerbescheinigungen Steuerklasse 6 oder einer Urlaubskasse stimmt nicht mit der sich rechnerisch ergebenden Summe aus den erklärten Einzelbeträgen überein ($#LfdNr.AnlageNBez$)."};
    static const TotalAndItems summe{field("0200603", i, 1), fields({"0200602"}, i, span(1, 99))};
    summeWeichtAb(ctx, index, rule, summe, kNe, Vorzeichen::NichtNegativ);
}

// Negative sum of the class 6 spouse church tax items 0200602.
void R_quor_10_2018::SummenpruefungN_18(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/SummenpruefungN_18", kFehler, "370010", "0200602",
                           "Anhand der erklärten Einzelbeträge ergibt sich ein negativer Summenwert für die Summe der Kirchensteuer für den Ehegatten / Lebenspartner Lohnsteuerbescheinigungen Steuerklasse 6 oder einer Urlaubskasse. Negative Summenwerte für Steuerabzugsbeträge sind jedoch nicht möglich ($#LfdNr.AnlageNBez$)."};
    static const List einzel = fields({"0200602"}, i, span(1, 99));
    negativeSumme(ctx, index, rule, einzel);
}

// Fires when any class 1–5 gross wage item 0200204 in rows 1 to 99 is filled but the sum 0200201
// is not. This and the next nine rules cover the case of items with no stated total, one per
// amount and block.
void R_quor_10_2018::Summenpruefung_330101(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Summenpruefung_330101", kFehler, "330101", "0200204",
                           "Es wurden Einzelbeträge zum Bruttoarbeitslohn laut Lohnsteuerbescheinigungen Steuerklassen 1 - 5 erklärt, die Summe dieser Einzelbeträge wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0200204"}, i, span(1, 99)), fehlt = fields({"0200201"}, i, 1);
    anlageN(ctx, index, rule, only(1), present(ctx, anyOf(angabe), noneOf(fehlt)));
}

// Wage tax items 0200304 without the total 0200301.
void R_quor_10_2018::Summenpruefung_330102(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Summenpruefung_330102", kFehler, "330102", "0200304",
                           "Es wurden Einzelbeträge zur Lohnsteuer laut Lohnsteuerbescheinigungen Steuerklassen 1 - 5 erklärt, die Summe dieser Einzelbeträge wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0200304"}, i, span(1, 99)), fehlt = fields({"0200301"}, i, 1);
    anlageN(ctx, index, rule, only(1), present(ctx, anyOf(angabe), noneOf(fehlt)));
}

// Solidarity surcharge items 0200404 without the total 0200401.
void R_quor_10_2018::Summenpruefung_330103(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Summenpruefung_330103", kFehler, "330103", "0200404",
                           "Es wurden Einzelbeträge zum Solidaritätszuschlag laut Lohnsteuerbescheinigungen Steuerklassen 1 - 5 erklärt, die Summe dieser Einzelbeträge wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0200404"}, i, span(1, 99)), fehlt = fields({"0200401"}, i, 1);
    anlageN(ctx, index, rule, only(1), present(ctx, anyOf(angabe), noneOf(fehlt)));
}

// Employee church tax items 0200504 without the total 0200501.
void R_quor_10_2018::Summenpruefung_330104(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Summenpruefung_330104", kFehler, "330104", "0200504",
                           "Es wurden Einzelbeträge zur Kirchensteuer des Arbeitnehmers laut Lohnsteuerbescheinigungen Steuerklassen 1 - 5 erklärt, die Summe dieser Einzelbeträge wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0200504"}, i, span(1, 99)), fehlt = fields({"0200501"}, i, 1);
    anlageN(ctx, index, rule, only(1), present(ctx, anyOf(angabe), noneOf(fehlt)));
}

// Spouse church tax items 0200604 without the total 0200601.
void R_quor_10_2018::Summenpruefung_330105(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Summenpruefung_330105", kFehler, "330105", "0200604",
                           "Es wurden Einzelbeträge zur Kirchensteuer für den Ehegatten / Lebenspartner laut Lohnsteuerbescheinigungen Steuerklassen 1 - 5 erklärt, die Summe dieser Einzelbeträge wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0200604"}, i, span(1, 99)), fehlt = fields({"0200601"}, i, 1);
    anlageN(ctx, index, rule, only(1), present(ctx, anyOf(angabe), noneOf(fehlt)));
}

// Class 6 block: gross wage items 0200202 without the total 0200203, again with the reversed
// suffixes.
void R_quor_10_2018::Summenpruefung_330106(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Summenpruefung_330106", kFehler, "330106", "0200202",
                           "Es wurden Einzelbeträge zum Bruttoarbeitslohn laut Lohnsteuerbescheinigungen Steuerklasse 6 oder einer Urlaubskasse erklärt, die Summe dieser Einzelbeträge wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0200202"}, i, span(1, 99)), fehlt = fields({"0200203"}, i, 1);
    anlageN(ctx, index, rule, only(1), present(ctx, anyOf(angabe), noneOf(fehlt)));
}

// Class 6 block: wage tax items 0200302 without the total 0200303.
void R_quor_10_2018::Summenpruefung_330107(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Summenpruefung_330107", kFehler, "330107", "0200302",
                           "Es wurden Einzelbeträge zur Lohnsteuer laut Lohnsteuerbescheinigungen Steuerklasse 6 oder einer Urlaubskasse erklärt, die Summe dieser Einzelbeträge wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0200302"}, i, span(1, 99)), fehlt = fields({"0200303"}, i, 1);
    anlageN(ctx, index, rule, only(1), present(ctx, anyOf(angabe), noneOf(fehlt)));
}

// Class 6 block: solidarity surcharge items 0200402 without the total 0200403.
void R_quor_10_2018::Summenpruefung_330108(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Summenpruefung_330108", kFehler, "330108", "0200402",
                           "Es wurden Einzelbeträge zum Solidaritätszuschlag laut Lohnsteuerbescheinigungen Steuerklasse 6 oder einer Urlaubskasse erklärt, die Summe dieser Einzelbeträge wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0200402"}, i, span(1, 99)), fehlt = fields({"0200403"}, i, 1);
    anlageN(ctx, index, rule, only(1), present(ctx, anyOf(angabe), noneOf(fehlt)));
}

// Class 6 block: employee church tax items 0200502 without the total 0200503.
void R_quor_10_2018::Summenpruefung_330109(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Summenpruefung_330109", kFehler, "330109", "0200502",
                           "Es wurden Einzelbeträge zur Kirchensteuer des Arbeitnehmers laut Lohnsteuerbescheinigungen Steuerklasse 6 oder einer Urlaubskasse erklärt, die Summe dieser Einzelbeträge wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0200502"}, i, span(1, 99)), fehlt = fields({"0200503"}, i, 1);
    anlageN(ctx, index, rule, only(1), present(ctx, anyOf(angabe), noneOf(fehlt)));
}

// Class 6 block: spouse church tax items 0200602 without the total 0200603.
void R_quor_10_2018::Summenpruefung_330110(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Summenpruefung_330110", kFehler, "330110", "0200602",
                           "Es wurden Einzelbeträge zur Kirchensteuer für den Ehegatten / Lebenspartner laut Lohnsteuerbescheinigungen Steuerklasse 6 oder einer Urlaubskasse erklärt, die Summe dieser Einzelbeträge wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0200602"}, i, span(1, 99)), fehlt = fields({"0200603"}, i, 1);
    anlageN(ctx, index, rule, only(1), present(ctx, anyOf(angabe), noneOf(fehlt)));
}

// Compensation and multi-year wages: items 0201805 in rows 1 to 99 and the total 0201806 in row 1.
// Fires when items exist but no total does.
void R_quor_10_2018::Regel_N_2017_100200104(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Regel_N_2017_100200104", kFehler, "100200104", "0201806",
                           "Es wurden Einzelbeträge zu Entschädigungen / zum Arbeitslohn für mehrere Jahre - gegebenenfalls laut Nummer 19 der Lohnsteuerbescheinigung - (vom Arbeitgeber nicht ermäßigt besteuert) erklärt, der Gesamtbetrag wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0201805"}, i, span(1, 99)), fehlt = fields({"0201806"}, i, 1);
    anlageN(ctx, index, rule, only(1), present(ctx, anyOf(angabe), noneOf(fehlt)));
}

// Exact comparison (kNe) with any sign. This differs both from the gross wage sums, which use
// kDiff1, and from the tax sums, which use NichtNegativ.
void R_quor_10_2018::Regel_N_2017_100200105(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Regel_N_2017_100200105", kFehler, "100200105", "0201806",
                           "Die rechnerische Summe der Einzelbeträge zu Entschädigungen / zum Arbeitslohn für mehrere Jahre - gegebenenfalls laut Nummer 19 der Lohnsteuerbescheinigung - (vom Arbeitgeber nicht ermäßigt besteuert) stimmt nicht mit dem erklärten Gesamtbetrag überein ($#LfdNr.AnlageNBez$)."};
    static const TotalAndItems summe{field("0201806", i, 1), fields({"0201805"}, i, span(1, 99))};
    summeWeichtAb(ctx, index, rule, summe, kNe, Vorzeichen::Beliebig);
}

// The only rule here that runs per entry row (upTo(99)). It fires when a row names the kind
// 0201804 but has no amount 0201805 in that same row. An amount without a kind is not checked
// here.
void R_quor_10_2018::Regel_N_2017_100200106(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Regel_N_2017_100200106", kFehler, "100200106", "0201805",
                           "Bei der Einzelaufstellung zu Entschädigungen / zum Arbeitslohn für mehrere Jahre - gegebenenfalls laut Nummer 19 der Lohnsteuerbescheinigung - (vom Arbeitgeber nicht ermäßigt besteuert) wurde die Art der Entschädigung beziehungsweise des Arbeitslohns angegeben, die Höhe der Entschädigung beziehungsweise des Arbeitslohns wurden jedoch nicht erklärt ($#1$. Angabe, $#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0201804"}, i, r), fehlt = fields({"0201805"}, i, r);
    anlageN(ctx, index, rule, upTo(99), present(ctx, allOf(angabe), noneOf(fehlt)));
}

// Fires when the total 0201806 is given but no gross wage is: neither sum, no item of either
// certificate block, and not 0201702. Presence decides, not the value, so a gross wage of 0
// satisfies the rule, as the message asks.
void R_quor_10_2018::Regel_N_2017_100200107(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Regel_N_2017_100200107", kFehler, "100200107", "0201806",
                           "Es wurden Angaben zu Entschädigungen / zum Arbeitslohn für mehrere Jahre - gegebenenfalls laut Nummer 19 der Lohnsteuerbescheinigung - (vom Arbeitgeber nicht ermäßigt besteuert) gemacht, jedoch wurde kein Bruttoarbeitslohn erklärt, in dem diese Entschädigungen enthalten sind. Gegebenenfalls ist der Bruttoarbeitslohn mit dem Wert 0 zu erklären ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0201806"}, i, 1);
    static const List fehlt = list({field("0200201", i, 1), field("0200204", i, span(1, 99)), field("0200203", i, 1),
                                    field("0200202", i, span(1, 99)), field("0201702", i, 1)});
    anlageN(ctx, index, rule, only(1), present(ctx, allOf(angabe), noneOf(fehlt)));
}

// Fires when any eTIN field 0200003 in rows 1 to 12 is filled and none of the four gross wage
// fields of either certificate block is.
void R_quor_10_2018::eTin_2(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Allgemeine_Angaben/eTin_2", kFehler, "100030", "0200003",
                           "Es wurde eine eTIN laut Lohnsteuerbescheinigung angegeben, jedoch wurde kein Bruttoarbeitslohn erklärt. Gegebenenfalls ist der Bruttoarbeitslohn mit dem Wert 0 zu erklären ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0200003"}, i, span(1, 12));
    // Unlike the list in Regel_N_2017_100200107, 0201702 is not included, so a value there does
    // not stop this rule from firing.
    static const List fehlt = list({field("0200201", i, 1), field("0200204", i, span(1, 99)), field("0200203", i, 1),
                                    field("0200202", i, span(1, 99))});
    anlageN(ctx, index, rule, only(1), present(ctx, anyOf(angabe), noneOf(fehlt)));
}

} // namespace quor_10_2018
