// Operating expenses of form WB: descriptions only with the amount they describe, and the total
// of all expenses against its 24 amounts (actual, standard and further expenses).

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/L/Familien.h"

namespace quor_10_2018 {

using namespace kit;
using namespace landwirtschaft;

namespace {

// Every amount in EUR of the expense lines, actual, from standard amounts and further ones.
const List& ausgaben() {
    // The total field 1505101 is not among these 24 ids, so the sum check of rule 100180045 never
    // adds the total to itself. All three total rules read this one list, so an id added or
    // removed here changes them together.
    static const List betraege = amPunkt({"1504009", "1503503", "1503603", "1503407", "1503906", "1504101", "1504201",
                                          "1504706", "1504807", "1505006", "1505103", "1505202", "1505303", "1503703",
                                          "1506303", "1506403", "1504305", "1506603", "1506703", "1506803", "1504803",
                                          "1504901", "1507103", "1507203"});
    // Returns a reference to one function-local static that is built on the first call and shared
    // by the rules below.
    return betraege;
}

} // namespace

void R_quor_10_2018::Betriebsausgaben_108200001(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Tatsaechliche_Betriebsausgaben/Betriebsausgaben_108200001", kFehler, "108200001", "1504102",
                           "Der Beschreibungstext zu den Ausbaukosten darf nur angegeben sein, wenn auch Ausbaukosten angegeben worden sind ($#0$. Anlage Weinbau)."};
    // a is the description 1504102 and b its amount 1504101; the rule reports the description
    // field, the one a holds.
    static const Paar row{amPunkt({"1504102"}), amPunkt({"1504101"})};
    // allOf on the description with noneOf on the amount, the same shape as rule 100180070.
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Betriebsausgaben_108200002(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Tatsaechliche_Betriebsausgaben/Betriebsausgaben_108200002", kFehler, "108200002", "1504902",
                           "Der Beschreibungstext zu den Besen- und Straußwirtschaften darf nur angegeben sein, wenn auch Kosten zu Besen- und Straußwirtschaften angegeben worden sind ($#0$. Anlage Weinbau)."};
    // Same pairing as rule 108200001: the description 1504902 in a, its amount 1504901 in b.
    static const Paar row{amPunkt({"1504902"}), amPunkt({"1504901"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Weinbau_Summenpruefung_100180044(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Tatsaechliche_Betriebsausgaben/Weinbau_Summenpruefung_100180044", kFehler, "100180044", "1505101",
                           "Es wurden Einzelbeträge für Betriebsausgaben für den Anteil Weinbauflächen erklärt. Die Summe der Betriebsausgaben wurde jedoch nicht eingetragen ($#0$. Anlage Weinbau)."};
    // The total sits in a and the 24 amounts in b, as in rule 100180046.
    static const Paar row{amPunkt({"1505101"}), ausgaben()};
    // Mirror of rule 100180046: noneOf on the total and anyOf on the amounts, so one filled amount
    // out of the 24 is enough to match when the total is empty.
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, noneOf(row.a), anyOf(row.b)));
}

void R_quor_10_2018::Weinbau_Summenpruefung_100180045(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Tatsaechliche_Betriebsausgaben/Weinbau_Summenpruefung_100180045", kFehler, "100180045", "1505101",
                           "Die sich rechnerisch ergebende Summe aus den Betriebsausgaben für den Anteil Weinbau (nur Ertragsfläche) stimmt nicht mit der angegebenen Summe überein ($#0$. Anlage Weinbau)."};
    // The total id is given here as plain text rather than through amPunkt, paired with the same
    // 24 amounts the presence rules use.
    static const Summe row{"1505101", ausgaben()};
    summeWeichtAb(ctx, index, rule, kAnlageWB, row);
}

void R_quor_10_2018::Weinbau_Summenpruefung_100180046(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Tatsaechliche_Betriebsausgaben/Weinbau_Summenpruefung_100180046", kFehler, "100180046", "1505101",
                           "Der Gesamtbetrag der Betriebsausgaben für den Anteil Weinbau (nur Ertragsfläche) wurde erklärt. Ein Einzelbetrag wurde jedoch nicht eingetragen ($#0$. Anlage Weinbau)."};
    static const Paar row{amPunkt({"1505101"}), ausgaben()};
    // allOf on the total with noneOf on all 24 amounts. With rule 100180044 this covers both
    // one-sided cases, and rule 100180045 covers the case where total and amounts are both filled.
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, allOf(row.a), noneOf(row.b)));
}

} // namespace quor_10_2018
