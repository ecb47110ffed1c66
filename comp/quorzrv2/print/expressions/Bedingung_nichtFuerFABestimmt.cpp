/*
 * Decides whether a print-out is not meant for the tax office. It reads the operating mode,
 * document type, print mode and signature status from the global variables, and the first rule
 * that matches decides the answer.
 */
#include "comp/quorzrv2/print/expressions/Bedingung_nichtFuerFABestimmt.h"

#include "comp/quorzrv2/LogZeile.h"
#include "host/print2/PrintNamen.h"

namespace quor::print2 {

using quor::zrv2::logZeile;

bool Bedingung_nichtFuerFABestimmt::evaluate(FormatState* state, void*) {
    IntrusivePtr<FormatStateVariables> global;
    IntrusivePtr<DataSetServiceQuorDataImpl> service;
    if (!getVariables(state, SCOPE_GLOBAL, global) || !getDataSetService(state, service)) return false;
    std::string modus;
    const bool modusDa = global->getStringVariable("export.quorprint.betriebsmodus", modus);
    // Server mode always means the print is for the tax office.
    if (modusDa && modus == "server") return false;
    // A missing or "unbekannt" mode is logged and then treated as not server, so evaluation goes
    // on.
    if (!modusDa || modus == "unbekannt") {
        logZeile(4, "Es liegt keine Information ueber den Betriebsmodus vor - wird ignoriert bzw. es wird davon "
                    "ausgegangen, dass fuer FA bestimmt ist");
    }
    std::string typ;
    // FZD documents count as meant for the tax office.
    if (global->getStringVariable("export.dokument.typ", typ) && typ == "FZD") return false;
    int druckmodus = 0;
    // Any print mode other than LIVE, such as PREVIEW or DEBUG, makes the print not meant for the
    // tax office. A missing print mode falls through to the signature check.
    if (global->getIntVariable(getQUORPRINT2_CONTEXT_PRINT_MODE(), druckmodus) && druckmodus != DRUCKMODUS_LIVE) {
        return true;
    }
    std::string signiert;
    // "ja" means not for the tax office; any other stored text means it is.
    if (global->getStringVariable("export.steuerfall.istSigniert", signiert)) return signiert == "ja";
    logZeile(4, "Es liegt keine Information vor, ob der Steuerfall signiert ist - wird ignoriert bzw. es wird davon "
                "ausgegangen, dass fuer FA bestimmt ist");
    // A missing signature status counts as meant for the tax office.
    return false;
}

} // namespace quor::print2
