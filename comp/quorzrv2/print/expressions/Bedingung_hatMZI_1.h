#pragma once
#include "comp/quorzrv2/print/expressions/Basic_Bedingung.h"

namespace quor::print2 {

// The field stands in row 1.
QUOR_BEDINGUNG(Bedingung_hatMZI_1)

} // namespace quor::print2
