// The table of other extraordinary burdens (up to 50 rows), its two sums and the household and
// craftsman amounts contained in those burdens.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"

namespace quor_10_2018 {

using namespace kit;

// Row check over the table of other extraordinary burdens. The caller's index decides which rows
// are visited. The predicate holds for a row that has an amount in either column but leaves the
// type of burden empty.
void R_quor_10_2018::Au_ergewoehnlicheBelastungen(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/Au_ergewoehnlicheBelastungen", kFehler, "1171",
                           "0111602", "Bei den anderen außergewöhnlichen Belastungen wurde die Art der Belastung nicht erklärt ($#1$. Angabemöglichkeit)."};
    declare(ctx, rule);
    // The space is only(1) by upTo(50). If narrow rejects the given index, the method returns
    // right after declare and visits no row.
    IterationSpace space = kit::space(ctx, only(1), upTo(50));
    if (!narrow(space, index)) return;
    // This list holds both amount columns of the current row, so an amount in either one is enough
    // to require a type of burden.
    static const List betraege = list({field("0111602", 1, r), field("0111603", 1, r)});
    static const List art = list({field("0111601", 1, r)});
    visit(ctx, space, rule, [&](const IterationState& p) {
        // holds returns bool, so the && short-circuits: the type column is read only when at least
        // one amount is present.
        return holds(ctx.anyPresent(p, betraege)) && holds(ctx.nonePresent(p, art));
    });
}

// Compares the declared sum of expenses with the total of the expense column over rows 1 to 50.
// Rule 1154 covers a missing sum, so this rule only judges a sum that is present.
void R_quor_10_2018::Au_ergewoehnlicheBelastungenSummenpruefung_1(MainValidatorController& ctx,
                                                                  const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/Au_ergewoehnlicheBelastungenSummenpruefung_1",
                           kFehler, "1152", "0111904", "Die bei den anderen außergewöhnlichen Belastungen angegebene Summe der Aufwendungen stimmt nicht mit dem sich rechnerisch ergebenden Betrag aus den erklärten Aufwendungen überein."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List summe = fields({"0111904"});
    static const List zeilen = list({field("0111602", 1, span(1, 50))});
    static const RtIdentifierTemplate summenfeld = field("0111904");
    visit(ctx, space, rule, [&](const IterationState& p) {
        // All three parts must hold. If no row is filled, the comparison is skipped and the
        // predicate is false, even when a sum is declared. Example: rows with 100 and 250 give a
        // getSumme of 350, which compareNumbers weighs against the declared sum under kDiff5.
        return holds(ctx.allPresent(p, summe)) && holds(ctx.anyPresent(p, zeilen)) &&
               holds(ctx.compareNumbers(kDiff5, ctx.getNumber(p, summenfeld), ctx.getSumme(p, zeilen)));
    });
}

// Same comparison as Summenpruefung_1, applied to the reimbursement column 0111603 and its
// declared sum 0111905.
void R_quor_10_2018::Au_ergewoehnlicheBelastungenSummenpruefung_2(MainValidatorController& ctx,
                                                                  const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/Au_ergewoehnlicheBelastungenSummenpruefung_2",
                           kFehler, "1153", "0111905", "Die bei den anderen außergewöhnlichen Belastungen angegebene Summe der erhaltenen / zu erwartenden Versicherungsleistungen, Beihilfen, Unterstützungen, Wert des Nachlasses und so weiter stimmt nicht mit dem sich rechnerisch ergebenden Betrag aus den erklärten Einzelbeträgen überein."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List summe = fields({"0111905"});
    static const List zeilen = list({field("0111603", 1, span(1, 50))});
    static const RtIdentifierTemplate summenfeld = field("0111905");
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, summe)) && holds(ctx.anyPresent(p, zeilen)) &&
               holds(ctx.compareNumbers(kDiff5, ctx.getNumber(p, summenfeld), ctx.getSumme(p, zeilen)));
    });
}

// Holds when at least one expense row is filled but the expense sum is absent. This is exactly the
// case the sum comparison skips, because that comparison needs the sum to be present.
void R_quor_10_2018::Au_ergewoehnlicheBelastungen_1154(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/Au_ergewoehnlicheBelastungen_1154", kFehler,
                           "1154", "0111904", "Bei den anderen außergewöhnlichen Belastungen wurden einzelne Aufwendungen angegeben, die Summe der Aufwendungen wurde jedoch nicht erklärt."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List zeilen = list({field("0111602", 1, span(1, 50))});
    static const List summe = fields({"0111904"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.anyPresent(p, zeilen)) && holds(ctx.nonePresent(p, summe));
    });
}

// Mirror of 1154 for the reimbursement column: filled reimbursement rows with no reimbursement
// sum.
void R_quor_10_2018::Au_ergewoehnlicheBelastungen_1158(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/Au_ergewoehnlicheBelastungen_1158", kFehler,
                           "1158", "0111905", "Bei den anderen außergewöhnlichen Belastungen wurden einzelne Beträge zu erhaltenen / zu erwartenden Versicherungsleistungen, Beihilfen, Unterstützungen, Wert des Nachlasses und so weiter angegeben, die Summe aus diesen Beträgen wurde jedoch nicht erklärt"};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List zeilen = list({field("0111603", 1, span(1, 50))});
    static const List summe = fields({"0111905"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.anyPresent(p, zeilen)) && holds(ctx.nonePresent(p, summe));
    });
}

// Looks only at the two sum fields, not the rows. A declared expense sum needs a declared
// reimbursement sum, and the message asks for 0 EUR where nothing was received.
void R_quor_10_2018::Au_ergewoehnlicheBelastungen_1195(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/Au_ergewoehnlicheBelastungen_1195", kFehler,
                           "1195", "0111904", "Zu den bei den anderen außergewöhnlichen Belastungen angegebenen Aufwendungen müssen auch die erhaltenen / zu erwartenden Versicherungsleistungen, Beihilfen, Unterstützungen, Wert des Nachlasses und so weiter erklärt werden (gegebenenfalls mit 0 EUR)."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List aufwendungen = fields({"0111904"});
    static const List erstattungen = fields({"0111905"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, aufwendungen)) && holds(ctx.nonePresent(p, erstattungen));
    });
}

// Holds when any of the three contained-amount fields is filled while all 100 row fields, 50 in
// each column, are empty.
void R_quor_10_2018::Au_ergewoehnlicheBelastungen_1197(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/Au_ergewoehnlicheBelastungen_1197", kFehler,
                           "1197", "0106813", "Für die in den anderen außergewöhnlichen Belastungen enthaltenen haushaltsnahen Pflegeleistungen und Arbeitskosten für Handwerkerleistungen wurde für den nicht abziehbaren Anteil die Steuerermäßigung für haushaltsnahe Dienstleistungen beantragt, es wurden jedoch keine anderen außergewöhnlichen Belastungen erklärt."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List enthalten = fields({"0106813", "0106906", "0107005"});
    static const List zeilen = list({field("0111602", 1, span(1, 50)), field("0111603", 1, span(1, 50))});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.anyPresent(p, enthalten)) && holds(ctx.nonePresent(p, zeilen));
    });
}

} // namespace quor_10_2018
