// Form KAP (capital income): the applications for the favourability test and for a review of the
// tax withheld, the church-tax statement and the income of foreign family foundations. The
// rules with a single point read both persons' instances through fixed selectors.

#include <string>
#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/KAP/Pruefung.h"

namespace quor_10_2018 {

using namespace kit;
using namespace kapaus;

// Runs once per person (kJePerson). It fires when 1900501 is filled and both 1904701 and 1904702
// are blank for that person.
void R_quor_10_2018::Guenstigerpruefung_192031(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP/Antraege/Guenstigerpruefung_192031", kFehler, "192031", "1900501",
                           "Es wurde der Antrag auf Überprüfung des Steuereinbehalts für bestimmte Kapitalerträge gestellt, es wurden jedoch keine Angaben zur einbehaltenen Kapitalertragsteuer auf den Anlagen KAP und / oder KAP-BET getätigt ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"1900501"}, i, 1), fehlt = fields({"1904701", "1904702"}, i, 1);
    pruefe(ctx, index, rule, kJePerson, present(ctx, allOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::Guenstigerpruefung_192032(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP/Antraege/Guenstigerpruefung_192032", kFehler, "192032", "1900401",
                           "Es wurde der Antrag auf Günstigerprüfung für sämtliche Kapitalerträge gestellt, es wurden jedoch keine Angaben zu den Kapitalerträgen auf den Anlagen KAP, KAP-BET und / oder KAP-INV getätigt."};
    // Unlike the per-person rules, these lists use the fixed selectors 1 and 2. That lets a single
    // run under kEinPunkt see person A's and person B's applications together.
    static const List antragA = fields({"1900401"}, 1, 1), antragB = fields({"1900401"}, 2, 1);
    // The same eleven codes are read for both selectors and joined with concat. nonePresent over
    // the joined list is false as soon as any one of the 22 fields is filled for either person.
    static const List ertraege = concat(fields({"1900701", "1901201", "1901301", "1901501", "1901702", "1902001", "1903301", "1903801", "1903901", "1904001", "1904401"}, 1, 1),
                                        fields({"1900701", "1901201", "1901301", "1901501", "1901702", "1902001", "1903301", "1903801", "1903901", "1904001", "1904401"}, 2, 1));
    // Both investment groups are checked with groupAbsent and argument 1. Either group being
    // present suppresses the rule.
    static const std::string investmentA = "KAP_I_EM_V", investmentB = "KAP_I_EF_V";
    pruefe(ctx, index, rule, kEinPunkt, [&](const IterationState& p) {
        // Example: A applies, B does not, none of the 22 income fields is filled and neither group
        // exists, so the rule is raised. Adding one KAP_I_EF_V group makes the last term false,
        // and nothing is raised.
        return (holds(ctx.allPresent(p, antragA)) || holds(ctx.allPresent(p, antragB))) &&
               holds(ctx.nonePresent(p, ertraege)) && holds(groupAbsent(ctx, p, investmentA, 1)) &&
               holds(groupAbsent(ctx, p, investmentB, 1));
    });
}

void R_quor_10_2018::Guenstigerpruefung_192035(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP/Antraege/Guenstigerpruefung_192035", kFehler, "192035", "1900401",
                           "Beim Ehemann / Person A wurde ein Antrag auf Günstigerprüfung für sämtliche Kapitalerträge gestellt. Da es sich um eine Zusammenveranlagung handelt ist dieser Antrag auch bei der Ehefrau / bei Person B zu stellen."};
    // 0100801 is read without selector arguments, and the rule takes a filled value as the
    // joint-assessment case its message describes. With it blank, the rule never fires.
    static const List vornameB = fields({"0100801"}), antragA = fields({"1900401"}, 1, 1), antragB = fields({"1900401"}, 2, 1);
    pruefe(ctx, index, rule, kEinPunkt, [&](const IterationState& p) {
        // 193035 tests the opposite direction, so exactly one of the two fires when only one
        // person applies. When both apply, or neither does, neither rule fires.
        return holds(ctx.allPresent(p, vornameB)) && holds(ctx.allPresent(p, antragA)) &&
               holds(ctx.nonePresent(p, antragB));
    });
}

void R_quor_10_2018::Guenstigerpruefung_192036(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP/Antraege/Guenstigerpruefung_192036", kFehler, "192036", "1900401",
                           "Es wurde der Antrag auf Günstigerprüfung für sämtliche Kapitalerträge gestellt, es wurde jedoch keine Angabe zum in Anspruch genommenen Sparer-Pauschbetrag vorgenommen. Bei Zusammenveranlagung ist bei mindestens einem Ehegatten / Lebenspartner eine Angabe zum Sparer-Pauschbetrag zu machen."};
    static const List antrag = fields({"1900401"}, i, 1), pauschbetrag = fields({"1901401"}, i, 1);
    // Income 1900701 is read for both persons. Under anyPresent, a filled value for either one
    // satisfies this term.
    static const List ertraegeAB = list({field("1900701", 1, 1), field("1900701", 2, 1)});
    static const List vornameB = fields({"0100801"});
    static const List pauschbetragAB = list({field("1901401", 1, 1), field("1901401", 2, 1)});
    pruefe(ctx, index, rule, kJePerson, [&](const IterationState& p) {
        // Example with joint assessment: A applies, A's 1901401 is blank, but B's 1901401 is
        // filled. The last clause is then false, so nothing is raised, since one spouse's
        // statement is enough. With 0100801 blank, the person's own blank 1901401 already raises
        // the rule.
        return holds(ctx.allPresent(p, antrag)) && holds(ctx.anyPresent(p, ertraegeAB)) &&
               holds(ctx.nonePresent(p, pauschbetrag)) &&
               (holds(ctx.nonePresent(p, vornameB)) || holds(ctx.nonePresent(p, pauschbetragAB)));
    });
}

void R_quor_10_2018::Guenstigerpruefung_192051(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP/Antraege/Guenstigerpruefung_192051", kFehler, "192051", "1900501",
                           "Es wurde der Antrag auf Überprüfung des Steuereinbehalts für bestimmte Kapitalerträge gestellt, hierzu sind auch Angaben zum Sparer-Pauschbetrag zu tätigen ($#LfdNr.AnlageNBez$)."};
    static const List ueberpruefung = fields({"1900501"}, i, 1), guenstiger = fields({"1900401"}, i, 1);
    // This list differs from the one in 192032: it adds 1902302 and 1902601 and leaves out most of
    // the others.
    static const List ertraege = fields({"1900701", "1901201", "1901301", "1902302", "1902601"}, i, 1);
    static const List pauschbetraege = fields({"1901401", "1901402"}, i, 1), nichtErklaerte = fields({"1901402"}, i, 1);
    pruefe(ctx, index, rule, kJePerson, [&](const IterationState& p) {
        // Only applies when the person has not also applied under 1900401, and then splits on
        // income. With any income field filled, a single blank allowance field raises the rule
        // (anyAbsent). With no income filled, only a blank 1901402 does. Example: 1900701 and
        // 1901401 filled but 1901402 blank, so the rule is raised.
        return holds(ctx.allPresent(p, ueberpruefung)) && holds(ctx.nonePresent(p, guenstiger)) &&
               ((holds(ctx.anyPresent(p, ertraege)) && holds(ctx.anyAbsent(p, pauschbetraege))) ||
                (holds(ctx.nonePresent(p, ertraege)) && holds(ctx.nonePresent(p, nichtErklaerte))));
    });
}

void R_quor_10_2018::Guenstigerpruefung_192052(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP/Antraege/Guenstigerpruefung_192052", kFehler, "192052", "1900401",
                           "Es wurde der Antrag auf Günstigerprüfung für sämtliche Kapitalerträge gestellt, gleichzeitig wurden jedoch auch Angaben zum Sparer-Pauschbetrag, der auf die in der Anlage KAP nicht enthaltenen Kapitalerträge entfällt, getätigt. Die Angaben widersprechen sich."};
    static const List antragA = fields({"1900401"}, 1, 1), antragB = fields({"1900401"}, 2, 1);
    static const List pauschbetraege = list({field("1901402", 1, 1), field("1901402", 2, 1)});
    // The zero bound is built once from the string "0" and compared with kGt. A total that is
    // exactly zero therefore does not count as a conflict.
    static const ZRVRationalNumber null("0");
    pruefe(ctx, index, rule, kEinPunkt, [&](const IterationState& p) {
        // Example: A applies and A's 1901402 is filled with 0 while B's is blank. The field is
        // present, but the sum is 0, so nothing is raised. Had it been 50, the rule would fire.
        return (holds(ctx.allPresent(p, antragA)) || holds(ctx.allPresent(p, antragB))) &&
               holds(ctx.anyPresent(p, pauschbetraege)) &&
               holds(ctx.compareNumbers(kGt, ctx.getSumme(p, pauschbetraege), null));
    });
}

void R_quor_10_2018::Guenstigerpruefung_193035(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP/Antraege/Guenstigerpruefung_193035", kFehler, "193035", "1900401",
                           "Bei der Ehefrau / Person B wurde ein Antrag auf Günstigerprüfung für sämtliche Kapitalerträge gestellt. Da es sich um eine Zusammenveranlagung handelt ist dieser Antrag auch beim Ehemann / bei Person A zu stellen."};
    static const List vornameB = fields({"0100801"}), antragA = fields({"1900401"}, 1, 1), antragB = fields({"1900401"}, 2, 1);
    pruefe(ctx, index, rule, kEinPunkt, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, vornameB)) && holds(ctx.nonePresent(p, antragA)) &&
               holds(ctx.allPresent(p, antragB));
    });
}

void R_quor_10_2018::Kirchensteuer_192030(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP/Erklaerung_zur_Kirchensteuerpflicht/Kirchensteuer_192030", kFehler, "192030", "1900601",
                           "Es wurde der Antrag auf Nacherhebung der Kirchensteuer gestellt, es wurden jedoch keine Angaben zur einbehaltenen Kapitalertragsteuer auf den Anlagen KAP und / oder KAP-BET getätigt ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"1900601"}, i, 1), fehlt = fields({"1904701", "1904702"}, i, 1);
    // Same shape as 192031, with 1900601 in place of 1900501, and it checks the same two fields
    // 1904701 and 1904702.
    pruefe(ctx, index, rule, kJePerson, present(ctx, allOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::Familienstiftung_101900005(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP/Familienstiftungen_nach_15_AStG/Familienstiftung_101900005", kFehler, "101900005", "1905703",
                           "Es wurden anzurechnende ausländische Steuern laut Feststellung zu Einkünften einer ausländischen Familienstiftung, die nicht der tariflichen Einkommensteuer unterliegen angegeben. Die Einkünfte selbst wurden jedoch nicht angegeben."};
    // 1905802 needs 1905703 here, and 101900006 then needs 1905704 once 1905703 is filled. The
    // three fields thus form a chain, with one rule for each link.
    static const List angabe = fields({"1905802"}, i, 1), fehlt = fields({"1905703"}, i, 1);
    pruefe(ctx, index, rule, kJePerson, present(ctx, allOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::Familienstiftung_101900006(MainValidatorController& ctx, const std::vector<int>& index) {
    // Its Rule field is the blank 1905704. In 101900005 the Rule field is also the blank one,
    // 1905703, rather than the given 1905802.
    static const Rule rule{"/KAP/Familienstiftungen_nach_15_AStG/Familienstiftung_101900006", kFehler, "101900006", "1905704",
                           "Das die Einkünfte aus einer ausländischen Familienstiftung feststellende Finanzamt und die Steuernummer wurden nicht angegeben ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"1905703"}, i, 1), fehlt = fields({"1905704"}, i, 1);
    pruefe(ctx, index, rule, kJePerson, present(ctx, allOf(angabe), noneOf(fehlt)));
}

} // namespace quor_10_2018
