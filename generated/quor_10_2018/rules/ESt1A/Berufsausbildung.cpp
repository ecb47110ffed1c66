// Expenses for the own vocational training of person A (line 44) and person B (line 45): six
// twin rules per person over designation, amount and total.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/ESt1A/Hauptvordruck.h"

namespace quor_10_2018 {

using namespace kit;
using namespace hauptvordruck;

namespace {

// One person's table: designation D and amount H (rows 1 to 10) and the total S.
struct Ausbildung {
    List bezeichnung;           // D, row 1
    List betrag;                // H, row 1
    List betraegeAb2;           // H, rows 2 to 10
    List alleAngaben;           // D, H, S
    List betragOderSumme;       // H, S
    List zeile;                 // D, H at the row
    List alleZeilen;            // D, H over rows 1 to 10
    TotalAndItems summe;        // S against H over rows 1 to 10
    // Lists built without a row range address row 1. The span-based ones cover the stated rows,
    // and zeile uses r so it follows the visited row. The total's item range is rows 1 to 10, the
    // same as alleZeilen, so the sum check and the total-without-rows check look at the same rows.
    Ausbildung(const char* d, const char* h, const char* s)
        : bezeichnung(fields({d})), betrag(fields({h})), betraegeAb2(list({field(h, 1, span(2, 10))})),
          alleAngaben(fields({d, h, s})), betragOderSumme(fields({h, s})), zeile(fields({d, h}, 1, r)),
          alleZeilen(list({field(d, 1, span(1, 10)), field(h, 1, span(1, 10))})),
          summe(field(s), list({field(h, 1, span(1, 10))})) {}
};

const Ausbildung& personA() {
    // Person A: designation 0108201, amount 0108002, total 0108202, built once on the first call.
    static const Ausbildung a{"0108201", "0108002", "0108202"};
    return a;
}
const Ausbildung& personB() {
    // Person B: designation 0108108, amount 0108109, total 0108110.
    static const Ausbildung a{"0108108", "0108109", "0108110"};
    return a;
}

// An itemisation beyond row 1 with a designation but no amount in row 1.
void ersteZeileOhneBetrag(MainValidatorController& ctx, const Rule& rule, const Ausbildung& a) {
    declare(ctx, rule);
    visit(ctx, onePoint(), rule, [&](const IterationState& p) {
        // All three must hold: an amount somewhere in rows 2 to 10, no amount in row 1, and a
        // designation in row 1. If row 1 has no designation, this rule stays silent.
        return holds(ctx.anyPresent(p, a.betraegeAb2)) && holds(ctx.nonePresent(p, a.betrag)) &&
               holds(ctx.allPresent(p, a.bezeichnung));
    });
}

// Row 1: designation, amount or total given, but the designation or both amount and total
// missing.
void ersteZeileUnvollstaendig(MainValidatorController& ctx, const Rule& rule, const Ausbildung& a) {
    declare(ctx, rule);
    visit(ctx, onePoint(), rule, [&](const IterationState& p) {
        // With only the total given, the designation is missing and the rule fires. With only a
        // designation, neither amount nor total exists, so it fires. A designation with a total
        // but no amount passes. An empty row 1 with no total passes, because anyPresent fails
        // first.
        return holds(ctx.anyPresent(p, a.alleAngaben)) &&
               (holds(ctx.nonePresent(p, a.bezeichnung)) || holds(ctx.nonePresent(p, a.betragOderSumme)));
    });
}

// Rows 2 to min(rows, 10): designation or amount without the other.
void weitereZeileUnvollstaendig(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                                const Ausbildung& a) {
    // from(2) starts the walk at row 2, since row 1 is handled by ersteZeileUnvollstaendig;
    // upTo(10) matches the ten rows of the table. Unlike the other helpers here, no declare call
    // precedes this one.
    visitNarrowed(ctx, index, rule, only(1), upTo(10).from(2), present(ctx, partlyOf(a.zeile)));
}

// A total without any designation or amount.
void summeOhneZeilen(MainValidatorController& ctx, const Rule& rule, const Ausbildung& a) {
    // The total's field from summe is the list whose presence starts the check. Both columns over
    // rows 1 to 10 form the list that is tested against it.
    ohne(ctx, rule, a.summe.total, a.alleZeilen);
}

} // namespace

void R_quor_10_2018::Sonderausgaben_1279(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_1279", kFehler, "1279", "0108202", "Es wurden Einzelwerte zu den Aufwendungen für die eigene Berufsausbildung angegeben, die Summe der Aufwendungen wurde jedoch nicht erklärt (steuerpflichtige Person / Ehemann / Person A)."};
    // Uses the total-and-items pair from personA(), the same one the sum comparison in
    // Sonderausgaben_26 reads.
    einzelwerteOhneSumme(ctx, rule, personA().summe);
}

void R_quor_10_2018::Sonderausgaben_1290(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_1290", kFehler, "1290", "0108110", "Es wurden Einzelwerte zu den Aufwendungen für die eigene Berufsausbildung angegeben, die Summe der Aufwendungen wurde jedoch nicht erklärt (Ehefrau / Person B)."};
    einzelwerteOhneSumme(ctx, rule, personB().summe);
}

void R_quor_10_2018::Sonderausgaben_22(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_22", kFehler, "1280", "0108002", "Es wurde eine Einzelaufstellung der Aufwendungen für die eigene Berufsausbildung angegeben, daher müssen auch bei der ersten Angabemöglichkeit die Bezeichnung der Ausbildung, die Art der Aufwendungen sowie die Höhe der Aufwendungen gemeinsam angegeben werden (steuerpflichtige Person / Ehemann / Person A)."};
    // The only per-person difference between this rule and Sonderausgaben_27 is the field set.
    ersteZeileOhneBetrag(ctx, rule, personA());
}

void R_quor_10_2018::Sonderausgaben_27(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_27", kFehler, "1285", "0108109", "Es wurde eine Einzelaufstellung der Aufwendungen für die eigene Berufsausbildung angegeben, daher müssen auch bei der ersten Angabemöglichkeit die Bezeichnung der Ausbildung, die Art der Aufwendungen sowie die Höhe der Aufwendungen gemeinsam angegeben werden (Ehefrau / Person B)."};
    ersteZeileOhneBetrag(ctx, rule, personB());
}

void R_quor_10_2018::Sonderausgaben_23(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_23", kFehler, "1281", "0108201", "Die Bezeichnung der Ausbildung, die Art der Aufwendungen sowie die Höhe der Aufwendungen müssen gemeinsam angegeben werden (steuerpflichtige Person / Ehemann / Person A)."};
    ersteZeileUnvollstaendig(ctx, rule, personA());
}

void R_quor_10_2018::Sonderausgaben_28(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_28", kFehler, "1286", "0108108", "Die Bezeichnung der Ausbildung, die Art der Aufwendungen sowie die Höhe der Aufwendungen müssen gemeinsam angegeben werden (Ehefrau / Person B)."};
    ersteZeileUnvollstaendig(ctx, rule, personB());
}

void R_quor_10_2018::Sonderausgaben_24(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_24", kFehler, "1282", "0108201", "Die Bezeichnung der Ausbildung, die Art der Aufwendungen sowie die Höhe der Aufwendungen müssen gemeinsam angegeben werden (steuerpflichtige Person / Ehemann / Person A)."};
    // Receives the index vector, unlike the single-point rules, because the walk is narrowed by
    // it.
    weitereZeileUnvollstaendig(ctx, index, rule, personA());
}

void R_quor_10_2018::Sonderausgaben_29(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_29", kFehler, "1287", "0108108", "Die Bezeichnung der Ausbildung, die Art der Aufwendungen sowie die Höhe der Aufwendungen müssen gemeinsam angegeben werden (Ehefrau / Person B)."};
    weitereZeileUnvollstaendig(ctx, index, rule, personB());
}

void R_quor_10_2018::Sonderausgaben_25(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_25", kFehler, "1283", "0108202", "Es wurde die Summe der Aufwendung für die eigene Berufsausbildung angegeben, bitte geben Sie auch die Bezeichnung der Ausbildung und die Art der Aufwendungen an (steuerpflichtige Person / Ehemann / Person A)."};
    summeOhneZeilen(ctx, rule, personA());
}

void R_quor_10_2018::Sonderausgaben_30(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_30", kFehler, "1288", "0108110", "Es wurde die Summe der Aufwendungen für die eigene Berufsausbildung angegeben, bitte geben Sie auch die Bezeichnung der Ausbildung und die Art der Aufwendungen an (Ehefrau / Person B)."};
    summeOhneZeilen(ctx, rule, personB());
}

void R_quor_10_2018::Sonderausgaben_26(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_26", kFehler, "1284", "0108202", "Die sich rechnerisch anhand der erklärten Einzelwerte ergebende Summe der Aufwendungen für die eigene Berufsausbildung stimmt nicht mit der angegebenen Summe überein (steuerpflichtige Person / Ehemann / Person A)."};
    // Passes kNe, where the household services total in rule 101100090 passes kDiff2.
    summeWeichtAb(ctx, rule, personA().summe, kNe);
}

void R_quor_10_2018::Sonderausgaben_31(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_31", kFehler, "1289", "0108110", "Die sich rechnerisch anhand der erklärten Einzelwerte ergebende Summe der Aufwendungen für die eigene Berufsausbildung stimmt nicht mit der angegebenen Summe überein (Ehefrau / Person B)."};
    summeWeichtAb(ctx, rule, personB().summe, kNe);
}

} // namespace quor_10_2018
