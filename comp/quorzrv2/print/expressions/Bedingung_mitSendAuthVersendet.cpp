/*
 * Answers true only when a global transmission date exists and the global
 * "export.steuerfall.istSigniert" is exactly "ja".
 */
#include "comp/quorzrv2/print/expressions/Bedingung_mitSendAuthVersendet.h"

namespace quor::print2 {

bool Bedingung_mitSendAuthVersendet::evaluate(FormatState* state, void*) {
    IntrusivePtr<FormatStateVariables> global;
    IntrusivePtr<DataSetServiceQuorDataImpl> service;
    // The service is only required to be present and is not read further.
    if (!getVariables(state, SCOPE_GLOBAL, global) || !getDataSetService(state, service)) return false;
    std::string signiert;
    return global->hasVariable("export.meta.datenuebermittlung.datum") &&
           global->getStringVariable("export.steuerfall.istSigniert", signiert) && signiert == "ja";
}

} // namespace quor::print2
