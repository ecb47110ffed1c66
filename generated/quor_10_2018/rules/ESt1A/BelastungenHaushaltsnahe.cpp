// Statements on claimed allowances for disabled persons and survivors, the care allowance, the
// household-type costs inside the other extraordinary burdens, and the household employment
// and services: rows, totals and the distribution of the maximum amount.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/ESt1A/Hauptvordruck.h"

namespace quor_10_2018 {

using namespace kit;
using namespace hauptvordruck;

namespace {

// Returns one shared total-and-items description: total 0107208 against field 0107207 over rows 1
// to 50. Rules 101100090 and 101100091 both read it, so changing it changes both checks together.
const TotalAndItems& dienstleistungen() {
    // Built on the first call and reused afterwards; the language guarantees a function-local
    // static is initialised once.
    static const TotalAndItems t{field("0107208"), list({field("0107207", 1, span(1, 50))})};
    return t;
}

} // namespace

void R_quor_10_2018::Regel_ESt1A_2015_101100075(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/Regel_ESt1A_2015_101100075", kFehler, "101100075", "0109101", "Es wurde das Datum angegeben, ab dem der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist. Bitte treffen Sie auch eine Aussage, ob Sie den Pauschbetrag für behinderte Menschen und / oder den Hinterbliebenenpauschbetrag beantragen (steuerpflichtige Person / Ehemann / Person A, Angaben für behinderte Menschen und Hinterbliebene)."};
    static const List gueltigVon = fields({"0109101"});
    static const List pauschbetrag = fields({"0109704", "0109706", "0109708"});
    // Hands person A's start field and three claim fields to ohne from the shared header. The
    // person-B twin below differs only in the field ids.
    ohne(ctx, rule, gueltigVon, pauschbetrag);
}

void R_quor_10_2018::Regel_ESt1A_2015_101100076(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/Regel_ESt1A_2015_101100076", kFehler, "101100076", "0109305", "Es wurde das Datum angegeben, ab dem der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist. Bitte treffen Sie auch eine Aussage, ob Sie den Pauschbetrag für behinderte Menschen und / oder den Hinterbliebenenpauschbetrag beantragen (Ehefrau / Person B, Angaben für behinderte Menschen und Hinterbliebene)."};
    static const List gueltigVon = fields({"0109305"});
    // 0109808 is also the degree field that rule _47 in the disability rules checks for person B.
    static const List pauschbetrag = fields({"0109804", "0109806", "0109808"});
    ohne(ctx, rule, gueltigVon, pauschbetrag);
}

void R_quor_10_2018::Regel_ESt1A_2016_101100086(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/Regel_ESt1A_2016_101100086", kFehler, "101100086", "0106507", "Bitte geben Sie beim Pflege-Pauschbetrag an, durch wen die Pflege der hilflosen Person erfolgte, sowie Name, Anschrift und Verwandtschaftsverhältnis der hilflosen Person ($#1$. Angabemöglichkeit zum Pflegepauschbetrag)."};
    // Built with r, so at each visited row the pair names that row's two fields.
    static const List zeile = fields({"0106507", "0110601"}, 1, r);
    // only(1) and upTo(5) narrow the walk driven by the incoming index. A row is reported when
    // partlyOf holds for its pair.
    visitNarrowed(ctx, index, rule, only(1), upTo(5), present(ctx, partlyOf(zeile)));
}

void R_quor_10_2018::Regel_ESt1A_2016_101100087(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/Regel_ESt1A_2016_101100087", kFehler, "101100087", "0106603", "Bei den Angaben zum Pflege-Pauschbetrag wurde die Anzahl weiterer Pflegepersonen angegeben, es fehlen jedoch die Angaben zur hilflosen Person und die Angabe, durch wen die Pflege erfolgte."};
    static const List weiterePflegepersonen = list({field("0106603", 1, r)});
    // These are the same two fields as rule 101100086, in reverse order, but tested with noneOf. A
    // row fires only when the count field is present and both of these are absent.
    static const List hilflosePersonUndPflegende = fields({"0110601", "0106507"}, 1, r);
    visitNarrowed(ctx, index, rule, only(1), upTo(5),
                  present(ctx, allOf(weiterePflegepersonen), noneOf(hilflosePersonUndPflegende)));
}

void R_quor_10_2018::Regel_ESt1A_2017_101100101(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/Regel_ESt1A_2017_101100101", kFehler, "101100101", "0111904", "Die Summe der in den außergewöhnlichen Belastungen enthaltenen Aufwendungen für Pflegeleistungen im Rahmen eines geringfügigen Beschäftigungsverhältnisses (Minijob), übrigen haushaltsnahen Pflegeleistungen (ohne Minijob) und Arbeitskosten für Handwerkerleistungen (jeweils Aufwendungen um Erstattungen vermindert) übersteigt die Summe der außergewöhnlichen Belastungen abzüglich der erhaltenen / zu erwartenden Versicherungsleistungen, Beihilfen, Unterstützungen; Wert des Nachlasses (und so weiter)."};
    declare(ctx, rule);
    // A single iteration point, so the sum comparison runs once per call.
    const IterationSpace space = onePoint();
    static const List summe = fields({"0111904"});
    // The three contained cost fields. Each one also appears as an expense in one of the
    // percentage rules 101100110 to 101100112.
    static const List enthalten = fields({"0106813", "0106906", "0107005"});
    // This is the same field as summe, read here as a number after summe's presence has been
    // tested.
    static const RtIdentifierTemplate aufwendungen = field("0111904");
    static const RtIdentifierTemplate erstattungen = field("0111905");
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Returning early when the total is missing, or when all three contained fields are empty,
        // keeps the arithmetic from running on absent values.
        if (!(holds(ctx.allPresent(p, summe)) && holds(ctx.anyPresent(p, enthalten)))) return false;
        // The contained costs are summed first, then the refunds and the total are read.
        const ZRVRationalNumber enthalteneKosten = ctx.getSumme(p, enthalten);
        const ZRVRationalNumber erstattet = ctx.getNumber(p, erstattungen);
        const ZRVRationalNumber gesamt = ctx.getNumber(p, aufwendungen);
        // Fires when the total minus refunds is smaller than the contained costs. For example, a
        // total of 1000 with refunds of 200, against contained costs of 300 + 400 + 200 = 900,
        // gives 800 < 900, so the rule fires. Equal values do not fire, because kLt is strict.
        return holds(ctx.compareNumbers(kLt, gesamt - erstattet, enthalteneKosten));
    });
}

void R_quor_10_2018::Regel_ESt1A_2016_101100088(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A/Haushaltsnahe_Beschaeftigungsverhaeltnisse/Regel_ESt1A_2016_101100088", kFehler, "101100088", "0107206", "Bei den Aufwendungen für sozialversicherungspflichtige Beschäftigungen im Privathaushalt, haushaltsnahe Dienstleistungen, Hilfe im eigenen Haushalt, Pflege- und Betreuungsleistungen im Haushalt müssen Höhe und Art der Aufwendung gemeinsam angegeben werden ($#1$. Angabemöglichkeit)."};
    static const List zeile = fields({"0107206", "0107207"}, 1, r);
    // The same per-row pattern as 101100086, with the bound raised to 50 rows to match the span of
    // dienstleistungen().
    visitNarrowed(ctx, index, rule, only(1), upTo(50), present(ctx, partlyOf(zeile)));
}

void R_quor_10_2018::Regel_ESt1A_2016_101100089(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Haushaltsnahe_Beschaeftigungsverhaeltnisse/Regel_ESt1A_2016_101100089", kFehler, "101100089", "0107208", "Bei der Steuerermäßigung bei Aufwendungen für sozialversicherungspflichtige Beschäftigungen im Privathaushalt, haushaltsnahe Dienstleistungen, Hilfe im eigenen Haushalt, Pflege- und Betreuungsleistungen im Haushalt wurde der Gesamtbetrag der Aufwendungen angegeben, es wurde aber keine Einzelaufstellung vorgenommen."};
    static const List summe = fields({"0107208"});
    // Both item fields over rows 1 to 50 go to ohne as one list alongside the total.
    static const List zeilen = list({field("0107206", 1, span(1, 50)), field("0107207", 1, span(1, 50))});
    ohne(ctx, rule, summe, zeilen);
}

void R_quor_10_2018::Regel_ESt1A_2016_101100090(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Haushaltsnahe_Beschaeftigungsverhaeltnisse/Regel_ESt1A_2016_101100090", kFehler, "101100090", "0107208", "Die Summe der Einzelaufwendungen für sozialversicherungspflichtige Beschäftigungen im Privathaushalt, haushaltsnahe Dienstleistungen, Hilfe im eigenen Haushalt, Pflege- und Betreuungsleistungen im Haushalt weicht von der erklärten Summe ab."};
    // kDiff2 is the comparison passed here, while the vocational training totals use kNe.
    summeWeichtAb(ctx, rule, dienstleistungen(), kDiff2);
}

void R_quor_10_2018::Regel_ESt1A_2016_101100091(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Haushaltsnahe_Beschaeftigungsverhaeltnisse/Regel_ESt1A_2016_101100091", kFehler, "101100091", "0107208", "Es wurden Einzelwerte zu Aufwendungen für sozialversicherungspflichtige Beschäftigungen im Privathaushalt, haushaltsnahe Dienstleistungen, Hilfe im eigenen Haushalt, Pflege- und Betreuungsleistungen im Haushalt angegeben, die Summe wurde jedoch nicht erklärt."};
    // Reads the same description as 101100090, so the two rules always see the same total field
    // and row span.
    einzelwerteOhneSumme(ctx, rule, dienstleistungen());
}

void R_quor_10_2018::SonstigeAngabenundAntraege_1270(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Haushaltsnahe_Beschaeftigungsverhaeltnisse/SonstigeAngabenundAntraege_1270", kFehler, "1270", "0104109", "Es wurden Einzelwerte zu Aufwendungen für geringfügige Beschäftigungen im Privathaushalt - sogenannte Minijobs - angegeben, die Summe wurde jedoch nicht erklärt."};
    // Minijob items cover only rows 1 to 12, unlike the 50 rows of the household services and
    // craftsman lists.
    static const TotalAndItems minijobs{field("0104109"), list({field("0104108", 1, span(1, 12))})};
    einzelwerteOhneSumme(ctx, rule, minijobs);
}

void R_quor_10_2018::Regel_ESt1A_2015_101100079(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Haushaltsnahe_Beschaeftigungsverhaeltnisse/Regel_ESt1A_2015_101100079", kFehler, "101100079", "0111215", "Es wurden Einzelwerte zu Aufwendungen für Handwerkerleistungen im eigenen Haushalt angegeben, die Summe wurde jedoch nicht erklärt."};
    static const TotalAndItems handwerker{field("0111215"), list({field("0111214", 1, span(1, 50))})};
    einzelwerteOhneSumme(ctx, rule, handwerker);
}

void R_quor_10_2018::Regel_ESt1A_2017_101100110(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Haushaltsnahe_Beschaeftigungsverhaeltnisse/Regel_ESt1A_2017_101100110", kFehler, "101100110", "0107607", "Es wurde ein abweichender Prozentsatz für die Verteilung des Höchstbetrages des § 35a EStG (geringfügige Beschäftigungen im Privathaushalt - sogenannte Minijobs - beziehungsweise Pflegeleistungen im Rahmen von solchen) angegeben, es fehlt jedoch ein entsprechender Aufwand."};
    static const List anteil = fields({"0107607"});
    // 0104109 is the minijob total from rule 1270, and 0106813 is one of the contained costs of
    // rule 101100101.
    static const List aufwand = fields({"0106813", "0104109"});
    ohne(ctx, rule, anteil, aufwand);
}

void R_quor_10_2018::Regel_ESt1A_2017_101100111(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Haushaltsnahe_Beschaeftigungsverhaeltnisse/Regel_ESt1A_2017_101100111", kFehler, "101100111", "0107704", "Es wurde ein abweichender Prozentsatz für die Verteilung des Höchstbetrages des § 35a EStG (sozialversicherungspflichtige Beschäftigungsverhältnisse im Privathaushalt, haushaltsnahe Dienstleistungen, Hilfe im eigenen Haushalt, Pflege- und Betreuungsleistungen im Haushalt, in Heimunterbringungskosten enthaltene Aufwendungen, die denen einer Haushaltshilfe vergleichbar sind) angegeben, es fehlt jedoch ein entsprechender Aufwand."};
    static const List anteil = fields({"0107704"});
    // 0107208 is the total of dienstleistungen(), and 0106906 is the second contained cost of rule
    // 101100101.
    static const List aufwand = fields({"0106906", "0107208"});
    ohne(ctx, rule, anteil, aufwand);
}

void R_quor_10_2018::Regel_ESt1A_2017_101100112(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Haushaltsnahe_Beschaeftigungsverhaeltnisse/Regel_ESt1A_2017_101100112", kFehler, "101100112", "0107803", "Es wurde ein abweichender Prozentsatz für die Verteilung des Höchstbetrages des § 35a EStG (Handwerkerleistungen für Renovierungs-, Erhaltungs- und Modernisierungsmaßnahmen im eigenen Haushalt beziehungsweise Arbeitskosten für Handwerkerleistungen) angegeben, es fehlt jedoch ein entsprechender Aufwand."};
    static const List anteil = fields({"0107803"});
    // 0111215 is the craftsman total of rule 101100079, and 0107005 is the third contained cost of
    // rule 101100101.
    static const List aufwand = fields({"0107005", "0111215"});
    ohne(ctx, rule, anteil, aufwand);
}

} // namespace quor_10_2018
