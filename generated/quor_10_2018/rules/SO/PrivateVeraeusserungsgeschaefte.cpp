// Private sales on the other-income supplement SO, per person: shares in the income of
// communities, the entries of a land or other-asset row that belong together, the use of the
// sold land up to the sale, rows filled without gaps and the privileged income under section 34
// (2) contained in the other income. Person A's and person B's rules are twins on their own
// fields.

#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/SO/AnlageSO.h"

namespace quor_10_2018 {

using namespace kit;
using namespace anlage_so;

namespace {

// Checks the private-sales part of supplement SO for each person, one rule per method, each built
// from a static Rule describing the message and a static List of field identifiers. Row rules hand
// `index` and kZeilen, the row count of 99, to jeZeile together with a condition on one row.
// Form-wide rules ignore `index` and hand their condition to einmal. Each condition is either
// composed with present(...) from allOf, noneOf and partlyOf, or written as a lambda over ctx's
// presence queries in the three helpers. Person B's methods repeat person A's with person B's
// field identifiers.
constexpr int kZeilen = 99;  // rows of the land, other-asset and share tables

// A sum of shares while no share row holds an amount and row 1 names no community.
void summeOhneAnteile(MainValidatorController& ctx, const Rule& rule, const List& summe, const List& anteile,
                      const List& gemeinschaft) {
    // Unlike the row helpers, this takes no `index` and no row count, so the condition is
    // evaluated once for the whole form rather than per row.
    einmal(ctx, rule, [&](const IterationState& p) {
        // All three queries must hold; the && operators stop at the first false one, so the share
        // and community lists are only queried when the sum is present. Example: a sum with a
        // share amount in any row, or with a community named, does not meet the condition.
        return holds(ctx.allPresent(p, summe)) && holds(ctx.nonePresent(p, anteile)) &&
               holds(ctx.nonePresent(p, gemeinschaft));
    });
}

// The use's checkbox ticked in a row while its period or its extent is missing.
void nutzungOhneAngaben(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                        const List& nutzung, const List& zeitraumUndFlaeche) {
    // anyAbsent on the two-field list means one missing entry is enough. Example: checkbox ticked,
    // period given, extent empty meets the condition; checkbox ticked with both entries given does
    // not; an unticked checkbox never does.
    jeZeile(ctx, index, rule, kZeilen, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, nutzung)) && holds(ctx.anyAbsent(p, zeitraumUndFlaeche));
    });
}

// A period or an extent of a use in a row without the use's checkbox.
void angabenOhneNutzung(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                        const List& zeitraumUndFlaeche, const List& nutzung) {
    // This is the reverse of nutzungOhneAngaben: anyPresent means a period alone or an extent
    // alone is enough, and an empty row never meets the condition because both entries are
    // missing.
    jeZeile(ctx, index, rule, kZeilen, [&](const IterationState& p) {
        return holds(ctx.anyPresent(p, zeitraumUndFlaeche)) && holds(ctx.nonePresent(p, nutzung));
    });
}

// A gain or loss in a row whose previous row holds none.
void zeileNachLuecke(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                     const List& gewinn) {
    // Only the gain list is passed to rowAfterEmptyRow, so the other entries of a row do not
    // count. Example: with gains in rows 1 and 3 and none in row 2, row 3 is the row that follows
    // an empty one.
    jeZeile(ctx, index, rule, kZeilen, [&](const IterationState& p) { return holds(ctx.rowAfterEmptyRow(p, gewinn)); });
}

} // namespace

// ---- Shares in the income of communities ----------------------------------------------------

void R_quor_10_2018::Regel_SO_2016_101300020(MainValidatorController& ctx, const std::vector<int>& index) {
    // Function-local statics like this Rule are constructed on the first call and reused on every
    // later call. The fourth argument is one of the fields the rule checks, here the share amount.
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Steuerpflichtige_Person_Ehemann/Regel_SO_2016_101300020", kFehler, "101300020", "0318802",
                           "Auf der Anlage SO wurden Einzelbeträge zu den Anteilen an Einkünften angegeben, es fehlt jedoch die Angabe zu Gemeinschaft, Finanzamt und Steuernummer (steuerpflichtige Person / Ehemann / Person A / Gemeinschaft)."};
    // Both lists use the same row arguments, so the amount and the community of one row are
    // compared with each other and never with another row's entries.
    static const List anteil = fields({"0318802"}, 1, r), gemeinschaft = fields({"0318801"}, 1, r);
    // For each row, the condition is met when the share amount is present and the community entry
    // is absent. Example: an amount in row 4 with no community in row 4 meets it for row 4 only.
    jeZeile(ctx, index, rule, kZeilen, present(ctx, allOf(anteil), noneOf(gemeinschaft)));
}

// Same check as 101300020 for person B. The share field is 0318803 and the community field is
// 0318811, not 0318801.
void R_quor_10_2018::Regel_SO_2016_101300021(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Ehefrau/Regel_SO_2016_101300021", kFehler, "101300021", "0318803",
                           "Auf der Anlage SO wurden Einzelbeträge zu den Anteilen an Einkünften angegeben, es fehlt jedoch die Angabe zu Gemeinschaft, Finanzamt und Steuernummer (Ehefrau / Person B)."};
    static const List anteil = fields({"0318803"}, 1, r), gemeinschaft = fields({"0318811"}, 1, r);
    jeZeile(ctx, index, rule, kZeilen, present(ctx, allOf(anteil), noneOf(gemeinschaft)));
}

// `index` is unnamed because einmal evaluates the form as a whole and takes no row index.
void R_quor_10_2018::Regel_SO_2016_101300022(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Steuerpflichtige_Person_Ehemann/Regel_SO_2016_101300022", kFehler, "101300022", "0318902",
                           "Auf der Anlage SO wurde die Summe der Anteile an Einkünften angegeben, es fehlt jedoch die Angabe zu Gemeinschaft, Finanzamt und Steuernummer (steuerpflichtige Person / Ehemann / Person A / Gemeinschaft)."};
    // `anteile` spans rows 1 to kZeilen, so a share amount in any row, for example row 7, keeps
    // the rule quiet. `summe` and `gemeinschaft` are single fields without row arguments.
    static const List summe = fields({"0318902"}), anteile = fields({"0318802"}, 1, span(1, kZeilen)),
                      gemeinschaft = fields({"0318801"});
    // The three-part test needs a lambda, which summeOhneAnteile supplies, instead of a
    // present(...) with two terms.
    summeOhneAnteile(ctx, rule, summe, anteile, gemeinschaft);
}

// Person B's twin of 101300022, using sum 0318903, shares 0318803 and community 0318811.
void R_quor_10_2018::Regel_SO_2016_101300023(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Ehefrau/Regel_SO_2016_101300023", kFehler, "101300023", "0318903",
                           "Auf der Anlage SO wurde die Summe der Anteile an Einkünften angegeben, es fehlt jedoch die Angabe zu Gemeinschaft, Finanzamt und Steuernummer (Ehefrau / Person B)."};
    static const List summe = fields({"0318903"}), anteile = fields({"0318803"}, 1, span(1, kZeilen)),
                      gemeinschaft = fields({"0318811"});
    summeOhneAnteile(ctx, rule, summe, anteile, gemeinschaft);
}

// ---- Entries of a row that belong together --------------------------------------------------

void R_quor_10_2018::SO_PrivateVeraeusserungsgeschaefteGemeinsameAngabeVonFeldern_1(MainValidatorController& ctx,
                                                                                  const std::vector<int>& index) {
    // A land row's four entries, named in the message as designation, acquisition date, sale date
    // and gain or loss, must be given together.
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Steuerpflichtige_Person_Ehemann/SO_PrivateVeraeusserungsgeschaefteGemeinsameAngabeVonFeldern_1", kFehler, "7680", "0306111",
                           "Die Bezeichnung des Grundstücks / des Rechts, der Zeitpunkt der Anschaffung, der Zeitpunkt der Veräußerung und der Gewinn / Verlust wurden nicht gemeinsam angegeben (steuerpflichtige Person / Ehemann / Person A / Gemeinschaft)."};
    // The list holds all four fields of one row. The gain 0306801 is the same field that the gap
    // and sum checks use.
    static const List grundstueck = fields({"0306111", "0306201", "0306202", "0306801"}, 1, r);
    // partlyOf targets a row where some of the four entries are given and others are missing.
    // Example: a designation and a gain without either date meets the condition.
    jeZeile(ctx, index, rule, kZeilen, present(ctx, partlyOf(grundstueck)));
}

void R_quor_10_2018::SO_PrivateVeraeusserungsgeschaefteGemeinsameAngabeVonFeldern_2(MainValidatorController& ctx,
                                                                                  const std::vector<int>& index) {
    // Person B's land row uses 0306112, 0306211, 0306212 and the gain 0306802.
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Ehefrau/SO_PrivateVeraeusserungsgeschaefteGemeinsameAngabeVonFeldern_2", kFehler, "7690", "0306112",
                           "Die Bezeichnung des Grundstücks / des Rechts, der Zeitpunkt der Anschaffung, der Zeitpunkt der Veräußerung und der Gewinn / Verlust wurden nicht gemeinsam angegeben (Ehefrau / Person B)."};
    static const List grundstueck = fields({"0306112", "0306211", "0306212", "0306802"}, 1, r);
    // The check is identical to rule 1. Only the list differs.
    jeZeile(ctx, index, rule, kZeilen, present(ctx, partlyOf(grundstueck)));
}

void R_quor_10_2018::SO_PrivateVeraeusserungsgeschaefteGemeinsameAngabeVonFeldern_3(MainValidatorController& ctx,
                                                                                  const std::vector<int>& index) {
    // An other-asset row has just two entries that must be given together: the type of asset and
    // the gain 0307701.
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Steuerpflichtige_Person_Ehemann/SO_PrivateVeraeusserungsgeschaefteGemeinsameAngabeVonFeldern_3", kFehler, "7700", "0307101",
                           "Die Art des veräußerten Wirtschaftsguts und der Gewinn / Verlust wurden nicht gemeinsam angegeben (steuerpflichtige Person / Ehemann / Person A / Gemeinschaft)."};
    // With only two fields, a row meets partlyOf exactly when one of the two entries is given
    // without the other.
    static const List wirtschaftsgut = fields({"0307101", "0307701"}, 1, r);
    jeZeile(ctx, index, rule, kZeilen, present(ctx, partlyOf(wirtschaftsgut)));
}

void R_quor_10_2018::SO_PrivateVeraeusserungsgeschaefteGemeinsameAngabeVonFeldern_4(MainValidatorController& ctx,
                                                                                  const std::vector<int>& index) {
    // Person B's twin, using the asset type 0307111 and the gain 0307702.
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Ehefrau/SO_PrivateVeraeusserungsgeschaefteGemeinsameAngabeVonFeldern_4", kFehler, "7710", "0307111",
                           "Die Art des veräußerten Wirtschaftsguts und der Gewinn / Verlust wurden nicht gemeinsam angegeben (Ehefrau / Person B)."};
    static const List wirtschaftsgut = fields({"0307111", "0307702"}, 1, r);
    jeZeile(ctx, index, rule, kZeilen, present(ctx, partlyOf(wirtschaftsgut)));
}

// ---- Use of the sold land up to the sale ----------------------------------------------------
// Own residential use: checkbox 0306301, period 0306302, extent 0306303 (person B 0306311..13);
// other use: 0306304, 0306305, 0306306 (person B 0306314..16).

void R_quor_10_2018::SO_PrivateVeraeusserungsgeschaefteGrundstuecke_1(MainValidatorController& ctx,
                                                                     const std::vector<int>& index) {
    // Rules 1, 3 and 7765 together tie the own-residential checkbox, period and extent of person
    // A's row to each other. This rule covers the period and the extent given without each other.
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Steuerpflichtige_Person_Ehemann/SO_PrivateVeraeusserungsgeschaefteGrundstuecke_1", kFehler, "7761", "0306302",
                           "Bei der Nutzung des Grundstücks bis zur Veräußerung zu eigenen Wohnzwecken müssen der Zeitraum und die Quadratmeter gemeinsam angegeben werden (steuerpflichtige Person / Ehemann / Person A / Gemeinschaft)."};
    // Only period and extent are listed, so this rule ignores the checkbox. A period given without
    // an extent meets the condition whether or not the box is ticked.
    static const List zeitraumUndFlaeche = fields({"0306302", "0306303"}, 1, r);
    // Example: a row with period 0306302 and no extent 0306303 meets the condition. A row with
    // both, or with neither, does not.
    jeZeile(ctx, index, rule, kZeilen, present(ctx, partlyOf(zeitraumUndFlaeche)));
}

void R_quor_10_2018::SO_PrivateVeraeusserungsgeschaefteGrundstuecke_5(MainValidatorController& ctx,
                                                                     const std::vector<int>& index) {
    // Person B's own-residential pair, period 0306312 and extent 0306313.
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Ehefrau/SO_PrivateVeraeusserungsgeschaefteGrundstuecke_5", kFehler, "7771", "0306312",
                           "Bei der Nutzung des Grundstücks bis zur Veräußerung zu eigenen Wohnzwecken müssen der Zeitraum und die Quadratmeter gemeinsam angegeben werden (Ehefrau / Person B)."};
    static const List zeitraumUndFlaeche = fields({"0306312", "0306313"}, 1, r);
    jeZeile(ctx, index, rule, kZeilen, present(ctx, partlyOf(zeitraumUndFlaeche)));
}

// The same pairing rule for other use: period 0306305 and extent 0306306.
void R_quor_10_2018::SO_PrivateVeraeusserungsgeschaefteGrundstuecke_2(MainValidatorController& ctx,
                                                                     const std::vector<int>& index) {
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Steuerpflichtige_Person_Ehemann/SO_PrivateVeraeusserungsgeschaefteGrundstuecke_2", kFehler, "7762", "0306305",
                           "Bei der Nutzung des Grundstücks zu anderen Zwecken müssen der Zeitraum und die Quadratmeter gemeinsam angegeben werden (steuerpflichtige Person / Ehemann / Person A / Gemeinschaft)."};
    static const List zeitraumUndFlaeche = fields({"0306305", "0306306"}, 1, r);
    jeZeile(ctx, index, rule, kZeilen, present(ctx, partlyOf(zeitraumUndFlaeche)));
}

// Person B's other-use pair, period 0306315 and extent 0306316.
void R_quor_10_2018::SO_PrivateVeraeusserungsgeschaefteGrundstuecke_6(MainValidatorController& ctx,
                                                                     const std::vector<int>& index) {
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Ehefrau/SO_PrivateVeraeusserungsgeschaefteGrundstuecke_6", kFehler, "7772", "0306315",
                           "Bei der Nutzung des Grundstücks zu anderen Zwecken müssen der Zeitraum und die Quadratmeter gemeinsam angegeben werden (Ehefrau / Person B)."};
    static const List zeitraumUndFlaeche = fields({"0306315", "0306316"}, 1, r);
    jeZeile(ctx, index, rule, kZeilen, present(ctx, partlyOf(zeitraumUndFlaeche)));
}

// The ticked own-residential checkbox 0306301 requires both the period and the extent in the same
// row.
void R_quor_10_2018::SO_PrivateVeraeusserungsgeschaefteGrundstuecke_3(MainValidatorController& ctx,
                                                                     const std::vector<int>& index) {
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Steuerpflichtige_Person_Ehemann/SO_PrivateVeraeusserungsgeschaefteGrundstuecke_3", kFehler, "7763", "0306303",
                           "Es wurde eine Nutzung des Grundstücks bis zur Veräußerung zu eigenen Wohnzwecken angegeben. Bitte geben Sie den Zeitraum und die Quadratmeter an (steuerpflichtige Person / Ehemann / Person A / Gemeinschaft)."};
    // The checkbox and the pair use the same row arguments, so a tick in row 2 is judged against
    // row 2's period and extent.
    static const List nutzung = fields({"0306301"}, 1, r), zeitraumUndFlaeche = fields({"0306302", "0306303"}, 1, r);
    // Example: a tick with a period but no extent meets the condition here and also in rule 1, so
    // both messages can appear for one row.
    nutzungOhneAngaben(ctx, index, rule, nutzung, zeitraumUndFlaeche);
}

// Person B's own-residential checkbox 0306311 with period 0306312 and extent 0306313.
void R_quor_10_2018::SO_PrivateVeraeusserungsgeschaefteGrundstuecke_7(MainValidatorController& ctx,
                                                                     const std::vector<int>& index) {
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Ehefrau/SO_PrivateVeraeusserungsgeschaefteGrundstuecke_7", kFehler, "7773", "0306311",
                           "Es wurde eine Nutzung des Grundstücks bis zur Veräußerung zu eigenen Wohnzwecken angegeben. Bitte geben Sie den Zeitraum und die Quadratmeter an (Ehefrau / Person B)."};
    static const List nutzung = fields({"0306311"}, 1, r), zeitraumUndFlaeche = fields({"0306312", "0306313"}, 1, r);
    nutzungOhneAngaben(ctx, index, rule, nutzung, zeitraumUndFlaeche);
}

// The ticked other-use checkbox 0306304 requires period 0306305 and extent 0306306.
void R_quor_10_2018::SO_PrivateVeraeusserungsgeschaefteGrundstuecke_4(MainValidatorController& ctx,
                                                                     const std::vector<int>& index) {
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Steuerpflichtige_Person_Ehemann/SO_PrivateVeraeusserungsgeschaefteGrundstuecke_4", kFehler, "7764", "0306304",
                           "Es wurde eine Nutzung des Grundstücks zu anderen Zwecken angegeben. Bitte geben Sie den Zeitraum und die Quadratmeter an (steuerpflichtige Person / Ehemann / Person A / Gemeinschaft)."};
    static const List nutzung = fields({"0306304"}, 1, r), zeitraumUndFlaeche = fields({"0306305", "0306306"}, 1, r);
    nutzungOhneAngaben(ctx, index, rule, nutzung, zeitraumUndFlaeche);
}

// Person B's other-use checkbox 0306314 with 0306315 and 0306316.
void R_quor_10_2018::SO_PrivateVeraeusserungsgeschaefteGrundstuecke_8(MainValidatorController& ctx,
                                                                     const std::vector<int>& index) {
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Ehefrau/SO_PrivateVeraeusserungsgeschaefteGrundstuecke_8", kFehler, "7774", "0306314",
                           "Es wurde eine Nutzung des Grundstücks zu anderen Zwecken angegeben. Bitte geben Sie den Zeitraum und die Quadratmeter an (Ehefrau / Person B)."};
    static const List nutzung = fields({"0306314"}, 1, r), zeitraumUndFlaeche = fields({"0306315", "0306316"}, 1, r);
    nutzungOhneAngaben(ctx, index, rule, nutzung, zeitraumUndFlaeche);
}

// This is the reverse of rule 3: a period or an extent for own residential use requires the ticked
// checkbox 0306301.
void R_quor_10_2018::SO_PrivateVeraeusserungsgeschaefte_7765(MainValidatorController& ctx,
                                                            const std::vector<int>& index) {
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Steuerpflichtige_Person_Ehemann/SO_PrivateVeraeusserungsgeschaefte_7765", kFehler, "7765", "0306301",
                           "Es wurde ein Zeitraum und / oder die Quadratmeter für die Nutzung des Grundstücks bis zur Veräußerung zu eigenen Wohnzwecken angegeben. Bitte geben Sie auch an, dass das Grundstück bis zur Veräußerung zu eigenen Wohnzwecken genutzt wurde (steuerpflichtige Person / Ehemann / Person A / Gemeinschaft)."};
    // The lists are declared in the argument order of angabenOhneNutzung, with the pair first and
    // the checkbox second.
    static const List zeitraumUndFlaeche = fields({"0306302", "0306303"}, 1, r), nutzung = fields({"0306301"}, 1, r);
    // Example: an extent alone with the box unticked meets the condition. A ticked box with
    // nothing else is left to rule 3.
    angabenOhneNutzung(ctx, index, rule, zeitraumUndFlaeche, nutzung);
}

// Person B's twin of 7765: pair 0306312 and 0306313 against checkbox 0306311.
void R_quor_10_2018::SO_PrivateVeraeusserungsgeschaefte_7767(MainValidatorController& ctx,
                                                            const std::vector<int>& index) {
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Ehefrau/SO_PrivateVeraeusserungsgeschaefte_7767", kFehler, "7767", "0306312",
                           "Es wurde ein Zeitraum und / oder die Quadratmeter für die Nutzung des Grundstücks bis zur Veräußerung zu eigenen Wohnzwecken angegeben. Bitte geben Sie auch an, dass das Grundstück bis zur Veräußerung zu eigenen Wohnzwecken genutzt wurde (Ehefrau / Person B)."};
    static const List zeitraumUndFlaeche = fields({"0306312", "0306313"}, 1, r), nutzung = fields({"0306311"}, 1, r);
    angabenOhneNutzung(ctx, index, rule, zeitraumUndFlaeche, nutzung);
}

// For other use, period 0306305 or extent 0306306 requires the checkbox 0306304.
void R_quor_10_2018::SO_PrivateVeraeusserungsgeschaefte_7766(MainValidatorController& ctx,
                                                            const std::vector<int>& index) {
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Steuerpflichtige_Person_Ehemann/SO_PrivateVeraeusserungsgeschaefte_7766", kFehler, "7766", "0306304",
                           "Es wurde ein Zeitraum und / oder die Quadratmeter für die Nutzung des Grundstücks bis zur Veräußerung zu anderen Zwecken angegeben. Bitte geben Sie auch an, dass das Grundstück bis zur Veräußerung zu anderen Zwecken genutzt wurde (steuerpflichtige Person / Ehemann / Person A / Gemeinschaft)."};
    static const List zeitraumUndFlaeche = fields({"0306305", "0306306"}, 1, r), nutzung = fields({"0306304"}, 1, r);
    angabenOhneNutzung(ctx, index, rule, zeitraumUndFlaeche, nutzung);
}

// Person B's twin of 7766: pair 0306315 and 0306316 against checkbox 0306314.
void R_quor_10_2018::SO_PrivateVeraeusserungsgeschaefte_7768(MainValidatorController& ctx,
                                                            const std::vector<int>& index) {
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Ehefrau/SO_PrivateVeraeusserungsgeschaefte_7768", kFehler, "7768", "0306314",
                           "Es wurde ein Zeitraum und / oder die Quadratmeter für die Nutzung des Grundstücks bis zur Veräußerung zu anderen Zwecken angegeben. Bitte geben Sie auch an, dass das Grundstück bis zur Veräußerung zu anderen Zwecken genutzt wurde (Ehefrau / Person B)."};
    static const List zeitraumUndFlaeche = fields({"0306315", "0306316"}, 1, r), nutzung = fields({"0306314"}, 1, r);
    angabenOhneNutzung(ctx, index, rule, zeitraumUndFlaeche, nutzung);
}

// ---- Rows without gaps ------------------------------------------------------------------------

void R_quor_10_2018::SO_PrivateVeraeusserungsgeschaefteVerwendungMZI_1(MainValidatorController& ctx,
                                                                      const std::vector<int>& index) {
    // Gaps are judged on the land gain 0306801 alone. A row that has only a designation counts as
    // empty here.
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Steuerpflichtige_Person_Ehemann/SO_PrivateVeraeusserungsgeschaefteVerwendungMZI_1", kFehler, "7600", "0306801",
                           "Die Angaben zu den Einkünften aus Grundstücken und grundstücksgleichen Rechten wurden nicht lückenlos aufsteigend getätigt (steuerpflichtige Person / Ehemann / Person A / Gemeinschaft)."};
    static const List gewinn = fields({"0306801"}, 1, r);
    // Example: gains in rows 1, 2 and 4 leave row 3 empty, so row 4 meets the condition.
    zeileNachLuecke(ctx, index, rule, gewinn);
}

void R_quor_10_2018::SO_PrivateVeraeusserungsgeschaefteVerwendungMZI_2(MainValidatorController& ctx,
                                                                      const std::vector<int>& index) {
    // Person B's land gain 0306802.
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Ehefrau/SO_PrivateVeraeusserungsgeschaefteVerwendungMZI_2", kFehler, "7610", "0306802",
                           "Die Angaben zu den Einkünften aus Grundstücken und grundstücksgleichen Rechten wurden nicht lückenlos aufsteigend getätigt (Ehefrau / Person B)."};
    static const List gewinn = fields({"0306802"}, 1, r);
    zeileNachLuecke(ctx, index, rule, gewinn);
}

void R_quor_10_2018::SO_PrivateVeraeusserungsgeschaefteVerwendungMZI_5(MainValidatorController& ctx,
                                                                      const std::vector<int>& index) {
    // The same gap check for other assets, judged on the gain 0307701.
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Steuerpflichtige_Person_Ehemann/SO_PrivateVeraeusserungsgeschaefteVerwendungMZI_5", kFehler, "7633", "0307701",
                           "Die Angaben zu den Einkünften aus der Veräußerung anderer Wirtschaftsgüter wurden nicht lückenlos aufsteigend getätigt (steuerpflichtige Person / Ehemann / Person A / Gemeinschaft)."};
    static const List gewinn = fields({"0307701"}, 1, r);
    zeileNachLuecke(ctx, index, rule, gewinn);
}

void R_quor_10_2018::SO_PrivateVeraeusserungsgeschaefteVerwendungMZI_6(MainValidatorController& ctx,
                                                                      const std::vector<int>& index) {
    // Person B's other-asset gain 0307702.
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Ehefrau/SO_PrivateVeraeusserungsgeschaefteVerwendungMZI_6", kFehler, "7634", "0307702",
                           "Die Angaben zu den Einkünften aus der Veräußerung anderer Wirtschaftsgüter wurden nicht lückenlos aufsteigend getätigt (Ehefrau / Person B)."};
    static const List gewinn = fields({"0307702"}, 1, r);
    zeileNachLuecke(ctx, index, rule, gewinn);
}

// ---- Privileged income under section 34 (2) -------------------------------------------------

void R_quor_10_2018::SO_Sonstiges_101300015(MainValidatorController& ctx, const std::vector<int>&) {
    // Description 0315201 and amount 0315202 are single fields without row arguments, so the check
    // runs once through einmal.
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Steuerpflichtige_Person_Ehemann/SO_Sonstiges_101300015", kFehler, "101300015", "0315201",
                           "Bei den begünstigten Einkünften nach § 34 Absatz 2 EStG in Verbindung mit § 24 Nummer 1 und 3 EStG, die in den sonstigen Einkünften laut Anlage SO enthalten sind, wurden das Beschreibungs- und das Betragsfeld nicht gemeinsam angegeben (steuerpflichtige Person / Ehemann / Person A)."};
    static const List beschreibungUndBetrag = fields({"0315201", "0315202"});
    // Example: a description without an amount, or an amount without a description, meets the
    // condition.
    einmal(ctx, rule, present(ctx, partlyOf(beschreibungUndBetrag)));
}

void R_quor_10_2018::SO_Sonstiges_101300016(MainValidatorController& ctx, const std::vector<int>&) {
    // Person B's pair is 0315203 and 0315204.
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Ehefrau/SO_Sonstiges_101300016", kFehler, "101300016", "0315203",
                           "Bei den begünstigten Einkünften nach § 34 Absatz 2 EStG in Verbindung mit § 24 Nummer 1 und 3 EStG, die in den sonstigen Einkünften laut Anlage SO enthalten sind, wurden das Beschreibungs- und das Betragsfeld nicht gemeinsam angegeben (Ehefrau / Person B)."};
    static const List beschreibungUndBetrag = fields({"0315203", "0315204"});
    einmal(ctx, rule, present(ctx, partlyOf(beschreibungUndBetrag)));
}

// The amount of privileged income while none of the person's other income is declared: the
// gain of any land or other-asset row, either total of further sales, the sum of the shares, the
// recurring receipts or the sum of the receipts from services.
void R_quor_10_2018::SO_Sonstiges_101300017(MainValidatorController& ctx, const std::vector<int>&) {
    // The amount 0315202 here is the same field as the second entry checked by 101300015.
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Steuerpflichtige_Person_Ehemann/SO_Sonstiges_101300017", kFehler, "101300017", "0315202",
                           "Es wurden in den sonstigen Einkünften enthaltene begünstigte Einkünfte gemäß § 34 Absatz 2 EStG angegeben. Es fehlen jedoch Angaben zu den sonstigen Einkünften selbst (steuerpflichtige Person / Ehemann / Person A)."};
    static const List betrag = fields({"0315202"});
    // The row fields span rows 1 to kZeilen, and the totals of further sales sit beside them. A
    // gain in any row, or any of the single fields, counts as other income.
    static const List einkuenfte =
        list({field("0306801", 1, span(1, kZeilen)), field("0306901"), field("0307701", 1, span(1, kZeilen)),
              field("0307801"), field("0318902"), field("0304502"), field("0305101")});
    // The condition is met only when the amount is present and all seven entries are absent.
    // Example: the amount together with 0304502 alone does not meet it.
    einmal(ctx, rule, present(ctx, allOf(betrag), noneOf(einkuenfte)));
}

void R_quor_10_2018::SO_Sonstiges_101300018(MainValidatorController& ctx, const std::vector<int>&) {
    // Person B's amount is 0315204.
    static const Rule rule{"/SO/Private_Veraeusserungsgeschaefte/Ehefrau/SO_Sonstiges_101300018", kFehler, "101300018", "0315204",
                           "Es wurden in den sonstigen Einkünften enthaltene begünstigte Einkünfte gemäß § 34 Absatz 2 EStG angegeben. Es fehlen jedoch Angaben zu den sonstigen Einkünften selbst (Ehefrau / Person B)."};
    static const List betrag = fields({"0315204"});
    // This mirrors person A's list with person B's fields. The share sum is 0318903, and the two
    // single fields are 0304503 and 0305102.
    static const List einkuenfte =
        list({field("0306802", 1, span(1, kZeilen)), field("0306902"), field("0307702", 1, span(1, kZeilen)),
              field("0307802"), field("0318903"), field("0304503"), field("0305102")});
    einmal(ctx, rule, present(ctx, allOf(betrag), noneOf(einkuenfte)));
}

} // namespace quor_10_2018
