// Private and foreign health and care insurance of both persons: lines that go together, refunds
// and subsidies without contributions, parts without their totals, and private health
// contributions alone next to complete statutory ones.

#include <string>
#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/VOR_AV/VorAV.h"

namespace quor_10_2018 {

using namespace kit;
using namespace vor_av;

namespace {

// One person's private health and compulsory care contributions and the two statutory pairs
// (employee health and care, other health and care).
struct PrivatNebenGesetzlich {
    // privat is a single identifier, because its value is read as a number. The other three
    // members are lists that are only tested for presence.
    RtIdentifierTemplate privat;
    List pflege, arbeitnehmer, sonstige;
    // The constructor maps k to privat, p to the one-element pflege list, g1 and g2 to
    // arbeitnehmer, and g3 and g4 to sonstige. Argument order therefore decides which fields form
    // a statutory pair.
    PrivatNebenGesetzlich(const char* k, const char* p, const char* g1, const char* g2, const char* g3, const char* g4)
        : privat(field(k)), pflege(fields({p})), arbeitnehmer(fields({g1, g2})), sonstige(fields({g3, g4})) {}
};

// Private health contributions above 0 without compulsory care contributions, next to a complete
// statutory pair.
void privatNebenGesetzlich(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                           const PrivatNebenGesetzlich& row) {
    // Static, so "0" is parsed once and shared by both persons' calls. The comparison below is
    // strictly greater, so a private amount of exactly 0 never matches.
    static const ZRVRationalNumber null("0");
    // The predicate has three conditions joined by &&: amount above zero, no care field, and at
    // least one statutory pair fully present. && stops at the first false condition.
    pruefe(ctx, index, rule, einPunkt, [&](const IterationState& p) {
        // Example: private 120, care empty, employee health and care both filled gives true. The
        // same case with only employee health filled and the other pair empty gives false, because
        // allPresent needs both fields of a pair.
        return holds(ctx.compareNumbers(kGt, ctx.getNumber(p, row.privat), null)) &&
               holds(ctx.nonePresent(p, row.pflege)) &&
               (holds(ctx.allPresent(p, row.arbeitnehmer)) || holds(ctx.allPresent(p, row.sonstige)));
    });
}

} // namespace

// a holds person A's private health field 2003104 and care field 2003202, the fields the message
// asks to be given together. The same pair is b in 100240060 and 100240070, so all three rules
// read the same contribution inputs for person A.
void R_quor_10_2018::private_KV_PV_100240055(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Beitraege_zur_privaten_Kranken__und_Pflegeversicherung/Steuerpflichtige_Person_Ehemann/private_KV_PV_100240055", kFehler, "100240055", "2003104",
                           "Bitte geben Sie die Beiträge zu privaten Krankenversicherungen und die Beiträge zu Pflege-Pflichtversicherungen gemeinsam an (steuerpflichtige Person / Ehemann / Person A)."};
    // Static, so the list is built on the first call and then reused by every later call for
    // person A.
    static const List a = fields({"2003104", "2003202"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, partlyOf(a)));
}

// Person B repeats rule 100240055 with each field number one higher (2003105, 2003203). The same
// pattern holds for every A/B pair of rules here, so a field change for one person usually needs
// the matching change for the other.
void R_quor_10_2018::private_KV_PV_100240056(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Beitraege_zur_privaten_Kranken__und_Pflegeversicherung/Ehefrau/private_KV_PV_100240056", kFehler, "100240056", "2003105",
                           "Bitte geben Sie die Beiträge zu privaten Krankenversicherungen und die Beiträge zu Pflege-Pflichtversicherungen gemeinsam an (Ehefrau / Person B)."};
    static const List a = fields({"2003105", "2003203"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, partlyOf(a)));
}

// a is person A's subsidy field and b the two contribution fields of rule 100240055. present
// receives allOf(a) and noneOf(b), so the check covers the case in the message: a subsidy is given
// and neither contribution field is.
void R_quor_10_2018::private_KV_PV_100240060(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Beitraege_zur_privaten_Kranken__und_Pflegeversicherung/Steuerpflichtige_Person_Ehemann/private_KV_PV_100240060", kFehler, "100240060", "2003402",
                           "Bei der privaten Kranken- und Pflegeversicherung wurde ein Zuschuss von dritter Seite zu den Beiträgen zur Kranken- / Pflegeversicherung angegeben, ohne dass entsprechende Beiträge zur Kranken- / Pflegeversicherung erklärt wurden (steuerpflichtige Person / Ehemann / Person A)."};
    static const List a = fields({"2003402"}), b = fields({"2003104", "2003202"});
    // The field named after the rule number (2003402) is the one in a. In every rule of this file,
    // that field is the first field of a or the privat field, which ties the message to the input
    // that caused it.
    pruefe(ctx, index, rule, einPunkt, present(ctx, allOf(a), noneOf(b)));
}

// Person B's copy of 100240060. It uses subsidy field 2003403 and contribution fields 2003105 and
// 2003203.
void R_quor_10_2018::private_KV_PV_100240061(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Beitraege_zur_privaten_Kranken__und_Pflegeversicherung/Ehefrau/private_KV_PV_100240061", kFehler, "100240061", "2003403",
                           "Bei der privaten Kranken- und Pflegeversicherung wurde ein Zuschuss von dritter Seite zu den Beiträgen zur Kranken- / Pflegeversicherung angegeben, ohne dass entsprechende Beiträge zur Kranken- / Pflegeversicherung erklärt wurden (Ehefrau / Person B)."};
    static const List a = fields({"2003403"}), b = fields({"2003105", "2003203"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, allOf(a), noneOf(b)));
}

// This rule has the same b as 100240060, with refund field 2003302 in place of the subsidy. A
// return that has both a refund and a subsidy but no contributions meets the condition of both
// rules independently.
void R_quor_10_2018::private_KV_PV_100240070(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Beitraege_zur_privaten_Kranken__und_Pflegeversicherung/Steuerpflichtige_Person_Ehemann/private_KV_PV_100240070", kFehler, "100240070", "2003302",
                           "Bei der privaten Kranken- und Pflegeversicherung wurden von der Kranken- und / oder Pflege-Pflichtversicherung erstattete Beiträge angegeben, entsprechende Beiträge zur Basiskranken- beziehungsweise Pflegeversicherung fehlen jedoch (steuerpflichtige Person / Ehemann / Person A)."};
    static const List a = fields({"2003302"}), b = fields({"2003104", "2003202"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, allOf(a), noneOf(b)));
}

// Person B's copy of 100240070. It uses refund field 2003303 and contribution fields 2003105 and
// 2003203.
void R_quor_10_2018::private_KV_PV_100240071(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Beitraege_zur_privaten_Kranken__und_Pflegeversicherung/Ehefrau/private_KV_PV_100240071", kFehler, "100240071", "2003303",
                           "Bei der privaten Kranken- und Pflegeversicherung wurden von der Kranken- und / oder Pflege-Pflichtversicherung erstattete Beiträge angegeben, entsprechende Beiträge zur Basiskranken- beziehungsweise Pflegeversicherung fehlen jedoch (Ehefrau / Person B)."};
    static const List a = fields({"2003303"}), b = fields({"2003105", "2003203"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, allOf(a), noneOf(b)));
}

// This rule only checks private health entries that sit next to statutory health and care entries.
// The shared predicate in privatNebenGesetzlich does the work; this method only supplies person
// A's field numbers.
void R_quor_10_2018::gesetzliche_KV_PV_100240073(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Beitraege_zur_privaten_Kranken__und_Pflegeversicherung/Steuerpflichtige_Person_Ehemann/gesetzliche_KV_PV_100240073", kFehler, "100240073", "2003104",
                           "Neben Eingaben zur gesetzlichen Basiskranken- und sozialen Pflegeversicherung wurden alleinige Eingaben zur privaten Krankenversicherung vorgenommen. Sollte es sich hierbei um Beiträge für Wahlleistungen oder Zusatzversicherungen handeln, sind diese nicht bei den Angaben zur privaten Krankenversicherung, sondern bei den über die Basisabsicherung hinausgehenden Beiträgen zu Krankenversicherungen (zum Beispiel für Wahlleistungen, Zusatzversicherung) einzutragen (steuerpflichtige Person / Ehemann / Person A)."};
    // Order follows the constructor: privat 2003104, pflege 2003202, employee pair
    // 2001203/2001505, other pair 2001805/2002105. Swapping, for example, 2003202 into a pair
    // position would make the care field count as statutory.
    static const PrivatNebenGesetzlich row{"2003104", "2003202", "2001203", "2001505", "2001805", "2002105"};
    privatNebenGesetzlich(ctx, index, rule, row);
}

// Person B's copy of 100240073. Every field number in the row is one higher than person A's.
void R_quor_10_2018::gesetzliche_KV_PV_100240074(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Beitraege_zur_privaten_Kranken__und_Pflegeversicherung/Ehefrau/gesetzliche_KV_PV_100240074", kFehler, "100240074", "2003105",
                           "Neben Eingaben zur gesetzlichen Basiskranken- und sozialen Pflegeversicherung wurden alleinige Eingaben zur privaten Krankenversicherung vorgenommen. Sollte es sich hierbei um Beiträge für Wahlleistungen oder Zusatzversicherungen handeln, sind diese nicht bei den Angaben zur privaten Krankenversicherung, sondern bei den über die Basisabsicherung hinausgehenden Beiträgen zu Krankenversicherungen (zum Beispiel für Wahlleistungen, Zusatzversicherung) einzutragen (Ehefrau / Person B)."};
    static const PrivatNebenGesetzlich row{"2003105", "2003203", "2001204", "2001506", "2001806", "2002106"};
    privatNebenGesetzlich(ctx, index, rule, row);
}

// Foreign part 2002602 without foreign total 2002502. The message asks for the total as well, so
// the part alone is the faulty case.
void R_quor_10_2018::gesetzliche_KV_PV_100240008(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Beitraege_zur_auslaendischen_Kranken__und_Pflegeversicherung/Steuerpflichtige_Person_Ehemann/gesetzliche_KV_PV_100240008", kFehler, "100240008", "2002602",
                           "Es wurden Beiträge zu einer ausländischen Krankenversicherung, aus denen sich kein Anspruch auf Krankengeld ergibt, erklärt. Bitte geben Sie auch die insgesamt geleisteten Beiträge zu einer ausländischen Krankenversicherung, die mit einer inländischen gesetzlichen Krankenversicherung vergleichbar ist, an (steuerpflichtige Person / Ehemann / Person A)."};
    static const List a = fields({"2002602"}), b = fields({"2002502"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, allOf(a), noneOf(b)));
}

// Person B's copy of 100240008. It uses part 2002603 and total 2002503.
void R_quor_10_2018::gesetzliche_KV_PV_100240009(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Beitraege_zur_auslaendischen_Kranken__und_Pflegeversicherung/Ehefrau/gesetzliche_KV_PV_100240009", kFehler, "100240009", "2002603",
                           "Es wurden Beiträge zu einer ausländischen Krankenversicherung, aus denen sich kein Anspruch auf Krankengeld ergibt, erklärt. Bitte geben Sie auch die insgesamt geleisteten Beiträge zu einer ausländischen Krankenversicherung, die mit einer inländischen gesetzlichen Krankenversicherung vergleichbar ist, an (Ehefrau / Person B)."};
    static const List a = fields({"2002603"}), b = fields({"2002503"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, allOf(a), noneOf(b)));
}

// Foreign refund part 2002901 without refund total 2002801. 2002801 is in turn the a field of
// 100240068, so the two rules form a chain: a part needs its total, and the total needs
// contributions.
void R_quor_10_2018::gesetzliche_KV_PV_100240010(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Beitraege_zur_auslaendischen_Kranken__und_Pflegeversicherung/Steuerpflichtige_Person_Ehemann/gesetzliche_KV_PV_100240010", kFehler, "100240010", "2002901",
                           "Es wurden von einer ausländischen Krankenversicherung erstattete Beiträge, aus denen sich kein Anspruch auf Krankengeld ergibt, und / oder von einer ausländischen sozialen Pflegeversicherung erstattete Beiträge erklärt. Bitte geben Sie auch die von der Kranken- und / oder sozialen Pflegeversicherung insgesamt erstatteten Beiträge an (steuerpflichtige Person / Ehemann / Person A)."};
    static const List a = fields({"2002901"}), b = fields({"2002801"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, allOf(a), noneOf(b)));
}

// Person B's copy of 100240010. It uses part 2002902 and total 2002802.
void R_quor_10_2018::gesetzliche_KV_PV_100240011(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Beitraege_zur_auslaendischen_Kranken__und_Pflegeversicherung/Ehefrau/gesetzliche_KV_PV_100240011", kFehler, "100240011", "2002902",
                           "Es wurden von einer ausländischen Krankenversicherung erstattete Beiträge, aus denen sich kein Anspruch auf Krankengeld ergibt, und / oder von einer ausländischen sozialen Pflegeversicherung erstattete Beiträge erklärt. Bitte geben Sie auch die von der Kranken- und / oder sozialen Pflegeversicherung insgesamt erstatteten Beiträge an (Ehefrau / Person B)."};
    static const List a = fields({"2002902"}), b = fields({"2002802"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, allOf(a), noneOf(b)));
}

// The refund total 2002801 is acceptable when either 2002502 or 2002703 is present, because
// noneOf(b) only fails when at least one of them is there. Example: refund given and 2002703
// filled with 2002502 empty does not match.
void R_quor_10_2018::gesetzliche_KV_PV_100240068(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Beitraege_zur_auslaendischen_Kranken__und_Pflegeversicherung/Steuerpflichtige_Person_Ehemann/gesetzliche_KV_PV_100240068", kFehler, "100240068", "2002801",
                           "Bei der gesetzlichen Kranken- und Pflegeversicherung wurden von der ausländischen Kranken- und / oder sozialen Pflegeversicherung erstattete Beiträge angegeben, entsprechende Beiträge zur ausländischen Basiskranken- beziehungsweise Pflegeversicherung fehlen jedoch (steuerpflichtige Person / Ehemann / Person A)."};
    static const List a = fields({"2002801"}), b = fields({"2002502", "2002703"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, allOf(a), noneOf(b)));
}

// Person B's copy of 100240068. It uses refund total 2002802 against contribution fields 2002503
// and 2002704.
void R_quor_10_2018::gesetzliche_KV_PV_100240069(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Beitraege_zur_auslaendischen_Kranken__und_Pflegeversicherung/Ehefrau/gesetzliche_KV_PV_100240069", kFehler, "100240069", "2002802",
                           "Bei der gesetzlichen Kranken- und Pflegeversicherung wurden von der ausländischen Kranken- und / oder sozialen Pflegeversicherung erstattete Beiträge angegeben, entsprechende Beiträge zur ausländischen Basiskranken- beziehungsweise Pflegeversicherung fehlen jedoch (Ehefrau / Person B)."};
    static const List a = fields({"2002802"}), b = fields({"2002503", "2002704"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, allOf(a), noneOf(b)));
}

} // namespace quor_10_2018
