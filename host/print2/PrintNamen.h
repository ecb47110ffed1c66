#pragma once
#include "host/iface/HostApi.h"

#include <string>
#include <vector>

// Names of print variables that the engine and the print classes share; the
// template reads them as "${name}".
namespace quor::print2 {

QUOR_HOST_API const std::string& getPrintOutput_VAR_FIELD_VALUE();  // printed value of the current field
QUOR_HOST_API const std::string& getPrintOutput_VAR_FIELD_SBKEY();  // key of the Sachbereich of the current field
QUOR_HOST_API const std::string& getPrintOutput_VAR_FIELD_SB();     // Sachbereich of the current field
QUOR_HOST_API const std::string& getPrintOutput_VAR_FIELD_KZ();     // Kennzahl of the current field
QUOR_HOST_API const std::string& getPrintOutput_VAR_FIELD_KZVALUE(); // value printed beside the Kennzahl
QUOR_HOST_API const std::string& getContext_KEY_LETZTER_SB();       // Sachbereich of the previous field (scope 1)
// Print mode, an int of scope 1: 1 preview, 2 live, 3 debug.
QUOR_HOST_API const std::string& getQUORPRINT2_CONTEXT_PRINT_MODE();

// Print modes.
enum Druckmodus : int { DRUCKMODUS_KEINER = 0, DRUCKMODUS_PREVIEW = 1, DRUCKMODUS_LIVE = 2, DRUCKMODUS_DEBUG = 3 };

// Splits the text at every occurrence of the separator; empty pieces are
// kept, except that the empty text gives no piece at all.
QUOR_HOST_API std::vector<std::string> PrintUtil_splitStringX(const std::string& text, const std::string& trenner);

} // namespace quor::print2
