// Standard operating expenses of form WB: the choice of actual expenses and the choices of
// standard amounts exclude each other's entries; each choice comes with its entries and each
// entry with its choice; the area of the cultivation standard equals the yielding vine area; each
// EUR amount equals its rate times litres or area to within 1.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/L/Familien.h"

namespace quor_10_2018 {

using namespace kit;
using namespace landwirtschaft;

namespace {

// The actual-expense entries, the choice first.
const List& tatsaechliche() {
    // Twenty fields. 1503907 is the actual-expense choice itself, so 074 and 079, which apply
    // anyOf over this whole list, also fire when that choice is ticked together with a
    // standard-amount choice. In that case 073 fires from the other side as well.
    static const List felder = amPunkt({"1503907", "1504007", "1504008", "1504009", "1503501", "1503502", "1503503",
                                        "1503601", "1503602", "1503603", "1503405", "1503406", "1503407", "1503904",
                                        "1503905", "1503906", "1504102", "1504101", "1504201", "1504706"});
    // Returns the function-local static by reference. It is built on the first call, shared by
    // every caller and lives until program end.
    return felder;
}

// The standard-amount entries with both choices.
const List& richtbetraege() {
    // Thirteen fields: the cultivation choice 1504804 with its rate, area and expenses 1504805 to
    // 1504807, the production choice 1504903, and the eight fields of mengen(). In this file only
    // 073 uses this list.
    static const List felder = amPunkt({"1504804", "1504805", "1504806", "1504807", "1504903", "1505005", "1505006",
                                        "1505102", "1505103", "1505201", "1505202", "1505302", "1505303"});
    return felder;
}

// Litres and EUR of the four stages of production.
const List& mengen() {
    // Litres then EUR for each stage: must 1505005/1505006, cask wine 1505102/1505103, 1-litre
    // bottles 1505201/1505202, 0.75-litre bottles 1505302/1505303. Rules 088 to 099 check each
    // pair and its rate.
    static const List felder = amPunkt({"1505005", "1505006", "1505102", "1505103", "1505201", "1505202", "1505302",
                                        "1505303"});
    return felder;
}

// The expenses of the cultivation standard and its two factors, rate per hectare and area.
struct Bebauung {
    // Single identifiers, read with getNumber for the arithmetic in bebauungWeichtAb.
    RtIdentifierTemplate ausgaben, satz, flaeche;
    // The same fields as lists, for the presence tests: the expenses alone, and rate with area.
    List ausgabenListe, faktoren;
    // Members are initialised in declaration order, which the initialiser list follows. The same
    // three strings feed both the identifiers and the lists, so the two views name the same
    // fields. 085 and 087 pass expenses 1504807, rate 1504805 and area 1504806.
    Bebauung(const char* e, const char* s, const char* f)
        : ausgaben(feld(e)), satz(feld(s)), flaeche(feld(f)), ausgabenListe(amPunkt({e})), faktoren(amPunkt({s, f})) {}
};

// allPresent(expenses); partlyPresent(rate, area).
void faktorFehlt(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, const Bebauung& row) {
    // The predicate holds ctx and row by reference. row is the caller's function-local static
    // Bebauung, so it outlives the call. A true result is the case the message of 085 describes.
    jeInstanz(ctx, index, rule, kAnlageWB, [&](const IterationState& p) {
        // && evaluates left to right and stops at the first false, so partlyPresent is consulted
        // only where the expenses are filled.
        return holds(ctx.allPresent(p, row.ausgabenListe)) && holds(ctx.partlyPresent(p, row.faktoren));
    });
}

// allPresent(expenses); anyPresent(rate, area); expenses differ by more than 1 from rate x area
// x 0.0001 (square metres to hectares), the product formed left to right.
void bebauungWeichtAb(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                      const Bebauung& row) {
    // Built once from the decimal string. It turns rate per hectare times square metres into EUR,
    // since one hectare has 10000 square metres.
    static const ZRVRationalNumber proQuadratmeter("0.0001");
    jeInstanz(ctx, index, rule, kAnlageWB, [&](const IterationState& p) {
        // Worked example: a rate of 3000 EUR/ha and an area of 25000 m² give 3000 × 25000 =
        // 75,000,000, times 0.0001 = 7500 EUR. An entry of 7500.80 passes, while 7502 differs by 2
        // and is reported.
        return holds(ctx.allPresent(p, row.ausgabenListe)) && holds(ctx.anyPresent(p, row.faktoren)) &&
               holds(ctx.compareNumbers(kDiff1, ctx.getNumber(p, row.ausgaben),
                                        ctx.getNumber(p, row.satz) * ctx.getNumber(p, row.flaeche) * proQuadratmeter));
    });
}

} // namespace

void R_quor_10_2018::Regel_WB_2016_100180073(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Richtbetraege_Betriebsausgaben/Regel_WB_2016_100180073", kFehler, "100180073", "1503907",
                           "Es wurde angegeben, dass unwiderruflich die tatsächlichen Betriebsausgaben geltend gemacht werden, jedoch wurden auch Angaben bei den Richtbeträgen für die Betriebsausgaben gemacht."};
    // 100180073 reports the actual-expense choice 1503907 together with any of the thirteen
    // standard-amount fields. 074 and 079 check the same conflict from the standard side.
    static const Paar row{amPunkt({"1503907"}), richtbetraege()};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, allOf(row.a), anyOf(row.b)));
}

void R_quor_10_2018::Regel_WB_2016_100180074(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Richtbetraege_Betriebsausgaben/Regel_WB_2016_100180074", kFehler, "100180074", "1504804",
                           "Es wurden Angaben zu Richtbeträgen für die Betriebsausgaben (Richtbetrag für die Bebauung im Wirtschaftsjahr 2018 / 2019 - Kosten der Traubenerzeugung einschließlich des Transports zur Kelter, zur Erzeugergemeinschaft, zur Genossenschaft oder zum Handelsbetrieb) gemacht, gleichzeitig jedoch auch Angaben zu tatsächlichen Betriebsausgaben ($#0$. Anlage Weinbau)."};
    // Cultivation choice 1504804 with anyOf over tatsaechliche(). 079 does the same for the
    // production choice 1504903.
    static const Paar row{amPunkt({"1504804"}), tatsaechliche()};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, allOf(row.a), anyOf(row.b)));
}

void R_quor_10_2018::Regel_WB_2016_100180075(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Richtbetraege_Betriebsausgaben/Regel_WB_2016_100180075", kFehler, "100180075", "1504804",
                           "Es wurde ausgewählt, dass für die Ertragsrebfläche laut Zeile 9 der Bebauungskosten-Richtbetrag anzusetzen ist, jedoch wurden keine weiteren Angaben gemacht ($#0$. Anlage Weinbau)."};
    // 075 and 076 bind the cultivation choice to its entries. 075 reports the choice with none of
    // rate, area or expenses; 076 reports any of them without the choice.
    static const Paar row{amPunkt({"1504804"}), amPunkt({"1504805", "1504806", "1504807"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_WB_2016_100180076(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Richtbetraege_Betriebsausgaben/Regel_WB_2016_100180076", kFehler, "100180076", "1504804",
                           "Es wurden Angaben zum Richtbetrag in EUR / ha, zur Weinbaufläche beziehungsweise den Betriebsausgaben gemacht, jedoch wurde nicht ausgewählt, dass für die Ertragsrebfläche laut Zeile 9 der Bebauungskosten-Richtbetrag anzusetzen ist ($#0$. Anlage Weinbau)."};
    // Same Paar as 075, with noneOf and anyOf swapped.
    static const Paar row{amPunkt({"1504804"}), amPunkt({"1504805", "1504806", "1504807"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, noneOf(row.a), anyOf(row.b)));
}

void R_quor_10_2018::Regel_WB_2016_100180077(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Richtbetraege_Betriebsausgaben/Regel_WB_2016_100180077", kFehler, "100180077", "1504806",
                           "Es wurden Angaben zu den Weinbauflächen beim Richtbetrag für die Bebauung im Wirtschaftsjahr 2018 / 2019 gemacht, jedoch keine Angaben zu den verbleibenden Ertragsflächen laut Zeile 9 ($#0$. Anlage Weinbau)."};
    static const Paar row{amPunkt({"1504806"}), amPunkt({"1500501"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_WB_2016_100180078(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Richtbetraege_Betriebsausgaben/Regel_WB_2016_100180078", kFehler, "100180078", "1504806",
                           "Es wurden sowohl Angaben zu den Weinbauflächen beim Richtbetrag für die Bebauung im Wirtschaftsjahr 2018 / 2019, als auch Angaben zu den verbleibenden Ertragsflächen laut Zeile 9 gemacht; jedoch stimmen die beiden Werte nicht überein ($#0$. Anlage Weinbau)."};
    // Gleich names 1504806 first. An area of 25000 used in the product of 087 passes this rule
    // only if 1500501 also holds 25000.
    static const Gleich row{"1504806", "1500501"};
    wertWeichtAb(ctx, index, rule, kAnlageWB, row);
}

void R_quor_10_2018::Regel_WB_2016_100180079(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Richtbetraege_Betriebsausgaben/Regel_WB_2016_100180079", kFehler, "100180079", "1504903",
                           "Es wurden Angaben zu Richtbeträgen für die Betriebsausgaben nur bei Most-, Fass- und Flaschenweinerzeugung (für Ausbau- und Vertriebskosten im Wirtschaftsjahr 2018 / 2019) gemacht, gleichzeitig jedoch auch Angaben zu tatsächlichen Betriebsausgaben ($#0$. Anlage Weinbau)."};
    // Production choice with any actual-expense entry; the counterpart of 074.
    static const Paar row{amPunkt({"1504903"}), tatsaechliche()};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, allOf(row.a), anyOf(row.b)));
}

void R_quor_10_2018::Regel_WB_2016_100180080(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Richtbetraege_Betriebsausgaben/Regel_WB_2016_100180080", kFehler, "100180080", "1504903",
                           "Richtbeträge für die Betriebsausgaben nur bei Most-, Fass- und Flaschenweinerzeugung: Richtbetrag für Ausbau- und Vertriebskosten im Wirtschaftsjahr 2018 / 2019: Es wurde ausgewählt, dass für die im Wirtschaftsjahr selbst erzeugten Mengen die Richtbeträge angesetzt werden sollen, es fehlen jedoch weitere Angaben ($#0$. Anlage Weinbau)."};
    // 080 and 081 bind the production choice 1504903 to the eight fields of mengen(). 080 reports
    // the choice with none of them filled; 081 reports any filled without the choice.
    static const Paar row{amPunkt({"1504903"}), mengen()};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_WB_2016_100180081(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Richtbetraege_Betriebsausgaben/Regel_WB_2016_100180081", kFehler, "100180081", "1504903",
                           "Richtbeträge für die Betriebsausgaben nur bei Most-, Fass- und Flaschenweinerzeugung: Richtbetrag für Ausbau- und Vertriebskosten im Wirtschaftsjahr 2018 / 2019: Es wurden Angaben zu den erzeugten Mengen beziehungsweise den resultierenden Betriebsausgaben gemacht, jedoch wurde nicht ausgewählt, dass für die im Wirtschaftsjahr selbst erzeugten Mengen die Richtbeträge angesetzt werden sollen ($#0$. Anlage Weinbau)."};
    static const Paar row{amPunkt({"1504903"}), mengen()};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, noneOf(row.a), anyOf(row.b)));
}

void R_quor_10_2018::Regel_WB_2017_100180085(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Richtbetraege_Betriebsausgaben/Regel_WB_2017_100180085", kFehler, "100180085", "1504807",
                           "Es wurden Angaben zu Betriebsausgaben EUR (beim Ansatz des Bebauungskostenrichtbetrages) gemacht, jedoch fehlen Angaben zum Richtbetrag in EUR / ha beziehungsweise zur Weinbaufläche ($#0$. Anlage Weinbau)."};
    // 085 to 087 check the cultivation expenses 1504807 against rate 1504805 and area 1504806. 085
    // covers expenses with the factors only partly given, 086 factors without expenses, and 087
    // the product.
    static const Bebauung row{"1504807", "1504805", "1504806"};
    faktorFehlt(ctx, index, rule, row);
}

void R_quor_10_2018::Regel_WB_2017_100180086(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Richtbetraege_Betriebsausgaben/Regel_WB_2017_100180086", kFehler, "100180086", "1504807",
                           "Es wurden beim Ansatz des Bebauungskosten-Richtbetrages Angaben zum Richtbetrag in EUR / ha beziehungsweise zur Weinbaufläche gemacht, jedoch fehlt eine Angabe zu Betriebsausgaben EUR ($#0$. Anlage Weinbau)."};
    // The same three fields as a Paar rather than a Bebauung, since only presence is tested:
    // expenses empty while rate or area is filled.
    static const Paar row{amPunkt({"1504807"}), amPunkt({"1504805", "1504806"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, noneOf(row.a), anyOf(row.b)));
}

void R_quor_10_2018::Regel_WB_2017_100180087(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Richtbetraege_Betriebsausgaben/Regel_WB_2017_100180087", kFehler, "100180087", "1504807",
                           "Das rechnerische Ergebnis beim Ansatz des Bebauungskosten-Richtbetrages (Betriebsausgaben EUR) stimmt nicht mit den Angaben zum Richtbetrag in EUR / ha beziehungsweise zur Weinbaufläche überein ($#0$. Anlage Weinbau)."};
    // Uses bebauungWeichtAb rather than produktWeichtAb because the product has two entered
    // factors plus the hectare conversion; see the worked example there.
    static const Bebauung row{"1504807", "1504805", "1504806"};
    bebauungWeichtAb(ctx, index, rule, row);
}

void R_quor_10_2018::Regel_WB_2017_100180088(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Richtbetraege_Betriebsausgaben/Regel_WB_2017_100180088", kFehler, "100180088", "1505006",
                           "Es wurden Angaben zu den Betriebsausgaben in EUR für den Most bei den Richtbeträgen für die Betriebsausgaben (nur bei Most-, Fass- und Flaschenweinerzeugung) gemacht, jedoch fehlt eine Angabe zu den Litern ($#0$. Anlage Weinbau)."};
    // 088 and 089 are the two directions for must: EUR 1505006 without litres 1505005, then litres
    // without EUR. Each later stage repeats this pair and then its product check.
    static const Paar row{amPunkt({"1505006"}), amPunkt({"1505005"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_WB_2017_100180089(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Richtbetraege_Betriebsausgaben/Regel_WB_2017_100180089", kFehler, "100180089", "1505005",
                           "Es wurden Angaben zu den Litern für den Most bei den Richtbeträgen für die Betriebsausgaben (nur bei Most-, Fass- und Flaschenweinerzeugung) gemacht, jedoch fehlt eine Angabe zu den Betriebsausgaben in EUR ($#0$. Anlage Weinbau)."};
    static const Paar row{amPunkt({"1505005"}), amPunkt({"1505006"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_WB_2017_100180090(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Richtbetraege_Betriebsausgaben/Regel_WB_2017_100180090", kFehler, "100180090", "1505006",
                           "Richtbeträge für die Betriebsausgaben (nur bei Most-, Fass- und Flaschenweinerzeugung) für den Most: Das rechnerische Ergebnis des Richtbetrages von 0,02 EUR / Liter multipliziert mit der Anzahl der Liter stimmt nicht mit den Betriebsausgaben in EUR überein ($#0$. Anlage Weinbau)."};
    // Produkt names the EUR field, then the litres field, then the rate as a decimal string;
    // kDiff1 allows a difference of up to 1. For example, 12000 litres × 0.02 = 240 EUR, so 240.90
    // passes and 242 is reported.
    static const Produkt row{"1505006", "1505005", "0.02"};
    produktWeichtAb(ctx, index, rule, kAnlageWB, row, kDiff1);
}

void R_quor_10_2018::Regel_WB_2017_100180091(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Richtbetraege_Betriebsausgaben/Regel_WB_2017_100180091", kFehler, "100180091", "1505103",
                           "Es wurden Angaben zu den Betriebsausgaben in EUR für den Ausbau von Most zu Fasswein bei den Richtbeträgen für die Betriebsausgaben (nur bei Most-, Fass- und Flaschenweinerzeugung) gemacht, jedoch fehlt eine Angabe zu den Litern ($#0$. Anlage Weinbau)."};
    // 091 and 092 cover cask wine: EUR 1505103 and litres 1505102.
    static const Paar row{amPunkt({"1505103"}), amPunkt({"1505102"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_WB_2017_100180092(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Richtbetraege_Betriebsausgaben/Regel_WB_2017_100180092", kFehler, "100180092", "1505102",
                           "Es wurden Angaben zu den Litern für den Ausbau von Most zu Fasswein bei den Richtbeträgen für die Betriebsausgaben (nur bei Most-, Fass- und Flaschenweinerzeugung) gemacht, jedoch fehlt eine Angabe zu den Betriebsausgaben in EUR ($#0$. Anlage Weinbau)."};
    static const Paar row{amPunkt({"1505102"}), amPunkt({"1505103"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_WB_2017_100180093(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Richtbetraege_Betriebsausgaben/Regel_WB_2017_100180093", kFehler, "100180093", "1505103",
                           "Richtbeträge für die Betriebsausgaben (nur bei Most-, Fass- und Flaschenweinerzeugung) für den Ausbau von Most zu Fasswein: Das rechnerische Ergebnis des Richtbetrages von 0,05 EUR / Liter multipliziert mit der Anzahl der Liter stimmt nicht mit den Betriebsausgaben in EUR überein ($#0$. Anlage Weinbau)."};
    // For example, 8000 litres × 0.05 = 400 EUR; 401.50 is reported.
    static const Produkt row{"1505103", "1505102", "0.05"};
    produktWeichtAb(ctx, index, rule, kAnlageWB, row, kDiff1);
}

void R_quor_10_2018::Regel_WB_2017_100180094(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Richtbetraege_Betriebsausgaben/Regel_WB_2017_100180094", kFehler, "100180094", "1505202",
                           "Es wurden Angaben zu den Betriebsausgaben in EUR für den Ausbau von Fasswein zu Flaschenwein (für die abgefüllte und ausgestattete 1-Liter-Flasche) bei den Richtbeträgen für die Betriebsausgaben (nur bei Most-, Fass- und Flaschenweinerzeugung) gemacht, jedoch fehlt eine Angabe zu den Litern ($#0$. Anlage Weinbau)."};
    // 094 and 095 cover 1-litre bottles: EUR 1505202 and litres 1505201.
    static const Paar row{amPunkt({"1505202"}), amPunkt({"1505201"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_WB_2017_100180095(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Richtbetraege_Betriebsausgaben/Regel_WB_2017_100180095", kFehler, "100180095", "1505201",
                           "Es wurden Angaben zu den Litern für den Ausbau von Fasswein zu Flaschenwein (für die abgefüllte und ausgestattete 1-Liter-Flasche) bei den Richtbeträgen für die Betriebsausgaben (nur bei Most-, Fass- und Flaschenweinerzeugung) gemacht, jedoch fehlt eine Angabe zu den Betriebsausgaben in EUR ($#0$. Anlage Weinbau)."};
    static const Paar row{amPunkt({"1505201"}), amPunkt({"1505202"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_WB_2017_100180096(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Richtbetraege_Betriebsausgaben/Regel_WB_2017_100180096", kFehler, "100180096", "1505202",
                           "Richtbeträge für die Betriebsausgaben (nur bei Most-, Fass- und Flaschenweinerzeugung) für den Ausbau von Fasswein zu Flaschenwein für die abgefüllte und ausgestattete 1-Liter-Flasche: Das rechnerische Ergebnis des Richtbetrages von 0,58 EUR / Liter multipliziert mit der Anzahl der Liter stimmt nicht mit den Betriebsausgaben in EUR überein ($#0$. Anlage Weinbau)."};
    // For example, 3000 litres × 0.58 = 1740 EUR; 1740.50 passes within the tolerance of 1.
    static const Produkt row{"1505202", "1505201", "0.58"};
    produktWeichtAb(ctx, index, rule, kAnlageWB, row, kDiff1);
}

void R_quor_10_2018::Regel_WB_2017_100180097(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Richtbetraege_Betriebsausgaben/Regel_WB_2017_100180097", kFehler, "100180097", "1505303",
                           "Es wurden Angaben zu den Betriebsausgaben in EUR für den Ausbau von Fasswein zu Flaschenwein (für die abgefüllte und ausgestattete 0,75-Liter-Flasche) bei den Richtbeträgen für die Betriebsausgaben (nur bei Most-, Fass- und Flaschenweinerzeugung) gemacht, jedoch fehlt eine Angabe zu den Litern ($#0$. Anlage Weinbau)."};
    // 097 and 098 cover 0.75-litre bottles: EUR 1505303 and litres 1505302. These ids are distinct
    // from 1505301 in the profit computation.
    static const Paar row{amPunkt({"1505303"}), amPunkt({"1505302"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_WB_2017_100180098(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Richtbetraege_Betriebsausgaben/Regel_WB_2017_100180098", kFehler, "100180098", "1505302",
                           "Es wurden Angaben zu den Litern für den Ausbau von Fasswein zu Flaschenwein (für die abgefüllte und ausgestattete 0,75-Liter-Flasche) bei den Richtbeträgen für die Betriebsausgaben (nur bei Most-, Fass- und Flaschenweinerzeugung) gemacht, jedoch fehlt eine Angabe zu den Betriebsausgaben in EUR ($#0$. Anlage Weinbau)."};
    static const Paar row{amPunkt({"1505302"}), amPunkt({"1505303"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_WB_2017_100180099(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Richtbetraege_Betriebsausgaben/Regel_WB_2017_100180099", kFehler, "100180099", "1505303",
                           "Richtbeträge für die Betriebsausgaben (nur bei Most-, Fass- und Flaschenweinerzeugung) für den Ausbau von Fasswein zu Flaschenwein für die abgefüllte und ausgestattete 0,75-Liter-Flasche: Das rechnerische Ergebnis des Richtbetrages von 0,78 EUR / Liter multipliziert mit der Anzahl der Liter stimmt nicht mit den Betriebsausgaben in EUR überein ($#0$. Anlage Weinbau)."};
    // For example, 1500 litres × 0.78 = 1170 EUR. The rate is per litre, not per bottle, so 2000
    // bottles of 0.75 l count as 1500 litres.
    static const Produkt row{"1505303", "1505302", "0.78"};
    produktWeichtAb(ctx, index, rule, kAnlageWB, row, kDiff1);
}

} // namespace quor_10_2018
