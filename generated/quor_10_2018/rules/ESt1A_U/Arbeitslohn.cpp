// A supported person's gross wages and the pension benefits contained in them: period and amount
// together, and no pension benefits without wages, per entry.

#include "generated/quor_10_2018/rules/ESt1A_U/Unterhalt.h"

namespace quor_10_2018 {

using namespace unterhalt;

// The wage-pair checks use suffixes 3 to 14 for entries 1 to 12. Entry n uses suffix n+2, error
// code 303000+n and the fields 01210nn and 01211nn, where nn is the entry number written as two
// digits. So entry 1 gives code 303001 with fields 0121001 and 0121101.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_3(MainValidatorController& ctx, const std::vector<int>& index) {
    // The function-local static Rule is built on the first call and reused on later calls. Its
    // arguments are, in order: the rule path ending in this method's name, the severity kFehler,
    // the error code, a field id equal to the first field of the pair below, and the message text.
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_3",
                           kFehler, "303001", "0121001", "Einkünfte der unterstützten Person: Beim Bruttoarbeitslohn müssen Zeitraum und Betrag (gegebenenfalls mit \"0\") gemeinsam angegeben werden (1. Angabemöglichkeit)."};
    // The pair is also a function-local static, so fields runs only on the first call. Every later
    // call reuses the same List, built from the same i and r.
    static const List paar = fields({"0121001", "0121101"}, i, r);
    // present is evaluated with ctx before pruefe starts, and pruefe then receives the same ctx,
    // the caller's index unchanged, this Rule and kPersonen. The message states the condition
    // being enforced: period and amount must be given together, with "0" where applicable.
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 2 of the wage checks uses suffix 4, code 303002 and the pair 0121002 and 0121102. Apart
// from these digits and the ordinal in the message, the body matches entry 1 line for line.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_4(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_4",
                           kFehler, "303002", "0121002", "Einkünfte der unterstützten Person: Beim Bruttoarbeitslohn müssen Zeitraum und Betrag (gegebenenfalls mit \"0\") gemeinsam angegeben werden (2. Angabemöglichkeit)."};
    // The Rule's field id 0121002 equals the first field of this pair. When editing one, keep the
    // other in step so that the pattern held by every pair check in this file survives.
    static const List paar = fields({"0121002", "0121102"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 3 uses suffix 5, code 303003 and the pair 0121003 and 0121103. The message ends in "(3.
// Angabemöglichkeit)", the entry number written as an ordinal.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_5(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_5",
                           kFehler, "303003", "0121003", "Einkünfte der unterstützten Person: Beim Bruttoarbeitslohn müssen Zeitraum und Betrag (gegebenenfalls mit \"0\") gemeinsam angegeben werden (3. Angabemöglichkeit)."};
    static const List paar = fields({"0121003", "0121103"}, i, r);
    // present and pruefe are handed the one controller the caller passes in, so both work against
    // the same ctx within a single call.
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 4 uses suffix 6, code 303004 and the pair 0121004 and 0121104. The suffix stays two above
// the entry number: 6 minus 2 gives 4.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_6(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_6",
                           kFehler, "303004", "0121004", "Einkünfte der unterstützten Person: Beim Bruttoarbeitslohn müssen Zeitraum und Betrag (gegebenenfalls mit \"0\") gemeinsam angegeben werden (4. Angabemöglichkeit)."};
    // Because the List is a function-local static, its initialization happens once, and since
    // C++11 that first initialization is guarded against concurrent first calls.
    static const List paar = fields({"0121004", "0121104"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 5 uses suffix 7, code 303005 and the pair 0121005 and 0121105. The last two digits of the
// code and of both field ids are the entry number, 05.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_7(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_7",
                           kFehler, "303005", "0121005", "Einkünfte der unterstützten Person: Beim Bruttoarbeitslohn müssen Zeitraum und Betrag (gegebenenfalls mit \"0\") gemeinsam angegeben werden (5. Angabemöglichkeit)."};
    static const List paar = fields({"0121005", "0121105"}, i, r);
    // index is only forwarded to pruefe; this method reads nothing from it itself.
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 6 uses suffix 8, code 303006 and the pair 0121006 and 0121106.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_8(MainValidatorController& ctx, const std::vector<int>& index) {
    // The escaped quotes put a quoted 0 into the message text. Only the wage messages carry this
    // hint; the pension-pair messages from suffix 27 onward do not.
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_8",
                           kFehler, "303006", "0121006", "Einkünfte der unterstützten Person: Beim Bruttoarbeitslohn müssen Zeitraum und Betrag (gegebenenfalls mit \"0\") gemeinsam angegeben werden (6. Angabemöglichkeit)."};
    static const List paar = fields({"0121006", "0121106"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 7 uses suffix 9, code 303007 and the pair 0121007 and 0121107.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_9(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_9",
                           kFehler, "303007", "0121007", "Einkünfte der unterstützten Person: Beim Bruttoarbeitslohn müssen Zeitraum und Betrag (gegebenenfalls mit \"0\") gemeinsam angegeben werden (7. Angabemöglichkeit)."};
    // The pair keeps the order 01210nn then 01211nn, matching the order in the other wage checks.
    static const List paar = fields({"0121007", "0121107"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 8 uses suffix 10, code 303008 and the pair 0121008 and 0121108. From here the method
// suffix has two digits, while the entry number inside the field ids stays zero-padded as 08.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_10(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_10",
                           kFehler, "303008", "0121008", "Einkünfte der unterstützten Person: Beim Bruttoarbeitslohn müssen Zeitraum und Betrag (gegebenenfalls mit \"0\") gemeinsam angegeben werden (8. Angabemöglichkeit)."};
    static const List paar = fields({"0121008", "0121108"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 9 uses suffix 11, code 303009 and the pair 0121009 and 0121109.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_11(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_11",
                           kFehler, "303009", "0121009", "Einkünfte der unterstützten Person: Beim Bruttoarbeitslohn müssen Zeitraum und Betrag (gegebenenfalls mit \"0\") gemeinsam angegeben werden (9. Angabemöglichkeit)."};
    static const List paar = fields({"0121009", "0121109"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 10 uses suffix 12, code 303010 and the pair 0121010 and 0121110. The padding zero drops
// out, so 10 fills both last places of the code and of each field id.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_12(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_12",
                           kFehler, "303010", "0121010", "Einkünfte der unterstützten Person: Beim Bruttoarbeitslohn müssen Zeitraum und Betrag (gegebenenfalls mit \"0\") gemeinsam angegeben werden (10. Angabemöglichkeit)."};
    static const List paar = fields({"0121010", "0121110"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 11 uses suffix 13, code 303011 and the pair 0121011 and 0121111.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_13(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_13",
                           kFehler, "303011", "0121011", "Einkünfte der unterstützten Person: Beim Bruttoarbeitslohn müssen Zeitraum und Betrag (gegebenenfalls mit \"0\") gemeinsam angegeben werden (11. Angabemöglichkeit)."};
    static const List paar = fields({"0121011", "0121111"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 12 is the last wage pair, with suffix 14, code 303012 and the pair 0121012 and 0121112.
// The fehlend field of the entry-12 cross-check in method 98 is 0121112, the second field of this
// pair.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_14(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_14",
                           kFehler, "303012", "0121012", "Einkünfte der unterstützten Person: Beim Bruttoarbeitslohn müssen Zeitraum und Betrag (gegebenenfalls mit \"0\") gemeinsam angegeben werden (12. Angabemöglichkeit)."};
    static const List paar = fields({"0121012", "0121112"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// The pension-pair checks use suffixes 27 to 38 for entries 1 to 12. Entry n uses suffix n+26,
// code 303100+n and the fields 01212nn and 01213nn. So entry 1 gives code 303101 with 0121201 and
// 0121301. As in the wage checks, the Rule's field id is the first field of the pair.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_27(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_27",
                           kFehler, "303101", "0121201", "Einkünfte der unterstützten Person: Bei den im Bruttoarbeitslohn enthaltenen Versorgungsbezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (1. Angabemöglichkeit)."};
    // The shape matches the wage-pair checks: a static two-field List handed to partlyOf. Only the
    // field ids and the Rule tell pension pairs apart from wage pairs.
    static const List paar = fields({"0121201", "0121301"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 2 uses suffix 28, code 303102 and the pair 0121202 and 0121302; 28 minus 26 gives the
// entry number 2.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_28(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_28",
                           kFehler, "303102", "0121202", "Einkünfte der unterstützten Person: Bei den im Bruttoarbeitslohn enthaltenen Versorgungsbezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (2. Angabemöglichkeit)."};
    static const List paar = fields({"0121202", "0121302"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 3 uses suffix 29, code 303103 and the pair 0121203 and 0121303.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_29(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_29",
                           kFehler, "303103", "0121203", "Einkünfte der unterstützten Person: Bei den im Bruttoarbeitslohn enthaltenen Versorgungsbezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (3. Angabemöglichkeit)."};
    static const List paar = fields({"0121203", "0121303"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 4 uses suffix 30, code 303104 and the pair 0121204 and 0121304.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_30(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_30",
                           kFehler, "303104", "0121204", "Einkünfte der unterstützten Person: Bei den im Bruttoarbeitslohn enthaltenen Versorgungsbezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (4. Angabemöglichkeit)."};
    static const List paar = fields({"0121204", "0121304"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 5 uses suffix 31, code 303105 and the pair 0121205 and 0121305. The field 0121305 is also
// the gegeben field of the entry-5 cross-check in method 91.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_31(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_31",
                           kFehler, "303105", "0121205", "Einkünfte der unterstützten Person: Bei den im Bruttoarbeitslohn enthaltenen Versorgungsbezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (5. Angabemöglichkeit)."};
    static const List paar = fields({"0121205", "0121305"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 6 uses suffix 32, code 303106 and the pair 0121206 and 0121306.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_32(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_32",
                           kFehler, "303106", "0121206", "Einkünfte der unterstützten Person: Bei den im Bruttoarbeitslohn enthaltenen Versorgungsbezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (6. Angabemöglichkeit)."};
    static const List paar = fields({"0121206", "0121306"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 7 uses suffix 33, code 303107 and the pair 0121207 and 0121307.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_33(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_33",
                           kFehler, "303107", "0121207", "Einkünfte der unterstützten Person: Bei den im Bruttoarbeitslohn enthaltenen Versorgungsbezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (7. Angabemöglichkeit)."};
    static const List paar = fields({"0121207", "0121307"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 8 uses suffix 34, code 303108 and the pair 0121208 and 0121308.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_34(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_34",
                           kFehler, "303108", "0121208", "Einkünfte der unterstützten Person: Bei den im Bruttoarbeitslohn enthaltenen Versorgungsbezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (8. Angabemöglichkeit)."};
    static const List paar = fields({"0121208", "0121308"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 9 uses suffix 35, code 303109 and the pair 0121209 and 0121309.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_35(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_35",
                           kFehler, "303109", "0121209", "Einkünfte der unterstützten Person: Bei den im Bruttoarbeitslohn enthaltenen Versorgungsbezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (9. Angabemöglichkeit)."};
    static const List paar = fields({"0121209", "0121309"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 10 uses suffix 36, code 303110 and the pair 0121210 and 0121310.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_36(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_36",
                           kFehler, "303110", "0121210", "Einkünfte der unterstützten Person: Bei den im Bruttoarbeitslohn enthaltenen Versorgungsbezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (10. Angabemöglichkeit)."};
    static const List paar = fields({"0121210", "0121310"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 11 uses suffix 37, code 303111 and the pair 0121211 and 0121311.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_37(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_37",
                           kFehler, "303111", "0121211", "Einkünfte der unterstützten Person: Bei den im Bruttoarbeitslohn enthaltenen Versorgungsbezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (11. Angabemöglichkeit)."};
    static const List paar = fields({"0121211", "0121311"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 12 uses suffix 38, code 303112 and the pair 0121212 and 0121312, ending the pension-pair
// range.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_38(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_38",
                           kFehler, "303112", "0121212", "Einkünfte der unterstützten Person: Bei den im Bruttoarbeitslohn enthaltenen Versorgungsbezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (12. Angabemöglichkeit)."};
    static const List paar = fields({"0121212", "0121312"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// This is the cross-check for entry 1, whose message says pension benefits were given but gross
// wages were not. Suffixes 87 to 98 map to entries 1 to 12 with code 304310+n. gegeben holds
// 01213nn, the second field of the entry's pension pair. fehlend holds 01211nn, the second field
// of the entry's wage pair, not 01210nn.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_87(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_87",
                           kFehler, "304311", "0121301", "Einkünfte der unterstützten Person: Es wurden die im Arbeitslohn enthaltenen Versorgungsbezüge angegeben, der Bruttoarbeitslohn wurde jedoch nicht erklärt (1. Angabemöglichkeit)."};
    // gegeben and fehlend are separate single-field static Lists. Each is built once on the first
    // call, from the same i and r as every other List in the file.
    static const List gegeben = fields({"0121301"}, i, r);
    static const List fehlend = fields({"0121101"}, i, r);
    // allOf(gegeben) and noneOf(fehlend) are both handed to present together with ctx. The message
    // describes the case they combine: benefits present, wages absent.
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Entry 2 uses suffix 88, code 304312, gegeben 0121302 and fehlend 0121102. The code is 304310
// plus the entry number, so 2 gives 304312.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_88(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_88",
                           kFehler, "304312", "0121302", "Einkünfte der unterstützten Person: Es wurden die im Arbeitslohn enthaltenen Versorgungsbezüge angegeben, der Bruttoarbeitslohn wurde jedoch nicht erklärt (2. Angabemöglichkeit)."};
    static const List gegeben = fields({"0121302"}, i, r);
    static const List fehlend = fields({"0121102"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Entry 3 uses suffix 89, code 304313, gegeben 0121303 and fehlend 0121103.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_89(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_89",
                           kFehler, "304313", "0121303", "Einkünfte der unterstützten Person: Es wurden die im Arbeitslohn enthaltenen Versorgungsbezüge angegeben, der Bruttoarbeitslohn wurde jedoch nicht erklärt (3. Angabemöglichkeit)."};
    static const List gegeben = fields({"0121303"}, i, r);
    static const List fehlend = fields({"0121103"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Entry 4 uses suffix 90, code 304314, gegeben 0121304 and fehlend 0121104.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_90(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_90",
                           kFehler, "304314", "0121304", "Einkünfte der unterstützten Person: Es wurden die im Arbeitslohn enthaltenen Versorgungsbezüge angegeben, der Bruttoarbeitslohn wurde jedoch nicht erklärt (4. Angabemöglichkeit)."};
    static const List gegeben = fields({"0121304"}, i, r);
    static const List fehlend = fields({"0121104"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Entry 5 uses suffix 91, code 304315, gegeben 0121305 and fehlend 0121105. The suffix minus 86
// gives 5, and the code 304310 plus 5 gives 304315.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_91(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_91",
                           kFehler, "304315", "0121305", "Einkünfte der unterstützten Person: Es wurden die im Arbeitslohn enthaltenen Versorgungsbezüge angegeben, der Bruttoarbeitslohn wurde jedoch nicht erklärt (5. Angabemöglichkeit)."};
    static const List gegeben = fields({"0121305"}, i, r);
    static const List fehlend = fields({"0121105"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Entry 6 uses suffix 92, code 304316, gegeben 0121306 and fehlend 0121106.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_92(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_92",
                           kFehler, "304316", "0121306", "Einkünfte der unterstützten Person: Es wurden die im Arbeitslohn enthaltenen Versorgungsbezüge angegeben, der Bruttoarbeitslohn wurde jedoch nicht erklärt (6. Angabemöglichkeit)."};
    static const List gegeben = fields({"0121306"}, i, r);
    static const List fehlend = fields({"0121106"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Entry 7 uses suffix 93, code 304317, gegeben 0121307 and fehlend 0121107.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_93(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_93",
                           kFehler, "304317", "0121307", "Einkünfte der unterstützten Person: Es wurden die im Arbeitslohn enthaltenen Versorgungsbezüge angegeben, der Bruttoarbeitslohn wurde jedoch nicht erklärt (7. Angabemöglichkeit)."};
    static const List gegeben = fields({"0121307"}, i, r);
    static const List fehlend = fields({"0121107"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Entry 8 uses suffix 94, code 304318, gegeben 0121308 and fehlend 0121108.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_94(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_94",
                           kFehler, "304318", "0121308", "Einkünfte der unterstützten Person: Es wurden die im Arbeitslohn enthaltenen Versorgungsbezüge angegeben, der Bruttoarbeitslohn wurde jedoch nicht erklärt (8. Angabemöglichkeit)."};
    static const List gegeben = fields({"0121308"}, i, r);
    static const List fehlend = fields({"0121108"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Entry 9 uses suffix 95, code 304319, gegeben 0121309 and fehlend 0121109.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_95(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_95",
                           kFehler, "304319", "0121309", "Einkünfte der unterstützten Person: Es wurden die im Arbeitslohn enthaltenen Versorgungsbezüge angegeben, der Bruttoarbeitslohn wurde jedoch nicht erklärt (9. Angabemöglichkeit)."};
    static const List gegeben = fields({"0121309"}, i, r);
    static const List fehlend = fields({"0121109"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Entry 10 uses suffix 96, code 304320, gegeben 0121310 and fehlend 0121110. Here the code's last
// two digits are 20, not the entry number, because of the offset of 10.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_96(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_96",
                           kFehler, "304320", "0121310", "Einkünfte der unterstützten Person: Es wurden die im Arbeitslohn enthaltenen Versorgungsbezüge angegeben, der Bruttoarbeitslohn wurde jedoch nicht erklärt (10. Angabemöglichkeit)."};
    static const List gegeben = fields({"0121310"}, i, r);
    static const List fehlend = fields({"0121110"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Entry 11 uses suffix 97, code 304321, gegeben 0121311 and fehlend 0121111.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_97(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_97",
                           kFehler, "304321", "0121311", "Einkünfte der unterstützten Person: Es wurden die im Arbeitslohn enthaltenen Versorgungsbezüge angegeben, der Bruttoarbeitslohn wurde jedoch nicht erklärt (11. Angabemöglichkeit)."};
    static const List gegeben = fields({"0121311"}, i, r);
    static const List fehlend = fields({"0121111"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Entry 12 uses suffix 98, code 304322, gegeben 0121312 and fehlend 0121112. These are the second
// fields of the pairs checked by methods 38 and 14.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_98(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_98",
                           kFehler, "304322", "0121312", "Einkünfte der unterstützten Person: Es wurden die im Arbeitslohn enthaltenen Versorgungsbezüge angegeben, der Bruttoarbeitslohn wurde jedoch nicht erklärt (12. Angabemöglichkeit)."};
    static const List gegeben = fields({"0121312"}, i, r);
    static const List fehlend = fields({"0121112"}, i, r);
    // The argument order allOf then noneOf is the same in all twelve cross-checks; keep it when
    // adding entries.
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

} // namespace quor_10_2018
