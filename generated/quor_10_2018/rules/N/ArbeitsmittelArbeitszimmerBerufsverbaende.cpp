// Work expenses itemised in rows of designation (or kind) and amount with a sum: work
// equipment, a study at home and contributions to professional associations. Designation,
// amount and sum must be stated together, and the association contributions' sum must equal
// the sum of their amounts.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/N/AnlageN.h"

namespace quor_10_2018 {

using namespace kit;
using namespace anlage_n;

void R_quor_10_2018::Arbeitsmittel_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Aufwendungen_fuer_Arbeitsmittel/Arbeitsmittel_1", kFehler, "121410", "0204402",
                           "Die Art der Aufwendungen für Arbeitsmittel und die Höhe der Aufwendungen für Arbeitsmittel müssen jeweils gemeinsam angegeben werden ($#LfdNr.AnlageNBez$)."};
    // Per row: an amount without its kind in the same row fires, and upTo(99) visits each row; a
    // kind without any amount is left to Arbeitsmittel_2.
    static const List betrag = fields({"0204402"}, i, r), art = fields({"0204401"}, i, r);
    anlageN(ctx, index, rule, upTo(99), present(ctx, allOf(betrag), noneOf(art)));
}

void R_quor_10_2018::Arbeitsmittel_2(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Aufwendungen_fuer_Arbeitsmittel/Arbeitsmittel_2", kFehler, "121420", "0204401",
                           "Die Summe der Aufwendungen für Arbeitsmittel und die Art der Arbeitsmittel wurden nicht gemeinsam erklärt ($#LfdNr.AnlageNBez$)."};
    static const List art = fields({"0204401"}, i, span(1, 99)), summe = fields({"0204403"}, i, 1),
                      betraege = fields({"0204402"}, i, span(1, 99));
    // All three parts must hold: some kind in any row, no sum and no amount in any row; a kind in
    // row 3 with an amount only in row 5 therefore does not fire here.
    anlageN(ctx, index, rule, only(1), present(ctx, anyOf(art), noneOf(summe), noneOf(betraege)));
}

void R_quor_10_2018::Arbeitszimmer_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Aufwendungen_fuer_ein_haeusliches_Arbeitszimmer/Arbeitszimmer_1", kFehler, "121432", "0204505",
                           "Die Art der Aufwendungen für ein häusliches Arbeitszimmer und die Höhe der Aufwendungen für ein häusliches Arbeitszimmer müssen jeweils gemeinsam angegeben werden ($#LfdNr.AnlageNBez$)."};
    // Same row-by-row test for the study at home, amount 0204505 against kind 0204503.
    static const List betrag = fields({"0204505"}, i, r), art = fields({"0204503"}, i, r);
    anlageN(ctx, index, rule, upTo(99), present(ctx, allOf(betrag), noneOf(art)));
}

void R_quor_10_2018::Arbeitszimmer_2(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Aufwendungen_fuer_ein_haeusliches_Arbeitszimmer/Arbeitszimmer_2", kFehler, "121438", "0204503",
                           "Die Summe der Aufwendungen für ein häusliches Arbeitszimmer und die Art der Aufwendungen für ein häusliches Arbeitszimmer wurden nicht gemeinsam erklärt ($#LfdNr.AnlageNBez$)."};
    static const List art = fields({"0204503"}, i, span(1, 99));
    // Sum at row 1 and amounts in rows 1 to 99 share one list, so any one of them being given
    // keeps the rule from firing.
    static const List summeUndBetraege = list({field("0204504", i, 1), field("0204505", i, span(1, 99))});
    anlageN(ctx, index, rule, only(1), present(ctx, anyOf(art), noneOf(summeUndBetraege)));
}

void R_quor_10_2018::Berufsverbaende_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Beitraege_zu_Berufsverbaenden/Berufsverbaende_1", kFehler, "121401", "0204001",
                           "Bei den Beiträgen zu Berufsverbänden wurde die Bezeichnung des Berufsverbandes angegeben, es wurde jedoch kein Betrag erklärt ($#LfdNr.AnlageNBez$)."};
    // Only row 1 is looked at: the designation and, as its counterparts, the first amount and the
    // sum; amounts in later rows do not stop this rule.
    static const List bezeichnung = fields({"0204001"}, i, 1), betragUndSumme = fields({"0204003", "0204002"}, i, 1);
    anlageN(ctx, index, rule, only(1), present(ctx, allOf(bezeichnung), noneOf(betragUndSumme)));
}

void R_quor_10_2018::Berufsverbaende_2(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Beitraege_zu_Berufsverbaenden/Berufsverbaende_2", kFehler, "121403", "0204002",
                           "Bei den Beiträgen zu Berufsverbänden wurde die Summe der Beiträge zu Berufsverbänden angegeben, es wurde jedoch keine Bezeichnung der Berufsverbände angegeben ($#LfdNr.AnlageNBez$)."};
    // The reverse of Berufsverbaende_1, limited to the sum: a sum at row 1 with no designation at
    // row 1 fires.
    static const List summe = fields({"0204002"}, i, 1), bezeichnung = fields({"0204001"}, i, 1);
    anlageN(ctx, index, rule, only(1), present(ctx, allOf(summe), noneOf(bezeichnung)));
}

void R_quor_10_2018::Berufsverbaende_330121(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Beitraege_zu_Berufsverbaenden/Berufsverbaende_330121", kFehler, "330121", "0204002",
                           "Es wurden Einzelbeträge zu den Beiträgen zu Berufsverbänden erklärt, die Summe dieser Einzelbeträge wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    // Any amount row without the sum fires; once the sum is given, Berufsverbaende_4 compares it
    // with these amounts.
    static const List betraege = fields({"0204003"}, i, span(1, 99)), summe = fields({"0204002"}, i, 1);
    anlageN(ctx, index, rule, only(1), present(ctx, anyOf(betraege), noneOf(summe)));
}

void R_quor_10_2018::Berufsverbaende_3(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Beitraege_zu_Berufsverbaenden/Berufsverbaende_3", kFehler, "201001", "0204003",
                           "Es wurden Einzelbeträge bei den Beiträgen zu Berufsverbänden erklärt. Bitte geben Sie zum jeweiligen Einzelbetrag auch die Bezeichnung der Verbände / des Verbandes an ($#1$. Angabemöglichkeit, $#LfdNr.AnlageNBez$)."};
    // Row by row: each amount without a designation in the same row fires for that row, with
    // upTo(99) covering rows 1 to 99.
    static const List betrag = fields({"0204003"}, i, r), bezeichnung = fields({"0204001"}, i, r);
    anlageN(ctx, index, rule, upTo(99), present(ctx, allOf(betrag), noneOf(bezeichnung)));
}

void R_quor_10_2018::Berufsverbaende_4(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Beitraege_zu_Berufsverbaenden/Berufsverbaende_4", kFehler, "201010", "0204002",
                           "Die angegebene Summe der Beiträge zu Berufsverbänden stimmt nicht mit der sich aus den erklärten Einzelwerten ergebenden Summe überein ($#LfdNr.AnlageNBez$)."};
    static const TotalAndItems summe{field("0204002", i, 1), fields({"0204003"}, i, span(1, 99))};
    // Vorzeichen::NichtNegativ compares only while the items add up to 0 or more; example: items
    // 50 and -80 sum to -30, so a stated 90 does not fire, while items 50 and 30 (sum 80) against
    // 90 do.
    summeWeichtAb(ctx, index, rule, summe, kNe, Vorzeichen::NichtNegativ);
}

} // namespace quor_10_2018
