// Church tax of the wage-tax certificates against the person's religion on the main form: a
// person whose religion (for the whole year, or month by month when it changed during the
// year) is one for which church tax is due must state the church tax beside every gross wage,
// on the sum line and on each certificate row of both certificate groups.

#include <cstdio>
#include <string>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"

namespace quor_10_2018 {

using namespace kit;

namespace {

// One rule's fields: the person's religion for the year and for each month (main form,
// instance 1, row 1), and the gross wage and church tax of the person's instance n of form N,
// on the sum line (row 1) or the certificate rows.
struct Kirchensteuerpflicht {
    int person;
    bool jeBescheinigung;
    RtIdentifierTemplate religion;
    RtIdentifierTemplate monat[12];
    List religionListe, alleMonate, lohn, kirchensteuer;
    List monatListe[12];

    Kirchensteuerpflicht(int n, const char* religionsfeld, int januar, const char* lohnfeld, const char* steuerfeld,
                         bool zeilen)
        : person(n), jeBescheinigung(zeilen), religion(field(religionsfeld)) {
        VectorBuilder<RtIdentifierTemplate> monate(12);
        for (int k = 0; k < 12; ++k) {
            char id[8];
            std::snprintf(id, sizeof id, "%07d", januar + k);
            monat[k] = field(id);
            monate.add(monat[k]);
            monatListe[k] = list({monat[k]});
        }
        alleMonate = monate.build();
        religionListe = list({religion});
        const Sel zeile = zeilen ? r : Sel(1);
        lohn = list({field(lohnfeld, n, zeile)});
        kirchensteuer = list({field(steuerfeld, n, zeile)});
    }
};

// The religion statement X is a key other than "10" (Sonstige) and "11" (nicht
// kirchensteuerpflichtig).
bool kirchensteuerpflichtig(const MainValidatorController& ctx, const IterationState& p, const List& liste,
                            const RtIdentifierTemplate& feld) {
    if (!holds(ctx.allPresent(p, liste))) return false;
    const ZRVString schluessel = ctx.getString(p, feld);
    return holds(ctx.compareString(kNe, schluessel, "10")) && holds(ctx.compareString(kNe, schluessel, "11"));
}

// Whole-year religion and no month, or all twelve months and no whole-year religion; a wage
// without church tax; and one of the religion statements liable to church tax.
void kirchensteuerFehlt(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                        const Kirchensteuerpflicht& k) {
    declare(ctx, rule);
    IterationSpace space = kit::space(ctx, only(k.person), k.jeBescheinigung ? upTo(99) : only(1));
    if (k.jeBescheinigung && !narrow(space, index)) return;
    visit(ctx, space, rule, [&](const IterationState& p) {
        const bool angabe =
            (holds(ctx.allPresent(p, k.religionListe)) && holds(ctx.nonePresent(p, k.alleMonate))) ||
            (holds(ctx.nonePresent(p, k.religionListe)) && holds(ctx.allPresent(p, k.alleMonate)));
        if (!angabe || !holds(ctx.allPresent(p, k.lohn)) || !holds(ctx.nonePresent(p, k.kirchensteuer))) return false;
        if (kirchensteuerpflichtig(ctx, p, k.religionListe, k.religion)) return true;
        for (int m = 0; m < 12; ++m)
            if (kirchensteuerpflichtig(ctx, p, k.monatListe[m], k.monat[m])) return true;
        return false;
    });
}

} // namespace

void R_quor_10_2018::Lohnsteuerbescheinigungen_4(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Lohnsteuerbescheinigungen_4", kFehler, "310020", "0200201",
                           "Arbeitslohn laut Lohnsteuerbescheinigung(en) Steuerklassen 1 - 5 angegeben, Kirchensteuer jedoch nicht. Gegebenenfalls ist die Kirchensteuer mit dem Wert 0 zu erklären ($#LfdNr.AnlageNBez$)."};
    static const Kirchensteuerpflicht k{1, "0100402", 100410, "0200201", "0200501", false};
    kirchensteuerFehlt(ctx, index, rule, k);
}

void R_quor_10_2018::Lohnsteuerbescheinigungen_5(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Lohnsteuerbescheinigungen_5", kFehler, "310021", "0200204",
                           "Arbeitslohn laut $#1$. Lohnsteuerbescheinigung Steuerklassen 1 - 5 angegeben, Kirchensteuer jedoch nicht. Gegebenenfalls ist die Kirchensteuer mit dem Wert 0 zu erklären ($#LfdNr.AnlageNBez$)."};
    static const Kirchensteuerpflicht k{1, "0100402", 100410, "0200204", "0200504", true};
    kirchensteuerFehlt(ctx, index, rule, k);
}

void R_quor_10_2018::Lohnsteuerbescheinigungen_6(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Lohnsteuerbescheinigungen_6", kFehler, "320020", "0200201",
                           "Arbeitslohn laut Lohnsteuerbescheinigung(en) Steuerklassen 1 - 5 angegeben, Kirchensteuer jedoch nicht. Gegebenenfalls ist die Kirchensteuer mit dem Wert 0 zu erklären ($#LfdNr.AnlageNBez$)."};
    static const Kirchensteuerpflicht k{2, "0101002", 101010, "0200201", "0200501", false};
    kirchensteuerFehlt(ctx, index, rule, k);
}

void R_quor_10_2018::Lohnsteuerbescheinigungen_7(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Lohnsteuerbescheinigungen_7", kFehler, "320021", "0200204",
                           "Arbeitslohn laut $#1$. Lohnsteuerbescheinigung Steuerklassen 1 - 5 angegeben, Kirchensteuer jedoch nicht. Gegebenenfalls ist die Kirchensteuer mit dem Wert 0 zu erklären ($#LfdNr.AnlageNBez$)."};
    static const Kirchensteuerpflicht k{2, "0101002", 101010, "0200204", "0200504", true};
    kirchensteuerFehlt(ctx, index, rule, k);
}

void R_quor_10_2018::Lohnsteuerbescheinigungen_18(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Lohnsteuerbescheinigungen_18", kFehler, "310080", "0200203",
                           "Arbeitslohn laut Lohnsteuerbescheinigung(en) Steuerklasse 6 oder einer Urlaubskasse angegeben, Kirchensteuer jedoch nicht. Gegebenenfalls ist die Kirchensteuer mit dem Wert 0 zu erklären ($#LfdNr.AnlageNBez$)."};
    static const Kirchensteuerpflicht k{1, "0100402", 100410, "0200203", "0200503", false};
    kirchensteuerFehlt(ctx, index, rule, k);
}

void R_quor_10_2018::Lohnsteuerbescheinigungen_19(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Lohnsteuerbescheinigungen_19", kFehler, "310081", "0200202",
                           "Arbeitslohn laut $#1$. Lohnsteuerbescheinigung Steuerklasse 6 oder einer Urlaubskasse angegeben, Kirchensteuer jedoch nicht. Gegebenenfalls ist die Kirchensteuer mit dem Wert 0 zu erklären ($#LfdNr.AnlageNBez$)."};
    static const Kirchensteuerpflicht k{1, "0100402", 100410, "0200202", "0200502", true};
    kirchensteuerFehlt(ctx, index, rule, k);
}

void R_quor_10_2018::Lohnsteuerbescheinigungen_20(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Lohnsteuerbescheinigungen_20", kFehler, "320080", "0200203",
                           "Arbeitslohn laut Lohnsteuerbescheinigung(en) Steuerklasse 6 oder einer Urlaubskasse angegeben, Kirchensteuer jedoch nicht. Gegebenenfalls ist die Kirchensteuer mit dem Wert 0 zu erklären ($#LfdNr.AnlageNBez$)."};
    static const Kirchensteuerpflicht k{2, "0101002", 101010, "0200203", "0200503", false};
    kirchensteuerFehlt(ctx, index, rule, k);
}

void R_quor_10_2018::Lohnsteuerbescheinigungen_21(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N/Angaben_zum_Arbeitslohn/Lohnsteuerbescheinigungen_21", kFehler, "320081", "0200202",
                           "Arbeitslohn laut $#1$. Lohnsteuerbescheinigung Steuerklasse 6 oder einer Urlaubskasse angegeben, Kirchensteuer jedoch nicht. Gegebenenfalls ist die Kirchensteuer mit dem Wert 0 zu erklären ($#LfdNr.AnlageNBez$)."};
    static const Kirchensteuerpflicht k{2, "0101002", 101010, "0200202", "0200502", true};
    kirchensteuerFehlt(ctx, index, rule, k);
}

} // namespace quor_10_2018
