#pragma once

// Shapes that many rules of form R (pensions) share. Form R exists once per person: instance 1
// is person A, instance 2 person B. Its scoped rules walk the instances 1..min(I, 2), narrowed to
// the caller's instance, and the rows their entry names; the rules that hold a person's dates
// against the birth date on the main form walk one instance only, whatever the caller's index.
// A rule runs its test in that frame (anlageR: declare, space, narrow, visit): a presence test as
// the kit's combination, the families here with the member's rule, its levels and its template
// lists.

#include <vector>

#include "generated/quor_10_2018/RuleKit.h"

namespace quor_10_2018 {
namespace anlage_r {

using namespace kit;

// The persons' instances of a per-instance rule.
constexpr Level kPersonen = upTo(2);
// One pension (or benefit) per row, rows 1..min(R, 15).
constexpr Level kRenten = upTo(15);

// The frame of a scoped rule of form R: declares the rule, lays out the instances `personen`
// and the rows `zeilen`, narrows the space to the caller's index (ending at once when it lies
// outside) and visits it with `condition`.
template <class Condition>
void anlageR(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, Level personen,
             Level zeilen, Condition&& condition) {
    visitNarrowed(ctx, index, rule, personen, zeilen, condition);
}

// A single field at the point, as a template and as a one-field list.
struct Feld {
    RtIdentifierTemplate t;
    List l;
    Feld(const char* id, Sel instanz, Sel zeile) : t(field(id, instanz, zeile)), l(list({t})) {}
};

// An amount above another amount of its row, both given.
inline void betragUebersteigt(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                              const Feld& betrag, const Feld& grenze) {
    anlageR(ctx, index, rule, kPersonen, kRenten, [&](const IterationState& p) {
        if (!holds(ctx.allPresent(p, betrag.l)) || !holds(ctx.allPresent(p, grenze.l))) return false;
        const ZRVRationalNumber a = ctx.getNumber(p, betrag.t);
        const ZRVRationalNumber b = ctx.getNumber(p, grenze.t);
        return holds(ctx.compareNumbers(kGt, a, b));
    });
}

// An amount above the sum of the amounts that contain it (`summe.items`), at least one of them
// given: allPresent, anyPresent, then the amount against the sum.
inline void betragUeberSumme(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                             Level zeilen, const TotalAndItems& summe) {
    anlageR(ctx, index, rule, kPersonen, zeilen,
            [&](const IterationState& p) { return totalDiffersFromItems(ctx, p, summe, kGt); });
}

// Two dates of a row in the wrong order: `p` and `q` given, then compareDates(op, a, b).
struct Datumsfolge {
    Feld erstes, zweites;
    RtIdentifierTemplate a, b;
    int op;
    Datumsfolge(const char* p, const char* q, int op_, const char* a_, const char* b_)
        : erstes(p, i, r), zweites(q, i, r), a(field(a_, i, r)), b(field(b_, i, r)), op(op_) {}
};

inline void datumsfolge(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                        const Datumsfolge& d) {
    anlageR(ctx, index, rule, kPersonen, kRenten, [&](const IterationState& p) {
        if (!holds(ctx.allPresent(p, d.erstes.l)) || !holds(ctx.allPresent(p, d.zweites.l))) return false;
        const ZRVDate a = ctx.getDate(p, d.a);
        const ZRVDate b = ctx.getDate(p, d.b);
        return holds(ctx.compareDates(d.op, a, b));
    });
}

// The date of a field at the point lies before 1 January 2005.
inline bool vor2005(const MainValidatorController& ctx, const IterationState& p, const RtIdentifierTemplate& t) {
    const ZRVDate datum = ctx.getDate(p, t);
    return holds(ctx.compareDates(kLt, datum, ctx.parseDate("01.01.2005", "dd.MM.yyyy")));
}

// A date given that lies before 1 January 2005.
inline void datumVor2005(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                         const Feld& datum) {
    anlageR(ctx, index, rule, kPersonen, kRenten,
            [&](const IterationState& p) { return holds(ctx.allPresent(p, datum.l)) && vor2005(ctx, p, datum.t); });
}

// How a year is read from its field: the year of a date, or the first four characters of a
// text of digits.
enum class Jahr { AusDatum, AusZiffern };
// What the year is held against: the assessment year (read anew at each test), or a constant.
enum class Grenze { VZ, Jahr1900, Jahr2099 };

// A constant limit year, built once.
inline const ZRVRationalNumber& festesJahr(Grenze g) {
    static const ZRVRationalNumber j1900("1900");
    static const ZRVRationalNumber j2099("2099");
    return g == Grenze::Jahr1900 ? j1900 : j2099;
}

// A year given, compared with its limit: compareNumbers(op, year, limit).
inline void jahrGegenGrenze(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                            const Feld& x, Jahr lesart, int op, Grenze g,
                            const varnokrules_35_0::IMetaDataValidierung& meta) {
    anlageR(ctx, index, rule, kPersonen, kRenten, [&](const IterationState& p) {
        if (!holds(ctx.allPresent(p, x.l))) return false;
        const ZRVRationalNumber jahr = lesart == Jahr::AusDatum ? MainValidatorController::getYear(ctx.getDate(p, x.t))
                                                                : substringNumber(ctx, p, x.t, 0, 4);
        if (g == Grenze::VZ) return holds(ctx.compareNumbers(op, jahr, assessmentYear(meta)));
        return holds(ctx.compareNumbers(op, jahr, festesJahr(g)));
    });
}

// A begin date of one person's form R (instance `person`) before that person's birth date on
// the main form. Declaration level: called with {0}, the rule walks its one instance.
struct VorGeburt {
    Feld beginn, geburt;
    int person;
    VorGeburt(int person_, const char* beginn_, const char* geburt_)
        : beginn(beginn_, person_, r), geburt(geburt_, 1, 1), person(person_) {}
};

inline void beginnVorGeburt(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule,
                            const VorGeburt& v) {
    anlageR(ctx, index, rule, only(v.person), kRenten, [&](const IterationState& p) {
        if (!holds(ctx.allPresent(p, v.beginn.l)) || !holds(ctx.allPresent(p, v.geburt.l))) return false;
        const ZRVDate beginn = ctx.getDate(p, v.beginn.t);
        const ZRVDate geburt = ctx.getDate(p, v.geburt.t);
        return holds(ctx.compareDates(kLt, beginn, geburt));
    });
}

// The pension type of a row given and equal to the text `art`.
inline bool rentenart(const MainValidatorController& ctx, const IterationState& p, const Feld& typ,
                      const std::string& art) {
    return holds(ctx.allPresent(p, typ.l)) && holds(ctx.compareString(kEq, ctx.getString(p, typ.t), art));
}

} // namespace anlage_r
} // namespace quor_10_2018
