// Form V, work expenses: a total amount given for an entry of a kind of work expense while the
// work expenses that belong to it are missing. For the first entry of a kind, its own work
// expenses or the declared sum of the kind will do; from the second entry on, only the entry's
// own. The directly assigned maintenance expenses have one work-expense amount for all their
// totals; the maintenance expenses of 2018 spread over up to five years need a total other than 0.

#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/V/AnlageV.h"

namespace quor_10_2018 {

using namespace kit;
using namespace anlage_v;

namespace {

// The first entry (row 1) of a kind: its total, and its work expenses followed by the kind's
// declared sum, either of which satisfies it.
struct ErsteAngabe {
    // Both members are Lists so the shared check can pass them straight to allOf and noneOf. The
    // total list always holds exactly one field.
    List gesamtbetrag, werbungskosten;
    // The entry's own work-expense field and the kind's sum field go into one List, so noneOf
    // fails as soon as either is present. For Schuldzinsen, a total in 0703402 with only 0703406
    // given raises nothing, while a total with neither 0703407 nor 0703406 raises the finding.
    // Both lists are pinned to row 1 by the literal third argument.
    ErsteAngabe(const char* gesamt, const char* wk, const char* summe)
        : gesamtbetrag(fields({gesamt}, i, 1)), werbungskosten(fields({wk, summe}, i, 1)) {}
};
// Callers reach this through jedesObjekt, so the rule is judged once per property. The row of
// every field comes only from the literal 1 inside ErsteAngabe.
void ersteAngabeOhneWerbungskosten(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                                   const ErsteAngabe& a) {
    // allOf over a one-field list just means the total must be given. noneOf over two fields means
    // a finding needs both the entry's work expenses and the kind's sum to be absent. Only
    // presence is tested and the total's value is never read, so a total of 0 counts as given
    // here, unlike in gesamtbetragNichtNullOhne.
    pruefe(ctx, index, rule, jedesObjekt, present(ctx, allOf(a.gesamtbetrag), noneOf(a.werbungskosten)));
}

// A further entry (rows from 2 up to the kind's cap, each on its own): its total and its own work
// expenses, in the point's row.
struct WeitereAngabe {
    // Same shape as ErsteAngabe, but both lists use r where ErsteAngabe uses the literal 1, and no
    // sum field is listed. A declared sum therefore cannot satisfy a further entry.
    List gesamtbetrag, werbungskosten;
    // For Schuldzinsen in row 3, 0703402 present and 0703407 absent raises the finding even when
    // the sum 0703406 is given at row 1.
    WeitereAngabe(const char* gesamt, const char* wk) : gesamtbetrag(fields({gesamt}, i, r)), werbungskosten(fields({wk}, i, r)) {}
};
// The rows to visit arrive as zeilen from each caller. The cap per kind lives in the callers
// rather than here: 50 in most cases, 10 for the spread maintenance expenses of 2014 to 2017.
void weitereAngabeOhneWerbungskosten(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                                     const WeitereAngabe& a, Level zeilen) {
    // objekte(zeilen) takes the place of jedesObjekt, so each listed row of each property is
    // judged on its own and can raise its own finding. Row 1 is not in any caller's range and is
    // left to the matching first-entry rule.
    pruefe(ctx, index, rule, objekte(zeilen), present(ctx, allOf(a.gesamtbetrag), noneOf(a.werbungskosten)));
}

// A total given and other than 0, and none of the fields that satisfy it.
void gesamtbetragNichtNullOhne(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                               Level zeilen, const Feld& gesamtbetrag, const List& fehlt) {
    // Static, so the decimal zero is built once on first call. Comparing against it with kNe is
    // what lets a total of 0 pass without any work expenses.
    static const ZRVRationalNumber null("0");
    // The lambda captures ctx, null and the arguments by reference and reads them for each row
    // visited. Its three tests run left to right, and && stops at the first that does not hold.
    pruefe(ctx, index, rule, objekte(zeilen), [&](const IterationState& p) {
        // Presence is tested first so that getNumber is only reached for a total that is given. A
        // total of 1200 with no listed work-expense field passes all three tests and gives a
        // finding. A total of 0 stops at the second test with no finding.
        return holds(ctx.allPresent(p, gesamtbetrag.liste)) &&
               holds(ctx.compareNumbers(kNe, ctx.getNumber(p, gesamtbetrag.wert), null)) &&
               holds(ctx.nonePresent(p, fehlt));
    });
}

} // namespace

// ---- The first entry of a kind ----------------------------------------------------------------

void R_quor_10_2018::Geldbeschkost_Gesamtbetrag1(MainValidatorController& ctx, const std::vector<int>& index) {
    // Built once on first call, like every static in these rule methods. The fourth argument is
    // the same code as the total field in angabe below.
    static const Rule rule{"/V/Werbungskosten/Geldbeschkost_Gesamtbetrag1", kFehler, "170321", "0704402",
                           "Bei den Geldbeschaffungskosten wurde der Gesamtbetrag angegeben, nicht jedoch die Werbungskosten (1. Angabemöglichkeit) ($#0$. Anlage V)."};
    // Argument order is total, own work expenses, declared sum. Swapping the last two changes
    // nothing, since both land in one noneOf list. Swapping the first with either changes which
    // field must be present. 0704406 is also the sum that V_Summenpruefung_auf_Anlage_V_114
    // compares with the rows of 0703512.
    static const ErsteAngabe angabe{"0704402", "0703512", "0704406"};
    ersteAngabeOhneWerbungskosten(ctx, index, rule, angabe);
}

void R_quor_10_2018::Rente_Gesamtbetrag1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/Rente_Gesamtbetrag1", kFehler, "170331", "0704502",
                           "Bei den Renten, dauernden Lasten, wurde der Gesamtbetrag angegeben, nicht jedoch die Werbungskosten (1. Angabemöglichkeit) ($#0$. Anlage V)."};
    // 0704506 is the sum that V_Summenpruefung_auf_Anlage_V_115 builds from the rows of 0703607,
    // so giving that sum alone clears this first-entry rule.
    static const ErsteAngabe angabe{"0704502", "0703607", "0704506"};
    ersteAngabeOhneWerbungskosten(ctx, index, rule, angabe);
}

void R_quor_10_2018::Schuldzinsen_Gesamtbetrag1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/Schuldzinsen_Gesamtbetrag1", kFehler, "170311", "0703402",
                           "Bei den Schuldzinsen wurde der Gesamtbetrag angegeben, nicht jedoch die Werbungskosten (1. Angabemöglichkeit) ($#0$. Anlage V)."};
    // Here the sum 0703406 is the one V_Summenpruefung_auf_Anlage_V_113 compares with the 0703407
    // rows.
    static const ErsteAngabe angabe{"0703402", "0703407", "0703406"};
    ersteAngabeOhneWerbungskosten(ctx, index, rule, angabe);
}

void R_quor_10_2018::V_Werbungskosten_100700057(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_100700057", kFehler, "100700057", "0703515",
                           "Bei der Absetzung für Abnutzung für bewegliche Wirtschaftsgüter wurde der Gesamtbetrag angegeben, nicht jedoch die Werbungskosten (1. Angabemöglichkeit) ($#0$. Anlage V)."};
    // Same pattern for 0703515. The sum 0703519 appears in teilsummen in the sums file, so a sum
    // given here also flows into the check against 0705701.
    static const ErsteAngabe angabe{"0703515", "0703518", "0703519"};
    ersteAngabeOhneWerbungskosten(ctx, index, rule, angabe);
}

void R_quor_10_2018::V_Werbungskosten_38(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_38", kFehler, "170161", "0703506",
                           "Bei der Absetzung für Abnutzung für Gebäude wurde der Gesamtbetrag angegeben, nicht jedoch die Werbungskosten (1. Angabemöglichkeit) ($#0$. Anlage V)."};
    // 0703511 is the sum that V_Summenpruefung_auf_Anlage_V_110 compares with the rows of 0703510,
    // the entry's own work-expense field here.
    static const ErsteAngabe angabe{"0703506", "0703510", "0703511"};
    ersteAngabeOhneWerbungskosten(ctx, index, rule, angabe);
}

void R_quor_10_2018::V_Werbungskosten_47(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_47", kFehler, "170141", "0704003",
                           "Bei den erhöhten Absetzungen nach §§ 7h, 7i EStG, Schutzbaugesetz wurde der Gesamtbetrag angegeben, nicht jedoch die Werbungskosten (1. Angabemöglichkeit) ($#0$. Anlage V)."};
    static const ErsteAngabe angabe{"0704003", "0704007", "0704008"};
    ersteAngabeOhneWerbungskosten(ctx, index, rule, angabe);
}

// This and the next three rules cover the spread maintenance expenses of 2014 to 2017 with the
// same first-entry pattern. Their further-entry rules below stop at row 10 rather than 50.
void R_quor_10_2018::V_Werbungskosten_79(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_79", kFehler, "180111", "0704011",
                           "Bei den Werbungskosten zum auf bis zu 5 Jahre zu verteilenden Erhaltungsaufwand aus 2014 wurde der Gesamtbetrag angegeben, nicht jedoch die Werbungskosten (1. Angabemöglichkeit) ($#0$. Anlage V)."};
    static const ErsteAngabe angabe{"0704011", "0704014", "0704015"};
    ersteAngabeOhneWerbungskosten(ctx, index, rule, angabe);
}

void R_quor_10_2018::V_Werbungskosten_81(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_81", kFehler, "180121", "0704111",
                           "Bei den Werbungskosten zum auf bis zu 5 Jahre zu verteilenden Erhaltungsaufwand aus 2015 wurde der Gesamtbetrag angegeben, nicht jedoch die Werbungskosten ($#0$. Anlage V)."};
    static const ErsteAngabe angabe{"0704111", "0704114", "0704115"};
    ersteAngabeOhneWerbungskosten(ctx, index, rule, angabe);
}

void R_quor_10_2018::V_Werbungskosten_83(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_83", kFehler, "180131", "0704211",
                           "Bei den Werbungskosten zum auf bis zu 5 Jahre zu verteilenden Erhaltungsaufwand aus 2016 wurde der Gesamtbetrag angegeben, nicht jedoch die Werbungskosten (1. Angabemöglichkeit) ($#0$. Anlage V)."};
    static const ErsteAngabe angabe{"0704211", "0704214", "0704215"};
    ersteAngabeOhneWerbungskosten(ctx, index, rule, angabe);
}

void R_quor_10_2018::V_Werbungskosten_85(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_85", kFehler, "180141", "0704311",
                           "Bei den Werbungskosten zum auf bis zu 5 Jahre zu verteilenden Erhaltungsaufwand aus 2017 wurde der Gesamtbetrag angegeben, nicht jedoch die Werbungskosten (1. Angabemöglichkeit) ($#0$. Anlage V)."};
    static const ErsteAngabe angabe{"0704311", "0704314", "0704315"};
    ersteAngabeOhneWerbungskosten(ctx, index, rule, angabe);
}

// The sum 0704513 is the field V_Summenpruefung_auf_Anlage_V_116 checks against the rows of
// 0703838.
void R_quor_10_2018::Erhaltungsaufw_Gesamtbetrag1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/Erhaltungsaufw_Gesamtbetrag1", kFehler, "170201", "0704510",
                           "Bei den im Veranlagungszeitraum voll abzuziehenden Erhaltungsaufwendungen, die verhältnismäßig zugeordnet werden, wurde der Gesamtbetrag angegeben, nicht jedoch die Werbungskosten (1. Angabemöglichkeit) ($#0$. Anlage V)."};
    static const ErsteAngabe angabe{"0704510", "0703838", "0704513"};
    ersteAngabeOhneWerbungskosten(ctx, index, rule, angabe);
}

// ---- The further entries of a kind -------------------------------------------------------------

void R_quor_10_2018::Geldbeschkost_Gesamtbetrag2(MainValidatorController& ctx, const std::vector<int>& index) {
    // The rule code runs on from the first-entry rule's 170321. The total field code is the same,
    // so findings for row 1 and for later rows point at the same field.
    static const Rule rule{"/V/Werbungskosten/Geldbeschkost_Gesamtbetrag2", kFehler, "170322", "0704402",
                           "Bei den Geldbeschaffungskosten wurde der Gesamtbetrag angegeben, nicht jedoch die Werbungskosten ($#1$. Angabemöglichkeit) ($#0$. Anlage V)."};
    static const WeitereAngabe angabe{"0704402", "0703512"};
    // upTo(50).from(2) visits rows 2 to 50. Row 1 is covered by Geldbeschkost_Gesamtbetrag1, and
    // rows past 50 are never looked at by this rule.
    weitereAngabeOhneWerbungskosten(ctx, index, rule, angabe, upTo(50).from(2));
}

void R_quor_10_2018::Rente_Gesamtbetrag2(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/Rente_Gesamtbetrag2", kFehler, "170332", "0704502",
                           "Bei den Renten, dauernden Lasten, wurde der Gesamtbetrag angegeben, nicht jedoch die Werbungskosten ($#1$. Angabemöglichkeit) ($#0$. Anlage V)."};
    static const WeitereAngabe angabe{"0704502", "0703607"};
    weitereAngabeOhneWerbungskosten(ctx, index, rule, angabe, upTo(50).from(2));
}

void R_quor_10_2018::Schuldzinsen_Gesamtbetrag2(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/Schuldzinsen_Gesamtbetrag2", kFehler, "170312", "0703402",
                           "Bei den Schuldzinsen wurde der Gesamtbetrag angegeben, nicht jedoch die Werbungskosten ($#1$. Angabemöglichkeit) ($#0$. Anlage V)."};
    static const WeitereAngabe angabe{"0703402", "0703407"};
    // A total in row 7 of 0703402 is cleared only by 0703407 in row 7. The sum 0703406 does not
    // count here.
    weitereAngabeOhneWerbungskosten(ctx, index, rule, angabe, upTo(50).from(2));
}

void R_quor_10_2018::V_Werbungskosten_100700058(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_100700058", kFehler, "100700058", "0703515",
                           "Bei der Absetzung für Abnutzung für bewegliche Wirtschaftsgüter wurde der Gesamtbetrag angegeben, nicht jedoch die Werbungskosten ($#1$. Angabemöglichkeit) ($#0$. Anlage V)."};
    static const WeitereAngabe angabe{"0703515", "0703518"};
    weitereAngabeOhneWerbungskosten(ctx, index, rule, angabe, upTo(50).from(2));
}

void R_quor_10_2018::V_Werbungskosten_39(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_39", kFehler, "170162", "0703506",
                           "Bei der Absetzung für Abnutzung für Gebäude wurde der Gesamtbetrag angegeben, nicht jedoch die Werbungskosten ($#1$. Angabemöglichkeit) ($#0$. Anlage V)."};
    static const WeitereAngabe angabe{"0703506", "0703510"};
    // Same cap of 50 as the other kinds not spread over five years.
    weitereAngabeOhneWerbungskosten(ctx, index, rule, angabe, upTo(50).from(2));
}

void R_quor_10_2018::V_Werbungskosten_48(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_48", kFehler, "170142", "0704003",
                           "Bei den erhöhten Absetzungen nach §§ 7h, 7i EStG, Schutzbaugesetz wurde der Gesamtbetrag angegeben, nicht jedoch die Werbungskosten ($#1$. Angabemöglichkeit) ($#0$. Anlage V)."};
    static const WeitereAngabe angabe{"0704003", "0704007"};
    weitereAngabeOhneWerbungskosten(ctx, index, rule, angabe, upTo(50).from(2));
}

void R_quor_10_2018::V_Werbungskosten_80(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_80", kFehler, "180112", "0704011",
                           "Bei den Werbungskosten zum auf bis zu 5 Jahre zu verteilenden Erhaltungsaufwand aus 2014 wurde der Gesamtbetrag angegeben, nicht jedoch die Werbungskosten ($#1$. Angabemöglichkeit) ($#0$. Anlage V)."};
    static const WeitereAngabe angabe{"0704011", "0704014"};
    // The 2014 spread expenses stop at row 10. A total in row 11 with no work expenses raises
    // nothing from this rule, although the sums file still adds rows up to 99.
    weitereAngabeOhneWerbungskosten(ctx, index, rule, angabe, upTo(10).from(2));
}

void R_quor_10_2018::V_Werbungskosten_82(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_82", kFehler, "180122", "0704111",
                           "Bei den Werbungskosten zum auf bis zu 5 Jahre zu verteilenden Erhaltungsaufwand aus 2015 wurde der Gesamtbetrag angegeben, nicht jedoch die Werbungskosten ($#1$. Angabemöglichkeit) ($#0$. Anlage V)."};
    static const WeitereAngabe angabe{"0704111", "0704114"};
    weitereAngabeOhneWerbungskosten(ctx, index, rule, angabe, upTo(10).from(2));
}

void R_quor_10_2018::V_Werbungskosten_84(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_84", kFehler, "180132", "0704211",
                           "Bei den Werbungskosten zum auf bis zu 5 Jahre zu verteilenden Erhaltungsaufwand aus 2016 wurde der Gesamtbetrag angegeben, nicht jedoch die Werbungskosten ($#1$. Angabemöglichkeit) ($#0$. Anlage V)."};
    static const WeitereAngabe angabe{"0704211", "0704214"};
    weitereAngabeOhneWerbungskosten(ctx, index, rule, angabe, upTo(10).from(2));
}

void R_quor_10_2018::V_Werbungskosten_86(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_86", kFehler, "180142", "0704311",
                           "Bei den Werbungskosten zum auf bis zu 5 Jahre zu verteilenden Erhaltungsaufwand aus 2017 wurde der Gesamtbetrag angegeben, nicht jedoch die Werbungskosten ($#1$. Angabemöglichkeit) ($#0$. Anlage V)."};
    static const WeitereAngabe angabe{"0704311", "0704314"};
    // Last of the four kinds capped at 10. Changing the cap here does not touch the first-entry
    // rule V_Werbungskosten_85.
    weitereAngabeOhneWerbungskosten(ctx, index, rule, angabe, upTo(10).from(2));
}

void R_quor_10_2018::Erhaltungsaufw_Gesamtbetrag2(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/Erhaltungsaufw_Gesamtbetrag2", kFehler, "170202", "0704510",
                           "Bei den im Veranlagungszeitraum voll abzuziehenden Erhaltungsaufwendungen, die verhältnismäßig zugeordnet werden, wurde der Gesamtbetrag angegeben, nicht jedoch die Werbungskosten ($#0$. Anlage V)."};
    static const WeitereAngabe angabe{"0704510", "0703838"};
    // Back to the cap of 50. The entry's own field 0703838 is read in the same row as the total
    // 0704510.
    weitereAngabeOhneWerbungskosten(ctx, index, rule, angabe, upTo(50).from(2));
}

// ---- The directly assigned maintenance expenses ------------------------------------------------

// Totals in any of the rows 1 to 99 without the one work-expense amount; one finding per property.
void R_quor_10_2018::V_Werbungskosten_64(MainValidatorController& ctx, const std::vector<int>& index) {
    // The rule's fourth argument is the total field, while the work-expense field checked is
    // 0704412.
    static const Rule rule{"/V/Werbungskosten/V_Werbungskosten_64", kFehler, "170191", "0704410",
                           "Bei den im Veranlagungszeitraum voll abzuziehenden Erhaltungsaufwendungen, die direkt zugeordnet werden können, wurde der Gesamtbetrag angegeben, nicht jedoch die Werbungskosten ($#0$. Anlage V)."};
    // The totals span rows 1 to 99, but the work-expense field is read at row 1 only. One amount
    // in row 1 therefore satisfies every total of the property.
    static const List gesamtbetraege = fields({"0704410"}, i, span(1, 99)), werbungskosten = fields({"0704412"}, i, 1);
    // anyOf rather than allOf: a single total in any row is enough to trigger the check. Totals in
    // rows 2 and 7 with no 0704412 give one finding for the property, not two. Any 0704412 at row
    // 1 clears them all.
    pruefe(ctx, index, rule, jedesObjekt, present(ctx, anyOf(gesamtbetraege), noneOf(werbungskosten)));
}

// ---- The maintenance expenses of 2018 spread over up to five years ------------------------------

void R_quor_10_2018::VerteilErhaltungsaufw_Gesamtbetrag_ab09_1(MainValidatorController& ctx,
                                                               const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/VerteilErhaltungsaufw_Gesamtbetrag_ab09_1", kFehler, "170401", "0704703",
                           "Bei den auf bis zu 5 Jahre zu verteilenden Erhaltungsaufwendungen wurde der Gesamtbetrag angegeben, nicht jedoch die Werbungskosten (1. Angabemöglichkeit) ($#0$. Anlage V)."};
    // A Feld rather than a List, because the helper needs both its list for the presence test and
    // its value for the comparison with 0.
    static const Feld gesamtbetrag{"0704703", i, 1};
    // Either the entry's own work expenses (0704707) or their sum (0704708) clears row 1. These
    // are the same two fields V_Summenpruefung_auf_Anlage_V_120 compares.
    static const List werbungskosten = fields({"0704707", "0704708"}, i, 1);
    // only(1) limits the check to row 1. Rows 2 onward fall to the _2 rule with its narrower list.
    gesamtbetragNichtNullOhne(ctx, index, rule, only(1), gesamtbetrag, werbungskosten);
}

// From the second entry on, only the entry's own work expenses satisfy it.
void R_quor_10_2018::VerteilErhaltungsaufw_Gesamtbetrag_ab09_2(MainValidatorController& ctx,
                                                               const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/VerteilErhaltungsaufw_Gesamtbetrag_ab09_2", kFehler, "170402", "0704703",
                           "Bei den auf bis zu 5 Jahre zu verteilenden Erhaltungsaufwendungen wurde der Gesamtbetrag angegeben, nicht jedoch die Werbungskosten ($#0$. Anlage V)."};
    // Both the total and the work expenses use r, so a total in row 4 is measured only against
    // 0704707 in row 4.
    static const Feld gesamtbetrag{"0704703", i, r};
    static const List werbungskosten = fields({"0704707"}, i, r);
    // Rows 2 to 50, the same cap as the other further-entry rules outside the 2014 to 2017 kinds.
    gesamtbetragNichtNullOhne(ctx, index, rule, upTo(50).from(2), gesamtbetrag, werbungskosten);
}

// The declared sum of the total expense without the declared sum of the work expenses.
void R_quor_10_2018::VerteilErhaltungsaufw_Gesamtbetrag_ab09_3(MainValidatorController& ctx,
                                                               const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/VerteilErhaltungsaufw_Gesamtbetrag_ab09_3", kFehler, "170403", "0703907",
                           "Bei den auf bis zu 5 Jahre zu verteilenden Erhaltungsaufwendungen wurde der Gesamtaufwand angegeben, nicht jedoch die Werbungskosten ($#0$. Anlage V)."};
    // 0703907 is the declared total expense that V_Summenpruefung_auf_Anlage_V_118 compares with
    // the 0704701 rows. A value of 0 there passes this rule.
    static const Feld gesamtaufwand{"0703907", i, 1};
    static const List werbungskosten = fields({"0704708"}, i, 1);
    // Row 1 only, since both fields compared here are single per-property values at row 1.
    gesamtbetragNichtNullOhne(ctx, index, rule, only(1), gesamtaufwand, werbungskosten);
}

} // namespace quor_10_2018
