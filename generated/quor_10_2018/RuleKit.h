#pragma once

// The pieces every plausibility rule of this rule set is written with, so that a rule reads
// like its description: identity, space, templates and lists, and the visit with its handler.
//
// A rule keeps the fixed sequence
//     declare -> bounds -> space -> narrow (scoped rules only) -> templates and lists -> visit
// and writes it as
//     static const kit::Rule rule{path, kind, number, finding field, message};
//     kit::declare(ctx, rule);
//     IterationSpace space = kit::onePoint();            // or kit::rows(ctx, cap)
//     if (!space.restrictTo(index)) return;               // scoped rules only
//     static const kit::List a = kit::fields({"0100201", ...});  // templates, built once
//     kit::visit(ctx, space, rule, [&](const IterationState& p) {
//         return kit::holds(ctx.anyAbsent(p, a)) && ...;  // left to right, short-circuit
//     });
// The condition is a plain C++ expression: && and || give the short-circuit order the
// descriptions fix, and a value a comparison needs is computed inside it, after the tests
// before it have held.
// Templates and lists depend on nothing of the run, so a rule holds them in function-local
// statics: built once (initialisation is thread-safe) and only read afterwards, by every
// thread at once. A rule runs on every declaration, and building them anew each call cost
// more than the visits themselves.

#include <initializer_list>
#include <stdexcept>
#include <string>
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
using varnokrules_35_0::ZRVRationalNumber;
using List = MainValidatorController::TemplateList;
using Map = MainValidatorController::TemplateMap;

// Rule kinds as the context takes them.
constexpr int kFehler = 0;
constexpr int kHinweis = 1;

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
inline void declare(MainValidatorController& ctx, const Rule& rule) { ctx.setCurrentRule(rule.path, rule.kind, 0); }

// Steps 2 and 3: the space of the single point (instance 1, row 1), no sub-area.
inline IterationSpace onePoint() { return IterationSpace({-2, 1, 1}, {-2, 1, 1}); }

// Steps 2 and 3: instance 1, rows `from` to the smaller of the run's largest row count and
// `cap`; the row bound is computed before the space is built.
inline IterationSpace rows(const MainValidatorController& ctx, int cap, int from = 1) {
    const int groesste = ctx.getMaxRowCount();
    return IterationSpace({-2, 1, from}, {-2, 1, groesste >= cap ? cap : groesste});
}

// Field template on a fresh builder: instance 1, row 1.
inline RtIdentifierTemplate field(const std::string& id) {
    RtIdentifierTemplate t;
    RtIdentifierTemplateBuilder().setId(id).setKind(true).setUsbIndex(-2).addIndex(1).addIndex(1).build(t);
    return t;
}

// Field template of instance 1 at the row of the point.
inline RtIdentifierTemplate fieldAtRow(const std::string& id) {
    RtIdentifierTemplate t;
    RtIdentifierTemplateBuilder().setId(id).setKind(true).setUsbIndex(-2).addIndex(1).addIndex(-1).build(t);
    return t;
}

// Repeatable field template of instance 1 over rows `from` to `to`.
inline RtIdentifierTemplate fieldRows(const std::string& id, int from, int to) {
    RtIdentifierTemplate t;
    RtIdentifierTemplateBuilder().setId(id).setKind(true).setUsbIndex(-2).addIndex(1).addIndexRange(from, to).build(t);
    return t;
}

// Group template of a data group's path: instance 1, no row level.
inline RtIdentifierTemplate group(const std::string& path) {
    RtIdentifierTemplate t;
    RtIdentifierTemplateBuilder().setId(path).setKind(false).setUsbIndex(-2).addIndex(1).build(t);
    return t;
}

// A template list in the order given.
inline List list(std::initializer_list<RtIdentifierTemplate> templates) {
    VectorBuilder<RtIdentifierTemplate> b(static_cast<int>(templates.size()));
    for (const RtIdentifierTemplate& t : templates) b.add(t);
    return b.build();
}

// A template list of field templates at instance 1, row 1, in the order of the ids.
inline List fields(std::initializer_list<const char*> ids) {
    VectorBuilder<RtIdentifierTemplate> b(static_cast<int>(ids.size()));
    for (const char* id : ids) b.add(field(id));
    return b.build();
}

// The templates of `a` followed by those of `b`, as one list.
inline List concat(const List& a, const List& b) {
    VectorBuilder<RtIdentifierTemplate> v(static_cast<int>(a.size() + b.size()));
    for (const RtIdentifierTemplate& t : a) v.add(t);
    for (const RtIdentifierTemplate& t : b) v.add(t);
    return v.build();
}

// The assessment year of the rule set ("VZ" of its metadata) as a number.
inline ZRVRationalNumber assessmentYear(const varnokrules_35_0::IMetaDataValidierung& meta) {
    return ZRVRationalNumber(meta.getVZ());
}

// Steps 6 to 9: visits every point of `space` in order and reports one finding of `rule` at
// each point where `condition(point)` is true. A std::runtime_error raised during the visit
// ends it: reported as the rule's evaluation error at the space's first point, findings of
// earlier points stay. Other exceptions, and anything the handler raises, pass on.
template <class Condition>
void visit(MainValidatorController& ctx, const IterationSpace& space, const Rule& rule, Condition&& condition) {
    try {
        IterationSpaceIterator it(space);
        while (it.hasNext()) {
            const IterationState point = it.next();
            if (condition(point)) {
                ctx.reportFinding(rule.field, point, rule.number, rule.message);
            }
        }
    } catch (const std::runtime_error& fehler) {
        ctx.reportEvaluationException(rule.field, space.getFirstPoint(), rule.number, fehler);
    }
}

} // namespace kit
} // namespace quor_10_2018
