// Cross-border commuters: further work expenses.

#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/N_GRE/NGre.h"

namespace quor_10_2018 {

using namespace kit;
using namespace ngre;

// This rule and NGreRegel_07144 form a pair that differs only in the N_GRE_EM or N_GRE_EF path and
// in the 022 versus 023 field codes. Every later rule here comes in the same kind of pair, so a
// change to one side normally needs the same change on the other. The error is raised where
// 0224702 is present and 0224701 is absent, and it is reported on 0224702, the Rule's fourth
// argument.
void R_quor_10_2018::nGreRegel_07143(MainValidatorController& ctx, const std::vector<int>& index) {
    // Rule and the field lists are function-local statics, so each is built on the first call only
    // and reused by every later call. C++ makes that first initialisation thread-safe.
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Weitere_Werbungskosten/nGreRegel_07143", kFehler, "928100", "0224702",
                           "Aufwendungen für weitere Werbungskosten und Art der Werbungskosten wurden nicht gemeinsam erklärt."};
    // angaben and fehlend take the same second and third arguments, so the given field and the
    // missing one differ only in their code.
    static const List angaben = fields({"0224702"}, i, r),
        fehlend = fields({"0224701"}, i, r);
    pruefe(ctx, index, rule, upTo(30), present(ctx, allOf(angaben), noneOf(fehlend)));
}

void R_quor_10_2018::NGreRegel_07144(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Weitere_Werbungskosten/NGreRegel_07144", kFehler, "928105", "0234702",
                           "Aufwendungen für weitere Werbungskosten und Art der Werbungskosten wurden nicht gemeinsam erklärt."};
    static const List angaben = fields({"0234702"}, i, r),
        fehlend = fields({"0234701"}, i, r);
    pruefe(ctx, index, rule, upTo(30), present(ctx, allOf(angaben), noneOf(fehlend)));
}

void R_quor_10_2018::nGreRegel_07145(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Weitere_Werbungskosten/nGreRegel_07145", kFehler, "928110", "0224701",
                           "Die Summe der Aufwendungen für weitere Werbungskosten und die Art der Werbungskosten wurden nicht gemeinsam erklärt."};
    // Here the lists cover positions 1 to 30 themselves through span(1, 30), and the total 0224901
    // is read at position 1 alone, so pruefe runs with only(1) and the condition looks at the
    // whole block at once. Example: 0224701 filled at position 4, while all thirty 0224702 and the
    // total are empty, is one error, reported on 0224701.
    static const List angaben = fields({"0224701"}, i, span(1, 30)),
        fehlend = fields({"0224702"}, i, span(1, 30)),
        auchFehlend = fields({"0224901"}, i, 1);
    // Because auchFehlend must also be absent, a declared total 0224901 alone keeps this rule
    // quiet even when every 0224702 is empty.
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(angaben), noneOf(fehlend), noneOf(auchFehlend)));
}

void R_quor_10_2018::NGreRegel_07146(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Weitere_Werbungskosten/NGreRegel_07146", kFehler, "928115", "0234701",
                           "Die Summe der Aufwendungen für weitere Werbungskosten und die Art der Werbungskosten wurden nicht gemeinsam erklärt."};
    static const List angaben = fields({"0234701"}, i, span(1, 30)),
        fehlend = fields({"0234702"}, i, span(1, 30)),
        auchFehlend = fields({"0234901"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(angaben), noneOf(fehlend), noneOf(auchFehlend)));
}

void R_quor_10_2018::nGreRegel_07147(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Weitere_Werbungskosten/nGreRegel_07147", kFehler, "928120", "0224901",
                           "Die angegebene Summe der Aufwendungen für weitere Werbungskosten stimmt nicht mit der sich rechnerisch ergebenden Summe aus den erklärten Einzelbeträgen überein."};
    static const List posten = fields({"0224702"}, i, span(1, 30));
    // summe is one field at position 1 while posten spans positions 1 to 30, so
    // summeFalschNichtNegativ sees the declared total and all item amounts in one evaluation under
    // only(1). By the message, items of 100 and 250 at positions 1 and 2 add up to 350, so a total
    // of 400 is the mismatch it reports on 0224901.
    static const Feld summe{"0224901", i, 1};
    summeFalschNichtNegativ(ctx, index, rule, only(1), summe, posten);
}

void R_quor_10_2018::NGreRegel_07148(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Weitere_Werbungskosten/NGreRegel_07148", kFehler, "928125", "0234901",
                           "Die angegebene Summe der Aufwendungen für weitere Werbungskosten stimmt nicht mit der sich rechnerisch ergebenden Summe aus den erklärten Einzelbeträgen überein."};
    static const List posten = fields({"0234702"}, i, span(1, 30));
    static const Feld summe{"0234901", i, 1};
    summeFalschNichtNegativ(ctx, index, rule, only(1), summe, posten);
}

void R_quor_10_2018::nGreRegel_928126(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Weitere_Werbungskosten/nGreRegel_928126", kFehler, "928126", "0224702",
                           "Die Summe der Aufwendungen für weitere Werbungskosten wurde nicht erklärt, jedoch wurden entsprechende Einzelbeträge angegeben."};
    // Reported on 0224702 when any item amount is given and the total 0224901 is empty. Together
    // with nGreRegel_07147, this means item amounts need a total and that total has to match them.
    static const List angaben = fields({"0224702"}, i, span(1, 30)),
        fehlend = fields({"0224901"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

void R_quor_10_2018::NGreRegel_928127(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Weitere_Werbungskosten/NGreRegel_928127", kFehler, "928127", "0234702",
                           "Die Summe der Aufwendungen für weitere Werbungskosten wurde nicht erklärt, jedoch wurden entsprechende Einzelbeträge angegeben."};
    static const List angaben = fields({"0234702"}, i, span(1, 30)),
        fehlend = fields({"0234901"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

void R_quor_10_2018::Regel_N_GRE_EM_2017_100161095(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Weitere_Werbungskosten/Regel_N_GRE_EM_2017_100161095", kFehler, "100161095", "0224702",
                           "Anhand der erklärten Einzelbeträge ergibt sich ein negativer Summenwert für die Summe der Aufwendungen für weitere Werbungskosten. Negative Summenwerte für die Aufwendungen für weitere Werbungskosten sind jedoch nicht möglich."};
    static const List posten = fields({"0224702"}, i, span(1, 30));
    static const ZRVRationalNumber grenze("0");
    // summeGegen adds up the thirty item positions and, through kLt and grenze, reports a sum
    // below zero. Items 100 and -150 give -50 and are reported; items 100 and -100 give 0 and
    // pass, because 0 is not less than 0.
    summeGegen(ctx, index, rule, only(1), posten, kLt, grenze);
}

void R_quor_10_2018::Regel_N_GRE_EF_2017_100162095(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Weitere_Werbungskosten/Regel_N_GRE_EF_2017_100162095", kFehler, "100162095", "0234702",
                           "Anhand der erklärten Einzelbeträge ergibt sich ein negativer Summenwert für die Summe der Aufwendungen für weitere Werbungskosten. Negative Summenwerte für die Aufwendungen für weitere Werbungskosten sind jedoch nicht möglich."};
    static const List posten = fields({"0234702"}, i, span(1, 30));
    static const ZRVRationalNumber grenze("0");
    summeGegen(ctx, index, rule, only(1), posten, kLt, grenze);
}

} // namespace quor_10_2018
