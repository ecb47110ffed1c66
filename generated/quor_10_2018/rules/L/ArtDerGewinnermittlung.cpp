// The method of profit determination: given for every instance of form L, given only with
// income, and the average-rate method only with forms 13a and AV13a.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/L/Familien.h"

namespace quor_10_2018 {

using namespace kit;
using namespace landwirtschaft;

void R_quor_10_2018::L_Gewinnermittlung_100700230(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Art_der_Gewinnermittlung/L_Gewinnermittlung_100700230", kFehler, "100700230", "0900407",
                           "Bitte geben Sie auf der Anlage L die Art der Gewinnermittlung an ($#0$. Anlage L)."};
    // declare is called before narrow, so the rule is declared even when the index rules out every
    // iteration and the method returns early.
    declare(ctx, rule);
    // The space covers up to 99 instances with a single row each, the same shape the other rules
    // of this file use.
    IterationSpace space = kit::space(ctx, upTo(99), only(1));
    if (!narrow(space, index)) return;
    static const List art = amPunkt({"0900407"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        // groupInstancePresent is checked first, so an instance index with no form L present is
        // not reported for a missing method.
        return holds(groupInstancePresent(ctx, p, "L", i)) && holds(ctx.nonePresent(p, art));
    });
}

void R_quor_10_2018::Regel_L_2018_100700291(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Art_der_Gewinnermittlung/Regel_L_2018_100700291", kFehler, "100700291", "0900407",
                           "Es wurde die Art der Gewinnermittlung auf der Anlage L angegeben, aber keine Einkünfte aus Land- und Forstwirtschaft ($#0$. Anlage L)."};
    // b lists 24 income fields. The method field alone, with every one of them empty, reports the
    // instance.
    static const Paar row{amPunkt({"0900407"}),
                          amPunkt({"0900203", "0900302", "0901001", "0901201", "0901302", "0902002", "0902204",
                                   "0900403", "0900503", "0900701", "0900601", "0900204", "0900303", "0901002",
                                   "0901202", "0901303", "0902003", "0902205", "0900404", "0900504", "0900702",
                                   "0900602", "0900903", "0900904"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2016_100700285(MainValidatorController& ctx, const std::vector<int>& index) {
    // This rule is raised as kHinweis rather than kFehler, unlike the other rules in these files.
    static const Rule rule{"/L/Art_der_Gewinnermittlung/Regel_L_2016_100700285", kHinweis, "100700285", "0900407",
                           "Auf der $#0$. Anlage L wurde als Gewinnermittlungsart die Durchschnittsatzbesteuerung gemäß § 13a EStG angegeben. Hierzu müssen auch die Anlagen 13a und AV13a ausgefüllt werden. Diese Regelung gilt erstmals für das Wirtschaftsjahr, das nach dem 30.12.2015 endet."};
    declare(ctx, rule);
    IterationSpace space = kit::space(ctx, upTo(99), only(1));
    if (!narrow(space, index)) return;
    static const List art = amPunkt({"0900407"});
    // getString takes a single identifier, so the method field is also built as a template
    // alongside the presence list.
    static const RtIdentifierTemplate artFeld = feld("0900407");
    // These four fields are a subset of the 24 income fields in 100700291.
    static const List gewinne13a = amPunkt({"0900403", "0900503", "0900404", "0900504"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, art)) && holds(ctx.compareString(kEq, ctx.getString(p, artFeld), "6")) &&
               holds(ctx.anyPresent(p, gewinne13a)) &&
               (holds(groupAbsent(ctx, p, "13a", 0)) || holds(groupAbsent(ctx, p, "AV13a", 0)));
    });
}

} // namespace quor_10_2018
