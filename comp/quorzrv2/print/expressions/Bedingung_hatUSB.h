#pragma once
#include "comp/quorzrv2/print/expressions/Basic_Bedingung.h"

namespace quor::print2 {

// The field lies in a sub-area (never for documents of type "FZD" or "KEeU").
QUOR_BEDINGUNG(Bedingung_hatUSB)

} // namespace quor::print2
