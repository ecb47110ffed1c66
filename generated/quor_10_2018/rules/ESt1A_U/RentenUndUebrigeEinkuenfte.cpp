// A supported person's pensions, their taxable share, the expenses on them and other income
// (entries 1 to 7): period and amount together.

#include "generated/quor_10_2018/rules/ESt1A_U/Unterhalt.h"

namespace quor_10_2018 {

using namespace unterhalt;

// Rule 143 guards the first pension entry of a supported person. At each household and person row
// it reports when only one of the period 0122001 and the amount 0122101 is given. It stays silent
// when both or neither are given.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_143(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    // Built once, on the first call, like every static in this file. The rule number 303501 and
    // the reported field 0122001 end in the entry's number, so entries 1 to 4 run from 303501 to
    // 303504 and from 0122001 to 0122004.
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_143",
                           kFehler, "303501", "0122001", "Einkünfte der unterstützten Person: Bei den Renten müssen Zeitraum und Betrag gemeinsam angegeben werden (1. Angabemöglichkeit)."};
    // Period first, amount second. The amount's field number is the period's plus 100, the same
    // step that links every pair in this file.
    static const List paar = fields({"0122001", "0122101"}, i, r);
    // pruefe declares the rule and spans households 1 to 99 by person rows 1 to 9. It skips every
    // point outside the caller's index and reports where the partial-presence test holds. For
    // example, a row with period 0122001 filled and amount 0122101 empty is reported, while a row
    // with both empty is not.
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Second pension entry: period 0122002 with amount 0122102, reported as 303502 on the period
// field. The test and the rows are those of rule 143.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_144(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_144",
                           kFehler, "303502", "0122002", "Einkünfte der unterstützten Person: Bei den Renten müssen Zeitraum und Betrag gemeinsam angegeben werden (2. Angabemöglichkeit)."};
    // The pair is static, so it is built on the first call and reused on every later one.
    static const List paar = fields({"0122002", "0122102"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Third pension entry: the pair 0122003 and 0122103 under number 303503. Each person row is judged
// on its own, so a half-filled entry on one row does not affect another.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_145(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_145",
                           kFehler, "303503", "0122003", "Einkünfte der unterstützten Person: Bei den Renten müssen Zeitraum und Betrag gemeinsam angegeben werden (3. Angabemöglichkeit)."};
    static const List paar = fields({"0122003", "0122103"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Fourth pension entry: 0122004 with 0122104 under 303504, closing the 3035xx numbers of this
// family.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_146(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_146",
                           kFehler, "303504", "0122004", "Einkünfte der unterstützten Person: Bei den Renten müssen Zeitraum und Betrag gemeinsam angegeben werden (4. Angabemöglichkeit)."};
    static const List paar = fields({"0122004", "0122104"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Rule 147 starts the block for the taxable share of a pension. Period 0122201 and amount 0122301
// must come together and are reported as 303601 on the period. The numbers move from 3035xx to
// 3036xx and the field digits from 0122x to 01222/01223, while the test stays the same.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_147(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_147",
                           kFehler, "303601", "0122201", "Einkünfte der unterstützten Person: Beim Ertragsanteil / steuerpflichtigen Teil der Rente müssen Zeitraum und Betrag gemeinsam angegeben werden (1. Angabemöglichkeit)."};
    static const List paar = fields({"0122201", "0122301"}, i, r);
    // Same frame and person rows 1 to 9 as the pension rules. Only the pair differs, so a change
    // to the test belongs in the shared presence combination, not here.
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Second taxable-share entry: 0122202 with 0122302, number 303602.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_148(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_148",
                           kFehler, "303602", "0122202", "Einkünfte der unterstützten Person: Beim Ertragsanteil / steuerpflichtigen Teil der Rente müssen Zeitraum und Betrag gemeinsam angegeben werden (2. Angabemöglichkeit)."};
    static const List paar = fields({"0122202", "0122302"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Third taxable-share entry: 0122203 with 0122303, number 303603.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_149(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_149",
                           kFehler, "303603", "0122203", "Einkünfte der unterstützten Person: Beim Ertragsanteil / steuerpflichtigen Teil der Rente müssen Zeitraum und Betrag gemeinsam angegeben werden (3. Angabemöglichkeit)."};
    static const List paar = fields({"0122203", "0122303"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Fourth taxable-share entry: 0122204 with 0122304, number 303604.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_150(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_150",
                           kFehler, "303604", "0122204", "Einkünfte der unterstützten Person: Beim Ertragsanteil / steuerpflichtigen Teil der Rente müssen Zeitraum und Betrag gemeinsam angegeben werden (4. Angabemöglichkeit)."};
    static const List paar = fields({"0122204", "0122304"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Rule 152 opens the block for expenses on the pensions: period 0122401 and amount 0122501, number
// 303701. The method names and the rule numbers count separately, so a method's name is no guide
// to its number.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_152(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_152",
                           kFehler, "303701", "0122401", "Einkünfte der unterstützten Person: Bei den Werbungskosten zu den Renten müssen Zeitraum und Betrag gemeinsam angegeben werden (1. Angabemöglichkeit)."};
    static const List paar = fields({"0122401", "0122501"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Second expense entry: 0122402 with 0122502 under 303702.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_153(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_153",
                           kFehler, "303702", "0122402", "Einkünfte der unterstützten Person: Bei den Werbungskosten zu den Renten müssen Zeitraum und Betrag gemeinsam angegeben werden (2. Angabemöglichkeit)."};
    static const List paar = fields({"0122402", "0122502"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Third expense entry: 0122403 with 0122503 under 303703.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_154(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_154",
                           kFehler, "303703", "0122403", "Einkünfte der unterstützten Person: Bei den Werbungskosten zu den Renten müssen Zeitraum und Betrag gemeinsam angegeben werden (3. Angabemöglichkeit)."};
    static const List paar = fields({"0122403", "0122503"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Fourth expense entry: 0122404 with 0122504 under 303704.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_155(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_155",
                           kFehler, "303704", "0122404", "Einkünfte der unterstützten Person: Bei den Werbungskosten zu den Renten müssen Zeitraum und Betrag gemeinsam angegeben werden (4. Angabemöglichkeit)."};
    static const List paar = fields({"0122404", "0122504"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// The other-income family is named by entry number 1 to 7. The first entry pairs period 0122601
// with amount 0122701 under 303801, and a half-filled pair is reported just as for the pensions.
void R_quor_10_2018::ESt1A_U_UebrigeEinkuenfte_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/ESt1A_U_UebrigeEinkuenfte_1",
                           kFehler, "303801", "0122601", "Einkünfte der unterstützten Person: Bei den übrigen Einkünften müssen Zeitraum und Betrag gemeinsam angegeben werden (1. Angabemöglichkeit)."};
    // Like every pair here, both fields are in the header's income list. Filling either of them
    // also counts as income for the rule on the statement of no income.
    static const List paar = fields({"0122601", "0122701"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Second other-income entry: 0122602 with 0122702, number 303802.
void R_quor_10_2018::ESt1A_U_UebrigeEinkuenfte_2(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/ESt1A_U_UebrigeEinkuenfte_2",
                           kFehler, "303802", "0122602", "Einkünfte der unterstützten Person: Bei den übrigen Einkünften müssen Zeitraum und Betrag gemeinsam angegeben werden (2. Angabemöglichkeit)."};
    static const List paar = fields({"0122602", "0122702"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Third other-income entry: 0122603 with 0122703, number 303803.
void R_quor_10_2018::ESt1A_U_UebrigeEinkuenfte_3(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/ESt1A_U_UebrigeEinkuenfte_3",
                           kFehler, "303803", "0122603", "Einkünfte der unterstützten Person: Bei den übrigen Einkünften müssen Zeitraum und Betrag gemeinsam angegeben werden (3. Angabemöglichkeit)."};
    static const List paar = fields({"0122603", "0122703"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Fourth other-income entry: 0122604 with 0122704, number 303804.
void R_quor_10_2018::ESt1A_U_UebrigeEinkuenfte_4(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/ESt1A_U_UebrigeEinkuenfte_4",
                           kFehler, "303804", "0122604", "Einkünfte der unterstützten Person: Bei den übrigen Einkünften müssen Zeitraum und Betrag gemeinsam angegeben werden (4. Angabemöglichkeit)."};
    static const List paar = fields({"0122604", "0122704"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Fifth other-income entry: 0122605 with 0122705, number 303805. From here this family goes beyond
// the four entries of each pension block.
void R_quor_10_2018::ESt1A_U_UebrigeEinkuenfte_5(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/ESt1A_U_UebrigeEinkuenfte_5",
                           kFehler, "303805", "0122605", "Einkünfte der unterstützten Person: Bei den übrigen Einkünften müssen Zeitraum und Betrag gemeinsam angegeben werden (5. Angabemöglichkeit)."};
    static const List paar = fields({"0122605", "0122705"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Sixth other-income entry: 0122606 with 0122706, number 303806.
void R_quor_10_2018::ESt1A_U_UebrigeEinkuenfte_6(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/ESt1A_U_UebrigeEinkuenfte_6",
                           kFehler, "303806", "0122606", "Einkünfte der unterstützten Person: Bei den übrigen Einkünften müssen Zeitraum und Betrag gemeinsam angegeben werden (6. Angabemöglichkeit)."};
    static const List paar = fields({"0122606", "0122706"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Seventh and last rule of this family: 0122607 with 0122707, number 303807.
void R_quor_10_2018::ESt1A_U_UebrigeEinkuenfte_7(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/ESt1A_U_UebrigeEinkuenfte_7",
                           kFehler, "303807", "0122607", "Einkünfte der unterstützten Person: Bei den übrigen Einkünften müssen Zeitraum und Betrag gemeinsam angegeben werden (7. Angabemöglichkeit)."};
    static const List paar = fields({"0122607", "0122707"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

} // namespace quor_10_2018
