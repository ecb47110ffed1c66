// Training costs, further work expenses (other expenses, application and moving costs, their
// total) and work expenses in special cases, each of which needs the matching income.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/N/AnlageN.h"

namespace quor_10_2018 {

using namespace kit;
using namespace anlage_n;

namespace {

// A description-and-amount pair of the further work expenses: rows 2 to 99, and row 1.
struct Posten {
    // Each member is a field list built from the two codes given to the constructor. weitereZeilen
    // puts both fields of rows 2 to 99 into one list, so a single presence test covers every later
    // row at once. The three row-1 lists let the helpers tell an empty, half-filled or full first
    // row apart.
    List weitereZeilen, bezeichnung1, betrag1, zeile1;
    // d is the description code and b the amount code, as the members they fill show. Each rule
    // keeps its Posten in a function-local static, so these lists are built once, on the first
    // call of that rule.
    Posten(const char* d, const char* b)
        : weitereZeilen(list({field(d, i, span(2, 99)), field(b, i, span(2, 99))})), bezeichnung1(fields({d}, i, 1)),
          betrag1(fields({b}, i, 1)), zeile1(fields({d, b}, i, 1)) {}
};

// Row 1 alone: nothing in rows 2 to 99, an amount in row 1 without its description.
void nurBetragInEinzigerZeile(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                              const Posten& posten) {
    // All three tests must hold: nothing in rows 2 to 99, no description in row 1, and an amount
    // in row 1. Example for Weitere_Werbungskosten_10: 0204802 alone in row 1 makes the lambda
    // return true, while adding 0204801 in row 1 or any entry in row 5 makes it false. A
    // description without an amount in row 1 is not caught by this test.
    anlageN(ctx, index, rule, only(1), [&](const IterationState& p) {
        return holds(ctx.nonePresent(p, posten.weitereZeilen)) && holds(ctx.nonePresent(p, posten.bezeichnung1)) &&
               holds(ctx.allPresent(p, posten.betrag1));
    });
}

// Row 1 beside further rows, only half filled.
void ersteZeileTeilweise(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                         const Posten& posten) {
    // Applies once any field of rows 2 to 99 is filled, which is exactly where
    // nurBetragInEinzigerZeile stays false. Row 1 is then tested with partlyPresent on its
    // description and amount together, rather than on the amount alone.
    anlageN(ctx, index, rule, only(1), [&](const IterationState& p) {
        return holds(ctx.anyPresent(p, posten.weitereZeilen)) && holds(ctx.partlyPresent(p, posten.zeile1));
    });
}

} // namespace

void R_quor_10_2018::Regel_N_2017_100200102(MainValidatorController& ctx, const std::vector<int>& index) {
    // As in every rule of this file, the Rule and the field lists are function-local statics, so
    // they are built on the first call and shared by all later calls.
    static const Rule rule{"/N/Werbungskosten/Fortbildungskosten/Regel_N_2017_100200102", kFehler, "100200102", "0204808",
                           "Anhand der erklärten Einzelbeträge ergibt sich ein negativer Summenwert für Fortbildungskosten. Negative Summenwerte für Fortbildungskosten sind jedoch nicht möglich ($#LfdNr.AnlageNBez$)."};
    // Takes the single entries of 0204808 over rows 1 to 99. The same field and span appear as
    // fehlt in Weitere_Werbungskosten_100200009 and inside angabe of _100200003.
    static const List einzel = fields({"0204808"}, i, span(1, 99));
    negativeSumme(ctx, index, rule, einzel);
}

void R_quor_10_2018::Weitere_Werbungskosten_100200003(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Fortbildungskosten/Weitere_Werbungskosten_100200003", kFehler, "100200003", "0204804",
                           "Es wurden Angaben zu Fortbildungskosten getätigt, die Summe der Fortbildungskosten wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    // angabe reaches rows 1 to 99 while the condition is evaluated under only(1), so an entry in
    // any later row still counts. The total 0204812 is looked for in row 1 alone.
    static const List angabe = fields({"0204804", "0204808"}, i, span(1, 99)), fehlt = fields({"0204812"}, i, 1);
    anlageN(ctx, index, rule, only(1), present(ctx, anyOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::Weitere_Werbungskosten_100200004(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Fortbildungskosten/Weitere_Werbungskosten_100200004", kFehler, "100200004", "0204804",
                           "Betrag der Fortbildungskosten und Art der Fortbildung nicht gemeinsam erklärt ($#LfdNr.AnlageNBez$)."};
    // Both lists are row 1 only, so an amount without its description in a later row is not part
    // of this condition.
    static const List angabe = fields({"0204808"}, i, 1), fehlt = fields({"0204804"}, i, 1);
    anlageN(ctx, index, rule, only(1), present(ctx, allOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::Weitere_Werbungskosten_100200009(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Fortbildungskosten/Weitere_Werbungskosten_100200009", kFehler, "100200009", "0204808",
                           "Es wurden Angaben zu Fortbildungskosten gemacht, jedoch nicht zu den Einzelbeträgen ($#LfdNr.AnlageNBez$)."};
    // list({field(...)}) is used because the two parts need different row spans: rows 1 to 99 for
    // 0204804 and row 1 for 0204812. A single fields() call with one span cannot express that.
    // Example: 0204812 alone in row 1, with no 0204808 anywhere, meets the condition.
    static const List angabe = list({field("0204804", i, span(1, 99)), field("0204812", i, 1)});
    static const List fehlt = fields({"0204808"}, i, span(1, 99));
    anlageN(ctx, index, rule, only(1), present(ctx, anyOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::Regel_N_2017_100200103(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Weitere_Werbungskosten/Regel_N_2017_100200103", kFehler, "100200103", "0205406",
                           "Anhand der erklärten Einzelbeträge ergibt sich ein negativer Summenwert für weitere Werbungskosten. Negative Summenwerte für weitere Werbungskosten sind jedoch nicht möglich ($#LfdNr.AnlageNBez$)."};
    // These three fields over rows 1 to 99 are also the items of Summenpruefung_100200001 and
    // _100200002, so all three rules judge the same set of single amounts. Keep the lists in step
    // when one of them changes.
    static const List einzel = fields({"0205406", "0205408", "0204802"}, i, span(1, 99));
    negativeSumme(ctx, index, rule, einzel);
}

void R_quor_10_2018::Summenpruefung_100200001(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Weitere_Werbungskosten/Summenpruefung_100200001", kFehler, "100200001", "0204803",
                           "Es wurden Einzelbeträge zu den weiteren Werbungskosten angegeben, die Summe der weiteren Werbungskosten wurde jedoch nicht erklärt ($#LfdNr.AnlageNBez$)."};
    static const List fehlt = fields({"0204803"}, i, 1);
    static const List angabe = fields({"0205406", "0205408", "0204802"}, i, span(1, 99));
    // The condition needs no total 0204803 in row 1 but at least one item in any of the three
    // fields across the 99 rows.
    anlageN(ctx, index, rule, only(1), present(ctx, noneOf(fehlt), anyOf(angabe)));
}

void R_quor_10_2018::Summenpruefung_100200002(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Weitere_Werbungskosten/Summenpruefung_100200002", kFehler, "100200002", "0204803",
                           "Die angegebene Summe der weiteren Werbungskosten stimmt nicht mit der sich rechnerisch ergebenden Summe aus den erklärten Einzelbeträgen überein ($#LfdNr.AnlageNBez$)."};
    // TotalAndItems pairs the row-1 total with the same items as _100200001. summeWeichtAb
    // receives kDiff5 and Vorzeichen::NichtNegativ, the comparison settings chosen for this total.
    static const TotalAndItems summe{field("0204803", i, 1), fields({"0205406", "0205408", "0204802"}, i, span(1, 99))};
    summeWeichtAb(ctx, index, rule, summe, kDiff5, Vorzeichen::NichtNegativ);
}

// _10, _11 and _12 split the pairing check for 0204801 and 0204802 by row. _10 judges row 1 when
// it is the only row used, _11 judges row 1 beside later rows, and _12 judges each of rows 2 to
// 99.
void R_quor_10_2018::Weitere_Werbungskosten_10(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Weitere_Werbungskosten/Weitere_Werbungskosten_10", kFehler, "121359", "0204801",
                           "Betrag der sonstigen Werbungskosten und Art / Bezeichnung der sonstigen Werbungskosten müssen gemeinsam erklärt werden ($#LfdNr.AnlageNBez$)."};
    static const Posten posten{"0204801", "0204802"};
    nurBetragInEinzigerZeile(ctx, index, rule, posten);
}

void R_quor_10_2018::Weitere_Werbungskosten_11(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Weitere_Werbungskosten/Weitere_Werbungskosten_11", kFehler, "121360", "0204801",
                           "Betrag der sonstigen Werbungskosten und Art / Bezeichnung der sonstigen Werbungskosten müssen gemeinsam erklärt werden ($#LfdNr.AnlageNBez$)."};
    static const Posten posten{"0204801", "0204802"};
    ersteZeileTeilweise(ctx, index, rule, posten);
}

void R_quor_10_2018::Weitere_Werbungskosten_12(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Weitere_Werbungskosten/Weitere_Werbungskosten_12", kFehler, "121361", "0204801",
                           "Betrag der sonstigen Werbungskosten und Art / Bezeichnung der sonstigen Werbungskosten müssen gemeinsam erklärt werden ($#LfdNr.AnlageNBez$)."};
    static const List zusammen = fields({"0204801", "0204802"}, i, r);
    // upTo(99).from(2) leaves row 1 to _10 and _11, which must look at the later rows before
    // judging it.
    anlageN(ctx, index, rule, upTo(99).from(2), present(ctx, partlyOf(zusammen)));
}

// Same split as _10 to _12, here for the pair 0205405 and 0205406 across _4, _5 and _6.
void R_quor_10_2018::Weitere_Werbungskosten_4(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Weitere_Werbungskosten/Weitere_Werbungskosten_4", kFehler, "121353", "0205405",
                           "Betrag der Bewerbungskosten und Art der Bewerbungskosten (Art der Aufwendungen) müssen gemeinsam erklärt werden ($#LfdNr.AnlageNBez$)."};
    static const Posten posten{"0205405", "0205406"};
    nurBetragInEinzigerZeile(ctx, index, rule, posten);
}

void R_quor_10_2018::Weitere_Werbungskosten_5(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Weitere_Werbungskosten/Weitere_Werbungskosten_5", kFehler, "121354", "0205405",
                           "Betrag der Bewerbungskosten und Art der Bewerbungskosten (Art der Aufwendungen) müssen gemeinsam erklärt werden ($#LfdNr.AnlageNBez$)."};
    static const Posten posten{"0205405", "0205406"};
    ersteZeileTeilweise(ctx, index, rule, posten);
}

void R_quor_10_2018::Weitere_Werbungskosten_6(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Weitere_Werbungskosten/Weitere_Werbungskosten_6", kFehler, "121355", "0205405",
                           "Betrag der Bewerbungskosten und Art der Bewerbungskosten (Art der Aufwendungen) müssen gemeinsam erklärt werden ($#LfdNr.AnlageNBez$)."};
    static const List zusammen = fields({"0205405", "0205406"}, i, r);
    anlageN(ctx, index, rule, upTo(99).from(2), present(ctx, partlyOf(zusammen)));
}

// Same split again for 0205407 and 0205408 across _7, _8 and _9. 0205406 and 0205408 are also
// items of the sum checks above.
void R_quor_10_2018::Weitere_Werbungskosten_7(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Weitere_Werbungskosten/Weitere_Werbungskosten_7", kFehler, "121356", "0205407",
                           "Betrag der Umzugskosten und Art / Bezeichnung der Umzugskosten müssen gemeinsam erklärt werden ($#LfdNr.AnlageNBez$)."};
    static const Posten posten{"0205407", "0205408"};
    nurBetragInEinzigerZeile(ctx, index, rule, posten);
}

void R_quor_10_2018::Weitere_Werbungskosten_8(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Weitere_Werbungskosten/Weitere_Werbungskosten_8", kFehler, "121357", "0205407",
                           "Betrag der Umzugskosten und Art / Bezeichnung der Umzugskosten müssen gemeinsam erklärt werden ($#LfdNr.AnlageNBez$)."};
    static const Posten posten{"0205407", "0205408"};
    ersteZeileTeilweise(ctx, index, rule, posten);
}

void R_quor_10_2018::Weitere_Werbungskosten_9(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten/Weitere_Werbungskosten/Weitere_Werbungskosten_9", kFehler, "121358", "0205407",
                           "Betrag der Umzugskosten und Art / Bezeichnung der Umzugskosten müssen gemeinsam erklärt werden ($#LfdNr.AnlageNBez$)."};
    static const List zusammen = fields({"0205407", "0205408"}, i, r);
    anlageN(ctx, index, rule, upTo(99).from(2), present(ctx, partlyOf(zusammen)));
}

void R_quor_10_2018::Arbeitslohn_28(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten_in_Sonderfaellen/Arbeitslohn_28", kFehler, "550", "0206702",
                           "Es wurden Werbungskosten angegeben die in den steuerbegünstigten Versorgungsbezügen enthalten sind, es wurden aber keine steuerbegünstigten Versorgungsbezüge erklärt ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0206702"}, i, 1);
    // fehlt mixes rows 1 to 3 of 0200801 with row 1 of 0200804, so an entry in any of these four
    // places makes noneOf fail and keeps the condition false. The condition holds only when all
    // four are empty and 0206702 is given in row 1.
    static const List fehlt = list({field("0200801", i, span(1, 3)), field("0200804", i, 1)});
    anlageN(ctx, index, rule, only(1), present(ctx, allOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::Arbeitslohn_29(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten_in_Sonderfaellen/Arbeitslohn_29", kFehler, "560", "0206802",
                           "Es wurden Werbungskosten angegeben die in den ermäßigt zu besteuernden Versorgungsbezügen für mehrere Jahre laut Nummer 9 der Lohnsteuerbescheinigung enthalten sind, es wurden aber keine steuerbegünstigten Versorgungsbezüge für mehrere Jahre erklärt ($#LfdNr.AnlageNBez$)."};
    static const List angabe = fields({"0206802"}, i, 1);
    // Built like Arbeitslohn_28, with rows 1 to 3 of 0200901 plus row 1 of 0201305 on the income
    // side.
    static const List fehlt = list({field("0200901", i, span(1, 3)), field("0201305", i, 1)});
    anlageN(ctx, index, rule, only(1), present(ctx, allOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::Arbeitslohn_37(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten_in_Sonderfaellen/Arbeitslohn_37", kFehler, "1212", "0206401",
                           "Es wurden Werbungskosten angegeben aber keine Einkünfte aus steuerfreiem Arbeitslohn nach DBA / ATE / ZÜ ($#LfdNr.AnlageNBez$)."};
    // Either 0201502 or 0201602 in row 1 is enough income to keep the condition false.
    static const List angabe = fields({"0206401"}, i, 1), fehlt = fields({"0201502", "0201602"}, i, 1);
    anlageN(ctx, index, rule, only(1), present(ctx, allOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::Arbeitslohn_40(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Werbungskosten_in_Sonderfaellen/Arbeitslohn_40", kFehler, "1245", "0206901",
                           "Es wurden Werbungskosten im Zusammenhang mit Arbeitslohn, für den die Steuerminderung gemäß deutsch-belgischen DBA beantragt wird, erklärt, es wurde aber kein entsprechender Arbeitslohn angegeben. Der Arbeitslohn ist gegebenenfalls mit dem Wert 0 zu erklären ($#LfdNr.AnlageNBez$)."};
    // A single income field, 0201605 in row 1, is tested against 0206901.
    static const List angabe = fields({"0206901"}, i, 1), fehlt = fields({"0201605"}, i, 1);
    anlageN(ctx, index, rule, only(1), present(ctx, allOf(angabe), noneOf(fehlt)));
}

} // namespace quor_10_2018
