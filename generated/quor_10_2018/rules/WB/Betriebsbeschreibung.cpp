// Holding of form WB: the remaining yielding vine area against the self-managed area less the
// areas not stocked and the young fields, one economic year only, and the form as a whole: given
// only with form L and numbered without a gap.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/L/Familien.h"

namespace quor_10_2018 {

using namespace kit;
using namespace landwirtschaft;

namespace {

// The self-managed area and the two areas deducted from it.
struct Flaechen {
    // Each identifier is built by feld from one field code, so getNumber can read that single
    // value per instance.
    RtIdentifierTemplate gesamt, nichtBestockt, jungfelder;
    // alle gathers the same three codes into one List, so anyPresent can test them in a single
    // call.
    List alle;
    // The codes are taken in the order total, not stocked, young fields. Each code feeds both its
    // identifier and alle, so the presence test and the arithmetic always cover the same fields.
    Flaechen(const char* f, const char* n, const char* j)
        : gesamt(feld(f)), nichtBestockt(feld(n)), jungfelder(feld(j)), alle(amPunkt({f, n, j})) {}
};

// anyPresent(areas); area - not stocked - young fields < 0.
void ertragsflaecheNegativ(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                           const Flaechen& row) {
    // Zero is built once as a static rational and reused as the bound for every comparison.
    static const ZRVRationalNumber null("0");
    jeInstanz(ctx, index, rule, kAnlageWB, [&](const IterationState& p) {
        // The first operand gates the second: an instance with none of the three areas given is
        // not reported. For example, 10 - 3 - 8 = -1 is below 0 and is reported, while 10 - 3 - 7
        // = 0 is not, because kLt is strict.
        return holds(ctx.anyPresent(p, row.alle)) &&
               holds(ctx.compareNumbers(kLt, ctx.getNumber(p, row.gesamt) - ctx.getNumber(p, row.nichtBestockt) -
                                                 ctx.getNumber(p, row.jungfelder),
                                        null));
    });
}

} // namespace

void R_quor_10_2018::Weinbau_Summenpruefung_100180001(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Betriebsbeschreibung/Weinbau_Summenpruefung_100180001", kFehler, "100180001", "1500501",
                           "Es wurden Einzelangaben zur selbst bewirtschafteten Fläche des Weinbaubetriebs, der nicht bestockten selbst bewirtschafteten Fläche beziehungsweise der Fläche der Jungfelder im 1., 2. und 3. Jahr erklärt. Die verbleibende Ertragsrebfläche wurde jedoch nicht eingetragen ($#0$. Anlage Weinbau)."};
    // The result field 1500501 is missing while any of the three input areas is given.
    static const Paar row{amPunkt({"1500501"}), amPunkt({"1500201", "1500301", "1500401"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, noneOf(row.a), anyOf(row.b)));
}

void R_quor_10_2018::Weinbau_Summenpruefung_100180002(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Betriebsbeschreibung/Weinbau_Summenpruefung_100180002", kFehler, "100180002", "1500501",
                           "Das rechnerische Ergebnis aus der selbst bewirtschafteten Fläche des Weinbaubetriebs abzüglich der nicht bestockten selbst bewirtschafteten Fläche beziehungsweise der Fläche der Jungfelder im 1., 2. und 3. Jahr stimmt nicht mit dem als verbleibende Ertragsrebfläche angegebenen Wert überein ($#0$. Anlage Weinbau)."};
    // The signs follow the same order as Flaechen: the total counts +1, and the two deducted areas
    // count -1. For example, 12 - 2 - 3 = 7 is weighed against the stated remaining area 1500501.
    static const Saldo row{"1500501", {"1500201", "1500301", "1500401"}, {1, -1, -1}};
    saldoWeichtAb(ctx, index, rule, kAnlageWB, row);
}

void R_quor_10_2018::Weinbau_Summenpruefung_100180003(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Betriebsbeschreibung/Weinbau_Summenpruefung_100180003", kFehler, "100180003", "1500501",
                           "Es wurde die verbleibende Ertragsrebfläche angegeben. Einzelangaben zur selbst bewirtschafteten Fläche des Weinbaubetriebs, der nicht bestockten selbst bewirtschafteten Fläche beziehungsweise der Fläche der Jungfelder im 1., 2. und 3. Jahr wurden jedoch nicht getätigt ($#0$. Anlage Weinbau)."};
    // This is the reverse of the missing result check: the remaining area is given, but none of
    // the three input areas is.
    static const Paar row{amPunkt({"1500501"}), amPunkt({"1500201", "1500301", "1500401"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Weinbau_Summenpruefung_100180004(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Betriebsbeschreibung/Weinbau_Summenpruefung_100180004", kFehler, "100180004", "1500201",
                           "Aufgrund Ihrer Angaben zur selbst bewirtschafteten Fläche des Weinbaubetriebs, der nicht bestockten selbst bewirtschafteten Fläche und der Fläche der Jungfelder im 1., 2. und 3. Jahr würde sich eine negative verbleibende Ertragsrebfläche ergeben. Bitte prüfen und korrigieren Sie Ihre Angaben ($#0$. Anlage Weinbau)."};
    // Only the three inputs are read here, not the stated result 1500501, so the rule is tied to
    // the total area 1500201.
    static const Flaechen row{"1500201", "1500301", "1500401"};
    ertragsflaecheNegativ(ctx, index, rule, row);
}

void R_quor_10_2018::Regel_WB_2015_100180059(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Betriebsbeschreibung/Regel_WB_2015_100180059", kFehler, "100180059", "1500602",
                           "Die Angabe von zwei unterschiedlichen Wirtschaftsjahren ist nicht zulässig ($#0$. Anlage Weinbau)."};
    // The condition joins allOf on 1500601 with allOf on 1500602, so it reports an instance in
    // which both year fields are given.
    static const Paar row{amPunkt({"1500601"}), amPunkt({"1500602"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, allOf(row.a), allOf(row.b)));
}

// The index parameter is unnamed because this rule does not go per WB instance.
void R_quor_10_2018::WB_BezugZurAnlageL(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/WB/Betriebsbeschreibung/WB_BezugZurAnlageL", kFehler, "4036", "1500201",
                           "Es wurde eine Anlage Weinbau zur Anlage L erklärt, es wurden jedoch keine Angaben zur Anlage L getätigt."};
    declare(ctx, rule);
    // onePoint makes visit evaluate the lambda once, so the link between form WB and form L is
    // checked once for the whole submission.
    visit(ctx, onePoint(), rule, [&](const IterationState& p) {
        // Group index 0 is used for both forms: a first WB instance is present while no L instance
        // is.
        return holds(groupInstancePresent(ctx, p, "WB", 0)) && holds(groupAbsent(ctx, p, "L", 0));
    });
}

void R_quor_10_2018::WB_LaufendeVordrucknummerierung(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/WB/Betriebsbeschreibung/WB_LaufendeVordrucknummerierung", kFehler, "4038", "1500201",
                           "Die Anlage Weinbau wurde nicht korrekt fortlaufend durchnummeriert."};
    declare(ctx, rule);
    // numberingGap looks at the numbering of all WB instances together, which is why this rule,
    // like the form L link, runs at a single point.
    visit(ctx, onePoint(), rule, [&](const IterationState& p) { return holds(numberingGap(ctx, p, "WB")); });
}

} // namespace quor_10_2018
