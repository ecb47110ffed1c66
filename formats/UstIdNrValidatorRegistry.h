#pragma once
#include "formats/IUstIdNrValidator.h"

#include <map>
#include <memory>
#include <string>

namespace varnokrules_35_0 {

// Process-wide registry of the national VAT-id rules by two-letter code.
// Built once on first use; read-only afterwards.
class UstIdNrValidatorRegistry {
public:
    // The rule registered under the code, or null.
    static const IUstIdNrValidator* find(const std::string& laenderkuerzel);

private:
    UstIdNrValidatorRegistry();
    static const UstIdNrValidatorRegistry& instanz();
    std::map<std::string, std::unique_ptr<IUstIdNrValidator>> regeln_;
};

} // namespace varnokrules_35_0
