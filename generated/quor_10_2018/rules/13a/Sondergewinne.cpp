// Special profits of form 13a: sales, compensations, reserves, the income of commercial-type
// activities with their flat expenses of 60 %, and the special-profits total with its transfer.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/13a/Familien.h"

namespace quor_10_2018 {

using namespace durchschnittssatz;

namespace {

// The components of the special-profits total of line 67: the profits of lines 46, 48 and 50,
// the reserves of lines 51 and 52, lines 53 and 54, the profit of line 64 and line 66.
List bestandteileZeile67() {
    // The nine field numbers feed three checks: the missing-parts rule 102210086, the sum check
    // 102210087 and the missing-total rule 102210118, so keeping them here keeps those three in
    // step. Each call builds a new list, but every caller stores the result in a function-local
    // static, so it is built once per rule. The term list of 102210087 repeats these fields in the
    // same order and has to be changed together with this one.
    return felder({"2944602", "2944802", "2945002", "2945101", "2945201", "2945301", "2945401", "2946402", "2946601"});
}

} // namespace

void R_quor_10_2018::Regel_13a_2015_102210070(MainValidatorController& ctx, const std::vector<int>& index) {
    // Function-local statics are initialised once, on the first call, and C++11 makes that
    // initialisation thread-safe, so each rule object and field list below is built once and
    // reused on every later call. This rule is attached to field 2944501, a basis field, while its
    // condition looks at the profit 2944602.
    static const Rule rule{"/13a/Gewinnermittlung/Sondergewinne/Regel_13a_2015_102210070", kFehler, "102210070", "2944501",
                           "Es wurden Angaben zum Gewinn aus der Veräußerung / Entnahme von Grund und Boden, dazugehörigem Aufwuchs, Gebäuden, immateriellen Wirtschaftsgütern und Beteiligungen gemacht, es fehlen jedoch Angaben zum Veräußerungspreis / Entnahmewert beziehungsweise zu den Betriebsausgaben."};
    static const OhneGrundlage zeile{felder({"2944602"}), felder({"2944501", "2944601"})};
    // A form is flagged when the profit 2944602 is filled and neither the price 2944501 nor the
    // expenses 2944601 is. A form with the profit and just one of the two bases is not flagged by
    // this condition.
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

void R_quor_10_2018::Regel_13a_2015_102210071(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondergewinne/Regel_13a_2015_102210071", kFehler, "102210071", "2944602",
                           "Das rechnerische Ergebnis aus dem angegebenen Veräußerungspreis / Entnahmewert und den davon abziehbaren Betriebsausgaben stimmt nicht mit dem angegebenen Gewinn aus der Veräußerung / Entnahme von Grund und Boden, dazugehörigem Aufwuchs, Gebäuden, immateriellen Wirtschaftsgütern und Beteiligungen überein."};
    // The terms take the price 2944501 as a value and the expenses 2944601 as a deduction, as the
    // message's price less expenses describes. A price of 50000 with 8000 expenses gives 42000,
    // which is set against the declared profit 2944602.
    static const Abgleich zeile{felder({"2944602"}), Teile::Einige, felder({"2944501", "2944601"}),
                                {wert("2944501"), abzug("2944601")}};
    ergebnisWeichtAb(ctx, index, rule, zeile);
}

void R_quor_10_2018::Regel_13a_2015_102210072(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondergewinne/Regel_13a_2015_102210072", kFehler, "102210072", "2944701",
                           "Es wurden Angaben zu Gewinnen aus der Veräußerung / Entnahme von übrigen Wirtschaftsgütern des Anlagevermögens und von Tieren (Veräußerungspreis / Entnahmewert je Wirtschaftsgut brutto mehr als 15.000 EUR) gemacht, es fehlen jedoch Angaben zum Veräußerungspreis / Entnahmewert beziehungsweise zu den Betriebsausgaben."};
    static const OhneGrundlage zeile{felder({"2944802"}), felder({"2944701", "2944801"})};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

void R_quor_10_2018::Regel_13a_2015_102210073(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondergewinne/Regel_13a_2015_102210073", kFehler, "102210073", "2944802",
                           "Das rechnerische Ergebnis aus dem angegebenen Veräußerungspreis / Entnahmewert und den davon abziehbaren Betriebsausgaben stimmt nicht mit dem angegebenen Gewinn aus der Veräußerung / Entnahme von übrigen Wirtschaftsgütern des Anlagevermögens und von Tieren (Veräußerungspreis / Entnahmewert je Wirtschaftsgut brutto mehr als 15.000 EUR) überein."};
    // Price 2944701 less expenses 2944801. For example, 20000 and 2500 give 17500 to compare with
    // 2944802.
    static const Abgleich zeile{felder({"2944802"}), Teile::Einige, felder({"2944701", "2944801"}),
                                {wert("2944701"), abzug("2944801")}};
    ergebnisWeichtAb(ctx, index, rule, zeile);
}

void R_quor_10_2018::Regel_13a_2015_102210074(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondergewinne/Regel_13a_2015_102210074", kFehler, "102210074", "2944901",
                           "Es wurden Angaben zu Gewinnen aus Entschädigungen für den Verlust, den Untergang oder die Wertminderung von Wirtschaftsgütern, wie Grund und Boden, dazugehörigem Aufwuchs, Gebäuden, immateriellen Wirtschaftsgütern, Beteiligungen, übrigen Wirtschaftsgütern des Anlagevermögens und Tieren gemacht, es fehlen jedoch Angaben zur Höhe der Entschädigungen beziehungsweise zu den Betriebsausgaben."};
    // For compensations, the bases are the compensation 2944901 and its expenses 2945001. Only the
    // profit 2945002 with neither of them is flagged.
    static const OhneGrundlage zeile{felder({"2945002"}), felder({"2944901", "2945001"})};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

void R_quor_10_2018::Regel_13a_2015_102210075(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondergewinne/Regel_13a_2015_102210075", kFehler, "102210075", "2945002",
                           "Das rechnerische Ergebnis aus den angegebenen Entschädigungen und den davon abziehbaren Betriebsausgaben stimmt nicht mit dem angegebenen Gewinn aus Entschädigungen für den Verlust, den Untergang oder die Wertminderung von Wirtschaftsgütern wie Grund und Boden, dazugehörigem Aufwuchs, Gebäuden, immateriellen Wirtschaftsgütern, Beteiligungen, übrigen Wirtschaftsgütern des Anlagevermögens und Tieren überein."};
    // Compensation 2944901 less expenses 2945001. For example, 12000 less 3000 gives 9000 against
    // 2945002.
    static const Abgleich zeile{felder({"2945002"}), Teile::Einige, felder({"2944901", "2945001"}),
                                {wert("2944901"), abzug("2945001")}};
    ergebnisWeichtAb(ctx, index, rule, zeile);
}

void R_quor_10_2018::Regel_13a_2015_102210076(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondergewinne/Regel_13a_2015_102210076", kFehler, "102210076", "2945101",
                           "Es wurden Angaben zur Bildung von Rücklagen, Übertragung von stillen Reserven (§ 6c EStG, Richtlinie 6.6 EStR) bei der Ermittlung der Sondergewinne gemacht, jedoch fehlt die Gesamtsumme zur Bildung / Übertragung von Rücklagen und stillen Reserven bei den 'Ergänzenden Angaben' oder umgekehrt."};
    static const List zusammen = felder({"2945101", "2948501"});
    jeFormular(ctx, index, rule, present(ctx, partlyOf(zusammen)));
}

void R_quor_10_2018::Regel_13a_2015_102210077(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondergewinne/Regel_13a_2015_102210077", kFehler, "102210077", "2945101",
                           "Die Höhe des Betrages zur Bildung von Rücklagen, Übertragung von stillen Reserven (§ 6c EStG, Richtlinie 6.6 EStR) bei der Ermittlung der Sondergewinne stimmt nicht mit dem Betrag der Gesamtsumme zur Bildung / Übertragung von Rücklagen und stillen Reserven bei den 'Ergänzenden Angaben' überein."};
    // gleich compares the two entries directly. It runs alongside 102210076, which flags a form
    // where only one of them is filled.
    static const Abgleich zeile = gleich("2945101", "2948501");
    ergebnisWeichtAb(ctx, index, rule, zeile);
}

void R_quor_10_2018::Regel_13a_2015_102210078(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondergewinne/Regel_13a_2015_102210078", kFehler, "102210078", "2945201",
                           "Es wurden Angaben zu Gewinnen aus der Auflösung von Rücklagen (§ 6c EStG, Richtlinie 6.6 EStR) bei der Ermittlung der Sondergewinne gemacht, jedoch fehlt die Gesamtsumme zur Auflösung von Rücklagen bei den 'Ergänzenden Angaben' oder umgekehrt."};
    static const List zusammen = felder({"2945201", "2948502"});
    jeFormular(ctx, index, rule, present(ctx, partlyOf(zusammen)));
}

void R_quor_10_2018::Regel_13a_2015_102210079(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondergewinne/Regel_13a_2015_102210079", kFehler, "102210079", "2945201",
                           "Die Höhe des Betrages zur Auflösung von Rücklagen (§ 6c EStG, Richtlinie 6.6 EStR) bei der Ermittlung der Sondergewinne stimmt nicht mit dem Betrag der Gesamtsumme zur Auflösung von Rücklagen bei den 'Ergänzenden Angaben' überein."};
    static const Abgleich zeile = gleich("2945201", "2948502");
    ergebnisWeichtAb(ctx, index, rule, zeile);
}

void R_quor_10_2018::Regel_13a_2015_102210080(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondergewinne/Regel_13a_2015_102210080", kFehler, "102210080", "2946101",
                           "Es wurden Angaben zur Summe der Einnahmen aus dem Grunde nach gewerblichen Tätigkeiten, die der Land- und Forstwirtschaft zugerechnet werden, gemacht, jedoch fehlen Angaben zu den einzelnen Einnahmen."};
    // Here the checked entry is the income total 2946301 and the bases are its items 2946101 and
    // 2946201, so a total with no items at all is flagged. The rule is attached to 2946101.
    static const OhneGrundlage zeile{felder({"2946301"}), felder({"2946101", "2946201"})};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

void R_quor_10_2018::Regel_13a_2015_102210081(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondergewinne/Regel_13a_2015_102210081", kFehler, "102210081", "2946301",
                           "Einnahmen aus dem Grunde nach gewerblichen Tätigkeiten die der Land- und Forstwirtschaft zugerechnet werden: Das rechnerische Ergebnis aus den Einzelbeträgen der Einnahmen aus dem Absatz von Erzeugnissen gemäß Richtlinie 15.5 Absatz 3 bis 8 EStR und Einnahmen aus Dienstleistungen gemäß Richtlinie 15.5 Absatz 9 und 10 EStR stimmt nicht mit dem angegebenen Betrag der Summe der Einnahmen überein."};
    // The total 2946301 goes through summeWeichtAb against its items 2946101 and 2946201, unlike
    // the profit lines, which use Abgleich terms with explicit signs. Items of 7000 and 3000 call
    // for a total of 10000.
    static const TotalAndItems zeile{feld("2946301"), felder({"2946101", "2946201"})};
    summeWeichtAb(ctx, index, rule, zeile);
}

void R_quor_10_2018::Regel_13a_2015_102210082(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondergewinne/Regel_13a_2015_102210082", kFehler, "102210082", "2946301",
                           "Es wurden Angaben zum Sondergewinn bei Einnahmen aus dem Grunde nach gewerblichen Tätigkeiten, die der Land- und Forstwirtschaft zugerechnet werden, gemacht. Die Summe der Einnahmen beziehungsweise die pauschalen Betriebsausgaben wurden jedoch nicht angegeben."};
    // The profit 2946402 needs the income total 2946301 or the flat expenses 2946401 beside it. It
    // is flagged only when both are empty.
    static const OhneGrundlage zeile{felder({"2946402"}), felder({"2946301", "2946401"})};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

void R_quor_10_2018::Regel_13a_2015_102210083(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondergewinne/Regel_13a_2015_102210083", kFehler, "102210083", "2946301",
                           "Es wurden pauschale Betriebsausgaben bei den Einnahmen aus dem Grunde nach gewerblichen Tätigkeiten, die der Land- und Forstwirtschaft zugerechnet werden, angegeben, es fehlt jedoch die Summe der zugrundeliegenden Einnahmen."};
    // Flat expenses 2946401 without the income total 2946301 are flagged. The reverse case, a
    // total without expenses, is rule 102210141.
    static const OhneGrundlage zeile{felder({"2946401"}), felder({"2946301"})};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

void R_quor_10_2018::Regel_13a_2015_102210084(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondergewinne/Regel_13a_2015_102210084", kFehler, "102210084", "2946401",
                           "Die pauschalen Betriebsausgaben zur Summe der Einnahmen aus dem Grund nach gewerblichen Tätigkeiten, die der Land- und Forstwirtschaft zugerechnet werden, betragen nicht 60 % der Einnahmen."};
    // The rate is the decimal string "0.60", the 60 % of the message. An income 2946301 of 10000
    // calls for flat expenses 2946401 of 6000.
    static const Pauschale zeile{"2946401", "2946301", "0.60"};
    pauschaleWeichtAb(ctx, index, rule, zeile);
}

void R_quor_10_2018::Regel_13a_2015_102210085(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondergewinne/Regel_13a_2015_102210085", kFehler, "102210085", "2946402",
                           "Die rechnerische Differenz zwischen den erklärten Einnahmen aus dem Grunde nach gewerblichen Tätigkeiten, die der Land- und Forstwirtschaft zugerechnet werden, und den pauschalen Werbungskosten weicht von dem erklärten Betrag des Sondergewinns ab."};
    // Income less flat expenses gives the profit: 10000 less 6000 is 4000 for 2946402. This is the
    // only Abgleich in the file built with Teile::Alle instead of Teile::Einige, and that choice
    // decides how a form with only some parts filled is treated.
    static const Abgleich zeile{felder({"2946402"}), Teile::Alle, felder({"2946301", "2946401"}),
                                {wert("2946301"), abzug("2946401")}};
    ergebnisWeichtAb(ctx, index, rule, zeile);
}

void R_quor_10_2018::Regel_13a_2015_102210086(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondergewinne/Regel_13a_2015_102210086", kFehler, "102210086", "2944602",
                           "Es wurden Angaben zur Summe aller Sondergewinne gemacht, es fehlen jedoch die Angaben zu den einzelnen Sondergewinnen."};
    // The total 2946701 is flagged when it is filled and none of the nine components is. The rule
    // is attached to the first component, 2944602.
    static const OhneGrundlage zeile{felder({"2946701"}), bestandteileZeile67()};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

void R_quor_10_2018::Regel_13a_2015_102210087(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondergewinne/Regel_13a_2015_102210087", kFehler, "102210087", "2946701",
                           "Das rechnerische Ergebnis der einzelnen Beträge zur Ermittlung der Sondergewinne weicht vom erklärten Ergebniswert der Sondergewinne ab."};
    static const Abgleich zeile{felder({"2946701"}), Teile::Einige, bestandteileZeile67(),
                                {wert("2944602"), wert("2944802"), wert("2945002"), abzug("2945101"), wert("2945201"), wert("2945301"), abzug("2945401"), wert("2946402"), wert("2946601")}};
    ergebnisWeichtAb(ctx, index, rule, zeile);
}

void R_quor_10_2018::Regel_13a_2015_102210088(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondergewinne/Regel_13a_2015_102210088", kFehler, "102210088", "2946701",
                           "Es wurden Sondergewinne angegeben jedoch nicht in die Ermittlung des Gewinns nach Durchschnittssätzen übernommen, oder umgekehrt."};
    // Links the special-profits total 2946701 to its transfer 2947901 into the average-rate
    // profit. One without the other is flagged.
    static const List zusammen = felder({"2946701", "2947901"});
    jeFormular(ctx, index, rule, present(ctx, partlyOf(zusammen)));
}

void R_quor_10_2018::Regel_13a_2015_102210089(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondergewinne/Regel_13a_2015_102210089", kFehler, "102210089", "2947901",
                           "Die ermittelte Summe der Sondergewinne stimmt nicht mit den Sondergewinnen bei der Ermittlung des Gewinns nach Durchschnittssätzen überein."};
    // The transfer 2947901 is named first and the total 2946701 second. Rule 102210088 handles the
    // case where only one of them is present.
    static const Abgleich zeile = gleich("2947901", "2946701");
    ergebnisWeichtAb(ctx, index, rule, zeile);
}

void R_quor_10_2018::Regel_13a_2015_102210118(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondergewinne/Regel_13a_2015_102210118", kFehler, "102210118", "2946701",
                           "Es wurden Angaben zu den einzelnen Beträgen zur Ermittlung der Sondergewinne gemacht, die Summe der Sondergewinne fehlt jedoch."};
    static const TotalAndItems zeile{feld("2946701"), bestandteileZeile67()};
    // The converse of 102210086: components are given but the total 2946701 is missing. Both rules
    // use the same nine-field list from bestandteileZeile67.
    teileOhneErgebnis(ctx, index, rule, zeile);
}

void R_quor_10_2018::Regel_13a_2015_102210121(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondergewinne/Regel_13a_2015_102210121", kFehler, "102210121", "2946201",
                           "Es wurden Angaben zum Tierbestand, der im Rahmen von Tätigkeiten mit Einnahmen aus Dienstleistungen gemäß Richtlinie 15.5 Absatz 9 und 10 EStR berücksichtigt wurde, gemacht. Es wurden jedoch keine Einnahmen gemäß Richtlinie 15.5 Absatz 9 und 10 EStR erklärt (gegebenenfalls mit 0,- EUR)."};
    // The animal stock 2941501 needs the services income 2946201 beside it. As the message says, a
    // 0 entry there is enough, so presence of the field decides, not its amount.
    static const OhneGrundlage zeile{felder({"2941501"}), felder({"2946201"})};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

void R_quor_10_2018::Regel_13a_2016_102210134(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondergewinne/Regel_13a_2016_102210134", kFehler, "102210134", "2944602",
                           "Es wurden bei den Sondergewinnen (Gewinne aus der Veräußerung / Entnahme von Grund und Boden, dazugehörigem Aufwuchs, Gebäuden, immateriellen Wirtschaftsgütern und Beteiligungen) Angaben zum Veräußerungspreis / Entnahmewert beziehungsweise den hiervon abziehbaren Betriebsausgaben gemacht, nicht jedoch zum sich daraus ergebenden Gewinn."};
    // Rules 102210134 to 102210138 are the converse of the missing-basis rules: a line's bases are
    // filled and the resulting profit or total is left empty. Here that means price 2944501 or
    // expenses 2944601 without the profit 2944602.
    static const TotalAndItems zeile{feld("2944602"), felder({"2944501", "2944601"})};
    teileOhneErgebnis(ctx, index, rule, zeile);
}

void R_quor_10_2018::Regel_13a_2016_102210135(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondergewinne/Regel_13a_2016_102210135", kFehler, "102210135", "2944802",
                           "Es wurden bei den Sondergewinnen (Gewinne aus der Veräußerung / Entnahme von übrigen Wirtschaftsgütern des Anlagevermögens und von Tieren - Veräußerungspreis / Entnahmewert je Wirtschaftsgut brutto mehr als 15.000,- EUR) Angaben zum Veräußerungspreis / Entnahmewert, beziehungsweise den hiervon abziehbaren Betriebsausgaben gemacht, nicht jedoch zum sich daraus ergebenden Gewinn."};
    // Price 2944701 or expenses 2944801 given, profit 2944802 missing.
    static const TotalAndItems zeile{feld("2944802"), felder({"2944701", "2944801"})};
    teileOhneErgebnis(ctx, index, rule, zeile);
}

void R_quor_10_2018::Regel_13a_2016_102210136(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondergewinne/Regel_13a_2016_102210136", kFehler, "102210136", "2945002",
                           "Es wurden bei den Sondergewinnen (Gewinne aus Entschädigungen für den Verlust, den Untergang oder die Wertminderung von Wirtschaftsgütern) Angaben zu den Entschädigungen, beziehungsweise den hiervon abziehbaren Betriebsausgaben gemacht, nicht jedoch zum sich daraus ergebenden Gewinn."};
    // Compensation 2944901 or its expenses 2945001 given, profit 2945002 missing. This is the
    // counterpart of 102210074.
    static const TotalAndItems zeile{feld("2945002"), felder({"2944901", "2945001"})};
    teileOhneErgebnis(ctx, index, rule, zeile);
}

void R_quor_10_2018::Regel_13a_2016_102210137(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondergewinne/Regel_13a_2016_102210137", kFehler, "102210137", "2946301",
                           "Es wurden bei den Sondergewinnen (Einnahmen aus dem Grunde nach gewerblichen Tätigkeiten, die der Land- und Forstwirtschaft zugerechnet werden) Angaben zu den Einnahmen aus dem Absatz von Erzeugnissen gemäß Richtlinie 15.5 Absatz 3 bis 8 EStR beziehungsweise Einnahmen aus Dienstleistungen gemäß Richtlinie 15.5 Absatz 9 und 10 EStR gemacht, nicht jedoch zur Summe der Einnahmen."};
    // Items 2946101 or 2946201 given, income total 2946301 missing. This complements 102210080,
    // which covers the total without items.
    static const TotalAndItems zeile{feld("2946301"), felder({"2946101", "2946201"})};
    teileOhneErgebnis(ctx, index, rule, zeile);
}

void R_quor_10_2018::Regel_13a_2016_102210138(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondergewinne/Regel_13a_2016_102210138", kFehler, "102210138", "2946402",
                           "Es wurden bei den Sondergewinnen (Einnahmen aus dem Grunde nach gewerblichen Tätigkeiten, die der Land- und Forstwirtschaft zugerechnet werden) Angaben zur Summe der Einnahmen beziehungsweise den pauschalen Betriebsausgaben gemacht, nicht jedoch zum sich daraus ergebenden Gewinn."};
    static const TotalAndItems zeile{feld("2946402"), felder({"2946301", "2946401"})};
    teileOhneErgebnis(ctx, index, rule, zeile);
}

void R_quor_10_2018::Regel_13a_2016_102210141(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Sondergewinne/Regel_13a_2016_102210141", kFehler, "102210141", "2946401",
                           "Es wurden Angaben zur Summe der Einnahmen aus dem Grund nach gewerblichen Tätigkeiten, die der Land- und Forstwirtschaft zugerechnet werden, gemacht, es fehlt jedoch eine Angabe zu den pauschalen Betriebsausgaben."};
    // Income total 2946301 without flat expenses 2946401 is flagged. Together with 102210083, the
    // two fields must be filled as a pair.
    static const OhneGrundlage zeile{felder({"2946301"}), felder({"2946401"})};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

} // namespace quor_10_2018
