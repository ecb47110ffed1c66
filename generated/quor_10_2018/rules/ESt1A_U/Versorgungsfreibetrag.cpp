// The assessment base of the pension-benefit allowance and the start year against the pension
// benefits of the same entry.

#include "generated/quor_10_2018/rules/ESt1A_U/Unterhalt.h"

namespace quor_10_2018 {

using namespace unterhalt;

// Checks, for each of twelve numbered entries of the supported person's income, that the
// pension-allowance base, its start year and the pension-benefit amounts are declared together
// consistently. Each method builds a Rule and one or two static lists of field codes, combines
// them into a condition with allOf, noneOf, partlyOf or notAllOf, and passes that condition to
// pruefe along with ctx, index and kPersonen. Three groups repeat the same shape, and the last two
// digits of every code are the entry number. Methods 39 to 50 tie the base (01253xx) to the
// benefit fields (01212xx and 01213xx). Methods 51 to 62 tie the base to its year (01256xx), and
// methods 99 to 110 tie the 01213xx benefits back to both base and year.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_39(MainValidatorController& ctx, const std::vector<int>& index) {
    // The fourth argument repeats the code of the base field tested below, so the finding is
    // anchored on 0125301. The six-digit numbers rise from 303121 to 303132 across this group of
    // twelve entries, one per entry, and should stay unique.
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_39",
                           kFehler, "303121", "0125301", "Einkünfte der unterstützten Person: Es wurde die Bemessungsgrundlage für den Versorgungsfreibetrag laut Nummer 29 der Lohnsteuerbescheinigung angegeben, es wurden aber keine Versorgungsbezüge erklärt (1. Angabemöglichkeit)."};
    // As a function-local static, this list is built only on the first call of the method and
    // reused afterwards, so the i and r in scope at that first call are the ones kept. The
    // per-call position arrives through index and is handed to pruefe instead.
    static const List basis = fields({"0125301"}, i, r);
    // Both benefit codes end in 01. The message asks only that some benefit be declared, so a
    // value in either field is meant to satisfy the rule.
    static const List bezuege = fields({"0121201", "0121301"}, i, r);
    // Worked case from the message: 0125301 filled while 0121201 and 0121301 are both empty makes
    // both parts hold and raises the error. Filling 0121201 alone is enough to clear it.
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(basis), noneOf(bezuege)));
}

// Same check as method 39, applied to entry 2. Every code here ends in 02, and an entry's codes
// must match the codes used in methods 52 and 100 for the same entry.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_40(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_40",
                           kFehler, "303122", "0125302", "Einkünfte der unterstützten Person: Es wurde die Bemessungsgrundlage für den Versorgungsfreibetrag laut Nummer 29 der Lohnsteuerbescheinigung angegeben, es wurden aber keine Versorgungsbezüge erklärt (2. Angabemöglichkeit)."};
    static const List basis = fields({"0125302"}, i, r);
    // Worked case: if 0121302 holds a value, noneOf fails and the rule stays silent, even when
    // 0121202 is empty.
    static const List bezuege = fields({"0121202", "0121302"}, i, r);
    // The error is raised only when base 0125302 is present and neither benefit field is.
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(basis), noneOf(bezuege)));
}

// Entry 3. The Rule number 303123 follows the 303121 + (entry - 1) pattern of this group.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_41(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_41",
                           kFehler, "303123", "0125303", "Einkünfte der unterstützten Person: Es wurde die Bemessungsgrundlage für den Versorgungsfreibetrag laut Nummer 29 der Lohnsteuerbescheinigung angegeben, es wurden aber keine Versorgungsbezüge erklärt (3. Angabemöglichkeit)."};
    // Only the base amount triggers this rule. The start year 0125603 plays no part here and is
    // checked by method 53.
    static const List basis = fields({"0125303"}, i, r);
    static const List bezuege = fields({"0121203", "0121303"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(basis), noneOf(bezuege)));
}

// Entry 4. Worked case: base 0125304 = 1000 with 0121204 and 0121304 empty raises error 303124 on
// field 0125304.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_42(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_42",
                           kFehler, "303124", "0125304", "Einkünfte der unterstützten Person: Es wurde die Bemessungsgrundlage für den Versorgungsfreibetrag laut Nummer 29 der Lohnsteuerbescheinigung angegeben, es wurden aber keine Versorgungsbezüge erklärt (4. Angabemöglichkeit)."};
    static const List basis = fields({"0125304"}, i, r);
    // Both fields end in 04. A mismatched suffix would compare one entry's base with another
    // entry's benefits.
    static const List bezuege = fields({"0121204", "0121304"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(basis), noneOf(bezuege)));
}

// Entry 5. A missing base is never an error in this rule, so benefits without a base pass here and
// are left to method 103.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_43(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_43",
                           kFehler, "303125", "0125305", "Einkünfte der unterstützten Person: Es wurde die Bemessungsgrundlage für den Versorgungsfreibetrag laut Nummer 29 der Lohnsteuerbescheinigung angegeben, es wurden aber keine Versorgungsbezüge erklärt (5. Angabemöglichkeit)."};
    static const List basis = fields({"0125305"}, i, r);
    // Any one of these two codes being present suppresses the finding.
    static const List bezuege = fields({"0121205", "0121305"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(basis), noneOf(bezuege)));
}

// Entry 6. The structure is identical to the other entries, and only the suffix 06 and the Rule
// number 303126 differ.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_44(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_44",
                           kFehler, "303126", "0125306", "Einkünfte der unterstützten Person: Es wurde die Bemessungsgrundlage für den Versorgungsfreibetrag laut Nummer 29 der Lohnsteuerbescheinigung angegeben, es wurden aber keine Versorgungsbezüge erklärt (6. Angabemöglichkeit)."};
    static const List basis = fields({"0125306"}, i, r);
    static const List bezuege = fields({"0121206", "0121306"}, i, r);
    // The error is raised when the base is present and both benefit fields are absent. An empty
    // base with empty benefits is not flagged.
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(basis), noneOf(bezuege)));
}

// Entry 7, with suffix 07 on all three codes and Rule number 303127.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_45(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_45",
                           kFehler, "303127", "0125307", "Einkünfte der unterstützten Person: Es wurde die Bemessungsgrundlage für den Versorgungsfreibetrag laut Nummer 29 der Lohnsteuerbescheinigung angegeben, es wurden aber keine Versorgungsbezüge erklärt (7. Angabemöglichkeit)."};
    static const List basis = fields({"0125307"}, i, r);
    // Worked case: 0125307 empty and 0121207 filled gives a false allOf, so nothing is reported
    // even though the benefits stand alone.
    static const List bezuege = fields({"0121207", "0121307"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(basis), noneOf(bezuege)));
}

// Entry 8 of the base-without-benefits check, numbered 303128.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_46(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_46",
                           kFehler, "303128", "0125308", "Einkünfte der unterstützten Person: Es wurde die Bemessungsgrundlage für den Versorgungsfreibetrag laut Nummer 29 der Lohnsteuerbescheinigung angegeben, es wurden aber keine Versorgungsbezüge erklärt (8. Angabemöglichkeit)."};
    static const List basis = fields({"0125308"}, i, r);
    static const List bezuege = fields({"0121208", "0121308"}, i, r);
    // The statics above are evaluated once, so a changed field code only takes effect in a new
    // process.
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(basis), noneOf(bezuege)));
}

// Entry 9, reported under 303129 on field 0125309.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_47(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_47",
                           kFehler, "303129", "0125309", "Einkünfte der unterstützten Person: Es wurde die Bemessungsgrundlage für den Versorgungsfreibetrag laut Nummer 29 der Lohnsteuerbescheinigung angegeben, es wurden aber keine Versorgungsbezüge erklärt (9. Angabemöglichkeit)."};
    static const List basis = fields({"0125309"}, i, r);
    static const List bezuege = fields({"0121209", "0121309"}, i, r);
    // The condition has two parts: the base is required and the benefits are forbidden. Reordering
    // the parts is not expected to change the outcome, since the message describes a plain
    // conjunction.
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(basis), noneOf(bezuege)));
}

// Entry 10. From here the suffixes have two significant digits (10, 11, 12), and the code strings
// keep their seven-character width.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_48(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_48",
                           kFehler, "303130", "0125310", "Einkünfte der unterstützten Person: Es wurde die Bemessungsgrundlage für den Versorgungsfreibetrag laut Nummer 29 der Lohnsteuerbescheinigung angegeben, es wurden aber keine Versorgungsbezüge erklärt (10. Angabemöglichkeit)."};
    static const List basis = fields({"0125310"}, i, r);
    // Suffix 10 on both benefit codes pairs them with base 0125310.
    static const List bezuege = fields({"0121210", "0121310"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(basis), noneOf(bezuege)));
}

// Entry 11, numbered 303131.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_49(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_49",
                           kFehler, "303131", "0125311", "Einkünfte der unterstützten Person: Es wurde die Bemessungsgrundlage für den Versorgungsfreibetrag laut Nummer 29 der Lohnsteuerbescheinigung angegeben, es wurden aber keine Versorgungsbezüge erklärt (11. Angabemöglichkeit)."};
    static const List basis = fields({"0125311"}, i, r);
    static const List bezuege = fields({"0121211", "0121311"}, i, r);
    // Worked case: 0125311 and 0121311 both filled means noneOf is false and no error is raised.
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(basis), noneOf(bezuege)));
}

// Entry 12, the last of this group. Rule number 303132 closes the 303121 to 303132 range.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_50(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_50",
                           kFehler, "303132", "0125312", "Einkünfte der unterstützten Person: Es wurde die Bemessungsgrundlage für den Versorgungsfreibetrag laut Nummer 29 der Lohnsteuerbescheinigung angegeben, es wurden aber keine Versorgungsbezüge erklärt (12. Angabemöglichkeit)."};
    static const List basis = fields({"0125312"}, i, r);
    static const List bezuege = fields({"0121212", "0121312"}, i, r);
    // Same condition as the eleven methods before it, applied to the codes ending in 12.
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(basis), noneOf(bezuege)));
}

// First of the twelve pairing checks. Numbers run from 303141 to 303152 and are anchored on the
// base amount field 0125301.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_51(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_51",
                           kFehler, "303141", "0125301", "Einkünfte der unterstützten Person: Der Betrag der Bemessungsgrundlage für den Versorgungsfreibetrag laut Nummer 29 der Lohnsteuerbescheinigung und das maßgebende Kalenderjahr laut Nummer 30 der Lohnsteuerbescheinigung müssen zusammen angegeben werden (1. Angabemöglichkeit)."};
    // The pair holds the base amount 0125301 and its calendar year 0125601. The message requires
    // both or neither.
    static const List paar = fields({"0125301", "0125601"}, i, r);
    // partlyOf is the only condition here. Worked case: 0125301 filled and 0125601 empty raises
    // the error, while both filled or both empty raise nothing.
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 2 of the pairing check, numbered 303142.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_52(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_52",
                           kFehler, "303142", "0125302", "Einkünfte der unterstützten Person: Der Betrag der Bemessungsgrundlage für den Versorgungsfreibetrag laut Nummer 29 der Lohnsteuerbescheinigung und das maßgebende Kalenderjahr laut Nummer 30 der Lohnsteuerbescheinigung müssen zusammen angegeben werden (2. Angabemöglichkeit)."};
    // The amount comes first and the year second. Both end in 02, so a year from another entry
    // cannot complete this pair.
    static const List paar = fields({"0125302", "0125602"}, i, r);
    // A year given without an amount is also a partial pair and is reported, anchored on 0125302.
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 3, numbered 303143.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_53(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_53",
                           kFehler, "303143", "0125303", "Einkünfte der unterstützten Person: Der Betrag der Bemessungsgrundlage für den Versorgungsfreibetrag laut Nummer 29 der Lohnsteuerbescheinigung und das maßgebende Kalenderjahr laut Nummer 30 der Lohnsteuerbescheinigung müssen zusammen angegeben werden (3. Angabemöglichkeit)."};
    static const List paar = fields({"0125303", "0125603"}, i, r);
    // Worked case: 0125603 filled and 0125303 empty counts as partial and raises 303143, even
    // though no benefits are declared at all.
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 4 of the amount-and-year pairing.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_54(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_54",
                           kFehler, "303144", "0125304", "Einkünfte der unterstützten Person: Der Betrag der Bemessungsgrundlage für den Versorgungsfreibetrag laut Nummer 29 der Lohnsteuerbescheinigung und das maßgebende Kalenderjahr laut Nummer 30 der Lohnsteuerbescheinigung müssen zusammen angegeben werden (4. Angabemöglichkeit)."};
    // The two codes differ only in the fourth digit (3 versus 6), and the last two digits must
    // stay equal.
    static const List paar = fields({"0125304", "0125604"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 5, numbered 303145.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_55(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_55",
                           kFehler, "303145", "0125305", "Einkünfte der unterstützten Person: Der Betrag der Bemessungsgrundlage für den Versorgungsfreibetrag laut Nummer 29 der Lohnsteuerbescheinigung und das maßgebende Kalenderjahr laut Nummer 30 der Lohnsteuerbescheinigung müssen zusammen angegeben werden (5. Angabemöglichkeit)."};
    static const List paar = fields({"0125305", "0125605"}, i, r);
    // This rule does not look at the benefit fields. A complete pair with no benefits passes here
    // and is caught by method 43 instead.
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 6 of the pairing check.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_56(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_56",
                           kFehler, "303146", "0125306", "Einkünfte der unterstützten Person: Der Betrag der Bemessungsgrundlage für den Versorgungsfreibetrag laut Nummer 29 der Lohnsteuerbescheinigung und das maßgebende Kalenderjahr laut Nummer 30 der Lohnsteuerbescheinigung müssen zusammen angegeben werden (6. Angabemöglichkeit)."};
    static const List paar = fields({"0125306", "0125606"}, i, r);
    // Worked case: 0125306 = 800 with 0125606 filled passes, and removing the year alone turns it
    // into error 303146.
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 7, numbered 303147 and anchored on 0125307.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_57(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_57",
                           kFehler, "303147", "0125307", "Einkünfte der unterstützten Person: Der Betrag der Bemessungsgrundlage für den Versorgungsfreibetrag laut Nummer 29 der Lohnsteuerbescheinigung und das maßgebende Kalenderjahr laut Nummer 30 der Lohnsteuerbescheinigung müssen zusammen angegeben werden (7. Angabemöglichkeit)."};
    static const List paar = fields({"0125307", "0125607"}, i, r);
    // The result depends only on whether each field is present; the amount and the year value are
    // not compared.
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 8 of the pairing check.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_58(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_58",
                           kFehler, "303148", "0125308", "Einkünfte der unterstützten Person: Der Betrag der Bemessungsgrundlage für den Versorgungsfreibetrag laut Nummer 29 der Lohnsteuerbescheinigung und das maßgebende Kalenderjahr laut Nummer 30 der Lohnsteuerbescheinigung müssen zusammen angegeben werden (8. Angabemöglichkeit)."};
    static const List paar = fields({"0125308", "0125608"}, i, r);
    // Both empty is a valid, unused entry and produces no finding.
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 9, numbered 303149.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_59(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_59",
                           kFehler, "303149", "0125309", "Einkünfte der unterstützten Person: Der Betrag der Bemessungsgrundlage für den Versorgungsfreibetrag laut Nummer 29 der Lohnsteuerbescheinigung und das maßgebende Kalenderjahr laut Nummer 30 der Lohnsteuerbescheinigung müssen zusammen angegeben werden (9. Angabemöglichkeit)."};
    static const List paar = fields({"0125309", "0125609"}, i, r);
    // This pair is the same field set that method 107 requires in full when benefits are present.
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 10. Numbers continue to 303150, matching suffix 10.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_60(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_60",
                           kFehler, "303150", "0125310", "Einkünfte der unterstützten Person: Der Betrag der Bemessungsgrundlage für den Versorgungsfreibetrag laut Nummer 29 der Lohnsteuerbescheinigung und das maßgebende Kalenderjahr laut Nummer 30 der Lohnsteuerbescheinigung müssen zusammen angegeben werden (10. Angabemöglichkeit)."};
    static const List paar = fields({"0125310", "0125610"}, i, r);
    // Exactly one of 0125310 and 0125610 being filled is the failing case.
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 11 of the pairing check.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_61(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_61",
                           kFehler, "303151", "0125311", "Einkünfte der unterstützten Person: Der Betrag der Bemessungsgrundlage für den Versorgungsfreibetrag laut Nummer 29 der Lohnsteuerbescheinigung und das maßgebende Kalenderjahr laut Nummer 30 der Lohnsteuerbescheinigung müssen zusammen angegeben werden (11. Angabemöglichkeit)."};
    static const List paar = fields({"0125311", "0125611"}, i, r);
    // The list is static and is built once on the first call, like the other lists in this
    // namespace.
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 12, the last pairing check, numbered 303152.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_62(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_62",
                           kFehler, "303152", "0125312", "Einkünfte der unterstützten Person: Der Betrag der Bemessungsgrundlage für den Versorgungsfreibetrag laut Nummer 29 der Lohnsteuerbescheinigung und das maßgebende Kalenderjahr laut Nummer 30 der Lohnsteuerbescheinigung müssen zusammen angegeben werden (12. Angabemöglichkeit)."};
    static const List paar = fields({"0125312", "0125612"}, i, r);
    // Reported on the amount field 0125312, whichever of the two fields is missing.
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Reverse of method 39 for entry 1. Here the benefit field triggers the check, so the Rule is
// anchored on 0121301 and numbered 304351, and numbers rise to 304362 for entry 12.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_99(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_99",
                           kFehler, "304351", "0121301", "Einkünfte der unterstützten Person: Es wurden im Arbeitslohn enthaltene Versorgungsbezüge angegeben, die Bemessungsgrundlage für den Versorgungsfreibetrag laut Nummer 29 der Lohnsteuerbescheinigung und / oder das maßgebliche Jahr des Versorgungsbeginns laut Nummer 30 der Lohnsteuerbescheinigung wurden jedoch nicht erklärt (1. Angabemöglichkeit)."};
    // Only the 01213xx benefit field is listed, so a value in 0121201 alone does not trigger this
    // rule.
    static const List bezuege = fields({"0121301"}, i, r);
    // Base and year are checked as one list. The message says either one missing ("and / or") is
    // enough for the error.
    static const List basisUndJahr = fields({"0125301", "0125601"}, i, r);
    // Worked case: 0121301 filled, 0125301 filled and 0125601 empty leaves the list incomplete and
    // raises 304351. The same input also fails method 51.
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(bezuege), notAllOf(basisUndJahr)));
}

// Entry 2 of the benefits-without-base-or-year check. From here the signature wraps onto two
// lines, with no change in behaviour.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_100(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_100",
                           kFehler, "304352", "0121302", "Einkünfte der unterstützten Person: Es wurden im Arbeitslohn enthaltene Versorgungsbezüge angegeben, die Bemessungsgrundlage für den Versorgungsfreibetrag laut Nummer 29 der Lohnsteuerbescheinigung und / oder das maßgebliche Jahr des Versorgungsbeginns laut Nummer 30 der Lohnsteuerbescheinigung wurden jedoch nicht erklärt (2. Angabemöglichkeit)."};
    // Suffix 02 ties this benefit field to base 0125302 and year 0125602.
    static const List bezuege = fields({"0121302"}, i, r);
    static const List basisUndJahr = fields({"0125302", "0125602"}, i, r);
    // Worked case: 0121302 filled with both 0125302 and 0125602 empty raises 304352, while both
    // filled raises nothing.
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(bezuege), notAllOf(basisUndJahr)));
}

// Entry 3, numbered 304353 and anchored on 0121303.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_101(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_101",
                           kFehler, "304353", "0121303", "Einkünfte der unterstützten Person: Es wurden im Arbeitslohn enthaltene Versorgungsbezüge angegeben, die Bemessungsgrundlage für den Versorgungsfreibetrag laut Nummer 29 der Lohnsteuerbescheinigung und / oder das maßgebliche Jahr des Versorgungsbeginns laut Nummer 30 der Lohnsteuerbescheinigung wurden jedoch nicht erklärt (3. Angabemöglichkeit)."};
    static const List bezuege = fields({"0121303"}, i, r);
    // The list must hold the same codes as the pair in method 53, so the two rules agree on what a
    // complete entry is.
    static const List basisUndJahr = fields({"0125303", "0125603"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(bezuege), notAllOf(basisUndJahr)));
}

// Entry 4 of this group.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_102(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_102",
                           kFehler, "304354", "0121304", "Einkünfte der unterstützten Person: Es wurden im Arbeitslohn enthaltene Versorgungsbezüge angegeben, die Bemessungsgrundlage für den Versorgungsfreibetrag laut Nummer 29 der Lohnsteuerbescheinigung und / oder das maßgebliche Jahr des Versorgungsbeginns laut Nummer 30 der Lohnsteuerbescheinigung wurden jedoch nicht erklärt (4. Angabemöglichkeit)."};
    static const List bezuege = fields({"0121304"}, i, r);
    static const List basisUndJahr = fields({"0125304", "0125604"}, i, r);
    // An empty 0121304 makes allOf fail, so nothing is checked about base or year for this entry.
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(bezuege), notAllOf(basisUndJahr)));
}

// Entry 5, numbered 304355.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_103(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_103",
                           kFehler, "304355", "0121305", "Einkünfte der unterstützten Person: Es wurden im Arbeitslohn enthaltene Versorgungsbezüge angegeben, die Bemessungsgrundlage für den Versorgungsfreibetrag laut Nummer 29 der Lohnsteuerbescheinigung und / oder das maßgebliche Jahr des Versorgungsbeginns laut Nummer 30 der Lohnsteuerbescheinigung wurden jedoch nicht erklärt (5. Angabemöglichkeit)."};
    static const List bezuege = fields({"0121305"}, i, r);
    // Worked case: only 0125605 missing still leaves the list incomplete, so 304355 is raised on
    // 0121305.
    static const List basisUndJahr = fields({"0125305", "0125605"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(bezuege), notAllOf(basisUndJahr)));
}

// Entry 6 of the benefits check.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_104(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_104",
                           kFehler, "304356", "0121306", "Einkünfte der unterstützten Person: Es wurden im Arbeitslohn enthaltene Versorgungsbezüge angegeben, die Bemessungsgrundlage für den Versorgungsfreibetrag laut Nummer 29 der Lohnsteuerbescheinigung und / oder das maßgebliche Jahr des Versorgungsbeginns laut Nummer 30 der Lohnsteuerbescheinigung wurden jedoch nicht erklärt (6. Angabemöglichkeit)."};
    static const List bezuege = fields({"0121306"}, i, r);
    static const List basisUndJahr = fields({"0125306", "0125606"}, i, r);
    // The base and the year are each required here, unlike method 44, which needs only one of the
    // benefit fields when a base is given.
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(bezuege), notAllOf(basisUndJahr)));
}

// Entry 7, numbered 304357.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_105(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_105",
                           kFehler, "304357", "0121307", "Einkünfte der unterstützten Person: Es wurden im Arbeitslohn enthaltene Versorgungsbezüge angegeben, die Bemessungsgrundlage für den Versorgungsfreibetrag laut Nummer 29 der Lohnsteuerbescheinigung und / oder das maßgebliche Jahr des Versorgungsbeginns laut Nummer 30 der Lohnsteuerbescheinigung wurden jedoch nicht erklärt (7. Angabemöglichkeit)."};
    static const List bezuege = fields({"0121307"}, i, r);
    // Suffix 07 must match across these three codes for the entry to be checked against itself.
    static const List basisUndJahr = fields({"0125307", "0125607"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(bezuege), notAllOf(basisUndJahr)));
}

// Entry 8 of this group.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_106(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_106",
                           kFehler, "304358", "0121308", "Einkünfte der unterstützten Person: Es wurden im Arbeitslohn enthaltene Versorgungsbezüge angegeben, die Bemessungsgrundlage für den Versorgungsfreibetrag laut Nummer 29 der Lohnsteuerbescheinigung und / oder das maßgebliche Jahr des Versorgungsbeginns laut Nummer 30 der Lohnsteuerbescheinigung wurden jedoch nicht erklärt (8. Angabemöglichkeit)."};
    static const List bezuege = fields({"0121308"}, i, r);
    static const List basisUndJahr = fields({"0125308", "0125608"}, i, r);
    // A value in 0121208 with no base and no year passes this rule, because only 0121308 is listed
    // as the trigger.
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(bezuege), notAllOf(basisUndJahr)));
}

// Entry 9, numbered 304359.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_107(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_107",
                           kFehler, "304359", "0121309", "Einkünfte der unterstützten Person: Es wurden im Arbeitslohn enthaltene Versorgungsbezüge angegeben, die Bemessungsgrundlage für den Versorgungsfreibetrag laut Nummer 29 der Lohnsteuerbescheinigung und / oder das maßgebliche Jahr des Versorgungsbeginns laut Nummer 30 der Lohnsteuerbescheinigung wurden jedoch nicht erklärt (9. Angabemöglichkeit)."};
    static const List bezuege = fields({"0121309"}, i, r);
    // These codes are the same pair that method 59 checks for completeness.
    static const List basisUndJahr = fields({"0125309", "0125609"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(bezuege), notAllOf(basisUndJahr)));
}

// Entry 10, anchored on 0121310.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_108(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_108",
                           kFehler, "304360", "0121310", "Einkünfte der unterstützten Person: Es wurden im Arbeitslohn enthaltene Versorgungsbezüge angegeben, die Bemessungsgrundlage für den Versorgungsfreibetrag laut Nummer 29 der Lohnsteuerbescheinigung und / oder das maßgebliche Jahr des Versorgungsbeginns laut Nummer 30 der Lohnsteuerbescheinigung wurden jedoch nicht erklärt (10. Angabemöglichkeit)."};
    static const List bezuege = fields({"0121310"}, i, r);
    static const List basisUndJahr = fields({"0125310", "0125610"}, i, r);
    // Worked case: 0121310 filled with base 0125310 present and year 0125610 present gives a
    // complete list, and no error is raised.
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(bezuege), notAllOf(basisUndJahr)));
}

// Entry 11 of the benefits check, numbered 304361.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_109(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_109",
                           kFehler, "304361", "0121311", "Einkünfte der unterstützten Person: Es wurden im Arbeitslohn enthaltene Versorgungsbezüge angegeben, die Bemessungsgrundlage für den Versorgungsfreibetrag laut Nummer 29 der Lohnsteuerbescheinigung und / oder das maßgebliche Jahr des Versorgungsbeginns laut Nummer 30 der Lohnsteuerbescheinigung wurden jedoch nicht erklärt (11. Angabemöglichkeit)."};
    static const List bezuege = fields({"0121311"}, i, r);
    // Suffix 11 on both members keeps them with benefit field 0121311.
    static const List basisUndJahr = fields({"0125311", "0125611"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(bezuege), notAllOf(basisUndJahr)));
}

// Entry 12, the last method, numbered 304362.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_110(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_110",
                           kFehler, "304362", "0121312", "Einkünfte der unterstützten Person: Es wurden im Arbeitslohn enthaltene Versorgungsbezüge angegeben, die Bemessungsgrundlage für den Versorgungsfreibetrag laut Nummer 29 der Lohnsteuerbescheinigung und / oder das maßgebliche Jahr des Versorgungsbeginns laut Nummer 30 der Lohnsteuerbescheinigung wurden jedoch nicht erklärt (12. Angabemöglichkeit)."};
    static const List bezuege = fields({"0121312"}, i, r);
    static const List basisUndJahr = fields({"0125312", "0125612"}, i, r);
    // Raised when 0121312 is present and at least one of 0125312 or 0125612 is missing.
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(bezuege), notAllOf(basisUndJahr)));
}

} // namespace quor_10_2018
