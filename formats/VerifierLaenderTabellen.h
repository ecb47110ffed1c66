#pragma once
#include <cstddef>
#include <string>

namespace varnokrules_35_0 {
namespace laendertabellen {

// One country of the IBAN table: code and the pattern of a whole IBAN.
struct IbanLand {
    const char* code;
    const char* muster;
};

// Country codes accepted in a BIC, sorted in byte order.
extern const char* const kBicLaender[];
extern const std::size_t kAnzahlBicLaender;

// Countries accepted in an IBAN with their patterns, sorted by code.
extern const IbanLand kIbanLaender[];
extern const std::size_t kAnzahlIbanLaender;

// Three-digit country codes accepted in a registration number, sorted.
extern const char* const kRegistrierungsLaender[];
extern const std::size_t kAnzahlRegistrierungsLaender;

// Byte-wise, case-sensitive ordered search in a sorted code list.
bool enthaelt(const char* const* codes, std::size_t anzahl, const std::string& code);

// The IBAN country of a code, or null when the table has none.
const IbanLand* findeIbanLand(const std::string& code);

} // namespace laendertabellen
} // namespace varnokrules_35_0
