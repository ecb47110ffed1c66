// Foreign employment (forms N_AUS_EM for person A, N_AUS_EF for person B): the grounds of relief, exemptions under other agreements and special cases.

#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/N_AUS/NAus.h"

namespace quor_10_2018 {

using namespace kit;
using namespace naus;

// Tested on person A's form N_AUS_EM. Its person-B twin follows with the 27-numbered fields.
void R_quor_10_2018::Steuerbefreiung_zwischenstaatliches_Uebereinkommen_100260049(MainValidatorController& ctx, const std::vector<int>& index) {
    // The finding is reported at 2600502, the missing agreement marker, because the detail fields
    // are what was filled in.
    static const Rule rule{"/N_AUS_EM/Steuerentlastung_fuer_die_Auslandstaetigkeit/Steuerbefreiung_zwischenstaatliches_Uebereinkommen_100260049", kFehler, "100260049", "2600502",
                           "Es wurden Angaben zur Steuerbefreiung aufgrund eines sonstigen zwischenstaatlichen Übereinkommens (ZÜ) gemacht. Der Eintrag, dass im Veranlagungszeitraum steuerfreier Arbeitslohn aufgrund eines zwischenstaatlichen Übereinkommens (ZÜ) bezogen wurde fehlt jedoch ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // a is the marker that tax-free wage under another agreement was received. b holds the four
    // detail fields of that exemption block.
    static const List a = fields({"2600502"}, i, 1),
        b = fields({"2606701", "2606801", "2606901", "2607001"}, i, 1);
    // Reports where the marker is absent and any one of the four details is present. Filling in a
    // single detail, for example only 2607001, is enough to require the marker.
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, noneOf(a), anyOf(b)));
}

// Twin for person B: marker 2700502 and details 2706701 through 2707001.
void R_quor_10_2018::Steuerbefreiung_zwischenstaatliches_Uebereinkommen_100270049(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Steuerentlastung_fuer_die_Auslandstaetigkeit/Steuerbefreiung_zwischenstaatliches_Uebereinkommen_100270049", kFehler, "100270049", "2700502",
                           "Es wurden Angaben zur Steuerbefreiung aufgrund eines sonstigen zwischenstaatlichen Übereinkommens (ZÜ) gemacht. Der Eintrag, dass im Veranlagungszeitraum steuerfreier Arbeitslohn aufgrund eines zwischenstaatlichen Übereinkommens (ZÜ) bezogen wurde fehlt jedoch ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    static const List a = fields({"2700502"}, i, 1),
        b = fields({"2706701", "2706801", "2706901", "2707001"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, noneOf(a), anyOf(b)));
}

// The converse direction of the previous rule: a set marker requires the exempt wage amount.
void R_quor_10_2018::Steuerbefreiung_zwischenstaatliches_Uebereinkommen_100260050(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Steuerentlastung_fuer_die_Auslandstaetigkeit/Steuerbefreiung_zwischenstaatliches_Uebereinkommen_100260050", kFehler, "100260050", "2600502",
                           "Sofern im Veranlagungszeitraum steuerfreier Arbeitslohn aufgrund eines sonstigen zwischenstaatlichen Übereinkommens (ZÜ) bezogen wurde, muss auch die Höhe des Arbeitslohns, für den die Steuerbefreiung gewährt wird, eingegeben werden ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // Of the four detail fields, only 2607001 is demanded here. The completeness of the other
    // three is left to the partly-filled rule further on.
    static const List a = fields({"2600502"}, i, 1),
        b = fields({"2607001"}, i, 1);
    // Reports where 2600502 is given and 2607001 is absent; with both or neither present, no
    // finding.
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, allOf(a), noneOf(b)));
}

// Twin for person B: 2700502 requires 2707001.
void R_quor_10_2018::Steuerbefreiung_zwischenstaatliches_Uebereinkommen_100270050(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Steuerentlastung_fuer_die_Auslandstaetigkeit/Steuerbefreiung_zwischenstaatliches_Uebereinkommen_100270050", kFehler, "100270050", "2700502",
                           "Sofern im Veranlagungszeitraum steuerfreier Arbeitslohn aufgrund eines sonstigen zwischenstaatlichen Übereinkommens (ZÜ) bezogen wurde, muss auch die Höhe des Arbeitslohns, für den die Steuerbefreiung gewährt wird, eingegeben werden ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    static const List a = fields({"2700502"}, i, 1),
        b = fields({"2707001"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, allOf(a), noneOf(b)));
}

// Requires the agreement block to be filled in either not at all or completely.
void R_quor_10_2018::Steuerbefreiung_zwischenstaatliches_Uebereinkommen_100260065(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Steuerbefreiung_aufgrund_eines_sonstigen_Uebereinkommens/Steuerbefreiung_zwischenstaatliches_Uebereinkommen_100260065", kFehler, "100260065", "2606701",
                           "Die Angaben zur Steuerbefreiung aufgrund eines sonstigen zwischenstaatlichen Übereinkommens (ZÜ) sind unvollständig ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // The same four fields the marker rule looks at, here taken as one block.
    static const List a = fields({"2606701", "2606801", "2606901", "2607001"}, i, 1);
    // partlyOf reports where the block is only partly filled. For example, 2606701 and 2607001
    // given while 2606801 and 2606901 are absent is reported, but all four, or none, pass.
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, partlyOf(a)));
}

// Twin for person B on 2706701 through 2707001.
void R_quor_10_2018::Steuerbefreiung_zwischenstaatliches_Uebereinkommen_100270065(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Steuerbefreiung_aufgrund_eines_sonstigen_Uebereinkommens/Steuerbefreiung_zwischenstaatliches_Uebereinkommen_100270065", kFehler, "100270065", "2706701",
                           "Die Angaben zur Steuerbefreiung aufgrund eines sonstigen zwischenstaatlichen Übereinkommens (ZÜ) sind unvollständig ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    static const List a = fields({"2706701", "2706801", "2706901", "2707001"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, partlyOf(a)));
}

// Requires at least one basis for the tax-free wage (DBA, ZÜ or ATE) on every filled person-A
// form.
void R_quor_10_2018::Steuerentlastung_100260002(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Steuerentlastung_fuer_die_Auslandstaetigkeit/Steuerentlastung_100260002", kFehler, "100260002", "2600501",
                           "Bitte machen Sie einen Eintrag auf welcher Grundlage der steuerfreie Arbeitslohn bezogen wurde (DBA, ZÜ oder ATE) ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // The three basis markers: any one of them satisfies the rule.
    static const List a = fields({"2600501", "2600502", "2600601"}, i, 1);
    // Passes i as the instance, so each form instance is judged on its own data. An instance
    // holding no data at all, or holding any one of the three markers, gives no finding.
    formKeines(ctx, index, rule, zeilen(only(1)), "N_AUS_EM", i, a);
}

// Twin for person B, testing whether form N_AUS_EF holds data.
void R_quor_10_2018::Steuerentlastung_100270002(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Steuerentlastung_fuer_die_Auslandstaetigkeit/Steuerentlastung_100270002", kFehler, "100270002", "2700501",
                           "Bitte machen Sie einen Eintrag auf welcher Grundlage der steuerfreie Arbeitslohn bezogen wurde (DBA, ZÜ oder ATE) ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    static const List a = fields({"2700501", "2700502", "2700601"}, i, 1);
    formKeines(ctx, index, rule, zeilen(only(1)), "N_AUS_EF", i, a);
}

// Flags a form on which both DBA and ATE are marked, since the message asks for a separate form
// for each basis.
void R_quor_10_2018::Steuerentlastung_100260003(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Steuerentlastung_fuer_die_Auslandstaetigkeit/Steuerentlastung_100260003", kFehler, "100260003", "2600501",
                           "Das gleichzeitige Vorliegen von steuerfreiem Arbeitslohn nach DBA und ATE ist nur in Fällen denkbar, in denen während des Veranlagungszeitraums ein DBA mit dem genannten Staat ratifiziert wurde. Geben Sie in diesem Fall bitte jeweils eine gesonderte Anlage N-AUS für den Arbeitslohn nach ATE und den Arbeitslohn nach DBA ab ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    static const List a = fields({"2600501", "2600601"}, i, 1);
    // The only rule in this file with a single condition: both 2600501 and 2600601 present. ZÜ
    // (2600502) plays no part, so any combination with it alone passes.
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, allOf(a)));
}

// Twin for person B on 2700501 and 2700601.
void R_quor_10_2018::Steuerentlastung_100270003(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Steuerentlastung_fuer_die_Auslandstaetigkeit/Steuerentlastung_100270003", kFehler, "100270003", "2700501",
                           "Das gleichzeitige Vorliegen von steuerfreiem Arbeitslohn nach DBA und ATE ist nur in Fällen denkbar, in denen während des Veranlagungszeitraums ein DBA mit dem genannten Staat ratifiziert wurde. Geben Sie in diesem Fall bitte jeweils eine gesonderte Anlage N-AUS für den Arbeitslohn nach ATE und den Arbeitslohn nach DBA ab ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    static const List a = fields({"2700501", "2700601"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, allOf(a)));
}

// Requires a statement on a foreign residence on every filled form. Either of the two fields
// answers the question.
void R_quor_10_2018::Steuerentlastung_100260004(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Allgemeine_Angaben/Steuerentlastung_100260004", kFehler, "100260004", "2600701",
                           "Bitte geben Sie an, ob im Veranlagungszeitraum neben dem Wohnsitz im Inland ein Wohnsitz im Ausland bestand ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    static const List a = fields({"2600701", "2600702"}, i, 1);
    // Same frame as the basis rule: form data present in instance i and neither 2600701 nor
    // 2600702 given.
    formKeines(ctx, index, rule, zeilen(only(1)), "N_AUS_EM", i, a);
}

// Twin for person B on 2700701 and 2700702.
void R_quor_10_2018::Steuerentlastung_100270004(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Allgemeine_Angaben/Steuerentlastung_100270004", kFehler, "100270004", "2700701",
                           "Bitte geben Sie an, ob im Veranlagungszeitraum neben dem Wohnsitz im Inland ein Wohnsitz im Ausland bestand ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    static const List a = fields({"2700701", "2700702"}, i, 1);
    formKeines(ctx, index, rule, zeilen(only(1)), "N_AUS_EF", i, a);
}

// The DBA marker 2600501 must be set when tax-free wage under DBA in special cases is declared.
void R_quor_10_2018::Steuerfreier_Arbeitslohn_Sonderfaelle_100260057(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Steuerentlastung_fuer_die_Auslandstaetigkeit/Steuerfreier_Arbeitslohn_Sonderfaelle_100260057", kFehler, "100260057", "2600501",
                           "Es wurden Angaben zum steuerfreien Arbeitslohn nach DBA in Sonderfällen gemacht. Der Eintrag, dass im Veranlagungszeitraum steuerfreier Arbeitslohn nach dem Doppelbesteuerungsabkommen (DBA) bezogen wurde, fehlt jedoch ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // b holds the two special-case fields; either of them alone requires the DBA marker.
    static const List a = fields({"2600501"}, i, 1),
        b = fields({"2608101", "2608201"}, i, 1);
    // Reports where 2600501 is absent and 2608101 or 2608201 is present.
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, noneOf(a), anyOf(b)));
}

// Twin for person B on 2700501, 2708101 and 2708201.
void R_quor_10_2018::Steuerfreier_Arbeitslohn_Sonderfaelle_100270057(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Steuerentlastung_fuer_die_Auslandstaetigkeit/Steuerfreier_Arbeitslohn_Sonderfaelle_100270057", kFehler, "100270057", "2700501",
                           "Es wurden Angaben zum steuerfreien Arbeitslohn nach DBA in Sonderfällen gemacht. Der Eintrag, dass im Veranlagungszeitraum steuerfreier Arbeitslohn nach dem Doppelbesteuerungsabkommen (DBA) bezogen wurde, fehlt jedoch ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    static const List a = fields({"2700501"}, i, 1),
        b = fields({"2708101", "2708201"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, noneOf(a), anyOf(b)));
}

// Requires a statement on nationality once special-case wage is declared.
void R_quor_10_2018::Steuerfreier_Arbeitslohn_Sonderfaelle_100260073(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Steuerfreier_Arbeitslohn_nach_DBA_in_Sonderfaellen/Steuerfreier_Arbeitslohn_Sonderfaelle_100260073", kFehler, "100260073", "2608301",
                           "Es wurden Angaben zum steuerfreien Arbeitslohn nach DBA in Sonderfällen (zum Beispiel aus ausländischen öffentlichen Kassen) getätigt. Bitte treffen Sie auch eine Aussage zur Staatsangehörigkeit ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // b spans rows 1 to 5 of 2608301, unlike every other list here, which reads row 1 only. A
    // nationality entry in any of those five rows meets the requirement.
    static const List a = fields({"2608101", "2608201"}, i, 1),
        b = fields({"2608301"}, i, span(1, 5));
    // The rule still visits row 1 only; the five rows are read through b at each visited instance.
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, anyOf(a), noneOf(b)));
}

// Twin for person B on 2708101, 2708201 and rows 1 to 5 of 2708301.
void R_quor_10_2018::Steuerfreier_Arbeitslohn_Sonderfaelle_100270073(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Steuerfreier_Arbeitslohn_nach_DBA_in_Sonderfaellen/Steuerfreier_Arbeitslohn_Sonderfaelle_100270073", kFehler, "100270073", "2708301",
                           "Es wurden Angaben zum steuerfreien Arbeitslohn nach DBA in Sonderfällen (zum Beispiel aus ausländischen öffentlichen Kassen) getätigt. Bitte treffen Sie auch eine Aussage zur Staatsangehörigkeit ($#0$. Anlage N-AUS Ehefrau)."};
    static const List a = fields({"2708101", "2708201"}, i, 1),
        b = fields({"2708301"}, i, span(1, 5));
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, anyOf(a), noneOf(b)));
}
} // namespace quor_10_2018
