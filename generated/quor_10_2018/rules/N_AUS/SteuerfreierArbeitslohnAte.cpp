// Foreign employment (forms N_AUS_EM for person A, N_AUS_EF for person B): the claims to relief and the wage kept tax-free under the foreign-activity decree.

#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/N_AUS/NAus.h"

namespace quor_10_2018 {

using namespace kit;
using namespace naus;

// A set DBA marker needs an amount: either the total 2604901 or the special-case amount 2608101.
void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100260039(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Steuerentlastung_fuer_die_Auslandstaetigkeit/Ermittlung_steuerfreier_Arbeitslohn_100260039", kFehler, "100260039", "2600501",
                           "Es wurde angegeben, dass im Veranlagungszeitraum steuerfreier Arbeitslohn nach dem Doppelbesteuerungsabkommen (DBA) bezogen wurde. Es wurde aber weder die Summe des steuerfrei zu stellenden ausländischen Arbeitslohns noch die Höhe des steuerfreien Arbeitslohns nach DBA in Sonderfällen eingetragen ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // b holds two alternative amounts, so one of them is enough to avoid the finding.
    static const List a = fields({"2600501"}, i, 1),
        b = fields({"2604901", "2608101"}, i, 1);
    // Reports where 2600501 is given and both 2604901 and 2608101 are absent.
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, allOf(a), noneOf(b)));
}

// Twin for person B on 2700501, 2704901 and 2708101.
void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100270039(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Steuerentlastung_fuer_die_Auslandstaetigkeit/Ermittlung_steuerfreier_Arbeitslohn_100270039", kFehler, "100270039", "2700501",
                           "Es wurde angegeben, dass im Veranlagungszeitraum steuerfreier Arbeitslohn nach dem Doppelbesteuerungsabkommen (DBA) bezogen wurde. Es wurde aber weder die Summe des steuerfrei zu stellenden ausländischen Arbeitslohns noch die Höhe des steuerfreien Arbeitslohns nach DBA in Sonderfällen eingetragen ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    static const List a = fields({"2700501"}, i, 1),
        b = fields({"2704901", "2708101"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, allOf(a), noneOf(b)));
}

// The reverse direction for ATE: any input of the ATE computation requires the ATE marker 2600601.
void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100260040(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Steuerentlastung_fuer_die_Auslandstaetigkeit/Ermittlung_steuerfreier_Arbeitslohn_100260040", kFehler, "100260040", "2600601",
                           "Es wurden Angaben zur Ermittlung des nach ATE steuerfreien Arbeitslohns gemacht. Der Eintrag, dass im Veranlagungszeitraum steuerfreier Arbeitslohn nach dem Auslandstätigkeitserlass (ATE) bezogen wurde, fehlt jedoch ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // b holds the ATE days abroad, the remaining share, the directly assigned wage, the ATE total
    // and the base days; any one of them triggers the rule.
    static const List a = fields({"2600601"}, i, 1),
        b = fields({"2606101", "2606201", "2606301", "2606401", "2606202"}, i, 1);
    // Reports where 2600601 is absent and at least one of the five fields in b is present.
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, noneOf(a), anyOf(b)));
}

// Twin for person B: marker 2700601 against the 27-numbered ATE fields.
void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100270040(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Steuerentlastung_fuer_die_Auslandstaetigkeit/Ermittlung_steuerfreier_Arbeitslohn_100270040", kFehler, "100270040", "2700601",
                           "Es wurden Angaben zur Ermittlung des nach ATE steuerfreien Arbeitslohns gemacht. Der Eintrag, dass im Veranlagungszeitraum steuerfreier Arbeitslohn nach dem Auslandstätigkeitserlass (ATE) bezogen wurde, fehlt jedoch ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    static const List a = fields({"2700601"}, i, 1),
        b = fields({"2706101", "2706201", "2706301", "2706401", "2706202"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, noneOf(a), anyOf(b)));
}

// Caps the number of days abroad 2606101 by the length of a calendar year.
void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100260041(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Ermittlung_des_nach_ATE_steuerfreien_Arbeitslohns/Ermittlung_steuerfreier_Arbeitslohn_100260041", kFehler, "100260041", "2606101",
                           "Die Anzahl der Kalendertage im Ausland im Kalenderjahr darf die zulässige Anzahl von 365 Tagen (im Schaltjahr 366 Tage) nicht überschreiten ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // Wert binds 2606101 at the visited instance, row 1, both for reading its value and for
    // testing its presence.
    static const Wert tage{"2606101"};
    // Runs only when the count is given. The limit is the span from 01.01.2018 to 31.12.2018 plus
    // one day, fixed in the helper and not taken from the declaration's year, so a count of 366 is
    // above it.
    mehrAlsJahrestage(ctx, index, rule, zeilen(only(1)), tage);
}

// Twin for person B: the same cap on 2706101.
void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100270041(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Ermittlung_des_nach_ATE_steuerfreien_Arbeitslohns/Ermittlung_steuerfreier_Arbeitslohn_100270041", kFehler, "100270041", "2706101",
                           "Die Anzahl der Kalendertage im Ausland im Kalenderjahr darf die zulässige Anzahl von 365 Tagen (im Schaltjahr 366 Tage) nicht überschreiten ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    static const Wert tage{"2706101"};
    mehrAlsJahrestage(ctx, index, rule, zeilen(only(1)), tage);
}

// The remaining share 2606201 may only stand when every input of its computation is given.
void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100260042(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Ermittlung_des_nach_ATE_steuerfreien_Arbeitslohns/Ermittlung_steuerfreier_Arbeitslohn_100260042", kFehler, "100260042", "2606201",
                           "Der verbleibende ausländische Arbeitslohn bei der Ermittlung des nach ATE steuerfreien Arbeitslohns wurde angegeben. Es wurden aber keine Angaben zum gesamten verbleibenden Arbeitslohn, zur Anzahl der Kalendertage im Ausland und zu den Jahreskalendertagen beziehungsweise den Kalendertagen der Beschäftigung gemacht ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // a holds the three inputs of the share: remaining wage 2604401, days abroad 2606101 and base
    // days 2606202. b is the share itself.
    static const List a = fields({"2604401", "2606101", "2606202"}, i, 1),
        b = fields({"2606201"}, i, 1);
    // notAllOf reports as soon as any single input is missing. For example, a share entered with
    // the wage and days abroad but no base days is reported, even though the message speaks of no
    // inputs at all.
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, notAllOf(a), allOf(b)));
}

// Twin for person B on 2704401, 2706101, 2706202 and 2706201.
void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100270042(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Ermittlung_des_nach_ATE_steuerfreien_Arbeitslohns/Ermittlung_steuerfreier_Arbeitslohn_100270042", kFehler, "100270042", "2706201",
                           "Der verbleibende ausländische Arbeitslohn bei der Ermittlung des nach ATE steuerfreien Arbeitslohns wurde angegeben. Es wurden aber keine Angaben zum gesamten verbleibenden Arbeitslohn, zur Anzahl der Kalendertage im Ausland und zu den Jahreskalendertagen beziehungsweise den Kalendertagen der Beschäftigung gemacht ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    static const List a = fields({"2704401", "2706101", "2706202"}, i, 1),
        b = fields({"2706201"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, notAllOf(a), allOf(b)));
}

// The directly assigned wage in the ATE block must also be stated among the general wage details,
// 2604304.
void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100260044(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Ermittlung_des_nach_ATE_steuerfreien_Arbeitslohns/Ermittlung_steuerfreier_Arbeitslohn_100260044", kFehler, "100260044", "2606301",
                           "Bei den Angaben zur Ermittlung des nach ATE steuerfreien Arbeitslohns wurde der direkt zuzuordnende Arbeitslohn im Ausland erklärt. Bitte erklären Sie den entsprechenden Wert auch bei den allgemeinen Angaben zum Arbeitslohn ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    static const List a = fields({"2606301"}, i, 1),
        b = fields({"2604304"}, i, 1);
    // Reports where 2606301 is given and 2604304 is absent; the reverse direction is not checked
    // here.
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, allOf(a), noneOf(b)));
}

// Twin for person B: 2706301 requires 2704304.
void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100270044(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Ermittlung_des_nach_ATE_steuerfreien_Arbeitslohns/Ermittlung_steuerfreier_Arbeitslohn_100270044", kFehler, "100270044", "2706301",
                           "Bei den Angaben zur Ermittlung des nach ATE steuerfreien Arbeitslohns wurde der direkt zuzuordnende Arbeitslohn im Ausland erklärt. Bitte erklären Sie den entsprechenden Wert auch bei den allgemeinen Angaben zum Arbeitslohn ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    static const List a = fields({"2706301"}, i, 1),
        b = fields({"2704304"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, allOf(a), noneOf(b)));
}

// Once both entries of the directly assigned wage exist, their values must match.
void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100260045(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Ermittlung_des_nach_ATE_steuerfreien_Arbeitslohns/Ermittlung_steuerfreier_Arbeitslohn_100260045", kFehler, "100260045", "2606301",
                           "Bei den allgemeinen Angaben zum Arbeitslohn und bei der Ermittlung des nach ATE steuerfreien Arbeitslohns wurden unterschiedliche Werte für den direkt zuzuordnenden Arbeitslohn im Ausland eingetragen ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // Both fields must be present before a value is read. The left value 2606301 is compared with
    // the right value 2604304 using kNe, so any difference is reported.
    static const Vergleich vergleich{{"2606301", "2604304"}, "2606301", kNe, "2604304"};
    // For example, 2606301 = 4000 and 2604304 = 4000 pass, while 4000 against 3999.50 is reported;
    // with either field absent, there is no finding.
    beideUndVergleich(ctx, index, rule, zeilen(only(1)), vergleich);
}

// Twin for person B comparing 2706301 with 2704304.
void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100270045(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Ermittlung_des_nach_ATE_steuerfreien_Arbeitslohns/Ermittlung_steuerfreier_Arbeitslohn_100270045", kFehler, "100270045", "2706301",
                           "Bei den allgemeinen Angaben zum Arbeitslohn und bei der Ermittlung des nach ATE steuerfreien Arbeitslohns wurden unterschiedliche Werte für den direkt zuzuordnenden Arbeitslohn im Ausland eingetragen ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    static const Vergleich vergleich{{"2706301", "2704304"}, "2706301", kNe, "2704304"};
    beideUndVergleich(ctx, index, rule, zeilen(only(1)), vergleich);
}

// A filled ATE item requires the ATE total 2606401.
void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100260046(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Ermittlung_des_nach_ATE_steuerfreien_Arbeitslohns/Ermittlung_steuerfreier_Arbeitslohn_100260046", kFehler, "100260046", "2606201",
                           "Die Einzelbeträge zur Ermittlung des nach ATE steuerfrei zu stellenden ausländischen Arbeitslohns wurden angegeben, die Summe dazu fehlt jedoch ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    static const List a = fields({"2606401"}, i, 1),
        b = fields({"2606201", "2606301"}, i, 1);
    // Reports where the total is absent and the share 2606201 or the directly assigned wage
    // 2606301 is present; either item alone is enough.
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, noneOf(a), anyOf(b)));
}

// Twin for person B: total 2706401 against items 2706201 and 2706301.
void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100270046(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Ermittlung_des_nach_ATE_steuerfreien_Arbeitslohns/Ermittlung_steuerfreier_Arbeitslohn_100270046", kFehler, "100270046", "2706201",
                           "Die Einzelbeträge zur Ermittlung des nach ATE steuerfrei zu stellenden ausländischen Arbeitslohns wurden angegeben, die Summe dazu fehlt jedoch ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    static const List a = fields({"2706401"}, i, 1),
        b = fields({"2706201", "2706301"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, noneOf(a), anyOf(b)));
}

// Once the total and at least one item are present, the total must equal their sum exactly.
void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100260047(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Ermittlung_des_nach_ATE_steuerfreien_Arbeitslohns/Ermittlung_steuerfreier_Arbeitslohn_100260047", kFehler, "100260047", "2606401",
                           "Die angegebene Summe des nach ATE steuerfrei zu stellenden ausländischen Arbeitslohns entspricht nicht der Summe aus dem verbleibenden ausländischen Arbeitslohn und dem direkt zuordenbaren Arbeitslohn im Ausland ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // The total 2606401 and the two items are read at the visited instance, row 1.
    static const TotalAndItems summe{field("2606401", i, 1), fields({"2606201", "2606301"}, i, 1)};
    // For example, items 3000 and 2000 require a total of 5000, and any other total is reported.
    // When only the total is given and no item, the check does not run.
    summeWeichtAb(ctx, index, rule, zeilen(only(1)), summe);
}

// Twin for person B: 2706401 against 2706201 plus 2706301.
void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100270047(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Ermittlung_des_nach_ATE_steuerfreien_Arbeitslohns/Ermittlung_steuerfreier_Arbeitslohn_100270047", kFehler, "100270047", "2706401",
                           "Die angegebene Summe des nach ATE steuerfrei zu stellenden ausländischen Arbeitslohns entspricht nicht der Summe aus dem verbleibenden ausländischen Arbeitslohn und dem direkt zuordenbaren Arbeitslohn im Ausland ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    static const TotalAndItems summe{field("2706401", i, 1), fields({"2706201", "2706301"}, i, 1)};
    summeWeichtAb(ctx, index, rule, zeilen(only(1)), summe);
}

// A set ATE marker requires a total: either the ATE total 2606401 or the total 2604901.
void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100260048(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Ermittlung_des_nach_ATE_steuerfreien_Arbeitslohns/Ermittlung_steuerfreier_Arbeitslohn_100260048", kFehler, "100260048", "2606401",
                           "Es wurde angegeben, dass im Veranlagungszeitraum steuerfreier Arbeitslohn nach dem Auslandstätigkeitserlass (ATE) bezogen wurde. Die Summe des nach ATE steuerfrei zu stellenden Arbeitslohns wurde jedoch nicht eingetragen ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // b holds two alternatives, so 2604901 alone also satisfies the rule even when 2606401 is left
    // empty.
    static const List a = fields({"2600601"}, i, 1),
        b = fields({"2606401", "2604901"}, i, 1);
    // Reports where 2600601 is given and both totals are absent.
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, allOf(a), noneOf(b)));
}

// Twin for person B on 2700601, 2706401 and 2704901.
void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100270048(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Ermittlung_des_nach_ATE_steuerfreien_Arbeitslohns/Ermittlung_steuerfreier_Arbeitslohn_100270048", kFehler, "100270048", "2706401",
                           "Es wurde angegeben, dass im Veranlagungszeitraum steuerfreier Arbeitslohn nach dem Auslandstätigkeitserlass (ATE) bezogen wurde. Die Summe des nach ATE steuerfrei zu stellenden Arbeitslohns wurde jedoch nicht eingetragen ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    static const List a = fields({"2700601"}, i, 1),
        b = fields({"2706401", "2704901"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, allOf(a), noneOf(b)));
}

// Applies the same calendar-year cap as the days-abroad rule, here to the base days 2606202, the
// divisor of the share computation.
void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100260075(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Ermittlung_des_nach_ATE_steuerfreien_Arbeitslohns/Ermittlung_steuerfreier_Arbeitslohn_100260075", kFehler, "100260075", "2606202",
                           "Die Jahreskalendertage / Kalendertage der Beschäftigung dürfen die zulässige Anzahl von 365 Tagen (im Schaltjahr 366 Tage) nicht überschreiten ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    static const Wert tage{"2606202"};
    // No finding when 2606202 is absent. Otherwise the count is compared with the same fixed 2018
    // span.
    mehrAlsJahrestage(ctx, index, rule, zeilen(only(1)), tage);
}

// Twin for person B: the cap on 2706202.
void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100270075(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Ermittlung_des_nach_ATE_steuerfreien_Arbeitslohns/Ermittlung_steuerfreier_Arbeitslohn_100270075", kFehler, "100270075", "2706202",
                           "Die Jahreskalendertage / Kalendertage der Beschäftigung dürfen die zulässige Anzahl von 365 Tagen (im Schaltjahr 366 Tage) nicht überschreiten ($#0$. Anlage N-AUS Ehefrau)."};
    static const Wert tage{"2706202"};
    mehrAlsJahrestage(ctx, index, rule, zeilen(only(1)), tage);
}

// Recomputes the remaining share as remaining wage × days abroad / base days and compares it with
// the entered 2606201.
void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100260076(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Ermittlung_des_nach_ATE_steuerfreien_Arbeitslohns/Ermittlung_steuerfreier_Arbeitslohn_100260076", kFehler, "100260076", "2606201",
                           "Der bei der Ermittlung des nach ATE steuerfreien Arbeitslohns angegebene verbleibende ausländische Arbeitslohn entspricht nicht dem rechnerischen Ergebnis aus dem verbleibenden Arbeitslohn x Kalendertag im Ausland / (Jahreskalendertage oder Kalendertage der Beschäftigung) ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // All three inputs and the entered share must be present before anything is computed. 2604401
    // is the wage, 2606101 the days abroad, 2606202 the divisor and 2606201 the entered share.
    static const Anteil anteil{{"2604401", "2606101", "2606202"}, "2604401", "2606101", "2606202", "2606201"};
    // The comparison allows a tolerance of 1 for rounding. For example, 36500 × 100 / 365 = 10000,
    // so an entered 10000.50 passes while 10005 is reported.
    anteilWeichtAb(ctx, index, rule, zeilen(only(1)), anteil);
}

// Twin for person B: 2704401 × 2706101 / 2706202 against 2706201.
void R_quor_10_2018::Ermittlung_steuerfreier_Arbeitslohn_100270076(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Ermittlung_des_nach_ATE_steuerfreien_Arbeitslohns/Ermittlung_steuerfreier_Arbeitslohn_100270076", kFehler, "100270076", "2706201",
                           "Der bei der Ermittlung des nach ATE steuerfreien Arbeitslohns angegebene verbleibende ausländische Arbeitslohn entspricht nicht dem rechnerischen Ergebnis aus dem verbleibenden Arbeitslohn x Kalendertag im Ausland / (Jahreskalendertage oder Kalendertage der Beschäftigung) ($#0$. Anlage N-AUS Ehefrau)."};
    static const Anteil anteil{{"2704401", "2706101", "2706202"}, "2704401", "2706101", "2706202", "2706201"};
    anteilWeichtAb(ctx, index, rule, zeilen(only(1)), anteil);
}
} // namespace quor_10_2018
