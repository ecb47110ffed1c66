// The summary pages of the investment-fund supplement (KAP_I_EM_V of person A, KAP_I_EF_V of
// person B): the totals of gains and losses per fund type against the funds sold on the detail
// pages (KAP_I_EM_R, KAP_I_EF_R, up to 999 funds with their fund type "1" to "5"), and person B's
// supplement in a single assessment. Every rule has the one point instance 1, row 1; the
// person-B twin of a rule names person B's fields (194nnnn becomes 196nnnn) and detail form.

#include <initializer_list>
#include <string>
#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/KAP/Pruefung.h"

namespace quor_10_2018 {

using namespace kit;
using namespace kapaus;

namespace {

// The section of sale gains of a summary page: its container and all sixteen fields, and the
// detail form that must hold the funds.
struct Summen {
    // The container group at instance 1 followed by the fields at instance 1, row 1. Because
    // concat joins them into one list, a single anyPresent covers both the container and every
    // field.
    List abschnitt;
    // Name of the detail form. summenOhneEinzelangaben passes it to groupAbsent.
    std::string einzelangaben;
    // Both callers pass sixteen fields: the three lines of each of the five fund types, 1940901 to
    // 1942301, plus 1942401 (for person B, 1960901 to 1962401). Each rule keeps its Summen as a
    // static, so this constructor runs once per rule.
    Summen(const char* container, std::initializer_list<const char*> felder, const char* r)
        : abschnitt(concat(list({group(container, 1)}), fields(felder, 1, 1))), einzelangaben(r) {}
};

// Gains and losses declared while the detail form holds no fund at all (never in a partial
// check).
void summenOhneEinzelangaben(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                             const Summen& s) {
    // The check is a lambda over the IterationState p because it joins a field test on the summary
    // page with a group test on the detail form. ctx and s are captured by reference.
    pruefe(ctx, index, rule, kEinPunkt, [&](const IterationState& p) {
        // && short-circuits, so groupAbsent is evaluated only once part of the section is present.
        // For example, 1941501 filled with no KAP_I_EM_R instance reports the error. One
        // KAP_I_EM_R instance, or an empty section, leaves it silent.
        return holds(ctx.anyPresent(p, s.abschnitt)) && holds(groupAbsent(ctx, p, s.einzelangaben, 0));
    });
}

// One fund type: its text, its three lines on the summary page (total, protected old shares,
// fictitious sale), the detail form and its fund-type field over funds 1 to 999.
struct Fondsart {
    // The fund-type text that countValueEquals looks for among the detail-form type fields. The
    // callers pass "1" to "5".
    std::string art;
    // The type's three summary lines at instance 1, row 1. Both helpers test them as a group with
    // anyPresent or nonePresent, never one by one.
    List zeilen;
    // Name of the detail form. Only summeOhneFondsart tests it directly, through
    // groupInstancePresent.
    std::string einzelangaben;
    // The detail form's type field over instances 1 to 999 at row 1, one entry per fund.
    // countValueEquals counts over all of them.
    List fondsarten;
    // The callers pass one artFeld per person: 1943301 with KAP_I_EM_R and 1963301 with
    // KAP_I_EF_R. Every fund type uses the same type field and differs only in art and zeilen.
    Fondsart(const char* a, std::initializer_list<const char*> v, const char* r, const char* artFeld)
        : art(a), zeilen(fields(v, 1, 1)), einzelangaben(r), fondsarten(fields({artFeld}, span(1, 999), 1)) {}
};

// Lines of the type given, funds on the detail form, but none of this type: either no fund has a
// type at all, or the count of this type is 0.
void summeOhneFondsart(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                       const Fondsart& f) {
    // A function-local static, built once and shared by every rule that calls this helper.
    // fondsartOhneSumme keeps its own zero.
    static const ZRVRationalNumber null("0");
    // The lambda is evaluated against the IterationState p that pruefe passes in. ctx and f are
    // captured by reference.
    pruefe(ctx, index, rule, kEinPunkt, [&](const IterationState& p) {
        // Reports when all three hold: a line of the type is filled, the detail form has an
        // instance, and no fund has this type. The last condition has two branches. nonePresent
        // covers funds with no type filled at all, independent of the count. The count covers
        // funds whose types are all different. For example, for art "1", funds 1 and 2 with type
        // "2" give a count of 0, so the rule reports. A third fund with type "1" raises the count
        // to 1 and silences it.
        return holds(ctx.anyPresent(p, f.zeilen)) && holds(groupInstancePresent(ctx, p, f.einzelangaben, 0)) &&
               (holds(ctx.nonePresent(p, f.fondsarten)) ||
                holds(ctx.compareNumbers(kEq, ctx.countValueEquals(f.art, p, f.fondsarten), null)));
    });
}

// Funds of the type on the detail form, none of the type's lines on the summary page.
void fondsartOhneSumme(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                       const Fondsart& f) {
    static const ZRVRationalNumber null("0");
    // The zero compared with the count. It is equal in value to the one in summeOhneFondsart but
    // is a separate object.
    pruefe(ctx, index, rule, kEinPunkt, [&](const IterationState& p) {
        return holds(ctx.nonePresent(p, f.zeilen)) && holds(ctx.anyPresent(p, f.fondsarten)) &&
               holds(ctx.compareNumbers(kGt, ctx.countValueEquals(f.art, p, f.fondsarten), null));
    });
}

} // namespace

void R_quor_10_2018::Regel_KAP_I_EF_V_2018_101960001(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EF_V/Laufende_Ertraege_aus_Investmentanteilen/Regel_KAP_I_EF_V_2018_101960001", kFehler, "101960001", "0100801",
                           "Es handelt sich um eine Einzelveranlagung, es wurden jedoch Eintragungen auf der Anlage KAP-INV der Ehefrau / Person B vorgenommen."};
    // Both forms of person B are listed, the summary page KAP_I_EF_V and the detail form
    // KAP_I_EF_R. Person A's rules never pass KAP_I_EM_V forms to this helper.
    static const std::vector<Formular> personB{{"KAP_I_EF_V", 1}, {"KAP_I_EF_R", 0}};
    einzelveranlagungMitPersonB(ctx, index, rule, personB);
}

void R_quor_10_2018::Regel_KAP_I_EM_V_2018_101940002(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EM_V/Gewinne_aus_der_Veraeusserung_von_Investmentanteilen/Regel_KAP_I_EM_V_2018_101940002", kFehler, "101940002", "1940901",
                           "Es wurden Angaben zu den Gewinnen und Verlusten aus der Veräußerung von Investmentanteilen, die nicht dem inländischen Steuerabzug unterlegen haben, getätigt. Die Einzelangaben zur Ermittlung der Veräußerungsgewinne fehlen jedoch (Anlage KAP-INV steuerpflichtige Person / Ehemann / Person A)."};
    // Person A's sixteen fields with the detail form KAP_I_EM_R. Entering any one of them, or
    // filling the container, with no KAP_I_EM_R instance reports the error.
    static const Summen summen("/KAP_I_EM_V/Gewinne_aus_der_Veraeusserung_von_Investmentanteilen",
                               {"1940901", "1941001", "1941101", "1941201", "1941301", "1941401", "1941501", "1941601",
                                "1941701", "1941801", "1941901", "1942001", "1942101", "1942201", "1942301", "1942401"},
                               "KAP_I_EM_R");
    summenOhneEinzelangaben(ctx, index, rule, summen);
}

void R_quor_10_2018::Regel_KAP_I_EF_V_2018_101960002(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EF_V/Gewinne_aus_der_Veraeusserung_von_Investmentanteilen/Regel_KAP_I_EF_V_2018_101960002", kFehler, "101960002", "1960901",
                           "Es wurden Angaben zu den Gewinnen und Verlusten aus der Veräußerung von Investmentanteilen, die nicht dem inländischen Steuerabzug unterlegen haben, getätigt. Die Einzelangaben zur Ermittlung der Veräußerungsgewinne fehlen jedoch (Anlage KAP-INV Ehefrau / Person B)."};
    // Person B twin of 101940002: each field id with 194 replaced by 196, and the detail form
    // KAP_I_EF_R.
    static const Summen summen("/KAP_I_EF_V/Gewinne_aus_der_Veraeusserung_von_Investmentanteilen",
                               {"1960901", "1961001", "1961101", "1961201", "1961301", "1961401", "1961501", "1961601",
                                "1961701", "1961801", "1961901", "1962001", "1962101", "1962201", "1962301", "1962401"},
                               "KAP_I_EF_R");
    summenOhneEinzelangaben(ctx, index, rule, summen);
}

void R_quor_10_2018::Regel_KAP_I_EM_V_2018_101940003(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EM_V/Gewinne_aus_der_Veraeusserung_von_Investmentanteilen/Regel_KAP_I_EM_V_2018_101940003", kFehler, "101940003", "1940901",
                           "Es wurden Angaben zu Gewinnen und Verlusten aus der Veräußerung von Investmentanteilen an Aktienfonds, die nicht dem inländischen Steuerabzug unterlegen haben, getätigt. Bei den Einzelangaben zur Ermittlung der Veräußerungsgewinne und -verluste wurde jedoch keine Veräußerung eines Aktienfonds (Art des Investmentfonds \"1\") angegeben (Anlage KAP-INV steuerpflichtige Person / Ehemann / Person A)."};
    static const Fondsart art("1", {"1940901", "1941001", "1941101"}, "KAP_I_EM_R", "1943301");
    summeOhneFondsart(ctx, index, rule, art);
}

void R_quor_10_2018::Regel_KAP_I_EF_V_2018_101960003(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EF_V/Gewinne_aus_der_Veraeusserung_von_Investmentanteilen/Regel_KAP_I_EF_V_2018_101960003", kFehler, "101960003", "1960901",
                           "Es wurden Angaben zu Gewinnen und Verlusten aus der Veräußerung von Investmentanteilen an Aktienfonds, die nicht dem inländischen Steuerabzug unterlegen haben, getätigt. Bei den Einzelangaben zur Ermittlung der Veräußerungsgewinne und -verluste wurde jedoch keine Veräußerung eines Aktienfonds (Art des Investmentfonds \"1\") angegeben (Anlage KAP-INV Ehefrau / Person B)."};
    static const Fondsart art("1", {"1960901", "1961001", "1961101"}, "KAP_I_EF_R", "1963301");
    summeOhneFondsart(ctx, index, rule, art);
}

void R_quor_10_2018::Regel_KAP_I_EM_V_2018_101940004(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EM_V/Gewinne_aus_der_Veraeusserung_von_Investmentanteilen/Regel_KAP_I_EM_V_2018_101940004", kFehler, "101940004", "1940901",
                           "Bei den Einzelangaben zur Ermittlung der Veräußerungsgewinne und -verluste wurden Angaben zur Veräußerung von Aktienfonds (Art des Investmentfonds \"1\") gemacht. Die Summen der Veräußerungsgewinne und -verluste aus Aktienfonds, die nicht dem inländischen Steuerabzug unterlegen haben, fehlen jedoch (Anlage KAP-INV steuerpflichtige Person / Ehemann / Person A)."};
    // Reverse direction of 101940003 with the same Fondsart arguments. It reports a type "1" fund
    // on KAP_I_EM_R when 1940901, 1941001 and 1941101 are all empty.
    static const Fondsart art("1", {"1940901", "1941001", "1941101"}, "KAP_I_EM_R", "1943301");
    fondsartOhneSumme(ctx, index, rule, art);
}

void R_quor_10_2018::Regel_KAP_I_EF_V_2018_101960004(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EF_V/Gewinne_aus_der_Veraeusserung_von_Investmentanteilen/Regel_KAP_I_EF_V_2018_101960004", kFehler, "101960004", "1960901",
                           "Bei den Einzelangaben zur Ermittlung der Veräußerungsgewinne und -verluste wurden Angaben zur Veräußerung von Aktienfonds (Art des Investmentfonds \"1\") gemacht. Die Summen der Veräußerungsgewinne und -verluste aus Aktienfonds, die nicht dem inländischen Steuerabzug unterlegen haben, fehlen jedoch (Anlage KAP-INV Ehefrau / Person B)."};
    // Person B twin of 101940004, with the same arguments as 101960003.
    static const Fondsart art("1", {"1960901", "1961001", "1961101"}, "KAP_I_EF_R", "1963301");
    fondsartOhneSumme(ctx, index, rule, art);
}

void R_quor_10_2018::Regel_KAP_I_EM_V_2018_101940005(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EM_V/Gewinne_aus_der_Veraeusserung_von_Investmentanteilen/Regel_KAP_I_EM_V_2018_101940005", kFehler, "101940005", "1941001",
                           "Es wurden Veräußerungsgewinne aus bestandsgeschützten Alt-Anteilen (§ 56 Absatz 6 Satz 1 Nummer 2 InvStG) an Aktienfonds angegeben, der Gesamtbetrag der Veräußerungsgewinne und -verluste aus Aktienfonds im Sinne des § 2 Absatz 6 InvStG wurde jedoch nicht angegeben (Anlage KAP-INV steuerpflichtige Person / Ehemann / Person A)."};
    // The second line of type "1" is checked against its first line: 1941001 filled with 1940901
    // empty reports the error. Instance and row are the literal 1, matching kEinPunkt, instead of
    // the index i used in Beteiligungen.
    static const List angabe = fields({"1941001"}, 1, 1), fehlt = fields({"1940901"}, 1, 1);
    pruefe(ctx, index, rule, kEinPunkt, present(ctx, allOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::Regel_KAP_I_EF_V_2018_101960005(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EF_V/Gewinne_aus_der_Veraeusserung_von_Investmentanteilen/Regel_KAP_I_EF_V_2018_101960005", kFehler, "101960005", "1961001",
                           "Es wurden Veräußerungsgewinne aus bestandsgeschützten Alt-Anteilen (§ 56 Absatz 6 Satz 1 Nummer 2 InvStG) an Aktienfonds angegeben, der Gesamtbetrag der Veräußerungsgewinne und -verluste aus Aktienfonds im Sinne des § 2 Absatz 6 InvStG wurde jedoch nicht angegeben (Anlage KAP-INV Ehefrau / Person B)."};
    // Same test for person B, on 1961001 against 1960901.
    static const List angabe = fields({"1961001"}, 1, 1), fehlt = fields({"1960901"}, 1, 1);
    pruefe(ctx, index, rule, kEinPunkt, present(ctx, allOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::Regel_KAP_I_EM_V_2018_101940006(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EM_V/Gewinne_aus_der_Veraeusserung_von_Investmentanteilen/Regel_KAP_I_EM_V_2018_101940006", kFehler, "101940006", "1941201",
                           "Es wurden Angaben zu Gewinnen und Verlusten aus der Veräußerung von Investmentanteilen an Mischfonds, die nicht dem inländischen Steuerabzug unterlegen haben, getätigt. Bei den Einzelangaben zur Ermittlung der Veräußerungsgewinne und -verluste wurde jedoch keine Veräußerung eines Mischfonds (Art des Investmentfonds \"2\") angegeben (Anlage KAP-INV steuerpflichtige Person / Ehemann / Person A)."};
    // Type "2" takes the next three lines, 1941201 to 1941401, but the same detail form and type
    // field as type "1". Only art and zeilen change between fund types.
    static const Fondsart art("2", {"1941201", "1941301", "1941401"}, "KAP_I_EM_R", "1943301");
    summeOhneFondsart(ctx, index, rule, art);
}

void R_quor_10_2018::Regel_KAP_I_EF_V_2018_101960006(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EF_V/Gewinne_aus_der_Veraeusserung_von_Investmentanteilen/Regel_KAP_I_EF_V_2018_101960006", kFehler, "101960006", "1961201",
                           "Es wurden Angaben zu Gewinnen und Verlusten aus der Veräußerung von Investmentanteilen an Mischfonds, die nicht dem inländischen Steuerabzug unterlegen haben, getätigt. Bei den Einzelangaben zur Ermittlung der Veräußerungsgewinne und -verluste wurde jedoch keine Veräußerung eines Mischfonds (Art des Investmentfonds \"2\") angegeben (Anlage KAP-INV Ehefrau / Person B)."};
    static const Fondsart art("2", {"1961201", "1961301", "1961401"}, "KAP_I_EF_R", "1963301");
    summeOhneFondsart(ctx, index, rule, art);
}

void R_quor_10_2018::Regel_KAP_I_EM_V_2018_101940007(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EM_V/Gewinne_aus_der_Veraeusserung_von_Investmentanteilen/Regel_KAP_I_EM_V_2018_101940007", kFehler, "101940007", "1941201",
                           "Bei den Einzelangaben zur Ermittlung der Veräußerungsgewinne und -verluste wurden Angaben zur Veräußerung von Mischfonds (Art des Investmentfonds \"2\") gemacht. Die Summen der Veräußerungsgewinne und -verluste aus Mischfonds, die nicht dem inländischen Steuerabzug unterlegen haben, fehlen jedoch (Anlage KAP-INV steuerpflichtige Person / Ehemann / Person A)."};
    // Reverse direction of 101940006 with the same arguments: a type "2" fund with all three type
    // "2" lines empty reports the error.
    static const Fondsart art("2", {"1941201", "1941301", "1941401"}, "KAP_I_EM_R", "1943301");
    fondsartOhneSumme(ctx, index, rule, art);
}

void R_quor_10_2018::Regel_KAP_I_EF_V_2018_101960007(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EF_V/Gewinne_aus_der_Veraeusserung_von_Investmentanteilen/Regel_KAP_I_EF_V_2018_101960007", kFehler, "101960007", "1961201",
                           "Bei den Einzelangaben zur Ermittlung der Veräußerungsgewinne und -verluste wurden Angaben zur Veräußerung von Mischfonds (Art des Investmentfonds \"2\") gemacht. Die Summen der Veräußerungsgewinne und -verluste aus Mischfonds, die nicht dem inländischen Steuerabzug unterlegen haben, fehlen jedoch (Anlage KAP-INV Ehefrau / Person B)."};
    // Person B twin of 101940007, with the same arguments as 101960006.
    static const Fondsart art("2", {"1961201", "1961301", "1961401"}, "KAP_I_EF_R", "1963301");
    fondsartOhneSumme(ctx, index, rule, art);
}

void R_quor_10_2018::Regel_KAP_I_EM_V_2018_101940008(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EM_V/Gewinne_aus_der_Veraeusserung_von_Investmentanteilen/Regel_KAP_I_EM_V_2018_101940008", kFehler, "101940008", "1941301",
                           "Es wurden Veräußerungsgewinne aus bestandsgeschützten Alt-Anteilen (§ 56 Absatz 6 Satz 1 Nummer 2 InvStG) an Mischfonds angegeben, der Gesamtbetrag der Veräußerungsgewinne und -verluste aus Mischfonds im Sinne des § 2 Absatz 7 InvStG wurde jedoch nicht angegeben (Anlage KAP-INV steuerpflichtige Person / Ehemann / Person A)."};
    // The second line of type "2" against its first line: 1941301 filled with 1941201 empty
    // reports the error.
    static const List angabe = fields({"1941301"}, 1, 1), fehlt = fields({"1941201"}, 1, 1);
    pruefe(ctx, index, rule, kEinPunkt, present(ctx, allOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::Regel_KAP_I_EF_V_2018_101960008(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EF_V/Gewinne_aus_der_Veraeusserung_von_Investmentanteilen/Regel_KAP_I_EF_V_2018_101960008", kFehler, "101960008", "1961301",
                           "Es wurden Veräußerungsgewinne aus bestandsgeschützten Alt-Anteilen (§ 56 Absatz 6 Satz 1 Nummer 2 InvStG) an Mischfonds angegeben, der Gesamtbetrag der Veräußerungsgewinne und -verluste aus Mischfonds im Sinne des § 2 Absatz 7 InvStG wurde jedoch nicht angegeben (Anlage KAP-INV Ehefrau / Person B)."};
    // Same test for person B, on 1961301 against 1961201.
    static const List angabe = fields({"1961301"}, 1, 1), fehlt = fields({"1961201"}, 1, 1);
    pruefe(ctx, index, rule, kEinPunkt, present(ctx, allOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::Regel_KAP_I_EM_V_2018_101940009(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EM_V/Gewinne_aus_der_Veraeusserung_von_Investmentanteilen/Regel_KAP_I_EM_V_2018_101940009", kFehler, "101940009", "1941501",
                           "Es wurden Angaben zu Gewinnen und Verlusten aus der Veräußerung von Investmentanteilen an Immobilienfonds, die nicht dem inländischen Steuerabzug unterlegen haben, getätigt. Bei den Einzelangaben zur Ermittlung der Veräußerungsgewinne und -verluste wurde jedoch keine Veräußerung eines Immobilienfonds (Art des Investmentfonds \"3\") angegeben (Anlage KAP-INV steuerpflichtige Person / Ehemann / Person A)."};
    static const Fondsart art("3", {"1941501", "1941601", "1941701"}, "KAP_I_EM_R", "1943301");
    summeOhneFondsart(ctx, index, rule, art);
}

void R_quor_10_2018::Regel_KAP_I_EF_V_2018_101960009(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EF_V/Gewinne_aus_der_Veraeusserung_von_Investmentanteilen/Regel_KAP_I_EF_V_2018_101960009", kFehler, "101960009", "1961501",
                           "Es wurden Angaben zu Gewinnen und Verlusten aus der Veräußerung von Investmentanteilen an Immobilienfonds, die nicht dem inländischen Steuerabzug unterlegen haben, getätigt. Bei den Einzelangaben zur Ermittlung der Veräußerungsgewinne und -verluste wurde jedoch keine Veräußerung eines Immobilienfonds (Art des Investmentfonds \"3\") angegeben (Anlage KAP-INV Ehefrau / Person B)."};
    static const Fondsart art("3", {"1961501", "1961601", "1961701"}, "KAP_I_EF_R", "1963301");
    summeOhneFondsart(ctx, index, rule, art);
}

void R_quor_10_2018::Regel_KAP_I_EM_V_2018_101940010(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EM_V/Gewinne_aus_der_Veraeusserung_von_Investmentanteilen/Regel_KAP_I_EM_V_2018_101940010", kFehler, "101940010", "1941501",
                           "Bei den Einzelangaben zur Ermittlung der Veräußerungsgewinne und -verluste wurden Angaben zur Veräußerung von Immobilienfonds (Art des Investmentfonds \"3\") gemacht. Die Summen der Veräußerungsgewinne und -verluste aus Immobilienfonds, die nicht dem inländischen Steuerabzug unterlegen haben, fehlen jedoch (Anlage KAP-INV steuerpflichtige Person / Ehemann / Person A)."};
    // Reverse direction for type "3". For example, a fund with type "3" and all three lines empty
    // gives a count of at least 1 and reports the error.
    static const Fondsart art("3", {"1941501", "1941601", "1941701"}, "KAP_I_EM_R", "1943301");
    fondsartOhneSumme(ctx, index, rule, art);
}

void R_quor_10_2018::Regel_KAP_I_EF_V_2018_101960010(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EF_V/Gewinne_aus_der_Veraeusserung_von_Investmentanteilen/Regel_KAP_I_EF_V_2018_101960010", kFehler, "101960010", "1961501",
                           "Bei den Einzelangaben zur Ermittlung der Veräußerungsgewinne und -verluste wurden Angaben zur Veräußerung von Immobilienfonds (Art des Investmentfonds \"3\") gemacht. Die Summen der Veräußerungsgewinne und -verluste aus Immobilienfonds, die nicht dem inländischen Steuerabzug unterlegen haben, fehlen jedoch (Anlage KAP-INV Ehefrau / Person B)."};
    // Person B twin of 101940010, with the same arguments as 101960009.
    static const Fondsart art("3", {"1961501", "1961601", "1961701"}, "KAP_I_EF_R", "1963301");
    fondsartOhneSumme(ctx, index, rule, art);
}

void R_quor_10_2018::Regel_KAP_I_EM_V_2018_101940011(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EM_V/Gewinne_aus_der_Veraeusserung_von_Investmentanteilen/Regel_KAP_I_EM_V_2018_101940011", kFehler, "101940011", "1941601",
                           "Es wurden Veräußerungsgewinne aus bestandsgeschützten Alt-Anteilen (§ 56 Absatz 6 Satz 1 Nummer 2 InvStG) an Immobilienfonds angegeben, der Gesamtbetrag der Veräußerungsgewinne und -verluste aus Immobilienfonds im Sinne des § 2 Absatz 9 InvStG wurde jedoch nicht angegeben (Anlage KAP-INV steuerpflichtige Person / Ehemann / Person A)."};
    // The second line of type "3" against its first line: 1941601 filled with 1941501 empty
    // reports the error.
    static const List angabe = fields({"1941601"}, 1, 1), fehlt = fields({"1941501"}, 1, 1);
    pruefe(ctx, index, rule, kEinPunkt, present(ctx, allOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::Regel_KAP_I_EF_V_2018_101960011(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EF_V/Gewinne_aus_der_Veraeusserung_von_Investmentanteilen/Regel_KAP_I_EF_V_2018_101960011", kFehler, "101960011", "1961601",
                           "Es wurden Veräußerungsgewinne aus bestandsgeschützten Alt-Anteilen (§ 56 Absatz 6 Satz 1 Nummer 2 InvStG) an Immobilienfonds angegeben, der Gesamtbetrag der Veräußerungsgewinne und -verluste aus Immobilienfonds im Sinne des § 2 Absatz 9 InvStG wurde jedoch nicht angegeben (Anlage KAP-INV Ehefrau / Person B)."};
    // Same test for person B, on 1961601 against 1961501.
    static const List angabe = fields({"1961601"}, 1, 1), fehlt = fields({"1961501"}, 1, 1);
    pruefe(ctx, index, rule, kEinPunkt, present(ctx, allOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::Regel_KAP_I_EM_V_2018_101940012(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EM_V/Gewinne_aus_der_Veraeusserung_von_Investmentanteilen/Regel_KAP_I_EM_V_2018_101940012", kFehler, "101940012", "1941801",
                           "Es wurden Angaben zu Gewinnen und Verlusten aus der Veräußerung von Investmentanteilen an Auslands-Immobilienfonds, die nicht dem inländischen Steuerabzug unterlegen haben, getätigt. Bei den Einzelangaben zur Ermittlung der Veräußerungsgewinne und -verluste wurde jedoch keine Veräußerung eines Auslands-Immobilienfonds (Art des Investmentfonds \"4\") angegeben (Anlage KAP-INV steuerpflichtige Person / Ehemann / Person A)."};
    static const Fondsart art("4", {"1941801", "1941901", "1942001"}, "KAP_I_EM_R", "1943301");
    summeOhneFondsart(ctx, index, rule, art);
}

void R_quor_10_2018::Regel_KAP_I_EF_V_2018_101960012(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EF_V/Gewinne_aus_der_Veraeusserung_von_Investmentanteilen/Regel_KAP_I_EF_V_2018_101960012", kFehler, "101960012", "1961801",
                           "Es wurden Angaben zu Gewinnen und Verlusten aus der Veräußerung von Investmentanteilen an Auslands-Immobilienfonds, die nicht dem inländischen Steuerabzug unterlegen haben, getätigt. Bei den Einzelangaben zur Ermittlung der Veräußerungsgewinne und -verluste wurde jedoch keine Veräußerung eines Auslands-Immobilienfonds (Art des Investmentfonds \"4\") angegeben (Anlage KAP-INV Ehefrau / Person B)."};
    static const Fondsart art("4", {"1961801", "1961901", "1962001"}, "KAP_I_EF_R", "1963301");
    summeOhneFondsart(ctx, index, rule, art);
}

void R_quor_10_2018::Regel_KAP_I_EM_V_2018_101940013(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EM_V/Gewinne_aus_der_Veraeusserung_von_Investmentanteilen/Regel_KAP_I_EM_V_2018_101940013", kFehler, "101940013", "1941801",
                           "Bei den Einzelangaben zur Ermittlung der Veräußerungsgewinne und -verluste wurden Angaben zur Veräußerung von Auslands-Immobilienfonds (Art des Investmentfonds \"4\") gemacht. Die Summen der Veräußerungsgewinne und -verluste aus Auslands-Immobilienfonds, die nicht dem inländischen Steuerabzug unterlegen haben, fehlen jedoch (Anlage KAP-INV steuerpflichtige Person / Ehemann / Person A)."};
    // Reverse direction for type "4": a fund with type "4" and none of 1941801 to 1942001 filled
    // reports the error.
    static const Fondsart art("4", {"1941801", "1941901", "1942001"}, "KAP_I_EM_R", "1943301");
    fondsartOhneSumme(ctx, index, rule, art);
}

void R_quor_10_2018::Regel_KAP_I_EF_V_2018_101960013(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EF_V/Gewinne_aus_der_Veraeusserung_von_Investmentanteilen/Regel_KAP_I_EF_V_2018_101960013", kFehler, "101960013", "1961801",
                           "Bei den Einzelangaben zur Ermittlung der Veräußerungsgewinne und -verluste wurden Angaben zur Veräußerung von Auslands-Immobilienfonds (Art des Investmentfonds \"4\") gemacht. Die Summen der Veräußerungsgewinne und -verluste aus Auslands-Immobilienfonds, die nicht dem inländischen Steuerabzug unterlegen haben, fehlen jedoch (Anlage KAP-INV Ehefrau / Person B)."};
    // Person B twin of 101940013, with the same arguments as 101960012.
    static const Fondsart art("4", {"1961801", "1961901", "1962001"}, "KAP_I_EF_R", "1963301");
    fondsartOhneSumme(ctx, index, rule, art);
}

void R_quor_10_2018::Regel_KAP_I_EM_V_2018_101940014(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EM_V/Gewinne_aus_der_Veraeusserung_von_Investmentanteilen/Regel_KAP_I_EM_V_2018_101940014", kFehler, "101940014", "1941901",
                           "Es wurden Veräußerungsgewinne aus bestandsgeschützten Alt-Anteilen (§ 56 Absatz 6 Satz 1 Nummer 2 InvStG) an Auslands-Immobilienfonds angegeben, der Gesamtbetrag der Veräußerungsgewinne und -verluste aus Auslands-Immobilienfonds im Sinne des § 2 Absatz 9 InvStG wurde jedoch nicht angegeben (Anlage KAP-INV steuerpflichtige Person / Ehemann / Person A)."};
    // The second line of type "4" against its first line: 1941901 filled with 1941801 empty
    // reports the error.
    static const List angabe = fields({"1941901"}, 1, 1), fehlt = fields({"1941801"}, 1, 1);
    pruefe(ctx, index, rule, kEinPunkt, present(ctx, allOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::Regel_KAP_I_EF_V_2018_101960014(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EF_V/Gewinne_aus_der_Veraeusserung_von_Investmentanteilen/Regel_KAP_I_EF_V_2018_101960014", kFehler, "101960014", "1961901",
                           "Es wurden Veräußerungsgewinne aus bestandsgeschützten Alt-Anteilen (§ 56 Absatz 6 Satz 1 Nummer 2 InvStG) an Auslands-Immobilienfonds angegeben, der Gesamtbetrag der Veräußerungsgewinne und -verluste aus Auslands-Immobilienfonds im Sinne des § 2 Absatz 9 InvStG wurde jedoch nicht angegeben (Anlage KAP-INV Ehefrau / Person B)."};
    // Same test for person B, on 1961901 against 1961801.
    static const List angabe = fields({"1961901"}, 1, 1), fehlt = fields({"1961801"}, 1, 1);
    pruefe(ctx, index, rule, kEinPunkt, present(ctx, allOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::Regel_KAP_I_EM_V_2018_101940015(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EM_V/Gewinne_aus_der_Veraeusserung_von_Investmentanteilen/Regel_KAP_I_EM_V_2018_101940015", kFehler, "101940015", "1942101",
                           "Es wurden Angaben zu Gewinnen und Verlusten aus der Veräußerung von Investmentanteilen an sonstigen Investmentfonds, die nicht dem inländischen Steuerabzug unterlegen haben, getätigt. Bei den Einzelangaben zur Ermittlung der Veräußerungsgewinne und -verluste wurde jedoch keine Veräußerung eines sonstigen Investmentfonds (Art des Investmentfonds \"5\") angegeben (Anlage KAP-INV steuerpflichtige Person / Ehemann / Person A)."};
    static const Fondsart art("5", {"1942101", "1942201", "1942301"}, "KAP_I_EM_R", "1943301");
    summeOhneFondsart(ctx, index, rule, art);
}

void R_quor_10_2018::Regel_KAP_I_EF_V_2018_101960015(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EF_V/Gewinne_aus_der_Veraeusserung_von_Investmentanteilen/Regel_KAP_I_EF_V_2018_101960015", kFehler, "101960015", "1962101",
                           "Es wurden Angaben zu Gewinnen und Verlusten aus der Veräußerung von Investmentanteilen an sonstigen Investmentfonds, die nicht dem inländischen Steuerabzug unterlegen haben, getätigt. Bei den Einzelangaben zur Ermittlung der Veräußerungsgewinne und -verluste wurde jedoch keine Veräußerung eines sonstigen Investmentfonds (Art des Investmentfonds \"5\") angegeben (Anlage KAP-INV Ehefrau / Person B)."};
    static const Fondsart art("5", {"1962101", "1962201", "1962301"}, "KAP_I_EF_R", "1963301");
    summeOhneFondsart(ctx, index, rule, art);
}

void R_quor_10_2018::Regel_KAP_I_EM_V_2018_101940016(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EM_V/Gewinne_aus_der_Veraeusserung_von_Investmentanteilen/Regel_KAP_I_EM_V_2018_101940016", kFehler, "101940016", "1942101",
                           "Bei den Einzelangaben zur Ermittlung der Veräußerungsgewinne und -verluste wurden Angaben zur Veräußerung von sonstigen Investmentfonds (Art des Investmentfonds \"5\") gemacht. Die Summen der Veräußerungsgewinne und -verluste aus sonstigen Investmentfonds, die nicht dem inländischen Steuerabzug unterlegen haben, fehlen jedoch (Anlage KAP-INV steuerpflichtige Person / Ehemann / Person A)."};
    // Reverse direction for type "5", with the same arguments as 101940015.
    static const Fondsart art("5", {"1942101", "1942201", "1942301"}, "KAP_I_EM_R", "1943301");
    fondsartOhneSumme(ctx, index, rule, art);
}

void R_quor_10_2018::Regel_KAP_I_EF_V_2018_101960016(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EF_V/Gewinne_aus_der_Veraeusserung_von_Investmentanteilen/Regel_KAP_I_EF_V_2018_101960016", kFehler, "101960016", "1962101",
                           "Bei den Einzelangaben zur Ermittlung der Veräußerungsgewinne und -verluste wurden Angaben zur Veräußerung von sonstigen Investmentfonds (Art des Investmentfonds \"5\") gemacht. Die Summen der Veräußerungsgewinne und -verluste aus sonstigen Investmentfonds, die nicht dem inländischen Steuerabzug unterlegen haben, fehlen jedoch (Anlage KAP-INV Ehefrau / Person B)."};
    // Person B twin of 101940016, with the same arguments as 101960015.
    static const Fondsart art("5", {"1962101", "1962201", "1962301"}, "KAP_I_EF_R", "1963301");
    fondsartOhneSumme(ctx, index, rule, art);
}

void R_quor_10_2018::Regel_KAP_I_EM_V_2018_101940017(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EM_V/Gewinne_aus_der_Veraeusserung_von_Investmentanteilen/Regel_KAP_I_EM_V_2018_101940017", kFehler, "101940017", "1942201",
                           "Es wurden Veräußerungsgewinne aus bestandsgeschützten Alt-Anteilen (§ 56 Absatz 6 Satz 1 Nummer 2 InvStG) an sonstigen Investmentfonds angegeben, der Gesamtbetrag der Veräußerungsgewinne und -verluste aus sonstigen Investmentfonds wurde jedoch nicht angegeben (Anlage KAP-INV steuerpflichtige Person / Ehemann / Person A)."};
    // The second line of type "5" against its first line: 1942201 filled with 1942101 empty
    // reports the error.
    static const List angabe = fields({"1942201"}, 1, 1), fehlt = fields({"1942101"}, 1, 1);
    pruefe(ctx, index, rule, kEinPunkt, present(ctx, allOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::Regel_KAP_I_EF_V_2018_101960017(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EF_V/Gewinne_aus_der_Veraeusserung_von_Investmentanteilen/Regel_KAP_I_EF_V_2018_101960017", kFehler, "101960017", "1962201",
                           "Es wurden Veräußerungsgewinne aus bestandsgeschützten Alt-Anteilen (§ 56 Absatz 6 Satz 1 Nummer 2 InvStG) an sonstigen Investmentfonds angegeben, der Gesamtbetrag der Veräußerungsgewinne und -verluste aus sonstigen Investmentfonds wurde jedoch nicht angegeben (Anlage KAP-INV Ehefrau / Person B)."};
    // Same test for person B, on 1962201 against 1962101.
    static const List angabe = fields({"1962201"}, 1, 1), fehlt = fields({"1962101"}, 1, 1);
    pruefe(ctx, index, rule, kEinPunkt, present(ctx, allOf(angabe), noneOf(fehlt)));
}

} // namespace quor_10_2018
