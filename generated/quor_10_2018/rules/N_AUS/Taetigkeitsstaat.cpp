// Foreign employment (forms N_AUS_EM for person A, N_AUS_EF for person B): the state of the activity and statements of different sections against each other.

#include <string>
#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/N_AUS/NAus.h"

namespace quor_10_2018 {

using namespace kit;
using namespace naus;

namespace {

// The statements of the person's form that need the state, in the form's order: the fields
// with the ids `person` + the given last five digits ("26" person A, "27" person B).
List angabenMitStaat(const std::string& person) {
    // Builds one List per block of statements. Each suffix is appended to the two-digit person
    // prefix and paired with the block's row selector, so "26" with "00501" gives the field id
    // "2600501". The order of `enden` is kept.
    const auto felder = [&person](std::initializer_list<const char*> enden, Sel zeile) {
        List liste;
        // Reserving once for the number of suffixes means the push_back calls below never
        // reallocate.
        liste.reserve(enden.size());
        for (const char* ende : enden) liste.push_back(field(person + ende, i, zeile));
        return liste;
    };
    // Each block carries its own row selector. Blocks built with 1 address a single row, and those
    // built with span(1, 10) or span(1, 99) use the row ranges those calls name. Blocks follow the
    // form's order. In the last block, 07602 and 06202 stand out of numeric order exactly as
    // written, and the flattened list keeps that order.
    const List teile[] = {
        felder({"00501", "00502", "00601", "00701", "00702", "00801", "00901", "00902", "01001", "01101", "01102", "01103"}, 1),
        felder({"01201", "01202", "01301", "01302", "01401", "01501", "01601", "01701", "01702"}, span(1, 10)),
        felder({"02001", "02002"}, 1),
        felder({"02101", "02102"}, span(1, 99)),
        felder({"02301", "02401", "02501", "02601", "02701", "02801"}, 1),
        felder({"03101", "03201", "03301", "03302", "03401"}, span(1, 10)),
        felder({"03501", "03601", "03701", "03801", "03901", "03902", "04001", "04002", "04101", "04201", "04202", "04303", "04304", "04305", "04306", "04401", "04501", "04601", "04701", "04801", "04901", "06101", "06201", "06301", "06401", "06701", "06801", "06901", "07001", "07101", "07201", "07301", "07601", "07701", "07801", "07602", "08101", "08201", "06202"}, 1),
    };
    // Flattening keeps block order, so the result runs from the first suffix of the first block to
    // the last suffix of the last block: 75 field ids for each person.
    List alle;
    for (const List& teil : teile) alle.insert(alle.end(), teil.begin(), teil.end());
    return alle;
}

} // namespace

void R_quor_10_2018::Staat_100260001(MainValidatorController& ctx, const std::vector<int>& index) {
    // The rule and the lists are function-local statics. angabenMitStaat therefore runs once per
    // person, on the first call, and C++11 makes that initialization thread-safe. The fourth
    // argument, 2600401, is the same field that `staat` checks.
    static const Rule rule{"/N_AUS_EM/Angaben_zum_auslaendischen_Taetigkeitsstaat/Staat_100260001", kFehler, "100260001", "2600401",
                           "Es fehlt die Angabe zum Staat ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    static const List formular = angabenMitStaat("26"),
        staat = fields({"2600401"}, i, 1);
    // Only row 1 is checked. The condition matches the message: at least one statement of the form
    // is given while the state field 2600401 is empty. Filling only the state, or nothing at all,
    // meets neither part.
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, anyOf(formular), noneOf(staat)));
}

void R_quor_10_2018::Staat_100270001(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Angaben_zum_auslaendischen_Taetigkeitsstaat/Staat_100270001", kFehler, "100270001", "2700401",
                           "Es fehlt die Angabe zum Staat ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    // Same construction as the person A rule but with prefix "27", so every id is the person A id
    // with 26 replaced by 27; for example, 2700401 is the state.
    static const List formular = angabenMitStaat("27"),
        staat = fields({"2700401"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, anyOf(formular), noneOf(staat)));
}

void R_quor_10_2018::Regel_N_AUS_EM_2016_100260058(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Allgemeine_Angaben/Regel_N_AUS_EM_2016_100260058", kFehler, "100260058", "2602001",
                           "Sie haben die Anzahl der Kalendertage im ausländischen Staat angegeben. Gleichzeitig haben Sie erklärt, dass keine Angaben zu den Aufenthaltstagen erforderlich sind (zum Beispiel bei Tätigkeit an Bord eines Seeschiffs oder Luftfahrzeuges und entsprechender Sonderregelung im DBA). Diese Angaben widersprechen sich ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // allOf over both fields: the contradiction is reported only when row 1 has both the number of
    // calendar days (2602001) and the statement that no days are required (2602002). Either one
    // alone passes.
    static const List a = fields({"2602001", "2602002"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, allOf(a)));
}

void R_quor_10_2018::Regel_N_AUS_EF_2016_100270058(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Allgemeine_Angaben/Regel_N_AUS_EF_2016_100270058", kFehler, "100270058", "2702001",
                           "Sie haben die Anzahl der Kalendertage im ausländischen Staat angegeben. Gleichzeitig haben Sie erklärt, dass keine Angaben zu den Aufenthaltstagen erforderlich sind (zum Beispiel bei Tätigkeit an Bord eines Seeschiffs oder Luftfahrzeuges und entsprechender Sonderregelung im DBA). Diese Angaben widersprechen sich ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    // Person B counterpart, 2702001 and 2702002.
    static const List a = fields({"2702001", "2702002"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, allOf(a)));
}

void R_quor_10_2018::Regel_N_AUS_EM_2016_100260063(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Angaben_zum_Arbeitslohn/Regel_N_AUS_EM_2016_100260063", kFehler, "100260063", "2603902",
                           "Zur Ermittlung der Summe des in- und ausländischen Arbeitslohns wurden der im Bruttoarbeitslohn enthaltene nach deutschem Recht steuerfreie Arbeitslohn und / oder der nicht enthaltene nach deutschem Recht steuerpflichtige Arbeitslohn angegeben. Bitte geben Sie auch den Bruttoarbeitslohn selbst an ($#0$. Anlage N-AUS steuerpflichtige Person / Ehemann / Person A)."};
    // `a` holds the two wage amounts named in the message, and `b` holds the gross wage 2603801.
    // The rule fires when any of `a` is given in row 1 and `b` is empty; for example, 2604002
    // filled with 2603801 left blank.
    static const List a = fields({"2603902", "2604002"}, i, 1),
        b = fields({"2603801"}, i, 1);
    // anyOf on `a` means a single filled amount is enough to require the gross wage.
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
    // Same pattern one step later: any of the directly attributable amounts 2604202, 2604304 or
    // 2604306 without the sum 2604101 that they are deducted from.
    static const List a = fields({"2604202", "2604304", "2604306"}, i, 1),
        b = fields({"2604101"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, anyOf(a), noneOf(b)));
}

void R_quor_10_2018::Regel_N_AUS_EF_2016_100270077(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Angaben_zum_Arbeitslohn/Regel_N_AUS_EF_2016_100270077", kFehler, "100270077", "2704202",
                           "Zur Ermittlung des verbleibenden Arbeitslohns wurden Angaben zum direkt zuzuordnenden Arbeitslohn gemacht, der von der Summe des in- und ausländischen Arbeitslohns abzuziehen ist. Bitte geben Sie auch die Summe des in- und ausländischem Arbeitslohns selbst an ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    // Person B counterpart with the 27-prefixed ids.
    static const List a = fields({"2704202", "2704304", "2704306"}, i, 1),
        b = fields({"2704101"}, i, 1);
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, anyOf(a), noneOf(b)));
}

void R_quor_10_2018::Regel_N_AUS_EM_2017_100260078(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EM/Ermittlung_des_nach_DBA_oder_ATE_steuerfreien_Arbeitslohns/Regel_N_AUS_EM_2017_100260078", kFehler, "100260078", "2604501",
                           "Es wurden sowohl Angaben zur Ermittlung des nach DBA / ATE steuerfreien Arbeitslohns gemacht, als auch zur Ermittlung des nach ATE steuerfreien Arbeitslohns. Es ist nur eine Ermittlungsart zulässig ($#0$. Anlage N-AUS Steuerpflichtiger / Ehemann / Person A)."};
    // Each side lists its section's group followed by that section's fields. The DBA/ATE side ends
    // with 2604901 and the ATE-only side contains 2606401, the same fields that the transfer rules
    // sum into form N.
    static const List dbaOderAte = concat(list({group("/N_AUS_EM/Ermittlung_des_nach_DBA_oder_ATE_steuerfreien_Arbeitslohns", i)}), fields({"2604501", "2604601", "2604701", "2604801", "2604901"}, i, 1)),
        nurAte = concat(list({group("/N_AUS_EM/Ermittlung_des_nach_ATE_steuerfreien_Arbeitslohns", i)}), fields({"2606101", "2606201", "2606301", "2606401", "2606202"}, i, 1));
    // Both sides use anyOf, so filling, say, 2604501 and 2606101 raises the rule. Data in only one
    // section passes, since only one way of computing is allowed.
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, anyOf(dbaOderAte), anyOf(nurAte)));
}

void R_quor_10_2018::Regel_N_AUS_EF_2017_100270078(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_AUS_EF/Ermittlung_des_nach_DBA_oder_ATE_steuerfreien_Arbeitslohns/Regel_N_AUS_EF_2017_100270078", kFehler, "100270078", "2704501",
                           "Es wurden sowohl Angaben zur Ermittlung des nach DBA / ATE steuerfreien Arbeitslohns gemacht, als auch zur Ermittlung des nach ATE steuerfreien Arbeitslohns. Es ist nur eine Ermittlungsart zulässig ($#0$. Anlage N-AUS Ehefrau / Person B)."};
    // Person B counterpart: N_AUS_EF group paths and 27-prefixed fields, built the same way.
    static const List dbaOderAte = concat(list({group("/N_AUS_EF/Ermittlung_des_nach_DBA_oder_ATE_steuerfreien_Arbeitslohns", i)}), fields({"2704501", "2704601", "2704701", "2704801", "2704901"}, i, 1)),
        nurAte = concat(list({group("/N_AUS_EF/Ermittlung_des_nach_ATE_steuerfreien_Arbeitslohns", i)}), fields({"2706101", "2706201", "2706301", "2706401", "2706202"}, i, 1));
    pruefe(ctx, index, rule, zeilen(only(1)), present(ctx, anyOf(dbaOderAte), anyOf(nurAte)));
}
} // namespace quor_10_2018
