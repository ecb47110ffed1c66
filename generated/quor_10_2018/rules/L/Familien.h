#pragma once

// The frame and the rule families shared by the rules of forms L (agriculture and forestry)
// and WB (wine-growing). Both forms run their rules once per present instance; a rule visits
// the instances 1..min(I, cap) (99 for L, 9 for WB), row 1 unless it walks rows, narrowed to
// the caller's index vector, and reads every field at the point's instance.
//
// Most rules of these forms are one of a few tests over their own fields (an entry without its
// companion, a total against its parts, units against count times rate). A rule names its fields
// in a row built once, in a function-local static of the rule, and runs its test in the frame:
//     static const Rule rule{...};
//     static const Paar row{amPunkt({"0902601"}), amPunkt({"0902602", "0902603"})};
//     jeInstanz(ctx, index, rule, kAnlageL, present(ctx, allOf(row.a), noneOf(row.b)));
// The presence tests are the kit's combinations; the tests over values are written once below.
// Every test keeps the frame's order: it declares the rule, builds the space, narrows it and
// visits; its terms are evaluated left to right with short-circuit.

#include <cstddef>
#include <utility>
#include <vector>

#include "generated/quor_10_2018/R_quor_10_2018.h"
#include "generated/quor_10_2018/RuleKit.h"
#include "generated/quor_10_2018/VectorBuilder.h"

namespace quor_10_2018 {
namespace landwirtschaft {

using namespace kit;

// The space of a rule: its instance level and its row level.
struct Raum {
    Level instanzen;
    Level zeilen;
};
// Instances 1..min(I, 99) of form L, row 1.
constexpr Raum kAnlageL{upTo(99), only(1)};
// Instances 1..min(I, 9) of form WB, row 1.
constexpr Raum kAnlageWB{upTo(9), only(1)};

// The field `id` at the point's instance, row 1.
inline RtIdentifierTemplate feld(const char* id) { return field(id, i, 1); }
// The fields `ids` at the point's instance, row 1 (the standard template of these forms).
inline List amPunkt(const std::vector<const char*>& ids) {
    VectorBuilder<RtIdentifierTemplate> b(static_cast<int>(ids.size()));
    for (const char* id : ids) b.add(feld(id));
    return b.build();
}
// The field `id` at the point's instance over the rows a..b.
inline RtIdentifierTemplate zeilen(const char* id, int a, int b) { return field(id, i, span(a, b)); }

// Declares the rule, walks `raum` narrowed to `index` and reports where `condition` holds.
template <class Condition>
void jeInstanz(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, const Raum& raum,
               Condition&& condition) {
    visitNarrowed(ctx, index, rule, raum.instanzen, raum.zeilen, condition);
}

// Two lists in the order of the rule's terms.
struct Paar {
    List a, b;
};

// ---- Values against what they follow from -------------------------------------------------

// A total and its parts, as the kit holds them.
struct Summe : TotalAndItems {
    Summe(const char* s, List t) : TotalAndItems(feld(s), std::move(t)) {}
};

// A total that differs from the sum of its parts: allPresent(total); anyPresent(parts);
// total != sum(parts).
inline void summeWeichtAb(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                          const Raum& raum, const Summe& row) {
    jeInstanz(ctx, index, rule, raum,
              [&](const IterationState& p) { return totalDiffersFromItems(ctx, p, row, kNe); });
}

// A value that follows from a count (or another value) times a fixed rate.
struct Produkt {
    RtIdentifierTemplate wert, anzahl;
    List wertListe, anzahlListe;
    ZRVRationalNumber satz;
    Produkt(const char* w, const char* a, const char* k)
        : wert(feld(w)), anzahl(feld(a)), wertListe(amPunkt({w})), anzahlListe(amPunkt({a})), satz(k) {}
};

// allPresent(value); allPresent(count); value op count x rate, the product exact.
inline void produktWeichtAb(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                            const Raum& raum, const Produkt& row, int op) {
    jeInstanz(ctx, index, rule, raum, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, row.wertListe)) && holds(ctx.allPresent(p, row.anzahlListe)) &&
               holds(ctx.compareNumbers(op, ctx.getNumber(p, row.wert), ctx.getNumber(p, row.anzahl) * row.satz));
    });
}

// A result and the values it is computed from, left to right: the first value, then each
// further one added (+1) or subtracted (-1).
struct Saldo {
    RtIdentifierTemplate ergebnis;
    List ergebnisListe, werte;
    std::vector<int> vorzeichen;
    Saldo(const char* e, const std::vector<const char*>& w, std::vector<int> v)
        : ergebnis(feld(e)), ergebnisListe(amPunkt({e})), werte(amPunkt(w)), vorzeichen(std::move(v)) {}
};

// allPresent(result); anyPresent(values); result != v1 +/- v2 +/- ... formed left to right.
inline void saldoWeichtAb(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                          const Raum& raum, const Saldo& row) {
    jeInstanz(ctx, index, rule, raum, [&](const IterationState& p) {
        if (!holds(ctx.allPresent(p, row.ergebnisListe)) || !holds(ctx.anyPresent(p, row.werte))) return false;
        ZRVRationalNumber saldo = ctx.getNumber(p, row.werte[0]);
        for (std::size_t k = 1; k < row.werte.size(); ++k) {
            const ZRVRationalNumber wert = ctx.getNumber(p, row.werte[k]);
            saldo = row.vorzeichen[k] < 0 ? saldo - wert : saldo + wert;
        }
        return holds(ctx.compareNumbers(kNe, ctx.getNumber(p, row.ergebnis), saldo));
    });
}

// Two fields that must hold the same value.
struct Gleich {
    RtIdentifierTemplate x, y;
    List xListe, yListe, beide;
    Gleich(const char* a, const char* b)
        : x(feld(a)), y(feld(b)), xListe(amPunkt({a})), yListe(amPunkt({b})), beide(amPunkt({a, b})) {}
};

// allPresent(x); allPresent(y); x != y.
inline void wertWeichtAb(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                         const Raum& raum, const Gleich& row) {
    jeInstanz(ctx, index, rule, raum, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, row.xListe)) && holds(ctx.allPresent(p, row.yListe)) &&
               holds(ctx.compareNumbers(kNe, ctx.getNumber(p, row.x), ctx.getNumber(p, row.y)));
    });
}

// allPresent(x, y); x != y.
inline void paarWeichtAb(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                         const Raum& raum, const Gleich& row) {
    jeInstanz(ctx, index, rule, raum, [&](const IterationState& p) {
        return holds(ctx.allPresent(p, row.beide)) &&
               holds(ctx.compareNumbers(kNe, ctx.getNumber(p, row.x), ctx.getNumber(p, row.y)));
    });
}

} // namespace landwirtschaft
} // namespace quor_10_2018
