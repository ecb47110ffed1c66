// Cross-border commuters: meal allowances of work-related absences at home and abroad.

#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/N_GRE/NGre.h"

namespace quor_10_2018 {

using namespace kit;
using namespace ngre;

namespace {

// The foreign part of the meal allowances: day counts with their flat amounts over rows 1..99,
// the reduction for meals provided and the stated total.
struct Ausland {
    // Each list pairs one kind of absence's day count with its flat amount across rows 1..99.
    // getSummeDerProdukte can then multiply within each row and add over the rows.
    std::vector<List> paare;  // days with the flat amount of each kind of absence, rows paired
    // Kept apart from mitKuerzung because the reduction test below needs a day or flat amount to
    // be present without the reduction itself counting.
    List tageUndPauschalen;   // the six, rows 1..99
    List mitKuerzung;         // the six and the reduction
    // The reduction and the stated total are single fields at row 1, unlike the per-row pairs. In
    // every rule here the reduction is the seventh argument (xx4910) and the total the eighth
    // (xx4911).
    Feld kuerzung, summe;
    // The initialisers run in declaration order, and mitKuerzung reads tageUndPauschalen. That
    // works only because tageUndPauschalen is declared above it; moving it below would build
    // mitKuerzung from an unconstructed list.
    Ausland(const char* t1, const char* p1, const char* t2, const char* p2, const char* t3, const char* p3,
            const char* k, const char* s)
        : paare{fields({t1, p1}, i, span(1, 99)), fields({t2, p2}, i, span(1, 99)), fields({t3, p3}, i, span(1, 99))},
          tageUndPauschalen(fields({t1, p1, t2, p2, t3, p3}, i, span(1, 99))),
          mitKuerzung(concat(tageUndPauschalen, fields({k}, i, 1))), kuerzung(k, i, 1), summe(s, i, 1) {}

    // Days times flat amount, summed over the rows, the three kinds added in their order.
    ZRVRationalNumber pauschalen(const MainValidatorController& ctx, const IterationState& p) const {
        // Example: the first kind has rows 3×40 and 2×30 (180), the second 1×20 (20) and the third
        // 1×10 (10), giving flat amounts of 210.
        return ctx.getSummeDerProdukte(p, paare[0]) + ctx.getSummeDerProdukte(p, paare[1]) +
               ctx.getSummeDerProdukte(p, paare[2]);
    }
};

// The stated total differs from the flat amounts less the reduction.
void summeAuslandFalsch(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                        const Ausland& a) {
    // Runs once per instance at row 1 while the lists span all 99 rows. The finding needs the
    // total given, any of the six fields or the reduction given, and total != flat amounts minus
    // reduction. Example: flat amounts 210 and reduction 50 expect 160. A total of 160 passes, 210
    // is reported.
    pruefe(ctx, index, rule, only(1), [&](const IterationState& p) {
        return holds(ctx.allPresent(p, a.summe.liste)) && holds(ctx.anyPresent(p, a.mitKuerzung)) &&
               holds(ctx.compareNumbers(kNe, ctx.getNumber(p, a.summe.wert),
                                        a.pauschalen(ctx, p) - ctx.getNumber(p, a.kuerzung.wert)));
    });
}

// The reduction exceeds the flat amounts.
void kuerzungAuslandZuHoch(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                           const Ausland& a) {
    // Needs the reduction given and some day or flat amount given, but not the total, so it can
    // report where summeAuslandFalsch does not.
    pruefe(ctx, index, rule, only(1), [&](const IterationState& p) {
        // kGt is strict. With flat amounts of 210, a reduction of 250 is reported and a reduction
        // of exactly 210 passes.
        return holds(ctx.allPresent(p, a.kuerzung.liste)) && holds(ctx.anyPresent(p, a.tageUndPauschalen)) &&
               holds(ctx.compareNumbers(kGt, ctx.getNumber(p, a.kuerzung.wert), a.pauschalen(ctx, p)));
    });
}

} // namespace

// Adds every day count of the form: the three domestic counts at row 1 and the three foreign
// counts in each of rows 1..99. The rule reports when the total exceeds 366. Example: 200 + 100
// domestic plus foreign rows 40 and 30 gives 370 and a finding. A total of exactly 366 passes,
// since kGt is strict.
void R_quor_10_2018::Regel_N_GRE_EM_2015_100161060(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Reisekosten_bei_beruflich_veranlassten_Auswaertstaetigkeiten/Regel_N_GRE_EM_2015_100161060", kFehler, "100161060", "0224709",
                           "Bei den Angaben zur Auswärtstätigkeit wurden Verpflegungsmehraufwendungen für insgesamt mehr als 366 Tage angegeben."};
    // The foreign flat amounts (0224905, 0224907, 0224909) are left out, so only days are counted.
    // summeGegen also requires at least one of these counts to be given.
    static const List posten = concat(fields({"0224709", "0224710", "0224711"}, i, 1), fields({"0224904", "0224906", "0224908"}, i, span(1, 99)));
    static const ZRVRationalNumber grenze("366");
    summeGegen(ctx, index, rule, only(1), posten, kGt, grenze);
}

// Person B's twin on the 0234 fields, number 100162060.
void R_quor_10_2018::Regel_N_GRE_EF_2015_100162060(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Reisekosten_bei_beruflich_veranlassten_Auswaertstaetigkeiten/Regel_N_GRE_EF_2015_100162060", kFehler, "100162060", "0234709",
                           "Bei den Angaben zur Auswärtstätigkeit wurden Verpflegungsmehraufwendungen für insgesamt mehr als 366 Tage angegeben."};
    static const List posten = concat(fields({"0234709", "0234710", "0234711"}, i, 1), fields({"0234904", "0234906", "0234908"}, i, span(1, 99)));
    static const ZRVRationalNumber grenze("366");
    summeGegen(ctx, index, rule, only(1), posten, kGt, grenze);
}

// Both the domestic reduction 0224801 and the foreign total 0224911 are given while no domestic
// day count is. Whenever this rule reports, Regel_N_GRE_EM_2015_100161062 reports on the same
// instance as well, since its test is this one without 0224911.
void R_quor_10_2018::Regel_N_GRE_EM_2015_100161061(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Reisekosten_bei_beruflich_veranlassten_Auswaertstaetigkeiten/Regel_N_GRE_EM_2015_100161061", kFehler, "100161061", "0224911",
                           "Neben dem Kürzungsbetrag für Mahlzeitengestellung liegen Eintragungen zu den Pauschbeträgen zu einer Auswärtstätigkeit im Ausland vor. Der Kürzungsbetrag für die Mahlzeitengestellung bei einer Auswärtstätigkeit im Ausland ist direkt bei der gesonderten Ermittlung der Aufwendungen für die Verpflegungsmehraufwendungen bei einer Auswärtstätigkeit im Ausland zu berücksichtigen. Die Erklärungsmöglichkeit für die Kürzungsbeträge wegen Mahlzeitengestellung bezieht sich ausschließlich auf inländische Verpflegungsmehraufwendungen."};
    static const List angaben = fields({"0224801", "0224911"}, i, 1),
        fehlend = fields({"0224709", "0224710", "0224711"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, allOf(angaben), noneOf(fehlend)));
}

// Person B's twin on 0234801/0234911 and the 0234709..0234711 counts.
void R_quor_10_2018::Regel_N_GRE_EF_2015_100162061(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Reisekosten_bei_beruflich_veranlassten_Auswaertstaetigkeiten/Regel_N_GRE_EF_2015_100162061", kFehler, "100162061", "0234911",
                           "Neben dem Kürzungsbetrag für Mahlzeitengestellung liegen Eintragungen zu den Pauschbeträgen zu einer Auswärtstätigkeit im Ausland vor. Der Kürzungsbetrag für die Mahlzeitengestellung bei einer Auswärtstätigkeit im Ausland ist direkt bei der gesonderten Ermittlung der Aufwendungen für die Verpflegungsmehraufwendungen bei einer Auswärtstätigkeit im Ausland zu berücksichtigen. Die Erklärungsmöglichkeit für die Kürzungsbeträge wegen Mahlzeitengestellung bezieht sich ausschließlich auf inländische Verpflegungsmehraufwendungen."};
    static const List angaben = fields({"0234801", "0234911"}, i, 1),
        fehlend = fields({"0234709", "0234710", "0234711"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, allOf(angaben), noneOf(fehlend)));
}

// The domestic reduction is given with no domestic day count. This cannot meet
// Regel_N_GRE_EM_2015_100161063 on the same instance, because that rule requires a day count.
void R_quor_10_2018::Regel_N_GRE_EM_2015_100161062(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Reisekosten_bei_beruflich_veranlassten_Auswaertstaetigkeiten/Regel_N_GRE_EM_2015_100161062", kFehler, "100161062", "0224709",
                           "Bei den Angaben zu Verpflegungsmehraufwendungen bei Auswärtstätigkeit im Inland wurde ein Kürzungsbetrag wegen Mahlzeitengestellung angegeben, jedoch wurden keine Angaben zur Anzahl der Abwesenheitstage oder An- und Abreisetage getätigt."};
    static const List angaben = fields({"0224801"}, i, 1),
        fehlend = fields({"0224709", "0224710", "0224711"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, allOf(angaben), noneOf(fehlend)));
}

void R_quor_10_2018::Regel_N_GRE_EF_2015_100162062(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Reisekosten_bei_beruflich_veranlassten_Auswaertstaetigkeiten/Regel_N_GRE_EF_2015_100162062", kFehler, "100162062", "0234709",
                           "Bei den Angaben zu Verpflegungsmehraufwendungen bei Auswärtstätigkeit im Inland wurde ein Kürzungsbetrag wegen Mahlzeitengestellung angegeben, jedoch wurden keine Angaben zur Anzahl der Abwesenheitstage oder An- und Abreisetage getätigt."};
    static const List angaben = fields({"0234801"}, i, 1),
        fehlend = fields({"0234709", "0234710", "0234711"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, allOf(angaben), noneOf(fehlend)));
}

// Domestic flat rates: the reduction 0224801 must not exceed days times rate summed over the three
// counts. Example: 0224709 = 2, 0224710 = 1 and 0224711 = 1 give 2·12 + 1·12 + 1·24 = 60. A
// reduction of 70 is reported; 60 passes.
void R_quor_10_2018::Regel_N_GRE_EM_2015_100161063(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Reisekosten_bei_beruflich_veranlassten_Auswaertstaetigkeiten/Regel_N_GRE_EM_2015_100161063", kFehler, "100161063", "0224709",
                           "Bei den Angaben zu Verpflegungsmehraufwendungen bei Auswärtstätigkeit im Inland übersteigt der Kürzungsbetrag wegen Mahlzeitengestellung die abziehbaren Pauschbeträge für Mehraufwendungen für Verpflegung, die sich aufgrund der Angaben zu den Abwesenheitstagen und An- und Abreisetagen ergeben."};
    // The loop in kuerzungUebersteigtPauschbetraege starts from the first pair, so the list must
    // hold at least one count; here it holds three, in the order they are added.
    static const Pauschbetraege row{"0224801", {{"0224709", "12"}, {"0224710", "12"}, {"0224711", "24"}}, 1, Vorab::Kuerzung};
    kuerzungUebersteigtPauschbetraege(ctx, index, rule, only(1), row);
}

// Built with Vorab::Keine: the reduction-present test is skipped, so the rule runs on any instance
// with a domestic day count. Its result for an empty reduction then rests on what getNumber
// returns for 0234801.
void R_quor_10_2018::Regel_N_GRE_EF_2015_100162063(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Reisekosten_bei_beruflich_veranlassten_Auswaertstaetigkeiten/Regel_N_GRE_EF_2015_100162063", kFehler, "100162063", "0234709",
                           "Bei den Angaben zu Verpflegungsmehraufwendungen bei Auswärtstätigkeit im Inland übersteigt der Kürzungsbetrag wegen Mahlzeitengestellung die abziehbaren Pauschbeträge für Mehraufwendungen für Verpflegung, die sich aufgrund der Angaben zu den Abwesenheitstagen und An- und Abreisetagen ergeben."};
    static const Pauschbetraege row{"0234801", {{"0234709", "12"}, {"0234710", "12"}, {"0234711", "24"}}, 1, Vorab::Keine};
    kuerzungUebersteigtPauschbetraege(ctx, index, rule, only(1), row);
}

// A per-row rule: upTo(99) walks rows 1..99 of each instance, and r selects the point's row. A row
// with any foreign day or flat amount but no state 0224903 is reported on its own.
void R_quor_10_2018::Regel_N_GRE_EM_2015_100161064(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Reisekosten_bei_beruflich_veranlassten_Auswaertstaetigkeiten/Regel_N_GRE_EM_2015_100161064", kFehler, "100161064", "0224903",
                           "Es wurde für eine Auswärtstätigkeit im Ausland der Abzug von Mehraufwendungen für Verpflegung beantragt. Bitte geben Sie auch den ausländischen Staat an ($#1$. Angabe)."};
    static const List angaben = fields({"0224904", "0224905", "0224906", "0224907", "0224908", "0224909"}, i, r),
        fehlend = fields({"0224903"}, i, r);
    // A caller's index for a partial check carries the row, so only that row is tested.
    pruefe(ctx, index, rule, upTo(99), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

// Person B's per-row twin on 0234903..0234909.
void R_quor_10_2018::Regel_N_GRE_EF_2015_100162064(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Reisekosten_bei_beruflich_veranlassten_Auswaertstaetigkeiten/Regel_N_GRE_EF_2015_100162064", kFehler, "100162064", "0234903",
                           "Es wurde für eine Auswärtstätigkeit im Ausland der Abzug von Mehraufwendungen für Verpflegung beantragt. Bitte geben Sie auch den ausländischen Staat an ($#1$. Angabe)."};
    static const List angaben = fields({"0234904", "0234905", "0234906", "0234907", "0234908", "0234909"}, i, r),
        fehlend = fields({"0234903"}, i, r);
    pruefe(ctx, index, rule, upTo(99), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

// Once per instance: any foreign field in rows 1..99, or the reduction 0224910, is given while the
// total 0224911 is missing.
void R_quor_10_2018::Regel_N_GRE_EM_2015_100161065(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Reisekosten_bei_beruflich_veranlassten_Auswaertstaetigkeiten/Regel_N_GRE_EM_2015_100161065", kFehler, "100161065", "0224904",
                           "Bei Auswärtstätigkeit im Ausland wurden Einzelangaben zum Abzug von Mehraufwendungen für Verpflegung getätigt. Bitte geben Sie auch die Summe der Aufwendungen für Verpflegungsmehraufwendungen bei Auswärtstätigkeit im Ausland an."};
    // The reduction alone is enough, since concat joins it with the six row fields in the same
    // any-test.
    static const List angaben = concat(fields({"0224904", "0224905", "0224906", "0224907", "0224908", "0224909"}, i, span(1, 99)), fields({"0224910"}, i, 1)),
        fehlend = fields({"0224911"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

// Person B's twin on the 0234904..0234911 fields.
void R_quor_10_2018::Regel_N_GRE_EF_2015_100162065(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Reisekosten_bei_beruflich_veranlassten_Auswaertstaetigkeiten/Regel_N_GRE_EF_2015_100162065", kFehler, "100162065", "0234904",
                           "Bei Auswärtstätigkeit im Ausland wurden Einzelangaben zum Abzug von Mehraufwendungen für Verpflegung getätigt. Bitte geben Sie auch die Summe der Aufwendungen für Verpflegungsmehraufwendungen bei Auswärtstätigkeit im Ausland an."};
    static const List angaben = concat(fields({"0234904", "0234905", "0234906", "0234907", "0234908", "0234909"}, i, span(1, 99)), fields({"0234910"}, i, 1)),
        fehlend = fields({"0234911"}, i, 1);
    pruefe(ctx, index, rule, only(1), present(ctx, anyOf(angaben), noneOf(fehlend)));
}

// Per row, a finding when a day count or its flat amount is given without the other.
// einPaarTeilweise stops at the first partly given pair, so a row yields one finding even if all
// three pairs are incomplete. Example: row 3 with 0224906 = 2 and no 0224907 is reported on row 3.
void R_quor_10_2018::Regel_N_GRE_EM_2015_100161066(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Reisekosten_bei_beruflich_veranlassten_Auswaertstaetigkeiten/Regel_N_GRE_EM_2015_100161066", kFehler, "100161066", "0224904",
                           "Bitte geben Sie bei den Verpflegungsmehraufwendungen bei Auswärtstätigkeit im Ausland die Anzahl der Abwesenheitstage im Ausland und den für den ausländischen Staat zutreffenden Pauschbetrag (laut BMF-Veröffentlichung) jeweils gemeinsam an."};
    static const std::vector<List> paare{fields({"0224904", "0224905"}, i, r), fields({"0224906", "0224907"}, i, r), fields({"0224908", "0224909"}, i, r)};
    einPaarTeilweise(ctx, index, rule, upTo(99), paare);
}

// Person B's twin on the 0234904..0234909 pairs.
void R_quor_10_2018::Regel_N_GRE_EF_2015_100162066(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Reisekosten_bei_beruflich_veranlassten_Auswaertstaetigkeiten/Regel_N_GRE_EF_2015_100162066", kFehler, "100162066", "0234904",
                           "Bitte geben Sie bei den Verpflegungsmehraufwendungen bei Auswärtstätigkeit im Ausland die Anzahl der Abwesenheitstage im Ausland und den für den ausländischen Staat zutreffenden Pauschbetrag (laut BMF-Veröffentlichung) jeweils gemeinsam an."};
    static const std::vector<List> paare{fields({"0234904", "0234905"}, i, r), fields({"0234906", "0234907"}, i, r), fields({"0234908", "0234909"}, i, r)};
    einPaarTeilweise(ctx, index, rule, upTo(99), paare);
}

// The Ausland object is static and rebuilt separately in each rule that uses it, even though the
// field ids are the same.
void R_quor_10_2018::Regel_N_GRE_EM_2015_100161067(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Reisekosten_bei_beruflich_veranlassten_Auswaertstaetigkeiten/Regel_N_GRE_EM_2015_100161067", kFehler, "100161067", "0224911",
                           "Der angegebene Betrag für Verpflegungsmehraufwendungen bei Auswärtstätigkeit im Ausland stimmt nicht mit dem sich rechnerisch ergebenden Betrag überein."};
    static const Ausland row{"0224904", "0224905", "0224906", "0224907", "0224908", "0224909", "0224910", "0224911"};
    summeAuslandFalsch(ctx, index, rule, row);
}

// Person B's total check on 0234911, with reduction 0234910.
void R_quor_10_2018::Regel_N_GRE_EF_2015_100162067(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Reisekosten_bei_beruflich_veranlassten_Auswaertstaetigkeiten/Regel_N_GRE_EF_2015_100162067", kFehler, "100162067", "0234911",
                           "Der angegebene Betrag für Verpflegungsmehraufwendungen bei Auswärtstätigkeit im Ausland stimmt nicht mit dem sich rechnerisch ergebenden Betrag überein."};
    static const Ausland row{"0234904", "0234905", "0234906", "0234907", "0234908", "0234909", "0234910", "0234911"};
    summeAuslandFalsch(ctx, index, rule, row);
}

// Same fields as the rule above; here the finding goes to the reduction 0224910 rather than the
// total.
void R_quor_10_2018::Regel_N_GRE_EM_2015_100161068(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EM/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Reisekosten_bei_beruflich_veranlassten_Auswaertstaetigkeiten/Regel_N_GRE_EM_2015_100161068", kFehler, "100161068", "0224910",
                           "Bei den Angaben zu Verpflegungsmehraufwendungen bei Auswärtstätigkeit im Ausland übersteigt der Kürzungsbetrag wegen Mahlzeitengestellung die aufgrund der Angaben zu den Abwesenheitstagen und An- und Abreisetagen ermittelten abziehbaren Pauschbeträge für Mehraufwendungen für Verpflegung."};
    static const Ausland row{"0224904", "0224905", "0224906", "0224907", "0224908", "0224909", "0224910", "0224911"};
    kuerzungAuslandZuHoch(ctx, index, rule, row);
}

// Person B's twin, reported on 0234910 under 100162068.
void R_quor_10_2018::Regel_N_GRE_EF_2015_100162068(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/N_GRE_EF/Werbungskosten_im_Zusammenhang_mit_dem_Arbeitslohn/Reisekosten_bei_beruflich_veranlassten_Auswaertstaetigkeiten/Regel_N_GRE_EF_2015_100162068", kFehler, "100162068", "0234910",
                           "Bei den Angaben zu Verpflegungsmehraufwendungen bei Auswärtstätigkeit im Ausland übersteigt der Kürzungsbetrag wegen Mahlzeitengestellung die aufgrund der Angaben zu den Abwesenheitstagen und An- und Abreisetagen ermittelten abziehbaren Pauschbeträge für Mehraufwendungen für Verpflegung."};
    static const Ausland row{"0234904", "0234905", "0234906", "0234907", "0234908", "0234909", "0234910", "0234911"};
    kuerzungAuslandZuHoch(ctx, index, rule, row);
}

} // namespace quor_10_2018
