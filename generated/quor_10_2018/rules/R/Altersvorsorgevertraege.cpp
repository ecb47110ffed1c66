// Benefits from retirement-provision contracts, pension funds and company pension schemes, one
// benefit per row as the provider's benefit statement reports it.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/R/Renten.h"

namespace quor_10_2018 {

using namespace kit;
using namespace anlage_r;

// ---- Fields that must be given together ----------------------------------------------------

void R_quor_10_2018::R_LeistungenAusAltersvorsorgevertraegen_1(MainValidatorController& ctx,
                                                                const std::vector<int>& index) {
    // Rule and the field lists are function-local statics, built on the first call and shared by
    // every later call. partlyOf(zusammen) is the case where 1803201 and 1803303 are neither both
    // given nor both empty. By the message, an amount with an empty base is reported on 1803201,
    // which is why the text asks for '0' rather than a blank base.
    static const Rule rule{"/R/Leistungen_aus_Altersvorsorgevertraegen/R_LeistungenAusAltersvorsorgevertraegen_1", kFehler, "906401", "1803201",
                           "Bei den Leistungen aus einem Pensionsfonds müssen der Betrag und die Bemessungsgrundlage für den Versorgungsfreibetrag gemeinsam erklärt werden. Bei der Bemessungsgrundlage für den Versorgungsfreibetrag ist gegebenenfalls der Wert '0' einzutragen ($#LfdNr.AnlageNBez$, $#1$. Rente)."};
    static const List zusammen = fields({"1803201", "1803303"}, i, r);
    // Every rule in this file that goes through anlageR passes kPersonen and kRenten before the
    // condition. The lambda-based rules further down receive an IterationState p and read their
    // fields through it.
    anlageR(ctx, index, rule, kPersonen, kRenten, present(ctx, partlyOf(zusammen)));
}

void R_quor_10_2018::R_LeistungenAusAltersvorsorgevertraegen_29(MainValidatorController& ctx,
                                                                 const std::vector<int>& index) {
    static const Rule rule{"/R/Leistungen_aus_Altersvorsorgevertraegen/R_LeistungenAusAltersvorsorgevertraegen_29", kFehler, "907801", "1803509",
                           "Bei den Leistungen aus einem Pensionsfonds müssen der erste und der letzte Monat für den Versorgungsbezüge gezahlt wurden, gemeinsam angegeben werden ($#LfdNr.AnlageNBez$, $#1$. Rente)."};
    static const List zusammen = fields({"1803509", "1803510"}, i, r);
    // A first month 1803509 without a last month 1803510, or the reverse, is reported.
    // R_LeistungenAusAltersvorsorgevertraegen_17 also requires the year 1803409 as soon as either
    // month is given, so both months alone are still not enough.
    anlageR(ctx, index, rule, kPersonen, kRenten, present(ctx, partlyOf(zusammen)));
}

void R_quor_10_2018::R_LeistungenAusAltersvorsorgevertraegen_33(MainValidatorController& ctx,
                                                                 const std::vector<int>& index) {
    static const Rule rule{"/R/Leistungen_aus_Altersvorsorgevertraegen/R_LeistungenAusAltersvorsorgevertraegen_33", kFehler, "901241", "1803301",
                           "Der Betrag der Leistungen aus einer betrieblichen Altersversorgung und der Beginn der Leistung müssen gemeinsam angegeben werden ($#LfdNr.AnlageNBez$, $#1$. Rente)."};
    static const List zusammen = fields({"1803301", "1803401"}, i, r);
    // This only pairs the amount 1803301 with its start 1803401; whether that start is plausible
    // is left to the year and birth-date rules below.
    anlageR(ctx, index, rule, kPersonen, kRenten, present(ctx, partlyOf(zusammen)));
}

void R_quor_10_2018::R_LeistungenAusAltersvorsorgevertraegen_37(MainValidatorController& ctx,
                                                                 const std::vector<int>& index) {
    static const Rule rule{"/R/Leistungen_aus_Altersvorsorgevertraegen/R_LeistungenAusAltersvorsorgevertraegen_37", kFehler, "901261", "1803501",
                           "Der Betrag der Leibrente aus einem Altersvorsorgevertrag oder aus einer betrieblichen Altersversorgung laut Nummer 5 oder Leistungen wegen schädlicher Verwendung laut Nummer 9a der Leistungsmitteilung und der Beginn der Rente müssen gemeinsam angegeben werden ($#LfdNr.AnlageNBez$, $#1$. Rente)."};
    static const List zusammen = fields({"1803501", "1803601"}, i, r);
    // Same pairing for the annuity amount 1803501 and its start 1803601. A start without an amount
    // is reported on 1803501, and so is a birth date 1804005 without an amount, under the rule for
    // 901281.
    anlageR(ctx, index, rule, kPersonen, kRenten, present(ctx, partlyOf(zusammen)));
}

void R_quor_10_2018::R_LeistungenAusAltersvorsorgevertraegen_41(MainValidatorController& ctx,
                                                                 const std::vector<int>& index) {
    static const Rule rule{"/R/Leistungen_aus_Altersvorsorgevertraegen/R_LeistungenAusAltersvorsorgevertraegen_41", kFehler, "901321", "1803701",
                           "Bei der abgekürzten Leibrente aus einem Altersvorsorgevertrag oder aus einer betrieblichen Altersversorgung laut Nummer 6 oder Leistungen wegen schädlicher Verwendung laut Nummer 9b der Leistungsmitteilung müssen Betrag, Beginn der Rente und Ende der Rente angegeben werden ($#LfdNr.AnlageNBez$, $#1$. Rente)."};
    static const List zusammen = fields({"1803701", "1803801", "1803901"}, i, r);
    // With three fields, any one or two of them given is reported, for example amount 1803701 and
    // start 1803801 without the end 1803901. The end is then checked separately against 2099 and
    // against the start.
    anlageR(ctx, index, rule, kPersonen, kRenten, present(ctx, partlyOf(zusammen)));
}

void R_quor_10_2018::R_LeistungenAusAltersvorsorgevertraegen_827101(MainValidatorController& ctx,
                                                                     const std::vector<int>& index) {
    static const Rule rule{"/R/Leistungen_aus_Altersvorsorgevertraegen/R_LeistungenAusAltersvorsorgevertraegen_827101", kFehler, "827101", "1804601",
                           "Die Felder \"Leistungen wegen schädlicher Verwendung laut Nummer 12 der Leistungsmitteilung\", \"Beginn der Auszahlungsphase\" und \"Zeitpunkt der Aufgabe der Selbstnutzung oder Reinvestitionsabsicht\" sind gemeinsam anzugeben ($#1$. Rente, $#LfdNr.AnlageNBez$)."};
    static const List zusammen = fields({"1804601", "1804705", "1804801"}, i, r);
    // 1804705 and 1804801 also have year rules below, and 1804601 may not appear together with
    // 1804505 under the rule for 810006. A complete triple here can therefore still fail
    // elsewhere.
    anlageR(ctx, index, rule, kPersonen, kRenten, present(ctx, partlyOf(zusammen)));
}

void R_quor_10_2018::Regel_R_2016_101200029(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leistungen_aus_Altersvorsorgevertraegen/Regel_R_2016_101200029", kFehler, "101200029", "1803805",
                           "Bei den Leistungen aus einer betrieblichen Altersversorgung laut Nummer 4 der Leistungsmitteilung sind Beginn und Ende der vorhergehenden Leistung gemeinsam anzugeben ($#LfdNr.AnlageNBez$, $#1$. Rente)."};
    static const List zusammen = fields({"1803805", "1803905"}, i, r);
    // Start 1803805 and end 1803905 of the previous benefit go together here.
    // Regel_R_2017_101200054 further requires the amount 1803301 once either of them is given.
    anlageR(ctx, index, rule, kPersonen, kRenten, present(ctx, partlyOf(zusammen)));
}

// ---- A field without the field it needs, or with one it excludes ----------------------------

// Reported on the missing annuity amount, not on the birth date that is given.
void R_quor_10_2018::R_LeistungenAusAltersvorsorgevertraegen_901281(MainValidatorController& ctx,
                                                                     const std::vector<int>& index) {
    static const Rule rule{"/R/Leistungen_aus_Altersvorsorgevertraegen/R_LeistungenAusAltersvorsorgevertraegen_901281", kFehler, "901281", "1803501",
                           "Bei der Leibrente aus einem Altersvorsorgevertrag oder aus einer betrieblichen Altersversorgung laut Nummer 5 oder Leistungen wegen schädlicher Verwendung laut Nummer 9a der Leistungsmitteilung wurde das Geburtsdatum des Erblassers bei Rentengarantiezeit angegeben, nicht jedoch der Betrag der Leibrente ($#1$. Rente, $#LfdNr.AnlageNBez$)."};
    static const List geburtErblasser = fields({"1804005"}, i, r);
    static const List leibrente = fields({"1803501"}, i, r);
    // Only the direction of birth date without amount is checked; an amount 1803501 without
    // 1804005 is not an error under this rule.
    anlageR(ctx, index, rule, kPersonen, kRenten, present(ctx, allOf(geburtErblasser), noneOf(leibrente)));
}

void R_quor_10_2018::Regel_R_2018_101200056(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leistungen_aus_Altersvorsorgevertraegen/Regel_R_2018_101200056", kFehler, "101200056", "1803806",
                           "Es wurde der in den Leistungen aus einer betrieblichen Altersversorgung laut Nummer 4 der Leistungsmitteilung enthaltene Rentenanpassungsbetrag angegeben, die Höhe der Leistungen selbst fehlt jedoch ($#LfdNr.AnlageNBez$, $#1$. Rente)."};
    static const List anpassung = fields({"1803806"}, i, r);
    static const List leistung = fields({"1803301"}, i, r);
    // Reported on the adjustment 1803806, the field that is given, rather than on the missing
    // amount 1803301.
    anlageR(ctx, index, rule, kPersonen, kRenten, present(ctx, allOf(anpassung), noneOf(leistung)));
}

void R_quor_10_2018::Regel_R_2017_101200054(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leistungen_aus_Altersvorsorgevertraegen/Regel_R_2017_101200054", kFehler, "101200054", "1803301",
                           "Es sind Angaben zu einer vorhergehenden Leistung vorhanden. Die dazugehörigen Leistungen aus einer betrieblichen Altersversorgung laut Nummer 4 der Leistungsmitteilung wurden jedoch nicht eingegeben ($#LfdNr.AnlageNBez$, $#1$. Rente)."};
    static const List leistung = fields({"1803301"}, i, r);
    static const List vorhergehende = fields({"1803805", "1803905"}, i, r);
    anlageR(ctx, index, rule, kPersonen, kRenten, [&](const IterationState& p) {
        // && stops at the first false, so anyPresent is only asked where 1803301 is absent. Either
        // 1803805 or 1803905 alone is enough to report the error on 1803301.
        return holds(ctx.nonePresent(p, leistung)) && holds(ctx.anyPresent(p, vorhergehende));
    });
}

void R_quor_10_2018::R_LeistungenAusAltersvorsorgevertraegen_17(MainValidatorController& ctx,
                                                                 const std::vector<int>& index) {
    static const Rule rule{"/R/Leistungen_aus_Altersvorsorgevertraegen/R_LeistungenAusAltersvorsorgevertraegen_17", kFehler, "907501", "1803509",
                           "Bei den Leistungen aus einem Pensionsfonds wurde der erste und / oder der letzte Monat angegeben, für den Versorgungsbezüge gezahlt wurden, nicht aber das maßgebende Kalenderjahr des Versorgungsbeginns ($#LfdNr.AnlageNBez$, $#1$. Rente)."};
    static const List monate = fields({"1803509", "1803510"}, i, r);
    static const List jahr = fields({"1803409"}, i, r);
    // anyOf means one month is enough: 1803509 given while 1803510 and 1803409 are empty is
    // reported on 1803509.
    anlageR(ctx, index, rule, kPersonen, kRenten, present(ctx, anyOf(monate), noneOf(jahr)));
}

void R_quor_10_2018::R_LeistungenAusAltersvorsorgevertraegen_9(MainValidatorController& ctx,
                                                                const std::vector<int>& index) {
    static const Rule rule{"/R/Leistungen_aus_Altersvorsorgevertraegen/R_LeistungenAusAltersvorsorgevertraegen_9", kFehler, "907301", "1803409",
                           "Bei den Leistungen aus einem Pensionsfonds wurde das maßgebende Kalenderjahr des Versorgungsbeginns angegeben, aber keine Leistungen aus dem Pensionsfonds und keine Bemessungsgrundlage für den Versorgungsbezug ($#LfdNr.AnlageNBez$, $#1$. Rente)."};
    static const List jahr = fields({"1803409"}, i, r);
    static const List pensionsfonds = fields({"1803201"}, i, r);
    static const List bemessungsgrundlage = fields({"1803303"}, i, r);
    // Reported only when the year 1803409 is given and both 1803201 and 1803303 are empty; either
    // of them being present suppresses the error.
    anlageR(ctx, index, rule, kPersonen, kRenten,
            present(ctx, allOf(jahr), noneOf(pensionsfonds), noneOf(bemessungsgrundlage)));
}

// A base of the pension allowance above 0 without the year that governs the start.
void R_quor_10_2018::R_LeistungenAusAltersvorsorgevertraegen_5(MainValidatorController& ctx,
                                                                const std::vector<int>& index) {
    static const Rule rule{"/R/Leistungen_aus_Altersvorsorgevertraegen/R_LeistungenAusAltersvorsorgevertraegen_5", kFehler, "907201", "1803303",
                           "Wird bei den Leistungen aus einem Pensionsfonds die Bemessungsgrundlage für den Versorgungsbezug mit einem Wert größer 0 angegeben, so ist auch das maßgebende Kalenderjahr des Versorgungsbeginns zu erklären ($#LfdNr.AnlageNBez$, $#1$. Rente)."};
    static const Feld bemessungsgrundlage{"1803303", i, r};
    static const List jahr = fields({"1803409"}, i, r);
    static const ZRVRationalNumber null("0");
    anlageR(ctx, index, rule, kPersonen, kRenten, [&](const IterationState& p) {
        // allPresent comes first and && short-circuits, so getNumber is only called on a base that
        // is given, and the year check runs last. kGt against null lets a base of 0 pass without a
        // year, matching the hint in the rule for 906401 to enter 0. A base of 1500 with no
        // 1803409 is reported; a base of 0 is not.
        return holds(ctx.allPresent(p, bemessungsgrundlage.l)) &&
               holds(ctx.compareNumbers(kGt, ctx.getNumber(p, bemessungsgrundlage.t), null)) &&
               holds(ctx.nonePresent(p, jahr));
    });
}

// The two dissolution amounts of the residential subsidy account in the same row.
void R_quor_10_2018::R_LeistungenAusAltersvorsorgevertraegen_810006(MainValidatorController& ctx,
                                                                     const std::vector<int>& index) {
    static const Rule rule{"/R/Leistungen_aus_Altersvorsorgevertraegen/R_LeistungenAusAltersvorsorgevertraegen_810006", kFehler, "810006", "1804505",
                           "Der Auflösungsbetrag bei Wahl der Einmalbesteuerung des Wohnförderkontos laut Bescheid der Zentralen Zulagenstelle für Altersvermögen und der Auflösungsbetrag bei Aufgabe der Selbstnutzung oder Reinvestitionsabsicht nach dem Beginn der Auszahlungsphase laut Bescheid der Zentralen Zulagenstelle für Altersvermögen können nicht gemeinsam vorliegen ($#LfdNr.AnlageNBez$)."};
    static const List beide = fields({"1804505", "1804601"}, i, r);
    // Either amount alone is accepted. The error arises only when both are present, and it is
    // reported on 1804505.
    anlageR(ctx, index, rule, kPersonen, kRenten,
            [&](const IterationState& p) { return holds(ctx.allPresent(p, beide)); });
}

// ---- A date whose year lies after (or not in) the assessment year ---------------------------

void R_quor_10_2018::LeibRentePerson_nach_VZ_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leistungen_aus_Altersvorsorgevertraegen/LeibRentePerson_nach_VZ_1", kFehler, "833001", "1803801",
                           "Bei der abgekürzten Leibrente aus einem Altersvorsorgevertrag oder aus einer betrieblichen Altersversorgung laut Nummer 6 oder Leistungen wegen schädlicher Verwendung laut Nummer 9b der Leistungsmitteilung liegt der Beginn der Rente nach dem Veranlagungszeitraum ($#1$. Rente, $#LfdNr.AnlageNBez$)."};
    // 1803801 is also the start that R_LeistungenAusAltersvorsorgevertraegen_45 compares with the
    // end 1803901, so this rule bounds only its year.
    static const Feld datum{"1803801", i, r};
    // jahrGegenGrenze takes the year from the date (Jahr::AusDatum) and compares it by kGt with
    // the assessment year through *metaAccess_. That member is dereferenced on every call, so it
    // must point to an object here. With assessment year Y, a start in Y + 1 is reported and one
    // in Y passes.
    jahrGegenGrenze(ctx, index, rule, datum, Jahr::AusDatum, kGt, Grenze::VZ, *metaAccess_);
}

void R_quor_10_2018::LeibRente_nach_VZ_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leistungen_aus_Altersvorsorgevertraegen/LeibRente_nach_VZ_1", kFehler, "831001", "1803601",
                           "Bei der Leibrente aus einem Altersvorsorgevertrag oder aus einer betrieblichen Altersversorgung laut Nummer 5 oder Leistungen wegen schädlicher Verwendung laut Nummer 9a der Leistungsmitteilung liegt der Beginn der Rente nach dem Veranlagungszeitraum ($#1$. Rente, $#LfdNr.AnlageNBez$)."};
    static const Feld datum{"1803601", i, r};
    // The annuity start 1803601 gets the same kGt bound; its lower bound comes from the birth-date
    // checks further down.
    jahrGegenGrenze(ctx, index, rule, datum, Jahr::AusDatum, kGt, Grenze::VZ, *metaAccess_);
}

void R_quor_10_2018::LeistungRente_nach_VZ_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leistungen_aus_Altersvorsorgevertraegen/LeistungRente_nach_VZ_1", kFehler, "829001", "1803401",
                           "Bei den Leistungen aus einer betrieblichen Altersversorgung liegt der Beginn der Leistungen nach dem Veranlagungszeitraum ($#1$. Rente, $#LfdNr.AnlageNBez$)."};
    static const Feld datum{"1803401", i, r};
    // Same comparison for the start 1803401 of the company-pension benefit, which the rules for
    // 903201 and 903301 also check against the birth dates.
    jahrGegenGrenze(ctx, index, rule, datum, Jahr::AusDatum, kGt, Grenze::VZ, *metaAccess_);
}

void R_quor_10_2018::R_LeistungenAusAltersvorsorgevertraegen_835001(MainValidatorController& ctx,
                                                                     const std::vector<int>& index) {
    static const Rule rule{"/R/Leistungen_aus_Altersvorsorgevertraegen/R_LeistungenAusAltersvorsorgevertraegen_835001", kFehler, "835001", "1804005",
                           "Bei der Leibrente aus einem Altersvorsorgevertrag oder aus einer betrieblichen Altersversorgung laut Nummer 5 oder Leistungen wegen schädlicher Verwendung laut Nummer 9a der Leistungsmitteilung liegt das Geburtsdatum des Erblassers nach dem Veranlagungszeitraum ($#1$. Rente, $#LfdNr.AnlageNBez$)."};
    static const Feld datum{"1804005", i, r};
    // The birth date 1804005 gets the same kGt bound, so a birth date within the assessment year
    // itself passes.
    jahrGegenGrenze(ctx, index, rule, datum, Jahr::AusDatum, kGt, Grenze::VZ, *metaAccess_);
}

void R_quor_10_2018::Regel_R_2016_101200025(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leistungen_aus_Altersvorsorgevertraegen/Regel_R_2016_101200025", kFehler, "101200025", "1803805",
                           "Bei den Leistungen aus einer betrieblichen Altersversorgung laut Nummer 4 der Leistungsmitteilung liegt der Beginn der vorhergehenden Leistung nach dem Veranlagungszeitraum ($#1$. Rente, $#LfdNr.AnlageNBez$)."};
    static const Feld datum{"1803805", i, r};
    // The previous-benefit start 1803805 falls under the same kGt bound as the current benefit's
    // start 1803401.
    jahrGegenGrenze(ctx, index, rule, datum, Jahr::AusDatum, kGt, Grenze::VZ, *metaAccess_);
}

void R_quor_10_2018::Regel_R_2016_101200027(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leistungen_aus_Altersvorsorgevertraegen/Regel_R_2016_101200027", kFehler, "101200027", "1803905",
                           "Bei den Leistungen aus einer betrieblichen Altersversorgung laut Nummer 4 der Leistungsmitteilung liegt das angegebene Ende der vorhergehenden Leistung nach dem Veranlagungszeitraum ($#LfdNr.AnlageNBez$, $#1$. Rente)."};
    static const Feld datum{"1803905", i, r};
    // Start 1803805 and end 1803905 of the previous benefit are bounded separately, by this rule
    // and by Regel_R_2016_101200025. Their order is checked by Regel_R_2016_101200026.
    jahrGegenGrenze(ctx, index, rule, datum, Jahr::AusDatum, kGt, Grenze::VZ, *metaAccess_);
}

// The payout phase must begin before the assessment year.
void R_quor_10_2018::R_LeistungenAusAltersvorsorgevertraegen_827401(MainValidatorController& ctx,
                                                                     const std::vector<int>& index) {
    static const Rule rule{"/R/Leistungen_aus_Altersvorsorgevertraegen/R_LeistungenAusAltersvorsorgevertraegen_827401", kFehler, "827401", "1804705",
                           "Der Beginn der Auszahlungsphase muss vor dem Veranlagungszeitraum liegen ($#1$. Rente, $#LfdNr.AnlageNBez$)."};
    static const Feld datum{"1804705", i, r};
    // kGe instead of kGt also reports a start within the assessment year. With assessment year Y,
    // a start in Y - 1 passes, while Y and Y + 1 are reported.
    jahrGegenGrenze(ctx, index, rule, datum, Jahr::AusDatum, kGe, Grenze::VZ, *metaAccess_);
}

// Owner-occupation must have been given up within the assessment year.
void R_quor_10_2018::R_LeistungenAusAltersvorsorgevertraegen_827501(MainValidatorController& ctx,
                                                                     const std::vector<int>& index) {
    static const Rule rule{"/R/Leistungen_aus_Altersvorsorgevertraegen/R_LeistungenAusAltersvorsorgevertraegen_827501", kFehler, "827501", "1804801",
                           "Der Zeitpunkt der Aufgabe der Selbstnutzung liegt nicht im Veranlagungszeitraum ($#1$. Rente, $#LfdNr.AnlageNBez$)."};
    static const Feld datum{"1804801", i, r};
    // kNe reports every year except the assessment year, earlier and later alike. With assessment
    // year Y, Y - 1 and Y + 1 are reported and Y passes.
    jahrGegenGrenze(ctx, index, rule, datum, Jahr::AusDatum, kNe, Grenze::VZ, *metaAccess_);
}

// ---- Bounds of a year -----------------------------------------------------------------------

void R_quor_10_2018::LeibRente_2099_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leistungen_aus_Altersvorsorgevertraegen/LeibRente_2099_1", kFehler, "827001", "1803901",
                           "Das Datum an dem die abgekürzte Leibrente aus einem Altersvorsorgevertrag oder aus einer betrieblichen Altersversorgung laut Nummer 6 oder Leistungen wegen schädlicher Verwendung laut Nummer 9b der Leistungsmitteilung endet liegt nach dem Jahr 2099 und ist daher nicht plausibel ($#1$. Rente, $#LfdNr.AnlageNBez$)."};
    static const Feld ende{"1803901", i, r};
    // kGt against Grenze::Jahr2099 lets an end in 2099 pass and reports 2100 or later.
    jahrGegenGrenze(ctx, index, rule, ende, Jahr::AusDatum, kGt, Grenze::Jahr2099, *metaAccess_);
}

// The year that governs the start of pension-fund payments is a text of digits: its first four
// characters are read as the year.
void R_quor_10_2018::R_LeistungenAusAltersvorsorgevertraegen_21(MainValidatorController& ctx,
                                                                 const std::vector<int>& index) {
    static const Rule rule{"/R/Leistungen_aus_Altersvorsorgevertraegen/R_LeistungenAusAltersvorsorgevertraegen_21", kFehler, "907601", "1803409",
                           "Das bei den Leistungen aus einem Pensionsfonds angegebene maßgebende Kalenderjahr des Versorgungsbeginns liegt vor dem Jahr 1900, die Jahresangabe ist daher nicht plausibel ($#LfdNr.AnlageNBez$, $#1$. Rente)."};
    static const Feld jahr{"1803409", i, r};
    // kLt against Grenze::Jahr1900 reports 1899 and lets 1900 pass. Together with
    // R_LeistungenAusAltersvorsorgevertraegen_25 on the same field, the accepted years run from
    // 1900 up to and including the assessment year.
    jahrGegenGrenze(ctx, index, rule, jahr, Jahr::AusZiffern, kLt, Grenze::Jahr1900, *metaAccess_);
}

void R_quor_10_2018::R_LeistungenAusAltersvorsorgevertraegen_25(MainValidatorController& ctx,
                                                                 const std::vector<int>& index) {
    static const Rule rule{"/R/Leistungen_aus_Altersvorsorgevertraegen/R_LeistungenAusAltersvorsorgevertraegen_25", kFehler, "907701", "1803409",
                           "Das bei den Leistungen aus einem Pensionsfonds angegebene maßgebende Kalenderjahr des Versorgungsbeginns kann spätestens der Veranlagungszeitraum sein ($#LfdNr.AnlageNBez$, $#1$. Rente)."};
    static const Feld jahr{"1803409", i, r};
    // Same field and same Jahr::AusZiffern reading as the lower bound above, so a change to how
    // the year is read must apply to both.
    jahrGegenGrenze(ctx, index, rule, jahr, Jahr::AusZiffern, kGt, Grenze::VZ, *metaAccess_);
}

// ---- Order of two dates in one row ----------------------------------------------------------

// First and last month paid (month fields "MM", completed with the year alike).
void R_quor_10_2018::R_LeistungenAusAltersvorsorgevertraegen_13(MainValidatorController& ctx,
                                                                 const std::vector<int>& index) {
    static const Rule rule{"/R/Leistungen_aus_Altersvorsorgevertraegen/R_LeistungenAusAltersvorsorgevertraegen_13", kFehler, "907401", "1803509",
                           "Der erste Monat, für den Versorgungsbezüge aus einem Pensionsfonds gezahlt wurden, liegt nach dem letzten Monat, für den Versorgungsbezüge aus einem Pensionsfonds gezahlt wurden ($#LfdNr.AnlageNBez$, $#1$. Rente)."};
    static const Datumsfolge ersterNachLetztem{"1803509", "1803510", kGt, "1803509", "1803510"};
    // In each Datumsfolge in this file, the operator sits between the fourth and fifth codes in
    // the order the message describes. Here a first month 1803509 after the last month 1803510 is
    // reported, while equal months pass because kGt is strict.
    datumsfolge(ctx, index, rule, ersterNachLetztem);
}

void R_quor_10_2018::R_LeistungenAusAltersvorsorgevertraegen_45(MainValidatorController& ctx,
                                                                 const std::vector<int>& index) {
    static const Rule rule{"/R/Leistungen_aus_Altersvorsorgevertraegen/R_LeistungenAusAltersvorsorgevertraegen_45", kFehler, "901341", "1803801",
                           "Bei der abgekürzten Leibrente aus einem Altersvorsorgevertrag oder aus einer betrieblichen Altersversorgung laut Nummer 6 oder Leistungen wegen schädlicher Verwendung laut Nummer 9b der Leistungsmitteilung liegt das angegebene Rentenende vor dem Rentenbeginn ($#LfdNr.AnlageNBez$, $#1$. Rente)."};
    static const Datumsfolge endeVorBeginn{"1803801", "1803901", kLt, "1803901", "1803801"};
    // Read as 1803901 kLt 1803801: an end before the start is reported, while an end equal to the
    // start passes.
    datumsfolge(ctx, index, rule, endeVorBeginn);
}

void R_quor_10_2018::R_LeistungenAusAltersvorsorgevertraegen_827301(MainValidatorController& ctx,
                                                                     const std::vector<int>& index) {
    static const Rule rule{"/R/Leistungen_aus_Altersvorsorgevertraegen/R_LeistungenAusAltersvorsorgevertraegen_827301", kFehler, "827301", "1804705",
                           "Der Zeitpunkt der Aufgabe der Selbstnutzung muss nach dem Beginn der Auszahlungsphase liegen ($#1$. Rente, $#LfdNr.AnlageNBez$)."};
    static const Datumsfolge aufgabeNichtNachBeginn{"1804705", "1804801", kLe, "1804801", "1804705"};
    // kLe makes equality an error too. Giving up owner-occupation on the same date the payout
    // phase begins is reported, since the message requires a later date.
    datumsfolge(ctx, index, rule, aufgabeNichtNachBeginn);
}

void R_quor_10_2018::Regel_R_2016_101200026(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leistungen_aus_Altersvorsorgevertraegen/Regel_R_2016_101200026", kFehler, "101200026", "1803805",
                           "Bei den Leistungen aus einer betrieblichen Altersversorgung laut Nummer 4 der Leistungsmitteilung liegt das angegebene Ende der vorhergehenden Leistung vor dem Beginn der vorhergehenden Leistung oder entspricht dem Beginn der vorhergehenden Leistung ($#LfdNr.AnlageNBez$, $#1$. Rente)."};
    static const Datumsfolge endeNichtNachBeginn{"1803805", "1803905", kLe, "1803905", "1803805"};
    // kLe again: an end of the previous benefit equal to its start is reported, as the message
    // states.
    datumsfolge(ctx, index, rule, endeNichtNachBeginn);
}

void R_quor_10_2018::Regel_R_2016_101200028(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leistungen_aus_Altersvorsorgevertraegen/Regel_R_2016_101200028", kFehler, "101200028", "1803905",
                           "Bei den Leistungen aus einer betrieblichen Altersversorgung laut Nummer 4 der Leistungsmitteilung liegt das angegebene Ende der vorhergehenden Leistung nach dem Beginn der Leistung ($#LfdNr.AnlageNBez$, $#1$. Rente)."};
    static const Datumsfolge endeNachBeginnDerLeistung{"1803905", "1803401", kGt, "1803905", "1803401"};
    // This pair crosses groups: the end of the previous benefit 1803905 is compared with the start
    // 1803401 of the current benefit. Under kGt, an end on that same date passes.
    datumsfolge(ctx, index, rule, endeNachBeginnDerLeistung);
}

void R_quor_10_2018::Regel_R_2017_101200055(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leistungen_aus_Altersvorsorgevertraegen/Regel_R_2017_101200055", kFehler, "101200055", "1803905",
                           "Leistungen, die vor dem 1. Januar 2005 geendet haben, werden nicht als vorhergehende Leistungen berücksichtigt. Sie wirken sich daher nicht auf die Höhe des Vomhundertsatzes für die Besteuerung der nachfolgenden Leistungen aus. Eingaben zur vorhergehenden Leistung sind nicht zulässig ($#LfdNr.AnlageNBez$, $#1$. Rente)."};
    static const Feld ende{"1803905", i, r};
    // Only the end 1803905 is passed to datumVor2005, so a previous-benefit start 1803805 given
    // without an end is not reported by this rule.
    datumVor2005(ctx, index, rule, ende);
}

// Owner-occupation given up twenty or more whole years after the payout phase began.
void R_quor_10_2018::R_LeistungenAusAltersvorsorgevertraegen_827201(MainValidatorController& ctx,
                                                                     const std::vector<int>& index) {
    static const Rule rule{"/R/Leistungen_aus_Altersvorsorgevertraegen/R_LeistungenAusAltersvorsorgevertraegen_827201", kFehler, "827201", "1804705",
                           "Die Aufgabe der Selbstnutzung darf nicht mehr als 20 Jahre nach Beginn der Auszahlungsphase liegen ($#1$. Rente, $#LfdNr.AnlageNBez$)."};
    static const Feld beginn{"1804705", i, r};
    static const Feld aufgabe{"1804801", i, r};
    // beide is built from beginn and aufgabe. Function-local statics are initialised in
    // declaration order as control reaches them, so both Feld objects exist before this line runs.
    static const List beide = list({beginn.t, aufgabe.t});
    static const ZRVRationalNumber zwanzig("20");
    anlageR(ctx, index, rule, kPersonen, kRenten, [&](const IterationState& p) {
        // Returning false when either date is missing keeps getDate from being called on an empty
        // field.
        if (!holds(ctx.allPresent(p, beide))) return false;
        const ZRVDate a = ctx.getDate(p, beginn.t);
        const ZRVDate b = ctx.getDate(p, aufgabe.t);
        // The start a is passed to diffYears before b, the date owner-occupation was given up. kGe
        // against zwanzig reports a difference of 20 and lets 19 pass.
        return holds(ctx.compareNumbers(kGe, MainValidatorController::diffYears(a, b), zwanzig));
    });
}

// ---- A begin date before the person's birth date (declaration level) ------------------------

void R_quor_10_2018::R_LeistungenAusAltersvorsorgevertraegen_66(MainValidatorController& ctx,
                                                                 const std::vector<int>& index) {
    static const Rule rule{"/R/Leistungen_aus_Altersvorsorgevertraegen/R_LeistungenAusAltersvorsorgevertraegen_66", kFehler, "903201", "1803401",
                           "Bei den Leistungen aus einer betrieblichen Altersversorgung liegt der Beginn der Leistungen vor dem Geburtsdatum laut den Angaben auf dem Hauptvordruck ($#1$. Rente, $#LfdNr.AnlageNBez$)."};
    // person pairs the leading number 1 with the main-form birth field 0100401.
    // R_LeistungenAusAltersvorsorgevertraegen_70 repeats the check with 2 and 0101001, so the
    // start 1803401 is compared against both birth dates.
    static const VorGeburt person{1, "1803401", "0100401"};
    beginnVorGeburt(ctx, index, rule, person);
}

void R_quor_10_2018::R_LeistungenAusAltersvorsorgevertraegen_70(MainValidatorController& ctx,
                                                                 const std::vector<int>& index) {
    static const Rule rule{"/R/Leistungen_aus_Altersvorsorgevertraegen/R_LeistungenAusAltersvorsorgevertraegen_70", kFehler, "903301", "1803401",
                           "Bei den Leistungen einer betrieblichen Altersversorgung liegt der Beginn der Leistungen vor dem Geburtsdatum laut den Angaben auf dem Hauptvordruck ($#1$. Rente, $#LfdNr.AnlageNBez$)."};
    static const VorGeburt person{2, "1803401", "0101001"};
    // Only the leading number and the birth field change from the rule above; the start field and
    // the helper stay the same.
    beginnVorGeburt(ctx, index, rule, person);
}

void R_quor_10_2018::R_LeistungenAusAltersvorsorgevertraegen_78(MainValidatorController& ctx,
                                                                 const std::vector<int>& index) {
    static const Rule rule{"/R/Leistungen_aus_Altersvorsorgevertraegen/R_LeistungenAusAltersvorsorgevertraegen_78", kFehler, "903401", "1803601",
                           "Bei der Leibrente aus einem Altersvorsorgevertrag oder aus einer betrieblichen Altersversorgung laut Nummer 5 oder Leistungen wegen schädlicher Verwendung laut Nummer 9a der Leistungsmitteilung liegt der Beginn der Rente vor dem Geburtsdatum laut den Angaben auf dem Hauptvordruck ($#1$. Rente, $#LfdNr.AnlageNBez$)."};
    static const VorGeburt person{1, "1803601", "0100401"};
    // Same pair of checks for the annuity start 1803601: first with 1 and 0100401, then in
    // R_LeistungenAusAltersvorsorgevertraegen_82 with 2 and 0101001.
    beginnVorGeburt(ctx, index, rule, person);
}

void R_quor_10_2018::R_LeistungenAusAltersvorsorgevertraegen_82(MainValidatorController& ctx,
                                                                 const std::vector<int>& index) {
    static const Rule rule{"/R/Leistungen_aus_Altersvorsorgevertraegen/R_LeistungenAusAltersvorsorgevertraegen_82", kFehler, "903501", "1803601",
                           "Bei der Leibrente aus einem Altersvorsorgevertrag oder aus einer betrieblichen Altersversorgung laut Nummer 5 oder Leistungen wegen schädlicher Verwendung laut Nummer 9a der Leistungsmitteilung liegt der Beginn der Rente vor dem Geburtsdatum laut den Angaben auf dem Hauptvordruck ($#1$. Rente, $#LfdNr.AnlageNBez$)."};
    static const VorGeburt person{2, "1803601", "0101001"};
    beginnVorGeburt(ctx, index, rule, person);
}

void R_quor_10_2018::R_LeistungenAusAltersvorsorgevertraegen_90(MainValidatorController& ctx,
                                                                 const std::vector<int>& index) {
    static const Rule rule{"/R/Leistungen_aus_Altersvorsorgevertraegen/R_LeistungenAusAltersvorsorgevertraegen_90", kFehler, "903601", "1803801",
                           "Bei der abgekürzten Leibrente aus einem Altersvorsorgevertrag oder aus einer betrieblichen Altersversorgung laut Nummer 6 oder Leistungen wegen schädlicher Verwendung laut Nummer 9b der Leistungsmitteilung liegt der Beginn der Rente vor dem Geburtsdatum laut den Angaben auf dem Hauptvordruck ($#1$. Rente, $#LfdNr.AnlageNBez$)."};
    static const VorGeburt person{1, "1803801", "0100401"};
    // And again for the start 1803801, paired with R_LeistungenAusAltersvorsorgevertraegen_94 for
    // the second birth field.
    beginnVorGeburt(ctx, index, rule, person);
}

void R_quor_10_2018::R_LeistungenAusAltersvorsorgevertraegen_94(MainValidatorController& ctx,
                                                                 const std::vector<int>& index) {
    static const Rule rule{"/R/Leistungen_aus_Altersvorsorgevertraegen/R_LeistungenAusAltersvorsorgevertraegen_94", kFehler, "903701", "1803801",
                           "Bei der abgekürzten Leibrente aus einem Altersvorsorgevertrag oder aus einer betrieblichen Altersversorgung laut Nummer 6 oder Leistungen wegen schädlicher Verwendung laut Nummer 9b der Leistungsmitteilung liegt der Beginn der Rente vor dem Geburtsdatum laut den Angaben auf dem Hauptvordruck ($#1$. Rente, $#LfdNr.AnlageNBez$)."};
    static const VorGeburt person{2, "1803801", "0101001"};
    beginnVorGeburt(ctx, index, rule, person);
}

// ---- Back payments and the order of rows ----------------------------------------------------

// Back payments above the sum of the benefits of their row that contain them.
void R_quor_10_2018::R_LeistungenAusAltersvorsorgevertraegen_908101(MainValidatorController& ctx,
                                                                     const std::vector<int>& index) {
    static const Rule rule{"/R/Leistungen_aus_Altersvorsorgevertraegen/R_LeistungenAusAltersvorsorgevertraegen_908101", kFehler, "908101", "1804701",
                           "Der bei der $#1$. Rente angegebene Betrag für die Nachzahlungen für mehrere vorangegangene Jahre übersteigt die Summe der angegebenen Rentenbeträge in denen die Nachzahlung für mehrere Jahre enthalten ist ($#LfdNr.AnlageNBez$)."};
    // The total is the back payment 1804701, and the items are seven benefit amounts of the same
    // entry. By the message, items of 500 and 300 give 800, so a back payment of 900 is reported
    // on 1804701 and one of 800 passes.
    static const TotalAndItems nachzahlung{
        field("1804701", i, r),
        fields({"1803101", "1803201", "1803301", "1803501", "1803605", "1803701", "1804001"}, i, r)};
    // Unlike anlageR, betragUeberSumme is given kRenten alone, without kPersonen.
    betragUeberSumme(ctx, index, rule, kRenten, nachzahlung);
}

// Reported on 1803101 of the point's row whether or not that field is filled.
void R_quor_10_2018::Regel_R_2016_101200024(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leistungen_aus_Altersvorsorgevertraegen/Regel_R_2016_101200024", kFehler, "101200024", "1803101",
                           "Bei den Leistungen aus Altersvorsorgeverträgen und aus der betrieblichen Altersversorgung wurden Angaben zur $#1$. Leistung vorgenommen, es wurden jedoch keine Angaben zur $#1-1$. Leistung getroffen ($#LfdNr.AnlageNBez$)."};
    // leistungen lists ten fields, including 1804505 and 1804601, which the back-payment items
    // above leave out. By the message, data in entries 1 and 3 with entry 2 empty is reported for
    // entry 3, naming entry 2 as the one without data.
    static const List leistungen = fields({"1803101", "1803201", "1803605", "1803301", "1803501", "1803701",
                                           "1804001", "1804505", "1804601", "1804701"},
                                          i, r);
    anlageR(ctx, index, rule, kPersonen, kRenten, present(ctx, afterEmptyRow(leistungen)));
}

} // namespace quor_10_2018
