// Donations and contributions: the itemised donations of the four recipient groups against
// their declared sums, the donations into the capital stock of a foundation, and the turnover
// and wages for the donation ceiling.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/ESt1A/Hauptvordruck.h"

namespace quor_10_2018 {

using namespace kit;
using namespace hauptvordruck;

namespace {

// The itemised amounts of one recipient group and kind of proof (rows 1 to 99) and their sum.
TotalAndItems zuwendungen(const char* summe, const char* betrag) {
    // Each (summe, betrag) pair built here is used by exactly two rules below: one for items given
    // without a sum, one comparing the sum with the items. For example, 0108105/0108103 appears in
    // Sonderausgaben_1170 and SASummenpruefung_10.
    return TotalAndItems(field(summe), list({field(betrag, 1, span(1, 99))}));
}

// One person's donations into the capital stock of a foundation: lines 53 to 55 and line 56.
struct Vermoegensstock {
    // Tested as a whole in beruecksichtigtOhneSpenden, where all three lines must be absent.
    List spenden;                       // lines 53, 54, 55
    // Single-field templates used by getNumber to read each line's amount in
    // spendeOhneBeruecksichtigung.
    RtIdentifierTemplate zeile53, zeile54, zeile55;
    // One-element lists for the presence test on each line; presence tests take a List while
    // getNumber takes a template, so each line is kept in both forms.
    List zeile53Liste, zeile54Liste, zeile55Liste;
    // Tested for absence in spendeOhneBeruecksichtigung and passed as the field that must be
    // present to ohne.
    List beruecksichtigt;               // line 56
    TotalAndItems beruecksichtigtGegenSpenden;
    // Builds every member from the four field identifiers, taken in line order 53, 54, 55, 56;
    // swapping two arguments would pair the checks with the wrong lines.
    Vermoegensstock(const char* z53, const char* z54, const char* z55, const char* z56)
        : spenden(fields({z53, z54, z55})), zeile53(field(z53)), zeile54(field(z54)), zeile55(field(z55)),
          zeile53Liste(fields({z53})), zeile54Liste(fields({z54})), zeile55Liste(fields({z55})),
          beruecksichtigt(fields({z56})), beruecksichtigtGegenSpenden(field(z56), fields({z53, z54, z55})) {}
};

// Person A's fields, built once on the first call and shared by the three person-A rules below.
const Vermoegensstock& stiftungA() {
    static const Vermoegensstock v{"0108405", "0105402", "0105502", "0108509"};
    return v;
}
// Person B's fields, given in the same argument order as stiftungA.
const Vermoegensstock& stiftungB() {
    static const Vermoegensstock v{"0108406", "0105403", "0105503", "0108510"};
    return v;
}

// Line 56 greater than the total of lines 53 to 55.
void mehrBeruecksichtigtAlsGespendet(MainValidatorController& ctx, const Rule& rule, const Vermoegensstock& v) {
    summeWeichtAb(ctx, rule, v.beruecksichtigtGegenSpenden, kGt);
}

// A positive amount in line 53, 54 or 55 and line 56 absent.
void spendeOhneBeruecksichtigung(MainValidatorController& ctx, const Rule& rule, const Vermoegensstock& v) {
    declare(ctx, rule);
    // Zero as a rational number, built once; the test is strictly greater, so a line holding 0 or
    // a negative amount does not count as a donation.
    static const ZRVRationalNumber null("0");
    visit(ctx, onePoint(), rule, [&](const IterationState& p) {
        // Presence is tested before getNumber and the && short-circuits, so an absent line is
        // never read as a number.
        auto positiv = [&](const List& zeile, const RtIdentifierTemplate& feld) {
            return holds(ctx.allPresent(p, zeile)) && holds(ctx.compareNumbers(kGt, ctx.getNumber(p, feld), null));
        };
        return (positiv(v.zeile53Liste, v.zeile53) || positiv(v.zeile54Liste, v.zeile54) ||
                positiv(v.zeile55Liste, v.zeile55)) &&
               holds(ctx.nonePresent(p, v.beruecksichtigt));
    });
}

// Line 56 given, lines 53 to 55 all absent.
void beruecksichtigtOhneSpenden(MainValidatorController& ctx, const Rule& rule, const Vermoegensstock& v) {
    // The field that must be present comes first and the fields that must all be absent come
    // second, the same order as in Sonderausgaben_101100027.
    ohne(ctx, rule, v.beruecksichtigt, v.spenden);
}

} // namespace

// Items in the rows of 0108103 with the sum 0108105 absent; SASummenpruefung_10 checks the same
// pair for a sum that does not match.
void R_quor_10_2018::Sonderausgaben_1170(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_1170", kFehler, "1170", "0108105", "Bei den Zuwendungen zur Förderung steuerbegünstigter Zwecke wurden Einzelbeträge laut Bestätigungen erklärt, die Summe der Beträge laut Bestätigungen wurde jedoch nicht angegeben."};
    // Built once, on the first call of this rule; the sum check builds the same pair again as its
    // own static.
    static const TotalAndItems t = zuwendungen("0108105", "0108103");
    einzelwerteOhneSumme(ctx, rule, t);
}

void R_quor_10_2018::Sonderausgaben_1159(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_1159", kFehler, "1159", "0108106", "Bei den Zuwendungen zur Förderung steuerbegünstigter Zwecke wurden Einzelbeträge laut Nachweis Betriebsfinanzamt erklärt, die Summe der Beträge laut Nachweis Betriebsfinanzamt wurde jedoch nicht angegeben."};
    // Same check for the proof-by-tax-office group, sum 0108106 over items 0108104; its mismatch
    // check is SASummenpruefung_11.
    static const TotalAndItems t = zuwendungen("0108106", "0108104");
    einzelwerteOhneSumme(ctx, rule, t);
}

void R_quor_10_2018::Regel_ESt1A_2018_101100145(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Regel_ESt1A_2018_101100145", kFehler, "101100145", "0104705", "Bei den Zuwendungen an Empfänger im EU- / EWR-Ausland zur Förderung steuerbegünstigter Zwecke wurden Einzelbeträge laut Bestätigungen erklärt, die Summe der Beträge laut Bestätigungen wurde jedoch nicht angegeben."};
    // EU/EEA recipients: sum 0104702 over items 0104705; the mismatch check is
    // Regel_ESt1A_2018_101100146.
    static const TotalAndItems t = zuwendungen("0104702", "0104705");
    einzelwerteOhneSumme(ctx, rule, t);
}

void R_quor_10_2018::Regel_ESt1A_2018_101100147(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Regel_ESt1A_2018_101100147", kFehler, "101100147", "0104703", "Bei den Zuwendungen an Empfänger im EU- / EWR-Ausland zur Förderung steuerbegünstigter Zwecke wurden Einzelbeträge laut Nachweis Betriebsfinanzamt erklärt, die Summe der Beträge laut Nachweis Betriebsfinanzamt wurde jedoch nicht angegeben."};
    // EU/EEA recipients by tax-office proof: sum 0104703 over items 0104708; the mismatch check is
    // Regel_ESt1A_2018_101100148.
    static const TotalAndItems t = zuwendungen("0104703", "0104708");
    einzelwerteOhneSumme(ctx, rule, t);
}

void R_quor_10_2018::Sonderausgaben_1259(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_1259", kFehler, "1259", "0108701", "Bei den Zuwendungen an politische Parteien (§§ 34g, 10b EStG) wurden Einzelbeträge laut Bestätigungen erklärt, die Summe der Zuwendungen an politische Parteien laut Bestätigungen wurde jedoch nicht angegeben."};
    // Political parties: sum 0108701 over items 0108717, paired with SASummenpruefung_12.
    static const TotalAndItems t = zuwendungen("0108701", "0108717");
    einzelwerteOhneSumme(ctx, rule, t);
}

void R_quor_10_2018::Sonderausgaben_1260(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_1260", kFehler, "1260", "0108702", "Bei den Zuwendungen an politische Parteien (§§ 34g, 10b EStG) wurden Einzelbeträge laut Nachweis Betriebsfinanzamt erklärt, die Summe der Zuwendungen an politische Parteien laut Nachweis Betriebsfinanzamt wurde jedoch nicht angegeben."};
    // Political parties by tax-office proof: sum 0108702 over items 0108718, paired with
    // SASummenpruefung_13.
    static const TotalAndItems t = zuwendungen("0108702", "0108718");
    einzelwerteOhneSumme(ctx, rule, t);
}

void R_quor_10_2018::Sonderausgaben_1265(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_1265", kFehler, "1265", "0108801", "Bei den Zuwendungen an unabhängige Wählervereinigungen wurden Einzelbeträge laut Bestätigungen erklärt, die Summe der Zuwendungen an unabhängige Wählervereinigungen laut Bestätigungen wurde jedoch nicht angegeben."};
    // Voters' associations: sum 0108801 over items 0108805, paired with SASummenpruefung_14.
    static const TotalAndItems t = zuwendungen("0108801", "0108805");
    einzelwerteOhneSumme(ctx, rule, t);
}

void R_quor_10_2018::Sonderausgaben_1266(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_1266", kFehler, "1266", "0108802", "Bei den Zuwendungen an unabhängige Wählervereinigungen wurden Einzelbeträge laut Nachweis Betriebsfinanzamt erklärt, die Summe der Zuwendungen an unabhängige Wählervereinigungen laut Nachweis Betriebsfinanzamt wurde jedoch nicht angegeben."};
    // Voters' associations by tax-office proof: sum 0108802 over items 0108806, paired with
    // SASummenpruefung_15.
    static const TotalAndItems t = zuwendungen("0108802", "0108806");
    einzelwerteOhneSumme(ctx, rule, t);
}

void R_quor_10_2018::SASummenpruefung_10(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/SASummenpruefung_10", kFehler, "1168", "0108105", "Die bei den Zuwendungen zur Förderung steuerbegünstigter Zwecke erklärten Einzelbeträge laut Bestätigungen ergeben zusammen nicht die erklärte Summe laut Bestätigungen."};
    static const TotalAndItems t = zuwendungen("0108105", "0108103");
    // Same pair as Sonderausgaben_1170: that rule covers a missing sum, this one a sum that
    // differs from its items under the kDiff5 comparison.
    summeWeichtAb(ctx, rule, t, kDiff5);
}

void R_quor_10_2018::SASummenpruefung_11(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/SASummenpruefung_11", kFehler, "1169", "0108106", "Die bei den Zuwendungen zur Förderung steuerbegünstigter Zwecke erklärten Einzelbeträge laut Nachweis Betriebsfinanzamt ergeben zusammen nicht die erklärte Summe laut Nachweis Betriebsfinanzamt."};
    static const TotalAndItems t = zuwendungen("0108106", "0108104");
    // Same pair as Sonderausgaben_1159, compared with the same kDiff5 mode as every sum check in
    // this file.
    summeWeichtAb(ctx, rule, t, kDiff5);
}

void R_quor_10_2018::Regel_ESt1A_2018_101100146(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Regel_ESt1A_2018_101100146", kFehler, "101100146", "0104702", "Die bei den Zuwendungen an Empfänger im EU- / EWR-Ausland zur Förderung steuerbegünstigter Zwecke erklärten Einzelbeträge laut Bestätigungen ergeben zusammen nicht die erklärte Summe laut Bestätigungen."};
    static const TotalAndItems t = zuwendungen("0104702", "0104705");
    // Same pair as Regel_ESt1A_2018_101100145.
    summeWeichtAb(ctx, rule, t, kDiff5);
}

void R_quor_10_2018::Regel_ESt1A_2018_101100148(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Regel_ESt1A_2018_101100148", kFehler, "101100148", "0104703", "Die bei den Zuwendungen an Empfänger im EU- / EWR-Ausland zur Förderung steuerbegünstigter Zwecke erklärten Einzelbeträge laut Nachweis Betriebsfinanzamt ergeben zusammen nicht die erklärte Summe laut Nachweis Betriebsfinanzamt."};
    static const TotalAndItems t = zuwendungen("0104703", "0104708");
    // Same pair as Regel_ESt1A_2018_101100147.
    summeWeichtAb(ctx, rule, t, kDiff5);
}

void R_quor_10_2018::SASummenpruefung_12(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/SASummenpruefung_12", kFehler, "1255", "0108701", "Die bei den Zuwendungen an politische Parteien (§§ 34g, 10b EStG) erklärten Einzelbeträge laut Bestätigungen ergeben zusammen nicht die erklärte Summe laut Bestätigungen."};
    static const TotalAndItems t = zuwendungen("0108701", "0108717");
    // Same pair as Sonderausgaben_1259.
    summeWeichtAb(ctx, rule, t, kDiff5);
}

void R_quor_10_2018::SASummenpruefung_13(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/SASummenpruefung_13", kFehler, "1256", "0108702", "Die bei den Zuwendungen an politische Parteien (§§ 34g, 10b EStG) erklärten Einzelbeträge laut Nachweis Betriebsfinanzamt ergeben zusammen nicht die erklärte Summe laut Nachweis Betriebsfinanzamt."};
    static const TotalAndItems t = zuwendungen("0108702", "0108718");
    // Same pair as Sonderausgaben_1260.
    summeWeichtAb(ctx, rule, t, kDiff5);
}

void R_quor_10_2018::SASummenpruefung_14(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/SASummenpruefung_14", kFehler, "1257", "0108801", "Die bei den Zuwendungen an unabhängige Wählervereinigungen erklärten Einzelbeträge laut Bestätigungen ergeben zusammen nicht die erklärte Summe laut Bestätigungen."};
    static const TotalAndItems t = zuwendungen("0108801", "0108805");
    // Same pair as Sonderausgaben_1265.
    summeWeichtAb(ctx, rule, t, kDiff5);
}

void R_quor_10_2018::SASummenpruefung_15(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/SASummenpruefung_15", kFehler, "1258", "0108802", "Die bei den Zuwendungen an unabhängige Wählervereinigungen erklärten Einzelbeträge laut Nachweis Betriebsfinanzamt ergeben zusammen nicht die erklärte Summe laut Nachweis Betriebsfinanzamt."};
    static const TotalAndItems t = zuwendungen("0108802", "0108806");
    // Same pair as Sonderausgaben_1266.
    summeWeichtAb(ctx, rule, t, kDiff5);
}

void R_quor_10_2018::Regel_ESt1A_2018_101100151(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Regel_ESt1A_2018_101100151", kFehler, "101100151", "0108509", "Der Wert der zu berücksichtigenden Spenden in das zu erhaltende Vermögen (Vermögensstock) einer Stiftung ist höher als die Summe der geleisteten Spenden (steuerpflichtige Person / Ehemann / Person A)."};
    mehrBeruecksichtigtAlsGespendet(ctx, rule, stiftungA());
}

void R_quor_10_2018::Regel_ESt1A_2018_101100152(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Regel_ESt1A_2018_101100152", kFehler, "101100152", "0108510", "Der Wert der zu berücksichtigenden Spenden in das zu erhaltende Vermögen (Vermögensstock) einer Stiftung ist höher als die Summe der geleisteten Spenden (Ehefrau / Person B)."};
    // Person B: 0108510 against the total of 0108406, 0105403 and 0105503.
    mehrBeruecksichtigtAlsGespendet(ctx, rule, stiftungB());
}

void R_quor_10_2018::Sonderausgaben_101100001(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_101100001", kFehler, "101100001", "0108405", "Bitte geben Sie an, in welcher Höhe die 2018 geleisteten Spenden in den Vermögensstock einer Stiftung im Veranlagungszeitraum 2018 berücksichtigt werden sollen (steuerpflichtige Person / Ehemann / Person A)."};
    // Person A: a positive amount in 0108405, 0105402 or 0105502 while 0108509 is absent.
    spendeOhneBeruecksichtigung(ctx, rule, stiftungA());
}

void R_quor_10_2018::Sonderausgaben_101100002(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_101100002", kFehler, "101100002", "0108406", "Bitte geben Sie an, in welcher Höhe die 2018 geleisteten Spenden in den Vermögensstock einer Stiftung im Veranlagungszeitraum 2018 berücksichtigt werden sollen (Ehefrau / Person B)."};
    // Person B: a positive amount in 0108406, 0105403 or 0105503 while 0108510 is absent.
    spendeOhneBeruecksichtigung(ctx, rule, stiftungB());
}

void R_quor_10_2018::Sonderausgaben_1115(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_1115", kFehler, "1115", "0108405", "Bei den Zuwendungen in den Vermögensstock einer Stiftung wurde der im Jahr 2018 zu berücksichtigende Betrag, nicht aber der Gesamtbetrag der Zuwendungen angegeben (steuerpflichtige Person / Ehemann / Person A)."};
    // Person A: 0108509 is present while 0108405, 0105402 and 0105502 are all absent.
    beruecksichtigtOhneSpenden(ctx, rule, stiftungA());
}

void R_quor_10_2018::Sonderausgaben_1116(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_1116", kFehler, "1116", "0108406", "Bei den Zuwendungen in den Vermögensstock einer Stiftung wurde der im Jahr 2018 zu berücksichtigende Betrag, nicht aber der Gesamtbetrag der Zuwendungen angegeben (Ehefrau / Person B)."};
    // Person B: 0108510 is present while 0108406, 0105403 and 0105503 are all absent.
    beruecksichtigtOhneSpenden(ctx, rule, stiftungB());
}

void R_quor_10_2018::Sonderausgaben_101100027(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_101100027", kFehler, "101100027", "0105902", "Für die Berechnung des Spendenhöchstbetrages wurde die Summe der Umsätze, Löhne und Gehälter angegeben. Es wurden aber keine Spenden und Beiträge erklärt."};
    static const List umsaetze = fields({"0105902"});
    // Includes the sums of the general and the EU/EEA groups checked above; a value in any one of
    // the six counts as a declared donation.
    static const List spenden = fields({"0108105", "0108106", "0104702", "0104703", "0105005", "0105006"});
    // Fires when 0105902 is present and all six listed fields are absent; one present field, for
    // example 0104702, keeps the rule from firing.
    ohne(ctx, rule, umsaetze, spenden);
}

} // namespace quor_10_2018
