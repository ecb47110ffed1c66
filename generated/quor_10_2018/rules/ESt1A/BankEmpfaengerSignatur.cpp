// Bank details, the employee savings bonus, a recipient of the assessment notice other than
// the taxpayer, and the statements that go with an electronically signed declaration.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"

namespace quor_10_2018 {

using namespace kit;

namespace {

// The country code "DE" inside a bank field: two characters of the field compared with "DE".
struct Laenderkennung {
    // Single-field list for the presence test. The substring is read only after this field is
    // known to be present.
    List feld;
    // Template that makeIdentifier turns into the concrete identifier for the current point before
    // getSubstring reads it.
    RtIdentifierTemplate feldTemplate;
    // Start offset for getSubstring. The call sites pass 0,2 for the first two characters and 4,6
    // for the fifth and sixth, so von counts from zero.
    int von;
    // End offset, one past the last character read, as the pairs 0,2 and 4,6 show.
    int bis;
    // Operator handed to compareString. With kEq the rule holds when the characters are "DE"; with
    // kNe it holds when they are anything else.
    int op;
    Laenderkennung(const char* id, int from, int to, int oper)
        : feld(fields({id})), feldTemplate(field(id)), von(from), bis(to), op(oper) {}
};
// Shared body of the three country-code rules. It declares the rule, visits the single point, and
// holds when the field is present and its characters from von to bis compare to "DE" under op. The
// presence test comes first, so an absent field never reaches getSubstring.
void laenderkennung(MainValidatorController& ctx, const Rule& rule, const Laenderkennung& k) {
    declare(ctx, rule);
    visit(ctx, onePoint(), rule, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, k.feld)) &&
               holds(MainValidatorController::compareString(
                   k.op, ctx.getSubstring(ctx.makeIdentifier(p, k.feldTemplate), k.von, k.bis), "DE"));
    });
}

} // namespace

// Holds when the domestic IBAN and the BIC field are both filled; the message ties this BIC field
// to a foreign institution.
void R_quor_10_2018::Regel_ESt1A_2017_101100100(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/Regel_ESt1A_2017_101100100", kFehler, "101100100", "0102102", "Es wurden gemeinsam Angaben zur IBAN eines inländischen Geldinstituts sowie zum BIC eines ausländischen Geldinstituts gemacht."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List ibanInlandBicAusland = fields({"0102102", "0102201"});
    visit(ctx, space, rule, [&](const IterationState& p) { return holds(ctx.allPresent(p, ibanInlandBicAusland)); });
}

// Applies severalPresent to the domestic and the foreign IBAN field, because only one bank
// connection may be given.
void R_quor_10_2018::Regel_ESt1A_2017_101100104(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/Regel_ESt1A_2017_101100104", kFehler, "101100104", "0102102", "Es wurde sowohl eine Bankverbindung bei einem inländischen als auch bei einem ausländischen Geldinstitut angegeben. Es ist jedoch nur eine Angabe zulässig."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List ibans = fields({"0102102", "0102603"});
    visit(ctx, space, rule, [&](const IterationState& p) { return holds(ctx.severalPresent(p, ibans)); });
}

void R_quor_10_2018::Regel_ESt1A_2017_101100103(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/Regel_ESt1A_2017_101100103", kFehler, "101100103", "0102603", "Es wurde die IBAN eines ausländischen Geldinstitutes angegeben, die jedoch mit \"DE\" beginnt."};
    // Declared static, so its list and template are built on the first call and reused afterwards.
    // Offsets 0 to 2 take the first two characters of the foreign IBAN, and kEq makes a foreign
    // IBAN that starts with DE hold.
    static const Laenderkennung ibanAusland{"0102603", 0, 2, kEq};
    laenderkennung(ctx, rule, ibanAusland);
}

void R_quor_10_2018::Regel_ESt1A_2017_101100108(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/Regel_ESt1A_2017_101100108", kFehler, "101100108", "0102102", "Es wurde eine inländische IBAN eingegeben, die nicht mit \"DE\" beginnt."};
    // Inverse of the foreign case: with kNe, a domestic IBAN holds whenever its first two
    // characters differ from DE, for example one starting with AT.
    static const Laenderkennung ibanInland{"0102102", 0, 2, kNe};
    laenderkennung(ctx, rule, ibanInland);
}

void R_quor_10_2018::Regel_ESt1A_2017_101100105(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/Regel_ESt1A_2017_101100105", kFehler, "101100105", "0102201", "Es wurde der BIC eines ausländischen Geldinstitutes angegeben, der jedoch an den Stellen 5 und 6 \"DE\" enthält."};
    // Offsets 4 to 6 pick the fifth and sixth characters of the BIC, the positions the message
    // names.
    static const Laenderkennung bicAusland{"0102201", 4, 6, kEq};
    laenderkennung(ctx, rule, bicAusland);
}

// Holds when the request field 0100002 is set but neither per-person field is filled. Filling
// either per-person field is enough to clear it.
void R_quor_10_2018::Regel_ESt1A_2018_101100144(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/Regel_ESt1A_2018_101100144", kFehler, "101100144", "0100002", "Es wurde angegeben, dass die Einkommensteuererklärung den Antrag auf Festsetzung der Arbeitnehmer-Sparzulage umfasst. Es wurde jedoch nicht angegeben, dass für alle vom Anbieter übermittelten elektronischen Vermögensbildungsbescheinigungen die Festsetzung der Arbeitnehmer-Sparzulage beantragt wird."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List antrag = fields({"0100002"});
    static const List antragProPerson = fields({"0109109", "0109110"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, antrag)) && holds(ctx.nonePresent(p, antragProPerson));
    });
}

void R_quor_10_2018::Steuerbescheidempfaenger_101100042(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/Steuerbescheidempfaenger_101100042", kFehler, "101100042", "0102103", "Die Verwendung von Zustell-Kennnummern ist für Steuernummern aus Rheinland-Pfalz nicht möglich, da von der Finanzverwaltung Rheinland-Pfalz keine Zustell-Kennnummern vergeben werden."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const RtIdentifierTemplate finanzamt = field("Bundesfinanzamtsnummer");
    static const List zustellnummer = fields({"0102103"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        // The first two characters of Bundesfinanzamtsnummer are read as a number and must equal
        // 27. Only when they do is the delivery-number field consulted, and the rule holds if that
        // field is present.
        return holds(ctx.compareNumbers(kEq, substringNumber(ctx, p, finanzamt, 0, 2), ZRVRationalNumber("27"))) &&
               holds(ctx.allPresent(p, zustellnummer));
    });
}

void R_quor_10_2018::Steuerbescheidempfaenger_101100056(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/Steuerbescheidempfaenger_101100056", kFehler, "101100056", "0101801", "Die abweichende Adresse, an die der Steuerbescheid gesandt werden soll, ist unvollständig."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List adresse =
        fields({"0101801", "0101901", "0103702", "0103805", "0103806", "0103902", "0102502", "0102503"});
    static const List nameUndOrt = fields({"0101801", "0101901", "0102502", "0102503"});
    static const List strasseOderPostfach = fields({"0103702", "0103902"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Holds when any of the eight address fields is filled and either the name-and-place group
        // is only partly present or both street and PO box are missing. Example: all four name and
        // place fields filled with neither street nor PO box still holds, through the second
        // branch.
        return holds(ctx.anyPresent(p, adresse)) &&
               (holds(ctx.partlyPresent(p, nameUndOrt)) || holds(ctx.nonePresent(p, strasseOderPostfach)));
    });
}

void R_quor_10_2018::Steuerbescheidempfaenger_101100057(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/Steuerbescheidempfaenger_101100057", kFehler, "101100057", "0103902", "Bei der abweichenden Adresse, an die der Steuerbescheid gesandt werden soll, dürfen Straße (Straße, Hausnummer, Hausnummerzusatz) und Postfach nicht gemeinsam angegeben werden."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List strasse = fields({"0103702", "0103805", "0103806"});
    static const List postfach = fields({"0103902"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Any of street, house number or suffix, given together with the PO box, makes the
        // predicate hold.
        return holds(ctx.anyPresent(p, strasse)) && holds(ctx.allPresent(p, postfach));
    });
}

void R_quor_10_2018::Steuerbescheidempfaenger_101100058(MainValidatorController& ctx, const std::vector<int>&) {
    // The limit of 25 characters includes separators, so the raw lengths get smaller bounds.
    // Street and house number need one separator, which leaves 24; with a suffix there are two
    // separators, which leaves 23.
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/Steuerbescheidempfaenger_101100058", kFehler, "101100058", "0103702", "Die Gesamtlänge aus Straße, Hausnummer und Hausnummerzusatz darf (einschließlich Trennzeichen) 25 Stellen nicht übersteigen."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List strasseHausnummer = fields({"0103702", "0103805"});
    static const List zusatz = fields({"0103806"});
    static const List strasseHausnummerZusatz = fields({"0103702", "0103805", "0103806"});
    static const RtIdentifierTemplate strasse = field("0103702");
    static const RtIdentifierTemplate hausnummer = field("0103805");
    static const RtIdentifierTemplate hausnummerzusatz = field("0103806");
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Branch without suffix. Example: a street of 20 and a house number of 5 characters give
        // 25 > 24, which is 26 with the separator, so the predicate holds.
        return (holds(ctx.allPresent(p, strasseHausnummer)) && holds(ctx.nonePresent(p, zusatz)) &&
                holds(ctx.compareNumbers(kGt, ctx.getLength(p, strasse) + ctx.getLength(p, hausnummer),
                                         ZRVRationalNumber("24")))) ||
               (holds(ctx.allPresent(p, strasseHausnummerZusatz)) &&
                holds(ctx.compareNumbers(kGt,
                                         ctx.getLength(p, strasse) + ctx.getLength(p, hausnummer) +
                                             ctx.getLength(p, hausnummerzusatz),
                                         ZRVRationalNumber("23"))));
    });
}

void R_quor_10_2018::Steuerbescheidempfaenger_101100059(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/Steuerbescheidempfaenger_101100059", kFehler, "101100059", "0103805", "Bei der abweichenden Adresse, an die der Steuerbescheid gesandt werden soll, ist die Angabe eines Hausnummerzusatzes nur möglich, wenn auch eine Hausnummer angegeben wurde."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List zusatz = fields({"0103806"});
    static const List hausnummer = fields({"0103805"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Holds when a house-number suffix is filled but the house number itself is empty.
        return holds(ctx.allPresent(p, zusatz)) && holds(ctx.nonePresent(p, hausnummer));
    });
}

// The three signature rules work as a set. This one requires a statement about receipts when the
// declaration is signed. The next forbids such a statement without the signed flag, and the third
// forbids both receipt statements at once.
void R_quor_10_2018::elektronischeSignatur_1(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/elektronischeSignatur_1", kFehler, "200000", "0100013", "Die Steuererklärung wird elektronisch signiert. Bitte treffen Sie eine Aussage, ob noch Belege eingereicht werden."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List signiert = fields({"0100013"});
    static const List belege = fields({"0100012", "0100014"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, signiert)) && holds(ctx.nonePresent(p, belege));
    });
}

void R_quor_10_2018::elektronischeSignatur_2(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/elektronischeSignatur_2", kFehler, "200010", "0100013", "Es wurde eine Aussage getroffen, ob Belege im Fall der elektronischen Signatur nachgereicht werden. Das Feld \"Diese Steuererklärung wurde digital signiert\" wurde jedoch nicht gesetzt."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List belege = fields({"0100014", "0100012"});
    static const List signiert = fields({"0100013"});
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Either receipts field alone is enough, as long as the signed flag 0100013 is empty.
        return holds(ctx.anyPresent(p, belege)) && holds(ctx.nonePresent(p, signiert));
    });
}

void R_quor_10_2018::elektronischeSignatur_3(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/ESt1A/Allgemeine_Angaben/elektronischeSignatur_3", kFehler, "200020", "0100012", "Es wurde angegeben, dass die Belege im Fall der elektronischen Signatur nachgereicht werden. Gleichzeitig wurde jedoch angegeben, dass keine Belege nachgereicht werden."};
    declare(ctx, rule);
    const IterationSpace space = onePoint();
    static const List beideBelegangaben = fields({"0100012", "0100014"});
    // Holds only when both receipts fields are filled; either one alone passes this rule.
    visit(ctx, space, rule, [&](const IterationState& p) { return holds(ctx.allPresent(p, beideBelegangaben)); });
}

} // namespace quor_10_2018
