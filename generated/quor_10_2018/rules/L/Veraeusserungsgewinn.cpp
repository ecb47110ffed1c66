// Sale gains of both persons: details only with the gain or loss they refer to.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/L/Familien.h"

namespace quor_10_2018 {

using namespace kit;
using namespace landwirtschaft;

// Each rule in this file pairs one trigger field (row.a) with the field or fields it depends on
// (row.b) and is checked once per instance of kAnlageL. All nine rules share the same jeInstanz
// call and differ only in the Rule and the field numbers.
void R_quor_10_2018::L_Veraeusserungsgewinn_100700063(MainValidatorController& ctx, const std::vector<int>& index) {
    // Rule 100700063 reports the explanation 0901502 when the marker 0901501, stating that the
    // buyer is a company in which the seller or a relative holds a share, is missing. The Rule's
    // field argument is the trigger 0901502.
    static const Rule rule{"/L/Veraeusserungsgewinn/L_Veraeusserungsgewinn_100700063", kFehler, "100700063", "0901502",
                           "Bei Veräußerung / Aufgabe wurde eine Erläuterung zur Beteiligung der veräußernden Person oder eines Angehörigen an der erwerbenden Gesellschaft vorgenommen. Es fehlt jedoch die Angabe, dass der Erwerber eine Gesellschaft ist, an der die veräußernde Person oder ein Angehöriger beteiligt ist ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0901502"}), amPunkt({"0901501"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::L_Veraeusserungsgewinn_100700064(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Veraeusserungsgewinn/Steuerpflichtige_Person_Ehemann/L_Veraeusserungsgewinn_100700064", kFehler, "100700064", "0901503",
                           "Es wurde angegeben, dass sich die Betriebsaufgabe über mehr als ein Kalenderjahr erstreckt, es wurde aber kein Veräußerungsgewinn erklärt (steuerpflichtige Person / Ehemann / Person A / Gemeinschaft / Gesellschaft, $#0$. Anlage L)."};
    // The gain for person A can be stated in either 0901201 or 0901302, so row.b lists both. The
    // rule fires only when 0901503 is set and neither gain field is filled. For example, 0901503
    // together with 0901302 produces no message.
    static const Paar row{amPunkt({"0901503"}), amPunkt({"0901201", "0901302"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::L_Veraeusserungsgewinn_100700065(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Veraeusserungsgewinn/Ehefrau/L_Veraeusserungsgewinn_100700065", kFehler, "100700065", "0901504",
                           "Es wurde angegeben, dass sich die Betriebsaufgabe über mehr als ein Kalenderjahr erstreckt, es wurde aber kein Veräußerungsgewinn erklärt (Ehefrau / Person B, $#0$. Anlage L)."};
    // This mirrors 100700064 for person B. Every person A field in this file has a person B
    // counterpart one higher, for example 0901503 and 0901504, 0901201 and 0901202, or 0902307 and
    // 0902308.
    static const Paar row{amPunkt({"0901504"}), amPunkt({"0901202", "0901303"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2015_100700012(MainValidatorController& ctx, const std::vector<int>& index) {
    // Here the Rule's field argument 0902204 is the missing loss field, not the trigger 0902307 in
    // row.a. Rules 100700063 to 100700065 name the trigger instead, so the field a message points
    // to differs between the two groups.
    static const Rule rule{"/L/Veraeusserungsgewinn/Steuerpflichtige_Person_Ehemann/Regel_L_2015_100700012", kFehler, "100700012", "0902204",
                           "Es wurde der im Veräußerungsverlust nach §§ 14, 16 EStG enthaltene steuerpflichtige Teil, für den das Teileinkünfteverfahren gilt, angegeben, nicht jedoch der Veräußerungsverlust selbst (steuerpflichtige Person / Ehemann / Person A / Gemeinschaft / Gesellschaft, $#0$. Anlage L)."};
    static const Paar row{amPunkt({"0902307"}), amPunkt({"0902204"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2015_100700013(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Veraeusserungsgewinn/Ehefrau/Regel_L_2015_100700013", kFehler, "100700013", "0902205",
                           "Es wurde der im Veräußerungsverlust nach §§ 14, 16 EStG enthaltene steuerpflichtige Teil, für den das Teileinkünfteverfahren gilt, angegeben, nicht jedoch der Veräußerungsverlust selbst (Ehefrau / Person B, $#0$. Anlage L)."};
    static const Paar row{amPunkt({"0902308"}), amPunkt({"0902205"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2016_100700034(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Veraeusserungsgewinn/Steuerpflichtige_Person_Ehemann/Regel_L_2016_100700034", kFehler, "100700034", "0901201",
                           "Es wurde angegeben, dass auf den Veräußerungsgewinn, für den der Freibetrag nach § 16 Absatz 4 EStG beantragt wird, zumindest teilweise § 6b oder § 6c EStG angewendet wurde. Es wurde jedoch kein entsprechender Veräußerungsgewinn angegeben (steuerpflichtige Person / Ehemann / Person A / Gemeinschaft / Gesellschaft, $#0$. Anlage L)."};
    // 0901201 is also one of the two gain fields of rule 100700064. A return that fills only
    // 0903324 and 0901503 therefore breaks both this rule and 100700064.
    static const Paar row{amPunkt({"0903324"}), amPunkt({"0901201"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2016_100700045(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Veraeusserungsgewinn/Ehefrau/Regel_L_2016_100700045", kFehler, "100700045", "0901202",
                           "Es wurde angegeben, dass auf den Veräußerungsgewinn, für den der Freibetrag nach § 16 Absatz 4 EStG beantragt wird, zumindest teilweise § 6b oder § 6c EStG angewendet wurde. Es wurde jedoch kein entsprechender Veräußerungsgewinn angegeben (Ehefrau / Person B, $#0$. Anlage L)."};
    // This is the person B counterpart of 100700034. Its missing field 0901202 is likewise one of
    // the two gain fields that rule 100700065 accepts.
    static const Paar row{amPunkt({"0903325"}), amPunkt({"0901202"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2016_100700059(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Veraeusserungsgewinn/Steuerpflichtige_Person_Ehemann/Regel_L_2016_100700059", kFehler, "100700059", "0901302",
                           "Es wurde angegeben, dass auf den Veräußerungsgewinn, für den der Freibetrag nach §§ 14, 16 Absatz 4 EStG nicht beantragt wird oder nicht zu gewähren ist, zumindest teilweise § 6b oder § 6c EStG angewendet wurde. Es wurde jedoch kein entsprechender Veräußerungsgewinn angegeben (steuerpflichtige Person / Ehemann / Person A / Gemeinschaft / Gesellschaft, $#0$. Anlage L)."};
    // This rule checks the other person A gain field of rule 100700064, and row.b holds 0901302
    // alone. With 0903713 filled and 0901302 empty the rule fires even when 0901201 is filled,
    // because the two gains are checked separately.
    static const Paar row{amPunkt({"0903713"}), amPunkt({"0901302"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2016_100700060(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Veraeusserungsgewinn/Ehefrau/Regel_L_2016_100700060", kFehler, "100700060", "0901303",
                           "Es wurde angegeben, dass auf den Veräußerungsgewinn, für den der Freibetrag nach §§ 14, 16 Absatz 4 EStG nicht beantragt wird oder nicht zu gewähren ist, zumindest teilweise § 6b oder § 6c EStG angewendet wurde. Es wurde jedoch kein entsprechender Veräußerungsgewinn angegeben (Ehefrau / Person B, $#0$. Anlage L)."};
    // This is the person B counterpart of 100700059. Together with 100700045, it ties each of the
    // two B gain fields 0901202 and 0901303 to its own trigger.
    static const Paar row{amPunkt({"0903714"}), amPunkt({"0901303"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

} // namespace quor_10_2018
