/*
 * Tests three things about the current field: it stands in row 1, it opens another Sachbereich,
 * and it lies in a sub-area. A missing service gives false, and a field that is not a
 * DataItemDataField raises IllegalStateException.
 */
#include "comp/quorzrv2/print/expressions/Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel.h"

#include "host/print2/PrintException.h"

namespace quor::print2 {

bool Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel::evaluate(FormatState* state, void*) {
    IntrusivePtr<DataSetServiceQuorDataImpl> service;
    if (!getDataSetService(state, service)) return false;
    const auto* feld = dynamic_cast<const DataItemDataField*>(service->getCurrentDataField().get());
    if (feld == nullptr) {
        throw IllegalStateException("DataField scheint nicht vom Typ DataItemDataField zu sein!",
                                    "comp/quorzrv2/print/expressions/Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel",
                                    52);
    }
    // The checks short-circuit from left to right, so istSachbereichswechsel and hatUSB run only
    // for fields in row 1.
    return hatMZI_1(feld) && istSachbereichswechsel(state) && hatUSB(feld, state);
}

} // namespace quor::print2
