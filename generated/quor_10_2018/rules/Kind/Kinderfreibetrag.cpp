// Transfer of the child allowances: a period only with its claim and a claim only with its
// period, a step- or grandparent's claim only for a grandchild or stepchild, and the parents'
// consent and the step- or grandparent's own claim not on the same form.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/Kind/Kind.h"

namespace quor_10_2018 {

using namespace kind;

namespace {
// A claim box and its period field of up to 12 rows.
struct AntragUndZeitraum {
    // `antrag` is the single claim box at row 1, and `zeitraum` spans rows 1 to 12 of the period
    // field. The lists are built from the two field ids passed by each rule.
    List antrag, zeitraum;
    AntragUndZeitraum(const char* a, const char* z)
        : antrag(fields({a}, i, 1)), zeitraum(fields({z}, i, span(1, 12))) {}
};
// Some row of the period given, the claim not ticked: anyPresent(P) and nonePresent(C).
void zeitraumOhneAntrag(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                        const AntragUndZeitraum& z) {
    // The frame visits row 1 only, since the period's twelve rows are already inside `zeitraum`. A
    // single period row given in any of rows 1 to 12 is enough to flag when the claim box is
    // empty.
    jeKind(ctx, index, rule, only(1), present(ctx, anyOf(z.zeitraum), noneOf(z.antrag)));
}
// The claim ticked, no row of the period given: allPresent(C) and nonePresent(P).
void antragOhneZeitraum(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                        const AntragUndZeitraum& z) {
    // This is the reverse of zeitraumOhneAntrag. Together, the two helpers require claim and
    // period to appear together when a rule calls both for the same pair.
    jeKind(ctx, index, rule, only(1), present(ctx, allOf(z.antrag), noneOf(z.zeitraum)));
}
} // namespace

void R_quor_10_2018::Kind_Kinderfreibetrag_10050042(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Uebertragung_des_Kinderfreibetrags/Kind_Kinderfreibetrag_10050042", kFehler, "10050042", "0503907",
                           "Es wurde ein Zeitraum angegeben, in dem Unterhaltsleistungen nach dem Unterhaltsvorschussgesetz gezahlt wurden. Diese Angabe ist nur zulässig, wenn die vollen Freibeträge für Kinder beantragt werden, weil der andere Elternteil seiner Unterhaltsverpflichtung nicht zu mindestens 75 % nachkommt oder mangels Leistungsfähigkeit nicht unterhaltspflichtig ist."};
    // Only the period-without-claim direction is checked for this pair (claim 0503907, period
    // 0503911); no rule here tests the claim without its period.
    static const AntragUndZeitraum z{"0503907", "0503911"};
    zeitraumOhneAntrag(ctx, index, rule, z);
}

void R_quor_10_2018::Kind_Kinderfreibetrag_10050043(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Uebertragung_des_Kinderfreibetrags/Kind_Kinderfreibetrag_10050043", kFehler, "10050043", "0503906",
                           "Es wurde ein Zeitraum angegeben, in dem das minderjährige Kind bei dem anderen Elternteil nicht gemeldet war. Diese Angabe ist nur zulässig, wenn der volle Freibetrag für den Betreuungs- und Erziehungs- oder Ausbildungsbedarf beantragt wird, weil das minderjährige Kind bei dem anderen Elternteil nicht gemeldet war."};
    // The pair 0503906/0504106 is checked in both directions: here a period without its claim, and
    // in 10050044 a claim without its period.
    static const AntragUndZeitraum z{"0503906", "0504106"};
    zeitraumOhneAntrag(ctx, index, rule, z);
}

void R_quor_10_2018::Kind_Kinderfreibetrag_10050045(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Uebertragung_des_Kinderfreibetrags/Kind_Kinderfreibetrag_10050045", kFehler, "10050045", "0504301",
                           "Es wurde ein Zeitraum angegeben, in dem das Kind in den eigenen Haushalt aufgenommen wurde oder gegenüber dem Kind eine Unterhaltsverpflichtung bestand. Diese Angabe ist nur zulässig, wenn von Stief- / Großeltern die Übertragung der Freibeträge für Kinder beantragt wird, weil das Kind in den Haushalt aufgenommen wurde oder eine Unterhaltspflicht gegenüber dem Kind bestand."};
    // The pair 0504301/0504302 is likewise checked in both directions, with 10050046 covering the
    // claim without its period.
    static const AntragUndZeitraum z{"0504301", "0504302"};
    zeitraumOhneAntrag(ctx, index, rule, z);
}

void R_quor_10_2018::Kind_Kinderfreibetrag_10050044(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Uebertragung_des_Kinderfreibetrags/Kind_Kinderfreibetrag_10050044", kFehler, "10050044", "0504106",
                           "Es wurde der volle Freibetrag für den Betreuungs- und Erziehungs- oder Ausbildungsbedarf beantragt, weil das minderjährige Kind bei dem anderen Elternteil nicht gemeldet war. Bitte geben Sie auch den Zeitraum an, in dem das Kind beim anderen Elternteil nicht gemeldet war."};
    static const AntragUndZeitraum z{"0503906", "0504106"};
    antragOhneZeitraum(ctx, index, rule, z);
}

void R_quor_10_2018::Kind_Kinderfreibetrag_10050046(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Uebertragung_des_Kinderfreibetrags/Kind_Kinderfreibetrag_10050046", kFehler, "10050046", "0504302",
                           "Es wurde von Stief- / Großeltern die Übertragung der Freibeträge für Kinder beantragt, weil das Kind in den eigenen Haushalt aufgenommen wurde oder gegenüber dem Kind eine Unterhaltsverpflichtung bestand. Bitte geben Sie auch den Zeitraum der Haushaltszugehörigkeit / Unterhaltsverpflichtung an."};
    static const AntragUndZeitraum z{"0504301", "0504302"};
    antragOhneZeitraum(ctx, index, rule, z);
}

void R_quor_10_2018::Kind_Kinderfreibetrag_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Uebertragung_des_Kinderfreibetrags/Kind_Kinderfreibetrag_1", kFehler, "5119", "0503905",
                           "Überprüfen Sie bitte das angegebene Kindschaftsverhältnis. Dieses ist im Zusammenhang mit dem übertragenen Kinderfreibetrag nicht plausibel."};
    static const List uebertragen = fields({"0503905"}, i, 1);
    static const List beziehungA = fields({"0500807"}, i, 1);
    static const List beziehungB = fields({"0500808"}, i, 1);
    // Missing, or stated as anything but grandchild or stepchild.
    const auto keinEnkelOderStiefkind = [&](const IterationState& p, const List& beziehung) {
        // When the relation field is given, it is compared as text against "3". The kNe comparison
        // only runs once nonePresent has failed.
        return holds(ctx.nonePresent(p, beziehung)) ||
               holds(ctx.compareString(kNe, ctx.getString(p, beziehung.front()), "3"));
    };
    // A transferred allowance (0503905) is flagged only when both relation fields fail the "3"
    // test. If either relation field equals "3", the rule passes.
    jeKind(ctx, index, rule, only(1), [&](const IterationState& p) {
        return holds(ctx.allPresent(p, uebertragen)) && keinEnkelOderStiefkind(p, beziehungA) &&
               keinEnkelOderStiefkind(p, beziehungB);
    });
}

void R_quor_10_2018::Kind_Kinderfreibetrag_3(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Uebertragung_des_Kinderfreibetrags/Kind_Kinderfreibetrag_3", kFehler, "5122", "0503904",
                           "Der Kinderfreibetrag und der Freibetrag für Betreuungs-, Erziehungs- und Ausbildungsbedarf kann nicht von den Eltern auf die Stief- / Großeltern übertragen und gleichzeitig von den Stief- / Großeltern selbst beansprucht werden, da es sich entweder um die Einkommensteuererklärung der Eltern ODER der Stief- / Großeltern handeln muss."};
    static const List beide = fields({"0503904", "0503905"}, i, 1);
    // The rule flags a point only when both boxes, 0503904 and 0503905, are given in row 1 of the
    // same child. Either one alone passes.
    jeKind(ctx, index, rule, only(1), [&](const IterationState& p) { return holds(ctx.allPresent(p, beide)); });
}

} // namespace quor_10_2018
