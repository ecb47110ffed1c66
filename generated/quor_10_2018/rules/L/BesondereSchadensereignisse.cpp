// Special damage events among the bases of the extraordinary wood uses of form L: per economic
// year (column) the volume left over, the quantity recognised, their subtotal, the wood used by
// force majeure and the remaining volume, which the next column carries over; the recognised
// quantity against the share of its paired recognition line; the favoured quantities of the
// year.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/L/Familien.h"

namespace quor_10_2018 {

using namespace kit;
using namespace landwirtschaft;

namespace {

// The remaining volume of a column and the subtotal and use it follows from.
struct Rest {
    // These identifiers are what restWeichtAb reads with getNumber. Each is built by feld from the
    // same number that goes into the lists below.
    RtIdentifierTemplate rest, zwischensumme, verwertet;
    // restListe holds only the remaining volume and grundlagen holds the subtotal and the use.
    // Because lists and identifiers come from the same three numbers, the presence test and the
    // arithmetic always look at the same fields.
    List restListe, grundlagen;
    // The arguments come in the order remaining, subtotal, use. Swapping the last two turns the
    // difference into use minus subtotal, so correct forms would be reported.
    Rest(const char* r, const char* z, const char* h)
        : rest(feld(r)), zwischensumme(feld(z)), verwertet(feld(h)), restListe(amPunkt({r})), grundlagen(amPunkt({z, h})) {}
};

// allPresent(remaining); anyPresent(subtotal, used); remaining != the larger of subtotal - used
// and 0. Both values enter the list, so a difference that cannot be evaluated is never lost
// behind the 0.
void restWeichtAb(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, const Rest& row) {
    // A single zero value, built on first use and shared by the four column rules that call this
    // helper.
    static const ZRVRationalNumber null("0");
    // The lambda gets the iteration state p, and every ctx lookup below is made against it. It
    // returns true for the case the rule reports and false otherwise. ctx and row are captured by
    // reference, so the lambda is valid only while restWeichtAb runs.
    jeInstanz(ctx, index, rule, kAnlageL, [&](const IterationState& p) {
        // If the remaining volume is absent, or both subtotal and use are empty, nothing is
        // compared. Those forms are either reported by the column's presence rules (for column 1,
        // 100700323 and 100700324) or have nothing to check.
        if (!holds(ctx.allPresent(p, row.restListe)) || !holds(ctx.anyPresent(p, row.grundlagen))) return false;
        // The difference can be negative when the use exceeds the subtotal. Example: a subtotal of
        // 50 and a use of 80 give −30.
        const ZRVRationalNumber differenz = ctx.getNumber(p, row.zwischensumme) - ctx.getNumber(p, row.verwertet);
        // Example: a subtotal of 80 and a use of 30 give a maximum of 50, so 50 passes and 40 is
        // reported. A subtotal of 50 and a use of 80 give max(−30, 0) = 0, so an entered 0 passes
        // and an entered −30 is reported. This is the less-than-zero case named in the messages.
        return holds(ctx.compareNumbers(kNe, ctx.getNumber(p, row.rest), ctx.getMaxWert({differenz, null})));
    });
}

} // namespace

// Each of the four columns applies the same checks to its own fields. These are the previous
// remaining volume (0910901 to 0910904), the recognised quantity (0911001 to 0911004), the
// subtotal (0911104 to 0911107), the use (0911202 to 0911205) and the remaining volume (0911302 to
// 0911305). This first rule of column 1 reports a subtotal whose two inputs are both empty.
void R_quor_10_2018::Regel_L_2018_100700317(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700317", kFehler, "100700317", "0911104",
                           "Es wurde bei den besonderen Schadensereignissen (§ 34b Absatz 5 EStG, Richtlinie 34b.7 EStR) die Zwischensumme (Begünstigungsvolumen) angegeben, jedoch wurde keine Angabe zum verbliebenen Begünstigungsvolumen aus vorangegangenen Wirtschaftsjahren beziehungsweise zur aus besonderen Schadensereignissen anerkannten Holzmenge gemacht ($#0$. Anlage L)."};
    // One filled input is enough to pass this rule; the value is then compared by 100700319.
    static const Paar row{amPunkt({"0911104"}), amPunkt({"0910901", "0911001"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2018_100700318(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700318", kFehler, "100700318", "0910901",
                           "Es wurden bei den besonderen Schadensereignissen (§ 34b Absatz 5 EStG, Richtlinie 34b.7 EStR) Angaben zum verbliebenen Begünstigungsvolumen aus vorangegangenen Wirtschaftsjahren beziehungsweise zur aus besonderen Schadensereignissen anerkannten Holzmenge gemacht, jedoch fehlt eine Angabe zur Zwischensumme (Begünstigungsvolumen) ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0910901", "0911001"}), amPunkt({"0911104"})};
    // This is the reverse of 100700317. Either input filled without the subtotal 0911104 is
    // reported.
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, anyOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2018_100700319(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700319", kFehler, "100700319", "0911104",
                           "Es wurden bei den besonderen Schadensereignissen (§ 34b Absatz 5 EStG, Richtlinie 34b.7 EStR) Angaben zum verbliebenen Begünstigungsvolumen aus vorangegangenen Wirtschaftsjahren, zur aus besonderen Schadensereignissen anerkannten Holzmenge sowie zur Zwischensumme (Begünstigungsvolumen) gemacht, jedoch stimmt die angegebene Zwischensumme (Begünstigungsvolumen) nicht mit dem rechnerischen Ergebnis überein ($#0$. Anlage L)."};
    // The subtotal must equal 0910901 + 0911001. Example: 40 left over plus 60 recognised gives
    // 100.
    static const Summe row{"0911104", amPunkt({"0910901", "0911001"})};
    summeWeichtAb(ctx, index, rule, kAnlageL, row);
}

// Column 1's recognised quantity 0911001 is paired with 0910706 of the fourth recognised line.
// Columns 2 to 4 pair with 0910606, 0910506 and 0910406 in that order, so the columns run through
// the recognised lines in reverse.
void R_quor_10_2018::Regel_L_2018_100700320(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700320", kFehler, "100700320", "0911001",
                           "Es wurden bei den besonderen Schadensereignissen (§ 34b Absatz 5 EStG, Richtlinie 34b.7 EStR) Angaben zur anerkannten Holzmenge aus besonderen Schadensereignissen gemacht, jedoch fehlt bei den Holznutzungen infolge höherer Gewalt eine Angabe zum Anteil der Holzmenge aufgrund besonderer Schadensereignisse an der anerkannten Holzmenge im Ganzen ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0911001"}), amPunkt({"0910706"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

// This is the reverse of 100700320. Together the two rules report either field of the pair filled
// alone.
void R_quor_10_2018::Regel_L_2018_100700321(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700321", kFehler, "100700321", "0910706",
                           "Es wurden bei den Holznutzungen infolge höherer Gewalt eine Angabe zum Anteil der Holzmenge aufgrund besonderer Schadensereignisse an der anerkannten Holzmenge im Ganzen gemacht, jedoch fehlt bei den besonderen Schadensereignissen (§ 34b Absatz 5 EStG, Richtlinie 34b.7 EStR) eine Angabe zur anerkannten Holzmenge aus besonderen Schadensereignissen ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0910706"}), amPunkt({"0911001"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2018_100700322(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700322", kFehler, "100700322", "0911001",
                           "Es wurde sowohl eine Angabe zur aus besonderen Schadensereignissen (§ 34b Absatz 5 EStG, Richtlinie 34b.7 EStR) anerkannten Holzmenge, als auch eine Angabe zum Anteil der Holzmenge aufgrund besonderer Schadensereignisse an der anerkannten Holzmenge im Ganzen (bei den Holznutzungen infolge höherer Gewalt) gemacht, jedoch stimmen die Beträge nicht überein ($#0$. Anlage L)."};
    // Gleich requires the two amounts for the same quantity to match. Example: 60 against 60
    // passes and 60 against 55 is reported. Changing either field's value without the other
    // therefore triggers this rule.
    static const Gleich row{"0911001", "0910706"};
    paarWeichtAb(ctx, index, rule, kAnlageL, row);
}

void R_quor_10_2018::Regel_L_2018_100700323(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700323", kFehler, "100700323", "0911302",
                           "Es wurde bei den besonderen Schadensereignissen (§ 34b Absatz 5 EStG, Richtlinie 34b.7 EStR) das verbleibende Begünstigungsvolumen angegeben, jedoch wurden keine Angaben zur Zwischensumme (Begünstigungsvolumen) beziehungsweise zur im Wirtschaftsjahr insgesamt verwerteten Holznutzung infolge höherer Gewalt gemacht ($#0$. Anlage L)."};
    // The remaining volume 0911302 is reported only when both the subtotal 0911104 and the use
    // 0911202 are empty.
    static const Paar row{amPunkt({"0911302"}), amPunkt({"0911104", "0911202"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2018_100700324(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700324", kFehler, "100700324", "0911104",
                           "Es wurden bei den besonderen Schadensereignissen (§ 34b Absatz 5 EStG, Richtlinie 34b.7 EStR) Angaben zur Zwischensumme (Begünstigungsvolumen) beziehungsweise zur im Wirtschaftsjahr insgesamt verwerteten Holznutzung infolge höherer Gewalt gemacht, jedoch fehlt eine Angabe zum verbleibenden Begünstigungsvolumen ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0911104", "0911202"}), amPunkt({"0911302"})};
    // Either the subtotal or the use filled without 0911302 is reported, which complements
    // 100700323.
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, anyOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2018_100700325(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700325", kFehler, "100700325", "0911302",
                           "Es wurden bei den besonderen Schadensereignissen (§ 34b Absatz 5 EStG, Richtlinie 34b.7 EStR) Angaben zur Zwischensumme (Begünstigungsvolumen), zur im Wirtschaftsjahr insgesamt verwerteten Holznutzung infolge höherer Gewalt sowie zum verbleibenden Begünstigungsvolumen aus vorangegangenen Wirtschaftsjahren gemacht, jedoch stimmt das verbleibende Begünstigungsvolumen nicht mit dem rechnerischen Ergebnis überein, oder ist kleiner Null ($#0$. Anlage L)."};
    // Example: a subtotal of 100 and a use of 120 require 0911302 to be 0, not −20.
    static const Rest row{"0911302", "0911104", "0911202"};
    restWeichtAb(ctx, index, rule, row);
}

// Carry-over: column 2's previous remaining volume 0910902 must equal column 1's remaining volume
// 0911302. The zero floor of column 1 therefore passes on. With a subtotal of 100 and a use of
// 120, column 1's remaining volume must be 0, and so must 0910902.
void R_quor_10_2018::Regel_L_2018_100700326(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700326", kFehler, "100700326", "0910902",
                           "Es wurden bei den besonderen Schadensereignissen (§ 34b Absatz 5 EStG, Richtlinie 34b.7 EStR) Angaben zum verbliebenen Begünstigungsvolumen im Wirtschaftsjahr 2016 / 2017 (2016) und zum verbleibenden Begünstigungsvolumen aus dem vorangegangenen Wirtschaftsjahr gemacht, jedoch stimmen die Beträge nicht überein ($#0$. Anlage L)."};
    static const Gleich row{"0910902", "0911302"};
    paarWeichtAb(ctx, index, rule, kAnlageL, row);
}

// Column 2 repeats column 1's checks on 0910902, 0911002, 0911105, 0911203 and 0911303. 0910902 is
// both an input to this column's subtotal and the carry field of rule 100700326.
void R_quor_10_2018::Regel_L_2018_100700327(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700327", kFehler, "100700327", "0911105",
                           "Es wurde bei den besonderen Schadensereignissen (§ 34b Absatz 5 EStG, Richtlinie 34b.7 EStR) die Zwischensumme (Begünstigungsvolumen) angegeben, jedoch wurde keine Angabe zum verbliebenen Begünstigungsvolumen aus vorangegangenen Wirtschaftsjahren beziehungsweise zur aus besonderen Schadensereignissen anerkannten Holzmenge gemacht ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0911105"}), amPunkt({"0910902", "0911002"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2018_100700328(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700328", kFehler, "100700328", "0910902",
                           "Es wurden bei den besonderen Schadensereignissen (§ 34b Absatz 5 EStG, Richtlinie 34b.7 EStR) Angaben zum verbliebenen Begünstigungsvolumen aus vorangegangenen Wirtschaftsjahren beziehungsweise zur aus besonderen Schadensereignissen anerkannten Holzmenge gemacht, jedoch fehlt eine Angabe zur Zwischensumme (Begünstigungsvolumen) ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0910902", "0911002"}), amPunkt({"0911105"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, anyOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2018_100700329(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700329", kFehler, "100700329", "0911105",
                           "Es wurden bei den besonderen Schadensereignissen (§ 34b Absatz 5 EStG, Richtlinie 34b.7 EStR) Angaben zum verbliebenen Begünstigungsvolumen aus vorangegangenen Wirtschaftsjahren, zur aus besonderen Schadensereignissen anerkannten Holzmenge sowie zur Zwischensumme (Begünstigungsvolumen) gemacht, jedoch stimmt die angegebene Zwischensumme (Begünstigungsvolumen) nicht mit dem rechnerischen Ergebnis überein ($#0$. Anlage L)."};
    // Example: 0 carried from column 1 plus 70 recognised gives a subtotal of 70 in 0911105.
    static const Summe row{"0911105", amPunkt({"0910902", "0911002"})};
    summeWeichtAb(ctx, index, rule, kAnlageL, row);
}

void R_quor_10_2018::Regel_L_2018_100700330(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700330", kFehler, "100700330", "0911002",
                           "Es wurden bei den besonderen Schadensereignissen (§ 34b Absatz 5 EStG, Richtlinie 34b.7 EStR) Angaben zur anerkannten Holzmenge aus besonderen Schadensereignissen gemacht, jedoch fehlt bei den Holznutzungen infolge höherer Gewalt eine Angabe zum Anteil der Holzmenge aufgrund besonderer Schadensereignisse an der anerkannten Holzmenge im Ganzen ($#0$. Anlage L)."};
    // 0911002 is paired with 0910606, the special-damage share of the third recognised line.
    static const Paar row{amPunkt({"0911002"}), amPunkt({"0910606"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2018_100700331(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700331", kFehler, "100700331", "0910606",
                           "Es wurden bei den Holznutzungen infolge höherer Gewalt eine Angabe zum Anteil der Holzmenge aufgrund besonderer Schadensereignisse an der anerkannten Holzmenge im Ganzen gemacht, jedoch fehlt bei den besonderen Schadensereignissen (§ 34b Absatz 5 EStG, Richtlinie 34b.7 EStR) eine Angabe zur anerkannten Holzmenge aus besonderen Schadensereignissen ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0910606"}), amPunkt({"0911002"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2018_100700332(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700332", kFehler, "100700332", "0911002",
                           "Es wurden bei den besonderen Schadensereignissen (§ 34b Absatz 5 EStG, Richtlinie 34b.7 EStR) Angaben zur aus besonderen Schadensereignissen anerkannten Holzmenge, sowie bei den Holznutzungen infolge höherer Gewalt eine Angabe zum Anteil der Holzmenge aufgrund besonderer Schadensereignisse an der anerkannten Holzmenge im Ganzen gemacht, jedoch stimmen die Beträge nicht überein ($#0$. Anlage L)."};
    // Example: 0911002 and 0910606 must carry the same amount, such as 70 and 70.
    static const Gleich row{"0911002", "0910606"};
    paarWeichtAb(ctx, index, rule, kAnlageL, row);
}

void R_quor_10_2018::Regel_L_2018_100700333(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700333", kFehler, "100700333", "0911303",
                           "Es wurde bei den besonderen Schadensereignissen (§ 34b Absatz 5 EStG, Richtlinie 34b.7 EStR) das verbleibende Begünstigungsvolumen angegeben, jedoch wurden keine Angaben zur Zwischensumme (Begünstigungsvolumen) beziehungsweise zur im Wirtschaftsjahr insgesamt verwerteten Holznutzung infolge höherer Gewalt gemacht ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0911303"}), amPunkt({"0911105", "0911203"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2018_100700334(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700334", kFehler, "100700334", "0911105",
                           "Es wurden bei den besonderen Schadensereignissen (§ 34b Absatz 5 EStG, Richtlinie 34b.7 EStR) Angaben zur Zwischensumme (Begünstigungsvolumen) beziehungsweise zur im Wirtschaftsjahr insgesamt verwerteten Holznutzung infolge höherer Gewalt gemacht, jedoch fehlt eine Angabe zum verbleibenden Begünstigungsvolumen ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0911105", "0911203"}), amPunkt({"0911303"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, anyOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2018_100700335(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700335", kFehler, "100700335", "0911303",
                           "Es wurden bei den besonderen Schadensereignissen (§ 34b Absatz 5 EStG, Richtlinie 34b.7 EStR) Angaben zur Zwischensumme (Begünstigungsvolumen), zur im Wirtschaftsjahr insgesamt verwerteten Holznutzung infolge höherer Gewalt sowie zum verbleibenden Begünstigungsvolumen aus vorangegangenen Wirtschaftsjahren gemacht, jedoch stimmt das verbleibende Begünstigungsvolumen nicht mit dem rechnerischen Ergebnis überein, oder ist kleiner Null ($#0$. Anlage L)."};
    // Example: a subtotal of 70 and a use of 25 require 45 in 0911303.
    static const Rest row{"0911303", "0911105", "0911203"};
    restWeichtAb(ctx, index, rule, row);
}

void R_quor_10_2018::Regel_L_2018_100700336(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700336", kFehler, "100700336", "0910903",
                           "Es wurden bei den besonderen Schadensereignissen (§ 34b Absatz 5 EStG, Richtlinie 34b.7 EStR) Angaben zum verbliebenen Begünstigungsvolumen im Wirtschaftsjahr 2017 / 2018 (2017) und zum verbleibenden Begünstigungsvolumen aus dem vorangegangen Wirtschaftsjahr gemacht, jedoch stimmen die Beträge nicht überein ($#0$. Anlage L)."};
    // Column 3's previous remaining volume 0910903 must equal column 2's remaining volume 0911303,
    // which continues the chain begun by rule 100700326.
    static const Gleich row{"0910903", "0911303"};
    paarWeichtAb(ctx, index, rule, kAnlageL, row);
}

// Column 3 applies the same checks to 0910903, 0911003, 0911106, 0911204 and 0911304.
void R_quor_10_2018::Regel_L_2018_100700337(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700337", kFehler, "100700337", "0911106",
                           "Es wurde bei den besonderen Schadensereignissen (§ 34b Absatz 5 EStG, Richtlinie 34b.7 EStR) die Zwischensumme (Begünstigungsvolumen) angegeben, jedoch wurde keine Angabe zum verbliebenen Begünstigungsvolumen aus vorangegangenen Wirtschaftsjahren beziehungsweise zur aus besonderen Schadensereignissen anerkannten Holzmenge gemacht ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0911106"}), amPunkt({"0910903", "0911003"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2018_100700338(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700338", kFehler, "100700338", "0910903",
                           "Es wurden bei den besonderen Schadensereignissen (§ 34b Absatz 5 EStG, Richtlinie 34b.7 EStR) Angaben zum verbliebenen Begünstigungsvolumen aus vorangegangenen Wirtschaftsjahren beziehungsweise zur aus besonderen Schadensereignissen anerkannten Holzmenge gemacht, jedoch fehlt eine Angabe zur Zwischensumme (Begünstigungsvolumen) ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0910903", "0911003"}), amPunkt({"0911106"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, anyOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2018_100700339(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700339", kFehler, "100700339", "0911106",
                           "Es wurden bei den besonderen Schadensereignissen (§ 34b Absatz 5 EStG, Richtlinie 34b.7 EStR) Angaben zum verbliebenen Begünstigungsvolumen aus vorangegangenen Wirtschaftsjahren, zur aus besonderen Schadensereignissen anerkannten Holzmenge sowie zur Zwischensumme (Begünstigungsvolumen) gemacht, jedoch stimmt die angegebene Zwischensumme (Begünstigungsvolumen) nicht mit dem rechnerischen Ergebnis überein ($#0$. Anlage L)."};
    static const Summe row{"0911106", amPunkt({"0910903", "0911003"})};
    summeWeichtAb(ctx, index, rule, kAnlageL, row);
}

void R_quor_10_2018::Regel_L_2018_100700340(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700340", kFehler, "100700340", "0911003",
                           "Es wurden bei den besonderen Schadensereignissen (§ 34b Absatz 5 EStG, Richtlinie 34b.7 EStR) Angaben zur anerkannten Holzmenge aus besonderen Schadensereignissen gemacht, jedoch fehlt bei den Holznutzungen infolge höherer Gewalt eine Angabe zum Anteil der Holzmenge aufgrund besonderer Schadensereignisse an der anerkannten Holzmenge im Ganzen ($#0$. Anlage L)."};
    // 0911003 is paired with 0910506 of the second recognised line.
    static const Paar row{amPunkt({"0911003"}), amPunkt({"0910506"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2018_100700341(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700341", kFehler, "100700341", "0910506",
                           "Es wurden bei den Holznutzungen infolge höherer Gewalt eine Angabe zum Anteil der Holzmenge aufgrund besonderer Schadensereignisse an der anerkannten Holzmenge im Ganzen gemacht, jedoch fehlt bei den besonderen Schadensereignissen (§ 34b Absatz 5 EStG, Richtlinie 34b.7 EStR) eine Angabe zur anerkannten Holzmenge aus besonderen Schadensereignissen ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0910506"}), amPunkt({"0911003"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2018_100700342(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700342", kFehler, "100700342", "0911003",
                           "Es wurden bei den besonderen Schadensereignissen (§ 34b Absatz 5 EStG, Richtlinie 34b.7 EStR) Angaben zur aus besonderen Schadensereignissen anerkannten Holzmenge, sowie bei den Holznutzungen infolge höherer Gewalt eine Angabe zum Anteil der Holzmenge aufgrund besonderer Schadensereignisse an der anerkannten Holzmenge im Ganzen gemacht, jedoch stimmen die Beträge nicht überein ($#0$. Anlage L)."};
    static const Gleich row{"0911003", "0910506"};
    paarWeichtAb(ctx, index, rule, kAnlageL, row);
}

void R_quor_10_2018::Regel_L_2018_100700343(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700343", kFehler, "100700343", "0911304",
                           "Es wurde bei den besonderen Schadensereignissen (§ 34b Absatz 5 EStG, Richtlinie 34b.7 EStR) das verbleibende Begünstigungsvolumen angegeben, jedoch wurden keine Angaben zur Zwischensumme (Begünstigungsvolumen) beziehungsweise zur im Wirtschaftsjahr insgesamt verwerteten Holznutzung infolge höherer Gewalt gemacht ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0911304"}), amPunkt({"0911106", "0911204"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2018_100700344(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700344", kFehler, "100700344", "0911106",
                           "Es wurden bei den besonderen Schadensereignissen (§ 34b Absatz 5 EStG, Richtlinie 34b.7 EStR) Angaben zur Zwischensumme (Begünstigungsvolumen) beziehungsweise zur im Wirtschaftsjahr insgesamt verwerteten Holznutzung infolge höherer Gewalt gemacht, jedoch fehlt eine Angabe zum verbleibenden Begünstigungsvolumen ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0911106", "0911204"}), amPunkt({"0911304"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, anyOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2018_100700345(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700345", kFehler, "100700345", "0911304",
                           "Es wurden bei den besonderen Schadensereignissen (§ 34b Absatz 5 EStG, Richtlinie 34b.7 EStR) Angaben zur Zwischensumme (Begünstigungsvolumen), zur im Wirtschaftsjahr insgesamt verwerteten Holznutzung infolge höherer Gewalt sowie zum verbleibenden Begünstigungsvolumen aus vorangegangenen Wirtschaftsjahren gemacht, jedoch stimmt das verbleibende Begünstigungsvolumen nicht mit dem rechnerischen Ergebnis überein, oder ist kleiner Null ($#0$. Anlage L)."};
    // Example: a subtotal of 45 and a use of 45 give exactly 0, so 0911304 must be 0.
    static const Rest row{"0911304", "0911106", "0911204"};
    restWeichtAb(ctx, index, rule, row);
}

void R_quor_10_2018::Regel_L_2018_100700346(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700346", kFehler, "100700346", "0910904",
                           "Es wurden bei den besonderen Schadensereignissen (§ 34b Absatz 5 EStG, Richtlinie 34b.7 EStR) Angaben zum verbliebenen Begünstigungsvolumen im Wirtschaftsjahr 2018 / 2019 (2018) und zum verbleibenden Begünstigungsvolumen aus dem vorangegangen Wirtschaftsjahr gemacht, jedoch stimmen die Beträge nicht überein ($#0$. Anlage L)."};
    // Column 4's previous remaining volume 0910904 must equal column 3's remaining volume 0911304.
    static const Gleich row{"0910904", "0911304"};
    paarWeichtAb(ctx, index, rule, kAnlageL, row);
}

// Column 4 applies the same checks to 0910904, 0911004, 0911107, 0911205 and 0911305. Its rules
// end with the remaining-volume check of 100700355.
void R_quor_10_2018::Regel_L_2018_100700347(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700347", kFehler, "100700347", "0911107",
                           "Es wurde bei den besonderen Schadensereignissen (§ 34b Absatz 5 EStG, Richtlinie 34b.7 EStR) die Zwischensumme (Begünstigungsvolumen) angegeben, jedoch wurde keine Angabe zum verbliebenen Begünstigungsvolumen aus vorangegangenen Wirtschaftsjahren beziehungsweise zur aus besonderen Schadensereignissen anerkannten Holzmenge gemacht ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0911107"}), amPunkt({"0910904", "0911004"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2018_100700348(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700348", kFehler, "100700348", "0910904",
                           "Es wurden bei den besonderen Schadensereignissen (§ 34b Absatz 5 EStG, Richtlinie 34b.7 EStR) Angaben zum verbliebenen Begünstigungsvolumen aus vorangegangenen Wirtschaftsjahren beziehungsweise zur aus besonderen Schadensereignissen anerkannten Holzmenge gemacht, jedoch fehlt eine Angabe zur Zwischensumme (Begünstigungsvolumen) ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0910904", "0911004"}), amPunkt({"0911107"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, anyOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2018_100700349(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700349", kFehler, "100700349", "0911107",
                           "Es wurden bei den besonderen Schadensereignissen (§ 34b Absatz 5 EStG, Richtlinie 34b.7 EStR) Angaben zum verbliebenen Begünstigungsvolumen aus vorangegangenen Wirtschaftsjahren, zur aus besonderen Schadensereignissen anerkannten Holzmenge sowie zur Zwischensumme (Begünstigungsvolumen) gemacht, jedoch stimmt die angegebene Zwischensumme (Begünstigungsvolumen) nicht mit dem rechnerischen Ergebnis überein ($#0$. Anlage L)."};
    static const Summe row{"0911107", amPunkt({"0910904", "0911004"})};
    summeWeichtAb(ctx, index, rule, kAnlageL, row);
}

void R_quor_10_2018::Regel_L_2018_100700350(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700350", kFehler, "100700350", "0911004",
                           "Es wurden bei den besonderen Schadensereignissen (§ 34b Absatz 5 EStG, Richtlinie 34b.7 EStR) Angaben zur anerkannten Holzmenge aus besonderen Schadensereignissen gemacht, jedoch fehlt bei den Holznutzungen infolge höherer Gewalt eine Angabe zum Anteil der Holzmenge aufgrund besonderer Schadensereignisse an der anerkannten Holzmenge im Ganzen ($#0$. Anlage L)."};
    // 0911004 is paired with 0910406 of the first recognised line, the only line without an
    // earlier-years field.
    static const Paar row{amPunkt({"0911004"}), amPunkt({"0910406"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2018_100700351(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700351", kFehler, "100700351", "0910406",
                           "Es wurden bei den Holznutzungen infolge höherer Gewalt eine Angabe zum Anteil der Holzmenge aufgrund besonderer Schadensereignisse an der anerkannten Holzmenge im Ganzen gemacht, jedoch fehlt bei den besonderen Schadensereignissen (§ 34b Absatz 5 EStG, Richtlinie 34b.7 EStR) eine Angabe zur anerkannten Holzmenge aus besonderen Schadensereignissen ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0910406"}), amPunkt({"0911004"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2018_100700352(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700352", kFehler, "100700352", "0911004",
                           "Es wurden bei den besonderen Schadensereignissen (§ 34b Absatz 5 EStG, Richtlinie 34b.7 EStR) Angaben zur aus besonderen Schadensereignissen anerkannten Holzmenge, sowie bei den Holznutzungen infolge höherer Gewalt eine Angabe zum Anteil der Holzmenge aufgrund besonderer Schadensereignisse an der anerkannten Holzmenge im Ganzen gemacht, jedoch stimmen die Beträge nicht überein ($#0$. Anlage L)."};
    static const Gleich row{"0911004", "0910406"};
    paarWeichtAb(ctx, index, rule, kAnlageL, row);
}

void R_quor_10_2018::Regel_L_2018_100700353(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700353", kFehler, "100700353", "0911305",
                           "Es wurde bei den besonderen Schadensereignissen (§ 34b Absatz 5 EStG, Richtlinie 34b.7 EStR) das verbleibende Begünstigungsvolumen angegeben, jedoch wurden keine Angaben zur Zwischensumme (Begünstigungsvolumen) beziehungsweise zur im Wirtschaftsjahr insgesamt verwerteten Holznutzung infolge höherer Gewalt gemacht ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0911305"}), amPunkt({"0911107", "0911205"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2018_100700354(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700354", kFehler, "100700354", "0911107",
                           "Es wurden bei den besonderen Schadensereignissen (§ 34b Absatz 5 EStG, Richtlinie 34b.7 EStR) Angaben zur Zwischensumme (Begünstigungsvolumen) beziehungsweise zur im Wirtschaftsjahr insgesamt verwerteten Holznutzung infolge höherer Gewalt gemacht, jedoch fehlt eine Angabe zum verbleibenden Begünstigungsvolumen ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0911107", "0911205"}), amPunkt({"0911305"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, anyOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2018_100700355(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700355", kFehler, "100700355", "0911305",
                           "Es wurden bei den besonderen Schadensereignissen (§ 34b Absatz 5 EStG, Richtlinie 34b.7 EStR) Angaben zur Zwischensumme (Begünstigungsvolumen), zur im Wirtschaftsjahr insgesamt verwerteten Holznutzung infolge höherer Gewalt sowie zum verbleibenden Begünstigungsvolumen aus vorangegangenen Wirtschaftsjahren gemacht, jedoch stimmt das verbleibende Begünstigungsvolumen nicht mit dem rechnerischen Ergebnis überein, oder ist kleiner Null ($#0$. Anlage L)."};
    static const Rest row{"0911305", "0911107", "0911205"};
    // Example: a subtotal of 30 and a use of 10 require 20 in 0911305.
    restWeichtAb(ctx, index, rule, row);
}

void R_quor_10_2018::Regel_L_2018_100700356(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700356", kFehler, "100700356", "0911404",
                           "Es wurde die im Wirtschaftsjahr 2018 / 2019 (2018) nach § 34b Absatz 5 EStG, Richtlinie 34b.7 EStR begünstigte Holzmenge angegeben, es fehlt jedoch eine Angabe zur Zwischensumme (Begünstigungsvolumen) beziehungsweise zur insgesamt verwerteten Holznutzung infolge höherer Gewalt aus dem Wirtschaftsjahr 2018 / 2019 (2018) ($#0$. Anlage L)."};
    // 0911404 is reported only when both column 4's subtotal 0911107 and its use 0911205 are
    // empty. One of them filled is enough to pass.
    static const Paar row{amPunkt({"0911404"}), amPunkt({"0911107", "0911205"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Regel_L_2018_100700357(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Berechnungsgrundlagen_Eink_ausserordentlichen_Holznutzungen/Regel_L_2018_100700357", kFehler, "100700357", "0911503",
                           "Es wurde die im Wirtschaftsjahr 2018 / 2019 (2018) nach § 34b Absatz 3 EStG begünstigte Holzmenge angegeben, es fehlt jedoch eine Angabe zur Summe der verwerteten Holzmenge im laufenden Wirtschaftsjahr 2018 / 2019 (2018) beziehungsweise zur insgesamt verwerteten Holznutzung infolge höherer Gewalt beziehungsweise zur nach § 34b Absatz 5 EStG, Richtlinie 34b.7 EStR begünstigten Holzmenge aus dem Wirtschaftsjahr 2018 / 2019 (2018) ($#0$. Anlage L)."};
    // 0911503 needs at least one of three fields: the current-year sum 0910807 from the recognised
    // lines, column 4's use 0911205, or 0911404. The rule therefore ties the special damage events
    // back to the sum checked by 100700314 to 100700316.
    static const Paar row{amPunkt({"0911503"}), amPunkt({"0910807", "0911205", "0911404"})};
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

} // namespace quor_10_2018
