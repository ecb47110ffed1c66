// Form KAP (capital income), one instance per person: capital income with and without domestic
// tax deduction, the amounts corrected against the certificates and their explanations, the
// deducted and creditable taxes, the saver's lump sum, and KAP of person B in a single
// assessment.

#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/KAP/Pruefung.h"

namespace quor_10_2018 {

using namespace kit;
using namespace kapaus;

// An explanation 1900703 without the corrected amount 1900702 matches the message. In this group,
// ids ending in 02 hold the corrected amount and ids ending in 03 hold its explanation.
void R_quor_10_2018::KorrigierteBetraege_192041(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP/Kapitalertraege_inlaendischer_Steuerabzug/KorrigierteBetraege_192041", kFehler, "192041", "1900703",
                           "Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch einen korrigierten, von der Steuerbescheinigung abweichenden, Betrag für Kapitalerträge eingegeben haben ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"1900703"}, i, 1), fehlt = fields({"1900702"}, i, 1);
    pruefe(ctx, index, rule, kJePerson, present(ctx, allOf(angabe), noneOf(fehlt)));
}

// The same pattern is applied to share-sale gains: explanation 1900903 requires the corrected
// amount 1900902.
void R_quor_10_2018::KorrigierteBetraege_192043(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP/Kapitalertraege_inlaendischer_Steuerabzug/KorrigierteBetraege_192043", kFehler, "192043", "1900903",
                           "Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch einen korrigierten, von der Steuerbescheinigung abweichenden Betrag für Gewinne aus Aktienveräußerungen eingegeben haben ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"1900903"}, i, 1), fehlt = fields({"1900902"}, i, 1);
    pruefe(ctx, index, rule, kJePerson, present(ctx, allOf(angabe), noneOf(fehlt)));
}

// The same pattern is applied to the substitute assessment basis: explanation 1901103 requires
// 1901102.
void R_quor_10_2018::KorrigierteBetraege_192045(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP/Kapitalertraege_inlaendischer_Steuerabzug/KorrigierteBetraege_192045", kFehler, "192045", "1901103",
                           "Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch einen korrigierten, von der Steuerbescheinigung abweichenden Betrag für die Ersatzbemessungsgrundlage eingegeben haben ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"1901103"}, i, 1), fehlt = fields({"1901102"}, i, 1);
    pruefe(ctx, index, rule, kJePerson, present(ctx, allOf(angabe), noneOf(fehlt)));
}

// The same pattern is applied to unoffset losses excluding share sales: explanation 1901203
// requires 1901202.
void R_quor_10_2018::KorrigierteBetraege_192046(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP/Kapitalertraege_inlaendischer_Steuerabzug/KorrigierteBetraege_192046", kFehler, "192046", "1901203",
                           "Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch einen korrigierten, von der Steuerbescheinigung abweichenden, Betrag für nicht ausgeglichene Verluste ohne Verluste aus der Veräußerung von Aktien eingegeben haben ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"1901203"}, i, 1), fehlt = fields({"1901202"}, i, 1);
    pruefe(ctx, index, rule, kJePerson, present(ctx, allOf(angabe), noneOf(fehlt)));
}

// The same pattern is applied to unoffset losses from share sales: explanation 1901303 requires
// 1901302.
void R_quor_10_2018::KorrigierteBetraege_192047(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP/Kapitalertraege_inlaendischer_Steuerabzug/KorrigierteBetraege_192047", kFehler, "192047", "1901303",
                           "Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch einen korrigierten, von der Steuerbescheinigung abweichenden Betrag für nicht ausgeglichene Verluste aus der Veräußerung von Aktien eingegeben haben ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"1901303"}, i, 1), fehlt = fields({"1901302"}, i, 1);
    pruefe(ctx, index, rule, kJePerson, present(ctx, allOf(angabe), noneOf(fehlt)));
}

// The share-sale gains 1901701 may not exceed the income not subject to domestic deduction that
// contains them. The income is the sum of four fields, not just the two that gate the check.
void R_quor_10_2018::Regel_KAP_2015_101900007(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP/Kapitalertraege_inlaendischer_Steuerabzug/Regel_KAP_2015_101900007", kFehler, "101900007", "1901701",
                           "Die erklärten in- und ausländischen Kapitalerträge, die nicht dem inländischen Steuerabzug unterlegen haben (ohne darin enthaltene Verluste) sind kleiner als die darin enthaltenen Gewinne aus Aktienveräußerungen."};
    // Only 1901501 and 1901702 are tested for presence, but the sum also adds 1901802 and 1901903.
    // A person with gains but neither of the first two fields is left to 192029.
    static const List gewinne = fields({"1901701"}, i, 1), ertraege = fields({"1901501", "1901702"}, i, 1), summanden = fields({"1901501", "1901702", "1901802", "1901903"}, i, 1);
    static const RtIdentifierTemplate gewinn = field("1901701", i, 1);
    pruefe(ctx, index, rule, kJePerson, [&](const IterationState& p) {
        // Without gains, or without any of the two gating income fields, the result is false and
        // no sum is formed.
        if (!holds(ctx.allPresent(p, gewinne)) || !holds(ctx.anyPresent(p, ertraege))) return false;
        const ZRVRationalNumber summe = ctx.getSumme(p, summanden);
        // kGt is strict. Example: summands 300 + 100 + 50 + 20 = 470. A gain of 470 passes, while
        // 470.01 or 500 matches the rule.
        return holds(ctx.compareNumbers(kGt, ctx.getNumber(p, gewinn), summe));
    });
}

// Old-share sale gains 1900804 are accepted only together with the certified income 1900701.
void R_quor_10_2018::Regel_KAP_2018_101900009(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP/Kapitalertraege_inlaendischer_Steuerabzug/Regel_KAP_2018_101900009", kFehler, "101900009", "1900804",
                           "Bei den Kapitalerträgen, die dem inländischen Steuerabzug unterlegen haben, wurden Veräußerungsgewinne aus bestandsgeschützten Alt-Anteilen im Sinne des § 56 Absatz 6 Satz 1 Nummer 2 InvStG eingegeben, die zugehörigen Kapitalerträge fehlen jedoch ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"1900804"}, i, 1), fehlt = fields({"1900701"}, i, 1);
    pruefe(ctx, index, rule, kJePerson, present(ctx, allOf(angabe), noneOf(fehlt)));
}

// On the corrected side, 1900805 requires the corrected income 1900702. Rule 101900011 separately
// requires the certified 1900804.
void R_quor_10_2018::Regel_KAP_2018_101900010(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP/Kapitalertraege_inlaendischer_Steuerabzug/Regel_KAP_2018_101900010", kFehler, "101900010", "1900805",
                           "Bei den korrigierten Beträgen zu den Kapitalerträgen, die dem inländischen Steuerabzug unterlegen haben, wurden Veräußerungsgewinne aus bestandsgeschützten Alt-Anteilen im Sinne des § 56 Absatz 6 Satz 1 Nummer 2 InvStG eingegeben, die zugehörigen Kapitalerträge wurden jedoch nicht erklärt ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"1900805"}, i, 1), fehlt = fields({"1900702"}, i, 1);
    pruefe(ctx, index, rule, kJePerson, present(ctx, allOf(angabe), noneOf(fehlt)));
}

// The corrected old-share gains 1900805 also need the certified value 1900804. A corrected amount
// without the amount it corrects is the case in the message.
void R_quor_10_2018::Regel_KAP_2018_101900011(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP/Kapitalertraege_inlaendischer_Steuerabzug/Regel_KAP_2018_101900011", kFehler, "101900011", "1900805",
                           "Bei den Kapitalerträgen, die dem inländischen Steuerabzug unterlegen haben, wurden korrigierte Beträge zu den Veräußerungsgewinnen aus bestandsgeschützten Alt-Anteilen im Sinne des § 56 Absatz 6 Satz 1 Nummer 2 InvStG angegeben, die zugehörigen Beträge laut Steuerbescheinigung(en) wurden jedoch nicht erklärt ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"1900805"}, i, 1), fehlt = fields({"1900804"}, i, 1);
    pruefe(ctx, index, rule, kJePerson, present(ctx, allOf(angabe), noneOf(fehlt)));
}

// The explanation 1900806 requires the corrected old-share amount 1900805. This completes the
// chain 806 → 805 → 804 → 701.
void R_quor_10_2018::Regel_KAP_2018_101900012(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP/Kapitalertraege_inlaendischer_Steuerabzug/Regel_KAP_2018_101900012", kFehler, "101900012", "1900806",
                           "Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch einen korrigierten, von der Steuerbescheinigung abweichenden Betrag für Veräußerungsgewinne aus bestandsgeschützten Alt-Anteilen im Sinne des § 56 Absatz 6 Satz 1 Nummer 2 InvStG eingegeben haben ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"1900806"}, i, 1), fehlt = fields({"1900805"}, i, 1);
    pruefe(ctx, index, rule, kJePerson, present(ctx, allOf(angabe), noneOf(fehlt)));
}

// The substitute basis 1901101 requires the certified income 1900701.
void R_quor_10_2018::inlaendischerSteuerabzug_101900001(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP/Kapitalertraege_inlaendischer_Steuerabzug/inlaendischerSteuerabzug_101900001", kFehler, "101900001", "1900701",
                           "Bei den Kapitalerträgen, die dem inländischen Steuerabzug unterlegen haben, wurde eine Ersatzbemessungsgrundlage angegeben, die zugehörigen Kapitalerträge wurden jedoch nicht erklärt ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"1901101"}, i, 1), fehlt = fields({"1900701"}, i, 1);
    pruefe(ctx, index, rule, kJePerson, present(ctx, allOf(angabe), noneOf(fehlt)));
}

// The check is delegated to einzelveranlagungMitPersonB. Per the message, the case is a single
// assessment with a KAP filed for person B.
void R_quor_10_2018::inlaendischerSteuerabzug_101900004(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP/Kapitalertraege_inlaendischer_Steuerabzug/inlaendischerSteuerabzug_101900004", kFehler, "101900004", "0100801",
                           "Es handelt sich um eine Einzelveranlagung, daher darf für die Ehefrau / Person B keine Anlage KAP ausgefüllt werden."};
    // Person B's KAP is addressed as form KAP, instance 2. This matches the fixed instance 2 used
    // in 101900013.
    static const std::vector<Formular> personB{{"KAP", 2}};
    einzelveranlagungMitPersonB(ctx, index, rule, personB);
}

// Income in 1900701 or 1903301 needs at least one of the three reason fields 1900401, 1900501 and
// 1900601. Any single reason is enough to satisfy the rule.
void R_quor_10_2018::inlaendischerSteuerabzug_192000(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP/Kapitalertraege_inlaendischer_Steuerabzug/inlaendischerSteuerabzug_192000", kFehler, "192000", "1900701",
                           "Auf den Anlagen KAP und / oder KAP-BET wurden Kapitalerträge erklärt, die dem inländischen Steuerabzug unterlegen haben. Bitte geben Sie auf der Anlage KAP auch einen Grund für die Angabe der Kapitalerträge an (Antrag auf Günstigerprüfung, Antrag auf Überprüfung des Steuereinbehalts, Erklärung zur Kirchensteuerpflicht) ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"1900701", "1903301"}, i, 1), fehlt = fields({"1900401", "1900501", "1900601"}, i, 1);
    pruefe(ctx, index, rule, kJePerson, present(ctx, anyOf(angabe), noneOf(fehlt)));
}

// Certified share-sale gains 1900901 require certified income 1900701.
void R_quor_10_2018::inlaendischerSteuerabzug_192003(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP/Kapitalertraege_inlaendischer_Steuerabzug/inlaendischerSteuerabzug_192003", kFehler, "192003", "1900701",
                           "Bei den Kapitalerträgen, die dem inländischen Steuerabzug unterlegen haben, wurden Gewinne aus Aktienveräußerungen eingegeben, die zugehörigen Kapitalerträge fehlen jedoch ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"1900901"}, i, 1), fehlt = fields({"1900701"}, i, 1);
    pruefe(ctx, index, rule, kJePerson, present(ctx, allOf(angabe), noneOf(fehlt)));
}

// The comparison is in kleinerAls, with income 1900701 as links and the gains 1900901 as rechts.
// Per the message, the case is income smaller than the gains it contains. Example: income 1000
// with gains 1200 matches, while 1200 with 1000 does not.
void R_quor_10_2018::inlaendischerSteuerabzug_192004(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP/Kapitalertraege_inlaendischer_Steuerabzug/inlaendischerSteuerabzug_192004", kFehler, "192004", "1900701",
                           "Die bei den Kapitalerträgen, die dem inländischen Steuerabzug unterlegen haben, angegebenen Kapitalerträge sind kleiner als die darin enthaltenen Gewinne aus Aktienveräußerungen ($#LfdNr.AnlageNBez$)."};
    static const List erste = fields({"1900701"}, i, 1), zweite = fields({"1900901"}, i, 1);
    static const RtIdentifierTemplate links = field("1900701", i, 1), rechts = field("1900901", i, 1);
    kleinerAls(ctx, index, rule, kJePerson, erste, zweite, links, rechts);
}

// This is the corrected-amount twin of 192003: corrected gains 1900902 require corrected income
// 1900702.
void R_quor_10_2018::inlaendischerSteuerabzug_192006(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP/Kapitalertraege_inlaendischer_Steuerabzug/inlaendischerSteuerabzug_192006", kFehler, "192006", "1900702",
                           "Bei den korrigierten Beträgen zu den Kapitalerträgen, die dem inländischen Steuerabzug unterlegen haben, wurden Gewinne aus Aktienveräußerungen eingegeben, die zugehörigen Kapitalerträge wurden jedoch nicht erklärt ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"1900902"}, i, 1), fehlt = fields({"1900702"}, i, 1);
    pruefe(ctx, index, rule, kJePerson, present(ctx, allOf(angabe), noneOf(fehlt)));
}

// This is the corrected-amount twin of 192004. links is the corrected income 1900702 and rechts
// the corrected gains 1900902.
void R_quor_10_2018::inlaendischerSteuerabzug_192007(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP/Kapitalertraege_inlaendischer_Steuerabzug/inlaendischerSteuerabzug_192007", kFehler, "192007", "1900702",
                           "Die bei den korrigierten Beträgen zu den Kapitalerträgen, die dem inländischen Steuerabzug unterlegen haben, angegebenen Kapitalerträge sind kleiner als die darin enthaltenen Gewinne aus Aktienveräußerungen ($#LfdNr.AnlageNBez$)."};
    static const List erste = fields({"1900902"}, i, 1), zweite = fields({"1900702"}, i, 1);
    static const RtIdentifierTemplate links = field("1900702", i, 1), rechts = field("1900902", i, 1);
    kleinerAls(ctx, index, rule, kJePerson, erste, zweite, links, rechts);
}

// A claimed saver's lump sum 1901401 greater than zero, with none of six income fields on KAP or
// KAP-BET, is the case the message describes. Example: 801 with all six empty matches. A value of
// 0 never matches, because kGt is strict.
void R_quor_10_2018::inlaendischerSteuerabzug_192021(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP/Kapitalertraege_inlaendischer_Steuerabzug/inlaendischerSteuerabzug_192021", kFehler, "192021", "1900701",
                           "Zu den Kapitalerträgen, die dem inländischen Steuerabzug unterlegen haben beziehungsweise den Kapitalerträgen aus Lebensversicherungen im Sinne des § 20 Absatz 1 Nummer 6 Satz 2 EStG, wurde ein in Anspruch genommener Sparer-Pauschbetrag angegeben, es wurden aber keine zugehörigen Kapitalerträge auf der Anlage KAP oder KAP-BET erklärt ($#LfdNr.AnlageNBez$)."};
    static const RtIdentifierTemplate pauschbetrag = field("1901401", i, 1);
    static const List ertraege = fields({"1900701", "1901201", "1901301", "1903301", "1902302", "1902601"}, i, 1);
    // The zero constant is built once from the string "0", so it is exact and matches the type of
    // getNumber.
    static const ZRVRationalNumber null("0");
    pruefe(ctx, index, rule, kJePerson, [&](const IterationState& p) {
        // The amount test comes first. The presence test only decides the result once a positive
        // lump sum has been found.
        return holds(ctx.compareNumbers(kGt, ctx.getNumber(p, pauschbetrag), null)) &&
               holds(ctx.nonePresent(p, ertraege));
    });
}

// Corrected income 1900702 requires the certified income 1900701.
void R_quor_10_2018::inlaendischerSteuerabzug_192022(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP/Kapitalertraege_inlaendischer_Steuerabzug/inlaendischerSteuerabzug_192022", kFehler, "192022", "1900701",
                           "Bei den Kapitalerträgen, die dem inländischen Steuerabzug unterlegen haben, wurden korrigierte Beträge zu den Kapitalerträgen angegeben, die zugehörigen Kapitalerträge laut Steuerbescheinigung(en) wurden jedoch nicht erklärt ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"1900702"}, i, 1), fehlt = fields({"1900701"}, i, 1);
    pruefe(ctx, index, rule, kJePerson, present(ctx, allOf(angabe), noneOf(fehlt)));
}

// Corrected share-sale gains 1900902 require the certified gains 1900901.
void R_quor_10_2018::inlaendischerSteuerabzug_192024(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP/Kapitalertraege_inlaendischer_Steuerabzug/inlaendischerSteuerabzug_192024", kFehler, "192024", "1900901",
                           "Bei den Kapitalerträgen, die dem inländischen Steuerabzug unterlegen haben, wurden korrigierte Beträge zu den Gewinnen aus Aktienveräußerungen angegeben, die zugehörigen Beträge laut Steuerbescheinigung(en) wurden jedoch nicht erklärt ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"1900902"}, i, 1), fehlt = fields({"1900901"}, i, 1);
    pruefe(ctx, index, rule, kJePerson, present(ctx, allOf(angabe), noneOf(fehlt)));
}

// The corrected substitute basis 1901102 requires the certified basis 1901101.
void R_quor_10_2018::inlaendischerSteuerabzug_192025(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP/Kapitalertraege_inlaendischer_Steuerabzug/inlaendischerSteuerabzug_192025", kFehler, "192025", "1901101",
                           "Bei den Kapitalerträgen, die dem inländischen Steuerabzug unterlegen haben, wurden korrigierte Beträge zu den Kapitalerträgen angegeben, die zugehörigen Kapitalerträge laut Steuerbescheinigung(en) wurden jedoch nicht erklärt ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"1901102"}, i, 1), fehlt = fields({"1901101"}, i, 1);
    pruefe(ctx, index, rule, kJePerson, present(ctx, allOf(angabe), noneOf(fehlt)));
}

// The corrected losses excluding share sales, 1901202, require the certified 1901201.
void R_quor_10_2018::inlaendischerSteuerabzug_192026(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP/Kapitalertraege_inlaendischer_Steuerabzug/inlaendischerSteuerabzug_192026", kFehler, "192026", "1901201",
                           "Bei den Kapitalerträgen, die dem inländischen Steuerabzug unterlegen haben, wurden korrigierte Beträge zu den Kapitalerträgen angegeben, die zugehörigen Kapitalerträge laut Steuerbescheinigung(en) wurden jedoch nicht erklärt ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"1901202"}, i, 1), fehlt = fields({"1901201"}, i, 1);
    pruefe(ctx, index, rule, kJePerson, present(ctx, allOf(angabe), noneOf(fehlt)));
}

// The corrected share-sale losses 1901302 require the certified 1901302's base, 1901301.
void R_quor_10_2018::inlaendischerSteuerabzug_192027(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP/Kapitalertraege_inlaendischer_Steuerabzug/inlaendischerSteuerabzug_192027", kFehler, "192027", "1901301",
                           "Bei den Kapitalerträgen, die dem inländischen Steuerabzug unterlegen haben, wurden korrigierte Beträge zu den Kapitalerträgen angegeben, die zugehörigen Kapitalerträge laut Steuerbescheinigung(en) wurden jedoch nicht erklärt ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"1901302"}, i, 1), fehlt = fields({"1901301"}, i, 1);
    pruefe(ctx, index, rule, kJePerson, present(ctx, allOf(angabe), noneOf(fehlt)));
}

// Any share-sale gain or loss in 1901802 or 1901903 requires at least one of the income fields
// 1901501 or 1901702.
void R_quor_10_2018::KeinInlaendischerSteuerabzug_192028(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP/Kapitalertraege_kein_inlaendischer_Steuerabzug/KeinInlaendischerSteuerabzug_192028", kFehler, "192028", "1901501",
                           "Bei den Kapitalerträgen, die nicht dem inländischen Steuerabzug unterlegen haben, wurden Gewinne / Verluste aus der Veräußerung von Aktien angegeben, die zugehörigen Kapitalerträge wurden jedoch nicht erklärt ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"1901802", "1901903"}, i, 1), fehlt = fields({"1901501", "1901702"}, i, 1);
    pruefe(ctx, index, rule, kJePerson, present(ctx, anyOf(angabe), noneOf(fehlt)));
}

// The gains 1901701 need the same income fields. This complements 101900007, which only compares
// the sums once such income is present.
void R_quor_10_2018::KeinInlaendischerSteuerabzug_192029(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP/Kapitalertraege_kein_inlaendischer_Steuerabzug/KeinInlaendischerSteuerabzug_192029", kFehler, "192029", "1901501",
                           "Bei den Kapitalerträgen, die nicht dem Steuerabzug unterlegen haben, wurden Gewinne aus Aktienveräußerungen angegeben, die zugehörigen Kapitalerträge wurden jedoch nicht erklärt ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"1901701"}, i, 1), fehlt = fields({"1901501", "1901702"}, i, 1);
    pruefe(ctx, index, rule, kJePerson, present(ctx, allOf(angabe), noneOf(fehlt)));
}

// Withheld church tax 1904801 requires the capital gains tax 1904701 entered with it.
void R_quor_10_2018::Kirchensteuer_192037(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP/Steuerabzugsbetraege_zu_Ertraegen/Kirchensteuer_192037", kFehler, "192037", "1904701",
                           "Es wurde einbehaltene Kirchensteuer zur Kapitalertragsteuer laut Bescheinigung eingegeben, aber keine zugehörige Kapitalertragsteuer ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"1904801"}, i, 1), fehlt = fields({"1904701"}, i, 1);
    pruefe(ctx, index, rule, kJePerson, present(ctx, allOf(angabe), noneOf(fehlt)));
}

// This rule works on person B only. The lists use the fixed instance 2 instead of i, and
// nurInstanz(2) limits the iteration. The rule matches when foreign taxes are entered, none of
// five income fields is present, and the form KAP_I_EF_V has no instance 1. Such a form instance
// is accepted as the income source named in the message.
void R_quor_10_2018::Regel_KAP_2018_101900013(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP/Steuerabzugsbetraege_zu_Ertraegen/Regel_KAP_2018_101900013", kFehler, "101900013", "1905001",
                           "Es wurden angerechnete / anrechenbare beziehungsweise fiktive ausländische Steuern erklärt, es wurden jedoch keine Angaben zu Kapitalerträgen getätigt (Anlage KAP beziehungsweise KAP-INV $#LfdNr.AnlageNBez$)."};
    // The fixed instance 2 keeps the rule on person B's KAP, whatever index the caller passes.
    static const List steuern = fields({"1905001", "1905101", "1905201"}, 2, 1), ertraege = fields({"1900701", "1901201", "1901301", "1901501", "1901702"}, 2, 1);
    static const std::string investment = "KAP_I_EF_V";
    pruefe(ctx, index, rule, nurInstanz(2), present(ctx, anyOf(steuern), noneOf(ertraege), formAbsent(investment, 1)));
}

// Withheld taxes 1904701 or 1904901 without any of the four income fields match the rule. The rule
// is skipped entirely when the reason field 1900601 is filled.
void R_quor_10_2018::Steuerabzugsbetraege_192016(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP/Steuerabzugsbetraege_zu_Ertraegen/Steuerabzugsbetraege_192016", kFehler, "192016", "1904701",
                           "Kapitalertragsteuer und / oder Solidaritätszuschlag zur Kapitalertragsteuer laut Bescheinigung(en) eingegeben, es wurden aber keine zugehörigen Kapitalerträge erklärt ($#LfdNr.AnlageNBez$)."};
    static const List erklaerung = fields({"1900601"}, i, 1), steuern = fields({"1904701", "1904901"}, i, 1), ertraege = fields({"1900701", "1901201", "1901301", "1900702"}, i, 1);
    // noneOf(erklaerung) comes first, so a filled 1900601 excludes the case before the taxes are
    // looked at.
    pruefe(ctx, index, rule, kJePerson, present(ctx, noneOf(erklaerung), anyOf(steuern), noneOf(ertraege)));
}

// This is the person-A counterpart of 101900013. It uses instance 1, kEinPunkt and the form
// KAP_I_EM_V, with the same field ids.
void R_quor_10_2018::Steuerabzugsbetraege_192033(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP/Steuerabzugsbetraege_zu_Ertraegen/Steuerabzugsbetraege_192033", kFehler, "192033", "1905001",
                           "Es wurden angerechnete / anrechenbare beziehungsweise fiktive ausländische Steuern erklärt, es wurden jedoch keine Angaben zu Kapitalerträgen getätigt (Anlage KAP beziehungsweise KAP-INV $#LfdNr.AnlageNBez$)."};
    static const List steuern = fields({"1905001", "1905101", "1905201"}, 1, 1), ertraege = fields({"1900701", "1901201", "1901301", "1901501", "1901702"}, 1, 1);
    static const std::string investment = "KAP_I_EM_V";
    pruefe(ctx, index, rule, kEinPunkt, present(ctx, anyOf(steuern), noneOf(ertraege), formAbsent(investment, 1)));
}

// In the section for taxes to be credited, church tax 1905702 requires the capital gains tax
// 1905502.
void R_quor_10_2018::Kirchensteuer_192038(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP/Anzurechnende_Steuern_zu_Ertraegen/Kirchensteuer_192038", kFehler, "192038", "1905702",
                           "Bei den anzurechnenden Steuern zu Erträgen, die der tariflichen Einkommensteuer unterliegen, wurde einbehaltene Kirchensteuer zur Kapitalertragsteuer laut Bescheinigung eingegeben, aber keine zugehörige Kapitalertragsteuer ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"1905702"}, i, 1), fehlt = fields({"1905502"}, i, 1);
    pruefe(ctx, index, rule, kJePerson, present(ctx, allOf(angabe), noneOf(fehlt)));
}

// The case matches when both 1900601 and 1900701 are filled, the lump sum 1901401 is missing, and
// neither 1904701 nor 1904702 is present. Any withheld tax entered prevents the match.
void R_quor_10_2018::Kirchensteuer_192053(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP/Sparer_Pauschbetrag/Kirchensteuer_192053", kFehler, "192053", "1901401",
                           "Es wurde ein Antrag auf Kirchensteuernacherhebung gestellt, der in Anspruch genommene Sparer-Pauschbetrag wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    // angabe needs both fields, because allOf is used. The reason field 1900601 alone, without
    // certified income, does not trigger the rule.
    static const List angabe = fields({"1900601", "1900701"}, i, 1), fehlt = fields({"1901401"}, i, 1), auch = fields({"1904701", "1904702"}, i, 1);
    pruefe(ctx, index, rule, kJePerson, present(ctx, allOf(angabe), noneOf(fehlt), noneOf(auch)));
}

} // namespace quor_10_2018
