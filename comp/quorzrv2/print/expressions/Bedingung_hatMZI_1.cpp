/*
 * True when the engine's current field carries an Mzi of exactly 1; false when the data-set
 * service or the field is missing.
 */
#include "comp/quorzrv2/print/expressions/Bedingung_hatMZI_1.h"

namespace quor::print2 {

bool Bedingung_hatMZI_1::evaluate(FormatState* state, void*) {
    IntrusivePtr<DataSetServiceQuorDataImpl> service;
    if (!getDataSetService(state, service)) return false;
    return hatMZI_1(service->getCurrentDataField().get());
}

} // namespace quor::print2
