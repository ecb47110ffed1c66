#pragma once
#include "comp/quorzrv2/print/expressions/Basic_Bedingung.h"

namespace quor::print2 {

// The field stands in row 1 and opens another Sachbereich.
QUOR_BEDINGUNG(Bedingung_hatMZI_1_istSachbereichswechsel)

} // namespace quor::print2
