// Months and years of pensions from former employment: the last month paid must not lie
// before the first, and the year that governs the start of the pension must lie between 1900
// and the assessment year; for each of the first three pensions (rows 1 to 3) and for the
// fourth and further pensions (row 1 of fields of their own).

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/N/AnlageN.h"

namespace quor_10_2018 {

using namespace kit;
using namespace anlage_n;

namespace {

// First and last month paid (month fields "MM").
struct Monate {
    RtIdentifierTemplate erster, letzter;
    List beide;
    Monate(const char* e, const char* l, Sel zeile)
        : erster(field(e, i, zeile)), letzter(field(l, i, zeile)), beide(list({erster, letzter})) {}
};

// The last month lies before the first; the year plays no part.
void letzterVorErstem(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, Level zeilen,
                      const Monate& m) {
    anlageN(ctx, index, rule, zeilen, [&](const IterationState& p) {
        if (!holds(ctx.allPresent(p, m.beide))) return false;
        const ZRVRationalNumber erster = ctx.getMonth(ctx.getDate(p, m.erster));
        const ZRVRationalNumber letzter = ctx.getMonth(ctx.getDate(p, m.letzter));
        return holds(ctx.compareNumbers(kLt, letzter, erster));
    });
}

// The year of the pension start, read from the first four characters of its text.
struct Jahr {
    RtIdentifierTemplate feld;
    List liste;
    Jahr(const char* id, Sel zeile) : feld(field(id, i, zeile)), liste(list({feld})) {}
};

// The year before 1900 (kLt) or after the assessment year (kGt); the limit is read first.
void jahrAusserhalb(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, Level zeilen,
                    const Jahr& j, int op, const varnokrules_35_0::IMetaDataValidierung& meta) {
    anlageN(ctx, index, rule, zeilen, [&](const IterationState& p) {
        if (!holds(ctx.allPresent(p, j.liste))) return false;
        const ZRVRationalNumber grenze = op == kLt ? ZRVRationalNumber("1900") : assessmentYear(meta);
        return holds(ctx.compareNumbers(op, substringNumber(ctx, p, j.feld, 0, 4), grenze));
    });
}

} // namespace

void R_quor_10_2018::Arbeitslohn_15(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_15", kFehler, "587", "0201003",
                           "Der beim $#1$. Versorgungsbezug angegebene letzte Monat für den Versorgungsbezüge laut Nummer 31 der Lohnsteuerbescheinigung gezahlt wurden liegt vor dem ersten Monat für den Versorgungsbezüge laut Nummer 31 der Lohnsteuerbescheinigung gezahlt wurden ($#LfdNr.AnlageNBez$)."};
    static const Monate monate{"0201003", "0201203", r};
    letzterVorErstem(ctx, index, rule, upTo(3), monate);
}

void R_quor_10_2018::Arbeitslohn_27(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_27", kFehler, "599", "0201006",
                           "Der beim 4. Versorgungsbezug angegebene letzte Monat für den Versorgungsbezüge laut Nummer 31 der Lohnsteuerbescheinigung gezahlt wurden liegt vor dem ersten Monat für den Versorgungsbezüge laut Nummer 31 der Lohnsteuerbescheinigung gezahlt wurden ($#LfdNr.AnlageNBez$)."};
    static const Monate monate{"0201006", "0201208", 1};
    letzterVorErstem(ctx, index, rule, only(1), monate);
}

void R_quor_10_2018::Arbeitslohn_ab08_1(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_ab08_1", kFehler, "310301", "0201307",
                           "Das angegebene maßgebende Kalenderjahr des Versorgungsbeginns laut Nummer 30 der Lohnsteuerbescheinigung liegt vor dem Jahr 1900, die Jahresangabe ist daher nicht plausibel ($#1$. Versorgungsbezug, $#LfdNr.AnlageNBez$)."};
    static const Jahr jahr{"0201307", r};
    jahrAusserhalb(ctx, index, rule, upTo(3), jahr, kLt, *metaAccess_);
}

void R_quor_10_2018::Arbeitslohn_ab08_4(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_ab08_4", kFehler, "310304", "0201310",
                           "Das angegebene maßgebende Kalenderjahr des Versorgungsbeginns laut Nummer 30 der Lohnsteuerbescheinigung liegt vor dem Jahr 1900, die Jahresangabe ist daher nicht plausibel (4. und weitere Versorgungsbezüge, $#LfdNr.AnlageNBez$)."};
    static const Jahr jahr{"0201310", 1};
    jahrAusserhalb(ctx, index, rule, only(1), jahr, kLt, *metaAccess_);
}

void R_quor_10_2018::Arbeitslohn_ab08_5(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_ab08_5", kFehler, "310321", "0201307",
                           "Das maßgebende Kalenderjahr des Versorgungsbeginns laut Nummer 30 der Lohnsteuerbescheinigung kann spätestens der Veranlagungszeitraum sein ($#1$. Versorgungsbezug, $#LfdNr.AnlageNBez$)."};
    static const Jahr jahr{"0201307", r};
    jahrAusserhalb(ctx, index, rule, upTo(3), jahr, kGt, *metaAccess_);
}

void R_quor_10_2018::Arbeitslohn_ab08_8(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Arbeitslohn_ab08_8", kFehler, "310324", "0201310",
                           "Das maßgebende Kalenderjahr des Versorgungsbeginns laut Nummer 30 der Lohnsteuerbescheinigung kann spätestens der Veranlagungszeitraum sein (4. und weitere Versorgungsbezüge, $#LfdNr.AnlageNBez$)."};
    static const Jahr jahr{"0201310", 1};
    jahrAusserhalb(ctx, index, rule, only(1), jahr, kGt, *metaAccess_);
}

} // namespace quor_10_2018
