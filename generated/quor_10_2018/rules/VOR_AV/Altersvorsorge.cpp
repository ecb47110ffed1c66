// Contributions to old-age provision of both persons: refunds without contributions, the
// employee's and employer's shares together, and the question of tax-free health subsidies
// whenever health or care contributions are declared here or on a child supplement; person B's
// answer in a single assessment.

#include <string>
#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/VOR_AV/VorAV.h"

namespace quor_10_2018 {

using namespace kit;
using namespace vor_av;

namespace {

// Health, care and further provision fields of both persons and the common totals that make the
// question of tax-free health subsidies necessary.
const List& kranken() {
    // Built once, on the first call, as a function-local static, and then returned by reference.
    // Vorsorgeaufwendungen_100240046 and Vorsorgeaufwendungen_100240047 share this one list rather
    // than each keeping a copy. It holds fields of both persons, so an entry by either person is
    // enough to make the question for person A or person B necessary.
    static const List l = list({field("2003603"), field("2003604"), field("2003502"), field("2003503"), field("2001101"),
                                field("2001102"), field("2003705"), field("2003706"), field("2003807"), field("2003808"),
                                field("2003907"), field("2003908"), field("2004303", 1, span(1, 10)), field("2004403"),
                                field("2004404"), field("2004503"), field("2004504"), field("2001403"), field("2001503"),
                                field("2001803"), field("2001903"), field("2002003"), field("2001203"), field("2001204"),
                                field("2002005"), field("2002006"), field("2002502"), field("2002503"), field("2002206"),
                                field("2002209")});
    return l;
}

// The child's health and care contributions beyond the basic cover, on every child supplement.
const List& kinder() {
    // Same build-once pattern as kranken(). The single template carries a span in its first
    // position after the id, unlike the one in kranken(), so its arguments are kept in this order.
    // Rules 100240048 and 100240049 pass it where the health list is passed for 100240046 and
    // 100240047.
    static const List l = list({field("0503609", span(1, 14), 1)});
    return l;
}

// Person B declared on the main form, person B's answer `frage` missing, some of `angabe` present.
void mitPersonBOhneEine(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                        const List& frage, const List& angabe) {
    // Person B counts as declared when this field is present. Rules 100240047 and 100240049 take
    // it from here instead of each listing it again.
    static const List vornameB = fields({"0100801"});
    // The predicate joins its three tests with &&, so they are evaluated left to right and stop at
    // the first false one. Without person B nothing else is read. Example: B's first name is
    // filled, `frage` is empty and one field of `angabe` is filled, so the predicate is true and
    // the rule reports.
    pruefe(ctx, index, rule, einPunkt, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, vornameB)) && holds(ctx.nonePresent(p, frage)) && holds(ctx.anyPresent(p, angabe));
    });
}

} // namespace

void R_quor_10_2018::Regel_VOR_2016_100240018(MainValidatorController& ctx, const std::vector<int>& index) {
    // The fourth argument repeats the first field the condition tests. The person-B twin below
    // differs only in the path, the rule number, that field and the closing words of the message.
    static const Rule rule{"/VOR/Beitraege_zur_Altersvorsorge/Steuerpflichtige_Person_Ehemann/Regel_VOR_2016_100240018", kFehler, "100240018", "2000703",
                           "Bei den Beiträgen zur Altersvorsorge wurden erstattete Beiträge und / oder steuerfreie Zuschüsse zu den Altersvorsorgeaufwendungen angegeben, ohne dass entsprechende Beiträge erklärt wurden. Sollten tatsächlich keine Beiträge geleistet worden sein, sind die Beiträge zu gesetzlichen Rentenversicherungen mit Wert \"0\" anzugeben (steuerpflichtige Person / Ehemann / Person A)."};
    // `a` is the single field tested with allOf; `b` holds three fields tested with noneOf.
    // Example: 2000703 is filled and 2000401, 2000501 and 2000601 are all empty, so the rule
    // reports. Filling any one field of `b` clears it.
    static const List a = fields({"2000703"}), b = fields({"2000401", "2000501", "2000601"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, allOf(a), noneOf(b)));
}

void R_quor_10_2018::Regel_VOR_2016_100240020(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Beitraege_zur_Altersvorsorge/Ehefrau/Regel_VOR_2016_100240020", kFehler, "100240020", "2000704",
                           "Bei den Beiträgen zur Altersvorsorge wurden erstattete Beiträge und / oder steuerfreie Zuschüsse zu den Altersvorsorgeaufwendungen angegeben, ohne dass entsprechende Beiträge erklärt wurden. Sollten tatsächlich keine Beiträge geleistet worden sein, sind die Beiträge zu gesetzlichen Rentenversicherungen mit Wert \"0\" anzugeben (Ehefrau / Person B)."};
    // Person B's fields mirror person A's in the rule above, each id ending in 2 instead of 1
    // (2000704 against 2000703, and so on).
    static const List a = fields({"2000704"}), b = fields({"2000402", "2000502", "2000602"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, allOf(a), noneOf(b)));
}

void R_quor_10_2018::Vorsorgeaufwendungen_2(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Beitraege_zur_Altersvorsorge/Steuerpflichtige_Person_Ehemann/Vorsorgeaufwendungen_2", kFehler, "950020", "2000401",
                           "Arbeitnehmeranteil laut Nummer 23 a / b der Lohnsteuerbescheinigung und Arbeitgeberanteil / -zuschuss laut Nummer 22 a / b der Lohnsteuerbescheinigung sind gemeinsam -gegebenenfalls mit dem Wert 0- zu erklären (steuerpflichtige Person / Ehemann / Person A)."};
    // The employee share and the employer share form one pair. The message asks for both to be
    // given together, if need be as 0, and partlyOf over this pair is the check used for that.
    static const List a = fields({"2000401", "2000801"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, partlyOf(a)));
}

void R_quor_10_2018::Vorsorgeaufwendungen_3(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Beitraege_zur_Altersvorsorge/Ehefrau/Vorsorgeaufwendungen_3", kFehler, "950030", "2000402",
                           "Arbeitnehmeranteil laut Nummer 23 a / b der Lohnsteuerbescheinigung und Arbeitgeberanteil laut Nummer 22 a / b der Lohnsteuerbescheinigung sind gemeinsam -gegebenenfalls mit dem Wert 0- zu erklären (Ehefrau / Person B)."};
    static const List a = fields({"2000402", "2000802"});
    // Person B's pair mirrors person A's: 2000402 with 2000802.
    pruefe(ctx, index, rule, einPunkt, present(ctx, partlyOf(a)));
}

void R_quor_10_2018::Vorsorgeaufwendungen_100240046(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Beitraege_zur_Altersvorsorge/Steuerpflichtige_Person_Ehemann/Vorsorgeaufwendungen_100240046", kFehler, "100240046", "2001001",
                           "Für die Ermittlung der Höhe der abzugsfähigen Vorsorgeaufwendungen der erklärten Versicherungsbeiträge ist eine Aussage zu den gegebenenfalls erhaltenen steuerfreien Zuschüssen / Beiträgen / Beihilfen zur Krankenversicherung erforderlich (steuerpflichtige Person / Ehemann / Person A)."};
    static const List q = fields({"2001001"});
    // Person A's answer is required whenever any field of kranken() is present, and person B's
    // presence plays no part. Its twin for person B goes through mitPersonBOhneEine, which also
    // demands B's first name.
    pruefe(ctx, index, rule, einPunkt, present(ctx, noneOf(q), anyOf(kranken())));
}

void R_quor_10_2018::Vorsorgeaufwendungen_100240047(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Beitraege_zur_Altersvorsorge/Ehefrau/Vorsorgeaufwendungen_100240047", kFehler, "100240047", "2001002",
                           "Für die Ermittlung der Höhe der abzugsfähigen Vorsorgeaufwendungen der erklärten Versicherungsbeiträge ist eine Aussage zu den gegebenenfalls erhaltenen steuerfreien Zuschüssen / Beiträgen / Beihilfen zur Krankenversicherung erforderlich (Ehefrau / Person B)."};
    static const List q = fields({"2001002"});
    // Same test as for person A, but only when person B is declared; in a single assessment the
    // missing B answer is not reported.
    mitPersonBOhneEine(ctx, index, rule, q, kranken());
}

void R_quor_10_2018::Vorsorgeaufwendungen_100240048(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Beitraege_zur_Altersvorsorge/Steuerpflichtige_Person_Ehemann/Vorsorgeaufwendungen_100240048", kFehler, "100240048", "2001001",
                           "Für die Ermittlung der Höhe der abzugsfähigen Vorsorgeaufwendungen der erklärten Versicherungsbeiträge ist eine Aussage zu den gegebenenfalls erhaltenen steuerfreien Zuschüssen / Beiträgen / Beihilfen zur Krankenversicherung erforderlich (steuerpflichtige Person / Ehemann / Person A)."};
    static const List q = fields({"2001001"});
    // Same structure as rule 100240046, with the child-supplement list in place of the health
    // list, so the two rules can report independently for the same missing answer.
    pruefe(ctx, index, rule, einPunkt, present(ctx, noneOf(q), anyOf(kinder())));
}

void R_quor_10_2018::Vorsorgeaufwendungen_100240049(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Beitraege_zur_Altersvorsorge/Ehefrau/Vorsorgeaufwendungen_100240049", kFehler, "100240049", "2001002",
                           "Für die Ermittlung der Höhe der abzugsfähigen Vorsorgeaufwendungen der erklärten Versicherungsbeiträge ist eine Aussage zu den gegebenenfalls erhaltenen steuerfreien Zuschüssen / Beiträgen / Beihilfen zur Krankenversicherung erforderlich (Ehefrau / Person B)."};
    static const List q = fields({"2001002"});
    // Person B's counterpart to rule 100240048, again gated on B's first name by the helper.
    mitPersonBOhneEine(ctx, index, rule, q, kinder());
}

void R_quor_10_2018::Regel_VOR_2018_100240021(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Beitraege_zur_Altersvorsorge/Ehefrau/Regel_VOR_2018_100240021", kFehler, "100240021", "2001002",
                           "Es handelt sich um eine Einzelveranlagung, auf der Anlage Vorsorgeaufwand wurde jedoch eine Eintragung (Ja / Nein) zu den steuerfreien Zuschüssen, Arbeitgeberbeiträgen oder Beihilfen zur Krankenversicherung der Ehefrau / Person B vorgenommen."};
    static const List a = fields({"0100801"}), b = fields({"2001002"});
    // This is the reverse of rule 100240047. B's first name is absent, which is treated as a
    // single assessment, yet B's answer 2001002 is filled. Together the two rules require B's
    // answer exactly when B is declared and any triggering field is present.
    pruefe(ctx, index, rule, einPunkt, present(ctx, noneOf(a), allOf(b)));
}

} // namespace quor_10_2018
