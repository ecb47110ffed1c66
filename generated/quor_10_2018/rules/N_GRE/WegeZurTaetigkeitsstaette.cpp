// Cross-border commuters: journeys to the first place of work and to the collection point.

#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/N_GRE/NGre.h"

namespace quor_10_2018 {

using namespace kit;
using namespace ngre;

namespace {

// The distances covered by the means of transport add up to more than the one-way distance.
void teilstreckenLaenger(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                         const Feld& entfernung, const List& teilstrecken) {
    // Runs the check with upTo(50), the bound that every rule in this file passes. The lambda
    // takes the iteration state p, so each field lookup inside it reads the values for the step
    // that pruefe is currently on.
    pruefe(ctx, index, rule, upTo(50), [&](const IterationState& p) {
        // The three tests are joined with &&, so getSumme and the comparison run only after the
        // distance fields are all present and at least one leg is present. With every leg empty,
        // or the distance missing, the lambda yields false and nothing is compared. Example: legs
        // 20, 15 and 5 against a distance of 30 give 40 > 30, so it yields true, which is the
        // situation the rule message names. Legs 10, 10 and 10 against 30 give 30, and kGt makes
        // that false.
        return holds(ctx.allPresent(p, entfernung.liste)) && holds(ctx.anyPresent(p, teilstrecken)) &&
               holds(ctx.compareNumbers(kGt, ctx.getSumme(p, teilstrecken), ctx.getNumber(p, entfernung.wert)));
    });
}

} // namespace

// Pairs the field that the message ties to the raised per-kilometre rate for disability (0223706)
// with the first-place-of-work field (0223401). The condition needs the first to be present and
// the second to be absent, for each step up to the bound.
void R_quor_10_2018::nGreRegel_07069(MainValidatorController& ctx, const std::vector<int>& index) {
    // The Rule is a function-local static, so it is built once on the first call and reused
    // afterwards; C++11 makes that initialisation thread-safe. It holds the rule path, the kFehler
    // severity, two code strings and the message text with its $#1$ placeholder.
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/nGreRegel_07069", kFehler, "910610", "0223706",
                           "Es wurde der erhöhte Kilometersatz wegen Behinderung beantragt, aber keine zugehörige erste Tätigkeitsstätte erklärt ($#1$. Angabe zur ersten Tätigkeitsstätte)."};
    // Both lists are static too, so the field lists are built only once. angaben holds what must
    // be filled and fehlend holds what must be empty for the condition to hold.
    static const List angaben = fields({"0223706"}, i, r),
        fehlend = fields({"0223401"}, i, r);
    // With one field in each list, allOf and noneOf reduce to "0223706 present and 0223401
    // absent". Adding a field to angaben would make the rule fire less often, because then all
    // listed fields must be filled.
    pruefe(ctx, index, rule, upTo(50), present(ctx, allOf(angaben), noneOf(fehlend)));
}

// EF counterpart of nGreRegel_07069. It has the same message and the same condition shape, with
// every field code moved from the 0223 to the 0233 series and the path under N_GRE_EF. Its name
// starts with a capital N and must be used as spelled.
void R_quor_10_2018::NGreRegel_07070(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/NGreRegel_07070", kFehler, "910615", "0233706",
                           "Es wurde der erhöhte Kilometersatz wegen Behinderung beantragt, aber keine zugehörige erste Tätigkeitsstätte erklärt ($#1$. Angabe zur ersten Tätigkeitsstätte)."};
    // Only the field codes differ from the EM twin, so a change to the condition of one rule in a
    // pair normally needs the same change in the other.
    static const List angaben = fields({"0233706"}, i, r),
        fehlend = fields({"0233401"}, i, r);
    // The condition is the same as in nGreRegel_07069: the disability field 0233706 is present
    // while the first-place-of-work field 0233401 is empty.
    pruefe(ctx, index, rule, upTo(50), present(ctx, allOf(angaben), noneOf(fehlend)));
}

// Covers the fields that the message lists as period, working days per week and holiday or
// sickness days. Any one of them filled without a first place of work (0223401) meets the
// condition.
void R_quor_10_2018::nGreRegel_07077(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/nGreRegel_07077", kFehler, "910910", "0223402",
                           "Es wurden der Zeitraum, innerhalb dessen die erste Tätigkeitsstätte aufgesucht wurde, die Arbeitstage je Woche und / oder Urlaubs- und Krankheitstage erklärt, aber keine erste Tätigkeitsstätte angegeben ($#1$. Angabe zur ersten Tätigkeitsstätte)."};
    // anyOf takes three codes here, so filling only 0223402, for example, is already enough for
    // the first part to hold. The second code string in the Rule above is also 0223402.
    static const List angaben = fields({"0223103", "0223402", "0223403"}, i, r),
        fehlend = fields({"0223401"}, i, r);
    // anyOf here, where nGreRegel_07069 uses allOf, is what lets a single filled field out of the
    // three trigger the rule.
    pruefe(ctx, index, rule, upTo(50), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

// EF twin of nGreRegel_07077, using the 0233 codes; one filled field out of 0233103, 0233402 and
// 0233403 with 0233401 empty meets the condition.
void R_quor_10_2018::NGreRegel_07078(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/NGreRegel_07078", kFehler, "910915", "0233402",
                           "Es wurden der Zeitraum, innerhalb dessen die erste Tätigkeitsstätte aufgesucht wurde, die Arbeitstage je Woche und / oder Urlaubs- und Krankheitstage erklärt, aber keine erste Tätigkeitsstätte angegeben ($#1$. Angabe zur ersten Tätigkeitsstätte)."};
    static const List angaben = fields({"0233103", "0233402", "0233403"}, i, r),
        fehlend = fields({"0233401"}, i, r);
    // The condition is the same as in the EM twin. Any one of the three fields is enough for the
    // first part.
    pruefe(ctx, index, rule, upTo(50), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

// Checks that the sum of the legs 0223703 to 0223705 does not exceed the one-way distance 0223702.
// The work is done by teilstreckenLaenger, so the presence and comparison logic lives in one place
// for all four distance rules.
void R_quor_10_2018::nGreRegel_07085(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/nGreRegel_07085", kFehler, "913010", "0223702",
                           "Die Summe der mit Pkw und / oder Sammelbeförderung und / oder öffentlichen Verkehrsmitteln zurückgelegten Strecken ist höher als die einfache Entfernung zwischen Wohnung und erster Tätigkeitsstätte in km ($#1$. Angabe zur ersten Tätigkeitsstätte)."};
    // The three leg fields are summed together by getSumme inside teilstreckenLaenger. Only their
    // presence as a group matters for the anyPresent test.
    static const List teilstrecken = fields({"0223703", "0223704", "0223705"}, i, r);
    // A single Feld serves twice: its liste is tested for presence and its wert is read as the
    // number that the sum is compared against.
    static const Feld entfernung{"0223702", i, r};
    // The Rule, the Feld and the List are all static objects, so the references passed to the
    // helper stay valid for every call.
    teilstreckenLaenger(ctx, index, rule, entfernung, teilstrecken);
}

// EF twin of nGreRegel_07085 with legs 0233703 to 0233705 and distance 0233702.
void R_quor_10_2018::NGreRegel_07086(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/NGreRegel_07086", kFehler, "913015", "0233702",
                           "Die Summe der mit Pkw und / oder Sammelbeförderung und / oder öffentlichen Verkehrsmitteln zurückgelegten Strecken ist höher als die einfache Entfernung zwischen Wohnung und erster Tätigkeitsstätte in km ($#1$. Angabe zur ersten Tätigkeitsstätte)."};
    static const List teilstrecken = fields({"0233703", "0233704", "0233705"}, i, r);
    // As in the EM twin, the Feld is both the presence test and the compared number in
    // teilstreckenLaenger.
    static const Feld entfernung{"0233702", i, r};
    teilstreckenLaenger(ctx, index, rule, entfernung, teilstrecken);
}

// Uses afterEmptyRow on the first-place-of-work field. The message uses $#1$ and $#1-1$, and
// speaks of an entry for one place of work made while the one before it was left empty. So this
// rule looks at the order of the entries, not at other fields.
void R_quor_10_2018::nGreRegel_07099(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/nGreRegel_07099", kFehler, "917005", "0223401",
                           "Angaben zur $#1$. ersten Tätigkeitsstätte getroffen obwohl noch keine Angaben zur $#1-1$. ersten Tätigkeitsstätte getätigt wurden."};
    // The list holds only 0223401. No other field plays a part in this order check.
    static const List eintrag = fields({"0223401"}, i, r);
    // present receives a single condition here, unlike the other rules, which combine two or
    // three.
    pruefe(ctx, index, rule, upTo(50), present(ctx, afterEmptyRow(eintrag)));
}

// EF twin of nGreRegel_07099 for field 0233401, with the same order check and the same message.
void R_quor_10_2018::NGreRegel_07100(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/NGreRegel_07100", kFehler, "918005", "0233401",
                           "Angaben zur $#1$. ersten Tätigkeitsstätte getroffen obwohl noch keine Angaben zur $#1-1$. ersten Tätigkeitsstätte getätigt wurden."};
    static const List eintrag = fields({"0233401"}, i, r);
    pruefe(ctx, index, rule, upTo(50), present(ctx, afterEmptyRow(eintrag)));
}

// Fires when the visit days (0223701) or the one-way distance (0223702) are filled but the first
// place of work (0223401) is not. Together with nGreRegel_07069 and nGreRegel_07077, it covers the
// field groups that need 0223401 filled.
void R_quor_10_2018::nGreRegel_07101(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/nGreRegel_07101", kFehler, "919010", "0223401",
                           "Es wurde die einfache Entfernung zwischen Wohnung und erster Tätigkeitsstätte oder an wie vielen Tagen die erste Tätigkeitsstätte aufgesucht wurde angegeben, die Angabe der ersten Tätigkeitsstätte fehlt jedoch ($#1$. Angabe zur ersten Tätigkeitsstätte)."};
    // Either of the two codes is enough, since anyOf is used. A return with only a distance and no
    // place of work meets the condition.
    static const List angaben = fields({"0223701", "0223702"}, i, r),
        fehlend = fields({"0223401"}, i, r);
    pruefe(ctx, index, rule, upTo(50), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

// EF twin of nGreRegel_07101 with codes 0233701, 0233702 and 0233401.
void R_quor_10_2018::NGreRegel_07102(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/NGreRegel_07102", kFehler, "919015", "0233401",
                           "Es wurde die einfache Entfernung zwischen Wohnung und erster Tätigkeitsstätte oder an wie vielen Tagen die erste Tätigkeitsstätte aufgesucht wurde angegeben, die Angabe der ersten Tätigkeitsstätte fehlt jedoch ($#1$. Angabe zur ersten Tätigkeitsstätte)."};
    static const List angaben = fields({"0233701", "0233702"}, i, r),
        fehlend = fields({"0233401"}, i, r);
    pruefe(ctx, index, rule, upTo(50), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

// Complements nGreRegel_07085. That helper yields false when the distance 0223702 is missing, so
// the leg sum is never compared. This rule covers that case: any leg among 0223703 to 0223705 is
// filled while the distance is empty.
void R_quor_10_2018::nGre_924101(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/nGre_924101", kFehler, "924101", "0223702",
                           "Es wurde eine mit Pkw, Sammelbeförderung oder öffentlichen Verkehrsmitteln, Motorrad, Fahrrad oder Ähnlichem, als Fußgänger, als Mitfahrer einer Fahrgemeinschaft zurückgelegte Entfernung angegeben, die einfache Entfernung zwischen Wohnung und erster Tätigkeitsstätte in km fehlt jedoch ($#1$. Angabe zur ersten Tätigkeitsstätte)."};
    // The leg codes are the same three that nGreRegel_07085 sums. Keeping the two lists equal
    // keeps the pair of rules consistent.
    static const List angaben = fields({"0223703", "0223704", "0223705"}, i, r),
        fehlend = fields({"0223702"}, i, r);
    pruefe(ctx, index, rule, upTo(50), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

// EF twin of nGre_924101, pairing the legs 0233703 to 0233705 with the distance 0233702.
void R_quor_10_2018::nGre_924201(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/nGre_924201", kFehler, "924201", "0233702",
                           "Es wurde eine mit Pkw, Sammelbeförderung oder öffentlichen Verkehrsmitteln, Motorrad, Fahrrad oder Ähnlichem, als Fußgänger, als Mitfahrer einer Fahrgemeinschaft zurückgelegte Entfernung angegeben, die einfache Entfernung zwischen Wohnung und erster Tätigkeitsstätte in km fehlt jedoch ($#1$. Angabe zur ersten Tätigkeitsstätte)."};
    static const List angaben = fields({"0233703", "0233704", "0233705"}, i, r),
        fehlend = fields({"0233702"}, i, r);
    pruefe(ctx, index, rule, upTo(50), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

// Public-transport expenses (0223405) without a first place of work (0223401) meet this condition.
// The second code string in the Rule names 0223405, the field that was filled.
void R_quor_10_2018::nGre_924301(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/nGre_924301", kFehler, "924301", "0223405",
                           "Es wurden Aufwendungen für Fahrten mit öffentlichen Verkehrsmitteln erklärt, die Angabe der ersten Tätigkeitsstätte fehlt jedoch ($#1$. Angabe zur ersten Tätigkeitsstätte)."};
    static const List angaben = fields({"0223405"}, i, r),
        fehlend = fields({"0223401"}, i, r);
    // Since allOf has a single entry, the condition is simply 0223405 present and 0223401 absent.
    pruefe(ctx, index, rule, upTo(50), present(ctx, allOf(angaben), noneOf(fehlend)));
}

// EF twin of nGre_924301 for 0233405 and 0233401.
void R_quor_10_2018::nGre_924401(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/nGre_924401", kFehler, "924401", "0233405",
                           "Es wurden Aufwendungen für Fahrten mit öffentlichen Verkehrsmitteln erklärt, die Angabe der ersten Tätigkeitsstätte fehlt jedoch ($#1$. Angabe zur ersten Tätigkeitsstätte)."};
    static const List angaben = fields({"0233405"}, i, r),
        fehlend = fields({"0233401"}, i, r);
    pruefe(ctx, index, rule, upTo(50), present(ctx, allOf(angaben), noneOf(fehlend)));
}

// Demands that visit days (0223701) and one-way distance (0223702) are given together. The rule is
// limited to returns where the disability field 0223706 is empty. When 0223706 is filled, noneOf
// fails and this rule stays silent; nGre_930301 covers the public-transport case with that field
// filled.
void R_quor_10_2018::nGre_930101(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/nGre_930101", kFehler, "930101", "0223701",
                           "Bitte geben Sie die einfache Entfernung zwischen Wohnung und erster Tätigkeitsstätte und an wie vielen Tagen die erste Tätigkeitsstätte aufgesucht wurde gemeinsam an ($#1$. Angabe zur ersten Tätigkeitsstätte)."};
    // fehlend comes first in the call below. The gemeinsam pair is what partlyOf inspects; the
    // message asks for both fields of that pair together.
    static const List fehlend = fields({"0223706"}, i, r),
        gemeinsam = fields({"0223701", "0223702"}, i, r);
    // As the message reads, partlyOf stands for one of the two fields filled without the other.
    // Example: days filled and distance empty meets the condition, while both filled or both empty
    // do not.
    pruefe(ctx, index, rule, upTo(50), present(ctx, noneOf(fehlend), partlyOf(gemeinsam)));
}

// EF twin of nGre_930101 using 0233706, 0233701 and 0233702.
void R_quor_10_2018::nGre_930201(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/nGre_930201", kFehler, "930201", "0233702",
                           "Bitte geben Sie die einfache Entfernung zwischen Wohnung und erster Tätigkeitsstätte und an wie vielen Tagen die erste Tätigkeitsstätte aufgesucht wurde gemeinsam an ($#1$. Angabe zur ersten Tätigkeitsstätte)."};
    static const List fehlend = fields({"0233706"}, i, r),
        gemeinsam = fields({"0233701", "0233702"}, i, r);
    // The condition has the same shape as in the EM twin: the disability field is empty and only
    // part of the days-and-distance pair is filled.
    pruefe(ctx, index, rule, upTo(50), present(ctx, noneOf(fehlend), partlyOf(gemeinsam)));
}

// Needs three parts at once: public-transport expenses (0223405) present, disability field
// (0223706) present, and visit days (0223701) absent. Requiring 0223706 here and excluding it in
// nGre_930501 splits the public-transport cases by that field.
void R_quor_10_2018::nGre_930301(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/nGre_930301", kFehler, "930301", "0223701",
                           "Es wurden Aufwendungen für Fahrten mit öffentlichen Verkehrsmitteln erklärt, es wurde jedoch keine Aussage zur Anzahl der Tage, an denen die erste Tätigkeitsstätte aufgesucht wurde vorgenommen ($#1$. Angabe zur ersten Tätigkeitsstätte)."};
    // Each list is a separate argument to present, so each one must hold on its own. With two
    // allOf parts and one noneOf part, leaving out any one of the three fields changes the
    // outcome.
    static const List angaben = fields({"0223405"}, i, r),
        auchAngaben = fields({"0223706"}, i, r),
        fehlend = fields({"0223701"}, i, r);
    // Example: 0223405 and 0223706 filled with 0223701 empty meets the condition. If 0223706 is
    // also empty, the condition fails here.
    pruefe(ctx, index, rule, upTo(50), present(ctx, allOf(angaben), allOf(auchAngaben), noneOf(fehlend)));
}

// EF twin of nGre_930301 with 0233405, 0233706 and 0233701.
void R_quor_10_2018::nGre_930401(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/nGre_930401", kFehler, "930401", "0233701",
                           "Es wurden Aufwendungen für Fahrten mit öffentlichen Verkehrsmitteln erklärt, es wurde jedoch keine Aussage zur Anzahl der Tage, an denen die erste Tätigkeitsstätte aufgesucht wurde vorgenommen ($#1$. Angabe zur ersten Tätigkeitsstätte)."};
    static const List angaben = fields({"0233405"}, i, r),
        auchAngaben = fields({"0233706"}, i, r),
        fehlend = fields({"0233701"}, i, r);
    pruefe(ctx, index, rule, upTo(50), present(ctx, allOf(angaben), allOf(auchAngaben), noneOf(fehlend)));
}

// Public-transport expenses (0223405) with the disability field (0223706) empty. The message asks
// for both visit days (0223701) and distance (0223702). The check runs through the ngre helper
// alleOhneOhneOder instead of present.
void R_quor_10_2018::nGre_930501(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/nGre_930501", kFehler, "930501", "0223701",
                           "Es wurden Aufwendungen für Fahrten mit öffentlichen Verkehrsmitteln erklärt, hierzu sind die Angaben \"aufgesucht an Tagen\" und \"einfache Entfernung in km\" erforderlich ($#1$. Angabe zur ersten Tätigkeitsstätte)."};
    // The four lists are passed to alleOhneOhneOder in a fixed order. Swapping fehlend and one of
    // the two Luecke lists would change which field plays which part.
    static const List angaben = fields({"0223405"}, i, r),
        fehlend = fields({"0223706"}, i, r),
        ersteLuecke = fields({"0223701"}, i, r),
        zweiteLuecke = fields({"0223702"}, i, r);
    // The helper takes the same upTo(50) bound and the rule directly, rather than through pruefe
    // and present.
    alleOhneOhneOder(ctx, index, rule, upTo(50), angaben, fehlend, ersteLuecke, zweiteLuecke);
}

// EF twin of nGre_930501 with 0233405, 0233706, 0233701 and 0233702.
void R_quor_10_2018::nGre_930601(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/nGre_930601", kFehler, "930601", "0233701",
                           "Es wurden Aufwendungen für Fahrten mit öffentlichen Verkehrsmitteln erklärt, hierzu sind die Angaben \"aufgesucht an Tagen\" und \"einfache Entfernung in km\" erforderlich ($#1$. Angabe zur ersten Tätigkeitsstätte)."};
    static const List angaben = fields({"0233405"}, i, r),
        fehlend = fields({"0233706"}, i, r),
        ersteLuecke = fields({"0233701"}, i, r),
        zweiteLuecke = fields({"0233702"}, i, r);
    alleOhneOhneOder(ctx, index, rule, upTo(50), angaben, fehlend, ersteLuecke, zweiteLuecke);
}

// This is the reverse direction of nGreRegel_07101. A first place of work (0223401) is given while
// the visit days (0223701) are missing. The distance field 0223702 is not part of this condition.
void R_quor_10_2018::nGre_930701(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/nGre_930701", kFehler, "930701", "0223401",
                           "Es wurde eine erste Tätigkeitsstätte angegeben, aber es fehlt die Angabe, an wie vielen Tagen diese aufgesucht wurde ($#1$. Angabe zur ersten Tätigkeitsstätte)."};
    static const List angaben = fields({"0223401"}, i, r),
        fehlend = fields({"0223701"}, i, r);
    // Example: 0223401 filled with 0223701 empty meets the condition. Filling 0223701 without
    // 0223401 is left to nGreRegel_07101.
    pruefe(ctx, index, rule, upTo(50), present(ctx, allOf(angaben), noneOf(fehlend)));
}

// EF twin of nGre_930701 for 0233401 and 0233701.
void R_quor_10_2018::nGre_930801(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/nGre_930801", kFehler, "930801", "0233401",
                           "Es wurde eine erste Tätigkeitsstätte angegeben, aber es fehlt die Angabe, an wie vielen Tagen diese aufgesucht wurde ($#1$. Angabe zur ersten Tätigkeitsstätte)."};
    static const List angaben = fields({"0233401"}, i, r),
        fehlend = fields({"0233701"}, i, r);
    pruefe(ctx, index, rule, upTo(50), present(ctx, allOf(angaben), noneOf(fehlend)));
}

// Applies the leg-sum check to the journey to the collection point. The legs are 0223607, 0223609
// and 0223608, and the distance is 0223606. The same teilstreckenLaenger as for the first place of
// work is used, so both checks share one presence-and-sum rule.
void R_quor_10_2018::Werbungskosten_100161036(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/Werbungskosten_100161036", kFehler, "100161036", "0223606",
                           "Die Summe der mit Pkw und / oder Sammelbeförderung und / oder öffentlichen Verkehrsmitteln zurückgelegten Strecken ist höher als die einfache Entfernung zwischen Wohnung und Sammelpunkt / nächstgelegenem Zugang zum weiträumigen Tätigkeitsgebiet in km."};
    // The list order differs from Werbungskosten_100161041. For the sum, only which fields are in
    // the list matters.
    static const List teilstrecken = fields({"0223607", "0223609", "0223608"}, i, r);
    static const Feld entfernung{"0223606", i, r};
    // The helper behaves as for nGreRegel_07085: legs 12, 10 and 3 against a distance of 20 give
    // 25 > 20, which meets the condition.
    teilstreckenLaenger(ctx, index, rule, entfernung, teilstrecken);
}

// EF twin of Werbungskosten_100161036 with legs 0233607, 0233609 and 0233608 and distance 0233606.
void R_quor_10_2018::Werbungskosten_100162036(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/Werbungskosten_100162036", kFehler, "100162036", "0233606",
                           "Die Summe der mit Pkw und / oder Sammelbeförderung und / oder öffentlichen Verkehrsmitteln zurückgelegten Strecken ist höher als die einfache Entfernung zwischen Wohnung und Sammelpunkt / nächstgelegenem Zugang zum weiträumigen Tätigkeitsgebiet in km."};
    static const List teilstrecken = fields({"0233607", "0233609", "0233608"}, i, r);
    static const Feld entfernung{"0233606", i, r};
    teilstreckenLaenger(ctx, index, rule, entfernung, teilstrecken);
}

// This is the collection-point form of nGreRegel_07101. Days (0223605) or distance (0223606) are
// filled while the collection point itself (0223304) is empty.
void R_quor_10_2018::Werbungskosten_100161037(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/Werbungskosten_100161037", kFehler, "100161037", "0223605",
                           "Es wurde die einfache Entfernung zwischen Wohnung und Sammelpunkt / nächstgelegenem Zugang zum weiträumigen Tätigkeitsgebiet oder an wie vielen Tagen der Sammelpunkt / nächstgelegene Zugang zum weiträumigen Tätigkeitsgebiet aufgesucht wurde angegeben, die Angabe des Sammelpunktes / nächstgelegenen Zugang zum weiträumigen Tätigkeitsgebiet fehlt jedoch."};
    // Either code alone satisfies anyOf, so a distance without a collection point meets the
    // condition.
    static const List angaben = fields({"0223605", "0223606"}, i, r),
        fehlend = fields({"0223304"}, i, r);
    pruefe(ctx, index, rule, upTo(50), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

// EF twin of Werbungskosten_100161037 with 0233605, 0233606 and 0233304.
void R_quor_10_2018::Werbungskosten_100162037(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/Werbungskosten_100162037", kFehler, "100162037", "0233605",
                           "Es wurde die einfache Entfernung zwischen Wohnung und Sammelpunkt / nächstgelegenem Zugang zum weiträumigen Tätigkeitsgebiet oder an wie vielen Tagen der Sammelpunkt / nächstgelegene Zugang zum weiträumigen Tätigkeitsgebiet aufgesucht wurde angegeben, die Angabe des Sammelpunktes / nächstgelegenen Zugang zum weiträumigen Tätigkeitsgebiet fehlt jedoch."};
    static const List angaben = fields({"0233605", "0233606"}, i, r),
        fehlend = fields({"0233304"}, i, r);
    pruefe(ctx, index, rule, upTo(50), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

// The disability field for the collection point (0223614) is filled while the collection point
// (0223304) is empty. The field shape matches nGreRegel_07069.
void R_quor_10_2018::Werbungskosten_100161038(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/Werbungskosten_100161038", kFehler, "100161038", "0223614",
                           "Es wurde der erhöhte Kilometersatz wegen Behinderung beantragt, aber kein zugehöriger Sammelpunkt / nächstgelegener Zugang zum weiträumigen Tätigkeitsgebiet erklärt."};
    static const List angaben = fields({"0223614"}, i, r),
        fehlend = fields({"0223304"}, i, r);
    pruefe(ctx, index, rule, upTo(50), present(ctx, allOf(angaben), noneOf(fehlend)));
}

// EF twin of Werbungskosten_100161038 for 0233614 and 0233304.
void R_quor_10_2018::Werbungskosten_100162038(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/Werbungskosten_100162038", kFehler, "100162038", "0233614",
                           "Es wurde der erhöhte Kilometersatz wegen Behinderung beantragt, aber kein zugehöriger Sammelpunkt / nächstgelegener Zugang zum weiträumigen Tätigkeitsgebiet erklärt."};
    static const List angaben = fields({"0233614"}, i, r),
        fehlend = fields({"0233304"}, i, r);
    pruefe(ctx, index, rule, upTo(50), present(ctx, allOf(angaben), noneOf(fehlend)));
}

// Any of the period, working-day and holiday fields (0223305 to 0223307) filled without a
// collection point meets the condition. This parallels nGreRegel_07077.
void R_quor_10_2018::Werbungskosten_100161039(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/Werbungskosten_100161039", kFehler, "100161039", "0223306",
                           "Es wurde der Zeitraum, innerhalb dessen der Sammelpunkt / nächstgelegene Zugang zum weiträumigen Tätigkeitsgebiet aufgesucht wurde, die Arbeitstage je Woche und / oder Urlaubs- und Krankheitstage erklärt, aber kein Sammelpunkt / nächstgelegener Zugang zum weiträumigen Tätigkeitsgebiet angegeben."};
    // These three codes sit in the 03 block next to 0223304, not in the 06 block that holds the
    // days and distance fields.
    static const List angaben = fields({"0223305", "0223306", "0223307"}, i, r),
        fehlend = fields({"0223304"}, i, r);
    pruefe(ctx, index, rule, upTo(50), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

// EF twin of Werbungskosten_100161039 with 0233305 to 0233307 and 0233304.
void R_quor_10_2018::Werbungskosten_100162039(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/Werbungskosten_100162039", kFehler, "100162039", "0233306",
                           "Es wurde der Zeitraum, innerhalb dessen der Sammelpunkt / nächstgelegene Zugang zum weiträumigen Tätigkeitsgebiet aufgesucht wurde, die Arbeitstage je Woche und / oder Urlaubs- und Krankheitstage erklärt, aber kein Sammelpunkt / nächstgelegener Zugang zum weiträumigen Tätigkeitsgebiet angegeben."};
    static const List angaben = fields({"0233305", "0233306", "0233307"}, i, r),
        fehlend = fields({"0233304"}, i, r);
    pruefe(ctx, index, rule, upTo(50), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

// The same order check as nGreRegel_07099, applied to the collection-point field 0223304. It flags
// an entry made while the previous slot was left unused.
void R_quor_10_2018::Werbungskosten_100161040(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/Werbungskosten_100161040", kFehler, "100161040", "0223304",
                           "Angaben zum $#1$. Sammelpunkt / nächstgelegenen Zugang zum weiträumigen Tätigkeitsgebiet getroffen obwohl die vorherige Angabemöglichkeit nicht verwendet wurde."};
    static const List eintrag = fields({"0223304"}, i, r);
    pruefe(ctx, index, rule, upTo(50), present(ctx, afterEmptyRow(eintrag)));
}

// EF twin of Werbungskosten_100161040 for 0233304.
void R_quor_10_2018::Werbungskosten_100162040(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/Werbungskosten_100162040", kFehler, "100162040", "0233304",
                           "Angaben zum $#1$. Sammelpunkt / nächstgelegenen Zugang zum weiträumigen Tätigkeitsgebiet getroffen obwohl die vorherige Angabemöglichkeit nicht verwendet wurde."};
    static const List eintrag = fields({"0233304"}, i, r);
    pruefe(ctx, index, rule, upTo(50), present(ctx, afterEmptyRow(eintrag)));
}

// Any leg from 0223607 to 0223609 filled while the distance 0223606 is empty meets the condition.
// This covers the case that Werbungskosten_100161036 cannot compare, because its helper needs the
// distance present.
void R_quor_10_2018::Werbungskosten_100161041(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/Werbungskosten_100161041", kFehler, "100161041", "0223606",
                           "Es wurde eine mit Pkw, Sammelbeförderung oder öffentlichen Verkehrsmitteln, Motorrad, Fahrrad oder Ähnlichem, als Fußgänger, als Mitfahrer einer Fahrgemeinschaft zurückgelegte Entfernung angegeben, die einfache Entfernung zwischen Wohnung und Sammelpunkt / nächstgelegenen Zugang zum weiträumigen Tätigkeitsgebiet in km fehlt jedoch."};
    static const List angaben = fields({"0223607", "0223608", "0223609"}, i, r),
        fehlend = fields({"0223606"}, i, r);
    pruefe(ctx, index, rule, upTo(50), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

// EF twin of Werbungskosten_100161041 with the 0233607 to 0233609 legs and the 0233606 distance.
void R_quor_10_2018::Werbungskosten_100162041(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/Werbungskosten_100162041", kFehler, "100162041", "0233606",
                           "Es wurde eine mit Pkw, Sammelbeförderung oder öffentlichen Verkehrsmitteln, Motorrad, Fahrrad oder Ähnlichem, als Fußgänger, als Mitfahrer einer Fahrgemeinschaft zurückgelegte Entfernung angegeben, die einfache Entfernung zwischen Wohnung und Sammelpunkt / nächstgelegenen Zugang zum weiträumigen Tätigkeitsgebiet in km fehlt jedoch."};
    static const List angaben = fields({"0233607", "0233608", "0233609"}, i, r),
        fehlend = fields({"0233606"}, i, r);
    pruefe(ctx, index, rule, upTo(50), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

// Public-transport expenses for the collection point (0223610) without the collection point
// (0223304) meet the condition.
void R_quor_10_2018::Werbungskosten_100161042(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/Werbungskosten_100161042", kFehler, "100161042", "0223304",
                           "Es wurden Aufwendungen für Fahrten mit öffentlichen Verkehrsmitteln erklärt, die Angabe des Sammelpunktes / nächstgelegenen Zugang zum weiträumigen Tätigkeitsgebiet fehlt jedoch."};
    static const List angaben = fields({"0223610"}, i, r),
        fehlend = fields({"0223304"}, i, r);
    pruefe(ctx, index, rule, upTo(50), present(ctx, allOf(angaben), noneOf(fehlend)));
}

// EF twin of Werbungskosten_100161042 for 0233610 and 0233304.
void R_quor_10_2018::Werbungskosten_100162042(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/Werbungskosten_100162042", kFehler, "100162042", "0233304",
                           "Es wurden Aufwendungen für Fahrten mit öffentlichen Verkehrsmitteln erklärt, die Angabe des Sammelpunktes / nächstgelegenen Zugang zum weiträumigen Tätigkeitsgebiet fehlt jedoch."};
    static const List angaben = fields({"0233610"}, i, r),
        fehlend = fields({"0233304"}, i, r);
    pruefe(ctx, index, rule, upTo(50), present(ctx, allOf(angaben), noneOf(fehlend)));
}

// Days (0223605) and distance (0223606) must be given together. The rule only applies while the
// disability field 0223614 is empty, which mirrors nGre_930101.
void R_quor_10_2018::Werbungskosten_100161043(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/Werbungskosten_100161043", kFehler, "100161043", "0223605",
                           "Bitte geben Sie die einfache Entfernung zwischen Wohnung und Sammelpunkt / nächstgelegenen Zugang zum weiträumigen Tätigkeitsgebiet und an wie vielen Tagen der Sammelpunkt / nächstgelegene Zugang zum weiträumigen Tätigkeitsgebiet aufgesucht wurde gemeinsam an."};
    static const List fehlend = fields({"0223614"}, i, r),
        gemeinsam = fields({"0223605", "0223606"}, i, r);
    // Example: distance filled and days empty, with 0223614 empty, meets the condition. The same
    // input with 0223614 filled does not.
    pruefe(ctx, index, rule, upTo(50), present(ctx, noneOf(fehlend), partlyOf(gemeinsam)));
}

// EF twin of Werbungskosten_100161043 using 0233614, 0233605 and 0233606.
void R_quor_10_2018::Werbungskosten_100162043(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/Werbungskosten_100162043", kFehler, "100162043", "0233605",
                           "Bitte geben Sie die einfache Entfernung zwischen Wohnung und Sammelpunkt / nächstgelegenen Zugang zum weiträumigen Tätigkeitsgebiet und an wie vielen Tagen der Sammelpunkt / nächstgelegene Zugang zum weiträumigen Tätigkeitsgebiet aufgesucht wurde gemeinsam an."};
    static const List fehlend = fields({"0233614"}, i, r),
        gemeinsam = fields({"0233605", "0233606"}, i, r);
    pruefe(ctx, index, rule, upTo(50), present(ctx, noneOf(fehlend), partlyOf(gemeinsam)));
}

// A collection point (0223304) is given without visit days (0223605). This is the reverse of
// Werbungskosten_100161037.
void R_quor_10_2018::Werbungskosten_100161044(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/Werbungskosten_100161044", kFehler, "100161044", "0223304",
                           "Es wurde ein Sammelpunkt / nächstgelegener Zugang zum weiträumigen Tätigkeitsgebiet angegeben, aber es fehlt die Angabe, an wie vielen Tagen dieser aufgesucht wurde."};
    static const List angaben = fields({"0223304"}, i, r),
        fehlend = fields({"0223605"}, i, r);
    pruefe(ctx, index, rule, upTo(50), present(ctx, allOf(angaben), noneOf(fehlend)));
}

// EF twin of Werbungskosten_100161044 for 0233304 and 0233605.
void R_quor_10_2018::Werbungskosten_100162044(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/Werbungskosten_100162044", kFehler, "100162044", "0233304",
                           "Es wurde ein Sammelpunkt / nächstgelegener Zugang zum weiträumigen Tätigkeitsgebiet angegeben, aber es fehlt die Angabe, an wie vielen Tagen dieser aufgesucht wurde."};
    static const List angaben = fields({"0233304"}, i, r),
        fehlend = fields({"0233605"}, i, r);
    pruefe(ctx, index, rule, upTo(50), present(ctx, allOf(angaben), noneOf(fehlend)));
}

// Public-transport expenses (0223610) and the disability field (0223614) are both present while
// the visit days (0223605) are missing. This is the collection-point form of nGre_930301.
void R_quor_10_2018::Werbungskosten_100161045(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/Werbungskosten_100161045", kFehler, "100161045", "0223610",
                           "Es wurden Aufwendungen für Fahrten mit öffentlichen Verkehrsmitteln erklärt, es wurde jedoch keine Aussage zur Anzahl der Tage an denen der Sammelpunkt / nächstgelegene Zugang zum weiträumigen Tätigkeitsgebiet aufgesucht wurde vorgenommen."};
    static const List angaben = fields({"0223610"}, i, r),
        auchAngaben = fields({"0223614"}, i, r),
        fehlend = fields({"0223605"}, i, r);
    // All three parts must hold together. If 0223614 is empty, this rule stays silent and
    // Werbungskosten_100161046 covers the case.
    pruefe(ctx, index, rule, upTo(50), present(ctx, allOf(angaben), allOf(auchAngaben), noneOf(fehlend)));
}

// EF twin of Werbungskosten_100161045 with 0233610, 0233614 and 0233605.
void R_quor_10_2018::Werbungskosten_100162045(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/Werbungskosten_100162045", kFehler, "100162045", "0233610",
                           "Es wurden Aufwendungen für Fahrten mit öffentlichen Verkehrsmitteln erklärt, es wurde jedoch keine Aussage zur Anzahl der Tage an denen der Sammelpunkt / nächstgelegene Zugang zum weiträumigen Tätigkeitsgebiet aufgesucht wurde vorgenommen."};
    static const List angaben = fields({"0233610"}, i, r),
        auchAngaben = fields({"0233614"}, i, r),
        fehlend = fields({"0233605"}, i, r);
    pruefe(ctx, index, rule, upTo(50), present(ctx, allOf(angaben), allOf(auchAngaben), noneOf(fehlend)));
}

// The collection-point form of nGre_930501. Public-transport expenses (0223610) with 0223614 empty
// need both days (0223605) and distance (0223606), checked through alleOhneOhneOder.
void R_quor_10_2018::Werbungskosten_100161046(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/Werbungskosten_100161046", kFehler, "100161046", "0223610",
                           "Es wurden Aufwendungen für Fahrten mit öffentlichen Verkehrsmitteln erklärt, hierzu sind die Angaben \"aufgesucht an Tagen\" und \"einfache Entfernung in km\" erforderlich."};
    static const List angaben = fields({"0223610"}, i, r),
        fehlend = fields({"0223614"}, i, r),
        ersteLuecke = fields({"0223605"}, i, r),
        zweiteLuecke = fields({"0223606"}, i, r);
    // The argument order matches nGre_930501: the expense list, the list that must stay empty,
    // then the two required fields.
    alleOhneOhneOder(ctx, index, rule, upTo(50), angaben, fehlend, ersteLuecke, zweiteLuecke);
}

// EF twin of Werbungskosten_100161046 using 0233610, 0233614, 0233605 and 0233606.
void R_quor_10_2018::Werbungskosten_100162046(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Wege_zwischen_Wohnung_und_erster_Taetigkeitsstaette/Werbungskosten_100162046", kFehler, "100162046", "0233610",
                           "Es wurden Aufwendungen für Fahrten mit öffentlichen Verkehrsmitteln erklärt, hierzu sind die Angaben \"aufgesucht an Tagen\" und \"einfache Entfernung in km\" erforderlich."};
    static const List angaben = fields({"0233610"}, i, r),
        fehlend = fields({"0233614"}, i, r),
        ersteLuecke = fields({"0233605"}, i, r),
        zweiteLuecke = fields({"0233606"}, i, r);
    // The four lists are passed in the same order as in the EM twin, so each field keeps the same
    // part in the check.
    alleOhneOhneOder(ctx, index, rule, upTo(50), angaben, fehlend, ersteLuecke, zweiteLuecke);
}

} // namespace quor_10_2018
