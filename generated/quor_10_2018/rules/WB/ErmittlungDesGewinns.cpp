// Profit computation of form WB: the totals of receipts and expenses carried over, the sums of
// receipts and expenses, the profit before and after the add-back of § 4 (4a) EStG, each given
// with its parts and equal to what they give, and the dwelling's description with its amount.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/L/Familien.h"

namespace quor_10_2018 {

using namespace kit;
using namespace landwirtschaft;

// Every rule method in this file has the same shape. A Rule and a field set are kept in
// function-local statics, built on the first call only, then handed with ctx, index and kAnlageWB
// to one kit helper. This one pairs the dwelling's description 1505603 (allOf) with its expenses
// 1505601 (noneOf). Text without an amount is reported; an amount without text is not.
void R_quor_10_2018::Betriebsausgaben_108200003(MainValidatorController& ctx, const std::vector<int>& index) {
    // Arguments in order: rule path, severity kFehler, rule number, one of the fields the rule
    // checks (here the description), then the message text.
    static const Rule rule{"/WB/Ermittlung_des_Gewinns/Betriebsausgaben_108200003", kFehler, "108200003", "1505603",
                           "Der Beschreibungstext zu den Betriebsausgaben zur Wohnung darf nur angegeben sein, wenn auch Betriebsausgaben zur Wohnung angegeben worden sind ($#0$. Anlage Weinbau)."};
    static const Paar row{amPunkt({"1505603"}), amPunkt({"1505601"})};
    // Here allOf goes with row.a and noneOf with row.b. Other rules in this file use noneOf with
    // anyOf to test the opposite direction.
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, allOf(row.a), noneOf(row.b)));
}

// 100180053 to 100180055 tie the receipts sum 1502901 to its carried-over field 1505301. This one
// reports the sum filled with the carry-over empty, 054 the reverse, and 055 unequal values. The
// expense rules 056 to 058 repeat this three-step pattern.
void R_quor_10_2018::Weinbau_Summenpruefung_100180053(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Ermittlung_des_Gewinns/Weinbau_Summenpruefung_100180053", kFehler, "100180053", "1505301",
                           "Die Summe der Betriebseinnahmen wurde erklärt, das entsprechende Übertragsfeld im Rahmen der Gewinnermittlung wurde jedoch nicht ausgefüllt ($#0$. Anlage Weinbau)."};
    static const Paar row{amPunkt({"1502901"}), amPunkt({"1505301"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, allOf(row.a), noneOf(row.b)));
}

// Reverse of 053: the Paar sides are swapped under the same allOf/noneOf call, so the carry-over
// 1505301 filled without the sum 1502901 is reported.
void R_quor_10_2018::Weinbau_Summenpruefung_100180054(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Ermittlung_des_Gewinns/Weinbau_Summenpruefung_100180054", kFehler, "100180054", "1502901",
                           "Das Übertragsfeld zu den Betriebseinnahmen im Rahmen der Gewinnermittlung wurde ausgefüllt, die Summe der Betriebseinnahmen wurde jedoch nicht eingetragen ($#0$. Anlage Weinbau)."};
    static const Paar row{amPunkt({"1505301"}), amPunkt({"1502901"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Weinbau_Summenpruefung_100180055(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Ermittlung_des_Gewinns/Weinbau_Summenpruefung_100180055", kFehler, "100180055", "1505301",
                           "Die Summe der Betriebseinnahmen und das entsprechende Übertragsfeld im Rahmen der Gewinnermittlung stimmen nicht überein ($#0$. Anlage Weinbau)."};
    // Gleich names the carry-over first and the sum second. For example, a sum of 50000 with a
    // carry-over of 49000 differs. The cases where one side is missing are covered by 053 and 054.
    static const Gleich row{"1505301", "1502901"};
    wertWeichtAb(ctx, index, rule, kAnlageWB, row);
}

// Expense counterpart of 053, with the sum 1505101 and the carry-over 1505501. 057 is the reverse
// direction and 058 compares the values.
void R_quor_10_2018::Weinbau_Summenpruefung_100180056(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Ermittlung_des_Gewinns/Weinbau_Summenpruefung_100180056", kFehler, "100180056", "1505501",
                           "Die Summe der Betriebsausgaben wurde erklärt, das entsprechende Übertragsfeld im Rahmen der Gewinnermittlung wurde jedoch nicht ausgefüllt ($#0$. Anlage Weinbau)."};
    static const Paar row{amPunkt({"1505101"}), amPunkt({"1505501"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Weinbau_Summenpruefung_100180057(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Ermittlung_des_Gewinns/Weinbau_Summenpruefung_100180057", kFehler, "100180057", "1505101",
                           "Das Übertragsfeld zu den Betriebsausgaben im Rahmen der Gewinnermittlung wurde ausgefüllt, die Summe der Betriebsausgaben wurde jedoch nicht eingetragen ($#0$. Anlage Weinbau)."};
    static const Paar row{amPunkt({"1505501"}), amPunkt({"1505101"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::Weinbau_Summenpruefung_100180058(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Ermittlung_des_Gewinns/Weinbau_Summenpruefung_100180058", kFehler, "100180058", "1505501",
                           "Die Summe der Betriebsausgaben und das entsprechende Übertragsfeld im Rahmen der Gewinnermittlung stimmen nicht überein ($#0$. Anlage Weinbau)."};
    static const Gleich row{"1505501", "1505101"};
    wertWeichtAb(ctx, index, rule, kAnlageWB, row);
}

// 100180041 to 043 check the receipts total 1505402 against its parts: the carry-over 1505301 and
// the dwelling's rental value 1505401. This one uses noneOf on the total and anyOf on the parts,
// so one filled part is enough to demand the total.
void R_quor_10_2018::Weinbau_Summenpruefung_100180041(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Ermittlung_des_Gewinns/Weinbau_Summenpruefung_100180041", kFehler, "100180041", "1505402",
                           "Die Summe der Betriebseinnahmen beziehungsweise der Mietwert der Wohnung in einem Baudenkmal wurden erklärt. Die Gesamtsumme wurde jedoch nicht eingetragen ($#0$. Anlage Weinbau)."};
    static const Paar row{amPunkt({"1505402"}), amPunkt({"1505301", "1505401"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, noneOf(row.a), anyOf(row.b)));
}

void R_quor_10_2018::Weinbau_Summenpruefung_100180042(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Ermittlung_des_Gewinns/Weinbau_Summenpruefung_100180042", kFehler, "100180042", "1505402",
                           "Die sich rechnerisch ergebende Summe aus den Betriebseinnahmen und dem Mietwert der Wohnung in einem Baudenkmal stimmt nicht mit der angegebenen Summe überein ($#0$. Anlage Weinbau)."};
    // Summe takes the total first and the parts as a list. For example, parts of 48000 and 2000
    // require a total of 50000.
    static const Summe row{"1505402", amPunkt({"1505301", "1505401"})};
    summeWeichtAb(ctx, index, rule, kAnlageWB, row);
}

void R_quor_10_2018::Weinbau_Summenpruefung_100180043(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Ermittlung_des_Gewinns/Weinbau_Summenpruefung_100180043", kFehler, "100180043", "1505402",
                           "Der Gesamtbetrag zur Summe aus den Betriebseinnahmen und dem Mietwert der Wohnung in einem Baudenkmal wurde erklärt. Ein Einzelbetrag wurde jedoch nicht eingetragen ($#0$. Anlage Weinbau)."};
    // Same Paar as 041, but with allOf on the total and noneOf on the parts. The total is reported
    // only when both parts are empty; one filled part is enough.
    static const Paar row{amPunkt({"1505402"}), amPunkt({"1505301", "1505401"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, allOf(row.a), noneOf(row.b)));
}

// 100180047 to 049 repeat 041 to 043 for the expense total 1505602. Its parts are 1505501
// (carried-over expenses) and 1505601 (dwelling expenses, the amount that 108200003 requires for
// the description).
void R_quor_10_2018::Weinbau_Summenpruefung_100180047(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Ermittlung_des_Gewinns/Weinbau_Summenpruefung_100180047", kFehler, "100180047", "1505602",
                           "Die Summe der Betriebsausgaben beziehungsweise die Betriebsausgaben für die Wohnung laut Aufstellung wurden erklärt. Die Gesamtsumme wurde jedoch nicht eingetragen ($#0$. Anlage Weinbau)."};
    static const Paar row{amPunkt({"1505602"}), amPunkt({"1505501", "1505601"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, noneOf(row.a), anyOf(row.b)));
}

void R_quor_10_2018::Weinbau_Summenpruefung_100180048(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Ermittlung_des_Gewinns/Weinbau_Summenpruefung_100180048", kFehler, "100180048", "1505602",
                           "Die sich rechnerisch ergebende Summe aus den Betriebsausgaben und den Betriebsausgaben für die Wohnung laut Aufstellung stimmt nicht mit der angegebenen Summe überein ($#0$. Anlage Weinbau)."};
    // For example, 30000 carried over plus 2000 for the dwelling require 1505602 = 32000.
    static const Summe row{"1505602", amPunkt({"1505501", "1505601"})};
    summeWeichtAb(ctx, index, rule, kAnlageWB, row);
}

void R_quor_10_2018::Weinbau_Summenpruefung_100180049(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Ermittlung_des_Gewinns/Weinbau_Summenpruefung_100180049", kFehler, "100180049", "1505602",
                           "Der Gesamtbetrag zur Summe aus den Betriebsausgaben und den Betriebsausgaben für die Wohnung laut Aufstellung wurde erklärt. Ein Einzelbetrag wurde jedoch nicht eingetragen ($#0$. Anlage Weinbau)."};
    static const Paar row{amPunkt({"1505602"}), amPunkt({"1505501", "1505601"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, allOf(row.a), noneOf(row.b)));
}

// 100180050 to 052 tie the profit before § 4 (4a) EStG, 1505701, to the totals 1505402 and
// 1505602. They follow the same scheme as 041 to 043: demand the result, check the value, demand a
// part.
void R_quor_10_2018::Weinbau_Summenpruefung_100180050(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Ermittlung_des_Gewinns/Weinbau_Summenpruefung_100180050", kFehler, "100180050", "1505701",
                           "Die Summenfelder zu den Betriebseinnahmen beziehungsweise -ausgaben wurden angegeben. Der steuerpflichtige Gewinn / Verlust aus Weinbau (vor Anwendung des § 4 Absatz 4a EStG) wurde jedoch nicht eingetragen ($#0$. Anlage Weinbau)."};
    static const Paar row{amPunkt({"1505701"}), amPunkt({"1505402", "1505602"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, noneOf(row.a), anyOf(row.b)));
}

void R_quor_10_2018::Weinbau_Summenpruefung_100180051(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Ermittlung_des_Gewinns/Weinbau_Summenpruefung_100180051", kFehler, "100180051", "1505701",
                           "Das rechnerische Ergebnis aus den Betriebseinnahmen abzüglich der Betriebsausgaben stimmt nicht mit dem angegebenen steuerpflichtigen Gewinn / Verlust aus Weinbau (vor Anwendung des § 4 Absatz 4a EStG) überein ($#0$. Anlage Weinbau)."};
    // Saldo weights the parts in order: +1 for the receipts total and −1 for the expense total.
    // For example, 50000 − 32000 requires 18000. With 20000 − 26000 the required value is −6000,
    // so a loss appears as a negative result.
    static const Saldo row{"1505701", {"1505402", "1505602"}, {1, -1}};
    saldoWeichtAb(ctx, index, rule, kAnlageWB, row);
}

void R_quor_10_2018::Weinbau_Summenpruefung_100180052(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Ermittlung_des_Gewinns/Weinbau_Summenpruefung_100180052", kFehler, "100180052", "1505701",
                           "Der steuerpflichtige Gewinn / Verlust aus Weinbau (vor Anwendung des § 4 Absatz 4a EStG) wurde erklärt. Die Summe der Betriebseinnahmen beziehungsweise die Summe der Betriebsausgaben wurde jedoch nicht eingetragen ($#0$. Anlage Weinbau)."};
    // Reported only when both totals are empty while 1505701 is filled.
    static const Paar row{amPunkt({"1505701"}), amPunkt({"1505402", "1505602"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, allOf(row.a), noneOf(row.b)));
}

// 100180082 to 084 repeat the scheme one level up: the profit 1508201 is the profit before § 4
// (4a) 1505701 plus the add-back 1508101. 1505701 is the result in 051 and a part here, so
// changing its id touches both rule sets.
void R_quor_10_2018::Regel_WB_2016_100180082(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Ermittlung_des_Gewinns/Regel_WB_2016_100180082", kFehler, "100180082", "1508201",
                           "Es wurden Angaben zum steuerpflichtigen Gewinn / Verlust vor Anwendung des § 4 Absatz 4a EStG und gegebenenfalls zum Hinzurechnungsbetrag nach § 4 Absatz 4a EStG gemacht, jedoch fehlt eine Angabe zum steuerpflichtigen Gewinn / Verlust aus Weinbau ($#0$. Anlage Weinbau)."};
    static const Paar row{amPunkt({"1508201"}), amPunkt({"1505701", "1508101"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, noneOf(row.a), anyOf(row.b)));
}

void R_quor_10_2018::Regel_WB_2016_100180083(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Ermittlung_des_Gewinns/Regel_WB_2016_100180083", kFehler, "100180083", "1508201",
                           "Das rechnerische Ergebnis aus dem steuerpflichtigen Gewinn / Verlust vor Anwendung des § 4 Absatz 4a EStG zuzüglich dem Hinzurechnungsbetrag nach § 4 Absatz 4a EStG stimmt nicht mit dem angegebenen steuerpflichtigen Gewinn / Verlust aus Weinbau überein ($#0$. Anlage Weinbau)."};
    // Weights {1, 1} add both parts. For example, 18000 plus an add-back of 1500 requires 1508201
    // = 19500; a loss of −6000 with 1500 added back requires −4500.
    static const Saldo row{"1508201", {"1505701", "1508101"}, {1, 1}};
    saldoWeichtAb(ctx, index, rule, kAnlageWB, row);
}

void R_quor_10_2018::Regel_WB_2016_100180084(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WB/Ermittlung_des_Gewinns/Regel_WB_2016_100180084", kFehler, "100180084", "1508201",
                           "Der steuerpflichtige Gewinn / Verlust aus Weinbau wurde erklärt. Der steuerpflichtige Gewinn / Verlust vor Anwendung des § 4 Absatz 4a EStG beziehungsweise der Hinzurechnungsbetrag nach § 4 Absatz 4a EStG wurde jedoch nicht eingetragen ($#0$. Anlage Weinbau)."};
    // Reported only when 1508201 is filled while both 1505701 and 1508101 are empty; one filled
    // part is enough.
    static const Paar row{amPunkt({"1508201"}), amPunkt({"1505701", "1508101"})};
    jeInstanz(ctx, index, rule, kAnlageWB, present(ctx, allOf(row.a), noneOf(row.b)));
}

} // namespace quor_10_2018
