#pragma once

#include <atomic>
#include <mutex>
#include <vector>

#include "generated/quor_10_2018/RuleTable.h"
#include "generated/quor_10_2018/TVCheck_quor_10_2018.h"
#include "runtime/IValidatorIntern.h"

namespace varnokrules_35_0 {
class IMetaDataValidierung;
class MainValidatorController;
class ValidierungsModus;
}

namespace quor_10_2018 {

class Meta_quor_10_2018;

// The generated rule set of data kind 10, assessment year 2018, as the validation command
// drives it: a full check runs the declaration-level list and then the form drivers of one
// rule set (0 errors, 1 hints, 2 all); a partial check runs, per changed field, the rules
// that report on that field. Shared read-only by all runs once built.
//
// How rules join the class: every rule is a member with the one signature
//     void R_quor_10_2018::<Rule>(MainValidatorController& ctx, const std::vector<int>& index)
// The build generates the member declarations from the list data files
// (generated/quor_10_2018/lists/), one for every listed rule, into RuleMembers.inc, which is
// included inside this class; so a rule file only defines its members. A rule is bound into
// the lists and dispatch tables once it is registered, with its finding field id, in a
// rules.tsv beside the .cpp that defines it (generated/quor_10_2018/rules/<group>/); until then
// its list entries are skipped. The tables are generated into RuleTables.inc.
class R_quor_10_2018 : public varnokrules_35_0::IValidatorIntern {
public:
    // The rule set over the generated tables; the metadata is kept, not owned.
    explicit R_quor_10_2018(Meta_quor_10_2018* meta);
    // The rule set over `tables` (kept, not copied); `meta` resolves the dispatch field ids to
    // internal field numbers when a partial check first needs them (a field id the metadata
    // does not know then throws its std::invalid_argument, and the next partial check tries again).
    R_quor_10_2018(varnokrules_35_0::IMetaDataValidierung* meta, const RuleTables& tables);
    ~R_quor_10_2018() override;
    R_quor_10_2018(const R_quor_10_2018&) = delete;
    R_quor_10_2018& operator=(const R_quor_10_2018&) = delete;

    // Does nothing.
    void prepare(varnokrules_35_0::MainValidatorController& kontext) override;
    // Runs the rule set of the mode's rule kind; any kind but 0, 1, 2 throws
    // std::runtime_error "Regelart <n> wird nicht unterstuetzt." before any rule runs.
    void checkAll(varnokrules_35_0::MainValidatorController& kontext,
                  const varnokrules_35_0::ValidierungsModus& modus) override;
    // Looks up every field's internal number (an unknown path throws before any rule runs),
    // then runs each field's rules of the mode's rule kind with the field's index values,
    // fields in path order.
    void check(varnokrules_35_0::MainValidatorController& kontext, const varnokrules_35_0::ValidierungsModus& modus,
               const varnokrules_35_0::RelevanteFelder& relevante) override;

    // The error set: declaration-level list, then the 35 form drivers.
    void runFehler(varnokrules_35_0::MainValidatorController& kontext);
    // The hint set: declaration-level list, then the drivers of ESt1A, ESt1A_U and Kind.
    void runHinweis(varnokrules_35_0::MainValidatorController& kontext);
    // The all-rules set: each list is the error list followed by the hint list.
    void runAlle(varnokrules_35_0::MainValidatorController& kontext);

    // The error or hint rules reporting on field number `feldnummer`; null when none.
    const RuleList* fehlerEintrag(unsigned int feldnummer) const;
    const RuleList* hinweisEintrag(unsigned int feldnummer) const;

    // Runs every call of `liste` in order, each timed and logged under its name with the
    // first index value. Nothing is caught: an exception ends the list, unlogged.
    void runRegeln(const RuleList& liste, varnokrules_35_0::MainValidatorController& kontext,
                   const std::vector<int>& index);

    // The metadata object; null for a rule set built over other tables.
    Meta_quor_10_2018* getMeta() const { return meta_; }

    // ---- Rules (declarations generated from the lists) ----------------------
#include "quor_10_2018/RuleMembers.inc"

private:
    void runSet(const RuleSetTable& set, varnokrules_35_0::MainValidatorController& kontext);
    void runForm(const FormDriver& form, varnokrules_35_0::MainValidatorController& kontext);
    static std::vector<const RuleList*> nachNummer(varnokrules_35_0::IMetaDataValidierung* meta,
                                                   const RuleSetTable& set);
    // Builds the two tables by field number once, on the first partial check.
    void sichereNummern() const;

    TVCheckAlle_quor_10_2018 alle_;
    TVCheckFehler_quor_10_2018 fehler_;
    TVCheckHinweis_quor_10_2018 hinweis_;
    Meta_quor_10_2018* meta_;
    varnokrules_35_0::IMetaDataValidierung* metaAccess_;
    const RuleTables& tables_;
    mutable std::once_flag nummernFlag_;
    mutable std::atomic<bool> nummernGebaut_{false};
    mutable std::vector<const RuleList*> fehlerNachNummer_;
    mutable std::vector<const RuleList*> hinweisNachNummer_;
};

} // namespace quor_10_2018
