#pragma once

// The pieces every plausibility rule of this rule set is written with, so that a rule reads
// like its entry in the rule base: identity, space, templates and lists, the visit with its
// handler, and the group tests.
//
// A rule keeps the fixed sequence
//     declare -> bounds -> space -> narrow (scoped rules only) -> templates and lists -> visit
// and writes it as
//     static const Rule rule{path, kind, number, finding field, message};
//     declare(ctx, rule);
//     const IterationSpace space = kit::space(ctx, upTo(14), only(1));    // bounds and space
//     if (!narrow(space, index)) return;                                   // scoped rules only
//     static const List a = fields({"0500107", "0500406"}, i, 1);         // templates, built once
//     visit(ctx, space, rule, [&](const IterationState& p) {
//         return holds(groupInstancePresent(ctx, p, "Kind", i)) && holds(ctx.nonePresent(p, a));
//     });
// The condition is a plain C++ expression: && and || give the short-circuit order the rule
// entries fix, and a value a comparison needs is computed inside it, after the tests before it
// have held. Where an entry's order of reading matters (right operand first), read the values
// into locals in that order before comparing.
//
// Templates and lists depend on nothing of the run, so a rule holds them in function-local
// statics: built once (initialisation is thread-safe) and only read afterwards, by every thread
// at once. A rule runs on every declaration; building them anew each call cost more than the
// visits themselves.
//
// Notation of the rule entries and its spelling here
// ---------------------------------------------------
// Spaces (instances first, then rows; the sub-area is always none):
//   one point (instance 1, row 1), 1 x 1, fixed 1 x 1   onePoint()              (never narrowed)
//   i <= N / 1..min(I, N) / 1..min(maxIndex(0), N)      upTo(N)      instance level, capped by
//                                                                    the run's largest instance
//   r <= M / 1..min(R, M) / 1..min(maxRowCount, M)      upTo(M)      row level, capped by the
//                                                                    run's largest row count
//   r from 2 <= M / r 2..min(R, M) / rows 2..min(rows,M) upTo(M).from(2)
//   i = k / r = k / i k..k / fixed k                    only(k)
//   i in a..b / r in a..b / a..b (whatever the data)    between(a, b)
//   "space i <= 14, r <= 6"                             space(ctx, upTo(14), upTo(6))
//   "I99 x R9", "99 x 9"                                space(ctx, upTo(99), upTo(9))
//   "I99 x 1", "i 1..N(999), r 1"                       space(ctx, upTo(99), only(1))
//   "(-2, 1, 1)..(-2, 9, 1)" (constant instance bound)  space(ctx, between(1, 9), only(1))
//   main form: "instance 1, rows 1 to min(rows, 50)"    space(ctx, only(1), upTo(50))
// Narrowing (scoped / restricted rules):                if (!narrow(space, index)) return;
// Field templates (instance selector, then row selector):
//   F[i,r], F(-1,-1), "F"[r] (point's row), S(i, r)     field(F, i, r)
//   F[i,1], bare F in the frames that read it as (i, 1) field(F, i, 1)
//   bare F / "F" of the main form (instance 1, row 1)   field(F)   ==  field(F, 1, 1)
//   F[k,l], F(1,1), "F"(i1), F at instance k, row l     field(F, k, l)
//   F[i,a..b], F(i, a..b), "F"[1..99]                   field(F, i, span(a, b))
//   F[1,r], "F"[r] of the main form                     field(F, 1, r)
//   F[a..b,1], F@(1..999,1)                             field(F, span(a, b), 1)
//   F[a] (instance level only)                          fieldOfInstance(F, a)
//   header field by name, "Zeitraum"(1,1)               field("Zeitraum", 1, 1)
//   field of another form at the point's instance       field(F, i, 1)  (ids name their form)
//   group / container(P)[a] (instance level only)       group(P, a);  group(P) == group(P, 1)
//   section S(i, r) (both levels, never present)        section(P, i, r)
// Template lists, in the order of the entry:
//   {F1[i,r], F2[i,r], ...}, "F1, F2 at [i,r]"          fields({F1, F2, ...}, i, r)
//   main form ("F1", "F2") at instance 1, row 1         fields({F1, F2})
//   mixed templates                                     list({field(...), group(...), ...})
//   two lists after each other                          concat(a, b)
// Group tests at the point (sub-area none; k = 0 asks for any instance, i for the point's):
//   isGroupInstancePresent("X", k), groupPresent(G, n)  groupInstancePresent(ctx, p, "X", k)
//   isGroupAbsent("X", k), groupAbsent(G, n)            groupAbsent(ctx, p, "X", k)
//   hasNumberingGap("X"), numberingGap(G)               numberingGap(ctx, p, "X")
// Values and comparisons:
//   num(T), getNumber(F)                                ctx.getNumber(p, T)
//   text(T), str(F), getString(F)                       ctx.getString(p, T)
//   date(T), getDate(F)                                 ctx.getDate(p, T)
//   sum{L}, getSumme(L)                                 ctx.getSumme(p, L)
//   getAbsoluteNumber(F), |num(T)|                      ctx.getAbsoluteNumber(p, T)
//   count(v, L), countValueEquals(v, L)                 ctx.countValueEquals("v", p, L)
//   getMaxWert{a, b, ...}, getMinWert{a, b, ...}        ctx.getMaxWert({a, b}), ctx.getMinWert({a, b})
//                                                       (every value counts, equal ones too)
//   digits(T, a, b), getSubstringNumber(F, from, to)    substringNumber(ctx, p, T, from, to)
//   begin(T), end(T) of a date-range field              rangeBegin(ctx, p, T), rangeEnd(ctx, p, T)
//   the point's instance / row (as numbers)             instanceOf(p), rowOf(p)
//   VZ (the assessment year)                            assessmentYear(*metaAccess_)
//   year(d), month(d), day(d) of a date                 ctx.getYear(d), ctx.getMonth(d), ctx.getDay(d)
//   today, getCurrentDate() (the run's date)            ctx.getCurrentDate()
//   a literal number such as 0 or "366"                 ZRVRationalNumber("366")
//   > != < == >= <=                                     kGt kNe kLt kEq kGe kLe (codes 0..5)
//   differ(s) by more than 10 / 5 / 2 / 1               kDiff10 kDiff5 kDiff2 kDiff1 (8..11)
//   no match (patterns)                                 kNoMatch (12)
//   a op b on numbers / dates / text and literal        ctx.compareNumbers(op, a, b) /
//                                                       ctx.compareDates(op, a, b) /
//                                                       ctx.compareString(op, text, "x")
//   matchesPattern(12, str(F), "re") (whole text)       ctx.matchesPattern(kNoMatch, ctx.getString(p, T), re)
//   isValueInSet(F, {"a", "b"})                         ctx.isValueInSet(p, T, set)  (a static
//                                                       std::set<ZRVString>, as the pattern a static
//                                                       std::string: nothing built per point)
//   total T against its items E: allPresent(T),         TotalAndItems t{field(T), list({...})};
//     anyPresent(E), compareNumbers(op, num(T), sum(E))  totalDiffersFromItems(ctx, p, t, op)
//   items E without their total T                       itemsWithoutTotal(ctx, p, t)
//   holds (result not 2; a weak 1 holds)                holds(result)
//   not P (holds when P gives 2)                        !holds(P)
// Presence combinations (a condition for visit or a folder's frame; terms in the entry's order):
//   allPresent(A) and nonePresent(B) and ...            present(ctx, allOf(A), noneOf(B), ...)
//   allPresent / anyPresent / nonePresent (L)           allOf(L) / anyOf(L) / noneOf(L)
//   anyAbsent(L) / partlyPresent(L)                     notAllOf(L) / partlyOf(L)
//   rowAfterEmptyRow(L)                                 afterEmptyRow(L)
//   isGroupInstancePresent(X, k) / isGroupAbsent(X, k)  formPresent(X, k) / formAbsent(X, k)
//                                                       (X a std::string that outlives the visit)
// Frames (declare, space, narrow where scoped, visit):
//   a scoped rule over instances x rows                 visitNarrowed(ctx, index, rule, <instances>, <rows>, c)
//   a space and whether it is narrowed                  Extent{<instances>, <rows>, narrowed};
//                                                       visitExtent(ctx, index, rule, extent, c)
//
// Rule families
// -------------
// Rules that are the same but for their fields, number and message (person-A/B twins, one test
// over a list of fields) are written once: the family's logic is a function in the rule file
// taking the rule and the row's templates, and each member is a member function that names its
// row. The templates of a row are built once per member, in a function-local static of that
// member:
//     namespace {
//     struct Gueltigkeit {                     // the row of the family: templates from its ids
//         List von, bisOderUnbefristet;
//         Gueltigkeit(const char* v, const char* b, const char* u)
//             : von(fields({v})), bisOderUnbefristet(fields({b, u})) {}
//     };
//     void vonOhneBis(MainValidatorController& ctx, const Rule& rule, const Gueltigkeit& row) {
//         declare(ctx, rule);
//         visit(ctx, onePoint(), rule, [&](const IterationState& p) {
//             return holds(ctx.allPresent(p, row.von)) && holds(ctx.nonePresent(p, row.bisOderUnbefristet));
//         });
//     }
//     }  // namespace
//     void R_quor_10_2018::Dokumente_1(MainValidatorController& ctx, const std::vector<int>&) {
//         static const Rule rule{"/ESt1A/.../Dokumente_1", kFehler, "7420", "0109101", "..."};
//         static const Gueltigkeit row{"0109101", "0109102", "0109103"};
//         vonOhneBis(ctx, rule, row);
//     }
// The family function keeps the frame's order: it declares the rule first, then builds the
// space, narrows it where the family is scoped, and visits. (A member's static row is built on
// its first call, after nothing of the run has been read; templates depend on nothing of it.)

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "generated/quor_10_2018/MapBuilder.h"
#include "generated/quor_10_2018/VectorBuilder.h"
#include "metadata/IMetaDataValidierung.h"
#include "runtime/IterationSpace.h"
#include "runtime/IterationSpaceIterator.h"
#include "runtime/IterationState.h"
#include "runtime/MainValidatorController.h"
#include "runtime/RtIdentifierTemplate.h"
#include "runtime/RtIdentifierTemplateBuilder.h"
#include "runtime/ZRVRationalNumber.h"

namespace quor_10_2018 {
namespace kit {

using varnokrules_35_0::IterationSpace;
using varnokrules_35_0::IterationSpaceIterator;
using varnokrules_35_0::IterationState;
using varnokrules_35_0::MainValidatorController;
using varnokrules_35_0::RtIdentifierTemplate;
using varnokrules_35_0::RtIdentifierTemplateBuilder;
using varnokrules_35_0::ZRVDate;
using varnokrules_35_0::ZRVRationalNumber;
using varnokrules_35_0::ZRVString;
using List = MainValidatorController::TemplateList;
using Map = MainValidatorController::TemplateMap;

// Rule kinds as the context takes them.
constexpr int kFehler = 0;
constexpr int kHinweis = 1;

// Operator codes of the comparisons.
constexpr int kGt = 0;       // a > b
constexpr int kNe = 1;       // a != b
constexpr int kLt = 2;       // a < b
constexpr int kEq = 3;       // a == b
constexpr int kGe = 4;       // a >= b
constexpr int kLe = 5;       // a <= b
constexpr int kDiff10 = 8;   // a and b differ by more than 10
constexpr int kDiff5 = 9;    // ... by more than 5
constexpr int kDiff2 = 10;   // ... by more than 2
constexpr int kDiff1 = 11;   // ... by more than 1
constexpr int kNoMatch = 12; // the text does not match the pattern

// The sub-area of every space, template and finding of this rule set: none.
constexpr int kKeinUsb = -2;

// The constants of one rule. Held in a function-local static so that declaring and reporting
// hand the context the same text objects on every call, without building them anew.
struct Rule {
    std::string path;     // "/<form>/<section>[/<subsection>]/<rule name>"
    int kind;             // kFehler or kHinweis
    std::string number;   // reported with every finding
    std::string field;    // the one field id the findings (and the error handler) name
    std::string message;  // UTF-8, placeholders filled by the context
};

// A test holds when its result is not 2; the weak result 1 holds as well.
inline bool holds(int result) { return result != 2; }

// Step 1: the rule declares itself (flag 0: findings take the sub-area of their point).
// The controller keeps a reference to the rule's path: a rule is a static that outlives the run.
inline void declare(MainValidatorController& ctx, const Rule& rule) {
    ctx.setCurrentRuleKept(rule.path, rule.kind, 0);
}

// ---- Spaces -------------------------------------------------------------------------------

// One level of a space: its lower bound and how its upper bound is found.
class Level {
public:
    // Lower bound `lo` of a capped level (rows 2..min(R, M) is upTo(M).from(2)).
    constexpr Level from(int lo) const { return Level(lo, hi_, capped_); }
    constexpr int lower() const { return lo_; }
    // The upper bound: the cap when the run's count reaches it, otherwise the count; a fixed
    // level's own bound whatever the count.
    constexpr int upper(int count) const { return capped_ ? (count >= hi_ ? hi_ : count) : hi_; }
    constexpr bool capped() const { return capped_; }

private:
    constexpr Level(int lo, int hi, bool capped) : lo_(lo), hi_(hi), capped_(capped) {}
    friend constexpr Level upTo(int cap);
    friend constexpr Level only(int k);
    friend constexpr Level between(int a, int b);
    int lo_;
    int hi_;
    bool capped_;
};

// 1 to the smaller of the run's count at this level and `cap`: at the instance level the
// largest form-instance number of any stored value (getMaxIndex(0)), at the row level the
// largest row index (getMaxRowCount(), 0 when none, which leaves the space without points).
constexpr Level upTo(int cap) { return Level(1, cap, true); }
// The single index k, whatever the data hold.
constexpr Level only(int k) { return Level(k, k, false); }
// The constant range a..b, whatever the data hold.
constexpr Level between(int a, int b) { return Level(a, b, false); }

// Steps 2 and 3: the space over instances and rows, sub-area none. A capped level asks the run
// for its count (instances first, then rows); a fixed level asks nothing. Spaces are built from
// inline bounds: a rule call touches no heap for its space.
inline IterationSpace space(const MainValidatorController& ctx, Level instances, Level rows) {
    const int inst = instances.upper(instances.capped() ? ctx.getMaxIndex(0) : 0);
    const int row = rows.upper(rows.capped() ? ctx.getMaxRowCount() : 0);
    return IterationSpace(kKeinUsb, instances.lower(), rows.lower(), inst, row);
}

// The space of the single point instance 1, row 1; such rules are never narrowed.
inline IterationSpace onePoint() { return IterationSpace(kKeinUsb, 1, 1, 1, 1); }

// Step 4 of a scoped rule: narrows `space` to the caller's index vector (entry k fixes level
// k + 1, 0 leaves it open). False when an entry lies outside its level: the rule then ends at
// once, before any template is built.
inline bool narrow(IterationSpace& space, const std::vector<int>& index) { return space.restrictTo(index); }

// ---- Templates ----------------------------------------------------------------------------

// The index a template takes at one level: the point's value there (i, r), a fixed index, or
// a range over which the template is repeatable (span).
struct Sel {
    constexpr Sel(int k) : lo(k), hi(k), range(false) {}  // NOLINT: a plain number is a fixed index
    constexpr Sel(int a, int b, bool) : lo(a), hi(b), range(true) {}
    int lo;
    int hi;
    bool range;
};
// The point's instance and the point's row (-1 in the template).
constexpr Sel i{-1};
constexpr Sel r{-1};
// Every index from a to b.
constexpr Sel span(int a, int b) { return Sel(a, b, true); }

namespace detail {
inline void add(RtIdentifierTemplateBuilder& b, Sel s) {
    if (s.range) b.addIndexRange(s.lo, s.hi);
    else b.addIndex(s.lo);
}
} // namespace detail

// Field template of field id (or header field name) `id` at the instance and row selected;
// field(id) is instance 1, row 1.
inline RtIdentifierTemplate field(const std::string& id, Sel instance = 1, Sel row = 1) {
    RtIdentifierTemplateBuilder b;
    b.setId(id).setKind(true).setUsbIndex(kKeinUsb);
    detail::add(b, instance);
    detail::add(b, row);
    RtIdentifierTemplate t;
    b.build(t);
    return t;
}

// Field template with the instance level only.
inline RtIdentifierTemplate fieldOfInstance(const std::string& id, Sel instance) {
    RtIdentifierTemplateBuilder b;
    b.setId(id).setKind(true).setUsbIndex(kKeinUsb);
    detail::add(b, instance);
    RtIdentifierTemplate t;
    b.build(t);
    return t;
}

// Group template of a data group's or a form's path at the instance selected, no row level;
// group(path) is instance 1.
inline RtIdentifierTemplate group(const std::string& path, Sel instance = 1) {
    RtIdentifierTemplateBuilder b;
    b.setId(path).setKind(false).setUsbIndex(kKeinUsb);
    detail::add(b, instance);
    RtIdentifierTemplate t;
    b.build(t);
    return t;
}

// Section template over both levels. No value is ever stored under a section's path, so such
// a template is never present.
inline RtIdentifierTemplate section(const std::string& path, Sel instance, Sel row) {
    RtIdentifierTemplateBuilder b;
    b.setId(path).setKind(false).setUsbIndex(kKeinUsb);
    detail::add(b, instance);
    detail::add(b, row);
    RtIdentifierTemplate t;
    b.build(t);
    return t;
}

// A template list in the order given.
inline List list(std::initializer_list<RtIdentifierTemplate> templates) {
    VectorBuilder<RtIdentifierTemplate> b(static_cast<int>(templates.size()));
    for (const RtIdentifierTemplate& t : templates) b.add(t);
    return b.build();
}

// A template list of the fields `ids`, all at the same selectors, in the order of the ids.
inline List fields(std::initializer_list<const char*> ids, Sel instance = 1, Sel row = 1) {
    VectorBuilder<RtIdentifierTemplate> b(static_cast<int>(ids.size()));
    for (const char* id : ids) b.add(field(id, instance, row));
    return b.build();
}

// The templates of `a` followed by those of `b`, as one list.
inline List concat(const List& a, const List& b) {
    VectorBuilder<RtIdentifierTemplate> v(static_cast<int>(a.size() + b.size()));
    for (const RtIdentifierTemplate& t : a) v.add(t);
    for (const RtIdentifierTemplate& t : b) v.add(t);
    return v.build();
}

// ---- Group tests and values at the point ---------------------------------------------------

// The point's form instance and row.
inline int instanceOf(const IterationState& p) { return p.getValues()[1]; }
inline int rowOf(const IterationState& p) { return p.getValues()[2]; }

namespace detail {
// The running number a group test passes: the point's instance for i, otherwise the number
// (0: any instance).
inline int laufendeNummer(const IterationState& p, Sel k) { return k.lo == -1 ? instanceOf(p) : k.lo; }
inline const RtIdentifierTemplate& keinTemplate() {
    static const RtIdentifierTemplate leer;
    return leer;
}
} // namespace detail

// Whether form (or group) `form` has data in instance k (0: in any instance), sub-area none.
inline int groupInstancePresent(const MainValidatorController& ctx, const IterationState& p, const std::string& form,
                                Sel k) {
    return ctx.isGroupInstancePresent(form, detail::laufendeNummer(p, k), kKeinUsb, p, detail::keinTemplate());
}

// Whether form `form` has no data in instance k (0: in no instance); 2 in a partial check.
inline int groupAbsent(const MainValidatorController& ctx, const IterationState& p, const std::string& form, Sel k) {
    return ctx.isGroupAbsent(form, detail::laufendeNummer(p, k), kKeinUsb, p, detail::keinTemplate());
}

// Whether the instances of form `form` are not numbered 1..n without a gap; 2 in a partial
// check.
inline int numberingGap(const MainValidatorController& ctx, const IterationState& p, const std::string& form) {
    return ctx.hasNumberingGap(form, 1, kKeinUsb, p, detail::keinTemplate());
}

// Characters from..to-1 (counted from 0) of the text of the field at the point, as a number.
inline ZRVRationalNumber substringNumber(const MainValidatorController& ctx, const IterationState& p,
                                         const RtIdentifierTemplate& t, int from, int to) {
    return ctx.getSubstringNumber(ctx.makeIdentifier(p, t), from, to);
}

// First and second date of a date-range field at the point.
inline ZRVDate rangeBegin(const MainValidatorController& ctx, const IterationState& p, const RtIdentifierTemplate& t) {
    return ctx.getDatumBereichBeginn(ctx.makeIdentifier(p, t));
}
inline ZRVDate rangeEnd(const MainValidatorController& ctx, const IterationState& p, const RtIdentifierTemplate& t) {
    return ctx.getDatumBereichEnde(ctx.makeIdentifier(p, t));
}

// The assessment year of the rule set ("VZ" of its metadata) as a number.
inline ZRVRationalNumber assessmentYear(const varnokrules_35_0::IMetaDataValidierung& meta) {
    return ZRVRationalNumber(meta.getVZ());
}

// ---- Totals and their itemised rows ---------------------------------------------------------

// A declared total and the itemised values it sums up (usually a repeatable template over the
// rows of a table).
struct TotalAndItems {
    RtIdentifierTemplate totalField;
    List total;
    List items;
    TotalAndItems(const RtIdentifierTemplate& t, List i) : totalField(t), total(list({t})), items(std::move(i)) {}
};

// Itemised values present, the total absent: anyPresent(items), then nonePresent(total).
inline bool itemsWithoutTotal(const MainValidatorController& ctx, const IterationState& p, const TotalAndItems& t) {
    return holds(ctx.anyPresent(p, t.items)) && holds(ctx.nonePresent(p, t.total));
}

// The total against the sum of its items: allPresent(total), anyPresent(items), then
// compareNumbers(op, total, sum of the items), the total the first operand.
inline bool totalDiffersFromItems(const MainValidatorController& ctx, const IterationState& p, const TotalAndItems& t,
                                  int op) {
    return holds(ctx.allPresent(p, t.total)) && holds(ctx.anyPresent(p, t.items)) &&
           holds(ctx.compareNumbers(op, ctx.getNumber(p, t.totalField), ctx.getSumme(p, t.items)));
}

// ---- The visit ----------------------------------------------------------------------------

// Steps 6 to 9: visits every point of `space` in order and reports one finding of `rule` at
// each point where `condition(point)` is true. A std::runtime_error raised during the visit
// ends it: reported as the rule's evaluation error at the space's first point, findings of
// earlier points stay. Other exceptions, and anything the handler raises, pass on.
namespace detail {
// A condition that can tell, from the store alone, that it fails at every point.
template <class C, class = void>
struct KnowsFailure : std::false_type {};
template <class C>
struct KnowsFailure<C, std::void_t<decltype(std::declval<const C&>().failsEverywhere(
                           std::declval<const MainValidatorController&>()))>> : std::true_type {};
} // namespace detail

template <class Condition>
void visit(MainValidatorController& ctx, const IterationSpace& space, const Rule& rule, Condition&& condition) {
    // A condition that fails at every point finds nothing at any; a keyed space is still walked,
    // since walking it can fail by itself.
    if constexpr (detail::KnowsFailure<std::decay_t<Condition>>::value) {
        if (space.getKeyedLevel() < 0 && condition.failsEverywhere(ctx)) return;
    }
    try {
        const auto atPoint = [&](const IterationState& point) {
            if (condition(point)) {
                ctx.reportFinding(rule.field, point, rule.number, rule.message);
            }
        };
        if (space.visitPlainPoints(atPoint)) return;
        IterationSpaceIterator it(space);
        while (it.hasNext()) atPoint(it.next());
    } catch (const std::runtime_error& fehler) {
        ctx.reportEvaluationException(rule.field, space.getFirstPoint(), rule.number, fehler);
    }
}

// A rule's space and whether it is narrowed to the caller's index vector (scoped rules) or runs
// over its whole extent whatever the index says.
struct Extent {
    Level instances;
    Level rows;
    bool narrowed;
};

// The frame of a rule over one space: declares the rule, lays out the space, narrows a scoped
// one to `index` (ending at once, before anything is read, when the index lies outside) and
// visits it with `condition`.
template <class Condition>
void visitExtent(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, const Extent& extent,
                 Condition&& condition) {
    declare(ctx, rule);
    IterationSpace s = kit::space(ctx, extent.instances, extent.rows);
    if (extent.narrowed && !narrow(s, index)) return;
    visit(ctx, s, rule, condition);
}

// The same frame for a scoped rule over `instances` and `rows`.
template <class Condition>
void visitNarrowed(MainValidatorController& ctx, const std::vector<int>& index, const Rule& rule, Level instances,
                   Level rows, Condition&& condition) {
    visitExtent(ctx, index, rule, Extent{instances, rows, true}, condition);
}

// ---- Presence combinations ------------------------------------------------------------------

// The presence tests a combination is made of, one list (or one form) each. A term holds a
// reference: the list or the form's name must outlive the visit (a function-local static, a
// member of one, or a local of the function that visits).
namespace term {
// One of the controller's presence tests over one list.
// What the store alone tells of a test over a list, at every point: nothing; it fails when a
// field named once (no repeatable level) is held nowhere (allPresent); it fails when no field
// of the list is held anywhere (anyPresent, partlyPresent).
enum class FailsWhen { Never, SingleNotHeld, NoneHeld };

template <int (MainValidatorController::*Test)(const IterationState&, const List&) const,
          FailsWhen Failure = FailsWhen::Never>
struct OfList {
    const List& list;
    int operator()(const MainValidatorController& ctx, const IterationState& p) const { return (ctx.*Test)(p, list); }
    bool failsEverywhere(const MainValidatorController& ctx) const {
        if constexpr (Failure == FailsWhen::SingleNotHeld) {
            for (const RtIdentifierTemplate& t : list)
                if (!t.isWiederholbar() && !ctx.mayHold(t)) return true;
        } else if constexpr (Failure == FailsWhen::NoneHeld) {
            for (const RtIdentifierTemplate& t : list)
                if (ctx.mayHold(t)) return false;
            return true;
        }
        return false;
    }
};
using AllOf = OfList<&MainValidatorController::allPresent, FailsWhen::SingleNotHeld>;
using AnyOf = OfList<&MainValidatorController::anyPresent, FailsWhen::NoneHeld>;
using NoneOf = OfList<&MainValidatorController::nonePresent>;
using NotAllOf = OfList<&MainValidatorController::anyAbsent>;
using PartlyOf = OfList<&MainValidatorController::partlyPresent, FailsWhen::NoneHeld>;
using AfterEmptyRow = OfList<&MainValidatorController::rowAfterEmptyRow>;

// One of the group tests above over one form.
template <int (*Test)(const MainValidatorController&, const IterationState&, const std::string&, Sel)>
struct OfForm {
    const std::string& form;
    Sel k;
    int operator()(const MainValidatorController& ctx, const IterationState& p) const { return Test(ctx, p, form, k); }
    bool failsEverywhere(const MainValidatorController&) const { return false; }
};
using FormPresent = OfForm<&groupInstancePresent>;
using FormAbsent = OfForm<&groupAbsent>;
} // namespace term

inline term::AllOf allOf(const List& a) { return {a}; }               // allPresent(a)
inline term::AnyOf anyOf(const List& a) { return {a}; }               // anyPresent(a)
inline term::NoneOf noneOf(const List& a) { return {a}; }             // nonePresent(a)
inline term::NotAllOf notAllOf(const List& a) { return {a}; }         // anyAbsent(a)
inline term::PartlyOf partlyOf(const List& a) { return {a}; }         // partlyPresent(a)
inline term::AfterEmptyRow afterEmptyRow(const List& a) { return {a}; } // rowAfterEmptyRow(a)
// isGroupInstancePresent(form, k) / isGroupAbsent(form, k); k as in the group tests above.
inline term::FormPresent formPresent(const std::string& form, Sel k) { return {form, k}; }
inline term::FormAbsent formAbsent(const std::string& form, Sel k) { return {form, k}; }
// A term keeps the name it is given: a temporary name would end before the visit.
term::FormPresent formPresent(std::string&& form, Sel k) = delete;
term::FormAbsent formAbsent(std::string&& form, Sel k) = delete;
term::FormPresent formPresent(const char* form, Sel k) = delete;
term::FormAbsent formAbsent(const char* form, Sel k) = delete;

// The condition "every term holds" for visit or a frame: the terms are tested in the order
// given and the first that fails ends the test, as the && of their holds(...) would:
//     visit(ctx, space, rule, present(ctx, allOf(a), noneOf(b)));
// It keeps references to ctx and the lists and copies only the terms; nothing is allocated.
// When the first term fails at every point (see FailsWhen), the visit ends before its first.
template <class... Terms>
struct AllTerms {
    const MainValidatorController& ctx;
    std::tuple<Terms...> terms;
    bool operator()(const IterationState& p) const {
        return std::apply([&](const Terms&... t) { return (holds(t(ctx, p)) && ...); }, terms);
    }
    bool failsEverywhere(const MainValidatorController& c) const { return std::get<0>(terms).failsEverywhere(c); }
};

template <class First, class... Terms>
AllTerms<First, Terms...> present(const MainValidatorController& ctx, First first, Terms... terms) {
    return {ctx, {first, terms...}};
}

} // namespace kit
} // namespace quor_10_2018
