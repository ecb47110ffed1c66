// Cross-border commuters: meal allowances of a double household.

#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/N_GRE/NGre.h"

namespace quor_10_2018 {

using namespace kit;
using namespace ngre;

namespace {

// The day counts of a household's row exceed its duration, begin and end day included.
void mehrTageAlsDauer(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                      const RtIdentifierTemplate& beginn, const RtIdentifierTemplate& ende, const List& daten,
                      const List& tage) {
    // Built once on the first call and reused after, as with every function-local static here.
    // Adding it makes both the begin and the end day count: if diffDays yields 9 for a stay, the
    // limit is 10 and a day sum of 11 makes the condition true.
    static const ZRVRationalNumber eins("1");
    // The lambda reads every field through the IterationState p it is given, so this one body
    // serves each state that pruefe passes in under upTo(10).
    pruefe(ctx, index, rule, upTo(10), [&](const IterationState& p) {
        // Because && short-circuits, getDate and getSumme run only when both dates are present and
        // at least one day field is filled. A row with a missing date or no days never reaches the
        // comparison. With kLt the duration is on the left, so the condition holds when the
        // duration is smaller than the day sum, not when they are equal.
        return holds(ctx.allPresent(p, daten)) && holds(ctx.anyPresent(p, tage)) &&
               holds(ctx.compareNumbers(kLt, ctx.diffDays(ctx.getDate(p, beginn), ctx.getDate(p, ende)) + eins,
                                        ctx.getSumme(p, tage)));
    });
}

// The foreign meal allowances of a household's row: two day counts with their flat amounts, the
// reduction for meals provided and the stated sum.
struct AuslandHaushalt {
    // Two (days, flat amount) pairs of field templates. pauschalen multiplies each day field with
    // the field bound next to it in the constructor, so that pairing decides the products.
    RtIdentifierTemplate anAbreise, anAbreisePauschale, abwesenheit, abwesenheitPauschale;
    List angaben;  // days, flat amounts and the reduction
    // Each Feld is used two ways: .liste for presence tests and .wert for the number read.
    // kuerzung and summe stay out of the products and enter only after pauschalen.
    Feld kuerzung, summe;
    // Arguments bind by position: t1 with p1, t2 with p2, then the reduction k and the sum s. The
    // first five ids are gathered again in angaben, but s is left out, so a row holding only the
    // sum does not count as having details.
    AuslandHaushalt(const char* t1, const char* p1, const char* t2, const char* p2, const char* k, const char* s)
        : anAbreise(field(t1, i, r)), anAbreisePauschale(field(p1, i, r)), abwesenheit(field(t2, i, r)),
          abwesenheitPauschale(field(p2, i, r)), angaben(fields({t1, p1, t2, p2, k}, i, r)), kuerzung(k, i, r),
          summe(s, i, r) {}

    // Adds both products. For example, 3 days at 20 and 10 days at 30 give 60 + 300 = 360. It
    // reads the four fields through getNumber with no presence test of its own, so each caller
    // decides beforehand which fields must be present.
    ZRVRationalNumber pauschalen(const MainValidatorController& ctx, const IterationState& p) const {
        return ctx.getNumber(p, anAbreise) * ctx.getNumber(p, anAbreisePauschale) +
               ctx.getNumber(p, abwesenheit) * ctx.getNumber(p, abwesenheitPauschale);
    }
};

// The stated sum differs from days times flat amounts less the reduction.
void summeAuslandHaushaltFalsch(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                        const AuslandHaushalt& a) {
    // The stated sum is compared with the computed one, per state p, for every row that upTo(10)
    // lets pruefe visit.
    pruefe(ctx, index, rule, upTo(10), [&](const IterationState& p) {
        // The sum field must be present, and at least one of the days, amounts or reduction too,
        // before any arithmetic. With 360 from pauschalen and a reduction of 40 the expected sum
        // is 320, so a stated 330 makes kNe true and a stated 320 does not.
        return holds(ctx.allPresent(p, a.summe.liste)) && holds(ctx.anyPresent(p, a.angaben)) &&
               holds(ctx.compareNumbers(kNe, ctx.getNumber(p, a.summe.wert),
                                        a.pauschalen(ctx, p) - ctx.getNumber(p, a.kuerzung.wert)));
    });
}

// The reduction exceeds days times flat amounts; absent days and amounts count as 0.
void kuerzungAuslandHaushaltZuHoch(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                           const AuslandHaushalt& a) {
    // Unlike summeAuslandHaushaltFalsch, this needs neither the sum nor any of the days or
    // amounts.
    pruefe(ctx, index, rule, upTo(10), [&](const IterationState& p) {
        // Only the reduction must be present. With no days at all and a reduction of 5 the
        // comparison is 5 > 0 and holds. Equal values, such as a reduction of 360 against 360, do
        // not hold, since kGt is strict.
        return holds(ctx.allPresent(p, a.kuerzung.liste)) &&
               holds(ctx.compareNumbers(kGt, ctx.getNumber(p, a.kuerzung.wert), a.pauschalen(ctx, p)));
    });
}

} // namespace

// Compares the day fields of each row with the stay between its two date fields. The EF rule below
// runs the same check on its own ids.
void R_quor_10_2018::Regel_N_GRE_EM_2015_100161069(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/Regel_N_GRE_EM_2015_100161069", kFehler, "100161069", "0227603",
                           "Bei den Mehraufwendungen für doppelte Haushaltsführung wurden für Mehraufwendungen für Verpflegung mehr Tage erklärt als sich aus den Angaben zur Dauer der doppelten Haushaltsführung ergeben ($#1$. doppelte Haushaltsführung)."};
    // daten must be fully present for the check to run. tage is summed by getSumme: it holds the
    // two day fields of the Pauschbetraege row and the two day fields that AuslandHaushalt
    // multiplies (t1 and t2).
    static const List daten = fields({"0224902", "0225108"}, i, r),
        tage = fields({"0227603", "0227703", "0227903", "0227905"}, i, r);
    // beginn and ende repeat the ids in daten. Change them together, or the presence test and the
    // date read would look at different fields.
    static const RtIdentifierTemplate beginn = field("0224902", i, r);
    static const RtIdentifierTemplate ende = field("0225108", i, r);
    // Forwards to the shared helper, so this rule and its EF twin differ only in their ids.
    mehrTageAlsDauer(ctx, index, rule, beginn, ende, daten, tage);
}

// Same check as 100161069. Each id here is the EM id with its third digit raised from 2 to 3, a
// pattern the other EF rules in this file follow as well.
void R_quor_10_2018::Regel_N_GRE_EF_2015_100162069(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/Regel_N_GRE_EF_2015_100162069", kFehler, "100162069", "0237603",
                           "Bei den Mehraufwendungen für doppelte Haushaltsführung wurden für Mehraufwendungen für Verpflegung mehr Tage erklärt als sich aus den Angaben zur Dauer der doppelten Haushaltsführung ergeben ($#1$. doppelte Haushaltsführung)."};
    // Same order as in the EM rule: begin and end dates, then the four day fields.
    static const List daten = fields({"0234902", "0235108"}, i, r),
        tage = fields({"0237603", "0237703", "0237903", "0237905"}, i, r);
    static const RtIdentifierTemplate beginn = field("0234902", i, r);
    static const RtIdentifierTemplate ende = field("0235108", i, r);
    // Shares the helper, and with it the inclusive day count built from eins.
    mehrTageAlsDauer(ctx, index, rule, beginn, ende, daten, tage);
}

// Caps the total of the four day fields rather than checking each row against its own dates.
void R_quor_10_2018::Regel_N_GRE_EM_2015_100161071(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/Regel_N_GRE_EM_2015_100161071", kFehler, "100161071", "0227603",
                           "Bei den Mehraufwendungen für doppelte Haushaltsführung wurden Verpflegungsmehraufwendungen für insgesamt mehr als 366 Tage angegeben."};
    // The list is built with span(1, 10) instead of r, and the rule runs with only(1) instead of
    // upTo(10). That suits one total across the rows, as the message speaks of days in total.
    static const List posten = fields({"0227603", "0227703", "0227903", "0227905"}, i, span(1, 10));
    static const ZRVRationalNumber grenze("366");
    // kGt is strict: a total of exactly 366 passes, while 200 + 100 + 50 + 17 = 367 fires.
    summeGegen(ctx, index, rule, only(1), posten, kGt, grenze);
}

void R_quor_10_2018::Regel_N_GRE_EF_2015_100162071(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/Regel_N_GRE_EF_2015_100162071", kFehler, "100162071", "0237603",
                           "Bei den Mehraufwendungen für doppelte Haushaltsführung wurden Verpflegungsmehraufwendungen für insgesamt mehr als 366 Tage angegeben."};
    // Same four day fields under the EF ids, again spanning 1 to 10.
    static const List posten = fields({"0237603", "0237703", "0237903", "0237905"}, i, span(1, 10));
    static const ZRVRationalNumber grenze("366");
    // Same strict comparison against the same limit as the EM rule.
    summeGegen(ctx, index, rule, only(1), posten, kGt, grenze);
}

// Flags rows that fill fields from both groups at once.
void R_quor_10_2018::Regel_N_GRE_EM_2015_100161072(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/Regel_N_GRE_EM_2015_100161072", kFehler, "100161072", "0227603",
                           "Bei den Mehraufwendungen für doppelte Haushaltsführung liegen gleichzeitig Angaben zu den Mehraufwendungen für Verpflegung im Inland und im Ausland vor. Falls mehrere doppelte Haushaltsführungen im Veranlagungszeitraum vorlagen, erklären Sie bitte jeden doppelten Haushalt gesondert ($#1$. doppelte Haushaltsführung)."};
    // The two lists share no id, and the condition holds when at least one field of each is
    // filled. auchAngaben also holds 0227907 and 0227908, so a day count from angaben next to only
    // a reduction or a sum from the second group already meets it.
    static const List angaben = fields({"0227603", "0227703"}, i, r),
        auchAngaben = fields({"0227903", "0227904", "0227905", "0227906", "0227907", "0227908"}, i, r);
    // Both anyOf lists are evaluated on the same row state for each of the upTo(10) rows.
    pruefe(ctx, index, rule, upTo(10), present(ctx, anyOf(angaben), anyOf(auchAngaben)));
}

void R_quor_10_2018::Regel_N_GRE_EF_2015_100162072(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/Regel_N_GRE_EF_2015_100162072", kFehler, "100162072", "0237603",
                           "Bei den Mehraufwendungen für doppelte Haushaltsführung liegen gleichzeitig Angaben zu den Mehraufwendungen für Verpflegung im Inland und im Ausland vor. Falls mehrere doppelte Haushaltsführungen im Veranlagungszeitraum vorlagen, erklären Sie bitte jeden doppelten Haushalt gesondert ($#1$. doppelte Haushaltsführung)."};
    // EF copy; the second list again includes the reduction and sum ids.
    static const List angaben = fields({"0237603", "0237703"}, i, r),
        auchAngaben = fields({"0237903", "0237904", "0237905", "0237906", "0237907", "0237908"}, i, r);
    pruefe(ctx, index, rule, upTo(10), present(ctx, anyOf(angaben), anyOf(auchAngaben)));
}

// Holds when 0225204 is filled and 0225203 is empty.
void R_quor_10_2018::Werbungskosten_100161055(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/Werbungskosten_100161055", kFehler, "100161055", "0225204",
                           "Es wurde angegeben, dass der doppelte Haushalt im Ausland liegt. Bitte geben Sie auch den ausländischen Staat, in dem sich der doppelte Haushalt befindet, an ($#1$. doppelte Haushaltsführung)."};
    // 0225203 is also the field that 100161075 requires, so these two rules point at the same
    // empty entry from different triggers.
    static const List angaben = fields({"0225204"}, i, r),
        fehlend = fields({"0225203"}, i, r);
    // allOf on a single id simply means that field is present.
    pruefe(ctx, index, rule, upTo(10), present(ctx, allOf(angaben), noneOf(fehlend)));
}

void R_quor_10_2018::Werbungskosten_100162055(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/Werbungskosten_100162055", kFehler, "100162055", "0235204",
                           "Es wurde angegeben, dass der doppelte Haushalt im Ausland liegt. Bitte geben Sie auch den ausländischen Staat, in dem sich der doppelte Haushalt befindet, an ($#1$. doppelte Haushaltsführung)."};
    // EF ids of the same pair; 0235203 is likewise shared with 100162075.
    static const List angaben = fields({"0235204"}, i, r),
        fehlend = fields({"0235203"}, i, r);
    pruefe(ctx, index, rule, upTo(10), present(ctx, allOf(angaben), noneOf(fehlend)));
}

void R_quor_10_2018::Regel_N_GRE_EM_2015_100161075(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/Regel_N_GRE_EM_2015_100161075", kFehler, "100161075", "0227903",
                           "Es wurde der Abzug von Mehraufwendungen für Verpflegung im Ausland beantragt. Bitte geben Sie auch den ausländischen Staat, in dem sich der doppelte Haushalt befindet, an ($#1$. doppelte Haushaltsführung)."};
    // Only the four days and amounts trigger here. 0227907 and 0227908 are left out, so a row with
    // only a reduction or only a sum is caught by 100161080 or 100161076 instead, whether or not
    // 0225203 is filled.
    static const List angaben = fields({"0227903", "0227904", "0227905", "0227906"}, i, r),
        fehlend = fields({"0225203"}, i, r);
    // noneOf on a single id: this part holds exactly when 0225203 is empty.
    pruefe(ctx, index, rule, upTo(10), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

void R_quor_10_2018::Regel_N_GRE_EF_2015_100162075(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/Regel_N_GRE_EF_2015_100162075", kFehler, "100162075", "0237903",
                           "Es wurde der Abzug von Mehraufwendungen für Verpflegung im Ausland beantragt. Bitte geben Sie auch den ausländischen Staat, in dem sich der doppelte Haushalt befindet, an ($#1$. doppelte Haushaltsführung)."};
    // EF copy: the same four-field trigger, without the reduction or sum ids.
    static const List angaben = fields({"0237903", "0237904", "0237905", "0237906"}, i, r),
        fehlend = fields({"0235203"}, i, r);
    pruefe(ctx, index, rule, upTo(10), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

void R_quor_10_2018::Regel_N_GRE_EM_2015_100161070(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/Regel_N_GRE_EM_2015_100161070", kFehler, "100161070", "0227603",
                           "Es liegen Eintragungen zu den Pauschbeträgen für Mehraufwand für Verpflegung im Inland vor, jedoch wurde gleichzeitig angegeben, dass der doppelte Haushalt im Ausland liegt ($#1$. doppelte Haushaltsführung)."};
    // allOf(0225204) is paired with an anyOf list that includes 0227505, the reduction field of
    // the Pauschbetraege row, so a reduction alone next to 0225204 is enough to fire.
    static const List angaben = fields({"0225204"}, i, r),
        auchAngaben = fields({"0227603", "0227703", "0227505"}, i, r);
    pruefe(ctx, index, rule, upTo(10), present(ctx, allOf(angaben), anyOf(auchAngaben)));
}

void R_quor_10_2018::Regel_N_GRE_EF_2015_100162070(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/Regel_N_GRE_EF_2015_100162070", kFehler, "100162070", "0237603",
                           "Es liegen Eintragungen zu den Pauschbeträgen für Mehraufwand für Verpflegung im Inland vor, jedoch wurde gleichzeitig angegeben, dass der doppelte Haushalt im Ausland liegt ($#1$. doppelte Haushaltsführung)."};
    // EF copy, including the reduction field 0237505.
    static const List angaben = fields({"0235204"}, i, r),
        auchAngaben = fields({"0237603", "0237703", "0237505"}, i, r);
    pruefe(ctx, index, rule, upTo(10), present(ctx, allOf(angaben), anyOf(auchAngaben)));
}

void R_quor_10_2018::Regel_N_GRE_EM_2015_100161073(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/Regel_N_GRE_EM_2015_100161073", kFehler, "100161073", "0227603",
                           "Bei den Angaben zu Verpflegungsmehraufwendungen bei doppelter Haushaltsführung im Inland wurde ein Kürzungsbetrag wegen Mahlzeitengestellung angegeben, jedoch wurden keine Angaben zur Anzahl der Abwesenheitstage oder An- und Abreisetage getätigt ($#1$. doppelte Haushaltsführung)."};
    // Fires on 0227505 with both 0227603 and 0227703 empty. 100161074 covers the other case, where
    // days are present but the reduction goes beyond what they allow.
    static const List angaben = fields({"0227505"}, i, r),
        fehlend = fields({"0227603", "0227703"}, i, r);
    pruefe(ctx, index, rule, upTo(10), present(ctx, allOf(angaben), noneOf(fehlend)));
}

void R_quor_10_2018::Regel_N_GRE_EF_2015_100162073(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/Regel_N_GRE_EF_2015_100162073", kFehler, "100162073", "0237603",
                           "Bei den Angaben zu Verpflegungsmehraufwendungen bei doppelter Haushaltsführung im Inland wurde ein Kürzungsbetrag wegen Mahlzeitengestellung angegeben, jedoch wurden keine Angaben zur Anzahl der Abwesenheitstage oder An- und Abreisetage getätigt ($#1$. doppelte Haushaltsführung)."};
    // EF copy of the reduction-without-days check.
    static const List angaben = fields({"0237505"}, i, r),
        fehlend = fields({"0237603", "0237703"}, i, r);
    pruefe(ctx, index, rule, upTo(10), present(ctx, allOf(angaben), noneOf(fehlend)));
}

void R_quor_10_2018::Regel_N_GRE_EM_2015_100161074(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/Regel_N_GRE_EM_2015_100161074", kFehler, "100161074", "0227603",
                           "Bei den Angaben zu Verpflegungsmehraufwendungen bei doppelter Haushaltsführung im Inland übersteigt der Kürzungsbetrag wegen Mahlzeitengestellung die abziehbaren Pauschbeträge für Mehraufwendungen für Verpflegung, die sich aufgrund der Angaben zu den Abwesenheitstagen und An- und Abreisetagen ergeben ($#1$. doppelte Haushaltsführung)."};
    // The reduction id comes first, then each day field paired with a value fixed in code, unlike
    // AuslandHaushalt, which reads its amounts from the form. The two day ids match fehlend of
    // 100161073.
    static const Pauschbetraege row{"0227505", {{"0227603", "12"}, {"0227703", "24"}}, r, Vorab::Kuerzung};
    // Runs per row under upTo(10), like the presence rules here.
    kuerzungUebersteigtPauschbetraege(ctx, index, rule, upTo(10), row);
}

void R_quor_10_2018::Regel_N_GRE_EF_2015_100162074(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/Regel_N_GRE_EF_2015_100162074", kFehler, "100162074", "0237603",
                           "Bei den Angaben zu Verpflegungsmehraufwendungen bei doppelter Haushaltsführung im Inland übersteigt der Kürzungsbetrag wegen Mahlzeitengestellung die abziehbaren Pauschbeträge für Mehraufwendungen für Verpflegung, die sich aufgrund der Angaben zu den Abwesenheitstagen und An- und Abreisetagen ergeben ($#1$. doppelte Haushaltsführung)."};
    // EF copy: the same fixed values, with the EF reduction and day ids.
    static const Pauschbetraege row{"0237505", {{"0237603", "12"}, {"0237703", "24"}}, r, Vorab::Kuerzung};
    kuerzungUebersteigtPauschbetraege(ctx, index, rule, upTo(10), row);
}

void R_quor_10_2018::Regel_N_GRE_EM_2015_100161082(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/Regel_N_GRE_EM_2015_100161082", kFehler, "100161082", "0227603",
                           "Neben dem Kürzungsbetrag für Mahlzeitengestellung liegen Eintragungen zu den Pauschbeträgen für Mehraufwendungen für Verpflegung zu einer doppelten Haushaltsführung im Ausland vor. Der Kürzungsbetrag für die Mahlzeitengestellung bei einer doppelten Haushaltsführung im Ausland ist direkt bei der gesonderten Ermittlung der Aufwendungen für die Verpflegungsmehraufwendungen bei einer doppelten Haushaltsführung im Ausland zu berücksichtigen. Die Erklärungsmöglichkeit für die Kürzungsbeträge wegen Mahlzeitengestellung bezieht sich ausschließlich auf inländische Verpflegungsmehraufwendungen ($#1$. doppelte Haushaltsführung)."};
    // allOf needs both 0227505 and 0227908. fehlend equals that of 100161073, so whenever this
    // condition holds, that rule's condition holds for the same row too.
    static const List angaben = fields({"0227505", "0227908"}, i, r),
        fehlend = fields({"0227603", "0227703"}, i, r);
    pruefe(ctx, index, rule, upTo(10), present(ctx, allOf(angaben), noneOf(fehlend)));
}

void R_quor_10_2018::Regel_N_GRE_EF_2015_100162082(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/Regel_N_GRE_EF_2015_100162082", kFehler, "100162082", "0237603",
                           "Neben dem Kürzungsbetrag für Mahlzeitengestellung liegen Eintragungen zu den Pauschbeträgen für Mehraufwendungen für Verpflegung zu einer doppelten Haushaltsführung im Ausland vor. Der Kürzungsbetrag für die Mahlzeitengestellung bei einer doppelten Haushaltsführung im Ausland ist direkt bei der gesonderten Ermittlung der Aufwendungen für die Verpflegungsmehraufwendungen bei einer doppelten Haushaltsführung im Ausland zu berücksichtigen. Die Erklärungsmöglichkeit für die Kürzungsbeträge wegen Mahlzeitengestellung bezieht sich ausschließlich auf inländische Verpflegungsmehraufwendungen ($#1$. doppelte Haushaltsführung)."};
    // EF copy; the same overlap applies with 100162073.
    static const List angaben = fields({"0237505", "0237908"}, i, r),
        fehlend = fields({"0237603", "0237703"}, i, r);
    pruefe(ctx, index, rule, upTo(10), present(ctx, allOf(angaben), noneOf(fehlend)));
}

void R_quor_10_2018::Regel_N_GRE_EM_2015_100161076(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/Regel_N_GRE_EM_2015_100161076", kFehler, "100161076", "0227903",
                           "Es wurde die Summe der Verpflegungsmehraufwendungen bei einer doppelten Haushaltsführung im Ausland angegeben. Bitte geben Sie auch die Anzahl der Tage und die Pauschbeträge an, die dieser Berechnung zugrunde liegen ($#1$. doppelte Haushaltsführung)."};
    // A sum with none of the four days and amounts. The reduction 0227907 is not in fehlend, so a
    // sum with only a reduction still fires, and 100161080 also holds for that row.
    static const List angaben = fields({"0227908"}, i, r),
        fehlend = fields({"0227903", "0227904", "0227905", "0227906"}, i, r);
    // allOf on the single sum id; which days or amounts are missing does not matter, only that all
    // four are.
    pruefe(ctx, index, rule, upTo(10), present(ctx, allOf(angaben), noneOf(fehlend)));
}

void R_quor_10_2018::Regel_N_GRE_EF_2015_100162076(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/Regel_N_GRE_EF_2015_100162076", kFehler, "100162076", "0237903",
                           "Es wurde die Summe der Verpflegungsmehraufwendungen bei einer doppelten Haushaltsführung im Ausland angegeben. Bitte geben Sie auch die Anzahl der Tage und die Pauschbeträge an, die dieser Berechnung zugrunde liegen ($#1$. doppelte Haushaltsführung)."};
    // EF copy of the sum-without-details check.
    static const List angaben = fields({"0237908"}, i, r),
        fehlend = fields({"0237903", "0237904", "0237905", "0237906"}, i, r);
    pruefe(ctx, index, rule, upTo(10), present(ctx, allOf(angaben), noneOf(fehlend)));
}

void R_quor_10_2018::Regel_N_GRE_EM_2015_100161077(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/Regel_N_GRE_EM_2015_100161077", kFehler, "100161077", "0227903",
                           "Bitte geben Sie bei den Verpflegungsmehraufwendungen bei doppelter Haushaltsführung im Ausland die Anzahl der Abwesenheitstage im Ausland und den für den ausländischen Staat zutreffenden Pauschbetrag (laut BMF-Veröffentlichung) jeweils gemeinsam an ($#1$. doppelte Haushaltsführung)."};
    // Each pair joins a day field with the amount AuslandHaushalt multiplies it by: 0227903 with
    // 0227904, and 0227905 with 0227906. Keep these pairs in step with the row at 262 when ids
    // change.
    static const std::vector<List> paare{fields({"0227903", "0227904"}, i, r), fields({"0227905", "0227906"}, i, r)};
    // Gets the whole vector, so both pairs are handled in one rule for each row.
    einPaarTeilweise(ctx, index, rule, upTo(10), paare);
}

void R_quor_10_2018::Regel_N_GRE_EF_2015_100162077(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/Regel_N_GRE_EF_2015_100162077", kFehler, "100162077", "0237903",
                           "Bitte geben Sie bei den Verpflegungsmehraufwendungen bei doppelter Haushaltsführung im Ausland die Anzahl der Abwesenheitstage im Ausland und den für den ausländischen Staat zutreffenden Pauschbetrag (laut BMF-Veröffentlichung) jeweils gemeinsam an ($#1$. doppelte Haushaltsführung)."};
    // EF copy with the same pairing order.
    static const std::vector<List> paare{fields({"0237903", "0237904"}, i, r), fields({"0237905", "0237906"}, i, r)};
    einPaarTeilweise(ctx, index, rule, upTo(10), paare);
}

void R_quor_10_2018::Regel_N_GRE_EM_2015_100161078(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/Regel_N_GRE_EM_2015_100161078", kFehler, "100161078", "0227903",
                           "Zu den Verpflegungsmehraufwendungen im Ausland wurden Abwesenheitstage und Pauschbeträge beziehungsweise ein Kürzungsbetrag wegen Mahlzeitengestellung angegeben, der sich ergebende Betrag für die Verpflegungsmehraufwendungen im Ausland wurde jedoch nicht erklärt ($#1$. doppelte Haushaltsführung)."};
    // Mirror image of 100161076: any day, amount or reduction without the sum 0227908. A row
    // holding both details and a sum can still fail 100161079.
    static const List angaben = fields({"0227903", "0227904", "0227905", "0227906", "0227907"}, i, r),
        fehlend = fields({"0227908"}, i, r);
    pruefe(ctx, index, rule, upTo(10), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

void R_quor_10_2018::Regel_N_GRE_EF_2015_100162078(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/Regel_N_GRE_EF_2015_100162078", kFehler, "100162078", "0237903",
                           "Zu den Verpflegungsmehraufwendungen im Ausland wurden Abwesenheitstage und Pauschbeträge beziehungsweise ein Kürzungsbetrag wegen Mahlzeitengestellung angegeben, der sich ergebende Betrag für die Verpflegungsmehraufwendungen im Ausland wurde jedoch nicht erklärt ($#1$. doppelte Haushaltsführung)."};
    // EF copy, with the reduction 0237907 included among the triggers.
    static const List angaben = fields({"0237903", "0237904", "0237905", "0237906", "0237907"}, i, r),
        fehlend = fields({"0237908"}, i, r);
    pruefe(ctx, index, rule, upTo(10), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

void R_quor_10_2018::Regel_N_GRE_EM_2015_100161079(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/Regel_N_GRE_EM_2015_100161079", kFehler, "100161079", "0227908",
                           "Der angegebene Betrag für Verpflegungsmehraufwendungen bei einer doppelten Haushaltsführung im Ausland stimmt nicht mit dem sich rechnerisch ergebenden Betrag überein ($#1$. doppelte Haushaltsführung)."};
    // Order matters: 0227903 with 0227904 and 0227905 with 0227906 are the multiplied pairs,
    // 0227907 is the reduction and 0227908 the sum. Swapping two arguments changes which fields
    // are multiplied. The ids are the same as the row at 292, but these are separate static
    // objects.
    static const AuslandHaushalt row{"0227903", "0227904", "0227905", "0227906", "0227907", "0227908"};
    // The condition holds when the stated sum differs from products minus reduction.
    summeAuslandHaushaltFalsch(ctx, index, rule, row);
}

void R_quor_10_2018::Regel_N_GRE_EF_2015_100162079(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/Regel_N_GRE_EF_2015_100162079", kFehler, "100162079", "0237908",
                           "Der angegebene Betrag für Verpflegungsmehraufwendungen bei einer doppelten Haushaltsführung im Ausland stimmt nicht mit dem sich rechnerisch ergebenden Betrag überein ($#1$. doppelte Haushaltsführung)."};
    // EF ids in the same constructor order.
    static const AuslandHaushalt row{"0237903", "0237904", "0237905", "0237906", "0237907", "0237908"};
    summeAuslandHaushaltFalsch(ctx, index, rule, row);
}

void R_quor_10_2018::Regel_N_GRE_EM_2015_100161080(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/Regel_N_GRE_EM_2015_100161080", kFehler, "100161080", "0227903",
                           "Bei den Angaben zu Verpflegungsmehraufwendungen bei doppelter Haushaltsführung im Ausland wurde ein Kürzungsbetrag wegen Mahlzeitengestellung angegeben, jedoch wurden keine Angaben zu den Abwesenheitstagen oder An- und Abreisetagen getätigt ($#1$. doppelte Haushaltsführung)."};
    // A reduction with none of the four days or amounts. pauschalen then reads all four as absent,
    // so a positive reduction here also satisfies 100161081 for the same row.
    static const List angaben = fields({"0227907"}, i, r),
        fehlend = fields({"0227903", "0227904", "0227905", "0227906"}, i, r);
    pruefe(ctx, index, rule, upTo(10), present(ctx, allOf(angaben), noneOf(fehlend)));
}

void R_quor_10_2018::Regel_N_GRE_EF_2015_100162080(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/Regel_N_GRE_EF_2015_100162080", kFehler, "100162080", "0237903",
                           "Bei den Angaben zu Verpflegungsmehraufwendungen bei doppelter Haushaltsführung im Ausland wurde ein Kürzungsbetrag wegen Mahlzeitengestellung angegeben, jedoch wurden keine Angaben zu den Abwesenheitstagen oder An- und Abreisetagen getätigt ($#1$. doppelte Haushaltsführung)."};
    // EF copy of the reduction-without-details check.
    static const List angaben = fields({"0237907"}, i, r),
        fehlend = fields({"0237903", "0237904", "0237905", "0237906"}, i, r);
    pruefe(ctx, index, rule, upTo(10), present(ctx, allOf(angaben), noneOf(fehlend)));
}

void R_quor_10_2018::Regel_N_GRE_EM_2015_100161081(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/Regel_N_GRE_EM_2015_100161081", kFehler, "100161081", "0227903",
                           "Bei den Verpflegungsmehraufwendungen bei doppelter Haushaltsführung im Ausland übersteigt der Kürzungsbetrag wegen Mahlzeitengestellung die abziehbaren Pauschbeträge für Mehraufwendungen für Verpflegung, die sich aufgrund der Angaben zu den Abwesenheitstagen und An- und Abreisetagen ergeben ($#1$. doppelte Haushaltsführung)."};
    // Same constructor order as the row at 262. Only the reduction and the four factors are read
    // here; the sum's presence plays no part.
    static const AuslandHaushalt row{"0227903", "0227904", "0227905", "0227906", "0227907", "0227908"};
    // Fires when the reduction exceeds the computed products, even if no sum was stated.
    kuerzungAuslandHaushaltZuHoch(ctx, index, rule, row);
}

void R_quor_10_2018::Regel_N_GRE_EF_2015_100162081(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/Regel_N_GRE_EF_2015_100162081", kFehler, "100162081", "0237903",
                           "Bei den Verpflegungsmehraufwendungen bei doppelter Haushaltsführung im Ausland übersteigt der Kürzungsbetrag wegen Mahlzeitengestellung die abziehbaren Pauschbeträge für Mehraufwendungen für Verpflegung, die sich aufgrund der Angaben zu den Abwesenheitstagen und An- und Abreisetagen ergeben ($#1$. doppelte Haushaltsführung)."};
    // EF ids in the same constructor order as the row at 269.
    static const AuslandHaushalt row{"0237903", "0237904", "0237905", "0237906", "0237907", "0237908"};
    // EF counterpart, with the same strict comparison as 100161081.
    kuerzungAuslandHaushaltZuHoch(ctx, index, rule, row);
}

} // namespace quor_10_2018
