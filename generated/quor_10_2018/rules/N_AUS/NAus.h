#pragma once

// The tests that the rules of the foreign-employment forms (N_AUS_EM for person A, N_AUS_EF for
// person B) share. Every rule of person A has a person-B twin that makes the same tests in the
// same order on person B's fields (the ids 27ddddd for person A's 26ddddd; form N at instance 2
// for instance 1) and reports under a number of its own. A rule is a member that names its row:
// its identity (name, path, number, finding field, message) and its field lists, and runs its
// test in the frame `pruefe`: a presence test as the kit's combination, the other tests written
// once below.
//
// A rule looks either at the instances 1..min(largest instance, 99) of its form and the rows it
// names, narrowed to the caller's index vector (a per-instance list passes {i}, the
// declaration-level list {0}, a partial check the value's (instance, row)), or, carrying a
// person's amounts into form N, at one fixed point that no index vector moves.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "generated/quor_10_2018/RuleKit.h"

namespace quor_10_2018 {
namespace naus {

using namespace kit;

// Where a rule looks.
using Raum = Extent;
// Instances 1..min(I, 99) of the form, the rows `rows`, narrowed.
constexpr Raum zeilen(Level rows) { return Raum{upTo(99), rows, true}; }
// The single point (instance k, row 1), never narrowed.
constexpr Raum festerPunkt(int k) { return Raum{only(k), only(1), false}; }

// Declare, build the space, narrow it where the rule is scoped and report at every point where
// `condition` holds; a rule whose index lies outside the space ends without a finding.
template <class Condition>
void pruefe(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, const Raum& raum,
            Condition&& condition) {
    visitExtent(ctx, index, rule, raum, condition);
}

// One field at the point's instance, row 1: as a template for its value and as a list for
// presence tests.
struct Wert {
    RtIdentifierTemplate wert;
    List liste;
    explicit Wert(const char* id) : wert(field(id, i, 1)), liste(fields({id}, i, 1)) {}
};

// ---- Forms ---------------------------------------------------------------------------------

// Form `form` holds data in instance k (i: the point's; 0: any), and none of a is given.
inline void formKeines(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                       const Raum& raum, const char* form, Sel k, const List& a) {
    const std::string gruppe(form);
    pruefe(ctx, index, rule, raum, present(ctx, formPresent(gruppe, k), noneOf(a)));
}

// ---- Values --------------------------------------------------------------------------------

// A stated total and one of its items given, and the total differs from their sum, exactly.
inline void summeWeichtAb(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                          const Raum& raum, const TotalAndItems& summe) {
    pruefe(ctx, index, rule, raum, [&](const IterationState& p) { return totalDiffersFromItems(ctx, p, summe, kNe); });
}

// A stated result against its computation from the parts, strictly from left to right: the
// first part, then each further part added or taken off (an absent part reads as 0).
enum Zeichen { Plus, Minus };
struct Schritt {
    Zeichen zeichen;
    RtIdentifierTemplate teil;
};
struct Rest {
    Wert ergebnis;
    List teile;
    RtIdentifierTemplate erster;
    std::vector<Schritt> schritte;
    Rest(const char* e, std::initializer_list<const char*> alleTeile, const char* start,
         std::initializer_list<Schritt> weitere)
        : ergebnis(e), teile(fields(alleTeile, i, 1)), erster(field(start, i, 1)), schritte(weitere) {}
};

// The result and one of the parts given, and the result differs from the computation, exactly.
inline void restWeichtAb(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                         const Raum& raum, const Rest& rest) {
    pruefe(ctx, index, rule, raum, [&](const IterationState& p) {
        if (!holds(ctx.allPresent(p, rest.ergebnis.liste)) || !holds(ctx.anyPresent(p, rest.teile))) return false;
        ZRVRationalNumber errechnet = ctx.getNumber(p, rest.erster);
        for (const Schritt& s : rest.schritte)
            errechnet = s.zeichen == Plus ? errechnet + ctx.getNumber(p, s.teil)
                                                   : errechnet - ctx.getNumber(p, s.teil);
        return holds(ctx.compareNumbers(kNe, ctx.getNumber(p, rest.ergebnis.wert), errechnet));
    });
}

// A day count given and above the days of the calendar year: the days from "01.01.2018" to
// "31.12.2018" plus one, whatever the declaration's year.
inline void mehrAlsJahrestage(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                              const Raum& raum, const Wert& tage) {
    static const std::string erster("01.01.2018"), letzter("31.12.2018"), format("dd.MM.yyyy");
    static const ZRVRationalNumber eins("1");
    pruefe(ctx, index, rule, raum, [&](const IterationState& p) {
        if (!holds(ctx.allPresent(p, tage.liste))) return false;
        const ZRVDate bis = ctx.parseDate(letzter, format);
        const ZRVDate von = ctx.parseDate(erster, format);
        const ZRVRationalNumber grenze = ctx.diffDays(von, bis) + eins;
        return holds(ctx.compareNumbers(kGt, ctx.getNumber(p, tage.wert), grenze));
    });
}

// The share of the remaining wage that falls on the days abroad: remaining wage × days abroad
// / base days, against the amount entered, with a tolerance of 1.
struct Anteil {
    List vorab;
    RtIdentifierTemplate lohn, tage, basis;
    Wert eingetragen;
    Anteil(std::initializer_list<const char*> alleAngaben, const char* l, const char* t, const char* b, const char* e)
        : vorab(fields(alleAngaben, i, 1)), lohn(field(l, i, 1)), tage(field(t, i, 1)), basis(field(b, i, 1)),
          eingetragen(e) {}
};

inline void anteilWeichtAb(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                           const Raum& raum, const Anteil& a) {
    pruefe(ctx, index, rule, raum, [&](const IterationState& p) {
        if (!holds(ctx.allPresent(p, a.vorab)) || !holds(ctx.allPresent(p, a.eingetragen.liste))) return false;
        const ZRVRationalNumber basis = ctx.getNumber(p, a.basis);
        const ZRVRationalNumber tage = ctx.getNumber(p, a.tage);
        const ZRVRationalNumber lohn = ctx.getNumber(p, a.lohn);
        const ZRVRationalNumber erwartet = (lohn * tage) / basis;
        return holds(ctx.compareNumbers(kDiff1, ctx.getNumber(p, a.eingetragen.wert), erwartet));
    });
}

// Two amounts given and in relation `op` (the left one first).
struct Vergleich {
    List beide;
    RtIdentifierTemplate links;
    int op;
    RtIdentifierTemplate rechts;
    Vergleich(std::initializer_list<const char*> b, const char* l, int o, const char* r)
        : beide(fields(b, i, 1)), links(field(l, i, 1)), op(o), rechts(field(r, i, 1)) {}
};

inline void beideUndVergleich(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                              const Raum& raum, const Vergleich& v) {
    pruefe(ctx, index, rule, raum, [&](const IterationState& p) {
        if (!holds(ctx.allPresent(p, v.beide))) return false;
        const ZRVRationalNumber rechts = ctx.getNumber(p, v.rechts);
        return holds(ctx.compareNumbers(v.op, ctx.getNumber(p, v.links), rechts));
    });
}

// The statement of wage under an agreement and a day count below 184 given, and none of the
// frames of the activity.
inline void wenigerAlsHalbjahrOhneRahmen(MainValidatorController& ctx, const std::vector<int>& index,
                                         const Rule& rule, const Raum& raum, const List& aussage, const Wert& tage,
                                         const List& rahmen) {
    static const ZRVRationalNumber halbjahr("184");
    pruefe(ctx, index, rule, raum, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, aussage)) && holds(ctx.allPresent(p, tage.liste)) &&
               holds(ctx.compareNumbers(kLt, ctx.getNumber(p, tage.wert), halbjahr)) &&
               holds(ctx.nonePresent(p, rahmen));
    });
}

// ---- Carried into form N -------------------------------------------------------------------

// The amount on form N given, none of `ohne` on any of the person's forms, and the amount
// differs from the sum of `summanden` over all of them, exactly.
struct Uebertrag {
    RtIdentifierTemplate betrag;
    List betragListe;
    List ohne;
    List summanden;
    Uebertrag(const RtIdentifierTemplate& b, List o, List s)
        : betrag(b), betragListe(list({b})), ohne(std::move(o)), summanden(std::move(s)) {}
};

inline void uebertragWeichtAb(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                              const Raum& raum, const Uebertrag& u) {
    pruefe(ctx, index, rule, raum, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, u.betragListe)) && (u.ohne.empty() || holds(ctx.nonePresent(p, u.ohne))) &&
               holds(ctx.compareNumbers(kNe, ctx.getNumber(p, u.betrag), ctx.getSumme(p, u.summanden)));
    });
}

} // namespace naus
} // namespace quor_10_2018
