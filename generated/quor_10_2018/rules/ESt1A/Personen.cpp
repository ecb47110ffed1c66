// Statements on the taxpayer persons: name, address of person A and person B, house-number
// suffix, separation date against the assessment type, birth date and religion of person A.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"

namespace quor_10_2018 {

using namespace kit;

namespace {

// A person's postcode and place in Germany and postcode, place and state abroad.
struct Anschrift {
    // Two field lists per address: inland holds the domestic postcode and place, ausland the
    // foreign postcode, place and state. Rules 101100055 and 101100060 fill them for person A and
    // person B.
    List inland, ausland;
};

// An address both in Germany and abroad.
void inlandUndAusland(MainValidatorController& ctx, const Rule& rule, const Anschrift& a) {
    declare(ctx, rule);
    visit(ctx, onePoint(), rule, [&](const IterationState& p) {
        // Faulty when at least one domestic field and at least one foreign field are filled. For
        // example, a domestic postcode together with a foreign state fires, while a fully filled
        // domestic address alone does not.
        return holds(ctx.anyPresent(p, a.inland)) && holds(ctx.anyPresent(p, a.ausland));
    });
}

} // namespace

void R_quor_10_2018::AngabenSteuerpflichtigePerson_101100052(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/AngabenSteuerpflichtigePerson_101100052", kFehler, "101100052",
                           "0100201", "Bitte geben Sie den Namen und Vornamen an (steuerpflichtige Person / Ehemann / Person A)."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    // Both name parts sit in one list, and anyAbsent makes a single missing part, surname 0100201
    // or first name 0100301, enough to raise the error.
    static const List nameVorname = fields({"0100201", "0100301"});
    visit(ctx, space, rule, [&](const IterationState& p) { return holds(ctx.anyAbsent(p, nameVorname)); });
}

void R_quor_10_2018::AngabenSteuerpflichtigePerson_101100053(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/AngabenSteuerpflichtigePerson_101100053", kFehler, "101100053",
                           "0100601", "Bitte geben Sie die vollständige derzeitige Adresse an. Es fehlt die Angabe zu Straße und / oder Postleitzahl und Wohnort (beziehungsweise Staat, falls im Ausland) (steuerpflichtige Person / Ehemann / Person A)."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    // 0101104 stands in both lists. If it is empty, both anyAbsent tests hold and the rule fires
    // whatever else is filled. If it is filled, the address passes as soon as either the domestic
    // three or the foreign three are complete.
    static const List inland = fields({"0101104", "0100601", "0100602"});
    static const List ausland = fields({"0101104", "0101404", "0101403"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Both conditions must hold, so one complete address, domestic or foreign, is enough to
        // pass.
        return holds(ctx.anyAbsent(p, inland)) && holds(ctx.anyAbsent(p, ausland));
    });
}

void R_quor_10_2018::AngabenSteuerpflichtigePerson_101100054(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/AngabenSteuerpflichtigePerson_101100054", kFehler, "101100054",
                           "0101207", "Die Angabe eines Hausnummerzusatzes ist nur möglich, wenn auch eine Hausnummer angegeben wurde (Anschrift steuerpflichtige Person / Ehemann / Person A)."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List zusatz = fields({"0101207"});
    static const List hausnummer = fields({"0101206"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Faulty when the house-number suffix 0101207 is filled while the house number 0101206 is
        // empty. A number without a suffix is never faulted here.
        return holds(ctx.allPresent(p, zusatz)) && holds(ctx.nonePresent(p, hausnummer));
    });
}

void R_quor_10_2018::AngabenSteuerpflichtigePerson_101100055(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/AngabenSteuerpflichtigePerson_101100055", kFehler, "101100055",
                           "0100601", "Es wurden sowohl Postleitzahl und Wohnort im Inland als auch Postleitzahl, Wohnort und Staat im Ausland eingetragen (Anschrift steuerpflichtige Person / Ehemann / Person A)."};
    // Person A: domestic 0100601/0100602 against foreign 0101404/0101403, the same postcode and
    // place fields that rule 101100053 checks for completeness.
    static const Anschrift anschrift{fields({"0100601", "0100602"}), fields({"0101404", "0101403"})};
    inlandUndAusland(ctx, rule, anschrift);
}

void R_quor_10_2018::AngabenSteuerpflichtigePerson_101100060(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/AngabenSteuerpflichtigePerson_101100060", kFehler, "101100060",
                           "0101701", "Es wurden sowohl Postleitzahl und Wohnort im Inland als auch Postleitzahl, Wohnort und Staat im Ausland eingetragen (Anschrift Ehefrau / Person B)."};
    // Person B: domestic 0101701/0101702 against foreign 0102405/0102404. These four fields also
    // belong to adresseB in rule 101100066.
    static const Anschrift anschrift{fields({"0101701", "0101702"}), fields({"0102405", "0102404"})};
    inlandUndAusland(ctx, rule, anschrift);
}

void R_quor_10_2018::AngabenSteuerpflichtigePerson_101100065(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/AngabenSteuerpflichtigePerson_101100065", kFehler, "101100065",
                           "0100704", "Es wurde angegeben, dass die Ehegatten / Lebenspartner im gesamten Veranlagungszeitraum 2018 dauernd getrennt gelebt haben. Daher kann weder die Zusammenveranlagung von Ehegatten / Lebenspartnern, noch die Einzelveranlagung von Ehegatten / Lebenspartnern gewählt werden (§ 26 Absatz 1 EStG)."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    // Either the first name of person B, 0100801, or field 0102602 is enough for the first
    // condition, because anyPresent needs only one of them.
    static const List personBOderEinzel = fields({"0100801", "0102602"});
    static const List getrennt = fields({"0100704"});
    static const RtIdentifierTemplate getrenntSeit = field("0100704");
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Only the year of the separation date 0100704 is compared with the assessment year read
        // through metaAccess_. A date in 2016 against 2018 gives 2016 < 2018 and fires, while any
        // date within the assessment year itself does not.
        return holds(ctx.anyPresent(p, personBOderEinzel)) && holds(ctx.allPresent(p, getrennt)) &&
               holds(ctx.compareNumbers(kLt, MainValidatorController::getYear(ctx.getDate(p, getrenntSeit)),
                                        assessmentYear(*metaAccess_)));
    });
}

void R_quor_10_2018::AngabenSteuerpflichtigePerson_101100066(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/AngabenSteuerpflichtigePerson_101100066", kFehler, "101100066",
                           "0102105", "Es wurden Adressangaben für die Ehefrau / Person B getätigt, jedoch kein Vorname der Ehefrau / Person B angegeben."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    // Eight address fields of person B, including the postcode and place pairs used by rule
    // 101100060. Any one of them filled while first name 0100801 is empty raises the error.
    static const List adresseB =
               fields({"0102105", "0102202", "0102203", "0102301", "0101701", "0101702", "0102405", "0102404"});
    static const List vornameB = fields({"0100801"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.anyPresent(p, adresseB)) && holds(ctx.nonePresent(p, vornameB));
    });
}

void R_quor_10_2018::AngabenSteuerpflichtigePerson_3(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/AngabenSteuerpflichtigePerson_3", kFehler, "20", "0100401",
                           "Es wurde kein Geburtsdatum angegeben (steuerpflichtige Person / Ehemann / Person A)."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List geburtsdatum = fields({"0100401"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        // The rule needs instance 1 of the ESt1A group to exist, so a return without that instance
        // produces no missing-birth-date error.
        return holds(groupInstancePresent(ctx, p, "ESt1A", 1)) && holds(ctx.nonePresent(p, geburtsdatum));
    });
}

void R_quor_10_2018::AngabenSteuerpflichtigePerson_4(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/AngabenSteuerpflichtigePerson_4", kFehler, "21", "0100401",
                           "Das Geburtsjahr liegt nach dem Veranlagungszeitraum (steuerpflichtige Person / Ehemann / Person A)."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List geburtsdatum = fields({"0100401"});
    static const RtIdentifierTemplate datum = field("0100401");
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Only the year part of 0100401 is compared, and the test is strictly greater. A birth
        // date late in the assessment year itself therefore passes, and only a later year fires.
        return holds(ctx.allPresent(p, geburtsdatum)) &&
               holds(ctx.compareNumbers(kGt, MainValidatorController::getYear(ctx.getDate(p, datum)),
                                        assessmentYear(*metaAccess_)));
    });
}

void R_quor_10_2018::AngabenSteuerpflichtigePerson_5(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/AngabenSteuerpflichtigePerson_5", kFehler, "25", "0100402",
                           "Religion nicht angegeben oder kein gültiger Wert (steuerpflichtige Person / Ehemann / Person A)."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    // Whole-year key 0100402 plus the twelve monthly keys 0100410 to 0100421. nonePresent needs
    // all thirteen to be empty before it fires, so a return with only monthly keys passes here;
    // those months are checked by Religionswechsel_13 and _14.
    static const List religion = fields({"0100402", "0100410", "0100411", "0100412", "0100413", "0100414", "0100415",
                                         "0100416", "0100417", "0100418", "0100419", "0100420", "0100421"});
    visit(ctx, space, rule, [&](const IterationState& p) { return holds(ctx.nonePresent(p, religion)); });
}

} // namespace quor_10_2018
