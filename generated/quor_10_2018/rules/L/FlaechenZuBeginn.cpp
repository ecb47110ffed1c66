// Areas at the start of the fiscal year: the totals of line 47 against owned, farmyard and
// leased-in areas, the lease paid and received against their rows, the self-managed areas
// against totals less leased-out areas, and explanation texts only with areas.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/L/Familien.h"

namespace quor_10_2018 {

using namespace kit;
using namespace landwirtschaft;

namespace {

// One kind of use: the total area of line 47, the leased-out rows 1 to 50 of line 48 and the
// self-managed area of line 49.
struct Nutzung {
    // gesamt is the total area of the use and selbst the self-managed area entered for it; both
    // are read as single values at the point's instance, row 1.
    RtIdentifierTemplate gesamt, selbst;
    // selbstListe serves the presence test of the self-managed area. gesamtOderVerpachtet lets a
    // single entry in the total or in any leased-out row start a check. verpachtet holds only the
    // rows 1 to 50 that are summed.
    List selbstListe, gesamtOderVerpachtet, verpachtet;
    // Arguments come in the order total, leased-out field, self-managed field. Each rule below
    // passes its three ids in that order, and the two rules for one use pass the same three, so
    // both judge the same derived value.
    Nutzung(const char* g, const char* v, const char* s)
        : gesamt(feld(g)), selbst(feld(s)), selbstListe(amPunkt({s})),
          gesamtOderVerpachtet(list({feld(g), zeilen(v, 1, 50)})), verpachtet(list({zeilen(v, 1, 50)})) {}
};

// The self-managed area that follows from the total less the leased-out rows.
ZRVRationalNumber selbstBewirtschaftet(const MainValidatorController& ctx, const IterationState& p,
                                       const Nutzung& n) {
    // Derives the expected self-managed area as the total less the sum of the leased-out rows 1 to
    // 50. Example: a total of 120 with rows 30 and 15 gives 75.
    return ctx.getNumber(p, n.gesamt) - ctx.getSumme(p, n.verpachtet);
}

// Returns a zero built once, on the first call, so the comparisons at every point share one value
// instead of building it each time.
const ZRVRationalNumber& null() {
    static const ZRVRationalNumber n("0");
    return n;
}

// A self-managed area that differs from what follows, where that is 0 or more.
void selbstBewirtschaftetWeichtAb(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                                  const Nutzung& n) {
    // Splits the checks of one use with selbstBewirtschaftetNegativ: this test only reports where
    // the derived area is 0 or more, so a negative derived area is left to that rule and not
    // reported by both.
    jeInstanz(ctx, index, rule, kAnlageL, [&](const IterationState& p) {
        // Without a self-managed area, or with neither a total nor any leased-out row, there is
        // nothing to compare, and the point is skipped before any value is read. Leased-out rows
        // without the self-managed area are caught by the Regel_L_2017 rules instead.
        if (!holds(ctx.allPresent(p, n.selbstListe)) || !holds(ctx.anyPresent(p, n.gesamtOderVerpachtet)))
            return false;
        // The derived area is computed once and used for both the sign test and the comparison.
        const ZRVRationalNumber d = selbstBewirtschaftet(ctx, p, n);
        // Example: a total of 120 and leased-out rows 30 and 15 derive 75. An entry of 80 passes
        // 75 >= 0 and 80 != 75 and is reported; an entry of 75 is not. With rows 100 and 30 the
        // derived -10 fails the first test.
        return holds(ctx.compareNumbers(kGe, d, null())) &&
               holds(ctx.compareNumbers(kNe, ctx.getNumber(p, n.selbst), d));
    });
}

// A total and leased-out rows from which a negative self-managed area would follow.
void selbstBewirtschaftetNegativ(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                                 const Nutzung& n) {
    // Needs no self-managed entry: any total or leased-out rows that drive the derived area below
    // 0 are reported, whatever was entered as self-managed.
    jeInstanz(ctx, index, rule, kAnlageL, [&](const IterationState& p) {
        // Example: a total of 100 with leased-out rows 60 and 50 gives -10 < 0, so the point is
        // reported. With no total and no row, && stops before the subtraction.
        return holds(ctx.anyPresent(p, n.gesamtOderVerpachtet)) &&
               holds(ctx.compareNumbers(kLt, selbstBewirtschaftet(ctx, p, n), null()));
    });
}

} // namespace

// Agricultural use, with total 0903902, leased-out rows of 0904304 and self-managed area 0904401.
// Reports a self-managed area that differs from the derived one where that is 0 or more.
void R_quor_10_2018::L_FlaechenZuBeginnWJ_100700131(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Flaechen_zu_Beginn_des_Wirtschaftsjahres/L_FlaechenZuBeginnWJ_100700131", kFehler, "100700131", "0904401",
                           "Die Summe der selbst bewirtschafteten Flächen aus landwirtschaftlicher Nutzung stimmt nicht mit den Einzelwerten überein ($#0$. Anlage L)."};
    // The row is a function-local static, so its templates are built on the first call and reused
    // for every later call.
    static const Nutzung row{"0903902", "0904304", "0904401"};
    selbstBewirtschaftetWeichtAb(ctx, index, rule, row);
}

// Same three agricultural fields as the rule above; this one reports where the derived
// self-managed area would be negative, the case the rule above leaves out.
void R_quor_10_2018::L_FlaechenZuBeginnWJ_100700132(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Flaechen_zu_Beginn_des_Wirtschaftsjahres/L_FlaechenZuBeginnWJ_100700132", kFehler, "100700132", "0903902",
                           "Anhand der erklärten Flächen für landwirtschaftliche Nutzung würde sich ein negativer Wert für die selbst bewirtschafteten Flächen für landwirtschaftliche Nutzung ergeben. Bitte prüfen und korrigieren Sie Ihre Angaben ($#0$. Anlage L)."};
    static const Nutzung row{"0903902", "0904304", "0904401"};
    selbstBewirtschaftetNegativ(ctx, index, rule, row);
}

// Forestry counterpart of the agricultural mismatch rule, using total 0903910, leased-out rows of
// 0904312 and self-managed area 0904409.
void R_quor_10_2018::L_FlaechenZuBeginnWJ_100700147(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Flaechen_zu_Beginn_des_Wirtschaftsjahres/L_FlaechenZuBeginnWJ_100700147", kFehler, "100700147", "0904409",
                           "Die Summe der selbst bewirtschafteten Flächen für forstwirtschaftliche Nutzung stimmt nicht mit den Einzelwerten überein ($#0$. Anlage L)."};
    static const Nutzung row{"0903910", "0904312", "0904409"};
    selbstBewirtschaftetWeichtAb(ctx, index, rule, row);
}

// Forestry counterpart of the negative-area rule, over the same three fields as the forestry
// mismatch rule above.
void R_quor_10_2018::L_FlaechenZuBeginnWJ_100700148(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Flaechen_zu_Beginn_des_Wirtschaftsjahres/L_FlaechenZuBeginnWJ_100700148", kFehler, "100700148", "0903910",
                           "Anhand der erklärten Flächen für forstwirtschaftliche Nutzung würde sich ein negativer Wert für die selbst bewirtschafteten Flächen für forstwirtschaftliche Nutzung ergeben. Bitte prüfen und korrigieren Sie Ihre Angaben ($#0$. Anlage L)."};
    static const Nutzung row{"0903910", "0904312", "0904409"};
    selbstBewirtschaftetNegativ(ctx, index, rule, row);
}

// Other uses, with total 0903522, leased-out rows of 0903622 and self-managed area 0903722.
// Reports a mismatch where the derived area is 0 or more.
void R_quor_10_2018::L_FlaechenZuBeginnWJ_100700215(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Flaechen_zu_Beginn_des_Wirtschaftsjahres/L_FlaechenZuBeginnWJ_100700215", kFehler, "100700215", "0903722",
                           "Die Summe der selbst bewirtschafteten Flächen für übrige Nutzungen stimmt nicht mit den Einzelwerten überein ($#0$. Anlage L)."};
    static const Nutzung row{"0903522", "0903622", "0903722"};
    selbstBewirtschaftetWeichtAb(ctx, index, rule, row);
}

// Negative derived area for other uses, over the same three fields as the rule above.
void R_quor_10_2018::L_FlaechenZuBeginnWJ_100700216(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Flaechen_zu_Beginn_des_Wirtschaftsjahres/L_FlaechenZuBeginnWJ_100700216", kFehler, "100700216", "0903522",
                           "Anhand der erklärten Flächen für übrige Nutzungen würde sich ein negativer Wert für die selbst bewirtschafteten Flächen für übrige Nutzungen ergeben. Bitte prüfen und korrigieren Sie Ihre Angaben ($#0$. Anlage L)."};
    static const Nutzung row{"0903522", "0903622", "0903722"};
    selbstBewirtschaftetNegativ(ctx, index, rule, row);
}

// Reports a description text 0903221 entered for owned areas while all three of its area fields,
// 0903211, 0903219 and 0903222, are empty; a single area entry is enough to clear it.
void R_quor_10_2018::L_Sonstiges_100700014(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Flaechen_zu_Beginn_des_Wirtschaftsjahres/L_Sonstiges_100700014", kFehler, "100700014", "0903221",
                           "Der Beschreibungstext zu den Eigentumsflächen des Betriebsvermögens wurde angegeben, aber die Flächenangaben fehlen ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0903221"}), amPunkt({"0903211", "0903219", "0903222"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

// Same test for the farmyard and building areas: text 0903321 entered without any of 0903311,
// 0903319 and 0903322.
void R_quor_10_2018::L_Sonstiges_100700015(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Flaechen_zu_Beginn_des_Wirtschaftsjahres/L_Sonstiges_100700015", kFehler, "100700015", "0903321",
                           "Der Beschreibungstext zu den Hof- und Gebäudeflächen (ohne Grund und Boden für Wohngebäude) wurde angegeben, aber die Flächenangaben fehlen ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0903321"}), amPunkt({"0903311", "0903319", "0903322"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

// First of three rules on lease paid, checking 0903901 against rows 1 to 50 of 0903803. This one
// reports rows without a total, the next a total that differs from the rows, and the third a total
// without rows.
void R_quor_10_2018::L_Summenpruefung_100700101(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Flaechen_zu_Beginn_des_Wirtschaftsjahres/L_Summenpruefung_100700101", kFehler, "100700101", "0903901",
                           "Es wurden Einzelbeträge zu den verausgabten Pachtzinsen für zugepachtete oder unentgeltlich von Dritten überlassene Flächen erklärt. Die Summe dieser Einzelbeträge wurde jedoch nicht eingetragen ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0903901"}), list({zeilen("0903803", 1, 50)})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, noneOf(row.a), anyOf(row.b)));
}

void R_quor_10_2018::L_Summenpruefung_100700102(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Flaechen_zu_Beginn_des_Wirtschaftsjahres/L_Summenpruefung_100700102", kFehler, "100700102", "0903901",
                           "Die sich rechnerisch ergebende Summe aus den erklärten Einzelbeträgen für verausgabte Pachtzinsen für zugepachtete oder unentgeltlich von Dritten überlassene Flächen stimmt nicht mit der angegebenen Summe überein ($#0$. Anlage L)."};
    // summeWeichtAb reports only where the total and at least one row are present and the total
    // differs from the sum of the rows. Example: rows 200 and 300 sum to 500, so a total of 450 is
    // reported.
    static const Summe row{"0903901", list({zeilen("0903803", 1, 50)})};
    summeWeichtAb(ctx, index, rule, kAnlageL, row);
}

void R_quor_10_2018::L_Summenpruefung_100700103(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Flaechen_zu_Beginn_des_Wirtschaftsjahres/L_Summenpruefung_100700103", kFehler, "100700103", "0903901",
                           "Die Summe aus den erklärten Einzelbeträgen für verausgabte Pachtzinsen für zugepachtete oder unentgeltlich von Dritten überlassene Flächen wurde erklärt. Einzelne Beträge wurden jedoch nicht erklärt ($#0$. Anlage L)."};
    // The total is entered but every row 1 to 50 is empty; the sum check above never fires here
    // because it needs at least one row.
    static const Paar row{amPunkt({"0903901"}), list({zeilen("0903803", 1, 50)})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

// The agricultural area total 0903902 is the sum of owned area 0903211, farmyard area 0903311 and
// the leased-in rows of 0903804; this rule reports parts without the total. The same total feeds
// the self-managed derivation of rule 100700131.
void R_quor_10_2018::L_Summenpruefung_100700104(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Flaechen_zu_Beginn_des_Wirtschaftsjahres/L_Summenpruefung_100700104", kFehler, "100700104", "0903902",
                           "Es wurden Flächenangaben zur landwirtschaftlichen Nutzung von Eigentumsflächen des Betriebsvermögens beziehungsweise von Hof- und Gebäudeflächen oder von darin nicht berücksichtigten zugepachteten oder unentgeltlich von Dritten überlassenen Flächen getätigt. Die Summe dieser Flächen wurde jedoch nicht angegeben ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0903902"}), list({feld("0903211"), feld("0903311"), zeilen("0903804", 1, 50)})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, noneOf(row.a), anyOf(row.b)));
}

void R_quor_10_2018::L_Summenpruefung_100700105(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Flaechen_zu_Beginn_des_Wirtschaftsjahres/L_Summenpruefung_100700105", kFehler, "100700105", "0903902",
                           "Die sich rechnerisch ergebende Gesamtfläche aus den angegebenen Flächen für die landwirtschaftliche Nutzung von Eigentumsflächen des Betriebsvermögens beziehungsweise von Hof- und Gebäudeflächen oder von darin nicht berücksichtigten zugepachteten oder unentgeltlich von Dritten überlassenen Flächen stimmt nicht mit der erklärten Summe überein ($#0$. Anlage L)."};
    static const Summe row{"0903902", list({feld("0903211"), feld("0903311"), zeilen("0903804", 1, 50)})};
    // Example: 10 owned, 2 farmyard and leased-in rows 5 and 3 sum to 20, so a total of 21 is
    // reported.
    summeWeichtAb(ctx, index, rule, kAnlageL, row);
}

// Total without any part; with no part entered, the sum check above cannot fire.
void R_quor_10_2018::L_Summenpruefung_100700106(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Flaechen_zu_Beginn_des_Wirtschaftsjahres/L_Summenpruefung_100700106", kFehler, "100700106", "0903902",
                           "Die Summe der Flächen für die landwirtschaftliche Nutzung von Eigentumsflächen des Betriebsvermögens beziehungsweise von Hof- und Gebäudeflächen oder von darin nicht berücksichtigten zugepachteten oder unentgeltlich von Dritten überlassenen Flächen wurde erklärt. Einzelne Flächenangaben wurden jedoch nicht getätigt ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0903902"}), list({feld("0903211"), feld("0903311"), zeilen("0903804", 1, 50)})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

// Forestry counterpart, checking total 0903910 against 0903219, 0903319 and the rows of 0903812;
// reports parts without the total, which the forestry self-managed derivation also reads.
void R_quor_10_2018::L_Summenpruefung_100700128(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Flaechen_zu_Beginn_des_Wirtschaftsjahres/L_Summenpruefung_100700128", kFehler, "100700128", "0903910",
                           "Es wurden Flächenangaben zur forstwirtschaftlichen Nutzung von Eigentumsflächen des Betriebsvermögens beziehungsweise von Hof- und Gebäudeflächen oder von darin nicht berücksichtigten zugepachteten oder unentgeltlich von Dritten überlassenen Flächen getätigt. Die Summe dieser Flächen wurde jedoch nicht angegeben ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0903910"}), list({feld("0903219"), feld("0903319"), zeilen("0903812", 1, 50)})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, noneOf(row.a), anyOf(row.b)));
}

// Forestry total that differs from the sum of its parts, reported only where the total and at
// least one part are present.
void R_quor_10_2018::L_Summenpruefung_100700129(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Flaechen_zu_Beginn_des_Wirtschaftsjahres/L_Summenpruefung_100700129", kFehler, "100700129", "0903910",
                           "Die sich rechnerisch ergebende Gesamtfläche aus den angegebenen Flächen für die forstwirtschaftliche Nutzung von Eigentumsflächen des Betriebsvermögens beziehungsweise von Hof- und Gebäudeflächen oder von darin nicht berücksichtigten zugepachteten oder unentgeltlich von Dritten überlassenen Flächen stimmt nicht mit der erklärten Summe überein ($#0$. Anlage L)."};
    static const Summe row{"0903910", list({feld("0903219"), feld("0903319"), zeilen("0903812", 1, 50)})};
    summeWeichtAb(ctx, index, rule, kAnlageL, row);
}

// Forestry total entered without any part.
void R_quor_10_2018::L_Summenpruefung_100700130(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Flaechen_zu_Beginn_des_Wirtschaftsjahres/L_Summenpruefung_100700130", kFehler, "100700130", "0903910",
                           "Die Summe der Flächen für die forstwirtschaftliche Nutzung von Eigentumsflächen des Betriebsvermögens beziehungsweise von Hof- und Gebäudeflächen oder von darin nicht berücksichtigten zugepachteten oder unentgeltlich von Dritten überlassenen Flächen wurde erklärt. Einzelne Flächenangaben wurden jedoch nicht getätigt ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0903910"}), list({feld("0903219"), feld("0903319"), zeilen("0903812", 1, 50)})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

// Lease received: rows 1 to 50 of 0904303 entered without the total 0904501; first of three rules
// on this total, in the same split as the lease paid above.
void R_quor_10_2018::L_Summenpruefung_100700149(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Flaechen_zu_Beginn_des_Wirtschaftsjahres/L_Summenpruefung_100700149", kFehler, "100700149", "0904501",
                           "Es wurden Einzelbeträge zu den vereinnahmten Pachtzinsen für verpachtete oder unentgeltlich an Dritte überlassene Flächen erklärt. Die Summe dieser Einzelbeträge wurde jedoch nicht eingetragen ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0904501"}), list({zeilen("0904303", 1, 50)})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, noneOf(row.a), anyOf(row.b)));
}

// Lease received total 0904501 against the sum of the rows of 0904303, checked only where the
// total and at least one row are present.
void R_quor_10_2018::L_Summenpruefung_100700150(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Flaechen_zu_Beginn_des_Wirtschaftsjahres/L_Summenpruefung_100700150", kFehler, "100700150", "0904501",
                           "Die sich rechnerisch ergebende Summe aus den erklärten Einzelbeträgen für vereinnahmte Pachtzinsen für verpachtete oder unentgeltlich an Dritte überlassene Flächen stimmt nicht mit der angegebenen Summe überein ($#0$. Anlage L)."};
    static const Summe row{"0904501", list({zeilen("0904303", 1, 50)})};
    summeWeichtAb(ctx, index, rule, kAnlageL, row);
}

// Lease received total entered while every row 1 to 50 of 0904303 is empty.
void R_quor_10_2018::L_Summenpruefung_100700151(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Flaechen_zu_Beginn_des_Wirtschaftsjahres/L_Summenpruefung_100700151", kFehler, "100700151", "0904501",
                           "Die Summe aus den erklärten Einzelbeträgen für vereinnahmte Pachtzinsen für verpachtete oder unentgeltlich an Dritte überlassene Flächen wurde erklärt. Ein Einzelbetrag wurde jedoch nicht eingetragen ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0904501"}), list({zeilen("0904303", 1, 50)})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

// Other uses: checks total 0903522 against 0903222, 0903322 and the rows of 0903422, and reports
// parts without the total. This total is also used by the other-uses self-managed derivation.
void R_quor_10_2018::L_Summenpruefung_100700212(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Flaechen_zu_Beginn_des_Wirtschaftsjahres/L_Summenpruefung_100700212", kFehler, "100700212", "0903522",
                           "Es wurden Flächenangaben zu übrigen Nutzungen von Eigentumsflächen des Betriebsvermögens beziehungsweise von Hof- und Gebäudeflächen oder von darin nicht berücksichtigten zugepachteten oder unentgeltlich von Dritten überlassenen Flächen getätigt. Die Summe dieser Flächen wurde jedoch nicht angegeben ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0903522"}), list({feld("0903222"), feld("0903322"), zeilen("0903422", 1, 50)})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, noneOf(row.a), anyOf(row.b)));
}

// Total of other uses that differs from the sum of its parts, where the total and at least one
// part are present.
void R_quor_10_2018::L_Summenpruefung_100700213(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Flaechen_zu_Beginn_des_Wirtschaftsjahres/L_Summenpruefung_100700213", kFehler, "100700213", "0903522",
                           "Die sich rechnerisch ergebende Gesamtfläche aus den angegebenen Flächen für übrige Nutzungen von Eigentumsflächen des Betriebsvermögens beziehungsweise von Hof- und Gebäudeflächen oder von darin nicht berücksichtigten zugepachteten oder unentgeltlich von Dritten überlassenen Flächen stimmt nicht mit der erklärten Summe überein ($#0$. Anlage L)."};
    static const Summe row{"0903522", list({feld("0903222"), feld("0903322"), zeilen("0903422", 1, 50)})};
    summeWeichtAb(ctx, index, rule, kAnlageL, row);
}

// Total of other uses entered without any part.
void R_quor_10_2018::L_Summenpruefung_100700214(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Flaechen_zu_Beginn_des_Wirtschaftsjahres/L_Summenpruefung_100700214", kFehler, "100700214", "0903222",
                           "Die Summe der Flächen für die übrigen Nutzungen von Eigentumsflächen des Betriebsvermögens beziehungsweise von Hof- und Gebäudeflächen oder von darin nicht berücksichtigten zugepachteten oder unentgeltlich von Dritten überlassenen Flächen wurde erklärt. Einzelne Flächenangaben wurden jedoch nicht getätigt ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0903522"}), list({feld("0903222"), feld("0903322"), zeilen("0903422", 1, 50)})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

// Leased-out agricultural rows of 0904304 entered without the self-managed total 0904401. The
// mismatch rule 100700131 skips such points because it needs the self-managed area, so they are
// reported here.
void R_quor_10_2018::Regel_L_2017_100700288(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Flaechen_zu_Beginn_des_Wirtschaftsjahres/Regel_L_2017_100700288", kFehler, "100700288", "0904401",
                           "Es wurden Angaben zu den verpachteten oder unentgeltlich an Dritte überlassenen Flächen bei der landwirtschaftlichen Nutzung gemacht, jedoch wurden keine Angaben zu den selbstbewirtschafteten Flächen insgesamt gemacht."};
    static const Paar row{amPunkt({"0904401"}), list({zeilen("0904304", 1, 50)})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, noneOf(row.a), anyOf(row.b)));
}

// Forestry counterpart: rows of 0904312 without the self-managed total 0904409, which rule
// 100700147 would otherwise skip.
void R_quor_10_2018::Regel_L_2017_100700289(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Flaechen_zu_Beginn_des_Wirtschaftsjahres/Regel_L_2017_100700289", kFehler, "100700289", "0904409",
                           "Es wurden Angaben zu den verpachteten oder unentgeltlich an Dritte überlassenen Flächen bei der forstwirtschaftlichen Nutzung gemacht, jedoch wurden keine Angaben zu den selbstbewirtschafteten Flächen insgesamt gemacht."};
    static const Paar row{amPunkt({"0904409"}), list({zeilen("0904312", 1, 50)})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, noneOf(row.a), anyOf(row.b)));
}

// Other uses: rows of 0903622 without the self-managed total 0903722, which rule 100700215 would
// otherwise skip.
void R_quor_10_2018::Regel_L_2017_100700290(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Flaechen_zu_Beginn_des_Wirtschaftsjahres/Regel_L_2017_100700290", kFehler, "100700290", "0903722",
                           "Es wurden Angaben zu den verpachteten oder unentgeltlich an Dritte überlassenen Flächen bei den übrigen Nutzungen gemacht, jedoch wurden keine Angaben zu den selbstbewirtschafteten Flächen insgesamt gemacht."};
    static const Paar row{amPunkt({"0903722"}), list({zeilen("0903622", 1, 50)})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, noneOf(row.a), anyOf(row.b)));
}

} // namespace quor_10_2018
