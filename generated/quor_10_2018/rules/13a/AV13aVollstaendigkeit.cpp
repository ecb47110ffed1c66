// Asset list AV13a: every asset line complete, each form AV13a with its form 13a of the same number
// and the same financial year.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/13a/Familien.h"

namespace quor_10_2018 {

using namespace durchschnittssatz;

namespace {

// The begin or the end of the financial year on form AV13a and on the form 13a of the same
// number: both given and different days.
struct Wirtschaftsjahr {
    // The begin or end field of both forms in one list, so that a single allPresent call can ask
    // whether both dates are given before either is read.
    List beide;
    // Each template addresses its field at the point's instance, row 1. On the 13a side, that
    // instance is the form 13a that has the same number as the AV13a being checked.
    RtIdentifierTemplate av13a, anlage13a;
    // Built from two bare field numbers, with the AV13a field first. Each rule member keeps one in
    // a function-local static, so the templates are made on its first call only.
    Wirtschaftsjahr(const char* av, const char* a13a) : beide(felder({av, a13a})), av13a(feld(av)), anlage13a(feld(a13a)) {}
};
// Reports a form AV13a whose date in z differs from the date in the matching field of the form 13a
// with the same number. The frame, the instance range and the narrowing to the caller's index all
// come from jeFormular.
void weichtVonAnlage13aAb(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                          const Wirtschaftsjahr& z) {
    jeFormular(ctx, index, rule, [&](const IterationState& p) {
        // A missing date on either form gives no finding here, so a form that lacks one of the two
        // dates passes this check. The missing entry itself is left to the presence rules.
        if (!holds(ctx.allPresent(p, z.beide))) return false;
        const ZRVDate laut13a = ctx.getDate(p, z.anlage13a);
        const ZRVDate lautAV13a = ctx.getDate(p, z.av13a);
        // Any difference counts, whether earlier or later. AV13a 01.01.2018 against 13a 01.07.2017
        // reports; the same day on both forms does not.
        return holds(ctx.compareDates(kNe, lautAV13a, laut13a));
    });
}

} // namespace

// Reports an AV13a instance with data whose form 13a of the same number has none, for example
// AV13a number 2 filled while only form 13a number 1 exists. Unlike the other rules here, it
// builds its space by hand instead of through jeFormular.
void R_quor_10_2018::Regel_AV13a_2015_102220100(MainValidatorController& ctx, const std::vector<int>& index) {
    // Static, so the rule object is built once and the same object is handed to declare and visit
    // on every call.
    static const Rule rule{"/AV13a/Anlageverzeichnis_zur_Anlage_13a/Regel_AV13a_2015_102220100", kFehler, "102220100", "2950401",
                           "Es wurden Angaben auf der Anlage AV13a gemacht, es liegt jedoch keine Anlage 13a vor."};
    // The rule is declared before the space is narrowed. It therefore stays declared even when the
    // index lies outside the space and the method returns at the narrowing step.
    declare(ctx, rule);
    // Instances 1 to kFormulare, that is nine, and row 1 only.
    IterationSpace space = kit::space(ctx, between(1, kFormulare), only(1));
    // narrow fits the space to the caller's index. When nothing remains there is no point to
    // visit, so the method returns without a finding.
    if (!narrow(space, index)) return;
    visit(ctx, space, rule, [&](const IterationState& p) {
        // i binds to the point's instance, so both group tests look at the same number. The point
        // reports only when the AV13a instance has data and the form 13a instance has none.
        return holds(groupInstancePresent(ctx, p, "AV13a", i)) && holds(groupAbsent(ctx, p, "13a", i));
    });
}

// Begin of the financial year: field 2950401 on AV13a against 2940401 on form 13a. 2940401 is the
// same field that rule 102210108 requires on form 13a.
void R_quor_10_2018::Regel_AV13a_2018_102220031(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV13a/Anlageverzeichnis_zur_Anlage_13a/Regel_AV13a_2018_102220031", kFehler, "102220031", "2950401",
                           "Die Angaben zum Beginn des Wirtschaftsjahres auf der Anlage AV13a stimmen nicht mit den Angaben zum Beginn des Wirtschaftsjahres auf der $#0$. Anlage 13a überein."};
    // Static, so the field templates are built on the first call and reused for every later index.
    static const Wirtschaftsjahr zeile{"2950401", "2940401"};
    weichtVonAnlage13aAb(ctx, index, rule, zeile);
}

// End of the financial year: 2950402 on AV13a against 2940402 on form 13a, reported the same way
// as the begin.
void R_quor_10_2018::Regel_AV13a_2018_102220032(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV13a/Anlageverzeichnis_zur_Anlage_13a/Regel_AV13a_2018_102220032", kFehler, "102220032", "2950402",
                           "Die Angaben zum Ende des Wirtschaftsjahres auf der Anlage AV13a stimmen nicht mit den Angaben zum Ende des Wirtschaftsjahres auf der $#0$. Anlage 13a überein."};
    static const Wirtschaftsjahr zeile{"2950402", "2940402"};
    weichtVonAnlage13aAb(ctx, index, rule, zeile);
}

// Land valued under paragraph 55 (2) to (4): if any of 2950502, 2950503 and 2950505 is given while
// the end value 2950506 is empty, the rule reports. For example, 2950503 filled with 2950506 blank
// reports.
void R_quor_10_2018::Regel_AV13a_2015_102220011(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV13a/Anlageverzeichnis_zur_Anlage_13a/Regel_AV13a_2015_102220011", kFehler, "102220011", "2950506",
                           "Es wurden bei Grund und Boden (Bewertung nach § 55 Absatz 2 bis 4 EStG) der Buchwert zu Beginn des Wirtschaftsjahres, Zugänge oder Abgänge erklärt, der Buchwert am Ende des Wirtschaftsjahres wurde jedoch nicht angegeben."};
    // The total comes first, then its parts. Every asset line in this file has its end value in
    // column 06 and its parts among columns 02 to 05.
    static const TotalAndItems zeile{feld("2950506"), felder({"2950502", "2950503", "2950505"})};
    teileOhneErgebnis(ctx, index, rule, zeile);
}

// Counterpart of 102220011 on the same line: 2950506 given while all three parts are empty
// reports. Together the pair requires the end value and the parts to be both given or both empty;
// with 2950502 and 2950506 both filled, neither rule reports.
void R_quor_10_2018::Regel_AV13a_2015_102220012(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV13a/Anlageverzeichnis_zur_Anlage_13a/Regel_AV13a_2015_102220012", kFehler, "102220012", "2950506",
                           "Es wurde bei Grund und Boden (Bewertung nach § 55 Absatz 2 bis 4 EStG) der Buchwert am Ende des Wirtschaftsjahres angegeben, es wurden jedoch keine Angaben zum Buchwert zu Beginn des Wirtschaftsjahres, den Zugängen oder den Abgängen getätigt."};
    // The statement list holds only the end value. present with allOf and noneOf fires when every
    // statement field is given and none of the fields it rests on is.
    static const OhneGrundlage zeile{felder({"2950506"}), felder({"2950502", "2950503", "2950505"})};
    // jeFormular runs this combination on each instance 1 to nine in turn, so each form AV13a is
    // judged on its own fields only.
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

void R_quor_10_2018::Regel_AV13a_2015_102220013(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV13a/Anlageverzeichnis_zur_Anlage_13a/Regel_AV13a_2015_102220013", kFehler, "102220013", "2950606",
                           "Es wurden bei Bewertung mit dem höheren Teilwert (§ 55 Absatz 5 EStG) der Buchwert zu Beginn des Wirtschaftsjahres, Zugänge oder Abgänge erklärt, der Buchwert am Ende des Wirtschaftsjahres wurde jedoch nicht angegeben."};
    static const TotalAndItems zeile{feld("2950606"), felder({"2950602", "2950603", "2950605"})};
    teileOhneErgebnis(ctx, index, rule, zeile);
}

// Counterpart of 102220013: end value 2950606 given, with none of its three parts.
void R_quor_10_2018::Regel_AV13a_2015_102220014(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV13a/Anlageverzeichnis_zur_Anlage_13a/Regel_AV13a_2015_102220014", kFehler, "102220014", "2950606",
                           "Es wurde bei Grund und Boden (Bewertung mit dem höheren Teilwert nach § 55 Absatz 5 EStG) der Buchwert am Ende des Wirtschaftsjahres angegeben, es wurden jedoch keine Angaben zum Buchwert zu Beginn des Wirtschaftsjahres, den Zugängen oder den Abgängen getätigt."};
    static const OhneGrundlage zeile{felder({"2950606"}), felder({"2950602", "2950603", "2950605"})};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

void R_quor_10_2018::Regel_AV13a_2015_102220015(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV13a/Anlageverzeichnis_zur_Anlage_13a/Regel_AV13a_2015_102220015", kFehler, "102220015", "2950706",
                           "Es wurden bei Grund und Boden (Ansatz mit den Anschaffungs- / Herstellungskosten oder dem an deren Stelle tretenden Wert) der Buchwert zu Beginn des Wirtschaftsjahres, Zugänge oder Abgänge erklärt, der Buchwert am Ende des Wirtschaftsjahres wurde jedoch nicht angegeben."};
    static const TotalAndItems zeile{feld("2950706"), felder({"2950702", "2950703", "2950705"})};
    teileOhneErgebnis(ctx, index, rule, zeile);
}

// Counterpart of 102220015: 2950706 given while 2950702, 2950703 and 2950705 are all empty.
void R_quor_10_2018::Regel_AV13a_2015_102220016(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV13a/Anlageverzeichnis_zur_Anlage_13a/Regel_AV13a_2015_102220016", kFehler, "102220016", "2950706",
                           "Es wurde bei Grund und Boden (Ansatz mit den Anschaffungs- / Herstellungskosten oder dem an deren Stelle tretenden Wert) der Buchwert am Ende des Wirtschaftsjahres angegeben, es wurden jedoch keine Angaben zum Buchwert zu Beginn des Wirtschaftsjahres, den Zugängen oder den Abgängen getätigt."};
    static const OhneGrundlage zeile{felder({"2950706"}), felder({"2950702", "2950703", "2950705"})};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

void R_quor_10_2018::Regel_AV13a_2015_102220017(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV13a/Anlageverzeichnis_zur_Anlage_13a/Regel_AV13a_2015_102220017", kFehler, "102220017", "2950806",
                           "Es wurden für Aufwuchs (Stehendes Holz) der Buchwert zu Beginn des Wirtschaftsjahres, Zugänge oder Abgänge erklärt, der Buchwert am Ende des Wirtschaftsjahres wurde jedoch nicht angegeben."};
    static const TotalAndItems zeile{feld("2950806"), felder({"2950802", "2950803", "2950805"})};
    teileOhneErgebnis(ctx, index, rule, zeile);
}

// Counterpart of 102220017: 2950806 given with all three timber parts empty.
void R_quor_10_2018::Regel_AV13a_2015_102220018(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV13a/Anlageverzeichnis_zur_Anlage_13a/Regel_AV13a_2015_102220018", kFehler, "102220018", "2950806",
                           "Es wurde für Aufwuchs (Stehendes Holz) der Buchwert am Ende des Wirtschaftsjahres angegeben, es wurden jedoch keine Angaben zum Buchwert zu Beginn des Wirtschaftsjahres, den Zugängen oder den Abgängen getätigt."};
    static const OhneGrundlage zeile{felder({"2950806"}), felder({"2950802", "2950803", "2950805"})};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

void R_quor_10_2018::Regel_AV13a_2015_102220019(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV13a/Anlageverzeichnis_zur_Anlage_13a/Regel_AV13a_2015_102220019", kFehler, "102220019", "2950906",
                           "Es wurden für Aufwuchs (Dauerkulturen) der Buchwert zu Beginn des Wirtschaftsjahres, Zugänge oder Abgänge erklärt, der Buchwert am Ende des Wirtschaftsjahres wurde jedoch nicht angegeben."};
    // Four parts, columns 02 to 05, so a value in 2950904 alone also counts as a part given
    // without an end value.
    static const TotalAndItems zeile{feld("2950906"), felder({"2950902", "2950903", "2950904", "2950905"})};
    teileOhneErgebnis(ctx, index, rule, zeile);
}

// Counterpart of 102220019: 2950906 given with all four of 2950902 to 2950905 empty. A value in
// any one of them, 2950904 included, clears it.
void R_quor_10_2018::Regel_AV13a_2015_102220020(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV13a/Anlageverzeichnis_zur_Anlage_13a/Regel_AV13a_2015_102220020", kFehler, "102220020", "2950906",
                           "Es wurde für Aufwuchs (Dauerkulturen) der Buchwert am Ende des Wirtschaftsjahres angegeben, es wurden jedoch keine Angaben zum Buchwert zu Beginn des Wirtschaftsjahres, den Zugängen oder den Abgängen getätigt."};
    static const OhneGrundlage zeile{felder({"2950906"}), felder({"2950902", "2950903", "2950904", "2950905"})};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

void R_quor_10_2018::Regel_AV13a_2015_102220021(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV13a/Anlageverzeichnis_zur_Anlage_13a/Regel_AV13a_2015_102220021", kFehler, "102220021", "2951006",
                           "Es wurden für Gebäude (Wirtschaftsgebäude) der Buchwert zu Beginn des Wirtschaftsjahres, Zugänge, Absetzung für Abnutzung oder Abgänge erklärt, der Buchwert am Ende des Wirtschaftsjahres wurde jedoch nicht angegeben."};
    static const TotalAndItems zeile{feld("2951006"), felder({"2951002", "2951003", "2951004", "2951005"})};
    teileOhneErgebnis(ctx, index, rule, zeile);
}

// Counterpart of 102220021: 2951006 given with all four building parts empty.
void R_quor_10_2018::Regel_AV13a_2015_102220022(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV13a/Anlageverzeichnis_zur_Anlage_13a/Regel_AV13a_2015_102220022", kFehler, "102220022", "2951006",
                           "Es wurde für Gebäude (Wirtschaftsgebäude) der Buchwert am Ende des Wirtschaftsjahres angegeben, es wurden jedoch keine Angaben zum Buchwert zu Beginn des Wirtschaftsjahres, den Zugängen, der Absetzung für Abnutzung oder den Abgängen getätigt."};
    static const OhneGrundlage zeile{felder({"2951006"}), felder({"2951002", "2951003", "2951004", "2951005"})};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

void R_quor_10_2018::Regel_AV13a_2015_102220023(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV13a/Anlageverzeichnis_zur_Anlage_13a/Regel_AV13a_2015_102220023", kFehler, "102220023", "2951106",
                           "Es wurden für Gebäude (Wohngebäude) der Buchwert zu Beginn des Wirtschaftsjahres, Zugänge, Absetzung für Abnutzung oder Abgänge erklärt, der Buchwert am Ende des Wirtschaftsjahres wurde jedoch nicht angegeben."};
    static const TotalAndItems zeile{feld("2951106"), felder({"2951102", "2951103", "2951104", "2951105"})};
    teileOhneErgebnis(ctx, index, rule, zeile);
}

// Counterpart of 102220023 for 2951106.
void R_quor_10_2018::Regel_AV13a_2015_102220024(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV13a/Anlageverzeichnis_zur_Anlage_13a/Regel_AV13a_2015_102220024", kFehler, "102220024", "2951106",
                           "Es wurde für Gebäude (Wohngebäude) der Buchwert am Ende des Wirtschaftsjahres angegeben, es wurden jedoch keine Angaben zum Buchwert zu Beginn des Wirtschaftsjahres, den Zugängen, der Absetzung für Abnutzung oder den Abgängen getätigt."};
    static const OhneGrundlage zeile{felder({"2951106"}), felder({"2951102", "2951103", "2951104", "2951105"})};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

void R_quor_10_2018::Regel_AV13a_2015_102220025(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV13a/Anlageverzeichnis_zur_Anlage_13a/Regel_AV13a_2015_102220025", kFehler, "102220025", "2951206",
                           "Es wurden für immaterielle Wirtschaftsgüter (Abnutzbare immaterielle Wirtschaftsgüter) der Buchwert zu Beginn des Wirtschaftsjahres, Zugänge, Absetzung für Abnutzung oder Abgänge erklärt, der Buchwert am Ende des Wirtschaftsjahres wurde jedoch nicht angegeben."};
    static const TotalAndItems zeile{feld("2951206"), felder({"2951202", "2951203", "2951204", "2951205"})};
    teileOhneErgebnis(ctx, index, rule, zeile);
}

// Counterpart of 102220025 for 2951206.
void R_quor_10_2018::Regel_AV13a_2015_102220026(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV13a/Anlageverzeichnis_zur_Anlage_13a/Regel_AV13a_2015_102220026", kFehler, "102220026", "2951206",
                           "Es wurde für immaterielle Wirtschaftsgüter (Abnutzbare immaterielle Wirtschaftsgüter) der Buchwert am Ende des Wirtschaftsjahres angegeben, es wurden jedoch keine Angaben zum Buchwert zu Beginn des Wirtschaftsjahres, den Zugängen, der Absetzung für Abnutzung oder den Abgängen getätigt."};
    static const OhneGrundlage zeile{felder({"2951206"}), felder({"2951202", "2951203", "2951204", "2951205"})};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

void R_quor_10_2018::Regel_AV13a_2015_102220027(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV13a/Anlageverzeichnis_zur_Anlage_13a/Regel_AV13a_2015_102220027", kFehler, "102220027", "2951306",
                           "Es wurden für immaterielle Wirtschaftsgüter (Nicht abnutzbare immaterielle Wirtschaftsgüter) der Buchwert zu Beginn des Wirtschaftsjahres, Zugänge oder Abgänge erklärt, der Buchwert am Ende des Wirtschaftsjahres wurde jedoch nicht angegeben."};
    static const TotalAndItems zeile{feld("2951306"), felder({"2951302", "2951303", "2951305"})};
    teileOhneErgebnis(ctx, index, rule, zeile);
}

// Counterpart of 102220027 for 2951306.
void R_quor_10_2018::Regel_AV13a_2015_102220028(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV13a/Anlageverzeichnis_zur_Anlage_13a/Regel_AV13a_2015_102220028", kFehler, "102220028", "2951306",
                           "Es wurde für immaterielle Wirtschaftsgüter (Nicht abnutzbare immaterielle Wirtschaftsgüter) der Buchwert am Ende des Wirtschaftsjahres angegeben, es wurden jedoch keine Angaben zum Buchwert zu Beginn des Wirtschaftsjahres, den Zugängen oder den Abgängen getätigt."};
    static const OhneGrundlage zeile{felder({"2951306"}), felder({"2951302", "2951303", "2951305"})};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

void R_quor_10_2018::Regel_AV13a_2015_102220029(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV13a/Anlageverzeichnis_zur_Anlage_13a/Regel_AV13a_2015_102220029", kFehler, "102220029", "2951406",
                           "Es wurden für Beteiligungen der Buchwert zu Beginn des Wirtschaftsjahres, Zugänge oder Abgänge erklärt, der Buchwert am Ende des Wirtschaftsjahres wurde jedoch nicht angegeben."};
    static const TotalAndItems zeile{feld("2951406"), felder({"2951402", "2951403", "2951405"})};
    teileOhneErgebnis(ctx, index, rule, zeile);
}

// Counterpart of 102220029. This is the last pair, for 2951406 given with all three participation
// parts empty.
void R_quor_10_2018::Regel_AV13a_2015_102220030(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/AV13a/Anlageverzeichnis_zur_Anlage_13a/Regel_AV13a_2015_102220030", kFehler, "102220030", "2951406",
                           "Es wurde für Beteiligungen der Buchwert am Ende des Wirtschaftsjahres angegeben, es wurden jedoch keine Angaben zum Buchwert zu Beginn des Wirtschaftsjahres, den Zugängen oder den Abgängen getätigt."};
    static const OhneGrundlage zeile{felder({"2951406"}), felder({"2951402", "2951403", "2951405"})};
    jeFormular(ctx, index, rule, present(ctx, allOf(zeile.angabe), noneOf(zeile.grundlagen)));
}

} // namespace quor_10_2018
