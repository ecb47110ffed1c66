// Completeness of the lines of the wage-tax certificates, in both certificate groups (tax
// classes 1 to 5; tax class 6 or a holiday-pay fund), on the sum line and on each certificate
// row: an amount stated without its companion amount (gross wage without wage tax, wage tax
// without solidarity surcharge and the reverse, church tax without wage tax), and a tax stated
// without the gross wage. Form N only; the church tax against the religion is another file's.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/N/AnlageN.h"

namespace quor_10_2018 {

using namespace kit;
using namespace anlage_n;

// Checks that the amounts on the wage-tax certificate lines of form N come in matching pairs, one
// check per method, and passes each check to anlageN. A check consists of a Rule (its path,
// kFehler, two codes and a message), a scope, and a condition built by present from allOf, anyOf
// or noneOf over field lists. Methods come in pairs. The sum-line variant builds its lists with
// fields(..., i, 1) and scopes with only(1). The row variant uses fields(..., i, r) with upTo(99),
// and its message carries a $#1$ placeholder. Rule and field lists are function-local statics,
// built on the first call and reused by every later call.
void R_quor_10_2018::Lohnsteuerbescheinigungen_2(MainValidatorController& ctx, const std::vector<int>& index) {
    // Static, so the Rule is constructed once; its fourth argument names the same field as angabe
    // below.
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Lohnsteuerbescheinigungen_2", kFehler, "310010", "0200201",
                           "Arbeitslohn laut Lohnsteuerbescheinigung(en) Steuerklassen 1 - 5 angegeben, Lohnsteuer jedoch nicht. Gegebenenfalls ist die Lohnsteuer mit dem Wert 0 zu erklären ($#LfdNr.AnlageNBez$)."};
    // As the message pairs them, angabe holds the gross wage of the class 1 to 5 sum line and
    // fehlt its wage tax. Each list has a single field, so allOf and noneOf each test one value.
    static const List angabe = fields({"0200201"}, i, 1), fehlt = fields({"0200301"}, i, 1);
    // The condition combines the stated field with the absent companion. If both are given, or
    // both are empty, noneOf or allOf fails and this check adds nothing. The message asks for an
    // explicit 0 rather than an empty wage-tax field.
    anlageN(ctx, index, rule, only(1), present(ctx, allOf(angabe), noneOf(fehlt)));
}

// Row twin of Lohnsteuerbescheinigungen_2. The class 1 to 5 row fields end in 04, where the sum
// line ends in 01.
void R_quor_10_2018::Lohnsteuerbescheinigungen_3(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Lohnsteuerbescheinigungen_3", kFehler, "310011", "0200204",
                           "Arbeitslohn laut $#1$. Lohnsteuerbescheinigung Steuerklassen 1 - 5 angegeben, Lohnsteuer jedoch nicht. Gegebenenfalls ist die Lohnsteuer mit dem Wert 0 zu erklären ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0200204"}, i, r), fehlt = fields({"0200304"}, i, r);
    // upTo(99) replaces only(1) here, and the message's $#1$ placeholder names the certificate in
    // its text.
    anlageN(ctx, index, rule, upTo(99), present(ctx, allOf(angabe), noneOf(fehlt)));
}

// Reports taxes on the class 1 to 5 sum line without a gross wage. This is the reverse direction
// of Lohnsteuerbescheinigungen_2.
void R_quor_10_2018::Lohnsteuerbescheinigungen_8(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Lohnsteuerbescheinigungen_8", kFehler, "310030", "0200301",
                           "Lohnsteuer, Solidaritätszuschlag, Kirchensteuer oder Kirchensteuer für den Ehegatten / Lebenspartner erklärt, aber kein Bruttoarbeitslohn angegeben ($#LfdNr.AnlageNBez$, Lohnsteuerbescheinigung(en) Steuerklassen 1 - 5)."};
    // The four fields follow the message's order: wage tax, solidarity surcharge, church tax, and
    // church tax for the spouse or partner.
    static const List steuern = fields({"0200301", "0200401", "0200501", "0200601"}, i, 1);
    static const List bruttolohn = fields({"0200201"}, i, 1);
    // anyOf makes a single tax enough. For example, only 0200501 filled with 0200201 empty gives
    // anyOf true and noneOf true, so the check applies. Once 0200201 is filled, noneOf fails.
    anlageN(ctx, index, rule, only(1), present(ctx, anyOf(steuern), noneOf(bruttolohn)));
}

// Row twin of Lohnsteuerbescheinigungen_8, built over the 04 fields of each class 1 to 5
// certificate.
void R_quor_10_2018::Lohnsteuerbescheinigungen_9(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Lohnsteuerbescheinigungen_9", kFehler, "310031", "0200304",
                           "Lohnsteuer, Solidaritätszuschlag, Kirchensteuer oder Kirchensteuer für den Ehegatten / Lebenspartner erklärt, aber kein Bruttoarbeitslohn angegeben ($#LfdNr.AnlageNBez$, $#1$. Lohnsteuerbescheinigung Steuerklassen 1 - 5)."};
    static const List steuern = fields({"0200304", "0200404", "0200504", "0200604"}, i, r);
    static const List bruttolohn = fields({"0200204"}, i, r);
    // The tax list and the gross-wage list are taken with the same row arguments, so the check
    // compares fields of one certificate only.
    anlageN(ctx, index, rule, upTo(99), present(ctx, anyOf(steuern), noneOf(bruttolohn)));
}

// Wage tax without solidarity surcharge on the class 1 to 5 sum line. Lohnsteuerbescheinigungen_12
// checks the reverse pair.
void R_quor_10_2018::Lohnsteuerbescheinigungen_10(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Lohnsteuerbescheinigungen_10", kFehler, "310040", "0200301",
                           "Einbehaltene Lohnsteuer angegeben, aber keinen Solidaritätszuschlag (Lohnsteuerbescheinigung(en) Steuerklassen 1 - 5). Gegebenenfalls ist der Solidaritätszuschlag mit dem Wert 0 zu erklären ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0200301"}, i, 1), fehlt = fields({"0200401"}, i, 1);
    // Together with Lohnsteuerbescheinigungen_12, at most one of the two applies. With wage tax
    // set and surcharge empty only this one applies; with both empty neither does.
    anlageN(ctx, index, rule, only(1), present(ctx, allOf(angabe), noneOf(fehlt)));
}

// Row twin of Lohnsteuerbescheinigungen_10, over 0200304 and 0200404.
void R_quor_10_2018::Lohnsteuerbescheinigungen_11(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Lohnsteuerbescheinigungen_11", kFehler, "310041", "0200304",
                           "Einbehaltene Lohnsteuer angegeben, aber keinen Solidaritätszuschlag ($#1$. Lohnsteuerbescheinigung Steuerklassen 1 - 5). Gegebenenfalls ist der Solidaritätszuschlag mit dem Wert 0 zu erklären ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0200304"}, i, r), fehlt = fields({"0200404"}, i, r);
    anlageN(ctx, index, rule, upTo(99), present(ctx, allOf(angabe), noneOf(fehlt)));
}

// Solidarity surcharge without wage tax on the class 1 to 5 sum line; the mirror of
// Lohnsteuerbescheinigungen_10.
void R_quor_10_2018::Lohnsteuerbescheinigungen_12(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Lohnsteuerbescheinigungen_12", kFehler, "310050", "0200401",
                           "Solidaritätszuschlag angegeben, aber keine Lohnsteuer (Lohnsteuerbescheinigung(en) Steuerklassen 1 - 5). Gegebenenfalls ist die Lohnsteuer mit dem Wert 0 zu erklären ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0200401"}, i, 1), fehlt = fields({"0200301"}, i, 1);
    anlageN(ctx, index, rule, only(1), present(ctx, allOf(angabe), noneOf(fehlt)));
}

// Row twin of Lohnsteuerbescheinigungen_12; angabe and fehlt swap the fields used in
// Lohnsteuerbescheinigungen_11.
void R_quor_10_2018::Lohnsteuerbescheinigungen_13(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Lohnsteuerbescheinigungen_13", kFehler, "310051", "0200404",
                           "Solidaritätszuschlag angegeben, aber keine Lohnsteuer ($#1$. Lohnsteuerbescheinigung Steuerklassen 1 - 5). Gegebenenfalls ist die Lohnsteuer mit dem Wert 0 zu erklären ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0200404"}, i, r), fehlt = fields({"0200304"}, i, r);
    anlageN(ctx, index, rule, upTo(99), present(ctx, allOf(angabe), noneOf(fehlt)));
}

// Church tax without wage tax on the class 1 to 5 sum line. Only 0200501 is tested; the spouse's
// church tax 0200601 appears only in the anyOf list of Lohnsteuerbescheinigungen_8.
void R_quor_10_2018::Lohnsteuerbescheinigungen_14(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Lohnsteuerbescheinigungen_14", kFehler, "310060", "0200501",
                           "Kirchensteuer für Lohnsteuerbescheinigung(en) Steuerklassen 1 - 5 angegeben, die Lohnsteuer jedoch nicht. Gegebenenfalls ist die Lohnsteuer mit dem Wert 0 zu erklären ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0200501"}, i, 1), fehlt = fields({"0200301"}, i, 1);
    anlageN(ctx, index, rule, only(1), present(ctx, allOf(angabe), noneOf(fehlt)));
}

// Row twin of Lohnsteuerbescheinigungen_14, over 0200504 against 0200304.
void R_quor_10_2018::Lohnsteuerbescheinigungen_15(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Lohnsteuerbescheinigungen_15", kFehler, "310061", "0200504",
                           "Kirchensteuer für $#1$. Lohnsteuerbescheinigung Steuerklassen 1 - 5 angegeben, die Lohnsteuer jedoch nicht. Gegebenenfalls ist die Lohnsteuer mit dem Wert 0 zu erklären ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0200504"}, i, r), fehlt = fields({"0200304"}, i, r);
    anlageN(ctx, index, rule, upTo(99), present(ctx, allOf(angabe), noneOf(fehlt)));
}

// Gross wage without wage tax, here for the group of tax class 6 or a holiday-pay fund. The
// suffixes are reversed against the first group: the sum line ends in 03 and the rows in 02.
void R_quor_10_2018::Lohnsteuerbescheinigungen_16(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Lohnsteuerbescheinigungen_16", kFehler, "310070", "0200203",
                           "Arbeitslohn laut Lohnsteuerbescheinigung(en) Steuerklasse 6 oder einer Urlaubskasse angegeben, Lohnsteuer jedoch nicht. Gegebenenfalls ist die Lohnsteuer mit dem Wert 0 zu erklären ($#LfdNr.AnlageNBez$)."};
    // A change to one group's field codes must keep this suffix swap in mind, or the sum-line and
    // row checks will read each other's fields.
    static const List angabe = fields({"0200203"}, i, 1), fehlt = fields({"0200303"}, i, 1);
    anlageN(ctx, index, rule, only(1), present(ctx, allOf(angabe), noneOf(fehlt)));
}

// Row twin of Lohnsteuerbescheinigungen_16, over 0200202 against 0200302.
void R_quor_10_2018::Lohnsteuerbescheinigungen_17(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Lohnsteuerbescheinigungen_17", kFehler, "310071", "0200202",
                           "Arbeitslohn laut $#1$. Lohnsteuerbescheinigung Steuerklasse 6 oder einer Urlaubskasse angegeben, Lohnsteuer jedoch nicht. Gegebenenfalls ist die Lohnsteuer mit dem Wert 0 zu erklären ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0200202"}, i, r), fehlt = fields({"0200302"}, i, r);
    anlageN(ctx, index, rule, upTo(99), present(ctx, allOf(angabe), noneOf(fehlt)));
}

// Any of the four taxes of the class 6 or holiday-pay sum line without its gross wage. The message
// here asks for the gross wage to be declared as 0.
void R_quor_10_2018::Lohnsteuerbescheinigungen_22(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Lohnsteuerbescheinigungen_22", kFehler, "310090", "0200303",
                           "Lohnsteuer, Solidaritätszuschlag, Kirchensteuer oder Kirchensteuer für Ehegatten / Lebenspartner angegeben, aber kein Bruttoarbeitslohn angegeben (Lohnsteuerbescheinigung(en) Steuerklasse 6 oder einer Urlaubskasse). Gegebenenfalls ist der Bruttoarbeitslohn mit dem Wert 0 zu erklären ($#LfdNr.AnlageNBez$)."};
    static const List steuern = fields({"0200303", "0200403", "0200503", "0200603"}, i, 1);
    static const List bruttolohn = fields({"0200203"}, i, 1);
    // Same shape as Lohnsteuerbescheinigungen_8: anyOf over the taxes and noneOf over the one
    // gross-wage field.
    anlageN(ctx, index, rule, only(1), present(ctx, anyOf(steuern), noneOf(bruttolohn)));
}

// Row twin of Lohnsteuerbescheinigungen_22. Its Rule names the row's gross wage 0200202 rather
// than the first tax field, unlike the other tax-without-gross checks.
void R_quor_10_2018::Lohnsteuerbescheinigungen_23(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Lohnsteuerbescheinigungen_23", kFehler, "310091", "0200202",
                           "Lohnsteuer, Solidaritätszuschlag, Kirchensteuer oder Kirchensteuer für Ehegatten / Lebenspartner angegeben, aber kein Bruttoarbeitslohn angegeben ($#1$. Lohnsteuerbescheinigung Steuerklasse 6 oder einer Urlaubskasse). Gegebenenfalls ist der Bruttoarbeitslohn mit dem Wert 0 zu erklären ($#LfdNr.AnlageNBez$)."};
    static const List steuern = fields({"0200302", "0200402", "0200502", "0200602"}, i, r);
    static const List bruttolohn = fields({"0200202"}, i, r);
    // For example, a row with only 0200502 filled and 0200202 empty meets both conditions.
    anlageN(ctx, index, rule, upTo(99), present(ctx, anyOf(steuern), noneOf(bruttolohn)));
}

// Wage tax without solidarity surcharge on the class 6 or holiday-pay sum line; paired with
// Lohnsteuerbescheinigungen_26.
void R_quor_10_2018::Lohnsteuerbescheinigungen_24(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Lohnsteuerbescheinigungen_24", kFehler, "310100", "0200303",
                           "Einbehaltene Lohnsteuer angegeben, aber keinen Solidaritätszuschlag. Gegebenenfalls ist der Solidaritätszuschlag mit dem Wert 0 zu erklären ($#LfdNr.AnlageNBez$, Lohnsteuerbescheinigung(en) Steuerklasse 6 oder einer Urlaubskasse)."};
    static const List angabe = fields({"0200303"}, i, 1), fehlt = fields({"0200403"}, i, 1);
    anlageN(ctx, index, rule, only(1), present(ctx, allOf(angabe), noneOf(fehlt)));
}

// Row twin of Lohnsteuerbescheinigungen_24, over 0200302 against 0200402.
void R_quor_10_2018::Lohnsteuerbescheinigungen_25(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Lohnsteuerbescheinigungen_25", kFehler, "310101", "0200302",
                           "Einbehaltene Lohnsteuer angegeben, aber keinen Solidaritätszuschlag. Gegebenenfalls ist der Solidaritätszuschlag mit dem Wert 0 zu erklären. ($#LfdNr.AnlageNBez$, $#1$. Lohnsteuerbescheinigung Steuerklasse 6 oder einer Urlaubskasse)."};
    static const List angabe = fields({"0200302"}, i, r), fehlt = fields({"0200402"}, i, r);
    anlageN(ctx, index, rule, upTo(99), present(ctx, allOf(angabe), noneOf(fehlt)));
}

// Solidarity surcharge without wage tax on the class 6 or holiday-pay sum line; the mirror of
// Lohnsteuerbescheinigungen_24.
void R_quor_10_2018::Lohnsteuerbescheinigungen_26(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Lohnsteuerbescheinigungen_26", kFehler, "310110", "0200403",
                           "Solidaritätszuschlag angegeben, aber keine Lohnsteuer. Gegebenenfalls ist die Lohnsteuer mit dem Wert 0 zu erklären ($#LfdNr.AnlageNBez$, Lohnsteuerbescheinigung(en) Steuerklasse 6 oder einer Urlaubskasse)."};
    static const List angabe = fields({"0200403"}, i, 1), fehlt = fields({"0200303"}, i, 1);
    anlageN(ctx, index, rule, only(1), present(ctx, allOf(angabe), noneOf(fehlt)));
}

// Row twin of Lohnsteuerbescheinigungen_26; with Lohnsteuerbescheinigungen_25, at most one of the
// two applies to a row.
void R_quor_10_2018::Lohnsteuerbescheinigungen_27(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Lohnsteuerbescheinigungen_27", kFehler, "310111", "0200402",
                           "Solidaritätszuschlag angegeben, aber keine Lohnsteuer. Gegebenenfalls ist die Lohnsteuer mit dem Wert 0 zu erklären ($#LfdNr.AnlageNBez$, $#1$. Lohnsteuerbescheinigung Steuerklasse 6 oder einer Urlaubskasse)."};
    static const List angabe = fields({"0200402"}, i, r), fehlt = fields({"0200302"}, i, r);
    anlageN(ctx, index, rule, upTo(99), present(ctx, allOf(angabe), noneOf(fehlt)));
}

// Church tax without wage tax on the class 6 or holiday-pay sum line. The spouse's field 0200603
// is not tested here.
void R_quor_10_2018::Lohnsteuerbescheinigungen_28(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Lohnsteuerbescheinigungen_28", kFehler, "310120", "0200503",
                           "Kirchensteuer für Lohnsteuerbescheinigung(en) Steuerklasse 6 oder einer Urlaubskasse angegeben, die Lohnsteuer jedoch nicht. Gegebenenfalls ist die Lohnsteuer mit dem Wert 0 zu erklären ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0200503"}, i, 1), fehlt = fields({"0200303"}, i, 1);
    anlageN(ctx, index, rule, only(1), present(ctx, allOf(angabe), noneOf(fehlt)));
}

// Row twin of Lohnsteuerbescheinigungen_28, over 0200502 against 0200302. Like every row variant,
// it is scoped by upTo(99) and named through $#1$ in its message.
void R_quor_10_2018::Lohnsteuerbescheinigungen_29(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Lohnsteuerbescheinigungen_29", kFehler, "310121", "0200502",
                           "Kirchensteuer für $#1$. Lohnsteuerbescheinigung Steuerklasse 6 oder einer Urlaubskasse angegeben, die Lohnsteuer jedoch nicht. Gegebenenfalls ist die Lohnsteuer mit dem Wert 0 zu erklären ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0200502"}, i, r), fehlt = fields({"0200302"}, i, r);
    anlageN(ctx, index, rule, upTo(99), present(ctx, allOf(angabe), noneOf(fehlt)));
}

} // namespace quor_10_2018
