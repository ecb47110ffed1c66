// The tax reduction for income that was subject to inheritance tax, and the assistance of a
// member of the tax-advising professions.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"

namespace quor_10_2018 {

using namespace kit;

// Inheritance-tax income (0109104) given without the application field 0107802 is flagged.
// Regel_ESt1A_2015_101100081 flags the reverse, so together they demand both fields or neither.
void R_quor_10_2018::Regel_ESt1A_2015_101100080(MainValidatorController& ctx, const std::vector<int>&) {
    // The fourth argument is 0107802, the field whose absence the message is about; the sibling
    // rule names 0109104 instead.
    static const Rule rule{"/ESt1A/Steuerermaessigung_bei_Belastung_mit_Erbschaftsteuer/Regel_ESt1A_2015_101100080", kFehler, "101100080", "0107802", "Es wurden Angaben zur Steuerermäßigung bei Belastung mit Erbschaftsteuer getätigt. Bitte geben Sie auch an, dass der Antrag auf die Steuerermäßigung gestellt wird, weil in der Steuererklärung Einkünfte erklärt worden sind, die als Erwerb von Todes wegen ab 2014 der Erbschaftsteuer unterlegen haben."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List antrag = fields({"0107802"});
    static const List einkuenfte = fields({"0109104"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.nonePresent(p, antrag)) && holds(ctx.allPresent(p, einkuenfte));
    });
}

// Mirror of Regel_ESt1A_2015_101100080: the application field given while the income field 0109104
// is empty.
void R_quor_10_2018::Regel_ESt1A_2015_101100081(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Steuerermaessigung_bei_Belastung_mit_Erbschaftsteuer/Regel_ESt1A_2015_101100081", kFehler, "101100081", "0109104", "Es wurde angegeben, dass eine Steuerermäßigung bei Belastung mit Erbschaftsteuer beantragt wird, es liegen jedoch keine Eintragungen zu Einkünften für die Ermäßigung wegen Erbschaftsteuer vor."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List antrag = fields({"0107802"});
    static const List einkuenfte = fields({"0109104"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, antrag)) && holds(ctx.nonePresent(p, einkuenfte));
    });
}

// The income, the assessed inheritance tax and the taxable acquisition (0109104 to 0109106) belong
// together. Giving them only in part is flagged.
void R_quor_10_2018::SonstigeAngaben_10820(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Steuerermaessigung_bei_Belastung_mit_Erbschaftsteuer/SonstigeAngaben_10820", kFehler, "10820", "0109104", "Zur Ermittlung der Steuerermäßigung bei Belastung mit Erbschaftsteuer müssen die Einkünfte für die Ermäßigung wegen Erbschaftsteuer, die festgesetzte Erbschaftsteuer und der erbschaftsteuerpflichtige Erwerb gemeinsam eingegeben werden."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List betraege = fields({"0109104", "0109105", "0109106"});
    visit(ctx, space, rule, [&](const IterationState& p) { return holds(ctx.partlyPresent(p, betraege)); });
}

// Explanations (0109108) given without the field 0109107 are flagged. The rule's fourth argument
// points at 0109107, the missing field, not at the explanation.
void R_quor_10_2018::SonstigeAngaben_10841(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Steuerermaessigung_bei_Belastung_mit_Erbschaftsteuer/SonstigeAngaben_10841", kFehler, "10841", "0109107", "Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn in den Einkünften, für die die Ermäßigung nach § 35b EStG beantragt wird, Einkünfte enthalten sind, die im Rahmen der Einkommensteuer ermäßigt besteuert werden."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List erlaeuterungen = fields({"0109108"});
    static const List ermaessigtBesteuert = fields({"0109107"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, erlaeuterungen)) && holds(ctx.nonePresent(p, ermaessigtBesteuert));
    });
}

void R_quor_10_2018::SonstigeAngaben_10842(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Steuerermaessigung_bei_Belastung_mit_Erbschaftsteuer/SonstigeAngaben_10842", kFehler, "10842", "0109107", "Es wurde angegeben, dass in den Einkünften, für die die Ermäßigung nach § 35b EStG beantragt wird, Einkünfte enthalten sind, die im Rahmen der Einkommensteuer ermäßigt besteuert werden, es wurden jedoch keine Angaben zu den Einkünften für die Ermäßigung wegen Erbschaftsteuer, zur festgesetzten Erbschaftsteuer und dem erbschaftsteuerpflichtigen Erwerb getätigt."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List ermaessigtBesteuert = fields({"0109107"});
    static const List betraege = fields({"0109104", "0109105", "0109106"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        // With 0109107 set, having none of the three amounts is flagged here. A partial set of
        // amounts falls to SonstigeAngaben_10820, so between the two rules 0109107 calls for the
        // full set.
        return holds(ctx.allPresent(p, ermaessigtBesteuert)) && holds(ctx.nonePresent(p, betraege));
    });
}

// The assistance field 0110906 given without the name field 0102401 is flagged.
void R_quor_10_2018::Regel_ESt1A_2016_101100096(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Unterschrift/Regel_ESt1A_2016_101100096", kFehler, "101100096", "0110906", "Es wurde angegeben, dass die Steuererklärung unter Mitwirkung eines Angehörigen der steuerberatenden Berufe im Sinne der §§ 3 und 4 des Steuerberatungsgesetzes erstellt wurde, der Name des oder der Mitwirkenden wurde jedoch nicht angegeben."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List mitwirkung = fields({"0110906"});
    static const List name = fields({"0102401"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, mitwirkung)) && holds(ctx.nonePresent(p, name));
    });
}

// The same assistance field 0110906 also requires field 0100013. Because both this rule and
// Regel_ESt1A_2016_101100096 read 0110906, both may fire for one form.
void R_quor_10_2018::Regel_ESt1A_2017_10443(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Unterschrift/Regel_ESt1A_2017_10443", kFehler, "10443", "0110906", "Da die Steuererklärung unter Mitwirkung eines Angehörigen der steuerberatenden Berufe erstellt wurde, muss die Datenübermittlung authentifiziert erfolgen."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List mitwirkung = fields({"0110906"});
    static const List signiert = fields({"0100013"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        // nonePresent on the one-field list signiert is true exactly when 0100013 is not given.
        return holds(ctx.allPresent(p, mitwirkung)) && holds(ctx.nonePresent(p, signiert));
    });
}

} // namespace quor_10_2018
