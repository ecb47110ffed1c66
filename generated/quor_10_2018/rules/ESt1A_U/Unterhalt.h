#pragma once

// What the rules of the maintenance supplement share. An instance of the form is a household
// (1 to 99); its rows are the supported persons (1 to 9), the payment rows or trips home (1 to
// 12), or the household's single row. Most rules are members of a family that differs only in
// the fields, number and message: each member names its fields and runs the family's test in the
// frame `pruefe` (a presence test as the kit's combination, the others written once here).

#include <initializer_list>
#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"

namespace quor_10_2018 {
namespace unterhalt {

using namespace kit;

// The row level of a rule's space: the supported persons, the payment rows and trips home, or
// the household's single row. The households run 1..min(I, 99).
constexpr Level kPersonen = upTo(9);
constexpr Level kZahlungen = upTo(12);
constexpr Level kHaushalt = only(1);
constexpr Level kHaushalte = upTo(99);

// The frame of a family member: declares the rule, builds its space over the households and
// `zeilen`, narrows it to the caller's index (nothing happens outside) and reports at every point
// where `bedingung` holds.
template <class Bedingung>
void pruefe(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, Level zeilen,
            Bedingung&& bedingung) {
    visitNarrowed(ctx, index, rule, kHaushalte, zeilen, bedingung);
}

// Two amounts of one row: both given (`beide`, in the order of the rule) and `links` op
// `rechts`, the right operand read first.
struct Vergleich {
    List beide;
    RtIdentifierTemplate links;
    int op;
    RtIdentifierTemplate rechts;
    Vergleich(std::initializer_list<const char*> beideIds, const char* linksId, int o, const char* rechtsId)
        : beide(fields(beideIds, i, r)), links(field(linksId, i, r)), op(o), rechts(field(rechtsId, i, r)) {}
};
inline void vergleich(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, Level zeilen,
                      const Vergleich& v) {
    pruefe(ctx, index, rule, zeilen, [&](const IterationState& p) {
        if (!holds(ctx.allPresent(p, v.beide))) return false;
        const ZRVRationalNumber b = ctx.getNumber(p, v.rechts);
        const ZRVRationalNumber a = ctx.getNumber(p, v.links);
        return holds(MainValidatorController::compareNumbers(v.op, a, b));
    });
}

// The 232 fields of a supported person's income and receipts at the point: every field of its
// section but the statement of no income, block by block (periods before amounts).
inline const List& einkuenfte() {
    static const List liste = fields(
        {"0121001", "0121002", "0121003", "0121004", "0121005", "0121006", "0121007", "0121008", "0121009", "0121010",
         "0121011", "0121012", "0121101", "0121102", "0121103", "0121104", "0121105", "0121106", "0121107", "0121108",
         "0121109", "0121110", "0121111", "0121112", "0121401", "0121402", "0121403", "0121404", "0121405", "0121406",
         "0121407", "0121408", "0121409", "0121410", "0121411", "0121412", "0121501", "0121502", "0121503", "0121504",
         "0121505", "0121506", "0121507", "0121508", "0121509", "0121510", "0121511", "0121512", "0121201", "0121202",
         "0121203", "0121204", "0121205", "0121206", "0121207", "0121208", "0121209", "0121210", "0121211", "0121212",
         "0121301", "0121302", "0121303", "0121304", "0121305", "0121306", "0121307", "0121308", "0121309", "0121310",
         "0121311", "0121312", "0125301", "0125302", "0125303", "0125304", "0125305", "0125306", "0125307", "0125308",
         "0125309", "0125310", "0125311", "0125312", "0125601", "0125602", "0125603", "0125604", "0125605", "0125606",
         "0125607", "0125608", "0125609", "0125610", "0125611", "0125612", "0125401", "0125402", "0125403", "0125404",
         "0125405", "0125406", "0125407", "0125408", "0125409", "0125410", "0125411", "0125412", "0125501", "0125502",
         "0125503", "0125504", "0125505", "0125506", "0125507", "0125508", "0125509", "0125510", "0125511", "0125512",
         "0121605", "0121606", "0121607", "0121608", "0121705", "0121706", "0121707", "0121708", "0121609", "0121610",
         "0121611", "0121612", "0121709", "0121710", "0121711", "0121712", "0122001", "0122002", "0122003", "0122004",
         "0122101", "0122102", "0122103", "0122104", "0122201", "0122202", "0122203", "0122204", "0122301", "0122302",
         "0122303", "0122304", "0122401", "0122402", "0122403", "0122404", "0122501", "0122502", "0122503", "0122504",
         "0122601", "0122602", "0122603", "0122604", "0122605", "0122606", "0122607", "0122608", "0122609", "0122610",
         "0122611", "0122612", "0122701", "0122702", "0122703", "0122704", "0122705", "0122706", "0122707", "0122708",
         "0122709", "0122710", "0122711", "0122712", "0122801", "0122802", "0122803", "0122804", "0122805", "0122806",
         "0122901", "0122902", "0122903", "0122904", "0122905", "0122906", "0123201", "0123202", "0123203", "0123204",
         "0123205", "0123206", "0123207", "0123208", "0123209", "0123210", "0123211", "0123212", "0123301", "0123302",
         "0123303", "0123304", "0123305", "0123306", "0123307", "0123308", "0123309", "0123310", "0123311", "0123312",
         "0123401", "0123402", "0123403", "0123404", "0123405", "0123406", "0123501", "0123502", "0123503", "0123504",
         "0123505", "0123506"},
        i, r);
    return liste;
}

} // namespace unterhalt
} // namespace quor_10_2018
