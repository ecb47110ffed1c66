// Double household, one row per household: meal allowances at home and abroad, the reductions
// for meals provided, the day counts against the household's duration and a year, and the
// other expenses.

#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/N/AnlageN.h"

namespace quor_10_2018 {

using namespace kit;
using namespace anlage_n;

namespace {

// The foreign meal allowance of a row: two day counts, each with its flat rate.
struct Auslandspauschalen {
    // The four field templates hold the first and second pair of foreign day count and flat rate.
    // The struct is only built as a function-local static, so each rule makes these templates once
    // and reuses them for every row.
    RtIdentifierTemplate tage1, satz1, tage2, satz2;
    // The field ids come in the order days, rate, days, rate. dHH_100200051 and dHH_100200089 both
    // pass 0208103/0208104 as the first pair and 0208105/0208106 as the second, the same pairing
    // dHH_100200048 checks.
    Auslandspauschalen(const char* t1, const char* s1, const char* t2, const char* s2)
        : tage1(field(t1, i, r)), satz1(field(s1, i, r)), tage2(field(t2, i, r)), satz2(field(s2, i, r)) {}
    // Days times rate for both pairs, exact; the values read from the last to the first.
    ZRVRationalNumber betrag(const MainValidatorController& ctx, const IterationState& p) const {
        // The read order does not change the result, because the two products are summed exactly
        // as rational numbers. Example: 10 days at 24 and 5 days at 40 give 10*24 + 5*40 = 440.
        const ZRVRationalNumber s2 = ctx.getNumber(p, satz2), t2 = ctx.getNumber(p, tage2);
        const ZRVRationalNumber s1 = ctx.getNumber(p, satz1), t1 = ctx.getNumber(p, tage1);
        return t1 * s1 + t2 * s2;
    }
};

} // namespace

// Fires for a household row where 0206403 is given and at least one domestic field is filled: the
// day counts 0207901 or 0208011, or the domestic reduction 0208301. A household marked as abroad
// may not carry domestic allowances.
void R_quor_10_2018::Regel_N_2015_100200094(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Mehraufwendungen_fuer_doppelte_Haushaltsfuehrung/Regel_N_2015_100200094", kFehler, "100200094", "0207901",
                           "Es liegen Eintragungen zu den Pauschbeträgen für Mehraufwand für Verpflegung im Inland vor, jedoch wurde gleichzeitig angegeben, dass der doppelte Haushalt im Ausland liegt ($#LfdNr.AnlageNBez$, $#1$. doppelte Haushaltsführung)."};
    // Both lists are static, so their templates are built on the first call and reused for every
    // later call and every row.
    static const List ausland = fields({"0206403"}, i, r), inland = fields({"0207901", "0208011", "0208301"}, i, r);
    anlageN(ctx, index, rule, upTo(10), [&](const IterationState& p) {
        // allPresent on a one-field list just means 0206403 is filled. anyPresent needs only one
        // of the three domestic fields.
        return holds(ctx.allPresent(p, ausland)) && holds(ctx.anyPresent(p, inland));
    });
}

// Fires when the domestic reduction 0208301 and the foreign total 0208107 are both filled but
// neither domestic day count is. A reduction for meals provided abroad belongs in the foreign
// calculation, not in 0208301.
void R_quor_10_2018::Regel_N_2015_100200095(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Mehraufwendungen_fuer_doppelte_Haushaltsfuehrung/Regel_N_2015_100200095", kFehler, "100200095", "0207901",
                           "Neben dem Kürzungsbetrag für Mahlzeitengestellung liegen Eintragungen zu den Pauschbeträgen für Mehraufwendungen für Verpflegung zu einer doppelten Haushaltsführung im Ausland vor. Der Kürzungsbetrag für die Mahlzeitengestellung bei einer doppelten Haushaltsführung im Ausland ist direkt bei der gesonderten Ermittlung der Aufwendungen für die Verpflegungsmehraufwendungen bei einer doppelten Haushaltsführung im Ausland zu berücksichtigen. Die Erklärungsmöglichkeit für die Kürzungsbeträge wegen Mahlzeitengestellung bezieht sich ausschließlich auf inländische Verpflegungsmehraufwendungen ($#LfdNr.AnlageNBez$, $#1$. doppelte Haushaltsführung)."};
    static const List angabe = fields({"0208301", "0208107"}, i, r), fehlt = fields({"0207901", "0208011"}, i, r);
    anlageN(ctx, index, rule, upTo(10), present(ctx, allOf(angabe), noneOf(fehlt)));
}

// Fires when one household row mixes a domestic day count with any foreign field: days, rates, the
// foreign reduction 0208401 or the total 0208107. Several households must each use their own row.
void R_quor_10_2018::dHH_100200058(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Mehraufwendungen_fuer_doppelte_Haushaltsfuehrung/dHH_100200058", kFehler, "100200058", "0207901",
                           "Bei den Mehraufwendungen für doppelte Haushaltsführung liegen gleichzeitig Angaben zu den Mehraufwendungen für Verpflegung im Inland und im Ausland vor. Falls mehrere doppelte Haushaltsführungen im Veranlagungszeitraum vorlagen, erklären Sie bitte jeden doppelten Haushalt gesondert ($#LfdNr.AnlageNBez$, $#1$. doppelte Haushaltsführung)."};
    static const List inland = fields({"0207901", "0208011"}, i, r);
    static const List ausland = fields({"0208103", "0208104", "0208105", "0208106", "0208401", "0208107"}, i, r);
    // Here the foreign side is the detailed foreign fields, not 0206403 as in
    // Regel_N_2015_100200094, so one row can trigger both rules.
    anlageN(ctx, index, rule, upTo(10), [&](const IterationState& p) {
        return holds(ctx.anyPresent(p, inland)) && holds(ctx.anyPresent(p, ausland));
    });
}

// Fires when any foreign day count or rate is filled but the country field 0206405 is empty. The
// foreign total 0208107 and the reduction 0208401 alone do not trigger it, because they are not in
// angabe.
void R_quor_10_2018::dHH_100200035(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Mehraufwendungen_fuer_doppelte_Haushaltsfuehrung/dHH_100200035", kFehler, "100200035", "0206405",
                           "Es wurde der Abzug von Mehraufwendungen für Verpflegung im Ausland beantragt. Bitte geben Sie auch den ausländischen Staat, in dem sich der doppelte Haushalt befindet, an ($#LfdNr.AnlageNBez$, $#1$. doppelte Haushaltsführung)."};
    static const List angabe = fields({"0208103", "0208105", "0208104", "0208106"}, i, r);
    static const List fehlt = fields({"0206405"}, i, r);
    anlageN(ctx, index, rule, upTo(10), present(ctx, anyOf(angabe), noneOf(fehlt)));
}

// Fires when the domestic reduction 0208301 is filled without either domestic day count.
// dHH_100200087 takes the case with day counts, so between the two rules every filled domestic
// reduction is checked.
void R_quor_10_2018::dHH_100200086(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Mehraufwendungen_fuer_doppelte_Haushaltsfuehrung/dHH_100200086", kFehler, "100200086", "0208301",
                           "Bei den Angaben zu Verpflegungsmehraufwendungen bei doppelter Haushaltsführung im Inland wurde ein Kürzungsbetrag wegen Mahlzeitengestellung angegeben, jedoch wurden keine Angaben zur Anzahl der Abwesenheitstage oder An- und Abreisetage getätigt ($#LfdNr.AnlageNBez$, $#1$. doppelte Haushaltsführung)."};
    static const List angabe = fields({"0208301"}, i, r), fehlt = fields({"0207901", "0208011"}, i, r);
    anlageN(ctx, index, rule, upTo(10), present(ctx, allOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::dHH_100200087(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Mehraufwendungen_fuer_doppelte_Haushaltsfuehrung/dHH_100200087", kFehler, "100200087", "0208301",
                           "Bei den Angaben zu Verpflegungsmehraufwendungen bei doppelter Haushaltsführung im Inland übersteigt der Kürzungsbetrag wegen Mahlzeitengestellung die abziehbaren Pauschbeträge für Mehraufwendungen für Verpflegung, die sich aufgrund der Angaben zu den Abwesenheitstagen und An- und Abreisetagen ergeben ($#LfdNr.AnlageNBez$, $#1$. doppelte Haushaltsführung)."};
    // kuerzungListe and tage drive the presence guard. The three single templates below read the
    // same fields as numbers.
    static const List kuerzungListe = fields({"0208301"}, i, r), tage = fields({"0207901", "0208011"}, i, r);
    static const RtIdentifierTemplate kuerzung = field("0208301", i, r), anreisetage = field("0207901", i, r),
                                      abwesenheitstage = field("0208011", i, r);
    anlageN(ctx, index, rule, upTo(10), [&](const IterationState& p) {
        // Stops unless the reduction and at least one day count are given. The case without day
        // counts belongs to dHH_100200086, so it is not reported twice.
        if (!holds(ctx.allPresent(p, kuerzungListe)) || !holds(ctx.anyPresent(p, tage))) return false;
        const ZRVRationalNumber abwesenheit = ctx.getNumber(p, abwesenheitstage);
        const ZRVRationalNumber anreise = ctx.getNumber(p, anreisetage);
        // Upper bound for the reduction: 12 per day in 0207901 plus 24 per day in 0208011, in
        // exact arithmetic. Example: 3 days and 2 days give 3*12 + 2*24 = 84. A reduction of 90
        // fires; one of 84 does not, because the test is strictly greater.
        const ZRVRationalNumber hoechstens = anreise * ZRVRationalNumber("12") + abwesenheit * ZRVRationalNumber("24");
        return holds(ctx.compareNumbers(kGt, ctx.getNumber(p, kuerzung), hoechstens));
    });
}

// Fires when the foreign total 0208107 is given but none of the four day and rate fields is. The
// reverse case, inputs without a total, is dHH_100200050.
void R_quor_10_2018::dHH_100200047(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Mehraufwendungen_fuer_doppelte_Haushaltsfuehrung/dHH_100200047", kFehler, "100200047", "0208103",
                           "Es wurde die Summe der Verpflegungsmehraufwendungen bei einer doppelten Haushaltsführung im Ausland angegeben. Bitte geben Sie auch die Anzahl der Tage und die Pauschbeträge an, die dieser Berechnung zugrunde liegen ($#LfdNr.AnlageNBez$, $#1$. doppelte Haushaltsführung)."};
    static const List angabe = fields({"0208107"}, i, r);
    static const List fehlt = fields({"0208103", "0208105", "0208104", "0208106"}, i, r);
    anlageN(ctx, index, rule, upTo(10), present(ctx, allOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::dHH_100200048(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Mehraufwendungen_fuer_doppelte_Haushaltsfuehrung/dHH_100200048", kFehler, "100200048", "0208103",
                           "Bitte geben Sie bei den Verpflegungsmehraufwendungen bei doppelter Haushaltsführung im Ausland die Anzahl der Abwesenheitstage im Ausland und den für den ausländischen Staat zutreffenden Pauschbetrag (laut BMF-Veröffentlichung) jeweils gemeinsam an ($#LfdNr.AnlageNBez$, $#1$. doppelte Haushaltsführung)."};
    // Each pair is one foreign day count with its flat rate, the same pairing Auslandspauschalen
    // multiplies. By the message, the two fields of a pair must be given together.
    static const std::vector<List> paare{fields({"0208103", "0208104"}, i, r), fields({"0208105", "0208106"}, i, r)};
    einesDerPaareTeilweise(ctx, index, rule, upTo(10), paare);
}

void R_quor_10_2018::dHH_100200050(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Mehraufwendungen_fuer_doppelte_Haushaltsfuehrung/dHH_100200050", kFehler, "100200050", "0208107",
                           "Zu den Verpflegungsmehraufwendungen im Ausland wurden Abwesenheitstage und Pauschbeträge beziehungsweise ein Kürzungsbetrag wegen Mahlzeitengestellung angegeben, der sich ergebende Betrag für die Verpflegungsmehraufwendungen im Ausland wurde jedoch nicht erklärt ($#LfdNr.AnlageNBez$, $#1$. doppelte Haushaltsführung)."};
    // The foreign reduction 0208401 counts as input here, so a reduction alone, without a total,
    // fires this rule as well as dHH_100200088.
    static const List angabe = fields({"0208103", "0208105", "0208104", "0208106", "0208401"}, i, r);
    static const List fehlt = fields({"0208107"}, i, r);
    anlageN(ctx, index, rule, upTo(10), present(ctx, anyOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::dHH_100200051(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Mehraufwendungen_fuer_doppelte_Haushaltsfuehrung/dHH_100200051", kFehler, "100200051", "0208107",
                           "Der angegebene Betrag für Verpflegungsmehraufwendungen bei einer doppelten Haushaltsführung im Ausland stimmt nicht mit dem sich rechnerisch ergebenden Betrag überein ($#LfdNr.AnlageNBez$, $#1$. doppelte Haushaltsführung)."};
    static const List summeListe = fields({"0208107"}, i, r);
    static const List angaben = fields({"0208103", "0208105", "0208104", "0208106", "0208401"}, i, r);
    static const RtIdentifierTemplate summe = field("0208107", i, r), kuerzung = field("0208401", i, r);
    static const Auslandspauschalen pauschalen{"0208103", "0208104", "0208105", "0208106"};
    anlageN(ctx, index, rule, upTo(10), [&](const IterationState& p) {
        // Needs the total and at least one input. The missing-inputs and missing-total cases are
        // dHH_100200047 and dHH_100200050.
        if (!holds(ctx.allPresent(p, summeListe)) || !holds(ctx.anyPresent(p, angaben))) return false;
        const ZRVRationalNumber abzug = ctx.getNumber(p, kuerzung);
        // The expected total is days times rates of both pairs minus the foreign reduction.
        // Because kNe compares exactly, any difference fires. Example: 10*24 + 5*40 = 440, minus a
        // reduction of 30, gives 410. A stated total of 400 fires; 410 passes.
        const ZRVRationalNumber errechnet = pauschalen.betrag(ctx, p) - abzug;
        return holds(ctx.compareNumbers(kNe, ctx.getNumber(p, summe), errechnet));
    });
}

void R_quor_10_2018::dHH_100200088(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Mehraufwendungen_fuer_doppelte_Haushaltsfuehrung/dHH_100200088", kFehler, "100200088", "0208401",
                           "Bei den Angaben zu Verpflegungsmehraufwendungen bei doppelter Haushaltsführung im Ausland wurde ein Kürzungsbetrag wegen Mahlzeitengestellung angegeben, jedoch wurden keine Angaben zu den Abwesenheitstagen oder An- und Abreisetagen getätigt ($#LfdNr.AnlageNBez$, $#1$. doppelte Haushaltsführung)."};
    static const List angabe = fields({"0208401"}, i, r);
    static const List fehlt = fields({"0208103", "0208104", "0208105", "0208106"}, i, r);
    anlageN(ctx, index, rule, upTo(10), present(ctx, allOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::dHH_100200089(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Mehraufwendungen_fuer_doppelte_Haushaltsfuehrung/dHH_100200089", kFehler, "100200089", "0208401",
                           "Bei den Verpflegungsmehraufwendungen bei doppelter Haushaltsführung im Ausland übersteigt der Kürzungsbetrag wegen Mahlzeitengestellung die abziehbaren Pauschbeträge für Mehraufwendungen für Verpflegung, die sich aufgrund der Angaben zu den Abwesenheitstagen und An- und Abreisetagen ergeben ($#LfdNr.AnlageNBez$, $#1$. doppelte Haushaltsführung)."};
    static const List kuerzungListe = fields({"0208401"}, i, r);
    static const RtIdentifierTemplate kuerzung = field("0208401", i, r);
    static const Auslandspauschalen pauschalen{"0208103", "0208104", "0208105", "0208106"};
    anlageN(ctx, index, rule, upTo(10), [&](const IterationState& p) {
        // Only the reduction has to be present. Unlike dHH_100200087, no day count is required
        // before the comparison. A reduction with no days is also reported by dHH_100200088.
        if (!holds(ctx.allPresent(p, kuerzungListe))) return false;
        const ZRVRationalNumber betrag = pauschalen.betrag(ctx, p);
        // Fires when the reduction is strictly greater than days times rates of both pairs.
        // Example: 10 days at 24 and 5 days at 40 give 440, so 450 fires and 440 passes.
        return holds(ctx.compareNumbers(kGt, ctx.getNumber(p, kuerzung), betrag));
    });
}

// Judges all household rows together rather than one at a time. The list spans rows 1 to 10 of
// every day field, and the message names no household.
void R_quor_10_2018::dHH_100200049(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Mehraufwendungen_fuer_doppelte_Haushaltsfuehrung/dHH_100200049", kFehler, "100200049", "0207901",
                           "Bei den Mehraufwendungen für doppelte Haushaltsführung wurden Verpflegungsmehraufwendungen für insgesamt mehr als 366 Tage angegeben ($#LfdNr.AnlageNBez$)."};
    // Sums the domestic days 0207901 and 0208011 and the foreign day counts 0208103 and 0208105.
    // The rates 0208104 and 0208106 are left out, so only days are added. Example: households with
    // 150, 150 and 70 days total 370, more than 366.
    static const List tage = fields({"0207901", "0208011", "0208103", "0208105"}, i, span(1, 10));
    mehrAls366Tage(ctx, index, rule, tage);
}

// Fires when a row's day counts add up to more than the household's duration from begin 0206103 to
// end 0206304.
void R_quor_10_2018::dHH_100200057(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Mehraufwendungen_fuer_doppelte_Haushaltsfuehrung/dHH_100200057", kFehler, "100200057", "0206103",
                           "Bei den Mehraufwendungen für doppelte Haushaltsführung wurden für Mehraufwendungen für Verpflegung mehr Tage erklärt als sich aus den Angaben zur Dauer der doppelten Haushaltsführung ergeben ($#LfdNr.AnlageNBez$, $#1$. doppelte Haushaltsführung)."};
    static const List beginnUndEnde = fields({"0206103", "0206304"}, i, r);
    static const List tage = fields({"0207901", "0208011", "0208103", "0208105"}, i, r);
    static const RtIdentifierTemplate beginn = field("0206103", i, r), ende = field("0206304", i, r);
    anlageN(ctx, index, rule, upTo(10), [&](const IterationState& p) {
        // Needs both dates and at least one day count. Without a date no duration can be computed,
        // so the row is skipped.
        if (!holds(ctx.allPresent(p, beginnUndEnde)) || !holds(ctx.anyPresent(p, tage))) return false;
        const ZRVRationalNumber verpflegungstage = ctx.getSumme(p, tage);
        const ZRVRationalNumber dauer =
            ctx.diffDays(ctx.getDate(p, beginn), ctx.getDate(p, ende)) + ZRVRationalNumber("1");
        return holds(ctx.compareNumbers(kLt, dauer, verpflegungstage));
    });
}

// Fires when only one of the kind of other expenses 0208201 and its amount 0208202 is filled in a
// row. Both or neither pass.
void R_quor_10_2018::dHH_100200059(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Mehraufwendungen_fuer_doppelte_Haushaltsfuehrung/dHH_100200059", kFehler, "100200059", "0208201",
                           "Bitte geben Sie die Art der sonstigen Aufwendungen und den Betrag gemeinsam an ($#LfdNr.AnlageNBez$, $#1$. doppelte Haushaltsführung)."};
    static const List zusammen = fields({"0208201", "0208202"}, i, r);
    anlageN(ctx, index, rule, upTo(10), present(ctx, partlyOf(zusammen)));
}

} // namespace quor_10_2018
