// Form S, sale gains: a statement that presupposes a gain or loss of the section needs it.

#include "generated/quor_10_2018/rules/G_S_Zins/Gewinnanlagen.h"

namespace quor_10_2018 {

using namespace gewinnanlagen;

// Raises the rule when 0822301 is filled for an instance while 0822201 is empty. The Rule and both
// Lists are function-local statics, so they are built once, on the first call, and reused on every
// later call.
void R_quor_10_2018::Regel_S_2015_102200008(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/S/Veraeusserungsgewinn/Regel_S_2015_102200008", kFehler,
                           "102200008", "0822201",
                           "Es wurde der im Veräußerungsverlust nach § 16 EStG enthaltene steuerpflichtige Teil, für den das Teileinkünfteverfahren gilt, angegeben, nicht aber der Veräußerungsverlust selbst ($#LfdNr.AnlageNBez$)."};
    // Each list holds one field code. The second and third arguments to fields are the same in
    // every rule of this file, so only the codes tell the rules apart.
    static const List gegeben = fields({"0822301"}, i, 1);
    static const List fehlend = fields({"0822201"}, i, 1);
    // The check given to jeAnlage is allOf over the given list plus noneOf over the empty one.
    // Tracing it: 0822301 = 500 with 0822201 blank raises the rule, while 0822301 blank raises
    // nothing, whatever 0822201 holds.
    jeAnlage(ctx, index, rule, kZeile1, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Pairs the statement 0823302 with the gain field 0804501. Here the code in the Rule is the given
// field, whereas in 102200008 it is the empty one, so the two positions are not chosen the same
// way across rules.
void R_quor_10_2018::Regel_S_2016_102200009(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/S/Veraeusserungsgewinn/Regel_S_2016_102200009", kFehler,
                           "102200009", "0823302",
                           "Es wurde angegeben, dass auf den Veräußerungsgewinn, für den der Freibetrag nach § 16 Absatz 4 EStG beantragt wird, zumindest teilweise § 6b oder § 6c EStG angewendet wurde. Es wurde jedoch kein entsprechender Veräußerungsgewinn angegeben ($#LfdNr.AnlageNBez$)."};
    static const List gegeben = fields({"0823302"}, i, 1);
    static const List fehlend = fields({"0804501"}, i, 1);
    jeAnlage(ctx, index, rule, kZeile1, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

void R_quor_10_2018::Regel_S_2016_102200010(MainValidatorController& ctx, const std::vector<int>& index) {
    // Mirrors 102200009 for the case where the allowance is not claimed, and pairs 0823701 with
    // 0804601 in place of 0804501. A change to one of the two gain fields usually needs the
    // matching change in the other rule.
    static const Rule rule{"/S/Veraeusserungsgewinn/Regel_S_2016_102200010", kFehler,
                           "102200010", "0823701",
                           "Es wurde angegeben, dass auf den Veräußerungsgewinn, für den der Freibetrag nach § 16 Absatz 4 EStG nicht beantragt wird oder nicht zu gewähren ist, zumindest teilweise § 6b oder § 6c EStG angewendet wurde. Es wurde jedoch kein entsprechender Veräußerungsgewinn angegeben ($#LfdNr.AnlageNBez$)."};
    static const List gegeben = fields({"0823701"}, i, 1);
    static const List fehlend = fields({"0804601"}, i, 1);
    jeAnlage(ctx, index, rule, kZeile1, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

void R_quor_10_2018::S_Selbstaendige_Arbeit_Veraeusserungsgewinn_102200002(MainValidatorController& ctx,
                                                                           const std::vector<int>& index) {
    static const Rule rule{"/S/Veraeusserungsgewinn/S_Selbstaendige_Arbeit_Veraeusserungsgewinn_102200002", kFehler,
                           "102200002", "0802206",
                           "Bei Veräußerung / Aufgabe wurde eine Erläuterung zur Beteiligung der veräußernden Person oder eines Angehörigen an der erwerbenden Gesellschaft vorgenommen. Es fehlt jedoch die Angabe, dass der Erwerber eine Gesellschaft ist, an der die veräußernde Person oder ein Angehöriger beteiligt ist ($#LfdNr.AnlageNBez$)."};
    // 0802206 needs 0804701 here, and rule _1 below in turn needs 0804701 to come with a gain. A
    // filled 0802206 therefore leads back to the gain fields through two rules, and each link
    // reports on its own.
    static const List gegeben = fields({"0802206"}, i, 1);
    static const List fehlend = fields({"0804701"}, i, 1);
    jeAnlage(ctx, index, rule, kZeile1, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

void R_quor_10_2018::S_Selbstaendige_Arbeit_Veraeusserungsgewinn_102200003(MainValidatorController& ctx,
                                                                           const std::vector<int>& index) {
    static const Rule rule{"/S/Veraeusserungsgewinn/S_Selbstaendige_Arbeit_Veraeusserungsgewinn_102200003", kFehler,
                           "102200003", "0802209",
                           "Es wurde angegeben, dass sich die Betriebsaufgabe über mehr als ein Kalenderjahr erstreckt, es wurde aber kein Veräußerungsgewinn erklärt ($#LfdNr.AnlageNBez$)."};
    static const List gegeben = fields({"0802209"}, i, 1);
    // With two codes in the empty list, noneOf raises the rule only when both gain fields are
    // blank. For example, 0802209 filled, 0804501 blank and 0804601 = 1000 raises nothing, because
    // one gain is enough.
    static const List fehlend = fields({"0804501", "0804601"}, i, 1);
    jeAnlage(ctx, index, rule, kZeile1, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

void R_quor_10_2018::S_Selbstaendige_Arbeit_Veraeusserungsgewinn_1(MainValidatorController& ctx,
                                                                   const std::vector<int>& index) {
    static const Rule rule{"/S/Veraeusserungsgewinn/S_Selbstaendige_Arbeit_Veraeusserungsgewinn_1", kFehler,
                           "2069", "0804701",
                           "Erwerber ist eine Gesellschaft, an der die veräußernde Person oder ein Angehöriger beteiligt ist' angegeben, aber kein Veräußerungsgewinn erklärt ($#LfdNr.AnlageNBez$)."};
    static const List gegeben = fields({"0804701"}, i, 1);
    // Uses the same two gain fields as 102200003, so both rules accept a gain of either kind.
    static const List fehlend = fields({"0804501", "0804601"}, i, 1);
    jeAnlage(ctx, index, rule, kZeile1, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

} // namespace quor_10_2018
