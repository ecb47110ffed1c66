// Supplement WA_ESt: temporary unlimited tax liability and the foreign income outside it, the
// statements after a departure, the application to be treated as subject to unlimited tax
// liability, the tax deductions under section 50a, the foreign residences in 2018 and entries
// for person B without a person B on the main form.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/ESt1A/Hauptvordruck.h"

namespace quor_10_2018 {

using namespace kit;
using namespace hauptvordruck;

namespace {

// A period whose begin lies after its end.
struct Zeitraum {
    // Both dates in one list, so that a single presence test requires the pair together.
    List beide;
    // Templates to read each date's value once the pair is known to be present.
    RtIdentifierTemplate von, bis;
    // zeile is passed unchanged to field for both dates, so they always refer to the same
    // position. The inland periods pass 1 and the residence rows pass r.
    Zeitraum(Sel zeile, const char* v, const char* b) : beide(list({field(v, 1, zeile), field(b, 1, zeile)})),
                                                     von(field(v, 1, zeile)), bis(field(b, 1, zeile)) {}
};
// True only when both dates are present and the begin is strictly later than the end (kGt). Equal
// dates pass. Example: begin 01.05.2018 and end 30.04.2018 give true. A period with only one date
// is left to the teilweise rules such as SonstigeAngaben_7.
bool beginnNachEnde(const MainValidatorController& ctx, const IterationState& p, const Zeitraum& z) {
    // allPresent comes first, so getDate is never called on an absent date.
    return holds(ctx.allPresent(p, z.beide)) && holds(ctx.compareDates(kGt, ctx.getDate(p, z.von), ctx.getDate(p, z.bis)));
}

// Single-point form of the check. It takes no index, so its callers ignore the index they receive.
void beginnNachEnde(MainValidatorController& ctx, const Rule& rule, const Zeitraum& z) {
    declare(ctx, rule);
    visit(ctx, onePoint(), rule, [&](const IterationState& p) { return beginnNachEnde(ctx, p, z); });
}

// Rows 1 to at most 10 of instance 1. The visit happens only if narrow accepts the caller's index;
// otherwise the rule is declared and the function returns with nothing visited.
void wohnsitzBeginnNachEnde(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                            const Zeitraum& z) {
    declare(ctx, rule);
    IterationSpace space = kit::space(ctx, only(1), upTo(10));
    if (!narrow(space, index)) return;
    visit(ctx, space, rule, [&](const IterationState& p) { return beginnNachEnde(ctx, p, z); });
}

// A departure (an inland residence ending before 31 December 2018) without a statement.
struct Wegzug {
    // ende is the end date as a presence list, and endeFeld is the same field as a template to
    // read its date.
    List ende;
    RtIdentifierTemplate endeFeld;
    // The statement that a departure requires. The rule is reported while it is absent.
    List angabe;
    Wegzug(const char* e, const char* a) : ende(fields({e})), endeFeld(field(e)), angabe(fields({a})) {}
};
// The end date must be present and strictly before 31.12.2018 (kLt), and the statement absent.
// Example: end 30.06.2018 with no statement gives true. An end of exactly 31.12.2018 does not
// count as a departure, so no statement is demanded.
void wegzugOhneAngabe(MainValidatorController& ctx, const Rule& rule, const Wegzug& w) {
    declare(ctx, rule);
    // Built once for all callers. The three numbers are passed in the order day, month, year as
    // written here.
    static const ZRVDate jahresende = MainValidatorController::makeDate(
        ZRVRationalNumber("31"), ZRVRationalNumber("12"), ZRVRationalNumber("2018"));
    visit(ctx, onePoint(), rule, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, w.ende)) &&
               holds(ctx.compareDates(kLt, ctx.getDate(p, w.endeFeld), jahresende)) &&
               holds(ctx.nonePresent(p, w.angabe));
    });
}

// A statement on a departure without an end of the inland residence.
void angabeOhneWegzug(MainValidatorController& ctx, const Rule& rule, const List& angaben, const List& ende) {
    // Only presence is tested, so any end date counts. With an end of 31.12.2018 and a statement
    // given, neither this rule nor wegzugOhneAngabe reports anything.
    declare(ctx, rule);
    visit(ctx, onePoint(), rule, [&](const IterationState& p) {
        return holds(ctx.anyPresent(p, angaben)) && holds(ctx.nonePresent(p, ende));
    });
}

} // namespace

// The index vector is unnamed and unused, because teilweise works on the single point. The begin
// and end dates of person A are checked as a pair.
void R_quor_10_2018::SonstigeAngaben_7(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/WA_ESt/Weitere_Angaben_und_Antraege_in_Faellen_mit_Auslandsbezug/SonstigeAngaben_7", kFehler, "1055", "0105102", "Beim Zeitraum in dem die steuerpflichtige Person / der Ehemann / Person A bei zeitweiser unbeschränkter Steuerpflicht im Inland ansässig war, sind das Anfangs- und das Enddatum gemeinsam anzugeben."};
    static const List zeitraumA = fields({"0105102", "0105103"});
    teilweise(ctx, rule, zeitraumA);
}

// The same pair check for person B's dates 0105104 and 0105105.
void R_quor_10_2018::SonstigeAngaben_8(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/WA_ESt/Weitere_Angaben_und_Antraege_in_Faellen_mit_Auslandsbezug/SonstigeAngaben_8", kFehler, "1056", "0105104", "Beim Zeitraum in dem die Ehefrau / Person B bei zeitweiser unbeschränkter Steuerpflicht im Inland ansässig war, sind das Anfangs- und das Enddatum gemeinsam anzugeben."};
    static const List zeitraumB = fields({"0105104", "0105105"});
    teilweise(ctx, rule, zeitraumB);
}

// Person A's inland period at position 1. Only a complete pair is ordered; an incomplete one is
// reported by SonstigeAngaben_7.
void R_quor_10_2018::Regel_WA_ESt_2018_100140010(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/WA_ESt/Weitere_Angaben_und_Antraege_in_Faellen_mit_Auslandsbezug/Regel_WA_ESt_2018_100140010", kFehler, "100140010", "0105102", "Das bei zeitweiser unbeschränkter Steuerpflicht angegebene Enddatum zum Wohnsitz oder gewöhnlichen Aufenthalt im Inland liegt vor dem Beginndatum. Bitte prüfen Sie Ihre Angaben (steuerpflichtige Person / Ehemann / Person A)."};
    static const Zeitraum inlandA{1, "0105102", "0105103"};
    beginnNachEnde(ctx, rule, inlandA);
}

// The same order check for person B's period, at position 1.
void R_quor_10_2018::Regel_WA_ESt_2018_100140011(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/WA_ESt/Weitere_Angaben_und_Antraege_in_Faellen_mit_Auslandsbezug/Regel_WA_ESt_2018_100140011", kFehler, "100140011", "0105104", "Das bei zeitweiser unbeschränkter Steuerpflicht angegebene Enddatum zum Wohnsitz oder gewöhnlichen Aufenthalt im Inland liegt vor dem Beginndatum. Bitte prüfen Sie Ihre Angaben (Ehefrau / Person B)."};
    static const Zeitraum inlandB{1, "0105104", "0105105"};
    beginnNachEnde(ctx, rule, inlandB);
}

// Two-way test at the single point. It is true when some period date is given without the foreign
// income 0105101, or when the income is given without any period date. Example: only 0105104 is
// filled, so the first branch is true.
void R_quor_10_2018::SonstigeAngaben_9(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/WA_ESt/Weitere_Angaben_und_Antraege_in_Faellen_mit_Auslandsbezug/SonstigeAngaben_9", kFehler, "1057", "0105102", "Für den Fall der zeitweise unbeschränkten Steuerpflicht sind der Zeitraum der Ansässigkeit im Inland (steuerpflichtige Person / Ehemann / Person A und / oder Ehefrau / Person B) sowie die ausländischen Einkünfte, die außerhalb dieses Zeitraums bezogen wurden, gemeinsam zu erklären."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    // All four dates of both persons are in one list. One present date satisfies the first branch,
    // and only an empty list satisfies the second.
    static const List zeitraeume = fields({"0105102", "0105103", "0105104", "0105105"});
    static const List einkuenfte = fields({"0105101"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return (holds(ctx.anyPresent(p, zeitraeume)) && holds(ctx.nonePresent(p, einkuenfte))) ||
               (holds(ctx.allPresent(p, einkuenfte)) && holds(ctx.nonePresent(p, zeitraeume)));
    });
}

// ohne receives 0105201 first and 0105101 second, matching the message: the extraordinary income
// is given and the foreign income itself is missing.
void R_quor_10_2018::SonstigeAngaben_10(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/WA_ESt/Weitere_Angaben_und_Antraege_in_Faellen_mit_Auslandsbezug/SonstigeAngaben_10", kFehler, "1058", "0105201", "Es wurden in den ausländischen Einkünften enthaltene außerordentliche Einkünfte erklärt, jedoch nicht die ausländischen Einkünfte selbst."};
    static const List ausserordentlich = fields({"0105201"});
    static const List einkuenfte = fields({"0105101"});
    ohne(ctx, rule, ausserordentlich, einkuenfte);
}

// Person A: end date 0105103 against the statement 0110004. This is reported only for an end
// before 31.12.2018.
void R_quor_10_2018::Regel_WA_ESt_2017_100140006(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/WA_ESt/Weitere_Angaben_und_Antraege_in_Faellen_mit_Auslandsbezug/Regel_WA_ESt_2017_100140006", kFehler, "100140006", "0110004", "Es wurde angegeben, dass der Wohnsitz / gewöhnliche Aufenthalt im Inland aufgegeben / beendet wurde, jedoch wurde keine Angabe zu einer Beteiligung nach § 17 EStG an einer in- oder ausländischen Kapitalgesellschaft / Genossenschaft gemacht (steuerpflichtige Person / Ehemann / Person A)."};
    static const Wegzug wegzug{"0105103", "0110004"};
    wegzugOhneAngabe(ctx, rule, wegzug);
}

// Person A: the same end date 0105103, this time against the statement 0109812.
void R_quor_10_2018::Regel_WA_ESt_2017_100140007(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/WA_ESt/Weitere_Angaben_und_Antraege_in_Faellen_mit_Auslandsbezug/Regel_WA_ESt_2017_100140007", kFehler, "100140007", "0109812", "Es wurde angegeben, dass der Wohnsitz / gewöhnliche Aufenthalt im Inland aufgegeben / beendet wurde, jedoch wurde keine Angabe dazu gemacht, ob der Wohnsitz im Zeitraum zwischen Beendigung der unbeschränkten Steuerpflicht (Wegzug) und der Abgabe der Einkommensteuererklärung zumindest teilweise in einem niedrig besteuernden Gebiet im Sinne des § 2 Absatz 2 AStG gelegen hat (steuerpflichtige Person / Ehemann / Person A)."};
    static const Wegzug wegzug{"0105103", "0109812"};
    wegzugOhneAngabe(ctx, rule, wegzug);
}

// Person B: end date 0105105 against the statement 0110005.
void R_quor_10_2018::Regel_WA_ESt_2017_100140008(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/WA_ESt/Weitere_Angaben_und_Antraege_in_Faellen_mit_Auslandsbezug/Regel_WA_ESt_2017_100140008", kFehler, "100140008", "0110005", "Es wurde angegeben, dass der Wohnsitz / gewöhnliche Aufenthalt im Inland aufgegeben / beendet wurde, jedoch wurde keine Angabe zu einer Beteiligung nach § 17 EStG an einer in- oder ausländischen Kapitalgesellschaft / Genossenschaft gemacht (Ehefrau / Person B)."};
    static const Wegzug wegzug{"0105105", "0110005"};
    wegzugOhneAngabe(ctx, rule, wegzug);
}

// Person B: end date 0105105 against the statement 0109813.
void R_quor_10_2018::Regel_WA_ESt_2017_100140009(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/WA_ESt/Weitere_Angaben_und_Antraege_in_Faellen_mit_Auslandsbezug/Regel_WA_ESt_2017_100140009", kFehler, "100140009", "0109813", "Es wurde angegeben, dass der Wohnsitz / gewöhnliche Aufenthalt im Inland aufgegeben / beendet wurde, jedoch wurde keine Angabe dazu gemacht, ob der Wohnsitz im Zeitraum zwischen Beendigung der unbeschränkten Steuerpflicht (Wegzug) und der Abgabe der Einkommensteuererklärung zumindest teilweise in einem niedrig besteuernden Gebiet im Sinne des § 2 Absatz 2 AStG gelegen hat (Ehefrau / Person B)."};
    static const Wegzug wegzug{"0105105", "0109813"};
    wegzugOhneAngabe(ctx, rule, wegzug);
}

// Person A's two statements without the end date 0105103. Either statement alone is enough to
// trigger the rule.
void R_quor_10_2018::Regel_WA_ESt_2018_100140012(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/WA_ESt/Weitere_Angaben_und_Antraege_in_Faellen_mit_Auslandsbezug/Regel_WA_ESt_2018_100140012", kFehler, "100140012", "0110004", "Es wurden Angaben zu einer Beteiligung nach § 17 EStG an einer in- oder ausländischen Kapitalgesellschaft / Genossenschaft gemacht beziehungsweise Angaben zum Innehaben eines Wohnsitzes in einem niedrig besteuernden Gebiet im Sinne des § 2 Absatz 2 AStG. Diese Angaben sind nur erforderlich, wenn im Veranlagungszeitraum die unbeschränkte Steuerpflicht beendet wurde (steuerpflichtige Person / Ehemann / Person A)."};
    static const List angaben = fields({"0110004", "0109812"});
    static const List ende = fields({"0105103"});
    angabeOhneWegzug(ctx, rule, angaben, ende);
}

// Person B's two statements without the end date 0105105.
void R_quor_10_2018::Regel_WA_ESt_2018_100140013(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/WA_ESt/Weitere_Angaben_und_Antraege_in_Faellen_mit_Auslandsbezug/Regel_WA_ESt_2018_100140013", kFehler, "100140013", "0110005", "Es wurden Angaben zu einer Beteiligung nach § 17 EStG an einer in- oder ausländischen Kapitalgesellschaft / Genossenschaft gemacht beziehungsweise Angaben zum Innehaben eines Wohnsitzes in einem niedrig besteuernden Gebiet im Sinne des § 2 Absatz 2 AStG. Diese Angaben sind nur erforderlich, wenn im Veranlagungszeitraum die unbeschränkte Steuerpflicht beendet wurde (Ehefrau / Person B)."};
    static const List angaben = fields({"0110005", "0109813"});
    static const List ende = fields({"0105105"});
    angabeOhneWegzug(ctx, rule, angaben, ende);
}

// The application 0109906 is passed first, with both persons' sums in one list as the second
// argument to ohne.
void R_quor_10_2018::SonstigeAngaben_101100050(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/WA_ESt/Weitere_Angaben_und_Antraege_in_Faellen_mit_Auslandsbezug/SonstigeAngaben_101100050", kFehler, "101100050", "0109906", "Es wird beantragt, für die Anwendung personen- und familienbezogener Steuervergünstigungen als unbeschränkt steuerpflichtig behandelt zu werden, daher sind auch Angaben zum Wohnsitzstaat und zur Summe der nicht der deutschen Einkommensteuer unterliegenden Einkünfte erforderlich."};
    static const List antrag = fields({"0109906"});
    static const List summen = fields({"0105301", "0105303"});
    ohne(ctx, rule, antrag, summen);
}

// Person A's sum 0105301 is passed first, and person A's state 0110306 second.
void R_quor_10_2018::SonstigeAngaben_101100069(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/WA_ESt/Weitere_Angaben_und_Antraege_in_Faellen_mit_Auslandsbezug/SonstigeAngaben_101100069", kFehler, "101100069", "0110306", "Bei der Summe der nicht der deutschen Einkommensteuer unterliegenden Einkünfte müssen die Höhe der Einkünfte und der Wohnsitzstaat der steuerpflichtigen Person / des Ehemannes / von Person A gemeinsam erklärt werden."};
    static const List summe = fields({"0105301"});
    static const List staat = fields({"0110306"});
    ohne(ctx, rule, summe, staat);
}

// Person B's sum 0105303 is passed first, and person B's state 0110307 second.
void R_quor_10_2018::SonstigeAngaben_101100070(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/WA_ESt/Weitere_Angaben_und_Antraege_in_Faellen_mit_Auslandsbezug/SonstigeAngaben_101100070", kFehler, "101100070", "0110307", "Bei der Summe der nicht der deutschen Einkommensteuer unterliegenden Einkünfte müssen die Höhe der Einkünfte und der Wohnsitzstaat der Ehefrau / von Person B gemeinsam erklärt werden."};
    static const List summe = fields({"0105303"});
    static const List staat = fields({"0110307"});
    ohne(ctx, rule, summe, staat);
}

// Person A's capital income 0110304 is passed first, and person A's sum 0105301 second.
void R_quor_10_2018::SonstigeAngaben_101100063(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/WA_ESt/Weitere_Angaben_und_Antraege_in_Faellen_mit_Auslandsbezug/SonstigeAngaben_101100063", kFehler, "101100063", "0105301", "Es wurden Kapitalerträge angegeben, die der Abgeltungsteuer unterliegen oder - im Fall von ausländischen Kapitalerträgen - unterliegen würden. Die nicht der deutschen Einkommensteuer unterliegenden Einkünfte, in denen diese Kapitalerträge enthalten sind, wurden jedoch nicht erklärt (steuerpflichtige Person / Ehemann / Person A)."};
    static const List kapitalertraege = fields({"0110304"});
    static const List summe = fields({"0105301"});
    ohne(ctx, rule, kapitalertraege, summe);
}

// Person B's capital income 0110305 is passed first, and person B's sum 0105303 second.
void R_quor_10_2018::SonstigeAngaben_101100064(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/WA_ESt/Weitere_Angaben_und_Antraege_in_Faellen_mit_Auslandsbezug/SonstigeAngaben_101100064", kFehler, "101100064", "0105303", "Es wurden Kapitalerträge angegeben, die der Abgeltungsteuer unterliegen oder - im Fall von ausländischen Kapitalerträgen - unterliegen würden. Die nicht der deutschen Einkommensteuer unterliegenden Einkünfte, in denen diese Kapitalerträge enthalten sind, wurden jedoch nicht erklärt (Ehefrau / Person B)."};
    static const List kapitalertraege = fields({"0110305"});
    static const List summe = fields({"0105303"});
    ohne(ctx, rule, kapitalertraege, summe);
}

// The extraordinary income 0105401 is passed first, with both persons' sums in one list second.
void R_quor_10_2018::SonstigeAngaben_11(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/WA_ESt/Weitere_Angaben_und_Antraege_in_Faellen_mit_Auslandsbezug/SonstigeAngaben_11", kFehler, "1047", "0105401", "Es wurden in der Summe der nicht der deutschen Einkommensteuer unterliegenden Einkünfte enthaltene außerordentliche Einkünfte im Sinne der §§ 34, 34b EStG angegeben, die Summe der nicht der deutschen Einkommensteuer unterliegenden Einkünfte wurde jedoch nicht erklärt."};
    static const List ausserordentlich = fields({"0105401"});
    static const List summen = fields({"0105301", "0105303"});
    ohne(ctx, rule, ausserordentlich, summen);
}

// Person A's deduction amount and its surcharge, 0110106 and 0110205, are checked as a pair by
// teilweise.
void R_quor_10_2018::Regel_ESt1A_2015_101100082(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/WA_ESt/Weitere_Angaben_und_Antraege_in_Faellen_mit_Auslandsbezug/Regel_ESt1A_2015_101100082", kFehler, "101100082", "0110106", "Es wurde ein anzurechnender Solidaritätszuschlag zum Steuerabzugsbetrag nach § 50a EStG eingegeben, der Steuerabzugsbetrag nach § 50a EStG fehlt jedoch, oder umgekehrt."};
    static const List abzugA = fields({"0110106", "0110205"});
    teilweise(ctx, rule, abzugA);
}

// The same pair check for person B, with 0110107 and 0110206.
void R_quor_10_2018::Regel_ESt1A_2015_101100083(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/WA_ESt/Weitere_Angaben_und_Antraege_in_Faellen_mit_Auslandsbezug/Regel_ESt1A_2015_101100083", kFehler, "101100083", "0110107", "Es wurde ein anzurechnender Solidaritätszuschlag zum Steuerabzugsbetrag nach § 50a EStG eingegeben, der Steuerabzugsbetrag nach § 50a EStG fehlt jedoch, oder umgekehrt (Ehefrau / Person B)."};
    static const List abzugB = fields({"0110107", "0110206"});
    teilweise(ctx, rule, abzugB);
}

// Row rule over rows 1 to at most 10, narrowed to index through visitNarrowed. Each row's four
// residence fields for person A are judged together by partlyOf.
void R_quor_10_2018::Regel_ESt1A_2016_101100092(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WA_ESt/Weitere_Angaben_und_Antraege_in_Faellen_mit_Auslandsbezug/Regel_ESt1A_2016_101100092", kFehler, "101100092", "0110703", "Bei den Angaben zu einem Wohnsitz im Ausland im Kalenderjahr 2018 sind Anschrift, Staat und Zeitraum gemeinsam anzugeben ($#1$. Angabemöglichkeit) (steuerpflichtige Person / Ehemann / Person A)."};
    static const List wohnsitzA = fields({"0110703", "0110704", "0141801", "0141802"}, 1, r);
    visitNarrowed(ctx, index, rule, only(1), upTo(10), present(ctx, partlyOf(wohnsitzA)));
}

// The same row check for person B's four fields, on the same row space as person A.
void R_quor_10_2018::Regel_WA_ESt_2017_100140001(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WA_ESt/Weitere_Angaben_und_Antraege_in_Faellen_mit_Auslandsbezug/Regel_WA_ESt_2017_100140001", kFehler, "100140001", "0141901", "Bei den Angaben zu einem Wohnsitz im Ausland im Kalenderjahr 2018 sind Anschrift, Staat und Zeitraum gemeinsam anzugeben ($#1$. Angabemöglichkeit) (Ehefrau / Person B)."};
    static const List wohnsitzB = fields({"0141901", "0141902", "0141905", "0141906"}, 1, r);
    visitNarrowed(ctx, index, rule, only(1), upTo(10), present(ctx, partlyOf(wohnsitzB)));
}

// Person A's residence rows: begin 0141801 against end 0141802 in each of up to 10 rows. A row
// missing either date is left alone here.
void R_quor_10_2018::Regel_ESt1A_2016_101100093(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WA_ESt/Weitere_Angaben_und_Antraege_in_Faellen_mit_Auslandsbezug/Regel_ESt1A_2016_101100093", kFehler, "101100093", "0141801", "Das Datum, an dem der Wohnsitz im Ausland begründet wurde, liegt nach dem Datum, bis zu dem dieser Wohnsitz bestand ($#1$. Angabemöglichkeit) (steuerpflichtige Person / Ehemann / Person A)."};
    static const Zeitraum wohnsitzA{r, "0141801", "0141802"};
    wohnsitzBeginnNachEnde(ctx, index, rule, wohnsitzA);
}

// The same row order check for person B, with 0141905 against 0141906.
void R_quor_10_2018::Regel_WA_ESt_2017_100140002(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/WA_ESt/Weitere_Angaben_und_Antraege_in_Faellen_mit_Auslandsbezug/Regel_WA_ESt_2017_100140002", kFehler, "100140002", "0141905", "Das Datum, an dem der Wohnsitz im Ausland begründet wurde, liegt nach dem Datum, bis zu dem dieser Wohnsitz bestand ($#1$. Angabemöglichkeit) (Ehefrau / Person B)."};
    static const Zeitraum wohnsitzB{r, "0141905", "0141906"};
    wohnsitzBeginnNachEnde(ctx, index, rule, wohnsitzB);
}

// The single point, with a mixed list. The rule is reported when 0100801 is absent and any of the
// listed fields holds a value. Example: 0100801 is empty and row 4 of 0141905 is filled, so the
// rule is reported.
void R_quor_10_2018::Regel_WA_ESt_2017_100140005(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/WA_ESt/Weitere_Angaben_und_Antraege_in_Faellen_mit_Auslandsbezug/Regel_WA_ESt_2017_100140005", kFehler, "100140005", "0105104", "Auf der Anlage WA-ESt wurden Angaben zur Ehefrau / Person B gemacht, bei den allgemeinen Angaben auf dem Hauptvordruck wurde jedoch keine Ehefrau / Person B erklärt."};
    declare(ctx, rule);
    // A local, non-static space built on every call, while the field lists below are static and
    // built only once.
    const IterationSpace space = onePoint();
    // Only the presence of 0100801 is tested, not its value.
    static const List vornameB = fields({"0100801"});
    // The single fields sit at (1, 1), and the four residence fields cover rows 1 to 10 with span.
    // This lets one anyPresent see every row from the single point. A field added here without a
    // span reaches only row 1.
    static const List angabenB =
        list({field("0105104"), field("0105105"), field("0110005"), field("0109813"), field("0105303"),
              field("0110307"), field("0110305"), field("0110107"), field("0110206"), field("0141901", 1, span(1, 10)),
              field("0141902", 1, span(1, 10)), field("0141905", 1, span(1, 10)), field("0141906", 1, span(1, 10)),
              field("0142002")});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.nonePresent(p, vornameB)) && holds(ctx.anyPresent(p, angabenB));
    });
}

} // namespace quor_10_2018
