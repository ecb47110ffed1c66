// Other statements and applications: supplementary statements, negative income not offset,
// the division in halves, and the wage-replacement benefits under the progression proviso.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/ESt1A/Hauptvordruck.h"

namespace quor_10_2018 {

using namespace kit;
using namespace hauptvordruck;

namespace {

// An amount of line 95 without the object, tax office and tax number of its row.
void ruecktragOhneObjekt(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                         const List& betrag) {
    // Built once on the first call and then shared by both callers. The object field is the same
    // for both persons; only the amount field differs per caller.
    static const List objekt = list({field("0109402", 1, r)});
    // The condition takes all of the caller's amount list together with none of the object list. A
    // row counts only when its amount is filled and the object field is empty. The rows visited
    // come from only(1) and upTo(5), narrowed to the incoming index.
    visitNarrowed(ctx, index, rule, only(1), upTo(5), present(ctx, allOf(betrag), noneOf(objekt)));
}

// One person's wage-replacement benefits of line 96.
struct Lohnersatz {
    List artUndBetrag;  // kind and amount of the row
    List zeitraum;      // first and last day of the row
    // Pairs the person's declared total with the amount field over span(1, 20). Only the
    // missing-total rules and the sum rules read this member.
    TotalAndItems summe;
    // Both row lists are built with the trailing arguments 1 and r, while the total is a plain
    // field built without them.
    Lohnersatz(const char* art, const char* betrag, const char* von, const char* bis, const char* gesamt)
        : artUndBetrag(fields({art, betrag}, 1, r)), zeitraum(fields({von, bis}, 1, r)),
          summe(field(gesamt), list({field(betrag, 1, span(1, 20))})) {}
};

// Kind or amount of a row without the other.
// A period without kind or amount.
void zeitraumOhneArt(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, const Lohnersatz& l) {
    // Declared before the space is narrowed, so the rule is registered even when the index falls
    // outside the space and the method returns early.
    declare(ctx, rule);
    // Twenty rows, the same upTo(20) used by the kind-and-amount rules of both persons.
    IterationSpace space = kit::space(ctx, only(1), upTo(20));
    // An index that does not fit the space ends the check without visiting any row.
    if (!narrow(space, index)) return;
    visit(ctx, space, rule, [&](const IterationState& p) {
        // A row is reported when its kind or its amount is missing and at least one of its two
        // dates is filled. For example, a start date with an empty kind is reported, while a row
        // with kind and amount but no dates is not.
        return holds(ctx.anyAbsent(p, l.artUndBetrag)) && holds(ctx.anyPresent(p, l.zeitraum));
    });
}

// Built once on first use and returned by reference, so every rule for person A reads the same
// lists. The five codes are, in constructor order, kind, amount, first day, last day and total.
const Lohnersatz& personA() {
    static const Lohnersatz l{"0104110", "0104113", "0109412", "0109414", "0104801"};
    return l;
}
// Same layout as person A with person B's codes. Each rule pair for A and B differs only in which
// of these two objects it passes.
const Lohnersatz& personB() {
    static const Lohnersatz l{"0104114", "0104117", "0109413", "0109415", "0104802"};
    return l;
}

} // namespace

// The index is ignored, so the check runs once for the whole form.
void R_quor_10_2018::Regel_ESt1A_2017_101100102(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/Regel_ESt1A_2017_101100102", kFehler, "101100102", "0109814", "Es wurde angegeben, dass ergänzende Angaben oder Sachverhalte zur Steuererklärung zu berücksichtigen sind. Im dazugehörigen Textfeld wurden jedoch keine weiteren Angaben gemacht, oder umgekehrt. Bitte prüfen Sie Ihre Eingaben."};
    static const List ergaenzendeAngaben = fields({"0109814", "0109815"});
    // Both supplementary-statement fields are handed over together. Going by the message, an entry
    // in one of them without the other is reported.
    teilweise(ctx, rule, ergaenzendeAngaben);
}

// Person A variant of the missing-object check. It differs from the person B variant only in its
// amount field and its rule.
void R_quor_10_2018::Ruecktrag_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/Ruecktrag_1", kFehler, "7401", "0109403", "Es wurden nicht ausgeglichene negative Einkünfte aus Gesellschaften / Gemeinschaften / ähnlichen Modellen erklärt, die Angabe von Objekt, Finanzamt und Steuernummer fehlt jedoch (steuerpflichtige Person / Ehemann / Person A, $#1$. Angabemöglichkeit)."};
    // Built with the same 1 and r arguments as the shared object list inside the helper.
    static const List betragA = list({field("0109403", 1, r)});
    ruecktragOhneObjekt(ctx, index, rule, betragA);
}

void R_quor_10_2018::Ruecktrag_2(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/Ruecktrag_2", kFehler, "7411", "0109404", "Es wurden nicht ausgeglichene negative Einkünfte aus Gesellschaften / Gemeinschaften / ähnlichen Modellen erklärt, die Angabe von Objekt, Finanzamt und Steuernummer fehlt jedoch (Ehefrau / Person B, $#1$. Angabemöglichkeit)."};
    static const List betragB = list({field("0109404", 1, r)});
    ruecktragOhneObjekt(ctx, index, rule, betragB);
}

// The index is ignored, so the check runs once for the whole form.
void R_quor_10_2018::SonstigeAngaben_101100049(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/SonstigeAngaben_101100049", kFehler, "101100049", "0109504", "Ein Antrag auf hälftige Aufteilung der Sonderausgaben, außergewöhnlichen Belastungen sowie der Steuerermäßigung für haushaltsnahe Beschäftigungsverhältnisse, Dienstleistungen und Handwerkerleistungen ist nur bei Einzelveranlagung von Ehegatten / Lebenspartnern zulässig."};
    static const List antrag = fields({"0109504"});
    static const List einzelveranlagung = fields({"0102602"});
    // By the message, the application for splitting in halves is admissible only with separate
    // assessment. So the application field is reported when field 0102602 is empty; the
    // certificate rules use the same field under the name einzel.
    ohne(ctx, rule, antrag, einzelveranlagung);
}

void R_quor_10_2018::SonstigeAngaben_ab08_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/SonstigeAngaben_ab08_1", kFehler, "722", "0104110", "Bei der Einzelaufstellung zu den Einkommensersatzleistungen, die dem Progressionsvorbehalt unterliegen, müssen jeweils die Art der Leistung und der Betrag in EUR für die Leistung gemeinsam angegeben werden (steuerpflichtige Person / Ehemann / Person A)."};
    // Reports rows among the twenty where the kind-and-amount pair is only partly filled, for
    // example a kind with no amount.
    visitNarrowed(ctx, index, rule, only(1), upTo(20), present(ctx, partlyOf(personA().artUndBetrag)));
}

void R_quor_10_2018::SonstigeAngaben_ab08_5(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/SonstigeAngaben_ab08_5", kFehler, "726", "0104114", "Bei der Einzelaufstellung zu den Einkommensersatzleistungen, die dem Progressionsvorbehalt unterliegen, müssen jeweils die Art der Leistung und der Betrag in EUR für die Leistung gemeinsam angegeben werden (Ehefrau / Person B)."};
    // Person B twin of the rule above. Its rule names person B's kind field 0104114.
    visitNarrowed(ctx, index, rule, only(1), upTo(20), present(ctx, partlyOf(personB().artUndBetrag)));
}

void R_quor_10_2018::SonstigeAngaben_ab08_2(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/SonstigeAngaben_ab08_2", kFehler, "723", "0104110", "Bei der Einzelaufstellung zu den Einkommensersatzleistungen, die dem Progressionsvorbehalt unterliegen, wurde eine Angabe zum Zeitraum der Leistung getätigt, die zugehörigen Angaben zur Art der Leistung und zum Betrag in EUR für die Leistung wurden jedoch nicht erklärt (steuerpflichtige Person / Ehemann / Person A)."};
    // Shares the period helper with the person B rule, which passes personB() instead.
    zeitraumOhneArt(ctx, index, rule, personA());
}

void R_quor_10_2018::SonstigeAngaben_ab08_6(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/SonstigeAngaben_ab08_6", kFehler, "727", "0104114", "Bei der Einzelaufstellung zu den Einkommensersatzleistungen, die dem Progressionsvorbehalt unterliegen, wurde eine Angabe zum Zeitraum der Leistung getätigt, die zugehörigen Angaben zur Art der Leistung und zum Betrag in EUR für die Leistung wurden jedoch nicht erklärt (Ehefrau / Person B)."};
    zeitraumOhneArt(ctx, index, rule, personB());
}

void R_quor_10_2018::SonstigeAngaben_ab08_3(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/SonstigeAngaben_ab08_3", kFehler, "724", "0104113", "Es wurde eine Einzelaufstellung zu den Einkommensersatzleistungen, die dem Progressionsvorbehalt unterliegen, vorgenommen, der sich ergebende Gesamtbetrag wurde jedoch nicht erklärt (steuerpflichtige Person / Ehemann / Person A)."};
    // The index is ignored, and the check works only on the total-and-items pair. By the message,
    // row amounts without a declared total are reported.
    einzelwerteOhneSumme(ctx, rule, personA().summe);
}

void R_quor_10_2018::SonstigeAngaben_ab08_9(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/SonstigeAngaben_ab08_9", kFehler, "728", "0104117", "Es wurde eine Einzelaufstellung zu den Einkommensersatzleistungen, die dem Progressionsvorbehalt unterliegen, vorgenommen, der sich ergebende Gesamtbetrag wurde jedoch nicht erklärt (Ehefrau / Person B)."};
    // Same as the person A rule, with person B's total-and-items pair.
    einzelwerteOhneSumme(ctx, rule, personB().summe);
}

void R_quor_10_2018::SonstigeAngaben_ab08_4(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/SonstigeAngaben_ab08_4", kFehler, "725", "0104801", "Die sich rechnerisch ergebende Summe der in der Einzelaufstellung zu den Einkommensersatzleistungen, die dem Progressionsvorbehalt unterliegen, angegebenen Beträge stimmt nicht mit dem erklärten Gesamtbetrag überein (steuerpflichtige Person / Ehemann / Person A)."};
    // kNe is the comparison handed to the sum check. By the message, a declared total that differs
    // from the sum of the row amounts is reported. For example, rows of 100 and 250 against a
    // total of 300 are reported, since 350 is not 300.
    summeWeichtAb(ctx, rule, personA().summe, kNe);
}

void R_quor_10_2018::SonstigeAngaben_ab08_10(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/SonstigeAngaben_ab08_10", kFehler, "729", "0104802", "Die sich rechnerisch ergebende Summe der in der Einzelaufstellung zu den Einkommensersatzleistungen, die dem Progressionsvorbehalt unterliegen, angegebenen Beträge stimmt nicht mit dem erklärten Gesamtbetrag überein (Ehefrau / Person B)."};
    // Same as the person A rule, with person B's total field 0104802 and its rows.
    summeWeichtAb(ctx, rule, personB().summe, kNe);
}

} // namespace quor_10_2018
