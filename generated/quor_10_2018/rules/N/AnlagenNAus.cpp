// The declared number of foreign-employment supplements (N-AUS) of each person against the
// supplements the declaration holds: person A's under form N_AUS_EM, person B's under N_AUS_EF.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"

namespace quor_10_2018 {

using namespace kit;

namespace {

// One person: the instance of form N and the form of the person's supplements.
struct AnzahlAnlagen {
    // The instance of form N the checks are confined to: 1 for person A, 2 for person B; it also
    // fills the instance slot of anzahlFeld.
    int person;
    // Group name handed to groupInstancePresent, groupAbsent and getGroupInstanceCount; the
    // pointer is kept, so the string must outlive the struct, as the literals passed by the rule
    // functions do.
    const char* anlage;
    RtIdentifierTemplate anzahlFeld;
    // Must stay declared after anzahlFeld: members are initialised in declaration order, so anzahl
    // is built from an already constructed anzahlFeld, and swapping the two declarations would
    // read it before it exists.
    List anzahl;
    AnzahlAnlagen(int n, const char* form)
        : person(n), anlage(form), anzahlFeld(field("0202400", n, 1)), anzahl(list({anzahlFeld})) {}
};

// A number is declared, supplements are present, and their count differs from the number.
void anzahlWeichtAb(MainValidatorController& ctx, const Rule& rule, const AnzahlAnlagen& a) {
    // The caller's index is not used, unlike the rules that go through anlageN: the space is fixed
    // to the person's instance and row 1, so each call checks that one person.
    declare(ctx, rule);
    const IterationSpace space = kit::space(ctx, only(a.person), only(1));
    visit(ctx, space, rule, [&](const IterationState& p) {
        // Fires only when supplements exist, which leaves the case with none to keineAnlage;
        // example: a declared 2 with three supplements present fires, a declared 2 with two does
        // not.
        return holds(ctx.allPresent(p, a.anzahl)) && holds(groupInstancePresent(ctx, p, a.anlage, 0)) &&
               holds(ctx.compareNumbers(kNe, ctx.getNumber(p, a.anzahlFeld),
                                        ctx.getGroupInstanceCount(a.anlage, kKeinUsb)));
    });
}

// A number is declared and no supplement of the person is present.
void keineAnlage(MainValidatorController& ctx, const Rule& rule, const AnzahlAnlagen& a) {
    declare(ctx, rule);
    const IterationSpace space = kit::space(ctx, only(a.person), only(1));
    visit(ctx, space, rule, [&](const IterationState& p) {
        // With supplements present anzahlWeichtAb compares the count; with none, this test fires
        // for any declared number.
        return holds(ctx.allPresent(p, a.anzahl)) && holds(groupAbsent(ctx, p, a.anlage, 0));
    });
}

} // namespace

// The index parameter is unnamed because anzahlWeichtAb builds its own space; the function-local
// statics are built on the first call and reused afterwards.
void R_quor_10_2018::Anzahl_N_AUS_100200027_EM(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Anzahl_N_AUS_100200027_EM", kFehler, "100200027", "0202400",
                           "Die auf der Anlage N angegebene Anzahl der beigefügten Anlagen N-AUS weicht von der tatsächlich elektronisch erklärten Anzahl der Anlagen N-AUS ab. Bitte überprüfen Sie Ihre Angaben ($#LfdNr.AnlageNBez$)."};
    static const AnzahlAnlagen personA{1, "N_AUS_EM"};
    anzahlWeichtAb(ctx, rule, personA);
}

void R_quor_10_2018::Anzahl_N_AUS_100200028_EF(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Anzahl_N_AUS_100200028_EF", kFehler, "100200028", "0202400",
                           "Die auf der Anlage N angegebene Anzahl der beigefügten Anlagen N-AUS weicht von der tatsächlich elektronisch erklärten Anzahl der Anlagen N-AUS ab. Bitte überprüfen Sie Ihre Angaben ($#LfdNr.AnlageNBez$)."};
    static const AnzahlAnlagen personB{2, "N_AUS_EF"};
    anzahlWeichtAb(ctx, rule, personB);
}

// Same person and form as rule 100200027, but the test for no supplement at all.
void R_quor_10_2018::Anzahl_N_AUS_100200029_EM(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Anzahl_N_AUS_100200029_EM", kFehler, "100200029", "0202400",
                           "Auf der Anlage N wurde erklärt, dass mindestens eine Anlage N-AUS beigefügt wurde. Es wurde aber keine Anlage N-AUS abgegeben ($#LfdNr.AnlageNBez$)."};
    static const AnzahlAnlagen personA{1, "N_AUS_EM"};
    keineAnlage(ctx, rule, personA);
}

void R_quor_10_2018::Anzahl_N_AUS_100200030_EF(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Anzahl_N_AUS_100200030_EF", kFehler, "100200030", "0202400",
                           "Auf der Anlage N wurde erklärt, dass mindestens eine Anlage N-AUS beigefügt wurde. Es wurde aber keine Anlage N-AUS abgegeben ($#LfdNr.AnlageNBez$)."};
    static const AnzahlAnlagen personB{2, "N_AUS_EF"};
    keineAnlage(ctx, rule, personB);
}

} // namespace quor_10_2018
