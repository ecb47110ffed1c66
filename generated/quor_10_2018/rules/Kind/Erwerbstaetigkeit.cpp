// Employment of a child of full age: the chain of yes/no questions with their follow-ups, the
// periods and their weekly working times, a minor employment overlapping other employment, and
// the section answered only for a child of full age by its year of birth.

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/rules/Kind/Kind.h"

namespace quor_10_2018 {

using namespace kind;

namespace {
// A question answered "Ja" needs its follow-up: allPresent(Q), text(Q) == "1", nonePresent(L).
void jaOhneFolgeangabe(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                       const List& frage, const List& folge) {
    // The check always runs on row 1 via only(1). Because the follow-up list may span rows 1 to
    // 12, a single follow-up entry in any of those rows satisfies the question.
    jeKind(ctx, index, rule, only(1), [&](const IterationState& p) {
        return ja(ctx, p, frage) && holds(ctx.nonePresent(p, folge));
    });
}
// A follow-up needs a "Ja" above it: the follow-up test, then the question unanswered or "2".
template <class Folgeangabe>
void folgeangabeOhneJa(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                       Folgeangabe&& folgeangabe, const List& frage) {
    // The caller's test runs first, so the question is read only when a follow-up exists, and
    // allPresent guards getString. Any answer other than "2", including "1", passes, so only the
    // exact value "2" counts as a no.
    jeKind(ctx, index, rule, only(1), [&](const IterationState& p) {
        return folgeangabe(p) &&
               (holds(ctx.nonePresent(p, frage)) ||
                (holds(ctx.allPresent(p, frage)) &&
                 holds(ctx.compareString(kEq, ctx.getString(p, frage.front()), "2"))));
    });
}
const List& abschluss() {
    // These lists are shared across rule pairs below. In each pair, one rule demands the follow-up
    // of a "yes" and its mirror rejects a follow-up that has no "yes" above it.
    static const List l = fields({"0502204"}, i, 1);
    return l;
}
const List& erwerbstaetig() {
    static const List l = fields({"0502401"}, i, 1);
    return l;
}
const List& minijob() {
    static const List l = fields({"0502501"}, i, 1);
    return l;
}
const List& andere() {
    static const List l = fields({"0502616"}, i, 1);
    return l;
}
} // namespace

void R_quor_10_2018::Kind_Erwerbstaetigkeit_10050023(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Angaben_zur_Erwerbstaetigkeit_eines_volljaehrigen_Kindes/Kind_Erwerbstaetigkeit_10050023", kFehler, "10050023", "0502204",
                           "Es wurde angegeben, dass das Kind bereits eine erstmalige Berufsausbildung oder ein Erststudium abgeschlossen hat. Bitte machen Sie auch Angaben dazu, ob das Kind erwerbstätig war."};
    // This rule is paired with 10050022, which applies the same two fields the other way round.
    jaOhneFolgeangabe(ctx, index, rule, abschluss(), erwerbstaetig());
}

void R_quor_10_2018::Kind_Erwerbstaetigkeit_10050028(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Angaben_zur_Erwerbstaetigkeit_eines_volljaehrigen_Kindes/Kind_Erwerbstaetigkeit_10050028", kFehler, "10050028", "0502501",
                           "Es wurde angegeben, dass das Kind eine Erwerbstätigkeit ausgeübt hat. Bitte geben Sie auch an, ob es sich um eine geringfügige Beschäftigung oder um eine andere Erwerbstätigkeit gehandelt hat."};
    static const List art = fields({"0502501", "0502616"}, i, 1);
    // Both kind questions are one list, so nonePresent means neither was answered. When one is
    // answered but neither says "1", 10050029 applies instead.
    jaOhneFolgeangabe(ctx, index, rule, erwerbstaetig(), art);
}

void R_quor_10_2018::Kind_Erwerbstaetigkeit_10050030(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Angaben_zur_Erwerbstaetigkeit_eines_volljaehrigen_Kindes/Kind_Erwerbstaetigkeit_10050030", kFehler, "10050030", "0502502",
                           "Es wurde angegeben, dass das Kind eine / mehrere geringfügige Beschäftigung(en) im Sinne der §§ 8, 8a SGB IV (sogenannte(n) Minijob(s)) ausgeübt hat. Bitte geben Sie auch den Zeitraum an, in dem die Beschäftigung ausgeübt wurde."};
    static const List zeitraum = fields({"0502502"}, i, span(1, 12));
    // The period list covers rows 1 to 12, so any one minijob period satisfies the "yes"; 10050031
    // is the mirror rule.
    jaOhneFolgeangabe(ctx, index, rule, minijob(), zeitraum);
}

void R_quor_10_2018::Kind_Erwerbstaetigkeit_10050032(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Angaben_zur_Erwerbstaetigkeit_eines_volljaehrigen_Kindes/Kind_Erwerbstaetigkeit_10050032", kFehler, "10050032", "0502617",
                           "Es wurde angegeben, dass das Kind andere Erwerbstätigkeiten ausgeübt hat. Bitte geben Sie auch den Zeitraum an, in dem die Erwerbstätigkeit ausgeübt wurde."};
    static const List zeitraum = fields({"0502617"}, i, span(1, 12));
    // This works like the minijob rule, but for other employment with its periods in 0502617; it
    // is mirrored by 10050033.
    jaOhneFolgeangabe(ctx, index, rule, andere(), zeitraum);
}

void R_quor_10_2018::Kind_Erwerbstaetigkeit_10050022(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Angaben_zur_Erwerbstaetigkeit_eines_volljaehrigen_Kindes/Kind_Erwerbstaetigkeit_10050022", kFehler, "10050022", "0502204",
                           "Angaben zur Erwerbstätigkeit sind nur erforderlich, wenn das Kind bereits eine erstmalige Berufsausbildung oder ein Erststudium abgeschlossen hat."};
    const List& folge = erwerbstaetig();
    // allPresent on a one-field list fires when the employment question is answered at all,
    // whatever the answer, while the training question stays unanswered or "2".
    folgeangabeOhneJa(
        ctx, index, rule, [&](const IterationState& p) { return holds(ctx.allPresent(p, folge)); }, abschluss());
}

void R_quor_10_2018::Kind_Erwerbstaetigkeit_10050027(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Angaben_zur_Erwerbstaetigkeit_eines_volljaehrigen_Kindes/Kind_Erwerbstaetigkeit_10050027", kFehler, "10050027", "0502401",
                           "Es wurden Angaben zu einem geringfügigen Beschäftigungsverhältnis oder einer anderen Erwerbstätigkeit des Kindes gemacht. Dies ist nur zulässig, wenn auch angegeben wurde, dass das Kind eine Erwerbstätigkeit ausgeübt hat."};
    static const List folge = fields({"0502501", "0502616"}, i, 1);
    // With anyPresent, one answered kind question is enough to require a "yes" on the employment
    // question.
    folgeangabeOhneJa(
        ctx, index, rule, [&](const IterationState& p) { return holds(ctx.anyPresent(p, folge)); }, erwerbstaetig());
}

void R_quor_10_2018::Kind_Erwerbstaetigkeit_10050031(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Angaben_zur_Erwerbstaetigkeit_eines_volljaehrigen_Kindes/Kind_Erwerbstaetigkeit_10050031", kFehler, "10050031", "0502501",
                           "Bei den Angaben zur Erwerbstätigkeit des Kindes wurde ein Beschäftigungszeitraum angegeben. Die Frage, ob eine geringfügige Beschäftigung ausgeübt wurde, wurde jedoch nicht mit \"ja\" beantwortet."};
    static const List folge = fields({"0502502"}, i, span(1, 12));
    // Any of the twelve minijob periods triggers the check against the minijob question.
    folgeangabeOhneJa(
        ctx, index, rule, [&](const IterationState& p) { return holds(ctx.anyPresent(p, folge)); }, minijob());
}

void R_quor_10_2018::Kind_Erwerbstaetigkeit_10050033(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Angaben_zur_Erwerbstaetigkeit_eines_volljaehrigen_Kindes/Kind_Erwerbstaetigkeit_10050033", kFehler, "10050033", "0502616",
                           "Bei den Angaben zur Erwerbstätigkeit des Kindes wurde ein Erwerbszeitraum angegeben. Die Frage, ob andere Erwerbstätigkeiten ausgeübt wurden, wurde jedoch nicht mit \"ja\" beantwortet."};
    static const List folge = fields({"0502617"}, i, span(1, 12));
    folgeangabeOhneJa(
        ctx, index, rule, [&](const IterationState& p) { return holds(ctx.anyPresent(p, folge)); }, andere());
}

void R_quor_10_2018::Kind_Erwerbstaetigkeit_10050034(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Angaben_zur_Erwerbstaetigkeit_eines_volljaehrigen_Kindes/Kind_Erwerbstaetigkeit_10050034", kFehler, "10050034", "0502713",
                           "Es wurde angegeben, dass das Kind eine Erwerbstätigkeit (kein Ausbildungsdienstverhältnis) ausübt. Bitte machen Sie auch Angaben zur insgesamt (vereinbarten) regelmäßigen wöchentlichen Arbeitszeit aller Tätigkeiten im angegebenen Zeitraum."};
    static const List arbeitszeit = fields({"0502713"}, i, r);
    static const List zeitraum = fields({"0502617"}, i, r);
    // The rule visits rows with upTo(12), and both lists use the same row template. A period in
    // 0502617 without a weekly working time in the same row therefore fires; 10050035 checks the
    // reverse.
    jeKind(ctx, index, rule, upTo(12), [&](const IterationState& p) {
        return holds(ctx.nonePresent(p, arbeitszeit)) && holds(ctx.allPresent(p, zeitraum));
    });
}

void R_quor_10_2018::Kind_Erwerbstaetigkeit_10050035(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Angaben_zur_Erwerbstaetigkeit_eines_volljaehrigen_Kindes/Kind_Erwerbstaetigkeit_10050035", kFehler, "10050035", "0502617",
                           "Bei den Angaben zur Erwerbstätigkeit des Kindes wurden Angaben zur (vereinbarten) regelmäßigen wöchentlichen Arbeitszeit des Kindes getätigt, es wurde jedoch kein Zeitraum angegeben, in dem das Kind eine Erwerbstätigkeit ausgeübt hat."};
    static const List arbeitszeit = fields({"0502713"}, i, r);
    static const List zeitraum = fields({"0502617"}, i, r);
    jeKind(ctx, index, rule, upTo(12), present(ctx, allOf(arbeitszeit), noneOf(zeitraum)));
}

void R_quor_10_2018::Kind_Erwerbstaetigkeit_100500021(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Angaben_zur_Erwerbstaetigkeit_eines_volljaehrigen_Kindes/Kind_Erwerbstaetigkeit_100500021", kFehler, "100500021", "0502502",
                           "Bei den Angaben zur Erwerbstätigkeit des Kindes wurden Angaben zur (vereinbarten) regelmäßigen wöchentlichen Arbeitszeit des Kindes bei geringfügiger Beschäftigung getätigt, es wurde jedoch kein Zeitraum angegeben, in dem das Kind eine geringfügige Beschäftigung (Minijob) ausgeübt hat."};
    static const List arbeitszeit = fields({"0502618"}, i, r);
    static const List zeitraum = fields({"0502502"}, i, r);
    // This is the minijob counterpart of the rule above, using the minijob hours 0502618 and the
    // minijob period 0502502.
    jeKind(ctx, index, rule, upTo(12), present(ctx, allOf(arbeitszeit), noneOf(zeitraum)));
}

void R_quor_10_2018::Kind_Erwerbstaetigkeit_100500022(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Angaben_zur_Erwerbstaetigkeit_eines_volljaehrigen_Kindes/Kind_Erwerbstaetigkeit_100500022", kFehler, "100500022", "0502502",
                           "Es wurde angegeben, dass das Kind eine geringfügige Beschäftigung (Minijob) ausübt. Da im betreffenden Zeitraum auch eine andere Erwerbstätigkeit ausgeübt wurde, sind Angaben zur (vereinbarten) regelmäßigen wöchentlichen Arbeitszeit für das geringfügige Beschäftigungsverhältnis im angegebenen Zeitraum erforderlich ($#1$. Angabemöglichkeit)."};
    static const List minijobZeitraum = fields({"0502502"}, i, r);
    static const List andereZeitraeume = fields({"0502617"}, i, span(1, 12));
    static const List arbeitszeit = fields({"0502618"}, i, r);
    // The visited minijob period is compared against all twelve other-employment periods. Minijob
    // hours are required in that row only when it overlaps at least one of them, so a minijob with
    // no overlapping other employment passes without hours.
    jeKind(ctx, index, rule, upTo(12), [&](const IterationState& p) {
        return holds(ctx.periodOverlapsAny(p, minijobZeitraum, andereZeitraeume)) &&
               holds(ctx.nonePresent(p, arbeitszeit));
    });
}

void R_quor_10_2018::Kind_Erwerbstaetigkeit_10050029(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Angaben_zur_Erwerbstaetigkeit_eines_volljaehrigen_Kindes/Kind_Erwerbstaetigkeit_10050029", kFehler, "10050029", "0502501",
                           "Es wurde angegeben, dass das Kind eine Erwerbstätigkeit ausgeübt hat. Es wurde aber weder bejaht, dass es eine geringfügige Beschäftigung ausgeübt hat, noch, dass eine andere Erwerbstätigkeit vorlag."};
    static const List art = fields({"0502501", "0502616"}, i, 1);
    jeKind(ctx, index, rule, only(1), [&](const IterationState& p) {
        // This rule splits the cases with 10050028. If both kind questions are absent, anyPresent
        // fails here and 10050028 covers the case. If at least one is present and neither reads
        // "1", for example both "2", this rule fires; a single "1" passes.
        return ja(ctx, p, erwerbstaetig()) && holds(ctx.anyPresent(p, art)) &&
               holds(ctx.compareString(kNe, ctx.getString(p, art[0]), "1")) &&
               holds(ctx.compareString(kNe, ctx.getString(p, art[1]), "1"));
    });
}

namespace {
// The birth date given and year of birth + 18 compared with VZ by `op`.
bool geburtsjahrPlus18(const MainValidatorController& ctx, const IterationState& p, const List& geburt, int op,
                       const varnokrules_35_0::IMetaDataValidierung& meta) {
    // Only the year of birth is used, not the day. With assessment year 2018, a child born
    // 31.12.2000 gives 2000 + 18 = 2018, so it counts under kLe and not under kGt.
    static const ZRVRationalNumber achtzehn("18");
    // An absent birth date makes the helper false before getDate is called, whichever op is
    // passed.
    return holds(ctx.allPresent(p, geburt)) &&
           holds(ctx.compareNumbers(op, ctx.getYear(ctx.getDate(p, geburt.front())) + achtzehn, assessmentYear(meta)));
}
} // namespace

void R_quor_10_2018::Kind_Erwerbstaetigkeit_10050020(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Angaben_zur_Erwerbstaetigkeit_eines_volljaehrigen_Kindes/Kind_Erwerbstaetigkeit_10050020", kFehler, "10050020", "0502204",
                           "Es wurden Angaben zur Berücksichtigung eines volljährigen Kindes getätigt. Um die Berücksichtigungsfähigkeit des Kindes zu ermitteln, ist zudem eine Aussage dazu erforderlich, ob das Kind bereits eine erstmalige Berufsausbildung oder ein Erststudium abgeschlossen hat."};
    static const List geburt = fields({"0500701"}, i, 1);
    static const List volljaehrig = fields({"0501610", "0501408"}, i, span(1, 12));
    jeKind(ctx, index, rule, only(1), [&](const IterationState& p) {
        // kLe selects children whose year of birth plus 18 is at most the assessment year. For
        // them, any entry in 0501610 or 0501408 across rows 1 to 12 requires the
        // completed-training answer.
        return geburtsjahrPlus18(ctx, p, geburt, kLe, *metaAccess_) &&
               holds(ctx.anyPresent(p, volljaehrig)) && holds(ctx.nonePresent(p, abschluss()));
    });
}

void R_quor_10_2018::Kind_Erwerbstaetigkeit_10050021(MainValidatorController& ctx, const std::vector<int>& index) {
    static const Rule rule{"/Kind/Angaben_zur_Erwerbstaetigkeit_eines_volljaehrigen_Kindes/Kind_Erwerbstaetigkeit_10050021", kFehler, "10050021", "0502204",
                           "Das Kind hat während des gesamten Veranlagungszeitraums das 18. Lebensjahr noch nicht vollendet, daher sind keine Angaben zur Erwerbstätigkeit eines volljährigen Kindes erforderlich."};
    static const List geburt = fields({"0500701"}, i, 1);
    jeKind(ctx, index, rule, only(1), [&](const IterationState& p) {
        // kGt is the exact complement of kLe, so for a present birth date the age test of exactly
        // one of 10050020 and 10050021 holds. This rule fires when the training question is
        // answered for a child below the threshold; for example, born 2001 gives 2019 > 2018.
        return geburtsjahrPlus18(ctx, p, geburt, kGt, *metaAccess_) &&
               holds(ctx.allPresent(p, abschluss()));
    });
}

} // namespace quor_10_2018
