// Bank details: account holder, domestic and foreign IBAN with BIC, and the statement that
// there is no bank account.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"

namespace quor_10_2018 {

using namespace kit;

void R_quor_10_2018::Bankverbindung_101100026(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/Bankverbindung_101100026", kFehler, "101100026", "0102402", "Es wurde angegeben, dass die Ehefrau / Person B der Kontoinhaber ist, es wurde jedoch gleichzeitig ein abweichender Name des Kontoinhabers angegeben."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List inhaberBUndName = fields({"0102402", "0101602"});
    // Holds when the person-B holder flag and a differing holder name are both filled, because the
    // name contradicts the flag.
    visit(ctx, space, rule, [&](const IterationState& p) { return holds(ctx.allPresent(p, inhaberBUndName)); });
}

void R_quor_10_2018::Bankverbindung_101100030(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/Bankverbindung_101100030", kFehler, "101100030", "0100801", "Es wurde angegeben, dass die Ehefrau / Person B der Kontoinhaber ist. Es wurde aber keine Ehefrau beziehungsweise keine Person B angegeben."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List vornameB = fields({"0100801"});
    static const List inhaberB = fields({"0102402"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Holds when person B is marked as account holder but the field kept as vornameB is empty.
        return holds(ctx.nonePresent(p, vornameB)) && holds(ctx.allPresent(p, inhaberB));
    });
}

void R_quor_10_2018::Bankverbindung_3(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/Bankverbindung_3", kFehler, "1030", "0101601", "Es wurde angegeben, dass der Kontoinhaber die steuerpflichtige Person / der Ehemann / Person A ist, es wurde jedoch gleichzeitig ein abweichender Name des Kontoinhabers angegeben."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List inhaberAUndName = fields({"0101601", "0101602"});
    // Same contradiction as 101100026, but for person A: the A holder flag together with a
    // differing holder name.
    visit(ctx, space, rule, [&](const IterationState& p) { return holds(ctx.allPresent(p, inhaberAUndName)); });
}

void R_quor_10_2018::Bankverbindungen_1015(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/Bankverbindungen_1015", kFehler, "1015", "0102002", "Es wurde angegeben, dass keine Bankverbindung vorhanden ist, es wurden aber gleichzeitig Angaben zu einer Bankverbindung getätigt."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List keineBank = fields({"0102002"});
    static const List angaben = fields({"0102102", "0102603", "0102201", "0101601", "0101602", "0102402"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Holds when the no-bank-account flag is set and any of the six bank or holder fields is
        // filled.
        return holds(ctx.allPresent(p, keineBank)) && holds(ctx.anyPresent(p, angaben));
    });
}

void R_quor_10_2018::Bankverbindungen_1016(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/Bankverbindungen_1016", kFehler, "1016", "0102002", "Bitte geben Sie Ihre Bankverbindungsdaten an oder erklären Sie in dem vorgesehenen Sonderfeld, dass keine Bankverbindung vorhanden ist."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List alle = fields({"0102002", "0102102", "0102603", "0102201", "0101601", "0101602", "0102402"});
    // Holds only when all seven fields, the no-bank flag included, are empty. Any one filled field
    // clears it, so the flag alone is accepted. Together with 1015, the flag must either stand
    // alone or be absent while bank details are given.
    visit(ctx, space, rule, [&](const IterationState& p) { return holds(ctx.nonePresent(p, alle)); });
}

void R_quor_10_2018::Bankverbindungen_1032(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/Bankverbindungen_1032", kFehler, "1032", "0102603", "Bei der Angabe der Bankverbindung im SEPA-Format ist die Angabe der IBAN erforderlich. Bei Angabe einer IBAN aus der Schweiz, San Marino oder Monaco ist zudem die Angabe des BIC erforderlich."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List ibanAusland = fields({"0102603"});
    static const List bic = fields({"0102201"});
    static const RtIdentifierTemplate iban = field("0102603");
    visit(ctx, space, rule, [&](const IterationState& p) {
        // A BIC without a foreign IBAN holds at once, before any country test. The domestic IBAN
        // is not looked at in this check.
        if (holds(ctx.nonePresent(p, ibanAusland)) && holds(ctx.allPresent(p, bic))) return true;
        // If there is no foreign IBAN and also no BIC, nothing more is required here.
        if (!holds(ctx.allPresent(p, ibanAusland))) return false;
        // land compares the first two characters of the foreign IBAN with a single country code
        // under kEq.
        const auto land = [&](const char* code) {
            return holds(MainValidatorController::compareString(kEq, ctx.getSubstring(ctx.makeIdentifier(p, iban), 0, 2),
                                                                code));
        };
        // Only IBANs starting with CH, SM or MC need a BIC. An IBAN starting with SM and no BIC
        // holds; one starting with AT returns false whatever the BIC.
        if (!(land("CH") || land("SM") || land("MC"))) return false;
        return holds(ctx.nonePresent(p, bic));
    });
}

void R_quor_10_2018::Bankverbindungen_1036(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/Bankverbindungen_1036", kFehler, "1036", "0101601", "Bei den Bankverbindungsdaten fehlt die Angabe des Kontoinhabers."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List inhaber = fields({"0101601", "0101602", "0102402"});
    static const List konto = fields({"0102102", "0102603", "0102201"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Holds when an IBAN or BIC field is filled but none of the three holder fields is.
        return holds(ctx.nonePresent(p, inhaber)) && holds(ctx.anyPresent(p, konto));
    });
}

void R_quor_10_2018::Bankverbindungen_1037(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/Bankverbindungen_1037", kFehler, "1037", "0102102", "Bei den Bankverbindungsdaten wurde keine IBAN / BIC angegeben."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List inhaber = fields({"0101601", "0101602", "0102402"});
    static const List konto = fields({"0102102", "0102603", "0102201"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        // The reverse of 1036: a holder is given but none of the three IBAN or BIC fields is.
        return holds(ctx.anyPresent(p, inhaber)) && holds(ctx.nonePresent(p, konto));
    });
}

} // namespace quor_10_2018
