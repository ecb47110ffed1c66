#pragma once
#include "comp/quorzrv2/print/expressions/Basic_Bedingung.h"

namespace quor::print2 {

// The field has a Kennzahl and opens another Sachbereich than the field before.
QUOR_BEDINGUNG(Bedingung_hatKennzahl_istSachbereichswechsel)

} // namespace quor::print2
