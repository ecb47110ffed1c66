// The application under § 13a Absatz 2 EStG and the profit method it names.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/L/Familien.h"

namespace quor_10_2018 {

using namespace kit;
using namespace landwirtschaft;

void R_quor_10_2018::L_AntragNach13a_100700024(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Antrag_nach_Paragraph_13a_Absatz_2_EStG/L_AntragNach13a_100700024", kFehler, "100700024", "0902601",
                           "Es wurde ein Antrag nach § 13a Absatz 2 EStG gestellt. Es wurde aber nicht angegeben, ob die Gewinnermittlung durch Betriebsvermögensvergleich oder durch Aufzeichnung und Vergleich der Betriebseinnahmen mit den Betriebsausgaben beantragt wird ($#0$. Anlage L)."};
    // In the pair, a holds the application field and b holds both method fields. Rules 024 and 025
    // build the same pair, each in their own static.
    static const Paar row{amPunkt({"0902601"}), amPunkt({"0902602", "0902603"})};
    // The instance is reported when the application is present but both method fields are empty.
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
}

void R_quor_10_2018::L_AntragNach13a_100700025(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Antrag_nach_Paragraph_13a_Absatz_2_EStG/L_AntragNach13a_100700025", kFehler, "100700025", "0902601",
                           "Es wurden Angaben zur Gewinnermittlungsart nach Betriebsvermögensvergleich oder durch Aufzeichnung und Vergleich der Betriebseinnahmen mit den Betriebsausgaben getätigt. Es wurde jedoch nicht angegeben, dass ein Antrag nach § 13a Absatz 2 EStG gestellt wird ($#0$. Anlage L)."};
    static const Paar row{amPunkt({"0902601"}), amPunkt({"0902602", "0902603"})};
    // This is the reverse of 024: either method without the application reports the instance. With
    // the application plus exactly one method filled, neither 024, 025 nor 026 reports anything.
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, noneOf(row.a), anyOf(row.b)));
}

void R_quor_10_2018::L_AntragNach13a_100700026(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/L/Antrag_nach_Paragraph_13a_Absatz_2_EStG/L_AntragNach13a_100700026", kFehler, "100700026", "0902602",
                           "Beim Antrag nach § 13a Absatz 2 EStG wurden gleichzeitig die Gewinnermittlungsarten \"Betriebsvermögensvergleich\" und \"Aufzeichnung und Vergleich der Betriebseinnahmen mit den Betriebsausgaben\" gewählt ($#0$. Anlage L)."};
    static const List row = amPunkt({"0902602", "0902603"});
    // allOf over both method fields reports only when both are filled in the same instance.
    jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row)));
}

} // namespace quor_10_2018
