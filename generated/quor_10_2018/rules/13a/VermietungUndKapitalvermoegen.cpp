// Rental income and capital income of form 13a: totals against their components, the taxable part
// of partly tax-exempt income, and the transfers into the profit by average rates.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/13a/Familien.h"

namespace quor_10_2018 {

using namespace durchschnittssatz;

// Flags a return where the total rental income from business assets, 2947101, is entered while all
// three of its components (2946801, 2946901 and 2947001) are empty. The same three components
// appear in 102210091 and 102210119, so a change to one list has to be made in all three.
void R_quor_10_2018::Regel_13a_2015_102210090(MainValidatorController& ctx, const std::vector<int>& index) {
    // The Rule and the field lists are function-local statics, built on the first call and reused
    // on later ones, so they must not depend on ctx or index. The fourth argument names the field
    // the error is reported on. Here that is the first component, 2946801, not the total 2947101
    // whose presence triggers the rule.
    static const Rule rule{"/13a/Gewinnermittlung/Vermietung_und_Verpachtung/Regel_13a_2015_102210090", kFehler, "102210090", "2946801",
                           "Es wurden Angaben zu den Einnahmen aus Vermietung und Verpachtung von Wirtschaftsgütern des land- und forstwirtschaftlichen Betriebsvermögens gemacht, es fehlen jedoch die Angaben der einzelnen Beträge, aus denen sich diese Summe zusammensetzt."};
    // OhneGrundlage keeps the stated field in angabe and the fields it rests on in grundlagen. The
    // next line reads both members: allOf over angabe and noneOf over grundlagen are passed to
    // present as two conditions.
    static const OhneGrundlage zeile{felder({"2947101"}), felder({"2946801", "2946901", "2947001"})};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

// Compares the total 2947101 with the sum of its three components. For example, components of 100,
// 250 and 50 add up to 400, so an entered total of 450 deviates and is reported on 2947101.
void R_quor_10_2018::Regel_13a_2015_102210091(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Vermietung_und_Verpachtung/Regel_13a_2015_102210091", kFehler, "102210091", "2947101",
                           "Die sich rechnerisch ergebende Summe der einzelnen Einnahmen aus Vermietung und Verpachtung von Wirtschaftsgütern des Betriebsvermögens stimmt nicht mit der angegebenen Summe überein."};
    // The total and items are the same as in 102210119, which covers the case where the items are
    // entered but the total is not.
    static const TotalAndItems zeile{feld("2947101"), felder({"2946801", "2946901", "2947001"})};
    summeWeichtAb(ctx, index, rule, zeile);
}

// Links the total 2947101 to its transfer 2948001 into the profit by average rates. partlyOf over
// the pair targets a form where one of the two is filled and the other is not, in either
// direction, as the message says.
void R_quor_10_2018::Regel_13a_2015_102210092(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Vermietung_und_Verpachtung/Regel_13a_2015_102210092", kFehler, "102210092", "2947101",
                           "Es wurden die Einnahmen aus Vermietung und Verpachtung von Wirtschaftsgütern des land- und forstwirtschaftlichen Betriebsvermögens angegeben, jedoch nicht in die Ermittlung des Gewinns nach Durchschnittssätzen übernommen, oder umgekehrt."};
    static const List zusammen = felder({"2947101", "2948001"});
    jeFormular(ctx, index, rule, present(ctx, partlyOf(zusammen)));
}

// 102210092 covers the case where only one of the two fields is entered; this rule compares their
// values.
void R_quor_10_2018::Regel_13a_2015_102210093(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Vermietung_und_Verpachtung/Regel_13a_2015_102210093", kFehler, "102210093", "2948001",
                           "Die ermittelten Einnahmen aus Vermietung und Verpachtung von Wirtschaftsgütern des land- und forstwirtschaftlichen Betriebsvermögens stimmen nicht mit dem Einnahmen aus Vermietung und Verpachtung von Wirtschaftsgütern des land- und forstwirtschaftlichen Betriebsvermögens bei der Ermittlung des Gewinns nach Durchschnittssätzen überein."};
    // gleich takes the transferred field 2948001 first, which is also the field the Rule names for
    // reporting. The computed total 2947101 is the value it is compared against.
    static const Abgleich zeile = gleich("2948001", "2947101");
    ergebnisWeichtAb(ctx, index, rule, zeile);
}

// Is the reverse of 102210090: components of rental income are entered but the total 2947101 is
// missing, and the error is reported on the total itself.
void R_quor_10_2018::Regel_13a_2015_102210119(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Vermietung_und_Verpachtung/Regel_13a_2015_102210119", kFehler, "102210119", "2947101",
                           "Es wurden Angaben zu den einzelnen Einnahmen aus Vermietung und Verpachtung von Wirtschaftsgütern des Betriebsvermögen gemacht, die Summe der Einnahmen aus Vermietung und Verpachtung von Wirtschaftsgütern des land- und forstwirtschaftlichen Betriebsvermögens fehlt jedoch."};
    static const TotalAndItems zeile{feld("2947101"), felder({"2946801", "2946901", "2947001"})};
    teileOhneErgebnis(ctx, index, rule, zeile);
}

// Has the same shape as 102210090, applied to capital income that is partly exempt. The taxable
// part 2947302 is entered while both the full amount 2947201 and the exempt part 2947301 are
// empty, and the error is reported on 2947201.
void R_quor_10_2018::Regel_13a_2015_102210094(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Kapitalvermoegen/Regel_13a_2015_102210094", kFehler, "102210094", "2947201",
                           "Es wurden Angaben zum steuerpflichtigen Teil der Einnahmen aus Kapitalvermögen gemacht, soweit sie zu den Einkünften aus Land- und Forstwirtschaft gehören, es fehlen jedoch die Angaben der einzelnen Beträge, aus denen sich der steuerpflichtige Teil errechnet."};
    static const OhneGrundlage zeile{felder({"2947302"}), felder({"2947201", "2947301"})};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

// The full amount 2947201 and its exempt part 2947301 must be entered together. partlyOf flags a
// form with only one of the two; a form with neither passes.
void R_quor_10_2018::Regel_13a_2015_102210095(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Kapitalvermoegen/Regel_13a_2015_102210095", kFehler, "102210095", "2947201",
                           "Die Einnahmen aus Kapitalvermögen, die nach § 3 Nummer 40 EStG beziehungsweise § 8b KStG (teilweise) steuerfrei sind (Eintrag in voller Höhe) und der nach § 3 Nummer 40 EStG beziehungsweise § 8b KStG steuerfreie Teil dieser Einnahmen sind gemeinsam einzugeben."};
    static const List zusammen = felder({"2947201", "2947301"});
    jeFormular(ctx, index, rule, present(ctx, partlyOf(zusammen)));
}

// Builds the expected taxable part from two terms, wert of 2947201 and abzug of 2947301, which the
// message calls their difference. For example, a full amount of 1000 and an exempt part of 400
// give 600, so a declared 2947302 of 650 deviates.
void R_quor_10_2018::Regel_13a_2015_102210096(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Kapitalvermoegen/Regel_13a_2015_102210096", kFehler, "102210096", "2947302",
                           "Die rechnerische Differenz zwischen den erklärten Einnahmen aus Kapitalvermögen, die nach § 3 Nummer 40 EStG beziehungsweise § 8b KStG (teilweise) steuerfrei sind (Eintrag in voller Höhe) und dem nach § 3 Nummer 40 EStG beziehungsweise § 8b KStG steuerfreien Teil weicht von dem erklärten Betrag des steuerpflichtigen Teils ab."};
    // Unlike the gleich shortcut in 102210093 and 102210100, this Abgleich spells out four parts:
    // the result field, Teile::Alle, the input fields, and the terms that combine them. The input
    // list names the same two fields as the terms.
    static const Abgleich zeile{felder({"2947302"}), Teile::Alle, felder({"2947201", "2947301"}),
                                {wert("2947201"), abzug("2947301")}};
    ergebnisWeichtAb(ctx, index, rule, zeile);
}

// Moves one level up. The capital income belonging to the farm, 2947501, is made up of the taxable
// part 2947302 and 2947401. This rule flags 2947501 when both of these are empty, and reports on
// 2947302.
void R_quor_10_2018::Regel_13a_2015_102210097(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Kapitalvermoegen/Regel_13a_2015_102210097", kFehler, "102210097", "2947302",
                           "Es wurden Angaben zu den Einnahmen aus Kapitalvermögen gemacht, soweit sie zu den Einkünften aus Land- und Forstwirtschaft gehören, es fehlen jedoch die Angaben der einzelnen Beträge, aus denen sich diese Summe zusammensetzt."};
    static const OhneGrundlage zeile{felder({"2947501"}), felder({"2947302", "2947401"})};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

// Sums the taxable part 2947302 and 2947401. Traced through the chain: a full amount of 1000 less
// an exempt part of 400 gives 600, and adding 150 in 2947401 gives 750, which 2947501 must equal.
void R_quor_10_2018::Regel_13a_2015_102210098(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Kapitalvermoegen/Regel_13a_2015_102210098", kFehler, "102210098", "2947501",
                           "Die sich rechnerisch ergebende Summe der einzelnen Einnahmen aus Kapitalvermögen, soweit zum land- und forstwirtschaftlichen Betrieb gehörend, stimmt nicht mit der angegebenen Summe überein."};
    static const TotalAndItems zeile{feld("2947501"), felder({"2947302", "2947401"})};
    summeWeichtAb(ctx, index, rule, zeile);
}

// Does for capital income what 102210092 does for rent: 2947501 and its transfer 2948101 must
// either both be entered or both be empty.
void R_quor_10_2018::Regel_13a_2015_102210099(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Kapitalvermoegen/Regel_13a_2015_102210099", kFehler, "102210099", "2947501",
                           "Es wurden die Einnahmen aus Kapitalvermögen, soweit zum land- und forstwirtschaftlichen Betrieb gehörend angegeben, jedoch nicht in die Ermittlung des Gewinns nach Durchschnittssätzen übernommen, oder umgekehrt."};
    static const List zusammen = felder({"2947501", "2948101"});
    jeFormular(ctx, index, rule, present(ctx, partlyOf(zusammen)));
}

// Compares the value of the transfer 2948101 with 2947501. Continuing the example, 2948101 must
// then be 750; the error is reported on 2948101, the first argument of gleich.
void R_quor_10_2018::Regel_13a_2015_102210100(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Kapitalvermoegen/Regel_13a_2015_102210100", kFehler, "102210100", "2948101",
                           "Die ermittelten Einnahmen aus Kapitalvermögen, soweit zum land- und forstwirtschaftlichen Betrieb gehörend, stimmen nicht mit den Einnahmen aus Kapitalvermögen (soweit zum land- und forstwirtschaftlichen Betrieb gehörend) bei der Ermittlung des Gewinns nach Durchschnittssätzen überein."};
    static const Abgleich zeile = gleich("2948101", "2947501");
    ergebnisWeichtAb(ctx, index, rule, zeile);
}

// Flags the total 2947501 as missing while 2947302 or 2947401 is entered. It uses the same total
// and items as 102210098, so those lists have to be kept in step.
void R_quor_10_2018::Regel_13a_2015_102210120(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Kapitalvermoegen/Regel_13a_2015_102210120", kFehler, "102210120", "2947501",
                           "Es wurden Angaben zu den Einnahmen aus Kapitalvermögen (soweit zum land- und forstwirtschaftlichen Vermögen gehörend) gemacht, die Summe der Einnahmen aus Kapitalvermögen, soweit sie zu den Einkünften aus Land- und Forstwirtschaft gehören, fehlt jedoch."};
    static const TotalAndItems zeile{feld("2947501"), felder({"2947302", "2947401"})};
    teileOhneErgebnis(ctx, index, rule, zeile);
}

// Treats the taxable part 2947302 as the result of the full amount and the exempt part. If 2947201
// or 2947301 is entered while 2947302 is empty, the rule reports on 2947302. 102210094 covers the
// opposite case.
void R_quor_10_2018::Regel_13a_2016_102210128(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/13a/Gewinnermittlung/Kapitalvermoegen/Regel_13a_2016_102210128", kFehler, "102210128", "2947302",
                           "Es wurden Angaben zu Einnahmen aus Kapitalvermögen, die nach § 3 Nummer 40 EStG oder § 8b KStG (teilweise) steuerfrei sind (Eintrag in voller Höhe) beziehungsweise dem nach § 3 Nummer 40 EStG oder § 8b KStG steuerfreien Teil dieser Einnahmen gemacht, jedoch erfolgte keine Angabe zum steuerpflichtigen Teil der Einnahmen."};
    // The items here are the two fields that 102210096 combines as wert and abzug rather than as a
    // sum. This rule is about the result field being absent.
    static const TotalAndItems zeile{feld("2947302"), felder({"2947201", "2947301"})};
    teileOhneErgebnis(ctx, index, rule, zeile);
}

} // namespace quor_10_2018
