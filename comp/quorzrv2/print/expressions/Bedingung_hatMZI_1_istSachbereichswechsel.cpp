/*
 * True when the current field has an Mzi of 1 and starts a new Sachbereich; the Sachbereich test
 * runs only after the Mzi test passes.
 */
#include "comp/quorzrv2/print/expressions/Bedingung_hatMZI_1_istSachbereichswechsel.h"

namespace quor::print2 {

bool Bedingung_hatMZI_1_istSachbereichswechsel::evaluate(FormatState* state, void*) {
    IntrusivePtr<DataSetServiceQuorDataImpl> service;
    if (!getDataSetService(state, service)) return false;
    return hatMZI_1(service->getCurrentDataField().get()) && istSachbereichswechsel(state);
}

} // namespace quor::print2
