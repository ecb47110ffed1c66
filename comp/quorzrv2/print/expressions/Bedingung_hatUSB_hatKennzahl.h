#pragma once
#include "comp/quorzrv2/print/expressions/Basic_Bedingung.h"

namespace quor::print2 {

// The field has a Kennzahl and lies in a sub-area.
QUOR_BEDINGUNG(Bedingung_hatUSB_hatKennzahl)

} // namespace quor::print2
