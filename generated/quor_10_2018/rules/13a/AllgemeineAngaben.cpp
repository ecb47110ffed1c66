// General statements of form 13a: the numbering of the forms, the owner, the begin and end of the
// financial year against each other, the assessment year and today, and form 13a without form L.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/13a/Familien.h"

namespace quor_10_2018 {

using namespace durchschnittssatz;

// Reports a form 13a instance that has data but no owner in 2940601. formularOhneAngabe ties the
// test to form 13a at the point's instance, so an empty instance never reports.
void R_quor_10_2018::Regel_13a_2015_102210001(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Allgemeine_Angaben/Regel_13a_2015_102210001", kFehler, "102210001", "2940601",
                           "Es wurde keine Angabe zum Betriebsinhaber gemacht."};
    static const List angabe = felder({"2940601"});
    formularOhneAngabe(ctx, index, rule, angabe);
}

// Same pattern for the begin of the financial year, 2940401.
void R_quor_10_2018::Regel_13a_2015_102210108(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Allgemeine_Angaben/Regel_13a_2015_102210108", kFehler, "102210108", "2940401",
                           "Der Beginn des Wirtschaftsjahres wurde nicht angegeben."};
    static const List angabe = felder({"2940401"});
    formularOhneAngabe(ctx, index, rule, angabe);
}

// Same pattern for the end of the financial year, 2940402.
void R_quor_10_2018::Regel_13a_2015_102210109(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Allgemeine_Angaben/Regel_13a_2015_102210109", kFehler, "102210109", "2940402",
                           "Das Ende des Wirtschaftsjahres wurde nicht angegeben."};
    static const List angabe = felder({"2940402"});
    formularOhneAngabe(ctx, index, rule, angabe);
}

// Declaration level: the index is not read and onePoint gives a single evaluation, so the
// numbering of all forms 13a is judged at once by numberingGap.
void R_quor_10_2018::Anlage_13a_LaufendeVordrucknummerierung_2015_102210122(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/13a/Allgemeine_Angaben/Anlage_13a_LaufendeVordrucknummerierung_2015_102210122", kFehler, "102210122", "2940301",
                           "Die Anlagen 13a wurden nicht fortlaufend durchnummeriert."};
    declare(ctx, rule);
    visit(ctx, onePoint(), rule, [&](const IterationState& p) { return holds(numberingGap(ctx, p, "13a")); });
}

// Requires form L whenever a form 13a has data. It also runs once, with instance 0 in both group
// tests instead of the point's instance.
void R_quor_10_2018::Regel_13a_2018_102210144(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/13a/Allgemeine_Angaben/Regel_13a_2018_102210144", kFehler, "102210144", "2940301",
                           "Es wurden Angaben zu mindestens einer Anlage 13a gemacht, jedoch wurden keine Angaben auf der Anlage L gemacht."};
    declare(ctx, rule);
    visit(ctx, onePoint(), rule, [&](const IterationState& p) {
        return holds(groupInstancePresent(ctx, p, "13a", 0)) && holds(groupAbsent(ctx, p, "L", 0));
    });
}

// partlyOf reports when one of the two dates is given and the other is not; both given or both
// empty pass.
void R_quor_10_2018::Regel_13a_2015_102210110(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Allgemeine_Angaben/Regel_13a_2015_102210110", kFehler, "102210110", "2940401",
                           "Beginn und Ende des Wirtschaftsjahres müssen gemeinsam angegeben werden."};
    static const List zusammen = felder({"2940401", "2940402"});
    jeFormular(ctx, index, rule, present(ctx, partlyOf(zusammen)));
}

// Only the end year is judged against the assessment year. With assessment year 2018, an end in
// 2018 or 2019 passes; 2017 reports by the first branch, and 2020 by the second, since 2020 minus
// 1 exceeds 2018.
void R_quor_10_2018::Regel_13a_2015_102210111(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Allgemeine_Angaben/Regel_13a_2015_102210111", kFehler, "102210111", "2940402",
                           "Das beim Ende des Wirtschaftsjahres angegebene Jahr ist nicht plausibel."};
    declare(ctx, rule);
    IterationSpace space = kit::space(ctx, between(1, kFormulare), only(1));
    if (!narrow(space, index)) return;
    static const List ende = felder({"2940402"});
    // Static, so the constant 1 is parsed once and is subtracted from the end year at every point.
    static const ZRVRationalNumber eins("1");
    visit(ctx, space, rule, [&](const IterationState& p) {
        // The assessment year comes from metaAccess_, not from a field, and is read anew at each
        // point.
        const ZRVRationalNumber vz = assessmentYear(*metaAccess_);
        return (holds(ctx.allPresent(p, ende)) &&
                holds(ctx.compareNumbers(kLt, ctx.getYear(ctx.getDate(p, ende.front())), vz))) ||
               holds(ctx.compareNumbers(kGt, ctx.getYear(ctx.getDate(p, ende.front())) - eins, vz));
    });
}

// Requires both dates. An end year before the assessment year reports at once, for example 2017
// against 2018. Within the assessment year, the end month must not lie before the begin month, and
// in the same month the end day must not lie before the begin day: begin 15.03., end 10.03.
// reports; end 20.03. does not.
void R_quor_10_2018::Regel_13a_2015_102210112(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Allgemeine_Angaben/Regel_13a_2015_102210112", kFehler, "102210112", "2940401",
                           "Das angegebene Ende des Wirtschaftsjahres liegt vor dem Beginn des Wirtschaftsjahres."};
    static const List beginn = felder({"2940401"});
    static const List ende = felder({"2940402"});
    jeFormular(ctx, index, rule, [&](const IterationState& p) {
        if (!holds(ctx.allPresent(p, beginn)) || !holds(ctx.allPresent(p, ende))) return false;
        const ZRVRationalNumber vz = assessmentYear(*metaAccess_);
        const ZRVDate b = ctx.getDate(p, beginn.front());
        const ZRVDate e = ctx.getDate(p, ende.front());
        return (holds(ctx.compareNumbers(kLt, ctx.getYear(e), vz)) ||
                (holds(ctx.compareNumbers(kEq, ctx.getYear(e), vz)) &&
                 holds(ctx.compareNumbers(kLt, ctx.getMonth(e), ctx.getMonth(b))))) ||
               (holds(ctx.compareNumbers(kEq, ctx.getYear(e), vz)) &&
                holds(ctx.compareNumbers(kEq, ctx.getMonth(e), ctx.getMonth(b))) &&
                holds(ctx.compareNumbers(kLt, ctx.getDay(e), ctx.getDay(b))));
    });
}

// Compares against the run date from getCurrentDate. An end of 30.06. checked on 15.05. of the
// same year reports; an end equal to today does not, as kGt is strict.
void R_quor_10_2018::Regel_13a_2015_102210113(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Allgemeine_Angaben/Regel_13a_2015_102210113", kFehler, "102210113", "2940402",
                           "Das erklärte Ende des abweichenden Wirtschaftsjahres liegt in der Zukunft. Die Abgabe einer Anlage 13a für ein abweichendes Wirtschaftsjahr kann jedoch erst nach dem Ablauf des erklärten abweichenden Wirtschaftsjahres erfolgen."};
    static const List ende = felder({"2940402"});
    jeFormular(ctx, index, rule, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, ende)) &&
               holds(ctx.compareDates(kGt, ctx.getDate(p, ende.front()), ctx.getCurrentDate()));
    });
}

} // namespace quor_10_2018
