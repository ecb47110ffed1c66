// Cross-border commuters: contributions to professional associations.

#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/N_GRE/NGre.h"

namespace quor_10_2018 {

using namespace kit;
using namespace ngre;

// Reports the first position when the name field 0224301 is filled but the sum field 0224302 is
// empty there. nGreRegel_07129 checks the reverse pairing, so one of the two catches a lone name
// or a lone sum, while a filled pair or two empty fields trip neither.
void R_quor_10_2018::nGreRegel_07127(MainValidatorController& ctx, const std::vector<int>& index) {
    // The Rule and the field lists are function-local statics, so they are built on the first call
    // and reused on every later call. The field codes therefore cannot change between calls. The
    // fourth argument repeats a field code that the check reads, here the name field.
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Beitraege_zu_Berufsverbaenden/nGreRegel_07127", kFehler, "928020", "0224301",
                           "Bei den Beiträgen zu Berufsverbänden wurde die Bezeichnung des Berufsverbandes angegeben. Bitte geben Sie auch den Betrag an."};
    static const List angaben = fields({"0224301"}, i, 1),
        fehlend = fields({"0224302"}, i, 1);
    // only(1) matches the position 1 that angaben and fehlend were built for, so the later
    // positions of the list play no part here.
    pruefe(ctx, index, rule, only(1), present(ctx, allOf(angaben), noneOf(fehlend)));
}

// Twin of nGreRegel_07127 under the N_GRE_EF path: the same test on the 02343xx fields instead of
// the 02243xx ones, with its own error number. Every rule in this file has such a twin, so a
// change to one side has to be repeated on the other to keep them alike.
void R_quor_10_2018::NGreRegel_07128(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Beitraege_zu_Berufsverbaenden/NGreRegel_07128", kFehler, "928025", "0234301",
                           "Bei den Beiträgen zu Berufsverbänden wurde die Bezeichnung des Berufsverbandes angegeben. Bitte geben Sie auch den Betrag an."};
    static const List angaben = fields({"0234301"}, i, 1),
        fehlend = fields({"0234302"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, allOf(angaben), noneOf(fehlend)));
}

// Reverse of nGreRegel_07127: a sum at position 1 with no name reports, and the rule carries the
// filled sum field 0224302.
void R_quor_10_2018::nGreRegel_07129(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Beitraege_zu_Berufsverbaenden/nGreRegel_07129", kFehler, "928030", "0224302",
                           "Bei den Beiträgen zu Berufsverbänden wurde die Summe der Beiträge zu Berufsverbänden angegeben. Bitte geben Sie auch die Bezeichnung der Berufsverbände an."};
    static const List angaben = fields({"0224302"}, i, 1),
        fehlend = fields({"0224301"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, allOf(angaben), noneOf(fehlend)));
}

void R_quor_10_2018::NGreRegel_07130(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Beitraege_zu_Berufsverbaenden/NGreRegel_07130", kFehler, "928035", "0234302",
                           "Bei den Beiträgen zu Berufsverbänden wurde die Summe der Beiträge zu Berufsverbänden angegeben. Bitte geben Sie auch die Bezeichnung der Berufsverbände an."};
    static const List angaben = fields({"0234302"}, i, 1),
        fehlend = fields({"0234301"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, allOf(angaben), noneOf(fehlend)));
}

// Reports a first entry that has a name but no single amount (0224303) while a name or an amount
// appears at a later position. Example: a name at position 1 with its amount empty and an amount
// of 40 at position 2 gives a report. The same name with nothing after it gives none here and is
// judged by nGreRegel_07127 against the sum field.
void R_quor_10_2018::nGreRegel_Berufsverband_Einzelbetrag_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Beitraege_zu_Berufsverbaenden/nGreRegel_Berufsverband_Einzelbetrag_EM", kFehler, "928901", "0224301",
                           "Es wurde eine Einzelaufstellung zu den Beiträgen zu Berufsverbänden gewählt. Bitte geben Sie daher auch bei der ersten Angabe den Einzelbetrag an."};
    static const List angaben = fields({"0224301"}, i, 1),
        fehlend = fields({"0224303"}, i, 1),
        weitere = fields({"0224301", "0224303"}, i, span(2, 5));
    // weitere comes from span(2, 5), which starts after the first position, so only later entries
    // act as the trigger. Position 1 itself is read through angaben and fehlend; all three
    // conditions must hold together.
    pruefe(ctx, index, rule, only(1), present(ctx, allOf(angaben), noneOf(fehlend), anyOf(weitere)));
}

void R_quor_10_2018::NGreRegel_Berufsverband_Einzelbetrag_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Beitraege_zu_Berufsverbaenden/NGreRegel_Berufsverband_Einzelbetrag_EF", kFehler, "928902", "0234301",
                           "Es wurde eine Einzelaufstellung zu den Beiträgen zu Berufsverbänden gewählt. Bitte geben Sie daher auch bei der ersten Angabe den Einzelbetrag an."};
    static const List angaben = fields({"0234301"}, i, 1),
        fehlend = fields({"0234303"}, i, 1),
        weitere = fields({"0234301", "0234303"}, i, span(2, 5));
    pruefe(ctx, index, rule, only(1), present(ctx, allOf(angaben), noneOf(fehlend), anyOf(weitere)));
}

// Reports an amount at position 1 whose name is empty. Unlike nGreRegel_07129 it reads the
// itemized amount 0224303 rather than the sum 0224302. The rule carries the empty name field
// 0224301 rather than the filled one.
void R_quor_10_2018::nGreRegel_Berufsverband_Name_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Beitraege_zu_Berufsverbaenden/nGreRegel_Berufsverband_Name_EM", kFehler, "928903", "0224301",
                           "Bei den Beiträgen zu Berufsverbänden wurde die Summe der Beiträge zu Berufsverbänden angegeben. Bitte geben Sie auch die Bezeichnung der Berufsverbände an (1. Einzelaufstellung)."};
    static const List angaben = fields({"0224303"}, i, 1),
        fehlend = fields({"0224301"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, allOf(angaben), noneOf(fehlend)));
}

void R_quor_10_2018::NGreRegel_Berufsverband_Name_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Beitraege_zu_Berufsverbaenden/NGreRegel_Berufsverband_Name_EF", kFehler, "928904", "0234301",
                           "Bei den Beiträgen zu Berufsverbänden wurde die Summe der Beiträge zu Berufsverbänden angegeben. Bitte geben Sie auch die Bezeichnung der Berufsverbände an (1. Einzelaufstellung)."};
    static const List angaben = fields({"0234303"}, i, 1),
        fehlend = fields({"0234301"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, allOf(angaben), noneOf(fehlend)));
}

void R_quor_10_2018::nGreRegel_Berufsverband_Summe_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Beitraege_zu_Berufsverbaenden/nGreRegel_Berufsverband_Summe_EM", kFehler, "928907", "0224302",
                           "Bei den Beiträgen zu Berufsverbänden wurden Einzelbeträge angegeben. Bitte erklären Sie auch die Summe der Beiträge."};
    // anyOf over the positions from span(1, 5) means one filled amount anywhere is enough.
    // Example: an amount only at position 3, with the sum field empty, is reported.
    static const List angaben = fields({"0224303"}, i, span(1, 5)),
        fehlend = fields({"0224302"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

// EF twin of nGreRegel_Berufsverband_Summe_EM on the 0234303 amounts and the 0234302 sum.
void R_quor_10_2018::NGreRegel_Berufsverband_Summe_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Beitraege_zu_Berufsverbaenden/NGreRegel_Berufsverband_Summe_EF", kFehler, "928908", "0234302",
                           "Bei den Beiträgen zu Berufsverbänden wurden Einzelbeträge angegeben. Bitte erklären Sie auch die Summe der Beiträge."};
    static const List angaben = fields({"0234303"}, i, span(1, 5)),
        fehlend = fields({"0234302"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

// The comparison of the sum field with the added-up amounts happens inside
// summeFalschNichtNegativ. A negative total of the amounts has its own rule,
// Regel_N_GRE_EM_2017_100161096, with a separate message.
void R_quor_10_2018::nGreRegel_Berufsverband_Summe_falsch_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Beitraege_zu_Berufsverbaenden/nGreRegel_Berufsverband_Summe_falsch_EM", kFehler, "928909", "0224302",
                           "Die bei den Beiträgen zu Berufsverbänden erklärten Einzelbeträge ergeben in der Summe nicht die erklärte Summe der Beiträge."};
    static const List posten = fields({"0224303"}, i, span(1, 5));
    // The sum is a single Feld at position 1, while posten covers the itemized amounts from
    // position 1 onward.
    static const Feld summe{"0224302", i, 1};
    summeFalschNichtNegativ(ctx, index, rule, only(1), summe, posten);
}

void R_quor_10_2018::NGreRegel_Berufsverband_Summe_falsch_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Beitraege_zu_Berufsverbaenden/NGreRegel_Berufsverband_Summe_falsch_EF", kFehler, "928910", "0234302",
                           "Die bei den Beiträgen zu Berufsverbänden erklärten Einzelbeträge ergeben in der Summe nicht die erklärte Summe der Beiträge."};
    static const List posten = fields({"0234303"}, i, span(1, 5));
    static const Feld summe{"0234302", i, 1};
    summeFalschNichtNegativ(ctx, index, rule, only(1), summe, posten);
}

// Following its message, this rule targets an entry from position 2 onward whose name and amount
// are not given together.
void R_quor_10_2018::nGreRegel_Berufsverband_Beitrag_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Beitraege_zu_Berufsverbaenden/nGreRegel_Berufsverband_Beitrag_EM", kFehler, "928912", "0224301",
                           "Bei der Einzelaufstellung zu den Beiträgen zu Berufsverbänden müssen die Bezeichnung der Berufsverbände und der Beitrag gemeinsam angegeben werden ($#1$. Einzelaufstellung)."};
    static const List gemeinsam = fields({"0224301", "0224303"}, i, r);
    // from(2) skips position 1. The Einzelbetrag and Name rules already check that position's name
    // and amount pairing under their own extra conditions. Without from(2), a first-position gap
    // would be reported here as well.
    pruefe(ctx, index, rule, upTo(5).from(2), present(ctx, partlyOf(gemeinsam)));
}

void R_quor_10_2018::NGreRegel_Berufsverband_Beitrag_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Beitraege_zu_Berufsverbaenden/NGreRegel_Berufsverband_Beitrag_EF", kFehler, "928922", "0234301",
                           "Bei der Einzelaufstellung zu den Beiträgen zu Berufsverbänden müssen die Bezeichnung der Berufsverbände und der Beitrag gemeinsam angegeben werden ($#1$. Einzelaufstellung)."};
    static const List gemeinsam = fields({"0234301", "0234303"}, i, r);
    pruefe(ctx, index, rule, upTo(5).from(2), present(ctx, partlyOf(gemeinsam)));
}

// Reports when the itemized amounts add up to less than zero. kLt makes the test strict: amounts
// 30 and -30 total 0 and pass, while 30 and -50 total -20 and are reported.
void R_quor_10_2018::Regel_N_GRE_EM_2017_100161096(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Beitraege_zu_Berufsverbaenden/Regel_N_GRE_EM_2017_100161096", kFehler, "100161096", "0224303",
                           "Anhand der erklärten Einzelbeträge ergibt sich ein negativer Summenwert für die Summe der Beiträge zu Berufsverbänden. Negative Summenwerte für die Beiträge zu Berufsverbänden sind jedoch nicht möglich."};
    static const List posten = fields({"0224303"}, i, span(1, 5));
    // The limit zero is built once from a string, like the field lists, and every later call
    // shares it.
    static const ZRVRationalNumber grenze("0");
    summeGegen(ctx, index, rule, only(1), posten, kLt, grenze);
}

void R_quor_10_2018::Regel_N_GRE_EF_2017_100162096(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Beitraege_zu_Berufsverbaenden/Regel_N_GRE_EF_2017_100162096", kFehler, "100162096", "0234303",
                           "Anhand der erklärten Einzelbeträge ergibt sich ein negativer Summenwert für die Summe der Beiträge zu Berufsverbänden. Negative Summenwerte für die Beiträge zu Berufsverbänden sind jedoch nicht möglich."};
    static const List posten = fields({"0234303"}, i, span(1, 5));
    static const ZRVRationalNumber grenze("0");
    summeGegen(ctx, index, rule, only(1), posten, kLt, grenze);
}

} // namespace quor_10_2018
