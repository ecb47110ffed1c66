#pragma once
#include <string>

namespace varnokrules_35_0 {

// National rule for the VAT identification numbers of one country.
class IUstIdNrValidator {
public:
    virtual ~IUstIdNrValidator() = default;
    // Whether the number, written without its country code, satisfies the
    // country's length, character and check-digit rules. Never throws.
    virtual bool check(const std::string& nummer) const = 0;
    // The two-letter code the rule is registered under.
    virtual std::string getLaenderkuerzel() const = 0;
};

// Common base of the national rules; carries nothing.
class UstIdNrValidatorBase {};

} // namespace varnokrules_35_0
