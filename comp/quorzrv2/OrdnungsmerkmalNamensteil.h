#pragma once
#include <string>

namespace quor::zrv2 {

// The name code of an Ordnungsmerkmal: `laenge` bytes built from the upper-cased
// name without company and institution words, blanks, "-" and "."; "SCH"
// counts as "Y". The consonants B to Z come first in name order, then the
// vowels from the end of the name, then "X" as filler. Empty for a length below 1.
std::string ordnungsmerkmalNamensteil(const std::string& name, int laenge);

} // namespace quor::zrv2
