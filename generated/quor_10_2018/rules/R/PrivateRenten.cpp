// Life annuities other than the statutory pensions (pension types 6, 7, 8 and 9), one per row.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/R/Renten.h"

namespace quor_10_2018 {

using namespace kit;
using namespace anlage_r;

// The three fields are read at the caller's person instance (i) and at the visited row (r), so
// each of a person's up to 15 pension rows is judged on its own. By the message, a row is reported
// when only part of the three is given.
void R_quor_10_2018::R_Leibrenten_115(MainValidatorController& ctx, const std::vector<int>& index) {
    // Built once on the first call, like every static in these rules; the finding is reported on
    // the pension type field 1801501.
    static const Rule rule{"/R/Leibrenten_ohne_Renten_laut_Zeile_4/R_Leibrenten_115", kFehler, "901061", "1801501",
                           "Rentenart, Rentenbetrag einschließlich Einmalzahlung und Beginn der Rente müssen gemeinsam angegeben werden ($#1$. Rente, Angabe bei privaten Renten, Rentenarten 6, 7, 8, 9; $#LfdNr.AnlageNBez$)."};
    static const List zusammen = fields({"1801501", "1801601", "1801701"}, i, r);
    anlageR(ctx, index, rule, kPersonen, kRenten, present(ctx, partlyOf(zusammen)));
}

void R_quor_10_2018::R_Leibrenten_135(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leibrenten_ohne_Renten_laut_Zeile_4/R_Leibrenten_135", kFehler, "901121", "1802001",
                           "Angaben zu Nachzahlungen für mehrere vorangegangene Jahre getätigt, der Rentenbetrag wurde jedoch nicht erklärt ($#1$. Rente, Angabe bei privaten Renten, Rentenarten 6, 7, 8, 9; $#LfdNr.AnlageNBez$)."};
    static const List nachzahlung = fields({"1802001"}, i, r);
    static const List rentenbetrag = fields({"1801601"}, i, r);
    // A row with a back payment but no amount is reported; a row with only an amount, or with
    // neither, passes.
    anlageR(ctx, index, rule, kPersonen, kRenten, present(ctx, allOf(nachzahlung), noneOf(rentenbetrag)));
}

// A private pension insurance with a limited term (type "7", compared as text) without its end.
void R_quor_10_2018::R_Leibrenten_205(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leibrenten_ohne_Renten_laut_Zeile_4/R_Leibrenten_205", kFehler, "901801", "1801501",
                           "Bei Angabe der Rentenart 7 (private Rentenversicherungen mit zeitlich befristeter Laufzeit) ist das Ende des Rentenbezugs anzugeben ($#1$. Rente, Angabe bei privaten Renten, Rentenarten 6, 7, 8, 9; $#LfdNr.AnlageNBez$)."};
    static const Feld art{"1801501", i, r};
    static const List ende = fields({"1801901"}, i, r);
    // rentenart is tested first and needs a type given, so a row with no type or another type
    // never reaches the end check; type 7 with no end field is reported.
    anlageR(ctx, index, rule, kPersonen, kRenten,
            [&](const IterationState& p) { return rentenart(ctx, p, art, "7") && holds(ctx.nonePresent(p, ende)); });
}

void R_quor_10_2018::Regel_R_2016_101200023(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leibrenten_ohne_Renten_laut_Zeile_4/Regel_R_2016_101200023", kFehler, "101200023", "1801601",
                           "Bei den privaten Renten wurden Angaben zur $#1$. Rente vorgenommen, es wurden jedoch keine Angaben zur $#1-1$. Rente getroffen ($#LfdNr.AnlageNBez$)."};
    static const List rentenbetrag = fields({"1801601"}, i, r);
    // By the message, the visited row holds an amount while the row before it holds none: amounts
    // in rows 1 and 3 only make row 3 a finding.
    anlageR(ctx, index, rule, kPersonen, kRenten, present(ctx, afterEmptyRow(rentenbetrag)));
}

void R_quor_10_2018::R_Leibrenten_175(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leibrenten_ohne_Renten_laut_Zeile_4/R_Leibrenten_175", kFehler, "901501", "1802001",
                           "Die Nachzahlungen (für mehrere vorangegangene Jahre) dürfen den Rentenbetrag einschließlich Einmalzahlung nicht übersteigen ($#1$. Rente, Angabe bei privaten Renten, Rentenarten 6, 7, 8, 9; $#LfdNr.AnlageNBez$)."};
    static const Feld nachzahlung{"1802001", i, r};
    static const Feld rentenbetrag{"1801601", i, r};
    // Both fields of the row must be given, then back payment > amount strictly: 1200 against 1000
    // is reported, 1000 against 1000 is not.
    betragUebersteigt(ctx, index, rule, nachzahlung, rentenbetrag);
}

void R_quor_10_2018::R_Leibrenten_165(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leibrenten_ohne_Renten_laut_Zeile_4/R_Leibrenten_165", kFehler, "901161", "1801701",
                           "Das Datum an dem die Rente endet liegt vor dem angegebenen Datum an dem die Rente beginnt ($#1$. Rente, Angabe bei privaten Renten, Rentenarten 6, 7, 8, 9; $#LfdNr.AnlageNBez$)."};
    // Both dates must be given; the test is compareDates(kLt, end, begin), so the end comes first:
    // begin 01.07.2018 with end 30.06.2018 is reported, an end on the begin day is not.
    static const Datumsfolge endeVorBeginn{"1801701", "1801901", kLt, "1801901", "1801701"};
    datumsfolge(ctx, index, rule, endeVorBeginn);
}

void R_quor_10_2018::Rente_2099_6(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leibrenten_ohne_Renten_laut_Zeile_4/Rente_2099_6", kFehler, "819001", "1801901",
                           "Das Datum an dem die Rente endet liegt nach dem Jahr 2099 und ist daher nicht plausibel ($#LfdNr.AnlageNBez$, $#1$. Rente, Angabe bei privaten Renten, Rentenarten 6, 7, 8, 9)."};
    static const Feld ende{"1801901", i, r};
    // Only the year of the end date is held against 2099 with kGt, so an end on 31.12.2099 passes
    // and 01.01.2100 is reported.
    jahrGegenGrenze(ctx, index, rule, ende, Jahr::AusDatum, kGt, Grenze::Jahr2099, *metaAccess_);
}

// Every begin in a year after the assessment year, 1 January of the following year included.
void R_quor_10_2018::BeginnRentePerson_nach_VZ_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leibrenten_ohne_Renten_laut_Zeile_4/BeginnRentePerson_nach_VZ_1", kFehler, "823001", "1801701",
                           "Der Beginn der Rente liegt nach dem Veranlagungszeitraum ($#1$. Rente, Angabe bei privaten Renten, Rentenarten 6, 7, 8, 9; $#LfdNr.AnlageNBez$)."};
    static const Feld beginn{"1801701", i, r};
    // The assessment year is read from *metaAccess_ at each visited row; with 2018, a begin on
    // 31.12.2018 passes because only years are compared.
    jahrGegenGrenze(ctx, index, rule, beginn, Jahr::AusDatum, kGt, Grenze::VZ, *metaAccess_);
}

void R_quor_10_2018::R_Leibrenten_195(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leibrenten_ohne_Renten_laut_Zeile_4/R_Leibrenten_195", kFehler, "901701", "1801701",
                           "Der Beginn der Rente für die steuerpflichtige Person / den Ehemann / Person A liegt vor dem Geburtsdatum dieser Person laut den Angaben auf dem Hauptvordruck ($#1$. Rente, Angabe bei privaten Renten, Rentenarten 6, 7, 8, 9)."};
    // The begin is read at instance 1 and the visited row, the birth date 0100401 at instance 1,
    // row 1; only(1) keeps the walk on instance 1 whatever index the caller passes. A begin on the
    // birth day passes, as the test is strictly less.
    static const VorGeburt personA{1, "1801701", "0100401"};
    beginnVorGeburt(ctx, index, rule, personA);
}

void R_quor_10_2018::R_Leibrenten_200(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/R/Leibrenten_ohne_Renten_laut_Zeile_4/R_Leibrenten_200", kFehler, "902701", "1801701",
                           "Der Beginn der Rente für die Ehefrau / Person B liegt vor dem Geburtsdatum dieser Person laut den Angaben auf dem Hauptvordruck ($#1$. Rente, Angabe bei privaten Renten, Rentenarten 6, 7, 8, 9)."};
    // The begin comes from instance 2, while the birth date 0101001 is still read at instance 1,
    // row 1, as VorGeburt fixes it; a row missing either date is skipped.
    static const VorGeburt personB{2, "1801701", "0101001"};
    beginnVorGeburt(ctx, index, rule, personB);
}

} // namespace quor_10_2018
