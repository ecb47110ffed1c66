// Cross-border commuters: state of employment, CHF column, Swiss employer and old-age
// benefits, numbering of the supplements, work expenses in special cases.

#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/N_GRE/NGre.h"

namespace quor_10_2018 {

using namespace kit;
using namespace ngre;

namespace {

// The instances of `form` are not numbered 1, 2, 3 ... without a gap; asked once per declaration
// and reported at instance 1, wherever the gap lies.
void nummerierung(MainValidatorController& ctx, const Rule& rule, const char* form) {
    declare(ctx, rule);
    visit(ctx, onePoint(), rule, [&](const IterationState& p) { return holds(numberingGap(ctx, p, form)); });
}

// An instance of `form` with data that does not tick exactly one state of employment.
void genauEinStaat(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, const char* form,
                   const List& staaten) {
    pruefe(ctx, index, rule, only(1), [&](const IterationState& p) {
        return holds(groupInstancePresent(ctx, p, form, i)) && holds(ctx.notExactlyOnePresent(p, staaten));
    });
}

// An instance of `form` with data, Switzerland ticked, and no statement on Swiss old-age benefits.
void schweizOhneAussage(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                        const char* form, const List& schweiz, const List& aussagen) {
    pruefe(ctx, index, rule, only(1), [&](const IterationState& p) {
        return holds(groupInstancePresent(ctx, p, form, i)) && holds(ctx.anyPresent(p, schweiz)) &&
               holds(ctx.nonePresent(p, aussagen));
    });
}

// An instance of `form` with data, Switzerland ticked, and an entry on the employer missing.
void schweizArbeitgeberUnvollstaendig(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                                      const char* form, const List& schweiz, const List& arbeitgeber) {
    pruefe(ctx, index, rule, only(1), [&](const IterationState& p) {
        return holds(groupInstancePresent(ctx, p, form, i)) && holds(ctx.anyPresent(p, schweiz)) &&
               holds(ctx.anyAbsent(p, arbeitgeber));
    });
}

} // namespace

void R_quor_10_2018::nGreRegel_07273(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/N_GRE_EM/Auslaendische_Einkuenfte_aus_nichtselbstaendiger_Arbeit/nGreRegel_07273", kFehler, "910000", "0220401",
                           "Die Anlagen N-Gre für die steuerpflichtige Person / den Ehemann / Person A wurden nicht korrekt fortlaufend durchnummeriert."};
    nummerierung(ctx, rule, "N_GRE_EM");
}

void R_quor_10_2018::nGreRegel_07003(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Auslaendische_Einkuenfte_aus_nichtselbstaendiger_Arbeit/nGreRegel_07003", kFehler, "910010", "0220401",
                           "Es muss genau eines der Felder Grenzgänger nach 'Frankreich', 'Österreich', 'Schweiz (Arbeitslohn in CHF)' oder 'Schweiz (Arbeitslohn in EUR)' angegeben werden. Für jeden Staat ist gegebenenfalls eine eigene Anlage N-Gre auszufüllen."};
    static const List staaten = fields({"0220401", "0220402", "0220404", "0220405"}, i, 1);
    genauEinStaat(ctx, index, rule, "N_GRE_EM", staaten);
}

void R_quor_10_2018::nGreRegel_BetragsspalteCHF_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Auslaendische_Einkuenfte_aus_nichtselbstaendiger_Arbeit/nGreRegel_BetragsspalteCHF_EM", kFehler, "910021", "0220401",
                           "Es wurde eines der Felder Grenzgänger nach 'Frankreich', 'Österreich' oder 'Schweiz (Arbeitslohn in EUR)' angegeben. Die Betragsspalte 'CHF' darf daher nicht erklärt werden, die Beträge auf der Anlage N-Gre sind einheitlich in EUR anzugeben (gegebenenfalls Beträge in CHF gemäß dem in der Fußzeile der Anlage N-Gre angegebenen Umrechnungskurs umrechnen)."};
    static const List angaben = fields({"0220401", "0220402", "0220405"}, i, 1),
        auchAngaben = fields({"0220601", "0220801", "0220901", "0221001", "0220903", "0221101", "0221105", "0221203", "0221302", "0221401", "0221601", "0221701", "0221703", "0221902", "0221603", "0221705", "0222201", "0222301", "0222401", "0226901", "0229103", "0227401", "0227001", "0229401", "0227501", "0227601", "0227701", "0227801", "0227901", "0228101", "0228501", "0228601", "0228701"}, i, 1);
    einesUndEines(ctx, index, rule, only(1), angaben, auchAngaben);
}

void R_quor_10_2018::nGreRegel_07233(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Auslaendische_Einkuenfte_aus_nichtselbstaendiger_Arbeit/nGreRegel_07233", kFehler, "928540", "0228303",
                           "Bitte treffen Sie eine Aussage, ob Sie Leistungen aus einer beziehungsweise mehreren Säule / Säulen der Schweizer Altersvorsorge erhalten haben."};
    static const List schweiz = fields({"0220404", "0220405"}, i, 1),
        aussagen = fields({"0228303", "0228304"}, i, 1);
    schweizOhneAussage(ctx, index, rule, "N_GRE_EM", schweiz, aussagen);
}

void R_quor_10_2018::Regel_N_GRE_EM_2018_100161101(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Auslaendische_Einkuenfte_aus_nichtselbstaendiger_Arbeit/Regel_N_GRE_EM_2018_100161101", kFehler, "100161101", "0220404",
                           "Bitte machen Sie bei den Einkünften als Grenzgänger in die Schweiz vollständige Angaben zu Name, Anschrift und Wirtschaftszweig des Arbeitgebers ($#0$. Anlage N-GRE steuerpflichtige Person / Ehemann / Person A)."};
    static const List schweiz = fields({"0220404", "0220405"}, i, 1),
        arbeitgeber = fields({"0229605", "0229703", "0229803", "0229905", "0229906"}, i, 1);
    schweizArbeitgeberUnvollstaendig(ctx, index, rule, "N_GRE_EM", schweiz, arbeitgeber);
}

void R_quor_10_2018::Regel_N_GRE_EM_2015_100161083(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Angaben_zu_den_Alterseinkuenften/Regel_N_GRE_EM_2015_100161083", kFehler, "100161083", "0228303",
                           "Bei der Aussage zu erhaltenen Leistungen aus der Schweizer Altersvorsorge wurde gleichzeitig \"JA\" und \"NEIN\" angegeben."};
    static const List angaben = fields({"0228303", "0228304"}, i, 1);
    alle(ctx, index, rule, only(1), angaben);
}

void R_quor_10_2018::Regel_N_GRE_EM_2015_100161084(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_in_Sonderfaellen/Regel_N_GRE_EM_2015_100161084", kFehler, "100161084", "0222702",
                           "Bitte geben Sie die Art der Werbungskosten zu Entschädigungen / Arbeitslohn für mehrere Jahre und den Betrag gemeinsam an."};
    static const List gemeinsam = fields({"0222702", "0222703"}, i, 1);
    teilweise(ctx, index, rule, only(1), gemeinsam);
}

} // namespace quor_10_2018
