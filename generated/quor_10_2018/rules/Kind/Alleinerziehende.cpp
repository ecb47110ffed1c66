// Relief for single parents, by declaration entry (row 1 to 6): every person with name,
// relationship and occupation; persons with a registration or household-community period; a
// "Ja" with its period and a period with its "Ja"; the two questions answered; several
// registration periods with one in the first entry; and the hint on the child's
// identification number.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/Kind/Kind.h"

namespace quor_10_2018 {

using namespace kind;

namespace {
// Person n of an entry: name, relationship and occupation, three consecutive ids.
struct Person {
    // The three ids in the order the constructor receives them; this is the whole list the
    // presence test of personUnvollstaendig looks at.
    List angaben;
    Person(const char* name, const char* verwandtschaft, const char* beschaeftigung)
        : angaben(fields({name, verwandtschaft, beschaeftigung}, i, r)) {}
};
// Shared body of rules 9 to 13: visits entry rows up to 6 through jeKind and reports where the
// partlyOf test over the person's three fields holds; the callers differ only in their Rule and
// the Person they pass.
void personUnvollstaendig(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                          const Person& person) {
    // The condition is built from one person's list, so a gap in one person never reports against
    // another.
    jeKind(ctx, index, rule, upTo(6), present(ctx, partlyOf(person.angaben)));
}

// A yes/no question of an entry and its period.
struct FrageUndZeitraum {
    // Each list holds exactly one field, so frage.front() in zeitraumOhneJa is the question
    // itself.
    List frage, zeitraum;
    FrageUndZeitraum(const char* f, const char* z) : frage(fields({f}, i, r)), zeitraum(fields({z}, i, r)) {}
};
// The period given, the question unanswered or not "1".
void zeitraumOhneJa(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                    const FrageUndZeitraum& z) {
    // Reports a row whose period is present and whose question is either absent or answered with
    // anything but "1". Example: period given, question "2": reported; period given, question
    // empty: reported; period given, question "1": not reported; period empty: not reported,
    // whatever the question holds.
    jeKind(ctx, index, rule, upTo(6), [&](const IterationState& p) {
        // The nonePresent test comes before getString, so the string is only read and compared
        // when the question is present; with && and || short-circuiting, an absent question ends
        // the test before the read.
        return holds(ctx.allPresent(p, z.zeitraum)) &&
               (holds(ctx.nonePresent(p, z.frage)) ||
                holds(ctx.compareString(kNe, ctx.getString(p, z.frage.front()), "1")));
    });
}
// The question answered "1", the period missing.
void jaOhneZeitraum(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                    const FrageUndZeitraum& z) {
    // The mirror of zeitraumOhneJa on the same pair; with both, a question and its period must
    // appear together in each entry row.
    jeKind(ctx, index, rule, upTo(6), [&](const IterationState& p) {
        // ja is tested first, so the period's absence only matters once the question counts as
        // answered yes.
        return ja(ctx, p, z.frage) && holds(ctx.nonePresent(p, z.zeitraum));
    });
}

// A function-local static: the pair is built on the first call and the same object is returned
// afterwards, so rules 4 and 5 both read the question 0503701 with the period 0503803.
const FrageUndZeitraum& gemeldet() {
    static const FrageUndZeitraum z{"0503701", "0503803"};
    return z;
}
// The same pattern for rules 7 and 8: question 0503821 with period 0503804.
const FrageUndZeitraum& haushaltsgemeinschaft() {
    static const FrageUndZeitraum z{"0503821", "0503804"};
    return z;
}

// The fifteen person fields of the entries `zeilen`.
List personenfelder(Sel zeilen) {
    // Five persons of three consecutive ids each; person n starts at 0503805 + 3·(n−1). Example:
    // person 3 starts at 0503805 + 6 = 0503811 and covers 0503811 to 0503813, the ids rule 11
    // passes to Person.
    return fields({"0503805", "0503806", "0503807", "0503808", "0503809", "0503810", "0503811", "0503812", "0503813",
                   "0503814", "0503815", "0503816", "0503817", "0503818", "0503819"},
                  i, zeilen);
}
// The seventeen entry fields: the registration and the child-benefit period, then the persons.
List eintragsfelder(Sel zeilen) { return concat(fields({"0503801", "0503802"}, i, zeilen), personenfelder(zeilen)); }
} // namespace

// Rules 9 to 13 follow one pattern: rule 8+n checks person n and reports on that person's first id
// (here 0503805).
void R_quor_10_2018::Kind_Alleinerziehende_9(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Entlastungsbetrag_fuer_Alleinerziehende/Kind_Alleinerziehende_9", kFehler, "505410", "0503805",
                           "Beim Entlastungsbetrag für Alleinerziehende müssen zu jeder erklärten Person die Angaben zu Name, Vorname, Verwandtschaftsverhältnis und Beschäftigung / Tätigkeit erfolgen ($#1$. Erklärungsmöglichkeit, 1. Person)."};
    // Held as a static, so the field list is built only on the first call of the rule.
    static const Person person{"0503805", "0503806", "0503807"};
    personUnvollstaendig(ctx, index, rule, person);
}

// Person 2: 0503805 + 3 = 0503808, through 0503810.
void R_quor_10_2018::Kind_Alleinerziehende_10(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Entlastungsbetrag_fuer_Alleinerziehende/Kind_Alleinerziehende_10", kFehler, "505510", "0503808",
                           "Beim Entlastungsbetrag für Alleinerziehende müssen zu jeder erklärten Person die Angaben zu Name, Vorname, Verwandtschaftsverhältnis und Beschäftigung / Tätigkeit erfolgen ($#1$. Erklärungsmöglichkeit, 2. Person)."};
    static const Person person{"0503808", "0503809", "0503810"};
    personUnvollstaendig(ctx, index, rule, person);
}

// Person 3: ids 0503811 to 0503813.
void R_quor_10_2018::Kind_Alleinerziehende_11(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Entlastungsbetrag_fuer_Alleinerziehende/Kind_Alleinerziehende_11", kFehler, "505610", "0503811",
                           "Beim Entlastungsbetrag für Alleinerziehende müssen zu jeder erklärten Person die Angaben zu Name, Vorname, Verwandtschaftsverhältnis und Beschäftigung / Tätigkeit erfolgen ($#1$. Erklärungsmöglichkeit, 3. Person)."};
    static const Person person{"0503811", "0503812", "0503813"};
    personUnvollstaendig(ctx, index, rule, person);
}

// Person 4: ids 0503814 to 0503816.
void R_quor_10_2018::Kind_Alleinerziehende_12(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Entlastungsbetrag_fuer_Alleinerziehende/Kind_Alleinerziehende_12", kFehler, "505710", "0503814",
                           "Beim Entlastungsbetrag für Alleinerziehende müssen zu jeder erklärten Person die Angaben zu Name, Vorname, Verwandtschaftsverhältnis und Beschäftigung / Tätigkeit erfolgen ($#1$. Erklärungsmöglichkeit, 4. Person)."};
    static const Person person{"0503814", "0503815", "0503816"};
    personUnvollstaendig(ctx, index, rule, person);
}

// Person 5, the last of the fifteen person fields: ids 0503817 to 0503819.
void R_quor_10_2018::Kind_Alleinerziehende_13(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Entlastungsbetrag_fuer_Alleinerziehende/Kind_Alleinerziehende_13", kFehler, "505810", "0503817",
                           "Beim Entlastungsbetrag für Alleinerziehende müssen zu jeder erklärten Person die Angaben zu Name, Vorname, Verwandtschaftsverhältnis und Beschäftigung / Tätigkeit erfolgen ($#1$. Erklärungsmöglichkeit, 5. Person)."};
    static const Person person{"0503817", "0503818", "0503819"};
    personUnvollstaendig(ctx, index, rule, person);
}

// Registration period 0503803 given without a "1" in 0503701, checked in each entry row.
void R_quor_10_2018::Kind_Alleinerziehende_4(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Entlastungsbetrag_fuer_Alleinerziehende/Kind_Alleinerziehende_4", kFehler, "506011", "0503803",
                           "Beim Entlastungsbetrag für Alleinerziehende wurde ein Zeitraum angegeben, in dem in der gemeinsamen Wohnung weitere volljährige Personen gemeldet waren. Bitte treffen Sie auch die Aussage, dass in der gemeinsamen Wohnung eine / mehrere volljährige Person(en) gemeldet waren, für die (zeitweise) kein Anspruch auf Kindergeld oder Freibeträge für Kinder bestand ($#1$. Erklärungsmöglichkeit)."};
    zeitraumOhneJa(ctx, index, rule, gemeldet());
}

// The reverse of rule 4: 0503701 answered yes with 0503803 empty.
void R_quor_10_2018::Kind_Alleinerziehende_5(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Entlastungsbetrag_fuer_Alleinerziehende/Kind_Alleinerziehende_5", kFehler, "507011", "0503701",
                           "Beim Entlastungsbetrag für Alleinerziehende wurde angegeben, dass in der gemeinsamen Wohnung weitere volljährige Personen gemeldet waren, der Zeitraum in dem dies der Fall war wurde jedoch nicht erklärt ($#1$. Erklärungsmöglichkeit)."};
    jaOhneZeitraum(ctx, index, rule, gemeldet());
}

// Household-community period 0503804 given without a "1" in 0503821.
void R_quor_10_2018::Kind_Alleinerziehende_7(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Entlastungsbetrag_fuer_Alleinerziehende/Kind_Alleinerziehende_7", kFehler, "509011", "0503804",
                           "Beim Entlastungsbetrag für Alleinerziehende wurde ein Zeitraum angegeben in dem eine Haushaltsgemeinschaft mit mindestens einer weiteren volljährigen Person, für die (zeitweise) kein Anspruch auf Kindergeld oder Freibeträge für Kinder bestand, bestand. Bitte treffen Sie auch die Aussage, dass eine entsprechende Haushaltsgemeinschaft bestand ($#1$. Erklärungsmöglichkeit)."};
    zeitraumOhneJa(ctx, index, rule, haushaltsgemeinschaft());
}

// The reverse of rule 7: 0503821 answered yes with 0503804 empty.
void R_quor_10_2018::Kind_Alleinerziehende_8(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Entlastungsbetrag_fuer_Alleinerziehende/Kind_Alleinerziehende_8", kFehler, "510011", "0503821",
                           "Beim Entlastungsbetrag für Alleinerziehende wurde angegeben, dass eine Haushaltsgemeinschaft mit mindestens einer weiteren volljährigen Person, für die (zeitweise) kein Anspruch auf Kindergeld oder Freibeträge für Kinder bestand, bestand. Der Zeitraum, in dem dies der Fall war, wurde jedoch nicht erklärt ($#1$. Erklärungsmöglichkeit)."};
    jaOhneZeitraum(ctx, index, rule, haushaltsgemeinschaft());
}

void R_quor_10_2018::Kind_Alleinerziehende_14(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Entlastungsbetrag_fuer_Alleinerziehende/Kind_Alleinerziehende_14", kFehler, "505910", "0503803",
                           "Beim Entlastungsbetrag für Alleinerziehende wurden Angaben zu Personen getätigt, es wurde jedoch weder ein Zeitraum angegeben, in dem diese Personen in der gemeinsamen Wohnung gemeldet waren, noch wurde ein Zeitraum angegeben, in dem eine Haushaltsgemeinschaft mit diesen Personen bestand ($#1$. Erklärungsmöglichkeit)."};
    // Reports a row where both periods, registration 0503803 and household community 0503804, are
    // absent and at least one of the fifteen person fields of the same row is present.
    static const List zeitraeume = fields({"0503803", "0503804"}, i, r);
    static const List personen = personenfelder(r);
    jeKind(ctx, index, rule, upTo(6), present(ctx, noneOf(zeitraeume), anyOf(personen)));
}

void R_quor_10_2018::Kind_Alleinerziehende_16(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Entlastungsbetrag_fuer_Alleinerziehende/Kind_Alleinerziehende_16", kFehler, "513011", "0503801",
                           "Beim Entlastungsbetrag für Alleinerziehende wurden Angaben gemacht. Geben Sie bitte auch an, ob eine Haushaltsgemeinschaft mit mindestens einer weiteren volljährigen Person bestand, für die (zeitweise) kein Anspruch auf Kindergeld oder Freibeträge für Kinder bestand ($#1$. Erklärungsmöglichkeit)."};
    // Any of the seventeen entry fields in a row, with neither the household question 0503821 nor
    // its period 0503804 in that row, is reported for that row.
    static const List angaben = eintragsfelder(r);
    static const List gemeinschaft = fields({"0503821", "0503804"}, i, r);
    jeKind(ctx, index, rule, upTo(6), present(ctx, anyOf(angaben), noneOf(gemeinschaft)));
}

void R_quor_10_2018::Kind_Alleinerziehende_15(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Entlastungsbetrag_fuer_Alleinerziehende/Kind_Alleinerziehende_15", kFehler, "512017", "0503801",
                           "Beim Entlastungsbetrag für Alleinerziehende wurden Angaben gemacht. Geben Sie bitte auch an, ob eine / mehrere volljährige Person(en) in der gemeinsamen Wohnung gemeldet war(en), für die (zeitweise) kein Anspruch auf Kindergeld oder Freibeträge für Kinder bestand."};
    // Unlike rule 16, this rule visits only row 1 but reads the entry fields of rows 1 to 6, while
    // the registration question and period are read in row 1 only. Example: data only in row 4 and
    // nothing in 0503701 or 0503803 of row 1 gives one report, at row 1.
    static const List angaben = eintragsfelder(span(1, 6));
    static const List weitereVolljaehrige = fields({"0503701", "0503803"}, i, 1);
    jeKind(ctx, index, rule, only(1), present(ctx, anyOf(angaben), noneOf(weitereVolljaehrige)));
}

void R_quor_10_2018::Kind_Alleinerziehende_17(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Entlastungsbetrag_fuer_Alleinerziehende/Kind_Alleinerziehende_17", kFehler, "512018", "0503801",
                           "Werden beim Entlastungsbetrag für Alleinerziehende mehrere Angaben zu Zeiträumen getroffen, in denen das Kind mit in der gemeinsamen Wohnung gemeldet war, muss aus verfahrenstechnischen Gründen zwingend bei der ersten Angabemöglichkeit für die Zeiträume ein Zeitraum eingetragen werden."};
    // Reports at row 1 when 0503801 is present in any of rows 2 to 6 but absent in row 1. Example:
    // a period in row 3 with row 1 empty is reported; a period in row 1 alone, or in rows 1 and 3,
    // is not.
    static const List spaetere = fields({"0503801"}, i, span(2, 6));
    static const List erste = fields({"0503801"}, i, 1);
    jeKind(ctx, index, rule, only(1), present(ctx, anyOf(spaetere), noneOf(erste)));
}

// A hint (kHinweis) rather than an error; it reports at row 1 and reports on 0500406.
void R_quor_10_2018::Regel_Kind_2015_100500027(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Entlastungsbetrag_fuer_Alleinerziehende/Regel_Kind_2015_100500027", kHinweis, "100500027", "0500406",
                           "Für das Kind wurde ein Entlastungsbetrag für Alleinerziehende beantragt. Voraussetzung für die Gewährung des Entlastungsbetrags für Alleinerziehende ist die Angabe der steuerlichen Identifikationsnummer des Kindes. Bitte ergänzen Sie die Identifikationsnummer des Kindes. Wurde für das Kind keine steuerliche Identifikationsnummer vergeben, da es zum Beispiel nicht nach einem Steuergesetz steuerpflichtig ist, ist das Kind in anderer geeigneter Weise zu identifizieren."};
    // The four relief fields of rows 1 to 6: both periods and both yes/no questions.
    static const List entlastung = fields({"0503801", "0503802", "0503701", "0503821"}, i, span(1, 6));
    static const List inland = fields({"0500703"}, i, span(1, 9));
    static const List idNummer = fields({"0500406"}, i, 1);
    // Three conditions joined by &&, so evaluation stops at the first that fails: any relief field
    // in rows 1 to 6, any 0500703 in rows 1 to 9, and no 0500406 in row 1.
    jeKind(ctx, index, rule, only(1), [&](const IterationState& p) {
        return holds(ctx.anyPresent(p, entlastung)) && holds(ctx.anyPresent(p, inland)) &&
               holds(ctx.nonePresent(p, idNummer));
    });
}

} // namespace quor_10_2018
