// Validity of the disability and survivors' documents of person A and person B, the degree of
// disability when walking impairment is stated, and person-B entries without a person B.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"

namespace quor_10_2018 {

using namespace kit;

namespace {

// One document of one person: valid from, valid until, valid without limit.
struct Dokument {
    // Each list is built from the field ids given to the constructor. bisUndUnbefristet holds the
    // end field and the no-limit field together, so one presence call on it answers "both",
    // "either" or "neither", depending on whether allPresent, anyPresent or nonePresent is used.
    List von, bis, bisUndUnbefristet;
    // The end field as a single identifier template. It is needed because substringNumber reads
    // part of one field's value rather than testing a list.
    RtIdentifierTemplate bisFeld;
    // Arguments are the start, end and no-limit field ids, in that order. Each of the four
    // documents below is built as its own static copy in every rule that checks it, so changing
    // one document's ids means editing all four functions that use that triple.
    Dokument(const char* v, const char* b, const char* u)
        : von(fields({v})), bis(fields({b})), bisUndUnbefristet(fields({b, u})), bisFeld(field(b)) {}
};

// A start without an end and without the no-limit mark.
void vonOhneBis(MainValidatorController& ctx, const Rule& rule, const Dokument& d) {
    // The rule is declared before the visit, the same order the other single-point helpers in this
    // file keep.
    declare(ctx, rule);
    // onePoint gives a single iteration point, so the document is checked once per call rather
    // than per row.
    visit(ctx, onePoint(), rule, [&](const IterationState& p) {
        // Fires when the start is given and neither the end nor the no-limit mark is. A start with
        // only the no-limit mark, or with only the end, does not fire.
        return holds(ctx.allPresent(p, d.von)) && holds(ctx.nonePresent(p, d.bisUndUnbefristet));
    });
}

// An end or the no-limit mark without a start; the rows differ in which test comes first.
enum class ErsterTest { KeinVon, BisOderUnbefristet };
// Example: an end without a start makes both tests hold and the rule fires. The same happens with
// the no-limit mark alone, or with end and mark together, as long as the start is missing.
void bisOhneVon(MainValidatorController& ctx, const Rule& rule, const Dokument& d, ErsterTest erster) {
    declare(ctx, rule);
    visit(ctx, onePoint(), rule, [&](const IterationState& p) {
        if (erster == ErsterTest::KeinVon)
            return holds(ctx.nonePresent(p, d.von)) && holds(ctx.anyPresent(p, d.bisUndUnbefristet));
        // Both branches give the same truth value for the same input. The enum only decides which
        // presence test runs first, and because && stops at the first false result, the second
        // test is skipped when the first fails. Rule _2 passes KeinVon and every other caller
        // passes BisOderUnbefristet.
        return holds(ctx.anyPresent(p, d.bisUndUnbefristet)) && holds(ctx.nonePresent(p, d.von));
    });
}

// An end together with the no-limit mark.
void bisUndUnbefristet(MainValidatorController& ctx, const Rule& rule, const Dokument& d) {
    declare(ctx, rule);
    // Only the combination fires; an end alone or the mark alone passes here. If the start is also
    // missing, bisOhneVon for the same document fires as well.
    visit(ctx, onePoint(), rule, [&](const IterationState& p) { return holds(ctx.allPresent(p, d.bisUndUnbefristet)); });
}

// An end (MM.JJ) in a year before the assessment year.
void endeVorVeranlagungszeitraum(MainValidatorController& ctx, const Rule& rule, const Dokument& d,
                                 const varnokrules_35_0::IMetaDataValidierung& meta) {
    // The metadata arrives by reference from the caller, which dereferences metaAccess_ to supply
    // it.
    declare(ctx, rule);
    visit(ctx, onePoint(), rule, [&](const IterationState& p) {
        // The end's presence is tested first, so the year is only read from an end that is
        // actually there. The two-digit year part of the MM.JJ value is lifted by adding 2000: an
        // end of 06.17 gives 17 + 2000 = 2017, which is less than an assessment year of 2018, so
        // the rule fires. An end of 12.18 gives 2018 and does not fire, since kLt is strict. Every
        // year part is read as 20JJ.
        return holds(ctx.allPresent(p, d.bis)) &&
               holds(ctx.compareNumbers(kLt, substringNumber(ctx, p, d.bisFeld, 3, 5) + ZRVRationalNumber("2000"),
                                        assessmentYear(meta)));
    });
}

// Walking impairment stated, the degree of disability not.
struct Gehbehinderung {
    // gehbehindert holds the walking-impairment field and grad the degree-of-disability field,
    // each as a one-field list.
    List gehbehindert, grad;
    Gehbehinderung(const char* g, const char* d) : gehbehindert(fields({g})), grad(fields({d})) {}
};
// Fires when the impairment field is present and the degree field is absent. A degree without the
// impairment statement passes.
void gehbehindertOhneGrad(MainValidatorController& ctx, const Rule& rule, const Gehbehinderung& g) {
    declare(ctx, rule);
    visit(ctx, onePoint(), rule, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, g.gehbehindert)) && holds(ctx.nonePresent(p, g.grad));
    });
}

} // namespace

// The incoming index vector is ignored; the check runs at one point.
void R_quor_10_2018::BehindertenundHinterbliebenenDokumente_101100045(MainValidatorController& ctx,
                                                                      const std::vector<int>&) {
    // The Rule and the two lists below are function-local statics, built on the first call and
    // reused on every later one.
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/BehindertenundHinterbliebenenDokumente_101100045", kFehler,
                           "101100045", "0100801", "Es handelt sich um eine Einzelveranlagung, es wurden jedoch für die Ehefrau / Person B Eintragungen zur Behinderung vorgenommen."};
    declare(ctx, rule);
        // The first name of person B serves as the marker for whether a person B is entered at
        // all.
        static const List vornameB = fields({"0100801"});
    // Thirteen fields. They include the start, end and no-limit fields of both person-B documents
    // used by rules _7 to _12, and the impairment and degree fields read by rule _47.
    static const List eintraegeB = fields({"0109305", "0109306", "0109307", "0109808", "0109804", "0109806", "0109807",
                                           "0109406", "0109407", "0109408", "0109411", "0106301", "0106302"});
    visit(ctx, onePoint(), rule, [&](const IterationState& p) {
        // Fires when the first name is empty and at least one of the thirteen entries is filled.
        // With a first name present, the rule never fires, whatever else is entered.
        return holds(ctx.nonePresent(p, vornameB)) && holds(ctx.anyPresent(p, eintraegeB));
    });
}

void R_quor_10_2018::BehindertenundHinterbliebenenDokumente_1(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/BehindertenundHinterbliebenenDokumente_1", kFehler, "7420", "0109101", "Es wurde das Datum angegeben, ab dem der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist. Bitte geben Sie auch an, bis wann der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist oder setzen Sie gegebenenfalls das Feld 'unbefristet gültig' (steuerpflichtige Person / Ehemann / Person A, Angaben für behinderte Menschen und Hinterbliebene)."};
    // Person A's first document: start 0109101, end 0109102, no-limit 0109103, shared with rules
    // _2, _3 and ab08_1.
    static const Dokument dokument{"0109101", "0109102", "0109103"};
    vonOhneBis(ctx, rule, dokument);
}

void R_quor_10_2018::BehindertenundHinterbliebenenDokumente_2(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/BehindertenundHinterbliebenenDokumente_2", kFehler, "7421", "0109101", "Es wurde das Datum angegeben, bis zu dem der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist oder erklärt, dass dieser unbefristet gültig ist. Bitte geben Sie auch an, ab wann der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist (steuerpflichtige Person / Ehemann / Person A, Angaben für behinderte Menschen und Hinterbliebene)."};
    static const Dokument dokument{"0109101", "0109102", "0109103"};
    // This is the only caller that tests the missing start first.
    bisOhneVon(ctx, rule, dokument, ErsterTest::KeinVon);
}

void R_quor_10_2018::BehindertenundHinterbliebenenDokumente_3(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/BehindertenundHinterbliebenenDokumente_3", kFehler, "7422", "0109102", "Es wurde das Datum angegeben, bis zu dem der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist, gleichzeitig wurde aber auch das Feld 'unbefristet gültig' gesetzt (steuerpflichtige Person / Ehemann / Person A, Angaben für behinderte Menschen und Hinterbliebene)."};
    static const Dokument dokument{"0109101", "0109102", "0109103"};
    // For the same entries, this rule can fire together with _2 when the start is also missing.
    bisUndUnbefristet(ctx, rule, dokument);
}

void R_quor_10_2018::BehindertenundHinterbliebenenDokumente_ab08_1(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/BehindertenundHinterbliebenenDokumente_ab08_1", kFehler, "7444", "0109102", "Die Gültigkeit des Ausweises / des Rentenbescheids / der Bescheinigung endete vor dem Veranlagungszeitraum (steuerpflichtige Person / Ehemann / Person A, Angaben für behinderte Menschen und Hinterbliebene)."};
    static const Dokument dokument{"0109101", "0109102", "0109103"};
    // *metaAccess_ is dereferenced here, so the member must point to metadata before this rule
    // runs; the same holds for ab08_2 to ab08_4.
    endeVorVeranlagungszeitraum(ctx, rule, dokument, *metaAccess_);
}

void R_quor_10_2018::BehindertenundHinterbliebenenDokumente_4(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/BehindertenundHinterbliebenenDokumente_4", kFehler, "7423", "0109208", "Es wurde das Datum angegeben, ab dem der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist. Bitte geben Sie auch an, bis wann der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist oder setzen Sie gegebenenfalls das Feld 'unbefristet gültig' (steuerpflichtige Person / Ehemann / Person A, Angaben für Hinterbliebene)."};
    // Person A's second document: start 0109208, end 0109209, no-limit 0109210, shared with rules
    // _5, _6 and ab08_2.
    static const Dokument dokument{"0109208", "0109209", "0109210"};
    vonOhneBis(ctx, rule, dokument);
}

void R_quor_10_2018::BehindertenundHinterbliebenenDokumente_5(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/BehindertenundHinterbliebenenDokumente_5", kFehler, "7424", "0109208", "Es wurde das Datum angegeben bis zu dem der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist oder erklärt, dass dieser unbefristet gültig ist. Bitte geben Sie auch an, ab wann der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist (steuerpflichtige Person / Ehemann / Person A, Angaben für Hinterbliebene)."};
    static const Dokument dokument{"0109208", "0109209", "0109210"};
    bisOhneVon(ctx, rule, dokument, ErsterTest::BisOderUnbefristet);
}

void R_quor_10_2018::BehindertenundHinterbliebenenDokumente_6(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/BehindertenundHinterbliebenenDokumente_6", kFehler, "7425", "0109209", "Es wurde das Datum angegeben, bis zu dem der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist, gleichzeitig wurde aber auch das Feld 'unbefristet gültig' gesetzt (steuerpflichtige Person / Ehemann / Person A, Angaben für Hinterbliebene)."};
    static const Dokument dokument{"0109208", "0109209", "0109210"};
    bisUndUnbefristet(ctx, rule, dokument);
}

void R_quor_10_2018::BehindertenundHinterbliebenenDokumente_ab08_2(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/BehindertenundHinterbliebenenDokumente_ab08_2", kFehler, "7448", "0109209", "Die Gültigkeit des Ausweises / des Rentenbescheids / der Bescheinigung endete vor dem Veranlagungszeitraum (steuerpflichtige Person / Ehemann / Person A, Angaben für Hinterbliebene)."};
    static const Dokument dokument{"0109208", "0109209", "0109210"};
    endeVorVeranlagungszeitraum(ctx, rule, dokument, *metaAccess_);
}

void R_quor_10_2018::BehindertenundHinterbliebenenDokumente_7(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/BehindertenundHinterbliebenenDokumente_7", kFehler, "7430", "0109305", "Es wurde das Datum angegeben, ab dem der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist. Bitte geben Sie auch an, bis wann der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist oder setzen Sie gegebenenfalls das Feld 'unbefristet gültig' (Ehefrau / Person B, Angaben für behinderte Menschen und Hinterbliebene)."};
    // Person B's first document, 0109305 to 0109307, shared with rules _8, _9 and ab08_3.
    static const Dokument dokument{"0109305", "0109306", "0109307"};
    vonOhneBis(ctx, rule, dokument);
}

void R_quor_10_2018::BehindertenundHinterbliebenenDokumente_8(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/BehindertenundHinterbliebenenDokumente_8", kFehler, "7431", "0109305", "Es wurde das Datum angegeben, bis zu dem der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist oder erklärt, dass dieser unbefristet gültig ist. Bitte geben Sie auch an, ab wann der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist (Ehefrau / Person B, Angaben für behinderte Menschen und Hinterbliebene)."};
    static const Dokument dokument{"0109305", "0109306", "0109307"};
    bisOhneVon(ctx, rule, dokument, ErsterTest::BisOderUnbefristet);
}

void R_quor_10_2018::BehindertenundHinterbliebenenDokumente_9(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/BehindertenundHinterbliebenenDokumente_9", kFehler, "7432", "0109306", "Es wurde das Datum angegeben, bis zu dem der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist, gleichzeitig wurde aber auch das Feld 'unbefristet gültig' gesetzt (Ehefrau / Person B, Angaben für behinderte Menschen und Hinterbliebene)."};
    static const Dokument dokument{"0109305", "0109306", "0109307"};
    bisUndUnbefristet(ctx, rule, dokument);
}

void R_quor_10_2018::BehindertenundHinterbliebenenDokumente_ab08_3(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/BehindertenundHinterbliebenenDokumente_ab08_3", kFehler, "7454", "0109306", "Die Gültigkeit des Ausweises / des Rentenbescheids / der Bescheinigung endete vor dem Veranlagungszeitraum (Ehefrau / Person B, Angaben für behinderte Menschen und Hinterbliebene)."};
    static const Dokument dokument{"0109305", "0109306", "0109307"};
    endeVorVeranlagungszeitraum(ctx, rule, dokument, *metaAccess_);
}

void R_quor_10_2018::BehindertenundHinterbliebenenDokumente_10(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/BehindertenundHinterbliebenenDokumente_10", kFehler, "7433", "0109406", "Es wurde das Datum angegeben, ab dem der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist. Bitte geben Sie auch an, bis wann der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist oder setzen Sie gegebenenfalls das Feld 'unbefristet gültig' (Ehefrau / Person B, Angaben für Hinterbliebene)."};
    // Person B's second document, 0109406 to 0109408, shared with rules _11, _12 and ab08_4.
    static const Dokument dokument{"0109406", "0109407", "0109408"};
    vonOhneBis(ctx, rule, dokument);
}

void R_quor_10_2018::BehindertenundHinterbliebenenDokumente_11(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/BehindertenundHinterbliebenenDokumente_11", kFehler, "7434", "0109406", "Es wurde das Datum angegeben bis zu dem der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist oder erklärt, dass dieser unbefristet gültig ist. Bitte geben Sie auch an, ab wann der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist (Ehefrau / Person B, Angaben für Hinterbliebene)."};
    static const Dokument dokument{"0109406", "0109407", "0109408"};
    bisOhneVon(ctx, rule, dokument, ErsterTest::BisOderUnbefristet);
}

void R_quor_10_2018::BehindertenundHinterbliebenenDokumente_12(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/BehindertenundHinterbliebenenDokumente_12", kFehler, "7435", "0109407", "Es wurde das Datum angegeben, bis zu dem der Ausweis / der Rentenbescheid / die Bescheinigung gültig ist, gleichzeitig wurde aber auch das Feld 'unbefristet gültig' gesetzt (Ehefrau / Person B, Angaben für Hinterbliebene)."};
    static const Dokument dokument{"0109406", "0109407", "0109408"};
    bisUndUnbefristet(ctx, rule, dokument);
}

void R_quor_10_2018::BehindertenundHinterbliebenenDokumente_ab08_4(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/BehindertenundHinterbliebenenDokumente_ab08_4", kFehler, "7458", "0109407", "Die Gültigkeit des Ausweises / des Rentenbescheids / der Bescheinigung endete vor dem Veranlagungszeitraum (Ehefrau / Person B, Angaben für Hinterbliebene)."};
    static const Dokument dokument{"0109406", "0109407", "0109408"};
    endeVorVeranlagungszeitraum(ctx, rule, dokument, *metaAccess_);
}

void R_quor_10_2018::BehindertenundHinterbliebenenErwerbstaetigkeitsminderung_46(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/BehindertenundHinterbliebenenErwerbstaetigkeitsminderung_46", kFehler, "46", "0109708", "Es wurde angegeben, dass die steuerpflichtige Person / der Ehemann / Person A geh- und stehbehindert ist. Bitte geben Sie hierzu auch den Grad der Behinderung an."};
    // Person A: impairment field 0109707, degree field 0109708.
    static const Gehbehinderung angaben{"0109707", "0109708"};
    gehbehindertOhneGrad(ctx, rule, angaben);
}

void R_quor_10_2018::BehindertenundHinterbliebenenErwerbstaetigkeitsminderung_47(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Aussergewoehnliche_Belastungen/BehindertenundHinterbliebenenErwerbstaetigkeitsminderung_47", kFehler, "47", "0109808", "Es wurde angegeben, dass die Ehefrau / Person B geh- und stehbehindert ist. Bitte geben Sie hierzu auch den Grad der Behinderung an."};
    // Person B: impairment field 0109807, degree field 0109808. Both ids are also among the
    // person-B entries of rule 101100045.
    static const Gehbehinderung angaben{"0109807", "0109808"};
    gehbehindertOhneGrad(ctx, rule, angaben);
}

} // namespace quor_10_2018
