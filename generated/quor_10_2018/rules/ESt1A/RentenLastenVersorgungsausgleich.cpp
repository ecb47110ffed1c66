// Annuities, permanent burdens and the compensation payments of the pension-rights adjustment
// under the law of obligations.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/ESt1A/Hauptvordruck.h"

namespace quor_10_2018 {

using namespace kit;
using namespace hauptvordruck;

namespace {

// Pairs the compensation-payment total 0104308 with the itemised amounts 0104307 at index
// positions 1 to 99. Rules 101100005 and 101100006 both read it.
const TotalAndItems& ausgleichszahlungen() {
    static const TotalAndItems t{field("0104308"), list({field("0104307", 1, span(1, 99))})};
    return t;
}

// Pairs the permanent-burden total 0107402 with the itemised amounts 0107702 at index positions 1
// to 10. Rules Sonderausgaben_21 and 1063 both read it.
const TotalAndItems& dauerndeLasten() {
    static const TotalAndItems t{field("0107402"), list({field("0107702", 1, span(1, 10))})};
    return t;
}

} // namespace

void R_quor_10_2018::Sonderausgaben_101100004(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_101100004", kFehler, "101100004", "0104307", "Bei den Ausgleichszahlungen im Rahmen des schuldrechtlichen Versorgungsausgleichs sind der Rechtsgrund und das Datum der erstmaligen Zahlung, der Name der empfangsberechtigten Person sowie der tatsächlich gezahlte Betrag gemeinsam anzugeben ($#1$. Angabemöglichkeit)."};
    // A row is the legal reason 0104306, field 0103904 and the paid amount 0104307. A row filled
    // in part but not in full is faulty.
    static const List zeile = fields({"0104306", "0103904", "0104307"}, 1, r);
    // upTo(99) matches the span of ausgleichszahlungen(), so every amount that is summed is also
    // checked row by row.
    visitNarrowed(ctx, index, rule, only(1), upTo(99), present(ctx, partlyOf(zeile)));
}

void R_quor_10_2018::Regel_ESt1A_2018_101100150(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Regel_ESt1A_2018_101100150", kFehler, "101100150", "0103905", "Bei den Ausgleichszahlungen im Rahmen des schuldrechtlichen Versorgungsausgleichs wurde die Identifikationsnummer der empfangsberechtigten Person angegeben, es fehlt jedoch der tatsächlich gezahlte Betrag ($#1$. Angabemöglichkeit)."};
    static const List idNummer = list({field("0103905", 1, r)});
    static const List betrag = list({field("0104307", 1, r)});
    // Per row: the identification number 0103905 is filled and the amount 0104307 of the same row
    // is empty. A row with an amount but no number is not faulted here.
    visitNarrowed(ctx, index, rule, only(1), upTo(99), present(ctx, allOf(idNummer), noneOf(betrag)));
}

void R_quor_10_2018::Sonderausgaben_101100003(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_101100003", kFehler, "101100003", "0104308", "Es wurden Ausgleichszahlungen im Rahmen des schuldrechtlichen Versorgungsausgleichs angegeben. Bitte geben Sie auch den Rechtsgrund und das Datum der erstmaligen Zahlung an."};
    static const List summe = fields({"0104308"});
    static const List rechtsgrund = fields({"0104306"});
    // Faulty when the total 0104308 is given without the legal reason 0104306, judged on the
    // single fields rather than per row.
    ohne(ctx, rule, summe, rechtsgrund);
}

void R_quor_10_2018::Sonderausgaben_101100005(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_101100005", kFehler, "101100005", "0104308", "Die angegebene Summe der Ausgleichszahlungen im Rahmen des schuldrechtlichen Versorgungsausgleichs stimmt nicht mit der sich rechnerisch anhand der erklärten Einzelbeträge ergebenden Summe überein."};
    // Uses kNe as the comparison argument, unlike the kDiff1 passed in the church-tax sum rule.
    summeWeichtAb(ctx, rule, ausgleichszahlungen(), kNe);
}

void R_quor_10_2018::Sonderausgaben_101100006(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_101100006", kFehler, "101100006", "0104308", "Es wurden Einzelbeträge zu den Ausgleichszahlungen im Rahmen des schuldrechtlichen Versorgungsausgleichs angegeben, die Summe der Ausgleichszahlungen wurde jedoch nicht erklärt oder umgekehrt."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    const TotalAndItems& t = ausgleichszahlungen();
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Either direction fires: items without the total, or a filled total with every item
        // empty. For example, a total of 500 with no items fires, and so do items of 200 and 300
        // with no total.
        return itemsWithoutTotal(ctx, p, t) || (holds(ctx.allPresent(p, t.total)) && holds(ctx.nonePresent(p, t.items)));
    });
}

void R_quor_10_2018::Sonderausgaben_14und_15(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_14und_15", kFehler, "1051", "0107302", "Es wurden Angaben zu den tatsächlich gezahlten Renten gemacht, es fehlt jedoch die Angabe des Rechtsgrundes oder umgekehrt ($#1$. Angabemöglichkeit)."};
    // Annuity rows pair the legal reason 0107301 with the paid amount 0107302 over index positions
    // up to 10. No total/items pair is built for these fields in this file.
    static const List zeile = fields({"0107301", "0107302"}, 1, r);
    visitNarrowed(ctx, index, rule, only(1), upTo(10), present(ctx, partlyOf(zeile)));
}

void R_quor_10_2018::Sonderausgaben_20(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_20", kFehler, "771", "0107702", "Bei den dauernden Lasten wurden Angaben zum tatsächlich gezahlten Betrag gemacht, es fehlt jedoch die Angabe des Rechtsgrundes oder umgekehrt ($#1$. Angabemöglichkeit)."};
    static const List zeile = fields({"0107401", "0107702"}, 1, r);
    // Permanent-burden rows pair the legal reason 0107401 with the amount 0107702, the same item
    // field that dauerndeLasten() sums.
    visitNarrowed(ctx, index, rule, only(1), upTo(10), present(ctx, partlyOf(zeile)));
}

void R_quor_10_2018::Sonderausgaben_18(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_18", kFehler, "1060", "0107402", "Dauernde Lasten angegeben, ohne Angabe des Rechtsgrundes."};
    static const List summe = fields({"0107402"});
    static const List rechtsgrund = fields({"0107401"});
    // Compares the total 0107402 with the single legal-reason field 0107401. The per-row pairing
    // is left to Sonderausgaben_20.
    ohne(ctx, rule, summe, rechtsgrund);
}

void R_quor_10_2018::Sonderausgaben_21(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_21", kFehler, "1062", "0107402", "Die angegebene Summe der dauernden Lasten stimmt nicht mit der sich rechnerisch anhand der erklärten Einzelbeträge ergebenden Summe überein."};
    // Uses the same kNe comparison argument as rule 101100005.
    summeWeichtAb(ctx, rule, dauerndeLasten(), kNe);
}

void R_quor_10_2018::Sonderausgaben_1063(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_1063", kFehler, "1063", "0107402", "Es wurden Einzelbeträge zu den dauernden Lasten angegeben, die Summe der dauernden Lasten wurde jedoch nicht erklärt."};
    // Covers items given without a total. Rule 101100006 writes out its condition inline for the
    // compensation payments; this rule hands the check to einzelwerteOhneSumme.
    einzelwerteOhneSumme(ctx, rule, dauerndeLasten());
}

} // namespace quor_10_2018
