// Statutory health and care insurance of both persons: parts without their totals, lines that go
// together, and refunds or subsidies without the contributions they belong to.

#include <string>
#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/VOR_AV/VorAV.h"

namespace quor_10_2018 {

using namespace kit;
using namespace vor_av;

void R_quor_10_2018::gesetzliche_KV_PV_100240002(MainValidatorController& ctx, const std::vector<int>& index) {
    // The pair here is contributions without sick-pay entitlement (2001405) and the employee total
    // per item 25 (2001203). This is the first link of a chain: 2001203 is paired with item 26 in
    // 100240051, and refunds in 100240064 look for either of them.
    static const Rule rule{"/VOR/Beitraege_zur_gesetzlichen_Kranken__und_Pflegeversicherung/Steuerpflichtige_Person_Ehemann/gesetzliche_KV_PV_100240002", kFehler, "100240002", "2001405",
                           "Es wurden Krankenversicherungsbeiträge, aus denen sich kein Anspruch auf Krankengeld ergibt, erklärt. Bitte geben Sie auch die insgesamt geleisteten Arbeitnehmerbeiträge zu Krankenversicherungen laut Nummer 25 der Lohnsteuerbescheinigung an (steuerpflichtige Person / Ehemann / Person A)."};
    static const List a = fields({"2001405"}), b = fields({"2001203"});
    // Example: 2001405 filled and 2001203 empty is the situation the message describes. The
    // reverse, a total without the part, is not tested by this rule.
    pruefe(ctx, index, rule, einPunkt, present(ctx, allOf(a), noneOf(b)));
}

void R_quor_10_2018::gesetzliche_KV_PV_100240003(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Beitraege_zur_gesetzlichen_Kranken__und_Pflegeversicherung/Ehefrau/gesetzliche_KV_PV_100240003", kFehler, "100240003", "2001406",
                           "Es wurden Krankenversicherungsbeiträge, aus denen sich kein Anspruch auf Krankengeld ergibt, erklärt. Bitte geben Sie auch die insgesamt geleisteten Arbeitnehmerbeiträge zu Krankenversicherungen laut Nummer 25 der Lohnsteuerbescheinigung an (Ehefrau / Person B)."};
    static const List a = fields({"2001406"}), b = fields({"2001204"});
    // Person-B mirror of 100240002. The B fields end one higher (…06 and …04 in place of …05 and
    // …03), and that suffix pattern holds for every A/B pair in this file.
    pruefe(ctx, index, rule, einPunkt, present(ctx, allOf(a), noneOf(b)));
}

void R_quor_10_2018::gesetzliche_KV_PV_100240004(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Beitraege_zur_gesetzlichen_Kranken__und_Pflegeversicherung/Steuerpflichtige_Person_Ehemann/gesetzliche_KV_PV_100240004", kFehler, "100240004", "2001705",
                           "Zu den Arbeitnehmerbeiträgen zu Krankenversicherungen laut Nummer 25 der Lohnsteuerbescheinigung wurden von der Krankenversicherung erstattete Beiträge, aus denen sich kein Anspruch auf Krankengeld ergibt, und / oder von der sozialen Pflegeversicherung erstattete Beiträge erklärt. Bitte geben Sie auch die von der Kranken- und / oder sozialen Pflegeversicherung insgesamt erstatteten Beiträge an (steuerpflichtige Person / Ehemann / Person A)."};
    static const List a = fields({"2001705"}), b = fields({"2001605"});
    // Refunds of contributions without sick-pay entitlement (2001705) need the total refunds
    // (2001605). 2001605 in turn needs the item-25/26 contributions via 100240064, so a chain
    // 2001705 → 2001605 → 2001203/2001505 runs through three rules.
    pruefe(ctx, index, rule, einPunkt, present(ctx, allOf(a), noneOf(b)));
}

void R_quor_10_2018::gesetzliche_KV_PV_100240005(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Beitraege_zur_gesetzlichen_Kranken__und_Pflegeversicherung/Ehefrau/gesetzliche_KV_PV_100240005", kFehler, "100240005", "2001706",
                           "Zu den Arbeitnehmerbeiträgen zu Krankenversicherungen laut Nummer 25 der Lohnsteuerbescheinigung wurden von der Krankenversicherung erstattete Beiträge, aus denen sich kein Anspruch auf Krankengeld ergibt, und / oder von der sozialen Pflegeversicherung erstattete Beiträge erklärt. Bitte geben Sie auch die von der Kranken- und / oder sozialen Pflegeversicherung insgesamt erstatteten Beiträge an (Ehefrau / Person B)."};
    static const List a = fields({"2001706"}), b = fields({"2001606"});
    // Person-B mirror of 100240004. Its chain runs 2001706 → 2001606 → 2001204/2001506 through
    // 100240065.
    pruefe(ctx, index, rule, einPunkt, present(ctx, allOf(a), noneOf(b)));
}

void R_quor_10_2018::gesetzliche_KV_PV_100240006(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Beitraege_zur_gesetzlichen_Kranken__und_Pflegeversicherung/Steuerpflichtige_Person_Ehemann/gesetzliche_KV_PV_100240006", kFehler, "100240006", "2002005",
                           "Es wurden Krankenversicherungsbeiträge, aus denen sich ein Anspruch auf Krankengeld ergibt, erklärt. Bitte geben Sie auch die insgesamt geleisteten Beiträge zu Krankenversicherungen - ohne die Arbeitnehmerbeiträge laut Nummer 25 der Lohnsteuerbescheinigung - (zum Beispiel bei Rentnern) an (steuerpflichtige Person / Ehemann / Person A)."};
    static const List a = fields({"2002005"}), b = fields({"2001805"});
    // Contributions with sick-pay entitlement (2002005) need the total of contributions other than
    // item 25 (2001805). 2001805 is then paired with 2002105 in 100240053.
    pruefe(ctx, index, rule, einPunkt, present(ctx, allOf(a), noneOf(b)));
}

void R_quor_10_2018::gesetzliche_KV_PV_100240007(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Beitraege_zur_gesetzlichen_Kranken__und_Pflegeversicherung/Ehefrau/gesetzliche_KV_PV_100240007", kFehler, "100240007", "2002006",
                           "Es wurden Krankenversicherungsbeiträge, aus denen sich ein Anspruch auf Krankengeld ergibt, erklärt. Bitte geben Sie auch die insgesamt geleisteten Beiträge zu Krankenversicherungen - ohne die Arbeitnehmerbeiträge laut Nummer 25 der Lohnsteuerbescheinigung - (zum Beispiel bei Rentnern) an (Ehefrau / Person B)."};
    static const List a = fields({"2002006"}), b = fields({"2001806"});
    // Person-B mirror of 100240006. It pairs 2002006 with 2001806, and 2001806 is paired with
    // 2002106 in 100240054.
    pruefe(ctx, index, rule, einPunkt, present(ctx, allOf(a), noneOf(b)));
}

void R_quor_10_2018::gesetzliche_KV_PV_100240040(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Beitraege_zur_gesetzlichen_Kranken__und_Pflegeversicherung/Steuerpflichtige_Person_Ehemann/gesetzliche_KV_PV_100240040", kFehler, "100240040", "2002302",
                           "Zu den Beiträgen zu gesetzlichen Krankenversicherungen (zum Beispiel bei Rentnern und freiwillig versicherten Selbstzahlern) wurden von der Kranken- und / oder sozialen Pflegeversicherung erstattete Beiträge, aus denen sich ein Anspruch auf Krankengeld ergibt, erklärt. Bitte geben Sie auch die von der Kranken- und / oder sozialen Pflegeversicherung insgesamt erstatteten Beiträge an (steuerpflichtige Person / Ehemann / Person A)."};
    static const List a = fields({"2002302"}), b = fields({"2002207"});
    // Refunds with sick-pay entitlement (2002302) need the total refunds 2002207. 2002207 itself
    // needs 2001805 or 2002105 through 100240066, which mirrors the chain of 100240004 for the
    // non-item-25 contributions.
    pruefe(ctx, index, rule, einPunkt, present(ctx, allOf(a), noneOf(b)));
}

void R_quor_10_2018::gesetzliche_KV_PV_100240041(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Beitraege_zur_gesetzlichen_Kranken__und_Pflegeversicherung/Ehefrau/gesetzliche_KV_PV_100240041", kFehler, "100240041", "2002303",
                           "Zu den Beiträgen zu gesetzlichen Krankenversicherungen (zum Beispiel bei Rentnern und freiwillig versicherten Selbstzahlern) wurden von der Kranken- und oder sozialen Pflegeversicherung erstattete Beiträge, aus denen sich ein Anspruch auf Krankengeld ergibt, erklärt. Bitte geben Sie auch die von der Kranken- und / oder sozialen Pflegeversicherung insgesamt erstatteten Beiträge an (Ehefrau / Person B)."};
    static const List a = fields({"2002303"}), b = fields({"2002208"});
    // Person-B mirror of 100240040. Its chain continues through 100240067.
    pruefe(ctx, index, rule, einPunkt, present(ctx, allOf(a), noneOf(b)));
}

void R_quor_10_2018::gesetzliche_KV_PV_100240051(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Beitraege_zur_gesetzlichen_Kranken__und_Pflegeversicherung/Steuerpflichtige_Person_Ehemann/gesetzliche_KV_PV_100240051", kFehler, "100240051", "2001203",
                           "Bitte geben Sie die Arbeitnehmerbeiträge zu Krankenversicherungen laut Nummer 25 der Lohnsteuerbescheinigung und die Arbeitnehmerbeiträge zu sozialen Pflegeversicherungen laut Nummer 26 der Lohnsteuerbescheinigung gemeinsam an (steuerpflichtige Person / Ehemann / Person A)."};
    static const List a = fields({"2001203", "2001505"});
    // The message asks for item 25 (2001203) and item 26 (2001505) together, so one filled without
    // the other is the case in question. Both fields also form list b of 100240064, where either
    // of them answers for the refunds.
    pruefe(ctx, index, rule, einPunkt, present(ctx, partlyOf(a)));
}

void R_quor_10_2018::gesetzliche_KV_PV_100240052(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Beitraege_zur_gesetzlichen_Kranken__und_Pflegeversicherung/Ehefrau/gesetzliche_KV_PV_100240052", kFehler, "100240052", "2001204",
                           "Bitte geben Sie die Arbeitnehmerbeiträge zu Krankenversicherungen laut Nummer 25 der Lohnsteuerbescheinigung und die Arbeitnehmerbeiträge zu sozialen Pflegeversicherungen laut Nummer 26 der Lohnsteuerbescheinigung gemeinsam an (Ehefrau / Person B)."};
    static const List a = fields({"2001204", "2001506"});
    // Person-B mirror of 100240051. The same two fields form list b of 100240065.
    pruefe(ctx, index, rule, einPunkt, present(ctx, partlyOf(a)));
}

void R_quor_10_2018::gesetzliche_KV_PV_100240053(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Beitraege_zur_gesetzlichen_Kranken__und_Pflegeversicherung/Steuerpflichtige_Person_Ehemann/gesetzliche_KV_PV_100240053", kFehler, "100240053", "2001805",
                           "Bitte geben Sie die Beiträge zu Krankenversicherungen und die Beiträge zu sozialen Pflegeversicherungen gemeinsam an (steuerpflichtige Person / Ehemann / Person A)."};
    static const List a = fields({"2001805", "2002105"});
    // The same pairing is applied to the non-item-25 contributions: health 2001805 and care
    // 2002105 belong together. This pair is reused as list b in 100240058 and 100240066.
    pruefe(ctx, index, rule, einPunkt, present(ctx, partlyOf(a)));
}

void R_quor_10_2018::gesetzliche_KV_PV_100240054(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Beitraege_zur_gesetzlichen_Kranken__und_Pflegeversicherung/Ehefrau/gesetzliche_KV_PV_100240054", kFehler, "100240054", "2001806",
                           "Bitte geben Sie die Beiträge zu Krankenversicherungen und die Beiträge zu sozialen Pflegeversicherungen gemeinsam an (Ehefrau / Person B)."};
    static const List a = fields({"2001806", "2002106"});
    // Person-B mirror of 100240053. The pair is reused by 100240059 and 100240067.
    pruefe(ctx, index, rule, einPunkt, present(ctx, partlyOf(a)));
}

void R_quor_10_2018::gesetzliche_KV_PV_100240058(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Beitraege_zur_gesetzlichen_Kranken__und_Pflegeversicherung/Steuerpflichtige_Person_Ehemann/gesetzliche_KV_PV_100240058", kFehler, "100240058", "2002402",
                           "Bei der gesetzlichen Kranken- und Pflegeversicherung wurde ein Zuschuss zu den Beiträgen zur Kranken- / Pflegeversicherung angegeben, ohne dass entsprechende Beiträge zur Kranken- / Pflegeversicherung erklärt wurden (steuerpflichtige Person / Ehemann / Person A)."};
    static const List a = fields({"2002402"}), b = fields({"2001805", "2002105"});
    // A subsidy (2002402) needs contributions, and its list b is the 2001805/2002105 pair from
    // 100240053. The message speaks of contributions in general, not of both fields, so the
    // subsidy is measured against the pair as a whole.
    pruefe(ctx, index, rule, einPunkt, present(ctx, allOf(a), noneOf(b)));
}

void R_quor_10_2018::gesetzliche_KV_PV_100240059(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Beitraege_zur_gesetzlichen_Kranken__und_Pflegeversicherung/Ehefrau/gesetzliche_KV_PV_100240059", kFehler, "100240059", "2002403",
                           "Bei der gesetzlichen Kranken- und Pflegeversicherung wurde ein Zuschuss zu den Beiträgen zur Kranken- / Pflegeversicherung angegeben, ohne dass entsprechende Beiträge zur Kranken- / Pflegeversicherung erklärt wurden (Ehefrau / Person B)."};
    static const List a = fields({"2002403"}), b = fields({"2001806", "2002106"});
    // Person-B mirror of 100240058, checked against the pair from 100240054.
    pruefe(ctx, index, rule, einPunkt, present(ctx, allOf(a), noneOf(b)));
}

void R_quor_10_2018::gesetzliche_KV_PV_100240064(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Beitraege_zur_gesetzlichen_Kranken__und_Pflegeversicherung/Steuerpflichtige_Person_Ehemann/gesetzliche_KV_PV_100240064", kFehler, "100240064", "2001605",
                           "Bei der gesetzlichen Kranken- und Pflegeversicherung wurden von der Kranken- und / oder sozialen Pflegeversicherung erstattete Beiträge angegeben, entsprechende Beiträge zur Basiskranken- beziehungsweise Pflegeversicherung fehlen jedoch (steuerpflichtige Person / Ehemann / Person A)."};
    static const List a = fields({"2001605"}), b = fields({"2001203", "2001505"});
    // Total refunds 2001605 are tested against the item-25/26 pair. 100240066 carries the same
    // message text but checks the other refund total, so only the rule number and field tell the
    // two apart.
    pruefe(ctx, index, rule, einPunkt, present(ctx, allOf(a), noneOf(b)));
}

void R_quor_10_2018::gesetzliche_KV_PV_100240065(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Beitraege_zur_gesetzlichen_Kranken__und_Pflegeversicherung/Ehefrau/gesetzliche_KV_PV_100240065", kFehler, "100240065", "2001606",
                           "Bei der gesetzlichen Kranken- und Pflegeversicherung wurden von der Kranken- und / oder sozialen Pflegeversicherung erstattete Beiträge angegeben, entsprechende Beiträge zur Basiskranken- beziehungsweise Pflegeversicherung fehlen jedoch (Ehefrau / Person B)."};
    static const List a = fields({"2001606"}), b = fields({"2001204", "2001506"});
    // Person-B mirror of 100240064, using the pair from 100240052.
    pruefe(ctx, index, rule, einPunkt, present(ctx, allOf(a), noneOf(b)));
}

void R_quor_10_2018::gesetzliche_KV_PV_100240066(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Beitraege_zur_gesetzlichen_Kranken__und_Pflegeversicherung/Steuerpflichtige_Person_Ehemann/gesetzliche_KV_PV_100240066", kFehler, "100240066", "2002207",
                           "Bei der gesetzlichen Kranken- und Pflegeversicherung wurden von der Kranken- und / oder sozialen Pflegeversicherung erstattete Beiträge angegeben, entsprechende Beiträge zur Basiskranken- beziehungsweise Pflegeversicherung fehlen jedoch (steuerpflichtige Person / Ehemann / Person A)."};
    static const List a = fields({"2002207"}), b = fields({"2001805", "2002105"});
    // Same message as 100240064, applied to the refund total 2002207 and the non-item-25
    // contributions. This closes the chain that starts at 100240040.
    pruefe(ctx, index, rule, einPunkt, present(ctx, allOf(a), noneOf(b)));
}

void R_quor_10_2018::gesetzliche_KV_PV_100240067(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Beitraege_zur_gesetzlichen_Kranken__und_Pflegeversicherung/Ehefrau/gesetzliche_KV_PV_100240067", kFehler, "100240067", "2002208",
                           "Bei der gesetzlichen Kranken- und Pflegeversicherung wurden von der Kranken- und / oder sozialen Pflegeversicherung erstattete Beiträge angegeben, entsprechende Beiträge zur Basiskranken- beziehungsweise Pflegeversicherung fehlen jedoch (Ehefrau / Person B)."};
    static const List a = fields({"2002208"}), b = fields({"2001806", "2002106"});
    // Person-B mirror of 100240066, closing the chain that starts at 100240041.
    pruefe(ctx, index, rule, einPunkt, present(ctx, allOf(a), noneOf(b)));
}

} // namespace quor_10_2018
