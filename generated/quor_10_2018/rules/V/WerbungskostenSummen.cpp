// Form V, work expenses: the sums the declarant gives for one property against the amounts they
// are made of. The total of the work expenses against its part sums, each part sum against the
// single entries of its rows 1 to 99, single entries without their sum, and single entries of the
// maintenance expenses of 2018 spread over up to five years that add up to 0. Each property is
// judged on its own; a difference of up to 5 either way passes.

#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/V/AnlageV.h"

namespace quor_10_2018 {

using namespace kit;
using namespace anlage_v;

namespace {

// The part sums that make up the total of the work expenses, in the order they are tested and
// added (each at row 1 of the property).
const List& teilsummen() {
    // Seventeen codes, each read at row 1. V_Summenpruefung_auf_Anlage_V_100700002 and 100700003
    // share this one static list. A part sum left out of it is neither added into the comparison
    // with 0705701 nor counted by the presence test. Single-entry codes such as 0703510 are not
    // listed, so their amounts reach the total through their part sum rather than directly.
    static const List l = fields({"0703511", "0704008", "0703519", "0703406", "0704406", "0704506", "0704412",
                                  "0704513", "0704708", "0704015", "0704115", "0704215", "0704315", "0704418",
                                  "0705515", "0704812", "0705607"},
                                 i, 1);
    // l is a function-local static, so it is built once on first call and the returned reference
    // stays valid for the rest of the program. Callers can therefore keep it in their own statics.
    return l;
}

} // namespace

// ---- The total against its part sums -------------------------------------------------------------

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_100700002(MainValidatorController& ctx,
                                                             const std::vector<int>& index) {
    // The fourth argument is the declared total 0705701, the same field the companion rule
    // 100700003 requires.
    static const Rule rule{"/V/Werbungskosten/V_Summenpruefung_auf_Anlage_V_100700002", kFehler, "100700002", "0705701",
                           "Die angegebene Summe der Werbungskosten aus dem bebauten Grundstück auf der Anlage V stimmt nicht mit der sich rechnerisch ergebenden Summe der erklärten Werbungskosten aus dem bebauten Grundstück überein ($#0$. Anlage V)."};
    // The declared total at row 1 is weighed against the sum of the seventeen part sums. With
    // kDiff5, a total of 1000 against parts of 400 and 597 (997) differs by 3 and passes. Parts
    // adding to 994 differ by 6 and raise the finding.
    static const TotalAndItems summe{field("0705701", i, 1), teilsummen()};
    summeWeichtAb(ctx, index, rule, jedesObjekt, summe, kDiff5);
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_100700003(MainValidatorController& ctx,
                                                             const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Summenpruefung_auf_Anlage_V_100700003", kFehler, "100700003", "0705701",
                           "Es wurden einzelne Werbungskosten aus dem bebauten Grundstück angegeben, die Summe der Werbungskosten aus dem bebauten Grundstück wurde jedoch nicht erklärt ($#0$. Anlage V)."};
    // Only presence of the total is tested and its value is not read. A total of 0 given alongside
    // part sums raises nothing here; the comparison rule judges its value.
    static const List summe = fields({"0705701"}, i, 1);
    // anyOf over the seventeen part sums: one given part sum, such as 0704406, with no 0705701 is
    // enough for a finding. Once 0705701 is given, this rule stays silent and 100700002 compares
    // the values.
    pruefe(ctx, index, rule, jedesObjekt, present(ctx, anyOf(teilsummen()), noneOf(summe)));
}

// ---- A part sum against its single entries --------------------------------------------------------

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_100700055(MainValidatorController& ctx,
                                                             const std::vector<int>& index) {
    // The sum 0705515 is itself one of the part sums in teilsummen, so the same figure is checked
    // here against its items and in 100700002 against the total.
    static const Rule rule{"/V/Werbungskosten/V_Summenpruefung_auf_Anlage_V_100700055", kFehler, "100700055", "0705515",
                           "Die sich rechnerisch ergebende Summe aus den erklärten Verwaltungskosten stimmt nicht mit der angegebenen Summe überein ($#0$. Anlage V)."};
    // Single entries come from rows 1 to 99 of 0704709, while the sum sits at row 1 of 0705515.
    static const TotalAndItems summe{field("0705515", i, 1), fields({"0704709"}, i, span(1, 99))};
    summeWeichtAb(ctx, index, rule, jedesObjekt, summe, kDiff5);
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_110(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Summenpruefung_auf_Anlage_V_110", kFehler, "180201", "0703511",
                           "Die sich rechnerisch ergebende Summe aus den erklärten Einzelbeträgen der Werbungskosten aus dem bebauten Grundstück bei Absetzung für Abnutzung für Gebäude stimmt nicht mit der angegebenen Summe überein ($#0$. Anlage V)."};
    // Only rows 1 to 99 of 0703510 are listed as items, so those are the only rows that can enter
    // the computed sum compared with 0703511.
    static const TotalAndItems summe{field("0703511", i, 1), fields({"0703510"}, i, span(1, 99))};
    summeWeichtAb(ctx, index, rule, jedesObjekt, summe, kDiff5);
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_111(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Summenpruefung_auf_Anlage_V_111", kFehler, "180202", "0704008",
                           "Die sich rechnerisch ergebende Summe aus den erklärten Einzelbeträgen der Werbungskosten aus dem bebauten Grundstück bei erhöhten Absetzungen nach §§ 7h, 7i EStG, Schutzbaugesetz stimmt nicht mit der angegebenen Summe überein ($#0$. Anlage V)."};
    // Items from 0704007 rows against the sum 0704008. The first-entry rule V_Werbungskosten_47
    // accepts the same two fields for its total.
    static const TotalAndItems summe{field("0704008", i, 1), fields({"0704007"}, i, span(1, 99))};
    summeWeichtAb(ctx, index, rule, jedesObjekt, summe, kDiff5);
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_113(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Summenpruefung_auf_Anlage_V_113", kFehler, "180231", "0703406",
                           "Die sich rechnerisch ergebende Summe aus den erklärten Einzelbeträgen der Werbungskosten zu den Schuldzinsen stimmt nicht mit der angegebenen Summe überein ($#0$. Anlage V)."};
    // 0703406 is also the sum that Schuldzinsen_Gesamtbetrag1 accepts in place of 0703407 at row
    // 1. A sum that clears that rule is still held to its items here.
    static const TotalAndItems summe{field("0703406", i, 1), fields({"0703407"}, i, span(1, 99))};
    summeWeichtAb(ctx, index, rule, jedesObjekt, summe, kDiff5);
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_114(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Summenpruefung_auf_Anlage_V_114", kFehler, "180232", "0704406",
                           "Die sich rechnerisch ergebende Summe aus den erklärten Einzelbeträgen der Werbungskosten zu den Geldbeschaffungskosten stimmt nicht mit der angegebenen Summe überein ($#0$. Anlage V)."};
    // 0703512 rows against 0704406, the same pair Geldbeschkost_Gesamtbetrag1 lists for its total
    // 0704402.
    static const TotalAndItems summe{field("0704406", i, 1), fields({"0703512"}, i, span(1, 99))};
    summeWeichtAb(ctx, index, rule, jedesObjekt, summe, kDiff5);
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_115(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Summenpruefung_auf_Anlage_V_115", kFehler, "180233", "0704506",
                           "Die sich rechnerisch ergebende Summe aus den erklärten Einzelbeträgen der Werbungskosten zu den Renten, dauernden Lasten stimmt nicht mit der angegebenen Summe überein ($#0$. Anlage V)."};
    static const TotalAndItems summe{field("0704506", i, 1), fields({"0703607"}, i, span(1, 99))};
    summeWeichtAb(ctx, index, rule, jedesObjekt, summe, kDiff5);
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_116(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Summenpruefung_auf_Anlage_V_116", kFehler, "180234", "0704513",
                           "Die sich rechnerisch ergebende Summe aus den erklärten Einzelbeträgen der im Veranlagungszeitraum voll abzuziehenden Erhaltungsaufwendungen, die verhältnismäßig zugeordnet werden, stimmt nicht mit der angegebenen Summe überein ($#0$. Anlage V)."};
    // Items from 0703838 rows against the sum 0704513, which is also a part sum of the total.
    static const TotalAndItems summe{field("0704513", i, 1), fields({"0703838"}, i, span(1, 99))};
    summeWeichtAb(ctx, index, rule, jedesObjekt, summe, kDiff5);
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_118(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Summenpruefung_auf_Anlage_V_118", kFehler, "180213", "0703907",
                           "Die sich rechnerisch ergebende Summe aus den erklärten Einzelbeträgen zum Gesamtaufwand zu Werbungskosten zum auf bis zu 5 Jahre zu verteilenden Erhaltungsaufwand aus 2018 stimmt nicht mit der angegebenen Summe überein ($#0$. Anlage V)."};
    // 0703907 is not among the part sums in teilsummen, so this comparison stands apart from the
    // check against 0705701. VerteilErhaltungsaufw_Gesamtbetrag_ab09_3 checks the same field for
    // missing work expenses.
    static const TotalAndItems summe{field("0703907", i, 1), fields({"0704701"}, i, span(1, 99))};
    summeWeichtAb(ctx, index, rule, jedesObjekt, summe, kDiff5);
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_120(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Summenpruefung_auf_Anlage_V_120", kFehler, "180214", "0704708",
                           "Die sich rechnerisch ergebende Summe aus den erklärten Einzelbeträgen zu Werbungskosten zum auf bis zu 5 Jahre zu verteilenden Erhaltungsaufwand aus 2018 stimmt nicht mit der angegebenen Summe überein ($#0$. Anlage V)."};
    // 0704708 does appear in teilsummen, so the 2018 spread work expenses reach 0705701 through
    // this sum. Its items are the 0704707 rows that V_Summenpruefung_auf_Anlage_V_ab09_1 also adds
    // up.
    static const TotalAndItems summe{field("0704708", i, 1), fields({"0704707"}, i, span(1, 99))};
    summeWeichtAb(ctx, index, rule, jedesObjekt, summe, kDiff5);
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_121(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Summenpruefung_auf_Anlage_V_121", kFehler, "180205", "0704015",
                           "Die sich rechnerisch ergebende Summe aus den erklärten Einzelbeträgen zu Werbungskosten zum auf bis zu 5 Jahre zu verteilenden Erhaltungsaufwand aus 2014 stimmt nicht mit der angegebenen Summe überein ($#0$. Anlage V)."};
    // The 2014 to 2017 sums follow the same pattern, each against rows 1 to 99, even though the
    // further-entry total rules for these kinds stop at row 10.
    static const TotalAndItems summe{field("0704015", i, 1), fields({"0704014"}, i, span(1, 99))};
    summeWeichtAb(ctx, index, rule, jedesObjekt, summe, kDiff5);
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_122(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Summenpruefung_auf_Anlage_V_122", kFehler, "180206", "0704115",
                           "Die sich rechnerisch ergebende Summe aus den erklärten Einzelbeträgen zu Werbungskosten zum auf bis zu 5 Jahre zu verteilenden Erhaltungsaufwand aus 2015 stimmt nicht mit der angegebenen Summe überein ($#0$. Anlage V)."};
    static const TotalAndItems summe{field("0704115", i, 1), fields({"0704114"}, i, span(1, 99))};
    summeWeichtAb(ctx, index, rule, jedesObjekt, summe, kDiff5);
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_123(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Summenpruefung_auf_Anlage_V_123", kFehler, "180207", "0704215",
                           "Die sich rechnerisch ergebende Summe aus den erklärten Einzelbeträgen zu Werbungskosten zum auf bis zu 5 Jahre zu verteilenden Erhaltungsaufwand aus 2016 stimmt nicht mit der angegebenen Summe überein ($#0$. Anlage V)."};
    static const TotalAndItems summe{field("0704215", i, 1), fields({"0704214"}, i, span(1, 99))};
    summeWeichtAb(ctx, index, rule, jedesObjekt, summe, kDiff5);
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_124(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Summenpruefung_auf_Anlage_V_124", kFehler, "180208", "0704315",
                           "Die sich rechnerisch ergebende Summe aus den erklärten Einzelbeträgen zu Werbungskosten zum auf bis zu 5 Jahre zu verteilenden Erhaltungsaufwand aus 2017 stimmt nicht mit der angegebenen Summe überein ($#0$. Anlage V)."};
    static const TotalAndItems summe{field("0704315", i, 1), fields({"0704314"}, i, span(1, 99))};
    // Last of the four spread-expense comparisons. The tolerance of 5 applies to each kind
    // separately.
    summeWeichtAb(ctx, index, rule, jedesObjekt, summe, kDiff5);
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_126(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Summenpruefung_auf_Anlage_V_126", kFehler, "180215", "0704418",
                           "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten zu Grundsteuer, Straßenreinigung, Müllabfuhr, Wasserversorgung, Entwässerung, Hausbeleuchtung, Heizung, Warmwasser, Schornsteinreinigung, Hausversicherungen, Hauswart, Treppenreinigung, Fahrstuhl stimmt nicht mit der angegebenen Summe überein ($#0$. Anlage V)."};
    // 0704418 is a part sum of the total, built here from the 0704417 rows.
    static const TotalAndItems summe{field("0704418", i, 1), fields({"0704417"}, i, span(1, 99))};
    summeWeichtAb(ctx, index, rule, jedesObjekt, summe, kDiff5);
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_127(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Summenpruefung_auf_Anlage_V_127", kFehler, "180209", "0705607",
                           "Die sich rechnerisch ergebende Summe aus den erklärten Einzelbeträgen der sonstigen Werbungskosten stimmt nicht mit der angegebenen Summe überein ($#0$. Anlage V)."};
    // Last of the comparisons of a part sum with its items. Each uses the same kDiff5 tolerance
    // and judges each property separately.
    static const TotalAndItems summe{field("0705607", i, 1), fields({"0705606"}, i, span(1, 99))};
    summeWeichtAb(ctx, index, rule, jedesObjekt, summe, kDiff5);
}

// ---- Single entries without their sum -------------------------------------------------------------

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_100700056(MainValidatorController& ctx,
                                                             const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Summenpruefung_auf_Anlage_V_100700056", kFehler, "100700056", "0704709",
                           "Es wurden Einzelbeträge zu den Verwaltungskosten angegeben, die Summe dieser Einzelbeträge wurde jedoch nicht erklärt ($#0$. Anlage V)."};
    // The lists mirror those of 100700055: single entries over rows 1 to 99, sum at row 1. A
    // 0704709 entry in row 5 alone with no 0705515 gives one finding for the property.
    static const List einzelbetraege = fields({"0704709"}, i, span(1, 99)), summe = fields({"0705515"}, i, 1);
    // Each rule in this section is the presence counterpart of one comparison above. When the sum
    // is given, only the comparison applies, and the sum's value is not read here.
    pruefe(ctx, index, rule, jedesObjekt, present(ctx, anyOf(einzelbetraege), noneOf(summe)));
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_180301(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Summenpruefung_auf_Anlage_V_180301", kFehler, "180301", "0703510",
                           "Es wurden Einzelbeträge zu den Werbungskosten aus dem bebauten Grundstück bei Absetzung für Abnutzung für Gebäude angegeben, die Summe dieser Einzelbeträge wurde jedoch nicht erklärt ($#0$. Anlage V)."};
    static const List einzelbetraege = fields({"0703510"}, i, span(1, 99)), summe = fields({"0703511"}, i, 1);
    // anyOf: a single 0703510 entry in any of the 99 rows is enough to require the sum 0703511.
    pruefe(ctx, index, rule, jedesObjekt, present(ctx, anyOf(einzelbetraege), noneOf(summe)));
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_180302(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Summenpruefung_auf_Anlage_V_180302", kFehler, "180302", "0704007",
                           "Es wurden Einzelbeträge zu den Werbungskosten aus dem bebauten Grundstück bei erhöhten Absetzungen nach den §§ 7h, 7i EStG, Schutzbaugesetz angegeben, die Summe dieser Einzelbeträge wurde jedoch nicht erklärt ($#0$. Anlage V)."};
    static const List einzelbetraege = fields({"0704007"}, i, span(1, 99)), summe = fields({"0704008"}, i, 1);
    pruefe(ctx, index, rule, jedesObjekt, present(ctx, anyOf(einzelbetraege), noneOf(summe)));
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_180304(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Summenpruefung_auf_Anlage_V_180304", kFehler, "180304", "0703407",
                           "Es wurden Einzelbeträge zu den Werbungskosten zu den Schuldzinsen angegeben, die Summe dieser Einzelbeträge wurde jedoch nicht erklärt ($#0$. Anlage V)."};
    static const List einzelbetraege = fields({"0703407"}, i, span(1, 99)), summe = fields({"0703406"}, i, 1);
    pruefe(ctx, index, rule, jedesObjekt, present(ctx, anyOf(einzelbetraege), noneOf(summe)));
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_180305(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Summenpruefung_auf_Anlage_V_180305", kFehler, "180305", "0703512",
                           "Es wurden Einzelbeträge zu den Werbungskosten zu den Geldbeschaffungskosten angegeben, die Summe dieser Einzelbeträge wurde jedoch nicht erklärt ($#0$. Anlage V)."};
    // The single entries 0703512 and the sum 0704406 are the same pair Geldbeschkost_Gesamtbetrag1
    // accepts for its total.
    static const List einzelbetraege = fields({"0703512"}, i, span(1, 99)), summe = fields({"0704406"}, i, 1);
    pruefe(ctx, index, rule, jedesObjekt, present(ctx, anyOf(einzelbetraege), noneOf(summe)));
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_180306(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Summenpruefung_auf_Anlage_V_180306", kFehler, "180306", "0703607",
                           "Es wurden Einzelbeträge zu den Werbungskosten zu Renten, dauernden Lasten angegeben, die Summe dieser Einzelbeträge wurde jedoch nicht erklärt ($#0$. Anlage V)."};
    static const List einzelbetraege = fields({"0703607"}, i, span(1, 99)), summe = fields({"0704506"}, i, 1);
    pruefe(ctx, index, rule, jedesObjekt, present(ctx, anyOf(einzelbetraege), noneOf(summe)));
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_180307(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Summenpruefung_auf_Anlage_V_180307", kFehler, "180307", "0704513",
                           "Es wurden Einzelbeträge zu den im Veranlagungszeitraum voll abzuziehenden Erhaltungsaufwendungen, die verhältnismäßig zugeordnet werden, angegeben, die Summe dieser Einzelbeträge wurde jedoch nicht erklärt ($#0$. Anlage V)."};
    static const List einzelbetraege = fields({"0703838"}, i, span(1, 99)), summe = fields({"0704513"}, i, 1);
    pruefe(ctx, index, rule, jedesObjekt, present(ctx, anyOf(einzelbetraege), noneOf(summe)));
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_180308(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Summenpruefung_auf_Anlage_V_180308", kFehler, "180308", "0703907",
                           "Es wurden Einzelbeträge zum Gesamtaufwand zu Werbungskosten zum auf bis zu 5 Jahre zu verteilenden Erhaltungsaufwand aus 2018 angegeben, die Summe dieser Einzelbeträge wurde jedoch nicht erklärt ($#0$. Anlage V)."};
    // The single entries here are 0704701 rows and the sum is the total expense 0703907, not a
    // work-expense field.
    static const List einzelbetraege = fields({"0704701"}, i, span(1, 99)), summe = fields({"0703907"}, i, 1);
    pruefe(ctx, index, rule, jedesObjekt, present(ctx, anyOf(einzelbetraege), noneOf(summe)));
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_180309(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Summenpruefung_auf_Anlage_V_180309", kFehler, "180309", "0704707",
                           "Es wurden Einzelbeträge zu Werbungskosten zum auf bis zu 5 Jahre zu verteilenden Erhaltungsaufwand aus 2018 angegeben, die Summe dieser Einzelbeträge wurde jedoch nicht erklärt ($#0$. Anlage V)."};
    // Entries in 0704707 with no 0704708 raise this finding. V_Summenpruefung_auf_Anlage_V_ab09_1
    // judges those same entries when they add up to 0.
    static const List einzelbetraege = fields({"0704707"}, i, span(1, 99)), summe = fields({"0704708"}, i, 1);
    pruefe(ctx, index, rule, jedesObjekt, present(ctx, anyOf(einzelbetraege), noneOf(summe)));
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_180310(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Summenpruefung_auf_Anlage_V_180310", kFehler, "180310", "0704014",
                           "Es wurden Einzelbeträge zu Werbungskosten zum auf bis zu 5 Jahre zu verteilenden Erhaltungsaufwand aus 2014 angegeben, die Summe dieser Einzelbeträge wurde jedoch nicht erklärt ($#0$. Anlage V)."};
    static const List einzelbetraege = fields({"0704014"}, i, span(1, 99)), summe = fields({"0704015"}, i, 1);
    pruefe(ctx, index, rule, jedesObjekt, present(ctx, anyOf(einzelbetraege), noneOf(summe)));
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_180311(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Summenpruefung_auf_Anlage_V_180311", kFehler, "180311", "0704114",
                           "Es wurden Einzelbeträge zu Werbungskosten zum auf bis zu 5 Jahre zu verteilenden Erhaltungsaufwand aus 2015 angegeben, die Summe dieser Einzelbeträge wurde jedoch nicht erklärt ($#0$. Anlage V)."};
    static const List einzelbetraege = fields({"0704114"}, i, span(1, 99)), summe = fields({"0704115"}, i, 1);
    pruefe(ctx, index, rule, jedesObjekt, present(ctx, anyOf(einzelbetraege), noneOf(summe)));
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_180312(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Summenpruefung_auf_Anlage_V_180312", kFehler, "180312", "0704214",
                           "Es wurden Einzelbeträge zu Werbungskosten zum auf bis zu 5 Jahre zu verteilenden Erhaltungsaufwand aus 2016 angegeben, die Summe dieser Einzelbeträge wurde jedoch nicht erklärt ($#0$. Anlage V)."};
    static const List einzelbetraege = fields({"0704214"}, i, span(1, 99)), summe = fields({"0704215"}, i, 1);
    pruefe(ctx, index, rule, jedesObjekt, present(ctx, anyOf(einzelbetraege), noneOf(summe)));
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_180313(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Summenpruefung_auf_Anlage_V_180313", kFehler, "180313", "0704314",
                           "Es wurden Einzelbeträge zu Werbungskosten zum auf bis zu 5 Jahre zu verteilenden Erhaltungsaufwand aus 2017 angegeben, die Summe dieser Einzelbeträge wurde jedoch nicht erklärt ($#0$. Anlage V)."};
    static const List einzelbetraege = fields({"0704314"}, i, span(1, 99)), summe = fields({"0704315"}, i, 1);
    pruefe(ctx, index, rule, jedesObjekt, present(ctx, anyOf(einzelbetraege), noneOf(summe)));
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_180314(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Summenpruefung_auf_Anlage_V_180314", kFehler, "180314", "0704417",
                           "Es wurden Einzelbeträge zu Grundsteuer, Straßenreinigung, Müllabfuhr, Wasserversorgung, Entwässerung, Hausbeleuchtung, Heizung, Warmwasser, Schornsteinreinigung, Hausversicherungen, Hauswart, Treppenreinigung, Fahrstuhl angegeben, die Summe dieser Einzelbeträge wurde jedoch nicht erklärt ($#0$. Anlage V)."};
    static const List einzelbetraege = fields({"0704417"}, i, span(1, 99)), summe = fields({"0704418"}, i, 1);
    // Items 0704417 and sum 0704418, the same pair as V_Summenpruefung_auf_Anlage_V_126.
    pruefe(ctx, index, rule, jedesObjekt, present(ctx, anyOf(einzelbetraege), noneOf(summe)));
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_180315(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Summenpruefung_auf_Anlage_V_180315", kFehler, "180315", "0705606",
                           "Es wurden Einzelbeträge zu den sonstigen Werbungskosten angegeben, die Summe dieser Einzelbeträge wurde jedoch nicht erklärt ($#0$. Anlage V)."};
    static const List einzelbetraege = fields({"0705606"}, i, span(1, 99)), summe = fields({"0705607"}, i, 1);
    // Last presence rule. Like the others it uses jedesObjekt, so entries spread over many rows
    // still give one finding per property.
    pruefe(ctx, index, rule, jedesObjekt, present(ctx, anyOf(einzelbetraege), noneOf(summe)));
}

// ---- Single entries adding up to 0 ------------------------------------------------------------------

// The sum field of these entries is not read: the rule fires whether or not it is given.
void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_ab09_1(MainValidatorController& ctx,
                                                         const std::vector<int>& index) {
    static const Rule rule{"/V/Werbungskosten/V_Summenpruefung_auf_Anlage_V_ab09_1", kFehler, "180199", "0704707",
                           "Die sich rechnerisch ergebende Summe aus den erklärten Einzelbeträgen zu Werbungskosten zum auf bis zu 5 Jahre zu verteilenden Erhaltungsaufwand aus 2018 hat den Wert 0. Die Angabe der Summe Werbungskosten zum auf bis zu 5 Jahre zu verteilenden Erhaltungsaufwand mit dem Wert 0 ist jedoch nicht zulässig. Bitte prüfen Sie Ihre Angaben zu den Einzelbeträgen ($#0$. Anlage V)."};
    // Rows 1 to 99 of 0704707, the same items V_Summenpruefung_auf_Anlage_V_120 compares with
    // 0704708.
    static const List einzelbetraege = fields({"0704707"}, i, span(1, 99));
    // Static, so the decimal zero is built once. kEq against it is the whole test of the value,
    // with no tolerance argument, unlike summeWeichtAb with kDiff5.
    static const ZRVRationalNumber null("0");
    // The lambda captures by reference and runs its tests left to right. anyPresent comes first,
    // so getSumme is reached only when at least one entry is given, and a property with no entries
    // raises nothing.
    pruefe(ctx, index, rule, jedesObjekt, [&](const IterationState& p) {
        // Entries of 250 in row 1 and -250 in row 2 add up to 0 and raise the finding. A single
        // entry of 0 does the same. Entries adding up to 3 pass, since only exact equality fires.
        return holds(ctx.anyPresent(p, einzelbetraege)) &&
               holds(ctx.compareNumbers(kEq, ctx.getSumme(p, einzelbetraege), null));
    });
}

} // namespace quor_10_2018
