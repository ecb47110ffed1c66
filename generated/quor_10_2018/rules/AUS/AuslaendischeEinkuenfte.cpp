// The foreign-income forms per state or special investment fund (AUS_EM_V of person A, AUS_EF_V
// of person B, instances 1 to 100): the state, the income and the foreign taxes deducted or
// credited, the numbering of the states, and person B's forms in a single assessment. The
// person-B twin of a rule names person B's fields (the person-A id plus 10000) and form.

#include <string>
#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/KAP/Pruefung.h"

namespace quor_10_2018 {

using namespace kit;
using namespace kapaus;

namespace {

// Each state of the form (1..min(I, 100)), row 1, narrowed.
constexpr Raum kJeStaat{upTo(100), only(1), true};

} // namespace

// Checks that the instances of AUS_EM_V are numbered without gaps. nummerierungsluecke receives
// the form name as a plain string, and the error is reported on person A's state field 0600301.
void R_quor_10_2018::AUS_EM_V_LaufendeVordrucknummerierung(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AUS_EM_V/Allgemeine_Angaben/AUS_EM_V_LaufendeVordrucknummerierung", kFehler, "160001", "0600301",
                           "Die Staaten / Spezial-Investmentfonds der Anlage AUS wurden nicht fortlaufend eingegeben (AUS_EM_V)."};
    // The string is passed separately from the rule path, so it has to match the form identifier
    // AUS_EM_V exactly.
    static const std::string form = "AUS_EM_V";
    nummerierungsluecke(ctx, index, rule, form);
}

// Is the person-B twin of the numbering check. It reports on 0610301, which is the person-A state
// field 0600301 plus 10000.
void R_quor_10_2018::AUS_EF_V_LaufendeVordrucknummerierung(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AUS_EF_V/Allgemeine_Angaben/AUS_EF_V_LaufendeVordrucknummerierung", kFehler, "160002", "0610301",
                           "Die Staaten / Spezial-Investmentfonds der Anlage AUS wurden nicht fortlaufend eingegeben (AUS_EF_V)."};
    static const std::string form = "AUS_EF_V";
    nummerierungsluecke(ctx, index, rule, form);
}

// Runs over every state instance of person A through kJeStaat. It flags an instance where any of
// eight income or tax fields is filled but the state 0600301 is empty.
void R_quor_10_2018::AUS_EM_V_SteuerpflichtigeAuslaendischeEinkuenfte_161014(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AUS_EM_V/Allgemeine_Angaben/AUS_EM_V_SteuerpflichtigeAuslaendischeEinkuenfte_161014", kFehler, "161014", "0600301",
                           "Es wurde nicht erklärt aus welchem Staat / Spezial-Investmentfonds die steuerpflichtigen ausländischen Einkünfte stammen (steuerpflichtige Person / Ehemann / Person A)."};
    // Both lists use the same instance and row arguments, so they refer to the same form instance.
    // A field that is not in the eight-field list passes this rule even when filled without a
    // state. Person B's list in 162014 holds the same fields, each plus 10000 (for example 0601901
    // becomes 0611901), in the same order.
    static const List staat = fields({"0600301"}, i, 1), angaben = fields({"0601501", "0601401", "0601510", "0600921", "0600920", "0601002", "0601901", "0602001"}, i, 1);
    pruefe(ctx, index, rule, kJeStaat, present(ctx, noneOf(staat), anyOf(angaben)));
}

void R_quor_10_2018::AUS_EF_V_SteuerpflichtigeAuslaendischeEinkuenfte_162014(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AUS_EF_V/Allgemeine_Angaben/AUS_EF_V_SteuerpflichtigeAuslaendischeEinkuenfte_162014", kFehler, "162014", "0610301",
                           "Es wurde nicht erklärt aus welchem Staat / Spezial-Investmentfonds die steuerpflichtigen ausländischen Einkünfte stammen (Ehefrau / Person B)."};
    static const List staat = fields({"0610301"}, i, 1), angaben = fields({"0611501", "0611401", "0611510", "0610921", "0610920", "0611002", "0611901", "0612001"}, i, 1);
    pruefe(ctx, index, rule, kJeStaat, present(ctx, noneOf(staat), anyOf(angaben)));
}

// Flags a state for which both the deducted tax 0600920 and the credited tax 0601901 are entered.
// allOf over the pair requires both, so either one on its own passes. The error is reported on
// 0600920.
void R_quor_10_2018::AUS_EM_V_SteuerpflichtigeAuslaendischeEinkuenfte_11(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AUS_EM_V/Einkuenfte/AUS_EM_V_SteuerpflichtigeAuslaendischeEinkuenfte_11", kFehler, "161074", "0600920",
                           "Zur ausländischen Steuer wurden sowohl Eintragungen zum Abzug als auch zur Anrechnung vorgenommen. Es ist nur eine Eintragung zulässig (steuerpflichtige Person / Ehemann / Person A)."};
    static const List abzugUndAnrechnung = fields({"0600920", "0601901"}, i, 1);
    pruefe(ctx, index, rule, kJeStaat, present(ctx, allOf(abzugUndAnrechnung)));
}

// Is the person-B twin: 0610920 and 0611901, the person-A ids plus 10000.
void R_quor_10_2018::AUS_EF_V_SteuerpflichtigeAuslaendischeEinkuenfte_11(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AUS_EF_V/Einkuenfte/AUS_EF_V_SteuerpflichtigeAuslaendischeEinkuenfte_11", kFehler, "162074", "0610920",
                           "Zur ausländischen Steuer wurden sowohl Eintragungen zum Abzug als auch zur Anrechnung vorgenommen. Es ist nur eine Eintragung zulässig (Ehefrau / Person B)."};
    static const List abzugUndAnrechnung = fields({"0610920", "0611901"}, i, 1);
    pruefe(ctx, index, rule, kJeStaat, present(ctx, allOf(abzugUndAnrechnung)));
}

// Flags a deducted tax, 0600920 or 0601002, entered without the income 0601401. Because of anyOf,
// either field alone triggers the rule. 0601401 is also the required field in 100600003 and
// 161078.
void R_quor_10_2018::AUS_EM_V_SteuerpflichtigeAuslaendischeEinkuenfte_7(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AUS_EM_V/Einkuenfte/AUS_EM_V_SteuerpflichtigeAuslaendischeEinkuenfte_7", kFehler, "161065", "0600920",
                           "Abzuziehende Steuer angegeben, aber keine Einkünfte aus anderen Einkunftsarten. Gegebenenfalls sind die Einkünfte mit Wert 0 zu erklären (steuerpflichtige Person / Ehemann / Person A)."};
    static const List angabe = fields({"0600920", "0601002"}, i, 1), fehlt = fields({"0601401"}, i, 1);
    pruefe(ctx, index, rule, kJeStaat, present(ctx, anyOf(angabe), noneOf(fehlt)));
}

// Is the person-B twin, using 0610920, 0611002 and income 0611401.
void R_quor_10_2018::AUS_EF_V_SteuerpflichtigeAuslaendischeEinkuenfte_7(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AUS_EF_V/Einkuenfte/AUS_EF_V_SteuerpflichtigeAuslaendischeEinkuenfte_7", kFehler, "162065", "0610920",
                           "Abzuziehende Steuer angegeben, aber keine Einkünfte aus anderen Einkunftsarten. Gegebenenfalls sind die Einkünfte mit Wert 0 zu erklären (Ehefrau / Person B)."};
    static const List angabe = fields({"0610920", "0611002"}, i, 1), fehlt = fields({"0611401"}, i, 1);
    pruefe(ctx, index, rule, kJeStaat, present(ctx, anyOf(angabe), noneOf(fehlt)));
}

// Flags 0601510 or 0600921 entered without the total foreign income 0601401, and reports on
// 0601510.
void R_quor_10_2018::Regel_AUS_EM_V_2018_100600003(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AUS_EM_V/Einkuenfte/Regel_AUS_EM_V_2018_100600003", kFehler, "100600003", "0601510",
                           "Es wurden Einkünfte, für die § 3 Nummer 40 und § 3c Absatz 2 EStG Anwendung finden und / oder Teilfreistellungsbeträge im Sinne der §§ 20, 21 InvStG angegeben, der Gesamtbetrag der ausländischen Einkünfte, in dem diese Beträge enthalten sind, wurde jedoch nicht angegeben (steuerpflichtige Person / Ehemann / Person A)."};
    static const List angabe = fields({"0601510", "0600921"}, i, 1), fehlt = fields({"0601401"}, i, 1);
    pruefe(ctx, index, rule, kJeStaat, present(ctx, anyOf(angabe), noneOf(fehlt)));
}

// Is the person-B twin, using 0611510, 0610921 and 0611401.
void R_quor_10_2018::Regel_AUS_EF_V_2018_100610003(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AUS_EF_V/Einkuenfte/Regel_AUS_EF_V_2018_100610003", kFehler, "100610003", "0611510",
                           "Es wurden Einkünfte, für die § 3 Nummer 40 und § 3c Absatz 2 EStG Anwendung finden und / oder Teilfreistellungsbeträge im Sinne der §§ 20, 21 InvStG angegeben, der Gesamtbetrag der ausländischen Einkünfte, in dem diese Beträge enthalten sind, wurde jedoch nicht angegeben (Ehefrau / Person B)."};
    static const List angabe = fields({"0611510", "0610921"}, i, 1), fehlt = fields({"0611401"}, i, 1);
    pruefe(ctx, index, rule, kJeStaat, present(ctx, anyOf(angabe), noneOf(fehlt)));
}

// Flags a credited tax 0601901 entered without income 0601401. Together with the next rule this
// forms a chain: the fictive tax 0602001 needs the credited tax 0601901, which in turn needs the
// income 0601401. Each link is its own rule with its own number.
void R_quor_10_2018::AUS_EM_V_SteuerpflichtigeAuslaendischeEinkuenfte_161078(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AUS_EM_V/Anzurechnende_auslaendische_Steuern/AUS_EM_V_SteuerpflichtigeAuslaendischeEinkuenfte_161078", kFehler, "161078", "0601901",
                           "Anzurechnende ausländische Steuern angegeben, aber keine Einkünfte. Gegebenenfalls sind die Einkünfte mit dem Wert \"0\" zu erklären (steuerpflichtige Person / Ehemann / Person A)."};
    static const List angabe = fields({"0601901"}, i, 1), fehlt = fields({"0601401"}, i, 1);
    pruefe(ctx, index, rule, kJeStaat, present(ctx, allOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::AUS_EF_V_SteuerpflichtigeAuslaendischeEinkuenfte_162078(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AUS_EF_V/Anzurechnende_auslaendische_Steuern/AUS_EF_V_SteuerpflichtigeAuslaendischeEinkuenfte_162078", kFehler, "162078", "0611901",
                           "Anzurechnende ausländische Steuern angegeben, aber keine Einkünfte. Gegebenenfalls sind die Einkünfte mit dem Wert \"0\" zu erklären (Ehefrau / Person B)."};
    static const List angabe = fields({"0611901"}, i, 1), fehlt = fields({"0611401"}, i, 1);
    pruefe(ctx, index, rule, kJeStaat, present(ctx, allOf(angabe), noneOf(fehlt)));
}

// Is the first link of that chain: the fictive tax 0602001 is entered but the credited tax 0601901
// is empty.
void R_quor_10_2018::AUS_EM_V_SteuerpflichtigeAuslaendischeEinkuenfte_9(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AUS_EM_V/Anzurechnende_auslaendische_Steuern/AUS_EM_V_SteuerpflichtigeAuslaendischeEinkuenfte_9", kFehler, "161077", "0602001",
                           "In den ausländischen Steuern enthaltene fiktive Steuern nach DBA angegeben, die Steuern selbst wurden jedoch nicht erklärt (steuerpflichtige Person / Ehemann / Person A)."};
    static const List angabe = fields({"0602001"}, i, 1), fehlt = fields({"0601901"}, i, 1);
    pruefe(ctx, index, rule, kJeStaat, present(ctx, allOf(angabe), noneOf(fehlt)));
}

void R_quor_10_2018::AUS_EF_V_SteuerpflichtigeAuslaendischeEinkuenfte_9(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AUS_EF_V/Anzurechnende_auslaendische_Steuern/AUS_EF_V_SteuerpflichtigeAuslaendischeEinkuenfte_9", kFehler, "162077", "0612001",
                           "In den ausländischen Steuern enthaltene fiktive Steuern nach DBA angegeben, die Steuern selbst wurden jedoch nicht erklärt (Ehefrau / Person B)."};
    static const List angabe = fields({"0612001"}, i, 1), fehlt = fields({"0611901"}, i, 1);
    pruefe(ctx, index, rule, kJeStaat, present(ctx, allOf(angabe), noneOf(fehlt)));
}

// In a single assessment no person-B entries are allowed on Anlage AUS. The error is reported on
// 0100801, which is not one of the 06 fields used by the AUS rules. einzelveranlagungMitPersonB
// receives the person-B forms to inspect.
void R_quor_10_2018::AUS_EF_V_Einzelveranlagung(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AUS_EF_V/Allgemeine_Angaben/AUS_EF_V_Einzelveranlagung", kFehler, "162000", "0100801",
                           "Bei einer Einzelveranlagung dürfen auf der Anlage AUS keine Eingaben zur Ehefrau / Person B vorgenommen werden."};
    // Lists the per-state form AUS_EF_V and the once-per-person form AUS_EF_R, each paired with
    // its own number (0 and 1). A further person-B form is covered only if it is added here.
    static const std::vector<Formular> personB{{"AUS_EF_V", 0}, {"AUS_EF_R", 1}};
    einzelveranlagungMitPersonB(ctx, index, rule, personB);
}

} // namespace quor_10_2018
