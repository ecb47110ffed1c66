// The payment rows: basic health and care insurance contributions per supported person, their
// sick-pay parts, and their sum against the payment amount.

#include "generated/quor_10_2018/rules/ESt1A_U/Unterhalt.h"

namespace quor_10_2018 {

using namespace unterhalt;

// Rule 100190001 covers the first supported person on each payment row 1 to 12. It reports when
// the sick-pay part 0121114 is given but the basic health and care contribution 0121113 it belongs
// to is not.
void R_quor_10_2018::Unterhaltszahlungen_100190001(MainValidatorController& ctx, const std::vector<int>& index) {
    // The reported field is the absent contribution 0121113, not the sick-pay part that triggered
    // the rule.
    static const Rule rule{"/ESt1A_U/Aufwendungen_fuer_den_Unterhalt/Unterhaltszahlungen_100190001",
                           kFehler, "100190001", "0121113", "Angaben zu Aufwendungen für den Unterhalt: Es wurden Beiträge, aus denen sich ein Anspruch auf Krankengeld ergibt, angegeben, die übernommenen Beiträge für eine Basis-Kranken- und Pflege-Pflichtversicherung für die 1. unterhaltene Person wurden jedoch nicht erklärt."};
    // Person n uses 0121113 + 2(n−1) for the basic contribution and the next number for its
    // sick-pay part. So person 1 has 0121113/0121114 and person 9 ends at 0121129/0121130.
    static const List gegeben = fields({"0121114"}, i, r);
    static const List fehlend = fields({"0121113"}, i, r);
    // Both conditions must hold at the same point: sick-pay part given and contribution absent. A
    // row with both given is left to rule 100190010, and a row with neither is not reported.
    pruefe(ctx, index, rule, kZahlungen, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Second person: reported when the sick-pay part 0121116 is given without the contribution
// 0121115.
void R_quor_10_2018::Unterhaltszahlungen_100190002(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Aufwendungen_fuer_den_Unterhalt/Unterhaltszahlungen_100190002",
                           kFehler, "100190002", "0121115", "Angaben zu Aufwendungen für den Unterhalt: Es wurden Beiträge, aus denen sich ein Anspruch auf Krankengeld ergibt, angegeben, die übernommenen Beiträge für eine Basis-Kranken- und Pflege-Pflichtversicherung für die 2. unterhaltene Person wurden jedoch nicht erklärt."};
    static const List gegeben = fields({"0121116"}, i, r);
    static const List fehlend = fields({"0121115"}, i, r);
    pruefe(ctx, index, rule, kZahlungen, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Third person: sick-pay part 0121118 without contribution 0121117.
void R_quor_10_2018::Unterhaltszahlungen_100190003(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Aufwendungen_fuer_den_Unterhalt/Unterhaltszahlungen_100190003",
                           kFehler, "100190003", "0121117", "Angaben zu Aufwendungen für den Unterhalt: Es wurden Beiträge, aus denen sich ein Anspruch auf Krankengeld ergibt, angegeben, die übernommenen Beiträge für eine Basis-Kranken- und Pflege-Pflichtversicherung für die 3. unterhaltene Person wurden jedoch nicht erklärt."};
    static const List gegeben = fields({"0121118"}, i, r);
    static const List fehlend = fields({"0121117"}, i, r);
    pruefe(ctx, index, rule, kZahlungen, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Fourth person: sick-pay part 0121120 without contribution 0121119.
void R_quor_10_2018::Unterhaltszahlungen_100190004(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Aufwendungen_fuer_den_Unterhalt/Unterhaltszahlungen_100190004",
                           kFehler, "100190004", "0121119", "Angaben zu Aufwendungen für den Unterhalt: Es wurden Beiträge, aus denen sich ein Anspruch auf Krankengeld ergibt, angegeben, die übernommenen Beiträge für eine Basis-Kranken- und Pflege-Pflichtversicherung für die 4. unterhaltene Person wurden jedoch nicht erklärt."};
    static const List gegeben = fields({"0121120"}, i, r);
    static const List fehlend = fields({"0121119"}, i, r);
    pruefe(ctx, index, rule, kZahlungen, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Fifth person: sick-pay part 0121122 without contribution 0121121.
void R_quor_10_2018::Unterhaltszahlungen_100190005(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Aufwendungen_fuer_den_Unterhalt/Unterhaltszahlungen_100190005",
                           kFehler, "100190005", "0121121", "Angaben zu Aufwendungen für den Unterhalt: Es wurden Beiträge, aus denen sich ein Anspruch auf Krankengeld ergibt, angegeben, die übernommenen Beiträge für eine Basis-Kranken- und Pflege-Pflichtversicherung für die 5. unterhaltene Person wurden jedoch nicht erklärt."};
    static const List gegeben = fields({"0121122"}, i, r);
    static const List fehlend = fields({"0121121"}, i, r);
    pruefe(ctx, index, rule, kZahlungen, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Sixth person: sick-pay part 0121124 without contribution 0121123.
void R_quor_10_2018::Unterhaltszahlungen_100190006(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Aufwendungen_fuer_den_Unterhalt/Unterhaltszahlungen_100190006",
                           kFehler, "100190006", "0121123", "Angaben zu Aufwendungen für den Unterhalt: Es wurden Beiträge, aus denen sich ein Anspruch auf Krankengeld ergibt, angegeben, die übernommenen Beiträge für eine Basis-Kranken- und Pflege-Pflichtversicherung für die 6. unterhaltene Person wurden jedoch nicht erklärt."};
    static const List gegeben = fields({"0121124"}, i, r);
    static const List fehlend = fields({"0121123"}, i, r);
    pruefe(ctx, index, rule, kZahlungen, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Seventh person: sick-pay part 0121126 without contribution 0121125.
void R_quor_10_2018::Unterhaltszahlungen_100190007(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Aufwendungen_fuer_den_Unterhalt/Unterhaltszahlungen_100190007",
                           kFehler, "100190007", "0121125", "Angaben zu Aufwendungen für den Unterhalt: Es wurden Beiträge, aus denen sich ein Anspruch auf Krankengeld ergibt, angegeben, die übernommenen Beiträge für eine Basis-Kranken- und Pflege-Pflichtversicherung für die 7. unterhaltene Person wurden jedoch nicht erklärt."};
    static const List gegeben = fields({"0121126"}, i, r);
    static const List fehlend = fields({"0121125"}, i, r);
    pruefe(ctx, index, rule, kZahlungen, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Eighth person: sick-pay part 0121128 without contribution 0121127.
void R_quor_10_2018::Unterhaltszahlungen_100190008(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Aufwendungen_fuer_den_Unterhalt/Unterhaltszahlungen_100190008",
                           kFehler, "100190008", "0121127", "Angaben zu Aufwendungen für den Unterhalt: Es wurden Beiträge, aus denen sich ein Anspruch auf Krankengeld ergibt, angegeben, die übernommenen Beiträge für eine Basis-Kranken- und Pflege-Pflichtversicherung für die 8. unterhaltene Person wurden jedoch nicht erklärt."};
    static const List gegeben = fields({"0121128"}, i, r);
    static const List fehlend = fields({"0121127"}, i, r);
    pruefe(ctx, index, rule, kZahlungen, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Ninth person: sick-pay part 0121130 without contribution 0121129. This is the last pair,
// matching the nine contributions that rule 100190019 sums.
void R_quor_10_2018::Unterhaltszahlungen_100190009(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Aufwendungen_fuer_den_Unterhalt/Unterhaltszahlungen_100190009",
                           kFehler, "100190009", "0121129", "Angaben zu Aufwendungen für den Unterhalt: Es wurden Beiträge, aus denen sich ein Anspruch auf Krankengeld ergibt, angegeben, die übernommenen Beiträge für eine Basis-Kranken- und Pflege-Pflichtversicherung für die 9. unterhaltene Person wurden jedoch nicht erklärt."};
    static const List gegeben = fields({"0121130"}, i, r);
    static const List fehlend = fields({"0121129"}, i, r);
    pruefe(ctx, index, rule, kZahlungen, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Rule 100190010 compares the first person's two amounts once both are given. It reports when the
// sick-pay part 0121114 exceeds the contribution 0121113, written as 0121113 less than 0121114.
void R_quor_10_2018::Unterhaltszahlungen_100190010(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Aufwendungen_fuer_den_Unterhalt/Unterhaltszahlungen_100190010",
                           kFehler, "100190010", "0121113", "Angaben zu Aufwendungen für den Unterhalt: Die Beiträge, aus denen sich ein Anspruch auf Krankengeld ergibt, dürfen die übernommenen Beiträge für eine Basis-Kranken- und Pflege-Pflichtversicherung für die 1. unterhaltene Person nicht übersteigen."};
    // Vergleich first requires both fields, then reads 0121114 before 0121113 and compares left
    // kLt right. With 0121113 = 400 and 0121114 = 450 the test holds and the row is reported.
    // Pairs of 450 and 450, or 500 and 450, pass.
    static const Vergleich betraege{{"0121113", "0121114"}, "0121113", kLt, "0121114"};
    // When either amount is absent the test returns false. A lone sick-pay part is therefore
    // reported only by rule 100190001, never twice.
    vergleich(ctx, index, rule, kZahlungen, betraege);
}

// Second person: reported when contribution 0121115 is below sick-pay part 0121116.
void R_quor_10_2018::Unterhaltszahlungen_100190011(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Aufwendungen_fuer_den_Unterhalt/Unterhaltszahlungen_100190011",
                           kFehler, "100190011", "0121115", "Angaben zu Aufwendungen für den Unterhalt: Die Beiträge, aus denen sich ein Anspruch auf Krankengeld ergibt, dürfen die übernommenen Beiträge für eine Basis-Kranken- und Pflege-Pflichtversicherung für die 2. unterhaltene Person nicht übersteigen."};
    static const Vergleich betraege{{"0121115", "0121116"}, "0121115", kLt, "0121116"};
    vergleich(ctx, index, rule, kZahlungen, betraege);
}

// Third person: reported when 0121117 is below 0121118.
void R_quor_10_2018::Unterhaltszahlungen_100190012(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Aufwendungen_fuer_den_Unterhalt/Unterhaltszahlungen_100190012",
                           kFehler, "100190012", "0121117", "Angaben zu Aufwendungen für den Unterhalt: Die Beiträge, aus denen sich ein Anspruch auf Krankengeld ergibt, dürfen die übernommenen Beiträge für eine Basis-Kranken- und Pflege-Pflichtversicherung für die 3. unterhaltene Person nicht übersteigen."};
    static const Vergleich betraege{{"0121117", "0121118"}, "0121117", kLt, "0121118"};
    vergleich(ctx, index, rule, kZahlungen, betraege);
}

// Fourth person: reported when 0121119 is below 0121120.
void R_quor_10_2018::Unterhaltszahlungen_100190013(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Aufwendungen_fuer_den_Unterhalt/Unterhaltszahlungen_100190013",
                           kFehler, "100190013", "0121119", "Angaben zu Aufwendungen für den Unterhalt: Die Beiträge, aus denen sich ein Anspruch auf Krankengeld ergibt, dürfen die übernommenen Beiträge für eine Basis-Kranken- und Pflege-Pflichtversicherung für die 4. unterhaltene Person nicht übersteigen."};
    static const Vergleich betraege{{"0121119", "0121120"}, "0121119", kLt, "0121120"};
    vergleich(ctx, index, rule, kZahlungen, betraege);
}

// Fifth person: reported when 0121121 is below 0121122.
void R_quor_10_2018::Unterhaltszahlungen_100190014(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Aufwendungen_fuer_den_Unterhalt/Unterhaltszahlungen_100190014",
                           kFehler, "100190014", "0121121", "Angaben zu Aufwendungen für den Unterhalt: Die Beiträge, aus denen sich ein Anspruch auf Krankengeld ergibt, dürfen die übernommenen Beiträge für eine Basis-Kranken- und Pflege-Pflichtversicherung für die 5. unterhaltene Person nicht übersteigen."};
    static const Vergleich betraege{{"0121121", "0121122"}, "0121121", kLt, "0121122"};
    vergleich(ctx, index, rule, kZahlungen, betraege);
}

// Sixth person: reported when 0121123 is below 0121124.
void R_quor_10_2018::Unterhaltszahlungen_100190015(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Aufwendungen_fuer_den_Unterhalt/Unterhaltszahlungen_100190015",
                           kFehler, "100190015", "0121123", "Angaben zu Aufwendungen für den Unterhalt: Die Beiträge, aus denen sich ein Anspruch auf Krankengeld ergibt, dürfen die übernommenen Beiträge für eine Basis-Kranken- und Pflege-Pflichtversicherung für die 6. unterhaltene Person nicht übersteigen."};
    static const Vergleich betraege{{"0121123", "0121124"}, "0121123", kLt, "0121124"};
    vergleich(ctx, index, rule, kZahlungen, betraege);
}

// Seventh person: reported when 0121125 is below 0121126.
void R_quor_10_2018::Unterhaltszahlungen_100190016(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Aufwendungen_fuer_den_Unterhalt/Unterhaltszahlungen_100190016",
                           kFehler, "100190016", "0121125", "Angaben zu Aufwendungen für den Unterhalt: Die Beiträge, aus denen sich ein Anspruch auf Krankengeld ergibt, dürfen die übernommenen Beiträge für eine Basis-Kranken- und Pflege-Pflichtversicherung für die 7. unterhaltene Person nicht übersteigen."};
    static const Vergleich betraege{{"0121125", "0121126"}, "0121125", kLt, "0121126"};
    vergleich(ctx, index, rule, kZahlungen, betraege);
}

// Eighth person: reported when 0121127 is below 0121128.
void R_quor_10_2018::Unterhaltszahlungen_100190017(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Aufwendungen_fuer_den_Unterhalt/Unterhaltszahlungen_100190017",
                           kFehler, "100190017", "0121127", "Angaben zu Aufwendungen für den Unterhalt: Die Beiträge, aus denen sich ein Anspruch auf Krankengeld ergibt, dürfen die übernommenen Beiträge für eine Basis-Kranken- und Pflege-Pflichtversicherung für die 8. unterhaltene Person nicht übersteigen."};
    static const Vergleich betraege{{"0121127", "0121128"}, "0121127", kLt, "0121128"};
    vergleich(ctx, index, rule, kZahlungen, betraege);
}

// Ninth person: reported when 0121129 is below 0121130.
void R_quor_10_2018::Unterhaltszahlungen_100190018(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Aufwendungen_fuer_den_Unterhalt/Unterhaltszahlungen_100190018",
                           kFehler, "100190018", "0121129", "Angaben zu Aufwendungen für den Unterhalt: Die Beiträge, aus denen sich ein Anspruch auf Krankengeld ergibt, dürfen die übernommenen Beiträge für eine Basis-Kranken- und Pflege-Pflichtversicherung für die 9. unterhaltene Person nicht übersteigen."};
    static const Vergleich betraege{{"0121129", "0121130"}, "0121129", kLt, "0121130"};
    vergleich(ctx, index, rule, kZahlungen, betraege);
}

// Rule 100190019 writes out the steps that pruefe performs, because its test needs a sum. On each
// payment row it adds the nine basic contributions and reports when that sum exceeds the payment
// 0120103.
void R_quor_10_2018::Unterhaltszahlungen_100190019(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Aufwendungen_fuer_den_Unterhalt/Unterhaltszahlungen_100190019",
                           kFehler, "100190019", "0120103", "Angaben zu Aufwendungen für den Unterhalt: Die Summe der in den Unterhaltsaufwendungen enthaltenen übernommenen Beiträge für eine Basis-Kranken- und Pflege-Pflichtversicherung übersteigt die Höhe der Unterhaltszahlung."};
    // declare runs before the early return below, so it happens on every call, whatever the index.
    declare(ctx, rule);
    IterationSpace space = kit::space(ctx, kHaushalte, kZahlungen);
    // When narrow finds the index outside households 1 to 99 and payment rows 1 to 12, the call
    // ends with nothing visited.
    if (!narrow(space, index)) return;
    // The nine contributions are the odd fields 0121113 to 0121129, one per supported person.
    // Their sick-pay parts are not part of this sum.
    static const List beitraege = fields({"0121113", "0121115", "0121117", "0121119", "0121121", "0121123", "0121125", "0121127", "0121129"},
                                         i, r);
    static const List zahlung = fields({"0120103"}, i, r);
    // The payment is needed twice: as a list for the presence test and as a single field for
    // reading its number.
    static const RtIdentifierTemplate zahlungFeld = field("0120103", i, r);
    visit(ctx, space, rule, [&](const IterationState& p) {
        // At least one contribution and the payment must be given. A row with a contribution but
        // no payment goes to rule 100190020 instead, and a row with no contribution is never
        // reported here.
        if (!holds(ctx.anyPresent(p, beitraege)) || !holds(ctx.allPresent(p, zahlung))) return false;
        const ZRVRationalNumber betrag = ctx.getNumber(p, zahlungFeld);
        // With contributions of 300 and 400 on a row and a payment of 600, the sum of 700 exceeds
        // 600 and the row is reported. A payment of 700 passes, since only a strictly greater sum
        // counts.
        const ZRVRationalNumber summe = ctx.getSumme(p, beitraege);
        return holds(MainValidatorController::compareNumbers(kGt, summe, betrag));
    });
}

// Rule 100190020 reports a payment row that gives any of the nine basic contributions but leaves
// the payment 0120103 empty. Together with rule 100190019 it covers both cases of a row with a
// contribution: payment absent here, payment present there.
void R_quor_10_2018::Unterhaltszahlungen_100190020(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Aufwendungen_fuer_den_Unterhalt/Unterhaltszahlungen_100190020",
                           kFehler, "100190020", "0120103", "Es wurden in den Unterhaltsaufwendungen enthaltene übernommene Beiträge für eine Basis-Kranken- und Pflege-Pflichtversicherung für die unterhaltene Person(en) angegeben, die Höhe der Unterhaltszahlung wurde jedoch nicht angegeben."};
    static const List beitraege = fields({"0121113", "0121115", "0121117", "0121119", "0121121", "0121123", "0121125", "0121127", "0121129"},
                                         i, r);
    static const List zahlung = fields({"0120103"}, i, r);
    // Runs through pruefe on payment rows 1 to 12, the same space that rule 100190019 builds by
    // hand, so both rules judge the same points.
    pruefe(ctx, index, rule, kZahlungen, [&](const IterationState& p) {
        return holds(ctx.anyPresent(p, beitraege)) && holds(ctx.nonePresent(p, zahlung));
    });
}

} // namespace quor_10_2018
