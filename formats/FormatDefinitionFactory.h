#pragma once

namespace varnokrules_35_0 {

class IFormatDefinition;

// The format of a field from its kind code (FormatArt, 0 to 8) and its
// parameter record (the FormatParameter* layout of that kind). The caller
// owns the result; null for an unknown kind code or a null record.
IFormatDefinition* createFormatDefinition(int formatArt, const void* parameter);

} // namespace varnokrules_35_0
