// Cross-border commuters: state of employment, CHF column, Swiss employer and old-age
// benefits, numbering of the supplements, work expenses in special cases; single assessment
// with person B's supplement.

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
    // Like nGreRegel_100162005, this helper bypasses pruefe: it calls declare before visit and
    // then makes a single visit through onePoint. The gap test therefore runs once per call rather
    // than once per form instance.
    declare(ctx, rule);
    // numberingGap receives the form name, which lets one helper serve both N_GRE_EM and N_GRE_EF.
    visit(ctx, onePoint(), rule, [&](const IterationState& p) { return holds(numberingGap(ctx, p, form)); });
}

// An instance of `form` with data that does not tick exactly one state of employment.
void genauEinStaat(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, const char* form,
                   const List& staaten) {
    // pruefeJeAnlage walks the instances of form up to kInstanzen. groupInstancePresent keeps
    // instances without data out, so an unused form slot never reports. notExactlyOnePresent is
    // true both for no tick and for two or more. Example: an instance with data but no state
    // ticked reports, and so does one with the first two state fields both ticked; exactly one
    // tick passes.
    pruefeJeAnlage(ctx, index, rule, form, upTo(kInstanzen), [&](const IterationState& p) {
        return holds(groupInstancePresent(ctx, p, form, i)) && holds(ctx.notExactlyOnePresent(p, staaten));
    });
}

// An instance of `form` with data, Switzerland ticked, and no statement on Swiss old-age benefits.
void schweizOhneAussage(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                        const char* form, const List& schweiz, const List& aussagen) {
    // Either field of schweiz being present is enough. nonePresent over aussagen means that a yes
    // or a no satisfies this rule; ticking both answers is left to the 100161083 and 100162083
    // rules.
    pruefeJeAnlage(ctx, index, rule, form, upTo(kInstanzen), [&](const IterationState& p) {
        return holds(groupInstancePresent(ctx, p, form, i)) && holds(ctx.anyPresent(p, schweiz)) &&
               holds(ctx.nonePresent(p, aussagen));
    });
}

// An instance of `form` with data, Switzerland ticked, and an entry on the employer missing.
void schweizArbeitgeberUnvollstaendig(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                                      const char* form, const List& schweiz, const List& arbeitgeber) {
    // anyAbsent makes a single empty employer field enough to report. All fields of arbeitgeber
    // must therefore be filled for an instance with Switzerland ticked to pass.
    pruefeJeAnlage(ctx, index, rule, form, upTo(kInstanzen), [&](const IterationState& p) {
        return holds(groupInstancePresent(ctx, p, form, i)) && holds(ctx.anyPresent(p, schweiz)) &&
               holds(ctx.anyAbsent(p, arbeitgeber));
    });
}

} // namespace

// Numbering check for the EM form. The index argument is unnamed because nummerierung does its own
// single visit.
void R_quor_10_2018::nGreRegel_07273(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/N_GRE_EM/Auslaendische_Einkuenfte_aus_nichtselbstaendiger_Arbeit/nGreRegel_07273", kFehler, "910000", "0220401",
                           "Die Anlagen N-Gre für die steuerpflichtige Person / den Ehemann / Person A wurden nicht korrekt fortlaufend durchnummeriert."};
    nummerierung(ctx, rule, "N_GRE_EM");
}

// EF counterpart of 07273.
void R_quor_10_2018::nGreRegel_07274(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/N_GRE_EF/Auslaendische_Einkuenfte_aus_nichtselbstaendiger_Arbeit/nGreRegel_07274", kFehler, "910005", "0230401",
                           "Die Anlagen N-Gre für die Ehefrau / Person B wurden nicht korrekt fortlaufend durchnummeriert."};
    nummerierung(ctx, rule, "N_GRE_EF");
}

// Requires exactly one state of employment on each EM instance that has data.
void R_quor_10_2018::nGreRegel_07003(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Auslaendische_Einkuenfte_aus_nichtselbstaendiger_Arbeit/nGreRegel_07003", kFehler, "910010", "0220401",
                           "Es muss genau eines der Felder Grenzgänger nach 'Frankreich', 'Österreich', 'Schweiz (Arbeitslohn in CHF)' oder 'Schweiz (Arbeitslohn in EUR)' angegeben werden. Für jeden Staat ist gegebenenfalls eine eigene Anlage N-Gre auszufüllen."};
    // These four flags correspond to the four states named in the message. The EF list in 07004 is
    // their 023 mirror and must stay in step with them.
    static const List staaten = fields({"0220401", "0220402", "0220404", "0220405"}, i, 1);
    genauEinStaat(ctx, index, rule, "N_GRE_EM", staaten);
}

// EF counterpart of 07003.
void R_quor_10_2018::NGreRegel_07004(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Auslaendische_Einkuenfte_aus_nichtselbstaendiger_Arbeit/NGreRegel_07004", kFehler, "910015", "0230401",
                           "Es muss genau eines der Felder Grenzgänger nach 'Frankreich', 'Österreich', 'Schweiz (Arbeitslohn in CHF)' oder 'Schweiz (Arbeitslohn in EUR)' angegeben werden. Für jeden Staat ist gegebenenfalls eine eigene Anlage N-Gre auszufüllen."};
    static const List staaten = fields({"0230401", "0230402", "0230404", "0230405"}, i, 1);
    genauEinStaat(ctx, index, rule, "N_GRE_EF", staaten);
}

// Forbids the CHF amount column on the EM form once one of the three states named in the message
// is ticked.
void R_quor_10_2018::nGreRegel_BetragsspalteCHF_EM(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Auslaendische_Einkuenfte_aus_nichtselbstaendiger_Arbeit/nGreRegel_BetragsspalteCHF_EM", kFehler, "910021", "0220401",
                           "Es wurde eines der Felder Grenzgänger nach 'Frankreich', 'Österreich' oder 'Schweiz (Arbeitslohn in EUR)' angegeben. Die Betragsspalte 'CHF' darf daher nicht erklärt werden, die Beträge auf der Anlage N-Gre sind einheitlich in EUR anzugeben (gegebenenfalls Beträge in CHF gemäß dem in der Fußzeile der Anlage N-Gre angegebenen Umrechnungskurs umrechnen)."};
    // angaben holds three of the four state flags from 07003, and 0220404 is the one left out, so
    // ticking it alone allows the CHF column. auchAngaben lists 33 fields, among them the CHF
    // items, sum, gross wage, benefits and base checked in AuslaendischeBeitraege.cpp. A new CHF
    // field there belongs in this list and in its EF mirror too. Example: 0220401 ticked and
    // 0228501 filled reports, while 0220404 ticked and 0228501 filled does not.
    static const List angaben = fields({"0220401", "0220402", "0220405"}, i, 1),
        auchAngaben = fields({"0220601", "0220801", "0220901", "0221001", "0220903", "0221101", "0221105", "0221203", "0221302", "0221401", "0221601", "0221701", "0221703", "0221902", "0221603", "0221705", "0222201", "0222301", "0222401", "0226901", "0229103", "0227401", "0227001", "0229401", "0227501", "0227601", "0227701", "0227801", "0227901", "0228101", "0228501", "0228601", "0228701"}, i, 1);
    // Both lists use anyOf, so a single ticked flag together with a single filled amount is enough
    // to report.
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(angaben), anyOf(auchAngaben)));
}

// EF counterpart of the CHF-column check; its 33-field list must mirror the EM one field for
// field.
void R_quor_10_2018::NGreRegel_BetragsspalteCHF_EF(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Auslaendische_Einkuenfte_aus_nichtselbstaendiger_Arbeit/NGreRegel_BetragsspalteCHF_EF", kFehler, "910026", "0230401",
                           "Es wurde eines der Felder Grenzgänger nach 'Frankreich', 'Österreich' oder 'Schweiz (Arbeitslohn in EUR)' angegeben. Die Betragsspalte 'CHF' darf daher nicht erklärt werden, die Beträge auf der Anlage N-Gre sind einheitlich in EUR anzugeben (gegebenenfalls Beträge in CHF gemäß dem in der Fußzeile der Anlage N-Gre angegebenen Umrechnungskurs umrechnen)."};
    static const List angaben = fields({"0230401", "0230402", "0230405"}, i, 1),
        auchAngaben = fields({"0230601", "0230801", "0230901", "0231001", "0230903", "0231101", "0231105", "0231203", "0231302", "0231401", "0231601", "0231701", "0231703", "0231902", "0231603", "0231705", "0232201", "0232301", "0232401", "0236901", "0239103", "0237401", "0237001", "0239401", "0237501", "0237601", "0237701", "0237801", "0237901", "0238101", "0238501", "0238601", "0238701"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(angaben), anyOf(auchAngaben)));
}

// Asks each EM instance with Switzerland ticked for a yes/no statement on Swiss old-age benefits.
void R_quor_10_2018::nGreRegel_07233(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Auslaendische_Einkuenfte_aus_nichtselbstaendiger_Arbeit/nGreRegel_07233", kFehler, "928540", "0228303",
                           "Bitte treffen Sie eine Aussage, ob Sie Leistungen aus einer beziehungsweise mehreren Säule / Säulen der Schweizer Altersvorsorge erhalten haben."};
    static const List schweiz = fields({"0220404", "0220405"}, i, 1),
        aussagen = fields({"0228303", "0228304"}, i, 1);
    schweizOhneAussage(ctx, index, rule, "N_GRE_EM", schweiz, aussagen);
}

// EF counterpart of 07233.
void R_quor_10_2018::NGreRegel_07234(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Auslaendische_Einkuenfte_aus_nichtselbstaendiger_Arbeit/NGreRegel_07234", kFehler, "928545", "0230404",
                           "Bitte treffen Sie eine Aussage, ob Sie Leistungen aus einer beziehungsweise mehreren Säule / Säulen der Schweizer Altersvorsorge erhalten haben."};
    static const List schweiz = fields({"0230404", "0230405"}, i, 1),
        aussagen = fields({"0238303", "0238304"}, i, 1);
    schweizOhneAussage(ctx, index, rule, "N_GRE_EF", schweiz, aussagen);
}

// Requires all five employer fields on each EM instance with Switzerland ticked.
void R_quor_10_2018::Regel_N_GRE_EM_2018_100161101(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Auslaendische_Einkuenfte_aus_nichtselbstaendiger_Arbeit/Regel_N_GRE_EM_2018_100161101", kFehler, "100161101", "0220404",
                           "Bitte machen Sie bei den Einkünften als Grenzgänger in die Schweiz vollständige Angaben zu Name, Anschrift und Wirtschaftszweig des Arbeitgebers ($#0$. Anlage N-GRE steuerpflichtige Person / Ehemann / Person A)."};
    static const List schweiz = fields({"0220404", "0220405"}, i, 1),
        arbeitgeber = fields({"0229605", "0229703", "0229803", "0229905", "0229906"}, i, 1);
    schweizArbeitgeberUnvollstaendig(ctx, index, rule, "N_GRE_EM", schweiz, arbeitgeber);
}

// EF counterpart of 100161101.
void R_quor_10_2018::Regel_N_GRE_EF_2018_100162101(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Auslaendische_Einkuenfte_aus_nichtselbstaendiger_Arbeit/Regel_N_GRE_EF_2018_100162101", kFehler, "100162101", "0230404",
                           "Bitte machen Sie bei den Einkünften als Grenzgänger in die Schweiz vollständige Angaben zu Name, Anschrift und Wirtschaftszweig des Arbeitgebers ($#0$. Anlage N-GRE Ehefrau / Person B)."};
    static const List schweiz = fields({"0230404", "0230405"}, i, 1),
        arbeitgeber = fields({"0239605", "0239703", "0239803", "0239905", "0239906"}, i, 1);
    schweizArbeitgeberUnvollstaendig(ctx, index, rule, "N_GRE_EF", schweiz, arbeitgeber);
}

// Rejects giving both answers to the Swiss old-age benefits question: allOf over the two fields
// fires only when each of them is present.
void R_quor_10_2018::Regel_N_GRE_EM_2015_100161083(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Angaben_zu_den_Alterseinkuenften/Regel_N_GRE_EM_2015_100161083", kFehler, "100161083", "0228303",
                           "Bei der Aussage zu erhaltenen Leistungen aus der Schweizer Altersvorsorge wurde gleichzeitig \"JA\" und \"NEIN\" angegeben."};
    static const List angaben = fields({"0228303", "0228304"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, allOf(angaben)));
}

// EF counterpart of 100161083.
void R_quor_10_2018::Regel_N_GRE_EF_2015_100162083(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Angaben_zu_den_Alterseinkuenften/Regel_N_GRE_EF_2015_100162083", kFehler, "100162083", "0238303",
                           "Bei der Aussage zu erhaltenen Leistungen aus der Schweizer Altersvorsorge wurde gleichzeitig \"JA\" und \"NEIN\" angegeben."};
    static const List angaben = fields({"0238303", "0238304"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, allOf(angaben)));
}

// The kind and the amount of work expenses in special cases must be given together. partlyOf
// reports when exactly one of the two fields is filled.
void R_quor_10_2018::Regel_N_GRE_EM_2015_100161084(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_in_Sonderfaellen/Regel_N_GRE_EM_2015_100161084", kFehler, "100161084", "0222702",
                           "Bitte geben Sie die Art der Werbungskosten zu Entschädigungen / Arbeitslohn für mehrere Jahre und den Betrag gemeinsam an."};
    static const List gemeinsam = fields({"0222702", "0222703"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, partlyOf(gemeinsam)));
}

// EF counterpart of 100161084.
void R_quor_10_2018::Regel_N_GRE_EF_2015_100162084(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_in_Sonderfaellen/Regel_N_GRE_EF_2015_100162084", kFehler, "100162084", "0232702",
                           "Bitte geben Sie die Art der Werbungskosten zu Entschädigungen / Arbeitslohn für mehrere Jahre und den Betrag gemeinsam an."};
    static const List gemeinsam = fields({"0232702", "0232703"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, partlyOf(gemeinsam)));
}

// Reports EF-form data when field 0100801 is empty, which the message treats as a single
// assessment. It takes no index and, like nummerierung, declares the rule and then visits one
// point.
void R_quor_10_2018::nGreRegel_100162005(MainValidatorController& ctx, const std::vector<int>&) {
    static const Rule rule{"/N_GRE_EF/Auslaendische_Einkuenfte_aus_nichtselbstaendiger_Arbeit/nGreRegel_100162005", kFehler, "100162005", "0100801",
                           "Es handelt sich um eine Einzelveranlagung, es wurden jedoch Eintragungen auf der Anlage N-Gre der Ehefrau / Person B vorgenommen."};
    declare(ctx, rule);
    // Built with 1, 1, where every other list in these files uses i, 1.
    static const List vornameB = fields({"0100801"}, 1, 1);
    visit(ctx, onePoint(), rule, [&](const IterationState& p) {
        // groupInstancePresent is called with 0 here, where the per-instance helpers pass i.
        // Example: 0100801 empty while groupInstancePresent finds the EF form reports; once
        // 0100801 is filled, the rule is silent whatever the EF form holds.
        return holds(ctx.nonePresent(p, vornameB)) && holds(groupInstancePresent(ctx, p, "N_GRE_EF", 0));
    });
}

} // namespace quor_10_2018
