// Commuting between home and the first place of work, and between home and a collection point
// (or the nearest access to a wide area of activity): statements that belong together, the
// distances covered by each means of transport against the one-way distance, public-transport
// costs, the increased rate for a disability and entries after an empty entry; both blocks
// carry the same statements field for field, so their rules come in twins. Then the itemised
// work expenses (associations, work equipment, a study at home, training): a negative total of
// the items, the stated sum against the items, items without a sum, and description and
// amount of a training item together.

#include <initializer_list>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/N/AnlageN.h"

namespace quor_10_2018 {

using namespace kit;
using namespace anlage_n;

namespace {

// One-way distance, kilometres by car and public-transport costs of an entry.
struct PkwUndKosten {
    // Each template is built with r, so the row being checked picks that entry's own values.
    RtIdentifierTemplate entfernung, pkw, kosten;
    // The three must all be present before any number is read, so the comparisons below never read
    // an absent field.
    List alle;
    // Members are initialised in declaration order, and alle is declared after the three templates
    // it copies. Moving alle above them would build the list from uninitialised members.
    PkwUndKosten(const char* e, const char* p, const char* k)
        : entfernung(field(e, i, r)), pkw(field(p, i, r)), kosten(field(k, i, r)),
          alle(list({entfernung, pkw, kosten})) {}
};

// The whole distance covered by car, and public-transport costs above 0 all the same.
void nurPkwAberKosten(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                      const PkwUndKosten& f) {
    // Runs once for each entry row that upTo(50) selects.
    anlageN(ctx, index, rule, upTo(50), [&](const IterationState& p) {
        // If any of the three is missing, the row is silent.
        if (!holds(ctx.allPresent(p, f.alle))) return false;
        const ZRVRationalNumber pkw = ctx.getNumber(p, f.pkw);
        // Only an exact match (kEq) counts as the whole way by car. Example: distance 20 and car
        // 12 leaves part of the way to other means, so the row is silent.
        if (!holds(ctx.compareNumbers(kEq, ctx.getNumber(p, f.entfernung), pkw))) return false;
        // Zero is built as a rational number from the text "0", to match the type compareNumbers
        // takes.
        const ZRVRationalNumber null("0");
        // Strictly above zero. Example: distance 20, car 20 and costs 150 fires; costs of 0 stays
        // silent.
        return holds(ctx.compareNumbers(kGt, ctx.getNumber(p, f.kosten), null));
    });
}

// One-way distance of an entry and the distances covered by car, shuttle and public transport.
struct Strecken {
    // entfernung stays a template because its number is read; entfernungListe wraps it for the
    // presence check. Both are declared before strecken, so the initialiser order holds.
    RtIdentifierTemplate entfernung;
    List entfernungListe, strecken;
    // strecken is built from the listed ids in one list; their order does not affect the sum.
    Strecken(const char* e, std::initializer_list<const char*> s)
        : entfernung(field(e, i, r)), entfernungListe(list({entfernung})), strecken(fields(s, i, r)) {}
};

// The distances covered add up to more than the one-way distance.
void streckenUeberEntfernung(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                             const Strecken& f) {
    anlageN(ctx, index, rule, upTo(50), [&](const IterationState& p) {
        // The one-way distance must be present and at least one distance covered must be given;
        // otherwise there is nothing to compare, and the row is silent.
        if (!holds(ctx.allPresent(p, f.entfernungListe)) || !holds(ctx.anyPresent(p, f.strecken))) return false;
        const ZRVRationalNumber entfernung = ctx.getNumber(p, f.entfernung);
        // kGt: a sum equal to the distance passes. Example: distance 20 with car 15 and public
        // transport 10 sums to 25 and fires; car 12 and public transport 8 sum to 20 and stay
        // silent.
        return holds(ctx.compareNumbers(kGt, ctx.getSumme(p, f.strecken), entfernung));
    });
}

// Public-transport costs, the disability mark, the days the place was visited and the one-way
// distance of an entry.
struct Fahrten {
    // Every member is a List because these rules only test presence; tageUndEntfernung pairs days
    // and distance for the partly test.
    List kosten, behinderung, tage, entfernung, tageUndEntfernung;
    // All four parameters are const char*, so the order costs, disability mark, days, distance is
    // kept only by the callers. Swapping two ids compiles and silently checks the wrong fields.
    Fahrten(const char* k, const char* b, const char* t, const char* e)
        : kosten(fields({k}, i, r)), behinderung(fields({b}, i, r)), tage(fields({t}, i, r)),
          entfernung(fields({e}, i, r)), tageUndEntfernung(fields({t, e}, i, r)) {}
};

// Without the disability mark, the days or the distance given without the other.
void tageOderEntfernungAllein(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                              const Fahrten& f) {
    anlageN(ctx, index, rule, upTo(50), [&](const IterationState& p) {
        // With the disability mark given, the rule is silent. Without it, the row fires when
        // exactly part of the days/distance pair is given: days 200 and no distance fires, while
        // both or neither stays silent.
        return holds(ctx.nonePresent(p, f.behinderung)) && holds(ctx.partlyPresent(p, f.tageUndEntfernung));
    });
}

// Public-transport costs with the disability mark, and no days.
void kostenBeiBehinderungOhneTage(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                                  const Fahrten& f) {
    anlageN(ctx, index, rule, upTo(50), [&](const IterationState& p) {
        // All three must hold: costs and the mark present, days absent. The distance plays no part
        // in this case.
        return holds(ctx.allPresent(p, f.kosten)) && holds(ctx.allPresent(p, f.behinderung)) &&
               holds(ctx.nonePresent(p, f.tage));
    });
}

// Public-transport costs without the disability mark, and without the days or the distance.
void kostenOhneTageOderEntfernung(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                                  const Fahrten& f) {
    anlageN(ctx, index, rule, upTo(50), [&](const IterationState& p) {
        // The counterpart without the mark: costs need both days and distance. Example: costs 80,
        // no mark, days 200 and no distance fires. With the mark, only the days are demanded, by
        // kostenBeiBehinderungOhneTage.
        return holds(ctx.allPresent(p, f.kosten)) && holds(ctx.nonePresent(p, f.behinderung)) &&
               (holds(ctx.nonePresent(p, f.tage)) || holds(ctx.nonePresent(p, f.entfernung)));
    });
}

} // namespace

// For the first place of work: one-way distance equal to the car kilometres while public-transport
// costs above zero are given.
void R_quor_10_2018::Regel_N_2016_100200096(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Wege_zwischen_Wohnung_und_Arbeitsstaette/Regel_N_2016_100200096", kFehler, "100200096", "0203611",
                           "Bei den Abgaben zu den Fahrten zwischen Wohnung und erster Tätigkeitsstätte ist die einfache Entfernung gleich den mit dem Pkw zurückgelegten Kilometern, es sind aber gleichzeitig Aufwendungen für Fahrten mit öffentlichen Verkehrsmitteln vorhanden ($#1$. Angabe zur ersten Tätigkeitsstätte, $#LfdNr.AnlageNBez$)."};
    // Ids in the order the constructor takes them: distance, car kilometres, costs.
    static const PkwUndKosten felder{"0203504", "0203505", "0203611"};
    nurPkwAberKosten(ctx, index, rule, felder);
}

// The twin of Regel_N_2016_100200096 for the collection point, with that block's own distance, car
// and cost fields.
void R_quor_10_2018::Regel_N_2016_100200097(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Wege_zwischen_Wohnung_und_Arbeitsstaette/Regel_N_2016_100200097", kFehler, "100200097", "0203516",
                           "Bei den Abgaben zu den Fahrten zwischen Wohnung und Sammelpunkt / nächstgelegenem Zugang zum weiträumigen Tätigkeitsgebiet ist die einfache Entfernung gleich den mit dem Pkw zurückgelegten Kilometern, es sind aber gleichzeitig Aufwendungen für Fahrten mit öffentlichen Verkehrsmitteln vorhanden ($#1$. Angabe zum Sammelpunkt / nächstgelegenen Zugang zum weiträumigen Tätigkeitsgebiet, $#LfdNr.AnlageNBez$)."};
    static const PkwUndKosten felder{"0203512", "0203513", "0203516"};
    nurPkwAberKosten(ctx, index, rule, felder);
}

// The sum of the distances covered by car, shuttle and public transport lies above the one-way
// distance to the first place of work.
void R_quor_10_2018::Werbungskosten_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Wege_zwischen_Wohnung_und_Arbeitsstaette/Werbungskosten_1", kFehler, "115001", "0203504",
                           "Die Summe der mit Pkw und / oder Sammelbeförderung und / oder öffentlichen Verkehrsmitteln zurückgelegten Strecken ist höher als die einfache Entfernung zwischen Wohnung und erster Tätigkeitsstätte in km ($#1$. Angabe zur ersten Tätigkeitsstätte, $#LfdNr.AnlageNBez$)."};
    static const Strecken felder{"0203504", {"0203505", "0203506", "0203510"}};
    streckenUeberEntfernung(ctx, index, rule, felder);
}

void R_quor_10_2018::Werbungskosten_100200063(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Wege_zwischen_Wohnung_und_Arbeitsstaette/Werbungskosten_100200063", kFehler, "100200063", "0203512",
                           "Die Summe der mit Pkw und / oder Sammelbeförderung und / oder öffentlichen Verkehrsmitteln zurückgelegten Strecken ist höher als die einfache Entfernung zwischen Wohnung und Sammelpunkt / nächstgelegenem Zugang zum weiträumigen Tätigkeitsgebiet in km ($#1$. Angabe zum Sammelpunkt / nächstgelegenen Zugang zum weiträumigen Tätigkeitsgebiet, $#LfdNr.AnlageNBez$)."};
    // These ids are listed in a different order from the first-place twin; this has no effect,
    // since only their sum is compared.
    static const Strecken felder{"0203512", {"0203513", "0203515", "0203514"}};
    streckenUeberEntfernung(ctx, index, rule, felder);
}

// The case reported is any distance covered given while the one-way distance 0203504 is absent.
// anyOf means a single one of the three is enough.
void R_quor_10_2018::Werbungskosten_120801(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Wege_zwischen_Wohnung_und_Arbeitsstaette/Werbungskosten_120801", kFehler, "120801", "0203504",
                           "Es wurde eine mit Pkw, Sammelbeförderung oder öffentlichen Verkehrsmitteln, Motorrad, Fahrrad oder Ähnlichem, als Fußgänger, als Mitfahrer einer Fahrgemeinschaft zurückgelegte Entfernung angegeben, die einfache Entfernung zwischen Wohnung und erster Tätigkeitsstätte in km fehlt jedoch ($#1$. Angabe zur ersten Tätigkeitsstätte, $#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0203505", "0203510", "0203506"}, i, r), fehlt = fields({"0203504"}, i, r);
    anlageN(ctx, index, rule, upTo(50), present(ctx, anyOf(angabe), noneOf(fehlt)));
}

// The collection-point twin of Werbungskosten_120801, with 0203512 as the missing distance.
void R_quor_10_2018::Werbungskosten_100200068(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Wege_zwischen_Wohnung_und_Arbeitsstaette/Werbungskosten_100200068", kFehler, "100200068", "0203512",
                           "Es wurde eine mit Pkw, Sammelbeförderung oder öffentlichen Verkehrsmitteln, Motorrad, Fahrrad oder Ähnlichem, als Fußgänger, als Mitfahrer einer Fahrgemeinschaft zurückgelegte Entfernung angegeben, die einfache Entfernung zwischen Wohnung und Sammelpunkt / nächstgelegenen Zugang zum weiträumigen Tätigkeitsgebiet in km fehlt jedoch ($#1$. Angabe zum Sammelpunkt / nächstgelegenen Zugang zum weiträumigen Tätigkeitsgebiet, $#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0203513", "0203514", "0203515"}, i, r), fehlt = fields({"0203512"}, i, r);
    anlageN(ctx, index, rule, upTo(50), present(ctx, anyOf(angabe), noneOf(fehlt)));
}

// Days (0203503) or the one-way distance given, but the place of work itself (0203501) is absent.
void R_quor_10_2018::Werbungskosten_11(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Wege_zwischen_Wohnung_und_Arbeitsstaette/Werbungskosten_11", kFehler, "120300", "0203503",
                           "Es wurde die einfache Entfernung zwischen Wohnung und erster Tätigkeitsstätte oder an wie vielen Tagen die erste Tätigkeitsstätte aufgesucht wurde angegeben, die Angabe der ersten Tätigkeitsstätte fehlt jedoch ($#1$. Angabe zur ersten Tätigkeitsstätte, $#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0203503", "0203504"}, i, r), fehlt = fields({"0203501"}, i, r);
    anlageN(ctx, index, rule, upTo(50), present(ctx, anyOf(angabe), noneOf(fehlt)));
}

// In this block, the place field for the collection point is 0203319, and it is the one demanded
// here.
void R_quor_10_2018::Werbungskosten_100200064(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Wege_zwischen_Wohnung_und_Arbeitsstaette/Werbungskosten_100200064", kFehler, "100200064", "0203511",
                           "Es wurde die einfache Entfernung zwischen Wohnung und Sammelpunkt / nächstgelegenem Zugang zum weiträumigen Tätigkeitsgebiet oder an wie vielen Tagen der Sammelpunkt / nächstgelegene Zugang zum weiträumigen Tätigkeitsgebiet aufgesucht wurde angegeben, die Angabe des Sammelpunktes / nächstgelegenen Zugang zum weiträumigen Tätigkeitsgebiet fehlt jedoch ($#1$. Angabe zum Sammelpunkt / nächstgelegenen Zugang zum weiträumigen Tätigkeitsgebiet, $#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0203511", "0203512"}, i, r), fehlt = fields({"0203319"}, i, r);
    anlageN(ctx, index, rule, upTo(50), present(ctx, anyOf(angabe), noneOf(fehlt)));
}

// The place of work is given, but the days on which it was visited are not.
void R_quor_10_2018::Werbungskosten_111101(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Wege_zwischen_Wohnung_und_Arbeitsstaette/Werbungskosten_111101", kFehler, "111101", "0203501",
                           "Es wurde eine erste Tätigkeitsstätte angegeben, es fehlt jedoch die Angabe, an wie vielen Tagen diese aufgesucht wurde ($#1$. Angabe zur ersten Tätigkeitsstätte, $#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0203501"}, i, r), fehlt = fields({"0203503"}, i, r);
    anlageN(ctx, index, rule, upTo(50), present(ctx, allOf(angabe), noneOf(fehlt)));
}

// The collection-point twin: place 0203319 given, days 0203511 absent.
void R_quor_10_2018::Werbungskosten_100200071(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Wege_zwischen_Wohnung_und_Arbeitsstaette/Werbungskosten_100200071", kFehler, "100200071", "0203319",
                           "Es wurde ein Sammelpunkt / nächstgelegener Zugang zum weiträumigen Tätigkeitsgebiet angegeben, es fehlt jedoch die Angabe, an wie vielen Tagen dieser aufgesucht wurde ($#1$. Angabe zum Sammelpunkt / nächstgelegenen Zugang zum weiträumigen Tätigkeitsgebiet, $#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0203319"}, i, r), fehlt = fields({"0203511"}, i, r);
    anlageN(ctx, index, rule, upTo(50), present(ctx, allOf(angabe), noneOf(fehlt)));
}

// Only the mark, days and distance are read by tageOderEntfernungAllein; the costs id fills the
// first constructor slot all the same.
void R_quor_10_2018::Werbungskosten_111301(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Wege_zwischen_Wohnung_und_Arbeitsstaette/Werbungskosten_111301", kFehler, "111301", "0203503",
                           "Bitte geben Sie die einfache Entfernung zwischen Wohnung und erster Tätigkeitsstätte und an wie vielen Tagen die erste Tätigkeitsstätte aufgesucht wurde gemeinsam an ($#1$. Angabe zur ersten Tätigkeitsstätte, $#LfdNr.AnlageNBez$)."};
    static const Fahrten felder{"0203611", "0203507", "0203503", "0203504"};
    tageOderEntfernungAllein(ctx, index, rule, felder);
}

// The same check for the collection point; the field ids follow the same costs, mark, days,
// distance order.
void R_quor_10_2018::Werbungskosten_100200070(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Wege_zwischen_Wohnung_und_Arbeitsstaette/Werbungskosten_100200070", kFehler, "100200070", "0203511",
                           "Bitte geben Sie die einfache Entfernung zwischen Wohnung und Sammelpunkt / nächstgelegenen Zugang zum weiträumigen Tätigkeitsgebiet und an wie vielen Tagen der Sammelpunkt / nächstgelegene Zugang zum weiträumigen Tätigkeitsgebiet aufgesucht wurde gemeinsam an ($#1$. Angabe zum Sammelpunkt / nächstgelegenen Zugang zum weiträumigen Tätigkeitsgebiet, $#LfdNr.AnlageNBez$)."};
    static const Fahrten felder{"0203516", "0203517", "0203511", "0203512"};
    tageOderEntfernungAllein(ctx, index, rule, felder);
}

// Any one of the three period and working-day fields, given without the place of work 0203501,
// fires.
void R_quor_10_2018::Werbungskosten_28(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Wege_zwischen_Wohnung_und_Arbeitsstaette/Werbungskosten_28", kFehler, "9540", "0203508",
                           "Es wurde der Zeitraum, innerhalb dessen die erste Tätigkeitsstätte aufgesucht wurde, die Arbeitstage je Woche und / oder Urlaubs- und Krankheitstage erklärt, aber keine erste Tätigkeitsstätte angegeben (1. Angabe zur ersten Tätigkeitsstätte / $#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0203101", "0203508", "0203509"}, i, r), fehlt = fields({"0203501"}, i, r);
    anlageN(ctx, index, rule, upTo(50), present(ctx, anyOf(angabe), noneOf(fehlt)));
}

// The collection-point twin, with 0203319 as the missing place.
void R_quor_10_2018::Werbungskosten_100200066(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Wege_zwischen_Wohnung_und_Arbeitsstaette/Werbungskosten_100200066", kFehler, "100200066", "0203326",
                           "Es wurde der Zeitraum, innerhalb dessen der Sammelpunkt / nächstgelegene Zugang zum weiträumigen Tätigkeitsgebiet aufgesucht wurde, die Arbeitstage je Woche und / oder Urlaubs- und Krankheitstage erklärt, aber kein Sammelpunkt / nächstgelegener Zugang zum weiträumigen Tätigkeitsgebiet angegeben (1. Angabe zum Sammelpunkt / nächstgelegenen Zugang zum weiträumigen Tätigkeitsgebiet / $#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0203325", "0203326", "0203327"}, i, r), fehlt = fields({"0203319"}, i, r);
    anlageN(ctx, index, rule, upTo(50), present(ctx, anyOf(angabe), noneOf(fehlt)));
}

// The disability mark is given without a place of work in the same row.
void R_quor_10_2018::Werbungskosten_23(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Wege_zwischen_Wohnung_und_Arbeitsstaette/Werbungskosten_23", kFehler, "9050", "0203507",
                           "Es wurde der erhöhte Kilometersatz wegen Behinderung beantragt, aber keine zugehörige erste Tätigkeitsstätte erklärt ($#1$. Angabe zur ersten Tätigkeitsstätte, $#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0203507"}, i, r), fehlt = fields({"0203501"}, i, r);
    anlageN(ctx, index, rule, upTo(50), present(ctx, allOf(angabe), noneOf(fehlt)));
}

// The collection-point twin: mark 0203517 without place 0203319.
void R_quor_10_2018::Werbungskosten_100200065(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Wege_zwischen_Wohnung_und_Arbeitsstaette/Werbungskosten_100200065", kFehler, "100200065", "0203517",
                           "Es wurde der erhöhte Kilometersatz wegen Behinderung beantragt, aber kein zugehöriger Sammelpunkt / nächstgelegener Zugang zum weiträumigen Tätigkeitsgebiet erklärt ($#1$. Angabe zum Sammelpunkt / nächstgelegenen Zugang zum weiträumigen Tätigkeitsgebiet, $#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0203517"}, i, r), fehlt = fields({"0203319"}, i, r);
    anlageN(ctx, index, rule, upTo(50), present(ctx, allOf(angabe), noneOf(fehlt)));
}

// Public-transport costs are given without a place of work in the same row.
void R_quor_10_2018::Werbungskosten_122201(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Wege_zwischen_Wohnung_und_Arbeitsstaette/Werbungskosten_122201", kFehler, "122201", "0203501",
                           "Es wurden Aufwendungen für Fahrten mit öffentlichen Verkehrsmitteln erklärt, die Angabe der ersten Tätigkeitsstätte fehlt jedoch ($#1$. Angabe zur ersten Tätigkeitsstätte, $#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0203611"}, i, r), fehlt = fields({"0203501"}, i, r);
    anlageN(ctx, index, rule, upTo(50), present(ctx, allOf(angabe), noneOf(fehlt)));
}

// The collection-point twin: costs 0203516 without place 0203319.
void R_quor_10_2018::Werbungskosten_100200069(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Wege_zwischen_Wohnung_und_Arbeitsstaette/Werbungskosten_100200069", kFehler, "100200069", "0203319",
                           "Es wurden Aufwendungen für Fahrten mit öffentlichen Verkehrsmitteln erklärt, die Angabe des Sammelpunktes / nächstgelegenen Zugang zum weiträumigen Tätigkeitsgebiet fehlt jedoch ($#1$. Angabe zum Sammelpunkt / nächstgelegenen Zugang zum weiträumigen Tätigkeitsgebiet, $#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0203516"}, i, r), fehlt = fields({"0203319"}, i, r);
    anlageN(ctx, index, rule, upTo(50), present(ctx, allOf(angabe), noneOf(fehlt)));
}

// With the disability mark, costs only require the days. The same Fahrten ids as
// Werbungskosten_111301 are used, so both rules read the same fields.
void R_quor_10_2018::Werbungskosten_122401(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Wege_zwischen_Wohnung_und_Arbeitsstaette/Werbungskosten_122401", kFehler, "122401", "0203611",
                           "Es wurden Aufwendungen für Fahrten mit öffentlichen Verkehrsmitteln erklärt, es wurde jedoch keine Aussage zur Anzahl der Tage an denen die erste Tätigkeitsstätte aufgesucht wurde vorgenommen ($#1$. Angabe zur ersten Tätigkeitsstätte, $#LfdNr.AnlageNBez$)."};
    static const Fahrten felder{"0203611", "0203507", "0203503", "0203504"};
    kostenBeiBehinderungOhneTage(ctx, index, rule, felder);
}

// The collection-point twin of Werbungskosten_122401.
void R_quor_10_2018::Werbungskosten_100200072(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Wege_zwischen_Wohnung_und_Arbeitsstaette/Werbungskosten_100200072", kFehler, "100200072", "0203516",
                           "Es wurden Aufwendungen für Fahrten mit öffentlichen Verkehrsmitteln erklärt, es wurde jedoch keine Aussage zur Anzahl der Tage an denen der Sammelpunkt / nächstgelegene Zugang zum weiträumigen Tätigkeitsgebiet aufgesucht wurde vorgenommen ($#1$. Angabe zum Sammelpunkt / nächstgelegenen Zugang zum weiträumigen Tätigkeitsgebiet, $#LfdNr.AnlageNBez$)."};
    static const Fahrten felder{"0203516", "0203517", "0203511", "0203512"};
    kostenBeiBehinderungOhneTage(ctx, index, rule, felder);
}

// Without the disability mark, costs require both days and distance; this rule and
// Werbungskosten_122401 split on the mark.
void R_quor_10_2018::Werbungskosten_122601(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Wege_zwischen_Wohnung_und_Arbeitsstaette/Werbungskosten_122601", kFehler, "122601", "0203611",
                           "Es wurden Aufwendungen für Fahrten mit öffentlichen Verkehrsmitteln erklärt, hierzu sind die Angaben \"aufgesucht an Tagen\" und \"einfache Entfernung in km\" erforderlich ($#1$. Angabe zur ersten Tätigkeitsstätte, $#LfdNr.AnlageNBez$)."};
    static const Fahrten felder{"0203611", "0203507", "0203503", "0203504"};
    kostenOhneTageOderEntfernung(ctx, index, rule, felder);
}

// The collection-point twin of Werbungskosten_122601.
void R_quor_10_2018::Werbungskosten_100200073(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Wege_zwischen_Wohnung_und_Arbeitsstaette/Werbungskosten_100200073", kFehler, "100200073", "0203516",
                           "Es wurden Aufwendungen für Fahrten mit öffentlichen Verkehrsmitteln erklärt, hierzu sind die Angaben \"aufgesucht an Tagen\" und \"einfache Entfernung in km\" erforderlich ($#1$. Angabe zum Sammelpunkt / nächstgelegenen Zugang zum weiträumigen Tätigkeitsgebiet, $#LfdNr.AnlageNBez$)."};
    static const Fahrten felder{"0203516", "0203517", "0203511", "0203512"};
    kostenOhneTageOderEntfernung(ctx, index, rule, felder);
}

// Going by the message, the case reported is a place of work given in an entry while the entry
// before it was left unused; $#1$ in the text stands for the entry's number.
void R_quor_10_2018::Werbungskosten_37(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Wege_zwischen_Wohnung_und_Arbeitsstaette/Werbungskosten_37", kFehler, "120030", "0203501",
                           "Es wurden Angaben zur $#1$. ersten Tätigkeitsstätte getroffen obwohl die vorherige Angabemöglichkeit nicht verwendet wurde ($#LfdNr.AnlageNBez$)."};
    static const List eintrag = fields({"0203501"}, i, r);
    anlageN(ctx, index, rule, upTo(50), present(ctx, afterEmptyRow(eintrag)));
}

// The same gap check for the collection-point entries, on field 0203319.
void R_quor_10_2018::Werbungskosten_100200067(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Wege_zwischen_Wohnung_und_Arbeitsstaette/Werbungskosten_100200067", kFehler, "100200067", "0203319",
                           "Angaben zum $#1$. Sammelpunkt / nächstgelegenen Zugang zum weiträumigen Tätigkeitsgebiet getroffen obwohl die vorherige Angabemöglichkeit nicht verwendet wurde ($#LfdNr.AnlageNBez$)."};
    static const List eintrag = fields({"0203319"}, i, r);
    anlageN(ctx, index, rule, upTo(50), present(ctx, afterEmptyRow(eintrag)));
}

// Per the message, the items of 0204003 over span(1, 99) add up to a negative total. Example: 100
// and -250 sum to -150 and are reported.
void R_quor_10_2018::Regel_N_2017_100200099(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Beitraege_zu_Berufsverbaenden/Regel_N_2017_100200099", kFehler, "100200099", "0204003",
                           "Anhand der erklärten Einzelbeträge ergibt sich ein negativer Summenwert für die Summe der Beiträge zu Berufsverbänden. Negative Summenwerte für die Beiträge zu Berufsverbänden sind jedoch nicht möglich ($#LfdNr.AnlageNBez$)."};
    static const List einzel = fields({"0204003"}, i, span(1, 99));
    negativeSumme(ctx, index, rule, einzel);
}

// The same negative-total check, for the work-equipment items 0204402.
void R_quor_10_2018::Regel_N_2017_100200100(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Aufwendungen_fuer_Arbeitsmittel/Regel_N_2017_100200100", kFehler, "100200100", "0204402",
                           "Anhand der erklärten Einzelbeträge ergibt sich ein negativer Summenwert für die Summe der Aufwendungen für Arbeitsmittel. Negative Summenwerte für die Aufwendungen für Arbeitsmittel sind jedoch nicht möglich ($#LfdNr.AnlageNBez$)."};
    static const List einzel = fields({"0204402"}, i, span(1, 99));
    negativeSumme(ctx, index, rule, einzel);
}

// The stated total in row 1 of 0204403 is compared with the sum of the items. The tolerance and
// sign handling are those named by kDiff5 and Vorzeichen::NichtNegativ, as summeWeichtAb applies
// them.
void R_quor_10_2018::SummenpruefungN_19(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Aufwendungen_fuer_Arbeitsmittel/SummenpruefungN_19", kFehler, "122050", "0204403",
                           "Die angegebene Summe der Aufwendungen für Arbeitsmittel stimmt nicht mit der sich rechnerisch ergebenden Summe aus den erklärten Einzelbeträgen überein ($#LfdNr.AnlageNBez$)."};
    static const TotalAndItems summe{field("0204403", i, 1), fields({"0204402"}, i, span(1, 99))};
    summeWeichtAb(ctx, index, rule, summe, kDiff5, Vorzeichen::NichtNegativ);
}

// Items are given but the total is not. The rows sit in the fields, so the rule runs under
// only(1).
void R_quor_10_2018::Summenpruefung_330122(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Aufwendungen_fuer_Arbeitsmittel/Summenpruefung_330122", kFehler, "330122", "0204402",
                           "Es wurden Einzelbeträge zu den Aufwendungen für Arbeitsmittel erklärt, die Summe dieser Einzelbeträge wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0204402"}, i, span(1, 99)), fehlt = fields({"0204403"}, i, 1);
    anlageN(ctx, index, rule, only(1), present(ctx, anyOf(angabe), noneOf(fehlt)));
}

// The negative-total check for the items of the study at home, 0204505.
void R_quor_10_2018::Regel_N_2017_100200101(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Aufwendungen_fuer_ein_haeusliches_Arbeitszimmer/Regel_N_2017_100200101", kFehler, "100200101", "0204505",
                           "Anhand der erklärten Einzelbeträge ergibt sich ein negativer Summenwert für Aufwendungen für ein häusliches Arbeitszimmer. Negative Summenwerte für die Aufwendungen für ein häusliches Arbeitszimmer sind jedoch nicht möglich ($#LfdNr.AnlageNBez$)."};
    static const List einzel = fields({"0204505"}, i, span(1, 99));
    negativeSumme(ctx, index, rule, einzel);
}

// The stated total 0204504 of the study at home is checked against its items 0204505, with the
// same options as SummenpruefungN_19.
void R_quor_10_2018::SummenpruefungN_20(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Aufwendungen_fuer_ein_haeusliches_Arbeitszimmer/SummenpruefungN_20", kFehler, "122056", "0204504",
                           "Die angegebene Summe der Aufwendungen für ein häusliches Arbeitszimmer stimmt nicht mit der sich rechnerisch ergebenden Summe aus den erklärten Einzelbeträgen überein ($#LfdNr.AnlageNBez$)."};
    static const TotalAndItems summe{field("0204504", i, 1), fields({"0204505"}, i, span(1, 99))};
    summeWeichtAb(ctx, index, rule, summe, kDiff5, Vorzeichen::NichtNegativ);
}

// Items of the study at home are given without their total 0204504.
void R_quor_10_2018::Summenpruefung_330123(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Aufwendungen_fuer_ein_haeusliches_Arbeitszimmer/Summenpruefung_330123", kFehler, "330123", "0204504",
                           "Es wurden Einzelbeträge zu den Aufwendungen für ein häusliches Arbeitszimmer erklärt, die Summe dieser Einzelbeträge wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0204505"}, i, span(1, 99)), fehlt = fields({"0204504"}, i, 1);
    anlageN(ctx, index, rule, only(1), present(ctx, anyOf(angabe), noneOf(fehlt)));
}

// The training total 0204812 is checked against the items 0204808. Unlike the two other sum
// checks, there is no matching negative-total or missing-total rule for the training items in this
// file.
void R_quor_10_2018::Summenpruefung_100200007(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Fortbildungskosten/Summenpruefung_100200007", kFehler, "100200007", "0204812",
                           "Die angegebene Summe der Fortbildungskosten stimmt nicht mit der sich rechnerisch ergebenden Summe aus den erklärten Einzelbeträgen überein ($#LfdNr.AnlageNBez$)."};
    static const TotalAndItems summe{field("0204812", i, 1), fields({"0204808"}, i, span(1, 99))};
    summeWeichtAb(ctx, index, rule, summe, kDiff5, Vorzeichen::NichtNegativ);
}

// Description 0204804 and amount 0204808 must come as a pair. The row selection upTo(99).from(2)
// differs from the upTo(50) of the commuting rules, and changing it changes which training rows
// are checked.
void R_quor_10_2018::Weitere_Werbungskosten_3(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Fortbildungskosten/Weitere_Werbungskosten_3", kFehler, "121352", "0204804",
                           "Betrag der Fortbildungskosten und Art der Fortbildung (Art der Aufwendungen) müssen gemeinsam erklärt werden ($#LfdNr.AnlageNBez$)."};
    static const List zusammen = fields({"0204804", "0204808"}, i, r);
    anlageN(ctx, index, rule, upTo(99).from(2), present(ctx, partlyOf(zusammen)));
}

} // namespace quor_10_2018
