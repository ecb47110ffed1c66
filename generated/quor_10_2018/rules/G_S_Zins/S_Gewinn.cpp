// Form S, profit: the own practice, the itemised lines with their totals, the positive income of
// line 13, the expense allowances of line 44, and form S of person B in a single assessment.

#include "generated/quor_10_2018/rules/G_S_Zins/Gewinnanlagen.h"

namespace quor_10_2018 {

using namespace gewinnanlagen;

// Checks a total against its description column. 0803906 in row 1 is reported only when 0803905 is
// empty in every row from 1 to 99. That works because fehlend spans all those rows while kZeile1
// visits only row 1, so a description in any row satisfies the rule.
void R_quor_10_2018::Regel_S_2016_102200011(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/S/Gewinn/Regel_S_2016_102200011", kFehler,
                           "102200011", "0803906",
                           "Selbständige Arbeit: Gewinn aus Gesellschaften / Gemeinschaften / ähnlichen Modellen im Sinne des § 15b EStG (Summe) angegeben, ohne Angabe einer genauen Bezeichnung ($#LfdNr.AnlageNBez$)."};
    static const List gegeben = fields({"0803906"}, i, 1);
    static const List fehlend = fields({"0803905"}, i, span(1, 99));
    jeAnlage(ctx, index, rule, kZeile1, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// This is the row-wise counterpart of Regel_S_2016_102200011. The fields are taken with r instead
// of a fixed row and walked with kZeilen99, so each row holding 0803908 needs 0803905 in that same
// row. A description in row 3 does not cover an amount in row 5.
void R_quor_10_2018::Regel_S_2016_102200012(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/S/Gewinn/Regel_S_2016_102200012", kFehler,
                           "102200012", "0803908",
                           "Selbständige Arbeit: Gewinn aus Gesellschaften / Gemeinschaften / ähnlichen Modellen im Sinne des § 15b EStG angegeben, ohne Angabe einer genauen Bezeichnung ($#LfdNr.AnlageNBez$)."};
    static const List gegeben = fields({"0803908"}, i, r);
    static const List fehlend = fields({"0803905"}, i, r);
    jeAnlage(ctx, index, rule, kZeilen99, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Reports 0821301 in row 1 when none of the six fields in fehlend holds a value. A single entry,
// such as 0803602 in row 1, is enough to prevent the report.
void R_quor_10_2018::Regel_S_2016_102200013(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/S/Gewinn/Regel_S_2016_102200013", kFehler,
                           "102200013", "0821301",
                           "Es wurden Angaben zu den positiven Einkünften im Sinne des § 2 Absatz 4 UmwStG gemacht, die in den Zeilen 4 bis 8, 10 und 11 enthalten sind, es wurden jedoch keine Angaben in den entsprechenden Zeilen gemacht."};
    static const List gegeben = fields({"0821301"}, i, 1);
    // The list mixes row ranges. 0803202 is read in rows 1 and 2, the same two rows that
    // S_Selbstaendige_Arbeit_Gewinn_1 walks, while the other five fields are read in row 1 only.
    // Building it with list and field, rather than fields, is what allows a different row range
    // per entry.
    static const List fehlend = list({field("0803202", i, span(1, 2)), field("0803402", i, 1), field("0803602", i, 1),
                                      field("0803802", i, 1), field("0804002", i, 1), field("0804202", i, 1)});
    jeAnlage(ctx, index, rule, kZeile1, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// The index vector is unnamed and unused because einzelveranlagung checks one point and applies no
// narrowing. The rule fires when 0100801 is absent from the main form and instance 2 of form S is
// present.
void R_quor_10_2018::S_Einzelveranlagung(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/S/Gewinn/S_Einzelveranlagung", kFehler,
                           "1798", "0100801",
                           "Es handelt sich um eine Einzelveranlagung, daher darf für die Ehefrau / Person B keine Anlage S ausgefüllt werden."};
    // The form name is passed as a C string and copied into the group name that formPresent checks
    // at instance 2. The same helper serves any form that exists once per person.
    einzelveranlagung(ctx, rule, "S");
}

// Total 0804002 in row 1 needs a 0803901 entry in at least one of rows 1 to 99. The missing list
// spans all rows, while the space visits only row 1.
void R_quor_10_2018::S_Selbstaendige_Arbeit_Gewinn_10(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/S/Gewinn/S_Selbstaendige_Arbeit_Gewinn_10", kFehler,
                           "1969", "0804002",
                           "Selbständige Arbeit: Gewinn aus sonstiger selbständiger Arbeit (Summe) angegeben, ohne Angabe des Finanzamts und der Steuernummer ($#LfdNr.AnlageNBez$)."};
    static const List gegeben = fields({"0804002"}, i, 1);
    static const List fehlend = fields({"0803901"}, i, span(1, 99));
    jeAnlage(ctx, index, rule, kZeile1, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Row-wise check: every row from 1 to 99 that holds 0803902 needs 0803901 in the same row.
void R_quor_10_2018::S_Selbstaendige_Arbeit_Gewinn_11(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/S/Gewinn/S_Selbstaendige_Arbeit_Gewinn_11", kFehler,
                           "1981", "0803902",
                           "Selbständige Arbeit: Gewinn aus sonstiger selbständiger Arbeit angegeben, ohne zu erklären woher dieser stammt ($#LfdNr.AnlageNBez$)."};
    static const List gegeben = fields({"0803902"}, i, r);
    static const List fehlend = fields({"0803901"}, i, r);
    jeAnlage(ctx, index, rule, kZeilen99, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Compares total 0804002 with the sum of its items in 0803902.
void R_quor_10_2018::S_Selbstaendige_Arbeit_Gewinn_12(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/S/Gewinn/S_Selbstaendige_Arbeit_Gewinn_12", kFehler,
                           "1982", "0804002",
                           "Selbständige Arbeit: Die angegebene Summe des Gewinns aus sonstiger selbständiger Arbeit stimmt nicht mit der sich rechnerisch ergebenden Summe der erklärten Einzelbeträge überein ($#LfdNr.AnlageNBez$)."};
    // TotalAndItems pairs the total in row 1 with the items over rows 1 to 99.
    // S_Selbstaendige_Arbeit_Gewinn_2430 builds the same pair, so a field change here should be
    // made there as well.
    static const TotalAndItems summe{field("0804002", i, 1), fields({"0803902"}, i, span(1, 99))};
    // Only row 1 is visited, because the items are already spread over all rows inside summe.
    // kDiff5 is passed through to totalDiffersFromItems as the comparison operator.
    summeWeichtAb(ctx, index, rule, kZeile1, summe, kDiff5);
}

// Total 0804202 in row 1 needs 0804101 in at least one of rows 1 to 99.
void R_quor_10_2018::S_Selbstaendige_Arbeit_Gewinn_13(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/S/Gewinn/S_Selbstaendige_Arbeit_Gewinn_13", kFehler,
                           "1986", "0804202",
                           "Selbständige Arbeit: Gewinn aus weiteren Tätigkeiten (Summe) angegeben, ohne zu erklären woher dieser stammt ($#LfdNr.AnlageNBez$)."};
    static const List gegeben = fields({"0804202"}, i, 1);
    static const List fehlend = fields({"0804101"}, i, span(1, 99));
    jeAnlage(ctx, index, rule, kZeile1, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Each row holding 0804204 needs 0804101 in the same row. This is the row-level companion of
// S_Selbstaendige_Arbeit_Gewinn_13.
void R_quor_10_2018::S_Selbstaendige_Arbeit_Gewinn_14(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/S/Gewinn/S_Selbstaendige_Arbeit_Gewinn_14", kFehler,
                           "2001", "0804204",
                           "Selbständige Arbeit: Gewinn aus weiteren Tätigkeiten angegeben, ohne zu erklären woher dieser stammt ($#LfdNr.AnlageNBez$)."};
    static const List gegeben = fields({"0804204"}, i, r);
    static const List fehlend = fields({"0804101"}, i, r);
    jeAnlage(ctx, index, rule, kZeilen99, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

void R_quor_10_2018::S_Selbstaendige_Arbeit_Gewinn_15(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/S/Gewinn/S_Selbstaendige_Arbeit_Gewinn_15", kFehler,
                           "2007", "0804202",
                           "Selbständige Arbeit: Die angegebene Summe des Gewinns aus allen weiteren Tätigkeiten stimmt nicht mit der sich rechnerisch ergebenden Summe der erklärten Einzelbeträge überein ($#LfdNr.AnlageNBez$)."};
    // This is the same total-and-items pair as in S_Selbstaendige_Arbeit_Gewinn_2440.
    static const TotalAndItems summe{field("0804202", i, 1), fields({"0804204"}, i, span(1, 99))};
    summeWeichtAb(ctx, index, rule, kZeile1, summe, kDiff5);
}

// Reports a row, among rows 1 and 2 from kZeilen2, where the pair is only partly filled. For
// example, row 2 with 0803101 filled and 0803202 empty is reported, while both filled or both
// empty is not.
void R_quor_10_2018::S_Selbstaendige_Arbeit_Gewinn_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/S/Gewinn/S_Selbstaendige_Arbeit_Gewinn_1", kFehler,
                           "1921", "0803101",
                           "Berufs- oder Tätigkeitsbezeichnung und der Gewinn müssen gemeinsam angegeben werden ($#LfdNr.AnlageNBez$)."};
    // Both fields are taken with r, so the partial check compares values within one row and never
    // across rows.
    static const List paar = fields({"0803101", "0803202"}, i, r);
    jeAnlage(ctx, index, rule, kZeilen2, present(ctx, partlyOf(paar)));
}

// Amount 0804403 in row 1 needs 0804301 in at least one of rows 1 to 99.
void R_quor_10_2018::S_Selbstaendige_Arbeit_Gewinn_2120(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/S/Gewinn/S_Selbstaendige_Arbeit_Gewinn_2120", kFehler,
                           "2120", "0804403",
                           "Selbständige Arbeit: Bei den Leistungsvergütungen als Beteiligter einer Wagniskapitalgesellschaft, die vor dem 01.01.2009 gegründet wurde (§ 18 Absatz 1 Nummer 4 EStG), wurde der Betrag angegeben, es fehlt jedoch die Angabe zu Gesellschaft, Finanzamt und Steuernummer ($#LfdNr.AnlageNBez$)."};
    static const List gegeben = fields({"0804403"}, i, 1);
    static const List fehlend = fields({"0804301"}, i, span(1, 99));
    jeAnlage(ctx, index, rule, kZeile1, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Row-wise companion of S_Selbstaendige_Arbeit_Gewinn_2120: each row with 0801201 needs 0804301 in
// that row.
void R_quor_10_2018::S_Selbstaendige_Arbeit_Gewinn_2122(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/S/Gewinn/S_Selbstaendige_Arbeit_Gewinn_2122", kFehler,
                           "2122", "0801201",
                           "Selbständige Arbeit: Bei den Leistungsvergütungen als Beteiligter einer Wagniskapitalgesellschaft, die vor dem 01.01.2009 gegründet wurde (§ 18 Absatz 1 Nummer 4 EStG), wurde der Einzelbetrag angegeben, es fehlt jedoch die Angabe zu Gesellschaft, Finanzamt und Steuernummer ($#LfdNr.AnlageNBez$)."};
    static const List gegeben = fields({"0801201"}, i, r);
    static const List fehlend = fields({"0804301"}, i, r);
    jeAnlage(ctx, index, rule, kZeilen99, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

void R_quor_10_2018::S_Selbstaendige_Arbeit_Gewinn_2124(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/S/Gewinn/S_Selbstaendige_Arbeit_Gewinn_2124", kFehler,
                           "2124", "0804403",
                           "Selbständige Arbeit: Die Summe der bei den Leistungsvergütungen als Beteiligter einer Wagniskapitalgesellschaft, die vor dem 01.01.2009 gegründet wurde (§ 18 Absatz 1 Nummer 4 EStG), angegebenen Einzelbeträge stimmt nicht mit der erklärten Summe überein ($#LfdNr.AnlageNBez$)."};
    // This pair is identical to the one in S_Selbstaendige_Arbeit_Gewinn_2450. This rule compares
    // the values, and that one reports items without the total.
    static const TotalAndItems summe{field("0804403", i, 1), fields({"0801201"}, i, span(1, 99))};
    summeWeichtAb(ctx, index, rule, kZeile1, summe, kDiff5);
}

// Amount 0801306 in row 1 needs 0801304 in at least one of rows 1 to 99.
void R_quor_10_2018::S_Selbstaendige_Arbeit_Gewinn_2130(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/S/Gewinn/S_Selbstaendige_Arbeit_Gewinn_2130", kFehler,
                           "2130", "0801306",
                           "Selbständige Arbeit: Bei den Leistungsvergütungen als Beteiligter einer Wagniskapitalgesellschaft, die nach dem 31.12.2008 gegründet wurde (§ 18 Absatz 1 Nummer 4 EStG), wurde der Betrag angegeben, es fehlt jedoch die Angabe zu Gesellschaft, Finanzamt und Steuernummer ($#LfdNr.AnlageNBez$)."};
    static const List gegeben = fields({"0801306"}, i, 1);
    static const List fehlend = fields({"0801304"}, i, span(1, 99));
    jeAnlage(ctx, index, rule, kZeile1, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

void R_quor_10_2018::S_Selbstaendige_Arbeit_Gewinn_2132(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/S/Gewinn/S_Selbstaendige_Arbeit_Gewinn_2132", kFehler,
                           "2132", "0801304",
                           "Selbständige Arbeit: Bei den Leistungsvergütungen als Beteiligter einer Wagniskapitalgesellschaft, die nach dem 31.12.2008 gegründet wurde (§ 18 Absatz 1 Nummer 4 EStG), wurde der Einzelbetrag angegeben, es fehlt jedoch die Angabe zu Gesellschaft, Finanzamt und Steuernummer ($#LfdNr.AnlageNBez$)."};
    // Each row holding 0801305 needs 0801304 in the same row. The Rule's fourth argument names
    // 0801304.
    static const List gegeben = fields({"0801305"}, i, r);
    static const List fehlend = fields({"0801304"}, i, r);
    jeAnlage(ctx, index, rule, kZeilen99, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

void R_quor_10_2018::S_Selbstaendige_Arbeit_Gewinn_2134(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/S/Gewinn/S_Selbstaendige_Arbeit_Gewinn_2134", kFehler,
                           "2134", "0801306",
                           "Selbständige Arbeit: Die Summe der bei den Leistungsvergütungen als Beteiligter einer Wagniskapitalgesellschaft, die nach dem 31.12.2008 gegründet wurde (§ 18 Absatz 1 Nummer 4 EStG), angegebenen Einzelbeträge stimmt nicht mit der erklärten Summe überein ($#LfdNr.AnlageNBez$)."};
    // The total 0801306 is compared with the items 0801305, matching the pair in
    // S_Selbstaendige_Arbeit_Gewinn_2460.
    static const TotalAndItems summe{field("0801306", i, 1), fields({"0801305"}, i, span(1, 99))};
    summeWeichtAb(ctx, index, rule, kZeile1, summe, kDiff5);
}

void R_quor_10_2018::S_Selbstaendige_Arbeit_Gewinn_2400(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/S/Gewinn/S_Selbstaendige_Arbeit_Gewinn_2400", kFehler,
                           "2400", "0800505",
                           "Es wurden Einzelbeträge zum Gewinn laut gesonderter Feststellung angegeben, der sich aus diesen Einzelbeträgen ergebende Gewinn laut gesonderter Feststellung wurde jedoch nicht erklärt ($#LfdNr.AnlageNBez$)."};
    // The total 0803402 pairs with the items 0800505. S_Selbstaendige_Arbeit_Gewinn_4 builds the
    // same pair for its value comparison.
    static const TotalAndItems summe{field("0803402", i, 1), fields({"0800505"}, i, span(1, 99))};
    // ohneSumme runs itemsWithoutTotal at row 1 of each instance only. So an instance yields at
    // most one report, however many of rows 1 to 99 hold items.
    ohneSumme(ctx, index, rule, kZeile1, summe);
}

void R_quor_10_2018::S_Selbstaendige_Arbeit_Gewinn_2410(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/S/Gewinn/S_Selbstaendige_Arbeit_Gewinn_2410", kFehler,
                           "2410", "0803802",
                           "Es wurden Einzelbeträge zum Gewinn aus weiteren Beteiligungen angegeben, der sich aus diesen Einzelbeträgen ergebende Gewinn aus weiteren Beteiligungen wurde jedoch nicht erklärt ($#LfdNr.AnlageNBez$)."};
    // Same pair as S_Selbstaendige_Arbeit_Gewinn_8: the total 0803802 with the items 0803804.
    static const TotalAndItems summe{field("0803802", i, 1), fields({"0803804"}, i, span(1, 99))};
    ohneSumme(ctx, index, rule, kZeile1, summe);
}

void R_quor_10_2018::S_Selbstaendige_Arbeit_Gewinn_2420(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/S/Gewinn/S_Selbstaendige_Arbeit_Gewinn_2420", kFehler,
                           "2420", "0803906",
                           "Es wurden Einzelbeträge zum Gewinn aus Gesellschaften / Gemeinschaften / ähnlichen Modellen im Sinne des § 15b EStG angegeben, der sich aus diesen Einzelbeträgen ergebende Gewinn aus Gesellschaften / Gemeinschaften / ähnlichen Modellen im Sinne des § 15b EStG wurde jedoch nicht erklärt ($#LfdNr.AnlageNBez$)."};
    // Same pair as S_Selbstaendige_Arbeit_Gewinn_9: the total 0803906 with the items 0803908.
    static const TotalAndItems summe{field("0803906", i, 1), fields({"0803908"}, i, span(1, 99))};
    ohneSumme(ctx, index, rule, kZeile1, summe);
}

void R_quor_10_2018::S_Selbstaendige_Arbeit_Gewinn_2430(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/S/Gewinn/S_Selbstaendige_Arbeit_Gewinn_2430", kFehler,
                           "2430", "0804002",
                           "Es wurden Einzelbeträge zum Gewinn aus sonstiger selbständiger Arbeit angegeben, der sich aus diesen Einzelbeträgen ergebende Gewinn aus sonstiger selbständiger Arbeit wurde jedoch nicht erklärt ($#LfdNr.AnlageNBez$)."};
    // Same pair as S_Selbstaendige_Arbeit_Gewinn_12: the total 0804002 with the items 0803902.
    static const TotalAndItems summe{field("0804002", i, 1), fields({"0803902"}, i, span(1, 99))};
    ohneSumme(ctx, index, rule, kZeile1, summe);
}

void R_quor_10_2018::S_Selbstaendige_Arbeit_Gewinn_2440(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/S/Gewinn/S_Selbstaendige_Arbeit_Gewinn_2440", kFehler,
                           "2440", "0804202",
                           "Es wurden Einzelbeträge zum Gewinn aus allen weiteren Tätigkeiten angegeben, der sich aus diesen Einzelbeträgen ergebende Gewinn aus allen weiteren Tätigkeiten wurde jedoch nicht erklärt ($#LfdNr.AnlageNBez$)."};
    // Same pair as S_Selbstaendige_Arbeit_Gewinn_15: the total 0804202 with the items 0804204.
    static const TotalAndItems summe{field("0804202", i, 1), fields({"0804204"}, i, span(1, 99))};
    ohneSumme(ctx, index, rule, kZeile1, summe);
}

void R_quor_10_2018::S_Selbstaendige_Arbeit_Gewinn_2450(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/S/Gewinn/S_Selbstaendige_Arbeit_Gewinn_2450", kFehler,
                           "2450", "0801201",
                           "Es wurden Einzelbeträge zu den Leistungsvergütungen als Beteiligter einer Wagniskapitalgesellschaft, die vor dem 01.01.2009 gegründet wurde (§ 18 Absatz 1 Nummer 4 EStG), angegeben, der sich aus diesen Einzelbeträgen ergebende Gewinn wurde jedoch nicht erklärt ($#LfdNr.AnlageNBez$)."};
    // Same pair as S_Selbstaendige_Arbeit_Gewinn_2124. The Rule names the item field 0801201, not
    // the total.
    static const TotalAndItems summe{field("0804403", i, 1), fields({"0801201"}, i, span(1, 99))};
    ohneSumme(ctx, index, rule, kZeile1, summe);
}

void R_quor_10_2018::S_Selbstaendige_Arbeit_Gewinn_2460(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/S/Gewinn/S_Selbstaendige_Arbeit_Gewinn_2460", kFehler,
                           "2460", "0801305",
                           "Es wurden Einzelbeträge zu den Leistungsvergütungen als Beteiligter einer Wagniskapitalgesellschaft, die nach dem 31.12.2008 gegründet wurde (§ 18 Absatz 1 Nummer 4 EStG), angegeben, der sich aus diesen Einzelbeträgen ergebende Gewinn wurde jedoch nicht erklärt ($#LfdNr.AnlageNBez$)."};
    // Same pair as S_Selbstaendige_Arbeit_Gewinn_2134. The Rule names the item field 0801305.
    static const TotalAndItems summe{field("0801306", i, 1), fields({"0801305"}, i, span(1, 99))};
    ohneSumme(ctx, index, rule, kZeile1, summe);
}

// Total 0803402 in row 1 needs 0803301 in at least one of rows 1 to 99.
void R_quor_10_2018::S_Selbstaendige_Arbeit_Gewinn_2(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/S/Gewinn/S_Selbstaendige_Arbeit_Gewinn_2", kFehler,
                           "1934", "0803402",
                           "Gewinn laut gesonderter Feststellung angegeben, ohne Angabe von Finanzamt und Steuernummer ($#LfdNr.AnlageNBez$)."};
    static const List gegeben = fields({"0803402"}, i, 1);
    static const List fehlend = fields({"0803301"}, i, span(1, 99));
    jeAnlage(ctx, index, rule, kZeile1, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

void R_quor_10_2018::S_Selbstaendige_Arbeit_Gewinn_3(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/S/Gewinn/S_Selbstaendige_Arbeit_Gewinn_3", kFehler,
                           "1936", "0800505",
                           "Bei der Einzelaufstellung zum Gewinn laut gesonderter Feststellung wurde der Gewinn angegeben, ohne Angabe von Finanzamt und Steuernummer ($#LfdNr.AnlageNBez$)."};
    // Each row holding 0800505 needs 0803301 in that same row. A Finanzamt entry in another row
    // does not count.
    static const List gegeben = fields({"0800505"}, i, r);
    static const List fehlend = fields({"0803301"}, i, r);
    jeAnlage(ctx, index, rule, kZeilen99, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

void R_quor_10_2018::S_Selbstaendige_Arbeit_Gewinn_4(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/S/Gewinn/S_Selbstaendige_Arbeit_Gewinn_4", kFehler,
                           "1938", "0803402",
                           "Die Summe der bei der Einzelaufstellung zum Gewinn laut gesonderter Feststellung erklärten Beträge stimmt nicht mit der angegebenen Summe überein ($#LfdNr.AnlageNBez$)."};
    // This pair matches S_Selbstaendige_Arbeit_Gewinn_2400.
    static const TotalAndItems summe{field("0803402", i, 1), fields({"0800505"}, i, span(1, 99))};
    // This is the only sum rule here that passes kNe rather than kDiff5. kNe is also the not-equal
    // comparison that S_Selbstaendige_Arbeit_Sonstiges_2 uses.
    summeWeichtAb(ctx, index, rule, kZeile1, summe, kNe);
}

void R_quor_10_2018::S_Selbstaendige_Arbeit_Gewinn_5(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/S/Gewinn/S_Selbstaendige_Arbeit_Gewinn_5", kFehler,
                           "1941", "0803602",
                           "Gewinn aus 1. Beteiligung angegeben, ohne Angabe der Gesellschaft, des Finanzamts und der Steuernummer ($#LfdNr.AnlageNBez$)."};
    static const List gegeben = fields({"0803602"}, i, 1);
    // Unlike the sum lines, the missing field 0803501 is read at row 1 only. So 0803602 in row 1
    // is reported when row 1 of 0803501 is empty, even if other rows of 0803501 are filled.
    static const List fehlend = fields({"0803501"}, i, 1);
    jeAnlage(ctx, index, rule, kZeile1, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

void R_quor_10_2018::S_Selbstaendige_Arbeit_Gewinn_6(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/S/Gewinn/S_Selbstaendige_Arbeit_Gewinn_6", kFehler,
                           "1948", "0803802",
                           "Selbständige Arbeit: Gewinn aus weiteren Beteiligungen (Summe) angegeben, ohne Angabe der Gesellschaft, des Finanzamts und der Steuernummer ($#LfdNr.AnlageNBez$)."};
    // Total 0803802 in row 1 needs 0803701 in at least one of rows 1 to 99.
    static const List gegeben = fields({"0803802"}, i, 1);
    static const List fehlend = fields({"0803701"}, i, span(1, 99));
    jeAnlage(ctx, index, rule, kZeile1, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

void R_quor_10_2018::S_Selbstaendige_Arbeit_Gewinn_7(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/S/Gewinn/S_Selbstaendige_Arbeit_Gewinn_7", kFehler,
                           "1949", "0803804",
                           "Selbständige Arbeit: Gewinn aus weiteren Beteiligungen angegeben, ohne Angabe der Gesellschaft, des Finanzamts und der Steuernummer ($#LfdNr.AnlageNBez$)."};
    // Row-wise companion of S_Selbstaendige_Arbeit_Gewinn_6: each row with 0803804 needs 0803701
    // in that row.
    static const List gegeben = fields({"0803804"}, i, r);
    static const List fehlend = fields({"0803701"}, i, r);
    jeAnlage(ctx, index, rule, kZeilen99, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

void R_quor_10_2018::S_Selbstaendige_Arbeit_Gewinn_8(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/S/Gewinn/S_Selbstaendige_Arbeit_Gewinn_8", kFehler,
                           "1946", "0803802",
                           "Selbständige Arbeit: Die angegebene Summe des Gewinns aus weiteren Beteiligungen stimmt nicht mit der sich rechnerisch ergebenden Summe der erklärten Einzelbeträge überein ($#LfdNr.AnlageNBez$)."};
    static const TotalAndItems summe{field("0803802", i, 1), fields({"0803804"}, i, span(1, 99))};
    // kDiff5 is passed to totalDiffersFromItems, as in the other sum checks except
    // S_Selbstaendige_Arbeit_Gewinn_4.
    summeWeichtAb(ctx, index, rule, kZeile1, summe, kDiff5);
}

void R_quor_10_2018::S_Selbstaendige_Arbeit_Gewinn_9(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/S/Gewinn/S_Selbstaendige_Arbeit_Gewinn_9", kFehler,
                           "1985", "0803906",
                           "Selbständige Arbeit: Die angegebene Summe des Gewinns aus Gesellschaften / Gemeinschaften / ähnlichen Modellen im Sinne des § 15b EStG stimmt nicht mit der sich rechnerisch ergebenden Summe der erklärten Einzelbeträge überein ($#LfdNr.AnlageNBez$)."};
    // The total 0803906 is compared with the items 0803908, the same pair as in
    // S_Selbstaendige_Arbeit_Gewinn_2420.
    static const TotalAndItems summe{field("0803906", i, 1), fields({"0803908"}, i, span(1, 99))};
    summeWeichtAb(ctx, index, rule, kZeile1, summe, kDiff5);
}

void R_quor_10_2018::S_Selbstaendige_Arbeit_Sonstiges_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/S/Sonstiges/S_Selbstaendige_Arbeit_Sonstiges_1", kFehler,
                           "2003", "0805301",
                           "Die Aufwandsentschädigung, der Gesamtbetrag und der steuerfrei behandelte Betrag (gegebenenfalls mit Wert \"0\") müssen gemeinsam angegeben werden ($#LfdNr.AnlageNBez$)."};
    // Three fields form the group, checked per row over rows 1 to 99. A row with one or two of
    // them filled is reported, while a row with all three filled or all three empty is not.
    static const List paar = fields({"0805301", "0805302", "0805303"}, i, r);
    jeAnlage(ctx, index, rule, kZeilen99, present(ctx, partlyOf(paar)));
}

// Checks the difference between the total amount and the tax-free amount in each row of the 99-row
// line. A row where the two differ must name the lines holding the difference in 0805304.
void R_quor_10_2018::S_Selbstaendige_Arbeit_Sonstiges_2(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/S/Sonstiges/S_Selbstaendige_Arbeit_Sonstiges_2", kFehler,
                           "2005", "0805302",
                           "Da der Gesamtbetrag und der steuerfrei behandelte Betrag sich unterscheiden geben Sie bitte an, in welchen Zeilen / welcher Zeile der Differenzbetrag enthalten ist ($#LfdNr.AnlageNBez$)."};
    static const List gesamt = fields({"0805302"}, i, r);
    static const List steuerfrei = fields({"0805303"}, i, r);
    // The Lists serve the presence checks, while these two templates address the same fields for
    // getNumber. They use the same field codes and row argument r as gesamt and steuerfrei.
    static const RtIdentifierTemplate gesamtbetrag = field("0805302", i, r);
    static const RtIdentifierTemplate steuerfreiBetrag = field("0805303", i, r);
    static const List zeilen = fields({"0805304"}, i, r);
    jeAnlage(ctx, index, rule, kZeilen99, [&](const IterationState& p) {
        // The test returns false unless both amounts are present, so getNumber and compareNumbers
        // run only on rows holding both. A row with just one of them is left to
        // S_Selbstaendige_Arbeit_Sonstiges_1.
        if (!holds(ctx.allPresent(p, gesamt)) || !holds(ctx.allPresent(p, steuerfrei))) return false;
        const ZRVRationalNumber a = ctx.getNumber(p, gesamtbetrag);
        const ZRVRationalNumber b = ctx.getNumber(p, steuerfreiBetrag);
        // Example: row 4 with total 1200, tax-free 800 and no 0805304 is reported. The same row
        // with 0805304 filled, or with both amounts at 800, is not reported.
        return holds(ctx.compareNumbers(kNe, a, b)) && holds(ctx.nonePresent(p, zeilen));
    });
}

} // namespace quor_10_2018
