// Maintenance payments to a divorced or permanently separated spouse or civil partner: the
// supported persons' identification numbers, the totals against their rows, and contained
// amounts without the amount that contains them.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/ESt1A/Hauptvordruck.h"

namespace quor_10_2018 {

using namespace kit;
using namespace hauptvordruck;

namespace {

// Pairs a total field with one item field ranged over span(1, 10). Example: summe("0107501",
// "0104408") ties 0107501 to 0104408 across that span. The sum and presence rules below reuse the
// same three pairs.
TotalAndItems summe(const char* gesamt, const char* einzel) {
    return TotalAndItems(field(gesamt), list({field(einzel, 1, span(1, 10))}));
}

// Built once and returned by reference, so rules 011 and 025 share one list. It holds the three
// item fields, each over span(1, 10). A field added here changes the "any row amount" test in both
// rules.
const List& alleZeilenbetraege() {
    static const List l =
        list({field("0104408", 1, span(1, 10)), field("0104503", 1, span(1, 10)), field("0104504", 1, span(1, 10))});
    return l;
}

} // namespace

// A per-row hint. Both lists use the placeholder r, so the amount and the identification number
// are checked in the same row, within the bounds only(1) and upTo(10). The index argument from the
// caller is handed to visitNarrowed.
void R_quor_10_2018::Regel_ESt1A_2016_101100097(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Regel_ESt1A_2016_101100097", kHinweis, "101100097", "0104305", "Es wurden Angaben zu Unterhaltsleistungen laut Anlage U an den geschiedenen / dauernd getrennt lebenden Ehegatten / Lebenspartner getätigt, es wurde aber keine Identifikationsnummer angegeben. Voraussetzung für den Abzug der Aufwendungen ist die Angabe der erteilten Identifikationsnummer der unterhaltenen Person in der Steuererklärung des Unterhaltsleistenden, wenn die unterhaltene Person der unbeschränkten oder beschränkten Steuerpflicht unterliegt. Bitte prüfen Sie, ob die Identifikationsnummer der unterhaltenen Person zu ergänzen ist ($#1$. unterhaltene Person)."};
    static const List betrag = list({field("0104408", 1, r)});
    static const List idNummer = list({field("0104305", 1, r)});
    visitNarrowed(ctx, index, rule, only(1), upTo(10), present(ctx, allOf(betrag), noneOf(idNummer)));
}

// Fires at one point when the total 0107501 is filled, no row of 0104408 has an amount, and
// 0104305 is empty.
void R_quor_10_2018::Regel_ESt1A_2016_101100098(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Regel_ESt1A_2016_101100098", kHinweis, "101100098", "0104305", "Es wurden Angaben zu Unterhaltsleistungen laut Anlage U an den geschiedenen / dauernd getrennt lebenden Ehegatten / Lebenspartner getätigt, es wurde aber keine Identifikationsnummer angegeben. Voraussetzung für den Abzug der Aufwendungen ist die Angabe der erteilten Identifikationsnummer der unterhaltenen Person in der Steuererklärung des Unterhaltsleistenden, wenn die unterhaltene Person der unbeschränkten oder beschränkten Steuerpflicht unterliegt. Bitte prüfen Sie, ob die Identifikationsnummer der unterhaltenen Person zu ergänzen ist."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List gesamt = fields({"0107501"});
    static const List zeilen = list({field("0104408", 1, span(1, 10))});
    static const List idNummer = fields({"0104305"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, gesamt)) && holds(ctx.nonePresent(p, zeilen)) &&
               holds(ctx.nonePresent(p, idNummer));
    });
}

// Fires when 0104305 is filled, exactly one identification number is counted across span(1, 10),
// none of the three item fields has a value, and the total is empty. Example: two numbers give a
// count of 2, so kEq fails and the rule stays silent.
void R_quor_10_2018::Sonderausgaben_101100011(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_101100011", kFehler, "101100011", "0107501", "Bei den Unterhaltsleistungen an den geschiedenen / dauernd getrennt lebenden Ehegatten / Lebenspartner wurde die Identifikationsnummer der unterstützten Person angegeben, die Summe der Unterhaltsleistungen wurde jedoch nicht erklärt."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List idNummer = fields({"0104305"});
    static const List alleIdNummern = list({field("0104305", 1, span(1, 10))});
    static const List& zeilenbetraege = alleZeilenbetraege();
    static const List gesamt = fields({"0107501"});
    // Parsed from the text "1" once. countPresent is compared against it numerically, not as a
    // string.
    static const ZRVRationalNumber eins("1");
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, idNummer)) &&
               holds(ctx.compareNumbers(kEq, ctx.countPresent(p, alleIdNummern), eins)) &&
               holds(ctx.nonePresent(p, zeilenbetraege)) && holds(ctx.nonePresent(p, gesamt));
    });
}

// The bracketed term is the opposite of rule 011's count-and-amount condition: more than one
// number, or any amount in any of the three fields. Example: count 1 with a value in 0104503 makes
// the bracket true, and the rule fires if 0104408 is empty.
void R_quor_10_2018::Sonderausgaben_101100025(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_101100025", kFehler, "101100025", "0104408", "Bei der Einzelaufstellung zu den Unterhaltsleistungen an den geschiedenen / dauernd getrennt lebenden Ehegatten / Lebenspartner wurde die Identifikationsnummer der unterstützten Person angegeben, die Unterhaltsleistungen wurden jedoch nicht erklärt (1. Angabemöglichkeit)."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List idNummer = fields({"0104305"});
    static const List alleIdNummern = list({field("0104305", 1, span(1, 10))});
    static const List& zeilenbetraege = alleZeilenbetraege();
    static const List betrag = fields({"0104408"});
    static const ZRVRationalNumber eins("1");
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, idNummer)) &&
               (holds(ctx.compareNumbers(kGt, ctx.countPresent(p, alleIdNummern), eins)) ||
                holds(ctx.anyPresent(p, zeilenbetraege))) &&
               holds(ctx.nonePresent(p, betrag));
    });
}

// Row 1 is left out by .from(2); rule 025, whose message names the first entry, covers that row.
// Rows 2 to 10 are tested by pairing 0104305 and 0104408 on the same r.
void R_quor_10_2018::Sonderausgaben_101100012(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_101100012", kFehler, "101100012", "0104408", "Bei der Einzelaufstellung zu den Unterhaltsleistungen an den geschiedenen / dauernd getrennt lebenden Ehegatten / Lebenspartner wurde die Identifikationsnummer der unterstützten Person angegeben, die Unterhaltsleistungen wurden jedoch nicht erklärt ($#1$. Angabemöglichkeit)."};
    static const List idNummer = list({field("0104305", 1, r)});
    static const List betrag = list({field("0104408", 1, r)});
    visitNarrowed(ctx, index, rule, only(1), upTo(10).from(2), present(ctx, allOf(idNummer), noneOf(betrag)));
}

// Checks whether a supported person's number repeats either own number, A or B.
void R_quor_10_2018::Regel_ESt1A_2018_101100155(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Regel_ESt1A_2018_101100155", kFehler, "101100155", "0104305", "Die bei den Unterhaltsleistungen laut Anlage U an den geschiedenen / dauernd getrennt lebenden Ehegatten / Lebenspartner angegebene Identifikationsnummer der unterstützten Person ist identisch mit der Identifikationsnummer der steuerpflichtigen Person / des Ehemannes / der Person A oder der Ehefrau / Person B. Da die Identifikationsnummern personenbezogen eindeutig vergeben werden, ist dies unzulässig. Bitte prüfen Sie die Angaben."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List unterstuetzte = list({field("0104305", 1, span(1, 10))});
    static const List idA = fields({"0100081"});
    static const List idB = fields({"0100082"});
    // Each own number is first checked with allPresent, so anyValueAmong runs only when that
    // number is filled. Example: A empty and B equal to row 3's number still fires through the B
    // branch.
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.anyPresent(p, unterstuetzte)) &&
               ((holds(ctx.allPresent(p, idA)) && holds(ctx.anyValueAmong(p, idA, unterstuetzte))) ||
                (holds(ctx.allPresent(p, idB)) && holds(ctx.anyValueAmong(p, idB, unterstuetzte))));
    });
}

// Passes the total/items pair and kNe to summeWeichtAb. The message reports the declared total not
// matching the sum of the items. Rules 017 and 019 repeat this shape for the other two pairs.
void R_quor_10_2018::Sonderausgaben_101100015(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_101100015", kFehler, "101100015", "0107501", "Die angegebene Summe der Unterhaltsleistungen an den geschiedenen / dauernd getrennt lebenden Ehegatten / Lebenspartner stimmt nicht mit der sich rechnerisch anhand der erklärten Einzelbeträge ergebenden Summe überein."};
    static const TotalAndItems t = summe("0107501", "0104408");
    summeWeichtAb(ctx, rule, t, kNe);
}

// Pairs the total 0104407 with the items 0104503.
void R_quor_10_2018::Sonderausgaben_101100017(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_101100017", kFehler, "101100017", "0104407", "Bei den Unterhaltsleistungen an den geschiedenen / dauernd getrennt lebenden Ehegatten / Lebenspartner stimmt die angegebene Summe der Beiträge zur Basis-Kranken- und Pflegeversicherung nicht mit der sich rechnerisch anhand der erklärten Einzelbeträge ergebenden Summe überein."};
    static const TotalAndItems t = summe("0104407", "0104503");
    summeWeichtAb(ctx, rule, t, kNe);
}

// Pairs the total 0104505 with the items 0104504. These are the same item fields as the last two
// entries of alleZeilenbetraege.
void R_quor_10_2018::Sonderausgaben_101100019(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_101100019", kFehler, "101100019", "0104505", "Bei den Unterhaltsleistungen an den geschiedenen / dauernd getrennt lebenden Ehegatten / Lebenspartner stimmt die angegebene Summe der Krankenversicherungsbeiträge mit Anspruch auf Krankengeld nicht mit der sich rechnerisch anhand der erklärten Einzelbeträge ergebenden Summe überein."};
    static const TotalAndItems t = summe("0104505", "0104504");
    summeWeichtAb(ctx, rule, t, kNe);
}

// Uses the same pair as rule 015, but calls einzelwerteOhneSumme. The message covers items that
// are filled while their total is missing.
void R_quor_10_2018::Sonderausgaben_101100016(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_101100016", kFehler, "101100016", "0107501", "Es wurden Einzelbeträge zu Unterhaltsleistungen an den geschiedenen / dauernd getrennt lebenden Ehegatten / Lebenspartner angegeben, die Summe der Unterhaltsleistungen wurde jedoch nicht erklärt."};
    static const TotalAndItems t = summe("0107501", "0104408");
    einzelwerteOhneSumme(ctx, rule, t);
}

void R_quor_10_2018::Sonderausgaben_101100018(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_101100018", kFehler, "101100018", "0104407", "Bei den Unterhaltsleistungen an den geschiedenen / dauernd getrennt lebenden Ehegatten / Lebenspartner wurden Einzelbeträge zur Basis-Kranken- und Pflegeversicherung angegeben, die Summe der Beiträge wurde jedoch nicht erklärt."};
    static const TotalAndItems t = summe("0104407", "0104503");
    einzelwerteOhneSumme(ctx, rule, t);
}

void R_quor_10_2018::Sonderausgaben_101100020(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_101100020", kFehler, "101100020", "0104505", "Bei den Unterhaltsleistungen an den geschiedenen / dauernd getrennt lebenden Ehegatten / Lebenspartner wurden Einzelbeträge zu Krankenversicherungsbeiträgen mit Anspruch auf Krankengeld angegeben, die Summe der Beiträge wurde jedoch nicht erklärt."};
    static const TotalAndItems t = summe("0104505", "0104504");
    einzelwerteOhneSumme(ctx, rule, t);
}

// The order of the two lists matters: the first is the one that is filled and the second the one
// that is missing, as the message reads. Swapping them would report the opposite case.
void R_quor_10_2018::Sonderausgaben_101100007(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_101100007", kFehler, "101100007", "0107501", "Bei den Unterhaltsleistungen an den geschiedenen / dauernd getrennt lebenden Ehegatten / Lebenspartner wurde die Summe der Beiträge zur Basis-Kranken- und Pflegeversicherung erklärt, die Summe der Unterhaltsleistungen wurde jedoch nicht angegeben."};
    static const List basis = fields({"0104407"});
    static const List unterhalt = fields({"0107501"});
    ohne(ctx, rule, basis, unterhalt);
}

// Together with rule 007 this forms a chain: 0104505 requires 0104407, and 0104407 requires
// 0107501.
void R_quor_10_2018::Sonderausgaben_101100009(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_101100009", kFehler, "101100009", "0104407", "Bei den Unterhaltsleistungen an den geschiedenen / dauernd getrennt lebenden Ehegatten / Lebenspartner wurde die Summe der Krankenversicherungsbeiträge mit Anspruch auf Krankengeld erklärt, die Summe der Beiträge zur Basis-Kranken- und Pflegeversicherung wurde jedoch nicht angegeben."};
    static const List krankengeld = fields({"0104505"});
    static const List basis = fields({"0104407"});
    ohne(ctx, rule, krankengeld, basis);
}

// The per-row form of rule 007. In each row r, a filled 0104503 with an empty 0104408 fires, with
// the row number taking the message's $#1$ position.
void R_quor_10_2018::Sonderausgaben_101100008(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_101100008", kFehler, "101100008", "0104408", "Bei der Einzelaufstellung zu den Unterhaltsleistungen an den geschiedenen / dauernd getrennt lebenden Ehegatten / Lebenspartner wurden Beiträge zur Basis-Kranken- und Pflegeversicherung erklärt, die Unterhaltsleistungen wurden jedoch nicht angegeben ($#1$. Angabemöglichkeit)."};
    static const List basis = list({field("0104503", 1, r)});
    static const List unterhalt = list({field("0104408", 1, r)});
    visitNarrowed(ctx, index, rule, only(1), upTo(10), present(ctx, allOf(basis), noneOf(unterhalt)));
}

// The per-row form of rule 009. In row r, a filled 0104504 needs a filled 0104503, which rule 008
// in turn ties to 0104408 in the same row.
void R_quor_10_2018::Sonderausgaben_101100010(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A/Sonderausgaben/Sonderausgaben_101100010", kFehler, "101100010", "0104503", "Bei der Einzelaufstellung zu den Unterhaltsleistungen an den geschiedenen / dauernd getrennt lebenden Ehegatten / Lebenspartner wurden Krankenversicherungsbeiträge mit Anspruch auf Krankengeld erklärt, die Beiträge zur Basis-Kranken- und Pflegeversicherung wurden jedoch nicht angegeben ($#1$. Angabemöglichkeit)."};
    static const List krankengeld = list({field("0104504", 1, r)});
    static const List basis = list({field("0104503", 1, r)});
    visitNarrowed(ctx, index, rule, only(1), upTo(10), present(ctx, allOf(krankengeld), noneOf(basis)));
}

} // namespace quor_10_2018
