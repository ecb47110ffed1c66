// Work expenses on pension income. Form R takes them for nine kinds of income separately (lines
// 54 to 62 of the form): rows with a kind of expense and an amount, and the sum of the amounts.
// Five families hold the three fields of a line against one another, one member per line.

#include <array>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/R/Renten.h"

namespace quor_10_2018 {

using namespace kit;
using namespace anlage_r;

namespace {

// The fields of one line: kinds of expense and amounts in rows 1 to 99, the sum in row 1.
struct Zeile {
    // The instance is the point's own (i), so person A's sum is never read while person B's
    // instance is tested.
    Feld summe;
    // Spans rows 1 to 99 of the same instance, so anyPresent and getSumme see every row at once,
    // not only the visited one.
    List einzelwerte;         // the amounts of every row
    // Read at the visited row r, for rule D, which pairs it with artDerZeile of the same row.
    List einzelwertDerZeile;  // the amount of the point's row
    List artDerZeile;         // the kind of expense of the point's row
    // Only row 1 of the kinds is read here.
    List artInZeile1;         // the kind of expense of row 1
    List arten;               // the kinds of expense of every row
    // Built from summe.l and einzelwerte, so noneOf over it in rule E needs the sum and all 99
    // amount rows empty.
    List summeUndEinzelwerte; // the sum, then the amounts of every row
    // Members are built in declaration order, so summe and einzelwerte exist before
    // summeUndEinzelwerte is built from them; declaring that list above them would make it read
    // unbuilt lists.
    Zeile(const char* art, const char* einzelwert, const char* summe_)
        : summe(summe_, i, 1),
          einzelwerte(fields({einzelwert}, i, span(1, 99))),
          einzelwertDerZeile(fields({einzelwert}, i, r)),
          artDerZeile(fields({art}, i, r)),
          artInZeile1(fields({art}, i, 1)),
          arten(fields({art}, i, span(1, 99))),
          summeUndEinzelwerte(concat(summe.l, einzelwerte)) {}
};

// Line 54 to 62 of the form: kind of expense, amount, sum.
const Zeile& zeile(int nr) {
    // Each entry gives kind, amount and sum in constructor order; the array is built on the first
    // call and shared by all 45 rules below.
    static const std::array<Zeile, 9> zeilen{{
        {"1804901", "1804902", "1804903"}, // 54 amounts of life annuities
        {"1805101", "1805102", "1805103"}, // 55 back payments on life annuities
        {"1805301", "1805302", "1805303"}, // 56 benefits under numbers 1, 7, 8, 10, 9c, 9d
        {"1805304", "1805306", "1805305"}, // 57 pension fund, number 2 (the sum before the amount)
        {"1805104", "1805105", "1805106"}, // 58 benefits under numbers 4, 5, 6, 9a, 9b
        {"1805501", "1805502", "1805503"}, // 59 dissolution, one-off taxation
        {"1805602", "1805603", "1805604"}, // 60 dissolution, owner-occupation given up
        {"1805307", "1805308", "1805309"}, // 61 small pension settlement, back payments number 11
        {"1806201", "1806202", "1806203"}, // 62 back payments number 11 in 2, 4, 5, 6, 9a, 9b
    }};
    // nr 54 maps to slot 0 and nr 62 to slot 8; at() throws std::out_of_range for any other
    // number, e.g. 63 gives slot 9.
    return zeilen.at(static_cast<std::size_t>(nr - 54));
}

// A: the declared sum differs from the sum of the amounts, compared only while that sum is not
// negative; exact, without tolerance.
void summeWeichtAb(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, const Zeile& z) {
    // A zero built once and shared by the nine calls of this family; the amount total is held
    // against it.
    static const ZRVRationalNumber null("0");
    // only(1) visits row 1 of each person instance, so a line gives at most one finding per person
    // however many amount rows it has.
    anlageR(ctx, index, rule, kPersonen, only(1), [&](const IterationState& p) {
        // The && chain stops early, so getSumme never runs without a sum and at least one amount.
        // Example: amounts 100 and 50.50 total 150.50; a declared 150 is reported, 150.50 is not,
        // and amounts totalling -20 are never compared.
        return holds(ctx.allPresent(p, z.summe.l)) && holds(ctx.anyPresent(p, z.einzelwerte)) &&
               holds(ctx.compareNumbers(kGe, ctx.getSumme(p, z.einzelwerte), null)) &&
               holds(ctx.compareNumbers(kNe, ctx.getNumber(p, z.summe.t), ctx.getSumme(p, z.einzelwerte)));
    });
}

// B: amounts without the sum; reported at row 1 whichever rows hold the amounts.
void einzelwerteOhneSumme(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                          const Zeile& z) {
    // anyOf over rows 1 to 99 lets a single amount in any row suffice; amounts in rows 3 and 7 and
    // no sum give one finding.
    anlageR(ctx, index, rule, kPersonen, only(1), present(ctx, anyOf(z.einzelwerte), noneOf(z.summe.l)));
}

// C: a sum without any amount and without a kind of expense in row 1.
void summeOhneArt(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, const Zeile& z) {
    // A sum with amounts is left to rule A, and a sum with a kind in row 1 passes; a kind given
    // only in row 2 or later does not stop the finding.
    anlageR(ctx, index, rule, kPersonen, only(1),
            present(ctx, allOf(z.summe.l), noneOf(z.einzelwerte), noneOf(z.artInZeile1)));
}

// D: a row with an amount and no kind of expense, one finding per row.
void einzelwertOhneArt(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                       const Zeile& z) {
    // upTo(99) walks rows 1..min(R, 99), and each row is tested against its own kind, so amounts
    // in rows 2 and 5 without kinds give two findings.
    anlageR(ctx, index, rule, kPersonen, upTo(99), present(ctx, allOf(z.einzelwertDerZeile), noneOf(z.artDerZeile)));
}

// E: kinds of expense without the sum and without any amount.
void artOhneSummeUndEinzelwerte(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                                const Zeile& z) {
    // A kind next to amounts but without the sum is left to rule B; this rule fires only when the
    // sum and every amount row are empty, e.g. a kind in row 4 alone.
    anlageR(ctx, index, rule, kPersonen, only(1), present(ctx, anyOf(z.arten), noneOf(z.summeUndEinzelwerte)));
}

} // namespace

// ---- A: declared sum against the sum of the amounts -----------------------------------------

void R_quor_10_2018::R_Werbungskosten_1(MainValidatorController& ctx, const std::vector<int>& index) {
    // Slot 0: the declared sum 1804903 is held against the total of the amounts 1804902 in rows 1
    // to 99; every rule of this family reports on the sum field.
    static const Rule rule{"/R/Werbungskosten/R_Werbungskosten_1", kFehler, "908000", "1804903",
                           "Die angegebene Summe der Werbungskosten zu Rentenbeträgen aus Leibrenten stimmt nicht mit den erklärten Einzelwerten überein ($#LfdNr.AnlageNBez$)."};
    summeWeichtAb(ctx, index, rule, zeile(54));
}

void R_quor_10_2018::R_Werbungskosten_2(MainValidatorController& ctx, const std::vector<int>& index) {
    // zeile(55) picks slot 1, so the sum 1805103 is checked against the amounts 1805102; the line
    // passed and the income named in the message belong together.
    static const Rule rule{"/R/Werbungskosten/R_Werbungskosten_2", kFehler, "908001", "1805103",
                           "Die angegebene Summe der Werbungskosten zu Nachzahlungen für mehrere vorangegangene Jahre bei Leibrenten stimmt nicht mit den erklärten Einzelwerten überein ($#LfdNr.AnlageNBez$)."};
    summeWeichtAb(ctx, index, rule, zeile(55));
}

void R_quor_10_2018::R_Werbungskosten_3(MainValidatorController& ctx, const std::vector<int>& index) {
    // Slot 2: sum 1805303 against amounts 1805302, at most one finding per person instance, at row
    // 1.
    static const Rule rule{"/R/Werbungskosten/R_Werbungskosten_3", kFehler, "908002", "1805303",
                           "Die angegebene Summe der Werbungskosten zu Leistungen laut Nummer 1, 7, 8, 10, 9c oder 9d der Leistungsmitteilung stimmt nicht mit den erklärten Einzelwerten überein ($#LfdNr.AnlageNBez$)."};
    summeWeichtAb(ctx, index, rule, zeile(56));
}

void R_quor_10_2018::R_Werbungskosten_4(MainValidatorController& ctx, const std::vector<int>& index) {
    // Slot 3: the sum 1805305 carries a lower number than the amount 1805306, yet the field
    // reported is the sum.
    static const Rule rule{"/R/Werbungskosten/R_Werbungskosten_4", kFehler, "908003", "1805305",
                           "Die angegebene Summe der Werbungskosten zu Leistungen aus einem Pensionsfonds laut Nummer 2 der Leistungsmitteilung stimmt nicht mit den erklärten Einzelwerten überein ($#LfdNr.AnlageNBez$)."};
    summeWeichtAb(ctx, index, rule, zeile(57));
}

void R_quor_10_2018::R_Werbungskosten_6(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Werbungskosten/R_Werbungskosten_6", kFehler, "908006", "1805106",
                           "Die angegebene Summe der Werbungskosten zu Leistungen laut Nummer 4, 5, 6 beziehungsweise 9a oder 9b der Leistungsmitteilung stimmt nicht mit den erklärten Einzelwerten überein ($#LfdNr.AnlageNBez$)."};
    summeWeichtAb(ctx, index, rule, zeile(58));
}

void R_quor_10_2018::R_Werbungskosten_908008(MainValidatorController& ctx, const std::vector<int>& index) {
    // Slot 5: sum 1805503 against amounts 1805502; a total of exactly zero is still compared,
    // since the guard is greater-or-equal, so a declared 10 with amounts 10 and -10 is reported.
    static const Rule rule{"/R/Werbungskosten/R_Werbungskosten_908008", kFehler, "908008", "1805503",
                           "Die angegebene Summe der Werbungskosten zu Auflösungsbeträgen bei Wahl der Einmalbesteuerung des Wohnförderkontos laut Bescheid der Zentralen Zulagenstelle für Altersvermögen stimmt nicht mit den erklärten Einzelwerten überein ($#LfdNr.AnlageNBez$)."};
    summeWeichtAb(ctx, index, rule, zeile(59));
}

void R_quor_10_2018::R_Werbungskosten_908009(MainValidatorController& ctx, const std::vector<int>& index) {
    // Slot 6: sum 1805604 against amounts 1805603; the kind 1805602 plays no part in this test.
    static const Rule rule{"/R/Werbungskosten/R_Werbungskosten_908009", kFehler, "908009", "1805604",
                           "Die angegebene Summe der Werbungskosten zu Auflösungsbeträgen bei Aufgabe der Selbstnutzung oder der Reinvestitionsabsicht nach dem Beginn der Auszahlungsphase laut Bescheid der Zentralen Zulagenstelle für Altersvermögen stimmt nicht mit den erklärten Einzelwerten überein ($#LfdNr.AnlageNBez$)."};
    summeWeichtAb(ctx, index, rule, zeile(60));
}

void R_quor_10_2018::R_Werbungskosten_5(MainValidatorController& ctx, const std::vector<int>& index) {
    // The suffix of this rule's name does not follow the line order; zeile(61) alone decides the
    // fields, slot 7 with sum 1805309 and amounts 1805308.
    static const Rule rule{"/R/Werbungskosten/R_Werbungskosten_5", kFehler, "908005", "1805309",
                           "Die angegebene Summe der Werbungskosten zu Leistungen zur Abfindung einer Kleinbetragsrente laut Nummer 3 der Leistungsmitteilung sowie zu Nachzahlungen für mehrere vorangegangene Jahre laut Nummer 11 der Leistungsmitteilung, die in den Einnahmen laut Nummern 1, 7, 8, 9c, 9d, 10 der Leistungsmitteilung oder in Auflösungsbeträgen laut Bescheid der Zentralen Zulagenstelle für Altersvermögen enthalten sind, , stimmt nicht mit den erklärten Einzelwerten überein ($#LfdNr.AnlageNBez$)."};
    summeWeichtAb(ctx, index, rule, zeile(61));
}

void R_quor_10_2018::Regel_R_2018_101200060(MainValidatorController& ctx, const std::vector<int>& index) {
    // Slot 8, the last: sum 1806203 against amounts 1806202.
    static const Rule rule{"/R/Werbungskosten/Regel_R_2018_101200060", kFehler, "101200060", "1806203",
                           "Die angegebene Summe der Werbungskosten zu Nachzahlungen für mehrere vorangegangene Jahre laut Nummer 11 der Leistungsmitteilung, die in den Einnahmen laut Nummern 2, 4, 5, 6, 9a, 9b enthalten sind, stimmt nicht mit den erklärten Einzelwerten überein ($#LfdNr.AnlageNBez$)."};
    summeWeichtAb(ctx, index, rule, zeile(62));
}

// ---- B: amounts without a sum ---------------------------------------------------------------

void R_quor_10_2018::R_Werbungskosten_908500(MainValidatorController& ctx, const std::vector<int>& index) {
    // Slot 0: any amount 1804902 in rows 1 to 99 with the sum 1804903 empty; each rule of this
    // family reports on the amount field.
    static const Rule rule{"/R/Werbungskosten/R_Werbungskosten_908500", kFehler, "908500", "1804902",
                           "Es wurden Einzelwerte zu den Werbungskosten zu Rentenbeträgen aus Leibrenten erklärt, die Summe der Werbungskosten wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    einzelwerteOhneSumme(ctx, index, rule, zeile(54));
}

void R_quor_10_2018::R_Werbungskosten_908501(MainValidatorController& ctx, const std::vector<int>& index) {
    // Slot 1: amounts 1805102 without the sum 1805103; when the sum is given as well, rule A of
    // the same line checks the total instead.
    static const Rule rule{"/R/Werbungskosten/R_Werbungskosten_908501", kFehler, "908501", "1805102",
                           "Es wurden Einzelwerte zu den Werbungskosten zu Nachzahlungen für mehrere vorangegangene Jahre bei Leibrenten erklärt, die Summe der Werbungskosten wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    einzelwerteOhneSumme(ctx, index, rule, zeile(55));
}

void R_quor_10_2018::R_Werbungskosten_908502(MainValidatorController& ctx, const std::vector<int>& index) {
    // Slot 2: amounts 1805302 without the sum 1805303; whether a kind of expense is given makes no
    // difference here.
    static const Rule rule{"/R/Werbungskosten/R_Werbungskosten_908502", kFehler, "908502", "1805302",
                           "Es wurden Einzelwerte zu den Werbungskosten zu Leistungen laut Nummer 1, 7, 8, 10, 9c oder 9d der Leistungsmitteilung erklärt, die Summe der Werbungskosten wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    einzelwerteOhneSumme(ctx, index, rule, zeile(56));
}

void R_quor_10_2018::R_Werbungskosten_908503(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Werbungskosten/R_Werbungskosten_908503", kFehler, "908503", "1805306",
                           "Es wurden Einzelwerte zu den Werbungskosten zu Leistungen aus einem Pensionsfonds laut Nummer 2 der Leistungsmitteilung erklärt, die Summe der Werbungskosten wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    einzelwerteOhneSumme(ctx, index, rule, zeile(57));
}

void R_quor_10_2018::R_Werbungskosten_908506(MainValidatorController& ctx, const std::vector<int>& index) {
    // Slot 4: amounts 1805105 without the sum 1805106; the amounts' values and signs play no part,
    // only their presence.
    static const Rule rule{"/R/Werbungskosten/R_Werbungskosten_908506", kFehler, "908506", "1805105",
                           "Es wurden Einzelwerte zu den Werbungskosten zu Leistungen laut Nummer 4, 5, 6 beziehungsweise 9a oder 9b der Leistungsmitteilung erklärt, die Summe der Werbungskosten wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    einzelwerteOhneSumme(ctx, index, rule, zeile(58));
}

void R_quor_10_2018::R_Werbungskosten_908508(MainValidatorController& ctx, const std::vector<int>& index) {
    // Slot 5: amounts 1805502 without the sum 1805503; an amount in row 99 is caught too, as the
    // span runs to 99.
    static const Rule rule{"/R/Werbungskosten/R_Werbungskosten_908508", kFehler, "908508", "1805502",
                           "Es wurden Einzelwerte zu den Werbungskosten zu Auflösungsbeträgen bei Wahl der Einmalbesteuerung des Wohnförderkontos laut Bescheid der Zentralen Zulagenstelle für Altersvermögen erklärt, die Summe der Werbungskosten wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    einzelwerteOhneSumme(ctx, index, rule, zeile(59));
}

void R_quor_10_2018::R_Werbungskosten_908509(MainValidatorController& ctx, const std::vector<int>& index) {
    // Slot 6: amounts 1805603 without the sum 1805604; rows past 99 lie outside the span and are
    // not looked at.
    static const Rule rule{"/R/Werbungskosten/R_Werbungskosten_908509", kFehler, "908509", "1805603",
                           "Es wurden Einzelwerte zu den Werbungskosten zu Auflösungsbeträgen bei Aufgabe der Selbstnutzung oder der Reinvestitionsabsicht nach dem Beginn der Auszahlungsphase laut Bescheid der Zentralen Zulagenstelle für Altersvermögen erklärt, die Summe der Werbungskosten wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    einzelwerteOhneSumme(ctx, index, rule, zeile(60));
}

void R_quor_10_2018::R_Werbungskosten_908505(MainValidatorController& ctx, const std::vector<int>& index) {
    // Slot 7: amounts 1805308 without the sum 1805309; this rule and rule A never both fire for
    // one line, since A needs the sum given and this one needs it empty.
    static const Rule rule{"/R/Werbungskosten/R_Werbungskosten_908505", kFehler, "908505", "1805308",
                           "Es wurden Einzelwerte zu den Werbungskosten zu Leistungen zur Abfindung einer Kleinbetragsrente laut Nummer 3 der Leistungsmitteilung sowie zu Nachzahlungen für mehrere vorangegangene Jahre laut Nummer 11 der Leistungsmitteilung, die in den Einnahmen laut Nummern 1, 7, 8, 9c, 9d, 10 der Leistungsmitteilung oder in Auflösungsbeträgen laut Bescheid der Zentralen Zulagenstelle für Altersvermögen enthalten sind, erklärt, die Summe der Werbungskosten wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    einzelwerteOhneSumme(ctx, index, rule, zeile(61));
}

void R_quor_10_2018::Regel_R_2018_101200061(MainValidatorController& ctx, const std::vector<int>& index) {
    // Slot 8: amounts 1806202 without the sum 1806203.
    static const Rule rule{"/R/Werbungskosten/Regel_R_2018_101200061", kFehler, "101200061", "1806202",
                           "Es wurden Einzelwerte zu den Werbungskosten zu Nachzahlungen für mehrere vorangegangene Jahre laut Nummer 11 der Leistungsmitteilung angegeben, die in den Einnahmen laut Nummern 2, 4, 5, 6, 9a, 9b enthalten sind, die Summe der Werbungskosten wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    einzelwerteOhneSumme(ctx, index, rule, zeile(62));
}

// ---- C: a sum without amounts and without a kind of expense ---------------------------------

void R_quor_10_2018::Regel_R_2016_101200030(MainValidatorController& ctx, const std::vector<int>& index) {
    // Slot 0: the sum 1804903 alone, with no amount 1804902 in any row and no kind 1804901 in row
    // 1; every rule of this family reports on the sum field.
    static const Rule rule{"/R/Werbungskosten/Regel_R_2016_101200030", kFehler, "101200030", "1804903",
                           "Es wurde die Summe der Werbungskosten zu den Rentenbeträgen aus Leibrenten angegeben, die Art der Aufwendungen wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    summeOhneArt(ctx, index, rule, zeile(54));
}

void R_quor_10_2018::Regel_R_2016_101200032(MainValidatorController& ctx, const std::vector<int>& index) {
    // Slot 1: sum 1805103 with no amounts 1805102 and no kind 1805101 in row 1; with amounts
    // present the sum is left to rule A.
    static const Rule rule{"/R/Werbungskosten/Regel_R_2016_101200032", kFehler, "101200032", "1805103",
                           "Es wurde die Summe der Werbungskosten zu Nachzahlungen für mehrere vorangegangene Jahre bei Leibrenten angegeben, die Art der Aufwendungen wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    summeOhneArt(ctx, index, rule, zeile(55));
}

void R_quor_10_2018::Regel_R_2016_101200034(MainValidatorController& ctx, const std::vector<int>& index) {
    // Slot 2: sum 1805303, amounts 1805302, kind 1805301; a kind in row 1 without any amount is
    // enough to pass.
    static const Rule rule{"/R/Werbungskosten/Regel_R_2016_101200034", kFehler, "101200034", "1805303",
                           "Es wurde die Summe der Werbungskosten zu Leistungen laut Nummer 1, 7, 8, 10, 9c oder 9d der Leistungsmitteilung angegeben, die Art der Aufwendungen wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    summeOhneArt(ctx, index, rule, zeile(56));
}

void R_quor_10_2018::Regel_R_2016_101200036(MainValidatorController& ctx, const std::vector<int>& index) {
    // Slot 3: sum 1805305, amounts 1805306, kind 1805304 in row 1.
    static const Rule rule{"/R/Werbungskosten/Regel_R_2016_101200036", kFehler, "101200036", "1805305",
                           "Es wurde die Summe der Werbungskosten zu Leistungen aus einem Pensionsfonds laut Nummer 2 der Leistungsmitteilung angegeben, die Art der Aufwendungen wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    summeOhneArt(ctx, index, rule, zeile(57));
}

void R_quor_10_2018::Regel_R_2016_101200038(MainValidatorController& ctx, const std::vector<int>& index) {
    // Slot 4: sum 1805106, amounts 1805105, kind 1805104; a kind in row 3 only still gives a
    // finding, since only row 1 of the kinds is read.
    static const Rule rule{"/R/Werbungskosten/Regel_R_2016_101200038", kFehler, "101200038", "1805106",
                           "Es wurde die Summe der Werbungskosten zu Leistungen aus einem Pensionsfonds laut Nummer 4, 5, 6 beziehungsweise 9a oder 9b der Leistungsmitteilung angegeben, die Art der Aufwendungen wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    summeOhneArt(ctx, index, rule, zeile(58));
}

void R_quor_10_2018::Regel_R_2016_101200040(MainValidatorController& ctx, const std::vector<int>& index) {
    // Slot 5: sum 1805503, amounts 1805502, kind 1805501 in row 1.
    static const Rule rule{"/R/Werbungskosten/Regel_R_2016_101200040", kFehler, "101200040", "1805503",
                           "Es wurde die Summe der Werbungskosten zu Auflösungsbeträgen bei Wahl der Einmalbesteuerung des Wohnförderkontos laut Bescheid der Zentralen Zulagenstelle für Altersvermögen angegeben, die Art der Aufwendungen wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    summeOhneArt(ctx, index, rule, zeile(59));
}

void R_quor_10_2018::Regel_R_2016_101200042(MainValidatorController& ctx, const std::vector<int>& index) {
    // Slot 6: sum 1805604, amounts 1805603, kind 1805602 in row 1.
    static const Rule rule{"/R/Werbungskosten/Regel_R_2016_101200042", kFehler, "101200042", "1805604",
                           "Es wurde die Summe der Werbungskosten zu Auflösungsbeträgen bei Aufgabe der Selbstnutzung oder der Reinvestitionsabsicht nach dem Beginn der Auszahlungsphase laut Bescheid der Zentralen Zulagenstelle für Altersvermögen angegeben, die Art der Aufwendungen wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    summeOhneArt(ctx, index, rule, zeile(60));
}

void R_quor_10_2018::Regel_R_2016_101200044(MainValidatorController& ctx, const std::vector<int>& index) {
    // Slot 7: sum 1805309, amounts 1805308, kind 1805307 in row 1.
    static const Rule rule{"/R/Werbungskosten/Regel_R_2016_101200044", kFehler, "101200044", "1805309",
                           "Es wurde die Summe der Werbungskosten zu Leistungen zur Abfindung einer Kleinbetragsrente laut Nummer 3 der Leistungsmitteilung sowie zu Nachzahlungen für mehrere vorangegangene Jahre laut Nummer 11 der Leistungsmitteilung, die in den Einnahmen laut Nummern 1, 7, 8, 9c, 9d, 10 der Leistungsmitteilung oder in Auflösungsbeträgen laut Bescheid der Zentralen Zulagenstelle für Altersvermögen enthalten sind, angegeben, die Art der Aufwendungen wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    summeOhneArt(ctx, index, rule, zeile(61));
}

void R_quor_10_2018::Regel_R_2018_101200057(MainValidatorController& ctx, const std::vector<int>& index) {
    // Slot 8: sum 1806203, amounts 1806202, kind 1806201 in row 1.
    static const Rule rule{"/R/Werbungskosten/Regel_R_2018_101200057", kFehler, "101200057", "1806203",
                           "Es wurde die Summe der Werbungskosten zu Nachzahlungen für mehrere vorangegangene Jahre laut Nummer 11 der Leistungsmitteilung angegeben, die in den Einnahmen laut Nummern 2, 4, 5, 6, 9a, 9b enthalten sind, die Art der Aufwendungen wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    summeOhneArt(ctx, index, rule, zeile(62));
}

// ---- D: an amount without its kind of expense, row by row -----------------------------------

void R_quor_10_2018::Regel_R_2016_101200031(MainValidatorController& ctx, const std::vector<int>& index) {
    // Slot 0: for each visited row, an amount 1804902 in that row without a kind 1804901 in the
    // same row; each rule of this family reports on the amount field.
    static const Rule rule{"/R/Werbungskosten/Regel_R_2016_101200031", kFehler, "101200031", "1804902",
                           "Es wurden Werbungskosten zu den Rentenbeträgen aus Leibrenten angegeben, die Art der Aufwendungen wurde jedoch nicht angegeben ($#1$.Angabe, $#LfdNr.AnlageNBez$)."};
    einzelwertOhneArt(ctx, index, rule, zeile(54));
}

void R_quor_10_2018::Regel_R_2016_101200033(MainValidatorController& ctx, const std::vector<int>& index) {
    // Slot 1: amount 1805102 against kind 1805101 of the same row; a kind in another row does not
    // count.
    static const Rule rule{"/R/Werbungskosten/Regel_R_2016_101200033", kFehler, "101200033", "1805102",
                           "Es wurden Werbungskosten zu Nachzahlungen für mehrere vorangegangene Jahre bei Leibrenten angegeben, die Art der Aufwendungen wurde jedoch nicht angegeben ($#1$.Angabe, $#LfdNr.AnlageNBez$)."};
    einzelwertOhneArt(ctx, index, rule, zeile(55));
}

void R_quor_10_2018::Regel_R_2016_101200035(MainValidatorController& ctx, const std::vector<int>& index) {
    // Slot 2: amount 1805302 against kind 1805301; a row with a kind and no amount passes, and the
    // sum plays no part.
    static const Rule rule{"/R/Werbungskosten/Regel_R_2016_101200035", kFehler, "101200035", "1805302",
                           "Es wurden Werbungskosten zu Leistungen laut Nummer 1, 7, 8, 10, 9c oder 9d der Leistungsmitteilung angegeben, die Art der Aufwendungen wurde jedoch nicht angegeben ($#1$.Angabe, $#LfdNr.AnlageNBez$)."};
    einzelwertOhneArt(ctx, index, rule, zeile(56));
}

void R_quor_10_2018::Regel_R_2016_101200037(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Werbungskosten/Regel_R_2016_101200037", kFehler, "101200037", "1805306",
                           "Es wurden Werbungskosten zu Leistungen aus einem Pensionsfonds laut Nummer 2 der Leistungsmitteilung angegeben, die Art der Aufwendungen wurde jedoch nicht angegeben ($#1$.Angabe, $#LfdNr.AnlageNBez$)."};
    einzelwertOhneArt(ctx, index, rule, zeile(57));
}

void R_quor_10_2018::Regel_R_2016_101200039(MainValidatorController& ctx, const std::vector<int>& index) {
    // Slot 4: amount 1805105 against kind 1805104, over as many rows as the form holds, up to 99.
    static const Rule rule{"/R/Werbungskosten/Regel_R_2016_101200039", kFehler, "101200039", "1805105",
                           "Es wurden Werbungskosten zu Leistungen aus einem Pensionsfonds laut Nummer 4, 5, 6 beziehungsweise 9a oder 9b der Leistungsmitteilung angegeben, die Art der Aufwendungen wurde jedoch nicht angegeben ($#1$.Angabe, $#LfdNr.AnlageNBez$)."};
    einzelwertOhneArt(ctx, index, rule, zeile(58));
}

void R_quor_10_2018::Regel_R_2016_101200041(MainValidatorController& ctx, const std::vector<int>& index) {
    // Slot 5: amount 1805502 against kind 1805501.
    static const Rule rule{"/R/Werbungskosten/Regel_R_2016_101200041", kFehler, "101200041", "1805502",
                           "Es wurden Werbungskosten zu Auflösungsbeträgen bei Wahl der Einmalbesteuerung des Wohnförderkontos laut Bescheid der Zentralen Zulagenstelle für Altersvermögen angegeben, die Art der Aufwendungen wurde jedoch nicht angegeben ($#1$.Angabe, $#LfdNr.AnlageNBez$)."};
    einzelwertOhneArt(ctx, index, rule, zeile(59));
}

void R_quor_10_2018::Regel_R_2016_101200043(MainValidatorController& ctx, const std::vector<int>& index) {
    // Slot 6: amount 1805603 against kind 1805602.
    static const Rule rule{"/R/Werbungskosten/Regel_R_2016_101200043", kFehler, "101200043", "1805603",
                           "Es wurden Werbungskosten zu Auflösungsbeträgen bei Aufgabe der Selbstnutzung oder der Reinvestitionsabsicht nach dem Beginn der Auszahlungsphase laut Bescheid der Zentralen Zulagenstelle für Altersvermögen angegeben, die Art der Aufwendungen wurde jedoch nicht angegeben ($#1$.Angabe, $#LfdNr.AnlageNBez$)."};
    einzelwertOhneArt(ctx, index, rule, zeile(60));
}

void R_quor_10_2018::Regel_R_2016_101200045(MainValidatorController& ctx, const std::vector<int>& index) {
    // Slot 7: amount 1805308 against kind 1805307.
    static const Rule rule{"/R/Werbungskosten/Regel_R_2016_101200045", kFehler, "101200045", "1805308",
                           "Es wurden Werbungskosten zu Leistungen zur Abfindung einer Kleinbetragsrente laut Nummer 3 der Leistungsmitteilung sowie zu Nachzahlungen für mehrere vorangegangene Jahre laut Nummer 11 der Leistungsmitteilung, die in den Einnahmen laut Nummern 1, 7, 8, 9c, 9d, 10 der Leistungsmitteilung oder in Auflösungsbeträgen laut Bescheid der Zentralen Zulagenstelle für Altersvermögen enthalten sind, angegeben, die Art der Aufwendungen wurde jedoch nicht angegeben ($#1$.Angabe, $#LfdNr.AnlageNBez$)."};
    einzelwertOhneArt(ctx, index, rule, zeile(61));
}

void R_quor_10_2018::Regel_R_2018_101200058(MainValidatorController& ctx, const std::vector<int>& index) {
    // Slot 8: amount 1806202 against kind 1806201.
    static const Rule rule{"/R/Werbungskosten/Regel_R_2018_101200058", kFehler, "101200058", "1806202",
                           "Es wurden Werbungskosten zu Nachzahlungen für mehrere vorangegangene Jahre laut Nummer 11 der Leistungsmitteilung angegeben, die in den Einnahmen laut Nummern 2, 4, 5, 6, 9a, 9b enthalten sind, die Art der Aufwendungen wurde jedoch nicht angegeben ($#1$.Angabe, $#LfdNr.AnlageNBez$)."};
    einzelwertOhneArt(ctx, index, rule, zeile(62));
}

// ---- E: kinds of expense without sum and amounts --------------------------------------------

void R_quor_10_2018::Regel_R_2017_101200046(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Werbungskosten/Regel_R_2017_101200046", kFehler, "101200046", "1804903",
                           "Die Art der Aufwendungen bei den Werbungskosten und die Summe der Aufwendungen wurden nicht gemeinsam erklärt (Zeile 54, $#LfdNr.AnlageNBez$)."};
    artOhneSummeUndEinzelwerte(ctx, index, rule, zeile(54));
}

void R_quor_10_2018::Regel_R_2017_101200047(MainValidatorController& ctx, const std::vector<int>& index) {
    // Slot 1: kinds 1805101 without sum 1805103 and amounts 1805102; the line number in the
    // message must match the zeile argument.
    static const Rule rule{"/R/Werbungskosten/Regel_R_2017_101200047", kFehler, "101200047", "1805103",
                           "Die Art der Aufwendungen bei den Werbungskosten und die Summe der Aufwendungen wurden nicht gemeinsam erklärt (Zeile 55, $#LfdNr.AnlageNBez$)."};
    artOhneSummeUndEinzelwerte(ctx, index, rule, zeile(55));
}

void R_quor_10_2018::Regel_R_2017_101200048(MainValidatorController& ctx, const std::vector<int>& index) {
    // Slot 2: kinds 1805301 without sum 1805303 and amounts 1805302.
    static const Rule rule{"/R/Werbungskosten/Regel_R_2017_101200048", kFehler, "101200048", "1805303",
                           "Die Art der Aufwendungen bei den Werbungskosten und die Summe der Aufwendungen wurden nicht gemeinsam erklärt (Zeile 56, $#LfdNr.AnlageNBez$)."};
    artOhneSummeUndEinzelwerte(ctx, index, rule, zeile(56));
}

void R_quor_10_2018::Regel_R_2017_101200049(MainValidatorController& ctx, const std::vector<int>& index) {
    // Slot 3: kinds 1805304 without sum 1805305 and amounts 1805306.
    static const Rule rule{"/R/Werbungskosten/Regel_R_2017_101200049", kFehler, "101200049", "1805305",
                           "Die Art der Aufwendungen bei den Werbungskosten und die Summe der Aufwendungen wurden nicht gemeinsam erklärt (Zeile 57, $#LfdNr.AnlageNBez$)."};
    artOhneSummeUndEinzelwerte(ctx, index, rule, zeile(57));
}

void R_quor_10_2018::Regel_R_2017_101200050(MainValidatorController& ctx, const std::vector<int>& index) {
    // Slot 4: kinds 1805104 without sum 1805106 and amounts 1805105.
    static const Rule rule{"/R/Werbungskosten/Regel_R_2017_101200050", kFehler, "101200050", "1805106",
                           "Die Art der Aufwendungen bei den Werbungskosten und die Summe der Aufwendungen wurden nicht gemeinsam erklärt (Zeile 58, $#LfdNr.AnlageNBez$)."};
    artOhneSummeUndEinzelwerte(ctx, index, rule, zeile(58));
}

void R_quor_10_2018::Regel_R_2017_101200051(MainValidatorController& ctx, const std::vector<int>& index) {
    // Slot 5: kinds 1805501 without sum 1805503 and amounts 1805502.
    static const Rule rule{"/R/Werbungskosten/Regel_R_2017_101200051", kFehler, "101200051", "1805503",
                           "Die Art der Aufwendungen bei den Werbungskosten und die Summe der Aufwendungen wurden nicht gemeinsam erklärt (Zeile 59, $#LfdNr.AnlageNBez$)."};
    artOhneSummeUndEinzelwerte(ctx, index, rule, zeile(59));
}

void R_quor_10_2018::Regel_R_2017_101200052(MainValidatorController& ctx, const std::vector<int>& index) {
    // Slot 6: kinds 1805602 without sum 1805604 and amounts 1805603.
    static const Rule rule{"/R/Werbungskosten/Regel_R_2017_101200052", kFehler, "101200052", "1805604",
                           "Die Art der Aufwendungen bei den Werbungskosten und die Summe der Aufwendungen wurden nicht gemeinsam erklärt (Zeile 60, $#LfdNr.AnlageNBez$)."};
    artOhneSummeUndEinzelwerte(ctx, index, rule, zeile(60));
}

void R_quor_10_2018::Regel_R_2017_101200053(MainValidatorController& ctx, const std::vector<int>& index) {
    // Slot 7: kinds 1805307 without sum 1805309 and amounts 1805308.
    static const Rule rule{"/R/Werbungskosten/Regel_R_2017_101200053", kFehler, "101200053", "1805309",
                           "Die Art der Aufwendungen bei den Werbungskosten und die Summe der Aufwendungen wurden nicht gemeinsam erklärt (Zeile 61, $#LfdNr.AnlageNBez$)."};
    artOhneSummeUndEinzelwerte(ctx, index, rule, zeile(61));
}

// Reported on the kind of expense, not on the sum.
void R_quor_10_2018::Regel_R_2018_101200059(MainValidatorController& ctx, const std::vector<int>& index) {
    // Slot 8: kinds 1806201 without sum 1806203 and amounts 1806202; a kind with amounts but no
    // sum is not reported here.
    static const Rule rule{"/R/Werbungskosten/Regel_R_2018_101200059", kFehler, "101200059", "1806201",
                           "Die Art der Aufwendungen bei den Werbungskosten und die Summe der Aufwendungen wurden nicht gemeinsam erklärt (Zeile 62, $#LfdNr.AnlageNBez$)."};
    artOhneSummeUndEinzelwerte(ctx, index, rule, zeile(62));
}

} // namespace quor_10_2018
