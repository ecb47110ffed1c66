#pragma once
#include "formats/IFeldtypVordefiniert.h"

#include <string>

namespace varnokrules_35_0 {

// The process-wide verifier of a predefined type name, compared exactly
// (case-sensitive). Created on first request, never owned by the caller.
// Throws std::runtime_error "Ungueltiger Vordefinierter Typ" for any other name.
const IFeldtypVordefiniert& getFeldtypVordefiniert(const std::string& typName);

} // namespace varnokrules_35_0
