// The supported persons of a household: identity and identification number, assets, child
// benefit, grounds of support, the domestic household, the home authority's declaration and the
// dates of birth and death.

#include "generated/quor_10_2018/rules/ESt1A_U/Unterhalt.h"

namespace quor_10_2018 {

using namespace unterhalt;

namespace {

// A date field of the person and the year test of its family.
struct Datum {
    // Presence list for the single date field; the helper tests it with allPresent before any date
    // is read, so an absent date never reaches getDate.
    List liste;
    // Template for the same field, which getDate reads once presence is established.
    RtIdentifierTemplate feld;
    // Both members come from the one id, so the presence test and the read always refer to the
    // same field; the rules hold their Datum as a function-local static, built once on the first
    // call.
    explicit Datum(const char* id) : liste(fields({id}, i, r)), feld(field(id, i, r)) {}
};
// Chooses whether jahrGegenVeranlagungszeitraum subtracts 2 from the year before comparing. With
// kZweiJahre and op kGt, a death year of 2020 against assessment year 2018 gives 2018 > 2018,
// which is false, while 2021 gives 2019 > 2018 and the rule fires; so up to two years after the
// assessment year are accepted.
enum Abstand { kOhneAbstand, kZweiJahre };

// The year of the date, less 2 years where `abstand` says so, op the assessment year.
void jahrGegenVeranlagungszeitraum(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                                   const Datum& datum, int op, Abstand abstand,
                                   const varnokrules_35_0::IMetaDataValidierung& meta) {
    // The lambda returns true for a person exactly when the condition described in the rule's
    // message is met, as the other predicates in this file do.
    pruefe(ctx, index, rule, kPersonen, [&](const IterationState& p) {
        // A missing date makes the predicate false, so the year rules never fire on an empty
        // field; rule 100120001 is the one that reports an empty 0120203 when other data of the
        // person is present.
        if (!holds(ctx.allPresent(p, datum.liste))) return false;
        // Only the year of the date is kept, so month and day play no part: a birth date late in
        // the assessment year still passes rule 3.
        ZRVRationalNumber jahr = MainValidatorController::getYear(ctx.getDate(p, datum.feld));
        // The offset is a ZRVRationalNumber built from the string "2", the type getYear returns,
        // so the subtraction stays within that type.
        if (abstand == kZweiJahre) jahr = jahr - ZRVRationalNumber("2");
        // The order is year op bound. With op kLt and assessment year 2018, a death year of 2017
        // fires rule 6 and 2018 does not.
        return holds(MainValidatorController::compareNumbers(op, jahr, assessmentYear(meta)));
    });
}

} // namespace

// Checks each person across both the general section and the income section; it fires when
// anything in either is entered but the person's identity fields are incomplete.
void R_quor_10_2018::AngabenZurUnterstuetztenPerson_100120001(MainValidatorController& ctx,
                                                              const std::vector<int>& index) {
    // Each Rule holds its path, severity, number, the field it is reported on and the message
    // text; as a function-local static it is built once, on the first call.
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_100120001",
                           kFehler, "100120001", "0120201", "Es wurden Angaben zur $#1$. unterstützten Person getätigt, die Angaben zu Name, Beruf, Familienstand und Geburtsdatum dieser Person sind jedoch unvollständig."};
    // declare runs before narrow, so the rule is declared even when narrow rejects the index and
    // the function returns without visiting anything.
    declare(ctx, rule);
    // Iterates persons within households; the household-level rules below use kHaushalt instead.
    IterationSpace space = kit::space(ctx, kHaushalte, kPersonen);
    if (!narrow(space, index)) return;
    // The list joins the two section entries with their fields, so a present section or any single
    // field satisfies anyPresent. It also contains 0120201 to 0120203 themselves, so a person with
    // only a name entered already counts as having data.
    static const List angaben = concat(
        concat(list({section("/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person", i, r)}),
               fields({"0120201", "0120202", "0120203", "0120204", "0120205", "0120206", "0120207", "0120208",
                       "0120209", "0120210", "0120211", "0120301", "0120302", "0120303", "0120304", "0120305",
                       "0120306", "0120307", "0120401", "0120402", "0120403", "0120404", "0120405", "0120501",
                       "0120502", "0120503", "0120504", "0120505", "0120506", "0120601", "0120602", "0120603",
                       "0120604", "0120605", "0120606", "0120701", "0120702", "0120703", "0120704", "0120705",
                       "0120706", "0120801", "0120802", "0120803", "0120804", "0120805", "0120811", "0120812",
                       "0120813", "0120814", "0120815", "0120821", "0120822", "0120824", "0120825", "0120823",
                       "0120831", "0120832", "0120833", "0120834", "0120835", "0120841", "0120842", "0120843",
                       "0120844", "0120845", "0120851", "0120852", "0120853", "0120854", "0120855", "0120860"},
                      i, r)),
        concat(list({section("/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person", i, r)}),
               fields({"0122905", "0120901", "0121001", "0121002", "0121003", "0121004", "0121005", "0121006",
                       "0121007", "0121008", "0121009", "0121010", "0121011", "0121012", "0121101", "0121102",
                       "0121103", "0121104", "0121105", "0121106", "0121107", "0121108", "0121109", "0121110",
                       "0121111", "0121112", "0121401", "0121402", "0121403", "0121404", "0121405", "0121406",
                       "0121407", "0121408", "0121409", "0121410", "0121411", "0121412", "0121501", "0121502",
                       "0121503", "0121504", "0121505", "0121506", "0121507", "0121508", "0121509", "0121510",
                       "0121511", "0121512", "0121201", "0121202", "0121203", "0121204", "0121205", "0121206",
                       "0121207", "0121208", "0121209", "0121210", "0121211", "0121212", "0121301", "0121302",
                       "0121303", "0121304", "0121305", "0121306", "0121307", "0121308", "0121309", "0121310",
                       "0121311", "0121312", "0125301", "0125302", "0125303", "0125304", "0125305", "0125306",
                       "0125307", "0125308", "0125309", "0125310", "0125311", "0125312", "0125601", "0125602",
                       "0125603", "0125604", "0125605", "0125606", "0125607", "0125608", "0125609", "0125610",
                       "0125611", "0125612", "0125401", "0125402", "0125403", "0125404", "0125405", "0125406",
                       "0125407", "0125408", "0125409", "0125410", "0125411", "0125412", "0125501", "0125502",
                       "0125503", "0125504", "0125505", "0125506", "0125507", "0125508", "0125509", "0125510",
                       "0125511", "0125512", "0121605", "0121606", "0121607", "0121608", "0121705", "0121706",
                       "0121707", "0121708", "0122001", "0122002", "0122003", "0122004", "0122101", "0122102",
                       "0122103", "0122104", "0122201", "0122202", "0122203", "0122204", "0122301", "0122302",
                       "0122303", "0122304", "0122401", "0122402", "0122403", "0122404", "0122501", "0122502",
                       "0122503", "0122504", "0122601", "0122602", "0122603", "0122604", "0122605", "0122606",
                       "0122607", "0122608", "0122609", "0122610", "0122611", "0122612", "0122701", "0122702",
                       "0122703", "0122704", "0122705", "0122706", "0122707", "0122708", "0122709", "0122710",
                       "0122711", "0122712", "0122801", "0122802", "0122803", "0122804", "0122805", "0122806",
                       "0122901", "0122902", "0122903", "0122904", "0122906", "0123201", "0123202", "0123203",
                       "0123204", "0123205", "0123206", "0123207", "0123208", "0123209", "0123210", "0123211",
                       "0123212", "0123301", "0123302", "0123303", "0123304", "0123305", "0123306", "0123307",
                       "0123308", "0123309", "0123310", "0123311", "0123312", "0123401", "0123402", "0123403",
                       "0123404", "0123405", "0123406", "0123501", "0123502", "0123503", "0123504", "0123505",
                       "0123506", "0121609", "0121610", "0121611", "0121612", "0121709", "0121710", "0121711",
                       "0121712"},
                      i, r)));
    // One missing field of the three is enough. Example: 0120201 and 0120202 entered, 0120203
    // empty gives anyPresent true and anyAbsent true, so the rule fires; a person with nothing
    // entered gives anyPresent false and no error.
    static const List person = fields({"0120201", "0120202", "0120203"}, i, r);
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.anyPresent(p, angaben)) && holds(ctx.anyAbsent(p, person));
    });
}

// Household-level: the check runs once per household rather than once per person.
void R_quor_10_2018::AngabenZurUnterstuetztenPerson_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_1",
                           kFehler, "300330", "0120201", "Es muss mindestens eine unterstützte Person zum Haushalt beziehungsweise Ort, an dem unterstützte Personen leben, erklärt werden."};
    declare(ctx, rule);
    IterationSpace space = kit::space(ctx, kHaushalte, kHaushalt);
    if (!narrow(space, index)) return;
    // Built with span(1, 9) in place of r, unlike the per-person lists, and tested with
    // nonePresent, so the rule fires only when no name field in that span is entered.
    static const List namen = list({field("0120201", i, span(1, 9))});
    visit(ctx, space, rule, [&](const IterationState& p) {
        // groupInstancePresent limits the check to households whose ESt1A_U group instance exists;
        // where it is absent the predicate is false.
        return holds(groupInstancePresent(ctx, p, "ESt1A_U", i)) && holds(ctx.nonePresent(p, namen));
    });
}

// Severity kHinweis, unlike the kFehler rules around it.
void R_quor_10_2018::Regel_ESt1A_U_2016_100120045(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/Regel_ESt1A_U_2016_100120045",
                           kHinweis, "100120045", "0120211", "Auf der Anlage Unterhalt wurden Angaben zur $#1$. unterstützten Person getätigt, es wurde aber keine Identifikationsnummer der Person angegeben. Voraussetzung für den Abzug der Aufwendungen ist die Angabe der erteilten Identifikationsnummer der unterhaltenen Person in der Steuererklärung des Unterhaltsleistenden, wenn die unterhaltene Person der unbeschränkten oder beschränkten Steuerpflicht unterliegt. Bitte prüfen Sie, ob die Identifikationsnummer der unterhaltenen Person zu ergänzen ist."};
    static const List name = fields({"0120201"}, i, r);
    static const List idNr = fields({"0120211"}, i, r);
    // Passes index, rule and kPersonen straight to pruefe, with no declare or narrow step of its
    // own. The predicate holds when the name is entered and the identification field is empty.
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(name), noneOf(idNr)));
}

// Checks household-wide; its message uses $#0$ where the per-person messages use $#1$.
void R_quor_10_2018::Regel_ESt1A_U_2018_100120046(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/Regel_ESt1A_U_2018_100120046",
                           kFehler, "100120046", "0120211", "Bei den Angaben zu Unterhaltsleistungen an bedürftige Personen ist die Identifikationsnummer einer unterstützten Person identisch mit der Identifikationsnummer der steuerpflichtigen Person / des Ehemannes / der Person A oder der Ehefrau / Person B. Da die Identifikationsnummern personenbezogen eindeutig vergeben werden, ist dies unzulässig. Bitte prüfen Sie die Angaben ($#0$. Anlage Unterhalt)."};
    declare(ctx, rule);
    IterationSpace space = kit::space(ctx, kHaushalte, kHaushalt);
    if (!narrow(space, index)) return;
    // span(1, 9) again in place of r, so one list holds the identification fields of the persons
    // it spans.
    static const List idNrPersonen = list({field("0120211", i, span(1, 9))});
    // Built with the fixed arguments 1, 1 rather than i, so every household is compared against
    // the same value; the same holds for 0100082 on the next line.
    static const List idNrA = list({field("0100081", 1, 1)});
    static const List idNrB = list({field("0100082", 1, 1)});
    visit(ctx, space, rule, [&](const IterationState& p) {
        // With no person id entered the whole condition is false. Each branch checks that its own
        // value is present before anyValueAmong, so an empty 0100081 cannot match, and the B
        // branch is still tried. Example: 0100082 equal to the id of the third person fires the
        // rule even when 0100081 is empty.
        return holds(ctx.anyPresent(p, idNrPersonen)) &&
               ((holds(ctx.allPresent(p, idNrA)) && holds(ctx.anyValueAmong(p, idNrA, idNrPersonen))) ||
                (holds(ctx.allPresent(p, idNrB)) && holds(ctx.anyValueAmong(p, idNrB, idNrPersonen))));
    });
}

// Rules 9 to 14 pair 0120302 with 0120305, 0120303 with 0120306 and 0120304 with 0120307 in both
// directions; together they require the two fields of each pair to be both entered or both empty.
void R_quor_10_2018::AngabenZurUnterstuetztenPerson_9(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_9",
                           kFehler, "300610", "0120302", "Es wurde der 1. Zeitraum angegeben, in dem das Vermögen der unterstützten Person größer als 15.500 EUR (bei Ehegatten / Lebenspartnern im gemeinsamen Haushalt insgesamt mehr als 31.000 EUR) war, der Gesamtwert des Vermögens im 1. Zeitraum wurde jedoch nicht erklärt ($#1$. unterstützte Person)."};
    // Example: 0120302 entered and 0120305 empty fires this rule; the reverse case is rule 12.
    static const List gegeben = fields({"0120302"}, i, r);
    static const List fehlend = fields({"0120305"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Second pair, 0120303 with 0120306; rule 13 reports the reverse case.
void R_quor_10_2018::AngabenZurUnterstuetztenPerson_10(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_10",
                           kFehler, "300710", "0120303", "Es wurde der 2. Zeitraum angegeben, in dem das Vermögen der unterstützten Person größer als 15.500 EUR (bei Ehegatten / Lebenspartnern im gemeinsamen Haushalt insgesamt mehr als 31.000 EUR) war, der Gesamtwert des Vermögens im 2. Zeitraum wurde jedoch nicht erklärt ($#1$. unterstützte Person)."};
    static const List gegeben = fields({"0120303"}, i, r);
    static const List fehlend = fields({"0120306"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Third pair, 0120304 with 0120307; rule 14 reports the reverse case.
void R_quor_10_2018::AngabenZurUnterstuetztenPerson_11(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_11",
                           kFehler, "300810", "0120304", "Es wurde der 3. Zeitraum angegeben, in dem das Vermögen der unterstützten Person größer als 15.500 EUR (bei Ehegatten / Lebenspartnern im gemeinsamen Haushalt insgesamt mehr als 31.000 EUR) war, der Gesamtwert des Vermögens im 3. Zeitraum wurde jedoch nicht erklärt ($#1$. unterstützte Person)."};
    static const List gegeben = fields({"0120304"}, i, r);
    static const List fehlend = fields({"0120307"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Mirror of rule 9: 0120305 entered without 0120302.
void R_quor_10_2018::AngabenZurUnterstuetztenPerson_12(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_12",
                           kFehler, "300910", "0120305", "Es wurde der Gesamtwert des Vermögens im 1. Zeitraum angegeben, nicht jedoch der 1. Zeitraum in dem das Vermögen der unterhaltenen Person größer als 15.500 EUR (bei Ehegatten / Lebenspartnern im gemeinsamen Haushalt insgesamt mehr als 31.000 EUR) war ($#1$. unterstützte Person)."};
    static const List gegeben = fields({"0120305"}, i, r);
    static const List fehlend = fields({"0120302"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Mirror of rule 10: 0120306 entered without 0120303.
void R_quor_10_2018::AngabenZurUnterstuetztenPerson_13(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_13",
                           kFehler, "301010", "0120306", "Es wurde der Gesamtwert des Vermögens im 2. Zeitraum angegeben, nicht jedoch der 2. Zeitraum in dem das Vermögen der unterhaltenen Person größer als 15.500 EUR (bei Ehegatten / Lebenspartnern im gemeinsamen Haushalt insgesamt mehr als 31.000 EUR) war ($#1$. unterstützte Person)."};
    static const List gegeben = fields({"0120306"}, i, r);
    static const List fehlend = fields({"0120303"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Mirror of rule 11: 0120307 entered without 0120304.
void R_quor_10_2018::AngabenZurUnterstuetztenPerson_14(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_14",
                           kFehler, "301110", "0120307", "Es wurde der Gesamtwert des Vermögens im 3. Zeitraum angegeben, nicht jedoch der 3. Zeitraum in dem das Vermögen der unterhaltenen Person größer als 15.500 EUR (bei Ehegatten / Lebenspartnern im gemeinsamen Haushalt insgesamt mehr als 31.000 EUR) war ($#1$. unterstützte Person)."};
    static const List gegeben = fields({"0120307"}, i, r);
    static const List fehlend = fields({"0120304"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

// Together with rule 8, a named person needs 0120301 or some of the six period and total fields,
// but not 0120301 together with any of them.
void R_quor_10_2018::AngabenZurUnterstuetztenPerson_15(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_15",
                           kFehler, "301210", "0120301", "Es wurde erklärt, dass die unterstützte Person während des gesamten Veranlagungszeitraums kein beziehungsweise nur geringes Vermögen (maximal 15.500 EUR, bei Ehegatten / Lebenspartnern im gemeinsamen Haushalt insgesamt maximal 31.000 EUR) hatte, es wurde aber ein Zeitraum, in dem das Vermögen der unterhaltenen Person größer als 15.500 EUR, bei Ehegatten im gemeinsamen Haushalt insgesamt über 31.000 EUR, war angegeben oder es wurde der Gesamtwert des Vermögens erklärt ($#1$. unterstützte Person)."};
    static const List geringesVermoegen = fields({"0120301"}, i, r);
    // anyOf over all six fields, so a single one beside 0120301 is enough to fire.
    static const List vermoegen = fields({"0120302", "0120303", "0120304", "0120305", "0120306", "0120307"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(geringesVermoegen), anyOf(vermoegen)));
}

void R_quor_10_2018::AngabenZurUnterstuetztenPerson_8(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_8",
                           kFehler, "300510", "0120201", "Es wurden keine Angaben zum Vermögen der unterstützten Person getätigt ($#1$. unterstützte Person)."};
    static const List name = fields({"0120201"}, i, r);
    // The list includes 0120301 besides the six fields of rule 15, so the flag alone satisfies
    // this rule.
    static const List vermoegen = fields({"0120301", "0120302", "0120303", "0120304", "0120305", "0120306", "0120307"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(name), noneOf(vermoegen)));
}

// Together with rule 17, a person with a name must answer 0120401 and 0120402 exactly once:
// neither entered fires this rule, both entered fire rule 17.
void R_quor_10_2018::AngabenZurUnterstuetztenPerson_16(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_16",
                           kFehler, "301310", "0120201", "Es wurde keine Aussage getroffen, ob für die unterhaltene Person jemand in diesem Veranlagungszeitraum Anspruch auf Kindergeld / Kinderfreibetrag hatte ($#1$. unterstützte Person)."};
    static const List name = fields({"0120201"}, i, r);
    static const List kindergeld = fields({"0120401", "0120402"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(name), noneOf(kindergeld)));
}

void R_quor_10_2018::AngabenZurUnterstuetztenPerson_17(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_17",
                           kFehler, "301410", "0120401", "Es wurde gleichzeitig angegeben, dass niemand in diesem Veranlagungszeitraum Anspruch auf Kindergeld / Kinderfreibetrag für die unterhaltene Person hatte und dass jemand in diesem Veranlagungszeitraum Anspruch hierauf hatte ($#1$. unterstützte Person)."};
    declare(ctx, rule);
    IterationSpace space = kit::space(ctx, kHaushalte, kPersonen);
    if (!narrow(space, index)) return;
    static const List niemandUndJemand = fields({"0120401", "0120402"}, i, r);
    // No name is required here: entering both fields fires even for a person with no other data.
    visit(ctx, space, rule, [&](const IterationState& p) { return holds(ctx.allPresent(p, niemandUndJemand)); });
}

// 0120401 covers the whole year, so any one of the three period fields beside it fires; with
// 0120401 empty those fields raise no error here.
void R_quor_10_2018::AngabenZurUnterstuetztenPerson_18(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_18",
                           kFehler, "301510", "0120401", "Es wurde angegeben, dass im Veranlagungszeitraum niemand Anspruch auf Kindergeld / Kinderfreibetrag für die unterhaltene Person hatte. Da sich diese Aussage auf den gesamten Veranlagungszeitraum bezieht, kann nicht gleichzeitig eine Angabe von einzelnen Zeiträumen, in denen niemand Anspruch auf Kindergeld / Kinderfreibetrag hatte, erfolgen ($#1$. unterstützte Person)."};
    static const List niemand = fields({"0120401"}, i, r);
    static const List zeitraeume = fields({"0120403", "0120404", "0120405"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(niemand), anyOf(zeitraeume)));
}

void R_quor_10_2018::AngabenZurUnterstuetztenPerson_20(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_20",
                           kFehler, "301610", "0120201", "Für die unterstützte Person muss der Berücksichtigungsgrund angegeben werden (zum Beispiel geschiedener / getrennt lebender Ehegatte) oder das Verwandtschaftsverhältnis zu dieser Person ($#1$. unterstützte Person)."};
    static const List name = fields({"0120201"}, i, r);
    // Any one of the five fields satisfies the requirement.
    static const List gruende = fields({"0120501", "0120504", "0120601", "0120604", "0120701"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(name), noneOf(gruende)));
}

// Fires when 0120504 is entered but the household is not shown as abroad.
void R_quor_10_2018::AngabenZurUnterstuetztenPerson_21(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_21",
                           kFehler, "301691", "0120504", "Unterhalt für Auslandsgatten / Lebenspartner im Ausland beantragt, aber der Haushalt liegt nicht im Ausland ($#1$. unterstützte Person)."};
    declare(ctx, rule);
    IterationSpace space = kit::space(ctx, kHaushalte, kPersonen);
    if (!narrow(space, index)) return;
    static const List ehegatteImAusland = fields({"0120504"}, i, r);
    // 0120102 is built with 1 in place of r, unlike the per-person fields; the list serves the
    // presence tests and the template serves getString.
    static const List staat = list({field("0120102", i, 1)});
    static const RtIdentifierTemplate staatFeld = field("0120102", i, 1);
    visit(ctx, space, rule, [&](const IterationState& p) {
        // An absent country counts as not abroad and fires the rule; a present one fires only if
        // it equals "BRD" or "Deutschland" under kEq. Because && stops at the first false term,
        // getString runs only after allPresent holds.
        return holds(ctx.allPresent(p, ehegatteImAusland)) &&
               (holds(ctx.nonePresent(p, staat)) ||
                (holds(ctx.allPresent(p, staat)) &&
                 holds(MainValidatorController::compareString(kEq, ctx.getString(p, staatFeld), "BRD"))) ||
                (holds(ctx.allPresent(p, staat)) &&
                 holds(MainValidatorController::compareString(kEq, ctx.getString(p, staatFeld), "Deutschland"))));
    });
}

// Same shape as rule 18, for 0120703 and the period fields 0120704 to 0120706.
void R_quor_10_2018::AngabenZurUnterstuetztenPerson_25(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_25",
                           kFehler, "301710", "0120703", "Es wurde angegeben, dass die unterhaltene Person während des ganzen Veranlagungszeitraums im inländischen Haushalt des Steuerpflichtigen lebte, daher kann nicht gleichzeitig eine Angabe von einzelnen Zeiträumen, in denen die unterhaltene Person im inländischen Haushalt des Steuerpflichtigen lebte, erfolgen ($#1$. unterstützte Person)."};
    static const List ganzesJahr = fields({"0120703"}, i, r);
    static const List zeitraeume = fields({"0120704", "0120705", "0120706"}, i, r);
    pruefe(ctx, index, rule, kPersonen, present(ctx, allOf(ganzesJahr), anyOf(zeitraeume)));
}

// Only persons with a country other than "BRD" and "Deutschland" are checked; unlike rule 21, an
// absent 0120102 makes this predicate false.
void R_quor_10_2018::AngabenZurUnterstuetztenPerson_4(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_4",
                           kFehler, "309001", "0120201", "Es wurde keine Aussage getroffen, ob Ihnen die von der Heimatbehörde und der unterhaltenen Person bestätigte Unterhaltserklärung über die Bedürftigkeit vorliegt ($#1$. unterstützte Person)."};
    declare(ctx, rule);
    IterationSpace space = kit::space(ctx, kHaushalte, kPersonen);
    if (!narrow(space, index)) return;
    static const List name = fields({"0120201"}, i, r);
    static const List staat = list({field("0120102", i, 1)});
    static const RtIdentifierTemplate staatFeld = field("0120102", i, 1);
    static const List erklaerung = fields({"0120209", "0120210"}, i, r);
    visit(ctx, space, rule, [&](const IterationState& p) {
        // The && chain stops at the first false term, so getString runs only after
        // allPresent(staat) holds; at the end, either 0120209 or 0120210 being entered satisfies
        // the requirement.
        return holds(ctx.allPresent(p, name)) && holds(ctx.allPresent(p, staat)) &&
               holds(MainValidatorController::compareString(kNe, ctx.getString(p, staatFeld), "BRD")) &&
               holds(MainValidatorController::compareString(kNe, ctx.getString(p, staatFeld), "Deutschland")) &&
               holds(ctx.nonePresent(p, erklaerung));
    });
}

// Complements rule 4: rule 4 fires when neither 0120209 nor 0120210 is entered, this one when both
// are.
void R_quor_10_2018::AngabenZurUnterstuetztenPerson_5(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_5",
                           kFehler, "309011", "0120209", "Die Frage, ob Ihnen die von der Heimatbehörde und der unterstützten Person bestätigte Unterhaltserklärung über die Bedürftigkeit vorliegt, wurde gleichzeitig mit \"ja\" und mit \"nein\" beantwortet ($#1$. unterstützte Person)."};
    declare(ctx, rule);
    IterationSpace space = kit::space(ctx, kHaushalte, kPersonen);
    if (!narrow(space, index)) return;
    static const List liegtVor = fields({"0120209"}, i, r);
    static const List liegtNichtVor = fields({"0120210"}, i, r);
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, liegtVor)) && holds(ctx.allPresent(p, liegtNichtVor));
    });
}

// Birth year strictly after the assessment year: 2019 against 2018 fires, 2018 does not.
void R_quor_10_2018::AngabenZurUnterstuetztenPerson_3(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_3",
                           kFehler, "307010", "0120203", "Das Geburtsdatum der $#1$. unterstützten Person liegt nach dem Veranlagungsjahr."};
    // Static, so the field list and template are built once and reused on every call.
    static const Datum datum{"0120203"};
    // metaAccess_ is dereferenced here and passed by reference; the helper reads the assessment
    // year from it each time a person is checked.
    jahrGegenVeranlagungszeitraum(ctx, index, rule, datum, kGt, kOhneAbstand, *metaAccess_);
}

// kLt with no offset: a death year before the assessment year fires, and the same year passes.
void R_quor_10_2018::AngabenZurUnterstuetztenPerson_6(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_6",
                           kFehler, "308110", "0120205", "Das Sterbedatum der $#1$. unterstützten Person liegt vor dem Veranlagungsjahr."};
    static const Datum datum{"0120205"};
    jahrGegenVeranlagungszeitraum(ctx, index, rule, datum, kLt, kOhneAbstand, *metaAccess_);
}

// Same field as rule 6, with its own static Datum. With assessment year 2018, 2017 fires rule 6,
// 2021 fires rule 7, and 2018 to 2020 pass both.
void R_quor_10_2018::AngabenZurUnterstuetztenPerson_7(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Allgemeine_Angaben_zur_unterstuetzten_Person/AngabenZurUnterstuetztenPerson_7",
                           kFehler, "308010", "0120205", "Das Sterbedatum der $#1$. unterstützten Person liegt mehr als 2 Jahre nach dem Veranlagungsjahr."};
    static const Datum datum{"0120205"};
    jahrGegenVeranlagungszeitraum(ctx, index, rule, datum, kGt, kZweiJahre, *metaAccess_);
}

} // namespace quor_10_2018
