// Form G, sale gains: a statement that presupposes a gain or loss of the section needs it.

#include "generated/quor_10_2018/rules/G_S_Zins/Gewinnanlagen.h"

namespace quor_10_2018 {

using namespace gewinnanlagen;

// Reports when 0804209 is filled in row 1 but 0801601 is not. G_Veraeusserungsgewinn_4 below uses
// 0801601 as its given field, so these two rules check the same field from opposite sides.
void R_quor_10_2018::G_Veraeusserungsgewinn_100800036(MainValidatorController& ctx, const std::vector<int>& index) {
    // The Rule is a function-level static, so it is built on the first call and reused on later
    // calls. Its fourth argument here is the missing field 0801601, while several rules in this
    // file name their given field there instead.
    static const Rule rule{"/G/Veraeusserungsgewinn/G_Veraeusserungsgewinn_100800036", kFehler,
                           "100800036", "0801601",
                           "Bei Veräußerung / Aufgabe wurde eine Erläuterung zur Beteiligung der veräußernden Person oder eines Angehörigen an der erwerbenden Gesellschaft vorgenommen. Es fehlt jedoch die Angabe, dass der Erwerber eine Gesellschaft ist, an der die veräußernde Person oder ein Angehöriger beteiligt ist ($#LfdNr.AnlageNBez$)."};
    static const List gegeben = fields({"0804209"}, i, 1);
    static const List fehlend = fields({"0801601"}, i, 1);
    // present joins allOf(gegeben) with noneOf(fehlend). jeAnlage hands that test to visitNarrowed
    // along with the caller's index and kZeile1, which covers up to 2 instances and only row 1.
    jeAnlage(ctx, index, rule, kZeile1, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Reports 0804210 in row 1 when none of the three gain fields is filled.
void R_quor_10_2018::G_Veraeusserungsgewinn_100800037(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Veraeusserungsgewinn/G_Veraeusserungsgewinn_100800037", kFehler,
                           "100800037", "0804210",
                           "Es wurde angegeben, dass sich die Betriebsaufgabe über mehr als ein Kalenderjahr erstreckt, es wurde aber kein Veräußerungsgewinn erklärt ($#LfdNr.AnlageNBez$)."};
    static const List gegeben = fields({"0804210"}, i, 1);
    // noneOf over three fields means any one of them is enough to satisfy the rule. With 0804210
    // and 0801401 filled there is no report. With 0804210 filled and 0801301, 0801401 and 0801501
    // all empty there is one.
    static const List fehlend = fields({"0801301", "0801401", "0801501"}, i, 1);
    jeAnlage(ctx, index, rule, kZeile1, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Reports the quota field 0804005 without the gain 0801501, both read at row 1. The Rule names the
// missing field here, not the given one.
void R_quor_10_2018::G_Veraeusserungsgewinn_100800038(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Veraeusserungsgewinn/G_Veraeusserungsgewinn_100800038", kFehler,
                           "100800038", "0801501",
                           "Es wurde eine Beteiligungsquote an der Kapitalgesellschaft, für die ein Freibetrag nach § 17 Absatz 3 EStG in Frage kommt, angegeben, es fehlt jedoch die Angabe des entsprechenden Veräußerungsgewinns ($#LfdNr.AnlageNBez$)."};
    static const List gegeben = fields({"0804005"}, i, 1);
    static const List fehlend = fields({"0801501"}, i, 1);
    jeAnlage(ctx, index, rule, kZeile1, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Reports the partial income 0801503 without the gain 0801301. Rule G_Veraeusserungsgewinn_2 below
// uses the same missing field 0801301 with 0801602 as its given field.
void R_quor_10_2018::G_Veraeusserungsgewinn_2180(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Veraeusserungsgewinn/G_Veraeusserungsgewinn_2180", kFehler,
                           "2180", "0801503",
                           "Es wurden in einem Veräußerungsgewinn enthaltene Teileinkünfte angegeben, nicht jedoch der Veräußerungsgewinn selbst ($#LfdNr.AnlageNBez$)."};
    static const List gegeben = fields({"0801503"}, i, 1);
    static const List fehlend = fields({"0801301"}, i, 1);
    jeAnlage(ctx, index, rule, kZeile1, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Works on the loss side: 0802103 filled while 0802006 is empty gives a report. The test has the
// same shape as the gain rules above.
void R_quor_10_2018::G_Veraeusserungsgewinn_2190(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Veraeusserungsgewinn/G_Veraeusserungsgewinn_2190", kFehler,
                           "2190", "0802103",
                           "Es wurde der im Veräußerungsverlust nach § 16 EStG enthaltene steuerpflichtige Teil, für den das Teileinkünfteverfahren gilt, angegeben, nicht aber der Veräußerungsverlust selbst ($#LfdNr.AnlageNBez$)."};
    static const List gegeben = fields({"0802103"}, i, 1);
    static const List fehlend = fields({"0802006"}, i, 1);
    jeAnlage(ctx, index, rule, kZeile1, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Reports 0801602 without 0801301. This is a sibling of G_Veraeusserungsgewinn_2180, which pairs
// 0801503 with the same missing field.
void R_quor_10_2018::G_Veraeusserungsgewinn_2(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Veraeusserungsgewinn/G_Veraeusserungsgewinn_2", kFehler,
                           "1873", "0801602",
                           "Es wurden ermäßigt zu besteuernde Anteile an einem Veräußerungsgewinn angegeben, nicht jedoch der Veräußerungsgewinn selbst ($#LfdNr.AnlageNBez$)."};
    static const List gegeben = fields({"0801602"}, i, 1);
    static const List fehlend = fields({"0801301"}, i, 1);
    jeAnlage(ctx, index, rule, kZeile1, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// The three missing fields match those of G_Veraeusserungsgewinn_100800037. A report comes only
// when 0801301, 0801401 and 0801501 are all empty while 0801601 is filled.
void R_quor_10_2018::G_Veraeusserungsgewinn_4(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Veraeusserungsgewinn/G_Veraeusserungsgewinn_4", kFehler,
                           "1895", "0801601",
                           "Bei der Veräußerung / Aufgabe wurde angegeben, dass der Erwerber eine Gesellschaft ist, an der die veräußernde Person oder ein Angehöriger beteiligt ist. Es wurde jedoch kein Veräußerungsgewinn erklärt ($#LfdNr.AnlageNBez$)."};
    static const List gegeben = fields({"0801601"}, i, 1);
    static const List fehlend = fields({"0801301", "0801401", "0801501"}, i, 1);
    jeAnlage(ctx, index, rule, kZeile1, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// This rule pairs with Regel_G_2016_100800025: 0803306 needs 0801301 here, and 0803806 needs
// 0801401 there. The Rule again names the missing field.
void R_quor_10_2018::Regel_G_2016_100800024(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Veraeusserungsgewinn/Regel_G_2016_100800024", kFehler,
                           "100800024", "0801301",
                           "Es wurde angegeben, dass auf den Veräußerungsgewinn, für den der Freibetrag nach § 16 Absatz 4 EStG beantragt wird, zumindest teilweise § 6b oder § 6c EStG angewendet wurde. Es wurde jedoch kein entsprechender Veräußerungsgewinn angegeben ($#LfdNr.AnlageNBez$)."};
    static const List gegeben = fields({"0803306"}, i, 1);
    static const List fehlend = fields({"0801301"}, i, 1);
    jeAnlage(ctx, index, rule, kZeile1, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Reports 0803806 in row 1 when 0801401 is empty. The Rule's fourth argument is the missing field,
// as in Regel_G_2016_100800024.
void R_quor_10_2018::Regel_G_2016_100800025(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Veraeusserungsgewinn/Regel_G_2016_100800025", kFehler,
                           "100800025", "0801401",
                           "Es wurde angegeben, dass auf den Veräußerungsgewinn, für den der Freibetrag nach § 16 Absatz 4 EStG nicht beantragt wird oder nicht zu gewähren ist, zumindest teilweise § 6b oder § 6c EStG angewendet wurde. Es wurde jedoch kein entsprechender Veräußerungsgewinn angegeben ($#LfdNr.AnlageNBez$)."};
    static const List gegeben = fields({"0803806"}, i, 1);
    static const List fehlend = fields({"0801401"}, i, 1);
    jeAnlage(ctx, index, rule, kZeile1, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

} // namespace quor_10_2018
