// Form V, work expenses: a total of a kind comes with its designation or, for the depreciations,
// with how the amount was determined; a depreciation explained in its description field is also
// marked as made as explained; no row's deductible amount exceeds the row's total; the sum of
// the depreciation of movable assets; and the value-added tax of letting subject to it.

#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/V/AnlageV.h"

namespace quor_10_2018 {

using namespace kit;
using namespace anlage_v;

namespace {

// The total amount of a row and the part of it given as deductible work expenses, both in the
// point's row.
struct Abzug {
    // Both amounts are built with the same i and r arguments, so the helper below always reads a
    // total and a deductible amount from one and the same row and never mixes rows.
    Feld gesamtbetrag, abziehbar;
    // beide repeats the same two ids with the same row arguments; it feeds the presence test, so a
    // row holding only one of the two amounts is never compared.
    List beide;
    Abzug(const char* gesamt, const char* abzug)
        : gesamtbetrag(gesamt, i, r), abziehbar(abzug, i, r), beide(fields({gesamt, abzug}, i, r)) {}
};
// Both given, the deductible amount greater than the total in absolute value, and the two signed
// amounts more than 1 apart.
void abzugUebersteigtGesamtbetrag(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                                  const Abzug& a) {
    // This helper is shared by the fifteen rules 100750090 to 100750105. It walks
    // objekte(upTo(99)), which matches the r in Abzug, so the test runs row by row up to row 99
    // rather than once per object.
    pruefe(ctx, index, rule, objekte(upTo(99)), [&](const IterationState& p) {
        // The && chain stops at the first false test, so no number is read unless both amounts
        // exist. Example: total 1000 and deductible 1200 gives 1200 > 1000 and a gap of 200, so
        // the row is flagged. Deductible 1000.4 is larger but lies within 1, so it passes.
        // Deductible -1200 against 1000 is flagged, because only the first comparison takes
        // absolute values and the signed gap is 2200.
        return holds(ctx.allPresent(p, a.beide)) &&
               holds(ctx.compareNumbers(kGt, ctx.getAbsoluteNumber(p, a.abziehbar.wert),
                                        ctx.getAbsoluteNumber(p, a.gesamtbetrag.wert))) &&
               holds(ctx.compareNumbers(kDiff1, ctx.getNumber(p, a.abziehbar.wert), ctx.getNumber(p, a.gesamtbetrag.wert)));
    });
}

} // namespace

// ---- Value-added tax of letting subject to it ---------------------------------------------------

void R_quor_10_2018::V_Werbungskosten_100700005(MainValidatorController& ctx, const std::vector<int>& index) {
    // Every rule here passes kFehler. Its fourth argument repeats one field id the rule itself
    // checks: here the total, 0704811.
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_100700005", kFehler, "100700005", "0704811",
                           "Bei der im Veranlagungszeitraum an das Finanzamt gezahlten und gegebenenfalls verrechneten Umsatzsteuer aus umsatzsteuerpflichtiger Vermietung, wurde der Gesamtbetrag angegeben, nicht jedoch die Werbungskosten ($#0$. Anlage V)."};
    // Both lists fix row 1 as their third argument, so only each object's first row counts.
    // Entries in later rows neither trigger this rule nor satisfy it.
    static const List gesamtbetrag = fields({"0704811"}, i, 1), werbungskosten = fields({"0704812"}, i, 1);
    // The rule fires for a total without work expenses. The reverse, work expenses without a
    // total, is not tested here.
    pruefe(ctx, index, rule, jedesObjekt, present(ctx, anyOf(gesamtbetrag), noneOf(werbungskosten)));
}

void R_quor_10_2018::V_Werbungskosten_100700006(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_100700006", kFehler, "100700006", "0705107",
                           "Es wurden in der Summe der Werbungskosten aus dem bebauten Grundstück enthaltene abziehbare Vorsteuerbeträge aus umsatzsteuerpflichtiger Vermietung erklärt, die Summe wurde jedoch nicht erklärt ($#0$. Anlage V)."};
    // The input tax 0705107 is the trigger and the sum 0705701 must accompany it. A sum given
    // without input tax is accepted. Both ids are read from row 1.
    static const List vorsteuer = fields({"0705107"}, i, 1), summe = fields({"0705701"}, i, 1);
    // The only change from 100700005 is allOf where that rule has anyOf. Each list holds just one
    // field.
    pruefe(ctx, index, rule, jedesObjekt, present(ctx, allOf(vorsteuer), noneOf(summe)));
}

// ---- A total without its designation or how it was determined (rows 1 to 99) ----------------------

void R_quor_10_2018::V_Werbungskosten_100750081(MainValidatorController& ctx, const std::vector<int>& index) {
    // The fourth argument, 0703501, is the first id of the method list below. In each of the nine
    // rules 100750081 to 100750089 it is the first id of the list whose absence triggers the rule.
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_100750081", kFehler, "100750081", "0703501",
                           "Bei den Werbungskosten aus dem bebauten Grundstück wurde ein Gesamtbetrag für Absetzung für Abnutzung für Gebäude angegeben, es wurde jedoch nicht angegeben, wie der Absetzungsbetrag ermittelt wurde ($#0$. Anlage V)."};
    // The five ids are alternative ways of stating how the depreciation was found. Since noneOf
    // covers all of them over rows 1 to 99, one entry of any kind in any row keeps the rule quiet.
    static const List gesamtbetrag = fields({"0703511"}, i, 1),
                      ermittlung = fields({"0703501", "0703502", "0703503", "0703504", "0703505"}, i, span(1, 99));
    // The total is pinned to row 1 while its method may sit anywhere up to row 99. For example, a
    // total in row 1 with its method only in row 7 still passes.
    pruefe(ctx, index, rule, jedesObjekt, present(ctx, allOf(gesamtbetrag), noneOf(ermittlung)));
}

void R_quor_10_2018::V_Werbungskosten_100750082(MainValidatorController& ctx, const std::vector<int>& index) {
    // 0704001 is again the first id of the method list, as in 100750081.
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_100750082", kFehler, "100750082", "0704001",
                           "Bei den Werbungskosten aus dem bebauten Grundstück wurde ein Gesamtbetrag für erhöhte Absetzungen nach den §§ 7h, 7i EStG, Schutzbaugesetz angegeben, es wurde jedoch nicht angegeben, wie der Absetzungsbetrag ermittelt wurde ($#0$. Anlage V)."};
    // 0704002 is the mark that 100700053 demands when its explanation field is filled. Setting it
    // in any row up to 99 therefore also satisfies this rule.
    static const List gesamtbetrag = fields({"0704008"}, i, 1),
                      ermittlung = fields({"0704001", "0704002"}, i, span(1, 99));
    // Same shape as 100750081, with a list of two method ids instead of five.
    pruefe(ctx, index, rule, jedesObjekt, present(ctx, allOf(gesamtbetrag), noneOf(ermittlung)));
}

void R_quor_10_2018::V_Werbungskosten_100750083(MainValidatorController& ctx, const std::vector<int>& index) {
    // The fourth argument 0703513 is the first method id listed below.
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_100750083", kFehler, "100750083", "0703513",
                           "Bei den Werbungskosten aus dem bebauten Grundstück wurde ein Gesamtbetrag für Absetzung für Abnutzung für bewegliche Wirtschaftsgüter angegeben, es wurde jedoch nicht angegeben, wie der Absetzungsbetrag ermittelt wurde ($#0$. Anlage V)."};
    // 0703519 is also the total that 100750108 compares with its items. 0703514 is the mark that
    // 100700054 asks for.
    static const List gesamtbetrag = fields({"0703519"}, i, 1),
                      ermittlung = fields({"0703513", "0703514"}, i, span(1, 99));
    // Same shape as 100750081, checked once per object through jedesObjekt.
    pruefe(ctx, index, rule, jedesObjekt, present(ctx, allOf(gesamtbetrag), noneOf(ermittlung)));
}

void R_quor_10_2018::V_Werbungskosten_100750084(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_100750084", kFehler, "100750084", "0703401",
                           "Bei den Werbungskosten aus dem bebauten Grundstück wurde ein Gesamtbetrag für Schuldzinsen angegeben, es fehlt jedoch die Bezeichnung der Schuldzinsen ($#0$. Anlage V)."};
    // From this rule on, the list holds a single id: the text field naming the costs. Its absence
    // in all of rows 1 to 99 is what makes a row-1 total an error.
    static const List gesamtbetrag = fields({"0703406"}, i, 1), ermittlung = fields({"0703401"}, i, span(1, 99));
    // Only row 1 of 0703406 can trigger the rule. A total in a later row goes unchecked here.
    pruefe(ctx, index, rule, jedesObjekt, present(ctx, allOf(gesamtbetrag), noneOf(ermittlung)));
}

void R_quor_10_2018::V_Werbungskosten_100750085(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_100750085", kFehler, "100750085", "0704401",
                           "Bei den Werbungskosten aus dem bebauten Grundstück wurde ein Gesamtbetrag für Geldbeschaffungskosten angegeben, es fehlt jedoch die Bezeichnung der Geldbeschaffungskosten ($#0$. Anlage V)."};
    // The designation 0704401 alone suffices; no method list applies to these costs.
    static const List gesamtbetrag = fields({"0704406"}, i, 1), ermittlung = fields({"0704401"}, i, span(1, 99));
    // Same shape as 100750084, on another pair of fields.
    pruefe(ctx, index, rule, jedesObjekt, present(ctx, allOf(gesamtbetrag), noneOf(ermittlung)));
}

void R_quor_10_2018::V_Werbungskosten_100750086(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_100750086", kFehler, "100750086", "0704501",
                           "Bei den Werbungskosten aus dem bebauten Grundstück wurde ein Gesamtbetrag für Renten oder dauernde Lasten angegeben, es fehlt jedoch die Bezeichnung der Renten oder dauernden Lasten ($#0$. Anlage V)."};
    // The designation 0704501 alone suffices for this total.
    static const List gesamtbetrag = fields({"0704506"}, i, 1), ermittlung = fields({"0704501"}, i, span(1, 99));
    // Same shape as 100750084.
    pruefe(ctx, index, rule, jedesObjekt, present(ctx, allOf(gesamtbetrag), noneOf(ermittlung)));
}

void R_quor_10_2018::V_Werbungskosten_100750087(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_100750087", kFehler, "100750087", "0704413",
                           "Bei den Werbungskosten aus dem bebauten Grundstück wurde ein Gesamtbetrag für Grundsteuer, Straßenreinigung, Müllabfuhr, Wasserversorgung, Entwässerung, Hausbeleuchtung, Heizung, Warmwasser, Schornsteinreinigung, Hausversicherungen, Hauswart, Treppenreinigung, Fahrstuhl angegeben, es fehlt jedoch die Bezeichnung der Kosten ($#0$. Anlage V)."};
    // The same costs, named in the rule text, are checked for their deductible part by 100750103
    // through 0704414 and 0704417.
    static const List gesamtbetrag = fields({"0704418"}, i, 1), ermittlung = fields({"0704413"}, i, span(1, 99));
    // Same shape as 100750084.
    pruefe(ctx, index, rule, jedesObjekt, present(ctx, allOf(gesamtbetrag), noneOf(ermittlung)));
}

void R_quor_10_2018::V_Werbungskosten_100750088(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_100750088", kFehler, "100750088", "0705510",
                           "Bei den Werbungskosten aus dem bebauten Grundstück wurde ein Gesamtbetrag für Verwaltungskosten angegeben, es fehlt jedoch die Bezeichnung der Verwaltungskosten ($#0$. Anlage V)."};
    // The deductible check for these costs is 100750104, which pairs 0705511 with 0704709.
    static const List gesamtbetrag = fields({"0705515"}, i, 1), ermittlung = fields({"0705510"}, i, span(1, 99));
    // Same shape as 100750084.
    pruefe(ctx, index, rule, jedesObjekt, present(ctx, allOf(gesamtbetrag), noneOf(ermittlung)));
}

void R_quor_10_2018::V_Werbungskosten_100750089(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_100750089", kFehler, "100750089", "0705601",
                           "Bei den Werbungskosten aus dem bebauten Grundstück wurde ein Gesamtbetrag für Sonstiges angegeben, es fehlt jedoch die Bezeichnung der sonstigen Kosten ($#0$. Anlage V)."};
    // The last designation rule. The deductible check for the same costs is 100750105, on 0705602
    // and 0705606.
    static const List gesamtbetrag = fields({"0705607"}, i, 1), ermittlung = fields({"0705601"}, i, span(1, 99));
    // Same shape as 100750084.
    pruefe(ctx, index, rule, jedesObjekt, present(ctx, allOf(gesamtbetrag), noneOf(ermittlung)));
}

// ---- An explanation without the mark that the depreciation was made as explained -----------------

void R_quor_10_2018::V_Werbungskosten_100700052(MainValidatorController& ctx, const std::vector<int>& index) {
    // The fourth argument 0703301 is the explanation field that triggers this rule.
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_100700052", kFehler, "100700052", "0703301",
                           "Die Absetzung für Abnutzung für Gebäude wurde im zugehörigen Beschreibungsfeld erläutert. Es wurde jedoch nicht angegeben, dass die Absetzung für Abnutzung laut Erläuterung vorgenommen wurde ($#0$. Anlage V)."};
    // These lists use r instead of 1 or a span. An explanation in a row therefore needs the mark
    // in that same row, and a mark in another row does not count.
    static const List erlaeuterung = fields({"0703301"}, i, r), lautErlaeuterung = fields({"0703505"}, i, r);
    // objekte(upTo(99)) supplies the rows that r stands for. 0703505 is also one of the five
    // method ids in 100750081, so a mark set here also satisfies that rule.
    pruefe(ctx, index, rule, objekte(upTo(99)), present(ctx, allOf(erlaeuterung), noneOf(lautErlaeuterung)));
}

void R_quor_10_2018::V_Werbungskosten_100700053(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_100700053", kFehler, "100700053", "0703408",
                           "Die Absetzung für erhöhte Absetzungen nach den §§ 7h, 7i EStG, Schutzbaugesetz wurde im zugehörigen Beschreibungsfeld erläutert. Es wurde jedoch nicht angegeben, dass die Absetzung für Abnutzung laut Erläuterung vorgenommen wurde ($#0$. Anlage V)."};
    // The explanation 0703408 and the mark 0704002 are read from the same row r.
    static const List erlaeuterung = fields({"0703408"}, i, r), lautErlaeuterung = fields({"0704002"}, i, r);
    // Same row-wise shape as 100700052.
    pruefe(ctx, index, rule, objekte(upTo(99)), present(ctx, allOf(erlaeuterung), noneOf(lautErlaeuterung)));
}

void R_quor_10_2018::V_Werbungskosten_100700054(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_100700054", kFehler, "100700054", "0703521",
                           "Die Absetzung für Abnutzung für bewegliche Wirtschaftsgüter wurde im zugehörigen Beschreibungsfeld erläutert. Es wurde jedoch nicht angegeben, dass die Absetzung für Abnutzung laut Erläuterung vorgenommen wurde ($#0$. Anlage V)."};
    // 0703514 also appears in the method list of 100750083.
    static const List erlaeuterung = fields({"0703521"}, i, r), lautErlaeuterung = fields({"0703514"}, i, r);
    // Same row-wise shape as 100700052.
    pruefe(ctx, index, rule, objekte(upTo(99)), present(ctx, allOf(erlaeuterung), noneOf(lautErlaeuterung)));
}

// ---- A row's deductible amount above the row's total --------------------------------------------

void R_quor_10_2018::V_Werbungskosten_100750090(MainValidatorController& ctx, const std::vector<int>& index) {
    // The fourth argument 0703510 is the deductible id, the second argument of the Abzug below.
    // The same holds for all fifteen rules using the helper.
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_100750090", kFehler, "100750090", "0703510",
                           "Bei den Werbungskosten aus dem bebauten Grundstück übersteigt der als abzugsfähige Werbungskosten angegebene Betrag den Gesamtbetrag für Absetzung für Abnutzung für Gebäude ($#0$. Anlage V)."};
    // The total comes first and the deductible amount second, as the constructor expects. Swapped,
    // the test would flag the ordinary rows, where the deductible lies within its total.
    static const Abzug abzug{"0703506", "0703510"};
    // The static Abzug is built once, on the first call, and reused on every later call. C++ makes
    // that first initialisation thread-safe.
    abzugUebersteigtGesamtbetrag(ctx, index, rule, abzug);
}

void R_quor_10_2018::V_Werbungskosten_100750091(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_100750091", kFehler, "100750091", "0704007",
                           "Bei den Werbungskosten aus dem bebauten Grundstück übersteigt der als abzugsfähige Werbungskosten angegebene Betrag den Gesamtbetrag für erhöhte Absetzungen nach den §§ 7h, 7i EStG, Schutzbaugesetz ($#0$. Anlage V)."};
    static const Abzug abzug{"0704003", "0704007"};
    abzugUebersteigtGesamtbetrag(ctx, index, rule, abzug);
}

void R_quor_10_2018::V_Werbungskosten_100750092(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_100750092", kFehler, "100750092", "0703518",
                           "Bei den Werbungskosten aus dem bebauten Grundstück übersteigt der als abzugsfähige Werbungskosten angegebene Betrag den Gesamtbetrag für Absetzung für Abnutzung für bewegliche Wirtschaftsgüter ($#0$. Anlage V)."};
    // 0703518 is also the item field that 100750108 sums over rows 1 to 99, so both rules read the
    // same per-row deductible amounts.
    static const Abzug abzug{"0703515", "0703518"};
    // A row failing here also feeds its deductible amount into the sum of 100750108.
    abzugUebersteigtGesamtbetrag(ctx, index, rule, abzug);
}

void R_quor_10_2018::V_Werbungskosten_100750093(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_100750093", kFehler, "100750093", "0703407",
                           "Bei den Werbungskosten aus dem bebauten Grundstück übersteigt der als abzugsfähige Werbungskosten angegebene Betrag den Gesamtbetrag für Schuldzinsen ($#0$. Anlage V)."};
    // Total 0703402 and deductible 0703407 of the same row.
    static const Abzug abzug{"0703402", "0703407"};
    abzugUebersteigtGesamtbetrag(ctx, index, rule, abzug);
}

void R_quor_10_2018::V_Werbungskosten_100750094(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_100750094", kFehler, "100750094", "0703512",
                           "Bei den Werbungskosten aus dem bebauten Grundstück übersteigt der als abzugsfähige Werbungskosten angegebene Betrag den Gesamtbetrag für Geldbeschaffungskosten ($#0$. Anlage V)."};
    static const Abzug abzug{"0704402", "0703512"};
    abzugUebersteigtGesamtbetrag(ctx, index, rule, abzug);
}

void R_quor_10_2018::V_Werbungskosten_100750095(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_100750095", kFehler, "100750095", "0703607",
                           "Bei den Werbungskosten aus dem bebauten Grundstück übersteigt der als abzugsfähige Werbungskosten angegebene Betrag den Gesamtbetrag für Renten oder dauernde Lasten ($#0$. Anlage V)."};
    // Same helper: both ids share row r, and the comparison is row by row.
    static const Abzug abzug{"0704502", "0703607"};
    abzugUebersteigtGesamtbetrag(ctx, index, rule, abzug);
}

void R_quor_10_2018::V_Werbungskosten_100750097(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_100750097", kFehler, "100750097", "0703838",
                           "Bei den Werbungskosten aus dem bebauten Grundstück übersteigt der als abzugsfähige Werbungskosten angegebene Betrag den Gesamtbetrag für im Veranlagungszeitraum voll abzuziehende Erhaltungsaufwendungen, die verhältnismäßig zugeordnet werden ($#0$. Anlage V)."};
    static const Abzug abzug{"0704510", "0703838"};
    abzugUebersteigtGesamtbetrag(ctx, index, rule, abzug);
}

void R_quor_10_2018::V_Werbungskosten_100750098(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_100750098", kFehler, "100750098", "0704707",
                           "Bei den Werbungskosten aus dem bebauten Grundstück übersteigt der als abzugsfähige Werbungskosten angegebene Betrag den Gesamtbetrag für auf bis zu 5 Jahre zu verteilende Erhaltungsaufwendungen ($#0$. Anlage V)."};
    // The yearly rules 100750099 to 100750102 that follow differ only in the fifth digit of both
    // ids. For example, 0704011/0704014 becomes 0704111/0704114.
    static const Abzug abzug{"0704703", "0704707"};
    // Same helper, on the amounts spread over up to five years.
    abzugUebersteigtGesamtbetrag(ctx, index, rule, abzug);
}

void R_quor_10_2018::V_Werbungskosten_100750099(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_100750099", kFehler, "100750099", "0704014",
                           "Bei den Werbungskosten aus dem bebauten Grundstück übersteigt der als abzugsfähige Werbungskosten angegebene Betrag den Gesamtbetrag für auf bis zu 5 Jahre zu verteilende Erhaltungsaufwendungen aus 2014 ($#0$. Anlage V)."};
    static const Abzug abzug{"0704011", "0704014"};
    // Same helper as 100750098, on the fields for one earlier year.
    abzugUebersteigtGesamtbetrag(ctx, index, rule, abzug);
}

void R_quor_10_2018::V_Werbungskosten_100750100(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_100750100", kFehler, "100750100", "0704114",
                           "Bei den Werbungskosten aus dem bebauten Grundstück übersteigt der als abzugsfähige Werbungskosten angegebene Betrag den Gesamtbetrag für auf bis zu 5 Jahre zu verteilende Erhaltungsaufwendungen aus 2015 ($#0$. Anlage V)."};
    static const Abzug abzug{"0704111", "0704114"};
    // Same helper, on the next year's pair of fields.
    abzugUebersteigtGesamtbetrag(ctx, index, rule, abzug);
}

void R_quor_10_2018::V_Werbungskosten_100750101(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_100750101", kFehler, "100750101", "0704214",
                           "Bei den Werbungskosten aus dem bebauten Grundstück übersteigt der als abzugsfähige Werbungskosten angegebene Betrag den Gesamtbetrag für auf bis zu 5 Jahre zu verteilende Erhaltungsaufwendungen aus 2016 ($#0$. Anlage V)."};
    static const Abzug abzug{"0704211", "0704214"};
    // Same helper, on the next year's pair of fields.
    abzugUebersteigtGesamtbetrag(ctx, index, rule, abzug);
}

void R_quor_10_2018::V_Werbungskosten_100750102(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_100750102", kFehler, "100750102", "0704314",
                           "Bei den Werbungskosten aus dem bebauten Grundstück übersteigt der als abzugsfähige Werbungskosten angegebene Betrag den Gesamtbetrag für auf bis zu 5 Jahre zu verteilende Erhaltungsaufwendungen aus 2017 ($#0$. Anlage V)."};
    static const Abzug abzug{"0704311", "0704314"};
    // Same helper, on the last yearly pair.
    abzugUebersteigtGesamtbetrag(ctx, index, rule, abzug);
}

void R_quor_10_2018::V_Werbungskosten_100750103(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_100750103", kFehler, "100750103", "0704417",
                           "Bei den Werbungskosten aus dem bebauten Grundstück übersteigt der als abzugsfähige Werbungskosten angegebene Betrag den Gesamtbetrag für Grundsteuer, Straßenreinigung, Müllabfuhr, Wasserversorgung, Entwässerung, Hausbeleuchtung, Heizung, Warmwasser, Schornsteinreinigung, Hausversicherungen, Hauswart, Treppenreinigung, Fahrstuhl ($#0$. Anlage V)."};
    // Deductible 0704417 against total 0704414 in the same row.
    static const Abzug abzug{"0704414", "0704417"};
    abzugUebersteigtGesamtbetrag(ctx, index, rule, abzug);
}

void R_quor_10_2018::V_Werbungskosten_100750104(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_100750104", kFehler, "100750104", "0704709",
                           "Bei den Werbungskosten aus dem bebauten Grundstück übersteigt der als abzugsfähige Werbungskosten angegebene Betrag den Gesamtbetrag für Verwaltungskosten ($#0$. Anlage V)."};
    // Deductible 0704709 against total 0705511 in the same row.
    static const Abzug abzug{"0705511", "0704709"};
    abzugUebersteigtGesamtbetrag(ctx, index, rule, abzug);
}

void R_quor_10_2018::V_Werbungskosten_100750105(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_100750105", kFehler, "100750105", "0705606",
                           "Bei den Werbungskosten aus dem bebauten Grundstück übersteigt der als abzugsfähige Werbungskosten angegebene Betrag den Gesamtbetrag für Sonstiges ($#0$. Anlage V)."};
    // Deductible 0705606 against total 0705602. This is the last rule to use the helper.
    static const Abzug abzug{"0705602", "0705606"};
    abzugUebersteigtGesamtbetrag(ctx, index, rule, abzug);
}

// ---- The sum of the depreciation of movable assets ------------------------------------------------

void R_quor_10_2018::V_Werbungskosten_100750108(MainValidatorController& ctx, const std::vector<int>& index) {
    // 0703519, the fourth argument, is the stated total, the same field whose method 100750083
    // requires.
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_100750108", kFehler, "100750108", "0703519",
                           "Die sich rechnerisch ergebende Summe aus den erklärten Einzelbeträgen der Werbungskosten aus dem bebauten Grundstück bei Absetzung für Abnutzung für bewegliche Wirtschaftsgüter stimmt nicht mit der angegebenen Summe überein ($#0$. Anlage V)."};
    // The total is read from row 1 only, and the items are the per-row deductible amounts 0703518
    // from rows 1 to 99. Example: items 120 and 80 give a computed sum of 200, which is then set
    // against the stated total.
    static const TotalAndItems summe{field("0703519", i, 1), fields({"0703518"}, i, span(1, 99))};
    // kDiff5 sets the tolerance here, where the per-row helper uses kDiff1. jedesObjekt makes this
    // one comparison per object, not per row.
    summeWeichtAb(ctx, index, rule, jedesObjekt, summe, kDiff5);
}

} // namespace quor_10_2018
