#pragma once
#include "comp/quorzrv2/print/expressions/Basic_Bedingung.h"

namespace quor::print2 {

// The case was transmitted (a transmission date is known) and counts as signed.
QUOR_BEDINGUNG(Bedingung_mitSendAuthVersendet)

} // namespace quor::print2
