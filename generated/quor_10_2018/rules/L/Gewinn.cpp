// Profit of form L: the profits of the fiscal years ending and beginning in the year under § 4
// and § 13a EStG with the shares of both persons, the profits as co-entrepreneur with their
// partnership details, the tax-free part under the partial-income procedure, entries for
// person B in a single assessment and the numbering of the form's instances.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/L/Familien.h"

namespace quor_10_2018 {

using namespace kit;
using namespace landwirtschaft;

namespace {

// The profit of one fiscal year and the shares of person A and person B that fall on the year.
struct Anteile {
    List gewinn, anteilA, anteilB;
};

// A profit without either share, each share asked by itself: allPresent(profit);
// nonePresent(share A); nonePresent(share B).
void gewinnOhneAnteil(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                      const Anteile& row) {
    jeInstanz(ctx, index, rule, kAnlageL, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, row.gewinn)) && holds(ctx.nonePresent(p, row.anteilA)) &&
               holds(ctx.nonePresent(p, row.anteilB));
    });
}

} // namespace

// Reports the reverse case of L_Gewinn_3. That rule looks at the profit 0900405 without the shares
// 0900403 and 0900404; this one looks at a share without that profit. Between them, profit and
// shares of the ending § 13a fiscal year must be given together.
void R_quor_10_2018::L_Gewinn_100700029(MainValidatorController& ctx, const std::vector<int>& index) {
    // This Rule is a function-local static, so it is built on the first call and reused on every
    // later call. The same holds for every rule, field list and number declared static in this
    // document.
    static const Rule rule{"/L/Gewinn/Steuerpflichtige_Person_Ehemann/L_Gewinn_100700029", kFehler, "100700029", "0900403",
                           "Es wurde der auf den Veranlagungszeitraum 2018 entfallende Gewinn nach § 13a EStG angegeben, aber der Gewinn nach § 13a EStG des im Kalenderjahr endenden Wirtschaftsjahres fehlt ($#0$. Anlage L)."};
    // row.a holds the two shares and row.b the profit. Because anyOf is used on row.a, one filled
    // share is enough to trigger the check. For example, only 0900404 for person B with 0900405
    // empty meets the condition.
    static const Paar row{amPunkt({"0900403", "0900404"}), amPunkt({"0900405"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, anyOf(row.a), noneOf(row.b)));
}

// Counterpart of L_Gewinn_4 for the beginning § 13a fiscal year: a share 0900503 or 0900504 is
// given without the profit 0900502.
void R_quor_10_2018::L_Gewinn_100700030(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Gewinn/Steuerpflichtige_Person_Ehemann/L_Gewinn_100700030", kFehler, "100700030", "0900503",
                           "Es wurde der auf den Veranlagungszeitraum 2018 entfallende Gewinn nach § 13a EStG angegeben, aber der Gewinn nach § 13a EStG des im Kalenderjahr beginnenden Wirtschaftsjahres fehlt ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0900503", "0900504"}), amPunkt({"0900502"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, anyOf(row.a), noneOf(row.b)));
}

// Counterpart of L_Gewinn_1: a share 0900203 or 0900204 of the ending § 4 fiscal year is given
// without its profit 0900202.
void R_quor_10_2018::L_Gewinn_100700031(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Gewinn/Steuerpflichtige_Person_Ehemann/L_Gewinn_100700031", kFehler, "100700031", "0900203",
                           "Es wurde der auf den Veranlagungszeitraum 2018 entfallende Gewinn nach § 4 Absatz 1 oder Absatz 3 EStG angegeben, aber der Gewinn nach § 4 Absatz 1 oder Absatz 3 EStG des im Kalenderjahr endenden Wirtschaftsjahres fehlt ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0900203", "0900204"}), amPunkt({"0900202"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, anyOf(row.a), noneOf(row.b)));
}

// Counterpart of L_Gewinn_2: a share 0900302 or 0900303 of the beginning § 4 fiscal year is given
// without its profit 0900301.
void R_quor_10_2018::L_Gewinn_100700032(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Gewinn/Steuerpflichtige_Person_Ehemann/L_Gewinn_100700032", kFehler, "100700032", "0900302",
                           "Es wurde der auf den Veranlagungszeitraum 2018 entfallende Gewinn nach § 4 Absatz 1 oder Absatz 3 EStG angegeben, aber der Gewinn nach § 4 Absatz 1 oder Absatz 3 EStG des im Kalenderjahr beginnenden Wirtschaftsjahres fehlt ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0900302", "0900303"}), amPunkt({"0900301"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, anyOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::L_Gewinn_100700061(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Gewinn/Steuerpflichtige_Person_Ehemann/L_Gewinn_100700061", kFehler, "100700061", "0901003",
                           "Es wurde eine Erläuterung zu dem in den Gewinnen des Kalenderjahres 2018 nicht enthaltenen steuerfreien Teil der Einkünfte, für die das Teileinkünfteverfahren gilt, vorgenommen, der zugehörige Betrag wurde jedoch nicht angegeben (steuerpflichtige Person / Ehemann / Person A / Gemeinschaft / Gesellschaft, $#0$. Anlage L)."};
    // The condition holds when the explanation 0901003 is present and the amount 0901001 is not.
    // allOf on a one-field list asks the same thing anyOf would. An amount without an explanation
    // is not taken up here.
    static const Paar row{amPunkt({"0901003"}), amPunkt({"0901001"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::L_Gewinn_100700062(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Gewinn/Ehefrau/L_Gewinn_100700062", kFehler, "100700062", "0901004",
                           "Es wurde eine Erläuterung zu dem in den Gewinnen des Kalenderjahres 2018 nicht enthaltenen steuerfreien Teil der Einkünfte, für die das Teileinkünfteverfahren gilt, vorgenommen, der zugehörige Betrag wurde jedoch nicht angegeben (Ehefrau / Person B, $#0$. Anlage L)."};
    // Person B twin of 100700061, using 0901004 for the explanation and 0901002 for the amount.
    static const Paar row{amPunkt({"0901004"}), amPunkt({"0901002"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

// The partnership rules come in A/B pairs, with A ids ending in odd digits and B ids in even ones.
// 100700072/073 use 0900701/0900711 and 0900702/0900712. 100700074/075 use 0900601/0900611 and
// 0900602/0900612 for § 13a. 100700076/077 use 0900903/0900913 and 0900904/0900914 for § 15b.
void R_quor_10_2018::L_Gewinn_100700072(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Gewinn/Steuerpflichtige_Person_Ehemann/L_Gewinn_100700072", kFehler, "100700072", "0900711",
                           "Auf der Anlage L wurde der Gewinn als Mitunternehmer oder laut gesonderter Feststellung (§ 4 Absatz 1 oder Absatz 3 EStG) angegeben, die Angabe zu Gesellschaft, Finanzamt und Steuernummer fehlt jedoch (steuerpflichtige Person / Ehemann / Person A / Gemeinschaft / Gesellschaft, $#0$. Anlage L)."};
    // row.a is the profit and row.b the details on partnership, tax office and tax number. The
    // condition needs the profit present and the details absent, so details given without a profit
    // do not meet it.
    static const Paar row{amPunkt({"0900701"}), amPunkt({"0900711"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::L_Gewinn_100700073(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Gewinn/Ehefrau/L_Gewinn_100700073", kFehler, "100700073", "0900712",
                           "Auf der Anlage L wurde der Gewinn als Mitunternehmer oder laut gesonderter Feststellung (§ 4 Absatz 1 oder Absatz 3 EStG) angegeben, die Angabe zu Gesellschaft, Finanzamt und Steuernummer fehlt jedoch (Ehefrau / Person B, $#0$. Anlage L)."};
    static const Paar row{amPunkt({"0900702"}), amPunkt({"0900712"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::L_Gewinn_100700074(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Gewinn/Steuerpflichtige_Person_Ehemann/L_Gewinn_100700074", kFehler, "100700074", "0900611",
                           "Auf der Anlage L wurde der Gewinn als Mitunternehmer oder laut gesonderter Feststellung (§ 13a EStG) angegeben, die Angabe zu Gesellschaft, Finanzamt und Steuernummer fehlt jedoch (steuerpflichtige Person / Ehemann / Person A / Gemeinschaft / Gesellschaft, $#0$. Anlage L)."};
    static const Paar row{amPunkt({"0900601"}), amPunkt({"0900611"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::L_Gewinn_100700075(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Gewinn/Ehefrau/L_Gewinn_100700075", kFehler, "100700075", "0900612",
                           "Auf der Anlage L wurde der Gewinn als Mitunternehmer oder laut gesonderter Feststellung (§ 13a EStG) angegeben, die Angabe zu Gesellschaft, Finanzamt und Steuernummer fehlt jedoch (Ehefrau / Person B, $#0$. Anlage L)."};
    static const Paar row{amPunkt({"0900602"}), amPunkt({"0900612"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::L_Gewinn_100700076(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Gewinn/Steuerpflichtige_Person_Ehemann/L_Gewinn_100700076", kFehler, "100700076", "0900913",
                           "Auf der Anlage L wurde der Gewinn als Mitunternehmer einer Gesellschaft / Gemeinschaft / eines ähnlichen Modells im Sinne des § 15b EStG angegeben, die Angabe zu Gesellschaft, Finanzamt und Steuernummer fehlt jedoch (steuerpflichtige Person / Ehemann / Person A / Gemeinschaft / Gesellschaft, $#0$. Anlage L)."};
    static const Paar row{amPunkt({"0900903"}), amPunkt({"0900913"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::L_Gewinn_100700077(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Gewinn/Ehefrau/L_Gewinn_100700077", kFehler, "100700077", "0900914",
                           "Auf der Anlage L wurde der Gewinn als Mitunternehmer einer Gesellschaft / Gemeinschaft / eines ähnlichen Modells im Sinne des § 15b EStG angegeben, die Angabe zu Gesellschaft, Finanzamt und Steuernummer fehlt jedoch (Ehefrau / Person B, $#0$. Anlage L)."};
    static const Paar row{amPunkt({"0900904"}), amPunkt({"0900914"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::L_Gewinn_100700229(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Gewinn/Ehefrau/L_Gewinn_100700229", kFehler, "100700229", "0900204",
                           "Es handelt sich um eine Einzelveranlagung, auf der Anlage L wurden jedoch für die Ehefrau / Person B Eintragungen vorgenommen."};
    // Field 0100801, picked through fields(..., 1, 1), is paired with 26 person B fields. The list
    // includes the B shares 0900204, 0900303, 0900404 and 0900504 and the B partnership fields of
    // the rules above. A new person B field is covered by this check only once it is added to this
    // list.
    static const Paar row{fields({"0100801"}, 1, 1), amPunkt({"0900204", "0900303", "0900404", "0900504", "0900702",
                                  "0900712", "0900602", "0900612", "0900904", "0900914", "0901002", "0901202", "0901604",
                                  "0901705", "0901303", "0901905", "0902003", "0902105", "0901602", "0901004", "0901504",
                                  "0902205", "0902308", "0901404", "0903714", "0903325"})};
    // The roles are swapped against the rules above. Here row.a is the field that must be absent
    // and row.b the fields of which any one present meets the condition.
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, noneOf(row.a), anyOf(row.b)));
}

// Rules 4001 to 4004 share gewinnOhneAnteil and differ only in rule data and field ids. Each
// checks one fiscal year's profit against its two shares.
void R_quor_10_2018::L_Gewinn_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Gewinn/L_Gewinn_1", kFehler, "4001", "0900202",
                           "Es wurde der Gewinn des im Veranlagungsjahr endenden Wirtschaftsjahres nach § 4 Absatz 1 EStG oder § 4 Absatz 3 EStG als Einzelunternehmer / der Gesellschaft / der Körperschaft / der Gemeinschaft angegeben, nicht jedoch der hiervon auf das Veranlagungsjahr entfallende Betrag ($#0$. Anlage L)."};
    // Profit 0900202, share A 0900203 and share B 0900204 are the same ids that L_Gewinn_100700031
    // checks from the shares' side.
    static const Anteile row{amPunkt({"0900202"}), amPunkt({"0900203"}), amPunkt({"0900204"})};
    gewinnOhneAnteil(ctx, index, rule, row);
}

void R_quor_10_2018::L_Gewinn_2(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Gewinn/L_Gewinn_2", kFehler, "4002", "0900301",
                           "Es wurde der Gewinn des im Veranlagungsjahr beginnenden Wirtschaftsjahres nach § 4 Absatz 1 EStG oder § 4 Absatz 3 EStG als Einzelunternehmer / der Gesellschaft / der Körperschaft / der Gemeinschaft angegeben, nicht jedoch der hiervon auf das Veranlagungsjahr entfallende Betrag ($#0$. Anlage L)."};
    static const Anteile row{amPunkt({"0900301"}), amPunkt({"0900302"}), amPunkt({"0900303"})};
    gewinnOhneAnteil(ctx, index, rule, row);
}

void R_quor_10_2018::L_Gewinn_3(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Gewinn/L_Gewinn_3", kFehler, "4003", "0900405",
                           "Es wurde der Gewinn des im Veranlagungsjahr endenden Wirtschaftsjahres nach § 13a EStG als Einzelunternehmer / der Gesellschaft / der Körperschaft / der Gemeinschaft angegeben, nicht jedoch der hiervon auf das Veranlagungsjahr entfallende Betrag ($#0$. Anlage L)."};
    static const Anteile row{amPunkt({"0900405"}), amPunkt({"0900403"}), amPunkt({"0900404"})};
    gewinnOhneAnteil(ctx, index, rule, row);
}

void R_quor_10_2018::L_Gewinn_4(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Gewinn/L_Gewinn_4", kFehler, "4004", "0900502",
                           "Es wurde der Gewinn des im Veranlagungsjahr beginnenden Wirtschaftsjahres nach § 13a EStG als Einzelunternehmer / der Gesellschaft / der Körperschaft / der Gemeinschaft angegeben, nicht jedoch der hiervon auf das Veranlagungsjahr entfallende Betrag ($#0$. Anlage L)."};
    static const Anteile row{amPunkt({"0900502"}), amPunkt({"0900503"}), amPunkt({"0900504"})};
    gewinnOhneAnteil(ctx, index, rule, row);
}

// The index parameter is unnamed and never read, so unlike the other rules here this one is not
// narrowed to the caller's instance.
void R_quor_10_2018::L_LaufendeVordrucknummerierung(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/L/Gewinn/L_LaufendeVordrucknummerierung", kFehler, "4020", "0900101",
                           "Die Anlage L wurde nicht korrekt fortlaufend durchnummeriert."};
    // declare is called before visit, as L_Tierhaltung_100700187 also does. The rules that go
    // through jeInstanz or gewinnOhneAnteil do not call it in this document.
    declare(ctx, rule);
    // numberingGap is asked with the form key "L" at the point onePoint() gives, not once per
    // Anlage L instance through kAnlageL.
    visit(ctx, onePoint(), rule, [&](const IterationState& p) { return holds(numberingGap(ctx, p, "L")); });
}

} // namespace quor_10_2018
