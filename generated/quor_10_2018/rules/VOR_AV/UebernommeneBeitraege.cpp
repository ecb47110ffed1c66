// Contributions taken over for other persons: each row of the table complete (name,
// contributions, health and care together, refunds with contributions), and no co-insured
// person with the identification number of person A or person B.

#include <string>
#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/VOR_AV/VorAV.h"

namespace quor_10_2018 {

using namespace kit;
using namespace vor_av;

// Ignores the row position in index: einPunkt evaluates the single point, and the lambda sees the
// whole co-insured table through id. It is true when at least one of rows 1 to 10 of 2003804 holds
// a value and, for person A or for person B, that person's number is present and its value appears
// among the values of id. Example: idA holds a number and row 3 of 2003804 holds the same number,
// so the A branch is true and the rule is reported even when idB is absent.
void R_quor_10_2018::Regel_VOR_2018_100240022(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Fuer_andere_Personen_uebernommene_Beitraege/Regel_VOR_2018_100240022", kFehler, "100240022", "2003804",
                           "Bei den Angaben zu den als Versicherungsnehmer für andere Personen übernommenen Kranken- und Pflegeversicherungsbeiträgen ist die Identifikationsnummer einer mitversicherten Person identisch mit der Identifikationsnummer der steuerpflichtigen Person / des Ehemannes / der Person A oder der Ehefrau / Person B. Da die Identifikationsnummern personenbezogen eindeutig vergeben werden, ist dies unzulässig. Bitte prüfen Sie die Angaben."};
    // id spans rows 1 to 10 of instance 1 in one list, so one test covers every co-insured entry
    // at once. idA and idB are single fields at the point (1, 1).
    static const List id = list({field("2003804", 1, span(1, 10))}), idA = fields({"0100081"}), idB = fields({"0100082"});
    pruefe(ctx, index, rule, einPunkt, [&](const IterationState& p) {
        // The && operators stop early. With no co-insured number present, neither person is
        // compared. Each allPresent test keeps anyValueAmong from running for a person whose own
        // number is absent.
        return holds(ctx.anyPresent(p, id)) &&
               ((holds(ctx.allPresent(p, idA)) && holds(ctx.anyValueAmong(p, idA, id))) ||
                (holds(ctx.allPresent(p, idB)) && holds(ctx.anyValueAmong(p, idB, id))));
    });
}

// Runs once per row, rows 1 to at most 10, narrowed to index. A row is reported when it holds
// 2004003 or 2004103 but not 2003904, which is the completion the message asks for.
void R_quor_10_2018::VersicherungsnehmerAnderePerson_100240019(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Fuer_andere_Personen_uebernommene_Beitraege/VersicherungsnehmerAnderePerson_100240019", kFehler, "100240019", "2004003",
                           "Bitte geben Sie bei den von Ihnen als Versicherungsnehmer für andere Personen übernommenen Kranken- und Pflegeversicherungsbeiträgen auch Name, Vorname und Geburtsdatum der mitversicherten Person an."};
    static const List a = fields({"2004003", "2004103"}, 1, r), b = fields({"2003904"}, 1, r);
    pruefe(ctx, index, rule, zeilenBis(10), present(ctx, anyOf(a), noneOf(b)));
}

// The converse row check. A row with 2003804 or 2003904 but none of the three fields in b is
// reported, so a person's details without any of those fields fail here.
void R_quor_10_2018::VersicherungsnehmerAnderePerson_100240050(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Fuer_andere_Personen_uebernommene_Beitraege/VersicherungsnehmerAnderePerson_100240050", kFehler, "100240050", "2003804",
                           "Bei den als Versicherungsnehmer für andere Personen übernommenen Kranken- und Pflegeversicherungsbeiträgen wurden Angaben zur mitversicherten Person gemacht. Bitte erklären Sie auch die für diese Person übernommenen Kranken- beziehungsweise Pflegeversicherungsbeiträge."};
    static const List a = fields({"2003804", "2003904"}, 1, r), b = fields({"2004003", "2004103", "2004303"}, 1, r);
    pruefe(ctx, index, rule, zeilenBis(10), present(ctx, anyOf(a), noneOf(b)));
}

// Both fields of a row sit in one list so that partlyOf judges them as a pair. This matches the
// message's demand that the two be given together in each of the up to 10 rows.
void R_quor_10_2018::VersicherungsnehmerAnderePerson_100240057(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Fuer_andere_Personen_uebernommene_Beitraege/VersicherungsnehmerAnderePerson_100240057", kFehler, "100240057", "2004003",
                           "Bitte geben Sie bei den als Versicherungsnehmer für andere Personen übernommenen Kranken- und Pflegeversicherungsbeiträgen die Beiträge zu privaten Krankenversicherungen und die Beiträge zu Pflege-Pflichtversicherungen gemeinsam an."};
    static const List a = fields({"2004003", "2004103"}, 1, r);
    pruefe(ctx, index, rule, zeilenBis(10), present(ctx, partlyOf(a)));
}

// A row where 2004203 is given but neither field of b is reported. With at least one field of b
// present, noneOf fails and the row passes.
void R_quor_10_2018::VersicherungsnehmerAnderePerson_100240072(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/VOR/Fuer_andere_Personen_uebernommene_Beitraege/VersicherungsnehmerAnderePerson_100240072", kFehler, "100240072", "2004203",
                           "Bei den als Versicherungsnehmer für andere Personen übernommenen Kranken- und Pflegeversicherungen wurden von der Kranken- und / oder Pflege-Pflichtversicherung erstattete Beiträge angegeben, entsprechende Beiträge zur Basiskranken- beziehungsweise Pflegeversicherung fehlen jedoch."};
    static const List a = fields({"2004203"}, 1, r), b = fields({"2004003", "2004103"}, 1, r);
    pruefe(ctx, index, rule, zeilenBis(10), present(ctx, allOf(a), noneOf(b)));
}

} // namespace quor_10_2018
