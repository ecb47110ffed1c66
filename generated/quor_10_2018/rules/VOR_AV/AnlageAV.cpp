// Pension contracts of both persons and the children of the contract allowance: contract data
// against each other, direct and indirect entitlement against the income of the previous years,
// and, once per declaration, the entries against the main form and the number of child
// supplements.

#include <string>
#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/VOR_AV/VorAV.h"

namespace quor_10_2018 {

using namespace kit;
using namespace vor_av;

namespace {

// One person's number of contracts, social-insurance or allowance number and membership number
// of the agricultural old-age fund.
struct Vertragsnummern {
    // Each member is a one-field list, so the shared helper can test presence per field with the
    // same calls used elsewhere.
    List vertraege, sozialversicherung, mitgliedsnummer;
    // Takes the three ids in the order contract count, social-insurance or allowance number,
    // membership number. Each call site builds its row once as a static.
    Vertragsnummern(const char* n, const char* s, const char* l)
        : vertraege(fields({n})), sozialversicherung(fields({s})), mitgliedsnummer(fields({l})) {}
};

// A number given without the number of contracts.
void nummernOhneVertraege(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                          const Vertragsnummern& v) {
    // Reports when the contract count is absent and at least one of the two numbers is present.
    // The || lets either number alone trigger the rule. Example with person A's row: 2003703 is
    // empty and 2003815 is filled, so the rule reports even though 2003814 is empty.
    pruefe(ctx, index, rule, einPunkt, [&](const IterationState& p) {
        return holds(ctx.nonePresent(p, v.vertraege)) &&
               (holds(ctx.allPresent(p, v.sozialversicherung)) || holds(ctx.allPresent(p, v.mitgliedsnummer)));
    });
}

// One person's direct entitlement, agricultural income and the other income with the membership
// number.
struct Landwirte {
    // `unmittelbar` is one field; `landwirtschaft` and `uebrige` take any number of ids from brace
    // lists at the call site.
    List unmittelbar, landwirtschaft, uebrige;
    // The membership number is passed inside `uebrige` rather than as a separate member. Its
    // absence is therefore tested by the same nonePresent call as the absence of all
    // non-agricultural income.
    Landwirte(const char* u, std::initializer_list<const char*> g, std::initializer_list<const char*> r)
        : unmittelbar(fields({u})), landwirtschaft(fields(g)), uebrige(fields(r)) {}
};

// Direct entitlement with agricultural income only and no membership number.
void nurLandwirtschaftOhneMitgliedsnummer(MainValidatorController& ctx, const std::vector<int>& index,
                                          const Rule& rule, const Landwirte& l) {
    // Reports when direct entitlement is set, at least one agricultural field is present and every
    // field in `uebrige` is empty. Because `uebrige` contains the membership number, entering that
    // number clears the rule. Example for person A: 2003901 and 2004601 are filled, and 2004001
    // through 2004801 except the agricultural ones, plus 2003815, are empty, so the rule reports.
    pruefe(ctx, index, rule, einPunkt, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, l.unmittelbar)) && holds(ctx.anyPresent(p, l.landwirtschaft)) &&
               holds(ctx.nonePresent(p, l.uebrige));
    });
}

} // namespace

void R_quor_10_2018::Altersvorsorgebeitraege_100410027(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV/Altersvorsorgebeitraege/Steuerpflichtige_Person_Ehemann/Altersvorsorgebeitraege_100410027", kFehler, "100410027", "2004901",
                           "Es handelt sich um eine Einzelveranlagung und es wurde erklärt, dass eine mittelbare Begünstigung vorliegt. Eine mittelbare Begünstigung ist jedoch nur bei einer Ehegattenveranlagung denkbar."};
    // Three single-field lists, all built once as statics and captured by reference in the lambda
    // below.
    static const List vornameB = fields({"0100801"}), einzelveranlagung = fields({"0102602"}), mittelbar = fields({"2004901"});
    pruefe(ctx, index, rule, einPunkt, [&](const IterationState& p) {
        // Reports only when person B's first name and 0102602 are both absent while the
        // indirect-entitlement field 2004901 is filled. If either of the first two fields is
        // present, the rule stays silent.
        return holds(ctx.nonePresent(p, vornameB)) && holds(ctx.nonePresent(p, einzelveranlagung)) &&
               holds(ctx.allPresent(p, mittelbar));
    });
}

void R_quor_10_2018::Altersvorsorgebeitraege_100410045(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV/Altersvorsorgebeitraege/Steuerpflichtige_Person_Ehemann/Altersvorsorgebeitraege_100410045", kFehler, "100410045", "2003703",
                           "Die Übertragung der Kinderzulage von der Mutter / Person B auf den Vater / die Person A ist nur möglich, wenn diese(r) über einen Altersvorsorgevertrag verfügt."};
    // `kinder` lists two fields whose values are summed, not just tested for presence.
    static const List vornameB = fields({"0100801"}), vertraege = fields({"2003703"}), kinder = fields({"2002204", "2002205"});
    // The comparison bound is a ZRVRationalNumber built once from the text "0", so the sum is
    // compared in the same number type getSumme returns.
    static const ZRVRationalNumber null("0");
    pruefe(ctx, index, rule, einPunkt, [&](const IterationState& p) {
        // The rule needs person B declared, person A's contract count absent and a positive child
        // sum. Example: 2002204 = 1 and 2002205 = 1 give a sum of 2 > 0, so with B present and
        // 2003703 empty the rule reports. A sum of 0 does not.
        return holds(ctx.allPresent(p, vornameB)) && holds(ctx.nonePresent(p, vertraege)) &&
               holds(ctx.compareNumbers(kGt, ctx.getSumme(p, kinder), null));
    });
}

void R_quor_10_2018::Anlagensicherung_100410042(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV/Altersvorsorgebeitraege/Anlagensicherung_100410042", kFehler, "100410042", "0100801",
                           "Es handelt sich um eine Einzelveranlagung, auf der Anlage AV wurden jedoch für die Ehefrau / Person B Eintragungen zu Altersvorsorgebeiträgen vorgenommen."};
    // `b` lists person B's fields on this form. Any one of them, with B's first name absent, is
    // enough to report.
    static const List a = fields({"0100801"}), b = fields({"2003824", "2003825", "2003704", "2003806", "2003902", "2003906", "2004002", "2004102", "2004202", "2004302", "2004402", "2004502", "2004602", "2004702", "2004802", "2004902", "2005201", "2005202"});
    // This is the reverse of the per-field rules for person B: instead of a missing partner field,
    // the entries themselves are reported when B is not declared.
    pruefe(ctx, index, rule, einPunkt, present(ctx, noneOf(a), anyOf(b)));
}

void R_quor_10_2018::Angaben_zu_Kindern_100410003(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV/Angaben_zu_Kindern/Angaben_zu_Kindern_100410003", kFehler, "100410003", "2002103",
                           "Es wurden Angaben zu Kindern getätigt, die der Mutter / Person B zugeordnet wurden beziehungsweise für die die Kinderzulage von der Mutter / Person B auf den Vater / die Person A übertragen wurde. Diese Angaben gelten nur für miteinander verheiratete / eine Lebenspartnerschaft führende Eltern, die im Veranlagungszeitraum nicht dauernd getrennt gelebt haben, es handelt sich jedoch nicht um eine Ehegattenveranlagung / Veranlagung von Lebenspartnern."};
    // The four child fields are the ones this rule treats as tied to person B or to a transfer
    // from B to A.
    static const List kinder = fields({"2002103", "2002104", "2002204", "2002205"}), vornameB = fields({"0100801"}),
                      einzelveranlagung = fields({"0102602"});
    pruefe(ctx, index, rule, einPunkt, [&](const IterationState& p) {
        // Reports when any child field is present, B's first name is absent and 0102602 is absent;
        // all three must hold.
        return holds(ctx.anyPresent(p, kinder)) && holds(ctx.nonePresent(p, vornameB)) &&
               holds(ctx.nonePresent(p, einzelveranlagung));
    });
}

void R_quor_10_2018::Angaben_zu_Kindern_100410038(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV/Angaben_zu_Kindern/Angaben_zu_Kindern_100410038", kFehler, "100410038", "2002103",
                           "Die Anzahl der Kinder, die bei den Angaben zu Kindern auf der Anlage AV angegeben wurde, übersteigt die Anzahl der Kinder laut Anlage(n) Kind. Bitte prüfen Sie, ob eine Doppelerfassung vorliegt."};
    // Eight fields whose values are added up, the four from rule 100410003 plus four more.
    static const List einzelveranlagung = fields({"0102602"}),
                      kinder = fields({"2002103", "2002104", "2002204", "2002205", "2005101", "2005102", "2005201", "2005202"});
    pruefe(ctx, index, rule, einPunkt, [&](const IterationState& p) {
        // When 0102602 is present the lambda returns false before the instance count is fetched,
        // so this rule never reports in that case.
        if (!holds(ctx.nonePresent(p, einzelveranlagung))) return false;
        // Counts the instances of the "Kind" group, with kKeinUsb as the second argument. The
        // count is fetched anew on each evaluation and returned as the same number type as the
        // sum.
        const ZRVRationalNumber anlagenKind = ctx.getGroupInstanceCount("Kind", kKeinUsb);
        // Only a strict excess is reported. Example: the eight fields sum to 3 and there are 2
        // "Kind" instances, so 3 > 2 and the rule reports. With 3 instances it does not.
        return holds(ctx.compareNumbers(kGt, ctx.getSumme(p, kinder), anlagenKind));
    });
}

void R_quor_10_2018::Altersvorsorgebeitraege_100410049(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV/Altersvorsorgebeitraege/Steuerpflichtige_Person_Ehemann/Altersvorsorgebeitraege_100410049", kFehler, "100410049", "2003703",
                           "Für den Sonderausgabenabzug für geleistete Altersvorsorgebeiträge ist die Angabe der Sozialversicherungsnummer / Zulagenummer erforderlich. Falls diese nicht vorhanden ist (weil zum Beispiel erst beantragt), geben Sie bitte \"000000000000\" (zwölfstellig Wert '0') ein (steuerpflichtige Person / Ehemann / Person A)."};
    static const List a = fields({"2003703"}), b = fields({"2003814"});
    // Contract count present with the social-insurance or allowance number 2003814 absent. The
    // message asks for a twelve-zero placeholder when no number exists, and rule 100410039 skips
    // that placeholder.
    pruefe(ctx, index, rule, einPunkt, present(ctx, allOf(a), noneOf(b)));
}

void R_quor_10_2018::Altersvorsorgebeitraege_100410050(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV/Altersvorsorgebeitraege/Ehefrau/Altersvorsorgebeitraege_100410050", kFehler, "100410050", "2003704",
                           "Für den Sonderausgabenabzug für geleistete Altersvorsorgebeiträge ist die Angabe der Sozialversicherungsnummer / Zulagenummer erforderlich. Falls diese nicht vorhanden ist (weil zum Beispiel erst beantragt), geben Sie bitte \"000000000000\" (zwölfstellig Wert '0') ein (Ehefrau / Person B)."};
    static const List a = fields({"2003704"}), b = fields({"2003824"});
    // Person B's counterpart; B's number field 2003824 is the one rule 100410039 compares with
    // person A's.
    pruefe(ctx, index, rule, einPunkt, present(ctx, allOf(a), noneOf(b)));
}

void R_quor_10_2018::Altersvorsorgebeitraege_100410053(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV/Altersvorsorgebeitraege/Steuerpflichtige_Person_Ehemann/Altersvorsorgebeitraege_100410053", kFehler, "100410053", "2003703",
                           "Bei den Angaben zu Riester-Verträgen wurde die Sozialversicherungsnummer / Zulagenummer und / oder die Mitgliedsnummer der landwirtschaftlichen Alterskasse angegeben, die Angabe zur Anzahl der Riester-Verträge fehlt jedoch (steuerpflichtige Person / Ehemann / Person A)."};
    // Person A's row: contract count 2003703, number 2003814 and membership number 2003815. The
    // same membership field closes `uebrige` in rule 100410059.
    static const Vertragsnummern row{"2003703", "2003814", "2003815"};
    nummernOhneVertraege(ctx, index, rule, row);
}

void R_quor_10_2018::Altersvorsorgebeitraege_100410054(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV/Altersvorsorgebeitraege/Ehefrau/Altersvorsorgebeitraege_100410054", kFehler, "100410054", "2003704",
                           "Bei den Angaben zu Riester-Verträgen wurde die Sozialversicherungsnummer / Zulagenummer und / oder die Mitgliedsnummer der landwirtschaftlichen Alterskasse angegeben, die Angabe zur Anzahl der Riester-Verträge fehlt jedoch (Ehefrau / Person B)."};
    // Person B's row mirrors person A's with 2003704, 2003824 and 2003825.
    static const Vertragsnummern row{"2003704", "2003824", "2003825"};
    nummernOhneVertraege(ctx, index, rule, row);
}

void R_quor_10_2018::Altersvorsorgebeitraege_100410055(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV/Altersvorsorgebeitraege/Steuerpflichtige_Person_Ehemann/Altersvorsorgebeitraege_100410055", kFehler, "100410055", "2003703",
                           "Bei den Angaben zu Riester-Verträgen müssen die Anzahl der Riester-Verträge und die geleisteten Altersvorsorgebeiträge gemeinsam angegeben werden (steuerpflichtige Person / Ehemann / Person A)."};
    // Pairs the contract count with the contributions paid. As in the other partlyOf rules, the
    // message requires the two to be given together.
    static const List a = fields({"2003703", "2003805"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, partlyOf(a)));
}

void R_quor_10_2018::Altersvorsorgebeitraege_100410056(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV/Altersvorsorgebeitraege/Ehefrau/Altersvorsorgebeitraege_100410056", kFehler, "100410056", "2003704",
                           "Bei den Angaben zu Riester-Verträgen müssen die Anzahl der Riester-Verträge und die geleisteten Altersvorsorgebeiträge gemeinsam angegeben werden (Ehefrau / Person B)."};
    // Person B's pair: 2003704 with 2003806.
    static const List a = fields({"2003704", "2003806"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, partlyOf(a)));
}

void R_quor_10_2018::Altersvorsorgebeitraege_100410057(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV/Altersvorsorgebeitraege/Steuerpflichtige_Person_Ehemann/Altersvorsorgebeitraege_100410057", kFehler, "100410057", "2003703",
                           "Bei den Angaben zu Riester-Verträgen müssen die Anzahl der Riester-Verträge und die Angabe, ob sich die Vertragsdaten gegenüber dem Vorjahr geändert haben, gemeinsam getätigt werden (steuerpflichtige Person / Ehemann / Person A)."};
    // Pairs the contract count with the answer on changed contract data, 2003905.
    static const List a = fields({"2003703", "2003905"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, partlyOf(a)));
}

void R_quor_10_2018::Altersvorsorgebeitraege_100410058(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV/Altersvorsorgebeitraege/Ehefrau/Altersvorsorgebeitraege_100410058", kFehler, "100410058", "2003704",
                           "Bei den Angaben zu Riester-Verträgen müssen die Anzahl der Riester-Verträge und die Angabe, ob sich die Vertragsdaten gegenüber dem Vorjahr geändert haben, gemeinsam getätigt werden (Ehefrau / Person B)."};
    // Person B's pair: 2003704 with 2003906.
    static const List a = fields({"2003704", "2003906"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, partlyOf(a)));
}

void R_quor_10_2018::Altersvorsorgebeitraege_100410051(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV/Altersvorsorgebeitraege/Steuerpflichtige_Person_Ehemann/Altersvorsorgebeitraege_100410051", kFehler, "100410051", "2003703",
                           "Für den Sonderausgabenabzug für Riester-Verträge auf der Anlage AV muss die Angabe \"unmittelbar begünstigt\" oder \"mittelbar begünstigt\" getroffen werden (steuerpflichtige Person / Ehemann / Person A)."};
    // A contract count needs at least one of the two markers, direct 2003901 or indirect 2004901.
    // The rule reports only when both are empty.
    static const List a = fields({"2003703"}), b = fields({"2003901", "2004901"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, allOf(a), noneOf(b)));
}

void R_quor_10_2018::Altersvorsorgebeitraege_100410052(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV/Altersvorsorgebeitraege/Ehefrau/Altersvorsorgebeitraege_100410052", kFehler, "100410052", "2003704",
                           "Für den Sonderausgabenabzug für Riester-Verträge auf der Anlage AV muss die Angabe \"unmittelbar begünstigt\" oder \"mittelbar begünstigt\" getroffen werden (Ehefrau / Person B)."};
    // Person B's markers are 2003902 and 2004902.
    static const List a = fields({"2003704"}), b = fields({"2003902", "2004902"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, allOf(a), noneOf(b)));
}

void R_quor_10_2018::Altersvorsorgebeitraege_100410046(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV/Altersvorsorgebeitraege/Steuerpflichtige_Person_Ehemann/Altersvorsorgebeitraege_100410046", kFehler, "100410046", "2003703",
                           "Es wurden bei der steuerpflichtigen Person / beim Ehemann / Person A Angaben für die Geltendmachung eines zusätzlichen Sonderausgabenabzugs getätigt (Angaben zur unmittelbaren oder mittelbaren Begünstigung). Bitte geben Sie auch die Anzahl der Riester-Verträge an."};
    static const List a = fields({"2003703"}), b = fields({"2003901", "2004901"});
    // This is the reverse of rule 100410051. Either marker without the contract count reports, so
    // together the two rules tie the count and the markers to each other.
    pruefe(ctx, index, rule, einPunkt, present(ctx, noneOf(a), anyOf(b)));
}

void R_quor_10_2018::Altersvorsorgebeitraege_100410047(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV/Altersvorsorgebeitraege/Ehefrau/Altersvorsorgebeitraege_100410047", kFehler, "100410047", "2003704",
                           "Es wurden bei der Ehefrau / Person B Angaben für die Geltendmachung eines zusätzlichen Sonderausgabenabzugs getätigt (Angaben zur unmittelbaren oder mittelbaren Begünstigung). Bitte geben Sie auch die Anzahl der Riester-Verträge an."};
    static const List a = fields({"2003704"}), b = fields({"2003902", "2004902"});
    // Person B's counterpart to rule 100410046.
    pruefe(ctx, index, rule, einPunkt, present(ctx, noneOf(a), anyOf(b)));
}

void R_quor_10_2018::Altersvorsorgebeitraege_100410048(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV/Altersvorsorgebeitraege/Steuerpflichtige_Person_Ehemann/Altersvorsorgebeitraege_100410048", kFehler, "100410048", "2003703",
                           "Bei den Angaben zu Altersvorsorgebeiträgen wurden Angaben zu Kindern getätigt. Es wurden aber weder bei der steuerpflichtigen Person / beim Ehemann / Person A noch bei der Ehefrau / Person B Angaben zu Riester-Verträgen gemacht."};
    // `a` holds both persons' contract counts, so a count for either person clears the rule. Only
    // when both are empty does any child field in `b` trigger it.
    static const List a = fields({"2003703", "2003704"}), b = fields({"2005101", "2005201", "2005102", "2005202", "2002103", "2002104", "2002204", "2002205"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, noneOf(a), anyOf(b)));
}

void R_quor_10_2018::Sozialversicherungsnummer_doppelt_100410039(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV/Altersvorsorgebeitraege/Steuerpflichtige_Person_Ehemann/Sozialversicherungsnummer_doppelt_100410039", kFehler, "100410039", "2003814",
                           "Für den Ehemann / Person A und die Ehefrau / Person B wurde dieselbe Sozialversicherungsnummer / Zulagenummer angegeben."};
    // The same field appears twice: as a list for the presence test and as a template for reading
    // its text.
    static const List nummerA = fields({"2003814"});
    static const RtIdentifierTemplate feldA = field("2003814"), feldB = field("2003824");
    // This is the twelve-zero entry the messages of rules 100410049 and 100410050 ask for when no
    // number exists. It is excluded so that both persons entering the placeholder is not reported
    // as a duplicate.
    static const std::string keineNummer("000000000000");
    pruefe(ctx, index, rule, einPunkt, [&](const IterationState& p) {
        // All three tests must hold. Person A's number must be present, must not equal the
        // placeholder, and must equal person B's number as text. Example: both fields hold the
        // same twelve-character number other than the placeholder, so the rule reports. If both
        // hold "000000000000", the second test is false and the rule stays silent.
        return holds(ctx.allPresent(p, nummerA)) &&
               holds(ctx.compareString(kNe, ctx.getString(p, feldA), keineNummer)) &&
               holds(ctx.compareStrings(kEq, ctx.getString(p, feldA), ctx.getString(p, feldB)));
    });
}

void R_quor_10_2018::Altersvorsorgebeitraege_5(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV/Altersvorsorgebeitraege/Steuerpflichtige_Person_Ehemann/Altersvorsorgebeitraege_5", kFehler, "950960", "2003901",
                           "Bei den Altersvorsorgebeiträgen wurde angegeben, dass die steuerpflichtige Person / der Ehemann / Person A unmittelbar begünstigt ist, es wurden jedoch keine Einnahmen für diese Person erklärt. Bei Berufsanfängern sind die Einnahmen gegebenenfalls mit \"0\" zu erklären."};
    // `b` holds nine income fields of person A. Direct entitlement with all of them empty reports;
    // the message allows "0" as an entry that counts as present.
    static const List a = fields({"2003901"}), b = fields({"2004001", "2004101", "2004201", "2004301", "2004401", "2004501", "2004601", "2004701", "2004801"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, allOf(a), noneOf(b)));
}

void R_quor_10_2018::Altersvorsorgebeitraege_6(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV/Altersvorsorgebeitraege/Ehefrau/Altersvorsorgebeitraege_6", kFehler, "950965", "2003902",
                           "Bei den Altersvorsorgebeiträgen wurde angegeben, dass die Ehefrau / Person B unmittelbar begünstigt ist, es wurden jedoch keine Einnahmen für diese Person erklärt. Bei Berufsanfängern sind die Einnahmen gegebenenfalls mit \"0\" zu erklären."};
    // Person B's nine income fields, each id ending in 2.
    static const List a = fields({"2003902"}), b = fields({"2004002", "2004102", "2004202", "2004302", "2004402", "2004502", "2004602", "2004702", "2004802"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, allOf(a), noneOf(b)));
}

void R_quor_10_2018::Altersvorsorgebeitraege_7(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV/Altersvorsorgebeitraege/Steuerpflichtige_Person_Ehemann/Altersvorsorgebeitraege_7", kFehler, "950970", "2003901",
                           "Bei den Altersvorsorgebeiträgen der steuerpflichtigen Person / des Ehemannes / der Person A wurden Angaben im Falle der unmittelbaren Begünstigung getätigt. Bitte geben Sie daher auch an, dass diese Person \"unmittelbar begünstigt\" war."};
    static const List a = fields({"2003901"}), b = fields({"2004001", "2004101", "2004201", "2004301", "2004401", "2004501", "2004601", "2004701", "2004801"});
    // This is the reverse of rule 950960. Any income field without the direct-entitlement marker
    // reports, so the marker and the incomes must come together.
    pruefe(ctx, index, rule, einPunkt, present(ctx, noneOf(a), anyOf(b)));
}

void R_quor_10_2018::Altersvorsorgebeitraege_8(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV/Altersvorsorgebeitraege/Ehefrau/Altersvorsorgebeitraege_8", kFehler, "950975", "2003902",
                           "Bei den Altersvorsorgebeiträgen der Ehefrau / der Person B wurden Angaben im Falle der unmittelbaren Begünstigung getätigt. Bitte geben Sie daher auch an, dass diese Person \"unmittelbar begünstigt\" war."};
    static const List a = fields({"2003902"}), b = fields({"2004002", "2004102", "2004202", "2004302", "2004402", "2004502", "2004602", "2004702", "2004802"});
    // Person B's counterpart to rule 950970.
    pruefe(ctx, index, rule, einPunkt, present(ctx, noneOf(a), anyOf(b)));
}

void R_quor_10_2018::Altersvorsorgebeitraege_9(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV/Altersvorsorgebeitraege/Steuerpflichtige_Person_Ehemann/Altersvorsorgebeitraege_9", kFehler, "950980", "2004901",
                           "Bei den Altersvorsorgebeiträgen der steuerpflichtigen Person / des Ehemannes / der Person A wurde das Feld \"mittelbar begünstigt\" gesetzt, daher dürfen keine die unmittelbare Begünstigung betreffenden Einnahmen erfasst werden und es darf nicht angegeben werden, dass die Person \"unmittelbar begünstigt\" war."};
    // `b` is the income list of rule 950960 plus the direct marker 2003901 itself. With the
    // indirect marker set, any one of these ten fields reports, so direct and indirect entitlement
    // cannot both be set.
    static const List a = fields({"2004901"}), b = fields({"2003901", "2004001", "2004101", "2004201", "2004301", "2004401", "2004501", "2004601", "2004701", "2004801"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, allOf(a), anyOf(b)));
}

void R_quor_10_2018::Altersvorsorgebeitraege_10(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV/Altersvorsorgebeitraege/Ehefrau/Altersvorsorgebeitraege_10", kFehler, "950985", "2004902",
                           "Bei den Altersvorsorgebeiträgen der Ehefrau / der Person B wurde das Feld \"mittelbar begünstigt\" gesetzt, daher dürfen keine die unmittelbare Begünstigung betreffenden Einnahmen erfasst werden und es darf nicht angegeben werden, dass die Person \"unmittelbar begünstigt\" war."};
    // Person B's list likewise adds 2003902 to B's incomes.
    static const List a = fields({"2004902"}), b = fields({"2003902", "2004002", "2004102", "2004202", "2004302", "2004402", "2004502", "2004602", "2004702", "2004802"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, allOf(a), anyOf(b)));
}

void R_quor_10_2018::Regel_AV_2018_100410059(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV/Altersvorsorgebeitraege/Steuerpflichtige_Person_Ehemann/Regel_AV_2018_100410059", kFehler, "100410059", "2003901",
                           "Es liegen ausschließlich Einkünfte aus Land- und Forstwirtschaft oder ein Jahresbruttobetrag der Rente wegen voller Erwerbsminderung oder Erwerbsunfähigkeit nach dem Gesetz über die Alterssicherung der Landwirte vor, die Mitgliedsnummer der landwirtschaftlichen Alterskasse wurde jedoch nicht angegeben (steuerpflichtige Person / Ehemann / Person A)."};
    // The agricultural group is 2004601 and 2004701. All other income fields of person A, followed
    // by the membership number 2003815, go into `uebrige` and must be empty for the rule to
    // report.
    static const Landwirte row{"2003901", {"2004601", "2004701"}, {"2004001", "2004101", "2004201", "2004301", "2004401", "2004501", "2004801", "2003815"}};
    nurLandwirtschaftOhneMitgliedsnummer(ctx, index, rule, row);
}

void R_quor_10_2018::Regel_AV_2018_100410060(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV/Altersvorsorgebeitraege/Ehefrau/Regel_AV_2018_100410060", kFehler, "100410060", "2003902",
                           "Es liegen ausschließlich Einkünfte aus Land- und Forstwirtschaft oder ein Jahresbruttobetrag der Rente wegen voller Erwerbsminderung oder Erwerbsunfähigkeit nach dem Gesetz über die Alterssicherung der Landwirte vor, die Mitgliedsnummer der landwirtschaftlichen Alterskasse wurde jedoch nicht angegeben (Ehefrau / Person B)."};
    // Person B's row mirrors person A's, with B's membership number 2003825 closing `uebrige`.
    static const Landwirte row{"2003902", {"2004602", "2004702"}, {"2004002", "2004102", "2004202", "2004302", "2004402", "2004502", "2004802", "2003825"}};
    nurLandwirtschaftOhneMitgliedsnummer(ctx, index, rule, row);
}

} // namespace quor_10_2018
