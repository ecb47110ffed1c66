// Validity of the disability and survivors' documents of person A and person B, the degree of
// disability when walking impairment is stated, and person-B entries without a person B.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"

namespace quor_10_2018 {

using namespace kit;

void R_quor_10_2018::BehindertenundHinterbliebenenDokumente_101100045(MainValidatorController& ctx,
                                                                      const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/BehindertenundHinterbliebenenDokumente_101100045", kFehler,
                           "101100045", "0100801", "Es handelt sich um eine Einzelveranlagung, es wurden jedoch für die Ehefrau / Person B Eintragungen zur Behinderung vorgenommen."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List vornameB = fields({"0100801"});
    static const List eintraegeB = fields({"0109305", "0109306", "0109307", "0109808", "0109804", "0109806", "0109807",
                                           "0109406", "0109407", "0109408", "0109411", "0106301", "0106302"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.nonePresent(p, vornameB)) && holds(ctx.anyPresent(p, eintraegeB));
    });
}

void R_quor_10_2018::BehindertenundHinterbliebenenDokumente_1(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/BehindertenundHinterbliebenenDokumente_1", kFehler, "7420", "0109101", "Es wurde das Datum angegeben, ab dem der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist. Bitte geben Sie auch an, bis wann der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist oder setzen Sie gegebenenfalls das Feld 'unbefristet gültig' (steuerpflichtige Person / Ehemann / Person A, Angaben für behinderte Menschen und Hinterbliebene)."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List von = fields({"0109101"});
    static const List bisOderUnbefristet = fields({"0109102", "0109103"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, von)) && holds(ctx.nonePresent(p, bisOderUnbefristet));
    });
}

void R_quor_10_2018::BehindertenundHinterbliebenenDokumente_2(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/BehindertenundHinterbliebenenDokumente_2", kFehler, "7421", "0109101", "Es wurde das Datum angegeben, bis zu dem der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist oder erklärt, dass dieser unbefristet gültig ist. Bitte geben Sie auch an, ab wann der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist (steuerpflichtige Person / Ehemann / Person A, Angaben für behinderte Menschen und Hinterbliebene)."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List von = fields({"0109101"});
    static const List bisOderUnbefristet = fields({"0109102", "0109103"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.nonePresent(p, von)) && holds(ctx.anyPresent(p, bisOderUnbefristet));
    });
}

void R_quor_10_2018::BehindertenundHinterbliebenenDokumente_3(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/BehindertenundHinterbliebenenDokumente_3", kFehler, "7422", "0109102", "Es wurde das Datum angegeben, bis zu dem der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist, gleichzeitig wurde aber auch das Feld 'unbefristet gültig' gesetzt (steuerpflichtige Person / Ehemann / Person A, Angaben für behinderte Menschen und Hinterbliebene)."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List bisUndUnbefristet = fields({"0109102", "0109103"});
    visit(ctx, space, rule, [&](const IterationState& p) { return holds(ctx.allPresent(p, bisUndUnbefristet)); });
}

void R_quor_10_2018::BehindertenundHinterbliebenenDokumente_ab08_1(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/BehindertenundHinterbliebenenDokumente_ab08_1", kFehler, "7444", "0109102", "Die Gültigkeit des Ausweises / des Rentenbescheids / der Bescheinigung endete vor dem Veranlagungszeitraum (steuerpflichtige Person / Ehemann / Person A, Angaben für behinderte Menschen und Hinterbliebene)."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List bis = fields({"0109102"});
    static const RtIdentifierTemplate bisFeld = field("0109102");
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, bis)) &&
               holds(ctx.compareNumbers(2,
                                        ctx.getSubstringNumber(ctx.makeIdentifier(p, bisFeld), 3, 5) +
                                            ZRVRationalNumber("2000"),
                                        assessmentYear(*metaAccess_)));
    });
}

void R_quor_10_2018::BehindertenundHinterbliebenenDokumente_4(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/BehindertenundHinterbliebenenDokumente_4", kFehler, "7423", "0109208", "Es wurde das Datum angegeben, ab dem der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist. Bitte geben Sie auch an, bis wann der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist oder setzen Sie gegebenenfalls das Feld 'unbefristet gültig' (steuerpflichtige Person / Ehemann / Person A, Angaben für Hinterbliebene)."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List von = fields({"0109208"});
    static const List bisOderUnbefristet = fields({"0109209", "0109210"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, von)) && holds(ctx.nonePresent(p, bisOderUnbefristet));
    });
}

void R_quor_10_2018::BehindertenundHinterbliebenenDokumente_5(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/BehindertenundHinterbliebenenDokumente_5", kFehler, "7424", "0109208", "Es wurde das Datum angegeben bis zu dem der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist oder erklärt, dass dieser unbefristet gültig ist. Bitte geben Sie auch an, ab wann der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist (steuerpflichtige Person / Ehemann / Person A, Angaben für Hinterbliebene)."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List von = fields({"0109208"});
    static const List bisOderUnbefristet = fields({"0109209", "0109210"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.anyPresent(p, bisOderUnbefristet)) && holds(ctx.nonePresent(p, von));
    });
}

void R_quor_10_2018::BehindertenundHinterbliebenenDokumente_6(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/BehindertenundHinterbliebenenDokumente_6", kFehler, "7425", "0109209", "Es wurde das Datum angegeben, bis zu dem der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist, gleichzeitig wurde aber auch das Feld 'unbefristet gültig' gesetzt (steuerpflichtige Person / Ehemann / Person A, Angaben für Hinterbliebene)."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List bisUndUnbefristet = fields({"0109209", "0109210"});
    visit(ctx, space, rule, [&](const IterationState& p) { return holds(ctx.allPresent(p, bisUndUnbefristet)); });
}

void R_quor_10_2018::BehindertenundHinterbliebenenDokumente_ab08_2(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/BehindertenundHinterbliebenenDokumente_ab08_2", kFehler, "7448", "0109209", "Die Gültigkeit des Ausweises / des Rentenbescheids / der Bescheinigung endete vor dem Veranlagungszeitraum (steuerpflichtige Person / Ehemann / Person A, Angaben für Hinterbliebene)."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List bis = fields({"0109209"});
    static const RtIdentifierTemplate bisFeld = field("0109209");
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, bis)) &&
               holds(ctx.compareNumbers(2,
                                        ctx.getSubstringNumber(ctx.makeIdentifier(p, bisFeld), 3, 5) +
                                            ZRVRationalNumber("2000"),
                                        assessmentYear(*metaAccess_)));
    });
}

void R_quor_10_2018::BehindertenundHinterbliebenenDokumente_7(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/BehindertenundHinterbliebenenDokumente_7", kFehler, "7430", "0109305", "Es wurde das Datum angegeben, ab dem der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist. Bitte geben Sie auch an, bis wann der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist oder setzen Sie gegebenenfalls das Feld 'unbefristet gültig' (Ehefrau / Person B, Angaben für behinderte Menschen und Hinterbliebene)."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List von = fields({"0109305"});
    static const List bisOderUnbefristet = fields({"0109306", "0109307"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, von)) && holds(ctx.nonePresent(p, bisOderUnbefristet));
    });
}

void R_quor_10_2018::BehindertenundHinterbliebenenDokumente_8(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/BehindertenundHinterbliebenenDokumente_8", kFehler, "7431", "0109305", "Es wurde das Datum angegeben, bis zu dem der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist oder erklärt, dass dieser unbefristet gültig ist. Bitte geben Sie auch an, ab wann der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist (Ehefrau / Person B, Angaben für behinderte Menschen und Hinterbliebene)."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List von = fields({"0109305"});
    static const List bisOderUnbefristet = fields({"0109306", "0109307"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.anyPresent(p, bisOderUnbefristet)) && holds(ctx.nonePresent(p, von));
    });
}

void R_quor_10_2018::BehindertenundHinterbliebenenDokumente_9(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/BehindertenundHinterbliebenenDokumente_9", kFehler, "7432", "0109306", "Es wurde das Datum angegeben, bis zu dem der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist, gleichzeitig wurde aber auch das Feld 'unbefristet gültig' gesetzt (Ehefrau / Person B, Angaben für behinderte Menschen und Hinterbliebene)."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List bisUndUnbefristet = fields({"0109306", "0109307"});
    visit(ctx, space, rule, [&](const IterationState& p) { return holds(ctx.allPresent(p, bisUndUnbefristet)); });
}

void R_quor_10_2018::BehindertenundHinterbliebenenDokumente_ab08_3(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/BehindertenundHinterbliebenenDokumente_ab08_3", kFehler, "7454", "0109306", "Die Gültigkeit des Ausweises / des Rentenbescheids / der Bescheinigung endete vor dem Veranlagungszeitraum (Ehefrau / Person B, Angaben für behinderte Menschen und Hinterbliebene)."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List bis = fields({"0109306"});
    static const RtIdentifierTemplate bisFeld = field("0109306");
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, bis)) &&
               holds(ctx.compareNumbers(2,
                                        ctx.getSubstringNumber(ctx.makeIdentifier(p, bisFeld), 3, 5) +
                                            ZRVRationalNumber("2000"),
                                        assessmentYear(*metaAccess_)));
    });
}

void R_quor_10_2018::BehindertenundHinterbliebenenDokumente_10(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/BehindertenundHinterbliebenenDokumente_10", kFehler, "7433", "0109406", "Es wurde das Datum angegeben, ab dem der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist. Bitte geben Sie auch an, bis wann der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist oder setzen Sie gegebenenfalls das Feld 'unbefristet gültig' (Ehefrau / Person B, Angaben für Hinterbliebene)."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List von = fields({"0109406"});
    static const List bisOderUnbefristet = fields({"0109407", "0109408"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, von)) && holds(ctx.nonePresent(p, bisOderUnbefristet));
    });
}

void R_quor_10_2018::BehindertenundHinterbliebenenDokumente_11(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/BehindertenundHinterbliebenenDokumente_11", kFehler, "7434", "0109406", "Es wurde das Datum angegeben bis zu dem der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist oder erklärt, dass dieser unbefristet gültig ist. Bitte geben Sie auch an, ab wann der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist (Ehefrau / Person B, Angaben für Hinterbliebene)."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List von = fields({"0109406"});
    static const List bisOderUnbefristet = fields({"0109407", "0109408"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.anyPresent(p, bisOderUnbefristet)) && holds(ctx.nonePresent(p, von));
    });
}

void R_quor_10_2018::BehindertenundHinterbliebenenDokumente_12(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/BehindertenundHinterbliebenenDokumente_12", kFehler, "7435", "0109407", "Es wurde das Datum angegeben, bis zu dem der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist, gleichzeitig wurde aber auch das Feld 'unbefristet gültig' gesetzt (Ehefrau / Person B, Angaben für Hinterbliebene)."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List bisUndUnbefristet = fields({"0109407", "0109408"});
    visit(ctx, space, rule, [&](const IterationState& p) { return holds(ctx.allPresent(p, bisUndUnbefristet)); });
}

void R_quor_10_2018::BehindertenundHinterbliebenenDokumente_ab08_4(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/BehindertenundHinterbliebenenDokumente_ab08_4", kFehler, "7458", "0109407", "Die Gültigkeit des Ausweises / des Rentenbescheids / der Bescheinigung endete vor dem Veranlagungszeitraum (Ehefrau / Person B, Angaben für Hinterbliebene)."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List bis = fields({"0109407"});
    static const RtIdentifierTemplate bisFeld = field("0109407");
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, bis)) &&
               holds(ctx.compareNumbers(2,
                                        ctx.getSubstringNumber(ctx.makeIdentifier(p, bisFeld), 3, 5) +
                                            ZRVRationalNumber("2000"),
                                        assessmentYear(*metaAccess_)));
    });
}

void R_quor_10_2018::BehindertenundHinterbliebenenErwerbstaetigkeitsminderung_46(MainValidatorController& ctx,
                                                                            const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/BehindertenundHinterbliebenenErwerbstaetigkeitsminderung_46", kFehler,
                           "46", "0109708", "Es wurde angegeben, dass die steuerpflichtige Person / der Ehemann / Person A geh- und stehbehindert ist. Bitte geben Sie hierzu auch den Grad der Behinderung an."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List gehbehindert = fields({"0109707"});
    static const List grad = fields({"0109708"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, gehbehindert)) && holds(ctx.nonePresent(p, grad));
    });
}

void R_quor_10_2018::BehindertenundHinterbliebenenErwerbstaetigkeitsminderung_47(MainValidatorController& ctx,
                                                                            const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/BehindertenundHinterbliebenenErwerbstaetigkeitsminderung_47", kFehler,
                           "47", "0109808", "Es wurde angegeben, dass die Ehefrau / Person B geh- und stehbehindert ist. Bitte geben Sie hierzu auch den Grad der Behinderung an."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List gehbehindert = fields({"0109807"});
    static const List grad = fields({"0109808"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, gehbehindert)) && holds(ctx.nonePresent(p, grad));
    });
}

} // namespace quor_10_2018
