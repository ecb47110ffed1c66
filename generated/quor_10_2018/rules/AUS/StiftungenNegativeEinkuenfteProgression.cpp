// The foreign-income forms held once per person (AUS_EM_R of person A, AUS_EF_R of person B,
// instance 1): amounts added back, family foundations (rows 1 to 10), the credit of foreign tax
// on domestic income, negative income with and without exemption by treaty and income under the
// progression proviso (rows 1 to 20, one per state). The person-B twin of a rule names person B's
// fields (the person-A id plus 10000); its name, number, reported field and message are its own.

#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/KAP/Pruefung.h"

namespace quor_10_2018 {

using namespace kit;
using namespace kapaus;

namespace {

// The state rows 1..min(R, 20) and the foundation rows 1..min(R, 10) of instance 1, narrowed.
constexpr Raum kStaaten{only(1), upTo(20), true};
// Both ranges are on instance 1 because AUS_EM_R and AUS_EF_R are held once per person. The bound
// 20 in kStaaten matches span(1, 20) in the Progressionsvorbehalt_13 rules, so changing one
// without the other makes them cover different rows.
constexpr Raum kStiftungen{only(1), upTo(10), true};

} // namespace

// Flags a form where 0602603 is entered but 0602601 is empty. Both fields are fixed at instance 1,
// row 1, so the rule runs over kEinPunkt instead of a row range. The error is reported on 0602603,
// the field that is present.
void R_quor_10_2018::AUS_EM_R_Hinzurechnungsbesteuerung_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AUS_EM_R/Hinzurechnungsbesteuerung/AUS_EM_R_Hinzurechnungsbesteuerung_1", kFehler, "163010", "0602603",
                           "Das den anzusetzenden Hinzurechnungsbetrag feststellende Finanzamt sowie die Steuernummer wurden nicht angegeben (steuerpflichtige Person / Ehemann / Person A)."};
    static const List angabe = fields({"0602603"}, 1, 1), fehlt = fields({"0602601"}, 1, 1);
    pruefe(ctx, index, rule, kEinPunkt, present(ctx, allOf(angabe), noneOf(fehlt)));
}

// Is the person-B twin, using 0612603 and 0612601.
void R_quor_10_2018::AUS_EF_R_Hinzurechnungsbesteuerung_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AUS_EF_R/Hinzurechnungsbesteuerung/AUS_EF_R_Hinzurechnungsbesteuerung_1", kFehler, "163020", "0612603",
                           "Das den anzusetzenden Hinzurechnungsbetrag feststellende Finanzamt sowie die Steuernummer wurden nicht angegeben (Ehefrau / Person B)."};
    static const List angabe = fields({"0612603"}, 1, 1), fehlt = fields({"0612601"}, 1, 1);
    pruefe(ctx, index, rule, kEinPunkt, present(ctx, allOf(angabe), noneOf(fehlt)));
}

// Runs over the foundation rows 1 to 10 and flags a row whose amount 0601801 is filled after an
// earlier row was left empty. For example, rows 1 and 3 filled with row 2 empty is flagged.
void R_quor_10_2018::AUS_EM_R_Familienstiftungen_169622(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AUS_EM_R/Familienstiftungen/AUS_EM_R_Familienstiftungen_169622", kFehler, "169622", "0601801",
                           "Es wurden Angaben zur $#1$. Familienstiftung getätigt, die vorherigen Angabemöglichkeiten wurden jedoch nicht verwendet (steuerpflichtige Person / Ehemann / Person A)."};
    // The instance is fixed at 1 while the row argument is r rather than a number, unlike the
    // kEinPunkt rules that fix both.
    static const List betrag = fields({"0601801"}, 1, r);
    pruefe(ctx, index, rule, kStiftungen, present(ctx, afterEmptyRow(betrag)));
}

// Is the person-B twin on 0611801. Its path lies under AUS_EF_R while its method name keeps
// AUS_EM_R, and the same holds for 169633 and 169652.
void R_quor_10_2018::AUS_EM_R_Familienstiftungen_169632(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AUS_EF_R/Familienstiftungen/AUS_EM_R_Familienstiftungen_169632", kFehler, "169632", "0611801",
                           "Es wurden Angaben zur $#1$. Familienstiftung getätigt, die vorherigen Angabemöglichkeiten wurden jedoch nicht verwendet (Ehefrau / Person B)."};
    static const List betrag = fields({"0611801"}, 1, r);
    pruefe(ctx, index, rule, kStiftungen, present(ctx, afterEmptyRow(betrag)));
}

// In each foundation row, the name 0604703 and the amount 0601801 must be given together. partlyOf
// flags a row that has only one of the two.
void R_quor_10_2018::AUS_EM_R_Familienstiftungen_169623(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AUS_EM_R/Familienstiftungen/AUS_EM_R_Familienstiftungen_169623", kFehler, "169623", "0604703",
                           "Bei den Familienstiftungen nach § 15 AStG müssen die Bezeichnung der Familienstiftung und die Höhe der Einkünfte gemeinsam angegeben werden (steuerpflichtige Person / Ehemann / Person A, $#1$. Familienstiftung)."};
    static const List bezeichnungUndBetrag = fields({"0604703", "0601801"}, 1, r);
    pruefe(ctx, index, rule, kStiftungen, present(ctx, partlyOf(bezeichnungUndBetrag)));
}

// Is the person-B twin, using 0614703 and 0611801.
void R_quor_10_2018::AUS_EM_R_Familienstiftungen_169633(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AUS_EF_R/Familienstiftungen/AUS_EM_R_Familienstiftungen_169633", kFehler, "169633", "0614703",
                           "Bei den Familienstiftungen nach § 15 AStG müssen die Bezeichnung der Familienstiftung und die Höhe der Einkünfte gemeinsam angegeben werden (Ehefrau / Person B, $#1$. Familienstiftung)."};
    static const List bezeichnungUndBetrag = fields({"0614703", "0611801"}, 1, r);
    pruefe(ctx, index, rule, kStiftungen, present(ctx, partlyOf(bezeichnungUndBetrag)));
}

// Flags a foundation row where credited taxes 0601912 or 0602010 are entered but the row's income
// 0601801 is empty. Both lists take the same row argument, so they refer to the same foundation,
// and the error is reported on the missing income field.
void R_quor_10_2018::AUS_EM_R_Familienstiftungen_169642(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AUS_EM_R/Familienstiftungen/AUS_EM_R_Familienstiftungen_169642", kFehler, "169642", "0601801",
                           "Bei der Familienstiftung nach § 15 AStG wurden anzurechnende Steuern angegeben, es wurden jedoch keine Einkünfte der Familienstiftung erklärt (steuerpflichtige Person / Ehemann / Person A, $#1$. Familienstiftung)."};
    static const List angabe = fields({"0601912", "0602010"}, 1, r), fehlt = fields({"0601801"}, 1, r);
    pruefe(ctx, index, rule, kStiftungen, present(ctx, anyOf(angabe), noneOf(fehlt)));
}

// Is the person-B twin, using 0611912, 0612010 and 0611801.
void R_quor_10_2018::AUS_EM_R_Familienstiftungen_169652(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AUS_EF_R/Familienstiftungen/AUS_EM_R_Familienstiftungen_169652", kFehler, "169652", "0611801",
                           "Bei der Familienstiftung nach § 15 AStG wurden anzurechnende Steuern angegeben, es wurden jedoch keine Einkünfte der Familienstiftung erklärt (Ehefrau / Person B, $#1$. Familienstiftung)."};
    static const List angabe = fields({"0611912", "0612010"}, 1, r), fehlt = fields({"0611801"}, 1, r);
    pruefe(ctx, index, rule, kStiftungen, present(ctx, anyOf(angabe), noneOf(fehlt)));
}

// Flags tax creditable under § 50d Absatz 10 EStG, 0602201, entered without its income 0602101.
// Unlike Hinzurechnungsbesteuerung_1, the error is reported on the missing field 0602101.
void R_quor_10_2018::Regel_AUS_EM_R_2017_100600002(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AUS_EM_R/Anrechnung_auslaendischer_Steuer/Regel_AUS_EM_R_2017_100600002", kFehler, "100600002", "0602101",
                           "Anrechenbare ausländische Steuer nach § 50d Absatz 10 EStG eingegeben, die dazugehörigen Einkünfte fehlen jedoch (steuerpflichtige Person / Ehemann / Person A)."};
    static const List angabe = fields({"0602201"}, 1, 1), fehlt = fields({"0602101"}, 1, 1);
    pruefe(ctx, index, rule, kEinPunkt, present(ctx, allOf(angabe), noneOf(fehlt)));
}

// Is the person-B twin, using 0612201 and 0612101.
void R_quor_10_2018::Regel_AUS_EF_R_2017_100610002(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AUS_EF_R/Anrechnung_auslaendischer_Steuer/Regel_AUS_EF_R_2017_100610002", kFehler, "100610002", "0612101",
                           "Anrechenbare ausländische Steuer nach § 50d Absatz 10 EStG eingegeben, die dazugehörigen Einkünfte fehlen jedoch (Ehefrau / Person B)."};
    static const List angabe = fields({"0612201"}, 1, 1), fehlt = fields({"0612101"}, 1, 1);
    pruefe(ctx, index, rule, kEinPunkt, present(ctx, allOf(angabe), noneOf(fehlt)));
}

// For each state row 1 to 20, flags any of the seven amounts 0603202 to 0603208 entered while the
// state 0603201 of the same row is empty.
void R_quor_10_2018::AUS_EM_R_NichtNachDBASteuerfreieNegativeEinkuenfte_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AUS_EM_R/Nicht_nach_DBA_steuerfreie_negative_Einkuenfte/AUS_EM_R_NichtNachDBASteuerfreieNegativeEinkuenfte_1", kFehler, "163030", "0603201",
                           "Bei den nicht nach DBA steuerfreien negativen Einkünften fehlt die Angabe des Staates (steuerpflichtige Person / Ehemann / Person A)."};
    static const List angabe = fields({"0603202", "0603203", "0603204", "0603205", "0603206", "0603207", "0603208"}, 1, r), fehlt = fields({"0603201"}, 1, r);
    pruefe(ctx, index, rule, kStaaten, present(ctx, anyOf(angabe), noneOf(fehlt)));
}

// Is the person-B twin, with the same seven amounts plus 10000 and the state 0613201.
void R_quor_10_2018::AUS_EF_R_NichtNachDBASteuerfreieNegativeEinkuenfte_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AUS_EF_R/Nicht_nach_DBA_steuerfreie_negative_Einkuenfte/AUS_EF_R_NichtNachDBASteuerfreieNegativeEinkuenfte_1", kFehler, "163040", "0613202",
                           "Bei den nicht nach DBA steuerfreien negativen Einkünften fehlt die Angabe des Staates (Ehefrau / Person B)."};
    static const List angabe = fields({"0613202", "0613203", "0613204", "0613205", "0613206", "0613207", "0613208"}, 1, r), fehlt = fields({"0613201"}, 1, r);
    pruefe(ctx, index, rule, kStaaten, present(ctx, anyOf(angabe), noneOf(fehlt)));
}

// Flags a state 0603201 filled in a row that follows an empty state row within rows 1 to 20. Only
// the state field is in the list, so amounts in an earlier row whose state is empty do not count
// as using that row.
void R_quor_10_2018::AUS_EM_R_NichtNachDBASteuerfreieNegativeEinkuenfte_2(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AUS_EM_R/Nicht_nach_DBA_steuerfreie_negative_Einkuenfte/AUS_EM_R_NichtNachDBASteuerfreieNegativeEinkuenfte_2", kFehler, "169001", "0603201",
                           "Bei den nicht nach DBA steuerfreien negativen Einkünften im Sinne des § 2a Absatz 1 EStG wurden Angaben zum $#1$. Staat getätigt, die vorherige Angabemöglichkeit wurde jedoch noch nicht verwendet (steuerpflichtige Person / Ehemann / Person A)."};
    static const List staat = fields({"0603201"}, 1, r);
    pruefe(ctx, index, rule, kStaaten, present(ctx, afterEmptyRow(staat)));
}

// Is the person-B twin on 0613201.
void R_quor_10_2018::AUS_EF_R_NichtNachDBASteuerfreieNegativeEinkuenfte_2(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AUS_EF_R/Nicht_nach_DBA_steuerfreie_negative_Einkuenfte/AUS_EF_R_NichtNachDBASteuerfreieNegativeEinkuenfte_2", kFehler, "169101", "0613201",
                           "Bei den nicht nach DBA steuerfreien negativen Einkünften im Sinne des § 2a Absatz 1 EStG wurden Angaben zum $#1$. Staat getätigt, die vorherige Angabemöglichkeit wurde jedoch noch nicht verwendet (Ehefrau / Person B)."};
    static const List staat = fields({"0613201"}, 1, r);
    pruefe(ctx, index, rule, kStaaten, present(ctx, afterEmptyRow(staat)));
}

// Per state row, the state 0603901 and the treaty-exempt income 0603904 must be given together.
// The message covers both directions, and partlyOf expresses them in one condition.
void R_quor_10_2018::AUS_EM_R_Progressionsvorbehalt_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AUS_EM_R/Einkuenfte_im_Sinne_des_Paragraph_32b_EStG/AUS_EM_R_Progressionsvorbehalt_1", kFehler, "164010", "0603901",
                           "Zu den nach DBA steuerfreien Einkünften (Progressionsvorbehalt) wurde kein Staat angegeben oder der Staat wurde angegeben und die steuerfreien Einkünfte wurden nicht erklärt ($#1$. Staat, steuerpflichtige Person / Ehemann / Person A)."};
    static const List staatUndEinkuenfte = fields({"0603901", "0603904"}, 1, r);
    pruefe(ctx, index, rule, kStaaten, present(ctx, partlyOf(staatUndEinkuenfte)));
}

// Is the person-B twin, using 0613901 and 0613904.
void R_quor_10_2018::AUS_EF_R_Progressionsvorbehalt_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AUS_EF_R/Einkuenfte_im_Sinne_des_Paragraph_32b_EStG/AUS_EF_R_Progressionsvorbehalt_1", kFehler, "165010", "0613901",
                           "Zu den nach DBA steuerfreien Einkünften (Progressionsvorbehalt) wurde kein Staat angegeben oder der Staat wurde angegeben und die steuerfreien Einkünfte wurden nicht erklärt ($#1$. Staat, Ehefrau / Person B)."};
    static const List staatUndEinkuenfte = fields({"0613901", "0613904"}, 1, r);
    pruefe(ctx, index, rule, kStaaten, present(ctx, partlyOf(staatUndEinkuenfte)));
}

// Is a gap check on the state field 0603901 over rows 1 to 20. Its message refers both to the
// filled row and to the row before it.
void R_quor_10_2018::AUS_EM_R_Progressionsvorbehalt_7(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AUS_EM_R/Einkuenfte_im_Sinne_des_Paragraph_32b_EStG/AUS_EM_R_Progressionsvorbehalt_7", kFehler, "169201", "0603901",
                           "Bei den Einkünften im Sinne des § 32b EStG wurden Angaben zum $#1$. Staat getätigt, der $#1-1$. Staat wurde jedoch noch nicht verwendet (steuerpflichtige Person / Ehemann / Person A)."};
    static const List staat = fields({"0603901"}, 1, r);
    pruefe(ctx, index, rule, kStaaten, present(ctx, afterEmptyRow(staat)));
}

// Is the person-B twin on 0613901.
void R_quor_10_2018::AUS_EF_R_Progressionsvorbehalt_7(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AUS_EF_R/Einkuenfte_im_Sinne_des_Paragraph_32b_EStG/AUS_EF_R_Progressionsvorbehalt_7", kFehler, "169301", "0613901",
                           "Bei den Einkünften im Sinne des § 32b EStG wurden Angaben zum $#1$. Staat getätigt, der $#1-1$. Staat wurde jedoch noch nicht verwendet (Ehefrau / Person B)."};
    static const List staat = fields({"0613901"}, 1, r);
    pruefe(ctx, index, rule, kStaaten, present(ctx, afterEmptyRow(staat)));
}

// Business profits 0604601 or extraordinary income 0604701, fixed at instance 1 row 1, require
// treaty-exempt income 0603904 in at least one state row. The rule runs once over kEinPunkt, so
// the twenty rows are covered by span(1, 20) inside the list rather than by the range. For
// example, income entered only in row 7 satisfies the rule.
void R_quor_10_2018::AUS_EM_R_Progressionsvorbehalt_13(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AUS_EM_R/Einkuenfte_im_Sinne_des_Paragraph_32b_EStG/AUS_EM_R_Progressionsvorbehalt_13", kFehler, "166011", "0603904",
                           "Gewinne aus gewerblichen Betriebsstätten und / oder außerordentliche Einkünfte angegeben, aber keine nach DBA steuerfreien Einkünfte (Progressionsvorbehalt) erklärt (steuerpflichtige Person / Ehemann / Person A)."};
    // noneOf over span(1, 20) holds only when all twenty rows of 0603904 are empty. If kStaaten is
    // ever given a different bound, this span has to follow it.
    static const List angabe = fields({"0604601", "0604701"}, 1, 1), fehlt = fields({"0603904"}, 1, span(1, 20));
    pruefe(ctx, index, rule, kEinPunkt, present(ctx, anyOf(angabe), noneOf(fehlt)));
}

// Is the person-B twin, using 0614601, 0614701 and 0613904 over the same twenty rows.
void R_quor_10_2018::AUS_EF_R_Progressionsvorbehalt_13(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AUS_EF_R/Einkuenfte_im_Sinne_des_Paragraph_32b_EStG/AUS_EF_R_Progressionsvorbehalt_13", kFehler, "166021", "0613904",
                           "Gewinne aus gewerblichen Betriebsstätten und / oder außerordentliche Einkünfte angegeben, aber keine nach DBA steuerfreien Einkünfte (Progressionsvorbehalt) erklärt (Ehefrau / Person B)."};
    static const List angabe = fields({"0614601", "0614701"}, 1, 1), fehlt = fields({"0613904"}, 1, span(1, 20));
    pruefe(ctx, index, rule, kEinPunkt, present(ctx, anyOf(angabe), noneOf(fehlt)));
}

// Flags a row marked as a tax deferral model in 0603609 when both the state 0603901 and the income
// 0603904 of that row are empty. These are two separate noneOf conditions, so entering either one
// is enough for the row to pass.
void R_quor_10_2018::AUS_EM_R_Progressionsvorbehalt_14(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AUS_EM_R/Einkuenfte_im_Sinne_des_Paragraph_32b_EStG/AUS_EM_R_Progressionsvorbehalt_14", kFehler, "166051", "0603609",
                           "Es wurde angegeben, dass es sich bei den Einkünften im Sinne des § 32b EStG aus dem $#1$. Staat um ein Steuerstundungsmodell im Sinne des § 15b EStG handelt, der Staat und die Einkünfte wurden jedoch nicht angegeben (steuerpflichtige Person / Ehemann / Person A)."};
    static const List steuerstundung = fields({"0603609"}, 1, r), staat = fields({"0603901"}, 1, r), einkuenfte = fields({"0603904"}, 1, r);
    pruefe(ctx, index, rule, kStaaten, present(ctx, allOf(steuerstundung), noneOf(staat), noneOf(einkuenfte)));
}

// Is the person-B twin, using 0613609, 0613901 and 0613904.
void R_quor_10_2018::AUS_EF_R_Progressionsvorbehalt_14(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AUS_EF_R/Einkuenfte_im_Sinne_des_Paragraph_32b_EStG/AUS_EF_R_Progressionsvorbehalt_14", kFehler, "166081", "0613609",
                           "Es wurde angegeben, dass es sich bei den Einkünften im Sinne des § 32b EStG aus dem $#1$. Staat um ein Steuerstundungsmodell im Sinne des § 15b EStG handelt, der Staat und die Einkünfte wurden jedoch nicht angegeben (Ehefrau / Person B)."};
    static const List steuerstundung = fields({"0613609"}, 1, r), staat = fields({"0613901"}, 1, r), einkuenfte = fields({"0613904"}, 1, r);
    pruefe(ctx, index, rule, kStaaten, present(ctx, allOf(steuerstundung), noneOf(staat), noneOf(einkuenfte)));
}

// Does for treaty-exempt negative income what NichtNachDBA…_1 does for non-exempt income. It flags
// any of the six amounts 0605102, 0605103, 0605104, 0605106, 0605108 and 0605109 in a row whose
// state 0605101 is empty. A field that is not in this list is not checked by this rule.
void R_quor_10_2018::AUS_EM_R_NachDBASteuerfreieNegativeEinkuenfte_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AUS_EM_R/Nach_DBA_steuerfreie_negative_Einkuenfte/AUS_EM_R_NachDBASteuerfreieNegativeEinkuenfte_1", kFehler, "166031", "0605102",
                           "Bei den nach DBA steuerfreien negativen Einkünften fehlt die Angabe des Staates (steuerpflichtige Person / Ehemann / Person A)."};
    static const List angabe = fields({"0605102", "0605103", "0605104", "0605106", "0605108", "0605109"}, 1, r), fehlt = fields({"0605101"}, 1, r);
    pruefe(ctx, index, rule, kStaaten, present(ctx, anyOf(angabe), noneOf(fehlt)));
}

// Is the person-B twin, with the same six amounts plus 10000 and the state 0615101.
void R_quor_10_2018::AUS_EF_R_NachDBASteuerfreieNegativeEinkuenfte_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AUS_EF_R/Nach_DBA_steuerfreie_negative_Einkuenfte/AUS_EF_R_NachDBASteuerfreieNegativeEinkuenfte_1", kFehler, "166041", "0615102",
                           "Bei den nach DBA steuerfreien negativen Einkünften fehlt die Angabe des Staates (Ehefrau / Person B)."};
    static const List angabe = fields({"0615102", "0615103", "0615104", "0615106", "0615108", "0615109"}, 1, r), fehlt = fields({"0615101"}, 1, r);
    pruefe(ctx, index, rule, kStaaten, present(ctx, anyOf(angabe), noneOf(fehlt)));
}

// Is a gap check on the state field 0605101 over rows 1 to 20, matching the non-exempt check in
// NichtNachDBA…_2.
void R_quor_10_2018::AUS_EM_R_NachDBASteuerfreieNegativeEinkuenfte_2(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AUS_EM_R/Nach_DBA_steuerfreie_negative_Einkuenfte/AUS_EM_R_NachDBASteuerfreieNegativeEinkuenfte_2", kFehler, "169401", "0605101",
                           "Bei den nach DBA steuerfreien negativen Einkünften im Sinne des § 2a Absatz 1 EStG wurden Angaben zum $#1$. Staat getätigt, die vorherige Angabemöglichkeit wurde jedoch noch nicht verwendet (steuerpflichtige Person / Ehemann / Person A)."};
    static const List staat = fields({"0605101"}, 1, r);
    pruefe(ctx, index, rule, kStaaten, present(ctx, afterEmptyRow(staat)));
}

// Is the person-B twin on 0615101.
void R_quor_10_2018::AUS_EF_R_NachDBASteuerfreieNegativeEinkuenfte_2(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AUS_EF_R/Nach_DBA_steuerfreie_negative_Einkuenfte/AUS_EF_R_NachDBASteuerfreieNegativeEinkuenfte_2", kFehler, "169501", "0615101",
                           "Bei den nach DBA steuerfreien negativen Einkünften im Sinne des § 2a Absatz 1 EStG wurden Angaben zum $#1$. Staat getätigt, die vorherige Angabemöglichkeit wurde jedoch noch nicht verwendet (Ehefrau / Person B)."};
    static const List staat = fields({"0615101"}, 1, r);
    pruefe(ctx, index, rule, kStaaten, present(ctx, afterEmptyRow(staat)));
}

} // namespace quor_10_2018
