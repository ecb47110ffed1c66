#pragma once

namespace varnokrules_35_0 {

// Outcome of a field's value check that did not run to a verdict.
struct ValidType {
    enum Value {
        // The check was skipped: a tax-number type without the host's tax-number data.
        NICHT_GEPRUEFT = 0
    };
};

} // namespace varnokrules_35_0
