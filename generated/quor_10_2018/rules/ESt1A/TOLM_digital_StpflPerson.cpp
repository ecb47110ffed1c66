// Electronic delivery of the assessment notice to the taxpayer: the statements of the taxpayer
// group, the e-mail repetition, and joint-assessment situations that rule it out.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"

namespace quor_10_2018 {

using namespace kit;

namespace {

// The taxpayer group: its group template, then its fields.
List steuerpflichtigenListe() {
    // The group template comes first, followed by four fields. All eight rules in this file pass
    // this list to the delivery gate, so adding a field here widens the gate for every one of
    // them.
    return list({group("/ESt1A/Allgemeine_Angaben/TOLM/TOLM_digital_StpflPerson"), field("0103104"),
                 field("0103105"), field("0103106"), field("0103121")});
}

// The two adviser ways of delivery, each group template followed by its fields.
List beraterListe() {
    // Holds two group templates, each followed by its fields: nine after the first and fourteen
    // after the second. The gate requires all of them to be absent, so one entry in either adviser
    // group silences every rule in this file.
    return list({group("/ESt1A/Allgemeine_Angaben/TOLM/TOLM_Papier_Steuerberater"), field("0101801"),
                 field("0101901"), field("0102103"), field("0102502"), field("0102503"), field("0103702"),
                 field("0103805"), field("0103806"), field("0103902"),
                 group("/ESt1A/Allgemeine_Angaben/TOLM/TOLM_digital_Steuerberater"), field("0103107"),
                 field("0103108"), field("0103109"), field("0103110"), field("0103111"), field("0103112"),
                 field("0103113"), field("0103114"), field("0103115"), field("0103116"), field("0103117"),
                 field("0103118"), field("0103119"), field("0103122")});
}

// The taxpayer delivery gate: the taxpayer group holds an entry and neither adviser group does.
bool zustellungAnSteuerpflichtige(const MainValidatorController& ctx, const IterationState& p, const List& stpfl,
                                  const List& berater) {
    // Both halves must hold. Example: taxpayer fields filled and one adviser field such as 0103107
    // filled gives true && false, so the calling rule stays silent. The && short-circuits, so the
    // adviser lookup runs only after the taxpayer check succeeds.
    return holds(ctx.anyPresent(p, stpfl)) && holds(ctx.nonePresent(p, berater));
}

} // namespace

// Flags a taxpayer-delivery return in which field 0103104 is empty. The index vector is ignored
// because this rule uses a single-point iteration space instead of rows.
void R_quor_10_2018::TOLM_digital_StpflPerson_01(MainValidatorController& ctx, const std::vector<int>&) {
    // The rule object is a function-local static, so it is built once on the first call. Its
    // fourth argument is the same field whose absence the predicate tests.
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/TOLM/TOLM_digital_StpflPerson_01", kFehler, "101100117", "0103104", "Es wurden Angaben zur Bescheidbekanntgabe in elektronischer Form an die steuerpflichtige Person und gegebenenfalls den Ehegatten / Lebenspartner gemacht. Diese kann jedoch nur erfolgen, wenn dazu auch die Einwilligung gegeben wird."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    // Each rule holds its own static copies of the taxpayer and adviser lists. C++ builds them
    // once, on first use, so later calls rebuild nothing.
    static const List stpfl = steuerpflichtigenListe();
    static const List berater = beraterListe();
    static const List angabe = fields({"0103104"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        // The shared gate is evaluated first. If no taxpayer entry is present, or any adviser
        // entry is present, the && stops there and the field check is skipped.
        return zustellungAnSteuerpflichtige(ctx, p, stpfl, berater) && holds(ctx.nonePresent(p, angabe));
    });
}

// Same shape as rule 01, with field 0103121 as the required entry. Only the rule data and the
// angabe list differ.
void R_quor_10_2018::TOLM_digital_StpflPerson_02(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/TOLM/TOLM_digital_StpflPerson_02", kFehler, "101100118", "0103121", "Es wurden Angaben zur Bescheidbekanntgabe in elektronischer Form an die steuerpflichtige Person und gegebenenfalls den Ehegatten / Lebenspartner gemacht. Diese kann jedoch nur erfolgen, wenn die Hinweise zur Bescheidbekanntgabe in elektronischer Form zur Kenntnis genommen wurden."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List stpfl = steuerpflichtigenListe();
    static const List berater = beraterListe();
    static const List angabe = fields({"0103121"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return zustellungAnSteuerpflichtige(ctx, p, stpfl, berater) && holds(ctx.nonePresent(p, angabe));
    });
}

void R_quor_10_2018::TOLM_digital_StpflPerson_03(MainValidatorController& ctx, const std::vector<int>&) {
    // Same shape as rule 01, with field 0103105 required. Rule 05 compares this field with
    // 0103106.
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/TOLM/TOLM_digital_StpflPerson_03", kFehler, "101100119", "0103105", "Es wurden Angaben zur Bescheidbekanntgabe in elektronischer Form an die steuerpflichtige Person und gegebenenfalls den Ehegatten / Lebenspartner gemacht. Für die Benachrichtigung über den in elektronischer Form bereitstehenden Bescheid muss eine E-Mail-Adresse angegeben werden."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List stpfl = steuerpflichtigenListe();
    static const List berater = beraterListe();
    static const List angabe = fields({"0103105"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return zustellungAnSteuerpflichtige(ctx, p, stpfl, berater) && holds(ctx.nonePresent(p, angabe));
    });
}

void R_quor_10_2018::TOLM_digital_StpflPerson_04(MainValidatorController& ctx, const std::vector<int>&) {
    // Same shape as rule 01, with field 0103106 required. Together with rule 03 this covers both
    // fields that rule 05 later compares.
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/TOLM/TOLM_digital_StpflPerson_04", kFehler, "101100120", "0103106", "Es wurden Angaben zur Bescheidbekanntgabe in elektronischer Form an die steuerpflichtige Person und gegebenenfalls den Ehegatten / Lebenspartner gemacht. Die E-Mail-Adresse für die Benachrichtigung über den in elektronischer Form bereitstehenden Bescheid muss zur Sicherheit wiederholt werden."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List stpfl = steuerpflichtigenListe();
    static const List berater = beraterListe();
    static const List angabe = fields({"0103106"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return zustellungAnSteuerpflichtige(ctx, p, stpfl, berater) && holds(ctx.nonePresent(p, angabe));
    });
}

void R_quor_10_2018::TOLM_digital_StpflPerson_05(MainValidatorController& ctx, const std::vector<int>&) {
    // Compares the two e-mail fields only when the gate holds and both are filled. A missing field
    // is left to rules 03 and 04, so one omission does not also raise this mismatch.
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/TOLM/TOLM_digital_StpflPerson_05", kFehler, "101100121", "0103106", "Die angegebene E-Mail-Adresse für die Benachrichtigung über den in elektronischer Form bereitstehenden Bescheid und die angegebene Wiederholung der E-Mail-Adresse stimmen nicht überein."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List stpfl = steuerpflichtigenListe();
    static const List berater = beraterListe();
    static const List beide = fields({"0103105", "0103106"});
    static const RtIdentifierTemplate adresse = field("0103105");
    static const RtIdentifierTemplate wiederholung = field("0103106");
    visit(ctx, space, rule, [&](const IterationState& p) {
        // This early return keeps getString from running on an empty field. Example: 0103105
        // filled and 0103106 empty gives false here, and rule 04 reports the gap.
        if (!(zustellungAnSteuerpflichtige(ctx, p, stpfl, berater) && holds(ctx.allPresent(p, beide)))) return false;
        const varnokrules_35_0::ZRVString b = ctx.getString(p, wiederholung);
        const varnokrules_35_0::ZRVString a = ctx.getString(p, adresse);
        // kNe makes the test true when the strings differ. The operands a and b are read in either
        // order; only their positions in compareStrings matter.
        return holds(MainValidatorController::compareStrings(kNe, a, b));
    });
}

void R_quor_10_2018::TOLM_digital_StpflPerson_06(MainValidatorController& ctx, const std::vector<int>&) {
    // Fires when the gate holds, both fields of veranlagungsart are absent, and 0100801 is
    // present. The $…$ token inside the message text is kept exactly as written.
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/TOLM/TOLM_digital_StpflPerson_06", kFehler, "101100122", "0101201", "Sie haben die Bescheidbekanntgabe in elektronischer Form an die steuerpflichtige Person und gegebenenfalls den Ehegatten / Lebenspartner ausgewählt und darüber hinaus Angaben zur Ehefrau oder Person B (Ehegatte B / Lebenspartner[in] nach dem LPartG) getätigt. Diese kann aus verfahrenstechnischen Gründen nur erfolgen, wenn die Veranlagungsart 'Zusammenveranlagung' im Feld $0101201@-2@1@1$ explizit gesetzt wird."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List stpfl = steuerpflichtigenListe();
    static const List berater = beraterListe();
    // nonePresent needs both fields to be empty, so filling either 0101201 or 0102602 silences
    // this rule.
    static const List veranlagungsart = fields({"0101201", "0102602"});
    static const List vornameB = fields({"0100801"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return zustellungAnSteuerpflichtige(ctx, p, stpfl, berater) && holds(ctx.nonePresent(p, veranlagungsart)) &&
               holds(ctx.allPresent(p, vornameB));
    });
}

// Unlike rule 06, only 0102602 must be absent, and any one of the eight fields in adresseB is
// enough to fire. Example: gate true, 0102602 empty, 0102404 filled gives true.
void R_quor_10_2018::TOLM_digital_StpflPerson_07(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/TOLM/TOLM_digital_StpflPerson_07", kFehler, "101100123", "0102105", "Sie haben die Bescheidbekanntgabe in elektronischer Form an die steuerpflichtige Person und gegebenenfalls den Ehegatten / Lebenspartner ausgewählt. Aus verfahrenstechnischen Gründen ist eine Bescheidbekanntgabe in elektronischer Form an zusammenveranlagte Ehegatten / Lebenspartner nicht möglich, wenn die Ehefrau oder Person B (Ehegatte B / Lebenspartner[in] B nach dem LPartG) eine vom Ehegatten oder Person A (Ehegatte A / Lebenspartner[in] A nach dem LPartG) abweichende Anschrift hat. Bitte wählen Sie eine andere Form der Bescheidbekanntgabe aus."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List stpfl = steuerpflichtigenListe();
    static const List berater = beraterListe();
    static const List einzel = fields({"0102602"});
    static const List adresseB =
               fields({"0102105", "0102202", "0102203", "0102301", "0101701", "0101702", "0102405", "0102404"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return zustellungAnSteuerpflichtige(ctx, p, stpfl, berater) && holds(ctx.nonePresent(p, einzel)) &&
               holds(ctx.anyPresent(p, adresseB));
    });
}

// This rule requires 0101201 to be present, not absent as in rules 06 and 07. Either 0100703 or
// 0100704 then triggers it.
void R_quor_10_2018::TOLM_digital_StpflPerson_08(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/TOLM/TOLM_digital_StpflPerson_08", kFehler, "101100124", "0100703", "Aus verfahrenstechnischen Gründen ist eine Bescheidbekanntgabe in elektronischer Form an zusammenveranlagte Ehegatten / Lebenspartner nicht möglich, wenn eine der Angaben \"geschieden / Lebenspartnerschaft aufgehoben seit dem\" oder \"dauernd getrennt lebend seit dem\" getätigt wurde. Bitte wählen Sie eine andere Form der Bescheidbekanntgabe aus."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List stpfl = steuerpflichtigenListe();
    static const List berater = beraterListe();
    static const List zusammen = fields({"0101201"});
    static const List geschiedenGetrennt = fields({"0100703", "0100704"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return zustellungAnSteuerpflichtige(ctx, p, stpfl, berater) && holds(ctx.allPresent(p, zusammen)) &&
               holds(ctx.anyPresent(p, geschiedenGetrennt));
    });
}

} // namespace quor_10_2018
