// Supplementary statements on provision expenses of both persons: the statements of no
// statutory pension-insurance obligation against the entitlement questions, the two entitlement
// answers against each other, the activity's designation with its statement, and person-B
// entries in a single assessment.

#include <string>
#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/VOR_AV/VorAV.h"

namespace quor_10_2018 {

using namespace kit;
using namespace vor_av;

namespace {

// One person's entitlement answers ("1" yes, "2" no): entitlement existed, acquired without own
// contributions; and the statement of a civil-service relationship.
struct Anwartschaft {
    // The Lists and identifiers all come from the same constructor arguments. anwartschaft and
    // anwartschaftFeld come from a, and ohneBeitraege and ohneBeitraegeFeld come from w. The Lists
    // feed the presence checks and the identifiers feed getString, so one row object serves both
    // kinds of call for the same two fields.
    List anwartschaft, ohneBeitraege, beamter;
    RtIdentifierTemplate anwartschaftFeld, ohneBeitraegeFeld;
    // c is optional, and without it beamter stays an empty List. Only the rows for 100240083 and
    // 100240084 pass a third field, and only beamtenverhaeltnisMitEigenenBeitraegen reads beamter,
    // so the two-field rows never reach that List.
    Anwartschaft(const char* a, const char* w, const char* c = nullptr)
        : anwartschaft(fields({a})), ohneBeitraege(fields({w})), beamter(c ? fields({c}) : List()),
          anwartschaftFeld(field(a)), ohneBeitraegeFeld(field(w)) {}
};

// Acquired without own contributions answered, the entitlement not answered or answered no.
void ohneEigeneBeitraegeOhneAnwartschaft(MainValidatorController& ctx, const std::vector<int>& index,
                                         const Rule& rule, const Anwartschaft& a) {
    // Being static, the string is built once and shared by every call of this helper, which here
    // means rules 100240042 and 100240043.
    static const std::string nein("2");
    pruefe(ctx, index, rule, einPunkt, [&](const IterationState& p) {
        // The || relies on short-circuiting: if the entitlement field is absent, nonePresent
        // settles the case and getString is never called for it. Example: own-contributions
        // answered "1" and entitlement answered "2" gives first test true, nonePresent false, "2"
        // tested against "2" true, so the lambda returns true. With the entitlement answered "1"
        // it returns false.
        return holds(ctx.allPresent(p, a.ohneBeitraege)) &&
               (holds(ctx.nonePresent(p, a.anwartschaft)) ||
                holds(ctx.compareString(kEq, ctx.getString(p, a.anwartschaftFeld), nein)));
    });
}

// The entitlement answered yes, the question of own contributions not answered.
void anwartschaftOhneBeitragsangabe(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                                    const Anwartschaft& a) {
    static const std::string ja("1");
    pruefe(ctx, index, rule, einPunkt, [&](const IterationState& p) {
        // Presence of the entitlement field is tested before its string is read. Example:
        // entitlement "1" and the own-contributions question empty returns true. Entitlement "2"
        // returns false even with the second question empty, so a "no" asks for no follow-up
        // answer.
        return holds(ctx.allPresent(p, a.anwartschaft)) &&
               holds(ctx.compareString(kEq, ctx.getString(p, a.anwartschaftFeld), ja)) &&
               holds(ctx.nonePresent(p, a.ohneBeitraege));
    });
}

// A civil-service relationship with an entitlement acquired with own contributions throughout.
void beamtenverhaeltnisMitEigenenBeitraegen(MainValidatorController& ctx, const std::vector<int>& index,
                                            const Rule& rule, const Anwartschaft& a) {
    static const std::string ja("1"), nein("2");
    pruefe(ctx, index, rule, einPunkt, [&](const IterationState& p) {
        // All five conditions must hold. Example: 2002201 present, 2002401 "1" and 2002501 "2"
        // returns true. If 2002501 is absent the fourth test fails and this helper stays silent;
        // for the same row that case is what anwartschaftOhneBeitragsangabe (rule 100240044)
        // reports.
        return holds(ctx.allPresent(p, a.beamter)) && holds(ctx.allPresent(p, a.anwartschaft)) &&
               holds(ctx.compareString(kEq, ctx.getString(p, a.anwartschaftFeld), ja)) &&
               holds(ctx.allPresent(p, a.ohneBeitraege)) &&
               holds(ctx.compareString(kEq, ctx.getString(p, a.ohneBeitraegeFeld), nein));
    });
}

} // namespace

void R_quor_10_2018::ErgaenzendenAngaben_Vorsorgeaufwendungen_100240014(MainValidatorController& ctx, const std::vector<int>& index) {
    // The field named in the Rule, 2002201, is the first entry of list a below. Rules 100240016,
    // 100240015 and 100240017 follow the same pattern with their own first field.
    static const Rule rule{"/VOR/Ergaenzende_Angaben_zu_Vorsorgeaufwendungen/Steuerpflichtige_Person_Ehemann/ErgaenzendenAngaben_Vorsorgeaufwendungen_100240014", kFehler, "100240014", "2002201",
                           "Bei den ergänzenden Angaben zu Vorsorgeaufwendungen wurde erklärt, dass keine gesetzliche Rentenversicherungspflicht bestand. Bitte machen Sie auch Angaben dazu, ob aufgrund des vorgenannten Dienstverhältnisses / der Tätigkeit eine Anwartschaft auf Altersversorgung bestand (steuerpflichtige Person / Ehemann / Person A)."};
    // Lists a and b reappear swapped in 100240015. This rule takes the no-pension-obligation side
    // (a) filled without the entitlement answers (b), and 100240015 takes the reverse. Example per
    // the message: only 2005303 filled and both b fields empty is the case asked about here. A
    // change to one field list must be mirrored in the other rule.
    static const List a = fields({"2002201", "2002202", "2005303"}), b = fields({"2002401", "2002501"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, anyOf(a), noneOf(b)));
}

void R_quor_10_2018::ErgaenzendenAngaben_Vorsorgeaufwendungen_100240016(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Ergaenzende_Angaben_zu_Vorsorgeaufwendungen/Ehefrau/ErgaenzendenAngaben_Vorsorgeaufwendungen_100240016", kFehler, "100240016", "2003101",
                           "Bei den ergänzenden Angaben zu Vorsorgeaufwendungen wurde erklärt, dass keine gesetzliche Rentenversicherungspflicht bestand. Bitte machen Sie auch Angaben dazu, ob aufgrund des vorgenannten Dienstverhältnisses / der Tätigkeit eine Anwartschaft auf Altersversorgung bestand (Ehefrau / Person B)."};
    // Person-B counterpart of 100240014, with the parallel fields 20031xx and 2005304 in place of
    // 20022xx and 2005303. It is swapped again in 100240017.
    static const List a = fields({"2003101", "2003102", "2005304"}), b = fields({"2003301", "2003401"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, anyOf(a), noneOf(b)));
}

void R_quor_10_2018::ErgaenzendenAngaben_Vorsorgeaufwendungen_100240015(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Ergaenzende_Angaben_zu_Vorsorgeaufwendungen/Steuerpflichtige_Person_Ehemann/ErgaenzendenAngaben_Vorsorgeaufwendungen_100240015", kFehler, "100240015", "2002401",
                           "Bei den ergänzenden Angaben zu Vorsorgeaufwendungen wurden Angaben zur Anwartschaft auf Altersversorgung getätigt. Diese Angaben sind nur notwendig, wenn im Veranlagungszeitraum keine gesetzliche Rentenversicherungspflicht aus einem Dienstverhältnis / einer Tätigkeit bestand. Bitte machen Sie auch Angaben zu dem zugehörigen Dienstverhältnis / der Tätigkeit (steuerpflichtige Person / Ehemann / Person A)."};
    // Same two field lists as 100240014 with the roles reversed: here the entitlement answers are
    // present and the statement side is missing.
    static const List a = fields({"2002401", "2002501"}), b = fields({"2002201", "2002202", "2005303"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, anyOf(a), noneOf(b)));
}

void R_quor_10_2018::ErgaenzendenAngaben_Vorsorgeaufwendungen_100240017(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Ergaenzende_Angaben_zu_Vorsorgeaufwendungen/Ehefrau/ErgaenzendenAngaben_Vorsorgeaufwendungen_100240017", kFehler, "100240017", "2003301",
                           "Bei den ergänzenden Angaben zu Vorsorgeaufwendungen wurden Angaben zur Anwartschaft auf Altersversorgung getätigt. Diese Angaben sind nur notwendig, wenn im Veranlagungszeitraum keine gesetzliche Rentenversicherungspflicht aus einem Dienstverhältnis / einer Tätigkeit bestand. Bitte machen Sie auch Angaben zu dem zugehörigen Dienstverhältnis / der Tätigkeit (Ehefrau / Person B)."};
    // Person-B mirror of 100240015, built from the lists of 100240016 swapped.
    static const List a = fields({"2003301", "2003401"}), b = fields({"2003101", "2003102", "2005304"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, anyOf(a), noneOf(b)));
}

void R_quor_10_2018::ErgaenzendenAngaben_Vorsorgeaufwendungen_100240042(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Ergaenzende_Angaben_zu_Vorsorgeaufwendungen/Steuerpflichtige_Person_Ehemann/ErgaenzendenAngaben_Vorsorgeaufwendungen_100240042", kFehler, "100240042", "2002501",
                           "Sie haben bei den ergänzenden Angaben zu den Vorsorgeaufwendungen erklärt, dass die Anwartschaft auf Altersversorgung ganz oder teilweise ohne eigene Beitragsleistungen erworben wurde. Es fehlt aber die Angabe, dass überhaupt eine Anwartschaft auf Altersversorgung aus einem Dienstverhältnis / einer Tätigkeit ohne gesetzliche Rentenversicherungspflicht bestand (steuerpflichtige Person / Ehemann / Person A)."};
    // Only two fields are given, so beamter is empty. That does not matter because
    // ohneEigeneBeitraegeOhneAnwartschaft never reads it. The row is static and is built once on
    // the first call.
    static const Anwartschaft row{"2002401", "2002501"};
    ohneEigeneBeitraegeOhneAnwartschaft(ctx, index, rule, row);
}

void R_quor_10_2018::ErgaenzendenAngaben_Vorsorgeaufwendungen_100240043(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Ergaenzende_Angaben_zu_Vorsorgeaufwendungen/Ehefrau/ErgaenzendenAngaben_Vorsorgeaufwendungen_100240043", kFehler, "100240043", "2003401",
                           "Sie haben bei den ergänzenden Angaben zu den Vorsorgeaufwendungen erklärt, dass die Anwartschaft auf Altersversorgung ganz oder teilweise ohne eigene Beitragsleistungen erworben wurde. Es fehlt aber die Angabe, dass überhaupt eine Anwartschaft auf Altersversorgung aus einem Dienstverhältnis / einer Tätigkeit ohne gesetzliche Rentenversicherungspflicht bestand (Ehefrau / Person B)."};
    // Person-B row. It uses the same field pair as 100240045 and 100240084, so a field change must
    // be made in all three rows.
    static const Anwartschaft row{"2003301", "2003401"};
    ohneEigeneBeitraegeOhneAnwartschaft(ctx, index, rule, row);
}

void R_quor_10_2018::ErgaenzendenAngaben_Vorsorgeaufwendungen_100240044(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Ergaenzende_Angaben_zu_Vorsorgeaufwendungen/Steuerpflichtige_Person_Ehemann/ErgaenzendenAngaben_Vorsorgeaufwendungen_100240044", kFehler, "100240044", "2002401",
                           "Sie haben bei den ergänzenden Angaben zu den Vorsorgeaufwendungen erklärt, dass eine Anwartschaft auf Altersversorgung aus einem aktiven Dienstverhältnis / einer Tätigkeit ohne gesetzliche Rentenversicherungspflicht bestand. Bitte geben Sie auch an, ob diese Anwartschaft ganz oder teilweise ohne eigene Beitragsleistungen erworben wurde (steuerpflichtige Person / Ehemann / Person A)."};
    // Same field pair as 100240042, now checked in the opposite direction: an entitlement answered
    // "1" without the own-contributions answer.
    static const Anwartschaft row{"2002401", "2002501"};
    anwartschaftOhneBeitragsangabe(ctx, index, rule, row);
}

void R_quor_10_2018::ErgaenzendenAngaben_Vorsorgeaufwendungen_100240045(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Ergaenzende_Angaben_zu_Vorsorgeaufwendungen/Ehefrau/ErgaenzendenAngaben_Vorsorgeaufwendungen_100240045", kFehler, "100240045", "2003301",
                           "Sie haben bei den ergänzenden Angaben zu den Vorsorgeaufwendungen erklärt, dass eine Anwartschaft auf Altersversorgung aus einem aktiven Dienstverhältnis / einer Tätigkeit ohne gesetzliche Rentenversicherungspflicht bestand. Bitte geben Sie auch an, ob diese Anwartschaft ganz oder teilweise ohne eigene Beitragsleistungen erworben wurde (Ehefrau / Person B)."};
    // Person-B counterpart of 100240044. It uses the same pair as 100240043.
    static const Anwartschaft row{"2003301", "2003401"};
    anwartschaftOhneBeitragsangabe(ctx, index, rule, row);
}

void R_quor_10_2018::ErgaenzendenAngaben_Vorsorgeaufwendungen_100240083(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Ergaenzende_Angaben_zu_Vorsorgeaufwendungen/Steuerpflichtige_Person_Ehemann/ErgaenzendenAngaben_Vorsorgeaufwendungen_100240083", kFehler, "100240083", "2002401",
                           "Die Frage, ob die Anwartschaft auf Altersversorgung ganz oder teilweise ohne eigene Beitragsleistungen erworben wurde, wurde mit \"Nein\" beantwortet. Da es sich laut den weiteren Angaben um ein Beamtenverhältnis handelt, ist diese Aussage unplausibel (steuerpflichtige Person / Ehemann / Person A)."};
    // The third field, 2002201, is the one this row uses as beamter. It is also the first field of
    // list a in 100240014, so the same entry takes part in both checks.
    static const Anwartschaft row{"2002401", "2002501", "2002201"};
    beamtenverhaeltnisMitEigenenBeitraegen(ctx, index, rule, row);
}

void R_quor_10_2018::ErgaenzendenAngaben_Vorsorgeaufwendungen_100240084(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Ergaenzende_Angaben_zu_Vorsorgeaufwendungen/Ehefrau/ErgaenzendenAngaben_Vorsorgeaufwendungen_100240084", kFehler, "100240084", "2003301",
                           "Die Frage, ob die Anwartschaft auf Altersversorgung ganz oder teilweise ohne eigene Beitragsleistungen erworben wurde, wurde mit \"Nein\" beantwortet. Da es sich laut den weiteren Angaben um ein Beamtenverhältnis handelt, ist diese Aussage unplausibel (Ehefrau / Person B)."};
    // Person-B row. The third field, 2003101, is the first field of list a in 100240016.
    static const Anwartschaft row{"2003301", "2003401", "2003101"};
    beamtenverhaeltnisMitEigenenBeitraegen(ctx, index, rule, row);
}

void R_quor_10_2018::gesetzliche_KV_PV_100240012(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Ergaenzende_Angaben_zu_Vorsorgeaufwendungen/Steuerpflichtige_Person_Ehemann/gesetzliche_KV_PV_100240012", kFehler, "100240012", "2002301",
                           "Bitte geben Sie die Aussage \"Es bestand 2018 keine gesetzliche Rentenversicherungspflicht\" und die Bezeichnung der Tätigkeit, auf die sich dieses Aussage bezieht, gemeinsam an (steuerpflichtige Person / Ehemann / Person A)."};
    // The message asks for both entries together, so the concern is one field of the pair without
    // the other, for example 2002301 filled and 2005303 empty. 2005303 is also in list a of
    // 100240014 and list b of 100240015, so one entry there feeds three rules.
    static const List a = fields({"2002301", "2005303"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, partlyOf(a)));
}

void R_quor_10_2018::gesetzliche_KV_PV_100240013(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Ergaenzende_Angaben_zu_Vorsorgeaufwendungen/Ehefrau/gesetzliche_KV_PV_100240013", kFehler, "100240013", "2003201",
                           "Bitte geben Sie die Aussage \"Es bestand 2018 keine gesetzliche Rentenversicherungspflicht\" und die Bezeichnung der Tätigkeit, auf die sich dieses Aussage bezieht, gemeinsam an (Ehefrau / Person B)."};
    // Person-B counterpart of 100240012. 2005304 is likewise shared with 100240016 and 100240017.
    static const List a = fields({"2003201", "2005304"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, partlyOf(a)));
}

void R_quor_10_2018::Vorsorgeaufwendungen_100240001(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Ergaenzende_Angaben_zu_Vorsorgeaufwendungen/Ehefrau/Vorsorgeaufwendungen_100240001", kFehler, "100240001", "2003101",
                           "Es handelt sich um eine Einzelveranlagung, auf der Anlage Vorsorgeaufwand wurden jedoch für die Ehefrau / Person B Eintragungen zu Vorsorgeaufwendungen vorgenommen."};
    // Going by the message, an absent 0100801 is what marks a single assessment here, hence
    // noneOf(a). List b contains every person-B field used by the other rules in these two files,
    // for example 2001204, 2002403, 2003101 and 2005304. A person-B field added elsewhere is not
    // caught by this rule until it is listed here too.
    static const List a = fields({"0100801"}), b = fields({"2000402", "2000502", "2000602", "2000702", "2000802", "2000902", "2001204", "2001406", "2001506", "2001606", "2001706", "2001806", "2002006", "2002106", "2002208", "2002303", "2002403", "2002503", "2002603", "2002704", "2002802", "2002902", "2003604", "2003105", "2003203", "2003303", "2003403", "2003503", "2001102", "2003706", "2003808", "2003908", "2004404", "2004504", "2003101", "2003102", "2003201", "2005304", "2003301", "2003401", "2002209"});
    // The Rule names 2003101, which is one of the fields in b rather than the lone field in a.
    pruefe(ctx, index, rule, einPunkt, present(ctx, noneOf(a), anyOf(b)));
}

} // namespace quor_10_2018
