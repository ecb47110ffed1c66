// Livestock produced in the year: count and units of each kind given together and units equal
// to count times rate exactly, the rearing phases of fattening ducks, sub-totals 3 and 4 and
// the grand total against their parts.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/L/Familien.h"

namespace quor_10_2018 {

using namespace kit;
using namespace landwirtschaft;

namespace {

// Field lists that several rules of this section name, in the order they name them.
const std::vector<const char*> kTeileZwischensumme3 = {"0907251", "0907351", "0907451", "0907551", "0907651", "0907751",
                                                       "0907252", "0907352"};
// Parts of sub-total 4. Rules 100700207 and 100700208 test their presence against 0907074. Rule
// 100700185 uses the whole list only to check that at least one part is present. Its arithmetic
// treats 0907553 and 0907653 separately from the rest, so changing this list does not change that
// sum.
const std::vector<const char*> kTeileZwischensumme4 = {"0907553", "0907653", "0907752", "0907253", "0907353", "0907452",
                                                       "0907554", "0907654"};
// The four sub-totals. Rules 100700209 and 100700210 test their presence against the grand total
// 0907075, and rule 100700186 adds them up to compare with it.
const std::vector<const char*> kZwischensummen = {"0907071", "0907072", "0907073", "0907074"};

// The rearing phases of fattening ducks: one point per instance and row, rows 1..min(R, 3).
constexpr Raum kAufzuchtphasen{upTo(99), upTo(3)};

} // namespace

// Units 0907251 against count 0907201 at rate 1.0. The arguments go to produktWeichtAb with kNe,
// the same inequality comparison the lambda in 100700179 uses, so the message fires when the
// entered units differ from the product. Example: 12 cattle × 1.0 = 12, so an entry of 11 is a
// mismatch.
void R_quor_10_2018::L_Tierhaltung_100700168(MainValidatorController& ctx, const std::vector<int>& index) {
    // Arguments in order: rule path, severity kFehler, rule id, the field the message is attached
    // to, then the message text. The rule is a function-local static, built on the first call and
    // reused by every later call.
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/L_Tierhaltung_100700168", kFehler, "100700168", "0907251",
                           "Die sich insgesamt rechnerisch ergebenden Vieheinheiten für Rindvieh (Masttiere - Mastdauer über 1 Jahr, 1,0 VE pro Tier) stimmen nicht mit dem eingetragenen Wert überein. Bitte überprüfen Sie Ihre Eingabe ($#0$. Anlage L)."};
    // Produkt order: the units field (the same as the rule's field), the count field, then the
    // rate written as a decimal string.
    static const Produkt row{"0907251", "0907201", "1.0"};
    // kAnlageL is the point space passed to produktWeichtAb. Unlike kAufzuchtphasen, it is not
    // declared in this file.
    produktWeichtAb(ctx, index, rule, kAnlageL, row, kNe);
}

// Units 0907351 against count 0907301 at 0.01 each. Example: 250 piglets × 0.01 = 2.5, so an entry
// of 2.4 differs and the rule fires.
void R_quor_10_2018::L_Tierhaltung_100700169(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/L_Tierhaltung_100700169", kFehler, "100700169", "0907351",
                           "Die sich insgesamt rechnerisch ergebenden Vieheinheiten für Schweine (Leichte Ferkel bis etwa 12 kg, 0,01 VE pro Tier) stimmen nicht mit dem eingetragenen Wert überein. Bitte überprüfen Sie Ihre Eingabe ($#0$. Anlage L)."};
    static const Produkt row{"0907351", "0907301", "0.01"};
    produktWeichtAb(ctx, index, rule, kAnlageL, row, kNe);
}

// Units 0907451 against count 0907401 at 0.02 each. Example: 150 piglets × 0.02 = 3, so 3 matches
// and 3.1 does not.
void R_quor_10_2018::L_Tierhaltung_100700170(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/L_Tierhaltung_100700170", kFehler, "100700170", "0907451",
                           "Die sich insgesamt rechnerisch ergebenden Vieheinheiten für Ferkel bis etwa 20 kg (0,02 VE pro Tier) stimmen nicht mit dem eingetragenen Wert überein. Bitte überprüfen Sie Ihre Eingabe ($#0$. Anlage L)."};
    static const Produkt row{"0907451", "0907401", "0.02"};
    produktWeichtAb(ctx, index, rule, kAnlageL, row, kNe);
}

// Units 0907551 against count 0907501 at 0.04 each. Example: 75 animals × 0.04 = 3.
void R_quor_10_2018::L_Tierhaltung_100700171(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/L_Tierhaltung_100700171", kFehler, "100700171", "0907551",
                           "Die sich insgesamt rechnerisch ergebenden Vieheinheiten für schwere Ferkel und leichte Läufer bis etwa 30 kg (0,04 VE pro Tier) stimmen nicht mit dem eingetragenen Wert überein. Bitte überprüfen Sie Ihre Eingabe ($#0$. Anlage L)."};
    static const Produkt row{"0907551", "0907501", "0.04"};
    produktWeichtAb(ctx, index, rule, kAnlageL, row, kNe);
}

void R_quor_10_2018::L_Tierhaltung_100700172(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/L_Tierhaltung_100700172", kFehler, "100700172", "0907651",
                           "Die sich insgesamt rechnerisch ergebenden Vieheinheiten für Läufer bis etwa 45 kg (0,06 VE pro Tier) stimmen nicht mit dem eingetragenen Wert überein. Bitte überprüfen Sie Ihre Eingabe ($#0$. Anlage L)."};
    static const Produkt row{"0907651", "0907601", "0.06"};
    produktWeichtAb(ctx, index, rule, kAnlageL, row, kNe);
}

// Units 0907751 against count 0907701 at 0.08 each. Example: 25 × 0.08 = 2.
void R_quor_10_2018::L_Tierhaltung_100700173(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/L_Tierhaltung_100700173", kFehler, "100700173", "0907751",
                           "Die sich insgesamt rechnerisch ergebenden Vieheinheiten für schwere Läufer bis etwa 60 kg (0,08 VE pro Tier) stimmen nicht mit dem eingetragenen Wert überein. Bitte überprüfen Sie Ihre Eingabe ($#0$. Anlage L)."};
    static const Produkt row{"0907751", "0907701", "0.08"};
    produktWeichtAb(ctx, index, rule, kAnlageL, row, kNe);
}

// Units 0907252 against count 0907202 at 0.16 each. Example: 100 fattening pigs × 0.16 = 16.
void R_quor_10_2018::L_Tierhaltung_100700174(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/L_Tierhaltung_100700174", kFehler, "100700174", "0907252",
                           "Die sich insgesamt rechnerisch ergebenden Vieheinheiten für Mastschweine (0,16 VE pro Tier) stimmen nicht mit dem eingetragenen Wert überein. Bitte überprüfen Sie Ihre Eingabe ($#0$. Anlage L)."};
    static const Produkt row{"0907252", "0907202", "0.16"};
    produktWeichtAb(ctx, index, rule, kAnlageL, row, kNe);
}

// Units 0907352 against count 0907302 at 0.12 each. Example: 40 × 0.12 = 4.8.
void R_quor_10_2018::L_Tierhaltung_100700175(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/L_Tierhaltung_100700175", kFehler, "100700175", "0907352",
                           "Die sich insgesamt rechnerisch ergebenden Vieheinheiten für Jungzuchtschweine bis etwa 90 kg (0,12 VE pro Tier) stimmen nicht mit dem eingetragenen Wert überein. Bitte überprüfen Sie Ihre Eingabe ($#0$. Anlage L)."};
    static const Produkt row{"0907352", "0907302", "0.12"};
    produktWeichtAb(ctx, index, rule, kAnlageL, row, kNe);
}

// Units 0907752 against count 0907702 at 0.0025 each. Example: 400 rabbits × 0.0025 = 1. 0907752
// is also one of the added items in rule 100700185.
void R_quor_10_2018::L_Tierhaltung_100700176(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/L_Tierhaltung_100700176", kFehler, "100700176", "0907752",
                           "Die sich insgesamt rechnerisch ergebenden Vieheinheiten für Kaninchen (Mastkaninchen, 0,0025 VE pro Tier) stimmen nicht mit dem eingetragenen Wert überein. Bitte überprüfen Sie Ihre Eingabe ($#0$. Anlage L)."};
    static const Produkt row{"0907752", "0907702", "0.0025"};
    produktWeichtAb(ctx, index, rule, kAnlageL, row, kNe);
}

// Units 0907253 against count 0907203 at 0.0013 each. Example: 10000 birds × 0.0013 = 13.
void R_quor_10_2018::L_Tierhaltung_100700177(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/L_Tierhaltung_100700177", kFehler, "100700177", "0907253",
                           "Die sich insgesamt rechnerisch ergebenden Vieheinheiten für Geflügel (Jungmasthühner, mehr als 6 Durchgänge je Jahr, 0,0013 VE pro Tier) stimmen nicht mit dem eingetragenen Wert überein. Bitte überprüfen Sie Ihre Eingabe ($#0$. Anlage L)."};
    static const Produkt row{"0907253", "0907203", "0.0013"};
    produktWeichtAb(ctx, index, rule, kAnlageL, row, kNe);
}

// Units 0907353 against count 0907303 at 0.0017 each. Example: 2000 × 0.0017 = 3.4.
void R_quor_10_2018::L_Tierhaltung_100700178(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/L_Tierhaltung_100700178", kFehler, "100700178", "0907353",
                           "Die sich insgesamt rechnerisch ergebenden Vieheinheiten für Jungmasthühner (bis zu 6 Durchgänge je Jahr), Jungputen und -hennen (0,0017 VE pro Tier) stimmen nicht mit dem eingetragenen Wert überein. Bitte überprüfen Sie Ihre Eingabe ($#0$. Anlage L)."};
    static const Produkt row{"0907353", "0907303", "0.0017"};
    produktWeichtAb(ctx, index, rule, kAnlageL, row, kNe);
}

// Units 0907554 against count 0907504 at 0.005 each. Example: 600 × 0.005 = 3.
void R_quor_10_2018::L_Tierhaltung_100700180(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/L_Tierhaltung_100700180", kFehler, "100700180", "0907554",
                           "Die sich insgesamt rechnerisch ergebenden Vieheinheiten für Mastputen aus zugekauften Jungputen (0,005 VE pro Tier) stimmen nicht mit dem eingetragenen Wert überein. Bitte überprüfen Sie Ihre Eingabe ($#0$. Anlage L)."};
    static const Produkt row{"0907554", "0907504", "0.005"};
    produktWeichtAb(ctx, index, rule, kAnlageL, row, kNe);
}

// Units 0907654 against count 0907604 at 0.0067 each. Example: 300 × 0.0067 = 2.01, so an entry of
// 2 is flagged.
void R_quor_10_2018::L_Tierhaltung_100700181(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/L_Tierhaltung_100700181", kFehler, "100700181", "0907654",
                           "Die sich insgesamt rechnerisch ergebenden Vieheinheiten für Mastgänse, Mastputen aus selbst erzeugten Jungputen (0,0067 VE pro Tier) stimmen nicht mit dem eingetragenen Wert überein. Bitte überprüfen Sie Ihre Eingabe ($#0$. Anlage L)."};
    static const Produkt row{"0907654", "0907604", "0.0067"};
    produktWeichtAb(ctx, index, rule, kAnlageL, row, kNe);
}

// Per rearing phase, not per instance. The rate varies per row, so the shared Produkt helper with
// its fixed rate does not apply. Instead, the rate 0906610 and the count 0907402 of the same row
// are multiplied and compared with that row's total 0908201.
void R_quor_10_2018::L_Tierhaltung_100700179(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/L_Tierhaltung_100700179", kFehler, "100700179", "0908201",
                           "Die sich insgesamt rechnerisch ergebenden Vieheinheiten für Mastenten einer Aufzuchtphase (VE pro Tier x Anzahl der Tiere) stimmen nicht mit den Vieheinheiten gesamt dieser Aufzuchtphase überein. Bitte überprüfen Sie Ihre Eingabe ($#0$. Anlage L)."};
    // The rule is declared to ctx before the space is built or narrowed, so it is declared even on
    // calls that return early.
    declare(ctx, rule);
    // Same shape as kAufzuchtphasen, but rebuilt from ctx on every call because narrow below
    // modifies it.
    IterationSpace space = kit::space(ctx, upTo(99), upTo(3));
    // When the requested index lies outside this space, nothing is visited and the rule produces
    // nothing for this call.
    if (!narrow(space, index)) return;
    // Field templates bound to the instance and row placeholders i and r. Every value read below
    // therefore comes from the same row as the point p being visited.
    static const RtIdentifierTemplate zwischensumme = field("0908201", i, r);
    static const RtIdentifierTemplate veProStueck = field("0906610", i, r);
    static const RtIdentifierTemplate anzahl = field("0907402", i, r);
    // Two separate lists give two presence gates: the row total must be present, and both factors
    // must be present.
    static const List zwischensummeListe = list({zwischensumme});
    static const List faktoren = list({veProStueck, anzahl});
    // The lambda returns true only for a row where the total, rate and count are all present and
    // total ≠ count × rate. Any missing field yields false, so an empty row is never compared.
    visit(ctx, space, rule, [&](const IterationState& p) {
        // The short-circuit of && matters here: getNumber is reached only after both presence
        // tests succeed. Example: rate 0.002, count 500 gives 1, so a row total of 1 yields false
        // and 1.2 yields true.
        return holds(ctx.allPresent(p, zwischensummeListe)) && holds(ctx.allPresent(p, faktoren)) &&
               holds(ctx.compareNumbers(kNe, ctx.getNumber(p, zwischensumme),
                                        ctx.getNumber(p, anzahl) * ctx.getNumber(p, veProStueck)));
    });
}

// Part entered, sub-total missing. The check is true when 0907073 is absent and at least one part
// of sub-total 3 is present. Rule 100700206 is its mirror.
void R_quor_10_2018::L_Summenpruefung_100700205(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/L_Summenpruefung_100700205", kFehler, "100700205", "0907073",
                           "Es wurden Einzelangaben zu den Vieheinheiten getätigt. Die Zwischensumme 3 zur Ermittlung der Gesamtsumme der Vieheinheiten wurde jedoch nicht angegeben ($#0$. Anlage L)."};
    // Paar holds two lists: a is the sum field, b is its parts. Both are addressed at the visited
    // point.
    static const Paar row{amPunkt({"0907073"}), amPunkt(kTeileZwischensumme3)};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, noneOf(row.a), anyOf(row.b)));
}

// Sub-total entered, parts missing. The check is true when 0907073 is present and none of its
// parts is. Together with 100700205, a sub-total and its parts must appear together or not at all.
void R_quor_10_2018::L_Summenpruefung_100700206(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/L_Summenpruefung_100700206", kFehler, "100700206", "0907073",
                           "Die Zwischensumme 3 wurde angegeben. Es wurden jedoch keine Einzelbeträge zur Ermittlung dieser Summe erklärt ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0907073"}), amPunkt(kTeileZwischensumme3)};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

// Same pattern as 100700205, applied to sub-total 4 (0907074) and kTeileZwischensumme4.
void R_quor_10_2018::L_Summenpruefung_100700207(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/L_Summenpruefung_100700207", kFehler, "100700207", "0907074",
                           "Es wurden Einzelangaben zu den Vieheinheiten getätigt. Die Zwischensumme 4 zur Ermittlung der Gesamtsumme der Vieheinheiten wurde jedoch nicht angegeben ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0907074"}), amPunkt(kTeileZwischensumme4)};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, noneOf(row.a), anyOf(row.b)));
}

// Mirror of 100700207: sub-total 4 is present while none of its parts is.
void R_quor_10_2018::L_Summenpruefung_100700208(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/L_Summenpruefung_100700208", kFehler, "100700208", "0907074",
                           "Die Zwischensumme 4 wurde angegeben. Es wurden jedoch keine Einzelbeträge zur Ermittlung dieser Summe erklärt ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0907074"}), amPunkt(kTeileZwischensumme4)};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

// Sub-totals without a grand total. The check is true when 0907075 is absent and at least one of
// the four sub-totals is present.
void R_quor_10_2018::L_Summenpruefung_100700209(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/L_Summenpruefung_100700209", kFehler, "100700209", "0907075",
                           "Es wurden Zwischensummen zur Ermittlung der Gesamtsumme der Vieheinheiten angegeben. Die Gesamtsumme dieser Einzelbeträge wurde jedoch nicht eingetragen ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0907075"}), amPunkt(kZwischensummen)};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, noneOf(row.a), anyOf(row.b)));
}

// Grand total without sub-totals. The check is true when 0907075 is present and none of 0907071 to
// 0907074 is.
void R_quor_10_2018::L_Summenpruefung_100700210(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/L_Summenpruefung_100700210", kFehler, "100700210", "0907075",
                           "Die Gesamtsumme der Vieheinheiten wurde angegeben. Die Zwischensummen zur Ermittlung dieser Summe wurden jedoch nicht erklärt ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0907075"}), amPunkt(kZwischensummen)};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::L_Summenpruefung_100700184(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/L_Summenpruefung_100700184", kFehler, "100700184", "0907073",
                           "Die Summe aus den erklärten Einzelbeträgen für die Gesamtanzahl der Vieheinheiten stimmt nicht mit dem als Zwischensumme 3 angegebenen Wert überein ($#0$. Anlage L)."};
    // Summe pairs the target field with the list of addends at the visited point.
    static const Summe row{"0907073", amPunkt(kTeileZwischensumme3)};
    summeWeichtAb(ctx, index, rule, kAnlageL, row);
}

// Sub-total 4 cannot use summeWeichtAb like rule 100700184, because two of its parts carry a
// negative sign. The check is therefore written out as a lambda over instances with only row 1.
void R_quor_10_2018::L_Summenpruefung_100700185(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/L_Summenpruefung_100700185", kFehler, "100700185", "0907074",
                           "Die Summe aus den erklärten Einzelbeträgen für die Gesamtanzahl der Vieheinheiten stimmt nicht mit dem als Zwischensumme 4 angegebenen Wert überein ($#0$. Anlage L)."};
    declare(ctx, rule);
    // only(1) fixes the row to 1, while instances still run up to 99.
    IterationSpace space = kit::space(ctx, upTo(99), only(1));
    if (!narrow(space, index)) return;
    // summe is the entered sub-total. abzug1 and abzug2 are the two parts that are subtracted.
    static const RtIdentifierTemplate summe = feld("0907074");
    static const RtIdentifierTemplate abzug1 = feld("0907553");
    static const RtIdentifierTemplate abzug2 = feld("0907653");
    // The entered sub-total must be present, which is the first gate.
    static const List summeListe = amPunkt({"0907074"});
    // Used only for the second gate: at least one part of sub-total 4 must be present before any
    // arithmetic is done.
    static const List teile = amPunkt(kTeileZwischensumme4);
    // The six added parts. These are the parts of kTeileZwischensumme4 other than abzug1 and
    // abzug2.
    static const List zugaenge = amPunkt({"0907752", "0907253", "0907353", "0907452", "0907554", "0907654"});
    // Built from the string "-1" once, and used to negate abzug1.
    static const ZRVRationalNumber minusEins("-1");
    // The lambda returns true when the sub-total is present, some part is present, and 0907074 ≠
    // −0907553 − 0907653 + (sum of the six added parts).
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Worked case: 0907553 = 2, 0907653 = 3 and the added parts sum to 10, so the expected
        // value is −2 − 3 + 10 = 5. An entry of 5 gives false, and 15 gives true.
        return holds(ctx.allPresent(p, summeListe)) && holds(ctx.anyPresent(p, teile)) &&
               holds(ctx.compareNumbers(kNe, ctx.getNumber(p, summe),
                                        ((ctx.getNumber(p, abzug1) * minusEins) - ctx.getNumber(p, abzug2)) +
                                            ctx.getSumme(p, zugaenge)));
    });
}

// Grand total against the sum of the four sub-totals, over instances with only row 1. The lambda
// is written out because of the extra sign test on the sum.
void R_quor_10_2018::L_Tierhaltung_100700186(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/L_Tierhaltung_100700186", kFehler, "100700186", "0907075",
                           "Die Gesamtsumme der angegebenen Vieheinheiten stimmt nicht mit den Einzelwerten aus den Zwischensummen (1-4) überein ($#0$. Anlage L)."};
    declare(ctx, rule);
    // Row fixed to 1, the same layout as in rule 100700185.
    IterationSpace space = kit::space(ctx, upTo(99), only(1));
    if (!narrow(space, index)) return;
    static const RtIdentifierTemplate gesamt = feld("0907075");
    static const List gesamtListe = amPunkt({"0907075"});
    static const List zwischensummen = amPunkt(kZwischensummen);
    // Lower bound for the sum of sub-totals.
    static const ZRVRationalNumber null("0");
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Without a grand total, or without any sub-total, the lambda returns false at once. Those
        // cases belong to rules 100700209 and 100700210.
        if (!holds(ctx.allPresent(p, gesamtListe)) || !holds(ctx.anyPresent(p, zwischensummen))) return false;
        // The sum is computed once and used in both comparisons below.
        const ZRVRationalNumber summe = ctx.getSumme(p, zwischensummen);
        // A negative sum of sub-totals stops the check, which then returns false. Example:
        // sub-totals 4, 3 and 5 give 12, so a total of 12 yields false and 13 yields true.
        // Sub-totals 2 and −5 give −3, which yields false whatever total is entered.
        return holds(ctx.compareNumbers(kGe, summe, null)) &&
               holds(ctx.compareNumbers(kNe, ctx.getNumber(p, gesamt), summe));
    });
}

// Count 0907702 present, units 0907752 missing. Rule 100700093 tests the opposite direction for
// the same pair.
void R_quor_10_2018::Regel_L_2017_100700092(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/Regel_L_2017_100700092", kFehler, "100700092", "0907752",
                           "Es wurden Angaben zur Anzahl für Kaninchen (Mastkaninchen) gemacht, es fehlt jedoch eine Angabe zu den Vieheinheiten gesamt ($#0$. Anlage L)."};
    // For this family of rules, a is the field that must be present and b is the field whose
    // absence triggers the message. The rule's own field is always the one in b.
    static const Paar row{amPunkt({"0907702"}), amPunkt({"0907752"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

// Units 0907752 present, count 0907702 missing. This is the mirror of 100700092.
void R_quor_10_2018::Regel_L_2017_100700093(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/Regel_L_2017_100700093", kFehler, "100700093", "0907702",
                           "Es wurden Angaben zu den Vieheinheiten gesamt für Kaninchen (Mastkaninchen) gemacht, es fehlt jedoch eine Angabe zur Anzahl der Tiere($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0907752"}), amPunkt({"0907702"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

// Count 0907701 present without units 0907751. Rule 100700095 covers the opposite direction.
void R_quor_10_2018::Regel_L_2017_100700094(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/Regel_L_2017_100700094", kFehler, "100700094", "0907751",
                           "Es wurden Angaben zur Anzahl für schwere Läufer bis etwa 60 kg gemacht, es fehlt jedoch eine Angabe zu den Vieheinheiten gesamt ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0907701"}), amPunkt({"0907751"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

// Units 0907751 present without count 0907701.
void R_quor_10_2018::Regel_L_2017_100700095(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/Regel_L_2017_100700095", kFehler, "100700095", "0907701",
                           "Es wurden Angaben zu den Vieheinheiten gesamt für schwere Läufer bis etwa 60 kg gemacht, es fehlt jedoch eine Angabe zur Anzahl der Tiere ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0907751"}), amPunkt({"0907701"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

// Count 0907604 present without units 0907654. Rule 100700097 is the mirror.
void R_quor_10_2018::Regel_L_2017_100700096(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/Regel_L_2017_100700096", kFehler, "100700096", "0907654",
                           "Es wurden Angaben zur Anzahl für Mastgänse, Mastputen aus selbsterzeugten Jungputen gemacht, es fehlt jedoch eine Angabe zu den Vieheinheiten gesamt ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0907604"}), amPunkt({"0907654"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

// Units 0907654 present without count 0907604.
void R_quor_10_2018::Regel_L_2017_100700097(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/Regel_L_2017_100700097", kFehler, "100700097", "0907604",
                           "Es wurden Angaben zu den Vieheinheiten gesamt für Mastgänse, Mastputen aus selbsterzeugten Jungputen gemacht, es fehlt jedoch eine Angabe zur Anzahl der Tiere ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0907654"}), amPunkt({"0907604"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

// Count 0907601 present without units 0907651. Rule 100700099 is the mirror.
void R_quor_10_2018::Regel_L_2017_100700098(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/Regel_L_2017_100700098", kFehler, "100700098", "0907651",
                           "Es wurden Angaben zur Anzahl für Läufer bis etwa 45 kg gemacht, es fehlt jedoch eine Angabe zu den Vieheinheiten gesamt ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0907601"}), amPunkt({"0907651"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

// Units 0907651 present without count 0907601.
void R_quor_10_2018::Regel_L_2017_100700099(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/Regel_L_2017_100700099", kFehler, "100700099", "0907601",
                           "Es wurden Angaben zu den Vieheinheiten gesamt für Läufer bis etwa 45 kg gemacht, es fehlt jedoch eine Angabe zur Anzahl der Tiere ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0907651"}), amPunkt({"0907601"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

// Count 0907504 present without units 0907554. The mirror rule here is 100700226, not the next
// number in sequence.
void R_quor_10_2018::Regel_L_2017_100700100(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/Regel_L_2017_100700100", kFehler, "100700100", "0907554",
                           "Es wurden Angaben zur Anzahl für Mastputen aus zugekauften Jungputen gemacht, es fehlt jedoch eine Angabe zu den Vieheinheiten gesamt ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0907504"}), amPunkt({"0907554"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

// Units 0907554 present without count 0907504. This is the mirror of 100700100.
void R_quor_10_2018::Regel_L_2017_100700226(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/Regel_L_2017_100700226", kFehler, "100700226", "0907504",
                           "Es wurden Angaben zu den Vieheinheiten gesamt für Mastputen aus zugekauften Jungputen gemacht, es fehlt jedoch eine Angabe zur Anzahl der Tiere ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0907554"}), amPunkt({"0907504"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

// Count 0907501 present without units 0907551. Rule 100700231 is the mirror.
void R_quor_10_2018::Regel_L_2017_100700227(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/Regel_L_2017_100700227", kFehler, "100700227", "0907551",
                           "Es wurden Angaben zur Anzahl für schwere Ferkel und leichte Läufer bis etwa 30 kg gemacht, es fehlt jedoch eine Angabe zu den Vieheinheiten gesamt ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0907501"}), amPunkt({"0907551"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

// Units 0907551 present without count 0907501.
void R_quor_10_2018::Regel_L_2017_100700231(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/Regel_L_2017_100700231", kFehler, "100700231", "0907501",
                           "Es wurden Angaben zu den Vieheinheiten gesamt für schwere Ferkel und leichte Läufer bis etwa 30 kg gemacht, es fehlt jedoch eine Angabe zur Anzahl der Tiere ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0907551"}), amPunkt({"0907501"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

// Count 0907401 present without units 0907451. Rule 100700233 is the mirror.
void R_quor_10_2018::Regel_L_2017_100700232(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/Regel_L_2017_100700232", kFehler, "100700232", "0907451",
                           "Es wurden Angaben zur Anzahl für Ferkel bis etwa 20 kg gemacht, es fehlt jedoch eine Angabe zu den Vieheinheiten gesamt ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0907401"}), amPunkt({"0907451"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

// Units 0907451 present without count 0907401.
void R_quor_10_2018::Regel_L_2017_100700233(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/Regel_L_2017_100700233", kFehler, "100700233", "0907401",
                           "Es wurden Angaben zu den Vieheinheiten gesamt für Ferkel bis etwa 20 kg gemacht, es fehlt jedoch eine Angabe zur Anzahl der Tiere ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0907451"}), amPunkt({"0907401"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

// Count 0907303 present without units 0907353. Rule 100700235 is the mirror.
void R_quor_10_2018::Regel_L_2017_100700234(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/Regel_L_2017_100700234", kFehler, "100700234", "0907353",
                           "Es wurden Angaben zur Anzahl für Jungmasthühner (bis zu 6 Durchgänge je Jahr), Jungputen und -hennen gemacht, es fehlt jedoch eine Angabe zu den Vieheinheiten gesamt ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0907303"}), amPunkt({"0907353"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

// Units 0907353 present without count 0907303.
void R_quor_10_2018::Regel_L_2017_100700235(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/Regel_L_2017_100700235", kFehler, "100700235", "0907303",
                           "Es wurden Angaben zu den Vieheinheiten gesamt für Jungmasthühner (bis zu 6 Durchgänge je Jahr), Jungputen und -hennen gemacht, es fehlt jedoch eine Angabe zur Anzahl der Tiere ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0907353"}), amPunkt({"0907303"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

// Count 0907302 present without units 0907352. Rule 100700237 is the mirror.
void R_quor_10_2018::Regel_L_2017_100700236(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/Regel_L_2017_100700236", kFehler, "100700236", "0907352",
                           "Es wurden Angaben zur Anzahl für Jungzuchtschweine bis etwa 90 kg gemacht, es fehlt jedoch eine Angabe zu den Vieheinheiten gesamt ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0907302"}), amPunkt({"0907352"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

// Units 0907352 present without count 0907302.
void R_quor_10_2018::Regel_L_2017_100700237(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/Regel_L_2017_100700237", kFehler, "100700237", "0907302",
                           "Es wurden Angaben zu den Vieheinheiten gesamt für Jungzuchtschweine bis etwa 90 kg gemacht, es fehlt jedoch eine Angabe zur Anzahl der Tiere ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0907352"}), amPunkt({"0907302"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

// Count 0907301 present without units 0907351. Rule 100700239 is the mirror.
void R_quor_10_2018::Regel_L_2017_100700238(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/Regel_L_2017_100700238", kFehler, "100700238", "0907351",
                           "Es wurden Angaben zur Anzahl für Schweine (Leichte Ferkel bis etwa 12 kg) gemacht, es fehlt jedoch eine Angabe zu den Vieheinheiten gesamt ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0907301"}), amPunkt({"0907351"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

// Units 0907351 present without count 0907301.
void R_quor_10_2018::Regel_L_2017_100700239(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/Regel_L_2017_100700239", kFehler, "100700239", "0907301",
                           "Es wurden Angaben zu den Vieheinheiten gesamt für Schweine (Leichte Ferkel bis etwa 12 kg) gemacht, es fehlt jedoch eine Angabe zur Anzahl der Tiere ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0907351"}), amPunkt({"0907301"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

// Count 0907203 present without units 0907253. Rule 100700241 is the mirror.
void R_quor_10_2018::Regel_L_2017_100700240(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/Regel_L_2017_100700240", kFehler, "100700240", "0907253",
                           "Es wurden Angaben zur Anzahl für Geflügel (Jungmasthühner, mehr als 6 Durchgänge je Jahr) gemacht, es fehlt jedoch eine Angabe zu den Vieheinheiten gesamt ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0907203"}), amPunkt({"0907253"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

// Units 0907253 present without count 0907203.
void R_quor_10_2018::Regel_L_2017_100700241(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/Regel_L_2017_100700241", kFehler, "100700241", "0907203",
                           "Es wurden Angaben zu den Vieheinheiten gesamt für Geflügel (Jungmasthühner, mehr als 6 Durchgänge je Jahr) gemacht, es fehlt jedoch eine Angabe zur Anzahl der Tiere ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0907253"}), amPunkt({"0907203"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

// Count 0907202 present without units 0907252. Rule 100700243 is the mirror.
void R_quor_10_2018::Regel_L_2017_100700242(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/Regel_L_2017_100700242", kFehler, "100700242", "0907252",
                           "Es wurden Angaben zur Anzahl für Mastschweine gemacht, es fehlt jedoch eine Angabe zu den Vieheinheiten gesamt ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0907202"}), amPunkt({"0907252"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

// Units 0907252 present without count 0907202.
void R_quor_10_2018::Regel_L_2017_100700243(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/Regel_L_2017_100700243", kFehler, "100700243", "0907202",
                           "Es wurden Angaben zu den Vieheinheiten gesamt für Mastschweine gemacht, es fehlt jedoch eine Angabe zur Anzahl der Tiere ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0907252"}), amPunkt({"0907202"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

// Count 0907201 present without units 0907251. Rule 100700245 is the mirror.
void R_quor_10_2018::Regel_L_2017_100700244(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/Regel_L_2017_100700244", kFehler, "100700244", "0907251",
                           "Es wurden Angaben zur Anzahl für Rindvieh (Masttiere - Mastdauer über 1 Jahr) gemacht, es fehlt jedoch eine Angabe zu den Vieheinheiten gesamt ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0907201"}), amPunkt({"0907251"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

// Units 0907251 present without count 0907201. Together with 100700244, this completes the
// pairwise presence checks for all eleven Produkt rows.
void R_quor_10_2018::Regel_L_2017_100700245(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/Regel_L_2017_100700245", kFehler, "100700245", "0907201",
                           "Es wurden Angaben zu den Vieheinheiten gesamt für Rindvieh (Masttiere - Mastdauer über 1 Jahr) gemacht, es fehlt jedoch eine Angabe zur Anzahl der Tiere ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0907251"}), amPunkt({"0907201"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

// Rate, count and total of a rearing phase must be entered together. The check runs over
// kAufzuchtphasen, so each row 1 to 3 of each instance is judged on its own.
void R_quor_10_2018::Regel_L_2018_100700292(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/Regel_L_2018_100700292", kFehler, "100700292", "0906610",
                           "Die Angaben zu Vieheinheiten, die Angaben zur Anzahl der Tiere sowie die Angaben zu den Vieheinheiten gesamt einer Aufzuchtphase bei den Mastenten wurden nicht gemeinsam eingegeben ($#0$. Anlage L)."};
    // The three fields of one phase, bound to the visited instance i and row r.
    static const List row = fields({"0906610", "0907402", "0908201"}, i, r);
    // partlyOf is true when some, but not all, of the three are present. Example: a row with rate
    // and count but no total is reported, while a row with all three, or with none, is not.
    jeInstanz(ctx, index, rule, kAufzuchtphasen, present(ctx, partlyOf(row)));
}

// A phase total without the overall duck total: some 0908201 in rows 1 to 3 is present while
// 0907452 is absent.
void R_quor_10_2018::Regel_L_2018_100700293(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/Regel_L_2018_100700293", kFehler, "100700293", "0907452",
                           "Es wurden Angaben zu den Vieheinheiten gesamt mindestens einer Aufzuchtphase bei den Mastenten gemacht, es fehlt jedoch eine Angabe zu den Vieheinheiten gesamt (aller Aufzuchtphasen) ($#0$. Anlage L)."};
    // zeilen lists rows 1 to 3 of 0908201, so all three phases are tested at once rather than per
    // row.
    static const Paar row{list({zeilen("0908201", 1, 3)}), amPunkt({"0907452"})};
    // anyOf over the phase rows: a single filled phase is enough to require 0907452.
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, anyOf(row.a), noneOf(row.b)));
}

// The opposite direction: 0907452 is present but none of the three phase totals is.
void R_quor_10_2018::Regel_L_2018_100700294(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/Regel_L_2018_100700294", kFehler, "100700294", "0907452",
                           "Es wurden Angaben zu den Vieheinheiten gesamt aller Aufzuchtphasen bei den Mastenten gemacht, es fehlt jedoch eine Angabe der Vieheinheiten gesamt bei mindestens einer Aufzuchtphase ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0907452"}), list({zeilen("0908201", 1, 3)})};
    // noneOf over the phase rows: one filled phase is enough to satisfy this rule.
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

// The overall duck total 0907452 is compared with the sum of the phase totals in rows 1 to 3.
void R_quor_10_2018::Regel_L_2018_100700295(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Tierhaltung_Jahreserzeugung/Regel_L_2018_100700295", kFehler, "100700295", "0907452",
                           "Die Vieheinheiten gesamt der einzelnen Aufzuchtphasen bei den Mastenten stimmt nicht mit den Vieheinheiten gesamt (aller Aufzuchtphasen) bei den Mastenten überein ($#0$. Anlage L)."};
    // Example: phase totals 0.5, 0.3 and 0.2 sum to 1.0, so an entered 0907452 of 1.0 passes and
    // 1.1 is reported. 0907452 is in turn one of the added parts of sub-total 4 in rule 100700185.
    static const Summe row{"0907452", list({zeilen("0908201", 1, 3)})};
    summeWeichtAb(ctx, index, rule, kAnlageL, row);
}

} // namespace quor_10_2018
