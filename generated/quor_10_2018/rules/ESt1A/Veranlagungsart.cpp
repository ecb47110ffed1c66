// The assessment type against the marital-status dates and the entries for person B, one
// identification number given for both persons, and entries for person B in a declaration
// without person B.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"

namespace quor_10_2018 {

using namespace kit;

namespace {

// An entry for person B in a declaration without person B's first name: the first name is
// absent and the entry's test over its fields holds.
enum class Test { AllPresent, AnyPresent };
// Pairs a field list with the test that decides whether an entry for person B was made; each of
// the five rules at the end of this file builds one as a function-local static and hands it to
// eintragOhnePersonB.
struct EintragPersonB {
    // AllPresent needs every field of felder present, AnyPresent needs at least one; with a single
    // field, as in the two AllPresent entries below, both tests give the same answer.
    Test test;
    List felder;
};
// Declares the rule, then visits a single point with a predicate that is true when person B's
// first name (0100801) is absent and the entry test holds. Example: with 0100801 absent and only
// 0109304 present, the AnyPresent entry of SonstigeAngaben_101100047 makes the predicate true;
// entering 0100801 makes it false whatever the entry fields hold.
void eintragOhnePersonB(MainValidatorController& ctx, const Rule& rule, const EintragPersonB& eintrag) {
    declare(ctx, rule);
    // Function-local static, built on the first call and shared by every rule that goes through
    // this helper.
    static const List vornameB = fields({"0100801"});
    visit(ctx, onePoint(), rule, [&](const IterationState& p) {
        // The && short-circuits, so the entry fields are only tested when the first name is
        // absent; the ternary picks allPresent or anyPresent from eintrag.test.
        return holds(ctx.nonePresent(p, vornameB)) &&
               holds(eintrag.test == Test::AllPresent ? ctx.allPresent(p, eintrag.felder)
                                                      : ctx.anyPresent(p, eintrag.felder));
    });
}

// The year of the date in `datum` at the point.
ZRVRationalNumber jahr(const MainValidatorController& ctx, const IterationState& p, const RtIdentifierTemplate& datum) {
    // Reads the date at the point and takes its year, so the rules below can compare a date field
    // with assessmentYear(meta) as numbers.
    return MainValidatorController::getYear(ctx.getDate(p, datum));
}

} // namespace

// Uses severalPresent over the two assessment-type fields: true when both 0101201 and 0102602 are
// present, false with one or none.
void R_quor_10_2018::Veranlagungsart_1(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/Veranlagungsart_1", kFehler, "1010", "0101201", "Es ist nur eine Veranlagungsart möglich."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List veranlagungsarten = fields({"0101201", "0102602"});
    visit(ctx, space, rule, [&](const IterationState& p) { return holds(ctx.severalPresent(p, veranlagungsarten)); });
}

// True when joint assessment (0101201) is present and person B's first name (0100801) is absent.
void R_quor_10_2018::Regel_ESt1A_2016_101100084(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/Regel_ESt1A_2016_101100084", kFehler, "101100084", "0100801", "Sie haben die Zusammenveranlagung ausgewählt, jedoch keine Angaben zur Ehefrau / Person B gemacht. Bitte überprüfen Sie Ihre Angaben."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List zusammenveranlagung = fields({"0101201"});
    static const List vornameB = fields({"0100801"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, zusammenveranlagung)) && holds(ctx.nonePresent(p, vornameB));
    });
}

// True when individual assessment (0102602) is present and any one of the person-B fields below is
// present; a single filled field, for example 0100801 alone, is enough.
void R_quor_10_2018::Veranlagungsart_101100043(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/Veranlagungsart_101100043", kFehler, "101100043", "0102602", "Bei den allgemeinen Angaben wurden Eintragungen zur Ehefrau / Person B vorgenommen. Da es sich um eine Einzelveranlagung von Ehegatten / Lebenspartnern handelt, dürfen keine Angaben zum anderen Ehegatten / Lebenspartner getätigt werden. In diesem Fall muss jeder Ehegatte / Lebenspartner eine eigene Einkommensteuererklärung abgeben."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List einzelveranlagung = fields({"0102602"});
    // Thirty-nine fields tested with anyPresent, so adding a field here widens the rule; 0100801
    // is the same first-name field the other rules in this file test for absence.
    static const List angabenB = fields({"0100901", "0100801", "0101001", "0102003", "0102105", "0102202", "0102203", "0102301", "0101701", "0101702", "0102405", "0101003", "0101002", "0101010", "0101030", "0101011", "0101031", "0101012", "0101032", "0101013", "0101033", "0101014", "0101034", "0101015", "0101035", "0101016", "0101036", "0101017", "0101037", "0101018", "0101038", "0101019", "0101039", "0101020", "0101040", "0101021", "0101041", "0102404", "0102402"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, einzelveranlagung)) && holds(ctx.anyPresent(p, angabenB));
    });
}

// A hint rather than an error: the marriage date is present with its year no later than the
// assessment year, the end dates match one of the listed forms, and none of joint assessment,
// individual assessment or person B's first name is given.
void R_quor_10_2018::Regel_ESt1A_2016_101100085(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/Regel_ESt1A_2016_101100085", kHinweis, "101100085", "0100702", "Ihre Eingabe bei \"verheiratet / Lebenspartnerschaft begründet seit\" erfordert eine Auswahl der Veranlagungsart oder Angaben bei \"Ehefrau / Person B\"."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List verheiratet = fields({"0100701"});
    // Holds the widowed, divorced and separated dates; nonePresent over this list is true only
    // when all three are absent.
    static const List keinEnde = fields({"0100702", "0100703", "0100704"});
    static const List verwitwet = fields({"0100702"});
    static const List geschieden = fields({"0100703"});
    static const List getrennt = fields({"0100704"});
    // Tested with nonePresent, so the hint needs all three absent: no assessment type chosen and
    // no first name for person B.
    static const List keineWahlKeinePersonB = fields({"0101201", "0102602", "0100801"});
    static const RtIdentifierTemplate verheiratetSeit = field("0100701");
    static const RtIdentifierTemplate verwitwetSeit = field("0100702");
    static const RtIdentifierTemplate geschiedenSeit = field("0100703");
    static const RtIdentifierTemplate getrenntSeit = field("0100704");
    // metaAccess_ must point at the metadata when this rule runs; assessmentYear(meta) is read
    // from it for every comparison below.
    const varnokrules_35_0::IMetaDataValidierung& meta = *metaAccess_;
    visit(ctx, space, rule, [&](const IterationState& p) {
        // An end date later than the marriage in a year no earlier than the assessment year, or
        // earlier than the marriage; widowed and divorced count only without a separation date.
        auto spaeter = [&](const RtIdentifierTemplate& ende) {
            // Example with an assessment year of 2018: married 2010-05-01 and separated 2018-03-01
            // gives a later date and a year 2018 >= 2018, so true; separated 2017-03-01 fails the
            // year test.
            return holds(ctx.compareDates(kGt, ctx.getDate(p, ende), ctx.getDate(p, verheiratetSeit))) &&
                   holds(ctx.compareNumbers(kGe, jahr(ctx, p, ende), assessmentYear(meta)));
        };
        auto frueher = [&](const RtIdentifierTemplate& ende) {
            // No year test here: any end date before the marriage date counts, for example widowed
            // 2005 with a marriage date of 2010.
            return holds(ctx.compareDates(kLt, ctx.getDate(p, ende), ctx.getDate(p, verheiratetSeit)));
        };
        auto ohneTrennung = [&](const List& ende) {
            // Used only by the widowed and divorced branches, which therefore count only while the
            // separation date 0100704 is absent; the separated branches below use a plain presence
            // test instead.
            return holds(ctx.allPresent(p, ende)) && holds(ctx.nonePresent(p, getrennt));
        };
        // The marriage year must be <= the assessment year, then either no end date at all or one
        // of the six end-date branches, and finally none of the three choice fields. Example for
        // 2018: married 2015, divorced 2016, no separation date; 2016 is after 2015 but 2016 <
        // 2018, and it is not before 2015, so no branch holds and no hint is given.
        return holds(ctx.allPresent(p, verheiratet)) &&
               holds(ctx.compareNumbers(kLe, jahr(ctx, p, verheiratetSeit), assessmentYear(meta))) &&
               (holds(ctx.nonePresent(p, keinEnde)) ||                          //
                (ohneTrennung(verwitwet) && spaeter(verwitwetSeit)) ||          //
                (ohneTrennung(verwitwet) && frueher(verwitwetSeit)) ||          //
                (ohneTrennung(geschieden) && spaeter(geschiedenSeit)) ||        //
                (ohneTrennung(geschieden) && frueher(geschiedenSeit)) ||        //
                (holds(ctx.allPresent(p, getrennt)) && spaeter(getrenntSeit)) || //
                (holds(ctx.allPresent(p, getrennt)) && frueher(getrenntSeit))) &&
               holds(ctx.nonePresent(p, keineWahlKeinePersonB));
    });
}

// A hint when individual assessment (0102602) is present and the marriage ended by divorce or
// death in a year before the assessment year, with the marriage date either absent or earlier than
// that end.
void R_quor_10_2018::Regel_ESt1A_2017_101100099(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/Regel_ESt1A_2017_101100099", kHinweis, "101100099", "0102602", "Es wurde eine Einzelveranlagung von Ehegatten gemäß § 26a EStG beantragt. Laut Ihren Angaben lagen im Veranlagungszeitraum jedoch die Voraussetzungen für die Wahl der Veranlagungsart von Ehegatten gemäß § 26 Absatz 1 EStG nicht vor."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List einzelveranlagung = fields({"0102602"});
    static const List verheiratet = fields({"0100701"});
    static const List geschieden = fields({"0100703"});
    static const List verwitwet = fields({"0100702"});
    static const RtIdentifierTemplate verheiratetSeit = field("0100701");
    static const RtIdentifierTemplate geschiedenSeit = field("0100703");
    static const RtIdentifierTemplate verwitwetSeit = field("0100702");
    const varnokrules_35_0::IMetaDataValidierung& meta = *metaAccess_;
    visit(ctx, space, rule, [&](const IterationState& p) {
        // The end of the marriage in a year before the assessment year, with no marriage date
        // or a marriage date before that end.
        auto vorVeranlagungszeitraum = [&](const RtIdentifierTemplate& ende) {
            // Strict comparison: with an assessment year of 2018, widowed 2017-12-31 counts,
            // widowed 2018-01-01 does not.
            return holds(ctx.compareNumbers(kLt, jahr(ctx, p, ende), assessmentYear(meta)));
        };
        // The end field is present and the marriage date 0100701 is absent, so only the end year
        // is checked.
        auto endeOhneHeirat = [&](const List& ende, const RtIdentifierTemplate& endeSeit) {
            return holds(ctx.allPresent(p, ende)) && holds(ctx.nonePresent(p, verheiratet)) &&
                   vorVeranlagungszeitraum(endeSeit);
        };
        auto endeNachHeirat = [&](const List& ende, const RtIdentifierTemplate& endeSeit) {
            // Example for 2018: married 2010-06-01 and divorced 2016-09-01 gives both fields
            // present, 2016 < 2018 and the marriage before the divorce, so true; a marriage date
            // after the divorce date makes it false.
            return holds(ctx.allPresent(p, ende)) && holds(ctx.allPresent(p, verheiratet)) &&
                   vorVeranlagungszeitraum(endeSeit) &&
                   holds(ctx.compareDates(kLt, ctx.getDate(p, verheiratetSeit), ctx.getDate(p, endeSeit)));
        };
        // Divorced and widowed are checked independently, each with and without a marriage date,
        // so either end date alone can raise the hint.
        return holds(ctx.allPresent(p, einzelveranlagung)) &&
               (endeOhneHeirat(geschieden, geschiedenSeit) || endeNachHeirat(geschieden, geschiedenSeit) ||
                endeOhneHeirat(verwitwet, verwitwetSeit) || endeNachHeirat(verwitwet, verwitwetSeit));
    });
}

// Both identification numbers 0100081 and 0100082 must be present before hasDuplicateValues
// decides, so a declaration with either number absent never triggers this rule.
void R_quor_10_2018::Regel_ESt1A_2018_101100154(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/Regel_ESt1A_2018_101100154", kFehler, "101100154", "0100081", "Für die steuerpflichtige Person / Ehemann / Person A und die Ehefrau / Person B wurde dieselbe Identifikationsnummer angegeben. Da die Identifikationsnummern personenbezogen eindeutig vergeben werden, ist dies unzulässig. Bitte prüfen Sie die Angaben."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List idNummern = fields({"0100081", "0100082"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, idNummern)) && holds(ctx.hasDuplicateValues(p, idNummern));
    });
}

void R_quor_10_2018::Regel_ESt1A_2018_101100153(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/Regel_ESt1A_2018_101100153", kFehler, "101100153", "0100801", "Es handelt sich um eine Einzelveranlagung, es wurde jedoch für die Ehefrau / Person B die Festsetzung der Arbeitnehmer-Sparzulage beantragt."};
    // A single field with AllPresent: the rule fires when 0109110 is present and person B's first
    // name is absent.
    static const EintragPersonB eintrag{Test::AllPresent, fields({"0109110"})};
    eintragOhnePersonB(ctx, rule, eintrag);
}

void R_quor_10_2018::Sonderausgaben_101100028(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/Sonderausgaben_101100028", kFehler, "101100028", "0100801", "Für die Ehefrau / Person B wurden Aufwendungen für die eigene Berufsausbildung angegeben, es wurde aber keine Ehefrau / Person B eingetragen. Bei einer Einzelveranlagung ist diese Angabe nicht zulässig."};
    // Same shape as the rule above, here for field 0108110.
    static const EintragPersonB eintrag{Test::AllPresent, fields({"0108110"})};
    eintragOhnePersonB(ctx, rule, eintrag);
}

void R_quor_10_2018::Sonderausgaben_101100044(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/Sonderausgaben_101100044", kFehler, "101100044", "0100801", "Es handelt sich um eine Einzelveranlagung, es wurden jedoch für die Ehefrau / Person B Eintragungen zu Spenden vorgenommen."};
    static const EintragPersonB eintrag{
        Test::AnyPresent,
        fields({"0108406", "0105503", "0108510", "0108608", "0105006", "0105107", "0105204", "0105403"})};
    eintragOhnePersonB(ctx, rule, eintrag);
}

void R_quor_10_2018::SonstigeAngaben_101100047(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/SonstigeAngaben_101100047", kFehler, "101100047", "0100801", "Es handelt sich um eine Einzelveranlagung, es wurden jedoch für die Ehefrau / Person B Eintragungen zum Verlustvortrag beziehungsweise Verlustrücktrag auf dem Hauptvordruck vorgenommen."};
    // The third field spans rows 1 to 5, so a value in any of those rows counts as an entry, just
    // as 0109206 or 0109304 do.
    static const EintragPersonB eintrag{
        Test::AnyPresent, list({field("0109206"), field("0109304"), field("0109404", 1, span(1, 5))})};
    eintragOhnePersonB(ctx, rule, eintrag);
}

void R_quor_10_2018::SonstigeAngaben_101100048(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/SonstigeAngaben_101100048", kFehler, "101100048", "0100801", "Es handelt sich um eine Einzelveranlagung, es wurden jedoch für die Ehefrau / Person B Eintragungen zu den Einkommensersatzleistungen auf dem Hauptvordruck vorgenommen."};
    // Four fields over rows 1 to 20 plus one single field; under AnyPresent, one filled row in any
    // of them is enough.
    static const EintragPersonB eintrag{
        Test::AnyPresent,
        list({field("0104114", 1, span(1, 20)), field("0109413", 1, span(1, 20)), field("0109415", 1, span(1, 20)),
              field("0104117", 1, span(1, 20)), field("0104802")})};
    eintragOhnePersonB(ctx, rule, eintrag);
}

} // namespace quor_10_2018
