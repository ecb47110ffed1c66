// Further provision expenses, five kinds of insurance: every single amount with its designation
// (per row), the single amounts against the declared total, and single amounts without a total.

#include <string>
#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/VOR_AV/VorAV.h"

namespace quor_10_2018 {

using namespace kit;
using namespace vor_av;

namespace {

// The declared total against the exact sum of its single amounts.
void summeWeichtAb(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                   const TotalAndItems& summe) {
    // The single point only. The TotalAndItems carries the total and all 50 item rows, so one
    // evaluation compares the total with the sum of every item. The rule is reported when the
    // kit's comparison under kNe finds them unequal.
    pruefe(ctx, index, rule, einPunkt, [&](const IterationState& p) { return totalDiffersFromItems(ctx, p, summe, kNe); });
}

} // namespace

// Row rule over rows 1 to at most 50, narrowed to index. A row is reported when its field in a is
// absent while its field in b is present. A row with neither field passes, as does a row with
// both.
void R_quor_10_2018::Vorsorgeaufwendungen_4(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Weitere_sonstige_Vorsorgeaufwendungen/Vorsorgeaufwendungen_4", kFehler, "950101", "2001401",
                           "Bei den Versicherungen gegen Arbeitslosigkeit wurden Einzelbeträge erklärt. Bitte geben Sie zu jedem Einzelbetrag auch die zugehörige Versicherungsbezeichnung an ($#1$. Angabemöglichkeit)."};
    // Both lists use the same row template, so each test looks at the same row of the table that
    // the iteration state points to.
    static const List a = fields({"2001401"}, 1, r), b = fields({"2001402"}, 1, r);
    pruefe(ctx, index, rule, zeilenBis(50), present(ctx, noneOf(a), allOf(b)));
}

// Same per-row pairing for 2001501 and 2001502.
void R_quor_10_2018::Vorsorgeaufwendungen_5(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Weitere_sonstige_Vorsorgeaufwendungen/Vorsorgeaufwendungen_5", kFehler, "950201", "2001501",
                           "Bei den freiwilligen eigenständigen Erwerbs- und Berufsunfähigkeitsversicherungen wurden Einzelbeträge erklärt. Bitte geben Sie zu jedem Einzelbetrag auch die zugehörige Versicherungsbezeichnung an ($#1$. Angabemöglichkeit)."};
    // The cap of 50 here matches span(1, 50) in the matching total rule Vorsorgeaufwendungen_16,
    // so the rows checked one by one are the rows that get summed.
    static const List a = fields({"2001501"}, 1, r), b = fields({"2001502"}, 1, r);
    pruefe(ctx, index, rule, zeilenBis(50), present(ctx, noneOf(a), allOf(b)));
}

// Same per-row pairing for 2001801 and 2001802.
void R_quor_10_2018::Vorsorgeaufwendungen_8(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Weitere_sonstige_Vorsorgeaufwendungen/Vorsorgeaufwendungen_8", kFehler, "950501", "2001801",
                           "Bei den Unfall- und Haftpflichtversicherungen sowie Risikoversicherungen, die nur für den Todesfall eine Leistung vorsehen, wurden Einzelbeträge erklärt. Bitte geben Sie zu jedem Einzelbetrag auch die zugehörige Versicherungsbezeichnung an ($#1$. Angabemöglichkeit)."};
    static const List a = fields({"2001801"}, 1, r), b = fields({"2001802"}, 1, r);
    pruefe(ctx, index, rule, zeilenBis(50), present(ctx, noneOf(a), allOf(b)));
}

// Same per-row pairing for 2001901 and 2001902.
void R_quor_10_2018::Vorsorgeaufwendungen_9(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Weitere_sonstige_Vorsorgeaufwendungen/Vorsorgeaufwendungen_9", kFehler, "950601", "2001901",
                           "Bei den Rentenversicherungen mit Kapitalwahlrecht und Kapitallebensversicherungen mit mindestens 12 Jahren Laufzeit und Laufzeitbeginn sowie erster Beitragszahlung vor dem 1.1.2005 wurden Einzelbeträge erklärt. Bitte geben Sie zu jedem Einzelbetrag auch die zugehörige Versicherungsbezeichnung an ($#1$. Angabemöglichkeit)."};
    static const List a = fields({"2001901"}, 1, r), b = fields({"2001902"}, 1, r);
    pruefe(ctx, index, rule, zeilenBis(50), present(ctx, noneOf(a), allOf(b)));
}

// Same per-row pairing for 2002001 and 2002002.
void R_quor_10_2018::Vorsorgeaufwendungen_10(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Weitere_sonstige_Vorsorgeaufwendungen/Vorsorgeaufwendungen_10", kFehler, "950701", "2002001",
                           "Bei den Rentenversicherungen ohne Kapitalwahlrecht mit Laufzeitbeginn und erster Beitragszahlung vor dem 1.1.2005 wurden Einzelbeträge erklärt. Bitte geben Sie zu jedem Einzelbetrag auch die zugehörige Versicherungsbezeichnung an ($#1$. Angabemöglichkeit)."};
    static const List a = fields({"2002001"}, 1, r), b = fields({"2002002"}, 1, r);
    pruefe(ctx, index, rule, zeilenBis(50), present(ctx, noneOf(a), allOf(b)));
}

// Total 2001403 against the sum of 2001402 over rows 1 to 50. These are the items that
// Vorsorgeaufwendungen_4 checks row by row.
void R_quor_10_2018::Vorsorgeaufwendungen_15(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Weitere_sonstige_Vorsorgeaufwendungen/Vorsorgeaufwendungen_15", kFehler, "950830", "2001403",
                           "Die bei den Versicherungen gegen Arbeitslosigkeit angegebenen Einzelwerte ergeben in der Summe nicht den erklärten Gesamtbetrag."};
    // The total is a single field at (1, 1), and the items span rows 1 to 50 of instance 1.
    // Changing one cap without the other would leave rows checked but not summed, or summed but
    // not checked.
    static const TotalAndItems summe{field("2001403"), fields({"2001402"}, 1, span(1, 50))};
    summeWeichtAb(ctx, index, rule, summe);
}

// Total 2001503 against the items 2001502, rows 1 to 50.
void R_quor_10_2018::Vorsorgeaufwendungen_16(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Weitere_sonstige_Vorsorgeaufwendungen/Vorsorgeaufwendungen_16", kFehler, "950835", "2001503",
                           "Die bei den freiwilligen eigenständigen Erwerbs- und Berufsunfähigkeitsversicherungen angegebenen Einzelwerte ergeben in der Summe nicht den erklärten Gesamtbetrag."};
    static const TotalAndItems summe{field("2001503"), fields({"2001502"}, 1, span(1, 50))};
    summeWeichtAb(ctx, index, rule, summe);
}

// Total 2001803 against the items 2001802, rows 1 to 50.
void R_quor_10_2018::Vorsorgeaufwendungen_19(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Weitere_sonstige_Vorsorgeaufwendungen/Vorsorgeaufwendungen_19", kFehler, "950850", "2001803",
                           "Die bei den Unfall- und Haftpflichtversicherungen sowie Risikoversicherungen, die nur für den Todesfall eine Leistung vorsehen, angegebenen Einzelwerte ergeben in der Summe nicht den erklärten Gesamtbetrag."};
    static const TotalAndItems summe{field("2001803"), fields({"2001802"}, 1, span(1, 50))};
    summeWeichtAb(ctx, index, rule, summe);
}

// Total 2001903 against the items 2001902, rows 1 to 50.
void R_quor_10_2018::Vorsorgeaufwendungen_20(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Weitere_sonstige_Vorsorgeaufwendungen/Vorsorgeaufwendungen_20", kFehler, "950855", "2001903",
                           "Die bei den Rentenversicherungen mit Kapitalwahlrecht und den Kapitallebensversicherungen mit mindestens 12 Jahren Laufzeit und Laufzeitbeginn sowie erster Beitragszahlung vor dem 1.1.2005 angegebenen Einzelwerte ergeben in der Summe nicht den erklärten Gesamtbetrag."};
    static const TotalAndItems summe{field("2001903"), fields({"2001902"}, 1, span(1, 50))};
    summeWeichtAb(ctx, index, rule, summe);
}

// Total 2002003 against the items 2002002, rows 1 to 50.
void R_quor_10_2018::Vorsorgeaufwendungen_21(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Weitere_sonstige_Vorsorgeaufwendungen/Vorsorgeaufwendungen_21", kFehler, "950860", "2002003",
                           "Die bei den Rentenversicherungen ohne Kapitalwahlrecht mit Laufzeitbeginn und erster Beitragszahlung vor dem 1.1.2005 angegebenen Einzelwerte ergeben in der Summe nicht den erklärten Gesamtbetrag."};
    static const TotalAndItems summe{field("2002003"), fields({"2002002"}, 1, span(1, 50))};
    summeWeichtAb(ctx, index, rule, summe);
}

// The single point, with a table-wide list. The rule is reported when any of rows 1 to 50 of
// 2001402 holds a value and the total 2001403 is absent. Example: only row 7 is filled and no
// total is given, so the rule is reported. Once a total is present, Vorsorgeaufwendungen_15
// compares the two instead.
void R_quor_10_2018::Vorsorgeaufwendungen_26(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Weitere_sonstige_Vorsorgeaufwendungen/Vorsorgeaufwendungen_26", kFehler, "950890", "2001402",
                           "Es wurden Einzelwerte zu den Versicherungen gegen Arbeitslosigkeit angegeben, der Gesamtbetrag wurde jedoch nicht erklärt."};
    // a is built with list and an explicit span rather than the row template, because this rule is
    // not walked row by row. anyOf must see all 50 rows from the one point.
    static const List a = list({field("2001402", 1, span(1, 50))}), b = fields({"2001403"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, anyOf(a), noneOf(b)));
}

// Items 2001502 over rows 1 to 50 without the total 2001503.
void R_quor_10_2018::Vorsorgeaufwendungen_27(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Weitere_sonstige_Vorsorgeaufwendungen/Vorsorgeaufwendungen_27", kFehler, "950895", "2001502",
                           "Es wurden Einzelwerte zu freiwilligen eigenständigen Erwerbs- und Berufsunfähigkeitsversicherungen angegeben, der Gesamtbetrag wurde jedoch nicht erklärt."};
    static const List a = list({field("2001502", 1, span(1, 50))}), b = fields({"2001503"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, anyOf(a), noneOf(b)));
}

// Items 2001802 over rows 1 to 50 without the total 2001803.
void R_quor_10_2018::Vorsorgeaufwendungen_30(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Weitere_sonstige_Vorsorgeaufwendungen/Vorsorgeaufwendungen_30", kFehler, "950910", "2001802",
                           "Es wurden Einzelwerte zu den Unfall- und Haftpflichtversicherungen sowie zu Risikoversicherungen, die nur für den Todesfall eine Leistung vorsehen, angegeben, der Gesamtbetrag wurde jedoch nicht erklärt."};
    static const List a = list({field("2001802", 1, span(1, 50))}), b = fields({"2001803"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, anyOf(a), noneOf(b)));
}

// Items 2001902 over rows 1 to 50 without the total 2001903.
void R_quor_10_2018::Vorsorgeaufwendungen_31(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Weitere_sonstige_Vorsorgeaufwendungen/Vorsorgeaufwendungen_31", kFehler, "950915", "2001902",
                           "Es wurden Einzelwerte zu den Rentenversicherungen mit Kapitalwahlrecht und Kapitallebensversicherungen mit mindestens 12 Jahren Laufzeit und Laufzeitbeginn sowie erster Beitragszahlung vor dem 1.1.2005 angegeben, der Gesamtbetrag wurde jedoch nicht erklärt."};
    static const List a = list({field("2001902", 1, span(1, 50))}), b = fields({"2001903"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, anyOf(a), noneOf(b)));
}

// Items 2002002 over rows 1 to 50 without the total 2002003.
void R_quor_10_2018::Vorsorgeaufwendungen_32(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Weitere_sonstige_Vorsorgeaufwendungen/Vorsorgeaufwendungen_32", kFehler, "950920", "2002002",
                           "Es wurden Einzelwerte zu den Rentenversicherungen ohne Kapitalwahlrecht mit Laufzeitbeginn und erster Beitragszahlung vor dem 1.1.2005 angegeben, der Gesamtbetrag wurde jedoch nicht erklärt."};
    static const List a = list({field("2002002", 1, span(1, 50))}), b = fields({"2002003"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, anyOf(a), noneOf(b)));
}

} // namespace quor_10_2018
