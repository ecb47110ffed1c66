// Sum checks of the private sales on the other-income supplement SO, per person: the gain of each
// land or other-asset sale against its itemised amounts, itemised amounts without a gain, the
// totals of the further sales (rows 2 to 99) and the sum of the shares in the income of
// communities (rows 1 to 99) against their rows, and rows without their total.

#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/SO/AnlageSO.h"

namespace quor_10_2018 {

using namespace kit;
using namespace anlage_so;

namespace {

// Checks private-sale amounts on supplement SO for each person. The row rules pass `index` and
// kZeilen to jeZeile. Each Verkauf bundles a sale row's gain with its itemised fields, and
// gewinnWeichtAb recomputes the gain from those items, while einzelbetraegeOhneGewinn looks for
// items without a gain. TotalAndItems, built by weitereVerkaeufe or anteile, pairs a total with
// its row field. summeWeichtAb and zeilenOhneSumme evaluate it once through einmal. Each person
// has a twin method that uses their own field identifiers.
constexpr int kZeilen = 99;  // rows of the land and other-asset tables

// One sale row: the declared gain, its itemised amounts as a list and each of them; `abschreibung`
// is the land's depreciation, added back (other assets have none).
struct Verkauf {
    // Single-field templates read through getNumber. The row arguments match those of the lists
    // below, so all of them refer to the same row.
    RtIdentifierTemplate gewinn, preis, kosten, aufwendungen;
    // Only the five-argument constructor sets this field, from its fourth argument. The
    // other-asset constructor leaves it default-constructed, which is why mitAbschreibung guards
    // every read.
    RtIdentifierTemplate abschreibung;
    // This flag is true only for land sales. gewinnWeichtAb adds the depreciation only when it is
    // set.
    bool mitAbschreibung;
    // These lists exist for presence queries. gewinnListe holds just the gain, and einzelbetraege
    // holds three or four items depending on the constructor.
    List gewinnListe, einzelbetraege;
    // A land sale: price, costs, depreciation, expenses.
    Verkauf(const char* g, const char* p, const char* k, const char* a, const char* e)
        : gewinn(field(g, 1, r)), preis(field(p, 1, r)), kosten(field(k, 1, r)), aufwendungen(field(e, 1, r)),
          abschreibung(field(a, 1, r)), mitAbschreibung(true), gewinnListe(fields({g}, 1, r)),
          einzelbetraege(fields({p, k, a, e}, 1, r)) {}
    // Another asset: price, costs, expenses.
    Verkauf(const char* g, const char* p, const char* k, const char* e)
        : gewinn(field(g, 1, r)), preis(field(p, 1, r)), kosten(field(k, 1, r)), aufwendungen(field(e, 1, r)),
          mitAbschreibung(false), gewinnListe(fields({g}, 1, r)), einzelbetraege(fields({p, k, e}, 1, r)) {}
};

// The declared gain of a row differs by more than 2 from price - costs (+ depreciation) -
// expenses, computed exactly from left to right; absent amounts count as 0.
void gewinnWeichtAb(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, const Verkauf& v) {
    // The arithmetic runs inside the per-row condition, so every row is recomputed from its own
    // fields.
    jeZeile(ctx, index, rule, kZeilen, [&](const IterationState& p) {
        // The check is skipped when the gain is missing or no item is given. Items without a gain
        // are left to einzelbetraegeOhneGewinn, and a gain without items is never compared.
        if (!holds(ctx.allPresent(p, v.gewinnListe)) || !holds(ctx.anyPresent(p, v.einzelbetraege))) return false;
        // Computing in ZRVRationalNumber keeps the result exact. An item left empty enters as 0,
        // so a partly filled row is still compared.
        ZRVRationalNumber errechnet = ctx.getNumber(p, v.preis) - ctx.getNumber(p, v.kosten);
        // Depreciation is added back, not subtracted, and only for land.
        if (v.mitAbschreibung) errechnet = errechnet + ctx.getNumber(p, v.abschreibung);
        errechnet = errechnet - ctx.getNumber(p, v.aufwendungen);
        // Example: price 100000, costs 60000, depreciation 5000 and expenses 2000 give 43000. A
        // declared 43002 differs by 2 and stays quiet, while 43003 meets the condition.
        return holds(ctx.compareNumbers(kDiff2, ctx.getNumber(p, v.gewinn), errechnet));
    });
}

// Itemised amounts in a row without its gain.
void einzelbetraegeOhneGewinn(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                              const Verkauf& v) {
    // For each row, at least one item must be present and the gain must be absent.
    jeZeile(ctx, index, rule, kZeilen, [&](const IterationState& p) {
        // Example: a price in row 3 with an empty gain in row 3 meets the condition. An empty row
        // does not.
        return holds(ctx.anyPresent(p, v.einzelbetraege)) && holds(ctx.nonePresent(p, v.gewinnListe));
    });
}

// A total against its rows, compared with `op`.
void summeWeichtAb(MainValidatorController& ctx, const Rule& rule, const TotalAndItems& t, int op) {
    // The caller chooses the comparison `op`: the further-sales totals pass kNe and the share sums
    // pass kDiff5.
    einmal(ctx, rule, [&](const IterationState& p) { return totalDiffersFromItems(ctx, p, t, op); });
}

// Rows without their total.
void zeilenOhneSumme(MainValidatorController& ctx, const Rule& rule, const TotalAndItems& t) {
    // Unlike summeWeichtAb, this takes no operator, because it concerns the presence of the total
    // and not its value.
    einmal(ctx, rule, [&](const IterationState& p) { return itemsWithoutTotal(ctx, p, t); });
}

// The further sales (rows 2 to 99) of a table and their total.
TotalAndItems weitereVerkaeufe(const char* summe, const char* gewinn) {
    // Row 1 is left out of the items. Example: gains in rows 1, 2 and 3 make only rows 2 and 3 the
    // items of the total; row 1's gain is not one of them.
    return TotalAndItems(field(summe), list({field(gewinn, 1, span(2, kZeilen))}));
}

// The shares (rows 1 to 99) and their sum.
TotalAndItems anteile(const char* summe, const char* anteil) {
    // Unlike weitereVerkaeufe, this starts at row 1, so every share row belongs to the sum.
    return TotalAndItems(field(summe), list({field(anteil, 1, span(1, kZeilen))}));
}

} // namespace

// ---- Gain of each sale against its itemised amounts -----------------------------------------

void R_quor_10_2018::SO_Summenpruefung_1(MainValidatorController& ctx, const std::vector<int>& index) {
    // This compares each land row's gain with its recomputed amount for person A.
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Steuerpflichtige_Person_Ehemann/SO_Summenpruefung_1", kFehler, "130810", "0306801",
                           "Der angegebene Gewinn / Verlust aus privaten Veräußerungsgeschäften mit Grundstücken und grundstücksgleichen Rechten stimmt nicht mit dem sich rechnerisch ergebenden Betrag aus den erklärten Einzelbeträgen überein (steuerpflichtige Person / Ehemann / Person A / Gemeinschaft)."};
    // The arguments are in the order gain, price, costs, depreciation, expenses. Swapping the last
    // two would subtract the depreciation and add back the expenses.
    static const Verkauf grundstueck("0306801", "0306401", "0306501", "0306601", "0306701");
    // Each method keeps its own static Verkauf, so 130809 builds an identical one for the same
    // fields.
    gewinnWeichtAb(ctx, index, rule, grundstueck);
}

void R_quor_10_2018::SO_Summenpruefung_2(MainValidatorController& ctx, const std::vector<int>& index) {
    // Person B's land row, with gain 0306802 and items 0306402, 0306502, 0306602 and 0306702.
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Ehefrau/SO_Summenpruefung_2", kFehler, "130815", "0306802",
                           "Der angegebene Gewinn / Verlust aus privaten Veräußerungsgeschäften mit Grundstücken und grundstücksgleichen Rechten stimmt nicht mit dem sich rechnerisch ergebenden Betrag aus den erklärten Einzelbeträgen überein (Ehefrau / Person B)."};
    static const Verkauf grundstueck("0306802", "0306402", "0306502", "0306602", "0306702");
    gewinnWeichtAb(ctx, index, rule, grundstueck);
}

void R_quor_10_2018::SO_Summenpruefung_5(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Steuerpflichtige_Person_Ehemann/SO_Summenpruefung_5", kFehler, "130830", "0307701",
                           "Der angegebene Gewinn / Verlust aus privaten Veräußerungsgeschäften mit anderen Wirtschaftsgütern stimmt nicht mit dem sich rechnerisch ergebenden Betrag aus den erklärten Einzelbeträgen überein (steuerpflichtige Person / Ehemann / Person A / Gemeinschaft)."};
    // The four-argument constructor selects the other-asset form with no depreciation, so the
    // result is price - costs - expenses.
    static const Verkauf wirtschaftsgut("0307701", "0307401", "0307501", "0307601");
    gewinnWeichtAb(ctx, index, rule, wirtschaftsgut);
}

void R_quor_10_2018::SO_Summenpruefung_6(MainValidatorController& ctx, const std::vector<int>& index) {
    // Person B's other-asset row, with gain 0307702 and items 0307402, 0307502 and 0307602.
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Ehefrau/SO_Summenpruefung_6", kFehler, "130835", "0307702",
                           "Der angegebene Gewinn / Verlust aus privaten Veräußerungsgeschäften mit anderen Wirtschaftsgütern stimmt nicht mit dem sich rechnerisch ergebenden Betrag aus den erklärten Einzelbeträgen überein (Ehefrau / Person B)."};
    static const Verkauf wirtschaftsgut("0307702", "0307402", "0307502", "0307602");
    gewinnWeichtAb(ctx, index, rule, wirtschaftsgut);
}

// ---- Itemised amounts without a gain --------------------------------------------------------

void R_quor_10_2018::SO_Summenpruefung_130809(MainValidatorController& ctx, const std::vector<int>& index) {
    // This uses the same Verkauf fields as SO_Summenpruefung_1, but checks presence only, so no
    // amounts are read.
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Steuerpflichtige_Person_Ehemann/SO_Summenpruefung_130809", kFehler, "130809", "0306801",
                           "Es wurden Einzelbeträge zum Gewinn / Verlust aus privaten Veräußerungsgeschäften mit Grundstücken und grundstücksgleichen Rechten angegeben, die Summe aus diesen Einzelbeträgen wurde jedoch nicht erklärt (steuerpflichtige Person / Ehemann / Person A / Gemeinschaft)."};
    static const Verkauf grundstueck("0306801", "0306401", "0306501", "0306601", "0306701");
    einzelbetraegeOhneGewinn(ctx, index, rule, grundstueck);
}

void R_quor_10_2018::SO_Summenpruefung_130814(MainValidatorController& ctx, const std::vector<int>& index) {
    // Person B's twin for land rows.
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Ehefrau/SO_Summenpruefung_130814", kFehler, "130814", "0306802",
                           "Es wurden Einzelbeträge zum Gewinn / Verlust aus privaten Veräußerungsgeschäften mit Grundstücken und grundstücksgleichen Rechten angegeben, die Summe aus diesen Einzelbeträgen wurde jedoch nicht erklärt (Ehefrau / Person B)."};
    static const Verkauf grundstueck("0306802", "0306402", "0306502", "0306602", "0306702");
    einzelbetraegeOhneGewinn(ctx, index, rule, grundstueck);
}

void R_quor_10_2018::SO_Summenpruefung_130829(MainValidatorController& ctx, const std::vector<int>& index) {
    // Other assets have three items here, so a depreciation field plays no part.
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Steuerpflichtige_Person_Ehemann/SO_Summenpruefung_130829", kFehler, "130829", "0307701",
                           "Es wurden Einzelbeträge zum Gewinn / Verlust aus privaten Veräußerungsgeschäften mit anderen Wirtschaftsgütern angegeben, die Summe dieser Einzelbeträge wurde jedoch nicht angegeben (steuerpflichtige Person / Ehemann / Person A / Gemeinschaft)."};
    static const Verkauf wirtschaftsgut("0307701", "0307401", "0307501", "0307601");
    einzelbetraegeOhneGewinn(ctx, index, rule, wirtschaftsgut);
}

void R_quor_10_2018::SO_Summenpruefung_130834(MainValidatorController& ctx, const std::vector<int>& index) {
    // Person B's twin for other assets.
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Ehefrau/SO_Summenpruefung_130834", kFehler, "130834", "0307702",
                           "Es wurden Einzelbeträge zum Gewinn / Verlust aus privaten Veräußerungsgeschäften mit anderen Wirtschaftsgütern angegeben, die Summe dieser Einzelbeträge wurde jedoch nicht angegeben (Ehefrau / Person B)."};
    static const Verkauf wirtschaftsgut("0307702", "0307402", "0307502", "0307602");
    einzelbetraegeOhneGewinn(ctx, index, rule, wirtschaftsgut);
}

// ---- Totals against their rows ----------------------------------------------------------------

void R_quor_10_2018::SO_Summenpruefung_11(MainValidatorController& ctx, const std::vector<int>&) {
    // The total 0306901 is compared with the land gains of rows 2 to kZeilen, using kNe.
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Steuerpflichtige_Person_Ehemann/SO_Summenpruefung_11", kFehler, "130860", "0306901",
                           "Die angegebene Summe der Gewinne / Verluste aus weiteren Veräußerungen von Grundstücken und grundstücksgleichen Rechten stimmt nicht mit den erklärten Einzelbeträgen überein (steuerpflichtige Person / Ehemann / Person A / Gemeinschaft)."};
    // The same pairing is rebuilt in SO_Summenpruefung_130858 for the presence check.
    static const TotalAndItems grundstuecke = weitereVerkaeufe("0306901", "0306801");
    summeWeichtAb(ctx, rule, grundstuecke, kNe);
}

void R_quor_10_2018::SO_Summenpruefung_12(MainValidatorController& ctx, const std::vector<int>&) {
    // Person B's total 0306902 against the gains 0306802 of rows 2 to kZeilen.
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Ehefrau/SO_Summenpruefung_12", kFehler, "130861", "0306902",
                           "Die angegebene Summe der Gewinne / Verluste aus weiteren Veräußerungen von Grundstücken und grundstücksgleichen Rechten stimmt nicht mit den erklärten Einzelbeträgen überein (Ehefrau / Person B)."};
    static const TotalAndItems grundstuecke = weitereVerkaeufe("0306902", "0306802");
    summeWeichtAb(ctx, rule, grundstuecke, kNe);
}

void R_quor_10_2018::SO_Summenpruefung_15(MainValidatorController& ctx, const std::vector<int>&) {
    // The other-asset total 0307801 against the gains 0307701 of rows 2 to kZeilen.
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Steuerpflichtige_Person_Ehemann/SO_Summenpruefung_15", kFehler, "130864", "0307801",
                           "Die angegebene Summe der Gewinne / Verluste aus der zweiten und allen weiteren Veräußerungen von anderen Wirtschaftsgütern stimmt nicht mit den erklärten Einzelbeträgen überein (steuerpflichtige Person / Ehemann / Person A / Gemeinschaft)."};
    static const TotalAndItems wirtschaftsgueter = weitereVerkaeufe("0307801", "0307701");
    summeWeichtAb(ctx, rule, wirtschaftsgueter, kNe);
}

void R_quor_10_2018::SO_Summenpruefung_16(MainValidatorController& ctx, const std::vector<int>&) {
    // Person B's other-asset total 0307802 against 0307702.
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Ehefrau/SO_Summenpruefung_16", kFehler, "130865", "0307802",
                           "Die angegebene Summe der Gewinne / Verluste aus der zweiten und allen weiteren Veräußerungen von anderen Wirtschaftsgütern stimmt nicht mit den erklärten Einzelbeträgen überein (Ehefrau / Person B)."};
    static const TotalAndItems wirtschaftsgueter = weitereVerkaeufe("0307802", "0307702");
    summeWeichtAb(ctx, rule, wirtschaftsgueter, kNe);
}

// The share sum is compared with kDiff5, not with the kNe used for the further-sales totals.
void R_quor_10_2018::SO_Summenpruefung_9(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Steuerpflichtige_Person_Ehemann/SO_Summenpruefung_9", kFehler, "130851", "0318902",
                           "Die bei den privaten Veräußerungsgeschäften angegebene Summe der Anteile an Einkünften stimmt nicht mit der sich rechnerisch ergebenden Summe der erklärten Einzelbeträge überein (steuerpflichtige Person / Ehemann / Person A / Gemeinschaft)."};
    // This pairs the same sum and share fields as Regel_SO_2016_101300022, here for their amounts
    // rather than their presence.
    static const TotalAndItems gemeinschaften = anteile("0318902", "0318802");
    summeWeichtAb(ctx, rule, gemeinschaften, kDiff5);
}

void R_quor_10_2018::SO_Summenpruefung_10(MainValidatorController& ctx, const std::vector<int>&) {
    // Person B's share sum 0318903 against the shares 0318803.
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Ehefrau/SO_Summenpruefung_10", kFehler, "130856", "0318903",
                           "Die bei den privaten Veräußerungsgeschäften angegebene Summe der Anteile an Einkünften stimmt nicht mit der sich rechnerisch ergebenden Summe der erklärten Einzelbeträge überein (Ehefrau / Person B)."};
    static const TotalAndItems gemeinschaften = anteile("0318903", "0318803");
    summeWeichtAb(ctx, rule, gemeinschaften, kDiff5);
}

// ---- Rows without their total -----------------------------------------------------------------

void R_quor_10_2018::SO_Summenpruefung_130858(MainValidatorController& ctx, const std::vector<int>&) {
    // The items are rows 2 to kZeilen only, so a gain in row 1 alone never calls for this total.
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Steuerpflichtige_Person_Ehemann/SO_Summenpruefung_130858", kFehler, "130858", "0306901",
                           "Es wurden Einzelbeträge zu Gewinnen / Verlusten aus weiteren Veräußerungen von Grundstücken und grundstücksgleichen Rechten angegeben, die Summe der Gewinne / Verluste wurde jedoch nicht angegeben (steuerpflichtige Person / Ehemann / Person A / Gemeinschaft)."};
    static const TotalAndItems grundstuecke = weitereVerkaeufe("0306901", "0306801");
    zeilenOhneSumme(ctx, rule, grundstuecke);
}

void R_quor_10_2018::SO_Summenpruefung_130859(MainValidatorController& ctx, const std::vector<int>&) {
    // Person B's twin for further land sales.
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Ehefrau/SO_Summenpruefung_130859", kFehler, "130859", "0306902",
                           "Es wurden Einzelbeträge zu Gewinnen / Verlusten aus weiteren Veräußerungen von Grundstücken und grundstücksgleichen Rechten angegeben, die Summe der Gewinne / Verluste wurde jedoch nicht angegeben (Ehefrau / Person B)."};
    static const TotalAndItems grundstuecke = weitereVerkaeufe("0306902", "0306802");
    zeilenOhneSumme(ctx, rule, grundstuecke);
}

void R_quor_10_2018::SO_Summenpruefung_130870(MainValidatorController& ctx, const std::vector<int>&) {
    // The items are rows 2 to kZeilen of 0307701.
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Steuerpflichtige_Person_Ehemann/SO_Summenpruefung_130870", kFehler, "130870", "0307801",
                           "Es wurden Einzelbeträge zu Gewinnen / Verlusten aus weiteren Veräußerungen von anderen Wirtschaftsgütern angegeben, die Summe der Gewinne / Verluste wurde jedoch nicht angegeben (steuerpflichtige Person / Ehemann / Person A / Gemeinschaft)."};
    static const TotalAndItems wirtschaftsgueter = weitereVerkaeufe("0307801", "0307701");
    zeilenOhneSumme(ctx, rule, wirtschaftsgueter);
}

void R_quor_10_2018::SO_Summenpruefung_130871(MainValidatorController& ctx, const std::vector<int>&) {
    // Person B's twin for further other-asset sales.
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Ehefrau/SO_Summenpruefung_130871", kFehler, "130871", "0307802",
                           "Es wurden Einzelbeträge zu Gewinnen / Verlusten aus weiteren Veräußerungen von anderen Wirtschaftsgütern angegeben, die Summe der Gewinne / Verluste wurde jedoch nicht angegeben (Ehefrau / Person B)."};
    static const TotalAndItems wirtschaftsgueter = weitereVerkaeufe("0307802", "0307702");
    zeilenOhneSumme(ctx, rule, wirtschaftsgueter);
}

void R_quor_10_2018::SO_Summenpruefung_130848(MainValidatorController& ctx, const std::vector<int>&) {
    // Shares in any row from 1 to kZeilen call for the sum 0318902.
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Steuerpflichtige_Person_Ehemann/SO_Summenpruefung_130848", kFehler, "130848", "0318902",
                           "Bei den privaten Veräußerungsgeschäften wurden Einzelbeträge zu Anteilen an Einkünften angegeben, die Summe dieser Einzelbeträge wurde jedoch nicht angegeben (steuerpflichtige Person / Ehemann / Person A / Gemeinschaft)."};
    static const TotalAndItems gemeinschaften = anteile("0318902", "0318802");
    zeilenOhneSumme(ctx, rule, gemeinschaften);
}

void R_quor_10_2018::SO_Summenpruefung_130849(MainValidatorController& ctx, const std::vector<int>&) {
    // Person B's twin, with shares 0318803 and sum 0318903.
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Ehefrau/SO_Summenpruefung_130849", kFehler, "130849", "0318903",
                           "Bei den privaten Veräußerungsgeschäften wurden Einzelbeträge zu Anteilen an Einkünften angegeben, die Summe dieser Einzelbeträge wurde jedoch nicht angegeben (Ehefrau / Person B)."};
    static const TotalAndItems gemeinschaften = anteile("0318903", "0318803");
    zeilenOhneSumme(ctx, rule, gemeinschaften);
}

} // namespace quor_10_2018
