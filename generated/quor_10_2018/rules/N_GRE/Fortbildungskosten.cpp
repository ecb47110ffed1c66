// Cross-border commuters: training costs.

#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/N_GRE/NGre.h"

namespace quor_10_2018 {

using namespace kit;
using namespace ngre;

// Runs the training-cost checks of the cross-border commuter form in mirrored pairs. The N_GRE_EM
// rules (ids 100161xxx) read field codes 0224201 to 0224203, and the N_GRE_EF rules (ids
// 100162xxx) read the matching 0234201 to 0234203. Every method builds its Rule and field lists as
// function-local statics, which C++ initialises once on the first call and reuses afterwards. It
// then passes them, with ctx and index, to pruefe with a present(...) condition, to
// summeFalschNichtNegativ or to summeGegen. An EM/EF pair must change together, because the two
// methods differ only in codes and ids.
void R_quor_10_2018::Fortbildungskosten_100161001(MainValidatorController& ctx, const std::vector<int>& index) {
    // The Rule holds the path, the severity kFehler, the id 100161001, the code 0224202 (also the
    // field listed in angaben) and the message, which asks that the kind and the amount of
    // training costs be given together.
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Fortbildungskosten/Fortbildungskosten_100161001", kFehler, "100161001", "0224202",
                           "Die Art der Aufwendungen für Fortbildungskosten und die Höhe der Aufwendungen für Fortbildungskosten müssen jeweils gemeinsam angegeben werden."};
    // Both lists take i and r as their third argument, while every other rule in this file uses
    // span(1, 99) or entry 1.
    static const List angaben = fields({"0224202"}, i, r),
        fehlend = fields({"0224201"}, i, r);
    // This is the only rule here that passes upTo(99) instead of only(1); 0224202 goes through
    // allOf and 0224201 through noneOf.
    pruefe(ctx, index, rule, upTo(99), present(ctx, allOf(angaben), noneOf(fehlend)));
}

void R_quor_10_2018::Fortbildungskosten_100162001(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Fortbildungskosten/Fortbildungskosten_100162001", kFehler, "100162001", "0234202",
                           "Die Art der Aufwendungen für Fortbildungskosten und die Höhe der Aufwendungen für Fortbildungskosten müssen jeweils gemeinsam angegeben werden."};
    static const List angaben = fields({"0234202"}, i, r),
        fehlend = fields({"0234201"}, i, r);
    // This check matches 100161001 on the EF codes 0234202 and 0234201.
    pruefe(ctx, index, rule, upTo(99), present(ctx, allOf(angaben), noneOf(fehlend)));
}

void R_quor_10_2018::Fortbildungskosten_100161002(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Fortbildungskosten/Fortbildungskosten_100161002", kFehler, "100161002", "0224201",
                           "Die Summe der Aufwendungen für Fortbildungskosten und die Art der Fortbildungskosten wurden nicht gemeinsam erklärt."};
    // The roles are the reverse of 100161001: 0224201 is taken through anyOf over entries 1 to 99,
    // and 0224202 over the same span goes into noneOf.
    static const List angaben = fields({"0224201"}, i, span(1, 99)),
        fehlend = fields({"0224202"}, i, span(1, 99)),
        auchFehlend = fields({"0224203"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(angaben), noneOf(fehlend), noneOf(auchFehlend)));
}

void R_quor_10_2018::Fortbildungskosten_100162002(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Fortbildungskosten/Fortbildungskosten_100162002", kFehler, "100162002", "0234201",
                           "Die Summe der Aufwendungen für Fortbildungskosten und die Art der Fortbildungskosten wurden nicht gemeinsam erklärt."};
    // This rule mirrors 100161002 with the EF codes 0234201, 0234202 and 0234203.
    static const List angaben = fields({"0234201"}, i, span(1, 99)),
        fehlend = fields({"0234202"}, i, span(1, 99)),
        auchFehlend = fields({"0234203"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(angaben), noneOf(fehlend), noneOf(auchFehlend)));
}

void R_quor_10_2018::Fortbildungskosten_100161003(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Fortbildungskosten/Fortbildungskosten_100161003", kFehler, "100161003", "0224203",
                           "Die angegebene Summe der Aufwendungen für Fortbildungskosten stimmt nicht mit der sich rechnerisch ergebenden Summe aus den erklärten Einzelbeträgen überein."};
    // The items are the 0224202 entries 1 to 99, and the single total 0224203 at entry 1 is what
    // the message says must equal the sum worked out from them.
    static const List posten = fields({"0224202"}, i, span(1, 99));
    static const Feld summe{"0224203", i, 1};
    // Rule 100161099 reports a negative item total on the same 0224202 entries, so edits to how
    // items are read should be made in both.
    summeFalschNichtNegativ(ctx, index, rule, only(1), summe, posten);
}

void R_quor_10_2018::Fortbildungskosten_100162003(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Fortbildungskosten/Fortbildungskosten_100162003", kFehler, "100162003", "0234203",
                           "Die angegebene Summe der Aufwendungen für Fortbildungskosten stimmt nicht mit der sich rechnerisch ergebenden Summe aus den erklärten Einzelbeträgen überein."};
    // This rule mirrors 100161003 on the EF items 0234202 and the EF total 0234203.
    static const List posten = fields({"0234202"}, i, span(1, 99));
    static const Feld summe{"0234203", i, 1};
    summeFalschNichtNegativ(ctx, index, rule, only(1), summe, posten);
}

void R_quor_10_2018::Fortbildungskosten_100161004(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Fortbildungskosten/Fortbildungskosten_100161004", kFehler, "100161004", "0224203",
                           "Die Summe der Aufwendungen für Fortbildungskosten wurde nicht erklärt, jedoch wurden entsprechende Einzelbeträge angegeben."};
    // The items are given through anyOf and the total 0224203 through noneOf, which matches the
    // message about items declared without a total.
    static const List angaben = fields({"0224202"}, i, span(1, 99)),
        fehlend = fields({"0224203"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

void R_quor_10_2018::Fortbildungskosten_100162004(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Fortbildungskosten/Fortbildungskosten_100162004", kFehler, "100162004", "0234203",
                           "Die Summe der Aufwendungen für Fortbildungskosten wurde nicht erklärt, jedoch wurden entsprechende Einzelbeträge angegeben."};
    static const List angaben = fields({"0234202"}, i, span(1, 99)),
        fehlend = fields({"0234203"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

void R_quor_10_2018::Regel_N_GRE_EM_2017_100161099(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Fortbildungskosten/Regel_N_GRE_EM_2017_100161099", kFehler, "100161099", "0224202",
                           "Anhand der erklärten Einzelbeträge ergibt sich ein negativer Summenwert für die Summe der Aufwendungen für Fortbildungskosten. Negative Summenwerte für die Aufwendungen für Fortbildungskosten sind jedoch nicht möglich."};
    static const List posten = fields({"0224202"}, i, span(1, 99));
    // The limit is an exact rational zero built from the string "0". The message links kLt to a
    // negative item total, for example 150 and -200 giving -50, which is below 0.
    static const ZRVRationalNumber grenze("0");
    summeGegen(ctx, index, rule, only(1), posten, kLt, grenze);
}

void R_quor_10_2018::Regel_N_GRE_EF_2017_100162099(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Fortbildungskosten/Regel_N_GRE_EF_2017_100162099", kFehler, "100162099", "0234202",
                           "Anhand der erklärten Einzelbeträge ergibt sich ein negativer Summenwert für die Summe der Aufwendungen für Fortbildungskosten. Negative Summenwerte für die Aufwendungen für Fortbildungskosten sind jedoch nicht möglich."};
    static const List posten = fields({"0234202"}, i, span(1, 99));
    // This is the EF twin of 100161099 and compares the 0234202 items against the same zero with
    // kLt.
    static const ZRVRationalNumber grenze("0");
    summeGegen(ctx, index, rule, only(1), posten, kLt, grenze);
}

} // namespace quor_10_2018
