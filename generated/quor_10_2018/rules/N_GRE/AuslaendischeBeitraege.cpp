// Cross-border commuters: gross wage, social-insurance base and other provision expenses.

#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/N_GRE/NGre.h"

namespace quor_10_2018 {

using namespace kit;
using namespace ngre;

namespace {

// The stated base differs from the gross wage less the benefits.
void bemessungsgrundlageFalsch(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                               const Feld& basis, const List& angaben, const RtIdentifierTemplate& brutto,
                               const RtIdentifierTemplate& leistungen) {
    // Runs the predicate through pruefe with only(1), the same scope every rule in this file
    // passes. A report needs all three conditions, so a missing stated base is left to the
    // 928562-style rules, and a row with neither gross wage nor benefits is left alone. Example:
    // gross 50000, benefits 8000 and stated base 40000 give 50000 - 8000 = 42000, which differs
    // from 40000, so the rule reports. A stated base of 42000 passes.
    pruefe(ctx, index, rule, only(1), [&](const IterationState& p) {
        // basis.liste is the list form of the stated base and basis.wert its value form, so one
        // Feld serves both the presence test and the number read. Because the test is anyPresent
        // over angaben, only one of gross wage and benefits has to be filled for the subtraction
        // to be compared.
        return holds(ctx.allPresent(p, basis.liste)) && holds(ctx.anyPresent(p, angaben)) &&
               holds(ctx.compareNumbers(kNe, ctx.getNumber(p, basis.wert),
                                        ctx.getNumber(p, brutto) - ctx.getNumber(p, leistungen)));
    });
}

} // namespace

// Reports the CHF-column items of the EM form when at least one of them is filled but their sum
// field is empty. The Rule and the field lists are function-local statics, so they are built on
// the first call and reused on every later call.
void R_quor_10_2018::nGre_AuslaendischeBeitraege_928462(MainValidatorController& ctx, const std::vector<int>& index) {
    // The Rule takes the rule path, the severity kFehler, the rule number and a field identifier.
    // Here that identifier is the first of the four item fields, and each rule in this file passes
    // one of its own fields in that place.
    static const Rule rule{"/N_GRE_EM/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/nGre_AuslaendischeBeitraege_928462", kFehler, "928462", "0227601",
                           "Die Summe der sonstigen Vorsorgeaufwendungen wurde nicht erklärt, es wurden jedoch in diese Summe einfließende Einzelwerte angegeben (Angaben wurden in CHF getroffen)."};
    // Every list in this file is built with the same i, 1 arguments to fields. These four items
    // are the ones 928472 and 928482 also use, so the three rules together cover a missing sum,
    // missing items and a sum that does not match.
    static const List angaben = fields({"0227601", "0227701", "0227801", "0227901"}, i, 1),
        fehlend = fields({"0228101"}, i, 1);
    // Example: item 0227701 filled and 0228101 empty reports. All five fields empty stays silent,
    // and so does any case where the sum is filled.
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

// Same check as 928462 for the EF form, whose field numbers carry 023 where the EM ones carry 022.
// A change to one of the twins has to be made to the other as well.
void R_quor_10_2018::NGre_AuslaendischeBeitraege_928467(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/NGre_AuslaendischeBeitraege_928467", kFehler, "928467", "0237601",
                           "Die Summe der sonstigen Vorsorgeaufwendungen wurde nicht erklärt, es wurden jedoch in diese Summe einfließende Einzelwerte angegeben (Angaben wurden in CHF getroffen)."};
    static const List angaben = fields({"0237601", "0237701", "0237801", "0237901"}, i, 1),
        fehlend = fields({"0238101"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

// Reverse of 928462: the sum field is filled while none of its four items are. The names are
// swapped compared with 928462: here fehlend holds the items and angaben holds the sum.
void R_quor_10_2018::nGre_AuslaendischeBeitraege_928472(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/nGre_AuslaendischeBeitraege_928472", kFehler, "928472", "0227601",
                           "Die Summe der sonstigen Vorsorgeaufwendungen wurde erklärt, es wurden jedoch keine Einzelwerte angegeben (Angaben wurden in CHF getroffen)."};
    static const List fehlend = fields({"0227601", "0227701", "0227801", "0227901"}, i, 1),
        angaben = fields({"0228101"}, i, 1);
    // allOf over a one-field list means only that this single field is present. Example: 0228101
    // filled with all four items empty reports. If any one item is filled, this rule is silent and
    // the case falls to 928482.
    pruefe(ctx, index, rule, only(1), present(ctx, noneOf(fehlend), allOf(angaben)));
}

void R_quor_10_2018::NGre_AuslaendischeBeitraege_928477(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/NGre_AuslaendischeBeitraege_928477", kFehler, "928477", "0237601",
                           "Die Summe der sonstigen Vorsorgeaufwendungen wurde erklärt, es wurden jedoch keine Einzelwerte angegeben (Angaben wurden in CHF getroffen)."};
    static const List fehlend = fields({"0237601", "0237701", "0237801", "0237901"}, i, 1),
        angaben = fields({"0238101"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, noneOf(fehlend), allOf(angaben)));
}

// Hands the stated sum and its four items to summeFalsch, which, going by the rule's message,
// reports when the stated sum disagrees with the total of the items.
void R_quor_10_2018::nGre_AuslaendischeBeitraege_928482(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/nGre_AuslaendischeBeitraege_928482", kFehler, "928482", "0228101",
                           "Die angegebene Summe der sonstigen Vorsorgeaufwendungen stimmt nicht mit dem sich rechnerisch anhand der erklärten Einzelwerte ergebenden Betrag überein (Angaben wurden in CHF getroffen)."};
    static const List posten = fields({"0227601", "0227701", "0227801", "0227901"}, i, 1);
    // The sum is a Feld rather than a plain list, the same type bemessungsgrundlageFalsch uses for
    // basis through both its liste and wert parts, because the sum is read as a number as well as
    // tested for presence.
    static const Feld summe{"0228101", i, 1};
    summeFalsch(ctx, index, rule, only(1), summe, posten);
}

// EF twin of 928482, using the 023 field numbers.
void R_quor_10_2018::NGre_AuslaendischeBeitraege_928487(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/NGre_AuslaendischeBeitraege_928487", kFehler, "928487", "0238101",
                           "Die angegebene Summe der sonstigen Vorsorgeaufwendungen stimmt nicht mit dem sich rechnerisch anhand der erklärten Einzelwerte ergebenden Betrag überein (Angaben wurden in CHF getroffen)."};
    static const List posten = fields({"0237601", "0237701", "0237801", "0237901"}, i, 1);
    static const Feld summe{"0238101", i, 1};
    summeFalsch(ctx, index, rule, only(1), summe, posten);
}

// EUR counterpart of 928462: the same field positions, but with numbers ending in 02 instead of
// 01, which matches the CHF/EUR wording of the messages.
void R_quor_10_2018::nGre_AuslaendischeBeitraege_928492(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/nGre_AuslaendischeBeitraege_928492", kFehler, "928492", "0227602",
                           "Die Summe der sonstigen Vorsorgeaufwendungen wurde nicht erklärt, es wurden jedoch die in diese Summe einfließenden Einzelwerte angegeben (Angaben wurden in EUR getroffen)."};
    static const List angaben = fields({"0227602", "0227702", "0227802", "0227902"}, i, 1),
        fehlend = fields({"0228102"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

// EF twin of 928492.
void R_quor_10_2018::NGre_AuslaendischeBeitraege_928497(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/NGre_AuslaendischeBeitraege_928497", kFehler, "928497", "0237602",
                           "Die Summe der sonstigen Vorsorgeaufwendungen wurde nicht erklärt, es wurden jedoch die in diese Summe einfließenden Einzelwerte angegeben (Angaben wurden in EUR getroffen)."};
    static const List angaben = fields({"0237602", "0237702", "0237802", "0237902"}, i, 1),
        fehlend = fields({"0238102"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

// EUR counterpart of 928472, with the same swapped use of the names fehlend and angaben.
void R_quor_10_2018::nGre_AuslaendischeBeitraege_928502(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/nGre_AuslaendischeBeitraege_928502", kFehler, "928502", "0227602",
                           "Es wurde die Summe der sonstigen Vorsorgeaufwendungen erklärt, es wurden jedoch keine Einzelwerte angegeben (Angaben wurden in EUR getroffen)."};
    static const List fehlend = fields({"0227602", "0227702", "0227802", "0227902"}, i, 1),
        angaben = fields({"0228102"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, noneOf(fehlend), allOf(angaben)));
}

// EF twin of 928502.
void R_quor_10_2018::NGre_AuslaendischeBeitraege_928507(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/NGre_AuslaendischeBeitraege_928507", kFehler, "928507", "0237602",
                           "Es wurde die Summe der sonstigen Vorsorgeaufwendungen erklärt, es wurden jedoch keine Einzelwerte angegeben (Angaben wurden in EUR getroffen)."};
    static const List fehlend = fields({"0237602", "0237702", "0237802", "0237902"}, i, 1),
        angaben = fields({"0238102"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, noneOf(fehlend), allOf(angaben)));
}

// EUR counterpart of 928482. summe and posten must stay the same fields as in 928492 and 928502 so
// that the three EUR rules agree with each other.
void R_quor_10_2018::nGre_AuslaendischeBeitraege_928512(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/nGre_AuslaendischeBeitraege_928512", kFehler, "928512", "0228102",
                           "Die angegebene Summe der sonstigen Vorsorgeaufwendungen stimmt nicht mit dem sich rechnerisch anhand der erklärten Einzelwerte ergebenden Betrag überein (Angaben wurden in EUR getroffen)."};
    static const List posten = fields({"0227602", "0227702", "0227802", "0227902"}, i, 1);
    static const Feld summe{"0228102", i, 1};
    summeFalsch(ctx, index, rule, only(1), summe, posten);
}

// EF twin of 928512.
void R_quor_10_2018::NGre_AuslaendischeBeitraege_928517(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/NGre_AuslaendischeBeitraege_928517", kFehler, "928517", "0238102",
                           "Die angegebene Summe der sonstigen Vorsorgeaufwendungen stimmt nicht mit dem sich rechnerisch anhand der erklärten Einzelwerte ergebenden Betrag überein (Angaben wurden in EUR getroffen)."};
    static const List posten = fields({"0237602", "0237702", "0237802", "0237902"}, i, 1);
    static const Feld summe{"0238102", i, 1};
    summeFalsch(ctx, index, rule, only(1), summe, posten);
}

// Gross wage and social-insurance base have to be given together in the CHF column of the EM form.
void R_quor_10_2018::nGre_AuslaendischeBeitraege_928522_CHF_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/nGre_AuslaendischeBeitraege_928522_CHF_EM", kFehler, "928522", "0228501",
                           "Es wurden Angaben zum Bruttoarbeitslohn gemacht, es fehlt jedoch eine Angabe zur Bemessungsgrundlage Sozialabgaben oder umgekehrt (Angaben in CHF)."};
    static const List gemeinsam = fields({"0228501", "0228701"}, i, 1);
    // partlyOf fires when some but not all fields of the list are present, which with two fields
    // means exactly one. Example: 0228501 filled and 0228701 empty reports, while both filled or
    // both empty is silent. A filled pair then goes on to the arithmetic in 928542.
    pruefe(ctx, index, rule, only(1), present(ctx, partlyOf(gemeinsam)));
}

// EF twin of 928522.
void R_quor_10_2018::nGre_AuslaendischeBeitraege_928527_CHF_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/nGre_AuslaendischeBeitraege_928527_CHF_EF", kFehler, "928527", "0238501",
                           "Es wurden Angaben zum Bruttoarbeitslohn gemacht, es fehlt jedoch eine Angabe zur Bemessungsgrundlage Sozialabgaben oder umgekehrt (Angaben in CHF)."};
    static const List gemeinsam = fields({"0238501", "0238701"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, partlyOf(gemeinsam)));
}

// EUR counterpart of 928522.
void R_quor_10_2018::nGre_AuslaendischeBeitraege_928532_EUR_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/nGre_AuslaendischeBeitraege_928532_EUR_EM", kFehler, "928532", "0228502",
                           "Es wurden Angaben zum Bruttoarbeitslohn gemacht, es fehlt jedoch eine Angabe zur Bemessungsgrundlage Sozialabgaben oder umgekehrt (Angaben in EUR)."};
    static const List gemeinsam = fields({"0228502", "0228702"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, partlyOf(gemeinsam)));
}

// EF twin of 928532.
void R_quor_10_2018::nGre_AuslaendischeBeitraege_928537_EUR_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/nGre_AuslaendischeBeitraege_928537_EUR_EF", kFehler, "928537", "0238502",
                           "Es wurden Angaben zum Bruttoarbeitslohn gemacht, es fehlt jedoch eine Angabe zur Bemessungsgrundlage Sozialabgaben oder umgekehrt (Angaben in EUR)."};
    static const List gemeinsam = fields({"0238502", "0238702"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, partlyOf(gemeinsam)));
}

// Checks the stated social-insurance base of the EM CHF column against gross wage less benefits.
void R_quor_10_2018::nGre_AuslaendischeBeitraege_928542_CHF_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/nGre_AuslaendischeBeitraege_928542_CHF_EM", kFehler, "928542", "0228701",
                           "Der angegebene Betrag für die Bemessungsgrundlage Sozialabgaben stimmt nicht mit der sich rechnerisch ergebenden Differenz der Einzelbeträge überein (Angaben in CHF)."};
    // angaben must hold the same two fields as brutto and leistungen, because it is the presence
    // gate that decides whether the subtraction in bemessungsgrundlageFalsch runs at all.
    static const List angaben = fields({"0228501", "0228601"}, i, 1);
    static const Feld basis{"0228701", i, 1};
    // brutto and leistungen are RtIdentifierTemplate values made by field, the form that getNumber
    // reads. The base is a Feld because it is also tested through its list form.
    static const RtIdentifierTemplate brutto = field("0228501", i, 1);
    static const RtIdentifierTemplate leistungen = field("0228601", i, 1);
    bemessungsgrundlageFalsch(ctx, index, rule, basis, angaben, brutto, leistungen);
}

// EF twin of 928542.
void R_quor_10_2018::nGre_AuslaendischeBeitraege_928547_CHF_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/nGre_AuslaendischeBeitraege_928547_CHF_EF", kFehler, "928547", "0238701",
                           "Der angegebene Betrag für die Bemessungsgrundlage Sozialabgaben stimmt nicht mit der sich rechnerisch ergebenden Differenz der Einzelbeträge überein (Angaben in CHF)."};
    static const List angaben = fields({"0238501", "0238601"}, i, 1);
    static const Feld basis{"0238701", i, 1};
    static const RtIdentifierTemplate brutto = field("0238501", i, 1);
    static const RtIdentifierTemplate leistungen = field("0238601", i, 1);
    bemessungsgrundlageFalsch(ctx, index, rule, basis, angaben, brutto, leistungen);
}

// EUR counterpart of 928542.
void R_quor_10_2018::nGre_AuslaendischeBeitraege_928552_EUR_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/nGre_AuslaendischeBeitraege_928552_EUR_EM", kFehler, "928552", "0228702",
                           "Der angegebene Betrag für die Bemessungsgrundlage Sozialabgaben stimmt nicht mit der sich rechnerisch ergebenden Differenz der Einzelbeträge überein (Angaben in EUR)."};
    static const List angaben = fields({"0228502", "0228602"}, i, 1);
    static const Feld basis{"0228702", i, 1};
    static const RtIdentifierTemplate brutto = field("0228502", i, 1);
    static const RtIdentifierTemplate leistungen = field("0228602", i, 1);
    bemessungsgrundlageFalsch(ctx, index, rule, basis, angaben, brutto, leistungen);
}

// EF twin of 928552.
void R_quor_10_2018::nGre_AuslaendischeBeitraege_928557_EUR_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/nGre_AuslaendischeBeitraege_928557_EUR_EF", kFehler, "928557", "0238702",
                           "Der angegebene Betrag für die Bemessungsgrundlage Sozialabgaben stimmt nicht mit der sich rechnerisch ergebenden Differenz der Einzelbeträge überein (Angaben in EUR)."};
    static const List angaben = fields({"0238502", "0238602"}, i, 1);
    static const Feld basis{"0238702", i, 1};
    static const RtIdentifierTemplate brutto = field("0238502", i, 1);
    static const RtIdentifierTemplate leistungen = field("0238602", i, 1);
    bemessungsgrundlageFalsch(ctx, index, rule, basis, angaben, brutto, leistungen);
}

// Reports a missing social-insurance base in the CHF column when the sum of other provision
// expenses, 0227401 or 0227501 is filled. This covers the case that bemessungsgrundlageFalsch
// skips, since that helper requires the base to be present.
void R_quor_10_2018::nGre_AuslaendischeBeitraege_928562_CHF_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/nGre_AuslaendischeBeitraege_928562_CHF_EM", kFehler, "928562", "0228701",
                           "Es fehlt die Angabe zur Bemessungsgrundlage Sozialabgaben (Angaben in CHF)."};
    static const List angaben = fields({"0228101", "0227401", "0227501"}, i, 1),
        fehlend = fields({"0228701"}, i, 1);
    // Example: 0228101 filled and 0228701 empty reports. Once 0228701 is filled, the rule is
    // silent whatever else is given.
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

// EF twin of 928562.
void R_quor_10_2018::nGre_AuslaendischeBeitraege_928567_CHF_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/nGre_AuslaendischeBeitraege_928567_CHF_EF", kFehler, "928567", "0238701",
                           "Es fehlt die Angabe zur Bemessungsgrundlage Sozialabgaben (Angaben in CHF)."};
    static const List angaben = fields({"0238101", "0237401", "0237501"}, i, 1),
        fehlend = fields({"0238701"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

// EUR counterpart of 928562.
void R_quor_10_2018::nGre_AuslaendischeBeitraege_928572_EUR_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/nGre_AuslaendischeBeitraege_928572_EUR_EM", kFehler, "928572", "0228702",
                           "Es fehlt die Angabe zur Bemessungsgrundlage Sozialabgaben (Angaben in EUR)."};
    static const List angaben = fields({"0228102", "0227402", "0227502"}, i, 1),
        fehlend = fields({"0228702"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

// EF twin of 928572.
void R_quor_10_2018::nGre_AuslaendischeBeitraege_928577_EUR_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/nGre_AuslaendischeBeitraege_928577_EUR_EF", kFehler, "928577", "0238702",
                           "Es fehlt die Angabe zur Bemessungsgrundlage Sozialabgaben (Angaben in EUR)."};
    static const List angaben = fields({"0238102", "0237402", "0237502"}, i, 1),
        fehlend = fields({"0238702"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

// Reports a gross wage given in this section of the EM CHF column while field 0220601 is empty;
// the message places that field on page 1.
void R_quor_10_2018::nGre_AuslaendischeBeitraege_928582_CHF_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/nGre_AuslaendischeBeitraege_928582_CHF_EM", kFehler, "928582", "0228501",
                           "Es wurden Angaben zum Bruttoarbeitslohn gemacht, Angaben zum Bruttoarbeitslohn auf Seite 1 fehlen jedoch (Angaben in CHF)."};
    static const List angaben = fields({"0228501"}, i, 1),
        fehlend = fields({"0220601"}, i, 1);
    // allOf over a one-field list means only that this single field is present.
    pruefe(ctx, index, rule, only(1), present(ctx, allOf(angaben), noneOf(fehlend)));
}

// EF twin of 928582, checking against 0230601.
void R_quor_10_2018::nGre_AuslaendischeBeitraege_928587_CHF_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/nGre_AuslaendischeBeitraege_928587_CHF_EF", kFehler, "928587", "0238501",
                           "Es wurden Angaben zum Bruttoarbeitslohn gemacht, Angaben zum Bruttoarbeitslohn auf Seite 1 fehlen jedoch (Angaben in CHF)."};
    static const List angaben = fields({"0238501"}, i, 1),
        fehlend = fields({"0230601"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, allOf(angaben), noneOf(fehlend)));
}

// EUR counterpart of 928582, checking against 0220602.
void R_quor_10_2018::nGre_AuslaendischeBeitraege_928592_EUR_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/nGre_AuslaendischeBeitraege_928592_EUR_EM", kFehler, "928592", "0228502",
                           "Es wurden Angaben zum Bruttoarbeitslohn gemacht, Angaben zum Bruttoarbeitslohn auf Seite 1 fehlen jedoch (Angaben in EUR)."};
    static const List angaben = fields({"0228502"}, i, 1),
        fehlend = fields({"0220602"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, allOf(angaben), noneOf(fehlend)));
}

// EF twin of 928592.
void R_quor_10_2018::nGre_AuslaendischeBeitraege_928597_EUR_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Sonderausgaben_im_Zusammenhang_mit_Arbeitslohn/nGre_AuslaendischeBeitraege_928597_EUR_EF", kFehler, "928597", "0238502",
                           "Es wurden Angaben zum Bruttoarbeitslohn gemacht, Angaben zum Bruttoarbeitslohn auf Seite 1 fehlen jedoch (Angaben in EUR)."};
    static const List angaben = fields({"0238502"}, i, 1),
        fehlend = fields({"0230602"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, allOf(angaben), noneOf(fehlend)));
}

} // namespace quor_10_2018
