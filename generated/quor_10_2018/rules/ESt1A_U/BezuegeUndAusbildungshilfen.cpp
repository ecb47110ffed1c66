// A supported person's costs relating to receipts, public training aid, other receipts (entries
// 1 to 12) and other income (entries 8 to 12): period and amount together, reported at the period.

#include "generated/quor_10_2018/rules/ESt1A_U/Unterhalt.h"

namespace quor_10_2018 {

using namespace unterhalt;

// The cost checks cover entries 1 to 6, and the method suffix equals the entry number. Entry n
// uses code 304200+n and the fields 01234nn and 01235nn. So entry 1 gives code 304201 with 0123401
// and 0123501.
void R_quor_10_2018::ESt1A_U_KostenZuBezuegen_1(MainValidatorController& ctx, const std::vector<int>& index) {
    // The static Rule is built once, on the first call. Its fourth argument, 0123401, repeats the
    // first field of the pair below, as in every pair check here.
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/ESt1A_U_KostenZuBezuegen_1",
                           kFehler, "304201", "0123401", "Einkünfte der unterstützten Person: Bei den Kosten zu den Bezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (1. Angabemöglichkeit)."};
    // The pair is a function-local static, so fields runs only once, with the same i and r, and
    // the List is reused on every later call.
    static const List paar = fields({"0123401", "0123501"}, i, r);
    // ctx goes both into present and into pruefe, and index passes through unchanged. The message
    // requires period and amount of the costs to be given together.
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 2 uses code 304202 and the pair 0123402 and 0123502.
void R_quor_10_2018::ESt1A_U_KostenZuBezuegen_2(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/ESt1A_U_KostenZuBezuegen_2",
                           kFehler, "304202", "0123402", "Einkünfte der unterstützten Person: Bei den Kosten zu den Bezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (2. Angabemöglichkeit)."};
    static const List paar = fields({"0123402", "0123502"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 3 uses code 304203 and the pair 0123403 and 0123503.
void R_quor_10_2018::ESt1A_U_KostenZuBezuegen_3(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/ESt1A_U_KostenZuBezuegen_3",
                           kFehler, "304203", "0123403", "Einkünfte der unterstützten Person: Bei den Kosten zu den Bezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (3. Angabemöglichkeit)."};
    static const List paar = fields({"0123403", "0123503"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 4 uses code 304204 and the pair 0123404 and 0123504.
void R_quor_10_2018::ESt1A_U_KostenZuBezuegen_4(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/ESt1A_U_KostenZuBezuegen_4",
                           kFehler, "304204", "0123404", "Einkünfte der unterstützten Person: Bei den Kosten zu den Bezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (4. Angabemöglichkeit)."};
    static const List paar = fields({"0123404", "0123504"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 5 uses code 304205 and the pair 0123405 and 0123505.
void R_quor_10_2018::ESt1A_U_KostenZuBezuegen_5(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/ESt1A_U_KostenZuBezuegen_5",
                           kFehler, "304205", "0123405", "Einkünfte der unterstützten Person: Bei den Kosten zu den Bezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (5. Angabemöglichkeit)."};
    static const List paar = fields({"0123405", "0123505"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 6 uses code 304206 and the pair 0123406 and 0123506, the last cost entry.
void R_quor_10_2018::ESt1A_U_KostenZuBezuegen_6(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/ESt1A_U_KostenZuBezuegen_6",
                           kFehler, "304206", "0123406", "Einkünfte der unterstützten Person: Bei den Kosten zu den Bezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (6. Angabemöglichkeit)."};
    static const List paar = fields({"0123406", "0123506"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// The training-aid checks cover entries 1 to 6, and the suffix equals the entry number. Entry n
// uses code 303900+n and the fields 01228nn and 01229nn. So entry 1 gives code 303901 with 0122801
// and 0122901.
void R_quor_10_2018::ESt1A_U_OeffentlicheAusbildungshilfen_1(MainValidatorController& ctx,
                                                             const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/ESt1A_U_OeffentlicheAusbildungshilfen_1",
                           kFehler, "303901", "0122801", "Einkünfte der unterstützten Person: Bei den öffentlichen Ausbildungshilfen müssen Zeitraum und Betrag gemeinsam angegeben werden (1. Angabemöglichkeit)."};
    // The pair order is 01228nn then 01229nn, and the first of them is also the Rule's field id.
    static const List paar = fields({"0122801", "0122901"}, i, r);
    // The call shape is identical to the cost checks; only the Rule and the field ids differ.
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 2 uses code 303902 and the pair 0122802 and 0122902.
void R_quor_10_2018::ESt1A_U_OeffentlicheAusbildungshilfen_2(MainValidatorController& ctx,
                                                             const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/ESt1A_U_OeffentlicheAusbildungshilfen_2",
                           kFehler, "303902", "0122802", "Einkünfte der unterstützten Person: Bei den öffentlichen Ausbildungshilfen müssen Zeitraum und Betrag gemeinsam angegeben werden (2. Angabemöglichkeit)."};
    static const List paar = fields({"0122802", "0122902"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 3 uses code 303903 and the pair 0122803 and 0122903.
void R_quor_10_2018::ESt1A_U_OeffentlicheAusbildungshilfen_3(MainValidatorController& ctx,
                                                             const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/ESt1A_U_OeffentlicheAusbildungshilfen_3",
                           kFehler, "303903", "0122803", "Einkünfte der unterstützten Person: Bei den öffentlichen Ausbildungshilfen müssen Zeitraum und Betrag gemeinsam angegeben werden (3. Angabemöglichkeit)."};
    static const List paar = fields({"0122803", "0122903"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 4 uses code 303904 and the pair 0122804 and 0122904.
void R_quor_10_2018::ESt1A_U_OeffentlicheAusbildungshilfen_4(MainValidatorController& ctx,
                                                             const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/ESt1A_U_OeffentlicheAusbildungshilfen_4",
                           kFehler, "303904", "0122804", "Einkünfte der unterstützten Person: Bei den öffentlichen Ausbildungshilfen müssen Zeitraum und Betrag gemeinsam angegeben werden (4. Angabemöglichkeit)."};
    static const List paar = fields({"0122804", "0122904"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 5 uses code 303905 and the pair 0122805 and 0122905.
void R_quor_10_2018::ESt1A_U_OeffentlicheAusbildungshilfen_5(MainValidatorController& ctx,
                                                             const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/ESt1A_U_OeffentlicheAusbildungshilfen_5",
                           kFehler, "303905", "0122805", "Einkünfte der unterstützten Person: Bei den öffentlichen Ausbildungshilfen müssen Zeitraum und Betrag gemeinsam angegeben werden (5. Angabemöglichkeit)."};
    static const List paar = fields({"0122805", "0122905"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 6 uses code 303906 and the pair 0122806 and 0122906, closing the training-aid range.
void R_quor_10_2018::ESt1A_U_OeffentlicheAusbildungshilfen_6(MainValidatorController& ctx,
                                                             const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/ESt1A_U_OeffentlicheAusbildungshilfen_6",
                           kFehler, "303906", "0122806", "Einkünfte der unterstützten Person: Bei den öffentlichen Ausbildungshilfen müssen Zeitraum und Betrag gemeinsam angegeben werden (6. Angabemöglichkeit)."};
    static const List paar = fields({"0122806", "0122906"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// The other-receipts checks cover entries 1 to 12, and the suffix equals the entry number. Entry n
// uses code 304100+n and the fields 01232nn and 01233nn. So entry 1 gives code 304101 with 0123201
// and 0123301.
void R_quor_10_2018::ESt1A_U_UebrigeBezuege_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/ESt1A_U_UebrigeBezuege_1",
                           kFehler, "304101", "0123201", "Einkünfte der unterstützten Person: Bei den übrigen Bezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (1. Angabemöglichkeit)."};
    // The pair is built once as a static List; its first field, 0123201, is also the Rule's field
    // id.
    static const List paar = fields({"0123201", "0123301"}, i, r);
    // present receives only partlyOf(paar), with no second condition as the cross-checks have.
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 2 uses code 304102 and the pair 0123202 and 0123302.
void R_quor_10_2018::ESt1A_U_UebrigeBezuege_2(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/ESt1A_U_UebrigeBezuege_2",
                           kFehler, "304102", "0123202", "Einkünfte der unterstützten Person: Bei den übrigen Bezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (2. Angabemöglichkeit)."};
    static const List paar = fields({"0123202", "0123302"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 3 uses code 304103 and the pair 0123203 and 0123303.
void R_quor_10_2018::ESt1A_U_UebrigeBezuege_3(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/ESt1A_U_UebrigeBezuege_3",
                           kFehler, "304103", "0123203", "Einkünfte der unterstützten Person: Bei den übrigen Bezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (3. Angabemöglichkeit)."};
    static const List paar = fields({"0123203", "0123303"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 4 uses code 304104 and the pair 0123204 and 0123304.
void R_quor_10_2018::ESt1A_U_UebrigeBezuege_4(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/ESt1A_U_UebrigeBezuege_4",
                           kFehler, "304104", "0123204", "Einkünfte der unterstützten Person: Bei den übrigen Bezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (4. Angabemöglichkeit)."};
    static const List paar = fields({"0123204", "0123304"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 5 uses code 304105 and the pair 0123205 and 0123305.
void R_quor_10_2018::ESt1A_U_UebrigeBezuege_5(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/ESt1A_U_UebrigeBezuege_5",
                           kFehler, "304105", "0123205", "Einkünfte der unterstützten Person: Bei den übrigen Bezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (5. Angabemöglichkeit)."};
    static const List paar = fields({"0123205", "0123305"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 6 uses code 304106 and the pair 0123206 and 0123306.
void R_quor_10_2018::ESt1A_U_UebrigeBezuege_6(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/ESt1A_U_UebrigeBezuege_6",
                           kFehler, "304106", "0123206", "Einkünfte der unterstützten Person: Bei den übrigen Bezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (6. Angabemöglichkeit)."};
    static const List paar = fields({"0123206", "0123306"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 7 uses code 304107 and the pair 0123207 and 0123307.
void R_quor_10_2018::ESt1A_U_UebrigeBezuege_7(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/ESt1A_U_UebrigeBezuege_7",
                           kFehler, "304107", "0123207", "Einkünfte der unterstützten Person: Bei den übrigen Bezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (7. Angabemöglichkeit)."};
    static const List paar = fields({"0123207", "0123307"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 8 uses code 304108 and the pair 0123208 and 0123308.
void R_quor_10_2018::ESt1A_U_UebrigeBezuege_8(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/ESt1A_U_UebrigeBezuege_8",
                           kFehler, "304108", "0123208", "Einkünfte der unterstützten Person: Bei den übrigen Bezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (8. Angabemöglichkeit)."};
    static const List paar = fields({"0123208", "0123308"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 9 uses code 304109 and the pair 0123209 and 0123309.
void R_quor_10_2018::ESt1A_U_UebrigeBezuege_9(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/ESt1A_U_UebrigeBezuege_9",
                           kFehler, "304109", "0123209", "Einkünfte der unterstützten Person: Bei den übrigen Bezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (9. Angabemöglichkeit)."};
    static const List paar = fields({"0123209", "0123309"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 10 uses code 304110 and the pair 0123210 and 0123310. The two-digit entry number now fills
// the last places without padding.
void R_quor_10_2018::ESt1A_U_UebrigeBezuege_10(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/ESt1A_U_UebrigeBezuege_10",
                           kFehler, "304110", "0123210", "Einkünfte der unterstützten Person: Bei den übrigen Bezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (10. Angabemöglichkeit)."};
    static const List paar = fields({"0123210", "0123310"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 11 uses code 304111 and the pair 0123211 and 0123311.
void R_quor_10_2018::ESt1A_U_UebrigeBezuege_11(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/ESt1A_U_UebrigeBezuege_11",
                           kFehler, "304111", "0123211", "Einkünfte der unterstützten Person: Bei den übrigen Bezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (11. Angabemöglichkeit)."};
    static const List paar = fields({"0123211", "0123311"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 12 uses code 304112 and the pair 0123212 and 0123312, the last other-receipts entry.
void R_quor_10_2018::ESt1A_U_UebrigeBezuege_12(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/ESt1A_U_UebrigeBezuege_12",
                           kFehler, "304112", "0123212", "Einkünfte der unterstützten Person: Bei den übrigen Bezügen müssen Zeitraum und Betrag gemeinsam angegeben werden (12. Angabemöglichkeit)."};
    static const List paar = fields({"0123212", "0123312"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// The other-income checks in this file cover entries 8 to 12, and the suffix equals the entry
// number. Entry n uses code 303800+n and the fields 01226nn and 01227nn. So entry 8 gives code
// 303808 with 0122608 and 0122708.
void R_quor_10_2018::ESt1A_U_UebrigeEinkuenfte_8(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/ESt1A_U_UebrigeEinkuenfte_8",
                           kFehler, "303808", "0122608", "Einkünfte der unterstützten Person: Bei den übrigen Einkünften müssen Zeitraum und Betrag gemeinsam angegeben werden (8. Angabemöglichkeit)."};
    // As in the other pair checks, the first field, 0122608, matches the Rule's field id.
    static const List paar = fields({"0122608", "0122708"}, i, r);
    // The same partlyOf pair check is used, with kPersonen and the caller's index passed to
    // pruefe.
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 9 uses code 303809 and the pair 0122609 and 0122709.
void R_quor_10_2018::ESt1A_U_UebrigeEinkuenfte_9(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/ESt1A_U_UebrigeEinkuenfte_9",
                           kFehler, "303809", "0122609", "Einkünfte der unterstützten Person: Bei den übrigen Einkünften müssen Zeitraum und Betrag gemeinsam angegeben werden (9. Angabemöglichkeit)."};
    static const List paar = fields({"0122609", "0122709"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 10 uses code 303810 and the pair 0122610 and 0122710.
void R_quor_10_2018::ESt1A_U_UebrigeEinkuenfte_10(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/ESt1A_U_UebrigeEinkuenfte_10",
                           kFehler, "303810", "0122610", "Einkünfte der unterstützten Person: Bei den übrigen Einkünften müssen Zeitraum und Betrag gemeinsam angegeben werden (10. Angabemöglichkeit)."};
    static const List paar = fields({"0122610", "0122710"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 11 uses code 303811 and the pair 0122611 and 0122711.
void R_quor_10_2018::ESt1A_U_UebrigeEinkuenfte_11(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/ESt1A_U_UebrigeEinkuenfte_11",
                           kFehler, "303811", "0122611", "Einkünfte der unterstützten Person: Bei den übrigen Einkünften müssen Zeitraum und Betrag gemeinsam angegeben werden (11. Angabemöglichkeit)."};
    static const List paar = fields({"0122611", "0122711"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Entry 12 uses code 303812 and the pair 0122612 and 0122712, the highest entry handled here.
void R_quor_10_2018::ESt1A_U_UebrigeEinkuenfte_12(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/ESt1A_U_UebrigeEinkuenfte_12",
                           kFehler, "303812", "0122612", "Einkünfte der unterstützten Person: Bei den übrigen Einkünften müssen Zeitraum und Betrag gemeinsam angegeben werden (12. Angabemöglichkeit)."};
    static const List paar = fields({"0122612", "0122712"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

} // namespace quor_10_2018
