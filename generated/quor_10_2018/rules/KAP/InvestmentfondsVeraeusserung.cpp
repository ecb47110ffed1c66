// The detail pages of the investment-fund supplement (KAP_I_EM_R of person A, KAP_I_EF_R of
// person B): one instance per fund sold (1 to 999) with its identity, sale price, costs and the
// gain. The person-B twin of a rule names person B's fields (the person-A id plus 20000) and
// form; the person text is part of each message.

#include <string>
#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/KAP/Pruefung.h"

namespace quor_10_2018 {

using namespace kit;
using namespace kapaus;

namespace {

// Each fund of the form (1..min(I, 999)), row 1, narrowed.
constexpr Raum kJeFonds{upTo(999), only(1), true};

// The gain computation of one fund: sale price (line 35), acquisition costs (36), sale costs
// (37), the stated gain (38) and the gain of shares acquired before 2009 (39).
struct Gewinnermittlung {
    RtIdentifierTemplate preis, anschaffung, kosten, gewinn, altanteile;
    List gewinnListe, posten, altanteileListe;
    Gewinnermittlung(const char* p, const char* a, const char* k, const char* g, const char* alt)
        : preis(field(p, i, 1)), anschaffung(field(a, i, 1)), kosten(field(k, i, 1)), gewinn(field(g, i, 1)),
          altanteile(field(alt, i, 1)), gewinnListe(fields({g}, i, 1)), posten(fields({p, a, k}, i, 1)),
          altanteileListe(fields({alt}, i, 1)) {}
};

// The stated gain differs from the sale price less the acquisition and the sale costs (absent
// costs count as 0). The right-hand side is read first, its terms from the last to the first,
// and computed exactly; no tolerance.
void gewinnWeichtAb(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                    const Gewinnermittlung& g) {
    pruefe(ctx, index, rule, kJeFonds, [&](const IterationState& p) {
        // Presence is tested on the single-field lists, while the values below are read through
        // the templates. Both must point to the same ids, which the shared Gewinnermittlung
        // guarantees.
        if (!holds(ctx.allPresent(p, g.gewinnListe)) || !holds(ctx.anyPresent(p, g.posten))) return false;
        const ZRVRationalNumber kosten = ctx.getNumber(p, g.kosten);
        const ZRVRationalNumber anschaffung = ctx.getNumber(p, g.anschaffung);
        const ZRVRationalNumber preis = ctx.getNumber(p, g.preis);
        // The terms are subtracted left to right as rational numbers, so cents are kept without
        // rounding. A loss comes out negative, for example 500 - 600 - 10 = -110, and is compared
        // like any other value.
        const ZRVRationalNumber errechnet = preis - anschaffung - kosten;
        // kNe is a strict inequality with no tolerance, so a difference of a single cent counts as
        // a mismatch.
        return holds(ctx.compareNumbers(kNe, ctx.getNumber(p, g.gewinn), errechnet));
    });
}

// The gain of old shares (line 39) without the stated gain, or different from it (line 39, the
// right operand, read first).
void altanteileWeichenAb(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                         const Gewinnermittlung& g) {
    pruefe(ctx, index, rule, kJeFonds, [&](const IterationState& p) {
        if (holds(ctx.allPresent(p, g.altanteileListe)) && holds(ctx.nonePresent(p, g.gewinnListe))) return true;
        if (!holds(ctx.allPresent(p, g.altanteileListe)) || !holds(ctx.allPresent(p, g.gewinnListe))) return false;
        const ZRVRationalNumber alt = ctx.getNumber(p, g.altanteile);
        return holds(ctx.compareNumbers(kNe, ctx.getNumber(p, g.gewinn), alt));
    });
}

} // namespace

// Any one of the four identity entries present, while the sale price 1943501 is absent, is the
// case that matches the message. Entering only the fund name is enough to require a price.
void R_quor_10_2018::Regel_KAP_I_EM_R_2018_101940018(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EM_R/Ermittlung_der_Veraeusserungsgewinne/Regel_KAP_I_EM_R_2018_101940018", kFehler, "101940018", "1943101",
                           "Bei der Ermittlung der Gewinne und Verluste aus der Veräußerung von Investmentanteilen, die nicht dem inländischen Steuerabzug unterlegen haben, wurden allgemeine Angaben zum Fonds gemacht, der Veräußerungspreis wurde jedoch nicht angegeben ($#0$. Investmentfonds, Anlage KAP-INV steuerpflichtige Person / Ehemann / Person A)."};
    // The four ids are ISIN, name, type and number of shares, as the rules 101940019 to 101940022
    // below show. They are kept in one list so that anyOf triggers on the first one filled.
    static const List angabe = fields({"1943101", "1943201", "1943301", "1943401"}, i, 1), fehlt = fields({"1943501"}, i, 1);
    pruefe(ctx, index, rule, kJeFonds, present(ctx, anyOf(angabe), noneOf(fehlt)));
}

// This is the person-B twin of 101940018. Every id is shifted by 20000, and the form and message
// text are KAP_I_EF_R / Person B.
void R_quor_10_2018::Regel_KAP_I_EF_R_2018_101960018(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EF_R/Ermittlung_der_Veraeusserungsgewinne/Regel_KAP_I_EF_R_2018_101960018", kFehler, "101960018", "1963101",
                           "Bei der Ermittlung der Gewinne und Verluste aus der Veräußerung von Investmentanteilen, die nicht dem inländischen Steuerabzug unterlegen haben, wurden allgemeine Angaben zum Fonds gemacht, der Veräußerungspreis wurde jedoch nicht angegeben ($#0$. Investmentfonds, Anlage KAP-INV Ehefrau / Person B)."};
    static const List angabe = fields({"1963101", "1963201", "1963301", "1963401"}, i, 1), fehlt = fields({"1963501"}, i, 1);
    pruefe(ctx, index, rule, kJeFonds, present(ctx, anyOf(angabe), noneOf(fehlt)));
}

// Sale costs 1943701 are not in this set. Only price, acquisition costs and gain must appear
// together, and costs are checked on their own by 101940024.
void R_quor_10_2018::Regel_KAP_I_EM_R_2018_101940023(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EM_R/Ermittlung_der_Veraeusserungsgewinne/Regel_KAP_I_EM_R_2018_101940023", kFehler, "101940023", "1943501",
                           "Bei der Ermittlung der Gewinne und Verluste aus der Veräußerung von Investmentanteilen, die nicht dem inländischen Steuerabzug unterlegen haben, sind der Veräußerungspreis, die Anschaffungskosten und der Veräußerungsgewinn/-verlust gemeinsam anzugeben ($#0$. Investmentfonds, Anlage KAP-INV steuerpflichtige Person / Ehemann / Person A)."};
    static const List preisKostenGewinn = fields({"1943501", "1943601", "1943801"}, i, 1);
    // partlyOf covers a fund where some, but not all, of the three fields are filled. Per the
    // message, all three belong together.
    pruefe(ctx, index, rule, kJeFonds, present(ctx, partlyOf(preisKostenGewinn)));
}

// This is the person-B twin of 101940023 and uses ids 1963501, 1963601 and 1963801.
void R_quor_10_2018::Regel_KAP_I_EF_R_2018_101960023(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EF_R/Ermittlung_der_Veraeusserungsgewinne/Regel_KAP_I_EF_R_2018_101960023", kFehler, "101960023", "1963501",
                           "Bei der Ermittlung der Gewinne und Verluste aus der Veräußerung von Investmentanteilen, die nicht dem inländischen Steuerabzug unterlegen haben, sind der Veräußerungspreis, die Anschaffungskosten und der Veräußerungsgewinn/-verlust gemeinsam anzugeben ($#0$. Investmentfonds, Anlage KAP-INV Ehefrau / Person B)."};
    static const List preisKostenGewinn = fields({"1963501", "1963601", "1963801"}, i, 1);
    pruefe(ctx, index, rule, kJeFonds, present(ctx, partlyOf(preisKostenGewinn)));
}

// Sale costs without a sale price match the message. The reverse case, a price without costs, is
// accepted, because costs are optional in the gain computation.
void R_quor_10_2018::Regel_KAP_I_EM_R_2018_101940024(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EM_R/Ermittlung_der_Veraeusserungsgewinne/Regel_KAP_I_EM_R_2018_101940024", kFehler, "101940024", "1943701",
                           "Bei der Ermittlung der Gewinne und Verluste aus der Veräußerung von Investmentanteilen, die nicht dem inländischen Steuerabzug unterlegen haben, wurden Veräußerungskosten angegeben, es fehlt jedoch die Angabe des Veräußerungspreises ($#0$. Investmentfonds, Anlage KAP-INV steuerpflichtige Person / Ehemann / Person A)."};
    static const List angabe = fields({"1943701"}, i, 1), fehlt = fields({"1943501"}, i, 1);
    pruefe(ctx, index, rule, kJeFonds, present(ctx, allOf(angabe), noneOf(fehlt)));
}

// This is the person-B twin of 101940024, covering costs 1963701 without price 1963501.
void R_quor_10_2018::Regel_KAP_I_EF_R_2018_101960024(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EF_R/Ermittlung_der_Veraeusserungsgewinne/Regel_KAP_I_EF_R_2018_101960024", kFehler, "101960024", "1963701",
                           "Bei der Ermittlung der Gewinne und Verluste aus der Veräußerung von Investmentanteilen, die nicht dem inländischen Steuerabzug unterlegen haben, wurden Veräußerungskosten angegeben, es fehlt jedoch die Angabe des Veräußerungspreises ($#0$. Investmentfonds, Anlage KAP-INV Ehefrau / Person B)."};
    static const List angabe = fields({"1963701"}, i, 1), fehlt = fields({"1963501"}, i, 1);
    pruefe(ctx, index, rule, kJeFonds, present(ctx, allOf(angabe), noneOf(fehlt)));
}

// The equality of the gain computation is checked for each fund. The arithmetic and the presence
// guard are in gewinnWeichtAb.
void R_quor_10_2018::Regel_KAP_I_EM_R_2018_101940025(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EM_R/Ermittlung_der_Veraeusserungsgewinne/Regel_KAP_I_EM_R_2018_101940025", kFehler, "101940025", "1943801",
                           "Bei den Gewinnen und Verlusten aus der Veräußerung von Investmentanteilen, die nicht dem inländischen Steuerabzug unterlegen haben, entspricht der Veräußerungsgewinn/-verlust nicht dem Veräußerungspreis abzüglich der Anschaffungskosten und der Veräußerungskosten ($#0$. Investmentfonds, Anlage KAP-INV steuerpflichtige Person / Ehemann / Person A)."};
    // The arguments follow the constructor order price, acquisition, costs, gain, old shares.
    // Swapping two ids would change the formula silently. The static is built on the first call
    // and reused for every later call and every fund.
    static const Gewinnermittlung g("1943501", "1943601", "1943701", "1943801", "1944001");
    gewinnWeichtAb(ctx, index, rule, g);
}

// This is the person-B twin of 101940025. It keeps its own static Gewinnermittlung with the
// 1963xxx/1964001 ids.
void R_quor_10_2018::Regel_KAP_I_EF_R_2018_101960025(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EF_R/Ermittlung_der_Veraeusserungsgewinne/Regel_KAP_I_EF_R_2018_101960025", kFehler, "101960025", "1963801",
                           "Bei den Gewinnen und Verlusten aus der Veräußerung von Investmentanteilen, die nicht dem inländischen Steuerabzug unterlegen haben, entspricht der Veräußerungsgewinn/-verlust nicht dem Veräußerungspreis abzüglich der Anschaffungskosten und der Veräußerungskosten ($#0$. Investmentfonds, Anlage KAP-INV Ehefrau / Person B)."};
    // The order is the same as for person A, with each id shifted by 20000.
    static const Gewinnermittlung g("1963501", "1963601", "1963701", "1963801", "1964001");
    gewinnWeichtAb(ctx, index, rule, g);
}

void R_quor_10_2018::Regel_KAP_I_EM_R_2018_101940029(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EM_R/Ermittlung_der_Veraeusserungsgewinne/Regel_KAP_I_EM_R_2018_101940029", kFehler, "101940029", "1944001",
                           "Bei den Gewinnen aus der Veräußerung von Investmentanteilen, die nicht dem inländischen Steuerabzug unterlegen haben, entspricht der Veräußerungsgewinn/-verlust für vor dem 1.1.2009 angeschaffte Anteile laut Zeile 39 nicht dem in Zeile 38 ermittelten Veräußerungsgewinn/-verlust. Wenn im Rahmen eines Veräußerungsvorgangs Anteile mit unterschiedlichen Anschaffungszeitpunkten veräußert wurden, erfassen Sie diese bitte jeweils als eigenen Investmentfonds ($#0$. Investmentfonds, Anlage KAP-INV steuerpflichtige Person / Ehemann / Person A)."};
    // The ids are the same as in 101940025, but this function holds a separate static instance. A
    // change to one rule's ids does not reach the other.
    static const Gewinnermittlung g("1943501", "1943601", "1943701", "1943801", "1944001");
    altanteileWeichenAb(ctx, index, rule, g);
}

void R_quor_10_2018::Regel_KAP_I_EF_R_2018_101960029(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EF_R/Ermittlung_der_Veraeusserungsgewinne/Regel_KAP_I_EF_R_2018_101960029", kFehler, "101960029", "1964001",
                           "Bei den Gewinnen aus der Veräußerung von Investmentanteilen, die nicht dem inländischen Steuerabzug unterlegen haben, entspricht der Veräußerungsgewinn/-verlust für vor dem 1.1.2009 angeschaffte Anteile laut Zeile 39 nicht dem in Zeile 38 ermittelten Veräußerungsgewinn/-verlust. Wenn im Rahmen eines Veräußerungsvorgangs Anteile mit unterschiedlichen Anschaffungszeitpunkten veräußert wurden, erfassen Sie diese bitte jeweils als eigenen Investmentfonds ($#0$. Investmentfonds, Anlage KAP-INV Ehefrau / Person B)."};
    static const Gewinnermittlung g("1963501", "1963601", "1963701", "1963801", "1964001");
    altanteileWeichenAb(ctx, index, rule, g);
}

void R_quor_10_2018::Regel_KAP_I_EM_R_2018_101940030(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EM_R/Ermittlung_der_Veraeusserungsgewinne/Regel_KAP_I_EM_R_2018_101940030", kFehler, "101940030", "1944001",
                           "Bei den Angaben zum $#0$. Investmentfonds wurde sowohl der Veräußerungsgewinn für vor dem 1.1.2009 angeschaffte Anteile, als auch der fiktive Veräußerungsgewinn zum 31.12.2017 für nach dem 31.12.2008 und vor dem 1.1.2018 angeschaffte Anteile angegeben. Wenn im Rahmen eines Veräußerungsvorgangs Anteile mit unterschiedlichen Anschaffungszeitpunkten veräußert wurden, führen Sie bitte die Ermittlung der Veräußerungsgewinne getrennt durch erfassen Sie diese bitte jeweils als eigenen Investmentfonds ($#0$. Investmentfonds, Anlage KAP-INV steuerpflichtige Person / Ehemann / Person A)."};
    // Both ids must be present for allOf to match. Either one alone is accepted by this rule.
    static const List beideGewinne = fields({"1944001", "1944101"}, i, 1);
    pruefe(ctx, index, rule, kJeFonds, present(ctx, allOf(beideGewinne)));
}

// This is the person-B twin of 101940030, with 1964001 and 1964101.
void R_quor_10_2018::Regel_KAP_I_EF_R_2018_101960030(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EF_R/Ermittlung_der_Veraeusserungsgewinne/Regel_KAP_I_EF_R_2018_101960030", kFehler, "101960030", "1964001",
                           "Bei den Angaben zum $#0$. Investmentfonds wurde sowohl der Veräußerungsgewinn für vor dem 1.1.2009 angeschaffte Anteile, als auch der fiktive Veräußerungsgewinn zum 31.12.2017 für nach dem 31.12.2008 und vor dem 1.1.2018 angeschaffte Anteile angegeben. Wenn im Rahmen eines Veräußerungsvorgangs Anteile mit unterschiedlichen Anschaffungszeitpunkten veräußert wurden, führen Sie bitte die Ermittlung der Veräußerungsgewinne getrennt durch erfassen Sie diese bitte jeweils als eigenen Investmentfonds ($#0$. Investmentfonds, Anlage KAP-INV Ehefrau / Person B)."};
    static const List beideGewinne = fields({"1964001", "1964101"}, i, 1);
    pruefe(ctx, index, rule, kJeFonds, present(ctx, allOf(beideGewinne)));
}

void R_quor_10_2018::Regel_KAP_I_EM_R_2018_101940031(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EM_R/Ermittlung_der_Veraeusserungsgewinne/Regel_KAP_I_EM_R_2018_101940031", kFehler, "101940031", "1944101",
                           "Bei den Gewinnen aus der Veräußerung von Investmentanteilen, die nicht dem inländischen Steuerabzug unterlegen haben, wurde der fiktive Veräußerungsgewinn zum 31.12.2017 für nach dem 31.12.2008 und vor dem 1.1.2018 angeschaffte Anteile angegeben. Bitte machen Sie auch Angaben zur Ermittlung des Veräußerungsgewinns ($#0$. Investmentfonds, Anlage KAP-INV steuerpflichtige Person / Ehemann / Person A)."};
    static const List angabe = fields({"1944101"}, i, 1), fehlt = fields({"1943801"}, i, 1);
    pruefe(ctx, index, rule, kJeFonds, present(ctx, allOf(angabe), noneOf(fehlt)));
}

// This is the person-B twin of 101940031.
void R_quor_10_2018::Regel_KAP_I_EF_R_2018_101960031(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EF_R/Ermittlung_der_Veraeusserungsgewinne/Regel_KAP_I_EF_R_2018_101960031", kFehler, "101960031", "1964101",
                           "Bei den Gewinnen aus der Veräußerung von Investmentanteilen, die nicht dem inländischen Steuerabzug unterlegen haben, wurde der fiktive Veräußerungsgewinn zum 31.12.2017 für nach dem 31.12.2008 und vor dem 1.1.2018 angeschaffte Anteile angegeben. Bitte machen Sie auch Angaben zur Ermittlung des Veräußerungsgewinns ($#0$. Investmentfonds, Anlage KAP-INV Ehefrau / Person B)."};
    static const List angabe = fields({"1964101"}, i, 1), fehlt = fields({"1963801"}, i, 1);
    pruefe(ctx, index, rule, kJeFonds, present(ctx, allOf(angabe), noneOf(fehlt)));
}

// The ISIN 1943101 must be present whenever the form instance exists. This is stricter than
// 101940018, which only requires a price once some identity entry is given.
void R_quor_10_2018::Regel_KAP_I_EM_R_2018_101940019(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EM_R/Ermittlung_der_Veraeusserungsgewinne/Regel_KAP_I_EM_R_2018_101940019", kFehler, "101940019", "1943101",
                           "Bei der Ermittlung der Gewinne und Verluste aus der Veräußerung von Investmentanteilen, die nicht dem inländischen Steuerabzug unterlegen haben, ist die ISIN des Investmentfonds anzugeben ($#0$. Investmentfonds, Anlage KAP-INV steuerpflichtige Person / Ehemann / Person A)."};
    // The form name is held in a static string so that it is built only once. It is combined with
    // the current fund index i.
    static const std::string form = "KAP_I_EM_R";
    static const List angabe = fields({"1943101"}, i, 1);
    // formPresent(form, i) ties the check to the instance being iterated, so an unused instance
    // number is not reported for a missing ISIN.
    pruefe(ctx, index, rule, kJeFonds, present(ctx, formPresent(form, i), noneOf(angabe)));
}

// This is the person-B twin of 101940019 for form KAP_I_EF_R and field 1963101.
void R_quor_10_2018::Regel_KAP_I_EF_R_2018_101960019(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EF_R/Ermittlung_der_Veraeusserungsgewinne/Regel_KAP_I_EF_R_2018_101960019", kFehler, "101960019", "1963101",
                           "Bei der Ermittlung der Gewinne und Verluste aus der Veräußerung von Investmentanteilen, die nicht dem inländischen Steuerabzug unterlegen haben, ist die ISIN des Investmentfonds anzugeben ($#0$. Investmentfonds, Anlage KAP-INV Ehefrau / Person B)."};
    static const std::string form = "KAP_I_EF_R";
    static const List angabe = fields({"1963101"}, i, 1);
    pruefe(ctx, index, rule, kJeFonds, present(ctx, formPresent(form, i), noneOf(angabe)));
}

// The fund name 1943201 is required for each existing instance. The structure is identical to the
// ISIN rule.
void R_quor_10_2018::Regel_KAP_I_EM_R_2018_101940020(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EM_R/Ermittlung_der_Veraeusserungsgewinne/Regel_KAP_I_EM_R_2018_101940020", kFehler, "101940020", "1943201",
                           "Bei der Ermittlung der Gewinne und Verluste aus der Veräußerung von Investmentanteilen, die nicht dem inländischen Steuerabzug unterlegen haben, ist die Fondsbezeichnung des Investmentfonds anzugeben ($#0$. Investmentfonds, Anlage KAP-INV steuerpflichtige Person / Ehemann / Person A)."};
    static const std::string form = "KAP_I_EM_R";
    static const List angabe = fields({"1943201"}, i, 1);
    pruefe(ctx, index, rule, kJeFonds, present(ctx, formPresent(form, i), noneOf(angabe)));
}

// This is the person-B twin of 101940020, for field 1963201.
void R_quor_10_2018::Regel_KAP_I_EF_R_2018_101960020(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EF_R/Ermittlung_der_Veraeusserungsgewinne/Regel_KAP_I_EF_R_2018_101960020", kFehler, "101960020", "1963201",
                           "Bei der Ermittlung der Gewinne und Verluste aus der Veräußerung von Investmentanteilen, die nicht dem inländischen Steuerabzug unterlegen haben, ist die Fondsbezeichnung des Investmentfonds anzugeben ($#0$. Investmentfonds, Anlage KAP-INV Ehefrau / Person B)."};
    static const std::string form = "KAP_I_EF_R";
    static const List angabe = fields({"1963201"}, i, 1);
    pruefe(ctx, index, rule, kJeFonds, present(ctx, formPresent(form, i), noneOf(angabe)));
}

// The fund type 1943301 is required for each existing instance.
void R_quor_10_2018::Regel_KAP_I_EM_R_2018_101940021(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EM_R/Ermittlung_der_Veraeusserungsgewinne/Regel_KAP_I_EM_R_2018_101940021", kFehler, "101940021", "1943301",
                           "Bei der Ermittlung der Gewinne und Verluste aus der Veräußerung von Investmentanteilen, die nicht dem inländischen Steuerabzug unterlegen haben, ist die Art des Investmentfonds anzugeben ($#0$. Investmentfonds, Anlage KAP-INV steuerpflichtige Person / Ehemann / Person A)."};
    static const std::string form = "KAP_I_EM_R";
    static const List angabe = fields({"1943301"}, i, 1);
    pruefe(ctx, index, rule, kJeFonds, present(ctx, formPresent(form, i), noneOf(angabe)));
}

// This is the person-B twin of 101940021, for field 1963301.
void R_quor_10_2018::Regel_KAP_I_EF_R_2018_101960021(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EF_R/Ermittlung_der_Veraeusserungsgewinne/Regel_KAP_I_EF_R_2018_101960021", kFehler, "101960021", "1963301",
                           "Bei der Ermittlung der Gewinne und Verluste aus der Veräußerung von Investmentanteilen, die nicht dem inländischen Steuerabzug unterlegen haben, ist die Art des Investmentfonds anzugeben ($#0$. Investmentfonds, Anlage KAP-INV Ehefrau / Person B)."};
    static const std::string form = "KAP_I_EF_R";
    static const List angabe = fields({"1963301"}, i, 1);
    pruefe(ctx, index, rule, kJeFonds, present(ctx, formPresent(form, i), noneOf(angabe)));
}

// The number of shares sold, 1943401, is required for each existing instance.
void R_quor_10_2018::Regel_KAP_I_EM_R_2018_101940022(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EM_R/Ermittlung_der_Veraeusserungsgewinne/Regel_KAP_I_EM_R_2018_101940022", kFehler, "101940022", "1943401",
                           "Bei der Ermittlung der Gewinne und Verluste aus der Veräußerung von Investmentanteilen, die nicht dem inländischen Steuerabzug unterlegen haben, ist die Anzahl der veräußerten Anteile anzugeben ($#0$. Investmentfonds, Anlage KAP-INV steuerpflichtige Person / Ehemann / Person A)."};
    static const std::string form = "KAP_I_EM_R";
    static const List angabe = fields({"1943401"}, i, 1);
    pruefe(ctx, index, rule, kJeFonds, present(ctx, formPresent(form, i), noneOf(angabe)));
}

// This is the person-B twin of 101940022, for field 1963401.
void R_quor_10_2018::Regel_KAP_I_EF_R_2018_101960022(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EF_R/Ermittlung_der_Veraeusserungsgewinne/Regel_KAP_I_EF_R_2018_101960022", kFehler, "101960022", "1963401",
                           "Bei der Ermittlung der Gewinne und Verluste aus der Veräußerung von Investmentanteilen, die nicht dem inländischen Steuerabzug unterlegen haben, ist die Anzahl der veräußerten Anteile anzugeben ($#0$. Investmentfonds, Anlage KAP-INV Ehefrau / Person B)."};
    static const std::string form = "KAP_I_EF_R";
    static const List angabe = fields({"1963401"}, i, 1);
    pruefe(ctx, index, rule, kJeFonds, present(ctx, formPresent(form, i), noneOf(angabe)));
}

// This is the only rule here that does not iterate kJeFonds. It passes the form name to
// nummerierungsluecke, which judges the instance numbering as a whole. Per the message, its case
// is funds that are not numbered consecutively. Its message therefore has no fund placeholder.
void R_quor_10_2018::Regel_KAP_I_EM_R_2018_101940032(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EM_R/Ermittlung_der_Veraeusserungsgewinne/Regel_KAP_I_EM_R_2018_101940032", kFehler, "101940032", "1943101",
                           "Die auf der Anlage KAP-INV angegebenen Investmentfonds wurden nicht korrekt fortlaufend durchnummeriert (steuerpflichtige Person / Ehemann / Person A)."};
    static const std::string form = "KAP_I_EM_R";
    nummerierungsluecke(ctx, index, rule, form);
}

// This is the person-B twin of 101940032, with the same helper and form KAP_I_EF_R.
void R_quor_10_2018::Regel_KAP_I_EF_R_2018_101960032(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/KAP_I_EF_R/Ermittlung_der_Veraeusserungsgewinne/Regel_KAP_I_EF_R_2018_101960032", kFehler, "101960032", "1963101",
                           "Die auf der Anlage KAP-INV angegebenen Investmentfonds wurden nicht korrekt fortlaufend durchnummeriert (Ehefrau / Person B)."};
    static const std::string form = "KAP_I_EF_R";
    nummerierungsluecke(ctx, index, rule, form);
}

} // namespace quor_10_2018
