// Form G, profit: own and further businesses, profits by separate determination, co-entrepreneur
// shares and loss-allocation companies with their totals, the kinds of profit of line 15, and form G
// of person B in a single assessment.

#include "generated/quor_10_2018/rules/G_S_Zins/Gewinnanlagen.h"

namespace quor_10_2018 {

using namespace gewinnanlagen;

// Ignores the index vector and hands the whole check to einzelveranlagung with the form name "G";
// per its message, the rule concerns a form G for person B in a single assessment.
void R_quor_10_2018::G_Einzelveranlagung(MainValidatorController& ctx, const std::vector<int>&) {
    // The rule is a function-local static, so it is built on the first call and reused afterwards;
    // the same holds for every static List and TotalAndItems below, which the lambdas then capture
    // by reference.
    static const Rule rule{"/G/Gewinn/G_Einzelveranlagung", kFehler,
                           "1797", "0100801",
                           "Es handelt sich um eine Einzelveranlagung, daher darf für die Ehefrau / Person B keine Anlage G ausgefüllt werden."};
    einzelveranlagung(ctx, rule, "G");
}

void R_quor_10_2018::G_Gewerbebetrieb_Gewinn_10(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Gewinn/G_Gewerbebetrieb_Gewinn_10", kFehler,
                           "1833", "0800504",
                           "Bei der Einzelaufstellung zum Gewinn laut gesonderter Feststellung wurde der Gewinn angegeben, ohne Angabe des Betriebsfinanzamts und der Steuernummer ($#LfdNr.AnlageNBez$)."};
    // Both lists are built with the same i, r arguments, so the test pairs amount and tax office
    // row for row. A profit 0800504 in a row without 0800501 in that row is reported for that row,
    // whatever other rows hold.
    static const List gegeben = fields({"0800504"}, i, r);
    static const List fehlend = fields({"0800501"}, i, r);
    jeAnlage(ctx, index, rule, kZeilen99, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

void R_quor_10_2018::G_Gewerbebetrieb_Gewinn_11(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Gewinn/G_Gewerbebetrieb_Gewinn_11", kFehler,
                           "1835", "0800502",
                           "Die Summe der in der Einzelaufstellung erklärten Gewinne laut gesonderter Feststellung stimmt nicht mit der erklärten Summe Gewinn laut gesonderter Feststellung überein ($#LfdNr.AnlageNBez$)."};
    // The total 0800502 is read from row 1 only, and the items 0800504 from span(1, 99).
    static const TotalAndItems summe{field("0800502", i, 1), fields({"0800504"}, i, span(1, 99))};
    // kNe makes the comparison exact, so any difference counts. Rules 19 and 20 use kDiff5
    // instead.
    summeWeichtAb(ctx, index, rule, kZeile1, summe, kNe);
}

void R_quor_10_2018::G_Gewerbebetrieb_Gewinn_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Gewinn/G_Gewerbebetrieb_Gewinn_1", kFehler,
                           "1801", "0800301",
                           "Art des Gewerbes $#1$. Betrieb und der Gewinn (gegebenenfalls mit Wert \"0\") $#1$. Betrieb müssen gemeinsam angegeben werden ($#LfdNr.AnlageNBez$)."};
    // partlyOf selects rows where only one of type 0800301 and profit 0800302 is filled. A profit
    // of 0 counts as filled, which is why the message asks for an explicit 0.
    static const List paar = fields({"0800301", "0800302"}, i, r);
    jeAnlage(ctx, index, rule, kZeilen2, present(ctx, partlyOf(paar)));
}

void R_quor_10_2018::G_Gewerbebetrieb_Gewinn_3(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Gewinn/G_Gewerbebetrieb_Gewinn_3", kFehler,
                           "1807", "0800301",
                           "Es wurden Angaben zum $#1$. Betrieb getätigt, die Angabemöglichkeit zum $#1-1$. Betrieb wurde jedoch nicht verwendet ($#LfdNr.AnlageNBez$)."};
    static const List betrieb = fields({"0800301", "0800302"}, i, r);
    // rowAfterEmptyRow reports a row that holds data while the row before it has neither field,
    // e.g. the second business filled with the first left blank. The lambda only converts its
    // result with holds.
    jeAnlage(ctx, index, rule, kZeilen2,
             [&](const IterationState& p) { return holds(ctx.rowAfterEmptyRow(p, betrieb)); });
}

void R_quor_10_2018::G_Gewerbebetrieb_Gewinn_4(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Gewinn/G_Gewerbebetrieb_Gewinn_4", kFehler,
                           "1813", "0800401",
                           "Bei den weiteren Betrieben wurde die Art des Gewerbes angegeben, der Gewinn (gegebenenfalls mit Wert \"0\") wurde jedoch nicht erklärt ($#LfdNr.AnlageNBez$)."};
    // Only row 1 is tested. The error needs both 0800404 (row-1 item) and 0800402 (total) to be
    // missing, so a type given with just the total passes.
    static const List gegeben = fields({"0800401"}, i, 1);
    static const List fehlend = fields({"0800404", "0800402"}, i, 1);
    jeAnlage(ctx, index, rule, kZeile1, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

void R_quor_10_2018::G_Gewerbebetrieb_Gewinn_5(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Gewinn/G_Gewerbebetrieb_Gewinn_5", kFehler,
                           "1815", "0800402",
                           "Bei den weiteren Betrieben wurde der Gewinn angegeben, die Art des Gewerbes wurde jedoch nicht erklärt ($#LfdNr.AnlageNBez$)."};
    // Mirror of rule 4: the total 0800402 in row 1 without the row-1 type 0800401.
    static const List gegeben = fields({"0800402"}, i, 1);
    static const List fehlend = fields({"0800401"}, i, 1);
    jeAnlage(ctx, index, rule, kZeile1, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

void R_quor_10_2018::G_Gewerbebetrieb_Gewinn_6(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Gewinn/G_Gewerbebetrieb_Gewinn_6", kFehler,
                           "1817", "0800401",
                           "Bei den weiteren Betrieben wurde eine Einzelaufstellung vorgenommen. Bitte geben Sie beim ersten weiteren Betrieb den Gewinn (gegebenenfalls mit Wert \"0\") an ($#LfdNr.AnlageNBez$)."};
    static const List art = fields({"0800401"}, i, 1);
    static const List gewinn = fields({"0800404"}, i, 1);
    // The third list limits the rule to itemised entries. Without any type or profit in span(2,
    // 99), a missing row-1 profit is left to rule 4, which also accepts the total 0800402.
    static const List weitere = fields({"0800401", "0800404"}, i, span(2, 99));
    jeAnlage(ctx, index, rule, kZeile1, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, art)) && holds(ctx.nonePresent(p, gewinn)) && holds(ctx.anyPresent(p, weitere));
    });
}

void R_quor_10_2018::G_Gewerbebetrieb_Gewinn_7(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Gewinn/G_Gewerbebetrieb_Gewinn_7", kFehler,
                           "1823", "0800401",
                           "Art des Gewerbes weitere Betriebe und der Gewinn (gegebenenfalls mit Wert \"0\") für weitere Betriebe müssen gemeinsam angegeben werden ($#LfdNr.AnlageNBez$)."};
    static const List paar = fields({"0800401", "0800404"}, i, r);
    // Runs from row 2 onward only, because rules 4 and 6 cover row 1, where the total may take the
    // place of the row-1 profit.
    jeAnlage(ctx, index, rule, kAbZeile2, present(ctx, partlyOf(paar)));
}

void R_quor_10_2018::G_Gewerbebetrieb_Gewinn_8(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Gewinn/G_Gewerbebetrieb_Gewinn_8", kFehler,
                           "1825", "0800402",
                           "Die Summe der in der Einzelaufstellung erklärten Gewinne der weiteren Betriebe stimmt nicht mit der erklärten Summe Gewinn der weiteren Betriebe überein ($#LfdNr.AnlageNBez$)."};
    // Same total and item pairing as rule 11, but for the further businesses: 0800402 in row 1
    // against the 0800404 items.
    static const TotalAndItems summe{field("0800402", i, 1), fields({"0800404"}, i, span(1, 99))};
    summeWeichtAb(ctx, index, rule, kZeile1, summe, kNe);
}

void R_quor_10_2018::G_Gewerbebetrieb_Gewinn_9(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Gewinn/G_Gewerbebetrieb_Gewinn_9", kFehler,
                           "1821", "0800502",
                           "Gewinn laut gesonderter Feststellung angegeben, ohne Angabe des Betriebsfinanzamts und der Steuernummer ($#LfdNr.AnlageNBez$)."};
    // Row 1 only, so a 0800501 entered in a later row does not clear this check. Rule 16, by
    // contrast, accepts 0800901 in any row.
    static const List gegeben = fields({"0800502"}, i, 1);
    static const List fehlend = fields({"0800501"}, i, 1);
    jeAnlage(ctx, index, rule, kZeile1, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

void R_quor_10_2018::G_Einkuenfte_2470(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Gewinn/G_Einkuenfte_2470", kFehler,
                           "2470", "0800404",
                           "Es wurden Einzelbeträge zum Gewinn aus weiteren Betrieben angegeben, der sich aus diesen Einzelbeträgen ergebende Gewinn aus weiteren Betrieben wurde jedoch nicht erklärt ($#LfdNr.AnlageNBez$)."};
    // ohneSumme receives the same TotalAndItems as rule 8. Per the message, this rule reports
    // items given without the total 0800402, while rule 8 compares a given total.
    static const TotalAndItems summe{field("0800402", i, 1), fields({"0800404"}, i, span(1, 99))};
    ohneSumme(ctx, index, rule, kZeile1, summe);
}

void R_quor_10_2018::G_Einkuenfte_2472(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Gewinn/G_Einkuenfte_2472", kFehler,
                           "2472", "0800504",
                           "Es wurden Einzelbeträge zum Gewinn laut gesonderter Feststellung angegeben, der sich aus diesen Einzelbeträgen ergebende Gewinn laut gesonderter Feststellung wurde jedoch nicht erklärt ($#LfdNr.AnlageNBez$)."};
    // The four 247x rules differ only in their field ids. Each puts its total in row 1 and its
    // items over span(1, 99).
    static const TotalAndItems summe{field("0800502", i, 1), fields({"0800504"}, i, span(1, 99))};
    ohneSumme(ctx, index, rule, kZeile1, summe);
}

void R_quor_10_2018::G_Einkuenfte_2474(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Gewinn/G_Einkuenfte_2474", kFehler,
                           "2474", "0800906",
                           "Es wurden Einzelbeträge zum Gewinn als Mitunternehmer (weitere Beteiligungen) angegeben, der sich aus diesen Einzelbeträgen ergebende Gewinn als Mitunternehmer (weitere Beteiligungen) wurde jedoch nicht erklärt ($#LfdNr.AnlageNBez$)."};
    static const TotalAndItems summe{field("0800902", i, 1), fields({"0800906"}, i, span(1, 99))};
    ohneSumme(ctx, index, rule, kZeile1, summe);
}

void R_quor_10_2018::G_Einkuenfte_2476(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Gewinn/G_Einkuenfte_2476", kFehler,
                           "2476", "0801006",
                           "Es wurden Einzelbeträge zum Gewinn beziehungsweise Verlust aus Verlustzuweisungsgesellschaften / ähnlichen Modellen angegeben, der sich aus diesen Einzelbeträgen ergebende Gewinn beziehungsweise Verlust wurde jedoch nicht erklärt ($#LfdNr.AnlageNBez$)."};
    static const TotalAndItems summe{field("0801002", i, 1), fields({"0801006"}, i, span(1, 99))};
    ohneSumme(ctx, index, rule, kZeile1, summe);
}

void R_quor_10_2018::G_Gewerbebetrieb_Gewinn_100800001(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Gewinn/G_Gewerbebetrieb_Gewinn_100800001", kFehler,
                           "100800001", "0801404",
                           "Die Art des in den Gewinnen aus Gewerbebetrieb enthaltenen Gewinns, der gemäß § 5a EStG ermittelt wurde, beziehungsweise die Art der enthaltenen Einkünfte aus einem verpachteten / ruhenden Betrieb im Sinne des § 16 Absatz 3b EStG und die Höhe des Gewinnes sind gemeinsam anzugeben ($#LfdNr.AnlageNBez$)."};
    // Row 1 only: the kind 0801404 and the amount 0801405 must be filled together. Rules
    // 100800004, 100800005 and 100800007 repeat this for their own pairs.
    static const List paar = fields({"0801404", "0801405"}, i, 1);
    jeAnlage(ctx, index, rule, kZeile1, present(ctx, partlyOf(paar)));
}

void R_quor_10_2018::G_Gewerbebetrieb_Gewinn_100800004(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Gewinn/G_Gewerbebetrieb_Gewinn_100800004", kFehler,
                           "100800004", "0801406",
                           "Die Art der in den Gewinnen aus Gewerbebetrieb enthaltenen Gewinne aus Holznutzungen, die den ermäßigten Steuersätzen des § 34b EStG unterworfen werden sollen (§ 34b Absatz 1 EStG in Verbindung mit Absatz 3 Nummer 2 EStG), und der Gewinn sind gemeinsam anzugeben ($#LfdNr.AnlageNBez$)."};
    static const List paar = fields({"0801406", "0801407"}, i, 1);
    jeAnlage(ctx, index, rule, kZeile1, present(ctx, partlyOf(paar)));
}

void R_quor_10_2018::G_Gewerbebetrieb_Gewinn_100800005(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Gewinn/G_Gewerbebetrieb_Gewinn_100800005", kFehler,
                           "100800005", "0801408",
                           "Die Art der in den Gewinnen aus Gewerbebetrieb enthaltenen Gewinne aus Holznutzungen, die den ermäßigten Steuersätzen des § 34b EStG unterworfen werden sollen (§ 34b Absatz 1 EStG in Verbindung mit Absatz 3 Nummer 1 EStG), und der Gewinn sind gemeinsam anzugeben ($#LfdNr.AnlageNBez$)."};
    static const List paar = fields({"0801408", "0801409"}, i, 1);
    jeAnlage(ctx, index, rule, kZeile1, present(ctx, partlyOf(paar)));
}

void R_quor_10_2018::G_Gewerbebetrieb_Gewinn_100800007(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Gewinn/G_Gewerbebetrieb_Gewinn_100800007", kFehler,
                           "100800007", "0801412",
                           "Die Art der in den Gewinnen aus Gewerbebetrieb enthaltenen Gewinne aus Holznutzungen, die den ermäßigten Steuersätzen des § 34b EStG unterworfen werden sollen (Kalamitätsnutzungen bei Einschlagsbeschränkung, § 34b Absatz 1 Nummer 2 EStG in Verbindung mit Absatz 3 Nummer 2 EStG in Verbindung mit § 5 Absatz 1 FSchAusglG), und der Gewinn sind gemeinsam anzugeben ($#LfdNr.AnlageNBez$)."};
    static const List paar = fields({"0801412", "0801413"}, i, 1);
    jeAnlage(ctx, index, rule, kZeile1, present(ctx, partlyOf(paar)));
}

void R_quor_10_2018::G_Gewerbebetrieb_Gewinn_12(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Gewinn/G_Gewerbebetrieb_Gewinn_12", kFehler,
                           "1831", "0800602",
                           "Gewinn als Mitunternehmer (1.) angegeben, ohne Angabe des Betriebsfinanzamts und der Steuernummer ($#LfdNr.AnlageNBez$)."};
    // Checked over kZeilen9 with both lists built from i, r, whereas rules 15 and 18 run over
    // kZeilen99.
    static const List gegeben = fields({"0800602"}, i, r);
    static const List fehlend = fields({"0800601"}, i, r);
    jeAnlage(ctx, index, rule, kZeilen9, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

void R_quor_10_2018::G_Gewerbebetrieb_Gewinn_15(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Gewinn/G_Gewerbebetrieb_Gewinn_15", kFehler,
                           "2020", "0800906",
                           "Gewinn als Mitunternehmer angegeben, ohne Angabe des Betriebsfinanzamts und der Steuernummer ($#LfdNr.AnlageNBez$)."};
    // Item counterpart of rule 16: a profit 0800906 is reported in any row whose 0800901 is empty.
    static const List gegeben = fields({"0800906"}, i, r);
    static const List fehlend = fields({"0800901"}, i, r);
    jeAnlage(ctx, index, rule, kZeilen99, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

void R_quor_10_2018::G_Gewerbebetrieb_Gewinn_16(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Gewinn/G_Gewerbebetrieb_Gewinn_16", kFehler,
                           "1876", "0800902",
                           "Gewinn als Mitunternehmer (Summe weitere Beteiligungen) angegeben, ohne Angabe des Betriebsfinanzamts und der Steuernummer ($#LfdNr.AnlageNBez$)."};
    static const List gegeben = fields({"0800902"}, i, 1);
    // The tax-office list covers span(1, 99), and noneOf needs all of those fields empty. A single
    // 0800901 in any row is therefore enough to clear the total 0800902.
    static const List fehlend = fields({"0800901"}, i, span(1, 99));
    jeAnlage(ctx, index, rule, kZeile1, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

void R_quor_10_2018::G_Gewerbebetrieb_Gewinn_17(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Gewinn/G_Gewerbebetrieb_Gewinn_17", kFehler,
                           "1897", "0801002",
                           "Gewinn beziehungsweise Verlust aus Verlustzuweisungsgesellschaften / ähnlichen Modellen (Summe) angegeben, ohne Angabe des Betriebsfinanzamts und der Steuernummer ($#LfdNr.AnlageNBez$)."};
    static const List gegeben = fields({"0801002"}, i, 1);
    // As in rule 16, one 0801001 in any row clears the total 0801002.
    static const List fehlend = fields({"0801001"}, i, span(1, 99));
    jeAnlage(ctx, index, rule, kZeile1, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

void R_quor_10_2018::G_Gewerbebetrieb_Gewinn_18(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Gewinn/G_Gewerbebetrieb_Gewinn_18", kFehler,
                           "2081", "0801006",
                           "Gewinn beziehungsweise Verlust aus Verlustzuweisungsgesellschaften / ähnlichen Modellen (Einzelbetrag) angegeben, ohne Angabe des Betriebsfinanzamts und der Steuernummer ($#LfdNr.AnlageNBez$)."};
    // Row-paired counterpart of rule 17, for the single amounts 0801006.
    static const List gegeben = fields({"0801006"}, i, r);
    static const List fehlend = fields({"0801001"}, i, r);
    jeAnlage(ctx, index, rule, kZeilen99, present(ctx, allOf(gegeben), noneOf(fehlend)));
}

void R_quor_10_2018::G_Gewerbebetrieb_Gewinn_19(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Gewinn/G_Gewerbebetrieb_Gewinn_19", kFehler,
                           "2019", "0800902",
                           "Die angegebene Summe des Gewinns als Mitunternehmer (weitere Beteiligungen) stimmt nicht mit der sich rechnerisch ergebenden Summe der erklärten Einzelbeträge überein ($#LfdNr.AnlageNBez$)."};
    // The comparison is written inline here rather than through summeWeichtAb. summe.total is the
    // list used for the presence test, and summe.totalField is the template read as a number.
    static const TotalAndItems summe{field("0800902", i, 1), fields({"0800906"}, i, span(1, 99))};
    jeAnlage(ctx, index, rule, kZeile1, [&](const IterationState& p) {
        // Returns false unless the total and at least one item are present. A missing total is the
        // case of rule 2474, and with no items there is nothing to compare.
        if (!holds(ctx.allPresent(p, summe.total)) || !holds(ctx.anyPresent(p, summe.items))) return false;
        // getSumme adds the 0800906 values over the whole item list.
        const ZRVRationalNumber einzelbetraege = ctx.getSumme(p, summe.items);
        const ZRVRationalNumber angegeben = ctx.getNumber(p, summe.totalField);
        // The lambda returns the comparison result, so kDiff5 decides when the declared total
        // counts as a mismatch; a true result means the point is reported.
        return holds(ctx.compareNumbers(kDiff5, einzelbetraege, angegeben));
    });
}

void R_quor_10_2018::G_Gewerbebetrieb_Gewinn_20(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/G/Gewinn/G_Gewerbebetrieb_Gewinn_20", kFehler,
                           "1858", "0801002",
                           "Die angegebene Summe des Gewinns beziehungsweise Verlustes aus Verlustzuweisungsgesellschaften / ähnlichen Modellen stimmt nicht mit der sich rechnerisch ergebenden Summe der erklärten Einzelbeträge überein ($#LfdNr.AnlageNBez$)."};
    static const TotalAndItems summe{field("0801002", i, 1), fields({"0801006"}, i, span(1, 99))};
    // Passes kDiff5 like rule 19, while every other summeWeichtAb call in these rules passes kNe.
    summeWeichtAb(ctx, index, rule, kZeile1, summe, kDiff5);
}

} // namespace quor_10_2018
