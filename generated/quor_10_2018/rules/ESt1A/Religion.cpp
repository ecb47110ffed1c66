// Religion of the two persons: person A's monthly statement (all twelve months or none, never
// together with the whole-year key) and the free religion texts, which may only stand beside
// the key "10" ('sonstige').

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"

namespace quor_10_2018 {

using namespace kit;

namespace {

// A free religion text and the key of the same person and period.
struct FreieReligion {
    // The free religion text. The check only tests whether it is present, never its content.
    List text;
    // The key wrapped as a List so it can go through the presence tests.
    List schluessel;
    // The same key as a template, used to read its string value for the comparison with "10".
    RtIdentifierTemplate schluesselFeld;
    // Both key members are built from the single id k, so the presence test and the value read
    // always refer to the same field.
    FreieReligion(const char* t, const char* k) : text(fields({t})), schluessel(fields({k})), schluesselFeld(field(k)) {}
};

// A free text whose key is absent or other than "10".
void freieReligionOhneSonstige(MainValidatorController& ctx, const Rule& rule, const FreieReligion& r) {
    declare(ctx, rule);
    visit(ctx, onePoint(), rule, [&](const IterationState& p) {
        // Faulty when the text is filled and the key is either empty or filled with any value
        // other than "10". For example, text with key "10" passes, text with no key fires, and
        // text with another key fires. An empty text never fires, whatever the key.
        return holds(ctx.allPresent(p, r.text)) &&
               (holds(ctx.nonePresent(p, r.schluessel)) ||
                (holds(ctx.allPresent(p, r.schluessel)) &&
                 holds(MainValidatorController::compareString(kNe, ctx.getString(p, r.schluesselFeld), "10"))));
    });
}

// The twelve monthly keys of person A, January 0100410 to December 0100421. The function-local
// static lets Religionswechsel_13 and _14 share one list object.
const List& monateA() {
    static const List monate = fields({"0100410", "0100411", "0100412", "0100413", "0100414", "0100415", "0100416",
                                       "0100417", "0100418", "0100419", "0100420", "0100421"});
    return monate;
}

} // namespace

void R_quor_10_2018::Religionswechsel_13(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/Religionswechsel_13", kFehler, "3613", "0100410", "Bei Wechsel der Religionszugehörigkeit während des Kalenderjahres ist für jeden Monat die entsprechende Religionszugehörigkeit anzugeben (steuerpflichtige Person / Ehemann / Person A)."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List& monate = monateA();
    // partlyPresent catches a partial month list. For example, keys for January to March with the
    // other nine empty fire, while all twelve filled, or none, pass.
    visit(ctx, space, rule, [&](const IterationState& p) { return holds(ctx.partlyPresent(p, monate)); });
}

void R_quor_10_2018::Religionswechsel_14(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/Religionswechsel_14", kFehler, "3614", "0100402", "Angabe der Religionszugehörigkeit für den gesamten Veranlagungszeitraum und Einzelaufstellung nach Monaten bei Wechsel der Religionszugehörigkeit während des Veranlagungszeitraums dürfen nicht gleichzeitig angegeben werden (steuerpflichtige Person / Ehemann / Person A)."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List ganzjaehrig = fields({"0100402"});
    static const List& monate = monateA();
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Faulty when the whole-year key 0100402 is filled together with at least one monthly key,
        // so a single stray month alongside the year key is enough.
        return holds(ctx.allPresent(p, ganzjaehrig)) && holds(ctx.anyPresent(p, monate));
    });
}

void R_quor_10_2018::WeitereReligionen_1(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/WeitereReligionen_1", kFehler, "3615", "0100422", "Die Religionsangabe im Textfeld darf nur dann erfolgen, wenn für den Religionsschlüssel der Wert 'sonstige' ausgewählt wurde und für die gewünschte Religion kein eigener Religionsschlüssel existiert (steuerpflichtige Person / Ehemann / Person A)."};
    // Person A, whole year: text 0100422 against key 0100402. In every pair for person A the text
    // id is the key id plus 20.
    static const FreieReligion angabe{"0100422", "0100402"};
    freieReligionOhneSonstige(ctx, rule, angabe);
}

void R_quor_10_2018::WeitereReligionen_2(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/WeitereReligionen_2", kFehler, "3616", "0100430", "Die Religionsangabe im Textfeld darf nur dann erfolgen, wenn für den Religionsschlüssel der Wert 'sonstige' ausgewählt wurde und für die gewünschte Religion kein eigener Religionsschlüssel existiert (steuerpflichtige Person / Ehemann / Person A, Religion im Januar)."};
    // Person A, January: text 0100430 against monthly key 0100410, the first entry of monateA().
    // The monthly pairs continue in steps of one up to December.
    static const FreieReligion angabe{"0100430", "0100410"};
    freieReligionOhneSonstige(ctx, rule, angabe);
}

void R_quor_10_2018::WeitereReligionen_3(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/WeitereReligionen_3", kFehler, "3617", "0100431", "Die Religionsangabe im Textfeld darf nur dann erfolgen, wenn für den Religionsschlüssel der Wert 'sonstige' ausgewählt wurde und für die gewünschte Religion kein eigener Religionsschlüssel existiert (steuerpflichtige Person / Ehemann / Person A, Religion im Februar)."};
    // Person A, February: text 0100431 against key 0100411.
    static const FreieReligion angabe{"0100431", "0100411"};
    freieReligionOhneSonstige(ctx, rule, angabe);
}

void R_quor_10_2018::WeitereReligionen_4(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/WeitereReligionen_4", kFehler, "3618", "0100432", "Die Religionsangabe im Textfeld darf nur dann erfolgen, wenn für den Religionsschlüssel der Wert 'sonstige' ausgewählt wurde und für die gewünschte Religion kein eigener Religionsschlüssel existiert (steuerpflichtige Person / Ehemann / Person A, Religion im März)."};
    // Person A, March: text 0100432 against key 0100412.
    static const FreieReligion angabe{"0100432", "0100412"};
    freieReligionOhneSonstige(ctx, rule, angabe);
}

void R_quor_10_2018::WeitereReligionen_5(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/WeitereReligionen_5", kFehler, "3619", "0100433", "Die Religionsangabe im Textfeld darf nur dann erfolgen, wenn für den Religionsschlüssel der Wert 'sonstige' ausgewählt wurde und für die gewünschte Religion kein eigener Religionsschlüssel existiert (steuerpflichtige Person / Ehemann / Person A, Religion im April)."};
    // Person A, April: text 0100433 against key 0100413.
    static const FreieReligion angabe{"0100433", "0100413"};
    freieReligionOhneSonstige(ctx, rule, angabe);
}

void R_quor_10_2018::WeitereReligionen_6(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/WeitereReligionen_6", kFehler, "3620", "0100434", "Die Religionsangabe im Textfeld darf nur dann erfolgen, wenn für den Religionsschlüssel der Wert 'sonstige' ausgewählt wurde und für die gewünschte Religion kein eigener Religionsschlüssel existiert (steuerpflichtige Person / Ehemann / Person A, Religion im Mai)."};
    // Person A, May: text 0100434 against key 0100414.
    static const FreieReligion angabe{"0100434", "0100414"};
    freieReligionOhneSonstige(ctx, rule, angabe);
}

void R_quor_10_2018::WeitereReligionen_7(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/WeitereReligionen_7", kFehler, "3621", "0100435", "Die Religionsangabe im Textfeld darf nur dann erfolgen, wenn für den Religionsschlüssel der Wert 'sonstige' ausgewählt wurde und für die gewünschte Religion kein eigener Religionsschlüsse existiert (steuerpflichtige Person / Ehemann / Person A, Religion im Juni)."};
    // Person A, June: text 0100435 against key 0100415.
    static const FreieReligion angabe{"0100435", "0100415"};
    freieReligionOhneSonstige(ctx, rule, angabe);
}

void R_quor_10_2018::WeitereReligionen_8(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/WeitereReligionen_8", kFehler, "3622", "0100436", "Die Religionsangabe im Textfeld darf nur dann erfolgen, wenn für den Religionsschlüssel der Wert 'sonstige' ausgewählt wurde und für die gewünschte Religion kein eigener Religionsschlüsse existiert (steuerpflichtige Person / Ehemann / Person A, Religion im Juli)."};
    // Person A, July: text 0100436 against key 0100416.
    static const FreieReligion angabe{"0100436", "0100416"};
    freieReligionOhneSonstige(ctx, rule, angabe);
}

void R_quor_10_2018::WeitereReligionen_9(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/WeitereReligionen_9", kFehler, "3623", "0100437", "Die Religionsangabe im Textfeld darf nur dann erfolgen, wenn für den Religionsschlüssel der Wert 'sonstige' ausgewählt wurde und für die gewünschte Religion kein eigener Religionsschlüssel existiert (steuerpflichtige Person / Ehemann / Person A, Religion im August)."};
    // Person A, August: text 0100437 against key 0100417.
    static const FreieReligion angabe{"0100437", "0100417"};
    freieReligionOhneSonstige(ctx, rule, angabe);
}

void R_quor_10_2018::WeitereReligionen_10(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/WeitereReligionen_10", kFehler, "3624", "0100438", "Die Religionsangabe im Textfeld darf nur dann erfolgen, wenn für den Religionsschlüssel der Wert 'sonstige' ausgewählt wurde und für die gewünschte Religion kein eigener Religionsschlüssel existiert (steuerpflichtige Person / Ehemann / Person A, Religion im September)."};
    // Person A, September: text 0100438 against key 0100418.
    static const FreieReligion angabe{"0100438", "0100418"};
    freieReligionOhneSonstige(ctx, rule, angabe);
}

void R_quor_10_2018::WeitereReligionen_11(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/WeitereReligionen_11", kFehler, "3625", "0100439", "Die Religionsangabe im Textfeld darf nur dann erfolgen, wenn für den Religionsschlüssel der Wert 'sonstige' ausgewählt wurde und für die gewünschte Religion kein eigener Religionsschlüssel existiert (steuerpflichtige Person / Ehemann / Person A, Religion im Oktober)."};
    // Person A, October: text 0100439 against key 0100419.
    static const FreieReligion angabe{"0100439", "0100419"};
    freieReligionOhneSonstige(ctx, rule, angabe);
}

void R_quor_10_2018::WeitereReligionen_12(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/WeitereReligionen_12", kFehler, "3626", "0100440", "Die Religionsangabe im Textfeld darf nur dann erfolgen, wenn für den Religionsschlüssel der Wert 'sonstige' ausgewählt wurde und für die gewünschte Religion kein eigener Religionsschlüssel existiert (steuerpflichtige Person / Ehemann / Person A, Religion im November)."};
    // Person A, November: text 0100440 against key 0100420.
    static const FreieReligion angabe{"0100440", "0100420"};
    freieReligionOhneSonstige(ctx, rule, angabe);
}

void R_quor_10_2018::WeitereReligionen_13(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/WeitereReligionen_13", kFehler, "3627", "0100441", "Die Religionsangabe im Textfeld darf nur dann erfolgen, wenn für den Religionsschlüssel der Wert 'sonstige' ausgewählt wurde und für die gewünschte Religion kein eigener Religionsschlüssel existiert (steuerpflichtige Person / Ehemann / Person A, Religion im Dezember)."};
    // Person A, December: text 0100441 against key 0100421, the last entry of monateA().
    static const FreieReligion angabe{"0100441", "0100421"};
    freieReligionOhneSonstige(ctx, rule, angabe);
}

void R_quor_10_2018::WeitereReligionen_14(MainValidatorController& ctx, const std::vector<int>&) {
    // The field id in the rule names the text field, the same id that is passed first to
    // FreieReligion in each of these rules.
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/WeitereReligionen_14", kFehler, "3630", "0101022", "Die Religionsangabe im Textfeld darf nur dann erfolgen, wenn für den Religionsschlüssel der Wert 'sonstige' ausgewählt wurde und für die gewünschte Religion kein eigener Religionsschlüsse existiert (Ehefrau / Person B)."};
    // Person B, whole year: text 0101022 against key 0101002. This follows the same plus-20
    // pattern as person A, but in the 01010xx range.
    static const FreieReligion angabe{"0101022", "0101002"};
    freieReligionOhneSonstige(ctx, rule, angabe);
}

void R_quor_10_2018::WeitereReligionen_15(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/WeitereReligionen_15", kFehler, "3631", "0101030", "Die Religionsangabe im Textfeld darf nur dann erfolgen, wenn für den Religionsschlüssel der Wert 'sonstige' ausgewählt wurde und für die gewünschte Religion kein eigener Religionsschlüssel existiert (Ehefrau / Person B, Religion im Januar)."};
    // Person B, January: text 0101030 against monthly key 0101010. No shared list of person B's
    // monthly keys exists in this file, unlike monateA() for person A.
    static const FreieReligion angabe{"0101030", "0101010"};
    freieReligionOhneSonstige(ctx, rule, angabe);
}

void R_quor_10_2018::WeitereReligionen_16(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/WeitereReligionen_16", kFehler, "3632", "0101031", "Die Religionsangabe im Textfeld darf nur dann erfolgen, wenn für den Religionsschlüssel der Wert 'sonstige' ausgewählt wurde und für die gewünschte Religion kein eigener Religionsschlüssel existiert (Ehefrau / Person B, Religion im Februar)."};
    // Person B, February: text 0101031 against key 0101011.
    static const FreieReligion angabe{"0101031", "0101011"};
    freieReligionOhneSonstige(ctx, rule, angabe);
}

void R_quor_10_2018::WeitereReligionen_17(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/WeitereReligionen_17", kFehler, "3633", "0101032", "Die Religionsangabe im Textfeld darf nur dann erfolgen, wenn für den Religionsschlüssel der Wert 'sonstige' ausgewählt wurde und für die gewünschte Religion kein eigener Religionsschlüssel existiert (Ehefrau / Person B, Religion im März)."};
    // Person B, March: text 0101032 against key 0101012.
    static const FreieReligion angabe{"0101032", "0101012"};
    freieReligionOhneSonstige(ctx, rule, angabe);
}

void R_quor_10_2018::WeitereReligionen_18(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/WeitereReligionen_18", kFehler, "3634", "0101033", "Die Religionsangabe im Textfeld darf nur dann erfolgen, wenn für den Religionsschlüssel der Wert 'sonstige' ausgewählt wurde und für die gewünschte Religion kein eigener Religionsschlüssel existiert (Ehefrau / Person B, Religion im April)."};
    // Person B, April: text 0101033 against key 0101013.
    static const FreieReligion angabe{"0101033", "0101013"};
    freieReligionOhneSonstige(ctx, rule, angabe);
}

void R_quor_10_2018::WeitereReligionen_19(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/WeitereReligionen_19", kFehler, "3635", "0101034", "Die Religionsangabe im Textfeld darf nur dann erfolgen, wenn für den Religionsschlüssel der Wert 'sonstige' ausgewählt wurde und für die gewünschte Religion kein eigener Religionsschlüssel existiert (Ehefrau / Person B, Religion im Mai)."};
    // Person B, May: text 0101034 against key 0101014.
    static const FreieReligion angabe{"0101034", "0101014"};
    freieReligionOhneSonstige(ctx, rule, angabe);
}

void R_quor_10_2018::WeitereReligionen_20(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/WeitereReligionen_20", kFehler, "3636", "0101035", "Die Religionsangabe im Textfeld darf nur dann erfolgen, wenn für den Religionsschlüssel der Wert 'sonstige' ausgewählt wurde und für die gewünschte Religion kein eigener Religionsschlüsse existiert (Ehefrau / Person B, Religion im Juni)."};
    // Person B, June: text 0101035 against key 0101015.
    static const FreieReligion angabe{"0101035", "0101015"};
    freieReligionOhneSonstige(ctx, rule, angabe);
}

void R_quor_10_2018::WeitereReligionen_21(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/WeitereReligionen_21", kFehler, "3637", "0101036", "Die Religionsangabe im Textfeld darf nur dann erfolgen, wenn für den Religionsschlüssel der Wert 'sonstige' ausgewählt wurde und für die gewünschte Religion kein eigener Religionsschlüssel existiert (Ehefrau / Person B, Religion im Juli)."};
    // Person B, July: text 0101036 against key 0101016.
    static const FreieReligion angabe{"0101036", "0101016"};
    freieReligionOhneSonstige(ctx, rule, angabe);
}

void R_quor_10_2018::WeitereReligionen_22(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/WeitereReligionen_22", kFehler, "3638", "0101037", "Die Religionsangabe im Textfeld darf nur dann erfolgen, wenn für den Religionsschlüssel der Wert 'sonstige' ausgewählt wurde und für die gewünschte Religion kein eigener Religionsschlüssel existiert (Ehefrau / Person B, Religion im August)."};
    // Person B, August: text 0101037 against key 0101017.
    static const FreieReligion angabe{"0101037", "0101017"};
    freieReligionOhneSonstige(ctx, rule, angabe);
}

void R_quor_10_2018::WeitereReligionen_23(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/WeitereReligionen_23", kFehler, "3639", "0101038", "Die Religionsangabe im Textfeld darf nur dann erfolgen, wenn für den Religionsschlüssel der Wert 'sonstige' ausgewählt wurde und für die gewünschte Religion kein eigener Religionsschlüssel existiert (Ehefrau / Person B, Religion im September)."};
    // Person B, September: text 0101038 against key 0101018.
    static const FreieReligion angabe{"0101038", "0101018"};
    freieReligionOhneSonstige(ctx, rule, angabe);
}

void R_quor_10_2018::WeitereReligionen_24(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/WeitereReligionen_24", kFehler, "3640", "0101039", "Die Religionsangabe im Textfeld darf nur dann erfolgen, wenn für den Religionsschlüssel der Wert 'sonstige' ausgewählt wurde und für die gewünschte Religion kein eigener Religionsschlüssel existiert (Ehefrau / Person B, Religion im Oktober)."};
    // Person B, October: text 0101039 against key 0101019.
    static const FreieReligion angabe{"0101039", "0101019"};
    freieReligionOhneSonstige(ctx, rule, angabe);
}

void R_quor_10_2018::WeitereReligionen_25(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/WeitereReligionen_25", kFehler, "3641", "0101040", "Die Religionsangabe im Textfeld darf nur dann erfolgen, wenn für den Religionsschlüssel der Wert 'sonstige' ausgewählt wurde und für die gewünschte Religion kein eigener Religionsschlüssel existiert (Ehefrau / Person B, Religion im November)."};
    // Person B, November: text 0101040 against key 0101020.
    static const FreieReligion angabe{"0101040", "0101020"};
    freieReligionOhneSonstige(ctx, rule, angabe);
}

void R_quor_10_2018::WeitereReligionen_26(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/WeitereReligionen_26", kFehler, "3642", "0101041", "Die Religionsangabe im Textfeld darf nur dann erfolgen, wenn für den Religionsschlüssel der Wert 'sonstige' ausgewählt wurde und für die gewünschte Religion kein eigener Religionsschlüssel existiert (Ehefrau / Person B, Religion im Dezember)."};
    // Person B, December: text 0101041 against key 0101021. A mismatched pair here would check one
    // month's text against another month's key.
    static const FreieReligion angabe{"0101041", "0101021"};
    freieReligionOhneSonstige(ctx, rule, angabe);
}

} // namespace quor_10_2018
