// Form G, other statements: the income of a controlled company, transferred subscription rights,
// and the interest-barrier forms a form G refers to.

#include "generated/quor_10_2018/rules/G_S_Zins/Gewinnanlagen.h"

namespace quor_10_2018 {

using namespace gewinnanlagen;

// The income 0804405 for the § 34c ratio is the given field, and the attributable income 0802002
// is the missing one, both in row 1.
void R_quor_10_2018::G_Sonstiges_100800039(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Sonstiges/G_Sonstiges_100800039", kFehler,
                           "100800039", "0802002",
                           "Es wurden Einkünfte der Organgesellschaften für die Verhältnisrechnung des § 34c EStG angegeben, es fehlt jedoch die Angabe des zuzurechnenden Einkommens der Organgesellschaft ($#LfdNr.AnlageNBez$)."};
    static const List gegeben = fields({"0804405"}, i, 1);
    static const List fehlend = fields({"0802002"}, i, 1);
    jeAnlage(ctx, index, rule, kZeile1, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

void R_quor_10_2018::G_Sonstiges_100800050(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Sonstiges/G_Sonstiges_100800050", kFehler,
                           "100800050", "0802301",
                           "Es wurde eine Beschreibung zu den Anteilen an Kapitalgesellschaften, bei denen im Veranlagungszeitraum Bezugsrechte übertragen wurden, angegeben. Bitte geben Sie auch an, dass 2018 Bezugsrechte übertragen wurden ($#LfdNr.AnlageNBez$)."};
    // Row 1 only: a description 0804905 without the statement 0802301 is reported.
    static const List gegeben = fields({"0804905"}, i, 1);
    static const List fehlend = fields({"0802301"}, i, 1);
    jeAnlage(ctx, index, rule, kZeile1, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

void R_quor_10_2018::G_Sonstiges_1916(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/G/Sonstiges/G_Sonstiges_1916", kFehler,
                           "1916", "0805606",
                           "Es wurde auf der Anlage G für die steuerpflichtige Person / den Ehemann / Person A auf die beigefügte(n) Anlage(n) Zinsschranke verwiesen, es wurde aber keine einzige Anlage Zinsschranke für die steuerpflichtige Person / den Ehemann / Person A beigefügt."};
    // declare(ctx, rule) comes before the space is built, as in rule 1917. The index is ignored,
    // and the rule checks one fixed point instead of running jeAnlage.
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    // The field uses fixed arguments 1, 1 rather than i, r, matching the single point from
    // onePoint.
    static const List anzahl = fields({"0805606"}, 1, 1);
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Reported when 0805606 is filled and groupAbsent finds no "Zins_EM" group. The last
        // argument is 0, as in rule 1917.
        return holds(ctx.allPresent(p, anzahl)) && holds(groupAbsent(ctx, p, "Zins_EM", 0));
    });
}

void R_quor_10_2018::G_Sonstiges_1917(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/G/Sonstiges/G_Sonstiges_1917", kFehler,
                           "1917", "0805606",
                           "Es wurde auf der Anlage G für die Ehefrau / Person B auf die beigefügte(n) Anlage(n) Zinsschranke verwiesen, es wurde aber keine einzige Anlage Zinsschranke für die Ehefrau / Person B beigefügt."};
    declare(ctx, rule);
    // kit::space with only(2), only(1) pins the point, and the field list below uses the same 2, 1
    // arguments.
    const IterationSpace space = kit::space(ctx, only(2), only(1));
    static const List anzahl = fields({"0805606"}, 2, 1);
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Same test as rule 1916, against the "Zins_EF" group.
        return holds(ctx.allPresent(p, anzahl)) && holds(groupAbsent(ctx, p, "Zins_EF", 0));
    });
}

void R_quor_10_2018::G_Sonstiges_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Sonstiges/G_Sonstiges_1", kFehler,
                           "1893", "0802002",
                           "Zuzurechnendes Einkommen der Organgesellschaft angegeben, ohne Angabe von Gesellschaft, Finanzamt und Steuernummer ($#LfdNr.AnlageNBez$)."};
    static const List gegeben = fields({"0802002"}, i, 1);
    // Row 1 only: the attributable income 0802002 is given while 0802001 is empty.
    static const List fehlend = fields({"0802001"}, i, 1);
    jeAnlage(ctx, index, rule, kZeile1, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

} // namespace quor_10_2018
