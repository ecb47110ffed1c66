#pragma once
#include "comp/quorzrv2/print/expressions/Basic_Bedingung.h"

namespace quor::print2 {

// The field has a Kennzahl and stays in the Sachbereich of the field before.
QUOR_BEDINGUNG(Bedingung_hatKennzahl_keinSachbereichswechsel)

} // namespace quor::print2
