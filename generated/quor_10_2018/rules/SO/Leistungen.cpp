// Income from services on the other-income supplement SO, per person: the kind and amount of each
// receipt row (up to 15), the receipt amounts against their sum, receipts, expenses and income,
// and the limitation of the offset of negative income. Person A's and person B's rules are twins
// on their own fields.

#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/SO/AnlageSO.h"

namespace quor_10_2018 {

using namespace kit;
using namespace anlage_so;

namespace {

// Row cap for each person's receipt table: jeZeile walks rows 1..min(R, kEinnahmen) with it, and
// the einnahmen items span rows 1..kEinnahmen, so changing it moves both the walked rows and the
// amounts summed against the total.
constexpr int kEinnahmen = 15;  // receipt rows per person

// One person's fields of the section.
struct Leistungen {
    // Kind and amount fields of instance 1 at the row `r` of the point being tested, so a table
    // rule checks the two fields of the same row together.
    List artUndBetrag;        // a receipt row: kind and amount, at the point's row
    // Total is the sum field `s`; the items are the amount field over rows 1 to kEinnahmen of
    // instance 1, the same field artUndBetrag reads one row of.
    TotalAndItems einnahmen;  // the sum of the receipts and the amounts of rows 1 to 15
    // One-field lists, read at the single point (1, 1) by the presence tests of the single-value
    // rules.
    List summe, werbungskosten, einkuenfte, begrenzung;
    // Two-field lists for tests over a pair: anyPresent on sum or expenses, and allPresent on
    // income with limitation.
    List summeUndWerbungskosten, einkuenfteUndBegrenzung;
    // Plain identifiers for getNumber, which reads one number rather than testing a list.
    RtIdentifierTemplate summeFeld, werbungskostenFeld, einkuenfteFeld;

    // Parameters in order: kind, amount, sum of receipts, expenses, income, limitation; the amount
    // key feeds both artUndBetrag and the einnahmen items, and the sum key feeds four members.
    Leistungen(const char* art, const char* betrag, const char* s, const char* w, const char* e, const char* l)
        : artUndBetrag(fields({art, betrag}, 1, r)), einnahmen(field(s), list({field(betrag, 1, span(1, kEinnahmen))})),
          summe(fields({s})), werbungskosten(fields({w})), einkuenfte(fields({e})), begrenzung(fields({l})),
          summeUndWerbungskosten(fields({s, w})), einkuenfteUndBegrenzung(fields({e, l})), summeFeld(field(s)),
          werbungskostenFeld(field(w)), einkuenfteFeld(field(e)) {}
};

// Function-local static, built once on first call and then shared by reference by every person-A
// rule.
const Leistungen& personA() {
    // Keys in constructor order; the same keys recur as the fourth entry of the person-A rule
    // records below.
    static const Leistungen a("0305103", "0305104", "0305101", "0305201", "0305301", "0305401");
    return a;
}

// Twin of personA, built once and shared by every person-B rule.
const Leistungen& personB() {
    // Person B's keys in the same constructor order as person A's.
    static const Leistungen b("0305113", "0305105", "0305102", "0305202", "0305302", "0305402");
    return b;
}

// The sum of the receipts without any receipt amount.
void summeOhneBetraege(MainValidatorController& ctx, const Rule& rule, const Leistungen& l) {
    // Tests only the point (1, 1): reported when the total is present and none of the 15 amount
    // rows is. A total of 500 with no row is reported; the same total with row 3 filled is not.
    einmal(ctx, rule, [&](const IterationState& p) {
        // The && skips the items query when the total is absent.
        return holds(ctx.allPresent(p, l.einnahmen.total)) && holds(ctx.nonePresent(p, l.einnahmen.items));
    });
}

// The income differs from the receipts less the expenses (read: expenses, receipts, income).
void einkuenfteWeichenAb(MainValidatorController& ctx, const Rule& rule, const Leistungen& l) {
    // Reads single values at the point (1, 1); the caller's index plays no part.
    einmal(ctx, rule, [&](const IterationState& p) {
        // Precondition: income present and at least one of sum or expenses present; otherwise the
        // point is not reported and nothing is read.
        if (!holds(ctx.allPresent(p, l.einkuenfte)) || !holds(ctx.anyPresent(p, l.summeUndWerbungskosten)))
            return false;
        // Bound to its own variable so the expenses read comes before the sum read; inside `a - b`
        // alone the order of evaluation of the two calls would be unspecified.
        const ZRVRationalNumber werbungskosten = ctx.getNumber(p, l.werbungskostenFeld);
        const ZRVRationalNumber errechnet = ctx.getNumber(p, l.summeFeld) - werbungskosten;
        // Reported on inequality. Sum 1000, expenses 300, income 600: 600 ≠ 700, reported; income
        // 700 passes.
        return holds(ctx.compareNumbers(kNe, ctx.getNumber(p, l.einkuenfteFeld), errechnet));
    });
}

// A limitation of the loss offset together with positive income.
void begrenzungBeiPositivenEinkuenften(MainValidatorController& ctx, const Rule& rule, const Leistungen& l) {
    // Built once and shared by every call and both persons.
    static const ZRVRationalNumber null("0");
    einmal(ctx, rule, [&](const IterationState& p) {
        // Needs income and limitation both present, and income strictly above zero. Income 150 is
        // reported; income 0 or −200 is not.
        return holds(ctx.allPresent(p, l.einkuenfteUndBegrenzung)) &&
               holds(ctx.compareNumbers(kGt, ctx.getNumber(p, l.einkuenfteFeld), null));
    });
}

} // namespace

// ---- Kind and amount of each receipt row ------------------------------------------------------

void R_quor_10_2018::SO_Leistungen_27(MainValidatorController& ctx, const std::vector<int>& index) {
    // Rule record of path, severity, reported code, field key and message, built once; the key is
    // person A's kind field.
    static const Rule rule{"/SO/Leistungen/Steuerpflichtige_Person_Ehemann/SO_Leistungen_27", kFehler, "130040", "0305103",
                           "Bei den Leistungen müssen die Art und die Höhe der Einnahmen gemeinsam angegeben werden (steuerpflichtige Person / Ehemann / Person A / Gemeinschaft)."};
    // The only rules here that use the caller's index: jeZeile narrows rows 1..min(R, 15) of
    // instance 1 to it and tests each row's kind and amount with partlyOf.
    jeZeile(ctx, index, rule, kEinnahmen, present(ctx, partlyOf(personA().artUndBetrag)));
}

void R_quor_10_2018::SO_Leistungen_28(MainValidatorController& ctx, const std::vector<int>& index) {
    // Key is person B's kind field.
    static const Rule rule{"/SO/Leistungen/Ehefrau/SO_Leistungen_28", kFehler, "130045", "0305113",
                           "Bei den Leistungen müssen die Art und die Höhe der Einnahmen gemeinsam angegeben werden (Ehefrau / Person B)."};
    // Same walk as SO_Leistungen_27 over person B's fields.
    jeZeile(ctx, index, rule, kEinnahmen, present(ctx, partlyOf(personB().artUndBetrag)));
}

// ---- Receipt amounts against their sum ----------------------------------------------------------

void R_quor_10_2018::Leistungen_130032(MainValidatorController& ctx, const std::vector<int>&) {
    // Key is person A's amount field, the items of einnahmen.
    static const Rule rule{"/SO/Leistungen/Steuerpflichtige_Person_Ehemann/Leistungen_130032", kFehler, "130032", "0305104",
                           "Bei den Leistungen wurden einzelne Beträge zu den Einnahmen erklärt, die Summe dieser Einzelbeträge wurde jedoch nicht angegeben (steuerpflichtige Person / Ehemann / Person A / Gemeinschaft)."};
    // The index is ignored: einmal tests only (1, 1), and itemsWithoutTotal over the 15 amount
    // rows and the sum field decides.
    einmal(ctx, rule, [&](const IterationState& p) { return itemsWithoutTotal(ctx, p, personA().einnahmen); });
}

void R_quor_10_2018::Leistungen_130037(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/SO/Leistungen/Ehefrau/Leistungen_130037", kFehler, "130037", "0305105",
                           "Bei den Leistungen wurden einzelne Beträge zu den Einnahmen erklärt, die Summe dieser Einzelbeträge wurde jedoch nicht angegeben (Ehefrau / Person B)."};
    // Person B's twin of Leistungen_130032.
    einmal(ctx, rule, [&](const IterationState& p) { return itemsWithoutTotal(ctx, p, personB().einnahmen); });
}

void R_quor_10_2018::SO_Leistungen_130031(MainValidatorController& ctx, const std::vector<int>&) {
    // Key is person A's sum field.
    static const Rule rule{"/SO/Leistungen/Steuerpflichtige_Person_Ehemann/SO_Leistungen_130031", kFehler, "130031", "0305101",
                           "Bei den Leistungen wurde die Summe der Einnahmen angegeben, nicht aber die einzelnen Beträge der Einnahmen (steuerpflichtige Person / Ehemann / Person A / Gemeinschaft)."};
    // Reverse case of Leistungen_130032: the total without any item instead of items without the
    // total.
    summeOhneBetraege(ctx, rule, personA());
}

void R_quor_10_2018::SO_Leistungen_130036(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/SO/Leistungen/Ehefrau/SO_Leistungen_130036", kFehler, "130036", "0305102",
                           "Bei den Leistungen wurde die Summe der Einnahmen angegeben, nicht aber die einzelnen Beträge der Einnahmen (Ehefrau / Person B)."};
    // Person B's twin of SO_Leistungen_130031.
    summeOhneBetraege(ctx, rule, personB());
}

void R_quor_10_2018::SO_Leistungen_130051(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/SO/Leistungen/Steuerpflichtige_Person_Ehemann/SO_Leistungen_130051", kFehler, "130051", "0305101",
                           "Bei den Leistungen stimmt die angegebene Summe der Einnahmen nicht mit der sich rechnerisch ergebenden Summe aus den erklärten Einzelwerten überein (steuerpflichtige Person / Ehemann / Person A / Gemeinschaft)."};
    // kNe is the relation handed to totalDiffersFromItems for comparing the stated total with the
    // rows 1 to 15.
    einmal(ctx, rule, [&](const IterationState& p) { return totalDiffersFromItems(ctx, p, personA().einnahmen, kNe); });
}

void R_quor_10_2018::SO_Leistungen_130056(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/SO/Leistungen/Ehefrau/SO_Leistungen_130056", kFehler, "130056", "0305102",
                           "Bei den Leistungen stimmt die angegebene Summe der Einnahmen nicht mit der sich rechnerisch ergebenden Summe aus den erklärten Einzelwerten überein (Ehefrau / Person B)."};
    // Person B's twin of SO_Leistungen_130051.
    einmal(ctx, rule, [&](const IterationState& p) { return totalDiffersFromItems(ctx, p, personB().einnahmen, kNe); });
}

// ---- Receipts, expenses and income --------------------------------------------------------------

void R_quor_10_2018::Leistungen_198(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/SO/Leistungen/Steuerpflichtige_Person_Ehemann/Leistungen_198", kFehler, "198", "0305101",
                           "Bei den Leistungen wurden Einnahmen und / oder Werbungskosten erklärt, die Einkünfte wurden jedoch nicht angegeben (steuerpflichtige Person / Ehemann / Person A / Gemeinschaft)."};
    // Pairs anyOf over sum and expenses with noneOf over income, so either of sum or expenses
    // alone brings the point into question.
    einmal(ctx, rule, present(ctx, anyOf(personA().summeUndWerbungskosten), noneOf(personA().einkuenfte)));
}

void R_quor_10_2018::Leistungen_199(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/SO/Leistungen/Ehefrau/Leistungen_199", kFehler, "199", "0305102",
                           "Bei den Leistungen wurden Einnahmen und / oder Werbungskosten erklärt, die Einkünfte wurden jedoch nicht angegeben (Ehefrau / Person B)."};
    // Person B's twin of Leistungen_198.
    einmal(ctx, rule, present(ctx, anyOf(personB().summeUndWerbungskosten), noneOf(personB().einkuenfte)));
}

void R_quor_10_2018::SO_Leistungen_21(MainValidatorController& ctx, const std::vector<int>&) {
    // Function name and reported code differ; the code "196" in the record is what the rule
    // reports.
    static const Rule rule{"/SO/Leistungen/Steuerpflichtige_Person_Ehemann/SO_Leistungen_21", kFehler, "196", "0305301",
                           "Bei den Leistungen wurden Einkünfte erklärt, es fehlt jedoch eine Angabe zu den Einnahmen (steuerpflichtige Person / Ehemann / Person A / Gemeinschaft)."};
    // Compares income only with the sum field, so expenses given without a sum do not stand in for
    // the receipts here.
    einmal(ctx, rule, present(ctx, allOf(personA().einkuenfte), noneOf(personA().summe)));
}

void R_quor_10_2018::SO_Leistungen_22(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/SO/Leistungen/Ehefrau/SO_Leistungen_22", kFehler, "197", "0305302",
                           "Bei den Leistungen wurden Einkünfte erklärt, es fehlt jedoch eine Angabe zu den Einnahmen (Ehefrau / Person B)."};
    // Person B's twin of SO_Leistungen_21, reporting code "197".
    einmal(ctx, rule, present(ctx, allOf(personB().einkuenfte), noneOf(personB().summe)));
}

void R_quor_10_2018::Regel_SO_2017_101300030(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/SO/Leistungen/Steuerpflichtige_Person_Ehemann/Regel_SO_2017_101300030", kFehler, "101300030", "0305201",
                           "Es wurden Angaben zu den Werbungskosten aus Leistungen (sonstige Einkünfte) gemacht, es fehlt jedoch eine Angabe zu den Einnahmen aus Leistungen (steuerpflichtige Person / Ehemann / Person A / Gemeinschaft)."};
    // Expenses against the sum only; income is not consulted.
    einmal(ctx, rule, present(ctx, allOf(personA().werbungskosten), noneOf(personA().summe)));
}

void R_quor_10_2018::Regel_SO_2017_101300031(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/SO/Leistungen/Ehefrau/Regel_SO_2017_101300031", kFehler, "101300031", "0305202",
                           "Es wurden Angaben zu den Werbungskosten aus Leistungen (sonstige Einkünfte) gemacht, es fehlt jedoch eine Angabe zu den Einnahmen aus Leistungen (Ehefrau / Person B)."};
    // Person B's twin of Regel_SO_2017_101300030.
    einmal(ctx, rule, present(ctx, allOf(personB().werbungskosten), noneOf(personB().summe)));
}

void R_quor_10_2018::Regel_SO_2017_101300024(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/SO/Leistungen/Steuerpflichtige_Person_Ehemann/Regel_SO_2017_101300024", kFehler, "101300024", "0305301",
                           "Der bei den sonstigen Einkünften (Leistungen) erklärte Betrag für die Einkünfte entspricht nicht den erklärten Einnahmen abzüglich der erklärten Werbungskosten zu den Einnahmen (steuerpflichtige Person / Ehemann / Person A / Gemeinschaft)."};
    // Shares einkuenfteWeichenAb with the person-B twin, so a change to the arithmetic there
    // affects both.
    einkuenfteWeichenAb(ctx, rule, personA());
}

void R_quor_10_2018::Regel_SO_2017_101300025(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/SO/Leistungen/Ehefrau/Regel_SO_2017_101300025", kFehler, "101300025", "0305302",
                           "Der bei den sonstigen Einkünften (Leistungen) erklärte Betrag für die Einkünfte entspricht nicht den erklärten Einnahmen abzüglich der erklärten Werbungskosten zu den Einnahmen (Ehefrau / Person B)."};
    // Person B's twin of Regel_SO_2017_101300024.
    einkuenfteWeichenAb(ctx, rule, personB());
}

// ---- Limitation of the loss offset --------------------------------------------------------------

void R_quor_10_2018::Regel_SO_2017_101300026(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/SO/Leistungen/Steuerpflichtige_Person_Ehemann/Regel_SO_2017_101300026", kFehler, "101300026", "0305401",
                           "Es wurden Angaben zur Begrenzung der Verrechnung nicht ausgeglichener negativer Einkünfte aus Leistungen 2018 gemäß § 10d Absatz 1 EStG gemacht, es fehlt jedoch die Angabe entsprechender Einkünfte aus Leistungen des Veranlagungszeitraums 2018 (steuerpflichtige Person / Ehemann / Person A / Gemeinschaft)."};
    // Limitation against income: checks presence only, whatever the income's sign.
    einmal(ctx, rule, present(ctx, allOf(personA().begrenzung), noneOf(personA().einkuenfte)));
}

void R_quor_10_2018::Regel_SO_2017_101300027(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/SO/Leistungen/Ehefrau/Regel_SO_2017_101300027", kFehler, "101300027", "0305402",
                           "Es wurden Angaben zur Begrenzung der Verrechnung nicht ausgeglichener negativer Einkünfte aus Leistungen 2018 gemäß § 10d Absatz 1 EStG gemacht, es fehlt jedoch die Angabe entsprechender Einkünfte aus Leistungen des Veranlagungszeitraums 2018 (Ehefrau / Person B)."};
    // Person B's twin of Regel_SO_2017_101300026.
    einmal(ctx, rule, present(ctx, allOf(personB().begrenzung), noneOf(personB().einkuenfte)));
}

void R_quor_10_2018::Regel_SO_2017_101300028(MainValidatorController& ctx, const std::vector<int>&) {
    // Key is person A's income field, not the limitation field, though the limitation must also be
    // present.
    static const Rule rule{"/SO/Leistungen/Steuerpflichtige_Person_Ehemann/Regel_SO_2017_101300028", kFehler, "101300028", "0305301",
                           "Es wurden Angaben zur Begrenzung der Verrechnung nicht ausgeglichener negativer Einkünfte aus Leistungen 2018 gemäß § 10d Absatz 1 EStG gemacht, es wurden jedoch positive Einkünfte aus Leistungen des Veranlagungszeitraums 2018 angegeben (steuerpflichtige Person / Ehemann / Person A / Gemeinschaft)."};
    // Complements Regel_SO_2017_101300026: that rule needs income absent, this one needs income
    // present and above zero.
    begrenzungBeiPositivenEinkuenften(ctx, rule, personA());
}

void R_quor_10_2018::Regel_SO_2017_101300029(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/SO/Leistungen/Ehefrau/Regel_SO_2017_101300029", kFehler, "101300029", "0305302",
                           "Es wurden Angaben zur Begrenzung der Verrechnung nicht ausgeglichener negativer Einkünfte aus Leistungen 2018 gemäß § 10d Absatz 1 EStG gemacht, es wurden jedoch positive Einkünfte aus Leistungen des Veranlagungszeitraums 2018 angegeben (Ehefrau / Person B)."};
    // Person B's twin of Regel_SO_2017_101300028, on person B's income and limitation fields.
    begrenzungBeiPositivenEinkuenften(ctx, rule, personB());
}

} // namespace quor_10_2018
