// Interest-barrier forms of person A (Zins_EM) and person B (Zins_EF): a description needs its
// amount.

#include "generated/quor_10_2018/rules/G_S_Zins/Gewinnanlagen.h"

namespace quor_10_2018 {

using namespace gewinnanlagen;

// Each person-A rule in this file (path Zins_EM, codes 211xxxx) has a person-B twin (path Zins_EF,
// codes 212xxxx) that differs only in codes, path, rule number and message. Edits belong in both.
void R_quor_10_2018::EBITDA_100250002(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Zins_EM/EBITDA/EBITDA_100250002", kFehler,
                           "100250002", "2111301",
                           "Das Beschreibungsfeld zum EBITDA-Vortrag zum Schluss des vorangegangenen Wirtschaftsjahres wurde angegeben, das Summenfeld fehlt jedoch ($#0$. Anlage Zinsschranke steuerpflichtige Person / Ehemann / Person A)."};
    // Description 2111302 and sum 2111301 share the same stem and differ only in the last two
    // digits. The rule fires when the description is filled and the sum is blank.
    static const List gegeben = fields({"2111302"}, i, 1);
    static const List fehlend = fields({"2111301"}, i, 1);
    // Passes kZinsschranke where the sale-gain rules pass kZeile1. The condition itself is built
    // in the same way.
    jeAnlage(ctx, index, rule, kZinsschranke, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

void R_quor_10_2018::EBITDA_100255002(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Zins_EF/EBITDA/EBITDA_100255002", kFehler,
                           "100255002", "2121301",
                           "Das Beschreibungsfeld zum EBITDA-Vortrag zum Schluss des vorangegangenen Wirtschaftsjahres wurde angegeben, das Summenfeld fehlt jedoch ($#0$. Anlage Zinsschranke Ehefrau / Person B)."};
    static const List gegeben = fields({"2121302"}, i, 1);
    static const List fehlend = fields({"2121301"}, i, 1);
    jeAnlage(ctx, index, rule, kZinsschranke, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

void R_quor_10_2018::Zinsvortrag_100250001(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Zins_EM/Zinsvortrag/Zinsvortrag_100250001", kFehler,
                           "100250001", "2110701",
                           "Das Beschreibungsfeld zu den nach Anwendung des § 4h EStG abziehbaren Beträgen wurde angegeben, das Summenfeld fehlt jedoch ($#0$. Anlage Zinsschranke steuerpflichtige Person / Ehemann / Person A)."};
    // Unlike the EBITDA pair, the description (2110802) and the sum (2110701) do not share a stem,
    // so neither code can be derived from the other.
    static const List gegeben = fields({"2110802"}, i, 1);
    static const List fehlend = fields({"2110701"}, i, 1);
    jeAnlage(ctx, index, rule, kZinsschranke, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

void R_quor_10_2018::Zinsvortrag_100255001(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Zins_EF/Zinsvortrag/Zinsvortrag_100255001", kFehler,
                           "100255001", "2120701",
                           "Das Beschreibungsfeld zu den nach Anwendung des § 4h EStG abziehbaren Beträgen wurde angegeben, das Summenfeld fehlt jedoch ($#0$. Anlage Zinsschranke Ehefrau / Person B)."};
    static const List gegeben = fields({"2120802"}, i, 1);
    static const List fehlend = fields({"2120701"}, i, 1);
    // A blank description with a filled sum raises nothing here. Only the description-without-sum
    // direction is checked.
    jeAnlage(ctx, index, rule, kZinsschranke, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

} // namespace quor_10_2018
