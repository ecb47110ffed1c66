// Special uses of form 13a: each profit against the threshold of its use, the subtotal, the further
// special uses, the profit of the special uses and its transfer.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/13a/Familien.h"

namespace quor_10_2018 {

using namespace durchschnittssatz;

namespace {

// The profit fields of the fifteen special uses, in the order of the form.
List gewinneSondernutzungen() {
    // Each entry is the profit field of one special use, in the same order as the gewinn fields of
    // the fifteen threshold rules at the end of the file. The last use, 2943802, stands alone
    // because its row carries only one profit. Rules 102210063, 102210064 and 102210116 all read
    // this list, so a field added or removed here changes all three together.
    return felder({"2943102", "2943104", "2943202", "2943204", "2943302", "2943304", "2943402", "2943404", "2943502", "2943504", "2943602", "2943604", "2943702", "2943704", "2943802"});
}

// Lines 39 to 42: the subtotal, tobacco, short-rotation plantations and the amounts of both rows
// of the further special uses.
List zeilen39bis42() {
    // The first entry, 2943901, is the subtotal that rule 102210064 checks against the fifteen
    // profits. This list therefore nests that subtotal inside the larger sum. The last entry
    // covers both rows of 2944202 in one template, the same two rows that rule 102210065 visits
    // one at a time.
    return list({feld("2943901"), feld("2944001"), feld("2944101"), field("2944202", i, span(1, 2))});
}

// A special use with its extent, its profit and the threshold of its extent: up to the threshold
// the profit is 0, above it 1000.
struct Grenze {
    // Both members are one-element lists. The constructor always builds them that way, so
    // allPresent can take them whole and front() always has an element to return.
    List umfang, gewinn;
    // Parsed once from a decimal string such as "1600". It is compared with the extent, never with
    // the profit.
    ZRVRationalNumber grenze;
    // Takes the extent field, the profit field and the threshold text, in that order. Swapping the
    // first two would compare the profit against the threshold.
    Grenze(const char* q, const char* g, const char* t) : umfang(felder({q})), gewinn(felder({g})), grenze(t) {}
};
// Returns true exactly when a present profit disagrees with its extent. Extent 1600 against
// threshold 1600 passes kLe, so any profit other than 0 is true. Extent 2000 with profit 1000 is
// false, and extent 2000 with profit 500 is true.
void gewinnPasstNichtZurGrenze(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                               const Grenze& z) {
    // Function-local statics are built once, on the first call, and shared by all fifteen
    // threshold rules.
    static const ZRVRationalNumber null("0");
    static const ZRVRationalNumber tausend("1000");
    jeFormular(ctx, index, rule, [&](const IterationState& p) {
        // A missing profit ends the check with false, so nothing is reported for a use whose
        // profit is empty, whatever its extent.
        if (!holds(ctx.allPresent(p, z.gewinn))) return false;
        // front() is used because umfang and gewinn each hold a single template, as the Grenze
        // constructor guarantees.
        const RtIdentifierTemplate& q = z.umfang.front();
        const RtIdentifierTemplate& g = z.gewinn.front();
        // Each branch repeats the presence test on the extent. With the extent missing, both
        // branches fail and the result is false even when a profit is given. kLe and kGt split the
        // extent at the threshold, so exactly one branch can apply to any present extent.
        return (holds(ctx.allPresent(p, z.umfang)) && holds(ctx.compareNumbers(kLe, ctx.getNumber(p, q), z.grenze)) &&
                holds(ctx.compareNumbers(kNe, ctx.getNumber(p, g), null))) ||
               (holds(ctx.allPresent(p, z.umfang)) && holds(ctx.compareNumbers(kGt, ctx.getNumber(p, q), z.grenze)) &&
                holds(ctx.compareNumbers(kNe, ctx.getNumber(p, g), tausend)));
    });
}

} // namespace

// Covers the case of a subtotal with no parts. Per the message, it flags a form where 2943901 is
// given but none of the fifteen profit fields are.
void R_quor_10_2018::Regel_13a_2015_102210063(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2015_102210063", kFehler, "102210063", "2943102",
                           "Es wurde die Zwischensumme (Summe der Gewinne) zu den Sondernutzungen angegeben, jedoch kein Gewinn zu den einzelnen Sondernutzungen."};
    // angabe is the subtotal field and grundlagen are the profits. The predicate needs all of the
    // first present and none of the second.
    static const OhneGrundlage zeile{felder({"2943901"}), gewinneSondernutzungen()};
    // The predicate is built from all of angabe and none of grundlagen. A form with the subtotal
    // and even one profit does not match it.
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

// Checks 2943901 against the fifteen profits through summeWeichtAb. The message reports a subtotal
// that differs from the sum of the single profits.
void R_quor_10_2018::Regel_13a_2015_102210064(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2015_102210064", kFehler, "102210064", "2943901",
                           "Die Summe der Gewinne aus den einzelnen Sondernutzungen nach Anlage 1a Nummer 2 zu § 13a EStG (pauschaler Gewinn nach § 13a Absatz 6 EStG) stimmt nicht mit der angegebenen Zwischensumme überein."};
    // The total comes first and the items second. The same pairing is reused by rule 102210116 for
    // the missing-subtotal case.
    static const TotalAndItems zeile{feld("2943901"), gewinneSondernutzungen()};
    summeWeichtAb(ctx, index, rule, zeile);
}

// Works per row of the further special uses rather than per form. The kind of use, 2944201, and
// its amount, 2944202, are paired within the same row.
void R_quor_10_2018::Regel_13a_2015_102210065(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2015_102210065", kFehler, "102210065", "2944201",
                           "Die Art der weiteren Sondernutzungen und der zugehörige Gewinn auf der Anlage 13a wurden nicht gemeinsam eingegeben."};
    // declare runs before narrow, so the rule is registered even on a call where narrow returns
    // false and nothing is visited.
    declare(ctx, rule);
    // The space spans every form and rows 1 and 2, the same two rows that zeilen39bis42 takes as a
    // span for 2944202.
    IterationSpace space = kit::space(ctx, upTo(kFormulare), upTo(2));
    if (!narrow(space, index)) return;
    // i and r bind each field to the current form and row. The pair is therefore judged row by
    // row, and row 1 cannot satisfy row 2.
    static const List artUndGewinn = list({field("2944201", i, r), field("2944202", i, r)});
    // Per the message, a row with a kind but no amount, or an amount but no kind, is flagged. A
    // row where both are empty, or both are filled, is not.
    visit(ctx, space, rule, [&](const IterationState& p) { return holds(ctx.partlyPresent(p, artUndGewinn)); });
}

void R_quor_10_2018::Regel_13a_2015_102210066(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2015_102210066", kFehler, "102210066", "2943901",
                           "Es wurden Angaben zum Gewinn der Sondernutzungen gemacht, es fehlen jedoch eine Angabe zur Zwischensumme der Gewinne aus Sondernutzungen nach Anlage 1a Nummer 2 zu § 13a EStG (pauschaler Gewinn nach § 13a Absatz 6 EStG) beziehungsweise Angaben zu den einzelnen Gewinnen aus weiteren Sondernutzungen (nach § 4 Absatz 3 EStG ermittelte Gewinne)."};
    // The parts here include the subtotal 2943901 itself. A form with only the subtotal and the
    // total therefore does not match.
    static const OhneGrundlage zeile{felder({"2944401"}), zeilen39bis42()};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

void R_quor_10_2018::Regel_13a_2015_102210067(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2015_102210067", kFehler, "102210067", "2944401",
                           "Die sich rechnerisch ergebende Summe aus der Zwischensumme der Gewinne aus Sondernutzungen nach Anlage 1a Nummer 2 zu § 13a EStG (pauschaler Gewinn nach § 13a Absatz 6 EStG) und den einzelnen Gewinnen aus weiteren Sondernutzungen (nach § 4 Absatz 3 EStG ermittelte Gewinne) stimmt nicht mit der angegebenen Summe überein."};
    static const TotalAndItems zeile{feld("2944401"), zeilen39bis42()};
    summeWeichtAb(ctx, index, rule, zeile);
}

// Either field alone is flagged, per the message. Both present, or both absent, is not flagged
// here. Whether the two values agree is left to rule 102210069.
void R_quor_10_2018::Regel_13a_2015_102210068(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2015_102210068", kFehler, "102210068", "2944401",
                           "Es wurde der Gewinn der Sondernutzungen angegeben jedoch nicht in die Ermittlung des Gewinns nach Durchschnittssätzen übernommen, oder umgekehrt."};
    // The profit of the special uses and its transfer into the average-rate profit calculation,
    // checked as a pair.
    static const List zusammen = felder({"2944401", "2947801"});
    jeFormular(ctx, index, rule, present(ctx, partlyOf(zusammen)));
}

// Compares the transferred value 2947801 against 2944401. The argument order of gleich decides
// which field is taken as the result and which as its source.
void R_quor_10_2018::Regel_13a_2015_102210069(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2015_102210069", kFehler, "102210069", "2947801",
                           "Der ermittelte Gewinn aus Sondernutzungen stimmt nicht mit dem Gewinn aus Sondernutzungen bei der Ermittlung des Gewinns nach Durchschnittssätzen überein."};
    static const Abgleich zeile = gleich("2947801", "2944401");
    ergebnisWeichtAb(ctx, index, rule, zeile);
}

// The reverse of rule 102210063, with the same total and items. It flags profits that are given
// while the subtotal 2943901 is not.
void R_quor_10_2018::Regel_13a_2015_102210116(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2015_102210116", kFehler, "102210116", "2943901",
                           "Es wurde der Gewinn aus einer Sondernutzung oder Gewinne aus mehreren Sondernutzungen nach Anlage 1a Nummer 2 zu § 13a EStG (pauschaler Gewinn nach § 13a Absatz 6 EStG) angegeben, nicht jedoch die Summe des / der Gewinn(e)."};
    static const TotalAndItems zeile{feld("2943901"), gewinneSondernutzungen()};
    teileOhneErgebnis(ctx, index, rule, zeile);
}

void R_quor_10_2018::Regel_13a_2015_102210117(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2015_102210117", kFehler, "102210117", "2944401",
                           "Es wurde die Zwischensumme der Gewinne aus Sondernutzungen nach Anlage 1a Nummer 2 zu § 13a EStG (pauschaler Gewinn nach § 13a Absatz 6 EStG), der Gewinn aus einer weiteren Sondernutzung oder mehreren weiteren Sondernutzungen (nach § 4 Absatz 3 EStG ermittelter Gewinn) angegeben, nicht jedoch die Summe der Gewinne."};
    static const TotalAndItems zeile{feld("2944401"), zeilen39bis42()};
    teileOhneErgebnis(ctx, index, rule, zeile);
}

// The first of fifteen rules that differ only in the Grenze triple and the rule data. Each rule's
// reported field is the profit field of its triple, so the message points at the profit.
void R_quor_10_2018::Regel_13a_2018_102210149(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2018_102210149", kFehler, "102210149", "2943102",
                           "Es wurde bei der Sondernutzung Weinbau eine Angabe zur selbst bewirtschafteten Fläche sowie zum Gewinn der Sondernutzung gemacht, jedoch passt der angegebene Gewinn nicht zu der angegebenen selbstbewirtschafteten Fläche und der Grenze laut Anlage 1a (zu § 13a EStG)."};
    // Vineyard threshold 1600: an extent of 1500 requires a profit of 0, and an extent of 1700
    // requires 1000.
    static const Grenze zeile{"2943101", "2943102", "1600"};
    gewinnPasstNichtZurGrenze(ctx, index, rule, zeile);
}

void R_quor_10_2018::Regel_13a_2018_102210150(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2018_102210150", kFehler, "102210150", "2943104",
                           "Es wurde bei der Sondernutzung Obstbau eine Angabe zur selbst bewirtschafteten Fläche sowie zum Gewinn der Sondernutzung gemacht, jedoch passt der angegebene Gewinn nicht zu der angegebenen selbstbewirtschafteten Fläche und der Grenze laut Anlage 1a (zu § 13a EStG)."};
    // Threshold 3400: an extent of exactly 3400 still takes the kLe branch, so the profit must be
    // 0.
    static const Grenze zeile{"2943103", "2943104", "3400"};
    gewinnPasstNichtZurGrenze(ctx, index, rule, zeile);
}

void R_quor_10_2018::Regel_13a_2018_102210151(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2018_102210151", kFehler, "102210151", "2943202",
                           "Es wurde bei der Sondernutzung Gemüsebau Freiland eine Angabe zur selbst bewirtschafteten Fläche sowie zum Gewinn der Sondernutzung gemacht, jedoch passt der angegebene Gewinn nicht zu der angegebenen selbstbewirtschafteten Fläche und der Grenze laut Anlage 1a (zu § 13a EStG)."};
    // Field pair 2943201 and 2943202 on the first row of the 29432 group, which holds open-field
    // and glass rows side by side.
    static const Grenze zeile{"2943201", "2943202", "1700"};
    gewinnPasstNichtZurGrenze(ctx, index, rule, zeile);
}

void R_quor_10_2018::Regel_13a_2018_102210152(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2018_102210152", kFehler, "102210152", "2943204",
                           "Es wurde bei der Sondernutzung Gemüsebau Unterglas eine Angabe zur selbst bewirtschafteten Fläche sowie zum Gewinn der Sondernutzung gemacht, jedoch passt der angegebene Gewinn nicht zu der angegebenen selbstbewirtschafteten Fläche und der Grenze laut Anlage 1a (zu § 13a EStG)."};
    // Threshold 150, far below the open-field 1700, for the second use of the same group. An
    // extent of 200 here already requires 1000.
    static const Grenze zeile{"2943203", "2943204", "150"};
    gewinnPasstNichtZurGrenze(ctx, index, rule, zeile);
}

void R_quor_10_2018::Regel_13a_2018_102210153(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2018_102210153", kFehler, "102210153", "2943302",
                           "Es wurde bei der Sondernutzung Blumen / Zierpflanzenbau Freiland eine Angabe zur selbst bewirtschafteten Fläche sowie zum Gewinn der Sondernutzung gemacht, jedoch passt der angegebene Gewinn nicht zu der angegebenen selbstbewirtschafteten Fläche und der Grenze laut Anlage 1a (zu § 13a EStG)."};
    // Threshold 500: an extent of 499 with profit 1000 is flagged, because only 0 fits below the
    // threshold.
    static const Grenze zeile{"2943301", "2943302", "500"};
    gewinnPasstNichtZurGrenze(ctx, index, rule, zeile);
}

void R_quor_10_2018::Regel_13a_2018_102210154(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2018_102210154", kFehler, "102210154", "2943304",
                           "Es wurde bei der Sondernutzung Blumen / Zierpflanzenbau Unterglas eine Angabe zur selbst bewirtschafteten Fläche sowie zum Gewinn der Sondernutzung gemacht, jedoch passt der angegebene Gewinn nicht zu der angegebenen selbstbewirtschafteten Fläche und der Grenze laut Anlage 1a (zu § 13a EStG)."};
    // Threshold 100 for the glass row next to the open-field row at 500.
    static const Grenze zeile{"2943303", "2943304", "100"};
    gewinnPasstNichtZurGrenze(ctx, index, rule, zeile);
}

void R_quor_10_2018::Regel_13a_2018_102210155(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2018_102210155", kFehler, "102210155", "2943402",
                           "Es wurde bei der Sondernutzung Baumschulen eine Angabe zur selbst bewirtschafteten Fläche sowie zum Gewinn der Sondernutzung gemacht, jedoch passt der angegebene Gewinn nicht zu der angegebenen selbstbewirtschafteten Fläche und der Grenze laut Anlage 1a (zu § 13a EStG)."};
    // Threshold 400: an extent of 401 with profit 0 is flagged, because above the threshold only
    // 1000 passes.
    static const Grenze zeile{"2943401", "2943402", "400"};
    gewinnPasstNichtZurGrenze(ctx, index, rule, zeile);
}

void R_quor_10_2018::Regel_13a_2018_102210156(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2018_102210156", kFehler, "102210156", "2943404",
                           "Es wurde bei der Sondernutzung Hopfenbau eine Angabe zur selbst bewirtschafteten Fläche sowie zum Gewinn der Sondernutzung gemacht, jedoch passt der angegebene Gewinn nicht zu der angegebenen selbstbewirtschafteten Fläche und der Grenze laut Anlage 1a (zu § 13a EStG)."};
    // Threshold 1900 on the second field pair of the 29434 group.
    static const Grenze zeile{"2943403", "2943404", "1900"};
    gewinnPasstNichtZurGrenze(ctx, index, rule, zeile);
}

void R_quor_10_2018::Regel_13a_2018_102210157(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2018_102210157", kFehler, "102210157", "2943502",
                           "Es wurde bei der Sondernutzung Teichwirtschaft eine Angabe zur selbst bewirtschafteten Fläche sowie zum Gewinn der Sondernutzung gemacht, jedoch passt der angegebene Gewinn nicht zu der angegebenen selbstbewirtschafteten Fläche und der Grenze laut Anlage 1a (zu § 13a EStG)."};
    // Threshold 4000: an extent of 4000 passes with profit 0, and 4000.01 would need 1000 if the
    // field holds decimals.
    static const Grenze zeile{"2943501", "2943502", "4000"};
    gewinnPasstNichtZurGrenze(ctx, index, rule, zeile);
}

void R_quor_10_2018::Regel_13a_2018_102210158(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2018_102210158", kFehler, "102210158", "2943504",
                           "Es wurde bei der Sondernutzung Spargelbau eine Angabe zur selbst bewirtschafteten Fläche sowie zum Gewinn der Sondernutzung gemacht, jedoch passt der angegebene Gewinn nicht zu der angegebenen selbstbewirtschafteten Fläche und der Grenze laut Anlage 1a (zu § 13a EStG)."};
    // The threshold 1000 equals the profit value 1000, but the two are read from different fields
    // and are never compared with each other.
    static const Grenze zeile{"2943503", "2943504", "1000"};
    gewinnPasstNichtZurGrenze(ctx, index, rule, zeile);
}

void R_quor_10_2018::Regel_13a_2018_102210159(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2018_102210159", kFehler, "102210159", "2943602",
                           "Es wurde bei der Sondernutzung Fischzucht für Binnenfischerei und Teichwirtschaft eine Angabe zur selbst bewirtschafteten Fläche sowie zum Gewinn der Sondernutzung gemacht, jedoch passt der angegebene Gewinn nicht zu der angegebenen selbstbewirtschafteten Fläche und der Grenze laut Anlage 1a (zu § 13a EStG)."};
    // Threshold 500 for the first use of the 29436 group.
    static const Grenze zeile{"2943601", "2943602", "500"};
    gewinnPasstNichtZurGrenze(ctx, index, rule, zeile);
}

void R_quor_10_2018::Regel_13a_2018_102210160(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2018_102210160", kFehler, "102210160", "2943604",
                           "Es wurde bei der Sondernutzung Weihnachtsbaumkulturen eine Angabe zur selbst bewirtschafteten Fläche sowie zum Gewinn der Sondernutzung gemacht, jedoch passt der angegebene Gewinn nicht zu der angegebenen selbstbewirtschafteten Fläche und der Grenze laut Anlage 1a (zu § 13a EStG)."};
    // Threshold 1000 again, on the second field pair of the 29436 group.
    static const Grenze zeile{"2943603", "2943604", "1000"};
    gewinnPasstNichtZurGrenze(ctx, index, rule, zeile);
}

void R_quor_10_2018::Regel_13a_2018_102210161(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2018_102210161", kFehler, "102210161", "2943702",
                           "Es wurde bei der Sondernutzung Binnenfischerei eine Angabe zum Jahresfang in Kilogramm sowie zum Gewinn der Sondernutzung gemacht, jedoch passt der angegebene Gewinn nicht zum angegebenen Jahresfang in Kilogramm und der Grenze laut Anlage 1a (zu § 13a EStG)."};
    // Per the message the extent here is the yearly catch in kilograms, not an area. The
    // comparison with 500 is the same.
    static const Grenze zeile{"2943701", "2943702", "500"};
    gewinnPasstNichtZurGrenze(ctx, index, rule, zeile);
}

void R_quor_10_2018::Regel_13a_2018_102210162(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2018_102210162", kFehler, "102210162", "2943704",
                           "Es wurde bei der Sondernutzung Imkerei eine Angabe zur Anzahl der Völker sowie zum Gewinn der Sondernutzung gemacht, jedoch passt der angegebene Gewinn nicht zu der angegebenen Anzahl der Völker und der Grenze laut Anlage 1a (zu § 13a EStG)."};
    // The extent is a count of colonies. Thirty colonies with profit 0 pass, and thirty-one need
    // exactly 1000.
    static const Grenze zeile{"2943703", "2943704", "30"};
    gewinnPasstNichtZurGrenze(ctx, index, rule, zeile);
}

void R_quor_10_2018::Regel_13a_2018_102210163(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2018_102210163", kFehler, "102210163", "2943802",
                           "Es wurde bei der Sondernutzung Wanderschäferei eine Angabe zur Anzahl der Mutterschafe sowie zum Gewinn der Sondernutzung gemacht, jedoch passt der angegebene Gewinn nicht zur angegebenen Anzahl der Mutterschafe und der Grenze laut Anlage 1a (zu § 13a EStG)."};
    // The extent is a count of ewes against threshold 30. This is the only use whose profit,
    // 2943802, has no second field on its row.
    static const Grenze zeile{"2943801", "2943802", "30"};
    gewinnPasstNichtZurGrenze(ctx, index, rule, zeile);
}

} // namespace quor_10_2018
