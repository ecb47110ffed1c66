// Form V_Z, other income: the persons' income from subletting rented rooms, from letting undeveloped
// land, other immovable property and collections of assets and from licensing rights, and income
// eligible under § 34 Absatz 2 EStG. Single amounts without the person's sum, the sum against its
// single amounts, and single amounts of a row without the row's designation or origin.

#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/V/AnlageV.h"

namespace quor_10_2018 {

using namespace kit;
using namespace anlage_v;

// ---- Single amounts without the person's sum ------------------------------------------------------

void R_quor_10_2018::Summenpruefung_180356(MainValidatorController& ctx, const std::vector<int>& index) {
    // Person A's message adds Gesellschaft to the persons and person B's does not; the rule is
    // reported on the sum field 0702601, the one found missing.
    static const Rule rule{"/V_Z/Andere_Einkuenfte/Steuerpflichtige_Person_Ehemann/Summenpruefung_180356", kFehler, "180356", "0702601",
                           "Es wurden Einzelbeträge zu Anteilen an Einkünften aus Untervermietung von gemieteten Räumen angegeben, die Summe dieser Einzelbeträge wurde jedoch nicht angegeben (steuerpflichtige Person / Ehemann / Person A / Gesellschaft)."};
    // The single amounts span indices 1 to 99 while the sum sits at the fixed index 1, so one sum
    // stands for up to 99 single amounts.
    static const List einzelbetraege = fields({"0702604"}, 1, span(1, 99)), summe = fields({"0702601"}, 1, 1);
    // With anyOf, one filled amount among the 99 is enough to require the sum; with no amounts the
    // check stays silent even if a sum is entered. It passes einPunkt, whereas the row checks
    // further down pass zeilenVZ(upTo(99)).
    pruefe(ctx, index, rule, einPunkt, present(ctx, anyOf(einzelbetraege), noneOf(summe)));
}

void R_quor_10_2018::Summenpruefung_180357(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V_Z/Andere_Einkuenfte/Ehefrau/Summenpruefung_180357", kFehler, "180357", "0702602",
                           "Es wurden Einzelbeträge zu Anteilen an Einkünften aus Untervermietung von gemieteten Räumen angegeben, die Summe dieser Einzelbeträge wurde jedoch nicht angegeben (Ehefrau / Person B)."};
    // Person B's amounts 0702605 and sum 0702602 parallel person A's 0702604 and 0702601, and both
    // amount fields appear together in the row list of V_Andere_Einkuenfte_32.
    static const List einzelbetraege = fields({"0702605"}, 1, span(1, 99)), summe = fields({"0702602"}, 1, 1);
    pruefe(ctx, index, rule, einPunkt, present(ctx, anyOf(einzelbetraege), noneOf(summe)));
}

void R_quor_10_2018::Summenpruefung_180358(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V_Z/Andere_Einkuenfte/Steuerpflichtige_Person_Ehemann/Summenpruefung_180358", kFehler, "180358", "0702701",
                           "Es wurden Einzelbeträge zu Einkünften aus Vermietung und Verpachtung unbebauter Grundstücke, von anderem unbeweglichen Vermögen, von Sachinbegriffen sowie aus Überlassung von Rechten erklärt, die Summe dieser Einzelbeträge wurde jedoch nicht angegeben (steuerpflichtige Person / Ehemann / Person A / Gesellschaft)."};
    // The pattern is the same for letting undeveloped land and the like: amounts 0702704 at
    // indices 1 to 99 require the sum 0702701 at index 1.
    static const List einzelbetraege = fields({"0702704"}, 1, span(1, 99)), summe = fields({"0702701"}, 1, 1);
    pruefe(ctx, index, rule, einPunkt, present(ctx, anyOf(einzelbetraege), noneOf(summe)));
}

void R_quor_10_2018::Summenpruefung_180359(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V_Z/Andere_Einkuenfte/Ehefrau/Summenpruefung_180359", kFehler, "180359", "0702702",
                           "Es wurden Einzelbeträge zu Einkünften aus Vermietung und Verpachtung unbebauter Grundstücke, von anderem unbeweglichen Vermögen, von Sachinbegriffen sowie aus Überlassung von Rechten erklärt, die Summe dieser Einzelbeträge wurde jedoch nicht angegeben (Ehefrau / Person B)."};
    static const List einzelbetraege = fields({"0702705"}, 1, span(1, 99)), summe = fields({"0702702"}, 1, 1);
    pruefe(ctx, index, rule, einPunkt, present(ctx, anyOf(einzelbetraege), noneOf(summe)));
}

void R_quor_10_2018::Summenpruefung_180363(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V_Z/Andere_Einkuenfte/Steuerpflichtige_Person_Ehemann/Summenpruefung_180363", kFehler, "180363", "0702901",
                           "Es wurden Einzelbeträge zu begünstigten Einkünften nach § 34 Absatz 2 EStG angegeben, die Summe dieser Einzelbeträge wurde jedoch nicht angegeben (steuerpflichtige Person / Ehemann / Person A / Gesellschaft)."};
    static const List einzelbetraege = fields({"0702904"}, 1, span(1, 99)), summe = fields({"0702901"}, 1, 1);
    // For eligible income under § 34 Absatz 2 the pattern is the same, but the origin row check
    // below uses allOf on one amount field per person instead of anyOf over both persons.
    pruefe(ctx, index, rule, einPunkt, present(ctx, anyOf(einzelbetraege), noneOf(summe)));
}

void R_quor_10_2018::Summenpruefung_180364(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V_Z/Andere_Einkuenfte/Ehefrau/Summenpruefung_180364", kFehler, "180364", "0702902",
                           "Es wurden Einzelbeträge zu begünstigten Einkünften nach § 34 Absatz 2 EStG angegeben, die Summe dieser Einzelbeträge wurde jedoch nicht angegeben (Ehefrau / Person B)."};
    static const List einzelbetraege = fields({"0702905"}, 1, span(1, 99)), summe = fields({"0702902"}, 1, 1);
    pruefe(ctx, index, rule, einPunkt, present(ctx, anyOf(einzelbetraege), noneOf(summe)));
}

// ---- The person's sum against its single amounts ----------------------------------------------------

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_Z_133(MainValidatorController& ctx, const std::vector<int>& index) {
    // Rule codes do not match name suffixes: the six total checks run from 180224 to 180229 for
    // suffixes 133 to 138.
    static const Rule rule{"/V_Z/Andere_Einkuenfte/Steuerpflichtige_Person_Ehemann/V_Summenpruefung_auf_Anlage_V_Z_133", kFehler, "180224", "0702601",
                           "Die sich rechnerisch ergebende Summe aus den erklärten Einzelbeträgen zu Anteilen an Einkünften aus Untervermietung von gemieteten Räumen stimmt nicht mit der angegebenen Summe überein (steuerpflichtige Person / Ehemann / Person A / Gesellschaft)."};
    // TotalAndItems pairs the declared total, 0702601 at index 1, with the items 0702604 over
    // indices 1 to 99. These are the same fields as in Summenpruefung_180356, which only checks
    // that the total exists.
    static const TotalAndItems summe{field("0702601", 1, 1), fields({"0702604"}, 1, span(1, 99))};
    // summeWeichtAb compares the declared total with the sum of the items, using the allowance
    // kDiff5 shared by all six checks. For example, items 120 and 80 sum to 200, so a declared 200
    // agrees; how close to 200 a different total may be depends on kDiff5.
    summeWeichtAb(ctx, index, rule, einPunkt, summe, kDiff5);
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_Z_134(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V_Z/Andere_Einkuenfte/Ehefrau/V_Summenpruefung_auf_Anlage_V_Z_134", kFehler, "180225", "0702602",
                           "Die sich rechnerisch ergebende Summe aus den erklärten Einzelbeträgen zu Anteilen an Einkünften aus Untervermietung von gemieteten Räumen stimmt nicht mit der angegebenen Summe überein (Ehefrau / Person B)."};
    // Person B's total 0702602 is checked against items 0702605, mirroring person A's 0702601 and
    // 0702604.
    static const TotalAndItems summe{field("0702602", 1, 1), fields({"0702605"}, 1, span(1, 99))};
    summeWeichtAb(ctx, index, rule, einPunkt, summe, kDiff5);
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_Z_135(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V_Z/Andere_Einkuenfte/Steuerpflichtige_Person_Ehemann/V_Summenpruefung_auf_Anlage_V_Z_135", kFehler, "180226", "0702701",
                           "Die sich rechnerisch ergebende Summe aus den erklärten Einzelbeträgen zu Einkünften aus Vermietung und Verpachtung unbebauter Grundstücke, von anderem unbeweglichen Vermögen, von Sachinbegriffen sowie aus Überlassung von Rechten stimmt nicht mit der angegebenen Summe überein (steuerpflichtige Person / Ehemann / Person A / Gesellschaft)."};
    // For other lettings the total 0702701 is matched against items 0702704, the same fields that
    // Summenpruefung_180358 uses.
    static const TotalAndItems summe{field("0702701", 1, 1), fields({"0702704"}, 1, span(1, 99))};
    summeWeichtAb(ctx, index, rule, einPunkt, summe, kDiff5);
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_Z_136(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V_Z/Andere_Einkuenfte/Ehefrau/V_Summenpruefung_auf_Anlage_V_Z_136", kFehler, "180227", "0702702",
                           "Die sich rechnerisch ergebende Summe aus den erklärten Einzelbeträgen zu Einkünften aus Vermietung und Verpachtung unbebauter Grundstücke, von anderem unbeweglichen Vermögen, von Sachinbegriffen sowie aus Überlassung von Rechten stimmt nicht mit der angegebenen Summe überein (Ehefrau / Person B)."};
    static const TotalAndItems summe{field("0702702", 1, 1), fields({"0702705"}, 1, span(1, 99))};
    summeWeichtAb(ctx, index, rule, einPunkt, summe, kDiff5);
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_Z_137(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V_Z/Andere_Einkuenfte/Steuerpflichtige_Person_Ehemann/V_Summenpruefung_auf_Anlage_V_Z_137", kFehler, "180228", "0702901",
                           "Die sich rechnerisch ergebende Summe aus den erklärten Einzelbeträgen zu begünstigten Einkünften nach § 34 Absatz 2 EStG stimmt nicht mit der angegebenen Summe überein (steuerpflichtige Person / Ehemann / Person A / Gesellschaft)."};
    // Person A's eligible-income total 0702901 is matched against items 0702904, the fields of
    // Summenpruefung_180363.
    static const TotalAndItems summe{field("0702901", 1, 1), fields({"0702904"}, 1, span(1, 99))};
    summeWeichtAb(ctx, index, rule, einPunkt, summe, kDiff5);
}

void R_quor_10_2018::V_Summenpruefung_auf_Anlage_V_Z_138(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V_Z/Andere_Einkuenfte/Ehefrau/V_Summenpruefung_auf_Anlage_V_Z_138", kFehler, "180229", "0702902",
                           "Die sich rechnerisch ergebende Summe aus den erklärten Einzelbeträgen zu begünstigten Einkünften nach § 34 Absatz 2 EStG stimmt nicht mit der angegebenen Summe überein (Ehefrau / Person B)."};
    static const TotalAndItems summe{field("0702902", 1, 1), fields({"0702905"}, 1, span(1, 99))};
    summeWeichtAb(ctx, index, rule, einPunkt, summe, kDiff5);
}

// ---- Single amounts of a row without the row's designation ----------------------------------------

void R_quor_10_2018::V_Andere_Einkuenfte_32(MainValidatorController& ctx, const std::vector<int>& index) {
    // One rule covers both persons, so its path has no person segment and the message names no
    // person; it is reported on the designation field 0702603.
    static const Rule rule{"/V_Z/Andere_Einkuenfte/V_Andere_Einkuenfte_32", kFehler, "2652", "0702603",
                           "Einkünfte aus Untervermietung von gemieteten Räumen angegeben (Einzelaufstellung), ohne Angabe der Bezeichnung der gemieteten Räume."};
    // Both lists use the row variable r instead of a fixed index or span, so either person's
    // amount in a row is paired with the designation of that same row.
    static const List einzelbetraege = fields({"0702604", "0702605"}, 1, r), bezeichnung = fields({"0702603"}, 1, r);
    // zeilenVZ(upTo(99)) takes the place of einPunkt, so the check runs row by row up to 99. A row
    // with person A's amount, person B's amount or both, and no designation, is flagged; an empty
    // row passes.
    pruefe(ctx, index, rule, zeilenVZ(upTo(99)), present(ctx, anyOf(einzelbetraege), noneOf(bezeichnung)));
}

void R_quor_10_2018::V_Andere_Einkuenfte_33(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V_Z/Andere_Einkuenfte/V_Andere_Einkuenfte_33", kFehler, "2653", "0702703",
                           "Einkünfte aus Vermietung und Verpachtung unbebauter Grundstücke, von anderem unbeweglichen Vermögen, von Sachinbegriffen sowie aus Überlassung von Rechten angegeben (Einzelaufstellung), ohne Angabe der Bezeichnung der Einkünfte."};
    // Other lettings use the same row pairing: amount 0702704 or 0702705 in row r requires
    // designation 0702703 in row r.
    static const List einzelbetraege = fields({"0702704", "0702705"}, 1, r), bezeichnung = fields({"0702703"}, 1, r);
    pruefe(ctx, index, rule, zeilenVZ(upTo(99)), present(ctx, anyOf(einzelbetraege), noneOf(bezeichnung)));
}

// ---- A person's eligible income of a row without the row's origin -----------------------------------

void R_quor_10_2018::V_Beguenstigte_Einkuenfte_34(MainValidatorController& ctx, const std::vector<int>& index) {
    // Unlike codes 2652 and 2653, the eligible-income check is split by person, yet both parts
    // report on the shared origin field 0702903.
    static const Rule rule{"/V_Z/Andere_Einkuenfte/V_Beguenstigte_Einkuenfte_34", kFehler, "2654", "0702903",
                           "Begünstigte Einkünfte nach § 34 Absatz 2 EStG angegeben, ohne zu erklären woher diese stammen (steuerpflichtige Person / Ehemann / Person A / Gesellschaft)."};
    static const List einzelbetrag = fields({"0702904"}, 1, r), herkunft = fields({"0702903"}, 1, r);
    // A row is flagged when person A's amount in row r is present and the origin in that row is
    // not; an origin with no amount passes.
    pruefe(ctx, index, rule, zeilenVZ(upTo(99)), present(ctx, allOf(einzelbetrag), noneOf(herkunft)));
}

void R_quor_10_2018::V_Beguenstigte_Einkuenfte_35(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/V_Z/Andere_Einkuenfte/V_Beguenstigte_Einkuenfte_35", kFehler, "2655", "0702903",
                           "Begünstigte Einkünfte nach § 34 Absatz 2 EStG angegeben, ohne zu erklären woher diese stammen (Ehefrau / Person B)."};
    // Person B's amount 0702905 is checked against the same origin field 0702903 as person A's, so
    // one origin in a row serves both persons' amounts.
    static const List einzelbetrag = fields({"0702905"}, 1, r), herkunft = fields({"0702903"}, 1, r);
    pruefe(ctx, index, rule, zeilenVZ(upTo(99)), present(ctx, allOf(einzelbetrag), noneOf(herkunft)));
}

} // namespace quor_10_2018
