// Agricultural use of form 13a: the areas, the base amount at 350 EUR per hectare (0.035 EUR per
// square metre), the livestock units with the 25 units the base amount covers, the surcharge of
// 300 EUR per unit, and the profit with its transfer into the profit by average rates.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/13a/Familien.h"

namespace quor_10_2018 {

using namespace durchschnittssatz;

// The leased-out area 2941001 requires an entry in 2946901. The message accepts 0 there, so only
// presence is tested, not the amount.
void R_quor_10_2018::Regel_13a_2015_102210002(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Landwirtschaftliche_Nutzung/Regel_13a_2015_102210002", kFehler, "102210002", "2941001",
                           "Es wurden Angaben zu verpachteten oder unentgeltlich an Dritte überlassenen Flächen der landwirtschaftlichen Nutzung gemacht. Ein Eintrag zu den Einnahmen aus Vermietung und Verpachtung von unbebauten Grundstücken (gegebenenfalls mit 0) fehlt jedoch."};
    static const OhneGrundlage zeile{felder({"2941001"}), felder({"2946901"})};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

void R_quor_10_2018::Regel_13a_2015_102210003(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Landwirtschaftliche_Nutzung/Regel_13a_2015_102210003", kFehler, "102210003", "2940701",
                           "Es wurden Angaben zu den selbstbewirtschafteten Flächen der landwirtschaftlichen Nutzung zum 15. Mai des Wirtschaftsjahres gemacht, es wurden aber keine Einzelwerte angegeben."};
    static const OhneGrundlage zeile{felder({"2941101"}), felder({"2940701", "2940801", "2940901", "2941001"})};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

void R_quor_10_2018::Regel_13a_2015_102210004(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Landwirtschaftliche_Nutzung/Regel_13a_2015_102210004", kFehler, "102210004", "2941101",
                           "Der bei den selbstbewirtschafteten Flächen der landwirtschaftlichen Nutzung zum 15. Mai des Wirtschaftsjahres eingetragene Wert entspricht nicht der sich rechnerisch ergebenden Summe aus den erklärten Einzelwerten."};
    static const List elf = felder({"2941101"});
    static const List siebenBisZehn = felder({"2940701", "2940801", "2940901", "2941001"});
    // The sum uses only siebenBisNeun, and zehn is held apart so it can be subtracted.
    // siebenBisZehn serves only the presence test.
    static const List siebenBisNeun = felder({"2940701", "2940801", "2940901"});
    static const RtIdentifierTemplate zehn = feld("2941001");
    static const ZRVRationalNumber null("0");
    jeFormular(ctx, index, rule, [&](const IterationState& p) {
        // Returns false unless 2941101 is present and at least one of the four lines is, so an
        // empty area block never reaches the arithmetic.
        if (!holds(ctx.allPresent(p, elf)) || !holds(ctx.anyPresent(p, siebenBisZehn))) return false;
        // Example: 2940701 = 10,000, 2940801 = 2,000, 2940901 = 5,000 and 2941001 = 3,000 give
        // 14,000.
        const ZRVRationalNumber selbstBewirtschaftet = ctx.getSumme(p, siebenBisNeun) - ctx.getNumber(p, zehn);
        // A negative result fails the kGe test and the lambda returns false; a leased-out area
        // above the three lines is reported by 102210143 instead. With the example, 2941101 =
        // 14,000 passes and 15,000 is flagged.
        return holds(ctx.compareNumbers(kGe, selbstBewirtschaftet, null)) &&
               holds(ctx.compareNumbers(kNe, ctx.getNumber(p, elf.front()), selbstBewirtschaftet));
    });
}

// The base amount 2941301 is flagged when the self-farmed area 2941101 is absent. The reverse is
// 102210130.
void R_quor_10_2018::Regel_13a_2015_102210005(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Landwirtschaftliche_Nutzung/Regel_13a_2015_102210005", kFehler, "102210005", "2941101",
                           "Es wurde der Grundbetrag für die selbst bewirtschafteten Flächen der landwirtschaftlichen Nutzung angegeben, es fehlt jedoch eine Angabe zu den selbst bewirtschafteten Flächen der landwirtschaftlichen Nutzung am 15. Mai des Wirtschaftsjahres."};
    static const OhneGrundlage zeile{felder({"2941301"}), felder({"2941101"})};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

// The factor 0.035 applies per square metre, which the header gives as 350 per hectare. The 14,000
// from 102210004 yields 490 in 2941301, and a full hectare of 10,000 yields 350.
void R_quor_10_2018::Regel_13a_2015_102210006(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Landwirtschaftliche_Nutzung/Regel_13a_2015_102210006", kFehler, "102210006", "2941301",
                           "Der beim Grundbetrag für die selbst bewirtschafteten Flächen der landwirtschaftlichen Nutzung angegebene Betrag stimmt nicht mit der Angabe zu den selbst bewirtschafteten Flächen der landwirtschaftlichen Nutzung am 15. Mai des Wirtschaftsjahres überein."};
    static const Pauschale zeile{"2941301", "2941101", "0.035"};
    pauschaleWeichtAb(ctx, index, rule, zeile);
}

// The relevant livestock 2941601 is flagged when neither the total livestock 2941401 nor the
// service-related livestock 2941501 is present.
void R_quor_10_2018::Regel_13a_2015_102210007(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Landwirtschaftliche_Nutzung/Regel_13a_2015_102210007", kFehler, "102210007", "2941401",
                           "Es wurden Angaben zum maßgebenden Tierbestand vor Abzug des abgegoltenen Tierbestandes gemacht, jedoch wurden keine Angaben zum Tierbestand des Betriebes (Gesamtsumme der Vieheinheiten) beziehungsweise des im Rahmen von Tätigkeiten / Dienstleistungen im Sinne der Richtlinie 15.5 Absatz 9 und 10 EStR berücksichtigten Viehbestandes gemacht."};
    static const OhneGrundlage zeile{felder({"2941601"}), felder({"2941401", "2941501"})};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

// Livestock is a difference: 2941401 as a value less 2941501 as a single deduction. For example,
// 45 units less 5 gives 40 in 2941601.
void R_quor_10_2018::Regel_13a_2015_102210008(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Landwirtschaftliche_Nutzung/Regel_13a_2015_102210008", kFehler, "102210008", "2941601",
                           "Der Tierbestand des Betriebes (VE) abzüglich des im Rahmen von Tätigkeiten / Dienstleistungen im Sinne der Richtlinie 15.5 Absatz 9 und 10 EStR berücksichtigten Viehbestandes (VE) ergibt nicht den maßgebenden Tierbestand vor Abzug des abgegoltenen Tierbestandes (25 VE, wegen Ansatz Grundbetrag)."};
    static const Abgleich zeile{felder({"2941601"}), Teile::Einige, felder({"2941401", "2941501"}),
                                {wert("2941401"), abzug("2941501")}};
    ergebnisWeichtAb(ctx, index, rule, zeile);
}

// 2941801 is flagged without its basis 2941601. 102210132 covers the reverse.
void R_quor_10_2018::Regel_13a_2015_102210009(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Landwirtschaftliche_Nutzung/Regel_13a_2015_102210009", kFehler, "102210009", "2941601",
                           "Es wurde der für den Zuschlag für Tierzucht und Tierhaltung maßgebende Tierbestand (VE) angegeben, der maßgebende Tierbestand vor Abzug des bereits abgegoltenen Tierbestandes (wegen Ansatz des Grundbetrages) fehlt jedoch."};
    static const OhneGrundlage zeile{felder({"2941801"}), felder({"2941601"})};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

// Recomputes the livestock for the surcharge as 2941601 less the 25 units covered by the base
// amount, never below 0.
void R_quor_10_2018::Regel_13a_2015_102210010(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Landwirtschaftliche_Nutzung/Regel_13a_2015_102210010", kFehler, "102210010", "2941801",
                           "Der für den Zuschlag für Tierzucht und Tierhaltung maßgebende Tierbestand stimmt rechnerisch nicht mit dem Tierbestand vor Abzug des bereits abgegoltenen Tierbestandes (wegen Ansatz des Grundbetrages) überein, oder ist kleiner als 0."};
    static const List achtzehn = felder({"2941801"});
    static const List sechzehn = felder({"2941601"});
    static const ZRVRationalNumber null("0");
    static const ZRVRationalNumber abgegolten("25");
    // Both fields must be present before the comparison runs; if either is missing, the lambda
    // returns false.
    jeFormular(ctx, index, rule, [&](const IterationState& p) {
        // getMaxWert with 0 keeps the expected value from going negative. 40 units give 15 and 20
        // units give 0, so for 20 units only an entry of 0 in 2941801 passes.
        return holds(ctx.allPresent(p, achtzehn)) && holds(ctx.allPresent(p, sechzehn)) &&
               holds(ctx.compareNumbers(kNe, ctx.getNumber(p, achtzehn.front()),
                                        ctx.getMaxWert({null, ctx.getNumber(p, sechzehn.front()) - abgegolten})));
    });
}

// The surcharge 2942001 is flagged without the livestock 2941801. The reverse is 102210133.
void R_quor_10_2018::Regel_13a_2015_102210011(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Landwirtschaftliche_Nutzung/Regel_13a_2015_102210011", kFehler, "102210011", "2941801",
                           "Es wurde der Zuschlag für Tierzucht und Tierhaltung angegeben, der für den Zuschlag für Tierzucht und Tierhaltung maßgebende Tierbestand fehlt jedoch."};
    static const OhneGrundlage zeile{felder({"2942001"}), felder({"2941801"})};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

// Checks the surcharge at 300 per livestock unit. Unlike the Pauschale rules, it multiplies inline
// in a lambda.
void R_quor_10_2018::Regel_13a_2015_102210012(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Landwirtschaftliche_Nutzung/Regel_13a_2015_102210012", kFehler, "102210012", "2942001",
                           "Der beim Zuschlag für Tierzucht und Tierhaltung angegebene Betrag stimmt nicht mit der Angabe zu den für den Zuschlag für Tierzucht und Tierhaltung maßgebenden Vieheinheiten überein."};
    static const List zwanzig = felder({"2942001"});
    static const List achtzehn = felder({"2941801"});
    static const ZRVRationalNumber jeVieheinheit("300");
    // Both fields must be present. For example, 15 units in 2941801 require 4,500 in 2942001, and
    // 0 units require 0.
    jeFormular(ctx, index, rule, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, zwanzig)) && holds(ctx.allPresent(p, achtzehn)) &&
               holds(ctx.compareNumbers(kNe, ctx.getNumber(p, zwanzig.front()),
                                        ctx.getNumber(p, achtzehn.front()) * jeVieheinheit));
    });
}

// The agricultural profit 2942101 is flagged when neither the base amount 2941301 nor the
// surcharge 2942001 is present.
void R_quor_10_2018::Regel_13a_2015_102210013(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Landwirtschaftliche_Nutzung/Regel_13a_2015_102210013", kFehler, "102210013", "2941301",
                           "Es wurde der Gewinn der landwirtschaftlichen Nutzung angegeben, es fehlt jedoch eine Angabe zum Grundbetrag für die selbstbewirtschafteten Flächen der landwirtschaftlichen Nutzung beziehungsweise zum Zuschlag für Tierzucht und Tierhaltung."};
    static const OhneGrundlage zeile{felder({"2942101"}), felder({"2941301", "2942001"})};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

// Both parts enter as plain values. In the running example, 490 plus 4,500 gives 4,990 in 2942101.
void R_quor_10_2018::Regel_13a_2015_102210014(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Landwirtschaftliche_Nutzung/Regel_13a_2015_102210014", kFehler, "102210014", "2942101",
                           "Der Gewinn der landwirtschaftlichen Nutzung stimmt nicht mit dem Grundbetrag für die selbst bewirtschafteten Flächen der landwirtschaftlichen Nutzung zuzüglich des Zuschlags für Tierzucht und Tierhaltung überein."};
    static const Abgleich zeile{felder({"2942101"}), Teile::Einige, felder({"2941301", "2942001"}),
                                {wert("2941301"), wert("2942001")}};
    ergebnisWeichtAb(ctx, index, rule, zeile);
}

// partlyOf over the profit 2942101 and its transfer 2947601. The transfer is the first of the six
// parts summed in 102210103.
void R_quor_10_2018::Regel_13a_2015_102210015(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Landwirtschaftliche_Nutzung/Regel_13a_2015_102210015", kFehler, "102210015", "2942101",
                           "Es wurde der Gewinn der landwirtschaftlichen Nutzung angegeben, jedoch nicht in die Ermittlung des Gewinns nach Durchschnittssätzen übernommen, oder umgekehrt."};
    static const List zusammen = felder({"2942101", "2947601"});
    jeFormular(ctx, index, rule, present(ctx, partlyOf(zusammen)));
}

// gleich takes the transfer first, so 2947601 must equal 2942101; in the running example both read
// 4,990.
void R_quor_10_2018::Regel_13a_2015_102210016(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Landwirtschaftliche_Nutzung/Regel_13a_2015_102210016", kFehler, "102210016", "2947601",
                           "Der Gewinn der landwirtschaftlichen Nutzung und dessen Übertrag bei der Ermittlung des Gewinns nach Durchschnittssätzen stimmen nicht überein."};
    static const Abgleich zeile = gleich("2947601", "2942101");
    ergebnisWeichtAb(ctx, index, rule, zeile);
}

// Uses the same total and parts as 102210014, but for parts present without the profit. 102210013
// covers the opposite direction.
void R_quor_10_2018::Regel_13a_2015_102210114(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Landwirtschaftliche_Nutzung/Regel_13a_2015_102210114", kFehler, "102210114", "2942101",
                           "Es wurde der Grundbetrag für die selbstbewirtschaftete Fläche der landwirtschaftlichen Nutzung beziehungsweise der Zuschlag für Tierzucht und Tierhaltung eingegeben, nicht jedoch der Gewinn der landwirtschaftlichen Nutzung."};
    static const TotalAndItems zeile{feld("2942101"), felder({"2941301", "2942001"})};
    teileOhneErgebnis(ctx, index, rule, zeile);
}

// Lists the same four lines as 102210003 as items of 2941101. 102210004, however, subtracts
// 2941001 rather than adding it.
void R_quor_10_2018::Regel_13a_2016_102210129(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Landwirtschaftliche_Nutzung/Regel_13a_2016_102210129", kFehler, "102210129", "2941101",
                           "Es wurden Einzelangaben zu den Flächen der landwirtschaftlichen Nutzung bei der Ermittlung des Grundbetrags für die selbstbewirtschafteten Flächen der landwirtschaftlichen Nutzung gemacht. Es fehlt jedoch eine Angabe zu den selbst bewirtschafteten Flächen der landwirtschaftlichen Nutzung am 15. Mai des Wirtschaftsjahres."};
    static const TotalAndItems zeile{feld("2941101"), felder({"2940701", "2940801", "2940901", "2941001"})};
    teileOhneErgebnis(ctx, index, rule, zeile);
}

// The reverse of 102210005, for the pair 2941101 and 2941301.
void R_quor_10_2018::Regel_13a_2016_102210130(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Landwirtschaftliche_Nutzung/Regel_13a_2016_102210130", kFehler, "102210130", "2941301",
                           "Es wurden Angaben zur selbst bewirtschafteten Fläche der landwirtschaftlichen Nutzung am 15. Mai des Wirtschaftsjahres gemacht, es fehlt jedoch eine Angabe zum Grundbetrag für die selbst bewirtschafteten Flächen der landwirtschaftlichen Nutzung."};
    static const OhneGrundlage zeile{felder({"2941101"}), felder({"2941301"})};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

// Only 2941401 is compared with 0. A form with only 2941501, or with 2941401 = 0, returns false
// even when 2941601 is missing.
void R_quor_10_2018::Regel_13a_2016_102210131(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Landwirtschaftliche_Nutzung/Regel_13a_2016_102210131", kFehler, "102210131", "2941601",
                           "Es wurden der Tierbestand des Betriebes (Gesamtsumme der Vieheinheiten VE) und gegebenenfalls der im Rahmen von Einnahmen aus Dienstleistungen gemäß Richtlinie 15.5 Absatz 9 und 10 EStR berücksichtigte Viehbestand angegeben, nicht jedoch der maßgebende Viehbestand (VE)."};
    static const List vierzehnUndFuenfzehn = felder({"2941401", "2941501"});
    static const List sechzehn = felder({"2941601"});
    static const RtIdentifierTemplate vierzehn = feld("2941401");
    static const ZRVRationalNumber null("0");
    jeFormular(ctx, index, rule, [&](const IterationState& p) {
        // Example: 2941401 = 12 with no entry in 2941601 makes the lambda return true.
        return holds(ctx.anyPresent(p, vierzehnUndFuenfzehn)) &&
               holds(ctx.compareNumbers(kGt, ctx.getNumber(p, vierzehn), null)) && holds(ctx.nonePresent(p, sechzehn));
    });
}

// The reverse of 102210009, for the pair 2941601 and 2941801.
void R_quor_10_2018::Regel_13a_2016_102210132(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Landwirtschaftliche_Nutzung/Regel_13a_2016_102210132", kFehler, "102210132", "2941801",
                           "Es wurden Angaben zum maßgebenden Tierbestand gemacht, es fehlt jedoch eine Angabe zum für den Zuschlag für Tierzucht und Tierhaltung maßgebenden Tierbestand."};
    static const OhneGrundlage zeile{felder({"2941601"}), felder({"2941801"})};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

// The reverse of 102210011, for the pair 2941801 and 2942001.
void R_quor_10_2018::Regel_13a_2016_102210133(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Landwirtschaftliche_Nutzung/Regel_13a_2016_102210133", kFehler, "102210133", "2942001",
                           "Es wurden Angaben zum für den Zuschlag für Tierzucht und Tierhaltung maßgebenden Tierbestand gemacht, nicht jedoch zum Zuschlag für Tierzucht und Tierhaltung selbst."};
    static const OhneGrundlage zeile{felder({"2941801"}), felder({"2942001"})};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

// A leased-out area above 0 with none of the three lines present is flagged, while an entry of 0
// is accepted. Rule 102210143 requires anyPresent on the same lines, so the two rules never both
// hold for one form.
void R_quor_10_2018::Regel_13a_2015_102210142(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Landwirtschaftliche_Nutzung/Regel_13a_2015_102210142", kFehler, "102210142", "2941001",
                           "Es wurden die am 15. Mai des Wirtschaftsjahres verpachteten oder unentgeltlich an Dritte überlassenen Flächen der landwirtschaftlichen Nutzung angegeben, die Flächen in denen diese enthalten sind (Eigentumsflächen des Betriebsvermögens, die am 15. Mai des Wirtschaftsjahres der landwirtschaftlichen Nutzung dienen (ohne Sondernutzungen), Hof- / Gebäudeflächen (ohne Grund und Boden für Wohngebäude), die am 15. Mai des Wirtschaftsjahres der landwirtschaftlichen Nutzung dienen oder ihr zugeordnet werden beziehungsweise am 15. Mai des Wirtschaftsjahres zugepachtete oder unentgeltlich von Dritten überlassene Flächen (der landwirtschaftlichen Nutzung)) wurden jedoch nicht angegeben."};
    static const List zehn = felder({"2941001"});
    static const List siebenBisNeun = felder({"2940701", "2940801", "2940901"});
    static const ZRVRationalNumber null("0");
    jeFormular(ctx, index, rule, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, zehn)) && holds(ctx.compareNumbers(kGt, ctx.getNumber(p, zehn.front()), null)) &&
               holds(ctx.nonePresent(p, siebenBisNeun));
    });
}

// Flags a leased-out area larger than the sum of the three lines. For example, 2940701 = 4,000 and
// 2940901 = 2,000 sum to 6,000, so 7,000 in 2941001 is flagged and 6,000 is not. Equality passes
// kGt and yields 0 in 102210004, which its kGe test accepts.
void R_quor_10_2018::Regel_13a_2015_102210143(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Landwirtschaftliche_Nutzung/Regel_13a_2015_102210143", kFehler, "102210143", "2941001",
                           "Die erklärten, am 15. Mai des Wirtschaftsjahres verpachteten oder unentgeltlich an Dritte überlassenen Flächen der landwirtschaftlichen Nutzung übersteigen die Summe der Eigentumsflächen des Betriebsvermögens, die am 15. Mai des Wirtschaftsjahres der landwirtschaftlichen Nutzung dienen (ohne Sondernutzungen), der Hof- / Gebäudeflächen (ohne Grund und Boden für Wohngebäude), die am 15. Mai des Wirtschaftsjahres der landwirtschaftlichen Nutzung dienen oder ihr zugeordnet werden sowie der am 15. Mai des Wirtschaftsjahres zugepachteten oder unentgeltlich von Dritten überlassenen Flächen der landwirtschaftlichen Nutzung."};
    static const List zehn = felder({"2941001"});
    static const List siebenBisNeun = felder({"2940701", "2940801", "2940901"});
    jeFormular(ctx, index, rule, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, zehn)) && holds(ctx.anyPresent(p, siebenBisNeun)) &&
               holds(ctx.compareNumbers(kGt, ctx.getNumber(p, zehn.front()), ctx.getSumme(p, siebenBisNeun)));
    });
}

// The self-farmed area 2941101 requires the total livestock 2941401, which the message allows to
// be 0. With 0 entered, 102210131 returns false because it only tests 2941401 above 0.
void R_quor_10_2018::Regel_13a_2018_102210145(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Landwirtschaftliche_Nutzung/Regel_13a_2018_102210145", kFehler, "102210145", "2941101",
                           "Es wurden Angaben zu selbst bewirtschafteten Flächen der landwirtschaftlichen Nutzung gemacht, es fehlt jedoch eine Angabe zum Tierbestand des Betriebs (Gesamtsumme der Vieheinheiten, gegebenenfalls \"0\")."};
    static const OhneGrundlage zeile{felder({"2941101"}), felder({"2941401"})};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

} // namespace quor_10_2018
