// Special uses of form 13a, each use by itself: its extent and its profit given together, and a
// profit of exactly 0 or 1000 EUR.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/13a/Familien.h"

namespace quor_10_2018 {

using namespace durchschnittssatz;

namespace {

// A profit of a special use other than the two flat amounts 0 and 1000.
void gewinnNichtPauschal(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                         const List& gewinn) {
    // gewinnNichtPauschal is shared by all fifteen flat-amount rules, so these two constants are
    // built once on the first call of any of them and then reused. Both are parsed from decimal
    // strings into rational numbers.
    static const ZRVRationalNumber null("0");
    static const ZRVRationalNumber tausend("1000");
    // The lambda is evaluated per form by jeFormular and returns true for a form that breaks the
    // rule. It captures ctx and gewinn by reference, and both live for the whole call, since the
    // lambda is passed straight in.
    jeFormular(ctx, index, rule, [&](const IterationState& p) {
        // && short-circuits, so the number is read only once the field is present, and an empty
        // profit is left to the pairing rule of the same use. Only gewinn.front() is read, so
        // callers pass a one-element list. A profit of 500 passes both inequalities and is
        // flagged; 0 or 1000 makes one comparison false and passes.
        return holds(ctx.allPresent(p, gewinn)) && holds(ctx.compareNumbers(kNe, ctx.getNumber(p, gewinn.front()), null)) &&
               holds(ctx.compareNumbers(kNe, ctx.getNumber(p, gewinn.front()), tausend));
    });
}

} // namespace

void R_quor_10_2018::Regel_13a_2015_102210033(MainValidatorController& ctx, const std::vector<int>& index) {
    // Each use has two fields whose numbers differ by one: the extent (here 2943101, the area on
    // 15 May) and the profit one above it (2943102). The pairing rule is attached to the extent
    // field, and the flat-amount rule to the profit field.
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2015_102210033", kFehler, "102210033", "2943101",
                           "Es wurde ein Gewinn der Sondernutzung Weinbau angegeben, jedoch nicht die am 15. Mai des Wirtschaftsjahres bewirtschaftete Fläche, oder umgekehrt."};
    // The profit is listed first and the extent second. With two fields, the form is flagged when
    // exactly one is filled, for example an area of 2.5 entered with no profit.
    static const List zusammen = felder({"2943102", "2943101"});
    jeFormular(ctx, index, rule, present(ctx, partlyOf(zusammen)));
}

void R_quor_10_2018::Regel_13a_2015_102210034(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2015_102210034", kFehler, "102210034", "2943102",
                           "Der Gewinn aus der Sondernutzung kann nur 0,- EUR oder 1000,- EUR betragen."};
    // The list holds just the profit field, the element the helper reads. A profit of 1000 passes,
    // while 999 is flagged.
    static const List gewinn = felder({"2943102"});
    gewinnNichtPauschal(ctx, index, rule, gewinn);
}

void R_quor_10_2018::Regel_13a_2015_102210035(MainValidatorController& ctx, const std::vector<int>& index) {
    // Fruit growing: extent 2943103, profit 2943104, paired the same way as vineyards.
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2015_102210035", kFehler, "102210035", "2943103",
                           "Es wurde ein Gewinn der Sondernutzung Obstbau angegeben, jedoch nicht die am 15. Mai des Wirtschaftsjahres bewirtschaftete Fläche, oder umgekehrt."};
    // A profit of 0 entered with the area counts as both fields filled and passes here. The
    // flat-amount rule 102210036 then accepts the 0 as well.
    static const List zusammen = felder({"2943104", "2943103"});
    jeFormular(ctx, index, rule, present(ctx, partlyOf(zusammen)));
}

void R_quor_10_2018::Regel_13a_2015_102210036(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2015_102210036", kFehler, "102210036", "2943104",
                           "Der Gewinn aus der Sondernutzung kann nur 0,- EUR oder 1000,- EUR betragen."};
    // The fruit-growing profit 2943104 is checked against the two flat amounts.
    static const List gewinn = felder({"2943104"});
    gewinnNichtPauschal(ctx, index, rule, gewinn);
}

void R_quor_10_2018::Regel_13a_2015_102210037(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2015_102210037", kFehler, "102210037", "2943201",
                           "Es wurde ein Gewinn der Sondernutzung Gemüsebau Freiland angegeben, jedoch nicht die am 15. Mai des Wirtschaftsjahres bewirtschaftete Fläche, oder umgekehrt."};
    // Outdoor vegetables: extent 2943201 and profit 2943202 must be given together.
    static const List zusammen = felder({"2943202", "2943201"});
    jeFormular(ctx, index, rule, present(ctx, partlyOf(zusammen)));
}

void R_quor_10_2018::Regel_13a_2015_102210038(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2015_102210038", kFehler, "102210038", "2943202",
                           "Der Gewinn aus der Sondernutzung kann nur 0,- EUR oder 1000,- EUR betragen."};
    // Negative values are flagged too, since -1000 differs from both 0 and 1000.
    static const List gewinn = felder({"2943202"});
    gewinnNichtPauschal(ctx, index, rule, gewinn);
}

void R_quor_10_2018::Regel_13a_2015_102210039(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2015_102210039", kFehler, "102210039", "2943203",
                           "Es wurde ein Gewinn der Sondernutzung Gemüsebau Unterglas angegeben, jedoch nicht die am 15. Mai des Wirtschaftsjahres bewirtschaftete Fläche, oder umgekehrt."};
    // Vegetables under glass: the pair 2943203 and 2943204, a separate use from outdoor vegetables
    // with its own area.
    static const List zusammen = felder({"2943204", "2943203"});
    jeFormular(ctx, index, rule, present(ctx, partlyOf(zusammen)));
}

void R_quor_10_2018::Regel_13a_2015_102210040(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2015_102210040", kFehler, "102210040", "2943204",
                           "Der Gewinn aus der Sondernutzung kann nur 0,- EUR oder 1000,- EUR betragen."};
    // A profit of 2000, twice the flat amount, is still flagged, because each field accepts only 0
    // or exactly 1000.
    static const List gewinn = felder({"2943204"});
    gewinnNichtPauschal(ctx, index, rule, gewinn);
}

void R_quor_10_2018::Regel_13a_2015_102210041(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2015_102210041", kFehler, "102210041", "2943301",
                           "Es wurde ein Gewinn der Sondernutzung Blumen / Zierpflanzenbau Freiland angegeben, jedoch nicht die am 15. Mai des Wirtschaftsjahres bewirtschaftete Fläche, oder umgekehrt."};
    // Outdoor flowers and ornamental plants: extent 2943301, profit 2943302.
    static const List zusammen = felder({"2943302", "2943301"});
    jeFormular(ctx, index, rule, present(ctx, partlyOf(zusammen)));
}

void R_quor_10_2018::Regel_13a_2015_102210042(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2015_102210042", kFehler, "102210042", "2943302",
                           "Der Gewinn aus der Sondernutzung kann nur 0,- EUR oder 1000,- EUR betragen."};
    // A fractional profit such as 1000.5 is flagged, since the comparison is between rational
    // numbers and not rounded amounts.
    static const List gewinn = felder({"2943302"});
    gewinnNichtPauschal(ctx, index, rule, gewinn);
}

void R_quor_10_2018::Regel_13a_2015_102210043(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2015_102210043", kFehler, "102210043", "2943303",
                           "Es wurde ein Gewinn der Sondernutzung Blumen / Zierpflanzenbau Unterglas angegeben, jedoch nicht die am 15. Mai des Wirtschaftsjahres bewirtschaftete Fläche, oder umgekehrt."};
    // Flowers under glass: the pair 2943303 and 2943304.
    static const List zusammen = felder({"2943304", "2943303"});
    jeFormular(ctx, index, rule, present(ctx, partlyOf(zusammen)));
}

void R_quor_10_2018::Regel_13a_2015_102210044(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2015_102210044", kFehler, "102210044", "2943304",
                           "Der Gewinn aus der Sondernutzung kann nur 0,- EUR oder 1000,- EUR betragen."};
    // The profit 2943304 of flowers under glass goes through the same two-amount check.
    static const List gewinn = felder({"2943304"});
    gewinnNichtPauschal(ctx, index, rule, gewinn);
}

void R_quor_10_2018::Regel_13a_2015_102210045(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2015_102210045", kFehler, "102210045", "2943401",
                           "Es wurde ein Gewinn der Sondernutzung Baumschulen angegeben, jedoch nicht die am 15. Mai des Wirtschaftsjahres bewirtschaftete Fläche, oder umgekehrt."};
    // Tree nurseries: extent 2943401, profit 2943402.
    static const List zusammen = felder({"2943402", "2943401"});
    jeFormular(ctx, index, rule, present(ctx, partlyOf(zusammen)));
}

void R_quor_10_2018::Regel_13a_2015_102210046(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2015_102210046", kFehler, "102210046", "2943402",
                           "Der Gewinn aus der Sondernutzung kann nur 0,- EUR oder 1000,- EUR betragen."};
    // The tree-nursery profit 2943402 may be only 0 or 1000.
    static const List gewinn = felder({"2943402"});
    gewinnNichtPauschal(ctx, index, rule, gewinn);
}

void R_quor_10_2018::Regel_13a_2015_102210047(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2015_102210047", kFehler, "102210047", "2943403",
                           "Es wurde ein Gewinn der Sondernutzung Hopfenbau angegeben, jedoch nicht die am 15. Mai des Wirtschaftsjahres bewirtschaftete Fläche, oder umgekehrt."};
    // Hops: extent 2943403, profit 2943404.
    static const List zusammen = felder({"2943404", "2943403"});
    jeFormular(ctx, index, rule, present(ctx, partlyOf(zusammen)));
}

void R_quor_10_2018::Regel_13a_2015_102210048(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2015_102210048", kFehler, "102210048", "2943404",
                           "Der Gewinn aus der Sondernutzung kann nur 0,- EUR oder 1000,- EUR betragen."};
    // The hop profit 2943404 is checked the same way.
    static const List gewinn = felder({"2943404"});
    gewinnNichtPauschal(ctx, index, rule, gewinn);
}

void R_quor_10_2018::Regel_13a_2015_102210049(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2015_102210049", kFehler, "102210049", "2943501",
                           "Es wurde ein Gewinn der Sondernutzung Teichwirtschaft angegeben, jedoch nicht die am 15. Mai des Wirtschaftsjahres bewirtschaftete Fläche, oder umgekehrt."};
    static const List zusammen = felder({"2943502", "2943501"});
    jeFormular(ctx, index, rule, present(ctx, partlyOf(zusammen)));
}

void R_quor_10_2018::Regel_13a_2015_102210050(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2015_102210050", kFehler, "102210050", "2943502",
                           "Der Gewinn aus der Sondernutzung kann nur 0,- EUR oder 1000,- EUR betragen."};
    // The pond-farming profit 2943502 may be only 0 or 1000.
    static const List gewinn = felder({"2943502"});
    gewinnNichtPauschal(ctx, index, rule, gewinn);
}

void R_quor_10_2018::Regel_13a_2015_102210051(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2015_102210051", kFehler, "102210051", "2943503",
                           "Es wurde ein Gewinn der Sondernutzung Spargelbau angegeben, jedoch nicht die am 15. Mai des Wirtschaftsjahres bewirtschaftete Fläche, oder umgekehrt."};
    // Asparagus: extent 2943503, profit 2943504.
    static const List zusammen = felder({"2943504", "2943503"});
    jeFormular(ctx, index, rule, present(ctx, partlyOf(zusammen)));
}

void R_quor_10_2018::Regel_13a_2015_102210052(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2015_102210052", kFehler, "102210052", "2943504",
                           "Der Gewinn aus der Sondernutzung kann nur 0,- EUR oder 1000,- EUR betragen."};
    // The asparagus profit 2943504 is checked against the two flat amounts.
    static const List gewinn = felder({"2943504"});
    gewinnNichtPauschal(ctx, index, rule, gewinn);
}

void R_quor_10_2018::Regel_13a_2015_102210053(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2015_102210053", kFehler, "102210053", "2943601",
                           "Es wurde ein Gewinn der Sondernutzung Fischzucht für Binnenfischerei und Teichwirtschaft angegeben, jedoch nicht die am 15. Mai des Wirtschaftsjahres bewirtschaftete Fläche, oder umgekehrt."};
    // Fish breeding for inland fishing and pond farming: extent 2943601, profit 2943602.
    static const List zusammen = felder({"2943602", "2943601"});
    jeFormular(ctx, index, rule, present(ctx, partlyOf(zusammen)));
}

void R_quor_10_2018::Regel_13a_2015_102210054(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2015_102210054", kFehler, "102210054", "2943602",
                           "Der Gewinn aus der Sondernutzung kann nur 0,- EUR oder 1000,- EUR betragen."};
    // The fish-breeding profit 2943602 may be only 0 or 1000.
    static const List gewinn = felder({"2943602"});
    gewinnNichtPauschal(ctx, index, rule, gewinn);
}

void R_quor_10_2018::Regel_13a_2015_102210055(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2015_102210055", kFehler, "102210055", "2943603",
                           "Es wurde ein Gewinn der Sondernutzung Weihnachtsbaumkulturen angegeben, jedoch nicht die am 15. Mai des Wirtschaftsjahres bewirtschaftete Fläche, oder umgekehrt."};
    // Christmas-tree plantations: extent 2943603, profit 2943604.
    static const List zusammen = felder({"2943604", "2943603"});
    jeFormular(ctx, index, rule, present(ctx, partlyOf(zusammen)));
}

void R_quor_10_2018::Regel_13a_2015_102210056(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2015_102210056", kFehler, "102210056", "2943604",
                           "Der Gewinn aus der Sondernutzung kann nur 0,- EUR oder 1000,- EUR betragen."};
    // The Christmas-tree profit 2943604 is checked the same way.
    static const List gewinn = felder({"2943604"});
    gewinnNichtPauschal(ctx, index, rule, gewinn);
}

void R_quor_10_2018::Regel_13a_2015_102210057(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2015_102210057", kFehler, "102210057", "2943701",
                           "Es wurde ein Gewinn der Sondernutzung Binnenfischerei angegeben, jedoch nicht der Jahresfang in kg, oder umgekehrt."};
    // Inland fishing pairs the profit 2943702 with the annual catch in kg, 2943701, instead of an
    // area. The presence check is unchanged.
    static const List zusammen = felder({"2943702", "2943701"});
    jeFormular(ctx, index, rule, present(ctx, partlyOf(zusammen)));
}

void R_quor_10_2018::Regel_13a_2015_102210058(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2015_102210058", kFehler, "102210058", "2943702",
                           "Der Gewinn aus der Sondernutzung kann nur 0,- EUR oder 1000,- EUR betragen."};
    // The inland-fishing profit 2943702 may be only 0 or 1000, whatever the catch.
    static const List gewinn = felder({"2943702"});
    gewinnNichtPauschal(ctx, index, rule, gewinn);
}

void R_quor_10_2018::Regel_13a_2015_102210059(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2015_102210059", kFehler, "102210059", "2943703",
                           "Es wurde ein Gewinn der Sondernutzung Imkerei angegeben, jedoch nicht die Anzahl der Völker, oder umgekehrt."};
    // Beekeeping uses the number of colonies, 2943703, as its extent. Colonies entered without a
    // profit are flagged, and so is a profit without colonies.
    static const List zusammen = felder({"2943704", "2943703"});
    jeFormular(ctx, index, rule, present(ctx, partlyOf(zusammen)));
}

void R_quor_10_2018::Regel_13a_2015_102210060(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2015_102210060", kFehler, "102210060", "2943704",
                           "Der Gewinn aus der Sondernutzung kann nur 0,- EUR oder 1000,- EUR betragen."};
    // The beekeeping profit 2943704 may be only 0 or 1000.
    static const List gewinn = felder({"2943704"});
    gewinnNichtPauschal(ctx, index, rule, gewinn);
}

void R_quor_10_2018::Regel_13a_2015_102210061(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2015_102210061", kFehler, "102210061", "2943801",
                           "Es wurde ein Gewinn der Sondernutzung Wanderschäferei angegeben, jedoch nicht die Anzahl der Mutterschafe, oder umgekehrt."};
    // Migratory sheep farming uses the number of ewes, 2943801, as its extent, paired with the
    // profit 2943802.
    static const List zusammen = felder({"2943802", "2943801"});
    jeFormular(ctx, index, rule, present(ctx, partlyOf(zusammen)));
}

void R_quor_10_2018::Regel_13a_2015_102210062(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondernutzungen/Regel_13a_2015_102210062", kFehler, "102210062", "2943802",
                           "Der Gewinn aus der Sondernutzung kann nur 0,- EUR oder 1000,- EUR betragen."};
    // This is the last of the fifteen flat-amount rules. Each of them hands its single profit
    // field to gewinnNichtPauschal, so a change to the allowed amounts is made there once.
    static const List gewinn = felder({"2943802"});
    gewinnNichtPauschal(ctx, index, rule, gewinn);
}

} // namespace quor_10_2018
