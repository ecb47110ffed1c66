// A child of full age: a reason to count it, periods filled from the first row on, service
// periods that do not overlap and a service begun no later than 30 June 2011.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/Kind/Kind.h"

namespace quor_10_2018 {

using namespace kind;

void R_quor_10_2018::Kind_Erwerbstaetigkeit_10050019(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Angaben_fuer_ein_volljaehriges_Kind/Kind_Erwerbstaetigkeit_10050019", kFehler, "10050019", "0501610",
                           "Das Kind hat zum 31.12. des Vorjahres das 18. Lebensjahr vollendet und kann daher im Veranlagungszeitraum 2018 nur noch dann berücksichtigt werden, wenn mindestens ein Berücksichtigungsgrund für das volljährige Kind angegeben wird."};
    static const List geburt = fields({"0500701"}, i, 1);
    // The row counts of the three ranges, 12, 6 and 2, match the upTo limits of Volljaehrig_3, _7
    // and _8. The service field 0502009 is not among these reasons.
    static const List gruende = list({field("0501610", i, span(1, 12)), field("0501802", i, span(1, 6)),
                                      field("0501905", i, span(1, 2))});
    // The && order ensures volljaehrigVorDemJahr is called only when a birth date is present. A
    // child with no birth date is never reported by this rule.
    jeKind(ctx, index, rule, only(1), [&](const IterationState& p) {
        return holds(ctx.allPresent(p, geburt)) &&
               volljaehrigVorDemJahr(ctx, p, geburt.front(), assessmentYear(*metaAccess_)) &&
               holds(ctx.nonePresent(p, gruende));
    });
}

void R_quor_10_2018::Kind_Volljaehrig_3(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Angaben_fuer_ein_volljaehriges_Kind/Kind_Volljaehrig_3", kFehler, "500310", "0501610",
                           "Bei den Zeitraumangaben zum Kind, das sich in Schul-, Hochschul- oder Berufsausbildung befand / das sich in einer Übergangszeit von höchstens vier Monaten befand / das mangels Ausbildungsplatzes eine Berufsausbildung nicht beginnen oder fortsetzen konnte / das ein freiwilliges soziales oder ökologisches Jahr (Jugendfreiwilligendienstegesetz), einen europäischen / entwicklungspolitischen Freiwilligendienst, einen Freiwilligendienst aller Generationen (§ 2 Absatz 1a SGB VII), einen Internationalen Jugendfreiwilligendienst, Bundesfreiwilligendienst oder einen Anderen Dienst im Ausland (§ 5 Bundesfreiwilligendienstgesetz) geleistet hat, wurde der $#1$. Zeitraum angegeben, die vorherige Zeitraumangabe wurde jedoch nicht verwendet."};
    static const List zeitraum = fields({"0501610"}, i, r);
    // Up to 12 rows are visited, matching the 12 rows the reason list in 10050019 reads for this
    // field.
    jeKind(ctx, index, rule, upTo(12), present(ctx, afterEmptyRow(zeitraum)));
}

void R_quor_10_2018::Kind_Volljaehrig_7(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Angaben_fuer_ein_volljaehriges_Kind/Kind_Volljaehrig_7", kFehler, "500510", "0501802",
                           "Bei den Zeitraumangaben zum Kind, das arbeitslos war, wurde der $#1$. Zeitraum angegeben, die vorherige Zeitraumangabe wurde jedoch nicht verwendet."};
    static const List zeitraum = fields({"0501802"}, i, r);
    // The same row check is applied to the six rows of 0501802.
    jeKind(ctx, index, rule, upTo(6), present(ctx, afterEmptyRow(zeitraum)));
}

void R_quor_10_2018::Kind_Volljaehrig_8(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Angaben_fuer_ein_volljaehriges_Kind/Kind_Volljaehrig_8", kFehler, "500561", "0501905",
                           "Bei den Zeitraumangaben zum Kind, das wegen einer vor Vollendung des 25. Lebensjahres eingetretenen Behinderung außerstande war, sich selbst zu unterhalten, wurde der 2. Zeitraum angegeben, der 1. Zeitraum wurde jedoch nicht verwendet."};
    static const List zeitraum = fields({"0501905"}, i, r);
    // This field has only two rows, so the message names the 2. and 1. period directly instead of
    // using the $#1$ placeholder.
    jeKind(ctx, index, rule, upTo(2), present(ctx, afterEmptyRow(zeitraum)));
}

void R_quor_10_2018::Kind_Volljaehrig_9(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Angaben_fuer_ein_volljaehriges_Kind/Kind_Volljaehrig_9", kFehler, "500570", "0502009",
                           "Bei den Zeitraumangaben zum Kind, das den gesetzlichen Grundwehr- / Zivildienst oder davon befreienden Dienst geleistet hat, wurde der 2. Zeitraum angegeben, der 1. Zeitraum wurde jedoch nicht verwendet."};
    static const List zeitraum = fields({"0502009"}, i, r);
    // The service field is checked for rows 1 and 2, the same rows that the overlap and date rules
    // below read.
    jeKind(ctx, index, rule, upTo(2), present(ctx, afterEmptyRow(zeitraum)));
}

void R_quor_10_2018::Kind_Volljaehrig_2(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Angaben_fuer_ein_volljaehriges_Kind/Kind_Volljaehrig_2", kFehler, "500300", "0502009",
                           "Die angegebenen Zeiträume, in denen das Kind gesetzlichen Grundwehr- / Zivildienst oder davon befreienden Dienst geleistet hat, überschneiden sich."};
    // Overlap compares rows against each other, so the rule runs once per child with both rows in
    // one list, not once per row.
    static const List dienst = fields({"0502009"}, i, span(1, 2));
    jeKind(ctx, index, rule, only(1), [&](const IterationState& p) { return holds(ctx.periodsOverlap(p, dienst)); });
}

void R_quor_10_2018::Regel_Kind_2015_100500028(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Angaben_fuer_ein_volljaehriges_Kind/Regel_Kind_2015_100500028", kFehler, "100500028", "0502009",
                           "Das Datum des Beginns des gesetzlichen Grundwehr- / Zivildienstes oder eines davon befreienden Dienstes liegt nach dem 30.06.2011."};
    // The row comes from r, and upTo(2) visits both rows, so each service period's begin date is
    // tested on its own.
    static const List dienst = fields({"0502009"}, i, r);
    static const ZRVRationalNumber jahr("2011");
    static const ZRVRationalNumber monat("6");
    jeKind(ctx, index, rule, upTo(2), [&](const IterationState& p) {
        // The rule reports a begin in a later year, or in 2011 after month 6. For example,
        // 01.07.2011 gives year = 2011 and month 7 > 6, so it is reported. 30.06.2011 fails on
        // month 6 and passes, and any date in 2012 is reported by the first branch. allPresent is
        // repeated in each branch so that rangeBegin is only reached when the row is present.
        return (holds(ctx.allPresent(p, dienst)) &&
                holds(ctx.compareNumbers(kGt, ctx.getYear(rangeBegin(ctx, p, dienst.front())), jahr))) ||
               (holds(ctx.allPresent(p, dienst)) &&
                holds(ctx.compareNumbers(kEq, ctx.getYear(rangeBegin(ctx, p, dienst.front())), jahr)) &&
                holds(ctx.compareNumbers(kGt, ctx.getMonth(rangeBegin(ctx, p, dienst.front())), monat)));
    });
}

} // namespace quor_10_2018
