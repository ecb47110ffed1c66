// Wine stocks of form WB, cask wine and bottled wine: the end stock against the start stock plus
// harvest and purchases less sales, withdrawals and other disposals, and each given with the
// other.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/L/Familien.h"

namespace quor_10_2018 {

using namespace kit;
using namespace landwirtschaft;

void R_quor_10_2018::Regel_WB_2016_100180062(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Bestaende/Regel_WB_2016_100180062", kFehler, "100180062", "1500906",
                           "Es wurde der Bestand an Fasswein in Litern am Ende des Wirtschaftsjahres angegeben, der Bestand zu Beginn des Wirtschaftsjahres fehlt jedoch ($#0$. Anlage Weinbau)."};
    // row.a holds the cask wine end stock 1501505 and row.b the cask wine start stock 1500906.
    // Pairing allOf(row.a) with noneOf(row.b) matches the message: an end stock with no start
    // stock. The rule's fourth argument, 1500906, is the missing start field.
    static const Paar row{amPunkt({"1501505"}), amPunkt({"1500906"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_WB_2016_100180063(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Bestaende/Regel_WB_2016_100180063", kFehler, "100180063", "1500907",
                           "Es wurde der Bestand an Flaschenwein in Litern am Ende des Wirtschaftsjahres angegeben, der Bestand zu Beginn des Wirtschaftsjahres fehlt jedoch ($#0$. Anlage Weinbau)."};
    // This is the bottled wine counterpart of the cask wine check above. The end stock 1501506 is
    // paired with the start stock 1500907, and the rule is again tied to the missing start field.
    static const Paar row{amPunkt({"1501506"}), amPunkt({"1500907"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_WB_2016_100180064(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Bestaende/Regel_WB_2016_100180064", kFehler, "100180064", "1501505",
                           "Der angegebene Bestand an Fasswein in Litern am Ende des Wirtschaftsjahres entspricht nicht dem rechnerischen Ergebnis aus dem Bestand zu Beginn des Wirtschaftsjahres zuzüglich Zugängen und abzüglich Abgängen ($#0$. Anlage Weinbau)."};
    // The signs match the six terms by position. The start stock and the two additions count +1,
    // and the three disposals count -1. For example, 1000 + 400 + 100 - 700 - 50 - 30 = 720, which
    // saldoWeichtAb weighs against the stated end stock 1501505. Both lists must keep the same
    // length and order.
    static const Saldo row{"1501505", {"1500906", "1501004", "1501104", "1501208", "1501308", "1501408"}, {1, 1, 1, -1, -1, -1}};
    saldoWeichtAb(ctx, index, rule, kAnlageWB, row);
}

void R_quor_10_2018::Regel_WB_2016_100180065(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Bestaende/Regel_WB_2016_100180065", kFehler, "100180065", "1501506",
                           "Der angegebene Bestand an Flaschenwein in Litern am Ende des Wirtschaftsjahres entspricht nicht dem rechnerischen Ergebnis aus dem Bestand zu Beginn des Wirtschaftsjahres zuzüglich Zugängen und abzüglich Abgängen ($#0$. Anlage Weinbau)."};
    // Each bottled wine field code is one above its cask wine counterpart (1500907 against
    // 1500906, 1501005 against 1501004, and so on), and the sign pattern is the same. When a field
    // changes, change both rows together.
    static const Saldo row{"1501506", {"1500907", "1501005", "1501105", "1501209", "1501309", "1501409"}, {1, 1, 1, -1, -1, -1}};
    saldoWeichtAb(ctx, index, rule, kAnlageWB, row);
}

void R_quor_10_2018::Regel_WB_2016_100180071(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Bestaende/Regel_WB_2016_100180071", kFehler, "100180071", "1501505",
                           "Es wurden Angaben zu den Beständen zu Beginn des Wirtschaftsjahres beziehungsweise Zugängen und Abgängen (Fasswein in Liter) gemacht, es fehlt jedoch eine Angabe zu den Beständen am Ende des Wirtschaftsjahres ($#0$. Anlage Weinbau)."};
    // This is the reverse of the missing start stock check. noneOf the end stock is joined with
    // anyOf the six balance terms, so one given term, such as a purchase alone, is enough to ask
    // for the end stock. The term list repeats the cask wine Saldo above.
    static const Paar row{amPunkt({"1501505"}), amPunkt({"1500906", "1501004", "1501104", "1501208", "1501308", "1501408"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, noneOf(row.a), anyOf(row.b)));
}

void R_quor_10_2018::Regel_WB_2016_100180072(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Bestaende/Regel_WB_2016_100180072", kFehler, "100180072", "1501506",
                           "Es wurden Angaben zu den Beständen zu Beginn des Wirtschaftsjahres beziehungsweise Zugängen und Abgängen (Flaschenwein in Liter) gemacht, es fehlt jedoch eine Angabe zu den Beständen am Ende des Wirtschaftsjahres ($#0$. Anlage Weinbau)."};
    // This is the bottled wine counterpart, using the same six terms as the bottled wine Saldo. If
    // that balance gains or loses a term, this list must follow it.
    static const Paar row{amPunkt({"1501506"}), amPunkt({"1500907", "1501005", "1501105", "1501209", "1501309", "1501409"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, noneOf(row.a), anyOf(row.b)));
}

} // namespace quor_10_2018
