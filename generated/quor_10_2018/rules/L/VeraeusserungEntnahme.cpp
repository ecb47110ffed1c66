// Sale and withdrawal of plots, delivery rights and payment entitlements: the columns of one
// statement given together.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/L/Familien.h"

namespace quor_10_2018 {

using namespace kit;
using namespace landwirtschaft;

namespace {

// The lists of sold and withdrawn plots: one point per instance and row, rows 1..min(R, 50).
constexpr Raum kVerkaufszeilen{upTo(99), upTo(50)};

} // namespace

void R_quor_10_2018::L_VeraeusserungEntnahmeVonGrundstueckenUndLieferrechten_100700020(MainValidatorController& ctx,
                                                                                       const std::vector<int>& index) {
    // Rule 100700020 reports a row whose description 0906116 is filled while none of that row's
    // six sale fields 0906101 to 0906106 are. The message carries two placeholders, one for each
    // range of kVerkaufszeilen.
    static const Rule rule{"/L/Veraeusserung_Entnahme/L_VeraeusserungEntnahmeVonGrundstueckenUndLieferrechten_100700020", kFehler, "100700020", "0906116",
                           "Der Beschreibungstext zum Umfang des mitveräußerten Eigenjagdrechts / Aufwuchses auf beziehungsweise der Anlagen in und auf dem Grund und Boden wurde angegeben, aber weitere Angaben dazu fehlen ($#0$. Anlage L, $#1$. Angabe zum Beschreibungstext)."};
    // row.a holds only the trigger field and row.b the six sale columns, both built with the same
    // i and r. Being static, the pair is built on the first call and reused for every index, so
    // anything that changes per call reaches the check only through ctx and index.
    static const Paar row{fields({"0906116"}, i, r), fields({"0906101", "0906102", "0906103", "0906104", "0906105",
                                  "0906106"}, i, r)};
    jeInstanz(ctx, index, rule, kVerkaufszeilen, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::L_VeraeusserungEntnahmeVonGrundstueckenUndLieferrechten_100700042(MainValidatorController& ctx,
                                                                                       const std::vector<int>& index) {
    static const Rule rule{"/L/Veraeusserung_Entnahme/L_VeraeusserungEntnahmeVonGrundstueckenUndLieferrechten_100700042", kFehler, "100700042", "0906101",
                           "Die Felder zur Veräußerung von Grundstücken und Lieferrechten (Katastermäßige Bezeichnung, Größe / Menge, Tag der Veräußerung / Entnahme, Erlös / Entnahmewert, entstandene Kosten, Anschaffungskosten) sind gemeinsam anzugeben ($#0$. Anlage L, $#1$. Veräußerung)."};
    // These are the same six columns as row.b of rule 100700020. partlyOf flags a row where some
    // of them are filled but not all, as the message demands they be given together. For example,
    // a row holding only 0906101 and 0906104 is reported.
    static const List row = fields({"0906101", "0906102", "0906103", "0906104", "0906105", "0906106"}, i, r);
    jeInstanz(ctx, index, rule, kVerkaufszeilen, present(ctx, partlyOf(row)));
}

void R_quor_10_2018::L_VeraeusserungEntnahmeVonGrundstueckenUndLieferrechten_100700044(MainValidatorController& ctx,
                                                                                       const std::vector<int>& index) {
    // The withdrawal columns 0905601 to 0905606 form a separate list from the sale columns, but
    // they are checked over the same kVerkaufszeilen space, so the limit of 50 rows applies to
    // both lists.
    static const Rule rule{"/L/Veraeusserung_Entnahme/L_VeraeusserungEntnahmeVonGrundstueckenUndLieferrechten_100700044", kFehler, "100700044", "0905601",
                           "Die Felder zur Entnahme von Grundstücken und Lieferrechten (Katastermäßige Bezeichnung, Größe / Menge, Tag der Entnahme, Erlös / Entnahmewert, entstandene Kosten, Anschaffungskosten) sind gemeinsam anzugeben ($#0$. Anlage L, $#1$. Entnahme)."};
    static const List row = fields({"0905601", "0905602", "0905603", "0905604", "0905605", "0905606"}, i, r);
    jeInstanz(ctx, index, rule, kVerkaufszeilen, present(ctx, partlyOf(row)));
}

void R_quor_10_2018::L_VeraeusserungEntnahmeVonGrundstueckenUndLieferrechten_100700046(MainValidatorController& ctx,
                                                                                       const std::vector<int>& index) {
    static const Rule rule{"/L/Veraeusserung_Entnahme/L_VeraeusserungEntnahmeVonGrundstueckenUndLieferrechten_100700046", kFehler, "100700046", "0905516",
                           "Die Felder zur Veräußerung / Entnahme von Milchlieferrechten (Größe / Menge, Tag der Veräußerung / Entnahme, Erlös / Entnahmewert, entstandene Kosten, Anschaffungskosten) sind gemeinsam anzugeben ($#0$. Anlage L)."};
    // Milk delivery rights are built with amPunkt and no row argument, unlike fields(...), and are
    // checked over kAnlageL instead of kVerkaufszeilen. That is why the message has only the $#0$
    // placeholder. The five fields are not consecutive: 0905522 follows 0905519.
    static const List row = amPunkt({"0905516", "0905517", "0905518", "0905519", "0905522"});
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, partlyOf(row)));
}

void R_quor_10_2018::L_VeraeusserungEntnahmeVonGrundstueckenUndLieferrechten_100700047(MainValidatorController& ctx,
                                                                                       const std::vector<int>& index) {
    static const Rule rule{"/L/Veraeusserung_Entnahme/L_VeraeusserungEntnahmeVonGrundstueckenUndLieferrechten_100700047", kFehler, "100700047", "0905622",
                           "Die Felder zur Veräußerung / Entnahme von Zuckerrübenlieferrechten (Größe / Menge, Tag der Veräußerung / Entnahme, Erlös / Entnahmewert, entstandene Kosten, Anschaffungskosten) sind gemeinsam anzugeben ($#0$. Anlage L)."};
    // The message lists five items and no cadastral designation, matching the five consecutive
    // fields 0905622 to 0905626.
    static const List row = amPunkt({"0905622", "0905623", "0905624", "0905625", "0905626"});
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, partlyOf(row)));
}

void R_quor_10_2018::L_VeraeusserungEntnahmeVonGrundstueckenUndLieferrechten_100700048(MainValidatorController& ctx,
                                                                                       const std::vector<int>& index) {
    static const Rule rule{"/L/Veraeusserung_Entnahme/L_VeraeusserungEntnahmeVonGrundstueckenUndLieferrechten_100700048", kFehler, "100700048", "0905422",
                           "Die Felder zur Veräußerung / Entnahme von Zahlungsansprüchen nach der GAP-Reform (Größe / Menge, Tag der Veräußerung / Entnahme, Erlös / Entnahmewert, entstandene Kosten, Anschaffungskosten) sind gemeinsam anzugeben ($#0$. Anlage L)."};
    // This follows the same pattern for payment entitlements, fields 0905422 to 0905426. As with
    // the two rules above, the Rule's field argument is the first field of the list.
    static const List row = amPunkt({"0905422", "0905423", "0905424", "0905425", "0905426"});
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, partlyOf(row)));
}

} // namespace quor_10_2018
