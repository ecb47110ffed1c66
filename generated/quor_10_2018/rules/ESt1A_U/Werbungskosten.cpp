// A supported person's work-related expenses on wages and on pension benefits: period and amount
// together, per entry.

#include "generated/quor_10_2018/rules/ESt1A_U/Unterhalt.h"

namespace quor_10_2018 {

using namespace unterhalt;

// Checks the first of twelve wage-side entries; entry n of this group reads the pair 01214nn and
// 01215nn, so here n is 01 and the pair is 0121401 with 0121501.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_111(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    // As a function-local static, the Rule is constructed on the first call only and reused by
    // every later call; its arguments are the rule path, severity kFehler, error number 303201 and
    // the field 0121401 the message is tied to, which here is the first field of the pair.
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_111",
                           kFehler, "303201", "0121401", "Einkünfte der unterstützten Person: Bei den Werbungskosten zum Arbeitslohn müssen Zeitraum und Betrag gemeinsam angegeben werden (1. Angabemöglichkeit)."};
    // Both codes are combined with i and r in the same way in every rule of this file; only the
    // two seven-digit codes differ from one rule to the next.
    static const List paar = fields({"0121401", "0121501"}, i, r);
    // index and kPersonen are forwarded to pruefe unchanged, and the condition handed over is
    // present applied to partlyOf of this one pair, so no field outside the pair enters this
    // rule's condition.
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Second wage entry: in this group the error number's last two digits equal the entry number, so
// entry 2 gives 303202, and the message ends in the matching ordinal, 2. Angabemöglichkeit.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_112(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_112",
                           kFehler, "303202", "0121402", "Einkünfte der unterstützten Person: Bei den Werbungskosten zum Arbeitslohn müssen Zeitraum und Betrag gemeinsam angegeben werden (2. Angabemöglichkeit)."};
    // Pair for entry 2 is 0121402 and 0121502; the first code is the same one the Rule names as
    // its field.
    static const List paar = fields({"0121402", "0121502"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 3 of the wage group, error 303203 on the pair 0121403 and 0121503.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_113(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_113",
                           kFehler, "303203", "0121403", "Einkünfte der unterstützten Person: Bei den Werbungskosten zum Arbeitslohn müssen Zeitraum und Betrag gemeinsam angegeben werden (3. Angabemöglichkeit)."};
    static const List paar = fields({"0121403", "0121503"}, i, r);
    // Each rule builds its own List and its own call, so a change to how a pair is checked has to
    // be made in all twenty-four functions of this file.
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 4: fields 0121404 and 0121504, error 303204; the body matches entry 1 apart from these
// codes.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_114(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_114",
                           kFehler, "303204", "0121404", "Einkünfte der unterstützten Person: Bei den Werbungskosten zum Arbeitslohn müssen Zeitraum und Betrag gemeinsam angegeben werden (4. Angabemöglichkeit)."};
    static const List paar = fields({"0121404", "0121504"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 5: 0121405 with 0121505, reported as 303205.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_115(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_115",
                           kFehler, "303205", "0121405", "Einkünfte der unterstützten Person: Bei den Werbungskosten zum Arbeitslohn müssen Zeitraum und Betrag gemeinsam angegeben werden (5. Angabemöglichkeit)."};
    static const List paar = fields({"0121405", "0121505"}, i, r);
    // The static List is initialised once even if several threads reach it at the same time, which
    // the language guarantees for function-local statics.
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 6: 0121406 with 0121506, error 303206.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_116(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_116",
                           kFehler, "303206", "0121406", "Einkünfte der unterstützten Person: Bei den Werbungskosten zum Arbeitslohn müssen Zeitraum und Betrag gemeinsam angegeben werden (6. Angabemöglichkeit)."};
    static const List paar = fields({"0121406", "0121506"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 7 traced through the numbering: n = 07 gives 0121407 and 0121507 as the pair, 303207 as
// the error and 7. Angabemöglichkeit in the message.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_117(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_117",
                           kFehler, "303207", "0121407", "Einkünfte der unterstützten Person: Bei den Werbungskosten zum Arbeitslohn müssen Zeitraum und Betrag gemeinsam angegeben werden (7. Angabemöglichkeit)."};
    static const List paar = fields({"0121407", "0121507"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 8: 0121408 with 0121508, error 303208.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_118(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_118",
                           kFehler, "303208", "0121408", "Einkünfte der unterstützten Person: Bei den Werbungskosten zum Arbeitslohn müssen Zeitraum und Betrag gemeinsam angegeben werden (8. Angabemöglichkeit)."};
    static const List paar = fields({"0121408", "0121508"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 9: 0121409 with 0121509, error 303209.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_119(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_119",
                           kFehler, "303209", "0121409", "Einkünfte der unterstützten Person: Bei den Werbungskosten zum Arbeitslohn müssen Zeitraum und Betrag gemeinsam angegeben werden (9. Angabemöglichkeit)."};
    static const List paar = fields({"0121409", "0121509"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 10: the entry number now fills both final digits, giving 0121410 and 0121510 with error
// 303210.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_120(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_120",
                           kFehler, "303210", "0121410", "Einkünfte der unterstützten Person: Bei den Werbungskosten zum Arbeitslohn müssen Zeitraum und Betrag gemeinsam angegeben werden (10. Angabemöglichkeit)."};
    static const List paar = fields({"0121410", "0121510"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 11: 0121411 with 0121511, error 303211.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_121(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_121",
                           kFehler, "303211", "0121411", "Einkünfte der unterstützten Person: Bei den Werbungskosten zum Arbeitslohn müssen Zeitraum und Betrag gemeinsam angegeben werden (11. Angabemöglichkeit)."};
    static const List paar = fields({"0121411", "0121511"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 12 is the last wage-side entry; its pair 0121412 and 0121512 and error 303212 close this
// group's ranges.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_122(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_122",
                           kFehler, "303212", "0121412", "Einkünfte der unterstützten Person: Bei den Werbungskosten zum Arbeitslohn müssen Zeitraum und Betrag gemeinsam angegeben werden (12. Angabemöglichkeit)."};
    static const List paar = fields({"0121412", "0121512"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// First of twelve entries for pension benefits; here entry n reads 01254nn and 01255nn, and the
// error number is 303220 plus n, so entry 1 gives 303221, not 303201.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_123(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_123",
                           kFehler, "303221", "0125401", "Einkünfte der unterstützten Person: Bei den Werbungskosten zu Versorgungsbezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (1. Angabemöglichkeit)."};
    // Pair for pension entry 1 is 0125401 and 0125501, the same shape as the wage pairs with 25 in
    // place of 21 in the third and fourth digits.
    static const List paar = fields({"0125401", "0125501"}, i, r);
    // Uses the same kPersonen and the same condition expression as the wage checks, so wage and
    // pension entries are checked by identical calls.
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Pension entry 2: 0125402 with 0125502, error 303222.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_124(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_124",
                           kFehler, "303222", "0125402", "Einkünfte der unterstützten Person: Bei den Werbungskosten zu Versorgungsbezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (2. Angabemöglichkeit)."};
    static const List paar = fields({"0125402", "0125502"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Pension entry 3: 0125403 with 0125503, error 303223.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_125(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_125",
                           kFehler, "303223", "0125403", "Einkünfte der unterstützten Person: Bei den Werbungskosten zu Versorgungsbezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (3. Angabemöglichkeit)."};
    static const List paar = fields({"0125403", "0125503"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Pension entry 4: 0125404 with 0125504, error 303224.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_126(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_126",
                           kFehler, "303224", "0125404", "Einkünfte der unterstützten Person: Bei den Werbungskosten zu Versorgungsbezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (4. Angabemöglichkeit)."};
    static const List paar = fields({"0125404", "0125504"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Pension entry 5: 0125405 with 0125505, error 303225.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_127(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_127",
                           kFehler, "303225", "0125405", "Einkünfte der unterstützten Person: Bei den Werbungskosten zu Versorgungsbezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (5. Angabemöglichkeit)."};
    static const List paar = fields({"0125405", "0125505"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Pension entry 6: 0125406 with 0125506, error 303226.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_128(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_128",
                           kFehler, "303226", "0125406", "Einkünfte der unterstützten Person: Bei den Werbungskosten zu Versorgungsbezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (6. Angabemöglichkeit)."};
    static const List paar = fields({"0125406", "0125506"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Pension entry 7: 0125407 with 0125507, error 303227.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_129(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_129",
                           kFehler, "303227", "0125407", "Einkünfte der unterstützten Person: Bei den Werbungskosten zu Versorgungsbezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (7. Angabemöglichkeit)."};
    static const List paar = fields({"0125407", "0125507"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_130(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_130",
                           kFehler, "303228", "0125508", "Einkünfte der unterstützten Person: Bei den Werbungskosten zu Versorgungsbezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (8. Angabemöglichkeit)."};
    // Pension entry 8 pairs 0125408 with 0125508 under error 303228.
    static const List paar = fields({"0125408", "0125508"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Pension entry 9: 0125409 with 0125509, error 303229.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_131(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_131",
                           kFehler, "303229", "0125409", "Einkünfte der unterstützten Person: Bei den Werbungskosten zu Versorgungsbezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (9. Angabemöglichkeit)."};
    static const List paar = fields({"0125409", "0125509"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Pension entry 10: 0125410 with 0125510, error 303230, that is 303220 plus 10.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_132(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_132",
                           kFehler, "303230", "0125410", "Einkünfte der unterstützten Person: Bei den Werbungskosten zu Versorgungsbezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (10. Angabemöglichkeit)."};
    static const List paar = fields({"0125410", "0125510"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Pension entry 11: 0125411 with 0125511, error 303231.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_133(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_133",
                           kFehler, "303231", "0125411", "Einkünfte der unterstützten Person: Bei den Werbungskosten zu Versorgungsbezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (11. Angabemöglichkeit)."};
    static const List paar = fields({"0125411", "0125511"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Last pension entry: n = 12 gives 0125412 with 0125512 and error 303232, the top of the 303221 to
// 303232 range.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_134(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_134",
                           kFehler, "303232", "0125412", "Einkünfte der unterstützten Person: Bei den Werbungskosten zu Versorgungsbezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (12. Angabemöglichkeit)."};
    static const List paar = fields({"0125412", "0125512"}, i, r);
    // Like every rule here the function returns nothing, so any finding can only leave through
    // ctx, which pruefe receives.
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

} // namespace quor_10_2018
