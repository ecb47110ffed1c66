#pragma once
#include "comp/quorzrv2/print/expressions/Basic_Bedingung.h"

namespace quor::print2 {

// The print-out is not meant for the tax office: no server mode, no "FZD" document, and a
// preview or debug print, or a signed case.
QUOR_BEDINGUNG(Bedingung_nichtFuerFABestimmt)

} // namespace quor::print2
