// The households: address, number of persons and numbering; payments with amount, period and
// support period; trips home to persons abroad.

#include "generated/quor_10_2018/rules/ESt1A_U/Unterhalt.h"

namespace quor_10_2018 {

using namespace unterhalt;

namespace {

// A household with data that lacks the field of `feld` (row 1).
void haushaltOhne(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, const List& feld) {
    // Per household, true when the ESt1A_U instance for that household exists and the single field
    // in `feld` is empty, so a household without an instance is not reported.
    pruefe(ctx, index, rule, kHaushalt, [&](const IterationState& p) {
        return holds(groupInstancePresent(ctx, p, "ESt1A_U", i)) && holds(ctx.nonePresent(p, feld));
    });
}

// Per supported person 1 to 9 of the household: the name, and the statements on the domestic
// household (the whole year or one of three periods).
struct Personen {
    // Index k holds person k+1: the name field and the four domestic-household fields of that row.
    List name[9];
    List inlaendischerHaushalt[9];
    Personen() {
        // k runs from 0 to 8, giving rows 1 to 9; persons beyond row 9 are not looked at.
        for (int k = 0; k < 9; ++k) {
            name[k] = list({field("0120201", i, k + 1)});
            inlaendischerHaushalt[k] = list({field("0120703", i, k + 1), field("0120704", i, k + 1),
                                             field("0120705", i, k + 1), field("0120706", i, k + 1)});
        }
    }
};

// Some person of the household is named and did not live in the taxpayer's domestic household;
// the persons are asked in order up to the first that is.
bool personOhneInlaendischenHaushalt(const MainValidatorController& ctx, const IterationState& p,
                                     const Personen& personen) {
    for (int k = 0; k < 9; ++k) {
        // A person counts only when named, and then any one filled field among the four is enough
        // to skip that person. Worked: person 2 named with 0120704 filled and person 3 named with
        // none of the four gives true at k = 2.
        if (holds(ctx.allPresent(p, personen.name[k])) && holds(ctx.nonePresent(p, personen.inlaendischerHaushalt[k])))
            return true;
    }
    // No named person lacks the statement, which includes a household with no names at all.
    return false;
}

} // namespace

// Address check on row 1 of 0120101; the household-level iteration and the instance test come from
// `haushaltOhne`.
void R_quor_10_2018::ESt1A_U_AngabenZumHaushalt_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Haushalt_in_dem_die_unterstuetzten_Personen_lebten/ESt1A_U_AngabenZumHaushalt_1",
                           kFehler, "300000", "0120101", "Bei den Angaben zum Unterhalt für bedürftige Personen ist bei jedem Haushalt die Adresse des Haushalts beziehungsweise der Ort zu erklären."};
    static const List anschrift = list({field("0120101", i, 1)});
    haushaltOhne(ctx, index, rule, anschrift);
}

// Same pattern for the number of persons, 0120108 on row 1.
void R_quor_10_2018::ESt1A_U_AngabenZumHaushalt_7(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Haushalt_in_dem_die_unterstuetzten_Personen_lebten/ESt1A_U_AngabenZumHaushalt_7",
                           kFehler, "300325", "0120108", "Bei den Angaben zum Unterhalt für bedürftige Personen muss die Anzahl der Personen, die zum Haushalt gehören, erklärt werden."};
    static const List anzahl = list({field("0120108", i, 1)});
    haushaltOhne(ctx, index, rule, anzahl);
}

// The index is unused; the check runs once at a single point and passes the form name ESt1A_U to
// `numberingGap`.
void R_quor_10_2018::ESt1A_U_LaufendeVordrucknummerierung(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A_U/Haushalt_in_dem_die_unterstuetzten_Personen_lebten/ESt1A_U_LaufendeVordrucknummerierung",
                           kFehler, "309000", "0120101", "Beim Unterhalt für bedürftige Personen wurden die Haushalte nicht korrekt fortlaufend nummeriert."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    visit(ctx, space, rule, [&](const IterationState& p) { return holds(numberingGap(ctx, p, "ESt1A_U")); });
}

void R_quor_10_2018::ESt1A_U_AngabenZumHaushalt_2(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Aufwendungen_fuer_den_Unterhalt/ESt1A_U_AngabenZumHaushalt_2",
                           kFehler, "300010", "0120103", "Bei den Angaben zum Unterhalt für bedürftige Personen sind die Höhe der Unterhaltszahlung und der Zeitraum für die Zahlung gemeinsam anzugeben ($#1$. Angabemöglichkeit)"};
    // Amount 0120103 and period 0120104 of one payment row form the pair checked per row.
    static const List zahlung = fields({"0120103", "0120104"}, i, r);
    pruefe(ctx, index, rule, kZahlungen, present(ctx, partlyOf(zahlung)));
}

void R_quor_10_2018::ESt1A_U_AngabenZumHaushalt_4(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Aufwendungen_fuer_den_Unterhalt/ESt1A_U_AngabenZumHaushalt_4",
                           kFehler, "300135", "0120103", "Es wurden Angaben zu den Unterhaltszahlungen getätigt. Bitte geben Sie auch den Unterhaltszeitraum (Unterstützungszeitraum für den die Unterhaltsleistung erfolgte) an."};
    declare(ctx, rule);
    IterationSpace space = kit::space(ctx, kHaushalte, kHaushalt);
    if (!narrow(space, index)) return;
    // Rows 1 to 12 of amount and period, 24 fields in all; any one filled makes a support period
    // necessary.
    static const List zahlungen = list({field("0120103", i, span(1, 12)), field("0120104", i, span(1, 12))});
    // Two rows of the support period; one filled is enough to satisfy the rule.
    static const List unterstuetzungszeitraum = list({field("0120109", i, span(1, 2))});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.anyPresent(p, zahlungen)) && holds(ctx.nonePresent(p, unterstuetzungszeitraum));
    });
}

void R_quor_10_2018::ESt1A_U_AngabenZumHaushalt_3(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Aufwendungen_fuer_den_Unterhalt/ESt1A_U_AngabenZumHaushalt_3",
                           kFehler, "300131", "0120103", "Bei den Angaben zum Unterhalt für bedürftige Personen ist bei jedem Haushalt mindestens eine Angabe zur Höhe der Unterhaltsleistung und zum Zeitraum der Zahlung erforderlich."};
    declare(ctx, rule);
    IterationSpace space = kit::space(ctx, kHaushalte, kHaushalt);
    if (!narrow(space, index)) return;
    // The household is reported only if it exists, has none of the 24 payment fields, has a named
    // person without a domestic-household statement and has none of the 36 home-trip fields. A
    // household whose named persons all lived in the domestic household is not reported, even
    // without payments.
    static const List zahlungen = list({field("0120103", i, span(1, 12)), field("0120104", i, span(1, 12))});
    // Built once; its constructor fills the nine person rows.
    static const Personen personen;
    static const List heimfahrten = list({field("0120110", i, span(1, 12)), field("0120111", i, span(1, 12)),
                                          field("0120112", i, span(1, 12))});
    visit(ctx, space, rule, [&](const IterationState& p) {
        // The && chain keeps the loop over persons from running when the instance is missing or a
        // payment is given.
        return holds(groupInstancePresent(ctx, p, "ESt1A_U", i)) && holds(ctx.nonePresent(p, zahlungen)) &&
               personOhneInlaendischenHaushalt(ctx, p, personen) && holds(ctx.nonePresent(p, heimfahrten));
    });
}

void R_quor_10_2018::ESt1A_U_AngabenZumHaushalt_6(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Unterhaltsleistungen_an_im_Ausland_lebende_Personen/ESt1A_U_AngabenZumHaushalt_6",
                           kFehler, "300361", "0120110", "Zu jeder Familienheimfahrt ist das Übergabedatum und der mitgenommene Betrag anzugeben ($#1$. Angabemöglichkeit)."};
    declare(ctx, rule);
    // Iterates payment rows within households, unlike the household-level spaces above, so each
    // trip row is checked on its own.
    IterationSpace space = kit::space(ctx, kHaushalte, kZahlungen);
    if (!narrow(space, index)) return;
    // The three fields of one trip row; `uebergabe` is the subset holding the handover date and
    // the amount.
    static const List heimfahrt = fields({"0120110", "0120111", "0120112"}, i, r);
    static const List uebergabe = fields({"0120111", "0120112"}, i, r);
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Worked: only 0120110 filled gives true, since both handover fields are absent; 0120111
        // and 0120112 filled without 0120110 gives false, since neither of them is absent.
        return holds(ctx.anyPresent(p, heimfahrt)) && holds(ctx.anyAbsent(p, uebergabe));
    });
}

void R_quor_10_2018::ESt1A_U_AngabenZumHaushalt_5(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Unterhaltsleistungen_an_im_Ausland_lebende_Personen/ESt1A_U_AngabenZumHaushalt_5",
                           kFehler, "300141", "0120106", "Bei den Angaben zum Unterhalt für bedürftige Personen wurden Angaben zu Familienheimfahrten getätigt, daher ist auch der Nettomonatslohn der unterstützenden steuerpflichtigen Person (gegebenenfalls mit \"0\") anzugeben."};
    declare(ctx, rule);
    IterationSpace space = kit::space(ctx, kHaushalte, kHaushalt);
    if (!narrow(space, index)) return;
    static const List heimfahrten = list({field("0120110", i, span(1, 12)), field("0120111", i, span(1, 12)),
                                          field("0120112", i, span(1, 12))});
    // Single net monthly wage field on row 1, checked once any of the 36 trip fields in rows 1 to
    // 12 is filled.
    static const List nettolohn = list({field("0120106", i, 1)});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.anyPresent(p, heimfahrten)) && holds(ctx.nonePresent(p, nettolohn));
    });
}

void R_quor_10_2018::ESt1A_U_AngabenZumHaushalt_300326(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Unterhaltsleistungen_an_im_Ausland_lebende_Personen/ESt1A_U_AngabenZumHaushalt_300326",
                           kFehler, "300326", "0120110", "Das angegebene Übergabedatum für mitgenommene Beträge liegt vor dem Einreisedatum."};
    declare(ctx, rule);
    IterationSpace space = kit::space(ctx, kHaushalte, kZahlungen);
    if (!narrow(space, index)) return;
    static const List daten = fields({"0120110", "0120111"}, i, r);
    static const RtIdentifierTemplate einreise = field("0120110", i, r);
    static const RtIdentifierTemplate uebergabe = field("0120111", i, r);
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Both the entry date 0120110 and the handover date 0120111 of the row must be present
        // before either date is read.
        if (!holds(ctx.allPresent(p, daten))) return false;
        const ZRVDate eingereist = ctx.getDate(p, einreise);
        const ZRVDate uebergeben = ctx.getDate(p, uebergabe);
        // Only a strictly earlier handover is reported: a handover on the entry day itself is not.
        return holds(MainValidatorController::compareDates(kLt, uebergeben, eingereist));
    });
}

} // namespace quor_10_2018
