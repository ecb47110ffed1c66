// School fees for a private school: entries with their total, the total with a school name and
// against the sum of its amounts, name and amount of a later entry together, a share or own fee
// with the total, and, once per declaration, the own fee of parents not assessed together.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/Kind/Kind.h"

namespace quor_10_2018 {

using namespace kind;

namespace {
// The total field is shared by four rules of this file. It lives in a function-local static, built
// on first use, so the returned reference stays valid for the whole program.
const List& summe() {
    static const List l = fields({"0505607"}, i, 1);
    return l;
}
} // namespace

void R_quor_10_2018::Kind_Schulgeld_2(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Schulgeld_an_eine_Privatschule/Kind_Schulgeld_2", kFehler, "501130", "0505606",
                           "Bei den Angaben zum Schulgeld wurde die Bezeichnung der Schule und / oder Einzelbeträge zum Schulgeld angegeben, die Summe des gezahlten Schulgeldes wurde jedoch nicht angegeben."};
    // Both the school name and the amount are taken over rows 1 to 5. anyOf makes a single filled
    // cell in any row enough to require the total.
    static const List eintraege = fields({"0505606", "0504405"}, i, span(1, 5));
    jeKind(ctx, index, rule, only(1), present(ctx, anyOf(eintraege), noneOf(summe())));
}

void R_quor_10_2018::Kind_Schulgeld_3(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Schulgeld_an_eine_Privatschule/Kind_Schulgeld_3", kFehler, "501140", "0505606",
                           "Bei den Angaben zum Schulgeld wurde die Summe des gezahlten Schulgeldes angegeben, die Bezeichnung der Schule wurde jedoch nicht angegeben."};
    // Only the school name in row 1 is checked. A total given with names only in rows 2 to 5 is
    // still reported.
    static const List ersteSchule = fields({"0505606"}, i, 1);
    jeKind(ctx, index, rule, only(1), present(ctx, allOf(summe()), noneOf(ersteSchule)));
}

void R_quor_10_2018::Kind_Schulgeld_4(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Schulgeld_an_eine_Privatschule/Kind_Schulgeld_4", kFehler, "501150", "0505607",
                           "Die sich anhand der erklärten Einzelbeträge rechnerisch ergebende Summe des gezahlten Schulgeldes stimmt nicht mit dem erklärten Betrag überein."};
    // The total from row 1 is set against the amounts in rows 1 to 5, with kNe as the comparison.
    static const TotalAndItems t{field("0505607", i, 1), fields({"0504405"}, i, span(1, 5))};
    jeKind(ctx, index, rule, only(1), [&](const IterationState& p) { return totalDiffersFromItems(ctx, p, t, kNe); });
}

void R_quor_10_2018::Kind_Schulgeld_5(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Schulgeld_an_eine_Privatschule/Kind_Schulgeld_5", kFehler, "501162", "0505606",
                           "Bei der Einzelaufstellung zum Schulgeld müssen jeweils die Bezeichnung der Schule und die Höhe des Schulgeldes gemeinsam angegeben werden."};
    // Here the row comes from r, not a fixed 1, so each visited row builds its own name/amount
    // pair.
    static const List zeile = fields({"0505606", "0504405"}, i, r);
    // Rows 2 to 5 are visited. Row 1 is not checked for a name without an amount by this rule.
    jeKind(ctx, index, rule, upTo(5).from(2), present(ctx, partlyOf(zeile)));
}

void R_quor_10_2018::Kind_Schulgeld_501183(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Schulgeld_an_eine_Privatschule/Kind_Schulgeld_501183", kFehler, "501183", "0505607",
                           "Beim Schulgeld wurden die Gesamtaufwendungen der Eltern nicht angegeben, es wurde jedoch das entrichtete Schulgeld oder der zu berücksichtigende Anteil für die Aufteilung des Höchstbetrages angegeben."};
    // 0504505 is also the own-fee field that 100500031 requires. Giving it without the total is
    // reported here.
    static const List anteile = fields({"0504505", "0504603"}, i, 1);
    jeKind(ctx, index, rule, only(1), present(ctx, noneOf(summe()), anyOf(anteile)));
}

void R_quor_10_2018::Regel_Kind_2017_100500031(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Schulgeld_an_eine_Privatschule/Regel_Kind_2017_100500031", kFehler, "100500031", "0504505",
                           "Die Eltern des Kindes werden nicht zusammen veranlagt. Bitte geben Sie daher auch die Höhe des Schulgeldes an, das von der steuerpflichtigen Person selbst getragen wurde (gegebenenfalls \"0\")."};
    // The total field is paired with the own-fee field, and both are passed to eigenerAnteilFehlt
    // together with the meta data behind metaAccess_.
    static const GetrenntVeranlagt z{"0505607", "0504505"};
    eigenerAnteilFehlt(ctx, index, rule, z, *metaAccess_);
}

} // namespace quor_10_2018
