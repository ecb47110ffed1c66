#pragma once

#include <map>
#include <string>

#include "runtime/RtInternalIdentifier.h"

namespace varnokrules_35_0 {

class MainValidatorController;
class ValidierungsModus;

// The fields of a partial check by field path, each with the index values the
// check names (0 where several instances are named).
using RelevanteFelder = std::map<std::string, RtInternalIdentifier>;

// The generated rule set as a validation run drives it.
class IValidatorIntern {
public:
    virtual ~IValidatorIntern() {}

    // Called once before a full check.
    virtual void prepare(MainValidatorController& kontext) = 0;
    // Runs the rules of the mode's rule kind against the context.
    virtual void checkAll(MainValidatorController& kontext, const ValidierungsModus& modus) = 0;
    // Runs the rules that read the listed fields.
    virtual void check(MainValidatorController& kontext, const ValidierungsModus& modus,
                       const RelevanteFelder& relevante) = 0;
};

} // namespace varnokrules_35_0
