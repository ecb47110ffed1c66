#pragma once

namespace varnokrules_35_0 {

class IFormatDefinition;

// Makes the format of a field from its kind code and parameter record; the caller owns the
// result. Null for a kind code it does not know.
using FormatFabrik = IFormatDefinition* (*)(int formatArt, const void* parameter);

} // namespace varnokrules_35_0
