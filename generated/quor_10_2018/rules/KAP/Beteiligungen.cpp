// Form KAP_BET (capital income from participations), one instance per person: income with and
// without domestic tax deduction, the deducted and creditable taxes, and KAP_BET of person B in a
// single assessment.

#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/KAP/Pruefung.h"

namespace quor_10_2018 {

using namespace kit;
using namespace kapaus;

// Every rule below keeps its Rule as a function-local static, so it is built on the first call and
// reused by each later call, and the same holds for the field lists.
void R_quor_10_2018::Beteiligungen_192008(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_BET/Ertraege/Beteiligungen_192008", kFehler, "192008", "1903301",
                           "Bei den Erträgen aus Beteiligungen mit inländischem Steuerabzug wurde eine Ersatzbemessungsgrundlage eingegeben, die zugehörigen Kapitalerträge wurden jedoch nicht erklärt ($#LfdNr.AnlageNBez$)."};
    // Both lists are built with the same arguments i and 1, so the entered field and the missing
    // field are looked up at the same instance and row.
    static const List angabe = fields({"1903701"}, i, 1), fehlt = fields({"1903301"}, i, 1);
    // The error is reported when 1903701 is present and 1903301 is absent. Filling 1903301, or
    // leaving 1903701 empty, silences it.
    pruefe(ctx, index, rule, kJePerson, present(ctx, allOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::Beteiligungen_192010(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_BET/Ertraege/Beteiligungen_192010", kFehler, "192010", "1903301",
                           "Bei den Erträgen aus Beteiligungen mit inländischem Steuerabzug wurden Gewinne aus Aktienveräußerungen angegeben, die zugehörigen Kapitalerträge wurden jedoch nicht erklärt ($#LfdNr.AnlageNBez$)."};
    // Same shape as 192008, but the entered field is 1903501. The missing field 1903301 is also
    // used by 192008 and 101920002.
    static const List angabe = fields({"1903501"}, i, 1), fehlt = fields({"1903301"}, i, 1);
    pruefe(ctx, index, rule, kJePerson, present(ctx, allOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::Beteiligungen_192011(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_BET/Ertraege/Beteiligungen_192011", kFehler, "192011", "1903301",
                           "Die bei den Erträgen aus Beteiligungen mit inländischem Steuerabzug angegebenen Kapitalerträge sind kleiner als die darin enthaltenen Gewinne aus Aktienveräußerungen ($#LfdNr.AnlageNBez$)."};
    // erste lists 1903501 and zweite lists 1903301, while links and rechts name the same two
    // fields the other way round. kleinerAls receives both pairs, so keep them arranged exactly
    // like this when editing either one.
    static const List erste = fields({"1903501"}, i, 1), zweite = fields({"1903301"}, i, 1);
    static const RtIdentifierTemplate links = field("1903301", i, 1), rechts = field("1903501", i, 1);
    kleinerAls(ctx, index, rule, kJePerson, erste, zweite, links, rechts);
}

void R_quor_10_2018::Beteiligungen_192012(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_BET/Ertraege/Beteiligungen_192012", kFehler, "192012", "1904001",
                           "Bei den Erträgen aus Beteiligungen ohne inländischen Steuerabzug wurden Verluste aus der Veräußerung von Kapitalanlagen / Aktien eingegeben, die zugehörigen Kapitalerträge wurden jedoch nicht erklärt ($#LfdNr.AnlageNBez$)."};
    // anyOf over two fields, so either 1904202 or 1904302 is enough. For example, 1904302 alone
    // with 1904001 empty reports the error.
    static const List angabe = fields({"1904202", "1904302"}, i, 1), fehlt = fields({"1904001"}, i, 1);
    pruefe(ctx, index, rule, kJePerson, present(ctx, anyOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::Beteiligungen_192013(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_BET/Ertraege/Beteiligungen_192013", kFehler, "192013", "1904001",
                           "Bei den Erträgen aus Beteiligungen ohne inländischen Steuerabzug wurden Gewinne aus Aktienveräußerungen angegeben, die zugehörigen Kapitalerträge wurden jedoch nicht erklärt ($#LfdNr.AnlageNBez$)."};
    // Unlike 192012, the entered side is the single field 1904201, checked with allOf against the
    // same income field 1904001.
    static const List angabe = fields({"1904201"}, i, 1), fehlt = fields({"1904001"}, i, 1);
    pruefe(ctx, index, rule, kJePerson, present(ctx, allOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::Beteiligungen_192020(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_BET/Ertraege/Beteiligungen_192020", kFehler, "192020", "1904401",
                           "Bei den Erträgen aus Beteiligungen ohne inländischen Steuerabzug wurden anteilige Gewinne / Verluste aus Aktienveräußerungen eingegeben, der zugehörige Gewinn aus Veräußerung anteiliger Wirtschaftsgüter bei der Veräußerung einer Beteiligung an einer Personengesellschaft wurde jedoch nicht erklärt ($#LfdNr.AnlageNBez$)."};
    // The missing field here is 1904401, not the income field 1904001 that 192012 and 192013 test.
    static const List angabe = fields({"1904602"}, i, 1), fehlt = fields({"1904401"}, i, 1);
    pruefe(ctx, index, rule, kJePerson, present(ctx, allOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::Regel_KAP_BET_2018_101920001(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_BET/Ertraege/Regel_KAP_BET_2018_101920001", kFehler, "101920001", "1903101",
                           "Es handelt sich um eine Einzelveranlagung, daher darf für die Ehefrau / Person B keine Anlage KAP-BET ausgefüllt werden."};
    // Only KAP_BET is listed. The investment-fund rules pass two forms to the same helper.
    static const std::vector<Formular> personB{{"KAP_BET", 2}};
    einzelveranlagungMitPersonB(ctx, index, rule, personB);
}

void R_quor_10_2018::Regel_KAP_BET_2018_101920002(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_BET/Ertraege/Regel_KAP_BET_2018_101920002", kFehler, "101920002", "1920801",
                           "Bei den Erträgen aus Beteiligungen mit inländischem Steuerabzug wurden Veräußerungsgewinne aus bestandsgeschützten Alt-Anteilen nach § 56 Absatz 6 Satz 1 Nummer 2 InvStG angegeben, die zugehörigen Kapitalerträge wurden jedoch nicht erklärt ($#LfdNr.AnlageNBez$)."};
    // Same missing field 1903301 as 192008 and 192010, so filling that one field silences all
    // three rules.
    static const List angabe = fields({"1920801"}, i, 1), fehlt = fields({"1903301"}, i, 1);
    pruefe(ctx, index, rule, kJePerson, present(ctx, allOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::Regel_KAP_BET_2018_101920003(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_BET/Ertraege/Regel_KAP_BET_2018_101920003", kFehler, "101920003", "1921301",
                           "Bei den Erträgen aus Beteiligungen ohne inländischen Steuerabzug wurden Veräußerungsgewinne aus bestandsgeschützten Alt-Anteilen nach § 56 Absatz 6 Satz 1 Nummer 2 EStG angegeben, die zugehörigen Kapitalerträge wurden jedoch nicht erklärt ($#LfdNr.AnlageNBez$)."};
    // Counterpart of 101920002 for the section without domestic deduction: 1921301 is checked
    // against 1904001 instead of 1903301.
    static const List angabe = fields({"1921301"}, i, 1), fehlt = fields({"1904001"}, i, 1);
    pruefe(ctx, index, rule, kJePerson, present(ctx, allOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::Steuerabzugsbetraege_192017(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_BET/Steuerabzugsbetraege_zu_Ertraegen/Steuerabzugsbetraege_192017", kFehler, "192017", "1904702",
                           "Kapitalertragsteuer und / oder Solidaritätszuschlag zur Kapitalertragsteuer aus Beteiligungen eingegeben, es wurden aber keine zugehörigen Kapitalerträge erklärt ($#LfdNr.AnlageNBez$)."};
    // All three conditions must hold: 1900601 absent, at least one of the two tax fields present,
    // and all five income fields absent. For example, 1904902 filled with 1900601 and the five
    // income fields empty reports the error. Filling 1900601, or any income field such as 1903801,
    // silences it.
    static const List erklaerung = fields({"1900601"}, i, 1), steuern = fields({"1904702", "1904902"}, i, 1), ertraege = fields({"1903301", "1903801", "1903901", "1904001", "1904401"}, i, 1);
    pruefe(ctx, index, rule, kJePerson, present(ctx, noneOf(erklaerung), anyOf(steuern), noneOf(ertraege)));
}

void R_quor_10_2018::Steuerabzugsbetraege_192034(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_BET/Steuerabzugsbetraege_zu_Ertraegen/Steuerabzugsbetraege_192034", kFehler, "192034", "1905002",
                           "Es wurden angerechnete / anrechenbare beziehungsweise fiktive ausländische Steuern erklärt, es wurden jedoch keine Angaben zu Kapitalerträgen getätigt ($#LfdNr.AnlageNBez$)."};
    // Uses the same five income fields as 192017 but has no 1900601 condition. Any one of the
    // three tax fields without any income field is enough to report.
    static const List angabe = fields({"1905002", "1905102", "1905202"}, i, 1), fehlt = fields({"1903301", "1903801", "1903901", "1904001", "1904401"}, i, 1);
    pruefe(ctx, index, rule, kJePerson, present(ctx, anyOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::Kirchensteuer_192039(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_BET/Steuerabzugsbetraege_zu_Ertraegen/Kirchensteuer_192039", kFehler, "192039", "1904702",
                           "Es wurde einbehaltene Kirchensteuer zur Kapitalertragsteuer aus Beteiligungen eingegeben, aber keine zugehörige Kapitalertragsteuer ($#LfdNr.AnlageNBez$)."};
    // The entered field 1904802 is checked against 1904702, the first tax field that 192017 tests.
    static const List angabe = fields({"1904802"}, i, 1), fehlt = fields({"1904702"}, i, 1);
    pruefe(ctx, index, rule, kJePerson, present(ctx, allOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::Kirchensteuer_192040(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_BET/Anzurechnende_Steuern_zu_Ertraegen/Kirchensteuer_192040", kFehler, "192040", "1905401",
                           "Bei den anzurechnenden Steuern zu Erträgen, die der tariflichen Einkommensteuer unterliegen, wurde einbehaltene Kirchensteuer zur Kapitalertragsteuer aus Beteiligungen eingegeben, aber keine zugehörige Kapitalertragsteuer ($#LfdNr.AnlageNBez$)."};
    // Same shape as 192039, applied to 1905401 and 1905301. This rule sits under the path of the
    // section of creditable taxes.
    static const List angabe = fields({"1905401"}, i, 1), fehlt = fields({"1905301"}, i, 1);
    pruefe(ctx, index, rule, kJePerson, present(ctx, allOf(angabe), noneOf(fehlt)));
}

} // namespace quor_10_2018
