// Cross-border commuters: work equipment and home office.

#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/N_GRE/NGre.h"

namespace quor_10_2018 {

using namespace kit;
using namespace ngre;

// Checks on the N_GRE_EM path that the single amounts for work equipment (field 0224402) and their
// type (field 0224401) are given together, as the message demands. NGreRegel_07132 repeats the
// check for N_GRE_EF with every field id moved from 0224 to 0234, so a change to one rule of the
// pair normally needs the same change in the other.
void R_quor_10_2018::nGreRegel_07131(MainValidatorController& ctx, const std::vector<int>& index) {
    // The Rule is a function-local static, so it is built once on the first call and reused for
    // every later index. Its fourth argument here is the amount field 0224402, not the type field,
    // even though the type is the entry that is absent.
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Aufwendungen_fuer_Arbeitsmittel/nGreRegel_07131", kFehler, "928040", "0224402",
                           "Die Art der Aufwendungen für Arbeitsmittel und die Höhe der Aufwendungen für Arbeitsmittel müssen jeweils gemeinsam angegeben werden."};
    // Both lists take the same i and r arguments, so the amount and the type are selected in the
    // same way. angaben names the field that must be filled and fehlend the one that must be empty
    // for the condition to match.
    static const List angaben = fields({"0224402"}, i, r),
        fehlend = fields({"0224401"}, i, r);
    // upTo(99) covers the same 99 positions that the sum rules below give as span(1, 99). The
    // condition joins allOf on the amount with noneOf on the type, so it matches only an amount
    // without a type. The reverse case, a type without amounts, is handled by nGreRegel_07133.
    pruefe(ctx, index, rule, upTo(99), present(ctx, allOf(angaben), noneOf(fehlend)));
}

// Same as nGreRegel_07131 for N_GRE_EF: amount 0234402 and type 0234401.
void R_quor_10_2018::NGreRegel_07132(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Aufwendungen_fuer_Arbeitsmittel/NGreRegel_07132", kFehler, "928045", "0234402",
                           "Die Art der Aufwendungen für Arbeitsmittel und die Höhe der Aufwendungen für Arbeitsmittel müssen jeweils gemeinsam angegeben werden."};
    static const List angaben = fields({"0234402"}, i, r),
        fehlend = fields({"0234401"}, i, r);
    pruefe(ctx, index, rule, upTo(99), present(ctx, allOf(angaben), noneOf(fehlend)));
}

// Reverse direction of nGreRegel_07131 across the whole form. It looks for any type entry 0224401
// in positions 1 to 99 while no amount 0224402 is in that span and no total 0224501 is given.
// Because the total also counts, a type that comes with only a total and no single amounts does
// not match.
void R_quor_10_2018::nGreRegel_07133(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Aufwendungen_fuer_Arbeitsmittel/nGreRegel_07133", kFehler, "928050", "0224401",
                           "Die Summe der Aufwendungen für Arbeitsmittel und die Art der Arbeitsmittel wurden nicht gemeinsam erklärt."};
    static const List angaben = fields({"0224401"}, i, span(1, 99)),
        fehlend = fields({"0224402"}, i, span(1, 99)),
        auchFehlend = fields({"0224501"}, i, 1);
    // only(1) is passed instead of upTo(99) because the lists already cover the span 1 to 99 and
    // the total sits at position 1 alone. All three conditions go into one present call.
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(angaben), noneOf(fehlend), noneOf(auchFehlend)));
}

// N_GRE_EF twin of nGreRegel_07133 with fields 0234401, 0234402 and total 0234501.
void R_quor_10_2018::NGreRegel_07134(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Aufwendungen_fuer_Arbeitsmittel/NGreRegel_07134", kFehler, "928055", "0234401",
                           "Die Summe der Aufwendungen für Arbeitsmittel und die Art der Arbeitsmittel wurden nicht gemeinsam erklärt."};
    static const List angaben = fields({"0234401"}, i, span(1, 99)),
        fehlend = fields({"0234402"}, i, span(1, 99)),
        auchFehlend = fields({"0234501"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(angaben), noneOf(fehlend), noneOf(auchFehlend)));
}

// Compares the declared work-equipment total, field 0224501 at position 1, with the sum of the
// single amounts 0224402 over positions 1 to 99. Example: amounts 120 and 80 sum to 200, so a
// declared total of 250 is the mismatch described in the message.
void R_quor_10_2018::nGreRegel_07135(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Aufwendungen_fuer_Arbeitsmittel/nGreRegel_07135", kFehler, "928060", "0224501",
                           "Die angegebene Summe der Aufwendungen für Arbeitsmittel stimmt nicht mit der sich rechnerisch ergebenden Summe aus den erklärten Einzelbeträgen überein."};
    static const List posten = fields({"0224402"}, i, span(1, 99));
    // summe is a single Feld rather than a List because the total exists only once, at position 1.
    static const Feld summe{"0224501", i, 1};
    summeFalschNichtNegativ(ctx, index, rule, only(1), summe, posten);
}

// N_GRE_EF twin of nGreRegel_07135: total 0234501 against amounts 0234402.
void R_quor_10_2018::NGreRegel_07136(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Aufwendungen_fuer_Arbeitsmittel/NGreRegel_07136", kFehler, "928065", "0234501",
                           "Die angegebene Summe der Aufwendungen für Arbeitsmittel stimmt nicht mit der sich rechnerisch ergebenden Summe aus den erklärten Einzelbeträgen überein."};
    static const List posten = fields({"0234402"}, i, span(1, 99));
    static const Feld summe{"0234501", i, 1};
    summeFalschNichtNegativ(ctx, index, rule, only(1), summe, posten);
}

// Matches single amounts 0224402 in any position 1 to 99 when the total 0224501 is empty. Together
// with nGreRegel_07135, a set of amounts must both have a total and agree with it.
void R_quor_10_2018::nGreRegel_07277(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Aufwendungen_fuer_Arbeitsmittel/nGreRegel_07277", kFehler, "928066", "0224402",
                           "Die Summe der Aufwendungen für Arbeitsmittel wurde nicht erklärt, jedoch wurden entsprechende Einzelbeträge angegeben."};
    static const List angaben = fields({"0224402"}, i, span(1, 99)),
        fehlend = fields({"0224501"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

// N_GRE_EF twin of nGreRegel_07277 with amounts 0234402 and total 0234501.
void R_quor_10_2018::NGreRegel_07278(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Aufwendungen_fuer_Arbeitsmittel/NGreRegel_07278", kFehler, "928067", "0234402",
                           "Die Summe der Aufwendungen für Arbeitsmittel wurde nicht erklärt, jedoch wurden entsprechende Einzelbeträge angegeben."};
    static const List angaben = fields({"0234402"}, i, span(1, 99)),
        fehlend = fields({"0234501"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

// Sums the single amounts 0224402 over positions 1 to 99 and compares the sum with grenze using
// kLt. As the message states, the rule is about a negative total. Example: amounts 50 and -80 sum
// to -30, which is below 0.
void R_quor_10_2018::Regel_N_GRE_EM_2017_100161097(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Aufwendungen_fuer_Arbeitsmittel/Regel_N_GRE_EM_2017_100161097", kFehler, "100161097", "0224402",
                           "Anhand der erklärten Einzelbeträge ergibt sich ein negativer Summenwert für die Summe der Aufwendungen für Arbeitsmittel. Negative Summenwerte für die Aufwendungen für Arbeitsmittel sind jedoch nicht möglich."};
    static const List posten = fields({"0224402"}, i, span(1, 99));
    // Built once from the text "0". A sum of exactly 0 is not below this limit, so all-zero
    // amounts do not match.
    static const ZRVRationalNumber grenze("0");
    summeGegen(ctx, index, rule, only(1), posten, kLt, grenze);
}

// N_GRE_EF twin of Regel_N_GRE_EM_2017_100161097 on amounts 0234402. Its third argument 100162098
// differs from the EM rule only in the 2 versus 1.
void R_quor_10_2018::Regel_N_GRE_EF_2017_100162097(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Aufwendungen_fuer_Arbeitsmittel/Regel_N_GRE_EF_2017_100162097", kFehler, "100162097", "0234402",
                           "Anhand der erklärten Einzelbeträge ergibt sich ein negativer Summenwert für die Summe der Aufwendungen für Arbeitsmittel. Negative Summenwerte für die Aufwendungen für Arbeitsmittel sind jedoch nicht möglich."};
    static const List posten = fields({"0234402"}, i, span(1, 99));
    static const ZRVRationalNumber grenze("0");
    summeGegen(ctx, index, rule, only(1), posten, kLt, grenze);
}

// Same pairing rule as nGreRegel_07131, applied to the home office: amount 0224602 and type
// 0224601, checked for each position up to 99.
void R_quor_10_2018::nGreRegel_07137(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Aufwendungen_fuer_ein_haeusliches_Arbeitszimmer/nGreRegel_07137", kFehler, "928070", "0224602",
                           "Die Art der Aufwendungen für ein häusliches Arbeitszimmer und die Höhe der Aufwendungen für ein häusliches Arbeitszimmer müssen jeweils gemeinsam angegeben werden."};
    static const List angaben = fields({"0224602"}, i, r),
        fehlend = fields({"0224601"}, i, r);
    pruefe(ctx, index, rule, upTo(99), present(ctx, allOf(angaben), noneOf(fehlend)));
}

// N_GRE_EF version of nGreRegel_07137 with fields 0234602 and 0234601.
void R_quor_10_2018::NGreRegel_07138(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Aufwendungen_fuer_ein_haeusliches_Arbeitszimmer/NGreRegel_07138", kFehler, "928075", "0234602",
                           "Die Art der Aufwendungen für ein häusliches Arbeitszimmer und die Höhe der Aufwendungen für ein häusliches Arbeitszimmer müssen jeweils gemeinsam angegeben werden."};
    static const List angaben = fields({"0234602"}, i, r),
        fehlend = fields({"0234601"}, i, r);
    pruefe(ctx, index, rule, upTo(99), present(ctx, allOf(angaben), noneOf(fehlend)));
}

// Home-office counterpart of nGreRegel_07133: a type 0224601 anywhere in positions 1 to 99 with no
// amount 0224602 and no total. The home-office total is field 0224603, whereas work equipment uses
// 0224501, so the two groups do not share a pattern for the total's id.
void R_quor_10_2018::nGreRegel_07139(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Aufwendungen_fuer_ein_haeusliches_Arbeitszimmer/nGreRegel_07139", kFehler, "928080", "0224601",
                           "Die Summe der Aufwendungen für ein häusliches Arbeitszimmer und die Art der Aufwendungen für ein häusliches Arbeitszimmer wurden nicht gemeinsam erklärt."};
    static const List angaben = fields({"0224601"}, i, span(1, 99)),
        fehlend = fields({"0224602"}, i, span(1, 99)),
        auchFehlend = fields({"0224603"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(angaben), noneOf(fehlend), noneOf(auchFehlend)));
}

// N_GRE_EF twin of nGreRegel_07139 with type 0234601, amounts 0234602 and total 0234603.
void R_quor_10_2018::NGreRegel_07140(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Aufwendungen_fuer_ein_haeusliches_Arbeitszimmer/NGreRegel_07140", kFehler, "928085", "0234601",
                           "Die Summe der Aufwendungen für ein häusliches Arbeitszimmer und die Art der Aufwendungen für ein häusliches Arbeitszimmer wurden nicht gemeinsam erklärt."};
    static const List angaben = fields({"0234601"}, i, span(1, 99)),
        fehlend = fields({"0234602"}, i, span(1, 99)),
        auchFehlend = fields({"0234603"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(angaben), noneOf(fehlend), noneOf(auchFehlend)));
}

// Total check for the home office: field 0224603 against the sum of amounts 0224602. Example:
// amounts 300, 200 and 100 give 600, so a declared 600 agrees and a declared 650 does not.
void R_quor_10_2018::nGreRegel_07141(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Aufwendungen_fuer_ein_haeusliches_Arbeitszimmer/nGreRegel_07141", kFehler, "928090", "0224603",
                           "Die angegebene Summe der Aufwendungen für ein häusliches Arbeitszimmer stimmt nicht mit der sich rechnerisch ergebenden Summe aus den erklärten Einzelbeträgen überein."};
    static const List posten = fields({"0224602"}, i, span(1, 99));
    static const Feld summe{"0224603", i, 1};
    summeFalschNichtNegativ(ctx, index, rule, only(1), summe, posten);
}

// N_GRE_EF twin of nGreRegel_07141: total 0234603 against amounts 0234602.
void R_quor_10_2018::NGreRegel_07142(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Aufwendungen_fuer_ein_haeusliches_Arbeitszimmer/NGreRegel_07142", kFehler, "928095", "0234603",
                           "Die angegebene Summe der Aufwendungen für ein häusliches Arbeitszimmer stimmt nicht mit der sich rechnerisch ergebenden Summe aus den erklärten Einzelbeträgen überein."};
    static const List posten = fields({"0234602"}, i, span(1, 99));
    static const Feld summe{"0234603", i, 1};
    summeFalschNichtNegativ(ctx, index, rule, only(1), summe, posten);
}

// Named by its rule number 928096 rather than the 07xxx scheme, but it has the same shape as
// nGreRegel_07277: home-office amounts 0224602 in positions 1 to 99 with the total 0224603 empty.
void R_quor_10_2018::nGreRegel_928096(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Aufwendungen_fuer_ein_haeusliches_Arbeitszimmer/nGreRegel_928096", kFehler, "928096", "0224602",
                           "Die Summe der Aufwendungen für ein häusliches Arbeitszimmer wurde nicht erklärt, jedoch wurden entsprechende Einzelbeträge angegeben."};
    static const List angaben = fields({"0224602"}, i, span(1, 99)),
        fehlend = fields({"0224603"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

// N_GRE_EF twin of nGreRegel_928096 with amounts 0234602 and total 0234603.
void R_quor_10_2018::NGreRegel_928097(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Aufwendungen_fuer_ein_haeusliches_Arbeitszimmer/NGreRegel_928097", kFehler, "928097", "0234602",
                           "Die Summe der Aufwendungen für ein häusliches Arbeitszimmer wurde nicht erklärt, jedoch wurden entsprechende Einzelbeträge angegeben."};
    static const List angaben = fields({"0234602"}, i, span(1, 99)),
        fehlend = fields({"0234603"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

// Negative-sum check on the home-office amounts 0224602, with the same comparison kLt and limit
// "0" as Regel_N_GRE_EM_2017_100161097. Example: 100 and -150 sum to -50 and match.
void R_quor_10_2018::Regel_N_GRE_EM_2017_100161098(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Aufwendungen_fuer_ein_haeusliches_Arbeitszimmer/Regel_N_GRE_EM_2017_100161098", kFehler, "100161098", "0224602",
                           "Anhand der erklärten Einzelbeträge ergibt sich ein negativer Summenwert für die Summe der Aufwendungen für ein häusliches Arbeitszimmer. Negative Summenwerte für die Aufwendungen für ein häusliches Arbeitszimmer sind jedoch nicht möglich."};
    static const List posten = fields({"0224602"}, i, span(1, 99));
    static const ZRVRationalNumber grenze("0");
    summeGegen(ctx, index, rule, only(1), posten, kLt, grenze);
}

// N_GRE_EF twin of Regel_N_GRE_EM_2017_100161098 on amounts 0234602. The third argument differs
// from the EM rule only in the 2 versus 1.
void R_quor_10_2018::Regel_N_GRE_EF_2017_100162098(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Aufwendungen_fuer_ein_haeusliches_Arbeitszimmer/Regel_N_GRE_EF_2017_100162098", kFehler, "100162098", "0234602",
                           "Anhand der erklärten Einzelbeträge ergibt sich ein negativer Summenwert für die Summe der Aufwendungen für ein häusliches Arbeitszimmer. Negative Summenwerte für die Aufwendungen für ein häusliches Arbeitszimmer sind jedoch nicht möglich."};
    static const List posten = fields({"0234602"}, i, span(1, 99));
    static const ZRVRationalNumber grenze("0");
    summeGegen(ctx, index, rule, only(1), posten, kLt, grenze);
}

} // namespace quor_10_2018
