// Statutory pensions (pension types 1, 2, 3, 4 and 9), one per row with up to three preceding
// pensions; pensions under the double-taxation agreement with Belgium; and no form R of a
// person B the main form does not name.

#include <set>
#include <string>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/R/Renten.h"

namespace quor_10_2018 {

using namespace kit;
using namespace anlage_r;

// ---- Entries of a pension that belong together ---------------------------------------------

void R_quor_10_2018::R_Leibrenten_25(MainValidatorController& ctx, const std::vector<int>& index) {
    // Each function-local static, such as this Rule and the field lists, is built once on the
    // first call and reused by every later call. The Rule holds the rule path, the severity
    // kFehler, a message key and the anchor field 1800101 that the finding is reported on.
    static const Rule rule{"/R/Leibrenten/R_Leibrenten_25", kFehler, "901041", "1800101",
                           "Rentenart, Rentenbetrag einschließlich Einmalzahlung und Leistungen und Beginn der Rente müssen gemeinsam angegeben werden ($#1$. Rente, Angabe bei gesetzlichen Renten, Rentenarten 1, 2, 3, 4, 9; $#LfdNr.AnlageNBez$)."};
    // The three codes are the pension type, the amount including one-off payment and benefits, and
    // the begin of the pension, which the message asks to be given together; like every list in
    // this file, they are bound with i and r.
    static const List zusammen = fields({"1800101", "1800301", "1800501"}, i, r);
    // partlyOf over the three fields goes to present, and anlageR applies the result over
    // kPersonen and kRenten. Going by the message, the case meant is a pension where only some of
    // the three entries are filled in.
    anlageR(ctx, index, rule, kPersonen, kRenten, present(ctx, partlyOf(zusammen)));
}

void R_quor_10_2018::R_Leibrenten_40(MainValidatorController& ctx, const std::vector<int>& index) {
    // Same shape as R_Leibrenten_25, narrowed to the begin and end of the first preceding pension,
    // and anchored on that begin.
    static const Rule rule{"/R/Leibrenten/R_Leibrenten_40", kFehler, "904401", "1800806",
                           "Bei der ersten vorhergehenden Rente müssen der Beginn und das Ende der vorhergehenden Rente gemeinsam angegeben werden ($#1$. Rente, Angabe bei gesetzlichen Renten, Rentenarten 1, 2, 3, 4, 9; $#LfdNr.AnlageNBez$)."};
    // The three preceding pensions differ only in the last two digits of the codes: 06, 11 and 21.
    // R_Leibrenten_55/60/65, 100/105/110 and the Rente_nach_VZ rules reuse the same pairs, so a
    // changed code must change in all of them.
    static const List zusammen = fields({"1800806", "1800906"}, i, r);
    anlageR(ctx, index, rule, kPersonen, kRenten, present(ctx, partlyOf(zusammen)));
}

void R_quor_10_2018::R_Leibrenten_45(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leibrenten/R_Leibrenten_45", kFehler, "904601", "1800811",
                           "Bei der zweiten vorhergehenden Rente müssen der Beginn und das Ende der vorhergehenden Rente gemeinsam angegeben werden ($#1$. Rente, Angabe bei gesetzlichen Renten, Rentenarten 1, 2, 3, 4, 9; $#LfdNr.AnlageNBez$)."};
    // Second preceding pension: begin 1800811, end 1800911.
    static const List zusammen = fields({"1800811", "1800911"}, i, r);
    anlageR(ctx, index, rule, kPersonen, kRenten, present(ctx, partlyOf(zusammen)));
}

void R_quor_10_2018::R_Leibrenten_50(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leibrenten/R_Leibrenten_50", kFehler, "904801", "1800821",
                           "Bei der dritten vorhergehenden Rente müssen der Beginn und das Ende der vorhergehenden Rente gemeinsam angegeben werden ($#1$. Rente, Angabe bei gesetzlichen Renten, Rentenarten 1, 2, 3, 4, 9; $#LfdNr.AnlageNBez$)."};
    // Third preceding pension: begin 1800821, end 1800921.
    static const List zusammen = fields({"1800821", "1800921"}, i, r);
    anlageR(ctx, index, rule, kPersonen, kRenten, present(ctx, partlyOf(zusammen)));
}

void R_quor_10_2018::R_Leibrenten_120(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leibrenten/R_Leibrenten_120", kFehler, "901081", "1800801",
                           "Angaben zum Erlöschen der Rente getätigt aber kein Öffnungsklauselprozentsatz erklärt ($#1$. Rente, Angabe bei gesetzlichen Renten, Rentenarten 1, 2, 3, 4, 9; $#LfdNr.AnlageNBez$)."};
    // The end of the pension, 1800801, must be present while the opening-clause percentage 1800701
    // is absent; allOf and noneOf are passed to present as two separate conditions.
    static const List ende = fields({"1800801"}, i, r);
    static const List prozentsatz = fields({"1800701"}, i, r);
    anlageR(ctx, index, rule, kPersonen, kRenten, present(ctx, allOf(ende), noneOf(prozentsatz)));
}

void R_quor_10_2018::R_Leibrenten_125(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leibrenten/R_Leibrenten_125", kFehler, "906201", "1800901",
                           "Angaben zum Betrag bei Einmalzahlung getätigt aber kein Öffnungsklauselprozentsatz erklärt ($#1$. Rente, Angabe bei gesetzlichen Renten, Rentenarten 1, 2, 3, 4, 9; $#LfdNr.AnlageNBez$)."};
    // Same pattern as R_Leibrenten_120, with the one-off amount 1800901 in place of the end. The
    // Rule anchors on 1800901, so the finding lands on the amount that was entered.
    static const List einmalzahlung = fields({"1800901"}, i, r);
    static const List prozentsatz = fields({"1800701"}, i, r);
    anlageR(ctx, index, rule, kPersonen, kRenten, present(ctx, allOf(einmalzahlung), noneOf(prozentsatz)));
}

void R_quor_10_2018::R_Leibrenten_30(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leibrenten/R_Leibrenten_30", kFehler, "904001", "1800606",
                           "Es wurde ein Rentenanpassungsbetrag angegeben, der Rentenbetrag einschließlich Einmalzahlung und Leistungen wurde jedoch nicht erklärt ($#1$. Rente, Angabe bei gesetzlichen Renten, Rentenarten 1, 2, 3, 4, 9; $#LfdNr.AnlageNBez$)."};
    // An adjustment amount 1800606 with an empty amount 1800301; the anchor is the adjustment
    // field, so the finding points at the entry that is present.
    static const List anpassung = fields({"1800606"}, i, r);
    static const List rentenbetrag = fields({"1800301"}, i, r);
    anlageR(ctx, index, rule, kPersonen, kRenten, present(ctx, allOf(anpassung), noneOf(rentenbetrag)));
}

// The finding stands on the arrears also when only the percentage or the end is given.
void R_quor_10_2018::R_Leibrenten_130(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leibrenten/R_Leibrenten_130", kFehler, "901101", "1800601",
                           "Angaben zu Nachzahlungen für mehrere vorangegangene Jahre / Kapitalauszahlung, zum Öffnungsklauselprozentsatz oder dem Rentenende getätigt, der Rentenbetrag einschließlich Einmalzahlung und Leistungen wurde jedoch nicht erklärt ($#1$. Rente, Angabe bei gesetzlichen Renten, Rentenarten 1, 2, 3, 4, 9; $#LfdNr.AnlageNBez$)."};
    static const List angaben = fields({"1800601", "1800701", "1800801"}, i, r);
    // anyOf needs only one of the three fields. A row with 1800601 and 1800801 filled, 1800701
    // empty and no amount still matches.
    static const List rentenbetrag = fields({"1800301"}, i, r);
    anlageR(ctx, index, rule, kPersonen, kRenten, present(ctx, anyOf(angaben), noneOf(rentenbetrag)));
}

// ---- Rows, amounts and dates ----------------------------------------------------------------

void R_quor_10_2018::Regel_R_2016_101200022(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leibrenten/Regel_R_2016_101200022", kFehler, "101200022", "1800301",
                           "Bei den gesetzlichen Renten wurden Angaben zur $#1$. Rente vorgenommen, es wurden jedoch keine Angaben zur $#1-1$. Rente getroffen ($#LfdNr.AnlageNBez$)."};
    // afterEmptyRow looks at the amount field alone. The message speaks of pension n given while
    // pension n-1 is not, for example an amount in the third pension row while the second row
    // holds none.
    static const List rentenbetrag = fields({"1800301"}, i, r);
    anlageR(ctx, index, rule, kPersonen, kRenten, present(ctx, afterEmptyRow(rentenbetrag)));
}

void R_quor_10_2018::R_Leibrenten_170(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leibrenten/R_Leibrenten_170", kFehler, "901401", "1800601",
                           "Die Nachzahlungen (für mehrere vorangegangene Jahre) / Kapitalauszahlung dürfen den Rentenbetrag einschließlich Einmalzahlung und Leistungen nicht übersteigen ($#1$. Rente, Angabe bei gesetzlichen Renten, Rentenarten 1, 2, 3, 4, 9; $#LfdNr.AnlageNBez$)."};
    // Feld holds a single field code with i and r, unlike the List that fields returns; both
    // fields below belong to the same pension row.
    static const Feld nachzahlung{"1800601", i, r};
    static const Feld rentenbetrag{"1800301", i, r};
    // Going by the message, arrears of 1,200 against an amount of 1,000 for the same pension is
    // the case reported, anchored on the arrears field 1800601.
    betragUebersteigt(ctx, index, rule, nachzahlung, rentenbetrag);
}

void R_quor_10_2018::R_Leibrenten_160(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leibrenten/R_Leibrenten_160", kFehler, "901141", "1800501",
                           "Das Datum an dem die Rente endet liegt vor dem angegebenen Datum an dem die Rente beginnt ($#1$. Rente, Angabe bei gesetzlichen Renten, Rentenarten 1, 2, 3, 4, 9; $#LfdNr.AnlageNBez$)."};
    // The begin 1800501 and the end 1800801 appear twice: once as begin then end around kLt, then
    // in reverse order. The Rule anchors the finding on the begin, and the same five-part layout
    // is repeated for each preceding pension below.
    static const Datumsfolge endeVorBeginn{"1800501", "1800801", kLt, "1800801", "1800501"};
    datumsfolge(ctx, index, rule, endeVorBeginn);
}

void R_quor_10_2018::R_Leibrenten_55(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leibrenten/R_Leibrenten_55", kFehler, "905001", "1800806",
                           "Bei der ersten vorhergehenden Rente liegt das angegebene Rentenende vor dem Rentenbeginn ($#1$. Rente, Angabe bei gesetzlichen Renten, Rentenarten 1, 2, 3, 4, 9; $#LfdNr.AnlageNBez$)."};
    // The first preceding pension, with begin 1800806 and end 1800906; the finding is anchored on
    // the begin.
    static const Datumsfolge endeVorBeginn{"1800806", "1800906", kLt, "1800906", "1800806"};
    datumsfolge(ctx, index, rule, endeVorBeginn);
}

void R_quor_10_2018::R_Leibrenten_60(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leibrenten/R_Leibrenten_60", kFehler, "905201", "1800811",
                           "Bei der zweiten vorhergehenden Rente liegt das angegebene Rentenende vor dem Rentenbeginn ($#1$. Rente, Angabe bei gesetzlichen Renten, Rentenarten 1, 2, 3, 4, 9; $#LfdNr.AnlageNBez$)."};
    // The second preceding pension: 1800811 and 1800911.
    static const Datumsfolge endeVorBeginn{"1800811", "1800911", kLt, "1800911", "1800811"};
    datumsfolge(ctx, index, rule, endeVorBeginn);
}

void R_quor_10_2018::R_Leibrenten_65(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leibrenten/R_Leibrenten_65", kFehler, "905401", "1800821",
                           "Bei der dritten vorhergehenden Rente liegt das angegebene Rentenende vor dem Rentenbeginn ($#1$. Rente, Angabe bei gesetzlichen Renten, Rentenarten 1, 2, 3, 4, 9; $#LfdNr.AnlageNBez$)."};
    // The third preceding pension: 1800821 and 1800921.
    static const Datumsfolge endeVorBeginn{"1800821", "1800921", kLt, "1800921", "1800821"};
    datumsfolge(ctx, index, rule, endeVorBeginn);
}

void R_quor_10_2018::R_Leibrenten_100(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leibrenten/R_Leibrenten_100", kFehler, "905601", "1800906",
                           "Das Rentenende der ersten vorhergehenden Rente liegt vor dem 1.1.2005, als vorhergehende Renten können aber nur Renten mit Rentenende ab 1.1.2005 berücksichtigt werden ($#1$. Rente, Angabe bei gesetzlichen Renten, Rentenarten 1, 2, 3, 4, 9; $#LfdNr.AnlageNBez$)."};
    // Only the end of the first preceding pension is passed to datumVor2005. No begin of a
    // preceding pension goes to datumVor2005 anywhere in this file.
    static const Feld ende{"1800906", i, r};
    datumVor2005(ctx, index, rule, ende);
}

void R_quor_10_2018::R_Leibrenten_105(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leibrenten/R_Leibrenten_105", kFehler, "905801", "1800911",
                           "Das Rentenende der zweiten vorhergehenden Rente liegt vor dem 1.1.2005, als vorhergehende Renten können aber nur Renten mit Rentenende ab 1.1.2005 berücksichtigt werden ($#1$. Rente, Angabe bei gesetzlichen Renten, Rentenarten 1, 2, 3, 4, 9; $#LfdNr.AnlageNBez$)."};
    // The end of the second preceding pension.
    static const Feld ende{"1800911", i, r};
    datumVor2005(ctx, index, rule, ende);
}

void R_quor_10_2018::R_Leibrenten_110(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leibrenten/R_Leibrenten_110", kFehler, "906001", "1800921",
                           "Das Rentenende der dritten vorhergehenden Rente liegt vor dem 1.1.2005, als vorhergehende Renten können aber nur Renten mit Rentenende ab 1.1.2005 berücksichtigt werden ($#1$. Rente, Angabe bei gesetzlichen Renten, Rentenarten 1, 2, 3, 4, 9; $#LfdNr.AnlageNBez$)."};
    // The end of the third preceding pension.
    static const Feld ende{"1800921", i, r};
    datumVor2005(ctx, index, rule, ende);
}

// A life annuity from the person's own capital-funded insurance (type "4", compared as text)
// that began before 2005.
void R_quor_10_2018::R_Leibrenten_20(MainValidatorController& ctx, const std::vector<int>& index) {
    // The finding is anchored on the type 1800101, although the message's complaint is about the
    // begin.
    static const Rule rule{"/R/Leibrenten/R_Leibrenten_20", kFehler, "903801", "1800101",
                           "$#1$. Rente: Der Rentenbeginn (Laufzeitbeginn) muss bei Eingabe einer Leibrente aus eigenen kapitalgedeckten Rentenversicherungen (Rentenart=4) nach dem 31.12.2004 liegen ($#LfdNr.AnlageNBez$)."};
    static const Feld art{"1800101", i, r};
    static const Feld beginn{"1800501", i, r};
    anlageR(ctx, index, rule, kPersonen, kRenten, [&](const IterationState& p) {
        // The type is compared as the text "4", not as a number. Because && evaluates left to
        // right and stops early, vor2005 reads the begin only after allPresent has confirmed it; a
        // type-4 row with no begin gives no finding.
        return rentenart(ctx, p, art, "4") && holds(ctx.allPresent(p, beginn.l)) && vor2005(ctx, p, beginn.t);
    });
}

// ---- Years beyond a limit -------------------------------------------------------------------

void R_quor_10_2018::Rente_2099_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leibrenten/Rente_2099_1", kFehler, "817001", "1800801",
                           "Das Datum an dem die Rente endet liegt nach dem Jahr 2099 und ist daher nicht plausibel ($#LfdNr.AnlageNBez$, $#1$. Rente, Angabe bei gesetzlichen Renten, Rentenarten 1, 2, 3, 4, 9)."};
    static const Feld ende{"1800801", i, r};
    // With kGt against Grenze::Jahr2099, the year 2099 itself is accepted. An end of 31.12.2099
    // has year 2099, which is not greater, while 01.01.2100 has 2100 and is reported. Each call
    // dereferences metaAccess_, so the member must point to meta data before any rule runs.
    jahrGegenGrenze(ctx, index, rule, ende, Jahr::AusDatum, kGt, Grenze::Jahr2099, *metaAccess_);
}

void R_quor_10_2018::Rente_nach_VZ_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leibrenten/Rente_nach_VZ_1", kFehler, "810001", "1800806",
                           "Der Rentenbeginn der ersten vorhergehenden Rente liegt nach dem Veranlagungszeitraum ($#LfdNr.AnlageNBez$, $#1$. Rente, Angabe bei gesetzlichen Renten, Rentenarten 1, 2, 3, 4, 9)."};
    static const Feld datum{"1800806", i, r};
    // The year of the first preceding begin is compared with kGt against Grenze::VZ. The six
    // Rente_nach_VZ rules differ only in field code, message key and anchor.
    jahrGegenGrenze(ctx, index, rule, datum, Jahr::AusDatum, kGt, Grenze::VZ, *metaAccess_);
}

void R_quor_10_2018::Rente_nach_VZ_6(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leibrenten/Rente_nach_VZ_6", kFehler, "810201", "1800811",
                           "Der Rentenbeginn der zweiten vorhergehenden Rente liegt nach dem Veranlagungszeitraum ($#LfdNr.AnlageNBez$, $#1$. Rente, Angabe bei gesetzlichen Renten, Rentenarten 1, 2, 3, 4, 9)."};
    static const Feld datum{"1800811", i, r};
    // The begin of the second preceding pension.
    jahrGegenGrenze(ctx, index, rule, datum, Jahr::AusDatum, kGt, Grenze::VZ, *metaAccess_);
}

void R_quor_10_2018::Rente_nach_VZ_11(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leibrenten/Rente_nach_VZ_11", kFehler, "810401", "1800821",
                           "Der Rentenbeginn der dritten vorhergehenden Rente liegt nach dem Veranlagungszeitraum ($#LfdNr.AnlageNBez$, $#1$. Rente, Angabe bei gesetzlichen Renten, Rentenarten 1, 2, 3, 4, 9)."};
    static const Feld datum{"1800821", i, r};
    // The begin of the third preceding pension.
    jahrGegenGrenze(ctx, index, rule, datum, Jahr::AusDatum, kGt, Grenze::VZ, *metaAccess_);
}

void R_quor_10_2018::Rente_nach_VZ_16(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leibrenten/Rente_nach_VZ_16", kFehler, "810601", "1800906",
                           "Das Rentenende der ersten vorhergehenden Rente liegt nach dem Veranlagungszeitraum ($#LfdNr.AnlageNBez$, $#1$. Rente, Angabe bei gesetzlichen Renten, Rentenarten 1, 2, 3, 4, 9)."};
    static const Feld datum{"1800906", i, r};
    // The end of the first preceding pension, checked against the same limit as the begins.
    jahrGegenGrenze(ctx, index, rule, datum, Jahr::AusDatum, kGt, Grenze::VZ, *metaAccess_);
}

void R_quor_10_2018::Rente_nach_VZ_21(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leibrenten/Rente_nach_VZ_21", kFehler, "810801", "1800911",
                           "Das Rentenende der zweiten vorhergehenden Rente liegt nach dem Veranlagungszeitraum ($#LfdNr.AnlageNBez$, $#1$. Rente, Angabe bei gesetzlichen Renten, Rentenarten 1, 2, 3, 4, 9)."};
    static const Feld datum{"1800911", i, r};
    // The end of the second preceding pension.
    jahrGegenGrenze(ctx, index, rule, datum, Jahr::AusDatum, kGt, Grenze::VZ, *metaAccess_);
}

void R_quor_10_2018::Rente_nach_VZ_26(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leibrenten/Rente_nach_VZ_26", kFehler, "811001", "1800921",
                           "Das Rentenende der dritten vorhergehenden Rente liegt nach dem Veranlagungszeitraum ($#LfdNr.AnlageNBez$, $#1$. Rente, Angabe bei gesetzlichen Renten, Rentenarten 1, 2, 3, 4, 9)."};
    static const Feld datum{"1800921", i, r};
    // The end of the third preceding pension.
    jahrGegenGrenze(ctx, index, rule, datum, Jahr::AusDatum, kGt, Grenze::VZ, *metaAccess_);
}

// A begin after the assessment year passes only on 1 January of the year after the year of the
// reference date. The begin is read anew at each use.
void R_quor_10_2018::RentePerson_nach_VZ_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leibrenten/RentePerson_nach_VZ_1", kFehler, "821001", "1800501",
                           "Der Beginn der Rente liegt nach dem 1. 1. des nächsten Veranlagungszeitraums ($#1$. Rente, Angabe bei gesetzlichen Renten, Rentenarten 1, 2, 3, 4, 9; $#LfdNr.AnlageNBez$)."};
    static const Feld beginn{"1800501", i, r};
    // eins serves as the day and month value 1 and also as the single year added to the reference
    // year.
    static const ZRVRationalNumber eins("1");
    // meta is bound once before the lambda, which captures it by reference together with ctx.
    const auto& meta = *metaAccess_;
    anlageR(ctx, index, rule, kPersonen, kRenten, [&](const IterationState& p) {
        // A missing begin ends the check with no finding before any date is read.
        if (!holds(ctx.allPresent(p, beginn.l))) return false;
        // A begin in or before the assessment year taken from meta returns false here; only later
        // years go on to the next test.
        if (!holds(ctx.compareNumbers(kGt, MainValidatorController::getYear(ctx.getDate(p, beginn.t)),
                                      assessmentYear(meta))))
            return false;
        // The three kNe tests are joined by ||, so any single mismatch reports the row. With a
        // reference year of 2018, a begin of 01.01.2019 makes all three tests false and passes;
        // 02.01.2019 fails on the day and 01.01.2020 on the year. The pass case uses
        // ctx.getVZDatum(), while the gate uses assessmentYear(meta).
        return holds(ctx.compareNumbers(kNe, MainValidatorController::getDay(ctx.getDate(p, beginn.t)), eins)) ||
               holds(ctx.compareNumbers(kNe, MainValidatorController::getMonth(ctx.getDate(p, beginn.t)), eins)) ||
               holds(ctx.compareNumbers(kNe, MainValidatorController::getYear(ctx.getDate(p, beginn.t)),
                                        MainValidatorController::getYear(ctx.getVZDatum()) + eins));
    });
}

// A positive adjustment amount for a pension that began in the assessment year or the year
// before it.
void R_quor_10_2018::R_Leibrenten_35(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leibrenten/R_Leibrenten_35", kFehler, "904201", "1800606",
                           "Der Rentenanpassungsbetrag zu einer Leibrente ist im Jahr des Rentenbeginns und im Folgejahr unzulässig ($#1$. Rente, Angabe bei gesetzlichen Renten, Rentenarten 1, 2, 3, 4, 9; $#LfdNr.AnlageNBez$)."};
    static const Feld anpassung{"1800606", i, r};
    static const Feld beginn{"1800501", i, r};
    // null is compared with kGt, so a zero or negative adjustment is never reported.
    static const ZRVRationalNumber null("0");
    static const ZRVRationalNumber eins("1");
    const auto& meta = *metaAccess_;
    anlageR(ctx, index, rule, kPersonen, kRenten, [&](const IterationState& p) {
        // Both fields must be present and the adjustment must be above zero. The begin is read
        // only after these three tests pass.
        if (!holds(ctx.allPresent(p, anpassung.l)) || !holds(ctx.allPresent(p, beginn.l)) ||
            !holds(ctx.compareNumbers(kGt, ctx.getNumber(p, anpassung.t), null)))
            return false;
        // With an assessment year of 2018, a begin in 2017 matches the first test (2017 + 1 =
        // 2018) and a begin in 2018 matches the second; both are reported. A begin in 2016 matches
        // neither, so an adjustment there is accepted.
        return holds(ctx.compareNumbers(kEq, MainValidatorController::getYear(ctx.getDate(p, beginn.t)) + eins,
                                        assessmentYear(meta))) ||
               holds(ctx.compareNumbers(kEq, MainValidatorController::getYear(ctx.getDate(p, beginn.t)),
                                        assessmentYear(meta)));
    });
}

// ---- Against the main form (declaration level) ----------------------------------------------

void R_quor_10_2018::R_Leibrenten_180(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leibrenten/R_Leibrenten_180", kFehler, "901601", "1800501",
                           "Der Beginn der Rente für die steuerpflichtige Person / den Ehemann / Person A liegt vor dem Geburtsdatum dieser Person laut den Angaben auf dem Hauptvordruck ($#1$. Rente, Angabe bei gesetzlichen Renten, Rentenarten 1, 2, 3, 4, 9)."};
    // VorGeburt takes the person number 1, the pension begin and the main form's birth-date field
    // 0100401. Unlike the row-level messages, this message has no $#LfdNr.AnlageNBez$ placeholder.
    static const VorGeburt personA{1, "1800501", "0100401"};
    beginnVorGeburt(ctx, index, rule, personA);
}

void R_quor_10_2018::R_Leibrenten_185(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leibrenten/R_Leibrenten_185", kFehler, "902601", "1800501",
                           "Der Beginn der Rente für die Ehefrau / Person B liegt vor dem Geburtsdatum dieser Person laut den Angaben auf dem Hauptvordruck ($#1$. Rente, Angabe bei gesetzlichen Renten, Rentenarten 1, 2, 3, 4, 9)."};
    // Same as R_Leibrenten_180, with person number 2 and the birth-date field 0101001.
    static const VorGeburt personB{2, "1800501", "0101001"};
    beginnVorGeburt(ctx, index, rule, personB);
}

// Instance 2 of form R while the main form holds no first name of person B; reported once, on
// that first name.
void R_quor_10_2018::R_Einzelveranlagung(MainValidatorController& ctx, const std::vector<int>&) {
    // The index parameter is unnamed and unused; the rule works on a single point built by
    // onePoint instead of on persons and rows.
    static const Rule rule{"/R/Leibrenten/R_Einzelveranlagung", kFehler, "901000", "0100801",
                           "Es handelt sich um eine Einzelveranlagung, daher darf für die Ehefrau / Person B keine Anlage R ausgefüllt werden."};
    // declare(ctx, rule) is called here before the space is built and visited, since this rule
    // goes through visit rather than anlageR.
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    // fields gets only the code, without i and r, which matches the single point the space holds.
    static const List vornameB = fields({"0100801"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        // nonePresent is tested first, so with && the lookup of instance 2 of group "R" runs only
        // when the first name is absent.
        return holds(ctx.nonePresent(p, vornameB)) && holds(groupInstancePresent(ctx, p, "R", 2));
    });
}

// ---- Pensions under the double-taxation agreement with Belgium ------------------------------

// Belgian pension income without a statutory pension of type 1, 2 or 3 in rows 1 to 15.
void R_quor_10_2018::R_RentenNachDBABelgien_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Renten_nach_DBA_Belgien/R_RentenNachDBABelgien_1", kFehler, "824110", "1801001",
                           "Es wurden Angaben zu Renteneinnahmen nach DBA Belgien gemacht, jedoch keine zu den zugehörigen gesetzlichen Renten ($#LfdNr.AnlageNBez$)."};
    // The Belgian income is read from row 1 only, while the types are read over rows 1 to 15
    // through span(1, 15).
    static const List einnahmen = fields({"1801001"}, i, 1);
    static const List arten = fields({"1800101"}, i, span(1, 15));
    // Types are matched as text, so only "1", "2" and "3" count here; a type "4" or "9" does not
    // cover the Belgian income.
    static const std::set<std::string> gesetzlich{"1", "2", "3"};
    // only(1) takes the place of kRenten, which limits the iteration to the first row.
    anlageR(ctx, index, rule, kPersonen, only(1), [&](const IterationState& p) {
        // The finding needs the income plus either no type in rows 1 to 15, or at least one type
        // with none of them in the set. For example, rows holding "4" and "9" are reported, and
        // adding a row with "2" clears the finding. Handling the empty case in its own branch
        // keeps the result from depending on how noValueInSet treats a list with no values.
        return holds(ctx.allPresent(p, einnahmen)) &&
               (holds(ctx.nonePresent(p, arten)) ||
                (holds(ctx.anyPresent(p, arten)) && holds(ctx.noValueInSet(p, arten, gesetzlich))));
    });
}

// Belgian work expenses above the sum of the nine sums of work expenses of form R.
void R_quor_10_2018::R_RentenNachDBABelgien_101200013(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Renten_nach_DBA_Belgien/R_RentenNachDBABelgien_101200013", kFehler, "101200013", "1801002",
                           "Die eingegebenen Werbungskosten zu Renten nach DBA Belgien sind größer als die Summe aller Werbungskosten auf der Anlage R ($#LfdNr.AnlageNBez$)."};
    // TotalAndItems pairs the Belgian work expenses 1801002 with nine work-expense sums of form R,
    // all read from row 1.
    static const TotalAndItems werbungskosten{
        field("1801002", i, 1), fields({"1804903", "1805103", "1805303", "1805305", "1805309", "1805106", "1805503",
                                        "1805604", "1806203"},
                                       i, 1)};
    // Going by the message, items of 100 and 50 sum to 150, so a Belgian figure of 200 is reported
    // on 1801002; only(1) again limits the check to the first row.
    betragUeberSumme(ctx, index, rule, only(1), werbungskosten);
}

} // namespace quor_10_2018
