// Special need of a child in vocational training accommodated away from home: address and
// period together, periods without an empty row before them, accommodation abroad with a
// period and a state, a state with its address, and a foreign state with the statement that
// the accommodation was abroad.

#include <set>
#include <string>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/Kind/Kind.h"

namespace quor_10_2018 {

using namespace kind;

namespace {
const List& imAusland() {
    // This is the row-1 flag 0505113, shared by the three abroad rules at the end of the file.
    static const List l = fields({"0505113"}, i, 1);
    return l;
}
} // namespace

void R_quor_10_2018::Kind_Ausbildungsfreibetrag_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Freibetrag_Abgeltung_Sonderbedarf_bei_Berufsausbildung/Kind_Ausbildungsfreibetrag_1", kFehler, "5140", "0504805",
                           "Die auswärtige Anschrift und der Zeitraum der auswärtigen Unterbringung müssen gemeinsam eingegeben werden."};
    static const List zusammen = fields({"0504805", "0504806"}, i, r);
    // Address and period are checked as a pair per visited row with upTo(12), on presence only.
    jeKind(ctx, index, rule, upTo(12), present(ctx, partlyOf(zusammen)));
}

void R_quor_10_2018::Kind_BerufsAusbildung_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Freibetrag_Abgeltung_Sonderbedarf_bei_Berufsausbildung/Kind_BerufsAusbildung_1", kFehler, "500640", "0504806",
                           "Es wurde der $#1$. Zeitraum angegeben, in dem das Kind auswärtig untergebracht war, die Angabemöglichkeit zum vorherigen Zeitraum wurde jedoch nicht verwendet."};
    static const List zeitraum = fields({"0504806"}, i, r);
    // afterEmptyRow is applied to the period field alone; the address does not take part in this
    // rule.
    jeKind(ctx, index, rule, upTo(12), present(ctx, afterEmptyRow(zeitraum)));
}

void R_quor_10_2018::Regel_Kind_2017_100500033(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Freibetrag_Abgeltung_Sonderbedarf_bei_Berufsausbildung/Regel_Kind_2017_100500033", kFehler, "100500033", "0505203",
                           "Es wurde bei der auswärtigen Unterbringung des Kindes eine Angabe zum Staat gemacht, jedoch fehlt die zugehörige Anschrift."};
    static const List staat = fields({"0505203"}, i, r);
    static const List anschrift = fields({"0504805"}, i, r);
    // Only a state without an address is tested here; an address without a state does not trigger
    // this rule.
    jeKind(ctx, index, rule, upTo(12), present(ctx, allOf(staat), noneOf(anschrift)));
}

void R_quor_10_2018::Regel_Kind_2017_100500030(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Freibetrag_Abgeltung_Sonderbedarf_bei_Berufsausbildung/Regel_Kind_2017_100500030", kFehler, "100500030", "0505113",
                           "Es handelt sich zumindest teilweise um eine auswärtige Unterbringung im Ausland, es liegt aber keine Angabe zum Zeitraum der auswärtigen Unterbringung vor."};
    static const List zeitraeume = fields({"0504806"}, i, span(1, 12));
    // The period list spans rows 1 to 12, so one period in any row satisfies the flag.
    jeKind(ctx, index, rule, only(1), present(ctx, allOf(imAusland()), noneOf(zeitraeume)));
}

void R_quor_10_2018::Regel_Kind_2017_100500034(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Freibetrag_Abgeltung_Sonderbedarf_bei_Berufsausbildung/Regel_Kind_2017_100500034", kFehler, "100500034", "0505113",
                           "Es wurde angegeben, dass die auswärtige Unterbringung zumindest teilweise im Ausland erfolgte, jedoch wurde keine Angabe zu einem ausländischen Staat gemacht."};
    static const List staaten = fields({"0505203"}, i, span(1, 12));
    // This has the same shape as the rule above, but looks for any state in rows 1 to 12 instead
    // of any period.
    jeKind(ctx, index, rule, only(1), present(ctx, allOf(imAusland()), noneOf(staaten)));
}

void R_quor_10_2018::Regel_Kind_2017_100500035(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Freibetrag_Abgeltung_Sonderbedarf_bei_Berufsausbildung/Regel_Kind_2017_100500035", kFehler, "100500035", "0505113",
                           "Es wurde eine Angabe zu einem ausländischen Staat bei der auswärtigen Unterbringung eines Kindes gemacht, jedoch wurde nicht angegeben, dass die auswärtige Unterbringung zumindest teilweise im Ausland erfolgte."};
    static const List staaten = fields({"0505203"}, i, span(1, 12));
    // Values in this set count as domestic. For example, states "BRD" and "Österreich" with the
    // flag absent fire, because one value lies outside the set; entries of only "Deutschland"
    // pass.
    static const std::set<std::string> deutschland{"BRD", "Deutschland"};
    jeKind(ctx, index, rule, only(1), [&](const IterationState& p) {
        // anyPresent runs first, so a child with no state at all passes before the set comparison
        // runs.
        return holds(ctx.anyPresent(p, staaten)) && holds(ctx.anyValueNotInSet(p, staaten, deutschland)) &&
               holds(ctx.nonePresent(p, imAusland()));
    });
}

} // namespace quor_10_2018
