// A supported person's pensions: the taxable share of an entry against its pension amount.
// Capital income at the scale rate and under the flat-rate withholding tax (entries 1 to 4):
// period and amount together, reported at the period.

#include "generated/quor_10_2018/rules/ESt1A_U/Unterhalt.h"

namespace quor_10_2018 {

using namespace unterhalt;

namespace {

// One pension entry: its taxable share and its pension amount.
struct Ertragsanteil {
    // One-element list of the share field, used only to test presence; the value itself is read
    // through `anteil`.
    List anteilGegeben;
    RtIdentifierTemplate anteil;
    // Built from the same `i` and `r` as the share field, so both templates vary together.
    RtIdentifierTemplate rente;
    // The list and both templates are built from the given ids here; each rule keeps its instance
    // in a function-level static, so this runs on that rule's first call only.
    Ertragsanteil(const char* anteilId, const char* renteId)
        : anteilGegeben(fields({anteilId}, i, r)), anteil(field(anteilId, i, r)), rente(field(renteId, i, r)) {}
};

// The share is given and goes beyond the pension amount: above a pension of 0 or more (an empty
// amount reads as 0), below a negative one. Every comparison reads its operands afresh, left first.
void ertragsanteil(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                   const Ertragsanteil& e) {
    // Zero constant for the two sign tests, created once on first call.
    static const ZRVRationalNumber null("0");
    pruefe(ctx, index, rule, kPersonen, [&](const IterationState& p) {
        // Without a share there is nothing to compare, so the point is not reported, whatever the
        // amount holds.
        if (!holds(ctx.allPresent(p, e.anteilGegeben))) return false;
        // Non-negative amounts: the point is reported only if the share is strictly greater.
        // Worked: amount 1000 with share 1200 gives true here; share 1000 or 800 falls through.
        if (holds(MainValidatorController::compareNumbers(kGe, ctx.getNumber(p, e.rente), null))) {
            const ZRVRationalNumber s = ctx.getNumber(p, e.anteil);
            const ZRVRationalNumber b = ctx.getNumber(p, e.rente);
            if (holds(MainValidatorController::compareNumbers(kGt, s, b))) return true;
        }
        // After a fall-through from a non-negative amount, this test on the re-read amount fails
        // and the result is false, so for amounts of 0 or more only the first branch decides.
        if (!holds(MainValidatorController::compareNumbers(kLt, ctx.getNumber(p, e.rente), null))) return false;
        const ZRVRationalNumber s = ctx.getNumber(p, e.anteil);
        const ZRVRationalNumber b = ctx.getNumber(p, e.rente);
        // Negative amounts compare the other way and report a share below the amount. Worked:
        // amount -500 with share -600 gives true; with share 100 or -500 it gives false.
        return holds(MainValidatorController::compareNumbers(kLt, s, b));
    });
}

} // namespace

// Each of the four pension rules binds the k-th share field 012230k to the k-th pension amount
// 012210k and hands both to `ertragsanteil`; the fourth Rule argument is always the share field.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_100120028(MainValidatorController& ctx,
                                                                 const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_100120028",
                           kFehler, "100120028", "0122301", "Der in der Einzelaufstellung angegebene Ertragsanteil übersteigt den angegebenen Rentenbetrag ($#1$. unterstützte Person)."};
    // Static, so the field templates for this pair are built on the first call only.
    static const Ertragsanteil eintrag{"0122301", "0122101"};
    ertragsanteil(ctx, index, rule, eintrag);
}

void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_100120029(MainValidatorController& ctx,
                                                                 const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_100120029",
                           kFehler, "100120029", "0122302", "Der in der Einzelaufstellung angegebene Ertragsanteil übersteigt den angegebenen Rentenbetrag ($#1$. unterstützte Person)."};
    // Second entry: share 0122302 against amount 0122102.
    static const Ertragsanteil eintrag{"0122302", "0122102"};
    ertragsanteil(ctx, index, rule, eintrag);
}

void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_100120030(MainValidatorController& ctx,
                                                                 const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_100120030",
                           kFehler, "100120030", "0122303", "Der in der Einzelaufstellung angegebene Ertragsanteil übersteigt den angegebenen Rentenbetrag ($#1$. unterstützte Person)."};
    // Third entry: share 0122303 against amount 0122103.
    static const Ertragsanteil eintrag{"0122303", "0122103"};
    ertragsanteil(ctx, index, rule, eintrag);
}

// The rule id breaks from the 100120028 to 100120030 run of the first three, but the field pair
// keeps the pattern: share 0122304 against amount 0122104.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_100120043(MainValidatorController& ctx,
                                                                 const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_100120043",
                           kFehler, "100120043", "0122304", "Der in der Einzelaufstellung angegebene Ertragsanteil übersteigt den angegebenen Rentenbetrag ($#1$. unterstützte Person)."};
    static const Ertragsanteil eintrag{"0122304", "0122104"};
    ertragsanteil(ctx, index, rule, eintrag);
}

// The eight capital-income rules each check one pair per person: a field 012160x or 012161x with
// its partner 012170x or 012171x. The first four cover the scale-rate income and the last four the
// flat-rate income, in the order of the entry option named in each message.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_303411(MainValidatorController& ctx,
                                                              const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_303411",
                           kFehler, "303411", "0121605", "Einkünfte der unterstützten Person: Bei den Einkünften aus Kapitalvermögen (tarifliche Einkommensteuer) müssen Zeitraum und Betrag gemeinsam angegeben werden (1. Angabemöglichkeit)."};
    // First field is the period and second the amount; the rule reports at the period field, which
    // is also its fourth Rule argument.
    static const List paar = fields({"0121605", "0121705"}, i, r);
    // The predicate built from `partlyOf(paar)` covers the pair as a whole; all eight rules use
    // this same shape and differ only in their field ids.
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_303412(MainValidatorController& ctx,
                                                              const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_303412",
                           kFehler, "303412", "0121606", "Einkünfte der unterstützten Person: Bei den Einkünften aus Kapitalvermögen (tarifliche Einkommensteuer) müssen Zeitraum und Betrag gemeinsam angegeben werden (2. Angabemöglichkeit)."};
    // Scale-rate option 2: 0121606 with 0121706.
    static const List paar = fields({"0121606", "0121706"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_303413(MainValidatorController& ctx,
                                                              const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_303413",
                           kFehler, "303413", "0121607", "Einkünfte der unterstützten Person: Bei den Einkünften aus Kapitalvermögen (tarifliche Einkommensteuer) müssen Zeitraum und Betrag gemeinsam angegeben werden (3. Angabemöglichkeit)."};
    // Scale-rate option 3: 0121607 with 0121707.
    static const List paar = fields({"0121607", "0121707"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_303414(MainValidatorController& ctx,
                                                              const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_303414",
                           kFehler, "303414", "0121608", "Einkünfte der unterstützten Person: Bei den Einkünften aus Kapitalvermögen (tarifliche Einkommensteuer) müssen Zeitraum und Betrag gemeinsam angegeben werden (4. Angabemöglichkeit)."};
    // Scale-rate option 4, the last of the 012160x fields: 0121608 with 0121708.
    static const List paar = fields({"0121608", "0121708"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

// Flat-rate entries start again at option 1: 0121609 with 0121709 is option 1, up to 0121612 with
// 0121712 as option 4.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_303415(MainValidatorController& ctx,
                                                              const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_303415",
                           kFehler, "303415", "0121609", "Einkünfte der unterstützten Person: Bei den Erträgen aus Kapitalvermögen (Abgeltungsteuer) müssen Zeitraum und Betrag gemeinsam angegeben werden (1. Angabemöglichkeit)."};
    static const List paar = fields({"0121609", "0121709"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_303416(MainValidatorController& ctx,
                                                              const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_303416",
                           kFehler, "303416", "0121610", "Einkünfte der unterstützten Person: Bei den Erträgen aus Kapitalvermögen (Abgeltungsteuer) müssen Zeitraum und Betrag gemeinsam angegeben werden (2. Angabemöglichkeit)."};
    static const List paar = fields({"0121610", "0121710"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_303417(MainValidatorController& ctx,
                                                              const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_303417",
                           kFehler, "303417", "0121611", "Einkünfte der unterstützten Person: Bei den Erträgen aus Kapitalvermögen (Abgeltungsteuer) müssen Zeitraum und Betrag gemeinsam angegeben werden (3. Angabemöglichkeit)."};
    static const List paar = fields({"0121611", "0121711"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_303418(MainValidatorController& ctx,
                                                              const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_303418",
                           kFehler, "303418", "0121612", "Einkünfte der unterstützten Person: Bei den Erträgen aus Kapitalvermögen (Abgeltungsteuer) müssen Zeitraum und Betrag gemeinsam angegeben werden (4. Angabemöglichkeit)."};
    static const List paar = fields({"0121612", "0121712"}, i, r);
    // Last pair; like the others it is built once through the static list.
    pruefe(ctx, index, rule, kPersonen, present(ctx, partlyOf(paar)));
}

} // namespace quor_10_2018
