// Business trips: the additional meal expenses at home and abroad (day counts, flat rates,
// reductions for meals provided and their totals) and the travel costs with their total.

#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/N/AnlageN.h"

namespace quor_10_2018 {

using namespace kit;
using namespace anlage_n;

namespace {

// The foreign flat-rate total of an instance: for each of the three day-count and flat-rate
// pairs the sum over the rows of days times rate, the three added in order (read from the
// third pair to the first).
ZRVRationalNumber auslandspauschalen(const MainValidatorController& ctx, const IterationState& p) {
    // Each list holds a day-count field and its flat rate across rows 1 to 99; these are the same
    // three pairs that rule 100200081 requires to be given together.
    static const List mehrAls8 = fields({"0205610", "0205617"}, i, span(1, 99));
    static const List anreise = fields({"0205618", "0205619"}, i, span(1, 99));
    static const List abwesenheit24 = fields({"0205627", "0205628"}, i, span(1, 99));
    const ZRVRationalNumber c = ctx.getSummeDerProdukte(p, abwesenheit24);
    const ZRVRationalNumber b = ctx.getSummeDerProdukte(p, anreise);
    const ZRVRationalNumber a = ctx.getSummeDerProdukte(p, mehrAls8);
    // Example: in the first pair, row 1 with 3 days at 28 and row 2 with 2 days at 14 give 84 + 28
    // = 112; with the other two pairs adding 0, the result is 112.
    return a + b + c;
}

} // namespace

void R_quor_10_2018::Regel_N_2015_100200052(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Verpflegungsmehraufwendungen_bei_Auswaertstaetigkeit/Regel_N_2015_100200052", kFehler, "100200052", "0205201",
                           "Neben dem Kürzungsbetrag wegen Mahlzeitengestellung liegen Eintragungen zu den Pauschbeträgen zu einer Auswärtstätigkeit im Ausland vor. Der Kürzungsbetrag für die Mahlzeitengestellung bei einer Auswärtstätigkeit im Ausland ist direkt bei der gesonderten Ermittlung der Aufwendungen für die Verpflegungsmehraufwendungen bei einer Auswärtstätigkeit im Ausland zu berücksichtigen. Die Erklärungsmöglichkeit für die Kürzungsbeträge wegen Mahlzeitengestellung bezieht sich ausschließlich auf inländische Verpflegungsmehraufwendungen ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0205508", "0205630"}, i, 1);
    static const List fehlt = fields({"0205201", "0205302", "0205409"}, i, 1);
    // Both the domestic reduction 0205508 and the foreign total 0205630 must be given, and none of
    // the three domestic day counts at row 1.
    anlageN(ctx, index, rule, only(1), present(ctx, allOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::Regel_N_2016_100200098(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Verpflegungsmehraufwendungen_bei_Auswaertstaetigkeit/Regel_N_2016_100200098", kFehler, "100200098", "0205609",
                           "Die Angabe eines ausländischen Staates ist bei einer Auswärtstätigkeit im Ausland nur erforderlich, wenn der Abzug von Mehraufwendungen für Verpflegung beantragt wird ($#LfdNr.AnlageNBez$, $#1$. Angabe)."};
    // Row by row: a state named in a row fires when none of the six foreign day-count and rate
    // fields of that same row is given.
    static const List angabe = fields({"0205609"}, i, r);
    static const List fehlt = fields({"0205610", "0205617", "0205618", "0205619", "0205627", "0205628"}, i, r);
    anlageN(ctx, index, rule, upTo(99), present(ctx, allOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::Verpflegungsmehraufwendungen_100200078(MainValidatorController& ctx,
                                                            const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Verpflegungsmehraufwendungen_bei_Auswaertstaetigkeit/Verpflegungsmehraufwendungen_100200078", kFehler, "100200078", "0205201",
                           "Bei den Angaben zur Auswärtstätigkeit wurden Verpflegungsmehraufwendungen für insgesamt mehr als 366 Tage angegeben ($#LfdNr.AnlageNBez$)."};
    // Only the day-count halves of the foreign pairs are summed (0205610, 0205618 and 0205627
    // across all rows), next to the three domestic day counts at row 1; the rates are left out.
    static const List tage =
        list({field("0205201", i, 1), field("0205302", i, 1), field("0205409", i, 1), field("0205610", i, span(1, 99)),
              field("0205618", i, span(1, 99)), field("0205627", i, span(1, 99))});
    // mehrAls366Tage compares with kGt, so exactly 366 passes; example: 200 domestic days and 170
    // foreign days give 370 and fire.
    mehrAls366Tage(ctx, index, rule, tage);
}

void R_quor_10_2018::Verpflegungsmehraufwendungen_100200079(MainValidatorController& ctx,
                                                            const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Verpflegungsmehraufwendungen_bei_Auswaertstaetigkeit/Verpflegungsmehraufwendungen_100200079", kFehler, "100200079", "0205609",
                           "Es wurde für eine Auswärtstätigkeit im Ausland der Abzug von Mehraufwendungen für Verpflegung beantragt. Bitte geben Sie auch den ausländischen Staat an ($#LfdNr.AnlageNBez$, $#1$. Angabe)."};
    // The reverse of Regel_N_2016_100200098, also per row: any of the six fields in a row without
    // the state of that row fires.
    static const List angabe = fields({"0205610", "0205617", "0205618", "0205619", "0205627", "0205628"}, i, r);
    static const List fehlt = fields({"0205609"}, i, r);
    anlageN(ctx, index, rule, upTo(99), present(ctx, anyOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::Verpflegungsmehraufwendungen_100200080(MainValidatorController& ctx,
                                                            const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Verpflegungsmehraufwendungen_bei_Auswaertstaetigkeit/Verpflegungsmehraufwendungen_100200080", kFehler, "100200080", "0205630",
                           "Bei Auswärtstätigkeit im Ausland wurden Einzelangaben zum Abzug von Mehraufwendungen für Verpflegung getätigt. Bitte geben Sie auch die Summe der Aufwendungen für Verpflegungsmehraufwendungen bei Auswärtstätigkeit im Ausland an ($#LfdNr.AnlageNBez$)."};
    // Every foreign item row plus the foreign reduction 0205629; any one of them given without the
    // total 0205630 fires.
    static const List angabe =
        list({field("0205610", i, span(1, 99)), field("0205617", i, span(1, 99)), field("0205618", i, span(1, 99)),
              field("0205619", i, span(1, 99)), field("0205627", i, span(1, 99)), field("0205628", i, span(1, 99)),
              field("0205629", i, 1)});
    static const List fehlt = fields({"0205630"}, i, 1);
    anlageN(ctx, index, rule, only(1), present(ctx, anyOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::Verpflegungsmehraufwendungen_100200081(MainValidatorController& ctx,
                                                            const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Verpflegungsmehraufwendungen_bei_Auswaertstaetigkeit/Verpflegungsmehraufwendungen_100200081", kFehler, "100200081", "0205610",
                           "Bitte geben Sie bei den Verpflegungsmehraufwendungen bei Auswärtstätigkeit im Ausland die Anzahl der Abwesenheitstage im Ausland und den für den ausländischen Staat zutreffenden Pauschbetrag (laut BMF-Veröffentlichung) jeweils gemeinsam an."};
    // The three pairs of each row, tested in this order; the first pair found partly given settles
    // that row.
    static const std::vector<List> paare{fields({"0205610", "0205617"}, i, r), fields({"0205618", "0205619"}, i, r),
                                         fields({"0205627", "0205628"}, i, r)};
    // upTo(99), so each row is tested on its own: row 2 with days but no rate fires even when row
    // 1 is complete.
    einesDerPaareTeilweise(ctx, index, rule, upTo(99), paare);
}

void R_quor_10_2018::Verpflegungsmehraufwendungen_100200082(MainValidatorController& ctx,
                                                            const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Verpflegungsmehraufwendungen_bei_Auswaertstaetigkeit/Verpflegungsmehraufwendungen_100200082", kFehler, "100200082", "0205630",
                           "Der angegebene Betrag für Verpflegungsmehraufwendungen bei Auswärtstätigkeit im Ausland stimmt nicht mit dem sich rechnerisch ergebenden Betrag überein ($#LfdNr.AnlageNBez$)."};
    static const List summeListe = fields({"0205630"}, i, 1);
    static const List angaben =
        list({field("0205610", i, span(1, 99)), field("0205617", i, span(1, 99)), field("0205618", i, span(1, 99)),
              field("0205619", i, span(1, 99)), field("0205627", i, span(1, 99)), field("0205628", i, span(1, 99)),
              field("0205629", i, 1)});
    static const RtIdentifierTemplate summe = field("0205630", i, 1), kuerzung = field("0205629", i, 1);
    anlageN(ctx, index, rule, only(1), [&](const IterationState& p) {
        // Fires only when the total and at least one item or the reduction are given; otherwise
        // the visit returns false before any number is read.
        if (!holds(ctx.allPresent(p, summeListe)) || !holds(ctx.anyPresent(p, angaben))) return false;
        const ZRVRationalNumber abzug = ctx.getNumber(p, kuerzung);
        // The reduction for meals provided is taken off the flat-rate total; example: 3 days at 28
        // and 1 arrival day at 14 give 98, a reduction of 10 leaves 88, so a stated 88 passes and
        // 90 fires.
        const ZRVRationalNumber errechnet = auslandspauschalen(ctx, p) - abzug;
        // kNe allows no tolerance, unlike the kDiff5 used for the travel-cost total.
        return holds(ctx.compareNumbers(kNe, ctx.getNumber(p, summe), errechnet));
    });
}

void R_quor_10_2018::Verpflegungsmehraufwendungen_100200090(MainValidatorController& ctx,
                                                            const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Verpflegungsmehraufwendungen_bei_Auswaertstaetigkeit/Verpflegungsmehraufwendungen_100200090", kFehler, "100200090", "0205508",
                           "Bei den Angaben zu Verpflegungsmehraufwendungen bei Auswärtstätigkeit im Inland wurde ein Kürzungsbetrag wegen Mahlzeitengestellung angegeben, jedoch wurden keine Angaben zur Anzahl der Abwesenheitstage oder An- und Abreisetage getätigt ($#LfdNr.AnlageNBez$)"};
    static const List angabe = fields({"0205508"}, i, 1), fehlt = fields({"0205201", "0205302", "0205409"}, i, 1);
    // A domestic reduction 0205508 at row 1 with none of the three domestic day counts fires.
    anlageN(ctx, index, rule, only(1), present(ctx, allOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::Verpflegungsmehraufwendungen_100200091(MainValidatorController& ctx,
                                                            const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Verpflegungsmehraufwendungen_bei_Auswaertstaetigkeit/Verpflegungsmehraufwendungen_100200091", kFehler, "100200091", "0205508",
                           "Bei den Angaben zu Verpflegungsmehraufwendungen bei Auswärtstätigkeit im Inland übersteigt der Kürzungsbetrag wegen Mahlzeitengestellung die abziehbaren Pauschbeträge für Mehraufwendungen für Verpflegung, die sich aufgrund der Angaben zu den Abwesenheitstagen und An- und Abreisetagen ergeben ($#LfdNr.AnlageNBez$)"};
    static const List kuerzungListe = fields({"0205508"}, i, 1), tage = fields({"0205201", "0205302", "0205409"}, i, 1);
    static const RtIdentifierTemplate kuerzung = field("0205508", i, 1), mehrAls8 = field("0205201", i, 1),
                                      anreise = field("0205302", i, 1), abwesenheit24 = field("0205409", i, 1);
    anlageN(ctx, index, rule, only(1), [&](const IterationState& p) {
        // The reduction and at least one of the three day counts must be given before the bound is
        // computed.
        if (!holds(ctx.allPresent(p, kuerzungListe)) || !holds(ctx.anyPresent(p, tage))) return false;
        const ZRVRationalNumber t24 = ctx.getNumber(p, abwesenheit24), tAnreise = ctx.getNumber(p, anreise);
        const ZRVRationalNumber t8 = ctx.getNumber(p, mehrAls8);
        // Bound from the day counts with the factors as written: 12 for 0205201 and 0205302, 24
        // for 0205409; example: 5, 2 and 3 days give 60 + 24 + 72 = 156.
        const ZRVRationalNumber hoechstens =
            t8 * ZRVRationalNumber("12") + tAnreise * ZRVRationalNumber("12") + t24 * ZRVRationalNumber("24");
        // kGt, so with the bound of 156 a reduction of 160 fires and one of exactly 156 does not.
        return holds(ctx.compareNumbers(kGt, ctx.getNumber(p, kuerzung), hoechstens));
    });
}

void R_quor_10_2018::Verpflegungsmehraufwendungen_100200092(MainValidatorController& ctx,
                                                            const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Verpflegungsmehraufwendungen_bei_Auswaertstaetigkeit/Verpflegungsmehraufwendungen_100200092", kFehler, "100200092", "0205629",
                           "Bei den Angaben zu Verpflegungsmehraufwendungen bei Auswärtstätigkeit im Ausland übersteigt der Kürzungsbetrag wegen Mahlzeitengestellung die aufgrund der Angaben zu den Abwesenheitstagen und An- und Abreisetagen ermittelten abziehbaren Pauschbeträge für Mehraufwendungen für Verpflegung ($#LfdNr.AnlageNBez$)."};
    static const List kuerzungListe = fields({"0205629"}, i, 1);
    static const List angaben =
        fields({"0205610", "0205617", "0205618", "0205619", "0205627", "0205628"}, i, span(1, 99));
    static const RtIdentifierTemplate kuerzung = field("0205629", i, 1);
    anlageN(ctx, index, rule, only(1), [&](const IterationState& p) {
        // The foreign reduction 0205629 and at least one foreign day-count or rate field must be
        // given.
        if (!holds(ctx.allPresent(p, kuerzungListe)) || !holds(ctx.anyPresent(p, angaben))) return false;
        // Compared with the flat rates before any reduction, unlike rule 100200082, which
        // subtracts it; example: flat rates of 112 with a reduction of 120 fire, a reduction of
        // 112 does not.
        const ZRVRationalNumber pauschalen = auslandspauschalen(ctx, p);
        return holds(ctx.compareNumbers(kGt, ctx.getNumber(p, kuerzung), pauschalen));
    });
}

void R_quor_10_2018::Auswaertstaetigkeit_100200074(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Auswaertstaetigkeit/Auswaertstaetigkeit_100200074", kFehler, "100200074", "0205003",
                           "Die Art der Reisekosten bei beruflich veranlassten Auswärtstätigkeiten und die Höhe der Aufwendungen müssen jeweils gemeinsam angegeben werden ($#LfdNr.AnlageNBez$)."};
    // Row by row: an amount without a kind in the same row fires.
    static const List angabe = fields({"0205004"}, i, r), fehlt = fields({"0205003"}, i, r);
    anlageN(ctx, index, rule, upTo(99), present(ctx, allOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::Auswaertstaetigkeit_100200075(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Auswaertstaetigkeit/Auswaertstaetigkeit_100200075", kFehler, "100200075", "0205004",
                           "Die Summe der Reisekosten bei beruflich veranlassten Auswärtstätigkeiten und die Art der Aufwendungen wurden nicht gemeinsam erklärt ($#LfdNr.AnlageNBez$)."};
    static const List art = fields({"0205003"}, i, span(1, 99));
    static const List summe = fields({"0205518"}, i, 1);
    static const List betraege = fields({"0205004"}, i, span(1, 99));
    // Any kind in any row, with neither the sum 0205518 nor any amount, fires; the kinds in other
    // rows do not need amounts here.
    anlageN(ctx, index, rule, only(1), present(ctx, anyOf(art), noneOf(summe), noneOf(betraege)));
}

void R_quor_10_2018::Auswaertstaetigkeit_100200076(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Auswaertstaetigkeit/Auswaertstaetigkeit_100200076", kFehler, "100200076", "0205518",
                           "Es wurden Einzelbeträge zu den Reisekosten bei beruflich veranlassten Auswärtstätigkeiten erklärt, die Summe dieser Einzelbeträge wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0205004"}, i, span(1, 99)), fehlt = fields({"0205518"}, i, 1);
    // Any amount row without the sum fires; once the sum is given, rule 100200077 compares the
    // two.
    anlageN(ctx, index, rule, only(1), present(ctx, anyOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::Auswaertstaetigkeit_100200077(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Auswaertstaetigkeit/Auswaertstaetigkeit_100200077", kFehler, "100200077", "0205518",
                           "Die angegebene Summe der Reisekosten bei beruflich veranlassten Auswärtstätigkeiten stimmt nicht mit der sich rechnerisch ergebenden Summe aus den erklärten Einzelbeträgen überein ($#LfdNr.AnlageNBez$)."};
    static const TotalAndItems summe{field("0205518", i, 1), fields({"0205004"}, i, span(1, 99))};
    // kDiff5 fires only on a difference beyond the kit's tolerance, unlike the exact kNe of the
    // foreign meal-expense total; like every total comparison here, it needs the total and some
    // item given.
    summeWeichtAb(ctx, index, rule, summe, kDiff5, Vorzeichen::Beliebig);
}

} // namespace quor_10_2018
