// Transfer of the lump sums for a disabled or surviving child: the validity of the two
// documents (from, until or without limit, ended before the assessment year), the survivor
// property stated once, and, once per declaration, no division for a common child of spouses
// assessed jointly.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/Kind/Kind.h"

namespace quor_10_2018 {

using namespace kind;

namespace {
// The document of the point's row: valid from, valid until, valid without limit.
const List& von() {
    // Each accessor keeps its list in a function-local static and returns it by reference, so the
    // rules below share one instance per field instead of building their own.
    static const List l = fields({"0504601"}, i, r);
    return l;
}
const List& bis() {
    static const List l = fields({"0504602"}, i, r);
    return l;
}
const List& unbefristet() {
    static const List l = fields({"0505908"}, i, r);
    return l;
}
} // namespace

void R_quor_10_2018::Kind_BehindertenPauschbetrag_5_und_8(MainValidatorController& ctx,
                                                         const std::vector<int>& index) {
    static const Rule rule{"/Kind/Uebertragung_Behinderten_oder_Hinterbliebenen_Pauschbetrag/Kind_BehindertenPauschbetrag_5_und_8", kFehler, "501332", "0504601",
                           "Bei der Übertragung des Behinderten- oder Hinterbliebenenpauschbetrages für ein Kind wurde das Datum angegeben, ab dem der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist. Bitte geben Sie auch an, bis wann der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist oder setzen Sie gegebenenfalls das Feld \"unbefristet gültig\" ($#1$. Angabemöglichkeit)."};
    // The rule fires when the from-date is given but neither the until-date nor the without-limit
    // flag is. upTo(2) is the same visiting range used by all four document rules in this file.
    jeKind(ctx, index, rule, upTo(2), [&](const IterationState& p) {
        return holds(ctx.allPresent(p, von())) && holds(ctx.nonePresent(p, bis())) &&
               holds(ctx.nonePresent(p, unbefristet()));
    });
}

void R_quor_10_2018::Kind_BehindertenPauschbetrag_6_und_9(MainValidatorController& ctx,
                                                         const std::vector<int>& index) {
    static const Rule rule{"/Kind/Uebertragung_Behinderten_oder_Hinterbliebenen_Pauschbetrag/Kind_BehindertenPauschbetrag_6_und_9", kFehler, "501333", "0504601",
                           "Bei der Übertragung des Behinderten- oder Hinterbliebenenpauschbetrages für ein Kind wurde das Datum angegeben, bis zu dem der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist oder erklärt, dass dieser unbefristet gültig ist. Bitte geben Sie auch an, ab wann der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist ($#1$. Angabemöglichkeit)."};
    static const List bisOderUnbefristet = fields({"0504602", "0505908"}, i, r);
    // This is the mirror of the rule above: either the until-date or the without-limit flag on its
    // own is enough to require the from-date.
    jeKind(ctx, index, rule, upTo(2), present(ctx, anyOf(bisOderUnbefristet), noneOf(von())));
}

void R_quor_10_2018::Kind_BehindertenPauschbetrag_7_und_10(MainValidatorController& ctx,
                                                          const std::vector<int>& index) {
    static const Rule rule{"/Kind/Uebertragung_Behinderten_oder_Hinterbliebenen_Pauschbetrag/Kind_BehindertenPauschbetrag_7_und_10", kFehler, "501334", "0504602",
                           "Bei der Übertragung des Behinderten- oder Hinterbliebenenpauschbetrages für ein Kind wurde das Datum angegeben, bis zu dem der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist, gleichzeitig wurde aber auch das Feld \"unbefristet gültig\" gesetzt ($#1$. Angabemöglichkeit)."};
    static const List bisUndUnbefristet = fields({"0504602", "0505908"}, i, r);
    // A single list of both fields with allPresent fires only when both are filled. Together with
    // the two rules above, an entry with a from-date must carry exactly one of until-date or
    // without-limit.
    jeKind(ctx, index, rule, upTo(2),
           [&](const IterationState& p) { return holds(ctx.allPresent(p, bisUndUnbefristet)); });
}

void R_quor_10_2018::Kind_BehindertenPauschbetrag_ab08_2(MainValidatorController& ctx,
                                                        const std::vector<int>& index) {
    static const Rule rule{"/Kind/Uebertragung_Behinderten_oder_Hinterbliebenen_Pauschbetrag/Kind_BehindertenPauschbetrag_ab08_2", kFehler, "501341", "0504602",
                           "Die Gültigkeit des Ausweises / des Rentenbescheids / der Bescheinigung endete vor dem Veranlagungszeitraum ($#1$. Angabemöglichkeit)."};
    // The two-digit year is added to this constant. With an until-date of "06.17" and assessment
    // year 2018, 2000 + 17 = 2017 < 2018 fires. "01.18" gives 2018, which is not less, so a
    // document ending within the assessment year passes.
    static const ZRVRationalNumber jahrhundert("2000");
    jeKind(ctx, index, rule, upTo(2), [&](const IterationState& p) {
        // Without an until-date the rule does not fire, and substringNumber is never called.
        if (!holds(ctx.allPresent(p, bis()))) return false;
        const ZRVRationalNumber vz = assessmentYear(*metaAccess_);
        // "MM.JJ": the year is characters 3 and 4, read as 2000 plus its value.
        return holds(ctx.compareNumbers(kLt, jahrhundert + substringNumber(ctx, p, bis().front(), 3, 5), vz));
    });
}

void R_quor_10_2018::Regel_Kind_2015_100500025(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Uebertragung_Behinderten_oder_Hinterbliebenen_Pauschbetrag/Regel_Kind_2015_100500025", kFehler, "100500025", "0505805",
                           "Es kann nur einmal die Eigenschaft \"hinterblieben\" erklärt werden."};
    static const List erste = fields({"0505805"}, i, 1);
    static const List zweite = fields({"0505805"}, i, 2);
    // Field 0505805 is read at rows 1 and 2 through two fixed lists. The rule fires only when both
    // are present; either one alone passes.
    jeKind(ctx, index, rule, only(1), [&](const IterationState& p) {
        return holds(ctx.allPresent(p, erste)) && holds(ctx.allPresent(p, zweite));
    });
}

void R_quor_10_2018::Kind_BehindertenPauschbetrag_100500023(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/Kind/Uebertragung_Behinderten_oder_Hinterbliebenen_Pauschbetrag/Kind_BehindertenPauschbetrag_100500023", kFehler, "100500023", "0506007",
                           "Eine Angabe zur Aufteilung der für das Kind zu gewährenden Pauschbeträge für Behinderte / Hinterbliebene ist nicht zulässig, da es sich um ein gemeinsames Kind der zusammenveranlagten Ehegatten / Lebenspartner handelt."};
    static const List zusammenveranlagung = fields({"0101201"});
    static const RtIdentifierTemplate beziehungA = field("0500807", i, 1);
    static const RtIdentifierTemplate beziehungB = field("0500808", i, 1);
    static const List anteil = fields({"0506007"}, i, 1);
    // The joint-assessment field 0101201 is tested first, so the rest is read only under joint
    // assessment. The rule then fires when both relationship fields of row 1 are exactly "1" and a
    // division share is present. A "1" in only one of them passes.
    jeKindDerErklaerung(ctx, index, rule, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, zusammenveranlagung)) &&
               holds(ctx.compareString(kEq, ctx.getString(p, beziehungA), "1")) &&
               holds(ctx.compareString(kEq, ctx.getString(p, beziehungB), "1")) && holds(ctx.allPresent(p, anteil));
    });
}

} // namespace quor_10_2018
