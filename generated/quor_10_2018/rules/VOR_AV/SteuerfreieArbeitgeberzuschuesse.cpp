// Tax-free employer subsidies of both persons: subsidies against the entitlement answer, against
// the health and care contributions they belong to, and health and care subsidies together.

#include <string>
#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/VOR_AV/VorAV.h"

namespace quor_10_2018 {

using namespace kit;
using namespace vor_av;

namespace {

// One person's entitlement answer and the subsidies to statutory health (24 a), private health
// (24 b) and statutory care insurance (24 c).
struct Zuschuesse {
    // anspruch and anspruchFeld are both built from q. The list form serves the presence test and
    // the identifier form serves reading the answer text. kranken groups the statutory and private
    // health subsidies.
    List anspruch, kranken, pflege;
    RtIdentifierTemplate anspruchFeld, gesetzlich, privat;
    // Parameter order is q (answer), k (statutory health subsidy), p (private health subsidy), c
    // (care subsidy). The rows in both helpers' callers must keep this order.
    Zuschuesse(const char* q, const char* k, const char* p, const char* c)
        : anspruch(fields({q})), kranken(fields({k, p})), pflege(fields({c})), anspruchFeld(field(q)),
          gesetzlich(field(k)), privat(field(p)) {}
};

// No entitlement answered, yet a health subsidy above 0.
void zuschussOhneAnspruch(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                          const Zuschuesse& z) {
    // The answer is compared as text with kEq. Only a stored string equal to "2" meets that
    // condition; a value with other formatting would not.
    static const std::string nein("2");
    static const ZRVRationalNumber null("0");
    // allPresent comes first, so with && the string comparison only runs once the answer field
    // exists. The care subsidy plays no part here. Example: answer "2", statutory 0, private 50
    // gives true; answer "2" with both subsidies at 0 gives false.
    pruefe(ctx, index, rule, einPunkt, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, z.anspruch)) &&
               holds(ctx.compareString(kEq, ctx.getString(p, z.anspruchFeld), nein)) &&
               (holds(ctx.compareNumbers(kGt, ctx.getNumber(p, z.gesetzlich), null)) ||
                holds(ctx.compareNumbers(kGt, ctx.getNumber(p, z.privat), null)));
    });
}

// Health subsidies without the care subsidy, or the care subsidy without health subsidies.
void krankenOhnePflegezuschuss(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                               const Zuschuesse& z) {
    // The two branches are mirror images. Health subsidy present with no care subsidy matches, and
    // care subsidy present with neither health subsidy matches. Both sides present, or all absent,
    // give false.
    pruefe(ctx, index, rule, einPunkt, [&](const IterationState& p) {
        // This check tests presence only, unlike zuschussOhneAnspruch. A health subsidy entered as
        // 0 still counts as present here. anyPresent means one of the two health subsidies is
        // enough.
        return (holds(ctx.anyPresent(p, z.kranken)) && holds(ctx.nonePresent(p, z.pflege))) ||
               (holds(ctx.allPresent(p, z.pflege)) && holds(ctx.nonePresent(p, z.kranken)));
    });
}

} // namespace

// Person A's entitlement check. The whole condition sits in zuschussOhneAnspruch; this method only
// supplies field numbers.
void R_quor_10_2018::gesetzliche_KV_PV_100240085(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Steuerfreie_Arbeitgeberzuschuesse/Steuerpflichtige_Person_Ehemann/gesetzliche_KV_PV_100240085", kFehler, "100240085", "2003705",
                           "Es wurde angegeben, dass kein Anspruch auf steuerfreie Zuschüsse zur Krankenversicherung beziehungsweise zu den Krankheitskosten besteht, gleichzeitig wurden aber steuerfreie Arbeitgeberzuschüsse zur gesetzlichen oder privaten Krankenversicherung laut Nummer 24a oder 24b der Lohnsteuerbescheinigung angegeben (steuerpflichtige Person / Ehemann / Person A)."};
    // This row is identical to the one in 100240078, but the two are separate statics. Changing a
    // field number for person A means updating both rows.
    static const Zuschuesse row{"2001001", "2003705", "2003807", "2003907"};
    zuschussOhneAnspruch(ctx, index, rule, row);
}

// Person B's copy of 100240085, with every number one higher. Its row matches the one in
// 100240082.
void R_quor_10_2018::gesetzliche_KV_PV_100240086(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Steuerfreie_Arbeitgeberzuschuesse/Ehefrau/gesetzliche_KV_PV_100240086", kFehler, "100240086", "2003706",
                           "Es wurde angegeben, dass kein Anspruch auf steuerfreie Zuschüsse zur Krankenversicherung beziehungsweise zu den Krankheitskosten besteht, gleichzeitig wurden aber steuerfreie Arbeitgeberzuschüsse zur gesetzlichen oder privaten Krankenversicherung laut Nummer 24a oder 24b der Lohnsteuerbescheinigung angegeben (Ehefrau / Person B)."};
    static const Zuschuesse row{"2001002", "2003706", "2003808", "2003908"};
    zuschussOhneAnspruch(ctx, index, rule, row);
}

// The statutory subsidy 2003705 is checked against three contribution fields. Two of them, 2001203
// and 2001805, are the health halves of person A's statutory pairs in
// PrivateUndAuslaendischeKrankenversicherung.cpp; 2002502 is the foreign total. Any one of the
// three being present is enough to avoid the match.
void R_quor_10_2018::steuerfreie_Arbeitgeberzuschuesse_100240075(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Steuerfreie_Arbeitgeberzuschuesse/Steuerpflichtige_Person_Ehemann/steuerfreie_Arbeitgeberzuschuesse_100240075", kFehler, "100240075", "2003705",
                           "Es wurden steuerfreie Arbeitgeberzuschüsse zur gesetzlichen Krankenversicherung laut Nummer 24 a der Lohnsteuerbescheinigung angegeben, ohne dass entsprechende Beiträge zur Basiskrankenversicherung erklärt wurden (steuerpflichtige Person / Ehemann / Person A)."};
    static const List a = fields({"2003705"}), b = fields({"2001203", "2001805", "2002502"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, allOf(a), noneOf(b)));
}

// Person B's copy of 100240075. It uses subsidy 2003706 against 2001204, 2001806 and 2002503.
void R_quor_10_2018::steuerfreie_Arbeitgeberzuschuesse_100240079(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Steuerfreie_Arbeitgeberzuschuesse/Ehefrau/steuerfreie_Arbeitgeberzuschuesse_100240079", kFehler, "100240079", "2003706",
                           "Es wurden steuerfreie Arbeitgeberzuschüsse zur gesetzlichen Krankenversicherung laut Nummer 24 a der Lohnsteuerbescheinigung angegeben, ohne dass entsprechende Beiträge zur Basiskrankenversicherung erklärt wurden (Ehefrau / Person B)."};
    static const List a = fields({"2003706"}), b = fields({"2001204", "2001806", "2002503"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, allOf(a), noneOf(b)));
}

// The private subsidy 2003807 is accepted alongside either the foreign total 2002502 or the
// private health field 2003104.
void R_quor_10_2018::steuerfreie_Arbeitgeberzuschuesse_100240076(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Steuerfreie_Arbeitgeberzuschuesse/Steuerpflichtige_Person_Ehemann/steuerfreie_Arbeitgeberzuschuesse_100240076", kFehler, "100240076", "2003807",
                           "Es wurden steuerfreie Arbeitgeberzuschüsse zur privaten Krankenversicherung laut Nummer 24 b der Lohnsteuerbescheinigung angegeben, ohne dass entsprechende Beiträge zur Basiskrankenversicherung erklärt wurden (steuerpflichtige Person / Ehemann / Person A)."};
    static const List a = fields({"2003807"}), b = fields({"2002502", "2003104"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, allOf(a), noneOf(b)));
}

// Person B's copy of 100240076. It uses subsidy 2003808 against 2002503 and 2003105.
void R_quor_10_2018::steuerfreie_Arbeitgeberzuschuesse_100240080(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Steuerfreie_Arbeitgeberzuschuesse/Ehefrau/steuerfreie_Arbeitgeberzuschuesse_100240080", kFehler, "100240080", "2003808",
                           "Es wurden steuerfreie Arbeitgeberzuschüsse zur privaten Krankenversicherung laut Nummer 24 b der Lohnsteuerbescheinigung angegeben, ohne dass entsprechende Beiträge zur Basiskrankenversicherung erklärt wurden (Ehefrau / Person B)."};
    static const List a = fields({"2003808"}), b = fields({"2002503", "2003105"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, allOf(a), noneOf(b)));
}

// The care subsidy 2003907 is checked against four care fields: the care halves 2001505 and
// 2002105 of the statutory pairs, 2002703, and the private care field 2003202. Any one of them
// being present prevents a match.
void R_quor_10_2018::steuerfreie_Arbeitgeberzuschuesse_100240077(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Steuerfreie_Arbeitgeberzuschuesse/Steuerpflichtige_Person_Ehemann/steuerfreie_Arbeitgeberzuschuesse_100240077", kFehler, "100240077", "2003907",
                           "Es wurden steuerfreie Arbeitgeberzuschüsse zur gesetzlichen Pflegeversicherung laut Nummer 24 c der Lohnsteuerbescheinigung angegeben, ohne dass Beiträge zur gesetzlichen Pflegeversicherung erklärt wurden (steuerpflichtige Person / Ehemann / Person A)."};
    static const List a = fields({"2003907"}), b = fields({"2001505", "2002105", "2002703", "2003202"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, allOf(a), noneOf(b)));
}

// Person B's copy of 100240077. The four care fields are each one higher.
void R_quor_10_2018::steuerfreie_Arbeitgeberzuschuesse_100240081(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Steuerfreie_Arbeitgeberzuschuesse/Ehefrau/steuerfreie_Arbeitgeberzuschuesse_100240081", kFehler, "100240081", "2003908",
                           "Es wurden steuerfreie Arbeitgeberzuschüsse zur gesetzlichen Pflegeversicherung laut Nummer 24 c der Lohnsteuerbescheinigung angegeben, ohne dass Beiträge zur gesetzlichen Pflegeversicherung erklärt wurden (Ehefrau / Person B)."};
    static const List a = fields({"2003908"}), b = fields({"2001506", "2002106", "2002704", "2003203"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, allOf(a), noneOf(b)));
}

// The reported field is the care subsidy 2003907, even though the predicate also matches when only
// health subsidies are present.
void R_quor_10_2018::steuerfreie_Arbeitgeberzuschuesse_100240078(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Steuerfreie_Arbeitgeberzuschuesse/Steuerpflichtige_Person_Ehemann/steuerfreie_Arbeitgeberzuschuesse_100240078", kFehler, "100240078", "2003907",
                           "Bei den steuerfreien Arbeitgeberzuschüssen müssen die Zuschüsse zur Krankenversicherung (Nummer 24 a / b der Lohnsteuerbescheinigung) und zur gesetzlichen Pflegeversicherung (Nummer 24 c der Lohnsteuerbescheinigung) immer gemeinsam angegeben werden (steuerpflichtige Person / Ehemann / Person A)."};
    static const Zuschuesse row{"2001001", "2003705", "2003807", "2003907"};
    krankenOhnePflegezuschuss(ctx, index, rule, row);
}

// Person B's copy of 100240078. It reports 2003908 and uses the same row as 100240086.
void R_quor_10_2018::steuerfreie_Arbeitgeberzuschuesse_100240082(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Steuerfreie_Arbeitgeberzuschuesse/Ehefrau/steuerfreie_Arbeitgeberzuschuesse_100240082", kFehler, "100240082", "2003908",
                           "Bei den steuerfreien Arbeitgeberzuschüssen müssen die Zuschüsse zur Krankenversicherung (Nummer 24 a / b der Lohnsteuerbescheinigung) und zur gesetzlichen Pflegeversicherung (Nummer 24 c der Lohnsteuerbescheinigung) immer gemeinsam angegeben werden (Ehefrau / Person B)."};
    static const Zuschuesse row{"2001002", "2003706", "2003808", "2003908"};
    krankenOhnePflegezuschuss(ctx, index, rule, row);
}

} // namespace quor_10_2018
