/*
 * Decides whether the current field lies in a sub-area. It answers false when the service or
 * global variables are missing, or when the document type is FZD or KEeU, and otherwise delegates
 * to hatUSB.
 */
#include "comp/quorzrv2/print/expressions/Bedingung_hatUSB.h"

#include "host/print2/PrintException.h"

namespace quor::print2 {

bool Bedingung_hatUSB::evaluate(FormatState* state, void*) {
    IntrusivePtr<DataSetServiceQuorDataImpl> service;
    IntrusivePtr<FormatStateVariables> global;
    if (!getDataSetService(state, service) || !getVariables(state, SCOPE_GLOBAL, global)) return false;
    // The document type is checked before the field, so FZD and KEeU documents answer false
    // without ever raising the type error below.
    if (istFZDoderKEeU(*global)) return false;
    const auto* feld = dynamic_cast<const DataItemDataField*>(service->getCurrentDataField().get());
    if (feld == nullptr) {
        throw IllegalStateException("DataField scheint nicht vom Typ DataItemDataField zu sein!",
                                    "comp/quorzrv2/print/expressions/Bedingung_hatUSB", 64);
    }
    return hatUSB(feld, state);
}

} // namespace quor::print2
