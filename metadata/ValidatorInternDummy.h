#pragma once

#include "runtime/IValidatorIntern.h"

namespace varnokrules_35_0 {

// A rule set without rules: lets the metadata side run the formal check alone.
class ValidatorInternDummy : public IValidatorIntern {
public:
    // Does nothing.
    void prepare(MainValidatorController&) override {}
    // Does nothing.
    void checkAll(MainValidatorController&, const ValidierungsModus&) override {}
    // Does nothing.
    void check(MainValidatorController&, const ValidierungsModus&, const RelevanteFelder&) override {}
};

} // namespace varnokrules_35_0
