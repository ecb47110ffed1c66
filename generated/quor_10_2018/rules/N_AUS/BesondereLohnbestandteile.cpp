// Foreign employment (forms N_AUS_EM for person A, N_AUS_EF for person B): special wage components and their remaining amount.

#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/N_AUS/NAus.h"

namespace quor_10_2018 {

using namespace kit;
using namespace naus;

// Checks person A's form N_AUS_EM. Its person-B twin repeats the same test on the matching
// 27-numbered fields and reports under a number of its own.
void R_quor_10_2018::Besondere_Lohnbestandteile_100260053(MainValidatorController& ctx, const std::vector<int>& index) {
    // The rule's identity is built once, on the first call, and reused afterwards. It reports the
    // finding at 2607601, the missing amount, not at the explanation that was filled in.
    static const Rule rule{"/N_AUS_EM/Besondere_Lohnbestandteile/Besondere_Lohnbestandteile_100260053", kFehler, "100260053", "2607601",
                           "Es wurde ein Erläuterungsfeld für Entschädigungen, Vergütungen für mehrjährige Tätigkeiten angegeben, der dazugehörige Betrag fehlt jedoch ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // a holds the explanation field 2607602 and b holds the amount 2607601, both read at the
    // visited instance, row 1.
    static const List a = fields({"2607602"}, i, 1),
        b = fields({"2607601"}, i, 1);
    // Visits row 1 of instances 1 up to at most 99, narrowed to the caller's index. It reports
    // where the explanation is given and the amount is not; a form with both, or with neither,
    // passes.
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, allOf(a), noneOf(b)));
}

// Twin for person B on form N_AUS_EF: the same test on 2707602 and 2707601.
void R_quor_10_2018::Besondere_Lohnbestandteile_100270053(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Besondere_Lohnbestandteile/Besondere_Lohnbestandteile_100270053", kFehler, "100270053", "2707601",
                           "Es wurde ein Erläuterungsfeld für Entschädigungen, Vergütungen für mehrjährige Tätigkeiten angegeben, der dazugehörige Betrag fehlt jedoch ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    static const List a = fields({"2707602"}, i, 1),
        b = fields({"2707601"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, allOf(a), noneOf(b)));
}

// The expenses counterpart of the explanation rule: the trigger is 2607701 rather than 2607602,
// and the required field is the same amount 2607601.
void R_quor_10_2018::Besondere_Lohnbestandteile_100260054(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Besondere_Lohnbestandteile/Besondere_Lohnbestandteile_100260054", kFehler, "100260054", "2607701",
                           "Es wurden Werbungskosten für Entschädigungen und Vergütungen für mehrjährige Tätigkeiten erklärt. Die Höhe der Entschädigungen beziehungsweise Vergütungen für mehrjährige Tätigkeiten fehlt jedoch ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    static const List a = fields({"2607701"}, i, 1),
        b = fields({"2607601"}, i, 1);
    // Only the expenses field triggers this rule. An explanation without expenses is left to the
    // explanation rule, so both rules can report on one form when explanation and expenses stand
    // without the amount.
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, allOf(a), noneOf(b)));
}

// Twin for person B: expenses 2707701 without amount 2707601.
void R_quor_10_2018::Besondere_Lohnbestandteile_100270054(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Besondere_Lohnbestandteile/Besondere_Lohnbestandteile_100270054", kFehler, "100270054", "2707701",
                           "Es wurden Werbungskosten für Entschädigungen und Vergütungen für mehrjährige Tätigkeiten erklärt. Die Höhe der Entschädigungen beziehungsweise Vergütungen für mehrjährige Tätigkeiten fehlt jedoch ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    static const List a = fields({"2707701"}, i, 1),
        b = fields({"2707601"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, allOf(a), noneOf(b)));
}

// Requires the remaining amount 2607801 as soon as either input of its computation is filled in.
void R_quor_10_2018::Besondere_Lohnbestandteile_100260055(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Besondere_Lohnbestandteile/Besondere_Lohnbestandteile_100260055", kFehler, "100260055", "2607801",
                           "Es wurden Entschädigungen, Vergütungen für mehrjährige Tätigkeiten beziehungsweise die dazugehörigen Werbungskosten erklärt. Der sich daraus ergebende verbleibende Betrag fehlt jedoch ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // Unlike the two rules above, a holds two fields and is tested with anyOf. For example, only
    // expenses of 1500 and no remaining amount already give a finding.
    static const List a = fields({"2607601", "2607701"}, i, 1),
        b = fields({"2607801"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, anyOf(a), noneOf(b)));
}

// Twin for person B on 2707601, 2707701 and 2707801.
void R_quor_10_2018::Besondere_Lohnbestandteile_100270055(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Besondere_Lohnbestandteile/Besondere_Lohnbestandteile_100270055", kFehler, "100270055", "2707801",
                           "Es wurden Entschädigungen, Vergütungen für mehrjährige Tätigkeiten beziehungsweise die dazugehörigen Werbungskosten erklärt. Der sich daraus ergebende verbleibende Betrag fehlt jedoch ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    static const List a = fields({"2707601", "2707701"}, i, 1),
        b = fields({"2707801"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, anyOf(a), noneOf(b)));
}

// Checks the value of the remaining amount, once it is present, against the computation; its
// presence is the previous rule's concern.
void R_quor_10_2018::Besondere_Lohnbestandteile_100260056(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Besondere_Lohnbestandteile/Besondere_Lohnbestandteile_100260056", kFehler, "100260056", "2607801",
                           "Der bei den besonderen Lohnbestandteilen angegebene verbleibende Betrag entspricht nicht dem rechnerischen Ergebnis aus Entschädigungen, Vergütungen für mehrjährige Tätigkeiten abzüglich der dazugehörigen Werbungskosten ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // The result 2607801 is computed as 2607601 minus 2607701. The list of parts decides whether
    // the test runs at all, and the start and the single Minus step drive the arithmetic.
    static const Rest rest{"2607801", {"2607601", "2607701"}, "2607601", {{Minus, field("2607701", i, 1)}}};
    // Ends without a finding unless 2607801 and at least one part are given. An absent part counts
    // as 0. For example, 10000 − 1500 = 8500: an entered 8500 passes, 8400 is reported; with only
    // expenses of 1500, the expected value is −1500.
    restWeichtAb(ctx, index, rule, zeilen(only(1)), rest);
}

// Twin for person B: 2707801 against 2707601 minus 2707701.
void R_quor_10_2018::Besondere_Lohnbestandteile_100270056(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Besondere_Lohnbestandteile/Besondere_Lohnbestandteile_100270056", kFehler, "100270056", "2707801",
                           "Der bei den besonderen Lohnbestandteilen angegebene verbleibende Betrag entspricht nicht dem rechnerischen Ergebnis aus Entschädigungen, Vergütungen für mehrjährige Tätigkeiten abzüglich der dazugehörigen Werbungskosten ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    static const Rest rest{"2707801", {"2707601", "2707701"}, "2707601", {{Minus, field("2707701", i, 1)}}};
    restWeichtAb(ctx, index, rule, zeilen(only(1)), rest);
}
} // namespace quor_10_2018
