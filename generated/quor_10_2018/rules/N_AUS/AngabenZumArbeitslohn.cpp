// Foreign employment (forms N_AUS_EM for person A, N_AUS_EF for person B): wage statements: the sum lines and the descriptions with their amounts.

#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/N_AUS/NAus.h"

namespace quor_10_2018 {

using namespace kit;
using namespace naus;

// Validates the wage section of the foreign-employment annex, with each rule written twice: once
// under N_AUS_EM with field codes starting 26, and once under N_AUS_EF with the same codes
// starting 27. Amounts chain through three levels. Three wage amounts feed the sum 2603801; that
// sum minus 2603902 plus 2604002 feeds 2604101; and 2604101 minus 2604202, 2604304 and 2604306
// feeds 2604401. For each level, one rule uses present with anyOf/noneOf to demand the result
// field once an input is filled, and another checks the arithmetic via summeWeichtAb or
// restWeichtAb. The remaining rules apply partlyOf to a description field and its amount, and
// every Rule and field list is a function-local static, built on first call and reused afterwards.
void R_quor_10_2018::Angaben_Arbeitslohn_100260018(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Angaben_zum_Arbeitslohn/Angaben_Arbeitslohn_100260018", kFehler, "100260018", "2603501",
                           "Es wurden Angaben zum Bruttoarbeitslohn laut Nummer 3 der Lohnsteuerbescheinigung(en), zum Bruttoarbeitslohn, von dem kein inländischer Steuerabzug vorgenommen worden ist oder zum steuerfreien Arbeitslohn laut Nummer 16 der Lohnsteuerbescheinigung(en) gemacht. Die Summe daraus fehlt jedoch ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // a lists the three amount fields named in the message, and b holds only their sum field
    // 2603801, which rule 100260019 later compares against these same three amounts.
    static const List a = fields({"2603501", "2603601", "2603701"}, i, 1),
        b = fields({"2603801"}, i, 1);
    // By the message text, this reports a line where at least one of the three amounts is entered
    // but the sum is empty; a filled sum that disagrees with the amounts is left to 100260019.
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, anyOf(a), noneOf(b)));
}

void R_quor_10_2018::Angaben_Arbeitslohn_100270018(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Angaben_zum_Arbeitslohn/Angaben_Arbeitslohn_100270018", kFehler, "100270018", "2703501",
                           "Es wurden Angaben zum Bruttoarbeitslohn laut Nummer 3 der Lohnsteuerbescheinigung(en), zum Bruttoarbeitslohn, von dem kein inländischer Steuerabzug vorgenommen worden ist oder zum steuerfreien Arbeitslohn laut Nummer 16 der Lohnsteuerbescheinigung(en) gemacht. Die Summe daraus fehlt jedoch ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    // Same roles as in 100260018, with 2703801 as the sum that 100270019 checks against 2703501,
    // 2703601 and 2703701.
    static const List a = fields({"2703501", "2703601", "2703701"}, i, 1),
        b = fields({"2703801"}, i, 1);
    // The line selection and the anyOf/noneOf shape match the person A rule, so both persons get
    // the same treatment for a missing first-level sum.
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, anyOf(a), noneOf(b)));
}

void R_quor_10_2018::Angaben_Arbeitslohn_100260019(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Angaben_zum_Arbeitslohn/Angaben_Arbeitslohn_100260019", kFehler, "100260019", "2603801",
                           "Die Summe der Einzelbeträge zu den Angaben zum Bruttoarbeitslohn laut Nummer 3 der Lohnsteuerbescheinigung(en), zum Bruttoarbeitslohn, von dem kein inländischer Steuerabzug vorgenommen worden ist oder zum steuerfreien Arbeitslohn laut Nummer 16 der Lohnsteuerbescheinigung(en) stimmt nicht mit der angegebenen Summe überein ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // TotalAndItems pairs the total field with its addends. Example: 2603501 = 30000, 2603601 =
    // 5000 and 2603701 = 2000 add up to 37000, so 2603801 = 37000 passes, while 36000 is a
    // mismatch that the message reports.
    static const TotalAndItems summe{field("2603801", i, 1), fields({"2603501", "2603601", "2603701"}, i, 1)};
    // Runs on the same line selection as 100260018, so the two rules split the cases between them:
    // that one covers an empty sum, and this one covers a filled sum that differs from its
    // addends.
    summeWeichtAb(ctx, index, rule, zeilen(only(1)), summe);
}

void R_quor_10_2018::Angaben_Arbeitslohn_100270019(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Angaben_zum_Arbeitslohn/Angaben_Arbeitslohn_100270019", kFehler, "100270019", "2703801",
                           "Die Summe der Einzelbeträge zu den Angaben zum Bruttoarbeitslohn laut Nummer 3 der Lohnsteuerbescheinigung(en), zum Bruttoarbeitslohn, von dem kein inländischer Steuerabzug vorgenommen worden ist oder zum steuerfreien Arbeitslohn laut Nummer 16 der Lohnsteuerbescheinigung(en) stimmt nicht mit der angegebenen Summe überein ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    // Same addition as in 100260019 over the 27-prefixed fields; if an addend is added or removed,
    // this list and the anyOf list in 100270018 must change together.
    static const TotalAndItems summe{field("2703801", i, 1), fields({"2703501", "2703601", "2703701"}, i, 1)};
    summeWeichtAb(ctx, index, rule, zeilen(only(1)), summe);
}

void R_quor_10_2018::Angaben_Arbeitslohn_100260020(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Angaben_zum_Arbeitslohn/Angaben_Arbeitslohn_100260020", kFehler, "100260020", "2603901",
                           "Die Bezeichnung des im Arbeitslohn enthaltenen nach deutschem Recht steuerfreien Arbeitslohns und der Betrag sind gemeinsam anzugeben ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // 2603901 is the description and 2603902 the amount, as 2603902 is the value subtracted in
    // 100260023; by the message, a line with only one of the two filled is reported.
    static const List a = fields({"2603901", "2603902"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, partlyOf(a)));
}

void R_quor_10_2018::Angaben_Arbeitslohn_100270020(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Angaben_zum_Arbeitslohn/Angaben_Arbeitslohn_100270020", kFehler, "100270020", "2703901",
                           "Die Bezeichnung des im Arbeitslohn enthaltenen nach deutschem Recht steuerfreien Arbeitslohns und der Betrag sind gemeinsam anzugeben ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    // Description 2703901 and amount 2703902; the amount is the one subtracted in 100270023.
    static const List a = fields({"2703901", "2703902"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, partlyOf(a)));
}

void R_quor_10_2018::Angaben_Arbeitslohn_100260021(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Angaben_zum_Arbeitslohn/Angaben_Arbeitslohn_100260021", kFehler, "100260021", "2604001",
                           "Die Bezeichnung des im Arbeitslohn nicht enthaltenen nach deutschem Recht steuerpflichtigen Arbeitslohns und der Betrag sind gemeinsam anzugeben ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // 2604001 is the description and 2604002 the amount, which 100260023 adds back to the
    // first-level sum.
    static const List a = fields({"2604001", "2604002"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, partlyOf(a)));
}

void R_quor_10_2018::Angaben_Arbeitslohn_100270021(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Angaben_zum_Arbeitslohn/Angaben_Arbeitslohn_100270021", kFehler, "100270021", "2704001",
                           "Die Bezeichnung des im Arbeitslohn nicht enthaltenen nach deutschem Recht steuerpflichtigen Arbeitslohns und der Betrag sind gemeinsam anzugeben ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    // Description 2704001 with amount 2704002; the amount is the value added in 100270023.
    static const List a = fields({"2704001", "2704002"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, partlyOf(a)));
}

void R_quor_10_2018::Angaben_Arbeitslohn_100260022(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Angaben_zum_Arbeitslohn/Angaben_Arbeitslohn_100260022", kFehler, "100260022", "2603801",
                           "Es wurden Angaben zur Summe des Bruttoarbeitslohns beziehungsweise zum darin enthaltenen nach deutschem Recht steuerfreien Arbeitslohn oder zum darin nicht enthaltenen nach deutschem Recht steuerpflichtigen Arbeitslohn gemacht. Die Summe des in- und ausländischen Arbeitslohns fehlt jedoch ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // Only the first-level sum and the two amount fields trigger this rule, not the descriptions
    // 2603901 and 2604001, so a description entered alone does not demand 2604101; that case falls
    // to 100260020 and 100260021.
    static const List a = fields({"2603801", "2603902", "2604002"}, i, 1),
        b = fields({"2604101"}, i, 1);
    // b names 2604101, the field that 100260023 computes, so the presence and arithmetic rules for
    // the second level refer to the same target.
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, anyOf(a), noneOf(b)));
}

void R_quor_10_2018::Angaben_Arbeitslohn_100270022(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Angaben_zum_Arbeitslohn/Angaben_Arbeitslohn_100270022", kFehler, "100270022", "2703801",
                           "Es wurden Angaben zur Summe des Bruttoarbeitslohns beziehungsweise zum darin enthaltenen nach deutschem Recht steuerfreien Arbeitslohn oder zum darin nicht enthaltenen nach deutschem Recht steuerpflichtigen Arbeitslohn gemacht. Die Summe des in- und ausländischen Arbeitslohns fehlt jedoch ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    // Mirrors 100260022: a lists 2703801, 2703902 and 2704002, and the field demanded is 2704101.
    static const List a = fields({"2703801", "2703902", "2704002"}, i, 1),
        b = fields({"2704101"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, anyOf(a), noneOf(b)));
}

void R_quor_10_2018::Angaben_Arbeitslohn_100260023(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Angaben_zum_Arbeitslohn/Angaben_Arbeitslohn_100260023", kFehler, "100260023", "2604101",
                           "Die Summe des Bruttoarbeitslohns abzüglich des darin enthaltenen nach deutschem Recht steuerfreien Arbeitslohns zuzüglich des darin nicht enthaltenen nach deutschem Recht steuerpflichtigen Arbeitslohns stimmt nicht mit der angegebenen Summe des in- und ausländischen Arbeitslohns überein ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // Rest gives the target 2604101, the participating fields, the start field 2603801, then
    // signed terms applied in order. Example: 2603801 = 50000, 2603902 = 8000 and 2604002 = 3000
    // give 50000 − 8000 + 3000 = 45000, which 2604101 must hold.
    static const Rest rest{"2604101", {"2603801", "2603902", "2604002"}, "2603801", {{Minus, field("2603902", i, 1)}, {Plus, field("2604002", i, 1)}}};
    // The participating list equals the start field plus each term's field, so adding or dropping
    // a term means editing both the list and the term entries.
    restWeichtAb(ctx, index, rule, zeilen(only(1)), rest);
}

void R_quor_10_2018::Angaben_Arbeitslohn_100270023(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Angaben_zum_Arbeitslohn/Angaben_Arbeitslohn_100270023", kFehler, "100270023", "2704101",
                           "Die Summe des Bruttoarbeitslohns abzüglich des darin enthaltenen nach deutschem Recht steuerfreien Arbeitslohns zuzüglich enthaltenen nach deutschem Recht steuerpflichtigen Arbeitslohns stimmt nicht mit der angegebenen Summe überein ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    // Same formula over the 27-prefixed fields: 2703801 minus 2703902 plus 2704002, compared with
    // 2704101.
    static const Rest rest{"2704101", {"2703801", "2703902", "2704002"}, "2703801", {{Minus, field("2703902", i, 1)}, {Plus, field("2704002", i, 1)}}};
    restWeichtAb(ctx, index, rule, zeilen(only(1)), rest);
}

void R_quor_10_2018::Angaben_Arbeitslohn_100260024(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Angaben_zum_Arbeitslohn/Angaben_Arbeitslohn_100260024", kFehler, "100260024", "2604201",
                           "Die Bezeichnung und der Betrag des direkt zuzuordnenden Arbeitslohns im Inland sind gemeinsam anzugeben ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    static const List a = fields({"2604201", "2604202"}, i, 1);
    // 2604201 is the description and 2604202 the amount; that amount is the first of the three
    // values subtracted in 100260027.
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, partlyOf(a)));
}

void R_quor_10_2018::Angaben_Arbeitslohn_100270024(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Angaben_zum_Arbeitslohn/Angaben_Arbeitslohn_100270024", kFehler, "100270024", "2704201",
                           "Die Bezeichnung und der Betrag des direkt zuzuordnenden Arbeitslohns im Inland sind gemeinsam anzugeben ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    static const List a = fields({"2704201", "2704202"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, partlyOf(a)));
}

void R_quor_10_2018::Angaben_Arbeitslohn_100260026(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Angaben_zum_Arbeitslohn/Angaben_Arbeitslohn_100260026", kFehler, "100260026", "2604101",
                           "Es wurden Angaben zur Summe des in- und ausländischen Arbeitslohns beziehungsweise zum direkt zuzuordnenden Arbeitslohn im Inland oder zum direkt zuzuordnenden Arbeitslohn im Ausland gemacht. Der verbleibende Arbeitslohn fehlt jedoch ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // a holds the second-level sum 2604101 and the three amount fields 2604202, 2604304 and
    // 2604306; the matching descriptions 2604201, 2604303 and 2604305 do not trigger the demand
    // for 2604401.
    static const List a = fields({"2604101", "2604202", "2604304", "2604306"}, i, 1),
        b = fields({"2604401"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, anyOf(a), noneOf(b)));
}

void R_quor_10_2018::Angaben_Arbeitslohn_100270026(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Angaben_zum_Arbeitslohn/Angaben_Arbeitslohn_100270026", kFehler, "100270026", "2704101",
                           "Es wurden Angaben zur Summe des in- und ausländischen Arbeitslohns beziehungsweise zum direkt zuzuordnenden Arbeitslohn im Inland oder zum direkt zuzuordnenden Arbeitslohn im Ausland gemacht. Der verbleibende Arbeitslohn fehlt jedoch ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    // Person B version: entering any of 2704101, 2704202, 2704304 or 2704306 requires 2704401.
    static const List a = fields({"2704101", "2704202", "2704304", "2704306"}, i, 1),
        b = fields({"2704401"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, anyOf(a), noneOf(b)));
}

void R_quor_10_2018::Angaben_Arbeitslohn_100260027(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Angaben_zum_Arbeitslohn/Angaben_Arbeitslohn_100260027", kFehler, "100260027", "2604401",
                           "Das rechnerische Ergebnis aus den Angaben zum in- und ausländischen Arbeitslohn abzüglich des direkt zuzuordnenden Arbeitslohns im Inland und des direkt zuzuordnenden Arbeitslohns im Ausland stimmt nicht mit der Angabe zum verbleibenden Arbeitslohn überein ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // All three terms are Minus. Example: 2604101 = 45000, 2604202 = 5000, 2604304 = 12000 and
    // 2604306 = 3000 give 45000 − 5000 − 12000 − 3000 = 25000, the value expected in 2604401.
    static const Rest rest{"2604401", {"2604101", "2604202", "2604304", "2604306"}, "2604101", {{Minus, field("2604202", i, 1)}, {Minus, field("2604304", i, 1)}, {Minus, field("2604306", i, 1)}}};
    restWeichtAb(ctx, index, rule, zeilen(only(1)), rest);
}

void R_quor_10_2018::Angaben_Arbeitslohn_100270027(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Angaben_zum_Arbeitslohn/Angaben_Arbeitslohn_100270027", kFehler, "100270027", "2704401",
                           "Das rechnerische Ergebnis aus den Angaben zum in- und ausländischen Arbeitslohn abzüglich des direkt zuzuordnenden Arbeitslohns im Inland und des direkt zuzuordnenden Arbeitslohns im Ausland stimmt nicht mit der Angabe zum verbleibenden Arbeitslohn überein ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    // Same three subtractions from 2704101, compared with 2704401; the start field is itself the
    // result checked by 100270023.
    static const Rest rest{"2704401", {"2704101", "2704202", "2704304", "2704306"}, "2704101", {{Minus, field("2704202", i, 1)}, {Minus, field("2704304", i, 1)}, {Minus, field("2704306", i, 1)}}};
    restWeichtAb(ctx, index, rule, zeilen(only(1)), rest);
}

void R_quor_10_2018::Angaben_Arbeitslohn_100260071(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Angaben_zum_Arbeitslohn/Angaben_Arbeitslohn_100260071", kFehler, "100260071", "2604303",
                           "Die Bezeichnung und der Betrag des direkt zuzuordnenden Arbeitslohns, der auf den ausländischen Staat entfällt, sind gemeinsam anzugeben ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // 2604303 is the description and 2604304 the amount; the amount is subtracted in 100260027 and
    // also triggers 100260026.
    static const List a = fields({"2604303", "2604304"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, partlyOf(a)));
}

void R_quor_10_2018::Angaben_Arbeitslohn_100270071(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Angaben_zum_Arbeitslohn/Angaben_Arbeitslohn_100270071", kFehler, "100270071", "2704303",
                           "Die Bezeichnung und der Betrag des direkt zuzuordnenden Arbeitslohns, der auf den ausländischen Staat entfällt, sind gemeinsam anzugeben ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    // Description 2704303 with amount 2704304; the amount is subtracted in 100270027.
    static const List a = fields({"2704303", "2704304"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, partlyOf(a)));
}

void R_quor_10_2018::Angaben_Arbeitslohn_100260072(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Angaben_zum_Arbeitslohn/Angaben_Arbeitslohn_100260072", kFehler, "100260072", "2604305",
                           "Die Bezeichnung und der Betrag des direkt zuzuordnenden Arbeitslohns der übrigen Anlage(n) N-AUS sind gemeinsam anzugeben ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // 2604305 is the description and 2604306 the amount, the last term subtracted in 100260027.
    static const List a = fields({"2604305", "2604306"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, partlyOf(a)));
}

void R_quor_10_2018::Angaben_Arbeitslohn_100270072(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Angaben_zum_Arbeitslohn/Angaben_Arbeitslohn_100270072", kFehler, "100270072", "2704305",
                           "Die Bezeichnung und der Betrag des direkt zuzuordnenden Arbeitslohns der übrigen Anlage(n) N-AUS sind gemeinsam anzugeben ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    // Description 2704305 with amount 2704306; the amount is the last term subtracted in
    // 100270027, so this closes the person B chain.
    static const List a = fields({"2704305", "2704306"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, partlyOf(a)));
}
} // namespace quor_10_2018
