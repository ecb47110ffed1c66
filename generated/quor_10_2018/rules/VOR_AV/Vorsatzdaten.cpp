// The declaration header: the mandatory sender, period, order-number, sub-case and process
// values (once per declaration), the period against the assessment year, and the tax number
// against the kind of order number. Header values are read by their names at (1, 1).

#include <string>
#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/VOR_AV/VorAV.h"

namespace quor_10_2018 {

using namespace kit;
using namespace vor_av;

namespace {

// The kind of order number with the text it is tested for, and the tax number.
struct Ordnungsnummer {
    // Presence tests take a List and reading a value takes an RtIdentifierTemplate, so the field
    // ordNrArt is held in both forms.
    List art, steuernummer;
    RtIdentifierTemplate artFeld;
    // Held as std::string so that compareString can test it for exact equality (kEq) against the
    // field's text.
    std::string kennung;
    // explicit stops a bare const char* from turning into an Ordnungsnummer by accident. The lists
    // and the template are built from fixed field names, and only the compared text varies.
    explicit Ordnungsnummer(const char* k)
        : art(fields({"ordNrArt"})), steuernummer(fields({"StNr"})), artFeld(field("ordNrArt")), kennung(k) {}
};
// Chooses which presence test the helper applies to StNr: Fehlt reports an absent tax number,
// Angegeben reports a present one.
enum class Steuernummer { Fehlt, Angegeben };

// The kind given as `kennung` and the tax number missing or given.
void ordnungsnummer(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                    const Ordnungsnummer& o, Steuernummer steuernummer) {
    // The single point only, since header values exist once. Order matters: allPresent on ordNrArt
    // comes first, so getString never reads an absent kind. Example: ordNrArt is "S", StNr is
    // absent and the mode is Fehlt, so all three tests hold and the rule is reported.
    pruefe(ctx, index, rule, einPunkt, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, o.art)) && holds(ctx.compareString(kEq, ctx.getString(p, o.artFeld), o.kennung)) &&
               holds(steuernummer == Steuernummer::Fehlt ? ctx.nonePresent(p, o.steuernummer)
                                                         : ctx.allPresent(p, o.steuernummer));
    });
}

} // namespace

// Each mandatory-field rule below reports the single point when its one header field is absent
// (noneOf). The index vector is passed on but has no effect under einPunkt.
void R_quor_10_2018::Vorsatzdaten_AbsName_Pflichtfeld_quor(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Vorsatzdat/Vorsatzdaten/Vorsatzdaten_AbsName_Pflichtfeld_quor", kFehler, "10100", "AbsName",
                           "Der Absendername muss im Feld $AbsName@-2@1@1$ angegeben werden."};
    static const List a = fields({"AbsName"});
    // a is a function-local static, built on the first call and reused for every later
    // declaration.
    pruefe(ctx, index, rule, einPunkt, present(ctx, noneOf(a)));
}

void R_quor_10_2018::Vorsatzdaten_AbsStr_Pflichtfeld_quor(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Vorsatzdat/Vorsatzdaten/Vorsatzdaten_AbsStr_Pflichtfeld_quor", kFehler, "10110", "AbsStr",
                           "Die Straße des Absenders muss im Feld $AbsStr@-2@1@1$ angegeben werden."};
    static const List a = fields({"AbsStr"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, noneOf(a)));
}

void R_quor_10_2018::Vorsatzdaten_AbsOrt_Pflichtfeld_quor(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Vorsatzdat/Vorsatzdaten/Vorsatzdaten_AbsOrt_Pflichtfeld_quor", kFehler, "10130", "AbsOrt",
                           "Der Ort des Absenders muss im Feld $AbsOrt@-2@1@1$ angegeben werden."};
    static const List a = fields({"AbsOrt"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, noneOf(a)));
}

// Same shape for Zeitraum. Its value is further checked against the assessment year by
// Vorsatzdaten_Zeitraum_VZ.
void R_quor_10_2018::Vorsatzdaten_Zeitraum_Pflichtfeld(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Vorsatzdat/Vorsatzdaten/Vorsatzdaten_Zeitraum_Pflichtfeld", kFehler, "109000004", "Zeitraum",
                           "Der Zeitraum muss im Feld $Zeitraum@-2@1@1$ angegeben werden."};
    static const List a = fields({"Zeitraum"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, noneOf(a)));
}

// ordNrArt must be present. The two ordNrArt_* rules below then test its value against StNr.
void R_quor_10_2018::Vorsatzdaten_ordNrArt_Pflichtfeld(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Vorsatzdat/Vorsatzdaten/Vorsatzdaten_ordNrArt_Pflichtfeld", kFehler, "10423", "ordNrArt",
                           "Die Art der Ordnungsnummer muss im Feld $ordNrArt@-2@1@1$ angegeben werden."};
    static const List a = fields({"ordNrArt"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, noneOf(a)));
}

// Same shape for unterfallart, with its own rule code.
void R_quor_10_2018::Vorsatzdaten_unterfallart_Pflichtfeld_quor(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Vorsatzdat/Vorsatzdaten/Vorsatzdaten_unterfallart_Pflichtfeld_quor", kFehler, "10425", "unterfallart",
                           "Die Unterfallart muss im Feld $unterfallart@-2@1@1$ angegeben werden."};
    static const List a = fields({"unterfallart"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, noneOf(a)));
}

// Same shape for vorgang, with its own rule code.
void R_quor_10_2018::Vorsatzdaten_vorgang_Pflichtfeld(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Vorsatzdat/Vorsatzdaten/Vorsatzdaten_vorgang_Pflichtfeld", kFehler, "10427", "vorgang",
                           "Der Vorgang muss im Feld $vorgang@-2@1@1$ angegeben werden."};
    static const List a = fields({"vorgang"});
    pruefe(ctx, index, rule, einPunkt, present(ctx, noneOf(a)));
}

// Compares the number formed by the first four characters of Zeitraum (offset 0, length 4) with
// the assessment year. Example: Zeitraum begins with 2017 and the assessment year is 2018, so kNe
// holds and the rule is reported.
void R_quor_10_2018::Vorsatzdaten_Zeitraum_VZ(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Vorsatzdat/Vorsatzdaten/Vorsatzdaten_Zeitraum_VZ", kFehler, "109000005", "Zeitraum",
                           "Der Zeitraum im Feld $Zeitraum@-2@1@1$ muss dem Veranlagungsjahr entsprechen."};
    static const List zeitraum = fields({"Zeitraum"});
    static const RtIdentifierTemplate zeitraumFeld = field("Zeitraum");
    pruefe(ctx, index, rule, einPunkt, [&](const IterationState& p) {
        // An absent Zeitraum makes this rule silent. The absence itself is reported by
        // Vorsatzdaten_Zeitraum_Pflichtfeld, so the two rules never both fire on one missing
        // field.
        if (!holds(ctx.allPresent(p, zeitraum))) return false;
        // Read inside the lambda, so only once Zeitraum is present. metaAccess_ is dereferenced
        // and must point to a valid object whenever this rule runs.
        const ZRVRationalNumber jahr = assessmentYear(*metaAccess_);
        return holds(ctx.compareNumbers(kNe, substringNumber(ctx, p, zeitraumFeld, 0, 4), jahr));
    });
}

void R_quor_10_2018::Vorsatzdaten_ordNrArt_Steuernummer(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Vorsatzdat/Vorsatzdaten/Vorsatzdaten_ordNrArt_Steuernummer", kFehler, "10433", "StNr",
                           "Es wurde im Feld $ordNrArt@-2@1@1$ angegeben, dass die Steuererklärung mit einer vorhandenen Steuernummer abgegeben wird. Diese Steuernummer ist im Feld $StNr@-2@1@1$ zu erklären."};
    // Kind "S" with mode Fehlt: an order-number kind of "S" without a tax number is reported.
    static const Ordnungsnummer art{"S"};
    ordnungsnummer(ctx, index, rule, art, Steuernummer::Fehlt);
}

void R_quor_10_2018::Vorsatzdaten_ordNrArt_NeuaufnahmeStNr(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Vorsatzdat/Vorsatzdaten/Vorsatzdaten_ordNrArt_NeuaufnahmeStNr", kFehler, "10434", "StNr",
                           "Es wurde im Feld $ordNrArt@-2@1@1$ angegeben, dass bei der Steuererklärung eine sogenannte Neuaufnahme vorgenommen werden soll, da keine Steuernummer vorhanden ist. Im Feld $StNr@-2@1@1$ wurde jedoch eine Steuernummer erklärt."};
    // Kind "O" with mode Angegeben: the reverse case, where a tax number given alongside kind "O"
    // is reported. Any other kind text passes both rules.
    static const Ordnungsnummer art{"O"};
    ordnungsnummer(ctx, index, rule, art, Steuernummer::Angegeben);
}

} // namespace quor_10_2018
