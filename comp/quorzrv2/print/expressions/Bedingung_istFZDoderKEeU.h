#pragma once
#include "comp/quorzrv2/print/expressions/Basic_Bedingung.h"

namespace quor::print2 {

// The document type is "FZD" or "KEeU"; the parameter "negiert" = "ja" turns the answer round.
QUOR_BEDINGUNG(Bedingung_istFZDoderKEeU)

} // namespace quor::print2
