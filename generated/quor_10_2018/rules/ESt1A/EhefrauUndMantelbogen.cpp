// Entries for person B (religion by month, address suffix, first name, birth date, surname)
// and the presence of the main form with the kind of declaration.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"

namespace quor_10_2018 {

using namespace kit;

// The predicate is true when the twelve monthly religion fields are given only in part. For
// example, two of them filled and the other ten empty is flagged.
void R_quor_10_2018::EhefrauReligion_13(MainValidatorController& ctx, const std::vector<int>&) {
    // Built once on the first call, because it is static, and shared by every later call. The
    // fourth argument is 0101010, the same identifier that heads the monthly list below.
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/EhefrauReligion_13", kFehler, "3713", "0101010",
                           "Bei Wechsel der Religionszugehörigkeit während des Kalenderjahres ist für jeden Monat die entsprechende Religionszugehörigkeit anzugeben (Ehefrau / Person B)."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List monate = fields({"0101010", "0101011", "0101012", "0101013", "0101014", "0101015", "0101016",
                                       "0101017", "0101018", "0101019", "0101020", "0101021"});
    // onePoint gives a single evaluation, so the rule looks at the form as a whole rather than row
    // by row.
    visit(ctx, space, rule, [&](const IterationState& p) { return holds(ctx.partlyPresent(p, monate)); });
}

// Flags the form when the whole-year field 0101002 and at least one monthly field are both given.
// Either one alone passes here; an incomplete month list is left to EhefrauReligion_13.
void R_quor_10_2018::EhefrauReligion_14(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/EhefrauReligion_14", kFehler, "3714", "0101002", "Angabe der Religionszugehörigkeit für den gesamten Veranlagungszeitraum und Einzelaufstellung nach Monaten bei Wechsel der Religionszugehörigkeit während des Veranlagungszeitraums dürfen nicht gleichzeitig angegeben werden (Ehefrau / Person B)."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List ganzesJahr = fields({"0101002"});
    static const List monate = fields({"0101010", "0101011", "0101012", "0101013", "0101014", "0101015", "0101016",
                                       "0101017", "0101018", "0101019", "0101020", "0101021"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        // allPresent on a one-field list means that field is given. The && needs both sides, so a
        // form with only monthly entries passes.
        return holds(ctx.allPresent(p, ganzesJahr)) && holds(ctx.anyPresent(p, monate));
    });
}

// A house-number suffix (0102203) without a house number (0102202) is flagged. The reverse, a
// house number without a suffix, is not.
void R_quor_10_2018::Ehefrau_101100061(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/Ehefrau_101100061", kFehler, "101100061", "0102203", "Die Angabe eines Hausnummerzusatzes ist nur möglich, wenn auch eine Hausnummer angegeben wurde (Anschrift Ehefrau / Person B)."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List zusatz = fields({"0102203"});
    static const List hausnummer = fields({"0102202"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, zusatz)) && holds(ctx.nonePresent(p, hausnummer));
    });
}

// person is exactly the union of vornameGeburtsdatum and religion, so the check starts as soon as
// any one of these fifteen fields is given. The surname 0100901 is not in it; it triggers the same
// test in Ehefrau_2.
void R_quor_10_2018::Ehefrau_1(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/Ehefrau_1", kFehler, "40", "0100801", "Vorname, Geburtsdatum und Religionszugehörigkeit wurden nicht alle gleichzeitig angegeben (Ehefrau / Person B)."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List person = fields({"0100801", "0101001", "0101002", "0101010", "0101011", "0101012", "0101013",
                                       "0101014", "0101015", "0101016", "0101017", "0101018", "0101019", "0101020",
                                       "0101021"});
    static const List vornameGeburtsdatum = fields({"0100801", "0101001"});
    static const List religion = fields({"0101002", "0101010", "0101011", "0101012", "0101013", "0101014", "0101015",
                                         "0101016", "0101017", "0101018", "0101019", "0101020", "0101021"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Example: with only the birth date given, anyPresent is true and anyAbsent is true
        // because the first name is missing, so the form is flagged. First name, birth date and a
        // single monthly religion field pass, since religion needs just one of its thirteen
        // fields.
        return holds(ctx.anyPresent(p, person)) &&
               (holds(ctx.anyAbsent(p, vornameGeburtsdatum)) || holds(ctx.nonePresent(p, religion)));
    });
}

// Same completeness test as Ehefrau_1, but started by the surname alone, which Ehefrau_1's trigger
// list leaves out.
void R_quor_10_2018::Ehefrau_2(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/Ehefrau_2", kFehler, "41", "0100901", "Nachname angegeben ohne gleichzeitige Angabe von Vorname, Geburtsdatum und Religion (Ehefrau / Person B)."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List nachname = fields({"0100901"});
    static const List vornameGeburtsdatum = fields({"0100801", "0101001"});
    static const List religion = fields({"0101002", "0101010", "0101011", "0101012", "0101013", "0101014", "0101015",
                                         "0101016", "0101017", "0101018", "0101019", "0101020", "0101021"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, nachname)) &&
               (holds(ctx.anyAbsent(p, vornameGeburtsdatum)) || holds(ctx.nonePresent(p, religion)));
    });
}

void R_quor_10_2018::Ehefrau_3(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/Ehefrau_3", kFehler, "42", "0101001", "Das Geburtsjahr liegt nach dem Veranlagungszeitraum (Ehefrau / Person B)."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List geburtsdatum = fields({"0101001"});
    static const RtIdentifierTemplate datum = field("0101001");
    visit(ctx, space, rule, [&](const IterationState& p) {
        // The early return keeps getDate from reading an absent birth date. With no date, the rule
        // never fires.
        if (!holds(ctx.allPresent(p, geburtsdatum))) return false;
        // assessmentYear dereferences metaAccess_, so that member must be set before this rule
        // runs.
        const ZRVRationalNumber vz = assessmentYear(*metaAccess_);
        // Only the year part of the birth date is used, compared with kGt as the first operand
        // against the assessment year. The day and month within that year play no part.
        return holds(ctx.compareNumbers(kGt, MainValidatorController::getYear(ctx.getDate(p, datum)), vz));
    });
}

// Flagged when none of the four declaration-kind fields is given; any one of them is enough to
// pass.
void R_quor_10_2018::FehlenderMantelbogen_18(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/FehlenderMantelbogen_18", kFehler, "18", "0100001", "Auf dem Hauptvordruck ist anzugeben, ob es sich um eine Einkommensteuererklärung, einen Antrag auf Festsetzung der Arbeitnehmer-Sparzulage, eine Erklärung zur Festsetzung der Kirchensteuer auf Kapitalerträge und / oder eine Erklärung zur Feststellung des verbleibenden Verlustvortrags handelt."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List erklaerungsart = fields({"0100001", "0100002", "0100003", "0100009"});
    visit(ctx, space, rule, [&](const IterationState& p) { return holds(ctx.nonePresent(p, erklaerungsart)); });
}

void R_quor_10_2018::FehlenderMantelbogen_1(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/FehlenderMantelbogen_1", kFehler, "4", "0100001", "Kein Hauptvordruck (Vordruck ESt1A) vorhanden."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List einkommensteuer = fields({"0100001"});
    static const RtIdentifierTemplate leer;
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Both conditions must hold: 0100001 absent, and isGroupAbsent reporting group ESt1A with
        // the shown arguments. leer is a default-constructed template passed last. A form lacking
        // 0100001 while the group is present is not flagged here.
        return holds(ctx.nonePresent(p, einkommensteuer)) && holds(ctx.isGroupAbsent("ESt1A", 1, -2, p, leer));
    });
}

} // namespace quor_10_2018
