// The start year of pension benefits: not before 1900 and not after the assessment year.

#include "generated/quor_10_2018/rules/ESt1A_U/Unterhalt.h"

namespace quor_10_2018 {

using namespace unterhalt;

namespace {

// The start year of one entry: its list for the presence test and its template.
struct Jahr {
    // Presence list for the single year field; jahrGegen tests it before reading, so an empty
    // field never fires either bound check.
    List liste;
    // Template for the same field, read through substringNumber.
    RtIdentifierTemplate feld;
    // Both members come from one id, so the test and the read always refer to the same field.
    explicit Jahr(const char* id) : liste(fields({id}, i, r)), feld(field(id, i, r)) {}
};

// A given start year (its first four characters as a number) op the bound; the bound is made
// first, then the year is read.
template <class Grenze>
void jahrGegen(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, const Jahr& jahr, int op,
               Grenze grenze) {
    // The predicate holds when the year read and the bound stand in relation op, year first.
    pruefe(ctx, index, rule, kPersonen, [&](const IterationState& p) {
        // This guard keeps substringNumber from being called on an absent field.
        if (!holds(ctx.allPresent(p, jahr.liste))) return false;
        // grenze is invoked for each person: for nachVeranlagungszeitraum that reads
        // assessmentYear anew every time, while for vor1900 it is always the constant 1900.
        const ZRVRationalNumber g = grenze();
        // Only the first four characters count: a value beginning with 1899 reads as 1899,
        // whatever follows.
        const ZRVRationalNumber j = substringNumber(ctx, p, jahr.feld, 0, 4);
        // compareNumbers gets the year first and the bound second, so kLt means year below bound.
        return holds(MainValidatorController::compareNumbers(op, j, g));
    });
}

// kLt against 1900: 1899 fires, and 1900 passes.
void vor1900(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, const Jahr& jahr) {
    // The bound is the same constant for every person and every field.
    jahrGegen(ctx, index, rule, jahr, kLt, [] { return ZRVRationalNumber("1900"); });
}

// kGt against the assessment year: with 2018, 2019 fires while 2018 passes, so the year may equal
// the assessment year.
void nachVeranlagungszeitraum(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                              const Jahr& jahr, const varnokrules_35_0::IMetaDataValidierung& meta) {
    // The lambda captures meta by reference; it is called only inside jahrGegen, while meta is
    // still in scope.
    jahrGegen(ctx, index, rule, jahr, kGt, [&] { return assessmentYear(meta); });
}

} // namespace

// Rules 63 to 74 check the twelve fields 0125601 to 0125612 against the lower bound, and rules 75
// to 86 check the same twelve against the upper bound; each entered year must lie between 1900 and
// the assessment year, both inclusive.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_63(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_63",
                           kFehler, "303241", "0125601", "Einkünfte der unterstützten Person: Das angegebene maßgebende Kalenderjahr laut Nummer 30 der Lohnsteuerbescheinigung liegt vor dem Jahr 1900, die Jahresangabe ist daher nicht plausibel (1. Angabemöglichkeit)."};
    // Static, so built once; rule 75 builds its own Jahr for the same field.
    static const Jahr jahr{"0125601"};
    // Example: 0125601 beginning with 1875 fires here; 1900 passes.
    vor1900(ctx, index, rule, jahr);
}

// Second entry, 0125602; its upper-bound partner is rule 76.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_64(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_64",
                           kFehler, "303242", "0125602", "Einkünfte der unterstützten Person: Das angegebene maßgebende Kalenderjahr laut Nummer 30 der Lohnsteuerbescheinigung liegt vor dem Jahr 1900, die Jahresangabe ist daher nicht plausibel (2. Angabemöglichkeit)."};
    static const Jahr jahr{"0125602"};
    vor1900(ctx, index, rule, jahr);
}

// Third entry, 0125603; its upper-bound partner is rule 77.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_65(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_65",
                           kFehler, "303243", "0125603", "Einkünfte der unterstützten Person: Das angegebene maßgebende Kalenderjahr laut Nummer 30 der Lohnsteuerbescheinigung liegt vor dem Jahr 1900, die Jahresangabe ist daher nicht plausibel (3. Angabemöglichkeit)."};
    static const Jahr jahr{"0125603"};
    vor1900(ctx, index, rule, jahr);
}

// Fourth entry, 0125604; a leading 1899 fires, 1901 passes.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_66(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_66",
                           kFehler, "303244", "0125604", "Einkünfte der unterstützten Person: Das angegebene maßgebende Kalenderjahr laut Nummer 30 der Lohnsteuerbescheinigung liegt vor dem Jahr 1900, die Jahresangabe ist daher nicht plausibel (4. Angabemöglichkeit)."};
    static const Jahr jahr{"0125604"};
    vor1900(ctx, index, rule, jahr);
}

// Fifth entry, 0125605; its upper-bound partner is rule 79.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_67(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_67",
                           kFehler, "303245", "0125605", "Einkünfte der unterstützten Person: Das angegebene maßgebende Kalenderjahr laut Nummer 30 der Lohnsteuerbescheinigung liegt vor dem Jahr 1900, die Jahresangabe ist daher nicht plausibel (5. Angabemöglichkeit)."};
    static const Jahr jahr{"0125605"};
    vor1900(ctx, index, rule, jahr);
}

// Sixth entry, 0125606; its upper-bound partner is rule 80.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_68(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_68",
                           kFehler, "303246", "0125606", "Einkünfte der unterstützten Person: Das angegebene maßgebende Kalenderjahr laut Nummer 30 der Lohnsteuerbescheinigung liegt vor dem Jahr 1900, die Jahresangabe ist daher nicht plausibel (6. Angabemöglichkeit)."};
    static const Jahr jahr{"0125606"};
    vor1900(ctx, index, rule, jahr);
}

// Seventh entry, 0125607; an empty field makes the predicate false.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_69(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_69",
                           kFehler, "303247", "0125607", "Einkünfte der unterstützten Person: Das angegebene maßgebende Kalenderjahr laut Nummer 30 der Lohnsteuerbescheinigung liegt vor dem Jahr 1900, die Jahresangabe ist daher nicht plausibel (7. Angabemöglichkeit)."};
    static const Jahr jahr{"0125607"};
    vor1900(ctx, index, rule, jahr);
}

// Eighth entry, 0125608; its upper-bound partner is rule 82.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_70(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_70",
                           kFehler, "303248", "0125608", "Einkünfte der unterstützten Person: Das angegebene maßgebende Kalenderjahr laut Nummer 30 der Lohnsteuerbescheinigung liegt vor dem Jahr 1900, die Jahresangabe ist daher nicht plausibel (8. Angabemöglichkeit)."};
    static const Jahr jahr{"0125608"};
    vor1900(ctx, index, rule, jahr);
}

// Ninth entry, 0125609; its upper-bound partner is rule 83.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_71(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_71",
                           kFehler, "303249", "0125609", "Einkünfte der unterstützten Person: Das angegebene maßgebende Kalenderjahr laut Nummer 30 der Lohnsteuerbescheinigung liegt vor dem Jahr 1900, die Jahresangabe ist daher nicht plausibel (9. Angabemöglichkeit)."};
    static const Jahr jahr{"0125609"};
    vor1900(ctx, index, rule, jahr);
}

// Tenth entry, 0125610; its upper-bound partner is rule 84.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_72(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_72",
                           kFehler, "303250", "0125610", "Einkünfte der unterstützten Person: Das angegebene maßgebende Kalenderjahr laut Nummer 30 der Lohnsteuerbescheinigung liegt vor dem Jahr 1900, die Jahresangabe ist daher nicht plausibel (10. Angabemöglichkeit)."};
    static const Jahr jahr{"0125610"};
    vor1900(ctx, index, rule, jahr);
}

// Eleventh entry, 0125611; its upper-bound partner is rule 85.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_73(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_73",
                           kFehler, "303251", "0125611", "Einkünfte der unterstützten Person: Das angegebene maßgebende Kalenderjahr laut Nummer 30 der Lohnsteuerbescheinigung liegt vor dem Jahr 1900, die Jahresangabe ist daher nicht plausibel (11. Angabemöglichkeit)."};
    static const Jahr jahr{"0125611"};
    vor1900(ctx, index, rule, jahr);
}

// Twelfth and last entry of the lower-bound group, 0125612; its partner is rule 86.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_74(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_74",
                           kFehler, "303252", "0125612", "Einkünfte der unterstützten Person: Das angegebene maßgebende Kalenderjahr laut Nummer 30 der Lohnsteuerbescheinigung liegt vor dem Jahr 1900, die Jahresangabe ist daher nicht plausibel (12. Angabemöglichkeit)."};
    static const Jahr jahr{"0125612"};
    vor1900(ctx, index, rule, jahr);
}

// First entry again, 0125601, now against the assessment year; with 2018, a leading 2019 fires and
// 2018 passes.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_75(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_75",
                           kFehler, "303181", "0125601", "Einkünfte der unterstützten Person: Das maßgebende Kalenderjahr laut Nummer 30 der Lohnsteuerbescheinigung kann spätestens der Veranlagungszeitraum sein (1. Angabemöglichkeit)."};
    static const Jahr jahr{"0125601"};
    // Each call reads the assessment year from *metaAccess_ through the lambda in
    // nachVeranlagungszeitraum.
    nachVeranlagungszeitraum(ctx, index, rule, jahr, *metaAccess_);
}

// Second entry, 0125602; its lower-bound partner is rule 64.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_76(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_76",
                           kFehler, "303182", "0125602", "Einkünfte der unterstützten Person: Das maßgebende Kalenderjahr laut Nummer 30 der Lohnsteuerbescheinigung kann spätestens der Veranlagungszeitraum sein (2. Angabemöglichkeit)."};
    static const Jahr jahr{"0125602"};
    nachVeranlagungszeitraum(ctx, index, rule, jahr, *metaAccess_);
}

// Third entry, 0125603; its lower-bound partner is rule 65.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_77(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_77",
                           kFehler, "303183", "0125603", "Einkünfte der unterstützten Person: Das maßgebende Kalenderjahr laut Nummer 30 der Lohnsteuerbescheinigung kann spätestens der Veranlagungszeitraum sein (3. Angabemöglichkeit)."};
    static const Jahr jahr{"0125603"};
    nachVeranlagungszeitraum(ctx, index, rule, jahr, *metaAccess_);
}

// Fourth entry, 0125604; with assessment year 2018, a leading 2020 fires.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_78(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_78",
                           kFehler, "303184", "0125604", "Einkünfte der unterstützten Person: Das maßgebende Kalenderjahr laut Nummer 30 der Lohnsteuerbescheinigung kann spätestens der Veranlagungszeitraum sein (4. Angabemöglichkeit)."};
    static const Jahr jahr{"0125604"};
    nachVeranlagungszeitraum(ctx, index, rule, jahr, *metaAccess_);
}

// Fifth entry, 0125605; its lower-bound partner is rule 67.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_79(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_79",
                           kFehler, "303185", "0125605", "Einkünfte der unterstützten Person: Das maßgebende Kalenderjahr laut Nummer 30 der Lohnsteuerbescheinigung kann spätestens der Veranlagungszeitraum sein (5. Angabemöglichkeit)."};
    static const Jahr jahr{"0125605"};
    nachVeranlagungszeitraum(ctx, index, rule, jahr, *metaAccess_);
}

// Sixth entry, 0125606; its lower-bound partner is rule 68.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_80(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_80",
                           kFehler, "303186", "0125606", "Einkünfte der unterstützten Person: Das maßgebende Kalenderjahr laut Nummer 30 der Lohnsteuerbescheinigung kann spätestens der Veranlagungszeitraum sein (6. Angabemöglichkeit)."};
    static const Jahr jahr{"0125606"};
    nachVeranlagungszeitraum(ctx, index, rule, jahr, *metaAccess_);
}

// Seventh entry, 0125607; a year equal to the assessment year passes, because kGt is strict.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_81(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_81",
                           kFehler, "303187", "0125607", "Einkünfte der unterstützten Person: Das maßgebende Kalenderjahr laut Nummer 30 der Lohnsteuerbescheinigung kann spätestens der Veranlagungszeitraum sein (7. Angabemöglichkeit)."};
    static const Jahr jahr{"0125607"};
    nachVeranlagungszeitraum(ctx, index, rule, jahr, *metaAccess_);
}

// Eighth entry, 0125608; its lower-bound partner is rule 70.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_82(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_82",
                           kFehler, "303188", "0125608", "Einkünfte der unterstützten Person: Das maßgebende Kalenderjahr laut Nummer 30 der Lohnsteuerbescheinigung kann spätestens der Veranlagungszeitraum sein (8. Angabemöglichkeit)."};
    static const Jahr jahr{"0125608"};
    nachVeranlagungszeitraum(ctx, index, rule, jahr, *metaAccess_);
}

// Ninth entry, 0125609; its lower-bound partner is rule 71.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_83(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_83",
                           kFehler, "303189", "0125609", "Einkünfte der unterstützten Person: Das maßgebende Kalenderjahr laut Nummer 30 der Lohnsteuerbescheinigung kann spätestens der Veranlagungszeitraum sein (9. Angabemöglichkeit)."};
    static const Jahr jahr{"0125609"};
    nachVeranlagungszeitraum(ctx, index, rule, jahr, *metaAccess_);
}

// Tenth entry, 0125610; its lower-bound partner is rule 72.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_84(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_84",
                           kFehler, "303190", "0125610", "Einkünfte der unterstützten Person: Das maßgebende Kalenderjahr laut Nummer 30 der Lohnsteuerbescheinigung kann spätestens der Veranlagungszeitraum sein (10. Angabemöglichkeit)."};
    static const Jahr jahr{"0125610"};
    nachVeranlagungszeitraum(ctx, index, rule, jahr, *metaAccess_);
}

// Eleventh entry, 0125611; its lower-bound partner is rule 73.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_85(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_85",
                           kFehler, "303191", "0125611", "Einkünfte der unterstützten Person: Das maßgebende Kalenderjahr laut Nummer 30 der Lohnsteuerbescheinigung kann spätestens der Veranlagungszeitraum sein (11. Angabemöglichkeit)."};
    static const Jahr jahr{"0125611"};
    nachVeranlagungszeitraum(ctx, index, rule, jahr, *metaAccess_);
}

// Twelfth entry, 0125612, the last of the upper-bound group; its lower-bound partner is rule 74.
void R_quor_10_2018::EinkuenfteDerUnterstuetztenPerson_86(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/ESt1A_U/Einkuenfte_und_Bezuege_der_unterstuetzten_Person/EinkuenfteDerUnterstuetztenPerson_86",
                           kFehler, "303192", "0125612", "Einkünfte der unterstützten Person: Das maßgebende Kalenderjahr laut Nummer 30 der Lohnsteuerbescheinigung kann spätestens der Veranlagungszeitraum sein (12. Angabemöglichkeit)."};
    static const Jahr jahr{"0125612"};
    nachVeranlagungszeitraum(ctx, index, rule, jahr, *metaAccess_);
}

} // namespace quor_10_2018
