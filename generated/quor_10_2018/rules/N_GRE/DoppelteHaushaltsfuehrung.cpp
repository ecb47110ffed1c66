// Cross-border commuters: double households: rows, own household, journeys, other expenses, dates.

#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/N_GRE/NGre.h"

namespace quor_10_2018 {

using namespace kit;
using namespace ngre;

namespace {

// A household founded in the assessment year that ends before it begins.
void endeVorBeginn(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                   const RtIdentifierTemplate& beginn, const RtIdentifierTemplate& ende, const List& daten,
                   const varnokrules_35_0::IMetaDataValidierung& meta) {
    // The helpers in this anonymous namespace are shared by each N_GRE_EM rule and its N_GRE_EF
    // twin, so a change here alters both. Each helper hands pruefe a lambda for the positions
    // selected by upTo(10). The lambda returns true in the case the calling rule's message
    // describes. Because && stops at the first false test, getDate reads begin and end only after
    // allPresent has found both fields of daten.
    pruefe(ctx, index, rule, upTo(10), [&](const IterationState& p) {
        // Only a begin dated in the assessment year itself qualifies. With assessment year Y, a
        // begin in Y with an earlier end makes the lambda true. A begin in Y-1 with an even
        // earlier end fails the year test, so this helper does not compare its dates at all.
        return holds(ctx.allPresent(p, daten)) &&
               holds(ctx.compareNumbers(kEq, ctx.getYear(ctx.getDate(p, beginn)), assessmentYear(meta))) &&
               holds(ctx.compareDates(kLt, ctx.getDate(p, ende), ctx.getDate(p, beginn)));
    });
}

// Expenses of a double household while no own household at the centre of life is stated.
void ohneEigenenHausstand(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                          const List& aufwendungen, const Feld& hausstand, const char* nein) {
    // The expense fields are tested first, so at a position without any expense the lambda returns
    // false whatever the code holds. The code must be present before getString reads it, and it
    // must equal nein as a string; the callers here pass "2".
    pruefe(ctx, index, rule, upTo(10), [&](const IterationState& p) {
        return holds(ctx.anyPresent(p, aufwendungen)) && holds(ctx.allPresent(p, hausstand.liste)) &&
               holds(ctx.compareString(kEq, ctx.getString(p, hausstand.wert), nein));
    });
}

// A code with the value `wert`, and one of `angaben` given.
void codeUndEines(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, const Feld& code,
                  const char* wert, const List& angaben) {
    // Differs from codeUndLuecke only in the last test, anyPresent instead of anyAbsent. Take
    // angaben {A, B} and a matching code: A filled with B empty makes both helpers true, A and B
    // filled makes only this one true, and both empty makes only codeUndLuecke true.
    pruefe(ctx, index, rule, upTo(10), [&](const IterationState& p) {
        return holds(ctx.allPresent(p, code.liste)) && holds(ctx.compareString(kEq, ctx.getString(p, code.wert), wert)) &&
               holds(ctx.anyPresent(p, angaben));
    });
}

// A code with the value `wert`, and one of `angaben` missing.
void codeUndLuecke(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, const Feld& code,
                   const char* wert, const List& angaben) {
    // The code tests come before anyAbsent. A position whose code is missing, or holds a different
    // value, therefore yields false even when every field in angaben is empty.
    pruefe(ctx, index, rule, upTo(10), [&](const IterationState& p) {
        return holds(ctx.allPresent(p, code.liste)) && holds(ctx.compareString(kEq, ctx.getString(p, code.wert), wert)) &&
               holds(ctx.anyAbsent(p, angaben));
    });
}

// A household beginning after the assessment year with travel, accommodation or meal expenses.
void beginnNachJahrMitKosten(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                             const Feld& beginn, const List& kosten,
                             const varnokrules_35_0::IMetaDataValidierung& meta) {
    // kGt is strict, so a begin in the assessment year itself passes and only a later year counts.
    // The begin's presence is tested before getDate reads it. The cost test runs last, so a future
    // begin with no cost field filled yields false.
    pruefe(ctx, index, rule, upTo(10), [&](const IterationState& p) {
        return holds(ctx.allPresent(p, beginn.liste)) &&
               holds(ctx.compareNumbers(kGt, ctx.getYear(ctx.getDate(p, beginn.wert)), assessmentYear(meta))) &&
               holds(ctx.anyPresent(p, kosten));
    });
}

// An end without a begin, or, failing that, a begin in or before the assessment year without an end.
void datenNichtGemeinsam(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                         const Feld& beginn, const Feld& ende, const varnokrules_35_0::IMetaDataValidierung& meta) {
    // Two alternatives joined by ||; the second runs only when the first is false. With assessment
    // year Y, an end without a begin is true and no date is read. A begin in Y or earlier without
    // an end is also true. A begin in Y+1 without an end is false, and a begin together with an
    // end satisfies neither branch.
    pruefe(ctx, index, rule, upTo(10), [&](const IterationState& p) {
        return (holds(ctx.allPresent(p, ende.liste)) && holds(ctx.nonePresent(p, beginn.liste))) ||
               (holds(ctx.allPresent(p, beginn.liste)) &&
                holds(ctx.compareNumbers(kLe, ctx.getYear(ctx.getDate(p, beginn.wert)), assessmentYear(meta))) &&
                holds(ctx.nonePresent(p, ende.liste)));
    });
}

// The own household founded after the double household began.
void hausstandNachBeginn(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                         const RtIdentifierTemplate& beginn, const RtIdentifierTemplate& seit, const List& daten) {
    // kGt on dates is strict, so an own household dating from the same day as the begin passes and
    // only a later date counts. As in endeVorBeginn, allPresent guards both date reads.
    pruefe(ctx, index, rule, upTo(10), [&](const IterationState& p) {
        return holds(ctx.allPresent(p, daten)) &&
               holds(ctx.compareDates(kGt, ctx.getDate(p, seit), ctx.getDate(p, beginn)));
    });
}

} // namespace

// Whether a position is filled is judged here from the begin-date field 0224902 alone, the single
// field in eintrag, across up to ten positions. The message asks for households listed without
// gaps in ascending order.
void R_quor_10_2018::dHH_100161006(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100161006", kFehler, "100161006", "0224902",
                           "Es wurden Aufwendungen für mehrere doppelte Haushaltsführungen geltend gemacht. Bitte geben Sie mehrere doppelte Haushaltsführungen lückenlos aufsteigend an."};
    static const List eintrag = fields({"0224902"}, i, r);
    pruefe(ctx, index, rule, upTo(10), present(ctx, afterEmptyRow(eintrag)));
}

// The rules in this file come in pairs. The 100161xxx rule on the N_GRE_EM path reads 022xxxx
// fields, and its 100162xxx twin on the N_GRE_EF path reads the matching 023xxxx fields.
void R_quor_10_2018::dHH_100162006(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100162006", kFehler, "100162006", "0234902",
                           "Es wurden Aufwendungen für mehrere doppelte Haushaltsführungen geltend gemacht. Bitte geben Sie mehrere doppelte Haushaltsführungen lückenlos aufsteigend an."};
    static const List eintrag = fields({"0234902"}, i, r);
    pruefe(ctx, index, rule, upTo(10), present(ctx, afterEmptyRow(eintrag)));
}

// Reports a position where any detail field is filled but at least one of 0224902, 0225003 and
// 0225202 is empty. Example: only 0226702 filled at position 3 gives a report for position 3.
void R_quor_10_2018::dHH_100161007(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100161007", kFehler, "100161007", "0224902",
                           "Es wurden Angaben zur doppelten Haushaltsführung gemacht. Bitte geben Sie auch den Beschäftigungsort, den Grund für den doppelten Haushalt und das Datum der Begründung des doppelten Haushalts an ($#1$. doppelte Haushaltsführung)."};
    // 0224902 is one of the three required fields and not a trigger, so a begin date alone raises
    // nothing here. With 0225302 empty it is still caught by dHH_100161011, whose trigger list
    // includes it.
    static const List angaben = fields({"0225302", "0225405", "0226103", "0226206", "0226305", "0226405", "0226406", "0226502", "0226503", "0226602", "0226702", "0226703", "0226803", "0226904", "0226905", "0226906", "0227003", "0227103", "0227203", "0227303", "0227908", "0227504", "0227505", "0227603", "0227703"}, i, r),
        vollstaendig = fields({"0224902", "0225003", "0225202"}, i, r);
    // anyOf and notAllOf must hold together. A position with none of the details filled is not
    // reported here, even if all three required fields are empty.
    pruefe(ctx, index, rule, upTo(10), present(ctx, anyOf(angaben), notAllOf(vollstaendig)));
}

void R_quor_10_2018::dHH_100162007(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100162007", kFehler, "100162007", "0234902",
                           "Es wurden Angaben zur doppelten Haushaltsführung gemacht. Bitte geben Sie auch den Beschäftigungsort, den Grund für den doppelten Haushalt und das Datum der Begründung des doppelten Haushalts an ($#1$. doppelte Haushaltsführung)."};
    // Same trigger and required lists as dHH_100161007, moved to the 023xxxx codes.
    static const List angaben = fields({"0235302", "0235405", "0236103", "0236206", "0236305", "0236405", "0236406", "0236502", "0236503", "0236602", "0236702", "0236703", "0236803", "0236904", "0236905", "0236906", "0237003", "0237103", "0237203", "0237303", "0237908", "0237504", "0237505", "0237603", "0237703"}, i, r),
        vollstaendig = fields({"0234902", "0235003", "0235202"}, i, r);
    pruefe(ctx, index, rule, upTo(10), present(ctx, anyOf(angaben), notAllOf(vollstaendig)));
}

void R_quor_10_2018::dHH_100161008(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100161008", kFehler, "100161008", "0225108",
                           "Das Ende der doppelten Haushaltsführung liegt vor dem Beginn. Bitte prüfen Sie Ihre Angaben ($#1$. doppelte Haushaltsführung)."};
    // daten names both fields for the presence test, while beginn and ende are the single
    // templates that getDate reads. The codes must match between the two forms, or the presence
    // test would guard other fields than the ones read.
    static const List daten = fields({"0224902", "0225108"}, i, r);
    static const RtIdentifierTemplate beginn = field("0224902", i, r);
    static const RtIdentifierTemplate ende = field("0225108", i, r);
    // The helper dereferences metaAccess_ to get the assessment year, so that pointer has to be
    // set before this rule runs.
    endeVorBeginn(ctx, index, rule, beginn, ende, daten, *metaAccess_);
}

void R_quor_10_2018::dHH_100162008(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100162008", kFehler, "100162008", "0235108",
                           "Das Ende der doppelten Haushaltsführung liegt vor dem Beginn. Bitte prüfen Sie Ihre Angaben ($#1$. doppelte Haushaltsführung)."};
    // Same as dHH_100161008 on 0234902 and 0235108.
    static const List daten = fields({"0234902", "0235108"}, i, r);
    static const RtIdentifierTemplate beginn = field("0234902", i, r);
    static const RtIdentifierTemplate ende = field("0235108", i, r);
    endeVorBeginn(ctx, index, rule, beginn, ende, daten, *metaAccess_);
}

// Reports 0225203 filled while 0225202 is empty; the rule carries the empty field 0225202.
void R_quor_10_2018::dHH_100161009(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100161009", kFehler, "100161009", "0225202",
                           "Bitte geben Sie zusätzlich zur Staatenangabe für den ausländischen Beschäftigungsort auch Postleitzahl und Ort an ($#1$. doppelte Haushaltsführung)."};
    static const List angaben = fields({"0225203"}, i, r),
        fehlend = fields({"0225202"}, i, r);
    // allOf over the single field 0225203 is a plain presence test for it.
    pruefe(ctx, index, rule, upTo(10), present(ctx, allOf(angaben), noneOf(fehlend)));
}

void R_quor_10_2018::dHH_100162009(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100162009", kFehler, "100162009", "0235202",
                           "Bitte geben Sie zusätzlich zur Staatenangabe für den ausländischen Beschäftigungsort auch Postleitzahl und Ort an ($#1$. doppelte Haushaltsführung)."};
    static const List angaben = fields({"0235203"}, i, r),
        fehlend = fields({"0235202"}, i, r);
    pruefe(ctx, index, rule, upTo(10), present(ctx, allOf(angaben), noneOf(fehlend)));
}

// Any of the listed details, including the begin 0224902 and the end 0225108, makes the code field
// 0225302 mandatory. When 0225302 is empty, the position is reported.
void R_quor_10_2018::dHH_100161011(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100161011", kFehler, "100161011", "0225302",
                           "Es wurden Angaben zur doppelten Haushaltsführung gemacht. Bitte geben Sie auch an, ob ein eigener Hausstand am Lebensmittelpunkt bestand ($#1$. doppelte Haushaltsführung)."};
    static const List angaben = fields({"0224902", "0225108", "0225405", "0226103", "0226206", "0226305", "0226405", "0226406", "0226502", "0226503", "0226602", "0226702", "0226703", "0226803", "0226904", "0226905", "0226906", "0227003", "0227103", "0227203", "0227303", "0227908", "0227504", "0226903", "0227505", "0227603", "0227703"}, i, r),
        fehlend = fields({"0225302"}, i, r);
    // A position where everything is empty, or where only 0225302 is filled, passes.
    pruefe(ctx, index, rule, upTo(10), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

void R_quor_10_2018::dHH_100162011(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100162011", kFehler, "100162011", "0235302",
                           "Es wurden Angaben zur doppelten Haushaltsführung gemacht. Bitte geben Sie auch an, ob ein eigener Hausstand am Lebensmittelpunkt bestand ($#1$. doppelte Haushaltsführung)."};
    static const List angaben = fields({"0234902", "0235108", "0235405", "0236103", "0236206", "0236305", "0236405", "0236406", "0236502", "0236503", "0236602", "0236702", "0236703", "0236803", "0236904", "0236905", "0236906", "0237003", "0237103", "0237203", "0237303", "0237908", "0237504", "0236903", "0237505", "0237603", "0237703"}, i, r),
        fehlend = fields({"0235302"}, i, r);
    pruefe(ctx, index, rule, upTo(10), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

// Reports a position that claims expenses while its code 0225302 holds "2". The expense list
// leaves out 0225404 and 0225405, so dHH_100161014 handles a place or date of the own household
// next to that code.
void R_quor_10_2018::dHH_100161012(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100161012", kFehler, "100161012", "0225302",
                           "Es wurde der Abzug von Mehraufwendungen für doppelte Haushaltsführung beantragt, es liegt jedoch kein eigener Hausstand am Lebensmittelpunkt vor. In diesem Fall können keine Aufwendungen für doppelte Haushaltsführung abgezogen werden ($#1$. doppelte Haushaltsführung)."};
    static const List aufwendungen = fields({"0226103", "0226206", "0226305", "0226405", "0226406", "0226502", "0226503", "0226602", "0226702", "0226703", "0226803", "0226903", "0226904", "0226905", "0226906", "0227003", "0227103", "0227203", "0227303", "0227908", "0227504", "0227505", "0227603", "0227703"}, i, r);
    // A Feld bundles a list form (.liste) for the presence test and a single template (.wert) for
    // reading the value, so one declaration serves both roles. dHH_100161008 declares the two
    // forms separately instead.
    static const Feld hausstand{"0225302", i, r};
    // "2" is compared as text with kEq inside the helper, so the stored value must match it
    // exactly as a string.
    ohneEigenenHausstand(ctx, index, rule, aufwendungen, hausstand, "2");
}

void R_quor_10_2018::dHH_100162012(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100162012", kFehler, "100162012", "0235302",
                           "Es wurde der Abzug von Mehraufwendungen für doppelte Haushaltsführung beantragt, es liegt jedoch kein eigener Hausstand am Lebensmittelpunkt vor. In diesem Fall können keine Aufwendungen für doppelte Haushaltsführung abgezogen werden ($#1$. doppelte Haushaltsführung)."};
    static const List aufwendungen = fields({"0236103", "0236206", "0236305", "0236405", "0236406", "0236502", "0236503", "0236602", "0236702", "0236703", "0236803", "0236903", "0236904", "0236905", "0236906", "0237003", "0237103", "0237203", "0237303", "0237908", "0237504", "0237505", "0237603", "0237703"}, i, r);
    static const Feld hausstand{"0235302", i, r};
    // EF twin of dHH_100161012, on 0235302 and the 023xxxx expense fields.
    ohneEigenenHausstand(ctx, index, rule, aufwendungen, hausstand, "2");
}

// Reports code "1" in 0225302 with 0225404 or 0225405 empty. Example: 0225405 filled and 0225404
// empty gives a report, while both filled passes.
void R_quor_10_2018::dHH_100161013(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100161013", kFehler, "100161013", "0225405",
                           "Es wurde angegeben, dass ein eigener Hausstand am Lebensmittelpunkt vorliegt. Bitte geben Sie auch Postleitzahl und Ort des eigenen Hausstandes sowie den Zeitpunkt, seit dem dieser besteht, an ($#1$. doppelte Haushaltsführung)."};
    static const List angaben = fields({"0225405", "0225404"}, i, r);
    static const Feld code{"0225302", i, r};
    // codeUndLuecke with "1" requires the two own-household fields together once that code is
    // given.
    codeUndLuecke(ctx, index, rule, code, "1", angaben);
}

void R_quor_10_2018::dHH_100162013(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100162013", kFehler, "100162013", "0235405",
                           "Es wurde angegeben, dass ein eigener Hausstand am Lebensmittelpunkt vorliegt. Bitte geben Sie auch Postleitzahl und Ort des eigenen Hausstandes sowie den Zeitpunkt, seit dem dieser besteht, an ($#1$. doppelte Haushaltsführung)."};
    static const List angaben = fields({"0235405", "0235404"}, i, r);
    static const Feld code{"0235302", i, r};
    codeUndLuecke(ctx, index, rule, code, "1", angaben);
}

// Uses the same two fields as dHH_100161013 with the opposite helper and code. "1" plus a gap goes
// to dHH_100161013, and "2" plus any filled field comes here. Any other code value, or an empty
// code, trips neither.
void R_quor_10_2018::dHH_100161014(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100161014", kFehler, "100161014", "0225302",
                           "Es wurde angegeben, dass kein eigener Hausstand am Lebensmittelpunkt vorliegt. Gleichzeitig wurden aber Ort und oder Zeitpunkt der Begründung des eigenen Hausstandes angegeben ($#1$. doppelte Haushaltsführung)."};
    static const List angaben = fields({"0225405", "0225404"}, i, r);
    static const Feld code{"0225302", i, r};
    codeUndEines(ctx, index, rule, code, "2", angaben);
}

void R_quor_10_2018::dHH_100162014(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100162014", kFehler, "100162014", "0235302",
                           "Es wurde angegeben, dass kein eigener Hausstand am Lebensmittelpunkt vorliegt. Gleichzeitig wurden aber Ort und oder Zeitpunkt der Begründung des eigenen Hausstandes angegeben ($#1$. doppelte Haushaltsführung)."};
    static const List angaben = fields({"0235405", "0235404"}, i, r);
    static const Feld code{"0235302", i, r};
    codeUndEines(ctx, index, rule, code, "2", angaben);
}

// 0226206 is the required field but not among the triggers, so it cannot trigger the rule by
// itself. 0226206 together with 0227504 is reported, while 0226206 alone is not.
void R_quor_10_2018::dHH_100161015(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100161015", kFehler, "100161015", "0226206",
                           "Es wurde angegeben, dass anstelle der Mehraufwendungen für doppelte Haushaltsführung Fahrtkosten für mehr als eine wöchentliche Heimfahrt geltend gemacht werden. Der gleichzeitige Abzug weiterer Aufwendungen für doppelte Haushaltsführung ist nicht möglich ($#1$. doppelte Haushaltsführung)."};
    static const List angaben = fields({"0226305", "0226405", "0226406", "0226502", "0226503", "0226602", "0226702", "0226703", "0226803", "0226903", "0226904", "0226905", "0226906", "0227003", "0227103", "0227203", "0227303", "0227908", "0227504", "0227505", "0227603", "0227703"}, i, r),
        auchAngaben = fields({"0226206"}, i, r);
    pruefe(ctx, index, rule, upTo(10), present(ctx, anyOf(angaben), allOf(auchAngaben)));
}

void R_quor_10_2018::dHH_100162015(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100162015", kFehler, "100162015", "0236206",
                           "Es wurde angegeben, dass anstelle der Mehraufwendungen für doppelte Haushaltsführung Fahrtkosten für mehr als eine wöchentliche Heimfahrt geltend gemacht werden. Der gleichzeitige Abzug weiterer Aufwendungen für doppelte Haushaltsführung ist nicht möglich ($#1$. doppelte Haushaltsführung)."};
    static const List angaben = fields({"0236305", "0236405", "0236406", "0236502", "0236503", "0236602", "0236702", "0236703", "0236803", "0236903", "0236904", "0236905", "0236906", "0237003", "0237103", "0237203", "0237303", "0237908", "0237504", "0237505", "0237603", "0237703"}, i, r),
        auchAngaben = fields({"0236206"}, i, r);
    pruefe(ctx, index, rule, upTo(10), present(ctx, anyOf(angaben), allOf(auchAngaben)));
}

// The trigger list holds the same ten travel fields as dHH_100161027, in another order. An empty
// 0226305 with any of them filled is reported here, and 0226305 holding "1" is reported by
// dHH_100161027. Any other value trips neither.
void R_quor_10_2018::dHH_100161016(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100161016", kFehler, "100161016", "0226305",
                           "Es wurden Fahrtkosten im Rahmen der doppelten Haushaltsführung erklärt. Bitte geben Sie auch an, ob die Fahrten mit einem Firmenwagen oder im Rahmen einer unentgeltlichen Sammelbeförderung des Arbeitgebers durchgeführt wurden ($#1$. doppelte Haushaltsführung)."};
    // 0226305 is left out of the triggers because it is the field this rule asks for.
    static const List angaben = fields({"0226405", "0226406", "0226502", "0226503", "0226702", "0226703", "0226903", "0226904", "0226905", "0226906"}, i, r),
        fehlend = fields({"0226305"}, i, r);
    pruefe(ctx, index, rule, upTo(10), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

// EF twin of dHH_100161016, on 0236305 and the matching 023xxxx travel fields.
void R_quor_10_2018::dHH_100162016(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100162016", kFehler, "100162016", "0236305",
                           "Es wurden Fahrtkosten im Rahmen der doppelten Haushaltsführung erklärt. Bitte geben Sie auch an, ob die Fahrten mit einem Firmenwagen oder im Rahmen einer unentgeltlichen Sammelbeförderung des Arbeitgebers durchgeführt wurden ($#1$. doppelte Haushaltsführung)."};
    static const List angaben = fields({"0236405", "0236406", "0236502", "0236503", "0236702", "0236703", "0236903", "0236904", "0236905", "0236906"}, i, r),
        fehlend = fields({"0236305"}, i, r);
    pruefe(ctx, index, rule, upTo(10), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

// Reports 0226406 filled without 0226405. 0226406 also appears in dHH_100161018, so one filled
// 0226406 can be reported by both rules when its partners are empty.
void R_quor_10_2018::dHH_100161017(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100161017", kFehler, "100161017", "0226405",
                           "Bei den Mehraufwendungen für doppelte Haushaltsführung wurde für die erste Fahrt zum Ort der ersten Tätigkeitsstätte / letzte Fahrt zum eigenen Hausstand ein Kilometersatz bei Einzelnachweis angegeben. Bitte geben Sie auch die gefahrenen Kilometer an ($#1$. doppelte Haushaltsführung)."};
    static const List angaben = fields({"0226406"}, i, r),
        fehlend = fields({"0226405"}, i, r);
    pruefe(ctx, index, rule, upTo(10), present(ctx, allOf(angaben), noneOf(fehlend)));
}

void R_quor_10_2018::dHH_100162017(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100162017", kFehler, "100162017", "0236405",
                           "Bei den Mehraufwendungen für doppelte Haushaltsführung wurde für die erste Fahrt zum Ort der ersten Tätigkeitsstätte / letzte Fahrt zum eigenen Hausstand ein Kilometersatz bei Einzelnachweis angegeben. Bitte geben Sie auch die gefahrenen Kilometer an ($#1$. doppelte Haushaltsführung)."};
    static const List angaben = fields({"0236406"}, i, r),
        fehlend = fields({"0236405"}, i, r);
    pruefe(ctx, index, rule, upTo(10), present(ctx, allOf(angaben), noneOf(fehlend)));
}

// Following its message, this rule targets a position where only one of 0226406 and 0226407 is
// filled.
void R_quor_10_2018::dHH_100161018(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100161018", kFehler, "100161018", "0226406",
                           "Bei den Mehraufwendungen für doppelte Haushaltsführung wurden für die erste Fahrt zum Ort der ersten Tätigkeitsstätte / letzte Fahrt zum eigenen Hausstand Angaben zum Kilometersatz bei Einzelnachweis für das private Kfz getätigt. Bitte geben Sie den Kilometersatz und die Erläuterung zur Berechnung des Kilometersatzes gemeinsam an ($#1$. doppelte Haushaltsführung)."};
    static const List gemeinsam = fields({"0226406", "0226407"}, i, r);
    // partlyOf takes the pair as one list. Only these two fields take part, not the field 0226405
    // that dHH_100161017 asks for.
    pruefe(ctx, index, rule, upTo(10), present(ctx, partlyOf(gemeinsam)));
}

void R_quor_10_2018::dHH_100162018(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100162018", kFehler, "100162018", "0236406",
                           "Bei den Mehraufwendungen für doppelte Haushaltsführung wurden für die erste Fahrt zum Ort der ersten Tätigkeitsstätte / letzte Fahrt zum eigenen Hausstand Angaben zum Kilometersatz bei Einzelnachweis für das private Kfz getätigt. Bitte geben Sie den Kilometersatz und die Erläuterung zur Berechnung des Kilometersatzes gemeinsam an ($#1$. doppelte Haushaltsführung)."};
    static const List gemeinsam = fields({"0236406", "0236407"}, i, r);
    pruefe(ctx, index, rule, upTo(10), present(ctx, partlyOf(gemeinsam)));
}

void R_quor_10_2018::dHH_100161019(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100161019", kFehler, "100161019", "0226702",
                           "Bei den Mehraufwendungen für doppelte Haushaltsführung wurden bei den Fahrtkosten für wöchentliche Heimfahrten die einfache Entfernung und die Anzahl der Fahrten nicht gemeinsam eingegeben ($#1$. doppelte Haushaltsführung)."};
    static const List gemeinsam = fields({"0226702", "0226703"}, i, r);
    // Same pairing test for 0226702 and 0226703. The disability variant of this pairing is
    // dHH_100161020, on 0226903 and 0226905.
    pruefe(ctx, index, rule, upTo(10), present(ctx, partlyOf(gemeinsam)));
}

void R_quor_10_2018::dHH_100162019(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100162019", kFehler, "100162019", "0236702",
                           "Bei den Mehraufwendungen für doppelte Haushaltsführung wurden bei den Fahrtkosten für wöchentliche Heimfahrten die einfache Entfernung und die Anzahl der Fahrten nicht gemeinsam eingegeben ($#1$. doppelte Haushaltsführung)."};
    static const List gemeinsam = fields({"0236702", "0236703"}, i, r);
    pruefe(ctx, index, rule, upTo(10), present(ctx, partlyOf(gemeinsam)));
}

void R_quor_10_2018::dHH_100161020(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100161020", kFehler, "100161020", "0226903",
                           "Bei den Mehraufwendungen für doppelte Haushaltsführung wurden bei den Fahrtkosten für wöchentliche Heimfahrten bei Behinderung die einfache Entfernung und die Anzahl der Fahrten nicht gemeinsam eingegeben ($#1$. doppelte Haushaltsführung)."};
    static const List gemeinsam = fields({"0226903", "0226905"}, i, r);
    // 0226903 is also required by dHH_100161030 whenever 0226904 is filled, so it takes part in
    // two rules.
    pruefe(ctx, index, rule, upTo(10), present(ctx, partlyOf(gemeinsam)));
}

void R_quor_10_2018::dHH_100162020(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100162020", kFehler, "100162020", "0236903",
                           "Bei den Mehraufwendungen für doppelte Haushaltsführung wurden bei den Fahrtkosten für wöchentliche Heimfahrten bei Behinderung die einfache Entfernung und die Anzahl der Fahrten nicht gemeinsam eingegeben ($#1$. doppelte Haushaltsführung)."};
    static const List gemeinsam = fields({"0236903", "0236905"}, i, r);
    pruefe(ctx, index, rule, upTo(10), present(ctx, partlyOf(gemeinsam)));
}

// Together with dHH_100161030 this forms a chain: 0226906 needs 0226904 here, and 0226904 needs
// 0226903 there. Example: only 0226906 filled gives a report here. Once 0226904 is added,
// dHH_100161030 reports the missing 0226903.
void R_quor_10_2018::dHH_100161021(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100161021", kFehler, "100161021", "0226904",
                           "Bei den Mehraufwendungen für doppelte Haushaltsführung wurde bei den Fahrtkosten für wöchentliche Heimfahrten bei Behinderung ein Kilometersatz bei Einzelnachweis angegeben. Bitte geben Sie auch die gefahrenen Kilometer an ($#1$. doppelte Haushaltsführung)."};
    static const List angaben = fields({"0226906"}, i, r),
        fehlend = fields({"0226904"}, i, r);
    pruefe(ctx, index, rule, upTo(10), present(ctx, allOf(angaben), noneOf(fehlend)));
}

void R_quor_10_2018::dHH_100162021(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100162021", kFehler, "100162021", "0236904",
                           "Bei den Mehraufwendungen für doppelte Haushaltsführung wurde bei den Fahrtkosten für wöchentliche Heimfahrten bei Behinderung ein Kilometersatz bei Einzelnachweis angegeben. Bitte geben Sie auch die gefahrenen Kilometer an ($#1$. doppelte Haushaltsführung)."};
    static const List angaben = fields({"0236906"}, i, r),
        fehlend = fields({"0236904"}, i, r);
    pruefe(ctx, index, rule, upTo(10), present(ctx, allOf(angaben), noneOf(fehlend)));
}

// Reports a position whose 0226305 holds "1" while any travel-cost field is filled. An empty
// 0226305 with the same fields is the case of dHH_100161016.
void R_quor_10_2018::dHH_100161027(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100161027", kFehler, "100161027", "0226305",
                           "Es wurde angegeben, dass die Fahrten im Rahmen der doppelten Haushaltsführung insgesamt mit einem Firmenwagen oder im Rahmen einer Sammelbeförderung des Arbeitgebers durchgeführt wurden. Daher dürfen keine Fahrtkosten steuerlich geltend gemacht werden ($#1$. doppelte Haushaltsführung)."};
    static const List angaben = fields({"0226405", "0226406", "0226502", "0226503", "0226702", "0226703", "0226904", "0226905", "0226906", "0226903"}, i, r);
    static const Feld code{"0226305", i, r};
    // Same helper as dHH_100161014, with code "1" and the ten travel fields; a code other than "1"
    // passes here.
    codeUndEines(ctx, index, rule, code, "1", angaben);
}

void R_quor_10_2018::dHH_100162027(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100162027", kFehler, "100162027", "0236305",
                           "Es wurde angegeben, dass die Fahrten im Rahmen der doppelten Haushaltsführung insgesamt mit einem Firmenwagen oder im Rahmen einer Sammelbeförderung des Arbeitgebers durchgeführt wurden. Daher dürfen keine Fahrtkosten steuerlich geltend gemacht werden ($#1$. doppelte Haushaltsführung)."};
    static const List angaben = fields({"0236405", "0236406", "0236502", "0236503", "0236702", "0236703", "0236904", "0236905", "0236906", "0236903"}, i, r);
    static const Feld code{"0236305", i, r};
    codeUndEines(ctx, index, rule, code, "1", angaben);
}

// 0226503 is tied to two rules: it needs 0226502 here, and dHH_100161029 wants it paired with
// 0226504.
void R_quor_10_2018::dHH_100161028(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100161028", kFehler, "100161028", "0226502",
                           "Bei den Mehraufwendungen für doppelte Haushaltsführung wurde für die erste Fahrt zum Ort der ersten Tätigkeitsstätte / letzte Fahrt zum eigenen Hausstand ein Kilometersatz bei Einzelnachweis angegeben. Bitte geben Sie auch die mit dem Motorrad gefahrenen Kilometer an ($#1$. doppelte Haushaltsführung)."};
    static const List angaben = fields({"0226503"}, i, r),
        fehlend = fields({"0226502"}, i, r);
    pruefe(ctx, index, rule, upTo(10), present(ctx, allOf(angaben), noneOf(fehlend)));
}

void R_quor_10_2018::dHH_100162028(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100162028", kFehler, "100162028", "0236502",
                           "Bei den Mehraufwendungen für doppelte Haushaltsführung wurde für die erste Fahrt zum Ort der ersten Tätigkeitsstätte / letzte Fahrt zum eigenen Hausstand ein Kilometersatz bei Einzelnachweis angegeben. Bitte geben Sie auch die mit dem Motorrad gefahrenen Kilometer an ($#1$. doppelte Haushaltsführung)."};
    static const List angaben = fields({"0236503"}, i, r),
        fehlend = fields({"0236502"}, i, r);
    pruefe(ctx, index, rule, upTo(10), present(ctx, allOf(angaben), noneOf(fehlend)));
}

// Following its message, 0226503 and 0226504 must be filled together, or both left empty.
void R_quor_10_2018::dHH_100161029(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100161029", kFehler, "100161029", "0226503",
                           "Bei den Mehraufwendungen für doppelte Haushaltsführung wurden für die erste Fahrt zum Ort der ersten Tätigkeitsstätte / letzte Fahrt zum eigenen Hausstand Angaben zum Kilometersatz bei Einzelnachweis für das Motorrad getätigt. Bitte geben Sie den Kilometersatz und die Erläuterung zur Berechnung des Kilometersatzes gemeinsam an ($#1$. doppelte Haushaltsführung)."};
    static const List gemeinsam = fields({"0226503", "0226504"}, i, r);
    pruefe(ctx, index, rule, upTo(10), present(ctx, partlyOf(gemeinsam)));
}

void R_quor_10_2018::dHH_100162029(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100162029", kFehler, "100162029", "0236503",
                           "Bei den Mehraufwendungen für doppelte Haushaltsführung wurden für die erste Fahrt zum Ort der ersten Tätigkeitsstätte / letzte Fahrt zum eigenen Hausstand Angaben zum Kilometersatz bei Einzelnachweis für das Motorrad getätigt. Bitte geben Sie den Kilometersatz und die Erläuterung zur Berechnung des Kilometersatzes gemeinsam an ($#1$. doppelte Haushaltsführung)."};
    static const List gemeinsam = fields({"0236503", "0236504"}, i, r);
    pruefe(ctx, index, rule, upTo(10), present(ctx, partlyOf(gemeinsam)));
}

// Reports 0226904 filled with 0226903 empty, the last link of the chain described at
// dHH_100161021.
void R_quor_10_2018::dHH_100161030(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100161030", kFehler, "100161030", "0226903",
                           "Bei den Mehraufwendungen für doppelte Haushaltsführung wurden bei den Fahrtkosten für wöchentliche Heimfahrten bei Behinderung die mit privatem Kfz zurückgelegten Kilometer angegeben. Bitte geben Sie auch die einfache Entfernung an."};
    static const List angaben = fields({"0226904"}, i, r),
        fehlend = fields({"0226903"}, i, r);
    pruefe(ctx, index, rule, upTo(10), present(ctx, allOf(angaben), noneOf(fehlend)));
}

void R_quor_10_2018::dHH_100162030(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100162030", kFehler, "100162030", "0236903",
                           "Bei den Mehraufwendungen für doppelte Haushaltsführung wurden bei den Fahrtkosten für wöchentliche Heimfahrten bei Behinderung die mit privatem Kfz zurückgelegten Kilometer angegeben. Bitte geben Sie auch die einfache Entfernung an."};
    static const List angaben = fields({"0236904"}, i, r),
        fehlend = fields({"0236903"}, i, r);
    pruefe(ctx, index, rule, upTo(10), present(ctx, allOf(angaben), noneOf(fehlend)));
}

// Following its message, the two other-expense fields 0227503 and 0227504 must appear together at
// each position.
void R_quor_10_2018::dHH_100161032(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100161032", kFehler, "100161032", "0227503",
                           "Bitte geben Sie die Art der sonstigen Aufwendungen und den Betrag gemeinsam an ($#1$. doppelte Haushaltsführung)."};
    static const List gemeinsam = fields({"0227503", "0227504"}, i, r);
    pruefe(ctx, index, rule, upTo(10), present(ctx, partlyOf(gemeinsam)));
}

void R_quor_10_2018::dHH_100162032(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100162032", kFehler, "100162032", "0237503",
                           "Bitte geben Sie die Art der sonstigen Aufwendungen und den Betrag gemeinsam an ($#1$. doppelte Haushaltsführung)."};
    static const List gemeinsam = fields({"0237503", "0237504"}, i, r);
    pruefe(ctx, index, rule, upTo(10), present(ctx, partlyOf(gemeinsam)));
}

// Reports a begin after the assessment year together with any filled cost field. The cost list
// leaves out 0226206 and 0227504, which dHH_100161032 pairs with 0227503, so an entry in those
// alone does not trigger. The message points such advance costs to the other expenses.
void R_quor_10_2018::dHH_100161033(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100161033", kFehler, "100161033", "0224902",
                           "Das Datum des Beginns des doppelten Haushalts liegt in der Zukunft und es wurden Aufwendungen für Fahrtkosten, Kosten der Unterkunft am Beschäftigungsort und / oder Mehraufwendungen für Verpflegung angegeben. Liegen vorweggenommene Werbungskosten vor, sind diese ausschließlich zu den sonstigen Aufwendungen einzutragen ($#1$. doppelte Haushaltsführung)."};
    static const List kosten = fields({"0226305", "0226405", "0226406", "0226502", "0226503", "0226602", "0226702", "0226703", "0226803", "0226903", "0226904", "0226905", "0226906", "0227003", "0227103", "0227203", "0227303", "0227908", "0227505", "0227603", "0227703"}, i, r);
    static const Feld beginn{"0224902", i, r};
    // The begin is passed as a Feld, so the helper can test presence through .liste before it
    // reads the date through .wert.
    beginnNachJahrMitKosten(ctx, index, rule, beginn, kosten, *metaAccess_);
}

void R_quor_10_2018::dHH_100162033(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100162033", kFehler, "100162033", "0234902",
                           "Das Datum des Beginns des doppelten Haushalts liegt in der Zukunft und es wurden Aufwendungen für Fahrtkosten, Kosten der Unterkunft am Beschäftigungsort und / oder Mehraufwendungen für Verpflegung angegeben. Liegen vorweggenommene Werbungskosten vor, sind diese ausschließlich zu den sonstigen Aufwendungen einzutragen ($#1$. doppelte Haushaltsführung)."};
    static const List kosten = fields({"0236305", "0236405", "0236406", "0236502", "0236503", "0236602", "0236702", "0236703", "0236803", "0236903", "0236904", "0236905", "0236906", "0237003", "0237103", "0237203", "0237303", "0237908", "0237505", "0237603", "0237703"}, i, r);
    static const Feld beginn{"0234902", i, r};
    beginnNachJahrMitKosten(ctx, index, rule, beginn, kosten, *metaAccess_);
}

// Reports an end without a begin, or a begin in or before the assessment year without an end. A
// begin in a later year may stand alone.
void R_quor_10_2018::dHH_100161034(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100161034", kFehler, "100161034", "0224902",
                           "Bitte geben Sie das Datum der Begründung und des ununterbrochenen Bestehens der doppelten Haushaltsführung gemeinsam ein ($#1$. doppelte Haushaltsführung)."};
    static const Feld beginn{"0224902", i, r};
    static const Feld ende{"0225108", i, r};
    // Both dates are passed as Feld values, but the helper reads only the begin date, and only in
    // its second branch; the end is tested for presence alone.
    datenNichtGemeinsam(ctx, index, rule, beginn, ende, *metaAccess_);
}

void R_quor_10_2018::dHH_100162034(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100162034", kFehler, "100162034", "0234902",
                           "Bitte geben Sie das Datum der Begründung und des ununterbrochenen Bestehens der doppelten Haushaltsführung gemeinsam ein ($#1$. doppelte Haushaltsführung)."};
    static const Feld beginn{"0234902", i, r};
    static const Feld ende{"0235108", i, r};
    datenNichtGemeinsam(ctx, index, rule, beginn, ende, *metaAccess_);
}

// Reports an own household dated after the begin of the double household. 0225405 is the same
// field that dHH_100161013 requires when the code is "1".
void R_quor_10_2018::dHH_100161035(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100161035", kFehler, "100161035", "0225405",
                           "Das Datum der Begründung des eigenen Haushalts darf nicht nach dem Beginn der doppelten Haushaltsführung liegen, da ein eigener Hausstand eine Voraussetzung für die Begründung einer doppelten Haushaltsführung darstellt ($#1$. doppelte Haushaltsführung)."};
    // daten holds the begin 0224902 and the own-household date 0225405. If either is empty, no
    // comparison is made and the lambda returns false.
    static const List daten = fields({"0224902", "0225405"}, i, r);
    static const RtIdentifierTemplate beginn = field("0224902", i, r);
    static const RtIdentifierTemplate seit = field("0225405", i, r);
    hausstandNachBeginn(ctx, index, rule, beginn, seit, daten);
}

// EF twin of dHH_100161035, comparing 0235405 with 0234902.
void R_quor_10_2018::dHH_100162035(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Mehraufwendungen_fuer_doppelte_Haushaltfuehrung/dHH_100162035", kFehler, "100162035", "0235405",
                           "Das Datum der Begründung des eigenen Haushalts darf nicht nach dem Beginn der doppelten Haushaltsführung liegen, da ein eigener Hausstand eine Voraussetzung für die Begründung einer doppelten Haushaltsführung darstellt ($#1$. doppelte Haushaltsführung)."};
    static const List daten = fields({"0234902", "0235405"}, i, r);
    static const RtIdentifierTemplate beginn = field("0234902", i, r);
    static const RtIdentifierTemplate seit = field("0235405", i, r);
    hausstandNachBeginn(ctx, index, rule, beginn, seit, daten);
}

} // namespace quor_10_2018
