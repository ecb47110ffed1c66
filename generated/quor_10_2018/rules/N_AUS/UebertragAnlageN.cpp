// Foreign employment (forms N_AUS_EM for person A, N_AUS_EF for person B): the amounts of all of a person's forms carried into form N.

#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/N_AUS/NAus.h"

namespace quor_10_2018 {

using namespace kit;
using namespace naus;

void R_quor_10_2018::Uebertrag_Anlage_N_100260059(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Ermittlung_des_nach_DBA_oder_ATE_steuerfreien_Arbeitslohns/Uebertrag_Anlage_N_100260059", kFehler, "100260059", "2604901",
                           "Die Summe aller steuerfrei zu stellenden ausländischen Arbeitslöhne nach DBA / ATE laut Anlage(n) N-AUS stimmt nicht mit dem auf der Anlage N angegebenen Betrag überein (steuerpflichtige Person / Ehemann / Person A)."};
    // Uebertrag pairs one form N field with two lists gathered over span(1, 99) of this person's
    // N-AUS instances. In field("0201502", 1, 1) the second argument is 1 here and 2 in the person
    // B rule, so the form N side differs only there. The N-AUS ids change their prefix from 26 to
    // 27.
    static const Uebertrag uebertrag{field("0201502", 1, 1), fields({"2607001"}, span(1, 99), 1), fields({"2604901", "2608101"}, span(1, 99), 1)};
    // Per the message, the form N amount must equal the sum over all of this person's N-AUS forms.
    // Unlike the other transfer rules in this file, the second list here is not empty: it holds
    // 2607001, while the third list holds 2604901 and 2608101. The check runs with festerPunkt(1)
    // rather than the per-row selector used by the per-form rules.
    uebertragWeichtAb(ctx, index, rule, festerPunkt(1), uebertrag);
}

void R_quor_10_2018::Uebertrag_Anlage_N_100270059(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Ermittlung_des_nach_DBA_oder_ATE_steuerfreien_Arbeitslohns/Uebertrag_Anlage_N_100270059", kFehler, "100270059", "2704901",
                           "Die Summe aller steuerfrei zu stellenden ausländischen Arbeitslöhne nach DBA / ATE laut Anlage(n) N-AUS stimmt nicht mit dem auf der Anlage N angegebenen Betrag überein (Ehefrau / Person B)."};
    // Person B: the form N field is selected with 2, and the N-AUS lists use 2707001, 2704901 and
    // 2708101.
    static const Uebertrag uebertrag{field("0201502", 2, 1), fields({"2707001"}, span(1, 99), 1), fields({"2704901", "2708101"}, span(1, 99), 1)};
    uebertragWeichtAb(ctx, index, rule, festerPunkt(1), uebertrag);
}

void R_quor_10_2018::Uebertrag_Anlage_N_100260060(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Ermittlung_des_nach_ATE_steuerfreien_Arbeitslohns/Uebertrag_Anlage_N_100260060", kFehler, "100260060", "2606401",
                           "Die Summe aller steuerfrei zu stellenden ausländischen Arbeitslöhne nach ATE laut Anlage(n) N-AUS stimmt nicht mit dem auf der Anlage N angegebenen Betrag überein (steuerpflichtige Person / Ehemann / Person A)."};
    // The second list is empty and the third holds only 2606401, so that field, taken from every
    // instance in span(1, 99), is set against form N field 0201602. For example, 1000 on one N-AUS
    // form and 500 on another must meet 1500 there.
    static const Uebertrag uebertrag{field("0201602", 1, 1), List(), fields({"2606401"}, span(1, 99), 1)};
    uebertragWeichtAb(ctx, index, rule, festerPunkt(1), uebertrag);
}

void R_quor_10_2018::Uebertrag_Anlage_N_100270060(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Ermittlung_des_nach_ATE_steuerfreien_Arbeitslohns/Uebertrag_Anlage_N_100270060", kFehler, "100270060", "2706401",
                           "Die Summe aller steuerfrei zu stellenden ausländischen Arbeitslöhne nach ATE laut Anlage(n) N-AUS stimmt nicht mit dem auf der Anlage N angegebenen Betrag überein (Ehefrau / Person B)."};
    // Person B counterpart: 2706401 against 0201602 selected with 2.
    static const Uebertrag uebertrag{field("0201602", 2, 1), List(), fields({"2706401"}, span(1, 99), 1)};
    uebertragWeichtAb(ctx, index, rule, festerPunkt(1), uebertrag);
}

void R_quor_10_2018::Uebertrag_Anlage_N_100260061(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Besondere_Lohnbestandteile/Uebertrag_Anlage_N_100260061", kFehler, "100260061", "2607801",
                           "Die Summe der steuerfreien Einkünfte (besondere Lohnbestandteile) laut Anlage(n) N-AUS stimmt nicht mit dem auf der Anlage N angegebenen Wert überein (steuerpflichtige Person / Ehemann / Person A)."};
    // Same shape for the special wage parts: 2607801 from all forms against 0202324.
    static const Uebertrag uebertrag{field("0202324", 1, 1), List(), fields({"2607801"}, span(1, 99), 1)};
    uebertragWeichtAb(ctx, index, rule, festerPunkt(1), uebertrag);
}

void R_quor_10_2018::Uebertrag_Anlage_N_100270061(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Besondere_Lohnbestandteile/Uebertrag_Anlage_N_100270061", kFehler, "100270061", "2707801",
                           "Die Summe der steuerfreien Einkünfte (besondere Lohnbestandteile) laut Anlage(n) N-AUS stimmt nicht mit dem auf der Anlage N angegebenen Wert überein (Ehefrau / Person B)."};
    // Person B counterpart: 2707801 against 0202324 selected with 2.
    static const Uebertrag uebertrag{field("0202324", 2, 1), List(), fields({"2707801"}, span(1, 99), 1)};
    uebertragWeichtAb(ctx, index, rule, festerPunkt(1), uebertrag);
}

void R_quor_10_2018::Uebertrag_Anlage_N_100260062(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Werbungskosten_zu_steuerfreiem_Arbeitslohn/Uebertrag_Anlage_N_100260062", kFehler, "100260062", "2607301",
                           "Die Summe der Werbungskosten zu steuerfreiem Arbeitslohn nach DBA / ATE / ZÜ laut Anlage(n) N-AUS stimmt nicht mit dem zur Anlage N angegebenen Wert überein (steuerpflichtige Person / Ehemann / Person A)."};
    // Two fields per form, 2607301 and 2608201, are set against 0206401. On each form, 2607301 is
    // also the total that the work-expense rules check against its items 2607101 and 2607201.
    static const Uebertrag uebertrag{field("0206401", 1, 1), List(), fields({"2607301", "2608201"}, span(1, 99), 1)};
    uebertragWeichtAb(ctx, index, rule, festerPunkt(1), uebertrag);
}

void R_quor_10_2018::Uebertrag_Anlage_N_100270062(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Werbungskosten_zu_steuerfreiem_Arbeitslohn/Uebertrag_Anlage_N_100270062", kFehler, "100270062", "2707301",
                           "Die Summe der Werbungskosten zu steuerfreiem Arbeitslohn nach DBA / ATE / ZÜ laut Anlage(n) N-AUS stimmt nicht mit dem zur Anlage N angegebenen Wert überein (Ehefrau / Person B)."};
    // Person B counterpart with 2707301 and 2708201.
    static const Uebertrag uebertrag{field("0206401", 2, 1), List(), fields({"2707301", "2708201"}, span(1, 99), 1)};
    uebertragWeichtAb(ctx, index, rule, festerPunkt(1), uebertrag);
}

void R_quor_10_2018::Uebertrag_Anlage_N_100260066(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Ermittlung_des_nach_DBA_oder_ATE_steuerfreien_Arbeitslohns/Uebertrag_Anlage_N_100260066", kFehler, "100260066", "2604901",
                           "Auf mindestens einer Anlage N-AUS wurden Angaben zu steuerfreien Arbeitslöhnen nach DBA / ATE getätigt. Bitte übertragen Sie die aufsummierten Beträge auf die Anlage N (steuerpflichtige Person / Ehemann / Person A)."};
    // Companion to the sum rule 100260059, using the same two fields over the same instances. This
    // rule only asks whether any of them is filled while form N field 0201502 is empty, so a
    // transfer that was left out is reported here rather than as a mismatch.
    static const List a = fields({"2604901", "2608101"}, span(1, 99), 1),
        b = fields({"0201502"}, 1, 1);
    // anyOf over up to 99 instances means a single filled field on any one N-AUS form is enough.
    pruefe(ctx, index, rule, festerPunkt(1), present(ctx, anyOf(a), noneOf(b)));
}

void R_quor_10_2018::Uebertrag_Anlage_N_100270066(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Ermittlung_des_nach_DBA_oder_ATE_steuerfreien_Arbeitslohns/Uebertrag_Anlage_N_100270066", kFehler, "100270066", "2704901",
                           "Auf mindestens einer Anlage N-AUS wurden Angaben zu steuerfreien Arbeitslöhnen nach DBA / ATE getätigt. Bitte übertragen Sie die aufsummierten Beträge auf die Anlage N (Ehefrau / Person B)."};
    // Person B counterpart, with 0201502 selected with 2.
    static const List a = fields({"2704901", "2708101"}, span(1, 99), 1),
        b = fields({"0201502"}, 2, 1);
    pruefe(ctx, index, rule, festerPunkt(1), present(ctx, anyOf(a), noneOf(b)));
}

void R_quor_10_2018::Uebertrag_Anlage_N_100260067(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Ermittlung_des_nach_ATE_steuerfreien_Arbeitslohns/Uebertrag_Anlage_N_100260067", kFehler, "100260067", "2606401",
                           "Auf mindestens einer Anlage N-AUS wurden Angaben zum steuerfreien Arbeitslohn nach Auslandstätigkeitserlass getätigt. Bitte übertragen Sie die aufsummierten Beträge auf die Anlage N (steuerpflichtige Person / Ehemann / Person A)."};
    // Companion to 100260060: any 2606401 across the forms while 0201602 is empty.
    static const List a = fields({"2606401"}, span(1, 99), 1),
        b = fields({"0201602"}, 1, 1);
    pruefe(ctx, index, rule, festerPunkt(1), present(ctx, anyOf(a), noneOf(b)));
}

void R_quor_10_2018::Uebertrag_Anlage_N_100270067(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Ermittlung_des_nach_ATE_steuerfreien_Arbeitslohns/Uebertrag_Anlage_N_100270067", kFehler, "100270067", "2706401",
                           "Auf mindestens einer Anlage N-AUS wurden Angaben zum steuerfreien Arbeitslohn nach Auslandstätigkeitserlass getätigt. Bitte übertragen Sie die aufsummierten Beträge auf die Anlage N (Ehefrau / Person B)."};
    // Person B counterpart of the ATE companion rule.
    static const List a = fields({"2706401"}, span(1, 99), 1),
        b = fields({"0201602"}, 2, 1);
    pruefe(ctx, index, rule, festerPunkt(1), present(ctx, anyOf(a), noneOf(b)));
}

void R_quor_10_2018::Uebertrag_Anlage_N_100260068(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Besondere_Lohnbestandteile/Uebertrag_Anlage_N_100260068", kFehler, "100260068", "2607801",
                           "Auf mindestens einer Anlage N-AUS wurden Angaben zu steuerfreien Einkünften (besondere Lohnbestandteile) nach DBA, zwischenstaatlichen Übereinkommen oder Auslandstätigkeitserlass getätigt. Bitte übertragen Sie die aufsummierten Beträge auf die Anlage N (steuerpflichtige Person / Ehemann / Person A)."};
    // Companion to 100260061: any 2607801 across the forms while 0202324 is empty.
    static const List a = fields({"2607801"}, span(1, 99), 1),
        b = fields({"0202324"}, 1, 1);
    pruefe(ctx, index, rule, festerPunkt(1), present(ctx, anyOf(a), noneOf(b)));
}

void R_quor_10_2018::Uebertrag_Anlage_N_100270068(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Besondere_Lohnbestandteile/Uebertrag_Anlage_N_100270068", kFehler, "100270068", "2707801",
                           "Auf mindestens einer Anlage N-AUS wurden Angaben zu steuerfreien Einkünften (besondere Lohnbestandteile) nach DBA, zwischenstaatlichen Übereinkommen oder Auslandstätigkeitserlass getätigt. Bitte übertragen Sie die aufsummierten Beträge auf die Anlage N (Ehefrau / Person B)."};
    // Person B counterpart of the special-wage companion rule.
    static const List a = fields({"2707801"}, span(1, 99), 1),
        b = fields({"0202324"}, 2, 1);
    pruefe(ctx, index, rule, festerPunkt(1), present(ctx, anyOf(a), noneOf(b)));
}

void R_quor_10_2018::Uebertrag_Anlage_N_100260069(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Allgemeine_Angaben/Uebertrag_Anlage_N_100260069", kFehler, "100260069", "0202400",
                           "Es wurden Eintragungen auf mindestens einer Anlage N-AUS vorgenommen. Bitte geben Sie auf der Anlage N die Anzahl der Anlagen N-AUS an (steuerpflichtige Person / Ehemann / Person A)."};
    // The count of N-AUS forms is read from form N field 0202400, selected with 1 for person A and
    // with 2 for person B.
    static const List anzahl = fields({"0202400"}, 1, 1);
    // formKeines receives the form name N_AUS_EM, the value 0 and the count list. Per the message,
    // the case reported is entries on at least one N-AUS form with no count given on form N.
    formKeines(ctx, index, rule, festerPunkt(1), "N_AUS_EM", 0, anzahl);
}

void R_quor_10_2018::Uebertrag_Anlage_N_100270069(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Allgemeine_Angaben/Uebertrag_Anlage_N_100270069", kFehler, "100270069", "0202400",
                           "Es wurden Eintragungen auf mindestens einer Anlage N-AUS vorgenommen. Bitte geben Sie auf der Anlage N die Anzahl der Anlagen N-AUS an (Ehefrau / Person B)."};
    static const List anzahl = fields({"0202400"}, 2, 1);
    // Person B passes N_AUS_EF together with the count field selected with 2.
    formKeines(ctx, index, rule, festerPunkt(2), "N_AUS_EF", 0, anzahl);
}

void R_quor_10_2018::Uebertrag_Anlage_N_100260070(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Allgemeine_Angaben/Uebertrag_Anlage_N_100260070", kFehler, "100260070", "0206401",
                           "Auf mindestens einer Anlage N-AUS wurden Angaben zu Werbungskosten zum steuerfreien Arbeitslohn nach DBA, ATE oder zwischenstaatlichen Übereinkommen getätigt. Bitte übertragen Sie die aufsummierten Beträge auf die Anlage N (steuerpflichtige Person / Ehemann / Person A)."};
    // Companion to the sum rule 100260062, with the same fields 2607301 and 2608201 across the
    // forms. It fires when any of them is filled while 0206401 is empty.
    static const List a = fields({"2607301", "2608201"}, span(1, 99), 1),
        b = fields({"0206401"}, 1, 1);
    pruefe(ctx, index, rule, festerPunkt(1), present(ctx, anyOf(a), noneOf(b)));
}

void R_quor_10_2018::Uebertrag_Anlage_N_100270070(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Allgemeine_Angaben/Uebertrag_Anlage_N_100270070", kFehler, "100270070", "0206401",
                           "Auf mindestens einer Anlage N-AUS wurden Angaben zu Werbungskosten zum steuerfreien Arbeitslohn nach DBA, ATE oder zwischenstaatlichen Übereinkommen getätigt. Bitte übertragen Sie die aufsummierten Beträge auf die Anlage N (Ehefrau / Person B)."};
    // Person B counterpart with 2707301 and 2708201 against 0206401 selected with 2.
    static const List a = fields({"2707301", "2708201"}, span(1, 99), 1),
        b = fields({"0206401"}, 2, 1);
    pruefe(ctx, index, rule, festerPunkt(2), present(ctx, anyOf(a), noneOf(b)));
}
} // namespace quor_10_2018
