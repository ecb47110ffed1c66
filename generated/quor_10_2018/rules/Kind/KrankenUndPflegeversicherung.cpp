// The child's health and care insurance: a figure that is part of, or reduces, another figure
// of the section is not given without that figure.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/Kind/Kind.h"

namespace quor_10_2018 {

using namespace kind;

namespace {
// The dependent figure D and the figures it needs, one of which must be given.
struct AbhaengigerBetrag {
    // betrag holds only the dependent figure. grundlagen holds every base figure, and an entry in
    // any one of them lets the dependent figure pass.
    List betrag, grundlagen;
    // Both lists are built with the index i and row 1, so each check reads only the first row of
    // each child.
    AbhaengigerBetrag(const char* d, std::initializer_list<const char*> b)
        : betrag(fields({d}, i, 1)), grundlagen(fields(b, i, 1)) {}
};
// All six rules below use this shared helper and differ only in their Rule and field pair. The
// helper reports a child when betrag is present and every field in grundlagen is empty.
void ohneGrundlage(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                   const AbhaengigerBetrag& z) {
    jeKind(ctx, index, rule, only(1), present(ctx, allOf(z.betrag), noneOf(z.grundlagen)));
}
} // namespace

void R_quor_10_2018::Kind_Kranken_und_Pflegeversicherung_10050036(MainValidatorController& ctx,
                                                                 const std::vector<int>& index) {
    static const Rule rule{"/Kind/Kranken_und_Pflegeversicherung/Kind_Kranken_und_Pflegeversicherung_10050036", kFehler, "10050036", "0503111",
                           "Es wurden die in den Beiträgen zu Krankenversicherungen enthaltenen Beiträge, aus denen sich ein Anspruch auf Krankengeld ergibt, erklärt. Bitte geben Sie auch die Beiträge zur Krankenversicherung an, die vom Kind als Versicherungsnehmer geschuldet wurden."};
    // The figure 0503209 needs 0503111. The Rule's fourth argument names the base field 0503111,
    // not the dependent figure.
    static const AbhaengigerBetrag z{"0503209", {"0503111"}};
    ohneGrundlage(ctx, index, rule, z);
}

void R_quor_10_2018::Kind_Kranken_und_Pflegeversicherung_10050037(MainValidatorController& ctx,
                                                                 const std::vector<int>& index) {
    static const Rule rule{"/Kind/Kranken_und_Pflegeversicherung/Kind_Kranken_und_Pflegeversicherung_10050037", kFehler, "10050037", "0503110",
                           "Es wurden von Krankenversicherungen oder Pflegeversicherungen erstattete Beiträge erklärt. Bitte geben Sie auch die Beiträge zur Krankenversicherung (nur Basisabsicherung, keine Wahlleistungen) beziehungsweise die Beiträge zur sozialen Pflegeversicherung und / oder zur privaten Pflege-Pflichtversicherung an, die von der / den steuerpflichtigen Person(en) als Versicherungsnehmer geschuldet wurden."};
    // The figure 0503409 passes if either 0503110 or 0503310 is given. An entry in 0503409 alone,
    // with both bases empty, reports the child.
    static const AbhaengigerBetrag z{"0503409", {"0503110", "0503310"}};
    ohneGrundlage(ctx, index, rule, z);
}

void R_quor_10_2018::Kind_Kranken_und_Pflegeversicherung_10050038(MainValidatorController& ctx,
                                                                 const std::vector<int>& index) {
    static const Rule rule{"/Kind/Kranken_und_Pflegeversicherung/Kind_Kranken_und_Pflegeversicherung_10050038", kFehler, "10050038", "0503111",
                           "Es wurden von Krankenversicherungen oder Pflegeversicherungen erstattete Beiträge erklärt. Bitte geben Sie auch die Beiträge zur Krankenversicherung beziehungsweise die Beiträge zur sozialen Pflegeversicherung und / oder zur privaten Pflege-Pflichtversicherung an, die vom Kind als Versicherungsnehmer geschuldet wurden."};
    // The figure 0503410 is itself the base figure checked by 10050039. A chain such as 0503509 →
    // 0503410 → (0503111 or 0503311) is therefore checked one link at a time by two rules.
    static const AbhaengigerBetrag z{"0503410", {"0503111", "0503311"}};
    ohneGrundlage(ctx, index, rule, z);
}

void R_quor_10_2018::Kind_Kranken_und_Pflegeversicherung_10050039(MainValidatorController& ctx,
                                                                 const std::vector<int>& index) {
    static const Rule rule{"/Kind/Kranken_und_Pflegeversicherung/Kind_Kranken_und_Pflegeversicherung_10050039", kFehler, "10050039", "0503410",
                           "Es wurden von Krankenversicherungen oder Pflegeversicherungen erstattete Beiträge erklärt, aus denen sich ein Anspruch auf Krankengeld ergibt. Bitte geben Sie auch die insgesamt von Krankenversicherungen oder Pflegeversicherungen erstatteten Beiträge an (vom Kind als Versicherungsnehmer geschuldete Aufwendungen)."};
    // The only base here is 0503410. If 0503410 is given, this rule passes even when 0503410 lacks
    // its own bases, because 10050038 reports that case.
    static const AbhaengigerBetrag z{"0503509", {"0503410"}};
    ohneGrundlage(ctx, index, rule, z);
}

void R_quor_10_2018::Kind_Kranken_und_Pflegeversicherung_10050041(MainValidatorController& ctx,
                                                                 const std::vector<int>& index) {
    static const Rule rule{"/Kind/Kranken_und_Pflegeversicherung/Kind_Kranken_und_Pflegeversicherung_10050041", kFehler, "10050041", "0503111",
                           "Es wurde ein Zuschuss von dritter Seite zu den Beiträgen des Kindes zu Kranken- und Pflegeversicherungen erklärt. Bitte geben Sie auch die Beiträge zu Krankenversicherungen oder die Beiträge zu Pflegeversicherungen an, die vom Kind als Versicherungsnehmer geschuldet wurden."};
    // The figure 0503610 shares the base pair 0503111 / 0503311 with 10050038, so the same two
    // base figures satisfy both rules.
    static const AbhaengigerBetrag z{"0503610", {"0503111", "0503311"}};
    ohneGrundlage(ctx, index, rule, z);
}

void R_quor_10_2018::Regel_Kind_2018_100500038(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Kranken_und_Pflegeversicherung/Regel_Kind_2018_100500038", kFehler, "100500038", "0503823",
                           "Es wurden die in den Beiträgen zu ausländischen Krankenversicherungen enthaltenen Beiträge, aus denen sich ein Anspruch auf Krankengeld ergibt, erklärt. Bitte geben Sie auch die Beiträge zur ausländischen Krankenversicherung an."};
    // Unlike the other rules in this file, the fourth argument of this Rule is the dependent
    // figure 0503823 itself, not one of its bases.
    static const AbhaengigerBetrag z{"0503823", {"0503822"}};
    ohneGrundlage(ctx, index, rule, z);
}

} // namespace quor_10_2018
