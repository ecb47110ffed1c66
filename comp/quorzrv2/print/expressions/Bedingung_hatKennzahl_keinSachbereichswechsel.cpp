/*
 * True when the current field has a Kennzahl and istSachbereichswechsel is false; any failure
 * inside that test therefore counts as no change.
 */
#include "comp/quorzrv2/print/expressions/Bedingung_hatKennzahl_keinSachbereichswechsel.h"

namespace quor::print2 {

bool Bedingung_hatKennzahl_keinSachbereichswechsel::evaluate(FormatState* state, void*) {
    IntrusivePtr<DataSetServiceQuorDataImpl> service;
    if (!getDataSetService(state, service)) return false;
    return hatKennzahl(service->getCurrentDataField().get()) && !istSachbereichswechsel(state);
}

} // namespace quor::print2
