// Foreign employment (forms N_AUS_EM for person A, N_AUS_EF for person B): the state of the activity and statements of different sections against each other.

#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/N_AUS/NAus.h"

namespace quor_10_2018 {

using namespace kit;
using namespace naus;

void R_quor_10_2018::Staat_100260001(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Angaben_zum_auslaendischen_Taetigkeitsstaat/Staat_100260001", kFehler, "100260001", "2600401",
                           "Es fehlt die Angabe zum Staat ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    static const List formular = concat(concat(concat(concat(concat(concat(
        fields({"2600501", "2600502", "2600601", "2600701", "2600702", "2600801", "2600901", "2600902", "2601001", "2601101", "2601102", "2601103"}, i, 1),
        fields({"2601201", "2601202", "2601301", "2601302", "2601401", "2601501", "2601601", "2601701", "2601702"}, i, span(1, 10))),
        fields({"2602001", "2602002"}, i, 1)),
        fields({"2602101", "2602102"}, i, span(1, 99))),
        fields({"2602301", "2602401", "2602501", "2602601", "2602701", "2602801"}, i, 1)),
        fields({"2603101", "2603201", "2603301", "2603302", "2603401"}, i, span(1, 10))),
        fields({"2603501", "2603601", "2603701", "2603801", "2603901", "2603902", "2604001", "2604002", "2604101", "2604201", "2604202", "2604303", "2604304", "2604305", "2604306", "2604401", "2604501", "2604601", "2604701", "2604801", "2604901", "2606101", "2606201", "2606301", "2606401", "2606701", "2606801", "2606901", "2607001", "2607101", "2607201", "2607301", "2607601", "2607701", "2607801", "2607602", "2608101", "2608201", "2606202"}, i, 1)),
        staat = fields({"2600401"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, anyOf(formular), noneOf(staat)));
}

void R_quor_10_2018::Staat_100270001(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Angaben_zum_auslaendischen_Taetigkeitsstaat/Staat_100270001", kFehler, "100270001", "2700401",
                           "Es fehlt die Angabe zum Staat ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    static const List formular = concat(concat(concat(concat(concat(concat(
        fields({"2700501", "2700502", "2700601", "2700701", "2700702", "2700801", "2700901", "2700902", "2701001", "2701101", "2701102", "2701103"}, i, 1),
        fields({"2701201", "2701202", "2701301", "2701302", "2701401", "2701501", "2701601", "2701701", "2701702"}, i, span(1, 10))),
        fields({"2702001", "2702002"}, i, 1)),
        fields({"2702101", "2702102"}, i, span(1, 99))),
        fields({"2702301", "2702401", "2702501", "2702601", "2702701", "2702801"}, i, 1)),
        fields({"2703101", "2703201", "2703301", "2703302", "2703401"}, i, span(1, 10))),
        fields({"2703501", "2703601", "2703701", "2703801", "2703901", "2703902", "2704001", "2704002", "2704101", "2704201", "2704202", "2704303", "2704304", "2704305", "2704306", "2704401", "2704501", "2704601", "2704701", "2704801", "2704901", "2706101", "2706201", "2706301", "2706401", "2706701", "2706801", "2706901", "2707001", "2707101", "2707201", "2707301", "2707601", "2707701", "2707801", "2707602", "2708101", "2708201", "2706202"}, i, 1)),
        staat = fields({"2700401"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, anyOf(formular), noneOf(staat)));
}

void R_quor_10_2018::Regel_N_AUS_EM_2016_100260058(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Allgemeine_Angaben/Regel_N_AUS_EM_2016_100260058", kFehler, "100260058", "2602001",
                           "Sie haben die Anzahl der Kalendertage im ausländischen Staat angegeben. Gleichzeitig haben Sie erklärt, dass keine Angaben zu den Aufenthaltstagen erforderlich sind (zum Beispiel bei Tätigkeit an Bord eines Seeschiffs oder Luftfahrzeuges und entsprechender Sonderregelung im DBA). Diese Angaben widersprechen sich ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    static const List a = fields({"2602001", "2602002"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, allOf(a)));
}

void R_quor_10_2018::Regel_N_AUS_EF_2016_100270058(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Allgemeine_Angaben/Regel_N_AUS_EF_2016_100270058", kFehler, "100270058", "2702001",
                           "Sie haben die Anzahl der Kalendertage im ausländischen Staat angegeben. Gleichzeitig haben Sie erklärt, dass keine Angaben zu den Aufenthaltstagen erforderlich sind (zum Beispiel bei Tätigkeit an Bord eines Seeschiffs oder Luftfahrzeuges und entsprechender Sonderregelung im DBA). Diese Angaben widersprechen sich ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    static const List a = fields({"2702001", "2702002"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, allOf(a)));
}

void R_quor_10_2018::Regel_N_AUS_EM_2016_100260063(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Angaben_zum_Arbeitslohn/Regel_N_AUS_EM_2016_100260063", kFehler, "100260063", "2603902",
                           "Zur Ermittlung der Summe des in- und ausländischen Arbeitslohns wurden der im Bruttoarbeitslohn enthaltene nach deutschem Recht steuerfreie Arbeitslohn und / oder der nicht enthaltene nach deutschem Recht steuerpflichtige Arbeitslohn angegeben. Bitte geben Sie auch den Bruttoarbeitslohn selbst an ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    static const List a = fields({"2603902", "2604002"}, i, 1),
        b = fields({"2603801"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, anyOf(a), noneOf(b)));
}

void R_quor_10_2018::Regel_N_AUS_EF_2016_100270063(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Angaben_zum_Arbeitslohn/Regel_N_AUS_EF_2016_100270063", kFehler, "100270063", "2703902",
                           "Zur Ermittlung der Summe des in- und ausländischen Arbeitslohns wurden der im Bruttoarbeitslohn enthaltene nach deutschem Recht steuerfreie Arbeitslohn und / oder der nicht enthaltene nach deutschem Recht steuerpflichtige Arbeitslohn angegeben. Bitte geben Sie auch den Bruttoarbeitslohn selbst an ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    static const List a = fields({"2703902", "2704002"}, i, 1),
        b = fields({"2703801"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, anyOf(a), noneOf(b)));
}

void R_quor_10_2018::Regel_N_AUS_EM_2016_100260077(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Angaben_zum_Arbeitslohn/Regel_N_AUS_EM_2016_100260077", kFehler, "100260077", "2604202",
                           "Zur Ermittlung des verbleibenden Arbeitslohns wurden Angaben zum direkt zuzuordnenden Arbeitslohn gemacht, der von der Summe des in- und ausländischen Arbeitslohns abzuziehen ist. Bitte geben Sie auch die Summe des in- und ausländischem Arbeitslohns selbst an ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    static const List a = fields({"2604202", "2604304", "2604306"}, i, 1),
        b = fields({"2604101"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, anyOf(a), noneOf(b)));
}

void R_quor_10_2018::Regel_N_AUS_EF_2016_100270077(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Angaben_zum_Arbeitslohn/Regel_N_AUS_EF_2016_100270077", kFehler, "100270077", "2704202",
                           "Zur Ermittlung des verbleibenden Arbeitslohns wurden Angaben zum direkt zuzuordnenden Arbeitslohn gemacht, der von der Summe des in- und ausländischen Arbeitslohns abzuziehen ist. Bitte geben Sie auch die Summe des in- und ausländischem Arbeitslohns selbst an ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    static const List a = fields({"2704202", "2704304", "2704306"}, i, 1),
        b = fields({"2704101"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, anyOf(a), noneOf(b)));
}

void R_quor_10_2018::Regel_N_AUS_EM_2017_100260078(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Ermittlung_des_nach_DBA_oder_ATE_steuerfreien_Arbeitslohns/Regel_N_AUS_EM_2017_100260078", kFehler, "100260078", "2604501",
                           "Es wurden sowohl Angaben zur Ermittlung des nach DBA / ATE steuerfreien Arbeitslohns gemacht, als auch zur Ermittlung des nach ATE steuerfreien Arbeitslohns. Es ist nur eine Ermittlungsart zulässig ($#0$. Anlage N-AUS Steuerpflichtiger / Ehemann / Person A)."};
    static const List dbaOderAte = concat(list({group("/N_AUS_EM/Ermittlung_des_nach_DBA_oder_ATE_steuerfreien_Arbeitslohns", i)}), fields({"2604501", "2604601", "2604701", "2604801", "2604901"}, i, 1)),
        nurAte = concat(list({group("/N_AUS_EM/Ermittlung_des_nach_ATE_steuerfreien_Arbeitslohns", i)}), fields({"2606101", "2606201", "2606301", "2606401", "2606202"}, i, 1));
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, anyOf(dbaOderAte), anyOf(nurAte)));
}

void R_quor_10_2018::Regel_N_AUS_EF_2017_100270078(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Ermittlung_des_nach_DBA_oder_ATE_steuerfreien_Arbeitslohns/Regel_N_AUS_EF_2017_100270078", kFehler, "100270078", "2704501",
                           "Es wurden sowohl Angaben zur Ermittlung des nach DBA / ATE steuerfreien Arbeitslohns gemacht, als auch zur Ermittlung des nach ATE steuerfreien Arbeitslohns. Es ist nur eine Ermittlungsart zulässig ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    static const List dbaOderAte = concat(list({group("/N_AUS_EF/Ermittlung_des_nach_DBA_oder_ATE_steuerfreien_Arbeitslohns", i)}), fields({"2704501", "2704601", "2704701", "2704801", "2704901"}, i, 1)),
        nurAte = concat(list({group("/N_AUS_EF/Ermittlung_des_nach_ATE_steuerfreien_Arbeitslohns", i)}), fields({"2706101", "2706201", "2706301", "2706401", "2706202"}, i, 1));
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, anyOf(dbaOderAte), anyOf(nurAte)));
}
} // namespace quor_10_2018
