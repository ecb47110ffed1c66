#pragma once

#include <string>

#include "formats/Pattern.h"

namespace varnokrules_35_0 {

// Process-wide cache of the rules' patterns, so that each pattern text is
// compiled once per process. Safe to call from several threads at once.
class PatternCache {
public:
    // The cached pattern of text, compiled on first request with that
    // request's utf flag (the key is the text alone). The reference stays
    // valid until the library is unloaded. A text that does not compile
    // throws the error of Pattern and is not cached.
    static const Pattern& get(const std::string& text, bool utf);
};

}  // namespace varnokrules_35_0
