// Remuneration of members of parliament on the other-income supplement SO, per person and for up
// to two remunerations (rows 1 and 2): the amounts and the answer on the entitlement to old-age
// provision, pension payments and lump sums with their base and start year, the months of
// payment, the start year between 1900 and the assessment year, pension payments and lump sums
// against the receipts, and a second remuneration while the first is empty. Every rule walks the
// rows 1..min(R, 2) of instance 1; person B's fields are person A's plus 1.

#include <initializer_list>
#include <string>
#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/SO/AnlageSO.h"

namespace quor_10_2018 {

using namespace kit;
using namespace anlage_so;

namespace {

// Every rule passes this to jeZeile as its row limit, so each rule checks this many remunerations
// per person. The field lists below do not depend on it, so only this value changes when the
// number of remunerations changes.
constexpr int kBezuege = 2;  // remunerations per person

// The fields of one person's remunerations, each at the point's row.
struct Abgeordneter {
    // Each person's lists are built once in the constructor and only read afterwards, because
    // personA and personB hand them out as const references. A list is a group handed to a
    // presence test, such as allOf, noneOf, anyPresent or getSumme. The single
    // RtIdentifierTemplate fields are separate because getNumber and getDate read one field, not a
    // group.
    List anwartschaft;           // line 22: entitlement to old-age provision answered
    // This group overlaps einnahmen, sterbegeld and verguetung. A row with any one of those
    // amounts counts as having an amount for the entitlement rules.
    List betraege;               // lines 14, 19, 20: receipts, lump sums, remuneration for several years
    List beschreibung;           // line 20: description of the remuneration for several years
    List verguetung;             // line 20: its amount
    List versorgung;             // line 15: pension payments in the receipts
    List einnahmen;              // line 14: receipts
    List bemessungsgrundlage;    // line 16: base of the pension allowance
    List beginnjahr;             // line 17: year the pension began
    List sterbegeld;             // line 19: lump sums in the receipts
    List versorgungInVerguetung; // line 21: pension payments in the remuneration for several years
    List monate;                 // line 18: first and last month paid
    // These are the two halves of monate kept as one-field lists. The date rules test each half's
    // presence on its own before they read it.
    List ersterMonat, letzterMonat;
    List versorgungUndSterbegeld;  // lines 15 and 19
    List bezug;                  // the eleven fields that make a remuneration, for the gap test
    // These are the fields that are read for their values, not only tested for presence. They hold
    // the receipts for the sum comparison, the start year for the year bounds and the two months
    // for the date order.
    RtIdentifierTemplate einnahmenFeld, beginnjahrFeld, ersterMonatFeld, letzterMonatFeld;

    // `d` is 0 for person A and 1 for person B.
    explicit Abgeordneter(int d)
        : anwartschaft(ids({"0312207"}, d)), betraege(ids({"0305501", "0312001", "0312201"}, d)),
          beschreibung(ids({"0312005"}, d)), verguetung(ids({"0312201"}, d)), versorgung(ids({"0305601"}, d)),
          einnahmen(ids({"0305501"}, d)), bemessungsgrundlage(ids({"0311801"}, d)), beginnjahr(ids({"0311701"}, d)),
          sterbegeld(ids({"0312001"}, d)), versorgungInVerguetung(ids({"0312301"}, d)),
          monate(ids({"0311901", "0312101"}, d)), ersterMonat(ids({"0311901"}, d)), letzterMonat(ids({"0312101"}, d)),
          versorgungUndSterbegeld(ids({"0305601", "0312001"}, d)),
          bezug(ids({"0305501", "0305601", "0311801", "0311701", "0311901", "0312101", "0312001", "0312201", "0312301",
                     "0312207", "0312105"},
                    d)),
          einnahmenFeld(einzeln("0305501", d)), beginnjahrFeld(einzeln("0311701", d)),
          ersterMonatFeld(einzeln("0311901", d)), letzterMonatFeld(einzeln("0312101", d)) {}

private:
    // Person A's id raised by `d`.
    static std::string person(const char* id, int d) {
        // The person-A id is copied, so the caller's literal is never touched.
        std::string s(id);
        // Only the last character moves. With d = 0 the id is unchanged. With d = 1, "0305501"
        // becomes "0305502" and "0312207" becomes "0312208", which are the ids the person-B rules
        // cite.
        s.back() = static_cast<char>(s.back() + d);
        return s;
    }
    // Turns a person-A id into this person's field template. The other two arguments go to field
    // as they stand and are the same for every id in the file.
    static RtIdentifierTemplate einzeln(const char* id, int d) { return field(person(id, d), 1, r); }
    static List ids(std::initializer_list<const char*> personA, int d) {
        // The builder is sized to the number of ids given. Ids are added in argument order, so
        // monate holds the first month before the last.
        VectorBuilder<RtIdentifierTemplate> b(static_cast<int>(personA.size()));
        // Every id in the group gets the same person offset d, so a group never mixes the two
        // persons' fields.
        for (const char* id : personA) b.add(einzeln(id, d));
        return b.build();
    }
};

// Built on the first call and then shared by every person-A rule for the rest of the run. C++
// guarantees a single initialization of a function-local static, even when several threads make
// the first call together.
const Abgeordneter& personA() {
    static const Abgeordneter a(0);
    return a;
}

// Same as personA, but with offset 1, so every field id here is person A's plus one in its last
// character.
const Abgeordneter& personB() {
    static const Abgeordneter b(1);
    return b;
}

// Lets each helper below pass a lambda over IterationState without repeating the row limit. The
// lambdas capture ctx and the person by reference, and both outlive this call.
template <class Condition>
void jeBezug(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, Condition&& condition) {
    jeZeile(ctx, index, rule, kBezuege, condition);
}

// The entitlement answered, none of the three amounts.
void anwartschaftOhneBetrag(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                            const Abgeordneter& a) {
    // This is the mirror of betragOhneAnwartschaft. Together they require the entitlement answer
    // and at least one amount in a row either together or not at all. A row with neither passes
    // both rules.
    jeZeile(ctx, index, rule, kBezuege, present(ctx, allOf(a.anwartschaft), noneOf(a.betraege)));
}

// One of the three amounts, the entitlement not answered.
void betragOhneAnwartschaft(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                            const Abgeordneter& a) {
    jeBezug(ctx, index, rule, [&](const IterationState& p) {
        // The && stops at the first false, so anyPresent is only asked when the entitlement is
        // missing. For example, an amount of 100 with no entitlement answer makes the condition
        // true, and that row is reported.
        return holds(ctx.nonePresent(p, a.anwartschaft)) && holds(ctx.anyPresent(p, a.betraege));
    });
}

// Pension payments without the base of the allowance or without the start year.
void versorgungOhneGrundlage(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                             const Abgeordneter& a) {
    jeBezug(ctx, index, rule, [&](const IterationState& p) {
        // The row is reported when the pension payments are present and at least one of base or
        // start year is missing. For example, pension 500 with a base but no start year is
        // reported. Pension with both base and start year passes.
        return holds(ctx.allPresent(p, a.versorgung)) &&
               (holds(ctx.nonePresent(p, a.bemessungsgrundlage)) || holds(ctx.nonePresent(p, a.beginnjahr)));
    });
}

// A month of payment without the start year.
void monatOhneBeginnjahr(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                         const Abgeordneter& a) {
    jeBezug(ctx, index, rule, [&](const IterationState& p) {
        // Either month is enough. A row with only the last month and no start year is therefore
        // reported here, and also by the last-without-first rule of the same person.
        return holds(ctx.anyPresent(p, a.monate)) && holds(ctx.nonePresent(p, a.beginnjahr));
    });
}

// The last month before the first (the first month's date is read first).
void letzterVorErstemMonat(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                           const Abgeordneter& a) {
    jeBezug(ctx, index, rule, [&](const IterationState& p) {
        // Both months must be present before any date is read. A half-filled pair returns false
        // here, so this rule stays silent and the presence rules on the month pair report it
        // instead.
        if (!holds(ctx.allPresent(p, a.ersterMonat)) || !holds(ctx.allPresent(p, a.letzterMonat))) return false;
        const ZRVDate erster = ctx.getDate(p, a.ersterMonatFeld);
        // The comparison is strict, so equal months pass. If the first month is May and the last
        // is March, last < first holds and the row is reported. May and May is not reported.
        return holds(ctx.compareDates(kLt, ctx.getDate(p, a.letzterMonatFeld), erster));
    });
}

// The start year, read from the first four characters of its text, `op` the bound.
void beginnjahrAusserhalb(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                          const Abgeordneter& a, int op, const ZRVRationalNumber& grenze) {
    jeBezug(ctx, index, rule, [&](const IterationState& p) {
        // The year is tested only when present, and only the first four characters of its text are
        // turned into a number. With op kLt and bound 1900, "1899" is reported and "1900" passes.
        // With kGt and an assessment year Y, Y passes and Y + 1 is reported.
        return holds(ctx.allPresent(p, a.beginnjahr)) &&
               holds(ctx.compareNumbers(op, substringNumber(ctx, p, a.beginnjahrFeld, 0, 4), grenze));
    });
}

// Pension payments and lump sums together above the receipts (the receipts read first).
void versorgungUeberEinnahmen(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                              const Abgeordneter& a) {
    jeBezug(ctx, index, rule, [&](const IterationState& p) {
        // There is nothing to compare without receipts, or without at least one of pension
        // payments and lump sums. A row with receipts but neither of the other two returns false
        // before any value is read.
        if (!holds(ctx.allPresent(p, a.einnahmen)) || !holds(ctx.anyPresent(p, a.versorgungUndSterbegeld)))
            return false;
        const ZRVRationalNumber einnahmen = ctx.getNumber(p, a.einnahmenFeld);
        // The comparison is strict. For example, receipts 1000 with pension 700 and lump sums 400
        // give a sum of 1100, which is above 1000, so the row is reported. A sum of exactly 1000
        // passes.
        return holds(ctx.compareNumbers(kGt, ctx.getSumme(p, a.versorgungUndSterbegeld), einnahmen));
    });
}

// Entries of the second remuneration while the first holds none.
void zweiterOhneErstenBezug(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                            const Abgeordneter& a) {
    // The gap test sees only the eleven ids in bezug. A field added to a remuneration must also be
    // added to bezug, or this rule will not count it when deciding whether a row is empty.
    jeBezug(ctx, index, rule, [&](const IterationState& p) { return holds(ctx.rowAfterEmptyRow(p, a.bezug)); });
}

// Parsed from its text once, on the first call, and then shared by both lower-bound rules.
const ZRVRationalNumber& jahr1900() {
    static const ZRVRationalNumber j("1900");
    return j;
}

} // namespace

// ---- The entitlement answer and the amounts -------------------------------------------------

void R_quor_10_2018::SO_Abgeordnetenbezuege_101300001(MainValidatorController& ctx, const std::vector<int>& index) {
    // Each rule's data is built once, on the rule's first call. The person-A rule cites person A's
    // entitlement field, and its person-B twin cites the same id plus one.
    static const Rule rule{"/SO/Abgeordnetenbezuege/Steuerpflichtige_Person_Ehemann/SO_Abgeordnetenbezuege_101300001", kFehler, "101300001", "0312207",
                           "Bei den Abgeordnetenbezügen wurden Angaben zu einer Anwartschaft auf Altersversorgung gemacht, es wurden jedoch weder steuerpflichtige Einnahmen ohne Vergütung für mehrere Jahre, Sterbegeld, Kapitalauszahlungen / Abfindungen und Nachzahlungen von Versorgungsbezügen noch Vergütungen für mehrere Jahre erklärt ($#1$. Bezug steuerpflichtige Person / Ehemann / Person A)."};
    // This passes only when the entitlement and the amounts agree. Its mirror, rule 101300005,
    // reports the opposite case.
    anwartschaftOhneBetrag(ctx, index, rule, personA());
}

void R_quor_10_2018::SO_Abgeordnetenbezuege_101300003(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/SO/Abgeordnetenbezuege/Ehefrau/SO_Abgeordnetenbezuege_101300003", kFehler, "101300003", "0312208",
                           "Bei den Abgeordnetenbezügen wurden Angaben zu einer Anwartschaft auf Altersversorgung gemacht, es wurden jedoch weder steuerpflichtige Einnahmen ohne Vergütung für mehrere Jahre, Sterbegeld, Kapitalauszahlungen / Abfindungen und Nachzahlungen von Versorgungsbezügen noch Vergütungen für mehrere Jahre erklärt ($#1$. Bezug Ehefrau / Person B)."};
    anwartschaftOhneBetrag(ctx, index, rule, personB());
}

void R_quor_10_2018::SO_Abgeordnetenbezuege_101300005(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/SO/Abgeordnetenbezuege/Steuerpflichtige_Person_Ehemann/SO_Abgeordnetenbezuege_101300005", kFehler, "101300005", "0312207",
                           "Bei den Abgeordnetenbezügen wurden steuerpflichtige Einnahmen ohne Vergütung für mehrere Jahre, Sterbegeld, Kapitalauszahlungen / Abfindungen und Nachzahlungen von Versorgungsbezügen oder Vergütungen für mehrere Jahre erklärt, es wurden aber keine Angaben zu einer Anwartschaft auf Altersversorgung gemacht ($#1$. Bezug steuerpflichtige Person / Ehemann / Person A)."};
    betragOhneAnwartschaft(ctx, index, rule, personA());
}

void R_quor_10_2018::SO_Abgeordnetenbezuege_101300007(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/SO/Abgeordnetenbezuege/Ehefrau/SO_Abgeordnetenbezuege_101300007", kFehler, "101300007", "0312208",
                           "Bei den Abgeordnetenbezügen wurden steuerpflichtige Einnahmen ohne Vergütung für mehrere Jahre, Sterbegeld, Kapitalauszahlungen / Abfindungen und Nachzahlungen von Versorgungsbezügen oder Vergütungen für mehrere Jahre erklärt, es wurden aber keine Angaben zu einer Anwartschaft auf Altersversorgung gemacht ($#1$. Bezug Ehefrau / Person B)."};
    betragOhneAnwartschaft(ctx, index, rule, personB());
}

void R_quor_10_2018::SO_Abgeordnetenbezuege_101300009(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/SO/Abgeordnetenbezuege/Steuerpflichtige_Person_Ehemann/SO_Abgeordnetenbezuege_101300009", kFehler, "101300009", "0312005",
                           "Bei den Abgeordnetenbezügen wurde der Beschreibungstext für die Vergütungen für mehrere Jahre angegeben, die Höhe der Vergütungen wurde jedoch nicht erklärt ($#1$. Bezug steuerpflichtige Person / Ehemann / Person A)."};
    // This is the presence test written inline instead of through a helper. A description without
    // its amount is reported. The amount is also one of the three in betraege, so the same missing
    // amount can affect the entitlement rules.
    jeZeile(ctx, index, rule, kBezuege, present(ctx, allOf(personA().beschreibung), noneOf(personA().verguetung)));
}

void R_quor_10_2018::SO_Abgeordnetenbezuege_101300010(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/SO/Abgeordnetenbezuege/Ehefrau/SO_Abgeordnetenbezuege_101300010", kFehler, "101300010", "0312006",
                           "Bei den Abgeordnetenbezügen wurde der Beschreibungstext für die Vergütungen für mehrere Jahre angegeben, die Höhe der Vergütungen wurde jedoch nicht erklärt ($#1$. Bezug Ehefrau / Person B)."};
    jeZeile(ctx, index, rule, kBezuege, present(ctx, allOf(personB().beschreibung), noneOf(personB().verguetung)));
}

// ---- Pension payments, lump sums and their prerequisites ------------------------------------

void R_quor_10_2018::SO_Abgeordnetenbezuege_31(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/SO/Abgeordnetenbezuege/Steuerpflichtige_Person_Ehemann/SO_Abgeordnetenbezuege_31", kFehler, "200", "0305601",
                           "Es wurden keine Abgeordnetenbezüge angegeben, obwohl Versorgungsbezüge dazu da sind. Gegebenenfalls sind die Abgeordnetenbezüge mit dem Wert 0 zu erklären ($#1$. Bezug steuerpflichtige Person / Ehemann / Person A)."};
    // The row is reported when pension payments are given without receipts. If the base or start
    // year is also missing, rule 41 reports the same row as well.
    jeZeile(ctx, index, rule, kBezuege, present(ctx, allOf(personA().versorgung), noneOf(personA().einnahmen)));
}

void R_quor_10_2018::SO_Abgeordnetenbezuege_33(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/SO/Abgeordnetenbezuege/Ehefrau/SO_Abgeordnetenbezuege_33", kFehler, "210", "0305602",
                           "Es wurden keine Abgeordnetenbezüge angegeben, obwohl Versorgungsbezüge dazu da sind. Gegebenenfalls sind die Abgeordnetenbezüge mit dem Wert 0 zu erklären ($#1$. Bezug Ehefrau / Person B)."};
    jeZeile(ctx, index, rule, kBezuege, present(ctx, allOf(personB().versorgung), noneOf(personB().einnahmen)));
}

void R_quor_10_2018::SO_Abgeordnetenbezuege_41(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/SO/Abgeordnetenbezuege/Steuerpflichtige_Person_Ehemann/SO_Abgeordnetenbezuege_41", kFehler, "202", "0305601",
                           "Bei den Abgeordnetenbezügen wurden die in den steuerpflichtigen Einnahmen ohne Vergütungen für mehrere Jahre enthaltenen Versorgungsbezüge angegeben, hierzu müssen auch die Bemessungsgrundlage für den Versorgungsfreibetrag und das maßgebende Kalenderjahr des Versorgungsbeginns angegeben werden ($#1$. Bezug steuerpflichtige Person / Ehemann / Person A)."};
    // The pension payments need both the base and the start year. The helper reports the row if
    // either one is missing.
    versorgungOhneGrundlage(ctx, index, rule, personA());
}

void R_quor_10_2018::SO_Abgeordnetenbezuege_43(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/SO/Abgeordnetenbezuege/Ehefrau/SO_Abgeordnetenbezuege_43", kFehler, "206", "0305602",
                           "Bei den Abgeordnetenbezügen wurden die in den steuerpflichtigen Einnahmen ohne Vergütungen für mehrere Jahre enthaltenen Versorgungsbezüge angegeben, hierzu müssen auch die Bemessungsgrundlage für den Versorgungsfreibetrag und das maßgebende Kalenderjahr des Versorgungsbeginns angegeben werden ($#1$. Bezug Ehefrau / Person B)."};
    versorgungOhneGrundlage(ctx, index, rule, personB());
}

void R_quor_10_2018::SO_Abgeordnetenbezuege_45(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/SO/Abgeordnetenbezuege/Steuerpflichtige_Person_Ehemann/SO_Abgeordnetenbezuege_45", kFehler, "130935", "0312001",
                           "Bei den Abgeordnetenbezügen wurde das in den steuerpflichtigen Einnahmen ohne Vergütungen für mehrere Jahre enthaltene Sterbegeld, Kapitalauszahlungen / Abfindungen und Nachzahlungen von Versorgungsbezügen angegeben, hierzu ist auch das maßgebende Kalenderjahr des Versorgungsbeginns zu erklären ($#1$. Bezug steuerpflichtige Person / Ehemann / Person A)."};
    // Lump sums need only the start year here, not the base of the allowance. This is unlike the
    // pension payments in the receipts.
    jeZeile(ctx, index, rule, kBezuege, present(ctx, allOf(personA().sterbegeld), noneOf(personA().beginnjahr)));
}

void R_quor_10_2018::SO_Abgeordnetenbezuege_47(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/SO/Abgeordnetenbezuege/Ehefrau/SO_Abgeordnetenbezuege_47", kFehler, "130937", "0312002",
                           "Bei den Abgeordnetenbezügen wurde das in den steuerpflichtigen Einnahmen ohne Vergütungen für mehrere Jahre enthaltene Sterbegeld, Kapitalauszahlungen / Abfindungen und Nachzahlungen von Versorgungsbezügen angegeben, hierzu ist auch das maßgebende Kalenderjahr des Versorgungsbeginns zu erklären ($#1$. Bezug Ehefrau / Person B)."};
    jeZeile(ctx, index, rule, kBezuege, present(ctx, allOf(personB().sterbegeld), noneOf(personB().beginnjahr)));
}

void R_quor_10_2018::SO_Abgeordnetenbezuege_73(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/SO/Abgeordnetenbezuege/Steuerpflichtige_Person_Ehemann/SO_Abgeordnetenbezuege_73", kFehler, "225", "0312001",
                           "Bei den Abgeordnetenbezügen wurde das in den steuerpflichtigen Einnahmen ohne Vergütungen für mehrere Jahre enthaltene Sterbegeld, die Kapitalauszahlungen / Abfindungen und Nachzahlungen von Versorgungsbezügen angegeben, die steuerpflichtigen Einnahmen ohne Vergütungen für mehrere Jahre wurden jedoch nicht erklärt ($#1$. Bezug steuerpflichtige Person / Ehemann / Person A)."};
    // Lump sums are reported without receipts. In that case the sum comparison of rule 77 stays
    // silent, because its guard requires the receipts to be present.
    jeZeile(ctx, index, rule, kBezuege, present(ctx, allOf(personA().sterbegeld), noneOf(personA().einnahmen)));
}

void R_quor_10_2018::SO_Abgeordnetenbezuege_75(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/SO/Abgeordnetenbezuege/Ehefrau/SO_Abgeordnetenbezuege_75", kFehler, "227", "0312002",
                           "Bei den Abgeordnetenbezügen wurde das in den steuerpflichtigen Einnahmen ohne Vergütungen für mehrere Jahre enthaltene Sterbegeld, die Kapitalauszahlungen / Abfindungen und Nachzahlungen von Versorgungsbezügen angegeben, die steuerpflichtigen Einnahmen ohne Vergütungen für mehrere Jahre wurden jedoch nicht erklärt ($#1$. Bezug Ehefrau / Person B)."};
    jeZeile(ctx, index, rule, kBezuege, present(ctx, allOf(personB().sterbegeld), noneOf(personB().einnahmen)));
}

void R_quor_10_2018::SO_Abgeordnetenbezuege_81(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/SO/Abgeordnetenbezuege/Steuerpflichtige_Person_Ehemann/SO_Abgeordnetenbezuege_81", kFehler, "215", "0312301",
                           "Bei den Abgeordnetenbezügen wurden die in den Vergütungen für mehrere Jahre enthaltenen Versorgungsbezüge angegeben, die Vergütungen für mehrere Jahre wurden jedoch nicht erklärt ($#1$. Bezug steuerpflichtige Person / Ehemann / Person A)."};
    // This checks pension payments inside the remuneration for several years against that
    // remuneration's own amount, not against the receipts.
    jeZeile(ctx, index, rule, kBezuege,
            present(ctx, allOf(personA().versorgungInVerguetung), noneOf(personA().verguetung)));
}

void R_quor_10_2018::SO_Abgeordnetenbezuege_83(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/SO/Abgeordnetenbezuege/Ehefrau/SO_Abgeordnetenbezuege_83", kFehler, "217", "0312302",
                           "Bei den Abgeordnetenbezügen wurden die in den Vergütungen für mehrere Jahre enthaltenen Versorgungsbezüge angegeben, die Vergütungen für mehrere Jahre wurden jedoch nicht erklärt ($#1$. Bezug Ehefrau / Person B)."};
    jeZeile(ctx, index, rule, kBezuege,
            present(ctx, allOf(personB().versorgungInVerguetung), noneOf(personB().verguetung)));
}

void R_quor_10_2018::SO_Abgeordnetenbezuege_93(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/SO/Abgeordnetenbezuege/Steuerpflichtige_Person_Ehemann/SO_Abgeordnetenbezuege_93", kFehler, "130915", "0312301",
                           "Bei den Abgeordnetenbezügen wurden in den Vergütungen für mehrere Jahre enthaltene Versorgungsbezüge angegeben, hierzu muss auch das maßgebende Kalenderjahr des Versorgungsbeginns erklärt werden ($#1$. Bezug steuerpflichtige Person / Ehemann / Person A)."};
    // The same pension field is checked only against the start year. No base is demanded for
    // pension payments inside the remuneration for several years.
    jeZeile(ctx, index, rule, kBezuege,
            present(ctx, allOf(personA().versorgungInVerguetung), noneOf(personA().beginnjahr)));
}

void R_quor_10_2018::SO_Abgeordnetenbezuege_95(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/SO/Abgeordnetenbezuege/Ehefrau/SO_Abgeordnetenbezuege_95", kFehler, "130917", "0312302",
                           "Bei den Abgeordnetenbezügen wurden in den Vergütungen für mehrere Jahre enthaltene Versorgungsbezüge angegeben, hierzu muss auch das maßgebende Kalenderjahr des Versorgungsbeginns erklärt werden ($#1$. Bezug Ehefrau / Person B)."};
    jeZeile(ctx, index, rule, kBezuege,
            present(ctx, allOf(personB().versorgungInVerguetung), noneOf(personB().beginnjahr)));
}

// ---- The months of payment ----------------------------------------------------------------------

void R_quor_10_2018::SO_Abgeordnetenbezuege_49(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/SO/Abgeordnetenbezuege/Steuerpflichtige_Person_Ehemann/SO_Abgeordnetenbezuege_49", kFehler, "130921", "0311901",
                           "Bei den Abgeordnetenbezügen wurde der erste und / oder der letzte Monat angegeben, für den Versorgungsbezüge gezahlt wurden, nicht aber das maßgebende Kalenderjahr des Versorgungsbeginns ($#1$. Bezug steuerpflichtige Person / Ehemann / Person A)."};
    // Any month without a start year is reported, whichever of the two months is given.
    monatOhneBeginnjahr(ctx, index, rule, personA());
}

void R_quor_10_2018::SO_Abgeordnetenbezuege_51(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/SO/Abgeordnetenbezuege/Ehefrau/SO_Abgeordnetenbezuege_51", kFehler, "130931", "0311902",
                           "Bei den Abgeordnetenbezügen wurde der erste und / oder der letzte Monat angegeben, für den Versorgungsbezüge gezahlt wurden, nicht aber das maßgebende Kalenderjahr des Versorgungsbeginns ($#1$. Bezug Ehefrau / Person B)."};
    monatOhneBeginnjahr(ctx, index, rule, personB());
}

void R_quor_10_2018::SO_Abgeordnetenbezuege_65(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/SO/Abgeordnetenbezuege/Steuerpflichtige_Person_Ehemann/SO_Abgeordnetenbezuege_65", kFehler, "130941", "0311901",
                           "Bei den Abgeordnetenbezügen müssen der erste und der letzte Monat für den Versorgungsbezüge gezahlt wurden, gemeinsam angegeben werden ($#1$. Bezug steuerpflichtige Person / Ehemann / Person A)."};
    // Only the month pair is tested here. The start year and the order of the months are checked
    // by the neighbouring rules.
    jeZeile(ctx, index, rule, kBezuege, present(ctx, partlyOf(personA().monate)));
}

void R_quor_10_2018::SO_Abgeordnetenbezuege_67(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/SO/Abgeordnetenbezuege/Ehefrau/SO_Abgeordnetenbezuege_67", kFehler, "130951", "0311902",
                           "Bei den Abgeordnetenbezügen müssen der erste und der letzte Monat für den Versorgungsbezüge gezahlt wurden, gemeinsam angegeben werden ($#1$. Bezug Ehefrau / Person B)."};
    jeZeile(ctx, index, rule, kBezuege, present(ctx, partlyOf(personB().monate)));
}

void R_quor_10_2018::SO_Abgeordnetenbezuege_69(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/SO/Abgeordnetenbezuege/Steuerpflichtige_Person_Ehemann/SO_Abgeordnetenbezuege_69", kFehler, "525", "0311901",
                           "Der bei den Abgeordnetenbezügen angegebene letzte Monat für den Versorgungsbezüge gezahlt wurden liegt vor dem ersten Monat für den Versorgungsbezüge gezahlt wurden ($#1$. Bezug steuerpflichtige Person / Ehemann / Person A)."};
    // The date comparison runs only when both months are present. Missing halves are left to the
    // presence rules.
    letzterVorErstemMonat(ctx, index, rule, personA());
}

void R_quor_10_2018::SO_Abgeordnetenbezuege_71(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/SO/Abgeordnetenbezuege/Ehefrau/SO_Abgeordnetenbezuege_71", kFehler, "527", "0311902",
                           "Der bei den Abgeordnetenbezügen angegebene letzte Monat für den Versorgungsbezüge gezahlt wurden liegt vor dem ersten Monat für den Versorgungsbezüge gezahlt wurden ($#1$. Bezug Ehefrau / Person B)."};
    letzterVorErstemMonat(ctx, index, rule, personB());
}

void R_quor_10_2018::SO_Abgeordnetenbezuege_85(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/SO/Abgeordnetenbezuege/Steuerpflichtige_Person_Ehemann/SO_Abgeordnetenbezuege_85", kFehler, "251", "0312101",
                           "Bei den Abgeordnetenbezügen wurde das Ende des Versorgungsbezugs angegeben, nicht aber der Beginn des Versorgungsbezugs. Der Beginn des Versorgungsbezugs muss zusammen mit dem Betrag und der Bemessungsgrundlage für den Versorgungsfreibetrag erklärt werden ($#1$. Bezug steuerpflichtige Person / Ehemann / Person A)."};
    // The last month is reported without the first. For such a row, the date-order rule 69 stays
    // silent because its guard fails.
    jeZeile(ctx, index, rule, kBezuege, present(ctx, allOf(personA().letzterMonat), noneOf(personA().ersterMonat)));
}

void R_quor_10_2018::SO_Abgeordnetenbezuege_87(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/SO/Abgeordnetenbezuege/Ehefrau/SO_Abgeordnetenbezuege_87", kFehler, "253", "0312102",
                           "Bei den Abgeordnetenbezügen wurde das Ende des Versorgungsbezugs angegeben, nicht aber der Beginn des Versorgungsbezugs. Der Beginn des Versorgungsbezugs muss zusammen mit dem Betrag und der Bemessungsgrundlage für den Versorgungsfreibetrag erklärt werden ($#1$. Bezug Ehefrau / Person B)."};
    jeZeile(ctx, index, rule, kBezuege, present(ctx, allOf(personB().letzterMonat), noneOf(personB().ersterMonat)));
}

// ---- The start year ---------------------------------------------------------------------------

void R_quor_10_2018::SO_Abgeordnetenbezuege_53(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/SO/Abgeordnetenbezuege/Steuerpflichtige_Person_Ehemann/SO_Abgeordnetenbezuege_53", kFehler, "130981", "0311701",
                           "Das bei den Abgeordnetenbezügen angegebene maßgebende Kalenderjahr des Versorgungsbeginns liegt vor dem Jahr 1900, die Jahresangabe ist daher nicht plausibel ($#1$. Bezug steuerpflichtige Person / Ehemann / Person A)."};
    // The lower bound of 1900 is strict, so 1900 itself is accepted.
    beginnjahrAusserhalb(ctx, index, rule, personA(), kLt, jahr1900());
}

void R_quor_10_2018::SO_Abgeordnetenbezuege_55(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/SO/Abgeordnetenbezuege/Ehefrau/SO_Abgeordnetenbezuege_55", kFehler, "130983", "0311702",
                           "Das bei den Abgeordnetenbezügen angegebene maßgebende Kalenderjahr des Versorgungsbeginns liegt vor dem Jahr 1900, die Jahresangabe ist daher nicht plausibel ($#1$. Bezug Ehefrau / Person B)."};
    beginnjahrAusserhalb(ctx, index, rule, personB(), kLt, jahr1900());
}

void R_quor_10_2018::SO_Abgeordnetenbezuege_57(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/SO/Abgeordnetenbezuege/Steuerpflichtige_Person_Ehemann/SO_Abgeordnetenbezuege_57", kFehler, "130991", "0311701",
                           "Das bei den Abgeordnetenbezügen angegebene maßgebende Kalenderjahr des Versorgungsbeginns kann spätestens der Veranlagungszeitraum sein ($#1$. Bezug steuerpflichtige Person / Ehemann / Person A)."};
    // The bound is read through metaAccess_ on every call, not cached like jahr1900, so
    // metaAccess_ must be set before the rule runs. The assessment year itself is accepted.
    beginnjahrAusserhalb(ctx, index, rule, personA(), kGt, assessmentYear(*metaAccess_));
}

void R_quor_10_2018::SO_Abgeordnetenbezuege_59(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/SO/Abgeordnetenbezuege/Ehefrau/SO_Abgeordnetenbezuege_59", kFehler, "130993", "0311702",
                           "Das bei den Abgeordnetenbezügen angegebene maßgebende Kalenderjahr des Versorgungsbeginns kann spätestens der Veranlagungszeitraum sein ($#1$. Bezug Ehefrau / Person B)."};
    beginnjahrAusserhalb(ctx, index, rule, personB(), kGt, assessmentYear(*metaAccess_));
}

// ---- Pension payments and lump sums against the receipts; the second remuneration -------------

void R_quor_10_2018::SO_Abgeordnetenbezuege_77(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/SO/Abgeordnetenbezuege/Steuerpflichtige_Person_Ehemann/SO_Abgeordnetenbezuege_77", kFehler, "130961", "0305501",
                           "Die Summe aus den erklärten Versorgungsbezügen und dem Sterbegeld, Kapitalauszahlungen / Abfindungen und Nachzahlungen von Versorgungsbezügen übersteigt die erklärten steuerpflichtigen Einnahmen ohne Vergütungen für mehrere Jahre ($#1$. Bezug steuerpflichtige Person / Ehemann / Person A)."};
    // This runs only when the receipts and at least one of pension payments or lump sums are
    // present. The comparison uses the sum of those two fields.
    versorgungUeberEinnahmen(ctx, index, rule, personA());
}

void R_quor_10_2018::SO_Abgeordnetenbezuege_79(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/SO/Abgeordnetenbezuege/Ehefrau/SO_Abgeordnetenbezuege_79", kFehler, "130971", "0305502",
                           "Die Summe aus den erklärten Versorgungsbezügen und dem Sterbegeld, Kapitalauszahlungen / Abfindungen und Nachzahlungen von Versorgungsbezügen übersteigt die erklärten steuerpflichtigen Einnahmen ohne Vergütungen für mehrere Jahre ($#1$. Bezug Ehefrau / Person B)."};
    versorgungUeberEinnahmen(ctx, index, rule, personB());
}

void R_quor_10_2018::SO_Abgeordnetenbezuege_91(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/SO/Abgeordnetenbezuege/Steuerpflichtige_Person_Ehemann/SO_Abgeordnetenbezuege_91", kFehler, "261", "0305501",
                           "Bei den Abgeordnetenbezügen wurden Angaben zum $#1$. Bezug vorgenommen, es wurden jedoch keine Angaben zum $#1-1$. Bezug getroffen (steuerpflichtige Person / Ehemann / Person A)."};
    // The test runs over all eleven fields of each remuneration in bezug. A second remuneration
    // with any of them filled, while the first is empty, is what this rule looks for.
    zweiterOhneErstenBezug(ctx, index, rule, personA());
}

void R_quor_10_2018::SO_Abgeordnetenbezuege_92(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/SO/Abgeordnetenbezuege/Ehefrau/SO_Abgeordnetenbezuege_92", kFehler, "262", "0305502",
                           "Bei den Abgeordnetenbezügen wurden Angaben zum $#1$. Bezug vorgenommen, es wurden jedoch keine Angaben zum $#1-1$. Bezug getroffen (Ehefrau / Person B)."};
    zweiterOhneErstenBezug(ctx, index, rule, personB());
}

} // namespace quor_10_2018
