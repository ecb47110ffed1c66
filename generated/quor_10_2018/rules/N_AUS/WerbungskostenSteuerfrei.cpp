// Foreign employment (forms N_AUS_EM for person A, N_AUS_EF for person B): work expenses on tax-free wage.

#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/N_AUS/NAus.h"

namespace quor_10_2018 {

using namespace kit;
using namespace naus;

void R_quor_10_2018::Werbungskosten_steuerfreier_Arbeitslohn_100260051(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Werbungskosten_zu_steuerfreiem_Arbeitslohn/Werbungskosten_steuerfreier_Arbeitslohn_100260051", kFehler, "100260051", "2607301",
                           "Die Einzelbeträge zu den Werbungskosten zu steuerfreiem Arbeitslohn nach DBA / ATE / ZÜ wurden angegeben, aber die Summe dazu fehlt ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // Items 2607101 and 2607201 sit in `a` and the total 2607301 in `b`. Any item in row 1 without
    // the total raises the rule, while a total with no items passes here.
    static const List a = fields({"2607101", "2607201"}, i, 1),
        b = fields({"2607301"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, anyOf(a), noneOf(b)));
}

void R_quor_10_2018::Werbungskosten_steuerfreier_Arbeitslohn_100270051(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Werbungskosten_zu_steuerfreiem_Arbeitslohn/Werbungskosten_steuerfreier_Arbeitslohn_100270051", kFehler, "100270051", "2707301",
                           "Die Einzelbeträge zu den Werbungskosten zu steuerfreiem Arbeitslohn nach DBA / ATE / ZÜ wurden angegeben, aber die Summe dazu fehlt ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    // Person B counterpart with the 27-prefixed ids.
    static const List a = fields({"2707101", "2707201"}, i, 1),
        b = fields({"2707301"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, anyOf(a), noneOf(b)));
}

void R_quor_10_2018::Werbungskosten_steuerfreier_Arbeitslohn_100260052(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Werbungskosten_zu_steuerfreiem_Arbeitslohn/Werbungskosten_steuerfreier_Arbeitslohn_100260052", kFehler, "100260052", "2607301",
                           "Die angegebene Summe der Werbungskosten zu steuerfreiem Arbeitslohn nach DBA / ATE / ZÜ entspricht nicht der Summe der zugehörigen Einzelbeträge ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // TotalAndItems pairs the total 2607301 with its two items. The same total is what the form N
    // transfer rules add up across all forms.
    static const TotalAndItems summe{field("2607301", i, 1), fields({"2607101", "2607201"}, i, 1)};
    // Per the message, a total that differs from the items' sum is reported; for example, items
    // 300 and 200 with a total of 450. A missing total has its own rule, 100260051.
    summeWeichtAb(ctx, index, rule, zeilen(only(1)), summe);
}

void R_quor_10_2018::Werbungskosten_steuerfreier_Arbeitslohn_100270052(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Werbungskosten_zu_steuerfreiem_Arbeitslohn/Werbungskosten_steuerfreier_Arbeitslohn_100270052", kFehler, "100270052", "2707301",
                           "Die angegebene Summe der Werbungskosten zu steuerfreiem Arbeitslohn nach DBA / ATE / ZÜ entspricht nicht der Summe der zugehörigen Einzelbeträge ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    // Person B counterpart: total 2707301 against items 2707101 and 2707201.
    static const TotalAndItems summe{field("2707301", i, 1), fields({"2707101", "2707201"}, i, 1)};
    summeWeichtAb(ctx, index, rule, zeilen(only(1)), summe);
}
} // namespace quor_10_2018
