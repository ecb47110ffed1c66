// Cross-border commuters: the wage block in its CHF and EUR columns and the receiving tax office.

#include <initializer_list>
#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/N_GRE/NGre.h"

namespace quor_10_2018 {

using namespace kit;
using namespace ngre;

namespace {

// One amount column (CHF or EUR) of one person's wage block, the amounts in the order of the
// form's lines.
struct Spalte {
    Feld brutto;                    // gross wage (line 5)
    List steuerfrei;                // tax-free receipts contained in it (lines 6 to 13)
    Feld verbleibend;               // gross wage less tax-free receipts (line 14)
    Feld lohn;                      // taxable wage (line 20)
    List bruttoUndSteuerfrei;       // lines 5 to 13
    List bruttoUndSteuerpflichtig;  // line 5 and the taxable receipts and contributions (lines 15 to 19)
    List alleBetraege;              // lines 5 to 13 and 15 to 19
    // Members are initialized in declaration order. The three combined lists read brutto,
    // steuerfrei and bruttoUndSteuerfrei, so those must stay declared above them. The taxable ids
    // arrive as a second initializer list and are turned into fields twice, once for each combined
    // list that contains them.
    Spalte(const char* b, std::initializer_list<const char*> frei, const char* v,
           std::initializer_list<const char*> pflichtig, const char* l)
        : brutto(b, i, 1), steuerfrei(fields(frei, i, 1)), verbleibend(v, i, 1), lohn(l, i, 1),
          bruttoUndSteuerfrei(concat(brutto.liste, steuerfrei)),
          bruttoUndSteuerpflichtig(concat(brutto.liste, fields(pflichtig, i, 1))),
          alleBetraege(concat(bruttoUndSteuerfrei, fields(pflichtig, i, 1))) {}
};

// The columns, CHF and EUR, of each person.
const Spalte& chfPersonA() {
    // Built on the first call and then shared by every rule that reads person A's CHF column.
    // Person A ids begin with 022, and in this column every amount sits at the same position as
    // its EUR counterpart.
    static const Spalte s{"0220601", {"0220801", "0220901", "0221001", "0220903", "0221101", "0221105", "0221203", "0221302"},
                          "0221401", {"0221601", "0221701", "0221703", "0221902", "0221603", "0221705"}, "0222201"};
    return s;
}
const Spalte& eurPersonA() {
    // Every EUR id is the matching CHF id plus one, in the same order (0220801 and 0220802,
    // 0221601 and 0221602), so the two columns line up position by position.
    static const Spalte s{"0220602", {"0220802", "0220902", "0221002", "0220904", "0221102", "0221106", "0221204", "0221303"},
                          "0221402", {"0221602", "0221702", "0221704", "0221903", "0221604", "0221706"}, "0222202"};
    return s;
}
const Spalte& chfPersonB() {
    // Person B repeats person A's layout with the third digit 2 replaced by 3; for example,
    // 0220601 becomes 0230601.
    static const Spalte s{"0230601", {"0230801", "0230901", "0231001", "0230903", "0231101", "0231105", "0231203", "0231302"},
                          "0231401", {"0231601", "0231701", "0231703", "0231902", "0231603", "0231705"}, "0232201"};
    return s;
}
const Spalte& eurPersonB() {
    // Person B's EUR column: person B's CHF ids plus one.
    static const Spalte s{"0230602", {"0230802", "0230902", "0231002", "0230904", "0231102", "0231106", "0231204", "0231303"},
                          "0231402", {"0231602", "0231702", "0231704", "0231903", "0231604", "0231706"}, "0232202"};
    return s;
}

// The header's federal tax-office number does not begin with 28 (Baden-Wuerttemberg), asked for
// every instance of `form` with data among 1..9, whatever the run's largest instance.
void finanzamtAusserhalbBadenWuerttemberg(MainValidatorController& ctx, const std::vector<int>& index,
                                          const Rule& rule, const char* form) {
    // Both statics are built once and shared by the two callers, nGreRegel_07275 and
    // nGreRegel_07276. The tax-office field is always read with the arguments 1, 1, whichever form
    // is checked.
    static const RtIdentifierTemplate finanzamt = field("Bundesfinanzamtsnummer", 1, 1);
    static const ZRVRationalNumber badenWuerttemberg("28");
    // The lambda runs for each instance p of `form` in between(1, kInstanzen). The && tests the
    // group's data first, so the tax-office prefix is read only for instances that have data. The
    // number from the first two characters is compared with 28: a number beginning 91 raises the
    // rule, and one beginning 28 does not.
    pruefeJeAnlage(ctx, index, rule, form, between(1, kInstanzen), [&](const IterationState& p) {
        return holds(groupInstancePresent(ctx, p, form, i)) &&
               holds(ctx.compareNumbers(kNe, substringNumber(ctx, p, finanzamt, 0, 2), badenWuerttemberg));
    });
}

// A description without an amount in either column, or, failing that, an amount without the
// description.
void beschreibungUndBetrag(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                           const List& beschreibung, const List& betraege) {
    // Each branch pairs the single description field with both amount fields: a description with
    // neither amount, or no description with at least one amount. A description with only the EUR
    // amount meets neither branch and passes.
    pruefe(ctx, index, rule, only(1), [&](const IterationState& p) {
        return (holds(ctx.allPresent(p, beschreibung)) && holds(ctx.nonePresent(p, betraege))) ||
               (holds(ctx.nonePresent(p, beschreibung)) && holds(ctx.anyPresent(p, betraege)));
    });
}

// The remaining amount differs from the gross wage less the tax-free receipts.
void verbleibenderBetragFalsch(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                               const Spalte& s) {
    pruefe(ctx, index, rule, only(1), [&](const IterationState& p) {
        // The arithmetic runs only when the remaining amount is given and at least one of gross
        // wage or tax-free receipts is present. The other presence cases return false here because
        // the _fehlt and _erklaert rules report them.
        if (!holds(ctx.allPresent(p, s.verbleibend.liste)) || !holds(ctx.anyPresent(p, s.bruttoUndSteuerfrei)))
            return false;
        // Example: gross 50000 with tax-free receipts 3000 and 2000 gives frei 5000 and differenz
        // 45000. A stated remaining amount of 45500 raises the rule, and 45000 passes.
        const ZRVRationalNumber frei = ctx.getSumme(p, s.steuerfrei);
        const ZRVRationalNumber differenz = ctx.getNumber(p, s.brutto.wert) - frei;
        return holds(ctx.compareNumbers(kNe, ctx.getNumber(p, s.verbleibend.wert), differenz));
    });
}

// The taxable wage differs from the gross wage and taxable receipts less the tax-free receipts.
void steuerpflichtigerLohnFalsch(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                                 const Spalte& s) {
    pruefe(ctx, index, rule, only(1), [&](const IterationState& p) {
        if (!holds(ctx.allPresent(p, s.lohn.liste)) || !holds(ctx.anyPresent(p, s.alleBetraege))) return false;
        const ZRVRationalNumber frei = ctx.getSumme(p, s.steuerfrei);
        const ZRVRationalNumber differenz = ctx.getSumme(p, s.bruttoUndSteuerpflichtig) - frei;
        return holds(ctx.compareNumbers(kNe, ctx.getNumber(p, s.lohn.wert), differenz));
    });
}

// Reduced-rate receipts without a taxable wage, the CHF pair first, then the EUR pair.
void ermaessigtOhneLohn(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                        const List& ermaessigtChf, const List& lohnChf, const List& ermaessigtEur,
                        const List& lohnEur) {
    pruefe(ctx, index, rule, only(1), [&](const IterationState& p) {
        // The currencies are judged separately. A CHF reduced-rate amount with only a EUR taxable
        // wage still raises the rule through the first branch.
        return (holds(ctx.allPresent(p, ermaessigtChf)) && holds(ctx.nonePresent(p, lohnChf))) ||
               (holds(ctx.allPresent(p, ermaessigtEur)) && holds(ctx.nonePresent(p, lohnEur)));
    });
}

} // namespace

void R_quor_10_2018::nGreRegel_07275(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Angaben_zum_Arbeitslohn/nGreRegel_07275", kFehler, "910001", "0220601",
                           "Die Anlage N-Gre zur ESt-Erklärung von Grenzgängern gilt nur zur Abgabe bei Finanzämtern in Baden-Württemberg. Liegt Ihr zuständiges Finanzamt in einem anderen Bundesland, so nutzen Sie bitte die Erklärungsmöglichkeiten für Grenzgänger auf der regulären Anlage N."};
    // Person A's form; both persons share the helper, so only the rule and the form name differ.
    finanzamtAusserhalbBadenWuerttemberg(ctx, index, rule, "N_GRE_EM");
}

void R_quor_10_2018::nGreRegel_07276(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Angaben_zum_Arbeitslohn/nGreRegel_07276", kFehler, "910006", "0230601",
                           "Die Anlage N-Gre zur ESt-Erklärung von Grenzgängern gilt nur zur Abgabe bei Finanzämtern in Baden-Württemberg. Liegt Ihr zuständiges Finanzamt in einem anderen Bundesland, so nutzen Sie bitte die Erklärungsmöglichkeiten für Grenzgänger auf der regulären Anlage N."};
    // Person B's form, checked by the same helper with the same statics.
    finanzamtAusserhalbBadenWuerttemberg(ctx, index, rule, "N_GRE_EF");
}

void R_quor_10_2018::nGreRegel_BruttoarbeitslohnCHF_fehlt_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Angaben_zum_Arbeitslohn/nGreRegel_BruttoarbeitslohnCHF_fehlt_EM", kFehler, "910031", "0220601",
                           "Es wurden Angaben zu im Bruttoarbeitslohn (CHF) enthaltenen steuerfreien Bezügen vorgenommen, der Bruttoarbeitslohn (CHF) selbst wurde aber nicht angegeben."};
    pruefe(ctx, index, rule, only(1), present(ctx, noneOf(chfPersonA().brutto.liste), anyOf(chfPersonA().steuerfrei)));
}

void R_quor_10_2018::NGreRegel_BruttoarbeitslohnCHF_fehlt_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Angaben_zum_Arbeitslohn/NGreRegel_BruttoarbeitslohnCHF_fehlt_EF", kFehler, "910036", "0230601",
                           "Es wurden Angaben zu im Bruttoarbeitslohn (CHF) enthaltenen steuerfreien Bezügen vorgenommen, der Bruttoarbeitslohn (CHF) selbst wurde aber nicht angegeben."};
    // Person B counterpart, read from chfPersonB().
    pruefe(ctx, index, rule, only(1), present(ctx, noneOf(chfPersonB().brutto.liste), anyOf(chfPersonB().steuerfrei)));
}

void R_quor_10_2018::nGreRegel_BruttoarbeitslohnEUR_fehlt_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Angaben_zum_Arbeitslohn/nGreRegel_BruttoarbeitslohnEUR_fehlt_EM", kFehler, "910041", "0220602",
                           "Es wurden Angaben zu im Bruttoarbeitslohn (EUR) enthaltenen steuerfreien Bezügen vorgenommen, der Bruttoarbeitslohn (EUR) selbst wurde aber nicht angegeben."};
    // EUR column of person A, same condition as the CHF rule.
    pruefe(ctx, index, rule, only(1), present(ctx, noneOf(eurPersonA().brutto.liste), anyOf(eurPersonA().steuerfrei)));
}

void R_quor_10_2018::NGreRegel_BruttoarbeitslohnEUR_fehlt_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Angaben_zum_Arbeitslohn/NGreRegel_BruttoarbeitslohnEUR_fehlt_EF", kFehler, "910046", "0230602",
                           "Es wurden Angaben zu im Bruttoarbeitslohn (EUR) enthaltenen steuerfreien Bezügen vorgenommen, der Bruttoarbeitslohn (EUR) selbst wurde aber nicht angegeben."};
    // EUR column of person B.
    pruefe(ctx, index, rule, only(1), present(ctx, noneOf(eurPersonB().brutto.liste), anyOf(eurPersonB().steuerfrei)));
}

void R_quor_10_2018::nGreRegel_07011(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Angaben_zum_Arbeitslohn/nGreRegel_07011", kFehler, "910050", "0221301",
                           "Bei den sonstigen steuerfreien Bezügen müssen die Beschreibung und der Betrag gemeinsam angegeben werden."};
    // The amount ids 0221302 (CHF) and 0221303 (EUR) are also the last tax-free receipts of person
    // A's two Spalte lists. They therefore count toward the remaining amount and the taxable wage
    // as well.
    static const List beschreibung = fields({"0221301"}, i, 1),
        betraege = fields({"0221302", "0221303"}, i, 1);
    beschreibungUndBetrag(ctx, index, rule, beschreibung, betraege);
}

void R_quor_10_2018::NGreRegel_07012_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Angaben_zum_Arbeitslohn/NGreRegel_07012_EF", kFehler, "910055", "0231301",
                           "Bei den sonstigen steuerfreien Bezügen müssen die Beschreibung und der Betrag gemeinsam angegeben werden."};
    // Person B counterpart; 0231302 and 0231303 are likewise the last tax-free receipts of person
    // B's columns.
    static const List beschreibung = fields({"0231301"}, i, 1),
        betraege = fields({"0231302", "0231303"}, i, 1);
    beschreibungUndBetrag(ctx, index, rule, beschreibung, betraege);
}

void R_quor_10_2018::nGreRegel_07013(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Angaben_zum_Arbeitslohn/nGreRegel_07013", kFehler, "910060", "0221901",
                           "Bei den sonstigen steuerpflichtigen Bezügen müssen die Beschreibung und der Betrag gemeinsam angegeben werden."};
    // Here the amounts 0221902 and 0221903 are among the taxable ids of person A's CHF and EUR
    // columns, so they enter the taxable-wage sum.
    static const List beschreibung = fields({"0221901"}, i, 1),
        betraege = fields({"0221902", "0221903"}, i, 1);
    beschreibungUndBetrag(ctx, index, rule, beschreibung, betraege);
}

void R_quor_10_2018::NGreRegel_07014_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Angaben_zum_Arbeitslohn/NGreRegel_07014_EF", kFehler, "910065", "0231901",
                           "Bei den sonstigen steuerpflichtigen Bezügen müssen die Beschreibung und der Betrag gemeinsam angegeben werden."};
    // Person B counterpart; 0231902 and 0231903 are among person B's taxable ids.
    static const List beschreibung = fields({"0231901"}, i, 1),
        betraege = fields({"0231902", "0231903"}, i, 1);
    beschreibungUndBetrag(ctx, index, rule, beschreibung, betraege);
}

void R_quor_10_2018::nGreRegel_07055(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Angaben_zum_Arbeitslohn/nGreRegel_07055", kFehler, "910270", "0223101",
                           "Bei der steuerfrei erhaltenen Aufwandsentschädigung müssen die Tätigkeit und der Betrag der Aufwandsentschädigung gemeinsam angegeben werden."};
    // Per the message, activity 0223101 and amount 0223102 must be given together, and the rule
    // reports one without the other. Neither field belongs to a Spalte, so they enter none of the
    // sums.
    static const List gemeinsam = fields({"0223101", "0223102"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, partlyOf(gemeinsam)));
}

void R_quor_10_2018::NGreRegel_07056(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Angaben_zum_Arbeitslohn/NGreRegel_07056", kFehler, "910275", "0233101",
                           "Bei der steuerfrei erhaltenen Aufwandsentschädigung müssen die Tätigkeit und der Betrag der Aufwandsentschädigung gemeinsam angegeben werden."};
    static const List gemeinsam = fields({"0233101", "0233102"}, i, 1);
    // Person B counterpart with 0233101 and 0233102.
    pruefe(ctx, index, rule, only(1), present(ctx, partlyOf(gemeinsam)));
}

void R_quor_10_2018::nGreRegel_Verbleibender_BetragCHF_fehlt_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Angaben_zum_Arbeitslohn/nGreRegel_Verbleibender_BetragCHF_fehlt_EM", kFehler, "910071", "0220601",
                           "Bruttoarbeitslohn und / oder steuerfreie Bezüge angegeben, der verbleibende Betrag aus Bruttoarbeitslohn abzüglich steuerfreier Bezüge wurde jedoch nicht erklärt (Angaben in CHF)."};
    // Three CHF remaining-amount rules split the cases. This one fires on inputs without the
    // remaining amount. _erklaert fires on the remaining amount without inputs. _falsch checks the
    // arithmetic only when both are present.
    pruefe(ctx, index, rule, only(1),
           present(ctx, anyOf(chfPersonA().bruttoUndSteuerfrei), noneOf(chfPersonA().verbleibend.liste)));
}

void R_quor_10_2018::NGreRegel_Verbleibender_BetragCHF_fehlt_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Angaben_zum_Arbeitslohn/NGreRegel_Verbleibender_BetragCHF_fehlt_EF", kFehler, "910076", "0230601",
                           "Bruttoarbeitslohn und / oder steuerfreie Bezüge angegeben, der verbleibende Betrag aus Bruttoarbeitslohn abzüglich steuerfreier Bezüge wurde jedoch nicht erklärt (Angaben in CHF)."};
    // Person B counterpart of the missing-remaining-amount rule.
    pruefe(ctx, index, rule, only(1),
           present(ctx, anyOf(chfPersonB().bruttoUndSteuerfrei), noneOf(chfPersonB().verbleibend.liste)));
}

void R_quor_10_2018::nGreRegel_Verbleibender_BetragCHF_erklaert_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Angaben_zum_Arbeitslohn/nGreRegel_Verbleibender_BetragCHF_erklaert_EM", kFehler, "910081", "0220601",
                           "Sie haben den verbleibenden Betrag aus Bruttoarbeitslohn abzüglich steuerfreier Bezüge erklärt, aber weder Bruttoarbeitslohn noch steuerfreie Bezüge angegeben (Angaben in CHF)."};
    pruefe(ctx, index, rule, only(1),
           present(ctx, noneOf(chfPersonA().bruttoUndSteuerfrei), allOf(chfPersonA().verbleibend.liste)));
}

void R_quor_10_2018::NGreRegel_Verbleibender_BetragCHF_erklaert_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Angaben_zum_Arbeitslohn/NGreRegel_Verbleibender_BetragCHF_erklaert_EF", kFehler, "910086", "0230601",
                           "Sie haben den verbleibenden Betrag aus Bruttoarbeitslohn abzüglich steuerfreier Bezüge erklärt, aber weder Bruttoarbeitslohn noch steuerfreie Bezüge angegeben (Angaben in CHF)."};
    // Person B counterpart of the remaining-amount-without-inputs rule.
    pruefe(ctx, index, rule, only(1),
           present(ctx, noneOf(chfPersonB().bruttoUndSteuerfrei), allOf(chfPersonB().verbleibend.liste)));
}

void R_quor_10_2018::nGreRegel_Verbleibender_BetragCHF_falsch_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Angaben_zum_Arbeitslohn/nGreRegel_Verbleibender_BetragCHF_falsch_EM", kFehler, "910091", "0221401",
                           "Der angegebene verbleibende Betrag aus Bruttoarbeitslohn abzüglich steuerfreier Bezüge stimmt nicht mit dem sich rechnerisch anhand der erklärten Beträge für Bruttoarbeitslohn und steuerfreie Bezüge ergebenden Betrag überein (Angaben in CHF)."};
    // The helper skips every presence case that the two rules above report and checks only the
    // arithmetic.
    verbleibenderBetragFalsch(ctx, index, rule, chfPersonA());
}

void R_quor_10_2018::NGreRegel_Verbleibender_BetragCHF_falsch_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Angaben_zum_Arbeitslohn/NGreRegel_Verbleibender_BetragCHF_falsch_EF", kFehler, "910096", "0231401",
                           "Der angegebene verbleibende Betrag aus Bruttoarbeitslohn abzüglich steuerfreier Bezüge stimmt nicht mit dem sich rechnerisch anhand der erklärten Beträge für Bruttoarbeitslohn und steuerfreie Bezüge ergebenden Betrag überein (Angaben in CHF)."};
    // Person B, CHF column.
    verbleibenderBetragFalsch(ctx, index, rule, chfPersonB());
}

void R_quor_10_2018::nGreRegel_Verbleibender_BetragEUR_fehlt_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Angaben_zum_Arbeitslohn/nGreRegel_Verbleibender_BetragEUR_fehlt_EM", kFehler, "910101", "0220602",
                           "Bruttoarbeitslohn und / oder steuerfreie Bezüge angegeben, der verbleibende Betrag aus Bruttoarbeitslohn abzüglich steuerfreier Bezüge wurde jedoch nicht erklärt (Angaben in EUR)."};
    // EUR column of person A, with the same split of cases as the CHF rules.
    pruefe(ctx, index, rule, only(1),
           present(ctx, anyOf(eurPersonA().bruttoUndSteuerfrei), noneOf(eurPersonA().verbleibend.liste)));
}

void R_quor_10_2018::NGreRegel_Verbleibender_BetragEUR_fehlt_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Angaben_zum_Arbeitslohn/NGreRegel_Verbleibender_BetragEUR_fehlt_EF", kFehler, "910106", "0230602",
                           "Bruttoarbeitslohn und / oder steuerfreie Bezüge angegeben, der verbleibende Betrag aus Bruttoarbeitslohn abzüglich steuerfreier Bezüge wurde jedoch nicht erklärt (Angaben in EUR)."};
    // EUR column of person B.
    pruefe(ctx, index, rule, only(1),
           present(ctx, anyOf(eurPersonB().bruttoUndSteuerfrei), noneOf(eurPersonB().verbleibend.liste)));
}

void R_quor_10_2018::nGreRegel_Verbleibender_BetragEUR_erklaert_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Angaben_zum_Arbeitslohn/nGreRegel_Verbleibender_BetragEUR_erklaert_EM", kFehler, "910111", "0220602",
                           "Sie haben den verbleibenden Betrag aus Bruttoarbeitslohn abzüglich steuerfreier Bezüge erklärt, aber weder Bruttoarbeitslohn noch steuerfreie Bezüge angegeben (Angaben in EUR)."};
    // Person A, EUR remaining amount given with no EUR gross wage or tax-free receipts.
    pruefe(ctx, index, rule, only(1),
           present(ctx, noneOf(eurPersonA().bruttoUndSteuerfrei), allOf(eurPersonA().verbleibend.liste)));
}

void R_quor_10_2018::NGreRegel_Verbleibender_BetragEUR_erklaert_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Angaben_zum_Arbeitslohn/NGreRegel_Verbleibender_BetragEUR_erklaert_EF", kFehler, "910116", "0230602",
                           "Sie haben den verbleibenden Betrag aus Bruttoarbeitslohn abzüglich steuerfreier Bezüge erklärt, aber weder Bruttoarbeitslohn noch steuerfreie Bezüge angegeben (Angaben in EUR)."};
    // Person B, EUR remaining amount given without inputs.
    pruefe(ctx, index, rule, only(1),
           present(ctx, noneOf(eurPersonB().bruttoUndSteuerfrei), allOf(eurPersonB().verbleibend.liste)));
}

void R_quor_10_2018::nGreRegel_Verbleibender_BetragEUR_falsch_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Angaben_zum_Arbeitslohn/nGreRegel_Verbleibender_BetragEUR_falsch_EM", kFehler, "910121", "0221402",
                           "Der angegebene verbleibende Betrag aus Bruttoarbeitslohn abzüglich steuerfreier Bezüge stimmt nicht mit dem sich rechnerisch anhand der erklärten Beträge für Bruttoarbeitslohn und steuerfreie Bezüge ergebenden Betrag überein (Angaben in EUR)."};
    verbleibenderBetragFalsch(ctx, index, rule, eurPersonA());
}

void R_quor_10_2018::NGreRegel_Verbleibender_BetragEUR_falsch_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Angaben_zum_Arbeitslohn/NGreRegel_Verbleibender_BetragEUR_falsch_EF", kFehler, "910126", "0231402",
                           "Der angegebene verbleibende Betrag aus Bruttoarbeitslohn abzüglich steuerfreier Bezüge stimmt nicht mit dem sich rechnerisch anhand der erklärten Beträge für Bruttoarbeitslohn und steuerfreie Bezüge ergebenden Betrag überein (Angaben in EUR)."};
    // Person B, EUR arithmetic.
    verbleibenderBetragFalsch(ctx, index, rule, eurPersonB());
}

void R_quor_10_2018::nGreRegel_steuerpfl_LohnCHF_fehlt_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Angaben_zum_Arbeitslohn/nGreRegel_steuerpfl_LohnCHF_fehlt_EM", kFehler, "910191", "0220601",
                           "Bruttoarbeitslohn, steuerfreie und steuerpflichtige Bezüge oder Beiträge des Arbeitgebers ins Überobligatorium (Säule 2b) angegeben aber keinen steuerpflichtigen Arbeitslohn erklärt (Angaben in CHF)."};
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(chfPersonA().alleBetraege), noneOf(chfPersonA().lohn.liste)));
}

void R_quor_10_2018::NGreRegel_steuerpfl_LohnCHF_fehlt_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Angaben_zum_Arbeitslohn/NGreRegel_steuerpfl_LohnCHF_fehlt_EF", kFehler, "910196", "0230601",
                           "Bruttoarbeitslohn, steuerfreie und steuerpflichtige Bezüge oder Beiträge des Arbeitgebers ins Überobligatorium (Säule 2b) angegeben aber keinen steuerpflichtigen Arbeitslohn erklärt (Angaben in CHF)."};
    // Person B, CHF inputs without the taxable wage.
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(chfPersonB().alleBetraege), noneOf(chfPersonB().lohn.liste)));
}

void R_quor_10_2018::nGreRegel_Angabe_steuerpfl_LohnCHF_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Angaben_zum_Arbeitslohn/nGreRegel_Angabe_steuerpfl_LohnCHF_EM", kFehler, "910201", "0220601",
                           "Keine Angaben zu Bruttoarbeitslohn, steuerfreien und steuerpflichtigen Bezügen und Beiträgen des Arbeitgebers ins Überobligatorium (Säule 2b) getroffen aber steuerpflichtigen Arbeitslohn angegeben (Angaben in CHF)."};
    pruefe(ctx, index, rule, only(1), present(ctx, noneOf(chfPersonA().alleBetraege), allOf(chfPersonA().lohn.liste)));
}

void R_quor_10_2018::NGreRegel_Angabe_steuerpfl_LohnCHF_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Angaben_zum_Arbeitslohn/NGreRegel_Angabe_steuerpfl_LohnCHF_EF", kFehler, "910206", "0230601",
                           "Keine Angaben zu Bruttoarbeitslohn, steuerfreien und steuerpflichtigen Bezügen und Beiträgen des Arbeitgebers ins Überobligatorium (Säule 2b) getroffen aber steuerpflichtigen Arbeitslohn angegeben (Angaben in CHF)."};
    // Person B, CHF taxable wage without inputs.
    pruefe(ctx, index, rule, only(1), present(ctx, noneOf(chfPersonB().alleBetraege), allOf(chfPersonB().lohn.liste)));
}

void R_quor_10_2018::nGreRegel_steuerpfl_LohnCHF_falsch_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Angaben_zum_Arbeitslohn/nGreRegel_steuerpfl_LohnCHF_falsch_EM", kFehler, "910211", "0222201",
                           "Der sich anhand der Angaben zu Bruttoarbeitslohn, steuerfreien und steuerpflichtigen Bezügen und Beiträgen des Arbeitgebers ins Überobligatorium (Säule 2b) rechnerisch ergebende steuerpflichtige Arbeitslohn stimmt nicht mit dem erklärten steuerpflichtigen Arbeitslohn überein (Angaben in CHF)."};
    steuerpflichtigerLohnFalsch(ctx, index, rule, chfPersonA());
}

void R_quor_10_2018::NGreRegel_steuerpfl_LohnCHF_falsch_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Angaben_zum_Arbeitslohn/NGreRegel_steuerpfl_LohnCHF_falsch_EF", kFehler, "910216", "0232201",
                           "Der sich anhand der Angaben zu Bruttoarbeitslohn, steuerfreien und steuerpflichtigen Bezügen und Beiträgen des Arbeitgebers ins Überobligatorium (Säule 2b) rechnerisch ergebende steuerpflichtige Arbeitslohn stimmt nicht mit dem erklärten steuerpflichtigen Arbeitslohn überein (Angaben in CHF)."};
    // Person B, CHF taxable-wage arithmetic.
    steuerpflichtigerLohnFalsch(ctx, index, rule, chfPersonB());
}

void R_quor_10_2018::nGreRegel_steuerpfl_LohnEUR_fehlt_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Angaben_zum_Arbeitslohn/nGreRegel_steuerpfl_LohnEUR_fehlt_EM", kFehler, "910221", "0220602",
                           "Bruttoarbeitslohn, steuerfreie und steuerpflichtige Bezüge oder Beiträge des Arbeitgebers ins Überobligatorium (Säule 2b) angegeben aber keinen steuerpflichtigen Arbeitslohn erklärt (Angaben in EUR)."};
    // Person A, EUR inputs without the taxable wage.
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(eurPersonA().alleBetraege), noneOf(eurPersonA().lohn.liste)));
}

void R_quor_10_2018::NGreRegel_steuerpfl_LohnEUR_fehlt_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Angaben_zum_Arbeitslohn/NGreRegel_steuerpfl_LohnEUR_fehlt_EF", kFehler, "910226", "0230602",
                           "Bruttoarbeitslohn, steuerfreie und steuerpflichtige Bezüge oder Beiträge des Arbeitgebers ins Überobligatorium (Säule 2b) angegeben aber keinen steuerpflichtigen Arbeitslohn erklärt (Angaben in EUR)."};
    // Person B, EUR inputs without the taxable wage.
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(eurPersonB().alleBetraege), noneOf(eurPersonB().lohn.liste)));
}

void R_quor_10_2018::nGreRegel_Angabe_steuerpfl_LohnEUR_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Angaben_zum_Arbeitslohn/nGreRegel_Angabe_steuerpfl_LohnEUR_EM", kFehler, "910231", "0220602",
                           "Keine Angaben zu Bruttoarbeitslohn, steuerfreien und steuerpflichtigen Bezügen und Beiträgen des Arbeitgebers ins Überobligatorium (Säule 2b) getroffen aber steuerpflichtigen Arbeitslohn angegeben (Angaben in EUR)."};
    // Person A, EUR taxable wage without inputs.
    pruefe(ctx, index, rule, only(1), present(ctx, noneOf(eurPersonA().alleBetraege), allOf(eurPersonA().lohn.liste)));
}

void R_quor_10_2018::NGreRegel_Angabe_steuerpfl_LohnEUR_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Angaben_zum_Arbeitslohn/NGreRegel_Angabe_steuerpfl_LohnEUR_EF", kFehler, "910236", "0230602",
                           "Keine Angaben zu Bruttoarbeitslohn, steuerfreien und steuerpflichtigen Bezügen und Beiträgen des Arbeitgebers ins Überobligatorium (Säule 2b) getroffen aber steuerpflichtigen Arbeitslohn angegeben (Angaben in EUR)."};
    // Person B, EUR taxable wage without inputs.
    pruefe(ctx, index, rule, only(1), present(ctx, noneOf(eurPersonB().alleBetraege), allOf(eurPersonB().lohn.liste)));
}

void R_quor_10_2018::nGreRegel_steuerpfl_LohnEUR_falsch_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Angaben_zum_Arbeitslohn/nGreRegel_steuerpfl_LohnEUR_falsch_EM", kFehler, "910241", "0222202",
                           "Der sich anhand der Angaben zu Bruttoarbeitslohn, steuerfreien und steuerpflichtigen Bezügen und Beiträgen des Arbeitgebers ins Überobligatorium (Säule 2b) rechnerisch ergebende steuerpflichtige Arbeitslohn stimmt nicht mit dem erklärten steuerpflichtigen Arbeitslohn überein (Angaben in EUR)."};
    // Person A, EUR taxable-wage arithmetic.
    steuerpflichtigerLohnFalsch(ctx, index, rule, eurPersonA());
}

void R_quor_10_2018::NGreRegel_steuerpfl_LohnEUR_falsch_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Angaben_zum_Arbeitslohn/NGreRegel_steuerpfl_LohnEUR_falsch_EF", kFehler, "910246", "0232202",
                           "Der sich anhand der Angaben zu Bruttoarbeitslohn, steuerfreien und steuerpflichtigen Bezügen und Beiträgen des Arbeitgebers ins Überobligatorium (Säule 2b) rechnerisch ergebende steuerpflichtige Arbeitslohn stimmt nicht mit dem erklärten steuerpflichtigen Arbeitslohn überein (Angaben in EUR)."};
    // Person B, EUR taxable-wage arithmetic.
    steuerpflichtigerLohnFalsch(ctx, index, rule, eurPersonB());
}

void R_quor_10_2018::Regel_N_GRE_EM_2018_100161100(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Angaben_zum_Arbeitslohn/Regel_N_GRE_EM_2018_100161100", kFehler, "100161100", "0222401",
                           "Es wurden Angaben zu im Arbeitslohn enthaltenen ermäßigt zu besteuernden Bezügen gemacht, jedoch wurde kein steuerpflichtiger Arbeitslohn erklärt, in dem diese Bezüge enthalten sind."};
    // The reduced-rate ids 0222401 and 0222402 lie outside the Spalte lists, so they do not enter
    // the taxable-wage sum. Only their link to the taxable wage of the same currency is checked.
    static const List ermaessigtChf = fields({"0222401"}, i, 1),
        lohnChf = fields({"0222201"}, i, 1),
        ermaessigtEur = fields({"0222402"}, i, 1),
        lohnEur = fields({"0222202"}, i, 1);
    // The lists are passed CHF pair first and EUR pair second, matching the helper's parameter
    // order.
    ermaessigtOhneLohn(ctx, index, rule, ermaessigtChf, lohnChf, ermaessigtEur, lohnEur);
}

void R_quor_10_2018::Regel_N_GRE_EF_2018_100162100(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Angaben_zum_Arbeitslohn/Regel_N_GRE_EF_2018_100162100", kFehler, "100162100", "0232401",
                           "Es wurden Angaben zu im Arbeitslohn enthaltenen ermäßigt zu besteuernden Bezügen gemacht, jedoch wurde kein steuerpflichtiger Arbeitslohn erklärt, in dem diese Bezüge enthalten sind."};
    static const List ermaessigtChf = fields({"0232401"}, i, 1),
        lohnChf = fields({"0232201"}, i, 1),
        ermaessigtEur = fields({"0232402"}, i, 1),
        lohnEur = fields({"0232202"}, i, 1);
    // Person B counterpart with 0232401 and 0232402 against the wages 0232201 and 0232202.
    ermaessigtOhneLohn(ctx, index, rule, ermaessigtChf, lohnChf, ermaessigtEur, lohnEur);
}

} // namespace quor_10_2018
