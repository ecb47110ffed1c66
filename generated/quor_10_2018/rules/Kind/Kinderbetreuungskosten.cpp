// Childcare costs: entries with their totals, totals against the sum of their amounts, totals
// with their periods, the fields of one row given together, the households of the parents, and,
// once per declaration, the own share of parents who are not assessed together.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/Kind/Kind.h"

namespace quor_10_2018 {

namespace kind {

// Every rule that uses this check must be called with the declaration-level index {0}, because it
// runs through jeKindDerErklaerung. It stays silent when no instance of "Kind" holds any data.
// Otherwise it flags each child from 1 to 14 whose row 1 meets all five parts of the condition.
// The caller picks the total and own-share fields through `z`. `meta` supplies the assessment year
// used in the death-date test.
void eigenerAnteilFehlt(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                        const GetrenntVeranlagt& z, const varnokrules_35_0::IMetaDataValidierung& meta) {
    // The first two relation fields are read from their list's front(). Because `||`
    // short-circuits, a relation field is only read as text once nonePresent has failed, that is,
    // when it is given. The separate-assessment box has no instance index, so the same value
    // counts for every child.
    const auto nichtLeiblichBeiderEltern = [&](const IterationState& p) {
        return holds(ctx.nonePresent(p, z.beziehungA)) ||
               holds(ctx.compareString(kEq, ctx.getString(p, z.beziehungA.front()), "3")) ||
               holds(ctx.nonePresent(p, z.beziehungB)) ||
               holds(ctx.compareString(kEq, ctx.getString(p, z.beziehungB.front()), "3")) ||
               holds(ctx.allPresent(p, z.einzelveranlagung));
    };
    // A death date passes when its year is equal to or after the assessment year, since the
    // comparison is kGe. A death in the assessment year itself therefore still counts as not
    // before the year. The date is only read after allPresent has held.
    const auto nichtVorDemJahrVerstorben = [&](const IterationState& p) {
        return holds(ctx.nonePresent(p, z.tod)) ||
               (holds(ctx.allPresent(p, z.tod)) &&
                holds(ctx.compareNumbers(kGe, ctx.getYear(ctx.getDate(p, z.tod.front())), assessmentYear(meta))));
    };
    // The five parts are combined with `&&` in this order, so the cheap presence tests on the
    // household and share fields only run once both lambdas have held.
    jeKindDerErklaerung(ctx, index, rule, [&](const IterationState& p) {
        return nichtLeiblichBeiderEltern(p) && nichtVorDemJahrVerstorben(p) &&
               holds(ctx.nonePresent(p, z.wohnsitzUnbekannt)) && holds(ctx.allPresent(p, z.gesamt)) &&
               holds(ctx.nonePresent(p, z.eigenerAnteil));
    });
}

} // namespace kind

using namespace kind;

namespace {
// The totals of the section with their amounts and the periods of the amounts.
const TotalAndItems& eltern() {
    // These are function-local statics, so each list is built once on first use and shared by
    // every rule below that calls it. Parents' totals have item rows 1 to 50; the replacement and
    // self-borne totals have rows 1 to 6.
    static const TotalAndItems t{field("0506105", i, 1), fields({"0506104"}, i, span(1, 50))};
    return t;
}
const TotalAndItems& ersatz() {
    static const TotalAndItems t{field("0506504", i, 1), fields({"0506505"}, i, span(1, 6))};
    return t;
}
const TotalAndItems& selbstGetragen() {
    static const TotalAndItems t{field("0506604", i, 1), fields({"0506605"}, i, span(1, 6))};
    return t;
}

// The frame only visits row 1 (`only(1)`). The item rows are already spread across their spans
// inside `t`, so the kit's test sees all of them from that single point.
void einzelangabenOhneSumme(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                            const TotalAndItems& t) {
    jeKind(ctx, index, rule, only(1), [&](const IterationState& p) { return itemsWithoutTotal(ctx, p, t); });
}
// `op` is passed straight to the kit's total-versus-items comparison, which lets each caller
// choose how strictly a differing sum is judged.
void summeWeichtAb(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                   const TotalAndItems& t, int op) {
    jeKind(ctx, index, rule, only(1), [&](const IterationState& p) { return totalDiffersFromItems(ctx, p, t, op); });
}
} // namespace

void R_quor_10_2018::Kind_Kinderbetreuungskosten_513999(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Kinderbetreuungskosten/Kind_Kinderbetreuungskosten_513999", kFehler, "513999", "0506104",
                           "Bei den Kinderbetreuungskosten wurden Einzelbeträge zu den Gesamtaufwendungen der Eltern erklärt, die Summe der Gesamtaufwendungen der Eltern wurde jedoch nicht angegeben."};
    // This uses the shared parents' list: items 0506104 in rows 1 to 50 against total 0506105.
    einzelangabenOhneSumme(ctx, index, rule, eltern());
}

void R_quor_10_2018::Kind_Kinderbetreuungskosten_10050048(MainValidatorController& ctx,
                                                         const std::vector<int>& index) {
    static const Rule rule{"/Kind/Kinderbetreuungskosten/Kind_Kinderbetreuungskosten_10050048", kFehler, "10050048", "0506504",
                           "Bei den Angaben zum steuerfreien Ersatz / Erstattungen für Kinderbetreuungskosten wurden der zugehörige Zeitraum und / oder Einzelbeträge zum steuerfreien Ersatz / Erstattungen angegeben, die Summe des steuerfreien Ersatzes / der Erstattungen wurde jedoch nicht angegeben."};
    // This list differs from ersatz(): its items include the period field 0506506 as well as the
    // amounts. A period given with no amount and no total is therefore flagged here, while the sum
    // check in 10050049 adds up the amounts alone.
    static const TotalAndItems t{field("0506504", i, 1), fields({"0506505", "0506506"}, i, span(1, 6))};
    einzelangabenOhneSumme(ctx, index, rule, t);
}

void R_quor_10_2018::Kind_Kinderbetreuungskosten_10050052(MainValidatorController& ctx,
                                                         const std::vector<int>& index) {
    static const Rule rule{"/Kind/Kinderbetreuungskosten/Kind_Kinderbetreuungskosten_10050052", kFehler, "10050052", "0506604",
                           "Bei den Angaben zu den selbst getragenen Aufwendungen für Kinderbetreuungskosten wurden der zugehörige Zeitraum und / oder Einzelbeträge zu den selbst getragenen Aufwendungen angegeben, die Summe der selbst getragenen Aufwendungen wurde jedoch nicht angegeben."};
    // Like 10050048, this adds the period field 0506606 to the items that require a total.
    // selbstGetragen() keeps the amounts only for the sum check.
    static const TotalAndItems t{field("0506604", i, 1), fields({"0506605", "0506606"}, i, span(1, 6))};
    einzelangabenOhneSumme(ctx, index, rule, t);
}

void R_quor_10_2018::Kind_Kinderbetreuungskosten_2(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Kinderbetreuungskosten/Kind_Kinderbetreuungskosten_2", kFehler, "514000", "0506105",
                           "Die bei den Kinderbetreuungskosten angegebene Summe der Gesamtaufwendungen der Eltern stimmt nicht mit der sich rechnerisch ergebenden Summe aus den erklärten Einzelbeträgen überein."};
    // The parents' total is compared with kDiff5, while the replacement and self-borne totals
    // below use kNe.
    summeWeichtAb(ctx, index, rule, eltern(), kDiff5);
}

void R_quor_10_2018::Kind_Kinderbetreuungskosten_10050049(MainValidatorController& ctx,
                                                         const std::vector<int>& index) {
    static const Rule rule{"/Kind/Kinderbetreuungskosten/Kind_Kinderbetreuungskosten_10050049", kFehler, "10050049", "0506504",
                           "Die sich anhand der erklärten Einzelbeträge rechnerisch ergebende Summe des steuerfreien Ersatzes / der Erstattungen für Kinderbetreuungskosten stimmt nicht mit dem erklärten Betrag überein."};
    summeWeichtAb(ctx, index, rule, ersatz(), kNe);
}

void R_quor_10_2018::Kind_Kinderbetreuungskosten_10050053(MainValidatorController& ctx,
                                                         const std::vector<int>& index) {
    static const Rule rule{"/Kind/Kinderbetreuungskosten/Kind_Kinderbetreuungskosten_10050053", kFehler, "10050053", "0506604",
                           "Die sich anhand der erklärten Einzelbeträge rechnerisch ergebende Summe der selbst getragenen Aufwendungen für Kinderbetreuungskosten stimmt nicht mit dem erklärten Betrag überein."};
    summeWeichtAb(ctx, index, rule, selbstGetragen(), kNe);
}

void R_quor_10_2018::Kind_Kinderbetreuungskosten_10050050(MainValidatorController& ctx,
                                                         const std::vector<int>& index) {
    static const Rule rule{"/Kind/Kinderbetreuungskosten/Kind_Kinderbetreuungskosten_10050050", kFehler, "10050050", "0506506",
                           "Bei den Angaben zum steuerfreien Ersatz / Erstattungen für Kinderbetreuungskosten wurde die Summe des steuerfreien Ersatzes / der Erstattungen erklärt, der zugehörige Zeitraum wurde jedoch nicht angegeben."};
    static const List zeitraeume = fields({"0506506"}, i, span(1, 6));
    // The rule flags a point where the replacement total 0506504 is given but none of the six
    // period rows is.
    jeKind(ctx, index, rule, only(1), present(ctx, allOf(ersatz().total), noneOf(zeitraeume)));
}

void R_quor_10_2018::Kind_Kinderbetreuungskosten_10050054(MainValidatorController& ctx,
                                                         const std::vector<int>& index) {
    static const Rule rule{"/Kind/Kinderbetreuungskosten/Kind_Kinderbetreuungskosten_10050054", kFehler, "10050054", "0506606",
                           "Bei den Angaben zu den selbst getragenen Aufwendungen für Kinderbetreuungskosten wurde die Summe der selbst getragenen Aufwendungen angegeben, der zugehörige Zeitraum wurde jedoch nicht angegeben."};
    static const List zeitraeume = fields({"0506606"}, i, span(1, 6));
    jeKind(ctx, index, rule, only(1), present(ctx, allOf(selbstGetragen().total), noneOf(zeitraeume)));
}

void R_quor_10_2018::Kind_Kinderbetreuungskosten_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Kinderbetreuungskosten/Kind_Kinderbetreuungskosten_1", kFehler, "514001", "0506101",
                           "Bei den Kinderbetreuungskosten sind die Art der Dienstleistung, Name und Anschrift des Dienstleisters, der Zeitraum der Dienstleistung und die Gesamtaufwendungen der Eltern (Einzelbetrag) gemeinsam anzugeben ($#1$. Erklärungsmöglichkeit)."};
    // Row `r` follows the frame's rows, so each of rows 1 to 50 of a child is checked on its own.
    // A row is flagged when its four fields are only partly given.
    static const List zeile = fields({"0506101", "0506102", "0506103", "0506104"}, i, r);
    jeKind(ctx, index, rule, upTo(50), present(ctx, partlyOf(zeile)));
}

void R_quor_10_2018::Kind_Kinderbetreuungskosten_10050047(MainValidatorController& ctx,
                                                         const std::vector<int>& index) {
    static const Rule rule{"/Kind/Kinderbetreuungskosten/Kind_Kinderbetreuungskosten_10050047", kFehler, "10050047", "0506505",
                           "Bei der Einzelaufstellung zum steuerfreien Ersatz / Erstattungen für Kinderbetreuungskosten müssen jeweils die Höhe des steuerfreien Ersatzes / der Erstattung und der zugehörige Zeitraum gemeinsam angegeben werden."};
    static const List zeile = fields({"0506505", "0506506"}, i, r);
    // `from(2)` limits the visit to rows 2 to 6. Row 1 of this amount/period pair is never checked
    // by this rule.
    jeKind(ctx, index, rule, upTo(6).from(2), present(ctx, partlyOf(zeile)));
}

void R_quor_10_2018::Kind_Kinderbetreuungskosten_10050051(MainValidatorController& ctx,
                                                         const std::vector<int>& index) {
    static const Rule rule{"/Kind/Kinderbetreuungskosten/Kind_Kinderbetreuungskosten_10050051", kFehler, "10050051", "0506605",
                           "Bitte geben Sie bei den Angaben zu Kinderbetreuungskosten nicht zusammen veranlagter Eltern die selbst getragenen Aufwendungen und den zugehörigen Zeitraum gemeinsam an."};
    static const List zeile = fields({"0506605", "0506606"}, i, r);
    // This uses the same row range, 2 to 6, as 10050047, now for the self-borne amount 0506605 and
    // its period 0506606.
    jeKind(ctx, index, rule, upTo(6).from(2), present(ctx, partlyOf(zeile)));
}

void R_quor_10_2018::Kind_Kinderbetreuungskosten_29(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Kinderbetreuungskosten/Kind_Kinderbetreuungskosten_29", kFehler, "514120", "0504807",
                           "Beim gemeinsamen Haushalt der Elternteile sind der Zeitraum in dem der gemeinsame Haushalt bestand und der Zeitraum in dem das Kind zum Haushalt gehörte gemeinsam anzugeben."};
    static const List gemeinsam = fields({"0504807", "0504808"}, i, 1);
    // Both joint-household fields are taken from row 1 only. A point is flagged when they are only
    // partly given.
    jeKind(ctx, index, rule, only(1), present(ctx, partlyOf(gemeinsam)));
}

void R_quor_10_2018::Kind_Kinderbetreuungskosten_30(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Kinderbetreuungskosten/Kind_Kinderbetreuungskosten_30", kFehler, "514121", "0505201",
                           "Beim getrennten Haushalt der Elternteile sind der Zeitraum in dem kein gemeinsamer Haushalt bestand, sowie die Zeiträume in denen das Kind zum jeweiligen Haushalt gehörte gemeinsam anzugeben."};
    static const List getrennt = fields({"0505201"}, i, 1);
    static const List haushalte = fields({"0505202", "0508901"}, i, 1);
    // The rule flags either side given without the other. For example, 0505201 given with neither
    // 0505202 nor 0508901 is flagged. 0508901 given without 0505201 is also flagged. 0505201
    // together with one household field passes.
    jeKind(ctx, index, rule, only(1), [&](const IterationState& p) {
        return (holds(ctx.allPresent(p, getrennt)) && holds(ctx.nonePresent(p, haushalte))) ||
               (holds(ctx.nonePresent(p, getrennt)) && holds(ctx.anyPresent(p, haushalte)));
    });
}

void R_quor_10_2018::Kind_Kinderbetreuungskosten_10514160(MainValidatorController& ctx,
                                                         const std::vector<int>& index) {
    static const Rule rule{"/Kind/Kinderbetreuungskosten/Kind_Kinderbetreuungskosten_10514160", kFehler, "10514160", "0504807",
                           "Für den Abzug von Kinderbetreuungskosten werden auch Angaben zum Haushalt der Elternteile und zur Haushaltszugehörigkeit des Kindes benötigt."};
    // All five household fields across rows 1 to 6 count. Any one of them in any row is enough to
    // keep the rule silent when the parents' total 0506105 is given.
    static const List haushalte = fields({"0504807", "0504808", "0505201", "0505202", "0508901"}, i, span(1, 6));
    jeKind(ctx, index, rule, only(1), present(ctx, allOf(eltern().total), noneOf(haushalte)));
}

void R_quor_10_2018::Kind_Kinderbetreuungskosten_ab08_2(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Kinderbetreuungskosten/Kind_Kinderbetreuungskosten_ab08_2", kFehler, "514139", "0506101",
                           "Werden Angaben im Bereich der Kinderbetreuungskosten getätigt, so sind stets auch Angaben zu Art der Dienstleistung, Name und Anschrift des Dienstleisters, Zeitraum der Dienstleistung und Gesamtaufwendungen der Eltern zu tätigen."};
    static const List dienstleistung = fields({"0506101", "0506102", "0506103", "0506104", "0506105"}, i, 1);
    // The list mixes row-1 fields with fields spanning rows 1 to 6. Any one of them given anywhere
    // triggers the requirement below.
    static const List weitere = list({field("0504704", i, 1), field("0508601", i, 1), field("0504807", i, span(1, 6)),
                                      field("0504808", i, span(1, 6)), field("0505201", i, span(1, 6)),
                                      field("0505202", i, span(1, 6)), field("0508901", i, span(1, 6)),
                                      field("0506504", i, 1), field("0506505", i, span(1, 6)),
                                      field("0506506", i, span(1, 6)), field("0506604", i, 1),
                                      field("0506605", i, span(1, 6)), field("0506606", i, span(1, 6))});
    // The rule flags a point only when all five service fields of row 1 are missing, including the
    // item 0506104 and the total 0506105, and some other field of the section is given.
    jeKind(ctx, index, rule, only(1), present(ctx, noneOf(dienstleistung), anyOf(weitere)));
}

void R_quor_10_2018::Regel_Kind_2016_100500005(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Kinderbetreuungskosten/Regel_Kind_2016_100500005", kFehler, "100500005", "0506105",
                           "Es wurde die Summe der Gesamtaufwendungen der Eltern für Kinderbetreuungskosten angegeben, es fehlen aber die Angaben zu Art der Dienstleistung, Name und Anschrift des Dienstleisters und Zeitraum der Dienstleistung."};
    static const List dienstleistung = fields({"0506101", "0506102", "0506103"}, i, 1);
    jeKind(ctx, index, rule, only(1), [&](const IterationState& p) {
        // Unlike ab08_2, this uses anyAbsent: a missing type, name or period alone is enough to
        // flag when the total 0506105 is given.
        return holds(ctx.allPresent(p, eltern().total)) && holds(ctx.anyAbsent(p, dienstleistung));
    });
}

void R_quor_10_2018::Kind_Kinderbetreuungskosten_10050055(MainValidatorController& ctx,
                                                         const std::vector<int>& index) {
    static const Rule rule{"/Kind/Kinderbetreuungskosten/Kind_Kinderbetreuungskosten_10050055", kFehler, "10050055", "0506105",
                           "Es wurde bei nicht zusammenveranlagten Eltern angegeben, in welcher Höhe die Aufwendungen für Kinderbetreuungskosten durch die steuerpflichtige Person getragen wurden. Bitte geben Sie auch die Gesamtaufwendungen der Eltern an."};
    // Both totals are read at row 1. A self-borne total with no parents' total is flagged.
    jeKind(ctx, index, rule, only(1), present(ctx, allOf(selbstGetragen().total), noneOf(eltern().total)));
}

void R_quor_10_2018::Regel_Kind_2016_100500004(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Kinderbetreuungskosten/Regel_Kind_2016_100500004", kFehler, "100500004", "0506604",
                           "Bei den Angaben zu Kinderbetreuungskosten übersteigen die selbst getragenen Aufwendungen die Gesamtaufwendungen der Eltern."};
    static const List beide = fields({"0506105", "0506604"}, i, 1);
    jeKind(ctx, index, rule, only(1), [&](const IterationState& p) {
        // beide[1] is the self-borne 0506604 and beide[0] is the total 0506105. The comparison is
        // strict kGt, so 1200 against 1000 is flagged, while 1000 against 1000 passes. Both fields
        // must be present before any number is read.
        return holds(ctx.allPresent(p, beide)) &&
               holds(ctx.compareNumbers(kGt, ctx.getNumber(p, beide[1]), ctx.getNumber(p, beide[0])));
    });
}

void R_quor_10_2018::Kind_Kinderbetreuungskosten_100500024(MainValidatorController& ctx,
                                                          const std::vector<int>& index) {
    static const Rule rule{"/Kind/Kinderbetreuungskosten/Kind_Kinderbetreuungskosten_100500024", kFehler, "100500024", "0506604",
                           "Die Eltern des Kindes werden nicht zusammen veranlagt. Bitte geben Sie daher auch die Höhe der Kinderbetreuungskosten an, die von der steuerpflichtigen Person selbst getragen wurden (gegebenenfalls \"0\")."};
    // Built once and shared across calls, this pairs the parents' total 0506105 with the own share
    // 0506604.
    static const GetrenntVeranlagt z{"0506105", "0506604"};
    // The assessment year for the death-date test comes from `metaAccess_`.
    eigenerAnteilFehlt(ctx, index, rule, z, *metaAccess_);
}

} // namespace quor_10_2018
