#pragma once
#include "comp/quorzrv2/print/expressions/Basic_Bedingung.h"

namespace quor::print2 {

// Row 1, another Sachbereich, and a sub-area.
QUOR_BEDINGUNG(Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel)

} // namespace quor::print2
