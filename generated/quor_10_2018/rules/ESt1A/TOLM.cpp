// The way the assessment notice is delivered (by post to an adviser, electronically to the
// taxpayer or to an adviser) as a whole, and the transmission certificate against it.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"

namespace quor_10_2018 {

using namespace kit;

namespace {

// Each path constant is used both inside its group list and as a map key, so every use refers to
// the same spelling.
const char* const kPapierSteuerberater = "/ESt1A/Allgemeine_Angaben/TOLM/TOLM_Papier_Steuerberater";
const char* const kDigitalStpflPerson = "/ESt1A/Allgemeine_Angaben/TOLM/TOLM_digital_StpflPerson";
const char* const kDigitalSteuerberater = "/ESt1A/Allgemeine_Angaben/TOLM/TOLM_digital_Steuerberater";

// The group lists: the group template first, then the group's fields.
List papierSteuerberater() {
    // Nine fields follow the template. A nonePresent over this list therefore covers the template
    // and all nine fields.
    return list({group(kPapierSteuerberater), field("0101801"), field("0101901"), field("0102103"), field("0102502"),
                 field("0102503"), field("0103702"), field("0103805"), field("0103806"), field("0103902")});
}
// Four fields of electronic delivery to the taxpayer, after their template.
List digitalStpflPerson() {
    return list({group(kDigitalStpflPerson), field("0103104"), field("0103105"), field("0103106"), field("0103121")});
}
// Fourteen fields of electronic delivery to an adviser, after their template.
List digitalSteuerberater() {
    return list({group(kDigitalSteuerberater), field("0103107"), field("0103108"), field("0103109"), field("0103110"),
                 field("0103111"), field("0103112"), field("0103113"), field("0103114"), field("0103115"),
                 field("0103116"), field("0103117"), field("0103118"), field("0103119"), field("0103122")});
}

// The delivery map of the two electronic groups.
Map elektronischeZustellung() {
    // Leaves out paper delivery, so a count over this map covers only the two electronic groups.
    // Each key is a group template, and each value is that group's full list.
    return MapBuilder<RtIdentifierTemplate, List>()
        .add(group(kDigitalStpflPerson), digitalStpflPerson())
        .add(group(kDigitalSteuerberater), digitalSteuerberater())
        .build();
}

} // namespace

// The index is ignored, so there is one check for the whole form.
void R_quor_10_2018::TOLM_01(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/TOLM/TOLM_01", kFehler, "101100113", "0101801", "Es kann maximal eine Form der Bescheidbekanntgabe ausgewählt werden."};
    declare(ctx, rule);
    // A single point, so no rows are iterated.
    const IterationSpace space = onePoint();
    // Built inline because it holds all three groups, unlike the helper map with only the two
    // electronic ones. As a function-local static, it is built once.
    static const Map zustellung = MapBuilder<RtIdentifierTemplate, List>()
                                      .add(group(kPapierSteuerberater), papierSteuerberater())
                                      .add(group(kDigitalStpflPerson), digitalStpflPerson())
                                      .add(group(kDigitalSteuerberater), digitalSteuerberater())
                                      .build();
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Reported when more than one of the three groups is filled. For example, paper delivery
        // to an adviser plus electronic delivery to the taxpayer counts 2, which is greater than
        // 1; a count of 0 or 1 passes.
        return holds(ctx.compareNumbers(kGt, ctx.countFilledGroupInstances(p, zustellung), ZRVRationalNumber("1")));
    });
}

void R_quor_10_2018::TOLM_02(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/TOLM/TOLM_02", kFehler, "101100114", "0100013", "Es wurde eine Bescheidbekanntgabe in elektronischer Form ausgewählt. Diese kann nur erfolgen, wenn die Datenübermittlung der Steuererklärung mit Authentifizierung erfolgt. Bitte wählen Sie entweder die Übermittlung der Steuererklärung mit Authentifizierung aus oder wechseln Sie zu einer Bescheidbekanntgabe auf dem Postweg."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    // Each helper returns a fresh list or map, and keeping the result in a function-local static
    // builds it only once for this rule.
    static const Map elektronisch = elektronischeZustellung();
    static const List papier = papierSteuerberater();
    static const List signiert = fields({"0100013"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Requires exactly one filled electronic group, so a form with both is reported by
        // TOLM_01, not here. The form is then reported when no paper-delivery entry exists and
        // field 0100013 is empty.
        return holds(ctx.compareNumbers(kEq, ctx.countFilledGroupInstances(p, elektronisch), ZRVRationalNumber("1"))) &&
               holds(ctx.nonePresent(p, papier)) && holds(ctx.nonePresent(p, signiert));
    });
}

void R_quor_10_2018::TOLM_03(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/TOLM/TOLM_03", kFehler, "101100115", "0100081", "Sie haben eine Bescheidbekanntgabe in elektronischer Form ausgewählt. Ohne Angabe der Identifikationsnummer der steuerpflichtigen Person ist eine Bescheidbekanntgabe in elektronischer Form nicht möglich. Bitte geben Sie die Identifikationsnummer der steuerpflichtigen Person im Feld $0100081@-2@1@1$ an."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const Map elektronisch = elektronischeZustellung();
    static const List papier = papierSteuerberater();
    static const List idNrA = fields({"0100081"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Same gate as TOLM_02, but the empty field that triggers the report is the taxpayer's
        // identification number 0100081.
        return holds(ctx.compareNumbers(kEq, ctx.countFilledGroupInstances(p, elektronisch), ZRVRationalNumber("1"))) &&
               holds(ctx.nonePresent(p, papier)) && holds(ctx.nonePresent(p, idNrA));
    });
}

void R_quor_10_2018::TOLM_04(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/TOLM/TOLM_04", kFehler, "101100116", "0100082", "Sie haben die Bescheidbekanntgabe in elektronischer Form an die steuerpflichtige Person und gegebenenfalls den Ehegatten / Lebenspartner ausgewählt und als Veranlagungsart die Zusammenveranlagung angegeben. Ohne Angabe der Identifikationsnummer der Ehefrau oder Person B (Ehegatte B / Lebenspartner[in] nach dem LPartG) ist eine Bescheidbekanntgabe in elektronischer Form an die steuerpflichtige Person und gegebenenfalls den Ehegatten / Lebenspartner nicht möglich. Bitte geben Sie die Identifikationsnummer der Ehefrau oder Person B (Ehegatte B / Lebenspartner[in] nach dem LPartG) im Feld $0100082@-2@1@1$ an."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const Map elektronisch = elektronischeZustellung();
    static const List papier = papierSteuerberater();
    static const List zusammen = fields({"0101201"});
    static const List idNrB = fields({"0100082"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Adds the joint-assessment field 0101201 to the gate. Only with it present does an empty
        // field 0100082 for person B lead to a report; without joint assessment, B's number is not
        // demanded here.
        return holds(ctx.compareNumbers(kEq, ctx.countFilledGroupInstances(p, elektronisch), ZRVRationalNumber("1"))) &&
               holds(ctx.nonePresent(p, papier)) && holds(ctx.allPresent(p, zusammen)) &&
               holds(ctx.nonePresent(p, idNrB));
    });
}

void R_quor_10_2018::TOLM_Zertifikat_01(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/TOLM/TOLM_Zertifikat_01", kFehler, "101100139", "0100604", "Die Bescheidbekanntgabe in elektronischer Form an die steuerpflichtige Person und gegebenenfalls den Ehegatten / Lebenspartner ist nur möglich, wenn der Datenübermittler ein auf der Identifikationsnummer basierendes Zertifikat verwendet. Da Sie möglicherweise ein Zertifikat verwenden, für das Sie bei der Registrierung bei Mein VARNOK Ihre Steuernummer zugrunde gelegt haben, ist eine elektronische Bekanntgabe des Bescheids nicht möglich."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    // Looked up by name rather than by number. Every certificate rule requires this field first,
    // before any other test.
    static const List online = fields({"TOLM_Online_Zertifikatsdatenabfrage"});
    static const List stpfl = digitalStpflPerson();
    // concat joins both adviser groups, so any adviser entry, on paper or electronic, keeps this
    // rule quiet.
    static const List berater = concat(papierSteuerberater(), digitalSteuerberater());
    static const List zertifikatIdNr = fields({"0100604"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Reported when the online field is present, the taxpayer group has any entry, no adviser
        // entry exists and the certificate number field 0100604 is empty.
        return holds(ctx.allPresent(p, online)) && holds(ctx.anyPresent(p, stpfl)) &&
               holds(ctx.nonePresent(p, berater)) && holds(ctx.nonePresent(p, zertifikatIdNr));
    });
}

void R_quor_10_2018::TOLM_Zertifikat_02(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/TOLM/TOLM_Zertifikat_02", kFehler, "101100140", "0100081", "Die Bescheidbekanntgabe in elektronischer Form an die steuerpflichtige Person ist nur möglich, wenn der Datenübermittler ein auf der Identifikationsnummer basierendes Zertifikat verwendet und die für das Zertifikat angegebene Identifikationsnummer mit der unter 'Allgemeine Angaben' des Hauptvordrucks ESt1A bei der steuerpflichtigen Person angegeben Identifikationsnummer (IdNr., Feld $0100081@-2@1@1$) übereinstimmt."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List online = fields({"TOLM_Online_Zertifikatsdatenabfrage"});
    static const List stpfl = digitalStpflPerson();
    static const List berater = concat(papierSteuerberater(), digitalSteuerberater());
    static const List einzel = fields({"0102602"});
    // Holds both assessment fields. Testing it with nonePresent demands that neither joint nor
    // separate assessment is given.
    static const List keineVeranlagungsart = fields({"0101201", "0102602"});
    static const List vornameB = fields({"0100801"});
    static const List idNrA = fields({"0100081"});
    static const List zertifikatIdNr = fields({"0100604"});
    static const RtIdentifierTemplate idNrAFeld = field("0100081");
    static const RtIdentifierTemplate zertifikatFeld = field("0100604");
    visit(ctx, space, rule, [&](const IterationState& p) {
        // The middle term accepts either separate assessment or, instead, no assessment field at
        // all plus an empty field 0100801. The second branch needs 0102602 empty and the first
        // needs it filled, so at most one holds. Then both numbers must be present and differ. For
        // example, separate assessment with a certificate number unlike 0100081 is reported.
        return holds(ctx.allPresent(p, online)) && holds(ctx.anyPresent(p, stpfl)) &&
               holds(ctx.nonePresent(p, berater)) &&
               (holds(ctx.allPresent(p, einzel)) ||
                (holds(ctx.nonePresent(p, keineVeranlagungsart)) && holds(ctx.nonePresent(p, vornameB)))) &&
               holds(ctx.allPresent(p, idNrA)) && holds(ctx.allPresent(p, zertifikatIdNr)) &&
               holds(MainValidatorController::compareStrings(kNe, ctx.getString(p, idNrAFeld),
                                                             ctx.getString(p, zertifikatFeld)));
    });
}

void R_quor_10_2018::TOLM_Zertifikat_03(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/TOLM/TOLM_Zertifikat_03", kFehler, "101100141", "0100081", "Die Bescheidbekanntgabe in elektronischer Form an die steuerpflichtige Person und gegebenenfalls den Ehegatten / Lebenspartner ist nur möglich, wenn der Datenübermittler ein auf der Identifikationsnummer basierendes Zertifikat verwendet und die für das Zertifikat angegebene Identifikationsnummer mit der unter \"Allgemeine Angaben\" des Hauptvordrucks ESt1A bei der steuerpflichtigen Person angegebenen Identifikationsnummer (IdNr., Feld $0100081@-2@1@1$) beziehungsweise mit der bei der Ehefrau / Person B (Ehegatte B / Lebenspartner[in] B nach dem LPartG) angegebenen Identifikationsnummer (IdNr., Feld $0100082@-2@1@1$) übereinstimmt. Wird die Steuererklärung durch einen Dienstleister mit dessen Zertifikat übermittelt, so kann keine Bescheidbekanntgabe in elektronischer Form erfolgen."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List online = fields({"TOLM_Online_Zertifikatsdatenabfrage"});
    static const List stpfl = digitalStpflPerson();
    static const List berater = concat(papierSteuerberater(), digitalSteuerberater());
    static const List zusammen = fields({"0101201"});
    // Both persons' numbers must be present; if either is missing, nothing is reported.
    static const List idNrAB = fields({"0100081", "0100082"});
    static const List zertifikatIdNr = fields({"0100604"});
    static const RtIdentifierTemplate idNrAFeld = field("0100081");
    static const RtIdentifierTemplate idNrBFeld = field("0100082");
    static const RtIdentifierTemplate zertifikatFeld = field("0100604");
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Needs joint assessment, and the certificate number must differ from both numbers to be
        // reported. A certificate equal to person B's number alone is enough to pass.
        return holds(ctx.allPresent(p, online)) && holds(ctx.anyPresent(p, stpfl)) &&
               holds(ctx.nonePresent(p, berater)) && holds(ctx.allPresent(p, zusammen)) &&
               holds(ctx.allPresent(p, idNrAB)) && holds(ctx.allPresent(p, zertifikatIdNr)) &&
               holds(MainValidatorController::compareStrings(kNe, ctx.getString(p, idNrAFeld),
                                                             ctx.getString(p, zertifikatFeld))) &&
               holds(MainValidatorController::compareStrings(kNe, ctx.getString(p, idNrBFeld),
                                                             ctx.getString(p, zertifikatFeld)));
    });
}

void R_quor_10_2018::TOLM_Zertifikat_04(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/TOLM/TOLM_Zertifikat_04", kFehler, "101100142", "0100604", "Das Zertifikat der Angehörigen / des Angehörigen der steuerberatenden Berufe basiert auf der Identifikationsnummer (IdNr.). Die im Zertifikat angegebene Identifikationsnummer entspricht jedoch der Identifikationsnummer der steuerpflichtigen Person oder der Identifikationsnummer der Ehefrau / Person B (Ehegatte B / Lebenspartner[in] B nach dem LPartG). Falls Sie als Angehörige(r) der steuerberatenden Berufe Ihre eigene Steuererklärung abgeben, wählen Sie bitte die 'Bescheidbekanntgabe in elektronischer Form an die steuerpflichtige Person und gegebenenfalls den Ehegatten / Lebenspartner' aus."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List online = fields({"TOLM_Online_Zertifikatsdatenabfrage"});
    // Only the electronic adviser group is the chosen side here.
    static const List berater = digitalSteuerberater();
    // Paper delivery to an adviser joins the taxpayer group on the side that must stay empty.
    static const List andere = concat(papierSteuerberater(), digitalStpflPerson());
    static const List zertifikatIdNr = fields({"0100604"});
    static const RtIdentifierTemplate idNrAFeld = field("0100081");
    static const RtIdentifierTemplate idNrBFeld = field("0100082");
    static const RtIdentifierTemplate zertifikatFeld = field("0100604");
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Reported when the certificate number equals either the taxpayer's number or person B's.
        // Matching one of the two is enough.
        return holds(ctx.allPresent(p, online)) && holds(ctx.anyPresent(p, berater)) &&
               holds(ctx.nonePresent(p, andere)) && holds(ctx.allPresent(p, zertifikatIdNr)) &&
               (holds(MainValidatorController::compareStrings(kEq, ctx.getString(p, idNrAFeld),
                                                              ctx.getString(p, zertifikatFeld))) ||
                holds(MainValidatorController::compareStrings(kEq, ctx.getString(p, idNrBFeld),
                                                              ctx.getString(p, zertifikatFeld))));
    });
}

void R_quor_10_2018::TOLM_Zertifikat_05(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/TOLM/TOLM_Zertifikat_05", kFehler, "101100143", "0100604", "Die Bescheidbekanntgabe in elektronischer Form an eine / einen Angehörige(n) der steuerberatenden Berufe ist nur möglich, wenn der Datenübermittler ein auf der Identifikationsnummer oder auf der Organisationssteuernummer basierendes Zertifikat verwendet."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List online = fields({"TOLM_Online_Zertifikatsdatenabfrage"});
    static const List berater = digitalSteuerberater();
    static const List andere = concat(papierSteuerberater(), digitalStpflPerson());
    // The two certificate fields, the one checked in the other rules and the organisation tax
    // number. nonePresent requires both to be empty.
    static const List zertifikat = fields({"0100604", "TOLM_Zertifikat_StnrOrganisation"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Reported when electronic delivery to an adviser is chosen and neither certificate field
        // is filled. Either one alone passes.
        return holds(ctx.allPresent(p, online)) && holds(ctx.anyPresent(p, berater)) &&
               holds(ctx.nonePresent(p, andere)) && holds(ctx.nonePresent(p, zertifikat));
    });
}

} // namespace quor_10_2018
