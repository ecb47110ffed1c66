// Pensions from former employment: the statements of each of the first three pensions (one row
// each) and of the fourth and further pensions (one row of fields of their own) that must come
// together, and a pension without any wage.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/N/AnlageN.h"

namespace quor_10_2018 {

using namespace kit;
using namespace anlage_n;

// First to third pension, each row by itself.

void R_quor_10_2018::Arbeitslohn_100200010(MainValidatorController& ctx, const std::vector<int>& index) {
    // The base for the pension allowance (0200902) is given, but the tax-favoured pension amount
    // (0200801) or the year of pension start (0201307) is missing. Like every static local in
    // these rules, the Rule and the field lists are built on the first call only and reused by
    // every later call.
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_100200010", kFehler, "100200010", "0200801",
                           "Es wurde die Bemessungsgrundlage für den Versorgungsfreibetrag laut Nummer 29 der Lohnsteuerbescheinigung angegeben. Bitte machen Sie auch Angaben zu den steuerbegünstigten Versorgungsbezügen und dem maßgeblichen Kalenderjahr des Versorgungsbeginns laut Nummer 30 der Lohnsteuerbescheinigung ($#1$. Versorgungsbezug, $#LfdNr.AnlageNBez$)."};
    static const List bemessungsgrundlage = fields({"0200902"}, i, r);
    // Amount and year share one list so that anyAbsent fires when either one is missing. Example:
    // amount 4000 given and year missing still fires, and so does the case where both are missing.
    static const List bezugUndJahr = fields({"0200801", "0201307"}, i, r);
    // The lambda is run for each row that upTo(3) selects, with p holding that row's values;
    // returning true means the row shows the case the message reports.
    anlageN(ctx, index, rule, upTo(3), [&](const IterationState& p) {
        // With no base, && stops before anyAbsent is asked, so a row without 0200902 never fires,
        // whatever else it holds.
        return holds(ctx.allPresent(p, bemessungsgrundlage)) && holds(ctx.anyAbsent(p, bezugUndJahr));
    });
}

// A pension amount without its base and year, unless it consists wholly of death benefits,
// lump sums and back payments (number 32 equal to the amount).
void R_quor_10_2018::Arbeitslohn_9(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_9", kFehler, "310191", "0200801",
                           "Beim $#1$. Versorgungsbezug müssen der Betrag der steuerbegünstigten Versorgungsbezüge, die Bemessungsgrundlage für den Versorgungsfreibetrag laut Nummer 29 der Lohnsteuerbescheinigung und das maßgebende Kalenderjahr des Versorgungsbeginns laut Nummer 30 der Lohnsteuerbescheinigung gemeinsam angegeben werden (Ausnahme: der Versorgungsbezug besteht im vollen Umfang aus Sterbegeld, Kapitalauszahlungen / Abfindungen und Nachzahlungen von Versorgungsbezügen laut Nummer 32 der Lohnsteuerbescheinigung)."};
    // Amount and number 32 are kept as single templates because their numbers are read with
    // getNumber; the one-element lists on the next line serve the presence checks only.
    static const RtIdentifierTemplate bezug = field("0200801", i, r), nummer32 = field("0201205", i, r);
    static const List bezugListe = list({bezug}), nummer32Liste = list({nummer32});
    static const List grundlageUndJahr = fields({"0200902", "0201307"}, i, r);
    anlageN(ctx, index, rule, upTo(3), [&](const IterationState& p) {
        // Without an amount there is nothing to demand; the row stays silent, and getNumber below
        // is never asked for an absent amount.
        if (!holds(ctx.allPresent(p, bezugListe))) return false;
        // Number 32 is compared only when it is present. When it is absent the exception cannot
        // apply, and control goes straight to the base and year check.
        if (!holds(ctx.nonePresent(p, nummer32Liste))) {
            const ZRVRationalNumber betrag = ctx.getNumber(p, bezug);
            // Equal values mean the pension consists wholly of death benefits, lump sums and back
            // payments, so the row is exempt. Example: amount 1200 and number 32 1200 gives false;
            // number 32 of 300 goes on to the check below.
            if (!holds(ctx.compareNumbers(kNe, ctx.getNumber(p, nummer32), betrag))) return false;
        }
        // The row fires when the base or the year is missing; if both are given, it is silent even
        // though number 32 differs from the amount.
        return holds(ctx.anyAbsent(p, grundlageUndJahr));
    });
}

// As the message states, the case reported is number 32 (0201205) given while the pension amount
// (0200801) is not, for each row that upTo(3) selects.
void R_quor_10_2018::Arbeitslohn_12(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_12", kFehler, "540", "0201205",
                           "Beim $#1$. Versorgungsbezug wurde das in den steuerbegünstigten Versorgungsbezügen und dem Bruttoarbeitslohn enthaltene Sterbegeld, die Kapitalauszahlungen / Abfindungen und Nachzahlungen von Versorgungsbezügen angegeben, der Betrag der steuerbegünstigten Versorgungsbezüge wurde jedoch nicht angegeben (Hinweis: Besteht der Versorgungsbezug nicht im vollen Umfang aus Sterbegeld, Kapitalauszahlungen / Abfindungen und Nachzahlungen von Versorgungsbezügen laut Nummer 32 der Lohnsteuerbescheinigung so muss auch die Bemessungsgrundlage für den Versorgungsbezug erklärt werden)."};
    static const List nummer32 = fields({"0201205"}, i, r), bezug = fields({"0200801"}, i, r);
    anlageN(ctx, index, rule, upTo(3), present(ctx, allOf(nummer32), noneOf(bezug)));
}

// Either month on its own is enough here (anyOf), because the message reports a first and / or
// last month given without the pension amount.
void R_quor_10_2018::Arbeitslohn_13(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_13", kFehler, "546", "0201003",
                           "Beim $#1$. Versorgungsbezug wurde der erste und / oder der letzte Monat für den Versorgungsbezüge laut Nummer 31 der Lohnsteuerbescheinigung gezahlt wurden angegeben, es fehlt jedoch die Angabe der steuerbegünstigten Versorgungsbezüge ($#LfdNr.AnlageNBez$)."};
    static const List monate = fields({"0201003", "0201203"}, i, r), bezug = fields({"0200801"}, i, r);
    anlageN(ctx, index, rule, upTo(3), present(ctx, anyOf(monate), noneOf(bezug)));
}

// The message requires both months together, so the case reported is one month given without the
// other. This rule does not compare the months; their order is checked by Arbeitslohn_15.
void R_quor_10_2018::Arbeitslohn_14(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_14", kFehler, "585", "0201003",
                           "Beim $#1$. Versorgungsbezug müssen der erste und der letzte Monat für den Versorgungsbezüge laut Nummer 31 der Lohnsteuerbescheinigung gezahlt wurden gemeinsam angegeben werden ($#LfdNr.AnlageNBez$)."};
    static const List monate = fields({"0201003", "0201203"}, i, r);
    anlageN(ctx, index, rule, upTo(3), present(ctx, partlyOf(monate)));
}

// A multi-year pension at the reduced rate (0200901) is given, but the year of pension start is
// not.
void R_quor_10_2018::Arbeitslohn_3(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_3", kFehler, "310130", "0200901",
                           "Beim $#1$. Versorgungsbezug wurde der Betrag der ermäßigt zu besteuernden Versorgungsbezüge für mehrere Jahre laut Nummer 9 der Lohnsteuerbescheinigung angegeben, hierzu muss auch das maßgebende Kalenderjahr des Versorgungsbeginns laut Nummer 30 der Lohnsteuerbescheinigung erklärt werden ($#LfdNr.AnlageNBez$)."};
    static const List mehrjaehrig = fields({"0200901"}, i, r), jahr = fields({"0201307"}, i, r);
    anlageN(ctx, index, rule, upTo(3), present(ctx, allOf(mehrjaehrig), noneOf(jahr)));
}

// Unlike Arbeitslohn_9, there is no exception here for number 32 equal to the amount: any row with
// number 32 and no year fires.
void R_quor_10_2018::Arbeitslohn_6(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_6", kFehler, "310171", "0201205",
                           "Beim $#1$. Versorgungsbezug wurde das in den steuerbegünstigten Versorgungsbezügen und dem Bruttoarbeitslohn enthaltene Sterbegeld, die Kapitalauszahlungen / Abfindungen und Nachzahlungen von Versorgungsbezügen angegeben, hierzu muss auch das maßgebende Kalenderjahr des Versorgungsbeginns laut Nummer 30 der Lohnsteuerbescheinigung erklärt werden ($#LfdNr.AnlageNBez$)."};
    static const List nummer32 = fields({"0201205"}, i, r), jahr = fields({"0201307"}, i, r);
    anlageN(ctx, index, rule, upTo(3), present(ctx, allOf(nummer32), noneOf(jahr)));
}

// The year is given, but neither the tax-favoured amount nor the multi-year amount is. Because
// both sit in one noneOf list, either amount alone keeps the row silent.
void R_quor_10_2018::Arbeitslohn_ab08_9(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_ab08_9", kFehler, "310341", "0201307",
                           "Es wurde das maßgebende Kalenderjahr des Versorgungsbeginns laut Nummer 30 der Lohnsteuerbescheinigung angegeben, es wurden aber weder steuerbegünstigte Versorgungsbezüge noch ermäßigt zu besteuernde Versorgungsbezüge für mehrere Jahre angegeben ($#1$. Versorgungsbezug, $#LfdNr.AnlageNBez$)."};
    static const List jahr = fields({"0201307"}, i, r), bezuege = fields({"0200801", "0200901"}, i, r);
    anlageN(ctx, index, rule, upTo(3), present(ctx, allOf(jahr), noneOf(bezuege)));
}

// Fourth and further pensions, row 1.

void R_quor_10_2018::Arbeitslohn_24(MainValidatorController& ctx, const std::vector<int>& index) {
    // Same check as Arbeitslohn_12, but on the fields of the fourth and further pensions. They sit
    // in row 1 only, hence only(1).
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_24", kFehler, "310160", "0201210",
                           "Beim 4. Versorgungsbezug wurde das in den steuerbegünstigten Versorgungsbezügen und dem Bruttoarbeitslohn enthaltene Sterbegeld, die Kapitalauszahlungen / Abfindungen und Nachzahlungen von Versorgungsbezügen laut Nummer 32 der Lohnsteuerbescheinigung angegeben, der Betrag der steuerbegünstigten Versorgungsbezüge wurde jedoch nicht angegeben ($#LfdNr.AnlageNBez$)."};
    // The literal 1 takes the place of r, so both lists name row 1 of their fields.
    static const List nummer32 = fields({"0201210"}, i, 1), bezug = fields({"0200804"}, i, 1);
    anlageN(ctx, index, rule, only(1), present(ctx, allOf(nummer32), noneOf(bezug)));
}

// The fourth-pension twin of Arbeitslohn_13: either month without the amount 0200804.
void R_quor_10_2018::Arbeitslohn_25(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_25", kFehler, "310163", "0201006",
                           "Beim 4. Versorgungsbezug wurde der erste und / oder der letzte Monat für den Versorgungsbezüge laut Nummer 31 der Lohnsteuerbescheinigung gezahlt wurden angegeben, es fehlt jedoch die Angabe der steuerbegünstigten Versorgungsbezüge ($#LfdNr.AnlageNBez$)."};
    static const List monate = fields({"0201006", "0201208"}, i, 1), bezug = fields({"0200804"}, i, 1);
    anlageN(ctx, index, rule, only(1), present(ctx, anyOf(monate), noneOf(bezug)));
}

// The fourth-pension twin of Arbeitslohn_14: one of the two months without the other.
void R_quor_10_2018::Arbeitslohn_26(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_26", kFehler, "597", "0201006",
                           "Beim 4. Versorgungsbezug müssen der erste und der letzte Monat für den Versorgungsbezüge laut Nummer 31 der Lohnsteuerbescheinigung gezahlt wurden gemeinsam angegeben werden ($#LfdNr.AnlageNBez$)."};
    static const List monate = fields({"0201006", "0201208"}, i, 1);
    anlageN(ctx, index, rule, only(1), present(ctx, partlyOf(monate)));
}

// The allowance for the fourth and further pensions (0200905) is given, but their amount (0200804)
// is not.
void R_quor_10_2018::Arbeitslohn_30(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_30", kFehler, "562", "0200905",
                           "Personell errechneten Versorgungsfreibetrag für den 4. und alle weiteren Versorgungsbezüge angegeben, aber keine steuerbegünstigten Versorgungsbezüge für den 4. und weitere Versorgungsbezüge erklärt ($#LfdNr.AnlageNBez$)."};
    static const List freibetrag = fields({"0200905"}, i, 1), bezug = fields({"0200804"}, i, 1);
    anlageN(ctx, index, rule, only(1), present(ctx, allOf(freibetrag), noneOf(bezug)));
}

// The allowance for the multi-year fourth and further pensions (0201306) is given, but their
// multi-year amount (0201305) is not. It stands apart from the allowance check of Arbeitslohn_30.
void R_quor_10_2018::Arbeitslohn_31(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_31", kFehler, "564", "0201306",
                           "Personell errechneten Versorgungsfreibetrag für den 4. und alle weiteren steuerbegünstigten mehrjährigen Versorgungsbezüge angegeben, aber keine steuerbegünstigten Versorgungsbezüge für mehrere Jahre für den 4. und weitere Versorgungsbezüge erklärt ($#LfdNr.AnlageNBez$)."};
    static const List freibetrag = fields({"0201306"}, i, 1), mehrjaehrig = fields({"0201305"}, i, 1);
    anlageN(ctx, index, rule, only(1), present(ctx, allOf(freibetrag), noneOf(mehrjaehrig)));
}

// The fourth-pension twin of Arbeitslohn_ab08_9; either 0200804 or 0201305 is enough to keep it
// silent.
void R_quor_10_2018::Arbeitslohn_ab08_12(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_ab08_12", kFehler, "310344", "0201310",
                           "Es wurde das maßgebende Kalenderjahr des Versorgungsbeginns laut Nummer 30 der Lohnsteuerbescheinigung angegeben, es wurden aber weder steuerbegünstigte Versorgungsbezüge noch ermäßigt zu besteuernde Versorgungsbezüge für mehrere Jahre angegeben (4. und weitere Versorgungsbezüge, $#LfdNr.AnlageNBez$)."};
    static const List jahr = fields({"0201310"}, i, 1), bezuege = fields({"0200804", "0201305"}, i, 1);
    anlageN(ctx, index, rule, only(1), present(ctx, allOf(jahr), noneOf(bezuege)));
}

// All pensions: a tax-favoured pension without any gross wage of either certificate group.
void R_quor_10_2018::Arbeitslohn_2(MainValidatorController& ctx, const std::vector<int>& index) {
    // Spans all pensions: a tax-favoured amount in any pension slot, and not a single gross-wage
    // field of either group.
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_2", kFehler, "520", "0200801",
                           "Es wurden Versorgungsbezüge angegeben aber kein Arbeitslohn ($#LfdNr.AnlageNBez$). Bitte überprüfen Sie Ihre Eintragungen."};
    // Rows span(1, 3) of 0200801 and row 1 of 0200804 make up one list, so a pension in any of
    // these places meets anyOf.
    static const List bezuege = list({field("0200801", i, span(1, 3)), field("0200804", i, 1)});
    // The four wage fields (two in row 1, two over span(1, 99)) form one list; noneOf means any
    // single one of them given silences the rule.
    static const List bruttolohn = list({field("0200201", i, 1), field("0200204", i, span(1, 99)),
                                         field("0200203", i, 1), field("0200202", i, span(1, 99))});
    // Each field already carries its own row selection, so the rule is run under only(1) rather
    // than over rows.
    anlageN(ctx, index, rule, only(1), present(ctx, anyOf(bezuege), noneOf(bruttolohn)));
}

} // namespace quor_10_2018
