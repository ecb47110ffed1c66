// Foreign employment (forms N_AUS_EM for person A, N_AUS_EF for person B): the wage kept tax-free under an agreement or the decree, worked out from working days.

#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/N_AUS/NAus.h"

namespace quor_10_2018 {

using namespace kit;
using namespace naus;

// Validates the N_AUS section that derives tax-free foreign wage from working days, for two
// persons. Each check appears twice: once over fields numbered 26xxxxx for person A (rule ids
// 10026xxxx), and once over 27xxxxx for person B (rule ids 10027xxxx). Each method builds its Rule
// and field sets as function-local statics, which are created once on first call and then reused.
// It passes them, with ctx and index, to one shared helper: pruefe with a presence condition,
// mehrAlsJahrestage, beideUndVergleich, anteilWeichtAb or summeWeichtAb. The checks follow the
// form's chain: day counts 2604501 and 2604601 feed the share in 2604701, which together with
// 2604801 adds up to 2604901.
void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100260028(MainValidatorController& ctx, const std::vector<int>& index) {
    // The fourth Rule argument, here 2604501, names a field that the same method's check reads;
    // this holds for every rule in the file.
    static const Rule rule{"/N_AUS_EM/Ermittlung_des_nach_DBA_oder_ATE_steuerfreien_Arbeitslohns/Ermittlung_steuerfreier_Arbeitslohn_100260028", kFehler, "100260028", "2604501",
                           "Es wurden Angaben zur Ermittlung des nach DBA / ATE steuerfreien Arbeitslohns gemacht. Der Eintrag, dass im Veranlagungszeitraum steuerfreier Arbeitslohn nach Doppelbesteuerungsabkommen (DBA) beziehungsweise nach dem Auslandstätigkeitserlass (ATE) bezogen wurde fehlt jedoch ($#0$. Anlage N-AUS Steuerpflichtiger / Ehemann / Person A)."};
    // a holds the two entries that, per the message, state that DBA/ATE tax-free wage was
    // received; b holds every detail field of the calculation, from the actual days in 2604501
    // through the total in 2604901.
    static const List a = fields({"2600501", "2600601"}, i, 1),
        b = fields({"2604501", "2604601", "2604701", "2604801", "2604901"}, i, 1);
    // noneOf(a) paired with anyOf(b) matches the message's case: for example, 2604701 is filled in
    // while neither 2600501 nor 2600601 is set.
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, noneOf(a), anyOf(b)));
}

// Person B counterpart of rule 100260028; every field number has its second digit 6 replaced by 7,
// and the condition is unchanged.
void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100270028(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Ermittlung_des_nach_DBA_oder_ATE_steuerfreien_Arbeitslohns/Ermittlung_steuerfreier_Arbeitslohn_100270028", kFehler, "100270028", "2704501",
                           "Es wurden Angaben zur Ermittlung des nach DBA / ATE steuerfreien Arbeitslohns gemacht. Der Eintrag, dass im Veranlagungszeitraum steuerfreier Arbeitslohn nach Doppelbesteuerungsabkommen (DBA) beziehungsweise nach dem Auslandstätigkeitserlass (ATE) bezogen wurde fehlt jedoch ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    // The field sets mirror person A's one for one, so a field added to the A version must be
    // added here too with the 27 prefix.
    static const List a = fields({"2700501", "2700601"}, i, 1),
        b = fields({"2704501", "2704601", "2704701", "2704801", "2704901"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, noneOf(a), anyOf(b)));
}

void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100260029(MainValidatorController& ctx, const std::vector<int>& index) {
    // The message sets the ceiling at 365 days, or 366 in a leap year, for actual working days at
    // home and abroad.
    static const Rule rule{"/N_AUS_EM/Ermittlung_des_nach_DBA_oder_ATE_steuerfreien_Arbeitslohns/Ermittlung_steuerfreier_Arbeitslohn_100260029", kFehler, "100260029", "2604501",
                           "Die tatsächlichen Arbeitstage im Kalenderjahr im In- und Ausland dürfen die zulässige Anzahl von 365 Tagen (im Schaltjahr 366 Tage) nicht überschreiten ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // Wert wraps the single field whose value is tested; for example, 370 entered in 2604501 is
    // the case the message reports.
    static const Wert tage{"2604501"};
    // Only the day count itself is checked here; whether it is present alongside 2604601 is left
    // to rule 100260031.
    mehrAlsJahrestage(ctx, index, rule, zeilen(only(1)), tage);
}

void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100270029(MainValidatorController& ctx, const std::vector<int>& index) {
    // Same ceiling check as rule 100260029, applied to person B's actual working days in 2704501.
    static const Rule rule{"/N_AUS_EF/Ermittlung_des_nach_DBA_oder_ATE_steuerfreien_Arbeitslohns/Ermittlung_steuerfreier_Arbeitslohn_100270029", kFehler, "100270029", "2704501",
                           "Die tatsächlichen Arbeitstage im Kalenderjahr im In- und Ausland dürfen die zulässige Anzahl von 365 Tagen (im Schaltjahr 366 Tage) nicht überschreiten ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    static const Wert tage{"2704501"};
    mehrAlsJahrestage(ctx, index, rule, zeilen(only(1)), tage);
}

void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100260030(MainValidatorController& ctx, const std::vector<int>& index) {
    // Applies the same yearly ceiling to the days taxed abroad, 2604601, on their own.
    static const Rule rule{"/N_AUS_EM/Ermittlung_des_nach_DBA_oder_ATE_steuerfreien_Arbeitslohns/Ermittlung_steuerfreier_Arbeitslohn_100260030", kFehler, "100260030", "2604601",
                           "Die Anzahl der Arbeitstage im Kalenderjahr, die auf die Tätigkeit entfallen, für die der ausländische Staat das Besteuerungsrecht hat, darf die zulässige Anzahl von 365 Tagen (im Schaltjahr 366 Tage) nicht überschreiten ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // Staying within the actual days in 2604501 is a separate condition, enforced by rule
    // 100260032.
    static const Wert tage{"2604601"};
    mehrAlsJahrestage(ctx, index, rule, zeilen(only(1)), tage);
}

void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100270030(MainValidatorController& ctx, const std::vector<int>& index) {
    // Person B counterpart of rule 100260030, reading 2704601.
    static const Rule rule{"/N_AUS_EF/Ermittlung_des_nach_DBA_oder_ATE_steuerfreien_Arbeitslohns/Ermittlung_steuerfreier_Arbeitslohn_100270030", kFehler, "100270030", "2704601",
                           "Die Anzahl der Arbeitstage im Kalenderjahr, die auf die Tätigkeit entfallen, für die der ausländische Staat das Besteuerungsrecht hat, darf die zulässige Anzahl von 365 Tagen (im Schaltjahr 366 Tage) nicht überschreiten ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    static const Wert tage{"2704601"};
    mehrAlsJahrestage(ctx, index, rule, zeilen(only(1)), tage);
}

void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100260031(MainValidatorController& ctx, const std::vector<int>& index) {
    // The message demands that actual days and foreign-taxed days be given together, because both
    // enter the share formula of rule 100260034.
    static const Rule rule{"/N_AUS_EM/Ermittlung_des_nach_DBA_oder_ATE_steuerfreien_Arbeitslohns/Ermittlung_steuerfreier_Arbeitslohn_100260031", kFehler, "100260031", "2604601",
                           "Bei der Ermittlung des nach DBA steuerfreien Arbeitslohns sind die tatsächlichen Arbeitstage im Kalenderjahr im In- und Ausland und die Anzahl der Tage, die auf die Tätigkeit entfallen, für die der ausländische Staat das Besteuerungsrecht hat, gemeinsam anzugeben ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // The pair lists exactly the two day counts; no wage field takes part in this check.
    static const List a = fields({"2604501", "2604601"}, i, 1);
    // partlyOf over the pair describes the case where one count is entered without the other, for
    // example 2604501 = 220 while 2604601 is empty.
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, partlyOf(a)));
}

void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100270031(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Ermittlung_des_nach_DBA_oder_ATE_steuerfreien_Arbeitslohns/Ermittlung_steuerfreier_Arbeitslohn_100270031", kFehler, "100270031", "2704601",
                           "Bei der Ermittlung des nach DBA steuerfreien Arbeitslohns sind die tatsächlichen Arbeitstage im Kalenderjahr im In- und Ausland und die Anzahl der Tage, die auf die Tätigkeit entfallen, für die der ausländische Staat das Besteuerungsrecht hat, gemeinsam anzugeben ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    // Person B's pair, 2704501 and 2704601, checked the same way.
    static const List a = fields({"2704501", "2704601"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, partlyOf(a)));
}

void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100260032(MainValidatorController& ctx, const std::vector<int>& index) {
    // The foreign-taxed days cannot exceed the actual working days, since they are a subset of
    // them.
    static const Rule rule{"/N_AUS_EM/Ermittlung_des_nach_DBA_oder_ATE_steuerfreien_Arbeitslohns/Ermittlung_steuerfreier_Arbeitslohn_100260032", kFehler, "100260032", "2604601",
                           "Die Anzahl der Tage, die auf die Tätigkeit entfallen, für die der ausländische Staat das Besteuerungsrecht hat, übersteigt die Zahl der tatsächlichen Arbeitstage im Kalenderjahr im In- und Ausland ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // The leading list names the two fields the comparison reads; then 2604601 is compared with
    // kGt against 2604501, so 230 against 220 matches the message and 220 against 220 does not.
    static const Vergleich vergleich{{"2604501", "2604601"}, "2604601", kGt, "2604501"};
    // Using beideUndVergleich keeps the comparison to forms where both day counts are given; a
    // lone count is the subject of rule 100260031.
    beideUndVergleich(ctx, index, rule, zeilen(only(1)), vergleich);
}

void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100270032(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Ermittlung_des_nach_DBA_oder_ATE_steuerfreien_Arbeitslohns/Ermittlung_steuerfreier_Arbeitslohn_100270032", kFehler, "100270032", "2704601",
                           "Die Anzahl der Tage, die auf die Tätigkeit entfallen, für die der ausländische Staat das Besteuerungsrecht hat, übersteigt die Zahl der tatsächlichen Arbeitstage im Kalenderjahr im In- und Ausland ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    // Person B comparison: 2704601 kGt 2704501.
    static const Vergleich vergleich{{"2704501", "2704601"}, "2704601", kGt, "2704501"};
    beideUndVergleich(ctx, index, rule, zeilen(only(1)), vergleich);
}

void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100260033(MainValidatorController& ctx, const std::vector<int>& index) {
    // Reports a share in 2604701 that has no complete basis to be computed from.
    static const Rule rule{"/N_AUS_EM/Ermittlung_des_nach_DBA_oder_ATE_steuerfreien_Arbeitslohns/Ermittlung_steuerfreier_Arbeitslohn_100260033", kFehler, "100260033", "2604701",
                           "Der verbleibende ausländische Arbeitslohn bei der Ermittlung des nach DBA steuerfreien Arbeitslohns wurde angegeben. Es wurden aber keine Angaben zum gesamten verbleibenden Arbeitslohn oder zur Anzahl der tatsächlichen Arbeitstage im Kalenderjahr im In- und Ausland beziehungsweise zur Anzahl der Arbeitstage, für die der ausländische Staat das Besteuerungsrecht hat, gemacht ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // a lists the share's three inputs: the total remaining wage in 2604401 (per the message) and
    // both day counts. b is the share itself.
    static const List a = fields({"2604401", "2604501", "2604601"}, i, 1),
        b = fields({"2604701"}, i, 1);
    // notAllOf(a) with allOf(b) covers 2604701 being set while at least one input is missing, for
    // example a wage of 50,000 and 220 days given but 2604601 left empty.
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, notAllOf(a), allOf(b)));
}

void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100270033(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Ermittlung_des_nach_DBA_oder_ATE_steuerfreien_Arbeitslohns/Ermittlung_steuerfreier_Arbeitslohn_100270033", kFehler, "100270033", "2704701",
                           "Der verbleibende ausländische Arbeitslohn bei der Ermittlung des nach DBA steuerfreien Arbeitslohns wurde angegeben. Es wurden aber keine Angaben zum gesamten verbleibenden Arbeitslohn oder zur Anzahl der tatsächlichen Arbeitstage im Kalenderjahr im In- und Ausland beziehungsweise zur Anzahl der Arbeitstage, für die der ausländische Staat das Besteuerungsrecht hat, gemacht ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    // Person B inputs 2704401, 2704501 and 2704601 against the share in 2704701.
    static const List a = fields({"2704401", "2704501", "2704601"}, i, 1),
        b = fields({"2704701"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, notAllOf(a), allOf(b)));
}

void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100260034(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Ermittlung_des_nach_DBA_oder_ATE_steuerfreien_Arbeitslohns/Ermittlung_steuerfreier_Arbeitslohn_100260034", kFehler, "100260034", "2604701",
                           "Der bei der Ermittlung des nach DBA steuerfreien Arbeitslohns angegebene verbleibende ausländische Arbeitslohn entspricht nicht dem rechnerischen Ergebnis aus dem verbleibenden Arbeitslohn x Auslandsarbeitstage / tatsächliche Arbeitstage ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // After the field list, the Anteil arguments are numerator wage 2604401, foreign days 2604601,
    // actual days 2604501 and declared result 2604701, following the message's formula. For
    // example, 50,000 × 60 / 200 = 15,000, so a declared 14,000 deviates.
    static const Anteil anteil{{"2604401", "2604501", "2604601"}, "2604401", "2604601", "2604501", "2604701"};
    // Rounding and the case of 2604501 being zero are left to anteilWeichtAb; rules 100260029 to
    // 100260033 already constrain the inputs this formula uses.
    anteilWeichtAb(ctx, index, rule, zeilen(only(1)), anteil);
}

void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100270034(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Ermittlung_des_nach_DBA_oder_ATE_steuerfreien_Arbeitslohns/Ermittlung_steuerfreier_Arbeitslohn_100270034", kFehler, "100270034", "2704701",
                           "Der bei der Ermittlung des nach DBA steuerfreien Arbeitslohns angegebene verbleibende ausländische Arbeitslohn entspricht nicht dem rechnerischen Ergebnis aus dem verbleibenden Arbeitslohn x Auslandsarbeitstage / tatsächliche Arbeitstage ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    // Person B version of the share formula: 2704401 × 2704601 / 2704501 compared against 2704701.
    static const Anteil anteil{{"2704401", "2704501", "2704601"}, "2704401", "2704601", "2704501", "2704701"};
    anteilWeichtAb(ctx, index, rule, zeilen(only(1)), anteil);
}

void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100260035(MainValidatorController& ctx, const std::vector<int>& index) {
    // The directly attributable foreign wage must also appear in the general wage section, per the
    // message.
    static const Rule rule{"/N_AUS_EM/Ermittlung_des_nach_DBA_oder_ATE_steuerfreien_Arbeitslohns/Ermittlung_steuerfreier_Arbeitslohn_100260035", kFehler, "100260035", "2604801",
                           "Bei den Angaben zur Ermittlung des nach DBA steuerfreien Arbeitslohns wurde der direkt zuzuordnende Arbeitslohn im Ausland erklärt. Bitte erklären Sie den entsprechenden Wert auch bei den allgemeinen Angaben zum Arbeitslohn ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // a is that wage within this calculation (2604801); b is the same amount in the general wage
    // section (2604304).
    static const List a = fields({"2604801"}, i, 1),
        b = fields({"2604304"}, i, 1);
    // allOf(a) with noneOf(b) is the case of 2604801 being set while 2604304 is empty; a mismatch
    // between two filled values is left to rule 100260036.
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, allOf(a), noneOf(b)));
}

void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100270035(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Ermittlung_des_nach_DBA_oder_ATE_steuerfreien_Arbeitslohns/Ermittlung_steuerfreier_Arbeitslohn_100270035", kFehler, "100270035", "2704801",
                           "Bei den Angaben zur Ermittlung des nach DBA steuerfreien Arbeitslohns wurde der direkt zuzuordnende Arbeitslohn im Ausland erklärt. Bitte erklären Sie den entsprechenden Wert auch bei den allgemeinen Angaben zum Arbeitslohn ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    // Person B fields 2704801 and 2704304, with the same condition.
    static const List a = fields({"2704801"}, i, 1),
        b = fields({"2704304"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, allOf(a), noneOf(b)));
}

void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100260036(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Ermittlung_des_nach_DBA_oder_ATE_steuerfreien_Arbeitslohns/Ermittlung_steuerfreier_Arbeitslohn_100260036", kFehler, "100260036", "2604801",
                           "Bei den allgemeinen Angaben zum Arbeitslohn und bei der Ermittlung des nach DBA steuerfreien Arbeitslohns wurden unterschiedliche Werte für den direkt zuzuordnenden Arbeitslohn im Ausland eingetragen ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // kNe between the two entries: 5,000 here against 4,800 in 2604304 matches the message.
    // Together with rule 100260035, this keeps 2604304 equal to 2604801 whenever the latter is
    // given.
    static const Vergleich vergleich{{"2604801", "2604304"}, "2604801", kNe, "2604304"};
    beideUndVergleich(ctx, index, rule, zeilen(only(1)), vergleich);
}

void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100270036(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Ermittlung_des_nach_DBA_oder_ATE_steuerfreien_Arbeitslohns/Ermittlung_steuerfreier_Arbeitslohn_100270036", kFehler, "100270036", "2704801",
                           "Bei den allgemeinen Angaben zum Arbeitslohn und bei der Ermittlung des nach DBA steuerfreien Arbeitslohns wurden unterschiedliche Werte für den direkt zuzuordnenden Arbeitslohn im Ausland eingetragen ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    // Person B comparison: 2704801 kNe 2704304.
    static const Vergleich vergleich{{"2704801", "2704304"}, "2704801", kNe, "2704304"};
    beideUndVergleich(ctx, index, rule, zeilen(only(1)), vergleich);
}

void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100260037(MainValidatorController& ctx, const std::vector<int>& index) {
    // Reports addends entered without the total they should produce.
    static const Rule rule{"/N_AUS_EM/Ermittlung_des_nach_DBA_oder_ATE_steuerfreien_Arbeitslohns/Ermittlung_steuerfreier_Arbeitslohn_100260037", kFehler, "100260037", "2604901",
                           "Die Einzelbeträge zur Ermittlung des nach DBA steuerfrei zu stellenden ausländischen Arbeitslohns wurden angegeben, die Summe dazu fehlt jedoch ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // a is the total 2604901; b holds its two addends, the share 2604701 and the direct wage
    // 2604801.
    static const List a = fields({"2604901"}, i, 1),
        b = fields({"2604701", "2604801"}, i, 1);
    // For anyOf, one addend alone is enough, so 2604801 = 5,000 with 2604701 and 2604901 both
    // empty already matches.
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, noneOf(a), anyOf(b)));
}

void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100270037(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Ermittlung_des_nach_DBA_oder_ATE_steuerfreien_Arbeitslohns/Ermittlung_steuerfreier_Arbeitslohn_100270037", kFehler, "100270037", "2704901",
                           "Die Einzelbeträge zur Ermittlung des nach DBA steuerfrei zu stellenden ausländischen Arbeitslohns wurden angegeben, die Summe dazu fehlt jedoch ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    // Person B total 2704901 against its addends 2704701 and 2704801.
    static const List a = fields({"2704901"}, i, 1),
        b = fields({"2704701", "2704801"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, noneOf(a), anyOf(b)));
}

void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100260038(MainValidatorController& ctx, const std::vector<int>& index) {
    // The total must equal the share plus the direct wage; it is the last link of the chain that
    // starts with the day counts.
    static const Rule rule{"/N_AUS_EM/Ermittlung_des_nach_DBA_oder_ATE_steuerfreien_Arbeitslohns/Ermittlung_steuerfreier_Arbeitslohn_100260038", kFehler, "100260038", "2604901",
                           "Die angegebene Summe des nach DBA steuerfrei zu stellenden ausländischen Arbeitslohns entspricht nicht der Summe aus dem verbleibenden ausländischen Arbeitslohn und dem direkt zuordenbaren Arbeitslohn im Ausland ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // TotalAndItems pairs the total field with its addends: a share of 15,000 plus a direct wage
    // of 5,000 gives 20,000, so a declared 19,000 matches the message. An empty total is the
    // subject of rule 100260037.
    static const TotalAndItems summe{field("2604901", i, 1), fields({"2604701", "2604801"}, i, 1)};
    // Because 2604701 is itself checked against the formula in rule 100260034, an error in the day
    // counts can surface in several of these rules at once.
    summeWeichtAb(ctx, index, rule, zeilen(only(1)), summe);
}

void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100270038(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Ermittlung_des_nach_DBA_oder_ATE_steuerfreien_Arbeitslohns/Ermittlung_steuerfreier_Arbeitslohn_100270038", kFehler, "100270038", "2704901",
                           "Die angegebene Summe des nach DBA steuerfrei zu stellenden ausländischen Arbeitslohns entspricht nicht der Summe aus dem verbleibenden ausländischen Arbeitslohn und dem direkt zuordenbaren Arbeitslohn im Ausland ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    // Person B sum: 2704901 against 2704701 plus 2704801.
    static const TotalAndItems summe{field("2704901", i, 1), fields({"2704701", "2704801"}, i, 1)};
    summeWeichtAb(ctx, index, rule, zeilen(only(1)), summe);
}
} // namespace quor_10_2018
