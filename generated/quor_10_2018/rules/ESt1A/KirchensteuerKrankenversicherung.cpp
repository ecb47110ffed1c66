// Church tax paid (total and itemised list) and the health-insurance contributions with
// entitlement to sick pay.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/ESt1A/Hauptvordruck.h"

namespace quor_10_2018 {

using namespace kit;
using namespace hauptvordruck;

namespace {

// Pairs the declared total 0107601 with the itemised amounts 0108004 at index positions 1 to 10.
// The function-local static is built once, on the first call, and both sum rules below read the
// same fields through it.
const TotalAndItems& kirchensteuer() {
    static const TotalAndItems t{field("0107601"), list({field("0108004", 1, span(1, 10))})};
    return t;
}

} // namespace

void R_quor_10_2018::Sonderausgaben_ab08_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_ab08_1", kFehler, "1071", "0108003", "Bei der Einzelaufstellung der gezahlten Beträge zur Kirchensteuer müssen jeweils die Bezeichnung und der Einzelbetrag gemeinsam angegeben werden."};
    // Each row of the itemised list holds the description 0108003 and the amount 0108004. partlyOf
    // picks out a row where one of the two is filled and the other is not.
    static const List bezeichnungUndBetrag = fields({"0108003", "0108004"}, 1, r);
    // Walks index positions 1 up to 10, the same range as the span in kirchensteuer(), so every
    // item the sum rules can see is also checked for completeness.
    visitNarrowed(ctx, index, rule, only(1), upTo(10), present(ctx, partlyOf(bezeichnungUndBetrag)));
}

void R_quor_10_2018::Sonderausgaben_ab08_2(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_ab08_2", kFehler, "1072", "0108004", "Es wurde eine Einzelaufstellung der gezahlten Beträge zur Kirchensteuer vorgenommen, der Gesamtbetrag wurde jedoch nicht erklärt."};
    // Reuses the shared total/items pair, so this check looks at exactly the fields that the sum
    // comparison in Sonderausgaben_ab08_3 adds up.
    einzelwerteOhneSumme(ctx, rule, kirchensteuer());
}

void R_quor_10_2018::Sonderausgaben_ab08_3(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_ab08_3", kFehler, "1073", "0107601", "Die sich rechnerisch ergebende Summe der in der Einzelaufstellung der gezahlten Beträge zur Kirchensteuer angegebenen Werte stimmt nicht mit dem erklärten Gesamtbetrag überein."};
    // Passes kDiff1 as the comparison argument, where the two sum rules in the annuity and
    // compensation file pass kNe.
    summeWeichtAb(ctx, rule, kirchensteuer(), kDiff1);
}

void R_quor_10_2018::Regel_ESt1A_2015_101100074(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Regel_ESt1A_2015_101100074", kFehler, "101100074", "0104505", "Die Krankenversicherungsbeiträge mit Anspruch auf Krankengeld übersteigen die insgesamt erklärten Krankenversicherungsbeiträge."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    // The presence test covers both amounts, so a return that gives only one of them never reaches
    // the number comparison.
    static const List beide = fields({"0104505", "0104407"});
    static const RtIdentifierTemplate mitKrankengeld = field("0104505");
    static const RtIdentifierTemplate basis = field("0104407");
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Faulty only when both fields are filled and the sick-pay share 0104505 is strictly
        // greater than 0104407. For example, 1200 against 1000 fires, while 1000 against 1000 does
        // not.
        return holds(ctx.allPresent(p, beide)) &&
               holds(ctx.compareNumbers(kGt, ctx.getNumber(p, mitKrankengeld), ctx.getNumber(p, basis)));
    });
}

} // namespace quor_10_2018
