// Household statements and household-service tables, the survivor property of the second
// disability statement, the sacrifice-limit entries and care by person B.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"

namespace quor_10_2018 {

using namespace kit;

// Flags a one-sided entry: the statement 0107606 without any person row, or person rows without
// the statement. Both present or both absent pass.
void R_quor_10_2018::Haushaltsbeschaeftigungen_101100067(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Haushaltsnahe_Beschaeftigungsverhaeltnisse/Haushaltsbeschaeftigungen_101100067",
                           kFehler, "101100067", "0107606", "Die Aussage, dass ganzjährig ein gemeinsamer Haushalt mit einer oder mehreren anderen alleinstehenden Person(en) bestand und die Angaben zu Name, Vorname und Geburtsdatum dieser Person(en) sind gemeinsam zu tätigen."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List anzahl = fields({"0107606"});
    // field 0104706 with instance 1 and span(1, 12) covers twelve rows. A name in any one row
    // makes anyPresent true and nonePresent false.
    static const List personen = list({field("0104706", 1, span(1, 12))});
    visit(ctx, space, rule, [&](const IterationState& p) {
        // The two branches cannot both be true, so the predicate is an exclusive or. Example: the
        // statement given and row 3 filled yields false || false, so no error.
        return (holds(ctx.allPresent(p, anzahl)) && holds(ctx.nonePresent(p, personen))) ||
               (holds(ctx.nonePresent(p, anzahl)) && holds(ctx.anyPresent(p, personen)));
    });
}

// Any household entry, whether the statement or a person row, together with either 0100801 or
// 0102602 is flagged. The message ties the household statement to a taxpayer who is single.
void R_quor_10_2018::Haushaltsbeschaeftigungen_101100071(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Haushaltsnahe_Beschaeftigungsverhaeltnisse/Haushaltsbeschaeftigungen_101100071",
                           kFehler, "101100071", "0107606", "Es wurden Angaben zur Kürzung der gesetzlichen Höchstbeträge bei Alleinstehenden bei gemeinsamem Haushalt mit weiteren alleinstehenden Personen eingegeben. Diese Angabe ist nur sinnvoll, wenn der Steuerpflichtige alleinstehend ist."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List haushalt = list({field("0107606"), field("0104706", 1, span(1, 12))});
    static const List personBOderEinzel = fields({"0100801", "0102602"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.anyPresent(p, haushalt)) && holds(ctx.anyPresent(p, personBOderEinzel));
    });
}

// Household data with none of the expense entries is flagged. One filled row in any of the row
// tables, or any single total, is enough to pass.
void R_quor_10_2018::Haushaltsbeschaeftigungen_12201(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Haushaltsnahe_Beschaeftigungsverhaeltnisse/Haushaltsbeschaeftigungen_12201",
                           kFehler, "12201", "0104706", "Ein ganzjähriger gemeinsamer Haushalt mit einer oder mehreren anderen alleinstehenden Person(en) ist nur zu erklären, wenn gleichzeitig eine Steuerermäßigung für Aufwendungen für haushaltsnahe Beschäftigungsverhältnisse oder die Inanspruchnahme haushaltsnaher Dienstleistungen, Pflege- und Betreuungsleistungen, Heimunterbringung oder Handwerkerleistungen für Renovierungs-, Erhaltungs- und Modernisierungsmaßnahmen beantragt wird."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List haushalt = list({field("0104706", 1, span(1, 12)), field("0107606")});
    // The row tables span 12 or 50 rows of instance 1. The order of haushalt differs from
    // Haushaltsbeschaeftigungen_101100071, which makes no difference to anyPresent.
    static const List aufwendungen =
               list({field("0104206", 1, span(1, 12)), field("0104108", 1, span(1, 12)), field("0104109"), field("0107206", 1, span(1, 50)),
                     field("0107207", 1, span(1, 50)), field("0107208"), field("0111217", 1, span(1, 50)), field("0111214", 1, span(1, 50)),
                     field("0111215"), field("0106813"), field("0106906"), field("0107005")});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.anyPresent(p, haushalt)) && holds(ctx.nonePresent(p, aufwendungen));
    });
}

// Either household-change field (0107605 or 0107801) requires one of 0100801 or 0102602 and also
// one of six expense totals. Lacking either group flags the form.
void R_quor_10_2018::Haushaltsbeschaeftigungen_101100046(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Haushaltsnahe_Beschaeftigungsverhaeltnisse/Haushaltsbeschaeftigungen_101100046",
                           kFehler, "101100046", "0107605", "Die Angabe zur Begründung oder Auflösung eines gemeinsamen Haushalts ist nur zulässig, wenn eine Zusammenveranlagung oder eine Einzelveranlagung von Ehegatten / Lebenspartnern vorliegt und Aufwendungen für haushaltsnahe Beschäftigungsverhältnisse, Dienstleistungen und Handwerkerleistungen erklärt wurden."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List haushaltGewechselt = fields({"0107605", "0107801"});
    static const List personBOderEinzel = fields({"0100801", "0102602"});
    // Only six single totals count here, not the row tables used in
    // Haushaltsbeschaeftigungen_12201. Filled rows without any total therefore still trigger this
    // rule.
    static const List aufwendungen = fields({"0106813", "0106906", "0107005", "0104109", "0107208", "0111215"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.anyPresent(p, haushaltGewechselt)) &&
               (holds(ctx.nonePresent(p, personBOderEinzel)) || holds(ctx.nonePresent(p, aufwendungen)));
    });
}

// Evaluated per point of instance 1 over at most 12 rows. declare runs before narrowing, so the
// rule is declared even when narrow rejects the index and nothing is visited.
void R_quor_10_2018::Haushaltsbeschaeftigungen_12001(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A/Haushaltsnahe_Beschaeftigungsverhaeltnisse/Haushaltsbeschaeftigungen_12001",
                           kFehler, "12001", "0104206", "Bei den Aufwendungen für geringfügige Beschäftigungen im Privathaushalt müssen Betrag und Art der Aufwendung gemeinsam angegeben werden ($#1$. Erklärungsmöglichkeit)"};
    declare(ctx, rule);
    IterationSpace space = kit::space(ctx, only(1), upTo(12));
    // narrow restricts the space using the caller's index. On false the method returns without any
    // evaluation.
    if (!narrow(space, index)) return;
    // Static, so it is built once. 0104206 is the kind and 0104108 the amount, the same amount
    // field that Haushaltsbeschaeftigungen_6 sums.
    static const List zeile = list({field("0104206", 1, r), field("0104108", 1, r)});
    // A row holding only one of the two fields is flagged.
    visit(ctx, space, rule, [&](const IterationState& p) { return holds(ctx.partlyPresent(p, zeile)); });
}

void R_quor_10_2018::Haushaltsbeschaeftigungen_ab08_8(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A/Haushaltsnahe_Beschaeftigungsverhaeltnisse/Haushaltsbeschaeftigungen_ab08_8",
                           kFehler, "10821", "0111217", "Bei der Steuerermäßigung bei Aufwendungen für Handwerkerleistungen für Renovierungs-, Erhaltungs- und Modernisierungsmaßnahmen muss für jede Aufwendung die Beschreibung der Handwerkerleistung und die Höhe der Aufwendungen für die Handwerkerleistung angegeben werden ($#1$. Aufwendung)"};
    declare(ctx, rule);
    // Same per-row pattern as Haushaltsbeschaeftigungen_12001, but over up to 50 rows. It pairs
    // the description 0111217 with the amount 0111214 that Haushaltsbeschaeftigungen_12204 sums.
    IterationSpace space = kit::space(ctx, only(1), upTo(50));
    if (!narrow(space, index)) return;
    static const List zeile = list({field("0111217", 1, r), field("0111214", 1, r)});
    visit(ctx, space, rule, [&](const IterationState& p) { return holds(ctx.partlyPresent(p, zeile)); });
}

// The total 0111215 with every description and amount row empty is flagged. A single filled
// description or amount in any row is enough to pass.
void R_quor_10_2018::Haushaltsbeschaeftigungen_10817(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Haushaltsnahe_Beschaeftigungsverhaeltnisse/Haushaltsbeschaeftigungen_10817",
                           kFehler, "10817", "0111215", "Bei der Steuerermäßigung bei Aufwendungen für die Inanspruchnahme von Handwerkerleistungen für Renovierungs-, Erhaltungs- und Modernisierungsmaßnahmen wurde der Gesamtbetrag der Aufwendungen angegeben, es wurde aber keine Einzelaufstellung der Handwerkerleistungen vorgenommen."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List summe = fields({"0111215"});
    static const List zeilen = list({field("0111217", 1, span(1, 50)), field("0111214", 1, span(1, 50))});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, summe)) && holds(ctx.nonePresent(p, zeilen));
    });
}

void R_quor_10_2018::Haushaltsbeschaeftigungen_12204(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Haushaltsnahe_Beschaeftigungsverhaeltnisse/Haushaltsbeschaeftigungen_12204",
                           kFehler, "12204", "0111215", "Die Summe der Einzelaufwendungen für Steuerermäßigung bei Aufwendungen für Handwerkerleistungen für Renovierungs-, Erhaltungs- und Modernisierungsmaßnahmen weicht von der erklärten Summe ab."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List summe = fields({"0111215"});
    static const List betraege = list({field("0111214", 1, span(1, 50))});
    static const RtIdentifierTemplate summenfeld = field("0111215");
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Both guards are needed. Without the total, getNumber would read an absent field; without
        // any row amount there is nothing to sum. In either case the predicate returns false and
        // no error is raised.
        if (!(holds(ctx.allPresent(p, summe)) && holds(ctx.anyPresent(p, betraege)))) return false;
        // getSumme adds 0111214 over all fifty rows; for example, rows holding 40 and 50 give 90.
        const ZRVRationalNumber zeilensumme = ctx.getSumme(p, betraege);
        // The declared total is the first operand and the row sum the second. Whether, say, 100
        // against 90 counts as differing is decided by kDiff2.
        return holds(ctx.compareNumbers(kDiff2, ctx.getNumber(p, summenfeld), zeilensumme));
    });
}

// Same total-against-rows check as Haushaltsbeschaeftigungen_12204, here for the 0104109 total and
// the 0104108 amounts over twelve rows.
void R_quor_10_2018::Haushaltsbeschaeftigungen_6(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Haushaltsnahe_Beschaeftigungsverhaeltnisse/Haushaltsbeschaeftigungen_6", kFehler,
                           "1271", "0104109", "Die Summe der Einzelaufwendungen für geringfügige Beschäftigungen im Privathaushalt - sogenannte Mini-Jobs - weicht von der erklärten Summe ab."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List summe = fields({"0104109"});
    static const List betraege = list({field("0104108", 1, span(1, 12))});
    static const RtIdentifierTemplate summenfeld = field("0104109");
    visit(ctx, space, rule, [&](const IterationState& p) {
        if (!(holds(ctx.allPresent(p, summe)) && holds(ctx.anyPresent(p, betraege)))) return false;
        const ZRVRationalNumber zeilensumme = ctx.getSumme(p, betraege);
        return holds(ctx.compareNumbers(kDiff2, ctx.getNumber(p, summenfeld), zeilensumme));
    });
}

// Person A's first survivor field 0109704 together with any field of the second statement is
// flagged, so survivor status can be declared only once.
void R_quor_10_2018::HinterbliebenenAbsicherungsAngaben_1(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/HinterbliebenenAbsicherungsAngaben_1", kFehler,
                           "7426", "0109704", "Es kann nur einmal die Eigenschaft \"hinterblieben\" erklärt werden (steuerpflichtige Person / Ehemann / Person A)."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List hinterbliebenErste = fields({"0109704"});
    // The list includes 0109213, the survivor field of the second statement that
    // HinterbliebenenAbsicherungsAngaben_3 checks, plus 0106103.
    static const List zweiteAngabe = fields({"0109208", "0109209", "0109210", "0109213", "0106103"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, hinterbliebenErste)) && holds(ctx.anyPresent(p, zweiteAngabe));
    });
}

// Mirror of HinterbliebenenAbsicherungsAngaben_1 for person B, using 0109804 and that person's
// second-statement fields.
void R_quor_10_2018::HinterbliebenenAbsicherungsAngaben_2(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/HinterbliebenenAbsicherungsAngaben_2", kFehler,
                           "7436", "0109804", "Es kann nur einmal die Eigenschaft \"hinterblieben\" erklärt werden (Ehefrau / Person B)."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List hinterbliebenErste = fields({"0109804"});
    static const List zweiteAngabe = fields({"0109406", "0109407", "0109408", "0109411", "0106302"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, hinterbliebenErste)) && holds(ctx.anyPresent(p, zweiteAngabe));
    });
}

// If any of 0109208 to 0109210 is given, 0109213 must be set too. The survivor field alone,
// without those three, is not flagged here.
void R_quor_10_2018::HinterbliebenenAbsicherungsAngaben_3(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/HinterbliebenenAbsicherungsAngaben_3", kFehler,
                           "7427", "0109213", "Es wurde die 2. Angabemöglichkeit genutzt um die Eigenschaft \"hinterblieben\" anzugeben. Bitte setzen Sie auch das Feld \"hinterblieben\" bei dieser 2. Angabemöglichkeit (steuerpflichtige Person / Ehemann / Person A)."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List hinterbliebenZweite = fields({"0109213"});
    static const List gueltigkeit = fields({"0109208", "0109209", "0109210"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.nonePresent(p, hinterbliebenZweite)) && holds(ctx.anyPresent(p, gueltigkeit));
    });
}

// Mirror of HinterbliebenenAbsicherungsAngaben_3 for person B: any of 0109406 to 0109408 requires
// 0109411.
void R_quor_10_2018::HinterbliebenenAbsicherungsAngaben_4(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/HinterbliebenenAbsicherungsAngaben_4", kFehler,
                           "7437", "0109411", "Es wurde die 2. Angabemöglichkeit genutzt um die Eigenschaft \"hinterblieben\" anzugeben. Bitte setzen Sie auch das Feld \"hinterblieben\" bei dieser 2. Angabemöglichkeit (Ehefrau / Person B)."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List hinterbliebenZweite = fields({"0109411"});
    static const List gueltigkeit = fields({"0109406", "0109407", "0109408"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.nonePresent(p, hinterbliebenZweite)) && holds(ctx.anyPresent(p, gueltigkeit));
    });
}

// The description 0125006 and the amount 0125007 must come as a pair; given only in part, they are
// flagged.
void R_quor_10_2018::Opfergrenzen_1(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/Opfergrenzen_1", kFehler, "61", "0125006", "Die Bezeichnung der steuerfreien Einnahmen, die bei der Berechnung der Opfergrenze zu berücksichtigen sind und der Betrag der Einnahmen müssen gemeinsam angegeben werden."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List bezeichnungBetrag = fields({"0125006", "0125007"});
    visit(ctx, space, rule, [&](const IterationState& p) { return holds(ctx.partlyPresent(p, bezeichnungBetrag)); });
}

// Same pairing rule as Opfergrenzen_1, for the description 0125009 and the amount 0125010.
void R_quor_10_2018::Opfergrenzen_2(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Sonstige_Angaben_und_Antraege/Opfergrenzen_2", kFehler, "62", "0125009", "Die Bezeichnung der weiteren Zahlungen, die bei der Berechnung der Opfergrenze zu berücksichtigen sind und der Betrag der Zahlungen müssen gemeinsam angegeben werden."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List bezeichnungBetrag = fields({"0125009", "0125010"});
    visit(ctx, space, rule, [&](const IterationState& p) { return holds(ctx.partlyPresent(p, bezeichnungBetrag)); });
}

// Evaluated per point of instance 1 over up to five rows, and declared before narrowing like the
// other per-row rules.
void R_quor_10_2018::Pflegepauschbetrag_9(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/Pflegepauschbetrag_9", kFehler, "6402", "0106507", "Es wurde angegeben, dass die Pflege einer ständig hilflosen Person durch die Ehefrau / Person B beziehungsweise durch Ehemann / Person A und Ehefrau / Person B gemeinsam erfolgte. Es handelt sich jedoch um eine Einzelveranlagung, die Angaben zum Ehegatten / Lebenspartner sind daher nicht plausibel."};
    declare(ctx, rule);
    IterationSpace space = kit::space(ctx, only(1), upTo(5));
    if (!narrow(space, index)) return;
    static const List pflegendeZeile = list({field("0106507", 1, r)});
    static const RtIdentifierTemplate pflegende = field("0106507", 1, r);
    static const List vornameB = fields({"0100801"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        // The && order matters: getString runs only after allPresent confirms that the row's
        // 0106507 is given. The row's value is then compared with kNe against "1", and the form is
        // flagged only when the first name field 0100801 is also empty.
        return holds(ctx.allPresent(p, pflegendeZeile)) &&
               holds(MainValidatorController::compareString(kNe, ctx.getString(p, pflegende), "1")) &&
               holds(ctx.nonePresent(p, vornameB));
    });
}

} // namespace quor_10_2018
