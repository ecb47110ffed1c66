// The home-ownership supplement FW, up to 99 instances, one dwelling or share in tax benefits
// each: the numbering of the instances and the minimum entries of each (both once per
// declaration), the deduction under section 10e with its boxes, amount and catch-up, shares in
// tax benefits and public subsidies.

#include <string>
#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"

namespace quor_10_2018 {

using namespace kit;

namespace {

// Passed to upTo in jeAnlage, so every per-instance rule below stops at instance 99 and never
// looks at higher-numbered instances.
constexpr int kInstanzen = 99;  // instances of FW

// Declares the rule, walks instances 1..min(I, 99), row 1, narrowed to `index`, and reports where
// `condition` holds.
template <class Condition>
void jeAnlage(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, Condition&& condition) {
    // Declared before narrowing, so the rule is declared on every call, including calls whose
    // index lies outside the walked space and thus report nothing.
    declare(ctx, rule);
    IterationSpace space = kit::space(ctx, upTo(kInstanzen), only(1));
    // When narrow returns false nothing is visited and nothing is reported for this call.
    if (!narrow(space, index)) return;
    visit(ctx, space, rule, condition);
}

// Every field of `angabe` given and none of `fehlt`, at each instance.
void angabeOhne(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, const List& angabe,
                const List& fehlt) {
    jeAnlage(ctx, index, rule, [&](const IterationState& p) {
        // The && short-circuits: nonePresent is only asked when every field of angabe is present
        // at this instance.
        return holds(ctx.allPresent(p, angabe)) && holds(ctx.nonePresent(p, fehlt));
    });
}

} // namespace

// ---- Numbering and minimum entries (once per declaration) --------------------------------------

void R_quor_10_2018::FW_Laufende_Vordrucknummerierung(MainValidatorController& ctx, const std::vector<int>&) {
    // The index argument is unnamed and unused: this rule walks onePoint() instead of the
    // instances, so it runs as a single check over the FW numbering.
    static const Rule rule{"/FW/Allgemeine_Angaben/FW_Laufende_Vordrucknummerierung", kFehler, "3159", "0400101",
                           "Die Anlage FW wurde nicht korrekt fortlaufend durchnummeriert."};
    static const std::string form = "FW";
    declare(ctx, rule);
    // Reports when numberingGap holds for form FW at that single point.
    visit(ctx, onePoint(), rule, [&](const IterationState& p) { return holds(numberingGap(ctx, p, form)); });
}

void R_quor_10_2018::FW_Mindestangaben_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/FW/Allgemeine_Angaben/FW_Mindestangaben_1", kFehler, "3220", "0400101",
                           "Auf der Anlage FW müssen mindestens die Lage der Wohnung beziehungsweise Anteile an Steuerbegünstigungen erklärt werden."};
    static const std::string form = "FW";
    // Both fields use row 1, matching only(1) in jeAnlage.
    static const List lageOderGemeinschaft = fields({"0400101", "0402801"}, i, 1);
    jeAnlage(ctx, index, rule, [&](const IterationState& p) {
        // An instance is reported when groupInstancePresent holds for it but neither 0400101 nor
        // 0402801 is given; either one is enough to pass, so instance 3 with only 0402801 is not
        // reported.
        return holds(groupInstancePresent(ctx, p, form, i)) && holds(ctx.nonePresent(p, lageOderGemeinschaft));
    });
}

// ---- Deduction under section 10e --------------------------------------------------------------

void R_quor_10_2018::FW_Abzugsbetrag10e_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/FW/Abzugsbetrag_nach_Paragraph_10e_EStG/FW_Abzugsbetrag10e_1", kFehler, "3230", "0403401",
                           "Abzugsbetrag nach § 10e EStG: Es wurde die Aussage \"Abzugsbetrag wie Vorjahr\" getroffen, die Höhe des Abzugsbetrags wurde jedoch nicht angegeben."};
    // Fires when 0403401 is given at an instance and the amount 0403402 is not.
    static const List wieVorjahr = fields({"0403401"}, i, 1), betrag = fields({"0403402"}, i, 1);
    angabeOhne(ctx, index, rule, wieVorjahr, betrag);
}

void R_quor_10_2018::FW_Abzugsbetrag10e_2(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/FW/Abzugsbetrag_nach_Paragraph_10e_EStG/FW_Abzugsbetrag10e_2", kFehler, "3231", "0403501",
                           "Abzugsbetrag nach § 10e EStG: Es wurde die Aussage \"Abzugsbetrag nach besonderer Berechnung\" getroffen, die Höhe des Abzugsbetrags wurde jedoch nicht angegeben."};
    // 0403402 is the same amount field as in FW_Abzugsbetrag10e_1; only the triggering box
    // differs.
    static const List besondereBerechnung = fields({"0403501"}, i, 1), betrag = fields({"0403402"}, i, 1);
    angabeOhne(ctx, index, rule, besondereBerechnung, betrag);
}

void R_quor_10_2018::FW_Abzugsbetrag10e_3(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/FW/Abzugsbetrag_nach_Paragraph_10e_EStG/FW_Abzugsbetrag10e_3", kFehler, "3232", "0403402",
                           "Abzugsbetrag nach § 10e EStG: Es wurde die Höhe des Abzugsbetrags angegeben, es wurde jedoch nicht erklärt, ob sich der Abzugsbetrag wie im Vorjahr ergibt oder nach besonderer Berechnung."};
    static const List betrag = fields({"0403402"}, i, 1), ermittlung = fields({"0403401", "0403501"}, i, 1);
    // The reverse check: amount 0403402 with neither 0403401 nor 0403501. Together with the first
    // two rules, any box without the amount and any amount without a box is reported.
    angabeOhne(ctx, index, rule, betrag, ermittlung);
}

void R_quor_10_2018::FW_Abzugsbetrag10e_4(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/FW/Abzugsbetrag_nach_Paragraph_10e_EStG/FW_Abzugsbetrag10e_4", kFehler, "3233", "0403401",
                           "Abzugsbetrag nach § 10e EStG: Es wurde sowohl erklärt, dass der Abzugsbetrag wie im Vorjahr angesetzt wurde, als auch, dass der Abzugsbetrag nach besonderer Berechnung ermittelt wurde."};
    static const List ermittlung = fields({"0403401", "0403501"}, i, 1);
    // Covers the remaining case of the 10e group: severalPresent over both boxes, the situation
    // the message names as both being declared.
    jeAnlage(ctx, index, rule, [&](const IterationState& p) { return holds(ctx.severalPresent(p, ermittlung)); });
}

void R_quor_10_2018::FW_Abzugsbetrag10e_5(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/FW/Abzugsbetrag_nach_Paragraph_10e_EStG/FW_Abzugsbetrag10e_5", kFehler, "3234", "0401803",
                           "Der im Veranlagungszeitraum in Anspruch genommene Nachholungsbetrag für den Abzug nach § 10e EStG ist größer als der vorhandene Restbetrag."};
    static const List nachholungUndRest = fields({"0401804", "0401803"}, i, 1);
    static const RtIdentifierTemplate nachholung = field("0401804", i, 1), rest = field("0401803", i, 1);
    jeAnlage(ctx, index, rule, [&](const IterationState& p) {
        // Without both 0401804 and 0401803 the instance is skipped, so getNumber is only called on
        // fields that are present.
        if (!holds(ctx.allPresent(p, nachholungUndRest))) return false;
        const ZRVRationalNumber restbetrag = ctx.getNumber(p, rest);
        // Catch-up 0401804 is the left operand of kGt and the remainder 0401803 the right; with
        // 500 against 400 the comparison holds and the instance is reported.
        return holds(ctx.compareNumbers(kGt, ctx.getNumber(p, nachholung), restbetrag));
    });
}

// ---- Shares in tax benefits and additional details ----------------------------------------------

void R_quor_10_2018::FW_Anteile_an_Steuerbeguenstigungen_1(MainValidatorController& ctx,
                                                           const std::vector<int>& index) {
    static const Rule rule{"/FW/Anteile_an_den_Steuerbeguenstigungen/FW_Anteile_an_Steuerbeguenstigungen_1", kFehler, "3211", "0402901",
                           "Bei den Anteilen an Steuerbegünstigungen wurde der gesondert und einheitlich festgestellte Betrag nach § 10f EStG angegeben, die Angaben zu Gemeinschaft, Finanzamt und Steuernummer wurden jedoch nicht getätigt."};
    static const List betrag = fields({"0402901"}, i, 1), gemeinschaft = fields({"0402801"}, i, 1);
    // Fires when the 10f amount 0402901 is given but 0402801 is not; 0402801 is also one of the
    // two fields that satisfy FW_Mindestangaben_1.
    angabeOhne(ctx, index, rule, betrag, gemeinschaft);
}

void R_quor_10_2018::FW_ZusaetzlicheAngaben_100400001(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/FW/Zusaetzliche_Angaben/FW_ZusaetzlicheAngaben_100400001", kFehler, "100400001", "0402205",
                           "Es wurden Erläuterungen zu den im Veranlagungsjahr vereinnahmten oder bewilligten Zuschüssen aus öffentlichen Mitteln zu den Anschaffungs- / Herstellungskosten gemacht, der Betrag dazu fehlt jedoch."};
    static const List erlaeuterung = fields({"0402205"}, i, 1), zuschuesse = fields({"0402204"}, i, 1);
    // Fires when the explanation 0402205 is given without the subsidy amount 0402204; the amount
    // alone is not reported by this rule.
    angabeOhne(ctx, index, rule, erlaeuterung, zuschuesse);
}

} // namespace quor_10_2018
