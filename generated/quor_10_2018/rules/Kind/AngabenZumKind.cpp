// The child's basic data: first name, birth date, child benefit and family office, addresses
// and periods of residence at home and abroad, the relationship to the parents, the claim for
// a child not registered with the other parent, and, once per declaration, the numbering of the
// forms, the first name of every child and the children's identification numbers.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/Kind/Kind.h"

namespace quor_10_2018 {

using namespace kind;

void R_quor_10_2018::Kind_Mindestangabe_2(MainValidatorController& ctx, const std::vector<int>& index) {
    // The Rule and the field lists in each function are function-local statics, so they are built
    // once on the first call and reused by every later call. Each Rule holds the rule path, the
    // severity, the error number, a field id and the message text.
    static const Rule rule{"/Kind/Angaben_zum_Kind/Kind_Mindestangabe_2", kFehler, "5021", "0500107",
                           "Der Vorname des Kindes, das Geburtsdatum des Kindes, die Höhe des für dieses Kind gezahlten Kindergeldes der Anspruch auf Kindergeld oder vergleichbare Leistungen für dieses Kind (gegebenenfalls mit dem Wert '0') und die für die Kindergeldfestsetzung zuständige Familienkasse wurden nicht gemeinsam angegeben."};
    static const List zusammen = fields({"0500107", "0500701", "0500702", "0500706"}, i, 1);
    // The list is fixed to row 1 and the call uses only(1) to match it. The condition uses
    // presence tests only, so it depends on which of the four fields are filled and not on their
    // values.
    jeKind(ctx, index, rule, only(1), present(ctx, partlyOf(zusammen)));
}

void R_quor_10_2018::Kind_Wohnort_4(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Angaben_zum_Kind/Kind_Wohnort_4", kFehler, "5040", "0500103",
                           "Der Wohnsitz des Kindes im Ausland wurde angegeben, die Aufenthaltsdauer im Ausland jedoch nicht. Oder: Die Aufenthaltsdauer im Ausland wurde angegeben, der Wohnsitz im Ausland aber nicht."};
    static const List zusammen = fields({"0500103", "0500704"}, i, r);
    // This rule visits rows with upTo(9) instead of only(1) and checks the pair with partlyOf.
    // Kind_Wohnort_5 below has the same shape, with the state field 0500104 in place of the
    // period.
    jeKind(ctx, index, rule, upTo(9), present(ctx, partlyOf(zusammen)));
}

void R_quor_10_2018::Kind_Wohnort_5(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Angaben_zum_Kind/Kind_Wohnort_5", kFehler, "5050", "0500103",
                           "Der Wohnsitz des Kindes im Ausland wurde angegeben, der Staat jedoch nicht. Oder: Der Aufenthaltsstaat des Kindes wurde angegeben, der Wohnsitz im Ausland aber nicht."};
    static const List zusammen = fields({"0500103", "0500104"}, i, r);
    jeKind(ctx, index, rule, upTo(9), present(ctx, partlyOf(zusammen)));
}

void R_quor_10_2018::Kind_Kindschaftsverhaeltnis_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Angaben_zum_Kind/Kind_Kindschaftsverhaeltnis_1", kFehler, "5057", "0500107",
                           "Der Vorname des Kindes wurde angegeben, die Angaben zum Kindschaftsverhältnis fehlen jedoch."};
    static const List vorname = fields({"0500107"}, i, 1);
    static const List beziehungen = fields({"0500807", "0500808"}, i, 1);
    // The rule fires when the first name in row 1 is present and both relationship fields, 0500807
    // and 0500808, are absent. Either relationship field alone is enough to pass.
    jeKind(ctx, index, rule, only(1), present(ctx, allOf(vorname), noneOf(beziehungen)));
}

void R_quor_10_2018::Kind_Mindestangabe_10050058(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Angaben_zum_Kind/Kind_Mindestangabe_10050058", kFehler, "10050058", "0500703",
                           "Die Adresse des Kindes im Inland wurde angegeben, die Aufenthaltsdauer im Inland jedoch nicht."};
    static const List adresse = fields({"0500102"}, i, r);
    static const List zeitraum = fields({"0500703"}, i, r);
    // Only an address without a period is tested here; a domestic period without an address does
    // not trigger this rule.
    jeKind(ctx, index, rule, upTo(9), present(ctx, allOf(adresse), noneOf(zeitraum)));
}

void R_quor_10_2018::Kind_Wohnort_5039(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Angaben_zum_Kind/Kind_Wohnort_5039", kFehler, "5039", "0500107",
                           "Für das Kind fehlen im Veranlagungszeitraum Angaben zur Aufenthaltsdauer im In- / Ausland."};
    static const List vorname = fields({"0500107"}, i, 1);
    // The period list covers rows 1 to 9 of both fields. noneOf therefore holds only when no
    // domestic and no foreign period appears in any row, so a single period anywhere passes.
    static const List zeitraeume = fields({"0500703", "0500704"}, i, span(1, 9));
    jeKind(ctx, index, rule, only(1), present(ctx, allOf(vorname), noneOf(zeitraeume)));
}

void R_quor_10_2018::Kind_Kinderfreibetrag_5128(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Angaben_zum_Kind/Kind_Kinderfreibetrag_5128", kFehler, "5128", "0500701",
                           "Für den Veranlagungszeitraum 2018 wurde der volle Freibetrag für den Betreuungs- und Erziehungs- oder Ausbildungsbedarf beantragt, weil das minderjährige Kind bei dem anderen Elternteil nicht gemeldet war. Das Kind hat jedoch vor Beginn des Veranlagungszeitraums das 18. Lebensjahr vollendet."};
    static const RtIdentifierTemplate geburt = field("0500701", i, 1);
    static const List antrag = fields({"0503906"}, i, 1);
    jeKind(ctx, index, rule, only(1), [&](const IterationState& p) {
        // volljaehrigVorDemJahr is evaluated first, and && skips the request field 0503906 when it
        // is false. In that case the rule does not fire, whatever 0503906 holds.
        return volljaehrigVorDemJahr(ctx, p, geburt, assessmentYear(*metaAccess_)) && holds(ctx.allPresent(p, antrag));
    });
}

void R_quor_10_2018::Kind_Mindestangabe_6(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Angaben_zum_Kind/Kind_Mindestangabe_6", kFehler, "5025", "0500701",
                           "Das Geburtsjahr des Kindes liegt nach dem Veranlagungszeitraum."};
    static const List geburt = fields({"0500701"}, i, 1);
    jeKind(ctx, index, rule, only(1), [&](const IterationState& p) {
        // allPresent comes first, so getDate is never reached for a missing birth date. Only the
        // year is compared, and the test is strictly greater. With assessment year 2018, a birth
        // date of 15.03.2019 fires and 31.12.2018 passes.
        return holds(ctx.allPresent(p, geburt)) &&
               holds(ctx.compareNumbers(kGt, ctx.getYear(ctx.getDate(p, geburt.front())),
                                        assessmentYear(*metaAccess_)));
    });
}

void R_quor_10_2018::Kind_Wohnort_7(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Angaben_zum_Kind/Kind_Wohnort_7", kFehler, "5052", "0500704",
                           "Die angegebenen Zeiträume zum Wohnsitz im Ausland überschneiden sich."};
    static const List ausland = fields({"0500704"}, i, span(1, 9));
    // The check runs on row 1 only, but the list covers foreign periods 1 to 9, so periodsOverlap
    // sees all of a child's foreign periods together.
    jeKind(ctx, index, rule, only(1), [&](const IterationState& p) { return holds(ctx.periodsOverlap(p, ausland)); });
}

void R_quor_10_2018::Kind_Wohnort_8(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Angaben_zum_Kind/Kind_Wohnort_8", kFehler, "5053", "0500703",
                           "Der angegebene $#1$. Zeitraum zum Wohnsitz im Inland überschneidet sich mit den angegebenen Zeiträumen zum Wohnsitz im Ausland."};
    // This rule does not use jeKind. It declares the rule itself and then builds a space of
    // children 1 to kKinder by rows 1 to 9. Because the declaration comes before narrow, it
    // happens even when narrow rejects the index and the function returns early.
    declare(ctx, rule);
    IterationSpace space = kit::space(ctx, between(1, kKinder), between(1, 9));
    if (!narrow(space, index)) return;
    static const List inland = fields({"0500703"}, i, r);
    static const List ausland = fields({"0500704"}, i, span(1, 9));
    // The domestic list is built like the per-row lists above, while the foreign list spans rows 1
    // to 9. Each visited point therefore tests one domestic period against all foreign periods of
    // the same child.
    visit(ctx, space, rule, [&](const IterationState& p) { return holds(ctx.periodOverlapsAny(p, inland, ausland)); });
}

void R_quor_10_2018::Kind_Laufende_Vordrucknummerierung_1(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/Kind/Angaben_zum_Kind/Kind_Laufende_Vordrucknummerierung_1", kFehler, "5000", "0500107",
                           "Die Anlagen Kind wurden nicht fortlaufend durchnummeriert."};
    declare(ctx, rule);
    // The index argument is unnamed and ignored. The numbering is checked at a single point per
    // declaration by passing the group name "Kind" to numberingGap.
    visit(ctx, onePoint(), rule, [&](const IterationState& p) { return holds(numberingGap(ctx, p, "Kind")); });
}

void R_quor_10_2018::Kind_Mindestangabe_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Angaben_zum_Kind/Kind_Mindestangabe_1", kFehler, "5011", "0500107",
                           "Tragen Sie bitte den Vornamen des Kindes ein."};
    static const List vorname = fields({"0500107"}, i, 1);
    // groupInstancePresent is tested first, so a first name is demanded only where the Kind group
    // instance exists. A point with no such instance never fires.
    jeKindDerErklaerung(ctx, index, rule, [&](const IterationState& p) {
        return holds(groupInstancePresent(ctx, p, "Kind", i)) && holds(ctx.nonePresent(p, vorname));
    });
}

namespace {
// The identification numbers of all 14 children.
const List& kinderIdNummern() {
    // The list is built once on first call and returned by reference, so both ID rules below share
    // it. It holds field 0500406 of row 1 for children 1 to kKinder.
    static const List ids = fields({"0500406"}, span(1, kKinder), 1);
    return ids;
}
} // namespace

void R_quor_10_2018::Regel_Kind_2018_100500036(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/Kind/Angaben_zum_Kind/Regel_Kind_2018_100500036", kFehler, "100500036", "0500406",
                           "Die für ein Kind angegebene Identifikationsnummer ist identisch mit der Identifikationsnummer der steuerpflichtigen Person / des Ehemannes / der Person A oder der Ehefrau / Person B. Da die Identifikationsnummern personenbezogen eindeutig vergeben werden, ist dies unzulässig. Bitte prüfen Sie die Angaben."};
    declare(ctx, rule);
    static const List idA = fields({"0100081"});
    static const List idB = fields({"0100082"});
    const List& kinder = kinderIdNummern();
    // The rule needs at least one child ID, plus an ID for person A or person B that is present
    // and equal to any child's ID. For example, if B's ID equals the ID of child 3, the second
    // branch holds even when A's ID is missing.
    visit(ctx, onePoint(), rule, [&](const IterationState& p) {
        return holds(ctx.anyPresent(p, kinder)) &&
               ((holds(ctx.allPresent(p, idA)) && holds(ctx.anyValueAmong(p, idA, kinder))) ||
                (holds(ctx.allPresent(p, idB)) && holds(ctx.anyValueAmong(p, idB, kinder))));
    });
}

void R_quor_10_2018::Regel_Kind_2018_100500037(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/Kind/Angaben_zum_Kind/Regel_Kind_2018_100500037", kFehler, "100500037", "0500406",
                           "Für mehrere Kinder wurden auf den Anlagen Kind identische Identifikationsnummern angegeben. Da die Identifikationsnummern personenbezogen eindeutig vergeben werden, ist dies unzulässig. Bitte prüfen Sie die Angaben."};
    declare(ctx, rule);
    const List& kinder = kinderIdNummern();
    // All children's IDs sit in one list, so a duplicate between child 2 and child 9 is found at
    // this single point. Testing anyPresent first means a declaration with no child IDs passes.
    visit(ctx, onePoint(), rule, [&](const IterationState& p) {
        return holds(ctx.anyPresent(p, kinder)) && holds(ctx.hasDuplicateValues(p, kinder));
    });
}

} // namespace quor_10_2018
