// A large declaration for measuring how the check scales with the number of values, built
// in memory from a bundled FDS sample and the field table (nothing of it is stored).
#pragma once

#include <cstddef>
#include <string>

namespace quor::bench {

// The values of a declaration: its Feld elements (FDS and NDS alike).
long zaehleWerte(const std::string& xml);

// The sample grown to at most zielBytes: every form of the sample repeated up to the number
// of instances the field table allows, then instances of the rental-property form added
// until the next one would pass zielBytes. Row fields get rows 1 to 3. Every value is one of
// the sample's values of the same format kind (amounts, texts, dates), or the true value or
// first list entry a field's format names, so that the values pass their formal checks.
// datenVerzeichnis holds the field table (fields.tsv) and the forms (containers.tsv).
// Throws std::runtime_error if the sample or the tables cannot be read.
std::string grosseErklaerung(const std::string& beispielFds, const std::string& datenVerzeichnis,
                             std::size_t zielBytes);

}  // namespace quor::bench
