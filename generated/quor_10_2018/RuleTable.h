#pragma once

#include <cstddef>
#include <vector>

namespace varnokrules_35_0 {
class MainValidatorController;
}

namespace quor_10_2018 {

class R_quor_10_2018;

// Every rule is a member of the rule set with this one signature; callers ignore results.
using RuleMethod = void (R_quor_10_2018::*)(varnokrules_35_0::MainValidatorController& ctx,
                                            const std::vector<int>& index);

// One bound rule: the name its calls are logged under and its member.
struct RuleCall {
    const char* name;
    RuleMethod method;
};

// A fixed sequence of rule calls. `calls` holds only the rules built so far, in list order;
// `listed` counts every rule the list names, built or not.
struct RuleList {
    const RuleCall* calls;
    std::size_t count;
    std::size_t listed;
};

// The driver of one form: its container name, its maximum instance number and its list.
struct FormDriver {
    const char* form;
    int maxInstance;
    RuleList list;
};

// The rules a partial check runs for one changed field, keyed by the field id the rules
// report their findings on.
struct DispatchEntry {
    const char* fieldId;
    RuleList rules;
};

// One rule set (errors, hints or all): its declaration-level list, its form drivers in
// container order and its partial-check dispatch entries sorted by field id.
struct RuleSetTable {
    RuleList erklaerung;
    const FormDriver* forms;
    std::size_t formCount;
    const DispatchEntry* dispatch;
    std::size_t dispatchCount;
};

// The three rule sets by rule kind. The all-rules set dispatches through the error and the
// hint entries, so its own dispatch table is empty.
struct RuleTables {
    RuleSetTable fehler;
    RuleSetTable hinweis;
    RuleSetTable alle;
};

// What the build found: every listed name (all lists of the error and hint sets), the
// bound names, registered names that no list holds, and names listed more than once.
struct RuleInventory {
    const char* const* listed;
    std::size_t listedCount;
    const char* const* bound;
    std::size_t boundCount;
    const char* const* unlisted;
    std::size_t unlistedCount;
    const char* const* duplicates;
    std::size_t duplicateCount;
};

// The tables generated from the list data files, binding every built rule.
const RuleTables& generatedRuleTables();

// The inventory of the generated tables.
const RuleInventory& ruleInventory();

} // namespace quor_10_2018
