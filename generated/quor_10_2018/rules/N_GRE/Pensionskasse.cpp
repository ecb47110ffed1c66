// Cross-border commuters: employee and employer contributions to AHV / IV and pillar 2a.

#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/N_GRE/NGre.h"

namespace quor_10_2018 {

using namespace kit;
using namespace ngre;

// Employee contributions in CHF: a finding for each instance where at least one item (0226901,
// 0229103) is given but the total 0227401 is not. With AN_PensionskasseCHF_fehlt_EM and
// AN_Pensionskasse_SummeCHF_falsch_EM on the same fields it splits the cases. This rule needs the
// total absent. The second needs the total given and every item absent. The sum rule needs the
// total and an item. So at most one of the three reports on any instance.
void R_quor_10_2018::nGreRegel_AN_Pensionskasse_SummeCHF_fehlt_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    // The Rule is static, so its path, level, number, finding field and message are built on the
    // first call and reused after that. The finding is attached to the first item, 0226901, even
    // though the field that is missing is the total.
    static const Rule rule{"/N_GRE_EM/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/nGreRegel_AN_Pensionskasse_SummeCHF_fehlt_EM", kFehler, "928321", "0226901",
                           "Arbeitnehmeranteil zur Alters-, Hinterlassenen- und Invalidenversicherung (AHV / IV) oder Beiträge des Arbeitnehmers ins Obligatorium (Säule 2a) angegeben, die Summe zu diesen Angaben wurde jedoch nicht erklärt (Angaben in CHF)."};
    // Both lists read row 1 of the instance that the selector i picks at each point. An instance
    // with only 0229103 filled and no 0227401 is still reported, because anyOf needs just one
    // item.
    static const List angaben = fields({"0226901", "0229103"}, i, 1),
        fehlend = fields({"0227401"}, i, 1);
    // only(1) limits the walk to row 1 of the instances up to kInstanzen, narrowed to index. An
    // index that names another row leaves nothing to visit, and the call ends without a finding.
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

// Person B's twin: the same test on 0236901/0239103 against 0237401. Within this file each
// person-B number is the person-A number plus 5 (928321 to 928326), and each further kind of test
// adds 10.
void R_quor_10_2018::NGreRegel_AN_Pensionskasse_SummeCHF_fehlt_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/NGreRegel_AN_Pensionskasse_SummeCHF_fehlt_EF", kFehler, "928326", "0236901",
                           "Arbeitnehmeranteil zur Alters-, Hinterlassenen- und Invalidenversicherung (AHV / IV) oder Beiträge des Arbeitnehmers ins Obligatorium (Säule 2a) angegeben, die Summe zu diesen Angaben wurde jedoch nicht erklärt (Angaben in CHF)."};
    // Person B's ids differ from person A's only in 023 for 022. One wrong digit here would test
    // person A's fields under person B's number.
    static const List angaben = fields({"0236901", "0239103"}, i, 1),
        fehlend = fields({"0237401"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

// The reverse case: the total 0227401 is given while neither item is. Presence, not value,
// decides, so a total of 0 with no items is reported too.
void R_quor_10_2018::nGreRegel_AN_PensionskasseCHF_fehlt_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    // The finding field is again 0226901, an item that this rule's own test requires to be empty
    // at every reported point.
    static const Rule rule{"/N_GRE_EM/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/nGreRegel_AN_PensionskasseCHF_fehlt_EM", kFehler, "928331", "0226901",
                           "Weder Arbeitnehmeranteil zur Alters-, Hinterlassenen- und Invalidenversicherung (AHV / IV) noch Beiträge des Arbeitnehmers ins Obligatorium (Säule 2a) angegeben, jedoch wurde die Summe zu diesen Angaben erklärt (Angaben in CHF)."};
    // The names are swapped relative to the rules above: fehlend now holds the two items and
    // angaben the single total. This matches noneOf and allOf in the call below.
    static const List fehlend = fields({"0226901", "0229103"}, i, 1),
        angaben = fields({"0227401"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, noneOf(fehlend), allOf(angaben)));
}

// Person B's twin of the reverse case, on 0236901/0239103 and total 0237401.
void R_quor_10_2018::NGreRegel_AN_PensionskasseCHF_fehlt_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/NGreRegel_AN_PensionskasseCHF_fehlt_EF", kFehler, "928336", "0236901",
                           "Weder Arbeitnehmeranteil zur Alters-, Hinterlassenen- und Invalidenversicherung (AHV / IV) noch Beiträge des Arbeitnehmers ins Obligatorium (Säule 2a) angegeben, jedoch wurde die Summe zu diesen Angaben erklärt (Angaben in CHF)."};
    static const List fehlend = fields({"0236901", "0239103"}, i, 1),
        angaben = fields({"0237401"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, noneOf(fehlend), allOf(angaben)));
}

// Sum check: a finding when the total 0227401 and at least one item are given and the total
// differs from the items' sum. Example: 0226901 = 500, 0229103 = 300 and 0227401 = 750 gives 750
// != 800 and a finding, while 0227401 = 800 passes.
void R_quor_10_2018::nGreRegel_AN_Pensionskasse_SummeCHF_falsch_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/nGreRegel_AN_Pensionskasse_SummeCHF_falsch_EM", kFehler, "928341", "0227401",
                           "Die angegebene Summe der Arbeitnehmeranteile zur Alters-, Hinterlassenen- und Invalidenversicherung (AHV / IV) und der Beiträge des Arbeitnehmers ins Obligatorium (Säule 2a) stimmt nicht mit der sich rechnerisch anhand der erklärten Einzelwerte ergebenden Summe überein (Angaben in CHF)."};
    static const List posten = fields({"0226901", "0229103"}, i, 1);
    // The total is a Feld because summeFalsch needs it twice: as a list for the presence test and
    // as a template for reading its number.
    static const Feld summe{"0227401", i, 1};
    // summeFalsch compares with kNe, so any difference is reported. Unlike summeFalschNichtNegativ
    // it does not first require the item sum to be at least 0, so a negative sum is still
    // compared.
    summeFalsch(ctx, index, rule, only(1), summe, posten);
}

// Person B's sum check, items 0236901/0239103 against total 0237401, finding on the total.
void R_quor_10_2018::NGreRegel_AN_Pensionskasse_SummeCHF_falsch_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/NGreRegel_AN_Pensionskasse_SummeCHF_falsch_EF", kFehler, "928346", "0237401",
                           "Die angegebene Summe der Arbeitnehmeranteile zur Alters-, Hinterlassenen- und Invalidenversicherung (AHV / IV) und der Beiträge des Arbeitnehmers ins Obligatorium (Säule 2a) stimmt nicht mit der sich rechnerisch anhand der erklärten Einzelwerte ergebenden Summe überein (Angaben in CHF)."};
    static const List posten = fields({"0236901", "0239103"}, i, 1);
    static const Feld summe{"0237401", i, 1};
    summeFalsch(ctx, index, rule, only(1), summe, posten);
}

// The EUR block repeats the CHF tests on the fields ending in 02: items 0226902 and 0229104, total
// 0227402. CHF and EUR are tested independently, so a CHF total does nothing for EUR items.
void R_quor_10_2018::nGreRegel_AN_Pensionskasse_SummeEUR_fehlt_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/nGreRegel_AN_Pensionskasse_SummeEUR_fehlt_EM", kFehler, "928351", "0226902",
                           "Arbeitnehmeranteil zur Alters-, Hinterlassenen- und Invalidenversicherung (AHV / IV) oder Beiträge des Arbeitnehmers ins Obligatorium (Säule 2a) angegeben, die Summe zu diesen Angaben wurde jedoch nicht erklärt (Angaben in EUR)."};
    static const List angaben = fields({"0226902", "0229104"}, i, 1),
        fehlend = fields({"0227402"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

// Person B's EUR twin on 0236902/0239104 and 0237402.
void R_quor_10_2018::NGreRegel_AN_Pensionskasse_SummeEUR_fehlt_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/NGreRegel_AN_Pensionskasse_SummeEUR_fehlt_EF", kFehler, "928356", "0236902",
                           "Arbeitnehmeranteil zur Alters-, Hinterlassenen- und Invalidenversicherung (AHV / IV) oder Beiträge des Arbeitnehmers ins Obligatorium (Säule 2a) angegeben, die Summe zu diesen Angaben wurde jedoch nicht erklärt (Angaben in EUR)."};
    static const List angaben = fields({"0236902", "0239104"}, i, 1),
        fehlend = fields({"0237402"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

// Total 0227402 given with neither EUR item. The finding goes to 0226902, as in the CHF version.
void R_quor_10_2018::nGreRegel_AN_PensionskasseEUR_fehlt_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/nGreRegel_AN_PensionskasseEUR_fehlt_EM", kFehler, "928361", "0226902",
                           "Weder Arbeitnehmeranteil zur Alters-, Hinterlassenen- und Invalidenversicherung (AHV / IV) noch Beiträge des Arbeitnehmers ins Obligatorium (Säule 2a) angegeben, jedoch wurde die Summe zu diesen Angaben erklärt (Angaben in EUR)."};
    static const List fehlend = fields({"0226902", "0229104"}, i, 1),
        angaben = fields({"0227402"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, noneOf(fehlend), allOf(angaben)));
}

// Person B's twin on 0236902/0239104 and 0237402.
void R_quor_10_2018::NGreRegel_AN_PensionskasseEUR_fehlt_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/NGreRegel_AN_PensionskasseEUR_fehlt_EF", kFehler, "928366", "0236902",
                           "Weder Arbeitnehmeranteil zur Alters-, Hinterlassenen- und Invalidenversicherung (AHV / IV) noch Beiträge des Arbeitnehmers ins Obligatorium (Säule 2a) angegeben, jedoch wurde die Summe zu diesen Angaben erklärt (Angaben in EUR)."};
    static const List fehlend = fields({"0236902", "0239104"}, i, 1),
        angaben = fields({"0237402"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, noneOf(fehlend), allOf(angaben)));
}

// EUR sum check. Example: 0226902 = 120, 0229104 = 80 and 0227402 = 200 passes; 0227402 = 210 is
// reported on the total.
void R_quor_10_2018::nGreRegel_AN_Pensionskasse_SummeEUR_falsch_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/nGreRegel_AN_Pensionskasse_SummeEUR_falsch_EM", kFehler, "928371", "0227402",
                           "Die angegebene Summe der Arbeitnehmeranteile zur Alters-, Hinterlassenen- und Invalidenversicherung (AHV / IV) und der Beiträge des Arbeitnehmers ins Obligatorium (Säule 2a) stimmt nicht mit der sich rechnerisch anhand der erklärten Einzelwerte ergebenden Summe überein (Angaben in EUR)."};
    static const List posten = fields({"0226902", "0229104"}, i, 1);
    static const Feld summe{"0227402", i, 1};
    summeFalsch(ctx, index, rule, only(1), summe, posten);
}

// Person B's EUR sum check on 0236902/0239104 against 0237502's counterpart 0237402.
void R_quor_10_2018::NGreRegel_AN_Pensionskasse_SummeEUR_falsch_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/NGreRegel_AN_Pensionskasse_SummeEUR_falsch_EF", kFehler, "928376", "0237402",
                           "Die angegebene Summe der Arbeitnehmeranteile zur Alters-, Hinterlassenen- und Invalidenversicherung (AHV / IV) und der Beiträge des Arbeitnehmers ins Obligatorium (Säule 2a) stimmt nicht mit der sich rechnerisch anhand der erklärten Einzelwerte ergebenden Summe überein (Angaben in EUR)."};
    static const List posten = fields({"0236902", "0239104"}, i, 1);
    static const Feld summe{"0237402", i, 1};
    summeFalsch(ctx, index, rule, only(1), summe, posten);
}

// Employer contributions in CHF use their own fields: items 0227001 and 0229401, total 0227501. As
// with the employee rules, anyOf makes one given item enough for a finding.
void R_quor_10_2018::nGreRegel_AG_Pensionskasse_SummeCHF_fehlt_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/nGreRegel_AG_Pensionskasse_SummeCHF_fehlt_EM", kFehler, "928381", "0227001",
                           "Arbeitgeberanteile zur Alters-, Hinterlassenen- und Invalidenversicherung (AHV / IV) und Beiträge des Arbeitgebers ins Obligatorium (Säule 2a) angegeben, die Summe dieser Arbeitgeberbeiträge wurde jedoch nicht erklärt (Angaben in CHF)."};
    // Employer items sit in the 0227000 and 0229400 ranges; the totals are 0227501/0227502, next
    // to the employee totals 0227401/0227402.
    static const List angaben = fields({"0227001", "0229401"}, i, 1),
        fehlend = fields({"0227501"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

// Person B's twin on 0237001/0239401 and 0237501.
void R_quor_10_2018::NGreRegel_AG_Pensionskasse_SummeCHF_fehlt_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/NGreRegel_AG_Pensionskasse_SummeCHF_fehlt_EF", kFehler, "928386", "0237001",
                           "Arbeitgeberanteile zur Alters-, Hinterlassenen- und Invalidenversicherung (AHV / IV) und Beiträge des Arbeitgebers ins Obligatorium (Säule 2a) angegeben, die Summe dieser Arbeitgeberbeiträge wurde jedoch nicht erklärt (Angaben in CHF)."};
    static const List angaben = fields({"0237001", "0239401"}, i, 1),
        fehlend = fields({"0237501"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

// Employer total 0227501 given with neither employer item; the finding goes to 0227001.
void R_quor_10_2018::nGreRegel_AG_PensionskasseCHF_fehlt_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/nGreRegel_AG_PensionskasseCHF_fehlt_EM", kFehler, "928391", "0227001",
                           "Weder Arbeitgeberanteile zur Alters-, Hinterlassenen- und Invalidenversicherung (AHV / IV) noch Beiträge des Arbeitgebers ins Obligatorium (Säule 2a) angegeben, jedoch wurde die Summe zu diesen Angaben erklärt (Angaben in CHF)."};
    static const List fehlend = fields({"0227001", "0229401"}, i, 1),
        angaben = fields({"0227501"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, noneOf(fehlend), allOf(angaben)));
}

// Person B's twin on 0237001/0239401 and 0237501.
void R_quor_10_2018::NGreRegel_AG_PensionskasseCHF_fehlt_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/NGreRegel_AG_PensionskasseCHF_fehlt_EF", kFehler, "928396", "0237001",
                           "Weder Arbeitgeberanteile zur Alters-, Hinterlassenen- und Invalidenversicherung (AHV / IV) noch Beiträge des Arbeitgebers ins Obligatorium (Säule 2a) angegeben, jedoch wurde die Summe zu diesen Angaben erklärt (Angaben in CHF)."};
    static const List fehlend = fields({"0237001", "0239401"}, i, 1),
        angaben = fields({"0237501"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, noneOf(fehlend), allOf(angaben)));
}

// Employer CHF sum check. Example: 0227001 = 400, 0229401 = 600 and 0227501 = 1000 passes; any
// other total is reported on 0227501.
void R_quor_10_2018::nGreRegel_AG_Pensionskasse_SummeCHF_falsch_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/nGreRegel_AG_Pensionskasse_SummeCHF_falsch_EM", kFehler, "928401", "0227501",
                           "Die angegebene Summe der Arbeitgeberanteile zur Alters-, Hinterlassenen- und Invalidenversicherung (AHV / IV) und der Beiträge des Arbeitgebers ins Obligatorium (Säule 2a) stimmt nicht mit der sich rechnerisch anhand der erklärten Einzelwerte ergebenden Summe überein (Angaben in CHF)."};
    static const List posten = fields({"0227001", "0229401"}, i, 1);
    static const Feld summe{"0227501", i, 1};
    summeFalsch(ctx, index, rule, only(1), summe, posten);
}

// Person B's employer CHF sum check, items 0237001/0239401 against 0237501.
void R_quor_10_2018::NGreRegel_AG_Pensionskasse_SummeCHF_falsch_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/NGreRegel_AG_Pensionskasse_SummeCHF_falsch_EF", kFehler, "928406", "0237501",
                           "Die angegebene Summe der Arbeitgeberanteile zur Alters-, Hinterlassenen- und Invalidenversicherung (AHV / IV) und der Beiträge des Arbeitgebers ins Obligatorium (Säule 2a) stimmt nicht mit der sich rechnerisch anhand der erklärten Einzelwerte ergebenden Summe überein (Angaben in CHF)."};
    static const List posten = fields({"0237001", "0239401"}, i, 1);
    static const Feld summe{"0237501", i, 1};
    summeFalsch(ctx, index, rule, only(1), summe, posten);
}

// Employer EUR: items 0227002 and 0229402, total 0227502, tested apart from the CHF fields.
void R_quor_10_2018::nGreRegel_AG_Pensionskasse_SummeEUR_fehlt_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/nGreRegel_AG_Pensionskasse_SummeEUR_fehlt_EM", kFehler, "928411", "0227002",
                           "Arbeitgeberanteile zur Alters-, Hinterlassenen- und Invalidenversicherung (AHV / IV) und Beiträge des Arbeitgebers ins Obligatorium (Säule 2a) angegeben, die Summe dieser Arbeitgeberbeiträge wurde jedoch nicht erklärt (Angaben in EUR)."};
    static const List angaben = fields({"0227002", "0229402"}, i, 1),
        fehlend = fields({"0227502"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

// Person B's twin on 0237002/0239402 and 0237502.
void R_quor_10_2018::NGreRegel_AG_Pensionskasse_SummeEUR_fehlt_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/NGreRegel_AG_Pensionskasse_SummeEUR_fehlt_EF", kFehler, "928416", "0237002",
                           "Arbeitgeberanteile zur Alters-, Hinterlassenen- und Invalidenversicherung (AHV / IV) und Beiträge des Arbeitgebers ins Obligatorium (Säule 2a) angegeben, die Summe dieser Arbeitgeberbeiträge wurde jedoch nicht erklärt (Angaben in EUR)."};
    static const List angaben = fields({"0237002", "0239402"}, i, 1),
        fehlend = fields({"0237502"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

// Employer EUR total 0227502 given with neither item; reported on 0227002.
void R_quor_10_2018::nGreRegel_AG_PensionskasseEUR_fehlt_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/nGreRegel_AG_PensionskasseEUR_fehlt_EM", kFehler, "928421", "0227002",
                           "Weder Arbeitgeberbeiträge zur Alters-, Hinterlassenen- und Invalidenversicherung (AHV / IV) noch Beiträge des Arbeitgebers ins Obligatorium (Säule 2a) angegeben, jedoch wurde die Summe zu diesen Angaben erklärt (Angaben in EUR)."};
    static const List fehlend = fields({"0227002", "0229402"}, i, 1),
        angaben = fields({"0227502"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, noneOf(fehlend), allOf(angaben)));
}

// Person B's twin on 0237002/0239402 and 0237502.
void R_quor_10_2018::NGreRegel_AG_PensionskasseEUR_fehlt_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/NGreRegel_AG_PensionskasseEUR_fehlt_EF", kFehler, "928426", "0237002",
                           "Weder Arbeitgeberbeiträge zur Alters-, Hinterlassenen- und Invalidenversicherung (AHV / IV) noch Beiträge des Arbeitgebers ins Obligatorium (Säule 2a) angegeben, jedoch wurde die Summe zu diesen Angaben erklärt (Angaben in EUR)."};
    static const List fehlend = fields({"0237002", "0239402"}, i, 1),
        angaben = fields({"0237502"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, noneOf(fehlend), allOf(angaben)));
}

// Employer EUR sum check: total 0227502 against 0227002 + 0229402, reported on the total only when
// the total and an item are both given.
void R_quor_10_2018::nGreRegel_AG_Pensionskasse_SummeEUR_falsch_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/nGreRegel_AG_Pensionskasse_SummeEUR_falsch_EM", kFehler, "928431", "0227502",
                           "Die angegebene Summe der Arbeitgeberanteile zur Alters-, Hinterlassenen- und Invalidenversicherung (AHV / IV) und der Beiträge des Arbeitgebers ins Obligatorium (Säule 2a) stimmt nicht mit der sich rechnerisch anhand der erklärten Einzelwerte ergebenden Summe überein (Angaben in EUR)."};
    static const List posten = fields({"0227002", "0229402"}, i, 1);
    static const Feld summe{"0227502", i, 1};
    summeFalsch(ctx, index, rule, only(1), summe, posten);
}

// Person B's employer EUR sum check, the last of the sixteen rules here: four tests of each kind
// (CHF/EUR, employee/employer) times two persons.
void R_quor_10_2018::NGreRegel_AG_Pensionskasse_SummeEUR_falsch_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/NGreRegel_AG_Pensionskasse_SummeEUR_falsch_EF", kFehler, "928436", "0237502",
                           "Die angegebene Summe der Arbeitgeberanteile zur Alters-, Hinterlassenen- und Invalidenversicherung (AHV / IV) und der Beiträge des Arbeitgebers ins Obligatorium (Säule 2a) stimmt nicht mit der sich rechnerisch anhand der erklärten Einzelwerte ergebenden Summe überein (Angaben in EUR)."};
    static const List posten = fields({"0237002", "0239402"}, i, 1);
    static const Feld summe{"0237502", i, 1};
    summeFalsch(ctx, index, rule, only(1), summe, posten);
}

} // namespace quor_10_2018
